#include "platform/linux/linuxwindowcontroller.h"
#include "testkit/testkit.h"
#include "x11testsupport.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

using namespace dravik;
using namespace dravik::platform;

namespace {

QString netWmState(QWidget& w)
{
  return QString::fromLocal8Bit(testkit::runProgram(
      "xprop", {"-id", QString::number(w.windowHandle()->winId()), "_NET_WM_STATE"}));
}

}  // namespace

class TestWindowControllerX11 : public QObject {
  Q_OBJECT

 private slots:
  void overlayAndCardStates_data();
  void overlayAndCardStates();
  void framelessWindowResizesFromItsEdge();
};

void TestWindowControllerX11::overlayAndCardStates_data()
{
  QTest::addColumn<int>("style");
  QTest::addColumn<bool>("prepareBeforeShow");
  QTest::newRow("overlay prepared before it is shown") << 0 << true;
  QTest::newRow("overlay prepared while shown") << 0 << false;
  QTest::newRow("floating card") << 3 << true;
}

void TestWindowControllerX11::overlayAndCardStates()
{
  DRAVIK_REQUIRE_X11();
  DRAVIK_REQUIRE_PROGRAM("xprop");
  // Window states are kept by the window manager; without one nobody honours them.
  if (!testkit::runProgram("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"))
    QSKIP("needs a window manager");
  QFETCH(int, style);
  QFETCH(bool, prepareBeforeShow);
  LinuxWindowController controller;
  QWidget w;
  w.resize(300, 200);
  w.winId();
  if (prepareBeforeShow) controller.prepareWindow(w.windowHandle(), style);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  if (!prepareBeforeShow) controller.prepareWindow(w.windowHandle(), style);
  QTRY_VERIFY(netWmState(w).contains("_NET_WM_STATE_ABOVE"));
  QTRY_VERIFY(netWmState(w).contains("_NET_WM_STATE_SKIP_TASKBAR"));
  if (style == 3) QVERIFY(w.windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus);
}

void TestWindowControllerX11::framelessWindowResizesFromItsEdge()
{
  DRAVIK_REQUIRE_X11();
  LinuxWindowController controller;
  QWidget w;
  w.setWindowFlag(Qt::FramelessWindowHint);
  w.setGeometry(200, 200, 300, 200);
  w.winId();
  controller.prepareWindow(w.windowHandle(), IWindowController::FramelessMainStyle);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  QTest::qWait(200);
  const QRect before = w.geometry();
  const QPoint edge = before.topLeft() + QPoint(before.width() - 2, before.height() / 2);
  testsupport::movePointer(edge.x(), edge.y());
  QTest::qWait(100);
  testsupport::pressButton(1, true);
  QTest::qWait(100);
  for (int step = 1; step <= 10; ++step) {
    testsupport::movePointer(edge.x() + step * 10, edge.y());
    QTest::qWait(30);
  }
  testsupport::pressButton(1, false);
  QTRY_VERIFY_WITH_TIMEOUT(w.width() >= before.width() + 80, 3000);
  QCOMPARE(w.x(), before.x());
}

DRAVIK_X11_TEST_MAIN(TestWindowControllerX11)
#include "tst_windowcontroller_x11.moc"
