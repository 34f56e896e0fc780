/*
 * Runs the screen capturer and the repeating frame source against three virtual screens that
 * main() sets up before the application exists. Two small subclasses replace grabDisplay(), so a
 * test can make one screen fail or decide what each screen shows. Results are read from signal
 * spies: the capturer answers once, later, through the event loop, while the frame source sends
 * its first frames inside start() and then just what changed.
 */
#include "platform/linux/linuxframesource.h"
#include "platform/linux/linuxscreencapturer.h"
#include "testkit/testkit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

using namespace dravik;
using namespace dravik::platform;

namespace {

// Grabs through Qt (the offscreen screens) but can be told to fail on one screen.
class FailingCapturer : public LinuxScreenCapturer {
 public:
  QString failOn;

 protected:
  // A null image is how a grab reports failure; the other screens go through the real code.
  QImage grabDisplay(QScreen* screen) override
  {
    if (screen->name() == failOn) return {};
    return LinuxScreenCapturer::grabDisplay(screen);
  }
};

// Frames from images the test controls, per screen name.
class ScriptedFrameSource : public LinuxFrameSource {
 public:
  QHash<QString, QImage> images;

 protected:
  // A screen without an entry in the map yields a null image, which stands for a failed grab.
  QImage grabDisplay(QScreen* screen) override { return images.value(screen->name()); }
};

QImage solid(const QColor& colour)
{
  QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
  image.fill(colour);
  return image;
}

}  // namespace

class TestCaptureSources : public QObject {
  Q_OBJECT

 private slots:
  void threeScreens();
  void failingDisplayStopsTheGrab();
  void capturedArrivesLater();
  void frameSourceInterval();
  void frameSourceSendsOnlyChanges();
};

void TestCaptureSources::threeScreens()
{
  // The other tests index screens 0 to 2, so the configuration has to have taken effect.
  QCOMPARE(QGuiApplication::screens().size(), 3);
}

void TestCaptureSources::failingDisplayStopsTheGrab()
{
  FailingCapturer capturer;
  capturer.failOn = QGuiApplication::screens().at(1)->name();
  QSignalSpy spy(&capturer, &IScreenCapturer::captured);
  capturer.grab(CaptureOptions());
  QVERIFY(spy.wait(5000));
  const CaptureResult result = spy.at(0).at(0).value<CaptureResult>();
  QVERIFY(!result.ok());
  // The second of three screens fails: the first one's picture is kept, the third is not tried,
  // and the error ends with the failing screen's name.
  QCOMPARE(result.displays.size(), 1);
  QCOMPARE(result.displays.at(0).id, 1);
  QCOMPARE(result.error, QStringLiteral("抓取屏幕失败：") + capturer.failOn);
}

void TestCaptureSources::capturedArrivesLater()
{
  auto* capturer = new LinuxScreenCapturer;
  QSignalSpy spy(capturer, &IScreenCapturer::captured);
  capturer->grab(CaptureOptions());
  // No event loop has run since grab(), so a signal here would have been sent from inside the
  // call.
  QCOMPARE(spy.count(), 0);
  // Destroyed before the event loop runs: no signal at all.
  delete capturer;
  QTest::qWait(50);
  QCOMPARE(spy.count(), 0);

  LinuxScreenCapturer second;
  QSignalSpy secondSpy(&second, &IScreenCapturer::captured);
  second.grab(CaptureOptions());
  QVERIFY(secondSpy.wait(5000));
  const CaptureResult result = secondSpy.at(0).at(0).value<CaptureResult>();
  QVERIFY(result.ok());
  QCOMPARE(result.displays.size(), 3);
  QCOMPARE(result.displays.at(2).id, 3);
  const double ratio = QGuiApplication::screens().at(2)->devicePixelRatio();
  QCOMPARE(result.displays.at(2).devicePixelRatio, ratio);
  QCOMPARE(result.displays.at(2).image.devicePixelRatio(), ratio);
  // Images count physical pixels: at a ratio of 2, a geometry of 200x100 needs an image of
  // 400x200.
  QCOMPARE(result.displays.at(2).image.size(), result.displays.at(2).geometry.size() * ratio);
  QCOMPARE(result.displays.at(0).primary, true);
  QCOMPARE(result.displays.at(1).primary, false);
}

void TestCaptureSources::frameSourceInterval()
{
  ScriptedFrameSource source;
  QVERIFY(source.start(100));
  // 100 ms is raised to 150. Starting again while running succeeds but keeps the old interval; 400
  // takes effect only after stop().
  QCOMPARE(source.intervalMs(), 150);
  QVERIFY(source.start(500));
  QCOMPARE(source.intervalMs(), 150);
  source.stop();
  QVERIFY(!source.isRunning());
  QVERIFY(source.start(400));
  QCOMPARE(source.intervalMs(), 400);
}

void TestCaptureSources::frameSourceSendsOnlyChanges()
{
  ScriptedFrameSource source;
  const QList<QScreen*> screens = QGuiApplication::screens();
  for (QScreen* s : screens) source.images.insert(s->name(), solid(Qt::white));
  QSignalSpy spy(&source, &IFrameSource::frame);
  QVERIFY(source.start(150));
  // One frame per display at once, in screen order, with its record.
  QCOMPARE(spy.count(), 3);
  QCOMPARE(spy.at(1).at(0).value<DisplayInfo>().id, 2);
  QCOMPARE(spy.at(1).at(0).value<DisplayInfo>().name, screens.at(1)->name());
  // Long enough for two ticks of 150 ms, in which unchanged pictures must send nothing.
  QTest::qWait(400);
  QCOMPARE(spy.count(), 3);
  source.images.insert(screens.at(2)->name(), solid(Qt::black));
  QTRY_COMPARE(spy.count(), 4);
  QCOMPARE(spy.at(3).at(0).value<DisplayInfo>().id, 3);
  QVERIFY(spy.at(3).at(2).toDouble() > spy.at(0).at(2).toDouble());
  // A display that cannot be grabbed is skipped silently.
  source.images.remove(screens.at(0)->name());
  QTest::qWait(400);
  QCOMPARE(spy.count(), 4);
  source.stop();
  source.images.insert(screens.at(0)->name(), solid(Qt::white));
  QVERIFY(source.start(150));
  // Stopping forgets what was sent, so all three screens send again, changed or not: 4 + 3 = 7.
  QCOMPARE(spy.count(), 7);
}

int main(int argc, char** argv)
{
  // Three offscreen screens.
  QTemporaryFile config;
  config.open();
  config.write(R"({"screens":[
    {"name":"one","x":0,"y":0,"width":640,"height":480,"logicalDpi":96,"dpr":1},
    {"name":"two","x":640,"y":0,"width":320,"height":240,"logicalDpi":96,"dpr":1},
    {"name":"three","x":960,"y":0,"width":200,"height":100,"logicalDpi":96,"dpr":2}]})");
  // Qt opens the file by its name, so the text must have left the write buffer before the
  // application starts.
  config.flush();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
  // Grabs go through Qt here, never through an X server that happens to be around.
  qunsetenv("DISPLAY");
  // Reads the platform settings as it is built, so both variables have to be set by now.
  QGuiApplication app(argc, argv);
  TestCaptureSources tc;
  return QTest::qExec(&tc, argc, argv);
}

#include "tst_capturesources.moc"
