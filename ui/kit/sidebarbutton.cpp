/*
 * Paints checkable sidebar entries, each a coloured tile with a white glyph followed by its text.
 * One kind number picks both the tile colour and the glyph, so the two switches have to be kept in
 * step. Checked state comes from QAbstractButton, hover from a flag set by the enter and leave
 * events, and painting combines them. The glyph painter is a free function that can draw into
 * other rectangles and colours too.
 */
#include "ui/kit/sidebarbutton.h"

#include "ui/kit/icons.h"

#include <QPainter>
#include <QPainterPath>

namespace dravik::ui {

SidebarButton::SidebarButton(int iconKind, const QString& text, QWidget* parent)
    : QAbstractButton(parent), m_iconKind(iconKind), m_theme(lightTheme())
{
  setText(text);
  setCheckable(true);
  // Exclusion works among auto-exclusive buttons with the same parent, so the entries of one
  // sidebar must share a parent widget.
  setAutoExclusive(true);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  setMinimumHeight(40);
}

QSize SidebarButton::sizeHint() const
{
  return {176, 40};
}

void SidebarButton::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

// Kinds without a case, such as 0 and 8, get the grey of the default branch.
QColor SidebarButton::tileColor(int kind)
{
  switch (kind) {
    case 1:
      return {10, 132, 255};
    case 2:
      return {52, 199, 89};
    case 3:
      return {255, 159, 10};
    case 4:
      return {255, 59, 48};
    case 5:
      return {175, 82, 222};
    case 6:
      return {99, 99, 106};
    case 7:
      return {50, 173, 230};
    default:
      return {142, 142, 147};
  }
}

void SidebarButton::enterEvent(QEnterEvent*)
{
  m_hovered = true;
  update();
}

void SidebarButton::leaveEvent(QEvent*)
{
  m_hovered = false;
  update();
}

void SidebarButton::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // Leaving a pixel free above and below keeps the highlights of entries stacked without spacing 2
  // pixels apart.
  const QRectF r = QRectF(rect()).adjusted(0, 1, 0, -1);
  p.setPen(Qt::NoPen);
  // Checked wins over hover, so the current entry looks the same with the pointer on it.
  if (isChecked()) {
    p.setBrush(m_theme.settingsSelection);
    p.drawRoundedRect(r, 10, 10);
  } else if (m_hovered) {
    p.setBrush(m_theme.hover);
    p.drawRoundedRect(r, 10, 10);
  }
  const QRectF tile(r.left() + 8, r.center().y() - 13, 26, 26);
  p.setBrush(tileColor(m_iconKind));
  p.drawRoundedRect(tile, 7, 7);
  // The inset of 4.5 on each side turns the 26-pixel tile into a 17-pixel glyph box.
  paintSidebarGlyph(&p, m_iconKind, tile.adjusted(4.5, 4.5, -4.5, -4.5), Qt::white);
  QFont f = font();
  f.setPixelSize(14);
  f.setWeight(isChecked() ? QFont::Medium : QFont::Normal);
  p.setFont(f);
  p.setPen(m_theme.text);
  // The tile ends at 34, so text from 44 leaves a gap of 10; the width less 52 leaves 8 free on
  // the right.
  p.drawText(QRectF(r.left() + 44, r.top(), r.width() - 52, r.height()),
             Qt::AlignLeft | Qt::AlignVCenter, text());
}

// Some kinds are handed to shared glyph painters and return before the painter state is saved. The
// others are drawn here between save and restore, and an unknown kind draws nothing.
void paintSidebarGlyph(QPainter* painter, int kind, const QRectF& rect, const QColor& color)
{
  switch (kind) {
    case 0:
      paintGearGlyph(*painter, rect, color);
      return;
    case 2:
      paintToolGlyph(*painter, 22, rect, color);
      return;
    case 3:
      paintToolGlyph(*painter, 24, rect, color);
      return;
    case 4:
      paintToolGlyph(*painter, 18, rect, color);
      return;
    default:
      break;
  }
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  // Both axes scale by the width, so the rectangle should be square. At 17 pixels wide, one unit
  // is about 0.71 pixels and the stroke about 1.3.
  const double u = rect.width() / 24.0;
  auto pt = [&](double x, double y) { return QPointF(rect.left() + x * u, rect.top() + y * u); };
  const QPen stroke(color, 1.8 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter->setPen(stroke);
  painter->setBrush(Qt::NoBrush);
  // Leaves the painter with no pen and a solid brush, so outlines have to be drawn before the
  // first disc of a glyph.
  auto disc = [&](double x, double y, double r) {
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawEllipse(pt(x, y), r * u, r * u);
  };
  auto polyline = [&](std::initializer_list<QPointF> points) {
    QPolygonF poly;
    for (const QPointF& q : points) poly << pt(q.x(), q.y());
    painter->drawPolyline(poly);
  };
  switch (kind) {
    case 1:
      polyline({{3.5, 8.5}, {3.5, 3.5}, {8.5, 3.5}});
      polyline({{15.5, 3.5}, {20.5, 3.5}, {20.5, 8.5}});
      polyline({{20.5, 15.5}, {20.5, 20.5}, {15.5, 20.5}});
      polyline({{8.5, 20.5}, {3.5, 20.5}, {3.5, 15.5}});
      disc(12, 12, 1.9);
      break;
    case 5:
      for (int i = 0; i < 3; ++i) {
        const double y = 6.5 + 5.5 * i;
        painter->drawEllipse(pt(5.8, y), 1.7 * u, 1.7 * u);
        painter->drawLine(pt(10.2, y), pt(20, y));
      }
      break;
    case 6:
      painter->drawRoundedRect(QRectF(pt(3, 6.5), pt(21, 17.5)), 2.2 * u, 2.2 * u);
      for (int row = 0; row < 2; ++row)
        for (int c = 0; c < 4; ++c) disc(6.5 + 3.7 * c, 10 + 3.4 * row, 0.9);
      // Drawn after the dots on purpose: the brush that disc left behind makes this bar solid, not
      // outlined.
      painter->drawRoundedRect(QRectF(pt(8, 15.2), pt(16, 16.4)), 0.6 * u, 0.6 * u);
      break;
    case 7: {
      painter->drawEllipse(pt(12, 8.4), 3.6 * u, 3.6 * u);
      QPainterPath body;
      body.moveTo(pt(4.6, 20));
      body.cubicTo(pt(4.6, 15.4), pt(8, 13.6), pt(12, 13.6));
      body.cubicTo(pt(16, 13.6), pt(19.4, 15.4), pt(19.4, 20));
      painter->drawPath(body);
      break;
    }
    case 8:
      painter->drawEllipse(pt(12, 12), 8.5 * u, 8.5 * u);
      painter->drawLine(pt(12, 11), pt(12, 16.5));
      disc(12, 7.8, 1.1);
      break;
    default:
      break;
  }
  painter->restore();
}

}  // namespace dravik::ui
