/*
 * Paints a rounded card from its own copy of the theme, so a theme change reaches it only through
 * setTheme.
 */
#include "ui/kit/studiocard.h"

#include <QPainter>

namespace dravik::ui {

StudioCard::StudioCard(const Theme& theme, QWidget* parent, double radius)
    : QWidget(parent), m_theme(theme), m_radius(radius)
{
}

void StudioCard::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

void StudioCard::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(m_theme.cardBorder, 1));
  p.setBrush(m_theme.card);
  // The half-pixel inset keeps the 1-pixel border sharp and unclipped.
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
}

}  // namespace dravik::ui
