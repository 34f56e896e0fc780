/*
 * Reduces a rectangle of a 4-byte-per-pixel frame to a small grey picture, one value per cell,
 * with full height but at most 480 columns. From it come a per-row measure of how much each row
 * differs from the one above and a running total of that measure. buildFrameSignature clears the
 * output first, so null pixels or an empty rectangle leave an empty signature. The caller must
 * keep the rectangle inside the frame.
 */
#include "capture/framesignature.h"

#include <algorithm>
#include <cstdlib>

namespace dravik {

namespace {
constexpr int kMaxCells = 480;
}

void FrameSignature::clear()
{
  cols = 0;
  rows = 0;
  cellWidth = 1;
  luma.clear();
  rowActivity.clear();
  activityPrefix.clear();
}

void buildFrameSignature(const uchar* rgba, int frameWidth, int x, int y, int w, int h,
                         FrameSignature& out)
{
  out.clear();
  if (!rgba || frameWidth < 1 || w < 1 || h < 1) return;

  // Rounds up so the column count stays within the limit: a width of 1920 gives cells of 4 pixels
  // and 480 columns, 481 gives cells of 2 and 241 columns, the last one pixel wide.
  const int cellWidth = std::max((w + kMaxCells - 1) / kMaxCells, 1);
  const int cols = (w - 1 + cellWidth) / cellWidth;
  out.rows = h;
  out.cellWidth = cellWidth;
  out.cols = cols;
  out.luma.resize(size_t(h) * size_t(cols));
  out.rowActivity.assign(size_t(h), 0);
  out.activityPrefix.assign(size_t(h) + 1, 0);

  const size_t stride = size_t(frameWidth) * 4;
  // Weighted channel sum per pixel first (a loop the compiler vectorises), then per cell:
  // the rounded mean of (77 R + 150 G + 29 B) / 256 over the cell's pixels.
  std::vector<uint32_t> weighted(static_cast<size_t>(w));
  for (int r = 0; r < h; ++r) {
    const uchar* line = rgba + size_t(y + r) * stride + size_t(x) * 4;
    for (int px = 0; px < w; ++px) {
      const uchar* p = line + size_t(px) * 4;
      weighted[size_t(px)] = 77u * p[0] + 150u * p[1] + 29u * p[2];
    }
    uint8_t* dst = out.luma.data() + size_t(r) * size_t(cols);
    if (cellWidth == 1) {
      for (int c = 0; c < cols; ++c) dst[c] = uint8_t((weighted[size_t(c)] + 128u) >> 8);
      continue;
    }
    for (int c = 0; c < cols; ++c) {
      const int begin = c * cellWidth;
      const int end = std::min(begin + cellWidth, w);
      uint32_t sum = 0;
      for (int px = begin; px < end; ++px) sum += weighted[size_t(px)];
      const uint32_t n = uint32_t(end - begin);
      // Dividing by the cell's own pixel count keeps a narrow last cell as bright as the others.
      dst[c] = uint8_t((sum + 128u * n) / (256u * n));
    }
  }

  for (int r = 1; r < h; ++r) {
    const uint8_t* cur = out.luma.data() + size_t(r) * size_t(cols);
    const uint8_t* prev = cur - cols;
    uint32_t sum = 0;
    for (int c = 0; c < cols; ++c) sum += uint32_t(std::abs(int(cur[c]) - int(prev[c])));
    out.rowActivity[size_t(r)] = sum;
  }
  if (h >= 2) out.rowActivity[0] = out.rowActivity[1];
  for (int r = 0; r < h; ++r)
    out.activityPrefix[size_t(r) + 1] = out.activityPrefix[size_t(r)] + out.rowActivity[size_t(r)];
}

}  // namespace dravik
