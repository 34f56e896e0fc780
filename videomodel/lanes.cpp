/*
 * Answers what the camera and sound lanes say at a moment or overall; the moment queries find
 * their segment with segmentIndexAt and fall back to lane-wide settings.
 */
#include "videomodel/lanes.h"

namespace dravik::edit {

video::CameraEffects cameraEffectsAt(const VideoProject& project, double t)
{
  const int i = segmentIndexAt(project.cameraSegments, t);
  if (i < 0) return project.camera;
  video::CameraEffects e = project.cameraSegments.at(i).effects;
  // The project's show flag is the master switch over every segment.
  e.show = e.show && project.camera.show;
  return e;
}

bool isCameraShown(const VideoProject& project)
{
  if (!project.camera.show) return false;
  if (project.cameraSegments.isEmpty()) return true;
  // One visible segment is enough.
  return std::any_of(project.cameraSegments.begin(), project.cameraSegments.end(),
                     [](const CameraSegment& s) { return s.effects.show; });
}

bool audioActiveAt(const AudioTrack& track, double t)
{
  if (!track.on) return false;
  // Outside every segment the track's own switch decides, so an empty list sounds throughout while
  // the track is on.
  const int i = segmentIndexAt(track.segments, t);
  return i < 0 || track.segments.at(i).on;
}

bool hasMutedAudio(const AudioTrack& track)
{
  return std::any_of(track.segments.begin(), track.segments.end(),
                     [](const AudioSegment& s) { return !s.on; });
}

}  // namespace dravik::edit
