/*
 * Checks that a texture fill carries a repeating pattern into a hole, gives the same bytes on
 * equal input and leaves all other pixels alone. The pattern is computed, so the true content of a
 * hole is known and the error can be measured, with a harmonic fill of the same hole as the
 * yardstick. Two further tests cover building blocks: counting selected pixels under a patch and
 * halving a pyramid level.
 */
#include "imaging/harmonicfill.h"
#include "imaging/texturefill.h"

#include <QRandomGenerator>
#include <QTest>

using namespace dravik::erase;

namespace {

// A pattern with a period of 12 x 8 pixels: diagonal stripes over a check.
PixelBuffer periodicTexture(int w, int h)
{
  PixelBuffer buffer(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = buffer.pixel(x, y);
      // The stripes shift by 3 columns per row: (0, 0) gives 0 / 6 = 0, and (0, 2) gives 6 / 6 =
      // 1.
      const bool stripe = ((x + 3 * (y % 8)) / 6) % 2;
      // Alternates between neighbouring 12 x 8 tiles, so green comes round again after 24 columns,
      // after 16 rows, or one tile across and one down.
      const bool check = ((x / 12) + (y / 8)) % 2;
      p[0] = stripe ? 210 : 60;
      p[1] = check ? 180 : 90;
      p[2] = std::uint8_t(40 + 20 * ((x % 12) / 4));
    }
  return buffer;
}

// Mean absolute difference per channel over the selected pixels, 0 if none is selected. Both
// buffers must have the size of the mask, since its index is reused for three bytes per pixel.
double meanError(const PixelBuffer& a, const PixelBuffer& b, const Mask& mask)
{
  double sum = 0;
  int n = 0;
  for (std::size_t p = 0; p < mask.data.size(); ++p)
    if (mask.data[p])
      for (int c = 0; c < 3; ++c) {
        sum += std::abs(int(a.data[p * 3 + std::size_t(c)]) - int(b.data[p * 3 + std::size_t(c)]));
        ++n;
      }
  return n ? sum / n : 0.0;
}

// Wipes the true content out of the hole, so a fill cannot score well by leaving the pixels as
// they were.
void blank(PixelBuffer& buffer, const Mask& mask)
{
  for (std::size_t p = 0; p < mask.data.size(); ++p)
    if (mask.data[p]) std::fill_n(buffer.data.begin() + std::ptrdiff_t(p * 3), 3, std::uint8_t(0));
}

}  // namespace

class TestTextureFill : public QObject {
  Q_OBJECT

 private slots:
  void periodicTextureIsContinued_data();
  void periodicTextureIsContinued();
  void runsAreReproducible();
  void nothingToFillChangesNothing_data();
  void nothingToFillChangesNothing();
  void unselectedPixelsNeverChange();
  void wholeBufferHoleHasNoSource();
  void maskIntegralCountsPatches();
  void downsamplingPrefersKnownPixels();
};

void TestTextureFill::periodicTextureIsContinued_data()
{
  QTest::addColumn<QSize>("bufferSize");
  QTest::addColumn<QRect>("hole");
  QTest::newRow("small hole, one level") << QSize(120, 100) << QRect(50, 40, 20, 20);
  QTest::newRow("60 px hole, three levels") << QSize(200, 200) << QRect(70, 70, 60, 60);
  QTest::newRow("buffer under 56 wide, one level") << QSize(54, 200) << QRect(22, 80, 10, 40);
  QTest::newRow("irregular hole") << QSize(160, 140) << QRect(40, 30, 70, 45);
}

void TestTextureFill::periodicTextureIsContinued()
{
  QFETCH(QSize, bufferSize);
  QFETCH(QRect, hole);
  const PixelBuffer expected = periodicTexture(bufferSize.width(), bufferSize.height());
  Mask mask(bufferSize.width(), bufferSize.height());
  mask.fillRect(hole);
  // The extra 12 x 20 block starts on the last row of the hole, so the two join into one region
  // that is no longer a rectangle.
  if (QTest::currentDataTag() == QByteArray("irregular hole"))
    mask.fillRect(QRect(hole.center().x(), hole.bottom(), 12, 20));

  PixelBuffer textured = expected;
  blank(textured, mask);
  textureFill(textured, mask);
  PixelBuffer smooth = expected;
  blank(smooth, mask);
  harmonicFill(smooth, mask, 8);

  const double textureError = meanError(textured, expected, mask);
  const double smoothError = meanError(smooth, expected, mask);
  // The smooth fill averages the pattern away (around 40 per channel here); the texture fill
  // carries it on.
  QVERIFY2(
      textureError < 12.0,
      qPrintable(
          QStringLiteral("texture error %1, smooth error %2").arg(textureError).arg(smoothError)));
  // The relative limit guards against a pattern so flat that plain averaging would pass too.
  QVERIFY(smoothError > 3 * textureError);
}

void TestTextureFill::runsAreReproducible()
{
  PixelBuffer first = periodicTexture(150, 120);
  // Noise of -10 to 10 makes the repeats of the pattern differ, so a second run that copied from
  // another repeat would show in the bytes.
  QRandomGenerator random(5);
  for (std::uint8_t& v : first.data)
    v = std::uint8_t(std::clamp(int(v) + int(random.bounded(21)) - 10, 0, 255));
  Mask mask(150, 120);
  mask.fillRect(QRect(40, 30, 50, 45));
  PixelBuffer second = first;
  textureFill(first, mask);
  textureFill(second, mask);
  QVERIFY(first.data == second.data);
}

void TestTextureFill::nothingToFillChangesNothing_data()
{
  QTest::addColumn<QSize>("maskSize");
  QTest::addColumn<QRect>("selected");
  QTest::newRow("mask selects nothing") << QSize(60, 60) << QRect();
  QTest::newRow("empty mask") << QSize(0, 0) << QRect();
  // One row too many: the selected pixels would fit the buffer, but a mask of another size is
  // ignored as a whole.
  QTest::newRow("mask of another size") << QSize(60, 61) << QRect(10, 10, 20, 20);
}

void TestTextureFill::nothingToFillChangesNothing()
{
  QFETCH(QSize, maskSize);
  QFETCH(QRect, selected);
  const PixelBuffer original = periodicTexture(60, 60);
  PixelBuffer buffer = original;
  Mask mask(maskSize.width(), maskSize.height());
  mask.fillRect(selected);
  textureFill(buffer, mask);
  QVERIFY(buffer.data == original.data);
  PixelBuffer empty;
  textureFill(empty, mask);
  QVERIFY(empty.data.empty());
}

void TestTextureFill::unselectedPixelsNeverChange()
{
  const PixelBuffer original = periodicTexture(130, 110);
  PixelBuffer buffer = original;
  Mask mask(130, 110);
  mask.fillRect(QRect(0, 0, 40, 30));  // reaches the border
  mask.fillRect(QRect(70, 50, 45, 40));
  textureFill(buffer, mask);
  for (std::size_t p = 0; p < mask.data.size(); ++p)
    if (!mask.data[p])
      for (int c = 0; c < 3; ++c)
        QCOMPARE(buffer.data[p * 3 + std::size_t(c)], original.data[p * 3 + std::size_t(c)]);
  // The border-touching hole was filled as well, not left black.
  QVERIFY(meanError(buffer, original, mask) < 20.0);
}

void TestTextureFill::wholeBufferHoleHasNoSource()
{
  // One level (the buffer is under 56 pixels): no patch can be copied and the harmonic seed
  // has no known pixel, so the buffer comes back as it was.
  const PixelBuffer original = periodicTexture(40, 40);
  PixelBuffer buffer = original;
  Mask mask(40, 40);
  mask.fillRect(QRect(0, 0, 40, 40));
  textureFill(buffer, mask);
  QVERIFY(buffer.data == original.data);
}

void TestTextureFill::maskIntegralCountsPatches()
{
  Mask mask(20, 16);
  QRandomGenerator random(9);
  for (std::uint8_t& v : mask.data) v = random.bounded(4) == 0 ? 255 : 0;
  const MaskIntegral integral(mask);
  // Centres stay 3 pixels from each edge so that the 7 x 7 patch lies inside the mask; on 20 x 16
  // that is x 3 to 16 and y 3 to 12.
  for (int y = 3; y <= 16 - 4; ++y)
    for (int x = 3; x <= 20 - 4; ++x) {
      int expected = 0;
      for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) expected += mask.at(x + dx, y + dy) ? 1 : 0;
      QCOMPARE(integral.patchCount(x, y), expected);
    }
}

void TestTextureFill::downsamplingPrefersKnownPixels()
{
  PyramidLevel fine;
  fine.image = PixelBuffer(3, 2);
  fine.mask = Mask(3, 2);
  // Row by row: 10, 200, 30 over 21, 200, 50. The 200s become holes and would raise the left
  // average if they leaked in.
  const std::uint8_t values[6] = {10, 200, 30, 21, 200, 50};
  for (int i = 0; i < 6; ++i) std::fill_n(fine.image.data.begin() + i * 3, 3, values[i]);
  fine.mask.set(1, 0);
  fine.mask.set(1, 1);
  fine.mask.set(2, 0);
  fine.mask.set(2, 1);
  // Sizes round up, so 3 x 2 becomes 2 x 1 and the third column is paired with itself.
  const PyramidLevel coarse = downsampleLevel(fine);
  QCOMPARE(coarse.image.width, 2);
  QCOMPARE(coarse.image.height, 1);
  // Left: the two known pixels (10 and 21) average to 15; right: every pixel of the odd edge
  // column is a hole, so all four (counted twice) average to 40.
  QCOMPARE(int(coarse.image.pixel(0, 0)[0]), 15);
  QCOMPARE(int(coarse.image.pixel(1, 0)[0]), 40);
  // The left block is half known and still counts as a hole on the coarse level.
  QCOMPARE(int(coarse.mask.at(0, 0)), 255);
  QCOMPARE(int(coarse.mask.at(1, 0)), 255);
  QVERIFY(coarse.matchX.empty());
}

QTEST_GUILESS_MAIN(TestTextureFill)
#include "tst_texturefill.moc"
