#include "ui/kit/windowchrome.h"

#include "ui/kit/painthelpers.h"
#include "ui/kit/windowborder.h"
#include "ui/kit/windowbuttons.h"
#include "ui/kit/windowresizegrip.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace dravik::ui {

namespace {

// One corner of a translucent window, above every other child: it clears what they painted
// outside the rounded outline, anti-aliased, so the compositor blends the edge with what lies
// beneath, and draws the border's arc again over the cut.
class CornerCut : public QWidget {
 public:
  CornerCut(const QColor& border, QWidget* window) : QWidget(window), m_border(border)
  {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(WindowChrome::CornerRadius, WindowChrome::CornerRadius);
  }

  void setBorder(const QColor& border)
  {
    m_border = border;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override
  {
    const QRectF window(QPointF(-x(), -y()), QSizeF(parentWidget()->size()));
    const double r = WindowChrome::CornerRadius;
    QPainterPath outside;
    outside.addRect(QRectF(rect()));
    QPainterPath inside;
    inside.addRoundedRect(window, r, r);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillPath(outside.subtracted(inside), Qt::black);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(m_border, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(window.adjusted(0.5, 0.5, -0.5, -0.5), r - 0.5, r - 0.5);
  }

 private:
  QColor m_border;
};

// The border, the corner cuts and the resize edges sit above the window's content and the
// border covers all of it. Accessibility tools that ask what lies under a point take the topmost
// child that contains it, so they would name the border instead of the button beneath; with no
// extent of their own the chrome's parts are passed over.
class ChromePartAccessible : public QAccessibleWidget {
 public:
  explicit ChromePartAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole)
  {
  }
  QRect rect() const override { return {}; }
  QAccessible::State state() const override
  {
    QAccessible::State s = QAccessibleWidget::state();
    s.invisible = true;
    s.focusable = false;
    return s;
  }
};

QAccessibleInterface* chromePartAccessible(const QString&, QObject* object)
{
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (dynamic_cast<WindowBorder*>(widget) || dynamic_cast<WindowResizeGrip*>(widget) ||
      dynamic_cast<CornerCut*>(widget))
    return new ChromePartAccessible(widget);
  return nullptr;
}

}  // namespace

WindowChrome::WindowChrome(QWidget* window, const Theme& theme, int titleBarHeight,
                           bool withButtons)
    : QObject(window), m_window(window), m_titleBarHeight(titleBarHeight)
{
  static const bool accessibleInstalled = [] {
    QAccessible::installFactory(chromePartAccessible);
    return true;
  }();
  Q_UNUSED(accessibleInstalled);
  // Translucency has to be asked for before the native window exists, and only pays off while
  // a compositor blends the window; without one the shape alone cuts the corners.
  if (!window->testAttribute(Qt::WA_WState_Created) && windowsAreComposited(window)) {
    window->setAttribute(Qt::WA_TranslucentBackground);
    for (int i = 0; i < 4; ++i) m_corners.append(new CornerCut(theme.windowBorder, window));
  }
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
  for (QWidget* corner : std::as_const(m_corners))
    static_cast<CornerCut*>(corner)->setBorder(theme.windowBorder);
}

QRegion WindowChrome::shapeFor(const QSize& size, bool rounded)
{
  const QRect rect(QPoint(0, 0), size);
  if (!rounded || size.width() < 4 * CornerRadius || size.height() < 4 * CornerRadius)
    return QRegion(rect);
  return roundedRectRegion(rect, CornerRadius);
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
  if (!m_corners.isEmpty()) {
    const int right = m_window->width() - CornerRadius;
    const int bottom = m_window->height() - CornerRadius;
    const QPoint places[] = {{0, 0}, {right, 0}, {0, bottom}, {right, bottom}};
    for (int i = 0; i < m_corners.size(); ++i) {
      m_corners[i]->move(places[i]);
      m_corners[i]->setVisible(rounded);
    }
  }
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
  // The corners cut whatever was painted before them, covers included.
  for (QWidget* corner : std::as_const(m_corners)) corner->raise();
}

bool WindowChrome::eventFilter(QObject* watched, QEvent* event)
{
  if (watched != m_window) return false;
  switch (event->type()) {
    case QEvent::Paint:
      // A translucent window gets no background of its own: fill it as an opaque window would
      // be filled, before its own painting and its children's.
      if (!m_corners.isEmpty()) {
        QPainter p(m_window);
        p.fillRect(static_cast<QPaintEvent*>(event)->rect(), m_window->palette().window());
      }
      break;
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
