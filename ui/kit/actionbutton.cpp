/*
 * A tool button that paints its own background, icon, label and chevron in theme colours. The size
 * hints, the room for text and the painting share the same fixed measures: 24 pixels of side
 * padding, 18 for the icon, 6 for the gap and 20 for the chevron. A change to one of these must be
 * made in sizeHint(), textRoomFor() and paintEvent() together, or labels are cut or sit off
 * centre.
 */
#include "ui/kit/actionbutton.h"

#include "ui/kit/icons.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace dravik::ui {

namespace {

// Measuring and painting both use this font; measuring with the widget's own font would give
// widths that don't match the drawn label.
QFont labelFont(const QFont& base)
{
  QFont f = base;
  f.setPixelSize(12);
  f.setWeight(QFont::Medium);
  return f;
}

const QColor kPrimary(0, 125, 255);

}  // namespace

ActionButton::ActionButton(const QString& text, const IconRef& icon, int variant,
                           const Theme& theme, QWidget* parent)
    : QToolButton(parent), m_icon(icon), m_variant(variant), m_theme(theme)
{
  setText(text);
  setToolTip(text);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  // Makes Qt repaint as the pointer enters and leaves, which the hover fill depends on.
  setAttribute(Qt::WA_Hover);
  setMinimumHeight(32);
}

void ActionButton::setIconOnly(bool iconOnly)
{
  m_iconOnly = iconOnly;
  // sizeHint() depends on this flag, so the layout must ask again; setPill() changes only the
  // painting and needs just update().
  updateGeometry();
  update();
}

void ActionButton::setChevron(bool chevron)
{
  m_chevron = chevron;
  updateGeometry();
  update();
}

void ActionButton::setPill(bool pill)
{
  m_pill = pill;
  update();
}

void ActionButton::setIcon(const IconRef& icon)
{
  m_icon = icon;
  update();
}

void ActionButton::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

double ActionButton::cornerRadius() const
{
  // A pill's ends are half circles: a button 32 high and wider than that gets a radius of 16.
  return m_pill ? std::min(width(), height()) / 2.0 : 10.0;
}

QSize ActionButton::sizeHint() const
{
  if (m_iconOnly) return {32, 32};
  const QFontMetrics fm(labelFont(font()));
  // A 40-pixel label with icon and chevron needs 40 + 24 + 24 + 20 = 108 pixels.
  int w = fm.horizontalAdvance(text()) + 24;
  if (!m_icon.isEmpty()) w += 18 + (text().isEmpty() ? 0 : 6);
  if (m_chevron) w += 20;
  return {std::max(w, 32), 32};
}

QSize ActionButton::minimumSizeHint() const
{
  const QSize whole = sizeHint();
  if (!m_elides || m_iconOnly || text().isEmpty()) return whole;
  const int ellipsis = QFontMetrics(labelFont(font())).horizontalAdvance(QStringLiteral("…"));
  // Everything but the text, plus room for three ellipses, and never more than the full width.
  // With icon, chevron and a 12-pixel ellipsis, a 100-pixel label may shrink from 168 to 68 + 36 =
  // 104, while a 20-pixel label stays at its full 88.
  return {std::min(whole.width(), whole.width() - textRoomFor(whole.width()) + 3 * ellipsis),
          whole.height()};
}

void ActionButton::setElidesText(bool elides)
{
  m_elides = elides;
  updateGeometry();
  update();
}

int ActionButton::textRoom() const
{
  return textRoomFor(width());
}

int ActionButton::textRoomFor(int width) const
{
  int room = width - 24;
  if (!m_icon.isEmpty()) room -= 18 + 6;
  if (m_chevron) room -= 20;
  // Clamped because a button narrower than its fixed parts would give a negative width.
  return std::max(0, room);
}

bool ActionButton::event(QEvent* event)
{
  // The constructor uses the label as tooltip, so this branch applies only once that has been
  // cleared; it then shows the full label when it is cut short.
  if (event->type() == QEvent::ToolTip && m_elides && toolTip().isEmpty() && !m_iconOnly &&
      QFontMetrics(labelFont(font())).horizontalAdvance(text()) > textRoom()) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
    return true;
  }
  return QToolButton::event(event);
}

void ActionButton::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const bool hot = isEnabled() && (underMouse() || isDown());
  QColor fill = Qt::transparent;
  QColor textColor = m_theme.studioText;
  if (m_variant == Primary) {
    fill = hot ? (isDown() ? QColor(0, 107, 224) : QColor(43, 147, 255)) : kPrimary;
    textColor = Qt::white;
    if (!isEnabled()) {
      fill = withAlpha(kPrimary, 0.4);
      textColor = withAlpha(Qt::white, 0.7);
    }
  } else {
    // The checked look takes precedence over the variant's fill; Primary buttons don't show it.
    if (isChecked()) {
      fill = withAlpha(m_theme.accent, m_theme.dark ? 0.26 : 0.14);
      textColor = m_theme.accent;
    } else if (m_variant == Secondary) {
      fill = hot ? m_theme.controlHover : m_theme.control;
    } else if (m_variant == Outline) {
      fill = hot ? m_theme.control : m_theme.card;
    } else if (hot) {
      fill = m_theme.control;
    }
    if (!isEnabled()) textColor = m_theme.studioTextDisabled;
  }
  const double radius = cornerRadius();
  if (m_variant == Outline) {
    p.setPen(QPen(m_theme.dark ? withAlpha(Qt::white, 0.14) : QColor(15, 23, 42, 36), 1));
    p.setBrush(fill);
    // The half-pixel inset centres the one-pixel border on whole pixels and keeps it inside the
    // widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(rect()), radius, radius);
  }

  const QFont font = labelFont(this->font());
  p.setFont(font);
  const QFontMetrics fm(font);
  const bool hasText = !m_iconOnly && !text().isEmpty();
  const QString shown =
      m_elides && hasText ? fm.elidedText(text(), Qt::ElideRight, textRoom()) : text();
  const int textWidth = hasText ? fm.horizontalAdvance(shown) : 0;
  const int iconWidth = m_icon.isEmpty() ? 0 : 18;
  const int gap = hasText && iconWidth > 0 ? 6 : 0;
  const int chevronWidth = m_chevron ? 20 : 0;
  const double total = iconWidth + gap + textWidth + chevronWidth;
  const QPointF c = QRectF(rect()).center();
  // The parts are centred as one group: 18 + 6 + 40 + 20 = 84 pixels in a 108-pixel button start
  // at x = 12.
  double x = c.x() - total / 2;
  if (!m_icon.isEmpty()) {
    cachedIcon(m_icon, textColor, 18)
        .paint(&p, QRect(int(std::lround(x)), int(std::lround(c.y() - 9)), 18, 18));
    x += iconWidth + gap;
  }
  if (hasText) {
    p.setPen(textColor);
    // The 2 extra pixels give the text slack against clipping and are left out of the advance of
    // x.
    p.drawText(QRectF(x, 0, textWidth + 2, height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
    x += textWidth;
  }
  if (m_chevron) {
    // The 6-pixel gap and the 14-pixel icon make up the 20 reserved in chevronWidth.
    cachedIcon(IconRef(QStringLiteral("ed_chevronDown")), textColor, 14)
        .paint(&p, QRect(int(std::lround(x)) + 6, int(std::lround(c.y() - 7)), 14, 14));
  }
}

}  // namespace dravik::ui
