/*
 * Paints a draggable head bar with a flat fill, a line down its right edge and an optional bottom
 * hairline; each setter stores its values and schedules a repaint.
 */
#include "ui/kit/shellheadbar.h"

#include <QPainter>

namespace dravik::ui {

ShellHeadBar::ShellHeadBar(const QColor& fill, const QColor& line, QWidget* parent)
    : WindowDragBar(parent), m_fill(fill), m_line(line)
{
}

void ShellHeadBar::setCornerRadius(bool rounded, int radius)
{
  m_rounded = rounded;
  m_radius = radius;
  update();
}

void ShellHeadBar::setColors(const QColor& fill, const QColor& line)
{
  m_fill = fill;
  m_line = line;
  update();
}

void ShellHeadBar::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.fillRect(rect(), m_fill);
  p.setPen(QPen(m_line, 1));
  p.drawLine(width() - 1, 0, width() - 1, height());
  if (m_rounded && width() > 2 * m_radius) {
    // One device pixel: at a ratio of 2 the pen is 0.5 wide and centred 0.25 above the bottom
    // edge.
    const double w = 1.0 / std::max(1.0, devicePixelRatioF());
    p.setPen(QPen(m_line, w, Qt::SolidLine));
    const double y = height() - w / 2;
    p.drawLine(QPointF(m_radius, y), QPointF(width() - 1 - m_radius, y));
  }
}

}  // namespace dravik::ui
