#include "ui/kit/windowchrome.h"

#include "ui/kit/windowborder.h"
#include "ui/kit/windowbuttons.h"
#include "ui/kit/windowresizegrip.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace dravik::ui {

WindowChrome::WindowChrome(QWidget* window, const Theme& theme, int titleBarHeight,
                           bool withButtons)
    : QObject(window), m_window(window), m_titleBarHeight(titleBarHeight)
{
  m_border = new WindowBorder(theme, window);
  if (withButtons) m_buttons = new WindowButtons(theme, 32, window);
  // The frameless window has no frame for the window manager to resize by; these edges
  // stand in for it.
  const Qt::Edges all[] = {Qt::LeftEdge,
                           Qt::RightEdge,
                           Qt::TopEdge,
                           Qt::BottomEdge,
                           Qt::TopEdge | Qt::LeftEdge,
                           Qt::TopEdge | Qt::RightEdge,
                           Qt::BottomEdge | Qt::LeftEdge,
                           Qt::BottomEdge | Qt::RightEdge};
  for (Qt::Edges edges : all) m_grips.append(new WindowResizeGrip(edges, window));
  window->installEventFilter(this);
  relayout();
  scheduleRaise();
}

WindowChrome* WindowChrome::install(QWidget* window, const Theme& theme, int titleBarHeight)
{
  return new WindowChrome(window, theme, titleBarHeight, true);
}

void WindowChrome::setTheme(const Theme& theme)
{
  if (m_buttons) m_buttons->setTheme(theme);
  m_border->setTheme(theme);
}

QRegion WindowChrome::shapeFor(const QSize& size, bool rounded)
{
  const QRect rect(QPoint(0, 0), size);
  if (!rounded || size.width() < 4 * CornerRadius || size.height() < 4 * CornerRadius)
    return QRegion(rect);
  // Built row by row from the circle so that the corner steps are symmetric and no pixel the
  // border paints fully opaque is cut.
  QRegion region(rect.adjusted(0, CornerRadius, 0, -CornerRadius));
  const double r = CornerRadius;
  for (int row = 0; row < CornerRadius; ++row) {
    const double dy = r - (row + 0.5);
    const int inset = int(std::lround(r - std::sqrt(std::max(0.0, r * r - dy * dy))));
    const int width = size.width() - 2 * inset;
    region += QRect(inset, row, width, 1);
    region += QRect(inset, size.height() - 1 - row, width, 1);
  }
  return region;
}

void WindowChrome::relayout()
{
  if (!m_window) return;
  const bool maximized = m_window->isMaximized();
  const bool rounded = !maximized && !m_window->isFullScreen();
  // A shape cuts the corners with or without a compositor; the region is the window's own, so
  // clicks in the cut corners go to what lies beneath.
  const QRegion shape = shapeFor(m_window->size(), rounded);
  if (rounded) {
    if (m_window->mask() != shape) m_window->setMask(shape);
  } else if (!m_window->mask().isEmpty()) {
    m_window->clearMask();
  }
  m_border->setRounded(rounded ? CornerRadius : 0);
  m_border->setGeometry(m_window->rect());
  m_border->setVisible(!maximized);
  for (WindowResizeGrip* grip : std::as_const(m_grips)) {
    grip->place(m_window->size(), ResizeEdge);
    grip->setVisible(!maximized && !m_window->isFullScreen());
  }
  if (m_buttons) {
    const int y = std::max(0, (m_titleBarHeight - m_buttons->height()) / 2);
    m_buttons->setGeometry(m_window->width() - m_buttons->width(), y, m_buttons->width(),
                           m_buttons->height());
  }
}

void WindowChrome::scheduleRaise()
{
  QPointer<WindowChrome> self(this);
  QTimer::singleShot(0, this, [self] {
    if (!self) return;
    self->raiseChrome();
  });
}

void WindowChrome::raiseChrome()
{
  if (!m_window) return;
  m_border->raise();
  for (WindowResizeGrip* grip : std::as_const(m_grips)) grip->raise();
  // The top and top-right edges reach into the buttons; a press there is a click.
  if (m_buttons) m_buttons->raise();
  // A layer covering the window (an in-window dialog's dim sheet) raised itself before this ran
  // and must stay on top, or the chrome would take clicks meant for it.
  QList<QWidget*> covers;
  for (QObject* child : m_window->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget && !widget->isWindow() && widget->isVisible() &&
        widget->objectName() == QLatin1String(CoverName))
      covers.append(widget);
  }
  for (QWidget* cover : std::as_const(covers)) cover->raise();
}

bool WindowChrome::eventFilter(QObject* watched, QEvent* event)
{
  if (watched != m_window) return false;
  switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
      relayout();
      scheduleRaise();
      break;
    case QEvent::WindowStateChange:
      if (m_buttons) m_buttons->setMaximized(m_window->isMaximized());
      relayout();
      scheduleRaise();
      break;
    default:
      break;
  }
  return false;
}

}  // namespace dravik::ui
