/*
 * Pins down the plain records that the editing and erasing code passes around: their default
 * values, the sizes of their buffers and the parsing of the aspect ratio text. Each test builds a
 * fresh record and compares its fields, so a changed default fails here before it alters pictures
 * elsewhere. The ratio test is driven by a table in which 0.0 stands for "no usable ratio". No
 * test depends on another, and none needs a display.
 */
#include "core/editrecords.h"
#include "core/eraserecords.h"

#include <QTest>

using namespace dravik;

class TestEditRecords : public QObject {
  Q_OBJECT

 private slots:
  void backgroundDefaults();
  void backgroundCopiesAreIndependent();
  void eraseRecordDefaults();
  void aspectRatioValue_data();
  void aspectRatioValue();
};

void TestEditRecords::backgroundDefaults()
{
  const edit::BackgroundSettings s;
  QCOMPARE(s.type, edit::BackgroundType::Transparent);
  QCOMPARE(s.color, QStringLiteral("#FFFFFF"));
  QCOMPARE(s.cornerRadius, 27.0);
  QCOMPARE(s.shadowSize, 15.0);
  QCOMPARE(s.padding, 40.0);
  QCOMPARE(s.position, edit::BackgroundPosition::Center);
  QCOMPARE(s.customFX, 0.5);
  QCOMPARE(s.customFY, 0.5);
  QCOMPARE(s.aspectRatio, QStringLiteral("auto"));
  QCOMPARE(s.blurIntensity, 20.0);
  QCOMPARE(s.bgBlur, 0.0);
  QCOMPARE(s.genStyle, QStringLiteral("wavy-waves"));
  QCOMPARE(s.genSeed, 1000);
  QVERIFY(s.genColors.isEmpty());
  QVERIFY(s.genParams.isEmpty());
  // The numbers themselves are pinned: an enumerator inserted before these two would shift them
  // and fail here.
  QCOMPARE(int(edit::BackgroundType::Generated), 4);
  QCOMPARE(int(edit::BackgroundPosition::Custom), 9);
}

void TestEditRecords::backgroundCopiesAreIndependent()
{
  edit::BackgroundSettings a;
  a.genColors << QStringLiteral("#112233");
  a.genParams.insert(QStringLiteral("speed"), 2.0);
  // Qt containers share their data after a copy until one side writes. Both writes to b must
  // detach it and leave a as it was.
  edit::BackgroundSettings b = a;
  b.genColors.clear();
  b.genParams[QStringLiteral("speed")] = 3.0;
  QCOMPARE(a.genColors.size(), 1);
  QCOMPARE(a.genParams.value(QStringLiteral("speed")), 2.0);
}

void TestEditRecords::eraseRecordDefaults()
{
  const erase::RegionMaskStats stats;
  QVERIFY(!stats.wholeBox);
  QCOMPARE(stats.ringSpread, 0.0);
  QCOMPARE(stats.threshold, 0);
  QCOMPARE(stats.maskPixels, 0);
  QVERIFY(!stats.textured);
  QCOMPARE(stats.subjectRatio, 0.0);
  const erase::EraseParams params;
  QVERIFY(!params.ok);
  QCOMPARE(params.cellSize, 1);
  QCOMPARE(params.iterations, 0);
  QVERIFY(erase::Mask().isEmpty());
  QVERIFY(erase::PixelBuffer().data.empty());
  // A pixel buffer holds three bytes per pixel, 4 * 2 * 3 = 24, and a mask holds one.
  QCOMPARE(int(erase::PixelBuffer(4, 2).data.size()), 24);
  QCOMPARE(int(erase::Mask(4, 2).data.size()), 8);
  // A negative side must give an empty buffer and not a huge unsigned size.
  QVERIFY(erase::PixelBuffer(-3, 2).data.empty());
}

void TestEditRecords::aspectRatioValue_data()
{
  QTest::addColumn<QString>("text");
  QTest::addColumn<double>("value");
  QTest::newRow("16:9") << "16:9" << 16.0 / 9.0;
  QTest::newRow("1:1") << "1:1" << 1.0;
  QTest::newRow("blanks around numbers") << " 4 : 3 " << 4.0 / 3.0;
  QTest::newRow("auto") << "auto" << 0.0;
  QTest::newRow("empty") << "" << 0.0;
  QTest::newRow("single number") << "16" << 0.0;
  QTest::newRow("trailing colon") << "16:" << 0.0;
  QTest::newRow("leading colon") << ":9" << 0.0;
  QTest::newRow("zero width") << "0:1" << 0.0;
  QTest::newRow("negative") << "-4:3" << 0.0;
  QTest::newRow("three parts") << "4:3:2" << 0.0;
  QTest::newRow("words") << "wide:tall" << 0.0;
  // Both numbers are valid, but 1e300 / 1e-300 overflows a double to infinity, so the quotient has
  // to be checked as well as the parts.
  QTest::newRow("infinite quotient is no ratio") << "1e300:1e-300" << 0.0;
  QTest::newRow("nan") << "nan:1" << 0.0;
}

void TestEditRecords::aspectRatioValue()
{
  QFETCH(QString, text);
  QFETCH(double, value);
  edit::BackgroundSettings s;
  s.aspectRatio = text;
  QCOMPARE(s.aspectRatioValue(), value);
}

QTEST_GUILESS_MAIN(TestEditRecords)
#include "tst_editrecords.moc"
