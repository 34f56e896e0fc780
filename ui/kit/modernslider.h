#pragma once

#include "ui/kit/theme.h"

#include <QSlider>

namespace dravik::ui {

// A thin horizontal slider with a round thumb that jumps to the pointer on a press. It takes the
// wheel only while it holds the focus (takeWheelOnlyWhenFocused), which it never takes by
// itself: a wheel turned over a side panel scrolls the panel past it.
class ModernSlider : public QSlider {
 public:
  explicit ModernSlider(const Theme& theme, QWidget* parent = nullptr);
  void setTheme(const Theme& theme);
  // The thumb's centre x for the current value.
  double thumbX() const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void setValueFromX(double x);

  Theme m_theme;
};

}  // namespace dravik::ui
