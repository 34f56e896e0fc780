#include "app/appcontroller.h"

#include "annotation/tooltype.h"
#include "app/hotkeyplan.h"
#include "core/settingsstore.h"
#include "pin/pinmanager.h"
#include "platform/hostclock.h"
#include "platform/iupdater.h"
#include "platform/iwindowcontroller.h"
#include "ui/kit/icons.h"
#include "ui/kit/theme.h"
#include "ui/kit/themepalette.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QWindow>

namespace dravik {

QIcon AppController::trayMenuIcon(const QString& key) const
{
  // Drawn for the menu's own theme, the configured one (Qt 6.4 has no colour-scheme query; the
  // kit reads the desktop's preference when the setting follows it).
  const bool dark = ui::themeFromSetting(settings().theme).dark;
  const QColor color = dark ? QColor(236, 236, 236) : QColor(43, 43, 43);
  constexpr int kSize = 18;
  if (key == QLatin1String("long")) return ui::toolIcon(ToolLongScreenshot, color, kSize);
  if (key == QLatin1String("ocr")) return ui::toolIcon(ToolOcr, color, kSize);
  if (key == QLatin1String("record")) return ui::toolIcon(ToolRecord, color, kSize);
  if (key == QLatin1String("gear")) {
    const qreal dpr = qApp->devicePixelRatio();
    QPixmap pixmap(qRound(kSize * dpr), qRound(kSize * dpr));
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    ui::paintGearGlyph(&p, QRectF(0, 0, kSize, kSize), color);
    return QIcon(pixmap);
  }
  return ui::namedIcon(key, color, kSize);
}

void AppController::createTray()
{
  m_trayMenu = new QMenu;
  m_trayMenu->setToolTipsVisible(true);
  auto add = [this](void (AppController::*slot)()) {
    QAction* action = m_trayMenu->addAction(QString());
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  // These freeze the screen: they wait until the menu has left it.
  auto addFreezing = [this](void (AppController::*slot)()) {
    QAction* action = m_trayMenu->addAction(QString());
    connect(action, &QAction::triggered, this,
            [this, slot] { afterTrayMenuGone([this, slot] { (this->*slot)(); }); });
    return action;
  };
  m_captureAction = addFreezing(&AppController::startCapture);
  m_captureAction->setObjectName(QStringLiteral("trayCapture"));
  m_longCaptureAction = addFreezing(&AppController::startLongCapture);
  m_ocrAction = addFreezing(&AppController::startOcrCapture);
  m_recordAction = addFreezing(&AppController::toggleRecording);
  m_stepsAction = add(&AppController::toggleStepRecording);
  m_stepRangeMenu = m_trayMenu->addMenu(QString());
  m_trayMenu->addSeparator();
  m_pinClipboardAction = add(&AppController::pinClipboard);
  m_pinClipboardAction->setObjectName(QStringLiteral("trayPinClipboard"));
  m_closePinsAction = m_trayMenu->addAction(QString());
  connect(m_closePinsAction, &QAction::triggered, this, [this] { m_pins->closeAll(); });
  m_pinClickThroughAction = m_trayMenu->addAction(QString());
  connect(m_pinClickThroughAction, &QAction::triggered, this,
          [this] { m_pins->clearClickThrough(); });
  m_trayMenu->addSeparator();
  m_historyAction = add(&AppController::showHistory);
  m_historyAction->setObjectName(QStringLiteral("trayHistory"));
  m_editAction = add(&AppController::showEditHome);
  m_openVideoAction = m_trayMenu->addAction(QString());
  connect(m_openVideoAction, &QAction::triggered, this, [this] { openRecording(); });
  m_recentGuidesMenu = m_trayMenu->addMenu(QString());
  connect(m_stepRangeMenu, &QMenu::aboutToShow, this, &AppController::rebuildGuideMenus);
  connect(m_recentGuidesMenu, &QMenu::aboutToShow, this, &AppController::rebuildGuideMenus);
  m_trayMenu->addSeparator();
  m_settingsAction = add(&AppController::showSettings);
  m_guideAction = add(&AppController::showWelcome);
  m_feedbackAction = m_trayMenu->addAction(QString());
  connect(m_feedbackAction, &QAction::triggered, this,
          [this] { showFeedback(); });
  if (m_updater && m_updater->isEnabled()) {
    m_updateAction = m_trayMenu->addAction(QString());
    connect(m_updateAction, &QAction::triggered, this, [this] {
      // The updater's answer shows in a window of the program: the program comes forward first.
      activateAppWindow();
      m_updater->checkNow();
    });
  }
  m_trayMenu->addSeparator();
  m_quitAction = add(&AppController::quit);

  retranslateTray();
  connect(m_trayMenu, &QMenu::aboutToShow, this, &AppController::retranslateTray);
  watchTrayMenusForSteps();

  m_trayIcon = new QSystemTrayIcon(ui::appIcon(), this);
  m_trayIcon->setToolTip(QStringLiteral("Dravik"));
  m_trayIcon->setContextMenu(m_trayMenu);
  // The welcome window promises that a click on the icon captures, as tray capture tools do;
  // the menu stays on the right button. A double click's second press is no new request, and a
  // capture already under way ignores one anyway.
  connect(m_trayIcon, &QSystemTrayIcon::activated, this,
          [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger) startCapture();
          });
  m_trayIcon->show();
}

void AppController::afterTrayMenuGone(std::function<void()> action)
{
  // An entry is triggered while its menu is still on the screen: the window system has yet to
  // take it away and the windows beneath have yet to draw over it, and a grab made now would
  // freeze the menu into the picture.
  constexpr double kJustClosedMs = 1000;
  const double now = platform::hostTimeMs();
  QList<platform::IWindowController::ClosedWindow> closed;
  for (auto it = m_closedTrayMenus.constBegin(); it != m_closedTrayMenus.constEnd(); ++it) {
    if (it->atMs + kJustClosedMs < now) continue;
    closed.append({it->id, it->rect, it->look});
  }
  m_windowController->afterWindowsLeftScreen(closed, this, std::move(action));
}

void AppController::retranslateTray()
{
  if (!m_captureAction) return;
  const SettingsConfig config = settings();
  // The menu is Qt's own and follows no window: it takes the configured theme each time it
  // opens, its icons drawn to match.
  const bool dark = ui::themeFromSetting(config.theme).dark;
  const QPalette palette = ui::themePalette(dark ? ui::darkTheme() : ui::lightTheme());
  for (QMenu* menu : {m_trayMenu, m_stepRangeMenu, m_recentGuidesMenu})
    if (menu) menu->setPalette(palette);
  // The error of the global hotkey stored in `hotkey`, empty while it works.
  const auto hotkeyError = [this, &config](const HotkeySetting* hotkey) {
    for (const HotkeyAction& a : hotkeyActions()) {
      if (&(config.*(a.entry)) == hotkey) return m_hotkeyErrors.value(QString::fromLatin1(a.name));
    }
    return QString();
  };
  auto setEntry = [this, &hotkeyError](QAction* action, const QString& text,
                                       const HotkeySetting* hotkey, const char* icon = nullptr) {
    action->setText(text);
    action->setToolTip(QString());
    if (icon) action->setIcon(trayMenuIcon(QString::fromLatin1(icon)));
    if (!hotkey) return;
    const bool shown = hotkey->enabled && hotkey->combo.isValid();
    const QString error = shown ? hotkeyError(hotkey) : QString();
    action->setShortcutVisibleInContextMenu(true);
    if (error.isEmpty()) {
      action->setShortcut(shown ? hotkey->combo.toKeySequence() : QKeySequence());
      // The menu would name the shortcut in Qt's words for the language ("Strg+Umschalt+4");
      // a text after a tab takes the shortcut column's place, named as everywhere else.
      if (shown) action->setText(text + QLatin1Char('\t') + hotkey->combo.toDisplayString());
      return;
    }
    // A combination that does not work is not offered as the entry's shortcut: the shortcut
    // column (the text after the tab) says so, the tool tip why and what to do.
    action->setShortcut(QKeySequence());
    action->setText(text + QLatin1Char('\t') +
                    tr("%1 不可用").arg(hotkey->combo.toDisplayString()));
    action->setToolTip(
        tr("%1\n在「设置 › 快捷键」中换一个组合；被其他程序占用的组合在那个程序放开后自动恢复。")
            .arg(error));
  };
  setEntry(m_captureAction, tr("截图"), &config.captureHotkey, "capture");
  setEntry(m_longCaptureAction, tr("长截图"), &config.longCaptureHotkey, "long");
  setEntry(m_ocrAction, tr("文字识别"), &config.ocrHotkey, "ocr");
  setEntry(m_recordAction, m_recordSession ? tr("停止录屏") : tr("录屏"), &config.recordHotkey,
           "record");
  setEntry(m_stepsAction, tr("录制指南"), &config.stepRecordHotkey, "ed_steps");
  if (stepRecordingActive())
    setEntry(m_stepsAction, tr("停止录制指南（%n 步）", nullptr, int(m_stepSession->stepCount())),
             &config.stepRecordHotkey);
  m_stepRangeMenu->setTitle(tr("指南录制范围"));
  m_stepRangeMenu->menuAction()->setVisible(!stepRecordingActive());
  setEntry(m_pinClipboardAction, tr("贴图剪贴板"), &config.pinClipboardHotkey, "ed_pin");
  setEntry(m_closePinsAction, tr("关闭所有贴图"), nullptr, "ed_close");
  setEntry(m_pinClickThroughAction, tr("取消贴图点击穿透"), nullptr, "ed_pick");
  setEntry(m_historyAction, tr("截图历史…"), &config.historyHotkey, "ed_history");
  setEntry(m_editAction, tr("图片编辑…"), &config.editHotkey, "ed_edit");
  setEntry(m_openVideoAction, tr("打开录像…"), nullptr, "ed_video");
  m_recentGuidesMenu->setTitle(tr("最近的指南"));
  m_recentGuidesMenu->setIcon(trayMenuIcon(QStringLiteral("ed_folder")));
  setEntry(m_settingsAction, tr("设置…"), nullptr, "gear");
  setEntry(m_guideAction, tr("使用指南…"), nullptr, "ed_link");
  setEntry(m_feedbackAction, tr("发送反馈…"), nullptr, "ed_link");
  if (m_updateAction) setEntry(m_updateAction, tr("检查更新…"), nullptr, "ed_reset");
  m_quitAction->setText(tr("退出 Dravik"));
}

void AppController::showTrayNotice(const QString& title, const QString& text, bool warning, int ms)
{
  if (!m_trayIcon) return;
  // Notification servers read the body as markup; texts from files or servers must not be.
  m_trayIcon->showMessage(title.toHtmlEscaped(), text.toHtmlEscaped(),
                          warning ? QSystemTrayIcon::Warning : QSystemTrayIcon::Information, ms);
}

}  // namespace dravik
