/*
 * Separates the reusable style of a project from what belongs to one recording, and cleans up
 * stored kept segments. The same reset runs before writing and after reading, so stored JSON that
 * does contain such parts still loads without them.
 */
#include "videomodel/effectdefaults.h"

#include "videomodel/projectjson.h"

#include <algorithm>

namespace dravik::edit {

VideoProject withoutRecordingParts(VideoProject p)
{
  p.trimStartMs = 0.0;
  p.trimEndMs = -1.0;
  // Cuts belong to one recording: carried into the next they would cut it at random places.
  p.segments.clear();
  p.zoom.segments.clear();
  p.cameraSegments.clear();
  p.sysAudio = AudioTrack();
  p.micAudio = AudioTrack();
  return p;
}

QJsonObject effectDefaultsToJson(const VideoProject& project)
{
  return projectToJson(withoutRecordingParts(project));
}

VideoProject effectDefaultsFromJson(const QJsonObject& object)
{
  return withoutRecordingParts(projectFromJson(object));
}

QList<KeptSegment> restoredKeptSegments(const QList<KeptSegment>& stored, double durationMs)
{
  QList<KeptSegment> kept;
  for (KeptSegment s : stored) {
    // The negated comparisons also reject NaN.
    if (!(s.start >= 0.0) || !(s.end > s.start) || !(s.end <= durationMs + 1.0)) continue;
    s.end = std::min(s.end, durationMs);
    // Clamping can empty a segment: with a duration of 10000, 10000.2..10000.8 passes the
    // tolerance and is dropped here.
    if (s.end > s.start) kept.append(s);
  }
  std::stable_sort(kept.begin(), kept.end(),
                   [](const KeptSegment& a, const KeptSegment& b) { return a.start < b.start; });
  QList<KeptSegment> merged;
  for (const KeptSegment& s : kept) {
    // Relies on the sort. Touching segments stay separate: 0..1000 and 1000..2000 remain two,
    // while 0..1000 and 900..2000 become 0..2000.
    if (!merged.isEmpty() && s.start < merged.last().end)
      merged.last().end = std::max(merged.last().end, s.end);
    else
      merged.append(s);
  }
  return merged;
}

}  // namespace dravik::edit
