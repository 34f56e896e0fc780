// The showcase renderer, the welcome pictures and the step-record self-test, run as processes on
// the test display and checked with ImageMagick.

#include "probeprocess.h"
#include "testkit/testkit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using probetest::FakeUser;
using probetest::Run;

namespace {

QString tool(const QString& program, const QStringList& args)
{
  QProcess p;
  p.start(program, args);
  p.waitForFinished(120000);
  return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

// The clip folder's frames: every line of durations.txt names an existing frame in order, and
// the frames are one size with more than one colour each. Returns the number of frames.
int checkClip(const QString& folder, QString* size)
{
  QFile durations(folder + "/durations.txt");
  if (!durations.open(QIODevice::ReadOnly)) return -1;
  const QStringList lines = QString::fromUtf8(durations.readAll()).split('\n', Qt::SkipEmptyParts);
  for (int i = 0; i < lines.size(); ++i) {
    const QString expect = QStringLiteral("frame_%1.png ").arg(i + 1, 4, 10, QLatin1Char('0'));
    if (!lines.at(i).startsWith(expect) || !QFileInfo::exists(folder + "/" + lines.at(i).section(' ', 0, 0)))
      return -2;
  }
  if (QDir(folder).entryList({"frame_*.png"}, QDir::Files).size() != lines.size()) return -3;
  if (lines.isEmpty()) return 0;
  const QStringList info =
      tool("identify", {"-format", "%wx%h %k\n", folder + "/frame_*.png"}).split('\n', Qt::SkipEmptyParts);
  QSet<QString> sizes;
  for (const QString& line : info) {
    sizes.insert(line.section(' ', 0, 0));
    if (line.section(' ', 1, 1).toInt() < 2) return -4;
  }
  if (sizes.size() != 1 || info.size() != lines.size()) return -5;
  *size = *sizes.begin();
  return lines.size();
}

// Pixels that differ between two frames of a clip.
long differingPixels(const QString& folder, int a, int b)
{
  const auto frame = [&](int n) { return folder + QStringLiteral("/frame_%1.png").arg(n, 4, 10, QLatin1Char('0')); };
  return tool("compare", {"-metric", "AE", frame(a), frame(b), "null:"}).section(' ', 0, 0).toLong();
}

}  // namespace

class TstShowcaseX11 : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { DRAVIK_REQUIRE_X11(); }

  void usageLinesMakeNothing_data()
  {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("usage");
    QTest::newRow("demo frames") << QStringList{"--render-demo-frames"}
                                 << "用法: --render-demo-frames <out-dir> [dark] [--lang en] [--only a,b,c]\n";
    QTest::newRow("welcome art") << QStringList{"--render-welcome-art", ""}
                                 << "用法: --render-welcome-art <out-dir> [--lang en] [--only a,b,c]\n";
    QTest::newRow("step record") << QStringList{"--step-record-selftest"}
                                 << "用法: --step-record-selftest <out-dir>\n";
  }
  void usageLinesMakeNothing()
  {
    QFETCH(QStringList, args);
    QFETCH(QString, usage);
    FakeUser user;
    const Run r = user.run(args);
    QCOMPARE(r.code, 2);
    QCOMPARE(r.out, usage);
    QVERIFY(QDir(user.work()).isEmpty());
  }

  // A sample of clips of every kind of staging: the overlay tools, composed frames (pin,
  // record, step bar), the image editor, the guide editor and the history window.
  void clipsWriteTheirFrameCounts()
  {
    DRAVIK_REQUIRE_PROGRAM("identify");
    DRAVIK_REQUIRE_PROGRAM("compare");
    const QList<std::pair<QString, int>> clips = {
        {"shapes", 42},  {"pen", 70},    {"watermark", 14}, {"pin", 39},     {"crop", 6},
        {"stitch", 3},   {"record", 42}, {"stepbar", 51},   {"reorder", 8},  {"layouts", 4},
        {"batch", 6},    {"blurall", 21},
    };
    QStringList keys;
    for (const auto& clip : clips) keys << clip.first;
    FakeUser user;
    const Run r = user.run({"--render-demo-frames", "out", "--only", keys.join(','), "--lang", "en"}, 600000);
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.endsWith(QStringLiteral("demo frames done: out\n")), qPrintable(r.out));
    QVERIFY(r.out.contains(QStringLiteral("shapes frames=42\n")));
    QVERIFY(r.out.contains(QStringLiteral("watermark frames=14\n")));
    for (const auto& [key, count] : clips) {
      const QString folder = user.work() + "/out/" + key;
      QString size;
      QCOMPARE(checkClip(folder, &size), count);
      if (key == "pin" || key == "record" || key == "stepbar") QCOMPARE(size, QStringLiteral("1280x800"));
    }
    // Moving clips change from frame to frame; the pen's stroke grows with every point.
    QVERIFY(differingPixels(user.work() + "/out/pen", 3, 4) > 0);
    QVERIFY(differingPixels(user.work() + "/out/stepbar", 2, 3) > 0);
    QVERIFY(differingPixels(user.work() + "/out/record", 6, 7) > 0);
    // Clips that were not asked for leave no folder.
    QVERIFY(!QFileInfo::exists(user.work() + "/out/capture"));
  }

  // The video group shares one demo recording; table order wins over the list's order.
  void videoClipsShareOneRecording()
  {
    DRAVIK_REQUIRE_PROGRAM("identify");
    FakeUser user;
    const Run r = user.run({"--render-demo-frames", "out", "--only", "look,pen"}, 600000);
    QCOMPARE(r.code, 0);
    QVERIFY2(!r.out.contains(QStringLiteral("video writer: ")), qPrintable(r.out));
    QVERIFY(r.out.indexOf(QStringLiteral("pen frames=")) < r.out.indexOf(QStringLiteral("demo frames done")));
    QString size;
    QCOMPARE(checkClip(user.work() + "/out/look", &size), 10);
    QCOMPARE(size, QStringLiteral("1280x800"));
    QCOMPARE(checkClip(user.work() + "/out/pen", &size), 70);
    // The aspect ratios 16:9 and 9:16 frame the picture differently.
    QVERIFY(differingPixels(user.work() + "/out/look", 6, 7) > 0);
  }

  void aSingleCommaWantsNoClip()
  {
    FakeUser user;
    const Run r = user.run({"--render-demo-frames", "out", "--only", ","});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QStringLiteral("demo frames done: out\n"));
    QVERIFY(QDir(user.work() + "/out").isEmpty());
  }

  void welcomeArtIsNineLargeJpegs()
  {
    DRAVIK_REQUIRE_PROGRAM("identify");
    FakeUser user;
    const Run r = user.run({"--render-welcome-art", "art"}, 300000);
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    const QStringList names = {"guide_capture",   "guide_annotate", "guide_pin",
                               "guide_history_prev", "guide_history_new", "guide_long_shot",
                               "vip_record",      "vip_bg_edit",    "vip_trim"};
    QCOMPARE(r.lines().size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
      const QString path = "art/" + names.at(i) + ".jpg";
      QCOMPARE(r.lines().at(i), "wrote " + path);
      const QString info = tool("identify", {"-format", "%m %wx%h %Q %k", user.work() + "/" + path});
      const QStringList parts = info.split(' ');
      QCOMPARE(parts.value(0), QStringLiteral("JPEG"));
      QCOMPARE(parts.value(1), QStringLiteral("1400x1500"));
      QVERIFY2(qAbs(parts.value(2).toInt() - 90) <= 2, qPrintable(info));
      QVERIFY2(parts.value(3).toInt() > 1000, qPrintable(info));
    }
    // The selection is exact: a name in capitals matches nothing and is no failure.
    const Run none = user.run({"--render-welcome-art", "art2", "--only", "GUIDE_PIN"});
    QCOMPARE(none.code, 0);
    QVERIFY(none.out.isEmpty());
  }

  // The pictures show the program in the language asked for: its tool bar reads otherwise.
  void welcomeArtSpeaksTheLanguageAsked()
  {
    FakeUser user;
    for (const char* language : {"en", "de"}) {
      const Run r = user.run({"--render-welcome-art", QStringLiteral("art-") + language, "--lang",
                              language, "--only", "guide_annotate"},
                             120000);
      QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    }
    QFile english(user.work() + "/art-en/guide_annotate.jpg");
    QFile german(user.work() + "/art-de/guide_annotate.jpg");
    QVERIFY(english.open(QIODevice::ReadOnly) && german.open(QIODevice::ReadOnly));
    QVERIFY(english.readAll() != german.readAll());
  }

  void stepRecordSelfTestOnTheTestDisplayOnly()
  {
    FakeUser user;
    if (qgetenv("DRAVIK_QA_DISPLAY") == qgetenv("DISPLAY")) {
      const Run r = user.run({"--step-record-selftest", "st"}, 120000);
      QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
      QVERIFY(r.out.startsWith(QStringLiteral("PASS 开始录制\n")));
      QVERIFY(r.out.contains(QStringLiteral("PASS 第 2 步合并为双击\n")));
      QVERIFY(r.out.contains(QStringLiteral("PASS 第 3 步是按键触发")));
      QVERIFY(r.out.contains(QStringLiteral("PASS 选区范围：步骤图 = 区域那一块  360x240")));
      QVERIFY(r.out.endsWith(QStringLiteral("RESULT: OK\n")));
      QVERIFY(QFileInfo::exists(user.work() + "/st/step1.png"));
      QCOMPARE(probetest::identifySize(user.work() + "/st/region-step1.png"), QStringLiteral("360x240"));
    }
    // Anywhere else nothing is clicked or pressed.
    const QByteArray granted = qgetenv("DRAVIK_QA_DISPLAY");
    qputenv("DRAVIK_QA_DISPLAY", "elsewhere:0");
    const Run refused = user.run({"--step-record-selftest", "st2"});
    if (granted.isEmpty())
      qunsetenv("DRAVIK_QA_DISPLAY");
    else
      qputenv("DRAVIK_QA_DISPLAY", granted);
    QCOMPARE(refused.code, 1);
    QCOMPARE(refused.lines().size(), 1);
    QVERIFY(!QFileInfo::exists(user.work() + "/st2"));
  }
};

QTEST_MAIN(TstShowcaseX11)
#include "tst_showcase_x11.moc"
