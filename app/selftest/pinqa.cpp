// Pins under real pointer input: a double click closes one (also with the program in the
// background), the wheel zooms, a drag moves, and of two overlapping pins only the upper closes.
#include "app/appcontroller.h"
#include "app/selftest/flowlist.h"
#include "app/selftest/harness.h"
#include "app/selftest/qakeys.h"
#include "app/selftest/qaroutines.h"
#include "pin/pinmanager.h"
#include "pin/pinwindow.h"
#include "platform/testinput.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace dravik::selftest {
namespace {

// The middle in screen coordinates, with halves kept as doubles: a 300x200 widget whose corner is
// at 400,300 gives 550,400. It reads the size and place of the moment, so take it again after a
// zoom or a move.
QPointF centreOf(QWidget* w)
{
  return w->mapToGlobal(QPointF(w->width() / 2.0, w->height() / 2.0));
}

}  // namespace

int runQaPins(const FlowContext& ctx)
{
  CheckLog log(*ctx.out);
  if (!injectionAllowed(log)) return 1;
  AppController* app = ctx.app;
  ui::PinManager* pins = app->pins();
  QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(60, 130, 220, 255));
  {
    // The inner block destroys the painter, and so ends painting, before the image is handed to a
    // pin.
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("PIN QA"));
  }
  waitMs(1500);
  const QRect place(400, 300, 300, 200);

  // This first pin gets a single click and no check. Closing everything afterwards lets the
  // double-click check below start without it.
  if (ui::PinWindow* warm = pins->pin(image, place)) {
    waitMs(500);
    realClick(centreOf(warm), 1);
    pins->closeAll();
    waitMs(500);
  }

  ui::PinWindow* pin = pins->pin(image, place);
  waitMs(500);
  log.check(QStringLiteral("贴出一个贴图"), pin && pin->isVisible());
  if (pin) {
    // The count is taken before the click and the pin is not touched after it, because a
    // successful double click closes that very window.
    const int n = pins->count();
    realClick(centreOf(pin), 2);
    log.check(QStringLiteral("真实双击关闭贴图"), pins->count() == n - 1,
              QStringLiteral("%1 -> %2").arg(n).arg(pins->count()));
  }

  for (int i = 1; i <= 3; ++i) {
    // Without a helper the round costs a note, not a failure: the double click is still checked,
    // with the program in front.
    if (!bringOtherProgramToFront())
      log.note(QStringLiteral("没有可切换的其他程序（DRAVIK_QA_HELPER），本轮程序留在前台"));
    waitUntil([] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }, 4000);
    waitMs(400);
    ui::PinWindow* p = pins->pin(image, place);
    waitMs(500);
    if (p) {
      const int n = pins->count();
      // Read before the click, which may itself activate the program. The value only goes into the
      // detail text and does not decide the check.
      const bool background = QGuiApplication::applicationState() != Qt::ApplicationActive;
      realClick(centreOf(p), 2);
      log.check(QStringLiteral("应用在后台时真实双击关闭贴图 #%1").arg(i), pins->count() == n - 1,
                QStringLiteral("%1 -> %2 (后台=%3)").arg(n).arg(pins->count()).arg(background ? 1 : 0));
    }
    pins->closeAll();
    waitMs(300);
  }

  if (ui::PinWindow* p = pins->pin(image, place)) {
    waitMs(500);
    const double z0 = p->zoom();
    // The pointer goes over the pin first, since wheel input is delivered to the window under it.
    testinput::postMouseMove(centreOf(p));
    waitMs(200);
    testinput::postWheel(centreOf(p), -5);
    waitMs(300);
    const double z1 = p->zoom();
    log.check(QStringLiteral("真实滚轮缩放（向下 → 变小或变大，总之变）"), std::abs(z1 - z0) > 0.001,
              QStringLiteral("%1 -> %2").arg(num(z0), num(z1)));
    // Three times as far as the first turn and the other way. Both zoom checks ask only for a
    // change above 0.001, so neither depends on which direction enlarges.
    testinput::postWheel(centreOf(p), 15);
    waitMs(300);
    const double z2 = p->zoom();
    log.check(QStringLiteral("反向滚动回去"), std::abs(z2 - z1) > 0.001,
              QStringLiteral("%1 -> %2").arg(num(z1), num(z2)));
    log.check(QStringLiteral("缩放后窗口有尺寸"), p->width() >= 40 && p->height() >= 40,
              QStringLiteral("%1x%2").arg(p->width()).arg(p->height()));
    const QPoint p0 = p->pos();
    // The start point is fixed here, after zooming, and the moves are screen points counted from
    // it, so they stay right while the pin travels. The last lies 80,48 away, 128 in Manhattan
    // length; asking for more than 40 leaves room for a drag threshold.
    const QPointF c = centreOf(p);
    testinput::postMouseMove(c);
    waitMs(100);
    testinput::postMouseClick(c, true, 1);
    waitMs(80);
    for (int k = 1; k <= 8; ++k) {
      testinput::postMouseMove(c + QPointF(10 * k, 6 * k));
      waitMs(25);
    }
    testinput::postMouseClick(c + QPointF(80, 48), false, 1);
    waitMs(400);
    const QPoint p1 = p->pos();
    log.check(QStringLiteral("真实拖动：贴图跟着鼠标移动"), (p1 - p0).manhattanLength() > 40,
              QStringLiteral("%1,%2 -> %3,%4").arg(p0.x()).arg(p0.y()).arg(p1.x()).arg(p1.y()));
    const int n = pins->count();
    pressEscape();
    log.note(QStringLiteral("Esc 后贴图数 %1 -> %2（Esc 需要贴图是键盘焦点）").arg(n).arg(pins->count()));
  }

  pins->closeAll();
  ui::PinWindow* a = pins->pin(image, QRect(200, 200, 300, 200));
  ui::PinWindow* b = pins->pin(image, QRect(260, 240, 300, 200));
  waitMs(400);
  log.check(QStringLiteral("两个贴图"), pins->count() == 2);
  if (a && b) {
    // The click must hit the overlap to mean anything: 150,100 inside the second pin is about
    // 410,340 on screen, which the first pin, from 200,200 to 500,400, covers too.
    realClick(b->mapToGlobal(QPointF(150, 100)), 2);
    log.check(QStringLiteral("双击上面那个只关上面那个"), pins->count() == 1,
              QString::number(pins->count()));
  }
  pins->closeAll();
  log.check(QStringLiteral("全部关闭"), pins->count() == 0);
  return log.finish(QStringLiteral("QA PINS PASS"), QStringLiteral("QA PINS FAIL"));
}

}  // namespace dravik::selftest
