/*
 * Pins the stored spellings of tools and options, and the exact results of the colour, id and
 * bounds helpers. Qt Test runs the private slots one after another, and a slot with a twin ending
 * in _data runs once per row of that twin, fetching the columns by name. The rows spell out their
 * expected results, so a changed spelling or rounding fails the row that shows it.
 */
#include <QtTest>

#include "annotation/shapecolors.h"
#include "annotation/toolnames.h"

using namespace dravik;

// The stable names under which tools and options are stored, and the colour helpers.
class TstToolNames : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void everyToolNameRoundTrips()
  {
    // The values 0 to 26 have no gaps. A new tool moves this bound and the out-of-range check on
    // 27 below.
    for (int v = 0; v <= 26; ++v) {
      const QString name = toolTypeName(static_cast<ToolType>(v));
      // An empty name cannot tell which value lacks one, so the message carries the number.
      QVERIFY2(!name.isEmpty(), qPrintable(QString::number(v)));
      bool ok = false;
      QCOMPARE(int(toolTypeFromName(name, &ok)), v);
      QVERIFY(ok);
    }
    QCOMPARE(toolTypeName(ToolLongScreenshot), QStringLiteral("long_screenshot"));
    QVERIFY(toolTypeName(static_cast<ToolType>(27)).isEmpty());
    QVERIFY(toolTypeName(static_cast<ToolType>(-1)).isEmpty());
  }

  void toolNameLookupIsExact_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("found");
    // A failed lookup gives 0, which is also the value of "none", so the flag alone tells the two
    // apart.
    QTest::newRow("capital letter is unknown") << "Rect" << 0 << false;
    QTest::newRow("empty is unknown") << "" << 0 << false;
    QTest::newRow("trailing blank is unknown") << "rect " << 0 << false;
    QTest::newRow("none is known") << "none" << 0 << true;
    QTest::newRow("last row") << "cloud" << 26 << true;
  }
  void toolNameLookupIsExact()
  {
    QFETCH(QString, name);
    QFETCH(int, value);
    QFETCH(bool, found);
    // Starts as the opposite of the expected flag, so a lookup that leaves it untouched fails in
    // both cases.
    bool ok = !found;
    QCOMPARE(int(toolTypeFromName(name, &ok)), value);
    QCOMPARE(ok, found);
  }

  void optionTablesAreSeparate()
  {
    QCOMPARE(int(arrowStyleFromName(QStringLiteral("line"), ArrowWedge)), 3);
    // The wrong case misses the table, so the caller's fallback comes back.
    QCOMPARE(int(arrowStyleFromName(QStringLiteral("Line"), ArrowWedge)), int(ArrowWedge));
    QCOMPARE(eraseSolverName(7), QStringLiteral("auto"));
    QCOMPARE(int(eraseSolverFromName(QStringLiteral("wholebox"), EraseSmooth)), int(EraseSmooth));
    QCOMPARE(int(eraseSolverFromName(QStringLiteral("wholeBox"), EraseSmooth)), 3);
    QCOMPARE(markerModeName(1), QStringLiteral("rect"));
    QCOMPARE(textStyleName(3), QStringLiteral("round_bg"));
    QCOMPARE(int(mosaicModeFromName(QStringLiteral("mosaic"), MosaicBlur)), 0);
    QCOMPARE(numberTypeName(5), QStringLiteral("roman_lower"));
    QVERIFY(arrowStyleName(5).isEmpty());
  }

  void contrastShade_data()
  {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // Dark input moves 28 percent of the way to white: 0 + 0.28 * 255 = 71.4, which is 71 or 0x47.
    QTest::newRow("black short form lightens") << "#000"
                                               << "#474747";
    QTest::newRow("white darkens, 178.5 rounds up") << "#FFFFFF"
                                                    << "#b3b3b3";
    QTest::newRow("no hash") << "F93442"
                             << "#ae242e";
    QTest::newRow("dark blue lightens") << "#123456"
                                        << "#546d85";
    // Darkening multiplies by 0.7, so 60 becomes 42 or 0x2a. Luminance 60 itself already belongs
    // to the darkening side.
    QTest::newRow("luminance exactly 60 darkens") << "#3C3C3C"
                                                  << "#2a2a2a";
    QTest::newRow("eight digits read by first six") << "#FFFFFF80"
                                                    << "#b3b3b3";
    QTest::newRow("too short stays") << "#ab"
                                     << "#ab";
    QTest::newRow("non-hex stays") << "#12G456"
                                   << "#12G456";
    // A number parser would accept "-1" as a pair, so each character has to be a hex digit.
    QTest::newRow("sign is not a digit") << "#-1FFFF"
                                         << "#-1FFFF";
  }
  void contrastShade()
  {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(contrastShadeColor(input), expected);
  }

  void paletteIsOneSharedList()
  {
    // Compares addresses, so returning the list by value would not pass.
    QCOMPARE(&defaultPalette(), &defaultPalette());
    QCOMPARE(defaultPalette().size(), 10);
    QCOMPARE(defaultPalette().first(), QStringLiteral("#F93442"));
  }

  void colorFromHex_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("expected");
    // Each short digit is doubled: a becomes aa, which is 170.
    QTest::newRow("short with hash") << "#abc" << QColor(170, 187, 204, 255);
    QTest::newRow("short without hash") << "abc" << QColor(170, 187, 204, 255);
    QTest::newRow("upper case") << "#ABC" << QColor(170, 187, 204, 255);
    // Here the first pair is the alpha, 0x80 = 128, whereas contrastShadeColor reads the first six
    // digits as the colour.
    QTest::newRow("alpha pair") << "#80FF0000" << QColor(255, 0, 0, 128);
    QTest::newRow("bad alpha pair reads 0") << "#zzFF0000" << QColor(255, 0, 0, 0);
    QTest::newRow("five digits") << "#12345" << QColor(0, 0, 0, 255);
    QTest::newRow("seven digits") << "#1234567" << QColor(0, 0, 0, 255);
    QTest::newRow("six non-hex") << "#12345g" << QColor(0, 0, 0, 255);
  }
  void colorFromHex()
  {
    QFETCH(QString, text);
    QFETCH(QColor, expected);
    // The slot has the same name as the function and hides it, hence the namespace.
    QCOMPARE(dravik::colorFromHex(text), expected);
  }

  void outlineColor_data()
  {
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("white gives black") << "#FFFFFF" << QColor(0, 0, 0);
    QTest::newRow("black lightened 0.85") << "#000000" << QColor(217, 217, 217);
    // 128 + 0.7 * 127 = 216.9, which rounds to 217.
    QTest::newRow("grey lightened 0.7") << "#808080" << QColor(217, 217, 217);
    // 0.299*220 + 0.587*220 + 0.114*220 = 220
    QTest::newRow("luminance 220 gives black") << "#DCDCDC" << QColor(0, 0, 0);
    // 40 + 0.85 * 215 = 222.75, so luminance 40 still takes the stronger factor; 0.7 would give
    // about 191.
    QTest::newRow("luminance 40 lightened 0.85") << "#282828" << QColor(223, 223, 223);
  }
  void outlineColor()
  {
    QFETCH(QString, fill);
    QFETCH(QColor, expected);
    QCOMPARE(outlineColorFor(fill), expected);
  }

  void idsAndBounds()
  {
    const QRegularExpression pattern(QStringLiteral("^[0-9a-z]{7}$"));
    for (int i = 0; i < 50; ++i) QVERIFY(pattern.match(generateShapeId()).hasMatch());
    // No points means no rectangle, which differs from the zero-sized one of a single point.
    QVERIFY(!pointsBounds({}).has_value());
    QCOMPARE(*pointsBounds({QPointF(3, 4)}), QRectF(3, 4, 0, 0));
  }
};

QTEST_MAIN(TstToolNames)
#include "tst_toolnames.moc"
