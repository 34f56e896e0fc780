// Probes that read the real X server: the capture probe's per-display PNGs and size checks, the
// detect probe's marked screenshot, and the elements probe's window list.

#include "probeprocess.h"
#include "testkit/testkit.h"

#include <QDir>
#include <QFileInfo>
#include <QPalette>
#include <QTimer>
#include <QWidget>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

using probetest::FakeUser;
using probetest::Run;

// Qt Test runs the private slots in the order they are declared. Apart from the step-frame test,
// which starts the program itself, a test makes a FakeUser, runs the program once or more with
// probe options, then compares the exit code, the printed text and the files left behind. File
// names on the command line are relative, and the tests look for them under user.work(), so the
// two must stay the same folder. The printed texts are matched literally, spacing included.
class TstProbesX11 : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this slot before the tests, and a skip or failure here keeps all of them from
  // running.
  void initTestCase() { DRAVIK_REQUIRE_X11(); }

  void captureProbeWritesOnePictureOfTheRightSizePerDisplay()
  {
    DRAVIK_REQUIRE_PROGRAM("identify");
    FakeUser user;
    // A reference of another size is scaled before the comparison and said to differ in size.
    QImage reference(64, 32, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so without the fill the reference would differ from
    // run to run.
    reference.fill(Qt::black);
    QVERIFY(reference.save(user.work() + "/ref.png"));
    const Run r = user.run({"--capture-probe", "shots/deep", "--compare", "ref.png"});
    QCOMPARE(r.code, 0);
    const QStringList lines = r.lines();
    // value() gives an empty string for a missing line where at() would assert, so a probe that
    // printed nothing shows up as an ordinary mismatch.
    QCOMPARE(lines.value(0), QStringLiteral("permission=granted"));
    const int screens = int(QGuiApplication::screens().size());
    QVERIFY2(lines.value(1).startsWith(QStringLiteral("displays=%1 elapsed_ms=").arg(screens)),
             qPrintable(r.out));
    // The probe numbers displays from 1 while Qt's list starts at 0, hence the at(id - 1) below.
    for (int id = 1; id <= screens; ++id) {
      QScreen* screen = QGuiApplication::screens().at(id - 1);
      // Qt reports geometry in logical pixels but the PNG holds physical ones. A 1280x800 screen
      // with ratio 2 must give a 2560x1600 file.
      const QSize size = screen->geometry().size() * screen->devicePixelRatio();
      const QString file = user.work() + QStringLiteral("/shots/deep/display-%1.png").arg(id);
      QCOMPARE(probetest::identifySize(file),
               QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
      // Three arguments fill five places, because arg() replaces every occurrence of the
      // lowest-numbered marker. Expected and actual are therefore demanded to be equal.
      QVERIFY2(r.out.contains(QStringLiteral("check_size id=%1 expected=%2x%3 actual=%2x%3 OK")
                                  .arg(id)
                                  .arg(size.width())
                                  .arg(size.height())),
               qPrintable(r.out));
    }
    // Only the form of the figures is checked, as they depend on what the desktop shows: 12.345
    // matches, 12.3 does not. size_match=0 is fixed because of the 64x32 reference.
    QVERIFY2(QRegularExpression(QStringLiteral(
                 "compare ref=64x32 size_match=0 mean_abs_diff=\\d+\\.\\d{3} "
                 "pixels_over_8=\\d+\\.\\d{3}%"))
                 .match(r.out)
                 .hasMatch(),
             qPrintable(r.out));
  }

  void captureProbeSaysWhenTheReferenceCannotBeRead()
  {
    FakeUser user;
    const Run r = user.run({"--capture-probe", "o", "--compare", "missing.png"});
    // An unreadable reference is reported in the output but does not fail the capture, so the exit
    // code stays 0.
    QCOMPARE(r.code, 0);
    QVERIFY(r.out.contains(QStringLiteral("compare_error=无法读取 missing.png")));
  }

  void detectProbeMarksFortySamplePoints()
  {
    FakeUser user;
    const Run r = user.run({"--detect-probe", "marks.png"});
    QCOMPARE(r.code, 0);
    // The anchors make this line the whole output. The total of 40 is fixed, while the number of
    // points with a result may be anything.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^识别点 (\\d+)/40 有结果；栅格 \\d+x\\d+ 构建 \\d+ ms；"
                                          "saved=marks.png\n$"))
            .match(r.out);
    QVERIFY2(m.hasMatch(), qPrintable(r.out));
    QScreen* primary = QGuiApplication::primaryScreen();
    const QImage marks(user.work() + "/marks.png");
    // An image that failed to load has size 0x0, so this also catches a missing or broken file.
    QCOMPARE(marks.size(), primary->geometry().size() * primary->devicePixelRatio());
  }

  void detectProbeReportsAFailedSave()
  {
    FakeUser user;
    const Run r = user.run({"--detect-probe", "no/such/folder/marks.png"});
    // Unlike an unreadable reference in the capture probe, a picture that cannot be saved is an
    // error in the exit code.
    QCOMPARE(r.code, 1);
    QVERIFY(r.out.endsWith(QStringLiteral("保存失败\n")));
  }

  void windowChromeProbeDescribesTheFramelessEditor()
  {
    FakeUser user;
    const Run r = user.run({"--window-chrome-probe"});
    QCOMPARE(r.code, 0);
    const QStringList lines = r.lines();
    // The count comes first because at() below asserts on an index past the end.
    QCOMPARE(lines.size(), 6);
    // Coordinates may be negative, so the sign is optional for positions but not for sizes.
    QVERIFY2(QRegularExpression(QStringLiteral("^window geometry=\\(-?\\d+,-?\\d+ \\d+x\\d+\\) "
                                               "frame=\\(-?\\d+,-?\\d+ \\d+x\\d+\\)$"))
                 .match(lines.at(0))
                 .hasMatch(),
             qPrintable(r.out));
    QVERIFY(lines.at(1).startsWith(QStringLiteral("contentsRect=(")));
    QVERIFY(lines.at(2).startsWith(QStringLiteral("respectsSafeArea=")));
    QCOMPARE(lines.at(3), QStringLiteral("safeAreaMargins=unavailable flags expanded=0"));
    QVERIFY(lines.at(4).startsWith(QStringLiteral("topbar geometry=(")));
    QVERIFY(lines.at(5).startsWith(QStringLiteral("layout geometry=(")));
  }

  void backgroundPreviewUsesTheGpuUnderX11()
  {
    FakeUser user;
    const Run r = user.run({"--render-bg-preview", "bg.png"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QStringLiteral("GPU 可用=1\nsaved=bg.png\n"));
  }

  void recordProbeWritesAnMp4WithSound()
  {
    DRAVIK_REQUIRE_PROGRAM("ffprobe");
    FakeUser user;
    Run r = user.run({"--audio", "--record-probe", "r.mp4", "1", "--events"});
    QCOMPARE(r.code, 0);
    QStringList lines = r.lines();
    QCOMPARE(lines.value(0), QStringLiteral("输入监控权限=1"));
    QVERIFY2(lines.value(1).startsWith(QStringLiteral("首帧就绪 ")), qPrintable(r.out));
    // The size printed here is compared below with what ffprobe finds in the file itself.
    QVERIFY2(lines.value(2).startsWith(QStringLiteral("结果 ok=1 错误= 路径=r.mp4 尺寸=800x500 ")),
             qPrintable(r.out));
    QVERIFY(lines.value(3).startsWith(QStringLiteral("输入事件 ")));
    // With p=0 ffprobe prints one bare row per stream, such as "video,800,500". An audio stream
    // has no width or height, so only its type is looked for.
    const QString streams = QString::fromUtf8(dravik::testkit::runProgram(
        QStringLiteral("ffprobe"), {"-v", "error", "-show_entries", "stream=codec_type,width,height",
                                    "-of", "csv=p=0", user.work() + "/r.mp4"}));
    QVERIFY2(streams.contains(QStringLiteral("video,800,500")), qPrintable(streams));
    QVERIFY2(streams.contains(QStringLiteral("audio")), qPrintable(streams));

    // A word instead of seconds records for no time at all, and the file is still finished.
    r = user.run({"--record-probe", "short.mp4", "soon"});
    QCOMPARE(r.code, 0);
    lines = r.lines();
    // This run prints one line fewer before the result than the run with --events, so the result
    // is at index 1 instead of 2.
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines.value(1).startsWith(QStringLiteral("结果 ok=1 ")), qPrintable(r.out));
    QCOMPARE(lines.value(2), QStringLiteral("输入事件 0 条"));
  }

  void hotkeySelfTestChecksTheRegistrationRules()
  {
    FakeUser user;
    const Run r = user.run({"--hotkey-selftest"});
    QCOMPARE(r.code, 0);
    QVERIFY2(!r.out.contains(QStringLiteral("FAIL ")), qPrintable(r.out));
    // The count is exact: a rule added to or dropped from the self-test must change this number
    // too.
    QCOMPARE(r.out.count(QStringLiteral("OK   ")), 6);
    QVERIFY(r.lines().last() == QStringLiteral("展示字符串: Ctrl+1"));
  }

  void hotkeyProbePressesEveryHotkeyOnTheTestDisplayOnly()
  {
    // Real key presses go to whatever desktop DISPLAY names, so the test runs only when that is
    // the display set aside for it.
    if (qgetenv("DRAVIK_QA_DISPLAY") != qgetenv("DISPLAY"))
      QSKIP("needs the private test display of scripts/test-env.sh");
    FakeUser user;
    Run r = user.run({"--hotkey-probe", "hk"});
    QCOMPARE(r.code, 0);
    for (int digit = 1; digit <= 7; ++digit)
      QVERIFY2(r.out.contains(QStringLiteral("OK   Ctrl+%1 真实按键触发").arg(digit)), qPrintable(r.out));
    // Holding a key makes X repeat it, and the repeats must not count as further presses.
    QVERIFY(r.out.contains(QStringLiteral("OK   长按 Ctrl+1 只触发一次  [触发 1 次]")));
    QVERIFY(r.out.contains(QStringLiteral("OK   注销后不再触发")));
    QVERIFY(r.out.endsWith(QStringLiteral("\nALL OK\n")));
    QVERIFY(QDir(user.work() + "/hk").exists());

    // Anywhere else the probe refuses in one line and presses nothing.
    qputenv("DRAVIK_QA_DISPLAY", "elsewhere:0");
    r = user.run({"--hotkey-probe"});
    // Restored before the checks, because a failing QCOMPARE leaves the function at once and the
    // hardware test would then skip itself. Copying DISPLAY is enough, as the two were equal at
    // the top.
    qputenv("DRAVIK_QA_DISPLAY", qgetenv("DISPLAY"));
    QCOMPARE(r.code, 1);
    QCOMPARE(r.lines().size(), 1);
    QVERIFY(r.out.startsWith(QStringLiteral("热键探针要注入真实按键，只在私有测试显示器上运行：")));
  }

  void stepFrameProbeCountsFramesOfAMovingDesktop()
  {
    // An Xvfb desktop never changes by itself: a window of this test changes colour five times
    // a second while the probe watches.
    QWidget moving;
    moving.setGeometry(200, 200, 300, 200);
    moving.setAutoFillBackground(true);
    moving.show();
    int tick = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &moving, [&] {
      QPalette palette = moving.palette();
      // Steps of 53 degrees give clearly different neighbours: 0, 53, 106 and so on to 318, then
      // 371 wraps to 11.
      palette.setColor(QPalette::Window, QColor::fromHsv((tick++ * 53) % 360, 200, 220));
      moving.setPalette(palette);
    });
    timer.start(100);
    FakeUser user;
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), user.home());
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(DRAVIK_EXE), {"--step-frame-probe"});
    // qWaitFor keeps this thread's event loop turning, so the timer goes on repainting the window.
    // A blocking waitForFinished() would freeze the colours and leave the probe nothing to count.
    QVERIFY(QTest::qWaitFor([&] { return probe.state() == QProcess::NotRunning; }, 30000));
    const QString out = QString::fromUtf8(probe.readAllStandardOutput());
    QCOMPARE(probe.exitCode(), 0);
    QVERIFY2(out.endsWith(QStringLiteral("RESULT: OK\n")), qPrintable(out));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(
        " display 1: frames=(\\d+) size=\\d+x\\d+ dpr=1 span=([0-9.]+)ms lagAtLast=(-?[0-9.e+-]+)ms"))
        .match(out);
    QVERIFY2(m.hasMatch(), qPrintable(out));
    // At least five frames must be spread over more than a second: 12 frames in 1900 ms pass, 12
    // in 900 ms do not. The lag is only matched, since it may be negative or in exponent form.
    QVERIFY(m.captured(1).toInt() >= 5);
    QVERIFY(m.captured(2).toDouble() > 1000);

    // Nothing moves: no frame is counted and the verdict fails.
    timer.stop();
    moving.hide();
    // Hiding the window changes the screen as well, so that change gets time to pass before the
    // probe starts watching.
    QTest::qWait(300);
    probe.start(QStringLiteral(DRAVIK_EXE), {"--step-frame-probe"});
    QVERIFY(QTest::qWaitFor([&] { return probe.state() == QProcess::NotRunning; }, 30000));
    QCOMPARE(probe.exitCode(), 1);
    QVERIFY(probe.readAllStandardOutput().startsWith("displays=0\n"));
  }

  void hardwareProbeRunsItsFourSections()
  {
    if (qgetenv("DRAVIK_QA_DISPLAY") != qgetenv("DISPLAY"))
      QSKIP("needs the private test display of scripts/test-env.sh");
    DRAVIK_REQUIRE_PROGRAM("ffprobe");
    FakeUser user;
    // Started without a terminal: nobody is asked to press a key.
    const Run r = user.run({"--hw-probe", "hw"}, 90000);
    QVERIFY2(r.out.contains(QStringLiteral("OK   鼠标移动 / 点击被记录")), qPrintable(r.out));
    QVERIFY(r.out.contains(QStringLiteral("OK   按键被记录")));
    QVERIFY(r.out.contains(QStringLiteral("NOTE 摄像头：not_supported")));
    QVERIFY(r.out.contains(QStringLiteral("OK   贴图剪贴板热键被真实按键触发")));
    QVERIFY(!r.out.contains(QStringLiteral("请在 20 秒内按一次")));
    // Whether a microphone recording starts depends on the machine, so the sound track is checked
    // only when the probe says it did.
    if (r.out.contains(QStringLiteral("OK   带麦克风的录制启动"))) {
      const QString streams = QString::fromUtf8(dravik::testkit::runProgram(
          QStringLiteral("ffprobe"),
          {"-v", "error", "-show_entries", "stream=codec_type", "-of", "csv=p=0",
           user.work() + "/hw/mic.mp4"}));
      QVERIFY2(streams.contains(QStringLiteral("audio")), qPrintable(streams));
    }
    // The exit code must agree with the closing line. The next check then requires success and
    // shows the full output if there was none.
    QCOMPARE(r.code, r.out.endsWith(QStringLiteral("ALL OK\n")) ? 0 : 1);
    QVERIFY2(r.code == 0, qPrintable(r.out));
  }

  void eraseImageGrabsTheScreenForADash()
  {
    FakeUser user;
    // A dash in place of the input file makes the probe take the screen, and "shot" becomes the
    // start of the result's name.
    const Run r = user.run({"--erase-image", "-", "100,100,300,200", "shot"});
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.startsWith(QStringLiteral("已抓取当前屏幕 ")), qPrintable(r.out));
    QVERIFY(QFileInfo::exists(user.work() + "/shot-after.png"));
  }

  void elementsProbeListsOtherProgramsWindows()
  {
    DRAVIK_REQUIRE_PROGRAM("xmessage");
    QProcess other;
    other.start(QStringLiteral("xmessage"),
                {"-geometry", "+200+200", "-title", "probe-target", "elements probe target"});
    QVERIFY(other.waitForStarted());
    // waitForStarted() only tells that the process runs. Its window appears a little later and
    // must be there before the probe lists windows.
    QTest::qWait(800);
    FakeUser user;
    const Run r = user.run({"--elements-probe"});
    // The helper is ended before the first check, so no failure below can leave its window up
    // during the checks.
    other.kill();
    other.waitForFinished();
    QCOMPARE(r.code, 0);
    const QStringList lines = r.lines();
    QVERIFY2(lines.value(0).startsWith(QStringLiteral("界面元素识别可用（辅助功能授权）：")),
             qPrintable(r.out));
    // The position must be exactly the +200+200 asked for, while the size is left open because
    // xmessage chooses it from its text.
    QVERIFY2(QRegularExpression(QStringLiteral(
                 "  #\\d+ pid=\\d+ \\S+ \"probe-target\" 200,200 \\d+x\\d+"))
                 .match(r.out)
                 .hasMatch(),
             qPrintable(r.out));
    QVERIFY(r.out.contains(QStringLiteral("窗口中心 (")));
    QVERIFY(r.out.contains(QStringLiteral("的窗口里，元素链 ")));
  }
};

// QTEST_MAIN creates the application object that the screen queries and the QWidget above depend
// on.
QTEST_MAIN(TstProbesX11)
#include "tst_probes_x11.moc"
