/*
 * Points the recording services at the self-test's output folder when record-selftest is set, and
 * otherwise leaves them untouched.
 */
#include "app/selftest/flowservices.h"

#include "app/appservices.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>

namespace dravik::selftest {

void prepareFlowServices(const QCommandLineParser& parser, AppServices& services)
{
  const QString option = QStringLiteral("record-selftest");
  if (!parser.isSet(option)) return;
  const QString dir = QDir(parser.value(option)).absolutePath();
  QDir().mkpath(dir);
  services.recordsDir = QDir(dir).filePath(QStringLiteral("records"));
  if (parser.value(QStringLiteral("record-mode")) == QLatin1String("dialog")) return;
  // A suffix of "mp4" gives saved.mp4. The file of an earlier run is removed first, so it cannot
  // pass for a new recording.
  services.recordSavePathProvider = [dir](const QString&, const QString& suffix) {
    const QString path = QDir(dir).filePath(QStringLiteral("saved.") + suffix);
    QFile::remove(path);
    return path;
  };
}

}  // namespace dravik::selftest
