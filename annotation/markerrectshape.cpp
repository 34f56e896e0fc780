/*
 * Fills a highlight rectangle kept as a top-left corner with a width and height. Its four corners
 * act as handles, but neighbouring corners share an edge and cannot be mapped one after another.
 * The turns and the flip therefore replace the base versions and map the whole rectangle at once.
 */
#include "annotation/markerrectshape.h"

#include "annotation/shapecolors.h"
#include "annotation/shapehelpers.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace dravik {

MarkerRectShape::MarkerRectShape() : BaseShape(ToolMarker) {}

void MarkerRectShape::paint(QPainter& painter, const ShapePaintContext&) const
{
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  const QRectF box(x, y, w, h);
  // The box replaces the colour's own alpha: a highlighter reads the same whatever the swatch.
  paintBlended(painter, compositeOperation, [&](double factor) {
    QColor c = colorFromHex(color);
    // The alpha is rounded and then clamped because QColor accepts only 0 to 255.
    c.setAlpha(std::clamp(static_cast<int>(std::lround(unitAlphaFactor(opacity * factor) * 255)), 0, 255));
    painter.fillRect(box, c);
  });
  painter.restore();
  // Handles come after restore(), so the missing pen set for the fill does not carry over to them.
  if (selected) paintRectHandles(painter, handles());
}

bool MarkerRectShape::hitTest(double px, double py) const
{
  // The whole area counts, plus 4 pixels on each side, so even a box of zero height can be picked.
  return x - 4 <= px && px <= x + w + 4 && y - 4 <= py && py <= y + h + 4;
}

void MarkerRectShape::setDragPoints(double x1, double y1, double x2, double y2)
{
  // Sorting lets the drag run in any direction: from (50, 40) to (20, 60) gives x 20, y 40, w 30,
  // h 20.
  x = std::min(x1, x2);
  y = std::min(y1, y2);
  w = std::abs(x2 - x1);
  h = std::abs(y2 - y1);
}

void MarkerRectShape::moveBy(double dx, double dy)
{
  x += dx;
  y += dy;
}

QList<QPointF> MarkerRectShape::handles() const
{
  return cornerHandles(x, y, w, h);
}

void MarkerRectShape::moveHandle(int index, double px, double py)
{
  moveRectHandle(*this, index, QPointF(px, py));
}

void MarkerRectShape::transformRotate90(double height)
{
  mapRect(x, y, w, h, rotate90Map(height));
}
void MarkerRectShape::transformRotate90CCW(double width)
{
  mapRect(x, y, w, h, rotate90CCWMap(width));
}
void MarkerRectShape::transformFlipH(double width)
{
  mapRect(x, y, w, h, flipHMap(width));
}

QJsonObject MarkerRectShape::toJson() const
{
  QJsonObject o = writeJsonBase();
  o.insert(QStringLiteral("markerRect"), true);
  o.insert(QStringLiteral("x"), x);
  o.insert(QStringLiteral("y"), y);
  o.insert(QStringLiteral("w"), w);
  o.insert(QStringLiteral("h"), h);
  return o;
}

}  // namespace dravik
