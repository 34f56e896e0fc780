// A scrolling capture that runs out of memory: allocations of the stitcher are made to fail for
// real (the program's operator new refuses large blocks while armed), and the overlay must then
// neither hand on a different image as if it were the long capture nor stay silent.

#include "capture/overlay/captureoverlay.h"
#include "capture/stitch/longcapturestitcher.h"
#include "syntheticpage.h"
#include "testkit/refusedallocations.h"
#include "testkit/testkit.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <cstddef>

using dravik::testkit::RefuseLargeAllocations;

using namespace dravik;
using namespace dravik::ui;

namespace {

// A tall portrait display: the first strip of a tall region (its full colour rows) is then
// bigger than the stitcher's grey working canvas, so a size limit between the two refuses only
// the strip, and the capture starts but has nothing to compose.
QImage screen()
{
  QImage image(800, 2000, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(236, 238, 242));
  QPainter p(&image);
  p.fillRect(QRect(120, 120, 420, 1300), QColor(50, 54, 64));
  p.fillRect(QRect(200, 200, 180, 70), QColor(240, 130, 30));
  return image;
}

platform::CapturedDisplay display()
{
  platform::CapturedDisplay d;
  d.id = 1;
  d.geometry = QRect(0, 0, 800, 2000);
  d.image = screen();
  return d;
}

// A display that shows 480 rows of a tall page at its top left, scrolled to scrollY.
QImage scrolledScreen(const QImage& page, int scrollY)
{
  QImage image = screen();
  QPainter p(&image);
  p.drawImage(QPoint(0, 0), testing::makeFrame(page, testing::FrameLayout(), scrollY, 0));
  return image;
}

// Shows the overlay and starts a long capture of the page's view at the top left.
bool startOnTheView(CaptureOverlay& o)
{
  o.show();
  if (!QTest::qWaitForWindowExposed(&o)) return false;
  o.selectRegion(QRectF(0, 0, 640, 480));
  return o.startLongCapture();
}

QImage tallPage()
{
  testing::PageOptions options;
  options.height = 3000;
  return testing::makePage(options);
}

// A step of 150 rows of a 640-pixel-wide selection needs a 384 000-byte colour strip; the
// stitcher's other working memory comes in smaller blocks or was taken at the start.
constexpr std::size_t kStripBytes = 150 * 640 * 4;

}  // namespace

class TstLongCaptureMemory : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testkit::isolateUserFolders(); }

  void startRefusedForWantOfMemorySaysSo()
  {
    CaptureOverlay o(display(), SettingsConfig::defaults(), nullptr);
    o.show();
    QVERIFY(QTest::qWaitForWindowExposed(&o));
    o.selectRegion(QRectF(100, 100, 500, 400));
    {
      RefuseLargeAllocations refuse(64 * 1024);
      QVERIFY(!o.startLongCapture());
    }
    QCOMPARE(o.toast(), QStringLiteral("内存不足，长截图无法完成拼接"));
    // Nothing was stitched, nothing is pending: the selection is output at once.
    QSignalSpy copied(&o, &CaptureOverlay::copyRequested);
    o.copyAction();
    QCOMPARE(copied.size(), 1);
  }

  void outputsAfterAFailedStitch_data()
  {
    QTest::addColumn<QString>("action");
    QTest::newRow("copy") << QStringLiteral("copy");
    QTest::newRow("save") << QStringLiteral("save");
    QTest::newRow("pin") << QStringLiteral("pin");
  }
  void outputsAfterAFailedStitch()
  {
    QFETCH(QString, action);
    CaptureOverlay o(display(), SettingsConfig::defaults(), nullptr);
    o.show();
    QVERIFY(QTest::qWaitForWindowExposed(&o));
    const QRectF region(100, 100, 500, 1800);
    o.selectRegion(region);
    {
      // The strip is 500 × 1800 × 4 = 3.6 MB; the grey canvas stays below 3.2 MB.
      RefuseLargeAllocations refuse(3200 * 1000);
      QVERIFY(o.startLongCapture());
    }
    o.finishLongCapture(true);
    QVERIFY(!o.hasStitchedImage());
    QCOMPARE(o.toast(), QStringLiteral("内存不足，长截图无法完成拼接"));

    QSignalSpy copied(&o, &CaptureOverlay::copyRequested);
    QSignalSpy saved(&o, &CaptureOverlay::saveRequested);
    QSignalSpy pinned(&o, &CaptureOverlay::pinRequested);
    auto act = [&] {
      if (action == QLatin1String("copy")) o.copyAction();
      if (action == QLatin1String("save")) o.saveAction();
      if (action == QLatin1String("pin")) o.pinAction();
    };
    act();
    QCOMPARE(copied.size() + saved.size() + pinned.size(), 0);
    QCOMPARE(o.toast(), QStringLiteral("长截图没有拼出内容，再次操作将输出当前选区"));
    // Told once; asked again, the user gets the selection as it is on screen.
    act();
    QCOMPARE(copied.size() + saved.size() + pinned.size(), 1);
    const QSignalSpy& spy = !copied.isEmpty() ? copied : !saved.isEmpty() ? saved : pinned;
    const QImage out = spy.first().at(0).value<QImage>();
    QCOMPARE(testkit::maxChannelDifference(out, screen().copy(region.toRect())), 0);
  }

  // The frame whose colour rows cannot be kept is dropped whole, and the capture stops there
  // with what came before intact.
  void frameRefusedMidCaptureIsDroppedWhole()
  {
    const QImage page = tallPage();
    const QRectF region(0, 0, 640, 480);
    LongCaptureStitcher stitcher;
    QVERIFY(stitcher.start(scrolledScreen(page, 0), region));
    stitcher.addFrame(scrolledScreen(page, 150));
    stitcher.addFrame(scrolledScreen(page, 300));
    QCOMPARE(stitcher.problem(), LongCaptureStitcher::Problem::None);
    const qint64 before = stitcher.collectedBytes();
    const QImage third = scrolledScreen(page, 450);
    {
      RefuseLargeAllocations refuse(kStripBytes);
      stitcher.addFrame(third);
    }
    QCOMPARE(stitcher.problem(), LongCaptureStitcher::Problem::OutOfMemory);
    QCOMPARE(stitcher.collectedBytes(), before);
    QVERIFY(!stitcher.problemText().isEmpty());
    stitcher.addFrame(scrolledScreen(page, 600));
    QCOMPARE(stitcher.frameCount(), 3);
    QCOMPARE(stitcher.collectedBytes(), before);

    const QImage image = stitcher.compose();
    QVERIFY(image.height() >= 780);
    QCOMPARE(
        testkit::maxChannelDifference(image.copy(0, 0, 640, 780), testing::pageRows(page, 0, 780)),
        0);
  }

  // Memory that runs out while scrolling is told at once, and again when the capture is kept:
  // the image holds what came before and must not pass for the whole page.
  void runningOutWhileScrollingIsToldNotPassedOffAsSuccess()
  {
    const QImage page = tallPage();
    platform::CapturedDisplay d = display();
    d.image = scrolledScreen(page, 0);
    CaptureOverlay o(d, SettingsConfig::defaults(), nullptr);
    QVERIFY(startOnTheView(o));
    auto frameAt = [&](int scrollY) {
      platform::CapturedDisplay frame = d;
      frame.image = scrolledScreen(page, scrollY);
      return frame;
    };
    o.addLongCaptureFrame(frameAt(150));
    o.addLongCaptureFrame(frameAt(300));
    const platform::CapturedDisplay third = frameAt(450);
    {
      RefuseLargeAllocations refuse(kStripBytes);
      o.addLongCaptureFrame(third);
    }
    const QString outOfMemory = QStringLiteral("内存不足，长截图无法完成拼接");
    QTRY_COMPARE(o.toast(), outOfMemory);
    o.addLongCaptureFrame(frameAt(600));

    o.showToast(QString());
    o.finishLongCapture(true);
    QVERIFY(o.hasStitchedImage());
    QCOMPARE(o.toast(), outOfMemory);
    QSignalSpy copied(&o, &CaptureOverlay::copyRequested);
    o.copyAction();
    QCOMPARE(copied.size(), 1);
    const QImage out = copied.first().at(0).value<QImage>();
    QVERIFY(out.height() >= 780);
    QCOMPARE(
        testkit::maxChannelDifference(out.copy(0, 0, 640, 780), testing::pageRows(page, 0, 780)),
        0);
  }

  // A resolution change while scrolling stops the capture growing; the user is told at once
  // instead of scrolling on for nothing.
  void resolutionChangeWhileScrollingIsTold()
  {
    const QImage page = tallPage();
    platform::CapturedDisplay d = display();
    d.image = scrolledScreen(page, 0);
    CaptureOverlay o(d, SettingsConfig::defaults(), nullptr);
    QVERIFY(startOnTheView(o));
    platform::CapturedDisplay frame = d;
    frame.image = scrolledScreen(page, 150);
    o.addLongCaptureFrame(frame);
    frame.image = scrolledScreen(page, 300).scaled(1000, 2500);
    o.addLongCaptureFrame(frame);
    QTRY_COMPARE(o.toast(), QStringLiteral("屏幕分辨率已改变，之后滚动的内容没有拼入"));
    o.finishLongCapture(true);
    QVERIFY(o.hasStitchedImage());
  }
};

QTEST_MAIN(TstLongCaptureMemory)
#include "tst_longcapturememory.moc"
