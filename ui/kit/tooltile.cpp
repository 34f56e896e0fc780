/*
 * Draws a tool button entirely by itself: a rounded background, a tinted glyph and a caption of
 * one or two lines. The caption's size is chosen first, the line breaks are measured at that size,
 * and painting repeats the same font. Pixel size and weight must therefore agree in all three
 * methods, or the text will not fit as measured.
 */
#include "ui/kit/tooltile.h"

#include "ui/kit/icons.h"

#include <QPainter>

#include <algorithm>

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
  // Repaints the tile as the pointer enters or leaves, which the hover background in paintEvent
  // relies on.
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
  // The room is 60 of the 62 pixels: a caption 60 wide keeps size 9, one of 61 drops to 8. The
  // heavier checked weight can tip this.
  return QFontMetrics(f).horizontalAdvance(text()) > width() - 2 ? 8 : 9;
}

QStringList ToolTile::captionLines() const
{
  QFont f = font();
  f.setPixelSize(captionPixelSize());
  f.setWeight(isChecked() ? QFont::DemiBold : QFont::Normal);
  const QFontMetrics fm(f);
  const int room = width() - 2;
  const QString caption = text();
  if (fm.horizontalAdvance(caption) <= room) return {caption};
  // Long captions of other languages ("Smart-Radierer") read better on two lines than cut: the
  // break that leaves the longer line shortest wins.
  QStringList best;
  // Starting one above the room admits only breaks where both lines fit; on a tie the earlier
  // break stays.
  int bestWidth = room + 1;
  // The separator stays with the first line, giving "Smart-" and "Radierer"; a space is trimmed
  // away.
  for (int i = 1; i < caption.size(); ++i) {
    const QChar c = caption.at(i - 1);
    if (c != QLatin1Char(' ') && c != QLatin1Char('-')) continue;
    const QString first = caption.left(i).trimmed();
    const QString second = caption.mid(i).trimmed();
    if (first.isEmpty() || second.isEmpty()) continue;
    const int wider = std::max(fm.horizontalAdvance(first), fm.horizontalAdvance(second));
    if (wider < bestWidth) {
      bestWidth = wider;
      best = {first, second};
    }
  }
  if (!best.isEmpty()) return best;
  return {fm.elidedText(caption, Qt::ElideRight, room)};
}

void ToolTile::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const bool checked = isChecked();
  QColor bg = underMouse() ? m_theme.controlHover : m_theme.control;
  // The checked colour replaces the hover colour.
  if (checked) bg = withAlpha(m_theme.accent, m_theme.dark ? 0.26 : 0.13);
  p.setBrush(bg);
  p.drawRoundedRect(QRectF(rect()), 12, 12);
  const QStringList lines = captionLines();
  // Two caption lines lift the glyph a little so both fit in the tile.
  const int lift = lines.size() > 1 ? 4 : 0;
  const QColor glyphColor = checked ? m_theme.accent : m_theme.studioText;
  cachedIcon(IconRef(m_glyph), glyphColor, 22)
      .paint(&p, QRect((width() - 22) / 2, 9 - lift, 22, 22));
  QFont f = font();
  f.setPixelSize(captionPixelSize());
  f.setWeight(checked ? QFont::DemiBold : QFont::Normal);
  p.setFont(f);
  p.setPen(checked ? m_theme.accent : m_theme.studioTextSecondary);
  const int lineHeight = QFontMetrics(f).height();
  int y = 34 - lift;
  for (const QString& line : lines) {
    p.drawText(QRect(1, y, width() - 2, lineHeight), Qt::AlignHCenter | Qt::AlignTop, line);
    y += lineHeight;
  }
}

}  // namespace dravik::ui
