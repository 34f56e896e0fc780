/*
 * Fills a window drag bar with one solid colour and repaints it when that colour changes.
 */
#include "ui/kit/shellbar.h"

#include <QPainter>

namespace dravik::ui {

ShellBar::ShellBar(const QColor& fill, QWidget* parent) : WindowDragBar(parent), m_fill(fill) {}

void ShellBar::setFill(const QColor& fill)
{
  m_fill = fill;
  update();
}

void ShellBar::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.fillRect(rect(), m_fill);
}

}  // namespace dravik::ui
