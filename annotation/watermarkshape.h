#pragma once

#include "annotation/baseshape.h"

#include <QPair>

namespace dravik {

// A line of text stamped over the output: tiled diagonally or placed once. It takes its area
// from the current render rect at paint time and is never placed or selected by the pointer.
class WatermarkShape : public BaseShape {
 public:
  WatermarkShape();
  void paint(QPainter& painter, const ShapePaintContext& context) const override;
  bool hitTest(double x, double y) const override;
  void setDragPoints(double x1, double y1, double x2, double y2) override;
  void moveBy(double dx, double dy) override;
  QJsonObject toJson() const override;

  QString displayText() const;

  QString text;
  QString mode;
  double fontSize = 20.0;
  QString fontFamily;
  // Milliseconds since the epoch that the date tokens show; fixed when the watermark is made.
  qint64 stamp = 0;
};

// Expands "{{...}}" date patterns (yyyy, yy, MM, dd, HH, hh, mm, ss, a) with the local time.
QString expandWatermarkTokens(const QString& text, qint64 stamp);
// (key, label) of the placement modes, in menu order.
const QList<QPair<QString, QString>>& watermarkModes();
// (label, token) of the date tokens offered to the user.
const QList<QPair<QString, QString>>& watermarkDateTokens();

}  // namespace dravik
