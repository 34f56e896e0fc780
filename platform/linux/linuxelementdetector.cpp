// glib headers use "signals" as a name; include them before Qt defines it away.
#include <atspi/atspi.h>

#include "platform/linux/linuxelementdetector.h"

#include "platform/linux/atspinode.h"
#include "platform/linux/ownelements.h"
#include "platform/linux/screenmap.h"
#include "platform/linux/xcbsupport.h"
#include "platform/screenutils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <xcb/shape.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace dravik::platform {

namespace {

constexpr int kMinWindowSide = 24;

QList<quint32> cardinals(const QByteArray& data)
{
  QList<quint32> values;
  for (int i = 0; i + 4 <= data.size(); i += 4) {
    quint32 v;
    memcpy(&v, data.constData() + i, 4);
    values.append(v);
  }
  return values;
}

QString appOfPid(qint64 pid)
{
  if (pid <= 0) return {};
  const QString target = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
  return target.isEmpty() ? QString() : QFileInfo(target).completeBaseName();
}

// A window that names no process (no _NET_WM_PID: remote clients, some toolkits) still names
// its class: "instance\0class\0". The class is the program's name as its makers spell it.
QString appOfWindowClass(const QByteArray& wmClass)
{
  const QList<QByteArray> parts = wmClass.split('\0');
  const QByteArray name = parts.value(1).isEmpty() ? parts.value(0) : parts.value(1);
  return QString::fromLocal8Bit(name).left(255);
}

struct X11Window {
  xcb_window_t id;
  QRect frame;  // physical
};

// The windows of the display, topmost first, with everything a window list filters on.
QList<WindowInfo> listWindows(x11::XcbConnection* conn, bool withOwn)
{
  xcb_connection_t* c = conn->get();
  const xcb_window_t root = conn->root();
  const qint64 ownPid = getpid();
  const xcb_atom_t stackingAtom = conn->atom("_NET_CLIENT_LIST_STACKING", true);
  QList<quint32> order = cardinals(x11::windowProperty(c, root, stackingAtom, XCB_ATOM_WINDOW));
  const bool managed = !order.isEmpty();
  if (!managed) {
    // No window manager: the root's children in stacking order are the top-level windows.
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (tree) {
      const xcb_window_t* kids = xcb_query_tree_children(tree);
      for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) order.append(kids[i]);
      free(tree);
    }
  }
  const xcb_atom_t pidAtom = conn->atom("_NET_WM_PID");
  const xcb_atom_t nameAtom = conn->atom("_NET_WM_NAME");
  const xcb_atom_t utf8Atom = conn->atom("UTF8_STRING");
  const xcb_atom_t stateAtom = conn->atom("_NET_WM_STATE");
  const xcb_atom_t hiddenAtom = conn->atom("_NET_WM_STATE_HIDDEN");
  const xcb_atom_t skipTaskbarAtom = conn->atom("_NET_WM_STATE_SKIP_TASKBAR");
  const xcb_atom_t typeAtom = conn->atom("_NET_WM_WINDOW_TYPE");
  const xcb_atom_t normalAtom = conn->atom("_NET_WM_WINDOW_TYPE_NORMAL");
  const xcb_atom_t dialogAtom = conn->atom("_NET_WM_WINDOW_TYPE_DIALOG");
  const xcb_atom_t desktopAtom = conn->atom("_NET_WM_DESKTOP");
  const xcb_atom_t extentsAtom = conn->atom("_NET_FRAME_EXTENTS");
  const QList<quint32> current = cardinals(
      x11::windowProperty(c, root, conn->atom("_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL, 1));

  // Every request of every window goes out before the first reply is read: one round trip for
  // the whole list instead of a dozen per window, so a crowded desktop costs no more time.
  struct Pending {
    xcb_window_t window;
    xcb_get_window_attributes_cookie_t attrs;
    xcb_get_property_cookie_t pid, state, type, hints, desktop, extents, wmClass, netName, wmName;
    xcb_get_geometry_cookie_t geometry;
    xcb_translate_coordinates_cookie_t position;
  };
  auto property = [c](xcb_window_t w, xcb_atom_t atom, xcb_atom_t type, quint32 longs) {
    const xcb_atom_t asked = atom == XCB_ATOM_NONE ? xcb_atom_t(XCB_ATOM_WM_NAME) : atom;
    return xcb_get_property(c, 0, w, asked, type, 0, longs);
  };
  auto value = [c](xcb_get_property_cookie_t cookie, xcb_atom_t atom) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    QByteArray data;
    if (reply && reply->type != XCB_ATOM_NONE && atom != XCB_ATOM_NONE)
      data = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                        xcb_get_property_value_length(reply));
    free(reply);
    return data;
  };
  QList<Pending> pending;
  pending.reserve(order.size());
  for (int i = order.size() - 1; i >= 0; --i) {
    const xcb_window_t w = order.at(i);
    pending.append({w, xcb_get_window_attributes(c, w), property(w, pidAtom, XCB_ATOM_CARDINAL, 1),
                    property(w, stateAtom, XCB_ATOM_ATOM, 64),
                    property(w, typeAtom, XCB_ATOM_ATOM, 64),
                    property(w, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 9),
                    property(w, desktopAtom, XCB_ATOM_CARDINAL, 1),
                    property(w, extentsAtom, XCB_ATOM_CARDINAL, 4),
                    property(w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 1024),
                    property(w, nameAtom, utf8Atom, 1024),
                    property(w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 1024), xcb_get_geometry(c, w),
                    xcb_translate_coordinates(c, w, root, 0, 0)});
  }

  QList<WindowInfo> result;
  for (const Pending& p : pending) {
    // All replies are read, also of windows skipped early, so none is left queued.
    xcb_get_window_attributes_reply_t* attrs =
        xcb_get_window_attributes_reply(c, p.attrs, nullptr);
    const QList<quint32> pid = cardinals(value(p.pid, pidAtom));
    const QList<quint32> states = cardinals(value(p.state, stateAtom));
    const QList<quint32> types = cardinals(value(p.type, typeAtom));
    const QList<quint32> hints = cardinals(value(p.hints, XCB_ATOM_WM_HINTS));
    const QList<quint32> desktop = cardinals(value(p.desktop, desktopAtom));
    const QList<quint32> extents = cardinals(value(p.extents, extentsAtom));
    const QByteArray wmClass = value(p.wmClass, XCB_ATOM_WM_CLASS);
    const QByteArray netName = value(p.netName, nameAtom);
    const QByteArray wmName = value(p.wmName, XCB_ATOM_WM_NAME);
    xcb_get_geometry_reply_t* geo = xcb_get_geometry_reply(c, p.geometry, nullptr);
    xcb_translate_coordinates_reply_t* pos =
        xcb_translate_coordinates_reply(c, p.position, nullptr);
    const bool complete = attrs && geo && pos;
    const bool viewable = attrs && attrs->map_state == XCB_MAP_STATE_VIEWABLE;
    const bool inputOnly = attrs && attrs->_class == XCB_WINDOW_CLASS_INPUT_ONLY;
    const bool overrideRedirect = attrs && attrs->override_redirect;
    QRect frame = complete ? QRect(pos->dst_x, pos->dst_y, geo->width, geo->height) : QRect();
    free(attrs);
    free(geo);
    free(pos);
    if (!complete || !viewable || inputOnly) continue;
    const qint64 windowPid = pid.isEmpty() ? 0 : qint64(pid.first());
    const bool own = windowPid == ownPid;
    if (own && !withOwn) continue;
    // The program's own windows count whatever their kind: pins and bars are tool windows.
    if (!own && !managed && overrideRedirect) continue;
    if (states.contains(hiddenAtom) || (!own && states.contains(skipTaskbarAtom)))
      continue;  // minimised, or a tool window without a taskbar entry
    if (!own && !types.isEmpty() && !types.contains(normalAtom) && !types.contains(dialogAtom))
      continue;  // docks, toolbars, menus, tooltips, splash screens, the desktop
    if (!own && hints.size() >= 2 && (hints.at(0) & 1) && hints.at(1) == 0)
      continue;  // never takes the focus
    if (!desktop.isEmpty() && !current.isEmpty() && desktop.first() != 0xFFFFFFFFu &&
        desktop.first() != current.first())
      continue;  // on another virtual desktop
    // The visible frame: the client area grown by the decorations the manager drew around it.
    if (extents.size() == 4)
      frame.adjust(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
    if (frame.width() < kMinWindowSide || frame.height() < kMinWindowSide) continue;

    WindowInfo info;
    info.id = p.window;
    info.pid = windowPid;
    info.rect = physicalToLogical(frame);
    // This program by the name it shows, not by its file name.
    info.app = own ? QCoreApplication::applicationName() : QString();
    if (info.app.isEmpty()) info.app = appOfPid(windowPid);
    if (info.app.isEmpty()) info.app = appOfWindowClass(wmClass);
    info.title = netName.isEmpty() ? QString::fromLatin1(wmName) : QString::fromUtf8(netName);
    info.title.truncate(255);
    result.append(info);
  }
  return result;
}

// A window with an empty input shape lets every click through to what is below it.
bool passesInputThrough(xcb_connection_t* c, xcb_window_t window)
{
  const xcb_query_extension_reply_t* shape = xcb_get_extension_data(c, &xcb_shape_id);
  if (!shape || !shape->present) return false;
  xcb_shape_get_rectangles_reply_t* rects = xcb_shape_get_rectangles_reply(
      c, xcb_shape_get_rectangles(c, window, XCB_SHAPE_SK_INPUT), nullptr);
  const bool empty = rects && xcb_shape_get_rectangles_rectangles_length(rects) == 0;
  free(rects);
  return empty;
}

bool onGuiThread()
{
  return QCoreApplication::instance() &&
         QThread::currentThread() == QCoreApplication::instance()->thread();
}

// The client area of a top-level X window in physical pixels; empty when it is gone.
QRect clientRectOf(xcb_window_t window)
{
  std::unique_lock<std::mutex> lock;
  x11::XcbConnection* conn = x11::sharedConnection(&lock);
  if (!conn) return {};
  xcb_connection_t* c = conn->get();
  xcb_get_geometry_reply_t* geo = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
  xcb_translate_coordinates_reply_t* pos = xcb_translate_coordinates_reply(
      c, xcb_translate_coordinates(c, window, conn->root(), 0, 0), nullptr);
  QRect rect;
  if (geo && pos) rect = QRect(pos->dst_x, pos->dst_y, geo->width, geo->height);
  free(geo);
  free(pos);
  return rect;
}

// Whether an accessible window name belongs to an X window title. Qt shows "<title> — <display
// name>" in the title bar but names the accessible window by the title alone.
bool titleMatches(const QString& accessibleName, const QString& xTitle)
{
  if (xTitle.isEmpty() || accessibleName.isEmpty()) return false;
  return accessibleName == xTitle ||
         xTitle.startsWith(accessibleName + QStringLiteral(" \u2014 "));
}

// The accessibility window of `pid` under a physical point that stands for the X window with
// client area `client` and title `title`. A program's windows can share a title, and one
// stacked below can hold the point too: the bounds tell them apart, the title only breaks ties.
std::unique_ptr<AtspiNode> atspiWindowAt(qint64 pid, const QPoint& physical, const QRect& client,
                                         const QString& title)
{
  std::unique_ptr<AtspiNode> best;
  int bestScore = -1;
  for (std::unique_ptr<AtspiNode>& w : AtspiNode::windowsOf(pid)) {
    QRect r;
    if (!w->bounds(&r) || !r.contains(physical) || !w->isShowing()) continue;
    const int score =
        (!client.isEmpty() && r == client ? 2 : 0) + (titleMatches(w->name(), title) ? 1 : 0);
    if (score > bestScore) {
      best = std::move(w);
      bestScore = score;
    }
  }
  return best;
}

}  // namespace

LinuxElementDetector::LinuxElementDetector()
{
  ownelements::startNotingPresses();
}

QList<WindowInfo> LinuxElementDetector::windows()
{
  if (onGuiThread()) ScreenMap::refresh();
  std::unique_lock<std::mutex> lock;
  x11::XcbConnection* conn = x11::sharedConnection(&lock);
  if (!conn) return {};
  return listWindows(conn, false);
}

QList<WindowInfo> LinuxElementDetector::allWindows()
{
  if (onGuiThread()) ScreenMap::refresh();
  std::unique_lock<std::mutex> lock;
  x11::XcbConnection* conn = x11::sharedConnection(&lock);
  if (!conn) return {};
  return listWindows(conn, true);
}

bool LinuxElementDetector::isAvailable()
{
  std::lock_guard<std::mutex> lock(AtspiNode::lock());
  return AtspiNode::initialise();
}

QList<QRectF> LinuxElementDetector::elementsAt(const QPointF& point, qint64 pid)
{
  if (pid <= 0) return {};
  WindowInfo picked;
  for (const WindowInfo& w : windows()) {
    if (w.pid == pid && w.rect.contains(point)) {
      picked = w;
      break;
    }
  }
  if (picked.id == 0) return {};
  const QPoint physical = logicalToPhysical(point);
  const QRect client = clientRectOf(xcb_window_t(picked.id));
  QList<QRect> chain;
  {
    std::lock_guard<std::mutex> lock(AtspiNode::lock());
    if (!AtspiNode::initialise()) return {};
    std::unique_ptr<AtspiNode> window = atspiWindowAt(pid, physical, client, picked.title);
    if (!window) return {};
    chain = walkElementChain(*window, physical);
  }
  return logicalElementChain(chain);
}

ElementDescription LinuxElementDetector::describeAt(const QPointF& point, qint64 pid)
{
  ElementDescription description;
  const QPoint physical = logicalToPhysical(point);
  // The caller saw this program's window under the point when the press came, and Qt has
  // delivered that press: the click may have closed the window since (a click that starts long
  // work and then hides it), so the element is taken as it was at the press.
  if (pid == getpid())
    if (std::optional<ElementDescription> noted = ownelements::notedPressAt(physical, 0))
      return *noted;
  // The program under the point, whatever the caller thinks it is; this program's own windows
  // included (a guide may show this program), except those every click passes through.
  WindowInfo picked;
  const QList<WindowInfo> candidates = allWindows();
  {
    std::unique_lock<std::mutex> lock;
    x11::XcbConnection* conn = x11::sharedConnection(&lock);
    if (!conn) return description;
    for (const WindowInfo& w : candidates) {
      if (w.rect.contains(point) && !passesInputThrough(conn->get(), xcb_window_t(w.id))) {
        picked = w;
        break;
      }
    }
  }
  if (picked.id == 0) return description;
  if (picked.pid == getpid()) {
    // Asked right after a press: the element as it was when the press arrived, if Qt has
    // delivered it by now or does so shortly. On a loaded two-core machine delivery took more
    // than 300 ms; the bus asked instead is answered by the same GUI thread, so waiting longer
    // here costs nothing that asking the bus would not.
    if (std::optional<ElementDescription> noted = ownelements::notedPressAt(physical, 1500))
      return *noted;
    if (onGuiThread()) return ownelements::describeNow(physical);
  }
  const QRect client = clientRectOf(xcb_window_t(picked.id));
  std::lock_guard<std::mutex> lock(AtspiNode::lock());
  if (!AtspiNode::initialise()) return description;
  std::unique_ptr<AtspiNode> window = atspiWindowAt(picked.pid, physical, client, picked.title);
  if (!window) return description;
  std::unique_ptr<ElementNode> deepest;
  walkElementChain(*window, physical, {}, &deepest);
  AtspiNode* element = deepest ? static_cast<AtspiNode*>(deepest.get()) : window.get();
  description.role = roleWord(element->role());
  description.name = element->name().trimmed().left(80);
  description.help = element->description().trimmed().left(120);
  return description;
}

}  // namespace dravik::platform
