#include <QtTest>

#include "testkit/testkit.h"

// Runs the real executable the way a user or a script does.
class TstCommandLine : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { dravik::testkit::isolateUserFolders(); }

  void versionPrintsTheVersion()
  {
    int code = -1;
    const QByteArray out = dravik::testkit::runProgram(DRAVIK_EXE, {"--version"}, &code);
    QCOMPARE(code, 0);
    QVERIFY2(out.contains(DRAVIK_VERSION), out.constData());
  }
};

QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_commandline.moc"
