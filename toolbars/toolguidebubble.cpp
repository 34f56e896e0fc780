/*
 * Draws a fixed width text bubble with an arrow above or below its body and a close cross at the
 * right. The text sets the body height, and the arrow side shifts the body, the text and the cross
 * together. A press on the cross only emits dismissed; hiding the bubble is left to the receiver.
 */
#include "toolbars/toolguidebubble.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace dravik::ui {

namespace {

constexpr int kWidth = 260;
constexpr int kArrowHeight = 7;
const QColor kBubbleColor(0, 125, 255);

QFont bubbleFont(const QFont& base)
{
  QFont f = base;
  f.setPixelSize(12);
  f.setWeight(QFont::Medium);
  return f;
}

}  // namespace

ToolGuideBubble::ToolGuideBubble(QWidget* parent) : QWidget(parent)
{
  setCursor(Qt::ArrowCursor);
  setFixedWidth(kWidth);
  setFixedHeight(m_bodyHeight + kArrowHeight);
}

// Wraps at 214 pixels, the width paintEvent draws with, which ends at 226, left of the cross at
// 232. A text 30 high gives a body of 46; one of 15 would give 31 and is raised to 36.
void ToolGuideBubble::setText(const QString& text)
{
  m_text = text;
  const QFontMetrics fm(bubbleFont(font()));
  const QRect bounds = fm.boundingRect(QRect(0, 0, 214, 1000), Qt::TextWordWrap, text);
  m_bodyHeight = qMax(36, bounds.height() + 16);
  setFixedHeight(m_bodyHeight + kArrowHeight);
  update();
}

// Keeps the arrow off the ends: 5 becomes 16 and 300 becomes 244.
void ToolGuideBubble::setArrow(int x, bool down)
{
  m_arrowX = qBound(16, x, 244);
  m_arrowDown = down;
  update();
}

QRect ToolGuideBubble::closeRect() const
{
  const int bodyTop = m_arrowDown ? 0 : kArrowHeight;
  return QRect(232, bodyTop + (m_bodyHeight - 20) / 2, 20, 20);
}

void ToolGuideBubble::mousePressEvent(QMouseEvent* event)
{
  // The margin of 4 widens the 20 pixel cross to a 28 pixel target.
  if (closeRect().adjusted(-4, -4, 4, 4).contains(event->position().toPoint())) emit dismissed();
  event->accept();
}

void ToolGuideBubble::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const int bodyTop = m_arrowDown ? 0 : kArrowHeight;
  painter.setPen(Qt::NoPen);
  painter.setBrush(kBubbleColor);
  painter.drawRoundedRect(QRectF(0, bodyTop, kWidth, m_bodyHeight), 12, 12);

  // The arrow's base reaches half a pixel into the body so that antialiasing leaves no seam.
  QPainterPath arrow;
  if (m_arrowDown) {
    const double b = bodyTop + m_bodyHeight;
    arrow.moveTo(m_arrowX - 7, b - 0.5);
    arrow.lineTo(m_arrowX, b + kArrowHeight);
    arrow.lineTo(m_arrowX + 7, b - 0.5);
  } else {
    arrow.moveTo(m_arrowX - 7, bodyTop + 0.5);
    arrow.lineTo(m_arrowX, 0);
    arrow.lineTo(m_arrowX + 7, bodyTop + 0.5);
  }
  arrow.closeSubpath();
  painter.drawPath(arrow);

  painter.setPen(Qt::white);
  painter.setFont(bubbleFont(font()));
  painter.drawText(QRectF(12, bodyTop + 8, 214, m_bodyHeight - 16),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_text);

  QPen pen(Qt::white, 1.6);
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  const QPointF c = QRectF(closeRect()).center();
  painter.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
  painter.drawLine(c + QPointF(-4, 4), c + QPointF(4, -4));
}

}  // namespace dravik::ui
