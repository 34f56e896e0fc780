#pragma once

#include <QImage>
#include <QWidget>

namespace dravik::ui {

// The live camera picture as a round, draggable, always-on-top bubble. The application feeds it
// the camera's preview frames and places it in the top-right corner of the selected region.
class CameraBubble : public QWidget {
  Q_OBJECT

 public:
  explicit CameraBubble(QWidget* parent = nullptr);

  void setFrame(const QImage& frame);
  void setMirrored(bool mirrored);
  // Puts the disk 16 pixels in from the region's top-right corner, kept inside the region and
  // then inside the screen (both global).
  void placeNear(const QRect& region, const QRect& screen);
  // The visible disk in global coordinates.
  QRect diskRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QImage m_frame;
  bool m_mirrored = true;
  bool m_movingByHand = false;
  QPoint m_pressOffset;
};

}  // namespace dravik::ui
