#pragma once

#include "annotation/baseshape.h"

#include <QFont>
#include <QStringList>

namespace dravik {

// A box of plain multi-line text that can be rotated, widened from its side handles and scaled
// from its corner handle, in one of four looks.
class TextShape : public BaseShape {
 public:
  TextShape();
  void paint(QPainter& painter, const ShapePaintContext& context) const override;
  bool hitTest(double px, double py) const override;
  void setDragPoints(double x1, double y1, double x2, double y2) override;
  void moveBy(double dx, double dy) override;
  QList<QPointF> handles() const override;
  void moveHandle(int index, double px, double py) override;
  std::optional<QRectF> boundingRect() const override;
  // The box's centre follows the image and the box turns with it; a mirrored text keeps its
  // glyphs readable and mirrors only its place and tilt.
  void transformRotate90(double height) override;
  void transformRotate90CCW(double width) override;
  void transformFlipH(double width) override;
  QJsonObject toJson() const override;

  void relayout();
  void setPadScale(double scale);
  QFont font() const;
  double textWidth() const;
  double contentWidth() const;
  double textTop() const;
  double firstBaselineOffset() const;
  QStringList lines() const;

  double x = 0;
  double y = 0;
  double w = 20.0;
  double h = 30.0;
  QString text;
  double fontSize = 28.0;
  // Radians, clockwise on screen, about the box centre.
  double rotation = 0;
  // Runtime only: an inline editor shows the text, so the shape does not draw the glyphs.
  bool editing = false;
  TextStyle textStyle = TextStandard;
  QString fontFamily;
  double padX = 12.0;
  double padY = 8.0;

 private:
  QPointF centre() const { return QPointF(x + w / 2, y + h / 2); }
  void setCentre(const QPointF& c);
  QPointF toPlane(const QPointF& local) const;
  QPointF toLocal(const QPointF& plane) const;
};

}  // namespace dravik
