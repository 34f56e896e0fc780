#pragma once

// Copying picture pixels into erase buffers, the band sizes derived from a box, and the region
// mask: the background inside a box is predicted from a ring of pixels sampled around it, and
// the pixels that differ from that prediction are selected for erasing.

#include "core/eraserecords.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <functional>

namespace dravik::erase {

// Largest of the three absolute channel differences: the colour distance of smart erase.
inline int colorDistance(const std::uint8_t* a, const std::uint8_t* b)
{
  const int dr = a[0] > b[0] ? a[0] - b[0] : b[0] - a[0];
  const int dg = a[1] > b[1] ? a[1] - b[1] : b[1] - a[1];
  const int db = a[2] > b[2] ? a[2] - b[2] : b[2] - a[2];
  return std::max(dr, std::max(dg, db));
}

// Pixels of a 32-bit image under the rect; coordinates outside the image repeat its edge.
PixelBuffer toPixelBuffer(const QImage& image, const QRect& rect);

// Gap between a box and its sampling ring, and the margin a whole-box mask grows by.
int innerBand(const QRect& box);
// Thickness of the sampling ring.
int ringBand(const QRect& box);
// Margin around the box within which the mask may grow.
int outerBand(const QRect& box);
// The box grown by everything the region mask reads around it.
QRect searchRect(const QRect& box);

// A mask of the given size selecting the rect grown by its inner band.
Mask wholeBoxMask(const QSize& size, const QRect& rect);

// Selects the pixels inside the rect (buffer coordinates) that differ from the background
// predicted from the ring around it. Optional outputs: the statistics, a copy of the buffer
// with stray unselected pixels replaced by the prediction, and the prediction itself.
Mask buildRegionMask(const PixelBuffer& buffer, const QRect& rect, RegionMaskStats* stats,
                     PixelBuffer* background, PixelBuffer* estimate);

// Selects the pixels inside the rect that differ from the reference by more than the tolerance.
void markDeviations(const PixelBuffer& buffer, const PixelBuffer& reference, Mask& mask,
                    const QRect& rect, int tolerance);

// Grows the selection through 4-connected pixels inside the area that satisfy the predicate.
void growMask(Mask& mask, const QSize& size, const QRect& area,
              const std::function<bool(int, int)>& predicate);

}  // namespace dravik::erase
