#pragma once

#include "ui/kit/theme.h"

#include <QToolButton>

namespace dravik::ui {

// The close button's hover fill.
inline QColor closeHoverColor()
{
  return QColor(196, 43, 28);
}

// One of the painted minimise, maximise and close buttons of a frameless window.
class WindowControlButton : public QToolButton {
 public:
  enum Kind : int { Minimize = 0, Maximize = 1, Close = 2 };

  WindowControlButton(int kind, const Theme& theme, QWidget* parent = nullptr);
  void setTheme(const Theme& theme);
  void setMaximized(bool maximized);
  bool isMaximizedGlyph() const { return m_maximized; }
  int kind() const { return m_kind; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();

  int m_kind;
  Theme m_theme;
  bool m_maximized = false;
};

}  // namespace dravik::ui
