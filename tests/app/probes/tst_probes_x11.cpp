// Probes that read the real X server: the capture probe's per-display PNGs and size checks, the
// detect probe's marked screenshot, and the elements probe's window list.

#include "probeprocess.h"
#include "testkit/testkit.h"

#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

using probetest::FakeUser;
using probetest::Run;

class TstProbesX11 : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { DRAVIK_REQUIRE_X11(); }

  void captureProbeWritesOnePictureOfTheRightSizePerDisplay()
  {
    DRAVIK_REQUIRE_PROGRAM("identify");
    FakeUser user;
    // A reference of another size is scaled before the comparison and said to differ in size.
    QImage reference(64, 32, QImage::Format_RGB32);
    reference.fill(Qt::black);
    QVERIFY(reference.save(user.work() + "/ref.png"));
    const Run r = user.run({"--capture-probe", "shots/deep", "--compare", "ref.png"});
    QCOMPARE(r.code, 0);
    const QStringList lines = r.lines();
    QCOMPARE(lines.value(0), QStringLiteral("permission=granted"));
    const int screens = int(QGuiApplication::screens().size());
    QVERIFY2(lines.value(1).startsWith(QStringLiteral("displays=%1 elapsed_ms=").arg(screens)),
             qPrintable(r.out));
    for (int id = 1; id <= screens; ++id) {
      QScreen* screen = QGuiApplication::screens().at(id - 1);
      const QSize size = screen->geometry().size() * screen->devicePixelRatio();
      const QString file = user.work() + QStringLiteral("/shots/deep/display-%1.png").arg(id);
      QCOMPARE(probetest::identifySize(file),
               QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
      QVERIFY2(r.out.contains(QStringLiteral("check_size id=%1 expected=%2x%3 actual=%2x%3 OK")
                                  .arg(id)
                                  .arg(size.width())
                                  .arg(size.height())),
               qPrintable(r.out));
    }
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
    QCOMPARE(r.code, 0);
    QVERIFY(r.out.contains(QStringLiteral("compare_error=无法读取 missing.png")));
  }

  void detectProbeMarksFortySamplePoints()
  {
    FakeUser user;
    const Run r = user.run({"--detect-probe", "marks.png"});
    QCOMPARE(r.code, 0);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^识别点 (\\d+)/40 有结果；栅格 \\d+x\\d+ 构建 \\d+ ms；"
                                          "saved=marks.png\n$"))
            .match(r.out);
    QVERIFY2(m.hasMatch(), qPrintable(r.out));
    QScreen* primary = QGuiApplication::primaryScreen();
    const QImage marks(user.work() + "/marks.png");
    QCOMPARE(marks.size(), primary->geometry().size() * primary->devicePixelRatio());
  }

  void detectProbeReportsAFailedSave()
  {
    FakeUser user;
    const Run r = user.run({"--detect-probe", "no/such/folder/marks.png"});
    QCOMPARE(r.code, 1);
    QVERIFY(r.out.endsWith(QStringLiteral("保存失败\n")));
  }

  void windowChromeProbeDescribesTheFramelessEditor()
  {
    FakeUser user;
    const Run r = user.run({"--window-chrome-probe"});
    QCOMPARE(r.code, 0);
    const QStringList lines = r.lines();
    QCOMPARE(lines.size(), 6);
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

  void elementsProbeListsOtherProgramsWindows()
  {
    DRAVIK_REQUIRE_PROGRAM("xmessage");
    QProcess other;
    other.start(QStringLiteral("xmessage"),
                {"-geometry", "+200+200", "-title", "probe-target", "elements probe target"});
    QVERIFY(other.waitForStarted());
    QTest::qWait(800);
    FakeUser user;
    const Run r = user.run({"--elements-probe"});
    other.kill();
    other.waitForFinished();
    QCOMPARE(r.code, 0);
    const QStringList lines = r.lines();
    QVERIFY2(lines.value(0).startsWith(QStringLiteral("界面元素识别可用（辅助功能授权）：")),
             qPrintable(r.out));
    QVERIFY2(QRegularExpression(QStringLiteral(
                 "  #\\d+ pid=\\d+ \\S+ \"probe-target\" 200,200 \\d+x\\d+"))
                 .match(r.out)
                 .hasMatch(),
             qPrintable(r.out));
    QVERIFY(r.out.contains(QStringLiteral("窗口中心 (")));
    QVERIFY(r.out.contains(QStringLiteral("的窗口里，元素链 ")));
  }
};

QTEST_MAIN(TstProbesX11)
#include "tst_probes_x11.moc"
