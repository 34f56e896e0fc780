/*
 * Filters the mouse events of one window to give it resize borders. Moves choose the cursor, and a
 * left press on a border starts a system resize. Only if that is refused does the filter store the
 * pressed edges, pointer position and geometry, and then later moves resize the window until a
 * button is released. Non-empty `m_dragEdges` is what marks such a manual drag.
 */
#include "platform/linux/framelessresizer.h"

#include <QCursor>
#include <QMouseEvent>
#include <QWindow>

namespace dravik::platform {

namespace {

Qt::CursorShape shapeFor(Qt::Edges edges)
{
  const bool l = edges & Qt::LeftEdge, r = edges & Qt::RightEdge;
  const bool t = edges & Qt::TopEdge, b = edges & Qt::BottomEdge;
  // Corners come first, because a corner also satisfies the single-edge tests below.
  if ((t && l) || (b && r)) return Qt::SizeFDiagCursor;
  if ((t && r) || (b && l)) return Qt::SizeBDiagCursor;
  if (l || r) return Qt::SizeHorCursor;
  return Qt::SizeVerCursor;
}

}  // namespace

FramelessResizer::FramelessResizer(QWindow* window) : QObject(window), m_window(window)
{
  window->installEventFilter(this);
}

Qt::Edges FramelessResizer::edgesAt(const QPoint& pos, const QSize& size, Qt::WindowStates states)
{
  Qt::Edges edges;
  if (states & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return edges;
  // With a border of 6 and a width of 800, x from 0 to 5 is the left edge and from 794 to 799 the
  // right. Points outside the window count as on the edge too.
  if (pos.x() < kBorder) edges |= Qt::LeftEdge;
  if (pos.x() >= size.width() - kBorder) edges |= Qt::RightEdge;
  if (pos.y() < kBorder) edges |= Qt::TopEdge;
  if (pos.y() >= size.height() - kBorder) edges |= Qt::BottomEdge;
  return edges;
}

bool FramelessResizer::eventFilter(QObject* watched, QEvent* event)
{
  if (watched != m_window) return false;
  // Equal minimum and maximum sizes mean the window can't be resized, so it gets no resize cursor
  // and its presses pass through.
  const bool fixed = m_window->minimumSize() == m_window->maximumSize();
  switch (event->type()) {
    case QEvent::MouseMove: {
      auto* me = static_cast<QMouseEvent*>(event);
      if (m_dragEdges) {
        // No window manager took the drag: resize by hand.
        const QPoint d = me->globalPosition().toPoint() - m_pressGlobal;
        // Each move starts again from the geometry at the press, so rounding and clamping don't
        // add up over the drag.
        QRect g = m_pressGeometry;
        // The clamp stops the left edge at the minimum width; without it the drag would go on to
        // push the right edge.
        if (m_dragEdges & Qt::LeftEdge)
          g.setLeft(qMin(g.left() + d.x(), g.right() - m_window->minimumWidth()));
        if (m_dragEdges & Qt::RightEdge) g.setRight(g.right() + d.x());
        if (m_dragEdges & Qt::TopEdge)
          g.setTop(qMin(g.top() + d.y(), g.bottom() - m_window->minimumHeight()));
        if (m_dragEdges & Qt::BottomEdge) g.setBottom(g.bottom() + d.y());
        m_window->setGeometry(g);
        return true;
      }
      const Qt::Edges edges =
          fixed ? Qt::Edges()
                : edgesAt(me->position().toPoint(), m_window->size(), m_window->windowStates());
      if (edges) {
        m_window->setCursor(QCursor(shapeFor(edges)));
        m_cursorSet = true;
      } else if (m_cursorSet) {
        // Unset only if this filter set it, so a cursor chosen elsewhere is left alone.
        m_window->unsetCursor();
        m_cursorSet = false;
      }
      return false;
    }
    case QEvent::MouseButtonPress: {
      auto* me = static_cast<QMouseEvent*>(event);
      if (me->button() != Qt::LeftButton || fixed) return false;
      const Qt::Edges edges =
          edgesAt(me->position().toPoint(), m_window->size(), m_window->windowStates());
      if (!edges) return false;
      if (!m_window->startSystemResize(edges)) {
        m_dragEdges = edges;
        m_pressGlobal = me->globalPosition().toPoint();
        m_pressGeometry = m_window->geometry();
      }
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (m_dragEdges) {
        m_dragEdges = Qt::Edges();
        return true;
      }
      return false;
    case QEvent::Leave:
      // During a manual drag the pointer may leave the window, and the resize cursor stays.
      if (m_cursorSet && !m_dragEdges) {
        m_window->unsetCursor();
        m_cursorSet = false;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace dravik::platform
