#pragma once

#include "platform/ielementdetector.h"

namespace dravik::platform {

// Windows from the window manager's EWMH lists (_NET_CLIENT_LIST_STACKING with pid, frame
// extents, state, type and desktop; the plain X window tree when no window manager runs), and
// elements from the AT-SPI accessibility bus. Other programs are seen through accessibility
// only when they expose their tree, which Qt and GTK programs do while the bus is enabled.
class LinuxElementDetector : public IElementDetector {
 public:
  LinuxElementDetector();
  QList<WindowInfo> windows() override;
  QList<WindowInfo> allWindows() override;
  bool isAvailable() override;
  void requestAccess() override {}
  QList<QRectF> elementsAt(const QPointF& point, qint64 pid) override;
  ElementDescription describeAt(const QPointF& point, qint64 pid) override;
};

}  // namespace dravik::platform
