/*
 * Runs RecordController through recording sessions with a fake screen recorder, input monitor,
 * camera and window system, and checks its states, signals, files and stored settings. make()
 * builds the controller around the fakes and keeps raw pointers to them in a Session, so a test
 * sets a fake's answer before the step that reads it. record() then starts the capture and reports
 * the first frame; the fake answers a stop later, from the event loop, so what follows a stop has
 * to be waited for. The settings store, temporary folder and display are members shared between
 * the tests. main() sets up two offscreen displays before the application exists.
 */
#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include "core/settingsstore.h"
#include "platform/icamerarecorder.h"
#include "platform/iinputmonitor.h"
#include "platform/iscreenrecorder.h"
#include "platform/iwindowcontroller.h"
#include "record/camerabubble.h"
#include "record/base/dravikpackage.h"
#include "record/recordcontroller.h"
#include "record/recordtoolbar.h"
#include "testkit/testkit.h"

#include <functional>
#include <utility>

using namespace dravik;
using State = RecordController::State;

namespace {

// A screen recorder that copies a prepared clip to the asked path and reports as told.
class FakeRecorder : public platform::IScreenRecorder {
 public:
  // When empty, start() writes a short text instead, which is enough for tests that don't decode
  // the video.
  QString clip;
  bool refuse = false;
  // Read when the queued report runs, not in stop(), so it must keep its value until the event
  // loop has delivered the report.
  bool failFinish = false;
  int starts = 0;
  int stops = 0;
  QStringList log;  // pause, resume and stop calls in order
  QString notice;   // what a successful start says about sound it leaves out
  // Kept from the last start that was not refused. Tests read it to see what the controller asked
  // for, and stop() takes the path of its report from it.
  platform::RecordOptions options;

  QStringList prepared;  // the sound switches of each prepare call, in order
  void prepare(const platform::RecordOptions& o) override {
    prepared << QStringLiteral("system %1, microphone %2")
                    .arg(o.systemAudio ? "on" : "off", o.microphone ? "on" : "off");
  }
  // A refusal returns before anything is counted, stored or written, so starts and options
  // describe accepted starts alone.
  bool start(const platform::RecordOptions& o, QString* error) override {
    if (refuse) {
      *error = QStringLiteral("no display");
      return false;
    }
    options = o;
    ++starts;
    // QFile::copy() does not overwrite, so a file left at the same path by an earlier take has to
    // go first.
    QFile::remove(o.path);
    if (!clip.isEmpty())
      QFile::copy(clip, o.path);
    else {
      // The text is no valid video. The GIF fallback test depends on that, because it makes the
      // conversion fail.
      QFile f(o.path);
      f.open(QIODevice::WriteOnly);
      f.write("not a video");
    }
    m_recording = true;
    // A successful start uses the error string too: it carries the notice, which is empty when no
    // sound was left out. The return value alone tells success from failure.
    if (error)
      *error = notice;
    return true;
  }
  // Returns before the result is known, which leaves the controller in Stopping until the event
  // loop runs.
  void stop() override {
    ++stops;
    log.append(QStringLiteral("stop"));
    m_recording = false;
    // With this as the context object, the report is dropped if the recorder is destroyed before
    // the timer fires.
    QTimer::singleShot(0, this, [this] {
      platform::RecordResult r;
      r.ok = !failFinish;
      r.error = failFinish ? QStringLiteral("disk gone") : QString();
      r.path = options.path;
      r.size = QSize(320, 240);
      r.duration = 1.0;
      // The zero point for the other tracks: an input event at 1500 becomes 500 in the edit
      // payload, and a camera start of 1035.5 becomes an offset of 35.5.
      r.startTime = 1000;
      r.devicePixelRatio = 1.0;
      emit finished(r);
    });
  }
  bool isRecording() const override { return m_recording; }
  void pause() override
  {
    // Keeps the flag and the order of calls but emits nothing, so the controller's Paused state
    // can't come from a signal of the recorder.
    m_paused = true;
    log.append(QStringLiteral("pause"));
  }
  void resume() override
  {
    m_paused = false;
    log.append(QStringLiteral("resume"));
  }
  bool isPaused() const override { return m_paused; }
  void setMicMuted(bool muted) override { micMuted = muted; }
  // The last value the controller passed on. The toolbar test uses it to see that a click made
  // while recording reached the recorder as a mute.
  bool micMuted = false;
  // Read afresh on each call, so a test can take the microphone away between switching it on and
  // starting the capture.
  bool hasMicrophone() override { return microphone; }
  bool microphone = true;
  bool grantMicrophone = true;  // what asking for a microphone answers
  // Answers inside the call, so a test can check the outcome right after a click without waiting.
  void requestMicrophoneAccess(std::function<void(bool)> cb) override { cb(grantMicrophone); }
  // The first frame comes when a test says so; until then the controller stays in Starting.
  void emitStarted() { emit started(); }
  // Sends a report without a stop before it, for reports that arrive after the session has ended.
  void emitFinished(const platform::RecordResult& r) { emit finished(r); }

 private:
  bool m_recording = false;
  bool m_paused = false;
};

// Stands in for the mouse and keyboard monitor. It observes nothing: the events a test puts in the
// list are handed over when the controller stops it.
class FakeMonitor : public platform::IInputMonitor {
 public:
  // Times are on the same clock as the recorder's startTime. Fill the list before the controller
  // stops, because stop() is where it is read.
  QList<platform::InputEventRecord> events;
  int startCount = 0;
  bool permitted = true;
  QString failure;  // why a start fails; empty: it starts
  bool hasPermission() override { return permitted; }
  void requestPermission() override {}
  // The failure text reaches the controller through error, and neither the count nor the running
  // flag changes then.
  bool start(QString* error) override {
    if (!failure.isEmpty()) {
      *error = failure;
      return false;
    }
    ++startCount;
    m_running = true;
    return true;
  }
  QList<platform::InputEventRecord> stop() override {
    m_running = false;
    return events;
  }
  bool isRunning() const override { return m_running; }

 private:
  bool m_running = false;
};

// Stands in for the camera: access is granted at once, and a recording is a small placeholder file
// at the path the controller chose.
class FakeCamera : public platform::ICameraRecorder {
 public:
  QString lastPath;
  QString failure;  // why a recording fails to start; empty: it starts
  bool isAvailable() override { return true; }
  bool hasPermission() override { return true; }
  void requestAccess(std::function<void(bool)> cb) override { cb(true); }
  bool startPreview(QString*) override { return m_previewing = true; }
  void stopPreview() override { m_previewing = false; }
  bool isPreviewing() const override { return m_previewing; }
  // The file is written right at the start, so the session folder holds a camera file before the
  // stop is reported.
  bool startRecording(const QString& path, QString* error) override {
    if (!failure.isEmpty()) {
      *error = failure;
      return false;
    }
    lastPath = path;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("camera");
    return true;
  }
  void pause() override {}
  void resume() override {}
  void stopRecording() override {
    // Copied so that the delayed report names the recording being stopped, even if another start
    // changes lastPath in the meantime.
    const QString path = lastPath;
    // The 5 ms delay lets the screen recorder's report, queued with 0 ms, normally come first. The
    // controller has to wait for this one as well, since the start time 1035.5 is needed for the
    // camera offset.
    QTimer::singleShot(5, this, [this, path] { emit recordingFinished(true, path, 1035.5, {}); });
  }
  bool isRecording() const override { return false; }

 private:
  // Counts as previewing from the beginning, without a startPreview() call.
  bool m_previewing = true;
};

// A window system that takes closed windows away when the test says so.
class FakeWindows : public platform::IWindowController {
 public:
  // One entry for each wait the controller asked for, holding the windows it waits on.
  QList<QList<ClosedWindow>> asked;
  QList<std::function<void()>> pending;
  void prepareWindow(QWindow*, int) override {}
  void activateWindow(QWindow*) override {}
  // Keeps the callback instead of calling it, which holds the capture back until takeAway().
  void afterWindowsLeftScreen(const QList<ClosedWindow>& windows, QObject*,
                              std::function<void()> then) override {
    asked.append(windows);
    pending.append(std::move(then));
  }
  void takeAway() {
    // The list is emptied before the callbacks run. One that asks for another wait adds to the new
    // list and is left for the next takeAway().
    for (const auto& then : std::exchange(pending, {}))
      then();
  }
};

// What a test holds of one recording. The fakes themselves are moved into the controller's
// services, so these pointers are borrowed and must not be used once the controller is gone.
// camera stays null unless make() was asked for one.
struct Session {
  std::unique_ptr<RecordController> controller;
  FakeRecorder* recorder = nullptr;
  FakeMonitor* monitor = nullptr;
  FakeCamera* camera = nullptr;
  QStringList savePrompts;  // extensions asked for
  // Read at the moment of the question, so it can change between two stops. An empty answer is a
  // cancelled dialog; a path without a suffix gets the one asked for.
  QString answer;
};

}  // namespace

class TestRecordController : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  // Shared by the tests and created in initTestCase(). A switch changed in one test is still
  // changed in the next unless it is put back.
  std::unique_ptr<SettingsStore> m_store;
  // Stays empty when ffmpeg is not found or fails; the tests that need a real video then skip
  // themselves.
  QString m_clip;
  // The display handed to the next session that make() starts. A test that changes it puts
  // leftDisplay() back.
  platform::DisplayInfo m_display = leftDisplay();

  // Fills in the id and the geometry; the other fields keep their defaults.
  static platform::DisplayInfo display(int id, const QRect& geometry) {
    platform::DisplayInfo d;
    d.id = id;
    d.geometry = geometry;
    return d;
  }
  static platform::DisplayInfo leftDisplay() { return display(1, QRect(0, 0, 1280, 1024)); }
  // When true, make() leaves savePath unset and the controller shows its own file dialog.
  bool m_realDialog = false;

  // Builds a controller around new fakes and starts a session with it. Without a window system the
  // controller stays idle until the toolbar asks for the start, so a test can still set up the
  // fakes. With one, the capture begins by itself once the leaving windows are gone.
  std::unique_ptr<Session> make(record::RecordKind kind, record::RecordMode mode,
                                bool camera = false, const QString& clip = QString(),
                                ui::CameraBubble* bubble = nullptr,
                                platform::IWindowController* windows = nullptr,
                                const QList<platform::IWindowController::ClosedWindow>& leaving = {}) {
    auto s = std::make_unique<Session>();
    RecordController::Services services;
    auto recorder = std::make_unique<FakeRecorder>();
    recorder->clip = clip;
    // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
    s->recorder = recorder.get();
    services.screenRecorder = std::move(recorder);
    auto monitor = std::make_unique<FakeMonitor>();
    s->monitor = monitor.get();
    services.inputMonitor = std::move(monitor);
    if (camera) {
      auto cam = std::make_unique<FakeCamera>();
      s->camera = cam.get();
      services.camera = std::move(cam);
    }
    services.recordsRoot = m_dir.filePath("records");
    services.cameraBubble = bubble;
    // The save callback keeps a pointer to the Session itself. That object stays in place on the
    // heap when the unique_ptr is returned, so the pointer holds as long as the test keeps the
    // session.
    Session* raw = s.get();
    if (!m_realDialog)
      services.savePath = [raw](const QString&, const QString& ext) {
        // Records the extension of each question, so tests can check both how often the controller
        // asked and for which format.
        raw->savePrompts.append(ext);
        return raw->answer;
      };
    services.leavingWindows = leaving;
    s->controller = std::make_unique<RecordController>(m_store.get(), windows, std::move(services));
    record::RecordRequest request;
    request.kind = kind;
    request.mode = mode;
    request.prefs.camera = camera;
    // The region is given from the display's corner: on a display that begins at x 1280 it becomes
    // 1380,100 with the same 320x240 size.
    request.region = QRect(100, 100, 320, 240).translated(m_display.geometry.topLeft());
    const platform::DisplayInfo display = m_display;
    // With a window system the capture starts by itself, as the shell starts it.
    s->controller->start(request, display, windows != nullptr);
    return s;
  }

  // The one recording toolbar on the screen, found by its name.
  static ui::RecordToolbar* shownToolbar() {
    ui::RecordToolbar* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() != QLatin1String("recordToolbar") || !w->isVisible())
        continue;
      // Two visible toolbars give null, so a test fails there instead of clicking the bar of
      // another session.
      if (found)
        return nullptr;
      found = qobject_cast<ui::RecordToolbar*>(w);
    }
    return found;
  }

  // Clicks the middle of the button's current rectangle, so the button must be laid out in the
  // toolbar's present state.
  static void click(ui::RecordToolbar* bar, int button) {
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->buttonRect(button).center());
  }

  // Starts the capture from the toolbar and lets the recorder report its first frame.
  void record(Session& s) {
    // Needs a session whose capture has not started and a recorder that accepts. Starting is
    // checked before the first frame is reported, since Recording must follow from that report and
    // not from the request.
    emit s.controller->toolbar()->startRequested();
    QCOMPARE(s.controller->state(), State::Starting);
    s.recorder->emitStarted();
    QCOMPARE(s.controller->state(), State::Recording);
  }

 private slots:
  void initTestCase() {
    testkit::isolateUserFolders();
    m_store = std::make_unique<SettingsStore>(m_dir.filePath("settings.ini"));
    if (!testkit::findProgram("ffmpeg").isEmpty()) {
      m_clip = m_dir.filePath("clip.mp4");
      int code = -1;
      // One second of test picture, in the size of the region that make() asks for. The joining
      // test counts on the length: three such clips give about 3 s.
      testkit::runProgram("ffmpeg", {"-v", "error", "-f", "lavfi", "-i",
                                     "testsrc=size=320x240:rate=30:duration=1", "-pix_fmt",
                                     "yuv420p", "-y", m_clip},
                          &code);
      // A failed run may leave a broken file behind; clearing the path makes the tests skip
      // instead of using it.
      if (code != 0)
        m_clip.clear();
    }
  }

  void quickRecordingSavesAndRemovesTheSession() {
    auto s = make(record::RecordKind::Video, record::RecordMode::Quick);
    record(*s);
    // A quick recording has the pointer drawn into the picture, while record-and-edit leaves it
    // out.
    QVERIFY(s->recorder->options.withCursor);
    QCOMPARE(s->recorder->options.fps, 30);
    QCOMPARE(s->recorder->options.region, QRect(100, 100, 320, 240));
    const QString folder = s->controller->sessionFolder();
    QVERIFY(QFileInfo::exists(folder + "/video.mp4"));
    // Gives the clock some time to count, so the value frozen by the pause is more than zero.
    QTest::qWait(250);
    s->controller->togglePause();
    QCOMPARE(s->controller->state(), State::Paused);
    const qint64 pausedAt = s->controller->elapsedMs();
    QTest::qWait(200);
    QCOMPARE(s->controller->elapsedMs(), pausedAt);  // a pause is not counted

    // The folder "out" does not exist yet either, so saving has to create it.
    s->answer = m_dir.filePath("out/first");  // no suffix: ".mp4" is added
    QSignalSpy saved(s->controller.get(), &RecordController::saved);
    QSignalSpy finished(s->controller.get(), &RecordController::finished);
    s->controller->stop();
    QCOMPARE(s->controller->toolbar()->state(), 3);
    // The question and the save come after the recorder's queued report, hence the wait; stop()
    // alone doesn't get that far.
    QVERIFY(saved.wait(2000));
    QCOMPARE(saved.first().first().toString(), m_dir.filePath("out/first.mp4"));
    QCOMPARE(finished.size(), 1);
    QVERIFY(QFileInfo::exists(m_dir.filePath("out/first.mp4")));
    // Once the video is at its target, the session folder is removed with everything in it.
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(s->savePrompts, QStringList({"mp4"}));

    // Late reports after the end change nothing.
    platform::RecordResult late;
    late.ok = false;
    late.error = "late";
    QSignalSpy failed(s->controller.get(), &RecordController::failed);
    // The controller has finished, so even a failed result must bring neither a failure message
    // nor a second finished signal.
    s->recorder->emitFinished(late);
    QCOMPARE(failed.size(), 0);
    QCOMPARE(finished.size(), 1);
  }

  // The question before a stop holds the recording still: a cancel (or another button) goes
  // on recording, a confirm stops where Stop was clicked; a pause the user chose stays.
  void stopQuestionPausesTheRecording_data()
  {
    QTest::addColumn<bool>("pausedBefore");
    QTest::addColumn<QString>("answer");
    // The exact calls the recorder gets, in order. With a pause the user made before, the log
    // holds that one pause: the question adds no second, and a cancel adds no resume.
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("stateAfter");
    QTest::newRow("cancel") << false << "cancel" << QStringList{"pause", "resume"}
                            << int(State::Recording);
    // Stopping is the expected end because the fake's report is still queued when the test looks;
    // no event loop runs between the click and the check.
    QTest::newRow("confirm") << false << "confirm" << QStringList{"pause", "stop"}
                             << int(State::Stopping);
    QTest::newRow("other question")
        << false << "restart" << QStringList{"pause", "resume"} << int(State::Recording);
    QTest::newRow("paused, cancel")
        << true << "cancel" << QStringList{"pause"} << int(State::Paused);
    QTest::newRow("paused, confirm")
        << true << "confirm" << QStringList{"pause", "stop"} << int(State::Stopping);
  }
  void stopQuestionPausesTheRecording()
  {
    QFETCH(bool, pausedBefore);
    QFETCH(QString, answer);
    QFETCH(QStringList, calls);
    QFETCH(int, stateAfter);
    auto s = make(record::RecordKind::Video, record::RecordMode::RecordAndEdit);
    record(*s);
    ui::RecordToolbar* bar = s->controller->toolbar();
    bar->show();
    if (pausedBefore) s->controller->togglePause();
    const auto press = [bar](int id) {
      const QPoint at = bar->buttonRect(id).center();
      QTest::mousePress(bar, Qt::LeftButton, {}, at);
      QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
    };
    press(ui::RecordToolbar::StopButton);
    QCOMPARE(bar->pendingConfirm(), QStringLiteral("stop"));
    // The question alone has paused the recording; nothing has been answered yet.
    QCOMPARE(s->controller->state(), State::Paused);
    const qint64 frozen = s->controller->elapsedMs();
    // The clock has to stand still while the question is open, so the time spent thinking is not
    // counted.
    QTest::qWait(120);
    QCOMPARE(s->controller->elapsedMs(), frozen);
    if (answer == "cancel")
      press(ui::RecordToolbar::CancelButton);
    else if (answer == "confirm")
      press(ui::RecordToolbar::ConfirmButton);
    else
      bar->askConfirm(answer);  // another question in its place
    QCOMPARE(s->recorder->log, calls);
    QCOMPARE(int(s->controller->state()), stateAfter);
  }

  void saveReplacesOnlyWhenTheNewFileIsInPlace() {
    const QString target = m_dir.filePath("replace/clip.mp4");
    QDir().mkpath(m_dir.filePath("replace"));
    {
      QFile f(target);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("old");
      // A plain file in the place where the first target path needs a folder. Both files close at
      // the end of this block, before the controller works with them.
      QFile blocker(m_dir.filePath("replace/blocker"));
      QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    auto s = make(record::RecordKind::Video, record::RecordMode::Quick);
    record(*s);
    // A folder that cannot exist (a file is in the way): the session waits in review.
    const QString impossible = m_dir.filePath("replace/blocker/clip.mp4");
    s->answer = impossible;
    QSignalSpy failed(s->controller.get(), &RecordController::failed);
    s->controller->stop();
    // The save is tried after the recorder's report arrives, so the failure can't be expected
    // right after stop().
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(failed.first().first().toString(), QStringLiteral("无法写入：%1").arg(impossible));
    QCOMPARE(s->controller->state(), State::Review);
    QVERIFY(!s->controller->toolbar()->isHidden());
    QCOMPARE(s->controller->toolbar()->state(), 3);
    // A failed save must leave the take where it is, since it is the one copy of the recording.
    QVERIFY(QFileInfo::exists(s->controller->sessionFolder() + "/video.mp4"));

    s->answer = target;
    QSignalSpy saved(s->controller.get(), &RecordController::saved);
    // In review there is no recorder to wait for, so the save is done when this call returns and
    // the signal can be counted at once.
    s->controller->stop();  // offered again; the existing file is replaced
    QCOMPARE(saved.size(), 1);
    QFile replaced(target);
    QVERIFY(replaced.open(QIODevice::ReadOnly));
    // The text the fake recorder wrote, in place of "old": the new file really took over the name.
    QCOMPARE(replaced.readAll(), QByteArray("not a video"));
    // The temporary name beside the target must be gone once the save is complete.
    QVERIFY(!QFileInfo::exists(target + ".part"));
  }

  void resumedSegmentsJoinIntoAFreshFile() {
    if (m_clip.isEmpty())
      QSKIP("needs ffmpeg to make the clips");
    auto s = make(record::RecordKind::Video, record::RecordMode::Quick, false, m_clip);
    record(*s);
    s->answer.clear();  // cancel: back to review
    s->controller->stop();
    QTRY_COMPARE(s->controller->state(), State::Review);
    for (int round = 0; round < 2; ++round) {
      // In review the pause button goes on with the recording, which starts the recorder again
      // with a file of its own.
      s->controller->togglePause();  // a new segment
      QCOMPARE(s->controller->state(), State::Starting);
      // A new file name for the segment matters because the recorder would otherwise write over
      // the first take.
      QVERIFY(s->recorder->options.path.contains("segment_"));
      s->recorder->emitStarted();
      s->controller->stop();
      QTRY_COMPARE(s->controller->state(), State::Review);
    }
    s->answer = m_dir.filePath("joined.mp4");
    s->controller->stop();
    QVERIFY(QFileInfo::exists(m_dir.filePath("joined.mp4")));
    int code = -1;
    const QByteArray duration = testkit::runProgram(
        "ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0",
                    m_dir.filePath("joined.mp4")},
        &code);
    QCOMPARE(code, 0);
    // Three clips of one second make about 3 s and two make about 2 s, so 2.5 tells a full join
    // from one that lost a segment.
    QVERIFY2(duration.trimmed().toDouble() > 2.5, duration.constData());  // three 1 s clips
  }

  void recordAndEditLeavesThePackage() {
    auto s = make(record::RecordKind::Video, record::RecordMode::RecordAndEdit, true);
    record(*s);
    // The pointer stays out of the video here; the mouse goes into a track of its own instead.
    QVERIFY(!s->recorder->options.withCursor);
    platform::InputEventRecord click;
    click.kind = platform::InputEventRecord::ButtonDown;
    click.time = 1500;
    click.x = 150;
    click.y = 120;
    click.button = 1;
    // Set before the stop, because the monitor hands its events over then.
    s->monitor->events = {click};
    QSignalSpy edit(s->controller.get(), &RecordController::editRequested);
    s->controller->stop();
    QVERIFY(edit.wait(2000));
    const auto payload = edit.first().first().value<RecordController::EditPayload>();
    const QString folder = s->controller->sessionFolder();
    // key.json is expected although no key was pressed: a track without events still gets its
    // file.
    for (const char* name : {"video.mp4", "mouse.json", "key.json", "camera.mp4",
                             "recording.dravik"})
      QVERIFY2(QFileInfo::exists(folder + '/' + name), name);
    QCOMPARE(payload.cameraPath, folder + "/camera.mp4");
    // The camera's start 1035.5 less the screen recording's start 1000.
    QCOMPARE(payload.tracks.cameraOffset, 35.5);
    QCOMPARE(payload.tracks.mouse.size(), 1);
    // The click at 1500 less the recording's start at 1000: track times count from the first
    // moment of the video.
    QCOMPARE(payload.tracks.mouse[0].time, 500.0);
    QCOMPARE(s->controller->state(), State::Finished);
    QString error;
    const record::PackageFiles files =
        record::readDravikPackage(payload.packagePath, m_dir.filePath("unpacked"), &error);
    // Unpacking shows that the camera file is inside the package and not just beside it in the
    // folder.
    QVERIFY2(!files.camera.isEmpty(), qPrintable(error));
  }

  // This window system cannot leave the bubble out of the grab: in record-and-edit, where the
  // editor draws the camera itself, a bubble over the region moves beside it.
  void bubbleLeavesTheRegionWhenTheEditorDrawsTheCamera_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("staysInside");
    QTest::newRow("record and edit") << int(record::RecordMode::RecordAndEdit) << false;
    QTest::newRow("quick: the bubble is part of the picture") << int(record::RecordMode::Quick)
                                                              << true;
  }
  void bubbleLeavesTheRegionWhenTheEditorDrawsTheCamera() {
    QFETCH(int, mode);
    QFETCH(bool, staysInside);
    auto* bubble = new ui::CameraBubble();
    // Places the bubble over the region first. The quick row expects it to stay there, and the
    // record-and-edit row expects the start to move it away.
    bubble->placeNear(QRect(100, 100, 320, 240), QRect(0, 0, 1280, 1024));
    auto s = make(record::RecordKind::Video, record::RecordMode(mode), true, {}, bubble);
    record(*s);
    QVERIFY(!bubble->isHidden());
    QCOMPARE(bubble->geometry().intersects(QRect(100, 100, 320, 240)), staysInside);
    // Ends the session without a save. The state is waited for because the recorder still has to
    // report its stop.
    s->controller->discard();
    QTRY_COMPARE(s->controller->state(), State::Finished);
  }

  void gifFailureOffersTheMp4() {
    auto s = make(record::RecordKind::Gif, record::RecordMode::Quick);
    record(*s);
    // A GIF is captured at 20 frames a second, where a video takes 30.
    QCOMPARE(s->recorder->options.fps, 20);
    s->answer = m_dir.filePath("fallback.mp4");
    QSignalSpy failed(s->controller.get(), &RecordController::failed);
    QSignalSpy saved(s->controller.get(), &RecordController::saved);
    s->controller->stop();  // the "video" is not one: the conversion fails
    // The answer is an mp4 path because the question comes after the failed conversion and is
    // about the video.
    QVERIFY(saved.wait(5000));
    QCOMPARE(failed.size(), 1);
    // Only the opening words are compared; what follows them depends on the reason the conversion
    // gave.
    QVERIFY(failed.first().first().toString().startsWith(QStringLiteral("GIF 合成失败：")));
    // One question, for mp4: the user was not asked for a GIF path before the conversion had
    // worked.
    QCOMPARE(s->savePrompts, QStringList({"mp4"}));
  }

  void gifRecordingIsConverted() {
    if (m_clip.isEmpty())
      QSKIP("needs ffmpeg to make the clip");
    auto s = make(record::RecordKind::Gif, record::RecordMode::Quick, false, m_clip);
    record(*s);
    // No suffix again, but for a finished GIF the one added is ".gif".
    s->answer = m_dir.filePath("anim");
    QSignalSpy saved(s->controller.get(), &RecordController::saved);
    s->controller->stop();
    // A real conversion runs here, so the wait is much longer than for a plain save.
    QVERIFY(saved.wait(20000));
    QCOMPARE(saved.first().first().toString(), m_dir.filePath("anim.gif"));
    QCOMPARE(s->savePrompts, QStringList({"gif"}));
    QFile gif(m_dir.filePath("anim.gif"));
    QVERIFY(gif.open(QIODevice::ReadOnly));
    // The six bytes a GIF file begins with, which a renamed mp4 would not have.
    QCOMPARE(gif.read(6), QByteArray("GIF89a"));
  }

  void restartStartsANewSession() {
    auto s = make(record::RecordKind::Video, record::RecordMode::Quick);
    record(*s);
    const QString first = s->controller->sessionFolder();
    // Marks the first take. The new session may use the same folder name, so a missing marker, not
    // the folder's name, shows that the old files are gone.
    QFile marker(first + "/old-take");
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    s->controller->restart();
    // The running recorder is stopped first, and the new start waits for its report. No second
    // request from the toolbar is needed.
    QCOMPARE(s->controller->state(), State::Stopping);
    QTRY_COMPARE(s->controller->state(), State::Starting);
    QVERIFY(!QFileInfo::exists(first + "/old-take"));
    QVERIFY(QFileInfo::exists(s->controller->sessionFolder() + "/video.mp4"));
    QCOMPARE(s->recorder->starts, 2);
  }

  void failuresEndTheSession_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("recorder refuses to start") << "refuse";
    QTest::newRow("recording fails") << "fail";
    QTest::newRow("close while starting") << "closeStarting";
    QTest::newRow("discard while recording") << "discard";
  }
  void failuresEndTheSession() {
    QFETCH(QString, how);
    auto s = make(record::RecordKind::Video, record::RecordMode::Quick);
    QSignalSpy finished(s->controller.get(), &RecordController::finished);
    QSignalSpy failed(s->controller.get(), &RecordController::failed);
    if (how == "refuse") {
      // Set before the start request. The refusal comes back inside that call, so the failure can
      // be counted without a wait.
      s->recorder->refuse = true;
      emit s->controller->toolbar()->startRequested();
      QCOMPARE(failed.size(), 1);
    } else if (how == "fail") {
      record(*s);
      s->recorder->failFinish = true;
      s->controller->stop();
      QTRY_COMPARE(failed.size(), 1);
      QCOMPARE(failed.first().first().toString(), QStringLiteral("disk gone"));
    } else if (how == "closeStarting") {
      emit s->controller->toolbar()->startRequested();
      QCOMPARE(s->controller->state(), State::Starting);
      // Stopped before its first frame (it may wait for the sound to flow), the recorder
      // reports a recording without frames as failed: the user closed it, so nothing is said.
      s->recorder->failFinish = true;
      s->controller->close();
      // The recorder had been started, so it must be stopped even though it has not delivered a
      // frame.
      QCOMPARE(s->recorder->stops, 1);
      QTRY_COMPARE(finished.size(), 1);
      QCOMPARE(failed.size(), 0);
    } else {
      record(*s);
      s->controller->discard();
    }
    // Shared by the four ways: however the session ends, finished comes exactly once and the
    // folder is removed.
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(s->controller->state(), State::Finished);
    QVERIFY(!QFileInfo::exists(s->controller->sessionFolder()));
  }

  void soundLeftOutIsSaidAtTheStart_data() {
    QTest::addColumn<QString>("notice");
    QTest::addColumn<int>("hints");
    QTest::newRow("all sound opened") << QString() << 0;
    QTest::newRow("system sound left out") << QStringLiteral("no system sound: no server") << 1;
  }
  void soundLeftOutIsSaidAtTheStart() {
    QFETCH(QString, notice);
    QFETCH(int, hints);
    auto s = make(record::RecordKind::Video, record::RecordMode::Quick);
    s->monitor->events.clear();
    // Must be set before record(), since the recorder hands it over as the start succeeds.
    s->recorder->notice = notice;
    QSignalSpy hint(s->controller.get(), &RecordController::notice);
    QSignalSpy failed(s->controller.get(), &RecordController::failed);
    record(*s);
    // A sound left out is a notice, not a failure: the recording has reached Recording all the
    // same.
    QCOMPARE(hint.size(), hints);
    if (hints) {
      QCOMPARE(hint.first().at(0).toString(), QStringLiteral("录制声音"));
      // The recorder's own words are passed on unchanged under the controller's title.
      QCOMPARE(hint.first().at(1).toString(), notice);
    }
    QCOMPARE(failed.size(), 0);
    s->controller->close();
  }

  // Sound is taken only for videos: a GIF has none, so its start neither waits for sound nor
  // warns about a missing microphone.
  void soundIsTakenOnlyForVideos_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("sound");
    QTest::newRow("video") << int(record::RecordKind::Video) << true;
    QTest::newRow("GIF") << int(record::RecordKind::Gif) << false;
  }
  void soundIsTakenOnlyForVideos() {
    QFETCH(int, kind);
    QFETCH(bool, sound);
    auto s = make(record::RecordKind(kind), record::RecordMode::Quick);
    s->controller->toggleMic();
    // Gone after it was switched on, so a video start has a missing microphone to warn about. The
    // GIF row has the same setup and must stay silent.
    s->recorder->microphone = false;
    QSignalSpy hint(s->controller.get(), &RecordController::notice);
    record(*s);
    QCOMPARE(s->recorder->options.systemAudio, sound);
    // False in both rows for different reasons: the video has lost its microphone, and the GIF
    // takes no sound.
    QCOMPARE(s->recorder->options.microphone, false);
    QCOMPARE(hint.size(), sound ? 1 : 0);
    s->controller->close();
  }

  // The editor takes the microphone apart from the system sound only when it has a track of
  // its own; a file saved as it is keeps them in one, which every player plays.
  void microphoneTrackFollowsWhereTheRecordingGoes_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("separate");
    QTest::newRow("record and edit: a track each")
        << int(record::RecordKind::Video) << int(record::RecordMode::RecordAndEdit) << true;
    QTest::newRow("quick video: one track")
        << int(record::RecordKind::Video) << int(record::RecordMode::Quick) << false;
  }
  void microphoneTrackFollowsWhereTheRecordingGoes() {
    QFETCH(int, kind);
    QFETCH(int, mode);
    QFETCH(bool, separate);
    auto s = make(record::RecordKind(kind), record::RecordMode(mode));
    // Both sounds have to be on, or the question of separate tracks would mean nothing.
    s->controller->toggleMic();
    record(*s);
    QVERIFY(s->recorder->options.microphone);
    QVERIFY(s->recorder->options.systemAudio);
    QCOMPARE(s->recorder->options.separateAudioTracks, separate);
    s->controller->close();
  }

  // A microphone kept switched on but gone since is left out of the recording, which starts
  // anyway, and the user is told.
  void missingMicrophoneIsLeftOutAndSaid_data() {
    QTest::addColumn<bool>("present");
    QTest::newRow("microphone present") << true;
    QTest::newRow("microphone gone") << false;
  }
  void missingMicrophoneIsLeftOutAndSaid() {
    QFETCH(bool, present);
    auto s = make(record::RecordKind::Video, record::RecordMode::Quick);
    s->recorder->microphone = present;
    QSignalSpy hint(s->controller.get(), &RecordController::notice);
    QSignalSpy failed(s->controller.get(), &RecordController::failed);
    // Switching it on says nothing even without a device, because the fake still grants the
    // access. The notice belongs to the start, where the sound is really left out.
    s->controller->toggleMic();
    if (!present)
      QCOMPARE(hint.size(), 0);
    record(*s);
    // The option is cleared for the missing device, so the recorder is not asked to open it, and
    // the start goes through.
    QCOMPARE(s->recorder->options.microphone, present);
    QCOMPARE(failed.size(), 0);
    if (present) {
      QCOMPARE(hint.size(), 0);
    } else {
      QCOMPARE(hint.size(), 1);
      QCOMPARE(hint.first().at(0).toString(), QStringLiteral("录制声音"));
      QCOMPARE(hint.first().at(1).toString(),
               QStringLiteral("这次录制没有麦克风声音：没有找到可用的麦克风。"
                              "请接入麦克风，并在声音设置里把它选为输入设备。"));
    }
    s->controller->close();
  }

  // A sound switch set on the toolbar before the start is kept for the next recording, each
  // switch alone; a microphone muted while recording, or one asked for and not had, is not a
  // choice to keep.
  void toolbarSoundSwitchesAreKept_data() {
    // Stored values are what the settings hold before the session, kept values what they must hold
    // after it. Where a click is to be saved, the stored value starts out opposite to the kept
    // one, so a write that did not happen shows up.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("hasMicrophone");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<bool>("storedMicrophone");
    QTest::addColumn<bool>("storedSystemAudio");
    QTest::addColumn<bool>("keptMicrophone");
    QTest::addColumn<bool>("keptSystemAudio");
    const int sound = ui::RecordToolbar::SystemAudioButton;
    const int mic = ui::RecordToolbar::MicButton;
    QTest::newRow("system sound off") << sound << 1 << false << true << true << true << true
                                      << true << false;
    // The session takes its switches from the request and not from the store: sound starts on,
    // goes off and on again, and true is kept although false was stored.
    QTest::newRow("system sound off and on") << sound << 2 << false << true << true << false
                                             << false << false << true;
    // System sound stays stored as off although this session has it on: a click writes its own
    // switch and leaves the other as it was.
    QTest::newRow("microphone on") << mic << 1 << false << true << true << false << false << true
                                   << false;
    QTest::newRow("microphone on and off") << mic << 2 << false << true << true << true << true
                                           << false << true;
    // No device is found at first, but the request for access is granted, so the switch goes on
    // and is kept.
    QTest::newRow("microphone on once allowed") << mic << 1 << false << false << true << false
                                                << true << true << true;
    QTest::newRow("microphone not found") << mic << 1 << false << false << false << false << true
                                          << false << true;
    // The test itself clicks the microphone on before the start, and that choice is kept; the
    // click counted here comes while recording and just mutes.
    QTest::newRow("microphone muted while recording") << mic << 1 << true << true << true << false
                                                      << true << true << true;
  }
  void toolbarSoundSwitchesAreKept() {
    QFETCH(int, button);
    QFETCH(int, clicks);
    QFETCH(bool, recording);
    QFETCH(bool, hasMicrophone);
    QFETCH(bool, granted);
    QFETCH(bool, storedMicrophone);
    QFETCH(bool, storedSystemAudio);
    QFETCH(bool, keptMicrophone);
    QFETCH(bool, keptSystemAudio);
    // Both switches are written for each row, so no row depends on what the one before it left in
    // the store.
    SettingsConfig c = m_store->config();
    c.recordMicrophone = storedMicrophone;
    c.recordSystemAudio = storedSystemAudio;
    m_store->update(c);
    auto s = make(record::RecordKind::Video, record::RecordMode::Quick);
    s->recorder->microphone = hasMicrophone;
    s->recorder->grantMicrophone = granted;
    // Clicks go to the toolbar that is really on the screen, so the path from the button to the
    // settings is tested too.
    ui::RecordToolbar* bar = shownToolbar();
    QVERIFY(bar);
    if (recording) {
      // Switches the microphone on ahead of the start; without it there would be nothing to mute
      // during the recording.
      click(bar, ui::RecordToolbar::MicButton);
      record(*s);
      // A button that has no place in the recording layout gives a null rectangle, and the click
      // would miss it.
      QVERIFY(!bar->buttonRect(button).isNull());
    }
    for (int i = 0; i < clicks; ++i)
      click(bar, button);
    if (recording)
      QVERIFY(s->recorder->micMuted);
    QCOMPARE(m_store->config().recordMicrophone, keptMicrophone);
    QCOMPARE(m_store->config().recordSystemAudio, keptSystemAudio);
    s->controller->close();
  }

  // What a recording goes on without is said under a title that names what it is about.
  void noticesAreTitledByWhatTheyAreAbout_data() {
    // A key the test turns into an answer of a fake. In the rows for system sound and the failing
    // monitor, text is also what the fake says, so it must arrive unchanged; the other texts come
    // from the controller.
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("system sound left out")
        << "system sound" << QStringLiteral("录制声音") << "no system sound: no server";
    QTest::newRow("microphone gone at the start")
        << "microphone gone" << QStringLiteral("录制声音")
        << QStringLiteral("这次录制没有麦克风声音：没有找到可用的麦克风。"
                          "请接入麦克风，并在声音设置里把它选为输入设备。");
    QTest::newRow("microphone not found on the toolbar")
        << "microphone refused" << QStringLiteral("录制声音")
        << QStringLiteral("没有找到可用的麦克风：请接入麦克风，并在声音设置里选择它作为输入设备");
    QTest::newRow("input monitoring not allowed")
        << "monitor not allowed" << QStringLiteral("录屏权限")
        << QStringLiteral("未授予输入监控权限：本次录制不会记录鼠标 / 按键。"
                          "请允许 Dravik 读取键盘和鼠标事件后重新录制。");
    QTest::newRow("input monitor failing")
        << "monitor fails" << QStringLiteral("录屏权限") << "no RECORD extension";
    // The camera's own reason, "device busy", follows the controller's opening words.
    QTest::newRow("camera failing")
        << "camera fails" << QStringLiteral("摄像头不可用")
        << QStringLiteral("摄像头无法录制：device busy");
  }
  void noticesAreTitledByWhatTheyAreAbout() {
    QFETCH(QString, situation);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const bool camera = situation == QLatin1String("camera fails");
    // The camera takes part in its own row alone, and there in record-and-edit mode.
    auto s = make(record::RecordKind::Video,
                  camera ? record::RecordMode::RecordAndEdit : record::RecordMode::Quick, camera);
    QSignalSpy notice(s->controller.get(), &RecordController::notice);
    if (situation == QLatin1String("system sound"))
      s->recorder->notice = text;
    if (situation == QLatin1String("monitor not allowed"))
      s->monitor->permitted = false;
    if (situation == QLatin1String("monitor fails"))
      s->monitor->failure = text;
    if (camera)
      s->camera->failure = QStringLiteral("device busy");
    if (situation == QLatin1String("microphone gone")) {
      // Switched on while the device is there and lost before the start, so the notice comes from
      // the start and not from the switch.
      s->controller->toggleMic();
      s->recorder->microphone = false;
    }
    if (situation == QLatin1String("microphone refused")) {
      s->recorder->microphone = false;
      s->recorder->grantMicrophone = false;
      // Here the click itself brings the notice, because access is refused. No recording is
      // started, so a notice from the start can't be mixed in.
      click(shownToolbar(), ui::RecordToolbar::MicButton);
    } else {
      record(*s);
    }
    // Exactly one: each situation is told once, with no second notice beside it.
    QCOMPARE(notice.size(), 1);
    QCOMPARE(notice.first().at(0).toString(), title);
    QCOMPARE(notice.first().at(1).toString(), text);
    s->controller->close();
  }


  // The capture starts once the window system says the overlay the recording was asked from
  // has left the screen, not after a fixed wait: a frame before would show the overlay, and
  // every moment after is lost from the recording.
  void captureStartsWhenTheOverlayHasLeftTheScreen_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::newRow("quick recording") << int(record::RecordKind::Video)
                                     << int(record::RecordMode::Quick);
    QTest::newRow("record and edit") << int(record::RecordKind::Video)
                                     << int(record::RecordMode::RecordAndEdit);
    QTest::newRow("GIF") << int(record::RecordKind::Gif) << int(record::RecordMode::Quick);
  }
  void captureStartsWhenTheOverlayHasLeftTheScreen() {
    QFETCH(int, kind);
    QFETCH(int, mode);
    // Declared before the session so that it is destroyed after it; the controller holds a plain
    // pointer to it.
    FakeWindows windows;
    platform::IWindowController::ClosedWindow overlay;
    // An arbitrary id, there to show that the window given to the services is the one waited for.
    overlay.id = 4242;
    overlay.rect = m_display.geometry;
    overlay.movingBeneath = true;
    auto s = make(record::RecordKind(kind), record::RecordMode(mode), false, QString(), nullptr,
                  &windows, {overlay});
    // The wait is asked for within start(), once, and names the overlay.
    QCOMPARE(windows.asked.size(), 1);
    QCOMPARE(windows.asked.first().size(), 1);
    QCOMPARE(windows.asked.first().first().id, quint64(4242));
    QVERIFY(windows.asked.first().first().movingBeneath);
    QCOMPARE(s->recorder->starts, 0);
    // While the overlay may still be visible, the session is idle and the recorder has not been
    // started.
    QCOMPARE(s->controller->state(), State::Idle);
    // Runs the kept callback, and the capture starts inside this call, with no timer between.
    windows.takeAway();
    QCOMPARE(s->recorder->starts, 1);
    QCOMPARE(s->controller->state(), State::Starting);
    s->recorder->emitStarted();
    QCOMPARE(s->controller->state(), State::Recording);
    s->controller->close();
  }

  // The recorder opens the recording's sound sources while the toolbar is up, before the
  // capture starts, and again when a switch changes; a GIF takes no sound.
  void soundIsOpenedAheadOfTheCapture_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("prepared");
    QTest::newRow("video") << int(record::RecordKind::Video)
                           << QStringList{"system on, microphone on",
                                          "system off, microphone on"};
    QTest::newRow("GIF") << int(record::RecordKind::Gif)
                         << QStringList{"system off, microphone off",
                                        "system off, microphone off"};
  }
  void soundIsOpenedAheadOfTheCapture() {
    QFETCH(int, kind);
    QFETCH(QStringList, prepared);
    const SettingsConfig before = m_store->config();
    // The toggle below writes to the shared store. The guard puts the settings back even when a
    // failed check leaves the test early.
    auto restore = qScopeGuard([&] { m_store->update(before); });
    FakeWindows windows;
    auto s = std::make_unique<Session>();
    {
      // Put together by hand because make() has no way to set the sound preferences of the
      // request.
      RecordController::Services services;
      auto recorder = std::make_unique<FakeRecorder>();
      s->recorder = recorder.get();
      services.screenRecorder = std::move(recorder);
      services.inputMonitor = std::make_unique<FakeMonitor>();
      services.recordsRoot = m_dir.filePath("records");
      s->controller =
          std::make_unique<RecordController>(m_store.get(), &windows, std::move(services));
    }
    record::RecordRequest request;
    request.kind = record::RecordKind(kind);
    request.prefs.systemAudio = true;
    request.prefs.microphone = true;
    request.region = QRect(100, 100, 320, 240);
    s->controller->start(request, m_display, true);
    // One call so far, made while the overlay is still on the screen.
    QCOMPARE(s->recorder->prepared, prepared.mid(0, 1));
    QCOMPARE(s->recorder->starts, 0);
    // The changed switch makes the recorder prepare again. For a GIF the second call comes too,
    // with both sounds still off.
    emit s->controller->toolbar()->systemAudioToggled();
    QCOMPARE(s->recorder->prepared, prepared);
    QCOMPARE(s->recorder->starts, 0);
    windows.takeAway();
    QCOMPARE(s->recorder->starts, 1);
    // The start uses what was prepared and adds no third call.
    QCOMPARE(s->recorder->prepared, prepared);
    s->controller->close();
  }

  void toolbarPlacement() {
    auto s = make(record::RecordKind::Video, record::RecordMode::Quick);
    const QRect bar = s->controller->toolbar()->geometry();
    // The region covers rows 100 to 339, and the bar begins 12 further down, at 351.
    QCOMPARE(bar.top(), 100 + 240 - 1 + 12);  // below the region
    // The region runs from x 100 to 419, so its centre is 259 in whole numbers, and half the bar's
    // width goes to the left of that.
    QCOMPARE(bar.left(), QRect(100, 100, 320, 240).center().x() - bar.width() / 2);
  }

  // The save dialog opens on the recording's display even when the pointer is on another.
  void saveDialogOpensOnTheRecordingsDisplay() {
    // The two displays come from the configuration in main(); the test can't tell right from wrong
    // placement with one.
    QCOMPARE(QGuiApplication::screens().size(), 2);
    // Tried both ways round, so a dialog that goes to the first display by default fails in one of
    // the two rounds.
    for (int which : {1, 0}) {
      const QRect geometry = QGuiApplication::screens().at(which)->geometry();
      m_display = display(which + 1, geometry);
      m_realDialog = true;
      // Puts the pointer on the other display, so following the pointer would place the dialog
      // wrongly.
      QCursor::setPos(QGuiApplication::screens().at(1 - which)->geometry().center());
      auto s = make(record::RecordKind::Video, record::RecordMode::Quick);
      // make() has used both values by now. Putting them back here, before the checks, keeps a
      // failure below from changing the later tests.
      m_display = leftDisplay();
      m_realDialog = false;
      record(*s);
      s->controller->stop();
      QFileDialog* dialog = nullptr;
      // Used again and again by QTRY_VERIFY while events are handled, because the dialog appears
      // only after the recorder's report.
      auto findDialog = [&dialog] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
            dialog = d;
        return dialog != nullptr;
      };
      QTRY_VERIFY(findDialog());
      // The whole frame, title bar included, must lie inside the recording's display, so a dialog
      // across the border fails.
      QVERIFY2(geometry.contains(dialog->frameGeometry()),
               qPrintable(QStringLiteral("dialog at %1,%2")
                              .arg(dialog->x())
                              .arg(dialog->y())));
      QCOMPARE(dialog->screen(), QGuiApplication::screens().at(which));
      QSignalSpy finished(s->controller.get(), &RecordController::finished);
      dialog->reject();
      // Cancelled: back to review; discarding ends the session.
      QTRY_COMPARE(s->controller->state(), State::Review);
      s->controller->discard();
      QTRY_COMPARE(finished.size(), 1);
    }
  }
};

// Written out instead of using a QtTest macro, because the platform has to be configured before
// QApplication is created.
int main(int argc, char** argv) {
  // Two displays side by side, for the save dialog's placement.
  QTemporaryFile config;
  // A temporary file gets its name when it is opened, and that name is needed below. It is removed
  // when config goes out of scope, which is after the application is gone.
  config.open();
  // The right display begins at x 1280, where the left one ends, so the two touch without
  // overlapping.
  config.write(R"({"screens":[
    {"name":"left","x":0,"y":0,"width":1280,"height":1024,"logicalDpi":96,"dpr":1},
    {"name":"right","x":1280,"y":0,"width":1280,"height":1024,"logicalDpi":96,"dpr":1}]})");
  // The platform plugin opens the file by name, so text still in this object's buffer would be
  // missing there.
  config.flush();
  // Has to come before QApplication, which reads the variable when it loads its platform plugin.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
  QApplication app(argc, argv);
  TestRecordController tc;
  return QTest::qExec(&tc, argc, argv);
}
#include "tst_recordcontroller.moc"
