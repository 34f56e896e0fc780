/*
 * Maps a horizontal position to an opacity and hands it to the board, which keeps the value. Press
 * and move send uncommitted changes, release sends the committing one, and painting reads the
 * value back from the board.
 */
#include "toolbars/coloralphabar.h"

#include "toolbars/colorboard.h"
#include "toolbars/colorpainting.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace dravik::ui {

ColorAlphaBar::ColorAlphaBar(ColorBoard* board, int width) : QWidget(board), m_board(board)
{
  setFixedSize(width, 22);
  setCursor(Qt::PointingHandCursor);
  setToolTip(QObject::tr("透明度"));
}

void ColorAlphaBar::setFromX(double x, bool commit)
{
  // Ten pixels at both ends lie outside the range, and clamping covers drags past them. At width
  // 196, x = 98 gives 88 / 176 = 0.5, so the opacity becomes 0.525.
  const double t = qBound(0.0, (x - 10) / (width() - 20), 1.0);
  m_board->setAlpha(0.05 + 0.95 * t);
  m_board->controlChanged(commit);
}

void ColorAlphaBar::mousePressEvent(QMouseEvent* event)
{
  m_dragging = true;
  setFromX(event->position().x(), false);
}

void ColorAlphaBar::mouseMoveEvent(QMouseEvent* event)
{
  if (m_dragging) setFromX(event->position().x(), false);
}

void ColorAlphaBar::mouseReleaseEvent(QMouseEvent* event)
{
  if (m_dragging) {
    m_dragging = false;
    setFromX(event->position().x(), true);
  }
  event->accept();
}

void ColorAlphaBar::wheelEvent(QWheelEvent* event)
{
  event->accept();
}

void ColorAlphaBar::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF track = pickerTrackRect(this);
  paintChecker(&painter, track, 6, m_board->isDark());
  const QColor opaque = m_board->opaqueColor();
  QColor clear = opaque;
  clear.setAlpha(0);
  QLinearGradient gradient(track.topLeft(), track.topRight());
  gradient.setColorAt(0, clear);
  gradient.setColorAt(1, opaque);
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawRoundedRect(track, 6, 6);
  // Inverse of setFromX: opacity 0.525 at width 196 puts the thumb back at x = 98.
  const QPointF centre(10 + ((m_board->alpha() - 0.05) / 0.95) * (width() - 20), height() / 2.0);
  paintPickerThumb(painter, centre, opaque);
}

}  // namespace dravik::ui
