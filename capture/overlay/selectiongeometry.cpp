/*
 * Pure geometry for grabbing, resizing and clipping a selection rectangle. The hit tests turn a
 * pointer position into a handle number, and resizeByHandle applies a drag to the edges that
 * number stands for. Its result may have a negative size, which clampRectTo puts right while
 * clipping.
 */
#include "capture/overlay/selectiongeometry.h"

#include <algorithm>
#include <cmath>

namespace dravik {

namespace {

QPointF handlePoint(const QRectF& r, int handle)
{
  const double l = r.x(), t = r.y(), rr = r.x() + r.width(), b = r.y() + r.height();
  const double cx = l + r.width() / 2, cy = t + r.height() / 2;
  switch (handle) {
    case 0:
      return {l, t};
    case 1:
      return {cx, t};
    case 2:
      return {rr, t};
    case 3:
      return {l, cy};
    case 4:
      return {rr, cy};
    case 5:
      return {l, b};
    case 6:
      return {cx, b};
    default:
      return {rr, b};
  }
}

}  // namespace

int selectionHandleAt(double x, double y, const QRectF& r)
{
  if (r.width() <= 0) return -1;
  // The first match wins, so handles with lower numbers take precedence where the grab squares
  // overlap. In a 20 x 20 selection even the centre gives handle 0, and the inside is not reported
  // there.
  for (int h = 0; h < 8; ++h) {
    const QPointF p = handlePoint(r, h);
    if (std::abs(x - p.x()) < 16 && std::abs(y - p.y()) < 16) return h;
  }
  return -1;
}

int selectionHitTest(double x, double y, const QRectF& r)
{
  if (r.width() <= 0) return -1;
  const int h = selectionHandleAt(x, y, r);
  if (h >= 0) return h;
  if (r.x() < x && x < r.x() + r.width() && r.y() < y && y < r.y() + r.height()) return 8;
  return -1;
}

int annotationHandleAt(double x, double y, const QRectF& r)
{
  const double w = r.width(), h = r.height();
  if (w <= 0 || h <= 0) return -1;
  // The corner reach is a quarter of the shorter side, held between 6 and 20: a 40 x 100 rectangle
  // gets 10.
  const double t = std::min(20.0, std::max(6.0, std::min(w, h) * 0.25));
  // Capping a band at 40 percent keeps the middle fifth free on small rectangles: a width of 20
  // gives bands of 8 with 4 between them.
  const double bw = std::min(12.0, w * 0.4);
  const double bh = std::min(12.0, h * 0.4);
  const double left = r.x(), top = r.y(), right = r.x() + w, bottom = r.y() + h;
  const struct {
    double cx, cy;
    int handle;
  } corners[] = {{left, top, 0}, {right, top, 2}, {left, bottom, 5}, {right, bottom, 7}};
  for (const auto& c : corners) {
    if (std::abs(x - c.cx) <= t && std::abs(y - c.cy) <= t) return c.handle;
  }
  if (x < left - t || x > right + t || y < top - t || y > bottom + t) return -1;
  // Points up to t outside an edge also pass these tests, because their distance is negative. Top
  // and bottom are tested before left and right.
  if (y - top <= bh) return 1;
  if (bottom - y <= bh) return 6;
  if (x - left <= bw) return 3;
  if (right - x <= bw) return 4;
  return -1;
}

QRectF resizeByHandle(const QRectF& r, int handle, double dx, double dy)
{
  const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
  switch (handle) {
    case 0:
      // Moving a left or top edge takes the same amount off the size, so the opposite edge stays
      // put: x 10, width 100 and dx 5 give x 15, width 95, right still 110.
      return {x + dx, y + dy, w - dx, h - dy};
    case 1:
      return {x, y + dy, w, h - dy};
    case 2:
      return {x, y + dy, w + dx, h - dy};
    case 3:
      return {x + dx, y, w - dx, h};
    case 4:
      return {x, y, w + dx, h};
    case 5:
      return {x + dx, y, w - dx, h + dy};
    case 6:
      return {x, y, w, h + dy};
    case 7:
      return {x, y, w + dx, h + dy};
    default:
      return r;
  }
}

QRectF translatedRect(const QRectF& r, double dx, double dy)
{
  return r.translated(dx, dy);
}

QRectF clampRectTo(const QRectF& rect, const QRectF& bounds)
{
  const QRectF clipped = rect.normalized().intersected(bounds);
  if (clipped.width() <= 0 || clipped.height() <= 0) return QRectF();
  return clipped;
}

QPointF clampPointTo(const QPointF& p, const QRectF& bounds)
{
  // std::clamp needs low <= high, so bounds must not have a negative size.
  return {std::clamp(p.x(), bounds.left(), bounds.right()),
          std::clamp(p.y(), bounds.top(), bounds.bottom())};
}

}  // namespace dravik
