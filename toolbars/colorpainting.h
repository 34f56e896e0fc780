#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;
class QWidget;

namespace dravik::ui {

// The checkerboard under translucent colours.
void paintChecker(QPainter* painter, const QRectF& rect, double cell, bool dark);

// The 12-pixel track of the hue and opacity bars, centred in the widget's height.
QRectF pickerTrackRect(const QWidget* widget);

// The round thumb of the hue and opacity bars: a faint ring and a white-rimmed dot.
void paintPickerThumb(QPainter& painter, const QPointF& centre, const QColor& fill);

}  // namespace dravik::ui
