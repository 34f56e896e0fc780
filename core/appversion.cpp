/*
 * Fixed program identity, compiled in and returned without a run-time lookup.
 */
#include "core/appversion.h"

namespace dravik {

QString appVersion()
{
  return QStringLiteral("0.1.5");
}

int appBuildNumber()
{
  return 105;
}

QString applicationId()
{
  return QStringLiteral("cn.gremun.dravik");
}

}  // namespace dravik
