/*
 * Shows the eraser's result inside a box, or a tinted placeholder while there is none to show. The
 * box is kept in logical coordinates, and paint converts it to pixels of the source image, picks
 * the repainted part and converts that back for drawing. Drags of corners and of new boxes both
 * end in setDragPoints, which keeps the size non-negative.
 */
#include "annotation/smarteraseshape.h"

#include "annotation/eraserbridge.h"
#include "annotation/selectiondecor.h"
#include "annotation/shapehelpers.h"

#include <QDateTime>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace dravik {
namespace {
int roundedPixel(double v)
{
  // The clamp comes first so that the rounded value fits an int.
  return static_cast<int>(std::lround(std::clamp(v, -1.0e9, 1.0e9)));
}
}  // namespace

SmartEraseShape::SmartEraseShape() : BaseShape(ToolSmartErase) {}

QRect SmartEraseShape::pixelRect(double scale) const
{
  // A scale that is zero, negative or NaN counts as 1. At scale 1.5, x 10 and w 21 give 15 and 32.
  const double s = scale > 0 ? scale : 1.0;
  return QRect(roundedPixel(x * s), roundedPixel(y * s), roundedPixel(w * s), roundedPixel(h * s));
}

void SmartEraseShape::paint(QPainter& painter, const ShapePaintContext& context) const
{
  const QRectF r(x, y, w, h);
  if (w <= 0 || h <= 0) return;
  erase::SmartEraser* eraser = context.smartEraser;
  const double dpr = eraser ? eraserDevicePixelRatio(*eraser) : 1.0;
  const QPointF o = context.offset;
  // The image origin in device pixels; subtracting it makes the box relative to the image. At
  // ratio 2, offset x 100 and box x 110 give 220 - 200 = 20.
  const QPoint q(roundedPixel(o.x() * dpr), roundedPixel(o.y() * dpr));
  const QRect pr = pixelRect(dpr).translated(-q);
  const QRect rep = (!eraser || pending) ? QRect() : eraserRepaintedRect(*eraser, pr);
  const QImage result = eraser ? eraserResult(*eraser) : QImage();
  if (eraser && !result.isNull() && !pending && !rep.isEmpty()) {
    // Only pixels the eraser has repainted are drawn. Adding q and dividing by the ratio reverses
    // the conversion above: pixel 20 returns to 220 / 2 = 110.
    const QRect i = pr.intersected(rep);
    if (!i.isEmpty()) {
      const QRect shifted = i.translated(q);
      const QRectF target(shifted.x() / dpr, shifted.y() / dpr, shifted.width() / dpr,
                          shifted.height() / dpr);
      painter.drawImage(target, result, QRectF(i));
    }
  } else {
    paintPlaceholder(painter, r);
  }
  if (selected) {
    const QList<QPointF> hs = handles();
    paintCornerBrackets(painter, QRectF(hs[0], hs[2]));
  }
}

void SmartEraseShape::paintPlaceholder(QPainter& painter, const QRectF& box) const
{
  painter.save();
  painter.fillRect(box, QColor(90, 169, 255, 46));
  if (pending) {
    // Runs from 0 to 1 every 1.5 seconds by the clock, so the band moves only as far as the shape
    // is repainted.
    const double phase = (QDateTime::currentMSecsSinceEpoch() % 1500) / 1500.0;
    const double band = std::max(28.0, box.width() * 0.35);
    // Starts and ends with the band just outside the box: for left 0 and width 200 the band is 70
    // wide and its centre runs from -35 to 235.
    const double centre = box.left() - band / 2 + phase * (box.width() + band);
    QLinearGradient gradient(QPointF(centre - band / 2, 0), QPointF(centre + band / 2, 0));
    gradient.setColorAt(0, QColor(255, 255, 255, 0));
    gradient.setColorAt(0.5, QColor(255, 255, 255, 140));
    gradient.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setClipRect(box);
    painter.fillRect(box, gradient);
  }
  // Drops the clip, which would otherwise cut the selection brackets that paint draws next.
  painter.restore();
}

bool SmartEraseShape::hitTest(double px, double py) const
{
  // The margin of 4 is in logical units and includes its edge, so even an empty box can be hit.
  return x - 4 <= px && px <= x + w + 4 && y - 4 <= py && py <= y + h + 4;
}

void SmartEraseShape::setDragPoints(double x1, double y1, double x2, double y2)
{
  x = std::min(x1, x2);
  y = std::min(y1, y2);
  w = std::abs(x2 - x1);
  h = std::abs(y2 - y1);
}

void SmartEraseShape::moveBy(double dx, double dy)
{
  x += dx;
  y += dy;
}

QList<QPointF> SmartEraseShape::handles() const
{
  return cornerHandles(x, y, w, h);
}

void SmartEraseShape::moveHandle(int index, double px, double py)
{
  moveRectHandle(*this, index, QPointF(px, py));
}

void SmartEraseShape::transformRotate90(double height)
{
  // mapRect changes the four fields in place; height is that of the image before the turn.
  mapRect(x, y, w, h, rotate90Map(height));
}
void SmartEraseShape::transformRotate90CCW(double width)
{
  mapRect(x, y, w, h, rotate90CCWMap(width));
}
void SmartEraseShape::transformFlipH(double width)
{
  mapRect(x, y, w, h, flipHMap(width));
}

QJsonObject SmartEraseShape::toJson() const
{
  // The keys match those the shape factory reads. The pending state is not added here.
  QJsonObject o = writeJsonBase();
  o.insert(QStringLiteral("x"), x);
  o.insert(QStringLiteral("y"), y);
  o.insert(QStringLiteral("w"), w);
  o.insert(QStringLiteral("h"), h);
  o.insert(QStringLiteral("eraseSolver"), eraseSolverName(eraseSolver));
  return o;
}

}  // namespace dravik
