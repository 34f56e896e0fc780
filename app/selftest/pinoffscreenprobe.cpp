// Pin windows may stand partly off the screen and stay exactly where they were put, also when
// dragged there by the pointer.
#include "app/appcontroller.h"
#include "app/selftest/flowlist.h"
#include "app/selftest/harness.h"
#include "app/selftest/qaroutines.h"
#include "pin/pinmanager.h"
#include "pin/pinwindow.h"
#include "platform/testinput.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

namespace dravik::selftest {

int runPinOffscreenProbe(const FlowContext& ctx)
{
  CheckLog log(*ctx.out);
  if (!injectionAllowed(log)) return 1;
  AppController* app = ctx.app;
  closeWelcome(app);
  QScreen* primary = QGuiApplication::primaryScreen();
  const QRect s = primary->geometry();
  log.trace(QStringLiteral("屏幕=%1,%2 %3x%4").arg(s.x()).arg(s.y()).arg(s.width()).arg(s.height()));

  QImage image(240, 160, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(0, 125, 255, 255));
  // Offsets from the primary screen's origin, so that the edges are that screen's wherever it
  // stands in the desktop.
  const QPoint o = s.topLeft();
  ui::PinWindow* pin = app->pins()->pin(image, QRect(o + QPoint(300, 280), QSize(240, 160)));
  if (!pin) return log.abort(QStringLiteral("贴图窗口出现"));
  waitMs(400);

  struct Placement {
    QString name;
    QPoint target;
  };
  const QList<Placement> placements{
      {QStringLiteral("上方 -100"), o + QPoint(300, -100)},
      {QStringLiteral("左侧 -150"), o + QPoint(-150, 280)},
      {QStringLiteral("下方（只露 20）"), o + QPoint(300, s.height() - 20)},
      {QStringLiteral("右侧（只露 20）"), o + QPoint(s.width() - 20, 280)},
  };
  for (const Placement& p : placements) {
    pin->move(p.target);
    waitMs(400);
    log.check(QStringLiteral("move 到%1：目标 %2,%3 实际 %4,%5")
                  .arg(p.name)
                  .arg(p.target.x())
                  .arg(p.target.y())
                  .arg(pin->x())
                  .arg(pin->y()),
              pin->pos() == p.target);
  }

  pin->move(o + QPoint(300, 200));
  waitMs(300);
  QWindow* window = pin->windowHandle();
  // Held near its bottom edge: a real pointer stops at the top of the screen, so the pin can
  // only pass the edge by the distance between the grab point and its top.
  const QPointF c(pin->width() / 2.0, pin->height() - 10.0);
  const QPointF g = QPointF(pin->pos()) + c;
  testinput::postMouseEvent(window, 1, c);
  waitMs(80);
  // A few pixels first, as a hand starts: the pin hands the move to the window manager once the
  // pointer passes its threshold, and the window manager keeps the offset it finds then.
  testinput::postMouseEvent(window, 2, c + QPointF(0, -6));
  waitMs(100);
  for (int i = 1; i <= 12; ++i) {
    testinput::postMouseEvent(window, 2, g + QPointF(0, -320.0 * i / 12) - QPointF(pin->pos()));
    waitMs(40);
  }
  testinput::postMouseEvent(window, 3, g + QPointF(0, -320) - QPointF(pin->pos()));
  waitMs(400);
  log.check(QStringLiteral("鼠标拖到屏幕上方：目标 y=%1 实际 %2,%3")
                .arg(o.y() - 120)
                .arg(pin->x())
                .arg(pin->y()),
            pin->y() <= o.y() - 100);
  return log.finish(QStringLiteral("PIN OFFSCREEN PASS"), QStringLiteral("PIN OFFSCREEN FAIL"));
}

}  // namespace dravik::selftest
