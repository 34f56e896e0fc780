/*
 * Paints two colours as the halves of a rounded swatch over a checkerboard, so their opacity can
 * be judged too; setColors stores the pair and schedules the repaint.
 */
#include "toolbars/colorpreview.h"

#include "toolbars/colorpainting.h"

#include <QPainter>
#include <QPainterPath>

namespace dravik::ui {

ColorPreview::ColorPreview(QWidget* parent) : QWidget(parent)
{
  setFixedSize(44, 44);
  setToolTip(QObject::tr("左：原来的颜色　右：现在的颜色"));
}

void ColorPreview::setColors(const QColor& before, const QColor& after)
{
  m_before = before;
  m_after = after;
  update();
}

void ColorPreview::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The one-pixel inset leaves room for the outline, whose pen straddles the edge of r.
  const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
  paintChecker(&painter, r, 6, m_dark);
  QPainterPath clip;
  clip.addRoundedRect(r, 12, 12);
  painter.setClipPath(clip);
  painter.fillRect(QRectF(r.left(), r.top(), r.width() / 2, r.height()), m_before);
  painter.fillRect(QRectF(r.center().x(), r.top(), r.width() / 2, r.height()), m_after);
  // With the clip still on, the outer half of the outline would be cut away.
  painter.setClipping(false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0, 0, 0, 55), 1));
  painter.drawRoundedRect(r, 12, 12);
}

}  // namespace dravik::ui
