/*
 * Supplies drawing pieces for picker widgets: a checkerboard, the slider track's geometry and the
 * round thumb. paintChecker restores the painter afterwards, but paintPickerThumb leaves its own
 * pen and brush set.
 */
#include "toolbars/colorpainting.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <cmath>

namespace dravik::ui {

void paintChecker(QPainter* painter, const QRectF& rect, double cell, bool dark)
{
  painter->save();
  QPainterPath clip;
  const double radius = qMin(12.0, rect.height() / 2);
  clip.addRoundedRect(rect, radius, radius);
  painter->setClipPath(clip);
  painter->fillRect(rect, dark ? QColor(70, 70, 74) : QColor(255, 255, 255));
  // Rounded up so the far edges are covered too: 100 px in 8 px cells takes 13 columns, and the
  // clip cuts off the excess.
  const int columns = int(std::ceil(rect.width() / cell));
  const int rows = int(std::ceil(rect.height() / cell));
  const QColor odd = dark ? QColor(100, 100, 106) : QColor(214, 214, 218);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      if ((row + column) % 2 == 1)
        painter->fillRect(QRectF(rect.left() + column * cell, rect.top() + row * cell, cell, cell),
                          odd);
    }
  }
  painter->restore();
}

QRectF pickerTrackRect(const QWidget* widget)
{
  // Centred vertically: in a widget 22 px high the track starts at y 5.
  return QRectF(0, (widget->height() - 12) / 2.0, widget->width(), 12);
}

void paintPickerThumb(QPainter& painter, const QPointF& centre, const QColor& fill)
{
  // The white ring drawn later reaches a radius of 9.75, so the outer part of this dark line stays
  // visible around it.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0, 0, 0, 80), 1));
  painter.drawEllipse(centre, 10, 10);
  painter.setBrush(fill);
  painter.setPen(QPen(Qt::white, 2.5));
  painter.drawEllipse(centre, 8.5, 8.5);
}

}  // namespace dravik::ui
