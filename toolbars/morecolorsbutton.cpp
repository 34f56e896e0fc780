/*
 * Paints a small round hue wheel with a white centre dot and leaves click handling to
 * QAbstractButton.
 */
#include "toolbars/morecolorsbutton.h"

#include <QConicalGradient>
#include <QCoreApplication>
#include <QPainter>

namespace dravik::ui {

MoreColorsButton::MoreColorsButton(QWidget* parent) : QAbstractButton(parent)
{
  setFixedSize(22, 22);
  setCursor(Qt::PointingHandCursor);
  setToolTip(QCoreApplication::translate("dravik::ui::MoreColorsButton", "更多颜色 / 我的颜色"));
  setObjectName(QStringLiteral("moreColors"));
  setFocusPolicy(Qt::NoFocus);
  // Requests a repaint when the pointer enters or leaves, which the hover-dependent centre dot
  // needs.
  setAttribute(Qt::WA_Hover);
}

void MoreColorsButton::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF disc = QRectF(rect()).adjusted(4, 4, -4, -4);
  QConicalGradient gradient(disc.center(), 90);
  // Seven stops span the hue circle: k = 3 gives hue 0.5, and the last, 0.9999, meets the first
  // one's red without a visible seam.
  for (int k = 0; k <= 6; ++k)
    gradient.setColorAt(k / 6.0, QColor::fromHsvF(k == 6 ? 0.9999f : k / 6.0f, 0.85f, 1.0f, 1.0f));
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawEllipse(disc);
  painter.setBrush(QColor(255, 255, 255, underMouse() ? 235 : 200));
  painter.drawEllipse(disc.center(), 2.6, 2.6);
}

}  // namespace dravik::ui
