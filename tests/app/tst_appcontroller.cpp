#include <QtTest>

#include "app/appcontroller.h"
#include "capture/overlay/captureoverlay.h"
#include "cloud/busycard.h"
#include "core/settingsstore.h"
#include "core/translationmanager.h"
#include "editor/editwindow.h"
#include "history/capturehistory.h"
#include "history/window/historywindow.h"
#include "pin/pinmanager.h"
#include "pin/pinwindow.h"
#include "platform/iglobalhotkey.h"
#include "platform/iscreencapturer.h"
#include "platform/iscreenrecorder.h"
#include "record/base/dravikpackage.h"
#include "record/recordpanel.h"
#include "record/recordtoolbar.h"
#include "testkit/cardanswers.h"
#include "testkit/clipboardkeeper.h"
#include "testkit/ocrstandins.h"
#include "testkit/testkit.h"
#include "toolbars/longcapturetoolbar.h"
#include "ui/dialogs/dialogcard.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/ifiledialogprovider.h"
#include "video/videoeditwindow.h"
#include "welcome/welcomewindow.h"

#include <QClipboard>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace dravik;

namespace {

// A capturer that answers only when told to.
class FakeCapturer : public platform::IScreenCapturer {
 public:
  // Requests received, answered or not. Tests compare it before and after a step to prove that a
  // grab was, or was not, asked for.
  int grabs = 0;
  platform::CaptureOptions lastOptions;
  int permissionState() override { return 0; }
  void requestPermission() override {}
  // Only notes the request. Nothing is emitted until answer(), so a test can hold the controller
  // between asking for a picture and getting one.
  void grab(const platform::CaptureOptions& options) override
  {
    ++grabs;
    lastOptions = options;
  }
  // Emits the result directly, so the tests look at captureOverlays() right after this returns. A
  // result carries nothing that ties it to a request: with two grabs outstanding, the first answer
  // stands for the older one.
  void answer(const platform::CaptureResult& result) { Q_EMIT captured(result); }
};

// Records registrations; combinations listed in `taken` are refused like a grab held by
// another program.
class FakeHotkeys : public platform::IGlobalHotkey {
 public:
  // Hotkey id to the combination held right now. The ids the tests use are 1 for capture, 2 for
  // pinning the clipboard, 3 for stopping a recording, 4 for the history and 9 for text
  // recognition; scrolling captures add ids of the controller's choosing.
  QHash<int, KeyCombo> registered;
  // Counts calls of unregisterAll(). A full re-registration by the controller shows up here as one
  // more.
  int passes = 0;
  // Read at the moment of registering, so it must be filled before the controller's start() to
  // make a configured key fail.
  QList<KeyCombo> taken;
  bool registerHotkey(int id, const KeyCombo& combo, QString* error) override
  {
    // A refusal leaves the registered table as it was, and its text is what the controller is
    // expected to pass on to the user unchanged.
    if (taken.contains(combo)) {
      if (error) *error = QStringLiteral("该组合键已被其他程序占用");
      return false;
    }
    registered.insert(id, combo);
    return true;
  }
  void unregisterHotkey(int id) override { registered.remove(id); }
  void unregisterAll() override
  {
    ++passes;
    registered.clear();
  }
};

KeyCombo ctrl(Qt::Key key)
{
  KeyCombo c;
  c.key = key;
  c.ctrl = true;
  return c;
}

// A key without modifiers, the form in which Enter and Escape are held during a scrolling capture.
// Tests use it as a value to look up the id the controller gave that key.
KeyCombo plain(Qt::Key key)
{
  KeyCombo c;
  c.key = key;
  return c;
}

// One display whose picture has as many pixels as its geometry has units, 800 by 600. A selection
// of 101 by 51 therefore comes out as an image of 101 by 51 pixels, which lets tests recognise a
// capture by its size.
platform::CaptureResult oneDisplay()
{
  platform::CaptureResult r;
  platform::CapturedDisplay d;
  d.id = 1;
  d.geometry = QRect(0, 0, 800, 600);
  d.image = QImage(800, 600, QImage::Format_ARGB32_Premultiplied);
  // A QImage made from a size starts with undefined pixels, so the fill is what makes the picture
  // the same in each run.
  d.image.fill(QColor(40, 90, 160));
  r.displays << d;
  return r;
}

// Remembers the window a file dialog was asked for over, and answers as if cancelled.
class RecordingFileDialogs : public platform::IFileDialogProvider {
 public:
  // One entry for each dialog asked for, null if it was asked for without a window.
  QList<QWindow*> parents;
  void open(QWindow* parentWindow, const platform::FileDialogRequest&,
            std::function<void(const QList<QString>&)> done) override
  {
    parents << parentWindow;
    // The empty list is delivered before open() returns, so the caller goes through its cancelled
    // path within the same call and no dialog is left pending.
    done({});
  }
  int openCount() const override { return 0; }
};

// A screen recorder that writes the test's clip and reports at once.
class FakeScreenRecorder : public platform::IScreenRecorder {
 public:
  // File that start() copies to the requested path. It has to be set before the recorder is handed
  // to the controller's services.
  QString clip;
  // Kept from start() so that stop() can report the path the controller asked for.
  platform::RecordOptions options;
  QStringList calls;  // prepare (with its sound switches), release and start, in order
  // Spells the two sound switches as one text, so that calls can be compared as plain strings:
  // sound(true, false) gives "prepare system on, microphone off".
  static QString sound(bool system, bool microphone)
  {
    return QStringLiteral("prepare system %1, microphone %2")
        .arg(system ? "on" : "off", microphone ? "on" : "off");
  }
  void prepare(const platform::RecordOptions& o) override
  {
    calls << sound(o.systemAudio, o.microphone);
  }
  void releasePrepared() override { calls << QStringLiteral("release"); }
  bool start(const platform::RecordOptions& o, QString*) override
  {
    calls << QStringLiteral("start");
    options = o;
    // The clip is in place before started is emitted, so a test that has seen the Recording state
    // can count on the file being there.
    QFile::copy(clip, o.path);
    // The zero timer lets start() return before the signal goes out, and with this as its context
    // it does not fire once the recorder has been destroyed.
    QTimer::singleShot(0, this, [this] { Q_EMIT started(); });
    return true;
  }
  void stop() override
  {
    // Reported from the event loop as well, so the session ends only after stop() has returned.
    // Size and duration are those of the clip made by recordingClip(): 320 by 240 for one second.
    QTimer::singleShot(0, this, [this] {
      platform::RecordResult r;
      r.ok = true;
      r.path = options.path;
      r.size = QSize(320, 240);
      r.duration = 1.0;
      Q_EMIT finished(r);
    });
  }
  bool isRecording() const override { return false; }
  void pause() override {}
  void resume() override {}
  bool isPaused() const override { return false; }
  bool hasMicrophone() override { return microphone; }
  // The answer of hasMicrophone(). Off unless a test turns it on before giving the recorder away.
  bool microphone = false;
  // Refuses at once and synchronously, so a switch that has to ask for access stays off with this
  // recorder.
  void requestMicrophoneAccess(std::function<void(bool)> cb) override { cb(false); }
};

}  // namespace

// The application controller with fake platform services: hotkey registration and dispatch,
// the capture road's state, and the tray menu.
class TstAppController : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  // Replaced by init() before each test. Controllers keep a raw pointer to it, so they are locals
  // of their test and are gone before the store is exchanged.
  std::unique_ptr<SettingsStore> m_store;
  // These three point into the controller built last and dangle once it is destroyed. m_recorder
  // is set only by makeRecordingController().
  FakeCapturer* m_capturer = nullptr;
  FakeHotkeys* m_hotkeys = nullptr;
  FakeScreenRecorder* m_recorder = nullptr;

  // Starts a capture and answers it: the overlay of the new session.
  ui::CaptureOverlay* openOverlay(AppController* controller,
                                  const platform::CaptureResult& answer = oneDisplay())
  {
    // The order matters: the answer is only of use to a capture that has been requested. If no
    // overlay was opened, value(0) yields null instead of asserting, which is why callers check
    // the result.
    controller->startCapture();
    m_capturer->answer(answer);
    return controller->captureOverlays().value(0);
  }

  // Builds the controller without starting it, so a test can still change the settings or fill the
  // list of taken keys before start() registers anything. The tray is off by default; tests that
  // look at trayMenu() pass true.
  std::unique_ptr<AppController> makeController(bool tray = false)
  {
    AppServices services;
    auto capturer = std::make_unique<FakeCapturer>();
    auto hotkeys = std::make_unique<FakeHotkeys>();
    // The raw pointers are taken before the moves, since both unique_ptrs are empty afterwards.
    m_capturer = capturer.get();
    m_hotkeys = hotkeys.get();
    services.capturer = std::move(capturer);
    services.hotkeys = std::move(hotkeys);
    services.trayEnabled = tray;
    // The same folder for every controller built here, so records of earlier tests are found
    // again. Tests that count records clear the folder first.
    services.historyDir = m_dir.filePath("history");
    return std::make_unique<AppController>(m_store.get(), std::move(services));
  }

 private Q_SLOTS:
  // QtTest runs this once, ahead of the first init(), so the folders are set up before any store
  // or controller exists.
  void initTestCase() { testkit::isolateUserFolders(); }

  void init()
  {
    // QtTest calls init() before each test function and again for each of its data rows. The file
    // has to go before the new store is built, or the store would start from what the previous
    // test saved.
    QFile::remove(m_dir.filePath("settings.ini"));
    m_store = std::make_unique<SettingsStore>(m_dir.filePath("settings.ini"));
    SettingsConfig c = m_store->config();
    c.welcomeShownVersion = QStringLiteral("-");
    m_store->update(c);
  }

  // Two different failures are told apart. Pin and history share Ctrl+9, so the first of them, id
  // 2, is registered while id 4 is left out, with an error naming the other action. The capture
  // key is refused by the hotkey service instead, and the service's own text is reported.
  void conflictsAndRefusalsAreReported()
  {
    SettingsConfig c = m_store->config();
    c.pinClipboardHotkey = {true, ctrl(Qt::Key_9)};
    c.historyHotkey = {true, ctrl(Qt::Key_9)};
    m_store->update(c);
    auto controller = makeController();
    m_hotkeys->taken = {c.captureHotkey.combo};
    controller->start();
    const QHash<QString, QString> errors = controller->hotkeyErrors();
    QCOMPARE(errors.value("history"), QStringLiteral("与「贴图剪贴板」冲突"));
    QCOMPARE(controller->captureHotkeyError(), QStringLiteral("该组合键已被其他程序占用"));
    QVERIFY(m_hotkeys->registered.contains(2));
    QVERIFY(!m_hotkeys->registered.contains(4));
  }

  // A combination another program holds is not advertised while it does not work, and is
  // again once the hotkey service reports it taken.
  void hotkeyHeldElsewhereIsShownAsNotWorkingUntilItIsFreed()
  {
    // The tray is needed here, as the state of the key is read from its menu entry.
    auto controller = makeController(true);
    SettingsConfig c = m_store->config();
    m_hotkeys->taken = {c.captureHotkey.combo};
    controller->start();
    QAction* capture = controller->trayMenu()->findChild<QAction*>(QStringLiteral("trayCapture"));
    QVERIFY(capture);
    // The entry loses its shortcut but keeps a note behind a tab, the place where a menu shows the
    // keys. The reason itself goes into the tool tip.
    QVERIFY(capture->shortcut().isEmpty());
    QVERIFY2(capture->text().contains(QLatin1Char('\t')), qPrintable(capture->text()));
    QVERIFY(capture->toolTip().contains(QStringLiteral("该组合键已被其他程序占用")));
    // The welcome window is opened while the key is failing, so both its first contents and its
    // later updates are covered.
    controller->showWelcome();
    ui::WelcomeWindow* welcome = controller->welcomeWindow();
    QVERIFY(welcome);
    auto* problem = welcome->findChild<QLabel*>(QStringLiteral("welcomeHotkeyProblem"));
    QVERIFY(problem);
    QVERIFY(problem->text().contains(QStringLiteral("该组合键已被其他程序占用")));
    QVERIFY(welcome->findChild<QLabel*>(QStringLiteral("welcomeHotkeyOff_capture")));

    // The other program lets go and the service takes the combination.
    Q_EMIT m_hotkeys->registrationChanged(1, QString());
    // An empty error text in the signal means the key now works. The controller's own state and
    // the tray entry change within the emit and are compared directly; the welcome window is
    // polled, since it may rebuild its labels later.
    QVERIFY(controller->captureHotkeyError().isEmpty());
    QCOMPARE(capture->shortcut(), c.captureHotkey.combo.toKeySequence());
    QCOMPARE(capture->text(), QStringLiteral("截图\tCtrl+1"));
    QTRY_VERIFY(!welcome->findChild<QLabel*>(QStringLiteral("welcomeHotkeyProblem")));

    // Lost again later (taken while our grabs were released): shown as not working once more.
    Q_EMIT m_hotkeys->registrationChanged(2, QStringLiteral("该组合键已被其他程序占用"));
    // The signal speaks of id 2, while errors are looked up by name, here "pin".
    QCOMPARE(controller->hotkeyErrors().value(QStringLiteral("pin")),
             QStringLiteral("该组合键已被其他程序占用"));
    QAction* pin = controller->trayMenu()->findChild<QAction*>(QStringLiteral("trayPinClipboard"));
    QVERIFY(pin && pin->shortcut().isEmpty());
    QTRY_VERIFY(welcome->findChild<QLabel*>(QStringLiteral("welcomeHotkeyOff_pin")));
    welcome->close();
  }

  // A recording that cannot be opened says why; one whose input tracks are damaged opens all
  // the same and says what was left out.
  void damagedRecordingsSayWhy()
  {
    const QString clip = recordingClip();
    if (clip.isEmpty()) QSKIP("ffmpeg cannot make the test clip");
    auto controller = makeController();
    controller->start();
    // Text of the card open over the given window, or of the floating one for null. It is empty
    // when there is no card, so a check that comes too early fails instead of dereferencing null.
    // The text is returned by value and outlives the card.
    const auto shownText = [](QWidget* over) {
      ui::dialogs::DialogCard* card = ui::dialogs::activeCard(over);
      auto* text = card ? card->findChild<QLabel*>(QStringLiteral("dlgText")) : nullptr;
      return text ? text->text() : QString();
    };

    QFile source(clip);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString cut = m_dir.filePath("cut.mp4");
    QFile out(cut);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // ffmpeg writes an MP4's index at the end of the file unless told otherwise, so the first half
    // holds picture data but not what is needed to read it.
    out.write(source.readAll().left(int(source.size() / 2)));
    out.close();
    controller->openRecording(cut);
    QTRY_COMPARE(ui::dialogs::openCardCount(), 1);
    QVERIFY2(shownText(nullptr).contains(QStringLiteral("不完整或已损坏")),
             qPrintable(shownText(nullptr)));
    QVERIFY(shownText(nullptr).contains(QDir::toNativeSeparators(cut)));
    // The next part again waits for exactly one open card, so this one must be gone first.
    ui::dialogs::closeFloating();
    QTRY_COMPARE(ui::dialogs::openCardCount(), 0);

    const QString mouse = m_dir.filePath("mouse.json");
    QFile track(mouse);
    QVERIFY(track.open(QIODevice::WriteOnly));
    // The first line is complete and the second breaks off inside its JSON object: the track has a
    // readable header and a damaged event.
    track.write("{\"h\":1,\"rx\":0,\"ry\":0,\"rw\":320,\"rh\":240}\n{\"e\":\"m\",\"t\":1");
    track.close();
    const QString package = m_dir.filePath("damaged-track.dravik");
    QString error;
    // The clip inside the package is whole. Only the pointer track is damaged, so the video must
    // still open.
    QVERIFY2(record::writeDravikPackage(clip, mouse, {}, {}, package, &error), qPrintable(error));
    controller->openRecording(package);
    ui::VideoEditWindow* window = controller->videoWindow();
    QVERIFY(window && window->isVisible());
    // This card belongs to the editor window that opened, not to the desktop, hence the lookup
    // over that window below.
    QTRY_COMPARE(ui::dialogs::openCardCount(), 1);
    QVERIFY2(shownText(window).contains(QStringLiteral("指针记录已损坏")),
             qPrintable(shownText(window)));
    window->close();
  }

  // The tray menu is Qt's own and belongs to no window: it takes the configured theme whenever
  // it opens, submenus too.
  void trayMenuFollowsTheTheme()
  {
    SettingsConfig c = m_store->config();
    c.theme = QStringLiteral("dark");
    m_store->update(c);
    auto controller = makeController(true);
    m_hotkeys->taken = {c.captureHotkey.combo};  // shown as not working in the pictures
    controller->start();
    QMenu* menu = controller->trayMenu();
    // Lightness runs from 0 to 255. The limits of 80 and 180 or 200 leave room to adjust the
    // theme's colours while still telling dark from light.
    const auto lightness = [](QMenu* m) {
      return m->palette().color(QPalette::Window).lightness();
    };
    QVERIFY(lightness(menu) < 80);
    QVERIFY(menu->palette().color(QPalette::WindowText).lightness() > 180);
    for (QMenu* sub : menu->findChildren<QMenu*>()) QVERIFY(lightness(sub) < 80);
    // When this variable names a folder, pictures of the menu are written there for looking at.
    // The checks do not depend on it.
    const QString shots = qEnvironmentVariable("DRAVIK_SHELL_SHOTS");
    if (!shots.isEmpty()) {
      menu->adjustSize();
      menu->grab().save(shots + "/tray-menu-dark.png");
    }
    c.theme = QStringLiteral("light");
    m_store->update(c);
    // Emitted by hand because the menu is never popped up here. This signal is the point at which
    // the menu takes up the theme that was changed while it was closed.
    Q_EMIT menu->aboutToShow();
    QVERIFY(lightness(menu) > 200);
    QVERIFY(menu->palette().color(QPalette::WindowText).lightness() < 80);
    if (!shots.isEmpty()) menu->grab().save(shots + "/tray-menu-light.png");
  }

  void hotkeysAreRegisteredAgainOnlyWhenOneChanged()
  {
    auto controller = makeController();
    controller->start();
    // Taken after start(), whose own registration must not count.
    const int passes = m_hotkeys->passes;
    SettingsConfig c = m_store->config();
    // A setting that has nothing to do with hotkeys. The store still announces a change, and the
    // controller must see that no combination differs.
    c.showMagnifier = !c.showMagnifier;
    m_store->update(c);
    QCOMPARE(m_hotkeys->passes, passes);
    // The same copy is changed further, so the hotkey is the only difference from what was stored
    // a moment ago. Exactly one more pass is allowed.
    c.ocrHotkey = {true, ctrl(Qt::Key_8)};
    m_store->update(c);
    QCOMPARE(m_hotkeys->passes, passes + 1);
    QCOMPARE(m_hotkeys->registered.value(9), ctrl(Qt::Key_8));
  }

  void captureHotkeyGrabsOnceUntilAnswered()
  {
    auto controller = makeController();
    controller->start();
    Q_EMIT m_hotkeys->activated(1);
    // The second press comes while the first grab is unanswered. No overlay exists yet, so the
    // controller has to remember the pending request itself; without that there would be two
    // grabs.
    Q_EMIT m_hotkeys->activated(1);
    QCOMPARE(m_capturer->grabs, 1);
    m_capturer->answer(oneDisplay());
    QCOMPARE(controller->captureOverlays().size(), 1);
    Q_EMIT m_hotkeys->activated(1);  // a session is open: no second grab
    QCOMPARE(m_capturer->grabs, 1);
    // Attached while the session is open, so the count of one belongs to this close alone.
    QSignalSpy closed(controller.get(), &AppController::captureSessionClosed);
    controller->closeCaptureSession();
    QCOMPARE(closed.count(), 1);
    QVERIFY(controller->captureOverlays().isEmpty());
  }

  // A one-second clip that the fake recorder hands back as the recording; empty when it could
  // not be made.
  QString recordingClip()
  {
    // Made once and reused, as each run of ffmpeg takes time. QtTest only runs private slots that
    // return void and take no arguments, so this helper is not taken for a test although it stands
    // among the slots.
    const QString clip = m_dir.filePath("rec-clip.mp4");
    if (QFileInfo::exists(clip)) return clip;
    // Starts as a failure, so a program that could not be launched does not pass for one that
    // succeeded.
    int code = -1;
    testkit::runProgram(
        "ffmpeg",
        {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=30:duration=1", "-pix_fmt",
         "yuv420p", "-y", clip},
        &code);
    return code == 0 ? clip : QString();
  }

  // A controller whose screen recordings are the test clip, saved as savedPath.
  std::unique_ptr<AppController> makeRecordingController(const QString& historyDir,
                                                         const QString& savedPath)
  {
    AppServices services;
    auto capturer = std::make_unique<FakeCapturer>();
    auto hotkeys = std::make_unique<FakeHotkeys>();
    auto recorder = std::make_unique<FakeScreenRecorder>();
    // The clip is made on demand here and its path is empty if that failed, which is why the tests
    // check recordingClip() or require ffmpeg first.
    recorder->clip = recordingClip();
    m_recorder = recorder.get();
    m_capturer = capturer.get();
    m_hotkeys = hotkeys.get();
    services.capturer = std::move(capturer);
    services.hotkeys = std::move(hotkeys);
    services.trayEnabled = false;
    services.historyDir = historyDir;
    services.recordScreenRecorder = std::move(recorder);
    services.recordsDir = m_dir.filePath("records");
    // Takes the place of asking the user for a name. The path is captured by value because the
    // services live on in the controller after this function has returned.
    services.recordSavePathProvider = [savedPath](const QString&, const QString&) {
      return savedPath;
    };
    auto controller = std::make_unique<AppController>(m_store.get(), std::move(services));
    // Unlike makeController(), this one starts the controller, so settings that matter at start-up
    // must be stored before the call.
    controller->start();
    return controller;
  }

  // Starts a recording of the whole display from the overlay's quick tile.
  QPointer<RecordController> startQuickRecording(AppController* controller)
  {
    // Goes the user's way: record capture, picture, click on the tile of the panel. Each step that
    // fails leads to a null result, so callers need a single check.
    controller->startRecordCapture();
    m_capturer->answer(oneDisplay());
    ui::CaptureOverlay* overlay = controller->captureOverlays().value(0);
    if (!overlay || !overlay->recordPanel()) return nullptr;
    ui::RecordPanel* panel = overlay->recordPanel();
    QTest::mouseClick(panel, Qt::LeftButton, {},
                      panel->buttonRect(ui::RecordPanel::QuickTile).center());
    // The session object is destroyed when the recording is over and the QPointer then turns null.
    // The tests use that as their sign that it has ended.
    QPointer<RecordController> session = controller->recordSession();
    // The recorder reports started from the event loop, so the state is not Recording yet when the
    // click returns.
    if (!session ||
        !QTest::qWaitFor([&] { return session->state() == RecordController::Recording; }))
      return nullptr;
    return session;
  }

  void quickRecordingFromTheOverlayEntersTheHistory()
  {
    DRAVIK_REQUIRE_PROGRAM("ffmpeg");
    QVERIFY(!recordingClip().isEmpty());
    SettingsConfig c = m_store->config();
    // Stored before the controller is made, so the key is known when the recording begins.
    c.recordStopHotkey = {true, ctrl(Qt::Key_F10)};
    m_store->update(c);
    const QString target = m_dir.filePath("saved/rec.mp4");
    auto controller = makeRecordingController(m_dir.filePath("history-rec"), target);
    QPointer<RecordController> session = startQuickRecording(controller.get());
    QVERIFY(session);
    // The overlay must be gone by the time the recording runs, or it would appear in the video.
    QVERIFY(controller->captureOverlays().isEmpty());
    // The scan for recordings left in the records folder (run a few seconds after start-up)
    // passes over the one being written.
    const QString live = QDir(session->sessionFolder()).filePath("video.mp4");
    QVERIFY(QFileInfo::exists(live));
    // Called directly instead of waiting for the timer. The scan does its work on the pool, so the
    // check below means something only after the pool has drained.
    controller->syncAllStepsHistory();
    AppController::historyWritePool()->waitForDone();
    QVERIFY(!CaptureHistory(m_dir.filePath("history-rec")).hasMediaPath(live));
    // Id 3 is held only for the length of a recording. It is checked again after the settings
    // change, and found gone once the recording has ended.
    QCOMPARE(m_hotkeys->registered.value(3), ctrl(Qt::Key_F10));
    // A settings change registers every hotkey again; the stop hotkey stays while recording.
    c.ocrHotkey = {true, ctrl(Qt::Key_8)};
    m_store->update(c);
    QCOMPARE(m_hotkeys->registered.value(9), ctrl(Qt::Key_8));
    QCOMPARE(m_hotkeys->registered.value(3), ctrl(Qt::Key_F10));

    controller->dispatchHotkey(3);  // the stop hotkey
    // Stopping is asynchronous: the recorder reports, the clip is brought to its target, and then
    // the session goes away.
    QTRY_VERIFY(!session);
    QVERIFY(QFileInfo::exists(target));
    QVERIFY(!m_hotkeys->registered.contains(3));
    // The history entry is written on the pool, so the end of the session alone does not mean that
    // it is on disk.
    AppController::historyWritePool()->waitForDone();
    CaptureHistory history(m_dir.filePath("history-rec"));
    QVERIFY(history.hasMediaPath(target));
    const MediaPoster poster = AppController::readVideoPoster(target);
    QCOMPARE(poster.size, QSize(320, 240));
    QVERIFY(!poster.image.isNull());
  }

  // The sound of a recording is opened while the recording panel is up, follows its switches,
  // goes on into the recording the panel starts, and is let go when the overlay closes without
  // one: a sound server hands a new listener its first sound a second or two late.
  void recordingSoundIsOpenedWhileThePanelIsUp()
  {
    DRAVIK_REQUIRE_PROGRAM("ffmpeg");
    QVERIFY(!recordingClip().isEmpty());
    // The switches flipped here are kept in the settings; the tests after start from these.
    const SettingsConfig before = m_store->config();
    // Declared before the controller, so it runs after the controller has been destroyed and
    // nothing can write the flipped switches back.
    auto restore = qScopeGuard([&] { m_store->update(before); });
    auto controller = makeRecordingController(m_dir.filePath("history-ahead"),
                                              m_dir.filePath("saved/ahead.mp4"));
    FakeScreenRecorder* recorder = m_recorder;
    controller->startRecordCapture();
    m_capturer->answer(oneDisplay());
    ui::CaptureOverlay* overlay = controller->captureOverlays().value(0);
    QVERIFY(overlay);
    ui::RecordPanel* panel = overlay->recordPanel();
    // What the panel started with. The expected texts are built from this, so the test holds for
    // either default.
    const record::RecordPrefs asked = panel->prefs();
    // Exactly one prepare, made when the panel came up and with the switches it shows.
    QCOMPARE(recorder->calls,
             QStringList{FakeScreenRecorder::sound(asked.systemAudio, asked.microphone)});
    // Makes the microphone tile respond to the click at once. The recorder here reports no
    // microphone and refuses access.
    overlay->setMicAvailable(true);
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier,
                      panel->buttonRect(ui::RecordPanel::MicTile).center());
    QCOMPARE(panel->prefs().microphone, !asked.microphone);
    // Flipping one switch prepares again with only that switch changed. From system on and
    // microphone off, the second call reads "prepare system on, microphone on".
    QCOMPARE(recorder->calls.value(1),
             FakeScreenRecorder::sound(asked.systemAudio, !asked.microphone));
    controller->closeCaptureSession();
    // Two prepares and one release: closing without a recording lets the sound go exactly once.
    QCOMPARE(recorder->calls.size(), 3);
    QCOMPARE(recorder->calls.value(2), QStringLiteral("release"));

    recorder->calls.clear();
    QPointer<RecordController> session = startQuickRecording(controller.get());
    QVERIFY(session);
    // Between the prepare of the panel and the start there must be no release, or the sound that
    // was opened ahead would be closed just before it is needed.
    QVERIFY(!recorder->calls.contains(QStringLiteral("release")));
    // The first prepare already has the flipped microphone, as the switch was kept from the
    // capture before.
    QCOMPARE(recorder->calls.value(0),
             FakeScreenRecorder::sound(asked.systemAudio, !asked.microphone));
    // Nothing is prepared again after the start.
    QCOMPARE(recorder->calls.last(), QStringLiteral("start"));
    session->stop();
    QTRY_VERIFY(!session);
  }

  // While a screen recording runs, nothing opens an overlay that would end up in the video,
  // and the history's text indexing leaves the processor to the recorder.
  void recordingHoldsCapturesAndTextIndexing_data()
  {
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("recording");
    // Each request gets two rows, one idle and one during a recording. The idle row shows that the
    // request works at all, so that its absence in the other row means something.
    for (const char* request : {"long capture", "text capture", "history text"}) {
      QTest::addRow("%s", request) << QString::fromLatin1(request) << false;
      QTest::addRow("%s while recording", request) << QString::fromLatin1(request) << true;
    }
  }
  void recordingHoldsCapturesAndTextIndexing()
  {
    QFETCH(QString, request);
    QFETCH(bool, recording);
    if (recording) DRAVIK_REQUIRE_PROGRAM("ffmpeg");
    // Model files only need to be there for indexing to start.
    testkit::StandInOcrModels models;
    QVERIFY(ocr::OcrEngine::isAvailable());
    SettingsConfig c = m_store->config();
    c.historyOcrIndex = true;
    m_store->update(c);
    // The row's name is part of the folder, so each row begins with an empty history and the
    // record added below is the only one to index.
    const QString historyDir =
        m_dir.filePath(QStringLiteral("history ") + QTest::currentDataTag());
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Written before the controller exists, so it finds a record without text as soon as it looks.
    const HistoryRecord record =
        CaptureHistory(historyDir).addCapture(HistoryRecord(), image, image);
    QVERIFY(record.id != 0);
    auto controller = makeRecordingController(
        historyDir, m_dir.filePath(QStringLiteral("saved/%1.mp4").arg(QTest::currentDataTag())));
    QPointer<RecordController> session;
    if (recording) {
      session = startQuickRecording(controller.get());
      QVERIFY(session);
    }
    // The record being indexed is read from the history window, so the window has to be open.
    controller->showHistory();
    QPointer<ui::HistoryWindow> window = controller->historyWindow();
    QVERIFY(window);
    // The quick recording has already used one grab, so only the difference from here counts.
    const int grabs = m_capturer->grabs;
    if (request == QLatin1String("history text")) {
      controller->indexHistoryNow();
      // The record's id while its text is being read, 0 when nothing is. During a recording it
      // must not begin at all.
      QCOMPARE(window->indexingRecord(), recording ? 0 : record.id);
      // Waits for the indexing of the idle row to finish before the window is closed and the
      // models go away.
      QTRY_COMPARE(window->indexingRecord(), 0);
    } else {
      if (request == QLatin1String("long capture"))
        controller->startLongCapture();
      else
        controller->startOcrCapture();
      QCOMPARE(m_capturer->grabs, grabs + (recording ? 0 : 1));
    }
    window->close();
    if (session) {
      controller->dispatchHotkey(3);
      QTRY_VERIFY(!session);
    }
  }

  void gifPosterAddsUpEveryFrameDelay_data()
  {
    QTest::addColumn<QString>("rate");
    QTest::addColumn<int>("seconds");
    // GIF stores frame delays in hundredths of a second, and both rates come out even: 10 fps is
    // 30 frames of 10, so 3000 ms, and 25 fps is 50 frames of 4, so 2000 ms. A reader that took
    // one delay for the whole file would be far off.
    QTest::newRow("10 fps, 3 s") << "10" << 3;
    QTest::newRow("25 fps, 2 s") << "25" << 2;
  }

  void gifPosterAddsUpEveryFrameDelay()
  {
    QFETCH(QString, rate);
    QFETCH(int, seconds);
    DRAVIK_REQUIRE_PROGRAM("ffmpeg");
    const QString gif = m_dir.filePath(QStringLiteral("clip-%1.gif").arg(rate));
    int code = -1;
    testkit::runProgram(
        "ffmpeg",
        {"-v", "error", "-f", "lavfi", "-i",
         QStringLiteral("testsrc=size=17x9:rate=%1:duration=%2").arg(rate).arg(seconds), "-y",
         gif},
        &code);
    QCOMPARE(code, 0);
    const MediaPoster poster = AppController::readGifPoster(gif);
    QCOMPARE(poster.size, QSize(17, 9));
    QVERIFY(!poster.image.isNull());
    // The margin of 100 ms equals one frame at 10 fps.
    QVERIFY2(qAbs(poster.durationMs - seconds * 1000) <= 100,
             qPrintable(QString::number(poster.durationMs)));
  }

  void failedGrabDropsTheRequestsOfThatCapture()
  {
    auto controller = makeController();
    controller->start();
    controller->startOcrCapture();
    platform::CaptureResult failed;
    // A failed result has an error and no displays, so there is nothing an overlay could be opened
    // for.
    failed.error = QStringLiteral("no display");
    m_capturer->answer(failed);
    QVERIFY(controller->captureOverlays().isEmpty());
    // The next, plain capture must not inherit the failed one's text recognition.
    controller->startCapture();
    m_capturer->answer(oneDisplay());
    QCOMPARE(controller->captureOverlays().size(), 1);
    // The request for text recognition was made before the failed grab. If it were kept until the
    // next success, this ordinary capture would run it.
    QVERIFY(!controller->captureOverlays().first()->pendingOcr());
    controller->closeCaptureSession();
  }

  void overlayCopyRecordsHistoryAndClosesTheSession()
  {
    auto controller = makeController();
    controller->start();
    ui::CaptureOverlay* overlay = openOverlay(controller.get());
    QVERIFY(overlay);
    overlay->selectRegion(QRectF(10, 20, 100, 50));
    overlay->copyAction();
    // The session closes within the copy, while the history entry is still under way on the pool.
    QVERIFY(controller->captureOverlays().isEmpty());
    AppController::historyWritePool()->waitForDone();
    QFile index(m_dir.filePath("history/index.json"));
    QVERIFY(index.open(QIODevice::ReadOnly));
    // Matches the raw bytes of the index, so the test also depends on the JSON being written
    // without spaces after the colons.
    QVERIFY(index.readAll().contains("\"action\":\"copy\""));
  }

  void recordingMicrophoneSwitchTurnsOnWhereNoPermissionIsNeeded()
  {
    auto controller = makeController();
    controller->start();
    ui::CaptureOverlay* overlay = openOverlay(controller.get());
    QVERIFY(overlay);
    // Stands for a platform that lets the microphone be used without asking, so the click has to
    // take effect immediately.
    overlay->setMicAvailable(true);
    overlay->selectRegion(QRectF(10, 20, 300, 200));
    overlay->beginRecordSelection();
    ui::RecordPanel* panel = overlay->recordPanel();
    QVERIFY(!panel->prefs().microphone);
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier,
                      panel->buttonRect(ui::RecordPanel::MicTile).center());
    QVERIFY(panel->prefs().microphone);
    // The switch is remembered for the next capture.
    controller->closeCaptureSession();
    controller->startCapture();
    m_capturer->answer(oneDisplay());
    // A new overlay brings a new panel, so the state must have travelled through the settings.
    QVERIFY(controller->captureOverlays().value(0)->recordPanel()->prefs().microphone);
    controller->closeCaptureSession();
  }

  // A scrolling capture walked to in the history is shown from its top and given out whole;
  // giving it out again keeps the record's size and its shapes (drawn into what is shown, and
  // still editable elsewhere).
  void historyWalkKeepsALongCaptureWhole()
  {
    // The test counts on a single record at the end, so whatever earlier tests left has to go.
    QDir(m_dir.filePath("history")).removeRecursively();
    // More than three times as high as the display of 600, so it cannot be shown whole.
    QImage tall(800, 2000, QImage::Format_ARGB32_Premultiplied);
    tall.fill(Qt::darkCyan);
    HistoryRecord record;
    record.rect = QRectF(0, 0, 800, 2000);
    record.action = QStringLiteral("copy");
    // The shape spans 1500 to 1700 from the top, far below the 600 rows that can be seen. If the
    // copy were cut to the visible part, or the shapes rewritten from it, this one would be lost
    // or moved.
    record.annotations = QStringLiteral(
        R"([{"type":"rect","x":100,"y":1500,"w":300,"h":200,"color":"#FF0000","thickness":4}])");
    record.seqCounter = QStringLiteral(R"({"1":2})");
    QVERIFY(CaptureHistory(m_dir.filePath("history")).addCapture(record, tall, tall).id != 0);

    auto controller = makeController();
    controller->start();
    // Lets the history work begun by start() finish before the record is walked to.
    AppController::historyWritePool()->waitForDone();
    ui::CaptureOverlay* overlay = openOverlay(controller.get());
    QVERIFY(overlay);
    // A step of -1 goes to the older neighbour, here the one record there is.
    controller->browseHistory(overlay, -1);
    QCOMPARE(overlay->outputImage().size(), QSize(800, 2000));
    // What is given out is the whole page, while the selection on screen stays within the display.
    QVERIFY(overlay->selection().height() <= 600);
    overlay->copyAction();
    AppController::historyWritePool()->waitForDone();
    const QList<HistoryRecord> records = CaptureHistory(m_dir.filePath("history")).records();
    // Copying a record walked to does not add a second one, and its size, shapes and counters come
    // back unchanged.
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().outSize, QSize(800, 2000));
    QCOMPARE(records.first().rect, QRectF(0, 0, 800, 2000));
    QCOMPARE(records.first().annotations, record.annotations);
    QCOMPARE(records.first().seqCounter, record.seqCounter);
  }

  // A capture copied as a file waits in the cache for the program it is pasted into: readable
  // by the user alone, whatever the umask.
  void clipboardFilesArePrivate()
  {
    SettingsConfig c = m_store->config();
    c.clipboardFormat = QStringLiteral("file");
    m_store->update(c);
    auto controller = makeController();
    // With 022, files made with the usual modes would be 0644 and folders 0755, so 0600 and 0700
    // can only come from the program setting them. The umask belongs to the whole process, so it
    // is put back for the later tests.
    const mode_t before = ::umask(022);
    const auto restore = qScopeGuard([before] { ::umask(before); });
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    controller->copyImage(image, {});
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/clipboard";
    const QFileInfoList files = QDir(folder).entryInfoList({"*.png"}, QDir::Files);
    QCOMPARE(files.size(), 1);
    // Permission bits alone, read with lstat so that a link is not followed. A failed call gives
    // -1, which matches no mode.
    const auto mode = [](const QString& path) {
      struct stat st {};
      return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    };
    QCOMPARE(mode(files.first().absoluteFilePath()), 0600);
    QCOMPARE(mode(folder), 0700);
    QCOMPARE(QImage(files.first().absoluteFilePath()).size(), QSize(40, 30));
  }

  void historyWalkSkipsARecordWhoseImageIsGone()
  {
    auto controller = makeController();
    controller->start();
    // Three captures into the history, each of another colour.
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
    for (const QColor& colour : colours) {
      platform::CaptureResult r = oneDisplay();
      r.displays[0].image.fill(colour);
      ui::CaptureOverlay* overlay = openOverlay(controller.get(), r);
      QVERIFY(overlay);
      overlay->selectRegion(QRectF(10, 10, 100, 80));
      overlay->copyAction();
      // Waiting after each copy settles the order in the history: newest first it reads blue,
      // green, red.
      AppController::historyWritePool()->waitForDone();
    }
    // The middle one (green) loses its image file.
    QDir images(m_dir.filePath("history"));
    QStringList removed;
    for (const QString& name : images.entryList({"*.png"}, QDir::Files)) {
      QImage image(images.filePath(name));
      // The test does not know which file belongs to which record, so it finds the green one by
      // its colour. The count below makes sure that exactly one file was taken away.
      if (!image.isNull() && image.pixelColor(5, 5) == QColor(Qt::green)) {
        QVERIFY(QFile::remove(images.filePath(name)));
        removed << name;
      }
    }
    QCOMPARE(removed.size(), 1);

    ui::CaptureOverlay* overlay = openOverlay(controller.get());
    QVERIFY(overlay);
    auto shown = [overlay] { return overlay->result().image.pixelColor(5, 5); };
    emit overlay->historyNavigate(-1);
    QCOMPARE(shown(), QColor(Qt::blue));
    emit overlay->historyNavigate(-1);  // green is missing: told, and left out
    QCOMPARE(shown(), QColor(Qt::blue));
    emit overlay->historyNavigate(-1);  // the next press goes on past it
    QCOMPARE(shown(), QColor(Qt::red));
    // Going forward from red also passes over green and lands on blue, as the walk is the same in
    // both directions.
    emit overlay->historyNavigate(1);
    QCOMPARE(shown(), QColor(Qt::blue));
    controller->closeCaptureSession();
  }

  void lateScrollingFrameIsNotTakenForTheNextCapture()
  {
    auto controller = makeController();
    controller->start();
    ui::CaptureOverlay* overlay = openOverlay(controller.get());
    QVERIFY(overlay);
    overlay->selectRegion(QRectF(100, 100, 400, 300));
    // The overlay itself has used a grab, so a scrolling frame is recognised by the count rising
    // above this.
    const int before = m_capturer->grabs;
    QVERIFY(overlay->startLongCapture());
    QTRY_VERIFY(m_capturer->grabs > before);  // a frame is on its way
    // Ends the scrolling while its frame is still unanswered, which leaves one request open that
    // nobody wants any more.
    overlay->finishLongCapture(false);
    controller->closeCaptureSession();
    controller->startCapture();
    platform::CaptureResult late = oneDisplay();
    late.displays[0].image.fill(Qt::black);
    // Two requests are outstanding now, and the older one is answered first. Its black picture
    // must be dropped and no overlay opened; the yellow one that follows belongs to the new
    // capture.
    m_capturer->answer(late);  // the frame asked for while scrolling
    QVERIFY(controller->captureOverlays().isEmpty());
    platform::CaptureResult fresh = oneDisplay();
    fresh.displays[0].image.fill(Qt::yellow);
    m_capturer->answer(fresh);
    QCOMPARE(controller->captureOverlays().size(), 1);
    QCOMPARE(controller->captureOverlays().value(0)->result().image.pixelColor(5, 5),
             QColor(Qt::yellow));
    controller->closeCaptureSession();
  }

  // While a scrolling capture runs, Enter and Escape are held as global keys, so that they work
  // when the scrolled window has the focus; every way the capture ends lets them go, and a held
  // key that comes after the end does nothing.
  void scrollingCaptureHoldsItsKeysUntilItEnds_data()
  {
    QTest::addColumn<QString>("end");
    for (const char* end : {"held Enter", "held Escape", "the bar's Enter", "the overlay's Escape",
                            "the bar's Copy", "session closed", "overlay deleted"})
      QTest::newRow(end) << QString::fromLatin1(end);
  }

  void scrollingCaptureHoldsItsKeysUntilItEnds()
  {
    QFETCH(QString, end);
    auto controller = makeController();
    controller->start();
    // The keys held before the scrolling begins, for comparing with what is left at its end.
    const QHash<int, KeyCombo> configured = m_hotkeys->registered;
    QPointer<ui::CaptureOverlay> overlay = openOverlay(controller.get());
    QVERIFY(overlay);
    overlay->selectRegion(QRectF(100, 100, 400, 300));
    QVERIFY(overlay->startLongCapture());
    // The first grab was for the overlay, so a count above 1 means that the scrolling has asked
    // for its first frame.
    QTRY_VERIFY(m_capturer->grabs > 1);
    m_capturer->answer(oneDisplay());
    const int enter = m_hotkeys->registered.key(plain(Qt::Key_Return));
    const int escape = m_hotkeys->registered.key(plain(Qt::Key_Escape));
    // key() returns 0 for a combination that is not in the table, so nonzero ids prove that both
    // keys are held.
    QVERIFY(enter != 0 && escape != 0);
    // The settings change under the capture: registering the configured keys again keeps them.
    SettingsConfig c = m_store->config();
    // A new hotkey makes the controller drop every registration and start over. The two held keys
    // must be registered again under the same ids, or a later press would not be recognised.
    c.historyHotkey = {true, ctrl(Qt::Key_7)};
    m_store->update(c);
    QCOMPARE(m_hotkeys->registered.key(plain(Qt::Key_Return)), enter);
    QCOMPARE(m_hotkeys->registered.key(plain(Qt::Key_Escape)), escape);

    // Fetched before the branches, as some of them act on the bar and others end the capture
    // without it.
    ui::LongCaptureToolbar* bar = overlay->longCaptureToolbar();
    if (end == QLatin1String("held Enter"))
      Q_EMIT m_hotkeys->activated(enter);
    else if (end == QLatin1String("held Escape"))
      Q_EMIT m_hotkeys->activated(escape);
    else if (end == QLatin1String("the bar's Enter"))
      QTest::keyClick(bar, Qt::Key_Return);
    else if (end == QLatin1String("the overlay's Escape"))
      QTest::keyClick(overlay, Qt::Key_Escape);
    else if (end == QLatin1String("the bar's Copy"))
      Q_EMIT bar->actionTriggered(ui::LongCaptureToolbar::Copy);
    else if (end == QLatin1String("session closed"))
      controller->closeCaptureSession();
    else
      delete overlay.data();
    // The overlay may have been deleted by some of these ends, so the null case counts as ended
    // too.
    QTRY_VERIFY(!overlay || !overlay->longCaptureActive());
    QVERIFY(!m_hotkeys->registered.contains(enter));
    QVERIFY(!m_hotkeys->registered.contains(escape));
    // The one extra entry is the history key that was configured during the capture.
    QCOMPARE(m_hotkeys->registered.size(), configured.size() + 1);
    // Enter hands the page to the editor, as the bar's own Enter does.
    const bool edited = end.endsWith(QLatin1String("Enter"));
    QPointer<ui::EditWindow> editor = controller->editWindow();
    QCOMPARE(editor && editor->isVisible(), edited);

    // A held key that comes late, or twice, finds nothing to end.
    const int overlays = controller->captureOverlays().size();
    // Emitted although the ids are no longer registered, as a press may already be on its way when
    // a key is released.
    Q_EMIT m_hotkeys->activated(enter);
    Q_EMIT m_hotkeys->activated(escape);
    QCOMPARE(controller->captureOverlays().size(), overlays);
    QCOMPARE(controller->editWindow(), editor.data());
    if (editor) editor->close();
    controller->closeCaptureSession();
  }

  // Keys another program holds are not the user's to be told about: the warning goes to the
  // log, and the overlay's own keys end the capture as before.
  void scrollingCaptureKeysHeldElsewhereLeaveTheOverlaysOwn()
  {
    auto controller = makeController();
    // Set before the start, although these two keys are asked for only when the scrolling begins.
    m_hotkeys->taken = {plain(Qt::Key_Return), plain(Qt::Key_Escape)};
    controller->start();
    ui::CaptureOverlay* overlay = openOverlay(controller.get());
    QVERIFY(overlay);
    overlay->selectRegion(QRectF(100, 100, 400, 300));
    // Accepts either name of the Enter key. The message is expected twice, once for each refused
    // key, and QtTest fails the test if an expected message does not appear.
    const QRegularExpression warning(QStringLiteral("长截图.*(Return|Enter|Esc)"));
    QTest::ignoreMessage(QtWarningMsg, warning);
    QTest::ignoreMessage(QtWarningMsg, warning);
    // The capture begins in spite of both refusals, and the check below shows that they are not
    // reported among the hotkey errors.
    QVERIFY(overlay->startLongCapture());
    QVERIFY(controller->hotkeyErrors().isEmpty());
    QTest::keyClick(overlay, Qt::Key_Escape);
    QVERIFY(controller->captureOverlays().isEmpty());
  }

  void recordingSwitchesFollowTheSettings()
  {
    SettingsConfig c = m_store->config();
    c.recordSystemAudio = false;
    c.recordKeyOsd = false;
    m_store->update(c);
    auto controller = makeController();
    controller->start();
    controller->startCapture();
    m_capturer->answer(oneDisplay());
    record::RecordPrefs prefs = controller->captureOverlays().value(0)->recordPanel()->prefs();
    QVERIFY(!prefs.systemAudio);
    QVERIFY(!prefs.keyEffect);
    // Not touched by this test, so it shows the default while the two that were switched off
    // follow the settings.
    QVERIFY(prefs.clickEffect);
    controller->closeCaptureSession();
    // Changed between two captures of the same controller: the settings are read again for each
    // new panel, not once at the start.
    c.recordClickEffect = false;
    m_store->update(c);
    controller->startCapture();
    m_capturer->answer(oneDisplay());
    prefs = controller->captureOverlays().value(0)->recordPanel()->prefs();
    QVERIFY(!prefs.clickEffect);
    controller->closeCaptureSession();
  }

  // The sound switches as the user left them in the panel are there again after a restart.
  void soundSwitchesAreKept()
  {
    SettingsConfig c = m_store->config();
    c.recordSystemAudio = true;
    c.recordMicrophone = false;
    m_store->update(c);
    {
      // The inner scope destroys the first controller, which stands for quitting the program. Only
      // the settings store lives on into the second one.
      auto controller = makeController();
      controller->start();
      controller->startCapture();
      m_capturer->answer(oneDisplay());
      ui::CaptureOverlay* overlay = controller->captureOverlays().value(0);
      QVERIFY(overlay);
      emit overlay->recordMicRequested();
      // The microphone may be switched on after an answer that comes later, so it is polled.
      QTRY_VERIFY(overlay->recordPanel()->prefs().microphone);
      // Copied after the microphone went on, so that sending it back with the system sound off
      // does not undo that switch.
      record::RecordPrefs flipped = overlay->recordPanel()->prefs();
      flipped.systemAudio = false;
      emit overlay->recordPrefsChanged(flipped);
      controller->closeCaptureSession();
    }
    QVERIFY(m_store->config().recordMicrophone);
    QVERIFY(!m_store->config().recordSystemAudio);
    auto controller = makeController();
    controller->start();
    controller->startCapture();
    m_capturer->answer(oneDisplay());
    const record::RecordPrefs prefs =
        controller->captureOverlays().value(0)->recordPanel()->prefs();
    QVERIFY(prefs.microphone);
    QVERIFY(!prefs.systemAudio);
    controller->closeCaptureSession();
  }

  // The sound switched on the recording toolbar before the start is kept as the panel's is:
  // the next capture's recording panel shows it.
  void soundSwitchedOnTheToolbarIsKept()
  {
    SettingsConfig c = m_store->config();
    c.recordSystemAudio = true;
    c.recordMicrophone = false;
    m_store->update(c);
    auto controller = makeController();
    controller->start();
    {
      RecordController::Services services;
      auto recorder = std::make_unique<FakeScreenRecorder>();
      // The microphone button needs a recorder that has a microphone to offer.
      recorder->microphone = true;
      services.screenRecorder = std::move(recorder);
      services.recordsRoot = m_dir.filePath("records");
      // A session made directly, apart from the controller. All the two share is the settings
      // store, so the switches can reach the next capture's panel only through it.
      RecordController session(m_store.get(), nullptr, std::move(services));
      record::RecordRequest request;
      request.region = QRect(100, 100, 320, 240);
      platform::DisplayInfo display;
      display.id = 1;
      display.geometry = QRect(0, 0, 800, 600);
      session.start(request, display, false);
      ui::RecordToolbar* bar = nullptr;
      // The toolbar is a window of its own, so it is looked for among the top-level widgets.
      // Hidden ones are passed over, as a toolbar of an earlier session may still exist.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("recordToolbar") && w->isVisible())
          bar = qobject_cast<ui::RecordToolbar*>(w);
      QVERIFY(bar);
      for (int button : {ui::RecordToolbar::SystemAudioButton, ui::RecordToolbar::MicButton})
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->buttonRect(button).center());
      // One click each turns the system sound from on to off and the microphone from off to on.
      // Both are stored at once, before any recording has begun.
      QCOMPARE(m_store->config().recordSystemAudio, false);
      QCOMPARE(m_store->config().recordMicrophone, true);
      session.close();
    }
    ui::CaptureOverlay* overlay = openOverlay(controller.get());
    QVERIFY(overlay);
    const record::RecordPrefs prefs = overlay->recordPanel()->prefs();
    QCOMPARE(prefs.systemAudio, false);
    QCOMPARE(prefs.microphone, true);
    controller->closeCaptureSession();
  }

  void dialogSaveAsksBeforeReplacingTheSuffixedName()
  {
    auto controller = makeController();
    const QString existing = m_dir.filePath("report.png");
    QImage old(10, 10, QImage::Format_RGB32);
    old.fill(Qt::red);
    QVERIFY(old.save(existing));
    // The user picks "report", which does not exist, so a file dialog has nothing to ask about.
    // The program then adds the suffix and arrives at "report.png", which does exist, and has to
    // ask for itself.
    const QString chosen = m_dir.filePath("report");
    // Answers in place of the file dialog. The hook is global, so it is cleared again after the
    // save for the sake of later tests.
    ui::dialogs::setFileDialogHook([chosen](const platform::FileDialogRequest&) {
      return std::optional<QList<QString>>(QList<QString>{chosen});
    });
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    controller->saveImage(image, FilenameContext(), true, nullptr);
    ui::dialogs::setFileDialogHook({});
    QTRY_COMPARE(ui::dialogs::openCardCount(), 1);
    QCOMPARE(QImage(existing).size(), QSize(10, 10));  // not replaced before the answer
    ui::dialogs::closeFloating();                      // closing the question answers "no"
    QTRY_COMPARE(ui::dialogs::openCardCount(), 0);
    // The answer of a card may arrive after the card has closed. Without this wait the size below
    // could be checked before a wrong replacement had taken place.
    QVERIFY(testkit::waitForCardAnswers());
    QCOMPARE(QImage(existing).size(), QSize(10, 10));
    QVERIFY(!QFile::exists(chosen));
  }

  // Replacing a file through the dialog writes the new picture beside it first: a write that
  // fails on the way (here a file-size limit standing in for a full disk) leaves the old one.
  void failedReplaceKeepsTheOldFile()
  {
    auto controller = makeController();
    const QString existing = m_dir.filePath("keep.png");
    QImage old(10, 10, QImage::Format_RGB32);
    old.fill(Qt::red);
    QVERIFY(old.save(existing));
    ui::dialogs::setFileDialogHook([existing](const platform::FileDialogRequest&) {
      return std::optional<QList<QString>>(QList<QString>{existing});
    });
    // Noisy pixels compress badly, so the PNG is sure to exceed the limit of 4096 bytes set below.
    QImage noisy(731, 501, QImage::Format_RGB32);
    for (int y = 0; y < noisy.height(); ++y)
      for (int x = 0; x < noisy.width(); ++x) noisy.setPixel(x, y, qRgb(x * 7 ^ y, y * 13, x ^ y));
    rlimit limit{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &limit) == 0);
    const rlimit unlimited = limit;
    // Writing beyond the limit raises SIGXFSZ, which by default ends the process. When it is
    // ignored, the write fails with an error that the program can handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. An ordinary process may raise it again up to the hard limit,
    // so it can be put back.
    limit.rlim_cur = 4096;
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
    // Covers a check that fails while the limit is in force, as QtTest's macros return from the
    // function at that point.
    auto restore = qScopeGuard([&] {
      ::setrlimit(RLIMIT_FSIZE, &unlimited);
      std::signal(SIGXFSZ, oldHandler);
      ui::dialogs::setFileDialogHook({});
    });
    controller->saveImage(noisy, FilenameContext(), true, nullptr);
    QTRY_COMPARE(ui::dialogs::openCardCount(), 1);
    // Put back by hand here rather than at the end, so that the remaining checks run without the
    // limit; the guard is dismissed to keep it from doing so a second time.
    restore.dismiss();
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, oldHandler);
    ui::dialogs::setFileDialogHook({});
    QVERIFY(ui::dialogs::activeCard()->text().contains(QStringLiteral("写入文件失败")));
    // The size of 10 by 10 shows that the old picture is still there and whole.
    QCOMPARE(QImage(existing).size(), QSize(10, 10));
    ui::dialogs::closeFloating();
    QTRY_COMPARE(ui::dialogs::openCardCount(), 0);
  }

  void dialogSavesFollowTheChosenSuffix_data()
  {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("format");
    // The suffix is judged without regard to case, and the name is kept as typed.
    QTest::newRow("jpeg-in-capitals") << "a.JPG"
                                      << "a.JPG" << QByteArray("jpeg");
    QTest::newRow("png") << "b.png"
                         << "b.png" << QByteArray("png");
    // A suffix that is neither PNG nor JPEG is not replaced but added to, so "c.bmp" becomes
    // "c.bmp.png" and its contents match its last suffix.
    QTest::newRow("other-suffix-gets-png") << "c.bmp"
                                           << "c.bmp.png" << QByteArray("png");
  }
  void dialogSavesFollowTheChosenSuffix()
  {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QByteArray, format);
    auto controller = makeController();
    const QString target = m_dir.filePath(chosen);
    ui::dialogs::setFileDialogHook([target](const platform::FileDialogRequest&) {
      return std::optional<QList<QString>>(QList<QString>{target});
    });
    // Half transparent: a JPEG must come out composed on white, like a direct save.
    QImage image(40, 30, QImage::Format_ARGB32);
    // Alpha is 0 everywhere and the colour beneath is black. Dropping the alpha would give black,
    // composing on white gives a lightness near 255; the limit of 250 allows for JPEG's loss.
    image.fill(QColor(0, 0, 0, 0));
    controller->saveImage(image, FilenameContext(), true, nullptr);
    ui::dialogs::setFileDialogHook({});
    const QString path = m_dir.filePath(written);
    QTRY_VERIFY(QFile::exists(path));
    QImageReader reader(path);
    QCOMPARE(reader.format(), format);
    if (format == "jpeg") QVERIFY(QColor(reader.read().pixel(5, 5)).lightness() > 250);
    QCOMPARE(controller->lastSavedPath(), path);
  }

  // A save that fails keeps the capture: the direct save is tried before the overlay closes,
  // and a dialog save that cannot write offers the image again instead of dropping it.
  void failedSaveKeepsTheCapture()
  {
    // An ordinary file stands where a folder is needed, so nothing can be created beneath it,
    // whatever rights the user running the tests has.
    const QString blocker = m_dir.filePath("not-a-folder");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    SettingsConfig c = m_store->config();
    c.saveToSpecifiedPath = true;
    c.savePath = blocker + QStringLiteral("/shots");
    m_store->update(c);
    auto controller = makeController();
    controller->start();
    ui::CaptureOverlay* overlay = openOverlay(controller.get());
    QVERIFY(overlay);
    overlay->selectRegion(QRectF(10, 20, 100, 50));
    overlay->saveAction();
    // The overlay is still open after the failure, and the message is shown on it.
    QCOMPARE(controller->captureOverlays().size(), 1);
    QVERIFY(overlay->toast().contains(QStringLiteral("保存失败")));
    QVERIFY(controller->lastSavedPath().isEmpty());
    controller->closeCaptureSession();

    // The second half goes through the dialog, where no overlay is left to hold the picture, so
    // the failure card has to keep it.
    ui::dialogs::setFileDialogHook([blocker](const platform::FileDialogRequest&) {
      return std::optional<QList<QString>>(QList<QString>{blocker + QStringLiteral("/a.png")});
    });
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    controller->saveImage(image, FilenameContext(), true, nullptr);
    ui::dialogs::setFileDialogHook({});
    QTRY_COMPARE(ui::dialogs::openCardCount(), 1);
    ui::dialogs::DialogCard* card = ui::dialogs::activeCard();
    QVERIFY(card);
    const QString chosen = m_dir.filePath("again.png");
    // Set before the card is answered, since the answer opens a file dialog again and this is the
    // name it will get.
    ui::dialogs::setFileDialogHook([chosen](const platform::FileDialogRequest&) {
      return std::optional<QList<QString>>(QList<QString>{chosen});
    });
    QVERIFY(card->text().contains(QStringLiteral("写入文件失败")));
    QVERIFY(testkit::answerCard(card, 1));
    ui::dialogs::setFileDialogHook({});
    QTRY_VERIFY(QFile::exists(chosen));
    QCOMPARE(controller->lastSavedPath(), chosen);
  }

  // A save dialog closed without a name saves nothing, and the history does not say it did;
  // the capture itself stays in the history.
  void cancelledSaveDialogRecordsNoSave()
  {
    QDir(m_dir.filePath("history")).removeRecursively();
    SettingsConfig c = m_store->config();
    c.saveToSpecifiedPath = false;
    m_store->update(c);
    auto controller = makeController();
    controller->start();
    ui::dialogs::setFileDialogHook([](const platform::FileDialogRequest&) {
      // A list without entries means that the dialog was closed without a choice. A hook returning
      // no list at all would be a different answer.
      return std::optional<QList<QString>>(QList<QString>{});
    });
    auto restore = qScopeGuard([] { ui::dialogs::setFileDialogHook({}); });
    ui::CaptureOverlay* overlay = openOverlay(controller.get());
    QVERIFY(overlay);
    overlay->selectRegion(QRectF(10, 20, 100, 50));
    overlay->saveAction();
    AppController::historyWritePool()->waitForDone();
    const QList<HistoryRecord> records = CaptureHistory(m_dir.filePath("history")).records();
    // The capture is recorded all the same, with no save action and no path.
    QCOMPARE(records.size(), 1);
    QVERIFY(records.first().action != QLatin1String("save"));
    QVERIFY(records.first().savedPath.isEmpty());
    QVERIFY(controller->lastSavedPath().isEmpty());
  }

  // A picture saved from the history window or from a pin made of a history record names its
  // file in that record, never in the latest capture's: here the older of two captures.
  void savingAnOlderCaptureMarksItsOwnRecord_data()
  {
    QTest::addColumn<QString>("from");
    // The first file cannot be written, and the picture is saved again from the failure card
    // after another capture was taken meanwhile.
    QTest::addColumn<bool>("failFirst");
    QTest::newRow("history window") << "history" << false;
    QTest::newRow("pin of the record") << "pin" << false;
    QTest::newRow("history window, saved again") << "history" << true;
    QTest::newRow("pin of the record, saved again") << "pin" << true;
  }
  void savingAnOlderCaptureMarksItsOwnRecord()
  {
    QFETCH(QString, from);
    QFETCH(bool, failFirst);
    const QString historyDir = m_dir.filePath("history");
    QDir(historyDir).removeRecursively();
    SettingsConfig c = m_store->config();
    c.saveToSpecifiedPath = false;
    m_store->update(c);
    auto controller = makeController();
    controller->start();
    // The sizes differ on purpose, as they are how the records are told apart later: 101 by 51 is
    // the older capture, 17 by 9 the newer.
    for (const QRectF& selection : {QRectF(10, 20, 101, 51), QRectF(30, 40, 17, 9)}) {
      ui::CaptureOverlay* overlay = openOverlay(controller.get());
      QVERIFY(overlay);
      overlay->selectRegion(selection);
      overlay->copyAction();
      AppController::historyWritePool()->waitForDone();
    }
    // Reads the history from disk on each call, so it sees what the pool has written since.
    // Without a match it returns an empty record, whose id is 0 and whose path is empty.
    const auto record = [&](const QSize& size) {
      for (const HistoryRecord& r : CaptureHistory(historyDir).records())
        if (r.rect.size().toSize() == size) return r;
      return HistoryRecord();
    };
    const HistoryRecord older = record(QSize(101, 51));
    const HistoryRecord newer = record(QSize(17, 9));
    QVERIFY(older.id != 0 && newer.id != 0 && older.id != newer.id);

    // A name for each row, removed beforehand, so that the file found at the end was written by
    // this row.
    const QString target =
        m_dir.filePath(QStringLiteral("older-%1-%2.png").arg(from).arg(failFirst));
    QFile::remove(target);
    const QString blocker = m_dir.filePath("not-a-folder");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString first = failFirst ? blocker + QStringLiteral("/a.png") : target;
    ui::dialogs::setFileDialogHook([first](const platform::FileDialogRequest&) {
      return std::optional<QList<QString>>(QList<QString>{first});
    });
    auto restore = qScopeGuard([] { ui::dialogs::setFileDialogHook({}); });
    controller->showHistory();
    QPointer<ui::HistoryWindow> window = controller->historyWindow();
    QVERIFY(window);
    // Opens the older record expressly, so that the latest capture and the one being saved are not
    // the same.
    window->openViewer(older.id);
    QCOMPARE(window->viewerRecordId(), older.id);
    if (from == QLatin1String("history")) {
      auto* save = window->findChild<QAbstractButton*>(QStringLiteral("historySave"));
      QVERIFY(save);
      save->click();
    } else {
      auto* pinButton = window->findChild<QAbstractButton*>(QStringLiteral("historyPin"));
      QVERIFY(pinButton);
      pinButton->click();
      QCOMPARE(controller->pins()->count(), 1);
      ui::PinWindow* pin = nullptr;
      // Pins are windows without a parent, so the visible one is picked from the top-level
      // widgets. The count above makes sure that there is just one.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<ui::PinWindow*>(w); p && p->isVisible()) pin = p;
      QVERIFY(pin);
      // The pin has to carry the key of its record, since that is its only tie to the history when
      // it is saved.
      QCOMPARE(pin->historyKey(), older.uuid);
      QTest::keyClick(pin, Qt::Key_S, Qt::ControlModifier);
    }
    if (failFirst) {
      QTRY_COMPARE(ui::dialogs::openCardCount(), 1);
      ui::dialogs::DialogCard* card = ui::dialogs::activeCard();
      QVERIFY(card && card->text().contains(QStringLiteral("写入文件失败")));
      // Another capture is taken while the failure card is open. If the second attempt marked the
      // latest record, the path would end up on this one of 31 by 7.
      ui::CaptureOverlay* overlay = openOverlay(controller.get());
      QVERIFY(overlay);
      overlay->selectRegion(QRectF(50, 60, 31, 7));
      overlay->copyAction();
      AppController::historyWritePool()->waitForDone();
      QVERIFY(record(QSize(31, 7)).id != 0);
      ui::dialogs::setFileDialogHook([target](const platform::FileDialogRequest&) {
        return std::optional<QList<QString>>(QList<QString>{target});
      });
      // Button 1 of this card asks for a file name again.
      QVERIFY(testkit::answerCard(card, 1));
    }
    QTRY_VERIFY(QFile::exists(target));
    QCOMPARE(QImage(target).size(), QSize(101, 51));
    AppController::historyWritePool()->waitForDone();
    QCOMPARE(record(QSize(101, 51)).savedPath, target);
    QCOMPARE(record(QSize(17, 9)).savedPath, QString());
    // Holds for the rows without a failure too: they have no such record, and the empty one
    // returned has no path.
    QCOMPARE(record(QSize(31, 7)).savedPath, QString());
    QVERIFY(CaptureHistory(historyDir).saveNotes().isEmpty());
    window->close();
    controller->pins()->closeAll();
  }

  // A copy that does not reach the clipboard (another program holds it) says so on the card,
  // in each of the clipboard's formats; one that does shows nothing.
  void copyTheClipboardRefusesIsReported_data()
  {
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("held");
    for (const char* format : {"image", "imageAndFile", "file"}) {
      // Each format is tried with a free clipboard and with a held one, so a card that appears
      // when nothing went wrong is noticed as well.
      QTest::addRow("%s", format) << QString::fromLatin1(format) << false;
      QTest::addRow("%s, held", format) << QString::fromLatin1(format) << true;
    }
  }
  void copyTheClipboardRefusesIsReported()
  {
    QFETCH(QString, format);
    QFETCH(bool, held);
    SettingsConfig c = m_store->config();
    c.clipboardFormat = format;
    m_store->update(c);
    auto controller = makeController();
    controller->start();
    QImage image(17, 9, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::yellow);
    ui::PinWindow* pin = controller->pins()->pin(image, QRect(40, 40, 17, 9));
    QVERIFY(pin);
    // Fetches the card the controller reports on and hides it, so that seeing it afterwards can
    // only be the work of this copy.
    ui::BusyCard* card = controller->ensureUploadCard();
    card->hide();
    std::unique_ptr<testkit::ClipboardKeeper> keeper;
    // Holds the clipboard for as long as it exists, so it is made before the copy and lives until
    // the end of the test.
    if (held) keeper = std::make_unique<testkit::ClipboardKeeper>();
    Q_EMIT pin->copyRequested(image);
    QCOMPARE(card->isVisible(), held);
    if (held) {
      QCOMPARE(card->look(), ui::BusyCard::Look::Error);
      QCOMPARE(card->title(), QStringLiteral("复制失败"));
      // The text of the holder is still there, so the failed copy has not replaced it.
      QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    } else {
      const QMimeData* data = QGuiApplication::clipboard()->mimeData();
      QVERIFY(data);
      // "image" puts only a picture on the clipboard, "file" only the address of a file, and
      // "imageAndFile" both.
      QCOMPARE(data->hasImage(), format != QLatin1String("file"));
      QCOMPARE(data->hasUrls(), format != QLatin1String("image"));
    }
    controller->pins()->closeAll();
  }

  // A pin's "save as" dialog belongs to the pin, so that it shows above it.
  void pinSaveDialogIsThePinsChild()
  {
    auto controller = makeController();
    controller->start();
    RecordingFileDialogs files;
    ui::dialogs::setServices(nullptr, &files);
    // Declared after the dialogs object and therefore run before it is destroyed, so the global
    // services never point to a dead object.
    auto restore = qScopeGuard([] { ui::dialogs::setServices(nullptr, nullptr); });
    QImage image(60, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::yellow);
    ui::PinWindow* pin = controller->pins()->pin(image, QRect(40, 40, 60, 40));
    QVERIFY(pin);
    Q_EMIT pin->saveRequested(image);
    QCOMPARE(files.parents.size(), 1);
    // Checked before the comparison, as two null windows would also be equal.
    QVERIFY(files.parents.first());
    QCOMPARE(files.parents.first(), pin->windowHandle());
    controller->pins()->closeAll();
  }

  // Edit requests of the overlay and of pins open image editors.
  void editRequestsOpenEditors()
  {
    auto controller = makeController();
    controller->start();
    ui::CaptureOverlay* overlay = openOverlay(controller.get());
    QVERIFY(overlay);
    overlay->selectRegion(QRectF(10, 20, 100, 50));
    QImage image(100, 50, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    Q_EMIT overlay->editRequested(image);
    QCOMPARE(controller->captureOverlays().size(), 0);
    QPointer<ui::EditWindow> first = controller->editWindow();
    QVERIFY(first && first->isVisible());
    QCOMPARE(first->canvas()->image().size(), QSize(100, 50));

    QPointer<ui::PinWindow> pin = controller->pins()->pin(image, QRect(50, 50, 100, 50));
    QVERIFY(pin);
    // Taken before the request, to show that the pin's editor opens without a question about the
    // first one.
    const int cards = ui::dialogs::openCardCount();
    Q_EMIT pin->editRequested(image);
    QCoreApplication::processEvents();
    // The first editor still shows its image: the pin's opens in a second one.
    QVERIFY(controller->editWindow() && controller->editWindow() != first);
    QVERIFY(first && first->isVisible());
    QCOMPARE(ui::dialogs::openCardCount(), cards);
    controller->pins()->closeAll();
    if (first) first->close();
    if (controller->editWindow()) controller->editWindow()->close();
  }

  void stitchCaptureAddsTheRegionAndGivesTheEditorBack()
  {
    auto controller = makeController();
    controller->start();
    QImage base(200, 100, QImage::Format_ARGB32_Premultiplied);
    base.fill(Qt::blue);
    controller->openEditor(base);
    QPointer<ui::EditWindow> editor = controller->editWindow();
    QVERIFY(editor);
    Q_EMIT editor->stitchCaptureRequested();
    // The editor is hidden within the request, while the grab follows later and is therefore
    // polled.
    QVERIFY(!editor->isVisible());
    QTRY_COMPARE(m_capturer->grabs, 1);
    m_capturer->answer(oneDisplay());
    ui::CaptureOverlay* overlay = controller->captureOverlays().value(0);
    QVERIFY(overlay);
    QImage region(60, 40, QImage::Format_ARGB32_Premultiplied);
    region.fill(Qt::green);
    Q_EMIT overlay->regionPicked(region);
    QCOMPARE(controller->captureOverlays().size(), 0);
    QVERIFY(editor->isVisible());
    // The picture the editor was opened with is the canvas image and not an item, so the added
    // region is the only one.
    QCOMPARE(editor->canvas()->document().items.size(), 1);
    QCOMPARE(editor->section(), ui::EditWindow::Stitch);

    // A stitch session closed without a region gives the hidden editor back too.
    Q_EMIT editor->stitchCaptureRequested();
    QTRY_COMPARE(m_capturer->grabs, 2);
    m_capturer->answer(oneDisplay());
    controller->closeCaptureSession();
    QVERIFY(editor->isVisible());
    // Closing without a region adds nothing: the item from the first round is still the only one.
    QCOMPARE(editor->canvas()->document().items.size(), 1);
    editor->close();
  }

  void historyRecordsOpenOrGoOnlyWhenTheirFileIsGone()
  {
    auto controller = makeController();
    controller->start();
    // The start's own history work (recovering what earlier tests' runs left) comes first: on a
    // loaded machine it entered their recordings after the library was cleared.
    AppController::historyWritePool()->waitForDone();
    // A second view of the same folder. The changes the controller makes are read through it
    // further down.
    CaptureHistory history(m_dir.filePath("history"));
    history.clearAll();
    QImage source(200, 100, QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::darkGreen);
    HistoryRecord r;
    r.createdAt = QDateTime::currentDateTime();
    // With a ratio of 2, a wrong reading of the empty rectangle would show as another size than
    // the 200 by 100 expected below.
    r.dpr = 2.0;
    r.sourceSize = source.size();
    const HistoryRecord kept = history.addCapture(r, source, QImage());
    QVERIFY(kept.id != 0);
    // An empty rectangle with ratio 2 opens the whole source.
    HistoryRecord empty = kept;
    empty.rect = QRectF();
    controller->openHistoryInEditor(empty);
    QPointer<ui::EditWindow> editor = controller->editWindow();
    QVERIFY(editor);
    QCOMPARE(editor->canvas()->image().size(), QSize(200, 100));
    editor->close();

    // An unreadable file stays in the history.
    QFile file(history.imagePath(kept));
    // The file still exists but no longer decodes. That is reported with a card, and the record is
    // kept, since the file might become readable again.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a png");
    file.close();
    const int cards = ui::dialogs::openCardCount();
    controller->openHistoryInEditor(kept);
    QCOMPARE(history.count(), 1);
    QCOMPARE(ui::dialogs::openCardCount(), cards + 1);
    ui::dialogs::closeFloating();
    // A vanished file takes its record with it.
    QVERIFY(QFile::remove(history.imagePath(kept)));
    // Here the path itself is gone, so there is nothing left to open and the record is removed.
    controller->openHistoryInEditor(kept);
    QCOMPARE(history.count(), 0);
  }

  void trayMenuNamesKeysAsTheShortcutsPageDoes_data()
  {
    QTest::addColumn<QString>("language");
    for (const char* language : {"zh", "en", "de", "fr"}) QTest::newRow(language) << language;
  }

  // The column a menu shows beside an entry: the text after a tab when the entry has one,
  // else Qt's own name of the entry's shortcut.
  static QString shortcutColumn(const QAction* action)
  {
    // Static and with an argument, so QtTest does not run it as a test. The text after the first
    // tab wins over the shortcut, as it does when Qt draws a menu.
    const QString text = action->text();
    return text.contains(QLatin1Char('\t'))
               ? text.section(QLatin1Char('\t'), 1)
               : action->shortcut().toString(QKeySequence::NativeText);
  }

  // In German Qt names Ctrl+Shift+4 "Strg+Umschalt+4"; the tray names it as the Shortcuts page
  // and the overlay's key hints do, in every language.
  void trayMenuNamesKeysAsTheShortcutsPageDoes()
  {
    QFETCH(QString, language);
    TranslationManager translation;
    translation.apply(language);
    SettingsConfig c = m_store->config();
    // The key at the end of such a string is Qt's key code in decimal: 52 is Key_4 and 16777265 is
    // Key_F2, which the expected texts below confirm.
    c.captureHotkey = {true, KeyCombo::fromConfigString(QStringLiteral("ctrl+shift+52"))};
    c.historyHotkey = {true, KeyCombo::fromConfigString(QStringLiteral("alt+meta+16777265"))};
    m_store->update(c);
    auto controller = makeController(true);
    controller->start();
    QMenu* menu = controller->trayMenu();
    QVERIFY(menu);
    auto* capture = menu->findChild<QAction*>(QStringLiteral("trayCapture"));
    QVERIFY(capture);
    QCOMPARE(shortcutColumn(capture), QStringLiteral("Ctrl+Shift+4"));
    // The column is text only. The action still carries the real shortcut beside it.
    QCOMPARE(capture->shortcut(), c.captureHotkey.combo.toKeySequence());
    auto* history = menu->findChild<QAction*>(QStringLiteral("trayHistory"));
    QVERIFY(history);
    // The Meta modifier is expected under the name Super, in each of the languages.
    QCOMPARE(shortcutColumn(history), QStringLiteral("Alt+Super+F2"));
    const QString shots = qEnvironmentVariable("DRAVIK_SHELL_SHOTS");
    if (!shots.isEmpty()) {
      menu->adjustSize();
      menu->grab().save(QStringLiteral("%1/tray-menu-%2.png").arg(shots, language));
    }
    // A combination held elsewhere is named the same way in its "not available" note.
    Q_EMIT m_hotkeys->registrationChanged(1, QStringLiteral("该组合键已被其他程序占用"));
    // The note is compared in its translated form, looked up in the controller's own context, so
    // the test follows the language of the row.
    QCOMPARE(shortcutColumn(capture),
             QCoreApplication::translate("dravik::AppController", "%1 不可用")
                 .arg(QStringLiteral("Ctrl+Shift+4")));
  }

  void trayMenuLooksRight()
  {
    auto controller = makeController(true);
    controller->start();
    QMenu* menu = controller->trayMenu();
    QVERIFY(menu);
    QStringList texts;
    for (QAction* a : menu->actions()) {
      // Separators have no text and would otherwise end up in the list as empty entries.
      if (!a->isSeparator()) texts << a->text();
    }
    // The default capture key, shown in the text and also set as the shortcut checked below.
    QCOMPARE(texts.first(), QStringLiteral("截图\tCtrl+1"));
    QCOMPARE(texts.last(), QStringLiteral("退出 Dravik"));
    QCOMPARE(menu->actions().first()->shortcut(), QKeySequence(QStringLiteral("Ctrl+1")));
    const QString shots = qEnvironmentVariable("DRAVIK_SHELL_SHOTS");
    if (!shots.isEmpty()) {
      menu->adjustSize();
      menu->grab().save(shots + "/tray-menu.png");
    }
  }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TstAppController)
#include "tst_appcontroller.moc"
