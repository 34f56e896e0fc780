/*
 * Collects details of the running client into a flat JSON object and builds a one-line title from
 * such an object.
 */
#include "core/feedbackinfo.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSysInfo>

namespace dravik {

QJsonObject feedbackClientInfo()
{
  QJsonObject info;
  // Empty unless the application version was set beforehand.
  info.insert(QStringLiteral("app_version"), QCoreApplication::applicationVersion());
  info.insert(QStringLiteral("platform"), QStringLiteral("linux"));
  info.insert(QStringLiteral("os"), QSysInfo::prettyProductName());
  info.insert(QStringLiteral("arch"), QSysInfo::currentCpuArchitecture());
  info.insert(QStringLiteral("lang"), QLocale().name());
  return info;
}

QString feedbackTitle(const QJsonObject& info)
{
  // One arg call fills all four markers in a single pass, so a percent sign inside a value is not
  // expanded again. A missing key leaves an empty piece between its separators.
  return QStringLiteral("Dravik %1 · %2 · %3 · %4")
      .arg(info.value(QLatin1String("app_version")).toString(),
           info.value(QLatin1String("os")).toString(),
           info.value(QLatin1String("arch")).toString(),
           info.value(QLatin1String("lang")).toString());
}

}  // namespace dravik
