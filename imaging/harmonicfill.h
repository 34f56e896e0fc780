#pragma once

// Smooth fill: the selected pixels of a buffer become the smoothest surface (a solution of
// Laplace's equation per channel) that meets the known pixels around them. Solved coarse to
// fine so that large holes converge in a few sweeps per level.

#include "core/eraserecords.h"

#include <array>
#include <cstdint>
#include <vector>

namespace dravik::erase {

// Working picture of the smooth fill: three floats per pixel, rows top to bottom.
struct FloatImage {
  int width = 0;
  int height = 0;
  std::vector<float> data;

  FloatImage() = default;
  FloatImage(int w, int h)
      : width(w), height(h), data(w > 0 && h > 0 ? std::size_t(w) * std::size_t(h) * 3 : 0, 0.0f)
  {
  }
  float* pixel(int x, int y) { return data.data() + (std::size_t(y) * width + x) * 3; }
  const float* pixel(int x, int y) const { return data.data() + (std::size_t(y) * width + x) * 3; }
};

// Fills the buffer's selected pixels in place; unselected pixels keep their exact values.
void harmonicFill(PixelBuffer& buffer, const Mask& mask, int iterations);

// Solves one level (hole: non-zero = to fill) and recurses onto a half-size level first.
void solveHarmonic(FloatImage& image, const std::vector<std::uint8_t>& hole, int iterations,
                   const std::array<float, 3>& fallback);

// Red-black Gauss-Seidel sweeps over the hole pixels.
void relaxHarmonic(FloatImage& image, const std::vector<std::uint8_t>& hole, int sweeps);

}  // namespace dravik::erase
