// The probe door: which row a command line selects, the shared console helpers, the private
// profile every probe runs in, and the synthetic capturer behind "--fake-capture".

#include "app/probes/privateprofile.h"
#include "app/probes/probeconsole.h"
#include "app/probes/probedispatch.h"
#include "app/probes/syntheticcapturer.h"
#include "app/probes/welcomeart.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace dravik::probes;

// Calls the probe helpers inside the test process. Probes themselves are not run here: runProbe is
// reached just for command lines that select none. The capturer slot needs a primary screen and a
// running event loop, because its answers arrive by signal.
class TstProbeDispatch : public QObject {
  Q_OBJECT

 private slots:
  // A welcome picture shows the program's tool bars whole, however wide a language makes them.
  void welcomeArtCropHoldsTheBars_data()
  {
    QTest::addColumn<QRectF>("crop");
    QTest::addColumn<QList<QRectF>>("bars");
    QTest::addColumn<QRectF>("expected");
    // A bar gets a margin of 12 on the side that grows: 150 - 12 = 138. The right edge stays at
    // 180 + 980 = 1160, so the width becomes 1160 - 138 = 1022.
    QTest::newRow("a bar reaching left of the crop was cut at its left edge")
        << QRectF(180, 0, 980, 800) << QList<QRectF>{QRectF(150, 740, 900, 44)}
        << QRectF(138, 0, 1022, 800);
    // All bars count together: left 100 - 12 = 88, right 1200 + 12 = 1212, bottom 780 + 12 = 792.
    // That gives 1124 by 752, with the top still at 40.
    QTest::newRow("two bars, one past each side")
        << QRectF(180, 40, 980, 700)
        << QList<QRectF>{QRectF(100, 700, 500, 40), QRectF(600, 750, 600, 30)}
        << QRectF(88, 40, 1124, 752);
    QTest::newRow("bars inside keep the crop as it is")
        << QRectF(180, 40, 980, 760) << QList<QRectF>{QRectF(400, 600, 500, 40)}
        << QRectF(180, 40, 980, 760);
    // The margin would reach x = -12 and y = 812, and both are cut back to the 1280x800 screen.
    QTest::newRow("a bar at the screen's edge grows the crop no further than the screen")
        << QRectF(180, 40, 980, 760) << QList<QRectF>{QRectF(0, 760, 700, 40)}
        << QRectF(0, 40, 1160, 760);
    // An empty rectangle stands for a hidden bar and has to be skipped. Taken as a bar at the
    // origin it would stretch the crop to the top left corner.
    QTest::newRow("no bar shown") << QRectF(180, 40, 980, 760) << QList<QRectF>{QRectF()}
                                  << QRectF(180, 40, 980, 760);
  }
  void welcomeArtCropHoldsTheBars()
  {
    QFETCH(QRectF, crop);
    QFETCH(QList<QRectF>, bars);
    QFETCH(QRectF, expected);
    QCOMPARE(dravik::probes::cropHolding(crop, bars, QRectF(0, 0, 1280, 800)), expected);
  }

  void tableOrderWinsOverArgumentOrder_data()
  {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");
    const QString exe = QStringLiteral("/usr/bin/dravik");
    QTest::newRow("no probe starts normally") << QStringList{exe, "--capture"} << QString();
    // The detect option comes first in the arguments, yet the capture row stands higher in the
    // table.
    QTest::newRow("nearer the top of the table wins")
        << QStringList{exe, "--detect-probe", "d.png", "--capture-probe", "out"}
        << "--capture-probe";
    QTest::newRow("equals sign joins nothing")
        << QStringList{exe, "--capture-probe=out"} << QString();
    QTest::newRow("prefix of an option is no option")
        << QStringList{exe, "--render-toolbar", "out"} << QString();
    QTest::newRow("case matters") << QStringList{exe, "--HW-PROBE"} << QString();
    // Arguments are not parsed into options and values, so a word in the place of the output path
    // is still matched against the table.
    QTest::newRow("an option given as another's value still selects its row")
        << QStringList{exe, "--render-bg-preview", "--hw-probe"} << "--hw-probe";
    // The search starts at index 0 and does not skip the program path.
    QTest::newRow("the program path takes part")
        << QStringList{"--ocr-image"} << "--ocr-image";
    QTest::newRow("first row beats last")
        << QStringList{exe, "--record-probe", "x.mp4", "3", "--render-welcome-art", "o"}
        << "--render-welcome-art";
  }
  void tableOrderWinsOverArgumentOrder()
  {
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    QCOMPARE(selectedProbe(args), expected);
    // -1 is the answer for "no probe asked for", after which the program starts normally. Rows
    // that select a probe stop before this call, since it would run the probe.
    if (expected.isEmpty()) QCOMPARE(dravik::runProbe(args), -1);
  }

  void tableHoldsEveryProbeOnce()
  {
    const QStringList options = probeOptions();
    // Adding or removing a probe changes this count, and a new first or last row changes the two
    // checks below.
    QCOMPARE(options.size(), 31);
    QCOMPARE(options.first(), QStringLiteral("--render-welcome-art"));
    QCOMPARE(options.last(), QStringLiteral("--record-probe"));
    // A set drops duplicates, so an option listed twice makes it smaller than the list.
    QCOMPARE(QSet<QString>(options.begin(), options.end()).size(), options.size());
  }

  void optionValueIsTheFollowerOfTheFirstOccurrence_data()
  {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QStringList{"x", "--api", "http://a"} << "http://a";
    QTest::newRow("last argument") << QStringList{"x", "--api"} << QString();
    QTest::newRow("absent") << QStringList{"x", "--lang", "en"} << QString();
    QTest::newRow("given twice") << QStringList{"--api", "one", "--api", "two"} << "one";
    QTest::newRow("follower is an option") << QStringList{"--only", "--lang"} << "--lang";
    QTest::newRow("equals form is not the option") << QStringList{"--api=x", "y"} << QString();
  }
  void optionValueIsTheFollowerOfTheFirstOccurrence()
  {
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    // The row holding "--only" asks for that option; the other rows ask for "--api", including the
    // one that has just "--lang".
    const QString option = args.contains(QStringLiteral("--only")) ? QStringLiteral("--only")
                                                                   : QStringLiteral("--api");
    QCOMPARE(optionValue(args, option), expected);
  }

  void qtKeysMapToVirtualKeys_data()
  {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("virtualKey");
    QTest::newRow("A") << int(Qt::Key_A) << 65;
    QTest::newRow("Z") << int(Qt::Key_Z) << 90;
    QTest::newRow("0") << int(Qt::Key_0) << 48;
    QTest::newRow("9") << int(Qt::Key_9) << 57;
    // Punctuation needs a mapping of its own, because Qt's comma is 44 while the expected code is
    // 188. Letters and digits keep their number, such as 65 for A.
    QTest::newRow("comma") << int(Qt::Key_Comma) << 188;
    QTest::newRow("period") << int(Qt::Key_Period) << 190;
    QTest::newRow("escape") << int(Qt::Key_Escape) << 27;
    QTest::newRow("return") << int(Qt::Key_Return) << 13;
    // Qt uses the capital's code for a letter key, so 97 is not a key and must not be mapped.
    QTest::newRow("lower-case a is no key code") << 97 << -1;
    QTest::newRow("lower-case z") << 122 << -1;
    // Qt gives the keypad's Enter another code than Return, and just Return is mapped.
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << -1;
    QTest::newRow("F12") << int(Qt::Key_F12) << -1;
  }
  void qtKeysMapToVirtualKeys()
  {
    QFETCH(int, qtKey);
    QFETCH(int, virtualKey);
    QCOMPARE(qtKeyToVirtualKey(qtKey), virtualKey);
  }

  void privateProfileRedirectsAndPutsBack()
  {
    qputenv("XDG_CONFIG_HOME", "/nowhere/config");
    // One variable is set and the other absent, so that putting back covers both cases.
    qunsetenv("XDG_CACHE_HOME");
    // Declared outside the block, because the path is needed after the profile is destroyed.
    QString folder;
    {
      PrivateProfile profile;
      QVERIFY(profile.isValid());
      folder = profile.path();
      QVERIFY(QDir(folder).exists());
      const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
      QVERIFY2(config.startsWith(folder), qPrintable(config));
      QVERIFY(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).startsWith(folder));
      QVERIFY(QStandardPaths::writableLocation(QStandardPaths::CacheLocation).startsWith(folder));
    }
    // Leaving the block destroyed the profile, which has to remove its folder and put the
    // environment back.
    QVERIFY(!QDir(folder).exists());
    QCOMPARE(qgetenv("XDG_CONFIG_HOME"), QByteArray("/nowhere/config"));
    // A variable that was absent must be removed again; set to an empty string, it would still
    // count as set.
    QVERIFY(!qEnvironmentVariableIsSet("XDG_CACHE_HOME"));
  }

  void syntheticCapturerScrollsTheTallPage()
  {
    QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const QSize size = screen->geometry().size();
    auto owned = makeSyntheticCapturer();
    auto* capturer = static_cast<SyntheticCapturer*>(owned.get());
    // Creating the capturer also registers it in this global pointer, and destroying it at the end
    // of the slot clears the pointer.
    QCOMPARE(activeSyntheticCapturer, capturer);
    QSignalSpy spy(capturer, &dravik::platform::IScreenCapturer::captured);

    dravik::platform::CaptureOptions options;
    options.excludeOwnWindows = false;
    capturer->grab(options);
    // Never answered from inside grab.
    QCOMPARE(spy.count(), 0);
    QVERIFY(spy.wait(2000));
    QCOMPARE(capturer->lastRequest().excludeOwnWindows, false);
    // Taking the signal out empties the spy, so each later round reads its own result from index
    // 0.
    auto result = spy.takeFirst().at(0).value<dravik::platform::CaptureResult>();
    QVERIFY(result.error.isEmpty());
    QCOMPARE(result.displays.size(), QGuiApplication::screens().size());
    // The scrolling page is the primary screen's, wherever the system lists that screen.
    const auto primaryImage = [](const dravik::platform::CaptureResult& r) {
      for (const auto& d : r.displays)
        if (d.primary) return d.image;
      return QImage();
    };
    const QImage first = primaryImage(result);
    // Geometry is in points and images are in device pixels, hence the ratio.
    QCOMPARE(first.size(), size * screen->devicePixelRatio());
    QCOMPARE(capturer->page().height(), int(size.height() * 3 * screen->devicePixelRatio()));
    QCOMPARE(first, capturer->page().copy(QRect(QPoint(0, 0), first.size())));

    capturer->setScrolling(true);
    // The page is three screens high and one is in view, so the offset can grow by two screen
    // heights.
    const int largest = size.height() * 2;
    int expected = 0;
    // The division rounds down, so one extra round covers a partial last step and the remaining
    // ones check that the offset stays at the bottom.
    for (int i = 0; i < largest / SyntheticCapturer::kScrollStep + 3; ++i) {
      capturer->grab({});
      QVERIFY(spy.wait(2000));
      // A grab scrolls first and then takes the picture, so the first shot in this loop already
      // shows the page one step down.
      expected = std::min(expected + SyntheticCapturer::kScrollStep, largest);
      QCOMPARE(capturer->scrolledPoints(), expected);
      const QImage shot =
          primaryImage(spy.takeFirst().at(0).value<dravik::platform::CaptureResult>());
      // The offset is counted in points, while the page is cut in pixels.
      const int y = int(expected * screen->devicePixelRatio());
      QCOMPARE(shot, capturer->page().copy(QRect(QPoint(0, y), shot.size())));
    }
    QCOMPARE(capturer->scrolledPoints(), largest);
    // Switching scrolling off keeps the page where it is.
    capturer->setScrolling(false);
    capturer->grab({});
    QVERIFY(spy.wait(2000));
    QCOMPARE(capturer->scrolledPoints(), largest);

    owned.reset();
    QCOMPARE(activeSyntheticCapturer, nullptr);
  }

  void syntheticPagesDifferEverywhere()
  {
    const QImage page = paintSyntheticPage(QSize(400, 300), 1.0, 3, QStringLiteral("t"));
    QCOMPARE(page.size(), QSize(400, 900));
    // No two screen-high windows a scroll step apart look alike, or a stitch could not tell
    // where it is.
    const QImage a = page.copy(0, 0, 400, 300);
    const QImage b = page.copy(0, SyntheticCapturer::kScrollStep, 400, 300);
    QVERIFY(a != b);
    // At ratio 2 the 400x300 page has 800x600 pixels and carries the ratio, so it still measures
    // 400x300 points.
    const QImage hiDpi = paintSyntheticPage(QSize(400, 300), 2.0, 1, QStringLiteral("t"));
    QCOMPARE(hiDpi.size(), QSize(800, 600));
    QCOMPARE(hiDpi.devicePixelRatio(), 2.0);
  }
};

QTEST_MAIN(TstProbeDispatch)
#include "tst_probedispatch.moc"
