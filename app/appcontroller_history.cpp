/*
 * Writes captures and edited images into the history and lets an open overlay step through stored
 * records. Record writes go through queueHistoryJob, which runs them on a pool thread under the
 * shared history mutex, so a caller gets a uuid back before the record is necessarily on disk.
 * That uuid links later work to the record: a window keeps it in its historyUuid property, and a
 * source address found afterwards is stored by it. The m_browse members change together, with
 * index -1 standing for the live capture. Recording an overlay that shows an old record updates
 * that record instead of adding one.
 */
#include "app/appcontroller.h"

#include "capture/overlay/captureoverlay.h"
#include "capture/overlay/overlayresult.h"
#include "core/settingsstore.h"
#include "history/capturehistory.h"
#include "history/historyrecord.h"
#include "platform/ielementdetector.h"

#include <QCoreApplication>
#include <QMutex>
#include <QUuid>

namespace dravik {

namespace {

// Size in logical units, at the origin: 3000 × 2000 pixels at a ratio of 2 give 1500 × 1000. A
// ratio that is not positive counts as 1, which also avoids dividing by zero.
QRectF logicalRect(const QImage& image)
{
  const double r = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
  return QRectF(0, 0, image.width() / r, image.height() / r);
}

}  // namespace

// The job runs later on another thread, so it must own what it uses: capture values, not
// references or windows. The folder is copied here for the same reason. The mutex is held for the
// whole job, so a job that locks it again would block itself.
void AppController::queueHistoryJob(std::function<void(CaptureHistory&)> job)
{
  const QString folder = m_historyDir;
  historyWritePool()->start([folder, job = std::move(job)] {
    QMutexLocker lock(historyWriteMutex());
    CaptureHistory history(folder);
    job(history);
  });
}

// Returns the uuid of the record written to, or an empty string when nothing is recorded. A window
// that already has a record gets its edit saved there even with history switched off; that setting
// only stops new records, and the "cloud" action creates one regardless.
QString AppController::recordEditedImage(const QImage& image, const QString& action,
                                         QObject* window)
{
  // Cleared before any early return, so an image that is not recorded cannot be mistaken for the
  // previous capture.
  m_lastCaptureUuid.clear();
  if (image.isNull()) return {};
  const QString existing = window ? window->property("historyUuid").toString() : QString();
  if (!existing.isEmpty()) {
    queueHistoryJob([existing, image](CaptureHistory& h) { h.saveEditedByUuid(existing, image); });
    m_lastCaptureUuid = existing;
    return existing;
  }
  if (!settings().saveHistory && action != QLatin1String("cloud")) return {};
  HistoryRecord record;
  record.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
  record.rect = logicalRect(image);
  record.action = action;
  queueHistoryJob([record, image](CaptureHistory& h) { h.addCapture(record, image, image); });
  m_lastCaptureUuid = record.uuid;
  // Set at once, without waiting for the queued write, so the next request from this window finds
  // the same record.
  if (window) window->setProperty("historyUuid", record.uuid);
  return record.uuid;
}

void AppController::updateHistoryByUuid(const QString& uuid,
                                        std::function<void(HistoryRecord&)> mutator)
{
  if (uuid.isEmpty() || !mutator) return;
  queueHistoryJob([uuid, mutator](CaptureHistory& h) { h.updateByUuid(uuid, mutator); });
}

// Works out the identity a capture will have without writing anything. An empty uuid means it
// would not be kept. For an overlay showing an old record just the action and that record's uuid
// are filled in; otherwise a new uuid is made, which can be handed to recordOverlayInHistory so
// both agree.
HistoryRecord AppController::plannedOverlayRecord(ui::CaptureOverlay* overlay,
                                                  const QString& action) const
{
  HistoryRecord record;
  if (!overlay) return record;
  if (!settings().saveHistory && action != QLatin1String("cloud")) return record;
  record.action = action;
  if (m_browseOverlay == overlay && m_browseIndex >= 0 && m_browseIndex < m_browseRecords.size()) {
    record.uuid = m_browseRecords.at(m_browseIndex).uuid;
    return record;
  }
  record.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
  record.displayId = overlay->displayIndex();
  const FilenameContext context = filenameContextFor(overlay);
  record.sourceApp = context.app;
  record.sourceTitle = context.window;
  return record;
}

QString AppController::recordOverlayInHistory(ui::CaptureOverlay* overlay, const QString& action,
                                              const QImage& image, const QString& uuid)
{
  m_lastCaptureUuid.clear();
  if (!overlay) return {};
  if (!settings().saveHistory && action != QLatin1String("cloud")) return {};
  ui::OverlayResult state = overlay->result();
  // A stitched picture replaces the screen image and becomes its own selection. The old shapes and
  // undo steps refer to the screen image, so they are emptied.
  if (overlay->hasStitchedImage() && !image.isNull()) {
    state.image = image;
    state.selection = logicalRect(image);
    state.annotations = QStringLiteral("[]");
    state.counters = QStringLiteral("{}");
    state.undoHistory.clear();
    state.undoIndex = 0;
  }
  if (state.image.isNull() || state.selection.isEmpty()) return {};

  if (m_browseOverlay == overlay && m_browseIndex >= 0 && m_browseIndex < m_browseRecords.size()) {
    const HistoryRecord shown = m_browseRecords.at(m_browseIndex);
    if (overlay->hasStitchedImage()) {
      // A record larger than the screen is shown with its shapes drawn in and cannot be edited
      // here: its shapes stay as they were, still editable elsewhere.
      state.annotations = shown.annotations;
      state.counters = shown.seqCounter;
      state.undoHistory = shown.undoHistory;
      state.undoIndex = shown.undoIndex;
    }
    // The overlay may be closed before this runs, so its state and the shown record are captured
    // by value.
    queueHistoryJob([shown, state, action, image](CaptureHistory& h) {
      const bool updated = h.updateAnnotations(shown.id, state.annotations, state.counters,
                                               state.undoHistory, state.undoIndex, action, image);
      // A record edited before keeps a rendered image that the viewer and shares prefer; it
      // must show what was just annotated, not the older edit.
      if (updated && !shown.renderedFile.isEmpty() && !image.isNull())
        h.saveEdited(shown.id, image);
    });
    m_lastCaptureUuid = shown.uuid;
    return shown.uuid;
  }

  HistoryRecord record;
  // An id planned earlier is kept, so whatever was already given that uuid refers to this record.
  record.uuid = uuid.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : uuid;
  record.displayId = overlay->displayIndex();
  record.rect = state.selection;
  record.annotations = state.annotations;
  record.seqCounter = state.counters;
  record.undoHistory = state.undoHistory;
  record.undoIndex = state.undoIndex;
  record.action = action;
  const FilenameContext context = filenameContextFor(overlay);
  record.sourceApp = context.app;
  record.sourceTitle = context.window;
  const QImage source = state.image;
  queueHistoryJob(
      [record, source, image](CaptureHistory& h) { h.addCapture(record, source, image); });
  m_lastCaptureUuid = record.uuid;
  captureSourceUrl(overlay, record.uuid);
  return record.uuid;
}

// Looks up the page address and the program's icon in the background, after the record itself has
// been queued. The icon is fetched just when none is stored for that program; with neither wanted,
// no thread is used.
void AppController::captureSourceUrl(ui::CaptureOverlay* overlay, const QString& uuid)
{
  if (!overlay || !m_elementDetector) return;
  const std::optional<platform::WindowInfo> window = overlay->windowForSelection();
  if (!window || window->pid <= 0) return;
  const bool wantAddress = settings().recordSourceUrl && m_elementDetector->isAvailable();
  const bool wantIcon =
      !window->app.isEmpty() && !CaptureHistory(m_historyDir).hasAppIcon(window->app);
  if (!wantAddress && !wantIcon) return;
  const QPointF centre = QRectF(overlay->globalSelectionRect()).center();
  QPointer<AppController> self(this);
  platform::IElementDetector* detector = m_elementDetector.get();
  const qint64 pid = window->pid;
  const QString app = window->app;
  const QString folder = m_historyDir;
  // One thread at most, so lookups run one after another.
  m_pool.setMaxThreadCount(1);
  m_pool.start([=] {
    if (wantIcon) CaptureHistory(folder).saveAppIcon(app, detector->appIcon(pid, 64));
    const QString address = wantAddress ? detector->sourceUrlAt(centre, pid) : QString();
    if (address.isEmpty()) return;
    // Goes back to the application's thread, where the controller is checked for being alive
    // before it is used.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, uuid, address] {
          if (self)
            self->updateHistoryByUuid(uuid,
                                      [address](HistoryRecord& r) { r.sourceUrl = address; });
        },
        Qt::QueuedConnection);
  });
}

// Moves one step per call, whatever the size of delta: negative goes deeper into the list,
// positive back toward the live capture. A walk belongs to one overlay, and calls from another are
// ignored until it ends.
void AppController::browseHistory(ui::CaptureOverlay* overlay, int delta)
{
  if (!overlay || delta == 0 || (m_browseOverlay && m_browseOverlay != overlay)) return;
  if (m_browseOverlay != overlay) {
    // The list is read once when the walk starts and serves as a snapshot, so indexes stay steady
    // while records are added.
    QMutexLocker lock(historyWriteMutex());
    m_browseRecords.clear();
    for (const HistoryRecord& r : CaptureHistory(m_historyDir).records()) {
      if (r.isImage()) m_browseRecords << r;
    }
    m_browseOverlay = overlay;
  }
  if (m_browseRecords.isEmpty()) return;
  // With three records and the live capture at -1, negative steps give 0, 1, 2 and then stay at 2;
  // a positive step from 0 gives -1.
  const int target =
      std::clamp(m_browseIndex + (delta >= 0 ? -1 : 1), -1, int(m_browseRecords.size()) - 1);
  if (target == m_browseIndex) return;
  if (target >= 0) {
    const HistoryRecord& record = m_browseRecords.at(target);
    QImage image;
    {
      QMutexLocker lock(historyWriteMutex());
      image = CaptureHistory(m_historyDir).loadImage(record);
    }
    if (image.isNull()) {
      showTrayNotice(tr("截图历史"), tr("该历史记录的图像文件缺失"), true, 3000);
      // Left out of this walk, so that the next press goes on past it instead of stopping
      // at the same record for good.
      m_browseRecords.removeAt(target);
      // Keeps the index on the shown record: moving from 2 to a missing 1 removes entry 1, and the
      // shown record slides to 1.
      if (m_browseIndex > target) --m_browseIndex;
      return;
    }
    // Saved just when leaving the live capture, so later steps between records do not overwrite
    // it.
    if (m_browseIndex == -1)
      m_browseLiveResult = std::make_unique<ui::OverlayResult>(overlay->result());
    ui::OverlayResult state;
    state.image = image;
    state.selection = record.rect;
    state.annotations = record.annotations;
    state.counters = record.seqCounter;
    state.undoHistory = record.undoHistory;
    state.undoIndex = record.undoIndex;
    overlay->setScreenImage(state);
    m_browseIndex = target;
    return;
  }
  // Back at -1, the user's own capture returns with its selection and shapes, and the walk is
  // ended so the next one reads the list afresh.
  if (m_browseLiveResult) overlay->setScreenImage(*m_browseLiveResult);
  m_browseIndex = -1;
  m_browseLiveResult.reset();
  m_browseOverlay = nullptr;
}

// Forgets the walk without touching the overlay; the saved live capture is discarded, not put
// back.
void AppController::resetHistoryBrowse()
{
  m_browseRecords.clear();
  m_browseIndex = -1;
  m_browseLiveResult.reset();
  m_browseOverlay = nullptr;
}

}  // namespace dravik
