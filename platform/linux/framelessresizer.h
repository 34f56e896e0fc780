#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

class QWindow;

namespace dravik::platform {

// Gives a frameless window resize borders: a press within a few pixels of an edge or corner
// hands the drag to the window manager, or, when none answers, resizes the window itself. Lives
// as a child of the window it serves.
class FramelessResizer : public QObject {
  Q_OBJECT
 public:
  static constexpr int kBorder = 6;

  explicit FramelessResizer(QWindow* window);

  // The edges a point (window coordinates) is on; none for a maximised, full-screen or
  // fixed-size window.
  static Qt::Edges edgesAt(const QPoint& pos, const QSize& size, Qt::WindowStates states);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWindow* m_window;
  Qt::Edges m_dragEdges;
  QPoint m_pressGlobal;
  QRect m_pressGeometry;
  bool m_cursorSet = false;
};

}  // namespace dravik::platform
