#pragma once

#include "annotation/baseshape.h"

#include <QPainterPath>

namespace dravik {

// A box or ellipse that stays bright while everything outside all spotlights is darkened.
class SpotlightShape : public BaseShape {
 public:
  SpotlightShape();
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

  QRectF rect() const { return QRectF(x, y, w, h); }
  QPainterPath shapePath() const;

  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
  bool isRound = false;
  double dim = 0.6;
};

// Darkens the current render rect outside every spotlight of the list, once, at the darkest dim.
void paintSpotlightDim(QPainter& painter, const QList<SpotlightShape*>& spotlights);

}  // namespace dravik
