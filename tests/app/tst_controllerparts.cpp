#include <QtTest>

#include "app/controllerutils.h"
#include "app/hotkeyplan.h"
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
    QVERIFY(!plan[4].skip);
    QVERIFY(plan[5].skip);
  }

  void registrationOrderIsFixed()
  {
    QList<int> ids;
    for (const HotkeyAction& a : hotkeyActions())
      ids << a.id;
    QCOMPARE(ids, (QList<int>{1, 7, 6, 5, 2, 4, 8, 9}));
  }

  void imageHash()
  {
    QImage rgb(2, 3, QImage::Format_RGB32);
    rgb.fill(QColor(10, 20, 30));
    const QImage premul = rgb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(imageContentHash(rgb), imageContentHash(premul));
    QImage turned(3, 2, QImage::Format_RGB32);
    turned.fill(QColor(10, 20, 30));
    QVERIFY(imageContentHash(rgb) != imageContentHash(turned));
    QCOMPARE(imageContentHash(QImage()), QString());
    QCOMPARE(imageContentHash(rgb).size(), 64);
  }

  void fileHash()
  {
    QTemporaryDir dir;
    const QString empty = dir.filePath("empty");
    QFile(empty).open(QIODevice::WriteOnly);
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
    QCOMPARE(fileContentHash(exact), sha(QByteArray::number(2 * mib8) + first));
    QVERIFY(f.open(QIODevice::Append));
    f.write("c");
    f.close();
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
};

QTEST_GUILESS_MAIN(TstControllerParts)
#include "tst_controllerparts.moc"
