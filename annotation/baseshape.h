#pragma once

#include "annotation/shapepaintcontext.h"
#include "annotation/toolnames.h"

#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace dravik {

// One annotation drawn over an image. Holds what every kind shares and the operations through
// which the editor, the painters and the document format treat any kind alike. Coordinates are
// logical pixels of the annotated image. Shapes are owned by one editor and copied only through
// their JSON form.
class BaseShape {
 public:
  virtual ~BaseShape();
  BaseShape(const BaseShape&) = delete;
  BaseShape& operator=(const BaseShape&) = delete;

  virtual void paint(QPainter& painter, const ShapePaintContext& context) const = 0;
  virtual bool hitTest(double x, double y) const = 0;
  // Geometry from the drag start and the current pointer while a new shape is drawn.
  virtual void setDragPoints(double x1, double y1, double x2, double y2) = 0;
  virtual void moveBy(double dx, double dy) = 0;
  virtual QList<QPointF> handles() const;
  virtual void moveHandle(int index, double x, double y);
  virtual std::optional<QRectF> boundingRect() const;
  virtual void updateHover(double x, double y);
  // Carry the shape along when the image turns a quarter clockwise (height before the turn),
  // a quarter counter-clockwise (width before the turn) or is mirrored (its width).
  virtual void transformRotate90(double height);
  virtual void transformRotate90CCW(double width);
  virtual void transformFlipH(double width);
  virtual QJsonObject toJson() const = 0;

  QJsonObject writeJsonBase() const;
  void readJsonBase(const QJsonObject& object);

  QString id;
  ToolType type;
  QString color;
  double thickness = 3.0;
  bool selected = false;
  double opacity = 1.0;
  QString compositeOperation;
  ArrowStyle arrowStyle = ArrowStandard;

 protected:
  explicit BaseShape(ToolType type);
};

}  // namespace dravik
