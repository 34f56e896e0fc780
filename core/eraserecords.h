#pragma once

// Working records of smart erase: an RGB raster, a byte-per-pixel selection over it, and the
// reports of one erase box. They are plain values (copied and moved freely) and header-only so
// that the erase engine and the tools that diagnose it share them without a link dependency.

#include <QRect>
#include <QSize>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dravik::erase {

// RGB raster, three bytes per pixel, rows top to bottom without padding. Pixel access does not
// check bounds: every caller stays inside the raster.
struct PixelBuffer {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint8_t> data;

  PixelBuffer() = default;
  PixelBuffer(int w, int h)
      : width(w),
        height(h),
        data(w > 0 && h > 0 ? std::size_t(w) * std::size_t(h) * 3 : 0, std::uint8_t(0))
  {
  }

  bool isEmpty() const { return width <= 0 || height <= 0; }
  QSize size() const { return QSize(width, height); }
  std::uint8_t* pixel(int x, int y) { return data.data() + (std::size_t(y) * width + x) * 3; }
  const std::uint8_t* pixel(int x, int y) const
  {
    return data.data() + (std::size_t(y) * width + x) * 3;
  }
};

// Selection over a raster of the same geometry: 0 = not selected, 255 = selected. Writers only
// ever store those two values.
struct Mask {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint8_t> data;

  Mask() = default;
  Mask(int w, int h)
      : width(w),
        height(h),
        data(w > 0 && h > 0 ? std::size_t(w) * std::size_t(h) : 0, std::uint8_t(0))
  {
  }

  bool isEmpty() const { return width <= 0 || height <= 0; }
  QSize size() const { return QSize(width, height); }

  void set(int x, int y, std::uint8_t value = 255)
  {
    if (x >= 0 && y >= 0 && x < width && y < height) data[std::size_t(y) * width + x] = value;
  }
  std::uint8_t at(int x, int y) const
  {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return data[std::size_t(y) * width + x];
  }
  int count() const
  {
    return int(std::count_if(data.begin(), data.end(), [](std::uint8_t v) { return v != 0; }));
  }
  bool any() const
  {
    return std::any_of(data.begin(), data.end(), [](std::uint8_t v) { return v != 0; });
  }

  QRect boundingRect() const
  {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* row = data.data() + std::size_t(y) * width;
      for (int x = 0; x < width; ++x) {
        if (!row[x]) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    if (right < 0) return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
  }

  void fillRect(const QRect& rect)
  {
    const QRect r = rect & QRect(0, 0, width, height);
    for (int y = r.top(); y <= r.bottom() && !r.isEmpty(); ++y)
      std::fill_n(data.begin() + std::ptrdiff_t(std::size_t(y) * width + r.left()), r.width(),
                  std::uint8_t(255));
  }

  // Square dilation, separated into a row pass and a column pass.
  void dilate(int radius)
  {
    if (radius < 1 || isEmpty() || !any()) return;
    std::vector<std::uint8_t> rows(data.size(), 0);
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* src = data.data() + std::size_t(y) * width;
      std::uint8_t* dst = rows.data() + std::size_t(y) * width;
      // Distance to the last selected pixel on the left, then the next one on the right.
      int last = -1;
      for (int x = 0; x < width; ++x) {
        if (src[x]) last = x;
        if (last >= 0 && x - last <= radius) dst[x] = src[last];
      }
      last = -1;
      for (int x = width - 1; x >= 0; --x) {
        if (src[x]) last = x;
        if (!dst[x] && last >= 0 && last - x <= radius) dst[x] = src[last];
      }
    }
    for (int x = 0; x < width; ++x) {
      int last = -1;
      for (int y = 0; y < height; ++y) {
        const std::uint8_t v = rows[std::size_t(y) * width + x];
        if (v) last = y;
        data[std::size_t(y) * width + x] = (last >= 0 && y - last <= radius) ? 255 : 0;
      }
      last = -1;
      for (int y = height - 1; y >= 0; --y) {
        if (rows[std::size_t(y) * width + x]) last = y;
        if (last >= 0 && last - y <= radius) data[std::size_t(y) * width + x] = 255;
      }
    }
  }
};

// What building the mask of one erase box found, and which fill the eraser then chose.
struct RegionMaskStats {
  // The mask is the box grown by its inner band rather than the detected pixels.
  bool wholeBox = false;
  // Median colour distance of the ring pixels from their side colours (a whole number).
  double ringSpread = 0.0;
  // Colour distance above which a pixel differs from the predicted background.
  std::int32_t threshold = 0;
  // Pixels of the box above the threshold, before dilation and growth.
  std::int32_t foregroundPixels = 0;
  std::int32_t maskPixels = 0;
  // The texture fill ran for this box.
  bool textured = false;
  // Texture fill: share of the box the subject mask covers, or 1.0 when the whole box was used.
  double subjectRatio = 0.0;
};

// Outcome of segmenting the subject inside one box by graph cut.
struct SubjectMaskStats {
  // The segmentation is used: its coverage lies within 0.005..0.97.
  bool ok = false;
  // Selected pixels divided by the pixels of the clipped box.
  double coverage = 0.0;
  // Graph cuts performed (at most five).
  std::int32_t iterations = 0;
  // Side of one grid cell in pixels; an accepted mask is widened by max(4, 2 × cellSize).
  std::int32_t cellSize = 1;
};

// Older name of the segmentation report, kept for callers that use it.
using EraseParams = SubjectMaskStats;

}  // namespace dravik::erase
