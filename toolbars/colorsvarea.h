/*
 * Declares the square that turns pointer drags into saturation and value on a ColorBoard.
 */
#pragma once

#include <QWidget>

namespace dravik::ui {

class ColorBoard;

// Saturation (x) and value (y) of the colour board.
class ColorSvArea : public QWidget {
 public:
  explicit ColorSvArea(ColorBoard* board);
  void setFromPos(const QPointF& pos, bool commit);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Dereferenced without a check in input and painting, so it must not be null and must outlive
  // those events.
  ColorBoard* m_board;
  bool m_dragging = false;
};

}  // namespace dravik::ui
