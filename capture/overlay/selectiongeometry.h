#pragma once

#include <QPointF>
#include <QRectF>

namespace dravik {

// Handles of a selection: 0 top-left, 1 top, 2 top-right, 3 left, 4 right, 5 bottom-left,
// 6 bottom, 7 bottom-right; 8 is the inside (move); -1 nothing.
int selectionHandleAt(double x, double y, const QRectF& r);
// While adjusting the region: a handle, 8 inside, -1 elsewhere.
int selectionHitTest(double x, double y, const QRectF& r);
// While annotating: corners and thin edge bands resize, the inside stays free for drawing.
int annotationHandleAt(double x, double y, const QRectF& r);
// Not normalised: a handle dragged across the opposite edge gives a negative size.
QRectF resizeByHandle(const QRectF& r, int handle, double dx, double dy);
QRectF translatedRect(const QRectF& r, double dx, double dy);
// Normalised and clipped to bounds; empty when they do not overlap.
QRectF clampRectTo(const QRectF& rect, const QRectF& bounds);
QPointF clampPointTo(const QPointF& p, const QRectF& bounds);

}  // namespace dravik
