#pragma once

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

namespace dravik::platform {

// Draws the current mouse pointer into a display image whose top-left corner lies at
// `displayTopLeft` (logical desktop coordinates). The pointer keeps its own pixel size.
void drawCursorInto(QImage& image, const QPointF& displayTopLeft, double pixelRatio);

// The current pointer image (premultiplied ARGB32) and its hotspot; null when the system gives
// none.
QImage cursorImage(QPoint* hotspot = nullptr);

// Between the window system's physical pixels and Qt's logical desktop coordinates, through the
// monitor that holds the rectangle or point. Unknown monitors map unscaled.
QRectF physicalToLogical(const QRect& physical);
QPoint logicalToPhysical(const QPointF& logical);

// The desktop wallpaper, scaled down to fit a square of `maxSide` (when 1 or more); null when
// the desktop shows none.
QImage wallpaperImage(const QString& displayKey, int maxSide);

// Move and resize cursors of the selection handles: 0 and 1 move, 2 and 3 the diagonals, 4
// horizontal, 5 vertical, anything else the arrow.
QCursor cursorForHandle(int kind);

// Told when a text field of the program gains or loses the keyboard focus.
void setTextInputFocused(bool focused);

}  // namespace dravik::platform
