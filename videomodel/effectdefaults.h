#pragma once

// What of an edit carries over from one recording to the next ("videoEffects"), and how a
// recording's saved kept segments are taken back.

#include "videomodel/videoproject.h"

#include <QJsonObject>

namespace dravik::edit {

// The project without its per-recording parts: trim, kept segments, zoom segments, camera
// segments and the sound lanes are reset. Style settings stay.
VideoProject withoutRecordingParts(VideoProject project);
// The effect defaults as stored, and read back; per-recording parts never cross, either way.
QJsonObject effectDefaultsToJson(const VideoProject& project);
VideoProject effectDefaultsFromJson(const QJsonObject& object);

// Kept segments read from a recording's state file, made safe to use: segments that do not lie
// in the recording (start below 0, end not after start, end more than 1 ms past the duration)
// are dropped, ends are clamped to the duration, and the rest are sorted by start (stably) with
// overlaps merged. Empty when nothing usable remains.
QList<KeptSegment> restoredKeptSegments(const QList<KeptSegment>& stored, double durationMs);

}  // namespace dravik::edit
