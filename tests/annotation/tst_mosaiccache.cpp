#include <QtTest>

#include "annotation/mosaiccache.h"
#include "annotation/mosaicshape.h"
#include "annotation/shapepaintcontext.h"

#include <QPainter>
#include <QPainterPath>

#include <limits>

using namespace dravik;

namespace {

// Columns of distinct greys, so that every pixelation block has a known average.
QImage stripes(int w, int h)
{
  QImage img(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb((x * 10) % 256, (y * 10) % 256, 100));
  return img;
}

// The blur spelled out: every output pixel averages its whole window directly, edges repeated,
// rounding each channel sum to the nearest; horizontal then vertical, three rounds.
QImage referenceBoxBlur(const QImage& image, int r)
{
  QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int w = result.width(), h = result.height();
  auto pass = [r](const QList<QRgb>& line) {
    const int n = line.size();
    if (n <= 1) return line;
    QList<QRgb> out(n);
    const qint64 width = 2 * qint64(r) + 1;
    for (int i = 0; i < n; ++i) {
      qint64 s[4] = {0, 0, 0, 0};
      for (qint64 k = qint64(i) - r; k <= qint64(i) + r; ++k) {
        const QRgb p = line[int(std::clamp<qint64>(k, 0, n - 1))];
        s[0] += p >> 24, s[1] += (p >> 16) & 255, s[2] += (p >> 8) & 255, s[3] += p & 255;
      }
      QRgb v = 0;
      for (qint64 c : s) v = (v << 8) | QRgb((c + width / 2) / width);
      out[i] = v;
    }
    return out;
  };
  for (int round = 0; round < 3; ++round) {
    for (int y = 0; y < h; ++y) {
      QList<QRgb> line(w);
      for (int x = 0; x < w; ++x) line[x] = result.pixel(x, y);
      line = pass(line);
      for (int x = 0; x < w; ++x) result.setPixel(x, y, line[x]);
    }
    for (int x = 0; x < w; ++x) {
      QList<QRgb> line(h);
      for (int y = 0; y < h; ++y) line[y] = result.pixel(x, y);
      line = pass(line);
      for (int y = 0; y < h; ++y) result.setPixel(x, y, line[y]);
    }
  }
  return result;
}

}  // namespace

// Pixelated and blurred patches, their tiles, and the pixels the mosaic painter lays down.
class TstMosaicCache : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void outsideRequestsGiveNothingAndAddNoTile()
  {
    MosaicCache cache(stripes(40, 40));
    const MosaicPatch p = cache.pixelated(QRect(100, 100, 10, 10), 4);
    QVERIFY(p.image.isNull());
    QCOMPARE(p.topLeft, QPoint(0, 0));
    QCOMPARE(cache.tileCount(), 0);
  }

  void tilesAreReusedAndKeptMostRecentFirst()
  {
    MosaicCache cache(stripes(400, 400));
    const MosaicPatch first = cache.pixelated(QRect(100, 100, 10, 10), 5);
    const MosaicPatch inside = cache.pixelated(QRect(110, 110, 10, 10), 5);
    QCOMPARE(inside.topLeft, first.topLeft);
    QCOMPARE(inside.image.cacheKey(), first.image.cacheKey());
    QCOMPARE(cache.tileCount(), 1);
    cache.pixelated(QRect(100, 100, 10, 10), 6);
    cache.blurred(QRect(100, 100, 10, 10), 5);
    QCOMPARE(cache.tileCount(), 3);
    for (int i = 0; i < 7; ++i) cache.pixelated(QRect(300, 10 + i * 50, 5, 5), 3 + i);
    QCOMPARE(cache.tileCount(), 6);
  }

  void pixelationSnapsToTheImageGrid()
  {
    MosaicCache cache(stripes(95, 40));
    const MosaicPatch p = cache.pixelated(QRect(40, 10, 11, 5), 10);
    QCOMPARE(p.topLeft, QPoint(0, 0));
    QCOMPARE(p.image.width(), 95);
    // On a width that the block divides, each block is one colour: columns 20 and 29 agree,
    // 29 and 30 differ.
    MosaicCache even(stripes(200, 40));
    const MosaicPatch e = even.pixelated(QRect(100, 10, 5, 5), 10);
    QCOMPARE(e.topLeft, QPoint(30, 0));
    QCOMPARE(e.image.pixel(50 - 30, 5), e.image.pixel(59 - 30, 5));
    QVERIFY(e.image.pixel(59 - 30, 5) != e.image.pixel(60 - 30, 5));
    // A box that moves shows the same blocks: another request on the same grid agrees.
    MosaicCache other(stripes(200, 40));
    const MosaicPatch q = other.pixelated(QRect(120, 20, 5, 5), 10);
    QCOMPARE(q.image.pixel(125 - q.topLeft.x(), 25 - q.topLeft.y()),
             e.image.pixel(125 - e.topLeft.x(), 25 - e.topLeft.y()));
    const MosaicPatch q95 = other.pixelated(QRect(70, 20, 5, 5), 10);
    QVERIFY(!q95.image.isNull());
  }

  void sizesBelowOneCountAsOne()
  {
    QImage src = stripes(20, 20);
    src.setDevicePixelRatio(2);
    MosaicCache cache(src);
    QCOMPARE(cache.toDevicePixels(0.2), 1);
    QCOMPARE(cache.toDevicePixels(15), 30);
    QCOMPARE(cache.logicalSize(), QSizeF(10, 10));
    const MosaicPatch zero = cache.pixelated(QRect(0, 0, 5, 5), 0);
    const MosaicPatch one = cache.pixelated(QRect(0, 0, 5, 5), 1);
    QCOMPARE(zero.image.cacheKey(), one.image.cacheKey());
    QCOMPARE(zero.image.devicePixelRatio(), 2.0);
  }

  // A block or window of any size is served; past the image it acts as one the image's size.
  void hugeSizesActAsTheImageSize_data()
  {
    QTest::addColumn<bool>("blur");
    QTest::addColumn<int>("size");
    QTest::newRow("pixelate, largest int") << false << std::numeric_limits<int>::max();
    QTest::newRow("blur, largest int") << true << std::numeric_limits<int>::max();
    QTest::newRow("pixelate, just past the image") << false << 81;
  }
  void hugeSizesActAsTheImageSize()
  {
    QFETCH(bool, blur);
    QFETCH(int, size);
    MosaicCache huge(stripes(80, 50));
    MosaicCache sized(stripes(80, 50));
    const QRect box(10, 10, 30, 20);
    const MosaicPatch a = blur ? huge.blurred(box, size) : huge.pixelated(box, size);
    const MosaicPatch b = blur ? sized.blurred(box, 80) : sized.pixelated(box, 80);
    QVERIFY(!a.image.isNull());
    QCOMPARE(a.topLeft, b.topLeft);
    QCOMPARE(a.image, b.image);
    const QImage& whole = blur ? huge.blurredImage(size) : huge.pixelatedImage(size);
    const QImage& wholeSized = blur ? sized.blurredImage(80) : sized.pixelatedImage(80);
    QCOMPARE(whole, wholeSized);
  }

  // The blur agrees with the window averaged directly, for windows inside, as wide as and far
  // wider than the image.
  void blurMatchesTheDirectAverage_data()
  {
    QTest::addColumn<int>("radius");
    QTest::newRow("one") << 1;
    QTest::newRow("inside both sides") << 4;
    QTest::newRow("as wide as the short side") << 9;
    QTest::newRow("past the short side") << 12;
    QTest::newRow("past both sides") << 40;
  }
  void blurMatchesTheDirectAverage()
  {
    QFETCH(int, radius);
    QImage img(23, 9, QImage::Format_ARGB32_Premultiplied);
    quint32 seed = 12345;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        seed = seed * 1664525u + 1013904223u;
        const int a = int(seed >> 24);
        const int c = a ? int((seed >> 8) & 255) % (a + 1) : 0;
        img.setPixel(x, y, qRgba(c, (c * 3) % (a + 1), a / 2, a));
      }
    QCOMPARE(MosaicCache::boxBlur(img, radius), referenceBoxBlur(img, radius));
  }

  void widestBlurWindowFinishes()
  {
    QImage img = stripes(16, 8).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage blurred = MosaicCache::boxBlur(img, std::numeric_limits<int>::max());
    QCOMPARE(blurred.size(), img.size());
    // So wide a window is all repeated edge pixels: every pixel of a row is alike.
    QCOMPARE(blurred.pixel(0, 3), blurred.pixel(15, 3));
  }

  void blurRepeatsEdgesAndMatchesTheWholeImage()
  {
    QImage flat(30, 30, QImage::Format_ARGB32);
    flat.fill(qRgb(200, 50, 10));
    const QImage blurred = MosaicCache::boxBlur(flat, 4);
    QCOMPARE(blurred.pixel(0, 0), qRgb(200, 50, 10));  // no darkening at the border
    // A line of one pixel is left as it is in every pass.
    QImage dot(1, 1, QImage::Format_ARGB32);
    dot.setPixel(0, 0, qRgb(9, 99, 199));
    QCOMPARE(MosaicCache::boxBlur(dot, 5).pixel(0, 0), qRgb(9, 99, 199));
    MosaicCache cache(stripes(200, 200));
    const MosaicPatch tile = cache.blurred(QRect(80, 80, 20, 20), 3);
    const QImage& whole = cache.blurredImage(3);
    for (int y = 80; y < 100; y += 7)
      for (int x = 80; x < 100; x += 7)
        QCOMPARE(tile.image.pixel(x - tile.topLeft.x(), y - tile.topLeft.y()), whole.pixel(x, y));
  }

  void painterAsksForTheBoxGrownByOnePixel()
  {
    // Offset (100, 50), ratio 1, box (110, 60, 20, 20): region (9, 9, 22, 22) of the source.
    QImage src = stripes(60, 60);
    MosaicCache cache(src);
    ShapePaintContext context;
    context.mosaicCache = &cache;
    context.offset = QPointF(100, 50);
    QImage target(200, 200, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    QPainter p(&target);
    QPainterPath path;
    path.addRect(QRectF(110, 60, 20, 20));
    paintMosaicArea(p, context, path, MosaicPixelate, 4);
    p.end();
    // The patch comes from the source under the box: block (8..11, 8..11) in source pixels.
    const MosaicPatch expected = cache.pixelated(QRect(9, 9, 22, 22), 4);
    const QRgb block = expected.image.pixel(12 - expected.topLeft.x(), 12 - expected.topLeft.y());
    QCOMPARE(target.pixel(112, 62), block);
    QCOMPARE(target.pixel(99, 62), qRgb(255, 255, 255));
    QCOMPARE(cache.tileCount(), 1);
  }

  void withoutACacheTheAreaIsTranslucentGrey()
  {
    QImage target(20, 20, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter p(&target);
    QPainterPath path;
    path.addRect(QRectF(0, 0, 20, 20));
    paintMosaicArea(p, ShapePaintContext(), path, MosaicPixelate, 15);
    p.end();
    const QColor c = target.pixelColor(10, 10);
    QCOMPARE(c.alpha(), 76);
    QVERIFY(qAbs(c.red() - 128) <= 1);
  }
};

QTEST_MAIN(TstMosaicCache)
#include "tst_mosaiccache.moc"
