/*
 * Decides which pixels around a box are to be erased. buildRegionMask samples a ring a little
 * outside the box, predicts the background from it and marks the pixels that deviate by more than
 * a threshold taken from the ring's own variation; growMask then follows deviating pixels past the
 * box edge. The band functions set the distances for all of this, and searchRect adds them up to
 * the area a caller needs in the buffer.
 */
#include "imaging/regionmask.h"

#include <QtGlobal>
#include <array>
#include <cmath>

namespace dravik::erase {

namespace {

int clampInt(int v, int lo, int hi)
{
  return std::max(lo, std::min(hi, v));
}

int smallerSide(const QRect& box)
{
  return std::min(box.width(), box.height());
}

using Rgb = std::array<std::uint8_t, 3>;

// Value at index n / 2 of the sorted values, found through a histogram of bytes.
int histogramMedian(const std::array<int, 256>& histogram, int n)
{
  // With n = 4 the running count must exceed 2, so the third smallest value is returned. With n =
  // 0 the loop finds nothing and the result is 0.
  const int wanted = n / 2;
  int seen = 0;
  for (int v = 0; v < 256; ++v) {
    seen += histogram[std::size_t(v)];
    if (seen > wanted) return v;
  }
  return 0;
}

// One side of the sampling ring: positions run along the box edge, each with `depth` pixels
// across the side. Pixels are kept in the order that decides ties (topmost or leftmost first).
struct RingSide {
  // False when the strip does not fit in the buffer; the vectors then stay empty and must not be
  // indexed.
  bool available = false;
  int positions = 0;
  int depth = 0;
  std::vector<Rgb> pixels;  // positions × depth, position-major
  std::vector<Rgb> colour;  // per position
};

}  // namespace

PixelBuffer toPixelBuffer(const QImage& image, const QRect& rect)
{
  if (image.isNull() || rect.isEmpty()) return PixelBuffer();
  QImage source = image;
  // Rows are read below as 32-bit QRgb words, so other depths are converted first. An image that
  // already has 32 bits is read as stored.
  if (source.depth() != 32) source = source.convertToFormat(QImage::Format_ARGB32);
  PixelBuffer buffer(rect.width(), rect.height());
  const int maxX = source.width() - 1;
  const int maxY = source.height() - 1;
  for (int y = 0; y < rect.height(); ++y) {
    const int sy = clampInt(rect.y() + y, 0, maxY);
    const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
    std::uint8_t* out = buffer.pixel(0, y);
    for (int x = 0; x < rect.width(); ++x) {
      const QRgb p = line[clampInt(rect.x() + x, 0, maxX)];
      out[0] = std::uint8_t(qRed(p));
      out[1] = std::uint8_t(qGreen(p));
      out[2] = std::uint8_t(qBlue(p));
      out += 3;
    }
  }
  return buffer;
}

int innerBand(const QRect& box)
{
  // A smaller side of 100 gives 12; the limits hold small boxes at 3 and large ones at 16.
  return clampInt(int(std::lround(0.12 * smallerSide(box))), 3, 16);
}

int ringBand(const QRect& box)
{
  // A smaller side of 50 gives 4, and from about 100 upwards it stays at 8.
  return clampInt(int(std::lround(0.08 * smallerSide(box))), 2, 8);
}

int outerBand(const QRect& box)
{
  return innerBand(box) + 32;
}

QRect searchRect(const QRect& box)
{
  // For a smaller side of 100 this is 44 + 8 + 2 = 54 pixels on each side.
  const int m = outerBand(box) + ringBand(box) + 2;
  return box.adjusted(-m, -m, m, m);
}

Mask wholeBoxMask(const QSize& size, const QRect& rect)
{
  Mask mask(size.width(), size.height());
  const int band = innerBand(rect);
  mask.fillRect(rect.adjusted(-band, -band, band, band));
  return mask;
}

Mask buildRegionMask(const PixelBuffer& buffer, const QRect& rect, RegionMaskStats* stats,
                     PixelBuffer* background, PixelBuffer* estimate)
{
  Mask mask(buffer.width, buffer.height);
  if (buffer.isEmpty() || rect.isEmpty()) return mask;
  // From here on the clipped box counts: the bands, the ring and the 35 percent test all use its
  // size, not that of the rect passed in.
  const QRect r = rect & QRect(0, 0, buffer.width, buffer.height);
  if (r.isEmpty()) return mask;

  const int w = r.width();
  const int h = r.height();
  const int inner = innerBand(r);
  const int depth = ringBand(r);

  // Sides in the order top, bottom, left, right.
  std::array<RingSide, 4> sides;
  // A side is used only if its full depth fits. With top 20, inner 12 and depth 8 the strip is
  // rows 0 to 7 and just fits; with top 19 the side is dropped.
  sides[0].available = r.top() - inner - depth >= 0;
  sides[1].available = r.bottom() + inner + depth < buffer.height;
  sides[2].available = r.left() - inner - depth >= 0;
  sides[3].available = r.right() + inner + depth < buffer.width;

  std::array<std::array<int, 256>, 3> channelHistogram{};
  int pooled = 0;
  for (int s = 0; s < 4; ++s) {
    RingSide& side = sides[std::size_t(s)];
    if (!side.available) continue;
    const bool horizontal = s < 2;
    side.positions = horizontal ? w : h;
    side.depth = depth;
    side.pixels.resize(std::size_t(side.positions) * depth);
    for (int p = 0; p < side.positions; ++p) {
      for (int d = 0; d < depth; ++d) {
        int x = 0, y = 0;
        switch (s) {
          case 0:
            x = r.left() + p;
            y = r.top() - inner - depth + d;
            break;
          case 1:
            x = r.left() + p;
            y = r.bottom() + inner + 1 + d;
            break;
          case 2:
            x = r.left() - inner - depth + d;
            y = r.top() + p;
            break;
          default:
            x = r.right() + inner + 1 + d;
            y = r.top() + p;
            break;
        }
        const std::uint8_t* px = buffer.pixel(x, y);
        Rgb& out = side.pixels[std::size_t(p) * depth + d];
        for (int c = 0; c < 3; ++c) {
          out[std::size_t(c)] = px[c];
          ++channelHistogram[std::size_t(c)][px[c]];
        }
        ++pooled;
      }
    }
  }

  // The median is taken per channel over all sides together, so it may be a colour that no ring
  // pixel has.
  Rgb median{0, 0, 0};
  if (pooled > 0)
    for (int c = 0; c < 3; ++c)
      median[std::size_t(c)] =
          std::uint8_t(histogramMedian(channelHistogram[std::size_t(c)], pooled));

  // Side colours: the ring pixel nearest to the median at each position, unless even that one is
  // far off (an object reaching into the ring), in which case the median stands in.
  std::array<int, 256> spreadHistogram{};
  int spreadCount = 0;
  for (RingSide& side : sides) {
    if (!side.available) continue;
    side.colour.resize(std::size_t(side.positions));
    for (int p = 0; p < side.positions; ++p) {
      const Rgb* column = side.pixels.data() + std::size_t(p) * side.depth;
      int best = 0;
      int bestDistance = colorDistance(column[0].data(), median.data());
      for (int d = 1; d < side.depth; ++d) {
        const int distance = colorDistance(column[d].data(), median.data());
        // The strict comparison keeps the first of equally near pixels, which is where the storage
        // order of the ring matters.
        if (distance < bestDistance) {
          best = d;
          bestDistance = distance;
        }
      }
      side.colour[std::size_t(p)] = bestDistance > 48 ? median : column[best];
      for (int d = 0; d < side.depth; ++d) {
        // Spread is the median distance of ring pixels from the colour chosen for their position.
        // A flat surrounding gives about 0, a textured one more.
        ++spreadHistogram[std::size_t(
            colorDistance(column[d].data(), side.colour[std::size_t(p)].data()))];
        ++spreadCount;
      }
    }
  }
  const int spread = spreadCount > 0 ? histogramMedian(spreadHistogram, spreadCount) : 0;
  // A spread of 3 would give 6 and is raised to 12, a spread of 20 gives 40, and nothing goes
  // above 96. Busy surroundings thus need a stronger deviation before a pixel is selected.
  const int threshold = clampInt(2 * spread, 12, 96);

  // Predicted background over the whole buffer.
  PixelBuffer predicted = buffer;
  const RingSide& top = sides[0];
  const RingSide& bottom = sides[1];
  const RingSide& left = sides[2];
  const RingSide& right = sides[3];
  for (int y = 0; y < buffer.height; ++y) {
    // Clamping gives pixels beyond the box the colour of the nearest position along the edge, so
    // the side colours can be indexed for the whole buffer.
    const int j = clampInt(y - r.top(), 0, h - 1);
    for (int x = 0; x < buffer.width; ++x) {
      const int i = clampInt(x - r.left(), 0, w - 1);
      std::uint8_t* out = predicted.pixel(x, y);
      if (r.contains(x, y)) {
        // Inside the box the sides are averaged by inverse distance. With only left and right
        // available and w = 9, the first column weighs them 1 to 1/9, so the left colour makes up
        // 90 percent.
        double sum[3] = {0, 0, 0};
        double weights = 0;
        auto add = [&](const Rgb& colour, double weight) {
          for (int c = 0; c < 3; ++c) sum[c] += weight * colour[std::size_t(c)];
          weights += weight;
        };
        if (top.available) add(top.colour[std::size_t(i)], 1.0 / (j + 1));
        if (bottom.available) add(bottom.colour[std::size_t(i)], 1.0 / (h - j));
        if (left.available) add(left.colour[std::size_t(j)], 1.0 / (i + 1));
        if (right.available) add(right.colour[std::size_t(j)], 1.0 / (w - i));
        // If no side was available the prediction stays equal to the buffer. No pixel then
        // differs, and the zero candidates lead to the whole-box mask below.
        if (weights > 0)
          for (int c = 0; c < 3; ++c)
            out[c] = std::uint8_t(clampInt(int(std::lround(sum[c] / weights)), 0, 255));
        continue;
      }
      // Outside the box a single side supplies the colour, with top and bottom going before left
      // and right in the corners. Where none of the cases applies the pixel keeps its own value
      // and so never counts as different.
      const Rgb* colour = nullptr;
      if (y < r.top() && top.available)
        colour = &top.colour[std::size_t(i)];
      else if (y > r.bottom() && bottom.available)
        colour = &bottom.colour[std::size_t(i)];
      else if (x < r.left() && left.available)
        colour = &left.colour[std::size_t(j)];
      else if (x > r.right() && right.available)
        colour = &right.colour[std::size_t(j)];
      else if (top.available)
        colour = &top.colour[std::size_t(i)];
      else if (left.available)
        colour = &left.colour[std::size_t(j)];
      if (colour) std::copy(colour->begin(), colour->end(), out);
    }
  }
  if (estimate) *estimate = predicted;

  auto differs = [&](int x, int y) {
    return colorDistance(buffer.pixel(x, y), predicted.pixel(x, y)) > threshold;
  };

  int candidates = 0;
  Mask working(buffer.width, buffer.height);
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (differs(x, y)) {
        working.set(x, y);
        ++candidates;
      }

  // Both extremes fall back to the whole box: nothing stood out, or so much did that the
  // prediction is a poor guide. In a box of 100 by 50 the switch comes at 1750 candidates. The
  // 64-bit products cannot overflow for large boxes.
  const bool whole = candidates == 0 || qint64(candidates) * 100 >= qint64(w) * h * 35;
  if (whole) {
    mask = wholeBoxMask(QSize(buffer.width, buffer.height), r);
  } else {
    mask = std::move(working);
    mask.dilate(2);
  }
  const int outer = outerBand(r);
  // Growth uses the same test as the box itself, against the part of the prediction that lies
  // outside it, so an object reaching over the edge is followed up to the outer band.
  growMask(mask, QSize(buffer.width, buffer.height), r.adjusted(-outer, -outer, outer, outer),
           differs);

  if (stats) {
    stats->wholeBox = whole;
    stats->ringSpread = spread;
    stats->threshold = threshold;
    // Counted before dilation and growth, while maskPixels is the final size.
    stats->foregroundPixels = candidates;
    stats->maskPixels = mask.count();
  }
  if (background) {
    *background = buffer;
    for (int y = 0; y < buffer.height; ++y)
      for (int x = 0; x < buffer.width; ++x) {
        // Selected pixels keep their original colours in this copy. Of the others, those more than
        // 12 away from the prediction are replaced, over the whole buffer and not just near the
        // box.
        if (mask.at(x, y)) continue;
        const std::uint8_t* e = predicted.pixel(x, y);
        if (colorDistance(buffer.pixel(x, y), e) > 12)
          std::copy(e, e + 3, background->pixel(x, y));
      }
  }
  return mask;
}

void markDeviations(const PixelBuffer& buffer, const PixelBuffer& reference, Mask& mask,
                    const QRect& rect, int tolerance)
{
  if (buffer.isEmpty() || reference.isEmpty()) return;
  // A reference of another size would be read out of bounds.
  if (reference.width != buffer.width || reference.height != buffer.height) return;
  // Clipping keeps a rect that sticks out from reading beyond the buffer. Matching pixels are
  // skipped, not cleared, so earlier selections remain.
  const QRect r = rect & QRect(0, 0, buffer.width, buffer.height);
  for (int y = r.top(); y <= r.bottom() && !r.isEmpty(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (colorDistance(buffer.pixel(x, y), reference.pixel(x, y)) > tolerance) mask.set(x, y);
}

// A breadth-first flood that changes the mask in place. Its seeds are the unselected neighbours of
// pixels already selected inside the area; selected pixels outside the area stay selected but
// start no growth.
void growMask(Mask& mask, const QSize& size, const QRect& area,
              const std::function<bool(int, int)>& predicate)
{
  if (mask.isEmpty() || size.isEmpty() || mask.width != size.width() ||
      mask.height != size.height())
    return;
  const QRect g = area & QRect(QPoint(0, 0), size);
  if (g.isEmpty()) return;
  const int width = size.width();
  std::vector<std::uint8_t> visited(std::size_t(width) * size.height(), 0);
  std::vector<int> queue;
  auto offer = [&](int x, int y) {
    if (!g.contains(x, y)) return;
    const std::size_t index = std::size_t(y) * width + x;
    if (mask.data[index] || visited[index]) return;
    // Marked when queued, not when tested, so a pixel enters the queue once and the predicate runs
    // at most once for it.
    visited[index] = 1;
    queue.push_back(int(index));
  };
  auto offerNeighbours = [&](int x, int y) {
    offer(x - 1, y);
    offer(x + 1, y);
    offer(x, y - 1);
    offer(x, y + 1);
  };
  for (int y = g.top(); y <= g.bottom(); ++y)
    for (int x = g.left(); x <= g.right(); ++x)
      if (mask.data[std::size_t(y) * width + x]) offerNeighbours(x, y);
  for (std::size_t read = 0; read < queue.size(); ++read) {
    const int index = queue[read];
    const int x = index % width;
    const int y = index / width;
    // A rejected pixel offers no neighbours, so growth stops there, and deviating pixels behind a
    // gap are reached only by another connected route.
    if (mask.data[std::size_t(index)] || !predicate(x, y)) continue;
    mask.data[std::size_t(index)] = 255;
    offerNeighbours(x, y);
  }
}

}  // namespace dravik::erase
