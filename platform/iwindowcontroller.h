#pragma once

#include "platform/popupmenuitem.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace dravik::platform {

// Gives the program's own windows the system behaviour that Qt's flags alone do not. Several
// operations serve window systems other than this one and keep their empty defaults here.
class IWindowController {
 public:
  // Styles of prepareWindow.
  enum Style : int {
    // Capture overlays: no taskbar entry, always on top.
    OverlayStyle = 0,
    // No taskbar entry, always on top.
    ToolStyle = 1,
    // Frameless main windows: resize at the edges, move and maximise like framed windows.
    FramelessMainStyle = 2,
    // Floating cards: on top, never take the focus.
    NoActivateStyle = 3,
  };

  virtual ~IWindowController() = default;

  virtual void prepareWindow(QWindow* window, int style) = 0;
  virtual void activateWindow(QWindow* window) = 0;
  virtual bool isApplicationFrontmost() { return true; }
  virtual void restorePreviousApplication() {}
  virtual void setAppWindowsVisible(bool visible) { Q_UNUSED(visible); }
  // Called shortly after the program's last window went away, for desktops that must be told to
  // hand the activation on.
  virtual void refreshActivation() {}
  virtual void placeOnDisplay(QWindow* window, const QRect& displayGeometry)
  {
    Q_UNUSED(window);
    Q_UNUSED(displayGeometry);
  }
  virtual void releaseApplicationFocus() {}
  virtual void setClickThrough(QWindow* window, bool on)
  {
    if (window) window->setFlag(Qt::WindowTransparentForInput, on);
  }
  virtual void lowerForSystemPrompt(QWindow* window, bool on)
  {
    Q_UNUSED(window);
    Q_UNUSED(on);
  }
  virtual void setTitleBarHeight(QWindow* window, int px)
  {
    Q_UNUSED(window);
    Q_UNUSED(px);
  }
  // `anchor` is the rectangle, in global coordinates, that a share sheet would point at.
  virtual bool shareFiles(QWindow* window, const QRect& anchor, const QStringList& paths)
  {
    Q_UNUSED(window);
    Q_UNUSED(anchor);
    Q_UNUSED(paths);
    return false;
  }
  virtual bool hasNativeWindowButtons() { return false; }
  virtual bool showPopupMenu(const QList<PopupMenuItem>& items, const QRect& anchor)
  {
    Q_UNUSED(items);
    Q_UNUSED(anchor);
    return false;
  }
  // A window of the program as it was when it closed: the window system's id (0 when not
  // known), its global rectangle in Qt's coordinates, and its own picture (null when not known).
  struct ClosedWindow {
    quint64 id = 0;
    QRect rect;
    QImage look;
    // What lies beneath may keep changing (a video, a clock): the window has left the screen
    // once the server has taken it away and its own picture, when given, no longer shows; the
    // area is not waited for to hold still, which a moving picture never does.
    bool movingBeneath = false;
  };

  // Calls `then` once the given windows of the program (a menu just closed) are off the screen
  // and what lay beneath them has been drawn again, so that a grab of the screen shows neither;
  // or after a bound when that does not happen. Always from the event loop, never inside this
  // call; nothing happens when `context` is gone by then. Window systems that compose the
  // screen or keep the program's windows out of grabs need not wait.
  virtual void afterWindowsLeftScreen(const QList<ClosedWindow>& windows, QObject* context,
                                      std::function<void()> then)
  {
    Q_UNUSED(windows);
    QTimer::singleShot(0, context, std::move(then));
  }
};

}  // namespace dravik::platform
