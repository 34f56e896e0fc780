/*
 * Drives an annotation editor the way its host would and checks the shapes, options and undo
 * history that result. Most tests choose a tool, send a press, some moves and a release, then
 * inspect the shape handed back, while others load a JSON document through restore and check
 * painting or whole-document changes. The history starts with one entry for the empty document, so
 * after n recorded edits it holds n + 1 entries until its limit is reached. Shape pointers come
 * from the editor's own list and aren't freed by the tests.
 */
#include <QtTest>

#include "annotation/annotationeditor.h"
#include "annotation/arrowshape.h"
#include "annotation/circleshape.h"
#include "annotation/lineshape.h"
#include "annotation/magnifiershape.h"
#include "annotation/markerrectshape.h"
#include "annotation/mosaicpathshape.h"
#include "annotation/mosaicshape.h"
#include "annotation/pathshape.h"
#include "annotation/rectshape.h"
#include "annotation/sequenceshape.h"
#include "annotation/shapefactory.h"
#include "annotation/smarteraseshape.h"
#include "annotation/spotlightshape.h"
#include "annotation/textshape.h"
#include "annotation/watermarkshape.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>

using namespace dravik;

namespace {

// Hit tolerance passed to each press and handle lookup. Tests that want to hit a body or an edge
// keep their press point further than this from the corners.
constexpr double kTol = 15;

// One drag gesture as a host forwards it.
BaseShape* drag(AnnotationEditor& e, QPointF from, QPointF to, bool shift = false)
{
  // The start point goes along with each move, and the halfway move gives freehand tools an
  // intermediate point. The shape comes from the release, which is also where the editor decides
  // whether to keep it.
  e.pointerPress(from.x(), from.y(), kTol);
  e.pointerMove(from.x(), from.y(), (from.x() + to.x()) / 2, (from.y() + to.y()) / 2, shift);
  e.pointerMove(from.x(), from.y(), to.x(), to.y(), shift);
  return e.pointerRelease();
}

BaseShape* click(AnnotationEditor& e, QPointF at)
{
  e.pointerPress(at.x(), at.y(), kTol);
  return e.pointerRelease();
}

template <typename T>
T* shapeAt(const AnnotationEditor& e, int i)
{
  // Gives null when the shape at that position is of another kind.
  return dynamic_cast<T*>(e.shapes().at(i).get());
}

QRectF rectOf(const BaseShape* s)
{
  // Handles 0 and 2 are opposite corners, so this suits box-like shapes. A box drawn leftwards or
  // upwards can come out with a negative size, which the caller has to normalize before comparing.
  const QList<QPointF> h = s->handles();
  return QRectF(h[0], h[2]);
}

QString goldenDocument()
{
  QFile f(QFINDTESTDATA("data/golden.json"));
  // An unreadable file yields an empty string instead of a failure here, so the tests using it
  // fail later, at their own checks.
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void verifyInvariants(const AnnotationEditor& e)
{
  const QString broken = e.checkInvariants();
  // A failed check returns from this helper and not from the test that called it. The test is
  // still marked as failed, but its remaining lines run.
  QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

}  // namespace

// The editing model: options, pointer gestures, undo and whole-document operations.
class TstAnnotationEditor : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Debug builds check the model's invariants after every operation and warn when one breaks.
  void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("invariant"))); }

  void newEditor()
  {
    AnnotationEditor e;
    // The empty document is itself a history entry, which is why undo and redo have nowhere to go
    // below and leave the document as it was.
    QCOMPARE(e.undoHistory(), QStringList{"[]"});
    QCOMPARE(e.undoIndex(), 0);
    QCOMPARE(e.tool(), ToolNone);
    QCOMPARE(e.color(), QStringLiteral("#F93442"));
    QCOMPARE(e.thickness(), 3.0);
    QCOMPARE(e.fontSize(), 28.0);
    QCOMPARE(e.scale(), 1.0);
    QVERIFY(!e.findWatermark());
    e.undo();
    e.redo();
    QCOMPARE(e.toJson(), QStringLiteral("[]"));
  }

  void scaleIsAlwaysPositiveAndFinite_data()
  {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    // A scale that is zero, negative, infinite or not a number falls back to 1.
    QTest::newRow("zero") << 0.0 << 1.0;
    QTest::newRow("negative") << -2.0 << 1.0;
    QTest::newRow("infinite") << qInf() << 1.0;
    QTest::newRow("nan") << qQNaN() << 1.0;
    QTest::newRow("two") << 2.0 << 2.0;
  }
  void scaleIsAlwaysPositiveAndFinite()
  {
    QFETCH(double, value);
    QFETCH(double, expected);
    AnnotationEditor e;
    e.setScale(value);
    QCOMPARE(e.scale(), expected);
    // The editor reports thickness multiplied by the scale, so a scale of 2 turns the default 3
    // into 6.
    QCOMPARE(e.thickness(), 3.0 * expected);
  }

  void optionSettersApplyToTheSelectedShape()
  {
    AnnotationEditor e;
    e.setTool(ToolRect);
    // The new rectangle stays selected after the release, and that is what lets the setters below
    // reach it.
    auto* r = drag(e, {10, 10}, {100, 80});
    QCOMPARE(e.undoHistory().size(), 2);
    e.setThickness(3);  // unchanged: no step
    QCOMPARE(e.undoHistory().size(), 2);
    // A preview changes the shape at once but records nothing, so a slider can be dragged without
    // filling the history. The final setter call then records a single step.
    e.previewThickness(9);
    QCOMPARE(r->thickness, 9.0);
    QCOMPARE(e.undoHistory().size(), 2);
    e.setThickness(7);
    QCOMPARE(r->thickness, 7.0);
    QCOMPARE(e.undoHistory().size(), 3);
    e.setColor(QStringLiteral("#00FF00"));
    QCOMPARE(r->color, QStringLiteral("#00FF00"));
    QCOMPARE(e.undoHistory().size(), 4);
    // The scale affects the value the editor reports, 7 * 2 = 14, while the shape keeps its
    // unscaled 7.
    e.setScale(2);
    QCOMPARE(e.thickness(), 14.0);
    QCOMPARE(r->thickness, 7.0);
  }

  void intensitySettersFollowTheBoxMode()
  {
    AnnotationEditor e;
    e.setTool(ToolMosaic);
    e.setMosaicMode(MosaicBlur);
    auto* box = dynamic_cast<MosaicShape*>(drag(e, {10, 10}, {60, 60}));
    // Pixelation and blur each have an intensity of their own, and a box drawn in blur mode takes
    // the blur one.
    QCOMPARE(box->mosaicIntensity, 3.0);
    const int steps = e.undoHistory().size();
    // The pixelation value is remembered although the selected box is blurred, so the box stays at
    // 3 here and picks up the 30 after the mode switch below.
    e.setMosaicIntensity(30);
    QCOMPARE(box->mosaicIntensity, 3.0);
    e.setBlurIntensity(8);
    QCOMPARE(box->mosaicIntensity, 8.0);
    // Changing an intensity updates the box without a history step, whereas each of the two mode
    // switches that follow records one.
    QCOMPARE(e.undoHistory().size(), steps);

    // Switching the selected box's mode gives it that mode's intensity, the one the bar shows,
    // and switching back gives it the blur's again.
    e.setMosaicMode(MosaicPixelate);
    QCOMPARE(box->mosaicIntensity, e.mosaicIntensity());
    QCOMPARE(box->mosaicIntensity, 30.0);
    e.setMosaicMode(MosaicBlur);
    QCOMPARE(box->mosaicIntensity, 8.0);
    QCOMPARE(e.undoHistory().size(), steps + 2);
  }

  void watermarkSettings()
  {
    AnnotationEditor e;
    // Values outside the range are clamped instead of refused: opacity to 0.05 to 1, font size to
    // 8 to 200. Changing these settings without any text doesn't create a watermark.
    e.setWatermarkOpacity(0.01, false);
    QCOMPARE(e.watermarkOpacity(), 0.05);
    e.setWatermarkOpacity(3, false);
    QCOMPARE(e.watermarkOpacity(), 1.0);
    e.setWatermarkFontSize(4, false);
    QCOMPARE(e.watermarkFontSize(), 8.0);
    e.setWatermarkFontSize(500, false);
    QCOMPARE(e.watermarkFontSize(), 200.0);
    QVERIFY(!e.findWatermark());

    e.setTool(ToolWatermark);
    e.setWatermarkText(QStringLiteral("draft"), true);
    WatermarkShape* w = e.findWatermark();
    QVERIFY(w);
    // A known value is planted in the stamp so that a change can be seen. Opacity edits must keep
    // it, while a new text must replace it on the same shape object.
    const qint64 stamp = w->stamp = 42;
    e.setWatermarkOpacity(0.5, true);
    QCOMPARE(w->stamp, stamp);
    e.setWatermarkText(QStringLiteral("final"), true);
    QVERIFY(w->stamp != stamp);
    const int steps = e.undoHistory().size();
    // Empty text removes the watermark and records one step. Repeating it finds nothing to remove,
    // so the history must not grow again.
    e.setWatermarkText(QString(), true);
    QVERIFY(!e.findWatermark());
    QCOMPARE(e.undoHistory().size(), steps + 1);
    e.setWatermarkText(QString(), true);
    QCOMPARE(e.undoHistory().size(), steps + 1);
  }

  void leavingTheWatermarkToolRecordsItsEdits()
  {
    AnnotationEditor e;
    e.setTool(ToolWatermark);
    // Passing false applies the edits without recording them. They wait until the tool changes,
    // and the two of them then become one step.
    e.setWatermarkText(QStringLiteral("mark"), false);
    e.setWatermarkOpacity(0.7, false);
    const int steps = e.undoHistory().size();
    e.setTool(ToolRect);
    QCOMPARE(e.undoHistory().size(), steps + 1);
    AnnotationEditor other;
    // With an empty history the second editor starts afresh from the document. Choosing the
    // watermark tool there must load the settings from the watermark it contains, not from the
    // defaults.
    other.restore(e.toJson(), QString(), {}, 0);
    other.setTool(ToolWatermark);
    QCOMPARE(other.watermarkText(), QStringLiteral("mark"));
    QCOMPARE(other.watermarkOpacity(), 0.7);
  }

  void sequenceNumbering()
  {
    AnnotationEditor e;
    e.setTool(ToolSequence);
    for (int i = 0; i < 4; ++i) QVERIFY(click(e, {50.0 + 100 * i, 50}));
    QCOMPARE(e.nextSequenceNumber(NumberArabic), 5);
    QCOMPARE(e.undoHistory().size(), 5);
    e.select(shapeAt<SequenceShape>(e, 1));
    // Renumbering the selected badge pulls the higher ones along: of 1, 2, 3, 4 the second becomes
    // 5, so the set is 1, 5, 6, 7 and the next new badge gets 8.
    QVERIFY(e.setSequenceNumber(5));
    QList<int> numbers;
    for (const auto& s : e.shapes())
      numbers.append(dynamic_cast<SequenceShape*>(s.get())->seqNumber);
    std::sort(numbers.begin(), numbers.end());
    QCOMPARE(numbers, QList<int>({1, 5, 6, 7}));
    QCOMPARE(e.nextSequenceNumber(NumberArabic), 8);
    e.clearSelection();
    // With nothing selected the same call sets the number of the next badge, kept within 1 to 999:
    // 0 becomes 1 and 1200 becomes 999.
    QVERIFY(e.setSequenceNumber(0));
    QCOMPARE(e.nextSequenceNumber(NumberArabic), 1);
    QVERIFY(e.setSequenceNumber(1200));
    QCOMPARE(e.nextSequenceNumber(NumberArabic), 999);
  }

  void removingABadgeRenumbersTheRest()
  {
    AnnotationEditor e;
    e.setTool(ToolSequence);
    for (int i = 0; i < 3; ++i) click(e, {50.0 + 100 * i, 50});
    SequenceShape* second = nullptr;
    // The badge is looked up by its number, so the test doesn't depend on the order of the shape
    // list.
    for (const auto& s : e.shapes()) {
      auto* b = dynamic_cast<SequenceShape*>(s.get());
      if (b->seqNumber == 2) second = b;
    }
    e.removeShape(second);
    // Reading the change flag also clears it, hence true once and false right after.
    QVERIFY(e.takeChanged());
    QVERIFY(!e.takeChanged());
    QList<int> numbers;
    for (const auto& s : e.shapes())
      numbers.append(dynamic_cast<SequenceShape*>(s.get())->seqNumber);
    std::sort(numbers.begin(), numbers.end());
    // Removing badge 2 closes the gap: 3 becomes 2, and the counter steps back from 4 to 3.
    QCOMPARE(numbers, QList<int>({1, 2}));
    QCOMPARE(e.nextSequenceNumber(NumberArabic), 3);
  }

  void cancellingABadgeGivesItsNumberBack()
  {
    AnnotationEditor e;
    e.setTool(ToolSequence);
    click(e, {50, 50});
    // The press alone creates badge 2 and moves the counter to 3. Cancelling before the release
    // has to undo both, or the next badge would skip a number.
    e.pointerPress(150, 50, kTol);
    QCOMPARE(e.nextSequenceNumber(NumberArabic), 3);
    QVERIFY(e.cancelCreation());
    QCOMPARE(e.nextSequenceNumber(NumberArabic), 2);
    QCOMPARE(int(e.shapes().size()), 1);
    verifyInvariants(e);
  }

  void drawingToolsPressOverShapes()
  {
    AnnotationEditor e;
    e.setTool(ToolRect);
    auto* a = drag(e, {10, 10}, {110, 60});
    auto* b = drag(e, {200, 10}, {300, 60});
    QVERIFY(a && b && a != b);
    // The selected rectangle (b) is moved by a press on it.
    drag(e, {200, 35}, {220, 45});
    // The press at (200, 35) lies on the left edge, 25 from either corner and so outside the
    // handle tolerance. The drag therefore moves the box by (20, 10) and keeps its size.
    QCOMPARE(rectOf(b), QRectF(220, 20, 100, 50));
    QCOMPARE(int(e.shapes().size()), 2);
    // A press on the other, unselected rectangle draws a new one there.
    drag(e, {10, 35}, {60, 90});
    QCOMPARE(int(e.shapes().size()), 3);
    QCOMPARE(rectOf(a), QRectF(10, 10, 100, 50));
    verifyInvariants(e);
  }

  void handlesResizeTheSelectedShape()
  {
    AnnotationEditor e;
    e.setTool(ToolRect);
    auto* r = drag(e, {10, 20}, {110, 70});
    // Handle 2 is the bottom right corner, consistent with how rectOf reads the handles.
    QCOMPARE(e.handleIndexAt(110, 70, kTol), 2);
    QCOMPARE(handleCursorAt(*r, {110, 20}, kTol), int(Qt::SizeBDiagCursor));
    QCOMPARE(handleCursorAt(*r, {10, 20}, kTol), int(Qt::SizeFDiagCursor));
    // The centre is out of reach of the handles, so the plain arrow comes back.
    QCOMPARE(handleCursorAt(*r, {60, 45}, kTol), int(Qt::ArrowCursor));
    const int steps = e.undoHistory().size();
    QCOMPARE(e.pointerPress(112, 72, kTol), r);
    QCOMPARE(e.activeHandle(), 2);
    QVERIFY(e.isInteracting());
    e.pointerMove(112, 72, 150, 120, false);
    e.pointerRelease();
    // The press was 2 off the corner in each direction, yet the corner ends exactly at the
    // pointer, (150, 120), which gives 140 by 100. The opposite corner stays at (10, 20).
    QCOMPARE(rectOf(r), QRectF(10, 20, 140, 100));
    QCOMPARE(e.undoHistory().size(), steps + 1);
    QVERIFY(!e.isInteracting());
    // A press and release on a handle without moving records nothing.
    e.pointerPress(150, 120, kTol);
    e.pointerRelease();
    QCOMPARE(e.undoHistory().size(), steps + 1);
  }

  void lineAndMagnifierCursors()
  {
    LineShape h;
    // The cursor for a line's end follows the direction of the line: horizontal here, vertical for
    // the next one.
    h.setDragPoints(0, 0, 100, 0);
    QCOMPARE(handleCursorAt(h, {0, 0}, kTol), int(Qt::SizeHorCursor));
    LineShape v;
    v.setDragPoints(0, 0, 0, 100);
    QCOMPARE(handleCursorAt(v, {0, 100}, kTol), int(Qt::SizeVerCursor));
    MagnifierShape m;
    m.setDragPoints(100, 100, 200, 150);
    QCOMPARE(handleCursorAt(m, m.lensCenter(), kTol), int(Qt::SizeAllCursor));
  }

  void selectingWithoutATool()
  {
    AnnotationEditor e;
    e.setTool(ToolCircle);
    auto* c = drag(e, {10, 10}, {110, 60});
    e.setTool(ToolNone);
    e.clearSelection();
    // The selection happens on the press, before any release.
    QCOMPARE(e.pointerPress(12, 12, kTol), c);
    QVERIFY(c->selected);
    e.pointerRelease();
    // A press on empty space without a tool returns null and drops the current selection.
    QCOMPARE(e.pointerPress(500, 500, kTol), nullptr);
    QVERIFY(!c->selected);
    QCOMPARE(e.selectedShape(), nullptr);
    e.pointerRelease();
  }

  void clickWithAStrokeToolPicksTheShapeUnderIt()
  {
    AnnotationEditor e;
    e.setTool(ToolRect);
    e.setColor(QStringLiteral("#00FF00"));
    e.setThickness(8);
    auto* r = drag(e, {10, 10}, {110, 60});
    // Option setters also change a selected shape, so the selection is cleared before the pen gets
    // its own colour and width. Otherwise the rectangle would turn blue and the values checked
    // below would prove nothing.
    e.clearSelection();
    e.setTool(ToolPen);
    e.setColor(QStringLiteral("#0000FF"));
    e.setThickness(2);
    const int steps = e.undoHistory().size();
    // A pen click without movement on an existing edge selects that shape instead of drawing a
    // dot. No step is recorded, and the editor takes over the shape's colour and thickness.
    QCOMPARE(click(e, {10, 35}), r);
    QCOMPARE(e.undoHistory().size(), steps);
    QCOMPARE(e.selectedShape(), r);
    QCOMPARE(e.pickedShape(), r);
    QCOMPARE(e.takeActivatedShape(), r);
    QCOMPARE(e.color(), QStringLiteral("#00FF00"));
    QCOMPARE(e.thickness(), 8.0);
    QCOMPARE(int(e.shapes().size()), 1);
    e.setTool(ToolRect);  // what the host does with the activated shape
    // The picked rectangle is still selected after the tool change, so this drag moves it by 20
    // instead of drawing a new one.
    drag(e, {10, 35}, {30, 35});
    QCOMPARE(rectOf(r), QRectF(30, 10, 100, 50));
    verifyInvariants(e);
  }

  void textAndBadgeToolsSelectTheirKind()
  {
    AnnotationEditor e;
    e.setTool(ToolText);
    auto* t = dynamic_cast<TextShape*>(click(e, {100, 100}));
    QVERIFY(t);
    QVERIFY(t->text.isEmpty());  // handed back for the inline editor, no snapshot
    QCOMPARE(e.undoHistory().size(), 1);
    // Stands in for the inline editor, which fills in the text after the click. The layout is
    // brought up to date before the edit is committed.
    t->text = QStringLiteral("hi");
    t->relayout();
    e.clearSelection();  // commits the inline edit
    QCOMPARE(e.undoHistory().size(), 2);
    // Pressing inside an existing text with the text tool selects it, so no second text appears.
    QCOMPARE(e.pointerPress(t->x + 5, t->y + 5, kTol), t);
    e.pointerRelease();
    QCOMPARE(int(e.shapes().size()), 1);
  }

  void tooSmallDrawingsAreDropped_data()
  {
    QTest::addColumn<int>("tool");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<int>("count");
    QTest::newRow("tiny rectangle") << int(ToolRect) << QPointF(12, 12) << 0;
    // Only one side has to be long enough: 100 by 2 stays, while the 2 by 2 above is dropped.
    QTest::newRow("long thin rectangle stays") << int(ToolRect) << QPointF(110, 12) << 1;
    // Movement counts per axis, not as a straight distance. A move of (1.5, 1.5) covers about 2.1
    // and is dropped, while (1.6, 0) covers 1.6 and is kept.
    QTest::newRow("pen within 1.5") << int(ToolPen) << QPointF(11.5, 11.5) << 0;
    QTest::newRow("pen leaving by 1.6") << int(ToolPen) << QPointF(11.6, 10) << 1;
    QTest::newRow("tiny mosaic") << int(ToolMosaic) << QPointF(12, 12) << 0;
    QTest::newRow("badge click stays") << int(ToolSequence) << QPointF(10, 10) << 1;
  }
  void tooSmallDrawingsAreDropped()
  {
    QFETCH(int, tool);
    QFETCH(QPointF, to);
    QFETCH(int, count);
    AnnotationEditor e;
    e.setTool(static_cast<ToolType>(tool));
    e.pointerPress(10, 10, kTol);
    e.pointerMove(10, 10, to.x(), to.y(), false);
    e.pointerRelease();
    QCOMPARE(int(e.shapes().size()), count);
    // A dropped drawing leaves no history step behind, so the size is 1 for a dropped shape and 2
    // for a kept one.
    QCOMPARE(e.undoHistory().size(), count + 1);
  }

  void shiftConstrains()
  {
    AnnotationEditor e;
    e.setTool(ToolRect);
    auto* a = drag(e, {10, 10}, {40, 20}, true);
    // Shift takes the longer side for both: 30 by 10 becomes 30 by 30.
    QCOMPARE(rectOf(a), QRectF(10, 10, 30, 30));
    auto* b = drag(e, {310, 10}, {300, 30}, true);
    // Dragging 10 left and 20 down gives a square of 20 that still extends leftwards from x = 310
    // to 290, hence the normalizing.
    QCOMPARE(rectOf(b).normalized(), QRectF(290, 10, 20, 20));
    e.setTool(ToolPen);
    auto* p = dynamic_cast<PathShape*>(drag(e, {10, 200}, {100, 250}, true));
    // With shift the pen makes a straight line from start to end, so the halfway point sent by
    // drag must not appear in the path.
    QCOMPARE(p->points, QList<QPointF>({QPointF(10, 200), QPointF(100, 250)}));
  }

  void eraserRemovesEverythingUnderThePoint()
  {
    AnnotationEditor e;
    e.setTool(ToolMosaic);
    // This mosaic, the smart erase and the marker box are nested so that all three cover (50, 50).
    // The rectangle lies far away and has to survive.
    drag(e, {0, 0}, {100, 100});
    e.setTool(ToolSmartErase);
    drag(e, {20, 20}, {80, 80});
    e.setTool(ToolMarker);
    e.setMarkerMode(MarkerBox);
    drag(e, {40, 40}, {60, 60});
    e.setTool(ToolRect);
    drag(e, {300, 300}, {400, 400});
    const int steps = e.undoHistory().size();
    e.setTool(ToolEraser);
    click(e, {50, 50});
    QCOMPARE(int(e.shapes().size()), 1);
    // One eraser click removes three shapes but makes a single step, so one undo can bring them
    // all back.
    QCOMPARE(e.undoHistory().size(), steps + 1);
    verifyInvariants(e);
  }

  void smartMarkerSnapsToTextLines()
  {
    AnnotationEditor e;
    e.setTool(ToolMarker);
    e.setSmartMarker(true);
    e.setColor(QStringLiteral("#FFE103"));
    // The host supplies the text line boxes through this callback. The drag from (20, 20) to (40,
    // 50) reaches the first two lines, and the third is too far down to be marked.
    e.textRectsProvider = [] {
      return QList<QRectF>{QRectF(10, 10, 100, 20), QRectF(10, 40, 100, 20),
                           QRectF(10, 200, 50, 20)};
    };
    e.pointerPress(20, 20, kTol);
    e.pointerMove(20, 20, 30, 35, false);
    e.pointerMove(20, 20, 40, 50, false);
    auto* last = dynamic_cast<MarkerRectShape*>(e.pointerRelease());
    QVERIFY(last);
    QCOMPARE(int(e.shapes().size()), 2);
    // A marked line is covered over its full width, however little of it the pointer crossed. The
    // box (10, 40, 100, 20) grows by 2 at the left and right and by 1.5 at the top and bottom,
    // giving (8, 38.5, 104, 23).
    QCOMPARE(QRectF(last->x, last->y, last->w, last->h), QRectF(8, 38.5, 104, 23));
    QVERIFY(last->selected);
    QCOMPARE(last->compositeOperation, QStringLiteral("multiply"));
    // The two marker boxes come from one gesture and share one step.
    QCOMPARE(e.undoHistory().size(), 2);
  }

  void duplicateSelected()
  {
    AnnotationEditor e;
    e.setTool(ToolSequence);
    click(e, {50, 50});
    click(e, {150, 50});
    auto* copy = dynamic_cast<SequenceShape*>(e.duplicateSelected(10));
    QVERIFY(copy);
    QCOMPARE(copy->seqNumber, 3);
    // The copy is shifted by the given 10 in both directions, from (150, 50) to (160, 60), and
    // takes the next free number instead of repeating 2.
    QCOMPARE(QPointF(copy->cx, copy->cy), QPointF(160, 60));
    QCOMPARE(e.selectedShape(), copy);
    QCOMPARE(e.pickedShape(), copy);
    // The copy needs an id of its own, since it lives in the same document as its source.
    QVERIFY(copy->id != shapeAt<SequenceShape>(e, 1)->id);
    QCOMPARE(e.undoHistory().size(), 4);
  }

  // A copied badge continues the numbering of its own style, and the next new badge of that
  // style follows the copy.
  void duplicatedBadgeContinuesItsStyle_data()
  {
    QTest::addColumn<int>("otherStyle");
    QTest::addColumn<int>("otherCount");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("copyLabel");
    QTest::addColumn<QList<int>>("numbersAfterPlacing");
    QTest::newRow("copy then a new badge: 1, 2, 3, 4")
        << int(NumberUpperLetter) << 0 << int(NumberArabic) << 2 << "3" << QList<int>{1, 2, 3, 4};
    QTest::newRow("roman copy after more arabic badges is iii")
        << int(NumberArabic) << 5 << int(NumberRomanLower) << 2 << "iii" << QList<int>{1, 2, 3, 4};
    QTest::newRow("arabic copy after more roman badges is 3")
        << int(NumberRomanUpper) << 6 << int(NumberArabic) << 2 << "3" << QList<int>{1, 2, 3, 4};
  }

  void duplicatedBadgeContinuesItsStyle()
  {
    QFETCH(int, otherStyle);
    QFETCH(int, otherCount);
    QFETCH(int, style);
    QFETCH(int, count);
    QFETCH(QString, copyLabel);
    QFETCH(QList<int>, numbersAfterPlacing);
    AnnotationEditor e;
    e.setTool(ToolSequence);
    // Both loops advance the same x, so each badge lands 100 to the right of the one before and no
    // click hits an existing badge.
    double x = 50;
    e.setNumberType(NumberType(otherStyle));
    for (int i = 0; i < otherCount; ++i, x += 100) QVERIFY(click(e, {x, 50}));
    e.setNumberType(NumberType(style));
    for (int i = 0; i < count; ++i, x += 100) QVERIFY(click(e, {x, 50}));
    auto* copy = dynamic_cast<SequenceShape*>(e.duplicateSelected(10));
    QVERIFY(copy);
    QCOMPARE(copy->label(), copyLabel);
    // Placed well below the row so that the click doesn't land on the copy, which sits at y = 60.
    auto* placed = dynamic_cast<SequenceShape*>(click(e, {x, 300}));
    QVERIFY(placed);
    QCOMPARE(int(placed->numberType), style);
    QList<int> numbers, others;
    for (const auto& s : e.shapes()) {
      const auto* b = dynamic_cast<const SequenceShape*>(s.get());
      (b->numberType == style ? numbers : others).append(b->seqNumber);
    }
    std::sort(numbers.begin(), numbers.end());
    QCOMPARE(numbers, numbersAfterPlacing);
    // The last badge of the other style was still selected when the style changed, so this also
    // checks that it wasn't converted.
    QCOMPARE(others.size(), otherCount);
    // The counters are separate per style. With 5 arabic and 2 small roman badges, the copy is iii
    // and the next arabic number is still 6.
    QCOMPARE(e.nextSequenceNumber(NumberType(otherStyle)), otherCount + 1);
    verifyInvariants(e);
  }

  void hoverSetsAndReports()
  {
    AnnotationEditor e;
    e.setTool(ToolRect);
    auto* r = drag(e, {10, 10}, {110, 60});
    e.clearSelection();
    // The result tells whether the hovered shape changed: true the first time, false when the same
    // shape is set again.
    QVERIFY(e.setHovered(e.shapeAt(10, 30)));
    QVERIFY(!e.setHovered(r));
    e.setTool(ToolEraser);
    // With the eraser or the watermark tool the lookup finds nothing, even where a shape lies.
    QCOMPARE(e.shapeAt(10, 30), nullptr);
    e.setTool(ToolWatermark);
    QCOMPARE(e.shapeAt(10, 30), nullptr);
  }

  void undoHistoryKeepsThirtyStates()
  {
    AnnotationEditor e;
    e.setTool(ToolRect);
    for (int i = 0; i < 30; ++i) drag(e, {10.0 + 50 * i, 10}, {25.0 + 50 * i, 40});
    // Thirty drawings plus the empty start make 31 states, one above the limit of 30. The oldest,
    // the empty document, falls out and the first entry now holds one shape.
    QCOMPARE(e.undoHistory().size(), 30);
    QVERIFY(e.undoHistory().first() != QStringLiteral("[]"));
    QCOMPARE(QJsonDocument::fromJson(e.undoHistory().first().toUtf8()).array().size(), 1);
    for (int i = 0; i < 29; ++i) e.undo();
    QCOMPARE(int(e.shapes().size()), 1);
    // After 29 undos the oldest kept state is reached, so one more must change nothing.
    e.undo();
    QCOMPARE(int(e.shapes().size()), 1);
    verifyInvariants(e);
  }

  void undoThenEditDropsTheRedoTail()
  {
    AnnotationEditor e;
    e.setTool(ToolRect);
    for (int i = 0; i < 3; ++i) drag(e, {10.0 + 50 * i, 10}, {40.0 + 50 * i, 40});
    e.undo();
    e.undo();
    QVERIFY(e.canRedo());
    // A new edit after two undos discards the two undone states, and the redo below then has
    // nothing to restore.
    drag(e, {300, 300}, {350, 350});
    QVERIFY(!e.canRedo());
    const QString doc = e.toJson();
    e.redo();
    QCOMPARE(e.toJson(), doc);
  }

  void undoRedoRestoresExactDocuments()
  {
    AnnotationEditor e;
    // Collects the document after each step by hand. Comparing it with the history afterwards
    // proves that each entry equals what the editor wrote at that moment.
    QStringList states{e.toJson()};
    e.setTool(ToolArrow);
    drag(e, {10, 10}, {200, 100});
    states << e.toJson();
    e.setTool(ToolText);
    auto* t = dynamic_cast<TextShape*>(click(e, {300, 300}));
    t->text = QStringLiteral("note");
    t->relayout();
    e.clearSelection();
    states << e.toJson();
    e.setTool(ToolNone);
    // Without a tool, one gesture both picks the unselected text and moves it, here by (20, 35).
    drag(e, {300, 300 - 5}, {320, 330});  // move the text
    states << e.toJson();
    e.setTool(ToolSequence);
    click(e, {500, 500});
    states << e.toJson();
    QCOMPARE(e.undoHistory(), states);
    const qint64 revision = e.revision();
    // Starts at the second to last entry, because the last one is the document being shown.
    for (int i = states.size() - 2; i >= 0; --i) {
      e.undo();
      QCOMPARE(e.toJson(), states[i]);
      verifyInvariants(e);
    }
    // The revision keeps rising through undos instead of returning to an earlier value, so equal
    // content from an older state still counts as a new revision.
    QVERIFY(e.revision() > revision);
    for (int i = 1; i < states.size(); ++i) {
      e.redo();
      QCOMPARE(e.toJson(), states[i]);
    }
  }

  void restoreHistory_data()
  {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    // Without a saved history the restored document becomes the single entry, and the index given
    // is ignored.
    QTest::newRow("empty history is fresh") << 0 << 3 << 0;
    // An index outside the history is clamped: 9 of 5 entries becomes 4, and -3 becomes 0.
    QTest::newRow("index past the end") << 5 << 9 << 4;
    QTest::newRow("negative index") << 5 << -3 << 0;
    QTest::newRow("in range") << 5 << 2 << 2;
  }
  void restoreHistory()
  {
    QFETCH(int, size);
    QFETCH(int, index);
    QFETCH(int, expected);
    QStringList history;
    for (int i = 0; i < size; ++i) history << QStringLiteral("[]");
    AnnotationEditor e;
    const QString doc = QStringLiteral(R"([{"type":"rect","id":"a","x":1,"y":2,"w":3,"h":4}])");
    e.restore(doc, QString(), history, index);
    QCOMPARE(e.undoIndex(), expected);
    // Compared with the editor's own output, as the loaded text need not be written back in the
    // same form.
    if (size == 0) QCOMPARE(e.undoHistory(), QStringList{e.toJson()});
  }

  void restoreCounters()
  {
    AnnotationEditor e;
    // A counter whose value isn't a number falls back to 1, without affecting the valid one beside
    // it.
    e.restore(QStringLiteral("[]"), QStringLiteral(R"({"arabic":5,"roman_upper":"x"})"), {}, 0);
    QCOMPARE(e.nextSequenceNumber(NumberArabic), 5);
    QCOMPARE(e.nextSequenceNumber(NumberRomanUpper), 1);
    // A number under an unknown key ends up in the arabic counter. The badge placed next takes
    // that 7, and the saved counter moves on to 8.
    e.restore(QStringLiteral("[]"), QStringLiteral(R"({"bogus":7})"), {}, 0);
    QCOMPARE(e.nextSequenceNumber(NumberArabic), 7);
    e.setTool(ToolSequence);
    auto* b = dynamic_cast<SequenceShape*>(click(e, {50, 50}));
    QCOMPARE(b->seqNumber, 7);
    QCOMPARE(QJsonDocument::fromJson(e.sequenceCountersJson().toUtf8()).object().value("arabic"),
             QJsonValue(8));
  }

  void cropKeepsTouchingShapesAndIsOneStep()
  {
    AnnotationEditor e;
    e.setTool(ToolRect);
    auto* crossing = drag(e, {0, 0}, {300, 300});  // handles all outside, body crosses
    drag(e, {500, 500}, {600, 600});               // wholly outside
    e.setTool(ToolSequence);
    click(e, {550, 50});   // badge 1, outside
    click(e, {150, 150});  // badge 2, inside
    e.setTool(ToolPen);
    auto* stroke = dynamic_cast<PathShape*>(drag(e, {120, 120}, {180, 130}));
    drag(e, {700, 700}, {750, 720});  // stroke outside
    const int steps = e.undoHistory().size();
    const QString before = e.toJson();
    // Of the six shapes three touch the area and stay. The big rectangle counts as touching
    // although all its corners lie outside.
    QCOMPARE(e.cropTo(QRectF(100, 100, 100, 100)), 3);
    QCOMPARE(e.undoHistory().size(), steps + 1);
    QCOMPARE(int(e.shapes().size()), 3);
    // Kept shapes are shifted by the crop's corner and not clipped, so the rectangle goes from (0,
    // 0) to (-100, -100) with its size unchanged.
    QCOMPARE(rectOf(crossing), QRectF(-100, -100, 300, 300));
    QCOMPARE(stroke->points.first(), QPointF(20, 20));
    SequenceShape* badge = nullptr;
    for (const auto& s : e.shapes())
      if (auto* b = dynamic_cast<SequenceShape*>(s.get())) badge = b;
    // Badge 1 was cut away, so badge 2 becomes 1. Its centre moves from (150, 150) to (50, 50).
    QCOMPARE(badge->seqNumber, 1);
    QCOMPARE(QPointF(badge->cx, badge->cy), QPointF(50, 50));
    // A single undo has to bring back the removed shapes, the old positions and the old numbers
    // together.
    e.undo();
    QCOMPARE(e.toJson(), before);
    verifyInvariants(e);
  }

  void transformsMapEveryKind_data()
  {
    QTest::addColumn<int>("transform");
    QTest::newRow("clockwise") << 0;
    QTest::newRow("counter-clockwise") << 1;
    QTest::newRow("mirror") << 2;
  }
  // Painting the document, then turning both image and document, must give the same picture as
  // turning the painted image: every shape stays on the content it marked.
  void transformsMapEveryKind()
  {
    QFETCH(int, transform);
    const QString doc = QStringLiteral(R"([
      {"type":"rect","x":20,"y":30,"w":60,"h":40,"color":"#FF0000","thickness":4},
      {"type":"circle","startX":100,"startY":20,"endX":160,"endY":60,"color":"#00FF00"},
      {"type":"line","x1":10,"y1":150,"x2":90,"y2":120,"color":"#0000FF","thickness":5},
      {"type":"arrow","startX":120,"startY":150,"endX":180,"endY":100,"ctrlOffX":10,"ctrlOffY":-8,"color":"#FF00FF","thickness":4},
      {"type":"pen","points":[{"x":30,"y":100},{"x":50,"y":110},{"x":70,"y":95}],"color":"#00FFFF","thickness":6},
      {"type":"marker","markerRect":true,"x":100,"y":80,"w":40,"h":12,"color":"#FFFF00","compositeOperation":"multiply"},
      {"type":"magnifier","ax":10,"ay":10,"bx":30,"by":25,"offX":20,"offY":40,"hasOffset":true,"color":"#000000","isRound":false,"dash":1000}
    ])");
    AnnotationEditor e;
    e.restore(doc, QString(), {}, 0);
    const int w = 200, h = 160;
    QImage base(w, h, QImage::Format_ARGB32_Premultiplied);
    base.fill(Qt::white);
    // The image is taken by value, so painting leaves the caller's base untouched.
    auto paint = [](const AnnotationEditor& ed, QImage img) {
      QPainter p(&img);
      ed.paintShapes(p, ShapePaintContext());
      return img;
    };
    // Must be rendered before the transform, which changes the shapes in the editor itself.
    const QImage before = paint(e, base);
    QTransform t;
    QImage turnedBase;
    if (transform == 0) {
      // A clockwise turn needs the old height, as a point (x, y) lands on (h - y, x): with h =
      // 160, (20, 30) goes to (130, 20). The counter-clockwise turn and the mirror need the width
      // instead.
      e.rotateAllCW(h);
      t.rotate(90);
    } else if (transform == 1) {
      e.rotateAllCCW(w);
      t.rotate(-90);
    } else {
      e.flipAllH(w);
      t.scale(-1, 1);
    }
    // QImage::transformed compensates for the translation, so a bare rotation or a negative scale
    // is enough here.
    const QImage expected = before.transformed(t);
    const QImage after = paint(e, base.transformed(t));
    QCOMPARE(after.size(), expected.size());
    // Antialiased edges may differ by a little; a shape left behind differs by a lot.
    int bad = 0;
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x) {
        const QColor a = after.pixelColor(x, y), b = expected.pixelColor(x, y);
        if (qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) >
            200)
          ++bad;
      }
    // Fewer than 40 of the 32000 pixels may differ strongly.
    QVERIFY2(bad < 40, qPrintable(QString::number(bad)));
  }

  void everyKindFollowsTheTransforms()
  {
    AnnotationEditor e;
    e.restore(goldenDocument(), QString(), {}, 0);
    // Two mirrors and four quarter turns each give back the same document.
    const QString doc = e.toJson();
    // Mirroring maps x to 1000 - x, so doing it twice gives x again. The check in between makes
    // sure that the first call did something.
    e.flipAllH(1000);
    QVERIFY(e.toJson() != doc);
    e.flipAllH(1000);
    // Returns the name of the first field that differs, or an empty string. Plain numbers may be
    // off by 1e-6 to allow for rounding, while other values, including nested lists, must match
    // exactly.
    auto near = [](const QString& a, const QString& b) {
      const QJsonArray x = QJsonDocument::fromJson(a.toUtf8()).array();
      const QJsonArray y = QJsonDocument::fromJson(b.toUtf8()).array();
      for (int i = 0; i < x.size(); ++i) {
        const QJsonObject ox = x[i].toObject(), oy = y[i].toObject();
        for (const QString& k : ox.keys()) {
          if (ox[k].isDouble()) {
            if (qAbs(ox[k].toDouble() - oy[k].toDouble()) > 1e-6) return k;
          } else if (ox[k] != oy[k]) {
            return k;
          }
        }
      }
      return QString();
    };
    QCOMPARE(near(e.toJson(), doc), QString());
    // The canvas is taken as square, so the same 1000 is right for each turn. On other sizes,
    // width and height would swap after every quarter.
    for (int i = 0; i < 4; ++i) e.rotateAllCW(1000);
    QCOMPARE(near(e.toJson(), doc), QString());
    e.rotateAllCW(1000);
    e.rotateAllCCW(1000);
    QCOMPARE(near(e.toJson(), doc), QString());
  }

  void scaleAllScalesEveryKind()
  {
    AnnotationEditor e;
    e.restore(goldenDocument(), QString(), {}, 0);
    const QString doc = e.toJson();
    // A factor of 1 changes nothing, and zero or negative factors are ignored. Applying them would
    // collapse or mirror the drawing.
    e.scaleAll(1);
    e.scaleAll(0);
    e.scaleAll(-1);
    QCOMPARE(e.toJson(), doc);
    e.scaleAll(2);
    // The positions used below follow the order of shapes in the golden file, so inserting a shape
    // there shifts them. The casts would then give null or a different shape.
    const auto& s = e.shapes();
    auto* r = dynamic_cast<RectShape*>(s[0].get());
    QCOMPARE(QRectF(r->x, r->y, r->w, r->h), QRectF(20, 40, 200, 100));
    QCOMPARE(r->thickness, 8.0);
    auto* erase = dynamic_cast<SmartEraseShape*>(s[10].get());
    QCOMPARE(QRectF(erase->x, erase->y, erase->w, erase->h), QRectF(10, 10, 20, 20));
    auto* brush = dynamic_cast<MosaicPathShape*>(s[9].get());
    QCOMPARE(brush->points.last(), QPointF(180, 140));
    QCOMPARE(brush->mosaicIntensity, 15.0);
    auto* lens = dynamic_cast<MagnifierShape*>(s[13].get());
    QCOMPARE(QPointF(lens->offX, lens->offY), QPointF(60, 10));
    QCOMPARE(lens->zoom, 2.0);
    auto* text = dynamic_cast<TextShape*>(s[14].get());
    QCOMPARE(text->fontSize, 56.0);
    QCOMPARE(text->padX, 24.0);
  }

  void boundsAndRegions()
  {
    AnnotationEditor e;
    QVERIFY(e.shapesBounds().isNull());
    e.restore(QStringLiteral(R"([{"type":"rect","x":0,"y":0,"w":100,"h":50,"thickness":4},
                                 {"type":"smart_erase","x":5,"y":5,"w":10,"h":10,"eraseSolver":"texture"}])"),
              QString(), {}, 0);
    QVERIFY(e.hasSmartErase());
    const QList<SmartEraseRegion> regions = e.smartEraseRegions(2.0, QPoint(10, 20));
    QCOMPARE(regions.size(), 1);
    // The region is scaled first and then moved by the origin: (5, 5, 10, 10) times 2 is (10, 10,
    // 20, 20), and less (10, 20) that leaves (0, -10, 20, 20). A negative position is kept as it
    // is.
    QCOMPARE(regions[0].rect, QRect(0, -10, 20, 20));
    QCOMPARE(regions[0].solver, EraseTexture);
    e.restore(QStringLiteral(R"([{"type":"rect","x":0,"y":0,"w":100,"h":50,"thickness":4}])"),
              QString(), {}, 0);
    // The bounds reach 26 beyond the rectangle on each side, so 100 by 50 becomes 152 by 102.
    QCOMPARE(e.shapesBounds(), QRectF(-26, -26, 152, 102));
  }

  void pixelEffectsPaintUnderDrawings()
  {
    AnnotationEditor e;
    e.restore(QStringLiteral(
                  R"([{"type":"rect","x":10,"y":10,"w":20,"h":20,"thickness":6,"color":"#FF0000"},
                                 {"type":"mosaic","x":0,"y":0,"w":40,"h":40}])"),
              QString(), {}, 0);
    QImage img(40, 40, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    e.paintShapes(p, ShapePaintContext());
    p.end();
    // The mosaic comes later in the document and covers this point of the rectangle's left edge.
    // Red here means the mosaic was painted first, whatever the document order.
    QCOMPARE(img.pixelColor(10, 20), QColor(255, 0, 0));
  }

  void hoverGlowOnlyForUnselectedShapes()
  {
    AnnotationEditor e;
    e.setTool(ToolRect);
    auto* r = drag(e, {20, 20}, {80, 80});
    e.setHovered(r);
    // Captures the editor by reference, so each call draws its current selection and hover state.
    auto render = [&] {
      QImage img(100, 100, QImage::Format_ARGB32_Premultiplied);
      img.fill(Qt::white);
      QPainter p(&img);
      e.paintShapes(p, ShapePaintContext());
      return img;
    };
    // Taken while the rectangle is both hovered and selected. The last check compares it with the
    // plain picture to show that a selected shape gets no glow.
    const QImage selected = render();
    e.clearSelection();
    const QImage plain = [&] {
      e.setHovered(nullptr);
      return render();
    }();
    e.setHovered(r);
    const QImage hovered = render();
    // The glow lies outside the stroke, where the plain rendering is white.
    QCOMPARE(plain.pixelColor(50, 16), QColor(Qt::white));
    // The sampled point lies 4 above the top edge. Any colour there comes from the glow, and more
    // blue than red shows its tint.
    QVERIFY(hovered.pixelColor(50, 16) != QColor(Qt::white));
    QVERIFY(hovered.pixelColor(50, 16).blue() > hovered.pixelColor(50, 16).red());
    QCOMPARE(selected.pixelColor(50, 16), plain.pixelColor(50, 16));
  }
};

// The full application object is needed because text shapes measure and draw with fonts, which Qt
// doesn't support without a GUI application.
QTEST_MAIN(TstAnnotationEditor)
#include "tst_annotationeditor.moc"
