#pragma once

#include "annotation/baseshape.h"

#include <QPainterPath>

namespace dravik {

// A freehand stroke: the pen, the freehand highlighter and, derived, the mosaic brush.
// It has no handles; the document transforms map every point so that strokes follow the image
// like every other kind.
class PathShape : public BaseShape {
 public:
  explicit PathShape(ToolType type);
  void paint(QPainter& painter, const ShapePaintContext& context) const override;
  bool hitTest(double px, double py) const override;
  void setDragPoints(double x1, double y1, double x2, double y2) override;
  void moveBy(double dx, double dy) override;
  std::optional<QRectF> boundingRect() const override;
  void transformRotate90(double height) override;
  void transformRotate90CCW(double width) override;
  void transformFlipH(double width) override;
  QJsonObject toJson() const override;

  // Quadratic curves through the midpoints of the points, straight to the last point.
  QPainterPath smoothPath() const;

  QList<QPointF> points;
};

}  // namespace dravik
