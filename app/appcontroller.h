#pragma once

#include "app/appservices.h"
#include "capture/overlay/overlayresult.h"
#include "core/captureresult.h"
#include "core/filenamecontext.h"
#include "core/recordprefs.h"
#include "core/saveoptions.h"
#include "core/settingsconfig.h"
#include "history/historyrecord.h"
#include "platform/icamerarecorder.h"
#include "platform/iinputmonitor.h"
#include "platform/iscreenrecorder.h"
#include "platform/iwindowcontroller.h"
#include "platform/mediadevices.h"
#include "platform/permission.h"
#include "platform/windowinfo.h"
#include "record/recordcontroller.h"
#include "record/recordrequest.h"
#include "steps/steprecordcontroller.h"

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QMutex;
class QSystemTrayIcon;
class QTimer;
class QSettings;

namespace dravik {
namespace record {
struct InterruptedWork;
struct RecoveryReport;
}  // namespace record

class SettingsStore;
class CaptureHistory;
namespace platform {
class ICameraRecorder;
}
namespace ui {
struct Theme;
class CameraBubble;
class CaptureOverlay;
class PinManager;
class PinWindow;
class ElementProbe;
class EditWindow;
class EditHomeWindow;
class SettingsWindow;
class WelcomeWindow;
class HistoryWindow;
class VideoEditWindow;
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

// A media file's poster frame, size and length, as a recording enters the history.
struct MediaPoster {
  QImage image;
  QSize size;
  qint64 durationMs = 0;
};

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

  // Step guides.
  Q_INVOKABLE dravik::StepRecordController* stepRecordSession() const { return m_stepSession; }
  void syncStepsHistory(const QString& dir, bool onlyIfNew);
  void syncAllStepsHistory();
  // The folder that holds one folder per recording.
  QString recordsRoot() const;
  // The preferences and welcome windows while they are open, else null.
  ui::SettingsWindow* settingsWindow() const;
  ui::WelcomeWindow* welcomeWindow() const;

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
  // A recording file given on the command line or handed over by a second start; an empty
  // path asks for one.
  void openRecording(const QString& path = {}, const QString& historyUuid = {},
                     const QString& statePath = {});
  void showWelcome();
  void showEditHome();
  void toggleRecording();
  void startRecordCapture();
  void toggleStepRecording();
  void startStepRecording(dravik::StepRecordController::Options options = {});
  void startStepRegionPick();
  void openStepDocument(const QString& dir);
  void quit();
  // Opens an image in a new editor window; a null image asks for a file first. The loss of a
  // scrolling capture is said in the window.
  void openEditor(const QImage& image = QImage(), const LongCaptureLoss& loss = LongCaptureLoss());
  // Rebuilds the open windows in the language just applied.
  void retranslateUi();

 Q_SIGNALS:
  void captureSessionClosed();
  void permissionRequired();

 public:
  // Copying and saving captures.
  void copyImage(const QImage& image, const FilenameContext& context);
  // cancelled, when given, runs when the user closes the save dialog without a name.
  // historyUuid names the history record the image came from, which learns the saved file; an
  // image of no record (empty) marks none.
  // loss, for the image of a scrolling capture, is said once the file is written.
  void saveImage(const QImage& image, const FilenameContext& context, bool saveAs, QWidget* parent,
                 std::function<void()> cancelled = {}, const QString& historyUuid = QString(),
                 const LongCaptureLoss& loss = LongCaptureLoss());
  void notifySaved(const QString& path);
  // Saving to the configured folder without asking; true when the settings ask for that.
  bool savesWithoutDialog() const;
  // intent, when it has a uuid, is the history record the saved file is for: the history hears
  // of the file before it appears, so that an exit before the record is written loses nothing.
  QString saveWithoutDialog(const QImage& image, const FilenameContext& context, QString* error,
                            const HistoryRecord& intent = HistoryRecord());
  ui::Theme theme() const;
  void scheduleFocusReturn();
  // Brings one of the program's windows (or, without one, the program) to the front; a focus
  // return scheduled before is called off.
  void activateAppWindow(QWidget* window = nullptr);
  // Says how to let the program capture the screen where the system has refused it.
  void showPermissionHelp();
  bool hasVisibleEditWindow() const;
  bool hasVisibleVideoWindow() const;
  Q_INVOKABLE bool appWindowsVisible() const { return m_appWindowsVisible; }
  // A file handed to the program (command line or a second start), opened by its kind; one
  // that cannot be opened is named in a message that says why.
  void openFile(const QString& path);

  // Image editor windows.
  ui::EditWindow* prepareEditWindow();
  void openHistoryInEditor(const HistoryRecord& record);
  ui::EditWindow* editWindow() const;
  ui::EditHomeWindow* editHomeWindow() const;

  // History.
  QString recordEditedImage(const QImage& image, const QString& action, QObject* window);
  void updateHistoryByUuid(const QString& uuid, std::function<void(HistoryRecord&)> mutator);
  void pruneHistory(std::function<void(int)> done = {});
  ui::HistoryWindow* historyWindow() const;
  // Recognises the text of the newest unindexed image record now (the timer does it every 2 s).
  void indexHistoryNow();
  QImage renderHistoryImage(const HistoryRecord& record) const;

  void extractTextToClipboard(ui::PinWindow* pin, const QImage& image);
  ui::PinManager* pins() const { return m_pins.get(); }
  void onCaptured(const platform::CaptureResult& result);
  void closeCaptureSession();
  QList<ui::CaptureOverlay*> captureOverlays() const;
  // uuid, when given, is the uuid a new record takes (see plannedOverlayRecord).
  QString recordOverlayInHistory(ui::CaptureOverlay* overlay, const QString& action,
                                 const QImage& image, const QString& uuid = QString());
  // The record recordOverlayInHistory is going to make or change, known before it does: its
  // uuid (empty when nothing will be recorded), action and source.
  HistoryRecord plannedOverlayRecord(ui::CaptureOverlay* overlay, const QString& action) const;
  void browseHistory(ui::CaptureOverlay* overlay, int delta);
  void resetHistoryBrowse();
  FilenameContext filenameContextFor(ui::CaptureOverlay* overlay) const;

  // Screen recording (appcontroller_record.cpp).
  Q_INVOKABLE RecordController* recordSession() const;
  void startRecording(const record::RecordRequest& request, const platform::DisplayInfo& display);
  // The recorder of the next recording opens its sound sources and loads the media module
  // while the recording panel is up, so that the recording's first moments are not lost to
  // them; releasePreparedRecorder lets go when no recording comes.
  void prepareRecorder();
  void releasePreparedRecorder();
  // The capture overlays as they leave the screen for a recording: what it waits to be gone.
  QList<platform::IWindowController::ClosedWindow> leavingOverlays() const;
  void updateStopRecordHotkey(bool active);
  void showCameraBubble(const QRect& anchor, const QRect& screen);
  void closeCameraBubble();
  void openRecordingEditor(const RecordController::EditPayload& payload);
  // The video editor (appcontroller_video.cpp).
  Q_INVOKABLE ui::VideoEditWindow* videoWindow() const;
  int videoWindowCountForTest() const;
  ui::VideoEditWindow* prepareVideoWindow();
  void openHistoryRecording(const HistoryRecord& record);
  static QString editStatePathFor(const HistoryRecord& record, const QString& historyDir);
  // Where the edits of a package opened as a file live: beside it, or in the history folder
  // when its folder cannot be written.
  static QString packageStatePathFor(const QString& packagePath, const QString& historyDir);
  // The history record whose package or media file is `path`, if any.
  std::optional<HistoryRecord> historyRecordFor(const QString& path) const;
  QString addMediaToHistory(HistoryRecord record, bool force);
  static MediaPoster readVideoPoster(const QString& path);
  static MediaPoster readGifPoster(const QString& path);
  // What the start-up recovery tells the user: what was kept, what was lost and what to do;
  // empty when nothing was interrupted.
  static QString recoveryNotice(const record::InterruptedWork& exports,
                                const record::RecoveryReport& report, bool keepHistory);

 private:
  void showEditWindowAgain();
  void addStitchImageTo(ui::EditWindow* window, const QImage& image);
  void connectEditWindow(ui::EditWindow* window);
  // Queues one write of the capture history; jobs run one at a time, in order, under the
  // history mutex.
  void queueHistoryJob(std::function<void(CaptureHistory&)> job);
  // At start: finishes what a crash or kill interrupted (recordings, exports, history writes)
  // and tells the user once what was kept and where (appcontroller_record.cpp).
  void recoverInterruptedWork();
  // announce: tell the user of failures in a tray notice (not when only resuming the grabs).
  void registerHotkeys(bool announce = true);
  // A hotkey field records: the global grabs are released meanwhile and come back after.
  void setHotkeyRecording(bool recording);
  void onWelcomeStart();
  void applySettings(const SettingsConfig& config);
  void applyRecordSettings(const SettingsConfig& config);
  // Keeps the recording panel's sound switches in the settings, for the next session and start;
  // the recording toolbar keeps its own the same way.
  void storeRecordSwitches();
  // Open editors (image, video, guide) follow a changed theme or toolbar at once.
  void applyEditorSettings(const SettingsConfig& config);
  void createTray();
  // Runs an entry that freezes the screen once the tray menus are off it.
  void afterTrayMenuGone(std::function<void()> action);
  void retranslateTray();
  QIcon trayMenuIcon(const QString& key) const;
  void showTrayNotice(const QString& title, const QString& text, bool warning, int ms);
  void openOverlay(const platform::CaptureResult& result);
  // Overlays made while idle, one per display, so that a capture creates no window after the
  // key.
  void prepareSpareOverlays();
  void dropSpareOverlays();
  // What a window or session held goes back to the allocator when it is deleted; the
  // allocator keeps it unless told to give it back to the system, which this does soon after.
  void releaseMemoryWhenGone(QObject* holder);
  ui::CaptureOverlay* takeSpareOverlay(const platform::CapturedDisplay& display,
                                       const SettingsConfig& config);
  void connectOverlay(ui::CaptureOverlay* overlay);
  void onLongCaptureStarted(ui::CaptureOverlay* overlay);
  void requestLongGrab();
  void stopLongCapture();
  // Holds Enter and Escape as global keys while a scrolling capture runs, or lets them go.
  void holdLongCaptureKeys(bool hold);
  void captureSourceUrl(ui::CaptureOverlay* overlay, const QString& uuid);
  // Asks for the microphone or the camera where the system guards them; done(true) lets the
  // recording switch turn on.
  void requestMediaPermission(platform::PermissionKind kind, std::function<void(bool)> done);
  void detectMediaDevicesLater();
  void storeSetting(const std::function<bool(SettingsConfig&)>& change);
  void createPinManager();
  void connectHistoryWindow(ui::HistoryWindow* window);
  // The desktop's share sheet, where there is one (the window hides its button otherwise).
  void shareToSystem(const HistoryRecord& record, const QRect& anchor);
  void startHistoryIndexing();
  void indexNextHistory();
  void recogniseHistoryRecord(const HistoryRecord& record, const QImage& image);
  // A capture overlay is open or one was asked for.
  bool captureBusy() const;
  void pinImage(const QImage& image, const QRect& globalRect, const QString& historyUuid);
  void hidePinsForCapture();
  void showPinsAgain();
  SettingsConfig settings() const;
  SaveOptions saveOptionsFor(const FilenameContext& context) const;
  void finishSave(const QString& path, const QString& uuid);
  void saveFailed(const QImage& image, const FilenameContext& context, QWidget* parent,
                  const QString& error, const QString& historyUuid,
                  const LongCaptureLoss& loss = LongCaptureLoss());
  // The notice card that says what a scrolling capture given out could not join; nothing for a
  // whole one.
  void showLongCaptureLoss(const LongCaptureLoss& loss, const QString& savedPath = QString());
  void rebuildGuideMenus();
  void onStepRegionPicked(const QRect& globalRect);
  bool stepRecordingActive() const;
  QString stepsRoot() const;
  void watchTrayMenusForSteps();
  QList<QRect> trayControlAreas(double atMs) const;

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
  QTimer* m_memoryReleaseTimer = nullptr;
  QTimer* m_historyPruneTimer = nullptr;
  QTimer* m_historyIndexTimer = nullptr;
  QPointer<ui::HistoryWindow> m_historyWindow;
  qint64 m_historyIndexId = 0;  // the record being recognised in the background; 0: none
  QSet<qint64> m_historyIndexSkipped;
  bool m_trayEnabled = true;
  bool m_permissionHelpEnabled = true;
  bool m_appWindowsVisible = false;
  bool m_captureSessionOpen = false;
  bool m_captureRequested = false;
  QElapsedTimer m_captureClock;
  bool m_stitchPending = false;
  bool m_ocrCapturePending = false;
  bool m_longCapturePending = false;
  bool m_recordCapturePending = false;
  bool m_stepRegionPickPending = false;
  QString m_historyDir;
  QString m_lastCaptureUuid;
  QList<QPointer<ui::CaptureOverlay>> m_overlays;
  QList<QPointer<ui::CaptureOverlay>> m_spareOverlays;
  SettingsConfig m_spareConfig;
  // The display of the last capture: from the first capture on, the overlay made ahead for it
  // also has its window's pixels ready.
  QRect m_lastCaptureDisplay;
  record::RecordPrefs m_recordPrefs;
  // Found on a worker thread at start (it talks to the sound server); until then a microphone
  // is assumed and no camera.
  platform::MediaDevices m_mediaDevices{true, false, true, true};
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
  QPointer<ui::EditWindow> m_editWindow;
  QList<QPointer<ui::EditWindow>> m_editWindows;
  QPointer<ui::EditHomeWindow> m_editHomeWindow;
  int m_focusGeneration = 0;
  bool m_appWasActive = true;
  QHash<QString, QString> m_hotkeyErrors;
  bool m_hotkeysRegistered = false;
  SettingsConfig m_registeredHotkeys;  // the hotkey part of the settings of the last pass
  int m_hotkeyRecorders = 0;           // hotkey fields recording now; the grabs wait for 0
  QPointer<ui::SettingsWindow> m_settingsWindow;
  QPointer<ui::WelcomeWindow> m_welcomeWindow;

  // Screen recording.
  platform::DisplayInfo recordDisplayFor(const record::RecordRequest& request) const;
  QPointer<RecordController> m_recordSession;
  QPointer<ui::VideoEditWindow> m_videoWindow;
  QList<QPointer<ui::VideoEditWindow>> m_videoWindows;
  void showVideoWindow(ui::VideoEditWindow* window);
  std::unique_ptr<platform::ICameraRecorder> m_pendingCamera;
  QPointer<ui::CameraBubble> m_pendingCameraPreview;
  bool m_pendingCameraReady = false;
  std::unique_ptr<platform::IScreenRecorder> m_recordScreenRecorder;
  bool m_recorderPrepared = false;
  QList<platform::IWindowController::ClosedWindow> m_leavingOverlays;
  std::unique_ptr<platform::IInputMonitor> m_recordInputMonitor;
  // Counts the wheel's notches for the scrolling capture of every overlay.
  std::unique_ptr<platform::IInputMonitor> m_wheelMonitor;
  QString m_recordsDir;
  std::function<QString(const QString&, const QString&)> m_recordSavePathProvider;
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
  // Several history records shared in one go; their links are copied together at the end.
  void shareHistoryRecords(const QList<HistoryRecord>& records);
  // The history window's management of one upload of a record.
  void revokeUpload(const HistoryRecord& record, const QString& objectId);
  void deleteUpload(const HistoryRecord& record, const QString& objectId);
  void renameUpload(const HistoryRecord& record, const QString& objectId, const QString& name);
  void forgetUpload(const HistoryRecord& record, const QString& objectId);
  // Brings blocks, changed links, names and vanished objects of the cloud list into the history.
  void syncCloudBlocksToHistory();

 Q_SIGNALS:
  void takedownAnnounced(const QStringList& names);

 public:
 private:
  void createOnlineServices(AppServices& services);
  // The cloud item list's refresh 8 s after start and every 5 min.
  void startCloudRefresh();
  void startFileUpload(const QString& path, const QString& name);
  void onUploadStarted(const QString& name);
  void setTrayUploadProgress(double progress, bool done);
  // `copied`: whether the links reached the clipboard; the card says when they did not.
  void showUploadDone(const QStringList& links, bool copied);
  void showFloatingCard(QWidget* card);
  // Shows the card on top of `window`, inside it, and keeps it there while the window moves or
  // is activated, until the card is placed elsewhere.
  void showCardOver(QWidget* card, QWidget* window);
  // A notice on the status card, unless a running upload owns the card: false then.
  bool showCardNotice(const QString& title, const QString& detail);
  // Hands out the record's live link for this content again, or reports its permanent
  // refusal; false when a new upload is needed.
  // With linkOut the live link is handed back instead of reported; a refusal clears the batch.
  bool reuseLiveUpload(const QString& historyUuid, const QString& contentHash,
                       QString* linkOut = nullptr);
  std::optional<HistoryRecord> findHistoryRecord(const QString& uuid) const;
  void shareNextQueued();
  void shareGuide(const HistoryRecord& record);
  // Another upload asked for while a guide's PDF is being written is refused as busy.
  bool refuseWhileGuidePrepares();
  void stopGuideShare();
  // False when no guide's PDF is being written.
  bool cancelGuideShare();
  void handleTakedownNotices();
  void onCloudItemRemoved(const QString& objectId, bool ok, const QString& error);
  void onCloudItemRenamed(const QString& objectId, const QString& name, bool ok,
                          const QString& error);
  // A management result on the floating card.
  void showCardResult(const QString& title, const QString& detail, bool error);
  bool uploadOwnsCard() const;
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
  // Keeps the card on the window it reports about (showCardOver); deleted when it is placed anew.
  QPointer<QObject> m_cardFollower;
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
  // The PDF of a shared guide is composed and written on a thread of its own.
  struct GuideShareJob;
  std::shared_ptr<GuideShareJob> m_guideShareJob;
  QThread* m_guideShareThread = nullptr;
  QString m_lastShareLinks;
  QElapsedTimer m_cloudStatusClock;
  QList<HistoryRecord> m_uploadQueue;
  QStringList m_uploadQueueLinks;
  HistoryRecord m_reshareRecord;
  QString m_reshareObjectId;
  bool m_reshareFallbackPending = false;
  QString m_pendingRemoveId;
  QString m_pendingRemoveUuid;
  QString m_pendingRenameId;
  QString m_pendingRenameUuid;
  QStringList m_announcedTakedowns;
  bool m_announcedTakedownsLoaded = false;
  // Step guides.
  QPointer<StepRecordController> m_stepSession;
  StepRecordController::Options m_lastStepOptions;
  QElapsedTimer m_stepToggleClock;
  std::unique_ptr<platform::IInputMonitor> m_stepInputMonitor;
  std::unique_ptr<platform::IFrameSource> m_stepFrameSource;
  QString m_stepsDir;
  QPointer<QWidget> m_stepEditorWindow;
  // Where each tray menu was when it last closed, and when (host ms).
  struct ClosedTrayMenu {
    QRect rect;
    double atMs = -1e12;
    quint64 id = 0;  // its window's id in the window system
    QImage look;     // as it was drawn
  };
  QHash<const QMenu*, ClosedTrayMenu> m_closedTrayMenus;
};

}  // namespace dravik
