#pragma once

#include "platform/icompositorwatch.h"

#include <memory>

class QSocketNotifier;

namespace dravik::platform {

namespace x11 {
class XcbConnection;
}

// A compositing manager owns the selection _NET_WM_CM_S<screen> of the screen it composes
// (EWMH). The watch asks for its owner once and follows every change of owner through XFixes
// selection events on a connection of its own, read as the event loop sees it readable. Off
// X11 (the offscreen platform of tests and previews) windows are drawn into images that keep
// their alpha: that counts as composed and never changes.
class LinuxCompositorWatch : public ICompositorWatch {
  Q_OBJECT
 public:
  explicit LinuxCompositorWatch(QObject* parent = nullptr);
  ~LinuxCompositorWatch() override;

  bool isComposited() const override { return m_composited; }

 private:
  bool ownerPresent();
  bool ownerEventsQueued();
  void readEvents();

  std::unique_ptr<x11::XcbConnection> m_connection;
  QSocketNotifier* m_notifier = nullptr;
  quint32 m_selection = 0;
  int m_firstXFixesEvent = -1;
  bool m_composited = true;
};

}  // namespace dravik::platform
