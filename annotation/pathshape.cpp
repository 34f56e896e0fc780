/*
 * Keeps a freehand stroke as a list of points and draws it as a smoothed curve. Dragging appends
 * to the list, and moves and document transforms rewrite the points in place, so the curve is
 * rebuilt from them at each paint. Hit testing uses the straight segments between the stored
 * points rather than the curve.
 */
#include "annotation/pathshape.h"

#include "annotation/arrowgeometry.h"
#include "annotation/shapecolors.h"
#include "annotation/shapehelpers.h"
#include "annotation/shapejson.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace dravik {

namespace {
// Painting cost grows with the number of segments, so an enormous stroke (only a damaged or
// hostile document holds one) is drawn through an even subset of its points. The stroke itself
// keeps every point.
constexpr int kMaxPaintedPoints = 50000;
}  // namespace

PathShape::PathShape(ToolType shapeType) : BaseShape(shapeType) {}

QPainterPath PathShape::smoothPath() const
{
  QList<QPointF> thinned;
  const QList<QPointF>* drawn = &points;
  if (points.size() > kMaxPaintedPoints) {
    // The step rounds up: 120000 points give a step of 3 and 40000 drawn points.
    const qsizetype step = (points.size() + kMaxPaintedPoints - 1) / kMaxPaintedPoints;
    thinned.reserve(points.size() / step + 2);
    for (qsizetype i = 0; i < points.size(); i += step) thinned.append(points[i]);
    // The step may jump over the final point, so it is added back to make the stroke end in its
    // true place. This can exceed the limit by one.
    if (thinned.last() != points.last()) thinned.append(points.last());
    drawn = &thinned;
  }
  const QList<QPointF>& p = *drawn;
  QPainterPath path;
  const qsizetype n = p.size();
  if (n == 0) return path;
  path.moveTo(p[0]);
  // Neighbouring curves meet at a midpoint with the same direction, which avoids a kink there.
  // Each inner point is a control point, so the curve bends towards it without having to touch it.
  for (qsizetype i = 1; i + 1 < n; ++i) path.quadTo(p[i], (p[i] + p[i + 1]) / 2);
  if (n > 1) path.lineTo(p[n - 1]);
  return path;
}

void PathShape::paint(QPainter& painter, const ShapePaintContext&) const
{
  if (points.size() < 2) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setBrush(Qt::NoBrush);
  const QPainterPath path = smoothPath();
  paintBlended(painter, compositeOperation, [&](double factor) {
    painter.setPen(makeShapePen(color, thickness, opacity * factor));
    painter.drawPath(path);
  });
  painter.restore();
}

bool PathShape::hitTest(double px, double py) const
{
  // Thin strokes stay easy to pick: a thickness of 2 gives 6, while 20 gives 14.
  const double tol = std::max(thickness / 2 + 4, 6.0);
  if (points.isEmpty()) return false;
  if (points.size() == 1)
    return std::abs(px - points[0].x()) <= tol && std::abs(py - points[0].y()) <= tol;
  const QPointF p(px, py);
  for (int i = 0; i + 1 < points.size(); ++i) {
    // Comparing squares avoids a square root per segment.
    if (pointSegmentDistanceSq(p, points[i], points[i + 1]) <= tol * tol) return true;
  }
  return false;
}

void PathShape::setDragPoints(double x1, double y1, double x2, double y2)
{
  // The start counts just once, while the list is empty; later calls add their end point and
  // ignore x1 and y1.
  if (points.isEmpty()) points.append(QPointF(x1, y1));
  points.append(QPointF(x2, y2));
}

void PathShape::moveBy(double dx, double dy)
{
  for (QPointF& p : points) p += QPointF(dx, dy);
}

std::optional<QRectF> PathShape::boundingRect() const
{
  const std::optional<QRectF> b = pointsBounds(points);
  if (!b) return std::nullopt;
  // The points mark the centre line, so half the thickness is added on each side.
  const double m = thickness / 2;
  return b->adjusted(-m, -m, m, m);
}

void PathShape::transformRotate90(double height)
{
  const PointMap map = rotate90Map(height);
  for (QPointF& p : points) p = map(p);
}

void PathShape::transformRotate90CCW(double width)
{
  const PointMap map = rotate90CCWMap(width);
  for (QPointF& p : points) p = map(p);
}

void PathShape::transformFlipH(double width)
{
  const PointMap map = flipHMap(width);
  for (QPointF& p : points) p = map(p);
}

QJsonObject PathShape::toJson() const
{
  QJsonObject o = writeJsonBase();
  writePoints(o, points);
  return o;
}

}  // namespace dravik
