#pragma once

#include "videomodel/videoproject.h"

namespace dravik::edit {

// The stretches a render or an export takes: the stored kept segments as they stand, or the one
// trim range clamped into the recording when the edit was never cut.
QList<KeptSegment> effectiveSegments(const VideoProject& project, double durationMs);
double editedDuration(const VideoProject& project, double durationMs);

// The ends of the kept range as stored: the first element's start and the last one's end, 0 for
// an empty list. The list is neither sorted nor searched, so any list of {start, end} records
// (the window's own cut list as well as the project's) answers the same way.
template <typename List>
double firstValue(const List& list)
{
  return list.isEmpty() ? 0.0 : double(list.first().start);
}

template <typename List>
double lastValue(const List& list)
{
  return list.isEmpty() ? 0.0 : double(list.last().end);
}

}  // namespace dravik::edit
