#pragma once

#include "core/builtinkeys.h"
#include "core/hotkeysetting.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace dravik {

// The whole user configuration as one plain value: copied freely, compared field by field and
// persisted as one JSON object by SettingsStore. Each field is named exactly as its JSON key.
// A default-constructed record exists only until the store has loaded; factory defaults,
// resets and the base of every JSON read come from defaults().
struct SettingsConfig {
  static constexpr int kSchemaVersion = 9;

  int configSchemaVersion = kSchemaVersion;
  bool autoStart = false;
  QString theme = QStringLiteral("system");
  QString language = QStringLiteral("system");
  bool autoDetectWindow = true;
  bool detectUiElements = true;
  bool captureMousePointer = false;
  bool showMagnifier = true;
  bool showToolbarText = true;
  bool showColorPicker = true;
  QString colorFormat = QStringLiteral("hex");
  bool showOperationTips = true;
  bool saveHistory = true;
  int historyRetentionDays = 90;
  int historyMaxMegabytes = 0;
  bool historyOcrIndex = true;
  bool recordSourceUrl = true;
  QString toolbarConfig;
  bool toolGuideShown = false;
  bool markerSnapText = false;
  QStringList paletteColors;
  bool wheelZoomReversed = false;
  QString welcomeShownVersion;
  int cloudShareExpiryDays = 7;
  bool cloudUploadPopup = true;
  double pinInitialOpacity = 1.0;
  bool pinClickThrough = false;
  bool recordSystemAudio = true;
  // The recording panel's microphone switch as the user last left it.
  bool recordMicrophone = false;
  bool recordClickEffect = true;
  bool recordKeyOsd = true;
  bool stepOpenEditor = true;
  bool stepMarkClicks = true;
  HotkeySetting stepKeyTrigger{false, KeyCombo()};
  QString savePath;
  QString filenameFormat;
  bool saveToSpecifiedPath = false;
  QString imageFormat = QStringLiteral("png");
  bool scaleRetinaTo1x = false;
  bool addImageBorder = false;
  bool retinaSuffix = false;
  QString clipboardFormat = QStringLiteral("image");
  bool filenameUseUtc = false;
  int filenameCounter = 0;
  HotkeySetting captureHotkey;
  HotkeySetting longCaptureHotkey;
  HotkeySetting recordHotkey;
  HotkeySetting stepRecordHotkey;
  HotkeySetting pinClipboardHotkey;
  HotkeySetting historyHotkey;
  HotkeySetting editHotkey;
  HotkeySetting ocrHotkey;
  HotkeySetting recordStopHotkey;
  BuiltinKeys builtin;

  SettingsConfig();

  static SettingsConfig defaults();

  bool operator==(const SettingsConfig& other) const;
  bool operator!=(const SettingsConfig& other) const { return !(*this == other); }

  QJsonObject toJson() const;
  // Reads on top of defaults(), repairs missing or invalid values and migrates older forms.
  // *migrated (when given) is true exactly when the stored schema version was older.
  static SettingsConfig fromJson(const QJsonObject& object, bool* migrated);
};

}  // namespace dravik

Q_DECLARE_METATYPE(dravik::SettingsConfig)
