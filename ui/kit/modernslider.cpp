/*
 * Draws the slider itself and turns left-button presses and drags into values, without calling
 * QSlider's own mouse or paint handlers. Painting maps the value to a thumb position and the mouse
 * code maps back, so both must keep the same 9-pixel inset at each end. The slider-down flag, set
 * on press and cleared on release, carries the drag between events.
 */
#include "ui/kit/modernslider.h"

#include "ui/kit/wheelguard.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <cmath>

namespace dravik::ui {

ModernSlider::ModernSlider(const Theme& theme, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), m_theme(theme)
{
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
  setFixedHeight(22);
  takeWheelOnlyWhenFocused(this);
}

void ModernSlider::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

double ModernSlider::thumbX() const
{
  // The floor of 1 avoids dividing by zero when minimum equals maximum; the thumb then rests at x
  // 9.
  const double span = std::max(1, maximum() - minimum());
  const double f = (value() - minimum()) / span;
  return 9 + f * (width() - 18);
}

// Inverse of thumbX: at width 218 and range 0 to 100, x 59 is 50 of 200 pixels, so value 25.
// Positions past either end clamp to the range.
void ModernSlider::setValueFromX(double x)
{
  setValue(QStyle::sliderValueFromPosition(minimum(), maximum(), int(std::lround(x - 9)),
                                           width() - 18, false));
  update();
}

void ModernSlider::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton) return;
  setSliderDown(true);
  setValueFromX(event->position().x());
}

void ModernSlider::mouseMoveEvent(QMouseEvent* event)
{
  if (isSliderDown()) setValueFromX(event->position().x());
}

void ModernSlider::mouseReleaseEvent(QMouseEvent* event)
{
  if (isSliderDown() && event->button() == Qt::LeftButton) setSliderDown(false);
  update();
}

void ModernSlider::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double L = width() - 18;
  const double cy = height() / 2.0;
  const double x = thumbX();
  p.setPen(Qt::NoPen);
  p.setBrush(m_theme.track);
  p.drawRoundedRect(QRectF(9, cy - 2, L, 4), 2, 2);
  p.setBrush(m_theme.accent);
  p.drawRoundedRect(QRectF(9, cy - 2, std::max(0.0, x - 9), 4), 2, 2);
  // The larger shadow radius, 8.5 + 0.5, just fills the 9-pixel inset.
  const double R = (isSliderDown() || underMouse()) ? 8.5 : 7.5;
  p.setBrush(QColor(0, 0, 0, m_theme.dark ? 90 : 38));
  p.drawEllipse(QPointF(x, cy + 1), R + 0.5, R + 0.5);
  p.setPen(QPen(QColor(15, 23, 42, m_theme.dark ? 0 : 36), 1));
  p.setBrush(m_theme.dark ? QColor(244, 245, 247) : QColor(Qt::white));
  p.drawEllipse(QPointF(x, cy), R, R);
}

}  // namespace dravik::ui
