#pragma once

#include <QList>
#include <QPen>
#include <QPointF>
#include <QString>

#include <functional>

class QPainter;

namespace dravik {

class BaseShape;

// The point maps of the three document transforms.
using PointMap = std::function<QPointF(const QPointF&)>;
PointMap rotate90Map(double height);
PointMap rotate90CCWMap(double width);
PointMap flipHMap(double width);

// A rectangle replaced by the normalised rectangle spanned by the images of two corners.
void mapRect(double& x, double& y, double& w, double& h, const PointMap& map);

// An alpha factor kept within [0, 1]; anything not a number counts as fully transparent.
double unitAlphaFactor(double factor);
QPen makeShapePen(const QString& color, double width, double alphaFactor);
QList<QPointF> cornerHandles(double x, double y, double w, double h);
// Drags corner index to p against the opposite corner of the shape's current rectangle.
void moveRectHandle(BaseShape& shape, int index, const QPointF& p);
void paintRectHandles(QPainter& painter, const QList<QPointF>& handles);
// Highlighters ("multiply") paint a 15 % tint and then the layer again in multiply mode.
void paintBlended(QPainter& painter, const QString& compositeOperation,
                  const std::function<void(double)>& layer);

}  // namespace dravik
