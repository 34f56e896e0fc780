#pragma once

#include "annotation/toolnames.h"

#include <QRect>

namespace dravik {

// One smart-erase box handed to the eraser: device pixels of the source image and its solver.
struct SmartEraseRegion {
  QRect rect;
  EraseSolver solver = EraseAuto;

  bool operator==(const SmartEraseRegion& other) const
  {
    return rect == other.rect && solver == other.solver;
  }
  bool operator!=(const SmartEraseRegion& other) const { return !(*this == other); }
};

}  // namespace dravik
