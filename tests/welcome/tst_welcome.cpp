/*
 * Drives the welcome carousel and the welcome window through their public methods and simulated
 * clicks, then checks state, child widgets found by object name, and painted pixels. The carousel
 * tests use slides whose pictures do not exist, while the language test loads the real guide
 * pictures from the resources. The window tests build a window from a settings record, then change
 * its size, settings, hotkey errors or permissions and look at the cards again. A fake permission
 * service supplies the states and records which requests the window makes. Labels are compared
 * with their Chinese source texts, so those tests count on no translation being active.
 */
#include <QtTest>

#include "core/languageinfo.h"
#include "core/settingsconfig.h"
#include "core/translationmanager.h"
#include "platform/ipermissions.h"
#include "welcome/welcomecarousel.h"
#include "welcome/welcomewindow.h"

#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

using namespace dravik;
using namespace dravik::ui;
using platform::PermissionKind;
using platform::PermissionState;

namespace {

// Answers from the values a test sets and records the calls, so a click can be traced to the one
// method it reached.
class FakePermissions : public platform::IPermissions {
 public:
  bool applicable = true;
  QHash<PermissionKind, PermissionState> states;
  QList<PermissionKind> requested;
  QList<PermissionKind> opened;
  bool isApplicable(PermissionKind kind) override
  {
    // Depends on the order of the enum: kinds declared after InputMonitoring do not apply, even
    // with the switch on.
    return applicable && int(kind) <= int(PermissionKind::InputMonitoring);
  }
  PermissionState state(PermissionKind kind) override
  {
    // A kind the test has not set counts as never asked for.
    return states.value(kind, PermissionState::NotDetermined);
  }
  // The callback is dropped, so a request is recorded but never answered.
  void request(PermissionKind kind, std::function<void(PermissionState)>) override
  {
    requested << kind;
  }
  void openSystemSettings(PermissionKind kind) override { opened << kind; }
};

// The picture paths lead nowhere on purpose. With animatedSecond, slide 1 also gets a second
// picture, which is what makes a slide animated.
QList<WelcomeCarousel::Slide> slides(int n, bool animatedSecond = false)
{
  QList<WelcomeCarousel::Slide> list;
  for (int i = 0; i < n; ++i) {
    list.append({QStringLiteral(":/missing/%1.jpg").arg(i),
                 animatedSecond && i == 1 ? QStringLiteral(":/missing/b.jpg") : QString(),
                 QStringLiteral("标题 %1").arg(i), QStringLiteral("副标题")});
  }
  return list;
}

KeyCombo key(int k, bool ctrl, bool shift = false, bool meta = false)
{
  KeyCombo c;
  c.key = k;
  c.ctrl = ctrl;
  c.shift = shift;
  c.meta = meta;
  return c;
}

}  // namespace

// The welcome carousel and window, offscreen.
class TstWelcome : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // At a width of 300 a third is 100 px, so x = 20 goes back, x = 150 does nothing and x = 280
  // goes forward.
  void carouselWrapsAndClicksByThirds()
  {
    WelcomeCarousel carousel;
    carousel.resize(300, 200);
    QSignalSpy spy(&carousel, &WelcomeCarousel::indexChanged);
    // Without slides there is nothing to advance: the timer stays off, and neither this call nor
    // the click reports an index.
    carousel.setSlides({});
    QVERIFY(!carousel.advanceTimer().isActive());
    QTest::mouseClick(&carousel, Qt::LeftButton, {}, QPoint(280, 100));
    QCOMPARE(spy.count(), 0);

    carousel.setSlides(slides(4));
    // Setting the slides reports the first index by itself, before any click.
    QCOMPARE(spy.count(), 1);
    QVERIFY(carousel.advanceTimer().isActive());
    QTest::mouseClick(&carousel, Qt::LeftButton, {}, QPoint(20, 100));
    // Back from the first of four slides wraps to the last, index 3.
    QCOMPARE(carousel.currentIndex(), 3);
    // The right button counts like the left one; the position alone decides. From 3 the next slide
    // is 0 again.
    QTest::mouseClick(&carousel, Qt::RightButton, {}, QPoint(280, 100));
    QCOMPARE(carousel.currentIndex(), 0);
    QTest::mouseClick(&carousel, Qt::LeftButton, {}, QPoint(150, 100));
    QCOMPARE(carousel.currentIndex(), 0);
    carousel.goTo(-5);
    // An index out of range wraps and is not clamped: -5 + 2 * 4 = 3.
    QCOMPARE(carousel.currentIndex(), 3);
    QCOMPARE(carousel.advanceTimer().interval(), 3500);
  }

  void carouselTimersAdvanceAndAnimate()
  {
    WelcomeCarousel carousel;
    carousel.setSlides(slides(3, true));
    // Slide 0 has a single picture, so the animation timer rests until slide 1 comes up.
    QVERIFY(!carousel.frameTimer().isActive());
    carousel.goTo(1);
    QVERIFY(carousel.frameTimer().isActive());
    QCOMPARE(carousel.frame(), 0);
    // The second picture has to appear before the slide itself moves on after 3500 ms, hence the
    // shorter limit.
    QTRY_COMPARE_WITH_TIMEOUT(carousel.frame(), 1, 2500);
    // The slide moves on by itself and a still slide stops the animation.
    QTRY_COMPARE_WITH_TIMEOUT(carousel.currentIndex(), 2, 4000);
    // The frame goes back to 0 with the change of slide, as slide 2 has no second picture to show.
    QCOMPARE(carousel.frame(), 0);
    QVERIFY(!carousel.frameTimer().isActive());
  }

  void carouselPaintsMissingPicturesOverBackdrop()
  {
    WelcomeCarousel carousel;
    // A minimum size would win over the resize below and keep the widget from getting as low as
    // 120 px.
    carousel.setMinimumSize(0, 0);
    carousel.resize(400, 120);
    QList<WelcomeCarousel::Slide> list = slides(3);
    // Far more text than fits into 400 px, so painting also has to cope with a subtitle that is
    // too long.
    list[0].subtitle = QString(200, QChar(u'长'));
    carousel.setSlides(list);
    QImage image(carousel.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Leaving out DrawWindowBackground keeps the widget's background from filling the corners.
    // With the transparent image, a corner pixel of alpha 0 then means that nothing was painted
    // there.
    carousel.render(&image, {}, {}, QWidget::DrawChildren);
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);  // the rounded corner
    // Shorter than 150 px: the shade covers it all, so even the top is darker than the backdrop.
    const QColor top = image.pixelColor(200, 4);
    // Full alpha shows that the backdrop is painted even though the picture is missing.
    QVERIFY2(top.red() < 230 && top.alpha() == 255, qPrintable(top.name(QColor::HexArgb)));
    // The current dot is white and wide; the others are half-transparent white.
    QCOMPARE(image.pixelColor(200 - (16 + 6 + 6 + 6 + 6) / 2 + 8, 120 - 14), QColor(Qt::white));
    QVERIFY(carousel.imageFor(QStringLiteral(":/missing/0.jpg")).isNull());
  }

  // The feature pictures show the program itself: in the language it speaks to the user, not
  // in English for everyone.
  void picturesSpeakTheUsersLanguage_data()
  {
    QTest::addColumn<QString>("language");
    for (const QString& code : languageCodes())
      QTest::newRow(qPrintable(code + QStringLiteral(" user shown another language's program")))
          << code;
  }
  void picturesSpeakTheUsersLanguage()
  {
    QFETCH(QString, language);
    TranslationManager translations;
    // The language is applied before the window is built, and the translations live until the end
    // of the test.
    QCOMPARE(translations.apply(language), language);
    WelcomeWindow window(SettingsConfig::defaults(), nullptr);
    auto* carousel = window.findChild<WelcomeCarousel*>(QStringLiteral("welcomeCarousel"));
    QVERIFY(carousel);
    // The expected order of the pictures. A slide with two pictures takes two names in a row,
    // because the loop below lists its second picture right after its first.
    const QStringList names = {"guide_capture",      "guide_annotate",    "guide_pin",
                               "guide_history_prev", "guide_history_new", "guide_long_shot",
                               "guide_record",       "guide_bg_edit",     "guide_trim"};
    QStringList shown;
    for (const WelcomeCarousel::Slide& slide : carousel->slides()) {
      shown << slide.picture;
      if (!slide.secondPicture.isEmpty()) shown << slide.secondPicture;
    }
    QCOMPARE(shown.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
      const QString expected = QStringLiteral(":/guide/%1/%2.jpg").arg(language, names.at(i));
      QCOMPARE(shown.at(i), expected);
      // A path missing from the resources loads as a null image, which fails the size check. So
      // this also proves that the file exists for each language.
      const QImage picture(expected);
      QCOMPARE(picture.size(), QSize(1400, 1500));
    }
    // Each language's tool bar reads differently, so its annotation picture is its own.
    if (language != QLatin1String("en")) {
      QFile own(QStringLiteral(":/guide/%1/guide_annotate.jpg").arg(language));
      QFile english(QStringLiteral(":/guide/en/guide_annotate.jpg"));
      QVERIFY(own.open(QIODevice::ReadOnly) && english.open(QIODevice::ReadOnly));
      // Comparing the bytes catches an English picture that was merely copied into another
      // language's folder.
      QVERIFY(own.readAll() != english.readAll());
    }
  }

  void windowRelayoutsOncePerCrossing()
  {
    WelcomeWindow window(SettingsConfig::defaults());
    QVERIFY(window.isWide());
    window.show();
    // The limit lies between these two sizes: 720 is still wide, 719 is not.
    window.resize(720, 700);
    QVERIFY(window.isWide());
    QVERIFY(window.sideColumn()->isVisible());
    QCOMPARE(window.sideColumn()->width(), 320);
    window.resize(719, 700);
    QVERIFY(!window.isWide());
    QVERIFY(!window.sideColumn()->isVisible());
    // Only the side column goes away; the carousel and the shortcuts must not vanish with it.
    QVERIFY(window.carousel()->isVisible());
    QVERIFY(window.shortcutsCard()->isVisible());
    // A further resize on the narrow side must leave the layout as it is.
    window.resize(600, 700);
    QVERIFY(!window.isWide());
    window.resize(900, 700);
    QVERIFY(window.isWide());
    QVERIFY(window.findChild<QPushButton*>(QStringLiteral("welcomeStart"))->isVisible());
  }

  void shortcutCaps_data()
  {
    QTest::addColumn<KeyCombo>("capture");
    QTest::addColumn<bool>("captureOn");
    QTest::addColumn<bool>("prevOn");
    QTest::addColumn<bool>("nextOn");
    QTest::addColumn<QStringList>("captureKeys");
    QTest::addColumn<int>("caps");
    // The caps add up as capture 2 (Ctrl, 1), pin 2 (Ctrl, 2) and one each for the previous and
    // next history keys: 6.
    QTest::newRow("defaults") << key(Qt::Key_1, true) << true << true << true
                              << QStringList{"Ctrl", "1"} << 6;
    // Three caps for capture and two for pin, with both history keys off: 5. Shift comes before
    // Super, whatever the order of the arguments.
    QTest::newRow("meta shows as Super") << key(Qt::Key_A, false, true, true) << true << false
                                         << false << QStringList{"Shift", "Super", "A"} << 5;
    // Capture is switched off but keeps its 2 caps, pin has 2 and the next key 1: 5.
    QTest::newRow("disabled but set still shows")
        << key(Qt::Key_5, true) << false << false << true << QStringList{"Ctrl", "5"} << 5;
    // Only the two caps of the pin shortcut are left.
    QTest::newRow("unset shows no caps") << KeyCombo() << true << false << false << QStringList{}
                                         << 2;
    // The plus sign gets no cap of its own, so capture counts only Ctrl: 1 + 2 = 3.
    QTest::newRow("plus key drops its cap") << key(Qt::Key_Plus, true) << true << false << false
                                            << QStringList{"Ctrl"} << 3;
  }

  void shortcutCaps()
  {
    QFETCH(KeyCombo, capture);
    QFETCH(bool, captureOn);
    QFETCH(bool, prevOn);
    QFETCH(bool, nextOn);
    QFETCH(QStringList, captureKeys);
    QFETCH(int, caps);
    SettingsConfig config = SettingsConfig::defaults();
    config.captureHotkey = {captureOn, capture};
    // The history keys follow their switch, unlike the capture shortcut, which shows its caps even
    // when it is off.
    config.builtin.prevHistory.enabled = prevOn;
    config.builtin.nextHistory.enabled = nextOn;
    WelcomeWindow window(config);
    QCOMPARE(window.captureKeys(), captureKeys);
    QCOMPARE(window.pinKeys(), (QStringList{"Ctrl", "2"}));
    const auto capLabels = window.shortcutsCard()->findChildren<QLabel*>(
        QStringLiteral("welcomeKeyCap"));
    QCOMPARE(int(capLabels.size()), caps);
    QCOMPARE(window.previousKeys().isEmpty(), !prevOn);
    // The note for the next key has no object name, so it is looked for by its text among all
    // labels of the card.
    bool hasNote = false;
    for (QLabel* label : window.shortcutsCard()->findChildren<QLabel*>())
      hasNote |= label->text() == QStringLiteral("下一张");
    QCOMPARE(hasNote, nextOn);

    config.pinClipboardHotkey = {true, key(Qt::Key_P, true, true)};
    // New settings must reach a window that already exists, not just one built from them.
    window.setConfig(config);
    QCOMPARE(window.pinKeys(), (QStringList{"Ctrl", "Shift", "P"}));
  }

  void hotkeyThatDoesNotWorkIsShownSo()
  {
    WelcomeWindow window(SettingsConfig::defaults());
    // Finds the mark beside a shortcut that does not work, or null when there is none. The name is
    // the same key as in the error map.
    const auto off = [&window](const char* name) {
      return window.shortcutsCard()->findChild<QLabel*>(
          QStringLiteral("welcomeHotkeyOff_%1").arg(QLatin1String(name)));
    };
    QVERIFY(!off("capture") && !off("pin"));
    // The map goes from shortcut to reason. The history entry is there to show that other errors
    // do not mark the capture shortcut.
    window.setHotkeyErrors({{QStringLiteral("pin"), QStringLiteral("该组合键已被其他程序占用")},
                            {QStringLiteral("history"), QStringLiteral("与「贴图剪贴板」冲突")}});
    QVERIFY(off("pin"));
    QVERIFY(!off("capture"));
    auto* problem =
        window.shortcutsCard()->findChild<QLabel*>(QStringLiteral("welcomeHotkeyProblem"));
    QVERIFY(problem);
    QVERIFY(problem->text().contains(QStringLiteral("该组合键已被其他程序占用")));
    QVERIFY(problem->text().contains(QStringLiteral("设置 › 快捷键")));
    // The caps stay, so that the user sees which combination is meant.
    QCOMPARE(window.shortcutsCard()->findChildren<QLabel*>(QStringLiteral("welcomeKeyCap")).size(),
             6);
    // An empty map takes back both the mark and the explanation.
    window.setHotkeyErrors({});
    QVERIFY(!off("pin"));
    QVERIFY(!window.shortcutsCard()->findChild<QLabel*>(QStringLiteral("welcomeHotkeyProblem")));

    // Pictures for looking at by eye, saved only when the variable names a folder. The folder has
    // to exist, since save() does not create it.
    const QString shots = qEnvironmentVariable("DRAVIK_SHELL_SHOTS");
    for (const char* language : {"en", "de"}) {
      if (shots.isEmpty()) break;
      TranslationManager translations;
      translations.apply(QLatin1String(language));
      WelcomeWindow shown(SettingsConfig::defaults());
      // The reason is looked up in the context of the class named here, after the language is
      // applied, so that the picture shows it translated.
      shown.setHotkeyErrors({{QStringLiteral("capture"),
                              QCoreApplication::translate("dravik::platform::LinuxGlobalHotkey",
                                                          "该组合键已被其他程序占用")}});
      shown.resize(940, 700);
      shown.show();
      // A window that is not yet on screen may not have its final layout, so the picture waits for
      // it.
      QVERIFY(QTest::qWaitForWindowExposed(&shown));
      QTest::qWait(100);
      shown.grab().save(shots + QStringLiteral("/welcome-hotkey-%1.png").arg(language));
    }
  }

  // Qt's German translation names Ctrl "Strg"; the caps name keys as the tray menu and the
  // Shortcuts page do, in every language.
  void shortcutCapsNameKeysAsTheMenuDoes()
  {
    QTranslator qt;
    if (!qt.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QSKIP("Qt's German translation is not installed");
    // The translator is active only while the window is built, which is when the names of the keys
    // could pick up "Strg". It is removed before the checks so that a failing one does not leave
    // this to chance.
    QCoreApplication::installTranslator(&qt);
    SettingsConfig config = SettingsConfig::defaults();
    config.pinClipboardHotkey = {true, key(Qt::Key_P, true, true)};
    WelcomeWindow window(config);
    QCoreApplication::removeTranslator(&qt);
    QCOMPARE(window.captureKeys(), (QStringList{"Ctrl", "1"}));
    QCOMPARE(window.pinKeys(), (QStringList{"Ctrl", "Shift", "P"}));
  }

  void permissionsCardOnlyWhereTheSystemGates()
  {
    WelcomeWindow window(SettingsConfig::defaults());
    FakePermissions permissions;
    permissions.applicable = false;
    window.setPermissions(&permissions);
    QVERIFY(!window.permissionsCard());
    // The search covers all descendants, so a timer parented to the carousel would be found here
    // as well, not just one that polls the permissions.
    QVERIFY(!window.findChild<QTimer*>());

    permissions.applicable = true;
    permissions.states[PermissionKind::ScreenRecording] = PermissionState::Granted;
    permissions.states[PermissionKind::Accessibility] = PermissionState::Denied;
    // The same object is passed again after its answers have changed, so the window has to ask
    // anew and not skip a pointer it already knows.
    window.setPermissions(&permissions);
    QVERIFY(window.permissionsCard());
    QCOMPARE(window.permissionStatus(PermissionKind::ScreenRecording)->text(),
             QStringLiteral("✓ 已授权"));
    // The window is never shown in this test, so isVisible() would be false for every button.
    // isVisibleTo() tells whether this one is hidden itself.
    QVERIFY(!window.permissionButton(PermissionKind::ScreenRecording)->isVisibleTo(&window));
    QCOMPARE(window.permissionButton(PermissionKind::Accessibility)->text(),
             QStringLiteral("去系统设置"));
    // This state was not set above, so it reads as NotDetermined: the button offers to ask,
    // whereas a denied permission leads to the system settings.
    QCOMPARE(window.permissionButton(PermissionKind::InputMonitoring)->text(),
             QStringLiteral("开启"));
    QVERIFY(!window.permissionButton(PermissionKind::Camera));
    window.permissionButton(PermissionKind::Accessibility)->click();
    window.permissionButton(PermissionKind::InputMonitoring)->click();
    // Each click has to reach exactly one method: Denied opens the settings, NotDetermined sends a
    // request.
    QCOMPARE(permissions.opened, QList<PermissionKind>{PermissionKind::Accessibility});
    QCOMPARE(permissions.requested, QList<PermissionKind>{PermissionKind::InputMonitoring});
    window.setPermissions(&permissions);
    // Setting the permissions again must reuse or replace the timer, or they would pile up with
    // every call.
    QCOMPARE(int(window.findChildren<QTimer*>().size()), 1);
    window.setPermissions(nullptr);
    QVERIFY(!window.permissionsCard());
    // Once the card is gone the lookup has to give null, not a pointer to a deleted button.
    QVERIFY(!window.permissionButton(PermissionKind::Accessibility));
  }

  void startButtonOnlyAsks()
  {
    SettingsConfig config = SettingsConfig::defaults();
    config.theme = QStringLiteral("dark");
    WelcomeWindow window(config);
    window.show();
    QSignalSpy spy(&window, &WelcomeWindow::startRequested);
    auto* start = window.findChild<QPushButton*>(QStringLiteral("welcomeStart"));
    start->click();
    start->click();
    // The window only reports the click. It neither closes nor disables the button, so a second
    // click is reported too.
    QCOMPARE(spy.count(), 2);
    QVERIFY(window.isVisible());
    // Light whatever the theme: the background gradient starts near white.
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&image);
    // Three pixels above the lower edge, where the background shows. Lightness runs to 255, so a
    // dark background would fall far below 200.
    QVERIFY(image.pixelColor(window.width() / 2, window.height() - 3).lightness() > 200);
  }
};

// Widgets need a full QApplication, so the variant without a GUI will not do here.
QTEST_MAIN(TstWelcome)
#include "tst_welcome.moc"
