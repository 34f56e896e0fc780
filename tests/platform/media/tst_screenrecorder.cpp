#include "mediafixtures.h"
#include "testkit/testkit.h"

#include "platform/factories.h"
#include "platform/iscreenrecorder.h"
#include "platform/ivideoreader.h"
#include "platform/linux/audiocapture.h"
#include "platform/linux/linuxscreenrecorder.h"
#include "platform/linux/pulsedevices.h"
#include "platform/videotranscode.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include <pulse/simple.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>

using namespace dravik::platform;
using namespace dravik::mediatest;

namespace {

// A window whose yellow block moves a few pixels every 15 ms, so consecutive frames differ.
class MovingWindow : public QWidget {
 public:
  MovingWindow()
  {
    setWindowFlag(Qt::FramelessWindowHint);
    setGeometry(100, 100, 400, 300);
    connect(&m_timer, &QTimer::timeout, this, [this] {
      m_x = (m_x + 3) % 360;
      update();
    });
    m_timer.start(15);
  }

 protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter p(this);
    p.fillRect(rect(), QColor(30, 60, 120));
    p.fillRect(m_x, 120, 40, 40, Qt::yellow);
  }

 private:
  QTimer m_timer;
  int m_x = 0;
};

// The recorder has taken its first frame: what a test that stops it after a while needs, since a
// fixed wait can pass before the first timer tick on a busy machine.
bool waitForFirstFrame(QSignalSpy& started)
{
  return !started.isEmpty() || started.wait(10000);
}

RecordResult waitForResult(LinuxScreenRecorder& recorder, QSignalSpy& spy)
{
  if (spy.isEmpty()) spy.wait(15000);
  return spy.isEmpty() ? RecordResult() : spy.first().first().value<RecordResult>();
}

// Seconds of silence at the start of a file's first sound track, as ffmpeg's silencedetect
// hears it (-50 dB, 20 ms); -1 when it cannot tell.
double silentLead(const QString& path)
{
  int code = -1;
  const QByteArray out = dravik::testkit::runProgram(
      "ffmpeg", {"-nostdin", "-v", "error", "-i", path, "-map", "0:a:0", "-af",
                 "silencedetect=noise=-50dB:duration=0.02,ametadata=mode=print:file=-", "-f",
                 "null", "-"},
      &code);
  if (code != 0) return -1.0;
  bool leading = false;
  for (const QByteArray& line : out.split('\n')) {
    if (line.startsWith("lavfi.silence_start=")) {
      leading = line.mid(20).toDouble() < 0.005;
      if (!leading) return 0.0;
    } else if (leading && line.startsWith("lavfi.silence_end=")) {
      return line.mid(18).toDouble();
    }
  }
  return leading ? 1e9 : 0.0;
}

// A plain window that is black until flash() turns it white at once.
class FlashWindow : public QWidget {
 public:
  FlashWindow()
  {
    setWindowFlag(Qt::FramelessWindowHint);
    setGeometry(40, 40, 96, 96);
  }
  void flash()
  {
    m_white = true;
    repaint();
  }

 protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter(this).fillRect(rect(), m_white ? Qt::white : Qt::black);
  }

 private:
  bool m_white = false;
};

// Plays a short loud burst through a playback stream of its own with little buffering, so
// that it sounds within a few milliseconds of play().
class ClickPlayer {
 public:
  ~ClickPlayer()
  {
    if (m_writer.joinable()) m_writer.join();
    if (m_stream) pa_simple_free(m_stream);
  }
  bool open()
  {
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, 48000, 2};
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = 480 * 8;  // 10 ms
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(-1);
    attr.fragsize = uint32_t(-1);
    m_stream = pa_simple_new(nullptr, "Dravik test", PA_STREAM_PLAYBACK, nullptr, "click", &spec,
                             nullptr, &attr, nullptr);
    return m_stream != nullptr;
  }
  // Returns at once: the writing waits for room in the stream's small buffer, and the
  // recorder's frame timer must not wait with it.
  void play()
  {
    m_writer = std::thread([this] {
      std::vector<float> burst(4800 * 2);  // 100 ms of 1 kHz
      for (size_t i = 0; i < burst.size() / 2; ++i)
        burst[i * 2] = burst[i * 2 + 1] =
            float(0.8 * std::sin(2 * M_PI * 1000.0 * double(i) / 48000));
      pa_simple_write(m_stream, burst.data(), burst.size() * sizeof(float), nullptr);
      pa_simple_drain(m_stream, nullptr);
    });
  }

 private:
  pa_simple* m_stream = nullptr;
  std::thread m_writer;
};

// Times in the file's own time line, as ffprobe reads it: when the picture first turns bright,
// and when the sound first rises above silence; -1 when not found.
double firstBrightFrame(const QString& path)
{
  int code = -1;
  const QByteArray out = dravik::testkit::runProgram(
      "ffprobe", {"-v", "error", "-f", "lavfi", "-i",
                  QStringLiteral("movie=%1,signalstats").arg(path), "-show_entries",
                  "frame=best_effort_timestamp_time:frame_tags=lavfi.signalstats.YAVG", "-of",
                  "csv=p=0"},
      &code);
  for (const QByteArray& line : out.split('\n')) {
    const QList<QByteArray> fields = line.split(',');
    if (fields.size() >= 2 && fields.at(1).toDouble() > 128) return fields.at(0).toDouble();
  }
  return -1.0;
}

// The time of the file's first frame on its own time line; -1 when not found.
double firstFrame(const QString& path)
{
  int code = -1;
  const QByteArray out = dravik::testkit::runProgram(
      "ffprobe",
      {"-v", "error", "-f", "lavfi", "-i", QStringLiteral("movie=%1").arg(path), "-show_entries",
       "frame=best_effort_timestamp_time", "-of", "csv=p=0"},
      &code);
  const QByteArray line = out.split('\n').value(0).trimmed();
  return line.isEmpty() ? -1.0 : line.toDouble();
}

double firstSound(const QString& path)
{
  int code = -1;
  const QByteArray out = dravik::testkit::runProgram(
      "ffprobe", {"-v", "error", "-f", "lavfi", "-i",
                  QStringLiteral("amovie=%1,silencedetect=noise=-30dB:duration=0.01").arg(path),
                  "-show_entries", "frame_tags=lavfi.silence_end", "-of", "csv=p=0"},
      &code);
  for (const QByteArray& line : out.split('\n'))
    if (!line.trimmed().isEmpty()) return line.trimmed().toDouble();
  return -1.0;
}

// A sound source that delivers nothing until release(): the microphone is a pipe the test
// writes into, in real time from release() on; the system sound's device is suspended until
// release() wakes it. Everything it changed on the sound server is put back when it goes.
class HeldSource {
 public:
  explicit HeldSource(bool microphone, const QString& folder) : m_microphone(microphone)
  {
    if (!microphone) {
      m_ok = pactl({"suspend-sink", "loop", "1"});
      return;
    }
    m_previous = dravik::testkit::runProgram("pactl", {"get-default-source"}).trimmed();
    const QString fifo = folder + QStringLiteral("/held-mic.fifo");
    const QByteArray module = dravik::testkit::runProgram(
        "pactl",
        {"load-module", "module-pipe-source", "source_name=heldmic",
         QStringLiteral("file=%1").arg(fifo), "format=float32le", "rate=48000", "channels=2"});
    m_module = module.trimmed();
    // A writer that is connected and writes nothing: the source then delivers nothing.
    m_fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    m_ok = !m_module.isEmpty() && m_fd >= 0 && pactl({"set-default-source", "heldmic"});
  }
  ~HeldSource()
  {
    m_stop = true;
    if (m_writer.joinable()) m_writer.join();
    if (!m_microphone) {
      pactl({"suspend-sink", "loop", "0"});
      return;
    }
    if (!m_previous.isEmpty()) pactl({"set-default-source", QString::fromUtf8(m_previous)});
    if (m_fd >= 0) ::close(m_fd);
    if (!m_module.isEmpty()) pactl({"unload-module", QString::fromUtf8(m_module)});
  }
  bool ok() const { return m_ok; }
  // From now on the source delivers: the pipe gets a tone as fast as it would be heard, the
  // suspended device wakes and a click is played into it.
  void release(ClickPlayer* click)
  {
    if (!m_microphone) {
      pactl({"suspend-sink", "loop", "0"});
      click->play();
      return;
    }
    m_writer = std::thread([this] {
      std::vector<float> packet(480 * 2);  // 10 ms
      auto next = std::chrono::steady_clock::now();
      for (int64_t frame = 0; !m_stop; next += std::chrono::milliseconds(10)) {
        for (size_t i = 0; i < packet.size() / 2; ++i, ++frame)
          packet[i * 2] = packet[i * 2 + 1] =
              float(0.5 * std::sin(2 * M_PI * 1000.0 * double(frame) / 48000));
        const char* data = reinterpret_cast<const char*>(packet.data());
        size_t left = packet.size() * sizeof(float);
        while (left > 0 && !m_stop) {
          const ssize_t n = ::write(m_fd, data, left);
          if (n > 0) {
            data += n;
            left -= size_t(n);
          } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }
        }
        std::this_thread::sleep_until(next + std::chrono::milliseconds(10));
      }
    });
  }

 private:
  static bool pactl(const QStringList& args)
  {
    int code = -1;
    dravik::testkit::runProgram("pactl", args, &code);
    return code == 0;
  }

  bool m_microphone;
  bool m_ok = false;
  QByteArray m_previous;
  QByteArray m_module;
  int m_fd = -1;
  std::atomic<bool> m_stop{false};
  std::thread m_writer;
};
}  // namespace

class TestScreenRecorder : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  QString m_toneWav;
  QString m_voiceWav;

 private slots:
  void initTestCase()
  {
    DRAVIK_REQUIRE_X11();
    DRAVIK_REQUIRE_PROGRAM("ffprobe");
    QVERIFY(m_dir.isValid());
    qRegisterMetaType<RecordResult>();
    m_toneWav = m_dir.filePath("tone.wav");
    int code = -1;
    dravik::testkit::runProgram(
        "ffmpeg",
        {"-v", "error", "-y", "-f", "lavfi", "-i",
         "sine=frequency=1500:sample_rate=48000:duration=10", "-ac", "2", m_toneWav},
        &code);
    QCOMPARE(code, 0);
    m_voiceWav = m_dir.filePath("voice.wav");
    dravik::testkit::runProgram(
        "ffmpeg",
        {"-v", "error", "-y", "-f", "lavfi", "-i",
         "sine=frequency=700:sample_rate=48000:duration=10", "-ac", "2", m_voiceWav},
        &code);
    QCOMPARE(code, 0);
  }

  void recordsAMovingWindowWithSystemSound_data()
  {
    QTest::addColumn<bool>("systemAudio");
    QTest::addColumn<bool>("microphone");
    QTest::addColumn<bool>("micMuted");
    QTest::addColumn<bool>("toneExpected");
    QTest::newRow("system sound") << true << false << false << true;
    QTest::newRow("microphone") << false << true << false << true;
    QTest::newRow("both, microphone muted") << true << true << true << true;
    // The test server's microphone is the sink's own monitor, so the track carries the same
    // tone twice, placed apart by however the two streams' time stamps happened to fall; half
    // a period apart the copies cancel, which no real microphone would do.
    QTest::newRow("both") << true << true << false << false;
  }
  void recordsAMovingWindowWithSystemSound()
  {
    QFETCH(bool, systemAudio);
    QFETCH(bool, microphone);
    QFETCH(bool, micMuted);
    QFETCH(bool, toneExpected);
    MovingWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const bool sound = pulseServerReachable();
    if (microphone && !sound) QSKIP("no sound server to take a microphone from");

    // An idle null sink's monitor starts delivering only after a second or two; a listener
    // that is already running keeps it awake, as a real device would be. The tone runs before
    // the recording starts, so the whole recording should carry it.
    AudioCapture warmUp;
    std::atomic<int> packets{0};
    QProcess tone;
    if (sound) {
      QVERIFY(warmUp.start(
          AudioCapture::SystemSound, [&](const float*, int, double) { ++packets; }, nullptr));
      QTRY_VERIFY_WITH_TIMEOUT(packets > 0, 4000);
      tone.start("paplay", {m_toneWav});
      QVERIFY(tone.waitForStarted());
      QTest::qWait(300);
    }
    const QString path = m_dir.filePath("moving.mp4");
    LinuxScreenRecorder recorder;
    QSignalSpy started(&recorder, &IScreenRecorder::started);
    QSignalSpy finished(&recorder, &IScreenRecorder::finished);
    QSignalSpy levels(&recorder, &IScreenRecorder::micLevel);
    RecordOptions options;
    options.region =
        QRect(window.geometry().topLeft() - QGuiApplication::primaryScreen()->geometry().topLeft(),
              QSize(401, 301));
    options.systemAudio = systemAudio;
    // The test server's microphone listens to the same sink, so it hears the tone too.
    options.microphone = microphone;
    options.withCursor = true;
    options.path = path;
    QString error;
    QVERIFY2(recorder.start(options, &error), qPrintable(error));
    QVERIFY(recorder.isRecording());
    QVERIFY(!recorder.start(options, &error));
    recorder.setMicMuted(micMuted);

    QVERIFY(waitForFirstFrame(started));
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(2000);
    recorder.stop();
    // Seconds from the first frame to the stop, however late a busy machine woke the wait.
    const double recorded = clock.elapsed() / 1000.0;
    QVERIFY(!recorder.isRecording());
    const RecordResult result = waitForResult(recorder, finished);
    tone.kill();
    tone.waitForFinished();
    QCOMPARE(started.count(), 1);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.path, path);
    QCOMPARE(result.size, QSize(400, 300));
    QCOMPARE(result.systemAudio, systemAudio && sound);
    QCOMPARE(result.microphone, microphone);
    if (microphone) {
      QVERIFY(levels.count() >= 10);
      double loudest = 0;
      for (const auto& args : levels) loudest = std::max(loudest, args.first().toDouble());
      QVERIFY2(loudest > 0.3 && loudest <= 1.0, qPrintable(QString::number(loudest)));
    }
    QVERIFY2(result.duration > recorded - 0.2 && result.duration < recorded + 0.3,
             qPrintable(QStringLiteral("%1 %2").arg(result.duration).arg(recorded)));
    QVERIFY(result.startTime > 0);

    const QJsonObject probed = probe(path);
    const QJsonObject video = videoStream(probed);
    QCOMPARE(video.value("codec_name").toString(), QString("h264"));
    QCOMPARE(video.value("profile").toString(), QString("Main"));
    QCOMPARE(video.value("width").toInt(), 400);
    QCOMPARE(video.value("height").toInt(), 300);
    const double duration =
        probed.value("format").toObject().value("duration").toString().toDouble();
    QVERIFY2(duration > recorded - 0.3 && duration < recorded + 0.4,
             qPrintable(QString::number(duration)));
    // Frames are stamped with the time they were taken, so the file is as long as the
    // recording was, whatever rate the timer managed.
    QVERIFY2(std::abs(duration - result.duration) < 0.1,
             qPrintable(QStringLiteral("%1 %2").arg(duration).arg(result.duration)));
    QString messages;
    QVERIFY2(decodesCleanly(path, &messages), qPrintable(messages));
    if (sound) {
      const QList<QJsonObject> audio = audioStreams(probed);
      QCOMPARE(audio.size(), 1);
      QCOMPARE(audio[0].value("codec_name").toString(), QString("aac"));
      QCOMPARE(audio[0].value("sample_rate").toString(), QString("48000"));
      QCOMPARE(audio[0].value("channels").toInt(), 2);
      const double level = toneLevel(decodeAudio(path, 0), 1500);
      if (toneExpected) QVERIFY2(level > 0.03, qPrintable(QString::number(level)));
    }
    auto reader = openVideoReader(path, nullptr);
    QVERIFY(reader);
    const QImage early = reader->frameAt(0.2, QSize());
    const QImage late = reader->frameAt(1.5, QSize());
    QVERIFY(!early.isNull() && !late.isNull());
    QVERIFY2(dravik::testkit::maxChannelDifference(early, late) > 100, "the block moved");
    QTest::qWait(200);
    QCOMPARE(finished.count(), 1);
  }


  void microphoneKeepsATrackOfItsOwn_data()
  {
    QTest::addColumn<bool>("separate");
    QTest::addColumn<bool>("microphone");
    QTest::addColumn<int>("streams");
    // The microphone was mixed into the one track, which the editor reads as system sound:
    // it showed no microphone and could not switch it apart.
    QTest::newRow("for the editor: a track each") << true << true << 2;
    // A file saved as it is plays its first track only in most players.
    QTest::newRow("saved as it is: one track with both") << false << true << 1;
    // A second track with nothing in it held every packet back for interleaving.
    QTest::newRow("for the editor without a microphone: one track") << true << false << 1;
  }
  void microphoneKeepsATrackOfItsOwn()
  {
    QFETCH(bool, separate);
    QFETCH(bool, microphone);
    QFETCH(int, streams);
    if (!pulseServerReachable()) QSKIP("no sound server to take a microphone from");
    using dravik::testkit::runProgram;
    // A microphone that hears something else than the system sound: a second null sink whose
    // monitor a virtual source offers as the default input.
    int code = -1;
    const QString sinkModule = QString::fromUtf8(
        runProgram("pactl",
                   {"load-module", "module-null-sink", "sink_name=voiceroom", "rate=48000",
                    "channels=2"},
                   &code)
            .trimmed());
    QCOMPARE(code, 0);
    const QString sourceModule = QString::fromUtf8(
        runProgram("pactl",
                   {"load-module", "module-virtual-source", "source_name=voice",
                    "master=voiceroom.monitor"},
                   &code)
            .trimmed());
    QCOMPARE(code, 0);
    const QString before =
        QString::fromUtf8(runProgram("pactl", {"get-default-source"}, &code).trimmed());
    QCOMPARE(code, 0);
    QProcess system;
    QProcess voice;
    auto restore = qScopeGuard([&] {
      for (QProcess* p : {&system, &voice}) {
        p->kill();
        p->waitForFinished();
      }
      runProgram("pactl", {"set-default-source", before});
      runProgram("pactl", {"unload-module", sourceModule});
      runProgram("pactl", {"unload-module", sinkModule});
    });
    runProgram("pactl", {"set-default-source", "voice"}, &code);
    QCOMPARE(code, 0);

    // Idle monitors deliver only after a second or two; listeners keep both awake.
    AudioCapture warmSystem;
    AudioCapture warmVoice;
    std::atomic<int> systemPackets{0};
    std::atomic<int> voicePackets{0};
    QVERIFY(warmSystem.start(
        AudioCapture::SystemSound, [&](const float*, int, double) { ++systemPackets; }, nullptr));
    QVERIFY(warmVoice.start(
        AudioCapture::Microphone, [&](const float*, int, double) { ++voicePackets; }, nullptr));
    QTRY_VERIFY_WITH_TIMEOUT(systemPackets > 0 && voicePackets > 0, 5000);
    system.start("paplay", {m_toneWav});
    voice.start("paplay", {"--device=voiceroom", m_voiceWav});
    QVERIFY(system.waitForStarted() && voice.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(
        runProgram("pactl", {"list", "short", "sinks"}).count("RUNNING") >= 2, 5000);

    LinuxScreenRecorder recorder;
    QSignalSpy started(&recorder, &IScreenRecorder::started);
    QSignalSpy finished(&recorder, &IScreenRecorder::finished);
    RecordOptions options;
    options.region = QRect(0, 0, 64, 64);
    options.systemAudio = true;
    options.microphone = microphone;
    options.separateAudioTracks = separate;
    options.path = m_dir.filePath(QStringLiteral("voice-%1-%2.mp4").arg(separate).arg(microphone));
    QString error;
    QVERIFY2(recorder.start(options, &error), qPrintable(error));
    QVERIFY(waitForFirstFrame(started));
    QTRY_VERIFY_WITH_TIMEOUT(recorder.framesTaken() >= 60, 10000);
    recorder.stop();
    const RecordResult result = waitForResult(recorder, finished);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(result.systemAudio);
    QCOMPARE(result.microphone, microphone);

    const QList<QJsonObject> audio = audioStreams(probe(options.path));
    QCOMPARE(audio.size(), streams);
    for (const QJsonObject& stream : audio) {
      QCOMPARE(stream.value("codec_name").toString(), QString("aac"));
      QCOMPARE(stream.value("channels").toInt(), 2);
    }
    const QByteArray first = decodeAudio(options.path, 0);
    QVERIFY(!first.isEmpty());
    const double systemTone = toneLevel(first, 1500);
    QVERIFY2(systemTone > 0.03, qPrintable(QString::number(systemTone)));
    const double voiceInFirst = toneLevel(first, 700);
    if (!microphone) {
      QVERIFY2(voiceInFirst < 0.01, qPrintable(QString::number(voiceInFirst)));
    } else if (separate) {
      QVERIFY2(voiceInFirst < 0.01, qPrintable(QString::number(voiceInFirst)));
      const QByteArray second = decodeAudio(options.path, 1);
      QVERIFY(!second.isEmpty());
      const double voiceTone = toneLevel(second, 700);
      const double systemInSecond = toneLevel(second, 1500);
      QVERIFY2(voiceTone > 0.03, qPrintable(QString::number(voiceTone)));
      QVERIFY2(systemInSecond < 0.01, qPrintable(QString::number(systemInSecond)));
      // The two tracks cover the same time, to the sound encoder's frame of 1024 samples.
      QVERIFY2(std::abs(second.size() - first.size()) <= 1024 * 4,
               qPrintable(QStringLiteral("%1 %2").arg(second.size()).arg(first.size())));
    } else {
      QVERIFY2(voiceInFirst > 0.03, qPrintable(QString::number(voiceInFirst)));
    }
  }

  void soundStartsWithThePicture_data()
  {
    QTest::addColumn<bool>("systemAudio");
    QTest::addColumn<bool>("microphone");
    QTest::newRow("system sound") << true << false;
    QTest::newRow("microphone") << false << true;
  }
  void soundStartsWithThePicture()
  {
    QFETCH(bool, systemAudio);
    QFETCH(bool, microphone);
    if (!pulseServerReachable()) QSKIP("no sound server to play a tone into");
    // The tone sounds before the recording starts and goes on past its end: every moment of
    // the recording has it. Its player hands the sound server two seconds ahead, which the
    // server prepares at once; a new listener then hears nothing until that has played.
    QProcess tone;
    tone.start("paplay", {m_toneWav});
    QVERIFY(tone.waitForStarted());
    auto stopTone = qScopeGuard([&] {
      tone.kill();
      tone.waitForFinished();
    });
    QTRY_VERIFY_WITH_TIMEOUT(
        dravik::testkit::runProgram("pactl", {"list", "short", "sinks"}).contains("RUNNING"), 5000);
    LinuxScreenRecorder recorder;
    QSignalSpy started(&recorder, &IScreenRecorder::started);
    QSignalSpy finished(&recorder, &IScreenRecorder::finished);
    RecordOptions options;
    options.region = QRect(0, 0, 64, 64);
    options.systemAudio = systemAudio;
    options.microphone = microphone;
    options.path = m_dir.filePath(QStringLiteral("lead-%1.mp4").arg(QTest::currentDataTag()));
    // The sound is opened ahead, as the program does while its recording panel is up: the new
    // listener's silence is over by the start.
    recorder.prepare(options);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.soundSourcesDelivering(), 10000);
    QString error;
    QVERIFY2(recorder.start(options, &error), qPrintable(error));
    QVERIFY(waitForFirstFrame(started));
    // The file as a kill would leave it, two and a half seconds in (it is written in fragments
    // of a second), salvaged as the start-up recovery does: it must start with sound as well.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.framesTaken() >= 75, 10000);
    const QString killed = options.path + ".killed.mp4";
    QVERIFY(QFile::copy(options.path, killed));
    QTRY_VERIFY_WITH_TIMEOUT(recorder.framesTaken() >= 90, 10000);
    recorder.stop();
    const RecordResult result = waitForResult(recorder, finished);
    QVERIFY2(result.ok, qPrintable(result.error));
    const double lead = silentLead(options.path);
    QVERIFY2(lead >= 0 && lead < 0.05, qPrintable(QString::number(lead)));
    const QString recovered = options.path + ".recovered.mp4";
    QString salvageError;
    QVERIFY2(saveOriginalStream(killed, {{0.0, -1.0}}, {0}, recovered, &salvageError),
             qPrintable(salvageError));
    const double recoveredLead = silentLead(recovered);
    QVERIFY2(recoveredLead >= 0 && recoveredLead < 0.05,
             qPrintable(QString::number(recoveredLead)));
  }


  void aClickSoundsWithItsFrame_data()
  {
    QTest::addColumn<bool>("systemAudio");
    QTest::addColumn<bool>("microphone");
    QTest::newRow("system sound") << true << false;
    QTest::newRow("microphone") << false << true;
  }
  void aClickSoundsWithItsFrame()
  {
    QFETCH(bool, systemAudio);
    QFETCH(bool, microphone);
    if (!pulseServerReachable()) QSKIP("no sound server to play a click into");
    FlashWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ClickPlayer click;
    QVERIFY(click.open());
    LinuxScreenRecorder recorder;
    QSignalSpy started(&recorder, &IScreenRecorder::started);
    QSignalSpy finished(&recorder, &IScreenRecorder::finished);
    RecordOptions options;
    options.region = QRect(
        window.geometry().topLeft() - QGuiApplication::primaryScreen()->geometry().topLeft(),
        QSize(96, 96));
    options.systemAudio = systemAudio;
    options.microphone = microphone;
    options.path = m_dir.filePath(QStringLiteral("click-%1.mp4").arg(QTest::currentDataTag()));
    QString error;
    QVERIFY2(recorder.start(options, &error), qPrintable(error));
    QVERIFY(waitForFirstFrame(started));
    // Half a second in and with the sound flowing: well clear of the start, whatever the sound
    // devices did then.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.framesTaken() >= 15 && recorder.soundSourcesDelivering(),
                             10000);
    const int flashedAt = recorder.framesTaken();
    window.flash();
    click.play();
    // The click lasts a tenth of a second; the recording goes on well past it.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.framesTaken() >= flashedAt + 20, 10000);
    recorder.stop();
    const RecordResult result = waitForResult(recorder, finished);
    QVERIFY2(result.ok, qPrintable(result.error));
    const double picture = firstBrightFrame(options.path);
    const double sound = firstSound(options.path);
    QVERIFY(picture > 0);
    QVERIFY(sound > 0);
    // The flash shows in the frame grabbed next, up to a frame period later, and a busy
    // machine grabs later still; sound that was off had been 0.6 s and more ahead.
    QVERIFY2(std::abs(sound - picture) < 0.12,
             qPrintable(QStringLiteral("picture %1 s, sound %2 s").arg(picture).arg(sound)));
  }

  // A sound source that is slow to deliver (a sound server that hands a new listener its
  // first sound a second or two late) holds back neither the picture nor the sound after it:
  // the first frame is the screen at the start, and the sound goes in at its own time with
  // silence before it.
  void pictureDoesNotWaitForSound_data()
  {
    QTest::addColumn<bool>("microphone");
    QTest::newRow("microphone delivering late") << true;
    QTest::newRow("system sound delivering late") << false;
  }
  void pictureDoesNotWaitForSound()
  {
    QFETCH(bool, microphone);
    if (!pulseServerReachable()) QSKIP("no sound server to hold a source on");
    DRAVIK_REQUIRE_PROGRAM("pactl");
    FlashWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ClickPlayer click;
    QVERIFY(click.open());
    HeldSource held(microphone, m_dir.path());
    QVERIFY(held.ok());
    LinuxScreenRecorder recorder;
    QSignalSpy started(&recorder, &IScreenRecorder::started);
    QSignalSpy finished(&recorder, &IScreenRecorder::finished);
    RecordOptions options;
    options.region =
        QRect(window.geometry().topLeft() - QGuiApplication::primaryScreen()->geometry().topLeft(),
              QSize(96, 96));
    options.systemAudio = !microphone;
    options.microphone = microphone;
    options.path = m_dir.filePath(QStringLiteral("held-%1.mp4").arg(QTest::currentDataTag()));
    QString error;
    QVERIFY2(recorder.start(options, &error), qPrintable(error));
    // The window turns white while the source still holds its sound, a few frames in; a
    // picture that waited for the sound would open on white. The bound only ends a wait
    // that a recorder waiting for sound would make forever.
    const bool framesCame = QTest::qWaitFor([&] { return recorder.framesTaken() >= 3; }, 1500);
    Q_UNUSED(framesCame);
    window.flash();
    // White on the screen before the sound is let go: a frame taken once the sound came shows
    // it.
    const QPoint centre = window.geometry().center();
    QTRY_COMPARE(QGuiApplication::primaryScreen()
                     ->grabWindow(0, centre.x(), centre.y(), 1, 1)
                     .toImage()
                     .pixel(0, 0),
                 qRgb(255, 255, 255));
    held.release(&click);
    QVERIFY(waitForFirstFrame(started));
    const int flashedAt = recorder.framesTaken();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.framesTaken() >= flashedAt + 30, 10000);
    recorder.stop();
    const RecordResult result = waitForResult(recorder, finished);
    QVERIFY2(result.ok, qPrintable(result.error));
    const double picture = firstBrightFrame(options.path);
    const double opening = firstFrame(options.path);
    QVERIFY(opening >= 0);
    QVERIFY2(picture > opening, qPrintable(QStringLiteral("the first white frame at %1 s, the "
                                                          "first frame at %2 s")
                                               .arg(picture)
                                               .arg(opening)));
    // The sound that came once the source let it go is where the flash is, not at the start.
    const double sound = firstSound(options.path);
    QVERIFY2(sound > 0 && std::abs(sound - picture) < 0.12,
             qPrintable(QStringLiteral("picture %1 s, sound %2 s").arg(picture).arg(sound)));
  }

  void regionRules_data()
  {
    QTest::addColumn<QRect>("region");
    QTest::addColumn<int>("display");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QSize>("size");
    QTest::newRow("wholly outside")
        << QRect(-500, -500, 100, 100) << 0 << "录制区域无效" << QSize();
    QTest::newRow("15 pixels wide") << QRect(10, 10, 15, 100) << 0 << "录制区域太小" << QSize();
    QTest::newRow("16 by 16 records") << QRect(10, 10, 16, 16) << 0 << "" << QSize(16, 16);
    QTest::newRow("odd size rounds down") << QRect(10, 10, 101, 57) << 0 << "" << QSize(100, 56);
    QTest::newRow("partly outside is cut")
        << QRect(-40, -40, 140, 100) << 0 << "" << QSize(100, 60);
    QTest::newRow("display beyond the list is the primary")
        << QRect(0, 0, 64, 64) << 9 << "" << QSize(64, 64);
  }
  void regionRules()
  {
    QFETCH(QRect, region);
    QFETCH(int, display);
    QFETCH(QString, error);
    QFETCH(QSize, size);
    LinuxScreenRecorder recorder;
    QSignalSpy started(&recorder, &IScreenRecorder::started);
    QSignalSpy finished(&recorder, &IScreenRecorder::finished);
    RecordOptions options;
    options.region = region;
    options.display = display;
    options.path = m_dir.filePath(QStringLiteral("region-%1.mp4").arg(QTest::currentDataTag()));
    QString text;
    const bool ok = recorder.start(options, &text);
    QCOMPARE(ok, error.isEmpty());
    QCOMPARE(text, error);
    if (!ok) {
      QVERIFY(!QFile::exists(options.path));
      return;
    }
    QVERIFY(waitForFirstFrame(started));
    recorder.stop();
    const RecordResult result = waitForResult(recorder, finished);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.size, size);
  }

  void frameRates_data()
  {
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("interval");
    QTest::newRow("0 means 30") << 0 << 33;
    QTest::newRow("60") << 60 << 17;
  }
  void frameRates()
  {
    QFETCH(int, fps);
    QFETCH(int, interval);
    LinuxScreenRecorder recorder;
    RecordOptions options;
    options.region = QRect(0, 0, 64, 64);
    options.fps = fps;
    options.path = m_dir.filePath(QStringLiteral("rate-%1.mp4").arg(fps));
    QVERIFY(recorder.start(options, nullptr));
    QCOMPARE(recorder.timerIntervalMs(), interval);
    recorder.stop();
  }

  // Waiting frames are bounded in bytes: a full 1080p screen is 8 MB a frame.
  void queueIsBoundedInBytes_data()
  {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("frames");
    QTest::newRow("16x16") << QSize(16, 16) << 12;
    QTest::newRow("1280x720") << QSize(1280, 720) << 12;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 6;
    QTest::newRow("3840x2160") << QSize(3840, 2160) << 3;
    QTest::newRow("7680x4320") << QSize(7680, 4320) << 3;
  }

  void queueIsBoundedInBytes()
  {
    QFETCH(QSize, size);
    QFETCH(int, frames);
    QCOMPARE(LinuxScreenRecorder::maxQueuedFrames(size), frames);
  }

  void pausesLeaveNoGap()
  {
    LinuxScreenRecorder recorder;
    QSignalSpy started(&recorder, &IScreenRecorder::started);
    QSignalSpy finished(&recorder, &IScreenRecorder::finished);
    RecordOptions options;
    options.region = QRect(0, 0, 128, 96);
    options.path = m_dir.filePath("paused.mp4");
    QVERIFY(recorder.start(options, nullptr));
    // The stretches are timed as they really were, not as long as the waits asked for.
    QVERIFY(waitForFirstFrame(started));
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(600);
    recorder.pause();
    qint64 recordedMs = clock.restart();
    QVERIFY(recorder.isPaused());
    QTest::qWait(1000);
    recorder.resume();
    const qint64 pausedMs = clock.restart();
    QTest::qWait(600);
    recorder.pause();
    recordedMs += clock.elapsed();
    const double recorded = recordedMs / 1000.0;
    // Stopping while paused closes the open pause first.
    recorder.stop();
    const RecordResult result = waitForResult(recorder, finished);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.pauses.size(), 2);
    QVERIFY(std::abs(result.pauses[0].second - result.pauses[0].first - pausedMs) < 150);
    QVERIFY2(result.duration > recorded - 0.2 && result.duration < recorded + 0.3,
             qPrintable(QStringLiteral("%1 %2").arg(result.duration).arg(recorded)));
    const double probed =
        probe(options.path).value("format").toObject().value("duration").toString().toDouble();
    QVERIFY2(probed < recorded + 0.4, qPrintable(QString::number(probed)));
  }

  void microphoneFailureStopsTheStart()
  {
    const QByteArray saved = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/dravik-test-socket");
    LinuxScreenRecorder recorder;
    RecordOptions options;
    options.region = QRect(0, 0, 64, 64);
    options.microphone = true;
    options.systemAudio = true;
    options.path = m_dir.filePath("no-mic.mp4");
    QString error;
    const bool ok = recorder.start(options, &error);
    bool hasMic = recorder.hasMicrophone();
    bool answered = true;
    recorder.requestMicrophoneAccess([&](bool granted) { answered = granted; });
    if (saved.isEmpty())
      qunsetenv("PULSE_SERVER");
    else
      qputenv("PULSE_SERVER", saved);
    QVERIFY(!ok);
    QCOMPARE(error, QString("无法录制麦克风：没有可用的麦克风"));
    QVERIFY(!QFile::exists(options.path));
    QVERIFY(!hasMic);
    QVERIFY(!answered);
  }

  // Without a sound server the recording still starts, without sound, and says so at once.
  void systemSoundThatCannotOpenIsSaid()
  {
    const QByteArray saved = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/dravik-test-socket");
    auto restore = qScopeGuard([&] {
      if (saved.isEmpty())
        qunsetenv("PULSE_SERVER");
      else
        qputenv("PULSE_SERVER", saved);
    });
    LinuxScreenRecorder recorder;
    QSignalSpy started(&recorder, &IScreenRecorder::started);
    QSignalSpy finished(&recorder, &IScreenRecorder::finished);
    RecordOptions options;
    options.region = QRect(0, 0, 64, 64);
    options.systemAudio = true;
    options.path = m_dir.filePath("no-sound-server.mp4");
    QString notice;
    QVERIFY(recorder.start(options, &notice));
    QCOMPARE(notice, QString("这次录制没有系统声音：没有可用的播放设备。"
                             "请确认声音服务（PulseAudio）在运行，并有播放设备。"));
    QVERIFY(waitForFirstFrame(started));
    recorder.stop();
    const RecordResult result = waitForResult(recorder, finished);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(!result.systemAudio);
    QVERIFY(audioStreams(probe(options.path)).isEmpty());

    // With the sound source opened, nothing is said.
    restore.dismiss();
    if (saved.isEmpty())
      qunsetenv("PULSE_SERVER");
    else
      qputenv("PULSE_SERVER", saved);
    if (!pulseServerReachable()) return;
    finished.clear();
    notice = QStringLiteral("left over");
    options.path = m_dir.filePath("with-sound-server.mp4");
    QVERIFY(recorder.start(options, &notice));
    QCOMPARE(notice, QString());
    recorder.stop();
    waitForResult(recorder, finished);
  }

  // Every frame the clock asked for and no tick delivered is counted: grabs that fail, and a
  // GUI thread too busy to tick.
  void ticksWithoutAFrameAreDrops()
  {
    LinuxScreenRecorder recorder;
    QSignalSpy started(&recorder, &IScreenRecorder::started);
    QSignalSpy finished(&recorder, &IScreenRecorder::finished);
    int calls = 0;
    recorder.setGrabFunction([&calls](QScreen*, const QRect& rect) {
      // The probe and the first frame succeed; then every other grab fails.
      if (++calls > 2 && calls % 2 == 0) return QImage();
      QImage image(rect.size(), QImage::Format_RGB32);
      image.fill(Qt::darkCyan);
      return image;
    });
    RecordOptions options;
    options.region = QRect(0, 0, 128, 96);
    options.fps = 20;
    options.path = m_dir.filePath("drops.mp4");
    QVERIFY(recorder.start(options, nullptr));
    QVERIFY(waitForFirstFrame(started));
    QTest::qWait(1000);
    QThread::msleep(500);  // the GUI thread stalls: about ten ticks never come
    QTest::qWait(300);
    recorder.stop();
    const int taken = recorder.framesTaken();
    const int dropped = recorder.framesDropped();
    const RecordResult result = waitForResult(recorder, finished);
    QVERIFY2(result.ok, qPrintable(result.error));
    const int asked = int(result.duration * 20 + 0.5);
    QVERIFY2(
        std::abs(taken + dropped - asked) <= 3,
        qPrintable(
            QStringLiteral("%1 taken + %2 dropped, %3 asked").arg(taken).arg(dropped).arg(asked)));
    QVERIFY2(dropped >= taken / 2 + 8, qPrintable(QStringLiteral("%1 dropped").arg(dropped)));
  }

  void removedDisplayEndsTheRecording()
  {
    LinuxScreenRecorder recorder;
    QSignalSpy started(&recorder, &IScreenRecorder::started);
    QSignalSpy finished(&recorder, &IScreenRecorder::finished);
    recorder.setGrabFunction([](QScreen*, const QRect& rect) {
      QImage image(rect.size(), QImage::Format_RGB32);
      image.fill(Qt::darkCyan);
      return image;
    });
    RecordOptions options;
    options.region = QRect(0, 0, 128, 96);
    options.path = m_dir.filePath("unplugged.mp4");
    QVERIFY(recorder.start(options, nullptr));
    QVERIFY(waitForFirstFrame(started));
    // Another display going away changes nothing.
    QVERIFY(QMetaObject::invokeMethod(&recorder, "onScreenRemoved",
                                      Q_ARG(QScreen*, static_cast<QScreen*>(nullptr))));
    QVERIFY(recorder.isRecording());
    QVERIFY(QMetaObject::invokeMethod(&recorder, "onScreenRemoved",
                                      Q_ARG(QScreen*, QGuiApplication::primaryScreen())));
    QVERIFY(!recorder.isRecording());
    const RecordResult result = waitForResult(recorder, finished);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(decodesCleanly(options.path));
  }

  void unpluggingTheRecordedDisplayEndsTheRecording()
  {
    // The test server shows two monitors; taking the second away is what unplugging does.
    if (QGuiApplication::screens().size() < 2) QSKIP("needs a second display to take away");
    QScreen* second = QGuiApplication::screens().at(1);
    const QString name = second->name();
    const QRect place = second->geometry();
    const QSizeF millimetres = second->physicalSize();
    const QString monitor = QStringLiteral("%1/%2x%3/%4+%5+%6")
                                .arg(place.width())
                                .arg(qRound(millimetres.width()))
                                .arg(place.height())
                                .arg(qRound(millimetres.height()))
                                .arg(place.x())
                                .arg(place.y());
    LinuxScreenRecorder recorder;
    QSignalSpy started(&recorder, &IScreenRecorder::started);
    QSignalSpy finished(&recorder, &IScreenRecorder::finished);
    QSignalSpy removed(qApp, &QGuiApplication::screenRemoved);
    RecordOptions options;
    options.display = 2;
    options.region = QRect(0, 0, 160, 120);
    options.path = m_dir.filePath("second-display.mp4");
    QVERIFY(recorder.start(options, nullptr));
    QVERIFY(waitForFirstFrame(started));
    int code = -1;
    dravik::testkit::runProgram("xrandr", {"--delmonitor", name}, &code);
    if (code != 0) QSKIP("the display server cannot take a monitor away");
    auto restore = qScopeGuard([&] {
      dravik::testkit::runProgram("xrandr", {"--setmonitor", name, monitor, "none"}, nullptr);
      QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 2, 5000);
    });
    if (!removed.wait(5000)) QSKIP("Qt did not report the monitor as removed");
    QVERIFY(!recorder.isRecording());
    const RecordResult result = waitForResult(recorder, finished);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(decodesCleanly(options.path));
  }

  void aRecordingWithoutFramesLeavesNoFile()
  {
    LinuxScreenRecorder recorder;
    QSignalSpy started(&recorder, &IScreenRecorder::started);
    QSignalSpy finished(&recorder, &IScreenRecorder::finished);
    std::atomic<bool> blank{false};
    recorder.setGrabFunction([&](QScreen*, const QRect& rect) {
      if (blank) return QImage();
      QImage image(rect.size(), QImage::Format_RGB32);
      image.fill(Qt::darkRed);
      return image;
    });
    RecordOptions options;
    options.region = QRect(0, 0, 128, 96);
    options.path = m_dir.filePath("good-first.mp4");
    QVERIFY(recorder.start(options, nullptr));
    QVERIFY(waitForFirstFrame(started));
    recorder.stop();
    RecordResult result = waitForResult(recorder, finished);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(result.startTime > 0);

    // The start's test grab succeeds, then the display yields nothing more.
    finished.clear();
    options.path = m_dir.filePath("no-frames.mp4");
    QVERIFY(recorder.start(options, nullptr));
    blank = true;
    QTest::qWait(300);
    recorder.stop();
    result = waitForResult(recorder, finished);
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(result.startTime, 0.0);
    QVERIFY2(!QFile::exists(options.path), "a failed recording leaves no file");
  }

  void destroyingRightAfterStopWaitsForTheFile()
  {
    const QString path = m_dir.filePath("destroyed.mp4");
    {
      auto recorder = createScreenRecorder();
      QSignalSpy started(recorder.get(), &IScreenRecorder::started);
      RecordOptions options;
      options.region = QRect(0, 0, 320, 240);
      options.path = path;
      QVERIFY(recorder->start(options, nullptr));
      QVERIFY(waitForFirstFrame(started));
      recorder->stop();
    }
    QVERIFY(QFile::exists(path));
    QString messages;
    QVERIFY2(decodesCleanly(path, &messages), qPrintable(messages));
  }
};

// Without a display the tests skip themselves; the offscreen platform lets them get that far.
int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TestScreenRecorder test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}
#include "tst_screenrecorder.moc"
