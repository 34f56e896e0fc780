#pragma once

#include "ui/kit/iconref.h"
#include "ui/kit/theme.h"

#include <QToolButton>

namespace dravik::ui {

// The general text and icon button of the studio windows: four looks, an optional drop-down
// chevron and an optional pill shape.
class ActionButton : public QToolButton {
 public:
  enum Variant : int { Ghost = 0, Secondary = 1, Outline = 2, Primary = 3 };

  ActionButton(const QString& text, const IconRef& icon, int variant, const Theme& theme,
               QWidget* parent = nullptr);

  void setIconOnly(bool iconOnly);
  void setChevron(bool chevron);
  void setPill(bool pill);
  void setIcon(const IconRef& icon);
  void setTheme(const Theme& theme);
  // The button may become narrower than its text, which it then elides, showing the whole text
  // as its tool tip; for buttons in panels whose width does not follow the language.
  void setElidesText(bool elides);

  bool isIconOnly() const { return m_iconOnly; }
  bool hasChevron() const { return m_chevron; }
  bool isPill() const { return m_pill; }
  IconRef iconRef() const { return m_icon; }
  int variant() const { return m_variant; }
  // Half the shorter side for a pill, else 10.
  double cornerRadius() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  IconRef m_icon;
  int m_variant;
  Theme m_theme;
  bool m_iconOnly = false;
  bool m_chevron = false;
  bool m_pill = false;
  bool m_elides = false;
  // The room the text has at the current width.
  int textRoom() const;
  int textRoomFor(int width) const;
};

}  // namespace dravik::ui
