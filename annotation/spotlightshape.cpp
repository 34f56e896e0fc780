/*
 * Darkens the picture around a set of bright boxes and ellipses with one shared black overlay. The
 * paint context can carry the whole list: its first spotlight then draws the overlay for all,
 * while each one draws its own selection marks. Moving, resizing and turning change only x, y, w
 * and h, from which the outline is rebuilt at each paint.
 */
#include "annotation/spotlightshape.h"

#include "annotation/rectshape.h"
#include "annotation/selectiondecor.h"
#include "annotation/shapehelpers.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace dravik {

void paintSpotlightDim(QPainter& painter, const QList<SpotlightShape*>& spotlights)
{
  QRectF area = currentRenderRect();
  // With an empty render rect, a box of 200000 by 200000 around the origin is used, so the overlay
  // still has an outside to fill.
  if (area.isEmpty()) area = QRectF(-100000, -100000, 200000, 200000);
  QPainterPath holes;
  double dim = 0;
  for (const SpotlightShape* s : spotlights) {
    holes = holes.united(s->shapePath());
    dim = std::max(dim, s->dim);
  }
  QPainterPath path;
  path.addRect(area);
  path = path.subtracted(holes);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(
      QColor(0, 0, 0, static_cast<int>(std::lround(std::clamp(dim, 0.0, 1.0) * 255))));
  painter.drawPath(path);
  painter.restore();
}

SpotlightShape::SpotlightShape() : BaseShape(ToolSpotlight) {}

QPainterPath SpotlightShape::shapePath() const
{
  QPainterPath path;
  if (isRound)
    path.addEllipse(rect());
  else
    path.addRect(rect());
  return path;
}

void SpotlightShape::paint(QPainter& painter, const ShapePaintContext& context) const
{
  const QList<SpotlightShape*>* all = context.spotlights;
  if (all && !all->isEmpty()) {
    // A second overlay at dim 0.6 would leave 0.4 * 0.4 = 16 % of the brightness, so only one
    // spotlight may draw it.
    if (all->first() == this) paintSpotlightDim(painter, *all);
  } else {
    paintSpotlightDim(painter, {const_cast<SpotlightShape*>(this)});
  }
  if (selected) {
    const QList<QPointF> hs = handles();
    paintCornerBrackets(painter, QRectF(hs[0], hs[2]));
  }
}

bool SpotlightShape::hitTest(double px, double py) const
{
  if (!isRound) return hitsRectEdge(x, y, w, h, px, py, 10);
  const double cx = x + w / 2, cy = y + h / 2;
  // At least 1, because both radii are divisors below and a box can have no size.
  const double rx = std::max(1.0, w / 2), ry = std::max(1.0, h / 2);
  const double d = std::sqrt(std::pow((px - cx) / rx, 2) + std::pow((py - cy) / ry, 2));
  // d is 1 on the ellipse itself, so this accepts a band around the edge. With radii 100 and 50
  // the limit is 10 / 50 = 0.2, which is 10 units along the short axis and 20 along the long one.
  return std::abs(d - 1) < 10 / std::min(rx, ry);
}

void SpotlightShape::setDragPoints(double x1, double y1, double x2, double y2)
{
  x = std::min(x1, x2);
  y = std::min(y1, y2);
  w = std::abs(x2 - x1);
  h = std::abs(y2 - y1);
}

void SpotlightShape::moveBy(double dx, double dy)
{
  x += dx;
  y += dy;
}

QList<QPointF> SpotlightShape::handles() const
{
  return cornerHandles(x, y, w, h);
}

void SpotlightShape::moveHandle(int index, double px, double py)
{
  moveRectHandle(*this, index, QPointF(px, py));
}

void SpotlightShape::transformRotate90(double height)
{
  mapRect(x, y, w, h, rotate90Map(height));
}
void SpotlightShape::transformRotate90CCW(double width)
{
  mapRect(x, y, w, h, rotate90CCWMap(width));
}
void SpotlightShape::transformFlipH(double width)
{
  mapRect(x, y, w, h, flipHMap(width));
}

QJsonObject SpotlightShape::toJson() const
{
  QJsonObject o = writeJsonBase();
  o.insert(QStringLiteral("x"), x);
  o.insert(QStringLiteral("y"), y);
  o.insert(QStringLiteral("w"), w);
  o.insert(QStringLiteral("h"), h);
  o.insert(QStringLiteral("isRound"), isRound);
  o.insert(QStringLiteral("dim"), dim);
  return o;
}

}  // namespace dravik
