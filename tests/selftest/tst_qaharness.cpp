// The shared harness of the self-test flows: the bytes of each line kind, exit statuses, the
// waits, the injection gate, the settings guard and the order of injected modifier keys.
#include "app/commandline.h"
#include "app/selftest/flows.h"
#include "app/selftest/harness.h"
#include "app/selftest/settingsrestoreguard.h"
#include "core/settingsstore.h"
#include "platform/testinput.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace dravik;
using namespace dravik::selftest;
using testinput::Transition;

namespace {

// Tests the self-test harness without sending real input. CheckLog writes into a byte array that
// is compared literally, testinput hands its transitions to a sink lambda instead of the system,
// and settings live in temporary folders. key() builds the transitions that the modifier tests
// expect to find in the recorded list. The sink and the mask of held modifiers outlive a single
// test, so cleanup() resets both after each one.
Transition key(int vk, bool down)
{
  Transition t;
  t.kind = Transition::Key;
  t.vk = vk;
  t.down = down;
  t.code = testinput::keycodeForVirtualKey(vk);
  // A virtual key without a keycode on this platform uses its own number as the code.
  if (!t.code) t.code = vk;
  return t;
}

}  // namespace

class TstQaHarness : public QObject {
  Q_OBJECT

 private slots:
  void cleanup()
  {
    // The sink goes first. The lambdas capture locals of the test that has just ended, so
    // releasing keys through an old sink would write to dead variables. The release then clears
    // modifiers that a test left in the mask, such as the Ctrl in failedSendKeepsTheMask().
    testinput::setSinkForTest({});
    testinput::releaseStuckModifiers();
  }

  void checkLineBytes_data()
  {
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QByteArray>("expected");
    // OK is followed by three spaces and FAIL by one, so labels start in the same column.
    QTest::newRow("passed, no detail: no brackets")
        << true << QString() << QByteArray("OK   标签\n");
    QTest::newRow("failed with detail in brackets")
        << false << QStringLiteral("宽=300") << QByteArray("FAIL 标签  [宽=300]\n");
    QTest::newRow("passed with detail") << true << QStringLiteral("1") << QByteArray("OK   标签  [1]\n");
  }
  void checkLineBytes()
  {
    QFETCH(bool, ok);
    QFETCH(QString, detail);
    QFETCH(QByteArray, expected);
    QByteArray bytes;
    QTextStream out(&bytes);
    CheckLog log(out);
    // check() hands back the result it was given, so a caller can log a condition and branch on it
    // in one step.
    QCOMPARE(log.check(QStringLiteral("标签"), ok, detail), ok);
    // Flushed by the check itself: nothing waits for a later flush.
    QCOMPARE(bytes, expected);
    QCOMPARE(log.failures(), ok ? 0 : 1);
  }

  void otherLinesAndClosing()
  {
    QByteArray bytes;
    QTextStream out(&bytes);
    CheckLog log(out);
    log.section(QStringLiteral("一、选区"));
    log.note(QStringLiteral("没有托盘"));
    log.skip(QStringLiteral("只有一块屏幕"));
    log.trace(QStringLiteral("pos=1,2"));
    QCOMPARE(bytes, QByteArray("---- 一、选区\nNOTE 没有托盘\nSKIP 只有一块屏幕\npos=1,2\n"));
    // Sections, notes, skips and traces do not count as failures; with no failed check, finish()
    // below returns 0 and writes the passing text.
    QCOMPARE(log.failures(), 0);
    // The third argument puts an empty line before the closing line. tenChecksTwoFailed() leaves
    // it out, and there the closing line directly follows the last check.
    QCOMPARE(log.finish(QStringLiteral("X PASS"), QStringLiteral("X FAIL"), true), 0);
    QVERIFY(bytes.endsWith("\n\nX PASS\n"));
  }

  void tenChecksTwoFailed()
  {
    QByteArray bytes;
    QTextStream out(&bytes);
    CheckLog log(out);
    for (int i = 0; i < 10; ++i) log.check(QString::number(i), i != 3 && i != 7);
    QCOMPARE(log.failures(), 2);
    // The result is an exit status, not a count: two failures still give 1.
    QCOMPARE(log.finish(QStringLiteral("QA PINS PASS"), QStringLiteral("QA PINS FAIL")), 1);
    QVERIFY(bytes.endsWith("OK   9\nQA PINS FAIL\n"));
  }

  void abortIsOneFailLineWithoutClosing()
  {
    QByteArray bytes;
    QTextStream out(&bytes);
    CheckLog log(out);
    // abort() returns 1 itself, so a flow can end with that value without calling finish().
    QCOMPARE(log.abort(QStringLiteral("截图后出现覆盖层")), 1);
    QCOMPARE(bytes, QByteArray("FAIL 截图后出现覆盖层\n"));
  }

  void numbersAsDetailsWriteThem()
  {
    QCOMPARE(num(300.0), QStringLiteral("300"));
    QCOMPARE(num(0.1), QStringLiteral("0.1"));
    QCOMPARE(num(-2.5), QStringLiteral("-2.5"));
  }

  void waits()
  {
    int fired = 0;
    // A zero timer still needs the event loop to run. It therefore tells whether a wait processed
    // events: fired stays 0 after the first waitUntil() and becomes 1 during the 100 ms one.
    QTimer::singleShot(0, this, [&fired] { ++fired; });
    // A predicate that holds already returns before any event runs.
    QVERIFY(waitUntil([] { return true; }, 1000));
    QCOMPARE(fired, 0);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!waitUntil([] { return false; }, 100));
    QVERIFY(clock.elapsed() >= 100);
    QCOMPARE(fired, 1);
    // Zero returns at once; a real wait serves the event loop meanwhile.
    clock.restart();
    waitMs(0);
    QVERIFY(clock.elapsed() < 50);
    QTimer::singleShot(50, this, [&fired] { ++fired; });
    clock.restart();
    waitMs(300);
    QVERIFY(clock.elapsed() >= 300);
    QCOMPARE(fired, 2);
    // The predicate sees what events changed.
    bool flag = false;
    QTimer::singleShot(30, this, [&flag] { flag = true; });
    QVERIFY(waitUntil([&flag] { return flag; }, 2000));
  }

  void injectionGate_data()
  {
    QTest::addColumn<QByteArray>("granted");
    QTest::newRow("variable unset") << QByteArray();
    QTest::newRow("another display") << QByteArray(":4242");
  }
  void injectionGate()
  {
    QFETCH(QByteArray, granted);
    // The variable belongs to the whole process, so it is put back before the first QVERIFY. A
    // failing QVERIFY returns at once and would otherwise leave the changed value to later tests.
    // An unset variable reads as empty here and is unset again afterwards.
    const QByteArray before = qgetenv("DRAVIK_QA_DISPLAY");
    if (granted.isEmpty())
      qunsetenv("DRAVIK_QA_DISPLAY");
    else
      qputenv("DRAVIK_QA_DISPLAY", granted);
    QByteArray bytes;
    QTextStream out(&bytes);
    CheckLog log(out);
    const bool allowed = injectionAllowed(log);
    if (before.isEmpty())
      qunsetenv("DRAVIK_QA_DISPLAY");
    else
      qputenv("DRAVIK_QA_DISPLAY", before);
    QVERIFY(!allowed);
    // A refusal writes exactly one line and counts as one failure, so the flow's log explains why
    // no input was sent.
    QCOMPARE(bytes.count('\n'), 1);
    QVERIFY(bytes.startsWith("FAIL 需要辅助功能授权  ["));
    QVERIFY(bytes.contains("DRAVIK_QA_DISPLAY"));
    QCOMPARE(log.failures(), 1);
  }

  void modifiersGoDownInOrderAndUpInReverse()
  {
    QList<Transition> sent;
    testinput::setSinkForTest([&sent](const QList<Transition>& list) {
      sent << list;
      return true;
    });
    const int c = 0x43;
    QVERIFY(testinput::postKeyWithModifiers(c, true, true, true, true, true));
    // All modifiers go down before the key, in the order Ctrl, Shift, Alt, Command. The release
    // below mirrors this, with the key first and Ctrl last.
    QCOMPARE(sent, (QList<Transition>{key(0xA2, true), key(0xA0, true), key(0xA4, true),
                                      key(0x5B, true), key(c, true)}));
    // 15 is four set bits, one for each modifier now held.
    QCOMPARE(testinput::injectedModifiers(), quint64(15));
    sent.clear();
    QVERIFY(testinput::postKeyWithModifiers(c, false, true, true, true, true));
    QCOMPARE(sent, (QList<Transition>{key(c, false), key(0x5B, false), key(0xA4, false),
                                      key(0xA0, false), key(0xA2, false)}));
    QCOMPARE(testinput::injectedModifiers(), quint64(0));
  }

  void heldModifierIsNotPressedTwice()
  {
    QList<Transition> sent;
    testinput::setSinkForTest([&sent](const QList<Transition>& list) {
      sent << list;
      return true;
    });
    QVERIFY(testinput::postKeyWithModifiers(0x41, true, false, true, false, false));
    QVERIFY(testinput::postKeyWithModifiers(0x42, true, false, true, false, true));
    // The first call presses Ctrl and 0x41. The second asks for Ctrl and Shift, but Ctrl is
    // already in the mask, so only Shift and 0x42 are added.
    QCOMPARE(sent, (QList<Transition>{key(0xA2, true), key(0x41, true), key(0xA0, true),
                                      key(0x42, true)}));
    QCOMPARE(testinput::injectedModifiers(), quint64(testinput::Ctrl | testinput::Shift));
    // A release names only Shift: Ctrl stays held.
    sent.clear();
    QVERIFY(testinput::postKeyWithModifiers(0x42, false, false, false, false, true));
    QCOMPARE(sent, (QList<Transition>{key(0x42, false), key(0xA0, false)}));
    QCOMPARE(testinput::injectedModifiers(), quint64(testinput::Ctrl));
    // postKey with the command modifier around the key.
    sent.clear();
    QVERIFY(testinput::postKey(0x31, true, true));
    QVERIFY(testinput::postKey(0x31, false, true));
    QCOMPARE(sent, (QList<Transition>{key(0x5B, true), key(0x31, true), key(0x31, false),
                                      key(0x5B, false)}));
  }

  void keysOutsideTheRangeAreRefused_data()
  {
    QTest::addColumn<int>("vk");
    QTest::newRow("0") << 0;
    QTest::newRow("256") << 256;
    QTest::newRow("negative") << -5;
  }
  void keysOutsideTheRangeAreRefused()
  {
    QFETCH(int, vk);
    int calls = 0;
    testinput::setSinkForTest([&calls](const QList<Transition>&) {
      ++calls;
      return true;
    });
    QVERIFY(!testinput::postKey(vk, true, true));
    // All modifier flags are set on purpose. The key has to be refused before any modifier is
    // sent, or a bad code would leave modifiers held down.
    QVERIFY(!testinput::postKeyWithModifiers(vk, true, true, true, true, true));
    QCOMPARE(calls, 0);
    QCOMPARE(testinput::injectedModifiers(), quint64(0));
  }

  void failedSendKeepsTheMask()
  {
    testinput::setSinkForTest([](const QList<Transition>&) { return false; });
    QVERIFY(!testinput::postKeyWithModifiers(0x41, true, false, true, false, false));
    // Ctrl counts as held although the sink reported failure, so the mask still shows it as
    // something to release.
    QCOMPARE(testinput::injectedModifiers(), quint64(testinput::Ctrl));
  }

  void wheelAndDragTransitions()
  {
    QList<Transition> sent;
    testinput::setSinkForTest([&sent](const QList<Transition>& list) {
      sent << list;
      return true;
    });
    QVERIFY(testinput::postWheel(QPointF(10, 20), -2));
    // One motion comes first, then two transitions for each wheel step: two steps give 1 + 2 * 2 =
    // 5. Steps down use button 5 and steps up use button 4, as X11 numbers them.
    QCOMPARE(sent.size(), 5);
    QCOMPARE(sent.at(0).kind, Transition::Motion);
    for (int i = 1; i < 5; ++i) QCOMPARE(sent.at(i).code, 5);
    sent.clear();
    QVERIFY(testinput::postWheel(QPointF(10, 20), 1));
    QCOMPARE(sent.at(1).code, 4);
    sent.clear();
    QVERIFY(testinput::postMouseButton(QPointF(5, 6), true));
    QCOMPARE(sent.size(), 2);
    QVERIFY(sent.at(1).kind == Transition::Button && sent.at(1).code == 1 && sent.at(1).down);
  }

  void settingsGuardRestoresEverythingAfterAnEarlyReturn()
  {
    QTemporaryDir dir;
    SettingsStore store(dir.filePath(QStringLiteral("s.ini")));
    const SettingsConfig before = store.config();
    const QString backup = dir.filePath(QStringLiteral("restore.json"));
    // The guard lives inside this lambda, so both ways out destroy it and trigger the restore. The
    // checks after each call see the state once that has happened.
    const auto flow = [&](bool leaveEarly) {
      SettingsRestoreGuard guard(&store, backup);
      // The copy must be on disk as soon as the guard exists, since a flow that dies later has no
      // chance to write it.
      QVERIFY(QFile::exists(backup));
      SettingsConfig changed = store.config();
      // Flipping the value makes it differ from the stored one whatever the default is.
      changed.saveHistory = !before.saveHistory;
      changed.imageFormat = QStringLiteral("jpg");
      store.update(changed);
      if (leaveEarly) return;
      changed.savePath = dir.filePath(QStringLiteral("x"));
      store.update(changed);
    };
    flow(true);
    QVERIFY(store.config() == before);
    QVERIFY(!QFile::exists(backup));
    flow(false);
    QVERIFY(store.config() == before);
  }

  void leftoverCopyIsRestoredAtTheNextStart()
  {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("s.ini"));
    const QString backup = dir.filePath(QStringLiteral("restore.json"));
    const QString kept = dir.filePath(QStringLiteral("kept.json"));
    SettingsConfig before;
    {
      SettingsStore store(ini);
      before = store.config();
      SettingsConfig changed = store.config();
      changed.addImageBorder = !changed.addImageBorder;
      {
        SettingsRestoreGuard guard(&store, backup);
        store.update(changed);
        // The guard deletes its backup when it is destroyed, so the file is copied aside while the
        // guard is alive and renamed back after its scope ends.
        QVERIFY(QFile::copy(backup, kept));
      }
      // What a flow that died leaves: its changes stored and its copy on disk.
      store.update(changed);
      QVERIFY(QFile::rename(kept, backup));
    }
    SettingsStore next(ini);
    // Confirms that the changed settings reached the ini file. Otherwise the comparison after the
    // restore would hold even if nothing had been restored.
    QVERIFY(!(next.config() == before));
    QVERIFY(SettingsRestoreGuard::restoreLeftover(&next, backup));
    QVERIFY(next.config() == before);
    QVERIFY(!QFile::exists(backup));
    // The first call removed the backup, so a second one finds nothing to restore and returns
    // false.
    QVERIFY(!SettingsRestoreGuard::restoreLeftover(&next, backup));
  }

  void tornLeftoverChangesNothing()
  {
    QTemporaryDir dir;
    SettingsStore store(dir.filePath(QStringLiteral("s.ini")));
    SettingsConfig changed = store.config();
    changed.imageFormat = QStringLiteral("jpg");
    store.update(changed);
    const QString backup = dir.filePath(QStringLiteral("restore.json"));
    QFile file(backup);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The JSON breaks off inside a key name, as after an interrupted write.
    file.write("{\"saveHis");
    file.close();
    // The result is true even though no setting changes. The unreadable copy is deleted as well,
    // so the next start does not meet it again.
    QVERIFY(SettingsRestoreGuard::restoreLeftover(&store, backup));
    QCOMPARE(store.config().imageFormat, QStringLiteral("jpg"));
    QVERIFY(!QFile::exists(backup));
  }

  void everyFlowOptionHasATableEntry()
  {
    for (const QString& option : CommandLine::flowOptions()) {
      bool found = false;
      // An entry with the right option but no function to run does not count, since the option
      // could not start anything.
      for (const FlowEntry& entry : flowTable())
        found = found || (entry.option == option && entry.run != nullptr);
      QVERIFY2(found, qPrintable(option));
    }
  }

  void grabOfAMissingWindowSaysFailed()
  {
    QTemporaryDir dir;
    QByteArray bytes;
    QTextStream out(&bytes);
    CheckLog log(out);
    // A missing window gives an empty path and a FAILED line, yet failures() stays 0: a grab is a
    // record, not a check.
    QVERIFY(log.grabWindow(nullptr, dir.path(), QStringLiteral("a.png")).isEmpty());
    QCOMPARE(bytes, QByteArray("window_grab a.png 0x0 FAILED\n"));
    QCOMPARE(log.failures(), 0);
    QWidget w;
    w.resize(120, 80);
    w.show();
    // The window has to be on screen before it is grabbed.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QByteArray shown;
    QTextStream shownOut(&shown);
    CheckLog shownLog(shownOut);
    const QString path = shownLog.grabWindow(&w, dir.path(), QStringLiteral("w.png"));
    QVERIFY(QFile::exists(path));
    QVERIFY2(shown.startsWith("window_grab w.png "), shown.constData());
    QVERIFY(shown.endsWith(" saved\n"));
  }
};

// QTEST_MAIN creates a QApplication, which the QWidget in the last test needs.
QTEST_MAIN(TstQaHarness)
#include "tst_qaharness.moc"
