/*
 * Paints a narrow tool button that shows either a chevron or a gear, depending on the mode last
 * given to setTheme. Hovering adds a rounded background behind the glyph.
 */
#include "toolbars/expandbutton.h"

#include "toolbars/panelstyle.h"
#include "ui/kit/icons.h"

#include <QPainter>
#include <QPainterPath>

namespace dravik::ui {

ExpandButton::ExpandButton(QWidget* parent) : QToolButton(parent)
{
  setFixedWidth(20);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  // Makes Qt repaint on enter and leave, so the underMouse() background appears and vanishes.
  setAttribute(Qt::WA_Hover);
}

void ExpandButton::setTheme(const Theme& theme, bool configureMode)
{
  m_theme = theme;
  m_configureMode = configureMode;
  update();
}

void ExpandButton::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect());
  if (underMouse()) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(scaledAlpha(m_theme.toolChecked, 0.5));
    painter.drawRoundedRect(r, 8, 8);
  }
  const QPointF c = r.center();
  if (m_configureMode) {
    // The 18-pixel square leaves one pixel on either side of the 20-pixel width.
    paintGearGlyph(painter, QRectF(c.x() - 9, c.y() - 9, 18, 18), m_theme.toolIcon);
    return;
  }
  QPen pen(m_theme.toolIcon, 1.7);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  QPainterPath chevron;
  // Starts and ends 2 right of the centre with the bend 2 left of it, so the chevron points left.
  chevron.moveTo(c.x() + 2, c.y() - 4);
  chevron.lineTo(c.x() - 2, c.y());
  chevron.lineTo(c.x() + 2, c.y() + 4);
  painter.drawPath(chevron);
}

}  // namespace dravik::ui
