#pragma once

#include "platform/iwindowcontroller.h"

namespace dravik::platform {

// Window styles on X11: Qt's window flags plus the EWMH states (above, skip taskbar and pager)
// that window managers honour, and resize borders for frameless main windows. X11 cannot keep
// a mapped window out of screen grabs; the capture code hides its own windows instead.
class LinuxWindowController : public IWindowController {
 public:
  void prepareWindow(QWindow* window, int style) override;
  void activateWindow(QWindow* window) override;
};

}  // namespace dravik::platform
