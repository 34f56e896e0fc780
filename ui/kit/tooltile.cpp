#include "ui/kit/tooltile.h"

#include "ui/kit/icons.h"

#include <QPainter>

namespace dravik::ui {

ToolTile::ToolTile(const QString& text, int glyph, QWidget* parent)
    : QToolButton(parent), m_theme(lightTheme()), m_glyph(glyph)
{
  setText(text);
  setToolTip(text);
  setCheckable(true);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  setFixedSize(62, 56);
  setAttribute(Qt::WA_Hover);
}

void ToolTile::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

int ToolTile::captionPixelSize() const
{
  QFont f = font();
  f.setPixelSize(9);
  f.setWeight(isChecked() ? QFont::DemiBold : QFont::Normal);
  return QFontMetrics(f).horizontalAdvance(text()) > width() - 2 ? 8 : 9;
}

void ToolTile::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const bool checked = isChecked();
  QColor bg = underMouse() ? m_theme.controlHover : m_theme.control;
  if (checked) bg = withAlpha(m_theme.accent, m_theme.dark ? 0.26 : 0.13);
  p.setBrush(bg);
  p.drawRoundedRect(QRectF(rect()), 12, 12);
  const QColor glyphColor = checked ? m_theme.accent : m_theme.studioText;
  cachedIcon(IconRef(m_glyph), glyphColor, 22).paint(&p, QRect((width() - 22) / 2, 9, 22, 22));
  QFont f = font();
  f.setPixelSize(captionPixelSize());
  f.setWeight(checked ? QFont::DemiBold : QFont::Normal);
  p.setFont(f);
  p.setPen(checked ? m_theme.accent : m_theme.studioTextSecondary);
  const QString caption = QFontMetrics(f).elidedText(text(), Qt::ElideRight, width() - 2);
  p.drawText(QRect(1, 34, width() - 2, 16), Qt::AlignHCenter | Qt::AlignTop, caption);
}

}  // namespace dravik::ui
