#pragma once

#include "ui/kit/iconref.h"
#include "ui/kit/theme.h"

#include <QToolButton>

namespace dravik::ui {

// The 40 x 40 checkable icon button of an editor's side rail; its text is the tool tip only.
class RailIconButton : public QToolButton {
 public:
  RailIconButton(const QString& text, const IconRef& icon, const Theme& theme,
                 QWidget* parent = nullptr);
  void setTheme(const Theme& theme);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Theme m_theme;
  IconRef m_icon;
};

}  // namespace dravik::ui
