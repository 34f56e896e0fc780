/*
 * Turns command-line options into self-test runs inside the normally started application. The
 * table maps an option name to a delay and a function; scheduleFlows walks it, copies the related
 * option values into one FlowContext per flow and queues a timer. When the timer fires inside the
 * event loop, the flow runs to its end and its result becomes the exit status of the process. Two
 * helpers surround this: one restores leftover settings at start-up, the other releases modifiers
 * at quit.
 */
#include "app/selftest/flows.h"

#include "app/commandline.h"
#include "app/probes/probeconsole.h"
#include "app/selftest/flowlist.h"
#include "app/selftest/settingsrestoreguard.h"
#include "platform/testinput.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace dravik::selftest {

// Built on the first call and kept until the process ends, so the returned reference and pointers
// to its entries stay valid.
const QList<FlowEntry>& flowTable()
{
  // Tray and hotkey flows wait until the tray icon and the global grabs are in place.
  static const QList<FlowEntry> table{
      {QStringLiteral("overlay-selftest"), 0, &runOverlaySelfTest},
      {QStringLiteral("record-selftest"), 0, &runRecordSelfTest},
      {QStringLiteral("long-selftest"), 0, &runLongSelfTest},
      {QStringLiteral("long-own-probe"), 0, &runLongOwnProbe},
      {QStringLiteral("long-history-probe"), 0, &runLongHistoryProbe},
      {QStringLiteral("pin-selftest"), 0, &runPinSelfTest},
      {QStringLiteral("qa-hotkeys"), 1500, &runQaHotkeys},
      {QStringLiteral("qa-tray"), 1500, &runQaTray},
      {QStringLiteral("qa-video"), 0, &runQaVideo},
      {QStringLiteral("qa-pins"), 0, &runQaPins},
      {QStringLiteral("qa-windows"), 0, &runQaWindows},
      {QStringLiteral("qa-attr-typing"), 0, &runQaAttrTyping},
      {QStringLiteral("activation-probe"), 0, &runActivationProbe},
      {QStringLiteral("session-switch-probe"), 0, &runSessionSwitchProbe},
      {QStringLiteral("display-space-probe"), 0, &runDisplaySpaceProbe},
      {QStringLiteral("space-probe"), 0, &runSpaceProbe},
      {QStringLiteral("save-dialog-probe"), 0, &runSaveDialogProbe},
      {QStringLiteral("modifier-state"), 0, &runModifierStateProbe},
      {QStringLiteral("hid-toggle-probe"), 0, &runHidToggleProbe},
      {QStringLiteral("pin-offscreen-probe"), 0, &runPinOffscreenProbe},
      {QStringLiteral("qa-flows"), 0, &runQaFlows},
      {QStringLiteral("history-key-probe"), 0, &runHistoryKeyProbe},
      {QStringLiteral("step-dogfood"), 0, &runStepDogfood},
      {QStringLiteral("ime-probe"), 0, &runImeProbe},
      {QStringLiteral("lang-shots"), 1500, &runLangShots},
  };
  return table;
}

void restoreSettingsLeftByFlows(SettingsStore* store)
{
  if (SettingsRestoreGuard::restoreLeftover(store))
    std::fprintf(stderr, "restored the settings a self-test left changed\n");
}

bool scheduleFlows(const QCommandLineParser& parser, AppController* app, SettingsStore* store)
{
  bool any = false;
  for (const FlowEntry& entry : flowTable()) {
    // An entry with a null function is passed over even when its option is set, so it does not
    // make the result true.
    if (!entry.run || !parser.isSet(entry.option)) continue;
    any = true;
    FlowContext ctx;
    ctx.app = app;
    ctx.store = store;
    ctx.dir = parser.value(entry.option);
    ctx.fakeCapture = parser.isSet(QStringLiteral("fake-capture"));
    ctx.recordMode = parser.value(QStringLiteral("record-mode"));
    ctx.stepTexts = parser.value(QStringLiteral("step-texts"));
    ctx.out = &probes::probeOut();
    const FlowFunction run = entry.run;
    // The context is captured by value because the timer fires after this function has returned;
    // app and store are plain pointers and must still exist then.
    QTimer::singleShot(entry.delayMs, QCoreApplication::instance(), [ctx, run] {
      if (!ctx.dir.isEmpty()) QDir().mkpath(ctx.dir);
      const int status = run(ctx);
      // CheckLog::note leaves its text in the stream buffer, so flush before the event loop is
      // told to stop.
      ctx.out->flush();
      QCoreApplication::exit(status);
    });
  }
  return any;
}

void installQuitCleanup()
{
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
    // Permission is asked at quit time, not when the connection is made.
    if (testinput::accessibilityTrusted()) testinput::releaseStuckModifiers();
  });
}

}  // namespace dravik::selftest
