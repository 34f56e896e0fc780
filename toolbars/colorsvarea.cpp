/*
 * Lets the user pick saturation and value by dragging in a square. Mouse positions become a pair
 * that goes to the board, followed by controlChanged, and painting reads hue, saturation and value
 * back from the board, so the widget's own state is just the drag flag.
 */
#include "toolbars/colorsvarea.h"

#include "toolbars/colorboard.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace dravik::ui {

ColorSvArea::ColorSvArea(ColorBoard* board) : QWidget(board), m_board(board)
{
  setFixedSize(240, 132);
  setCursor(Qt::CrossCursor);
}

// Clamping matters because a drag continues outside the widget: x = 300 gives saturation 1, and y
// = -5 gives value 1.
void ColorSvArea::setFromPos(const QPointF& pos, bool commit)
{
  const double s = qBound(0.0, pos.x() / width(), 1.0);
  const double v = 1.0 - qBound(0.0, pos.y() / height(), 1.0);
  m_board->setSaturationValue(s, v);
  m_board->controlChanged(commit);
}

void ColorSvArea::mousePressEvent(QMouseEvent* event)
{
  m_dragging = true;
  setFromPos(event->position(), false);
}

void ColorSvArea::mouseMoveEvent(QMouseEvent* event)
{
  if (m_dragging) setFromPos(event->position(), false);
}

// Ends the drag with the one call that passes commit as true; a stray release changes nothing.
void ColorSvArea::mouseReleaseEvent(QMouseEvent* event)
{
  if (m_dragging) {
    m_dragging = false;
    setFromPos(event->position(), true);
  }
  event->accept();
}

void ColorSvArea::wheelEvent(QWheelEvent* event)
{
  event->accept();
}

void ColorSvArea::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect());
  QPainterPath clip;
  clip.addRoundedRect(r, 10, 10);
  painter.setClipPath(clip);
  QLinearGradient horizontal(r.topLeft(), r.topRight());
  horizontal.setColorAt(0, Qt::white);
  horizontal.setColorAt(1, QColor::fromHsvF(float(m_board->hue()), 1.0f, 1.0f, 1.0f));
  painter.fillRect(r, horizontal);
  // Darkening from clear to black over the white-to-hue row scales it by the value, which matches
  // the HSV formula.
  QLinearGradient vertical(r.topLeft(), r.bottomLeft());
  vertical.setColorAt(0, QColor(0, 0, 0, 0));
  vertical.setColorAt(1, QColor(0, 0, 0, 255));
  painter.fillRect(r, vertical);
  painter.setClipping(false);
  // At saturation 0 and value 1 the thumb sits at (9, 9), so its 8.5 radius plus half a pen just
  // fits.
  const QRectF inner = r.adjusted(9, 9, -9, -9);
  const QPointF centre(inner.left() + m_board->saturation() * inner.width(),
                       inner.top() + (1 - m_board->value()) * inner.height());
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
  painter.drawEllipse(centre, 8.5, 8.5);
  painter.setBrush(m_board->opaqueColor());
  painter.setPen(QPen(Qt::white, 2));
  painter.drawEllipse(centre, 7, 7);
}

}  // namespace dravik::ui
