#pragma once

#include "ui/kit/theme.h"

#include <QToolButton>

namespace dravik::ui {

// The narrow button at the end of the tool bar: a chevron that expands the collapsed tools, or
// once expanded a gear that opens the layout configuration.
class ExpandButton : public QToolButton {
 public:
  explicit ExpandButton(QWidget* parent = nullptr);

  void setTheme(const Theme& theme, bool configureMode);
  bool isConfigureMode() const { return m_configureMode; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Theme m_theme = lightTheme();
  bool m_configureMode = false;
};

}  // namespace dravik::ui
