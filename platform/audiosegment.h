#pragma once

#include <QList>
#include <QString>

namespace dravik::platform {

// One time range of a media file in a mixed audio stream, optionally with its own choice of
// audio tracks. Track indices count audio streams only, in stream order, from 0.
struct AudioSegment {
  QString path;
  double start = 0.0;
  double end = -1.0;  // below 0: to the end of the file
  bool useTracks = false;
  QList<int> segmentTracks;
};

}  // namespace dravik::platform
