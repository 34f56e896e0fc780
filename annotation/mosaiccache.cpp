/*
 * Produces pixelated and blurred copies of one source image, for a rectangle or for the whole
 * image. Rectangle requests have their size clamped, then share one lookup that clips them to the
 * image and returns a held tile covering them, or renders a larger tile and puts it first.
 * Whole-image results live apart from the tiles, in two hashes keyed by the clamped size.
 * Rectangles and sizes are in device pixels, so logical lengths go through toDevicePixels first.
 */
#include "annotation/mosaiccache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace dravik {
namespace {

constexpr int kMaxTiles = 6;
constexpr int kMaxWholeImages = 8;
constexpr int kTileMargin = 64;

// Rounds towards minus infinity for a positive b, so grid lines stay evenly spaced across zero:
// floorDiv(-1, 8) is -1, where plain division gives 0.
int floorDiv(int a, int b)
{
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Smooth shrinking averages the pixels of a block into one, and fast enlarging repeats that one
// without blending. Counts round up: 100 pixels at size 15 become 7 columns, each a little over 14
// wide.
QImage pixelate(const QImage& part, int size)
{
  const int w = part.width(), h = part.height();
  const QImage small =
      part.scaled(std::max(1, (w + size - 1) / size), std::max(1, (h + size - 1) / size),
                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return small.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// One pass of a box window of 2r + 1 over a line of n pixels, edge pixels repeated.
void boxBlurLine(const quint32* in, quint32* out, int n, int stride, int r)
{
  if (r < 1 || n <= 1) {
    for (int i = 0; i < n; ++i) out[i * stride] = in[i * stride];
    return;
  }
  // The sums are 64-bit because a wide window multiplies one channel value by a large repeat
  // count. in and out must be different buffers, as pixels behind the write position are read
  // again.
  const qint64 w = 2 * qint64(r) + 1;
  auto at = [&](qint64 i) { return in[std::clamp<qint64>(i, 0, n - 1) * stride]; };
  qint64 sa = 0, sr = 0, sg = 0, sb = 0;
  auto add = [&](quint32 p, qint64 times) {
    sa += qint64(p >> 24) * times;
    sr += qint64((p >> 16) & 255) * times;
    sg += qint64((p >> 8) & 255) * times;
    sb += qint64(p & 255) * times;
  };
  // The first window: r repeats of the first pixel, the pixels it covers, and repeats of the
  // last pixel for what reaches past the end; a wide window costs no more than the line.
  add(at(0), r);
  // With n = 4 and r = 6 the window takes 6 repeats of the first pixel, pixels 0 to 3 and 3
  // repeats of the last: 13, which is 2r + 1.
  const int covered = std::min(r, n - 1);
  for (int i = 0; i <= covered; ++i) add(at(i), 1);
  if (r > n - 1) add(at(n - 1), qint64(r) - (n - 1));
  for (int i = 0; i < n; ++i) {
    // Adding half the window before dividing rounds to nearest, so repeated rounds don't steadily
    // darken the image.
    const quint32 a = quint32((sa + w / 2) / w), rr = quint32((sr + w / 2) / w);
    const quint32 g = quint32((sg + w / 2) / w), b = quint32((sb + w / 2) / w);
    out[i * stride] = (a << 24) | (rr << 16) | (g << 8) | b;
    // Sliding by one drops the leftmost pixel and takes in the next on the right, so the cost per
    // pixel doesn't depend on r.
    const quint32 gone = at(qint64(i) - r), come = at(qint64(i) + r + 1);
    sa += qint64(come >> 24) - qint64(gone >> 24);
    sr += qint64((come >> 16) & 255) - qint64((gone >> 16) & 255);
    sg += qint64((come >> 8) & 255) - qint64((gone >> 8) & 255);
    sb += qint64(come & 255) - qint64(gone & 255);
  }
}

}  // namespace

MosaicCache::MosaicCache(QImage source) : m_source(std::move(source)) {}

double MosaicCache::dpr() const
{
  const double d = m_source.devicePixelRatio();
  return d > 0 ? d : 1.0;
}

int MosaicCache::toDevicePixels(double length) const
{
  // The clamp comes before rounding so that the result fits an int. A length of 7.5 at a ratio of
  // 2 gives 15.
  const double v = std::clamp(length * dpr(), -1.0e9, 1.0e9);
  return std::max(1, static_cast<int>(std::lround(v)));
}

QSizeF MosaicCache::logicalSize() const
{
  return QSizeF(m_source.width() / dpr(), m_source.height() / dpr());
}

int MosaicCache::boundedSize(int size) const
{
  // No block or window needs to reach past the image, and the padding and grid sums over the
  // size must stay within int.
  const int largest = std::max({1, m_source.width(), m_source.height()});
  // The 1 in the list keeps the upper bound from falling below the lower one when the source is
  // null, as std::clamp requires.
  return std::clamp(size, 1, largest);
}

MosaicPatch MosaicCache::pixelated(const QRect& rect, int blockSize)
{
  return request(rect, boundedSize(blockSize), false);
}

MosaicPatch MosaicCache::blurred(const QRect& rect, int radius)
{
  return request(rect, boundedSize(radius), true);
}

MosaicPatch MosaicCache::request(const QRect& rect, int size, bool blur)
{
  const QRect bounds(0, 0, m_source.width(), m_source.height());
  const QRect r = rect.intersected(bounds);
  if (r.isEmpty()) return MosaicPatch();
  for (int i = 0; i < m_tiles.size(); ++i) {
    const MosaicTile& tile = m_tiles[i];
    if (tile.blur == blur && tile.size == size && tile.rect.contains(r)) {
      // Moving the hit to the front leaves the least recently used tile last. The result is then
      // read through first(), since tile referred to the old position.
      if (i > 0) m_tiles.move(i, 0);
      return MosaicPatch{m_tiles.first().image, m_tiles.first().rect.topLeft()};
    }
  }
  MosaicTile tile;
  tile.blur = blur;
  tile.size = size;
  QRect tileRect =
      r.adjusted(-kTileMargin, -kTileMargin, kTileMargin, kTileMargin).intersected(bounds);
  if (!blur) {
    // Blocks sit on the whole image's grid, so a box that moves shows the same blocks.
    const int left = floorDiv(tileRect.left(), size) * size;
    const int top = floorDiv(tileRect.top(), size) * size;
    const int right = std::min(floorDiv(tileRect.right() + size, size) * size, bounds.width());
    const int bottom = std::min(floorDiv(tileRect.bottom() + size, size) * size, bounds.height());
    tileRect = QRect(left, top, right - left, bottom - top);
    tile.image = pixelate(m_source.copy(tileRect), size);
  } else {
    // Three rounds each reach size pixels, so a tile pixel depends on neighbours up to 3 * size
    // away. Without the padding, repeated edge pixels would show as seams at tile borders.
    const int pad = 3 * size + 2;
    const QRect padded = tileRect.adjusted(-pad, -pad, pad, pad).intersected(bounds);
    const QImage blurredPart = boxBlur(m_source.copy(padded), size);
    tile.image = blurredPart.copy(tileRect.translated(-padded.topLeft()));
  }
  tile.rect = tileRect;
  tile.image.setDevicePixelRatio(m_source.devicePixelRatio());
  if (m_tiles.size() >= kMaxTiles) m_tiles.removeLast();
  m_tiles.prepend(tile);
  return MosaicPatch{tile.image, tile.rect.topLeft()};
}

// The reference points into the hash, so use or copy it before another call that may insert or
// clear entries.
const QImage& MosaicCache::pixelatedImage(int blockSize)
{
  const int size = boundedSize(blockSize);
  auto it = m_pixelations.constFind(size);
  if (it != m_pixelations.constEnd()) return *it;
  if (m_pixelations.size() >= kMaxWholeImages) m_pixelations.clear();
  QImage result;
  if (!m_source.isNull()) {
    result = pixelate(m_source, size);
    result.setDevicePixelRatio(m_source.devicePixelRatio());
  }
  return *m_pixelations.insert(size, result);
}

const QImage& MosaicCache::blurredImage(int radius)
{
  const int r = boundedSize(radius);
  auto it = m_blurs.constFind(r);
  if (it != m_blurs.constEnd()) return *it;
  if (m_blurs.size() >= kMaxWholeImages) m_blurs.clear();
  return *m_blurs.insert(r, boxBlur(m_source, r));
}

QImage MosaicCache::boxBlur(const QImage& image, int radius)
{
  // Premultiplied channels keep the colour of transparent pixels from bleeding into their
  // neighbours.
  QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  result.setDevicePixelRatio(image.devicePixelRatio());
  const int w = result.width(), h = result.height();
  if (w == 0 || h == 0 || radius <= 0) return result;
  QImage scratch(w, h, QImage::Format_ARGB32_Premultiplied);
  // Both images share size and format, so one column stride serves both.
  const int stride = result.bytesPerLine() / 4;
  // Rows go from result to scratch and columns back again, so a round ends in result. Three box
  // passes come close to a Gaussian blur.
  for (int round = 0; round < 3; ++round) {
    for (int y = 0; y < h; ++y) {
      boxBlurLine(reinterpret_cast<const quint32*>(result.constScanLine(y)),
                  reinterpret_cast<quint32*>(scratch.scanLine(y)), w, 1, radius);
    }
    const quint32* in = reinterpret_cast<const quint32*>(scratch.constBits());
    quint32* out = reinterpret_cast<quint32*>(result.bits());
    for (int x = 0; x < w; ++x) boxBlurLine(in + x, out + x, h, stride, radius);
  }
  return result;
}

}  // namespace dravik
