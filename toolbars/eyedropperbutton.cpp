/*
 * Paints a flat rounded button with a pipette drawn from vector lines. The three colours come from
 * setColors, and the background switches with the hover and pressed states at paint time.
 */
#include "toolbars/eyedropperbutton.h"

#include <QPainter>
#include <QPainterPath>

namespace dravik::ui {

EyedropperButton::EyedropperButton(QWidget* parent) : QAbstractButton(parent)
{
  setFixedSize(40, 40);
  setCursor(Qt::PointingHandCursor);
  setToolTip(QObject::tr("取色：点一下，再点画面上任意位置吸取颜色（Esc 取消）"));
  setAttribute(Qt::WA_Hover);
  // A click leaves the keyboard focus where it was.
  setFocusPolicy(Qt::NoFocus);
  setObjectName(QStringLiteral("eyedropperButton"));
}

void EyedropperButton::setColors(const QColor& icon, const QColor& normal, const QColor& hover)
{
  m_iconColor = icon;
  m_normalColor = normal;
  m_hoverColor = hover;
  update();
}

void EyedropperButton::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(Qt::NoPen);
  // isDown() keeps the highlight while a press is held, even where underMouse() is false.
  painter.setBrush(underMouse() || isDown() ? m_hoverColor : m_normalColor);
  painter.drawRoundedRect(r, 10, 10);
  // The centre (20, 20) less (12, 12) puts the origin at (8, 8), so the glyph is drawn in its own
  // 24-unit box.
  painter.translate(r.center() - QPointF(12, 12));
  QPen pen(m_iconColor, 1.7);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const QPointF body[] = {{14.2, 5.8}, {18.2, 9.8}, {10.4, 17.6}, {6.4, 13.6}};
  painter.drawPolygon(body, 4);
  painter.drawLine(QPointF(6.4, 13.6), QPointF(4.6, 19.4));
  painter.drawLine(QPointF(4.6, 19.4), QPointF(10.4, 17.6));
  painter.drawLine(QPointF(13.2, 8.8), QPointF(16.0, 11.6));
  // The open curve continues the barrel as the rubber bulb at the upper right.
  QPainterPath bulb(QPointF(15.6, 4.4));
  bulb.cubicTo(QPointF(17.4, 2.8), QPointF(20.2, 3.6), QPointF(20.4, 6.2));
  bulb.cubicTo(QPointF(20.5, 7.4), QPointF(19.9, 8.2), QPointF(19.4, 8.6));
  painter.drawPath(bulb);
}

}  // namespace dravik::ui
