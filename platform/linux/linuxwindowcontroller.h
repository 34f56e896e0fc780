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
  // Clicks and the wheel pass through by an empty input shape. Qt's own flag for this also stops
  // the window from selecting key events, so a click-through overlay could not be cancelled
  // with Escape.
  void setClickThrough(QWindow* window, bool on) override;
  // No compositor keeps a closed menu out of a grab: the server is watched until it is gone.
  void afterWindowsLeftScreen(const QList<ClosedWindow>& windows, QObject* context,
                              std::function<void()> then) override;
};

}  // namespace dravik::platform
