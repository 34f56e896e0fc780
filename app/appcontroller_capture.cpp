#include "app/appcontroller.h"

#include "core/settingsstore.h"
#include "platform/ielementdetector.h"
#include "platform/iscreencapturer.h"

#include "platform/iwindowcontroller.h"
#include "ui/dialogs/dialogs.h"

#include <QApplication>
#include <QTimer>
#include <QCursor>
#include <QLoggingCategory>
#include <QWidget>

Q_DECLARE_LOGGING_CATEGORY(lcApp)

namespace dravik {

namespace {

// Application-modal widgets would sit under the overlay and swallow its input; the program's
// own dialogs are cards, so one showing up is a fault worth a log line, never a refusal.
void warnAppModalDialog()
{
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal->windowModality() == Qt::ApplicationModal) {
    qCWarning(lcApp).noquote() << "出现了应用级模态框（应改用 ui::dialogs）："
                               << modal->metaObject()->className();
  }
}

}  // namespace

void AppController::startCapture()
{
  if (m_captureRequested || m_captureSessionOpen)
    return;
  warnAppModalDialog();
  if (m_capturer->permissionState() != 0) {
    m_capturer->requestPermission();
    Q_EMIT permissionRequired();
    return;
  }
  m_captureClock.start();
  m_captureRequested = true;
  m_windowSnapshot = m_elementDetector ? m_elementDetector->windows() : QList<platform::WindowInfo>();
  platform::CaptureOptions options;
  options.withCursor = settings().captureMousePointer;
  options.excludeOwnWindows = false;
  m_capturer->grab(options);
}

void AppController::startStitchCapture()
{
  notAvailable("stitching into the image editor");
}

void AppController::startLongCapture()
{
  if (m_captureRequested || m_captureSessionOpen)
    return;
  m_longCapturePending = true;
  startCapture();
}

void AppController::startOcrCapture()
{
  if (m_captureRequested || m_captureSessionOpen)
    return;
  m_ocrCapturePending = true;
  startCapture();
}

void AppController::pinClipboard()
{
  notAvailable("pinning the clipboard");
}

void AppController::onCaptured(const platform::CaptureResult& result)
{
  if (!m_captureRequested)
    return;
  m_captureRequested = false;
  warnAppModalDialog();
  if (!result.error.isEmpty() || result.displays.isEmpty()) {
    qCWarning(lcApp).noquote() << "抓屏失败：" << result.error;
    showTrayNotice(tr("截图失败"), result.error, true, 4000);
    // Nothing will consume the requests of this capture: drop them and give back what was
    // hidden for it, so that the next capture starts clean.
    m_stitchPending = false;
    m_stepRegionPickPending = false;
    m_recordCapturePending = false;
    m_ocrCapturePending = false;
    m_longCapturePending = false;
    return;
  }
  notAvailable("the capture overlay");
  m_ocrCapturePending = false;
  m_longCapturePending = false;
  m_recordCapturePending = false;
}

void AppController::scheduleFocusReturn()
{
  const int generation = m_focusGeneration;
  QTimer::singleShot(150, this, [this, generation] {
    const bool mayReturn = ui::dialogs::openFileDialogCount() == 0 &&
                           ui::dialogs::openCardCount() == 0 && m_windowController;
    if (mayReturn && !m_appWindowsVisible) {
      m_windowController->releaseApplicationFocus();
    } else if (mayReturn && !m_appWasActive && generation == m_focusGeneration) {
      m_windowController->restorePreviousApplication();
      m_windowController->releaseApplicationFocus();
    }
    m_appWasActive = true;
  });
}

void AppController::closeCaptureSession()
{
  m_captureRequested = false;
  m_stepRegionPickPending = false;
  m_stitchPending = false;
  if (m_captureSessionOpen) {
    m_captureSessionOpen = false;
    refreshAppWindowState();
  }
  setUpdaterBusy(false);
}

}  // namespace dravik
