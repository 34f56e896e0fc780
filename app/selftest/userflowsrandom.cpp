// The user-flow QA's last two sections: seeded random operations with an invariant after each,
// and details that only show with real events (text rotation by its handle, badge numbering, the
// mosaic strength slider, the wheel direction in the overlay and in a pin).
#include "annotation/annotationeditor.h"
#include "annotation/mosaicshape.h"
#include "annotation/sequenceshape.h"
#include "annotation/textshape.h"
#include "app/appcontroller.h"
#include "app/selftest/userflows.h"
#include "capture/overlay/captureoverlay.h"
#include "core/settingsstore.h"
#include "pin/pinmanager.h"
#include "pin/pinwindow.h"
#include "platform/testinput.h"
#include "toolbars/attributebar.h"
#include "toolbars/toolbarwidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSlider>
#include <QToolButton>

#include <cmath>

namespace dravik::selftest {
namespace {

// Keeps 14 pixels away from every edge. The coordinates are drawn in separate statements, y first,
// because the order of evaluation of constructor arguments is not fixed in C++ and a seed should
// give the same points on every build.
QPointF randomPoint(UserFlowRun& run)
{
  const double y = run.randomReal(14, run.H - 14);
  const double x = run.randomReal(14, run.W - 14);
  return QPointF(x, y);
}

// Buttons that end the session or hand the capture to other work by design (upload, copy, save,
// pin, cancel, text recognition, recording, scrolling capture): a random press on one of them
// would end the walk, not find a fault.
bool endsSession(UserFlowRun& run, const QPointF& p)
{
  static const QStringList names{
      QStringLiteral("tool_cloud"),  QStringLiteral("tool_copy"),
      QStringLiteral("tool_save"),   QStringLiteral("tool_pin"),
      QStringLiteral("tool_cancel"), QStringLiteral("tool_ocr"),
      QStringLiteral("tool_record"), QStringLiteral("tool_long_screenshot")};
  // Starts at the deepest child under the point and climbs to the overlay, since the hit may be on
  // something inside a button. A point over no child gives null, which ends the loop and counts as
  // harmless.
  for (QWidget* w = run.overlay->childAt(p.toPoint()); w && w != run.overlay;
       w = w->parentWidget())
    if (names.contains(w->objectName())) return true;
  return false;
}

// Carries out one step for an operation number from 0 to 9. Drags take three of the ten numbers
// and tool buttons two; single clicks, undo or redo, delete, toolbar folding and the wheel take
// one each.
void randomOperation(UserFlowRun& run, int op)
{
  switch (op) {
    case 0:
    case 1:
    case 2: {
      // Between one and five move steps, never zero.
      const int moves = run.randomInt(5) + 1;
      // The drag runs from the second point to the first, so q is where the button goes down and
      // is the point to test.
      const QPointF p = randomPoint(run);
      const QPointF q = randomPoint(run);
      // Pressed and released on one button, a drag clicks it.
      if (!endsSession(run, q)) run.drag(q, p, moves);
      break;
    }
    case 3: {
      const QPointF p = randomPoint(run);
      if (!endsSession(run, p)) run.click(p);
      break;
    }
    case 4:
    case 5: {
      QList<QToolButton*> buttons;
      // Only visible, checkable buttons are candidates, gathered anew each time because folding
      // the toolbar or changing tools can alter the set. An empty list skips the step, as there
      // would be nothing to index.
      for (QToolButton* b : run.overlay->toolbar()->findChildren<QToolButton*>())
        if (b->isVisible() && b->isCheckable()) buttons << b;
      if (buttons.isEmpty()) break;
      QToolButton* b = buttons[run.randomInt(int(buttons.size()))];
      const int t = b->property("dravikTool").toInt();
      // These three end the session or leave the overlay's own work.
      if (t != ToolOcr && t != ToolRecord && t != ToolLongScreenshot) run.clickWidget(b);
      break;
    }
    case 6:
      // Ctrl+Z, with Shift added in about half of the cases.
      run.pressKey(Qt::Key_Z, true, run.randomInt(2) == 1);
      break;
    case 7:
      run.pressKey(Qt::Key_Delete);
      break;
    case 8:
      // Folds or unfolds the toolbar in only one of three draws, so roughly one step in thirty
      // does it.
      if (run.randomInt(3) == 0) {
        ui::ToolbarWidget* bar = run.overlay->toolbar();
        bar->setExpanded(!bar->isExpanded());
        waitMs(60);
      }
      break;
    default: {
      const QPointF p = randomPoint(run);
      run.wheelAt(p, run.randomInt(2) == 0 ? 3 : -3);
      break;
    }
  }
}

}  // namespace

// Plays the same number of steps for three fixed seeds, each in a session of its own. After each
// step the overlay must still be there; at the end the layout, the export and the way through undo
// and redo are checked.
void userFlowsRandom(UserFlowRun& run, int iterations)
{
  CheckLog& log = run.log;
  log.section(
      QStringLiteral("18. 随机乱操作：拖 / 点 / 切工具 / 撤销 / 删除 / 滚轮，每步后查不变式"));
  if (iterations != 220)
    log.note(QStringLiteral("每个 seed %1 步（完整一轮 220 步）").arg(iterations));
  for (const std::uint32_t seed : {7u, 20261017u, 424242u}) {
    // If one session can't be opened, the remaining seeds are dropped too.
    if (!run.startSession()) break;
    // The engine is seeded anew for each pass, so a seed does not depend on how many numbers the
    // pass before it used.
    run.engine.seed(seed);
    run.drag(run.at(0.2, 0.2), run.at(0.75, 0.7), 6);
    bool alive = true;
    QString detail;
    for (int i = 0; i < iterations && alive; ++i) {
      const int op = run.randomInt(10);
      randomOperation(run, op);
      // The pointer is checked before visibility is asked, as a closed overlay can't be queried.
      // The message keeps the step and the operation, which together with the seed tell where to
      // look.
      if (!run.overlayAlive() || !run.overlay->isVisible()) {
        alive = false;
        detail = QStringLiteral("第 %1 步（op=%2）后覆盖层消失").arg(i).arg(op);
        break;
      }
      // A random click with the text tool can leave an editor open, and later keys would go into
      // it. Escape ends the editing, and it must do no more than that: losing the session here
      // counts as a failure.
      if (run.editingText()) {
        run.pressKey(Qt::Key_Escape);
        if (!run.overlayAlive()) {
          alive = false;
          detail = QStringLiteral("第 %1 步 Esc 退出编辑时关闭了会话").arg(i);
        }
      }
    }
    log.check(QStringLiteral("乱操作 seed=%1 全程没崩、覆盖层仍在").arg(seed), alive, detail);
    // The checks below use the overlay and its editor, so a pass that lost them goes on to the
    // next seed.
    if (!alive) continue;
    run.checkLayout(QStringLiteral("乱操作 seed=%1 之后").arg(seed));
    if (run.hasSelection())
      log.check(QStringLiteral("乱操作 seed=%1 之后仍能导出").arg(seed),
                !run.renderOutput().isNull());
    // Up to 80 clicks each way; once the history's end is reached a further click changes
    // nothing, so the walk stops there.
    for (int i = 0; i < 80 && run.editor().canUndo(); ++i) run.clickToolItem(ToolUndo);
    log.check(QStringLiteral("撤销到底 = 0 个标注"), run.count() == 0,
              QString::number(run.count()));
    for (int i = 0; i < 80 && run.editor().canRedo(); ++i) run.clickToolItem(ToolRedo);
    log.check(QStringLiteral("重做到底后窗口正常"), run.overlay->isVisible());
    run.pressKey(Qt::Key_Escape);
    run.waitClosed(3000);
  }
}

namespace {

// Gives the newest shape if it has the wanted type, else null; an empty document gives null too.
// The pointer still belongs to the editor's list, so read it again after any step that may change
// the document.
template <typename T>
T* lastShape(AnnotationEditor& editor)
{
  return editor.shapes().empty() ? nullptr : dynamic_cast<T*>(editor.shapes().back().get());
}

QSlider* firstSlider(QWidget* bar)
{
  return bar ? bar->findChild<QSlider*>() : nullptr;
}

// Expects a session that has just been opened and closes it at the end. The parts share the
// selection s, from which the positions of the text, the badges and the mosaic are measured.
void rotationBadgesMosaic(UserFlowRun& run)
{
  CheckLog& log = run.log;
  run.drag(run.at(0.2, 0.2), run.at(0.75, 0.7), 8);
  const QRectF s = run.sel();
  run.selectTool(ToolText);
  run.click(s.topLeft() + QPointF(120, 120));
  if (run.editingText()) {
    // One key event carries the whole word as its text, so nothing depends on the keyboard layout.
    // It goes straight to the focused widget, and is left out when no widget has the focus.
    if (QWidget* focus = QApplication::focusWidget()) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, QStringLiteral("Hello"), false,
                      1);
      QCoreApplication::sendEvent(focus, &press);
    }
    waitMs(100);
    run.pressKey(Qt::Key_Escape);
  }
  TextShape* text = lastShape<TextShape>(run.editor());
  log.check(QStringLiteral("放下了一个文字"), text != nullptr);
  if (text) {
    // Clicks the middle of the text to select it before its handles are used.
    run.click(QPointF(text->x + text->w / 2, text->y + text->h / 2));
    // The click may rebuild the document; read the shape again.
    text = lastShape<TextShape>(run.editor());
    // The drag uses the handle at index 2, so at least three must exist. With fewer, the rotation
    // check is not run.
    if (text && text->handles().size() > 2) {
      const QPointF hp = text->handles().at(2);
      const double r0 = text->rotation;
      run.drag(hp, hp + QPointF(70, 40), 6);
      text = lastShape<TextShape>(run.editor());
      // If the text is gone after the drag, the old angle is used for both values; the difference
      // is then 0 and the check fails instead of reading a null pointer.
      const double r1 = text ? text->rotation : r0;
      log.check(QStringLiteral("真实拖动顶部旋转图标 → 文字旋转了"), std::abs(r1 - r0) > 0.2,
                QStringLiteral("%1 -> %2").arg(num(r0), num(r1)));
    }
  }
  log.grabWindow(run.overlay, run.ctx.dir, QStringLiteral("flows-19-rotated-text.png"));
  run.toggleCurrentTool();

  run.selectTool(ToolSequence);
  // Places three badges 60, 120 and 180 pixels from the left edge. None of them may open an editor
  // on its own, since the caption is asked for with a key afterwards.
  for (int i = 0; i < 3; ++i) {
    run.click(QPointF(s.left() + 60 + 60 * i, s.bottom() - 70));
    log.check(QStringLiteral("放下序号 %1 后没有自动进入输入").arg(i + 1), !run.editingText());
  }
  run.pressKey(Qt::Key_A);
  const bool caption = run.editingText();
  log.check(QStringLiteral("按 A 进入描述文字输入"), caption);
  if (caption) run.pressKey(Qt::Key_Escape);
  if (SequenceShape* q = run.editor().selectedSequence()) {
    const int old = q->seqNumber;
    // Raises the number by 5 and then looks for the highest number among all badges. If the
    // selected badge was 3, it becomes 8, the highest is 8 and the next one offered must be 9.
    run.editor().setSequenceNumber(old + 5);
    int max = 0;
    for (const auto& shape : run.editor().shapes())
      if (auto* b = dynamic_cast<SequenceShape*>(shape.get())) max = std::max(max, b->seqNumber);
    const int next = run.editor().nextSequenceNumber(NumberType(0));
    log.check(QStringLiteral("改号后序号仍是正整数、下一个号 > 最大号"),
              max >= old + 5 && next == max + 1,
              QStringLiteral("old=%1 max=%2 next=%3").arg(old).arg(max).arg(next));
  } else {
    log.note(QStringLiteral("没有选中的序号，跳过改号"));
  }

  run.toggleCurrentTool();
  run.selectTool(ToolMosaic);
  run.drag(s.topLeft() + QPointF(30, 30), s.topLeft() + QPointF(200, 110), 7);
  auto* mosaic = dynamic_cast<MosaicShape*>(run.editor().selectedShape());
  QSlider* slider = firstSlider(run.overlay->attributeBar());
  log.check(QStringLiteral("画出马赛克并找到强度滑块"), mosaic && slider);
  if (mosaic && slider) {
    // Marks the slider as held, as during a real drag, and then moves it in steps of 3 with a
    // short pause for the interface. The last step can stop short of the maximum, so the value
    // reached is read back from the slider.
    slider->setSliderDown(true);
    for (int v = slider->minimum(); v <= slider->maximum(); v += 3) {
      slider->setValue(v);
      waitMs(8);
    }
    const int final = slider->value();
    // Compares the widget's identity: a bar rebuilt in mid-drag would hold a different slider and
    // cut the user's drag off.
    log.check(QStringLiteral("拖动中属性栏没有被重建（滑块还是同一个）"),
              firstSlider(run.overlay->attributeBar()) == slider);
    // The shape is fetched again after the value changes. If no mosaic is selected, -1 stands in,
    // which is too far from a slider value of zero or more to pass.
    mosaic = dynamic_cast<MosaicShape*>(run.editor().selectedShape());
    const double intensity = mosaic ? mosaic->mosaicIntensity : -1;
    log.check(QStringLiteral("选中的马赛克块大小实时跟着滑块"), std::abs(intensity - final) < 0.5,
              QStringLiteral("%1 vs %2").arg(num(intensity)).arg(final));
    const int u0 = run.editor().undoIndex();
    // Qt emits sliderReleased by itself when a held slider is let go, so with the explicit emit
    // the signal arrives twice. Both together may add at most one undo step.
    slider->setSliderDown(false);
    emit slider->sliderReleased();
    waitMs(120);
    log.check(QStringLiteral("松手只记一步历史"), run.editor().undoIndex() <= u0 + 1,
              QStringLiteral("%1 -> %2").arg(u0).arg(run.editor().undoIndex()));
  }
  run.toggleCurrentTool();
  run.pressKey(Qt::Key_Escape);
  run.waitClosed(3000);
}

// Turns the same wheel step over a capture and over a pin, once for each value of the setting, and
// compares the direction of the two changes. Both start at 0, so a session or pin that does not
// open leaves a zero, which fails the check.
void wheelDirection(UserFlowRun& run)
{
  CheckLog& log = run.log;
  const SettingsConfig saved = run.config();
  for (const bool reversed : {false, true}) {
    run.applySettings([reversed](SettingsConfig& c) { c.wheelZoomReversed = reversed; }, 200);
    double dT = 0;
    double dZ = 0;
    if (run.startSession()) {
      run.drag(run.at(0.2, 0.2), run.at(0.75, 0.7), 8);
      run.selectTool(ToolRect);
      const double t0 = run.editor().thickness();
      run.wheelAt(run.at(0.4, 0.4), 3);
      dT = run.editor().thickness() - t0;
      run.pressKey(Qt::Key_Escape);
      run.waitClosed(3000);
    }
    QImage image(160, 100, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    ui::PinManager* pins = run.ctx.app->pins();
    if (ui::PinWindow* pin = pins->pin(image, QRect(500, 400, 160, 100))) {
      waitMs(400);
      const double z0 = pin->zoom();
      // The wheel event is posted at a screen position, so the middle of the pin is converted to
      // global coordinates. The pointer is moved there first, with a pause, so that the pin is
      // under it when the wheel turns.
      const QPointF c = pin->mapToGlobal(QPointF(pin->width() / 2.0, pin->height() / 2.0));
      testinput::postMouseMove(c);
      waitMs(150);
      testinput::postWheel(c, 3);
      waitMs(250);
      dZ = pin->zoom() - z0;
      pins->closeAll();
    }
    const bool ok = dT != 0 && (dZ != 0 || std::isnan(dZ)) && ((dT > 0) == (dZ > 0));
    log.check(
        QStringLiteral("真实滚轮 reversed=%1：截图页粗细与贴图缩放同向").arg(reversed ? 1 : 0), ok,
        QStringLiteral("粗细 %1 / 贴图 %2").arg(num(dT), num(dZ)));
    // The check asks only that both changes agree; which way they went is written down here for
    // the reader.
    log.note(QStringLiteral("reversed=%1 同一个滚轮：粗细 %2，贴图 %3")
                 .arg(reversed ? 1 : 0)
                 .arg(dT > 0 ? QStringLiteral("变大") : QStringLiteral("变小"),
                      dZ > 0 ? QStringLiteral("变大") : QStringLiteral("变小")));
  }
  // Puts back the whole configuration copied at the start, whatever the two passes gave.
  run.ctx.store->update(saved);
  waitMs(200);
}

}  // namespace

void userFlowsRealEvents(UserFlowRun& run)
{
  run.log.section(QStringLiteral("19. 文字旋转、序号、马赛克强度滑块、滚轮方向（真实事件）"));
  if (run.startSession()) rotationBadgesMosaic(run);
  // Runs even if the session above did not open, as it starts its own.
  wheelDirection(run);
}

}  // namespace dravik::selftest
