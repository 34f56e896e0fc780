/*
 * Checks the fill that replaces masked pixels with values interpolated from the known pixels
 * around them. The tests build a buffer and a mask of the same size, run harmonicFill in place and
 * compare the result with values that can be worked out by hand or with a copy taken before.
 * relaxHarmonic, which works on float images, is also tested directly. Two rules run through the
 * tests: unmasked pixels keep their exact bytes, and a mask that cannot be used leaves the buffer
 * untouched.
 */
#include "imaging/harmonicfill.h"

#include <QRandomGenerator>
#include <QTest>

using namespace dravik::erase;

namespace {

// Each channel is linear in x and y, so a pixel equals the mean of its four neighbours and a
// harmonic fill should restore it. At 100 x 80 the largest value is 20 + 2 * 99 = 218, so no
// channel wraps.
PixelBuffer gradient(int w, int h)
{
  PixelBuffer buffer(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = buffer.pixel(x, y);
      p[0] = std::uint8_t(20 + 2 * x);
      p[1] = std::uint8_t(30 + 2 * y);
      p[2] = std::uint8_t(10 + x + y);
    }
  return buffer;
}

// A fixed seed gives the same bytes in each run, so a failure can be repeated.
PixelBuffer noise(int w, int h, quint32 seed)
{
  PixelBuffer buffer(w, h);
  QRandomGenerator random(seed);
  for (std::uint8_t& v : buffer.data) v = std::uint8_t(random.bounded(256));
  return buffer;
}

}  // namespace

class TestHarmonicFill : public QObject {
  Q_OBJECT

 private slots:
  void singleHoleTakesNeighbourMean();
  void gradientIsReproduced_data();
  void gradientIsReproduced();
  void unusableMasksChangeNothing_data();
  void unusableMasksChangeNothing();
  void knownPixelsKeepTheirBytes();
  void narrowBufferUsesKnownMean();
  void relaxationLeavesKnownPixels();
};

void TestHarmonicFill::singleHoleTakesNeighbourMean()
{
  PixelBuffer buffer(9, 9);
  // The rest of the buffer is 50, so a diagonal or more distant pixel entering the mean would
  // shift the result.
  std::fill(buffer.data.begin(), buffer.data.end(), std::uint8_t(50));
  const std::uint8_t neighbours[4][3] = {{10, 0, 255}, {20, 3, 255}, {31, 0, 0}, {40, 0, 0}};
  const QPoint places[4] = {{3, 4}, {5, 4}, {4, 3}, {4, 5}};
  for (int i = 0; i < 4; ++i)
    std::copy_n(neighbours[i], 3, buffer.pixel(places[i].x(), places[i].y()));
  Mask mask(9, 9);
  mask.set(4, 4);
  harmonicFill(buffer, mask, 8);
  // (10+20+31+40)/4 = 25.25, (0+3+0+0)/4 = 0.75, 510/4 = 127.5 rounds away from zero.
  QCOMPARE(int(buffer.pixel(4, 4)[0]), 25);
  QCOMPARE(int(buffer.pixel(4, 4)[1]), 1);
  QCOMPARE(int(buffer.pixel(4, 4)[2]), 128);
}

void TestHarmonicFill::gradientIsReproduced_data()
{
  QTest::addColumn<QRect>("hole");
  QTest::newRow("square hole in the middle") << QRect(30, 20, 40, 40);
  QTest::newRow("wide hole") << QRect(5, 40, 90, 12);
  QTest::newRow("tall hole") << QRect(45, 5, 10, 70);
}

void TestHarmonicFill::gradientIsReproduced()
{
  QFETCH(QRect, hole);
  const PixelBuffer expected = gradient(100, 80);
  PixelBuffer buffer = expected;
  Mask mask(100, 80);
  mask.fillRect(hole);
  // The hole is blanked so that the original values cannot survive in it and pass as a correct
  // fill.
  for (int y = hole.top(); y <= hole.bottom(); ++y)
    for (int x = hole.left(); x <= hole.right(); ++x)
      std::fill_n(buffer.pixel(x, y), 3, std::uint8_t(0));
  harmonicFill(buffer, mask, 8);
  int worst = 0;
  for (std::size_t i = 0; i < buffer.data.size(); ++i)
    worst = std::max(worst, std::abs(int(buffer.data[i]) - int(expected.data[i])));
  QVERIFY2(worst <= 2, qPrintable(QStringLiteral("largest error %1").arg(worst)));
}

// The rows cover a hole without pixels, a hole without known surroundings, and masks whose size
// does not match the 20 x 20 buffer.
void TestHarmonicFill::unusableMasksChangeNothing_data()
{
  QTest::addColumn<QSize>("maskSize");
  QTest::addColumn<QRect>("selected");
  QTest::newRow("selects nothing") << QSize(20, 20) << QRect();
  QTest::newRow("selects everything") << QSize(20, 20) << QRect(0, 0, 20, 20);
  QTest::newRow("mask of another size") << QSize(20, 21) << QRect(5, 5, 4, 4);
  QTest::newRow("empty mask") << QSize(0, 0) << QRect();
}

void TestHarmonicFill::unusableMasksChangeNothing()
{
  QFETCH(QSize, maskSize);
  QFETCH(QRect, selected);
  const PixelBuffer original = noise(20, 20, 7);
  PixelBuffer buffer = original;
  Mask mask(maskSize.width(), maskSize.height());
  mask.fillRect(selected);
  harmonicFill(buffer, mask, 8);
  QVERIFY(buffer.data == original.data);
  // A buffer without pixels must come back empty, whatever the mask.
  PixelBuffer empty;
  harmonicFill(empty, mask, 8);
  QVERIFY(empty.data.empty());
}

void TestHarmonicFill::knownPixelsKeepTheirBytes()
{
  const PixelBuffer original = noise(64, 48, 11);
  PixelBuffer buffer = original;
  Mask mask(64, 48);
  QRandomGenerator random(3);
  // Selects about one pixel in three at random, which gives many small ragged holes with known
  // pixels between them.
  for (std::uint8_t& v : mask.data) v = random.bounded(3) == 0 ? 255 : 0;
  harmonicFill(buffer, mask, 8);
  for (std::size_t p = 0; p < mask.data.size(); ++p)
    if (!mask.data[p])
      for (int c = 0; c < 3; ++c)
        QCOMPARE(buffer.data[p * 3 + std::size_t(c)], original.data[p * 3 + std::size_t(c)]);
}

void TestHarmonicFill::narrowBufferUsesKnownMean()
{
  // Three columns: the hole in the middle meets 10 on the left and 30 on the right.
  PixelBuffer buffer(3, 4);
  for (int y = 0; y < 4; ++y) {
    std::fill_n(buffer.pixel(0, y), 3, std::uint8_t(10));
    std::fill_n(buffer.pixel(2, y), 3, std::uint8_t(30));
  }
  Mask mask(3, 4);
  mask.fillRect(QRect(1, 0, 1, 4));
  harmonicFill(buffer, mask, 8);
  // The known pixels average (10 + 30) / 2 = 20, and the hole takes that in each row.
  for (int y = 0; y < 4; ++y) QCOMPARE(int(buffer.pixel(1, y)[0]), 20);
}

void TestHarmonicFill::relaxationLeavesKnownPixels()
{
  FloatImage image(1, 1);
  image.data = {5.0f, 6.0f, 7.0f};
  relaxHarmonic(image, {255}, 10);
  QCOMPARE(image.data[0], 5.0f);  // a lone pixel has no neighbour to average
  FloatImage line(3, 1);
  line.data = {0, 0, 0, 9, 9, 9, 6, 6, 6};
  relaxHarmonic(line, {0, 255, 0}, 1);
  // One pass gives (0 + 6) / 2 = 3. The missing neighbours above and below are left out of the
  // mean; counted as zero they would give 1.5.
  QCOMPARE(line.data[3], 3.0f);
  QCOMPARE(line.data[0], 0.0f);
}

QTEST_GUILESS_MAIN(TestHarmonicFill)
#include "tst_harmonicfill.moc"
