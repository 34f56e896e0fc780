/*
 * Draws an outlined rectangle and tests hits against its edges, so a click well inside the box
 * passes through. Dragging stores the top left corner with non-negative sides, and the edge test
 * needs that form.
 */
#include "annotation/rectshape.h"

#include "annotation/shapehelpers.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace dravik {

bool hitsRectEdge(double x, double y, double w, double h, double px, double py, double tol)
{
  // The range along an edge is extended by tol at both ends so that corners can be hit from
  // outside. For a 100 by 50 box at the origin with tol 10, (105, 5) hits and (50, 25) misses.
  const bool nearHorizontal = x - tol <= px && px <= x + w + tol &&
                              (std::abs(py - y) < tol || std::abs(py - (y + h)) < tol);
  const bool nearVertical = y - tol <= py && py <= y + h + tol &&
                            (std::abs(px - x) < tol || std::abs(px - (x + w)) < tol);
  return nearHorizontal || nearVertical;
}

RectShape::RectShape() : BaseShape(ToolRect) {}

void RectShape::paint(QPainter& painter, const ShapePaintContext&) const
{
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(makeShapePen(color, thickness, 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(x, y, w, h));
  painter.restore();
  // Handles are painted after restore so that the outline's pen and brush settings don't carry
  // over to them.
  if (selected) paintRectHandles(painter, handles());
}

bool RectShape::hitTest(double px, double py) const
{
  return hitsRectEdge(x, y, w, h, px, py, 10);
}

void RectShape::setDragPoints(double x1, double y1, double x2, double y2)
{
  // Taking minima and absolute differences lets the drag start from any corner.
  x = std::min(x1, x2);
  y = std::min(y1, y2);
  w = std::abs(x2 - x1);
  h = std::abs(y2 - y1);
}

void RectShape::moveBy(double dx, double dy)
{
  x += dx;
  y += dy;
}

QList<QPointF> RectShape::handles() const
{
  return cornerHandles(x, y, w, h);
}

void RectShape::moveHandle(int index, double px, double py)
{
  moveRectHandle(*this, index, QPointF(px, py));
}

void RectShape::transformRotate90(double height)
{
  mapRect(x, y, w, h, rotate90Map(height));
}
void RectShape::transformRotate90CCW(double width)
{
  mapRect(x, y, w, h, rotate90CCWMap(width));
}
void RectShape::transformFlipH(double width)
{
  mapRect(x, y, w, h, flipHMap(width));
}

QJsonObject RectShape::toJson() const
{
  QJsonObject o = writeJsonBase();
  o.insert(QStringLiteral("x"), x);
  o.insert(QStringLiteral("y"), y);
  o.insert(QStringLiteral("w"), w);
  o.insert(QStringLiteral("h"), h);
  return o;
}

}  // namespace dravik
