#pragma once

#include "core/keycombo.h"
#include "core/settingsconfig.h"

#include <QList>
#include <QString>

namespace dravik {

// One global hotkey action: its id (what the hotkey service reports back), its stable name
// (the key of error texts and of the settings window's rows) and its display name.
struct HotkeyAction {
  int id;
  const char* name;
  const char* displayName;  // translated in the context "dravik::AppController"
  HotkeySetting SettingsConfig::*entry;
};

// Ids held only while a scrolling capture runs, beside the actions' and the recording's stop
// key (3): the capture's Enter and Escape, for when the scrolled window has the focus.
constexpr int kLongCaptureEnterHotkey = 10;
constexpr int kLongCaptureEscapeHotkey = 11;

// The actions in registration order; of two equal combinations the earlier one wins.
const QList<HotkeyAction>& hotkeyActions();

// What one registration pass does with one action.
struct HotkeyPlanRow {
  HotkeyAction action;
  KeyCombo combo;
  bool skip = false;       // disabled or without a key: neither registered nor reported
  int conflictsWith = -1;  // index of the earlier action with the same combination
};

// Decides, for the given configuration, which actions are registered and which conflict.
QList<HotkeyPlanRow> planHotkeys(const SettingsConfig& config);

}  // namespace dravik
