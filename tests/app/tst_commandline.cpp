#include <QtTest>

#include <QProcess>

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

  // Help and version are answered on a machine without a display (a terminal over ssh, a
  // packaging script), before any window system is needed.
  void helpAndVersionNeedNoDisplay_data()
  {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    QTest::newRow("version") << "--version" << QString::fromLatin1(DRAVIK_VERSION);
    QTest::newRow("help") << "--help" << QStringLiteral("--capture");
    QTest::newRow("short help") << "-h" << QStringLiteral("--capture");
  }
  void helpAndVersionNeedNoDisplay()
  {
    QFETCH(QString, option);
    QFETCH(QString, expected);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    p.setProcessEnvironment(env);
    p.start(DRAVIK_EXE, {option});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(QString::fromUtf8(p.readAllStandardOutput()).contains(expected));
  }

  // Any other start needs a display; without one (or with one that does not answer) it says so
  // and fails, instead of Qt's abort with a core dump and a hint to reinstall.
  void startWithoutDisplayExplains_data()
  {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no DISPLAY") << QString() << QStringLiteral("DISPLAY is not set");
    QTest::newRow("display that does not answer")
        << QStringLiteral(":4711") << QStringLiteral("can't connect to the X11 display :4711");
  }
  void startWithoutDisplayExplains()
  {
    QFETCH(QString, display);
    QFETCH(QString, expected);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    if (!display.isEmpty()) env.insert("DISPLAY", display);
    env.insert("DRAVIK_ALLOW_MULTI", "1");
    p.setProcessEnvironment(env);
    p.start(DRAVIK_EXE, {"--quit-after-ms", "100"});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 2);
    QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains(expected));
  }

  void helpListsTheOptionsInOrder()
  {
    int code = -1;
    const QString out = QString::fromUtf8(
        dravik::testkit::runProgram(DRAVIK_EXE, {"--help", "--lang", "zh"}, &code));
    QCOMPARE(code, 0);
    const QStringList order{"--long-own-probe <dir>", "--grab-settings <png>", "--record-mode <mode>",
                            "--quit-after-ms <ms>", "--capture", "--qa-flows <dir>",
                            "--step-texts <json>", "--lang <code>"};
    qsizetype at = 0;
    for (const QString& option : order) {
      const qsizetype next = out.indexOf(option, at);
      QVERIFY2(next >= 0, qPrintable(option));
      at = next;
    }
    QVERIFY(out.contains(QStringLiteral("Dravik 截图 / 标注 / 贴图工具")));
    // The help speaks the language asked for.
    const QString english = QString::fromUtf8(
        dravik::testkit::runProgram(DRAVIK_EXE, {"--help", "--lang", "en"}, &code));
    QVERIFY2(english.contains(QStringLiteral("Dravik: capture, annotate and pin")),
             qPrintable(english));
  }

  void unknownOptionFails()
  {
    int code = -1;
    dravik::testkit::runProgram(DRAVIK_EXE, {"--no-such-option"}, &code);
    QCOMPARE(code, 1);
  }
};

QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_commandline.moc"
