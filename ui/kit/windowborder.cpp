/*
 * Outlines a widget just inside its edge, square or rounded. The setters store their value and
 * request a repaint, which reads both.
 */
#include "ui/kit/windowborder.h"

#include <QPainter>

namespace dravik::ui {

WindowBorder::WindowBorder(const Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme)
{
  setObjectName(QStringLiteral("windowBorder"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

void WindowBorder::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

void WindowBorder::setRounded(int radius)
{
  if (radius == m_radius) return;
  m_radius = radius;
  update();
}

void WindowBorder::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(m_theme.windowBorder, 1));
  // The half-pixel inset keeps the whole line inside: at width 100 it runs from 0.5 to 99.5.
  const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  if (m_radius <= 0) {
    p.drawRect(frame);
    return;
  }
  p.setRenderHint(QPainter::Antialiasing, true);
  // Radius 8 becomes 7.5, matching the inset.
  p.drawRoundedRect(frame, m_radius - 0.5, m_radius - 0.5);
}

}  // namespace dravik::ui
