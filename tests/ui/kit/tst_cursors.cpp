/*
 * Checks the brush cursor by reading single pixels from the image it is drawn in, and checks the
 * shapes chosen for ordinary cursors. Image sizes and pixel positions are in device pixels, while
 * the hotspot is in logical ones, so the size test covers several ratios. The drawing tests use
 * ratio 1, where the two agree, and measure from the middle pixel, width / 2, which is exact
 * because the side is always odd.
 */
#include "ui/kit/cursors.h"

#include <QApplication>
#include <QtTest>

using namespace dravik::ui;

class TstCursors : public QObject {
  Q_OBJECT

 private slots:
  void imageSizeAndHotspot_data()
  {
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("dpr");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("hotspot");
    // Side = 2 * min(127, ceil(max(L + 1, R + 3)) + 2) + 1 with L = max(6, round(9 r)).
    QTest::newRow("20 px at ratio 1") << 20.0 << 1.0 << 2 * (13 + 2) + 1 << 15;
    QTest::newRow("4 px at ratio 1: arms decide") << 4.0 << 1.0 << 2 * (10 + 2) + 1 << 12;
    QTest::newRow("zero diameter becomes 1") << 0.0 << 1.0 << 2 * (10 + 2) + 1 << 12;
    QTest::newRow("negative diameter becomes 1") << -5.0 << 1.0 << 25 << 12;
    // 500 * 2 = 1000 is cut to 200, so the radius is 100 and the half side 103 + 2 = 105, giving
    // side 211. The middle pixel 105 divided by ratio 2 is 52.5, expected as 53.
    QTest::newRow("500 at ratio 2 caps at 200 device px") << 500.0 << 2.0 << 211 << 53;
    QTest::newRow("ratio 0 behaves as 1") << 20.0 << 0.0 << 31 << 15;
    QTest::newRow("negative ratio behaves as 1") << 20.0 << -2.0 << 31 << 15;
  }
  void imageSizeAndHotspot()
  {
    QFETCH(double, diameter);
    QFETCH(double, dpr);
    QFETCH(int, side);
    QFETCH(int, hotspot);
    const QImage img = brushCursorImage(diameter, Qt::red, 0.4, dpr);
    QCOMPARE(img.size(), QSize(side, side));
    QCOMPARE(img.devicePixelRatio(), dpr > 0 ? dpr : 1.0);
    // Takes the raw ratio, so zero and negative values must be treated here just as they are when
    // the image is drawn; otherwise the hotspot would leave the centre.
    QCOMPARE(brushCursorHotspot(img.width(), dpr), hotspot);
    const QCursor cursor = brushCursor(diameter, Qt::red, 0.4, dpr);
    QCOMPARE(cursor.hotSpot(), QPoint(hotspot, hotspot));
  }

  void contrastRingFollowsLuma_data()
  {
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("whiteRing");
    QTest::newRow("dark colour gets a white ring") << QColor(20, 20, 120) << true;
    QTest::newRow("light colour gets a black ring") << QColor(250, 240, 120) << false;
  }
  void contrastRingFollowsLuma()
  {
    QFETCH(QColor, color);
    QFETCH(bool, whiteRing);
    const QImage img = brushCursorImage(40, color, 0.25, 1.0);
    const int c = img.width() / 2;
    // The outermost pixel of the disc on the diagonal-free row through the centre.
    const QColor edge = QColor::fromRgba(img.pixel(c - 19, c + 5));
    // The weights add up to 1000, so luma stays within 0 to 255. The dark row comes to 31 and the
    // light one to 229.
    const int luma = (299 * edge.red() + 587 * edge.green() + 114 * edge.blue()) / 1000;
    const int colorLuma = (299 * color.red() + 587 * color.green() + 114 * color.blue()) / 1000;
    if (whiteRing)
      QVERIFY(luma > colorLuma);
    else
      QVERIFY(luma < colorLuma);
  }

  void armsAndCentre()
  {
    // Small brushes: a black cross through the centre with a white halo.
    const QImage small = brushCursorImage(4, Qt::red, 0.4, 1.0);
    const int c = small.width() / 2;
    // With radius 2 the image is 25 wide and c is 12. Eight pixels out is well past the disc, so
    // only an arm can have painted here, and the row below it belongs to the halo.
    QCOMPARE(small.pixel(c + 8, c), qRgba(0, 0, 0, 255));
    QCOMPARE(small.pixel(c + 8, c + 1), qRgba(255, 255, 255, 255));
    // A 20 px brush has no arms (they would start beyond their end) and a dark centre tick.
    const QImage big = brushCursorImage(20, Qt::white, 0.4, 1.0);
    const int b = big.width() / 2;
    // Radius 10 puts this point four pixels outside the disc, where only an arm could leave paint.
    QCOMPARE(qAlpha(big.pixel(b + 14, b)), 0);
    QVERIFY(qAlpha(big.pixel(b + 3, b)) > 100);
  }

  void transparentColourKeepsRim()
  {
    const QImage img = brushCursorImage(30, QColor(255, 0, 0, 0), 0.4, 1.0);
    const int c = img.width() / 2;
    // At radius 15 this point is about 10.3 from the centre, well within the fill, and the next is
    // about 14.1, on the rim. Both are off the centre row and column, clear of any centre mark.
    QCOMPARE(qAlpha(img.pixel(c + 9, c + 5)), 0);     // fill is gone
    QVERIFY(qAlpha(img.pixel(c - 14, c + 2)) > 200);  // rim stays
  }

  void handleShapes_data()
  {
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("expected");
    // Shapes travel through the table as int, so the enum needs no column type of its own.
    QTest::newRow("vertical") << int(Qt::SizeVerCursor) << int(Qt::SizeVerCursor);
    QTest::newRow("closed hand moves") << int(Qt::ClosedHandCursor) << int(Qt::SizeAllCursor);
    QTest::newRow("other shapes pass") << int(Qt::IBeamCursor) << int(Qt::IBeamCursor);
  }
  void handleShapes()
  {
    QFETCH(int, shape);
    QFETCH(int, expected);
    QCOMPARE(int(makeCursor(Qt::CursorShape(shape)).shape()), expected);
  }
};

QTEST_MAIN(TstCursors)
#include "tst_cursors.moc"
