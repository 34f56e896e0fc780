// The shell's side of the history window: opening it, answering its requests, and filling in
// recognised text for the library in the background, one record at a time.

#include "app/appcontroller.h"

#include "capture/overlay/captureoverlay.h"
#include "cloud/icloudservice.h"
#include "core/filenamecontext.h"
#include "core/settingsstore.h"
#include "history/capturehistory.h"
#include "history/window/historywindow.h"
#include "ocr/ocrengine.h"
#include "ocr/ocrservice.h"
#include "pin/pinmanager.h"
#include "pin/pinwindow.h"
#include "platform/iwindowcontroller.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QGuiApplication>
#include <QScreen>
#include <QThreadPool>
#include <QWindow>

namespace dravik {

// Goes through the same renderHistoryRecord that indexing uses, so copies, saves, pins and
// recognition start from the same picture.
QImage AppController::renderHistoryImage(const HistoryRecord& record) const
{
  return renderHistoryRecord(CaptureHistory(m_historyDir), record);
}

ui::HistoryWindow* AppController::historyWindow() const
{
  return m_historyWindow.data();
}

// An overlay that has gone leaves a null entry, which does not count. A capture that was requested
// but has no overlay yet does.
bool AppController::captureBusy() const
{
  for (const auto& overlay : m_overlays)
    if (overlay) return true;
  return m_captureRequested;
}

// An open window is given the current theme and brought forward; a closed one is built and
// connected once. The indexing state is set on both paths, since either may have missed a change.
void AppController::showHistory()
{
  // Guides recorded or edited since the last scan show their current titles and step counts.
  syncAllStepsHistory();
  const ui::Theme theme = ui::themeFromSetting(settings().theme);
  if (m_historyWindow) {
    m_historyWindow->setTheme(theme);
  } else {
    auto* window = new ui::HistoryWindow(m_historyDir, theme, nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    releaseMemoryWhenGone(window);
    m_historyWindow = window;
    // The native window must exist before its handle is passed on below.
    window->winId();
    if (m_windowController) {
      m_windowController->prepareWindow(window->windowHandle(),
                                        platform::IWindowController::FramelessMainStyle);
      m_windowController->setTitleBarHeight(window->windowHandle(), 52);
    }
    connectHistoryWindow(window);
    // No share sheet on this desktop: the button stays hidden.
    window->setSystemShareVisible(false);
  }
  // Both the user's setting and a usable recognition engine are needed; either one missing turns
  // the text index off in the window.
  m_historyWindow->setTextIndexEnabled(settings().historyOcrIndex &&
                                       ocr::OcrEngine::isAvailable());
  // Tells a freshly opened window about a record already being recognised; 0 means none is.
  m_historyWindow->setIndexingRecord(m_historyIndexId);
  m_historyWindow->show();
  m_historyWindow->raise();
  m_historyWindow->activateWindow();
  activateAppWindow(m_historyWindow);
}

void AppController::connectHistoryWindow(ui::HistoryWindow* window)
{
  // The kind of record picks the editor: guides and recordings open from their own media, images
  // in the image editor. Other kinds are ignored.
  connect(window, &ui::HistoryWindow::editRequested, this, [this](const HistoryRecord& r) {
    if (r.kind == QLatin1String("steps"))
      openStepDocument(r.mediaPath);
    else if (r.kind == QLatin1String("video"))
      openHistoryRecording(r);
    else if (r.isImage())
      openHistoryInEditor(r);
  });
  connect(window, &ui::HistoryWindow::copyRequested, this, [this](const HistoryRecord& r) {
    // An empty result means the picture could not be produced; the clipboard is then left as it
    // was.
    const QImage image = renderHistoryImage(r);
    if (!image.isNull()) copyImage(image, FilenameContext());
  });
  connect(window, &ui::HistoryWindow::saveRequested, this, [this](const HistoryRecord& r) {
    const QImage image = renderHistoryImage(r);
    if (image.isNull()) return;
    // The file name is built from the program and title stored with the record, not from whatever
    // window is in front now.
    FilenameContext context;
    context.window = r.sourceTitle;
    context.app = r.sourceApp;
    saveImage(image, context, true, m_historyWindow, {}, r.uuid);
  });
  connect(window, &ui::HistoryWindow::pinRequested, this, [this](const HistoryRecord& r) {
    const QImage image = renderHistoryImage(r);
    if (image.isNull()) return;
    // The pin appears on the screen holding the pointer. A pointer outside every screen gives
    // null, and the primary screen is used.
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    const double dpr = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    // Pins are placed in logical units: 800 × 600 pixels at a ratio of 2 make a 400 × 300
    // rectangle, centred on the screen.
    const QSize size(qRound(image.width() / dpr), qRound(image.height() / dpr));
    QRect rect(QPoint(0, 0), size);
    rect.moveCenter(screen->geometry().center());
    pinImage(image, rect, r.uuid);
  });
  connect(window, &ui::HistoryWindow::shareRequested, this,
          &AppController::shareHistoryRecords);
  connect(window, &ui::HistoryWindow::systemShareRequested, this,
          &AppController::shareToSystem);
  // A finished walk may still list deleted records, so it is dropped. While a capture is running
  // it is kept, because an overlay may be showing one of its entries and relies on the index and
  // the saved live capture.
  connect(window, &ui::HistoryWindow::recordsDeleted, this, [this](const QList<qint64>&) {
    if (!captureBusy()) resetHistoryBrowse();
  });
  connect(window, &ui::HistoryWindow::cloudStatusWanted, this, [this] {
    // Opening the window and switching records ask often; the list is fetched at most every 20 s.
    if (!m_cloudService) return;
    // The clock is invalid until its first start, so the first request goes straight through.
    if (m_cloudStatusClock.isValid() && m_cloudStatusClock.elapsed() < 20000) return;
    m_cloudStatusClock.restart();
    m_cloudService->refreshItems();
  });
  connect(window, &ui::HistoryWindow::uploadSettingsRequested, this,
          [this](const HistoryRecord& record, const QString& objectId) {
            // The record comes with the signal, so the upload is searched for in that copy. One
            // that is not found, or that has no link, has no settings to show.
            const HistoryUpload* upload = record.findUpload(objectId);
            if (!upload || upload->shareUrl.isEmpty()) return;
            showShareSettings(ShareLink{upload->shareUrl, upload->shareExpiresAt,
                                        upload->hasPassword, record.uuid});
          });
  connect(window, &ui::HistoryWindow::uploadRevokeRequested, this, &AppController::revokeUpload);
  connect(window, &ui::HistoryWindow::uploadDeleteRequested, this, &AppController::deleteUpload);
  connect(window, &ui::HistoryWindow::uploadForgetRequested, this, &AppController::forgetUpload);
  connect(window, &ui::HistoryWindow::uploadRenameRequested, this, &AppController::renameUpload);
}

// Recordings are handed over as the file they already are. Images are first rendered to a PNG in
// the cache folder, so the receiver gets the picture with its edits. Guides are not shared here.
void AppController::shareToSystem(const HistoryRecord& record, const QRect& anchor)
{
  if (!m_historyWindow || !m_windowController) return;
  QWindow* native = m_historyWindow->windowHandle();
  if (!record.isImage()) {
    if (record.kind != QLatin1String("steps") && QFileInfo(record.mediaPath).isFile())
      m_windowController->shareFiles(native, anchor, {record.mediaPath});
    return;
  }
  const QImage image = renderHistoryImage(record);
  if (image.isNull()) return;
  const QString folder =
      QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/history-share");
  QDir dir(folder);
  if (!dir.mkpath(QStringLiteral("."))) return;
  // Copies handed to the sheet are kept an hour, long enough for the receiving program.
  const QDateTime stale = QDateTime::currentDateTime().addSecs(-3601);
  // Old copies are cleared each time an image is shared, so no separate clean-up timer is needed.
  for (const QFileInfo& file : dir.entryInfoList(QDir::Files))
    if (file.lastModified() <= stale) QFile::remove(file.absoluteFilePath());
  // Dots separate the time because a colon is not allowed in Windows file names. Sharing the same
  // record again reuses its name and replaces the earlier copy.
  const QString path = dir.filePath(
      QStringLiteral("Dravik %1.png")
          .arg(record.createdAt.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"))));
  if (image.save(path, "PNG")) m_windowController->shareFiles(native, anchor, {path});
}

// Starts a check every two seconds. Calling it again does nothing, so there is never a second
// timer.
void AppController::startHistoryIndexing()
{
  if (m_historyIndexTimer) return;
  m_historyIndexTimer = new QTimer(this);
  m_historyIndexTimer->setInterval(2000);
  connect(m_historyIndexTimer, &QTimer::timeout, this, &AppController::indexNextHistory);
  m_historyIndexTimer->start();
}

// Skips the wait for the timer but passes the same checks, so it may still do nothing.
void AppController::indexHistoryNow()
{
  indexNextHistory();
}

// Picks the first image record without a recognition state and starts on it. m_historyIndexId is
// the gate: it is set here and returned to 0 by recogniseHistoryRecord, so timer ticks in between
// leave at once and one record is handled at a time.
void AppController::indexNextHistory()
{
  // Recognition would compete with the recorder for the whole recording.
  if (m_historyIndexId != 0 || !settings().historyOcrIndex || !ocr::OcrEngine::isAvailable() ||
      captureBusy() || m_recordSession)
    return;
  HistoryRecord candidate;
  for (const HistoryRecord& r : CaptureHistory(m_historyDir).records()) {
    // An empty state means never recognised. Both "done" and "failed" fill it, so neither is
    // picked again.
    if (r.ocrState.isEmpty() && r.isImage() && !m_historyIndexSkipped.contains(r.id)) {
      candidate = r;
      break;
    }
  }
  // No record matched, and the untouched candidate still has id 0.
  if (candidate.id == 0) return;
  m_historyIndexId = candidate.id;
  if (m_historyWindow) m_historyWindow->setIndexingRecord(candidate.id);
  QPointer<AppController> self(this);
  const QString folder = m_historyDir;
  // Loading and drawing the image is done off the main thread, with copies of the folder and the
  // record. The result is posted back, because the controller and its window may be used just on
  // the main thread.
  QThreadPool::globalInstance()->start([self, folder, candidate] {
    const QImage image = renderHistoryRecord(CaptureHistory(folder), candidate);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, candidate, image] {
          if (self) self->recogniseHistoryRecord(candidate, image);
        },
        Qt::QueuedConnection);
  });
}

// Second half of indexNextHistory. Each way out must call finish, or the gate stays shut and
// indexing stops for the rest of the run.
void AppController::recogniseHistoryRecord(const HistoryRecord& record, const QImage& image)
{
  const auto finish = [this] {
    m_historyIndexId = 0;
    if (m_historyWindow) m_historyWindow->setIndexingRecord(0);
  };
  if (image.isNull()) {
    // Nothing to recognise: not a recognition failure. The record is passed over for the rest
    // of this run, and tried again once its image is back.
    m_historyIndexSkipped.insert(record.id);
    finish();
    return;
  }
  const QString uuid = record.uuid;
  const qint64 id = record.id;
  // Indexing runs behind whatever recognition the user is waiting for.
  const ocr::OcrRequestOptions background{ocr::OcrPriority::Background, {}};
  ocr::OcrService::instance().recognize(image, this, [this, uuid, id, finish](
                                                         const ocr::OcrResult& result) {
    // Tells a failed recognition from an engine that did not run. Not ok but with 12 ms spent on
    // detection counts as run and is stored as "failed"; not ok with all values at zero stores
    // nothing and the record is skipped until the next start.
    const bool ran = result.ok || result.detMs > 0 || result.recMs > 0 || result.detCount > 0;
    if (ran) {
      const QString text = result.ok ? result.fullText() : QString();
      const QString state = result.ok ? QStringLiteral("done") : QStringLiteral("failed");
      // The record is found again by uuid when the write runs, so changes made to it during
      // recognition are not overwritten by the older copy.
      updateHistoryByUuid(uuid, [text, state](HistoryRecord& r) {
        r.ocrText = text;
        r.ocrState = state;
      });
    } else {
      // The engine could not start: the record stays unindexed for when the models work.
      m_historyIndexSkipped.insert(id);
    }
    finish();
  }, background);
}

}  // namespace dravik
