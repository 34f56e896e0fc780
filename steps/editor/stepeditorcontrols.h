#pragma once

#include "ui/kit/theme.h"

#include <QColor>
#include <QToolButton>

namespace dravik::ui {

// The text colour (kind 0) and highlight colour (kind 1) buttons of the description's format
// bar: a glyph over a bar in the current colour.
class FmtColorButton : public QToolButton {
 public:
  FmtColorButton(int kind, const Theme& theme, QWidget* parent = nullptr);
  void setTheme(const Theme& theme);
  void setColor(const QColor& colour);
  QColor color() const { return m_color; }
  // The colour the bar is drawn in: the set colour, else the theme's text or track colour.
  QColor barColor() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_kind;
  Theme m_theme;
  QColor m_color;
};

// The "封面" row at the top of the step list card.
class CoverRow : public QToolButton {
 public:
  CoverRow(const Theme& theme, QWidget* parent = nullptr);
  void setTheme(const Theme& theme);
  // The width its title and the line below need.
  int neededWidth() const;
  void retranslate();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  static QString subtitle();

  Theme m_theme;
};

}  // namespace dravik::ui
