// The user-flow QA: ordinary work in the capture overlay under real pointer and key input, with
// a check after every step. This file holds the run's frame, its steps and the first session
// (selecting, drawing, undo and redo, editing after undo, shapes beyond the selection, the tool
// bar, quick tool switches, text, smart erase, eraser and Delete, copy).
#include "app/selftest/userflows.h"

#include "annotation/annotationeditor.h"
#include "annotation/annotationrender.h"
#include "app/appcontroller.h"
#include "app/selftest/flowlist.h"
#include "app/selftest/qakeys.h"
#include "app/selftest/settingsrestoreguard.h"
#include "capture/overlay/captureoverlay.h"
#include "core/settingsstore.h"
#include "platform/testinput.h"
#include "toolbars/attributebar.h"
#include "toolbars/panelbutton.h"
#include "toolbars/toolbarwidget.h"
#include "ui/kit/outlinedtextedit.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>
#include <QWindow>

namespace dravik::selftest {

namespace {

// An overlay shows within a second; a loaded machine may take some.
constexpr int kSlowOverlay = 8000;

}  // namespace

// Builds the detail text of a size check, as in "800x600 vs 800x599".
QString sizeText(const QSize& a, const QSize& b)
{
  return QStringLiteral("%1x%2 vs %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
}

// Opens a capture and fills overlay, window, W and H, which the pointer, toolbar and layout
// helpers work with. It must succeed before any of them is used, and again for each new session,
// since copying or saving closes the old one. On failure it logs a failed check and leaves those
// four fields as they were.
bool UserFlowRun::startSession()
{
  AppController* app = ctx.app;
  app->startCapture();
  if (!waitUntil([app] { return !app->captureOverlays().isEmpty(); }, 8000)) {
    log.check(QStringLiteral("截图后出现覆盖层"), false);
    return false;
  }
  // The first steps need the overlays on the screen, one of them holding the keyboard.
  const auto ready = [app] {
    // The list is fetched on every poll because overlays can come and go while waiting. One
    // unpainted overlay makes the whole set not ready, but a single focused one is enough, as only
    // one window can hold the keyboard. An empty list is not ready either, since focused stays
    // false.
    const QList<ui::CaptureOverlay*> overlays = app->captureOverlays();
    bool focused = false;
    for (ui::CaptureOverlay* o : overlays) {
      if (!o->painted()) return false;
      focused = focused || QGuiApplication::focusWindow() == o->windowHandle();
    }
    return focused;
  };
  // The result is not used: a timeout here still lets the session go on, and only an empty list
  // afterwards ends it.
  waitUntil(ready, kSlowOverlay);
  const QList<ui::CaptureOverlay*> overlays = app->captureOverlays();
  if (overlays.isEmpty()) {
    log.check(QStringLiteral("截图后出现覆盖层"), false);
    return false;
  }
  // The first overlay is the fallback; the loop replaces it with the one on the primary screen if
  // there is one.
  overlay = overlays.first();
  for (ui::CaptureOverlay* o : overlays)
    if (o->screen() == QGuiApplication::primaryScreen()) overlay = o;
  window = overlay->windowHandle();
  W = overlay->width();
  H = overlay->height();
  return true;
}

bool UserFlowRun::overlayAlive() const
{
  return !ctx.app->captureOverlays().isEmpty();
}

// Polls the controller's list for up to ms milliseconds; false means that some overlay was still
// open when the time ran out.
bool UserFlowRun::waitClosed(int ms)
{
  AppController* app = ctx.app;
  return waitUntil([app] { return app->captureOverlays().isEmpty(); }, ms);
}

QRectF UserFlowRun::sel() const
{
  return overlay ? overlay->selection() : QRectF();
}

bool UserFlowRun::hasSelection() const
{
  const QRectF s = sel();
  return s.width() > 0 && s.height() > 0;
}

// Needs a live overlay, unlike count() and sel(), which answer 0 and an empty rectangle without
// one.
AnnotationEditor& UserFlowRun::editor() const
{
  return overlay->editor();
}

int UserFlowRun::count() const
{
  return overlay ? int(overlay->editor().shapes().size()) : 0;
}

bool UserFlowRun::editingText() const
{
  return overlay && overlay->inlineField() && overlay->inlineField()->isVisible();
}

// Points are in overlay coordinates. The phase is 1 for press, 2 for move and 3 for release, the
// order in which drag() sends them.
void UserFlowRun::post(int phase, QPointF p)
{
  postPointer(window, phase, p);
}

// Spreads the moves evenly and puts the last one on the target before the release. From (0,0) to
// (80,40) in 8 steps, the moves go to (10,5), (20,10) and so on up to (80,40). With steps at 0
// there is only a press and a release.
void UserFlowRun::drag(QPointF from, QPointF to, int steps)
{
  post(1, from);
  for (int i = 1; i <= steps; ++i) post(2, from + (to - from) * (double(i) / steps));
  post(3, to);
}

void UserFlowRun::click(QPointF p)
{
  post(1, p);
  post(3, p);
}

// Turns the widget's centre into overlay coordinates, the ones post() expects, so a button nested
// inside a bar is hit correctly. A null widget is skipped.
void UserFlowRun::clickWidget(QWidget* w)
{
  if (w) click(w->mapTo(overlay, QRectF(w->rect()).center().toPoint()));
}

// Picks a tool through its toolbar button and reports whether the editor really took it, not
// merely that a click was sent. A hidden button gets one try at expanding the bar. If the tool is
// already active it returns without clicking, because a second click on the active button switches
// the tool off, which is what toggleCurrentTool() relies on.
bool UserFlowRun::selectTool(ToolType tool)
{
  ui::ToolbarWidget* bar = overlay ? overlay->toolbar() : nullptr;
  QWidget* button = bar ? bar->buttonFor(tool) : nullptr;
  if (!button) return false;
  if (!button->isVisible()) {
    bar->setExpanded(true);
    waitMs(80);
    if (!button->isVisible()) return false;
  }
  if (editor().tool() == tool) return true;
  clickWidget(button);
  return editor().tool() == tool;
}

void UserFlowRun::toggleCurrentTool()
{
  ui::ToolbarWidget* bar = overlay ? overlay->toolbar() : nullptr;
  QWidget* button = bar ? bar->buttonFor(editor().tool()) : nullptr;
  if (button && button->isVisible()) clickWidget(button);
}

// For buttons that act at once, such as undo, redo and copy. There is no active tool to compare
// with, so every call clicks, and a missing or hidden button is passed over silently; callers
// check the effect instead.
void UserFlowRun::clickToolItem(ToolType tool)
{
  ui::ToolbarWidget* bar = overlay ? overlay->toolbar() : nullptr;
  QWidget* button = bar ? bar->buttonFor(tool) : nullptr;
  if (button && button->isVisible()) clickWidget(button);
}

void UserFlowRun::pressKey(int qtKey, bool ctrl, bool shift)
{
  pressCombo(KeyCombo{qtKey, ctrl, shift, false, false});
}

// Sends a press and then a release, waiting after each for the app to receive it, so that callers
// can check the result right away. Each arrival count is read before its event is posted; read
// afterwards, it could already include the event, and the wait would run to its limit.
void UserFlowRun::pressCombo(const KeyCombo& combo)
{
  const int vk = qaVirtualKey(combo.key);
  const quint64 pressed = keyArrivals(combo.key, true);
  testinput::postKeyWithModifiers(vk, true, combo.meta, combo.ctrl, combo.alt, combo.shift);
  waitForArrival([&] { return keyArrivals(combo.key, true); }, pressed, kInputArrivalMs);
  // The release goes to the window holding the keyboard; a key that closed it has none of ours.
  const QPointer<QWindow> focus = QGuiApplication::focusWindow();
  const quint64 released = keyArrivals(combo.key, false);
  testinput::postKeyWithModifiers(vk, false, combo.meta, combo.ctrl, combo.alt, combo.shift);
  // The last argument ends the wait early when there was no focus window or the focus has moved
  // on, as happens when the key closes the overlay.
  waitForArrival([&] { return keyArrivals(combo.key, false); }, released, kInputArrivalMs,
                 [&] { return !focus || QGuiApplication::focusWindow() != focus; });
}

void UserFlowRun::wheelAt(QPointF overlayPoint, int lines)
{
  // Each line is a turn of its own.
  const quint64 before = inputArrivals(Arrival::Wheel) + quint64(std::max(1, std::abs(lines))) - 1;
  testinput::postWheel(QPointF(overlay->mapToGlobal(overlayPoint.toPoint())), lines);
  waitForArrival([] { return inputArrivals(Arrival::Wheel); }, before, kInputArrivalMs,
                 [this] { return !overlayAlive(); });
}

const SettingsConfig UserFlowRun::config() const
{
  return ctx.store->config();
}

// Changes a copy of the settings and hands it back whole through update(), so fields the callback
// leaves alone keep their current values. The wait gives the app time to react; pass 0 when
// nothing has to follow on screen.
void UserFlowRun::applySettings(const std::function<void(SettingsConfig&)>& change, int waitAfter)
{
  SettingsConfig c = ctx.store->config();
  change(c);
  ctx.store->update(c);
  waitMs(waitAfter);
}

// The whole widget has to lie within the overlay; one pixel over the edge fails. geometry() is
// relative to the parent, so this suits widgets placed directly in the overlay.
bool UserFlowRun::insideOverlay(QWidget* w) const
{
  return w && QRectF(0, 0, W, H).contains(QRectF(w->geometry()));
}

// Checks that the toolbar is visible and inside the overlay, and that a visible attribute bar is
// inside too and does not cover the toolbar. All problems are gathered into one message rather
// than stopping at the first. Without an overlay or a selection there is nothing to lay out, and
// the check passes.
void UserFlowRun::checkLayout(const QString& label)
{
  bool ok = true;
  QString problems;
  if (overlay && hasSelection()) {
    QWidget* bar = overlay->toolbar();
    QWidget* attr = overlay->attributeBar();
    if (!bar || !bar->isVisible()) {
      ok = false;
      problems += QStringLiteral(" 工具条不可见");
    } else if (!insideOverlay(bar)) {
      ok = false;
      problems += QStringLiteral(" 工具条越界");
    }
    if (attr && attr->isVisible()) {
      if (!insideOverlay(attr)) {
        ok = false;
        problems += QStringLiteral(" 属性栏越界");
      }
      if (bar && attr->geometry().intersects(bar->geometry())) {
        ok = false;
        problems += QStringLiteral(" 属性栏压住工具条");
      }
    }
  }
  log.check(QStringLiteral("布局正常：") + label, ok, problems.trimmed());
}

// Renders the selected crop with the current annotations, so steps can compare the output without
// copying or saving. Gives a null image when there is no overlay.
QImage UserFlowRun::renderOutput() const
{
  if (!overlay) return QImage();
  return renderAnnotatedCrop(overlay->result().image, overlay->selection(), &overlay->editor());
}

// The selection as a pixel rectangle of the captured image; its size is what renderOutput() is
// expected to match.
QRect UserFlowRun::selectionPixels() const
{
  return overlay ? pixelRectIn(overlay->result().image, overlay->selection()) : QRect();
}

// Runs a small session of its own: select, draw one rectangle, save. The tool is switched off
// before the shortcut is sent, and the shortcut comes from the current settings, so a changed
// binding is followed. The result says only that the overlays closed within five seconds; the
// saved file is left to the caller.
bool UserFlowRun::saveWithShortcut()
{
  if (!startSession()) return false;
  drag(at(0.25, 0.3), at(0.55, 0.6), 8);
  selectTool(ToolRect);
  const QPointF tl = sel().topLeft();
  drag(tl + QPointF(20, 20), tl + QPointF(90, 70), 7);
  toggleCurrentTool();
  pressCombo(config().builtin.saveScreenshot.combo);
  return waitClosed(5000);
}

// Gives 0 to n - 1 by remainder: an engine value of 17 with n = 5 gives 2.
int UserFlowRun::randomInt(int n)
{
  // A zero range draws nothing rather than dividing by zero.
  if (n <= 0) return 0;
  return int(engine() % std::uint32_t(n));
}

double UserFlowRun::randomReal(double lo, double hi)
{
  // Written as a negation so that NaN bounds are caught along with equal or reversed ones, none of
  // which the distribution accepts.
  if (!(hi > lo)) return lo;
  return std::uniform_real_distribution<double>(lo, hi)(engine);
}

namespace {

// Sends a typed key straight to the focus widget, as text typed into an open field arrives.
void typeIntoFocus(const QString& text)
{
  if (QWidget* focus = QApplication::focusWidget()) {
    // One press event carries the whole string as its text, so "Hi" arrives in one piece. With no
    // focus widget nothing is sent.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, text, false, 1);
    QCoreApplication::sendEvent(focus, &press);
  }
}

QString countText(int n)
{
  return QString::number(n);
}

// Makes the selection and puts one shape on it per tool. The later steps build on both: sel0 stays
// the reference for where they draw, and the shapes are what undoRedo() steps through.
void selectAndDraw(UserFlowRun& run)
{
  CheckLog& log = run.log;
  log.section(QStringLiteral("1. 框选"));
  run.drag(run.at(0.2, 0.25), run.at(0.7, 0.65), 8);
  log.check(QStringLiteral("框选出选区"), run.hasSelection() && run.sel().width() > 100);
  run.checkLayout(QStringLiteral("框选后"));
  run.sel0 = run.sel();
  log.grabWindow(run.overlay, run.ctx.dir, QStringLiteral("flows-01-selection.png"));

  log.section(QStringLiteral("2. 各工具画一笔"));
  const struct {
    ToolType tool;
    const char* name;
  } tools[] = {{ToolRect, "矩形"},   {ToolArrow, "箭头"},  {ToolPen, "画笔"},
               {ToolMarker, "马克笔"}, {ToolMosaic, "马赛克"}, {ToolSequence, "序号"}};
  int selected = 0;
  int drawn = 0;
  const QRectF s0 = run.sel0;
  for (const auto& t : tools) {
    const QString name = QString::fromUtf8(t.name);
    if (!run.selectTool(t.tool)) {
      log.check(QStringLiteral("选中工具：") + name, false);
      continue;
    }
    // Shifts each start point by a tenth of the width so the strokes do not begin on one another:
    // the first tool starts at 0.15 and the sixth at 0.65, or 90 and 390 units into a selection
    // 600 wide. A tool that could not be selected uses up no place.
    const double f = 0.15 + 0.1 * selected++;
    const QPointF p(s0.left() + s0.width() * f, s0.top() + s0.height() * 0.2);
    // A sequence mark is placed by a click; the other tools need a drag to leave a shape.
    if (t.tool == ToolSequence)
      run.click(p);
    else
      run.drag(p, p + QPointF(70, 50), 7);
    ++drawn;
    // Compares with the running total, so a tool that adds nothing and one that adds two shapes
    // both fail.
    log.check(QStringLiteral("画出：") + name, run.count() == drawn,
              QStringLiteral("shapes=%1 期望=%2").arg(run.count()).arg(drawn));
    run.checkLayout(QStringLiteral("画完 ") + name);
  }
  const QImage img = run.renderOutput();
  const QRect px = run.selectionPixels();
  log.check(QStringLiteral("导出尺寸 = 选区物理尺寸"), img.size() == px.size(), sizeText(img.size(), px.size()));
  img.save(QDir(run.ctx.dir).filePath(QStringLiteral("s2-export.png")));
  // The judge compares the saved file with the selection's device pixels.
  QFile size(QDir(run.ctx.dir).filePath(QStringLiteral("s2-export.size")));
  if (size.open(QIODevice::WriteOnly))
    size.write(QStringLiteral("%1x%2").arg(px.width()).arg(px.height()).toLatin1());
  log.grabWindow(run.overlay, run.ctx.dir, QStringLiteral("flows-02-tools.png"));
}

// Walks the history through both the buttons and the shortcuts, which must move the same stack.
// With 6 shapes the counts go 5, 4, 5, 6, then 0 and back to 6. Two more undos leave 4, a new
// rectangle makes 5, and redo must then stay at 5.
void undoRedo(UserFlowRun& run)
{
  CheckLog& log = run.log;
  log.section(QStringLiteral("3. 撤销 / 重做（按钮 + 真实 Ctrl+Z / Ctrl+Shift+Z）"));
  const int total = run.count();
  const auto step = [&](const QString& label, int expected) {
    log.check(label, run.count() == expected, countText(run.count()));
  };
  run.clickToolItem(ToolUndo);
  step(QStringLiteral("按钮撤销一步"), total - 1);
  run.pressKey(Qt::Key_Z, true);
  step(QStringLiteral("Ctrl+Z 再撤一步"), total - 2);
  run.pressKey(Qt::Key_Z, true, true);
  step(QStringLiteral("Ctrl+Shift+Z 重做一步"), total - 1);
  run.clickToolItem(ToolRedo);
  step(QStringLiteral("按钮重做回到全部"), total);
  // Three clicks more than there are shapes, so undo at the bottom of the history must do nothing;
  // the redo loop below tests the top in the same way.
  for (int i = 0; i < total + 3; ++i) run.clickToolItem(ToolUndo);
  step(QStringLiteral("撤销到底 = 0 个标注"), 0);
  for (int i = 0; i < total + 3; ++i) run.clickToolItem(ToolRedo);
  step(QStringLiteral("重做到底 = 全部回来"), total);
  run.checkLayout(QStringLiteral("撤销重做后"));

  log.section(QStringLiteral("4. 撤销后接着画（redo 分支应作废）"));
  run.clickToolItem(ToolUndo);
  run.clickToolItem(ToolUndo);
  log.check(QStringLiteral("撤了两步"), run.count() == total - 2);
  run.selectTool(ToolRect);
  const QRectF s0 = run.sel0;
  run.drag(QPointF(s0.left() + 40, s0.bottom() - 90), QPointF(s0.left() + 140, s0.bottom() - 30), 7);
  step(QStringLiteral("再画一个后是 total-1"), total - 1);
  run.clickToolItem(ToolRedo);
  step(QStringLiteral("此时重做无效（分支已作废）"), total - 1);
}

void beyondSelection(UserFlowRun& run)
{
  CheckLog& log = run.log;
  log.section(QStringLiteral("5. 标注伸出选区 + 缩放 / 移动选区"));
  const QRectF s0 = run.sel0;
  const int n = run.count();
  run.selectTool(ToolRect);
  // Starts 40 units inside the right edge and ends 90 outside it. The press decides that this is a
  // drawing; the release may fall anywhere.
  run.drag(QPointF(s0.right() - 40, s0.top() + 40), QPointF(s0.right() + 90, s0.top() + 120), 7);
  log.check(QStringLiteral("起笔在选区内、拖到选区外：仍记为一个标注"), run.count() == n + 1,
            countText(run.count()));
  const QImage img = run.renderOutput();
  log.check(QStringLiteral("伸出选区的标注：成品仍只含选区"), img.size() == run.selectionPixels().size());
  const int m = run.count();
  // The selection was dragged from at(0.2, 0.25) to at(0.7, 0.65), so this press falls outside it
  // and must add no shape.
  run.drag(run.at(0.9, 0.9), run.at(0.95, 0.95), 7);
  log.check(QStringLiteral("选区外起笔不新增标注"), run.count() == m, countText(run.count()));
  run.afterSection5 = m;
  // With a tool active, the drags below would draw; they can only resize and move the selection
  // once it is off.
  run.toggleCurrentTool();
  log.check(QStringLiteral("取消工具"), run.editor().tool() == ToolNone);

  const QRectF before = run.sel();
  const QPointF corner = before.bottomRight();
  run.drag(corner, corner + QPointF(-60, -40), 7);
  const QRectF after = run.sel();
  // The corner is pulled in by 60 and 40, and the check asks for more than half of each, leaving
  // room for rounding or snapping.
  log.check(QStringLiteral("拖右下手柄缩小选区"),
            after.width() < before.width() - 30 && after.height() < before.height() - 20,
            QStringLiteral("%1x%2 -> %3x%4")
                .arg(num(before.width()), num(before.height()), num(after.width()), num(after.height())));
  log.check(QStringLiteral("缩放选区后标注数不变"), run.count() == m);
  run.checkLayout(QStringLiteral("缩放选区后"));

  const QRectF s = run.sel();
  // Grabs the inside at 80% of the width and 12 units above the bottom edge: in a selection from x
  // = 100 to 700, that is x = 580.
  const QPointF g(s.center().x() + 0.3 * s.width(), s.bottom() - 12);
  run.drag(g, g + QPointF(40, 30), 7);
  const QRectF moved = run.sel();
  // Movement along either axis is enough, so a selection held by a screen edge in one direction
  // still passes.
  log.check(QStringLiteral("拖动选区内部 = 移动选区"),
            std::abs(moved.x() - s.x()) > 20 || std::abs(moved.y() - s.y()) > 15,
            QStringLiteral("%1,%2 -> %3,%4").arg(num(s.x()), num(s.y()), num(moved.x()), num(moved.y())));
  run.checkLayout(QStringLiteral("移动选区后"));

  log.section(QStringLiteral("6. 拖工具条 + 之后继续操作"));
  QWidget* bar = run.overlay->toolbar();
  const QPoint p0 = bar->pos();
  // Six units in from the bar's left edge, where a press takes hold of the bar itself. The point
  // comes from geometry(), which is already in overlay coordinates for a bar placed in the
  // overlay.
  const QPointF grip(bar->geometry().left() + 6, bar->geometry().center().y());
  run.drag(grip, grip + QPointF(-100, 70), 7);
  const QPoint p1 = bar->pos();
  log.check(QStringLiteral("工具条被拖走"), p1 != p0,
            QStringLiteral("%1,%2 -> %3,%4").arg(p0.x()).arg(p0.y()).arg(p1.x()).arg(p1.y()));
  run.selectTool(ToolArrow);
  const QRectF s2 = run.sel();
  run.drag(s2.topLeft() + QPointF(30, 30), s2.topLeft() + QPointF(120, 90), 7);
  log.check(QStringLiteral("拖过工具条后能继续画"), run.count() >= m + 1);
  // Drawing lays the toolbars out again at times; a position chosen by dragging has to survive
  // that.
  log.check(QStringLiteral("画图不改变已拖到的工具条位置"), bar->pos() == p1,
            QStringLiteral("%1,%2").arg(bar->pos().x()).arg(bar->pos().y()));
  run.checkLayout(QStringLiteral("拖工具条后"));
  run.toggleCurrentTool();
}

void switchingAndText(UserFlowRun& run)
{
  CheckLog& log = run.log;
  log.section(QStringLiteral("7. 中途按键 / 快速来回切工具"));
  run.selectTool(ToolRect);
  int n = run.count();
  const QPointF p = run.sel().topLeft() + QPointF(50, 60);
  run.post(1, p);
  run.post(2, p + QPointF(30, 20));
  run.post(2, p + QPointF(60, 40));
  run.post(3, p + QPointF(60, 40));
  log.check(QStringLiteral("正常画完一个矩形"), run.count() == n + 1);
  const ToolType cycle[] = {ToolRect, ToolArrow, ToolPen, ToolMarker, ToolMosaic, ToolSequence};
  // Runs the six tools five times over with no pause. The last round has i = 29, and 29 % 6 = 5,
  // so ToolSequence is left active for the toggle below to switch off.
  for (int i = 0; i < 30; ++i)
    if (run.editor().tool() != cycle[i % 6]) run.selectTool(cycle[i % 6]);
  log.check(QStringLiteral("30 次切工具后窗口状态正常"),
            run.overlay->isVisible() && run.overlay->toolbar()->isVisible());
  run.checkLayout(QStringLiteral("乱切工具后"));
  run.toggleCurrentTool();

  log.section(QStringLiteral("8. 文字"));
  run.selectTool(ToolText);
  n = run.count();
  run.click(run.sel().topLeft() + QPointF(80, 100));
  const bool opened = run.editingText();
  log.check(QStringLiteral("文字工具点一下进入编辑"), opened);
  // Without an open field, the text would go to whatever has the focus and Esc to the overlay
  // itself, so these steps run only while editing.
  if (opened) {
    typeIntoFocus(QStringLiteral("Hi"));
    waitMs(80);
    // The first Esc ends the edit and keeps the text as a shape; the session has to stay open,
    // since the following steps use the same overlay.
    run.pressKey(Qt::Key_Escape);
    log.check(QStringLiteral("Esc 结束编辑"), !run.editingText());
    log.check(QStringLiteral("提交后多一个文字标注（有内容）"), run.count() == n + 1, countText(run.count()));
    run.clickToolItem(ToolUndo);
    log.check(QStringLiteral("撤销文字"), run.count() == n, countText(run.count()));
    run.clickToolItem(ToolRedo);
    log.check(QStringLiteral("重做文字"), run.count() == n + 1, countText(run.count()));
  }
  // Counted again because the steps above may have added a text shape. Opening a field and leaving
  // it empty must not change this number.
  const int e = run.count();
  run.click(run.sel().topLeft() + QPointF(160, 140));
  run.pressKey(Qt::Key_Escape);
  log.check(QStringLiteral("空文本框不留标注"), run.count() == e,
            QStringLiteral("%1 vs %2").arg(run.count()).arg(e));
  run.toggleCurrentTool();
}

void eraseAndDelete(UserFlowRun& run)
{
  CheckLog& log = run.log;
  log.section(QStringLiteral("9. 智能擦除"));
  if (!run.selectTool(ToolSmartErase)) {
    log.check(QStringLiteral("找到智能擦除按钮"), false);
  } else {
    const int n = run.count();
    const QPointF tl = run.sel().topLeft();
    run.drag(tl + QPointF(30, 30), tl + QPointF(130, 100), 7);
    waitMs(300);
    log.check(QStringLiteral("画出擦除框"), run.count() == n + 1, countText(run.count()));
    // The count alone would not show that the erase reaches the output, so the image is rendered
    // with it and again after undo, and the two must differ.
    const QImage a = run.renderOutput();
    run.clickToolItem(ToolUndo);
    const QImage b = run.renderOutput();
    log.check(QStringLiteral("撤销擦除后导出变化"), a != b);
    run.clickToolItem(ToolRedo);
    waitMs(300);
    log.check(QStringLiteral("重做擦除"), run.count() == n + 1);
    run.checkLayout(QStringLiteral("智能擦除后"));
    run.toggleCurrentTool();
  }

  log.section(QStringLiteral("10. 橡皮擦 / 删除键"));
  run.selectTool(ToolRect);
  const int n = run.count();
  const QRectF s = run.sel();
  const QPointF p(s.left() + 60, s.bottom() - 70);
  run.drag(p, p + QPointF(60, 40), 7);
  log.check(QStringLiteral("画一个待删除的矩形"), run.count() == n + 1);
  // Nothing selects the rectangle explicitly: the step relies on a freshly drawn shape staying
  // selected.
  run.pressKey(Qt::Key_Delete);
  log.check(QStringLiteral("Delete 删除选中的标注"), run.count() == n,
            QStringLiteral("%1 vs %2").arg(run.count()).arg(n));
  // Also brings the rectangle back for the eraser click below, which needs something to hit.
  run.clickToolItem(ToolUndo);
  log.check(QStringLiteral("撤销删除"), run.count() == n + 1, countText(run.count()));
  if (run.selectTool(ToolEraser)) {
    const int e = run.count();
    run.click(QPointF(p.x(), p.y() + 20));
    // The click lands on the rectangle's left edge, so the eraser takes it.
    log.check(QStringLiteral("橡皮点中标注"), run.count() < e,
              QStringLiteral("%1 -> %2").arg(e).arg(run.count()));
    run.toggleCurrentTool();
  }
}

void copyOut(UserFlowRun& run)
{
  CheckLog& log = run.log;
  log.section(QStringLiteral("11. 复制到剪贴板"));
  // Emptied first so that an image from before the run cannot be taken for the copied one.
  QGuiApplication::clipboard()->clear();
  // Must be rendered before the copy: copying closes the session, and with it go the overlay and
  // the shapes needed for rendering.
  const QImage expected = run.renderOutput();
  run.clickToolItem(ToolCopy);
  log.check(QStringLiteral("复制后截图会话关闭"), run.waitClosed(4000));
  QImage got;
  // The image may reach the clipboard only after the overlays have closed, so it is polled for up
  // to three seconds; got keeps the last value read.
  waitUntil(
      [&got] {
        got = QGuiApplication::clipboard()->image();
        return !got.isNull();
      },
      3000);
  log.check(QStringLiteral("剪贴板里有图"), !got.isNull());
  log.check(QStringLiteral("剪贴板图尺寸 = 导出尺寸"), got.size() == expected.size(),
            sizeText(got.size(), expected.size()));
}

}  // namespace

// The order is fixed. All steps share one overlay: the first sets sel0 and the shapes, the middle
// ones add to what they find, and copyOut() comes last because it closes the session.
void userFlowsFirstSession(UserFlowRun& run)
{
  selectAndDraw(run);
  undoRedo(run);
  beyondSelection(run);
  switchingAndText(run);
  eraseAndDelete(run);
  copyOut(run);
}

// Runs all the sections on one UserFlowRun, so their checks end up in a single log and finish()
// decides the result. Without permission to inject input, or without a first session, it returns 1
// before any section runs.
int runQaFlows(const FlowContext& ctx)
{
  UserFlowRun run(ctx);
  if (!injectionAllowed(run.log)) return 1;
  // Every setting a section changes comes back, and the run's captures stay out of the history.
  SettingsRestoreGuard guard(ctx.store);
  run.applySettings([](SettingsConfig& c) { c.saveHistory = false; }, 0);
  if (!run.startSession()) return 1;
  userFlowsFirstSession(run);
  userFlowsSelections(run);
  userFlowsOutputs(run);
  // The full random walk runs by hand; CI takes a shorter one (DRAVIK_QA_RANDOM_STEPS).
  bool ok = false;
  const int steps = qEnvironmentVariableIntValue("DRAVIK_QA_RANDOM_STEPS", &ok);
  // An unset, non-numeric, zero or negative value falls back to 220 steps; "40" gives 40.
  userFlowsRandom(run, ok && steps > 0 ? steps : 220);
  userFlowsRealEvents(run);
  return run.log.finish(QStringLiteral("QA FLOWS PASS"), QStringLiteral("QA FLOWS FAIL"));
}

}  // namespace dravik::selftest
