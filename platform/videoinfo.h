#pragma once

#include <QSize>
#include <QString>

namespace dravik::platform {

// What an opened video file holds: frame size, rate, length and its audio tracks.
struct VideoInfo {
  bool ok = false;  // a decodable video stream with a positive frame size
  QString text;     // a description; the readers of this platform leave it empty
  QSize size;
  double duration = 0.0;  // seconds; 0 when the file does not state it
  double fps = 0.0;       // 30 when the stated rate has a zero denominator, 0 when none is stated
  bool hasAudio = false;
  int audioTrackCount = 0;  // audio streams in stream order
};

}  // namespace dravik::platform
