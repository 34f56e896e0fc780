/*
 * Turns mouse events on a thin strip into callbacks and paints the strip's state. A left press
 * arms the drag, moves while armed pass a global coordinate to onDrag, and the left release
 * disarms it and calls onRelease. The hover and press flags set along the way, together with the
 * grip flag, decide whether a full-length line, the resting pills or nothing is painted.
 */
#include "ui/kit/panelresizehandle.h"

#include "ui/kit/theme.h"

#include <QMouseEvent>
#include <QPainter>

namespace dravik::ui {

PanelResizeHandle::PanelResizeHandle(QWidget* parent, Qt::Orientation orientation)
    : QWidget(parent), m_orientation(orientation)
{
  setObjectName(QStringLiteral("panelResizeHandle"));
  setCursor(orientation == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::NoFocus);
}

void PanelResizeHandle::setAccentColor(const QColor& accent)
{
  m_accent = accent;
  update();
}

void PanelResizeHandle::setGripVisible(bool visible)
{
  m_grip = visible;
  update();
}

void PanelResizeHandle::enterEvent(QEnterEvent*)
{
  m_hovered = true;
  update();
}

void PanelResizeHandle::leaveEvent(QEvent*)
{
  m_hovered = false;
  update();
}

void PanelResizeHandle::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  m_pressed = true;
  update();
  event->accept();
}

void PanelResizeHandle::mouseMoveEvent(QMouseEvent* event)
{
  if (m_pressed && onDrag) {
    // The global position keeps its meaning even if the strip moves while the panel is resized; a
    // widget-local one would shift with it.
    const QPointF g = event->globalPosition();
    onDrag(int(m_orientation == Qt::Horizontal ? g.x() : g.y()));
  }
  event->accept();
}

void PanelResizeHandle::mouseReleaseEvent(QMouseEvent* event)
{
  if (m_pressed && event->button() == Qt::LeftButton) {
    m_pressed = false;
    update();
    if (onRelease) onRelease();
  }
  event->accept();
}

void PanelResizeHandle::mouseDoubleClickEvent(QMouseEvent* event)
{
  // Once handled here, the second press does not set m_pressed, so it starts no drag and its
  // release calls no onRelease.
  if (event->button() == Qt::LeftButton && onDoubleClick) {
    onDoubleClick();
    event->accept();
    return;
  }
  QWidget::mouseDoubleClickEvent(event);
}

void PanelResizeHandle::paintEvent(QPaintEvent*)
{
  if (!m_hovered && !m_pressed && !m_grip) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  if (m_hovered || m_pressed) {
    const QColor c = withAlpha(m_accent, m_pressed ? 0.9 : 0.55);
    // Horizontal names the drag axis, so the line itself runs down the full height.
    if (m_orientation == Qt::Horizontal)
      p.fillRect(QRectF(width() / 2.0 - 1, 0, 2, height()), c);
    else
      p.fillRect(QRectF(0, height() / 2.0 - 1, width(), 2), c);
    return;
  }
  p.setPen(Qt::NoPen);
  p.setBrush(withAlpha(m_accent, 0.32));
  for (int i = -1; i <= 1; ++i) {
    const QRectF pill = m_orientation == Qt::Vertical
                            ? QRectF(width() / 2.0 - 14 + 12 * i, height() / 2.0 - 1.5, 8, 3)
                            : QRectF(width() / 2.0 - 1.5, height() / 2.0 - 14 + 12 * i, 3, 8);
    p.drawRoundedRect(pill, 1.5, 1.5);
  }
}

}  // namespace dravik::ui
