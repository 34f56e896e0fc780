#pragma once

#include "ui/kit/theme.h"

#include <QWidget>

namespace dravik::ui {

class WindowControlButton;

// The minimise, maximise and close buttons of a frameless window, side by side (138 wide).
class WindowButtons : public QWidget {
 public:
  WindowButtons(const Theme& theme, int height, QWidget* parent);
  void setTheme(const Theme& theme);
  void setMaximized(bool maximized);

  WindowControlButton* minimizeButton() const { return m_minimize; }
  WindowControlButton* maximizeButton() const { return m_maximize; }
  WindowControlButton* closeButton() const { return m_close; }

 private:
  Theme m_theme;
  WindowControlButton* m_minimize = nullptr;
  WindowControlButton* m_maximize = nullptr;
  WindowControlButton* m_close = nullptr;
};

}  // namespace dravik::ui
