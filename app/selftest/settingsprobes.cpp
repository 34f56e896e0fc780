// Real clicks on the switches of the preferences window flip them and draw the knob at its end.
#include "app/appcontroller.h"
#include "app/selftest/flowlist.h"
#include "app/selftest/harness.h"
#include "app/selftest/qaroutines.h"
#include "app/selftest/settingsrestoreguard.h"
#include "platform/testinput.h"
#include "settings/settingswindow.h"
#include "ui/kit/toggleswitch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QSet>
#include <QVariantAnimation>

namespace dravik::selftest {
namespace {

// Records every mouse press and release that reaches any object, consuming none.
class Counter : public QObject {
 public:
  // One entry per delivery, not per click: a filter on the application sees the same press again
  // for each object it is passed to, so a single click can leave several P and R entries. Cleared
  // before the click it is to describe.
  QStringList events;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
      // Qt delivers these two event types as QMouseEvent, which makes the static cast valid.
      auto* e = static_cast<QMouseEvent*>(event);
      events << QStringLiteral("%1:%2(btn=%3 btns=%4 pos=%5,%6 src=%7 mod=%8)")
                    .arg(event->type() == QEvent::MouseButtonPress ? "P" : "R")
                    .arg(watched->metaObject()->className())
                    .arg(int(e->button()))
                    .arg(int(e->buttons()))
                    .arg(num(e->position().x()), num(e->position().y()))
                    .arg(int(e->source()))
                    .arg(int(e->modifiers()));
    }
    return false;
  }
};

// Presses and releases at the same global point. Callers read the result right after it returns,
// so afterRelease has to cover the time the program needs to react.
void click(QPointF global, int afterPress, int afterRelease)
{
  testinput::postMouseClick(global, true, 1);
  waitMs(afterPress);
  testinput::postMouseClick(global, false, 1);
  waitMs(afterRelease);
}

}  // namespace

// Three diagnoses come first and only trace: a real click on one button, an animation with no
// widget, and a switch set from code. When a switch check fails later, they help tell lost mouse
// events from an animation that does not run or a switch that does not follow its state. The pass
// or fail comes from the checks on the window and the switches.
int runHidToggleProbe(const FlowContext& ctx)
{
  CheckLog log(*ctx.out);
  if (!injectionAllowed(log)) return 1;
  SettingsRestoreGuard guard(ctx.store);
  AppController* app = ctx.app;
  app->showSettings();
  waitMs(1200);
  ui::SettingsWindow* window = app->settingsWindow();
  if (!log.check(QStringLiteral("设置窗已打开"), window && window->isVisible())) return 1;
  window->raise();
  window->activateWindow();
  waitMs(400);
  log.trace(QStringLiteral("前台=") + testinput::frontmostAppId());

  auto* counter = new Counter;
  // Installed on the application, so the trace also shows which object got the events when the
  // button did not.
  qApp->installEventFilter(counter);
  // Goes through the buttons only to find the first that is visible, enabled and named; the break
  // at the end leaves the rest alone.
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(window) || !button->isEnabled() || button->objectName().isEmpty())
      continue;
    const QPointF c = button->mapToGlobal(QPointF(button->width() / 2.0, button->height() / 2.0));
    int clicked = 0;
    const auto connection = QObject::connect(button, &QAbstractButton::clicked, [&clicked] { ++clicked; });
    counter->events.clear();
    testinput::postMouseMove(c);
    waitMs(150);
    click(c, 80, 400);
    // The connected lambda writes to the local counter by reference, so the connection has to go
    // before that variable does.
    QObject::disconnect(connection);
    log.trace(QStringLiteral("诊断：%1 obj=%2 text=%3 点=%4,%5 clicked=%6 收到鼠标事件=%7")
                  .arg(button->metaObject()->className(), button->objectName(), button->text(),
                       num(c.x()), num(c.y()))
                  .arg(clicked)
                  .arg(counter->events.join(QLatin1Char(','))));
    // A diagnosis button that opened something leaves it to the guard and the window's close.
    break;
  }
  qApp->removeEventFilter(counter);
  delete counter;

  // Five times the animation's length is waited, so a working event loop shows it stopped (state
  // 0) at its end value of 1.
  QVariantAnimation animation;
  animation.setDuration(100);
  animation.setStartValue(0.0);
  animation.setEndValue(1.0);
  animation.start();
  waitMs(500);
  log.trace(QStringLiteral("诊断：独立动画 100ms 后 state=%1 value=%2")
                .arg(int(animation.state()))
                .arg(num(animation.currentValue().toDouble())));

  // Sets the switch from code, without the mouse, then puts it back; each wait gives the knob time
  // to slide before the next step.
  if (auto* toggle = window->findChild<ui::ToggleSwitch*>()) {
    const bool was = toggle->isChecked();
    toggle->setChecked(!was);
    waitMs(500);
    log.trace(QStringLiteral("诊断：程序内 setChecked 后 position=%1 checked=%2")
                  .arg(num(toggle->position()))
                  .arg(toggle->isChecked() ? 1 : 0));
    toggle->setChecked(was);
    waitMs(500);
  }

  // Counts the switches clicked, including those that answered with a dialog and are not judged.
  int clicked = 0;
  for (int page = 0; page <= 2; ++page) {
    window->setCurrentPage(page);
    waitMs(400);
    // The search covers the whole window, so isVisibleTo leaves out switches hidden inside it. The
    // two named switches are never clicked.
    for (ui::ToggleSwitch* toggle : window->findChildren<ui::ToggleSwitch*>()) {
      const QString name = toggle->objectName();
      if (!toggle->isVisibleTo(window) || !toggle->isEnabled() || name.isEmpty() ||
          name == QLatin1String("autoStart") || name == QLatin1String("autoCheckUpdates"))
        continue;
      // Only switches really on screen: a page taller than the window scrolls.
      const bool before = toggle->isChecked();
      const QPointF c = toggle->mapToGlobal(QPointF(toggle->width() / 2.0, toggle->height() / 2.0));
      // Looked up before the click and printed if need be, to tell a click that met another widget
      // from a switch that ignored it.
      QWidget* hit = QApplication::widgetAt(c.toPoint());
      // Taken before the click, so that only windows which appear after it count as opened by it
      // and get closed.
      const QSet<QWidget*> shown = visibleTopLevels();
      testinput::postMouseMove(c);
      waitMs(120);
      click(c, 60, 400);
      ++clicked;
      // A switch that needs more first (a folder to save into) asks in a dialog of its own.
      const QStringList opened = closeNewTopLevels(shown);
      if (!opened.isEmpty()) {
        log.note(QStringLiteral("开关 %1 先打开了 %2，已关闭，不判翻转").arg(name, opened.join(QLatin1Char(','))));
        continue;
      }
      const bool now = toggle->isChecked();
      // The target follows the state after the click, which keeps the two checks apart: a switch
      // that ignored the click can still pass the knob check and fails only the flip check. For
      // one now on, a position of 0.995 passes and 0.98 does not.
      const double end = now ? 1.0 : 0.0;
      // The knob slides; on a loaded machine its animation may need longer than the click.
      waitUntil([&] { return std::abs(toggle->position() - end) < 0.01; }, 1500);
      log.check(QStringLiteral("真实点击开关 %1：滑块画到了对应位置").arg(name),
                std::abs(toggle->position() - end) < 0.01,
                QStringLiteral("checked=%1 position=%2").arg(now ? 1 : 0).arg(num(toggle->position())));
      log.check(QStringLiteral("真实点击开关 %1：翻转").arg(name), now != before,
                QStringLiteral("命中控件=%1 点=%2,%3")
                    .arg(hit ? QString::fromLatin1(hit->metaObject()->className()) : QStringLiteral("无"),
                         num(c.x()), num(c.y())));
      // A second click puts the switch back, and only when the first one changed it; otherwise
      // this click would be the one to change it.
      if (now != before) click(c, 60, 300);
    }
  }
  // Zero switches clicked would pass on nothing.
  log.check(QStringLiteral("前三页有可点的开关"), clicked > 0, QStringLiteral("%1 个").arg(clicked));
  window->close();
  return log.finish(QStringLiteral("HID TOGGLE PASS"), QStringLiteral("HID TOGGLE FAIL"));
}

}  // namespace dravik::selftest
