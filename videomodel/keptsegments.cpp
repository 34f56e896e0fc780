/*
 * Works out which stretches of the recording an edit keeps, and adds up their lengths.
 */
#include "videomodel/keptsegments.h"

#include <algorithm>

namespace dravik::edit {

QList<KeptSegment> effectiveSegments(const VideoProject& project, double durationMs)
{
  if (!project.segments.isEmpty()) return project.segments;
  const double duration = std::max(0.0, durationMs);
  const double start = std::clamp(project.trimStartMs, 0.0, duration);
  // A negative trim end means the recording's end: trims 2000 and -1 on 10000 ms keep 2000 to
  // 10000.
  const double end =
      project.trimEndMs < 0.0 ? duration : std::clamp(project.trimEndMs, start, duration);
  return {KeptSegment(start, end)};
}

double editedDuration(const VideoProject& project, double durationMs)
{
  double total = 0.0;
  for (const KeptSegment& s : effectiveSegments(project, durationMs)) total += s.end - s.start;
  return total;
}

}  // namespace dravik::edit
