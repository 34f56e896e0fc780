/*
 * Checks the colour palettes and what is built on them: choosing a palette from a setting, writing
 * colours as CSS, and drawing the application and tray icons. The palette tests walk the colours
 * by index through slot() and rely on a default Theme holding only invalid colours, so one that a
 * builder forgets stays invalid and is caught. The icon tests mostly read single pixels at
 * computed places instead of comparing with stored pictures.
 */
#include "ui/kit/theme.h"

#include "testkit/testkit.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

using namespace dravik::ui;

class TstTheme : public QObject {
  Q_OBJECT

 private slots:
  void buildersFillEverySlot_data()
  {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
  }
  void buildersFillEverySlot()
  {
    QFETCH(bool, dark);
    const Theme t = dark ? darkTheme() : lightTheme();
    QCOMPARE(t.dark, dark);
    for (int i = 0; i < Theme::ColorCount; ++i)
      QVERIFY2(t.slot(i)->isValid(), qPrintable(QString::number(i)));
    QCOMPARE(t.settingsText, t.text);
    QCOMPARE(t.accent, dark ? QColor(61, 155, 255) : QColor(0, 125, 255));
    QCOMPARE(t.settingsDivider, dark ? QColor(255, 255, 255, 22) : QColor(0, 0, 0, 18));
    QCOMPARE(t.card, dark ? QColor(27, 28, 32) : QColor(255, 255, 255));
    // An index outside the table gives null, not a default colour. 45 is written out, so this
    // check fails once the palette grows to include that index.
    QVERIFY(t.slot(45) == nullptr && t.slot(-1) == nullptr);
  }

  void defaultThemeHasOnlyInvalidColours()
  {
    const Theme t;
    QVERIFY(!t.dark);
    for (int i = 0; i < Theme::ColorCount; ++i) QVERIFY(!t.slot(i)->isValid());
  }

  void settingTextPicksPalette_data()
  {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("expected");  // 0 light, 1 dark, 2 follows the system
    QTest::newRow("light") << "light" << 0;
    QTest::newRow("dark") << "dark" << 1;
    // The match is exact, so a capital letter is enough to miss the light palette.
    QTest::newRow("capital Light follows the system") << "Light" << 2;
    QTest::newRow("empty follows the system") << "" << 2;
    QTest::newRow("system") << "system" << 2;
  }
  void settingTextPicksPalette()
  {
    QFETCH(QString, setting);
    QFETCH(int, expected);
    // The system's answer is asked for at run time, so the test holds on light and dark desktops
    // alike.
    const bool dark = expected == 2 ? systemPrefersDark() : expected == 1;
    QCOMPARE(themeFromSetting(setting).dark, dark);
  }

  void rgbaCssWritesAlphaFraction_data()
  {
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("css");
    QTest::newRow("opaque accent") << QColor(0, 125, 255) << "rgba(0,125,255,1.000)";
    QTest::newRow("transparent black") << QColor(0, 0, 0, 0) << "rgba(0,0,0,0.000)";
    // 128 / 255 = 0.50196, written with three decimals.
    QTest::newRow("half alpha") << QColor(10, 20, 30, 128) << "rgba(10,20,30,0.502)";
  }
  void rgbaCssWritesAlphaFraction()
  {
    QFETCH(QColor, color);
    QFETCH(QString, css);
    QCOMPARE(rgbaCss(color), css);
  }

  void withAlphaClamps()
  {
    // The second argument is a fraction of full opacity; values beyond 0..1 end at 0 or 255.
    QCOMPARE(withAlpha(QColor(1, 2, 3), -0.5).alpha(), 0);
    QCOMPARE(withAlpha(QColor(1, 2, 3), 1.7).alpha(), 255);
    QCOMPARE(studioWindowColor(darkTheme()), darkTheme().backdrop);
    QCOMPARE(studioWindowColor(lightTheme()), QColor(Qt::white));
    QCOMPARE(studioPanelColor(lightTheme()), lightTheme().backdrop);
  }

  void appIconInsetLeavesTransparentMargin()
  {
    const QImage inset = appIconImage(1024, true);
    const QImage full = appIconImage(1024, false);
    QCOMPARE(inset.size(), QSize(1024, 1024));
    // Checked before the margins and with a message, because an empty picture would satisfy the
    // transparency checks for the wrong reason.
    QVERIFY2(qAlpha(full.pixel(512, 512)) == 255, "the brand picture is missing");
    // The margin ends somewhere between pixel 99 and pixel 110, about a tenth of the side.
    QCOMPARE(qAlpha(inset.pixel(99, 512)), 0);
    QCOMPARE(qAlpha(inset.pixel(512, 99)), 0);
    QVERIFY(qAlpha(inset.pixel(110, 512)) > 0);
    QVERIFY(qAlpha(full.pixel(0, 512)) > 0);
    // The rounded clip leaves the very corner out.
    QCOMPARE(qAlpha(full.pixel(2, 2)), 0);
    QCOMPARE(appIcon().availableSizes().size(), 6);
  }

  // The icon is drawn when asked, at the size asked: the same picture as drawn directly.
  void appIconDrawsEachSizeWhenAsked_data()
  {
    QTest::addColumn<int>("side");
    QTest::newRow("tray 22") << 22;
    QTest::newRow("odd 17") << 17;
    QTest::newRow("largest 512") << 512;
    QTest::newRow("tray 22 again") << 22;
  }
  void appIconDrawsEachSizeWhenAsked()
  {
    QFETCH(int, side);
    // Static, so the rows share one icon: the second 22 asks it again after 17 and 512 have been
    // drawn.
    static const QIcon icon = appIcon();
    const QImage drawn = icon.pixmap(QSize(side, side)).toImage();
    QCOMPARE(drawn.size(), QSize(side, side));
    // QImage equality also compares the format, hence the conversion.
    QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             appIconImage(side, false));
    const QImage disabled = icon.pixmap(QSize(side, side), QIcon::Disabled).toImage();
    QCOMPARE(disabled.size(), QSize(side, side));
    QVERIFY(disabled != drawn);
  }

  void trayStatusArcFollowsFraction_data()
  {
    QTest::addColumn<double>("fraction");
    QTest::addColumn<bool>("blueAtNineOClock");
    QTest::newRow("negative draws the minimum arc") << -0.5 << false;
    QTest::newRow("zero draws the minimum arc") << 0.0 << false;
    // Clockwise from twelve, nine o'clock lies at 0.75, which 0.8 has passed.
    QTest::newRow("three quarters reaches nine o'clock") << 0.8 << true;
    QTest::newRow("above one draws the full circle") << 3.0 << true;
  }
  void trayStatusArcFollowsFraction()
  {
    QFETCH(double, fraction);
    QFETCH(bool, blueAtNineOClock);
    const QImage img = trayStatusImage(64, fraction, false);
    // Ring centre at 32; its left-most point lies on the ring's stroke.
    const double w = 64 * 0.11;
    // w is 7.04, so x = int(3.52 + 6.4 + 1) = 10, a pixel on the stroke.
    const int x = int(w / 2 + 6.4 + 1);
    const QColor c = QColor::fromRgba(img.pixel(x, 32));
    const bool blue = c.blue() > 200 && c.red() < 80;
    QCOMPARE(blue, blueAtNineOClock);
    // The minimum arc of 4 % still shows just right of twelve o'clock.
    const QColor top = QColor::fromRgba(img.pixel(33, int(w / 2 + 6.4 + 1)));
    QVERIFY(top.blue() > 200);
  }

  void trayDoneIsGreenDisc()
  {
    const QImage img = trayStatusImage(32, 0.3, true);
    // A ring at 0.3 would not reach the left side of the image, so green here shows that done
    // overrides the fraction.
    const QColor c = QColor::fromRgba(img.pixel(8, 16));
    QCOMPARE(c.green() > 150 && c.red() < 120, true);
    QCOMPARE(trayProgressIcon(0.5, false).availableSizes().size(), 3);
  }
};

QTEST_MAIN(TstTheme)
#include "tst_theme.moc"
