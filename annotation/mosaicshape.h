#pragma once

#include "annotation/baseshape.h"

#include <QPainterPath>

namespace dravik {

// A box whose content is pixelated or blurred.
class MosaicShape : public BaseShape {
 public:
  MosaicShape();
  void paint(QPainter& painter, const ShapePaintContext& context) const override;
  bool hitTest(double px, double py) const override;
  void setDragPoints(double x1, double y1, double x2, double y2) override;
  void moveBy(double dx, double dy) override;
  QList<QPointF> handles() const override;
  void moveHandle(int index, double px, double py) override;
  void transformRotate90(double height) override;
  void transformRotate90CCW(double width) override;
  void transformFlipH(double width) override;
  QJsonObject toJson() const override;

  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
  MosaicMode mosaicMode = MosaicPixelate;
  // Block size (mosaic) or twice the blur radius (blur), in logical pixels.
  double mosaicIntensity = 15.0;
};

// Paints the pixelated or blurred source under path, or a translucent grey without a cache.
void paintMosaicArea(QPainter& painter, const ShapePaintContext& context, const QPainterPath& path,
                     MosaicMode mode, double intensity);

}  // namespace dravik
