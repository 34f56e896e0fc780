#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Geometry of the editor's crop rectangle: which handle a point grabs, how a handle drag resizes
// the rectangle, how a ratio holds it and how it stays inside the image. All in image pixels.
namespace dravik::edit {

// Handle codes: corners 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right; edges 4 top,
// 5 bottom, 6 left, 7 right; 8 inside (move); -1 none.
enum CropHandle : int {
  CropNone = -1,
  CropTopLeft = 0,
  CropTopRight = 1,
  CropBottomLeft = 2,
  CropBottomRight = 3,
  CropTop = 4,
  CropBottom = 5,
  CropLeft = 6,
  CropRight = 7,
  CropMove = 8,
};

constexpr double kMinCropSide = 10.0;

int cropHandleAt(const QRectF& rect, QPointF point, double radius);
QRectF resizeCropRect(const QRectF& rect, double dx, double dy, int handle);
// Shrinks rect to the ratio (width / height), keeping the edge opposite the dragged handle.
QRectF constrainCropRatio(const QRectF& rect, double ratio, int handle);
// At least 10 x 10 and inside the image; an image narrower or lower than 10 px gives its own
// side on that axis, never a rectangle sticking out of it.
QRectF clampCropRect(const QRectF& rect, QSizeF imageSize);
// "free" and anything unreadable give 0; "original" the image's own ratio; "w:h" w / h.
double cropRatioValue(const QString& ratio, QSizeF imageSize);

}  // namespace dravik::edit
