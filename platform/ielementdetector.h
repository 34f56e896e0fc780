#pragma once

#include "platform/elementdescription.h"
#include "platform/windowinfo.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>

namespace dravik::platform {

// What lies on the screen: other programs' windows, and the nested user-interface elements under
// a point as the accessibility service reports them. Points and rectangles are logical desktop
// coordinates.
class IElementDetector {
 public:
  virtual ~IElementDetector() = default;

  // Visible top-level windows of other programs, topmost first.
  virtual QList<WindowInfo> windows() = 0;
  virtual QList<WindowInfo> appWindows() { return windows(); }
  // Every visible top-level window, this program's own included, topmost first.
  virtual QList<WindowInfo> allWindows() { return windows(); }
  // False when the accessibility service cannot be reached; element queries then find nothing.
  virtual bool isAvailable() = 0;
  virtual void requestAccess() = 0;
  // Element rectangles under the point inside the topmost window of `pid`, outermost first.
  virtual QList<QRectF> elementsAt(const QPointF& point, qint64 pid) = 0;
  virtual QString sourceUrlAt(const QPointF& point, qint64 pid)
  {
    Q_UNUSED(point);
    Q_UNUSED(pid);
    return {};
  }
  virtual ElementDescription describeAt(const QPointF& point, qint64 pid)
  {
    Q_UNUSED(point);
    Q_UNUSED(pid);
    return {};
  }
  virtual QImage appIcon(qint64 pid, int size)
  {
    Q_UNUSED(pid);
    Q_UNUSED(size);
    return {};
  }
};

}  // namespace dravik::platform
