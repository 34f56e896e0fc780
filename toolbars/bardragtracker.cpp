/*
 * Turns a stream of mouse events into bar positions: a press stores the starting points, moves are
 * measured from them, and a release reports whether a drag took place.
 */
#include "toolbars/bardragtracker.h"

#include <QtGlobal>

namespace dravik::ui {

namespace {
constexpr double kDragThreshold = 4.0;
}

bool BarDragTracker::handle(QEvent::Type type, const QPointF& globalPos, const QPoint& barPos,
                            QPoint* target)
{
  switch (type) {
    case QEvent::MouseButtonPress:
      m_pressed = true;
      m_dragging = false;
      m_pressGlobalPos = globalPos;
      m_pressPos = barPos;
      return false;
    case QEvent::MouseMove: {
      if (!m_pressed) return false;
      const QPointF delta = globalPos - m_pressGlobalPos;
      // Travel is the sum of both axes: (2, 2) gives 4 and is still a click, (3, 2) starts the
      // drag. Moving back afterwards does not undo it.
      if (!m_dragging && qAbs(delta.x()) + qAbs(delta.y()) > kDragThreshold) m_dragging = true;
      if (!m_dragging) return false;
      *target = m_pressPos + delta.toPoint();
      return true;
    }
    case QEvent::MouseButtonRelease: {
      const bool wasDragging = m_dragging;
      m_pressed = false;
      m_dragging = false;
      return wasDragging;
    }
    default:
      return false;
  }
}

}  // namespace dravik::ui
