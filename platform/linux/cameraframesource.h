#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

namespace dravik::platform {

// Where the camera recorder gets its pictures: the first video capture device of this machine,
// or a synthetic source in tests. Frames are 32-bit BGRx rows; a negative stride means the rows
// are stored bottom-up.
class CameraFrameSource {
 public:
  struct Frame {
    QByteArray bytes;
    int stride = 0;
    double sampleSeconds = 0.0;  // the camera's own presentation time
  };
  enum ReadResult { Lost = -1, NoFrame = 0, GotFrame = 1 };

  virtual ~CameraFrameSource() = default;
  virtual bool deviceExists() = 0;
  // Opens the first device and reports its frame size; false when it cannot be used.
  virtual bool open(QSize* size) = 0;
  // Waits briefly for the next frame.
  virtual ReadResult read(Frame* frame) = 0;
};

}  // namespace dravik::platform
