#include "app/appcontroller.h"
#include "editor/editwindow.h"

#include "app/hotkeyplan.h"
#include "capture/overlay/captureoverlay.h"
#include "capture/overlay/elementprobe.h"
#include "core/settingsstore.h"
#include "pin/pinmanager.h"
#include "platform/ielementdetector.h"
#include "platform/iglobalhotkey.h"
#include "platform/iscreencapturer.h"
#include "platform/iwindowcontroller.h"
#include "platform/processmemory.h"
#include "ui/dialogs/dialogs.h"

#include <QApplication>
#include <QBackingStore>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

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

// A window's pixel store is a whole screen of memory that is faulted in page by page where the
// first paint writes it, in this process and in the X server. Written and flushed once here,
// while idle, the first paint after the key writes to memory that is already mapped. Only for
// the display of the last capture: a tray instance that never captures keeps its memory small,
// and one with several displays holds one such store.
void warmBackingStore(QWidget* window)
{
  QBackingStore* store = window->backingStore();
  if (!store) return;
  store->resize(window->size());
  const QRegion all(QRect(QPoint(0, 0), window->size()));
  store->beginPaint(all);
  if (QPaintDevice* device = store->paintDevice()) {
    QPainter painter(device);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(all.boundingRect(), Qt::black);
  }
  store->endPaint();
  if (QWindow* handle = window->windowHandle()) store->flush(all, handle);
}

// Window roles of the window controller.
constexpr int kOverlayRole = 0;
constexpr int kToolWindowRole = 3;

}  // namespace

QList<ui::CaptureOverlay*> AppController::captureOverlays() const
{
  QList<ui::CaptureOverlay*> live;
  for (const QPointer<ui::CaptureOverlay>& o : m_overlays) {
    if (o) live << o.data();
  }
  return live;
}

void AppController::startCapture()
{
  if (m_captureRequested || !m_overlays.isEmpty()) return;
  warnAppModalDialog();
  if (m_capturer->permissionState() != 0) {
    m_capturer->requestPermission();
    Q_EMIT permissionRequired();
    if (m_permissionHelpEnabled) showPermissionHelp();
    return;
  }
  m_captureClock.start();
  m_captureRequested = true;
  platform::CaptureOptions options;
  options.withCursor = settings().captureMousePointer;
  options.excludeOwnWindows = false;
  // X11 cannot leave windows out of a grab: pinned images are hidden first, and the grab waits
  // a moment so that the server has unmapped them and the windows below have repainted.
  if (m_pins && m_pins->count() > 0) {
    hidePinsForCapture();
    QTimer::singleShot(120, this, [this, options] {
      if (m_captureRequested) m_capturer->grab(options);
    });
    return;
  }
  m_capturer->grab(options);
}

void AppController::startStitchCapture()
{
  if (m_captureRequested || !m_overlays.isEmpty() || !m_editWindow) return;
  m_stitchPending = true;
  m_editWindow->hide();
  // The hidden editor must have left the screen before the grab.
  QTimer::singleShot(160, this, [this] {
    if (!m_stitchPending) return;
    startCapture();
    if (!m_captureRequested) {
      m_stitchPending = false;
      showEditWindowAgain();
    }
  });
}

void AppController::startLongCapture()
{
  // An overlay opened now would end up in the video being recorded.
  if (m_recordSession) return;
  if (m_captureRequested || !m_overlays.isEmpty()) {
    for (ui::CaptureOverlay* o : captureOverlays()) o->setAutoLongCapture(true);
    return;
  }
  m_longCapturePending = true;
  startCapture();
}

void AppController::startOcrCapture()
{
  if (m_recordSession) return;
  if (m_captureRequested || !m_overlays.isEmpty()) {
    for (ui::CaptureOverlay* o : captureOverlays()) o->setAutoOcr(true);
    return;
  }
  m_ocrCapturePending = true;
  startCapture();
}

void AppController::onCaptured(const platform::CaptureResult& result)
{
  // Answers come in the order the grabs were asked for: a scrolling-capture frame still on its
  // way when the capture ended must not be taken for the answer to a new capture.
  if (m_longGrabInFlight > 0) {
    --m_longGrabInFlight;
    if (result.ok() && m_longCaptureOverlay) {
      for (const platform::CapturedDisplay& d : result.displays)
        m_longCaptureOverlay->addLongCaptureFrame(d);
    }
    return;
  }
  if (!m_captureRequested) return;
  m_captureRequested = false;
  warnAppModalDialog();
  if (!result.ok()) {
    qCWarning(lcApp).noquote() << "抓屏失败：" << result.error;
    showTrayNotice(tr("截图失败"), result.error, true, 4000);
    // Nothing will consume the requests of this capture: drop them and give back what was
    // hidden for it, so that the next capture starts clean and no window stays hidden.
    m_stitchPending = false;
    m_stepRegionPickPending = false;
    m_recordCapturePending = false;
    m_ocrCapturePending = false;
    m_longCapturePending = false;
    showPinsAgain();
    showEditWindowAgain();
    return;
  }
  openOverlay(result);
}

void AppController::openOverlay(const platform::CaptureResult& result)
{
  m_captureSessionOpen = true;
  refreshAppWindowState();
  const SettingsConfig config = settings();

  const QPoint pointer = QCursor::pos();
  const platform::CapturedDisplay* display = &result.displays.front();
  for (const platform::CapturedDisplay& d : result.displays) {
    if (d.geometry.contains(pointer)) {
      display = &d;
      break;
    }
  }

  const qint64 grabbed = m_captureClock.elapsed();
  m_lastCaptureDisplay = display->geometry;
  ui::CaptureOverlay* overlay = takeSpareOverlay(*display, config);
  const bool spare = overlay != nullptr;
  if (!overlay) overlay = new ui::CaptureOverlay(*display, config, nullptr);
  overlay->setAttribute(Qt::WA_DeleteOnClose, false);
  overlay->setClickThroughHandler([this](QWindow* window, bool on) {
    if (m_windowController) m_windowController->setClickThrough(window, on);
  });
  if (config.detectUiElements && !m_elementProbe && m_elementDetector)
    m_elementProbe = new ui::ElementProbe(m_elementDetector.get(), this);
  ui::ElementProbe* probe = config.detectUiElements ? m_elementProbe : nullptr;
  overlay->setWindows({}, probe);
  m_overlays.append(overlay);
  setUpdaterBusy(true);
  if (m_stitchPending || m_stepRegionPickPending) overlay->setToolbarsHidden(true);
  connectOverlay(overlay);
  overlay->setRecordPrefs(m_recordPrefs);
  overlay->setMicAvailable(m_mediaDevices.microphone);
  overlay->setCameraAvailable(m_mediaDevices.camera);
  overlay->setSoundAvailability(m_mediaDevices.soundServer, m_mediaDevices.systemSound);
  // Devices come and go while the program runs (a headset, a sound server started later):
  // asked again each time, and the panel follows when the answer comes.
  detectMediaDevicesLater();

  overlay->setPointerPosition(pointer);
  const qint64 built = m_captureClock.elapsed();
  overlay->winId();
  if (QWindow* window = overlay->windowHandle()) {
    if (m_windowController) m_windowController->prepareWindow(window, kOverlayRole);
  }
  overlay->show();
  if (QWindow* window = overlay->windowHandle()) {
    if (m_windowController) {
      m_windowController->prepareWindow(window, kOverlayRole);
      m_windowController->placeOnDisplay(window, display->geometry);
    }
  }

  m_appWasActive = m_windowController ? m_windowController->isApplicationFrontmost() : true;
  if (m_windowController) m_windowController->activateWindow(overlay->windowHandle());

  if (m_recordCapturePending) {
    m_recordCapturePending = false;
    overlay->beginRecordSelection();
  }
  if (m_ocrCapturePending) {
    m_ocrCapturePending = false;
    overlay->setAutoOcr(true);
  }
  if (m_longCapturePending) {
    m_longCapturePending = false;
    overlay->setAutoLongCapture(true);
  }
  overlay->raise();
  overlay->activateWindow();
  overlay->setFocus(Qt::OtherFocusReason);
  const qint64 shown = m_captureClock.elapsed();
  // Queued: the slot runs once the first paint has reached the screen, and the window list,
  // which costs a server round trip per window, is taken then instead of delaying the freeze.
  connect(
      overlay, &ui::CaptureOverlay::firstPainted, this,
      [this, guard = QPointer<ui::CaptureOverlay>(overlay), probe,
       displays = result.displays.size(), grabMs = result.elapsedMs, grabbed, built, shown,
       spare] {
        const qint64 painted = m_captureClock.elapsed();
        qCInfo(lcApp).noquote()
            << QStringLiteral(
                   "截图就绪：%1 个显示器，抓屏 %2 ms，覆盖层构建 %3 ms（%7），"
                   "显示 %4 ms，首次绘制 %5 ms，覆盖层显示共 %6 ms")
                   .arg(displays)
                   .arg(grabMs)
                   .arg(built - grabbed)
                   .arg(shown - built)
                   .arg(painted - shown)
                   .arg(painted)
                   .arg(spare ? QStringLiteral("预先备好") : QStringLiteral("新建"));
        if (!guard || !m_elementDetector) return;
        const QList<platform::WindowInfo> windows = m_elementDetector->windows();
        guard->setWindows(windows, probe);
        qCInfo(lcApp).noquote() << QStringLiteral("覆盖层窗口列表：%1 个窗口，窗口列表 %2 ms")
                                       .arg(windows.size())
                                       .arg(m_captureClock.elapsed() - painted);
      },
      Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

namespace {

// What a scrolling capture could not join leaves with its image: the overlay that could say it
// closes as the image is handed on.
LongCaptureLoss lossOf(const ui::CaptureOverlay* overlay)
{
  return overlay ? overlay->result().loss : LongCaptureLoss();
}

}  // namespace

void AppController::connectOverlay(ui::CaptureOverlay* overlay)
{
  QPointer<ui::CaptureOverlay> guard(overlay);
  overlay->setWheelMonitor(m_wheelMonitor.get());
  connect(overlay, &ui::CaptureOverlay::selectionStarted, this, [this, guard] {
    for (ui::CaptureOverlay* other : captureOverlays()) {
      if (other != guard) other->resetSession();
    }
  });
  connect(overlay, &ui::CaptureOverlay::copyRequested, this, [this, guard](const QImage& image) {
    recordOverlayInHistory(guard, QStringLiteral("copy"), image);
    const FilenameContext context = filenameContextFor(guard);
    const LongCaptureLoss loss = lossOf(guard);
    closeCaptureSession();
    // Said first: a copy that fails says so over it, and the image went nowhere to be lacking.
    showLongCaptureLoss(loss);
    copyImage(image, context);
  });
  connect(overlay, &ui::CaptureOverlay::saveRequested, this, [this, guard](const QImage& image) {
    const FilenameContext context = filenameContextFor(guard);
    const LongCaptureLoss loss = lossOf(guard);
    if (savesWithoutDialog()) {
      // Tried before the session closes: a save that fails leaves the capture on screen.
      QString error;
      const HistoryRecord planned = plannedOverlayRecord(guard, QStringLiteral("save"));
      const QString path = saveWithoutDialog(image, context, &error, planned);
      if (path.isEmpty()) {
        qCWarning(lcApp).noquote() << "保存失败：" << error;
        if (guard) guard->showToast(tr("保存失败：%1").arg(error));
        return;
      }
      const QString uuid =
          recordOverlayInHistory(guard, QStringLiteral("save"), image, planned.uuid);
      closeCaptureSession();
      finishSave(path, uuid);
      showLongCaptureLoss(loss, path);
      return;
    }
    const QString uuid = recordOverlayInHistory(guard, QStringLiteral("save"), image);
    closeCaptureSession();
    // A dialog closed without a name saved nothing: the record keeps the capture but does not
    // say it was saved.
    saveImage(
        image, context, false, nullptr,
        [this, uuid] {
          updateHistoryByUuid(uuid, [](HistoryRecord& record) {
            if (record.savedPath.isEmpty() && record.action == QLatin1String("save"))
              record.action = HistoryRecord().action;
          });
        },
        uuid, loss);
  });
  connect(overlay, &ui::CaptureOverlay::pinRequested, this,
          [this, guard](const QImage& image, const QRect& globalRect) {
            const QString uuid = recordOverlayInHistory(guard, QStringLiteral("pin"), image);
            const LongCaptureLoss loss = lossOf(guard);
            closeCaptureSession();
            pinImage(image, globalRect, uuid);
            showLongCaptureLoss(loss);
          });
  connect(overlay, &ui::CaptureOverlay::cloudRequested, this, [this, guard](const QImage& image) {
    // An upload is recorded even with the history off because the record carries its link.
    m_lastCaptureUuid = recordOverlayInHistory(guard, QStringLiteral("cloud"), image);
    const LongCaptureLoss loss = lossOf(guard);
    closeCaptureSession();
    shareImage(image, FilenameContext());
    // The upload's card is busy: the loss goes to the tray.
    showLongCaptureLoss(loss);
  });
  connect(overlay, &ui::CaptureOverlay::closeRequested, this, &AppController::closeCaptureSession);
  if (m_stepRegionPickPending)
    connect(overlay, &ui::CaptureOverlay::regionRectPicked, this,
            &AppController::onStepRegionPicked);
  connect(overlay, &ui::CaptureOverlay::colorCopied, this, &AppController::closeCaptureSession);
  connect(overlay, &ui::CaptureOverlay::historyNavigate, this,
          [this, guard](int delta) { browseHistory(guard, delta); });
  connect(overlay, &ui::CaptureOverlay::editRequested, this, [this, guard](const QImage& image) {
    const LongCaptureLoss loss = lossOf(guard);
    closeCaptureSession();
    openEditor(image, loss);
  });
  if (m_stitchPending) {
    connect(overlay, &ui::CaptureOverlay::regionPicked, this, [this](const QImage& image) {
      const QPointer<ui::EditWindow> target = m_editWindow;
      closeCaptureSession();
      if (target) addStitchImageTo(target, image);
    });
  }
  connect(overlay, &ui::CaptureOverlay::longCaptureStarted, this,
          [this, guard] { onLongCaptureStarted(guard); });
  connect(overlay, &ui::CaptureOverlay::longCaptureFinished, this,
          &AppController::stopLongCapture);
  // An overlay deleted while its scrolling capture runs must not leave Enter and Escape held.
  // A widget tells it is destroyed before the pointers to it are cleared: both are looked for.
  connect(overlay, &QObject::destroyed, this, [this, overlay] {
    if (m_longCaptureOverlay.isNull() || m_longCaptureOverlay.data() == overlay) stopLongCapture();
  });
  connect(overlay, &ui::CaptureOverlay::recordRequested, this,
          [this, guard](const record::RecordRequest& asked) {
            m_recordPrefs = asked.prefs;
            storeRecordSwitches();
            const record::RecordRequest& request = asked;
            // The camera and its bubble go on into the session instead of closing with the
            // overlay.
            m_pendingCameraReady =
                request.prefs.camera && m_pendingCamera && m_pendingCamera->isPreviewing();
            const platform::DisplayInfo display = recordDisplayFor(request);
            // The sound opened while the panel was up goes on into the recording.
            m_leavingOverlays = leavingOverlays();
            const bool prepared = std::exchange(m_recorderPrepared, false);
            closeCaptureSession();
            m_recorderPrepared = prepared;
            startRecording(request, display);
          });
  connect(overlay, &ui::CaptureOverlay::recordPrefsChanged, this,
          [this](const record::RecordPrefs& prefs) {
            m_recordPrefs = prefs;
            storeRecordSwitches();
            if (m_recorderPrepared) prepareRecorder();
          });
  connect(overlay, &ui::CaptureOverlay::recordSelectionStarted, this,
          &AppController::prepareRecorder);
  connect(overlay, &ui::CaptureOverlay::recordMicRequested, this, [this, guard] {
    requestMediaPermission(platform::PermissionKind::Microphone, [this, guard](bool granted) {
      if (!guard || !granted) return;
      m_recordPrefs.microphone = true;
      storeRecordSwitches();
      guard->setRecordPrefs(m_recordPrefs);
      if (m_recorderPrepared) prepareRecorder();
    });
  });
  connect(overlay, &ui::CaptureOverlay::recordCameraRequested, this, [this, guard] {
    requestMediaPermission(platform::PermissionKind::Camera, [this, guard](bool granted) {
      if (!guard || !granted) return;
      m_recordPrefs.camera = true;
      guard->setRecordPrefs(m_recordPrefs);
      const QRect screen = guard->geometry();
      const QRect selection = guard->globalSelectionRect();
      showCameraBubble(selection.isEmpty() ? screen : selection, screen);
    });
  });
  connect(overlay, &ui::CaptureOverlay::toolbarConfigChanged, this, [this](const QString& json) {
    storeSetting([json](SettingsConfig& c) {
      if (c.toolbarConfig == json) return false;
      c.toolbarConfig = json;
      return true;
    });
  });
  connect(overlay, &ui::CaptureOverlay::toolGuideDismissed, this, [this] {
    storeSetting([](SettingsConfig& c) {
      if (c.toolGuideShown) return false;
      c.toolGuideShown = true;
      return true;
    });
  });
  connect(overlay, &ui::CaptureOverlay::markerSnapChanged, this, [this](bool on) {
    storeSetting([on](SettingsConfig& c) {
      if (c.markerSnapText == on) return false;
      c.markerSnapText = on;
      return true;
    });
  });
}

void AppController::storeSetting(const std::function<bool(SettingsConfig&)>& change)
{
  SettingsConfig next = settings();
  if (change(next)) m_store->update(next);
}

void AppController::onLongCaptureStarted(ui::CaptureOverlay* overlay)
{
  if (!overlay) return;
  m_longCaptureOverlay = overlay;
  m_longGrabExclusions.clear();
  // The overlay cuts the selection out of itself while scrolling; its own windows that still
  // cover the region are listed so the capturer can leave them out where it is able to.
  if (m_elementDetector) {
    const QRect selection = overlay->globalSelectionRect();
    for (const platform::WindowInfo& w : m_elementDetector->allWindows()) {
      if (w.pid == QCoreApplication::applicationPid() && w.rect.intersects(selection))
        m_longGrabExclusions << w.id;
    }
  }
  if (!m_appWasActive && !m_longGrabExclusions.isEmpty() && m_windowController)
    m_windowController->restorePreviousApplication();
  if (!m_longGrabTimer) {
    m_longGrabTimer = new QTimer(this);
    m_longGrabTimer->setInterval(30);
    connect(m_longGrabTimer, &QTimer::timeout, this, &AppController::requestLongGrab);
  }
  if (!m_longGrabTimer->isActive()) m_longGrabTimer->start();
  holdLongCaptureKeys(true);
  requestLongGrab();
}

void AppController::holdLongCaptureKeys(bool hold)
{
  if (!m_hotkeys) return;
  m_hotkeys->unregisterHotkey(kLongCaptureEnterHotkey);
  m_hotkeys->unregisterHotkey(kLongCaptureEscapeHotkey);
  if (!hold) return;
  // A click into the scrolled window (to focus it, to drag its scroll bar) takes the keyboard
  // focus from the capture's windows; held here, the keys still end the capture and never reach
  // that window. Where another program holds one, the capture's windows have it as before.
  for (const auto& [id, key] : {std::pair{kLongCaptureEnterHotkey, Qt::Key_Return},
                                std::pair{kLongCaptureEscapeHotkey, Qt::Key_Escape}}) {
    KeyCombo combo;
    combo.key = key;
    QString error;
    if (!m_hotkeys->registerHotkey(id, combo, &error))
      qCWarning(lcApp).noquote() << "长截图：无法全局占用按键" << combo.toDisplayString() << error;
  }
}

void AppController::requestLongGrab()
{
  if (m_longGrabInFlight > 0 || !m_longCaptureOverlay) return;
  ++m_longGrabInFlight;
  platform::CaptureOptions options;
  options.withCursor = false;
  options.excludeOwnWindows = true;
  options.excludeWindowIds = m_longGrabExclusions;
  m_capturer->grab(options);
}

void AppController::showLongCaptureLoss(const LongCaptureLoss& loss, const QString& savedPath)
{
  if (!loss.incomplete) return;
  const QString title = longCaptureLossTitle(loss);
  QString text = longCaptureLossText(loss);
  // This card takes the place of the saved card, whose word of where the file went would
  // otherwise be gone with it.
  if (!savedPath.isEmpty())
    text += QLatin1Char('\n') + tr("已保存到 %1").arg(QDir::toNativeSeparators(savedPath));
  // The card failures use, which stays long enough to be read; an upload's card is not taken
  // from it, and the word goes to the tray instead.
  if (uploadOwnsCard())
    showTrayNotice(title, text, true, 10000);
  else
    showCardResult(title, text, true);
}

void AppController::stopLongCapture()
{
  if (m_longGrabTimer) m_longGrabTimer->stop();
  m_longCaptureOverlay = nullptr;
  m_longGrabExclusions.clear();
  holdLongCaptureKeys(false);
}

void AppController::scheduleFocusReturn()
{
  const int generation = m_focusGeneration;
  QTimer::singleShot(150, this, [this, generation] {
    const bool mayReturn = m_overlays.isEmpty() && ui::dialogs::openFileDialogCount() == 0 &&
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
  releasePreparedRecorder();
  stopLongCapture();
  closeCameraBubble();  // unless the camera goes on into a recording
  m_captureRequested = false;
  m_stepRegionPickPending = false;
  resetHistoryBrowse();
  // A stitch session that ends without a picked region gives the hidden editor back.
  if (std::exchange(m_stitchPending, false)) showEditWindowAgain();
  showPinsAgain();
  if (m_captureSessionOpen) {
    m_captureSessionOpen = false;
    refreshAppWindowState();
  }
  setUpdaterBusy(false);
  if (m_overlays.isEmpty()) return;
  const QList<QPointer<ui::CaptureOverlay>> overlays = std::exchange(m_overlays, {});
  for (const QPointer<ui::CaptureOverlay>& o : overlays) {
    if (o) {
      o->hide();
      o->deleteLater();
    }
  }
  Q_EMIT captureSessionClosed();
  scheduleFocusReturn();
  // Soon, so that a quick second capture finds one ready too; the closed overlay is deleted by
  // then.
  if (m_trayEnabled) QTimer::singleShot(150, this, &AppController::prepareSpareOverlays);
}

void AppController::prepareSpareOverlays()
{
  // Building them takes the GUI thread for a while, which a starting recording needs for its
  // first frames; no capture opens while one runs, so they are built once it has finished.
  if (m_captureRequested || !m_overlays.isEmpty() || m_recordSession) return;
  // The closed session's screenshots and overlay are gone by now.
  platform::releaseFreedMemory();
  const SettingsConfig config = settings();
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens << screen->geometry();
  bool current = config == m_spareConfig && m_spareOverlays.size() == screens.size();
  for (const QPointer<ui::CaptureOverlay>& o : std::as_const(m_spareOverlays))
    current = current && o && screens.contains(o->geometry());
  if (current) return;
  dropSpareOverlays();
  m_spareConfig = config;
  for (const QRect& geometry : std::as_const(screens)) {
    platform::CapturedDisplay empty;
    empty.geometry = geometry;
    auto* overlay = new ui::CaptureOverlay(empty, config, nullptr);
    // The native window exists before the key; it is mapped only when a capture shows it.
    overlay->winId();
    if (QWindow* window = overlay->windowHandle()) {
      if (m_windowController) m_windowController->prepareWindow(window, kOverlayRole);
    }
    if (geometry == m_lastCaptureDisplay) warmBackingStore(overlay);
    m_spareOverlays.append(overlay);
  }
}

void AppController::dropSpareOverlays()
{
  for (const QPointer<ui::CaptureOverlay>& o : std::exchange(m_spareOverlays, {})) delete o.data();
}

ui::CaptureOverlay* AppController::takeSpareOverlay(const platform::CapturedDisplay& display,
                                                    const SettingsConfig& config)
{
  if (!(config == m_spareConfig)) {
    dropSpareOverlays();
    return nullptr;
  }
  for (int i = 0; i < m_spareOverlays.size(); ++i) {
    ui::CaptureOverlay* overlay = m_spareOverlays.at(i);
    if (!overlay || overlay->geometry() != display.geometry) continue;
    m_spareOverlays.removeAt(i);
    overlay->setCapturedDisplay(display);
    return overlay;
  }
  return nullptr;
}

FilenameContext AppController::filenameContextFor(ui::CaptureOverlay* overlay) const
{
  FilenameContext context;
  if (!overlay) return context;
  if (const std::optional<platform::WindowInfo> w = overlay->windowForSelection()) {
    context.window = w->title.isEmpty() ? w->app : w->title;
    context.app = w->app;
  }
  return context;
}

}  // namespace dravik
