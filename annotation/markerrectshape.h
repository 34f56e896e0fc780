#pragma once

#include "annotation/baseshape.h"

namespace dravik {

// A highlighter box: a filled rectangle, painted in multiply mode when it is a highlighter.
class MarkerRectShape : public BaseShape {
 public:
  MarkerRectShape();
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
};

}  // namespace dravik
