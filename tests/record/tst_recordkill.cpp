// Recordings and exports killed with SIGKILL at different moments, then the start-up recovery:
// what was recorded plays, the tracks are kept, nothing is finished twice and no temporary is
// left in the user's folders. The killed work runs in a child process of this executable.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <QTimer>

#include "core/settingsstore.h"
#include "platform/hostclock.h"
#include "platform/iinputmonitor.h"
#include "platform/linux/linuxscreenrecorder.h"
#include "platform/mediadevices.h"
#include "record/base/dravikpackage.h"
#include "record/base/inputtracks.h"
#include "record/base/packagesave.h"
#include "record/base/unfinishedfiles.h"
#include "record/exportvideo.h"
#include "record/progresscard.h"
#include "record/recordcontroller.h"
#include "record/recordingrecovery.h"
#include "testkit/testkit.h"
#include "tests/platform/media/mediafixtures.h"

#include <cmath>
#include <csignal>
#include <cstdio>

using namespace dravik;

namespace {

// Moves the pointer across the region every 40 ms and presses a key every half second.
class ScriptedMonitor : public platform::IInputMonitor {
 public:
  ScriptedMonitor()
  {
    m_timer.setInterval(40);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
      platform::InputEventRecord e;
      e.time = platform::hostTimeMs();
      e.x = 20 + (m_count * 7) % 300;
      e.y = 20 + (m_count * 3) % 200;
      e.kind = platform::InputEventRecord::MouseMove;
      m_kept.append(e);
      if (m_count % 12 == 0) {
        e.kind = platform::InputEventRecord::KeyDown;
        e.virtualKey = 0x41;
        e.keyName = QStringLiteral("A");
        m_kept.append(e);
        e.kind = platform::InputEventRecord::KeyUp;
        m_kept.append(e);
      }
      ++m_count;
    });
  }
  bool hasPermission() override { return true; }
  void requestPermission() override {}
  bool start(QString*) override
  {
    m_timer.start();
    return true;
  }
  QList<platform::InputEventRecord> stop() override
  {
    m_timer.stop();
    return takeKept();
  }
  QList<platform::InputEventRecord> takeKept() override
  {
    QList<platform::InputEventRecord> out;
    out.swap(m_kept);
    return out;
  }
  bool isRunning() const override { return m_timer.isActive(); }

 private:
  QTimer m_timer;
  QList<platform::InputEventRecord> m_kept;
  int m_count = 0;
};

void say(const char* line)
{
  std::printf("%s\n", line);
  std::fflush(stdout);
}

// Says when the GIF conversion of a recording begins.
class AnnouncingCard : public record::ProgressCard {
 public:
  void setText(const QString&) override { say("converting"); }
  void setProgress(double) override {}
  void centerOn(const QRect&) override {}
  QWidget* widget() override { return nullptr; }
};

// Child: a record-and-edit recording (or with gif, a GIF recording) of a moving synthetic
// picture into recordsRoot, with the system sound when asked, stopped after stopMs when that is
// positive; it runs until it is killed. A GIF recording that gets as far as its save waits there.
int childRecord(const QString& recordsRoot, int stopMs, const QSize& size, bool gif, bool sound)
{
  SettingsStore store(recordsRoot + QStringLiteral("/../settings.ini"));
  RecordController::Services services;
  auto recorder = std::make_unique<platform::LinuxScreenRecorder>();
  recorder->setGrabFunction([](QScreen*, const QRect& rect) {
    QImage image(rect.size(), QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QPainter p(&image);
    const int x = int(platform::hostTimeMs() / 10) % std::max(1, rect.width());
    p.fillRect(QRect(x, 10, 40, 40), Qt::yellow);
    return image;
  });
  QObject::connect(recorder.get(), &platform::IScreenRecorder::started,
                   [] { say("first-frame"); });
  platform::IScreenRecorder* const screenRecorder = recorder.get();
  services.screenRecorder = std::move(recorder);
  services.inputMonitor = std::make_unique<ScriptedMonitor>();
  services.recordsRoot = recordsRoot;
  services.progressCard = [] { return std::make_unique<AnnouncingCard>(); };
  services.savePath = [](const QString&, const QString&) -> QString {
    say("saving");
    for (;;) QThread::sleep(1);
  };
  RecordController controller(&store, nullptr, std::move(services));
  record::RecordRequest request;
  request.kind = gif ? record::RecordKind::Gif : record::RecordKind::Video;
  request.mode = gif ? record::RecordMode::Quick : record::RecordMode::RecordAndEdit;
  request.prefs.clickEffect = true;
  request.prefs.keyEffect = true;
  request.prefs.systemAudio = sound;
  request.region = QRect(QPoint(0, 0), size);
  platform::DisplayInfo display;
  display.id = 1;
  display.geometry = QGuiApplication::primaryScreen()->geometry();
  display.devicePixelRatio = 1.0;
  QObject::connect(&controller, &RecordController::editRequested, [] { say("packed"); });
  // The parent counts its times from the first frame, which a loaded machine may take over a
  // second to reach: so does the stop.
  if (stopMs > 0)
    QObject::connect(
        screenRecorder, &platform::IScreenRecorder::started, &controller,
        [&controller, stopMs] {
          QTimer::singleShot(stopMs, &controller, [&controller] {
            controller.stop();
            say("stopping");
          });
        },
        Qt::SingleShotConnection);
  controller.start(request, display, true);
  return QApplication::exec();
}

// Child: exports source to target again and again until it is killed.
int childExport(const QString& source, const QString& target, const QString& notes)
{
  record::UnfinishedFiles::setNotesFolder(notes);
  VideoExportOptions o;
  o.source = source;
  o.output = target;
  o.project.segments = {{0, 8000}};
  say("exporting");
  for (;;) {
    QString error;
    if (!exportVideo(o, {}, &error)) {
      std::fprintf(stderr, "export failed: %s\n", qPrintable(error));
      return 1;
    }
  }
}

// Child: saves the recording with its edit as a package onto target again and again until it
// is killed.
int childPackage(const QString& video, const QString& target, const QString& notes)
{
  record::UnfinishedFiles::setNotesFolder(notes);
  record::PackageSource source;
  source.video = video;
  source.edit = QByteArrayLiteral("{\"segments\":[[0,1000],[2000,4000]],\"durationMs\":4000}");
  say("saving");
  for (;;) {
    QString error;
    if (!record::saveRecordingPackage(source, target, &error)) {
      std::fprintf(stderr, "package failed: %s\n", qPrintable(error));
      return 1;
    }
  }
}

// Child: saves the recording opened from package, without an edit, onto target; stops for good
// inside the copy once it has got as far as the fraction, and says so.
int childPackageCopy(const QString& package, const QString& target, const QString& notes,
                     double stopAt)
{
  record::UnfinishedFiles::setNotesFolder(notes);
  record::PackageSource source;
  source.packagePath = package;
  source.video = package;
  QString error;
  record::saveRecordingPackage(source, target, &error, [stopAt](double fraction) {
    if (fraction >= stopAt) {
      say("copying");
      for (;;) QThread::sleep(1);
    }
    return true;
  });
  std::fprintf(stderr, "the copy did not reach %f: %s\n", stopAt, qPrintable(error));
  return 1;
}

double probeDuration(const QString& path)
{
  int code = -1;
  const QByteArray out = testkit::runProgram(
      "ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", path},
      &code);
  return code == 0 ? out.trimmed().toDouble() : -1.0;
}

// Packets of the first sound stream; 0 when there is none.
int probeAudioPackets(const QString& path)
{
  int code = -1;
  const QByteArray out = testkit::runProgram(
      "ffprobe",
      {"-v", "error", "-select_streams", "a:0", "-count_packets", "-show_entries",
       "stream=nb_read_packets", "-of", "csv=p=0", path},
      &code);
  return code == 0 ? out.trimmed().toInt() : 0;
}

QSize probeSize(const QString& path)
{
  int code = -1;
  const QList<QByteArray> out =
      testkit::runProgram("ffprobe",
                          {"-v", "error", "-select_streams", "v:0", "-show_entries",
                           "stream=width,height", "-of", "csv=p=0", path},
                          &code)
          .trimmed()
          .split(',');
  return code == 0 && out.size() == 2 ? QSize(out[0].toInt(), out[1].toInt()) : QSize();
}

int countLines(const QString& path)
{
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  return int(f.readAll().count('\n'));
}

}  // namespace

class TestRecordKill : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;

  // Starts this executable as a child with the arguments; waits for a line of its output. A
  // killed child leaves its temporary files behind: they go into this run's folder, which goes
  // at the end, not into the machine's.
  bool startChild(QProcess& child, const QStringList& args, const QByteArray& waitFor,
                  int timeoutMs)
  {
    const QString temp = m_dir.filePath(QStringLiteral("child-temp"));
    if (!QDir().mkpath(temp)) return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), temp);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), args);
    if (!child.waitForStarted(10000)) return false;
    QElapsedTimer t;
    t.start();
    QByteArray seen;
    while (t.elapsed() < timeoutMs) {
      child.waitForReadyRead(50);
      seen += child.readAllStandardOutput();
      if (seen.contains(waitFor)) return true;
      if (child.state() == QProcess::NotRunning) return false;
    }
    return false;
  }

  static void killNow(QProcess& child)
  {
    ::kill(pid_t(child.processId()), SIGKILL);
    child.waitForFinished(10000);
  }

 private slots:
  void initTestCase()
  {
    testkit::isolateUserFolders();
    DRAVIK_REQUIRE_PROGRAM("ffprobe");
  }

  // Ten kills at different moments of a record-and-edit recording, the last ones while it is
  // being stopped and packed; regions whose sides are odd or tiny too.
  void killedRecordingIsFinishedOnce_data()
  {
    QTest::addColumn<QSize>("region");
    QTest::addColumn<int>("stopMs");
    QTest::addColumn<int>("killMs");  // after the first frame
    QTest::addColumn<bool>("sound");
    for (int ms : {150, 500, 900, 1300, 1700, 2200, 2800, 3400})
      QTest::addRow("recording %d ms", ms) << QSize(320, 240) << 0 << ms << false;
    QTest::addRow("stopping") << QSize(320, 240) << 2000 << 1900 << false;
    QTest::addRow("packing") << QSize(320, 240) << 1500 << 1600 << false;
    // 17 × 17 is the smallest region that records (sides under 16 are refused up front).
    for (const QSize& odd : {QSize(731, 501), QSize(17, 17)}) {
      QTest::addRow("%dx%d recording", odd.width(), odd.height()) << odd << 0 << 2200 << false;
      QTest::addRow("%dx%d packing", odd.width(), odd.height()) << odd << 1500 << 1600 << false;
    }
    // With the system sound, whose first frame waits until the sound flows: what was recorded
    // keeps its sound too.
    QTest::addRow("sound, recording 2200 ms") << QSize(320, 240) << 0 << 2200 << true;
    QTest::addRow("sound, 731x501 recording") << QSize(731, 501) << 0 << 2800 << true;
    QTest::addRow("sound, 17x17 packing") << QSize(17, 17) << 1500 << 1600 << true;
  }
  void killedRecordingIsFinishedOnce()
  {
    QFETCH(QSize, region);
    QFETCH(int, stopMs);
    QFETCH(int, killMs);
    QFETCH(bool, sound);
    if (sound && !platform::detectMediaDevices().systemSound)
      QSKIP("No sound server with a playback device (scripts/test-env.sh starts one)");
    const QString root = m_dir.filePath(QStringLiteral("records-%1x%2-%3-%4%5")
                                            .arg(region.width())
                                            .arg(region.height())
                                            .arg(stopMs)
                                            .arg(killMs)
                                            .arg(sound ? "-sound" : ""));
    QDir().mkpath(root);
    QProcess child;
    QStringList arguments{"--child-record", root, QString::number(stopMs),
                          QString::number(region.width()), QString::number(region.height())};
    if (sound) arguments << QStringLiteral("sound");
    QVERIFY(startChild(child, arguments, "first-frame", 20000));
    QTest::qWait(killMs);
    killNow(child);

    const QStringList folders = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(folders.size(), 1);
    const QString folder = QDir(root).filePath(folders.first());
    const bool packedBefore = record::isSessionUnfinished(folder) == false;
    const record::RecoveryReport report =
        record::recoverRecordings(root, QDateTime::currentDateTime().addSecs(1));
    if (packedBefore) {
      // The recording was complete before the kill: nothing to finish, nothing removed.
      QVERIFY(report.isEmpty());
    } else if (report.recovered.isEmpty()) {
      // Killed before anything reached the disk: the folder goes, nothing is listed.
      QCOMPARE(report.removedFolders, QStringList{QDir(folder).absolutePath()});
      QVERIFY(!QFileInfo::exists(folder));
      QVERIFY2(killMs < 1500, "a recording of more than a second and a half must be kept");
      return;
    } else {
      QCOMPARE(report.recovered.size(), 1);
      QCOMPARE(report.recovered.first().video, QDir(folder).absoluteFilePath("video.mp4"));
    }
    const QString video = QDir(folder).filePath("video.mp4");
    const double duration = probeDuration(video);
    // All but about its last second (the encoder's look-ahead and the fragment being filled).
    const double recorded = (stopMs > 0 ? std::min(stopMs, killMs) : killMs) / 1000.0;
    qInfo("kept %.2f s of %.2f s", duration, recorded);
    // Odd sides are recorded one pixel short, as the encoder needs.
    QCOMPARE(probeSize(video), QSize(region.width() & ~1, region.height() & ~1));
    QVERIFY2(duration > 0 && duration >= recorded - 1.6,
             qPrintable(QStringLiteral("%1 s of %2 s").arg(duration).arg(recorded)));
    if (sound) {
      // AAC packets of 1,024 samples at 48 kHz: the sound lasts as long as the picture kept,
      // give or take the fragment being filled when the kill came.
      const double soundSeconds = probeAudioPackets(video) * 1024.0 / 48000.0;
      qInfo("kept %.2f s of sound", soundSeconds);
      QVERIFY2(std::abs(soundSeconds - duration) < 1.0,
               qPrintable(QStringLiteral("%1 s of sound for %2 s of picture")
                              .arg(soundSeconds)
                              .arg(duration)));
    }
    // The pointer and key tracks are there, with the events of the time the video kept: the
    // child moves the pointer 25 times a second, but a starved child (two loaded cores under the
    // sanitizers) runs its loop, and so records both, for less than the wall time.
    const int mouseLines = countLines(QDir(folder).filePath("mouse.json"));
    QVERIFY2(mouseLines >= 1 + int(duration * 5),
             qPrintable(QStringLiteral("%1 lines for %2 s").arg(mouseLines).arg(duration)));
    QVERIFY(countLines(QDir(folder).filePath("key.json")) >= 1);
    QTemporaryDir unpacked;
    QString error;
    const record::PackageFiles files = record::readDravikPackage(
        QDir(folder).filePath("recording.dravik"), unpacked.path(), &error);
    QVERIFY2(!files.video.isEmpty() && !files.mouse.isEmpty(), qPrintable(error));
    // Only the finished recording's files stay.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    QCOMPARE(names, QStringList({"key.json", "mouse.json", "recording.dravik", "video.mp4"}));
    // Once: the next start finds nothing to do.
    QVERIFY(record::recoverRecordings(root, QDateTime::currentDateTime().addSecs(1)).isEmpty());
  }

  // A GIF recording killed while its GIF is made, or while its save waits: the recording was
  // whole, and the recovery says that only the GIF was lost.
  void killedGifConversionKeepsTheWholeRecording()
  {
    const QString root = m_dir.filePath("records-gif");
    QDir().mkpath(root);
    QProcess child;
    QVERIFY(startChild(child, {"--child-record", root, "2000", "320", "240", "gif"},
                       "converting", 30000));
    killNow(child);
    const QStringList folders = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(folders.size(), 1);
    const QString folder = QDir(root).filePath(folders.first());
    const record::RecoveryReport report =
        record::recoverRecordings(root, QDateTime::currentDateTime().addSecs(1));
    QCOMPARE(report.recovered.size(), 1);
    const record::RecoveredRecording recovered = report.recovered.first();
    QVERIFY(recovered.quick);
    QVERIFY(recovered.gifLost);
    QCOMPARE(recovered.video, QDir(folder).absoluteFilePath("video.mp4"));
    // The whole two seconds, not cut short by the kill.
    const double duration = probeDuration(recovered.video);
    QVERIFY2(duration > 1.85 && duration < 2.2, qPrintable(QString::number(duration)));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"video.mp4"});
  }

  // What earlier versions left: a header with no video, and folders without anything.
  void foldersWithNothingPlayableGo()
  {
    const QString root = m_dir.filePath("legacy");
    const QString header = root + "/20260101_120000";
    const QString empty = root + "/20260101_120001";
    const QString packaged = root + "/20260101_120002";
    for (const QString& f : {header, empty, packaged}) QDir().mkpath(f);
    QFile h(header + "/video.mp4");
    QVERIFY(h.open(QIODevice::WriteOnly));
    h.write(QByteArray(1270, '\0'));
    h.close();
    QFile p(packaged + "/recording.dravik");
    QVERIFY(p.open(QIODevice::WriteOnly));
    p.write("PK");
    p.close();
    const record::RecoveryReport report =
        record::recoverRecordings(root, QDateTime::currentDateTime().addSecs(1));
    QCOMPARE(report.recovered.size(), 0);
    QCOMPARE(report.removedFolders.size(), 2);
    QVERIFY(!QFileInfo::exists(header));
    QVERIFY(!QFileInfo::exists(empty));
    QVERIFY(QFileInfo::exists(packaged));
    // A recording started after this run began is left to its own session.
    const QString running = root + "/20260101_120003";
    QDir().mkpath(running);
    record::markSessionUnfinished(running, false);
    QVERIFY(record::recoverRecordings(root, QDateTime::currentDateTime().addSecs(-60)).isEmpty());
    QVERIFY(QFileInfo::exists(running));
  }

  // A record-and-edit recording keeps the microphone on a second track; killed, its file is
  // fragments cut short. The recovered video keeps both sounds.
  void killedTwoTrackRecordingKeepsTheMicrophone()
  {
    const QString root = m_dir.filePath("twotracks");
    const QString folder = root + "/20260101_130000";
    QDir().mkpath(folder);
    const QString piece = folder + "/video.mp4";
    int code = -1;
    dravik::testkit::runProgram(
        "ffmpeg",
        {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=30:duration=4",
         "-f", "lavfi", "-i", "sine=frequency=1500:sample_rate=48000:duration=4", "-f", "lavfi",
         "-i", "sine=frequency=700:sample_rate=48000:duration=4", "-map", "0:v", "-map", "1:a",
         "-map", "2:a", "-c:v", "libx264", "-preset", "ultrafast", "-g", "30", "-pix_fmt",
         "yuv420p", "-c:a", "aac", "-movflags", "frag_keyframe+empty_moov+default_base_moof",
         "-frag_duration", "500000", piece},
        &code, 60000);
    if (code != 0) QSKIP("needs ffmpeg to make the source");
    // Cut short as a kill leaves it: the last fragments never reached the disk.
    QFile cut(piece);
    QVERIFY(cut.open(QIODevice::ReadWrite));
    QVERIFY(cut.resize(cut.size() * 3 / 4));
    cut.close();
    record::markSessionUnfinished(folder, false);
    const record::RecoveryReport report =
        record::recoverRecordings(root, QDateTime::currentDateTime().addSecs(1));
    QCOMPARE(report.recovered.size(), 1);
    const QString video = report.recovered.first().video;
    const QByteArray pcm = mediatest::decodeAudio(video, 0);
    const double seconds = pcm.size() / 4 / 48000.0;
    QVERIFY2(seconds > 2.0 && std::abs(seconds - probeDuration(video)) < 0.1,
             qPrintable(QStringLiteral("%1 s of sound in %2 s")
                            .arg(seconds)
                            .arg(probeDuration(video))));
    QVERIFY2(mediatest::toneLevel(pcm, 1500) > 0.05, "the system sound is kept");
    QVERIFY2(mediatest::toneLevel(pcm, 700) > 0.05, "the microphone is kept");
  }

  // Exports killed at different moments leave no temporary beside the target once the next
  // start has run; a finished export stays whole.
  void killedExportLeavesNoTemporaries()
  {
    const QString source = m_dir.filePath("export-source.mp4");
    int code = -1;
    testkit::runProgram(
        "ffmpeg",
        {"-v", "error", "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=30:duration=8",
         "-pix_fmt", "yuv420p", "-y", source},
        &code);
    if (code != 0) QSKIP("needs ffmpeg to make the source");
    const QString notes = m_dir.filePath("export-notes");
    record::UnfinishedFiles::setNotesFolder(notes);
    for (int killMs : {50, 200, 400, 700, 1000, 1400, 1800, 2300, 2900, 3600}) {
      const QString out = m_dir.filePath(QStringLiteral("user-folder-%1").arg(killMs));
      QDir().mkpath(out);
      const QString target = out + "/clip.mp4";
      QProcess child;
      QVERIFY(startChild(child, {"--child-export", source, target, notes}, "exporting", 20000));
      QTest::qWait(killMs);
      killNow(child);
      const record::InterruptedWork work = record::removeUnfinishedFiles();
      QStringList names = QDir(out).entryList(QDir::Files | QDir::Hidden);
      QVERIFY2(names.isEmpty() || names == QStringList{"clip.mp4"}, qPrintable(names.join(',')));
      if (!names.isEmpty()) {
        // An export finished before the kill (the child goes on with the next one).
        QVERIFY(probeDuration(target) > 7.5);
      }
      QVERIFY(work.targets.size() <= 1);
      QVERIFY(QDir(notes).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    record::UnfinishedFiles::setNotesFolder({});
  }

  // A project saved over the user's package and killed at different moments: the user's file is
  // the old package or the new one, whole either way, and nothing else stays beside it.
  void killedProjectSaveLeavesTheUserFileWhole()
  {
    const QString video = m_dir.filePath("package-video.mp4");
    {
      QFile f(video);
      QVERIFY(f.open(QIODevice::WriteOnly));
      QByteArray block(1 << 20, Qt::Uninitialized);
      for (int i = 0; i < 48; ++i) {
        for (qsizetype j = 0; j < block.size(); ++j) block[j] = char((j * 31 + i * 7) & 0xFF);
        QVERIFY(f.write(block) == block.size());
      }
    }
    const QString notes = m_dir.filePath("package-notes");
    record::UnfinishedFiles::setNotesFolder(notes);
    for (int killMs : {5, 20, 40, 70, 100, 150, 220, 300}) {
      const QString out = m_dir.filePath(QStringLiteral("projects-%1").arg(killMs));
      QDir().mkpath(out);
      const QString target = out + "/Project.dravik";
      QString error;
      QVERIFY2(record::writeDravikPackage(video, {}, {}, {}, target, &error), qPrintable(error));
      QProcess child;
      QVERIFY(startChild(child, {"--child-package", video, target, notes}, "saving", 20000));
      QTest::qWait(killMs);
      killNow(child);
      record::removeUnfinishedFiles();
      const QStringList names = QDir(out).entryList(QDir::Files | QDir::Hidden);
      QVERIFY2(names == QStringList{"Project.dravik"},
               qPrintable(QStringLiteral("%1 ms: %2").arg(killMs).arg(names.join(','))));
      const record::PackageFiles files =
          record::readDravikPackage(target, out + "/unpacked", &error);
      QVERIFY2(!files.video.isEmpty(), qPrintable(error));
      QCOMPARE(QFileInfo(files.video).size(), QFileInfo(video).size());
      QDir(out + "/unpacked").removeRecursively();
    }
    record::UnfinishedFiles::setNotesFolder({});
  }

  void killedPackageCopyIsClearedAndNamed_data()
  {
    QTest::addColumn<double>("stopAt");
    QTest::newRow("first chunk copied") << 0.0;
    QTest::newRow("half copied") << 0.5;
    QTest::newRow("copied, not yet in place") << 1.0;
  }
  // A recording opened from a package and saved again without an edit is copied. Killed during
  // the copy, the user's file stays as it was, nothing else stays beside it once the next start
  // has run, and that start knows which save it was, to tell the user.
  void killedPackageCopyIsClearedAndNamed()
  {
    QFETCH(double, stopAt);
    const QString out = m_dir.filePath(QStringLiteral("copies-%1").arg(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(out + "/from"));
    const QString video = out + "/from/video.mp4";
    {
      QFile f(video);
      QVERIFY(f.open(QIODevice::WriteOnly));
      QByteArray block(1 << 20, Qt::Uninitialized);
      for (int i = 0; i < 6; ++i) {
        for (qsizetype j = 0; j < block.size(); ++j) block[j] = char((j * 13 + i * 5) & 0xFF);
        QVERIFY(f.write(block) == block.size());
      }
    }
    const QString package = out + "/from/Recording.dravik";
    QString error;
    QVERIFY2(record::writeDravikPackage(video, {}, {}, {}, package, &error), qPrintable(error));
    const QString target = out + "/Project.dravik";
    {
      QFile old(target);
      QVERIFY(old.open(QIODevice::WriteOnly));
      QVERIFY(old.write("the user's older project") > 0);
    }
    const QString notes = out + "/notes";
    QProcess child;
    QVERIFY(startChild(child,
                       {"--child-package-copy", package, target, notes, QString::number(stopAt)},
                       "copying", 20000));
    killNow(child);
    record::UnfinishedFiles::setNotesFolder(notes);
    const record::InterruptedWork work = record::removeUnfinishedFiles();
    record::UnfinishedFiles::setNotesFolder({});
    QCOMPARE(work.targets, QStringList{QFileInfo(target).absoluteFilePath()});
    QCOMPARE(work.removed.size(), 1);
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList{"Project.dravik"});
    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the user's older project"));
    QVERIFY(QDir(notes).entryList(QDir::Files | QDir::Hidden).isEmpty());
  }
};

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  if (argc >= 6 && QByteArray(argv[1]) == "--child-record")
    return childRecord(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(),
                       QSize(QByteArray(argv[4]).toInt(), QByteArray(argv[5]).toInt()),
                       argc >= 7 && QByteArray(argv[6]) == "gif",
                       argc >= 7 && QByteArray(argv[6]) == "sound");
  if (argc >= 5 && QByteArray(argv[1]) == "--child-export")
    return childExport(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                       QString::fromLocal8Bit(argv[4]));
  if (argc >= 5 && QByteArray(argv[1]) == "--child-package")
    return childPackage(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                        QString::fromLocal8Bit(argv[4]));
  if (argc >= 6 && QByteArray(argv[1]) == "--child-package-copy")
    return childPackageCopy(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                            QString::fromLocal8Bit(argv[4]), QByteArray(argv[5]).toDouble());
  TestRecordKill test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_recordkill.moc"
