#include "capture/overlay/elementprobe.h"
#include "platform/ielementdetector.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>

using namespace dravik;

namespace {

// Answers with one rectangle at the point after a configurable delay, counting its calls.
class SlowDetector : public platform::IElementDetector {
 public:
  explicit SlowDetector(int delayMs) : m_delayMs(delayMs) {}
  QList<platform::WindowInfo> windows() override { return {}; }
  bool isAvailable() override { return true; }
  void requestAccess() override {}
  QList<QRectF> elementsAt(const QPointF& point, qint64 pid) override
  {
    ++calls;
    QThread::msleep(m_delayMs);
    if (pid <= 0) return {};
    return {QRectF(point - QPointF(5, 5), QSizeF(10, 10))};
  }
  std::atomic<int> calls{0};

 private:
  int m_delayMs;
};

}  // namespace

class TstElementProbe : public QObject {
  Q_OBJECT

 private slots:
  void answersTheLatestRequestOnly()
  {
    SlowDetector detector(50);
    ui::ElementProbe probe(&detector);
    QSignalSpy ready(&probe, &ui::ElementProbe::ready);
    probe.probe(QPointF(10, 10), 7);
    probe.probe(QPointF(20, 20), 7);
    probe.probe(QPointF(30, 30), 7);
    QVERIFY(ready.wait(2000));
    QTest::qWait(200);
    QCOMPARE(ready.size(), 1);
    QCOMPARE(ready.first().at(0).toPointF(), QPointF(30, 30));
    QVERIFY(detector.calls <= 2);
  }

  void noWindowGivesEmptyChain()
  {
    SlowDetector detector(0);
    ui::ElementProbe probe(&detector);
    QSignalSpy ready(&probe, &ui::ElementProbe::ready);
    probe.probe(QPointF(1, 1), 0);
    QVERIFY(ready.wait(2000));
    QVERIFY(ready.first().at(2).value<QList<QRectF>>().isEmpty());
  }

  void nullDetectorDoesNothing()
  {
    ui::ElementProbe probe(nullptr);
    probe.probe(QPointF(1, 1), 3);
    QCOMPARE(probe.requestGeneration(), quint64(0));
  }

  void shutDownLeavesAHangingQueryBehind()
  {
    // A quick query ends with the thread; the owner may free the detector.
    {
      SlowDetector detector(0);
      ui::ElementProbe probe(&detector);
      probe.probe(QPointF(1, 1), 3);
      QTRY_COMPARE(detector.calls.load(), 1);
      const QPointer<QObject> worker = probe.workerForTests();
      QVERIFY(worker);
      QVERIFY(probe.shutDown());
      QVERIFY(worker.isNull());  // gone with its thread, not left behind
      QVERIFY(probe.shutDown());  // asked again, the same answer
      probe.probe(QPointF(2, 2), 3);
      QTest::qWait(50);
      QCOMPARE(detector.calls.load(), 1);  // no queries after shutting down
    }
    // A query far longer than the wait is left running and the owner is told to keep the
    // detector (leaked on purpose here, as the application does).
    auto* detector = new SlowDetector(3 * ui::ElementProbe::kShutdownWaitMs);
    {
      ui::ElementProbe probe(detector);
      probe.probe(QPointF(1, 1), 3);
      QTRY_COMPARE(detector->calls.load(), 1);
      QVERIFY(!probe.shutDown());
    }
    // Let the stray query end so the thread is gone before the process is; then nothing holds
    // the detector any more.
    QTest::qWait(3 * ui::ElementProbe::kShutdownWaitMs + 300);
    delete detector;
  }
};

QTEST_GUILESS_MAIN(TstElementProbe)
#include "tst_elementprobe.moc"
