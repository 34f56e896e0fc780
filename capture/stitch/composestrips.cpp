/*
 * Builds one packed four-byte-per-pixel image from strips laid at their canvas rows. The array
 * form only packs its arguments into spans and hands them to the span form, which does the work.
 * There each strip is cut at the output's bottom and copied whole or resampled, and its rows are
 * marked as written. A last pass over the marks fills the rows left bare.
 */
#include "capture/stitch/composestrips.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace dravik {

namespace {

// Shifts smaller than this are copied: resampling them would only blur the rows.

// src points at the strip's first shown row; rows from -lead to srcRows + tail - 1 may be read.
void resampleStrip(const uchar* src, int lead, int srcRows, int tail, double shift, int n,
                   size_t rowBytes, uchar* dst)
{
  for (int r = 0; r < n; ++r) {
    const double pos = r + shift;
    // Floor, not truncation, keeps t within 0 to 1 for negative shifts too: at row 0 a shift of
    // -0.25 gives i0 = -1 and t = 0.75.
    const int i0 = int(std::floor(pos));
    const double t = pos - i0;
    const double t2 = t * t, t3 = t2 * t;
    const double w[4] = {-0.5 * t3 + t2 - 0.5 * t, 1.5 * t3 - 2.5 * t2 + 1.0,
                         -1.5 * t3 + 2.0 * t2 + 0.5 * t, 0.5 * t3 - 0.5 * t2};
    const uchar* line[4];
    // Past the readable rows the edge row is repeated: with lead 0 and shift 0.25, row 0 reads
    // rows 0, 0, 1, 2.
    for (int k = 0; k < 4; ++k)
      line[k] =
          src + ptrdiff_t(std::clamp(i0 - 1 + k, -lead, srcRows + tail - 1)) * ptrdiff_t(rowBytes);
    const uchar* alphaLine = line[1];
    uchar* o = dst + size_t(r) * rowBytes;
    for (size_t b = 0; b < rowBytes; b += 4) {
      for (size_t ch = 0; ch < 3; ++ch) {
        const double v = w[0] * line[0][b + ch] + w[1] * line[1][b + ch] + w[2] * line[2][b + ch] +
                         w[3] * line[3][b + ch] + 0.5;
        // The outer weights can be negative, so sharp edges overshoot the byte range and would
        // wrap without the clamp.
        o[b + ch] = uchar(std::clamp(int(std::floor(v)), 0, 255));
      }
      o[b + 3] = alphaLine[b + 3];
    }
  }
}

}  // namespace

int composeStrips(const uchar* const* pixels, const int* destRow, const int* rows,
                  const double* subRow, int count, int top, int height, int width, uchar* out,
                  bool resample, int* filledRows, const std::function<void(int)>& stripDone)
{
  std::vector<StripSpan> spans(size_t(std::max(count, 0)));
  for (int i = 0; i < count; ++i)
    spans[size_t(i)] = StripSpan{pixels[i], destRow[i], rows[i], subRow ? subRow[i] : 0.0, 0, 0};
  return composeStripSpans(spans.data(), count, top, height, width, out, resample, filledRows,
                           stripDone);
}

int composeStripSpans(const StripSpan* strips, int count, int top, int height, int width,
                      uchar* out, bool resample, int* filledRows,
                      const std::function<void(int)>& stripDone)
{
  if (filledRows) *filledRows = 0;
  if (!out || height < 1 || width < 1) return 0;

  const size_t rowBytes = size_t(width) * 4;
  std::vector<uint8_t> written(size_t(height), 0);
  int total = 0;
  for (int i = 0; i < count; ++i) {
    // The destructor reports the strip on every way out of the iteration, so skipped strips are
    // reported too, and copied ones only after their last read.
    struct Done {
      const std::function<void(int)>& notify;
      int strip;
      ~Done()
      {
        if (notify) notify(strip);
      }
    } done{stripDone, i};
    const StripSpan& strip = strips[i];
    if (!strip.pixels || strip.rows < 1) continue;
    const int dy = strip.destRow - top;
    if (dy < 0) continue;
    const int n = dy + strip.rows <= height ? strip.rows : height - dy;
    if (n < 1) continue;
    const double shift = resample ? strip.subRow : 0.0;
    uchar* dst = out + size_t(dy) * rowBytes;
    if (std::fabs(shift) < kMinSubRowShift)
      std::memcpy(dst, strip.pixels, size_t(n) * rowBytes);
    else
      resampleStrip(strip.pixels, strip.lead, strip.rows, strip.tail, shift, n, rowBytes, dst);
    std::fill(written.begin() + dy, written.begin() + dy + n, uint8_t(1));
    // Rows covered by two strips count twice here.
    total += n;
  }
  int filled = 0;
  for (int y = 0; y < height; ++y) {
    if (written[size_t(y)]) continue;
    // Going downwards lets a gap of several rows repeat the last written row above it.
    if (y > 0) {
      std::memcpy(out + size_t(y) * rowBytes, out + size_t(y - 1) * rowBytes, rowBytes);
      ++filled;
    } else if (height > 1) {
      std::memcpy(out, out + rowBytes, rowBytes);
      ++filled;
    }
  }
  if (filledRows) *filledRows = filled;
  return total;
}

}  // namespace dravik
