#include "record/floatingbar.h"

#include "ui/kit/painthelpers.h"

#include <QMouseEvent>
#include <QPainterPath>
#include <QScreen>
#include <QWindow>

namespace dravik::ui {

FloatingBar::FloatingBar(QWidget* parent) : QWidget(parent) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                 Qt::NoDropShadowWindowHint);
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

QRect FloatingBar::buttonRect(int id) const {
  for (const Button& b : m_buttons) {
    if (b.id == id)
      return b.rect;
  }
  return QRect();
}

void FloatingBar::relayoutTo(const QSize& content, int margin, double radius) {
  const QSize wanted = content + QSize(2 * margin, 2 * margin);
  if (wanted != size()) {
    const int dx = (width() - wanted.width()) / 2;
    // A bar in the lower half of its screen keeps its bottom edge: it grows upwards, so a taller
    // state (the discard question) stays on screen and shrinks back to the same place.
    const QScreen* s = screen();
    bool lower = s && geometry().center().y() > s->geometry().center().y();
    // Next to an area the bar must stay out of (the recorded region) it keeps the edge that
    // faces that area, so the change happens on the far side, as long as that stays on screen.
    if (!m_keepClear.isEmpty() && s) {
      const bool areaAbove = m_keepClear.bottom() < y();
      const bool areaBelow = m_keepClear.top() > y() + height() - 1;
      if (areaAbove != areaBelow) {
        const int keptBottomY = y() + height() - wanted.height();
        const QRect moved(QPoint(x() + dx, areaBelow ? keptBottomY : y()), wanted);
        if (s->geometry().contains(moved)) lower = areaBelow;
      }
    }
    const int dy = lower ? height() - wanted.height() : 0;
    setFixedSize(wanted);
    if (isVisible())
      move(x() + dx, y() + dy);
  }
  QPainterPath shape;
  shape.addRoundedRect(QRectF(QPointF(margin, margin), QSizeF(content)), radius, radius);
  m_contentShape = QRegion(shape.toFillPolygon().toPolygon());
  if (isVisible())
    applyMask();
  m_buttons.clear();
  rebuildButtons(m_buttons);
  if (m_hoverIndex >= m_buttons.size())
    m_hoverIndex = -1;
  m_pressIndex = -1;
  update();
}

bool FloatingBar::isHovered(int id) const {
  return m_hoverIndex >= 0 && m_hoverIndex < m_buttons.size() && m_buttons[m_hoverIndex].id == id;
}

int FloatingBar::buttonAt(const QPoint& pos) const {
  for (int i = 0; i < m_buttons.size(); ++i) {
    if (m_buttons[i].rect.contains(pos))
      return i;
  }
  return -1;
}

void FloatingBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    m_pressIndex = buttonAt(event->position().toPoint());
    m_pressOrigin = event->globalPosition().toPoint();
    m_dragging = false;
    m_movingByHand = false;
  }
  event->accept();
}

void FloatingBar::mouseMoveEvent(QMouseEvent* event) {
  const QPoint global = event->globalPosition().toPoint();
  if ((event->buttons() & Qt::LeftButton) && m_movingByHand) {
    move(m_windowOrigin + global - m_pressOrigin);
    return;
  }
  if ((event->buttons() & Qt::LeftButton) && !m_dragging) {
    if ((global - m_pressOrigin).manhattanLength() < 4)
      return;
    m_dragging = true;
    m_pressIndex = -1;
    // Without a window manager nobody answers a system move: the bar follows the pointer.
    QWindow* window = windowHandle();
    if (!window || !window->startSystemMove()) {
      m_movingByHand = true;
      m_windowOrigin = pos();
      move(m_windowOrigin + global - m_pressOrigin);
    }
    return;
  }
  if (event->buttons() & Qt::LeftButton)
    return;
  const int index = buttonAt(event->position().toPoint());
  if (index != m_hoverIndex) {
    m_hoverIndex = index;
    setCursor(index >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
  }
}

void FloatingBar::mouseReleaseEvent(QMouseEvent* event) {
  const int index = buttonAt(event->position().toPoint());
  const bool click = !m_dragging && index >= 0 && index == m_pressIndex;
  const int id = click ? m_buttons[index].id : -1;
  m_pressIndex = -1;
  m_dragging = false;
  m_movingByHand = false;
  event->accept();
  if (click)
    activate(id);
}

void FloatingBar::applyMask() {
  if (windowsAreComposited(this))
    clearMask();
  else
    setMask(m_contentShape);
}

void FloatingBar::showEvent(QShowEvent* event) {
  applyMask();
  QWidget::showEvent(event);
}

void FloatingBar::leaveEvent(QEvent* event) {
  m_hoverIndex = -1;
  update();
  QWidget::leaveEvent(event);
}

}  // namespace dravik::ui
