#pragma once

#include <QString>

namespace dravik {

// The program's version text: application version, start-up log line, welcome marker, updater.
QString appVersion();
// The updater's build version.
int appBuildNumber();
// Reverse-domain id; the single-instance lock and socket append ".single".
QString applicationId();

}  // namespace dravik
