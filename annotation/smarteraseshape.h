#pragma once

#include "annotation/baseshape.h"

#include <QRect>

namespace dravik {

// A box whose content is replaced by the smart eraser's result.
class SmartEraseShape : public BaseShape {
 public:
  SmartEraseShape();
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
  // The box in device pixels at a scale (1.0 when the scale is not positive).
  QRect pixelRect(double scale) const;
  void paintPlaceholder(QPainter& painter, const QRectF& box) const;

  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
  EraseSolver eraseSolver = EraseAuto;
  // Runtime only: the owner of the eraser has not computed this box yet.
  bool pending = false;
};

}  // namespace dravik
