/*
 * Fills a plain panel with one colour and draws a border line along the edge chosen at
 * construction; colour changes schedule a repaint.
 */
#include "ui/kit/shellpanel.h"

#include <QPainter>

namespace dravik::ui {

ShellPanel::ShellPanel(const QColor& fill, const QColor& border, int edge, QWidget* parent)
    : QWidget(parent), m_fill(fill), m_border(border), m_edge(edge)
{
}

void ShellPanel::setFill(const QColor& fill)
{
  m_fill = fill;
  update();
}

void ShellPanel::setColors(const QColor& fill, const QColor& border)
{
  m_fill = fill;
  m_border = border;
  update();
}

void ShellPanel::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.fillRect(rect(), m_fill);
  p.setPen(m_border);
  // A value other than 0, 1 or 2 leaves the panel with its fill and no line.
  if (m_edge == 0)
    p.drawLine(0, 0, 0, height());
  else if (m_edge == 1)
    p.drawLine(width() - 1, 0, width() - 1, height());
  else if (m_edge == 2)
    p.drawLine(0, 0, width(), 0);
}

}  // namespace dravik::ui
