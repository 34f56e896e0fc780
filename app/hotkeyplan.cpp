/*
 * Holds the table of hotkey actions and checks a configuration against it. planHotkeys walks the
 * table in order and adds one row per action, skipped ones included, so a row's index is also the
 * action's index in hotkeyActions().
 */
#include "app/hotkeyplan.h"

namespace dravik {

const QList<HotkeyAction>& hotkeyActions()
{
  // The order decides who keeps a shared combination, so moving an entry changes behaviour; the
  // ids are independent of it.
  static const QList<HotkeyAction> actions{
      {1, "capture", QT_TRANSLATE_NOOP("dravik::AppController", "截图"),
       &SettingsConfig::captureHotkey},
      {7, "long", QT_TRANSLATE_NOOP("dravik::AppController", "长截图"),
       &SettingsConfig::longCaptureHotkey},
      {6, "record", QT_TRANSLATE_NOOP("dravik::AppController", "录屏"),
       &SettingsConfig::recordHotkey},
      {5, "steps", QT_TRANSLATE_NOOP("dravik::AppController", "录制指南"),
       &SettingsConfig::stepRecordHotkey},
      {2, "pin", QT_TRANSLATE_NOOP("dravik::AppController", "贴图剪贴板"),
       &SettingsConfig::pinClipboardHotkey},
      {4, "history", QT_TRANSLATE_NOOP("dravik::AppController", "截图历史"),
       &SettingsConfig::historyHotkey},
      {8, "edit", QT_TRANSLATE_NOOP("dravik::AppController", "图片编辑"),
       &SettingsConfig::editHotkey},
      {9, "ocr", QT_TRANSLATE_NOOP("dravik::AppController", "文字识别"),
       &SettingsConfig::ocrHotkey},
  };
  return actions;
}

QList<HotkeyPlanRow> planHotkeys(const SettingsConfig& config)
{
  QList<HotkeyPlanRow> rows;
  for (const HotkeyAction& action : hotkeyActions()) {
    const HotkeySetting& entry = config.*(action.entry);
    HotkeyPlanRow row{action, entry.combo};
    row.skip = !entry.enabled || !entry.combo.isValid();
    if (!row.skip) {
      for (int i = 0; i < rows.size(); ++i) {
        // Skipped rows hold no combination. The search stops at the first match, so if rows 0, 2
        // and 5 are equal, both 2 and 5 point to 0.
        if (!rows[i].skip && rows[i].combo == row.combo) {
          row.conflictsWith = i;
          break;
        }
      }
    }
    rows.append(row);
  }
  return rows;
}

}  // namespace dravik
