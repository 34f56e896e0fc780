/*
 * Translates Qt key codes to virtual key numbers and back, and finds the Qt key printed on a
 * physical key whatever modifiers are held. The way back has no table of its own: it tries
 * candidate keys through the forward function until one matches. The scan code lookup asks the X
 * server instead and needs Qt to be running on X11. All three return 0 when there is no answer.
 */
#include "platform/virtualkeys.h"

#include <QGuiApplication>
#include <Qt>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace dravik::platform {

int qtKeyToVirtualKey(int key)
{
  // Qt's codes for letters and digits are their ASCII codes, as are the virtual key numbers: A is
  // 65 in both.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
  // The function keys are consecutive in both, so F5 gives 0x74.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 0x70 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_Apostrophe:
      return 222;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      return 187;
    case Qt::Key_Comma:
      return 188;
    case Qt::Key_Minus:
      return 189;
    case Qt::Key_Period:
      return 190;
    case Qt::Key_Slash:
      return 191;
    case Qt::Key_Semicolon:
      return 186;
    case Qt::Key_BracketLeft:
      return 219;
    case Qt::Key_Backslash:
      return 220;
    case Qt::Key_BracketRight:
      return 221;
    case Qt::Key_QuoteLeft:
      return 192;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    default:
      return 0;
  }
}

int qtKeyForVirtualKey(int virtualKey)
{
  // 0 is the forward function's answer for an unknown key, so it is not looked up.
  if (virtualKey == 0) return 0;
  // Each entry needs a case in qtKeyToVirtualKey. Where two keys share a number only one is
  // listed, so Key_Plus gives 187 and comes back as Key_Equal.
  static const int named[] = {
      Qt::Key_Space,     Qt::Key_Return,     Qt::Key_Tab,         Qt::Key_Escape,
      Qt::Key_Backspace, Qt::Key_Left,       Qt::Key_Right,       Qt::Key_Up,
      Qt::Key_Down,      Qt::Key_Comma,      Qt::Key_Period,      Qt::Key_Slash,
      Qt::Key_Semicolon, Qt::Key_Apostrophe, Qt::Key_BracketLeft, Qt::Key_BracketRight,
      Qt::Key_Backslash, Qt::Key_Minus,      Qt::Key_Equal,       Qt::Key_QuoteLeft};
  for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k)
    if (qtKeyToVirtualKey(k) == virtualKey) return k;
  for (int k = Qt::Key_0; k <= Qt::Key_9; ++k)
    if (qtKeyToVirtualKey(k) == virtualKey) return k;
  for (int k = Qt::Key_F1; k <= Qt::Key_F24; ++k)
    if (qtKeyToVirtualKey(k) == virtualKey) return k;
  for (int k : named)
    if (qtKeyToVirtualKey(k) == virtualKey) return k;
  return 0;
}

}  // namespace dravik::platform

namespace dravik::platform {

int unshiftedQtKey(quint32 nativeScanCode)
{
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  // X keycodes run from 8 to 255.
  if (!display || nativeScanCode < 8 || nativeScanCode > 255) return 0;
  XkbStateRec state;
  // The group is the active keyboard layout, the first one if the state cannot be read. Level 0
  // below is the key without Shift.
  const int group = XkbGetState(display, XkbUseCoreKbd, &state) == Success ? state.group : 0;
  const KeySym sym = XkbKeycodeToKeysym(display, KeyCode(nativeScanCode), group, 0);
  // Latin-1 keysyms below 0x7f are their ASCII character.
  if (sym <= 0x20 || sym >= 0x7f) return 0;
  // Qt names letter keys by their capitals, so 'q' becomes 'Q'.
  return (sym >= 'a' && sym <= 'z') ? int(sym - 'a' + 'A') : int(sym);
}

}  // namespace dravik::platform
