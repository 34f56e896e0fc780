#include "core/settingsstore.h"

#include "core/corelog.h"
#include "core/coremetatypes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariantMap>

namespace dravik {

namespace {

const QString kConfigKey = QStringLiteral("settings_config");
// The maker's domain doubles as the organisation name of the settings location.
const QString kOrganization = QStringLiteral("gremun.cn");
const QString kApplication = QStringLiteral("Dravik");
// Far above any value the program stores besides its record (keys, small lists).
constexpr qsizetype kMaxStoredValueSize = 1024 * 1024;

// The organisation the application object names, so that the default-constructed QSettings of
// other parts of the program meet the same store.
QString organization()
{
  const QString name = QCoreApplication::organizationName();
  return name.isEmpty() ? kOrganization : name;
}

}  // namespace

SettingsStore::SettingsStore(const QString& iniPath, QObject* parent)
    : QObject(parent),
      m_iniPath(iniPath),
      m_settings(openSettings())
{
  // The store exists from start-up to exit, before any queued signal carries a record.
  registerCoreMetaTypes();
  load();
}

SettingsStore::~SettingsStore() = default;

std::unique_ptr<QSettings> SettingsStore::openSettings() const
{
  auto settings = m_iniPath.isEmpty() ? std::make_unique<QSettings>(organization(), kApplication)
                                      : std::make_unique<QSettings>(m_iniPath, QSettings::IniFormat);
  makePrivate(settings->fileName());
  return settings;
}

void SettingsStore::makePrivate(const QString& file)
{
  // The settings name folders, templates and keys of the user's accounts: the file is made
  // before the first write so that it never exists readable by others, and kept that way
  // (rewrites keep the mode of the file they replace).
  const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  if (!QFileInfo::exists(file)) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile created(file);
    if (created.open(QIODevice::WriteOnly | QIODevice::NewOnly, owner)) created.close();
  }
  if (QFileInfo(file).permissions() & ~(owner | QFileDevice::ReadUser | QFileDevice::WriteUser))
    QFile::setPermissions(file, owner);
}

void SettingsStore::setAsideUnparsableFile()
{
  // Sections are parsed on first use: reading every key brings out a failure anywhere in the file.
  const QStringList keys = m_settings->allKeys();
  if (m_settings->status() != QSettings::FormatError) return;

  // The next write keeps only what could be read (nothing at all for garbage, whose record then
  // gives way to defaults, with every other key such as the account keys): keep the original
  // bytes beside it.
  const QString file = m_settings->fileName();
  const QString copy = file + QStringLiteral(".unreadable");
  QFile::remove(copy);
  if (!QFile::copy(file, copy)) {
    qCWarning(lcCore).noquote()
        << QStringLiteral("设置文件 %1 有无法解析的内容，且无法另存为 %2").arg(file, copy);
    return;
  }
  qCWarning(lcCore).noquote()
      << QStringLiteral("设置文件 %1 有无法解析的内容，原文件已另存为 %2").arg(file, copy);

  // Write what could be read to a fresh file: the parse failure would otherwise stay in status()
  // and be reported after every later write.
  QVariantMap readable;
  for (const QString& key : keys) readable.insert(key, m_settings->value(key));
  m_settings.reset();
  QFile::remove(file);
  m_settings = openSettings();
  for (auto it = readable.cbegin(); it != readable.cend(); ++it)
    m_settings->setValue(it.key(), it.value());
  m_settings->sync();
}

void SettingsStore::dropOversizedKeys()
{
  // QSettings rewrites the whole file on every change: one huge value left by anyone would be
  // written again with each change of a setting.
  bool dropped = false;
  for (const QString& key : m_settings->allKeys()) {
    if (key == kConfigKey) continue;  // its fields are capped one by one when read
    const QVariant value = m_settings->value(key);
    const qsizetype size = value.typeId() == QMetaType::QByteArray ? value.toByteArray().size()
                                                                     : value.toString().size();
    if (size <= kMaxStoredValueSize) continue;
    qCWarning(lcCore).noquote()
        << QStringLiteral("设置文件中的 %1 过大（%2），已删除").arg(key).arg(size);
    m_settings->remove(key);
    dropped = true;
  }
  if (dropped) m_settings->sync();
}

void SettingsStore::load()
{
  setAsideUnparsableFile();
  dropOversizedKeys();
  const QString text = m_settings->value(kConfigKey).toString();
  if (text.isEmpty()) {
    m_config = SettingsConfig::defaults();
    save();
    return;
  }
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
  const bool readable = error.error == QJsonParseError::NoError && document.isObject();
  if (!readable) {
    // Keep what the user had before the defaults overwrite it, so it can still be recovered.
    m_settings->setValue(QLatin1String(kUnreadableKey), text);
    const QString note = QStringLiteral("设置无法读取，已恢复默认值；原内容保存在 %1（%2）");
    qCWarning(lcCore).noquote() << note.arg(QLatin1String(kUnreadableKey), error.errorString());
  }
  bool migrated = false;
  m_config = SettingsConfig::fromJson(document.object(), &migrated);
  if (migrated || !readable) save();
}

void SettingsStore::save()
{
  const QByteArray json = QJsonDocument(m_config.toJson()).toJson(QJsonDocument::Compact);
  m_settings->setValue(kConfigKey, QString::fromUtf8(json));
  m_settings->sync();
  // The record in memory stays the current one; the user learns of the failure from the log.
  if (m_settings->status() != QSettings::NoError) {
    qCWarning(lcCore).noquote()
        << QStringLiteral("设置无法写入 %1").arg(m_settings->fileName());
  }
}

void SettingsStore::update(const SettingsConfig& next)
{
  SettingsConfig copy = next;
  copy.configSchemaVersion = SettingsConfig::kSchemaVersion;
  if (copy == m_config) return;
  m_config = copy;
  save();
  emit changed(m_config);
}

void SettingsStore::resetToDefaults()
{
  update(SettingsConfig::defaults());
}

QString SettingsStore::effectiveSaveDirectory() const
{
  const QString folder = m_config.savePath.trimmed();
  if (!folder.isEmpty()) {
    // A typed "~/Shots" or "Shots" means a folder in the home folder, not one named "~" or one
    // beside whatever the working directory happens to be.
    const QString home = QDir::homePath();
    if (folder == QLatin1String("~")) return home;
    if (folder.startsWith(QLatin1String("~/")))
      return QDir::cleanPath(home + QLatin1Char('/') + folder.mid(2));
    if (QDir::isRelativePath(folder)) return QDir::cleanPath(QDir(home).filePath(folder));
    return folder;
  }
  // A folder that does not exist would send a save dialog to the working directory: the
  // pictures folder is made on demand, and where it cannot be, the home folder serves.
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (!pictures.isEmpty() && QDir().mkpath(pictures)) return pictures;
  return QDir::homePath();
}

}  // namespace dravik
