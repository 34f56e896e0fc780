/*
 * Moves and resizes a frameless window with a real pointer on an X display, then checks the
 * geometry and pixels that result. Each test builds its own StudioWindow and waits until it is
 * exposed before mapping points to the screen. The pointer tests hand such points to drag(), then
 * poll the geometry, since a window manager may apply the change after the release. The corner
 * test moves no pointer: it starts a compositor before creating its windows and reads the screen
 * back.
 */
#include "ui/kit/painthelpers.h"
#include "ui/kit/shellbar.h"
#include "ui/kit/theme.h"
#include "ui/kit/windowchrome.h"

#include "testkit/testkit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

using namespace dravik::ui;

namespace {

// Drives the real pointer with xdotool while this process keeps handling events, so that both
// a window manager's move and resize and the kit's own fallback without one can follow it.
void drag(const QPoint& from, const QPoint& to)
{
  // One xdotool call runs the whole chain. The stop halfway gives the receiver two motions with
  // the button held: a drag from x 798 to 888 passes 843.
  const QStringList args = {"mousemove",
                            QString::number(from.x()),
                            QString::number(from.y()),
                            "sleep",
                            "0.2",
                            "mousedown",
                            "1",
                            "sleep",
                            "0.2",
                            "mousemove",
                            QString::number((from.x() + to.x()) / 2),
                            QString::number((from.y() + to.y()) / 2),
                            "sleep",
                            "0.2",
                            "mousemove",
                            QString::number(to.x()),
                            QString::number(to.y()),
                            "sleep",
                            "0.3",
                            "mouseup",
                            "1",
                            "sleep",
                            "0.2"};
  QProcess xdotool;
  xdotool.start("xdotool", args);
  QElapsedTimer timer;
  timer.start();
  // The dragged window lives in this process, so a plain blocking wait would keep it from seeing
  // the press and motions until they were over. A program that fails to start ends the loop at
  // once; one that hangs is given ten seconds.
  while (xdotool.state() != QProcess::NotRunning && timer.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    xdotool.waitForFinished(5);
  }
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The bar is a child of window and is destroyed with it, so nothing here is deleted by hand.
struct StudioWindow {
  QWidget window;
  ShellBar* bar;
  WindowChrome* chrome;
  StudioWindow()
  {
    window.setWindowFlag(Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    bar = new ShellBar(QColor(240, 240, 240), &window);
    bar->setFixedHeight(52);
    layout->addWidget(bar);
    layout->addStretch(1);
    window.setMinimumSize(300, 200);
    window.setGeometry(200, 150, 600, 400);
    chrome = WindowChrome::install(&window, lightTheme(), 52);
    window.show();
  }
};

}  // namespace

class TstWindowChromeX11 : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase()
  {
    DRAVIK_REQUIRE_X11();
    DRAVIK_REQUIRE_PROGRAM("xdotool");
  }

  void rightEdgeResizesTheWindow()
  {
    StudioWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    const QRect before = w.window.geometry();
    // Two pixels inside the right edge and at half height, far from both corners, so only the
    // width should change.
    const QPoint edge = w.window.mapToGlobal(QPoint(w.window.width() - 2, w.window.height() / 2));
    drag(edge, edge + QPoint(90, 0));
    QTRY_VERIFY_WITH_TIMEOUT(std::abs(w.window.width() - (before.width() + 90)) <= 6, 3000);
    // A drag taken for a move would shift x by 90 instead of widening the window.
    QVERIFY(std::abs(w.window.x() - before.x()) <= 2);
  }

  void bottomLeftCornerKeepsTheMinimum()
  {
    StudioWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    const QPoint corner = w.window.mapToGlobal(QPoint(3, w.window.height() - 3));
    // From 600 x 400 this asks for 100 x 0, well below the 300 x 200 minimum. The upper bounds
    // below prove that the window shrank, the lower ones that it stopped in time.
    drag(corner, corner + QPoint(500, -400));
    QTRY_VERIFY_WITH_TIMEOUT(w.window.width() <= 310 && w.window.height() <= 210, 3000);
    QVERIFY(w.window.width() >= 300 && w.window.height() >= 200);
  }

  // With a compositor the rounded corners blend with what lies beneath: along the arc some
  // pixels mix the window below with this one's border and bar; the shape alone would leave
  // each pixel one or the other.
  void cornersBlendWithACompositor()
  {
    DRAVIK_REQUIRE_PROGRAM("xcompmgr");
    QProcess compositor;
    compositor.start(dravik::testkit::findProgram(QStringLiteral("xcompmgr")), {});
    QVERIFY(compositor.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(windowsAreComposited(nullptr), 5000);

    QWidget below;
    below.setWindowFlag(Qt::FramelessWindowHint);
    below.setStyleSheet(QStringLiteral("background: #00ff00;"));
    // Spans x 150 to 450 and y 100 to 300, so the other window's corner, requested at 200,150,
    // lies over green on every side.
    below.setGeometry(150, 100, 300, 200);
    below.show();
    QVERIFY(QTest::qWaitForWindowExposed(&below));
    StudioWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QVERIFY(w.chrome->translucentCorners());
    QTest::qWait(500);

    const QPoint corner = w.window.mapToGlobal(QPoint(0, 0));
    bool mixed = false;
    QImage shot;
    // The lambda is called inside the condition, so each retry takes a new grab and mixed
    // describes the latest one. The wait itself asks only that the outermost pixel be green.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
          shot = w.window.screen()->grabWindow(0, corner.x(), corner.y(), 8, 8).toImage();
          const QColor outside = shot.pixelColor(0, 0);
          mixed = false;
          for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
              const QColor c = shot.pixelColor(x, y);
              // Pure green has no red and the bar's grey has no green excess, so neither counts.
              // An even mix, about (120, 247, 120), passes both tests.
              if (c.green() - c.red() > 25 && c.red() > 60) mixed = true;
            }
          return outside.green() > 200 && outside.red() < 40;
        }(),
        5000);
    // Stopped before the check because a failing QVERIFY2 returns from the test immediately.
    compositor.terminate();
    compositor.waitForFinished();
    QVERIFY2(mixed, "no corner pixel blends the window below with this one");
  }

  void dragBarMovesTheWindow()
  {
    StudioWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    const QPoint start = w.window.pos();
    const QPoint grab = w.bar->mapToGlobal(QPoint(150, 26));
    drag(grab, grab + QPoint(120, 70));
    // The allowance of 8 is the horizontal and vertical errors added together.
    QTRY_VERIFY_WITH_TIMEOUT((w.window.pos() - (start + QPoint(120, 70))).manhattanLength() <= 8,
                             3000);
  }
};

QTEST_MAIN(TstWindowChromeX11)
#include "tst_windowchrome_x11.moc"
