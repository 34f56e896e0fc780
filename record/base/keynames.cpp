/*
 * Turns a key's code and the name logged with it into the text of a key cap, and ranks modifier
 * texts for a caption. keyText tries its sources in a fixed order: the given name, the virtual-key
 * number, the extended table built on first use, and last a text made from the code itself.
 * isModifier and modifierRank look at the finished text rather than the code, so a new spelling of
 * a modifier has to be added to them too.
 */
#include "record/base/keynames.h"

#include "platform/virtualkeys.h"

#include <QKeySequence>
#include <QSet>

namespace dravik::keys {
namespace {

// Numbers the names consecutively from first, so adding or dropping a name in the middle shifts
// the later codes of that call. A gap in the numbering needs a new call.
void addRange(QHash<int, QByteArray>& t, int first, std::initializer_list<const char*> names) {
  for (const char* n : names)
    t.insert(first++, QByteArray(n));
}

QHash<int, QByteArray> buildNames() {
  QHash<int, QByteArray> t;
  addRange(t, 0, {"Fn", "Home", "Back"});
  t.insert(9, "Search");
  addRange(t, 10, {"MediaPlayPause", "MediaStop", "MediaNext", "MediaPrev"});
  addRange(t, 16, {"VolUp", "VolDown", "Power", "Camera"});
  addRange(t, 22, {"SpeakerMute", "MicMute"});
  addRange(t, 40, {"BrightnessUp", "BrightnessDown"});
  for (int i = 0; i < 10; ++i)
    t.insert(2000 + i, QByteArray::number(i));
  addRange(t, 2012, {"Up", "Down", "Left", "Right", "Center"});
  for (int i = 0; i < 26; ++i)
    t.insert(2017 + i, QByteArray(1, char('A' + i)));
  // Ends at 2050. Code 2051 has no name, so the next range starts afresh at 2052.
  addRange(t, 2043, {",", ".", "Alt", "AltGr", "Shift", "Shift", "Tab", "Space"});
  addRange(t, 2052, {"Browser", "Email", "Enter", "Backspace", "`", "-", "=", "[", "]", "\\", ";",
                     "'", "/", "@", "+", "Menu", "PageUp", "PageDown", "Esc", "Del", "Ctrl",
                     "Ctrl", "CapsLock", "ScrollLock", "Meta", "Meta"});
  addRange(t, 2081, {"Home", "End", "Insert"});
  for (int i = 0; i < 12; ++i)
    t.insert(2090 + i, "F" + QByteArray::number(i + 1));
  t.insert(2102, "NumLock");
  for (int i = 0; i < 10; ++i)
    t.insert(2103 + i, "Num" + QByteArray::number(i));
  addRange(t, 2113, {"NumDivide", "NumMultiply", "NumSubtract", "NumAdd", "NumDot", "NumComma",
                     "NumEnter", "NumEquals"});
  addRange(t, 2619, {"Undo", "Copy", "Open", "Paste", "Find", "Cut", "Help"});
  t.insert(2641, "Redo");
  t.insert(2648, "Cancel");
  t.insert(2655, "Save");
  t.insert(2717, "TaskManager");
  t.insert(2802, "Wakeup");
  t.insert(2809, "ScreenLock");
  // F13 to F24 are numbered apart from F1 to F12: 2816 gives F13 and 2827 gives F24.
  for (int i = 0; i < 12; ++i)
    t.insert(2816 + i, "F" + QByteArray::number(i + 13));
  return t;
}

// Recorded tracks carry the desktop virtual-key numbering; its names come from the Qt key.
QString virtualKeyText(int code) {
  // Generic, left and right codes collapse into one text, spelled as isModifier knows it.
  switch (code) {
    case 0x10: case 0xA0: case 0xA1: return QStringLiteral("Shift");
    case 0x11: case 0xA2: case 0xA3: return QStringLiteral("Ctrl");
    case 0x12: case 0xA4: case 0xA5: return QStringLiteral("Alt");
    case 0x5B: case 0x5C: return QStringLiteral("Super");
    default: break;
  }
  const int qtKey = platform::qtKeyForVirtualKey(code);
  if (qtKey == 0)
    return {};
  return QKeySequence(qtKey).toString(QKeySequence::PortableText);
}

}  // namespace

const QHash<int, QByteArray>& virtualKeyNames() {
  static const QHash<int, QByteArray> names = buildNames();
  return names;
}

QString keyText(int code, const QString& name) {
  if (!name.isEmpty())
    return name;
  // Asked before the extended table because low numbers overlap: 16 is Shift here but VolUp in the
  // table.
  const QString vk = virtualKeyText(code);
  if (!vk.isEmpty())
    return vk;
  const auto it = virtualKeyNames().constFind(code);
  if (it != virtualKeyNames().constEnd())
    return QString::fromUtf8(it.value());
  return QStringLiteral("Key%1").arg(code);
}

bool isModifier(const QString& text) {
  static const QSet<QString> names = {
      QStringLiteral("⌃"),    QStringLiteral("⇧"),     QStringLiteral("⌥"),
      QStringLiteral("⌘"),    QStringLiteral("⇪"),     QStringLiteral("Ctrl"),
      QStringLiteral("Shift"), QStringLiteral("Alt"),  QStringLiteral("AltGr"),
      QStringLiteral("Meta"), QStringLiteral("CapsLock"), QStringLiteral("Super"),
      QStringLiteral("Win")};
  return names.contains(text);
}

int modifierRank(const QString& text) {
  if (text == QStringLiteral("⌃") || text == QStringLiteral("Ctrl"))
    return 0;
  if (text == QStringLiteral("⌥") || text == QStringLiteral("Alt") || text == QStringLiteral("AltGr"))
    return 1;
  if (text == QStringLiteral("⇧") || text == QStringLiteral("Shift"))
    return 2;
  if (text == QStringLiteral("⌘") || text == QStringLiteral("Meta") ||
      text == QStringLiteral("Super") || text == QStringLiteral("Win"))
    return 3;
  // Reached by "⇪" and "CapsLock" alone; ScrollLock and NumLock are not in the set and rank as
  // plain keys.
  if (isModifier(text))
    return 4;
  return 100;
}

}  // namespace dravik::keys
