/*
 * Drives an AppController through its settings, welcome, history and editor windows and checks how
 * they are opened, reused, rebuilt, themed and deleted. makeController() moves fakes for hotkeys,
 * the window system and the capturer into the controller, keeps plain pointers to the first two
 * and starts it. A test then calls the controller or sends keys to its widgets, and reads what the
 * fakes noted or the windows show. Settings and history lie below one folder; init() renews the
 * settings before each test but leaves the history. Windows are deleted some time after they
 * close, so tests wait for that through a QPointer or the controller's accessor.
 */
#include <QtTest>

#include "app/appcontroller.h"
#include "core/appversion.h"
#include "core/settingsstore.h"
#include "editor/edithomewindow.h"
#include "editor/editwindow.h"
#include "history/capturehistory.h"
#include "history/window/historywindow.h"
#include "idlecapturer.h"
#include "ocr/ocrengine.h"
#include "platform/iglobalhotkey.h"
#include "platform/iscreencapturer.h"
#include "platform/iwindowcontroller.h"
#include "settings/settingswindow.h"
#include "testkit/ocrstandins.h"
#include "testkit/testkit.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/hotkeyedit.h"
#include "welcome/welcomewindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace dravik;
using testing::IdleCapturer;

namespace {

// Mirrors which hotkeys are held at the moment. It refuses none, so a conflict shown in the
// settings comes from the program's own comparison and not from the system.
class CountingHotkeys : public platform::IGlobalHotkey {
 public:
  // Combination by hotkey id. An empty map means that all grabs are released, which is what has to
  // hold while a new hotkey is recorded.
  QHash<int, KeyCombo> registered;
  bool registerHotkey(int id, const KeyCombo& combo, QString*) override
  {
    registered.insert(id, combo);
    return true;
  }
  void unregisterHotkey(int id) override { registered.remove(id); }
  void unregisterAll() override { registered.clear(); }
};

// Remembers what the shell asks of the window system.
class RecordingWindows : public platform::IWindowController {
 public:
  // Each report is appended, even one equal to the last, so a state reported twice without a
  // change shows up as an extra entry.
  QList<bool> shown;
  int refreshes = 0;
  int activations = 0;
  void prepareWindow(QWindow*, int) override {}
  void activateWindow(QWindow*) override { ++activations; }
  void setAppWindowsVisible(bool visible) override { shown << visible; }
  void refreshActivation() override { ++refreshes; }
};

// Says the screen may not be captured.
class RefusingCapturer : public IdleCapturer {
 public:
  int requests = 0;
  // An answer other than the granted one; the controller must ask for the permission and not try a
  // grab.
  int permissionState() override { return 1; }
  void requestPermission() override { ++requests; }
};

}  // namespace

// The shell's preferences and welcome windows with fake platform services.
class TstAppWindows : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  // Lent to the controllers as a plain pointer, so it has to live longer than each of them. The
  // controllers are locals of the tests.
  std::unique_ptr<SettingsStore> m_store;
  // Belongs to the latest controller and, like m_windows, is valid only while that one lives.
  CountingHotkeys* m_hotkeys = nullptr;

  RecordingWindows* m_windows = nullptr;

  // Returns a controller that is already started, so its hotkeys are registered when the test gets
  // it. A test that needs its own capturer passes it in and keeps a pointer to it first.
  std::unique_ptr<AppController> makeController(
      std::unique_ptr<platform::IScreenCapturer> capturer = std::make_unique<IdleCapturer>())
  {
    AppServices services;
    auto hotkeys = std::make_unique<CountingHotkeys>();
    // Has to be read before the move further down, after which the unique_ptr is empty.
    m_hotkeys = hotkeys.get();
    auto windows = std::make_unique<RecordingWindows>();
    m_windows = windows.get();
    services.windowController = std::move(windows);
    services.capturer = std::move(capturer);
    services.hotkeys = std::move(hotkeys);
    services.trayEnabled = false;
    services.historyDir = m_dir.filePath("history");
    auto controller = std::make_unique<AppController>(m_store.get(), std::move(services));
    controller->start();
    return controller;
  }

 private Q_SLOTS:
  void initTestCase() { testkit::isolateUserFolders(); }

  void init()
  {
    // Removed before the new store is made, so the store begins with defaults and not with what
    // the previous test saved.
    QFile::remove(m_dir.filePath("settings.ini"));
    m_store = std::make_unique<SettingsStore>(m_dir.filePath("settings.ini"));
  }

  void settingsWindowOpensOnceAndFollowsRegistration()
  {
    auto controller = makeController();
    QVERIFY(!controller->settingsWindow());
    controller->showSettings();
    ui::SettingsWindow* window = controller->settingsWindow();
    QVERIFY(window);
    // The rest of the test depends on this: a window that was merely hidden would stay in the
    // accessor after closing.
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    controller->showSettings();
    QCOMPARE(controller->settingsWindow(), window);

    // A registration pass while the window is open hands over its errors.
    SettingsConfig c = m_store->config();
    // Gives the history hotkey the combination the capture hotkey has, so the registration that
    // follows the update finds a conflict.
    c.historyHotkey = {true, c.captureHotkey.combo};
    m_store->update(c);
    auto* label = window->findChild<QLabel*>(QStringLiteral("hotkeyError_history"));
    // Read without waiting, so the error has to reach the open window within the update call.
    QCOMPARE(label->text(), QStringLiteral("与「截图」冲突"));

    window->close();
    QTRY_VERIFY(!controller->settingsWindow());
    controller->showSettings();
    QVERIFY(controller->settingsWindow());
    // No setting changed since the window was closed, so the new window must be given the errors
    // of the earlier registration when it opens.
    QCOMPARE(controller->settingsWindow()
                 ->findChild<QLabel*>(QStringLiteral("hotkeyError_history"))
                 ->text(),
             QStringLiteral("与「截图」冲突"));
  }

  // While a hotkey is being recorded, the program's own grabs would swallow the keys. They must be
  // released on entry and come back however the recording ends: by a key, by Escape or by closing
  // the window.
  void recordingAHotkeySuspendsTheGrabs()
  {
    auto controller = makeController();
    controller->showSettings();
    QVERIFY(!m_hotkeys->registered.isEmpty());
    auto* edit = controller->settingsWindow()->findChild<ui::HotkeyEdit*>(
        QStringLiteral("hotkey_capture"));
    edit->click();
    QVERIFY(edit->isCapturing());
    QVERIFY(m_hotkeys->registered.isEmpty());

    // A settings change while recording keeps the grabs released.
    SettingsConfig c = m_store->config();
    // An enabled hotkey that would normally be registered as soon as the settings change.
    c.editHotkey = {true, KeyCombo::fromKey(Qt::Key_E, Qt::ControlModifier, 0)};
    m_store->update(c);
    QVERIFY(m_hotkeys->registered.isEmpty());

    // A complete combination ends the recording and goes into the settings at once, while the
    // grabs may return a moment later.
    QTest::keyClick(edit, Qt::Key_9, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(!edit->isCapturing());
    QCOMPARE(m_store->config().captureHotkey.combo.key, int(Qt::Key_9));
    // Id 1 must now hold the new combination, not the one from before the recording.
    QTRY_COMPARE(m_hotkeys->registered.value(1), m_store->config().captureHotkey.combo);
    // The other hotkeys have to return too, not just the recorded one.
    QVERIFY(m_hotkeys->registered.contains(8));

    // Escape and a closed window end the recording too.
    edit->click();
    QVERIFY(m_hotkeys->registered.isEmpty());
    QTest::keyClick(edit, Qt::Key_Escape);
    QTRY_VERIFY(!m_hotkeys->registered.isEmpty());
    edit->click();
    QVERIFY(m_hotkeys->registered.isEmpty());
    // Closes the window in the middle of a recording. No key ends it here, so the closing itself
    // has to bring the grabs back.
    controller->settingsWindow()->close();
    QTRY_VERIFY(!controller->settingsWindow());
    QTRY_VERIFY(!m_hotkeys->registered.isEmpty());
  }

  void languageChangeRebuildsAtSamePageAndPlace()
  {
    auto controller = makeController();
    controller->showSettings();
    ui::SettingsWindow* old = controller->settingsWindow();
    // Not the first page, so a new window that ignored the old page would be noticed.
    old->setCurrentPage(6);
    old->move(123, 77);
    // Read back instead of reusing 123 and 77, as the window system may place the window
    // elsewhere.
    const QPoint position = old->pos();
    // The plain pointer dangles once the old window is deleted; this one turns null and can be
    // waited on.
    QPointer<ui::SettingsWindow> guard(old);
    controller->showWelcome();
    QPointer<ui::WelcomeWindow> welcome(controller->welcomeWindow());
    controller->showHistory();
    QPointer<ui::HistoryWindow> history(controller->historyWindow());
    // (Wider than the window's smallest size, which keeps its search hint whole.)
    history->setGeometry(40, 50, 1100, 640);
    // Called directly, without a real change of language. The replacements exist when it returns,
    // while the old windows are deleted later.
    controller->retranslateUi();
    QVERIFY(controller->historyWindow() && controller->historyWindow() != history);
    QCOMPARE(controller->historyWindow()->geometry(), QRect(40, 50, 1100, 640));
    QTRY_VERIFY(!history);
    ui::SettingsWindow* fresh = controller->settingsWindow();
    // The old window still exists at this moment, so the two addresses cannot be the same by
    // chance.
    QVERIFY(fresh && fresh != old);
    QCOMPARE(fresh->currentPage(), 6);
    QCOMPARE(fresh->pos(), position);
    QTRY_VERIFY(!guard);
    QTRY_VERIFY(!welcome);
    // The welcome window is closed and not rebuilt, unlike the settings and history windows.
    QVERIFY(!controller->welcomeWindow());
  }

  // An open window takes a new theme at once, not when it is opened the next time: what it
  // shows turns from light to dark and back.
  void openWindowsFollowTheTheme_data()
  {
    QTest::addColumn<QString>("window");
    QTest::newRow("history keeps no old theme") << QStringLiteral("history");
    QTest::newRow("settings") << QStringLiteral("settings");
    QTest::newRow("image editor home") << QStringLiteral("editor home");
    QTest::newRow("image editor") << QStringLiteral("editor");
  }
  void openWindowsFollowTheTheme()
  {
    QFETCH(QString, window);
    // Light is set outright, so the first measurement does not depend on the system's theme.
    SettingsConfig c = m_store->config();
    c.theme = QStringLiteral("light");
    m_store->update(c);
    auto controller = makeController();
    // Opens the window named by the row, with the image editor as the last case. A repeated call
    // should give the same window, but for the editor it would load a picture again, so the final
    // check asks the accessor there.
    const auto open = [&]() -> QWidget* {
      if (window == QLatin1String("history")) {
        controller->showHistory();
        return controller->historyWindow();
      }
      if (window == QLatin1String("settings")) {
        controller->showSettings();
        return controller->settingsWindow();
      }
      if (window == QLatin1String("editor home")) {
        controller->showEditHome();
        return controller->editHomeWindow();
      }
      QImage image(64, 48, QImage::Format_RGB32);
      // A middle grey, so that the picture pulls the measured lightness to neither side.
      image.fill(QColor(128, 128, 128));
      controller->openEditor(image);
      return controller->editWindow();
    };
    QPointer<QWidget> shown = open();
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    // The mean grey of what the window draws.
    const auto lightness = [&shown] {
      // Scaling to 64 by 64 gives 4096 pixels for a window of any size. grab() draws the widget
      // itself, so other windows on the screen do not matter.
      const QImage image =
          shown->grab().toImage().convertToFormat(QImage::Format_RGB32).scaled(64, 64);
      qint64 sum = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += qGray(image.pixel(x, y));
      return int(sum / (image.width() * image.height()));
    };
    const int light = lightness();
    // Light has to be above 150 and dark below 100. The gap between them keeps a window that
    // changed only in part from passing as either.
    QVERIFY2(light > 150, qPrintable(QString::number(light)));
    c.theme = QStringLiteral("dark");
    m_store->update(c);
    // Measured again until it fits, as the new colours may need a few turns of the event loop.
    QTRY_VERIFY2(lightness() < 100, qPrintable(QStringLiteral("light %1, after the change %2")
                                                     .arg(light)
                                                     .arg(lightness())));
    c.theme = QStringLiteral("light");
    m_store->update(c);
    QTRY_VERIFY2(lightness() > 150, qPrintable(QString::number(lightness())));
    // The same window throughout, not a new one.
    if (window == QLatin1String("editor"))
      QCOMPARE(controller->editWindow(), shown.data());
    else
      QCOMPARE(open(), shown.data());
    shown->close();
  }

  // The window system is told when the first window appears and when the last one goes, not at
  // each window. The state is refreshed by hand after each step, so the list of reports can be
  // compared exactly.
  void appWindowStateFollowsTheWindows()
  {
    auto controller = makeController();
    controller->refreshAppWindowState();
    QVERIFY(m_windows->shown.isEmpty());  // nothing shown: no change to report
    // Remembered because the start may already have activated something; just the increase counts.
    const int activations = m_windows->activations;
    controller->showHistory();
    QVERIFY(m_windows->activations > activations);  // brought forward through the platform
    controller->refreshAppWindowState();
    QCOMPARE(m_windows->shown, QList<bool>{true});
    QVERIFY(controller->appWindowsVisible());
    controller->showSettings();
    controller->historyWindow()->close();
    controller->refreshAppWindowState();
    QCOMPARE(m_windows->shown, QList<bool>{true});  // the settings window still counts
    controller->settingsWindow()->close();
    controller->refreshAppWindowState();
    // With the last window closed, one false follows the one true.
    QCOMPARE(m_windows->shown, (QList<bool>{true, false}));
    // No refresh may have happened yet. It comes once, after the event loop has run.
    QCOMPARE(m_windows->refreshes, 0);
    QTRY_COMPARE(m_windows->refreshes, 1);  // handed on a moment later
    // Editor windows count as well.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    controller->openEditor(image);
    controller->refreshAppWindowState();
    QCOMPARE(m_windows->shown, (QList<bool>{true, false, true}));
    controller->editWindow()->close();
    controller->refreshAppWindowState();
    QCOMPARE(m_windows->shown, (QList<bool>{true, false, true, false}));
  }

  // A closed window is deleted, not hidden: what it held goes with it.
  void closedWindowsAreDeleted_data()
  {
    QTest::addColumn<QString>("window");
    QTest::newRow("history") << QStringLiteral("history");
    QTest::newRow("editor") << QStringLiteral("editor");
    QTest::newRow("editor home") << QStringLiteral("editor home");
  }

  void closedWindowsAreDeleted()
  {
    QFETCH(QString, window);
    auto controller = makeController();
    QPointer<QWidget> shown;
    if (window == QLatin1String("history")) {
      controller->showHistory();
      shown = controller->historyWindow();
    } else if (window == QLatin1String("editor")) {
      // At four bytes a pixel this picture takes about 8.3 MB, the kind of content that must not
      // stay behind with a hidden window.
      QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::darkCyan);
      controller->openEditor(image);
      shown = controller->editWindow();
    } else {
      controller->showEditHome();
      shown = controller->editHomeWindow();
    }
    QVERIFY(shown && shown->isVisible());
    // close() returns false if the window refuses, for instance to ask a question first, so this
    // also checks that it goes without one.
    QVERIFY(shown->close());
    // Turns null when the object is really destroyed; a hidden window would make this wait fail.
    QTRY_VERIFY(!shown);
  }

  void historyWindowIsReusedAndIndexingWaitsForCaptures()
  {
    // Model files only need to be there for indexing to start.
    testkit::StandInOcrModels models;
    QVERIFY(ocr::OcrEngine::isAvailable());
    SettingsConfig c = m_store->config();
    c.historyOcrIndex = true;
    m_store->update(c);
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Stored before the controller starts, so the library has one picture that was not indexed
    // yet.
    const HistoryRecord record =
        CaptureHistory(m_dir.filePath("history")).addCapture(HistoryRecord(), image, image);
    // indexingRecord() gives 0 when nothing is being indexed, so the record needs another id for
    // the checks below to tell the two apart.
    QVERIFY(record.id != 0);

    auto controller = makeController();
    controller->showHistory();
    QPointer<ui::HistoryWindow> first = controller->historyWindow();
    QVERIFY(first);
    controller->showHistory();
    QCOMPARE(controller->historyWindow(), first.data());
    // Counts the real windows, because a second one could exist without the accessor showing it.
    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<ui::HistoryWindow*>(w)) ++windows;
    QCOMPARE(windows, 1);

    // While a capture waits for its grab, the library is left alone.
    controller->startCapture();
    // The same call is made twice. Now it must do nothing, and after the capture has ended it must
    // start on the record.
    controller->indexHistoryNow();
    QCOMPARE(first->indexingRecord(), 0);
    platform::CaptureResult failed;
    // An error and no displays: the capture is over, and no overlay is left to hold up the
    // indexing.
    failed.error = QStringLiteral("no screen");
    controller->onCaptured(failed);  // the capture ends without a picture
    controller->indexHistoryNow();
    QCOMPARE(first->indexingRecord(), record.id);
    QTRY_COMPARE(first->indexingRecord(), 0);  // the run ends, whatever it found
    first->close();
  }

  void filesOpenByTheirKind()
  {
    auto controller = makeController();
    const QString picture = m_dir.filePath("shot.png");
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(picture));
    const QString text = m_dir.filePath("notes.png");  // a picture's name, not its content
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("just words");
    file.close();
    // Both files that cannot be opened come first, so the check that there is no editor is not
    // confused by the good picture.
    controller->openFile(text);
    controller->openFile(m_dir.filePath("missing.png"));
    QVERIFY(!controller->editWindow());
    controller->openFile(picture);
    QVERIFY(controller->editWindow());
    QVERIFY(controller->editWindow()->isVisible());
    controller->editWindow()->close();
  }

  // A file that cannot be opened is named with the reason, whichever way it came (arguments
  // of a first start or a second start's hand-over); nothing is read from a pipe or a device.
  void unopenableFilesAreNamedWithTheReason_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // Folders and pipes get this sentence after their own reason. A text file or a missing one
    // gets the reason of the failed read instead.
    const QString onlyKinds = QStringLiteral("Dravik 只能打开图片和录像（.dravik、.mp4、.mov）。");
    QTest::newRow("folder") << "clips" << "folder" << QStringLiteral("这是一个文件夹。") + onlyKinds;
    QTest::newRow("folder named like a video")
        << "clips.mp4" << "folder" << QStringLiteral("这是一个文件夹。") + onlyKinds;
    QTest::newRow("pipe named like a video")
        << "pipe.mp4" << "pipe" << QStringLiteral("这不是普通文件。") + onlyKinds;
    QTest::newRow("pipe named like a picture")
        << "pipe.png" << "pipe" << QStringLiteral("这不是普通文件。") + onlyKinds;
    QTest::newRow("text") << "notes.txt" << "text" << QStringLiteral("无法读取此文件：不是图片");
    QTest::newRow("missing") << "gone.png" << "none"
                             << QStringLiteral("无法读取此文件：文件不存在或无权访问");
  }
  void unopenableFilesAreNamedWithTheReason()
  {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // A folder of its own for each row, so "gone.png" is really missing and no name is already
    // taken.
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (kind == "folder") {
      QVERIFY(QDir().mkpath(path));
    } else if (kind == "pipe") {
      // Nobody writes to this pipe, and opening such a pipe for reading normally blocks. If the
      // program tried to read it, the test would hang.
      QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "text") {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("just words");
    }
    // Collects the message labels of the dialogs that exist now. It is called before and after the
    // opening, and the label that is new belongs to this row's message.
    const auto texts = [] {
      QList<QLabel*> labels;
      for (QWidget* w : QApplication::topLevelWidgets())
        labels << w->findChildren<QLabel*>(QStringLiteral("dlgText"));
      return labels;
    };
    // Dialogs of earlier rows may still be there, so their labels are noted and left out.
    const QList<QLabel*> before = texts();
    auto controller = makeController();
    controller->openFile(path);
    QLabel* text = nullptr;
    // The lambda is run again on each try and stores the label it finds, so text is set once the
    // wait succeeds.
    QTRY_VERIFY([&] {
      for (QLabel* label : texts())
        if (!before.contains(label)) text = label;
      return text != nullptr;
    }());
    // The message is the reason, an empty line and then the full path.
    QCOMPARE(text->text(), reason + QStringLiteral("\n\n") + path);
    auto* title = text->parentWidget()->findChild<QLabel*>(QStringLiteral("dlgTitle"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("无法打开文件"));
    QVERIFY(!controller->editWindow());
    QVERIFY(!controller->hasVisibleVideoWindow());
  }

  void refusedCaptureExplainsThePermission()
  {
    auto capturer = std::make_unique<RefusingCapturer>();
    RefusingCapturer* refusing = capturer.get();
    auto controller = makeController(std::move(capturer));
    QSignalSpy required(controller.get(), &AppController::permissionRequired);
    // Cards of other tests may still be open, so the test compares with the count from before.
    const int cards = ui::dialogs::openCardCount();
    controller->startCapture();
    QCOMPARE(required.size(), 1);
    QCOMPARE(refusing->requests, 1);
    // The refusal has to be noticed before the capturer is asked for a picture.
    QCOMPARE(refusing->grabs, 0);
    QCOMPARE(ui::dialogs::openCardCount(), cards + 1);  // the help says what to do
  }

  void startStoresTheVersionOnce()
  {
    SettingsConfig c = m_store->config();
    // Differs from the running version, so the first start has something to store.
    c.welcomeShownVersion = QStringLiteral("0.0.1");
    m_store->update(c);
    auto controller = makeController();
    controller->showWelcome();
    ui::WelcomeWindow* window = controller->welcomeWindow();
    QVERIFY(window);
    // Attached after the setup, so the change made above is not counted.
    QSignalSpy spy(m_store.get(), &SettingsStore::changed);
    // Stands for the user pressing the start button of the welcome window.
    emit window->startRequested();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(m_store->config().welcomeShownVersion, appVersion());
    QTRY_VERIFY(!controller->welcomeWindow());
    controller->showWelcome();
    emit controller->welcomeWindow()->startRequested();
    // The version is already stored, so the second start must not write the settings again: the
    // count stays at 1.
    QCOMPARE(spy.count(), 1);
  }
};

// The test slots are found through the meta-object, which for a class in a source file comes from
// the moc output included below.
QTEST_MAIN(TstAppWindows)
#include "tst_appwindows.moc"
