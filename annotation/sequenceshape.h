#pragma once

#include "annotation/baseshape.h"

#include <QFont>

namespace dravik {

// A numbered step badge: a filled disc with its number, an optional arrow from the rim to a
// point and an optional caption beside it. A new badge shows 1, has no arrow and a 28 px font.
class SequenceShape : public BaseShape {
 public:
  SequenceShape();
  void paint(QPainter& painter, const ShapePaintContext& context) const override;
  bool hitTest(double x, double y) const override;
  void setDragPoints(double x1, double y1, double x2, double y2) override;
  void moveBy(double dx, double dy) override;
  QList<QPointF> handles() const override;
  void moveHandle(int index, double x, double y) override;
  std::optional<QRectF> boundingRect() const override;
  QJsonObject toJson() const override;

  static QString numberText(int n, int type);
  QString label() const;
  double radius() const;
  double textX() const;
  double textBaselineY() const;
  QPointF captionHandlePos() const;
  static QFont badgeFont(double size);

  double cx = 0;
  double cy = 0;
  double ex = 0;
  double ey = 0;
  bool hasArrow = false;
  double textOffX = 0;
  double textOffY = 0;
  int seqNumber = 1;
  NumberType numberType = NumberArabic;
  QString seqText;
  double fontSize = 28.0;
  // Runtime only: an inline editor shows the caption, so the shape does not draw it.
  bool editing = false;

 private:
  bool arrowShown() const;
};

}  // namespace dravik
