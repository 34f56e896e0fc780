/*
 * Checks how a box drawn around an object becomes a mask of the pixels to erase. buildRegionMask
 * predicts the background from a ring outside the box, marks pixels that differ from it by more
 * than a threshold and lets them grow over touching pixels, or takes the whole box when that gives
 * no useful object. The tests first cover the parts it can draw on, such as band sizes, buffers,
 * dilation and growth, and then the whole on small painted scenes. The scenes are sized so that
 * bounds and counts can be worked out by hand.
 */
#include "imaging/regionmask.h"

#include <QImage>
#include <QTest>

using namespace dravik::erase;

namespace {

PixelBuffer flatBuffer(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
  PixelBuffer buffer(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = buffer.pixel(x, y);
      p[0] = r;
      p[1] = g;
      p[2] = b;
    }
  return buffer;
}

// Writes without clipping, so the rectangle must lie inside the buffer. QRect's right and bottom
// are the last column and row, hence the <= in both loops.
void paint(PixelBuffer& buffer, const QRect& rect, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      std::uint8_t* p = buffer.pixel(x, y);
      p[0] = r;
      p[1] = g;
      p[2] = b;
    }
}

}  // namespace

class TestRegionMask : public QObject {
  Q_OBJECT

 private slots:
  void bandSizes_data();
  void bandSizes();
  void toPixelBufferRepeatsEdges();
  void toPixelBufferOfNothingIsEmpty();
  void maskOperations();
  void dilation_data();
  void dilation();
  void growthStopsAtFailingPixels();
  void growthIgnoresMismatchedSize();
  void boxOutsideBufferWritesNothing();
  void flatBackgroundSelectsWholeBox();
  void smallObjectSelectsItsPixels();
  void largeObjectSelectsWholeBox();
  void noRingSideLeavesPredictionAtBuffer();
  void sideColourFarFromMedianIsReplaced_data();
  void sideColourFarFromMedianIsReplaced();
  void busyRingRaisesThreshold();
  void backgroundCopyDropsStrayPixels();
  void markDeviationsSelectsOnlyInsideRect();
};

void TestRegionMask::bandSizes_data()
{
  QTest::addColumn<QRect>("box");
  QTest::addColumn<int>("inner");
  QTest::addColumn<int>("ring");
  QTest::addColumn<int>("outer");
  QTest::addColumn<int>("margin");
  // In each row the outer band is the inner one plus 32, and the margin is outer plus ring plus 2.
  // For 100 px that is 12 + 32 = 44 and 44 + 8 + 2 = 54.
  QTest::newRow("tiny box takes the lower clamps") << QRect(0, 0, 1, 1) << 3 << 2 << 35 << 39;
  QTest::newRow("10 px") << QRect(0, 0, 10, 10) << 3 << 2 << 35 << 39;
  QTest::newRow("40 px") << QRect(0, 0, 40, 90) << 5 << 3 << 37 << 42;
  QTest::newRow("100 px, smaller side decides") << QRect(5, 5, 400, 100) << 12 << 8 << 44 << 54;
  QTest::newRow("133 px reaches the upper clamps") << QRect(0, 0, 133, 133) << 16 << 8 << 48 << 58;
  QTest::newRow("huge box keeps the upper clamps")
      << QRect(0, 0, 3000, 2000) << 16 << 8 << 48 << 58;
}

void TestRegionMask::bandSizes()
{
  QFETCH(QRect, box);
  QFETCH(int, inner);
  QFETCH(int, ring);
  QFETCH(int, outer);
  QFETCH(int, margin);
  QCOMPARE(innerBand(box), inner);
  QCOMPARE(ringBand(box), ring);
  QCOMPARE(outerBand(box), outer);
  QCOMPARE(searchRect(box), box.adjusted(-margin, -margin, margin, margin));
}

void TestRegionMask::toPixelBufferRepeatsEdges()
{
  QImage image(4, 3, QImage::Format_ARGB32);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) image.setPixel(x, y, qRgba(x * 10, y * 10, 7, 99));
  // The rectangle starts one row above the image and covers columns 2 to 6 of an image that ends
  // at column 3. The alpha of 99 is dropped, leaving three bytes per pixel.
  const PixelBuffer buffer = toPixelBuffer(image, QRect(2, -1, 5, 2));
  QCOMPARE(buffer.width, 5);
  QCOMPARE(buffer.height, 2);
  QCOMPARE(int(buffer.data.size()), 5 * 2 * 3);
  // Row -1 repeats row 0; columns past the right edge repeat column 3.
  const int expectedX[5] = {20, 30, 30, 30, 30};
  for (int x = 0; x < 5; ++x) {
    QCOMPARE(int(buffer.pixel(x, 0)[0]), expectedX[x]);
    QCOMPARE(int(buffer.pixel(x, 0)[1]), 0);
    QCOMPARE(int(buffer.pixel(x, 1)[1]), 0);
    QCOMPARE(int(buffer.pixel(x, 1)[2]), 7);
  }

  // Other formats are read through a 32-bit copy.
  const QImage rgb888 = image.convertToFormat(QImage::Format_RGB888);
  const PixelBuffer fromRgb = toPixelBuffer(rgb888, QRect(0, 0, 4, 3));
  QCOMPARE(int(fromRgb.pixel(3, 2)[0]), 30);
  QCOMPARE(int(fromRgb.pixel(3, 2)[1]), 20);
}

void TestRegionMask::toPixelBufferOfNothingIsEmpty()
{
  QVERIFY(toPixelBuffer(QImage(), QRect(0, 0, 4, 4)).isEmpty());
  QImage image(4, 4, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QVERIFY(toPixelBuffer(image, QRect()).isEmpty());
  QVERIFY(toPixelBuffer(image, QRect(0, 0, 0, 3)).data.empty());
}

void TestRegionMask::maskOperations()
{
  Mask mask(6, 5);
  QVERIFY(!mask.any());
  QVERIFY(mask.boundingRect().isEmpty());
  // Writes outside the mask are ignored and reads there give 0, so callers may run over the edges
  // without checks of their own.
  mask.set(-1, 0);
  mask.set(6, 0);
  mask.set(0, 5);
  QCOMPARE(mask.count(), 0);
  QCOMPARE(int(mask.at(-1, -1)), 0);
  QCOMPARE(int(mask.at(100, 2)), 0);
  mask.set(1, 2);
  mask.set(4, 3);
  QCOMPARE(int(mask.at(1, 2)), 255);
  QCOMPARE(mask.boundingRect(), QRect(1, 2, 4, 2));
  mask.set(1, 2, 0);
  QCOMPARE(mask.count(), 1);
  mask.fillRect(QRect(3, -2, 10, 4));
  // Clipping leaves columns 3 to 5 of rows 0 and 1, six pixels, and the one at (4, 3) is still
  // set.
  QCOMPARE(mask.count(), 3 * 2 + 1);
  QVERIFY(Mask().isEmpty());
  QVERIFY(Mask(0, 4).data.empty());
}

void TestRegionMask::dilation_data()
{
  QTest::addColumn<QList<QPoint>>("selected");
  QTest::addColumn<int>("radius");
  QTest::addColumn<QRect>("expectedBounds");
  QTest::addColumn<int>("expectedCount");
  QTest::newRow("radius 0 changes nothing")
      << QList<QPoint>{{5, 5}} << 0 << QRect(5, 5, 1, 1) << 1;
  // A radius r turns a pixel into a square of side 2r + 1, so radius 2 gives 5 x 5 = 25.
  QTest::newRow("one pixel grows into a square")
      << QList<QPoint>{{5, 5}} << 2 << QRect(3, 3, 5, 5) << 25;
  // Only the part inside the mask remains: columns and rows 0 to 3.
  QTest::newRow("clipped at the corner") << QList<QPoint>{{0, 0}} << 3 << QRect(0, 0, 4, 4) << 16;
  // The squares cover columns 1 to 3 and 5 to 7, nine pixels each. The bounds span seven columns,
  // but column 4 stays clear.
  QTest::newRow("two pixels merge")
      << QList<QPoint>{{2, 5}, {6, 5}} << 1 << QRect(1, 4, 7, 3) << 18;
  QTest::newRow("nothing selected stays empty") << QList<QPoint>{} << 3 << QRect() << 0;
}

void TestRegionMask::dilation()
{
  QFETCH(QList<QPoint>, selected);
  QFETCH(int, radius);
  QFETCH(QRect, expectedBounds);
  QFETCH(int, expectedCount);
  Mask mask(12, 10);
  for (const QPoint& p : selected) mask.set(p.x(), p.y());
  mask.dilate(radius);
  QCOMPARE(mask.boundingRect(), expectedBounds);
  QCOMPARE(mask.count(), expectedCount);
  for (std::uint8_t v : mask.data) QVERIFY(v == 0 || v == 255);
}

void TestRegionMask::growthStopsAtFailingPixels()
{
  // A corridor of acceptable pixels on row 2, broken at x = 6; growth is also held to the area.
  Mask mask(10, 5);
  mask.set(1, 2);
  auto corridor = [](int x, int y) { return y == 2 && x != 6; };
  growMask(mask, QSize(10, 5), QRect(0, 0, 10, 5), corridor);
  // Columns 7 to 9 would be accepted too, but growth moves only through touching pixels and cannot
  // jump the gap at 6.
  QCOMPARE(mask.boundingRect(), QRect(0, 2, 6, 1));

  Mask held(10, 5);
  held.set(1, 2);
  growMask(held, QSize(10, 5), QRect(1, 0, 3, 5), [](int, int) { return true; });
  // The test accepts everything here, so the area alone stops the growth: columns 1 to 3 over all
  // five rows.
  QCOMPARE(held.boundingRect(), QRect(1, 0, 3, 5));
}

void TestRegionMask::growthIgnoresMismatchedSize()
{
  Mask mask(10, 5);
  mask.set(1, 2);
  // The size describes the image that the test function looks at. If it differs from the mask's,
  // its coordinates would not match, so nothing grows.
  growMask(mask, QSize(10, 6), QRect(0, 0, 10, 5), [](int, int) { return true; });
  QCOMPARE(mask.count(), 1);
  growMask(mask, QSize(10, 5), QRect(20, 20, 5, 5), [](int, int) { return true; });
  QCOMPARE(mask.count(), 1);
}

void TestRegionMask::boxOutsideBufferWritesNothing()
{
  const PixelBuffer buffer = flatBuffer(50, 40, 10, 20, 30);
  RegionMaskStats stats;
  // The odd values act as markers: an output that is written in spite of the early return would
  // change them.
  stats.threshold = 77;
  PixelBuffer background(3, 3);
  PixelBuffer estimate(2, 2);
  const Mask mask = buildRegionMask(buffer, QRect(60, 10, 10, 10), &stats, &background, &estimate);
  QCOMPARE(mask.width, 50);
  QCOMPARE(mask.height, 40);
  QVERIFY(!mask.any());
  QCOMPARE(stats.threshold, 77);
  QCOMPARE(background.width, 3);
  QCOMPARE(estimate.width, 2);
}

void TestRegionMask::flatBackgroundSelectsWholeBox()
{
  const PixelBuffer buffer = flatBuffer(120, 100, 200, 210, 220);
  const QRect box(40, 30, 40, 30);
  RegionMaskStats stats;
  const Mask mask = buildRegionMask(buffer, box, &stats, nullptr, nullptr);
  // Nothing in the box stands out from the prediction, so there is no object to follow and the box
  // plus its inner band is taken.
  QVERIFY(stats.wholeBox);
  QCOMPARE(stats.ringSpread, 0.0);
  QCOMPARE(stats.threshold, 12);
  QCOMPARE(stats.foregroundPixels, 0);
  const int band = innerBand(box);
  QCOMPARE(mask.boundingRect(), box.adjusted(-band, -band, band, band));
  QCOMPARE(stats.maskPixels, mask.count());
}

void TestRegionMask::smallObjectSelectsItsPixels()
{
  PixelBuffer buffer = flatBuffer(160, 140, 240, 240, 240);
  const QRect box(40, 40, 80, 60);
  const QRect object(70, 60, 10, 8);
  paint(buffer, object, 20, 20, 20);
  // A faint shadow beside the object differs from the background by more than the threshold
  // and touches it: growth takes it in, even outside the box.
  paint(buffer, QRect(80, 60, 45, 3), 200, 200, 200);
  RegionMaskStats stats;
  PixelBuffer estimate;
  const Mask mask = buildRegionMask(buffer, box, &stats, nullptr, &estimate);
  QVERIFY(!stats.wholeBox);
  // Only pixels inside the box are counted: the object's 80 and the shadow's columns 80 to 119,
  // since the box ends at 119.
  QCOMPARE(stats.foregroundPixels, 10 * 8 + 40 * 3);
  // The mask reaches two pixels past the object on the left, above and below. On the right it ends
  // at 124, the shadow's last column, which growth reached without adding that margin.
  QCOMPARE(mask.boundingRect(), QRect(68, 58, 57, 12));
  QCOMPARE(int(mask.at(124, 61)), 255);
  QCOMPARE(int(mask.at(45, 45)), 0);
  // Under the object the estimate holds the predicted background and not the dark object itself.
  QCOMPARE(int(estimate.pixel(75, 64)[0]), 240);
}

void TestRegionMask::largeObjectSelectsWholeBox()
{
  PixelBuffer buffer = flatBuffer(160, 140, 240, 240, 240);
  const QRect box(40, 40, 80, 60);
  paint(buffer, QRect(40, 40, 80, 21), 0, 0, 0);  // 21 of 60 rows: 35 %
  RegionMaskStats stats;
  buildRegionMask(buffer, box, &stats, nullptr, nullptr);
  QVERIFY(stats.wholeBox);
  QCOMPARE(stats.foregroundPixels, 80 * 21);

  // One row of 80 pixels less is enough to tip the choice, so the limit lies between 33.3 % and 35
  // % of the box.
  PixelBuffer smaller = flatBuffer(160, 140, 240, 240, 240);
  paint(smaller, QRect(40, 40, 80, 20), 0, 0, 0);  // 33 %
  RegionMaskStats partial;
  buildRegionMask(smaller, box, &partial, nullptr, nullptr);
  QVERIFY(!partial.wholeBox);
}

void TestRegionMask::noRingSideLeavesPredictionAtBuffer()
{
  PixelBuffer buffer = flatBuffer(40, 40, 100, 100, 100);
  paint(buffer, QRect(15, 15, 4, 4), 0, 0, 0);
  RegionMaskStats stats;
  PixelBuffer estimate;
  // The box leaves only five pixels on each side, and no side yields a usable ring. The prediction
  // is then the buffer itself, so even the black square does not deviate, no foreground is found
  // and the whole box is selected.
  const QRect box(5, 5, 30, 30);
  const Mask mask = buildRegionMask(buffer, box, &stats, nullptr, &estimate);
  QVERIFY(estimate.data == buffer.data);
  QCOMPARE(stats.foregroundPixels, 0);
  QVERIFY(stats.wholeBox);
  const int band = innerBand(box);
  // The band would reach past the buffer, so the expected rectangle is clipped to it.
  QCOMPARE(mask.boundingRect(), box.adjusted(-band, -band, band, band) & QRect(0, 0, 40, 40));
}

void TestRegionMask::sideColourFarFromMedianIsReplaced_data()
{
  QTest::addColumn<int>("offset");
  QTest::addColumn<int>("expected");
  QTest::newRow("48 from the median stays") << 48 << 148;
  QTest::newRow("49 from the median becomes the median") << 49 << 100;
}

void TestRegionMask::sideColourFarFromMedianIsReplaced()
{
  QFETCH(int, offset);
  QFETCH(int, expected);
  // Box 20 x 20 at (20, 20): inner band 3, ring band 2, so the top ring is rows 15 and 16.
  PixelBuffer buffer = flatBuffer(60, 60, 100, 100, 100);
  const std::uint8_t v = std::uint8_t(100 + offset);
  // The patch fills the full depth of the top ring in column 25, so that column's side colour is
  // v. One column is too few to move the median away from 100.
  paint(buffer, QRect(25, 15, 1, 2), v, v, v);
  PixelBuffer estimate;
  buildRegionMask(buffer, QRect(20, 20, 20, 20), nullptr, nullptr, &estimate);
  // Above the box the prediction is the top side colour of the column.
  QCOMPARE(int(estimate.pixel(25, 5)[0]), expected);
  // The neighbouring column keeps 100, so a side colour does not leak sideways.
  QCOMPARE(int(estimate.pixel(26, 5)[0]), 100);
}

void TestRegionMask::busyRingRaisesThreshold()
{
  // A fine checkerboard: each ring position holds both colours, 60 apart.
  PixelBuffer buffer(60, 60);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) {
      const std::uint8_t v = (x + y) % 2 ? 160 : 100;
      std::fill_n(buffer.pixel(x, y), 3, v);
    }
  RegionMaskStats stats;
  buildRegionMask(buffer, QRect(20, 20, 20, 20), &stats, nullptr, nullptr);
  // The spread is the distance between the two colours, 160 - 100. The threshold rises with it,
  // from 12 on the flat background to 96 here, so that the texture itself is not taken for an
  // object.
  QCOMPARE(stats.ringSpread, 60.0);
  QCOMPARE(stats.threshold, 96);
}

void TestRegionMask::backgroundCopyDropsStrayPixels()
{
  PixelBuffer buffer = flatBuffer(200, 160, 50, 60, 70);
  const QRect box(80, 60, 40, 40);
  paint(buffer, QRect(95, 75, 10, 10), 250, 250, 250);
  paint(buffer, QRect(2, 2, 2, 2), 0, 0, 0);  // far outside the growth area
  PixelBuffer background;
  const Mask mask = buildRegionMask(buffer, box, nullptr, &background, nullptr);
  QCOMPARE(int(mask.at(2, 2)), 0);
  // The copy holds the predicted 50 where the buffer has a black stray pixel, so a fill that reads
  // the copy does not pick the stray up. The buffer itself is unchanged.
  QCOMPARE(int(background.pixel(2, 2)[0]), 50);
  QCOMPARE(int(buffer.pixel(2, 2)[0]), 0);
  // Selected pixels keep the buffer's value in the copy; the fill replaces them later.
  QCOMPARE(int(background.pixel(100, 80)[0]), 250);
}

void TestRegionMask::markDeviationsSelectsOnlyInsideRect()
{
  const PixelBuffer reference = flatBuffer(20, 20, 100, 100, 100);
  PixelBuffer buffer = reference;
  paint(buffer, QRect(0, 0, 20, 20), 111, 100, 100);
  Mask mask(20, 20);
  // Red differs by 11, which exceeds a tolerance of 10; with 11 below nothing is marked, so the
  // comparison is strict. The rectangle runs past the edge and is clipped to columns and rows 15
  // to 19.
  markDeviations(buffer, reference, mask, QRect(15, 15, 10, 10), 10);
  QCOMPARE(mask.boundingRect(), QRect(15, 15, 5, 5));
  Mask tolerant(20, 20);
  markDeviations(buffer, reference, tolerant, QRect(0, 0, 20, 20), 11);
  QVERIFY(!tolerant.any());
  Mask mismatched(20, 20);
  // A reference of another size marks nothing, even at tolerance 0, since its pixels could not be
  // matched to the buffer's.
  markDeviations(buffer, flatBuffer(10, 10, 0, 0, 0), mismatched, QRect(0, 0, 20, 20), 0);
  QVERIFY(!mismatched.any());
  // The 5 px box has an inner band of 3 and would span -1 to 9 in both directions; clipping makes
  // it 0 to 9.
  QCOMPARE(wholeBoxMask(QSize(20, 20), QRect(2, 2, 5, 5)).boundingRect(), QRect(0, 0, 10, 10));
}

QTEST_GUILESS_MAIN(TestRegionMask)
#include "tst_regionmask.moc"
