/*
 * Declares a line shape whose two end points serve both as its geometry and as its handles.
 */
#pragma once

#include "annotation/baseshape.h"

namespace dravik {

// A straight line from (x1, y1) to (x2, y2).
class LineShape : public BaseShape {
 public:
  LineShape();
  void paint(QPainter& painter, const ShapePaintContext& context) const override;
  bool hitTest(double px, double py) const override;
  void setDragPoints(double ax, double ay, double bx, double by) override;
  void moveBy(double dx, double dy) override;
  QList<QPointF> handles() const override;
  void moveHandle(int index, double px, double py) override;
  QJsonObject toJson() const override;

  // The ends stay in drag order and are not sorted, so x2 may be smaller than x1.
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
};

}  // namespace dravik
