// Probes run as the user would run them: lines, exit codes, the files they write as other tools
// read them, and the user's own profile left byte for byte as it was.

#include "probeprocess.h"
#include "testkit/testkit.h"

#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>

#include "app/probes/probeentries.h"

using probetest::FakeUser;
using probetest::Run;

namespace {
// Listening on port 0 makes the system pick a free port. The server closes when the function
// returns, which leaves the number for the service started next.
int freePort()
{
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}
}  // namespace

namespace {
// Position may be negative but size may not, and the anchors refuse anything before or after the
// pattern.
const char kChildLine[] = "^\\S+ name=\"[^\"]*\" vis=[01] geo=-?\\d+,-?\\d+ \\d+x\\d+$";
}

// Starts the real binary for each check, mostly through FakeUser::run, which sets the work folder
// as the current directory. Relative paths in the arguments and in the printed lines therefore
// refer to that folder. Each slot makes its own FakeUser, so files do not carry over between
// slots. A probe that crashes or runs out of time gets code -1, which fails the exit code checks.
class TstProbeProcesses : public QObject {
  Q_OBJECT

 private slots:
  // Each row passes the option alone and expects the arguments it lacks to be named in the usage
  // line.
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
    QTest::newRow("history") << QStringList{"--render-history-preview"}
                             << "--render-history-preview <out_dir> [--lang en]";
    QTest::newRow("settings") << QStringList{"--render-settings-preview"}
                              << "--render-settings-preview <out_dir>";
    QTest::newRow("edit") << QStringList{"--render-edit-preview"}
                          << "--render-edit-preview <out-dir>";
    QTest::newRow("icon sheet") << QStringList{"--render-icon-sheet"}
                                << "--render-icon-sheet <out.png>";
    QTest::newRow("glyph sheet") << QStringList{"--render-glyph-sheet"}
                                 << "--render-glyph-sheet <out.png> [name ...]";
    QTest::newRow("record") << QStringList{"--record-probe"}
                            << "--record-probe <out.mp4> <seconds> [--audio] [--mic] [--cursor] [--events]";
    QTest::newRow("smart erase") << QStringList{"--render-smart-erase-preview"}
                                 << "--render-smart-erase-preview <out.png>";
    QTest::newRow("steps") << QStringList{"--render-steps-preview"}
                           << "--render-steps-preview <out-dir> [dark] [--lang en]";
    QTest::newRow("video") << QStringList{"--render-video-preview"}
                           << "--render-video-preview <out-dir> [--theme dark]";
    QTest::newRow("icon set") << QStringList{"--render-app-icon"} << "--render-app-icon <iconsetDir>";
  }
  void missingArgumentsGiveTheUsageLineAndMakeNothing()
  {
    QFETCH(QStringList, args);
    QFETCH(QString, usage);
    FakeUser user;
    const auto before = user.snapshot();
    const Run r = user.run(args);
    // 2 is the code for wrong usage, distinct from 1 for work that failed.
    QCOMPARE(r.code, 2);
    // Compared as a prefix, so a probe may print more after its usage text.
    QVERIFY2(r.out.startsWith(QStringLiteral("用法: ") + usage), qPrintable(r.out));
    // The snapshot leaves out the work folder, so that folder is checked by itself.
    QVERIFY(QDir(user.work()).isEmpty());
    QCOMPARE(user.snapshot(), before);
  }

  void iconSetHoldsTenSizes()
  {
    DRAVIK_REQUIRE_PROGRAM("identify");
    FakeUser user;
    const Run r = user.run({"--render-app-icon", "set"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QStringLiteral("iconset=set\n"));
    const QDir set(user.work() + "/set");
    // Five sizes, each in a plain and an @2x version.
    QCOMPARE(set.entryList(QDir::Files).size(), 10);
    for (int size : {16, 32, 128, 256, 512}) {
      const QString base = set.filePath(QStringLiteral("icon_%1x%1").arg(size));
      QCOMPARE(probetest::identifySize(base + ".png"), QStringLiteral("%1x%1").arg(size));
      QCOMPARE(probetest::identifySize(base + "@2x.png"), QStringLiteral("%1x%1").arg(size * 2));
    }
    // Not an empty square: the brand picture is drawn.
    QImage big(set.filePath("icon_512x512@2x.png"));
    // (512, 512) is the middle of the 1024 pixel picture and must be painted, while the corner at
    // (2, 2) stays transparent.
    QVERIFY(big.pixelColor(512, 512).alpha() > 0);
    QCOMPARE(big.pixelColor(2, 2).alpha(), 0);
  }

  void previewsWriteTheirSheets_data()
  {
    QTest::addColumn<QStringList>("args");
    // Matched against the start of the whole output, so it may span lines, as in the icon sheet
    // row.
    QTest::addColumn<QString>("firstLine");
    // File → "WxH", or "*" when only the file's existence and a sane size are known.
    QTest::addColumn<QStringList>("files");
    // One run writes five files, the extra ones named by adding to the given path.
    QTest::newRow("toolbar") << QStringList{"--render-toolbar-preview", "tb.png"} << "saved=tb.png"
                             << QStringList{"tb.png=*", "tb.png.config.png=960x1060",
                                            "tb.png.seq.png=760x140", "tb.png.welcome.png=*",
                                            "tb.png.welcome-narrow.png=*"};
    // The value after the equals sign is left out, since it depends on the machine.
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
    // Alone, "ed" selects the editor's sheet; next to another name, as in the row below, it is
    // treated as a plain glyph name.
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
    // The last line names a saved file, even for the probe that opens with a GPU report.
    QVERIFY2(r.lines().last().startsWith(QStringLiteral("saved=")), qPrintable(r.out));
    for (const QString& entry : files) {
      // The entry is split at the equals sign: "bg.png=990x1250" gives the file and its expected
      // size.
      const QString file = entry.section(QLatin1Char('='), 0, 0);
      const QString size = entry.section(QLatin1Char('='), 1);
      // A missing or unreadable file gives an empty string here, which fails both the exact size
      // and the check for an "x".
      const QString actual = probetest::identifySize(user.work() + "/" + file);
      if (size == QLatin1String("*"))
        QVERIFY2(actual.contains(QLatin1Char('x')), qPrintable(file));
      else
        QCOMPARE(actual, size);
      // Not one flat colour.
      const QImage image(user.work() + "/" + file);
      // Two inner points are compared with the corner, so a sheet whose middle happens to show the
      // background can still pass.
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
    // This is the order of writing, not of the numbers: the home picture comes last and there is
    // no stage 5.
    const QStringList stages{"edit-1-annotate", "edit-2-crop",      "edit-3-background",
                             "edit-3b-background-pictures", "edit-4-stitch",
                             "edit-6-collapsed", "edit-0-home"};
    // One line per stage and a closing line for the export.
    QCOMPARE(lines.size(), stages.size() + 1);
    for (int i = 0; i < stages.size(); ++i) {
      QCOMPARE(lines.at(i), QStringLiteral("saved=edit/%1.png").arg(stages.at(i)));
      const QString size = probetest::identifySize(user.work() + "/edit/" + stages.at(i) + ".png");
      // The home window is smaller than the editor, so it has a size of its own.
      QCOMPARE(size, QLatin1String(stages.at(i) == QLatin1String("edit-0-home") ? "820x640"
                                                                                 : "1180x760"));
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
    // Samples four pixels above the bottom edge at mid-width; below 100 on the 0 to 255 grey scale
    // counts as dark.
    QVERIFY(qGray(home.pixel(home.width() / 2, home.height() - 4)) < 100);
  }

  void windowPreviewsWriteEveryStateOfBothThemes()
  {
    DRAVIK_REQUIRE_PROGRAM("identify");
    FakeUser user;
    Run r = user.run({"--render-settings-preview", "set", "--lang", "en"});
    QCOMPARE(r.code, 0);
    QStringList expected;
    // Nine pages in each of two themes make 18 lines, all light ones first.
    for (const char* theme : {"light", "dark"})
      for (int page = 0; page < 9; ++page)
        expected << QStringLiteral("saved=set/settings_%1_%2.png").arg(QLatin1String(theme)).arg(page);
    // Comparing the whole list also fixes the order and allows no other output.
    QCOMPARE(r.lines(), expected);
    const QString size = probetest::identifySize(user.work() + "/set/settings_light_0.png");
    // Two missing files would both read as empty and compare equal, so the first size has to be
    // non-empty.
    QVERIFY(!size.isEmpty());
    QCOMPARE(probetest::identifySize(user.work() + "/set/settings_dark_8.png"), size);
    // Signed out in the light theme, signed in as the demo person in the dark one: the two
    // account pages differ.
    QVERIFY(QImage(user.work() + "/set/settings_light_7.png") !=
            QImage(user.work() + "/set/settings_dark_7.png"));

    // Twice the default time limit, for a run that writes 22 pictures.
    r = user.run({"--render-history-preview", "hist"}, 120000);
    QCOMPARE(r.code, 0);
    int saved = 0;
    for (const QString& line : r.lines()) {
      // Other output is allowed between the saved lines and is passed over.
      if (!line.startsWith(QStringLiteral("saved="))) continue;
      ++saved;
      // The narrow list is grabbed at the window's narrowest width, which the Chinese search
      // hint sets, every other state at 1120.
      QCOMPARE(probetest::identifySize(user.work() + "/" + line.mid(6)),
               line.contains(QStringLiteral("_narrow_")) ? QStringLiteral("953x700")
                                                         : QStringLiteral("1120x700"));
    }
    // Eleven states per theme, the narrow list and the open layout, tag and upload menus among
    // them; the second window still works after the first one's menus were opened and closed.
    QCOMPARE(saved, 22);
    QVERIFY(r.out.contains(QStringLiteral("saved=hist/history_upload_menu_dark.png")));
  }

  void ocrProbeReadsAPictureTwice()
  {
    FakeUser user;
    // The picture is read before anything is said about the models, so this part also runs on a
    // machine without them.
    Run r = user.run({"--ocr-image", "missing.png"});
    QCOMPARE(r.code, 2);
    QCOMPARE(r.out, QStringLiteral("无法读取图片: missing.png\n"));

    // Worked out here with the real home folder, because the probe sees the fake one and would
    // look for the default path there.
    const QString models = qEnvironmentVariable("DRAVIK_OCR_MODELS",
                                                QDir::homePath() + "/.cache/dravik/deps/models/ocr");
    if (!QFileInfo::exists(models)) QSKIP("no recognition models installed");
    // FakeUser::run copies this process's environment, so the path set here reaches the probe.
    qputenv("DRAVIK_OCR_MODELS", models.toUtf8());
    QImage text(420, 90, QImage::Format_RGB32);
    text.fill(Qt::white);
    {
      // The painter lives in its own block and so has finished with the image before it is saved.
      QPainter p(&text);
      QFont font = p.font();
      font.setPixelSize(40);
      p.setFont(font);
      p.setPen(Qt::black);
      p.drawText(text.rect(), Qt::AlignCenter, QStringLiteral("HELLO 2026"));
    }
    QVERIFY(text.save(user.work() + "/text.png"));
    r = user.run({"--ocr-image", "text.png"});
    QCOMPARE(r.code, 0);
    const QStringList lines = r.lines();
    QVERIFY2(lines.value(0).startsWith(QStringLiteral("OCR 可用=1 模型目录=")), qPrintable(r.out));
    // The loading time varies, so the line is matched by its form.
    QVERIFY(QRegularExpression(QStringLiteral("^加载 \\d+ ms$")).match(lines.value(1)).hasMatch());
    // The first pass succeeds with one line of text; timings may follow, hence the prefix match.
    QVERIFY2(lines.value(2).startsWith(QStringLiteral("第 1 次：ok=1 行数=1 ")), qPrintable(r.out));
    // The blank is optional, as recognition may join the two words.
    QVERIFY2(QRegularExpression(QStringLiteral("^  \\[\\d+,\\d+ \\d+x\\d+\\] conf=[0-9.]+  HELLO ?2026$"))
                 .match(lines.value(3))
                 .hasMatch(),
             qPrintable(r.out));
    QVERIFY(lines.value(4).startsWith(QStringLiteral("第 2 次：ok=1 行数=1 ")));
    // Heading, loading time, first pass, its one text line and second pass: the second pass does
    // not list the text again.
    QCOMPARE(lines.size(), 5);
  }

  void accountProbeAgainstTheReferenceService()
  {
    FakeUser user;
    // The service writes its mails to this file and the probe reads the codes from it, so both are
    // given the same path.
    const QString mailbox = user.work() + "/mailbox.txt";
    QProcess service;
    // One number serves the service's port, its public address and the probe's target, and these
    // have to agree.
    const int port = freePort();
    service.start(QStringLiteral(DRAVIK_SERVICE),
                  {"--data", user.work() + "/data", "--port", QString::number(port), "--mailbox",
                   mailbox, "--public-url", QStringLiteral("http://localhost:%1").arg(port)});
    QVERIFY(service.waitForStarted());
    // A started process may not accept connections yet, so the probe waits for the service to say
    // that it listens.
    QVERIFY(QTest::qWaitFor([&] { return service.readAllStandardOutput().contains("listening"); }, 10000));
    const Run r = user.run({"--account-e2e", "Lin@Example.com", "--api",
                            QStringLiteral("http://localhost:%1").arg(port), "--otp-log", mailbox});
    // Stopped before the checks, because a failing check leaves the slot at once.
    service.kill();
    service.waitForFinished();
    // Shows the probe's output on failure, which a plain comparison of the codes would not.
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    QVERIFY2(r.out.endsWith(QStringLiteral("ALL PASS\n")), qPrintable(r.out));
    // The blanks on both sides keep the closing "ALL PASS" out of the count.
    QCOMPARE(r.out.count(QStringLiteral("  PASS  ")), 13);
  }

  void accountProbeCatchesAServiceThatTakesAnyCode()
  {
    DRAVIK_REQUIRE_PROGRAM("python3");
    FakeUser user;
    const QString mailbox = user.work() + "/mailbox.txt";
    QProcess service;
    service.start(QStringLiteral("python3"), {QStringLiteral(ANYCODE_SERVICE), mailbox});
    QVERIFY(service.waitForReadyRead(10000));
    // The script chooses its own port and prints it as its first line. Text that is not a number
    // becomes 0 and fails the next check.
    const int port = service.readLine().trimmed().toInt();
    QVERIFY(port > 0);
    const Run r = user.run({"--account-e2e", "lin@example.com", "--api",
                            QStringLiteral("http://127.0.0.1:%1").arg(port), "--otp-log", mailbox});
    service.kill();
    service.waitForFinished();
    // 1 means that the probe ran and at least one of its checks failed.
    QCOMPARE(r.code, 1);
    // The failing check is the one that a wrong code gets refused, which a service accepting any
    // code cannot pass.
    QVERIFY2(r.out.contains(QStringLiteral("  FAIL  错误验证码被拒\n")), qPrintable(r.out));
    // Reading the code from the mailbox still worked, so the failure comes from the service's
    // answer and not from a missing mail.
    QVERIFY(r.out.contains(QStringLiteral("  PASS  从服务端日志里取到验证码\n")));
    QVERIFY(r.out.contains(QStringLiteral(" 项失败\n")));
  }

  void mailLogCodeFollowsTheLastMailLine_data()
  {
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("code");
    // The address holds 123456, itself a six-digit run, so the search has to begin after the
    // address.
    QTest::newRow("digits in the address never count")
        << "to=a123456@x.io\nYour code is 654321.\n" << "654321";
    // An earlier code for the same address is out of date once a newer mail has been logged.
    QTest::newRow("the last mail wins")
        << "to=a@x.io\ncode 111111\n\nto=a@x.io\ncode 222222\n" << "222222";
    // The code stands before the last mention of the address, so it belongs to an older mail and
    // the result is empty.
    QTest::newRow("nothing after the last address yet") << "code 999999\nto=a@x.io" << QString();
    // The rest of the address line takes part in the search, not just the lines after it.
    QTest::newRow("code on the address line, no line break") << "to=a@x.io code=777777" << "777777";
    QTest::newRow("another address") << "to=b@x.io\ncode 333333\n" << QString();
    QTest::newRow("address written in lower case") << "to=a@x.io\ncode 444444\n" << "444444";
  }
  void mailLogCodeFollowsTheLastMailLine()
  {
    QFETCH(QString, log);
    QFETCH(QString, code);
    const QString address = QString::fromLatin1(QTest::currentDataTag()).contains("lower")
                                ? QStringLiteral("A@X.io")
                                : log.contains("a123456") ? QStringLiteral("a123456@x.io")
                                                          : QStringLiteral("a@x.io");
    QCOMPARE(dravik::probes::codeFromMailLog(log, address), code);
  }

  void smartEraseToolsReportAndWrite()
  {
    DRAVIK_REQUIRE_PROGRAM("identify");
    FakeUser user;
    Run r = user.run({"--render-smart-erase-preview", "se.png"});
    QCOMPARE(r.code, 0);
    QStringList lines = r.lines();
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines.at(0).startsWith(QStringLiteral("框 0: ")), qPrintable(r.out));
    QVERIFY(lines.at(1).startsWith(QStringLiteral("框 1: ")));
    QCOMPARE(probetest::identifySize(user.work() + "/se.png"), QStringLiteral("560x648"));
    // The red button is gone from the erased half.
    const QImage sheet(user.work() + "/se.png");
    // Equal red and green mean a neutral or bluish pixel, which the red button could not give.
    QCOMPARE(qRed(sheet.pixel(60, 328 + 208)), qGreen(sheet.pixel(60, 328 + 208)));

    // The output folder is made beforehand, since this run is about the files and not about
    // creating folders.
    QVERIFY(QDir().mkpath(user.work() + "/diag"));
    // The rectangle is x, y, width and height in physical pixels, and the last argument is a
    // prefix that each output name extends.
    r = user.run({"--erase-image", "se.png", "46,178,166,62", "diag/x"});
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.contains(QStringLiteral("图 560x648  框 46,178 166x62  工作矩形 ")), qPrintable(r.out));
    QVERIFY(r.out.contains(QStringLiteral("主体分割：")));
    QVERIFY(r.out.endsWith(QStringLiteral("saved=diag/x-{before,after,mask}.png\n")));
    // The subject picture is written too, although the closing line lists just the other three.
    for (const char* suffix : {"-before.png", "-after.png", "-mask.png", "-subject.png"})
      QVERIFY2(QFileInfo::exists(user.work() + "/diag/x" + suffix), suffix);

    // Without a prefix the files go into a new private folder, named on the first line.
    r = user.run({"--erase-image", "se.png", "46,178,,62"});
    QCOMPARE(r.code, 0);
    const QString first = r.lines().value(0);
    QVERIFY2(first.startsWith(QStringLiteral("输出前缀=")), qPrintable(r.out));
    // The label is four characters and an equals sign, so the prefix starts at index 5.
    const QString prefix = first.mid(5);
    // The prefix must not be a fixed name in the shared temporary folder, where two runs would
    // overwrite each other's files.
    QVERIFY(!prefix.startsWith(QStringLiteral("/tmp/erase-image")));
    QVERIFY(QFileInfo::exists(prefix + "-after.png"));
    // The folder outlives the probe, so the test removes it.
    QDir(QFileInfo(prefix).path()).removeRecursively();

    r = user.run({"--erase-image", "se.png", "1,2,3"});
    QCOMPARE(r.code, 2);
    QCOMPARE(r.out, QStringLiteral("矩形格式错误，应为 x,y,w,h（物理像素）\n"));
    r = user.run({"--erase-image", "missing.png", "1,2,3,4", "p"});
    // 3 is kept for a picture that cannot be read, while a bad rectangle or a missing argument
    // gives 2.
    QCOMPARE(r.code, 3);
    r = user.run({"--erase-image", "se.png"});
    QCOMPARE(r.code, 2);
    QCOMPARE(r.lines().size(), 4);
  }

  void stepsAndVideoPreviewsStageTheirEditors()
  {
    DRAVIK_REQUIRE_PROGRAM("pdfinfo");
    FakeUser user;
    // Three times the default limit, as this run also exports four documents.
    Run r = user.run({"--render-steps-preview", "steps", "dark"}, 180000);
    QCOMPARE(r.code, 0);
    QVERIFY2(!r.out.contains(QStringLiteral("export failed: ")), qPrintable(r.out));
    QVERIFY(r.out.contains(QStringLiteral("exported=steps/export\n")));
    QVERIFY2(r.out.count(QStringLiteral("saved=")) >= 11, qPrintable(r.out));
    QVERIFY(!r.out.contains(QStringLiteral("FAILED")));
    // A missing file has size 0 as well, so one check covers both missing and empty.
    for (const char* file : {"guide.html", "guide.md", "guide.pdf", "guide.docx"})
      QVERIFY2(QFileInfo(user.work() + "/steps/export/" + file).size() > 0, file);
    // Another program reads the PDF, which shows that it is well formed and not merely present.
    const QString pdf = QString::fromUtf8(dravik::testkit::runProgram(
        QStringLiteral("pdfinfo"), {user.work() + "/steps/export/guide.pdf"}));
    QVERIFY2(pdf.contains(QStringLiteral("Pages:")), qPrintable(pdf));
    // The hidden fifth step stays out of the exports.
    QFile markdown(user.work() + "/steps/export/guide.md");
    QVERIFY(markdown.open(QIODevice::ReadOnly));
    const QString md = QString::fromUtf8(markdown.readAll());
    // The title of a visible step must be there, so an empty guide cannot pass the check on the
    // hidden one below.
    QVERIFY(md.contains(QStringLiteral("打开「开机自启」开关")));
    QVERIFY(!md.contains(QStringLiteral("检查结果")));

    r = user.run({"--render-video-preview", "video", "--theme", "dark"}, 180000);
    QCOMPARE(r.code, 0);
    for (const char* file : {"video-1-background.png", "video-2-mouse.png", "video-3-keys.png",
                             "video-4-zoom.png"}) {
      QVERIFY2(r.out.contains(QStringLiteral("saved=video/%1").arg(QLatin1String(file))), qPrintable(r.out));
      // An image that fails to load has width 0, so this also catches a missing file.
      QVERIFY(QImage(user.work() + "/video/" + file).width() >= 1280);
    }
    // The background and zoom stages have to look different, which shows that the editor changed
    // between them.
    QVERIFY(QImage(user.work() + "/video/video-1-background.png") !=
            QImage(user.work() + "/video/video-4-zoom.png"));
  }

  void iconSetIntoAnUnwritableFolderFails()
  {
    FakeUser user;
    // A plain file stands where the folder's parent should be, so the folder cannot be made,
    // whatever rights the test runs with.
    QFile blocker(user.work() + "/file");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Run r = user.run({"--render-app-icon", "file/set"});
    QCOMPARE(r.code, 1);
    // The exact output shows that the probe stops at the first size and does not report the other
    // nine.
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
    // Taken after the files are planted, so a change to either one, or a new file, shows up in the
    // comparison at the end.
    const auto before = user.snapshot();

    Run r = user.run({"--autostart-probe"});
    QCOMPARE(r.code, 0);
    const QStringList lines = r.lines();
    QCOMPARE(lines.size(), 3);
    // The probe's own profile starts without the entry, switches it on and back off.
    QCOMPARE(lines.at(0), QStringLiteral("初始状态 enabled=0"));
    // The switch returns 1 for success with an empty error, and the state read back afterwards
    // agrees with it.
    QCOMPARE(lines.at(1), QStringLiteral("切换为 1 → 返回 1 错误=\"\"；现在 enabled=1"));
    QCOMPARE(lines.at(2), QStringLiteral("还原为 0 → 返回 1 错误=\"\"；现在 enabled=0"));

    r = user.run({"--permissions-probe"});
    QCOMPARE(r.code, 0);
    // The five lines report screen recording, accessibility, input monitoring, microphone and
    // camera, all as granted.
    QCOMPARE(r.lines(), (QStringList{"屏幕录制：已授权", "辅助功能：已授权", "输入监控：已授权",
                                     "麦克风：已授权", "摄像头：已授权"}));

    r = user.run({"--settings-children"});
    QCOMPARE(r.code, 0);
    // The page stack has to be visible, so the window was really shown before its children were
    // listed.
    QVERIFY2(r.out.contains(QStringLiteral("QStackedWidget name=\"pages\" vis=1 geo=")),
             qPrintable(r.out));
    const QRegularExpression childLine(kChildLine);
    // Each line has to fit the pattern, so stray output among the children fails here.
    for (const QString& line : r.lines())
      QVERIFY2(childLine.match(line).hasMatch(), qPrintable(line));

    // One comparison covers all three probes, the autostart one included, whose switching on and
    // off must not touch the planted entry.
    QCOMPARE(user.snapshot(), before);
  }
};

QTEST_MAIN(TstProbeProcesses)
#include "tst_probeprocesses.moc"
