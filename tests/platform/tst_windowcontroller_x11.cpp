/*
 * Tests LinuxWindowController on a live X server by its visible effects: window properties read
 * back with xprop, synthetic key and pointer input, and pixels grabbed from the screen. Each test
 * builds its own windows and controller, waits for exposure, and then acts. The server and the
 * window manager work asynchronously, so results are polled with the QTRY macros or given a short
 * pause. Without an X server, or for the state test without xprop or a window manager, there is
 * nothing to test against.
 */
#include "platform/linux/linuxwindowcontroller.h"
#include "testkit/testkit.h"
#include "x11testsupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

using namespace dravik;
using namespace dravik::platform;

namespace {

// Returns the whole xprop output, so callers search it for a state name. winId() creates the
// native window if there is none, so call this only after the window is shown.
QString netWmState(QWindow* w)
{
  return QString::fromLocal8Bit(
      testkit::runProgram("xprop", {"-id", QString::number(w->winId()), "_NET_WM_STATE"}));
}

// Counts the input that reaches it, which tells which of two stacked windows the server delivered
// an event to.
class CountingWidget : public QWidget {
 public:
  int presses = 0;
  int keys = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override { ++presses; }
  void keyPressEvent(QKeyEvent*) override { ++keys; }
};

// Position-dependent content, drawn only when the window system asks (its expose events).
class PatternWidget : public QWidget {
 public:
  // Without a frame the content starts at the window's corner, which the pixel comparison relies
  // on. Staying at the bottom keeps it under the popup.
  PatternWidget() { setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint); }
  // Each channel wraps at 256: x = 100, y = 60 gives (300 % 256, 300 % 256, 160) = (44, 44, 160).
  static QRgb colorAt(int x, int y) { return qRgb((x * 3) % 256, (y * 5) % 256, (x + y) % 256); }
  // Set at the end of the first paint; exposure alone does not mean the pattern has been drawn.
  bool painted = false;

 protected:
  void paintEvent(QPaintEvent*) override
  {
    QImage image(size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, colorAt(x, y));
    QPainter(this).drawImage(0, 0, image);
    painted = true;
  }
};

// Window 0 stands for the whole screen, so the picture holds whatever is visible there, no matter
// which window drew it. The fixed format lets pixels be compared directly with qRgb values.
QImage screenArea(const QRect& rect)
{
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestWindowControllerX11 : public QObject {
  Q_OBJECT

 private slots:
  void overlayAndCardStates_data();
  void overlayAndCardStates();
  void framelessWindowResizesFromItsEdge();
  void clickThroughWindowKeepsItsKeys();
  void closedWindowIsOffTheScreenAtTheCallback_data();
  void closedWindowIsOffTheScreenAtTheCallback();
};

void TestWindowControllerX11::overlayAndCardStates_data()
{
  QTest::addColumn<int>("style");
  QTest::addColumn<bool>("prepareBeforeShow");
  QTest::addColumn<bool>("nativeWindowFirst");
  QTest::newRow("overlay prepared before it is shown") << 0 << true << true;
  QTest::newRow("overlay prepared while shown") << 0 << false << true;
  QTest::newRow("floating card") << 3 << true << true;
  QTest::newRow("overlay prepared before it has a native window") << 0 << true << false;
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
  QFETCH(bool, nativeWindowFirst);
  LinuxWindowController controller;
  QWidget w;
  w.resize(300, 200);
  // A bare window has no platform window until it is shown.
  QWindow bare;
  bare.resize(300, 200);
  QWindow* window = &bare;
  if (nativeWindowFirst) {
    // Forces the native window into being, as windowHandle() would otherwise be null before show.
    w.winId();
    window = w.windowHandle();
  }
  if (prepareBeforeShow) controller.prepareWindow(window, style);
  // Preparing never creates the platform window behind its owner's back.
  if (!nativeWindowFirst) QVERIFY(!bare.handle());
  if (nativeWindowFirst)
    w.show();
  else
    bare.show();
  QVERIFY(QTest::qWaitForWindowExposed(window));
  // Covers a window that is already mapped, where the states must be changed on the live window.
  if (!prepareBeforeShow) controller.prepareWindow(window, style);
  QTRY_VERIFY(netWmState(window).contains("_NET_WM_STATE_ABOVE"));
  QTRY_VERIFY(netWmState(window).contains("_NET_WM_STATE_SKIP_TASKBAR"));
  if (style == 3) QVERIFY(window->flags() & Qt::WindowDoesNotAcceptFocus);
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
  // Lets the window manager finish placing the window before its geometry is taken as the
  // baseline.
  QTest::qWait(200);
  const QRect before = w.geometry();
  // Two pixels in from the right: a window at x = 200 with width 300 gives x = 498, still inside
  // it, so the press goes to this window.
  const QPoint edge = before.topLeft() + QPoint(before.width() - 2, before.height() / 2);
  testsupport::movePointer(edge.x(), edge.y());
  QTest::qWait(100);
  testsupport::pressButton(1, true);
  QTest::qWait(100);
  // Moves 100 pixels in ten small steps, with pauses so the resize can follow. The check below
  // asks for 80, leaving some slack.
  for (int step = 1; step <= 10; ++step) {
    testsupport::movePointer(edge.x() + step * 10, edge.y());
    QTest::qWait(30);
  }
  testsupport::pressButton(1, false);
  QTRY_VERIFY_WITH_TIMEOUT(w.width() >= before.width() + 80, 3000);
  // The left side must stay put, otherwise the window was moved and not resized.
  QCOMPARE(w.x(), before.x());
}

void TestWindowControllerX11::clickThroughWindowKeepsItsKeys()
{
  DRAVIK_REQUIRE_X11();
  LinuxWindowController controller;
  const QRect place(300, 300, 240, 160);
  CountingWidget below, above;
  below.setWindowFlag(Qt::FramelessWindowHint);
  above.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  below.setGeometry(place);
  above.setGeometry(place);
  below.show();
  QVERIFY(QTest::qWaitForWindowExposed(&below));
  above.show();
  QVERIFY(QTest::qWaitForWindowExposed(&above));
  above.activateWindow();
  // Keys go to the focused window, so the upper one must be active before clicks are let through;
  // otherwise the Escape check would prove nothing.
  QVERIFY(QTest::qWaitForWindowActive(&above));

  controller.setClickThrough(above.windowHandle(), true);
  QTest::qWait(100);
  // A scrolling capture lets the page take the wheel and clicks, yet Escape must still end it.
  testsupport::typeChord({"Escape"});
  QTRY_COMPARE(above.keys, 1);
  const QPoint centre = place.center();
  testsupport::movePointer(centre.x(), centre.y());
  testsupport::clickButton(1);
  QTRY_COMPARE(below.presses, 1);
  QCOMPARE(above.presses, 0);

  controller.setClickThrough(above.windowHandle(), false);
  QTest::qWait(100);
  // The pointer has not moved since the first click, so the same spot now has to hit the upper
  // window.
  testsupport::clickButton(1);
  QTRY_COMPARE(above.presses, 1);
  QCOMPARE(below.presses, 1);
}

void TestWindowControllerX11::closedWindowIsOffTheScreenAtTheCallback_data()
{
  QTest::addColumn<QSize>("size");
  QTest::newRow("1x1") << QSize(1, 1);
  QTest::newRow("17x9") << QSize(17, 9);
  QTest::newRow("menu-sized") << QSize(197, 382);
  QTest::newRow("731x501") << QSize(731, 501);
}

// A window just closed stays on the screen until the server has unmapped it and the window
// beneath has drawn itself again: the callback comes only once the screen shows what is beneath.
void TestWindowControllerX11::closedWindowIsOffTheScreenAtTheCallback()
{
  DRAVIK_REQUIRE_X11();
  QFETCH(QSize, size);
  // Large enough for each popup size: the biggest, 731x501 at (300, 250), ends at (1030, 750),
  // well inside.
  const QRect beneathRect(100, 100, 1200, 800);
  PatternWidget beneath;
  beneath.setGeometry(beneathRect);
  beneath.show();
  QVERIFY(QTest::qWaitForWindowExposed(&beneath));
  QTRY_VERIFY(beneath.painted);

  QWidget popup(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
  popup.setAutoFillBackground(true);
  QPalette palette = popup.palette();
  palette.setColor(QPalette::Window, QColor(10, 200, 30));
  popup.setPalette(palette);
  const QRect rect(QPoint(300, 250), size);
  popup.setGeometry(rect);
  popup.show();
  QVERIFY(QTest::qWaitForWindowExposed(&popup));
  // Waits until the fill colour is really on the screen. Otherwise the popup might never have
  // covered the pattern and the test would pass for nothing.
  QTRY_COMPARE(screenArea(rect).pixel(0, 0), qRgb(10, 200, 30));
  const QImage look = popup.grab().toImage();
  // The id and the picture are taken before hide, while the popup still is what the controller has
  // to wait for.
  const quint64 id = popup.winId();

  LinuxWindowController controller;
  QObject context;
  bool called = false;
  QImage atCall;
  popup.hide();
  controller.afterWindowsLeftScreen({{id, rect, look}}, &context, [&] {
    called = true;
    // Grabbed inside the callback itself, because a later grab could hide a callback that came too
    // early.
    atCall = screenArea(rect);
  });
  QVERIFY(!called);  // never from inside the call
  QTRY_VERIFY(called);
  // Screen positions are turned into pattern positions by subtracting the lower window's origin:
  // the popup's first pixel at (300, 250) is (200, 150) in the pattern.
  int wrong = 0;
  for (int y = 0; y < atCall.height(); ++y)
    for (int x = 0; x < atCall.width(); ++x)
      if (atCall.pixel(x, y) !=
          PatternWidget::colorAt(rect.x() + x - beneathRect.x(), rect.y() + y - beneathRect.y()))
        ++wrong;
  QCOMPARE(wrong, 0);
}

DRAVIK_X11_TEST_MAIN(TestWindowControllerX11)
#include "tst_windowcontroller_x11.moc"
