#pragma once

#include "core/settingsconfig.h"
#include "platform/permission.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QWidget>

class QBoxLayout;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace dravik::platform {
class IPermissions;
}

namespace dravik::ui {

class WelcomeCarousel;
class WindowDragBar;

// The first-run window: name and tagline, the feature carousel, the main key combinations,
// the permissions the system gates, and the start button. Two columns from 720 px wide, one
// below; always in the light palette. It neither closes nor stores anything itself: its owner
// answers startRequested.
class WelcomeWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWideFrom = 720;

  explicit WelcomeWindow(const SettingsConfig& config, QWidget* parent = nullptr);
  ~WelcomeWindow() override;

  void setPermissions(platform::IPermissions* permissions);
  void setConfig(const SettingsConfig& config);
  // Why a shown combination does not work now, by action name ("capture", "pin"); its caps are
  // shown as not working, with the reason and what to do.
  void setHotkeyErrors(const QHash<QString, QString>& errors);
  QPushButton* permissionButton(platform::PermissionKind kind) const;
  QLabel* permissionStatus(platform::PermissionKind kind) const;

  bool isWide() const { return m_wide; }
  WelcomeCarousel* carousel() const { return m_carousel; }
  QWidget* sideColumn() const { return m_sideColumn; }
  QWidget* shortcutsCard() const { return m_shortcutsCard; }
  QWidget* permissionsCard() const { return m_permissionsCard; }
  QStringList captureKeys() const { return m_captureKeys; }
  QStringList pinKeys() const { return m_pinKeys; }
  QStringList previousKeys() const { return m_previousKeys; }
  QStringList nextKeys() const { return m_nextKeys; }

 signals:
  void startRequested();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct PermissionRow {
    platform::PermissionKind kind;
    QLabel* status = nullptr;
    QPushButton* button = nullptr;
    QWidget* row = nullptr;
    QLabel* title = nullptr;
    QLabel* description = nullptr;
  };

  void relayout(bool wide);
  void rebuildShortcutsCard();
  QWidget* makeShortcutsCard();
  QWidget* makePermissionsCard();
  void refreshPermissions();
  void fitPermissionRows();
  void onPermissionClicked(platform::PermissionKind kind);

  SettingsConfig m_config;
  QHash<QString, QString> m_hotkeyErrors;
  platform::IPermissions* m_permissions = nullptr;
  WindowDragBar* m_dragBar = nullptr;
  QBoxLayout* m_mainLayout = nullptr;
  QWidget* m_header = nullptr;
  QWidget* m_shortcutsCard = nullptr;
  QWidget* m_permissionsCard = nullptr;
  QList<PermissionRow> m_permissionRows;
  QTimer* m_permissionTimer = nullptr;
  QWidget* m_trayRow = nullptr;
  QWidget* m_sideColumn = nullptr;
  QVBoxLayout* m_sideLayout = nullptr;
  WelcomeCarousel* m_carousel = nullptr;
  QPushButton* m_startButton = nullptr;
  QStringList m_captureKeys;
  QStringList m_pinKeys;
  QStringList m_previousKeys;
  QStringList m_nextKeys;
  bool m_wide = true;
};

}  // namespace dravik::ui
