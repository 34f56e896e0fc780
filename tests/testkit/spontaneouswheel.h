#pragma once

// A wheel turn as the window system delivers it. Qt passes a wheel event that a widget leaves
// unaccepted on to its parents only when it came from the window system; QTest's own events
// stop at the first receiver and cannot show where a wheel ends up.

#include <QPoint>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace dravik::testkit {

// Turns the wheel by `notches` (positive: away from the user) over `local` of `widget`, whose
// window must be shown; returns once the event has been handled.
inline void spontaneousWheel(QWidget* widget, const QPoint& local, int notches)
{
  QWidget* top = widget->window();
  const QPoint inTop = widget->mapTo(top, local);
  QWindowSystemInterface::setSynchronousWindowSystemEvents(true);
  QWindowSystemInterface::handleWheelEvent(top->windowHandle(), QPointF(inTop),
                                           QPointF(top->mapToGlobal(inTop)), QPoint(),
                                           QPoint(0, 120 * notches));
  QWindowSystemInterface::setSynchronousWindowSystemEvents(false);
}

}  // namespace dravik::testkit
