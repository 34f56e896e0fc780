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
  // Seconds until the last frame's time plus one frame interval, at most duration; 0 when the
  // file does not state it. Sound that outlasts the picture makes duration the longer one.
  double videoDuration = 0.0;
  // Seconds after which no picture decodes because the file ends before the data its index
  // lists (a recording, copy or download cut off): the last frame that decodes plus one frame
  // interval. 0 when the file holds everything it lists.
  double damagedFrom = 0.0;

  // How long there is a picture to show: the video's own length where known, up to where the
  // data ends.
  double pictureDuration() const
  {
    const double stated = videoDuration > 0 ? videoDuration : duration;
    return damagedFrom > 0 && (stated <= 0 || damagedFrom < stated) ? damagedFrom : stated;
  }
};

}  // namespace dravik::platform
