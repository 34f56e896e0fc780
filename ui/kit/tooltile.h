#pragma once

#include "ui/kit/theme.h"

#include <QToolButton>

namespace dravik::ui {

// A 62 x 56 checkable tile with a tool glyph and a small caption.
class ToolTile : public QToolButton {
 public:
  ToolTile(const QString& text, int glyph, QWidget* parent = nullptr);
  void setTheme(const Theme& theme);
  int glyph() const { return m_glyph; }
  // The caption's pixel size: 9, or 8 when the caption is wider than the tile.
  int captionPixelSize() const;
  // The caption as drawn at that size: one line; or, when one line is too wide, two lines
  // broken after a space or hyphen where both fit below the glyph; else one line elided.
  QStringList captionLines() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Theme m_theme;
  int m_glyph;
};

}  // namespace dravik::ui
