/*
 * Drives the shape classes directly, without an editor or JSON: a test builds a shape, sets its
 * points with setDragPoints or through its fields, then checks hit tests, handles, transforms or
 * painted pixels. Painting goes to small in-memory images that are read back at chosen points. Two
 * pieces of shared state matter: the global handleScale, which must be back at 1.0 after use, and
 * the render rectangle, which a RenderRectGuard sets for its own scope and which magnifiers and
 * watermarks read. Expected numbers are exact where geometry decides them and given as bounds
 * where fonts or rounding do.
 */
#include <QtTest>

#include "annotation/circleshape.h"
#include "annotation/lineshape.h"
#include "annotation/magnifiershape.h"
#include "annotation/markerrectshape.h"
#include "annotation/pathshape.h"
#include "annotation/rectshape.h"
#include "annotation/selectiondecor.h"
#include "annotation/sequenceshape.h"
#include "annotation/spotlightshape.h"
#include "annotation/textshape.h"
#include "annotation/watermarkshape.h"

#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

using namespace dravik;

namespace {
// A transparent fill lets a test read a shape's own alpha from the pixel. White is the default and
// is needed where the shape blends with what lies below it, as with multiply.
QImage canvas(int w, int h, QColor fill = Qt::white)
{
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(fill);
  return img;
}

// Gives the largest red, green or blue difference over all pixels. Alpha is left out, and the
// loops follow the size of the first image, so the second must be at least as large.
int maxChannelDifferenceOf(const QImage& a, const QImage& b)
{
  int worst = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                        std::abs(qBlue(p) - qBlue(q))});
    }
  return worst;
}

// Interprets the parts as local time, so the token rows expect local wall-clock values and not
// UTC.
qint64 stampAt(int y, int mo, int d, int h, int mi)
{
  return QDateTime(QDate(y, mo, d), QTime(h, mi)).toMSecsSinceEpoch();
}
}  // namespace

// Hit tests, handles, transforms and painting of the individual shape kinds.
class TstShapes : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void selectionDecorations()
  {
    auto alphaAt = [](const QImage& img, double x, double y) {
      return img.pixelColor(int(x), int(y)).alpha();
    };
    QImage dot = canvas(40, 40, Qt::transparent);
    {
      // Painters here live in their own block, so that drawing has ended before the pixels are
      // read.
      QPainter p(&dot);
      paintHandle(p, 20.5, 20.5, 6);
    }
    QCOMPARE(dot.pixelColor(20, 20), QColor(Qt::white));
    QVERIFY(alphaAt(dot, 20.5 + 7.5, 20.5) > 0);  // the widest halo disc reaches 8.2
    QCOMPARE(alphaAt(dot, 20.5 + 9, 20.5), 0);

    // A 20 x 100 box: horizontal arms 0.4 x 20 = 8, vertical arms capped at 12; a box given
    // with a negative width lands on its true corners.
    QImage brackets = canvas(60, 140, Qt::transparent);
    {
      QPainter p(&brackets);
      paintCornerBrackets(p, QRectF(30, 10, -20, 100));
    }
    // The box really spans x 10 to 30 and y 10 to 110. The top arm runs from x 10 to 18 and the
    // left arm from y 10 to 22, so (16, 10) and (10, 20) are on them, and (30, 108) is on the
    // lower right arm.
    QCOMPARE(brackets.pixelColor(16, 10), QColor(Qt::white));
    QCOMPARE(brackets.pixelColor(10, 20), QColor(Qt::white));
    QCOMPARE(alphaAt(brackets, 10, 28), 0);
    QCOMPARE(brackets.pixelColor(30, 108), QColor(Qt::white));

    QImage square = canvas(140, 140, Qt::transparent);
    {
      QPainter p(&square);
      paintCornerBrackets(p, QRectF(10, 10, 100, 100));
    }
    // For a side of 100 the rule gives 0.4 x 100 = 40, which is cut to 12. The arm then covers x
    // 10 to 22 and includes pixel 21.
    QCOMPARE(square.pixelColor(21, 10), QColor(Qt::white));
    QCOMPARE(alphaAt(square, 30, 10), 0);  // arm 12 plus its halo ends before 27

    // The scale is global, so it goes back to 1.0 at the end. Left at one half, it would shrink
    // the marks in the selection painting tests that run later.
    handleScale = 0.5;
    QCOMPARE(handleRadius(), 6.0);
    QCOMPARE(handleDotRadius(), 3.0);
    handleScale = 1.0;
  }

  // The box spans x 10 to 110 and y 20 to 70, and a point hits when it is less than 10 from an
  // edge. So 29.9 is inside the band and 30 is not, while (5, 15) is about 7.1 from the corner.
  void rectangleIsHitNearItsEdgesOnly_data()
  {
    QTest::addColumn<QPointF>("p");
    QTest::addColumn<bool>("hit");
    QTest::newRow("top edge") << QPointF(60, 29.9) << true;
    QTest::newRow("just off the band") << QPointF(60, 30) << false;
    QTest::newRow("middle") << QPointF(60, 45) << false;
    QTest::newRow("left edge 9.5 away") << QPointF(0.5, 45) << true;
    QTest::newRow("outside corner") << QPointF(5, 15) << true;
  }
  void rectangleIsHitNearItsEdgesOnly()
  {
    QFETCH(QPointF, p);
    QFETCH(bool, hit);
    RectShape r;
    r.setDragPoints(10, 20, 110, 70);
    QCOMPARE(r.hitTest(p.x(), p.y()), hit);
  }

  // The first drag takes the top left handle past the corner (110, 70), and the box is turned
  // round to start there. Handle 0 is now the new top left, so the second drag is measured from
  // (200, 100), not from the corner fixed at the start.
  void rectangleCornerDragUsesTheCurrentOppositeCorner()
  {
    RectShape r;
    r.setDragPoints(10, 20, 110, 70);
    r.moveHandle(0, 200, 100);
    QCOMPARE(QRectF(r.x, r.y, r.w, r.h), QRectF(110, 70, 90, 30));
    r.moveHandle(0, 210, 110);
    QCOMPARE(QRectF(r.x, r.y, r.w, r.h), QRectF(200, 100, 10, 10));
  }

  // From (10, 20)-(110, 70), clockwise maps (x, y) to (1000 - y, x), giving x 930 to 980 and y 10
  // to 110. Counter-clockwise maps to (y, 800 - x) and mirroring to (800 - x, y). The argument is
  // the image height for the first and the width for the other two.
  void rectLikeTransforms_data()
  {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("transform");
    QTest::addColumn<QRectF>("expected");
    for (int kind = 0; kind < 3; ++kind) {
      QTest::addRow("kind %d clockwise", kind) << kind << 0 << QRectF(930, 10, 50, 100);
      QTest::addRow("kind %d counter-clockwise", kind) << kind << 1 << QRectF(20, 690, 50, 100);
      QTest::addRow("kind %d mirrored", kind) << kind << 2 << QRectF(690, 20, 100, 50);
    }
  }
  void rectLikeTransforms()
  {
    QFETCH(int, kind);
    QFETCH(int, transform);
    QFETCH(QRectF, expected);
    RectShape rect;
    MarkerRectShape marker;
    SpotlightShape spot;
    BaseShape* shapes[] = {&rect, &marker, &spot};
    BaseShape* s = shapes[kind];
    s->setDragPoints(10, 20, 110, 70);
    if (transform == 0)
      s->transformRotate90(1000);
    else if (transform == 1)
      s->transformRotate90CCW(800);
    else
      s->transformFlipH(800);
    // Handles 0 and 2 must be the top left and bottom right corners. A box left with a negative
    // size after the transform would fail here, since QRectF compares position and size.
    const QList<QPointF> h = s->handles();
    QCOMPARE(QRectF(h[0], h[2]), expected);
  }

  // A point near a corner of the bounding box hits as well as one on the curve, but the centre
  // does not. The box one unit wide shows the lower limit: even the top of its own curve is not
  // hit.
  void ellipseHitsItsRingAndBoxCorners()
  {
    CircleShape c;
    c.setDragPoints(0, 0, 100, 50);
    QVERIFY(c.hitTest(2, 2));
    QVERIFY(c.hitTest(50, 0.5));
    QVERIFY(!c.hitTest(50, 25));
    CircleShape thin;
    thin.setDragPoints(0, 0, 1, 50);
    QVERIFY(!thin.hitTest(0.5, 0));
  }

  // With no length there is no direction to project on, so the distance to the point itself
  // decides: 9.9 hits and 10 does not. A stroke of one point uses a square instead, reaching 6
  // each way with the limit included, so (16, 16) hits although it is about 8.5 away.
  void zeroLengthLineAndOnePointStroke()
  {
    LineShape l;
    l.setDragPoints(5, 5, 5, 5);
    QVERIFY(l.hitTest(5, 14.9));
    QVERIFY(!l.hitTest(5, 15));
    PathShape p(ToolPen);
    p.points = {QPointF(10, 10)};
    QVERIFY(p.hitTest(16, 16));
    QVERIFY(!p.hitTest(16.1, 10));
    PathShape fresh(ToolPen);
    fresh.setDragPoints(0, 0, 0, 0);
    // Starting a stroke must give two points even when they coincide, so a click without movement
    // already has a segment.
    QCOMPARE(fresh.points, QList<QPointF>({QPointF(0, 0), QPointF(0, 0)}));
  }

  // Turning (10, 20) clockwise gives (1000 - 20, 10) = (980, 10), and turning back restores it.
  // The same 1000 serves both calls because the height of the first image is the width of the
  // turned one.
  void strokesFollowTheImage()
  {
    PathShape p(ToolPen);
    p.points = {QPointF(10, 20), QPointF(30, 40)};
    p.transformRotate90(1000);
    QCOMPARE(p.points, QList<QPointF>({QPointF(980, 10), QPointF(960, 30)}));
    p.transformRotate90CCW(1000);
    QCOMPARE(p.points, QList<QPointF>({QPointF(10, 20), QPointF(30, 40)}));
    p.transformFlipH(100);
    QCOMPARE(p.points, QList<QPointF>({QPointF(90, 20), QPointF(70, 40)}));
  }

  // An enormous stroke is drawn through a bounded subset of its points, still from its first
  // point to its last, and keeps all of its points.
  void enormousStrokeDrawsThroughASubset()
  {
    PathShape p(ToolPen);
    for (int i = 0; i < 150001; ++i) p.points.append(QPointF(i % 1000, i / 1000));
    const QPainterPath path = p.smoothPath();
    // The limit of 120,000 elements is below the 150,001 points, so a path with even one element
    // per point fails. The last point, (0, 150), must still be reached exactly, or the stroke
    // would end short of where it was drawn.
    QVERIFY(path.elementCount() < 2 * 60000);
    QCOMPARE(QPointF(path.elementAt(0)), p.points.first());
    QCOMPARE(path.currentPosition(), p.points.last());
    QCOMPARE(p.points.size(), 150001);
  }

  void opacityRules()
  {
    // A rectangle ignores opacity; a line applies it.
    RectShape r;
    r.setDragPoints(10, 10, 50, 50);
    r.thickness = 6;
    r.opacity = 0.5;
    r.color = QStringLiteral("#FF0000");
    QImage a = canvas(60, 60, Qt::transparent);
    QPainter pa(&a);
    r.paint(pa, ShapePaintContext());
    pa.end();
    // The pixel lies on the left edge, so it reads the outline's own alpha: 255 although opacity
    // is 0.5. The line further down gives 0.5 x 255 = 127.5, hence the tolerance of one around
    // 128.
    QCOMPARE(a.pixelColor(10, 30).alpha(), 255);

    LineShape l;
    l.setDragPoints(5, 30, 55, 30);
    l.thickness = 6;
    l.opacity = 0.5;
    l.color = QStringLiteral("#FF0000");
    QImage b = canvas(60, 60, Qt::transparent);
    QPainter pb(&b);
    l.paint(pb, ShapePaintContext());
    pb.end();
    QVERIFY(qAbs(b.pixelColor(30, 30).alpha() - 128) <= 1);
  }

  // An opacity set far past one (or not a number) must not wrap the alpha to nothing.
  void outOfRangeOpacityStillPaints_data()
  {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<int>("alpha");
    QTest::newRow("line, huge") << "line" << 1e20 << 255;
    QTest::newRow("pen stroke, huge") << "pen" << 1e20 << 255;
    QTest::newRow("highlighter box, huge") << "markerBox" << 1e20 << 255;
    // Comparisons with NaN are false, so a clamp made of plain comparisons may let it through. The
    // defined result is an invisible stroke with alpha 0.
    QTest::newRow("line, not a number") << "line" << std::nan("") << 0;
    QTest::newRow("highlighter box, negative") << "markerBox" << -3.0 << 0;
  }
  void outOfRangeOpacityStillPaints()
  {
    QFETCH(QString, kind);
    QFETCH(double, opacity);
    QFETCH(int, alpha);
    std::unique_ptr<BaseShape> s;
    if (kind == QLatin1String("line")) {
      s = std::make_unique<LineShape>();
    } else if (kind == QLatin1String("pen")) {
      s = std::make_unique<PathShape>(ToolPen);
    } else {
      s = std::make_unique<MarkerRectShape>();
    }
    s->setDragPoints(5, 30, 55, 30);
    if (auto* path = dynamic_cast<PathShape*>(s.get())) {
      // Replaces whatever points the drag left with exactly two, so that the stroke passes through
      // the probe at (30, 30).
      path->points = {QPointF(5, 30), QPointF(55, 30)};
    }
    // The shared drag is flat, which would give the box no height. This one spans y 20 to 40 and
    // so covers the probe.
    if (auto* box = dynamic_cast<MarkerRectShape*>(s.get())) box->setDragPoints(5, 20, 55, 40);
    s->thickness = 6;
    s->opacity = opacity;
    s->color = QStringLiteral("#FF0000");
    QImage img = canvas(60, 60, Qt::transparent);
    QPainter p(&img);
    s->paint(p, ShapePaintContext());
    p.end();
    QCOMPARE(img.pixelColor(30, 30).alpha(), alpha);
  }

  void highlighterBoxIgnoresColourAlpha()
  {
    MarkerRectShape m;
    m.setDragPoints(0, 0, 20, 20);
    // Qt reads eight hex digits as alpha first, so this is yellow with alpha 0x80. If that alpha
    // were honoured, part of the white's blue would remain and the result would not be pure
    // yellow.
    m.color = QStringLiteral("#80FFFF00");
    m.compositeOperation = QStringLiteral("multiply");
    // On white the multiply layer leaves pure yellow, whatever the colour's own alpha said.
    QImage img = canvas(20, 20);
    QPainter p(&img);
    m.paint(p, ShapePaintContext());
    p.end();
    QCOMPARE(img.pixelColor(10, 10), QColor(255, 255, 0));
    // Without multiply it paints once, opaque.
    MarkerRectShape plain;
    plain.setDragPoints(0, 0, 20, 20);
    plain.color = QStringLiteral("#0000FF");
    QImage img2 = canvas(20, 20);
    QPainter p2(&img2);
    plain.paint(p2, ShapePaintContext());
    p2.end();
    QCOMPARE(img2.pixelColor(10, 10), QColor(0, 0, 255));
  }

  // The source is 100 x 50 and the zoom 2, so the lens is 200 x 100. Its places are tried against
  // the render rectangle, which holds for the life of the guard in each block.
  void magnifierLensPlacement()
  {
    MagnifierShape m;
    m.setDragPoints(100, 100, 200, 150);
    QCOMPARE(m.lensSize(), QSizeF(200, 100));
    {
      const RenderRectGuard g(QRectF(0, 0, 1000, 800));
      // To the right of the source with a gap of 16: 200 + 16 + 100 = 316, level with the source's
      // centre at 125.
      QCOMPARE(m.lensCenter(), QPointF(316, 125));
    }
    {
      const RenderRectGuard g(QRectF(0, 0, 400, 800));
      // On the right the lens would end at 416, past 400, and on the left it would start at -116.
      // It goes below instead: 150 + 16 + 50 = 216, centred on x 150.
      QCOMPARE(m.lensCenter(), QPointF(150, 216));
    }
    {
      const RenderRectGuard g(QRectF(0, 0, 150, 60));
      // The lens is larger than this area, so no place can hold it, and it is pinned to the top
      // left corner.
      const QRectF l = m.lensRect();
      QCOMPARE(l.left(), 0.0);
      QCOMPARE(l.top(), 0.0);
    }
    QCOMPARE(m.lensCenter(), QPointF(316, 125));  // no render rect: always right
    m.zoom = 20;
    // Zoom 20 would give 2000 x 1000, which is reduced to 900 x 450 with the proportions kept. At
    // the other end, 0.1 x 0.05 is raised to 1 x 1 so the lens never loses its size.
    QCOMPARE(m.lensSize(), QSizeF(900, 450));
    m.zoom = 0.001;
    QCOMPARE(m.lensSize(), QSizeF(1, 1));
  }

  // The last updateHover decides what moveBy moves, so it has to come first. Over the lens, the
  // lens alone shifts and gets an offset of its own. Over the source, both move together and the
  // offset is kept: 346 + 10 = 356.
  void magnifierDragOnTheLensMovesOnlyTheLens()
  {
    MagnifierShape m;
    m.setDragPoints(100, 100, 200, 150);
    m.updateHover(316, 125);
    m.moveBy(30, 0);
    QVERIFY(m.hasOffset);
    QCOMPARE(m.sourceRect(), QRectF(100, 100, 100, 50));
    QCOMPARE(m.lensCenter(), QPointF(346, 125));
    m.updateHover(150, 125);
    m.moveBy(10, 10);
    QCOMPARE(m.sourceRect(), QRectF(110, 110, 100, 50));
    QCOMPARE(m.lensCenter(), QPointF(356, 135));
    // Handle 4 belongs to the lens and puts its centre where the pointer is.
    m.moveHandle(4, 500, 500);
    QCOMPARE(m.lensCenter(), QPointF(500, 500));
  }

  // Corners turn as positions, (10, 20) to (980, 10), but the offset is a direction and must not
  // include the image size: (30, 5) becomes (-5, 30). The corners are not reordered, so ax ends up
  // larger than bx.
  void magnifierRotatesCornersAndOffset()
  {
    MagnifierShape m;
    m.ax = 10, m.ay = 20, m.bx = 110, m.by = 70;
    m.offX = 30, m.offY = 5, m.hasOffset = true;
    m.transformRotate90(1000);
    QCOMPARE(QPointF(m.ax, m.ay), QPointF(980, 10));
    QCOMPARE(QPointF(m.bx, m.by), QPointF(930, 110));
    QCOMPARE(QPointF(m.offX, m.offY), QPointF(-5, 30));
  }

  void magnifierWithoutSourceShowsGrey()
  {
    MagnifierShape m;
    m.setDragPoints(10, 10, 30, 30);
    QImage img = canvas(120, 60);
    QPainter p(&img);
    m.paint(p, ShapePaintContext());
    p.end();
    // The lens is 40 x 40 and centred at 30 + 16 + 20 = 66, covering x 46 to 86, so this pixel is
    // inside it. With no image in the context there is nothing to enlarge and the grey fill shows.
    QCOMPARE(img.pixelColor(62, 20), QColor(235, 235, 235));
    MagnifierShape thin;
    thin.setDragPoints(10, 10, 10.5, 30);
    QVERIFY(thin.hitTest(10, 20));
  }

  void badgeNumbers_data()
  {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("arabic zero") << 0 << 0 << "0";
    QTest::newRow("arabic negative") << -4 << 0 << "-4";
    // Letters count like spreadsheet columns, without a zero digit: 27 = 1 x 26 + 1 is AA, 702 =
    // 26 x 26 + 26 is ZZ, and 703 needs a third letter. Zero therefore has no letter form and
    // gives empty text.
    QTest::newRow("letters 27") << 27 << 1 << "AA";
    QTest::newRow("letters 702") << 702 << 1 << "ZZ";
    QTest::newRow("letters 703") << 703 << 1 << "AAA";
    QTest::newRow("letters zero empty") << 0 << 1 << "";
    QTest::newRow("lower letters 28") << 28 << 2 << "ab";
    // Chinese numerals cover 0 to 99, and other values fall back to plain digits. Eleven has no
    // leading one and twenty no trailing zero.
    QTest::newRow("chinese zero") << 0 << 3 << "零";
    QTest::newRow("chinese 11") << 11 << 3 << "十一";
    QTest::newRow("chinese 20") << 20 << 3 << "二十";
    QTest::newRow("chinese 99") << 99 << 3 << "九十九";
    QTest::newRow("chinese 100 decimal") << 100 << 3 << "100";
    QTest::newRow("chinese negative decimal") << -3 << 3 << "-3";
    // Built from the largest parts down: 1000 + 900 + 90 + 4 is M, CM, XC, IV. Above 3999 the M
    // simply repeats.
    QTest::newRow("roman 1994") << 1994 << 4 << "MCMXCIV";
    QTest::newRow("roman 4000") << 4000 << 4 << "MMMM";
    QTest::newRow("roman negative empty") << -2 << 4 << "";
    QTest::newRow("lower roman 14") << 14 << 5 << "xiv";
  }
  void badgeNumbers()
  {
    QFETCH(int, n);
    QFETCH(int, type);
    QFETCH(QString, text);
    QCOMPARE(SequenceShape::numberText(n, type), text);
  }

  void badgeDefaultsAndGeometry()
  {
    SequenceShape b;
    QCOMPARE(b.seqNumber, 1);
    QVERIFY(!b.hasArrow);
    QCOMPARE(b.fontSize, 28.0);
    QCOMPARE(b.type, ToolSequence);
    b.cx = 100, b.cy = 100;
    b.setDragPoints(100, 100, 110, 100);
    QVERIFY(b.hasArrow);
    // The box measures 21.8 each way from the centre. The arrow ends at x 110, inside that box, so
    // it adds nothing. Hits reach further than the box: 24.8 below the centre still counts and 25
    // does not.
    QCOMPARE(*b.boundingRect(), QRectF(100 - 21.8, 100 - 21.8, 43.6, 43.6));
    QVERIFY(b.hitTest(100, 124.8));
    QVERIFY(!b.hitTest(100, 125));
    b.fontSize = 5;
    QCOMPARE(b.radius(), 4.0);
    b.fontSize = 28;
    b.seqText = QStringLiteral("caption");
    // With caption text set there are three handles, and the one with index 2 moves the caption.
    QCOMPARE(b.handles().size(), 3);
    b.moveHandle(2, 150, 90);
    QCOMPARE(b.captionHandlePos(), QPointF(150, 90));
  }

  void textLayout()
  {
    TextShape t;
    t.text = QStringLiteral("one\n\nthree");
    t.relayout();
    // Each line takes 33.6 and the padding adds 16 in all. The empty middle line counts as a line,
    // so the height is 3 x 33.6 + 16 = 116.8.
    QVERIFY(qFuzzyCompare(t.h, 3 * 33.6 + 16));
    t.text = QStringLiteral("ab\ncd");
    t.relayout();
    QVERIFY(qFuzzyCompare(t.h, 83.2));
    const double wide = t.w;
    t.text = QStringLiteral("a");
    t.relayout();
    // A new layout does not narrow the box when the text gets shorter. The width the text had
    // before is kept.
    QCOMPARE(t.w, wide);
    // An edge drag inward stops at the content width.
    t.moveHandle(1, t.x + 5, t.y + t.h / 2);
    QVERIFY(qFuzzyCompare(t.w, t.contentWidth()));
  }

  // The image editor draws at 1 / zoom: every selected shape's frame and handles shrink with
  // it, so that they keep their size on screen. probe: a point the marks reach at full size only.
  void selectionMarksFollowTheEditorsZoom_data()
  {
    // The rectangle and the text box both span (60, 60)-(160, 120). The first probe is 4 above the
    // top edge near the right corner, and the other two are 6 to the right of a handle's centre.
    QTest::addColumn<bool>("text");
    QTest::addColumn<QPoint>("probe");
    QTest::newRow("rectangle, corner bracket") << false << QPoint(151, 56);
    QTest::newRow("text, corner handle") << true << QPoint(166, 120);
    QTest::newRow("text, edge handle") << true << QPoint(166, 90);
  }
  void selectionMarksFollowTheEditorsZoom()
  {
    QFETCH(bool, text);
    QFETCH(QPoint, probe);
    RectShape rect;
    rect.setDragPoints(60, 60, 160, 120);
    TextShape label;
    label.x = 60;
    label.y = 60;
    label.w = 100;
    label.h = 60;
    BaseShape& shape = text ? static_cast<BaseShape&>(label) : static_cast<BaseShape&>(rect);
    shape.selected = true;
    // Sets the global scale for a single paint and resets it before returning, so neither check
    // below can leave it changed. The full-size check must pass first, or a probe that missed the
    // mark altogether would look like shrinking.
    const auto alphaAt = [&](double scale) {
      QImage image = canvas(260, 200, Qt::transparent);
      handleScale = scale;
      {
        QPainter p(&image);
        shape.paint(p, ShapePaintContext());
      }
      handleScale = 1.0;
      return image.pixelColor(probe).alpha();
    };
    QVERIFY(alphaAt(1.0) > 0);
    QCOMPARE(alphaAt(0.5), 0);
  }

  void textHandles()
  {
    TextShape t;
    t.x = 100, t.y = 100, t.w = 200, t.h = 50;
    const QPointF c(200, 125);
    t.moveHandle(2, c.x() + 100, c.y());
    // Rotation is measured from straight up, so a pointer directly to the right of the centre
    // means a quarter turn.
    QVERIFY(qFuzzyCompare(t.rotation, M_PI / 2));
    t.rotation = 0;
    // The box begins at y 100 and takes hits up to about 10 outside it: 9 above hits, 11 above
    // does not.
    QVERIFY(t.hitTest(200, 100 - 9));
    QVERIFY(!t.hitTest(200, 100 - 11));
    t.moveHandle(3, 1e6, 1e6);
    QCOMPARE(t.fontSize, 56.0);  // at most twice per event
    // One event at most doubles the size, so from 56 it takes several to reach the upper limit:
    // 112, 224, 448, 896, then 1200. Dragging to the top left corner goes down step by step to 8.
    for (int i = 0; i < 10; ++i) t.moveHandle(3, 1e7, 1e7);
    QCOMPARE(t.fontSize, 1200.0);
    for (int i = 0; i < 20; ++i) t.moveHandle(3, t.x, t.y);
    QCOMPARE(t.fontSize, 8.0);
  }

  // Text placed in a zoomed-out editor can be larger than the drag limit; growing it must not
  // shrink it, while shrinking still works.
  void oversizedTextKeepsItsSizeOnAnOutwardDrag()
  {
    TextShape t;
    t.fontSize = 1600;
    t.x = 0, t.y = 0;
    // Gives the box a size that matches the large font before the drags use it. The 1600 is above
    // the 1200 at which growing stops in textHandles.
    t.relayout();
    t.moveHandle(3, 1e7, 1e7);
    QCOMPARE(t.fontSize, 1600.0);
    // The pointer is back at the middle of the box, an inward drag, so the size must come down
    // even from above the limit.
    t.moveHandle(3, t.x + t.w / 2, t.y + t.h / 2);
    QVERIFY(t.fontSize < 1600.0);
  }

  // The centre moves with the image while width and height stay as they are, and the turn goes
  // into rotation. Clockwise takes (60, 40) to (1000 - 40, 60) = (960, 60), and mirroring takes it
  // to (500 - 60, 40) with the angle negated.
  void textFollowsTheImage()
  {
    TextShape t;
    t.x = 10, t.y = 20, t.w = 100, t.h = 40;  // centre (60, 40)
    t.transformRotate90(1000);
    QCOMPARE(QPointF(t.x + t.w / 2, t.y + t.h / 2), QPointF(960, 60));
    QVERIFY(qFuzzyCompare(t.rotation, M_PI / 2));
    t.transformRotate90CCW(1000);
    QCOMPARE(QPointF(t.x + t.w / 2, t.y + t.h / 2), QPointF(60, 40));
    // Uses an absolute bound because qFuzzyCompare works on relative difference and is of no use
    // against zero.
    QVERIFY(qAbs(t.rotation) < 1e-12);
    t.rotation = 0.3;
    t.transformFlipH(500);
    QCOMPARE(QPointF(t.x + t.w / 2, t.y + t.h / 2), QPointF(440, 40));
    QCOMPARE(t.rotation, -0.3);
  }

  // Without text and selection there must be no trace of the box, not even a faint frame, so the
  // whole image is compared.
  void emptyUnselectedTextPaintsNothing()
  {
    TextShape t;
    QImage img = canvas(60, 60, Qt::transparent);
    QPainter p(&img);
    t.paint(p, ShapePaintContext());
    p.end();
    QImage blank = canvas(60, 60, Qt::transparent);
    QCOMPARE(img, blank);
  }

  void watermarkTokens_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("stamp");
    QTest::addColumn<QString>("expected");
    const qint64 may = stampAt(2024, 5, 7, 13, 5);
    QTest::newRow("date") << "{{yyyy-MM-dd}}" << may << "2024-05-07";
    // 13:05 becomes 01 on the twelve hour clock, padded to two digits, and the last token gives
    // the word for afternoon.
    QTest::newRow("twelve hour afternoon") << "{{hh}}:{{mm}} {{a}}" << may << "01:05 下午";
    QTest::newRow("unclosed stays") << "x {{yyyy" << may << "x {{yyyy";
    // Braces that do not form a token are copied as they stand and do not stop the next token from
    // being expanded.
    QTest::newRow("stray closing") << "}}{{MM}}" << may << "}}05";
    QTest::newRow("two-digit year") << "{{yy}}" << stampAt(2009, 1, 1, 0, 0) << "09";
    // The four-letter year is not padded, so 987 stays three digits long, while the two-letter
    // year keeps its zero.
    QTest::newRow("short year") << "{{yyyy}}" << stampAt(987, 1, 1, 0, 0) << "987";
    // Half past midnight is 00 on the 24 hour clock and 12 on the other. The next row fixes the
    // matching edge at noon, which already counts as afternoon.
    QTest::newRow("midnight") << "{{HH}} {{hh}}" << stampAt(2020, 1, 1, 0, 30) << "00 12";
    QTest::newRow("noon is afternoon") << "{{a}}" << stampAt(2020, 1, 1, 12, 30) << "下午";
  }
  void watermarkTokens()
  {
    QFETCH(QString, text);
    QFETCH(qint64, stamp);
    QFETCH(QString, expected);
    QCOMPARE(expandWatermarkTokens(text, stamp), expected);
  }

  void watermarkPlacement()
  {
    WatermarkShape w;
    w.text = QStringLiteral("MARK");
    w.color = QStringLiteral("#000000");
    w.opacity = 1.0;
    w.mode = QStringLiteral("br");
    // A watermark is placed by the render rectangle and not by points of its own, so it has no
    // bounding box to report.
    QVERIFY(!w.boundingRect().has_value());
    QImage img = canvas(200, 100);
    {
      QPainter p(&img);
      w.paint(p, ShapePaintContext());  // no render rect: nothing
    }
    QCOMPARE(img, canvas(200, 100));
    {
      const RenderRectGuard g(QRectF(0, 0, 200, 100));
      QPainter p(&img);
      w.paint(p, ShapePaintContext());
    }
    // Counts a pixel as ink when its red is below 128, which suits black text on white. QRect's
    // right and bottom are the last pixels inside, hence the inclusive loops.
    auto inkIn = [&](const QRect& r) {
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
          if (img.pixelColor(x, y).red() < 128) return true;
      return false;
    };
    QVERIFY(inkIn(QRect(100, 50, 100, 50)));
    QVERIFY(!inkIn(QRect(0, 0, 100, 50)));
    // Text made of spaces must paint nothing even with a render rectangle set, which the block
    // below makes sure of.
    w.text = QStringLiteral("   ");
    QImage blank = canvas(50, 50);
    {
      const RenderRectGuard g(QRectF(0, 0, 50, 50));
      QPainter p(&blank);
      w.paint(p, ShapePaintContext());
    }
    QCOMPARE(blank, canvas(50, 50));
  }

  // A tiled mark covers a tall image to its bottom, painted whole or through a view scrolled
  // to its lower end.
  void tiledWatermarkReachesTheBottomOfTallImages_data()
  {
    QTest::addColumn<int>("viewHeight");
    QTest::addColumn<int>("scroll");
    QTest::newRow("whole image") << 12000 << 0;
    QTest::newRow("view scrolled to the bottom") << 400 << 11600;
    QTest::newRow("view scrolled to the middle") << 400 << 6000;
  }
  void tiledWatermarkReachesTheBottomOfTallImages()
  {
    QFETCH(int, viewHeight);
    QFETCH(int, scroll);
    WatermarkShape w;
    w.text = QStringLiteral("CONFIDENTIAL");
    w.color = QStringLiteral("#000000");
    w.opacity = 1.0;
    w.mode = QStringLiteral("tile");
    QImage img = canvas(600, viewHeight);
    {
      // The rectangle is that of the whole image even when the canvas is a short view, because the
      // tiles are laid out over the image. The translate below then brings the wanted part into
      // view.
      const RenderRectGuard g(QRectF(0, 0, 600, 12000));
      QPainter p(&img);
      p.translate(0, -scroll);
      w.paint(p, ShapePaintContext());
    }
    auto inkIn = [&](int top, int height) {
      for (int y = top; y < top + height; ++y)
        for (int x = 0; x < img.width(); ++x)
          if (img.pixelColor(x, y).red() < 128) return true;
      return false;
    };
    // Looks at bands of 200 rows, 60 for the whole image and 2 for a view, so a pattern that stops
    // part of the way down is reported with the rows it misses.
    for (int top = 0; top + 200 <= viewHeight; top += 200)
      QVERIFY2(inkIn(top, 200), qPrintable(QStringLiteral("no mark in rows %1..%2")
                                               .arg(scroll + top)
                                               .arg(scroll + top + 200)));
  }

  // Copies off the view are skipped, never ones that show: a view onto part of the image
  // matches the same part of the whole render pixel for pixel.
  void tiledWatermarkViewMatchesTheWholeRender()
  {
    WatermarkShape w;
    w.text = QStringLiteral("Draft 2026");
    w.color = QStringLiteral("#204080");
    w.opacity = 0.8;
    w.fontSize = 26;
    w.mode = QStringLiteral("tile");
    const QRectF area(0, 0, 700, 1500);
    QImage whole = canvas(700, 1500);
    {
      const RenderRectGuard g(area);
      QPainter p(&whole);
      w.paint(p, ShapePaintContext());
    }
    // The last offset is the far corner, 400 + 300 = 700 and 1300 + 200 = 1500, so the views reach
    // the image's edges without leaving it and the copy below stays within bounds.
    for (const QPoint& offset : {QPoint(0, 0), QPoint(130, 577), QPoint(400, 1300)}) {
      QImage view = canvas(300, 200);
      {
        const RenderRectGuard g(area);
        QPainter p(&view);
        p.translate(-offset);
        w.paint(p, ShapePaintContext());
      }
      const QImage expected = whole.copy(QRect(offset, view.size()));
      // One level per channel is allowed for rounding when the same text is drawn at another
      // offset. Both images start opaque white, so leaving alpha out of the comparison hides
      // nothing here.
      QVERIFY(maxChannelDifferenceOf(view, expected) <= 1);
    }
  }
};

QTEST_MAIN(TstShapes)
#include "tst_shapes.moc"
