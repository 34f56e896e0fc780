#pragma once

#include "annotation/baseshape.h"

namespace dravik {

// An outlined ellipse inside the box of its two drag corners (kept as dragged).
class CircleShape : public BaseShape {
 public:
  CircleShape();
  void paint(QPainter& painter, const ShapePaintContext& context) const override;
  bool hitTest(double px, double py) const override;
  void setDragPoints(double x1, double y1, double x2, double y2) override;
  void moveBy(double dx, double dy) override;
  QList<QPointF> handles() const override;
  void moveHandle(int index, double px, double py) override;
  QJsonObject toJson() const override;

  QRectF box() const;

  double startX = 0;
  double startY = 0;
  double endX = 0;
  double endY = 0;
};

}  // namespace dravik
