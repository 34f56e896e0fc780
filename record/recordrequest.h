#pragma once

#include "core/recordprefs.h"

#include <QMetaType>
#include <QRect>

namespace dravik::record {

// The output of a recording: an MP4 video or an animated GIF.
enum class RecordKind : int { Video = 0, Gif = 1 };
// Quick: the file is saved as soon as the recording stops; RecordAndEdit opens it for editing.
enum class RecordMode : int { Quick = 0, RecordAndEdit = 1 };

// A recording as the capture overlay hands it to the recorder.
struct RecordRequest {
  int screen = 0;
  // Global logical coordinates; empty means the whole display.
  QRect region;
  RecordKind kind = RecordKind::Video;
  RecordMode mode = RecordMode::Quick;
  RecordPrefs prefs;
};

}  // namespace dravik::record

Q_DECLARE_METATYPE(dravik::record::RecordRequest)
