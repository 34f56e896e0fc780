#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QVector>
#include <QWidget>

namespace dravik::ui {

// Base of the small floating bars of a recording (the recording toolbar, the step bar): a
// top-level window that never takes the focus, is painted by itself and is made of button
// rectangles. A left press becomes a click on release over the same button, or, once the
// pointer has moved 4 pixels, a move of the whole window (by the window manager when there is
// one, else by hand).
class FloatingBar : public QWidget {
  Q_OBJECT

 public:
  explicit FloatingBar(QWidget* parent = nullptr);

  // The rectangle of the first button with that id in the current layout; null when none.
  QRect buttonRect(int id) const;
  // A rectangle (global coordinates) the bar keeps out of when it changes height: it grows and
  // shrinks on the side away from it, where its screen leaves room for that.
  void setKeepClearOf(const QRect& area) { m_keepClear = area; }

 protected:
  struct Button {
    int id;
    QRect rect;
  };

  // Sets the window to content + 2 * margin, keeping the horizontal centre and the top edge (the
  // bottom edge in the lower half of the screen, or on the side of the area to keep clear of),
  // then rebuilds the buttons and repaints. Without a compositor the window is cut to the
  // rounded content, since its translucent margin would show black.
  void relayoutTo(const QSize& content, int margin, double radius);
  virtual void rebuildButtons(QVector<Button>& buttons) = 0;
  virtual void activate(int id) = 0;
  bool isHovered(int id) const;
  void applyMask();
  int buttonAt(const QPoint& pos) const;

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QVector<Button> m_buttons;
  int m_hoverIndex = -1;
  int m_pressIndex = -1;
  QPoint m_pressOrigin;
  bool m_dragging = false;
  bool m_movingByHand = false;
  QPoint m_windowOrigin;
  QRegion m_contentShape;
  QRect m_keepClear;
};

}  // namespace dravik::ui
