// The preferences and welcome windows: created on demand, handed their services, rebuilt after
// a language change.

#include "app/appcontroller.h"

#include "core/appversion.h"
#include "core/settingsstore.h"
#include "editor/edithomewindow.h"
#include "history/window/historywindow.h"
#include "platform/iwindowcontroller.h"
#include "settings/settingswindow.h"
#include "welcome/welcomewindow.h"

#include <QLoggingCategory>
#include <QWindow>

Q_DECLARE_LOGGING_CATEGORY(lcApp)

namespace dravik {

namespace {

// Kind 2 of the window controller: a frameless window that keeps the native frame behaviour.
constexpr int kFramelessAppWindow = 2;

void bringToFront(QWidget* window)
{
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

ui::SettingsWindow* AppController::settingsWindow() const
{
  return m_settingsWindow;
}

ui::WelcomeWindow* AppController::welcomeWindow() const
{
  return m_welcomeWindow;
}

void AppController::showSettings()
{
  if (!m_settingsWindow) {
    auto* window = new ui::SettingsWindow(m_store, m_autoStart.get(), nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setHotkeyErrors(m_hotkeyErrors);
    window->setElementDetector(m_elementDetector.get());
    window->setPermissions(m_permissions.get());
    window->setUpdater(m_updater.get());
    window->setAccountService(accountService());
    window->setCloudService(cloudService());
    window->setFeedbackHandler([this] { showFeedback(); });
    window->winId();
    if (m_windowController)
      m_windowController->prepareWindow(window->windowHandle(), kFramelessAppWindow);
    m_settingsWindow = window;
  }
  bringToFront(m_settingsWindow);
  activateAppWindow(m_settingsWindow);
}

void AppController::showWelcome()
{
  if (!m_welcomeWindow) {
    auto* window = new ui::WelcomeWindow(settings(), nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setPermissions(m_permissions.get());
    window->setHotkeyErrors(m_hotkeyErrors);
    window->winId();
    if (m_windowController)
      m_windowController->prepareWindow(window->windowHandle(), kFramelessAppWindow);
    connect(window, &ui::WelcomeWindow::startRequested, this, &AppController::onWelcomeStart);
    m_welcomeWindow = window;
  }
  m_welcomeWindow->show();
  m_welcomeWindow->raise();
  m_welcomeWindow->activateWindow();
}

void AppController::onWelcomeStart()
{
  SettingsConfig config = settings();
  if (config.welcomeShownVersion != appVersion()) {
    config.welcomeShownVersion = appVersion();
    m_store->update(config);
  }
  if (m_welcomeWindow) m_welcomeWindow->close();
}

void AppController::retranslateUi()
{
  retranslateTray();
  if (m_welcomeWindow) m_welcomeWindow->close();
  // Windows without work in them are built anew in the new language, where they stood. Rebuilding
  // would lose what is in the others: the image, video and guide editors set their texts again in
  // place on the language change event; the feedback dialog keeps its texts.
  if (m_historyWindow) {
    const QRect geometry = m_historyWindow->geometry();
    ui::HistoryWindow* old = m_historyWindow;
    m_historyWindow = nullptr;
    old->close();
    showHistory();
    m_historyWindow->setGeometry(geometry);
  }
  if (m_editHomeWindow) {
    const QRect geometry = m_editHomeWindow->geometry();
    ui::EditHomeWindow* old = m_editHomeWindow;
    m_editHomeWindow = nullptr;
    old->close();
    showEditHome();
    if (m_editHomeWindow) m_editHomeWindow->setGeometry(geometry);
  }
  if (!m_settingsWindow) return;
  const int page = m_settingsWindow->currentPage();
  const QPoint position = m_settingsWindow->pos();
  ui::SettingsWindow* old = m_settingsWindow;
  m_settingsWindow = nullptr;
  old->close();
  showSettings();
  m_settingsWindow->move(position);
  m_settingsWindow->setCurrentPage(page);
}

}  // namespace dravik
