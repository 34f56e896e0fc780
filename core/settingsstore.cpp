#include "core/settingsstore.h"

#include "core/corelog.h"
#include "core/coremetatypes.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSettings>
#include <QStandardPaths>

namespace dravik {

namespace {

const QString kConfigKey = QStringLiteral("settings_config");
// The maker's domain doubles as the organisation name of the settings location.
const QString kOrganization = QStringLiteral("gremun.cn");
const QString kApplication = QStringLiteral("Dravik");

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
      m_settings(iniPath.isEmpty() ? std::make_unique<QSettings>(organization(), kApplication)
                                   : std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
  // The store exists from start-up to exit, before any queued signal carries a record.
  registerCoreMetaTypes();
  load();
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::load()
{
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
  if (!folder.isEmpty()) return folder;
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (!pictures.isEmpty()) return pictures;
  return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

}  // namespace dravik
