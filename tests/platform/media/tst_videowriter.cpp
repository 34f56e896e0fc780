/*
 * Checks that a written video holds what was put into it, and that a reader finds the right frame
 * for a given time. Pictures carry their own number as black and white cells, so a case can read a
 * frame back and compare numbers; sound is told apart by pitch in the same way. initTestCase makes
 * two source videos that later cases read. A writer goes through open, then frames and sound, then
 * finish or abort, and may be opened again after that. The failure cases look at what is left on
 * disk.
 */
#include "mediafixtures.h"
#include "testkit/testkit.h"

#include "platform/factories.h"
#include "platform/ivideoreader.h"
#include "platform/ivideowriter.h"
#include "platform/linux/audiotrackdecoder.h"
#include "platform/linux/linuxvideowriter.h"
#include "platform/videotranscode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <cmath>

using namespace dravik::platform;
using namespace dravik::mediatest;

namespace {

// A frame that carries its number the way the ffmpeg fixtures do, over a moving gradient.
QImage numberedFrame(const QSize& size, int n)
{
  QImage image(size, QImage::Format_RGB32);
  // The hue moves 7 degrees per frame and wraps, so frame 60 gets 420 % 360 = 60. Neighbouring
  // frames differ in their whole background, not just in the cells.
  image.fill(QColor::fromHsv((n * 7) % 360, 160, 140));
  QPainter p(&image);
  // Bit b of the number fills cell b, white for 1: frame 5 has cells 0 and 2 white. Ten cells of
  // 32 pixels need a picture at least 320 wide and hold numbers up to 1023.
  for (int b = 0; b < 10; ++b) p.fillRect(b * 32, 0, 32, 32, (n >> b) & 1 ? Qt::white : Qt::black);
  // The square starts at half height, below the number cells at the sizes used here. At width 320
  // it wraps after 280 pixels, so frame 56 is back at the left edge. qMax keeps the divisor above
  // zero for pictures of 40 pixels or less.
  p.fillRect((n * 5) % qMax(1, size.width() - 40), size.height() / 2, 40, 40, Qt::yellow);
  return image;
}

std::vector<int16_t> sine(double hz, int frames, double amplitude, int64_t offset)
{
  // Interleaved stereo: frames counts sample pairs, so 1600 frames give 3200 values.
  std::vector<int16_t> out(size_t(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    // The phase runs on from offset, the number of frames already produced. 1600 frames of 1000 Hz
    // are 33.33 periods, so starting each block at zero would put a jump at every seam and smear
    // the tone.
    const auto v = int16_t(
        std::lround(amplitude * 32767 * std::sin(2 * M_PI * hz * double(offset + i) / 48000)));
    out[size_t(i) * 2] = v;
    out[size_t(i) * 2 + 1] = v;
  }
  return out;
}

double rate(const QString& ratio)
{
  // ffprobe gives rates as ratios: "30000/1001" becomes 29.97. Text without a single slash, or
  // with a zero divisor such as "0/0", gives 0, which then fails the comparison with the expected
  // rate.
  const QStringList parts = ratio.split('/');
  return parts.size() == 2 && parts[1].toDouble() != 0 ? parts[0].toDouble() / parts[1].toDouble()
                                                       : 0.0;
}

// Hands everything to a real reader except scaled reading, so that the interface's own
// fallback for readers without a scaler of their own is what runs.
class FallbackScalingReader : public IVideoReader {
 public:
  // Takes over the wrapped reader. It must not be null, because the calls below go straight to it;
  // the test checks the reader before wrapping it.
  explicit FallbackScalingReader(std::unique_ptr<IVideoReader> inner) : m_inner(std::move(inner))
  {
  }
  VideoInfo info() const override { return m_inner->info(); }
  QImage frameAt(double seconds, const QSize& maxSize) override
  {
    return m_inner->frameAt(seconds, maxSize);
  }
  bool readFrames(double start, double end, double fps, const QSize& maxSize,
                  const std::function<bool(const QImage&, double)>& onFrame,
                  QString* error) override
  {
    return m_inner->readFrames(start, end, fps, maxSize, onFrame, error);
  }

 private:
  std::unique_ptr<IVideoReader> m_inner;
};

}  // namespace

class TestVideoWriter : public QObject {
  Q_OBJECT

 private:
  // QTemporaryDir deletes the folder with its contents when the test object goes. The cases share
  // it, so a case that reuses a name overwrites the earlier file.
  QTemporaryDir m_dir;
  QString m_twoTracks;  // 320x240, 30 fps, 3 s, tones 440 Hz and 1000 Hz
  QString m_silent;     // 320x240, 30 fps, 2 s, no audio
  QString file(const QString& name) const { return m_dir.filePath(name); }

  // Compares what ffprobe reports with what the caller meant to write, then decodes the file. A
  // failed check marks the test as failed but returns only from this helper, so the caller runs
  // on.
  void checkMp4(const QString& path, const QSize& size, double fps, double duration,
                bool withAudio)
  {
    const QJsonObject probed = probe(path);
    QVERIFY2(!probed.isEmpty(), "ffprobe could not read the file");
    const QJsonObject video = videoStream(probed);
    QCOMPARE(video.value("codec_name").toString(), QString("h264"));
    QCOMPARE(video.value("profile").toString(), QString("Main"));
    QCOMPARE(video.value("pix_fmt").toString(), QString("yuv420p"));
    QCOMPARE(video.value("width").toInt(), size.width());
    QCOMPARE(video.value("height").toInt(), size.height());
    // yuv420p halves the colour planes in both directions, so both sides have to be even.
    QCOMPARE(size.width() % 2, 0);
    QCOMPARE(size.height() % 2, 0);
    // The tolerance of 0.01 is tight enough to tell 29.97 from 30, which lie 0.03 apart.
    QVERIFY2(std::abs(rate(video.value("avg_frame_rate").toString()) - fps) < 0.01,
             qPrintable(video.value("avg_frame_rate").toString()));
    // The duration arrives as text inside the JSON. If it is missing, the conversion gives 0 and
    // the next check fails.
    const double probedDuration =
        probed.value("format").toObject().value("duration").toString().toDouble();
    QVERIFY2(std::abs(probedDuration - duration) < 0.1,
             qPrintable(QString::number(probedDuration)));
    const QList<QJsonObject> audio = audioStreams(probed);
    // One track is expected whenever there is sound, also when several source tracks went into it.
    QCOMPARE(audio.size(), withAudio ? 1 : 0);
    if (withAudio) {
      QCOMPARE(audio[0].value("codec_name").toString(), QString("aac"));
      QCOMPARE(audio[0].value("sample_rate").toString(), QString("48000"));
      QCOMPARE(audio[0].value("channels").toInt(), 2);
    }
    QString messages;
    // The fields above come from the file's description of itself; decoding also covers the coded
    // data behind them.
    QVERIFY2(decodesCleanly(path, &messages), qPrintable(messages));
  }

 private slots:
  void initTestCase()
  {
    DRAVIK_REQUIRE_PROGRAM("ffmpeg");
    DRAVIK_REQUIRE_PROGRAM("ffprobe");
    QVERIFY(m_dir.isValid());
    m_twoTracks = file("two-tracks.mp4");
    m_silent = file("silent.mp4");
    // One audio track per tone, in this order, so track index 0 is 440 Hz and index 1 is 1000 Hz.
    QVERIFY(makeNumberedVideo(m_twoTracks, QSize(320, 240), 30, 3.0, {440, 1000}));
    QVERIFY(makeNumberedVideo(m_silent, QSize(320, 240), 30, 2.0));
  }

  void automaticBitrate_data()
  {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("fps");
    QTest::addColumn<int>("bitrate");
    // The figures are 0.12 bits per pixel and frame: 1920 * 1080 * 30 * 0.12 = 7464960.
    QTest::newRow("1080p30") << QSize(1920, 1080) << 30.0 << 7464960;
    QTest::newRow("720p30") << QSize(1280, 720) << 30.0 << 3317760;
    // The formula alone would give 320 * 240 * 30 * 0.12 = 276480, which the lower limit lifts to
    // 1000000.
    QTest::newRow("small is raised to 1 Mbit/s") << QSize(320, 240) << 30.0 << 1000000;
    QTest::newRow("4k60 stays under the cap") << QSize(3840, 2160) << 60.0 << 59719680;
  }
  void automaticBitrate()
  {
    QFETCH(QSize, size);
    QFETCH(double, fps);
    QFETCH(int, bitrate);
    QCOMPARE(LinuxVideoWriter::automaticBitrate(size, fps), bitrate);
  }

  void writesPlayableMp4_data()
  {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("fps");
    QTest::addColumn<double>("expectedFps");
    QTest::newRow("30 fps") << QSize(320, 240) << 30.0 << 30.0;
    // An fps of 0 is replaced by 30, which is why the expected rate has a column of its own and
    // the frame times are computed from that one.
    QTest::newRow("fps 0 means 30") << QSize(640, 360) << 0.0 << 30.0;
    QTest::newRow("ntsc 29.97") << QSize(352, 288) << 29.97 << 29.97;
    QTest::newRow("60 fps") << QSize(320, 240) << 60.0 << 60.0;
  }
  void writesPlayableMp4()
  {
    QFETCH(QSize, size);
    QFETCH(double, fps);
    QFETCH(double, expectedFps);
    // The row's name goes into the file name, so each row writes a file of its own.
    const QString path = file(QStringLiteral("plain-%1.mp4").arg(QTest::currentDataTag()));
    auto writer = createVideoWriter();
    VideoWriterOptions options;
    options.path = path;
    options.size = size;
    options.fps = fps;
    QString error;
    QVERIFY2(writer->open(options, &error), qPrintable(error));
    // Two seconds' worth of frames, rounded: 59.94 becomes 60 at 29.97 fps. Those last 2.002 s,
    // still within the 0.1 s that checkMp4 allows.
    const int frames = int(std::lround(expectedFps * 2));
    for (int i = 0; i < frames; ++i)
      QVERIFY(writer->writeFrame(numberedFrame(size, i), i / expectedFps));
    QVERIFY2(writer->finish(&error), qPrintable(error));
    checkMp4(path, size, expectedFps, 2.0, false);

    // Every frame comes back in order, at its time.
    auto reader = openVideoReader(path, &error);
    QVERIFY2(reader, qPrintable(error));
    // The first two, the middle and the last: a frame lost or doubled on the way would shift the
    // later numbers.
    for (int n : {0, 1, frames / 2, frames - 1})
      QCOMPARE(frameNumberOf(reader->frameAt(n / expectedFps, QSize())), n);
  }

  // The writer reads a frame through the image's own row stride: a picture inside a wider
  // buffer and one in another pixel format come out as drawn.
  void framesInAnyLayout()
  {
    const QSize size(320, 240);
    const QString path = file(QStringLiteral("layouts.mp4"));
    auto writer = createVideoWriter();
    VideoWriterOptions options;
    options.path = path;
    options.size = size;
    QString error;
    QVERIFY2(writer->open(options, &error), qPrintable(error));
    // Rows here are 344 pixels or 1376 bytes long, against 1280 bytes for the picture alone.
    // Taking the rows as tightly packed would slant the picture and mix in magenta.
    QImage wide(size.width() + 24, size.height() + 3, QImage::Format_RGB32);
    wide.fill(Qt::magenta);
    const int frames = 6;
    for (int i = 0; i < frames; ++i) {
      const QImage drawn = numberedFrame(size, i);
      QImage given;
      // Each of the three layouts comes up twice in six frames, so the writer has to switch
      // between them while the file is open.
      if (i % 3 == 0) {
        given = drawn;
      } else if (i % 3 == 1) {
        // The temporary painter ends with this statement, so the drawing is complete before the
        // buffer is wrapped below.
        QPainter(&wide).drawImage(8, 2, drawn);
        // Wraps the memory of wide without copying it, starting 2 rows down and 8 pixels of 4
        // bytes in: 2 * 1376 + 32 = 2784 bytes. wide must stay alive and unchanged until
        // writeFrame returns.
        given = QImage(wide.constBits() + 2 * wide.bytesPerLine() + 8 * 4, size.width(),
                       size.height(), wide.bytesPerLine(), QImage::Format_RGB32);
      } else {
        // Three bytes per pixel instead of four, so the writer has to look at the format and not
        // assume 32 bits.
        given = drawn.convertToFormat(QImage::Format_RGB888);
      }
      QVERIFY(writer->writeFrame(given, i / 30.0));
    }
    QVERIFY2(writer->finish(&error), qPrintable(error));
    auto reader = openVideoReader(path, &error);
    QVERIFY2(reader, qPrintable(error));
    for (int i = 0; i < frames; ++i) {
      const QImage back = reader->frameAt(i / 30.0, QSize());
      QCOMPARE(frameNumberOf(back), i);
      // The coding loses detail, so an exact match cannot be asked for. A mean difference below 4
      // leaves room for that, and a negative result counts as a failure.
      const double difference =
          dravik::testkit::meanChannelDifference(back, numberedFrame(size, i));
      QVERIFY2(difference >= 0 && difference < 4,
               qPrintable(QStringLiteral("frame %1: %2").arg(i).arg(difference)));
    }
  }

  // Pictures straight from the reader are encoded from the decoder's own planes; a picture
  // painted on after reading must be written as painted, never as the frame it came from.
  void readerPicturesKeepTheirChanges()
  {
    const QSize size(320, 240);
    const QString path = file(QStringLiteral("reread.mp4"));
    QString error;
    auto reader = openVideoReader(m_silent, &error);
    QVERIFY2(reader, qPrintable(error));
    auto writer = createVideoWriter();
    VideoWriterOptions options;
    options.path = path;
    options.size = size;
    QVERIFY2(writer->open(options, &error), qPrintable(error));
    // Rows 150 to 209, well below the number cells in rows 0 to 31, so a painted frame can still
    // be identified.
    const QRect mark(200, 150, 60, 60);
    int written = 0;
    QVERIFY(reader->readFrames(
        0.0, 1.0, 30.0, QSize(),
        [&](const QImage& frame, double t) {
          // The copy shares its pixels with the reader's picture until the painter opens on it and
          // detaches it. Even frames are passed on untouched and odd ones painted, so both kinds
          // alternate within one file.
          QImage given = frame;
          if (written % 2) QPainter(&given).fillRect(mark, Qt::red);
          ++written;
          // A refused frame returns false, which ends the reading early and leaves the count below
          // short.
          return writer->writeFrame(given, t);
        },
        &error));
    QVERIFY2(writer->finish(&error), qPrintable(error));
    // Both ends of the range are delivered: 0 to 1 s at 30 fps is 31 frames, not 30.
    QCOMPARE(written, 31);
    auto back = openVideoReader(path, &error);
    QVERIFY2(back, qPrintable(error));
    auto source = openVideoReader(m_silent, &error);
    QVERIFY2(source, qPrintable(error));
    for (int i = 0; i < written; ++i) {
      const QImage got = back->frameAt(i / 30.0, QSize());
      QCOMPARE(frameNumberOf(got), i);
      // The centre of the square, pixel (229, 179), lies far from its edges, where the coding
      // blends colours. The limits leave room for a red that is no longer pure.
      const QColor centre = got.pixelColor(mark.center());
      const bool red = centre.red() > 200 && centre.green() < 60 && centre.blue() < 60;
      QVERIFY2(red == bool(i % 2), qPrintable(QStringLiteral("frame %1").arg(i)));
      // Painted frames differ from the source on purpose, so only the untouched ones are compared
      // with it.
      if (i % 2 == 0) {
        const double difference =
            dravik::testkit::meanChannelDifference(got, source->frameAt(i / 30.0, QSize()));
        QVERIFY2(difference >= 0 && difference < 3,
                 qPrintable(QStringLiteral("frame %1: %2").arg(i).arg(difference)));
      }
    }
  }

  void pushedAudioReachesTheFile()
  {
    const QString path = file("live-audio.mp4");
    const QSize size(320, 240);
    auto writer = createVideoWriter();
    VideoWriterOptions options;
    options.path = path;
    options.size = size;
    // Has to be set before open; a writer opened without it turns writeAudio down, as
    // refusesWhatItCannotWrite checks.
    options.liveAudio = true;
    QString error;
    QVERIFY2(writer->open(options, &error), qPrintable(error));
    int64_t written = 0;
    for (int i = 0; i < 60; ++i) {
      QVERIFY(writer->writeFrame(numberedFrame(size, i), i / 30.0));
      // 48000 / 30 = 1600 sample frames belong to one picture, so after 60 rounds picture and
      // sound are both 2 s long.
      const auto pcm = sine(1000, 1600, 0.5, written);  // 1/30 s
      QVERIFY(writer->writeAudio(pcm.data(), 1600));
      written += 1600;
    }
    QVERIFY2(writer->finish(&error), qPrintable(error));
    checkMp4(path, size, 30.0, 2.0, true);
    const QByteArray pcm = decodeAudio(path, 0);
    // The tone was made at half of full scale, so a healthy copy stays clearly above 0.3, while
    // 440 Hz was never written.
    QVERIFY(toneLevel(pcm, 1000) > 0.3);
    QVERIFY(toneLevel(pcm, 440) < 0.02);
  }

  void mixesChosenTracksAndRangesFromAFile()
  {
    const QString path = file("mixed.mp4");
    const QSize size(320, 240);
    auto writer = createVideoWriter();
    VideoWriterOptions options;
    options.path = path;
    options.size = size;
    options.audioSource = m_twoTracks;
    // Two separate seconds of the source, joined without the gap between them: 2 s of sound to go
    // with the 60 frames written below.
    options.audioRanges = {{0.0, 1.0}, {2.0, 3.0}};
    options.audioTracks = {1};
    QString error;
    QVERIFY2(writer->open(options, &error), qPrintable(error));
    for (int i = 0; i < 60; ++i) QVERIFY(writer->writeFrame(numberedFrame(size, i), i / 30.0));
    QVERIFY2(writer->finish(&error), qPrintable(error));
    checkMp4(path, size, 30.0, 2.0, true);
    const QByteArray pcm = decodeAudio(path, 0);
    // A stereo frame of 16-bit samples takes 4 bytes, so 2 s are 96000 of them. The allowance of
    // 2048 is two AAC packets of 1024 frames, since the coding works in whole packets.
    QVERIFY2(std::abs(pcm.size() / 4 - 96000) < 2048, qPrintable(QString::number(pcm.size() / 4)));
    QVERIFY(toneLevel(pcm, 1000) > 0.05);
    QVERIFY(toneLevel(pcm, 440) < 0.01);
  }

  // A recording for the editor keeps the microphone on a track of its own; cut short by a kill,
  // its file is fragments without a stated length. Saved as one track, both sounds stay in it,
  // and the copy ends where the file does.
  void mixesTheTracksOfAFileCutShort()
  {
    const QString whole = file("fragments.mp4");
    QVERIFY(makeNumberedVideo(whole, QSize(320, 240), 30, 3.0, {440, 1000}));
    const QString fragmented = file("fragmented.mp4");
    int code = -1;
    // Copies both tracks into fragments without encoding again. empty_moov puts a header without
    // samples at the front, and frag_duration counts microseconds, so a fragment covers about half
    // a second. That lets the front part be read without the end.
    dravik::testkit::runProgram("ffmpeg",
                        {"-v", "error", "-y", "-i", whole, "-map", "0", "-c", "copy", "-movflags",
                         "frag_keyframe+empty_moov+default_base_moof", "-frag_duration",
                         "500000", fragmented},
                        &code, 60000);
    QCOMPARE(code, 0);
    QFile cut(fragmented);
    QVERIFY(cut.open(QIODevice::ReadWrite));
    // Removes the last quarter of the bytes, which will as a rule end inside a fragment.
    QVERIFY(cut.resize(cut.size() * 3 / 4));
    cut.close();
    const QString out = file("salvaged.mp4");
    QString error;
    // The end of -1 asks for everything up to the end of the file, whose length is not stated.
    // Both tracks are chosen, so both tones must turn up in the single track written.
    QVERIFY2(saveOriginalStream(fragmented, {{0.0, -1.0}}, {0, 1}, out, &error),
             qPrintable(error));
    const QJsonObject probed = probe(out);
    QCOMPARE(audioStreams(probed).size(), 1);
    const QByteArray pcm = decodeAudio(out, 0);
    QVERIFY(toneLevel(pcm, 440) > 0.05);
    QVERIFY(toneLevel(pcm, 1000) > 0.05);
    // Bytes to stereo frames to seconds: 384000 bytes are 96000 frames, or 2 s.
    const double seconds = pcm.size() / 4 / 48000.0;
    const double picture = videoStream(probed).value("duration").toString().toDouble();
    // Sound and picture may differ by 0.05 s, one and a half frames at 30 fps. The lower bound of
    // 1 s keeps a nearly empty copy from passing.
    QVERIFY2(picture > 1.0 && std::abs(seconds - picture) < 0.05,
             qPrintable(QStringLiteral("%1 s of sound, %2 s of picture").arg(seconds).arg(picture)));
  }

  void refusesWhatItCannotWrite()
  {
    const QString path = file("refusals.mp4");
    auto writer = createVideoWriter();
    VideoWriterOptions options;
    options.path = path;
    options.size = QSize(320, 240);
    QString error;
    // The same writer stays open through the refusals below: a refused frame must not spoil it for
    // the good one that follows.
    QVERIFY(writer->open(options, &error));
    // A frame one pixel off is refused before any pixel is read.
    QVERIFY(!writer->writeFrame(numberedFrame(QSize(321, 240), 0), 0));
    QVERIFY(!writer->writeFrame(numberedFrame(QSize(320, 239), 0), 0));
    QVERIFY(!writer->writeFrame(QImage(), 0));
    const std::vector<int16_t> pcm(200, 0);
    QVERIFY2(!writer->writeAudio(pcm.data(), 100), "no live audio was asked for");
    // A negative time is accepted, unlike a wrong size.
    QVERIFY(writer->writeFrame(numberedFrame(QSize(320, 240), 0), -1.0));
    QVERIFY(writer->finish(&error));
    // The first finish closed the writer, so a second one fails and says that the writer is not
    // open.
    QVERIFY(!writer->finish(&error));
    QCOMPARE(error, QString("写入器没有打开"));
    writer->abort();
    QVERIFY2(QFile::exists(path), "abort after finish keeps the finished file");
  }

  void failedOpenLeavesNoFile_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("error");
    // The texts are compared as beginnings, so a message may carry further detail after them.
    QTest::newRow("zero width") << "zero.mp4" << QSize(0, 240) << "视频尺寸无效";
    QTest::newRow("odd height") << "odd.mp4" << QSize(320, 241) << "视频尺寸无效";
    QTest::newRow("missing folder")
        << "no/such/folder/x.mp4" << QSize(320, 240) << "FFmpeg：创建写入器失败";
  }
  void failedOpenLeavesNoFile()
  {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QString, error);
    const QString path = file(name);
    auto writer = createVideoWriter();
    VideoWriterOptions options;
    options.path = path;
    options.size = size;
    QString text;
    QVERIFY(!writer->open(options, &text));
    QVERIFY2(text.startsWith(error), qPrintable(text));
    // Here the path had no file before, so anything found there would be a leftover of the failed
    // open.
    QVERIFY(!QFile::exists(path));
    // After a failed open the writer counts as closed, so a frame of valid size is refused too.
    QVERIFY(!writer->writeFrame(numberedFrame(QSize(320, 240), 0), 0));
  }

  void destroyingAnOpenWriterRemovesItsFile()
  {
    const QString path = file("dropped.mp4");
    {
      // The inner block ends the writer's life without finish or abort, leaving the clean-up to
      // its destructor.
      auto writer = createVideoWriter();
      VideoWriterOptions options;
      options.path = path;
      options.size = QSize(320, 240);
      QVERIFY(writer->open(options, nullptr));
      QVERIFY(writer->writeFrame(numberedFrame(QSize(320, 240), 0), 0));
      // Output goes to a neighbouring file with .part added. Checking that it exists first gives
      // the later check for its absence a meaning.
      QVERIFY(QFile::exists(path + ".part"));
    }
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFile::exists(path + ".part"));
  }

  void framesKeepTheirOwnTimes()
  {
    // A 30 fps timer that fires every 33 ms: the file lasts as long as the frames were taken,
    // not as long as their count at the nominal rate.
    const QString path = file("real-times.mp4");
    const QSize size(320, 240);
    auto writer = createVideoWriter();
    VideoWriterOptions options;
    options.path = path;
    options.size = size;
    options.fps = 30;
    QString error;
    QVERIFY2(writer->open(options, &error), qPrintable(error));
    const int frames = 600;
    for (int i = 0; i < frames; ++i)
      QVERIFY(writer->writeFrame(numberedFrame(size, i), 0.033 * i));
    QVERIFY2(writer->finish(&error), qPrintable(error));
    // 0.033 * 599 = 19.767 s, while 600 frames at the nominal rate would last 20 s. The upper
    // bound is 19.834 s, so a writer that merely counts frames fails.
    const double last = 0.033 * (frames - 1);
    const QJsonObject probed = probe(path);
    const double duration =
        probed.value("format").toObject().value("duration").toString().toDouble();
    QVERIFY2(duration >= last && duration <= last + 2.0 / 30,
             qPrintable(QString::number(duration)));
    // ffprobe reports nb_frames as text, hence the comparison of strings.
    QCOMPARE(videoStream(probed).value("nb_frames").toString(), QString::number(frames));
    auto reader = openVideoReader(path, &error);
    QVERIFY2(reader, qPrintable(error));
    // One millisecond past the frame's time, so rounding of the stored time cannot put the
    // question just before the frame.
    for (int n : {1, 300, frames - 1})
      QCOMPARE(frameNumberOf(reader->frameAt(0.033 * n + 0.001, QSize())), n);

    // Frames given the same or an earlier time keep their order and are all written.
    const QString crowded = file("same-times.mp4");
    options.path = crowded;
    // The writer that finished the first file is opened again for the second.
    QVERIFY(writer->open(options, &error));
    // Frames 0 to 4 are given time 0 and frames 5 to 9 time 1. Later frames of a group must not
    // replace earlier ones, so ten are expected in the file.
    for (int i = 0; i < 10; ++i)
      QVERIFY(writer->writeFrame(numberedFrame(size, i), i < 5 ? 0 : 1));
    QVERIFY2(writer->finish(&error), qPrintable(error));
    QCOMPARE(videoStream(probe(crowded)).value("nb_frames").toString(), QString("10"));
    auto crowdedReader = openVideoReader(crowded, &error);
    QVERIFY2(crowdedReader, qPrintable(error));
    // Half a second in, the last frame of the first group is still showing; at 1.0 it is the last
    // of the second group.
    QCOMPARE(frameNumberOf(crowdedReader->frameAt(0.5, QSize())), 4);
    QCOMPARE(frameNumberOf(crowdedReader->frameAt(1.0, QSize())), 9);
    QString messages;
    QVERIFY2(decodesCleanly(crowded, &messages), qPrintable(messages));
  }

  void failedExportKeepsTheFileItWouldReplace()
  {
    const QString path = file("existing.mp4");
    // Called once, before the first attempt. The three attempts below then share one old file, so
    // the first two must leave it as it was for the third.
    auto writeOld = [&] {
      QFile old(path);
      QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
      old.write("the previous export");
    };
    auto readBack = [&] {
      QFile old(path);
      return old.open(QIODevice::ReadOnly) ? old.readAll() : QByteArray();
    };
    writeOld();
    const QSize size(320, 240);
    VideoWriterOptions options;
    options.path = path;
    options.size = size;

    // Aborted half-way.
    auto writer = createVideoWriter();
    QVERIFY(writer->open(options, nullptr));
    QVERIFY(writer->writeFrame(numberedFrame(size, 0), 0));
    // While the writer is open, the old file must still be whole, because the new data goes to the
    // .part file.
    QCOMPARE(readBack(), QByteArray("the previous export"));
    writer->abort();
    QCOMPARE(readBack(), QByteArray("the previous export"));
    QVERIFY(!QFile::exists(path + ".part"));

    // The disk fills up before the end is written.
    QVERIFY(writer->open(options, nullptr));
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the writer can report.
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    // Lowers only the soft limit, to 16384 bytes; with the hard limit unchanged the process may
    // raise it again afterwards.
    limited.rlim_cur = 16 * 1024;
    setrlimit(RLIMIT_FSIZE, &limited);
    QImage noise(size, QImage::Format_RGB32);
    // Noise hardly compresses, so the file soon outgrows the limit. The fixed seed gives the same
    // pictures on each run.
    QRandomGenerator random(2);
    for (int i = 0; i < 30; ++i) {
      for (int y = 0; y < noise.height(); ++y)
        random.fillRange(reinterpret_cast<quint32*>(noise.scanLine(y)), noise.width());
      // The result is not looked at: a write may fail at any frame, or not until the end. What
      // counts is that finish reports the failure.
      writer->writeFrame(noise, i / 30.0);
    }
    QString error;
    const bool finished = writer->finish(&error);
    // The limit is lifted before any check. A failed QVERIFY returns at once and would otherwise
    // leave the small limit in force for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &saved);
    QVERIFY(!finished);
    QCOMPARE(readBack(), QByteArray("the previous export"));
    QVERIFY(!QFile::exists(path + ".part"));

    // A complete export replaces it.
    QVERIFY(writer->open(options, nullptr));
    for (int i = 0; i < 30; ++i) QVERIFY(writer->writeFrame(numberedFrame(size, i), i / 30.0));
    QVERIFY2(writer->finish(&error), qPrintable(error));
    QVERIFY(!QFile::exists(path + ".part"));
    QVERIFY(decodesCleanly(path));
  }

  void fragmentedRecordingSurvivesAnUnfinishedWriter()
  {
    // The child dies without finishing, as the program would in a crash.
    const QString path = file("crashed.mp4");
    const QSize size(320, 240);
    // Dying in a child process leaves the file as a crash would, while the parent lives on to
    // examine it.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
      // The concrete class, because the two modes are set on it directly, and before open.
      LinuxVideoWriter writer;
      writer.setLiveRecording(true);
      writer.setFragmented(true);
      VideoWriterOptions options;
      options.path = path;
      options.size = size;
      options.liveAudio = true;
      // _exit ends the child without running destructors, so the writer gets no chance to tidy its
      // file away, and none of the parent's exit handlers run twice. Status 2 tells a failed open
      // from a completed run.
      if (!writer.open(options, nullptr)) _exit(2);
      int64_t written = 0;
      for (int i = 0; i < 150; ++i) {
        writer.writeFrame(numberedFrame(size, i), i / 30.0);
        const auto pcm = sine(1000, 1600, 0.5, written);
        writer.writeAudio(pcm.data(), 1600);
        written += 1600;
      }
      _exit(0);
    }
    int status = -1;
    QCOMPARE(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit status, so WIFEXITED has to be asked before the value
    // is read.
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The file is looked for under its final name, not as a .part file: a recording cut off this
    // way must be found where it was meant to be.
    const QJsonObject probed = probe(path);
    QVERIFY2(!probed.isEmpty(), qPrintable(QString::number(QFileInfo(path).size())));
    QCOMPARE(videoStream(probed).value("codec_name").toString(), QString("h264"));
    const double duration =
        probed.value("format").toObject().value("duration").toString().toDouble();
    // The child gave 150 frames, or 5 s. What had not reached the disk when it died is gone, so
    // only 1.9 s are demanded.
    QVERIFY2(duration >= 1.9, qPrintable(QString::number(duration)));
    QString error;
    auto reader = openVideoReader(path, &error);
    QVERIFY2(reader, qPrintable(error));
    QCOMPARE(frameNumberOf(reader->frameAt(1.0, QSize())), 30);

    // Finished, the same kind of file is whole: every stream, its full length.
    const QString whole = file("fragmented.mp4");
    LinuxVideoWriter writer;
    writer.setLiveRecording(true);
    writer.setFragmented(true);
    VideoWriterOptions options;
    options.path = whole;
    options.size = size;
    options.liveAudio = true;
    QVERIFY2(writer.open(options, &error), qPrintable(error));
    int64_t written = 0;
    // 90 frames and 90 * 1600 = 144000 sample frames: 3 s of both.
    for (int i = 0; i < 90; ++i) {
      QVERIFY(writer.writeFrame(numberedFrame(size, i), i / 30.0));
      const auto pcm = sine(1000, 1600, 0.5, written);
      QVERIFY(writer.writeAudio(pcm.data(), 1600));
      written += 1600;
    }
    QVERIFY2(writer.finish(&error), qPrintable(error));
    checkMp4(whole, size, 30.0, 3.0, true);
    // The encoder holds no frame back for a later one to refer to.
    QCOMPARE(videoStream(probe(whole)).value("has_b_frames").toInt(), 0);
    reader = openVideoReader(whole, &error);
    QVERIFY2(reader, qPrintable(error));
    QCOMPARE(frameNumberOf(reader->frameAt(2.5, QSize())), 75);
  }

  void pathsAreFilesNotAddresses_data()
  {
    QTest::addColumn<QString>("name");
    // FFmpeg reads a name with such a prefix as a protocol and not as a file. The path must be
    // handled so that a file of exactly this name appears.
    QTest::newRow("pipe") << "pipe:x.mp4";
    QTest::newRow("http") << "http:x.mp4";
    QTest::newRow("concat") << "concat:x.mp4";
  }
  void pathsAreFilesNotAddresses()
  {
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString saved = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // Returns to the old folder on every way out, including a failed check. Declared after dir,
    // the guard runs before dir is deleted, so the process is not left in a folder that has gone.
    auto restore = qScopeGuard([&] { QDir::setCurrent(saved); });
    const QSize size(320, 240);
    auto writer = createVideoWriter();
    VideoWriterOptions options;
    options.path = name;
    options.size = size;
    // The source lies in the shared folder, while the output is named relative to the new one.
    options.audioSource = m_twoTracks;
    options.audioRanges = {{0.0, 1.0}};
    QString error;
    QVERIFY2(writer->open(options, &error), qPrintable(error));
    for (int i = 0; i < 30; ++i) QVERIFY(writer->writeFrame(numberedFrame(size, i), i / 30.0));
    QVERIFY2(writer->finish(&error), qPrintable(error));
    // Found under its literal name and larger than 1000 bytes, so the data really went into this
    // file.
    QVERIFY(QFileInfo(dir.filePath(name)).size() > 1000);
    // Read back through the same relative name: the reader and the sound decoder.
    auto reader = openVideoReader(name, &error);
    QVERIFY2(reader, qPrintable(error));
    QCOMPARE(reader->info().audioTrackCount, 1);
    QCOMPARE(frameNumberOf(reader->frameAt(0.5, QSize())), 15);
    AudioTrackDecoder decoder;
    QVERIFY2(decoder.open(name, 0, &error), qPrintable(error));
    // 4800 stereo frames are 9600 floats, a tenth of a second. The range written is 1 s long, so a
    // full read is expected.
    std::vector<float> samples(4800 * 2);
    QCOMPARE(decoder.read(samples.data(), 4800), 4800);
  }

  void failedFinishLeavesNoFile()
  {
    // A file-size limit makes the disk "full" part-way through, for this process only.
    const QString path = file("full-disk.mp4");
    auto writer = createVideoWriter();
    VideoWriterOptions options;
    options.path = path;
    options.size = QSize(320, 240);
    QVERIFY(writer->open(options, nullptr));
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    limited.rlim_cur = 16 * 1024;
    setrlimit(RLIMIT_FSIZE, &limited);
    QImage noise(320, 240, QImage::Format_RGB32);
    QRandomGenerator random(1);
    for (int i = 0; i < 30; ++i) {
      for (int y = 0; y < noise.height(); ++y)
        random.fillRange(reinterpret_cast<quint32*>(noise.scanLine(y)), noise.width());
      writer->writeFrame(noise, i / 30.0);
    }
    QString error;
    // Kept in a variable, so that the limit is restored before any check can leave the test.
    const bool finished = writer->finish(&error);
    setrlimit(RLIMIT_FSIZE, &saved);
    QVERIFY(!finished);
    // Unlike the case with an existing file, the wording is checked here too: the error must name
    // the closing step as the one that failed.
    QVERIFY2(error.startsWith("FFmpeg：收尾失败"), qPrintable(error));
    QVERIFY2(!QFile::exists(path), "a file that could not be completed is removed");
  }

  void readerDescribesFiles()
  {
    QString error;
    auto reader = openVideoReader(m_twoTracks, &error);
    QVERIFY2(reader, qPrintable(error));
    VideoInfo info = reader->info();
    QVERIFY(info.ok);
    QCOMPARE(info.size, QSize(320, 240));
    QCOMPARE(info.fps, 30.0);
    QVERIFY(std::abs(info.duration - 3.0) < 0.1);
    QVERIFY(info.hasAudio);
    QCOMPARE(info.audioTrackCount, 2);

    reader = openVideoReader(m_silent, &error);
    QVERIFY(reader);
    QVERIFY(!reader->info().hasAudio);
    QCOMPARE(reader->info().audioTrackCount, 0);

    const QString junk = file("junk.mp4");
    QFile f(junk);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Readable bytes that are no video: the file opens, but its content has to be rejected.
    f.write("this is not a video");
    f.close();
    QVERIFY(!openVideoReader(junk, &error));
    QVERIFY2(error.contains("不完整或已损坏"), qPrintable(error));
    QVERIFY(!openVideoReader(file("missing.mp4"), &error));
  }

  // A file that cannot be opened says why, in words that tell the user what to do.
  void unreadableVideosSayWhy_data()
  {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("keep");  // bytes of the two-second video left, for "cut"; -2 half
    QTest::addColumn<QString>("reason");
    // %1 is filled in with the bare file name when the messages are compared, so the folder is not
    // expected in the text.
    const QString damaged = "视频文件「%1」不完整或已损坏";
    QTest::newRow("missing") << "missing" << 0LL << "找不到文件「%1」";
    QTest::newRow("folder") << "folder" << 0LL << "「%1」是文件夹";
    QTest::newRow("empty") << "cut" << 0LL << damaged;
    QTest::newRow("cut inside the first box") << "cut" << 9LL << damaged;
    QTest::newRow("cut after the header") << "cut" << 700LL << damaged;
    QTest::newRow("cut in the middle") << "cut" << -2LL << damaged;
    QTest::newRow("sound only") << "sound" << 0LL << "「%1」里没有视频画面";
  }

  void unreadableVideosSayWhy()
  {
    QFETCH(QString, kind);
    QFETCH(qint64, keep);
    QFETCH(QString, reason);
    // The kind is part of the name. For "missing" no branch below applies and nothing is created;
    // the rows that cut share one file, which each of them writes anew.
    const QString path = file(kind == "folder" ? "a folder.mp4" : "bad " + kind + ".mp4");
    if (kind == "folder") {
      QVERIFY(QDir().mkpath(path));
    } else if (kind == "cut") {
      // The moov box of a file written in one go comes last: any cut loses it.
      QFile source(m_silent);
      QVERIFY(source.open(QIODevice::ReadOnly));
      const QByteArray whole = source.readAll();
      // -2 asks for half the file, whose size is not known when the rows are set up; other values
      // are byte counts, with 0 giving an empty file.
      const qint64 size = keep == -2 ? whole.size() / 2 : keep;
      QFile out(path);
      QVERIFY(out.open(QIODevice::WriteOnly));
      out.write(whole.left(size));
    } else if (kind == "sound") {
      int code = -1;
      // A valid file whose one stream is sound, so the message must be about the missing picture
      // and not about damage.
      dravik::testkit::runProgram("ffmpeg",
                                  {"-v", "error", "-y", "-f", "lavfi", "-i",
                                   "sine=frequency=440:duration=1", "-c:a", "aac", path},
                                  &code);
      QCOMPARE(code, 0);
    }
    QString error;
    QVERIFY(!openVideoReader(path, &error));
    QVERIFY2(error.startsWith(reason.arg(QFileInfo(path).fileName())), qPrintable(error));
  }

  void frameAtIsExact_data()
  {
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("frame");
    QTest::newRow("start") << 0.0 << 0;
    QTest::newRow("on a key frame") << 1.0 << 30;
    // 1.7 * 30 = 51. The row after it asks 1 ms before frame 60, at 59.97 frames, and must get 59:
    // times are rounded down, not to the nearest frame.
    QTest::newRow("between key frames") << 1.7 << 51;
    QTest::newRow("just before a frame") << 2.0 - 0.001 << 59;
    QTest::newRow("backwards after a later seek") << 0.5 << 15;
    QTest::newRow("last frame") << 2.99 << 89;
  }
  void frameAtIsExact()
  {
    QFETCH(double, seconds);
    QFETCH(int, frame);
    // Static, so the rows share one reader and each starts where the row before left it. That is
    // what makes the 0.5 s row a step backwards; run by itself, it would be a first read.
    static std::unique_ptr<IVideoReader> reader = openVideoReader(m_twoTracks, nullptr);
    QVERIFY(reader);
    const QImage image = reader->frameAt(seconds, QSize());
    QCOMPARE(image.size(), QSize(320, 240));
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(frameNumberOf(image), frame);
  }

  void frameAtStepsForwardAndBack()
  {
    auto reader = openVideoReader(m_twoTracks, nullptr);
    QVERIFY(reader);
    // Frame by frame, between frames, across key frames, then back again and forward again:
    // every answer is the frame shown at that time, however the reader got there.
    for (int n = 0; n < 90; ++n) {
      QCOMPARE(frameNumberOf(reader->frameAt(n / 30.0, QSize())), n);
      // 0.02 s is less than the 0.033 s a frame lasts, so the same frame is still showing.
      QCOMPARE(frameNumberOf(reader->frameAt(n / 30.0 + 0.02, QSize())), n);
    }
    // A time past the end gives the last frame and not an empty picture.
    QCOMPARE(frameNumberOf(reader->frameAt(9.0, QSize())), 89);
    QCOMPARE(frameNumberOf(reader->frameAt(0.4, QSize())), 12);
    // The same time once more: the reader already stands on this frame and must not move on to the
    // next.
    QCOMPARE(frameNumberOf(reader->frameAt(0.4, QSize())), 12);
    QCOMPARE(frameNumberOf(reader->frameAt(2.1, QSize())), 63);
    int calls = 0;
    QVERIFY(reader->readFrames(
        1.0, 1.1, 30.0, QSize(),
        [&](const QImage& image, double) { return frameNumberOf(image) == 30 + calls++; },
        nullptr));
    QCOMPARE(calls, 4);
    QCOMPARE(frameNumberOf(reader->frameAt(2.2, QSize())), 66);
    // Back to the start frame by frame, as a drag to the left asks: across the key frame at
    // 2 s and through frames already decoded on the way to a later answer.
    for (int n = 89; n >= 0; --n)
      QCOMPARE(frameNumberOf(reader->frameAt(n / 30.0 + 0.01, QSize())), n);
    QCOMPARE(frameNumberOf(reader->frameAt(1.5, QSize())), 45);
    QCOMPARE(frameNumberOf(reader->frameAt(0.9, QSize())), 27);
  }

  // Whoever wrote the file, whatever the encoder did (frames reordered or not), the rate and the
  // size, the frame for a time t is the one on screen then: its time <= t < the next frame's.
  void frameForATimeIsTheOneOnScreen_data()
  {
    // The number of B-frames for files made by ffmpeg; -1 picks this program's own writer instead.
    QTest::addColumn<int>("bFrames");
    QTest::addColumn<int>("fps");
    QTest::addColumn<QSize>("size");
    for (const int bFrames : {0, 3}) {
      const char* order = bFrames ? "B-frames" : "no B-frames";
      for (const int fps : {25, 30, 60})
        QTest::addRow("%s, %d fps", order, fps) << bFrames << fps << QSize(320, 240);
      // Odd sides, which do not divide evenly into the half-size colour planes of 4:2:0 video.
      QTest::addRow("%s, 30 fps, 731x501", order) << bFrames << 30 << QSize(731, 501);
    }
    // Recordings are files of this program's own writer.
    for (const int fps : {25, 30, 60})
      QTest::addRow("our writer, %d fps", fps) << -1 << fps << QSize(320, 240);
  }
  void frameForATimeIsTheOneOnScreen()
  {
    QFETCH(int, bFrames);
    QFETCH(int, fps);
    QFETCH(QSize, size);
    const QString path = file(QStringLiteral("timing-%1-%2-%3x%4.mp4")
                                  .arg(bFrames)
                                  .arg(fps)
                                  .arg(size.width())
                                  .arg(size.height()));
    // 1.2 s: a whole number of frames at every rate, and a second mark inside.
    if (bFrames >= 0) {
      QVERIFY(makeNumberedVideo(path, size, fps, 1.2, {}, bFrames));
    } else {
      auto writer = createVideoWriter();
      VideoWriterOptions options;
      options.path = path;
      options.size = size;
      options.fps = fps;
      QString error;
      QVERIFY2(writer->open(options, &error), qPrintable(error));
      // Multiplied before dividing, so whole numbers suffice: 25, 30 and 60 fps give 30, 36 and 72
      // frames.
      for (int n = 0; n < fps * 6 / 5; ++n)
        QVERIFY(writer->writeFrame(numberedFrame(size, n), double(n) / fps));
      QVERIFY2(writer->finish(&error), qPrintable(error));
    }
    const int frames = countedFrames(path);
    // Settles that the file itself is complete, so a wrong answer further down is the reader's
    // doing.
    QCOMPARE(frames, fps * 6 / 5);
    // Returns the fault as text, empty when the answer is right. A QVERIFY in here would leave
    // only the lambda, so the loops check the text themselves.
    const auto check = [&](IVideoReader* reader, double t, int expected) {
      const QImage image = reader->frameAt(t, QSize());
      if (image.size() != size) return QStringLiteral("t=%1 s: no picture").arg(t);
      const int got = frameNumberOf(image);
      return got == expected
                 ? QString()
                 : QStringLiteral("t=%1 s: frame %2, not %3").arg(t).arg(got).arg(expected);
    };
    auto reader = openVideoReader(path, nullptr);
    QVERIFY(reader);
    // Forward on each frame's own time and just before the next; then back.
    for (int n = 0; n < frames; ++n)
      for (const double offset : {0.0, 0.97}) {
        const QString fault = check(reader.get(), (n + offset) / fps, n);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
      }
    for (int n = frames - 1; n >= 0; --n) {
      const QString fault = check(reader.get(), double(n) / fps, n);
      QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    // The first answer of a fresh reader comes after a seek.
    for (const int n : {1, fps / 2, fps - 1, fps, fps + 1, frames - 1}) {
      auto fresh = openVideoReader(path, nullptr);
      const QString fault = check(fresh.get(), double(n) / fps, n);
      QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    // Read at the file's own rate, every frame comes once and in order.
    QList<int> got;
    // The range ends on the last frame's own time. Both ends count, so the number of calls equals
    // the number of frames.
    QVERIFY(reader->readFrames(
        0.0, (frames - 1.0) / fps, fps, QSize(),
        [&](const QImage& image, double) {
          got << frameNumberOf(image);
          return true;
        },
        nullptr));
    QList<int> expected;
    for (int n = 0; n < frames; ++n) expected << n;
    QCOMPARE(got, expected);
  }

  void frameAtFitsWithoutEnlarging()
  {
    auto reader = openVideoReader(m_twoTracks, nullptr);
    QVERIFY(reader);
    // The limit is a box to fit into with the proportions kept: 320x240 is halved to 160x120. A
    // box larger than the picture changes nothing.
    QCOMPARE(reader->frameAt(0.5, QSize(160, 160)).size(), QSize(160, 120));
    QCOMPARE(reader->frameAt(0.5, QSize(640, 360)).size(), QSize(320, 240));
  }

  void readFramesSteps_data()
  {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("fps");
    QTest::addColumn<QList<int>>("frames");
    QTest::newRow("one second, both ends") << 2.0 << 2.1 << 30.0 << QList<int>{60, 61, 62, 63};
    // Steps of 1/15 s from 1.0 land on every second frame of the 30 fps source.
    QTest::newRow("half rate skips") << 1.0 << 1.2 << 15.0 << QList<int>{30, 32, 34, 36};
    // Steps of 1/60 s fall twice into each frame; the seventh, at 0.1 s, is already frame 3.
    QTest::newRow("double rate repeats") << 0.0 << 0.1 << 60.0 << QList<int>{0, 0, 1, 1, 2, 2, 3};
    // An empty range is a success without any call, not an error.
    QTest::newRow("end before start") << 2.0 << 1.0 << 30.0 << QList<int>{};
    // The end is cut back to the duration of 3 s. The steps are 2.9, 2.933, 2.967 and 3.0, and the
    // last one, past the final frame's start, repeats frame 89.
    QTest::newRow("end past the duration") << 2.9 << 9.0 << 30.0 << QList<int>{87, 88, 89, 89};
  }
  void readFramesSteps()
  {
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, fps);
    QFETCH(QList<int>, frames);
    auto reader = openVideoReader(m_twoTracks, nullptr);
    QVERIFY(reader);
    QList<int> got;
    QList<double> times;
    QString error;
    QVERIFY2(reader->readFrames(
                 start, end, fps, QSize(),
                 [&](const QImage& image, double t) {
                   got.append(frameNumberOf(image));
                   times.append(t);
                   return true;
                 },
                 &error),
             qPrintable(error));
    QCOMPARE(got, frames);
    // The callback gets the time that was asked for, start + i / fps, not the frame's own: at
    // double rate, frame 0 comes once with 0 and once with 1/60 s.
    for (int i = 0; i < times.size(); ++i) QVERIFY(std::abs(times[i] - (start + i / fps)) < 1e-9);
  }

  void readFramesCountsAWholeSecond()
  {
    auto reader = openVideoReader(m_twoTracks, nullptr);
    int calls = 0;
    // Adding up 1/30 s thirty times may miss 2.0 by a rounding error; 31 calls show that the last
    // step is not lost. The bound of 1000 keeps a runaway reader from looping on.
    QVERIFY(reader->readFrames(
        1.0, 2.0, 30.0, QSize(), [&](const QImage&, double) { return ++calls < 1000; }, nullptr));
    QCOMPARE(calls, 31);
    calls = 0;
    // Returning false from the callback stops the reading, which still counts as a success.
    QVERIFY(reader->readFrames(
        0.0, 3.0, 30.0, QSize(), [&](const QImage&, double) { return ++calls < 5; }, nullptr));
    QCOMPARE(calls, 5);
    QString error;
    // A rate of 0 gives no step to advance by and is refused, so the empty callback is not
    // reached.
    QVERIFY(!reader->readFrames(0.0, 1.0, 0.0, QSize(), {}, &error));
    QCOMPARE(error, QString("无法定位到起点"));
  }

  void readFramesScaledGivesExactSizes_data()
  {
    QTest::addColumn<bool>("fallback");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("fps");
    QTest::addColumn<QList<int>>("frames");
    // The same rows run against the reader's own scaling and against the interface's fallback, so
    // both must give the same frames, sizes and times.
    for (const bool fallback : {false, true}) {
      const QByteArray who = fallback ? "interface fallback: " : "reader: ";
      QTest::newRow(who + "smaller, aspect kept, half rate skips")
          << fallback << QSize(160, 120) << 1.0 << 1.2 << 15.0 << QList<int>{30, 32, 34, 36};
      // 320x240 into 200x90 changes the proportions: the exact size counts here, unlike in
      // frameAt, which fits into a box.
      QTest::newRow(who + "aspect ignored, double rate repeats")
          << fallback << QSize(200, 90) << 0.0 << 0.1 << 60.0 << QList<int>{0, 0, 1, 1, 2, 2, 3};
      QTest::newRow(who + "larger than the source")
          << fallback << QSize(480, 300) << 2.9 << 9.0 << 30.0 << QList<int>{87, 88, 89, 89};
      // A default QSize is invalid and stands for the source's own size.
      QTest::newRow(who + "no size is full size")
          << fallback << QSize() << 2.0 << 2.1 << 30.0 << QList<int>{60, 61, 62, 63};
    }
  }
  void readFramesScaledGivesExactSizes()
  {
    QFETCH(bool, fallback);
    QFETCH(QSize, size);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, fps);
    QFETCH(QList<int>, frames);
    std::unique_ptr<IVideoReader> reader = openVideoReader(m_twoTracks, nullptr);
    QVERIFY(reader);
    if (fallback) reader = std::make_unique<FallbackScalingReader>(std::move(reader));
    // A second reader for the comparison pictures, because asking the first one from within its
    // own callback would move it in the middle of the range.
    auto plain = openVideoReader(m_twoTracks, nullptr);
    const QSize expectedSize = size.isValid() ? size : QSize(320, 240);
    QList<int> got;
    QList<double> times;
    QString error;
    QVERIFY2(reader->readFramesScaled(
                 start, end, fps, size,
                 [&](const QImage& image, double t) {
                   // A fault returns false and ends the run, so it shows up later as a list of
                   // numbers that is too short.
                   if (image.size() != expectedSize) return false;
                   // The picture is the source's frame at that time, only resized: no shift,
                   // no swapped channels.
                   const QImage reference =
                       plain->frameAt(t, QSize())
                           .scaled(expectedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                   if (dravik::testkit::meanChannelDifference(image, reference) > 4.0)
                     return false;
                   // Brought back to 320x240 first, since the number cells are 32 pixels wide only
                   // at that size; at 160x120 they are 16.
                   got.append(frameNumberOf(
                       image.scaled(320, 240, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
                   times.append(t);
                   return true;
                 },
                 &error),
             qPrintable(error));
    QCOMPARE(got, frames);
    for (int i = 0; i < times.size(); ++i) QVERIFY(std::abs(times[i] - (start + i / fps)) < 1e-9);
    QVERIFY(!reader->readFramesScaled(0.0, 1.0, 0.0, size, {}, &error));
    QCOMPARE(error, QString("无法定位到起点"));
  }

  void joinsPiecesInOrder()
  {
    const QString out = file("joined.mp4");
    QString error;
    // The pieces are joined in the order given, not by their time in the source: one second from
    // 1.0, then half a second from the start.
    QVERIFY2(transcodePieces({{m_twoTracks, 1.0, 2.0}, {m_twoTracks, 0.0, 0.5}}, out, &error),
             qPrintable(error));
    checkMp4(out, QSize(320, 240), 30.0, 1.5, true);
    auto reader = openVideoReader(out, nullptr);
    QCOMPARE(frameNumberOf(reader->frameAt(0.0, QSize())), 30);
    // 0.9 s into the first piece is 30 + 27 = 57. At 1.1 s the second piece has run for 0.1 s,
    // which is frame 3.
    QCOMPARE(frameNumberOf(reader->frameAt(0.9, QSize())), 57);
    QCOMPARE(frameNumberOf(reader->frameAt(1.1, QSize())), 3);
    // The source has two tracks; the joined file has one.
    QCOMPARE(reader->info().audioTrackCount, 1);
  }

  void joinWithASilentPieceHasNoAudio()
  {
    const QString out = file("joined-silent.mp4");
    QString error;
    // 3 + 2 + 3 = 8 s of picture. One piece without sound is enough for the whole result to have
    // none.
    QVERIFY2(joinVideos({m_twoTracks, m_silent, m_twoTracks}, out, &error), qPrintable(error));
    checkMp4(out, QSize(320, 240), 30.0, 8.0, false);
  }

  void transcodeFailuresLeaveNoFile()
  {
    const QString out = file("never.mp4");
    QString error;
    QVERIFY(!transcodePieces({}, out, &error));
    QCOMPARE(error, QString("没有要写入的片段"));
    // The first source is fine and only the second is missing, so whatever was done for the first
    // must be gone as well.
    QVERIFY(!joinVideos({m_silent, file("missing.mp4")}, out, &error));
    QVERIFY2(error.startsWith("找不到文件「missing.mp4」"), qPrintable(error));
    QVERIFY(!QFile::exists(out));
    // The lossless copy refuses what it cannot honour without re-encoding, and a source it
    // cannot read, leaving nothing behind either way.
    error.clear();
    QVERIFY(!saveOriginalStream(m_silent, {{0.0, 1.0}, {2.0, 3.0}}, {}, out, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(out));
    // Cleared so that the next check cannot pass on the message of the call before.
    error.clear();
    QVERIFY(!saveOriginalStream(file("missing.mp4"), {{0.0, 1.0}}, {}, out, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(out));
  }
};

QTEST_GUILESS_MAIN(TestVideoWriter)
#include "tst_videowriter.moc"
