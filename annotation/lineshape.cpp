/*
 * Draws, hit-tests and edits a segment held as its two end points. Those points are also the
 * handles, so the base class derives the bounds and the image turns from them without an override
 * here.
 */
#include "annotation/lineshape.h"

#include "annotation/arrowgeometry.h"
#include "annotation/selectiondecor.h"
#include "annotation/shapehelpers.h"

#include <QPainter>

#include <cmath>

namespace dravik {

LineShape::LineShape() : BaseShape(ToolLine) {}

void LineShape::paint(QPainter& painter, const ShapePaintContext&) const
{
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(makeShapePen(color, thickness, opacity));
  painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  painter.restore();
  if (selected) {
    paintHandle(painter, x1, y1, handleDotRadius());
    paintHandle(painter, x2, y2, handleDotRadius());
  }
}

bool LineShape::hitTest(double px, double py) const
{
  // The helper's result is a squared distance, so the root is taken before comparing it with a
  // reach of 10 pixels: 9 away hits, exactly 10 does not.
  return std::sqrt(pointSegmentDistanceSq(QPointF(px, py), QPointF(x1, y1), QPointF(x2, y2))) < 10;
}

void LineShape::setDragPoints(double ax, double ay, double bx, double by)
{
  x1 = ax;
  y1 = ay;
  x2 = bx;
  y2 = by;
}

void LineShape::moveBy(double dx, double dy)
{
  x1 += dx;
  y1 += dy;
  x2 += dx;
  y2 += dy;
}

QList<QPointF> LineShape::handles() const
{
  return {QPointF(x1, y1), QPointF(x2, y2)};
}

void LineShape::moveHandle(int index, double px, double py)
{
  // The indexes follow the order of handles(); any other value leaves the line unchanged.
  if (index == 0) {
    x1 = px;
    y1 = py;
  } else if (index == 1) {
    x2 = px;
    y2 = py;
  }
}

QJsonObject LineShape::toJson() const
{
  QJsonObject o = writeJsonBase();
  o.insert(QStringLiteral("x1"), x1);
  o.insert(QStringLiteral("y1"), y1);
  o.insert(QStringLiteral("x2"), x2);
  o.insert(QStringLiteral("y2"), y2);
  return o;
}

}  // namespace dravik
