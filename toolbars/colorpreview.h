/*
 * Declares a swatch that holds two colours and a dark flag as plain values and paints from them.
 */
#pragma once

#include <QColor>
#include <QWidget>

namespace dravik::ui {

// Before and after colours side by side.
class ColorPreview : public QWidget {
 public:
  explicit ColorPreview(QWidget* parent);
  void setColors(const QColor& before, const QColor& after);
  // Schedules no repaint, so call it before setColors, which does.
  void setDark(bool dark) { m_dark = dark; }
  QColor before() const { return m_before; }
  QColor after() const { return m_after; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Picks the checkerboard's shades in paintEvent.
  bool m_dark = false;
  QColor m_before = Qt::white;
  QColor m_after = Qt::white;
};

}  // namespace dravik::ui
