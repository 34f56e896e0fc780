/*
 * Moves the process into temporary XDG folders by rewriting environment variables, and undoes that
 * in the destructor from the list m_saved. The static location lives outside the object, so
 * userDataLocation() can be asked without one.
 */
#include "app/probes/privateprofile.h"

#include <QDir>
#include <QStandardPaths>

namespace dravik::probes {

namespace {
QString& savedUserDataLocation()
{
  static QString location;
  return location;
}
}  // namespace

QString PrivateProfile::userDataLocation()
{
  return savedUserDataLocation();
}

PrivateProfile::PrivateProfile() : m_dir(QDir::tempPath() + QStringLiteral("/dravik-probe-XXXXXX"))
{
  if (!m_dir.isValid()) return;
  // Read before the loop below changes XDG_DATA_HOME, from which Qt derives this path.
  savedUserDataLocation() = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  const struct {
    const char* name;
    const char* folder;
  } kFolders[] = {{"XDG_CONFIG_HOME", "config"},
                  {"XDG_DATA_HOME", "data"},
                  {"XDG_CACHE_HOME", "cache"},
                  {"XDG_STATE_HOME", "state"}};
  for (const auto& entry : kFolders) {
    const QString folder = m_dir.filePath(QString::fromLatin1(entry.folder));
    QDir().mkpath(folder);
    // The earlier value is recorded before qputenv() replaces it; the other way round the
    // destructor would restore the temporary folder.
    m_saved.append({entry.name, qgetenv(entry.name), qEnvironmentVariableIsSet(entry.name)});
    qputenv(entry.name, QFile::encodeName(folder));
  }
}

PrivateProfile::~PrivateProfile()
{
  savedUserDataLocation().clear();
  for (const Saved& saved : m_saved) {
    // A variable that was unset is removed again, not set to an empty value.
    if (saved.wasSet)
      qputenv(saved.name.constData(), saved.value);
    else
      qunsetenv(saved.name.constData());
  }
}

}  // namespace dravik::probes
