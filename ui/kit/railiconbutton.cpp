/*
 * Replaces the tool button's painting with a rounded background and a centred 20-pixel icon, both
 * chosen by state, while checking, clicking and the tool tip stay with QToolButton.
 */
#include "ui/kit/railiconbutton.h"

#include "ui/kit/icons.h"

#include <QPainter>

namespace dravik::ui {

RailIconButton::RailIconButton(const QString& text, const IconRef& icon, const Theme& theme,
                               QWidget* parent)
    : QToolButton(parent), m_theme(theme), m_icon(icon)
{
  setText(text);
  setToolTip(text);
  setCheckable(true);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  setFixedSize(40, 40);
  // Makes Qt repaint on enter and leave; without it the hover fill could appear late or linger.
  setAttribute(Qt::WA_Hover);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void RailIconButton::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

QSize RailIconButton::sizeHint() const
{
  return {40, 40};
}

void RailIconButton::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
  p.setPen(Qt::NoPen);
  // Checked wins over hover, so the pointer does not change a checked button. A disabled checked
  // button keeps this fill while its icon takes the disabled colour.
  if (isChecked()) {
    p.setBrush(withAlpha(m_theme.accent, m_theme.dark ? 0.24 : 0.12));
    p.drawRoundedRect(r, 10, 10);
  } else if (underMouse() && isEnabled()) {
    p.setBrush(m_theme.controlHover);
    p.drawRoundedRect(r, 10, 10);
  }
  const QColor color = !isEnabled()  ? m_theme.studioTextDisabled
                       : isChecked() ? m_theme.accent
                                     : m_theme.studioText;
  cachedIcon(m_icon, color, 20).paint(&p, QRect((width() - 20) / 2, (height() - 20) / 2, 20, 20));
}

}  // namespace dravik::ui
