// The threaded frame source: coalesced seeks, pause, seeks during playback, destruction while
// playing, a file that does not open, and a real file made by ffmpeg.

#include "platform/ivideoreader.h"
#include "testkit/testkit.h"
#include "videomodel/framesource.h"

#include <QTemporaryDir>
#include <QTest>

#include <QElapsedTimer>

using namespace dravik;
using dravik::ui::FrameSource;

namespace {

// A synthetic 10 s video whose seeks take a while, so that requests pile up behind them.
class FakeReader : public platform::IVideoReader {
 public:
  // seekMs is the time in milliseconds that each frameAt() call blocks its caller.
  explicit FakeReader(int seekMs) : m_seekMs(seekMs) {}
  platform::VideoInfo info() const override
  {
    platform::VideoInfo i;
    i.ok = true;
    i.size = QSize(64, 36);
    i.duration = 10.0;
    i.fps = 30;
    return i;
  }
  QImage frameAt(double seconds, const QSize&) override
  {
    QThread::msleep(ulong(m_seekMs));
    return image(seconds);
  }
  // Hands out frames as fast as onFrame takes them, with no sleep, so the real-time pacing that
  // the tests look for has to come from the caller. The frame times are in seconds.
  bool readFrames(double start, double end, double fps, const QSize&,
                  const std::function<bool(const QImage&, double)>& onFrame, QString*) override
  {
    for (int k = 0;; ++k) {
      // Computed from k instead of summed up, so rounding errors do not grow along the range.
      const double t = start + k / fps;
      // The small tolerance keeps a frame that falls on the end itself: from 2.0 to 2.2 at 30 fps,
      // k = 6 gives 2.2, which rounding may push a hair above the end.
      if (t > end + 0.000001) break;
      // A false from onFrame is how the caller stops the run. That is no failure, so the result is
      // still true.
      if (!onFrame(image(t), t)) return true;
    }
    return true;
  }

 private:
  static QImage image(double seconds)
  {
    QImage img(64, 36, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor::fromHsv(int(seconds * 36) % 360, 200, 200));
    return img;
  }
  int m_seekMs;
};

// The factory ignores the path, so any name opens, and makes a new reader on each call.
FrameSource::ReaderFactory fake(int seekMs = 0)
{
  return [seekMs](const QString&) -> std::unique_ptr<platform::IVideoReader> {
    return std::make_unique<FakeReader>(seekMs);
  };
}

// Collects the frame source's signals on the GUI thread, where the window receives them (the
// signals are emitted on the decode thread and arrive queued).
struct Received : QObject {
  // Passing this as the context runs the lambdas on the thread where Received lives and drops the
  // connections when it is destroyed. The two lists grow together, so images.at(i) belongs to
  // times.at(i).
  explicit Received(FrameSource* source)
  {
    connect(source, &FrameSource::frame, this, [this](const QImage& image, double ms) {
      images << image;
      times << ms;
    });
    connect(source, &FrameSource::playbackFinished, this, [this] { ++finished; });
  }
  qsizetype size() const { return times.size(); }
  QList<QImage> images;
  QList<double> times;
  int finished = 0;
};

}  // namespace

class TestFrameSource : public QObject {
  Q_OBJECT

 private slots:
  void seeksCoalesce()
  {
    FrameSource source(QStringLiteral("fake"), fake(150));
    QVERIFY(source.isOpen());
    QCOMPARE(source.videoInfo().size, QSize(64, 36));
    Received frames(&source);
    source.seek(500);
    QTest::qWait(30);  // the worker is now busy with 500
    source.seek(1000);
    source.seek(2000);
    source.seek(3000);
    // The reader needs 150 ms for each seek. 1000 and 2000 are replaced while the worker is still
    // on 500, and the outdated 500 is not delivered either, so 3000 is the only frame.
    QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 1, 3000);
    // Long enough for two more seeks of 150 ms, so a late extra frame would show up in the list.
    QTest::qWait(400);
    QCOMPARE(frames.times, QList<double>{3000});
  }

  void playsInRealTimeThenFinishes()
  {
    FrameSource source(QStringLiteral("fake"), fake());
    Received frames(&source);
    source.play(2000, 2200);
    QTRY_COMPARE_WITH_TIMEOUT(frames.finished, 1, 3000);
    const QList<double> t = frames.times;
    // 200 ms at 30 fps is six steps, and both ends are played: 6 + 1 = 7 frames.
    QCOMPARE(t.size(), 7);
    QCOMPARE(t.first(), 2000.0);
    QVERIFY(std::abs(t.at(1) - 2033.333) < 0.01);
    QVERIFY(std::abs(t.last() - 2200.0) < 0.01);
    QTest::qWait(100);
    QCOMPARE(frames.finished, 1);
  }

  void pauseAndSeekStopPlayback()
  {
    FrameSource source(QStringLiteral("fake"), fake());
    Received frames(&source);
    source.play(0, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 3, 3000);
    source.pause();
    // Lets frames that were already queued for this thread arrive before the count is taken.
    QTest::qWait(100);
    const qsizetype afterPause = frames.size();
    QTest::qWait(200);
    QCOMPARE(frames.size(), afterPause);
    QCOMPARE(frames.finished, 0);

    source.play(0, 2000);
    // The list is not cleared between the runs, hence the count on top of afterPause.
    QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= afterPause + 3, 3000);
    // 4321 lies outside the played range of 0 to 2000, so a frame with that time can only come
    // from the seek.
    source.seek(4321);
    QTRY_VERIFY_WITH_TIMEOUT(frames.times.contains(4321.0), 3000);
    QTest::qWait(200);
    QCOMPARE(frames.times.last(), 4321.0);
    QCOMPARE(frames.times.count(4321.0), 1);
    QCOMPARE(frames.finished, 0);
  }

  void destroyWhilePlaying()
  {
    auto source = std::make_unique<FrameSource>(QStringLiteral("fake"), fake());
    Received frames(source.get());
    source->play(0, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 2, 3000);
    QElapsedTimer clock;
    clock.start();
    source.reset();
    // The range is a minute long, so the destructor has to break off the playback and cannot wait
    // for its end.
    QVERIFY(clock.elapsed() < 1000);
  }

  void missingFileNeverEmits()
  {
    FrameSource source(QStringLiteral("/nonexistent/video.mp4"));
    QVERIFY(!source.isOpen());
    Received frames(&source);
    source.seek(100);
    source.play(0, 500);
    QTest::qWait(300);
    QCOMPARE(frames.size(), 0);
    QCOMPARE(frames.finished, 0);
  }

  void realFile()
  {
    DRAVIK_REQUIRE_PROGRAM(QStringLiteral("ffmpeg"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("testsrc.mp4"));
    // Starts at a failing value, so a run that never sets it is not taken for success.
    int code = -1;
    testkit::runProgram(QStringLiteral("ffmpeg"),
                        {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=30", "-t",
                         "2", "-pix_fmt", "yuv420p", path},
                        &code);
    QCOMPARE(code, 0);
    FrameSource source(path);
    QVERIFY(source.isOpen());
    QCOMPARE(source.videoInfo().size, QSize(320, 240));
    Received frames(&source);
    source.seek(1000);
    QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 1, 5000);
    QCOMPARE(frames.images.at(0).size(), QSize(320, 240));
    source.play(1500, 1900);
    QTRY_COMPARE_WITH_TIMEOUT(frames.finished, 1, 5000);
    // 400 ms at 30 fps is about 13 frames and the earlier seek adds one, so 12 leaves room for a
    // frame missing at either end.
    QVERIFY(frames.size() >= 12);
  }
};

QTEST_GUILESS_MAIN(TestFrameSource)
#include "tst_framesource.moc"
