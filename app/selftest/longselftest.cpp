// The scrolling capture on the synthetic page (--fake-capture): the long-capture bar and its
// preview laid out around the selection, the bar's drag, pointer pass-through to the window
// below, window levels, the dimmed mask, then a stitched result compared with the page itself.
#include "annotation/tooltype.h"
#include "app/appcontroller.h"
#include "app/probes/syntheticcapturer.h"
#include "app/selftest/flowlist.h"
#include "app/selftest/harness.h"
#include "app/selftest/qaroutines.h"
#include "capture/overlay/captureoverlay.h"
#include "platform/testinput.h"
#include "toolbars/longcapturetoolbar.h"
#include "toolbars/panelbutton.h"
#include "toolbars/toolbarwidget.h"

#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>

#include <climits>
#include <memory>

namespace dravik::selftest {
namespace {

// The level a capture overlay has here: kept above (3) under a window manager; 1000 where it is
// also full-screen or unmanaged.
constexpr int kOverlayLevel = 3;

// Lies directly below the overlay during the pass-through probe. Accepting the wheel event ends
// its delivery here, so wheelCount is the number of wheel events that got through the overlay to
// the window below.
class UnderWindow : public QWidget {
 public:
  int wheelCount = 0;

 protected:
  void wheelEvent(QWheelEvent* event) override
  {
    ++wheelCount;
    event->accept();
  }
};

// Counts wheel events without changing their handling: returning false lets the event go on to the
// overlay as usual, so installing the filter does not disturb what it measures.
class WheelCounter : public QObject {
 public:
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override
  {
    if (event->type() == QEvent::Wheel) ++count;
    return false;
  }
};

// The largest of the three channel differences, with alpha ignored. For (10,20,30) and (12,15,30)
// the differences are 2, 5 and 0, so the result is 5.
int distance(QRgb a, QRgb b)
{
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

QString rectText(const QRectF& r)
{
  return QStringLiteral("%1,%2 %3x%4").arg(num(r.x()), num(r.y()), num(r.width()), num(r.height()));
}

// Compares the stitched image with the page it was taken from: the best whole-image shift, its
// mean and largest difference, and the best shift of six bands.
void compareWithPage(CheckLog& log, const QImage& image, const QImage& truth)
{
  // Both images get one pixel format first, so that alpha or a different storage format cannot
  // show up as a colour difference.
  const QImage a = image.convertToFormat(QImage::Format_RGB32);
  const QImage t = truth.convertToFormat(QImage::Format_RGB32);
  // Compares row y of the result with row y + s of the page over rows y0 to y1 - 1 and returns
  // sum, sample count and largest difference. The step sets the density in both directions: 3
  // samples every third column, any other value every fifth.
  const auto sumAt = [&](int s, int y0, int y1, int step) {
    qint64 sum = 0;
    int samples = 0;
    int largest = 0;
    for (int y = y0; y < y1; y += step)
      for (int x = 0; x < t.width() && x < a.width(); x += step == 3 ? 3 : 5) {
        // The callers keep y between 4 and height - 5 and s within 4 rows, so y + s stays between
        // 0 and height - 1. The shifts of one search therefore cover the same number of samples,
        // which is why their raw sums can be compared without dividing.
        if (y + s < 0 || y + s >= t.height() || y >= a.height()) continue;
        const int d = distance(a.pixel(x, y), t.pixel(x, y + s));
        sum += d;
        ++samples;
        largest = std::max(largest, d);
      }
    return std::tuple<qint64, int, int>(sum, samples, largest);
  };
  int best = 0;
  qint64 bestSum = LLONG_MAX;
  // The strict comparison keeps the first of equal sums, so a tie goes to the more negative shift.
  for (int s = -3; s <= 3; ++s) {
    const qint64 sum = std::get<0>(sumAt(s, 4, t.height() - 4, 3));
    if (sum < bestSum) {
      bestSum = sum;
      best = s;
    }
  }
  const auto [sum, samples, largest] = sumAt(best, 4, t.height() - 4, 3);
  // Integer division drops the fraction, so a true mean of 8.9 counts as 8 and passes the limit
  // below. With no samples the mean is -1, which the check rejects.
  const qint64 mean = samples > 0 ? sum / samples : -1;
  log.trace(QStringLiteral("与真值：最佳整体偏移 %1 行，平均差 %2，最大差 %3").arg(best).arg(mean).arg(largest));
  // Searches six horizontal bands separately, so that a seam joined a few rows off shows up as a
  // change of shift from one band to the next. For a height of 1200, band 2 covers rows 400 to
  // 599. The result is only traced, not checked. A plain band in which the shifts tie reports -4,
  // the first one tried.
  for (int b = 0; b < 6; ++b) {
    const int y0 = t.height() * b / 6, y1 = t.height() * (b + 1) / 6;
    int bandBest = 0;
    qint64 bandSum = LLONG_MAX;
    for (int s = -4; s <= 4; ++s) {
      const qint64 sum = std::get<0>(sumAt(s, std::max(4, y0), std::min(t.height() - 4, y1), 5));
      if (sum < bandSum) {
        bandSum = sum;
        bandBest = s;
      }
    }
    log.trace(QStringLiteral("  带 %1（y %2-%3）最佳偏移 %4 行").arg(b).arg(y0).arg(y1).arg(bandBest));
  }
  log.check(QStringLiteral("长图与真值一致（对齐后平均差 ≤ 8）"), mean >= 0 && mean <= 8,
            QStringLiteral("平均 %1 最大 %2").arg(mean).arg(largest));
}

}  // namespace

// Runs one capture session from start to Esc. A missing prerequisite (injection, overlay,
// long-capture button, synthetic capturer) returns 1 at once because later steps depend on it;
// other failed checks are logged and the run goes on to log.finish.
int runLongSelfTest(const FlowContext& ctx)
{
  CheckLog log(*ctx.out);
  if (!injectionAllowed(log)) return 1;
  AppController* app = ctx.app;
  QDir().mkpath(ctx.dir);

  // The capture opens on the screen under the pointer, and the synthetic page scrolls on the
  // primary screen.
  if (QScreen* primary = QGuiApplication::primaryScreen()) {
    testinput::setCursorPos(QPointF(primary->geometry().center()));
    waitMs(150);
  }
  app->startCapture();
  const bool opened = waitUntil([app] { return !app->captureOverlays().isEmpty(); }, 5000);
  if (!log.check(QStringLiteral("截图后出现覆盖层"), opened,
                 QStringLiteral("%1 个").arg(app->captureOverlays().size())))
    return 1;
  waitMs(400);
  ui::CaptureOverlay* overlay = primaryOverlay(app);
  QWindow* window = overlay->windowHandle();
  const double W = overlay->width(), H = overlay->height();

  // Leaves room around the selection for the bar and the preview. On a 1600x1000 overlay it is
  // 400,200 640x500, so 300 points stay free below and 560 to the right, and the mask probe at 0.9
  // of both sides falls outside it.
  const QRectF r(0.25 * W, 0.2 * H, 0.4 * W, 0.5 * H);
  nativeDrag(window, r.topLeft(), r.bottomRight(), 8, 20, 60, 250);
  const QRectF selection = overlay->selection();
  log.check(QStringLiteral("选区已建立"), selection.width() > 0 && selection.height() > 0,
            QStringLiteral("%1x%2").arg(num(selection.width()), num(selection.height())));

  // The button is found by its dravikTool property rather than by its text or position; 25 is the
  // value that marks it. The search covers the overlay's descendants at any depth.
  QWidget* longButton = nullptr;
  for (QWidget* w : overlay->findChildren<QWidget*>()) {
    const QVariant v = w->property("dravikTool");
    if (v.isValid() && v.toInt() == 25) longButton = w;
  }
  if (!log.check(QStringLiteral("找到「长截图」按钮"), longButton != nullptr)) return 1;
  const QPointF bc = QPointF(longButton->mapTo(overlay, longButton->rect().center()));
  // Kind 1 is the press and 3 the release; kind 2, used for the bar's drag below, is a move with
  // the button held.
  testinput::postMouseEvent(window, 1, bc);
  waitMs(30);
  testinput::postMouseEvent(window, 3, bc);
  waitMs(300);
  log.check(QStringLiteral("进入长截图模式"), overlay->longCaptureActive());
  log.check(QStringLiteral("进入后工具条收起（少挡画面）"), !overlay->toolbar()->isVisible());
  ui::LongCaptureToolbar* bar = overlay->longCaptureToolbar();
  const bool barShown = bar && bar->isVisible();
  log.check(QStringLiteral("长截图工具条已显示"), barShown);

  if (barShown) {
    const QRectF sel = overlay->selection();
    const QRectF tb = overlay->longCaptureBarGeometry();
    const ui::StitchPreviewRect preview = overlay->stitchPreviewRect();
    int buttons = 0;
    for (int id = 0; id <= 4; ++id)
      if (bar->buttonFor(ui::LongCaptureToolbar::Action(id))) ++buttons;
    log.check(QStringLiteral("长截图工具条有 5 个按钮"), buttons == 5, QString::number(buttons));
    log.check(QStringLiteral("工具条在屏幕内"), QRectF(0, 0, W, H).contains(tb));
    log.check(QStringLiteral("工具条不压选区"), !tb.intersects(sel));
    // Either side of the selection is accepted, since the bar may sit above when there is no room
    // below. With a selection bottom at 700 the expected top is 708, and the 1.5 tolerance absorbs
    // rounding to whole points.
    log.check(QStringLiteral("工具条贴选区下方（间距 8）或上方"),
              std::abs(tb.top() - (sel.bottom() + 8)) < 1.5 || std::abs(tb.bottom() - (sel.top() - 8)) < 1.5,
              QStringLiteral("tb=") + rectText(tb));
    log.check(QStringLiteral("预览窗不压选区"), !preview.panel.intersects(sel));
    log.check(QStringLiteral("预览窗底边 = 选区底边"), std::abs(preview.panel.bottom() - sel.bottom()) < 1.5,
              QStringLiteral("预览 ") + rectText(preview.panel));
    log.check(QStringLiteral("预览窗宽 ≤ 264"), preview.panel.width() <= 264.5);
    log.check(QStringLiteral("预览图落在窗内"),
              preview.panel.adjusted(-0.5, -0.5, 0.5, 0.5).contains(preview.image));

    // The bar is put back here after the drag, so the later probes and screenshots see it in its
    // laid-out place.
    const QPoint remembered = bar->pos();
    // The drag starts on a button, not on empty bar, so that one gesture tests two things: the bar
    // moves, and letting go does not count as a click on the button.
    QWidget* first = bar->buttonFor(ui::LongCaptureToolbar::Save);
    QWindow* barWindow = bar->windowHandle();
    if (log.check(QStringLiteral("工具条有自己的原生窗口"), barWindow != nullptr) && first) {
      const QPointF start = QPointF(first->mapTo(bar, first->rect().center()));
      testinput::postMouseEvent(barWindow, 1, start);
      waitMs(40);
      // Six moves of 12 points carry the pointer 72 points up, and the release is posted at that
      // last point, so it adds no further movement.
      for (int i = 1; i <= 6; ++i) {
        testinput::postMouseEvent(barWindow, 2, start - QPointF(0, 12 * i));
        waitMs(20);
      }
      testinput::postMouseEvent(barWindow, 3, start - QPointF(0, 72));
      waitMs(150);
      log.check(QStringLiteral("拖动工具条：位置变了"), bar->pos() != remembered,
                QStringLiteral("%1,%2 -> %3,%4")
                    .arg(remembered.x())
                    .arg(remembered.y())
                    .arg(bar->pos().x())
                    .arg(bar->pos().y()));
      log.check(QStringLiteral("拖动工具条：抬手不触发按钮"), overlay->longCaptureActive());
      bar->moveClamped(remembered);
    }
  }

  // Pass-through: the wheel over the hole and over the mask goes to the window below.
  {
    WheelCounter counter;
    overlay->installEventFilter(&counter);
    auto under = std::make_unique<UnderWindow>();
    under->setWindowFlag(Qt::FramelessWindowHint);
    under->setGeometry(overlay->screen()->geometry());
    under->show();
    // show() puts the new screen-sized window on top, so the overlay has to be raised again before
    // the wheel events are posted; otherwise they would reach the lower window without passing
    // through anything.
    overlay->raise();
    waitMs(300);
    const QPointF hole = QPointF(overlay->mapToGlobal(overlay->selection().center().toPoint()));
    const QPointF mask = QPointF(overlay->mapToGlobal(QPoint(int(0.9 * W), int(0.9 * H))));
    testinput::postWheel(mask, -3);
    waitMs(300);
    // Both probes share one counter. The count after the mask probe is kept and subtracted from
    // the total after the hole probe: 1 after the mask and 3 in the end means 2 came through the
    // hole.
    const int maskToUnder = under->wheelCount;
    log.trace(QStringLiteral("选区洞中心上方的窗口（从上到下）：\n") + testinput::windowsAbove(hole));
    log.trace(QStringLiteral("蒙版区一点上方的窗口（从上到下）：\n") + testinput::windowsAbove(mask));
    testinput::postWheel(hole, -3);
    waitMs(300);
    const int holeToUnder = under->wheelCount - maskToUnder;
    log.trace(QStringLiteral("穿透探针：蒙版区滚轮→下层 %1 次；选区洞滚轮→下层 %2 次；覆盖层共收到 %3 次")
                  .arg(maskToUnder)
                  .arg(holeToUnder)
                  .arg(counter.count));

    WindowLevelInfo overlayInfo, barInfo;
    const bool overlayKnown = testinput::nativeWindowInfo(overlay->winId(), &overlayInfo);
    log.check(QStringLiteral("长截图期间覆盖层整窗点击穿透"), overlayKnown && overlayInfo.ignoresMouseEvents);
    const bool barKnown = bar && testinput::nativeWindowInfo(bar->winId(), &barInfo);
    log.check(QStringLiteral("长截图工具条是独立窗口且接收鼠标事件"),
              barKnown && !barInfo.ignoresMouseEvents && barInfo.visible,
              QStringLiteral("level=%1").arg(barInfo.level));
    // Switching a window to ignore the mouse can make the platform set it up anew, so the level is
    // read after the switch and must still be at least kOverlayLevel.
    log.check(QStringLiteral("覆盖层窗口层级仍在最上层（切穿透不得重置层级）"), overlayInfo.level >= kOverlayLevel,
              QStringLiteral("level=%1").arg(overlayInfo.level));
    log.check(QStringLiteral("工具条窗口层级不低于覆盖层"), barInfo.level >= overlayInfo.level,
              QStringLiteral("工具条 %1 覆盖层 %2").arg(barInfo.level).arg(overlayInfo.level));

    // While scrolling, the dimming and the hole are the veil's, a window of its own above the
    // opaque overlay.
    QWidget* veil = overlay->longCaptureVeil() ? overlay->longCaptureVeil() : overlay;
    // The image has the veil's size in logical points and a pixel ratio of 1, so overlay points
    // can serve directly as pixel positions below.
    QImage pixels(veil->size(), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out DrawWindowBackground. With the window background
    // painted, the hole would not keep the alpha 0 the image was filled with.
    veil->render(&pixels, QPoint(), QRegion(), QWidget::DrawChildren);
    const QPoint holePixel = overlay->selection().center().toPoint();
    const int holeAlpha = qAlpha(pixels.pixel(holePixel));
    const int maskAlpha = qAlpha(pixels.pixel(int(0.9 * W), int(0.9 * H)));
    log.trace(QStringLiteral("像素 alpha：选区洞=%1 蒙版区=%2").arg(holeAlpha).arg(maskAlpha));
    log.check(QStringLiteral("选区洞内像素 alpha = 0"), holeAlpha == 0);
    // The accepted range is roughly 40 to 62 percent opacity: 101/255 to 159/255. A missing mask
    // (0) and a solid one (255) both fail.
    log.check(QStringLiteral("蒙版区像素半透明（压暗）"), maskAlpha >= 101 && maskAlpha <= 159);
    log.check(QStringLiteral("覆盖层自己没有收到滚轮（全部直达下层）"), counter.count == 0);
    // If no window saw a wheel event, the injection itself did not get through, which says nothing
    // about pass-through; that case is noted instead of failed. One arrival anywhere makes both
    // delivery checks binding.
    if (maskToUnder || holeToUnder || counter.count) {
      log.check(QStringLiteral("选区洞里的滚轮落到下层窗口"), holeToUnder >= 1);
      log.check(QStringLiteral("蒙版区的滚轮也直达下层窗口（覆盖层整窗点击穿透）"), maskToUnder >= 1);
    } else {
      log.note(QStringLiteral("没有注入的滚轮事件到达任何窗口，穿透未能端到端断言"));
    }
    under->close();
    overlay->raise();
    overlay->activateWindow();
    waitMs(200);
    overlay->removeEventFilter(&counter);
  }

  probes::SyntheticCapturer* synthetic = probes::activeSyntheticCapturer;
  if (!log.check(QStringLiteral("拿到合成抓屏（--fake-capture）"), synthetic != nullptr)) return 1;
  // The overlay, its veil and the bar are on screen during the capture, so frames that included
  // the application's own windows could carry them into the stitched image.
  log.check(QStringLiteral("取帧要求排除本应用窗口"), synthetic->lastRequest().excludeOwnWindows);
  // The page scrolls for 3.5 seconds while frames are taken, and stops before the screenshot and
  // the Return key, so that stitching ends on a page at rest.
  synthetic->setScrolling(true);
  waitMs(3500);
  synthetic->setScrolling(false);
  log.trace(QStringLiteral("合成抓屏滚动了 %1 逻辑点").arg(synthetic->scrolledPoints()));
  log.grabWindow(overlay, ctx.dir, QStringLiteral("10-long-in-progress.png"));

  // The key is sent straight to the overlay object, so finishing does not depend on which window
  // has the keyboard focus.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(overlay, &enter);
  waitMs(900);
  log.check(QStringLiteral("已退出长截图模式"), !overlay->longCaptureActive());
  // outputImage() also delivers a picture for an ordinary selection, so hasStitchedImage() is
  // asked first; without a stitched result the image stays null and the next check fails.
  const QImage image = overlay->hasStitchedImage() ? overlay->outputImage() : QImage();
  if (log.check(QStringLiteral("拼出了长图"), !image.isNull())) {
    const double dpr = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    log.trace(QStringLiteral("成品 %1x%2 (dpr %3)").arg(image.width()).arg(image.height()).arg(num(dpr)));
    // The selection is in logical points and the image in device pixels, hence the factor. A 500
    // point selection at ratio 2 is 1000 pixels, so the result must be taller than 1040.
    log.check(QStringLiteral("长图确实比选区高"), image.height() > selection.height() * dpr + 40,
              QStringLiteral("成品高 %1，选区高 %2").arg(image.height()).arg(num(selection.height() * dpr)));
    const QString path = QDir(ctx.dir).filePath(QStringLiteral("11-long-result.png"));
    log.trace(QStringLiteral("long_result=") + (image.save(path) ? path : QStringLiteral("FAILED")));
    // Cuts from the full page the area the result should show, starting at the selection's corner
    // in device pixels: 400,200 at ratio 2 becomes 800,400. This relies on the page being
    // unscrolled when the capture began.
    const QImage truth = synthetic->page().copy(int(selection.left() * dpr), int(selection.top() * dpr),
                                                image.width(), image.height());
    if (truth.isNull())
      log.note(QStringLiteral("真值超出整页范围，跳过比对"));
    else
      compareWithPage(log, image, truth);
  }
  log.grabWindow(overlay, ctx.dir, QStringLiteral("12-long-done.png"));
  log.check(QStringLiteral("退出长截图后工具条回来了"), overlay->toolbar()->isVisible());
  // Leaving the mode has to undo the pass-through set on entry. An overlay that still ignored the
  // mouse would look normal but take no more clicks.
  WindowLevelInfo after;
  const bool afterKnown = testinput::nativeWindowInfo(overlay->winId(), &after);
  log.check(QStringLiteral("退出长截图后覆盖层恢复接收鼠标事件且层级不变"),
            afterKnown && !after.ignoresMouseEvents && after.level >= kOverlayLevel,
            QStringLiteral("ignoresMouse=%1 level=%2").arg(after.ignoresMouseEvents ? 1 : 0).arg(after.level));
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(overlay, &esc);
  waitMs(300);
  log.check(QStringLiteral("Esc 能关闭截图会话"), app->captureOverlays().isEmpty());
  return log.finish(QStringLiteral("LONG SELFTEST PASS"), QStringLiteral("LONG SELFTEST FAIL"));
}

}  // namespace dravik::selftest
