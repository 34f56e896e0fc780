#pragma once

#include <QString>

namespace dravik {

// What a scrolling capture could not join, carried with its image to wherever the image goes,
// so that a shorter or mended page never passes for the whole one.
struct LongCaptureLoss {
  bool incomplete = false;
  // Grey bands the image holds where a stretch of the page could not be joined to the rows
  // above it.
  int gapBands = 0;

  bool operator==(const LongCaptureLoss& o) const
  {
    return incomplete == o.incomplete && gapBands == o.gapBands;
  }
  bool operator!=(const LongCaptureLoss& o) const { return !(*this == o); }
};

// The heading of the notice, in the current language; empty for a whole capture.
QString longCaptureLossTitle(const LongCaptureLoss& loss);
// What was lost, where it shows in the image, and what to do about it; empty for a whole
// capture.
QString longCaptureLossText(const LongCaptureLoss& loss);

}  // namespace dravik
