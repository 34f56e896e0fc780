/*
 * Implements the mosaic box and the area painter that it shares with the mosaic brush. The painter
 * converts an area to device pixels of the cached source, asks the cache for a patch and draws it
 * clipped to the area's exact outline. Dragging stores a box with non-negative sides, which
 * painting and hit testing depend on.
 */
#include "annotation/mosaicshape.h"

#include "annotation/mosaiccache.h"
#include "annotation/selectiondecor.h"
#include "annotation/shapehelpers.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace dravik {

void paintMosaicArea(QPainter& painter, const ShapePaintContext& context, const QPainterPath& path,
                     MosaicMode mode, double intensity)
{
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  MosaicCache* cache = context.mosaicCache;
  if (cache && !cache->source().isNull()) {
    const double sourceDpr = cache->source().devicePixelRatio();
    const double dpr = sourceDpr > 0 ? sourceDpr : 1.0;
    const QPointF o = context.offset;
    // Subtracting the offset moves the area into the source's own coordinates; it is added back
    // when the patch is drawn.
    const QRectF b = path.boundingRect().translated(-o);
    const QRectF scaled(b.x() * dpr, b.y() * dpr, b.width() * dpr, b.height() * dpr);
    // Rounding outwards plus one extra pixel leaves source content under the antialiased rim of
    // the clip.
    const QRect region = scaled.toAlignedRect().adjusted(-1, -1, 1, 1);
    // An intensity of 15 at a ratio of 2 gives blocks of 30 device pixels, or a blur radius of 15.
    const MosaicPatch patch =
        mode == MosaicBlur
            ? cache->blurred(region, cache->toDevicePixels(std::max(0.5, intensity / 2)))
            : cache->pixelated(region, cache->toDevicePixels(std::max(1.0, intensity)));
    // The patch is null when the area lies wholly outside the source, and then nothing is painted.
    if (!patch.image.isNull()) {
      // Intersecting keeps whatever clip the caller has already set.
      painter.setClipPath(path, Qt::IntersectClip);
      painter.drawImage(QPointF(o.x() + patch.topLeft.x() / dpr, o.y() + patch.topLeft.y() / dpr),
                        patch.image);
    }
  } else {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(128, 128, 128, 76));
    painter.drawPath(path);
  }
  painter.restore();
}

MosaicShape::MosaicShape() : BaseShape(ToolMosaic) {}

void MosaicShape::paint(QPainter& painter, const ShapePaintContext& context) const
{
  // Written as a negation so that a NaN side is rejected as well.
  if (!(w > 0 && h > 0)) return;
  QPainterPath path;
  path.addRect(QRectF(x, y, w, h));
  paintMosaicArea(painter, context, path, mosaicMode, mosaicIntensity);
  if (selected) paintCornerBrackets(painter, QRectF(x, y, w, h));
}

bool MosaicShape::hitTest(double px, double py) const
{
  return x <= px && px <= x + w && y <= py && py <= y + h;
}

void MosaicShape::setDragPoints(double x1, double y1, double x2, double y2)
{
  // The drag may run in any direction: (50, 40) to (10, 90) gives x = 10, y = 40, w = 40, h = 50.
  x = std::min(x1, x2);
  y = std::min(y1, y2);
  w = std::abs(x2 - x1);
  h = std::abs(y2 - y1);
}

void MosaicShape::moveBy(double dx, double dy)
{
  x += dx;
  y += dy;
}

QList<QPointF> MosaicShape::handles() const
{
  return cornerHandles(x, y, w, h);
}

void MosaicShape::moveHandle(int index, double px, double py)
{
  moveRectHandle(*this, index, QPointF(px, py));
}

void MosaicShape::transformRotate90(double height)
{
  mapRect(x, y, w, h, rotate90Map(height));
}
void MosaicShape::transformRotate90CCW(double width)
{
  mapRect(x, y, w, h, rotate90CCWMap(width));
}
void MosaicShape::transformFlipH(double width)
{
  mapRect(x, y, w, h, flipHMap(width));
}

QJsonObject MosaicShape::toJson() const
{
  QJsonObject o = writeJsonBase();
  o.insert(QStringLiteral("x"), x);
  o.insert(QStringLiteral("y"), y);
  o.insert(QStringLiteral("w"), w);
  o.insert(QStringLiteral("h"), h);
  o.insert(QStringLiteral("mosaicMode"), mosaicModeName(mosaicMode));
  o.insert(QStringLiteral("mosaicIntensity"), mosaicIntensity);
  return o;
}

}  // namespace dravik
