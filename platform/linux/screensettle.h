#pragma once

#include "platform/linux/x11grabber.h"
#include "platform/linux/xcbsupport.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>
#include <QTimer>

#include <functional>

namespace dravik::platform {

// Waits until windows of the program have left the screen and what lay beneath them has been
// drawn again, then calls back once and deletes itself.
//
// Without a compositor the pixels of a closed window stay on the screen until the server has
// carried out the unmap and the windows beneath have answered their expose events; a grab in
// between shows the closed window. So the server is asked whether each window is still mapped,
// and once none is, the areas they covered are read until they hold still and no longer show
// the window's own picture. A window beneath that never repaints would hold the wait forever:
// it ends after a bound, and the caller goes on with what is there.
class ScreenSettleWait : public QObject {
  Q_OBJECT
 public:
  // Longest wait, in milliseconds, before the callback runs anyway.
  static constexpr int kBoundMs = 1000;

  struct Area {
    quint32 id = 0;  // the window; 0 when not known
    QRect rect;      // in root coordinates, physical pixels
    QImage look;     // the window's own picture at the size of rect; null when not known
    bool movingBeneath = false;  // see IWindowController::ClosedWindow
  };

  ScreenSettleWait(const QList<Area>& areas, QObject* context, std::function<void()> then);

  // Whether a picture of the screen still shows a window: most of its pixels are the window's.
  static bool showsLook(const QImage& screen, const QImage& look);

 private:
  struct Watch {
    Area area;
    QImage last;  // the area at the previous look after the window went; null before
    bool gone = false;
  };

  void look();
  bool isMapped(quint32 id) const;
  // The window's top-level ancestor, the window manager's frame around it where there is one:
  // what stays on the screen until the window manager has taken the window away.
  quint32 topLevel(quint32 id) const;
  void finish(bool settled);

  x11::XcbConnection m_connection;
  X11Grabber m_grabber;
  QList<Watch> m_watches;
  std::function<void()> m_then;
  QTimer m_timer;
  QElapsedTimer m_clock;
};

}  // namespace dravik::platform
