/*
 * Checks sound capture and playback by listening: one side plays pure tones through the PulseAudio
 * server, the capture records what the server delivers, and the level at each pitch tells which
 * sound got through. A Collector turns the captured floats into 16-bit stereo and hands them over
 * in slices, so a case can throw away what was heard during a change and judge only what follows.
 * initTestCase makes the tone files first, since the playing cases depend on them. Cases that need
 * the server skip themselves when none answers.
 */
#include "mediafixtures.h"
#include "testkit/testkit.h"

#include "platform/factories.h"
#include "platform/hostclock.h"
#include "platform/iaudioplayer.h"
#include "platform/linux/audiocapture.h"
#include "platform/linux/linuxaudioplayer.h"
#include "platform/linux/pulsedevices.h"
#include "platform/mediadevices.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <mutex>

using namespace dravik::platform;
using namespace dravik::mediatest;

namespace {

// Collects what a capture delivers, as 16-bit stereo for the tone finder.
struct Collector {
  // Held by the callback while it appends and by take() while it copies and clears, so a slice
  // never ends in the middle of a packet.
  std::mutex mutex;
  QByteArray pcm;
  int packets = 0;
  // -1 stands for no packet yet; the callback sets this once, while lastHost moves on with each
  // packet.
  double firstHost = -1;
  double lastHost = -1;

  AudioCapture::Callback callback()
  {
    // The lambda keeps a bare pointer to this collector, so the collector must outlive the
    // capture. The tests declare it before the AudioCapture, which is therefore destroyed first.
    return [this](const float* samples, int frames, double hostMs) {
      std::lock_guard<std::mutex> lock(mutex);
      ++packets;
      if (firstHost < 0) firstHost = hostMs;
      lastHost = hostMs;
      // Two interleaved channels per frame, so 480 frames are 960 samples and add 1920 bytes.
      for (int i = 0; i < frames * 2; ++i) {
        // Clamped before scaling, because a sample beyond full scale would not fit in 16 bits. 1.5
        // becomes 32767 and 0.5 becomes 16383.
        const auto v = int16_t(qBound(-1.0f, samples[i], 1.0f) * 32767);
        pcm.append(reinterpret_cast<const char*>(&v), 2);
      }
    };
  }
  // Empties the buffer as well as returning it; calling it and ignoring the result drops the sound
  // heard so far.
  QByteArray take()
  {
    std::lock_guard<std::mutex> lock(mutex);
    QByteArray out = pcm;
    pcm.clear();
    return out;
  }
};

}  // namespace

// A macro and not a function, because QSKIP returns from the function it stands in and has to
// leave the test itself.
#define REQUIRE_SOUND_SERVER()                                                          \
  do {                                                                                  \
    if (!pulseServerReachable())                                                        \
      QSKIP(                                                                            \
          "needs a PulseAudio server with a null sink (scripts/test.sh starts one and " \
          "exports PULSE_SERVER)");                                                     \
  } while (0)

class TestSoundCapture : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  QString m_twoTracks;
  QString m_toneWav;

 private slots:
  void initTestCase()
  {
    DRAVIK_REQUIRE_PROGRAM("ffmpeg");
    QVERIFY(m_dir.isValid());
    m_twoTracks = m_dir.filePath("two-tracks.mp4");
    // Track 0 carries 440 Hz and track 1 carries 1000 Hz. The length of 6 s matters to the case
    // that plays the last moments.
    QVERIFY(makeNumberedVideo(m_twoTracks, QSize(160, 120), 10, 6.0, {440, 1000}));
    m_toneWav = m_dir.filePath("tone.wav");
    int code = -1;
    dravik::testkit::runProgram(
        "ffmpeg",
        {"-v", "error", "-y", "-f", "lavfi", "-i",
         "sine=frequency=1500:sample_rate=48000:duration=3", "-ac", "2", m_toneWav},
        &code);
    QCOMPARE(code, 0);
  }

  void findsTheDefaultDevices()
  {
    REQUIRE_SOUND_SERVER();
    const PulseDefaults defaults = queryPulseDefaults();
    QVERIFY(!defaults.sink.isEmpty());
    QVERIFY(defaults.sinkMonitor.endsWith(".monitor"));
    // The test server's default input is a virtual microphone, not a bare monitor.
    QVERIFY(hasDefaultMicrophone());
    QVERIFY(detectMediaDevices().microphone);
    QVERIFY2(!detectMediaDevices().camera, "this machine has no camera");
  }

  void capturesSystemSoundAndMicrophone_data()
  {
    QTest::addColumn<int>("mode");
    QTest::newRow("system sound from the sink's monitor") << int(AudioCapture::SystemSound);
    QTest::newRow("microphone from the default input") << int(AudioCapture::Microphone);
  }
  void capturesSystemSoundAndMicrophone()
  {
    QFETCH(int, mode);
    REQUIRE_SOUND_SERVER();
    DRAVIK_REQUIRE_PROGRAM("paplay");
    Collector collector;
    AudioCapture capture;
    QString error;
    QVERIFY2(capture.start(mode, collector.callback(), &error), qPrintable(error));
    QVERIFY(capture.isRunning());
    // An idle monitor can take a moment before it delivers; wait for the first packets.
    QTRY_VERIFY_WITH_TIMEOUT(collector.packets > 0, 3000);
    QProcess player;
    player.start("paplay", {m_toneWav});
    QVERIFY(player.waitForStarted());
    // Half of the 3 s tone, so it is still sounding when the slice is taken.
    QTest::qWait(1500);
    const QByteArray pcm = collector.take();
    player.kill();
    player.waitForFinished();
    capture.stop();
    QVERIFY(!capture.isRunning());
    QVERIFY2(toneLevel(pcm, 1500) > 0.04, qPrintable(QString::number(toneLevel(pcm, 1500))));
    // 440 Hz is not in the file being played, so a level here would mean noise or some other sound
    // was picked up.
    QVERIFY(toneLevel(pcm, 440) < 0.01);
    // Packets are stamped on the host clock, a little before they arrive.
    QVERIFY(collector.lastHost <= hostTimeMs());
    QVERIFY(collector.lastHost > hostTimeMs() - 5000);
  }

  void playerPlaysChosenTracks()
  {
    REQUIRE_SOUND_SERVER();
    Collector collector;
    AudioCapture capture;
    QVERIFY(capture.start(AudioCapture::SystemSound, collector.callback(), nullptr));
    QTRY_VERIFY_WITH_TIMEOUT(collector.packets > 0, 3000);

    LinuxAudioPlayer player;
    QVERIFY(player.open(m_twoTracks));
    QVERIFY(player.isOpen());
    player.setTracks({1});
    // A negative start counts as the beginning: about 1.3 s later the position must lie between
    // 0.5 and 3.0.
    player.play(-3);
    QVERIFY(player.isPlaying());
    QTest::qWait(300);
    // Drops the start-up silence, so the next second holds the playing track alone.
    collector.take();
    QTest::qWait(1000);
    QByteArray pcm = collector.take();
    QVERIFY2(toneLevel(pcm, 1000) > 0.05, "track 1 carries 1000 Hz");
    QVERIFY2(toneLevel(pcm, 440) < 0.01, "track 0 is not chosen");
    QVERIFY(player.position() > 0.5 && player.position() < 3.0);

    // A track change resumes at the position reached, with the new track.
    player.setTracks({0});
    QTest::qWait(400);
    collector.take();
    QTest::qWait(800);
    pcm = collector.take();
    QVERIFY(toneLevel(pcm, 440) > 0.05);
    QVERIFY(toneLevel(pcm, 1000) < 0.01);
    QVERIFY(player.isPlaying());

    player.stop();
    QTRY_VERIFY(!player.isPlaying());
    QTest::qWait(300);
    collector.take();
    QTest::qWait(500);
    pcm = collector.take();
    QVERIFY2(toneLevel(pcm, 440) < 0.005, "stop is silent");

    // Played to the end, the player stops by itself; a later play starts again.
    player.play(5.6);
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 4000);
    player.play(5.8);
    QVERIFY(player.isPlaying());
    capture.stop();
  }

  void playerVolumeAndUnopenedFiles()
  {
    LinuxAudioPlayer player;
    player.play(1.0);
    QVERIFY2(!player.isPlaying() && !player.hasFeedingThread(),
             "an unopened player starts nothing");
    QVERIFY(!player.open(m_dir.filePath("missing.mp4")));
    QVERIFY(!player.isOpen());
    QVERIFY(player.open(m_twoTracks));
    // Even a slight excess must come back as exactly 1.0.
    player.setVolume(1.0005);
    QCOMPARE(player.volume(), 1.0);
    player.setVolume(0.5);
    QCOMPARE(player.volume(), 0.5);
    player.setVolume(2.0);
    QCOMPARE(player.volume(), 1.0);
    player.setVolume(-1.0);
    QCOMPARE(player.volume(), 0.0);
    auto made = createAudioPlayer();
    QVERIFY(made);
    QVERIFY(!made->isOpen());
  }
};

QTEST_GUILESS_MAIN(TestSoundCapture)
#include "tst_soundcapture.moc"
