#pragma once

// A fast approximation of a Gaussian blur (three box passes, linear in the pixel count at any
// strength), and the blur of a picture reduced first, for backgrounds that are enlarged again
// when drawn.

#include <QImage>

namespace dravik::edit {

// Null when the blurred copy cannot be allocated.
QImage boxBlur(const QImage& image, double sigma);
// Scales the picture so that its longer side is at most `longestSide`, then blurs it with the
// strength scaled alike; `scale` receives the factor.
QImage blurDownscaled(const QImage& image, double sigma, int longestSide, double* scale = nullptr);

}  // namespace dravik::edit
