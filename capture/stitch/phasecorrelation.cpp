/*
 * Estimates the shift between two equally long sample runs to a fraction of a sample. Both runs
 * are tapered, zero-padded and transformed in place; their cross spectrum, reduced to phase, is
 * transformed back into a curve whose peak lies at the shift. The result is positive when the
 * content of a lies at higher indices than that of b.
 */
#include "capture/stitch/phasecorrelation.h"

#include <algorithm>
#include <cmath>

namespace dravik {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// Works in place on split real and imaginary parts, whose length must be a power of two. Only the
// inverse scales, by 1/n, so forward then inverse restores the input.
void fftRadix2(std::vector<float>& re, std::vector<float>& im, bool inverse)
{
  const size_t n = re.size();
  if (n < 2 || im.size() != n) return;

  // Bit-reversal order: j counts with its carry running down from the top bit, so for n = 8, i = 1
  // pairs with j = 4. Testing i < j swaps each pair once; without it the second visit would undo
  // the swap.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) {
      std::swap(re[i], re[j]);
      std::swap(im[i], im[j]);
    }
  }

  for (size_t len = 2; len <= n; len <<= 1) {
    const double theta = 2.0 * kPi / double(len) * (inverse ? 1.0 : -1.0);
    const double wr = std::cos(theta);
    const double wi = std::sin(theta);
    const size_t half = len / 2;
    for (size_t block = 0; block < n; block += len) {
      double cr = 1.0, ci = 0.0;
      for (size_t j = 0; j < half; ++j) {
        const size_t a = block + j;
        const size_t b = a + half;
        const double ur = re[a], ui = im[a];
        const double tr = cr * re[b] - ci * im[b];
        const double ti = cr * im[b] + ci * re[b];
        re[a] = float(ur + tr);
        im[a] = float(ui + ti);
        re[b] = float(ur - tr);
        im[b] = float(ui - ti);
        const double nr = cr * wr - ci * wi;
        ci = cr * wi + ci * wr;
        cr = nr;
      }
    }
  }

  if (inverse) {
    const float scale = 1.0f / float(n);
    for (size_t i = 0; i < n; ++i) {
      re[i] *= scale;
      im[i] *= scale;
    }
  }
}

double phaseCorrelate(const std::vector<float>& a, const std::vector<float>& b)
{
  const size_t n = a.size();
  // Runs too short or unequal return 0.0, the same value as no shift.
  if (n < 32 || b.size() != n) return 0.0;
  // Padding to at least 2n keeps positive and negative lags apart: 192 samples use 512.
  size_t big = 1;
  while (big < 2 * n) big <<= 1;

  std::vector<float> reA(big, 0.0f), imA(big, 0.0f), reB(big, 0.0f), imB(big, 0.0f);
  double meanA = 0.0, meanB = 0.0;
  for (size_t i = 0; i < n; ++i) {
    meanA += a[i];
    meanB += b[i];
  }
  meanA /= double(n);
  meanB /= double(n);
  for (size_t i = 0; i < n; ++i) {
    const double w = (1.0 - std::cos(2.0 * kPi * double(i) / double(n - 1))) / 2.0;
    reA[i] = float((a[i] - meanA) * w);
    reB[i] = float((b[i] - meanB) * w);
  }
  fftRadix2(reA, imA, false);
  fftRadix2(reB, imB, false);

  for (size_t k = 0; k < big; ++k) {
    const double xr = double(reA[k]) * reB[k] + double(imA[k]) * imB[k];
    const double xi = double(imA[k]) * reB[k] - double(reA[k]) * imB[k];
    const double m = std::sqrt(xr * xr + xi * xi);
    if (m >= 1e-9) {
      reA[k] = float(xr / m);
      imA[k] = float(xi / m);
    } else {
      reA[k] = 0.0f;
      imA[k] = 0.0f;
    }
    reB[k] = 0.0f;
    imB[k] = 0.0f;
  }
  fftRadix2(reA, imA, true);

  auto magnitude = [&](size_t k) {
    return std::sqrt(double(reA[k]) * reA[k] + double(imA[k]) * imA[k]);
  };
  size_t peak = 0;
  double best = -1.0;
  for (size_t k = 0; k < big; ++k) {
    const double m = magnitude(k);
    if (m > best) {
      best = m;
      peak = k;
    }
  }
  // Indices past the middle are negative lags: with big = 512, peak 510 means -2.
  const double shift = peak > big / 2 ? double(peak) - double(big) : double(peak);
  const double l = magnitude((peak + big - 1) % big);
  const double c = magnitude(peak);
  const double r = magnitude((peak + 1) % big);
  // The peak of a phase correlation is a sampled sinc, not a parabola: a parabola through
  // it pulls every fraction towards the whole sample (a quarter reads as 0.05). For a sinc
  // peak the fraction is the larger neighbour's share of it and that neighbour.
  double delta = 0.0;
  const double side = std::max(l, r);
  // A quarter-sample shift gives c near 0.90 and side near 0.30, and 0.30 / 1.20 = 0.25.
  if (side + c > 1e-9) delta = (r >= l ? 1.0 : -1.0) * side / (side + c);
  return shift + std::clamp(delta, -1.0, 1.0);
}

}  // namespace dravik
