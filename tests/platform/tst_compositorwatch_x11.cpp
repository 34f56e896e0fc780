#include "platform/factories.h"
#include "platform/icompositorwatch.h"
#include "testkit/testkit.h"

#include <QApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

using dravik::platform::ICompositorWatch;

// The watch on a real X server: a compositing manager that starts or stops while the program
// runs is told at once, and a watch made while one runs knows it from the start.
class TstCompositorWatchX11 : public QObject {
  Q_OBJECT

  QProcess m_compositor;

  void startCompositor()
  {
    m_compositor.start(dravik::testkit::findProgram(QStringLiteral("xcompmgr")), {});
    QVERIFY(m_compositor.waitForStarted());
  }
  void stopCompositor()
  {
    m_compositor.terminate();
    QVERIFY(m_compositor.waitForFinished(10000));
  }

 private slots:
  void initTestCase()
  {
    DRAVIK_REQUIRE_X11();
    DRAVIK_REQUIRE_PROGRAM(QStringLiteral("xcompmgr"));
  }

  void cleanup()
  {
    if (m_compositor.state() != QProcess::NotRunning) stopCompositor();
  }

  void followsACompositorThatStartsAndStops()
  {
    const std::unique_ptr<ICompositorWatch> watch = dravik::platform::createCompositorWatch();
    QVERIFY2(!watch->isComposited(), "the test's display must start without a compositor");
    QSignalSpy changed(watch.get(), &ICompositorWatch::compositedChanged);
    startCompositor();
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 10000);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    QVERIFY(watch->isComposited());
    stopCompositor();
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 10000);
    QCOMPARE(changed.at(1).at(0).toBool(), false);
    QVERIFY(!watch->isComposited());
  }

  void knowsACompositorRunningBeforeIt()
  {
    startCompositor();
    // The manager takes its selection a moment after it starts: a watch made before that
    // moment must still come to know it.
    const std::unique_ptr<ICompositorWatch> watch = dravik::platform::createCompositorWatch();
    QTRY_VERIFY_WITH_TIMEOUT(watch->isComposited(), 10000);
    const std::unique_ptr<ICompositorWatch> later = dravik::platform::createCompositorWatch();
    QVERIFY(later->isComposited());
  }
};

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TstCompositorWatchX11 test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}
#include "tst_compositorwatch_x11.moc"
