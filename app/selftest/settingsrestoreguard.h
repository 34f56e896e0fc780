#pragma once

#include "core/settingsconfig.h"

#include <QString>

namespace dravik {
class SettingsStore;
}

namespace dravik::selftest {

// Keeps the whole stored configuration of a flow's start and stores it back when the flow ends,
// by any return. A copy also goes to a file beside the settings, so that a flow that crashed or
// was killed has its changes undone at the next start (restoreLeftover), not left for the user.
class SettingsRestoreGuard {
 public:
  explicit SettingsRestoreGuard(SettingsStore* store, const QString& backupPath = defaultBackupPath());
  ~SettingsRestoreGuard();
  SettingsRestoreGuard(const SettingsRestoreGuard&) = delete;
  SettingsRestoreGuard& operator=(const SettingsRestoreGuard&) = delete;

  const SettingsConfig& saved() const { return m_saved; }

  // The copy's file in the folder of the program's own settings.
  static QString defaultBackupPath();
  // Stores back a copy left by a flow that did not end, and removes it. True when one was found.
  static bool restoreLeftover(SettingsStore* store, const QString& backupPath = defaultBackupPath());

 private:
  SettingsStore* m_store = nullptr;
  QString m_backupPath;
  SettingsConfig m_saved;
};

}  // namespace dravik::selftest
