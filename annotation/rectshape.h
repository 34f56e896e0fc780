#pragma once

#include "annotation/baseshape.h"

namespace dravik {

// An outlined rectangle, kept normalised.
class RectShape : public BaseShape {
 public:
  RectShape();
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

// Edge hit of a box within tolerance, shared by the rectangle and the spotlight.
bool hitsRectEdge(double x, double y, double w, double h, double px, double py, double tol);

}  // namespace dravik
