/*
 * Declares a custom-painted button whose colours have usable defaults until setColors replaces
 * them.
 */
#pragma once

#include <QAbstractButton>
#include <QColor>

namespace dravik::ui {

// The pipette button of the colour board.
class EyedropperButton : public QAbstractButton {
 public:
  explicit EyedropperButton(QWidget* parent);
  void setColors(const QColor& icon, const QColor& normal, const QColor& hover);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor m_iconColor = Qt::black;
  // Low-alpha black tints whatever lies behind instead of hiding it.
  QColor m_normalColor = QColor(0, 0, 0, 12);
  QColor m_hoverColor = QColor(0, 0, 0, 24);
};

}  // namespace dravik::ui
