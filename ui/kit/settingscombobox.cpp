/*
 * Draws a combo box field by hand and sizes it to its longest entry, while QComboBox keeps the
 * items, the selection and the drop-down list. Setting a theme recolours both the painted field
 * and the separate list window. Hover events only flip a flag and ask for a repaint, which reads
 * it. A free function also supplies font family names with duplicates removed.
 */
#include "ui/kit/settingscombobox.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QPainter>
#include <QSet>

namespace dravik::ui {

namespace {
// sizeHint measures with this font and paintEvent draws with it, so the width asked for matches
// the text on screen.
QFont fieldFont(const QFont& base)
{
  QFont f = base;
  f.setPixelSize(13);
  return f;
}
}  // namespace

SettingsComboBox::SettingsComboBox(QWidget* parent) : QComboBox(parent), m_theme(lightTheme())
{
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
}

void SettingsComboBox::setTheme(const Theme& theme)
{
  m_theme = theme;
  // The list that drops down is a window of its own with the application's palette: it takes
  // the theme's colours too, so a dark field does not open a light list.
  QPalette palette = view()->palette();
  const QColor base = theme.dark ? theme.surfaceRaised : QColor(Qt::white);
  for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
    palette.setColor(role, base);
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
    palette.setColor(role, theme.text);
  palette.setColor(QPalette::Highlight, theme.accent);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  view()->setPalette(palette);
  // The palette also goes to the window around the list, so its margins match. The test against
  // window() keeps it off the window that holds the field.
  if (QWidget* popup = view()->window(); popup && popup != window()) popup->setPalette(palette);
  update();
}

QStringList uniqueFontFamilies()
{
  // The font database names a family once per foundry that has it ("Nimbus Sans [URW]" beside
  // "Nimbus Sans"): the list shows each family once, by its plain name.
  QStringList out;
  QSet<QString> seen;
  for (const QString& family : QFontDatabase::families()) {
    QString name = family;
    const qsizetype bracket = name.indexOf(QLatin1String(" ["));
    // "Nimbus Sans [URW]" has its bracket at 11 and becomes "Nimbus Sans". Requiring a position
    // above 0 means the cut can't leave an empty name.
    if (bracket > 0 && name.endsWith(QLatin1Char(']'))) name.truncate(bracket);
    if (seen.contains(name)) continue;
    seen.insert(name);
    out.append(name);
  }
  return out;
}

QSize SettingsComboBox::sizeHint() const
{
  const QFontMetrics fm(fieldFont(font()));
  int widest = 0;
  for (int i = 0; i < count(); ++i) widest = std::max(widest, fm.horizontalAdvance(itemText(i)));
  // A widest entry of 100 gives a width of 146. Without an icon, paintEvent then has int(145.5 -
  // 22 - 11.5) = 112 pixels for the text, so it isn't elided.
  return {std::max(widest + 46, minimumWidth()), 30};
}

void SettingsComboBox::enterEvent(QEnterEvent* event)
{
  m_hovered = true;
  update();
  QComboBox::enterEvent(event);
}

void SettingsComboBox::leaveEvent(QEvent* event)
{
  m_hovered = false;
  update();
  QComboBox::leaveEvent(event);
}

void SettingsComboBox::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // A 1-pixel pen is centred on its path, so the half-pixel inset keeps the border inside the
  // widget and sharp.
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(m_theme.controlBorder, 1));
  p.setBrush(m_theme.dark ? QColor(255, 255, 255, 18) : QColor(Qt::white));
  p.drawRoundedRect(r, 7, 7);
  if (m_hovered) {
    p.setPen(Qt::NoPen);
    p.setBrush(m_theme.hover);
    p.drawRoundedRect(r, 7, 7);
  }
  const QFont f = fieldFont(font());
  p.setFont(f);
  double x = r.left() + 11;
  const QIcon icon = itemIcon(currentIndex());
  // With no current item the index is -1, the icon is null and the text starts at the left
  // padding.
  if (!icon.isNull()) {
    QSize is = iconSize();
    if (!is.isValid()) is = QSize(16, 16);
    icon.paint(&p,
               QRect(int(x), int(r.center().y() - is.height() / 2.0), is.width(), is.height()));
    x += is.width() + 6;
  }
  // The 22 pixels kept free on the right hold the chevrons, which are centred 14 from the edge. A
  // very narrow field gives 0 instead of a negative width.
  const int textWidth = std::max(0, int(r.right() - 22 - x));
  const QString text = QFontMetrics(f).elidedText(currentText(), Qt::ElideRight, textWidth);
  p.setPen(isEnabled() ? m_theme.text : m_theme.textSecondary);
  p.drawText(QRectF(x, r.top(), textWidth, r.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
  p.setPen(QPen(m_theme.textSecondary, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const double cx = r.right() - 14;
  const double cy = r.center().y();
  const QPointF up[] = {{cx - 3.2, cy - 1.8}, {cx, cy - 5}, {cx + 3.2, cy - 1.8}};
  const QPointF down[] = {{cx - 3.2, cy + 1.8}, {cx, cy + 5}, {cx + 3.2, cy + 1.8}};
  p.drawPolyline(up, 3);
  p.drawPolyline(down, 3);
}

}  // namespace dravik::ui
