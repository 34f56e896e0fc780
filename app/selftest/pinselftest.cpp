// The pinned-image window end to end: it floats above ordinary windows, takes the mouse until
// click-through is on, hit tests land on it and beside it, hide and show all work, and the tray
// menu carries the pin entries and acts on them.
#include "app/appcontroller.h"
#include "app/selftest/flowlist.h"
#include "app/selftest/harness.h"
#include "app/selftest/qaroutines.h"
#include "pin/pinmanager.h"
#include "pin/pinwindow.h"
#include "platform/factories.h"
#include "platform/iautostart.h"
#include "platform/testinput.h"
#include "welcome/welcomewindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>

namespace dravik::selftest {
namespace {

QAction* findExactTrayAction(AppController* app, const QString& text)
{
  for (QAction* action : app->trayMenu()->actions())
    if (!action->isSeparator() && action->text() == text) return action;
  return nullptr;
}

QString trayText(const char* source)
{
  return QCoreApplication::translate("dravik::AppController", source);
}

}  // namespace

int runPinSelfTest(const FlowContext& ctx)
{
  CheckLog log(*ctx.out);
  if (!injectionAllowed(log)) return 1;
  AppController* app = ctx.app;
  ui::PinManager* pins = app->pins();
  closeWelcome(app);

  QWidget backdrop(nullptr, Qt::FramelessWindowHint);
  backdrop.setGeometry(200, 200, 600, 400);
  backdrop.setStyleSheet(QStringLiteral("background: #808890;"));
  backdrop.show();
  backdrop.raise();
  waitMs(300);

  QImage image(240, 160, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(0, 125, 255, 255));
  ui::PinWindow* pin = pins->pin(image, QRect(300, 280, 240, 160));
  waitMs(400);
  if (!pin) return log.abort(QStringLiteral("贴图窗口已显示"));
  log.check(QStringLiteral("贴图窗口已显示"), pin->isVisible());

  WindowLevelInfo first;
  log.check(QStringLiteral("取到原生窗口"), testinput::nativeWindowInfo(pin->winId(), &first));
  log.check(QStringLiteral("窗口层级 = 浮动层（高于普通窗口）"), first.level >= 1,
            QStringLiteral("level=%1").arg(first.level));
  log.check(QStringLiteral("可出现在所有工作区"), first.joinsAllSpaces);
  // A window kept above stays below a focused full-screen window in every EWMH window manager;
  // only override-redirect windows pass over it, and a pin must stay managed.
  log.note(QStringLiteral("盖在全屏应用之上：X11 窗口管理器把获得焦点的全屏窗口放在置顶窗口之上，此项不检查（fullScreenAuxiliary=%1）")
               .arg(first.fullScreenAuxiliary ? 1 : 0));
  log.check(QStringLiteral("默认接收鼠标事件"), !first.ignoresMouseEvents);

  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    log.out() << "  可见顶层窗口 #" << testinput::windowNumber(w->winId()) << ' '
              << w->metaObject()->className() << ' ' << w->x() << ',' << w->y() << ' '
              << w->width() << 'x' << w->height() << '\n';
  }
  log.out().flush();

  const quint32 pinNumber = testinput::windowNumber(pin->winId());
  const quint32 backdropNumber = testinput::windowNumber(backdrop.winId());
  const quint32 atCentre = testinput::windowNumberAt(QRectF(pin->geometry()).center());
  log.check(QStringLiteral("贴图中心点命中贴图窗口（置顶）"), atCentre != 0 && atCentre == pinNumber,
            QStringLiteral("命中=%1 贴图=%2 下层=%3").arg(atCentre).arg(pinNumber).arg(backdropNumber));
  const quint32 beside = testinput::windowNumberAt(QPointF(backdrop.pos() + QPoint(20, 20)));
  log.check(QStringLiteral("贴图之外的点命中下层窗口"), beside != 0 && beside == backdropNumber);

  pin->setClickThrough(true);
  waitMs(200);
  WindowLevelInfo second;
  testinput::nativeWindowInfo(pin->winId(), &second);
  log.check(QStringLiteral("点击穿透开启 → 窗口忽略鼠标事件"), second.ignoresMouseEvents);
  pin->setClickThrough(false);
  waitMs(200);
  WindowLevelInfo third;
  testinput::nativeWindowInfo(pin->winId(), &third);
  log.check(QStringLiteral("取消穿透 → 恢复接收鼠标事件"), !third.ignoresMouseEvents);
  log.check(QStringLiteral("切穿透后层级 / 跨工作区不被重置"),
            third.level > 0 && third.joinsAllSpaces && second.level >= 1 && second.joinsAllSpaces,
            QStringLiteral("level=%1/%2").arg(second.level).arg(third.level));

  const QPoint before = pin->pos();
  QWindow* handle = pin->windowHandle();
  const QPointF centre(pin->width() / 2.0, pin->height() / 2.0);
  testinput::postMouseEvent(handle, 1, centre);
  waitMs(80);
  // A few pixels first, as a hand starts: past its threshold the pin hands the move to the
  // window manager, which keeps the pointer offset it finds then.
  testinput::postMouseEvent(handle, 2, centre + QPointF(4, 2));
  waitMs(100);
  for (int i = 1; i <= 8; ++i) {
    // Points in the pin's coordinates of the moment: the window moves along.
    const QPointF global = QPointF(before) + centre + QPointF(12 * i, 6 * i);
    testinput::postMouseEvent(handle, 2, global - QPointF(pin->pos()));
    waitMs(30);
  }
  testinput::postMouseEvent(handle, 3, QPointF(before) + centre + QPointF(96, 48) - QPointF(pin->pos()));
  waitMs(300);
  log.trace(QStringLiteral("拖动贴图：%1,%2 -> %3,%4")
                .arg(before.x()).arg(before.y()).arg(pin->x()).arg(pin->y()));
  // The window manager's move starts once the pointer passed the pin's small threshold; the pin
  // trails the pointer by that much.
  log.check(QStringLiteral("真实鼠标拖动了贴图"),
            (pin->pos() - before - QPoint(96, 48)).manhattanLength() <= 8,
            QStringLiteral("位移=%1,%2").arg(pin->x() - before.x()).arg(pin->y() - before.y()));
  pin->move(before);
  waitMs(150);

  pins->hideAll();
  waitMs(150);
  log.check(QStringLiteral("hideAll 后贴图不可见"), !pin->isVisible());
  pins->restoreAll();
  waitMs(250);
  WindowLevelInfo shown;
  const bool shownOk = testinput::nativeWindowInfo(pin->winId(), &shown);
  log.check(QStringLiteral("restoreAll 后贴图恢复且仍置顶"), pin->isVisible() && shownOk && shown.level >= 1);
  pins->closeAll();
  waitMs(200);
  log.check(QStringLiteral("关闭后无贴图"), pins->count() == 0);
  backdrop.close();

  log.check(QStringLiteral("系统托盘可用"), QSystemTrayIcon::isSystemTrayAvailable());
  log.check(QStringLiteral("托盘图标已创建且可见"), app->trayIcon() && app->trayIcon()->isVisible());
  if (app->trayIcon() && app->trayMenu()) {
    QStringList texts;
    for (QAction* action : app->trayMenu()->actions())
      if (!action->isSeparator()) texts << action->text();
    log.trace(QStringLiteral("托盘菜单：") + texts.join(QStringLiteral(" | ")));
    log.check(QStringLiteral("托盘菜单有截图 / 设置 / 退出等项"), texts.size() >= 8,
              QStringLiteral("%1 项").arg(texts.size()));
    QAction* settings = findExactTrayAction(app, trayText("设置…"));
    QAction* guide = findExactTrayAction(app, trayText("使用指南…"));
    QAction* closePins = findExactTrayAction(app, trayText("关闭所有贴图"));
    log.check(QStringLiteral("托盘菜单找到「设置… / 使用指南… / 关闭所有贴图」"),
              settings && guide && closePins);
    if (guide) {
      guide->trigger();
      waitMs(200);
      log.check(QStringLiteral("点「使用指南…」弹出欢迎页"),
                app->welcomeWindow() && app->welcomeWindow()->isVisible());
      closeWelcome(app);
    }
    if (closePins) {
      ui::PinWindow* again = pins->pin(image, QRect(600, 500, 120, 80));
      waitMs(200);
      log.check(QStringLiteral("再贴一张图"), again && pins->count() == 1);
      closePins->trigger();
      waitMs(200);
      log.check(QStringLiteral("点「关闭所有贴图」后无贴图"), pins->count() == 0);
    }
  }

  if (auto autostart = platform::createAutoStart())
    log.trace(QStringLiteral("开机自启状态=") +
              (autostart->isEnabled() ? QStringLiteral("已启用") : QStringLiteral("未启用")));
  return log.finish(QStringLiteral("PIN SELFTEST PASS"), QStringLiteral("PIN SELFTEST FAIL"));
}

}  // namespace dravik::selftest
