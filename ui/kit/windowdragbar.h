#pragma once

#include <QPoint>
#include <QWidget>

namespace dravik::ui {

// The base of every title and header bar of a frameless window: a left press moves the window,
// a left double-click toggles maximised and normal.
class WindowDragBar : public QWidget {
 public:
  explicit WindowDragBar(QWidget* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // Without a window manager the system move is refused; the bar then moves the window itself.
  bool m_manualMove = false;
  QPoint m_grabOffset;
};

}  // namespace dravik::ui
