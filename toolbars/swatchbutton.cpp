/*
 * Paints a disc in the given colour, with a ring when selected; both are fixed at construction, so
 * a new selection needs a new button.
 */
#include "toolbars/swatchbutton.h"

#include "annotation/toolnames.h"

#include <QPainter>

namespace dravik::ui {

SwatchButton::SwatchButton(const QString& color, bool selected, QWidget* parent)
    : QAbstractButton(parent), m_color(color), m_selected(selected)
{
  setFixedSize(22, 22);
  setCursor(Qt::PointingHandCursor);
  setToolTip(color);
  setObjectName(QStringLiteral("swatchButton"));
  setFocusPolicy(Qt::NoFocus);
}

void SwatchButton::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect());
  painter.setPen(QPen(QColor(contrastShadeColor(m_color)), 1));
  painter.setBrush(QColor(m_color));
  painter.drawEllipse(r.adjusted(4, 4, -4, -4));
  if (m_selected) {
    // The ring is 20 pixels across and the disc 14, which leaves a gap of about 3 pixels between
    // them.
    painter.setPen(QPen(QColor(QStringLiteral("#007DFF")), 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(r.adjusted(1, 1, -1, -1));
  }
}

}  // namespace dravik::ui
