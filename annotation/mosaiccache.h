#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSizeF>

namespace dravik {

// A pixelated or blurred piece of the source; image pixel (0, 0) lies at topLeft (device pixels).
struct MosaicPatch {
  QImage image;
  QPoint topLeft;
};

// Pixelated and blurred patches of one source image for device-pixel rects. Mosaic shapes are
// repainted on every pointer move while dragged, so patches come from a few generously sized
// tiles kept in most-recently-used order. Used by one thread; never shared or copied.
class MosaicCache {
 public:
  explicit MosaicCache(QImage source);
  MosaicCache(const MosaicCache&) = delete;
  MosaicCache& operator=(const MosaicCache&) = delete;

  const QImage& source() const { return m_source; }
  int toDevicePixels(double length) const;
  MosaicPatch pixelated(const QRect& rect, int blockSize);
  MosaicPatch blurred(const QRect& rect, int radius);
  const QImage& pixelatedImage(int blockSize);
  const QImage& blurredImage(int radius);
  QSizeF logicalSize() const;

  // Number of tiles held; for tests.
  int tileCount() const { return m_tiles.size(); }

  // Three rounds of a horizontal and vertical box blur: the result format is ARGB32
  // premultiplied with the input's devicePixelRatio.
  static QImage boxBlur(const QImage& image, int radius);

 private:
  struct MosaicTile {
    bool blur = false;
    int size = 0;
    QRect rect;
    QImage image;
  };

  int boundedSize(int size) const;
  MosaicPatch request(const QRect& rect, int size, bool blur);
  double dpr() const;

  QImage m_source;
  QHash<int, QImage> m_pixelations;
  QHash<int, QImage> m_blurs;
  QList<MosaicTile> m_tiles;
};

}  // namespace dravik
