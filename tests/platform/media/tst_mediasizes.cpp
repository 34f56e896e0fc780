// The reader, the writer, the decoded-picture shortcut and the transcoder over the frame sizes
// users pick: tiny, odd, and widths that are no multiple of 8, 16 or 32. FFmpeg's vector code
// writes and reads past the end of picture rows; AddressSanitizer cannot see that inside
// FFmpeg, so CTest also runs this under glibc's heap checker (tests/platform/media).

#include "mediafixtures.h"
#include "testkit/testkit.h"

#include "platform/factories.h"
#include "platform/ivideoreader.h"
#include "platform/ivideowriter.h"
#include "platform/videotranscode.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <vector>

using namespace dravik::platform;
using namespace dravik::mediatest;

namespace {

constexpr int kFps = 10;

QImage pattern(const QSize& size, int n)
{
  QImage image(size, QImage::Format_RGB32);
  image.fill(QColor::fromHsv((n * 37) % 360, 200, 180));
  // A picture of a few pixels has one colour sample for all of them: it gets one colour.
  if (size.width() >= 8 && size.height() >= 8)
    QPainter(&image).fillRect(QRect(QPoint(0, 0), size / 2),
                              QColor::fromHsv((n * 53) % 360, 90, 60));
  return image;
}

bool even(const QSize& size)
{
  return size.width() % 2 == 0 && size.height() % 2 == 0;
}

}  // namespace

class TestMediaSizes : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;

  QString clip(const QSize& size)
  {
    const QString path =
        m_dir.filePath(QStringLiteral("clip-%1x%2.mp4").arg(size.width()).arg(size.height()));
    if (!QFile::exists(path) && !makeSizedClip(path, size, kFps, 1.0)) return {};
    return path;
  }

 private slots:
  void initTestCase()
  {
    DRAVIK_REQUIRE_PROGRAM("ffmpeg");
    DRAVIK_REQUIRE_PROGRAM("ffprobe");
    QVERIFY(m_dir.isValid());
  }

  // Frames come back at their size and as ffmpeg decodes them, seeking forward and back, and
  // scaled in the conversion to sizes just as awkward.
  void readerSeeksAndScales_data() { addSizeRows(); }
  void readerSeeksAndScales()
  {
    QFETCH(QSize, size);
    const QString path = clip(size);
    QVERIFY(!path.isEmpty());
    QString error;
    auto reader = openVideoReader(path, &error);
    QVERIFY2(reader, qPrintable(error));
    QCOMPARE(reader->info().size, size);
    for (int n : {5, 1, 9, 3, 0, 7, 6}) {
      const QImage got = reader->frameAt(n / double(kFps), QSize());
      QCOMPARE(got.size(), size);
      if (n % 4 != 1) continue;  // a few are compared: each comparison is an ffmpeg run
      const QImage expected = ffmpegFrame(path, n, size);
      QVERIFY(!expected.isNull());
      const double difference = dravik::testkit::meanChannelDifference(got, expected);
      QVERIFY2(difference >= 0 && difference < 3,
               qPrintable(QStringLiteral("frame %1: %2").arg(n).arg(difference)));
    }
    for (const QSize& target : {QSize(731, 501), QSize(17, 9), QSize(1, 1)}) {
      int frames = 0;
      QVERIFY(reader->readFramesScaled(
          0.0, 0.45, kFps, target,
          [&](const QImage& frame, double) {
            ++frames;
            return frame.size() == target;
          },
          &error));
      QCOMPARE(frames, 5);
    }
  }

  // Even sizes are written as drawn, from packed pictures and from pictures inside a wider
  // buffer; 4:2:0 cannot hold an odd side, so the writer refuses one with its reason and
  // leaves no file.
  void writerTakesEvenSizes_data() { addSizeRows(); }
  void writerTakesEvenSizes()
  {
    QFETCH(QSize, size);
    const QString path =
        m_dir.filePath(QStringLiteral("written-%1x%2.mp4").arg(size.width()).arg(size.height()));
    auto writer = createVideoWriter();
    VideoWriterOptions options;
    options.path = path;
    options.size = size;
    options.fps = kFps;
    QString error;
    if (!even(size)) {
      QVERIFY(!writer->open(options, &error));
      QVERIFY(!error.isEmpty());
      QVERIFY(!QFile::exists(path) && !QFile::exists(path + ".part"));
      return;
    }
    QVERIFY2(writer->open(options, &error), qPrintable(error));
    const int frames = 8;
    QImage wide(size.width() + 3, size.height() + 1, QImage::Format_RGB32);
    for (int n = 0; n < frames; ++n) {
      QImage given = pattern(size, n);
      if (n % 2) {
        // A picture whose last row ends where its buffer ends, with no room after it.
        QPainter(&wide).drawImage(3, 1, given);
        given = QImage(wide.constBits() + wide.bytesPerLine() + 12, size.width(), size.height(),
                       wide.bytesPerLine(), QImage::Format_RGB32);
      }
      QVERIFY(writer->writeFrame(given, n / double(kFps)));
    }
    QVERIFY2(writer->finish(&error), qPrintable(error));
    QCOMPARE(countedFrames(path), frames);
    const QJsonObject video = videoStream(probe(path));
    QCOMPARE(video.value("width").toInt(), size.width());
    QCOMPARE(video.value("height").toInt(), size.height());
    QString messages;
    QVERIFY2(decodesCleanly(path, &messages), qPrintable(messages));
    auto reader = openVideoReader(path, &error);
    QVERIFY2(reader, qPrintable(error));
    for (int n : {0, 3, frames - 1}) {
      const double difference = dravik::testkit::meanChannelDifference(
          reader->frameAt(n / double(kFps), QSize()), pattern(size, n));
      QVERIFY2(difference >= 0 && difference < 6,
               qPrintable(QStringLiteral("frame %1: %2").arg(n).arg(difference)));
    }
  }

  // A recording for the editor writes the system sound and the microphone as two tracks; each
  // keeps its own tone and length whatever the picture's size.
  void twoSoundTracksAtEverySize_data() { addSizeRows(); }
  void twoSoundTracksAtEverySize()
  {
    QFETCH(QSize, size);
    // The recorder rounds a region's odd sides down, as the encoder needs.
    const QSize rounded(size.width() & ~1, size.height() & ~1);
    if (rounded.isEmpty()) QSKIP("a region of one pixel is refused before anything is written");
    const QString path =
        m_dir.filePath(QStringLiteral("tracks-%1x%2.mp4").arg(rounded.width()).arg(rounded.height()));
    auto writer = createVideoWriter();
    VideoWriterOptions options;
    options.path = path;
    options.size = rounded;
    options.fps = kFps;
    options.liveAudio = true;
    options.liveAudioTracks = 2;
    QString error;
    QVERIFY2(writer->open(options, &error), qPrintable(error));
    const int frames = 15;
    const int perFrame = 48000 / kFps;
    std::vector<int16_t> pcm(size_t(perFrame) * 2);
    for (int n = 0; n < frames; ++n) {
      QVERIFY(writer->writeFrame(pattern(rounded, n), n / double(kFps)));
      for (int track = 0; track < 2; ++track) {
        const double hz = track == 0 ? 1500 : 700;
        for (int i = 0; i < perFrame; ++i) {
          const double t = (n * perFrame + i) / 48000.0;
          pcm[size_t(i) * 2] = pcm[size_t(i) * 2 + 1] = int16_t(8000 * std::sin(2 * M_PI * hz * t));
        }
        QVERIFY(writer->writeTrackAudio(track, pcm.data(), perFrame));
      }
    }
    QVERIFY2(writer->finish(&error), qPrintable(error));
    QCOMPARE(audioStreams(probe(path)).size(), 2);
    for (int track = 0; track < 2; ++track) {
      const QByteArray sound = decodeAudio(path, track);
      QVERIFY2(std::abs(sound.size() / 4 - frames * perFrame) <= 2048,
               qPrintable(QString::number(sound.size() / 4)));
      QVERIFY(toneLevel(sound, track == 0 ? 1500 : 700) > 0.05);
      QVERIFY(toneLevel(sound, track == 0 ? 700 : 1500) < 0.01);
    }
  }

  // Pictures straight from the reader go to the encoder as the decoder's own planes (4:2:0,
  // so even sizes); the file holds every frame of the range once.
  void decodedPicturesReencode_data() { addSizeRows(); }
  void decodedPicturesReencode()
  {
    QFETCH(QSize, size);
    if (!even(size)) QSKIP("the shortcut takes 4:2:0 pictures, which have even sides");
    const QString source = clip(size);
    QVERIFY(!source.isEmpty());
    const QString path =
        m_dir.filePath(QStringLiteral("reused-%1x%2.mp4").arg(size.width()).arg(size.height()));
    QString error;
    auto reader = openVideoReader(source, &error);
    QVERIFY2(reader, qPrintable(error));
    auto writer = createVideoWriter();
    VideoWriterOptions options;
    options.path = path;
    options.size = size;
    options.fps = kFps;
    QVERIFY2(writer->open(options, &error), qPrintable(error));
    QVERIFY(reader->readFrames(
        0.0, 0.95, kFps, QSize(),
        [&](const QImage& frame, double t) { return writer->writeFrame(frame, t); }, &error));
    QVERIFY2(writer->finish(&error), qPrintable(error));
    QCOMPARE(countedFrames(path), kFps);
    const double difference = dravik::testkit::meanChannelDifference(ffmpegFrame(path, 4, size),
                                                                     ffmpegFrame(source, 4, size));
    QVERIFY2(difference >= 0 && difference < 3, qPrintable(QString::number(difference)));
  }

  // A clip of any size is re-encoded at its even size (sides rounded down, by scaling), so an
  // odd one keeps all its frames; a clip with a side of 1 has no even size and fails with its
  // reason, leaving no file.
  void transcodeRoundsDownToEven_data() { addSizeRows(); }
  void transcodeRoundsDownToEven()
  {
    QFETCH(QSize, size);
    const QString source = clip(size);
    QVERIFY(!source.isEmpty());
    const QString path =
        m_dir.filePath(QStringLiteral("joined-%1x%2.mp4").arg(size.width()).arg(size.height()));
    QString error;
    const QSize out(size.width() & ~1, size.height() & ~1);
    if (out.isEmpty()) {
      QVERIFY(!transcodePieces({Piece{source, 0.0, -1.0}}, path, &error));
      QVERIFY(!error.isEmpty());
      QVERIFY(!QFile::exists(path));
      return;
    }
    QVERIFY2(transcodePieces({Piece{source, 0.0, -1.0}}, path, &error), qPrintable(error));
    const QJsonObject video = videoStream(probe(path));
    QCOMPARE(video.value("width").toInt(), out.width());
    QCOMPARE(video.value("height").toInt(), out.height());
    QCOMPARE(countedFrames(path), kFps);
    QString messages;
    QVERIFY2(decodesCleanly(path, &messages), qPrintable(messages));
  }
};

QTEST_MAIN(TestMediaSizes)
#include "tst_mediasizes.moc"
