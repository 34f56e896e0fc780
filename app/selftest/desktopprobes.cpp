// Capture sessions against virtual desktops and a switch to another program: the overlay stays
// on the desktop it opened on, nobody is switched away, and a return selects at once.
#include "app/appcontroller.h"
#include "app/selftest/flowlist.h"
#include "app/selftest/harness.h"
#include "app/selftest/qakeys.h"
#include "app/selftest/qaroutines.h"
#include "capture/overlay/captureoverlay.h"
#include "core/settingsstore.h"
#include "platform/testinput.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

namespace dravik::selftest {
namespace {

// Each number is followed by a space, so 0 and 2 print as "0 2 " and an empty list prints as
// nothing.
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
  // The lower bound of 1 keeps the remainder below from dividing by zero. Adding count before
  // taking it lets a step of -1 wrap around: with 4 desktops and desktop 0 active, (0 - 1 + 4) % 4
  // gives 3.
  const int count = std::max(1, testinput::desktopCount());
  return testinput::switchToSpace((testinput::activeSpace() + delta + count) % count);
}

void escapeAll(AppController* app)
{
  // The key event goes straight to each overlay through sendEvent(), so closing doesn't depend on
  // which window has the keyboard focus. The call is synchronous and takes no ownership, which is
  // why the event can live on the stack.
  for (ui::CaptureOverlay* overlay : app->captureOverlays()) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(overlay, &escape);
  }
}

}  // namespace

// X11 has no desktops of their own per monitor: one desktop spans every monitor, so a switch
// moves all of them at once. What still holds per monitor: a capture started on the secondary
// monitor opens one overlay, over that monitor, on the current desktop only, and stays there
// while the desktops are switched.
int runSpaceProbe(const FlowContext& ctx)
{
  CheckLog log(*ctx.out);
  if (!injectionAllowed(log)) return 1;
  const QList<QScreen*> screens = QGuiApplication::screens();
  // Too few monitors count as a skip with exit code 0, while refused input injection above ends
  // with 1.
  if (screens.size() < 2) {
    log.skip(QStringLiteral("只有一块显示器"));
    return 0;
  }
  QScreen* primary = QGuiApplication::primaryScreen();
  QScreen* secondary = nullptr;
  // There is no break, so with three or more monitors the last one that isn't the primary is used.
  for (QScreen* screen : screens)
    if (screen != primary) secondary = screen;
  const int index = int(screens.indexOf(secondary));
  AppController* app = ctx.app;
  closeWelcome(app);
  // Setting this variable runs the probe with an ordinary window of the application open as well,
  // since such a window could influence which desktop gets activated.
  if (qEnvironmentVariableIsSet("DRAVIK_SPACE_PROBE_WINDOW")) {
    app->showSettings();
    waitMs(1500);
  }
  // Taken before the hotkey is pressed, to be compared with the list read afterwards; any
  // difference means that the capture switched a desktop.
  const QList<int> before = testinput::currentSpaces();
  log.trace(QStringLiteral("各屏当前桌面（按屏幕顺序）=[%1]").arg(formatDesktops(before)));
  // The pointer has to be on the secondary monitor before the hotkey, because the checks below
  // expect the overlay over that monitor.
  testinput::setCursorPos(QRectF(secondary->geometry()).center());
  waitMs(400);
  pressBinding(ctx.store->config().captureHotkey.combo);
  // The result of the wait isn't used: if no overlay appears within 3 seconds, the count check
  // below fails and the function returns before it touches one.
  waitUntil([app] { return !app->captureOverlays().isEmpty(); }, 3000);
  waitMs(600);
  const QList<int> after = testinput::currentSpaces();
  const QList<ui::CaptureOverlay*> overlays = app->captureOverlays();
  log.trace(QStringLiteral("截图后各屏当前桌面=[%1] 覆盖层数=%2")
                .arg(formatDesktops(after))
                .arg(overlays.size()));
  log.check(QStringLiteral("只有一个覆盖层"), overlays.size() == 1,
            QStringLiteral("%1 个").arg(overlays.size()));
  log.check(QStringLiteral("各屏的当前桌面都没被改动（没有把任何一块屏切走）"), before == after,
            QStringLiteral("[%1] → [%2]").arg(formatDesktops(before), formatDesktops(after)));
  if (overlays.isEmpty()) return 1;
  ui::CaptureOverlay* overlay = overlays.first();
  const QList<int> desktops = testinput::windowSpaces(overlay->winId());
  log.trace(QStringLiteral("覆盖层 几何=%1,%2 %3x%4 所在桌面=[%5]")
                .arg(overlay->x())
                .arg(overlay->y())
                .arg(overlay->width())
                .arg(overlay->height())
                .arg(formatDesktops(desktops)));
  log.check(QStringLiteral("覆盖层在副屏上"), overlay->geometry() == secondary->geometry(),
            QStringLiteral("覆盖层 %1,%2 %3x%4，副屏 %5,%6 %7x%8")
                .arg(overlay->x())
                .arg(overlay->y())
                .arg(overlay->width())
                .arg(overlay->height())
                .arg(secondary->geometry().x())
                .arg(secondary->geometry().y())
                .arg(secondary->geometry().width())
                .arg(secondary->geometry().height()));
  // The list is in screen order, so the secondary monitor's position in screens() picks its entry.
  // If the list is too short, 0 is used.
  const int current = index < after.size() ? after[index] : 0;
  log.check(QStringLiteral("覆盖层在副屏当前的桌面里"), desktops.contains(current));
  // An entry of -1 stands for a window shown on every desktop, so a single entry alone isn't
  // enough to pass.
  log.check(QStringLiteral("覆盖层只属于这一个桌面（不是所有桌面）"),
            desktops.size() == 1 && !desktops.contains(-1),
            QStringLiteral("[%1]").arg(formatDesktops(desktops)));

  // A switch moves every monitor here; the overlay must not follow it.
  testinput::setCursorPos(QRectF(primary->geometry()).center());
  waitMs(300);
  // The count is tested first, so no switch is requested when there is only one desktop. That
  // case, like a refused switch, leads to a note and not to a failed check.
  if (testinput::desktopCount() >= 2 && switchDesktop(1)) {
    waitUntil([current] { return testinput::activeSpace() != current; }, 2500);
    waitMs(300);
    const QList<int> swiped = testinput::currentSpaces();
    const QList<int> there = testinput::windowSpaces(overlay->winId());
    log.trace(QStringLiteral("切换后各屏当前桌面=[%1] 覆盖层所在=[%2]")
                  .arg(formatDesktops(swiped), formatDesktops(there)));
    // The first entry is enough here because one desktop spans every monitor. The overlay must be
    // neither on the desktop switched to nor on all of them.
    log.check(QStringLiteral("切到别的桌面后，覆盖层没有跟过去"),
              !swiped.isEmpty() && swiped.first() != current && !there.contains(swiped.first()) &&
                  !there.contains(-1));
    // Going back has to come before the last check, which requires the starting desktop to be
    // active again.
    switchDesktop(-1);
    waitUntil([current] { return testinput::activeSpace() == current; }, 2500);
    waitMs(300);
  } else {
    log.note(QStringLiteral("窗口管理器没有别的桌面可切，这一步跳过"));
  }
  log.check(QStringLiteral("副屏上的覆盖层始终还在"),
            overlay->isVisible() && testinput::windowSpaces(overlay->winId()).contains(current) &&
                testinput::activeSpace() == current);
  escapeAll(app);
  waitMs(600);
  return log.passed() ? 0 : 1;
}

// Moves to a neighbouring desktop, starts a capture there, then leaves that desktop and returns to
// it. The overlay must open where the user is, stay behind on the way out and still be there on
// return. With two desktops and a start on 0, the switches lead to 1, 0, 1 and finally back to 0.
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
  // Desktop b is read before the hotkey and a after it; they must be equal, or the capture itself
  // has moved the user.
  const int b = testinput::activeSpace();
  log.check(QStringLiteral("切到了另一个桌面"), b != start);
  log.trace(QStringLiteral("按截图快捷键之前 活动桌面=%1 前台=%2")
                .arg(b)
                .arg(testinput::frontmostAppId()));
  pressBinding(ctx.store->config().captureHotkey.combo);
  waitMs(1500);
  const int a = testinput::activeSpace();
  log.trace(QStringLiteral("覆盖层数=%1 活动桌面=%2").arg(app->captureOverlays().size()).arg(a));
  // Logs where the application's other visible windows are, which helps to explain an unexpected
  // switch. Overlays are left out because the next loop logs them.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || w->inherits("dravik::ui::CaptureOverlay")) continue;
    log.trace(QStringLiteral("  窗口 %1 所在桌面=[%2]")
                  .arg(w->metaObject()->className(),
                       formatDesktops(testinput::windowSpaces(w->winId()))));
  }
  // Starts as false when there is no overlay, so the loop below can't pass by having nothing to
  // look at. After that, one overlay outside desktop a is enough to make it false.
  bool onCurrent = !app->captureOverlays().isEmpty();
  for (ui::CaptureOverlay* overlay : app->captureOverlays()) {
    const QList<int> desktops = testinput::windowSpaces(overlay->winId());
    log.trace(QStringLiteral("覆盖层所在桌面=[%1]").arg(formatDesktops(desktops)));
    onCurrent = onCurrent && desktops.contains(a);
  }
  log.check(QStringLiteral("没有把用户切到别的桌面"), b == a);
  // The comparison of b and a is repeated because an overlay on desktop a proves nothing if the
  // user was dragged there along with it.
  log.check(QStringLiteral("覆盖层在当前桌面"), onCurrent && b == a);
  if (!app->captureOverlays().isEmpty()) {
    ui::CaptureOverlay* o = app->captureOverlays().first();
    switchDesktop(-1);
    waitMs(2500);
    const int other = testinput::activeSpace();
    const QList<int> there = testinput::windowSpaces(o->winId());
    log.trace(
        QStringLiteral("滑到桌面 %1：覆盖层所在桌面=[%2]").arg(other).arg(formatDesktops(there)));
    log.check(QStringLiteral("切到了别的桌面"), other != a);
    // If the switch didn't happen, other equals a and this check passes; the check before it is
    // the one that reports the failure. With a = 1 and other = 0, it fails when the overlay's list
    // contains 0 or -1.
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
  // Undoes the first switch of this probe, so the user ends up on the desktop where it started.
  switchDesktop(-1);
  waitMs(1500);
  log.trace(QStringLiteral("回到桌面=%1").arg(testinput::activeSpace()));
  return log.passed() ? 0 : 1;
}

// Opens a capture, brings another program to the front and then drags on the overlay without
// clicking it first. The session must survive the switch, and that first drag must already select
// an area.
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
    log.note(QStringLiteral(
        "没有可切换的其他程序（DRAVIK_QA_HELPER 未设置或无法启动），切走一步只看到本程序"));
  waitMs(1500);
  const bool switched = testinput::frontmostAppId() == QLatin1String("dravik-qa-helper");
  log.trace(QStringLiteral("切走后前台=") + testinput::frontmostAppId());
  // Without the helper program this check is left out, but the ones on the overlay and the drag
  // still run.
  if (haveOther) log.check(QStringLiteral("切到了另一个程序"), switched);
  log.check(QStringLiteral("切到别的应用后覆盖层和会话都还在"),
            app->captureOverlays().size() == 1 && overlay->isVisible());
  WindowLevelInfo info;
  // Kept above (3) is what the window manager gives the overlay here; it covers every normal
  // window of the program switched to.
  if (testinput::nativeWindowInfo(overlay->winId(), &info))
    log.check(QStringLiteral("覆盖层仍可见、层级=%1").arg(info.level),
              info.visible && info.level >= 3);

  // The drag points are fractions of the overlay's geometry plus its origin, so they fall inside
  // it on a monitor at any position. For an overlay of 1920x1080 at 0,0 the drag runs from 576,324
  // to 1152,648.
  const QRect r = overlay->geometry();
  const QPointF p1(r.left() + 0.3 * r.width(), r.top() + 0.3 * r.height());
  const QPointF p2(r.left() + 0.6 * r.width(), r.top() + 0.6 * r.height());
  testinput::postMouseMove(p1);
  waitMs(150);
  testinput::postMouseButton(p1, true);
  waitMs(100);
  // The stop halfway gives the overlay a move with the button held before the end point is
  // reached, as in a drag by hand.
  testinput::postMouseMove((p1 + p2) / 2);
  waitMs(100);
  testinput::postMouseMove(p2);
  waitMs(100);
  testinput::postMouseButton(p2, false);
  waitMs(600);
  const bool selected = overlay->selection().width() > 0 && overlay->selection().height() > 0;
  log.trace(QStringLiteral("回来后前台=%1 有选区=%2")
                .arg(testinput::frontmostAppId())
                .arg(selected ? 1 : 0));
  log.check(QStringLiteral("回来后直接拖动就能框选（不用先点一下激活）"), selected);
  // escapeAll() would deliver the key to the overlay even without keyboard focus, so it couldn't
  // show that the focus has come back.
  pressEscape();
  waitMs(800);
  log.check(QStringLiteral("Esc 能关掉会话（键盘焦点已拿回）"), app->captureOverlays().isEmpty());
  return log.passed() ? 0 : 1;
}

}  // namespace dravik::selftest
