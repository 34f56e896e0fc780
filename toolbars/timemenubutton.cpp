/*
 * Draws a clock glyph and a small down chevron over a background whose strength follows the mouse
 * state. The base class painting is not called, so this is the button's whole look.
 */
#include "toolbars/timemenubutton.h"

#include "toolbars/panelstyle.h"
#include "ui/kit/icons.h"

#include <QPainter>
#include <QPainterPath>

namespace dravik::ui {

TimeMenuButton::TimeMenuButton(const Theme& theme, QWidget* parent)
    : QToolButton(parent), m_theme(theme)
{
  setFixedSize(44, 32);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
  setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void TimeMenuButton::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect());
  // Pressed is tested first because the pointer is normally still over a pressed button. A factor
  // of 0 makes the colour transparent, and the background is then skipped.
  const double factor = isDown() ? 0.9 : (underMouse() ? 0.5 : 0.0);
  const QColor hover = scaledAlpha(m_theme.toolChecked, factor);
  if (hover.alpha() > 0) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(hover);
    painter.drawRoundedRect(r, 8, 8);
  }
  const double cy = r.center().y();
  paintParamGlyph(painter, QStringLiteral("clock"), QRectF(r.left() + 6, cy - 9, 18, 18),
                  m_theme.toolIcon);
  QPen pen(m_theme.toolIcon, 1.5);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // At a width of 44 the chevron is centred on 33.5 and spans 30.3 to 36.7, clear of the glyph box
  // that ends at 24.
  const double x0 = r.right() - 10.5;
  const double y0 = cy + 0.5;
  QPainterPath chevron;
  chevron.moveTo(x0 - 3.2, y0 - 1.6);
  chevron.lineTo(x0, y0 + 1.6);
  chevron.lineTo(x0 + 3.2, y0 - 1.6);
  painter.drawPath(chevron);
}

}  // namespace dravik::ui
