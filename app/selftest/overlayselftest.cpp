// The capture overlay driven by real pointer input: the selection, the tool bar and attribute
// bar in twelve tools and six places, detection under the pointer, smart erase (with a known
// truth under the synthetic capturer), the effect shapes, hover highlighting, the export, the
// tool-bar drag and Esc.
#include "annotation/annotationeditor.h"
#include "annotation/baseshape.h"
#include "annotation/smarteraseshape.h"
#include "annotation/tooltype.h"
#include "app/appcontroller.h"
#include "app/selftest/flowlist.h"
#include "app/selftest/harness.h"
#include "app/selftest/qaroutines.h"
#include "capture/overlay/captureoverlay.h"
#include "platform/factories.h"
#include "platform/iscreencapturer.h"
#include "platform/testinput.h"
#include "toolbars/attributebar.h"
#include "toolbars/toolbarwidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QToolButton>
#include <QWindow>

#include <cmath>

namespace dravik::selftest {
namespace {

// State shared by the steps below. ctx is a reference and must outlive the run; overlay and window
// are borrowed pointers that runOverlaySelfTest fills in before the first step, and most helpers
// use them without a null check.
struct Run {
  const FlowContext& ctx;
  CheckLog log;
  ui::CaptureOverlay* overlay = nullptr;
  QWindow* window = nullptr;

  double W() const { return overlay->width(); }
  double H() const { return overlay->height(); }
  // Turns fractions of the overlay into a point, so the steps do not depend on the screen size:
  // at(0.2, 0.25) on 1600x1000 is 320,250.
  QPointF at(double a, double b) const { return QPointF(a * W(), b * H()); }
  // The same idea inside a rectangle, offset by its corner: in(100,50 400x200, 0.25, 0.5) is
  // 200,150.
  static QPointF in(const QRectF& s, double a, double b)
  {
    return QPointF(s.left() + a * s.width(), s.top() + b * s.height());
  }
  bool hasSelection() const
  {
    return overlay->selection().width() > 0 && overlay->selection().height() > 0;
  }

  // The second argument is the kind of event: 0 move without a button, 1 press, 2 move with the
  // button held, 3 release. Points are local to the overlay's window.
  bool press(QPointF p) { return testinput::postMouseEvent(window, 1, p); }
  void drag(QPointF p) { testinput::postMouseEvent(window, 2, p); }
  void release(QPointF p) { testinput::postMouseEvent(window, 3, p); }
  void move(QPointF p) { testinput::postMouseEvent(window, 0, p); }
  void nativeDrag(QPointF p, QPointF q, int steps, int stepMs, int afterPress, int afterRelease)
  {
    // The qualification is needed: inside the struct the plain name finds this method, not the
    // free function.
    selftest::nativeDrag(window, p, q, steps, stepMs, afterPress, afterRelease);
  }
  // Searches the toolbar's descendants for the button whose dravikTool property equals the tool
  // number. Returns null without a toolbar or a match, which callers must handle before clicking.
  QToolButton* toolButton(int tool) const
  {
    QToolButton* found = nullptr;
    if (!overlay->toolbar()) return nullptr;
    for (QToolButton* b : overlay->toolbar()->findChildren<QToolButton*>()) {
      const QVariant v = b->property("dravikTool");
      if (v.isValid() && v.toInt() == tool) found = b;
    }
    return found;
  }
  void clickCentre(QWidget* w, int afterPress, int afterRelease)
  {
    // The point is computed once, so the release lands where the press did even if the press
    // changes the layout. w must be a descendant of the overlay for mapTo to work.
    const QPointF c = w->mapTo(overlay, QRectF(w->rect()).center().toPoint());
    press(c);
    waitMs(afterPress);
    release(c);
    waitMs(afterRelease);
  }
  void grab(const QString& name) { log.grabWindow(overlay, ctx.dir, name); }
  void dragWithTool(ToolType tool, QPointF from, QPointF to)
  {
    overlay->setTool(tool);
    nativeDrag(from, to, 6, 20, 40, 120);
  }
  // Moves the real pointer to an overlay point and posts the move there too.
  void hoverAt(QPointF p, int ms)
  {
    // The real cursor takes global coordinates, while the posted move is local to the overlay.
    // Both are given the same spot, so code that asks for the cursor position and code that
    // handles move events agree.
    testinput::setCursorPos(QPointF(overlay->mapToGlobal(p.toPoint())));
    waitMs(80);
    move(p);
    waitMs(ms);
  }
};

QString rectText(const QRectF& r)
{
  return QStringLiteral("%1,%2 %3x%4")
      .arg(num(r.x()), num(r.y()), num(r.width()), num(r.height()));
}

QString rectText(const QRect& r)
{
  return rectText(QRectF(r));
}

int colorDistance(const QColor& a, const QColor& b)
{
  return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                   std::abs(a.blue() - b.blue())});
}

// The pixel of an overlay point in an image of the selection s, at the image's pixel ratio.
QColor pixelAt(const QImage& image, const QRectF& s, double x, double y)
{
  const double dpr = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
  // Scales the point and the selection's corner to device pixels separately, then subtracts. At
  // ratio 2 with s.x() = 100 and x = 110.75, that is 221 - 200 = 21.
  const int px = int(std::trunc(x * dpr)) - int(std::floor(s.x() * dpr));
  const int py = int(std::trunc(y * dpr)) - int(std::floor(s.y() * dpr));
  // A point outside the image gives an invalid colour, whose channels read as 0, so colorDistance
  // treats it like black.
  if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) return QColor();
  return image.pixelColor(px, py);
}

// Measures how strong the sharpest edge inside r is: the largest colour difference between a point
// and its right or lower neighbour. A smooth gradient gives a small value, a line across it a
// large one.
int maxNeighbourJump(const QImage& image, const QRectF& s, const QRectF& r)
{
  int best = 0;
  // The end is 7 short because the neighbour one further on is read too, which keeps the margin at
  // 6 on both sides: for a range of 0 to 100, y runs from 6 to 93 and the neighbour reaches 94. A
  // rectangle too small for the margins yields 0.
  for (double y = r.top() + 6; y <= r.bottom() - 7; y += 1) {
    for (double x = r.left() + 6; x <= r.right() - 7; x += 1) {
      const QColor c = pixelAt(image, s, x, y);
      best = std::max({best, colorDistance(c, pixelAt(image, s, x + 1, y)),
                       colorDistance(c, pixelAt(image, s, x, y + 1))});
    }
  }
  return best;
}

// The expected background without anything drawn on it: a linear gradient along the diagonal of a
// W by H screen. t is the point's projection on that diagonal, 0 at the top left and 1 at the
// bottom right; the centre has t = 0.5 and gives (231, 226, 228).
QColor truthColorAt(double x, double y, double W, double H)
{
  const double t = std::clamp((x * W + y * H) / (W * W + H * H), 0.0, 1.0);
  const auto mix = [t](int c0, int c1) { return int(std::lround(c0 + (c1 - c0) * t)); };
  return QColor(mix(207, 255), mix(227, 224), mix(255, 200));
}

// Returns the last shape of type T in the editor's list, or null. The editor keeps ownership, so
// the pointer is good only while the shape stays in the list.
template <typename T>
T* lastShapeOf(AnnotationEditor& editor)
{
  T* found = nullptr;
  for (const auto& shape : editor.shapes())
    if (auto* s = dynamic_cast<T*>(shape.get())) found = s;
  return found;
}

void selectionAndLayout(Run& run)
{
  CheckLog& log = run.log;
  ui::CaptureOverlay* overlay = run.overlay;
  const QPointF p0 = run.at(0.2, 0.25);
  const QPointF p1 = run.at(0.7, 0.65);
  log.check(QStringLiteral("投递原生按下"), run.press(p0));
  waitMs(60);
  // Eight equal moves from p0 to p1, the last one exactly at p1. On 1600x1000 each is 100 points
  // right and 50 down, which makes the press a real drag and not a click.
  for (int i = 1; i <= 8; ++i) {
    run.drag(p0 + (p1 - p0) * (i / 8.0));
    waitMs(20);
  }
  run.release(p1);
  waitMs(300);
  const QRectF sel = overlay->selection();
  log.trace(QStringLiteral("selection=") + rectText(sel));
  log.check(QStringLiteral("原生拖拽后有选区"), sel.width() > 50 && sel.height() > 50);
  QWidget* toolbar = overlay->toolbar();
  log.check(QStringLiteral("选区建立后工具条可见"), toolbar && toolbar->isVisible(),
            toolbar ? QStringLiteral("toolbar=%1,%2 %3x%4")
                          .arg(toolbar->x())
                          .arg(toolbar->y())
                          .arg(toolbar->width())
                          .arg(toolbar->height())
                    : QString());
  run.grab(QStringLiteral("01-after-selection.png"));

  QToolButton* shape = run.toolButton(ToolRect);
  log.check(QStringLiteral("找到「形状」按钮"), shape != nullptr);
  if (shape) {
    const QPointF c = shape->mapTo(overlay, QRectF(shape->rect()).center().toPoint());
    log.trace(QStringLiteral("click shape at overlay-local %1,%2").arg(num(c.x()), num(c.y())));
    run.press(c);
    waitMs(50);
    run.release(c);
    waitMs(500);
  }
  log.check(QStringLiteral("原生点击后当前工具是矩形"), overlay->editor().tool() == ToolRect);

  QWidget* bar = overlay->attributeBar();
  // Without an attribute bar the geometry is an empty rectangle, so the size check fails in the
  // log and nothing is dereferenced here.
  const QRect a = bar ? bar->geometry() : QRect();
  log.trace(QStringLiteral("attrbar visible=%1 hidden=%2 geometry=%3 parentVisible=%4 children=%5")
                .arg(bar && bar->isVisible() ? 1 : 0)
                .arg(bar && bar->isHidden() ? 1 : 0)
                .arg(rectText(a))
                .arg(bar && bar->parentWidget() && bar->parentWidget()->isVisible() ? 1 : 0)
                .arg(bar ? bar->findChildren<QWidget*>().size() : 0));
  const QRect all(0, 0, int(run.W()), int(run.H()));
  log.check(QStringLiteral("属性栏可见"), bar && bar->isVisible());
  log.check(QStringLiteral("属性栏尺寸合理"), a.width() > 200 && a.height() > 20);
  log.check(QStringLiteral("属性栏在屏幕范围内"), bar && all.contains(a));
  run.grab(QStringLiteral("02-after-tool-click.png"));
  // A size of -1 by -1 asks QWidget::grab for the whole widget. Qt paints the overlay into a
  // pixmap itself, so this picture does not depend on reading the screen.
  const bool grabbed = overlay->grab(QRect(QPoint(0, 0), QSize(-1, -1)))
                           .save(QDir(run.ctx.dir).filePath(QStringLiteral("03-widget-grab.png")));
  log.trace(QStringLiteral("overlay_grab=") +
            (grabbed ? QStringLiteral("saved") : QStringLiteral("FAILED")));

  struct Scenario {
    QString name;
    QRectF rect;
  };
  const double W = run.W(), H = run.H();
  // Each place takes away room somewhere. On 1600x1000 the bottom one ends at 999, so nothing fits
  // below it; the full-screen one leaves no space on any side; the 60x40 one is narrower than the
  // attribute bar it belongs to; the top one leaves nothing above.
  const QList<Scenario> scenarios{
      {QStringLiteral("中部"), QRectF(0.2 * W, 0.25 * H, 0.5 * W, 0.4 * H)},
      {QStringLiteral("贴底部"), QRectF(0.2 * W, 0.6 * H, 0.5 * W, 0.4 * H - 1)},
      {QStringLiteral("贴右下角"), QRectF(0.7 * W, 0.7 * H, 0.3 * W, 0.3 * H)},
      {QStringLiteral("全屏"), QRectF(0, 0, W, H)},
      {QStringLiteral("很小"), QRectF(0.4 * W, 0.4 * H, 60, 40)},
      {QStringLiteral("贴顶"), QRectF(0.1 * W, 0, 0.5 * W, 120)},
  };
  const int tools[] = {ToolRect,      ToolArrow,     ToolPen,        ToolMarker,
                       ToolEraser,    ToolMosaic,    ToolSmartErase, ToolSpotlight,
                       ToolMagnifier, ToolWatermark, ToolText,       ToolSequence};
  if (overlay->toolbar()) overlay->toolbar()->setExpanded(true);
  for (const Scenario& scenario : scenarios) {
    // The tool is put down before the region changes, so a scenario does not begin with the
    // previous one's tool active.
    overlay->setTool(ToolNone);
    overlay->selectRegion(scenario.rect);
    waitMs(150);
    for (int tool : tools) {
      QToolButton* button = run.toolButton(tool);
      // A missing button or hidden toolbar is logged as a failure and skipped, because clickCentre
      // would dereference the null button.
      if (!button || !overlay->toolbar()->isVisible()) {
        log.check(QStringLiteral("场景工具按钮可用"), false,
                  QStringLiteral("%1/%2").arg(scenario.name).arg(tool));
        continue;
      }
      run.clickCentre(button, 30, 120);
      // Both geometries are read after the click and its 120 ms wait, since the attribute bar is
      // laid out anew for the tool and the selection. It must lie within the overlay and not touch
      // the toolbar.
      const QRect attr = bar->geometry();
      const QRect tb = overlay->toolbar()->geometry();
      const bool inside = all.contains(attr);
      const bool overlap = attr.intersects(tb);
      const bool visible = bar->isVisible();
      log.check(QStringLiteral("属性栏"),
                visible && inside && !overlap && overlay->editor().tool() != ToolNone &&
                    attr.width() > 40 && attr.height() > 25,
                QStringLiteral("%1/%2 visible=%3 inside=%4 overlap=%5 attr=%6 toolbar=%7")
                    .arg(scenario.name)
                    .arg(tool)
                    .arg(visible ? 1 : 0)
                    .arg(inside ? 1 : 0)
                    .arg(overlap ? 1 : 0)
                    .arg(rectText(attr), rectText(tb)));
      // A second click on the same button before the next tool. The layout has already been
      // measured, so this click has no part in the check above.
      run.clickCentre(button, 30, 100);
    }
  }
  run.grab(QStringLiteral("04-scenarios-last.png"));
}

// Saves pictures of the displays with the overlay in place, for viewing only: the outcome is
// traced and no check depends on it, so a machine without the capture permission can still pass.
void wholeScreenGrab(Run& run)
{
  std::unique_ptr<platform::IScreenCapturer> capturer = platform::createScreenCapturer();
  if (!capturer || capturer->permissionState() != 0) {
    run.log.trace(QStringLiteral("（无屏幕录制权限，跳过整屏抓取）"));
    return;
  }
  bool done = false;
  platform::CaptureResult result;
  // Connected before grab() is called, so that a result delivered during the call itself is not
  // lost. The handler writes to this function's locals, which is why the function waits for it
  // here.
  QObject::connect(capturer.get(), &platform::IScreenCapturer::captured, capturer.get(),
                   [&](const platform::CaptureResult& r) {
                     result = r;
                     done = true;
                   });
  platform::CaptureOptions options;
  options.withCursor = false;
  // The point of this grab is the overlay on top of the desktop.
  options.excludeOwnWindows = false;
  capturer->grab(options);
  waitUntil([&done] { return done; }, 5000);
  for (const platform::CapturedDisplay& display : result.displays) {
    const QString path =
        QDir(run.ctx.dir).filePath(QStringLiteral("screen-%1-with-overlay.png").arg(display.id));
    const bool saved = display.image.save(path);
    run.log.trace(QStringLiteral("screen id=%1 saved=%2")
                      .arg(display.id)
                      .arg(saved ? path : QStringLiteral("FAILED")));
  }
}

void detection(Run& run)
{
  CheckLog& log = run.log;
  ui::CaptureOverlay* overlay = run.overlay;
  // Detection under the pointer is tested without a selection, so the one left by the earlier step
  // is dropped first.
  overlay->resetSession();
  waitMs(150);
  const QPointF p = run.at(0.35, 0.5);
  // hoverAt moves the user's real pointer, so its position is kept and restored at the end of the
  // function.
  const QPointF cursor = testinput::cursorPos();
  run.hoverAt(p, 300);
  const QRectF r = overlay->snapTarget();
  // The candidate boxes under the pointer are ordered outwards: the last one is expected to be the
  // whole screen.
  const QList<QRectF> chain = overlay->snapCandidates();
  log.trace(QStringLiteral("自动识别：层级 %1 悬停框 %2").arg(chain.size()).arg(rectText(r)));
  // Finding nothing has two meanings. On the synthetic screen the content is known, so it is a
  // failure; on a real desktop the spot may be blank, so it is only noted.
  if (r.isNull() && run.ctx.fakeCapture) {
    // The synthetic screen has a bounded blank panel under this point: a miss is a fault.
    log.check(QStringLiteral("悬停识别出区域"), false,
              QStringLiteral("合成画面下光标处没有候选框（层级 %1）").arg(chain.size()));
  } else if (r.isNull()) {
    log.note(QStringLiteral("光标位置没有可识别的边界（纯色区域），跳过悬停框断言"));
  } else {
    log.check(QStringLiteral("悬停识别出区域"), r.width() > 0 && r.height() > 0);
    log.check(QStringLiteral("悬停框包含光标"), r.contains(p));
    log.check(QStringLiteral("悬停框在屏幕内"), QRectF(0, 0, run.W(), run.H()).contains(r));
    const QRectF outer = chain.isEmpty() ? QRectF() : chain.last();
    log.check(QStringLiteral("最外层是整屏"),
              !chain.isEmpty() && std::abs(outer.width() - run.W()) <= 1.0 &&
                  std::abs(outer.height() - run.H()) <= 1.0,
              chain.isEmpty()
                  ? QStringLiteral("没有候选框")
                  : QStringLiteral("%1x%2").arg(num(outer.width()), num(outer.height())));
    run.grab(QStringLiteral("08-auto-detect-hover.png"));
    // Press and release at one point, with no movement between, is a click and must take over the
    // proposed box; a drag would draw a selection of its own.
    run.press(p);
    waitMs(40);
    run.release(p);
    waitMs(200);
    const QRectF s = overlay->selection();
    // Both position and size have to agree with the hover box to within 2 points: a box at 100
    // accepts a selection at 101, but not one at 102.
    const bool same = run.hasSelection() && std::abs(s.x() - r.x()) < 2 &&
                      std::abs(s.y() - r.y()) < 2 && std::abs(s.width() - r.width()) < 2 &&
                      std::abs(s.height() - r.height()) < 2;
    log.check(QStringLiteral("点击采纳了自动识别框"), same,
              QStringLiteral("选区 %1 vs 悬停框 %2").arg(rectText(s), rectText(r)));
    log.check(QStringLiteral("采纳后悬停框收起"), overlay->snapTarget().isNull());
  }
  testinput::setCursorPos(cursor);
}

void smartErase(Run& run)
{
  CheckLog& log = run.log;
  ui::CaptureOverlay* overlay = run.overlay;
  overlay->setTool(ToolNone);
  overlay->selectRegion(QRectF(0.2 * run.W(), 0.3 * run.H(), 0.4 * run.W(), 0.3 * run.H()));
  waitMs(200);
  log.check(QStringLiteral("智能擦除：选区已就位"), run.hasSelection());
  overlay->toolbar()->setExpanded(true);
  waitMs(80);
  QToolButton* button = run.toolButton(ToolSmartErase);
  log.check(QStringLiteral("找到「智能擦除」按钮"), button != nullptr);
  if (!button) return;
  run.clickCentre(button, 30, 150);
  log.check(QStringLiteral("点「智能擦除」后工具已切换"),
            overlay->editor().tool() == ToolSmartErase,
            QStringLiteral("tool=%1").arg(int(overlay->editor().tool())));
  const QRectF s = overlay->selection();
  // Taken before the box is drawn: it is the reference both for the edges inside the box and for
  // the untouched pixels outside it.
  const QImage before = overlay->outputImage();
  // The box covers the middle of the selection. On 1600x1000 the selection is 320,300 640x300, so
  // the drag runs from 480,390 to 800,510 and leaves a rim for the outside comparison.
  const QPointF a = Run::in(s, 0.25, 0.3);
  const QPointF b = Run::in(s, 0.75, 0.7);
  run.nativeDrag(a, b, 8, 20, 60, 700);
  SmartEraseShape* box = lastShapeOf<SmartEraseShape>(overlay->editor());
  log.check(QStringLiteral("原生拖拽生成了智能擦除框"), box != nullptr);
  if (box) {
    // The fill is computed in the background; give it the time a user would wait.
    waitUntil([box] { return !box->pending; }, 3000);
    const QRectF r = box->rect();
    log.check(QStringLiteral("智能擦除框几何正确"),
              std::abs(r.left() - a.x()) < 2 && std::abs(r.top() - a.y()) < 2 &&
                  std::abs(r.width() - (b.x() - a.x())) < 2 &&
                  std::abs(r.height() - (b.y() - a.y())) < 2,
              rectText(r));
    // The wait above ends after 3 seconds whether or not the fill is done, so the flag is checked
    // again here to report a timeout.
    log.check(QStringLiteral("填充已算完（不再处于「分析中」）"), !box->pending);
    const QImage after = overlay->outputImage();
    const int jumpBefore = maxNeighbourJump(before, s, r);
    const int jumpAfter = maxNeighbourJump(after, s, r);
    if (run.ctx.fakeCapture) {
      // Makes the next check meaningful: without an edge of at least 20 before the erase, a small
      // jump afterwards would prove nothing.
      log.check(QStringLiteral("（前提）框内原本确有强边缘"), jumpBefore >= 20,
                QStringLiteral("擦除前相邻跳变 %1").arg(jumpBefore));
      log.check(QStringLiteral("擦除框内网格线已消失（平滑背景）"), jumpAfter <= 12,
                QStringLiteral("擦除后相邻跳变 %1").arg(jumpAfter));
      long sum = 0;
      int count = 0, worst = 0;
      // Samples every second point, 6 points in from the border, so the border itself does not
      // count against the fill.
      for (double y = r.top() + 6; y <= r.bottom() - 7; y += 2) {
        for (double x = r.left() + 6; x <= r.right() - 7; x += 2) {
          // x and y are overlay points; pixelAt subtracts the selection's corner, while
          // truthColorAt needs the position on the whole screen.
          const int d =
              colorDistance(pixelAt(after, s, x, y), truthColorAt(x, y, run.W(), run.H()));
          sum += d;
          ++count;
          worst = std::max(worst, d);
        }
      }
      // The average is truncated, so 20.9 counts as 20. Without samples it is -1 and the check
      // fails.
      const long average = count ? sum / count : -1;
      log.check(QStringLiteral("补出来的背景接近真值（平均 ≤ 20 灰阶）"),
                average >= 0 && average <= 20,
                QStringLiteral("平均 %1 最大 %2").arg(average).arg(worst));
    } else {
      log.note(QStringLiteral("真实屏幕：框内相邻跳变 %1 → %2（合成画面下才有硬断言）")
                   .arg(jumpBefore)
                   .arg(jumpAfter));
    }
    // The erase may affect only the box and its close surroundings. A band of 30 points around it
    // is left out, and beyond that the two exports must be identical: for a box 480 to 800 wide,
    // the skipped range is 450 to 830.
    const QRectF grown = r.adjusted(-30, -30, 30, 30);
    int dev = 0;
    for (double y = s.top() + 8; y <= s.bottom() - 8; y += 2) {
      for (double x = s.left() + 8; x <= s.right() - 8; x += 2) {
        if (grown.contains(QPointF(x, y))) continue;
        dev = std::max(dev, colorDistance(pixelAt(after, s, x, y), pixelAt(before, s, x, y)));
      }
    }
    log.check(QStringLiteral("擦除框外逐像素未变"), dev == 0,
              QStringLiteral("最大偏差 %1").arg(dev));
    const QString beforePath =
        QDir(run.ctx.dir).filePath(QStringLiteral("05-smart-erase-before.png"));
    const QString afterPath =
        QDir(run.ctx.dir).filePath(QStringLiteral("06-smart-erase-after.png"));
    log.trace(QStringLiteral("smarterase_before=") +
              (before.save(beforePath) ? beforePath : QStringLiteral("FAILED")));
    log.trace(QStringLiteral("smarterase_after=") +
              (after.save(afterPath) ? afterPath : QStringLiteral("FAILED")));
  }
  run.grab(QStringLiteral("07-smart-erase-overlay.png"));
}

void effectsAndHover(Run& run)
{
  CheckLog& log = run.log;
  ui::CaptureOverlay* overlay = run.overlay;
  AnnotationEditor& editor = overlay->editor();
  overlay->setTool(ToolNone);
  overlay->resetSession();
  overlay->selectRegion(QRectF(0.15 * run.W(), 0.2 * run.H(), 0.55 * run.W(), 0.55 * run.H()));
  waitMs(200);
  const QRectF s = overlay->selection();
  overlay->toolbar()->setExpanded(true);
  run.dragWithTool(ToolSpotlight, Run::in(s, 0.08, 0.12), Run::in(s, 0.42, 0.5));
  editor.setSpotlightRound(true);
  run.dragWithTool(ToolMagnifier, Run::in(s, 0.5, 0.58), Run::in(s, 0.62, 0.78));
  // The watermark needs no drag: choosing the tool and setting its text is expected to add the
  // third shape, after the spotlight and the magnifier.
  overlay->setTool(ToolWatermark);
  editor.setWatermarkMode(QStringLiteral("br"));
  editor.setWatermarkText(QStringLiteral("Dravik {{yyyy-MM-dd}}"), true);
  overlay->setTool(ToolNone);
  waitMs(200);
  log.check(QStringLiteral("聚光灯 / 放大镜 / 水印都画出来了"), editor.shapes().size() == 3,
            QStringLiteral("%1 个形状").arg(editor.shapes().size()));
  run.grab(QStringLiteral("09-spotlight-magnifier-watermark.png"));

  run.dragWithTool(ToolRect, Run::in(s, 0.08, 0.62), Run::in(s, 0.38, 0.9));
  // Another drawing tool is active and nothing is selected, so a highlight on the rectangle can
  // come only from hovering, not from the selection left by drawing it.
  overlay->setTool(ToolPen);
  editor.clearSelection();
  waitMs(100);
  BaseShape* rect = nullptr;
  for (const auto& shape : editor.shapes())
    if (shape->type == ToolRect) rect = shape.get();
  const QPointF cursor = testinput::cursorPos();
  // boundingRect() is optional, so a shape can have no bounds; the hover test is then skipped, as
  // it is when the rectangle was not created.
  if (rect && rect->boundingRect()) {
    const QRectF b = *rect->boundingRect();
    // Aims at the middle of the left edge because the check is about the frame line; a point
    // inside the rectangle would be a different case.
    run.hoverAt(QPointF(b.left(), b.top() + b.height() / 2), 200);
    log.check(QStringLiteral(
                  "悬停到矩形框线上：画出光晕（抓图 12-hover-rect.png 目视：框线两侧都应有蓝光）"),
              editor.hoveredShape() == rect);
    run.grab(QStringLiteral("12-hover-rect.png"));
    testinput::setCursorPos(cursor);
  }
  // The first shape in the list, expected to be the spotlight drawn at the start of this step. It
  // is not selected, so hovering its top edge may highlight it but must not offer the move cursor.
  BaseShape* first = editor.shapes().empty() ? nullptr : editor.shapes().front().get();
  if (first && first->boundingRect()) {
    const QRectF b = *first->boundingRect();
    run.hoverAt(QPointF(b.left() + b.width() / 2, b.top()), 200);
    log.check(QStringLiteral("悬停到未激活的标注上：只出高亮光晕，光标不变成移动"),
              overlay->cursor().shape() != Qt::SizeAllCursor && editor.hoveredShape() == first);
    run.grab(QStringLiteral("11-hover-annotation.png"));
    testinput::setCursorPos(cursor);
  }
}

// Has to run after effectsAndHover, whose shapes go into the first export, and last of the steps,
// because the Esc at its end closes the session and the overlay the other steps use.
void exportDragAndEscape(Run& run)
{
  CheckLog& log = run.log;
  ui::CaptureOverlay* overlay = run.overlay;
  const QImage out = overlay->outputImage();
  log.check(QStringLiteral("导出含三种标注（非空）"), !out.isNull());
  if (!out.isNull()) {
    const QString path = QDir(run.ctx.dir).filePath(QStringLiteral("10-extra-shapes-export.png"));
    log.trace(QStringLiteral("extra_export=") +
              (out.save(path) ? path : QStringLiteral("FAILED")));
  }

  overlay->setTool(ToolNone);
  overlay->resetSession();
  overlay->selectRegion(QRectF(0.2 * run.W(), 0.2 * run.H(), 0.4 * run.W(), 0.35 * run.H()));
  waitMs(250);
  // The export of a known selection: its size in device pixels is what the files must show.
  const QImage plain = overlay->outputImage();
  const QString exportPath = QDir(run.ctx.dir).filePath(QStringLiteral("s2-export.png"));
  if (plain.save(exportPath)) {
    const double dpr = overlay->devicePixelRatioF();
    // A 640x350 selection at ratio 2 must export as 1280x700. That text also goes into a file next
    // to the picture, so the saved image can be compared with it afterwards.
    const QSize device(qRound(overlay->selection().width() * dpr),
                       qRound(overlay->selection().height() * dpr));
    QFile size(QDir(run.ctx.dir).filePath(QStringLiteral("s2-export.size")));
    if (size.open(QIODevice::WriteOnly))
      size.write(QStringLiteral("%1x%2").arg(device.width()).arg(device.height()).toUtf8());
    log.check(QStringLiteral("导出图是选区的设备像素大小"), plain.size() == device,
              QStringLiteral("%1x%2").arg(plain.width()).arg(plain.height()));
  }
  QWidget* toolbar = overlay->toolbar();
  const QPoint p0 = toolbar->pos();
  // A point 2 points in from the toolbar's corner is its empty edge; a press on a button would not
  // test dragging the bar by its blank area.
  const QPointF p = toolbar->mapTo(overlay, QPoint(2, 2));
  run.nativeDrag(p, p + QPointF(-120, -90), 8, 30, 60, 250);
  const QPoint d = toolbar->pos() - p0;
  // d is the distance actually moved, so a full move of -120,-90 leaves 0 in both sums. Up to 2
  // points of deviation are accepted.
  log.check(QStringLiteral("原生拖动工具条空白处：工具条跟着走"),
            std::abs(d.x() + 120) <= 2 && std::abs(d.y() + 90) <= 2,
            QStringLiteral("位移 %1,%2").arg(d.x()).arg(d.y()));
  log.check(QStringLiteral("拖动工具条没有碰选区"),
            run.hasSelection() && overlay->selection().width() > 10);
  run.grab(QStringLiteral("13-toolbar-dragged.png"));

  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(overlay, &escape);
  waitMs(300);
  log.check(QStringLiteral("Esc 能关闭截图会话"), run.ctx.app->captureOverlays().isEmpty());
}

}  // namespace

// Opens the capture, picks one overlay and runs the steps on it in a fixed order: they share the
// session, so a step starts from what the previous one left unless it resets it. Without injection
// or an overlay the run stops early.
int runOverlaySelfTest(const FlowContext& ctx)
{
  Run run{ctx, CheckLog(*ctx.out)};
  CheckLog& log = run.log;
  if (!injectionAllowed(log)) return 1;
  AppController* app = ctx.app;
  app->startCapture();
  const bool opened = waitUntil([app] { return !app->captureOverlays().isEmpty(); }, 5000);
  if (!opened)
    return log.abort(QStringLiteral("截图后出现覆盖层"), QStringLiteral("%1 个").arg(0));
  log.check(QStringLiteral("截图后出现覆盖层"), true,
            QStringLiteral("%1 个").arg(app->captureOverlays().size()));
  waitMs(400);
  const QList<ui::CaptureOverlay*> overlays = app->captureOverlays();
  // There can be one overlay per screen. The first is the fallback; the one on the primary screen
  // replaces it when there is one.
  run.overlay = overlays.first();
  for (ui::CaptureOverlay* o : overlays)
    if (o->screen() == QGuiApplication::primaryScreen()) run.overlay = o;
  ui::CaptureOverlay* overlay = run.overlay;
  run.window = overlay->windowHandle();
  log.trace(QStringLiteral("overlay geometry=%1 visible=%2 active=%3")
                .arg(rectText(overlay->geometry()))
                .arg(overlay->isVisible() ? 1 : 0)
                .arg(overlay->isActiveWindow() ? 1 : 0));
  log.trace(QStringLiteral("appState=%1 activeWindow=%2 focusWindow=%3")
                .arg(int(QGuiApplication::applicationState()))
                .arg(QApplication::activeWindow() ? 1 : 0)
                .arg(QGuiApplication::focusWindow() ? 1 : 0));
  // Not being the active window is noted, not failed: the desktop may refuse activation, and the
  // Esc key of the last step is sent to the overlay directly.
  if (overlay->isActiveWindow())
    log.trace(QStringLiteral("OK   覆盖层窗口是活动窗口（能收键盘事件）"));
  else
    log.note(QStringLiteral("覆盖层窗口是活动窗口（能收键盘事件）"));

  selectionAndLayout(run);
  // Placed right after the layout step, while the overlay still shows a selection and its bars;
  // the detection step that follows resets the session.
  wholeScreenGrab(run);
  detection(run);
  smartErase(run);
  effectsAndHover(run);
  exportDragAndEscape(run);
  return log.finish(QStringLiteral("SELFTEST PASS"), QStringLiteral("SELFTEST FAIL"));
}

}  // namespace dravik::selftest
