/*
 * Runs the built program as a child process under a private home folder and checks that its
 * unpacked recording disappears after SIGTERM or SIGHUP and, when it was killed outright, at the
 * following start. initTestCase prepares the clip, the package, the environment and the settings
 * once. Both tests then open that package and recognise the unpack folder by comparing the
 * temporary folder before and after the start. They share this temporary folder, so each has to
 * end its programs, which the scope guards do even when a check fails.
 */
#include <QtTest>

#include "core/appversion.h"
#include "core/settingsconfig.h"
#include "record/base/dravikpackage.h"
#include "testkit/testkit.h"

#include <QJsonDocument>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/types.h>
#include <csignal>

// The real program, asked to end by the system as a logout or a closed terminal does, and
// killed outright: what it unpacked into the temporary folder must not stay there.
class TstSessionEndX11 : public QObject {
  Q_OBJECT

  // How long a start of the program may take beside other tests on a busy machine.
  static constexpr int kSlow = 60000;

  QTemporaryDir m_home;
  QProcessEnvironment m_env;
  QString m_package;

  QString tempDir() const { return m_home.filePath("tmp"); }

  // Gives full paths, so that a caller can append a file name or compare an entry with a folder
  // startWithRecording() returned.
  QStringList unpackFolders() const
  {
    QStringList out;
    const QDir temp(tempDir());
    for (const QString& name :
         temp.entryList({"dravik-open-*"}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
      out << temp.filePath(name);
    return out;
  }

  // Starts the program with the recording open; returns the folder it unpacked it into.
  QString startWithRecording(QProcess& program)
  {
    // Listed before the start: the folder of a killed program matches the same pattern and must
    // not be taken for the new one.
    const QStringList before = unpackFolders();
    program.setProcessEnvironment(m_env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(DRAVIK_EXE, {m_package});
    if (!program.waitForStarted()) return {};
    QString folder;
    // The process is up before it has unpacked anything, hence the polling. A folder counts once
    // video.mp4 exists in it; a timeout yields an empty string, as a failed start does.
    const bool unpacked = QTest::qWaitFor(
        [&] {
          for (const QString& f : unpackFolders())
            if (!before.contains(f) && QFile::exists(f + "/video.mp4")) folder = f;
          return !folder.isEmpty();
        },
        kSlow);
    return unpacked ? folder : QString();
  }

  static void stop(QProcess& program)
  {
    // Lets the guards call this after a test has already ended the program itself.
    if (program.state() == QProcess::NotRunning) return;
    program.kill();
    program.waitForFinished();
  }

 private Q_SLOTS:
  void initTestCase()
  {
    DRAVIK_REQUIRE_X11();
    DRAVIK_REQUIRE_PROGRAM("ffmpeg");
    for (const char* sub : {"config", "data", "cache", "runtime", "tmp"})
      QVERIFY(QDir().mkpath(m_home.filePath(sub)));
    // The XDG rules want a runtime folder that only its owner can enter, mode 0700.
    QFile::setPermissions(m_home.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString clip = m_home.filePath("clip.mp4");
    int code = -1;
    // One second at 10 frames a second: ten synthetic frames of 64x48.
    dravik::testkit::runProgram("ffmpeg",
                                {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10",
                                 "-t", "1", "-pix_fmt", "yuv420p", "-c:v", "libx264", "-y", clip},
                                &code);
    QCOMPARE(code, 0);
    m_package = m_home.filePath("rec.dravik");
    QString error;
    QVERIFY2(dravik::record::writeDravikPackage(clip, {}, {}, {}, m_package, &error),
             qPrintable(error));

    // Built on the system's environment, so that the display and the search path stay; only the
    // folders and the switches below differ.
    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert("HOME", m_home.path());
    m_env.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
    m_env.insert("XDG_DATA_HOME", m_home.filePath("data"));
    m_env.insert("XDG_CACHE_HOME", m_home.filePath("cache"));
    m_env.insert("XDG_RUNTIME_DIR", m_home.filePath("runtime"));
    // Qt takes its temporary folder from TMPDIR on Unix, so the program unpacks where
    // unpackFolders() looks.
    m_env.insert("TMPDIR", tempDir());
    m_env.insert("QT_QPA_PLATFORM", "xcb");
    // Several programs at once, as several sessions of one user would run them.
    m_env.insert("DRAVIK_ALLOW_MULTI", "1");
    dravik::SettingsConfig config = dravik::SettingsConfig::defaults();
    config.welcomeShownVersion = dravik::appVersion();
    QSettings settings(m_home.filePath("config/gremun.cn/Dravik.conf"), QSettings::IniFormat);
    settings.setValue(
        "settings_config",
        QString::fromUtf8(QJsonDocument(config.toJson()).toJson(QJsonDocument::Compact)));
    // Puts the settings on disk before a program starts and reads them.
    settings.sync();
  }

  void quitRequestsLeaveTheWayTheQuitEntryDoes_data()
  {
    QTest::addColumn<int>("request");
    QTest::newRow("session ends (TERM)") << int(SIGTERM);
    QTest::newRow("terminal closes (HUP)") << int(SIGHUP);
  }
  void quitRequestsLeaveTheWayTheQuitEntryDoes()
  {
    QFETCH(int, request);
    QProcess program;
    auto cleanup = qScopeGuard([&] { stop(program); });
    const QString folder = startWithRecording(program);
    QVERIFY(!folder.isEmpty());
    // QProcess::terminate() sends only SIGTERM, so the signal goes out by hand to cover SIGHUP as
    // well.
    QCOMPARE(::kill(pid_t(program.processId()), request), 0);
    QVERIFY(program.waitForFinished(kSlow));
    // A signal left to its default action would show as CrashExit; NormalExit with code 0 means
    // the program handled it and left by itself.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(folder));
  }

  void leftoversOfAKilledProgramGoAtTheNextStart()
  {
    QProcess killed;
    QProcess running;
    auto cleanup = qScopeGuard([&] {
      stop(killed);
      stop(running);
    });
    const QString left = startWithRecording(killed);
    QVERIFY(!left.isEmpty());
    killed.kill();
    QVERIFY(killed.waitForFinished(kSlow));
    // SIGKILL cannot be handled, so the folder is still there. Without this check its later
    // absence would prove nothing about the next start.
    QVERIFY(QFile::exists(left + "/video.mp4"));

    // The next start clears it away and unpacks its own recording.
    const QString open = startWithRecording(running);
    QVERIFY(!open.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(left), kSlow);

    // A further start leaves alone what the running program has open.
    QProcess third;
    third.setProcessEnvironment(m_env);
    // Opens no package and quits by itself, so it adds no lasting folder of its own.
    third.start(DRAVIK_EXE, {"--quit-after-ms", "200"});
    QVERIFY(third.waitForFinished(kSlow));
    QCOMPARE(third.exitCode(), 0);
    QVERIFY(QFile::exists(open + "/video.mp4"));
    // Comparing the whole list also catches a leftover from the killed program or from the third
    // start.
    QCOMPARE(unpackFolders(), QStringList{open});
  }
};

QTEST_MAIN(TstSessionEndX11)
#include "tst_sessionend_x11.moc"
