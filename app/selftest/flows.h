#pragma once

#include "app/selftest/flowcontext.h"

#include <QList>
#include <QString>

class QCommandLineParser;

namespace dravik::selftest {

// One flow option: how long after start-up the flow starts and the function that runs it (null
// while the flow's subject is not in this build).
struct FlowEntry {
  QString option;
  int delayMs = 0;
  FlowFunction run = nullptr;
};

const QList<FlowEntry>& flowTable();

// Undoes the settings changes of a flow that did not end (the process died in the middle). Runs
// at every start, before the application reads its settings.
void restoreSettingsLeftByFlows(SettingsStore* store);

// Starts each flow option set on the command line from a single-shot timer once the event loop
// runs; the first flow to end ends the process with its status. Returns whether one was set.
bool scheduleFlows(const QCommandLineParser& parser, AppController* app, SettingsStore* store);

// Lets go of modifier keys that injected input left held when the application quits (only on a
// test display where injecting is allowed).
void installQuitCleanup();

}  // namespace dravik::selftest
