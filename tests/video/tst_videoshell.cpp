// The shell's way into the video editor, on a real display: a package, a plain video, a history
// record and a file that is no recording.

#include "app/appcontroller.h"
#include "cloud/busycard.h"
#include "core/settingsstore.h"
#include "history/capturehistory.h"
#include "record/base/dravikpackage.h"
#include "testkit/cardanswers.h"
#include "testkit/testkit.h"
#include "tests/platform/media/mediafixtures.h"
#include "ui/dialogs/dialogcard.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/actionbutton.h"
#include "ui/kit/toggleswitch.h"
#include "video/videoeditwindow.h"
#include "video/videotimeline.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace dravik;

class TestVideoShell : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void statePaths();
  void packageOpensWithItsTracksAndCamera();
  void historyRecordOpensItsPackageAndState();
  void packageOpenedAsAFileKeepsItsEdits();
  void unreadableFileSaysSoAndLeavesNoWindow();
  void handedOverVideosOpenInTheEditor();
  void exportNoticeGoesAwayUnderAStillPointer();
  void videoWithItsDataCutOffSaysWherePictureEnds();
  void microphoneButtonFollowsTheExportChoice();

 private:
  std::unique_ptr<AppController> makeController()
  {
    AppServices services;
    services.trayEnabled = false;
    services.historyDir = m_dir.filePath("history");
    return std::make_unique<AppController>(m_store.get(), std::move(services));
  }

  QTemporaryDir m_dir;
  std::unique_ptr<SettingsStore> m_store;
  QString m_package;
};

void TestVideoShell::initTestCase()
{
  DRAVIK_REQUIRE_X11();
  testkit::isolateUserFolders();
  const QString video = m_dir.filePath("video.mp4");
  const QString camera = m_dir.filePath("camera.mp4");
  int code = -1;
  testkit::runProgram("ffmpeg", {"-v",        "error",
                                 "-f",        "lavfi",
                                 "-i",        "testsrc=size=320x180:rate=30",
                                 "-f",        "lavfi",
                                 "-i",        "sine=frequency=440",
                                 "-t",        "3",
                                 "-pix_fmt",  "yuv420p",
                                 "-c:v",      "libx264",
                                 "-c:a",      "aac",
                                 "-shortest", "-y",
                                 video},
                      &code);
  if (code != 0) QSKIP("ffmpeg cannot make the test clip");
  testkit::runProgram("ffmpeg",
                      {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=160x160:rate=30", "-t",
                       "3", "-pix_fmt", "yuv420p", "-c:v", "libx264", "-y", camera},
                      &code);
  QCOMPARE(code, 0);
  record::InputTracks tracks;
  tracks.hasInput = true;
  tracks.rw = 320;
  tracks.rh = 180;
  tracks.audio = QStringLiteral("sys");
  for (int i = 0; i < 60; ++i)
    tracks.mouse.append({i * 40.0, QStringLiteral("m"), 100.0 + i, 80.0, 0, 0, {}});
  tracks.mouse.append({1200.0, QStringLiteral("cd"), 160.0, 80.0, 1, 0, {}});
  tracks.mouse.append({1280.0, QStringLiteral("cu"), 160.0, 80.0, 1, 0, {}});
  QFile mouse(m_dir.filePath("mouse.json"));
  QVERIFY(mouse.open(QIODevice::WriteOnly));
  mouse.write(record::writeMouseTrack(tracks));
  mouse.close();
  m_package = m_dir.filePath("rec.DRAVIK");
  QString error;
  QVERIFY2(record::writeDravikPackage(video, mouse.fileName(), {}, camera, m_package, &error),
           qPrintable(error));
}

void TestVideoShell::init()
{
  m_store = std::make_unique<SettingsStore>(m_dir.filePath("settings.ini"));
  SettingsConfig c = m_store->config();
  c.welcomeShownVersion = QStringLiteral("-");
  m_store->update(c);
}

void TestVideoShell::statePaths()
{
  HistoryRecord owned;
  owned.ownedDir = QStringLiteral("/rec/session");
  owned.uuid = QStringLiteral("abc");
  QCOMPARE(AppController::editStatePathFor(owned, "/h"), QStringLiteral("/rec/session/edit.json"));
  HistoryRecord plain;
  plain.uuid = QStringLiteral("abc");
  QCOMPARE(AppController::editStatePathFor(plain, "/h"), QStringLiteral("/h/edits/abc.json"));
  QCOMPARE(AppController::editStatePathFor(HistoryRecord(), "/h"), QString());
}

void TestVideoShell::packageOpensWithItsTracksAndCamera()
{
  auto controller = makeController();
  controller->openRecording(m_package);
  ui::VideoEditWindow* window = controller->videoWindow();
  QVERIFY(window);
  QVERIFY(QTest::qWaitForWindowExposed(window));
  QCOMPARE(window->packagePath(), m_package);
  // The click in the mouse track gave an automatic zoom that undo cannot take away.
  QCOMPARE(window->project().zoom.segments.size(), 1);
  QVERIFY(!window->canUndo());
  QVERIFY(window->hasLane("camera"));
  QVERIFY(window->hasLane("sys"));
  QCOMPARE(window->timeline()->lanes().size(), 2);
  // A second recording while the first shows opens a second window.
  controller->openRecording(m_package);
  QCOMPARE(controller->videoWindowCountForTest(), 2);
  QVERIFY(controller->videoWindow() != window);
  window->close();
  QTRY_COMPARE(controller->videoWindowCountForTest(), 1);
  controller->videoWindow()->close();
}

void TestVideoShell::historyRecordOpensItsPackageAndState()
{
  auto controller = makeController();
  HistoryRecord record;
  record.kind = QStringLiteral("video");
  record.uuid = QStringLiteral("rec-1");
  record.mediaPath = m_dir.filePath("missing.mp4");
  record.projectPath = m_package;
  controller->openHistoryRecording(record);
  ui::VideoEditWindow* window = controller->videoWindow();
  QVERIFY(window && window->isVisible());
  QCOMPARE(window->property("historyUuid").toString(), QStringLiteral("rec-1"));
  window->seekTo(1500);
  QCOMPARE(window->splitAtPlayhead(), QString());
  window->close();
  const QString state = m_dir.filePath("history/edits/rec-1.json");
  QTRY_VERIFY(QFile::exists(state));

  // Opened again, the edit comes back.
  controller->openHistoryRecording(record);
  QTRY_VERIFY(controller->videoWindow());
  QCOMPARE(controller->videoWindow()->keptSegments().size(), 2);
  controller->videoWindow()->close();
}

// "Open recording…" on a package: its edits survive the close like a history recording's, and
// a recording's own package shows the edits its history record shows.
void TestVideoShell::packageOpenedAsAFileKeepsItsEdits()
{
  auto controller = makeController();
  const auto splitAndClose = [&controller] {
    ui::VideoEditWindow* window = controller->videoWindow();
    QVERIFY(window && window->isVisible());
    window->seekTo(1500);
    QCOMPARE(window->splitAtPlayhead(), QString());
    window->close();
    QTRY_COMPARE(controller->videoWindowCountForTest(), 0);
  };
  const auto openedSegments = [&controller](const std::function<void()>& open) {
    open();
    ui::VideoEditWindow* window = controller->videoWindow();
    const int count = window && window->isVisible() ? int(window->keptSegments().size()) : -1;
    if (window) window->close();
    return count;
  };

  // A package anywhere: its edits go beside it.
  const QString loose = m_dir.filePath("loose/clip.dravik");
  QVERIFY(QDir().mkpath(QFileInfo(loose).absolutePath()));
  QVERIFY(QFile::copy(m_package, loose));
  controller->openRecording(loose);
  splitAndClose();
  QVERIFY(QFile::exists(m_dir.filePath("loose/clip.edit.json")));
  QCOMPARE(openedSegments([&] { controller->openRecording(loose); }), 2);
  QTRY_COMPARE(controller->videoWindowCountForTest(), 0);

  // A recording's folder, known to the history: the package and the record share one edit.
  const QString folder = m_dir.filePath("records/r1");
  QVERIFY(QDir().mkpath(folder));
  const QString package = QDir(folder).filePath("recording.dravik");
  QVERIFY(QFile::copy(m_package, package));
  HistoryRecord record;
  record.kind = QStringLiteral("video");
  record.uuid = QStringLiteral("rec-own");
  record.mediaPath = QDir(folder).filePath("video.mp4");
  record.projectPath = package;
  record.ownedDir = folder;
  CaptureHistory(m_dir.filePath("history")).addMedia(record, QImage());
  controller->openRecording(package);
  QCOMPARE(controller->videoWindow()->property("historyUuid").toString(), record.uuid);
  splitAndClose();
  QVERIFY(QFile::exists(QDir(folder).filePath("edit.json")));
  QCOMPARE(openedSegments([&] { controller->openHistoryRecording(record); }), 2);
  QTRY_COMPARE(controller->videoWindowCountForTest(), 0);
  QCOMPARE(openedSegments([&] { controller->openRecording(package); }), 2);
}

void TestVideoShell::unreadableFileSaysSoAndLeavesNoWindow()
{
  auto controller = makeController();
  const QString bogus = m_dir.filePath("not-a-video.mp4");
  QFile f(bogus);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write("nothing to see");
  f.close();
  const int cards = ui::dialogs::openCardCount();
  controller->openRecording(bogus);
  QCOMPARE(ui::dialogs::openCardCount(), cards + 1);
  QTRY_COMPARE(controller->videoWindowCountForTest(), 0);
  ui::dialogs::closeFloating();
}

void TestVideoShell::handedOverVideosOpenInTheEditor()
{
  auto controller = makeController();
  controller->openFile(m_dir.filePath("video.mp4"));
  QVERIFY(controller->videoWindow());
  QVERIFY(controller->videoWindow()->isVisible());
  QVERIFY(controller->videoWindow()->packagePath().isEmpty());
  controller->videoWindow()->close();
}

QTEST_MAIN(TestVideoShell)
// The notice of a finished export comes up where the pointer may rest (over the editor's export
// button): it goes by itself all the same. A pointer moved onto it holds it while it is read.
void TestVideoShell::exportNoticeGoesAwayUnderAStillPointer()
{
  auto controller = makeController();
  controller->openRecording(m_package);
  ui::VideoEditWindow* window = controller->videoWindow();
  QVERIFY(window);
  QVERIFY(QTest::qWaitForWindowExposed(window));
  // Where the notice will show, worked out by a card of its own that is never shown; the pointer
  // rests there before the notice comes up.
  QScreen* screen = QGuiApplication::primaryScreen();
  QCursor::setPos(screen->geometry().center());
  QTRY_COMPARE(QCursor::pos(), screen->geometry().center());
  ui::BusyCard probe;
  probe.showNotice(QCoreApplication::translate("dravik::AppController", "导出完成"),
                   QStringLiteral("second.mp4"));
  probe.placeTopRight(screen->availableGeometry(), 16);
  const QPoint onCard = probe.geometry().center();
  QCursor::setPos(onCard);
  QTRY_COMPARE(QCursor::pos(), onCard);

  emit window->exported(m_dir.filePath("second.mp4"));
  QWidget* card = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == QLatin1String("shellStatusCard")) card = top;
  QVERIFY(card);
  QTRY_VERIFY(card->isVisible());
  QCOMPARE(card->geometry(), probe.geometry());
  QTRY_VERIFY(card->underMouse());
  QTRY_VERIFY_WITH_TIMEOUT(!card->isVisible(), 20000);

  // Moved onto it: it stays while the pointer is there, and goes once the pointer leaves.
  auto* busy = qobject_cast<ui::BusyCard*>(card);
  QVERIFY(busy);
  // On a loaded machine the notice's seconds can run out before the move reaches it; then it
  // comes up again and the pointer moves onto it again.
  bool held = false;
  for (int attempt = 0; attempt < 3 && !held; ++attempt) {
    const QPoint away = window->geometry().center() + QPoint(attempt, 0);
    QCursor::setPos(away);
    QTRY_COMPARE(QCursor::pos(), away);
    emit window->exported(m_dir.filePath("second.mp4"));
    QTRY_VERIFY(card->isVisible());
    // A move made before the card's window is on the screen goes to whatever was under it.
    QVERIFY(QTest::qWaitForWindowExposed(card));
    QCursor::setPos(onCard + QPoint(12, 4));
    QTRY_VERIFY(!card->isVisible() || busy->hideRemainingMs() == -1);
    // Held by the pointer, not gone at the end of its time.
    held = card->isVisible();
  }
  QVERIFY(held);
  QCursor::setPos(window->geometry().center());
  QTRY_VERIFY(busy->hideRemainingMs() > 0);
  QTRY_VERIFY_WITH_TIMEOUT(!card->isVisible(), 20000);
  window->close();
}

// An MP4 whose index is whole but whose data stops half way (a copy that did not finish): the
// editor says from when on it is damaged and its timeline ends where the picture does, instead
// of playing the last picture that decodes to the end of the listed length.
void TestVideoShell::videoWithItsDataCutOffSaysWherePictureEnds()
{
  const QString path = m_dir.filePath("cut-data.mp4");
  int code = -1;
  testkit::runProgram("ffmpeg", {"-v",        "error",
                                 "-f",        "lavfi",
                                 "-i",        "testsrc2=size=640x360:rate=30",
                                 "-f",        "lavfi",
                                 "-i",        "sine=frequency=440:sample_rate=48000",
                                 "-t",        "5",
                                 "-pix_fmt",  "yuv420p",
                                 "-c:v",      "libx264",
                                 "-g",        "30",
                                 "-c:a",      "aac",
                                 "-movflags", "+faststart",
                                 "-shortest", "-y",
                                 path},
                      &code);
  QCOMPARE(code, 0);
  auto controller = makeController();
  const int cards = ui::dialogs::openCardCount();
  // Whole, it opens at its full length without a word.
  const QString whole = m_dir.filePath("whole-data.mp4");
  QVERIFY(QFile::copy(path, whole));
  controller->openRecording(whole);
  QVERIFY(controller->videoWindow());
  QVERIFY2(std::abs(controller->videoWindow()->durationMs() - 5000.0) < 50.0,
           qPrintable(QString::number(controller->videoWindow()->durationMs())));
  QCOMPARE(ui::dialogs::openCardCount(), cards);
  controller->videoWindow()->close();
  QTRY_COMPARE(controller->videoWindowCountForTest(), 0);
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(file.size() / 2));
  }
  // What the file is, as a tool of its own reads it: every frame listed, fewer decode.
  const QJsonObject probed =
      QJsonDocument::fromJson(
          testkit::runProgram(
              "ffprobe",
              {"-v", "quiet", "-select_streams", "v:0", "-show_entries",
               "stream=nb_frames:format=duration:frame=pts_time", "-of", "json", path},
              &code))
          .object();
  QCOMPARE(code, 0);
  QCOMPARE(probed.value("streams").toArray().first().toObject().value("nb_frames").toString(),
           QStringLiteral("150"));
  QCOMPARE(qRound(probed.value("format").toObject().value("duration").toString().toDouble()), 5);
  const QJsonArray frames = probed.value("frames").toArray();
  QVERIFY2(frames.size() > 20 && frames.size() < 120, qPrintable(QString::number(frames.size())));
  double lastFrame = 0;
  for (const QJsonValue& frame : frames)
    lastFrame = std::max(lastFrame, frame.toObject().value("pts_time").toString().toDouble());
  const double pictureEndMs = (lastFrame + 1.0 / 30.0) * 1000.0;

  controller->openRecording(path);
  ui::VideoEditWindow* window = controller->videoWindow();
  QVERIFY(window);
  QVERIFY(QTest::qWaitForWindowExposed(window));
  // The timeline ends with the last frame that decodes, within a frame.
  const QString lengths = QStringLiteral("editor %1 ms, timeline %2 ms, picture %3 ms")
                              .arg(window->durationMs())
                              .arg(window->timeline()->duration())
                              .arg(pictureEndMs);
  QVERIFY2(std::abs(window->durationMs() - pictureEndMs) <= 34.0, qPrintable(lengths));
  QVERIFY2(std::abs(window->timeline()->duration() - pictureEndMs) <= 34.0, qPrintable(lengths));
  // And the user is told, with the time the damage starts at.
  QCOMPARE(ui::dialogs::openCardCount(), cards + 1);
  ui::dialogs::DialogCard* card = ui::dialogs::activeCard(window);
  QVERIFY(card);
  const QString said = card->title() + QLatin1Char('\n') + card->text();
  const int tenths = int(window->durationMs() / 100.0);
  const QString when =
      QStringLiteral("0:%1.%2").arg(tenths / 10, 2, 10, QLatin1Char('0')).arg(tenths % 10);
  QVERIFY2(said.contains(QStringLiteral("已损坏")) && said.contains(when),
           qPrintable(said + QStringLiteral(" / ") + when));
  QVERIFY(testkit::answerCard(card, 0));
  window->close();
  QTRY_COMPARE(controller->videoWindowCountForTest(), 0);
}

// The export dialog's sound switches and the transport's buttons show one state: the
// microphone switched off for an export is off on the button after it, and on again after an
// export that switched it back on. The exported files follow the dialog.
void TestVideoShell::microphoneButtonFollowsTheExportChoice()
{
  // System sound a 1500 Hz tone, the microphone 700 Hz, as a recording with both writes them.
  const QString clip = m_dir.filePath("voices.mp4");
  int code = -1;
  testkit::runProgram("ffmpeg", {"-v",       "error",
                                 "-f",       "lavfi",
                                 "-i",       "testsrc=size=320x180:rate=30",
                                 "-f",       "lavfi",
                                 "-i",       "sine=frequency=1500:sample_rate=48000",
                                 "-f",       "lavfi",
                                 "-i",       "sine=frequency=700:sample_rate=48000",
                                 "-t",       "2",
                                 "-map",     "0:v",
                                 "-map",     "1:a",
                                 "-map",     "2:a",
                                 "-pix_fmt", "yuv420p",
                                 "-c:v",     "libx264",
                                 "-c:a",     "aac",
                                 "-ac",      "2",
                                 "-y",       clip},
                      &code);
  QCOMPARE(code, 0);
  auto controller = makeController();
  controller->openRecording(clip);
  ui::VideoEditWindow* window = controller->videoWindow();
  QVERIFY(window);
  QVERIFY(QTest::qWaitForWindowExposed(window));
  auto* micButton = window->findChild<ui::ActionButton*>(QStringLiteral("videoMicrophone"));
  QVERIFY(micButton && micButton->isVisible());
  const auto buttonSaysOn = [micButton] {
    return micButton->isChecked() && micButton->iconRef() == ui::IconRef("ed_mic");
  };
  const auto buttonSaysOff = [micButton] {
    return !micButton->isChecked() && micButton->iconRef() == ui::IconRef("ed_micOff");
  };
  QVERIFY(buttonSaysOn());

  QString target;
  ui::dialogs::setFileDialogHook([&target](const platform::FileDialogRequest&) {
    return std::optional<QList<QString>>(QList<QString>{target});
  });
  const auto cleanup = qScopeGuard([] { ui::dialogs::setFileDialogHook({}); });
  // One export through the dialog, its microphone switch clicked; the switch's state before
  // the click is handed back.
  const auto exportFlippingMicrophone = [&](const QString& out, bool* switchWasOn) {
    target = out;
    window->requestExport(false);
    ui::dialogs::DialogCard* card = ui::dialogs::activeCard(window);
    QVERIFY(card);
    QVERIFY(QTest::qWaitForWindowExposed(card->window()));
    const QList<ui::ToggleSwitch*> switches = card->findChildren<ui::ToggleSwitch*>();
    QCOMPARE(switches.size(), 2);  // system sound, then the microphone
    ui::ToggleSwitch* mic = switches.at(1);
    *switchWasOn = mic->isChecked();
    QTest::mouseClick(mic, Qt::LeftButton, {}, mic->rect().center());
    QTRY_COMPARE(mic->isChecked(), !*switchWasOn);
    QAbstractButton* start = nullptr;
    for (QAbstractButton* b : card->findChildren<QAbstractButton*>())
      if (b->text() == QStringLiteral("开始导出")) start = b;
    QVERIFY(start);
    QSignalSpy exported(window, &ui::VideoEditWindow::exported);
    QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
    QTRY_COMPARE_WITH_TIMEOUT(exported.size(), 1, 60000);
  };
  const auto voiceLevel = [](const QString& file) {
    return mediatest::toneLevel(mediatest::decodeAudio(file, 0), 700);
  };

  bool wasOn = false;
  const QString silent = m_dir.filePath("no-voice.mp4");
  exportFlippingMicrophone(silent, &wasOn);
  QVERIFY(wasOn);
  QVERIFY2(voiceLevel(silent) < 0.01, qPrintable(QString::number(voiceLevel(silent))));
  QVERIFY(!window->project().micAudio.on);
  QVERIFY2(buttonSaysOff(), qPrintable(QStringLiteral("checked %1, icon %2")
                                           .arg(micButton->isChecked())
                                           .arg(micButton->iconRef().key)));

  // The choice is an edit like the button's: undo takes it back, on the button too.
  QCOMPARE(window->nextUndoName(), QStringLiteral("声音开关"));
  window->undo();
  QVERIFY(buttonSaysOn());
  window->redo();
  QVERIFY(buttonSaysOff());

  const QString voiced = m_dir.filePath("voice.mp4");
  exportFlippingMicrophone(voiced, &wasOn);
  QVERIFY(!wasOn);
  QVERIFY2(voiceLevel(voiced) > 0.03, qPrintable(QString::number(voiceLevel(voiced))));
  QVERIFY(window->project().micAudio.on);
  QVERIFY2(buttonSaysOn(), qPrintable(QStringLiteral("checked %1, icon %2")
                                          .arg(micButton->isChecked())
                                          .arg(micButton->iconRef().key)));
  window->close();
  QTRY_COMPARE(controller->videoWindowCountForTest(), 0);
}

#include "tst_videoshell.moc"
