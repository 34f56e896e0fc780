#include "mediafixtures.h"
#include "testkit/testkit.h"

#include "platform/linux/audiomixer.h"
#include "platform/linux/audiotrackdecoder.h"
#include "platform/linux/recordingmixer.h"
#include "platform/linux/sampleconverter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace dravik::platform;
using namespace dravik::mediatest;

namespace {

std::vector<float> constant(int frames, float left, float right)
{
  std::vector<float> v(size_t(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    v[size_t(i) * 2] = left;
    v[size_t(i) * 2 + 1] = right;
  }
  return v;
}

// Frames of an int16 stereo buffer whose left sample equals value.
int countFrames(const std::vector<int16_t>& pcm, int16_t value, size_t from = 0,
                size_t to = SIZE_MAX)
{
  int n = 0;
  for (size_t i = from; i < std::min(to, pcm.size() / 2); ++i) n += pcm[i * 2] == value;
  return n;
}

}  // namespace

class TestAudioMixing : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  QString m_twoTracks;

 private slots:
  void initTestCase()
  {
    DRAVIK_REQUIRE_PROGRAM("ffmpeg");
    QVERIFY(m_dir.isValid());
    m_twoTracks = m_dir.filePath("two-tracks.mp4");
    QVERIFY(makeNumberedVideo(m_twoTracks, QSize(320, 240), 30, 8.0, {440, 1000}));
  }

  void converterDeliversStereoAt48k_data()
  {
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("isFloat");
    QTest::newRow("44.1 kHz float stereo") << 44100 << 2 << 32 << true;
    QTest::newRow("mono 16-bit microphone") << 48000 << 1 << 16 << false;
    QTest::newRow("24-bit six channels") << 48000 << 6 << 24 << false;
    QTest::newRow("32-bit integer") << 96000 << 2 << 32 << false;
  }
  void converterDeliversStereoAt48k()
  {
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, bits);
    QFETCH(bool, isFloat);
    SampleConverter converter;
    converter.setFormat(uint32_t(rate), uint32_t(channels), uint32_t(bits), isFloat);
    const int width = bits / 8;
    // Ten seconds in packets of an awkward length, every channel 0 at a half-scale constant
    // and channel 1 (where present) at a quarter.
    std::vector<float> out;
    const int packetFrames = 441 + 7;
    int64_t total = 0;
    std::vector<uint8_t> packet(size_t(packetFrames) * width * channels);
    for (int f = 0; f < packetFrames; ++f)
      for (int c = 0; c < channels; ++c) {
        const double v = c == 0 ? 0.5 : (c == 1 ? 0.25 : -1.0);
        uint8_t* p = packet.data() + (size_t(f) * channels + c) * width;
        if (isFloat) {
          const float x = float(v);
          memcpy(p, &x, 4);
        } else if (width == 2) {
          const int16_t x = int16_t(v * 32768);
          memcpy(p, &x, 2);
        } else if (width == 3) {
          const int32_t x = int32_t(v * 8388608);
          p[0] = uint8_t(x);
          p[1] = uint8_t(x >> 8);
          p[2] = uint8_t(x >> 16);
        } else {
          const int32_t x = int32_t(v * 2147483647.0);
          memcpy(p, &x, 4);
        }
      }
    while (total < int64_t(rate) * 10) {
      converter.convert(packet.data(), int64_t(packet.size()), packetFrames, false, &out);
      total += packetFrames;
    }
    const double expected = double(total) * 48000 / rate;
    QVERIFY2(std::abs(double(out.size() / 2) - expected) <= 2,
             qPrintable(QString::number(out.size() / 2)));
    const float right = channels == 1 ? 0.5f : 0.25f;
    for (size_t i = 0; i < out.size(); i += 2) {
      QVERIFY(std::abs(out[i] - 0.5f) < 1e-4);
      QVERIFY(std::abs(out[i + 1] - right) < 1e-4);
    }
  }

  void converterSilenceAndShortPackets()
  {
    SampleConverter converter;
    converter.setFormat(48000, 2, 16, false);
    std::vector<float> out;
    const std::vector<uint8_t> loud(400, 0x7f);
    converter.convert(loud.data(), int64_t(loud.size()), 100, true, &out);
    QCOMPARE(out.size(), size_t(200));
    QVERIFY(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; }));
    // A packet that claims more frames than it holds keeps the missing frames silent.
    out.clear();
    converter.convert(loud.data(), 40, 100, false, &out);
    QCOMPARE(out.size(), size_t(200));
    QVERIFY(out[0] > 0.9f);
    QCOMPARE(out[20], 0.0f);
    QCOMPARE(out[199], 0.0f);
  }

  void recordingMixerPlacesPackets()
  {
    RecordingMixer mixer;
    mixer.reset();
    const auto half = constant(480, 0.5f, 0.5f);  // 10 ms
    mixer.push(0, half.data(), 480, 1000.0);
    QVERIFY2(mixer.pull(2000.0, 0).empty(), "nothing before the video starts");
    mixer.startVideo(1000.0);
    // Two packets 20 ms apart by host time but only 10 ms long: within tolerance, so the
    // second follows the first without a gap.
    mixer.push(0, half.data(), 480, 1000.0);
    mixer.push(0, half.data(), 480, 1020.0);
    // A microphone packet at 1000 ms adds to the system sound.
    mixer.push(1, half.data(), 480, 1000.0);
    // A packet before the video start is dropped.
    mixer.push(1, half.data(), 480, 990.0);
    std::vector<int16_t> pcm = mixer.pull(1100.0, 50.0);
    QCOMPARE(pcm.size(), size_t(2400 * 2));
    QCOMPARE(countFrames(pcm, 32767, 0, 480), 480);    // 0.5 + 0.5 clipped at full scale
    QCOMPARE(countFrames(pcm, 16384, 480, 960), 480);  // the joined second packet
    QCOMPARE(countFrames(pcm, 0, 960, 2400), 1440);    // silence where nothing came
  }

  void recordingMixerTrimsLatePackets()
  {
    RecordingMixer mixer;
    mixer.startVideo(0.0);
    QCOMPARE(mixer.pull(100.0, 0.0).size(), size_t(4800 * 2));
    const auto half = constant(480, 0.5f, 0.5f);
    // Wholly before what was handed out: dropped.
    mixer.push(0, half.data(), 480, 0.0);
    // Too far from the last packet to be joined, and straddling the edge: its late half stays.
    mixer.push(0, half.data(), 480, 95.0);
    const std::vector<int16_t> pcm = mixer.pull(200.0, 0.0);
    QCOMPARE(pcm.size(), size_t(4800 * 2));
    QCOMPARE(countFrames(pcm, 16384), 240);
    QCOMPARE(countFrames(pcm, 16384, 0, 240), 240);
  }

  void recordingMixerKeepsWhatFollowsTheFirstFrame()
  {
    RecordingMixer mixer;
    mixer.startVideo(1000.0);
    const auto half = constant(480, 0.5f, 0.5f);  // 10 ms
    // Began 4 ms before the first frame: its last 6 ms open the recording, and the next
    // packet follows them without a gap.
    mixer.push(0, half.data(), 480, 996.0);
    mixer.push(0, half.data(), 480, 1006.0);
    const std::vector<int16_t> pcm = mixer.pull(1100.0, 0.0);
    QCOMPARE(pcm.size(), size_t(4800 * 2));
    QCOMPARE(countFrames(pcm, 16384, 0, 768), 768);
    QCOMPARE(countFrames(pcm, 0, 768), 4800 - 768);
  }

  void recordingMixerLeavesPausesOut()
  {
    RecordingMixer mixer;
    mixer.startVideo(0.0);
    const auto tone = constant(4800, 0.25f, 0.25f);  // 100 ms
    mixer.push(0, tone.data(), 4800, 0.0);
    mixer.pause(100.0);
    mixer.push(0, tone.data(), 4800, 150.0);  // during the pause: dropped
    // Up to the pause only (the edge sits a hair before the pause began).
    QCOMPARE(mixer.pull(5000.0, 0.0).size(), size_t(4799 * 2));
    mixer.resume(5100.0);
    const auto loud = constant(4800, 0.5f, 0.5f);
    mixer.push(0, loud.data(), 4800, 5100.0);
    // The sound after the pause follows the sound before it; nothing of the pause is left.
    const std::vector<int16_t> pcm = mixer.pull(5200.0, 0.0);
    QCOMPARE(pcm.size(), size_t(4801 * 2));
    QCOMPARE(countFrames(pcm, 16384, 1), 4800);
  }

  void recordingMixerMutedSourceIsSilent()
  {
    RecordingMixer mixer;
    mixer.startVideo(0.0);
    mixer.setSourceMuted(1, true);
    const auto tone = constant(4800, 0.5f, 0.5f);
    mixer.push(1, tone.data(), 4800, 0.0);
    const std::vector<int16_t> pcm = mixer.pull(100.0, 0.0);
    QCOMPARE(countFrames(pcm, 0), 4800);
  }

  void decoderSeeksExactly()
  {
    AudioTrackDecoder decoder;
    QString error;
    QVERIFY2(decoder.open(m_twoTracks, 1, &error), qPrintable(error));
    QVERIFY(std::abs(decoder.duration() - 8.0) < 0.1);
    std::vector<float> a(4800 * 2), b(4800 * 2);
    QVERIFY(decoder.seek(1.0));
    QCOMPARE(decoder.read(a.data(), 4800), 4800);
    // The 1 kHz sine has a whole number of periods per millisecond, so the decoded samples
    // at 1.0 s and at 3.0 s are alike only if both seeks landed on the exact sample.
    QVERIFY(decoder.seek(3.0));
    QCOMPARE(decoder.read(b.data(), 4800), 4800);
    double diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff = std::max(diff, double(std::abs(a[i] - b[i])));
    QVERIFY2(diff < 0.05, qPrintable(QString::number(diff)));

    QVERIFY(!decoder.open(m_twoTracks, 2, &error));
    QCOMPARE(error, QString("没有这条音轨"));
    QVERIFY(!decoder.open(m_dir.filePath("missing.mp4"), 0, &error));
    QVERIFY2(error.startsWith("无法打开音频"), qPrintable(error));
  }

  void decoderTimesCountFromTheStreamStart()
  {
    // MPEG-TS streams start at 1.4 s or later; 440 Hz for the first second, then 1 kHz.
    const QString ts = m_dir.filePath("late-start.ts");
    int code = -1;
    dravik::testkit::runProgram(
        "ffmpeg",
        {"-v", "error", "-y", "-f", "lavfi", "-i",
         "aevalsrc='0.5*sin(2*PI*if(lt(t,1),440,1000)*t)':s=48000:d=3", "-ac", "2", "-c:a",
         "aac", "-f", "mpegts", ts},
        &code);
    QCOMPARE(code, 0);
    AudioTrackDecoder decoder;
    QString error;
    QVERIFY2(decoder.open(ts, 0, &error), qPrintable(error));
    // Empty when the next 0.2 s carry the expected tone alone; otherwise what they carry.
    auto check = [&](double at, bool low) {
      std::vector<float> samples(9600 * 2);
      const int got = decoder.read(samples.data(), 9600);
      QByteArray pcm(got * 4, Qt::Uninitialized);
      auto* out = reinterpret_cast<int16_t*>(pcm.data());
      for (int i = 0; i < got * 2; ++i)
        out[i] = int16_t(std::lround(std::clamp(samples[size_t(i)], -1.0f, 1.0f) * 32767));
      const double lowLevel = toneLevel(pcm, 440);
      const double highLevel = toneLevel(pcm, 1000);
      const QString text = QStringLiteral("%1 s: %2 frames, 440 Hz %3, 1 kHz %4")
                               .arg(at)
                               .arg(got)
                               .arg(lowLevel)
                               .arg(highLevel);
      return got == 9600 && (low ? lowLevel > 0.2 && highLevel < 0.05
                                 : highLevel > 0.2 && lowLevel < 0.05)
                 ? QString()
                 : text;
    };
    // From the start without a seek, and after seeks on either side of the change.
    QCOMPARE(check(0.0, true), QString());
    QVERIFY(decoder.seek(1.5));
    QCOMPARE(check(1.5, false), QString());
    QVERIFY(decoder.seek(0.3));
    QCOMPARE(check(0.3, true), QString());
  }

  void countsTracks()
  {
    QCOMPARE(countAudioTracks(m_twoTracks), 2);
    const QString junk = m_dir.filePath("junk.txt");
    QFile f(junk);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("plain text");
    f.close();
    QCOMPARE(countAudioTracks(junk), 0);
  }

  void mixerLengths_data()
  {
    QTest::addColumn<QList<double>>("ranges");  // start, end pairs
    QTest::addColumn<qint64>("frames");
    QTest::newRow("two kept ranges") << QList<double>{0, 2, 5, 7} << qint64(192000);
    QTest::newRow("end below start gives nothing") << QList<double>{0, 1, 3, 2} << qint64(48000);
    QTest::newRow("to the end of the file") << QList<double>{6, -1} << qint64(96000);
  }
  void mixerLengths()
  {
    QFETCH(QList<double>, ranges);
    QFETCH(qint64, frames);
    QList<AudioSegment> segments;
    for (int i = 0; i < ranges.size(); i += 2)
      segments.append(AudioSegment{m_twoTracks, ranges[i], ranges[i + 1], false, {}});
    AudioMixer mixer;
    QString error;
    QVERIFY2(mixer.open(segments, {}, 1.0, &error), qPrintable(error));
    std::vector<int16_t> out;
    qint64 total = 0;
    while (int n = mixer.read(&out, 4800)) total += n;
    QVERIFY2(std::abs(total - frames) <= 2, qPrintable(QString::number(total)));
    // Both tracks of one file and selection are opened once, then only seeked.
    QCOMPARE(mixer.decoderOpenCount(), 2);
  }

  void mixerChoosesTracks()
  {
    auto levels = [&](const QList<AudioSegment>& segments, const QList<int>& tracks, double gain,
                      int16_t* peak) {
      AudioMixer mixer;
      mixer.open(segments, tracks, gain, nullptr);
      std::vector<int16_t> out;
      QByteArray all;
      while (int n = mixer.read(&out, 4800))
        all.append(reinterpret_cast<const char*>(out.data()), n * 4);
      const auto* s = reinterpret_cast<const int16_t*>(all.constData());
      *peak = 0;
      for (qsizetype i = 0; i < all.size() / 2; ++i)
        *peak = std::max<int16_t>(*peak, int16_t(std::abs(s[i])));
      return QPair<double, double>(toneLevel(all, 440), toneLevel(all, 1000));
    };
    const AudioSegment whole{m_twoTracks, 1.0, 2.0, false, {}};
    int16_t peak = 0;
    auto l = levels({whole}, {1}, 1.0, &peak);
    QVERIFY2(l.first < 0.01 && l.second > 0.05, "default selection [1] mixes only track 1");
    l = levels({whole}, {}, 1.0, &peak);
    QVERIFY(l.first > 0.05 && l.second > 0.05);
    const int16_t fullPeak = peak;
    levels({whole}, {}, 0.5, &peak);
    QVERIFY(std::abs(peak - fullPeak / 2) <= 2);

    // A segment that switches every track off is silent but still opens.
    AudioMixer mixer;
    QString error;
    QVERIFY(mixer.open({AudioSegment{m_twoTracks, 0.0, 1.0, true, {}}}, {}, 1.0, &error));
    std::vector<int16_t> out;
    qint64 total = 0;
    while (int n = mixer.read(&out, 4800)) {
      total += n;
      QVERIFY(std::all_of(out.begin(), out.end(), [](int16_t v) { return v == 0; }));
    }
    QCOMPARE(total, qint64(48000));
    QVERIFY(!mixer.open({}, {}, 1.0, &error));
    QCOMPARE(error, QString("没有音频片段"));
    QVERIFY(
        !mixer.open({AudioSegment{m_dir.filePath("none.mp4"), 0, 1, false, {}}}, {}, 1.0, &error));
    QCOMPARE(error, QString("没有可用的音轨"));
  }
};

QTEST_GUILESS_MAIN(TestAudioMixing)
#include "tst_audiomixing.moc"
