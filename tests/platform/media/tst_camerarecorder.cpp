/*
 * Drives the Linux camera recorder with synthetic pictures and checks its preview, its MP4 files
 * and its refusals, without needing a real camera. A test pushes numbered pictures into a queue;
 * the recorder pulls them through a fake frame source, and the written file is then probed,
 * decoded and read back by frame number. Queue and flags are shared between the test and the
 * recorder, so a test has to wait until the feed is drained before it pauses or stops, or the last
 * pictures may miss the recording. The closing test bypasses the queue and converts raw buffers
 * directly.
 */
#include "mediafixtures.h"
#include "testkit/testkit.h"

#include "platform/factories.h"
#include "platform/icamerarecorder.h"
#include "platform/ivideoreader.h"
#include "platform/linux/linuxcamerarecorder.h"

#include <QPainter>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <condition_variable>
#include <deque>
#include <mutex>

using namespace dravik::platform;
using namespace dravik::mediatest;

namespace {

// What the test feeds to its synthetic camera.
struct Feed {
  // Held by push, drained and read for the queue and askedAgain. The size is set before a recorder
  // exists and stays as it is.
  std::mutex mutex;
  std::condition_variable cv;
  std::deque<CameraFrameSource::Frame> frames;
  QSize size{640, 480};
  bool exists = true;
  bool lost = false;
  // The recorder came back for a frame after the last one it took: that one is handled.
  bool askedAgain = true;

  // Queues one picture as raw 32-bit rows, top row first, with the sample time the camera would
  // have given it.
  void push(const QImage& image, double seconds)
  {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    CameraFrameSource::Frame frame;
    // This QByteArray constructor makes a deep copy, so the frame stays valid after the local
    // image is gone.
    frame.bytes = QByteArray(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes());
    frame.stride = int(rgb.bytesPerLine());
    frame.sampleSeconds = seconds;
    std::lock_guard<std::mutex> lock(mutex);
    frames.push_back(frame);
    // Cleared under the same lock that adds the frame: drained() can't turn true again until a
    // later read finds the queue empty.
    askedAgain = false;
    cv.notify_all();
  }
  // An empty queue alone isn't enough, since the last frame may have been taken and still be in
  // the encoder. Only a further read on the empty queue shows that the recorder is done with it.
  bool drained()
  {
    std::lock_guard<std::mutex> lock(mutex);
    return frames.empty() && askedAgain;
  }
};

class FakeCamera : public CameraFrameSource {
 public:
  explicit FakeCamera(std::shared_ptr<Feed> feed) : m_feed(std::move(feed)) {}
  bool deviceExists() override { return m_feed->exists; }
  bool open(QSize* size) override
  {
    *size = m_feed->size;
    return m_feed->exists;
  }
  // Runs when the recorder wants a picture. Frames come out in the order they were pushed.
  ReadResult read(Frame* frame) override
  {
    std::unique_lock<std::mutex> lock(m_feed->mutex);
    if (m_feed->frames.empty()) m_feed->askedAgain = true;
    // The wait is bounded, so an idle camera hands control back with NoFrame about every 10 ms. A
    // wake-up without a frame ends the same way, which is why the queue is tested again below.
    if (m_feed->frames.empty()) m_feed->cv.wait_for(lock, std::chrono::milliseconds(10));
    // Tested after the wait and ahead of the queue: a loss is noticed within one wait even if
    // nobody notifies, and frames still queued are not delivered.
    if (m_feed->lost) return Lost;
    if (m_feed->frames.empty()) return NoFrame;
    *frame = m_feed->frames.front();
    m_feed->frames.pop_front();
    return GotFrame;
  }

 private:
  std::shared_ptr<Feed> m_feed;
};

// Writes n in binary along the top edge, lowest bit at the left, one 32-pixel square per bit,
// white for 1. For n = 5 squares 0 and 2 are white. All ten squares need a width of 320; on
// narrower pictures the rest is clipped and the number can't be read back in full.
QImage numbered(const QSize& size, int n)
{
  QImage image(size, QImage::Format_RGB32);
  image.fill(QColor(40, 90, 160));
  QPainter p(&image);
  for (int b = 0; b < 10; ++b) p.fillRect(b * 32, 0, 32, 32, (n >> b) & 1 ? Qt::white : Qt::black);
  return image;
}

}  // namespace

class TestCameraRecorder : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  std::shared_ptr<Feed> m_feed;

  // Replaces m_feed, so it has to run before feedFrames or any push. The recorder gets a factory
  // for fake cameras instead of a device.
  std::unique_ptr<LinuxCameraRecorder> makeRecorder(const QSize& size)
  {
    m_feed = std::make_shared<Feed>();
    m_feed->size = size;
    // The lambda captures this local pointer rather than the member: an earlier recorder keeps its
    // own feed alive when the next call replaces m_feed.
    auto feed = m_feed;
    return std::make_unique<LinuxCameraRecorder>(
        nullptr, [feed] { return std::make_unique<FakeCamera>(feed); });
  }
  // Pushes pictures numbered from first, 1/30 s apart, and returns once the recorder has handled
  // them. With (30, 30, 110.0) these are numbers 30 to 59, stamped 110.0 to about 110.97.
  void feedFrames(int first, int count, double startSeconds)
  {
    for (int i = 0; i < count; ++i)
      m_feed->push(numbered(m_feed->size, first + i), startSeconds + i / 30.0);
    // Each frame is encoded before the next is taken: on a loaded machine that takes a while.
    QTRY_VERIFY_WITH_TIMEOUT(m_feed->drained(), 60000);
  }

 private slots:
  void initTestCase()
  {
    DRAVIK_REQUIRE_PROGRAM("ffprobe");
    QVERIFY(m_dir.isValid());
  }

  // Uses the program's own factory, not the fake camera, so it expects to run on a machine without
  // one.
  void thisMachineHasNoCamera()
  {
    auto camera = createCameraRecorder();
    QVERIFY(!camera->isAvailable());
    QVERIFY(camera->hasPermission());
    int calls = 0;
    // Starts as true so that the check below proves the callback delivered false.
    bool answer = true;
    camera->requestAccess([&](bool ok) {
      ++calls;
      answer = ok;
    });
    // Checked without running the event loop: the answer has to arrive during the call itself.
    QCOMPARE(calls, 1);
    QVERIFY(!answer);
    QString error;
    QVERIFY(!camera->startPreview(&error));
    QVERIFY2(error.startsWith("摄像头无法使用"), qPrintable(error));
    QVERIFY(!camera->isPreviewing());
    QVERIFY(!camera->startRecording(m_dir.filePath("none.mp4"), &error));
    QCOMPARE(error, QString("摄像头没有在预览"));
  }

  void previewIsSmallAndThrottled()
  {
    auto camera = makeRecorder(QSize(1280, 720));
    QSignalSpy preview(camera.get(), &ICameraRecorder::previewFrame);
    QVERIFY(camera->startPreview(nullptr));
    QVERIFY2(camera->startPreview(nullptr), "a second start while previewing is a no-op");
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 30; ++i) {
      // The stamps span a second, but the pushes take only about 0.3 s of real time.
      m_feed->push(numbered(m_feed->size, i), i / 30.0);
      QTest::qWait(10);
    }
    // Each frame is encoded before the next is taken: on a loaded machine that takes a while.
    QTRY_VERIFY_WITH_TIMEOUT(m_feed->drained(), 60000);
    QTRY_VERIFY(preview.count() >= 1);
    // The throttle follows the wall clock; on a loaded machine the feed takes longer than 0.3 s.
    const qint64 allowed = clock.elapsed() * 15 / 1000 + 2;
    // After 300 ms the limit is 300 * 15 / 1000 = 4 in whole numbers, plus 2 of slack, so 6
    // previews.
    QVERIFY2(preview.count() <= allowed, "about fifteen a second at most");
    QCOMPARE(preview.first().first().value<QImage>().size(), QSize(480, 270));
    camera->stopPreview();
    QVERIFY(!camera->isPreviewing());
  }

  // Both sides are odd, so the file must come out at 1278x718. The stamps jump from about 100.97
  // to 110.0 across the pause, yet the file has to last 2 s: 60 recorded frames at 30 a second.
  void recordsAnEvenFileWithoutPauseGaps()
  {
    auto camera = makeRecorder(QSize(1279, 719));
    QSignalSpy finished(camera.get(), &ICameraRecorder::recordingFinished);
    QVERIFY(camera->startPreview(nullptr));
    const QString path = m_dir.filePath("camera.mp4");
    QString error;
    QVERIFY2(camera->startRecording(path, &error), qPrintable(error));
    QVERIFY(camera->isRecording());
    feedFrames(0, 30, 100.0);
    camera->pause();
    // Numbers from 500 up can't be mistaken for recorded ones if a paused frame slipped into the
    // file.
    feedFrames(500, 30, 101.0);  // shown in the preview only
    camera->resume();
    feedFrames(30, 30, 110.0);
    camera->stopPreview();
    QVERIFY2(camera->isPreviewing(), "stopPreview while recording changes nothing");
    camera->stopRecording();
    QVERIFY(!camera->isRecording());
    QVERIFY(finished.wait(60000));
    // As the checks here use them: success, path, a start time, and the error text.
    const QList<QVariant> args = finished.first();
    QVERIFY2(args.at(0).toBool(), qPrintable(args.at(3).toString()));
    QCOMPARE(args.at(1).toString(), path);
    QVERIFY(args.at(2).toDouble() > 0);

    const QJsonObject probed = probe(path);
    const QJsonObject video = videoStream(probed);
    QCOMPARE(video.value("width").toInt(), 1278);
    QCOMPARE(video.value("height").toInt(), 718);
    QCOMPARE(video.value("profile").toString(), QString("Main"));
    QCOMPARE(video.value("nb_frames").toString(), QString("60"));
    const double duration =
        probed.value("format").toObject().value("duration").toString().toDouble();
    QVERIFY2(std::abs(duration - 2.0) < 0.1, qPrintable(QString::number(duration)));
    QVERIFY(decodesCleanly(path));
    auto reader = openVideoReader(path, nullptr);
    // Frames 29 and 30 lie on either side of the pause and must be neighbours in the file.
    QCOMPARE(frameNumberOf(reader->frameAt(29 / 30.0, QSize())), 29);
    QCOMPARE(frameNumberOf(reader->frameAt(1.0, QSize())), 30);
    // Ending a recording leaves the preview running, and the second recording below depends on
    // that.
    QVERIFY(camera->isPreviewing());

    // A new recording starts its own file from time 0.
    const QString second = m_dir.filePath("camera2.mp4");
    QVERIFY(camera->startRecording(second, nullptr));
    feedFrames(0, 15, 200.0);
    camera->stopRecording();
    QVERIFY(finished.wait(10000));
    QVERIFY(finished.last().at(0).toBool());
    const double secondDuration =
        probe(second).value("format").toObject().value("duration").toString().toDouble();
    QVERIFY2(std::abs(secondDuration - 0.5) < 0.1, qPrintable(QString::number(secondDuration)));
  }

  // Cameras of any size: a picture with an odd side is cropped to the even size 4:2:0 needs;
  // one with a side of 1 leaves nothing to encode, and recording is refused with its reason.
  void recordsEverySize_data() { addSizeRows(); }
  void recordsEverySize()
  {
    QFETCH(QSize, size);
    auto camera = makeRecorder(size);
    QSignalSpy finished(camera.get(), &ICameraRecorder::recordingFinished);
    QVERIFY(camera->startPreview(nullptr));
    const QString path =
        m_dir.filePath(QStringLiteral("size-%1x%2.mp4").arg(size.width()).arg(size.height()));
    // Clearing the lowest bit rounds down to even: 1279 becomes 1278, and 1 becomes 0, which makes
    // the size empty.
    const QSize even(size.width() & ~1, size.height() & ~1);
    QString error;
    if (even.isEmpty()) {
      QVERIFY(!camera->startRecording(path, &error));
      QVERIFY(!error.isEmpty());
      QVERIFY(!QFile::exists(path));
      return;
    }
    QVERIFY2(camera->startRecording(path, &error), qPrintable(error));
    feedFrames(0, 6, 10.0);
    camera->stopRecording();
    QVERIFY(finished.wait(20000));
    QVERIFY2(finished.first().at(0).toBool(), qPrintable(finished.first().at(3).toString()));
    const QJsonObject video = videoStream(probe(path));
    QCOMPARE(video.value("width").toInt(), even.width());
    QCOMPARE(video.value("height").toInt(), even.height());
    QCOMPARE(countedFrames(path), 6);
  }

  // Starting succeeds here; the failure is reported later, through recordingFinished.
  void stoppingBeforeAnyFrameFails()
  {
    auto camera = makeRecorder(QSize(320, 240));
    QSignalSpy finished(camera.get(), &ICameraRecorder::recordingFinished);
    QVERIFY(camera->startPreview(nullptr));
    QVERIFY(camera->startRecording(m_dir.filePath("empty.mp4"), nullptr));
    camera->stopRecording();
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    QVERIFY(!finished.first().at(0).toBool());
    QCOMPARE(finished.first().at(3).toString(), QString("摄像头没有录到画面"));
    QVERIFY2(!QFile::exists(m_dir.filePath("empty.mp4")), "a failed recording leaves no file");
  }

  void aFailedRecordingAfterGoodOnesHasNoStartTime()
  {
    auto camera = makeRecorder(QSize(320, 240));
    QSignalSpy finished(camera.get(), &ICameraRecorder::recordingFinished);
    QVERIFY(camera->startPreview(nullptr));
    // Many short recordings in one session, each finished on its own thread.
    for (int i = 0; i < 6; ++i) {
      const QString path = m_dir.filePath(QStringLiteral("short-%1.mp4").arg(i));
      QVERIFY(camera->startRecording(path, nullptr));
      feedFrames(0, 5, 10.0 * i);
      camera->stopRecording();
      QTRY_COMPARE_WITH_TIMEOUT(finished.count(), i + 1, 10000);
      QVERIFY(finished.last().at(0).toBool());
      // The first round's samples start at 0.0 and still must give a value above zero.
      QVERIFY(finished.last().at(2).toDouble() > 0);
      QVERIFY(decodesCleanly(path));
    }
    const QString empty = m_dir.filePath("empty-after-good.mp4");
    QVERIFY(camera->startRecording(empty, nullptr));
    camera->stopRecording();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 7, 10000);
    QVERIFY(!finished.last().at(0).toBool());
    // Zero shows that nothing was carried over from the six good recordings.
    QCOMPARE(finished.last().at(2).toDouble(), 0.0);
    QVERIFY(!QFile::exists(empty));
  }

  void aLostCameraEndsThePreview()
  {
    auto camera = makeRecorder(QSize(320, 240));
    QVERIFY(camera->startPreview(nullptr));
    {
      std::lock_guard<std::mutex> lock(m_feed->mutex);
      m_feed->lost = true;
    }
    // The loss is seen by the recorder's next read, so the preview ends a little later, not at
    // once.
    QTRY_VERIFY(!camera->isPreviewing());
    m_feed->lost = false;
    QVERIFY2(camera->startPreview(nullptr), "the camera can be opened again");
  }

  // Two recorders are destroyed at different moments: one after stopRecording, whose file must be
  // complete, and one still recording, whose file must vanish.
  void destructionWaitsOrDiscards()
  {
    const QString finishedPath = m_dir.filePath("kept.mp4");
    const QString droppedPath = m_dir.filePath("dropped.mp4");
    {
      auto camera = makeRecorder(QSize(320, 240));
      QVERIFY(camera->startPreview(nullptr));
      QVERIFY(camera->startRecording(finishedPath, nullptr));
      feedFrames(0, 10, 0.0);
      camera->stopRecording();
      // Destroyed before the finishing thread reported: it is waited for, nothing crashes.
    }
    QVERIFY(decodesCleanly(finishedPath));
    {
      auto camera = makeRecorder(QSize(320, 240));
      QVERIFY(camera->startPreview(nullptr));
      QVERIFY(camera->startRecording(droppedPath, nullptr));
      feedFrames(0, 10, 0.0);
      // Shows that the file was really there, so its absence after destruction means it was
      // removed.
      QVERIFY(QFile::exists(droppedPath));
    }
    QVERIFY2(!QFile::exists(droppedPath), "an unfinished recording is removed");
  }

  // A 4x3 picture at 4 bytes a pixel needs rows of 16 bytes, 48 in all. Anything that can't supply
  // them, such as 47 bytes or a stride of 12, must give a black picture instead of a read past the
  // buffer.
  void framesAreCopiedWithinTheirBuffer_data()
  {
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("stride");
    QTest::addColumn<bool>("black");
    QTest::addColumn<bool>("flipped");
    QTest::newRow("whole top-down frame") << 4 * 4 * 3 << 16 << false << false;
    QTest::newRow("bottom-up rows") << 4 * 4 * 3 << -16 << false << true;
    QTest::newRow("one byte short is black") << 4 * 4 * 3 - 1 << 16 << true << false;
    QTest::newRow("stride narrower than a row is black") << 4 * 4 * 3 << 12 << true << false;
    QTest::newRow("empty buffer is black") << 0 << 16 << true << false;
  }
  void framesAreCopiedWithinTheirBuffer()
  {
    QFETCH(int, bytes);
    QFETCH(int, stride);
    QFETCH(bool, black);
    QFETCH(bool, flipped);
    CameraFrameSource::Frame frame;
    frame.stride = stride;
    frame.bytes = QByteArray(bytes, '\0');
    // The bound skips an incomplete last pixel: with 47 bytes the one at 44 is left out, and an
    // empty buffer is never written.
    for (int i = 0; i + 3 < bytes; i += 4) {
      // Rows are counted as they lie in the buffer, 16 bytes each, whatever stride the case
      // claims.
      const int row = (i / 16);
      frame.bytes[i + 2] = char(row == 0 ? 255 : 0);  // red first row, stored without alpha
    }
    const QImage image = LinuxCameraRecorder::imageFromFrame(frame, QSize(4, 3));
    QCOMPARE(image.size(), QSize(4, 3));
    const QRgb top = image.pixel(0, 0);
    const QRgb bottom = image.pixel(0, 2);
    // The alpha bytes were left at 0, so opacity has to come from the conversion, for black
    // pictures too.
    QCOMPARE(qAlpha(top), 255);
    if (black) {
      QCOMPARE(top, qRgb(0, 0, 0));
      QCOMPARE(bottom, qRgb(0, 0, 0));
    } else {
      // With a negative stride the first row in the buffer is the bottom of the picture, so red
      // has to show up there.
      QCOMPARE(qRed(flipped ? bottom : top), 255);
      QCOMPARE(qRed(flipped ? top : bottom), 0);
    }
  }
};

// Filling rectangles in a QImage needs no GUI application; the core one supplies the event loop
// that the waits and signal spies use.
QTEST_GUILESS_MAIN(TestCameraRecorder)
#include "tst_camerarecorder.moc"
