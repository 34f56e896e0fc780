/*
 * Fills a hole through a pyramid of pictures: solveHarmonic halves the picture until it is tiny or
 * has no known pixel, then on the way back up seeds each hole from the coarser answer and has
 * relaxHarmonic smooth it. harmonicFill is the byte entry point, converting to floats and rounding
 * back. Known pixels of a level are read but not written, which ties the surface to its
 * surroundings.
 */
#include "imaging/harmonicfill.h"

#include <algorithm>
#include <cmath>

namespace dravik::erase {

void harmonicFill(PixelBuffer& buffer, const Mask& mask, int iterations)
{
  if (buffer.isEmpty() || mask.isEmpty() || mask.width != buffer.width ||
      mask.height != buffer.height || !mask.any())
    return;
  FloatImage image(buffer.width, buffer.height);
  std::copy(buffer.data.begin(), buffer.data.end(), image.data.begin());
  const std::vector<std::uint8_t>& hole = mask.data;
  // Without a single known pixel there is nothing to blend from, so the buffer is left as it was.
  // Past this check the black fallback below is not used at the top level.
  if (std::all_of(hole.begin(), hole.end(), [](std::uint8_t v) { return v != 0; })) return;
  solveHarmonic(image, hole, std::max(1, iterations), {0.0f, 0.0f, 0.0f});
  for (std::size_t i = 0; i < buffer.data.size(); ++i) {
    // Known pixels come back unchanged because a float holds the integers 0 to 255 exactly.
    const long v = std::lround(image.data[i]);
    buffer.data[i] = std::uint8_t(std::clamp(v, 0L, 255L));
  }
}

void solveHarmonic(FloatImage& image, const std::vector<std::uint8_t>& hole, int iterations,
                   const std::array<float, 3>& fallback)
{
  const int w = image.width;
  const int h = image.height;
  const std::size_t pixels = std::size_t(w) * std::size_t(h);

  double sum[3] = {0, 0, 0};
  std::size_t known = 0;
  for (std::size_t i = 0; i < pixels; ++i) {
    if (hole[i]) continue;
    for (int c = 0; c < 3; ++c) sum[c] += image.data[i * 3 + std::size_t(c)];
    ++known;
  }
  // The mean of the known pixels is the starting colour of the hole. A coarse level can lose its
  // last known pixel, and then the mean handed down from the finer level takes its place.
  std::array<float, 3> mean = fallback;
  if (known > 0)
    for (int c = 0; c < 3; ++c) mean[std::size_t(c)] = float(sum[c] / double(known));
  if (known == pixels) return;

  // The recursion ends here. No coarser guess exists, so a flat colour is the start and many more
  // sweeps make up for it: 4 iterations become 160 sweeps, 10 become 200.
  if (w < 5 || h < 5 || known == 0) {
    for (std::size_t i = 0; i < pixels; ++i)
      if (hole[i]) std::copy(mean.begin(), mean.end(), image.data.begin() + std::ptrdiff_t(i * 3));
    relaxHarmonic(image, hole, std::max(160, 20 * iterations));
    return;
  }

  // Rounding up keeps the odd last column or row: a width of 5 gives 3 cells, the last covering
  // column 4 alone.
  const int cw = std::max(1, (w + 1) / 2);
  const int ch = std::max(1, (h + 1) / 2);
  FloatImage coarse(cw, ch);
  std::vector<std::uint8_t> coarseHole(std::size_t(cw) * ch, 1);
  for (int cy = 0; cy < ch; ++cy) {
    for (int cx = 0; cx < cw; ++cx) {
      float acc[3] = {0, 0, 0};
      int inside = 0;
      bool allKnown = true;
      // One hole pixel turns the entire cell into hole. Averaging just its known pixels would be
      // possible, but this way no unfilled colour can enter a cell that the coarser level treats
      // as fixed.
      for (int dy = 0; dy < 2 && allKnown; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const int x = 2 * cx + dx;
          const int y = 2 * cy + dy;
          if (x >= w || y >= h) continue;
          if (hole[std::size_t(y) * w + x]) {
            allKnown = false;
            break;
          }
          const float* p = image.pixel(x, y);
          for (int c = 0; c < 3; ++c) acc[c] += p[c];
          ++inside;
        }
      float* out = coarse.pixel(cx, cy);
      if (allKnown && inside > 0) {
        for (int c = 0; c < 3; ++c) out[c] = acc[c] / float(inside);
        coarseHole[std::size_t(cy) * cw + cx] = 0;
      } else {
        std::copy(mean.begin(), mean.end(), out);
      }
    }
  }
  solveHarmonic(coarse, coarseHole, iterations, mean);

  for (int y = 0; y < h; ++y) {
    // Pixel centres, not corners, are mapped between levels. Row 3 lands at 1.25, so coarse rows 1
    // and 2 are mixed 0.75 to 0.25; row 0 would land at -0.25 and is clamped to 0.
    const float fy = std::clamp((float(y) + 0.5f) * 0.5f - 0.5f, 0.0f, float(ch - 1));
    const int y0 = int(fy);
    const int y1 = std::min(ch - 1, y0 + 1);
    const float ty = fy - float(y0);
    for (int x = 0; x < w; ++x) {
      if (!hole[std::size_t(y) * w + x]) continue;
      const float fx = std::clamp((float(x) + 0.5f) * 0.5f - 0.5f, 0.0f, float(cw - 1));
      const int x0 = int(fx);
      const int x1 = std::min(cw - 1, x0 + 1);
      const float tx = fx - float(x0);
      const float* c00 = coarse.pixel(x0, y0);
      const float* c10 = coarse.pixel(x1, y0);
      const float* c01 = coarse.pixel(x0, y1);
      const float* c11 = coarse.pixel(x1, y1);
      float* out = image.pixel(x, y);
      for (int c = 0; c < 3; ++c)
        out[c] =
            (1 - ty) * ((1 - tx) * c00[c] + tx * c10[c]) + ty * ((1 - tx) * c01[c] + tx * c11[c]);
    }
  }
  relaxHarmonic(image, hole, iterations);
}

void relaxHarmonic(FloatImage& image, const std::vector<std::uint8_t>& hole, int sweeps)
{
  const int w = image.width;
  const int h = image.height;
  if (w <= 0 || h <= 0) return;
  // Rows are scanned only over their hole span: in smart erase the hole is often a small part
  // of the buffer, and every sweep would otherwise walk all of it.
  std::vector<int> first(std::size_t(h), w);
  // A row without hole pixels keeps -1 here, which is how the sweeps recognise and skip it.
  std::vector<int> last(std::size_t(h), -1);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = hole.data() + std::size_t(y) * w;
    for (int x = 0; x < w; ++x)
      if (row[x]) {
        first[std::size_t(y)] = std::min(first[std::size_t(y)], x);
        last[std::size_t(y)] = x;
      }
  }
  const std::size_t stride = std::size_t(w) * 3;
  for (int sweep = 0; sweep < sweeps; ++sweep) {
    // A pixel's four neighbours all have the other parity, so the result of a half-sweep does not
    // depend on visiting order, and the second half already uses the values of the first.
    for (int parity = 0; parity < 2; ++parity) {
      for (int y = 0; y < h; ++y) {
        const int lo = first[std::size_t(y)];
        const int hi = last[std::size_t(y)];
        if (hi < 0) continue;
        int x = (y + parity) % 2;
        // Moves up to the span in even steps so that the parity survives. With lo = 7, a start of
        // 0 becomes 8 and a start of 1 becomes 7.
        if (x < lo) x += (lo - x + 1) / 2 * 2;
        const std::uint8_t* row = hole.data() + std::size_t(y) * w;
        const bool innerRow = y > 0 && y < h - 1;
        for (; x <= hi; x += 2) {
          if (!row[x]) continue;
          float* out = image.pixel(x, y);
          if (innerRow && x > 0 && x < w - 1) {
            // All four neighbours exist: the same sums in the same order, and a division by
            // four, which is exact as a multiplication by a quarter.
            const float* left = out - 3;
            const float* right = out + 3;
            const float* up = out - stride;
            const float* down = out + stride;
            for (int c = 0; c < 3; ++c)
              out[c] = (((left[c] + right[c]) + up[c]) + down[c]) * 0.25f;
            continue;
          }
          // On the picture's border only the neighbours that exist are averaged, so nothing
          // outside pulls on the fill. The count stays zero only in a picture of one pixel.
          float acc[3] = {0, 0, 0};
          int n = 0;
          auto take = [&](int nx, int ny) {
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) return;
            const float* p = image.pixel(nx, ny);
            for (int c = 0; c < 3; ++c) acc[c] += p[c];
            ++n;
          };
          take(x - 1, y);
          take(x + 1, y);
          take(x, y - 1);
          take(x, y + 1);
          if (n == 0) continue;
          for (int c = 0; c < 3; ++c) out[c] = acc[c] / float(n);
        }
      }
    }
  }
}

}  // namespace dravik::erase
