/*
 * Draws a tool button wholly by hand: the hover or checked background first, then an 18-pixel icon
 * slot and, if wanted, a label below it. The setters only store state and ask for a repaint.
 * labelFont serves both painting and measuring, which keeps labelFits in step with what is drawn.
 */
#include "toolbars/panelbutton.h"

#include "toolbars/panelstyle.h"

#include <QFontMetrics>
#include <QPainter>

namespace dravik::ui {

PanelButton::PanelButton(const Theme& theme, QWidget* parent) : QToolButton(parent), m_theme(theme)
{
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
}

void PanelButton::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

void PanelButton::setShowLabel(bool show)
{
  m_showLabel = show;
  update();
}

QFont PanelButton::labelFont(bool checked) const
{
  QFont f = font();
  f.setPixelSize(10);
  f.setWeight(checked ? QFont::Medium : QFont::Normal);
  return f;
}

// Measures with the checked weight whatever the current state, so the answer does not change when
// the button is toggled.
bool PanelButton::labelFits() const
{
  return QFontMetrics(labelFont(true)).horizontalAdvance(text()) <= width();
}

void PanelButton::setIcons(const QIcon& normal, const QIcon& checked, int iconSize)
{
  m_normalIcon = normal;
  m_checkedIcon = checked;
  m_iconPixels = iconSize;
  update();
}

void PanelButton::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.save();
  const QRectF r = QRectF(rect());
  const bool checked = isChecked();
  if (!checked && underMouse() && isEnabled()) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(scaledAlpha(m_theme.toolChecked, 0.5));
    painter.drawRoundedRect(r, 9, 9);
  } else if (checked) {
    painter.setPen(QPen(m_theme.toolCheckedBorder, 1));
    painter.setBrush(m_theme.toolChecked);
    painter.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
  }
  // Scales about the centre: without the two translations the enlargement would grow from the
  // top-left corner and shift the content. The background is already drawn and keeps its size.
  if (checked) {
    const QPointF c = r.center();
    painter.translate(c);
    painter.scale(1.05, 1.05);
    painter.translate(-c);
  }
  painter.setOpacity(isEnabled() ? 1.0 : 0.4);
  const QFont f = labelFont(checked);
  painter.setFont(f);
  const QFontMetrics fm(f);
  // Icon and label are centred as one block: with a height of 48 and a font height of 12, 18 + 3 +
  // 12 = 33 starts at 7.5.
  const double contentHeight = m_showLabel ? 18 + 3 + fm.height() : 18;
  const double contentTop = r.top() + (r.height() - contentHeight) / 2;
  const QRectF iconBox(r.center().x() - 9, contentTop, 18, 18);
  const QIcon& icon = checked ? m_checkedIcon : m_normalIcon;
  if (!icon.isNull()) {
    const QRectF square(iconBox.center().x() - m_iconPixels / 2.0,
                        iconBox.center().y() - m_iconPixels / 2.0, m_iconPixels, m_iconPixels);
    // Normal and Off are fixed because the checked picture is a separate icon and the disabled
    // look comes from the opacity.
    icon.paint(&painter, square.toAlignedRect(), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
  }
  if (m_showLabel) {
    painter.setPen(checked ? m_theme.toolText : m_theme.toolTextMuted);
    // A title wider than the button (some translations) is elided; the tool tip has it whole.
    painter.drawText(QRectF(r.left(), iconBox.bottom() + 3, r.width(), fm.height()),
                     Qt::AlignHCenter | Qt::AlignTop,
                     fm.elidedText(text(), Qt::ElideRight, int(r.width())));
  }
  painter.restore();
}

}  // namespace dravik::ui
