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
