/*
 * Paints one title bar button whose kind decides its object name, its text and its symbol. The
 * text is never painted and serves as the tooltip. Theme, maximised state and pointer position
 * feed paintEvent, and a language change sets the text again.
 */
#include "ui/kit/windowcontrolbutton.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

namespace dravik::ui {

WindowControlButton::WindowControlButton(int kind, const Theme& theme, QWidget* parent)
    : QToolButton(parent), m_kind(kind), m_theme(theme)
{
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
  setAttribute(Qt::WA_Hover);
  setFixedWidth(46);
  switch (kind) {
    case Minimize:
      setObjectName(QStringLiteral("windowMinimize"));
      break;
    case Maximize:
      setObjectName(QStringLiteral("windowMaximize"));
      break;
    case Close:
      setObjectName(QStringLiteral("windowClose"));
      break;
    default:
      break;
  }
  // Relies on m_kind being set; an unknown kind keeps an empty text and gets no symbol.
  retranslate();
}

void WindowControlButton::retranslate()
{
  switch (m_kind) {
    case Minimize:
      // The Chinese source text is what appears when no translation is installed for it.
      setText(QCoreApplication::translate("WindowChrome", "最小化"));
      break;
    case Maximize:
      setText(QCoreApplication::translate("WindowChrome", "最大化"));
      break;
    case Close:
      setText(QCoreApplication::translate("WindowChrome", "关闭"));
      break;
    default:
      break;
  }
  setToolTip(text());
}

void WindowControlButton::changeEvent(QEvent* event)
{
  QToolButton::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void WindowControlButton::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

void WindowControlButton::setMaximized(bool maximized)
{
  // Skips the repaint when nothing changes, so callers may repeat the same state freely.
  if (m_maximized == maximized) return;
  m_maximized = maximized;
  update();
}

void WindowControlButton::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  const bool hovered = underMouse();
  if (hovered) p.fillRect(rect(), m_kind == Close ? closeHoverColor() : m_theme.controlHover);
  p.setRenderHint(QPainter::Antialiasing, false);
  // Only the hovered close button switches to white, to stand out on its own hover colour.
  const bool white = hovered && m_kind == Close;
  p.setPen(QPen(white ? QColor(Qt::white) : m_theme.studioText, 1));
  p.setBrush(Qt::NoBrush);
  const QPointF c = QRectF(rect()).center();
  // Puts the centre in the middle of a pixel so that one-pixel lines stay sharp without
  // anti-aliasing: at width 46 the centre 23 becomes 23.5, and the minimise line runs from 18.5 to
  // 28.5.
  const double cx = std::round(c.x()) + 0.5;
  const double cy = std::round(c.y()) + 0.5;
  switch (m_kind) {
    case Minimize:
      p.drawLine(QPointF(cx - 5, cy), QPointF(cx + 5, cy));
      break;
    case Maximize:
      if (!m_maximized) {
        p.drawRect(QRectF(cx - 5, cy - 5, 10, 10));
      } else {
        // The front square reaches from cx - 5 to cx + 3. The three lines rise two pixels from its
        // top edge, so the rear square shows only where it is not covered.
        p.drawRect(QRectF(cx - 5, cy - 3, 8, 8));
        p.drawLine(QPointF(cx - 2, cy - 3), QPointF(cx - 2, cy - 5));
        p.drawLine(QPointF(cx - 2, cy - 5), QPointF(cx + 3, cy - 5));
        p.drawLine(QPointF(cx + 3, cy - 5), QPointF(cx + 3, cy - 3));
      }
      break;
    case Close:
      p.drawLine(QPointF(cx - 5, cy - 5), QPointF(cx + 5, cy + 5));
      p.drawLine(QPointF(cx - 5, cy + 5), QPointF(cx + 5, cy - 5));
      break;
    default:
      break;
  }
}

}  // namespace dravik::ui
