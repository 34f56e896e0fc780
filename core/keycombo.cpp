/*
 * Builds key combinations from key events or stored text, and writes them out for settings, users
 * and Qt. Both ways in fold input-method punctuation to ASCII first and then, with Shift held,
 * replace a symbol by the key that carries it, so that a stored combination and a pressed one
 * compare equal. Key events can refine that second step through a lookup installed with
 * setUnshiftedKeyLookup; without one, the US table stands.
 */
#include "core/keycombo.h"

#include <QKeyEvent>
#include <QStringList>

#include <atomic>

namespace dravik {

namespace {

// Keys of the comma position as native key codes: the Windows VK_OEM_COMMA and the X11 keysym
// of the comma, which is what an input method reports here for the same physical key.
constexpr quint32 kNativeCommaVk = 188;
constexpr quint32 kNativeCommaKeysym = 0x2c;

// Atomic, so installing the lookup and reading it need no lock between threads. Null until one is
// installed.
std::atomic<UnshiftedKeyLookup> g_unshiftedLookup{nullptr};

// A symbol that needs Shift on its key, so a combination holding Shift names the key instead.
bool isShiftedSymbol(int key)
{
  // True for every printable ASCII symbol, so ',' counts as well as '<'. Space, digits and letters
  // give false.
  return key > 0x20 && key < 0x7f && !(key >= '0' && key <= '9') && !(key >= 'A' && key <= 'Z') &&
         !(key >= 'a' && key <= 'z');
}

// The US layout's shifted symbols and the keys that carry them.
int unshiftedUsKey(int key)
{
  // The two strings pair up by index and must stay aligned: '(' is at index 8, where the second
  // holds '9'. A key not found is returned unchanged.
  static constexpr char kShifted[] = "!@#$%^&*()_+{}|:\"<>?~";
  static constexpr char kBase[] = "1234567890-=[]\\;',./`";
  for (int i = 0; kShifted[i] != 0; ++i)
    if (kShifted[i] == key) return kBase[i];
  return key;
}

}  // namespace

bool isPureModifierKey(int key)
{
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_CapsLock:
    case Qt::Key_AltGr:
    // Counted here so that fromKey gives the unset combination for a key without a name.
    case Qt::Key_unknown:
    // X11 reports the Super keys by their own codes rather than as Key_Meta.
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
      return true;
    default:
      return false;
  }
}

void setUnshiftedKeyLookup(UnshiftedKeyLookup lookup)
{
  g_unshiftedLookup.store(lookup);
}

bool KeyCombo::operator==(const KeyCombo& other) const
{
  // Two unset combinations are equal here, while sameAs refuses them.
  return key == other.key && ctrl == other.ctrl && shift == other.shift && alt == other.alt &&
         meta == other.meta;
}

bool KeyCombo::sameAs(const KeyCombo& other) const
{
  return isValid() && other.isValid() && *this == other;
}

QKeySequence KeyCombo::toKeySequence() const
{
  if (!isValid()) return QKeySequence();
  Qt::KeyboardModifiers mods;
  if (ctrl) mods |= Qt::ControlModifier;
  if (shift) mods |= Qt::ShiftModifier;
  if (alt) mods |= Qt::AltModifier;
  if (meta) mods |= Qt::MetaModifier;
  return QKeySequence(QKeyCombination(mods, Qt::Key(key)));
}

QString KeyCombo::toDisplayString() const
{
  if (!isValid()) return QString();
  QStringList parts;
  if (ctrl) parts << QStringLiteral("Ctrl");
  if (shift) parts << QStringLiteral("Shift");
  if (alt) parts << QStringLiteral("Alt");
  if (meta) parts << QStringLiteral("Super");
  // Only the key's name comes from Qt, in its portable form. The modifiers are written by hand in
  // a fixed order.
  parts << QKeySequence(key).toString(QKeySequence::PortableText);
  return parts.join(QLatin1Char('+'));
}

QString keySequenceText(const QKeySequence& sequence)
{
  QStringList parts;
  for (int i = 0; i < sequence.count(); ++i) {
    const QKeyCombination combination = sequence[i];
    const Qt::KeyboardModifiers mods = combination.keyboardModifiers();
    KeyCombo combo;
    combo.key = int(combination.key());
    combo.ctrl = mods.testFlag(Qt::ControlModifier);
    combo.shift = mods.testFlag(Qt::ShiftModifier);
    combo.alt = mods.testFlag(Qt::AltModifier);
    combo.meta = mods.testFlag(Qt::MetaModifier);
    parts << combo.toDisplayString();
  }
  return parts.join(QStringLiteral(", "));
}

QString KeyCombo::toConfigString() const
{
  if (!isValid()) return QString();
  QStringList parts;
  if (ctrl) parts << QStringLiteral("ctrl");
  if (shift) parts << QStringLiteral("shift");
  if (alt) parts << QStringLiteral("alt");
  if (meta) parts << QStringLiteral("meta");
  // The key goes out as a number, so the '+' key (43) cannot be mistaken for the separator.
  parts << QString::number(key);
  return parts.join(QLatin1Char('+'));
}

KeyCombo KeyCombo::fromConfigString(const QString& text)
{
  // The last part is the key and those before it are modifiers: "ctrl+shift+57" gives Ctrl, Shift
  // and '9'. One unknown word or a bad number makes the whole text unset, not a combination with a
  // modifier lost.
  const QStringList parts = text.split(QLatin1Char('+'), Qt::SkipEmptyParts, Qt::CaseSensitive);
  if (parts.isEmpty()) return KeyCombo();
  KeyCombo combo;
  for (int i = 0; i < parts.size() - 1; ++i) {
    const QString word = parts.at(i).trimmed().toLower();
    if (word == QLatin1String("ctrl"))
      combo.ctrl = true;
    else if (word == QLatin1String("shift"))
      combo.shift = true;
    else if (word == QLatin1String("alt"))
      combo.alt = true;
    else if (word == QLatin1String("meta"))
      combo.meta = true;
    else
      return KeyCombo();
  }
  bool ok = false;
  const int number = parts.last().toInt(&ok);
  if (!ok || number < 1) return KeyCombo();
  // Stored text holds no native code, so 0 is passed and a stored 0x3001 becomes a backslash.
  combo.key = normalizeKeyCode(number, 0);
  // Earlier versions stored the shifted symbol, which no grab can name.
  if (combo.shift) combo.key = unshiftedUsKey(combo.key);
  return combo;
}

KeyCombo KeyCombo::fromKey(int key, Qt::KeyboardModifiers modifiers, quint32 nativeVirtualKey)
{
  if (isPureModifierKey(key)) return KeyCombo();
  KeyCombo combo;
  combo.key = normalizeKeyCode(key, nativeVirtualKey);
  combo.shift = modifiers.testFlag(Qt::ShiftModifier);
  // Needs the folded key: a full-width '(' (0xFF08) first becomes '(' and only then matches the
  // table, giving '9'.
  if (combo.shift) combo.key = unshiftedUsKey(combo.key);
  combo.alt = modifiers.testFlag(Qt::AltModifier);
  combo.ctrl = modifiers.testFlag(Qt::ControlModifier);
  combo.meta = modifiers.testFlag(Qt::MetaModifier);
  return combo;
}

KeyCombo KeyCombo::fromKeyEvent(const QKeyEvent& event)
{
  KeyCombo combo = fromKey(event.key(), event.modifiers(), event.nativeVirtualKey());
  const UnshiftedKeyLookup lookup = g_unshiftedLookup.load();
  // Folded again from the event because fromKey may already have replaced the symbol, and the test
  // below needs the one typed.
  const int typed = normalizeKeyCode(event.key(), event.nativeVirtualKey());
  if (combo.isValid() && combo.shift && lookup && isShiftedSymbol(typed)) {
    const int base = lookup(event.nativeScanCode());
    // On a German layout Shift+7 types '/', which the US table leaves alone, while the lookup can
    // name '7'. A result of 0 keeps what fromKey chose.
    if (base != 0) combo.key = base;
  }
  return combo;
}

int normalizeKeyCode(int key, quint32 nativeVirtualKey)
{
  // Codes up to 127 are ASCII already, and those above 0xFFFF include Qt's special keys, such as
  // F1 at 0x01000030. What remains fits one char16_t below.
  if (key <= 127 || key > 0xFFFF) return key;
  switch (key) {
    // Input methods give this mark for two different keys, and only the native code tells them
    // apart. Anything but a comma code means backslash.
    case 0x3001:
      return (nativeVirtualKey == kNativeCommaVk || nativeVirtualKey == kNativeCommaKeysym) ? ','
                                                                                            : '\\';
    case 0x2018:
    case 0x2019:
      return '\'';
    case 0x201C:
    case 0x201D:
      return '"';
    case 0x3000:
      return ' ';
    case 0x3002:
      return '.';
    case 0x300A:
      return '<';
    case 0x300B:
      return '>';
    case 0x3010:
      return '[';
    case 0x3011:
      return ']';
    default:
      break;
  }
  // Compatibility folding turns a full-width '1' (0xFF11) into '1'. A result longer than one
  // character, such as "..." from 0x2026, or one outside ASCII leaves the key as it was.
  const QString folded = QString(QChar(char16_t(key))).normalized(QString::NormalizationForm_KC);
  if (folded.size() == 1 && folded.at(0).unicode() < 128) return folded.at(0).unicode();
  return key;
}

}  // namespace dravik
