#pragma once

#include <QRect>
#include <QWidget>

namespace dravik::ui {

// An invisible strip along one edge or corner of a frameless window that resizes it. It asks
// the window manager first (QWindow::startSystemResize); without one it resizes the window
// itself while the button is held.
class WindowResizeGrip : public QWidget {
 public:
  WindowResizeGrip(Qt::Edges edges, QWidget* window);
  Qt::Edges edges() const { return m_edges; }

  // Places the grip inside a window of the given size, `thickness` pixels deep.
  void place(const QSize& windowSize, int thickness);

  // The window geometry after dragging the grip's edges by delta, kept at least minimum.
  static QRect resized(const QRect& start, Qt::Edges edges, const QPoint& delta,
                       const QSize& minimum);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Qt::Edges m_edges;
  bool m_manual = false;
  QPoint m_pressGlobal;
  QRect m_startGeometry;
};

}  // namespace dravik::ui
