#include "imaging/boxblur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace dravik::edit {
namespace {
// One sliding-window pass over `count` lines of `length` pixels. Pixels of a line lie `step`
// words apart, lines `lineStep` words apart. Positions outside the line read its edge pixel.
void boxPass(const std::uint32_t* src, std::uint32_t* dst, int count, int length, int step,
             int lineStep, std::int64_t r)
{
  const std::uint64_t window = std::uint64_t(2 * r + 1);
  const std::int64_t last = length - 1;
  for (int line = 0; line < count; ++line) {
    const std::uint32_t* in = src + std::ptrdiff_t(line) * lineStep;
    std::uint32_t* out = dst + std::ptrdiff_t(line) * lineStep;
    const auto at = [&](std::int64_t i) { return in[std::clamp<std::int64_t>(i, 0, last) * step]; };
    std::uint64_t sum[4] = {0, 0, 0, 0};
    const auto add = [&sum](std::uint32_t p, std::uint64_t times) {
      for (int c = 0; c < 4; ++c) sum[c] += std::uint64_t((p >> (8 * c)) & 0xFF) * times;
    };
    // The window over -r..r, counted without walking a radius that may be far longer than the
    // line: everything past an end reads that end.
    add(at(0), std::uint64_t(r + 1));
    const std::int64_t inside = std::min<std::int64_t>(r, last);
    for (std::int64_t k = 1; k <= inside; ++k) add(at(k), 1);
    if (r > last) add(at(last), std::uint64_t(r - last));
    for (std::int64_t i = 0; i < length; ++i) {
      std::uint32_t v = 0;
      for (int c = 0; c < 4; ++c) v |= std::uint32_t(sum[c] / window) << (8 * c);
      out[i * step] = v;
      const std::uint32_t in1 = at(i + r + 1);
      const std::uint32_t out1 = at(i - r);
      for (int c = 0; c < 4; ++c) {
        sum[c] += (in1 >> (8 * c)) & 0xFF;
        sum[c] -= (out1 >> (8 * c)) & 0xFF;
      }
    }
  }
}
}  // namespace

QImage boxBlur(const QImage& image, double sigma)
{
  QImage a = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (a.isNull() || !(sigma > 0.3) || !std::isfinite(sigma)) return a;
  // convertToFormat may share the caller's data; the passes write into `a`.
  a.detach();
  QImage b(a.size(), QImage::Format_ARGB32_Premultiplied);
  if (a.isNull() || b.isNull()) return QImage();
  const double exact = (std::sqrt(12.0 * sigma * sigma / 3.0 + 1.0) - 1.0) / 2.0 + 0.5;
  const std::int64_t r = std::max<std::int64_t>(1, std::int64_t(std::min(std::floor(exact), 1e12)));
  const int w = a.width();
  const int h = a.height();
  // The scan lines of a 32-bit image are 4-byte aligned, so a row stride is a whole number of
  // words.
  const int stride = int(a.bytesPerLine() / 4);
  for (int round = 0; round < 3; ++round) {
    auto* pa = reinterpret_cast<std::uint32_t*>(a.bits());
    auto* pb = reinterpret_cast<std::uint32_t*>(b.bits());
    boxPass(pa, pb, h, w, 1, stride, r);
    boxPass(pb, pa, w, h, stride, 1, r);
  }
  return a;
}

QImage blurDownscaled(const QImage& image, double sigma, int longestSide, double* scale)
{
  if (scale) *scale = 1.0;
  if (image.isNull()) return QImage();
  const int longer = std::max(image.width(), image.height());
  const double s = longer > longestSide ? double(longestSide) / longer : 1.0;
  QImage small = image;
  if (s < 1.0) {
    const int w = std::max(int(std::lround(image.width() * s)), 1);
    const int h = std::max(int(std::lround(image.height() * s)), 1);
    small = image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  if (scale) *scale = s;
  return boxBlur(small, sigma * s);
}

}  // namespace dravik::edit
