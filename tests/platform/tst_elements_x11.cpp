#include "platform/linux/linuxelementdetector.h"
#include "testkit/testkit.h"
#include "x11testsupport.h"

#include <QApplication>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <signal.h>

using namespace dravik;
using namespace dravik::platform;

namespace {

int number(const QString& text, const QString& pattern)
{
  const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

WindowInfo findByTitle(LinuxElementDetector& detector, const QString& title)
{
  for (const WindowInfo& w : detector.windows())
    if (w.title == title) return w;
  return {};
}

}  // namespace

class TestElementsX11 : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void windowListFindsOtherProgram();
  void windowWithoutProcessIsNamedByItsClass();
  void ownWindowsAreLeftOut();
  void minimisedWindowIsLeftOut();
  void elementsUnderPointThroughAccessibility();
  void windowsSharingTitleAreToldApartByBounds();
  void renamedElementIsSeenByItsNewName();
  void hungProgramDoesNotBlock();

 private:
  std::unique_ptr<QProcess> m_helper;
  const QString m_title = QStringLiteral("Dravik element test 窗口");
  const QRect m_geometry{300, 200, 400, 300};
};

void TestElementsX11::initTestCase()
{
  if (!testkit::hasX11()) return;
  m_helper = testsupport::startHelperWindow(m_title, m_geometry);
  QVERIFY(m_helper);
}

void TestElementsX11::cleanupTestCase()
{
  if (m_helper) {
    m_helper->kill();
    m_helper->waitForFinished();
  }
}

void TestElementsX11::windowListFindsOtherProgram()
{
  DRAVIK_REQUIRE_X11();
  DRAVIK_REQUIRE_PROGRAM("xwininfo");
  DRAVIK_REQUIRE_PROGRAM("xprop");
  LinuxElementDetector detector;
  WindowInfo info;
  QTRY_VERIFY((info = findByTitle(detector, m_title)).id != 0);
  QCOMPARE(info.pid, m_helper->processId());
  QCOMPARE(info.app, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());

  // The frame bounds as the X tools report them: the client area plus the frame extents.
  const QString id = QString::number(info.id);
  const QString geometry = QString::fromLocal8Bit(testkit::runProgram("xwininfo", {"-id", id}));
  const QString extents =
      QString::fromLocal8Bit(testkit::runProgram("xprop", {"-id", id, "_NET_FRAME_EXTENTS"}));
  const QRegularExpressionMatch e =
      QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
  int l = 0, r = 0, t = 0, b = 0;
  if (e.hasMatch()) {
    l = e.captured(1).toInt();
    r = e.captured(2).toInt();
    t = e.captured(3).toInt();
    b = e.captured(4).toInt();
  }
  const QRect client(number(geometry, QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)")),
                     number(geometry, QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)")),
                     number(geometry, QStringLiteral("Width:\\s+(\\d+)")),
                     number(geometry, QStringLiteral("Height:\\s+(\\d+)")));
  QCOMPARE(client.size(), m_geometry.size());
  QCOMPARE(info.rect, QRectF(client.adjusted(-l, -t, r, b)));
}

// The source application of a window that names no process comes from its class, so that a
// file name template's application is not left empty.
void TestElementsX11::windowWithoutProcessIsNamedByItsClass()
{
  DRAVIK_REQUIRE_X11();
  DRAVIK_REQUIRE_PROGRAM("xprop");
  LinuxElementDetector detector;
  auto helper =
      testsupport::startHelperWindow(QStringLiteral("nameless process"), QRect(120, 500, 300, 200));
  QVERIFY(helper);
  const auto stopHelper = qScopeGuard([&] {
    helper->kill();
    helper->waitForFinished();
  });
  WindowInfo info;
  QTRY_VERIFY((info = findByTitle(detector, QStringLiteral("nameless process"))).id != 0);
  const QString id = QString::number(info.id);
  testkit::runProgram("xprop", {"-id", id, "-remove", "_NET_WM_PID"});
  testkit::runProgram("xprop", {"-id", id, "-f", "WM_CLASS", "8s", "-set", "WM_CLASS", "Remote"});
  QTRY_COMPARE((info = findByTitle(detector, QStringLiteral("nameless process"))).pid, 0);
  QCOMPARE(info.app, QStringLiteral("Remote"));
}

void TestElementsX11::ownWindowsAreLeftOut()
{
  DRAVIK_REQUIRE_X11();
  QWidget own;
  own.setWindowTitle(QStringLiteral("own window"));
  own.resize(200, 200);
  own.show();
  QVERIFY(QTest::qWaitForWindowExposed(&own));
  LinuxElementDetector detector;
  QTest::qWait(200);
  QCOMPARE(findByTitle(detector, own.windowTitle()).id, 0u);
  for (const WindowInfo& w : detector.windows())
    QVERIFY(w.pid != QCoreApplication::applicationPid());
  // The full list names them, tool windows without a taskbar entry included (pins are such).
  QWidget tool(nullptr, Qt::Tool | Qt::FramelessWindowHint);
  tool.setWindowTitle(QStringLiteral("own tool"));
  tool.setGeometry(300, 300, 120, 80);
  tool.show();
  QVERIFY(QTest::qWaitForWindowExposed(&tool));
  QStringList titles;
  QTRY_VERIFY_WITH_TIMEOUT(
      [&] {
        titles.clear();
        for (const WindowInfo& w : detector.allWindows())
          if (w.pid == QCoreApplication::applicationPid()) titles << w.title;
        return titles.contains(own.windowTitle()) && titles.contains(tool.windowTitle());
      }(),
      5000);
}

void TestElementsX11::minimisedWindowIsLeftOut()
{
  DRAVIK_REQUIRE_X11();
  DRAVIK_REQUIRE_PROGRAM("xdotool");
  DRAVIK_REQUIRE_PROGRAM("xprop");
  const QByteArray managed = testkit::runProgram("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
  if (!managed.contains("window id")) QSKIP("minimising needs a window manager");
  LinuxElementDetector detector;
  auto helper =
      testsupport::startHelperWindow(QStringLiteral("to be minimised"), QRect(100, 600, 300, 200));
  QVERIFY(helper);
  const auto stopHelper = qScopeGuard([&] {
    helper->kill();
    helper->waitForFinished();
  });
  WindowInfo info;
  QTRY_VERIFY((info = findByTitle(detector, QStringLiteral("to be minimised"))).id != 0);
  testkit::runProgram("xdotool", {"windowminimize", "--sync", QString::number(info.id)});
  QTRY_COMPARE(findByTitle(detector, QStringLiteral("to be minimised")).id, 0u);
}

void TestElementsX11::elementsUnderPointThroughAccessibility()
{
  DRAVIK_REQUIRE_X11();
  LinuxElementDetector detector;
  if (!detector.isAvailable()) QSKIP("no accessibility bus (run through scripts/test.sh)");
  WindowInfo info;
  QTRY_VERIFY((info = findByTitle(detector, m_title)).id != 0);
  // The button fills the lower half of the helper's client area.
  const QPointF overButton = info.rect.center() + QPointF(0, info.rect.height() / 4);
  QList<QRectF> chain;
  QTRY_VERIFY_WITH_TIMEOUT(!(chain = detector.elementsAt(overButton, info.pid)).isEmpty(), 5000);
  QVERIFY2(chain.size() >= 2, qPrintable(QString::number(chain.size())));
  // Outermost first: each rectangle holds the point, and the innermost is the button, as wide
  // as the window's client area and half as high.
  for (const QRectF& r : chain) QVERIFY(r.contains(overButton));
  const QRectF button = chain.last();
  QCOMPARE(button.width(), qreal(m_geometry.width()));
  QCOMPARE(button.height(), qreal(m_geometry.height() / 2));

  const ElementDescription d = detector.describeAt(overButton, info.pid);
  QCOMPARE(d.role, QStringLiteral("Button"));
  QCOMPARE(d.name, QStringLiteral("保存 Save"));

  // The label in the upper half is static text.
  const ElementDescription label =
      detector.describeAt(info.rect.center() - QPointF(0, info.rect.height() / 4), info.pid);
  QCOMPARE(label.role, QStringLiteral("Text"));
  QCOMPARE(label.name, QStringLiteral("helper"));

  // Another process id has no elements here.
  QVERIFY(detector.elementsAt(overButton, info.pid + 100000).isEmpty());
}

void TestElementsX11::windowsSharingTitleAreToldApartByBounds()
{
  DRAVIK_REQUIRE_X11();
  LinuxElementDetector detector;
  if (!detector.isAvailable()) QSKIP("no accessibility bus (run through scripts/test.sh)");
  // Two windows of one program with one title; the one on top is listed first by the program
  // and lies wholly over the other, so a point on it is inside both.
  const QString title = QStringLiteral("same title");
  const QRect top(1560, 220, 300, 200);
  auto helper = testsupport::startHelperWindows(title, {top, QRect(1500, 150, 500, 420)});
  QVERIFY(helper);
  const auto stopHelper = qScopeGuard([&] {
    helper->kill();
    helper->waitForFinished();
  });
  WindowInfo info;
  QTRY_VERIFY((info = findByTitle(detector, title)).id != 0);
  // The window list runs topmost first.
  QCOMPARE(info.rect.width() < 400, true);
  const QPointF overButton = info.rect.center() + QPointF(0, info.rect.height() / 4);
  QList<QRectF> chain;
  QTRY_VERIFY_WITH_TIMEOUT(!(chain = detector.elementsAt(overButton, info.pid)).isEmpty(), 5000);
  QCOMPARE(chain.last().width(), qreal(top.width()));
  QCOMPARE(chain.last().height(), qreal(top.height() / 2));
  QCOMPARE(detector.describeAt(overButton, info.pid).name, QStringLiteral("保存 Save"));
}

void TestElementsX11::renamedElementIsSeenByItsNewName()
{
  DRAVIK_REQUIRE_X11();
  LinuxElementDetector detector;
  if (!detector.isAvailable()) QSKIP("no accessibility bus (run through scripts/test.sh)");
  const QString title = QStringLiteral("renaming program");
  auto helper = testsupport::startHelperWindow(title, QRect(1500, 600, 300, 200));
  QVERIFY(helper);
  const auto stopHelper = qScopeGuard([&] {
    helper->kill();
    helper->waitForFinished();
  });
  WindowInfo info;
  QTRY_VERIFY((info = findByTitle(detector, title)).id != 0);
  const QPointF overButton = info.rect.center() + QPointF(0, info.rect.height() / 4);
  QTRY_COMPARE_WITH_TIMEOUT(detector.describeAt(overButton, info.pid).name,
                            QStringLiteral("保存 Save"), 5000);
  // The program announces the change on the bus; a detector that never handles what it hears
  // keeps answering with the name it saw first.
  helper->write("另存为 Save as\n");
  QTRY_COMPARE_WITH_TIMEOUT(detector.describeAt(overButton, info.pid).name,
                            QStringLiteral("另存为 Save as"), 5000);
}

void TestElementsX11::hungProgramDoesNotBlock()
{
  DRAVIK_REQUIRE_X11();
  LinuxElementDetector detector;
  if (!detector.isAvailable()) QSKIP("no accessibility bus (run through scripts/test.sh)");
  auto helper =
      testsupport::startHelperWindow(QStringLiteral("hung program"), QRect(900, 100, 300, 200));
  QVERIFY(helper);
  WindowInfo info;
  QTRY_VERIFY((info = findByTitle(detector, QStringLiteral("hung program"))).id != 0);
  const QPointF point = info.rect.center() + QPointF(0, info.rect.height() / 4);
  QTRY_VERIFY_WITH_TIMEOUT(detector.elementsAt(point, info.pid).size() >= 2, 5000);
  // A program that stops answering: each call gives up after its short D-Bus timeout, so the
  // queries come back (with less or nothing) instead of waiting for the program; a regression
  // shows as this test hanging until the test runner's timeout.
  ::kill(pid_t(info.pid), SIGSTOP);
  const QList<QRectF> chain = detector.elementsAt(point, info.pid);
  const ElementDescription description = detector.describeAt(point, info.pid);
  ::kill(pid_t(info.pid), SIGCONT);
  Q_UNUSED(chain);
  Q_UNUSED(description);
  helper->kill();
  helper->waitForFinished();
}

DRAVIK_X11_TEST_MAIN(TestElementsX11)
#include "tst_elements_x11.moc"
