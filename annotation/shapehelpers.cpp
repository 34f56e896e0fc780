/*
 * Shared geometry and painting for shapes, above all those that are a plain box. The corner order
 * set by cornerHandles is the contract here: moveRectHandle and paintRectHandles find opposite
 * corners by index. The point maps describe a transform of the whole image, and mapRect applies
 * one to a box. Nothing is kept between calls.
 */
#include "annotation/shapehelpers.h"

#include "annotation/baseshape.h"
#include "annotation/selectiondecor.h"
#include "annotation/shapecolors.h"

#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace dravik {

// A clockwise turn; height is the image height before it. With height 100, (10, 20) goes to (80,
// 10).
PointMap rotate90Map(double height)
{
  return [height](const QPointF& p) { return QPointF(height - p.y(), p.x()); };
}

// Undoes the clockwise turn when given the width of the turned image: with width 100, (80, 10)
// returns to (10, 20).
PointMap rotate90CCWMap(double width)
{
  return [width](const QPointF& p) { return QPointF(p.y(), width - p.x()); };
}

PointMap flipHMap(double width)
{
  return [width](const QPointF& p) { return QPointF(width - p.x(), p.y()); };
}

void mapRect(double& x, double& y, double& w, double& h, const PointMap& map)
{
  // Both corners are mapped before x and y are overwritten. With the clockwise map and height 100,
  // the box (10, 20, 30, 40) becomes (40, 10, 40, 30).
  const QPointF a = map(QPointF(x, y));
  const QPointF b = map(QPointF(x + w, y + h));
  x = std::min(a.x(), b.x());
  y = std::min(a.y(), b.y());
  w = std::abs(b.x() - a.x());
  h = std::abs(b.y() - a.y());
}

double unitAlphaFactor(double factor)
{
  // NaN fails both comparisons and so ends at 0.
  return factor >= 1 ? 1.0 : factor > 0 ? factor : 0.0;
}

QPen makeShapePen(const QString& color, double width, double alphaFactor)
{
  QColor c = colorFromHex(color);
  // Scales the colour's own alpha: 128 with factor 0.15 gives 19.
  const long alpha = std::lround(unitAlphaFactor(alphaFactor) * c.alpha());
  c.setAlpha(std::clamp(static_cast<int>(alpha), 0, 255));
  QPen pen(c, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

QList<QPointF> cornerHandles(double x, double y, double w, double h)
{
  return {QPointF(x, y), QPointF(x + w, y), QPointF(x + w, y + h), QPointF(x, y + h)};
}

void moveRectHandle(BaseShape& shape, int index, const QPointF& p)
{
  const QList<QPointF> corners = shape.handles();
  if (corners.size() < 4 || index < 0 || index > 3) return;
  // Corners two apart are diagonal: dragging 1 holds 3 still. A bad index leaves the shape
  // unchanged.
  const QPointF opposite = corners[(index + 2) % 4];
  shape.setDragPoints(p.x(), p.y(), opposite.x(), opposite.y());
}

void paintRectHandles(QPainter& painter, const QList<QPointF>& handles)
{
  if (handles.size() < 3) return;
  paintCornerBrackets(painter, QRectF(handles[0], handles[2]));
}

void paintBlended(QPainter& painter, const QString& compositeOperation,
                  const std::function<void(double)>& layer)
{
  if (compositeOperation == QLatin1String("multiply")) {
    painter.save();
    // Multiplying onto black leaves black, so this faint normal pass is what shows on dark areas.
    // The layer callback runs twice and must apply the factor it receives.
    layer(0.15);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    layer(1.0);
    painter.restore();
  } else {
    layer(1.0);
  }
}

}  // namespace dravik
