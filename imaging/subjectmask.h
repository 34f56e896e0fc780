#pragma once

// Segments the subject inside an erase box from the background around it by graph cut on a
// coarse grid of cells: colour models of subject and surrounding ring, a prior towards the
// box's centre, smoothness between neighbouring cells, and links from border cells to the
// pixels just outside the box. A cell that is not clearly and typically background counts as
// subject, so that the texture fill replaces it.

#include "core/eraserecords.h"

#include <QRect>
#include <array>
#include <cstdint>
#include <vector>

namespace dravik::erase {

using Colour = std::array<float, 3>;

// Gaussian mixture over RGB with diagonal covariance and at most five components.
struct ColorModel {
  int count = 0;
  std::array<float, 5> logWeight{};
  std::array<std::array<float, 3>, 5> mean{};
  std::array<std::array<float, 3>, 5> variance{};
};

// Fits the model to the samples by k-means seeded in luminance order.
void fitColorModel(ColorModel& model, const std::vector<Colour>& samples);

// Negative log-likelihood of the colour under the model.
float colorCost(const ColorModel& model, const Colour& colour);

// A mask of the buffer's size selecting the subject inside the rect (nothing outside it).
Mask buildSubjectMask(const PixelBuffer& buffer, const QRect& rect, SubjectMaskStats* stats);

// On a plane of 0 and 255: subject fragments below minSubject pixels are dropped, then holes
// below minHole pixels that do not touch the plane's border are filled.
void removeSmallComponents(std::vector<std::uint8_t>& pixels, int width, int height,
                           int minSubject, int minHole);

}  // namespace dravik::erase
