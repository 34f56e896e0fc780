#pragma once

// One smart-erase box and the solver its user asked for. The annotation model produces these in
// device pixels of the picture that the eraser holds.

#include <QRect>

namespace dravik::erase {

// Stored by the smart-erase shape under the names "auto", "smooth", "texture" and "wholeBox".
// Any other value is treated as Smooth.
enum class EraseSolver : int {
  Auto = 0,      // texture fill when the ring around the box varies, else smooth fill
  Smooth = 1,    // always the smooth fill
  Texture = 2,   // always the texture fill with a segmented subject
  WholeBox = 3,  // the whole box is the hole; fill chosen as for Auto
};

struct EraseRegion {
  QRect rect;
  EraseSolver solver = EraseSolver::Auto;

  friend bool operator==(const EraseRegion& a, const EraseRegion& b)
  {
    return a.rect == b.rect && a.solver == b.solver;
  }
  friend bool operator!=(const EraseRegion& a, const EraseRegion& b) { return !(a == b); }
};

}  // namespace dravik::erase
