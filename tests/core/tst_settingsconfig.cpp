/*
 * Checks how settings are read from and written to JSON: the defaults, equality, the round trip,
 * the repair of bad values and the migration of older records. Table rows hold a fragment of JSON
 * together with a predicate on the resulting SettingsConfig; the test wraps the fragment with a
 * schema version, calls fromJson() and applies the predicate. Version 9 is the current one, so
 * rows at 9 show repairs alone, while lower versions also pass through migration steps. The
 * migrated flag tells the caller whether a migration took place.
 */
#include "core/settingsconfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <functional>

using namespace dravik;

namespace {

using Check = std::function<bool(const SettingsConfig&)>;

KeyCombo combo(int key, bool ctrl = false, bool shift = false, bool alt = false)
{
  KeyCombo c;
  c.key = key;
  c.ctrl = ctrl;
  c.shift = shift;
  c.alt = alt;
  return c;
}

// Pairs the enabled flag with a combination. Both are stored independently, so a hotkey can be
// enabled yet have no key.
HotkeySetting setting(bool enabled, const KeyCombo& c)
{
  HotkeySetting s;
  s.enabled = enabled;
  s.combo = c;
  return s;
}

QJsonObject parse(const char* json)
{
  // Text that does not parse gives an empty object, which fromJson() treats as the oldest version,
  // so a badly written row is migrated instead of raising an error here.
  return QJsonDocument::fromJson(QByteArray(json)).object();
}

QStringList upperDefaults()
{
  return SettingsConfig::defaults().paletteColors;
}

}  // namespace

// Lets the predicate type travel in a test table column. The macro has to stand outside any
// namespace, so it follows the block above.
Q_DECLARE_METATYPE(Check)

class TestSettingsConfig : public QObject {
  Q_OBJECT

 private slots:
  void defaultsDifferFromBareRecordOnlyInBindingsAndPalette()
  {
    const SettingsConfig bare;
    // defaults() adds bindings and a palette to the record; a default-constructed one has neither.
    // The copy is not const because its differences are undone below.
    SettingsConfig d = SettingsConfig::defaults();
    QCOMPARE(d.paletteColors.size(), 10);
    QCOMPARE(d.paletteColors.first(), QStringLiteral("#F93442"));
    QVERIFY(bare.paletteColors.isEmpty());
    QCOMPARE(d.captureHotkey, setting(true, combo(Qt::Key_1, true)));
    QCOMPARE(d.pinClipboardHotkey, setting(true, combo(Qt::Key_2, true)));
    QCOMPARE(d.builtin.prevHistory, setting(true, combo(Qt::Key_Comma)));
    QCOMPARE(d.builtin.nextHistory, setting(true, combo(Qt::Key_Period)));
    QCOMPARE(d.builtin.pin, setting(true, combo(Qt::Key_P, true)));
    // OCR has no combination in either record, but defaults() switches it off, so the enabled flag
    // is a difference too.
    QVERIFY(!d.ocrHotkey.enabled && !d.ocrHotkey.combo.isValid());
    QVERIFY(bare.ocrHotkey.enabled && !bare.ocrHotkey.combo.isValid());
    // The step key is the same in both records, which is why it is absent from the list of hotkeys
    // reset below.
    QCOMPARE(d.stepKeyTrigger, bare.stepKeyTrigger);

    // Undo exactly the documented differences: what is left must be equal.
    d.paletteColors = bare.paletteColors;
    for (HotkeySetting* h : {&d.captureHotkey, &d.longCaptureHotkey, &d.recordHotkey,
                             &d.stepRecordHotkey, &d.pinClipboardHotkey, &d.historyHotkey,
                             &d.editHotkey, &d.ocrHotkey, &d.recordStopHotkey})
      *h = HotkeySetting();
    d.builtin = BuiltinKeys();
    // A new field that defaults() sets differently from its initialiser makes this fail until it
    // is undone above as well.
    QVERIFY(d == bare);
    QCOMPARE(bare.filenameFormat, QStringLiteral("Dravik_{{yyyyMMdd}}_{{HHmmss}}"));
  }

  void equalityCoversEveryKindOfField()
  {
    const SettingsConfig d = SettingsConfig::defaults();
    SettingsConfig other = d;
    other.configSchemaVersion = 8;
    QVERIFY(other != d);
    // Starting again from the defaults keeps a single field different, so one ignored field cannot
    // hide behind another.
    other = d;
    other.cloudUploadPopup = false;
    QVERIFY(other != d);
    other = d;
    other.captureHotkey.enabled = false;
    QVERIFY(other != d);
    other = d;
    other.builtin.nextHistory.combo.shift = true;
    QVERIFY(other != d);
    other = d;
    other.pinInitialOpacity = qQNaN();
    // NaN is unequal to itself, so a record holding one does not even equal itself; the opacity is
    // compared as a plain number.
    QVERIFY(other != other);
  }

  void roundTripKeepsEveryValue_data()
  {
    QTest::addColumn<SettingsConfig>("config");
    QTest::newRow("factory defaults") << SettingsConfig::defaults();

    SettingsConfig changed = SettingsConfig::defaults();
    changed.theme = QStringLiteral("dark");
    changed.language = QStringLiteral("pt-BR");
    changed.cloudUploadPopup = false;
    changed.pinInitialOpacity = 0.35;
    // Written in upper case, because reading folds colours to upper case and a lower-case value
    // would not come back unchanged.
    changed.paletteColors = QStringList{QStringLiteral("#ABCDEF")};
    // The blanks are deliberate: reading must keep them in the path and in the template, not trim
    // them.
    changed.savePath = QStringLiteral("  /tmp/shots ");
    changed.filenameFormat = QStringLiteral(" shot_{{index}} ");
    changed.filenameCounter = 12;
    changed.stepKeyTrigger = setting(true, combo(Qt::Key_F8));
    changed.historyHotkey = setting(true, combo(Qt::Key_H, true, true));
    changed.recordMicrophone = true;
    QTest::newRow("every kind of field changed") << changed;

    SettingsConfig cleared = SettingsConfig::defaults();
    // Enabled with no key is a state of its own. It must not be refilled with the default
    // combination on reading.
    cleared.captureHotkey = setting(true, KeyCombo());
    cleared.pinClipboardHotkey = setting(false, KeyCombo());
    cleared.builtin.copySelection = setting(true, KeyCombo());
    QTest::newRow("cleared bindings stay cleared") << cleared;

    SettingsConfig empty = SettingsConfig::defaults();
    // An empty list has to stay apart from a missing one, which would bring the default colours
    // back.
    empty.paletteColors.clear();
    QTest::newRow("empty colour library") << empty;
  }

  void roundTripKeepsEveryValue()
  {
    QFETCH(SettingsConfig, config);
    // Starts at the opposite of the expected value, so the check below shows that fromJson()
    // really writes the flag.
    bool migrated = true;
    const SettingsConfig back = SettingsConfig::fromJson(config.toJson(), &migrated);
    QVERIFY(back == config);
    QVERIFY(!migrated);
  }

  void storedFormUsesFieldNamesAndComboText()
  {
    SettingsConfig c = SettingsConfig::defaults();
    c.captureHotkey = setting(true, KeyCombo());
    const QJsonObject o = c.toJson();
    QCOMPARE(o.value("configSchemaVersion").toInt(), 9);
    QCOMPARE(o.value("captureHotkey").toObject().value("combo").toString(), QString());
    // Key codes are decimal, and Qt::Key_2 is 50, so the default Ctrl+2 is stored as ctrl+50.
    QCOMPARE(o.value("pinClipboardHotkey").toObject().value("combo").toString(),
             QStringLiteral("ctrl+50"));
    QCOMPARE(o.value("builtin").toObject().value("prevHistory").toObject().value("combo"),
             QJsonValue(QStringLiteral("44")));
    // The old colour member is still understood on reading, as the legacy rows below show, but is
    // no longer written.
    QVERIFY(!o.contains("customColors"));
    // Counts top-level members, with builtin as one. Adding or removing a stored field means
    // changing this number.
    QCOMPARE(o.size(), 54);
  }

  void emptyObjectIsDefaultsWithOldestMigrations()
  {
    bool migrated = false;
    const SettingsConfig c = SettingsConfig::fromJson(QJsonObject(), &migrated);
    QVERIFY(migrated);
    SettingsConfig expected = SettingsConfig::defaults();
    // Without a version the record counts as older than 4, and that migration sets retention to 0,
    // which means forever, in place of the default 90.
    expected.historyRetentionDays = 0;
    QVERIFY(c == expected);
  }

  // Every row is a version-9 record, so only repairs apply (no migration).
  void repairs_data()
  {
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<Check>("check");

    auto row = [](const char* name, const char* members, Check check) {
      QTest::newRow(name) << QByteArray(members) << check;
    };
    // Names are compared exactly, so a different case falls back to the default just like an
    // unknown word.
    row("theme in other case is not a theme", "'theme':'Dark'",
        [](const SettingsConfig& c) { return c.theme == "system"; });
    row("allowed theme kept", "'theme':'light'",
        [](const SettingsConfig& c) { return c.theme == "light"; });
    row("language with underscore is not a code", "'language':'pt_BR'",
        [](const SettingsConfig& c) { return c.language == "system"; });
    row("table language kept", "'language':'zh-Hant'",
        [](const SettingsConfig& c) { return c.language == "zh-Hant"; });
    row("unknown image format", "'imageFormat':'webp'",
        [](const SettingsConfig& c) { return c.imageFormat == "png"; });
    row("clipboard format of wrong type", "'clipboardFormat':3",
        [](const SettingsConfig& c) { return c.clipboardFormat == "image"; });
    // Values come from a fixed set: 60 lies between the allowed 30 and 90 but falls back to the
    // default instead of to a neighbour.
    row("retention outside the offered set", "'historyRetentionDays':60",
        [](const SettingsConfig& c) { return c.historyRetentionDays == 90; });
    // 30.5 is rejected and not cut to 30, which would have been an allowed value.
    row("retention not integral", "'historyRetentionDays':30.5",
        [](const SettingsConfig& c) { return c.historyRetentionDays == 90; });
    row("retention forever kept", "'historyRetentionDays':0",
        [](const SettingsConfig& c) { return c.historyRetentionDays == 0; });
    row("size limit outside the set", "'historyMaxMegabytes':1024",
        [](const SettingsConfig& c) { return c.historyMaxMegabytes == 0; });
    row("share expiry in the set", "'cloudShareExpiryDays':30",
        [](const SettingsConfig& c) { return c.cloudShareExpiryDays == 30; });
    row("share expiry outside the set", "'cloudShareExpiryDays':14",
        [](const SettingsConfig& c) { return c.cloudShareExpiryDays == 7; });
    // Text is not converted to a bool; a wrong type gives the default, here false.
    row("bool given as text", "'autoStart':'true'",
        [](const SettingsConfig& c) { return !c.autoStart; });
    // A number out of range is moved to the nearest limit, 0.05 or 1.0, while a wrong type gives
    // the default.
    row("opacity zero raised", "'pinInitialOpacity':0",
        [](const SettingsConfig& c) { return c.pinInitialOpacity == 0.05; });
    row("opacity above one lowered", "'pinInitialOpacity':3",
        [](const SettingsConfig& c) { return c.pinInitialOpacity == 1.0; });
    row("opacity written as text", "'pinInitialOpacity':'0.5'",
        [](const SettingsConfig& c) { return c.pinInitialOpacity == 1.0; });
    row("negative counter", "'filenameCounter':-5",
        [](const SettingsConfig& c) { return c.filenameCounter == 0; });
    row("template of blanks", "'filenameFormat':'   '", [](const SettingsConfig& c) {
      return c.filenameFormat == "Dravik_{{yyyyMMdd}}_{{HHmmss}}";
    });
    row("template keeps its blanks", "'filenameFormat':' a_{{index}} '",
        [](const SettingsConfig& c) { return c.filenameFormat == " a_{{index}} "; });
    // Folding to upper case comes before the duplicate check, so the first two entries become one;
    // a name and a code with five digits are dropped.
    row("palette: case folded, duplicates, names and short codes dropped",
        "'paletteColors':['#abcdef','#ABCDEF','red','#12345']",
        [](const SettingsConfig& c) { return c.paletteColors == QStringList{"#ABCDEF"}; });
    // Null counts as a present but empty palette, so the default colours are not put back.
    row("palette null is empty", "'paletteColors':null",
        [](const SettingsConfig& c) { return c.paletteColors.isEmpty(); });
    // The old colours are added after the defaults. The last one becomes #F93442, already the
    // first default, and is dropped as a duplicate.
    row("legacy colours follow the defaults", "'customColors':['#111111','#222222','#f93442']",
        [](const SettingsConfig& c) {
          return c.paletteColors == upperDefaults() + QStringList{"#111111", "#222222"};
        });
    // A palette member decides by being present, even when empty, so the old colours are not read.
    row("legacy colours ignored when the palette exists",
        "'paletteColors':[],'customColors':['#111111']",
        [](const SettingsConfig& c) { return c.paletteColors.isEmpty(); });
    // A missing combo keeps the default combination, while the enabled flag is still taken from
    // the record.
    row("disabled hotkey without combo keeps its combination", "'captureHotkey':{'enabled':false}",
        [](const SettingsConfig& c) {
          return c.captureHotkey == setting(false, combo(Qt::Key_1, true));
        });
    // Code 65 is the letter A. As a global hotkey without a modifier it would be caught during
    // ordinary typing, so the default stays.
    row("global hotkey without modifier keeps the default",
        "'captureHotkey':{'enabled':true,'combo':'65'}", [](const SettingsConfig& c) {
          return c.captureHotkey == setting(true, combo(Qt::Key_1, true));
        });
    // The hotkey field takes a function key alone; what it takes must come back on the next start.
    row("global hotkey on a function key alone is kept",
        "'captureHotkey':{'enabled':true,'combo':'16777271'}", [](const SettingsConfig& c) {
          return c.captureHotkey == setting(true, combo(Qt::Key_F8));
        });
    row("global hotkey with unreadable combo keeps the default",
        "'captureHotkey':{'enabled':true,'combo':'cmd+65'}", [](const SettingsConfig& c) {
          return c.captureHotkey == setting(true, combo(Qt::Key_1, true));
        });
    // Empty text means the user cleared the binding; text that cannot be read, as in the row
    // before, gives the default instead.
    row("global hotkey explicitly cleared stays cleared",
        "'captureHotkey':{'enabled':true,'combo':''}",
        [](const SettingsConfig& c) { return c.captureHotkey == setting(true, KeyCombo()); });
    row("step key accepts a bare key", "'stepKeyTrigger':{'enabled':true,'combo':'16777271'}",
        [](const SettingsConfig& c) {
          return c.stepKeyTrigger == setting(true, combo(Qt::Key_F8));
        });
    // Code 80 is P, and a bare letter is accepted here, unlike for the global hotkeys. Bindings
    // that are not mentioned keep their defaults.
    row("overlay binding accepts a bare key", "'builtin':{'pin':{'combo':'80'}}",
        [](const SettingsConfig& c) {
          return c.builtin.pin == setting(true, combo(Qt::Key_P)) &&
                 c.builtin.copySelection == setting(true, combo(Qt::Key_C, true));
        });
    row("overlay binding explicitly cleared", "'builtin':{'copySelection':{'combo':''}}",
        [](const SettingsConfig& c) {
          return c.builtin.copySelection == setting(true, KeyCombo());
        });
    row("hotkey that is not an object", "'pinClipboardHotkey':'ctrl+50'",
        [](const SettingsConfig& c) {
          return c.pinClipboardHotkey == SettingsConfig::defaults().pinClipboardHotkey;
        });
  }

  void repairs()
  {
    QFETCH(QByteArray, members);
    QFETCH(Check, check);
    bool migrated = true;
    // Rows write JSON with single quotes to stay readable.
    const QByteArray json = "{\"configSchemaVersion\":9," + members.replace('\'', '"') + "}";
    const SettingsConfig c = SettingsConfig::fromJson(parse(json.constData()), &migrated);
    // Also catches a badly written row, because unparsable text would come back as migrated.
    QVERIFY(!migrated);
    QCOMPARE(c.configSchemaVersion, 9);
    QVERIFY2(check(c), json.constData());
  }

  void paletteKeepsAtMostThirty()
  {
    QJsonArray colors;
    // Makes 31 distinct colours from 0 to 30. The first 30 are kept, so the last one is number 29,
    // which is 1D in hexadecimal.
    for (int i = 0; i < 31; ++i)
      colors.append(QStringLiteral("#%1").arg(i, 6, 16, QLatin1Char('0')).toUpper());
    QJsonObject o{{"configSchemaVersion", 9}, {"paletteColors", colors}};
    // A null pointer is accepted when the caller does not need the migrated flag.
    const SettingsConfig c = SettingsConfig::fromJson(o, nullptr);
    QCOMPARE(c.paletteColors.size(), 30);
    QCOMPARE(c.paletteColors.last(), QStringLiteral("#00001D"));
  }

  void migrations_data()
  {
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<Check>("check");

    // The version is the one stored in the record; pairs of rows on both sides of a version show
    // where a migration step stops applying.
    auto row = [](const char* name, int version, const char* members, Check check) {
      QTest::newRow(name) << version << QByteArray(members) << check;
    };
    row("v2: zh becomes system", 2, "'language':'zh'",
        [](const SettingsConfig& c) { return c.language == "system"; });
    row("v3: zh stays", 3, "'language':'zh'",
        [](const SettingsConfig& c) { return c.language == "zh"; });
    row("v3: retention forever", 3, "'historyRetentionDays':30",
        [](const SettingsConfig& c) { return c.historyRetentionDays == 0; });
    row("v4: retention kept", 4, "'historyRetentionDays':30",
        [](const SettingsConfig& c) { return c.historyRetentionDays == 30; });
    row("v4: ocr index switched on", 4, "'historyOcrIndex':false",
        [](const SettingsConfig& c) { return c.historyOcrIndex; });
    row("v5: ocr index off kept", 5, "'historyOcrIndex':false",
        [](const SettingsConfig& c) { return !c.historyOcrIndex; });
    // The combo is missing, so the default Ctrl+1 is filled in; in a version 5 record this
    // disabled state is switched on again.
    row("v5: disabled ctrl+1 capture reset to enabled default", 5,
        "'captureHotkey':{'enabled':false}",
        [](const SettingsConfig& c) { return c.captureHotkey.enabled; });
    row("v5: ctrl+3 history reset", 5, "'historyHotkey':{'enabled':true,'combo':'ctrl+51'}",
        [](const SettingsConfig& c) {
          return c.historyHotkey == SettingsConfig::defaults().historyHotkey;
        });
    // The reset above matches the exact combination, so one additional modifier is enough to keep
    // the user's choice.
    row("v5: ctrl+shift+3 history kept", 5,
        "'historyHotkey':{'enabled':true,'combo':'ctrl+shift+51'}", [](const SettingsConfig& c) {
          return c.historyHotkey == setting(true, combo(Qt::Key_3, true, true));
        });
    // At version 5 an empty record-stop key is replaced by the default, although a cleared hotkey
    // stays cleared in a current record.
    row("v5: unset record-stop takes its default", 5,
        "'recordStopHotkey':{'enabled':true,'combo':''}", [](const SettingsConfig& c) {
          return c.recordStopHotkey == SettingsConfig::defaults().recordStopHotkey;
        });
    row("v5: ctrl+5 record-stop reset", 5, "'recordStopHotkey':{'enabled':true,'combo':'ctrl+53'}",
        [](const SettingsConfig& c) {
          return c.recordStopHotkey == SettingsConfig::defaults().recordStopHotkey;
        });
    // Code 65 is A. The next row stores the same combination at version 7, where it is kept as the
    // user's own choice.
    row("v6: ctrl+alt+a capture reset", 6,
        "'captureHotkey':{'enabled':true,'combo':'ctrl+alt+65'}", [](const SettingsConfig& c) {
          return c.captureHotkey == setting(true, combo(Qt::Key_1, true));
        });
    row("v7: ctrl+alt+a capture kept", 7, "'captureHotkey':{'enabled':true,'combo':'ctrl+alt+65'}",
        [](const SettingsConfig& c) {
          return c.captureHotkey == setting(true, combo(Qt::Key_A, true, false, true));
        });
    row("v6: ctrl+alt+shift+e edit kept", 6,
        "'editHotkey':{'enabled':true,'combo':'ctrl+shift+alt+69'}",
        [](const SettingsConfig& c) { return c.editHotkey.combo.key == Qt::Key_E; });
    // The reset gives the default for long capture, which is switched off.
    row("v6: ctrl+alt+l long capture reset", 6,
        "'longCaptureHotkey':{'enabled':true,'combo':'ctrl+alt+76'}",
        [](const SettingsConfig& c) { return !c.longCaptureHotkey.enabled; });
    // Blanks count as no folder, so saving directly to it is switched off as well.
    row("v7: blank save folder stops direct saving", 7,
        "'savePath':'  ','saveToSpecifiedPath':true",
        [](const SettingsConfig& c) { return !c.saveToSpecifiedPath; });
    row("v7: real save folder keeps direct saving", 7,
        "'savePath':'/tmp','saveToSpecifiedPath':true",
        [](const SettingsConfig& c) { return c.saveToSpecifiedPath; });
    // Codes 50 and 53 are the digits 2 and 5. Long capture loses Ctrl+2 and pinning goes from
    // Ctrl+5 to its default, Ctrl+2, so the two do not end up on one combination.
    row("v8: ctrl+2 long capture and ctrl+5 pin", 8,
        "'longCaptureHotkey':{'enabled':true,'combo':'ctrl+50'},"
        "'pinClipboardHotkey':{'enabled':true,'combo':'ctrl+53'}",
        [](const SettingsConfig& c) {
          return c.longCaptureHotkey == setting(false, KeyCombo()) &&
                 c.pinClipboardHotkey == setting(true, combo(Qt::Key_2, true));
        });
    // The disabled binding keeps its combination, whereas the enabled Ctrl+6 in the next row is
    // switched off and cleared.
    row("v8: disabled ctrl+7 edit left alone", 8,
        "'editHotkey':{'enabled':false,'combo':'ctrl+55'}", [](const SettingsConfig& c) {
          return c.editHotkey == setting(false, combo(Qt::Key_7, true));
        });
    row("v8: ctrl+6 history dropped", 8, "'historyHotkey':{'enabled':true,'combo':'ctrl+54'}",
        [](const SettingsConfig& c) { return c.historyHotkey == setting(false, KeyCombo()); });
    // The value dropped at version 8 is kept here, since a record at the current version goes
    // through no migration.
    row("v9: ctrl+2 long capture kept", 9,
        "'longCaptureHotkey':{'enabled':true,'combo':'ctrl+50'}", [](const SettingsConfig& c) {
          return c.longCaptureHotkey == setting(true, combo(Qt::Key_2, true));
        });
  }

  void migrations()
  {
    QFETCH(int, version);
    QFETCH(QByteArray, members);
    QFETCH(Check, check);
    bool migrated = false;
    const QByteArray json = "{\"configSchemaVersion\":" + QByteArray::number(version) + "," +
                            members.replace('\'', '"') + "}";
    const SettingsConfig c = SettingsConfig::fromJson(parse(json.constData()), &migrated);
    // The flag follows the stored version alone, so it is also set for rows whose value was left
    // as it was.
    QCOMPARE(migrated, version < 9);
    QCOMPARE(c.configSchemaVersion, 9);
    QVERIFY2(check(c), json.constData());
  }
};

QTEST_GUILESS_MAIN(TestSettingsConfig)
#include "tst_settingsconfig.moc"
