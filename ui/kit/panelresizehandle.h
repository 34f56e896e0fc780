#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

namespace dravik::ui {

// The thin strip between two panels that the user drags to resize one of them. It resizes
// nothing itself: it reports the pointer's global coordinate on its axis while dragged.
class PanelResizeHandle : public QWidget {
 public:
  PanelResizeHandle(QWidget* parent, Qt::Orientation orientation);
  PanelResizeHandle(QWidget* parent, int orientation)
      : PanelResizeHandle(parent, Qt::Orientation(orientation))
  {
  }

  std::function<void(int)> onDrag;
  std::function<void()> onRelease;
  std::function<void()> onDoubleClick;
  // The same callback under its other name: a double-click resets the panel.
  std::function<void()>& onReset = onDoubleClick;

  void setAccentColor(const QColor& accent);
  void setGripVisible(bool visible);
  // Highlighted by the owner: shows the grip pills at rest.
  void setActive(bool active) { setGripVisible(active); }

  Qt::Orientation orientation() const { return m_orientation; }
  bool isHovered() const { return m_hovered; }
  bool isPressed() const { return m_pressed; }
  bool isGripVisible() const { return m_grip; }

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Qt::Orientation m_orientation;
  QColor m_accent{0, 125, 255};
  bool m_hovered = false;
  bool m_pressed = false;
  bool m_grip = false;
};

}  // namespace dravik::ui
