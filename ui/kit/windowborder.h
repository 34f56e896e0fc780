#pragma once

#include "ui/kit/theme.h"

#include <QWidget>

namespace dravik::ui {

// The one-pixel frame drawn around a frameless window; it covers the whole window and lets
// every mouse event through.
class WindowBorder : public QWidget {
 public:
  WindowBorder(const Theme& theme, QWidget* parent);
  void setTheme(const Theme& theme);
  // Follows the window's rounded corners with this radius; 0 draws a plain rectangle.
  void setRounded(int radius);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Theme m_theme;
  int m_radius = 0;
};

}  // namespace dravik::ui
