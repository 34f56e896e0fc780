#pragma once

#include "video/model/videoproject.h"

namespace dravik::edit {

// The stretches a render or an export takes: the stored kept segments as they stand, or the one
// trim range clamped into the recording when the edit was never cut.
QList<KeptSegment> effectiveSegments(const VideoProject& project, double durationMs);
double editedDuration(const VideoProject& project, double durationMs);

}  // namespace dravik::edit
