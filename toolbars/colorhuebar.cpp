/*
 * Draws a rainbow track with a thumb and writes the hue under the pointer straight into the
 * ColorBoard. Press and move report through controlChanged without a commit, and the release that
 * ends the drag commits.
 */
#include "toolbars/colorhuebar.h"

#include "toolbars/colorboard.h"
#include "toolbars/colorpainting.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace dravik::ui {

ColorHueBar::ColorHueBar(ColorBoard* board) : QWidget(board), m_board(board)
{
  setFixedSize(240, 22);
  setCursor(Qt::PointingHandCursor);
}

void ColorHueBar::setFromX(double x, bool commit)
{
  // The thumb centre travels from 10 px to 10 px before the right edge: at a width of 240, x 120
  // gives 0.5, and x 230 or more is capped just below a full turn.
  m_board->setHue(qBound(0.0, (x - 10) / (width() - 20), 0.9999));
  m_board->controlChanged(commit);
}

void ColorHueBar::mousePressEvent(QMouseEvent* event)
{
  m_dragging = true;
  setFromX(event->position().x(), false);
}

void ColorHueBar::mouseMoveEvent(QMouseEvent* event)
{
  if (m_dragging) setFromX(event->position().x(), false);
}

void ColorHueBar::mouseReleaseEvent(QMouseEvent* event)
{
  if (m_dragging) {
    m_dragging = false;
    setFromX(event->position().x(), true);
  }
  event->accept();
}

void ColorHueBar::wheelEvent(QWheelEvent* event)
{
  // Accepted so the wheel event does not pass on to the parent.
  event->accept();
}

void ColorHueBar::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF track = pickerTrackRect(this);
  QLinearGradient gradient(track.topLeft(), track.topRight());
  // Between multiples of 60 degrees a pure hue changes linearly in RGB, so seven stops are enough.
  for (int i = 0; i <= 6; ++i)
    gradient.setColorAt(i / 6.0, QColor::fromHsvF(i == 6 ? 0.9999f : i / 6.0f, 1.0f, 1.0f, 1.0f));
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawRoundedRect(track, 6, 6);
  const QPointF centre(10 + m_board->hue() * (width() - 20), height() / 2.0);
  paintPickerThumb(painter, centre, QColor::fromHsvF(float(m_board->hue()), 1.0f, 1.0f, 1.0f));
}

}  // namespace dravik::ui
