/*
 * Sends synthetic key and pointer events to the X server through XTEST over one shared connection.
 * allowed() is the gate to ask first; the posting functions do not repeat its check. Each posting
 * function ends with XSync(), so the server has processed the request when the call returns.
 */
#include "app/probes/probeinput.h"

#include <QByteArray>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace dravik::probes::input {

namespace {

Display* display()
{
  // Opened on first use and kept for the rest of the process; a failed open stays null, which the
  // callers test for.
  static Display* d = XOpenDisplay(nullptr);
  return d;
}

KeySym keysymFor(int vk)
{
  // Letters map to the lower-case symbols, as Shift is sent as a key of its own: 67 ('C') gives
  // XK_a + 2, which is XK_c.
  if (vk >= 'A' && vk <= 'Z') return XK_a + (vk - 'A');
  if (vk >= '0' && vk <= '9') return XK_0 + (vk - '0');
  if (vk >= 0x70 && vk <= 0x7B) return XK_F1 + (vk - 0x70);
  switch (vk) {
    case 13: return XK_Return;
    case 27: return XK_Escape;
    case 188: return XK_comma;
    case 190: return XK_period;
    default: return NoSymbol;
  }
}

bool send(Display* d, KeySym sym, bool down)
{
  const KeyCode code = XKeysymToKeycode(d, sym);
  // Xlib reports 0 for a symbol that the current keyboard map has on no key.
  if (code == 0) return false;
  return XTestFakeKeyEvent(d, code, down ? True : False, CurrentTime) != 0;
}

}  // namespace

bool allowed(QString* why)
{
  const QByteArray granted = qgetenv("DRAVIK_QA_DISPLAY");
  const QByteArray current = qgetenv("DISPLAY");
  // The two names are compared as text, so ":99" and ":99.0" count as different displays.
  if (granted.isEmpty() || granted != current) {
    if (why)
      *why = QStringLiteral("DRAVIK_QA_DISPLAY 没有指向当前显示器（%1），不往这里注入按键")
                 .arg(QString::fromLocal8Bit(current));
    return false;
  }
  Display* d = display();
  int event = 0, error = 0, major = 0, minor = 0;
  if (!d || !XTestQueryExtension(d, &event, &error, &major, &minor)) {
    if (why) *why = QStringLiteral("X 服务器没有 XTEST 扩展");
    return false;
  }
  return true;
}

bool postKey(int virtualKey, bool down, bool ctrl, bool shift, bool alt)
{
  Display* d = display();
  const KeySym sym = keysymFor(virtualKey);
  if (!d || sym == NoSymbol) return false;
  const KeySym modifiers[] = {ctrl ? KeySym(XK_Control_L) : KeySym(NoSymbol),
                              shift ? KeySym(XK_Shift_L) : KeySym(NoSymbol),
                              alt ? KeySym(XK_Alt_L) : KeySym(NoSymbol)};
  bool ok = true;
  if (down) {
    // send() stands to the left of "&& ok", so an earlier failure does not keep the remaining keys
    // from being sent.
    for (KeySym m : modifiers)
      if (m != NoSymbol) ok = send(d, m, true) && ok;
    ok = send(d, sym, true) && ok;
  } else {
    ok = send(d, sym, false) && ok;
    // Runs backwards so that the modifiers come up in the reverse of the order in which they went
    // down.
    for (int i = 2; i >= 0; --i)
      if (modifiers[i] != NoSymbol) ok = send(d, modifiers[i], false) && ok;
  }
  XSync(d, False);
  return ok;
}

bool postMouseMove(const QPoint& global)
{
  Display* d = display();
  if (!d) return false;
  // The probes run at a pixel ratio of 1 on the test display: logical and device points agree.
  const bool ok = XTestFakeMotionEvent(d, -1, global.x(), global.y(), CurrentTime) != 0;
  XSync(d, False);
  return ok;
}

bool postMouseButton(bool down)
{
  Display* d = display();
  if (!d) return false;
  const bool ok = XTestFakeButtonEvent(d, 1, down ? True : False, CurrentTime) != 0;
  XSync(d, False);
  return ok;
}

}  // namespace dravik::probes::input
