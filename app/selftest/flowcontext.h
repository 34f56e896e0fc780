#pragma once

#include <QString>
#include <QTextStream>

namespace dravik {
class AppController;
class SettingsStore;
}  // namespace dravik

namespace dravik::selftest {

// What a running flow gets: the started application, its settings store, the option's value (the
// output folder for every flow but "modifier-state") and the options that modify a flow.
struct FlowContext {
  AppController* app = nullptr;
  SettingsStore* store = nullptr;
  QString dir;
  bool fakeCapture = false;
  QString recordMode;
  QString stepTexts;
  QTextStream* out = nullptr;
};

using FlowFunction = int (*)(const FlowContext&);

}  // namespace dravik::selftest
