#pragma once

#include "ui/kit/theme.h"

#include <QToolButton>

namespace dravik::ui {

// The clock button of the watermark panel that opens the time tokens.
class TimeMenuButton : public QToolButton {
 public:
  explicit TimeMenuButton(const Theme& theme, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Theme m_theme;
};

}  // namespace dravik::ui
