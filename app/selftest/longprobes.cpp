// The scrolling capture against real scrolling content: a window of this program with numbered
// coloured rows, and the history window's grid. Both drag the region over the content, scroll
// it (real wheel, else the scroll bar), and check that the preview grows and that the stitched
// result holds what only scrolling brought into view.
#include "app/appcontroller.h"
#include "app/selftest/flowlist.h"
#include "app/selftest/harness.h"
#include "app/selftest/qaroutines.h"
#include "capture/overlay/captureoverlay.h"
#include "history/window/historywindow.h"
#include "platform/testinput.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace dravik::selftest {
namespace {

// Thirty rows add up to 3965 points, far more than the 460 points of the window, so there is
// plenty to scroll.
constexpr int kRows = 30;

// Heights run from 70 to 199: rows 0, 1 and 2 get 70, 123 and 176. Since 53 and 130 share no
// factor, no two of the thirty rows are equally high, and the row pattern does not repeat while
// frames are being joined.
int rowHeight(int i)
{
  return (i * 53) % 130 + 70;
}

// Neighbouring rows lie 47 degrees of hue apart, at fixed saturation and brightness, so the white
// text stays readable. The result checks recompute these colours, so they and the window have to
// use this same function.
QColor rowColour(int i)
{
  return QColor::fromHsv((i * 47) % 360, 190, 210, 255);
}

// Varies number, phrase and tail so that rows differ in their text too. For i = 4 the row shows
// number 5, the second phrase, 31676 and "abcd".
QString rowText(int i)
{
  static const char* const phrases[3] = {"段落文本与数字", "more words here", "另一行不一样的说明"};
  return QStringLiteral("第 %1 段 · %2\nDravik 长截图自检 %3 %4")
      .arg(i + 1)
      .arg(QString::fromUtf8(phrases[i % 3]))
      .arg(i * 7919)
      .arg(QStringLiteral("abcdefghij").left(i % 10));
}

// Whether some sample pixel of the image is within 45 of the colour in every channel.
bool containsColour(const QImage& image, const QColor& colour)
{
  // Starting at 2 with steps of 3, the samples hit any patch at least 3x3 pixels in size. A null
  // image has no pixels to visit and gives false.
  for (int y = 2; y < image.height(); y += 3)
    for (int x = 2; x < image.width(); x += 3) {
      const QColor p = image.pixelColor(x, y);
      if (std::abs(p.red() - colour.red()) < 46 && std::abs(p.green() - colour.green()) < 46 &&
          std::abs(p.blue() - colour.blue()) < 46)
        return true;
    }
  return false;
}

// Shared steps of both probes, in a fixed order: startOver(), scroll(), the Return key, result(),
// close(). startOver() sets `overlay`, and the members that use it do not test for null, so
// nothing else may be called unless it succeeded. The overlay belongs to the application, and
// `ctx` is a reference that has to outlive the run.
struct LongRun {
  const FlowContext& ctx;
  CheckLog log;
  ui::CaptureOverlay* overlay = nullptr;
  // Logical points the content moved during scroll().
  int scrolled = 0;

  // Delivers a key press straight to the overlay, so it works whichever window has the keyboard
  // focus. No release is sent.
  void sendKey(int key)
  {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(overlay, &event);
  }

  // Starts the scrolling capture with the pointer over `global` and drags the region over it.
  // False when no long capture is running afterwards.
  bool startOver(const QRect& global, int inset)
  {
    testinput::setCursorPos(QPointF(global.center()));
    waitMs(150);
    ctx.app->startLongCapture();
    const bool opened = waitUntil([this] { return !ctx.app->captureOverlays().isEmpty(); }, 5000);
    if (!log.check(QStringLiteral("长截图会话启动"), opened)) return false;
    waitMs(400);
    overlay = primaryOverlay(ctx.app);
    // Global coordinates become overlay coordinates: on a screen that begins at x = 1920, content
    // at 2010 with an inset of 4 starts at 94. Clipping to the overlay keeps both ends of the drag
    // on it.
    const QRectF region = QRectF(global.adjusted(inset, inset, -inset, -inset))
                              .translated(-QPointF(overlay->screen()->geometry().topLeft()))
                              .intersected(QRectF(overlay->rect()));
    nativeDrag(overlay->windowHandle(), region.topLeft(), region.bottomRight(), 8, 20, 60, 400);
    // A missing selection is logged but does not decide the outcome; the state of the long capture
    // below does.
    log.check(QStringLiteral("选区已建立"), overlay->selection().width() > 0,
              QStringLiteral("%1x%2").arg(num(overlay->selection().width()), num(overlay->selection().height())));
    return log.check(QStringLiteral("框完自动进入长截图"), overlay->longCaptureActive());
  }

  // Counted in pixels of the preview image, and 0 while there is none.
  double previewHeight() const { return overlay->stitchPreviewRect().image.height(); }

  // The real wheel when injection is allowed; the scroll bar by program when the wheel moved
  // nothing.
  void scroll(QScrollBar* bar, int lines, int stepMs, const QString& wheelLabel,
              const QString& programLabel, const QString& detailFormat)
  {
    // Everything is measured from the bar's own value, not from the number of notches sent.
    const int start = bar->value();
    if (testinput::accessibilityTrusted()) {
      // The wheel is aimed at the middle of the selection, in global coordinates, so that it
      // reaches the content under the region.
      const QPointF centre = QPointF(overlay->mapToGlobal(overlay->selection().center().toPoint()));
      // A wheel turns notch by notch; sent as one burst, the notches would move the view
      // further between two grabs than the region is tall, and no frame could be joined.
      const int notches = std::max(std::abs(lines), 1);
      // With lines = -4 and stepMs = 280 each round sends four notches 70 ms apart, 32 in all. The
      // lower bound of one notch also keeps the division below from dividing by zero.
      for (int i = 0; i < 8; ++i) {
        for (int k = 0; k < notches; ++k) {
          testinput::postWheel(centre, lines > 0 ? 1 : -1);
          waitMs(std::max(stepMs / notches, 1));
        }
      }
      waitMs(400);
    }
    // Only a larger value counts as moved, so both callers have to scroll downwards.
    const bool wheelMoved = bar->value() > start;
    if (!wheelMoved)
      for (int i = 0; i < 8; ++i) {
        // Eight steps ask for 1280 points in all; the bar stops at its maximum by itself.
        bar->setValue(bar->value() + 160);
        waitMs(stepMs);
      }
    // Gives the capture time to take in the last position before the distance is read and the
    // preview measured.
    waitMs(600);
    // The distance really covered: if the bar ends after 900 of the 1280 points, 900 is stored,
    // and the expected height of the result follows from that.
    scrolled = bar->value() - start;
    log.check(wheelMoved ? wheelLabel : programLabel, bar->value() > start,
              detailFormat.arg(start).arg(bar->value()));
  }

  // A null image stands for "nothing stitched"; both probes test for it before they measure.
  QImage result() const { return overlay->hasStitchedImage() ? overlay->outputImage() : QImage(); }

  // Ends the whole session, and the check expects no overlay to be left. `overlay` must not be
  // used afterwards.
  void close()
  {
    sendKey(Qt::Key_Escape);
    waitMs(400);
    log.check(QStringLiteral("Esc 关闭截图会话"), ctx.app->captureOverlays().isEmpty());
  }
};

// The returned window owns the scroll area and all rows through Qt's parent chain, so `*area` is
// valid only while the window lives. `tops` receives the upper edge of each row in content
// coordinates, in row order.
std::unique_ptr<QWidget> buildOwnWindow(QScrollArea** area, QList<int>* tops)
{
  auto window = std::make_unique<QWidget>();
  window->setWindowTitle(QStringLiteral("Dravik 长截图自检（本应用窗口）"));
  window->resize(420, 460);
  auto* outer = new QVBoxLayout(window.get());
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(window.get());
  scroll->setWidgetResizable(true);
  auto* content = new QWidget;
  auto* rows = new QVBoxLayout(content);
  // Without margins and spacing the summed row heights are the real positions, which the search
  // for the centre row relies on.
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  int top = 0;
  for (int i = 0; i < kRows; ++i) {
    auto* label = new QLabel(rowText(i));
    // The fixed height overrides whatever the wrapped text would ask for; otherwise the rows would
    // drift from the recorded edges.
    label->setFixedHeight(rowHeight(i));
    const QColor c = rowColour(i);
    label->setStyleSheet(QStringLiteral("background: rgb(%1,%2,%3); color: #ffffff; font-size: 20px;")
                             .arg(c.red())
                             .arg(c.green())
                             .arg(c.blue()));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    rows->addWidget(label);
    // Stored before the height is added, so the edges run 0, 70, 193 and so on.
    tops->append(top);
    top += rowHeight(i);
  }
  rows->addStretch();
  scroll->setWidget(content);
  outer->addWidget(scroll);
  *area = scroll;
  return window;
}

}  // namespace

int runLongOwnProbe(const FlowContext& ctx)
{
  LongRun run{ctx, CheckLog(*ctx.out)};
  CheckLog& log = run.log;
  if (!injectionAllowed(log)) return 1;
  QDir().mkpath(ctx.dir);
  closeWelcome(ctx.app);
  QScrollArea* area = nullptr;
  QList<int> tops;
  std::unique_ptr<QWidget> window = buildOwnWindow(&area, &tops);
  // Offset from the available area, which leaves out panels and docks that could cover the
  // content.
  window->move(QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(80, 80));
  window->show();
  // The capture takes what is on the screen, so the window has to lie on top before the region is
  // drawn.
  window->raise();
  window->activateWindow();
  waitMs(900);
  log.check(QStringLiteral("自检窗口（本应用自己的窗口）已显示"), window->isVisible());

  QWidget* viewport = area->viewport();
  // The viewport and not the whole scroll area: the region then leaves out the scroll bar, whose
  // handle moves against the content.
  const QRect viewportGlobal(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
  testinput::setCursorPos(QPointF(window->frameGeometry().center()));
  if (!run.startOver(viewportGlobal, 4)) return 1;
  waitMs(1200);
  // Read after a pause so that the first frame is already in the preview; it is the baseline for
  // the growth check.
  const double before = run.previewHeight();
  log.trace(QStringLiteral("滚动前预览高度 %1").arg(num(before)));
  QScrollBar* bar = area->verticalScrollBar();
  run.scroll(bar, -4, 280, QStringLiteral("真实滚轮让窗口滚动"), QStringLiteral("程序化滚动让窗口滚动"),
             QStringLiteral("滚动 %1 → %2"));
  // Taken before Return, while the long capture is still running.
  log.grabWindow(run.overlay, ctx.dir, QStringLiteral("10-own-long-in-progress.png"));
  const double after = run.previewHeight();
  log.trace(QStringLiteral("滚动后预览高度 %1").arg(num(after)));
  // The margin of 20 pixels keeps a slight change in the preview from passing as growth.
  log.check(QStringLiteral("右侧预览随滚动变长（不再停在第一帧）"), after > before + 20,
            QStringLiteral("%1 -> %2").arg(num(before), num(after)));

  // Return ends only the long capture. The overlay stays and hands out the result until close()
  // sends Escape.
  run.sendKey(Qt::Key_Return);
  waitMs(900);
  log.check(QStringLiteral("已退出长截图模式"), !run.overlay->longCaptureActive());
  const QImage image = run.result();
  if (log.check(QStringLiteral("拼出了长图"), !image.isNull())) {
    const double dpr = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    const QString path = QDir(ctx.dir).filePath(QStringLiteral("11-own-long-result.png"));
    log.trace(QStringLiteral("成品 %1x%2 (dpr %3)").arg(image.width()).arg(image.height()).arg(num(dpr)));
    log.trace(QStringLiteral("成品已保存 ") + path);
    image.save(path);
    // The selection is in logical points and the image in pixels, so the ratio has to be applied
    // before they are compared.
    const double selectionHeight = run.overlay->selection().height() * dpr;
    log.check(QStringLiteral("长图比选区高（拼进了滚动后的画面）"), image.height() > selectionHeight + 40,
              QStringLiteral("成品高 %1，选区高 %2").arg(image.height()).arg(num(selectionHeight)));
    // With a selection 400 high, 1280 points scrolled and a ratio of 2, the image needs at least
    // 800 + 0.95 * 2560 = 3232 pixels. The missing 5 % of the distance is tolerance.
    const double covered = selectionHeight + 0.95 * run.scrolled * dpr;
    log.check(QStringLiteral("长图拼进了滚过的全部内容"), image.height() >= covered,
              QStringLiteral("成品高 %1，选区高 %2 + 滚动 %3").arg(image.height()).arg(num(selectionHeight)).arg(run.scrolled));
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // The line through the middle of the viewport, in content coordinates. The loop keeps the last
    // row starting at or above it: with the bar at 1280 and a viewport 460 high, the line is 1510,
    // and row 12, which spans 1478 to 1664, is chosen. That row was out of view before scrolling.
    const int centreLine = bar->value() + viewport->height() / 2;
    int centreRow = 0;
    for (int i = 0; i < tops.size(); ++i)
      if (tops[i] <= centreLine) centreRow = i;
    log.check(QStringLiteral("成品含滚动后新出现的行（视口中心那行）"),
              containsColour(rgb, rowColour(centreRow)),
              QStringLiteral("第 %1 行，滚动 %2").arg(centreRow + 1).arg(bar->value()));
    int found = 0;
    // Looks for every third row, ten candidates at most, and stops at six hits because three
    // already satisfy the check.
    for (int i = 0; i < kRows && found < 6; i += 3)
      if (containsColour(rgb, rowColour(i))) ++found;
    log.check(QStringLiteral("成品含多行内容（不是空桌面）"), found >= 3, QStringLiteral("%1 行").arg(found));
  }
  run.close();
  window->close();
  return log.finish(QStringLiteral("LONG OWN PROBE PASS"), QStringLiteral("LONG OWN PROBE FAIL"));
}

// Follows the same steps as the probe with its own window, but the content depends on the stored
// history. No colours are known in advance, so the result is judged by its height alone.
int runLongHistoryProbe(const FlowContext& ctx)
{
  LongRun run{ctx, CheckLog(*ctx.out)};
  CheckLog& log = run.log;
  if (!injectionAllowed(log)) return 1;
  QDir().mkpath(ctx.dir);
  closeWelcome(ctx.app);
  ctx.app->showHistory();
  waitMs(1500);
  QWidget* history = ctx.app->historyWindow();
  if (!log.check(QStringLiteral("历史页已打开"), history && history->isVisible())) return 1;
  history->raise();
  waitMs(300);
  QAbstractScrollArea* grid = nullptr;
  // Requires a visible area with a scroll range, so the history has to hold more than fits into
  // the window; otherwise the probe ends here. If several areas qualify, the last one is used.
  for (QAbstractScrollArea* a : history->findChildren<QAbstractScrollArea*>())
    if (a->isVisible() && a->verticalScrollBar() && a->verticalScrollBar()->maximum() > 0) grid = a;
  if (!log.check(QStringLiteral("找到可滚动的历史网格"), grid != nullptr)) return 1;
  // Covers the whole grid, frame included; the inset of 6 given to startOver() trims its edges.
  const QRect gridGlobal(grid->mapToGlobal(QPoint(0, 0)), grid->size());
  log.trace(QStringLiteral("历史网格 %1,%2 %3x%4，滚动范围 0..%5")
                .arg(gridGlobal.x())
                .arg(gridGlobal.y())
                .arg(gridGlobal.width())
                .arg(gridGlobal.height())
                .arg(grid->verticalScrollBar()->maximum()));
  if (!run.startOver(gridGlobal, 6)) return 1;
  waitMs(1200);
  const double before = run.previewHeight();
  // Six notches per round, 50 ms apart, make 48 in all.
  run.scroll(grid->verticalScrollBar(), -6, 300, QStringLiteral("真实滚轮让历史页滚动"),
             QStringLiteral("程序化滚动让历史页滚动"), QStringLiteral("%1 → %2"));
  // Grabs the overlay through its native window while the capture is still running. Without a
  // screen the picture is left out and the probe goes on.
  if (QScreen* screen = run.overlay->screen())
    screen->grabWindow(run.overlay->winId(), 0, 0, -1, -1)
        .save(QDir(ctx.dir).filePath(QStringLiteral("20-history-long-in-progress.png")));
  const double after = run.previewHeight();
  log.trace(QStringLiteral("预览高度 %1 -> %2").arg(num(before), num(after)));
  log.check(QStringLiteral("右侧预览随滚动变长（不再停在第一帧）"), after > before + 20,
            QStringLiteral("%1 -> %2").arg(num(before), num(after)));
  run.sendKey(Qt::Key_Return);
  waitMs(900);
  const QImage image = run.result();
  if (log.check(QStringLiteral("拼出了长图"), !image.isNull())) {
    // A ratio of zero or less is replaced by 1, so the expected heights below cannot collapse to
    // nothing.
    const double dpr = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    image.save(QDir(ctx.dir).filePath(QStringLiteral("21-history-long-result.png")));
    const double selectionHeight = run.overlay->selection().height() * dpr;
    log.trace(QStringLiteral("成品 %1x%2（选区高 %3）").arg(image.width()).arg(image.height()).arg(num(selectionHeight)));
    log.check(QStringLiteral("长图比选区高（拼进了滚动后的画面）"), image.height() > selectionHeight + 40,
              QStringLiteral("成品高 %1").arg(image.height()));
    // Every frame overlapped the one before: nothing scrolled past may be missing.
    const double covered = selectionHeight + 0.95 * run.scrolled * dpr;
    log.check(QStringLiteral("长图拼进了滚过的全部内容"), image.height() >= covered,
              QStringLiteral("成品高 %1，选区高 %2 + 滚动 %3").arg(image.height()).arg(num(selectionHeight)).arg(run.scrolled));
  }
  // The capture session ends before the history window that it was watching is closed.
  run.close();
  history->close();
  return log.finish(QStringLiteral("LONG HISTORY PROBE PASS"), QStringLiteral("LONG HISTORY PROBE FAIL"));
}

}  // namespace dravik::selftest
