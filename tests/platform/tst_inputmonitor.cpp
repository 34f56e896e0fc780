/*
 * Checks which input records the monitor keeps and which it reports at once. Two tests hand
 * made-up records straight to handleRecord on a monitor that was not started; the other three
 * start it and let testsupport send pointer and key input to an X11 display. Records leave the
 * monitor by two routes, the eventRecorded signal, which a QSignalSpy collects, and the list that
 * stop() hands back. What shows up on either route depends on the clicks-only and keys-with-clicks
 * settings, so these are set before any input arrives.
 */
#include "platform/linux/linuxinputmonitor.h"
#include "platform/linux/screenmap.h"
#include "testkit/testkit.h"
#include "x11testsupport.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace dravik;
using namespace dravik::platform;

namespace {

// Button records get button 1; whatever is not set here keeps the defaults of InputEventRecord.
InputEventRecord rec(int kind, double x = 0, double y = 0, int vk = 0)
{
  InputEventRecord r;
  r.kind = kind;
  r.x = x;
  r.y = y;
  r.virtualKey = vk;
  if (kind == InputEventRecord::ButtonDown || kind == InputEventRecord::ButtonUp) r.button = 1;
  return r;
}

// Reduces records to their kinds in order, so that comparisons ignore times and coordinates, which
// differ from run to run on a live display.
QList<int> kinds(const QList<InputEventRecord>& records)
{
  QList<int> result;
  for (const InputEventRecord& r : records) result.append(r.kind);
  return result;
}

}  // namespace

class TestInputMonitor : public QObject {
  Q_OBJECT

 private slots:
  void keepingRules_data();
  void keepingRules();
  void secondStopIsEmpty();

  void logsCtrlQAndClicks();
  void clicksOnlyWithoutKeys();
  void heldKeyIsOneKeyDown();
};

// Each row feeds records through the monitor's rules and checks what is kept and what is
// reported at once.
void TestInputMonitor::keepingRules_data()
{
  // The column names and types must match the QFETCH lines in keepingRules, and the values of a
  // row follow this order. "kept" is compared with what stop() returns, "emitted" with the
  // signals.
  QTest::addColumn<bool>("clicksOnly");
  QTest::addColumn<bool>("keysWithClicks");
  QTest::addColumn<QList<InputEventRecord>>("input");
  QTest::addColumn<QList<int>>("kept");
  QTest::addColumn<QList<int>>("emitted");
  using E = InputEventRecord;
  // Three downs of key 65 with no release between them count as one press, so four records come
  // out as two on both routes.
  QTest::newRow("held key repeats once")
      << false << false
      << QList<E>{rec(E::KeyDown, 0, 0, 65), rec(E::KeyDown, 0, 0, 65), rec(E::KeyDown, 0, 0, 65),
                  rec(E::KeyUp, 0, 0, 65)}
      << QList<int>{E::KeyDown, E::KeyUp} << QList<int>{E::KeyDown, E::KeyUp};
  // (10.2, 20.2) and (10.4, 19.6) both round to (10, 20), so the second is dropped; (11, 20) is a
  // new place. Two of the three moves are kept and none is emitted.
  QTest::newRow("sub-pixel moves after rounding are dropped")
      << false << false
      << QList<E>{rec(E::MouseMove, 10.2, 20.2), rec(E::MouseMove, 10.4, 19.6),
                  rec(E::MouseMove, 11.0, 20.0)}
      << QList<int>{E::MouseMove, E::MouseMove} << QList<int>{};
  QTest::newRow("wheel is kept but never emitted")
      << false << false << QList<E>{rec(E::Wheel, 5, 5)} << QList<int>{E::Wheel} << QList<int>{};
  // In this mode stop() returns nothing even for the clicks, so the signal is their sole way out.
  QTest::newRow("clicks only: nothing kept, only clicks emitted")
      << true << false
      << QList<E>{rec(E::MouseMove, 1, 1), rec(E::ButtonDown), rec(E::ButtonUp),
                  rec(E::KeyDown, 0, 0, 65), rec(E::Wheel)}
      << QList<int>{} << QList<int>{E::ButtonDown, E::ButtonUp};
  // The release is neither kept nor emitted, yet it still ends the press: the second down is a
  // repeat and is dropped, while the down after the release counts as a new press. That gives two
  // KeyDown entries.
  QTest::newRow("clicks with keys: key presses once each, no releases")
      << true << true
      << QList<E>{rec(E::KeyDown, 0, 0, 65), rec(E::KeyDown, 0, 0, 65), rec(E::KeyUp, 0, 0, 65),
                  rec(E::KeyDown, 0, 0, 65), rec(E::ButtonDown)}
      << QList<int>{} << QList<int>{E::KeyDown, E::KeyDown, E::ButtonDown};
}

void TestInputMonitor::keepingRules()
{
  QFETCH(bool, clicksOnly);
  QFETCH(bool, keysWithClicks);
  QFETCH(QList<InputEventRecord>, input);
  QFETCH(QList<int>, kept);
  QFETCH(QList<int>, emitted);
  LinuxInputMonitor monitor;
  monitor.setClicksOnly(clicksOnly);
  monitor.setKeysWithClicks(keysWithClicks);
  QSignalSpy spy(&monitor, &IInputMonitor::eventRecorded);
  for (const InputEventRecord& r : input) monitor.handleRecord(r);
  // Gives anything posted to the event loop its turn before the spy is read.
  QCoreApplication::processEvents();
  QList<int> emittedKinds;
  // An entry of the spy is the argument list of one emission, with the record as its first
  // argument.
  for (const QList<QVariant>& args : spy)
    emittedKinds.append(args.at(0).value<InputEventRecord>().kind);
  QCOMPARE(emittedKinds, emitted);
  QCOMPARE(kinds(monitor.stop()), kept);
}

void TestInputMonitor::secondStopIsEmpty()
{
  LinuxInputMonitor monitor;
  // A button press is kept without waiting for its release. The first stop() hands it over and
  // empties the list, so the second finds nothing.
  monitor.handleRecord(rec(InputEventRecord::ButtonDown));
  QCOMPARE(monitor.stop().size(), 1);
  QCOMPARE(monitor.stop().size(), 0);
}

void TestInputMonitor::logsCtrlQAndClicks()
{
  DRAVIK_REQUIRE_X11();
  LinuxInputMonitor monitor;
  QSignalSpy spy(&monitor, &IInputMonitor::eventRecorded);
  QString error;
  QVERIFY2(monitor.start(&error), qPrintable(error));
  QVERIFY(monitor.isRunning());
  // Two places on the display the test runs on, whatever its size: the second on the right half
  // (on the second monitor of the test environment).
  const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
  // On a desktop of 3840 × 1080 at the origin, first is (320, 405) and second is (2160, 135).
  // Integer division gives whole pixels, so the positions can be compared exactly later.
  const QPoint first(desktop.left() + desktop.width() / 12,
                     desktop.top() + desktop.height() * 3 / 8);
  const QPoint second(desktop.left() + desktop.width() * 9 / 16,
                      desktop.top() + desktop.height() / 8);
  // The pointer moves before the chord because the record of Q is expected to carry this position.
  testsupport::movePointer(first.x(), first.y());
  testsupport::typeChord({"Control_L", "q"});
  testsupport::clickButton(1);
  testsupport::movePointer(second.x(), second.y());
  testsupport::clickButton(3);
  testsupport::clickButton(5);  // a wheel step down (towards the user), then two up
  testsupport::clickButton(4);
  testsupport::clickButton(4);
  // Eight signals: four from the chord and four from the two clicks. More than eight also ends the
  // wait, and the exact list below then fails.
  QTRY_VERIFY(spy.count() >= 8);
  // The wheel steps come last and emit nothing, so the spy cannot tell when they have arrived.
  // This wait gives them time to reach the kept list.
  QTest::qWait(100);
  const QList<InputEventRecord> kept = monitor.stop();
  QVERIFY(!monitor.isRunning());

  QList<InputEventRecord> emitted;
  for (const QList<QVariant>& args : spy) emitted.append(args.at(0).value<InputEventRecord>());
  // Ctrl down, Q down, Q up, Ctrl up, left down/up, right down/up.
  QCOMPARE(kinds(emitted), (QList<int>{InputEventRecord::KeyDown, InputEventRecord::KeyDown,
                                       InputEventRecord::KeyUp, InputEventRecord::KeyUp,
                                       InputEventRecord::ButtonDown, InputEventRecord::ButtonUp,
                                       InputEventRecord::ButtonDown, InputEventRecord::ButtonUp}));
  const InputEventRecord& ctrl = emitted.at(0);
  QCOMPARE(ctrl.keyName, QStringLiteral("Ctrl"));
  const InputEventRecord& q = emitted.at(1);
  QCOMPARE(q.virtualKey, 81);
  QCOMPARE(q.keyName, QStringLiteral("Q"));
  QCOMPARE(q.qtKey, int(Qt::Key_Q));
  QCOMPARE(int(q.modifiers), 1);
  QCOMPARE(q.x, double(first.x()));
  QCOMPARE(q.y, double(first.y()));
  // A release names its key by virtualKey: qtKey and modifiers are 0, although Ctrl is still down
  // when Q goes up.
  const InputEventRecord& qUp = emitted.at(2);
  QCOMPARE(qUp.virtualKey, 81);
  QCOMPARE(qUp.qtKey, 0);
  QCOMPARE(int(qUp.modifiers), 0);
  const InputEventRecord& left = emitted.at(4);
  QCOMPARE(left.button, 1);
  QCOMPARE(QPointF(left.x, left.y), QPointF(first));
  // Index 6 is the second press, after four key records and the left down and up. X11 numbers the
  // right button 3; the record calls it 2.
  const InputEventRecord& right = emitted.at(6);
  QCOMPARE(right.button, 2);
  QCOMPARE(QPointF(right.x, right.y), QPointF(second));
  // Equal times are allowed, as both clicks may fall into the same clock step.
  QVERIFY(right.time >= left.time);

  // The kept list also has the pointer moves and the wheel steps, which are never emitted; each
  // step says its direction.
  QVERIFY(kinds(kept).contains(InputEventRecord::MouseMove));
  QList<qint64> wheel;
  for (const InputEventRecord& e : kept)
    if (e.kind == InputEventRecord::Wheel) wheel << e.value;
  // X buttons 5, 4, 4 become the values 1, -1, -1: down is positive, up is negative.
  QCOMPARE(wheel, (QList<qint64>{1, -1, -1}));
  QCOMPARE(kinds(kept).last(), int(InputEventRecord::Wheel));
  // Eight emitted records, three wheel steps and however many moves were recorded; with two moves
  // that makes 13. The number of moves is left open.
  QCOMPARE(kept.size(), emitted.size() + kinds(kept).count(InputEventRecord::MouseMove) + 3);
}

void TestInputMonitor::clicksOnlyWithoutKeys()
{
  DRAVIK_REQUIRE_X11();
  LinuxInputMonitor monitor;
  monitor.setClicksOnly(true);
  QSignalSpy spy(&monitor, &IInputMonitor::eventRecorded);
  QVERIFY(monitor.start());
  // The key and the move come before the click, so a wrongly emitted one would come first in the
  // spy and push its count past two.
  testsupport::typeChord({"x"});
  testsupport::movePointer(50, 60);
  testsupport::clickButton(1);
  QTRY_COMPARE(spy.count(), 2);
  // QTRY_COMPARE stops as soon as the count is 2; the pause lets a late extra signal show itself.
  QTest::qWait(100);
  QCOMPARE(spy.count(), 2);
  QCOMPARE(spy.at(0).at(0).value<InputEventRecord>().kind, int(InputEventRecord::ButtonDown));
  QVERIFY(monitor.stop().isEmpty());
}

void TestInputMonitor::heldKeyIsOneKeyDown()
{
  DRAVIK_REQUIRE_X11();
  LinuxInputMonitor monitor;
  QVERIFY(monitor.start());
  testsupport::pressKey("x", true);
  // Long enough for the server's auto-repeat to send a run of repeats.
  QTest::qWait(1500);
  testsupport::pressKey("x", false);
  // Lets the release arrive before stop(), or the kept list would lack its KeyUp.
  QTest::qWait(200);
  const QList<InputEventRecord> kept = monitor.stop();
  QCOMPARE(kinds(kept), (QList<int>{InputEventRecord::KeyDown, InputEventRecord::KeyUp}));
  // The virtual key is the code of the capital letter, 88, although the key was pressed as "x".
  QCOMPARE(kept.at(0).virtualKey, int('X'));
}

DRAVIK_X11_TEST_MAIN(TestInputMonitor)
#include "tst_inputmonitor.moc"
