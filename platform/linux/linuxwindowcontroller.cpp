#include "platform/linux/linuxwindowcontroller.h"

#include "platform/linux/framelessresizer.h"
#include "platform/linux/screenmap.h"
#include "platform/linux/screensettle.h"
#include "platform/linux/xcbsupport.h"

#include <QGuiApplication>
#include <QTimer>

#include <xcb/shape.h>

#include <cstring>

namespace dravik::platform {

namespace {

void addNetWmStates(QWindow* window, const QList<const char*>& names);

// Qt rewrites _NET_WM_STATE from its own flags when it maps a window, so states set on a hidden
// window are lost: ask the window manager again once the window is shown. Each request adds a
// state, so asking twice (the manager may see the request before it manages the window) is
// harmless.
void addNetWmStatesWhenShown(QWindow* window, const QList<const char*>& names)
{
  auto* guard = new QObject(window);
  QObject::connect(window, &QWindow::visibleChanged, guard, [window, names, guard](bool visible) {
    if (!visible) return;
    for (int delay : {50, 400}) {
      QTimer::singleShot(delay, window, [window, names] {
        if (window->isVisible()) addNetWmStates(window, names);
      });
    }
    guard->deleteLater();
  });
}

// Adds EWMH states: through the window manager when the window is mapped, else on the
// property it reads at map time and again once it is shown.
void addNetWmStates(QWindow* window, const QList<const char*>& names)
{
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  std::unique_lock<std::mutex> lock;
  x11::XcbConnection* conn = x11::sharedConnection(&lock);
  if (!conn) return;
  if (!window->handle()) {
    // Asking for winId() here would create the native window before its owner has finished
    // setting it up; the states follow once the window is shown.
    lock.unlock();
    addNetWmStatesWhenShown(window, names);
    return;
  }
  xcb_connection_t* c = conn->get();
  const xcb_window_t id = xcb_window_t(window->winId());
  const xcb_atom_t netWmState = conn->atom("_NET_WM_STATE");
  QList<xcb_atom_t> atoms;
  for (const char* name : names) atoms.append(conn->atom(name));
  if (window->isVisible()) {
    for (xcb_atom_t atom : atoms) {
      xcb_client_message_event_t msg;
      memset(&msg, 0, sizeof msg);
      msg.response_type = XCB_CLIENT_MESSAGE;
      msg.format = 32;
      msg.window = id;
      msg.type = netWmState;
      msg.data.data32[0] = 1;  // add
      msg.data.data32[1] = atom;
      msg.data.data32[3] = 1;  // from an application
      xcb_send_event(c, 0, conn->root(),
                     XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                     reinterpret_cast<const char*>(&msg));
    }
  } else {
    QByteArray existing = x11::windowProperty(c, id, netWmState, XCB_ATOM_ATOM);
    for (xcb_atom_t atom : atoms) {
      if (!existing.contains(QByteArray(reinterpret_cast<const char*>(&atom), 4)))
        existing.append(reinterpret_cast<const char*>(&atom), 4);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, netWmState, XCB_ATOM_ATOM, 32,
                        uint32_t(existing.size() / 4), existing.constData());
    xcb_flush(c);
    lock.unlock();
    addNetWmStatesWhenShown(window, names);
    return;
  }
  xcb_flush(c);
}

// Asks the window manager to show the window on every desktop (_NET_WM_DESKTOP 0xFFFFFFFF; not
// every manager knows the sticky state), now when shown and each time it is shown again.
void showOnAllDesktops(QWindow* window)
{
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  const auto ask = [window] {
    if (!window->isVisible() || !window->handle()) return;
    std::unique_lock<std::mutex> lock;
    x11::XcbConnection* conn = x11::sharedConnection(&lock);
    if (!conn) return;
    xcb_client_message_event_t msg;
    memset(&msg, 0, sizeof msg);
    msg.response_type = XCB_CLIENT_MESSAGE;
    msg.format = 32;
    msg.window = xcb_window_t(window->winId());
    msg.type = conn->atom("_NET_WM_DESKTOP");
    msg.data.data32[0] = 0xFFFFFFFFu;
    msg.data.data32[1] = 1;  // from an application
    xcb_send_event(conn->get(), 0, conn->root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&msg));
    xcb_flush(conn->get());
  };
  QObject::connect(window, &QWindow::visibleChanged, window, [window, ask](bool visible) {
    if (!visible) return;
    for (int delay : {50, 400}) QTimer::singleShot(delay, window, ask);
  });
  ask();
}

}  // namespace

void LinuxWindowController::prepareWindow(QWindow* window, int style)
{
  if (!window) return;
  switch (style) {
    case OverlayStyle:
      window->setFlags(window->flags() | Qt::Tool | Qt::WindowStaysOnTopHint);
      addNetWmStates(window, {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR",
                              "_NET_WM_STATE_SKIP_PAGER"});
      break;
    case ToolStyle:
      // Pinned pictures stay in sight when the user switches desktops.
      window->setFlags(window->flags() | Qt::Tool | Qt::WindowStaysOnTopHint);
      addNetWmStates(window, {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR",
                              "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_STICKY"});
      showOnAllDesktops(window);
      break;
    case NoActivateStyle:
      window->setFlags(window->flags() | Qt::Tool | Qt::WindowStaysOnTopHint |
                       Qt::WindowDoesNotAcceptFocus);
      addNetWmStates(window, {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR",
                              "_NET_WM_STATE_SKIP_PAGER"});
      break;
    case FramelessMainStyle:
      if (!window->findChild<FramelessResizer*>(QString(), Qt::FindDirectChildrenOnly))
        new FramelessResizer(window);
      break;
    default:
      break;
  }
}

void LinuxWindowController::activateWindow(QWindow* window)
{
  if (!window) {
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
      if (w->isVisible()) {
        window = w;
        break;
      }
    }
  }
  if (!window) return;
  window->raise();
  window->requestActivate();
}

void LinuxWindowController::setClickThrough(QWindow* window, bool on)
{
  if (!window) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) {
    IWindowController::setClickThrough(window, on);
    return;
  }
  if (window->flags() & Qt::WindowTransparentForInput)
    window->setFlag(Qt::WindowTransparentForInput, false);
  // Qt's own connection: the window may have been created on it a moment ago, unflushed.
  xcb_connection_t* c = x11->connection();
  const auto id = xcb_window_t(window->winId());
  if (on)
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, id,
                         0, 0, 0, nullptr);
  else
    xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, id, 0, 0, XCB_PIXMAP_NONE);
  xcb_flush(c);
}

void LinuxWindowController::afterWindowsLeftScreen(const QList<ClosedWindow>& windows,
                                                   QObject* context, std::function<void()> then)
{
  if (QGuiApplication::platformName() != QLatin1String("xcb") || windows.isEmpty()) {
    IWindowController::afterWindowsLeftScreen(windows, context, std::move(then));
    return;
  }
  QList<ScreenSettleWait::Area> areas;
  const QList<ScreenMap::Entry> screens = ScreenMap::entries();
  for (const ClosedWindow& window : windows) {
    ScreenSettleWait::Area area;
    area.id = quint32(window.id);
    area.movingBeneath = window.movingBeneath;
    const QPoint topLeft = ScreenMap::toPhysical(window.rect.topLeft(), screens);
    const QPoint bottomRight =
        ScreenMap::toPhysical(QPointF(window.rect.x() + window.rect.width(),
                                      window.rect.y() + window.rect.height()),
                              screens);
    area.rect = QRect(topLeft, bottomRight - QPoint(1, 1));
    // Its own picture tells it apart on the screen only at the size it has there.
    if (window.look.size() == area.rect.size())
      area.look = window.look.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    areas.append(area);
  }
  new ScreenSettleWait(areas, context, std::move(then));
}

}  // namespace dravik::platform
