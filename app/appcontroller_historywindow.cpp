// The shell's side of the history window: opening it, answering its requests, and filling in
// recognised text for the library in the background, one record at a time.

#include "app/appcontroller.h"

#include "capture/captureoverlay.h"
#include "core/filenamecontext.h"
#include "core/settingsstore.h"
#include "history/capturehistory.h"
#include "history/historywindow.h"
#include "ocr/ocrengine.h"
#include "ocr/ocrservice.h"
#include "pin/pinmanager.h"
#include "pin/pinwindow.h"
#include "platform/iwindowcontroller.h"

#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QThreadPool>
#include <QWindow>

namespace dravik {

QImage AppController::renderHistoryImage(const HistoryRecord& record) const
{
  return renderHistoryRecord(CaptureHistory(m_historyDir), record);
}

ui::HistoryWindow* AppController::historyWindow() const
{
  return m_historyWindow.data();
}

bool AppController::captureBusy() const
{
  for (const auto& overlay : m_overlays)
    if (overlay) return true;
  return m_captureRequested;
}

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
    m_historyWindow = window;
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
  m_historyWindow->setTextIndexEnabled(settings().historyOcrIndex &&
                                       ocr::OcrEngine::isAvailable());
  m_historyWindow->setIndexingRecord(m_historyIndexId);
  m_historyWindow->show();
  m_historyWindow->raise();
  m_historyWindow->activateWindow();
  if (m_windowController) m_windowController->activateWindow(m_historyWindow->windowHandle());
}

void AppController::connectHistoryWindow(ui::HistoryWindow* window)
{
  connect(window, &ui::HistoryWindow::editRequested, this, [this](const HistoryRecord& r) {
    if (r.kind == QLatin1String("steps"))
      openStepDocument(r.mediaPath);
    else if (r.kind == QLatin1String("video"))
      openHistoryRecording(r);
    else if (r.isImage())
      openHistoryInEditor(r);
  });
  connect(window, &ui::HistoryWindow::copyRequested, this, [this](const HistoryRecord& r) {
    const QImage image = renderHistoryImage(r);
    if (!image.isNull()) copyImage(image, FilenameContext());
  });
  connect(window, &ui::HistoryWindow::saveRequested, this, [this](const HistoryRecord& r) {
    const QImage image = renderHistoryImage(r);
    if (image.isNull()) return;
    m_lastCaptureUuid = r.uuid;
    FilenameContext context;
    context.window = r.sourceTitle;
    context.app = r.sourceApp;
    saveImage(image, context, true, m_historyWindow);
  });
  connect(window, &ui::HistoryWindow::pinRequested, this, [this](const HistoryRecord& r) {
    const QImage image = renderHistoryImage(r);
    if (image.isNull()) return;
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    const double dpr = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    const QSize size(qRound(image.width() / dpr), qRound(image.height() / dpr));
    QRect rect(QPoint(0, 0), size);
    rect.moveCenter(screen->geometry().center());
    pinImage(image, rect, r.uuid);
  });
  connect(window, &ui::HistoryWindow::shareRequested, this,
          [this](const QList<HistoryRecord>& records) {
            // One upload runs at a time; the first chosen record is shared.
            if (records.isEmpty()) return;
            const HistoryRecord& r = records.first();
            if (r.isImage()) {
              const QImage image = renderHistoryImage(r);
              if (image.isNull()) return;
              m_lastCaptureUuid = r.uuid;
              shareImage(image, FilenameContext());
            } else if (!r.mediaPath.isEmpty() && QFileInfo(r.mediaPath).isFile()) {
              shareFile(r.mediaPath, false, r.uuid);
            }
          });
  connect(window, &ui::HistoryWindow::systemShareRequested, this,
          [this](const HistoryRecord&, const QRect&) { notAvailable("the system share sheet"); });
  connect(window, &ui::HistoryWindow::recordsDeleted, this, [this](const QList<qint64>&) {
    if (!captureBusy()) resetHistoryBrowse();
  });
  connect(window, &ui::HistoryWindow::cloudStatusWanted, this, [] {});
  const auto uploadsLater = [this] { notAvailable("managing cloud links"); };
  connect(window, &ui::HistoryWindow::uploadSettingsRequested, this, uploadsLater);
  connect(window, &ui::HistoryWindow::uploadRevokeRequested, this, uploadsLater);
  connect(window, &ui::HistoryWindow::uploadDeleteRequested, this, uploadsLater);
  connect(window, &ui::HistoryWindow::uploadForgetRequested, this, uploadsLater);
  connect(window, &ui::HistoryWindow::uploadRenameRequested, this, uploadsLater);
}

void AppController::startHistoryIndexing()
{
  if (m_historyIndexTimer) return;
  m_historyIndexTimer = new QTimer(this);
  m_historyIndexTimer->setInterval(2000);
  connect(m_historyIndexTimer, &QTimer::timeout, this, &AppController::indexNextHistory);
  m_historyIndexTimer->start();
}

void AppController::indexHistoryNow()
{
  indexNextHistory();
}

void AppController::indexNextHistory()
{
  if (m_historyIndexId != 0 || !settings().historyOcrIndex || !ocr::OcrEngine::isAvailable() ||
      captureBusy())
    return;
  HistoryRecord candidate;
  for (const HistoryRecord& r : CaptureHistory(m_historyDir).records()) {
    if (r.ocrState.isEmpty() && r.isImage() && !m_historyIndexSkipped.contains(r.id)) {
      candidate = r;
      break;
    }
  }
  if (candidate.id == 0) return;
  m_historyIndexId = candidate.id;
  if (m_historyWindow) m_historyWindow->setIndexingRecord(candidate.id);
  QPointer<AppController> self(this);
  const QString folder = m_historyDir;
  QThreadPool::globalInstance()->start([self, folder, candidate] {
    const QImage image = renderHistoryRecord(CaptureHistory(folder), candidate);
    QMetaObject::invokeMethod(
        self.data(),
        [self, candidate, image] {
          if (self) self->recogniseHistoryRecord(candidate, image);
        },
        Qt::QueuedConnection);
  });
}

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
  ocr::OcrService::instance().recognize(image, this, [this, uuid, id, finish](
                                                         const ocr::OcrResult& result) {
    const bool ran = result.ok || result.detMs > 0 || result.recMs > 0 || result.detCount > 0;
    if (ran) {
      const QString text = result.ok ? result.fullText() : QString();
      const QString state = result.ok ? QStringLiteral("done") : QStringLiteral("failed");
      updateHistoryByUuid(uuid, [text, state](HistoryRecord& r) {
        r.ocrText = text;
        r.ocrState = state;
      });
    } else {
      // The engine could not start: the record stays unindexed for when the models work.
      m_historyIndexSkipped.insert(id);
    }
    finish();
  });
}

}  // namespace dravik
