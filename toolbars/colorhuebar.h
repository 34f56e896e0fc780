/*
 * Declares a strip that turns the pointer's x position into the board's hue and keeps no hue of
 * its own.
 */
#pragma once

#include <QWidget>

namespace dravik::ui {

class ColorBoard;

// The hue rainbow of the colour board.
class ColorHueBar : public QWidget {
 public:
  explicit ColorHueBar(ColorBoard* board);
  void setFromX(double x, bool commit);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  ColorBoard* m_board;
  // True from a press until its release; moves outside that span are ignored.
  bool m_dragging = false;
};

}  // namespace dravik::ui
