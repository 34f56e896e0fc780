/*
 * Holds the configuration twice while a flow runs: in memory, for the destructor to store back,
 * and as compact JSON on disk, for restoreLeftover after a flow that never reached its destructor.
 * The destructor deletes the file once the settings are back. restoreLeftover has to run before a
 * new guard with the same path, which would replace the leftover with the changed settings. A null
 * store turns the guard into a no-op.
 */
#include "app/selftest/settingsrestoreguard.h"

#include "core/settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSettings>

namespace dravik::selftest {

SettingsRestoreGuard::SettingsRestoreGuard(SettingsStore* store, const QString& backupPath)
    : m_store(store), m_backupPath(backupPath)
{
  if (!m_store) return;
  m_saved = m_store->config();
  if (m_backupPath.isEmpty()) return;
  QDir().mkpath(QFileInfo(m_backupPath).absolutePath());
  // QSaveFile puts the file in place only on commit, so a flow killed during the write leaves no
  // half-written copy.
  QSaveFile file(m_backupPath);
  if (file.open(QIODevice::WriteOnly)) {
    file.write(QJsonDocument(m_saved.toJson()).toJson(QJsonDocument::Compact));
    file.commit();
  }
}

SettingsRestoreGuard::~SettingsRestoreGuard()
{
  if (!m_store) return;
  m_store->update(m_saved);
  if (!m_backupPath.isEmpty()) QFile::remove(m_backupPath);
}

QString SettingsRestoreGuard::defaultBackupPath()
{
  const QSettings settings(QCoreApplication::organizationName(), QStringLiteral("Dravik"));
  return QFileInfo(settings.fileName()).absoluteDir().filePath(
      QStringLiteral("qa-settings-restore.json"));
}

bool SettingsRestoreGuard::restoreLeftover(SettingsStore* store, const QString& backupPath)
{
  QFile file(backupPath);
  if (!store || backupPath.isEmpty() || !file.open(QIODevice::ReadOnly)) return false;
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
  file.close();
  // A torn or foreign file restores nothing: better the settings as they are than defaults.
  if (error.error == QJsonParseError::NoError && doc.isObject()) {
    bool migrated = false;
    store->update(SettingsConfig::fromJson(doc.object(), &migrated));
  }
  // Removed even when its content was of no use, so the same file is not met again at the next
  // start.
  QFile::remove(backupPath);
  return true;
}

}  // namespace dravik::selftest
