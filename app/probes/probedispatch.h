#pragma once

#include <QStringList>

namespace dravik {

// Looks at the raw arguments before any option parsing for a diagnostic probe or preview
// renderer. Returns that probe's exit code (0 ok, 1 failed, 2 usage error), or -1 when the
// arguments name no probe and the program should start normally.
int runProbe(const QStringList& args);

}  // namespace dravik
