/*
 * Supplies the behaviour a shape kind gets when it overrides nothing: no handles, bounds taken
 * from the handles, and image turns done by sending each mapped handle back through moveHandle. It
 * also handles the JSON fields that belong to the base. A derived toJson starts from writeJsonBase
 * and adds its own geometry, while readJsonBase replaces the values set by the constructor.
 */
#include "annotation/baseshape.h"

#include "annotation/shapecolors.h"
#include "annotation/shapejson.h"

#include <algorithm>
#include <cmath>

namespace dravik {

BaseShape::BaseShape(ToolType shapeType)
    : id(generateShapeId()),
      type(shapeType),
      color(defaultAnnotationColor),
      compositeOperation(QStringLiteral("source-over"))
{
}

BaseShape::~BaseShape() = default;

QList<QPointF> BaseShape::handles() const
{
  return {};
}

void BaseShape::moveHandle(int, double, double) {}

std::optional<QRectF> BaseShape::boundingRect() const
{
  return pointsBounds(handles());
}

void BaseShape::updateHover(double, double) {}

// Each handle is moved to its image in turn; kinds whose handles do not compose that way
// override the transforms.
void BaseShape::transformRotate90(double height)
{
  // The points are copied before the loop because each moveHandle changes the shape, and handles()
  // would then return moved points. With height 100, a handle at (10, 20) goes to (80, 10).
  const QList<QPointF> points = handles();
  for (int i = 0; i < points.size(); ++i) moveHandle(i, height - points[i].y(), points[i].x());
}

void BaseShape::transformRotate90CCW(double width)
{
  const QList<QPointF> points = handles();
  for (int i = 0; i < points.size(); ++i) moveHandle(i, points[i].y(), width - points[i].x());
}

void BaseShape::transformFlipH(double width)
{
  const QList<QPointF> points = handles();
  for (int i = 0; i < points.size(); ++i) moveHandle(i, width - points[i].x(), points[i].y());
}

QJsonObject BaseShape::writeJsonBase() const
{
  // The selected flag is left out, so a copy made through JSON does not inherit it.
  QJsonObject o;
  o.insert(QStringLiteral("type"), toolTypeName(type));
  o.insert(QStringLiteral("id"), id);
  o.insert(QStringLiteral("color"), color);
  o.insert(QStringLiteral("thickness"), thickness);
  o.insert(QStringLiteral("opacity"), opacity);
  o.insert(QStringLiteral("compositeOperation"), compositeOperation);
  o.insert(QStringLiteral("arrowStyle"), arrowStyleName(arrowStyle));
  return o;
}

void BaseShape::readJsonBase(const QJsonObject& o)
{
  // A missing or empty id keeps the one generated by the constructor.
  const QString readId = o.value(QStringLiteral("id")).toString();
  if (!readId.isEmpty()) id = readId;
  const QString readColor = o.value(QStringLiteral("color")).toString();
  if (!readColor.isEmpty()) color = readColor;
  // A negative width reads as its size: pens cannot draw it and arrow heads would turn inside out.
  thickness = std::abs(boundedLength(jsonDoubleNonZero(o, "thickness", 3.0)));
  // Values outside the range are pulled in, so 1.7 reads as 1.
  opacity = std::clamp(jsonDoubleNonZero(o, "opacity", 1.0), 0.0, 1.0);
  const QString op = o.value(QStringLiteral("compositeOperation")).toString();
  compositeOperation = op.isEmpty() ? QStringLiteral("source-over") : op;
  const QString style = o.value(QStringLiteral("arrowStyle")).toString();
  if (!style.isEmpty()) arrowStyle = arrowStyleFromName(style, ArrowStandard);
}

}  // namespace dravik
