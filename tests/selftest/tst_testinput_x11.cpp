// Input injected through XTEST reaches a real window as a user's would: a helper window logs the
// keys, clicks, double clicks, wheel turns and drags it gets. Also the window queries.
#include "platform/testinput.h"
#include "app/selftest/harness.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

using namespace dravik;
using dravik::selftest::waitMs;
using dravik::selftest::waitUntil;

namespace {

// Each event becomes one string that the tests compare whole, with mouse positions in the window's
// own coordinates. Qt delivers the second press of a double click as a double-click event, so two
// quick clicks log press, release, double, release.
class LogWindow : public QWidget {
 public:
  QStringList log;

 protected:
  void keyPressEvent(QKeyEvent* e) override { logKey(QStringLiteral("down"), e); }
  void keyReleaseEvent(QKeyEvent* e) override { logKey(QStringLiteral("up"), e); }
  void mousePressEvent(QMouseEvent* e) override { logMouse(QStringLiteral("press"), e); }
  void mouseReleaseEvent(QMouseEvent* e) override { logMouse(QStringLiteral("release"), e); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { logMouse(QStringLiteral("double"), e); }
  void mouseMoveEvent(QMouseEvent* e) override
  {
    if (e->buttons() & Qt::LeftButton) logMouse(QStringLiteral("drag"), e);
  }
  void wheelEvent(QWheelEvent* e) override
  {
    log << QStringLiteral("wheel %1").arg(e->angleDelta().y() > 0 ? "up" : "down");
  }

 private:
  void logKey(const QString& what, QKeyEvent* e)
  {
    // A key held long enough repeats, and the extra entries would upset
    // keysArriveWithTheirModifiers, which expects exactly one release of B.
    if (e->isAutoRepeat()) return;
    // Key and modifiers both print in hex: A alone gives "down 41 0", and B with Ctrl (0x4000000)
    // and Shift (0x2000000) gives "down 42 6000000".
    log << QStringLiteral("%1 %2 %3").arg(what).arg(e->key(), 0, 16).arg(int(e->modifiers()), 0, 16);
  }
  void logMouse(const QString& what, QMouseEvent* e)
  {
    log << QStringLiteral("%1 %2,%3").arg(what).arg(qRound(e->position().x())).arg(qRound(e->position().y()));
  }
};

Display* display()
{
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

bool waitForLog(LogWindow& w, const QString& entry)
{
  return waitUntil([&] { return w.log.contains(entry); }, 3000);
}

}  // namespace

class TstTestInputX11 : public QObject {
  Q_OBJECT

 private:
  LogWindow* m_window = nullptr;

 private slots:
  void initTestCase()
  {
    if (!display()) QSKIP("needs an X server");
    if (!testinput::accessibilityTrusted())
      QSKIP("injecting needs DRAVIK_QA_DISPLAY = DISPLAY (scripts/test-env.sh sets it)");
    m_window = new LogWindow;
    m_window->setWindowTitle(QStringLiteral("testinput log"));
    m_window->setGeometry(200, 200, 400, 300);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Key events go to the window with the input focus, so no test may post keys before the window
    // is active.
    testinput::activateWindow(m_window->winId());
    QVERIFY(waitUntil([this] { return m_window->isActiveWindow(); }, 3000));
  }

  void cleanupTestCase()
  {
    delete m_window;
    // Key state lives in the X server and would outlast the process, so modifiers left down by a
    // test that failed half-way are let go here.
    testinput::releaseStuckModifiers();
  }

  void init()
  {
    if (m_window) m_window->log.clear();
  }

  void virtualKeysMapToTheServersKeycodes_data()
  {
    QTest::addColumn<int>("vk");
    QTest::addColumn<int>("keysym");
    QTest::newRow("A") << 0x41 << int(XK_a);
    QTest::newRow("Z") << 0x5A << int(XK_z);
    QTest::newRow("1") << 0x31 << int(XK_1);
    QTest::newRow("Escape") << 0x1B << int(XK_Escape);
    QTest::newRow("Return") << 0x0D << int(XK_Return);
    QTest::newRow("comma") << 0xBC << int(XK_comma);
    QTest::newRow("period") << 0xBE << int(XK_period);
    QTest::newRow("F1") << 0x70 << int(XK_F1);
    QTest::newRow("left Ctrl") << 0xA2 << int(XK_Control_L);
    QTest::newRow("left Shift") << 0xA0 << int(XK_Shift_L);
    QTest::newRow("left Alt") << 0xA4 << int(XK_Alt_L);
    QTest::newRow("command is Super") << 0x5B << int(XK_Super_L);
  }
  void virtualKeysMapToTheServersKeycodes()
  {
    QFETCH(int, vk);
    QFETCH(int, keysym);
    // Keycodes depend on the server's keyboard map, so the expected value is looked up there and
    // not written down. 0 means no key has the keysym; without the check below, two failed lookups
    // would compare equal.
    const int expected = XKeysymToKeycode(display(), KeySym(keysym));
    QVERIFY(expected != 0);
    QCOMPARE(testinput::keycodeForVirtualKey(vk), expected);
  }

  void keysArriveWithTheirModifiers()
  {
    QVERIFY(testinput::postKey(0x41, true, false));
    QVERIFY(testinput::postKey(0x41, false, false));
    // Waiting for the release also proves that the press is logged, as events arrive in order;
    // log.first() can then be read without a wait.
    QVERIFY(waitForLog(*m_window, QStringLiteral("up 41 0")));
    QCOMPARE(m_window->log.first(), QStringLiteral("down 41 0"));

    m_window->log.clear();
    // The last three flags are Ctrl, Alt and Shift, as the expected masks here and in
    // stuckModifiersAreReleased show.
    QVERIFY(testinput::postKeyWithModifiers(0x42, true, false, true, false, true));
    QVERIFY(waitForLog(*m_window, QStringLiteral("down 42 %1").arg(int(Qt::ControlModifier | Qt::ShiftModifier), 0, 16)));
    // Held on the server until the matching release.
    QCOMPARE(testinput::modifierFlags(), quint64(testinput::Ctrl | testinput::Shift));
    QVERIFY(testinput::postKeyWithModifiers(0x42, false, false, true, false, true));
    QVERIFY(waitUntil([] { return testinput::modifierFlags() == 0; }, 2000));
    // Only the key is matched: the release may be logged with or without modifiers, depending on
    // which key goes up first.
    QVERIFY(waitUntil([this] {
      return m_window->log.filter(QStringLiteral("up 42")).size() == 1;
    }, 2000));
  }

  void stuckModifiersAreReleased()
  {
    // Presses C with Ctrl and Alt, then releases C alone, which leaves the two modifiers down on
    // the server: the state releaseStuckModifiers has to clear.
    QVERIFY(testinput::postKeyWithModifiers(0x43, true, false, true, true, false));
    QVERIFY(testinput::postKey(0x43, false, false));
    QVERIFY(waitUntil([] { return testinput::modifierFlags() == (testinput::Ctrl | testinput::Alt); }, 2000));
    testinput::releaseStuckModifiers();
    QVERIFY(waitUntil([] { return testinput::modifierFlags() == 0; }, 2000));
    waitMs(200);
    QCOMPARE(testinput::injectedModifiers(), quint64(0));
  }

  void clicksDoubleClicksAndWheel()
  {
    // Clicks are posted in screen coordinates but logged in window ones, so an entry of 100,50
    // shows that the position survived both conversions.
    const QPointF centre = m_window->mapToGlobal(QPointF(100, 50));
    QVERIFY(testinput::postMouseClick(centre, true, 1));
    QVERIFY(testinput::postMouseClick(centre, false, 1));
    QVERIFY(waitForLog(*m_window, QStringLiteral("release 100,50")));
    QCOMPARE(m_window->log.first(), QStringLiteral("press 100,50"));
    // Longer than Qt's default double-click interval of 400 ms, so the next press starts a new
    // click and isn't paired with the one above.
    waitMs(600);
    m_window->log.clear();
    for (int i = 1; i <= 2; ++i) {
      testinput::postMouseClick(centre, true, i);
      testinput::postMouseClick(centre, false, i);
    }
    QVERIFY(waitForLog(*m_window, QStringLiteral("double 100,50")));
    m_window->log.clear();
    QVERIFY(testinput::postWheel(centre, -1));
    QVERIFY(waitForLog(*m_window, QStringLiteral("wheel down")));
    QVERIFY(testinput::postWheel(centre, 2));
    QVERIFY(waitUntil([this] { return m_window->log.count(QStringLiteral("wheel up")) == 2; }, 3000));
  }

  void dragsInWindowCoordinates()
  {
    waitMs(600);
    QWindow* w = m_window->windowHandle();
    // The number is the phase: 1 presses, 2 moves, 3 releases. The moves run from 75,70 to
    // 150,100, so the last one already sits on the release point.
    QVERIFY(testinput::postMouseEvent(w, 1, QPointF(50, 60)));
    for (int i = 1; i <= 4; ++i) testinput::postMouseEvent(w, 2, QPointF(50 + 25 * i, 60 + 10 * i));
    QVERIFY(testinput::postMouseEvent(w, 3, QPointF(150, 100)));
    QVERIFY(waitForLog(*m_window, QStringLiteral("release 150,100")));
    QCOMPARE(m_window->log.first(), QStringLiteral("press 50,60"));
    // Moves may be merged by the toolkit; at least one arrives with the button held.
    QVERIFY(!m_window->log.filter(QStringLiteral("drag ")).isEmpty());
  }

  void windowQueries()
  {
    const QPointF centre = m_window->mapToGlobal(QPointF(200, 150));
    QCOMPARE(testinput::windowNumberAt(centre), quint32(m_window->winId()));
    QCOMPARE(testinput::windowNumber(m_window->winId()), quint32(m_window->winId()));
    QVERIFY(testinput::windowsAbove(centre).startsWith(
        QStringLiteral("0x%1 level=0").arg(m_window->winId(), 0, 16)));
    WindowLevelInfo info;
    QVERIFY(testinput::nativeWindowInfo(m_window->winId(), &info));
    QVERIFY(info.visible);
    QCOMPARE(info.level, 0);
    QVERIFY(!info.ignoresMouseEvents);
    QCOMPARE(testinput::frontmostAppId(), testinput::ownAppId());

    QWidget above;
    above.setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    above.setGeometry(700, 200, 100, 100);
    above.show();
    QVERIFY(QTest::qWaitForWindowExposed(&above));
    // The window manager applies the flag in its own time, so the level is polled. Levels expected
    // in this test: 0 for an ordinary window, 3 for one kept on top, 1000 for one that bypasses
    // the window manager.
    QVERIFY(waitUntil([&] {
      WindowLevelInfo i;
      return testinput::nativeWindowInfo(above.winId(), &i) && i.level == 3;
    }, 3000));

    QWidget popup(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    popup.setGeometry(900, 200, 100, 100);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    WindowLevelInfo popupInfo;
    QVERIFY(testinput::nativeWindowInfo(popup.winId(), &popupInfo));
    QCOMPARE(popupInfo.level, 1000);

    QWidget through;
    through.setGeometry(1100, 200, 100, 100);
    through.show();
    QVERIFY(QTest::qWaitForWindowExposed(&through));
    // Set on the QWindow because QWidget::setWindowFlags would hide the shown widget.
    through.windowHandle()->setFlag(Qt::WindowTransparentForInput, true);
    QVERIFY(waitUntil([&] {
      WindowLevelInfo i;
      return testinput::nativeWindowInfo(through.winId(), &i) && i.ignoresMouseEvents;
    }, 3000));
  }

  void savePanelIsFoundAndCancelled();
};

#include <QFileDialog>

void TstTestInputX11::savePanelIsFoundAndCancelled()
{
  QVERIFY(!testinput::savePanelInfo(nullptr, nullptr));
  SavePanelWatch watch;
  // Must start before exec, which blocks in a nested event loop until the dialog closes. The test
  // has no other step that closes it and relies on the watch to cancel; watch is declared first so
  // that it outlives the dialog.
  testinput::watchSavePanel(500, QString(), nullptr, nullptr, &watch);
  QFileDialog dialog(nullptr, QStringLiteral("save"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  const int result = dialog.exec();
  QCOMPARE(result, int(QDialog::Rejected));
  QVERIFY(watch.done);
  QVERIFY(watch.found);
  QVERIFY(watch.frame.width() > 100);
}

QTEST_MAIN(TstTestInputX11)
#include "tst_testinput_x11.moc"
