/*
 * Checks the arrow geometry helpers and ArrowShape with small coordinates whose results can be
 * worked out by hand. The first tests call the free functions for curves, heads, shafts and caps.
 * The later ones set drag points on a shape, then bend, hit, transform or paint it, and the paint
 * tests read pixels from an image. Each test builds its own shapes, so their order does not
 * matter.
 */
#include <QtTest>

#include "annotation/arrowgeometry.h"
#include "annotation/arrowshape.h"

#include <QImage>
#include <QPainter>

using namespace dravik;

// Arrow geometry and the arrow shape: curve offsets, head sizes, hit bands and transforms.
class TstArrowShape : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // The chord is 40 long, so movement along it stops at a quarter, 10, while movement across it is
  // kept whole. With both ends at one point there is no direction to limit, and the offset comes
  // back unchanged.
  void curveOffsetIsClampedAlongTheChordOnly()
  {
    QCOMPARE(clampedCurveOffset({0, 0}, {40, 0}, {30, 0}), QPointF(10, 0));
    QCOMPARE(clampedCurveOffset({0, 0}, {40, 0}, {0, 30}), QPointF(0, 30));
    QCOMPARE(clampedCurveOffset({5, 5}, {5, 5}, {30, 7}), QPointF(30, 7));
  }

  void curveMeasures()
  {
    const QPointF p0(0, 0), c(50, 0), p2(100, 0);
    QCOMPARE(quadParamAtLength(p0, c, p2, 0, 32), 0.0);
    QCOMPARE(quadParamAtLength(p0, c, p2, 500, 32), 1.0);
    QVERIFY(qAbs(quadParamAtLength(p0, c, p2, 50, 32) - 0.5) < 1e-9);
    // C on P2: the tangent at the end falls back to the direction from t = 0.8.
    const QPointF t = quadTangent(1.0, QPointF(0, 0), QPointF(100, 100), QPointF(100, 100));
    // Both parts are about 0.7071, so the tangent has length 1.
    QVERIFY(qAbs(t.x() - M_SQRT1_2) < 1e-9 && qAbs(t.y() - M_SQRT1_2) < 1e-9);
  }

  void headMetrics()
  {
    const ArrowHeadMetrics standard = arrowHeadMetrics(0, 3, 1, 200);
    QCOMPARE(standard.headLength, 36.0);
    QVERIFY(qFuzzyCompare(standard.headWidth, 21.4));
    QCOMPARE(standard.neckWidth, standard.tailWidth);
    const ArrowHeadMetrics wedge = arrowHeadMetrics(1, 3, 1, 200);
    QVERIFY(wedge.neckWidth > wedge.tailWidth);
    // An arrow 50 long is too short for the full head of 36. The factor 50 / 72 reduces it to 25,
    // half the arrow.
    const ArrowHeadMetrics shortOne = arrowHeadMetrics(0, 3, 1, 50);
    QVERIFY(qFuzzyCompare(shortOne.shrink, 50.0 / 72));
    QVERIFY(qFuzzyCompare(shortOne.headLength, 25.0));
    // Two heads need more room, 108 or three times 36, so an arrow 100 long already shrinks while
    // one 200 long does not.
    QVERIFY(qFuzzyCompare(doubleArrowMetrics(3, 1, 100).shrink, 100.0 / 108));
    QCOMPARE(doubleArrowMetrics(3, 1, 200).shrink, 1.0);
    ArrowHeadMetrics negative;
    negative.headLength = -5;
    QCOMPARE(arrowHeadInset(negative, 100), 0.0);
    QCOMPARE(arrowHeadInset(standard, 10), 8.5);
  }

  void shaftPolygonAndCaps()
  {
    const QPointF p0(0, 0), c(50, 40), p2(100, 0);
    // An empty parameter range gives no polygon. The full range in 32 steps has 33 points on each
    // side, 66 in all, and the rounded tail adds 11.
    QVERIFY(curvedShaftPolygon(p0, c, p2, 0.5, 0.5, 2, 2, 32, 0).isEmpty());
    QCOMPARE(curvedShaftPolygon(p0, c, p2, 0, 1, 2, 2, 32, 0).size(), 66);
    QCOMPARE(curvedShaftPolygon(p0, c, p2, 0, 1, 2, 2, 32, 1).size(), 77);
    // 33 points are only one side of a 32 step shaft, so there is no neck pair to move and the
    // list must stay as it is.
    QList<QPointF> small(33, QPointF(1, 1));
    snapShaftNeck(small, 32, QPointF(9, 9), QPointF(8, 8));
    QCOMPARE(small, QList<QPointF>(33, QPointF(1, 1)));
    QVERIFY(roundTailCap({0, 0}, {1, 0}, {0, 1}, 0.05).isEmpty());
    // The cap is a half circle behind the start: it reaches 1 to the left and nothing to the right
    // of it.
    const QRectF capBounds = roundTailCap({0, 0}, {1, 0}, {0, 1}, 1).boundingRect();
    QVERIFY(qAbs(capBounds.left() + 1) < 1e-6 && qAbs(capBounds.right()) < 1e-6);
    QVERIFY(qAbs(capBounds.height() - 2) < 1e-6);
    QCOMPARE(pointSegmentDistanceSq({3, 4}, {0, 0}, {0, 0}), 25.0);
    // The point lies beyond the segment's end, so the distance is taken to (4, 0): 1 + 4 = 5.
    QCOMPARE(pointSegmentDistanceSq({5, 2}, {0, 0}, {4, 0}), 5.0);
  }

  void middleHandleBendsWithinAQuarterOfTheChord()
  {
    ArrowShape a;
    a.setDragPoints(0, 0, 40, 0);
    a.moveHandle(1, 30, 5);
    QCOMPARE(QPointF(a.ctrlOffX, a.ctrlOffY), QPointF(10, 5));
    QCOMPARE(a.curveHandle(), QPointF(30, 5));
    // The stored offset is the full 45 - 20 = 25. The limit of 10 applies when the handle is read,
    // which puts it at 30.
    a.moveHandle(1, 45, 0);
    QCOMPARE(QPointF(a.ctrlOffX, a.ctrlOffY), QPointF(25, 0));
    QCOMPARE(a.curveHandle(), QPointF(30, 0));
    // Each axis is compared with 0.5 by itself: (0.5, 0.5) is longer than (0.6, 0) yet counts as
    // straight.
    a.ctrlOffX = 0.5, a.ctrlOffY = 0.5;
    QVERIFY(!a.isCurved());
    a.ctrlOffX = 0.6, a.ctrlOffY = 0;
    QVERIFY(a.isCurved());
  }

  void hitBandIsAboutTwelvePixels()
  {
    ArrowShape a;
    a.setDragPoints(0, 0, 100, 0);
    QVERIFY(a.hitTest(50, 12));
    QVERIFY(!a.hitTest(50, 12.3));
    // An arrow without length cannot be hit, even at its own point.
    ArrowShape zero;
    zero.setDragPoints(5, 5, 5, 5);
    QVERIFY(!zero.hitTest(5, 5));
  }

  void transformsCarryTheCurve()
  {
    ArrowShape a;
    a.setDragPoints(10, 20, 110, 20);
    a.ctrlOffX = 3, a.ctrlOffY = 7;
    // A point (x, y) becomes (500 - y, x), so (10, 20) moves to (480, 10). The curve offset is a
    // direction, so it turns to (-7, 3) without the 500.
    a.transformRotate90(500);
    QCOMPARE(QPointF(a.startX, a.startY), QPointF(480, 10));
    QCOMPARE(QPointF(a.endX, a.endY), QPointF(480, 110));
    QCOMPARE(QPointF(a.ctrlOffX, a.ctrlOffY), QPointF(-7, 3));
    a.transformFlipH(600);
    QCOMPARE(QPointF(a.startX, a.startY), QPointF(120, 10));
    QCOMPARE(QPointF(a.ctrlOffX, a.ctrlOffY), QPointF(7, 3));
    a.transformRotate90CCW(600);
    QCOMPARE(QPointF(a.startX, a.startY), QPointF(10, 480));
  }

  void tinyStraightArrowPaintsNothingEvenSelected()
  {
    ArrowShape a;
    a.setDragPoints(20, 20, 20.5, 20);
    // Selection would normally add decorations, so this shows that they are skipped for the 0.5
    // long arrow as well.
    a.selected = true;
    QImage img(40, 40, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    a.paint(p, ShapePaintContext());
    p.end();
    QCOMPARE(img, [] {
      QImage e(40, 40, QImage::Format_ARGB32_Premultiplied);
      e.fill(Qt::transparent);
      return e;
    }());
  }

  void everyStyleFillsItsTip_data()
  {
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("curved");
    for (int s = 0; s <= 4; ++s) {
      QTest::addRow("style %d straight", s) << s << false;
      QTest::addRow("style %d curved", s) << s << true;
    }
  }
  void everyStyleFillsItsTip()
  {
    QFETCH(int, style);
    QFETCH(bool, curved);
    ArrowShape a;
    a.arrowStyle = static_cast<ArrowStyle>(style);
    a.thickness = 6;
    a.color = QStringLiteral("#0000FF");
    a.setDragPoints(20, 100, 180, 100);
    // The chord's middle is (100, 100), so this bends the arrow 30 upwards, straight across the
    // chord, where no limit applies.
    if (curved) a.moveHandle(1, 100, 70);
    QImage img(200, 200, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    a.paint(p, ShapePaintContext());
    p.end();
    // Just behind the tip the arrow is blue in every style (the outline style included).
    int blue = 0;
    for (int x = 160; x < 178; ++x) {
      for (int y = 90; y < 111; ++y) {
        const QColor c = img.pixelColor(x, y);
        // White has a red of 255, so the red limit keeps the background and pale edge pixels out
        // of the count.
        if (c.blue() > 200 && c.red() < 80) ++blue;
      }
    }
    QVERIFY2(blue > 5, qPrintable(QString::number(blue)));
  }
};

QTEST_MAIN(TstArrowShape)
#include "tst_arrowshape.moc"
