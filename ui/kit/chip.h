#pragma once

#include "ui/kit/theme.h"

#include <QImage>
#include <QToolButton>

namespace dravik::ui {

// A checkable tile with a caption and an optional picture above it.
class Chip : public QToolButton {
 public:
  explicit Chip(const QString& text, QWidget* parent = nullptr);
  void setImage(const QImage& image);
  const QImage& image() const { return m_image; }
  void setTheme(const Theme& theme);
  // The width the caption needs to be drawn whole, checked (bold) or not, margins included.
  int captionWidth() const;
  // As wide as the caption: a tile is never laid out narrower than its text.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Theme m_theme;
  QImage m_image;
};

}  // namespace dravik::ui
