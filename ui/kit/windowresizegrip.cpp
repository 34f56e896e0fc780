/*
 * Resizes a frameless window from a strip on its edge or corner. A press asks the window system to
 * resize; if that fails, m_manual is set and moves compute a new geometry. Each move starts again
 * from the geometry and pointer stored at the press, so rounding and the minimum size leave no
 * drift.
 */
#include "ui/kit/windowresizegrip.h"

#include <QMouseEvent>
#include <QWindow>

namespace dravik::ui {

namespace {

Qt::CursorShape cursorFor(Qt::Edges edges)
{
  const bool h = edges & (Qt::LeftEdge | Qt::RightEdge);
  const bool v = edges & (Qt::TopEdge | Qt::BottomEdge);
  if (h && v) {
    const bool fdiag =
        (edges == (Qt::TopEdge | Qt::LeftEdge)) || (edges == (Qt::BottomEdge | Qt::RightEdge));
    return fdiag ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
  }
  return h ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

}  // namespace

WindowResizeGrip::WindowResizeGrip(Qt::Edges edges, QWidget* window)
    : QWidget(window), m_edges(edges)
{
  setObjectName(QStringLiteral("windowResizeGrip"));
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setCursor(cursorFor(edges));
}

void WindowResizeGrip::place(const QSize& size, int t)
{
  const int w = size.width();
  const int h = size.height();
  const bool left = m_edges & Qt::LeftEdge;
  const bool right = m_edges & Qt::RightEdge;
  const bool top = m_edges & Qt::TopEdge;
  const bool bottom = m_edges & Qt::BottomEdge;
  // Corners are t*2 square so they are easy to hit; edges run between the corners.
  const int c = 2 * t;
  // In a 1000 by 700 window with t 6, the right edge gets x 994, y 12 and 6 by 676, while the
  // bottom right corner gets 988,688 and 12 by 12.
  int x = left ? 0 : right ? w - (top || bottom ? c : t) : c;
  int y = top ? 0 : bottom ? h - (left || right ? c : t) : c;
  int gw = (left || right) ? ((top || bottom) ? c : t) : std::max(0, w - 2 * c);
  int gh = (top || bottom) ? ((left || right) ? c : t) : std::max(0, h - 2 * c);
  setGeometry(x, y, gw, gh);
}

QRect WindowResizeGrip::resized(const QRect& start, Qt::Edges edges, const QPoint& delta,
                                const QSize& minimum)
{
  QRect r = start;
  // QRect's right is left + width - 1, hence the ones in the limits below. With left 100, right
  // 499 and minimum width 300, a left drag of 250 stops at 200 and the right side stays put. The
  // floor of 1 keeps the rectangle from turning empty when no minimum is set.
  const int minW = std::max(1, minimum.width());
  const int minH = std::max(1, minimum.height());
  if (edges & Qt::LeftEdge)
    r.setLeft(std::min(start.left() + delta.x(), start.right() - minW + 1));
  if (edges & Qt::RightEdge)
    r.setRight(std::max(start.right() + delta.x(), start.left() + minW - 1));
  if (edges & Qt::TopEdge) r.setTop(std::min(start.top() + delta.y(), start.bottom() - minH + 1));
  if (edges & Qt::BottomEdge)
    r.setBottom(std::max(start.bottom() + delta.y(), start.top() + minH - 1));
  return r;
}

void WindowResizeGrip::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  QWidget* top = window();
  QWindow* handle = top->windowHandle();
  // A window with no native handle yet also takes the manual path, for which the two values below
  // are the fixed starting point.
  m_manual = !(handle && handle->startSystemResize(m_edges));
  m_pressGlobal = event->globalPosition().toPoint();
  m_startGeometry = top->geometry();
  event->accept();
}

void WindowResizeGrip::mouseMoveEvent(QMouseEvent* event)
{
  if (!m_manual || !(event->buttons() & Qt::LeftButton)) return;
  QWidget* top = window();
  const QPoint delta = event->globalPosition().toPoint() - m_pressGlobal;
  top->setGeometry(resized(m_startGeometry, m_edges, delta, top->minimumSize()));
  event->accept();
}

void WindowResizeGrip::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton) m_manual = false;
  QWidget::mouseReleaseEvent(event);
}

}  // namespace dravik::ui
