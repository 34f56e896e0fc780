#include "app/appcontroller.h"

#include "annotation/wheelsteps.h"
#include "app/hotkeyplan.h"
#include "capture/overlay/captureoverlay.h"
#include "capture/overlay/elementprobe.h"
#include "core/appversion.h"
#include "core/imageload.h"
#include "core/recordsound.h"
#include "core/settingsstore.h"
#include "editor/edithomewindow.h"
#include "editor/editwindow.h"
#include "history/capturehistory.h"
#include "history/historymutex.h"
#include "history/historypruneoptions.h"
#include "history/window/historymodel.h"
#include "history/window/historywindow.h"
#include "pin/pinmanager.h"
#include "platform/factories.h"
#include "platform/iautostart.h"
#include "platform/ielementdetector.h"
#include "platform/iframesource.h"
#include "platform/iglobalhotkey.h"
#include "platform/iinputmonitor.h"
#include "platform/ipermissions.h"
#include "platform/iscreencapturer.h"
#include "platform/iscreenrecorder.h"
#include "platform/iupdater.h"
#include "platform/iwindowcontroller.h"
#include "platform/processmemory.h"
#include "record/camerabubble.h"
#include "settings/settingswindow.h"
#include "toolbars/colorlibrary.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/filedialogtheme.h"
#include "ui/kit/hotkeyedit.h"
#include "ui/kit/textcaches.h"
#include "ui/kit/theme.h"
#include "video/videoeditwindow.h"
#include "welcome/welcomewindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMenu>
#include <QMutex>
#include "account/iaccountservice.h"
#include "cloud/busycard.h"
#include "cloud/icloudservice.h"
#include "net/apiclient.h"
#include "net/iaccountapi.h"
#include "net/icloudapi.h"
#include "net/ifeedbackservice.h"
#include "platform/isecurestore.h"

#include <QSettings>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTimer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcApp, "dravik.app")

namespace dravik {

namespace {

// How often the resident program looks for memory its worker threads freed.
constexpr int kIdleReleaseMs = 15000;

}  // namespace

AppServices::AppServices() = default;
AppServices::AppServices(AppServices&&) noexcept = default;
AppServices& AppServices::operator=(AppServices&&) noexcept = default;
AppServices::~AppServices() = default;

AppController::AppController(SettingsStore* store, AppServices services, QObject* parent)
    : QObject(parent), m_store(store)
{
  m_capturer = services.capturer ? std::move(services.capturer) : platform::createScreenCapturer();
  m_hotkeys = services.hotkeys ? std::move(services.hotkeys) : platform::createGlobalHotkey();
  m_windowController = services.windowController ? std::move(services.windowController)
                                                 : platform::createWindowController();
  m_autoStart = services.autoStart ? std::move(services.autoStart) : platform::createAutoStart();
  m_elementDetector = services.elementDetector ? std::move(services.elementDetector)
                                               : platform::createElementDetector();
  m_permissions =
      services.permissions ? std::move(services.permissions) : platform::createPermissions();
  m_updater = services.updater ? std::move(services.updater) : platform::createUpdater();
  m_trayEnabled = services.trayEnabled;
  m_recordScreenRecorder = std::move(services.recordScreenRecorder);
  m_recordInputMonitor = std::move(services.recordInputMonitor);
  m_recordsDir = services.recordsDir;
  m_recordSavePathProvider = services.recordSavePathProvider;
  m_stepInputMonitor = std::move(services.stepInputMonitor);
  m_wheelMonitor =
      services.wheelMonitor ? std::move(services.wheelMonitor) : platform::createInputMonitor();
  m_stepFrameSource = std::move(services.stepFrameSource);
  m_stepsDir = services.stepsDir;
  m_permissionHelpEnabled = services.permissionHelpEnabled;

  if (m_updater) {
    connect(m_updater.get(), &platform::IUpdater::shutdownRequested, this, &AppController::quit,
            Qt::QueuedConnection);
  }

  m_historyDir = services.historyDir.isEmpty()
                     ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                           QStringLiteral("/history")
                     : services.historyDir;

  if (m_capturer) {
    m_capturer->setParent(this);
    connect(m_capturer.get(), &platform::IScreenCapturer::captured, this,
            &AppController::onCaptured);
  }
  if (m_hotkeys) {
    m_hotkeys->setParent(this);
    connect(m_hotkeys.get(), &platform::IGlobalHotkey::activated, this,
            &AppController::dispatchHotkey);
    // A combination another program held works now, or one that worked was lost: every place
    // that shows it follows.
    connect(
        m_hotkeys.get(), &platform::IGlobalHotkey::registrationChanged, this,
        [this](int id, const QString& error) {
          const QList<HotkeyAction>& actions = hotkeyActions();
          const auto action = std::find_if(actions.cbegin(), actions.cend(),
                                           [id](const HotkeyAction& a) { return a.id == id; });
          // The keys held for a while (the recording's stop key, a scrolling capture's Enter
          // and Escape) are their owners' to tell about.
          if (action == actions.cend()) return;
          const QString name = QString::fromLatin1(action->name);
          if (m_hotkeyErrors.value(name) == error) return;
          if (error.isEmpty()) {
            m_hotkeyErrors.remove(name);
            qCInfo(lcApp).noquote() << "热键恢复可用：" << action->name;
          } else {
            m_hotkeyErrors.insert(name, error);
            // Lost after it worked (another program took it while our grabs were
            // released): told as a refused registration is.
            const QString display =
                QCoreApplication::translate("dravik::AppController", action->displayName);
            showTrayNotice(
                QCoreApplication::translate("dravik::AppController", "Dravik 快捷键注册失败"),
                QCoreApplication::translate("dravik::AppController", "%1：%2").arg(display, error),
                true, 5000);
          }
          if (m_settingsWindow) m_settingsWindow->setHotkeyErrors(m_hotkeyErrors);
          if (m_welcomeWindow) m_welcomeWindow->setHotkeyErrors(m_hotkeyErrors);
          retranslateTray();
        });
  }
  // A burst of closes (a window and its cards, a session's toolbars) trims once.
  m_memoryReleaseTimer = new QTimer(this);
  m_memoryReleaseTimer->setSingleShot(true);
  m_memoryReleaseTimer->setInterval(500);
  connect(m_memoryReleaseTimer, &QTimer::timeout, this, [] {
    ui::dropTextCaches();
    platform::releaseFreedMemory();
  });
  // Worker threads finish and free their work after the windows are gone (a saved recording's
  // history entry, a recognised capture's index entry): what they left is given back here.
  auto* idleRelease = new QTimer(this);
  idleRelease->setInterval(kIdleReleaseMs);
  connect(idleRelease, &QTimer::timeout, this, [] { platform::releaseFreedMemoryIfGrown(); });
  idleRelease->start();
  createPinManager();
  createOnlineServices(services);
  // Dialog cards without a parent window are raised through the platform's window controller.
  ui::dialogs::setServices(m_windowController.get(), nullptr);
  // Qt's file dialogs are drawn in the configured theme, asked when each opens.
  ui::dialogs::setFileDialogTheme([this] { return theme(); });
  const SettingsConfig config = settings();
  applyRecordSettings(config);
  setInvertWheel(config.wheelZoomReversed);
  ui::ColorLibrary::instance()->setColors(config.paletteColors);
  // The library's own change writes the settings only when they differ, so the update made by
  // the settings handler below never loops back.
  connect(ui::ColorLibrary::instance(), &ui::ColorLibrary::changed, this, [this] {
    const QStringList colors = ui::ColorLibrary::instance()->colors();
    storeSetting([colors](SettingsConfig& c) {
      if (c.paletteColors == colors) return false;
      c.paletteColors = colors;
      return true;
    });
  });
  connect(m_store, &SettingsStore::changed, this, &AppController::applySettings);
  ui::HotkeyEdit::setRecordingHook([this](bool recording) { setHotkeyRecording(recording); });
}

void AppController::releaseMemoryWhenGone(QObject* holder)
{
  connect(holder, &QObject::destroyed, m_memoryReleaseTimer, qOverload<>(&QTimer::start));
}

AppController::~AppController()
{
  // The windows hold the services this controller owns.
  ui::HotkeyEdit::setRecordingHook({});
  stopGuideShare();
  delete m_settingsWindow.data();
  delete m_welcomeWindow.data();
  // Editors still open have no parent to take them down; each QPointer is cleared as its window
  // goes, so one listed twice is deleted once.
  for (const QPointer<ui::EditWindow>& window : m_editWindows) delete window.data();
  delete m_editWindow.data();
  delete m_editHomeWindow.data();
  for (const QPointer<ui::VideoEditWindow>& window : m_videoWindows) delete window.data();
  delete m_videoWindow.data();
  delete m_stepEditorWindow.data();
  delete m_feedbackDialog.data();
  delete m_shareDialog.data();
  delete m_pendingCameraPreview.data();
  closeCaptureSession();
  dropSpareOverlays();
  // Cards still floating must not outlive the services they were given.
  ui::dialogs::closeFloating();
  ui::dialogs::setServices(nullptr, nullptr);
  ui::dialogs::setFileDialogTheme({});
  if (m_elementProbe && !m_elementProbe->shutDown()) {
    // A query outlived the shutdown wait and still uses the detector: leave it to the
    // process's end rather than free it under that query.
    (void)m_elementDetector.release();
  }
  delete m_elementProbe;
  m_elementProbe = nullptr;
  delete m_historyWindow.data();
  // Queued card thumbnails are dropped; running ones get a moment to finish.
  ui::drainHistoryThumbnailPool(2000);
  // Pending history writes get a moment to finish before the services go.
  historyWritePool()->waitForDone(3000);
  // The capturer and hotkeys are also Qt children: release them from the unique pointers
  // first so that they are deleted exactly once, here, before QObject's child cleanup.
  m_capturer.reset();
  m_hotkeys.reset();
  delete m_uploadCard.data();
  // The cloud service goes before the account service it asks for tokens.
  m_ownedCloud.reset();
  m_ownedAccount.reset();
  // The tray menu is a widget and cannot be this object's child: the icon showing it goes
  // first, then the menu with its actions and icons.
  delete m_trayIcon;
  m_trayIcon = nullptr;
  delete m_trayMenu;
  m_trayMenu = nullptr;
}

QThreadPool* AppController::historyWritePool()
{
  static QThreadPool* pool = [] {
    auto* p = new QThreadPool;
    p->setMaxThreadCount(1);
    return p;
  }();
  return pool;
}

QMutex* AppController::historyWriteMutex()
{
  return &historyMutex();
}

SettingsConfig AppController::settings() const
{
  return m_store->config();
}

void AppController::setUpdaterBusy(bool busy)
{
  if (m_updater) m_updater->setShutdownAllowed(!busy);
}

void AppController::start()
{
  if (m_trayEnabled) {
    createTray();
    m_windowStateTimer = new QTimer(this);
    m_windowStateTimer->setInterval(400);
    connect(m_windowStateTimer, &QTimer::timeout, this, &AppController::refreshAppWindowState);
    m_windowStateTimer->start();
    startCloudRefresh();

    m_historyPruneTimer = new QTimer(this);
    m_historyPruneTimer->setInterval(24 * 60 * 60 * 1000);
    connect(m_historyPruneTimer, &QTimer::timeout, this, [this] { pruneHistory(); });
    m_historyPruneTimer->start();
    QTimer::singleShot(8000, this, [this] { pruneHistory(); });
    startHistoryIndexing();
    QTimer::singleShot(6000, this, [this] { syncAllStepsHistory(); });
  }
  // A kill while the index was written loses records whose files are in place; one between
  // writing a capture's image and its record leaves the image behind. Libraries made by older
  // versions kept the folder mode of their time.
  // Saves whose record had not come yet: only the notes from before this start, as those of
  // this run's saves are still being dealt with.
  const QStringList saveNotes = CaptureHistory(m_historyDir).saveNotes();
  queueHistoryJob([saveNotes](CaptureHistory& history) {
    history.recoverInterruptedWrites();
    history.recoverSaves(saveNotes);
    history.makePrivate();
    history.collectOrphans();
  });
  recoverInterruptedWork();
  registerHotkeys();
  detectMediaDevicesLater();
  if (m_trayEnabled) QTimer::singleShot(1500, this, &AppController::prepareSpareOverlays);
  if (m_trayEnabled && settings().welcomeShownVersion != appVersion()) showWelcome();
}

void AppController::detectMediaDevicesLater()
{
  QPointer<AppController> self(this);
  QThreadPool::globalInstance()->start([self] {
    const platform::MediaDevices devices = platform::detectMediaDevices();
    QMetaObject::invokeMethod(
        qApp,
        [self, devices] {
          if (!self) return;
          self->m_mediaDevices = devices;
          for (ui::CaptureOverlay* overlay : self->captureOverlays()) {
            overlay->setMicAvailable(devices.microphone);
            overlay->setCameraAvailable(devices.camera);
            overlay->setSoundAvailability(devices.soundServer, devices.systemSound);
          }
        },
        Qt::QueuedConnection);
  });
}

void AppController::requestMediaPermission(platform::PermissionKind kind,
                                           std::function<void(bool)> done)
{
  if (!m_permissions || !m_permissions->isApplicable(kind) ||
      m_permissions->state(kind) == platform::PermissionState::Granted) {
    done(true);
    return;
  }
  QPointer<AppController> self(this);
  m_permissions->request(kind, [self, done](platform::PermissionState state) {
    if (self) done(state == platform::PermissionState::Granted);
  });
}

void AppController::dispatchHotkey(int id)
{
  switch (id) {
    case 1:
      startCapture();
      break;
    case 2:
      pinClipboard();
      break;
    case 3:
      // Stop recording: registered only while a recording runs.
      if (m_recordSession) m_recordSession->stop();
      break;
    case 4:
      showHistory();
      break;
    case 5:
      toggleStepRecording();
      break;
    case 6:
      toggleRecording();
      break;
    case 7:
      startLongCapture();
      break;
    case 8:
      showEditHome();
      break;
    case 9:
      startOcrCapture();
      break;
    case kLongCaptureEnterHotkey:
      if (m_longCaptureOverlay) m_longCaptureOverlay->longCaptureKey(Qt::Key_Return);
      break;
    case kLongCaptureEscapeHotkey:
      if (m_longCaptureOverlay) m_longCaptureOverlay->longCaptureKey(Qt::Key_Escape);
      break;
    default:
      break;
  }
}

bool AppController::hasVisibleEditWindow() const
{
  if (m_editWindow && m_editWindow->isVisible()) return true;
  for (const QPointer<ui::EditWindow>& window : m_editWindows)
    if (window && window->isVisible()) return true;
  return false;
}

bool AppController::hasVisibleVideoWindow() const
{
  if (m_videoWindow && m_videoWindow->isVisible()) return true;
  for (const QPointer<ui::VideoEditWindow>& window : m_videoWindows)
    if (window && window->isVisible()) return true;
  return false;
}

void AppController::refreshAppWindowState()
{
  // While a capture session or a recording runs, the program's windows never count as shown:
  // the desktop must treat the program as a background tool then.
  const auto shown = [](const QWidget* window) { return window && window->isVisible(); };
  const bool visible =
      !m_captureSessionOpen && !m_recordSession &&
      (shown(m_settingsWindow) || shown(m_historyWindow) || hasVisibleEditWindow() ||
       shown(m_editHomeWindow) || hasVisibleVideoWindow() || shown(m_stepEditorWindow) ||
       shown(m_welcomeWindow));
  if (visible == m_appWindowsVisible) return;
  m_appWindowsVisible = visible;
  if (m_windowController) m_windowController->setAppWindowsVisible(visible);
  if (visible) return;
  QTimer::singleShot(150, this, [this] {
    if (!m_appWindowsVisible && m_overlays.isEmpty() && m_windowController)
      m_windowController->refreshActivation();
  });
}

void AppController::activateAppWindow(QWidget* window)
{
  ++m_focusGeneration;
  if (!m_windowController) return;
  if (window) window->winId();
  m_windowController->activateWindow(window ? window->windowHandle() : nullptr);
}

void AppController::showPermissionHelp()
{
  ui::dialogs::ConfirmOptions options;
  options.confirmText = tr("打开系统设置");
  options.cancelText = tr("稍后");
  ui::dialogs::confirm(
      nullptr, theme(), ui::dialogs::Icon::Info, tr("需要屏幕录制权限"),
      tr("Dravik 需要「屏幕录制」权限才能截图。") + QStringLiteral("\n\n") +
          tr("请在桌面的 设置 → 隐私 → 屏幕共享 中允许 Dravik "
             "录制屏幕，然后重新触发截图（部分桌面需要重新登录）。"),
      options,
      [this](bool open) {
        if (open && m_permissions)
          m_permissions->openSystemSettings(platform::PermissionKind::ScreenRecording);
      },
      this);
}

void AppController::openFile(const QString& path)
{
  // Files reach the program as arguments and hand-overs only: this desktop sends no file-open
  // events, so this is where they are told apart.
  const QFileInfo info(path);
  const auto refuse = [this, &path](const QString& reason) {
    qCWarning(lcApp).noquote() << "无法打开文件：" << path << reason;
    // A window of its own: at a first start there is no tray yet to carry a notice. The path
    // goes below the reason, where it is read as text.
    ui::dialogs::message(nullptr, theme(), ui::dialogs::Icon::Warning, tr("无法打开文件"),
                         reason + QStringLiteral("\n\n") + QDir::toNativeSeparators(path));
  };
  // Told apart before anything reads it: a pipe or a device named like a video would hold the
  // reader (and the window) forever, and a folder is no missing file.
  if (info.isDir()) {
    refuse(tr("这是一个文件夹。Dravik 只能打开图片和录像（.dravik、.mp4、.mov）。"));
    return;
  }
  if (info.exists() && !info.isFile()) {
    refuse(tr("这不是普通文件。Dravik 只能打开图片和录像（.dravik、.mp4、.mov）。"));
    return;
  }
  static const QStringList recordings = {QStringLiteral("dravik"), QStringLiteral("mp4"),
                                         QStringLiteral("mov")};
  if (recordings.contains(info.suffix(), Qt::CaseInsensitive)) {
    openRecording(path);
    return;
  }
  const ImageLoad load = readImageFile(path);
  if (!load.ok()) {
    refuse(load.error);
    return;
  }
  openEditor(load.image);
}

void AppController::storeRecordSwitches()
{
  record::keepSoundChoice(m_store, m_recordPrefs.microphone, m_recordPrefs.systemAudio);
}

void AppController::applyRecordSettings(const SettingsConfig& config)
{
  m_recordPrefs.systemAudio = config.recordSystemAudio;
  m_recordPrefs.microphone = config.recordMicrophone;
  m_recordPrefs.clickEffect = config.recordClickEffect;
  m_recordPrefs.keyEffect = config.recordKeyOsd;
}

void AppController::applySettings(const SettingsConfig& config)
{
  applyRecordSettings(config);
  ui::ColorLibrary::instance()->setColors(config.paletteColors);
  setInvertWheel(config.wheelZoomReversed);
  m_pins->setConfig(config);
  for (ui::CaptureOverlay* overlay : captureOverlays()) overlay->applySettings(config);
  applyEditorSettings(config);
  // Open windows take a new theme at once, not only when they are opened the next time.
  const ui::Theme theme = ui::themeFromSetting(config.theme);
  if (m_historyWindow) m_historyWindow->setTheme(theme);
  if (m_editHomeWindow) m_editHomeWindow->setTheme(theme);
  // Hotkeys are registered again only when one of them changed, so that a conflict notice is
  // not repeated on every unrelated settings change.
  bool hotkeysChanged = !m_hotkeysRegistered;
  for (const HotkeyAction& action : hotkeyActions()) {
    if (config.*(action.entry) != m_registeredHotkeys.*(action.entry)) hotkeysChanged = true;
  }
  if (hotkeysChanged) registerHotkeys();
}

void AppController::pruneHistory(std::function<void(int)> done)
{
  const SettingsConfig config = settings();
  if (config.historyRetentionDays < 1 && config.historyMaxMegabytes < 1) {
    if (done) done(0);
    return;
  }
  const QString folder = m_historyDir;
  QPointer<AppController> self(this);
  historyWritePool()->start([=] {
    int removed = 0;
    {
      QMutexLocker lock(historyWriteMutex());
      HistoryPruneOptions options;
      options.days = config.historyRetentionDays;
      options.maxBytes = qint64(config.historyMaxMegabytes) * 1024 * 1024;
      removed = CaptureHistory(folder).prune(options);
    }
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, done, removed] {
          if (!self) return;
          // Cached records of a finished walk may name removed ones. A walk in progress keeps
          // its state (it holds the user's own capture); it steps past records whose image is
          // gone.
          if (removed > 0 && !self->m_browseOverlay) self->resetHistoryBrowse();
          if (done) done(removed);
        },
        Qt::QueuedConnection);
  });
}

void AppController::quit()
{
  m_pins->closeAll();
  closeCaptureSession();
  QCoreApplication::quit();
}

}  // namespace dravik
