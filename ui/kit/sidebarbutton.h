#pragma once

#include "ui/kit/theme.h"

#include <QAbstractButton>

namespace dravik::ui {

// One page entry of the preferences window's sidebar: a coloured tile with a white glyph and
// the page name. Buttons of one sidebar exclude each other.
class SidebarButton : public QAbstractButton {
  Q_OBJECT

 public:
  SidebarButton(int iconKind, const QString& text, QWidget* parent = nullptr);
  void setTheme(const Theme& theme);
  int iconKind() const { return m_iconKind; }
  QSize sizeHint() const override;
  static QColor tileColor(int kind);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_iconKind;
  Theme m_theme;
  bool m_hovered = false;
};

// The sidebar glyph of a kind, on a 24-unit grid, in one colour.
void paintSidebarGlyph(QPainter* painter, int kind, const QRectF& rect, const QColor& color);

}  // namespace dravik::ui
