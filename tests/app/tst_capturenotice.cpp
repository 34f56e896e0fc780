// A scrolling capture whose frames could not all be joined says so wherever its image goes:
// in the image editor opened with it (the bar's Edit, and Enter on the bar) and on the notice
// card after the bar's Copy, Save and Pin. The overlay closes at once in all four, so nothing
// it shows itself can carry the word.

#include "app/appcontroller.h"
#include "capture/overlay/captureoverlay.h"
#include "cloud/busycard.h"
#include "core/settingsstore.h"
#include "core/translationmanager.h"
#include "editor/editnoticebar.h"
#include "editor/editwindow.h"
#include "pin/pinmanager.h"
#include "platform/iglobalhotkey.h"
#include "platform/iscreencapturer.h"
#include "syntheticpage.h"
#include "testkit/eachlanguage.h"
#include "testkit/testkit.h"
#include "toolbars/longcapturetoolbar.h"
#include "toolbars/panelbutton.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/actionbutton.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace dravik;

namespace {

// Grabs are only counted here. The test sends each picture itself through answer(), so it decides
// what the controller receives and when, and no real screen is read.
class FakeCapturer : public platform::IScreenCapturer {
 public:
  int grabs = 0;
  int permissionState() override { return 0; }
  void requestPermission() override {}
  void grab(const platform::CaptureOptions&) override { ++grabs; }
  void answer(const platform::CaptureResult& result) { Q_EMIT captured(result); }
};

// Registration reports success without registering anything, so the controller starts normally and
// the test takes no key from the desktop it runs on.
class NoHotkeys : public platform::IGlobalHotkey {
 public:
  bool registerHotkey(int, const KeyCombo&, QString*) override { return true; }
  void unregisterHotkey(int) override {}
  void unregisterAll() override {}
};

// It ends at x 740 and y 600, inside the 1100 by 760 screen of screenAt(). Its height sets what
// can be joined: two frames share page rows only when their scroll positions differ by less than
// 480.
const QRect kRegion(100, 120, 640, 480);

// The screen with a synthetic page scrolled to scrollY inside the region.
platform::CaptureResult screenAt(const QImage& page, int scrollY, int index)
{
  platform::CapturedDisplay d;
  d.id = 1;
  d.geometry = QRect(0, 0, 1100, 760);
  d.image = QImage(d.geometry.size(), QImage::Format_ARGB32_Premultiplied);
  // The same plain colour surrounds the region in each frame, so from one frame to the next only
  // the inside of the region changes.
  d.image.fill(QColor(52, 60, 72));
  QPainter p(&d.image);
  testing::FrameLayout layout;
  layout.viewportHeight = kRegion.height();
  p.drawImage(kRegion.topLeft(), testing::makeFrame(page, layout, scrollY, index));
  // Painting ends before d is copied into the result, so the copy holds the finished picture and
  // no painter is still active on it.
  p.end();
  platform::CaptureResult r;
  r.displays << d;
  return r;
}

// Every visible text of a window and its children.
QStringList visibleTexts(const QWidget* window)
{
  // A label counts as visible only when its parents are too, so the texts of a hidden notice bar
  // are left out. The rows without loss rely on that.
  QStringList out;
  for (const QLabel* label : window->findChildren<QLabel*>())
    if (label->isVisible() && !label->text().isEmpty()) out << label->text();
  return out;
}

// Cards are looked for among the top-level windows, as the test holds no pointer to them. The
// result is null when none is showing, and a card left open by an earlier row would be found as
// well, which is why the tests hide theirs.
ui::BusyCard* shownCard()
{
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* card = qobject_cast<ui::BusyCard*>(w); card && card->isVisible()) return card;
  return nullptr;
}

// Translated at each call, so it must be called after the row's language is applied. The context
// and source text are the lookup key: if they differ from the program's own, the translation is
// not found and the Chinese source comes back.
QString lossTitle()
{
  return QCoreApplication::translate("LongCaptureLoss", "长截图可能不完整");
}

// Either sentence names what was lost and what to do; which one depends on how the rows were
// lost, which is the stitcher's to say.
QStringList lossTexts()
{
  return {QCoreApplication::translate(
              "LongCaptureLoss", "有些行未能拼接，在图中灰色条带处缺失。请放慢滚动，重新截图。"),
          QCoreApplication::translate("LongCaptureLoss",
                                      "有些行位置不确定，可能缺失或重复。请放慢滚动，重新截图。")};
}

}  // namespace

class TstCaptureNotice : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  // The controller gets a plain pointer to this store, so the store has to outlive it. init()
  // replaces the store between rows, when the controller local to the previous row is already
  // gone.
  std::unique_ptr<SettingsStore> m_store;
  // Borrowed from the controller made last; ownership went into its services. Each
  // makeController() call points it at a new capturer, so it must not be used once that controller
  // is destroyed.
  FakeCapturer* m_capturer = nullptr;
  QImage m_page;

  // Call this before scroll(), which answers through the m_capturer set here. The capturer's
  // address is taken before the pointer is moved away. History goes to the temporary folder and
  // the tray is off, so a run leaves nothing on the desktop.
  std::unique_ptr<AppController> makeController()
  {
    AppServices services;
    auto capturer = std::make_unique<FakeCapturer>();
    m_capturer = capturer.get();
    services.capturer = std::move(capturer);
    services.hotkeys = std::make_unique<NoHotkeys>();
    services.trayEnabled = false;
    services.historyDir = m_dir.filePath(QStringLiteral("history"));
    return std::make_unique<AppController>(m_store.get(), std::move(services));
  }

  // Runs a scrolling capture through the controller, each frame answering the grab the
  // controller asked for, and leaves it running.
  ui::CaptureOverlay* scroll(AppController* controller, const QList<int>& scrolls)
  {
    controller->startCapture();
    m_capturer->answer(screenAt(m_page, 0, 0));
    // Nothing is waited for after the answer, so the overlay must exist by the time the signal
    // returns. An empty list gives null, which the callers check with QVERIFY; that macro can't be
    // used here because it returns without a value.
    ui::CaptureOverlay* overlay = controller->captureOverlays().value(0);
    if (!overlay) return nullptr;
    overlay->selectRegion(QRectF(kRegion));
    // Read before the long capture starts, so a grab made inside startLongCapture() already counts
    // as new.
    int asked = m_capturer->grabs;
    if (!overlay->startLongCapture()) return nullptr;
    for (int i = 0; i < scrolls.size(); ++i) {
      if (!QTest::qWaitFor([&] { return m_capturer->grabs > asked; })) return nullptr;
      // The count is taken before answering, because the answer may lead straight to the next
      // grab. Taken afterwards, it would include that grab and the next wait would time out.
      asked = m_capturer->grabs;
      // Index 0 went to the frame the overlay opened with, so the scrolled frames count from 1.
      m_capturer->answer(screenAt(m_page, scrolls[i], i + 1));
    }
    return overlay;
  }

 private Q_SLOTS:
  void initTestCase()
  {
    testkit::isolateUserFolders();
    testing::PageOptions page;
    // Tall enough for the furthest scroll used: 1500 plus the region's 480 rows ends at 1980.
    page.height = 2000;
    m_page = testing::makePage(page);
  }

  // Qt Test runs this before each data row. The settings file is removed before the new store
  // opens it, so no row sees the language, theme or save folder of the one before.
  void init()
  {
    QFile::remove(m_dir.filePath(QStringLiteral("settings.ini")));
    m_store = std::make_unique<SettingsStore>(m_dir.filePath(QStringLiteral("settings.ini")));
    SettingsConfig c = m_store->config();
    c.welcomeShownVersion = QStringLiteral("-");
    c.saveToSpecifiedPath = true;
    m_store->update(c);
  }

  void lossIsSaidWhereverTheImageGoes_data()
  {
    QTest::addColumn<QString>("finish");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("whole");
    struct Row {
      const char* finish;
      const char* language;
      const char* theme;
      bool whole;
    };
    // The last two rows lose nothing and must show no loss notice, one in the editor and one on
    // the card. Without them a notice that always appears would pass.
    const Row rows[] = {
        {"enter", "zh", "light", false},      {"enter", "en", "dark", false},
        {"edit", "de", "light", false},       {"copy", "zh", "light", false},
        {"copy", "en", "dark", false},        {"copy", "ru", "light", false},
        {"save", "en", "light", false},       {"save", "fr", "dark", false},
        {"save dialog", "en", "dark", false}, {"pin", "zh", "dark", false},
        {"enter", "en", "light", true},       {"copy", "en", "light", true},
    };
    // The row's name also becomes its save folder and the name of its screenshots, so it must be
    // unique and usable as a file name.
    for (const Row& r : rows)
      QTest::addRow("%s, %s, %s%s", r.finish, r.language, r.theme, r.whole ? ", whole" : "")
          << QString::fromLatin1(r.finish) << QString::fromLatin1(r.language)
          << QString::fromLatin1(r.theme) << r.whole;
  }

  void lossIsSaidWhereverTheImageGoes()
  {
    QFETCH(QString, finish);
    QFETCH(QString, language);
    QFETCH(QString, theme);
    QFETCH(bool, whole);
    // Declared before the controller, so it is destroyed after it and the language stays in place
    // while the controller lives.
    TranslationManager translation;
    translation.apply(language);
    SettingsConfig c = m_store->config();
    c.theme = theme;
    c.language = language;
    // A folder for each row lets the file counts below expect exactly one file.
    c.savePath = m_dir.filePath(QStringLiteral("saved ") + QTest::currentDataTag());
    QDir().mkpath(c.savePath);
    // The file is named in the save dialog, answered here as the user would.
    c.saveToSpecifiedPath = finish != QLatin1String("save dialog");
    const QString named = c.savePath + QStringLiteral("/named.png");
    ui::dialogs::setFileDialogHook([named](const platform::FileDialogRequest&) {
      return std::optional<QList<QString>>(QList<QString>{named});
    });
    // A failed check returns from the function at once, and the guard still removes the hook, so
    // later rows don't inherit this answer.
    auto unhook = qScopeGuard([] { ui::dialogs::setFileDialogHook({}); });
    m_store->update(c);
    auto controller = makeController();
    controller->start();
    // Frames 1400 and 1500 share no rows with what came before: rows 680 to 1400 of the page
    // were never seen.
    const QList<int> scrolls =
        whole ? QList<int>{100, 200, 300} : QList<int>{100, 200, 1400, 1500};
    ui::CaptureOverlay* overlay = scroll(controller.get(), scrolls);
    QVERIFY(overlay);
    ui::LongCaptureToolbar* bar = overlay->longCaptureToolbar();
    QVERIFY(bar->isVisible());
    if (finish == QLatin1String("enter")) {
      QTest::keyClick(bar, Qt::Key_Return);
    } else {
      // Both "save" and "save dialog" press Save; only the setting above tells them apart.
      // Whatever is left is "pin".
      const auto action = finish == QLatin1String("edit")            ? ui::LongCaptureToolbar::Edit
                          : finish == QLatin1String("copy")          ? ui::LongCaptureToolbar::Copy
                          : finish.startsWith(QLatin1String("save")) ? ui::LongCaptureToolbar::Save
                                                                     : ui::LongCaptureToolbar::Pin;
      QTest::mouseClick(bar->buttonFor(action), Qt::LeftButton);
    }
    // Closing may need the event loop, hence the retry. The overlay and its bar may be deleted by
    // now and are not touched again.
    QTRY_VERIFY(controller->captureOverlays().isEmpty());

    const QStringList said = lossTexts();
    if (finish == QLatin1String("enter") || finish == QLatin1String("edit")) {
      ui::EditWindow* editor = controller->editWindow();
      QVERIFY(editor);
      QTRY_VERIFY(editor->isVisible());
      const QStringList texts = visibleTexts(editor);
      const bool titled = texts.contains(lossTitle());
      const bool told = texts.contains(said[0]) || texts.contains(said[1]);
      // Title and sentence must both be there after a loss and both be absent without one; just
      // one of them fails either way.
      QVERIFY2(titled == !whole && told == !whole, qPrintable(texts.join(QLatin1String(" | "))));
      const QString shots = qEnvironmentVariable("DRAVIK_NOTICE_SHOTS");
      if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        editor->grab().save(shots + QLatin1Char('/') + QTest::currentDataTag() +
                            QStringLiteral(".png"));
        // On a real display, the screen as the user sees it.
        if (QGuiApplication::platformName() == QLatin1String("xcb") &&
            QTest::qWaitForWindowExposed(editor))
          editor->screen()->grabWindow(0).save(shots + QStringLiteral("/screen ") +
                                               QTest::currentDataTag() + QStringLiteral(".png"));
      }
      editor->close();
    } else {
      ui::BusyCard* card = shownCard();
      const QString shown =
          card ? card->title() + QLatin1String(" / ") + card->detail() : QStringLiteral("no card");
      // Another card may well be showing after a whole capture, so only the loss title is ruled
      // out.
      if (whole) {
        QVERIFY2(!card || card->title() != lossTitle(), qPrintable(shown));
      } else {
        QVERIFY2(card, qPrintable(shown));
        const QString shots = qEnvironmentVariable("DRAVIK_NOTICE_SHOTS");
        if (!shots.isEmpty()) {
          QDir().mkpath(shots);
          card->grab().save(shots + QLatin1Char('/') + QTest::currentDataTag() +
                            QStringLiteral(".png"));
        }
        QCOMPARE(card->title(), lossTitle());
        // After a save the loss card takes the saved card's place, so it says where the file
        // went as well.
        const QStringList lines = card->detail().split(QLatin1Char('\n'));
        // Splitting gives at least one line even for an empty detail, so first() is valid here.
        QVERIFY2(said.contains(lines.first()), qPrintable(shown));
        QVERIFY2(card->detailFits(), qPrintable(shown));
        if (finish.startsWith(QLatin1String("save"))) {
          const QStringList files = QDir(c.savePath).entryList(QDir::Files);
          // This must come before files.first() below, which needs a file in the list. The save
          // dialog's answer lies in the same folder, so both kinds of save are checked alike.
          QCOMPARE(files.size(), 1);
          QVERIFY2(lines.size() == 2 && lines.last().contains(QDir::toNativeSeparators(
                                            QDir(c.savePath).filePath(files.first()))),
                   qPrintable(shown));
        } else {
          QCOMPARE(lines.size(), 1);
        }
      }
      if (card) card->hide();
      if (finish.startsWith(QLatin1String("save")))
        QCOMPARE(QDir(c.savePath).entryList(QDir::Files).size(), 1);
      // The notice comes in addition to the pin, not instead of it.
      if (finish == QLatin1String("pin")) QCOMPARE(controller->pins()->count(), 1);
    }
  }

  // The editor's notice, both sentences, whole in every language and both themes; and the
  // notice card after a Copy, for a look at it (DRAVIK_NOTICE_SHOTS).
  void lossNoticeFitsEveryLanguage_data() { testkit::addLanguageThemeRows(); }
  // The first half gives an editor a loss made by hand, to reach both sentences without a capture.
  // The second half runs a real scrolling capture through the controller to get the card.
  void lossNoticeFitsEveryLanguage()
  {
    QFETCH(QString, language);
    QFETCH(bool, dark);
    TranslationManager translation;
    translation.apply(language);
    SettingsConfig c = m_store->config();
    c.theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
    c.language = language;
    m_store->update(c);
    ui::EditWindow editor(c);
    QImage picture(900, 2400, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    editor.openImage(picture);
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // The second loss is set while the bar still shows the first, so this also checks that an open
    // bar changes its text.
    for (const int bands : {1, 0}) {
      LongCaptureLoss loss;
      loss.incomplete = true;
      loss.gapBands = bands;
      editor.setCaptureLoss(loss);
      QVERIFY(editor.noticeBar()->isVisible());
      QCOMPARE(editor.noticeBar()->text(), longCaptureLossText(loss));
      // Laid out again once the new sentence is in.
      const QStringList names = {QStringLiteral("editNoticeTitle"),
                                 QStringLiteral("editNoticeText")};
      QTRY_VERIFY2(testkit::cutTexts(&editor, names).isEmpty(),
                   qPrintable(testkit::cutTexts(&editor, names).join(QLatin1String("; "))));
      const QString shots = qEnvironmentVariable("DRAVIK_NOTICE_SHOTS");
      if (!shots.isEmpty())
        editor.grab().save(shots + QStringLiteral("/editor %1 %2.png")
                                       .arg(QString::fromLatin1(QTest::currentDataTag()))
                                       .arg(bands));
    }
    // Closed by the user, and gone with the picture it was about.
    QTest::mouseClick(editor.noticeBar()->closeButton(), Qt::LeftButton);
    QVERIFY(!editor.noticeBar()->isVisible());
    // Set again after the user's close, so that openImage() has a fresh loss to clear.
    editor.setCaptureLoss({true, 1});
    editor.openImage(picture);
    QVERIFY(!editor.noticeBar()->isVisible());

    auto controller = makeController();
    controller->start();
    ui::CaptureOverlay* overlay = scroll(controller.get(), {100, 200, 1400, 1500});
    QVERIFY(overlay);
    QTest::mouseClick(overlay->longCaptureToolbar()->buttonFor(ui::LongCaptureToolbar::Copy),
                      Qt::LeftButton);
    // Looked up right after the click with no wait, so the card must be shown while the click is
    // handled.
    ui::BusyCard* card = shownCard();
    QVERIFY(card);
    QCOMPARE(card->title(), lossTitle());
    const QString shots = qEnvironmentVariable("DRAVIK_NOTICE_SHOTS");
    if (!shots.isEmpty()) {
      QDir().mkpath(shots);
      card->grab().save(shots + QStringLiteral("/card ") + QTest::currentDataTag() +
                        QStringLiteral(".png"));
    }
    card->hide();
  }
};

// The widgets and topLevelWidgets() need the application object that this macro creates.
QTEST_MAIN(TstCaptureNotice)
#include "tst_capturenotice.moc"
