#pragma once

// Texture fill: the selected pixels of a buffer are rebuilt from patches of its unselected
// pixels, coarse to fine over a small pyramid, with a randomised nearest-patch search. The
// random generator is seeded with a fixed value, so equal inputs give equal outputs.

#include "core/eraserecords.h"

#include <cstdint>
#include <vector>

namespace dravik::erase {

// One level of the pyramid: its picture, its hole and, per pixel, the centre of the source
// patch it was matched to (-1 for none).
struct PyramidLevel {
  PixelBuffer image;
  Mask mask;
  std::vector<int> matchX;
  std::vector<int> matchY;
};

// Summed-area table of a mask, for counting hole pixels under a 7 x 7 patch in four lookups.
class MaskIntegral {
 public:
  explicit MaskIntegral(const Mask& mask);
  // Selected pixels in the 7 x 7 patch centred on (x, y); the centre lies 3 pixels inside.
  int patchCount(int x, int y) const;

 private:
  int at(int x, int y) const { return m_sums[std::size_t(y) * (m_width + 1) + x]; }

  int m_width = 0;
  int m_height = 0;
  std::vector<int> m_sums;
};

// 32-bit xorshift; the same seed for every fill keeps results reproducible.
struct XorShift32 {
  std::uint32_t state = 0x9E3779B9u;
  std::uint32_t next()
  {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
  int below(int n) { return n < 1 ? 0 : int(next() % std::uint32_t(n)); }
};

// Fills the buffer's selected pixels in place from its unselected ones.
void textureFill(PixelBuffer& buffer, const Mask& mask);

PyramidLevel downsampleLevel(const PyramidLevel& fine);
void upsampleImage(const PyramidLevel& coarse, PyramidLevel& fine);
void upsampleMatches(const PyramidLevel& coarse, PyramidLevel& fine);
// Sum of squared byte differences of two 7 x 7 patches; stops early once it reaches the limit.
int patchDistance(const PyramidLevel& level, int tx, int ty, int sx, int sy, int limit);
void patchMatch(PyramidLevel& level, int iterations, XorShift32& random);

}  // namespace dravik::erase
