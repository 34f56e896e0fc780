/*
 * Feeds fixed inputs to the controller's helper functions and compares the results with values
 * worked out by hand: hotkey plans, content hashes, file names taken from URLs and the notice
 * shown after interrupted work. QtTest runs the private slots, and a slot with a matching _data
 * function runs once per row. The slots share no state, since each builds its own settings, images
 * or temporary files, so their order does not matter.
 */
#include <QtTest>

#include "app/appcontroller.h"
#include "app/controllerutils.h"
#include "app/hotkeyplan.h"
#include "record/base/unfinishedfiles.h"
#include "record/recordingrecovery.h"
#include "testkit/testkit.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

using namespace dravik;

namespace {

KeyCombo combo(Qt::Key key, bool ctrl = true, bool shift = false)
{
  KeyCombo c;
  c.key = key;
  c.ctrl = ctrl;
  c.shift = shift;
  return c;
}

HotkeySetting on(const KeyCombo& c) { return HotkeySetting{true, c}; }

QString sha(const QByteArray& data)
{
  return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

}  // namespace

// The controller's pure helpers: which hotkeys conflict, and the content keys.
class TstControllerParts : public QObject {
  Q_OBJECT

  static SettingsConfig noHotkeys()
  {
    SettingsConfig c;
    // Written through the table's member pointers, so an action added to the table starts disabled
    // here too; settings outside it keep their defaults.
    for (const HotkeyAction& a : hotkeyActions())
      c.*(a.entry) = HotkeySetting{false, KeyCombo()};
    return c;
  }

 private Q_SLOTS:
  void firstOfEqualCombinationsWins()
  {
    SettingsConfig c = noHotkeys();
    c.pinClipboardHotkey = on(combo(Qt::Key_A));
    c.historyHotkey = on(combo(Qt::Key_A));
    c.ocrHotkey = on(combo(Qt::Key_A));
    c.captureHotkey = on(combo(Qt::Key_B));
    const QList<HotkeyPlanRow> plan = planHotkeys(c);
    auto row = [&](const char* name) {
      for (const HotkeyPlanRow& r : plan)
        if (qstrcmp(r.action.name, name) == 0)
          return r;
      return HotkeyPlanRow{};
    };
    QCOMPARE(row("pin").conflictsWith, -1);
    // Both later rows name the first one, never each other.
    QCOMPARE(plan[row("history").conflictsWith].action.name, "pin");
    QCOMPARE(plan[row("ocr").conflictsWith].action.name, "pin");
    QCOMPARE(row("capture").conflictsWith, -1);
    QVERIFY(row("long").skip);
  }

  void disabledOrKeylessEntriesNeverConflict()
  {
    SettingsConfig c = noHotkeys();
    c.captureHotkey = HotkeySetting{false, combo(Qt::Key_A)};
    c.pinClipboardHotkey = on(combo(Qt::Key_A));
    c.historyHotkey = on(KeyCombo());  // enabled but no key
    const QList<HotkeyPlanRow> plan = planHotkeys(c);
    for (const HotkeyPlanRow& r : plan)
      QCOMPARE(r.conflictsWith, -1);
    QVERIFY(plan[0].skip);
    // Pin is the only entry both enabled and given a key, so row 4 has to be pin; these subscripts
    // depend on the order checked in registrationOrderIsFixed.
    QVERIFY(!plan[4].skip);
    QVERIFY(plan[5].skip);
  }

  void registrationOrderIsFixed()
  {
    QList<int> ids;
    for (const HotkeyAction& a : hotkeyActions())
      ids << a.id;
    // The order decides which of two equal combinations wins, so the list is compared unsorted.
    // The extra parentheses keep the macro from splitting the braces at their commas.
    QCOMPARE(ids, (QList<int>{1, 7, 6, 5, 2, 4, 8, 9}));
  }

  void imageHash()
  {
    QImage rgb(2, 3, QImage::Format_RGB32);
    rgb.fill(QColor(10, 20, 30));
    const QImage premul = rgb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The same opaque pixels in another storage format must give the same hash.
    QCOMPARE(imageContentHash(rgb), imageContentHash(premul));
    QImage turned(3, 2, QImage::Format_RGB32);
    turned.fill(QColor(10, 20, 30));
    // Both images hold six pixels of one colour, 24 identical bytes, so only the dimensions can
    // tell them apart.
    QVERIFY(imageContentHash(rgb) != imageContentHash(turned));
    QCOMPARE(imageContentHash(QImage()), QString());
    QCOMPARE(imageContentHash(rgb).size(), 64);
  }

  void fileHash()
  {
    QTemporaryDir dir;
    const QString empty = dir.filePath("empty");
    QFile(empty).open(QIODevice::WriteOnly);
    // An empty file hashes as its size in decimal, "0", with no content after it; a missing file
    // gives an empty string instead.
    QCOMPARE(fileContentHash(empty), sha("0"));
    QCOMPARE(fileContentHash(dir.filePath("missing")), QString());

    // Exactly 16 MiB: size and first 8 MiB only; one byte more adds the last 8 MiB.
    const qint64 mib8 = 8 * 1024 * 1024;
    QByteArray first(mib8, 'a');
    QByteArray second(mib8, 'b');
    const QString exact = dir.filePath("exact");
    QFile f(exact);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(first);
    f.write(second);
    f.close();
    // The hashed text is "16777216" followed by the 'a' half; the 'b' half is left out.
    QCOMPARE(fileContentHash(exact), sha(QByteArray::number(2 * mib8) + first));
    QVERIFY(f.open(QIODevice::Append));
    f.write("c");
    f.close();
    // The size is now 16777217, so the last 8 MiB start at offset 8388609: 8388607 of the 'b'
    // bytes and the "c". The first 'b' falls between the two windows and is not hashed.
    QCOMPARE(fileContentHash(exact),
             sha(QByteArray::number(2 * mib8 + 1) + first + second.mid(1) + "c"));
  }

  void urlFileNames_data()
  {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "https://x.test/s/abc.png" << "abc.png";
    QTest::newRow("trailing-slash") << "https://x.test/s/" << "";
    QTest::newRow("decoded") << "https://x.test/s/a%20b.png" << "a b.png";
  }
  void urlFileNames()
  {
    QFETCH(QString, url);
    QFETCH(QString, name);
    QCOMPARE(fileNameFromUrl(url), name);
  }

  // The notice after a start that found interrupted work says what was lost: a recording cut
  // short, or only the GIF being made of a whole recording, which is no export of the user's.
  void recoveryNoticeSaysWhatWasLost_data()
  {
    QTest::addColumn<bool>("gifLost");
    QTest::addColumn<bool>("keepHistory");
    QTest::addColumn<QStringList>("exports");
    QTest::addColumn<QString>("notice");
    const QString cutShort =
        "上次录屏意外中断，已恢复 1 段录像（最后约一秒可能缺失），可在截图历史中打开；文件在 "
        "/r/rec";
    const QString gifInHistory =
        "上次把录屏转成 GIF 时程序意外退出，GIF 没有保存下来。录像本身是完整的，已放进截图历史："
        "在那里打开它，用「导出为 GIF 动图…」重新生成。文件在 /r/rec/b/video.mp4";
    const QString gifAlone =
        "上次把录屏转成 GIF 时程序意外退出，GIF 没有保存下来。录像本身是完整的，文件在 "
        "/r/rec/b/video.mp4：用托盘菜单的「打开录像…」打开它，再用「导出为 GIF 动图…」重新生成。";
    QTest::newRow("recording cut short") << false << true << QStringList() << cutShort;
    QTest::newRow("GIF lost, in the history")
        << true << true << QStringList{"/r/rec/b/clip.gif"} << gifInHistory;
    QTest::newRow("GIF lost, no history")
        << true << false << QStringList{"/r/rec/b/clip.gif"} << gifAlone;
    // Both paths are interrupted targets, but only the one outside the recovered folder is listed
    // as a failed export; the GIF is already covered by the first sentence.
    QTest::newRow("GIF lost and an export of the user's")
        << true << true << QStringList{"/home/u/Videos/a.mp4", "/r/rec/b/clip.gif"}
        << gifInHistory + "\n上次导出没有完成，未保存：/home/u/Videos/a.mp4。"
                          "未完成的临时文件已删除，请重新导出。";
  }
  void recoveryNoticeSaysWhatWasLost()
  {
    QFETCH(bool, gifLost);
    QFETCH(bool, keepHistory);
    QFETCH(QStringList, exports);
    QFETCH(QString, notice);
    record::RecoveredRecording recovered;
    recovered.folder = "/r/rec/b";
    recovered.video = "/r/rec/b/video.mp4";
    recovered.quick = gifLost;
    recovered.gifLost = gifLost;
    record::RecoveryReport report;
    report.recovered = {recovered};
    record::InterruptedWork work;
    work.targets = exports;
    QCOMPARE(AppController::recoveryNotice(work, report, keepHistory), notice);
  }
};

// No window is opened and QImage works without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TstControllerParts)
#include "tst_controllerparts.moc"
