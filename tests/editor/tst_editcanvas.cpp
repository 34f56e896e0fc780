// The edit canvas: crop geometry, view fit and zoom, the two-level undo with merging and the
// model's history cap, crop, stitch, wheel and keys, and inline text.

#include "annotation/annotationeditor.h"
#include "annotation/textshape.h"
#include "editor/cropgeometry.h"
#include "editor/editcanvas.h"
#include "testkit/testkit.h"
#include "ui/kit/outlinedtextedit.h"

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using dravik::ui::EditCanvas;
using dravik::ui::ViewTransform;
namespace edit = dravik::edit;

namespace {
// A new QImage starts with undefined pixels, so the fill is what makes later pixel checks
// repeatable.
QImage filled(int w, int h, QColor c = Qt::darkCyan)
{
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(c);
  return img;
}

// Test fixture: a shown 800 by 600 canvas holding one plain image, with its clock replaced.
// Positions given to its helpers are in document coordinates.
struct Canvas {
  EditCanvas canvas;
  // The canvas reads its time from here, and it moves only when a test adds to it. Steps in a test
  // that leaves it alone all happen at the same instant, so time alone cannot keep their undo
  // entries apart.
  qint64 now = 0;
  explicit Canvas(QSize image = QSize(400, 300))
  {
    canvas.resize(800, 600);
    canvas.setClock([this] { return now; });
    canvas.show();
    canvas.setImage(filled(image.width(), image.height()));
  }
  // Reads the view at the moment of the call and rounds to whole pixels, so a document position
  // comes back from the canvas only to within about half a screen pixel.
  QPoint widget(QPointF doc) const { return canvas.view().toWidget(doc).toPoint(); }
  // Goes through the midpoint so that the canvas sees movement before the end point. Each step
  // asks for the view again, so a drag that pans aims its later steps with the view as already
  // moved. The modifiers go to the press and the release, not to the moves.
  void drag(QPointF from, QPointF to, Qt::KeyboardModifiers mods = {})
  {
    QTest::mousePress(&canvas, Qt::LeftButton, mods, widget(from));
    QTest::mouseMove(&canvas, widget((from + to) / 2));
    QTest::mouseMove(&canvas, widget(to));
    QTest::mouseRelease(&canvas, Qt::LeftButton, mods, widget(to));
  }
  // One rectangle annotation, one model undo entry.
  void drawRect(QPointF at)
  {
    // The tool is on for this one drag only, so mouse events that a test sends afterwards do not
    // draw another shape.
    canvas.setTool(dravik::ToolRect);
    drag(at, at + QPointF(40, 30));
    canvas.setTool(dravik::ToolNone);
  }
  // Cast to int so that QCOMPARE gets the same type on both sides when compared with a plain
  // number.
  int shapes() { return int(canvas.annotationEditor().shapes().size()); }
};
}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. The class has no fields: tests that need a canvas build their own, so
// their order does not matter.
class TestEditCanvas : public QObject {
  Q_OBJECT

 private slots:
  void cropRatioValue_data();
  void cropRatioValue();
  void clampCropRect_data();
  void clampCropRect();
  void constrainKeepsOppositeEdge();
  void cropHandleOrder();
  void fitAndZoomClamps();

  void undoMergesBurstsByKeyAndTime();
  void cropThenArrowInterleaves();
  void arbitrationSurvivesModelCap();
  void canvasStackIsCapped();
  void failedCropChangesNothing();
  void cropWithBackgroundFlattens();
  void restoreResetsGeneratedBackground();

  void stitchLinesUpAndSnaps();
  void flattenShiftsAnnotations();
  void nudgeIsOneStepPerBurst();

  void wheelChangesAttributeNotZoom();
  void ctrlWheelZoomsAboutPointer();
  void pressOutsideContentPans();
  void escapeLeavesCrop();

  void inlineTextFollowsZoom();
  void emptiedTextIsRemoved();
  void renderedImageWithBackground();
};

void TestEditCanvas::cropRatioValue_data()
{
  QTest::addColumn<QString>("text");
  QTest::addColumn<double>("expected");
  // A result of 0.0 stands for no fixed ratio, and every malformed text below must fall back to
  // it.
  QTest::newRow("free") << "free" << 0.0;
  // Taken from the image size passed in by the test: 1000 / 500 = 2.0.
  QTest::newRow("original") << "original" << 2.0;
  QTest::newRow("16:9") << "16:9" << 16.0 / 9.0;
  QTest::newRow("zero part is free") << "0:1" << 0.0;
  QTest::newRow("word part is free") << "a:1" << 0.0;
  QTest::newRow("three parts are free") << "1:2:3" << 0.0;
  QTest::newRow("empty is free") << "" << 0.0;
  QTest::newRow("negative is free") << "-4:3" << 0.0;
}

void TestEditCanvas::cropRatioValue()
{
  QFETCH(QString, text);
  QFETCH(double, expected);
  // QCOMPARE on doubles allows a small relative error, which suits 16:9. Against 0.0 that leaves
  // no slack, so the free rows need exactly zero.
  QCOMPARE(edit::cropRatioValue(text, QSizeF(1000, 500)), expected);
}

void TestEditCanvas::clampCropRect_data()
{
  QTest::addColumn<QRectF>("rect");
  QTest::addColumn<QSizeF>("image");
  QTest::addColumn<QRectF>("expected");
  QTest::newRow("inside stays") << QRectF(10, 10, 50, 50) << QSizeF(100, 100)
                                << QRectF(10, 10, 50, 50);
  QTest::newRow("grown to 10") << QRectF(10, 10, 2, 3) << QSizeF(100, 100)
                               << QRectF(10, 10, 10, 10);
  // The rectangle is moved inside, not cut: it keeps its width of 50 instead of shrinking to 45.
  QTest::newRow("negative origin") << QRectF(-5, -5, 50, 50) << QSizeF(100, 100)
                                   << QRectF(0, 0, 50, 50);
  // From x = 95 only 5 units are left, less than the minimum of 10, so the left edge moves back to
  // 90. The height of 20 already fits and stays.
  QTest::newRow("past right edge keeps 10") << QRectF(95, 0, 20, 20) << QSizeF(100, 100)
                                            << QRectF(90, 0, 10, 20);
  // The image bounds win over the minimum size: a 6 by 4 image gives a 6 by 4 crop.
  QTest::newRow("image narrower than 10") << QRectF(0, 0, 20, 20) << QSizeF(6, 4)
                                          << QRectF(0, 0, 6, 4);
}

void TestEditCanvas::clampCropRect()
{
  QFETCH(QRectF, rect);
  QFETCH(QSizeF, image);
  QFETCH(QRectF, expected);
  const QRectF r = edit::clampCropRect(rect, image);
  QCOMPARE(r, expected);
  QVERIFY(QRectF(QPointF(0, 0), image).contains(r));
}

void TestEditCanvas::constrainKeepsOppositeEdge()
{
  // Left edge dragged far right under 16:9: the height shrinks, the bottom-right stays.
  const QRectF r(600, 0, 400, 500);
  // A width of 400 at 16:9 needs a height of 225, which fits into the 500 available, so the width
  // is kept and the height gives way.
  const QRectF c = edit::constrainCropRatio(r, 16.0 / 9.0, edit::CropLeft);
  QCOMPARE(c.width(), 400.0);
  QCOMPARE(c.height(), 225.0);
  QCOMPARE(c.top(), 0.0);
  // In a 900 by 300 rectangle the largest square has sides of 300. The corner opposite the dragged
  // one is fixed at (900, 300), so the top-left corner ends at (600, 0).
  const QRectF tl = edit::constrainCropRatio(QRectF(0, 0, 900, 300), 1.0, edit::CropTopLeft);
  QCOMPARE(tl.bottomRight(), QPointF(900, 300));
  QCOMPARE(tl.size(), QSizeF(300, 300));
}

void TestEditCanvas::cropHandleOrder()
{
  const QRectF r(0, 0, 100, 100);
  // This point is within 5 of the top and left edges as well as the corner, and the corner must be
  // chosen.
  QCOMPARE(edit::cropHandleAt(r, QPointF(2, 2), 5), int(edit::CropTopLeft));
  QCOMPARE(edit::cropHandleAt(r, QPointF(50, 99), 5), int(edit::CropBottom));
  QCOMPARE(edit::cropHandleAt(r, QPointF(50, 50), 5), int(edit::CropMove));
  QCOMPARE(edit::cropHandleAt(r, QPointF(150, 50), 5), int(edit::CropNone));
  // A tiny rectangle: corners win over edges.
  QCOMPARE(edit::cropHandleAt(QRectF(0, 0, 4, 4), QPointF(2, 0), 5), int(edit::CropTopLeft));
}

void TestEditCanvas::fitAndZoomClamps()
{
  // The tighter side sets the scale: min(800 / 10, 600 / 10) * 0.8 = 48. The content is then 480
  // wide and high, and centring it leaves 160 at the left and 60 at the top.
  const ViewTransform fit = ViewTransform::fit(QRectF(0, 0, 10, 10), QRectF(0, 0, 800, 600), 0.8);
  QCOMPARE(fit.scale, 48.0);
  QCOMPARE(fit.offset, QPointF(160, 60));
  ViewTransform v = fit;
  const QPointF anchor(300, 200);
  const QPointF under = v.toDocument(anchor);
  // Asks for 48 * 1.25 = 60 and gets the upper limit of 16. The offset has to be worked out from
  // the limited scale, or the point under the anchor would drift.
  v.zoomAbout(anchor, v.scale * 1.25, 0.02, 16);
  QCOMPARE(v.scale, 16.0);
  QVERIFY((v.toDocument(anchor) - under).manhattanLength() < 1e-9);
  v.zoomAbout(anchor, 0.001, 0.02, 16);
  QCOMPARE(v.scale, 0.02);
  // Empty content in an empty viewport has no usable ratio, so the scale falls back to 1.
  QCOMPARE(ViewTransform::fit(QRectF(0, 0, 0, 0), QRectF(0, 0, 0, 0), 0.8).scale, 1.0);
}

void TestEditCanvas::undoMergesBurstsByKeyAndTime()
{
  Canvas c;
  EditCanvas& cv = c.canvas;
  // 31 pushes with one key, 100 apart on the test clock, collapse into a single entry.
  for (int i = 0; i <= 30; ++i, c.now += 100) cv.pushUndo("bg-padding");
  QCOMPARE(cv.canvasUndoDepth(), 1);
  // The last push was at 3000 and the loop left the clock at 3100, so the next push comes 1600
  // after it, too late to merge.
  c.now += 1500;
  cv.pushUndo("bg-padding");
  QCOMPARE(cv.canvasUndoDepth(), 2);
  // The clock has not moved, so the different key alone forces a new entry.
  cv.pushUndo("bg-shadow");
  QCOMPARE(cv.canvasUndoDepth(), 3);
  // An empty key never merges, not even with another empty key at the same instant, so the depth
  // goes from 3 to 5.
  cv.pushUndo("");
  cv.pushUndo("");
  QCOMPARE(cv.canvasUndoDepth(), 5);
}

void TestEditCanvas::cropThenArrowInterleaves()
{
  Canvas c;
  EditCanvas& cv = c.canvas;
  c.drawRect(QPointF(5, 5));
  c.drawRect(QPointF(300, 200));
  cv.beginCrop();
  // The largest centred square in 400 by 300 spans x from 50 to 350. The first box covers x from 5
  // to 45 and is dropped; the second starts at 300 and survives.
  cv.setCropRatio("1:1");
  QVERIFY(cv.applyCrop());
  QCOMPARE(cv.image().size(), QSize(300, 300));
  QCOMPARE(c.shapes(), 1);  // the box at (10, 10) lay outside the centred square
  c.drawRect(QPointF(100, 100));
  QCOMPARE(c.shapes(), 2);

  cv.undo();  // the rectangle drawn after the crop goes first
  QCOMPARE(c.shapes(), 1);
  QCOMPARE(cv.image().size(), QSize(300, 300));
  cv.undo();  // then the crop, with the shapes it removed
  QCOMPARE(cv.image().size(), QSize(400, 300));
  QCOMPARE(c.shapes(), 2);
  // Redo runs the other way round: the crop comes back first, then the rectangle drawn after it.
  cv.redo();
  QCOMPARE(cv.image().size(), QSize(300, 300));
  QCOMPARE(c.shapes(), 1);
  cv.redo();
  QCOMPARE(c.shapes(), 2);
  QVERIFY(cv.annotationEditor().checkInvariants().isEmpty());
}

void TestEditCanvas::arbitrationSurvivesModelCap()
{
  // A canvas step followed by more annotation edits than the model keeps: every undo before the
  // canvas step must undo an annotation, never the canvas step early.
  Canvas c(QSize(600, 600));
  EditCanvas& cv = c.canvas;
  // The image is square, so the rotation keeps its size and the positions used below stay inside
  // it.
  cv.rotateLeft();
  for (int i = 0; i < 35; ++i) c.drawRect(QPointF(10 + i * 10, 10 + i * 10));
  QCOMPARE(c.shapes(), 35);
  // The model keeps 29 steps back; every one of them undoes a shape, not the rotation.
  for (int i = 0; i < 29; ++i) {
    QCOMPARE(cv.canvasUndoDepth(), 1);
    cv.undo();
  }
  QCOMPARE(c.shapes(), 6);
  QCOMPARE(cv.canvasUndoDepth(), 1);
  // The oldest shapes are past the model's reach; the next undo is the rotation, with the
  // annotations it had.
  cv.undo();
  QCOMPARE(cv.canvasUndoDepth(), 0);
  QCOMPARE(c.shapes(), 0);
  // Redoing the rotation brings back the 6 shapes present when it was undone, not the empty state
  // right after the rotation. The model's own redo steps must still be there too, which is how the
  // next redo reaches 7.
  cv.redo();  // back to where the rotation was undone
  QCOMPARE(cv.canvasUndoDepth(), 1);
  QCOMPARE(c.shapes(), 6);
  cv.redo();
  QCOMPARE(c.shapes(), 7);
}

void TestEditCanvas::canvasStackIsCapped()
{
  Canvas c;
  // Each flip is its own entry although the clock stands still. The loop must run at least as many
  // times as the limit, so raising kMaxCanvasUndo above 31 means raising this count too.
  for (int i = 0; i < 31; ++i) c.canvas.flipHorizontal();
  QCOMPARE(c.canvas.canvasUndoDepth(), EditCanvas::kMaxCanvasUndo);
  // Flips are recorded on the canvas stack only, and the annotation model gets no entry of its
  // own.
  QVERIFY(!c.canvas.annotationEditor().canUndo());
}

void TestEditCanvas::failedCropChangesNothing()
{
  Canvas c;
  EditCanvas& cv = c.canvas;
  QSignalSpy toasts(&cv, &EditCanvas::toast);
  QVERIFY(!cv.applyCrop());  // not in crop mode: silent
  QCOMPARE(toasts.count(), 0);
  cv.document().background.type = edit::BackgroundType::Color;
  // The document was changed in place, so the canvas has to be told to lay itself out again.
  cv.refreshLayout(false);
  cv.beginCrop();
  c.drawRect(QPointF(20, 20));  // leaves crop mode: go back in with a shape present
  cv.beginCrop();
  // Taken once crop mode is on and the shape is drawn, so the later comparison covers only the
  // failed apply.
  const int depth = cv.canvasUndoDepth();
  // A press starts a new, still empty rectangle; applying it now must not flatten anything.
  QTest::mousePress(&cv, Qt::LeftButton, {}, c.widget(QPointF(-50, -50)));
  QVERIFY(!cv.applyCrop());
  QCOMPARE(toasts.count(), 1);
  QCOMPARE(toasts.last().at(0).toString(), QString("裁切区域无效"));
  QCOMPARE(cv.canvasUndoDepth(), depth);
  QCOMPARE(cv.mode(), EditCanvas::Crop);
  QCOMPARE(cv.document().background.type, edit::BackgroundType::Color);
  QCOMPARE(c.shapes(), 1);
  QTest::mouseRelease(&cv, Qt::LeftButton, {}, c.widget(QPointF(-50, -50)));
  // A press and release without movement still leaves a usable rectangle: it is grown to the
  // minimum of 10 by 10 and moved from (-50, -50) into the image.
  QCOMPARE(cv.cropRect(), QRectF(0, 0, 10, 10));
}

void TestEditCanvas::cropWithBackgroundFlattens()
{
  Canvas c(QSize(200, 100));
  EditCanvas& cv = c.canvas;
  cv.document().background.type = edit::BackgroundType::Color;
  cv.document().background.color = "#FF0000";
  cv.refreshLayout(true);
  c.drawRect(QPointF(20, 20));
  cv.beginCrop();
  // The crop rectangle starts as the whole image, so the size stays 200 by 100. The background and
  // the shape are painted into the pixels, so both must leave the document or they would be drawn
  // twice.
  QVERIFY(cv.applyCrop());
  QCOMPARE(cv.image().size(), QSize(200, 100));
  QCOMPARE(cv.document().background.type, edit::BackgroundType::Transparent);
  QCOMPARE(c.shapes(), 0);
  // The rounded frame's corner shows the red background through (a little shadow on it).
  const QColor corner(cv.image().pixel(0, 0));
  QVERIFY2(corner.red() > 200 && corner.green() < 40 && corner.blue() < 40,
           qPrintable(corner.name()));
  // One undo brings back the background setting and the shape together.
  cv.undo();
  QCOMPARE(cv.document().background.type, edit::BackgroundType::Color);
  QCOMPARE(c.shapes(), 1);
}

void TestEditCanvas::restoreResetsGeneratedBackground()
{
  Canvas c;
  EditCanvas& cv = c.canvas;
  // pushUndo stores the state before an edit, so it has to come ahead of the changes below.
  cv.pushUndo("");
  cv.document().background.type = edit::BackgroundType::Generated;
  cv.setGeneratedBackground(filled(10, 10, Qt::red));
  QSignalSpy bg(&cv, &EditCanvas::backgroundChanged);
  cv.undo();
  QCOMPARE(bg.count(), 1);
  // The restored document no longer uses a generated background, so the picture kept for it is
  // dropped as well.
  QVERIFY(cv.generatedBackground().isNull());
}

void TestEditCanvas::stitchLinesUpAndSnaps()
{
  Canvas c(QSize(100, 100));
  EditCanvas& cv = c.canvas;
  // Each image goes to the right of everything so far and is centred on the base: x = 100, y =
  // (100 - 40) / 2 = 30. The next two follow at x = 150 and x = 180.
  cv.addStitchImage(filled(50, 40), EditCanvas::Right);
  cv.addStitchImage(filled(30, 80), EditCanvas::Right);
  cv.addStitchImage(filled(20, 20), EditCanvas::Right);
  const auto& items = cv.document().items;
  QCOMPARE(items.size(), 3);
  QCOMPARE(items[0].pos, QPointF(100, 30));
  QCOMPARE(items[1].pos, QPointF(150, 10));
  QCOMPARE(items[2].pos, QPointF(180, 40));
  // Adding an image switches the mode by itself, and each addition is a separate undo step even at
  // the same instant.
  QCOMPARE(cv.mode(), EditCanvas::Stitch);
  QCOMPARE(cv.canvasUndoDepth(), 3);

  // Drag the last item so that its left edge lands a few screen pixels off the base image's
  // right edge: it snaps flush and shows a vertical guide.
  const double s = cv.view().scale;
  const QPointF grab = items[2].rect().center();
  // Moves the left edge from 180 to 5 screen pixels right of 100. Dividing by the scale turns
  // screen pixels into document units, so the distance does not depend on the fit.
  const QPointF target = grab + QPointF(100 + 5 / s - 180, 0);
  QTest::mousePress(&cv, Qt::LeftButton, {}, c.widget(grab));
  QTest::mouseMove(&cv, c.widget(target));
  QVERIFY(!cv.guides().isEmpty());
  QTest::mouseRelease(&cv, Qt::LeftButton, {}, c.widget(target));
  QCOMPARE(cv.document().items[2].pos.x(), 100.0);
  QVERIFY(cv.guides().isEmpty());
  // The whole drag adds one step to the three additions.
  QCOMPARE(cv.canvasUndoDepth(), 4);

  cv.setStitchSnapping(false);
  const QPointF grab2 = cv.document().items[2].rect().center();
  // 3 screen pixels is closer than the 5 that snapped above, so with snapping on the item would be
  // pulled back to 100.
  c.drag(grab2, grab2 + QPointF(3 / s, 0));
  QVERIFY(cv.document().items[2].pos.x() != 100.0);
}

void TestEditCanvas::flattenShiftsAnnotations()
{
  Canvas c(QSize(100, 100));
  EditCanvas& cv = c.canvas;
  cv.addStitchImage(filled(50, 50, Qt::yellow), EditCanvas::Left);
  QCOMPARE(cv.document().items[0].pos, QPointF(-50, 25));
  // Adding the image left the canvas in stitch mode, and drawing needs annotate mode.
  cv.setMode(EditCanvas::Annotate);
  c.drawRect(QPointF(-45, 30));
  const QRectF before = cv.annotationEditor().shapesBounds();
  // The joined area runs from x = -50 to 100, giving a width of 150. Its left edge becomes the new
  // zero, so annotations must move right by 50 to stay over the same pixels.
  cv.flattenStitch();
  QCOMPARE(cv.image().size(), QSize(150, 100));
  QCOMPARE(cv.document().sections.size(), 2);
  QCOMPARE(cv.annotationEditor().shapesBounds(), before.translated(50, 0));
  // Pixel (10, 50) was at (-40, 50) before the shift, which lies on the yellow image.
  QCOMPARE(QColor(cv.image().pixel(10, 50)), QColor(Qt::yellow));
  cv.beginCrop();
  QCOMPARE(cv.mode(), EditCanvas::Crop);
  // Entering and cancelling a crop leaves no undo step, so the undo below takes back the
  // flattening.
  cv.cancelCrop();
  cv.undo();
  QCOMPARE(cv.document().items.size(), 1);
  QCOMPARE(cv.image().size(), QSize(100, 100));
}

void TestEditCanvas::nudgeIsOneStepPerBurst()
{
  Canvas c(QSize(100, 100));
  EditCanvas& cv = c.canvas;
  cv.addStitchImage(filled(50, 50), EditCanvas::Right);
  const QPointF start = cv.document().items[0].pos;
  const int depth = cv.canvasUndoDepth();
  // The new item takes the arrow keys without being clicked first. A plain arrow moves it by 1 and
  // Shift by 10, and both directions merge into one step that stays separate from the addition.
  for (int i = 0; i < 5; ++i, c.now += 200) QTest::keyClick(&cv, Qt::Key_Right);
  QTest::keyClick(&cv, Qt::Key_Down, Qt::ShiftModifier);
  QCOMPARE(cv.document().items[0].pos, start + QPointF(5, 10));
  QCOMPARE(cv.canvasUndoDepth(), depth + 1);
  cv.undo();
  QCOMPARE(cv.document().items[0].pos, start);
}

void TestEditCanvas::wheelChangesAttributeNotZoom()
{
  Canvas c;
  EditCanvas& cv = c.canvas;
  cv.setTool(dravik::ToolRect);
  const double thickness = cv.annotationEditor().baseThickness();
  const double scale = cv.view().scale;
  const QPointF pos(400, 300);
  auto wheel = [&](int pixelY) {
    // Only the pixel delta is set and the angle delta is zero, as a touchpad may report it, so the
    // canvas has to count pixels.
    QWheelEvent e(pos, cv.mapToGlobal(pos), QPoint(0, pixelY), QPoint(0, 0), Qt::NoButton,
                  Qt::NoModifier, Qt::ScrollUpdate, false);
    QApplication::sendEvent(&cv, &e);
  };
  wheel(15);  // half a step each
  QCOMPARE(cv.annotationEditor().baseThickness(), thickness);
  wheel(15);
  QCOMPARE(cv.annotationEditor().baseThickness(), thickness + 1);
  wheel(15);
  // Without the discard, the 15 left over would cancel this event and the next would be only half
  // a step, leaving the value at thickness + 1.
  wheel(-15);  // reversing discards the half step
  wheel(-15);
  QCOMPARE(cv.annotationEditor().baseThickness(), thickness);
  QCOMPARE(cv.view().scale, scale);
}

void TestEditCanvas::ctrlWheelZoomsAboutPointer()
{
  Canvas c;
  EditCanvas& cv = c.canvas;
  const double scale = cv.view().scale;
  const QPointF pos(250, 200);
  const QPointF under = cv.view().toDocument(pos);
  QSignalSpy zoom(&cv, &EditCanvas::zoomChanged);
  // One notch of an ordinary wheel: an angle delta of 120 and no pixel delta. The zoom factor is
  // 1.0015 to the power 120, about 1.197.
  QWheelEvent e(pos, cv.mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton,
                Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&cv, &e);
  QVERIFY(qAbs(cv.view().scale / scale - std::pow(1.0015, 120)) < 1e-9);
  QVERIFY((cv.view().toDocument(pos) - under).manhattanLength() < 1e-6);
  QCOMPARE(zoom.count(), 1);
}

void TestEditCanvas::pressOutsideContentPans()
{
  Canvas c;
  EditCanvas& cv = c.canvas;
  cv.setTool(dravik::ToolRect);
  // A press 3 units left of the image moves the view, even with a drawing tool active.
  c.drag(QPointF(-3, 50), QPointF(-3, 120));
  QCOMPARE(c.shapes(), 0);  // a pan
  // A press 1 unit outside still counts as drawing, so a shape can be started right at the border.
  c.drag(QPointF(-1, 50), QPointF(60, 120));
  QCOMPARE(c.shapes(), 1);
  // Reached only if the shape exists, because a failed QCOMPARE returns from the test.
  const QRectF b = *cv.annotationEditor().shapes().front()->boundingRect();
  QVERIFY2(qAbs(b.left()) < 2, qPrintable(QString::number(b.left())));
}

void TestEditCanvas::escapeLeavesCrop()
{
  Canvas c;
  EditCanvas& cv = c.canvas;
  cv.beginCrop();
  QCOMPARE(cv.cropRatio(), QString("free"));
  QTest::keyClick(&cv, Qt::Key_Escape);
  QCOMPARE(cv.mode(), EditCanvas::Annotate);
  QCOMPARE(cv.image().size(), QSize(400, 300));
  // Return applies: drag the top-left corner in and crop to the rest.
  cv.beginCrop();
  // The crop starts as the whole image, so moving its corner to (50, 40) leaves 400 - 50 = 350 by
  // 300 - 40 = 260.
  c.drag(QPointF(0, 0), QPointF(50, 40));
  QTest::keyClick(&cv, Qt::Key_Return);
  QCOMPARE(cv.image().size(), QSize(350, 260));
}

void TestEditCanvas::inlineTextFollowsZoom()
{
  Canvas c;
  EditCanvas& cv = c.canvas;
  cv.setTool(dravik::ToolText);
  const QPoint at = c.widget(QPointF(100, 100));
  QTest::mouseClick(&cv, Qt::LeftButton, {}, at);
  QVERIFY(cv.isEditingText());
  QTest::keyClicks(cv.textEditor(), "hello");
  // The shape is read while the editor is still open: typing reaches the model at once, not on
  // closing. The pointer is borrowed from the model and must not outlive the shape.
  const auto* text =
      dynamic_cast<dravik::TextShape*>(cv.annotationEditor().shapes().front().get());
  QVERIFY(text);
  QCOMPARE(text->text, QString("hello"));
  const double fontSize = text->fontSize;
  cv.zoomToFit();
  const double s = cv.view().scale;
  QCOMPARE(cv.textEditor()->font().pixelSize(), int(std::lround(fontSize * s)));
  const QPointF tl = cv.view().toWidget(QPointF(text->x + text->padX, text->y + text->padY));
  // The padded corner of the text is mapped to the widget and rounded, then the editor is shifted
  // up and left by its outline margin so that its glyphs, not its frame, line up with the shape.
  QCOMPARE(cv.textEditor()->geometry().topLeft(),
           QPoint(int(std::lround(tl.x())), int(std::lround(tl.y()))) -
               QPoint(cv.textEditor()->outlineMargin(), cv.textEditor()->outlineMargin()));
  QTest::keyClick(cv.textEditor(), Qt::Key_Escape);  // keeps the typing
  QVERIFY(!cv.isEditingText());
  QCOMPARE(c.shapes(), 1);
}

void TestEditCanvas::emptiedTextIsRemoved()
{
  Canvas c;
  EditCanvas& cv = c.canvas;
  cv.setTool(dravik::ToolText);
  QTest::mouseClick(&cv, Qt::LeftButton, {}, c.widget(QPointF(100, 100)));
  QVERIFY(cv.isEditingText());
  // Ctrl+Return closes the editor. Nothing was typed, so the shape created by the click is
  // removed.
  QTest::keyClick(cv.textEditor(), Qt::Key_Return, Qt::ControlModifier);
  QVERIFY(!cv.isEditingText());
  QCOMPARE(c.shapes(), 0);
}

void TestEditCanvas::renderedImageWithBackground()
{
  Canvas c(QSize(1000, 500));
  EditCanvas& cv = c.canvas;
  // A canvas that was never given an image renders to a null image.
  QVERIFY(EditCanvas().renderedImage().isNull());
  cv.document().background.type = edit::BackgroundType::Color;
  cv.refreshLayout(true);
  const QImage out = cv.renderedImage();
  // The background adds 800 to the width and 400 to the height, which keeps the 2:1 shape. Only
  // the type was set, so the corner shows the default colour, white.
  QCOMPARE(out.size(), QSize(1800, 900));
  QCOMPARE(QColor(out.pixel(0, 0)), QColor(Qt::white));
  QCOMPARE(QColor(out.pixel(900, 450)), QColor(Qt::darkCyan));
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestEditCanvas)
#include "tst_editcanvas.moc"
