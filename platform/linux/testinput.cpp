/*
 * Posts keyboard and mouse input to the X server for tests and reports on windows, desktops and
 * the save dialog. Input functions build a list of Transitions; send() hands it to a test sink
 * when one is set, and otherwise to the server through XTEST. The queries read window manager
 * properties over the shared connection. A Lock holds that connection's plain std::mutex, so code
 * holding one passes the connection to helpers and must not call a function that takes its own
 * Lock. Key presses and releases share g_mask, which remembers the modifiers put down here.
 */
#include "platform/testinput.h"

#include "platform/linux/screenmap.h"
#include "platform/linux/x11keys.h"
#include "platform/linux/xcbsupport.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <X11/XKBlib.h>
#include <xcb/shape.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace dravik::testinput {
namespace {

using platform::x11::XcbConnection;

// Modifiers that keyList() has put down and not yet taken up. Keys held by the user are not in it;
// modifierFlags() reads those from the server.
quint64 g_mask = 0;
Sink g_sink;

// Keeps the shared connection to one user for as long as the object lives. conn can be null when
// there is no server, so each user tests it or passes it to a helper that does.
struct Lock {
  std::unique_lock<std::mutex> lock;
  XcbConnection* conn = nullptr;
  Lock() { conn = platform::x11::sharedConnection(&lock); }
};

struct ModifierKey {
  quint64 bit;
  int vk;
};
// The order modifiers go down in; they come up in reverse.
constexpr ModifierKey kModifiers[] = {
    {Ctrl, kVkControl}, {Shift, kVkShift}, {Alt, kVkAlt}, {Command, kVkCommand}};

// Gives 0 when there is no connection, the virtual key has no keysym, or no key of the current
// layout produces it. Where several keycodes carry the keysym, the first is taken. The caller must
// hold the Lock.
int keycodeLocked(XcbConnection* conn, int vk)
{
  if (!conn) return 0;
  const uint32_t keysym = platform::x11::keysymFromVirtualKey(vk);
  if (!keysym) return 0;
  xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(conn->get());
  if (!symbols) return 0;
  xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, keysym);
  const int code = codes && codes[0] != XCB_NO_SYMBOL ? codes[0] : 0;
  free(codes);
  xcb_key_symbols_free(symbols);
  return code;
}

// Queues the whole list before checking any answer, so the server receives it in order without a
// round trip between steps. A step that fails makes the result false but does not stop the later
// ones, so releases after a failed press still go out.
bool sendThroughXTest(XcbConnection* conn, const QList<Transition>& list)
{
  if (!conn) return false;
  xcb_connection_t* c = conn->get();
  bool ok = true;
  QList<xcb_void_cookie_t> cookies;
  for (const Transition& t : list) {
    uint8_t type = 0;
    switch (t.kind) {
      case Transition::Key:
        type = t.down ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
        break;
      case Transition::Button:
        type = t.down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE;
        break;
      case Transition::Motion:
        type = XCB_MOTION_NOTIFY;
        break;
    }
    // Keycode 0 means the layout has no such key; it is left out of the request stream and counted
    // as a failure.
    if (t.kind == Transition::Key && t.code <= 0) {
      ok = false;
      continue;
    }
    // For motion, detail 0 means that x and y are absolute positions on the root window.
    // XCB_CURRENT_TIME is 0, which XTEST takes as no delay.
    cookies << xcb_test_fake_input_checked(c, type, uint8_t(t.kind == Transition::Motion ? 0 : t.code),
                                           XCB_CURRENT_TIME, conn->root(), int16_t(t.x),
                                           int16_t(t.y), 0);
  }
  for (const xcb_void_cookie_t& cookie : cookies) {
    if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
      free(error);
      ok = false;
    }
  }
  xcb_flush(c);
  return ok;
}

// An empty list succeeds without needing a server. The Lock is taken here, so callers must have
// let go of theirs.
bool send(const QList<Transition>& list)
{
  if (list.isEmpty()) return true;
  if (g_sink) return g_sink(list);
  Lock l;
  return sendThroughXTest(l.conn, list);
}

Transition keyTransition(XcbConnection* conn, int vk, bool down)
{
  Transition t;
  t.kind = Transition::Key;
  t.vk = vk;
  t.down = down;
  // Without a connection the virtual key itself stands in as the code, so a sink can still tell
  // keys apart.
  t.code = conn ? keycodeLocked(conn, vk) : vk;
  return t;
}

// Wraps a key in the modifiers it needs. With Command requested and nothing held, a press gives
// Command down, key down and sets the bit; the matching release gives key up, Command up and
// clears it. A release must request the same modifiers as its press, or they stay down and stay in
// g_mask.
QList<Transition> keyList(int vk, bool down, quint64 requested)
{
  // Released on return, before send() takes its own Lock on the same mutex.
  Lock l;
  // A test sink without a server still sees the keys, numbered by their virtual keys.
  XcbConnection* conn = l.conn;
  QList<Transition> list;
  if (down) {
    for (const ModifierKey& m : kModifiers) {
      // A modifier that an earlier call put down is not pressed a second time.
      if ((requested & m.bit) && !(g_mask & m.bit)) {
        list << keyTransition(conn, m.vk, true);
        g_mask |= m.bit;
      }
    }
    list << keyTransition(conn, vk, true);
  } else {
    list << keyTransition(conn, vk, false);
    for (int i = int(std::size(kModifiers)) - 1; i >= 0; --i) {
      const ModifierKey& m = kModifiers[i];
      // Only modifiers put down by this code are taken up; one the user holds is left alone.
      if ((requested & m.bit) && (g_mask & m.bit)) {
        list << keyTransition(conn, m.vk, false);
        g_mask &= ~m.bit;
      }
    }
  }
  return list;
}

// Turns Qt's logical coordinates into the root window's pixels. The screen map is refreshed only
// under a QGuiApplication, since a plain QCoreApplication has no screens to read. Callers convert
// before they take a Lock.
QPoint physical(QPointF global)
{
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    platform::ScreenMap::refresh();
  return platform::ScreenMap::toPhysical(global, platform::ScreenMap::entries());
}

Transition motion(QPointF global)
{
  const QPoint p = physical(global);
  Transition t;
  t.kind = Transition::Motion;
  t.x = p.x();
  t.y = p.y();
  return t;
}

Transition button(int number, bool down)
{
  Transition t;
  t.kind = Transition::Button;
  t.code = number;
  t.down = down;
  return t;
}

// A missing or short property reads as 0. Pass found where a stored 0, such as the first desktop,
// must be told apart from no value.
quint32 cardinal(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, bool* found = nullptr)
{
  const QByteArray data = platform::x11::windowProperty(c, w, property, XCB_ATOM_CARDINAL, 1);
  if (found) *found = data.size() >= 4;
  if (data.size() < 4) return 0;
  quint32 v = 0;
  std::memcpy(&v, data.constData(), 4);
  return v;
}

QList<quint32> atomList(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property)
{
  const QByteArray data = platform::x11::windowProperty(c, w, property, XCB_ATOM_ATOM);
  QList<quint32> out;
  // Steps through whole 4-byte values and ignores a shorter tail; memcpy avoids relying on the
  // alignment of the byte array.
  for (int i = 0; i + 4 <= data.size(); i += 4) {
    quint32 v = 0;
    std::memcpy(&v, data.constData() + i, 4);
    out << v;
  }
  return out;
}

// The window manager puts WM_STATE on the client windows it manages, which tells a client from its
// frame. The property's type is the same atom as its name, so the atom is passed twice.
bool hasWmState(XcbConnection* conn, xcb_window_t w)
{
  const xcb_atom_t wmState = conn->atom("WM_STATE");
  return !platform::x11::windowProperty(conn->get(), w, wmState, wmState, 2).isEmpty();
}

// The client window inside a window manager's frame (the frame itself when none is found).
xcb_window_t clientOf(XcbConnection* conn, xcb_window_t w, int depth = 0)
{
  if (hasWmState(conn, w)) return w;
  // A window four levels below the start is still tested, but its children are not searched. A
  // failed search gives XCB_WINDOW_NONE, and the callers then fall back to the window they started
  // from.
  if (depth > 3) return XCB_WINDOW_NONE;
  xcb_connection_t* c = conn->get();
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
  xcb_window_t found = XCB_WINDOW_NONE;
  if (tree) {
    const xcb_window_t* children = xcb_query_tree_children(tree);
    // The server lists children from bottom to top, so going backwards tries the topmost first.
    for (int i = xcb_query_tree_children_length(tree) - 1; i >= 0 && !found; --i)
      found = clientOf(conn, children[i], depth + 1);
    free(tree);
  }
  return found;
}

// The direct child of the root and the client found inside it. For an override-redirect window, or
// where no client is found, both are the same window.
struct TopWindow {
  xcb_window_t top = XCB_WINDOW_NONE;
  xcb_window_t client = XCB_WINDOW_NONE;
  bool overrideRedirect = false;
};

// The mapped top-level windows (frames or override-redirect windows) under a physical point,
// topmost first.
QList<TopWindow> windowsUnder(XcbConnection* conn, QPoint p)
{
  xcb_connection_t* c = conn->get();
  QList<TopWindow> out;
  xcb_query_tree_reply_t* tree =
      xcb_query_tree_reply(c, xcb_query_tree(c, conn->root()), nullptr);
  if (!tree) return out;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  // Bottom to top is the server's order; walking it backwards gives the topmost-first result that
  // windowNumberAt() relies on.
  for (int i = xcb_query_tree_children_length(tree) - 1; i >= 0; --i) {
    const xcb_window_t w = children[i];
    xcb_get_window_attributes_reply_t* attrs =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    // The attributes are null when the window was destroyed after the tree was read; it then
    // counts as not viewable. Input-only windows draw nothing and are passed over.
    const bool viewable = attrs && attrs->map_state == XCB_MAP_STATE_VIEWABLE &&
                          attrs->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
    const bool overrideRedirect = attrs && attrs->override_redirect;
    free(attrs);
    if (!viewable) continue;
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    // The right and bottom edges are outside: a window at x 100 with width 50 covers 100 to 149.
    // Children of the root have their position in root coordinates, the same as p.
    const bool inside = g && p.x() >= g->x && p.y() >= g->y && p.x() < g->x + g->width &&
                        p.y() < g->y + g->height;
    free(g);
    if (!inside) continue;
    TopWindow top;
    top.top = w;
    top.overrideRedirect = overrideRedirect;
    // The window manager does not manage override-redirect windows, so there is no client to look
    // for inside them.
    top.client = overrideRedirect ? w : clientOf(conn, w);
    if (!top.client) top.client = w;
    out << top;
  }
  free(tree);
  return out;
}

// Returns false, with out untouched, when the window no longer exists. Properties are read from w
// itself, so w should be the client and not the frame.
bool fillInfo(XcbConnection* conn, xcb_window_t w, WindowLevelInfo* out)
{
  xcb_connection_t* c = conn->get();
  xcb_get_window_attributes_reply_t* attrs =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
  if (!attrs) return false;
  const bool overrideRedirect = attrs->override_redirect;
  const bool viewable = attrs->map_state == XCB_MAP_STATE_VIEWABLE;
  free(attrs);
  const QList<quint32> states = atomList(c, w, conn->atom("_NET_WM_STATE"));
  const bool above = states.contains(conn->atom("_NET_WM_STATE_ABOVE"));
  const bool fullscreen = states.contains(conn->atom("_NET_WM_STATE_FULLSCREEN"));
  const bool sticky = states.contains(conn->atom("_NET_WM_STATE_STICKY"));
  out->windowNumber = w;
  out->visible = viewable;
  // Override-redirect gives 1000, and so do above and fullscreen together. Above alone gives 3,
  // while fullscreen alone stays at 0.
  out->level = overrideRedirect || (above && fullscreen) ? 1000 : above ? 3 : 0;
  // 0xFFFFFFFF is the window manager hint for all desktops. A window without the property reads as
  // 0 and does not match.
  out->joinsAllSpaces =
      sticky || cardinal(c, w, conn->atom("_NET_WM_DESKTOP")) == 0xFFFFFFFFu || overrideRedirect;
  out->fullScreenAuxiliary = out->level >= 1000;
  out->ignoresMouseEvents = false;
  const xcb_query_extension_reply_t* shape = xcb_get_extension_data(c, &xcb_shape_id);
  if (shape && shape->present) {
    xcb_shape_get_rectangles_reply_t* rects = xcb_shape_get_rectangles_reply(
        c, xcb_shape_get_rectangles(c, w, XCB_SHAPE_SK_INPUT), nullptr);
    // An input shape without rectangles lets clicks fall through to the window beneath. Without
    // the SHAPE extension the answer stays false.
    if (rects) out->ignoresMouseEvents = xcb_shape_get_rectangles_rectangles_length(rects) == 0;
    free(rects);
  }
  return true;
}

// Asks the window manager for something by sending the event to the root with the substructure
// masks it listens on. The event has room for five values, so data must not be longer. A true
// result means the request was sent, not that it was carried out.
bool sendClientMessage(XcbConnection* conn, xcb_window_t window, const char* type,
                       std::initializer_list<quint32> data)
{
  xcb_client_message_event_t event;
  // Clears the data slots the caller does not fill, which would otherwise carry stack contents.
  std::memset(&event, 0, sizeof event);
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = conn->atom(type);
  int i = 0;
  for (quint32 v : data) event.data.data32[i++] = v;
  xcb_send_event(conn->get(), 0, conn->root(),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(conn->get());
  return true;
}

QFileDialog* openSaveDialog()
{
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    if (dialog && dialog->isVisible() && dialog->acceptMode() == QFileDialog::AcceptSave)
      return dialog;
  }
  return nullptr;
}

}  // namespace

QString trustVariable()
{
  return QStringLiteral("DRAVIK_QA_DISPLAY");
}

// Requires DRAVIK_QA_DISPLAY to name the very display in use: ":99" grants input on DISPLAY ":99"
// but not on ":0". An unset or empty variable refuses. The server must also offer XTEST.
bool accessibilityTrusted()
{
  const QByteArray granted = qgetenv("DRAVIK_QA_DISPLAY");
  if (granted.isEmpty() || granted != qgetenv("DISPLAY")) return false;
  Lock l;
  if (!l.conn) return false;
  const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(l.conn->get(), &xcb_test_id);
  return xtest && xtest->present;
}

// There is no prompt to show on this platform, so asking gives the current answer.
bool requestAccessibility()
{
  return accessibilityTrusted();
}

bool postKey(int vk, bool down, bool withCommand)
{
  if (vk < 1 || vk > 255) return false;
  return send(keyList(vk, down, withCommand ? Command : 0));
}

bool postKeyWithModifiers(int vk, bool down, bool command, bool ctrl, bool alt, bool shift)
{
  if (vk < 1 || vk > 255) return false;
  const quint64 requested =
      (ctrl ? Ctrl : 0) | (shift ? Shift : 0) | (alt ? Alt : 0) | (command ? Command : 0);
  return send(keyList(vk, down, requested));
}

quint64 injectedModifiers()
{
  return g_mask;
}

// Reads the server's effective modifiers through Qt's own X connection, so no Lock is needed. They
// include keys the user holds. Off X11 the result is 0. Mod1 and Mod4 are taken as Alt and Super,
// the usual mapping.
quint64 modifierFlags()
{
  Display* display = nullptr;
  if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr)
    display = x11->display();
  if (!display) return 0;
  XkbStateRec state;
  if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) return 0;
  quint64 flags = 0;
  if (state.mods & ControlMask) flags |= Ctrl;
  if (state.mods & ShiftMask) flags |= Shift;
  if (state.mods & Mod1Mask) flags |= Alt;
  if (state.mods & Mod4Mask) flags |= Command;
  return flags;
}

// Takes up the modifier keys the server reports as held, whoever pressed them. With a sink set or
// no connection, only the record in g_mask is cleared.
void releaseStuckModifiers()
{
  g_mask = 0;
  Lock l;
  if (!l.conn || g_sink) return;
  xcb_connection_t* c = l.conn->get();
  xcb_query_keymap_reply_t* keymap = xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr);
  xcb_get_modifier_mapping_reply_t* mapping =
      xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr);
  QList<Transition> ups;
  if (keymap && mapping) {
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(mapping);
    const int perModifier = mapping->keycodes_per_modifier;
    // Shift, Control, Mod1 (Alt) and Mod4 (Super); Lock and NumLock are latches, not held keys.
    for (int modifier : {0, 2, 3, 6}) {
      for (int k = 0; k < perModifier; ++k) {
        // The mapping is a table with one row per modifier: with 4 keycodes per row, Mod4 (row 6)
        // starts at index 24. Unused places hold 0.
        const xcb_keycode_t code = codes[modifier * perModifier + k];
        // The keymap has one bit per keycode: code 37 is bit 5 of byte 4.
        if (code && (keymap->keys[code / 8] & (1 << (code % 8)))) {
          Transition t;
          t.code = code;
          ups << t;
        }
      }
    }
  }
  free(keymap);
  free(mapping);
  // Sent directly because this function still holds the Lock that send() would take.
  sendThroughXTest(l.conn, ups);
}

QPointF cursorPos()
{
  return QCursor::pos();
}

void setCursorPos(QPointF global)
{
  QCursor::setPos(global.toPoint());
}

bool postMouseMove(QPointF global)
{
  return send({motion(global)});
}

// The motion goes in the same list ahead of the button, so the press or release lands at the given
// point. Button 1 is the left one.
bool postMouseButton(QPointF global, bool down)
{
  return send({motion(global), button(1, down)});
}

bool postMouseClick(QPointF global, bool down, int clickCount)
{
  // An X button event carries no click count; the receiving toolkit counts clicks from their
  // timing and position.
  Q_UNUSED(clickCount);
  return postMouseButton(global, down);
}

bool postMouseEvent(QWindow* window, int phase, QPointF local)
{
  if (!window) return false;
  const QPointF global = window->mapToGlobal(local);
  switch (phase) {
    // Moving and dragging are the same motion here, because the server itself keeps track of the
    // buttons that are down.
    case 0:
    case 2:
      return postMouseMove(global);
    case 1:
      return postMouseButton(global, true);
    case 3:
      return postMouseButton(global, false);
    default:
      return false;
  }
}

// X reports wheel steps as clicks of button 4 (up) or 5 (down). For lines = -3 the list is one
// motion and three press and release pairs of button 5; for 0 it is the motion alone.
bool postWheel(QPointF global, int lines)
{
  QList<Transition> list{motion(global)};
  const int number = lines > 0 ? 4 : 5;
  for (int i = 0; i < std::abs(lines); ++i) list << button(number, true) << button(number, false);
  return send(list);
}

bool nativeWindowInfo(quintptr windowId, WindowLevelInfo* out)
{
  Lock l;
  if (!l.conn || !out || !windowId) return false;
  return fillInfo(l.conn, xcb_window_t(windowId), out);
}

// Finds the client when given a frame, and gives back the id itself when no client is found
// inside.
quint32 windowNumber(quintptr windowId)
{
  Lock l;
  if (!l.conn || !windowId) return 0;
  const xcb_window_t client = clientOf(l.conn, xcb_window_t(windowId));
  return client ? client : quint32(windowId);
}

quint32 windowNumberAt(QPointF global)
{
  const QPoint p = physical(global);
  Lock l;
  if (!l.conn) return 0;
  const QList<TopWindow> under = windowsUnder(l.conn, p);
  return under.isEmpty() ? 0 : under.first().client;
}

QString windowsAbove(QPointF global)
{
  const QPoint p = physical(global);
  Lock l;
  if (!l.conn) return {};
  xcb_connection_t* c = l.conn->get();
  QStringList lines;
  for (const TopWindow& top : windowsUnder(l.conn, p)) {
    WindowLevelInfo info;
    fillInfo(l.conn, top.client, &info);
    const QByteArray wmClass =
        platform::x11::windowProperty(c, top.client, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 64);
    const QByteArray title = platform::x11::windowProperty(
        c, top.client, l.conn->atom("_NET_WM_NAME"), l.conn->atom("UTF8_STRING"), 64);
    // WM_CLASS holds the instance and then the class, each ended by a NUL, so index 1 is the
    // class.
    const QList<QByteArray> classes = wmClass.split('\0');
    // Class and title go in through one arg() call, so a percent sign followed by a digit in the
    // class is not taken for a place to fill.
    lines << QStringLiteral("0x%1 level=%2 class=%3 title=%4")
                 .arg(top.client, 0, 16)
                 .arg(info.level)
                 .arg(classes.size() > 1 ? QString::fromUtf8(classes.at(1)) : QString(),
                      QString::fromUtf8(title));
  }
  return lines.join(QLatin1Char('\n'));
}

QString ownAppId()
{
  return QStringLiteral("cn.gremun.dravik");
}

// Gives this program's id when the active window carries our process id, and otherwise the
// window's class. The result is empty when no window is active.
QString frontmostAppId()
{
  Lock l;
  if (!l.conn) return {};
  xcb_connection_t* c = l.conn->get();
  const QByteArray active = platform::x11::windowProperty(
      c, l.conn->root(), l.conn->atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 1);
  if (active.size() < 4) return {};
  xcb_window_t w = 0;
  std::memcpy(&w, active.constData(), 4);
  if (!w) return {};
  bool hasPid = false;
  const quint32 pid = cardinal(c, w, l.conn->atom("_NET_WM_PID"), &hasPid);
  if (hasPid && pid == quint32(getpid())) return ownAppId();
  const QList<QByteArray> classes =
      platform::x11::windowProperty(c, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 64).split('\0');
  return classes.size() > 1 ? QString::fromUtf8(classes.at(1)) : QString();
}

int activeSpace()
{
  Lock l;
  if (!l.conn) return 0;
  return int(cardinal(l.conn->get(), l.conn->root(), l.conn->atom("_NET_CURRENT_DESKTOP")));
}

int desktopCount()
{
  Lock l;
  if (!l.conn) return 0;
  return int(cardinal(l.conn->get(), l.conn->root(), l.conn->atom("_NET_NUMBER_OF_DESKTOPS")));
}

QList<int> currentSpaces()
{
  // One X screen spans every monitor: they all show the same desktop.
  const int active = activeSpace();
  QList<int> out;
  for (int i = 0; i < QGuiApplication::screens().size(); ++i) out << active;
  return out;
}

// An empty list means the desktop is not known, and -1 means the window is on all of them.
QList<int> windowSpaces(quintptr windowId)
{
  Lock l;
  if (!l.conn || !windowId) return {};
  bool found = false;
  const quint32 desktop =
      cardinal(l.conn->get(), xcb_window_t(windowId), l.conn->atom("_NET_WM_DESKTOP"), &found);
  if (!found) return {};
  return {desktop == 0xFFFFFFFFu ? -1 : int(desktop)};
}

bool switchToSpace(int desktop)
{
  Lock l;
  if (!l.conn || desktop < 0) return false;
  const quint32 count = cardinal(l.conn->get(), l.conn->root(),
                                 l.conn->atom("_NET_NUMBER_OF_DESKTOPS"));
  // Desktops count from 0, so with 4 of them 3 is the last accepted. A missing count reads as 0
  // and refuses every request.
  if (quint32(desktop) >= count) return false;
  return sendClientMessage(l.conn, l.conn->root(), "_NET_CURRENT_DESKTOP",
                           {quint32(desktop), XCB_CURRENT_TIME});
}

// Matches either the instance or the class and returns the first hit in the window manager's
// client list, or 0.
quint32 findClientWindow(const QString& windowClass)
{
  Lock l;
  if (!l.conn) return 0;
  xcb_connection_t* c = l.conn->get();
  const QByteArray list = platform::x11::windowProperty(
      c, l.conn->root(), l.conn->atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
  for (int i = 0; i + 4 <= list.size(); i += 4) {
    xcb_window_t w = 0;
    std::memcpy(&w, list.constData() + i, 4);
    const QList<QByteArray> classes =
        platform::x11::windowProperty(c, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 64).split('\0');
    for (const QByteArray& name : classes)
      if (!name.isEmpty() && QString::fromUtf8(name) == windowClass) return w;
  }
  return 0;
}

bool activateWindow(quintptr windowId)
{
  Lock l;
  if (!l.conn || !windowId) return false;
  // Source 2: a pager asks, which window managers obey without focus-stealing checks.
  return sendClientMessage(l.conn, xcb_window_t(windowId), "_NET_ACTIVE_WINDOW",
                           {2, XCB_CURRENT_TIME, 0});
}

// Either pointer may be null. The frame is in Qt's logical coordinates. No Lock is held here,
// since nativeWindowInfo() takes one.
bool savePanelInfo(QRectF* frame, int* level)
{
  QFileDialog* dialog = openSaveDialog();
  if (!dialog) return false;
  if (frame) *frame = dialog->frameGeometry();
  if (level) {
    WindowLevelInfo info;
    nativeWindowInfo(dialog->winId(), &info);
    *level = info.level;
  }
  return true;
}

void cancelSavePanel()
{
  if (QFileDialog* dialog = openSaveDialog()) dialog->reject();
}

// Looks at the save dialog once, after ms, from a timer, so it also runs inside the event loop of
// a modal dialog. watch and context are kept as bare pointers and must outlive the timer.
void watchSavePanel(int ms, const QString& pngPath, bool (*predicate)(void*), void* context,
                    SavePanelWatch* watch)
{
  if (watch) *watch = SavePanelWatch{};
  QTimer::singleShot(std::max(0, ms), qApp, [=] {
    QRectF frame;
    int level = 0;
    const bool found = savePanelInfo(&frame, &level);
    if (watch) {
      watch->found = found;
      watch->frame = frame;
      watch->level = level;
      watch->hiddenDuring = found && predicate && predicate(context);
    }
    // The picture is taken before the dialog is cancelled, so that it can show it.
    if (!pngPath.isEmpty()) {
      if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(pngPath);
    }
    cancelSavePanel();
    // Set last, so whoever waits for done finds the other fields filled and the dialog already
    // rejected.
    if (watch) watch->done = true;
  });
}

// An empty sink sends input to the server again.
void setSinkForTest(Sink sink)
{
  g_sink = std::move(sink);
}

int keycodeForVirtualKey(int vk)
{
  Lock l;
  return keycodeLocked(l.conn, vk);
}

}  // namespace dravik::testinput
