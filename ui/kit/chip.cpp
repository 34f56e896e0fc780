/*
 * Draws a checkable tile by hand and sizes it by its caption. The setters store a picture or a
 * theme and schedule a repaint; paintEvent then combines both with the checked and hover state.
 * Measuring and painting share captionFont, and the width is taken in the bold checked form, so
 * checking a tile does not change the size it asks for.
 */
#include "ui/kit/chip.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace dravik::ui {

Chip::Chip(const QString& text, QWidget* parent) : QToolButton(parent), m_theme(lightTheme())
{
  setText(text);
  setCheckable(true);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  setMinimumHeight(32);
  // WA_Hover makes Qt repaint on enter and leave, which the underMouse() fill in paintEvent relies
  // on.
  setAttribute(Qt::WA_Hover);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Chip::setImage(const QImage& image)
{
  m_image = image;
  update();
}

void Chip::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

namespace {

QFont captionFont(const QFont& base, bool checked)
{
  QFont f = base;
  f.setPixelSize(12);
  f.setWeight(checked ? QFont::DemiBold : QFont::Normal);
  return f;
}

}  // namespace

int Chip::captionWidth() const
{
  // The outline inset (1) and the caption inset (6) on each side.
  return QFontMetrics(captionFont(font(), true)).horizontalAdvance(text()) + 2 * 7 + 2;
}

QSize Chip::sizeHint() const
{
  return QSize(captionWidth(), QToolButton::sizeHint().height());
}

QSize Chip::minimumSizeHint() const
{
  return QSize(captionWidth(), minimumHeight());
}

void Chip::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The inset of 1 keeps the 1.6 wide outline, which reaches 0.8 outward, inside the widget.
  const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
  const bool checked = isChecked();
  if (checked) {
    p.setBrush(withAlpha(m_theme.accent, m_theme.dark ? 0.2 : 0.1));
    p.setPen(QPen(m_theme.accent, 1.6));
  } else {
    p.setBrush(underMouse() ? m_theme.controlHover : m_theme.control);
    p.setPen(Qt::NoPen);
  }
  p.drawRoundedRect(r, 10, 10);
  QRectF c = r.adjusted(6, 4, -6, -4);
  if (!m_image.isNull()) {
    // At a height of 32, c is 22 high: the picture gets 5, then a gap of 1 leaves 16 for the
    // caption.
    const QRectF picture(c.left(), c.top(), c.width(), c.height() - 17);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(picture, 7, 7);
    p.setClipPath(clip);
    p.drawImage(picture, m_image);
    p.restore();
    c.setTop(picture.bottom() + 1);
  }
  p.setFont(captionFont(font(), checked));
  p.setPen(checked ? m_theme.accent : m_theme.studioText);
  p.drawText(c, Qt::AlignCenter, text());
}

}  // namespace dravik::ui
