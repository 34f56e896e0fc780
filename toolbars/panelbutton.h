#pragma once

#include "ui/kit/theme.h"

#include <QFont>
#include <QIcon>
#include <QToolButton>

namespace dravik::ui {

// The icon-and-label button of the tool bar and the long-capture bar.
class PanelButton : public QToolButton {
 public:
  explicit PanelButton(const Theme& theme, QWidget* parent = nullptr);

  void setTheme(const Theme& theme);
  void setShowLabel(bool show);
  // The font of the title under the icon; a checked button draws it heavier.
  QFont labelFont(bool checked) const;
  // Whether the title shows whole (checked, the wider weight) at the button's width.
  bool labelFits() const;
  bool showsLabel() const { return m_showLabel; }
  void setIcons(const QIcon& normal, const QIcon& checked, int iconSize);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Theme m_theme;
  bool m_showLabel = true;
  QIcon m_normalIcon;
  QIcon m_checkedIcon;
  int m_iconPixels = 18;
};

}  // namespace dravik::ui
