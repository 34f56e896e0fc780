#include "pin/pinwindow.h"
#include "testkit/testkit.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

using dravik::ui::PinWindow;

// Without a compositing manager the translucent margin of a pin would show black; the pin then
// keeps its window to the picture's shape. With one, the margin carries the shadow again.
class TestPinShape : public QObject {
  Q_OBJECT

 private slots:
  void marginFollowsTheCompositor()
  {
    DRAVIK_REQUIRE_X11();
    DRAVIK_REQUIRE_PROGRAM(QStringLiteral("xcompmgr"));
    QImage image(160, 90, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(240, 240, 240));
    PinWindow pin(image, QRect(300, 300, 160, 90), 1.0, false);
    pin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pin));
    QTRY_VERIFY(!pin.mask().isEmpty());
    QCOMPARE(pin.mask().boundingRect(), pin.imageRect().toRect());

    // At a fractional zoom and with rounded corners only fully covered pixels stay.
    pin.setRounded(true);
    pin.setZoom(1.37, QPointF(50, 50));
    const QRect inner = pin.imageRect().toAlignedRect();
    QTRY_VERIFY(pin.mask().boundingRect().width() > 200 && !pin.mask().contains(inner.topLeft()));
    QVERIFY(inner.contains(pin.mask().boundingRect()));
    // The last column is only partly covered at this zoom.
    QVERIFY(!pin.mask().contains(QPoint(inner.right(), inner.center().y())));
    QVERIFY(pin.mask().contains(pin.imageRect().center().toPoint()));
    const QImage grabbed = pin.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (const QRect& rect : pin.mask())
      for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
          QVERIFY2(qAlpha(grabbed.pixel(x, y)) == 255, "a shaped pin keeps a see-through pixel");

    QProcess compositor;
    compositor.start(dravik::testkit::findProgram(QStringLiteral("xcompmgr")), {});
    QVERIFY(compositor.waitForStarted());
    pin.update();
    QTRY_VERIFY_WITH_TIMEOUT((pin.update(), pin.mask().isEmpty()), 5000);
    compositor.terminate();
    compositor.waitForFinished();
  }
};

// Without a display the test skips itself on the offscreen platform instead of failing to start.
int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TestPinShape test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}
#include "tst_pinshape.moc"
