/*
 * Tests EyedropperLayer on still images whose pixel colours are known in advance. An image source
 * supplies the picture, a pointer position selects the sample, and a left click hands that colour
 * to onColorPicked. Right and middle clicks and Escape end in onCancelled instead. The pointer
 * also decides where the loupe is drawn, which the last test checks by geometry alone.
 */
#include "toolbars/eyedropperlayer.h"

#include <QImage>
#include <QKeyEvent>
#include <QTest>

using namespace dravik::ui;

namespace {

// Every pixel tells its own position: red = x, green = y, blue fixed.
QImage knownImage(int width, int height)
{
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    // Channels hold 0 to 255, so positions repeat after 256 pixels; a test that reads colours has
    // to sample below that in both directions.
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgba(x % 256, y % 256, 77, 255));
  }
  return image;
}

}  // namespace

class TestEyedropperLayer : public QObject {
  Q_OBJECT

 private slots:
  void picksPixelUnderPointer_data()
  {
    QTest::addColumn<QPoint>("point");
    QTest::newRow("middle") << QPoint(120, 90);
    QTest::newRow("near the top-left corner") << QPoint(2, 3);
    QTest::newRow("last pixel") << QPoint(199, 149);
  }
  void picksPixelUnderPointer()
  {
    QFETCH(QPoint, point);
    QWidget window;
    window.resize(200, 150);
    EyedropperLayer layer(&window, EyedropperLayer::imageSource(knownImage(200, 150)),
                          lightTheme());
    QColor picked;
    layer.onColorPicked = [&picked](const QColor& c) { picked = c; };
    // No pointer position is set beforehand, so the click has to sample at its own point and not
    // at an earlier one.
    QTest::mouseClick(&layer, Qt::LeftButton, {}, point);
    QCOMPARE(picked, QColor(point.x(), point.y(), 77));
  }

  void highDpiImageMapsLogicalPoints()
  {
    QImage image = knownImage(400, 300);
    image.setDevicePixelRatio(2.0);
    QWidget window;
    window.resize(200, 150);
    EyedropperLayer layer(&window, EyedropperLayer::imageSource(image), lightTheme());
    // At a ratio of 2 the 400 by 300 image covers 200 by 150 logical points, and (50.5, 20.5) is
    // pixel (101, 41). The halves matter: cutting the point down to (50, 20) before scaling would
    // read pixel (100, 40).
    layer.setPointerPos(QPointF(50.5, 20.5));
    QVERIFY(layer.hasSample());
    QCOMPARE(layer.sampleColor(), QColor(101, 41, 77));
  }

  // A fully transparent pixel gives nothing to pick, so the click is ignored. A half transparent
  // one is picked with its colour channels unchanged and its alpha raised to 255.
  void transparentCentreIsNotPickable()
  {
    QImage image = knownImage(100, 100);
    image.setPixel(40, 40, qRgba(10, 20, 30, 0));
    image.setPixel(60, 60, qRgba(10, 20, 30, 128));
    QWidget window;
    window.resize(100, 100);
    EyedropperLayer layer(&window, EyedropperLayer::imageSource(image), lightTheme());
    int picks = 0;
    QColor picked;
    layer.onColorPicked = [&](const QColor& c) {
      ++picks;
      picked = c;
    };
    QTest::mouseClick(&layer, Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(picks, 0);
    QTest::mouseClick(&layer, Qt::LeftButton, {}, QPoint(60, 60));
    QCOMPARE(picks, 1);
    QCOMPARE(picked.alpha(), 255);
    QCOMPARE(picked, QColor(10, 20, 30));
  }

  void cancelAndSwallow()
  {
    QWidget window;
    window.resize(100, 100);
    EyedropperLayer layer(&window, EyedropperLayer::imageSource(knownImage(100, 100)),
                          lightTheme());
    int cancels = 0;
    layer.onCancelled = [&cancels] { ++cancels; };
    QTest::mouseClick(&layer, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseClick(&layer, Qt::MiddleButton, {}, QPoint(10, 10));
    QTest::keyClick(&layer, Qt::Key_Space);
    // Two clicks cancelled and Space did nothing. The layer goes on reporting after a cancel, so
    // taking it away is left to whoever set the callback.
    QCOMPARE(cancels, 2);
    QTest::keyClick(&layer, Qt::Key_Escape);
    QCOMPARE(cancels, 3);
  }

  // The loupe sits 24 pixels right of and below the pointer, and its size follows from the flipped
  // cases: 900 - 24 - 777 makes it 99 wide, 700 - 24 - 537 makes it 139 high. At x = 900 the right
  // side would end at 1023, past 1000, so it flips. In the narrow layer neither side has room, as
  // flipping from 50 would start at -73, and the left edge is held at 8.
  void loupePlacement_data()
  {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("middle of a large window")
        << QSize(1000, 800) << QPointF(400, 300) << QPoint(424, 324);
    QTest::newRow("flips left near the right edge")
        << QSize(1000, 800) << QPointF(900, 300) << QPoint(777, 324);
    QTest::newRow("flips up near the bottom")
        << QSize(1000, 800) << QPointF(400, 700) << QPoint(424, 537);
    QTest::newRow("narrow layer") << QSize(110, 800) << QPointF(50, 300) << QPoint(8, 324);
  }
  void loupePlacement()
  {
    QFETCH(QSize, size);
    QFETCH(QPointF, pointer);
    QFETCH(QPoint, topLeft);
    QWidget window;
    window.resize(size);
    EyedropperLayer layer(&window,
                          EyedropperLayer::imageSource(knownImage(size.width(), size.height())),
                          lightTheme());
    layer.setPointerPos(pointer);
    QCOMPARE(layer.loupeRect().topLeft(), topLeft);
  }
};

QTEST_MAIN(TestEyedropperLayer)
#include "tst_eyedropperlayer.moc"
