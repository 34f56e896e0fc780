#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QWindow;

namespace dravik::platform {

// The request that starts the screen recorder.
struct RecordOptions {
  // n selects the n-th screen (1-based); 0 or a number beyond the list means the primary screen.
  qint32 display = 0;
  // Device-independent pixels relative to the display's top-left corner; empty = whole display.
  QRect region;
  bool withCursor = false;
  // When the system sound cannot be captured, the recording goes on without it.
  bool systemAudio = false;
  // When the microphone cannot be captured, the recording does not start.
  bool microphone = false;
  // With both sources: the system sound and the microphone each on a sound track of its own,
  // in that order, for an editor to take apart; otherwise they are mixed into one track.
  bool separateAudioTracks = false;
  // Values below 1 mean 30.
  qint32 fps = 30;
  QString path;
  // Windows of this process to keep out of the frames (bars, region frame, camera bubble).
  QList<QWindow*> excludeWindows;
};

}  // namespace dravik::platform
