#pragma once

// Zoom segments from the recording's clicks, and the small rules the hand tools share, so that
// every segment has an even crop inside the frame and a time range inside the edit.

#include "record/base/inputtracks.h"
#include "videomodel/videoproject.h"

#include <QPair>

namespace dravik::edit {

struct AutoZoomOptions {
  bool enabled = true;
  double level = 0.67;  // crop size as a share of the frame
  double focusMs = 1200.0;
  double mergeGapMs = 300.0;
  double rangeStart = 0.0;
  double rangeEnd = 1e12;
  double width = 0.0;
  double height = 0.0;
};

int roundEven(double v);

QList<ZoomSegment> autoZoomSegments(const record::InputTracks& tracks,
                                    const AutoZoomOptions& options);
double zoomOf(const ZoomSegment& segment, double W);
void setSegmentZoom(ZoomSegment& segment, double zoom, double cx, double cy, double W, double H);

using TimeRange = QPair<double, double>;
TimeRange placeZoomRange(double start, double length, double lo, double hi, double fallbackEnd);
TimeRange centredZoomRange(double centre, double length, double lo, double hi, double fallbackEnd);
TimeRange zoomRangeFromDrag(double a, double b, double lo, double hi, double fallbackEnd,
                            double minimumLength);

}  // namespace dravik::edit
