/*
 * Turns the settings record into JSON and back, and supplies its factory values and its equality
 * test. Reading starts from a full set of defaults, lays each usable stored value over it, forces
 * numbers, texts and colours into their permitted ranges, and only then applies the migration
 * steps chosen by the stored schema version. SettingsStore feeds the parsed object in, writes the
 * result back when a migration or an oversized text is reported, and uses equality to skip updates
 * that change nothing. A new setting therefore has to appear in the comparison, the writer and the
 * reader alike, under the same key.
 */
#include "core/settingsconfig.h"

#include "core/constants.h"
#include "core/corelog.h"
#include "core/defaultpalette.h"
#include "core/languageinfo.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <cmath>
#include <initializer_list>
#include <limits>

namespace dravik {

namespace {

// Counts the whole palette, factory colours included, when older custom colours are appended to
// them.
constexpr int kMaxPaletteColors = 30;
// Caps on stored texts, in UTF-8 bytes: a path as the system allows one, a name template and
// short texts a few KiB, the tool-bar layout (a small JSON) well above any real one.
constexpr int kMaxPathBytes = 4096;
constexpr int kMaxTemplateBytes = 4096;
constexpr int kMaxShortTextBytes = 4096;
constexpr int kMaxToolbarConfigBytes = 64 * 1024;

KeyCombo ctrlKey(int key)
{
  KeyCombo combo;
  combo.key = key;
  combo.ctrl = true;
  return combo;
}

KeyCombo plainKey(int key)
{
  KeyCombo combo;
  combo.key = key;
  return combo;
}

HotkeySetting binding(bool enabled, const KeyCombo& combo)
{
  HotkeySetting setting;
  setting.enabled = enabled;
  setting.combo = combo;
  return setting;
}

// The combination is written even when the binding is switched off, so disabling a shortcut does
// not lose its keys. It is stored as text, which readHotkey parses again with
// KeyCombo::fromConfigString.
QJsonObject hotkeyToJson(const HotkeySetting& setting)
{
  QJsonObject object;
  object.insert(QStringLiteral("enabled"), setting.enabled);
  object.insert(QStringLiteral("combo"), setting.combo.toConfigString());
  return object;
}

// True for a JSON number that is a whole value inside the int range.
bool readInt(const QJsonValue& value, int* out)
{
  // JSON has one number type, so 7 and 7.0 are both accepted here, while the text "7" is not. On
  // failure *out keeps its value, and callers rely on that to keep a default.
  if (!value.isDouble()) return false;
  const double number = value.toDouble();
  // The range is tested before the cast because converting a double outside the int range is
  // undefined behaviour. 7.5 fails the whole-number test and 3000000000 fails the upper bound.
  if (!std::isfinite(number) || std::floor(number) != number ||
      number < double(std::numeric_limits<int>::min()) ||
      number > double(std::numeric_limits<int>::max()))
    return false;
  *out = int(number);
  return true;
}

// A missing key yields an undefined value, which is not a bool, so the field keeps what it had.
// Numbers such as 1 and texts such as "true" are ignored in the same way.
void readBool(const QJsonObject& object, const char* key, bool* field)
{
  const QJsonValue value = object.value(QLatin1String(key));
  if (value.isBool()) *field = value.toBool();
}

// The result of readInt is dropped on purpose: a failed read leaves the default in *field, and no
// write-back is requested for it.
void readIntField(const QJsonObject& object, const char* key, int* field)
{
  readInt(object.value(QLatin1String(key)), field);
}

// Every change rewrites the whole record: a text longer than any real value keeps its default,
// so that one hostile value cannot make each change write megabytes.
bool fitsLimit(const QString& text, int maxBytes, const char* key)
{
  // UTF-8 takes at most three bytes per UTF-16 unit; the exact count is needed only near the cap.
  if (text.size() * 3 <= maxBytes || text.toUtf8().size() <= maxBytes) return true;
  // Only the key and the length are logged, never the text itself. The length is in UTF-16 units,
  // whereas the limit is in UTF-8 bytes. Nothing is reset here; the caller keeps or restores the
  // default.
  qCWarning(lcCore).noquote() << QStringLiteral("设置项 %1 过长（%2 字符），已恢复默认值")
                                     .arg(QLatin1String(key))
                                     .arg(text.size());
  return false;
}

// Returns false only for a text over the limit, which fromJson turns into a request to write the
// record back. A missing or non-string value returns true and leaves *field alone, since there is
// no oversized text to remove from the file.
bool readString(const QJsonObject& object, const char* key, int maxBytes, QString* field)
{
  const QJsonValue value = object.value(QLatin1String(key));
  if (!value.isString()) return true;
  const QString text = value.toString();
  if (!fitsLimit(text, maxBytes, key)) return false;
  *field = text;
  return true;
}

// Matching is exact and case-sensitive: "PNG" does not select "png", and the field keeps its
// default. A missing or non-string value becomes an empty text and is looked up like any other.
void readChoice(const QJsonObject& object, const char* key, const QStringList& allowed,
                QString* field)
{
  const QString value = object.value(QLatin1String(key)).toString();
  if (allowed.contains(value)) *field = value;
}

// An unlisted number becomes the fallback, not the nearest listed one: a retention of 45 days
// turns into 90, although 30 is closer.
void keepIfIn(std::initializer_list<int> allowed, int fallback, int* field)
{
  for (int value : allowed) {
    if (*field == value) return;
  }
  *field = fallback;
}

// Reads one binding on top of its default. A stored empty "combo" is an explicit clear and
// stays unset, so that a binding the user removed does not come back on the next start; a
// missing "combo" keeps the default combination.
HotkeySetting readHotkey(const QJsonValue& value, const HotkeySetting& fallback,
                         bool requireModifier)
{
  // Anything but a JSON object converts to an empty one, so a missing or mistyped binding returns
  // the whole fallback, its enabled flag included.
  const QJsonObject object = value.toObject();
  if (object.isEmpty()) return fallback;
  HotkeySetting setting = fallback;
  const QJsonValue enabled = object.value(QLatin1String("enabled"));
  if (enabled.isBool()) setting.enabled = enabled.toBool();
  const QJsonValue comboValue = object.value(QLatin1String("combo"));
  const QString text = comboValue.toString();
  // The isString test tells an explicit clear from an absent value, because both give an empty
  // text after toString().
  if (comboValue.isString() && text.trimmed().isEmpty()) {
    // Only the combination is cleared. The enabled flag read above is kept, so a binding can be
    // enabled and still have no keys.
    setting.combo = KeyCombo();
    return setting;
  }
  const KeyCombo combo = KeyCombo::fromConfigString(text);
  // A combination that does not parse, or that is unfit as a global hotkey where one is required,
  // leaves the default keys in place. The stored enabled flag still applies, so a switched-off
  // binding stays off even if its keys were unusable.
  if (combo.isValid() && (!requireModifier || combo.fitsGlobalHotkey())) setting.combo = combo;
  return setting;
}

// Appends a colour in #RRGGBB form while there is room. Unusable entries and repeats are skipped
// without taking a place, and once 30 colours are held later ones are dropped, so the stored order
// decides which survive.
void addPaletteColor(const QJsonValue& value, QStringList* palette)
{
  static const QRegularExpression pattern(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
  // Upper-casing comes before the duplicate test, so "#ff8800" and "#FF8800" count as one colour.
  // A non-string value becomes an empty text and fails the pattern.
  const QString color = value.toString().toUpper();
  if (palette->size() < kMaxPaletteColors && pattern.match(color).hasMatch() &&
      !palette->contains(color))
    palette->append(color);
}

// Shift and Meta must be absent, so the migrations below leave a choice such as Ctrl+Shift+1 alone
// when they look for Ctrl+1.
bool isExactly(const KeyCombo& combo, int key, bool ctrl, bool alt)
{
  return combo.key == key && combo.ctrl == ctrl && combo.alt == alt && !combo.shift && !combo.meta;
}

// Looks at the combination only and ignores the enabled flag; a caller that cares about the flag
// has to test it as well.
bool isCtrlKey(const HotkeySetting& setting, int key)
{
  return isExactly(setting.combo, key, true, false);
}

bool isCtrlAltKey(const HotkeySetting& setting, int key)
{
  return isExactly(setting.combo, key, true, true);
}

}  // namespace

// Sets just the name template; the other members keep their in-class initial values. The palette
// and most shortcuts get their factory values in defaults(), so a record built here alone is not a
// full set of defaults.
SettingsConfig::SettingsConfig() : filenameFormat(defaultFilenameTemplate) {}

SettingsConfig SettingsConfig::defaults()
{
  SettingsConfig config;
  config.paletteColors.clear();
  // Upper case is the form addPaletteColor stores and compares. Without it, an older custom colour
  // equal to a factory one could be added a second time.
  for (const QString& color : defaultPalette()) config.paletteColors << color.toUpper();
  config.captureHotkey = binding(true, ctrlKey(Qt::Key_1));
  config.pinClipboardHotkey = binding(true, ctrlKey(Qt::Key_2));
  // Disabled and without keys. Of the global shortcuts, only capture (Ctrl+1) and pinning the
  // clipboard (Ctrl+2) start enabled.
  const HotkeySetting off = binding(false, KeyCombo());
  config.longCaptureHotkey = off;
  config.recordHotkey = off;
  config.stepRecordHotkey = off;
  config.historyHotkey = off;
  config.editHotkey = off;
  config.ocrHotkey = off;
  config.recordStopHotkey = off;
  config.builtin.selectFullScreen = binding(true, ctrlKey(Qt::Key_A));
  config.builtin.copySelection = binding(true, ctrlKey(Qt::Key_C));
  config.builtin.saveScreenshot = binding(true, ctrlKey(Qt::Key_S));
  config.builtin.pin = binding(true, ctrlKey(Qt::Key_P));
  // Keys without a modifier are possible here because fromJson reads the builtin group without
  // requiring a combination fit for a global hotkey.
  config.builtin.prevHistory = binding(true, plainKey(Qt::Key_Comma));
  config.builtin.nextHistory = binding(true, plainKey(Qt::Key_Period));
  return config;
}

// Each field has to take part. SettingsStore::update returns early when the records are equal, so
// a field left out could be changed on its own without being saved or signalled. The order of the
// palette colours counts too.
bool SettingsConfig::operator==(const SettingsConfig& o) const
{
  return configSchemaVersion == o.configSchemaVersion && autoStart == o.autoStart &&
         theme == o.theme && language == o.language && autoDetectWindow == o.autoDetectWindow &&
         detectUiElements == o.detectUiElements && captureMousePointer == o.captureMousePointer &&
         showMagnifier == o.showMagnifier && showToolbarText == o.showToolbarText &&
         showColorPicker == o.showColorPicker && colorFormat == o.colorFormat &&
         showOperationTips == o.showOperationTips && saveHistory == o.saveHistory &&
         historyRetentionDays == o.historyRetentionDays &&
         historyMaxMegabytes == o.historyMaxMegabytes && historyOcrIndex == o.historyOcrIndex &&
         recordSourceUrl == o.recordSourceUrl && toolbarConfig == o.toolbarConfig &&
         toolGuideShown == o.toolGuideShown && markerSnapText == o.markerSnapText &&
         paletteColors == o.paletteColors && wheelZoomReversed == o.wheelZoomReversed &&
         welcomeShownVersion == o.welcomeShownVersion &&
         cloudShareExpiryDays == o.cloudShareExpiryDays &&
         cloudUploadPopup == o.cloudUploadPopup && pinInitialOpacity == o.pinInitialOpacity &&
         pinClickThrough == o.pinClickThrough && recordSystemAudio == o.recordSystemAudio &&
         recordMicrophone == o.recordMicrophone && recordClickEffect == o.recordClickEffect &&
         recordKeyOsd == o.recordKeyOsd && stepOpenEditor == o.stepOpenEditor &&
         stepMarkClicks == o.stepMarkClicks && stepKeyTrigger == o.stepKeyTrigger &&
         savePath == o.savePath && filenameFormat == o.filenameFormat &&
         saveToSpecifiedPath == o.saveToSpecifiedPath && imageFormat == o.imageFormat &&
         scaleRetinaTo1x == o.scaleRetinaTo1x && addImageBorder == o.addImageBorder &&
         retinaSuffix == o.retinaSuffix && clipboardFormat == o.clipboardFormat &&
         filenameUseUtc == o.filenameUseUtc && filenameCounter == o.filenameCounter &&
         captureHotkey == o.captureHotkey && longCaptureHotkey == o.longCaptureHotkey &&
         recordHotkey == o.recordHotkey && stepRecordHotkey == o.stepRecordHotkey &&
         pinClipboardHotkey == o.pinClipboardHotkey && historyHotkey == o.historyHotkey &&
         editHotkey == o.editHotkey && ocrHotkey == o.ocrHotkey &&
         recordStopHotkey == o.recordStopHotkey && builtin == o.builtin;
}

// Writes each field as it stands; limits and allowed values are enforced in fromJson, not here.
// The older "customColors" key is not written, so it disappears the first time an old record is
// saved again.
QJsonObject SettingsConfig::toJson() const
{
  QJsonObject o;
  o.insert(QStringLiteral("configSchemaVersion"), configSchemaVersion);
  o.insert(QStringLiteral("autoStart"), autoStart);
  o.insert(QStringLiteral("theme"), theme);
  o.insert(QStringLiteral("language"), language);
  o.insert(QStringLiteral("autoDetectWindow"), autoDetectWindow);
  o.insert(QStringLiteral("detectUiElements"), detectUiElements);
  o.insert(QStringLiteral("captureMousePointer"), captureMousePointer);
  o.insert(QStringLiteral("showMagnifier"), showMagnifier);
  o.insert(QStringLiteral("showToolbarText"), showToolbarText);
  o.insert(QStringLiteral("showColorPicker"), showColorPicker);
  o.insert(QStringLiteral("colorFormat"), colorFormat);
  o.insert(QStringLiteral("showOperationTips"), showOperationTips);
  o.insert(QStringLiteral("saveHistory"), saveHistory);
  o.insert(QStringLiteral("historyRetentionDays"), historyRetentionDays);
  o.insert(QStringLiteral("historyMaxMegabytes"), historyMaxMegabytes);
  o.insert(QStringLiteral("historyOcrIndex"), historyOcrIndex);
  o.insert(QStringLiteral("recordSourceUrl"), recordSourceUrl);
  o.insert(QStringLiteral("toolbarConfig"), toolbarConfig);
  o.insert(QStringLiteral("toolGuideShown"), toolGuideShown);
  o.insert(QStringLiteral("markerSnapText"), markerSnapText);
  // An empty palette is written as an empty array, not left out. fromJson treats a missing key as
  // an older record and would bring the factory colours back.
  o.insert(QStringLiteral("paletteColors"), QJsonArray::fromStringList(paletteColors));
  o.insert(QStringLiteral("wheelZoomReversed"), wheelZoomReversed);
  o.insert(QStringLiteral("welcomeShownVersion"), welcomeShownVersion);
  o.insert(QStringLiteral("cloudShareExpiryDays"), cloudShareExpiryDays);
  o.insert(QStringLiteral("cloudUploadPopup"), cloudUploadPopup);
  o.insert(QStringLiteral("pinInitialOpacity"), pinInitialOpacity);
  o.insert(QStringLiteral("pinClickThrough"), pinClickThrough);
  o.insert(QStringLiteral("recordSystemAudio"), recordSystemAudio);
  o.insert(QStringLiteral("recordMicrophone"), recordMicrophone);
  o.insert(QStringLiteral("recordClickEffect"), recordClickEffect);
  o.insert(QStringLiteral("recordKeyOsd"), recordKeyOsd);
  o.insert(QStringLiteral("stepOpenEditor"), stepOpenEditor);
  o.insert(QStringLiteral("stepMarkClicks"), stepMarkClicks);
  o.insert(QStringLiteral("stepKeyTrigger"), hotkeyToJson(stepKeyTrigger));
  o.insert(QStringLiteral("savePath"), savePath);
  o.insert(QStringLiteral("filenameFormat"), filenameFormat);
  o.insert(QStringLiteral("saveToSpecifiedPath"), saveToSpecifiedPath);
  o.insert(QStringLiteral("imageFormat"), imageFormat);
  o.insert(QStringLiteral("scaleRetinaTo1x"), scaleRetinaTo1x);
  o.insert(QStringLiteral("addImageBorder"), addImageBorder);
  o.insert(QStringLiteral("retinaSuffix"), retinaSuffix);
  o.insert(QStringLiteral("clipboardFormat"), clipboardFormat);
  o.insert(QStringLiteral("filenameUseUtc"), filenameUseUtc);
  o.insert(QStringLiteral("filenameCounter"), filenameCounter);
  o.insert(QStringLiteral("captureHotkey"), hotkeyToJson(captureHotkey));
  o.insert(QStringLiteral("longCaptureHotkey"), hotkeyToJson(longCaptureHotkey));
  o.insert(QStringLiteral("recordHotkey"), hotkeyToJson(recordHotkey));
  o.insert(QStringLiteral("stepRecordHotkey"), hotkeyToJson(stepRecordHotkey));
  o.insert(QStringLiteral("pinClipboardHotkey"), hotkeyToJson(pinClipboardHotkey));
  o.insert(QStringLiteral("historyHotkey"), hotkeyToJson(historyHotkey));
  o.insert(QStringLiteral("editHotkey"), hotkeyToJson(editHotkey));
  o.insert(QStringLiteral("ocrHotkey"), hotkeyToJson(ocrHotkey));
  o.insert(QStringLiteral("recordStopHotkey"), hotkeyToJson(recordStopHotkey));
  // These shortcuts sit in an object of their own, so their keys are looked up inside "builtin"
  // and not beside the global ones.
  QJsonObject keys;
  keys.insert(QStringLiteral("selectFullScreen"), hotkeyToJson(builtin.selectFullScreen));
  keys.insert(QStringLiteral("copySelection"), hotkeyToJson(builtin.copySelection));
  keys.insert(QStringLiteral("saveScreenshot"), hotkeyToJson(builtin.saveScreenshot));
  keys.insert(QStringLiteral("pin"), hotkeyToJson(builtin.pin));
  keys.insert(QStringLiteral("prevHistory"), hotkeyToJson(builtin.prevHistory));
  keys.insert(QStringLiteral("nextHistory"), hotkeyToJson(builtin.nextHistory));
  o.insert(QStringLiteral("builtin"), keys);
  return o;
}

SettingsConfig SettingsConfig::fromJson(const QJsonObject& o, bool* migrated)
{
  // d stays untouched while c is filled, so the checks and migrations below can still reach the
  // factory value of a field after c has been overwritten.
  const SettingsConfig d = defaults();
  SettingsConfig c = d;

  // A missing or unusable version counts as 0, which is older than each form handled below, so all
  // the migration steps run.
  int stored = 0;
  if (!readInt(o.value(QLatin1String("configSchemaVersion")), &stored)) stored = 0;

  // The key texts must match those in toJson letter for letter. A mistyped key raises no error;
  // the setting would simply return to its default at each load.
  readBool(o, "autoStart", &c.autoStart);
  readBool(o, "autoDetectWindow", &c.autoDetectWindow);
  readBool(o, "detectUiElements", &c.detectUiElements);
  readBool(o, "captureMousePointer", &c.captureMousePointer);
  readBool(o, "showMagnifier", &c.showMagnifier);
  readBool(o, "showToolbarText", &c.showToolbarText);
  readBool(o, "showColorPicker", &c.showColorPicker);
  readBool(o, "showOperationTips", &c.showOperationTips);
  readBool(o, "saveHistory", &c.saveHistory);
  readBool(o, "historyOcrIndex", &c.historyOcrIndex);
  readBool(o, "recordSourceUrl", &c.recordSourceUrl);
  readBool(o, "toolGuideShown", &c.toolGuideShown);
  readBool(o, "markerSnapText", &c.markerSnapText);
  readBool(o, "wheelZoomReversed", &c.wheelZoomReversed);
  readBool(o, "cloudUploadPopup", &c.cloudUploadPopup);
  readBool(o, "pinClickThrough", &c.pinClickThrough);
  readBool(o, "recordSystemAudio", &c.recordSystemAudio);
  readBool(o, "recordMicrophone", &c.recordMicrophone);
  readBool(o, "recordClickEffect", &c.recordClickEffect);
  readBool(o, "recordKeyOsd", &c.recordKeyOsd);
  readBool(o, "stepOpenEditor", &c.stepOpenEditor);
  readBool(o, "stepMarkClicks", &c.stepMarkClicks);
  readBool(o, "saveToSpecifiedPath", &c.saveToSpecifiedPath);
  readBool(o, "scaleRetinaTo1x", &c.scaleRetinaTo1x);
  readBool(o, "addImageBorder", &c.addImageBorder);
  readBool(o, "retinaSuffix", &c.retinaSuffix);
  readBool(o, "filenameUseUtc", &c.filenameUseUtc);

  readIntField(o, "historyRetentionDays", &c.historyRetentionDays);
  readIntField(o, "historyMaxMegabytes", &c.historyMaxMegabytes);
  readIntField(o, "cloudShareExpiryDays", &c.cloudShareExpiryDays);
  readIntField(o, "filenameCounter", &c.filenameCounter);

  bool capped = !readString(o, "toolbarConfig", kMaxToolbarConfigBytes, &c.toolbarConfig);
  // The |= operator evaluates its right side even when capped is already true. A short-circuiting
  // || would skip the remaining reads after the first oversized text and lose those settings.
  capped |= !readString(o, "welcomeShownVersion", kMaxShortTextBytes, &c.welcomeShownVersion);
  capped |= !readString(o, "savePath", kMaxPathBytes, &c.savePath);

  readChoice(o, "theme",
             {QStringLiteral("system"), QStringLiteral("light"), QStringLiteral("dark")},
             &c.theme);
  readChoice(o, "language", QStringList{QStringLiteral("system")} + languageCodes(), &c.language);
  readChoice(o, "colorFormat", {QStringLiteral("hex"), QStringLiteral("rgb")}, &c.colorFormat);
  readChoice(o, "imageFormat", {QStringLiteral("png"), QStringLiteral("jpg")}, &c.imageFormat);
  readChoice(o, "clipboardFormat",
             {QStringLiteral("image"), QStringLiteral("imageAndFile"), QStringLiteral("file")},
             &c.clipboardFormat);

  // Runs after the plain integer reads, which accept any int. For example, a size limit of 1000
  // becomes 0 and a share expiry of 14 days becomes 7, the defaults of those fields.
  keepIfIn({0, 30, 90, 365}, d.historyRetentionDays, &c.historyRetentionDays);
  keepIfIn({0, 2048, 5120, 10240, 20480}, d.historyMaxMegabytes, &c.historyMaxMegabytes);
  keepIfIn({0, 1, 7, 30}, d.cloudShareExpiryDays, &c.cloudShareExpiryDays);

  const QJsonValue opacity = o.value(QLatin1String("pinInitialOpacity"));
  // Clamped instead of rejected: 0.01 becomes 0.05 and 1.5 becomes 1.0. The lower bound keeps a
  // pinned image from becoming wholly invisible; a missing or non-numeric value gives 1.0.
  c.pinInitialOpacity = qBound(0.05, opacity.isDouble() ? opacity.toDouble() : 1.0, 1.0);

  const QString format = o.value(QLatin1String("filenameFormat")).toString();
  const bool formatFits = fitsLimit(format, kMaxTemplateBytes, "filenameFormat");
  capped |= !formatFits;
  // A missing, blank or oversized template falls back to the factory one, but only an oversized
  // one sets capped. A usable template is kept untrimmed, with any spaces at its ends.
  c.filenameFormat = format.trimmed().isEmpty() || !formatFits ? d.filenameFormat : format;

  if (c.filenameCounter < 0) c.filenameCounter = 0;

  c.paletteColors.clear();
  // When the key exists its contents replace the factory palette, even if that leaves it empty.
  // Without the key, the factory colours come first and the older custom ones fill what room is
  // left: with 28 places taken, two more fit.
  if (o.contains(QLatin1String("paletteColors"))) {
    for (const QJsonValue& value : o.value(QLatin1String("paletteColors")).toArray())
      addPaletteColor(value, &c.paletteColors);
  } else {
    c.paletteColors = d.paletteColors;
    for (const QJsonValue& value : o.value(QLatin1String("customColors")).toArray())
      addPaletteColor(value, &c.paletteColors);
  }

  // The last argument demands a combination that fits a global hotkey; the lambda for the builtin
  // group further down passes false.
  auto global = [&o](const char* key, const HotkeySetting& fallback) {
    return readHotkey(o.value(QLatin1String(key)), fallback, true);
  };
  c.captureHotkey = global("captureHotkey", d.captureHotkey);
  c.longCaptureHotkey = global("longCaptureHotkey", d.longCaptureHotkey);
  c.recordHotkey = global("recordHotkey", d.recordHotkey);
  c.stepRecordHotkey = global("stepRecordHotkey", d.stepRecordHotkey);
  c.pinClipboardHotkey = global("pinClipboardHotkey", d.pinClipboardHotkey);
  c.historyHotkey = global("historyHotkey", d.historyHotkey);
  c.editHotkey = global("editHotkey", d.editHotkey);
  c.ocrHotkey = global("ocrHotkey", d.ocrHotkey);
  c.recordStopHotkey = global("recordStopHotkey", d.recordStopHotkey);
  // Stored at the top level beside the global shortcuts, yet read without the global-hotkey
  // requirement, so it cannot go through the lambda above.
  c.stepKeyTrigger = readHotkey(o.value(QLatin1String("stepKeyTrigger")), d.stepKeyTrigger, false);

  // If the group is missing, the object is empty and each lookup is undefined, so the six
  // shortcuts keep their factory bindings.
  const QJsonObject keys = o.value(QLatin1String("builtin")).toObject();
  auto local = [&keys](const char* key, const HotkeySetting& fallback) {
    return readHotkey(keys.value(QLatin1String(key)), fallback, false);
  };
  c.builtin.selectFullScreen = local("selectFullScreen", d.builtin.selectFullScreen);
  c.builtin.copySelection = local("copySelection", d.builtin.copySelection);
  c.builtin.saveScreenshot = local("saveScreenshot", d.builtin.saveScreenshot);
  c.builtin.pin = local("pin", d.builtin.pin);
  c.builtin.prevHistory = local("prevHistory", d.builtin.prevHistory);
  c.builtin.nextHistory = local("nextHistory", d.builtin.nextHistory);

  // Older forms, oldest first.
  if (stored < 3 && c.language == QLatin1String("zh")) c.language = QStringLiteral("system");
  // The steps build on one another and run after all reading, since they override what was read. A
  // version 5 record skips this line and the next, then passes through the steps for 6, 7, 8 and
  // 9. Here any stored retention is replaced by 0.
  if (stored < 4) c.historyRetentionDays = 0;
  if (stored < 5) c.historyOcrIndex = true;
  // Only the listed combinations are exchanged for today's defaults; other keys are kept as the
  // user's choice. History on Ctrl+3, for example, ends up disabled and without keys.
  if (stored < 6) {
    if (isCtrlKey(c.captureHotkey, Qt::Key_1)) c.captureHotkey = d.captureHotkey;
    if (isCtrlKey(c.pinClipboardHotkey, Qt::Key_2)) c.pinClipboardHotkey = d.pinClipboardHotkey;
    if (isCtrlKey(c.historyHotkey, Qt::Key_3)) c.historyHotkey = d.historyHotkey;
    if (isCtrlKey(c.stepRecordHotkey, Qt::Key_4)) c.stepRecordHotkey = d.stepRecordHotkey;
    // A stop shortcut without a valid combination is reset as well, which also clears an enabled
    // flag that had no keys behind it.
    if (isCtrlKey(c.recordStopHotkey, Qt::Key_5) || !c.recordStopHotkey.combo.isValid())
      c.recordStopHotkey = d.recordStopHotkey;
  }
  // The same exchange for Ctrl+Alt letters: capture on Ctrl+Alt+A becomes Ctrl+1, while long
  // capture on Ctrl+Alt+L is switched off. Bindings reset by the step before no longer match,
  // because no default uses Ctrl+Alt.
  if (stored < 7) {
    if (isCtrlAltKey(c.captureHotkey, Qt::Key_A)) c.captureHotkey = d.captureHotkey;
    if (isCtrlAltKey(c.longCaptureHotkey, Qt::Key_L)) c.longCaptureHotkey = d.longCaptureHotkey;
    if (isCtrlAltKey(c.recordHotkey, Qt::Key_R)) c.recordHotkey = d.recordHotkey;
    if (isCtrlAltKey(c.stepRecordHotkey, Qt::Key_S)) c.stepRecordHotkey = d.stepRecordHotkey;
    if (isCtrlAltKey(c.pinClipboardHotkey, Qt::Key_P)) c.pinClipboardHotkey = d.pinClipboardHotkey;
    if (isCtrlAltKey(c.historyHotkey, Qt::Key_H)) c.historyHotkey = d.historyHotkey;
    if (isCtrlAltKey(c.editHotkey, Qt::Key_E)) c.editHotkey = d.editHotkey;
  }
  // Without a folder there is no specified path to save to, so the switch is turned off; a path of
  // spaces counts as none.
  if (stored < 8 && c.savePath.trimmed().isEmpty()) c.saveToSpecifiedPath = false;
  if (stored < 9) {
    const HotkeySetting off = binding(false, KeyCombo());
    // Unlike the two steps before, this one touches enabled bindings only, so a switched-off
    // shortcut keeps its combination for later.
    auto dropCtrlDigit = [&off](HotkeySetting* setting, int key) {
      if (setting->enabled && isCtrlKey(*setting, key)) *setting = off;
    };
    // Clears Ctrl+2 from long capture, as it is the default for pinning the clipboard. With
    // pinning on Ctrl+5 and long capture on Ctrl+2, the step ends with pinning on Ctrl+2 and long
    // capture off, so the two do not collide.
    dropCtrlDigit(&c.longCaptureHotkey, Qt::Key_2);
    dropCtrlDigit(&c.recordHotkey, Qt::Key_3);
    dropCtrlDigit(&c.stepRecordHotkey, Qt::Key_4);
    dropCtrlDigit(&c.historyHotkey, Qt::Key_6);
    dropCtrlDigit(&c.editHotkey, Qt::Key_7);
    if (c.pinClipboardHotkey.enabled && isCtrlKey(c.pinClipboardHotkey, Qt::Key_5))
      c.pinClipboardHotkey = d.pinClipboardHotkey;
  }

  // A capped record is written back at once, so the oversized text leaves the file.
  if (migrated) *migrated = stored < kSchemaVersion || capped;
  // Stamped last, once the stored version has been compared. After the record is saved, the next
  // load reads 9 and runs no migration step again, so choices made since then are not overridden.
  c.configSchemaVersion = kSchemaVersion;
  return c;
}

}  // namespace dravik
