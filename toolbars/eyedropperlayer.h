#pragma once

#include "ui/kit/theme.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>

#include <functional>

namespace dravik::ui {

// A transparent layer over a whole window that shows a magnifying loupe at the pointer and
// reports the colour of the pixel under it on a left click. Its creator closes it.
class EyedropperLayer : public QWidget {
 public:
  // Delivers the size x size pixels centred on a point in layer coordinates.
  using PatchSource = std::function<QImage(const QPointF&, int)>;

  EyedropperLayer(QWidget* parent, PatchSource grabPatch, const Theme& theme);

  std::function<void(const QColor&)> onColorPicked;
  std::function<void()> onCancelled;

  void setPointerPos(const QPointF& pos);
  bool hasSample() const { return m_hasSample; }
  QColor sampleColor() const { return m_sampleColor; }
  QRect loupeRect() const;

  // A patch source over a still image whose pixel (0, 0) lies at origin in layer coordinates;
  // the image's device pixel ratio maps logical points to its pixels.
  static PatchSource imageSource(const QImage& image, const QPoint& origin = QPoint());

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void updateSample(const QPointF& pos);

  PatchSource m_grabPatch;
  Theme m_theme;
  QPointF m_pointerPos;
  bool m_hasSample = false;
  QImage m_sample;
  QColor m_sampleColor;
};

}  // namespace dravik::ui
