#pragma once

#include "core/settingsconfig.h"

#include <QObject>
#include <QString>

#include <memory>

class QSettings;

namespace dravik {

// Owns the one current SettingsConfig of the process and keeps it in the platform settings
// store as compact JSON under "settings_config". Every change goes through update(), which
// writes and emits changed() only when the record really differs. A store file with content that
// cannot be parsed is copied to "<file>.unreadable" before anything is written to it.
class SettingsStore : public QObject {
  Q_OBJECT

 public:
  // Key under which unreadable stored text is kept before the defaults replace it.
  static constexpr char kUnreadableKey[] = "settings_config_unreadable";

  // Without an INI path the per-user native store of the organisation and "Dravik" is used.
  explicit SettingsStore(const QString& iniPath = QString(), QObject* parent = nullptr);
  ~SettingsStore() override;

  const SettingsConfig& config() const { return m_config; }
  void update(const SettingsConfig& next);
  void resetToDefaults();
  // The configured save folder (trimmed; "~" and relative paths taken from the home folder) or,
  // when none, Pictures, else the home folder.
  QString effectiveSaveDirectory() const;

 signals:
  void changed(dravik::SettingsConfig config);

 private:
  std::unique_ptr<QSettings> openSettings() const;
  void setAsideUnparsableFile();
  void dropOversizedKeys();
  static void makePrivate(const QString& file);
  void load();
  void save();

  QString m_iniPath;
  std::unique_ptr<QSettings> m_settings;
  SettingsConfig m_config;
};

}  // namespace dravik
