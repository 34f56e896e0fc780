// The window QA's image-editor sections: a fixed walk through the document operations, extreme
// image sizes, and random operations with fixed seeds.
#include "annotation/annotationeditor.h"
#include "app/appcontroller.h"
#include "app/selftest/windowsqa.h"
#include "core/settingsstore.h"
#include "editor/editcanvas.h"
#include "editor/editwindow.h"
#include "platform/testinput.h"
#include "ui/dialogs/dialogcard.h"

#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace dravik::selftest {

namespace {

using ui::EditCanvas;
using ui::EditWindow;

// Exercises the image editor on two levels: strokes arrive as native mouse events, while rotation,
// crop, background, stitching and undo are called on the canvas directly. A section opens an
// image, finds the editor window by class name and judges the result by the size of the base
// image, the size of the export, the number of annotations and the number of stitched layers. The
// helpers carry a point from image to canvas to window coordinates. Undo ties the steps together,
// as the walk and the random run both unwind to the source image. An editor is closed before the
// next opens, because the lookup returns the first visible one.
QString sizeText(QSize size)
{
  return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// One flat colour is enough, since the checks look at sizes and counts and not at pixels.
QImage filledImage(QSize size, QColor colour)
{
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(colour);
  return image;
}

// Counts annotations alone; stitched pictures are kept in document().items and are checked there.
int shapeCount(EditCanvas* canvas)
{
  return int(canvas->annotationEditor().shapes().size());
}

// Image point to canvas widget point under the canvas's current view.
QPointF toCanvas(EditCanvas* canvas, QPointF p)
{
  // With a scale of 0.5 and an offset of (100, 40), image point (80, 160) becomes canvas point
  // (140, 120). The view has to be read just before a drag, because rotating, resizing or adding a
  // background can change it.
  const auto& view = canvas->view();
  return QPointF(p.x() * view.scale + view.offset.x(), p.y() * view.scale + view.offset.y());
}

// A real drag on the canvas, in canvas widget coordinates, through the editor's native window.
void dragOnCanvas(EditWindow* window, QPointF from, QPointF to, int steps, int pressMs, int stepMs,
                  int releaseMs)
{
  QWindow* native = window->windowHandle();
  // Events are posted to the top-level native window, so the canvas's place inside it is added to
  // each point.
  const QPointF origin = window->canvas()->mapTo(window, QPoint(0, 0));
  testinput::postMouseEvent(native, 1, origin + from);
  waitMs(pressMs);
  // With 6 steps the moves lie at 1/6, 2/6 and so on up to 6/6, so the last one is already at the
  // release point. The cast to double matters: integer division would give 0 for each step but the
  // last.
  for (int i = 1; i <= steps; ++i) {
    testinput::postMouseEvent(native, 2, origin + from + (to - from) * (double(i) / steps));
    waitMs(stepMs);
  }
  testinput::postMouseEvent(native, 3, origin + to);
  waitMs(releaseMs);
}

// Both ends are converted with the view as it is before the press. One such drag takes at least 25
// + 6 x 15 + 90 = 205 ms.
void drawImageDrag(EditWindow* window, ToolType tool, QPointF from, QPointF to)
{
  EditCanvas* canvas = window->canvas();
  canvas->setTool(tool);
  dragOnCanvas(window, toCanvas(canvas, from), toCanvas(canvas, to), 6, 25, 15, 90);
}

// The undo entry has to be pushed before the change, or undo would bring back the state already
// altered. The document is edited in place, so the signal and the layout refresh must be triggered
// here by hand.
void setBackground(EditCanvas* canvas, const std::function<void(edit::BackgroundSettings&)>& change)
{
  canvas->pushUndo(QString());
  change(canvas->document().background);
  emit canvas->backgroundChanged();
  canvas->refreshLayout(true);
}

}  // namespace

// The parts run on one window and build on each other: a part undoes its own edits or takes a new
// baseline before the next begins. An added or removed edit therefore has to be matched in the
// undo calls that follow it.
void WindowsQa::editorWalkthrough()
{
  m_log.section(QStringLiteral("B. 图片编辑：画 / 旋转 / 裁剪 / 背景 / 拼接 / 撤销链"));
  const QSize source(900, 600);
  const QSize turned(600, 900);
  QImage image(source, QImage::Format_ARGB32_Premultiplied);
  {
    // The inner block ends the painter before the image is passed on. The gradient fill covers the
    // full rectangle, which matters because a new QImage starts with undefined pixels.
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 900, 600);
    gradient.setColorAt(0, QColor(40, 90, 200, 255));
    gradient.setColorAt(1, QColor(240, 150, 30, 255));
    painter.fillRect(image.rect(), gradient);
    QFont font = painter.font();
    font.setPixelSize(40);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(60, 120), QStringLiteral("Dravik QA 2026"));
    painter.drawText(QPointF(60, 300), QStringLiteral("Hello world marker line"));
  }
  m_app->openEditor(image);
  waitMs(800);
  auto* window = static_cast<EditWindow*>(findTopLevel("dravik::ui::EditWindow"));
  if (!check(QStringLiteral("编辑页已打开"), window)) return;
  EditCanvas* canvas = window->canvas();
  // The base picture without decoration; rendered below is the export, which also takes in
  // background and stitched layers.
  const auto size = [canvas] { return canvas->image().size(); };
  const auto rendered = [canvas] { return canvas->renderedImage().size(); };
  scanCheck(QStringLiteral("编辑页没有被裁的文字"), window);

  // Taken as a baseline, so the check asks for four more shapes and does not depend on how many
  // were there at the start.
  const int count0 = shapeCount(canvas);
  drawImageDrag(window, ToolRect, {80, 160}, {380, 260});
  drawImageDrag(window, ToolArrow, {450, 200}, {700, 120});
  drawImageDrag(window, ToolPen, {100, 400}, {500, 520});
  drawImageDrag(window, ToolMosaic, {600, 350}, {820, 480});
  const int count1 = shapeCount(canvas);
  check(QStringLiteral("编辑页画了 4 个标注"), count1 == count0 + 4, QString::number(count1 - count0));
  // Kept as the reference size for the background check further down.
  const QSize plain = rendered();
  check(QStringLiteral("无背景时导出尺寸 = 原图"), plain == source, sizeText(plain));

  canvas->rotateLeft();
  waitMs(200);
  check(QStringLiteral("逆时针旋转：宽高互换"), size() == turned, sizeText(size()));
  check(QStringLiteral("旋转后标注仍在"), shapeCount(canvas) == count1);
  canvas->flipHorizontal();
  waitMs(200);
  // Rotation and flip are two separate undo steps, hence the calls in pairs. The flip does not
  // alter the size, so after both redos the image must again measure 600x900.
  canvas->undo();
  canvas->undo();
  waitMs(200);
  check(QStringLiteral("撤销旋转 + 翻转回到原图尺寸"), size() == source, sizeText(size()));
  check(QStringLiteral("撤销旋转翻转后标注数不变"), shapeCount(canvas) == count1);
  canvas->redo();
  canvas->redo();
  waitMs(200);
  check(QStringLiteral("重做后又是旋转 + 翻转的尺寸"), size() == turned);
  canvas->undo();
  canvas->undo();
  waitMs(100);
  check(QStringLiteral("重做后再撤两步回到原图尺寸"), size() == source, sizeText(size()));

  window->setSection(EditWindow::Crop);
  waitMs(200);
  canvas->beginCrop();
  canvas->setCropRatio(QStringLiteral("1:1"));
  waitMs(100);
  // The return value is part of the check, because a refused crop would leave the image at
  // 900x600.
  const bool applied = canvas->applyCrop();
  waitMs(200);
  check(QStringLiteral("1:1 裁剪确认"), applied && size().width() == size().height(), sizeText(size()));
  canvas->undo();
  waitMs(200);
  check(QStringLiteral("撤销裁剪回到原尺寸"), size() == source,
        QStringLiteral("%1 can=%2 mode=%3").arg(sizeText(size())).arg(int(canvas->canUndo())).arg(int(canvas->mode())));

  window->setSection(EditWindow::Background);
  waitMs(300);
  // This call and the 16:9 one below each push their own undo entry, so the ratio can be undone
  // while the colour stays.
  setBackground(canvas, [](edit::BackgroundSettings& b) {
    b.type = edit::BackgroundType::Color;
    b.color = QStringLiteral("#1E88E5");
    b.padding = 30.0;
    b.cornerRadius = 10.0;
    b.shadowSize = 40.0;
  });
  waitMs(300);
  const QSize withBackground = rendered();
  check(QStringLiteral("加背景 + 内边距后导出变大"),
        withBackground.width() > plain.width() && withBackground.height() > plain.height(), sizeText(withBackground));
  setBackground(canvas, [](edit::BackgroundSettings& b) { b.aspectRatio = QStringLiteral("16:9"); });
  waitMs(200);
  // The ratio may differ from 1.778 by less than 0.05, which leaves room for rounding to whole
  // pixels. The height is tested first to keep the division away from zero.
  const QSize ratioSize = rendered();
  check(QStringLiteral("16:9 比例导出"),
        ratioSize.height() > 0 && std::abs(double(ratioSize.width()) / ratioSize.height() - 16.0 / 9.0) < 0.05,
        sizeText(ratioSize));
  grabWindow(window, QStringLiteral("edit-background.png"));

  window->setSection(EditWindow::Edit);
  waitMs(200);
  drawImageDrag(window, ToolRect, {120, 450}, {300, 560});
  check(QStringLiteral("背景开着也能画"), shapeCount(canvas) == count1 + 1);
  canvas->undo();
  canvas->undo();
  waitMs(200);
  const edit::BackgroundSettings& background = canvas->document().background;
  check(QStringLiteral("撤销到背景之前"),
        !(background.type != edit::BackgroundType::Transparent &&
          background.aspectRatio != QLatin1String("auto") && rendered() == ratioSize));

  window->setSection(EditWindow::Stitch);
  waitMs(200);
  // Measured anew, since the undo calls have changed the document and the earlier sizes are no
  // longer a valid reference.
  const QSize before = rendered();
  canvas->addStitchImage(filledImage({500, 300}, QColor(30, 160, 90, 255)), EditCanvas::Bottom);
  waitMs(300);
  const QSize after = rendered();
  check(QStringLiteral("拼接后导出变高"), after.height() > before.height(),
        QStringLiteral("%1 -> %2").arg(before.height()).arg(after.height()));
  // Leaving the stitch section keeps the pieces movable; they become one picture when the user
  // agrees to merge them (asked before a crop or a rotation).
  window->setSection(EditWindow::Edit);
  waitMs(300);
  check(QStringLiteral("离开拼接后拼接图仍在导出里"), rendered() == after && canvas->document().items.size() == 1,
        QStringLiteral("%1 layers=%2").arg(sizeText(rendered())).arg(canvas->document().items.size()));
  // Moves the stitched picture from the layer list into the base image, so the list must be empty
  // afterwards. It is an undo step of its own: the undo below has to bring back exactly one layer.
  canvas->flattenStitch();
  waitMs(200);
  check(QStringLiteral("合并后图层已拍平"), canvas->document().items.isEmpty(),
        QString::number(canvas->document().items.size()));
  // Logged for the reader and not checked, so a difference between the two sizes does not fail the
  // run.
  m_log.note(QStringLiteral("拍平前后导出尺寸（有背景）：%1 -> %2").arg(sizeText(after), sizeText(rendered())));
  canvas->undo();
  waitMs(200);
  check(QStringLiteral("撤销拍平：拼接图回到图层"), canvas->document().items.size() == 1,
        QStringLiteral("layers=%1 %2").arg(canvas->document().items.size()).arg(sizeText(size())));
  // The walk makes about a dozen edits, so many of the 40 calls meet an empty undo stack, which
  // must do no harm. The same holds for the redo calls that follow.
  for (int i = 0; i < 40; ++i) canvas->undo();
  waitMs(300);
  check(QStringLiteral("撤销到底后回到原图"),
        size() == source && canvas->document().background.type == edit::BackgroundType::Transparent,
        QStringLiteral("%1 bg=%2")
            .arg(sizeText(size()))
            .arg(int(canvas->document().background.type != edit::BackgroundType::Transparent)));
  for (int i = 0; i < 40; ++i) canvas->redo();
  waitMs(300);
  check(QStringLiteral("重做到底不崩，窗口仍在"), window->isVisible());
  window->close();
  waitMs(300);
}

// Runs the same short job on each size: one rectangle, zoom, rotation and export. A window that
// does not open fails its own check, and the loop goes on with the next size.
void WindowsQa::extremeImages()
{
  m_log.section(QStringLiteral("E. 编辑页：超大图 / 极小图 / 空图"));
  // At four bytes a pixel the 8000x6000 picture takes 192,000,000 bytes for a single copy, so this
  // case also loads the memory.
  const struct {
    const char* name;
    QSize size;
  } cases[] = {{"1x1", {1, 1}}, {"3x2", {3, 2}}, {"10x4000 细长", {10, 4000}}, {"8000x6000 超大", {8000, 6000}}};
  for (const auto& c : cases) {
    const QString name = QString::fromUtf8(c.name);
    const QImage image = filledImage(c.size, QColor(90, 140, 220, 255));
    QElapsedTimer timer;
    timer.start();
    m_app->openEditor(image);
    waitMs(600);
    auto* window = static_cast<EditWindow*>(findTopLevel("dravik::ui::EditWindow"));
    if (!check(QStringLiteral("打开 ") + name, window)) continue;
    // Includes the fixed wait of 600 ms, just as the work time below includes 300 ms; the figures
    // serve for comparison between runs and have no limit set on them.
    const qint64 openMs = timer.elapsed();
    EditCanvas* canvas = window->canvas();
    timer.restart();
    canvas->setTool(ToolRect);
    // The stroke goes straight to the annotation model in place of mouse events, so it does not
    // depend on how large the picture appears on screen.
    AnnotationEditor& model = canvas->annotationEditor();
    // Integer halves with a floor of 1: 10x4000 gives 5 and 2000, while 1x1 would give 0 and is
    // raised to 1, so the rectangle keeps an extent.
    const double w = std::max(c.size.width() / 2, 1);
    const double h = std::max(c.size.height() / 2, 1);
    model.pointerPress(0, 0, 15);
    model.pointerMove(0, 0, w, h, false);
    model.pointerRelease();
    canvas->zoomBy(2.0);
    canvas->zoomToFit();
    canvas->rotateLeft();
    waitMs(300);
    const QImage out = canvas->renderedImage();
    const qint64 workMs = timer.elapsed();
    // One rotation swaps the sides, so 10x4000 must export as 4000x10. The zoom calls before it
    // must have no influence on the export size.
    check(QStringLiteral("编辑 + 导出 ") + name, !out.isNull() && out.size() == c.size.transposed(),
          QStringLiteral("open=%1ms work=%2ms out=%3").arg(openMs).arg(workMs).arg(sizeText(out.size())));
    window->close();
    waitMs(400);
  }
  {
    // Built here directly and not through the controller, so it is destroyed at the end of the
    // block. A null image must leave the canvas without an image.
    EditWindow empty(m_store->config());
    empty.openImage(QImage());
    waitMs(300);
    check(QStringLiteral("openImage(空图) 不崩"), !empty.canvas()->hasImage(),
          QStringLiteral("hasImage=%1").arg(int(empty.canvas()->hasImage())));
  }
}

// Each seed gets a new editor and a new engine, then runs random operations, looks for a lost
// window or an impossible export, and finally unwinds with undo. The operations depend on the
// numbers drawn before them, so an added or removed draw changes the whole rest of the sequence.
void WindowsQa::randomEditor()
{
  m_log.section(QStringLiteral("F. 图片编辑页：随机组合 画 / 旋转 / 翻转 / 裁剪 / 背景 / 拼接 / 撤销重做 / 缩放窗口"));
  // The tables here are indexed with literal bounds further down (8, 4, 5, 5 and 4), so a changed
  // table needs its bound changed too.
  static const ToolType kTools[] = {ToolRect, ToolArrow, ToolPen, ToolMarker,
                                    ToolMosaic, ToolSequence, ToolSmartErase, ToolSpotlight};
  static const edit::BackgroundType kTypes[] = {edit::BackgroundType::Transparent, edit::BackgroundType::Color,
                                                edit::BackgroundType::Blurred, edit::BackgroundType::Generated};
  static const char* const kBackgroundRatios[] = {"auto", "1:1", "16:9", "9:16", "4:3"};
  static const char* const kCropRatios[] = {"free", "original", "1:1", "4:3", "16:9"};
  static const EditCanvas::StitchSide kSides[] = {EditCanvas::Bottom, EditCanvas::Top, EditCanvas::Left,
                                                  EditCanvas::Right};
  // The full run makes 5 x 70 = 350 steps, the quick one 2 x 30 = 60.
  const QList<quint32> seeds = m_quick ? QList<quint32>{11, 20261017} : QList<quint32>{11, 12, 13, 14, 20261017};
  const int steps = m_quick ? 30 : 70;
  if (m_quick)
    m_log.note(QStringLiteral("快速模式：%1 个种子 × %2 步（完整：5 × 70）").arg(seeds.size()).arg(steps));
  const QSize start(700, 500);

  for (const quint32 seed : seeds) {
    m_app->openEditor(filledImage(start, QColor(70, 120, 200, 255)));
    waitMs(600);
    auto* window = static_cast<EditWindow*>(findTopLevel("dravik::ui::EditWindow"));
    if (!window) {
      check(QStringLiteral("编辑页已打开（乱操作）"), false);
      continue;
    }
    EditCanvas* canvas = window->canvas();
    std::mt19937 engine(seed);
    const auto rint = [&engine](int n) { return randomInt(engine, n); };
    const auto rreal = [&engine](double lo, double hi) { return randomReal(engine, lo, hi); };
    bool alive = true;
    QString message;
    int docOps = 0;
    for (int step = 0; step < steps && alive; ++step) {
      // The weights lie in the case labels: 4 of 14 values draw, 2 undo, 1 redoes, and 5 are
      // document edits counted in docOps.
      const int op = rint(14);
      switch (op) {
        case 0:
        case 1:
        case 2:
        case 3: {
          // Outside annotation mode a drag would not draw. The step is then used up without
          // drawing any coordinates from the engine.
          if (canvas->mode() != EditCanvas::Annotate) break;
          canvas->setTool(kTools[rint(8)]);
          QPointF a, b;
          // One statement per number fixes the order of the draws. As arguments of a single call
          // they could be evaluated in another order by another compiler, and a seed would no
          // longer repeat its run.
          a.setY(rreal(30, canvas->height() - 30));
          a.setX(rreal(30, canvas->width() - 30));
          b.setY(rreal(30, canvas->height() - 30));
          b.setX(rreal(30, canvas->width() - 30));
          // Both ends stay inside the canvas, clear of its edges.
          const auto clampIn = [canvas](QPointF p) {
            return QPointF(std::clamp(p.x(), 24.0, double(canvas->width() - 24)),
                           std::clamp(p.y(), 24.0, double(canvas->height() - 24)));
          };
          dragOnCanvas(window, clampIn(b), clampIn(a), 4, 20, 12, 60);
          break;
        }
        case 4:
          // Counts attempts and is not reduced by undo, and a cancelled crop counts as well, so
          // the figure errs on the high side.
          ++docOps;
          canvas->rotateLeft();
          break;
        case 5:
          ++docOps;
          canvas->flipHorizontal();
          break;
        case 6:
        case 7: canvas->undo(); break;
        case 8: canvas->redo(); break;
        case 9: {
          window->setSection(EditWindow::Background);
          ++docOps;
          // Drawn before setBackground is called, again one per statement, to keep the sequence of
          // a seed fixed.
          const edit::BackgroundType type = kTypes[rint(4)];
          const double padding = rreal(0, 100);
          const double radius = rreal(0, 60);
          const double shadow = rreal(0, 100);
          const QString ratio = QString::fromLatin1(kBackgroundRatios[rint(5)]);
          setBackground(canvas, [&](edit::BackgroundSettings& b) {
            b.type = type;
            b.padding = padding;
            b.cornerRadius = radius;
            b.shadowSize = shadow;
            b.aspectRatio = ratio;
          });
          break;
        }
        case 10: {
          window->setSection(EditWindow::Stitch);
          ++docOps;
          // Heights run from 20 to 419 and widths from 20 to 519, so a stitched piece is never
          // empty.
          const int h = rint(400) + 20;
          const int w = rint(500) + 20;
          const int blue = rint(255);
          const int green = rint(255);
          const int red = rint(255);
          canvas->addStitchImage(filledImage({w, h}, QColor(red, green, blue, 255)), kSides[rint(4)]);
          break;
        }
        case 11: {
          window->setSection(EditWindow::Crop);
          ++docOps;
          canvas->beginCrop();
          canvas->setCropRatio(QString::fromLatin1(kCropRatios[rint(5)]));
          // Two of three values apply the crop and one cancels it, so both ways out of crop mode
          // are taken.
          if (rint(3) != 0)
            canvas->applyCrop();
          else
            canvas->cancelCrop();
          break;
        }
        case 12: window->setSection(EditWindow::Edit); break;
        case 13: {
          // The floor wins for small draws: a draw of 10 gives 610 and is raised to 640. The
          // window thus stays at least 900 wide and 640 high.
          const int h = std::max(rint(300) + 600, 640);
          const int w = std::max(rint(400) + 750, 900);
          window->resize(w, h);
          break;
        }
      }
      waitMs(40);
      // A question the step raised (merging stitched images before a crop) is answered as a
      // user would before going on: the next drag would otherwise land on the card, and a drag
      // from its selected text starts a drag-and-drop loop that the posted release never ends.
      for (ui::dialogs::DialogCard* card : window->findChildren<ui::dialogs::DialogCard*>())
        if (card->isVisible() && !card->isFinished()) card->cancel();
      if (!window->isVisible()) {
        alive = false;
        message = QStringLiteral("第 %1 步（op=%2）后窗口消失").arg(step).arg(op);
        break;
      }
      // Renders the export at steps 0, 8, 16 and so on, which makes 4 exports in 30 steps and 9 in
      // 70.
      if (step % 8 == 0) {
        const QImage out = canvas->renderedImage();
        if (out.isNull() || out.width() <= 0 || out.height() <= 0 || canvas->image().size().isEmpty()) {
          alive = false;
          message = QStringLiteral("第 %1 步（op=%2）后导出为空 / 底图为空").arg(step).arg(op);
        }
        // Repeated stitching makes the picture grow, and this bound stops the run before the size
        // gets out of hand. Clearing alive ends the loop through its condition.
        if (out.width() > 20000 || out.height() > 20000) {
          alive = false;
          message = QStringLiteral("第 %1 步导出尺寸失控 %2x%3").arg(step).arg(out.width()).arg(out.height());
        }
      }
    }
    // Confirmation questions (merging a stitch before a crop) that the random run raised.
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->isWindow() && child->isVisible()) child->close();
    check(QStringLiteral("编辑页乱操作 seed=%1").arg(seed), alive, message);
    // A run that has failed is not unwound, as its canvas can no longer be relied on; the next
    // seed starts with a new window.
    if (!alive) {
      window->close();
      waitMs(400);
      continue;
    }
    // Far more calls than the 70 steps of the longest run, so the number of calls is not what
    // keeps the canvas from reaching the start.
    for (int i = 0; i < 200; ++i) canvas->undo();
    waitMs(300);
    const QSize size = canvas->image().size();
    const bool hasBackground = canvas->document().background.type != edit::BackgroundType::Transparent;
    const int layers = int(canvas->document().items.size());
    // The size alone would not do, since a background or a leftover layer does not have to change
    // the base image; all three must be as at the start.
    const bool back = size == start && !hasBackground && layers == 0;
    const QString summary = QStringLiteral("docOps=%1 %2 bg=%3 layers=%4")
                                .arg(docOps)
                                .arg(sizeText(size))
                                .arg(int(hasBackground))
                                .arg(layers);
    // The undo stack has a limit, and once it is full the original state may have dropped out of
    // it. Within 5 edits of the limit the outcome is therefore noted and not checked: with a limit
    // of 50, that would begin at 46 edits.
    if (docOps > EditCanvas::kMaxCanvasUndo - 5)
      m_log.note(QStringLiteral("乱操作 seed=%1 文档级编辑 %2 次，接近撤销栈上限 %3 步，不断言回到原图（%4）")
                     .arg(seed)
                     .arg(docOps)
                     .arg(EditCanvas::kMaxCanvasUndo)
                     .arg(back ? QStringLiteral("仍回到了") : QStringLiteral("没回到")));
    else
      check(QStringLiteral("乱操作后撤销到底：回到原图 seed=%1").arg(seed), back, summary);
    window->close();
    waitMs(400);
  }
}

}  // namespace dravik::selftest
