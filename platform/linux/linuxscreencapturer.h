#pragma once

#include "platform/iscreencapturer.h"

#include <QImage>

#include <memory>

class QScreen;
class QTimer;

namespace dravik::platform {

class X11Grabber;

// Grabs every display of Qt's screen list, in that order, through XCB (MIT-SHM where the
// server offers it), and paints the XFixes pointer image in when asked. X11 asks no permission.
class LinuxScreenCapturer : public IScreenCapturer {
  Q_OBJECT
 public:
  explicit LinuxScreenCapturer(QObject* parent = nullptr);
  ~LinuxScreenCapturer() override;

  int permissionState() override { return 0; }
  void requestPermission() override {}
  void grab(const CaptureOptions& options) override;

 protected:
  // One display's picture; null when it cannot be read. A test seam.
  virtual QImage grabDisplay(QScreen* screen);

 private:
  std::unique_ptr<X11Grabber> m_grabber;
  QTimer* m_releaseTimer = nullptr;
};

}  // namespace dravik::platform
