#include "capture/stitch/framesignature.h"

#include <algorithm>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dravik {

namespace {
constexpr int kMaxCells = 480;

// 77 R + 150 G + 29 B of each RGBA pixel. The sum never exceeds 256 * 255.
void weighPixels(const uchar* line, int pixels, uint32_t* out)
{
  int px = 0;
#if defined(__SSE2__)
  // Four pixels at a time: the bytes widened to 16 bits, multiplied and added in pairs to
  // (77 R + 150 G, 29 B) per pixel, then the two halves of each pixel added.
  const __m128i weights = _mm_setr_epi16(77, 150, 29, 0, 77, 150, 29, 0);
  const __m128i zero = _mm_setzero_si128();
  for (; px + 4 <= pixels; px += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + size_t(px) * 4));
    __m128i lo = _mm_madd_epi16(_mm_unpacklo_epi8(v, zero), weights);
    __m128i hi = _mm_madd_epi16(_mm_unpackhi_epi8(v, zero), weights);
    lo = _mm_shuffle_epi32(_mm_add_epi32(lo, _mm_srli_epi64(lo, 32)), _MM_SHUFFLE(3, 1, 2, 0));
    hi = _mm_shuffle_epi32(_mm_add_epi32(hi, _mm_srli_epi64(hi, 32)), _MM_SHUFFLE(3, 1, 2, 0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + px), _mm_unpacklo_epi64(lo, hi));
  }
#endif
  for (; px < pixels; ++px) {
    const uchar* p = line + size_t(px) * 4;
    out[px] = 77u * p[0] + 150u * p[1] + 29u * p[2];
  }
}

// The rounded mean grey of each cell of N pixels: (sum + 128 N) / (256 N), computed as
// ((sum + 128 N) >> 8) / N so that the division is by a constant the compiler turns into a
// multiplication; a division by a run-time width per cell cost more than the whole weighing.
template <int N>
void cellMeans(const uint32_t* weighted, int cells, uint8_t* dst)
{
  for (int c = 0; c < cells; ++c) {
    uint32_t sum = 0;
    for (int k = 0; k < N; ++k) sum += weighted[c * N + k];
    dst[c] = uint8_t(((sum + 128u * N) >> 8) / N);
  }
}

// Cells [first, cols) of any width, the last one possibly narrower.
void cellMeansFrom(const uint32_t* weighted, int width, int cellWidth, int first, int cols,
                   uint8_t* dst)
{
  for (int c = first; c < cols; ++c) {
    const int begin = c * cellWidth;
    const int end = std::min(begin + cellWidth, width);
    uint32_t sum = 0;
    for (int px = begin; px < end; ++px) sum += weighted[px];
    const uint32_t n = uint32_t(end - begin);
    dst[c] = uint8_t((sum + 128u * n) / (256u * n));
  }
}

void rowMeans(const uint32_t* weighted, int width, int cellWidth, int cols, uint8_t* dst)
{
  // Whole cells only; the last one may hold fewer pixels.
  const int whole = width / cellWidth;
  int done = whole;
  switch (cellWidth) {
    case 1:
      cellMeans<1>(weighted, whole, dst);
      break;
    case 2:
      cellMeans<2>(weighted, whole, dst);
      break;
    case 3:
      cellMeans<3>(weighted, whole, dst);
      break;
    case 4:
      cellMeans<4>(weighted, whole, dst);
      break;
    case 5:
      cellMeans<5>(weighted, whole, dst);
      break;
    case 6:
      cellMeans<6>(weighted, whole, dst);
      break;
    case 8:
      cellMeans<8>(weighted, whole, dst);
      break;
    default:
      done = 0;
      break;
  }
  cellMeansFrom(weighted, width, cellWidth, done, cols, dst);
}

// Sum of |a - b| over a row, the same loop as the matcher's row errors.
uint32_t rowChange(const uint8_t* a, const uint8_t* b, int n)
{
  uint32_t sum = 0;
  for (int x = 0; x < n; ++x) sum += uint32_t(std::abs(int(a[x]) - int(b[x])));
  return sum;
}
}  // namespace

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

  const int cellWidth = std::max((w + kMaxCells - 1) / kMaxCells, 1);
  const int cols = (w - 1 + cellWidth) / cellWidth;
  out.rows = h;
  out.cellWidth = cellWidth;
  out.cols = cols;
  out.luma.resize(size_t(h) * size_t(cols));
  out.rowActivity.assign(size_t(h), 0);
  out.activityPrefix.assign(size_t(h) + 1, 0);

  const size_t stride = size_t(frameWidth) * 4;
  std::vector<uint32_t> weighted(static_cast<size_t>(w));
  for (int r = 0; r < h; ++r) {
    weighPixels(rgba + size_t(y + r) * stride + size_t(x) * 4, w, weighted.data());
    rowMeans(weighted.data(), w, cellWidth, cols, out.luma.data() + size_t(r) * size_t(cols));
  }

  for (int r = 1; r < h; ++r) {
    const uint8_t* cur = out.luma.data() + size_t(r) * size_t(cols);
    out.rowActivity[size_t(r)] = rowChange(cur, cur - cols, cols);
  }
  if (h >= 2) out.rowActivity[0] = out.rowActivity[1];
  for (int r = 0; r < h; ++r)
    out.activityPrefix[size_t(r) + 1] = out.activityPrefix[size_t(r)] + out.rowActivity[size_t(r)];
}

}  // namespace dravik
