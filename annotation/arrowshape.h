#pragma once

#include "annotation/baseshape.h"
#include "annotation/shapehelpers.h"

namespace dravik {

// An arrow from a start point (tail) to an end point (tip) in one of the five head styles,
// bent into a quadratic curve by its middle handle.
class ArrowShape : public BaseShape {
 public:
  ArrowShape();
  void paint(QPainter& painter, const ShapePaintContext& context) const override;
  bool hitTest(double x, double y) const override;
  void setDragPoints(double x1, double y1, double x2, double y2) override;
  void moveBy(double dx, double dy) override;
  QList<QPointF> handles() const override;
  void moveHandle(int index, double x, double y) override;
  void transformRotate90(double height) override;
  void transformRotate90CCW(double width) override;
  void transformFlipH(double width) override;
  QJsonObject toJson() const override;

  QPointF midpoint() const;
  QPointF effectiveOffset() const;
  QPointF curveHandle() const;
  QPointF quadControl() const;
  bool isCurved() const;
  void clearCurve();

  double startX = 0;
  double startY = 0;
  double endX = 0;
  double endY = 0;
  double ctrlOffX = 0;
  double ctrlOffY = 0;

 private:
  void paintStraight(QPainter& painter) const;
  void paintCurved(QPainter& painter) const;
  void mapPoints(const PointMap& map);
};

}  // namespace dravik
