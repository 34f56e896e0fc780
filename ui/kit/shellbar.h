#pragma once

#include "ui/kit/windowdragbar.h"

#include <QColor>

namespace dravik::ui {

// A drag bar filled with one colour.
class ShellBar : public WindowDragBar {
 public:
  ShellBar(const QColor& fill, QWidget* parent = nullptr);
  void setFill(const QColor& fill);
  QColor fill() const { return m_fill; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor m_fill;
};

// The history window's name for the same bar.
using FlatBar = ShellBar;

}  // namespace dravik::ui
