// The tray menu without clicking the tray: every entry has a text, the window entries open their
// windows, capture and pin entries act, submenus fill, and a burst of captures stays one session.
#include "app/appcontroller.h"
#include "app/selftest/flowlist.h"
#include "app/selftest/harness.h"
#include "app/selftest/qakeys.h"
#include "app/selftest/qaroutines.h"
#include "pin/pinmanager.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>

namespace dravik::selftest {

// Drives the tray menu's own QAction objects, so nothing has to click the tray icon, and judges
// each result by what the app then shows: new top-level windows, capture overlays or the pin
// count. The blocks run in order on shared state, so each one clears up after itself by closing
// its windows, overlays or pins before the next one counts. Returns 1 at once if input injection
// is not allowed or there is no menu; otherwise log.finish gives the result.
int runQaTray(const FlowContext& ctx)
{
  CheckLog log(*ctx.out);
  if (!injectionAllowed(log)) return 1;
  AppController* app = ctx.app;
  closeWelcome(app);
  QMenu* menu = app->trayMenu();
  if (!log.check(QStringLiteral("有托盘菜单"), menu != nullptr)) return 1;
  // The menu never pops up here, so the signal is sent by hand; whatever is connected to it runs
  // before the entries are read.
  emit menu->aboutToShow();
  QStringList texts;
  for (QAction* action : menu->actions())
    texts << (action->isSeparator() ? QStringLiteral("—") : action->text());
  log.trace(QStringLiteral("菜单项：") + texts.join(QStringLiteral(" | ")));
  for (QAction* action : menu->actions()) {
    if (action->isSeparator() || !action->isVisible()) continue;
    log.check(QStringLiteral("菜单项有文案：") + action->text(), !action->text().trimmed().isEmpty());
  }

  for (const QString& label : {QStringLiteral("截图历史"), QStringLiteral("图片编辑"),
                               QStringLiteral("设置"), QStringLiteral("使用指南")}) {
    QAction* action = findTrayAction(app, label);
    if (!log.check(QStringLiteral("找到菜单项：") + label, action != nullptr)) continue;
    // Taken afresh for each entry, so that closeNewTopLevels closes just what this trigger opened
    // and the next count starts level.
    const QSet<QWidget*> before = visibleTopLevels();
    action->trigger();
    waitMs(900);
    log.check(QStringLiteral("触发「%1」后出现窗口").arg(label), visibleTopLevels().size() > before.size());
    closeNewTopLevels(before);
  }

  QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
  // The entry's text carries its hotkey after a tab, in the menu's shortcut column.
  const QString firstName = first ? first->text().section(QLatin1Char('\t'), 0, 0) : QString();
  log.check(QStringLiteral("第一项是截图"), firstName == QStringLiteral("截图"),
            first ? first->text() : QString());
  // Reads the controller's list on each call, so waitUntil can poll it both for an overlay's
  // arrival (negated) and for its closing.
  const auto noOverlay = [app] { return app->captureOverlays().isEmpty(); };
  if (first) {
    first->trigger();
    log.check(QStringLiteral("托盘「截图」出现覆盖层"), waitUntil([&] { return !noOverlay(); }, 6000));
    waitMs(400);
    pressEscape();
    log.check(QStringLiteral("Esc 关闭覆盖层"), waitUntil(noOverlay, 3000));
  }

  ui::PinManager* pins = app->pins();
  if (QAction* pinClipboard = findTrayAction(app, QStringLiteral("贴图剪贴板"))) {
    // Whatever the clipboard held before the run would be pinned and spoil the empty case, so it
    // is emptied first.
    QApplication::clipboard()->clear();
    pinClipboard->trigger();
    waitMs(300);
    log.check(QStringLiteral("剪贴板为空时「贴图剪贴板」不贴"), pins->count() == 0);
    QImage red(120, 80, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QApplication::clipboard()->setImage(red);
    waitMs(200);
    pinClipboard->trigger();
    waitMs(500);
    log.check(QStringLiteral("剪贴板有图时贴出一个"), pins->count() == 1, QString::number(pins->count()));
    if (QAction* closeAll = findTrayAction(app, QStringLiteral("关闭所有贴图"))) {
      closeAll->trigger();
      waitMs(300);
      log.check(QStringLiteral("「关闭所有贴图」"), pins->count() == 0);
    }
    if (QAction* through = findTrayAction(app, QStringLiteral("取消贴图点击穿透"))) {
      // A pin that lets the mouse pass, so that the entry has something to undo.
      pins->pin(red, QRect(500, 400, 120, 80));
      waitMs(200);
      through->trigger();
      waitMs(200);
      // Expects exactly the one pin made above, which holds only if the red clipboard pin was
      // already closed by the entry before.
      log.check(QStringLiteral("「取消贴图点击穿透」后贴图仍在"), pins->count() == 1);
      pins->closeAll();
      waitMs(200);
    }
  }

  for (QAction* action : menu->actions()) {
    QMenu* sub = action->menu();
    if (!sub) continue;
    emit sub->aboutToShow();
    waitMs(200);
    int entries = 0;
    // Separators count as nothing, while the logged detail does include them: two entries around
    // one separator give entries = 2 and a detail of 3.
    for (QAction* a : sub->actions()) entries += a->isSeparator() ? 0 : 1;
    // An empty submenu must say so with a disabled entry rather than open as nothing.
    log.check(QStringLiteral("子菜单可展开：") + action->text(), entries > 0,
              QStringLiteral("%1 项").arg(sub->actions().size()));
  }

  if (first) {
    for (int i = 0; i < 10; ++i) {
      first->trigger();
      waitMs(60);
    }
  }
  waitMs(800);
  const int overlays = app->captureOverlays().size();
  const int screens = QGuiApplication::screens().size();
  // A session may hold one overlay per screen, so with two screens 2 overlays pass and 3 mean that
  // a repeated trigger started another set.
  log.check(QStringLiteral("连点 10 次「截图」只有一组覆盖层"), overlays <= screens,
            QString::number(overlays));
  pressEscape();
  log.check(QStringLiteral("一次 Esc 就关干净"), waitUntil(noOverlay, 3000));
  return log.finish(QStringLiteral("QA TRAY PASS"), QStringLiteral("QA TRAY FAIL"));
}

}  // namespace dravik::selftest
