#pragma once

#include <QWidget>

namespace dravik::ui {

class ColorBoard;

// The opacity ramp of the colour board; 5 % is the least opacity it gives.
class ColorAlphaBar : public QWidget {
 public:
  ColorAlphaBar(ColorBoard* board, int width);
  void setFromX(double x, bool commit);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  ColorBoard* m_board;
  bool m_dragging = false;
};

}  // namespace dravik::ui
