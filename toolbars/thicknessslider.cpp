/*
 * Replaces QSlider's own mouse handling and painting with a track inset by 16 pixels on both
 * sides. knobX and valueAt are inverse mappings over that track and must keep the same inset, or
 * the knob would not land under the pointer. A left press starts a drag, and its positions go
 * through valueAt into setValue.
 */
#include "toolbars/thicknessslider.h"

#include "annotation/toolnames.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace dravik::ui {

ThicknessSlider::ThicknessSlider(const Theme& theme, const QString& color, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), m_theme(theme), m_color(color)
{
  setFixedHeight(34);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
}

double ThicknessSlider::knobX(int value) const
{
  // With a width of 132 and a range of 0 to 50, value 10 sits at 16 + 0.2 * 100 = 36. If the range
  // is a single value, qMax avoids a division by zero.
  return 16 + double(value - minimum()) / qMax(1, maximum() - minimum()) * (width() - 32);
}

int ThicknessSlider::valueAt(double x) const
{
  const double t = qBound(0.0, (x - 16) / qMax(1.0, double(width() - 32)), 1.0);
  return minimum() + int(std::round(t * (maximum() - minimum())));
}

void ThicknessSlider::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  // Marks the drag first, because the move and release handlers change the value only while the
  // slider is down.
  setSliderDown(true);
  setValue(valueAt(event->position().x()));
  event->accept();
}

void ThicknessSlider::mouseMoveEvent(QMouseEvent* event)
{
  if (isSliderDown()) setValue(valueAt(event->position().x()));
  event->accept();
}

void ThicknessSlider::mouseReleaseEvent(QMouseEvent* event)
{
  if (isSliderDown()) {
    // Takes the last position before letting go, so the value is final when sliderReleased is
    // emitted.
    setValue(valueAt(event->position().x()));
    setSliderDown(false);
  }
  event->accept();
}

void ThicknessSlider::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double cy = height() / 2.0;
  painter.setPen(Qt::NoPen);
  painter.setBrush(m_theme.dark ? QColor(255, 255, 255, 40) : QColor(0, 0, 0, 36));
  painter.drawRoundedRect(QRectF(16, cy - 2, width() - 32, 4), 2, 2);
  const double kx = knobX(value());
  QColor filled = m_theme.toolIcon;
  filled.setAlpha(110);
  painter.setBrush(filled);
  painter.drawRoundedRect(QRectF(16, cy - 2, qMax(0.0, kx - 16), 4), 2, 2);
  const double d = qBound(minimum(), value(), maximum());
  // A thin stroke gets an 18-pixel ring around it: value 4 is a 4-pixel dot inside that ring.
  if (d < 9) {
    painter.setPen(QPen(QColor(128, 128, 128, 140), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(kx, cy), 9, 9);
  }
  painter.setPen(QPen(QColor(contrastShadeColor(m_color)), 1));
  painter.setBrush(QColor(m_color));
  painter.drawEllipse(QPointF(kx, cy), d / 2, d / 2);
}

}  // namespace dravik::ui
