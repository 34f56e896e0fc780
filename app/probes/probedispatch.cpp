#include "app/probes/probedispatch.h"

#include <cstdio>

namespace dravik {

namespace {

const char* const kProbes[] = {
    "--hw-probe",         "--capture-probe",        "--hotkey-selftest",  "--hotkey-probe",
    "--permissions-probe", "--settings-children",   "--autostart-probe",  "--elements-probe",
    "--detect-probe",     "--ocr-image",            "--erase-image",      "--step-record-selftest",
    "--step-frame-probe", "--window-chrome-probe",  "--record-probe",     "--account-e2e",
};

}  // namespace

int runProbe(const QStringList& args)
{
  // First match wins, in argument order.
  for (const QString& arg : args.mid(1)) {
    const QString name = arg.section(QLatin1Char('='), 0, 0);
    bool known = name.startsWith(QLatin1String("--render-"));
    for (const char* probe : kProbes)
      known = known || name == QLatin1String(probe);
    if (known) {
      std::fprintf(stderr, "%s: not available in this build\n", qPrintable(name));
      return 1;
    }
  }
  return -1;
}

}  // namespace dravik
