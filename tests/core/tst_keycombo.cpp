/*
 * Checks how a key combination is built from key codes, key events and stored text, and how it
 * turns into display text, config text and a QKeySequence. Tables live in the slots ending in
 * _data; Qt Test runs the slot of the plain name once per row, and QFETCH reads the columns by
 * name. Expected values come from the combo() helper and are compared with KeyCombo's own
 * equality. One test installs a keyboard lookup that stays in force for later conversions, so it
 * clears the lookup again before its final check.
 */
#include "core/keycombo.h"
#include "core/translationmanager.h"

#include <QKeyEvent>
#include <QTest>

using namespace dravik;

namespace {

// The flags come in the order ctrl, shift, alt, meta, and the calls below pass them by position:
// combo(Qt::Key_F1, false, true, true) is Shift+Alt+F1.
KeyCombo combo(int key, bool ctrl = false, bool shift = false, bool alt = false, bool meta = false)
{
  KeyCombo c;
  c.key = key;
  c.ctrl = ctrl;
  c.shift = shift;
  c.alt = alt;
  c.meta = meta;
  return c;
}

}  // namespace

class TestKeyCombo : public QObject {
  Q_OBJECT

 private slots:
  void unsetCombinationIsEmptyEverywhere()
  {
    const KeyCombo unset;
    QVERIFY(!unset.isValid());
    QVERIFY(unset.toDisplayString().isEmpty());
    QVERIFY(unset.toConfigString().isEmpty());
    QVERIFY(unset.toKeySequence().isEmpty());
    // Two unset combinations are equal as values, yet sameAs() denies a match, so two bindings
    // without a key do not count as the same shortcut.
    QVERIFY(unset == KeyCombo());
    QVERIFY(!unset.sameAs(KeyCombo()));
  }

  void texts_data()
  {
    QTest::addColumn<KeyCombo>("combo");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("config");
    // The config text stores the key as its decimal Qt code: Qt::Key_1 is 0x31, so Ctrl+1 becomes
    // ctrl+49.
    QTest::newRow("ctrl digit") << combo(Qt::Key_1, true) << "Ctrl+1"
                                << "ctrl+49";
    QTest::newRow("modifier order is fixed") << combo(Qt::Key_1, true, true) << "Ctrl+Shift+1"
                                             << "ctrl+shift+49";
    // Qt::Key_F1 is 0x01000030, which is 16777264 in decimal; Qt places keys without a character
    // far above the character codes.
    QTest::newRow("function key") << combo(Qt::Key_F1, false, true, true) << "Shift+Alt+F1"
                                  << "shift+alt+16777264";
    // The stored word stays meta while the shown name is Super, so the config text does not depend
    // on the display name.
    QTest::newRow("super shows as this platform's key")
        << combo(Qt::Key_F2, false, false, false, true) << "Super+F2"
        << "meta+16777265";
    QTest::newRow("bare comma") << combo(Qt::Key_Comma) << ","
                                << "44";
    QTest::newRow("space by name") << combo(Qt::Key_Space, true) << "Ctrl+Space"
                                   << "ctrl+32";
  }

  void texts()
  {
    QFETCH(KeyCombo, combo);
    QFETCH(QString, display);
    QFETCH(QString, config);
    QCOMPARE(combo.toDisplayString(), display);
    QCOMPARE(combo.toConfigString(), config);
    // Parsing the config text must give back the combination it was made from, so a row covers
    // both directions.
    QCOMPARE(KeyCombo::fromConfigString(config), combo);
  }

  void keySequenceCarriesModifiers()
  {
    const QKeySequence seq = combo(Qt::Key_A, true, false, true).toKeySequence();
    QCOMPARE(seq.count(), 1);
    // toCombined() packs the modifier bits and the key code into one int, so a lost modifier
    // changes the compared number.
    QCOMPARE(seq[0].toCombined(), int(Qt::ControlModifier | Qt::AltModifier) | Qt::Key_A);
  }

  void keySequenceTexts_data()
  {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QKeySequence>("sequence");
    QTest::addColumn<QString>("text");
    for (const char* language : {"en", "de", "fr"}) {
      const QString code = QString::fromLatin1(language);
      // The language code in the row name keeps the names distinct and shows which language a
      // failure belongs to.
      QTest::newRow(qPrintable(code + " ctrl shift digit"))
          << code << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_4)
          << QStringLiteral("Ctrl+Shift+4");
      QTest::newRow(qPrintable(code + " ctrl letter"))
          << code << QKeySequence(Qt::CTRL | Qt::Key_C) << QStringLiteral("Ctrl+C");
      // Both modifiers are bits of one value and carry no order; the formatter decides that Alt
      // stands before Super.
      QTest::newRow(qPrintable(code + " super and alt"))
          << code << QKeySequence(Qt::META | Qt::ALT | Qt::Key_F2)
          << QStringLiteral("Alt+Super+F2");
      QTest::newRow(qPrintable(code + " escape alone"))
          << code << QKeySequence(Qt::Key_Escape) << QStringLiteral("Esc");
      QTest::newRow(qPrintable(code + " two chords"))
          << code << QKeySequence(Qt::CTRL | Qt::Key_K, Qt::CTRL | Qt::Key_0)
          << QStringLiteral("Ctrl+K, Ctrl+0");
      QTest::newRow(qPrintable(code + " empty")) << code << QKeySequence() << QString();
    }
  }

  // Key names do not follow the interface language, even with Qt's own translation loaded
  // (which names Ctrl "Strg" in German): the same text as the Shortcuts page shows.
  void keySequenceTexts()
  {
    QFETCH(QString, language);
    QFETCH(QKeySequence, sequence);
    QFETCH(QString, text);
    // The manager stays in scope until the comparison is done, so the text is made while the
    // chosen language is applied.
    TranslationManager translation;
    translation.apply(language);
    QCOMPARE(keySequenceText(sequence), text);
  }

  void parse_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<KeyCombo>("expected");
    QTest::newRow("empty text") << "" << KeyCombo();
    QTest::newRow("words are trimmed and lowered")
        << " CTRL + shift +65" << combo(Qt::Key_A, true, true);
    QTest::newRow("repeated word") << "ctrl+ctrl+65" << combo(Qt::Key_A, true);
    // Skipping just the unknown word would leave a bare A, a different shortcut from the one
    // written, so the result is unset.
    QTest::newRow("unknown word voids the whole text") << "cmd+65" << KeyCombo();
    QTest::newRow("modifier without key") << "ctrl+" << KeyCombo();
    QTest::newRow("key zero") << "ctrl+0" << KeyCombo();
    QTest::newRow("negative key") << "ctrl+-5" << KeyCombo();
    QTest::newRow("key that is not a number") << "ctrl+A" << KeyCombo();
    QTest::newRow("no modifier words") << "44" << combo(Qt::Key_Comma);
    // Code 40 is the left parenthesis, which sits on the 9 key of a US layout; with shift in the
    // text it is read as Qt::Key_9.
    QTest::newRow("stored shifted symbol names its key")
        << "ctrl+shift+40" << combo(Qt::Key_9, true, true);
    // 12290 is 0x3002, which is folded to 46, the code of the period, so stored text passes
    // through the same folding as typed keys.
    QTest::newRow("ideographic full stop folds to period") << "12290" << combo(Qt::Key_Period);
  }

  void parse()
  {
    QFETCH(QString, text);
    QFETCH(KeyCombo, expected);
    QCOMPARE(KeyCombo::fromConfigString(text), expected);
  }

  void fromKeyEvent_data()
  {
    // Qt Test insists that a streamed value has exactly the column's type, hence the int() casts
    // and the 0u literals in the rows.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<quint32>("native");
    QTest::addColumn<KeyCombo>("expected");
    QTest::newRow("control alone is no combination")
        << int(Qt::Key_Control) << int(Qt::ControlModifier | Qt::ShiftModifier) << 0u
        << KeyCombo();
    QTest::newRow("super alone is no combination")
        << int(Qt::Key_Super_L) << int(Qt::MetaModifier) << 0u << KeyCombo();
    QTest::newRow("alt gr alone") << int(Qt::Key_AltGr) << 0 << 0u << KeyCombo();
    QTest::newRow("keypad bit is ignored")
        << int(Qt::Key_5) << int(Qt::ControlModifier | Qt::KeypadModifier) << 0u
        << combo(Qt::Key_5, true);
    // For 0x3001 the native code tells which key was pressed: 188 and 0x2c give the comma key,
    // 0x5c gives backslash.
    QTest::newRow("ideographic comma on the comma key (windows code)")
        << 0x3001 << 0 << 188u << combo(Qt::Key_Comma);
    QTest::newRow("ideographic comma on the comma key (x11 keysym)")
        << 0x3001 << 0 << 0x2cu << combo(Qt::Key_Comma);
    QTest::newRow("ideographic comma elsewhere is backslash")
        << 0x3001 << 0 << 0x5cu << combo(Qt::Key_Backslash);
    // A grab names a physical key, so with Shift held the symbol's key is kept.
    QTest::newRow("ctrl shift 9 on a us layout")
        << int(Qt::Key_ParenLeft) << int(Qt::ControlModifier | Qt::ShiftModifier) << 0x28u
        << combo(Qt::Key_9, true, true);
    // The shift flag stays set although the symbol is replaced by its key, so the expected result
    // is Shift+Alt+Minus.
    QTest::newRow("shift underscore")
        << int(Qt::Key_Underscore) << int(Qt::ShiftModifier | Qt::AltModifier) << 0u
        << combo(Qt::Key_Minus, false, true, true);
    QTest::newRow("shift question mark")
        << int(Qt::Key_Question) << int(Qt::ControlModifier | Qt::ShiftModifier) << 0u
        << combo(Qt::Key_Slash, true, true);
    QTest::newRow("shift double quote")
        << int(Qt::Key_QuoteDbl) << int(Qt::ShiftModifier) << 0u
        << combo(Qt::Key_Apostrophe, false, true);
    QTest::newRow("shift tilde")
        << int(Qt::Key_AsciiTilde) << int(Qt::ShiftModifier) << 0u
        << combo(Qt::Key_QuoteLeft, false, true);
    // Without Shift the parenthesis must have a key of its own on the user's layout, so turning it
    // into 9 would name the wrong key.
    QTest::newRow("symbol typed without shift stays")
        << int(Qt::Key_ParenLeft) << int(Qt::ControlModifier) << 0u
        << combo(Qt::Key_ParenLeft, true);
    QTest::newRow("shift letter stays")
        << int(Qt::Key_A) << int(Qt::ControlModifier | Qt::ShiftModifier) << 0u
        << combo(Qt::Key_A, true, true);
    QTest::newRow("all four modifiers")
        << int(Qt::Key_Z)
        << int(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier) << 0u
        << combo(Qt::Key_Z, true, true, true, true);
  }

  void fromKeyEvent()
  {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(quint32, native);
    QFETCH(KeyCombo, expected);
    QCOMPARE(KeyCombo::fromKey(key, Qt::KeyboardModifiers(modifiers), native), expected);
  }

  // Another layout: the keyboard map decides which key a shifted symbol sits on.
  void keyboardMapDecidesTheKey()
  {
    // Scan code 17 types "8" unshifted, "(" shifted, as on a German layout.
    setUnshiftedKeyLookup([](quint32 scanCode) { return scanCode == 17 ? int(Qt::Key_8) : 0; });
    // The native key stays 0x28 in these events, so different results for the same symbol come
    // from the scan code, the modifiers or the installed lookup.
    const auto event = [](int key, Qt::KeyboardModifiers mods, quint32 scanCode) {
      return QKeyEvent(QEvent::KeyPress, key, mods, scanCode, 0x28, 0);
    };
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // The lookup answers 8 where the US layout would give 9, so the result shows which of the two
    // was used.
    QCOMPARE(KeyCombo::fromKeyEvent(event(Qt::Key_ParenLeft, ctrlShift, 17)),
             combo(Qt::Key_8, true, true));
    // A key the map does not know falls back to the US layout.
    QCOMPARE(KeyCombo::fromKeyEvent(event(Qt::Key_ParenLeft, ctrlShift, 90)),
             combo(Qt::Key_9, true, true));
    // Letters and keys typed without Shift never ask the map.
    QCOMPARE(KeyCombo::fromKeyEvent(event(Qt::Key_B, ctrlShift, 17)), combo(Qt::Key_B, true, true));
    QCOMPARE(KeyCombo::fromKeyEvent(event(Qt::Key_ParenLeft, Qt::ControlModifier, 17)),
             combo(Qt::Key_ParenLeft, true));
    // The event that gave 8 above must now give 9. A lookup left installed would reach into later
    // tests.
    setUnshiftedKeyLookup(nullptr);
    QCOMPARE(KeyCombo::fromKeyEvent(event(Qt::Key_ParenLeft, ctrlShift, 17)),
             combo(Qt::Key_9, true, true));
  }

  void imeFolding_data()
  {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("ascii unchanged") << int('a') << int('a');
    QTest::newRow("beyond the BMP unchanged") << 0x1F600 << 0x1F600;
    QTest::newRow("left single quote") << 0x2018 << int('\'');
    QTest::newRow("right double quote") << 0x201D << int('"');
    QTest::newRow("ideographic space") << 0x3000 << int(' ');
    QTest::newRow("double angle brackets") << 0x300A << int('<');
    QTest::newRow("lenticular bracket") << 0x3011 << int(']');
    QTest::newRow("full-width comma") << 0xFF0C << int(',');
    // Full-width forms lie 0xFEE0 above ASCII: 0xFF11 minus 0xFEE0 is 0x31, the digit 1, and
    // 0xFF41 becomes 0x61, a small a.
    QTest::newRow("full-width digit") << 0xFF11 << int('1');
    QTest::newRow("full-width small letter stays small") << 0xFF41 << int('a');
    QTest::newRow("cjk ideograph unchanged") << 0x4E2D << 0x4E2D;
    QTest::newRow("qt function key code unchanged") << int(Qt::Key_F1) << int(Qt::Key_F1);
  }

  void imeFolding()
  {
    QFETCH(int, key);
    QFETCH(int, expected);
    // Native code 0 gives no hint about the physical key, so the table holds symbols whose folding
    // does not need one; 0x3001 is tested with the key events.
    QCOMPARE(normalizeKeyCode(key, 0), expected);
  }

  void sameAsNeedsBothSet()
  {
    QVERIFY(combo(Qt::Key_1, true).sameAs(combo(Qt::Key_1, true)));
    QVERIFY(!combo(Qt::Key_1, true).sameAs(combo(Qt::Key_1, true, true)));
  }
};

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc include
// below is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestKeyCombo)
#include "tst_keycombo.moc"
