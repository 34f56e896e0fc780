#pragma once

#include <QKeySequence>
#include <QMetaType>
#include <QString>
#include <Qt>

class QKeyEvent;

namespace dravik {

// One key combination: a Qt key code plus the Ctrl, Shift, Alt and Meta (Super) flags. The
// default value is the unset combination (key Qt::Key_unknown). Settings keep it as a compact
// text ("ctrl+shift+65"); the hotkey field, the overlay and the global hotkey service build
// combinations from key events and match them with sameAs(), so an unset one never matches.
struct KeyCombo {
  int key = Qt::Key_unknown;
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
  bool meta = false;

  bool isValid() const { return key != Qt::Key_unknown; }
  bool hasModifier() const { return ctrl || shift || alt || meta; }
  // Whether it may stand as a global hotkey: with a modifier, or on a function key alone, which
  // typing never needs.
  bool fitsGlobalHotkey() const
  {
    return hasModifier() || (key >= Qt::Key_F1 && key <= Qt::Key_F35);
  }
  bool operator==(const KeyCombo& other) const;
  bool operator!=(const KeyCombo& other) const { return !(*this == other); }
  bool sameAs(const KeyCombo& other) const;

  QKeySequence toKeySequence() const;
  // Text shown to users, e.g. "Ctrl+Shift+1", "Super+F2" or "," for a bare comma.
  QString toDisplayString() const;
  // Stored text: modifier words then the decimal key code, joined with "+"; empty when unset.
  QString toConfigString() const;
  static KeyCombo fromConfigString(const QString& text);
  // With Shift held a symbol key is stored as the key that carries it ("Ctrl+Shift+9", not
  // "Ctrl+Shift+("): global grabs name physical keys, and the symbol depends on the layout.
  // fromKey knows the US layout; fromKeyEvent asks the installed keyboard-map lookup first.
  static KeyCombo fromKey(int key, Qt::KeyboardModifiers modifiers, quint32 nativeVirtualKey);
  static KeyCombo fromKeyEvent(const QKeyEvent& event);
};

// A key that only modifies others (Shift, Ctrl, Alt, the Super keys, Caps Lock), or one the
// keyboard does not name.
bool isPureModifierKey(int key);

// The text users see for a key sequence: each combination named as KeyCombo::toDisplayString
// names it ("Ctrl+Shift+4"), joined with ", ". Key names stay the same in every interface
// language (Qt's native text would say "Strg+Umschalt+4" in German), so menus, hints and the
// Shortcuts page all name a key one way.
QString keySequenceText(const QKeySequence& sequence);

// The key the physical key with this native scan code types without modifiers on the current
// keyboard map (a Qt key), or 0 when unknown. The platform layer installs one at start-up.
using UnshiftedKeyLookup = int (*)(quint32 nativeScanCode);
void setUnshiftedKeyLookup(UnshiftedKeyLookup lookup);

// Folds the full-width and CJK punctuation keys that Chinese input methods deliver to the ASCII
// keys the user meant, so a stored combination matches in every input mode.
int normalizeKeyCode(int key, quint32 nativeVirtualKey);

}  // namespace dravik

Q_DECLARE_METATYPE(dravik::KeyCombo)
