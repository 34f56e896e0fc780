#pragma once

#include <QStringList>

namespace dravik::probes {

// The option of the probe that a command line selects: the first row of the probe table (not
// the first argument) that appears as a whole argument, the program path included. Empty when
// none does.
QString selectedProbe(const QStringList& args);

// Every probe option, in table order.
QStringList probeOptions();

}  // namespace dravik::probes

namespace dravik {

// Runs the probe, preview renderer or showcase renderer that the raw arguments name, inside a
// private temporary profile, and returns its exit code (0 ok, 1 failed, 2 usage error, a few
// probes 3 or 4 for a missing precondition); -1 when the arguments name none and the program
// should start normally.
int runProbe(const QStringList& args);

}  // namespace dravik
