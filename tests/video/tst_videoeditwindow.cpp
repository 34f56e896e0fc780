#include "video/videoeditwindow.h"

#include "cloud/busycard.h"
#include "core/translationmanager.h"
#include "imaging/colorbackground.h"
#include "record/base/dravikpackage.h"
#include "record/base/unfinishedfiles.h"
#include "tests/platform/media/mediafixtures.h"
#include "testkit/showntexts.h"
#include "testkit/testkit.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/chip.h"
#include "ui/kit/railiconbutton.h"
#include "ui/kit/segmentedcontrol.h"
#include "video/videocanvas.h"
#include "video/videotimeline.h"
#include "videomodel/projectjson.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cerrno>

using dravik::ui::VideoEditWindow;

namespace {

// A window that loaded the generated 4-second clip, with a controllable undo clock.
struct Loaded {
  VideoEditWindow window{dravik::SettingsConfig()};
  qint64 now = 1000000;
  explicit Loaded(const QString& video, const QString& statePath = {})
  {
    window.setClockForTests([this] { return now; });
    window.setStatePath(statePath);
    window.resize(1280, 800);
    QVERIFY(window.loadVideo(video, dravik::record::InputTracks(), QString(), QString()));
  }
};

// The entries of a ZIP file as unzip lists them, in the archive's order.
QStringList zipEntries(const QString& path)
{
  int code = -1;
  const QByteArray out = dravik::testkit::runProgram("zipinfo", {"-1", path}, &code);
  return code == 0 ? QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts) : QStringList();
}

QByteArray entryBytes(const QString& path, const QString& entry)
{
  int code = -1;
  const QByteArray out = dravik::testkit::runProgram("unzip", {"-p", path, entry}, &code);
  return code == 0 ? out : QByteArray();
}

QByteArray entryHash(const QString& path, const QString& entry)
{
  const QByteArray bytes = entryBytes(path, entry);
  return bytes.isEmpty() ? QByteArray()
                         : QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Whether unzip finds every entry of the archive whole (their checksums included).
bool zipIsWhole(const QString& path)
{
  int code = -1;
  dravik::testkit::runProgram("unzip", {"-tqq", path}, &code);
  return code == 0;
}

// The uncompressed size of an entry as unzip lists it; -1 when it is not there.
qint64 entrySize(const QString& path, const QString& entry)
{
  int code = -1;
  const QByteArray out = dravik::testkit::runProgram("unzip", {"-l", path}, &code);
  for (const QByteArray& line : out.split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (code == 0 && fields.size() == 4 && fields.last() == entry.toUtf8())
      return fields.first().toLongLong();
  }
  return -1;
}

// The files beside a package that are none of the user's: temporaries of a save.
QStringList temporariesIn(const QString& folder)
{
  return QDir(folder).entryList({"*.part", "*.tmp", "*.dravik.*"}, QDir::Files | QDir::Hidden);
}

// Saves the window's recording as a package at target in the background and waits for the
// result; true when it was saved there.
bool saveAndWait(VideoEditWindow& w, const QString& target)
{
  QSignalSpy saved(&w, &VideoEditWindow::packageSaved);
  if (!w.writeDravikTo(target)) return false;
  if (!QTest::qWaitFor([&w] { return !w.isSavingPackage(); }, 60000)) return false;
  return saved.size() == 1 && saved.first().first().toString() == target;
}

using dravik::testkit::shownTexts;

// A window on the test clip, shown, showing its first frame and the background page made for
// it (made again once the frame is there, shown with the next turn of the event loop).
bool showLoaded(Loaded& l)
{
  l.window.show();
  const QWidget* page = l.window.sidePage(VideoEditWindow::Background);
  return QTest::qWaitForWindowExposed(&l.window) &&
         QTest::qWaitFor([&l] { return !l.window.canvas()->currentFrame().isNull(); }, 5000) &&
         QTest::qWaitFor(
             [page] {
               const QList<QLabel*> labels = page->findChildren<QLabel*>();
               return std::any_of(labels.begin(), labels.end(),
                                  [](const QLabel* label) { return label->isVisible(); });
             },
             5000);
}

// The window's pixels with the given side page in front.
QImage pageLook(VideoEditWindow& w, int section)
{
  w.showSection(section);
  return w.grab().toImage();
}

}  // namespace

class TestVideoEditWindow : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void formatsEditTime_data();
  void formatsEditTime();
  void namesPositions();
  void missingVideoDoesNotLoad();
  void damagedInputsSayWhy_data();
  void damagedInputsSayWhy();
  void splitsDeletesAndExplainsRefusals();
  void undoMergesRepeatsAndKeepsThirtySteps();
  void undoRestoresStructureNotStyle();
  void undoNamesItsStepAndLeavesStyleAlone();
  void styleBelongsToTheOpenRecording();
  void generatedBackgroundFollowsItsStyle();
  void oneStateWriteAfterABurstOfEdits();
  void stateRestoresOnlyForTheSameRecording_data();
  void stateRestoresOnlyForTheSameRecording();
  void restoredSegmentsAreCheckedSortedAndMerged();
  void sidePanelCollapsesAndRailReopens();
  void storedBottomHeightIsClamped_data();
  void storedBottomHeightIsClamped();
  void firstOpenWritesTheDefaultsMarker();
  void packageSaveCopiesAndNeverEatsItsSource();
  void projectOpensWithItsEdit_data();
  void projectOpensWithItsEdit();
  void pictureBackgroundTravelsWithTheProject();
  void unusableSavedEditOpensTheRecordingUnedited_data();
  void unusableSavedEditOpensTheRecordingUnedited();
  void exportEndsInTheSignalOrSilentlyWhenCancelled();
  void packageSaveLeavesTheWindowFree();
  void closeDuringPackageSave_data();
  void closeDuringPackageSave();
  void headerAndZoomRangeReadEditedTime();
  void keyTrackShowsKeyCaptionsUntilTheEditSaysOtherwise();
  void backgroundTilesShowWhatTheyApply_data();
  void openWindowFollowsTheLanguage_data();
  void openWindowFollowsTheLanguage();
  void openWindowFollowsTheTheme_data();
  void openWindowFollowsTheTheme();
  void backgroundPageKeepsItsColumnsWhenMadeAgain_data();
  void backgroundPageKeepsItsColumnsWhenMadeAgain();
  void microphoneTrackIsShownAndExported_data();
  void microphoneTrackIsShownAndExported();
  void backgroundTilesShowWhatTheyApply();

 private:
  // The test clip with a long stretch of padding the player skips: a recording whose package
  // takes a while to write.
  QString bigClip();

  QTemporaryDir m_dir;
  QString m_video;
  QString m_bigClip;
};

void TestVideoEditWindow::initTestCase()
{
  dravik::testkit::isolateUserFolders();
  QVERIFY(m_dir.isValid());
  m_video = m_dir.filePath("clip.mp4");
  int code = -1;
  dravik::testkit::runProgram("ffmpeg",
                              {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=320x180:rate=30",
                               "-t", "4", "-pix_fmt", "yuv420p", "-c:v", "libx264", "-y", m_video},
                              &code);
  if (code != 0) QSKIP("ffmpeg cannot make the test clip");
}

void TestVideoEditWindow::formatsEditTime_data()
{
  QTest::addColumn<double>("ms");
  QTest::addColumn<QString>("text");
  QTest::newRow("minutes, seconds, tenths") << 75432.0 << "1:15.4";
  QTest::newRow("under a tenth") << 5.0 << "0:00.0";
  QTest::newRow("negative reads zero") << -300.0 << "0:00.0";
  QTest::newRow("past an hour keeps minutes") << 3725000.0 << "62:05.0";
}

void TestVideoEditWindow::formatsEditTime()
{
  QFETCH(double, ms);
  QFETCH(QString, text);
  QCOMPARE(dravik::ui::formatEditTime(ms), text);
}

void TestVideoEditWindow::namesPositions()
{
  QCOMPARE(dravik::ui::positionName(0.2, 0.8), QStringLiteral("左下"));
  QCOMPARE(dravik::ui::positionName(0.5, 0.5), QStringLiteral("居中"));
  QCOMPARE(dravik::ui::positionName(0.76, 0.25), QStringLiteral("右中"));
  QCOMPARE(dravik::ui::positionName(1.0, 0.0), QStringLiteral("右上"));
}

void TestVideoEditWindow::missingVideoDoesNotLoad()
{
  VideoEditWindow window{dravik::SettingsConfig()};
  QVERIFY(!window.loadVideo(m_dir.filePath("absent.mp4"), {}, {}, {}));
  QCOMPARE(window.splitAtPlayhead(), QStringLiteral("请先加载视频"));
  window.togglePlay();
  QVERIFY(!window.isPlaying());
}

void TestVideoEditWindow::damagedInputsSayWhy_data()
{
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("error");    // why it did not open, or empty
  QTest::addColumn<QString>("leftOut");  // what an opened package lost, or empty
  QTest::newRow("mp4 cut short") << "cut"
                                 << "不完整或已损坏"
                                 << "";
  QTest::newRow("not a zip") << "garbage"
                             << "不是完整的 Dravik 录制"
                             << "";
  QTest::newRow("zip cut short") << "zipcut"
                                 << "不是完整的 Dravik 录制"
                                 << "";
  QTest::newRow("package with a cut video") << "cutinside"
                                            << "录制里的视频无法打开"
                                            << "";
  QTest::newRow("pointer track unreadable") << "badmouse"
                                            << ""
                                            << "指针记录已损坏";
  QTest::newRow("some key lines broken") << "somekeys"
                                         << ""
                                         << "按键记录中有 2 行已损坏";
  QTest::newRow("whole package") << "good"
                                 << ""
                                 << "";
}

void TestVideoEditWindow::damagedInputsSayWhy()
{
  QFETCH(QString, kind);
  QFETCH(QString, error);
  QFETCH(QString, leftOut);
  const auto write = [this](const QString& name, const QByteArray& bytes) {
    QFile f(m_dir.filePath(name));
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return f.fileName();
  };
  QFile clip(m_video);
  QVERIFY(clip.open(QIODevice::ReadOnly));
  const QByteArray video = clip.readAll();
  const QString cut = write("cut.mp4", video.left(video.size() / 2));
  const QString mouse =
      write("m.json", kind == "badmouse" ? "{\"h\":1,\"rw\":32\n{\"e\":\"cd\"" : "{\"h\":1}\n");
  const QString keys = write(
      "k.json", kind == "somekeys" ? "{\"e\":\"kd\",\"t\":5,\"k\":65}\nxx\n{\"e\":\"ku\"" : "");
  const QString package = m_dir.filePath(kind + ".dravik");
  QString why;
  QVERIFY2(dravik::record::writeDravikPackage(kind == "cutinside" ? cut : m_video, mouse, keys, {},
                                              package, &why),
           qPrintable(why));
  if (kind == "garbage") write(kind + ".dravik", QByteArray(3000, 'z'));
  if (kind == "zipcut") {
    QFile f(package);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.resize(f.size() - 30));
  }

  VideoEditWindow window{dravik::SettingsConfig()};
  QString lost;
  const bool opened = kind == "cut" ? window.loadVideo(cut, {}, {}, {}, &why)
                                    : window.openDravik(package, &why, &lost);
  QCOMPARE(opened, error.isEmpty());
  if (!opened) QVERIFY2(why.contains(error), qPrintable(why));
  QCOMPARE(lost.isEmpty(), leftOut.isEmpty());
  QVERIFY2(lost.contains(leftOut), qPrintable(lost));
}

void TestVideoEditWindow::splitsDeletesAndExplainsRefusals()
{
  Loaded l(m_video);
  VideoEditWindow& w = l.window;
  QVERIFY(std::abs(w.durationMs() - 4000.0) < 50.0);
  QVERIFY(!w.deleteSegment(0));  // the only kept segment stays

  w.seekTo(50);
  QCOMPARE(w.splitAtPlayhead(),
           QStringLiteral("播放头离片段边缘太近：两端各留 100ms 以上才能分割"));
  w.seekTo(2000);
  QCOMPARE(w.splitAtPlayhead(), QString());
  QCOMPARE(w.keptSegments().size(), 2);
  QCOMPARE(w.project().segments.size(), 2);

  // Deleting the segment under the playhead moves it to the next kept start, here the end.
  QVERIFY(w.deleteSegment(1));
  QCOMPARE(w.keptSegments().size(), 1);
  QCOMPARE(w.project().trimEndMs, 2000.0);
  QCOMPARE(w.playhead(), 2000.0);

  QCOMPARE(w.splitOnLane("camera"), QStringLiteral("这段录制里没有这条轨道"));
  QVERIFY(!w.hasLane("mic"));
}

void TestVideoEditWindow::undoMergesRepeatsAndKeepsThirtySteps()
{
  Loaded l(m_video);
  VideoEditWindow& w = l.window;
  // The same key within 900 ms is one step, a pause of 900 ms or more starts another.
  w.pushUndo("zoom-level");
  l.now += 500;
  w.pushUndo("zoom-level");
  QCOMPARE(w.undoDepth(), 1);
  l.now += 1000;
  w.pushUndo("zoom-level");
  QCOMPARE(w.undoDepth(), 2);
  w.pushUndo("zoom-strength");
  QCOMPARE(w.undoDepth(), 3);
  w.pushUndo(QString());
  w.pushUndo(QString());
  QCOMPARE(w.undoDepth(), 5);  // an empty key never merges

  for (int i = 0; i < 40; ++i) w.pushUndo(QStringLiteral("k%1").arg(i));
  QCOMPARE(w.undoDepth(), VideoEditWindow::kUndoDepth);

  // Two splits inside 900 ms are one step: undo takes both cuts away.
  Loaded m(m_video);
  m.window.seekTo(1000);
  QCOMPARE(m.window.splitAtPlayhead(), QString());
  m.now += 300;
  m.window.seekTo(3000);
  QCOMPARE(m.window.splitAtPlayhead(), QString());
  QCOMPARE(m.window.keptSegments().size(), 3);
  m.window.undo();
  QCOMPARE(m.window.keptSegments().size(), 1);
  QVERIFY(m.window.canRedo());
  m.window.redo();
  QCOMPARE(m.window.keptSegments().size(), 3);
  // A new edit after an undo clears redo.
  m.window.undo();
  m.window.seekTo(2000);
  QCOMPARE(m.window.splitAtPlayhead(), QString());
  QVERIFY(!m.window.canRedo());
}

void TestVideoEditWindow::undoRestoresStructureNotStyle()
{
  Loaded l(m_video);
  VideoEditWindow& w = l.window;
  w.addZoomSegment(1500);
  QCOMPARE(w.project().zoom.segments.size(), 1);
  w.project().cursor.size = 40;  // a style change between the edits
  l.now += 2000;
  w.seekTo(1000);
  QCOMPARE(w.splitAtPlayhead(), QString());
  w.undo();
  w.undo();
  QCOMPARE(w.project().zoom.segments.size(), 0);
  QCOMPARE(w.keptSegments().size(), 1);
  QCOMPARE(w.project().cursor.size, 40.0);
  QVERIFY(!w.canUndo());
}

namespace {

// A slider of the background page, as the user moves it.
QSlider* backgroundSlider(VideoEditWindow& w, const char* name)
{
  // Pages rebuilt by a load go later; only the live one counts.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return w.findChild<QSlider*>(QLatin1String(name));
}

QString undoTip(VideoEditWindow& w)
{
  auto* button = w.findChild<QAbstractButton*>("videoUndo");
  return button ? button->toolTip() : QStringLiteral("no undo button");
}

}  // namespace

// Style settings are no undo steps: Ctrl+Z takes back the zoom edits only, the buttons and the
// header say which edit goes back, and the margin and corner stay as set.
void TestVideoEditWindow::undoNamesItsStepAndLeavesStyleAlone()
{
  Loaded l(m_video);
  VideoEditWindow& w = l.window;
  w.addZoomSegment(1500);
  QCOMPARE(w.project().zoom.segments.size(), 1);
  const double width = w.project().zoom.segments.first().w;
  l.now += 2000;
  w.pushUndo(QStringLiteral("zoom-level"));
  w.project().zoom.segments[0].w = width / 2;
  QSlider* margin = backgroundSlider(w, "bg-padding");
  QSlider* corner = backgroundSlider(w, "bg-corner");
  QVERIFY(margin && corner);
  margin->setValue(70);
  corner->setValue(5);
  QCOMPARE(w.project().bg.padding, 70.0);
  QVERIFY2(undoTip(w).contains(QStringLiteral("缩放倍数")), qPrintable(undoTip(w)));

  QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(w.project().zoom.segments.size(), 1);
  QCOMPARE(w.project().zoom.segments.first().w, width);
  QVERIFY2(w.hintText().contains(QStringLiteral("缩放倍数")), qPrintable(w.hintText()));
  QVERIFY2(undoTip(w).contains(QStringLiteral("添加缩放")), qPrintable(undoTip(w)));
  QCOMPARE(w.nextRedoName(), QStringLiteral("缩放倍数"));

  QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(w.project().zoom.segments.size(), 0);
  QVERIFY(!w.canUndo());
  QCOMPARE(undoTip(w), QStringLiteral("撤销  Ctrl+Z"));
  QCOMPARE(w.project().bg.padding, 70.0);
  QCOMPARE(w.project().bg.cornerRadius, 5.0);

  // Redo brings the steps back in order and names them too.
  QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(w.project().zoom.segments.size(), 1);
  QCOMPARE(w.nextRedoName(), QStringLiteral("缩放倍数"));
  QCOMPARE(w.nextUndoName(), QStringLiteral("添加缩放"));
}

// Two recordings in one window: every style value is the open recording's own, and nothing of
// the one before carries over.
void TestVideoEditWindow::styleBelongsToTheOpenRecording()
{
  const QString stateA = m_dir.filePath("style/a.json");
  const QString stateB = m_dir.filePath("style/b.json");
  {
    Loaded b(m_video, stateB);
    b.window.project().bg.shadowSize = 15;
    b.window.project().bg.padding = 12;
    b.window.persistState(false);
  }
  Loaded l(m_video, stateA);
  VideoEditWindow& w = l.window;
  QSlider* shadow = backgroundSlider(w, "bg-shadow");
  QVERIFY(shadow);
  shadow->setValue(33);
  QCOMPARE(w.project().bg.shadowSize, 33.0);

  w.setStatePath(stateB);
  QVERIFY(w.loadVideo(m_video, dravik::record::InputTracks(), QString(), QString()));
  QCOMPARE(w.project().bg.shadowSize, 15.0);
  QCOMPARE(w.project().bg.padding, 12.0);
  shadow = backgroundSlider(w, "bg-shadow");
  QVERIFY(shadow);
  QCOMPARE(shadow->value(), 15);

  // A recording without its own state starts where a fresh window would.
  const double fresh = VideoEditWindow(dravik::SettingsConfig()).project().bg.shadowSize;
  w.setStatePath(m_dir.filePath("style/c.json"));
  QVERIFY(w.loadVideo(m_video, dravik::record::InputTracks(), QString(), QString()));
  QCOMPARE(w.project().bg.shadowSize, fresh);

  // And the first recording kept its own value.
  w.setStatePath(stateA);
  QVERIFY(w.loadVideo(m_video, dravik::record::InputTracks(), QString(), QString()));
  QCOMPARE(w.project().bg.shadowSize, 33.0);
  QCOMPARE(backgroundSlider(w, "bg-shadow")->value(), 33);
}

void TestVideoEditWindow::generatedBackgroundFollowsItsStyle()
{
  Loaded l(m_video);
  VideoEditWindow& w = l.window;
  QTRY_VERIFY_WITH_TIMEOUT(!w.canvas()->currentFrame().isNull(), 5000);
  w.project().bg.type = dravik::edit::BackgroundType::Generated;
  w.project().bg.padding = 60;
  // Background pixels only: the padding's corner of the composed frame.
  const auto corner = [&w] {
    const QImage picture = w.canvas()->renderScaled(1.0);
    return picture.isNull() ? QImage() : picture.copy(2, 2, 12, 12);
  };
  QList<QImage> corners;
  for (const char* style : {"wavy-waves", "blur-dot", "grid-array", "wavy-waves"}) {
    w.project().bg.genStyle = QLatin1String(style);
    w.onEditsChanged(false);
    corners << corner();
    QVERIFY(!corners.last().isNull());
  }
  QVERIFY2(corners.at(0) != corners.at(1), "changing the style changes the picture");
  QVERIFY(corners.at(1) != corners.at(2));
  QCOMPARE(corners.at(3), corners.at(0));  // same style, same seed: the same picture again

  // The seed and the colours make a new picture too.
  w.project().bg.genSeed += 7;
  w.onEditsChanged(false);
  const QImage reseeded = corner();
  QVERIFY(reseeded != corners.at(3));
  w.project().bg.genColors = QStringList{"#102030", "#F0E0D0"};
  w.onEditsChanged(false);
  QVERIFY(corner() != reseeded);

  // The canvas keeps its background between video frames; a new look still reaches the screen.
  const auto painted = [&w] {
    const QImage shown = w.canvas()->grab().toImage();  // lays the window out first
    return shown.pixel(w.canvas()->frameRect().topLeft().toPoint() + QPoint(4, 4));
  };
  w.project().bg.type = dravik::edit::BackgroundType::Color;
  for (const char* colour : {"#FF0000", "#0000FF"}) {
    w.project().bg.color = QLatin1String(colour);
    w.onEditsChanged(false);
    QCOMPARE(QColor(painted()).name(), QString(colour).toLower());
  }
}

void TestVideoEditWindow::oneStateWriteAfterABurstOfEdits()
{
  const QString state = m_dir.filePath("burst/edit.json");
  Loaded l(m_video, state);
  VideoEditWindow& w = l.window;
  QSignalSpy edited(&w, &VideoEditWindow::stateEdited);
  QTest::qWait(700);  // the load's own save: the first write never counts as a change
  QVERIFY(QFile::exists(state));
  QCOMPARE(edited.size(), 0);
  QFile::remove(state);

  for (int i = 0; i < 10; ++i) {
    w.seekTo(300 + i * 300);
    w.setAudioTracks(i % 2 == 0, true);
    QTest::qWait(100);
    QVERIFY(!QFile::exists(state));
  }
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(state), 2000);
  QCOMPARE(edited.size(), 1);
  const QImage thumb = edited.first().first().value<QImage>();
  QVERIFY(!thumb.isNull() || w.canvas()->currentFrame().isNull());
  if (!thumb.isNull()) QVERIFY(std::max(thumb.width(), thumb.height()) <= 720);

  // The same content again is written but is no change.
  w.persistState(true);
  QCOMPARE(edited.size(), 1);
}

void TestVideoEditWindow::stateRestoresOnlyForTheSameRecording_data()
{
  QTest::addColumn<double>("offsetMs");
  QTest::addColumn<bool>("restored");
  QTest::newRow("40 ms off is the same recording") << 40.0 << true;
  QTest::newRow("60 ms off is another one") << 60.0 << false;
}

void TestVideoEditWindow::stateRestoresOnlyForTheSameRecording()
{
  QFETCH(double, offsetMs);
  QFETCH(bool, restored);
  const QString state = m_dir.filePath(QStringLiteral("offset%1.json").arg(offsetMs));
  {
    Loaded first(m_video, state);
    first.window.seekTo(1500);
    QCOMPARE(first.window.splitAtPlayhead(), QString());
    first.window.persistState(false);
  }
  QFile file(state);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
  file.close();
  object.insert("durationMs", object.value("durationMs").toDouble() + offsetMs);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(QJsonDocument(object).toJson());
  file.close();

  Loaded second(m_video, state);
  QCOMPARE(second.window.keptSegments().size(), restored ? 2 : 1);
}

void TestVideoEditWindow::restoredSegmentsAreCheckedSortedAndMerged()
{
  const QString state = m_dir.filePath("segments.json");
  double duration = 0;
  {
    Loaded first(m_video, state);
    duration = first.window.durationMs();
    first.window.persistState(false);
  }
  QFile file(state);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
  file.close();
  // Out of order, one past the end by 2 ms, one empty, one 0.5 ms past the end.
  const QJsonArray segments{QJsonArray{2500.0, duration + 0.5}, QJsonArray{0.0, 1000.0},
                            QJsonArray{1200.0, duration + 2.0}, QJsonArray{1100.0, 1100.0}};
  object.insert("segments", segments);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(QJsonDocument(object).toJson());
  file.close();

  Loaded second(m_video, state);
  const auto& kept = second.window.keptSegments();
  QCOMPARE(kept.size(), 2);
  QCOMPARE(kept.at(0).start, 0.0);
  QCOMPARE(kept.at(1).start, 2500.0);
  QCOMPARE(second.window.project().trimEndMs, -1.0);
}

void TestVideoEditWindow::sidePanelCollapsesAndRailReopens()
{
  Loaded l(m_video);
  VideoEditWindow& w = l.window;
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  auto* collapse = w.findChild<QAbstractButton*>("videoSideCollapse");
  auto* expand = w.findChild<QAbstractButton*>("videoPanelToggle");
  auto* stack = w.findChild<QStackedWidget*>("sidePanel");
  QVERIFY(collapse && expand && stack);
  QVERIFY(stack->isVisible());
  QVERIFY(!expand->isVisible());

  collapse->click();
  QVERIFY(!w.isSidePanelOpen());
  QVERIFY(!stack->isVisible());
  QVERIFY(expand->isVisible());
  QVERIFY(w.findChild<QWidget*>("rail")->isVisible());
  collapse->click();  // hidden now: a second collapse changes nothing
  expand->click();
  QVERIFY(stack->isVisible());

  // A rail button opens the panel on its page; the camera page lets the bubble be dragged.
  w.setSidePanelOpen(false);
  for (auto* b : w.findChild<QWidget*>("rail")->findChildren<QAbstractButton*>()) {
    if (b->property("section").toInt() == VideoEditWindow::Camera) b->click();
  }
  QVERIFY(w.isSidePanelOpen());
  QCOMPARE(stack->currentIndex(), int(VideoEditWindow::Camera));
  QCOMPARE(w.canvas()->dragTarget(), dravik::ui::VideoCanvas::DragCamera);
  w.showSection(VideoEditWindow::Keys);
  QCOMPARE(w.canvas()->dragTarget(), dravik::ui::VideoCanvas::DragKeys);

  // Leaving the zoom page clears the zoom selection.
  w.addZoomSegment(2000);
  QCOMPARE(w.selectedZoomSegment(), 0);
  w.showSection(VideoEditWindow::Background);
  QCOMPARE(w.selectedZoomSegment(), -1);
  QCOMPARE(w.timeline()->selectedZoomSegment(), -1);
}

void TestVideoEditWindow::storedBottomHeightIsClamped_data()
{
  QTest::addColumn<int>("stored");
  QTest::addColumn<int>("height");
  QTest::newRow("too low") << 100 << 215;
  QTest::newRow("too high") << 900 << 560;
  QTest::newRow("inside") << 300 << 300;
}

void TestVideoEditWindow::storedBottomHeightIsClamped()
{
  QFETCH(int, stored);
  QFETCH(int, height);
  QSettings().setValue("video/bottomHeight", stored);
  VideoEditWindow w{dravik::SettingsConfig()};
  QCOMPARE(w.bottomHeight(), height);
  QSettings().remove("video/bottomHeight");
}

void TestVideoEditWindow::firstOpenWritesTheDefaultsMarker()
{
  QSettings settings;
  settings.remove("videoEffects");
  settings.remove("videoEffectsDefaultsV2");
  {
    VideoEditWindow w{dravik::SettingsConfig()};
    QCOMPARE(w.project().keys.show, false);
  }
  QCOMPARE(settings.value("videoEffectsDefaultsV2").toBool(), true);

  // Saved defaults from before the marker get filled captions and an idle-hidden cursor once.
  QJsonObject old{{"keys", QJsonObject{{"style", "stroke"}, {"show", true}}},
                  {"cursor", QJsonObject{{"idleHide", false}}}};
  settings.setValue("videoEffects", QJsonDocument(old).toJson(QJsonDocument::Compact));
  settings.remove("videoEffectsDefaultsV2");
  VideoEditWindow w{dravik::SettingsConfig()};
  QCOMPARE(w.project().keys.style, QStringLiteral("fill"));
  QCOMPARE(w.project().keys.show, true);
  QCOMPARE(w.project().cursor.idleHide, true);
  settings.remove("videoEffects");
}

void TestVideoEditWindow::packageSaveCopiesAndNeverEatsItsSource()
{
  const QString package = m_dir.filePath("rec.dravik");
  QString error;
  QVERIFY2(dravik::record::writeDravikPackage(m_video, {}, {}, {}, package, &error),
           qPrintable(error));
  const QByteArray video = entryHash(package, "video.mp4");
  QVERIFY(!video.isEmpty());

  VideoEditWindow w{dravik::SettingsConfig()};
  QVERIFY2(w.openDravik(package, &error), qPrintable(error));
  const QString unpacked = w.unpackFolder();
  QVERIFY(QDir(unpacked).exists());

  // Onto itself, and elsewhere: the recording's own entries keep their bytes, the edit joins
  // them.
  const QString copy = m_dir.filePath("copy.dravik");
  for (const QString& target : {package, copy}) {
    QVERIFY(saveAndWait(w, target));
    QCOMPARE(entryHash(target, "video.mp4"), video);
    QCOMPARE(zipEntries(target),
             (QStringList{"video.mp4", "mouse.json", "key.json", "edit.json"}));
  }

  // A second package replaces the first one's unpack folder.
  QVERIFY(w.openDravik(copy, &error));
  QVERIFY(!QDir(unpacked).exists());
  QVERIFY(QDir(w.unpackFolder()).exists());
}

void TestVideoEditWindow::projectOpensWithItsEdit_data()
{
  QTest::addColumn<QString>("beside");  // a state file beside the saved package
  QTest::newRow("nothing beside it") << "none";
  QTest::newRow("an older state file beside it") << "older";
  QTest::newRow("a state file written since") << "newer";
}

// Cut, zoom, background and styles saved as a project open again in a fresh window; edits made
// after the save, kept in the state file beside the package, win over the saved ones.
void TestVideoEditWindow::projectOpensWithItsEdit()
{
  QFETCH(QString, beside);
  const QString folder = m_dir.filePath("project-" + beside);
  QVERIFY(QDir().mkpath(folder));
  const QString package = folder + "/Project.dravik";
  const QString besideState = folder + "/Project.edit.json";
  QString error;
  QVERIFY2(dravik::record::writeDravikPackage(m_video, {}, {}, {}, package, &error),
           qPrintable(error));
  if (beside == "older") {
    // What opening the raw recording left: the unedited timeline.
    Loaded raw(m_video, besideState);
    raw.window.persistState(false);
    QFile state(besideState);
    QVERIFY(state.open(QIODevice::ReadWrite));
    QVERIFY(state.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                              QFileDevice::FileModificationTime));
  }

  QJsonObject saved;
  QList<QPair<double, double>> kept;
  {
    VideoEditWindow w{dravik::SettingsConfig()};
    w.resize(1280, 800);
    QVERIFY2(w.openDravik(package, &error), qPrintable(error));
    w.seekTo(1000);
    QCOMPARE(w.splitAtPlayhead(), QString());
    w.seekTo(2000);
    QCOMPARE(w.splitAtPlayhead(), QString());
    QVERIFY(w.deleteSegment(1));
    w.project().zoom.enabled = true;
    w.addZoomSegment(2500);
    QCOMPARE(w.project().zoom.segments.size(), 1);
    w.project().bg.type = dravik::edit::BackgroundType::Color;
    w.project().bg.color = QStringLiteral("#123456");
    w.project().bg.padding = 40;
    w.project().cursor.size = 31;
    w.project().keys.style = QStringLiteral("stroke");
    w.onEditsChanged(false);
    QVERIFY(saveAndWait(w, package));
    saved = dravik::edit::projectToJson(w.project());
    for (const auto& s : w.keptSegments()) kept.append({s.start, s.end});
  }
  QCOMPARE(kept, (QList<QPair<double, double>>{{0.0, 1000.0}, {2000.0, 4000.0}}));
  QVERIFY(QJsonDocument::fromJson(entryBytes(package, "edit.json")).isObject());

  QJsonObject later;
  if (beside == "newer") {
    // Edited again after the save: one more cut, kept beside the package.
    Loaded again(m_video, besideState);
    VideoEditWindow& w = again.window;
    QVERIFY2(w.openDravik(package, &error), qPrintable(error));
    w.seekTo(3000);
    QCOMPARE(w.splitAtPlayhead(), QString());
    w.persistState(false);
    later = dravik::edit::projectToJson(w.project());
    QCOMPARE(w.keptSegments().size(), 3);
  }

  VideoEditWindow fresh{dravik::SettingsConfig()};
  fresh.setStatePath(besideState);
  QVERIFY2(fresh.openDravik(package, &error), qPrintable(error));
  const QJsonObject opened = dravik::edit::projectToJson(fresh.project());
  if (beside == "newer") {
    QCOMPARE(opened, later);
    return;
  }
  QCOMPARE(opened, saved);
  QList<QPair<double, double>> reopened;
  for (const auto& s : fresh.keptSegments()) reopened.append({s.start, s.end});
  QCOMPARE(reopened, kept);
  QCOMPARE(fresh.project().zoom.segments.size(), 1);
  QCOMPARE(fresh.project().bg.color, QStringLiteral("#123456"));
  QCOMPARE(fresh.project().bg.padding, 40.0);
  QCOMPARE(fresh.project().cursor.size, 31.0);
  QCOMPARE(fresh.project().keys.style, QStringLiteral("stroke"));
  // The state file the opening writes beside it holds the saved edit, not the raw timeline.
  fresh.persistState(false);
  QFile state(besideState);
  QVERIFY(state.open(QIODevice::ReadOnly));
  QCOMPARE(QJsonDocument::fromJson(state.readAll()).object().value("segments").toArray().size(),
           2);
}

// A picture background is part of the edit: the package carries the picture, and the project
// opens with it rather than with a plain colour.
void TestVideoEditWindow::pictureBackgroundTravelsWithTheProject()
{
  const QString picture = m_dir.filePath("backdrop.png");
  QImage backdrop(64, 36, QImage::Format_RGB32);
  backdrop.fill(QColor(200, 50, 20));
  QVERIFY(backdrop.save(picture));
  const QString package = m_dir.filePath("picture.dravik");
  QString error;
  QVERIFY2(dravik::record::writeDravikPackage(m_video, {}, {}, {}, package, &error),
           qPrintable(error));
  {
    dravik::ui::dialogs::setFileDialogHook([picture](const dravik::platform::FileDialogRequest&) {
      return std::optional<QList<QString>>(QList<QString>{picture});
    });
    VideoEditWindow w{dravik::SettingsConfig()};
    w.resize(1280, 800);
    QVERIFY2(w.openDravik(package, &error), qPrintable(error));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* tabs = w.findChild<dravik::ui::SegmentedControl*>("bgTabs");
    QVERIFY(tabs);
    tabs->onChanged(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* photo = w.findChild<QAbstractButton*>("bgPhoto");
    QVERIFY(photo);
    photo->click();
    dravik::ui::dialogs::setFileDialogHook({});
    QCOMPARE(w.project().bg.type, dravik::edit::BackgroundType::Image);
    w.project().bg.padding = 60;
    w.onEditsChanged(false);
    QVERIFY(saveAndWait(w, package));
  }
  QVERIFY(zipEntries(package).contains("background.png"));

  VideoEditWindow fresh{dravik::SettingsConfig()};
  fresh.resize(1280, 800);
  QVERIFY2(fresh.openDravik(package, &error), qPrintable(error));
  QCOMPARE(fresh.project().bg.type, dravik::edit::BackgroundType::Image);
  QTRY_VERIFY_WITH_TIMEOUT(!fresh.canvas()->currentFrame().isNull(), 5000);
  // The margin around the video shows the picture.
  const QImage shown = fresh.canvas()->renderScaled(1.0);
  QVERIFY(!shown.isNull());
  QCOMPARE(QColor(shown.pixel(6, 6)).name(), QStringLiteral("#c83214"));
}

void TestVideoEditWindow::unusableSavedEditOpensTheRecordingUnedited_data()
{
  QTest::addColumn<QByteArray>("edit");
  QTest::newRow("not JSON") << QByteArray("{\"segments\": [[0, 1000");
  QTest::newRow("an array") << QByteArray("[[0, 1000], [2000, 3000]]");
  QTest::newRow("another recording's")
      << QByteArray("{\"durationMs\": 9000, \"segments\": [[0, 1000], [2000, 3000]]}");
  QTest::newRow("segments outside the video")
      << QByteArray("{\"durationMs\": 4000, \"segments\": [[-500, -100], [5000, 9000]]}");
}

// A package whose saved edit cannot be used still opens, with the whole recording kept.
void TestVideoEditWindow::unusableSavedEditOpensTheRecordingUnedited()
{
  QFETCH(QByteArray, edit);
  const QString package =
      m_dir.filePath(QStringLiteral("unusable-%1.dravik").arg(QTest::currentDataTag()));
  QString error;
  QVERIFY2(dravik::record::writeDravikPackage(m_video, {}, {}, {}, package, &error, edit),
           qPrintable(error));
  VideoEditWindow w{dravik::SettingsConfig()};
  QVERIFY2(w.openDravik(package, &error), qPrintable(error));
  QCOMPARE(w.keptSegments().size(), 1);
  QCOMPARE(w.keptSegments().first().start, 0.0);
  QCOMPARE(w.keptSegments().first().end, w.durationMs());
}

void TestVideoEditWindow::exportEndsInTheSignalOrSilentlyWhenCancelled()
{
  Loaded l(m_video);
  VideoEditWindow& w = l.window;
  QSignalSpy exported(&w, &VideoEditWindow::exported);
  QSignalSpy shared(&w, &VideoEditWindow::shareFileRequested);
  const QString out = m_dir.filePath("out.mp4");
  w.exportWithOptions(false, 0, true, true, out);
  QVERIFY(w.isExporting());
  // Its progress shows while it runs.
  QWidget* card = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == QLatin1String("videoExportCard")) card = top;
  QVERIFY(card);
  QVERIFY(card->isVisible());
  // A second request while one runs starts nothing.
  w.exportWithOptions(false, 0, true, true, m_dir.filePath("second.mp4"));
  QTRY_COMPARE_WITH_TIMEOUT(exported.size(), 1, 60000);
  QCOMPARE(exported.first().first().toString(), out);
  QVERIFY(QFile::exists(out));
  QVERIFY(!QFile::exists(m_dir.filePath("second.mp4")));
  QCOMPARE(shared.size(), 0);

  // Esc while exporting: no file, no signal, no error card.
  const QString cancelled = m_dir.filePath("cancelled.mp4");
  const int cards = dravik::ui::dialogs::openCardCount();
  w.exportWithOptions(false, 0, true, true, cancelled);
  QTest::keyClick(&w, Qt::Key_Escape);
  QTRY_VERIFY_WITH_TIMEOUT(!w.isExporting(), 60000);
  QCOMPARE(exported.size(), 1);
  QCOMPARE(dravik::ui::dialogs::openCardCount(), cards);
  QVERIFY(!QFile::exists(cancelled));
  QVERIFY(!QFile::exists(cancelled + ".tmp"));
  QVERIFY(!card->isVisible());
}

QString TestVideoEditWindow::bigClip()
{
  if (!m_bigClip.isEmpty()) return m_bigClip;
  const QString path = m_dir.filePath("big.mp4");
  QFile::remove(path);
  if (!QFile::copy(m_video, path)) return {};
  QFile f(path);
  if (!f.open(QIODevice::ReadWrite | QIODevice::Append)) return {};
  // A "free" box with a 64-bit size, filled by growing the file: a hole on disk, zeros read.
  const qint64 padding = qint64(192) << 20;
  QByteArray box("\0\0\0\1free", 8);
  for (int shift = 56; shift >= 0; shift -= 8) box.append(char((padding >> shift) & 0xFF));
  const qint64 end = f.size() + padding;
  if (f.write(box) != box.size() || !f.resize(end)) return {};
  m_bigClip = path;
  return path;
}

// The package of a long recording is written while the window goes on: its event loop turns,
// the busy card shows the progress, and a second save or an export asks to wait.
void TestVideoEditWindow::packageSaveLeavesTheWindowFree()
{
  const QString clip = bigClip();
  QVERIFY(!clip.isEmpty());
  Loaded l(clip);
  VideoEditWindow& w = l.window;
  const QString folder = m_dir.filePath("free");
  QVERIFY(QDir().mkpath(folder));
  const QString target = folder + "/Long.dravik";

  int ticks = 0;
  int ticksWhenSaved = -1;
  double partial = -1.0;  // a progress between none and all, seen while saving
  QTimer turn;
  turn.setInterval(0);
  connect(&turn, &QTimer::timeout, this, [&] {
    ++ticks;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* card = qobject_cast<dravik::ui::BusyCard*>(top);
          card && card->objectName() == QLatin1String("videoExportCard") && w.isSavingPackage() &&
          card->progress() > 0.0 && card->progress() < 1.0)
        partial = card->progress();
  });
  QSignalSpy saved(&w, &VideoEditWindow::packageSaved);
  connect(&w, &VideoEditWindow::packageSaved, this, [&] { ticksWhenSaved = ticks; });
  turn.start();
  QVERIFY(w.writeDravikTo(target));
  QVERIFY(w.isSavingPackage());
  dravik::ui::BusyCard* card = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == QLatin1String("videoExportCard"))
      card = qobject_cast<dravik::ui::BusyCard*>(top);
  QVERIFY(card);
  QVERIFY(card->isVisible());
  QCOMPARE(card->look(), dravik::ui::BusyCard::Look::Busy);
  QVERIFY(card->isCancelable());
  QCOMPARE(card->title(), VideoEditWindow::tr("正在保存工程…（Esc 取消）"));

  // While it runs, another save or an export is refused with the reason.
  const int cards = dravik::ui::dialogs::openCardCount();
  QVERIFY(!w.writeDravikTo(folder + "/Second.dravik"));
  QCOMPARE(w.hintText(), VideoEditWindow::tr("正在保存工程，请等保存完成后再试。"));
  w.requestExport(false);
  w.exportWithOptions(false, 0, true, true, folder + "/clip.mp4");
  QVERIFY(!w.isExporting());
  QCOMPARE(dravik::ui::dialogs::openCardCount(), cards);

  QVERIFY(saved.wait(120000) || saved.size() == 1);
  turn.stop();
  QVERIFY2(ticksWhenSaved > 0, "the event loop never turned while the package was saved");
  QVERIFY2(partial > 0.0, "no progress was shown while the package was saved");
  QCOMPARE(saved.size(), 1);
  QCOMPARE(saved.first().first().toString(), target);
  QVERIFY(!w.isSavingPackage());
  QCOMPARE(card->look(), dravik::ui::BusyCard::Look::Notice);
  QCOMPARE(card->title(), VideoEditWindow::tr("工程已保存"));
  QCOMPARE(card->detail(), QDir::toNativeSeparators(target));
  QVERIFY(zipIsWhole(target));
  QCOMPARE(zipEntries(target), (QStringList{"video.mp4", "mouse.json", "key.json", "edit.json"}));
  QCOMPARE(entrySize(target, "video.mp4"), QFileInfo(clip).size());
  QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Long.dravik"});
  QFile::remove(target);
}

void TestVideoEditWindow::closeDuringPackageSave_data()
{
  QTest::addColumn<QString>("how");
  // The window closes once the package is saved.
  QTest::newRow("closed") << "close";
  // Esc after the close: the save stops, the older file stays, the window closes.
  QTest::newRow("closed, then cancelled") << "cancel";
  // A save that fails keeps the window open with the reason.
  QTest::newRow("closed, save fails") << "fail";
  // The window destroyed outright (the program quitting): the save stops on its own thread
  // without touching the window, the older file whole.
  QTest::newRow("destroyed") << "destroy";
}

void TestVideoEditWindow::closeDuringPackageSave()
{
  QFETCH(QString, how);
  const QString clip = bigClip();
  QVERIFY(!clip.isEmpty());
  const QString folder = m_dir.filePath("close-" + how);
  QVERIFY(QDir().mkpath(folder));
  const QString target =
      how == "fail" ? folder + "/missing/Project.dravik" : folder + "/Project.dravik";
  const QByteArray older("an older project");
  if (how != "fail") {
    QFile f(target);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(older), qint64(older.size()));
  }
  const QString notes = dravik::record::UnfinishedFiles::notesFolder();

  auto* w = new VideoEditWindow(dravik::SettingsConfig());
  w->setAttribute(Qt::WA_DeleteOnClose, true);
  QPointer<VideoEditWindow> guard(w);
  w->resize(1280, 800);
  QVERIFY(w->loadVideo(clip, dravik::record::InputTracks(), QString(), QString()));
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w));
  QSignalSpy closed(w, &VideoEditWindow::closed);
  QSignalSpy saved(w, &VideoEditWindow::packageSaved);
  const int cards = dravik::ui::dialogs::openCardCount();
  QVERIFY(w->writeDravikTo(target));

  if (how == "destroy") {
    delete w;
    // The save's worker runs out on the pool.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Project.dravik"});
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Stopped before it was in place, or, on a machine slow to get here, finished whole.
    if (f.size() == older.size())
      QCOMPARE(f.readAll(), older);
    else
      QVERIFY(zipIsWhole(target));
    QVERIFY(QDir(notes).entryList(QDir::Files | QDir::Hidden).isEmpty());
    return;
  }

  // The close waits for the save.
  QVERIFY(!w->close());
  QVERIFY(w->isVisible());
  QCOMPARE(closed.size(), 0);
  dravik::ui::BusyCard* card = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == QLatin1String("videoExportCard"))
      card = qobject_cast<dravik::ui::BusyCard*>(top);
  QVERIFY(card);
  QCOMPARE(card->title(), VideoEditWindow::tr("正在保存工程，保存完成后窗口会关闭…（Esc 取消）"));
  if (how == "cancel") QTest::keyClick(w, Qt::Key_Escape);

  if (how == "fail") {
    QTRY_VERIFY_WITH_TIMEOUT(!w->isSavingPackage(), 60000);
    QTRY_COMPARE_WITH_TIMEOUT(dravik::ui::dialogs::openCardCount(), cards + 1, 10000);
    QVERIFY(w->isVisible());
    QCOMPARE(closed.size(), 0);
    auto* error = dravik::ui::dialogs::activeCard(w);
    QVERIFY(error);
    auto* text = error->findChild<QLabel*>("dlgText");
    QVERIFY(text);
    // Where, why (the folder is not there) and what to do.
    QCOMPARE(text->text(),
             VideoEditWindow::tr("工程没有保存到「%1」：%2\n请换一个文件夹或文件名再试；"
                                 "如果磁盘已满，请先腾出空间。")
                 .arg(QDir::toNativeSeparators(target), qt_error_string(ENOENT)));
    QVERIFY(temporariesIn(folder).isEmpty());
    dravik::ui::dialogs::closeFloating();
    delete w;
    return;
  }

  QVERIFY(closed.wait(120000) || closed.size() == 1);
  QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 10000);  // closed for good, and deleted
  QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Project.dravik"});
  QVERIFY(QDir(notes).entryList(QDir::Files | QDir::Hidden).isEmpty());
  if (how == "cancel") {
    QCOMPARE(saved.size(), 0);
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), older);
    return;
  }
  QCOMPARE(saved.size(), 1);
  QVERIFY(zipIsWhole(target));
  QCOMPARE(entrySize(target, "video.mp4"), QFileInfo(clip).size());
  QFile::remove(target);
}

void TestVideoEditWindow::headerAndZoomRangeReadEditedTime()
{
  Loaded l(m_video);
  VideoEditWindow& w = l.window;
  QVERIFY(w.hintText().endsWith(QStringLiteral("0:04.0")));
  // Cut 1.0 s to 2.0 s: the header names the three seconds that stay.
  w.seekTo(1000);
  QCOMPARE(w.splitAtPlayhead(), QString());
  w.seekTo(2000);
  QCOMPARE(w.splitAtPlayhead(), QString());
  QVERIFY(w.deleteSegment(1));
  QVERIFY(w.hintText().startsWith(QStringLiteral("320 × 180 · ")));
  QVERIFY(w.hintText().endsWith(QStringLiteral("0:03.0")));

  // A zoom segment after the cut reads in the timeline's time, one second earlier.
  w.project().zoom.enabled = true;
  w.addZoomSegment(3000);
  QVERIFY(!w.project().zoom.segments.isEmpty());
  const dravik::edit::ZoomSegment seg = w.project().zoom.segments.first();
  w.selectZoomSegment(0);
  auto* range = w.sidePage(VideoEditWindow::Zoom)->findChild<QLabel*>("videoZoomRange");
  QVERIFY(range);
  QVERIFY2(range->text().startsWith(dravik::ui::formatEditTime(seg.start - 1000.0)),
           qPrintable(range->text()));
  QVERIFY(range->text().contains(dravik::ui::formatEditTime(seg.end - 1000.0)));

  // Undoing the cut names the step it took back, not the stale length.
  w.undo();
  w.undo();
  QVERIFY(w.hintText().startsWith(QStringLiteral("已撤销")));
}

void TestVideoEditWindow::keyTrackShowsKeyCaptionsUntilTheEditSaysOtherwise()
{
  dravik::record::InputTracks keys;
  keys.hasInput = true;
  keys.rw = 320;
  keys.rh = 180;
  dravik::record::InputTrackEvent press;
  press.time = 500;
  press.code = QStringLiteral("kd");
  press.key = 0x41;
  press.name = QStringLiteral("A");
  keys.keys = {press};
  const QString state = m_dir.filePath("keys/state.json");

  VideoEditWindow w{dravik::SettingsConfig()};
  w.project().keys.show = false;
  w.setStatePath(state);
  QVERIFY(w.loadVideo(m_video, keys, QString(), QString()));
  QVERIFY(w.project().keys.show);

  // Switched off in the editor: opening the recording again keeps it off.
  w.project().keys.show = false;
  w.persistState(false);
  w.setStatePath(state);
  QVERIFY(w.loadVideo(m_video, keys, QString(), QString()));
  QVERIFY(!w.project().keys.show);

  // A recording without logged keys keeps the saved choice.
  w.setStatePath(m_dir.filePath("keys/none.json"));
  QVERIFY(w.loadVideo(m_video, dravik::record::InputTracks(), QString(), QString()));
  QCOMPARE(w.project().keys.show, VideoEditWindow(dravik::SettingsConfig()).project().keys.show);
}

void TestVideoEditWindow::backgroundTilesShowWhatTheyApply_data()
{
  QTest::addColumn<QString>("preset");
  // The page is built before the recording has a picture; the tiles must take the picture's
  // colours once it comes, or a choice applies other colours than the tiles show after it.
  QTest::newRow("style chosen once the first frame is shown") << QString();
  // An edit from the saved defaults carries colours taken from another recording: the chosen
  // tile shows those, not this recording's.
  QTest::newRow("style with colours of another recording") << QStringLiteral("#112233 #445566");
}

void TestVideoEditWindow::backgroundTilesShowWhatTheyApply()
{
  using dravik::ui::Chip;
  QFETCH(QString, preset);
  const QString style = QStringLiteral("blur-dot");
  // The style earlier edits saved would open another tab of the page.
  QSettings().remove(QStringLiteral("videoEffects"));
  auto forgetDefaults = qScopeGuard([] { QSettings().remove(QStringLiteral("videoEffects")); });
  if (!preset.isEmpty()) {
    Loaded earlier(m_video);
    earlier.window.project().bg.type = dravik::edit::BackgroundType::Generated;
    earlier.window.project().bg.genStyle = style;
    earlier.window.project().bg.genColors = preset.split(QLatin1Char(' '));
    earlier.window.saveEffectDefaults();
  }
  Loaded l(m_video);
  VideoEditWindow& w = l.window;
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  QTRY_VERIFY_WITH_TIMEOUT(!w.canvas()->currentFrame().isNull(), 5000);
  QWidget* page = w.sidePage(VideoEditWindow::Background);
  if (preset.isEmpty()) {
    Chip* tile = page->findChild<Chip*>(QStringLiteral("bgStyle_") + style);
    QVERIFY(tile);
    tile->click();
  }
  const dravik::edit::BackgroundSettings bg = w.project().bg;
  QCOMPARE(int(bg.type), int(dravik::edit::BackgroundType::Generated));
  QCOMPARE(bg.genStyle, style);
  if (!preset.isEmpty()) QCOMPARE(bg.genColors, preset.split(QLatin1Char(' ')));
  // A choice builds the page anew; its new tiles show with the next turn of the event loop.
  const auto shownTiles = [page](const QString& prefix) {
    QList<Chip*> tiles;
    for (Chip* tile : page->findChildren<Chip*>())
      if (tile->objectName().startsWith(prefix) && tile->isVisible()) tiles << tile;
    return tiles;
  };
  QTRY_VERIFY_WITH_TIMEOUT(!shownTiles(QStringLiteral("bgStyle_")).isEmpty(), 2000);
  QStringList checked;
  Chip* chosen = nullptr;
  for (Chip* tile : shownTiles(QStringLiteral("bgStyle_"))) {
    if (tile->isChecked()) checked << tile->objectName();
    if (tile->objectName() == QLatin1String("bgStyle_") + style) chosen = tile;
  }
  QCOMPARE(checked, QStringList{QStringLiteral("bgStyle_") + style});
  QVERIFY(chosen);
  dravik::edit::BackgroundSettings thumb = bg;
  thumb.genSeed = 1000;
  thumb.genParams.clear();
  QVERIFY(chosen->image() == dravik::colorbg::generateBackground(thumb, 96, 54, 96));
  if (preset.isEmpty()) {
    // The colours came from the picture, and its scheme tile is the one marked.
    QStringList schemes;
    for (Chip* tile : shownTiles(QStringLiteral("bgScheme_")))
      if (tile->isChecked()) schemes << tile->objectName();
    QCOMPARE(schemes, QStringList{QStringLiteral("bgScheme_theme")});
  }
}

void TestVideoEditWindow::openWindowFollowsTheLanguage_data()
{
  QTest::addColumn<QString>("from");
  QTest::addColumn<QString>("to");
  // Page titles, rail, header, lane names and transport kept the language the window opened in.
  QTest::newRow("English to German") << QStringLiteral("en") << QStringLiteral("de");
  QTest::newRow("German to Chinese") << QStringLiteral("de") << QStringLiteral("zh");
}

void TestVideoEditWindow::openWindowFollowsTheLanguage()
{
  QFETCH(QString, from);
  QFETCH(QString, to);
  dravik::TranslationManager translations;
  auto restore = qScopeGuard([&translations] { translations.apply(QStringLiteral("zh")); });
  QCOMPARE(translations.apply(from), from);
  Loaded open(m_video);
  QVERIFY(showLoaded(open));
  const QStringList before = shownTexts(&open.window);
  QCOMPARE(translations.apply(to), to);
  Loaded fresh(m_video);
  QVERIFY(showLoaded(fresh));
  const QStringList wanted = shownTexts(&fresh.window);
  QVERIFY(wanted != before);
  // The change reaches the open window by a posted event.
  const auto differences = [&open, &wanted] {
    const QStringList shown = shownTexts(&open.window);
    QStringList extra = shown;
    QStringList missing = wanted;
    for (const QString& t : wanted) extra.removeOne(t);
    for (const QString& t : shown) missing.removeOne(t);
    return extra.isEmpty() && missing.isEmpty()
               ? QString()
               : QStringLiteral("shown but not in a new window: %1; missing: %2")
                     .arg(extra.join(QLatin1String(" | ")), missing.join(QLatin1String(" | ")));
  };
  QTRY_COMPARE_WITH_TIMEOUT(differences(), QString(), 5000);
  // The header's own title and the button that opens the side column show only without it.
  open.window.setSidePanelOpen(false);
  fresh.window.setSidePanelOpen(false);
  QCOMPARE(shownTexts(&open.window), shownTexts(&fresh.window));
  open.window.setSidePanelOpen(true);
  fresh.window.setSidePanelOpen(true);
  // What is painted rather than held as text: lane names, the aspect choices, the pages.
  for (int section = VideoEditWindow::Background; section <= VideoEditWindow::Sound; ++section)
    QTRY_VERIFY2_WITH_TIMEOUT(pageLook(open.window, section) == pageLook(fresh.window, section),
                              qPrintable(QStringLiteral("section %1").arg(section)), 3000);
}

void TestVideoEditWindow::openWindowFollowsTheTheme_data()
{
  QTest::addColumn<QString>("from");
  QTest::addColumn<QString>("to");
  QTest::addColumn<bool>("solidColour");
  // Swatches, pickers and section heads are painted with the colours they were made with.
  QTest::newRow("light to dark") << QStringLiteral("light") << QStringLiteral("dark") << false;
  QTest::newRow("dark to light") << QStringLiteral("dark") << QStringLiteral("light") << false;
  // The background page's colour swatches kept the rings and outlines of the old theme.
  QTest::newRow("light to dark, solid colour background")
      << QStringLiteral("light") << QStringLiteral("dark") << true;
  QTest::newRow("dark to light, solid colour background")
      << QStringLiteral("dark") << QStringLiteral("light") << true;
}

void TestVideoEditWindow::openWindowFollowsTheTheme()
{
  QFETCH(QString, from);
  QFETCH(QString, to);
  QFETCH(bool, solidColour);
  // Saved effects of earlier edits would choose the background.
  QSettings().remove(QStringLiteral("videoEffects"));
  dravik::SettingsConfig config;
  config.theme = from;
  Loaded open(m_video);
  open.window.setTheme(config);
  if (solidColour) open.window.project().bg.type = dravik::edit::BackgroundType::Color;
  QVERIFY(showLoaded(open));
  config.theme = to;
  open.window.applySettings(config);
  Loaded fresh(m_video);
  fresh.window.setTheme(config);
  if (solidColour) fresh.window.project().bg.type = dravik::edit::BackgroundType::Color;
  QVERIFY(showLoaded(fresh));
  for (int section = VideoEditWindow::Background; section <= VideoEditWindow::Sound; ++section) {
    QImage want = pageLook(fresh.window, section);
    // A rebuilt page's old widgets leave with the next turn of the event loop.
    QTRY_VERIFY2_WITH_TIMEOUT(pageLook(open.window, section) == want,
                              qPrintable(QStringLiteral("section %1").arg(section)), 3000);
  }
}

// Empty when each scroll area the background page shows has its scroll bar exactly when its
// content does not fit at the area's full width; else what is wrong.
QString backgroundScrollFault(VideoEditWindow& w)
{
  QWidget* page = w.sidePage(VideoEditWindow::Background);
  for (const QScrollArea* area : page->findChildren<QScrollArea*>()) {
    if (!area->isVisible() || !area->widget()) continue;
    const QSize room = area->maximumViewportSize();
    const int need = area->widget()->heightForWidth(room.width());
    const bool shown = area->verticalScrollBar()->isVisible();
    if (shown != (need > room.height()))
      return QStringLiteral("scroll bar %1 for content %2 high at %3 x %4")
          .arg(shown ? QStringLiteral("shown") : QStringLiteral("hidden"))
          .arg(need)
          .arg(room.width())
          .arg(room.height());
  }
  return QString();
}

void TestVideoEditWindow::backgroundPageKeepsItsColumnsWhenMadeAgain_data()
{
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("then");
  // Made again while shown, the page settled with its style tiles in one column beside a
  // scroll bar, although in two columns they fit without one.
  QTest::newRow("German, made again at the first frame") << QStringLiteral("de") << QString();
  QTest::newRow("English, made again in German") << QStringLiteral("en") << QStringLiteral("de");
}

void TestVideoEditWindow::backgroundPageKeepsItsColumnsWhenMadeAgain()
{
  QFETCH(QString, language);
  QFETCH(QString, then);
  QSettings().remove(QStringLiteral("videoEffects"));
  dravik::TranslationManager translations;
  QCOMPARE(translations.apply(language), language);
  Loaded open(m_video);
  open.window.showSection(VideoEditWindow::Background);
  QVERIFY(showLoaded(open));
  if (!then.isEmpty()) QCOMPARE(translations.apply(then), then);
  QWidget* page = open.window.sidePage(VideoEditWindow::Background);
  const QString caption = then.isEmpty() || then == QLatin1String("de")
                              ? QStringLiteral("Hintergrund")
                              : QStringLiteral("Background");
  // The page made again, its style tiles shown and the scroll bar as the content needs.
  const auto titled = [page, &caption] {
    for (const QLabel* label : page->findChildren<QLabel*>(QStringLiteral("sidePanelTitle")))
      if (label->isVisible() && label->text() == caption) return true;
    return false;
  };
  QTRY_VERIFY_WITH_TIMEOUT(titled(), 3000);
  QTRY_VERIFY(page->findChild<QWidget*>(QStringLiteral("bgStyle_blur-dot")));
  QTRY_COMPARE_WITH_TIMEOUT(backgroundScrollFault(open.window), QString(), 3000);
}

void TestVideoEditWindow::microphoneTrackIsShownAndExported_data()
{
  QTest::addColumn<bool>("systemSound");
  QTest::addColumn<bool>("microphone");
  QTest::newRow("both kept") << true << true;
  QTest::newRow("microphone switched off") << true << false;
  QTest::newRow("system sound switched off") << false << true;
}

void TestVideoEditWindow::microphoneTrackIsShownAndExported()
{
  QFETCH(bool, systemSound);
  QFETCH(bool, microphone);
  // A recording of both sources: system sound a 1500 Hz tone, the microphone 700 Hz.
  const QString clip = m_dir.filePath("voices.mp4");
  if (!QFile::exists(clip)) {
    int code = -1;
    dravik::testkit::runProgram(
        "ffmpeg",
        {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=320x180:rate=30", "-f", "lavfi", "-i",
         "sine=frequency=1500:sample_rate=48000", "-f", "lavfi", "-i",
         "sine=frequency=700:sample_rate=48000", "-t", "2", "-map", "0:v", "-map", "1:a", "-map",
         "2:a", "-pix_fmt", "yuv420p", "-c:v", "libx264", "-c:a", "aac", "-ac", "2", "-y", clip},
        &code);
    QCOMPARE(code, 0);
  }
  dravik::record::InputTracks tracks;
  tracks.audio = QStringLiteral("both");
  VideoEditWindow w{dravik::SettingsConfig()};
  w.resize(1280, 800);
  QVERIFY(w.loadVideo(clip, tracks, QString(), QString()));
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  QVERIFY(w.hasLane(QStringLiteral("sys")));
  QVERIFY(w.hasLane(QStringLiteral("mic")));
  for (const char* name : {"videoSystemSound", "videoMicrophone"}) {
    auto* button = w.findChild<QAbstractButton*>(QLatin1String(name));
    QVERIFY2(button && button->isVisible() && button->isChecked(), name);
  }
  QVERIFY(w.project().sysAudio.on && w.project().micAudio.on);

  QSignalSpy exported(&w, &VideoEditWindow::exported);
  const QString out = m_dir.filePath(QStringLiteral("voices-%1%2.mp4").arg(systemSound).arg(microphone));
  w.exportWithOptions(false, 1, systemSound, microphone, out);
  QTRY_COMPARE_WITH_TIMEOUT(exported.size(), 1, 60000);
  const QByteArray sound = dravik::mediatest::decodeAudio(out, 0);
  QVERIFY(!sound.isEmpty());
  const double system = dravik::mediatest::toneLevel(sound, 1500);
  const double voice = dravik::mediatest::toneLevel(sound, 700);
  const QString levels = QStringLiteral("%1 %2").arg(system).arg(voice);
  QVERIFY2(systemSound ? system > 0.03 : system < 0.01, qPrintable(levels));
  QVERIFY2(microphone ? voice > 0.03 : voice < 0.01, qPrintable(levels));
}

QTEST_MAIN(TestVideoEditWindow)
#include "tst_videoeditwindow.moc"
