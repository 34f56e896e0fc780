#pragma once

#include "ui/kit/windowdragbar.h"

#include <QColor>

namespace dravik::ui {

// The head bar on top of a side panel: a flat fill with a right edge line and, when rounded,
// a bottom hairline inset by the corner radius. It drags the frameless window.
class ShellHeadBar : public WindowDragBar {
 public:
  ShellHeadBar(const QColor& fill, const QColor& line, QWidget* parent = nullptr);
  void setCornerRadius(bool rounded, int radius);
  void setColors(const QColor& fill, const QColor& line);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor m_fill;
  QColor m_line;
  bool m_rounded = false;
  int m_radius = 14;
};

}  // namespace dravik::ui
