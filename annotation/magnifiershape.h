#pragma once

#include "annotation/baseshape.h"
#include "annotation/shapehelpers.h"

#include <QSizeF>

namespace dravik {

// An enlarged copy of a source area shown in a lens beside it. The lens places itself on the
// first free side inside the current render rect until the user moves it.
class MagnifierShape : public BaseShape {
 public:
  MagnifierShape();
  void paint(QPainter& painter, const ShapePaintContext& context) const override;
  bool hitTest(double x, double y) const override;
  void setDragPoints(double x1, double y1, double x2, double y2) override;
  void moveBy(double dx, double dy) override;
  QList<QPointF> handles() const override;
  void moveHandle(int index, double px, double py) override;
  std::optional<QRectF> boundingRect() const override;
  void updateHover(double x, double y) override;
  void transformRotate90(double height) override;
  void transformRotate90CCW(double width) override;
  void transformFlipH(double width) override;
  QJsonObject toJson() const override;

  QRectF sourceRect() const;
  QSizeF lensSize() const;
  QPointF lensCenter() const;
  QRectF lensRect() const;
  bool hitsLens(double x, double y, double t) const;
  bool hitsSource(double x, double y, double t) const;

  double ax = 0;
  double ay = 0;
  double bx = 0;
  double by = 0;
  bool isRound = true;
  double zoom = 2.0;
  double offX = 0;
  double offY = 0;
  bool hasOffset = false;
  double dash = 7.0;
  // Runtime only: the pointer was last over the lens and outside the source area.
  bool lensHovered = false;
};

QPointF boundaryPointToward(double cx, double cy, double rx, double ry, double dx, double dy,
                            bool round);

}  // namespace dravik
