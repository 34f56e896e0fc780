/*
 * Paints a brush stroke as a pixelated or blurred band by turning the smoothed path into an
 * outline and handing that area to the shared mosaic painter.
 */
#include "annotation/mosaicpathshape.h"

#include "annotation/mosaicshape.h"

#include <QPainterPathStroker>

#include <algorithm>

namespace dravik {

MosaicPathShape::MosaicPathShape() : PathShape(ToolMosaicPen)
{
  thickness = 5.0;
}

void MosaicPathShape::paint(QPainter& painter, const ShapePaintContext& context) const
{
  if (points.size() < 2) return;
  QPainterPathStroker stroker;
  // The minimum of 1 keeps a very thin brush from producing an outline with no area.
  stroker.setWidth(std::max(1.0, thickness));
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  paintMosaicArea(painter, context, stroker.createStroke(smoothPath()), mosaicMode,
                  mosaicIntensity);
}

QJsonObject MosaicPathShape::toJson() const
{
  QJsonObject o = PathShape::toJson();
  o.insert(QStringLiteral("mosaicMode"), mosaicModeName(mosaicMode));
  o.insert(QStringLiteral("mosaicIntensity"), mosaicIntensity);
  return o;
}

}  // namespace dravik
