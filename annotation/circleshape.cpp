/*
 * Draws, hit-tests and edits an ellipse stored as two opposite corners in the order they were
 * dragged. Painting and hit testing go through box(), which sorts the corners, while handles and
 * JSON use them unsorted. A handle can therefore be pulled past the other one without the two
 * swapping indexes. The base class turns and flips work here because each handle sets just its own
 * corner.
 */
#include "annotation/circleshape.h"

#include "annotation/selectiondecor.h"
#include "annotation/shapehelpers.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace dravik {

CircleShape::CircleShape() : BaseShape(ToolCircle) {}

QRectF CircleShape::box() const
{
  return QRectF(std::min(startX, endX), std::min(startY, endY), std::abs(endX - startX),
                std::abs(endY - startY));
}

void CircleShape::paint(QPainter& painter, const ShapePaintContext&) const
{
  const QRectF r = box();
  if (r.width() > 0 && r.height() > 0) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(makeShapePen(color, thickness, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(r);
    painter.restore();
  }
  if (selected) {
    paintSelectionOutline(painter, r, QColor(0, 125, 255));
    paintCornerBrackets(painter, r);
  }
}

bool CircleShape::hitTest(double px, double py) const
{
  const QRectF r = box();
  // A box of one pixel or less in either direction cannot be hit, which also keeps rx and ry above
  // zero for the divisions below.
  if (r.width() <= 1 || r.height() <= 1) return false;
  const QPointF corners[] = {r.topLeft(), QPointF(r.left() + r.width(), r.top()),
                             QPointF(r.left() + r.width(), r.top() + r.height()),
                             QPointF(r.left(), r.top() + r.height())};
  for (const QPointF& c : corners) {
    if (std::abs(px - c.x()) < 14 && std::abs(py - c.y()) < 14) return true;
  }
  const double rx = r.width() / 2, ry = r.height() / 2;
  const QPointF c = r.center();
  // d is 1 on the outline, so its difference from 1 times the mean radius m approximates the
  // distance in pixels. With rx = ry = 50 and thickness 4, a point 57 from the centre has d =
  // 1.14, and 0.14 is within 8 / 50 = 0.16.
  const double d = std::sqrt(std::pow((px - c.x()) / rx, 2) + std::pow((py - c.y()) / ry, 2));
  const double m = (rx + ry) / 2;
  return std::abs(d - 1) <= (thickness / 2 + 6) / m;
}

void CircleShape::setDragPoints(double x1, double y1, double x2, double y2)
{
  startX = x1;
  startY = y1;
  endX = x2;
  endY = y2;
}

void CircleShape::moveBy(double dx, double dy)
{
  startX += dx;
  startY += dy;
  endX += dx;
  endY += dy;
}

QList<QPointF> CircleShape::handles() const
{
  return {QPointF(startX, startY), QPointF(endX, endY)};
}

void CircleShape::moveHandle(int index, double px, double py)
{
  if (index == 0) {
    startX = px;
    startY = py;
  } else if (index == 1) {
    endX = px;
    endY = py;
  }
}

QJsonObject CircleShape::toJson() const
{
  QJsonObject o = writeJsonBase();
  o.insert(QStringLiteral("startX"), startX);
  o.insert(QStringLiteral("startY"), startY);
  o.insert(QStringLiteral("endX"), endX);
  o.insert(QStringLiteral("endY"), endY);
  return o;
}

}  // namespace dravik
