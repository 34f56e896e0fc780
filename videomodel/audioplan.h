#pragma once

// Which of the recording's sound streams play: at a moment (the editor's live preview) and over
// the kept stretches of an export.

#include "videomodel/videoproject.h"

namespace dravik::edit {

// Two or more streams are system sound then microphone; a single stream is the microphone only
// in "mic" mode.
AudioStreamIndices audioStreamIndices(int streamCount, const QString& audioMode);
QList<int> selectAudioStreams(const AudioStreamIndices& indices, bool sysOn, bool micOn,
                              bool* empty = nullptr);
QList<AudioSpan> audioSpans(const QList<KeptSegment>& kept, const AudioTrack& sys,
                            const AudioTrack& mic, const AudioStreamIndices& indices);

}  // namespace dravik::edit
