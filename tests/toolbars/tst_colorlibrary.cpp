/*
 * Pins down the rules of ColorLibrary: how colour text is normalized, when the list accepts a
 * change and when it emits changed. Single edits (add, remove, move) return whether they changed
 * the list and signal just when they did, whereas setColors replaces the list without a signal.
 * The tests share one library instance and rely on that silence, since init and their own setup
 * can call setColors without upsetting the signal counts.
 */
#include "toolbars/colorlibrary.h"

#include <QSignalSpy>
#include <QTest>

using namespace dravik::ui;

class TestColorLibrary : public QObject {
  Q_OBJECT

 private slots:
  void init() { ColorLibrary::instance()->setColors(ColorLibrary::defaultColors()); }

  void freshLibraryHoldsDefaults()
  {
    QCOMPARE(ColorLibrary::instance()->colors(),
             (QStringList{"#F93442", "#FF8C00", "#FFE103", "#40D651", "#2ECFC1", "#007AFF",
                          "#8A51FF", "#FE2E6B", "#FFFFFF", "#000000"}));
    QVERIFY(ColorLibrary::instance()->isDefault());
  }

  // The accepted form is six hex digits with or without the sign, blanks around them allowed; the
  // result is upper case with the sign. The short, alpha and named forms are refused here although
  // QColor itself can parse them, so the stored list holds one spelling per colour and can be
  // compared as plain text.
  void normalize_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lower case with sign") << "#ff8c00"
                                          << "#FF8C00";
    QTest::newRow("without sign") << "1a2b3c"
                                  << "#1A2B3C";
    QTest::newRow("blanks around") << "  ff8c00 \n"
                                   << "#FF8C00";
    QTest::newRow("short form refused") << "#fff"
                                        << "";
    QTest::newRow("alpha form refused") << "#80FF0000"
                                        << "";
    QTest::newRow("colour name refused") << "red"
                                         << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("not hex") << "#GG0000"
                             << "";
  }
  void normalize()
  {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ColorLibrary::normalize(text), expected);
  }

  void addDedupesAndCaps()
  {
    ColorLibrary* library = ColorLibrary::instance();
    QSignalSpy changed(library, &ColorLibrary::changed);
    // Once normalized this is #FF8C00, which the defaults already hold, so it is refused as a
    // duplicate.
    QVERIFY(!library->add(QStringLiteral(" ff8c00 ")));
    QVERIFY(!library->add(QStringLiteral("nonsense")));
    QCOMPARE(changed.count(), 0);
    QVERIFY(library->add(QStringLiteral("1a2b3c")));
    QCOMPARE(library->colors().last(), QStringLiteral("#1A2B3C"));
    QCOMPARE(changed.count(), 1);

    QStringList many;
    for (int i = 0; i < 35; ++i)
      many.append(QStringLiteral("#%1").arg(i, 6, 16, QLatin1Char('0')));
    library->setColors(many);
    // The list is capped at 30 and the surplus falls off the end: entries 0 to 29 stay, and 29 is
    // 1D in hex. A full library then refuses even a new, valid colour.
    QCOMPARE(library->colors().size(), 30);
    QCOMPARE(library->colors().last(), QStringLiteral("#00001D"));
    QVERIFY(!library->add(QStringLiteral("#ABCDEF")));
    // Still the one signal from the earlier add, as neither setColors nor the refused add emits.
    QCOMPARE(changed.count(), 1);
  }

  void setColorsFiltersSilently()
  {
    ColorLibrary* library = ColorLibrary::instance();
    QSignalSpy changed(library, &ColorLibrary::changed);
    // The first two are the same colour once normalized, and "bad" is hex but has just three
    // digits, so two entries remain.
    library->setColors({"#ff0000", "FF0000", "bad", "#00FF00"});
    QCOMPARE(library->colors(), (QStringList{"#FF0000", "#00FF00"}));
    // An empty list is a valid state and does not bring the defaults back.
    library->setColors({});
    QVERIFY(library->colors().isEmpty());
    QCOMPARE(changed.count(), 0);
    library->resetToDefaults();
    QCOMPARE(changed.count(), 1);
    QVERIFY(library->isDefault());
    // With the defaults already in place there is nothing to change, hence no second signal.
    library->resetToDefaults();
    QCOMPARE(changed.count(), 1);
  }

  void removeNormalizes()
  {
    ColorLibrary* library = ColorLibrary::instance();
    QSignalSpy changed(library, &ColorLibrary::changed);
    QVERIFY(!library->remove(QStringLiteral("#123456")));
    QVERIFY(!library->remove(QString()));
    QCOMPARE(changed.count(), 0);
    // The argument is normalized before the lookup, so lower case finds the stored upper case
    // entry.
    QVERIFY(library->remove(QStringLiteral("#ff8c00")));
    QVERIFY(!library->colors().contains(QStringLiteral("#FF8C00")));
    QCOMPARE(changed.count(), 1);
  }

  // The target is a gap in the list as it stands before the move, so with three colours it runs
  // from 0 to 3. Moving A from 0 to gap 2 puts it between B and C, giving BAC. The gaps on either
  // side of an item, from and from + 1, leave it where it is and count as no move.
  void move_data()
  {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first before third") << 0 << 2 << "BAC";
    QTest::newRow("first to the end") << 0 << 3 << "BCA";
    QTest::newRow("last to the front") << 2 << 0 << "CAB";
    QTest::newRow("own place") << 1 << 1 << "";
    QTest::newRow("just after itself") << 1 << 2 << "";
    QTest::newRow("negative source") << -1 << 0 << "";
    QTest::newRow("source past the end") << 3 << 0 << "";
    QTest::newRow("gap past the end") << 0 << 4 << "";
  }
  void move()
  {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, expected);
    ColorLibrary* library = ColorLibrary::instance();
    const QHash<QChar, QString> names{{'A', "#AAAAAA"}, {'B', "#BBBBBB"}, {'C', "#CCCCCC"}};
    library->setColors({names['A'], names['B'], names['C']});
    QSignalSpy changed(library, &ColorLibrary::changed);
    // An empty expectation stands for a refused move, which must return false, emit nothing and so
    // leave listeners alone.
    QCOMPARE(library->move(from, to), !expected.isEmpty());
    QCOMPARE(changed.count(), expected.isEmpty() ? 0 : 1);
    if (!expected.isEmpty()) {
      QStringList want;
      for (QChar c : expected) want.append(names[c]);
      QCOMPARE(library->colors(), want);
    }
  }

  void reorderedDefaultsAreNotDefault()
  {
    ColorLibrary* library = ColorLibrary::instance();
    QStringList reversed = ColorLibrary::defaultColors();
    std::reverse(reversed.begin(), reversed.end());
    library->setColors(reversed);
    // Order counts: the same ten colours reversed are a custom list, so the reset below is a real
    // change and signals once.
    QVERIFY(!library->isDefault());
    QSignalSpy changed(library, &ColorLibrary::changed);
    library->resetToDefaults();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(library->colors(), ColorLibrary::defaultColors());
  }
};

QTEST_GUILESS_MAIN(TestColorLibrary)
#include "tst_colorlibrary.moc"
