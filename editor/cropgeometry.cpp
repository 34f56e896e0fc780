/*
 * Turns a pointer position and a drag into a crop rectangle with functions that share no state.
 * The handle code from the hit test selects which edges the resize moves and which edge the ratio
 * step holds. The resize accepts a drag past the opposite edge and then returns a negative side;
 * the ratio step passes such a rectangle through, and the clamp restores a usable size. The clamp
 * treats each axis alone, so it can break a ratio applied before it.
 */
#include "editor/cropgeometry.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace dravik::edit {

namespace {
constexpr double kRatioTolerance = 0.001;

bool near(QPointF a, QPointF b, double radius)
{
  const QPointF d = a - b;
  return d.x() * d.x() + d.y() * d.y() <= radius * radius;
}

// One axis of the clamp: the span [pos, pos + len] inside [0, limit], at least kMinCropSide
// long, or the whole axis when the image itself is shorter than that.
void clampAxis(double* pos, double* len, double limit)
{
  *pos = std::max(*pos, 0.0);
  *len = std::max(*len, kMinCropSide);
  // Must come first: on so short an axis, limit - kMinCropSide below would be a negative position.
  if (limit < kMinCropSide) {
    *pos = 0;
    *len = std::max(limit, 0.0);
    return;
  }
  // The length gives way before the start does: with a limit of 100, 50 + 80 becomes 50 + 50, but
  // 95 + 20 would leave only 5 and becomes 90 + 10.
  if (*pos + *len > limit) {
    *len = limit - *pos;
    if (*len < kMinCropSide) {
      *pos = limit - kMinCropSide;
      *len = kMinCropSide;
    }
  }
}
}  // namespace

int cropHandleAt(const QRectF& rect, QPointF p, double radius)
{
  const QPointF points[] = {
      rect.topLeft(),
      rect.topRight(),
      rect.bottomLeft(),
      rect.bottomRight(),
      QPointF(rect.center().x(), rect.top()),
      QPointF(rect.center().x(), rect.bottom()),
      QPointF(rect.left(), rect.center().y()),
      QPointF(rect.right(), rect.center().y()),
  };
  // The index is returned as the handle code, so the table must keep the order of CropHandle.
  // Corners come first and win where grab circles overlap.
  for (int i = 0; i < 8; ++i)
    if (near(p, points[i], radius)) return i;
  if (p.x() > rect.left() && p.x() < rect.right() && p.y() > rect.top() && p.y() < rect.bottom())
    return CropMove;
  return CropNone;
}

QRectF resizeCropRect(const QRectF& rect, double dx, double dy, int handle)
{
  double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
  switch (handle) {
    case CropTopLeft:
    case CropBottomLeft:
    case CropLeft:
      x += dx;
      w -= dx;
      break;
    case CropTopRight:
    case CropBottomRight:
    case CropRight:
      w += dx;
      break;
    default:
      break;
  }
  switch (handle) {
    case CropTopLeft:
    case CropTopRight:
    case CropTop:
      y += dy;
      h -= dy;
      break;
    case CropBottomLeft:
    case CropBottomRight:
    case CropBottom:
      h += dy;
      break;
    default:
      break;
  }
  if (handle == CropMove) {
    x += dx;
    y += dy;
  }
  return QRectF(x, y, w, h);
}

QRectF constrainCropRatio(const QRectF& rect, double ratio, int handle)
{
  const double w = rect.width(), h = rect.height();
  // The negated tests also catch NaN; a ratio of 0, as cropRatioValue gives for "free", leaves the
  // rectangle alone.
  if (!(w > 0) || !(h > 0) || !(ratio > 0) || std::abs(w / h - ratio) < kRatioTolerance)
    return rect;
  QRectF r = rect;
  // Too wide: 200 x 100 at ratio 1 becomes 100 x 100, and a left handle keeps the right edge in
  // place.
  if (w / h > ratio) {
    const double nw = h * ratio;
    if (handle == CropTopLeft || handle == CropBottomLeft || handle == CropLeft)
      r.setLeft(rect.right() - nw);
    else
      r.setWidth(nw);
  } else {
    const double nh = w / ratio;
    if (handle == CropTopLeft || handle == CropTopRight || handle == CropTop)
      r.setTop(rect.bottom() - nh);
    else
      r.setHeight(nh);
  }
  return r;
}

QRectF clampCropRect(const QRectF& rect, QSizeF size)
{
  double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
  clampAxis(&x, &w, size.width());
  clampAxis(&y, &h, size.height());
  return QRectF(x, y, w, h);
}

double cropRatioValue(const QString& ratio, QSizeF size)
{
  if (ratio == QLatin1String("original"))
    return size.height() > 0 ? size.width() / size.height() : 0.0;
  const QStringList parts = ratio.split(QLatin1Char(':'));
  if (parts.size() != 2) return 0.0;
  bool okW = false, okH = false;
  const double w = parts[0].trimmed().toDouble(&okW);
  const double h = parts[1].trimmed().toDouble(&okH);
  if (!okW || !okH || !(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) return 0.0;
  return w / h;
}

}  // namespace dravik::edit
