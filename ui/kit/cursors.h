#pragma once

#include <QColor>
#include <QCursor>
#include <QImage>

namespace dravik::ui {

// The resize and move cursors of handles, as the platform wants them.
QCursor makeCursor(Qt::CursorShape shape);

// A round brush cursor at the brush's real size and colour, with a contrast ring and a small
// crosshair so it stays visible on any background. Callers cache it by its arguments.
QCursor brushCursor(double diameter, const QColor& color, double fillOpacity,
                    double devicePixelRatio);
QImage brushCursorImage(double diameter, const QColor& color, double fillOpacity,
                        double devicePixelRatio);
// The hotspot (both coordinates) of brushCursor for an image of the given width.
int brushCursorHotspot(int imageWidth, double devicePixelRatio);

}  // namespace dravik::ui
