#pragma once

#include "app/appservices.h"
#include "capture/overlayresult.h"
#include "core/captureresult.h"
#include "core/filenamecontext.h"
#include "core/recordprefs.h"
#include "core/settingsconfig.h"
#include "history/historyrecord.h"
#include "platform/mediadevices.h"
#include "platform/permission.h"
#include "platform/windowinfo.h"

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QMutex;
class QSystemTrayIcon;
class QTimer;
class QSettings;

namespace dravik {

class SettingsStore;
class CaptureHistory;
namespace ui {
struct Theme;
class CaptureOverlay;
class PinManager;
class PinWindow;
class ElementProbe;
}  // namespace ui
struct HistoryRecord;
namespace account {
class IAccountService;
}
namespace cloud {
class ICloudService;
struct UploadResult;
struct ShareUpdateResult;
}  // namespace cloud
namespace net {
class ApiClient;
class IAccountApi;
class ICloudApi;
}  // namespace net
namespace feedback {
class IFeedbackService;
}
namespace platform {
class ISecureStore;
}
namespace ui {
class BusyCard;
}

// The one object that ties the program together: it owns the platform services, registers the
// global hotkeys, runs the tray menu and the periodic upkeep, and routes every capture, pin and
// history request to the subsystem that carries it out. Lives on the GUI thread for the life of
// the process.
class AppController : public QObject {
  Q_OBJECT
 public:
  AppController(SettingsStore* store, AppServices services, QObject* parent = nullptr);
  ~AppController() override;

  void start();

  QHash<QString, QString> hotkeyErrors() const { return m_hotkeyErrors; }
  QString captureHotkeyError() const { return m_hotkeyErrors.value(QStringLiteral("capture")); }
  QString pinHotkeyError() const { return m_hotkeyErrors.value(QStringLiteral("pin")); }
  Q_INVOKABLE QString lastSavedPath() const { return m_lastSavedPath; }

  QSystemTrayIcon* trayIcon() const { return m_trayIcon; }
  QMenu* trayMenu() const { return m_trayMenu; }
  QString historyDir() const { return m_historyDir; }

  // The process-wide pool on which every write to the capture history runs, one at a time.
  static QThreadPool* historyWritePool();
  static QMutex* historyWriteMutex();

  void setUpdaterBusy(bool busy);

 public Q_SLOTS:
  void startCapture();
  void startStitchCapture();
  void pinClipboard();
  void startLongCapture();
  void startOcrCapture();
  void dispatchHotkey(int id);
  void refreshAppWindowState();
  void showHistory();
  void showSettings();
  // A recording file given on the command line or handed over by a second start.
  void openRecording(const QString& path);
  void showWelcome();
  void showEditHome();
  void toggleRecording();
  void toggleStepRecording();
  void quit();

 Q_SIGNALS:
  void captureSessionClosed();
  void permissionRequired();

 public:
  // Copying and saving captures.
  void copyImage(const QImage& image, const FilenameContext& context);
  void saveImage(const QImage& image, const FilenameContext& context, bool saveAs,
                 QWidget* parent);
  void notifySaved(const QString& path);
  ui::Theme theme() const;
  void scheduleFocusReturn();

  // History.
  QString recordEditedImage(const QImage& image, const QString& action, QObject* window);
  void updateHistoryByUuid(const QString& uuid, std::function<void(HistoryRecord&)> mutator);
  void pruneHistory(std::function<void(int)> done = {});

  void extractTextToClipboard(ui::PinWindow* pin, const QImage& image);
  ui::PinManager* pins() const { return m_pins.get(); }
  void onCaptured(const platform::CaptureResult& result);
  void closeCaptureSession();
  QList<ui::CaptureOverlay*> captureOverlays() const;
  QString recordOverlayInHistory(ui::CaptureOverlay* overlay, const QString& action,
                                 const QImage& image);
  void browseHistory(ui::CaptureOverlay* overlay, int delta);
  void resetHistoryBrowse();
  FilenameContext filenameContextFor(ui::CaptureOverlay* overlay) const;

 private:
  // Queues one write of the capture history; jobs run one at a time, in order, under the
  // history mutex.
  void queueHistoryJob(std::function<void(CaptureHistory&)> job);
  void registerHotkeys();
  void applySettings(const SettingsConfig& config);
  void applyRecordSettings(const SettingsConfig& config);
  void createTray();
  void retranslateTray();
  QIcon trayMenuIcon(const QString& key) const;
  void showTrayNotice(const QString& title, const QString& text, bool warning, int ms);
  void notAvailable(const char* what);
  void openOverlay(const platform::CaptureResult& result);
  void connectOverlay(ui::CaptureOverlay* overlay);
  void onLongCaptureStarted(ui::CaptureOverlay* overlay);
  void requestLongGrab();
  void stopLongCapture();
  void captureSourceUrl(ui::CaptureOverlay* overlay, const QString& uuid);
  // Asks for the microphone or the camera where the system guards them; done(true) lets the
  // recording switch turn on.
  void requestMediaPermission(platform::PermissionKind kind, std::function<void(bool)> done);
  void detectMediaDevicesLater();
  void storeSetting(const std::function<bool(SettingsConfig&)>& change);
  void createPinManager();
  void pinImage(const QImage& image, const QRect& globalRect, const QString& historyUuid);
  void hidePinsForCapture();
  void showPinsAgain();
  SettingsConfig settings() const;

  QString m_lastSavedPath;
  SettingsStore* m_store = nullptr;
  std::unique_ptr<platform::IScreenCapturer> m_capturer;
  std::unique_ptr<platform::IGlobalHotkey> m_hotkeys;
  std::unique_ptr<platform::IWindowController> m_windowController;
  std::unique_ptr<platform::IAutoStart> m_autoStart;
  std::unique_ptr<platform::IElementDetector> m_elementDetector;
  QThreadPool m_pool;
  std::unique_ptr<platform::IPermissions> m_permissions;
  std::unique_ptr<platform::IUpdater> m_updater;

  std::unique_ptr<ui::PinManager> m_pins;
  QSystemTrayIcon* m_trayIcon = nullptr;
  QMenu* m_trayMenu = nullptr;
  QAction* m_captureAction = nullptr;
  QAction* m_longCaptureAction = nullptr;
  QAction* m_ocrAction = nullptr;
  QAction* m_recordAction = nullptr;
  QAction* m_stepsAction = nullptr;
  QAction* m_pinClipboardAction = nullptr;
  QAction* m_closePinsAction = nullptr;
  QAction* m_pinClickThroughAction = nullptr;
  QAction* m_historyAction = nullptr;
  QAction* m_editAction = nullptr;
  QAction* m_openVideoAction = nullptr;
  QAction* m_settingsAction = nullptr;
  QAction* m_guideAction = nullptr;
  QAction* m_feedbackAction = nullptr;
  QAction* m_updateAction = nullptr;
  QAction* m_quitAction = nullptr;
  QMenu* m_stepRangeMenu = nullptr;
  QMenu* m_recentGuidesMenu = nullptr;

  QTimer* m_windowStateTimer = nullptr;
  QTimer* m_historyPruneTimer = nullptr;
  QTimer* m_historyIndexTimer = nullptr;
  bool m_trayEnabled = true;
  bool m_permissionHelpEnabled = true;
  bool m_appWindowsVisible = false;
  bool m_captureSessionOpen = false;
  bool m_captureRequested = false;
  QElapsedTimer m_captureClock;
  QList<platform::WindowInfo> m_windowSnapshot;
  bool m_stitchPending = false;
  bool m_ocrCapturePending = false;
  bool m_longCapturePending = false;
  bool m_recordCapturePending = false;
  bool m_stepRegionPickPending = false;
  QString m_historyDir;
  QString m_lastCaptureUuid;
  QList<QPointer<ui::CaptureOverlay>> m_overlays;
  record::RecordPrefs m_recordPrefs;
  // Found on a worker thread at start (it talks to the sound server); until then a microphone
  // is assumed and no camera.
  platform::MediaDevices m_mediaDevices{true, false};
  ui::ElementProbe* m_elementProbe = nullptr;
  QTimer* m_longGrabTimer = nullptr;
  // Scrolling-capture grabs asked for and not answered yet.
  int m_longGrabInFlight = 0;
  QPointer<ui::CaptureOverlay> m_longCaptureOverlay;
  QList<quint32> m_longGrabExclusions;
  QList<HistoryRecord> m_browseRecords;
  int m_browseIndex = -1;
  std::unique_ptr<ui::OverlayResult> m_browseLiveResult;
  QPointer<ui::CaptureOverlay> m_browseOverlay;
  int m_focusGeneration = 0;
  bool m_appWasActive = true;
  QHash<QString, QString> m_hotkeyErrors;
  bool m_hotkeysRegistered = false;
  SettingsConfig m_registeredHotkeys;  // the hotkey part of the settings of the last pass

  // Sharing and uploads (appcontroller_cloud.cpp).
 public:
  Q_INVOKABLE void shareImage(const QImage& image, const FilenameContext& context = {});
  Q_INVOKABLE void shareFile(const QString& path, bool deleteAfter = false,
                             const QString& historyUuid = {});
  Q_INVOKABLE double trayUploadProgress() const { return m_trayUploadProgress; }
  Q_INVOKABLE bool trayUploadDone() const { return m_trayUploadDone; }
  account::IAccountService* accountService() const { return m_accountService; }
  cloud::ICloudService* cloudService() const { return m_cloudService; }
  net::ApiClient* apiClient() const { return m_apiClient; }
  feedback::IFeedbackService* feedbackService() const { return m_feedbackClient.get(); }
  ui::BusyCard* ensureUploadCard();
  // The one feedback window: raised when open, else made anew.
  void showFeedback();
  // A share link as the shell keeps it; its share id is the last segment of the url.
  struct ShareLink {
    QString url;
    qint64 expiresAt = 0;
    bool hasPassword = false;
    QString historyUuid;
    bool isValid() const { return !url.isEmpty(); }
  };
  void showShareSettings(const ShareLink& link);
  void onCloudFinished(const cloud::UploadResult& result);

 private:
  void createOnlineServices(AppServices& services);
  void startFileUpload(const QString& path, const QString& name);
  void onUploadStarted(const QString& name);
  void setTrayUploadProgress(double progress, bool done);
  void showUploadDone(const QStringList& links);
  void showFloatingCard(QWidget* card);
  // Hands out the record's live link for this content again, or reports its permanent
  // refusal; false when a new upload is needed.
  bool reuseLiveUpload(const QString& historyUuid, const QString& contentHash);
  void onShareUpdated(const cloud::ShareUpdateResult& result);
  void onShareRevoked(const QString& shareId, bool ok, const QString& error);

  net::ApiClient* m_apiClient = nullptr;
  std::unique_ptr<net::IAccountApi> m_accountApi;
  std::unique_ptr<net::ICloudApi> m_cloudApi;
  std::unique_ptr<feedback::IFeedbackService> m_feedbackClient;
  std::unique_ptr<platform::ISecureStore> m_secureStore;
  std::unique_ptr<QSettings> m_accountSettings;
  std::unique_ptr<account::IAccountService> m_ownedAccount;
  std::unique_ptr<cloud::ICloudService> m_ownedCloud;
  account::IAccountService* m_accountService = nullptr;
  cloud::ICloudService* m_cloudService = nullptr;
  std::function<QList<QByteArray>(const QString&, bool)> m_uploadFramesProvider;
  QPointer<ui::BusyCard> m_uploadCard;
  QPointer<QWidget> m_feedbackDialog;
  QPointer<QWidget> m_shareDialog;
  ShareLink m_shareTarget;
  ShareLink m_pendingShareUpdate;
  ShareLink m_pendingRevoke;
  QTimer* m_cloudRefreshTimer = nullptr;
  double m_trayUploadProgress = -1.0;
  bool m_trayUploadDone = false;
  QString m_uploadHistoryUuid;
  QString m_uploadContentHash;
  QString m_lastUploadUuid;
  QString m_uploadTempFile;
  QString m_lastShareLinks;
};

}  // namespace dravik
