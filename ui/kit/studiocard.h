#pragma once

#include "ui/kit/theme.h"

#include <QWidget>

namespace dravik::ui {

// A rounded card painted from the theme's card colours.
class StudioCard : public QWidget {
 public:
  StudioCard(const Theme& theme, QWidget* parent = nullptr, double radius = 14);
  void setTheme(const Theme& theme);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Theme m_theme;
  double m_radius;
};

}  // namespace dravik::ui
