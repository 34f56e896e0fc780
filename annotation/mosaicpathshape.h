#pragma once

#include "annotation/pathshape.h"

namespace dravik {

// A brush stroke whose area, thickness wide, is pixelated or blurred.
class MosaicPathShape : public PathShape {
 public:
  MosaicPathShape();
  void paint(QPainter& painter, const ShapePaintContext& context) const override;
  QJsonObject toJson() const override;

  MosaicMode mosaicMode = MosaicPixelate;
  double mosaicIntensity = 15.0;
};

}  // namespace dravik
