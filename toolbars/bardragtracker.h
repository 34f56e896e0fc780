#pragma once

#include <QEvent>
#include <QPoint>
#include <QPointF>

namespace dravik::ui {

// Follows a left-button press on a floating bar (or any of its buttons) and tells when it has
// become a move of the bar: past a few pixels of travel the press no longer counts as a click.
class BarDragTracker {
 public:
  // Feeds one mouse event. Returns true when the event belongs to a drag and should be eaten;
  // during a drag, *target gets the bar's new top-left for a move event.
  bool handle(QEvent::Type type, const QPointF& globalPos, const QPoint& barPos, QPoint* target);
  bool isPressed() const { return m_pressed; }

 private:
  bool m_pressed = false;
  bool m_dragging = false;
  QPointF m_pressGlobalPos;
  QPoint m_pressPos;
};

}  // namespace dravik::ui
