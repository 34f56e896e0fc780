// Probes run as the user would run them: lines, exit codes, the files they write as other tools
// read them, and the user's own profile left byte for byte as it was.

#include "probeprocess.h"
#include "testkit/testkit.h"

#include <QRegularExpression>
#include <QTest>

using probetest::FakeUser;
using probetest::Run;

namespace {
const char kChildLine[] = "^\\S+ name=\"[^\"]*\" vis=[01] geo=-?\\d+,-?\\d+ \\d+x\\d+$";
}

class TstProbeProcesses : public QObject {
  Q_OBJECT

 private slots:
  void missingArgumentsGiveTheUsageLineAndMakeNothing_data()
  {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("usage");
    QTest::newRow("capture") << QStringList{"--capture-probe"} << "--capture-probe <outDir>";
    QTest::newRow("detect") << QStringList{"--detect-probe"} << "--detect-probe <out.png>";
    QTest::newRow("toolbar") << QStringList{"--render-toolbar-preview"}
                             << "--render-toolbar-preview <out.png>";
    QTest::newRow("backgrounds") << QStringList{"--render-bg-preview"}
                                 << "--render-bg-preview <out.png>";
    QTest::newRow("record panel") << QStringList{"--render-record-preview"}
                                  << "--render-record-preview <out.png>";
    QTest::newRow("icon set") << QStringList{"--render-app-icon"} << "--render-app-icon <iconsetDir>";
  }
  void missingArgumentsGiveTheUsageLineAndMakeNothing()
  {
    QFETCH(QStringList, args);
    QFETCH(QString, usage);
    FakeUser user;
    const auto before = user.snapshot();
    const Run r = user.run(args);
    QCOMPARE(r.code, 2);
    QVERIFY2(r.out.startsWith(QStringLiteral("用法: ") + usage), qPrintable(r.out));
    QVERIFY(QDir(user.work()).isEmpty());
    QCOMPARE(user.snapshot(), before);
  }

  void notYetBuiltRowsSaySo()
  {
    FakeUser user;
    const Run r = user.run({"--render-video-preview", "out"});
    QCOMPARE(r.code, 1);
    QVERIFY(r.err.contains(QStringLiteral("not available in this build")));
    QVERIFY(QDir(user.work()).isEmpty());
  }

  void iconSetHoldsTenSizes()
  {
    DRAVIK_REQUIRE_PROGRAM("identify");
    FakeUser user;
    const Run r = user.run({"--render-app-icon", "set"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QStringLiteral("iconset=set\n"));
    const QDir set(user.work() + "/set");
    QCOMPARE(set.entryList(QDir::Files).size(), 10);
    for (int size : {16, 32, 128, 256, 512}) {
      const QString base = set.filePath(QStringLiteral("icon_%1x%1").arg(size));
      QCOMPARE(probetest::identifySize(base + ".png"), QStringLiteral("%1x%1").arg(size));
      QCOMPARE(probetest::identifySize(base + "@2x.png"), QStringLiteral("%1x%1").arg(size * 2));
    }
    // Not an empty square: the brand picture is drawn.
    QImage big(set.filePath("icon_512x512@2x.png"));
    QVERIFY(big.pixelColor(512, 512).alpha() > 0);
    QCOMPARE(big.pixelColor(2, 2).alpha(), 0);
  }

  void previewsWriteTheirSheets_data()
  {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("firstLine");
    // File → "WxH", or "*" when only the file's existence and a sane size are known.
    QTest::addColumn<QStringList>("files");
    QTest::newRow("toolbar") << QStringList{"--render-toolbar-preview", "tb.png"} << "saved=tb.png"
                             << QStringList{"tb.png=*", "tb.png.config.png=960x1060",
                                            "tb.png.seq.png=760x140", "tb.png.welcome.png=*",
                                            "tb.png.welcome-narrow.png=*"};
    QTest::newRow("backgrounds") << QStringList{"--render-bg-preview", "bg.png"} << "GPU 可用="
                                 << QStringList{"bg.png=990x1250"};
    QTest::newRow("record") << QStringList{"--render-record-preview", "rec.png"}
                            << "saved=rec.png" << QStringList{"rec.png=*"};
    QTest::newRow("toolbar configuration")
        << QStringList{"--render-toolbar-config-preview", "cfg.png"} << "saved=cfg.png"
        << QStringList{"cfg.png=1000x1100"};
    QTest::newRow("icon sheet") << QStringList{"--render-icon-sheet", "icons.png"}
                                << "saved=icons.png\nsaved=icons-attr.png"
                                << QStringList{"icons.png=1320x520", "icons-attr.png=760x678"};
    QTest::newRow("default glyphs") << QStringList{"--render-glyph-sheet", "g.png"} << "saved=g.png"
                                    << QStringList{"g.png=920x660"};
    QTest::newRow("editor glyphs") << QStringList{"--render-glyph-sheet", "e.png", "ed"}
                                   << "saved=e.png" << QStringList{"e.png=*"};
    QTest::newRow("two plain names, ed among them")
        << QStringList{"--render-glyph-sheet", "n.png", "ed", "crop"} << "saved=n.png"
        << QStringList{"n.png=920x220"};
  }
  void previewsWriteTheirSheets()
  {
    DRAVIK_REQUIRE_PROGRAM("identify");
    QFETCH(QStringList, args);
    QFETCH(QString, firstLine);
    QFETCH(QStringList, files);
    FakeUser user;
    const Run r = user.run(args);
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.startsWith(firstLine), qPrintable(r.out));
    QVERIFY2(r.lines().last().startsWith(QStringLiteral("saved=")), qPrintable(r.out));
    for (const QString& entry : files) {
      const QString file = entry.section(QLatin1Char('='), 0, 0);
      const QString size = entry.section(QLatin1Char('='), 1);
      const QString actual = probetest::identifySize(user.work() + "/" + file);
      if (size == QLatin1String("*"))
        QVERIFY2(actual.contains(QLatin1Char('x')), qPrintable(file));
      else
        QCOMPARE(actual, size);
      // Not one flat colour.
      const QImage image(user.work() + "/" + file);
      QVERIFY(image.pixel(image.width() / 2, image.height() / 2) != image.pixel(1, 1) ||
              image.pixel(image.width() / 3, image.height() / 3) != image.pixel(1, 1));
    }
  }

  void editPreviewWritesItsStagesInOrder()
  {
    DRAVIK_REQUIRE_PROGRAM("identify");
    FakeUser user;
    const Run r = user.run({"--render-edit-preview", "edit", "dark"});
    QCOMPARE(r.code, 0);
    const QStringList lines = r.lines();
    const QStringList stages{"edit-1-annotate", "edit-2-crop", "edit-3-background",
                             "edit-4-stitch",   "edit-6-collapsed", "edit-0-home"};
    QCOMPARE(lines.size(), stages.size() + 1);
    for (int i = 0; i < stages.size(); ++i) {
      QCOMPARE(lines.at(i), QStringLiteral("saved=edit/%1.png").arg(stages.at(i)));
      const QString size = probetest::identifySize(user.work() + "/edit/" + stages.at(i) + ".png");
      QCOMPARE(size, QLatin1String(i == 5 ? "820x640" : "1180x760"));
    }
    // The flattened export carries the generated background around the picture.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^export=(\\d+)x(\\d+) saved$")).match(lines.last());
    QVERIFY2(m.hasMatch(), qPrintable(lines.last()));
    QVERIFY(m.captured(1).toInt() > 900 && m.captured(2).toInt() > 560);
    // The annotate stage is not the same picture as the crop stage.
    QVERIFY(QImage(user.work() + "/edit/edit-1-annotate.png") !=
            QImage(user.work() + "/edit/edit-2-crop.png"));
    // Dark theme: the editor's side panel is dark.
    const QImage home(user.work() + "/edit/edit-0-home.png");
    QVERIFY(qGray(home.pixel(home.width() / 2, home.height() - 4)) < 100);
  }

  void iconSetIntoAnUnwritableFolderFails()
  {
    FakeUser user;
    QFile blocker(user.work() + "/file");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Run r = user.run({"--render-app-icon", "file/set"});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.out, QStringLiteral("FAILED file/set/icon_16x16.png\n"));
  }

  void platformStateProbesLeaveTheUserProfileAlone()
  {
    FakeUser user;
    // A user who starts Dravik at sign-in, with settings of their own.
    QDir().mkpath(user.home() + "/config/autostart");
    QFile entry(user.home() + "/config/autostart/dravik.desktop");
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nExec=/opt/dravik\n");
    entry.close();
    QDir().mkpath(user.home() + "/config/gremun.cn");
    QFile settings(user.home() + "/config/gremun.cn/Dravik.conf");
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nlanguage=en\n");
    settings.close();
    const auto before = user.snapshot();

    Run r = user.run({"--autostart-probe"});
    QCOMPARE(r.code, 0);
    const QStringList lines = r.lines();
    QCOMPARE(lines.size(), 3);
    // The probe's own profile starts without the entry, switches it on and back off.
    QCOMPARE(lines.at(0), QStringLiteral("初始状态 enabled=0"));
    QCOMPARE(lines.at(1), QStringLiteral("切换为 1 → 返回 1 错误=\"\"；现在 enabled=1"));
    QCOMPARE(lines.at(2), QStringLiteral("还原为 0 → 返回 1 错误=\"\"；现在 enabled=0"));

    r = user.run({"--permissions-probe"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.lines(), (QStringList{"屏幕录制：已授权", "辅助功能：已授权", "输入监控：已授权",
                                     "麦克风：已授权", "摄像头：已授权"}));

    r = user.run({"--settings-children"});
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.contains(QStringLiteral("QStackedWidget name=\"pages\" vis=1 geo=")),
             qPrintable(r.out));
    const QRegularExpression childLine(kChildLine);
    for (const QString& line : r.lines())
      QVERIFY2(childLine.match(line).hasMatch(), qPrintable(line));

    QCOMPARE(user.snapshot(), before);
  }
};

QTEST_GUILESS_MAIN(TstProbeProcesses)
#include "tst_probeprocesses.moc"
