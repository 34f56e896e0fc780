#pragma once

#include "core/captureoptions.h"
#include "core/captureresult.h"

#include <QObject>

namespace dravik::platform {

// Freezes every display. `grab` works on the calling thread and answers later, through the
// event loop, with one `captured` signal; it is never emitted from inside `grab`.
//
// Keeping the program's own windows out of a grab is up to the caller on X11: without a
// compositor there is nothing below a mapped window to read, so callers must hide their windows
// or keep them outside the area they use. `CaptureOptions::excludeOwnWindows` and
// `excludeWindowIds` are accepted for that reason but cannot remove a visible window's pixels.
class IScreenCapturer : public QObject {
  Q_OBJECT
 public:
  explicit IScreenCapturer(QObject* parent = nullptr) : QObject(parent) {}
  ~IScreenCapturer() override = default;

  // A PermissionState value; the capture entry point stops when it is not 0.
  virtual int permissionState() = 0;
  virtual void requestPermission() = 0;
  virtual void grab(const CaptureOptions& options) = 0;

 signals:
  void captured(dravik::platform::CaptureResult result);
};

}  // namespace dravik::platform
