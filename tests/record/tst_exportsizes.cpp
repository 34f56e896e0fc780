// Exports over the frame sizes users pick (tiny, odd, no multiple of 8, 16 or 32), and the
// frame counts their ranges imply, counted by ffprobe. CTest also runs this under glibc's heap
// checker, which sees FFmpeg writing past a picture where AddressSanitizer cannot.

#include "platform/media/mediafixtures.h"
#include "testkit/testkit.h"

#include "platform/factories.h"
#include "platform/ivideoreader.h"
#include "record/exportgif.h"
#include "record/exportvideo.h"
#include "videomodel/framelayout.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace dravik;
using namespace dravik::mediatest;

namespace {
constexpr int kFps = 10;

double streamDuration(const QJsonObject& stream)
{
  return stream.value("duration").toString().toDouble();
}
}  // namespace

class TestExportSizes : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;

  QString clip(const QSize& size, int fps, double seconds)
  {
    const QString path = m_dir.filePath(QStringLiteral("clip-%1x%2-%3-%4.mp4")
                                            .arg(size.width())
                                            .arg(size.height())
                                            .arg(fps)
                                            .arg(seconds));
    if (!QFile::exists(path) && !makeSizedClip(path, size, fps, seconds)) return {};
    return path;
  }

 private slots:
  void initTestCase()
  {
    qputenv("DRAVIK_NO_GPU_BG", "1");
    DRAVIK_REQUIRE_PROGRAM("ffmpeg");
    DRAVIK_REQUIRE_PROGRAM("ffprobe");
    QVERIFY(m_dir.isValid());
  }

  // MP4 and GIF exports of one second of a clip of each size: an MP4 at the even canvas the
  // editor makes of it, one frame per step of the range, and GIFs with the frames of theirs.
  void exportsEverySize_data() { addSizeRows(); }
  void exportsEverySize()
  {
    QFETCH(QSize, size);
    const QString source = clip(size, kFps, 1.0);
    QVERIFY(!source.isEmpty());
    const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    VideoExportOptions o;
    o.source = source;
    o.output = m_dir.filePath(QStringLiteral("export-%1.mp4").arg(tag));
    o.project.segments = {{0, 1000}};
    o.fps = kFps;
    o.quality = 1;
    QString error;
    QVERIFY2(exportVideo(o, {}, &error), qPrintable(error));
    const QSize canvas = edit::outputSize(size, o.project);
    const QJsonObject video = videoStream(probe(o.output));
    QCOMPARE(video.value("width").toInt(), canvas.width());
    QCOMPARE(video.value("height").toInt(), canvas.height());
    QCOMPARE(countedFrames(o.output), kFps);
    QString messages;
    QVERIFY2(decodesCleanly(o.output, &messages), qPrintable(messages));

    o.gif = true;
    o.output = m_dir.filePath(QStringLiteral("export-%1.gif").arg(tag));
    QVERIFY2(exportVideo(o, {}, &error), qPrintable(error));
    const QSize gifSize = canvas.width() > o.gifMaxWidth
                              ? QSize(o.gifMaxWidth, qRound(double(canvas.height()) *
                                                            o.gifMaxWidth / canvas.width()))
                              : canvas;
    QCOMPARE(countedFrames(o.output), autoGifFps(1.0, gifSize.width(), gifSize.height()));

    GifExportOptions g;
    g.source = source;
    g.output = m_dir.filePath(QStringLiteral("plain-%1.gif").arg(tag));
    g.endSec = 1.0;
    g.fps = kFps;
    QVERIFY2(exportGif(g, {}, &error), qPrintable(error));
    QCOMPARE(countedFrames(g.output), kFps);
  }

  // The clip of the crash reports: 730 x 500 with sound. It opens, seeks back and forth, and
  // its first ten seconds export as exactly its 300 frames (none repeated on the range's end),
  // with the video no longer than the range; six seconds as a 10 fps GIF are 60 frames.
  void clip730x500()
  {
    const QString source = clip(QSize(730, 500), 30, 10.0);
    QVERIFY(!source.isEmpty());
    QString error;
    auto reader = platform::openVideoReader(source, &error);
    QVERIFY2(reader, qPrintable(error));
    QRandomGenerator random(48);
    for (int i = 0; i < 24; ++i) {
      const double t = random.bounded(10.0);
      QCOMPARE(reader->frameAt(t, QSize()).size(), QSize(730, 500));
    }
    reader.reset();

    VideoExportOptions o;
    o.source = source;
    o.output = m_dir.filePath(QStringLiteral("ten-seconds.mp4"));
    o.project.segments = {{0, 10000}};
    o.quality = 1;
    QVERIFY2(exportVideo(o, {}, &error), qPrintable(error));
    QCOMPARE(countedFrames(o.output), 300);
    const QJsonObject video = videoStream(probe(o.output));
    QVERIFY2(streamDuration(video) <= 10.0 + 1e-3, qPrintable(video.value("duration").toString()));

    // Two spans: each gives the frames of its own range, 15 and 30.
    o.output = m_dir.filePath(QStringLiteral("two-spans.mp4"));
    o.project.segments = {{1000, 1500}, {4000, 5000}};
    QVERIFY2(exportVideo(o, {}, &error), qPrintable(error));
    QCOMPARE(countedFrames(o.output), 45);

    GifExportOptions g;
    g.source = source;
    g.output = m_dir.filePath(QStringLiteral("six-seconds.gif"));
    g.startSec = 0.0;
    g.endSec = 6.0;
    g.fps = 10;
    QVERIFY2(exportGif(g, {}, &error), qPrintable(error));
    QCOMPARE(countedFrames(g.output), 60);
  }
};

QTEST_MAIN(TestExportSizes)
#include "tst_exportsizes.moc"
