#pragma once

#include <QAbstractButton>
#include <QPoint>
#include <QString>

#include <functional>

namespace dravik::ui {

// One round colour of a chip row. Clicked, it picks its colour; dragged, it reorders the
// library; its small remove badge deletes the colour. Must be a direct child of a ColorChipRow.
class ColorChip : public QAbstractButton {
 public:
  ColorChip(const QString& color, int size, QWidget* parent);

  std::function<void()> onRemove;

  void setState(bool selected, bool removable, int index);
  void setDimmed(bool dimmed);
  QString color() const { return m_color; }
  bool isSelected() const { return m_selected; }
  bool isRemovable() const { return m_removable; }
  bool isDimmed() const { return m_dimmed; }
  int index() const { return m_index; }
  QRect removeBadgeRect() const { return QRect(width() - 10, 0, 10, 10); }

  // The outline that keeps a chip visible on any background.
  static QColor outlineColor(const QColor& fill);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_color;
  bool m_selected = false;
  bool m_removable = false;
  int m_index = -1;
  QPoint m_pressPos;
  bool m_leftPressed = false;
  bool m_dragging = false;
  bool m_dimmed = false;
};

}  // namespace dravik::ui
