// The shell's step guide sessions with fake platform services: the tray's scope and recent
// guide submenus, the step count in the tray, finishing into the history, the region pick and
// the start-up scan of guides and recordings.

#include <QtTest>

#include "app/appcontroller.h"
#include "capture/overlay/captureoverlay.h"
#include "core/settingsstore.h"
#include "history/capturehistory.h"
#include "platform/hostclock.h"
#include "platform/iframesource.h"
#include "platform/iglobalhotkey.h"
#include "platform/iinputmonitor.h"
#include "platform/iscreencapturer.h"
#include "steps/editor/stepeditorwindow.h"
#include "steps/guidestore.h"
#include "testkit/testkit.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

using namespace dravik;

namespace {

// Never answers a grab by itself. A test that needs the picture emits captured() itself, so it
// controls when the answer arrives.
class FakeCapturer : public platform::IScreenCapturer {
 public:
  int permissionState() override { return 0; }
  void requestPermission() override {}
  // Counts the request and returns. The count tells a test when the controller has really asked
  // and may be answered.
  void grab(const platform::CaptureOptions&) override { ++grabs; }
  int grabs = 0;
};

// Accepts each combination and grabs nothing from the system, so a controller can register its
// hotkeys without touching real ones.
class FakeHotkeys : public platform::IGlobalHotkey {
 public:
  bool registerHotkey(int, const KeyCombo&, QString*) override { return true; }
  void unregisterHotkey(int) override {}
  void unregisterAll() override {}
};

// Input source with no system hooks behind it: start and stop flip a flag, and events come from
// click() alone.
class FakeMonitor : public platform::IInputMonitor {
 public:
  bool running = false;
  bool hasPermission() override { return true; }
  void requestPermission() override {}
  bool start(QString*) override { return running = true; }
  // The returned list is empty, so a step counted in these tests can come from the eventRecorded
  // signal alone, not from events handed over at the stop.
  QList<platform::InputEventRecord> stop() override
  {
    running = false;
    return {};
  }
  bool isRunning() const override { return running; }
  // Sends a press and a release at the same place and time. One record serves for both, with its
  // kind changed in between. The running flag is not looked at.
  void click(QPointF p)
  {
    platform::InputEventRecord e;
    e.button = 1;
    e.x = p.x();
    e.y = p.y();
    // Same clock as the frames use, so the two times can be compared.
    e.time = platform::hostTimeMs();
    e.kind = platform::InputEventRecord::ButtonDown;
    emit eventRecorded(e);
    e.kind = platform::InputEventRecord::ButtonUp;
    emit eventRecorded(e);
  }
};

// Delivers exactly one frame for each start, from inside start() itself. A receiver has to be
// connected before that call to get it.
class FakeFrames : public platform::IFrameSource {
 public:
  bool running = false;
  bool start(int, QString*) override
  {
    running = true;
    platform::DisplayInfo d;
    d.id = 1;
    // The geometry has the size of the picture, so one point is one pixel. The history test later
    // expects this 800 by 600 as its source size.
    d.geometry = QRect(0, 0, 800, 600);
    QImage img(800, 600, QImage::Format_ARGB32);
    img.fill(Qt::darkCyan);
    // Dated 10 ms back, so the frame is older than a click that follows the start and can show the
    // screen before that click.
    emit frame(d, img, platform::hostTimeMs() - 10);
    return true;
  }
  void stop() override { running = false; }
  bool isRunning() const override { return running; }
};

// Returns the first entry whose own text or submenu title matches exactly, or null. It looks at
// one level only, so entries of a submenu need a second call on that submenu.
QAction* findAction(QMenu* menu, const QString& text)
{
  for (QAction* a : menu->actions()) {
    if (a->text() == text || (a->menu() && a->menu()->title() == text)) return a;
  }
  return nullptr;
}

}  // namespace

// Each test makes its own controller on the folders below m_dir and plays the user through the
// fakes. Controllers are locals of the tests, so they are gone before init() empties the folders
// for the next one.
class TstAppSteps : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  // Controllers get a plain pointer to this store, so it has to outlive them. init() replaces it
  // between tests, when none is left.
  std::unique_ptr<SettingsStore> m_store;
  // Borrowed from the latest controller, which owns the fakes. Both pointers are valid only as
  // long as that controller lives.
  FakeCapturer* m_capturer = nullptr;
  FakeMonitor* m_monitor = nullptr;

  // Builds a controller but does not start it. Tests of the tray or of recovery call start()
  // themselves, the others use the controller directly.
  std::unique_ptr<AppController> makeController(bool tray)
  {
    AppServices services;
    auto capturer = std::make_unique<FakeCapturer>();
    // Taken before the move, which leaves the unique_ptr empty.
    m_capturer = capturer.get();
    services.capturer = std::move(capturer);
    services.hotkeys = std::make_unique<FakeHotkeys>();
    auto monitor = std::make_unique<FakeMonitor>();
    m_monitor = monitor.get();
    services.stepInputMonitor = std::move(monitor);
    // No pointer is kept, as this fake sends its frame unasked when it is started.
    services.stepFrameSource = std::make_unique<FakeFrames>();
    services.trayEnabled = tray;
    // Must be the folder historyRecords() opens, or the tests would read another history than the
    // controller writes.
    services.historyDir = m_dir.filePath("history");
    services.stepsDir = m_dir.filePath("steps");
    services.recordsDir = m_dir.filePath("records");
    return std::make_unique<AppController>(m_store.get(), std::move(services));
  }

  // Reads the history from disk through a fresh object, after the write pool has finished its
  // queued work. A write queued later is missed, so a caller that cannot know the moment has to
  // retry.
  QList<HistoryRecord> historyRecords()
  {
    AppController::historyWritePool()->waitForDone();
    return CaptureHistory(m_dir.filePath("history")).records();
  }

 private Q_SLOTS:
  void initTestCase() { testkit::isolateUserFolders(); }

  void init()
  {
    // The temporary folder lives as long as the test object, so it is emptied before each test.
    // Otherwise guides and records of one test would change the counts in the next.
    QDir(m_dir.path()).removeRecursively();
    QDir().mkpath(m_dir.path());
    m_store = std::make_unique<SettingsStore>(m_dir.filePath("settings.ini"));
    SettingsConfig c = m_store->config();
    c.welcomeShownVersion = QStringLiteral("-");
    // Finished guides stay closed unless a test asks for the editor; the editor test turns this
    // back on.
    c.stepOpenEditor = false;
    m_store->update(c);
  }

  // Plays a whole session from the tray: choose the scope, click once, stop, then find the guide
  // in the history and in the recent submenu.
  void trayRecordsAGuideIntoTheHistory()
  {
    auto controller = makeController(true);
    controller->start();
    QMenu* tray = controller->trayMenu();
    QVERIFY(tray);
    QAction* range = findAction(tray, QStringLiteral("指南录制范围"));
    QVERIFY(range && range->menu());
    // Emitted by hand because the menu is never opened on screen here. The entries are looked up
    // after it, as they would be when a user opens the menu.
    emit range->menu()->aboutToShow();
    QAction* screen = findAction(range->menu(), QStringLiteral("整个屏幕"));
    QVERIFY(screen);
    QVERIFY(findAction(range->menu(), QStringLiteral("选择区域…")));
    screen->trigger();
    // A QPointer turns null when the session is deleted, and that is how the end of the recording
    // is noticed below.
    QPointer<StepRecordController> session = controller->stepRecordSession();
    QVERIFY(session);
    m_monitor->click({100, 100});
    QTRY_COMPARE(session->stepCount(), 1);
    emit tray->aboutToShow();
    QVERIFY(findAction(tray, QStringLiteral("停止录制指南（1 步）")));
    // While a guide is being recorded its scope can no longer be chosen, so the submenu is hidden.
    QVERIFY(!range->isVisible());

    // Read before the stop, as the session object is deleted afterwards.
    const QString dir = session->sessionDir();
    controller->toggleStepRecording();
    // The history may be read only after this wait. Earlier, its write might not be in the pool
    // yet, and historyRecords() would not wait for it.
    QTRY_VERIFY(!session);
    const QList<HistoryRecord> records = historyRecords();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records[0].kind, QStringLiteral("steps"));
    QCOMPARE(records[0].mediaPath, dir);
    QCOMPARE(records[0].stepCount, 1);
    QCOMPARE(records[0].sourceSize, QSize(800, 600));

    emit tray->aboutToShow();
    QAction* recent = findAction(tray, QStringLiteral("最近的指南"));
    QVERIFY(recent && recent->menu());
    emit recent->menu()->aboutToShow();
    QCOMPARE(recent->menu()->actions().size(), 1);
    // Just the end is compared, as this guide was given no title that the label could be checked
    // against.
    QVERIFY(recent->menu()->actions()[0]->text().endsWith(QStringLiteral("（1 步）")));
    QVERIFY(findAction(tray, QStringLiteral("录制指南")));
  }

  void clicksOnTheTrayMenuAreNoSteps()
  {
    auto controller = makeController(true);
    controller->start();
    controller->toggleStepRecording();
    QPointer<StepRecordController> session = controller->stepRecordSession();
    QVERIFY(session);
    QMenu* tray = controller->trayMenu();
    tray->popup(QPoint(300, 200));
    QTRY_VERIFY(tray->isVisible());
    // The centre in global coordinates, the same kind of position the monitor reports for a click.
    const QPoint entry = tray->geometry().center();
    m_monitor->click(entry);
    // A click on an entry closes the menu before the hooks may have told the recorder.
    tray->hide();
    m_monitor->click(entry);
    // Zero steps would be true at once, so a wrongly counted click gets time to arrive before the
    // check.
    QTest::qWait(50);
    QCOMPARE(session->stepCount(), 0);
    // Both clicks are counted as ignored, which proves that they reached the recorder and were not
    // simply lost.
    QCOMPARE(session->ignoredClickCount(), 2);
    // The menu was opened at (300, 200), so this point is off it, and the recorder has to take
    // clicks again.
    m_monitor->click({20, 20});
    QTRY_COMPARE(session->stepCount(), 1);
  }

  void toggleTwiceWithinHalfASecondIsIgnored()
  {
    auto controller = makeController(false);
    controller->toggleStepRecording();
    QVERIFY(controller->stepRecordSession());
    controller->toggleStepRecording();  // too soon: still recording
    QVERIFY(controller->stepRecordSession()->isActive());
  }

  void markClicksFollowsTheSetting()
  {
    SettingsConfig c = m_store->config();
    c.stepMarkClicks = false;
    m_store->update(c);
    auto controller = makeController(false);
    StepRecordController::Options options;
    // Asks for the opposite of the stored setting. The step must come out without annotations, so
    // the setting wins over the caller's option.
    options.markClicks = true;
    controller->startStepRecording(options);
    m_monitor->click({100, 100});
    QTRY_COMPARE(controller->stepRecordSession()->stepCount(), 1);
    QVERIFY(controller->stepRecordSession()->document().steps[0].ann.isEmpty());
  }

  // Follows the pick through its stages: the grab, the picture, the overlay, the chosen rectangle
  // and at last a session with the region scope.
  void regionPickStartsARegionGuide()
  {
    auto controller = makeController(false);
    controller->startStepRegionPick();
    // The request may need a turn of the event loop. The picture is sent after it, as a real
    // capturer would do.
    QTRY_COMPARE(m_capturer->grabs, 1);
    platform::CaptureResult r;
    platform::CapturedDisplay d;
    d.id = 1;
    d.geometry = QRect(0, 0, 800, 600);
    d.image = QImage(800, 600, QImage::Format_ARGB32_Premultiplied);
    d.image.fill(Qt::gray);
    r.displays << d;
    emit m_capturer->captured(r);
    // value(0) gives null for an empty list, so a missing overlay fails the next check instead of
    // crashing.
    ui::CaptureOverlay* overlay = controller->captureOverlays().value(0);
    QVERIFY(overlay);
    emit overlay->regionRectPicked(QRect(100, 100, 200, 150));
    // The overlays have to leave the list during the pick itself, while the session may start a
    // little later.
    QVERIFY(controller->captureOverlays().isEmpty());
    QTRY_VERIFY(controller->stepRecordSession());
    QCOMPARE(controller->stepRecordSession()->document().scope, int(steps::ScopeRegion));
  }

  // A user's "&" shows as itself in the recent guides, not as a mnemonic that swallows it.
  void recentGuidesShowAnAmpersandAsTyped()
  {
    const QString guide =
        steps::newSessionDir(m_dir.filePath("steps"), QDateTime::currentDateTime());
    steps::StepDoc doc;
    doc.title = QStringLiteral("A & B");
    // One default step, so that the guide is not an empty one.
    doc.steps = {steps::StepItem()};
    QVERIFY(steps::saveGuide(doc, guide));
    auto controller = makeController(true);
    controller->start();
    QMenu* tray = controller->trayMenu();
    emit tray->aboutToShow();
    QAction* recent = findAction(tray, QStringLiteral("最近的指南"));
    QVERIFY(recent && recent->menu());
    emit recent->menu()->aboutToShow();
    QCOMPARE(recent->menu()->actions().size(), 1);
    QAction* action = recent->menu()->actions().constFirst();
    // In a menu text "&&" stands for one visible "&", and iconText() is the text with the mnemonic
    // marks taken out. So "A & B" becomes "A && B" in the action and reads "A & B" again;
    // undoubled, the sign would vanish.
    QVERIFY2(action->text().startsWith(QStringLiteral("A && B")), qPrintable(action->text()));
    QVERIFY2(action->iconText().startsWith(QStringLiteral("A & B")),
             qPrintable(action->iconText()));
  }

  // Puts four folders on disk, of which two count: a guide with a visible step and a recording
  // with a video. A guide with hidden steps only and an empty recording folder must be passed
  // over.
  void startUpScanAddsGuidesAndRecordings()
  {
    const QString guide =
        steps::newSessionDir(m_dir.filePath("steps"), QDateTime::currentDateTime());
    steps::StepDoc doc;
    steps::StepItem step;
    step.image = QStringLiteral("step-001.png");
    doc.steps = {step};
    QVERIFY(steps::saveGuide(doc, guide));
    QImage img(40, 30, QImage::Format_ARGB32);
    img.fill(Qt::red);
    QVERIFY(steps::writeImage(guide, step.image, img));
    // This must be a different folder from the first, although both are asked for at nearly the
    // same moment. If it were the same, the hidden step would overwrite the visible one and the
    // count would be short.
    const QString hiddenOnly =
        steps::newSessionDir(m_dir.filePath("steps"), QDateTime::currentDateTime());
    step.hidden = true;
    doc.steps = {step};
    QVERIFY(steps::saveGuide(doc, hiddenOnly));
    QDir().mkpath(m_dir.filePath("records/rec1"));
    QDir().mkpath(m_dir.filePath("records/empty"));
    QFile video(m_dir.filePath("records/rec1/video.mp4"));
    QVERIFY(video.open(QIODevice::WriteOnly));
    video.write("x");
    video.close();

    auto controller = makeController(false);
    controller->syncAllStepsHistory();
    QList<HistoryRecord> records = historyRecords();
    QCOMPARE(records.size(), 2);
    controller->syncAllStepsHistory();  // known folders are not added twice
    records = historyRecords();
    QCOMPARE(records.size(), 2);
    QStringList kinds;
    for (const HistoryRecord& r : records) kinds << r.kind;
    // Sorted because the order of the records is not what is tested here.
    kinds.sort();
    QCOMPARE(kinds, QStringList({"steps", "video"}));
  }

  // At start an interrupted recording is finished into the history once, a folder with nothing
  // playable goes together with its old record, and the user is told once.
  void startUpRecoversInterruptedRecordingsOnce()
  {
    DRAVIK_REQUIRE_PROGRAM("ffmpeg");
    const QString interrupted = m_dir.filePath("records/20260102_100000");
    const QString broken = m_dir.filePath("records/20260102_090000");
    QDir().mkpath(interrupted);
    QDir().mkpath(broken);
    int code = -1;
    // A fragmented file carries its index piece by piece, so it can be played without a proper
    // end, like a recording that was cut off.
    testkit::runProgram(
        "ffmpeg",
        {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=30:duration=2", "-pix_fmt",
         "yuv420p", "-movflags", "frag_keyframe+empty_moov", "-y", interrupted + "/video.mp4"},
        &code);
    QCOMPARE(code, 0);
    QFile mark(interrupted + "/.unfinished");
    QVERIFY(mark.open(QIODevice::WriteOnly));
    mark.write(R"({"mode":"edit"})");
    mark.close();
    QFile header(broken + "/video.mp4");
    QVERIFY(header.open(QIODevice::WriteOnly));
    // The file exists and is not empty, so its content has to show that there is nothing to play.
    header.write(QByteArray(1270, '\0'));
    header.close();
    {
      // What an earlier version listed: the empty folder as a video.
      HistoryRecord old;
      old.kind = QStringLiteral("video");
      old.mediaPath = broken + "/video.mp4";
      old.ownedDir = broken;
      // Written before the first controller exists, so the first start finds this record and has
      // to drop it with its folder.
      CaptureHistory(m_dir.filePath("history")).addMedia(old, QImage());
    }
    QStringList notices;
    // A message handler is a plain function pointer, so the lambda cannot capture the list and
    // reaches it through this static pointer.
    static QStringList* sink = nullptr;
    sink = &notices;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
          if (sink && text.contains(QStringLiteral("中断恢复"))) sink->append(text);
        });
    // Each turn makes a new controller on the same folders, which amounts to starting the program
    // twice.
    for (int run = 0; run < 2; ++run) {
      auto controller = makeController(false);
      controller->start();
      const QList<HistoryRecord> records = historyRecords();
      if (run == 0)
        QTRY_COMPARE(notices.size(), 1);
      else
        QTest::qWait(200);  // the notice would be posted right after the pool's work
      QCOMPARE(records.size(), 1);
      QCOMPARE(records[0].mediaPath, interrupted + "/video.mp4");
      QCOMPARE(records[0].projectPath, interrupted + "/recording.dravik");
      // The clip is made 2 seconds long; 1900 ms leaves 100 ms for rounding at its end.
      QVERIFY(records[0].durationMs >= 1900);
      controller->syncAllStepsHistory();
      QCOMPARE(historyRecords().size(), 1);
    }
    // The old handler returns before the list goes out of scope, or later messages would be
    // appended to a dead object.
    qInstallMessageHandler(previous);
    sink = nullptr;
    QCOMPARE(notices.size(), 1);
    QVERIFY(!QFileInfo::exists(broken));
    QVERIFY(!QFileInfo::exists(interrupted + "/.unfinished"));
  }

  // A finished recording opens in the guide editor when the setting asks for it, the tray's
  // recent guides open through the same window, and what the editor changed reaches the
  // history record when the editor closes.
  void finishedGuidesOpenInTheEditorAndEditsReachTheHistory()
  {
    SettingsConfig c = m_store->config();
    c.stepOpenEditor = true;
    m_store->update(c);
    auto controller = makeController(true);
    controller->start();
    controller->startStepRecording(StepRecordController::Options());
    QPointer<StepRecordController> session = controller->stepRecordSession();
    QVERIFY(session);
    m_monitor->click({100, 100});
    QTRY_COMPARE(session->stepCount(), 1);
    const QString dir = session->sessionDir();
    controller->toggleStepRecording();
    QTRY_VERIFY(!session);

    // Looks for a visible editor, so one that is closed but not yet deleted is skipped. The cast
    // on the last return gives both returns the same type, which the lambda needs.
    auto findEditor = [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<ui::StepEditorWindow*>(w); e && e->isVisible()) return e;
      return static_cast<ui::StepEditorWindow*>(nullptr);
    };
    QPointer<ui::StepEditorWindow> editor = findEditor();
    // Checked without waiting: the editor has to be open by the time the session is gone.
    QVERIFY(editor);
    QCOMPARE(editor->documentPath(), dir);
    // A settings change reaches the open editor at once.
    for (const char* theme : {"dark", "light"}) {
      c = m_store->config();
      c.theme = QLatin1String(theme);
      m_store->update(c);
      QCOMPARE(editor->theme().dark, c.theme == QLatin1String("dark"));
    }
    editor->setDocumentTitle(QStringLiteral("报销流程"));
    // Makes two steps out of the recorded one, the count expected in the history and after
    // reopening.
    editor->insertStep(0, 0);
    editor->close();
    QTRY_VERIFY(!editor);  // deleted on close
    // Retried because the write may be queued only after the editor has gone. value(0) gives an
    // empty record if there is none yet.
    QTRY_COMPARE(historyRecords().value(0).sourceTitle, QStringLiteral("报销流程"));
    QCOMPARE(historyRecords().value(0).stepCount, 2);

    QMenu* tray = controller->trayMenu();
    emit tray->aboutToShow();
    QAction* recent = findAction(tray, QStringLiteral("最近的指南"));
    QVERIFY(recent && recent->menu());
    emit recent->menu()->aboutToShow();
    QVERIFY(!recent->menu()->actions().isEmpty());
    recent->menu()->actions()[0]->trigger();
    editor = findEditor();
    QVERIFY(editor);
    QCOMPARE(editor->document().title, QStringLiteral("报销流程"));
    QCOMPARE(editor->document().steps.size(), 2);
    editor->close();
  }
};

// Makes the main function with the application object the widgets need. The class is declared in a
// source file, so its moc output has to be included below it.
QTEST_MAIN(TstAppSteps)
#include "tst_appsteps.moc"
