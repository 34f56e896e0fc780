#pragma once

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QSize>
#include <QString>

namespace dravik::platform {

// The outcome of one screen recording, emitted once when the file has been closed.
struct RecordResult {
  // The file was closed cleanly, at least one frame was written and nothing aborted it.
  bool ok = false;
  QString error;
  QString path;
  // Encoded frame size in device pixels (even width and height).
  QSize size;
  // Video time of the last frame plus one frame interval, in seconds.
  double duration = 0.0;
  // Host time of the first frame.
  double startTime = 0.0;
  // What was actually captured, which can be less than what was asked.
  bool systemAudio = false;
  bool microphone = false;
  double devicePixelRatio = 1.0;
  // Host times at which each pause began and ended, in order.
  QList<QPair<double, double>> pauses;
};

}  // namespace dravik::platform

Q_DECLARE_METATYPE(dravik::platform::RecordResult)
