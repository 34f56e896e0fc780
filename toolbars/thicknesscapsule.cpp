/*
 * Shows a stroke width and turns wheel movement into whole steps for a callback. The width is set
 * only in the constructor, so showing a changed value takes a new capsule.
 */
#include "toolbars/thicknesscapsule.h"

#include "annotation/toolnames.h"
#include "annotation/wheelsteps.h"

#include <QCoreApplication>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace dravik::ui {

ThicknessCapsule::ThicknessCapsule(const Theme& theme, const QString& color, double width,
                                   std::function<void(int)> onStep, QWidget* parent)
    : QWidget(parent), m_theme(theme), m_color(color), m_width(width), m_onStep(std::move(onStep))
{
  setFixedSize(66, 36);
  setToolTip(QCoreApplication::translate("dravik::ui::ThicknessCapsule", "线宽（悬停滚轮调整）"));
}

void ThicknessCapsule::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(m_theme.dark ? QColor(255, 255, 255, 20) : QColor(0, 0, 0, 13));
  painter.drawRoundedRect(QRectF(rect()), 10, 10);
  // Only the dot is limited: a width of 40 draws a 24-pixel dot beside the number 40. At its
  // largest the dot spans x 8 to 32, clear of the text at 36.
  const double d = qBound(3.0, m_width, 24.0);
  painter.setPen(QPen(QColor(contrastShadeColor(m_color)), 1));
  painter.setBrush(QColor(m_color));
  painter.drawEllipse(QPointF(20, height() / 2.0), d / 2, d / 2);
  QFont f = font();
  f.setPixelSize(14);
  f.setWeight(QFont::Medium);
  painter.setFont(f);
  painter.setPen(m_theme.toolIcon);
  painter.drawText(QRect(36, 0, width() - 44, height()), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(static_cast<long long>(std::round(m_width))));
}

void ThicknessCapsule::wheelEvent(QWheelEvent* event)
{
  m_accumulator += static_cast<int>(wheelDeltaY(*event));
  // Small deltas add up until they reach 40: two of 30 give one step and leave 20. Division
  // truncates towards zero, so -50 gives -1 and leaves -10.
  const int steps = m_accumulator / 40;
  if (steps != 0) {
    m_accumulator -= steps * 40;
    if (m_onStep) m_onStep(steps);
  }
  // Accepted even without a full step, so the wheel event does not go on to the parent.
  event->accept();
}

}  // namespace dravik::ui
