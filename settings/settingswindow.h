/*
 * Holds the preferences window's widget pointers and the state its methods share. The build
 * methods create the pages and leave the controls in members; the refresh and update methods later
 * write current values into those same controls, so a control's pointer is null until it has been
 * built. Edits mostly travel the other way, through applyConfig, while sign-in and update checks
 * go straight to their services. Account answers return through onAccountOperationFinished, which
 * settles the message and the refresh button, then redraws the page with updateAccountPage after a
 * sign-in or sign-out.
 */
#pragma once

#include "core/settingsconfig.h"
#include "platform/permission.h"
#include "ui/kit/theme.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

// Forward declarations are enough here because the class holds these types only by pointer or
// reference; a source file that calls into one has to include its header itself.
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QStackedWidget;
class QTimer;

namespace dravik {
class SettingsStore;
namespace platform {
class IAutoStart;
class IElementDetector;
class IPermissions;
class IUpdater;
}  // namespace platform
namespace account {
class IAccountService;
struct AccountOutcome;
}  // namespace account
namespace cloud {
class ICloudService;
}
}  // namespace dravik

namespace dravik::ui {

class HotkeyEdit;
class MenuPanel;
class SettingsCard;
class SettingsComboBox;
class SidebarButton;
class ToggleSwitch;
class ToolbarLayoutEditor;
class WindowChrome;
class WindowDragBar;

// The preferences window: a sidebar of nine pages, every control editing one settings field
// through applyConfig. The window keeps no settings of its own; it re-reads every control
// when the store changes elsewhere.
class SettingsWindow : public QWidget {
  Q_OBJECT

 public:
  // How long a refresh from the button may wait for its answer before it counts as failed.
  static constexpr int kRefreshTimeoutMs = 45000;

  SettingsWindow(SettingsStore* store, platform::IAutoStart* autoStart, QWidget* parent = nullptr);
  ~SettingsWindow() override;

  void setHotkeyErrors(const QHash<QString, QString>& errors);
  void setHotkeyErrors(const QString& capture, const QString& pin, const QString& stop);
  void setElementDetector(platform::IElementDetector* detector);
  void setPermissions(platform::IPermissions* permissions);
  void setUpdater(platform::IUpdater* updater);
  void setAccountService(account::IAccountService* service);
  void setCloudService(cloud::ICloudService* service);
  void setFeedbackHandler(std::function<void()> handler);

  void setCurrentPage(int index);
  int currentPage() const;
  void syncFromConfig();

  const Theme& theme() const { return m_theme; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  static constexpr int kMinimumWidth = 760;
  struct HotkeyRow {
    QString id;
    QString title;
    // A pointer to member names which setting the row edits without tying it to one config object,
    // so the same row can read or write any SettingsConfig through config.*field.
    HotkeySetting SettingsConfig::*field = nullptr;
    HotkeyEdit* edit = nullptr;
    QLabel* errorLabel = nullptr;
    // The window's own refusal of a recorded combination outlives the registration pass that
    // follows every recording; the label shows it before the registration error.
    QString refusal;
    QString registrationError;
  };
  struct PermissionRow {
    // The one member without a default: whoever creates a row must set it, while the pointers
    // start null.
    platform::PermissionKind kind;
    QWidget* row = nullptr;
    QLabel* status = nullptr;
    QPushButton* button = nullptr;
  };

  ToggleSwitch* makeToggle(const QString& objectName);
  SettingsComboBox* makeCombo(const QString& objectName);
  QLabel* makeSectionTitle(const QString& text);
  QWidget* makePage(const QString& title, const QList<QWidget*>& items);
  SettingsCard* makeCard();
  QLabel* makeHint(const QString& text);
  // The callback receives the config to edit by reference and should set just its own field; the
  // link expiry combo, for example, passes a lambda that writes cloudShareExpiryDays and nothing
  // else.
  void applyConfig(const std::function<void(SettingsConfig&)>& change);
  void onStoreChanged(const SettingsConfig& config);

  void buildSidebar();
  void applyStyle();
  void refreshProfileHeader();
  void refreshElementStatus();
  QWidget* buildGeneral();
  QWidget* buildCapture();
  QWidget* buildSave();
  QWidget* buildPin();
  QWidget* buildRecording();
  QWidget* buildSteps();
  QWidget* buildHotkeys();
  QWidget* buildAccount();
  QWidget* buildAbout();
  // Returns a reference, not a copy, so a caller can change the binding in place; it must not be
  // kept longer than the config it was asked for.
  static HotkeySetting& builtinBinding(SettingsConfig& config, int index);

  void buildPermissions(SettingsCard* card);
  void refreshPermissions();
  void onPermissionClicked(platform::PermissionKind kind);
  void requestAllPermissions();

  void onHotkeyCaptured(int row, const KeyCombo& combo);
  void restoreDefaultHotkeys();

  void chooseSaveFolder(const QString& start);
  void showDirectSave();
  void toggleTokenMenu();
  void updateFilenamePreview();

  // May run before the Account page is built: it then refreshes the sidebar header and stops.
  void updateAccountPage();
  void fitMinimumWidth();
  // A silent refresh leaves the button alone and reports a failure only when the session has
  // expired; otherwise the button shows progress and the result.
  void refreshAccount(bool silent);
  void onAccountOperationFinished(const account::AccountOutcome& outcome);
  // On failure the message is an error code that is turned into text for display; on success it is
  // ignored.
  void finishButtonRefresh(bool ok, const QString& message);
  void openSitePage(const QString& path);

  SettingsStore* m_store = nullptr;
  platform::IAutoStart* m_autoStart = nullptr;
  platform::IElementDetector* m_elementDetector = nullptr;
  platform::IPermissions* m_permissions = nullptr;
  QWidget* m_permissionsCard = nullptr;
  QLabel* m_permissionsTitle = nullptr;
  platform::IUpdater* m_updater = nullptr;
  std::function<void()> m_feedbackHandler;
  QWidget* m_updateBlock = nullptr;
  // Its value goes to the updater, not to the settings store.
  ToggleSwitch* m_autoCheckUpdates = nullptr;

  // Account page.
  SettingsCard* m_loginCard = nullptr;
  SettingsCard* m_profileCard = nullptr;
  SettingsCard* m_cloudCard = nullptr;
  QLabel* m_loginHint = nullptr;
  QLabel* m_loginUrl = nullptr;
  QPushButton* m_loginCopy = nullptr;
  // Shared by sign-in, refresh and clipboard failures. Whether it is explicitly hidden is itself
  // state, which updateAccountPage reads.
  QLabel* m_accountMessage = nullptr;
  QLabel* m_accountName = nullptr;
  QLabel* m_accountEmail = nullptr;
  QLabel* m_accountAvatar = nullptr;
  QPushButton* m_browserLogin = nullptr;
  QPushButton* m_loginCancel = nullptr;
  QPushButton* m_accountRefresh = nullptr;
  SettingsComboBox* m_shareExpiry = nullptr;
  QString m_defaultLoginHint;
  // True from a press of the refresh button until finishButtonRefresh; meanwhile refreshAccount
  // turns away silent refreshes as well.
  bool m_accountRefreshing = false;
  bool m_accountWebOpened = false;
  // Restarted when a refresh is sent, silent or not, so it measures time since the last request,
  // not the last answer.
  QElapsedTimer m_accountRefreshClock;
  QTimer* m_accountRefreshTimeout = nullptr;
  // Becomes null by itself when the service is destroyed, which is why the handlers test it on
  // every use.
  QPointer<account::IAccountService> m_accountService;

  QPushButton* m_profileHeader = nullptr;
  QLabel* m_headerAvatar = nullptr;
  QLabel* m_headerName = nullptr;
  QLabel* m_headerSub = nullptr;
  // A plain pointer, unlike m_accountService: it keeps its value if the service is destroyed.
  cloud::ICloudService* m_cloudService = nullptr;
  QTimer* m_permissionTimer = nullptr;
  // While true, a control's change comes from loading values, not from the user, and handlers such
  // as the automatic update check must not write it back.
  bool m_syncing = false;
  Theme m_theme;
  WindowChrome* m_chrome = nullptr;
  QWidget* m_sidebar = nullptr;
  QStackedWidget* m_pages = nullptr;
  QList<SidebarButton*> m_sidebarButtons;
  QList<SettingsCard*> m_settingsCards;
  QList<QLabel*> m_hintLabels;
  QList<ToggleSwitch*> m_switches;
  QList<SettingsComboBox*> m_combos;

  // General and Capture.
  ToggleSwitch* m_autoStartSwitch = nullptr;
  SettingsComboBox* m_themeCombo = nullptr;
  SettingsComboBox* m_languageCombo = nullptr;
  SettingsComboBox* m_wheelCombo = nullptr;
  QPushButton* m_permAll = nullptr;
  QList<PermissionRow> m_permissionRows;
  ToggleSwitch* m_autoDetectWindow = nullptr;
  ToggleSwitch* m_detectUiElements = nullptr;
  QLabel* m_elementStatus = nullptr;
  QPushButton* m_elementAuth = nullptr;
  ToggleSwitch* m_magnifier = nullptr;
  ToggleSwitch* m_colorPicker = nullptr;
  SettingsComboBox* m_colorFormat = nullptr;
  ToggleSwitch* m_cursor = nullptr;
  ToggleSwitch* m_operationTips = nullptr;
  ToggleSwitch* m_toolbarText = nullptr;
  ToggleSwitch* m_saveHistory = nullptr;
  ToggleSwitch* m_sourceUrl = nullptr;
  ToggleSwitch* m_historyOcr = nullptr;
  SettingsComboBox* m_historyRetention = nullptr;
  SettingsComboBox* m_historyMax = nullptr;
  ToolbarLayoutEditor* m_toolbarEditor = nullptr;

  // Save.
  QLineEdit* m_savePath = nullptr;
  ToggleSwitch* m_saveToSpecifiedPath = nullptr;
  // The direct-save state from before a folder edit that changed it, while the press that
  // ended the edit may still reach the switch; -1 otherwise.
  int m_directSaveBeforeEdit = -1;
  QLineEdit* m_filename = nullptr;
  QLabel* m_filenamePreview = nullptr;
  ToggleSwitch* m_filenameUseUtc = nullptr;
  ToggleSwitch* m_retinaSuffix = nullptr;
  SettingsComboBox* m_imageFormat = nullptr;
  ToggleSwitch* m_scaleRetinaTo1x = nullptr;
  ToggleSwitch* m_addImageBorder = nullptr;
  SettingsComboBox* m_clipboardFormat = nullptr;
  QPointer<MenuPanel> m_tokenMenu;

  // Pin, Recording, Steps.
  QSlider* m_opacity = nullptr;
  QLabel* m_opacityLabel = nullptr;
  ToggleSwitch* m_clickThrough = nullptr;
  ToggleSwitch* m_recordSystemAudio = nullptr;
  ToggleSwitch* m_recordClickEffect = nullptr;
  ToggleSwitch* m_recordKeyOsd = nullptr;
  ToggleSwitch* m_stepOpenEditor = nullptr;
  ToggleSwitch* m_stepMarkClicks = nullptr;
  HotkeyEdit* m_stepKeyTrigger = nullptr;

  WindowDragBar* m_dragStrip = nullptr;
  QList<HotkeyRow> m_hotkeyRows;
  QList<QPair<HotkeyEdit*, ToggleSwitch*>> m_builtinEdits;
};

}  // namespace dravik::ui
