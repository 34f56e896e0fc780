// Capture sessions against virtual desktops and a switch to another program: the overlay stays
// on the desktop it opened on, nobody is switched away, and a return selects at once.
#include "app/appcontroller.h"
#include "app/selftest/flowlist.h"
#include "app/selftest/harness.h"
#include "app/selftest/qakeys.h"
#include "app/selftest/qaroutines.h"
#include "capture/captureoverlay.h"
#include "core/settingsstore.h"
#include "platform/testinput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace dravik::selftest {
namespace {

QString formatDesktops(const QList<int>& desktops)
{
  QString text;
  for (int d : desktops) text += QString::number(d) + QLatin1Char(' ');
  return text;
}

// Desktops are switched by asking the window manager, as a pager does: the test window manager
// has no key bindings, and users bind their own keys.
bool switchDesktop(int delta)
{
  const int count = std::max(1, testinput::desktopCount());
  return testinput::switchToSpace((testinput::activeSpace() + delta + count) % count);
}

void escapeAll(AppController* app)
{
  for (ui::CaptureOverlay* overlay : app->captureOverlays()) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(overlay, &escape);
  }
}

}  // namespace

int runSpaceProbe(const FlowContext& ctx)
{
  CheckLog log(*ctx.out);
  if (!injectionAllowed(log)) return 1;
  log.skip(QStringLiteral("每块显示器没有各自的虚拟桌面：X11 的桌面横跨所有显示器"));
  return 0;
}

int runDisplaySpaceProbe(const FlowContext& ctx)
{
  CheckLog log(*ctx.out);
  if (!injectionAllowed(log)) return 1;
  AppController* app = ctx.app;
  closeWelcome(app);
  if (qEnvironmentVariableIsSet("DRAVIK_SPACE_PROBE_WINDOW")) {
    app->showSettings();
    waitMs(1500);
  }
  if (testinput::desktopCount() < 2) {
    log.skip(QStringLiteral("窗口管理器只有一个桌面"));
    return 0;
  }
  const int start = testinput::activeSpace();
  switchDesktop(1);
  waitMs(2500);
  log.trace(QStringLiteral("起始桌面=%1 切换后=%2").arg(start).arg(testinput::activeSpace()));
  const int b = testinput::activeSpace();
  log.check(QStringLiteral("切到了另一个桌面"), b != start);
  log.trace(QStringLiteral("按截图快捷键之前 活动桌面=%1 前台=%2").arg(b).arg(testinput::frontmostAppId()));
  pressBinding(ctx.store->config().captureHotkey.combo);
  waitMs(1500);
  const int a = testinput::activeSpace();
  log.trace(QStringLiteral("覆盖层数=%1 活动桌面=%2").arg(app->captureOverlays().size()).arg(a));
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || w->inherits("dravik::ui::CaptureOverlay")) continue;
    log.trace(QStringLiteral("  窗口 %1 所在桌面=[%2]")
                  .arg(w->metaObject()->className(), formatDesktops(testinput::windowSpaces(w->winId()))));
  }
  bool onCurrent = !app->captureOverlays().isEmpty();
  for (ui::CaptureOverlay* overlay : app->captureOverlays()) {
    const QList<int> desktops = testinput::windowSpaces(overlay->winId());
    log.trace(QStringLiteral("覆盖层所在桌面=[%1]").arg(formatDesktops(desktops)));
    onCurrent = onCurrent && desktops.contains(a);
  }
  log.check(QStringLiteral("没有把用户切到别的桌面"), b == a);
  log.check(QStringLiteral("覆盖层在当前桌面"), onCurrent && b == a);
  if (!app->captureOverlays().isEmpty()) {
    ui::CaptureOverlay* o = app->captureOverlays().first();
    switchDesktop(-1);
    waitMs(2500);
    const int other = testinput::activeSpace();
    const QList<int> there = testinput::windowSpaces(o->winId());
    log.trace(QStringLiteral("滑到桌面 %1：覆盖层所在桌面=[%2]").arg(other).arg(formatDesktops(there)));
    log.check(QStringLiteral("切到了别的桌面"), other != a);
    log.check(QStringLiteral("别的桌面没有被覆盖层盖住"),
              !(other != a && (there.contains(other) || there.contains(-1))));
    switchDesktop(1);
    waitMs(2500);
    log.check(QStringLiteral("滑回来覆盖层还在原处"),
              testinput::activeSpace() == a && testinput::windowSpaces(o->winId()).contains(a) &&
                  o->isVisible());
  }
  escapeAll(app);
  waitMs(500);
  switchDesktop(-1);
  waitMs(1500);
  log.trace(QStringLiteral("回到桌面=%1").arg(testinput::activeSpace()));
  return log.passed() ? 0 : 1;
}

int runSessionSwitchProbe(const FlowContext& ctx)
{
  CheckLog log(*ctx.out);
  if (!injectionAllowed(log)) return 1;
  AppController* app = ctx.app;
  closeWelcome(app);
  pressBinding(ctx.store->config().captureHotkey.combo);
  waitMs(1200);
  log.check(QStringLiteral("截图快捷键后有一个覆盖层"), app->captureOverlays().size() == 1);
  if (app->captureOverlays().isEmpty()) return 1;
  ui::CaptureOverlay* overlay = app->captureOverlays().first();

  // Another program comes to the front: the helper window of the tests, started and not waited
  // on, then raised through the window manager.
  const bool haveOther = bringOtherProgramToFront();
  if (!haveOther)
    log.note(QStringLiteral("没有可切换的其他程序（DRAVIK_QA_HELPER 未设置或无法启动），切走一步只看到本程序"));
  waitMs(1500);
  const bool switched = testinput::frontmostAppId() == QLatin1String("dravik-qa-helper");
  log.trace(QStringLiteral("切走后前台=") + testinput::frontmostAppId());
  if (haveOther) log.check(QStringLiteral("切到了另一个程序"), switched);
  log.check(QStringLiteral("切到别的应用后覆盖层和会话都还在"),
            app->captureOverlays().size() == 1 && overlay->isVisible());
  WindowLevelInfo info;
  // Kept above (3) is what the window manager gives the overlay here; it covers every normal
  // window of the program switched to.
  if (testinput::nativeWindowInfo(overlay->winId(), &info))
    log.check(QStringLiteral("覆盖层仍可见、层级=%1").arg(info.level), info.visible && info.level >= 3);

  const QRect r = overlay->geometry();
  const QPointF p1(r.left() + 0.3 * r.width(), r.top() + 0.3 * r.height());
  const QPointF p2(r.left() + 0.6 * r.width(), r.top() + 0.6 * r.height());
  testinput::postMouseMove(p1);
  waitMs(150);
  testinput::postMouseButton(p1, true);
  waitMs(100);
  testinput::postMouseMove((p1 + p2) / 2);
  waitMs(100);
  testinput::postMouseMove(p2);
  waitMs(100);
  testinput::postMouseButton(p2, false);
  waitMs(600);
  const bool selected = overlay->selection().width() > 0 && overlay->selection().height() > 0;
  log.trace(QStringLiteral("回来后前台=%1 有选区=%2").arg(testinput::frontmostAppId()).arg(selected ? 1 : 0));
  log.check(QStringLiteral("回来后直接拖动就能框选（不用先点一下激活）"), selected);
  pressEscape();
  waitMs(800);
  log.check(QStringLiteral("Esc 能关掉会话（键盘焦点已拿回）"), app->captureOverlays().isEmpty());
  return log.passed() ? 0 : 1;
}

}  // namespace dravik::selftest
