// The step recorder driven by fake input, frames and element lookups.

#include "platform/hostclock.h"
#include "platform/ielementdetector.h"
#include "platform/iframesource.h"
#include "platform/iinputmonitor.h"
#include "steps/guidestore.h"
#include "steps/steprecordcontroller.h"
#include "testkit/testkit.h"

#include <QDir>

#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>

using namespace dravik;
using platform::InputEventRecord;

namespace {

// Drives a step recorder with hand-made input events, screen pictures and element lookups, then
// checks the guide it builds in memory and on disk. A Rig hands the fake monitor and frame source
// to the controller and lends it the detector. A test calls begin(), sends a frame stamped shortly
// before its clicks, and emits presses and releases with chosen times, so intervals such as a
// double click need no real waiting. Step counts can be read straight after an event, while
// element lookups and the end of a recording with steps arrive later and are awaited through the
// event loop.
class FakeMonitor : public platform::IInputMonitor {
 public:
  bool permission = true;
  bool running = false;
  // Keeps the last value given to setKeysWithClicks(), so a test can tell whether begin() asked
  // for key events.
  bool keys = false;
  bool hasPermission() override { return permission; }
  void requestPermission() override {}
  void setKeysWithClicks(bool on) override { keys = on; }
  // The assignment is also the return value, so starting succeeds whatever permission says;
  // refusal has to come from hasPermission().
  bool start(QString*) override { return running = true; }
  // Returns no events: the recorder under test gets its input from the eventRecorded signal alone.
  QList<InputEventRecord> stop() override
  {
    running = false;
    return {};
  }
  bool isRunning() const override { return running; }

  void button(bool down, int b, QPointF p, double t)
  {
    InputEventRecord e;
    e.kind = down ? InputEventRecord::ButtonDown : InputEventRecord::ButtonUp;
    e.button = b;
    e.x = p.x();
    e.y = p.y();
    e.time = t;
    emit eventRecorded(e);
  }
  // Press and release share one position and lie 30 ms apart, so the pair counts as a click and
  // not as a drag. Button 1 is the left one, 2 the right and 3 the middle.
  void click(QPointF p, double t, int b = 1)
  {
    button(true, b, p, t);
    button(false, b, p, t + 30);
  }
  // Sends a press with no matching release. In mods the value 1 stands for Ctrl and 0 for no
  // modifier, as keyTriggerGuard() uses them.
  void key(int qtKey, int mods, QPointF p, double t)
  {
    InputEventRecord e;
    e.kind = InputEventRecord::KeyDown;
    e.qtKey = qtKey;
    e.modifiers = quint8(mods);
    e.x = p.x();
    e.y = p.y();
    e.time = t;
    emit eventRecorded(e);
  }
};

class FakeFrames : public platform::IFrameSource {
 public:
  bool running = false;
  // When set, start() emits a picture before it returns, which reaches only a receiver that
  // connected beforehand.
  bool firstFrameOnStart = false;
  bool start(int, QString*) override
  {
    running = true;
    if (firstFrameOnStart) send(platform::hostTimeMs());
    return true;
  }
  void stop() override { running = false; }
  bool isRunning() const override { return running; }
  // Emits one plain 640 by 480 picture of display 1, the area that the detector's two windows
  // cover side by side. The time is on the hostTimeMs() clock, like the event times, because the
  // recorder compares the two.
  void send(double t, QColor colour = Qt::white)
  {
    platform::DisplayInfo d;
    d.id = 1;
    d.geometry = QRect(0, 0, 640, 480);
    QImage img(640, 480, QImage::Format_ARGB32);
    // A QImage made from a size alone holds uninitialised pixels, so it is filled before use.
    img.fill(colour);
    emit frame(d, img, t);
  }
};

// Lookups wait until the test lets them go, so a lookup can be kept running across a finish.
class FakeDetector : public platform::IElementDetector {
 public:
  // Atomic because the test thread sets it while describeAt() reads it on another thread; a lookup
  // on the test thread would stop the test at the gate.
  std::atomic<bool> blocked{false};
  QSemaphore gate;
  void block() { blocked = true; }
  void unblock()
  {
    // Cleared before the release, so new lookups skip the gate while those already waiting get a
    // permit. Unused permits stay in the semaphore, so a later block() on the same detector would
    // not hold lookups until they are used up.
    blocked = false;
    gate.release(100);
  }
  // Process 42 has the left part, x from 0 to 400, and process 43 the rest up to 640. A click at
  // (100, 100) therefore belongs to Editor and one at (500, 100) to Other.
  QList<platform::WindowInfo> list{{7, 42, QRectF(0, 0, 400, 480), "Editor", "Doc"},
                                   {8, 43, QRectF(400, 0, 240, 480), "Other", "O"}};
  QList<platform::WindowInfo> windows() override { return list; }
  // The recording program's own windows, which windows() leaves out.
  QList<platform::WindowInfo> own;
  // Own windows come first in the list, ahead of the ordinary windows that cover the same points.
  QList<platform::WindowInfo> allWindows() override { return own + list; }
  bool isAvailable() override { return true; }
  void requestAccess() override {}
  QList<QRectF> elementsAt(const QPointF&, qint64) override { return {}; }
  // The answer depends on x alone: below 200 the button has a name, from 200 on the name is empty
  // and only the help text is left. A click at (300, 300) thus ends up with the element "help".
  platform::ElementDescription describeAt(const QPointF& p, qint64) override
  {
    if (blocked) gate.acquire();
    return {QStringLiteral("Button"), p.x() < 200 ? QStringLiteral("保存") : QString(),
            QStringLiteral("help")};
  }
};

// The recorder owns the monitor and the frame source; the raw pointers are kept for driving them
// and are valid as long as the recorder lives. The detector is only borrowed, and being declared
// before the recorder it is destroyed after it.
struct Rig {
  FakeMonitor* monitor = new FakeMonitor;
  FakeFrames* frames = new FakeFrames;
  FakeDetector detector;
  std::unique_ptr<StepRecordController> recorder;
  explicit Rig(const QString& root, std::function<QList<QRect>(double)> ownControls = {})
  {
    StepRecordController::Services s;
    s.inputMonitor.reset(monitor);
    s.frameSource.reset(frames);
    s.rootDir = root;
    s.ownControls = std::move(ownControls);
    recorder = std::make_unique<StepRecordController>(nullptr, &detector, std::move(s));
  }
  // Reads the guide back from the session folder, so it shows what was written, whereas document()
  // shows what the recorder holds in memory.
  steps::StepDoc saved() const
  {
    steps::StepDoc doc;
    steps::loadGuide(recorder->sessionDir(), &doc);
    return doc;
  }
};

double now()
{
  return platform::hostTimeMs();
}

}  // namespace

// Each recorder gets a root folder of its own under m_tmp, so that picture numbers and file counts
// of one test don't mix with another's.
class TestStepRecorder : public QObject {
  Q_OBJECT
  QTemporaryDir m_tmp;

 private slots:
  void initTestCase() { testkit::isolateUserFolders(); }

  void beginsOnceAndWritesEmptyGuide()
  {
    Rig rig(m_tmp.filePath("once"));
    QString error;
    QVERIFY(rig.recorder->begin({}, &error));
    QVERIFY(QFile::exists(rig.recorder->sessionDir() + "/doc.json"));
    QVERIFY(!rig.recorder->begin({}, &error));
    QCOMPARE(error, QStringLiteral("already running"));
    // The refused second begin() must leave the first recording running.
    QVERIFY(rig.monitor->running && rig.frames->running);
    QVERIFY(!rig.monitor->keys);  // no trigger set
  }

  void permissionMissing()
  {
    Rig rig(m_tmp.filePath("perm"));
    rig.monitor->permission = false;
    QSignalSpy hint(rig.recorder.get(), &StepRecordController::permissionHint);
    QString error;
    QVERIFY(!rig.recorder->begin({}, &error));
    QCOMPARE(hint.count(), 1);
    QCOMPARE(rig.recorder->state(), int(StepRecordController::Idle));
  }

  void clicksBecomeStepsWithElementTitles()
  {
    Rig rig(m_tmp.filePath("clicks"));
    QVERIFY(rig.recorder->begin({}));
    QSignalSpy finished(rig.recorder.get(), &StepRecordController::finished);
    const double t = now();
    rig.frames->send(t - 100);
    rig.monitor->click({100, 100}, t);
    // Same frame, second step: one shared image file.
    rig.monitor->click({300, 300}, t + 1000);
    rig.monitor->click({500, 100}, t + 2000, 3);  // middle: ignored
    QCOMPARE(rig.recorder->stepCount(), 2);
    rig.recorder->finish();
    // With steps recorded, finish() completes on a later turn of the event loop, so the saved
    // guide is read only after the signal.
    QTRY_COMPARE(finished.count(), 1);
    const steps::StepDoc doc = rig.saved();
    QCOMPARE(doc.steps.size(), 2);
    QCOMPARE(doc.steps[0].image, QStringLiteral("step-001.png"));
    QCOMPARE(doc.steps[1].image, doc.steps[0].image);
    QCOMPARE(QDir(rig.recorder->sessionDir()).entryList({"*.png"}).size(), 1);
    QCOMPARE(doc.steps[0].title, QStringLiteral("点击「保存」按钮"));
    QCOMPARE(doc.steps[0].app, QStringLiteral("Editor"));
    QCOMPARE(doc.steps[0].click, QPointF(100, 100));
    QVERIFY(doc.steps[0].ann.contains("circle"));
    QCOMPARE(doc.steps[1].element, QStringLiteral("help"));  // name empty: help text
    QVERIFY(doc.title.startsWith(QStringLiteral("操作指南 ")));
    QCOMPARE(finished.at(0).at(1).toInt(), 2);
  }

  void doubleClickRetitles()
  {
    Rig rig(m_tmp.filePath("double"));
    QVERIFY(rig.recorder->begin({}));
    const double t = now();
    rig.frames->send(t - 50);
    rig.monitor->click({100, 100}, t);
    // 200 ms later and one pixel away: close enough to turn the existing step into a double click
    // instead of adding a second one.
    rig.monitor->click({101, 100}, t + 200);
    QCOMPARE(rig.recorder->stepCount(), 1);
    QCOMPARE(rig.recorder->document().steps[0].kind, int(steps::StepDoubleClick));
    QSignalSpy finished(rig.recorder.get(), &StepRecordController::finished);
    rig.recorder->finish();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(rig.saved().steps[0].title, QStringLiteral("双击「保存」按钮"));
  }

  void framesFromStartAreKept()
  {
    // A source that reports its first pictures from inside start() and then only changes.
    Rig rig(m_tmp.filePath("startframe"));
    rig.frames->firstFrameOnStart = true;
    QVERIFY(rig.recorder->begin({}));
    // No frame is sent by hand here, so the step can only come from the picture emitted inside
    // start().
    rig.monitor->click({100, 100}, now());
    QCOMPARE(rig.recorder->stepCount(), 1);
  }

  void queuedUntilFrameThenDropped()
  {
    Rig rig(m_tmp.filePath("queue"));
    QVERIFY(rig.recorder->begin({}));
    const double t = now();
    rig.monitor->click({100, 100}, t - 4000);  // no frame; too old once one arrives
    rig.monitor->click({50, 50}, t);           // no frame yet; captured when one arrives
    QCOMPARE(rig.recorder->stepCount(), 0);
    // At this frame the first click is 4010 ms old and is dropped, while the second is 10 ms old
    // and becomes the step. Their different positions show which one survived.
    rig.frames->send(t + 10);
    QCOMPARE(rig.recorder->stepCount(), 1);
    QCOMPARE(rig.recorder->document().steps[0].click, QPointF(50, 50));
    // The queue is empty by now, so another frame must not produce a step again.
    rig.frames->send(t + 20);
    QCOMPARE(rig.recorder->stepCount(), 1);
  }

  void keyTriggerGuard()
  {
    Rig rig(m_tmp.filePath("keys"));
    StepRecordController::Options o;
    o.keyTrigger.key = Qt::Key_F9;
    o.keyTrigger.ctrl = true;
    QVERIFY(rig.recorder->begin(o));
    QVERIFY(rig.monitor->keys);
    const double t = now();
    rig.frames->send(t - 50);
    rig.monitor->key(Qt::Key_F9, 1, {10, 10}, t);
    rig.monitor->key(Qt::Key_F9, 1, {10, 10}, t + 100);  // within 250 ms
    rig.monitor->key(Qt::Key_F9, 0, {10, 10}, t + 400);  // without Ctrl
    QCOMPARE(rig.recorder->stepCount(), 1);
    // 400 ms after the accepted press, so past the 250 ms guard; the same moment without Ctrl did
    // nothing.
    rig.monitor->key(Qt::Key_F9, 1, {10, 10}, t + 400);
    QCOMPARE(rig.recorder->stepCount(), 2);
    const steps::StepItem& step = rig.recorder->document().steps[0];
    QCOMPARE(step.kind, int(steps::StepKeyPress));
    // A key step has no place on the picture: the point is (-1, -1) and there is no ring to draw.
    QCOMPARE(step.click, QPointF(-1, -1));
    QVERIFY(step.ann.isEmpty());
    QCOMPARE(step.keyText, o.keyTrigger.toDisplayString());
    rig.recorder->togglePause();
    // 500 ms after the last accepted press, so the pause and not the repeat guard is what rejects
    // it.
    rig.monitor->key(Qt::Key_F9, 1, {10, 10}, t + 900);
    QCOMPARE(rig.recorder->stepCount(), 2);
  }

  void pausedAndScopedClicksAreCounted()
  {
    Rig rig(m_tmp.filePath("scope"));
    StepRecordController::Options o;
    o.scope = steps::ScopeApp;
    o.processId = 42;
    o.appName = QStringLiteral("Editor");
    QVERIFY(rig.recorder->begin(o));
    const double t = now();
    rig.frames->send(t - 50);
    rig.monitor->click({500, 100}, t);  // the other application's window
    rig.monitor->click({100, 100}, t + 1000);
    QCOMPARE(rig.recorder->stepCount(), 1);
    // The ignored click before it used up no picture number.
    QCOMPARE(rig.recorder->document().steps[0].image, QStringLiteral("step-001.png"));
    rig.recorder->togglePause();
    rig.monitor->click({100, 100}, t + 2000);
    QCOMPARE(rig.recorder->stepCount(), 1);
    // One click outside the scope and one during the pause.
    QCOMPARE(rig.recorder->ignoredClickCount(), 2);
  }

  void guideOfThisProgramTakesItsOwnWindows()
  {
    Rig rig(m_tmp.filePath("own"));
    rig.detector.own = {{9, 77, QRectF(0, 0, 300, 300), "Dravik", "Own"}};
    StepRecordController::Options o;
    o.scope = steps::ScopeApp;
    o.processId = 77;
    o.appName = QStringLiteral("Dravik");
    QVERIFY(rig.recorder->begin(o));
    const double t = now();
    rig.frames->send(t - 50);
    // The point lies in both the process 77 window and Editor; the own window has to win for this
    // to become a step.
    rig.monitor->click({100, 100}, t);        // the program's own window
    rig.monitor->click({500, 100}, t + 1000);  // another program's window
    QCOMPARE(rig.recorder->stepCount(), 1);
    QCOMPARE(rig.recorder->ignoredClickCount(), 1);
  }

  void clicksOnOwnControlsAreNoSteps()
  {
    // The tray icon is always there; its menu only while it is open. The hooks ask with the
    // time of each press.
    const QRect icon(600, 460, 20, 20);
    const QRect menu(450, 200, 180, 250);
    bool menuOpen = false;
    QList<double> askedAt;
    // The callback holds references to menuOpen and askedAt, which are declared before the rig and
    // so outlive the recorder that calls it.
    Rig rig(m_tmp.filePath("tray"), [&](double atMs) {
      askedAt.append(atMs);
      return menuOpen ? QList<QRect>{icon, menu} : QList<QRect>{icon};
    });
    QVERIFY(rig.recorder->begin({}));
    const double t = now();
    rig.frames->send(t - 50);
    rig.monitor->click({610, 470}, t, 2);  // right-click that opens the tray menu
    menuOpen = true;
    rig.monitor->click({500, 300}, t + 1000);  // an entry of the menu
    QCOMPARE(rig.recorder->stepCount(), 0);
    // Index 1 is the second press. Had the release at t + 30 been asked about as well, that time
    // would stand here.
    QCOMPARE(askedAt.value(1), t + 1000);
    menuOpen = false;
    rig.monitor->click({500, 300}, t + 2000);  // the same place once the menu has gone
    rig.monitor->click({100, 100}, t + 3000);
    QCOMPARE(rig.recorder->stepCount(), 2);
    QCOMPARE(rig.recorder->ignoredClickCount(), 2);
  }

  void finishWaitsForLookups()
  {
    Rig rig(m_tmp.filePath("wait"));
    rig.detector.block();
    QVERIFY(rig.recorder->begin({}));
    QSignalSpy finished(rig.recorder.get(), &StepRecordController::finished);
    const double t = now();
    rig.frames->send(t - 50);
    rig.monitor->click({100, 100}, t);
    rig.recorder->finish();
    // Runs the event loop long enough for a premature finished signal to show up while the lookup
    // is still held at the gate.
    QTest::qWait(100);
    QCOMPARE(finished.count(), 0);
    rig.detector.unblock();
    QTRY_COMPARE(finished.count(), 1);
    const steps::StepDoc doc = rig.saved();
    QCOMPARE(doc.steps[0].role, QStringLiteral("Button"));
    QCOMPARE(doc.steps[0].title, QStringLiteral("点击「保存」按钮"));
  }

  void unclaimedLookupsAreDropped()
  {
    Rig rig(m_tmp.filePath("unclaimed"));
    QVERIFY(rig.recorder->begin({}));
    const double t = now();
    rig.frames->send(t - 50);
    // A drag looks the element up at the press but makes no step.
    rig.monitor->button(true, 1, {100, 100}, t);
    // Gives the drag's lookup time to complete with the named button before block() below; that
    // stale answer is what the next step must not pick up.
    QTest::qWait(50);
    rig.monitor->button(false, 1, {200, 200}, t + 100);
    // The next step is an unnamed spot: it must not take the drag's element.
    rig.detector.block();
    rig.monitor->click({300, 300}, t + 1000);
    QCOMPARE(rig.recorder->document().steps.size(), 1);
    QVERIFY(rig.recorder->document().steps[0].element.isEmpty());
    rig.detector.unblock();
    // The late answer is filled into the step that already exists.
    QTRY_COMPARE(rig.recorder->document().steps[0].element, QStringLiteral("help"));
  }

  void emptyFinishAndDiscardRemoveTheFolder()
  {
    Rig empty(m_tmp.filePath("empty"));
    QVERIFY(empty.recorder->begin({}));
    const QString dir = empty.recorder->sessionDir();
    QSignalSpy discarded(empty.recorder.get(), &StepRecordController::discarded);
    empty.recorder->finish();
    // Without steps there is nothing to wait for, so finish() discards the recording before it
    // returns.
    QCOMPARE(discarded.count(), 1);
    QVERIFY(!QFileInfo::exists(dir));

    Rig rig(m_tmp.filePath("discard"));
    QVERIFY(rig.recorder->begin({}));
    const double t = now();
    rig.frames->send(t - 50);
    rig.monitor->click({100, 100}, t);
    QSignalSpy gone(rig.recorder.get(), &StepRecordController::discarded);
    QSignalSpy finished(rig.recorder.get(), &StepRecordController::finished);
    rig.recorder->discard();
    QTRY_COMPARE(gone.count(), 1);
    QCOMPARE(finished.count(), 0);
    QTest::qWait(400);  // the save timer would have fired by now
    QVERIFY(!QFileInfo::exists(rig.recorder->sessionDir()));
  }

  void failedImageWriteIsReported()
  {
    Rig rig(m_tmp.filePath("badpng"));
    QVERIFY(rig.recorder->begin({}));
    // A folder where the picture should go makes its write fail.
    QVERIFY(QDir(rig.recorder->sessionDir()).mkdir("step-001.png"));
    QSignalSpy failed(rig.recorder.get(), &StepRecordController::saveFailed);
    QSignalSpy finished(rig.recorder.get(), &StepRecordController::finished);
    const double t = now();
    rig.frames->send(t - 50);
    rig.monitor->click({100, 100}, t);
    rig.recorder->finish();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(failed.count(), 1);
    const steps::StepDoc doc = rig.saved();
    QCOMPARE(doc.steps.size(), 1);
    // The step survives the failed write, but without an image name and without the ring that
    // would have been drawn on it.
    QVERIFY(doc.steps[0].image.isEmpty());
    QVERIFY(doc.steps[0].ann.isEmpty());
  }
};

// Supplies the application object that the timers and awaited signals need. Since the Q_OBJECT
// class lives in a .cpp file, its moc output has to be included after it.
QTEST_MAIN(TestStepRecorder)
#include "tst_steprecorder.moc"
