/*
 * Maps X11 keysyms to virtual key numbers and back, and gives keys a name to show. Ranges such as
 * letters, digits and function keys are worked out by arithmetic, the others are looked up in one
 * table searched from the top. Several keysyms can share a number, so the way back may end at
 * another one: XK_plus gives 187, which gives XK_equal. An unknown key yields 0, or an empty name.
 */
#include "platform/linux/x11keys.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <utility>

namespace dravik::platform::x11 {

namespace {

// Keysym and virtual key, both ways; the first row of a virtual key is the keysym grabs use.
constexpr std::pair<uint32_t, int> kKeys[] = {
    {XK_Escape, 27},
    {XK_space, 32},
    {XK_apostrophe, 222},
    {XK_equal, 187},
    {XK_plus, 187},
    {XK_comma, 188},
    {XK_minus, 189},
    {XK_period, 190},
    {XK_slash, 191},
    {XK_semicolon, 186},
    {XK_bracketleft, 219},
    {XK_backslash, 220},
    {XK_bracketright, 221},
    {XK_grave, 192},
    {XK_Tab, 9},
    {XK_ISO_Left_Tab, 9},
    {XK_BackSpace, 8},
    {XK_Return, 13},
    {XK_KP_Enter, 13},
    {XK_Insert, 45},
    {XK_Delete, 46},
    {XK_Home, 36},
    {XK_End, 35},
    {XK_Left, 37},
    {XK_Up, 38},
    {XK_Right, 39},
    {XK_Down, 40},
    {XK_Prior, 33},
    {XK_Next, 34},
    {XK_Shift_L, 0xA0},
    {XK_Shift_R, 0xA1},
    {XK_Control_L, 0xA2},
    {XK_Control_R, 0xA3},
    {XK_Alt_L, 0xA4},
    {XK_Alt_R, 0xA5},
    {XK_Meta_L, 0xA4},
    {XK_Meta_R, 0xA5},
    {XK_ISO_Level3_Shift, 0xA5},
    {XK_Super_L, 0x5B},
    {XK_Super_R, 0x5C},
    {XK_Caps_Lock, 0x14},
    {XK_Print, 0x2C},
    {XK_Pause, 0x13},
    {XK_Num_Lock, 0x90},
    {XK_Scroll_Lock, 0x91},
    {XK_Menu, 0x5D},
    {XK_KP_Multiply, 0x6A},
    {XK_KP_Add, 0x6B},
    {XK_KP_Subtract, 0x6D},
    {XK_KP_Decimal, 0x6E},
    {XK_KP_Divide, 0x6F},
    {XK_KP_Home, 36},
    {XK_KP_Left, 37},
    {XK_KP_Up, 38},
    {XK_KP_Right, 39},
    {XK_KP_Down, 40},
    {XK_KP_Prior, 33},
    {XK_KP_Next, 34},
    {XK_KP_End, 35},
    {XK_KP_Begin, 0x0C},
    {XK_KP_Insert, 45},
    {XK_KP_Delete, 46},
};

}  // namespace

int virtualKeyFromKeysym(uint32_t keysym)
{
  // Both cases of a letter give the same number: XK_a and XK_A are 65.
  if (keysym >= XK_a && keysym <= XK_z) return int(keysym - XK_a) + 'A';
  if ((keysym >= XK_A && keysym <= XK_Z) || (keysym >= XK_0 && keysym <= XK_9)) return int(keysym);
  if (keysym >= XK_F1 && keysym <= XK_F24) return 0x70 + int(keysym - XK_F1);
  // Keypad digits have numbers apart from the top row: XK_KP_5 gives 0x65, XK_5 gives 0x35.
  if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return 0x60 + int(keysym - XK_KP_0);
  for (const auto& [sym, vk] : kKeys)
    if (sym == keysym) return vk;
  return 0;
}

uint32_t keysymFromVirtualKey(int vk)
{
  // Returns the small letter, the keysym the key has without Shift.
  if (vk >= 'A' && vk <= 'Z') return XK_a + uint32_t(vk - 'A');
  if (vk >= '0' && vk <= '9') return uint32_t(vk);
  // 0x70 to 0x87 are F1 to F24, so 0x74 gives XK_F5.
  if (vk >= 0x70 && vk <= 0x87) return XK_F1 + uint32_t(vk - 0x70);
  // The first match wins, which makes the row order matter: 13 gives XK_Return because it stands
  // above XK_KP_Enter.
  for (const auto& [sym, v] : kKeys)
    if (v == vk) return sym;
  return 0;
}

// The list is empty for a number without a keysym.
QList<uint32_t> grabKeysyms(int vk)
{
  QList<uint32_t> keysyms;
  if (const uint32_t own = keysymFromVirtualKey(vk)) keysyms.append(own);
  // Both Enter keys are 13, but the lookup above finds only the main one.
  if (vk == 13) keysyms.append(XK_KP_Enter);
  return keysyms;
}

// The number decides first; the keysym is used only for keys that the number does not name. Left
// and right modifiers share one label.
QString keyName(int vk, uint32_t keysym)
{
  switch (vk) {
    case 8:
      return QStringLiteral("Backspace");
    case 9:
      return QStringLiteral("Tab");
    case 13:
      return QStringLiteral("Enter");
    case 0xA0:
    case 0xA1:
      return QStringLiteral("Shift");
    case 0xA2:
    case 0xA3:
      return QStringLiteral("Ctrl");
    case 0xA4:
    case 0xA5:
      return QStringLiteral("Alt");
    case 27:
      return QStringLiteral("Esc");
    case 32:
      return QStringLiteral("Space");
    case 37:
      return QStringLiteral("\u2190");
    case 38:
      return QStringLiteral("\u2191");
    case 39:
      return QStringLiteral("\u2192");
    case 40:
      return QStringLiteral("\u2193");
    case 46:
      return QStringLiteral("Del");
    // The logo key is called Super on this desktop.
    case 0x5B:
    case 0x5C:
      return QStringLiteral("Super");
    case 33:
      return QStringLiteral("Page Up");
    case 34:
      return QStringLiteral("Page Down");
    case 35:
      return QStringLiteral("End");
    case 36:
      return QStringLiteral("Home");
    case 45:
      return QStringLiteral("Insert");
    case 0x14:
      return QStringLiteral("Caps Lock");
    case 0x2C:
      return QStringLiteral("Print");
    default:
      break;
  }
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return QString(QChar(vk));
  // Counts from 1: 0x70 is F1 and 0x7B is F12.
  if (vk >= 0x70 && vk <= 0x87) return QStringLiteral("F%1").arg(vk - 0x70 + 1);
  // Printable Latin-1 keysyms are their own character.
  if (keysym > 0x20 && keysym < 0x7f) return QString(QChar(char16_t(keysym))).toUpper();
  // The last resort is X's own name for the keysym: XK_Pause, whose 0x13 has no case above, gives
  // "Pause". Null means that X knows no name.
  const char* name = keysym ? XKeysymToString(keysym) : nullptr;
  return name ? QString::fromLatin1(name) : QString();
}

}  // namespace dravik::platform::x11
