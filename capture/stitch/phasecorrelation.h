#pragma once

#include <vector>

namespace dravik {

// Shift s (in samples, to a fraction) for which a[i] ~ b[i - s]: classic one-dimensional phase
// correlation with a Hann window and parabolic peak refinement. 0.0 for signals shorter than
// 32 samples or of different lengths.
double phaseCorrelate(const std::vector<float>& a, const std::vector<float>& b);

// In-place radix-2 transform of (re, im); the length must be a power of two. Forward kernel
// e^(-2 pi i k n / N); the inverse has the opposite sign and is scaled by 1/N.
void fftRadix2(std::vector<float>& re, std::vector<float>& im, bool inverse);

}  // namespace dravik
