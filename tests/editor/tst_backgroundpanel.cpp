// The background panel in both layouts on a plain record, and the editor's background section:
// undo brackets, merged slider drags, the generated picture's size.

#include "editor/backgroundpanel.h"
#include "editor/editwindow.h"
#include "testkit/eachlanguage.h"
#include "testkit/spontaneouswheel.h"
#include "testkit/testkit.h"
#include "ui/kit/chip.h"
#include "ui/kit/segmentedcontrol.h"

#include <QFile>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

using dravik::edit::BackgroundSettings;
using dravik::edit::BackgroundType;
using dravik::ui::BackgroundPanel;
using dravik::ui::EditWindow;

namespace {
// Rebuilt controls are deleted later and shown on the next turn of the event loop.
void settle()
{
  QCoreApplication::processEvents();
  // processEvents() does not reliably carry out deleteLater() when called outside a running event
  // loop, so deferred deletions are sent explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Lists the visible widgets of one class in the order of the object tree, which lets tests pick
// them by index. isVisibleTo() leaves out hidden controls but does not need the root itself to be
// on screen.
template <typename T>
QList<T*> widgetsOf(QWidget* root)
{
  QList<T*> out;
  for (QWidget* w : root->findChildren<QWidget*>())
    if (auto* t = dynamic_cast<T*>(w); t && w->isVisibleTo(root)) out << t;
  return out;
}

// Compares with the Chinese source text, so it finds chips only while no translation is applied;
// returns null when no visible chip matches. Tests that switch language look chips up by object
// name instead.
dravik::ui::Chip* chipText(QWidget* root, const QString& text)
{
  for (auto* c : widgetsOf<dravik::ui::Chip>(root))
    if (c->text() == text) return c;
  return nullptr;
}

QImage filled(int w, int h, QColor c)
{
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(c);
  return img;
}

// Plays the editor's part for the panel: it owns the settings and pictures, and the hooks give the
// panel references to them, so a click changes these members directly. The panel is declared after
// them and is therefore destroyed first. The arguments of both signals are recorded in order, so a
// test can check how often each came and with what.
struct Host {
  BackgroundSettings settings;
  QImage photo, blur, source = filled(64, 48, QColor(200, 60, 60));
  BackgroundPanel panel;
  QStringList keys;
  QList<bool> refits;
  explicit Host(bool simple)
      : panel(BackgroundPanel::Hooks{[this]() -> BackgroundSettings& { return settings; },
                                     [this]() -> QImage& { return photo; },
                                     [this]() -> QImage& { return blur; },
                                     [this] { return source; }},
              dravik::ui::lightTheme())
  {
    panel.setSimple(simple);
    panel.setShowRatio(true);
    QObject::connect(&panel, &BackgroundPanel::aboutToChange,
                     [this](const QString& k) { keys << k; });
    QObject::connect(&panel, &BackgroundPanel::changed, [this](bool r) { refits << r; });
    panel.resize(300, 900);
    // Layout, ratio row and size are set first, so the controls are built for them in one go.
    panel.rebuild();
    panel.show();
    settle();
  }
  // Tests write into the settings behind the panel's back; its controls show such values only
  // after a rebuild.
  void rebuildNow()
  {
    panel.rebuild();
    settle();
  }
};
}  // namespace

class TestBackgroundPanel : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase()
  {
    qputenv("DRAVIK_NO_GPU_BG", "1");
    dravik::testkit::isolateUserFolders();
    // The machine's desktop is never asked for its wallpaper: its settings tools are out of
    // reach, and a test that wants one puts a fake tool into this folder.
    QVERIFY(m_desktop.isValid());
    // Replaces the whole search path. The fake tool still runs because its interpreter is given by
    // full path and it uses only commands built into the shell.
    qputenv("PATH", m_desktop.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_desktop.filePath("config").toLocal8Bit());
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    qunsetenv("DISPLAY");
  }
  void simpleDefaultsAndColour();
  void simpleStyleChipKeepsSeed();
  void customRatio_data();
  void customRatio();
  void fullLayoutBlurLevelsAndReset();
  void gradientSwatchEnds();
  void sectionUndoAndMergedSlider();
  void generatedPictureSize();
  void wallpaperChipFromDesktopSettings();
  void sectionFitsItsColumn_data();
  void sectionFitsItsColumn();
  void wheelScrollsTheSectionPastItsSliders_data();
  void wheelScrollsTheSectionPastItsSliders();

 private:
  // Serves as search path, configuration folder and picture folder, so it has to live as long as
  // the whole test object.
  QTemporaryDir m_desktop;
};

void TestBackgroundPanel::simpleDefaultsAndColour()
{
  Host h(true);
  auto* none = chipText(&h.panel, "无背景");
  QVERIFY(none && none->isChecked());
  auto tabs = widgetsOf<dravik::ui::SegmentedControl>(&h.panel);
  QCOMPARE(tabs.size(), 1);
  QCOMPARE(tabs[0]->currentIndex(), 0);
  // The callback is called directly with the index a click would give.
  tabs[0]->onChanged(1);  // the solid tab only shows choices
  settle();
  QCOMPARE(int(h.settings.type), 0);
  // No aboutToChange means that merely opening a tab cannot leave an undo step behind.
  QVERIFY(h.keys.isEmpty());
  QVERIFY(h.panel.findChild<QWidget*>("customRatioRow"));
}

// Choosing a style keeps the seed 4242 but empties the parameters, so the noise of 0.3 does not
// carry over into the new style.
void TestBackgroundPanel::simpleStyleChipKeepsSeed()
{
  Host h(true);
  h.settings.genSeed = 4242;
  h.settings.genParams["noise"] = 0.3;
  h.rebuildNow();
  auto* chip = chipText(&h.panel, "流光渐变");
  QVERIFY(chip);
  chip->click();
  QCOMPARE(h.settings.type, BackgroundType::Generated);
  QCOMPARE(h.settings.genStyle, QString("blur-gradient"));
  QCOMPARE(h.settings.genSeed, 4242);
  QVERIFY(h.settings.genParams.isEmpty());
  // This list holds one empty key, which is not the same as an empty list: the signal came exactly
  // once.
  QCOMPARE(h.keys, QStringList{""});
  QCOMPARE(h.refits, QList<bool>{true});
}

void TestBackgroundPanel::customRatio_data()
{
  QTest::addColumn<QString>("w");
  QTest::addColumn<QString>("h");
  QTest::addColumn<QString>("expected");
  // A decimal comma is accepted and the ratio is stored with a point: "1,5" and "1" become
  // "1.5:1".
  QTest::newRow("comma decimal") << "1,5"
                                 << "1"
                                 << "1.5:1";
  QTest::newRow("listed ratio") << "16"
                                << "9"
                                << "16:9";
  // A refused ratio leaves the setting at "auto"; the bounds are tried with 0.05 on one side and
  // 150 on the other.
  QTest::newRow("too small is ignored") << "0.05"
                                        << "1"
                                        << "auto";
  QTest::newRow("too large is ignored") << "150"
                                        << "1"
                                        << "auto";
}

void TestBackgroundPanel::customRatio()
{
  QFETCH(QString, w);
  QFETCH(QString, h);
  QFETCH(QString, expected);
  Host host(true);
  auto* wf = host.panel.findChild<QLineEdit*>("customRatioW");
  auto* hf = host.panel.findChild<QLineEdit*>("customRatioH");
  QVERIFY(wf && hf);
  // The validator would refuse some of these keystrokes; the panel must cope with any text.
  wf->setValidator(nullptr);
  hf->setValidator(nullptr);
  wf->setText(w);
  hf->setText(h);
  // setText() does not emit editingFinished, so the test does. Only the height field sends it, yet
  // the panel has to read both fields.
  emit hf->editingFinished();
  QCOMPARE(host.settings.aspectRatio, expected);
}

// The full layout shows two selectors: the first for the background type, where index 4 is the
// blurred one, and the second for the blur level.
void TestBackgroundPanel::fullLayoutBlurLevelsAndReset()
{
  Host h(false);
  h.settings.type = BackgroundType::Blurred;
  // Just below the border the first level is shown; at exactly 30 the second one is, so 30 belongs
  // to the upper level.
  h.settings.blurIntensity = 29.9;
  h.rebuildNow();
  auto selectors = widgetsOf<dravik::ui::SegmentedControl>(&h.panel);
  QCOMPARE(selectors.size(), 2);
  QCOMPARE(selectors[0]->currentIndex(), 4);
  QCOMPARE(selectors[1]->currentIndex(), 0);
  h.settings.blurIntensity = 30.0;
  h.rebuildNow();
  // The selectors are looked up again because the rebuild replaced the earlier ones, and the old
  // pointers must not be used.
  QCOMPARE(widgetsOf<dravik::ui::SegmentedControl>(&h.panel)[1]->currentIndex(), 1);
  // Neither 5:4 nor a padding of 70 matches a chip, so no chip may look chosen.
  h.settings.aspectRatio = "5:4";
  h.settings.padding = 70;
  h.rebuildNow();
  for (auto* c : widgetsOf<dravik::ui::Chip>(&h.panel)) QVERIFY(!c->isChecked());
  QAbstractButton* reset = nullptr;
  // The visibility test matters because a search by text alone could also return a hidden button.
  for (auto* b : h.panel.findChildren<QAbstractButton*>())
    if (b->text() == "重置全部" && b->isVisibleTo(&h.panel)) reset = b;
  QVERIFY(reset);
  reset->click();
  QCOMPARE(h.settings.type, BackgroundType::Transparent);
  QCOMPARE(h.settings.padding, 40.0);
  QCOMPARE(h.settings.aspectRatio, QString("auto"));
}

void TestBackgroundPanel::gradientSwatchEnds()
{
  // The first and last columns must be close to the pure end colours; the limit of 240 out of 255
  // leaves room for blending at the edges.
  const QImage two = dravik::ui::makeGradientSwatch({"#FF0000", "#0000FF"}, QSize(96, 28));
  QVERIFY(QColor(two.pixel(0, 10)).red() > 240);
  QVERIFY(QColor(two.pixel(95, 10)).blue() > 240);
  // A single colour has nothing to blend with and must fill the swatch up to its last pixel.
  const QImage one = dravik::ui::makeGradientSwatch({"#00FF00"}, QSize(10, 4));
  QCOMPARE(QColor(one.pixel(9, 3)), QColor("#00FF00"));
}

void TestBackgroundPanel::sectionUndoAndMergedSlider()
{
  EditWindow w{dravik::SettingsConfig()};
  w.openImage(filled(400, 300, Qt::darkCyan));
  qint64 now = 0;
  // The canvas reads the time from this variable, so the test alone decides how far apart the
  // slider steps are.
  w.canvas()->setClock([&] { return now; });
  w.setSection(EditWindow::Background);
  settle();
  QWidget* page = w.sectionPanel(EditWindow::Background);
  auto* style = chipText(page, "柔光点");
  QVERIFY(style);
  style->click();
  QCOMPARE(w.canvas()->document().background.type, BackgroundType::Generated);
  // The generated picture is there right after the click, without a turn of the event loop.
  QVERIFY(!w.canvas()->generatedBackground().isNull());
  QCOMPARE(w.canvas()->canvasUndoDepth(), 1);
  settle();
  // The padding slider dragged from 40 to 60 in quick steps: one undo step.
  QSlider* padding = nullptr;
  // The slider is recognised by its state, a value of 40 with a maximum of 100, so the default
  // padding must still be set at this point.
  for (QSlider* s : page->findChildren<QSlider*>())
    if (s->isVisibleTo(page) && s->value() == 40 && s->maximum() == 100) padding = s;
  QVERIFY(padding);
  // Twenty changes, from 41 at time 0 to 60 at time 1900, raise the undo depth from 1 to 2 and not
  // to 21.
  for (int v = 41; v <= 60; ++v, now += 100) padding->setValue(v);
  QCOMPARE(w.canvas()->document().background.padding, 60.0);
  QCOMPARE(w.canvas()->canvasUndoDepth(), 2);
  // The first undo takes back the whole drag, the second the choice of style.
  w.canvas()->undo();
  QCOMPARE(w.canvas()->document().background.padding, 40.0);
  w.canvas()->undo();
  QCOMPARE(w.canvas()->document().background.type, BackgroundType::Transparent);
  // The page catches up with the undone document on the event loop, so the chip is looked up only
  // after this.
  settle();
  QVERIFY(chipText(page, "无背景")->isChecked());
}

void TestBackgroundPanel::generatedPictureSize()
{
  EditWindow w{dravik::SettingsConfig()};
  w.openImage(filled(3000, 2000, Qt::gray));
  // The document is changed directly, without the panel, so the layout refresh and the signal that
  // normally follow a change are triggered by hand.
  auto& bg = w.canvas()->document().background;
  bg.type = BackgroundType::Generated;
  bg.genStyle = "blur-dot";
  bg.padding = 0;
  w.canvas()->refreshLayout(true);
  emit w.canvas()->backgroundChanged();
  // The picture is reduced to a width of 640 in the proportions of the canvas: 2000 * 640 / 3000 =
  // 426.7, rounded to 427.
  QCOMPARE(w.canvas()->generatedBackground().size(), QSize(640, 427));
}

// The "系统壁纸" chip shows the wallpaper the desktop names (here GNOME's, through a fake
// gsettings); a named picture that cannot be read leaves the chip out.
void TestBackgroundPanel::wallpaperChipFromDesktopSettings()
{
  const QTemporaryDir& dir = m_desktop;
  QVERIFY(filled(1920, 1080, QColor(40, 90, 200)).save(dir.filePath("wall.png")));
  QFile broken(dir.filePath("broken.png"));
  QVERIFY(broken.open(QIODevice::WriteOnly));
  // The file exists and has the right ending but holds no image, so only an attempt to read it can
  // show that it is useless.
  broken.write("no picture");
  broken.close();
  const auto fakeDesktop = [&dir](const QString& picture) {
    QFile script(dir.filePath("gsettings"));
    QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Answers only when the third argument is picture-uri, and prints the address in single quotes
    // as gsettings does; other questions get an empty answer and exit code 0.
    script.write(QStringLiteral("#!/bin/sh\n[ \"$3\" = picture-uri ] && echo \"'file://%1'\"\n"
                                "exit 0\n")
                     .arg(dir.filePath(picture))
                     .toUtf8());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  };

  Host h(true);
  const auto pictureTab = [&h] {
    auto tabs = widgetsOf<dravik::ui::SegmentedControl>(&h.panel);
    QCOMPARE(tabs.size(), 1);
    // Index 2 is the picture tab of the simple layout; the photo and wallpaper chips are looked
    // for after it is opened.
    tabs[0]->onChanged(2);
    settle();
  };
  fakeDesktop("broken.png");
  pictureTab();
  // The photo chip must stay when the wallpaper chip is left out.
  QVERIFY(h.panel.findChild<dravik::ui::Chip*>("bgPhoto"));
  QVERIFY(!h.panel.findChild<dravik::ui::Chip*>("bgWallpaper"));

  fakeDesktop("wall.png");
  // A rebuild asks the desktop again, so the new answer shows up in the same panel, and the
  // picture tab stays open.
  h.rebuildNow();
  auto* wall = h.panel.findChild<dravik::ui::Chip*>("bgWallpaper");
  QVERIFY(wall);
  QVERIFY(!wall->isChecked());
  wall->click();
  settle();
  QCOMPARE(h.settings.type, BackgroundType::Image);
  // The wallpaper arrives through the photo hook in its full size; the pixel comparison confirms
  // that it is the file the desktop named.
  QCOMPARE(h.photo.size(), QSize(1920, 1080));
  QCOMPARE(h.photo.pixelColor(10, 10).rgb(), QColor(40, 90, 200).rgb());
  // Looked up again because the click may have rebuilt the controls.
  wall = h.panel.findChild<dravik::ui::Chip*>("bgWallpaper");
  QVERIFY(wall && wall->isChecked());
  auto* photo = h.panel.findChild<dravik::ui::Chip*>("bgPhoto");
  // Choosing the wallpaper fills the photo, yet the photo chip must go on offering an upload.
  QVERIFY(photo && photo->text() == "上传照片");
}

void TestBackgroundPanel::sectionFitsItsColumn_data()
{
  dravik::testkit::addLanguageThemeRows();
}

// The editor's background section in every language and theme, before and after a style with
// settings of its own is chosen: nothing grows past the column, no tile or value is cut.
void TestBackgroundPanel::sectionFitsItsColumn()
{
  QFETCH(QString, language);
  QFETCH(bool, dark);
  dravik::TranslationManager translation;
  // Applied before any window is built, so all its texts are created in the language under test.
  translation.apply(language);
  dravik::SettingsConfig config;
  config.theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
  // The narrowest column the user can drag the panel to, and the usual one.
  for (const int column : {EditWindow::kMinPanelWidth, EditWindow::kDefaultPanelWidth}) {
    // The window takes its column width from the settings, so the value must be stored before the
    // window is constructed.
    QSettings().setValue(QStringLiteral("edit/panelWidth"), column);
    EditWindow w{config};
    w.resize(1100, 760);
    w.openImage(filled(400, 300, Qt::darkCyan));
    w.setSection(EditWindow::Background);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    settle();
    QWidget* page = w.sectionPanel(EditWindow::Background);
    QVERIFY(page);
    // The page is captured by reference: when the variable is pointed at the crop section further
    // down, the same check examines that section.
    const auto problems = [&page] {
      QStringList out = dravik::testkit::overflowsIn(page);
      // The two ratio fields are passed as exceptions to the search for cut texts.
      if (page->findChild<QWidget*>(QStringLiteral("customRatioRow")))
        out << dravik::testkit::cutTexts(page, {"customRatioW", "customRatioH"});
      for (auto* chip : widgetsOf<dravik::ui::Chip>(page))
        if (chip->captionWidth() > chip->width())
          out << QStringLiteral("%1「%2」 need=%3 have=%4")
                     .arg(chip->objectName(), chip->text())
                     .arg(chip->captionWidth())
                     .arg(chip->width());
      return out;
    };
    QStringList cut = problems();
    QVERIFY2(cut.isEmpty(),
             qPrintable(QStringLiteral("%1 px, at first: ").arg(column) + cut.join("; ")));
    // Found by object name, since the visible text changes with the language.
    auto* softDots = page->findChild<dravik::ui::Chip*>(QStringLiteral("bgStyle_blur-dot"));
    QVERIFY(softDots);
    softDots->click();
    settle();
    QCOMPARE(w.canvas()->document().background.genStyle, QStringLiteral("blur-dot"));
    // The chosen style adds colour scheme chips of its own, so the second check sees a fuller
    // section than the first.
    QVERIFY(page->findChild<dravik::ui::Chip*>(QStringLiteral("bgScheme_bd-morandi")));
    cut = problems();
    QVERIFY2(cut.isEmpty(),
             qPrintable(QStringLiteral("%1 px, with a style: ").arg(column) + cut.join("; ")));
    // Pictures of each combination are saved only when this variable names a folder.
    const QString shots = qEnvironmentVariable("DRAVIK_SHELL_SHOTS");
    if (!shots.isEmpty())
      w.grab().save(QStringLiteral("%1/editor-background-%2-%3-%4.png")
                        .arg(shots, language, dark ? "dark" : "light")
                        .arg(column));
    // The crop section's ratio chips beside it.
    w.setSection(EditWindow::Crop);
    settle();
    page = w.sectionPanel(EditWindow::Crop);
    cut = problems();
    QVERIFY2(cut.isEmpty(),
             qPrintable(QStringLiteral("%1 px, crop: ").arg(column) + cut.join("; ")));
  }
}

void TestBackgroundPanel::wheelScrollsTheSectionPastItsSliders_data()
{
  QTest::addColumn<QString>("slider");
  QTest::newRow("corner radius under the pointer keeps the picture's corners")
      << QStringLiteral("bg-corner");
  QTest::newRow("shadow under the pointer keeps the picture's shadow")
      << QStringLiteral("bg-shadow");
}

// Scrolling the background section down with the pointer resting over it: the rows pass under
// the pointer, and none of their sliders may change the picture.
void TestBackgroundPanel::wheelScrollsTheSectionPastItsSliders()
{
  QFETCH(QString, slider);
  EditWindow w{dravik::SettingsConfig()};
  // The low window makes the section taller than its column; without that there would be nothing
  // to scroll.
  w.resize(1000, 520);
  w.openImage(filled(400, 300, Qt::darkCyan));
  w.setSection(EditWindow::Background);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  QWidget* page = w.sectionPanel(EditWindow::Background);
  QVERIFY(page);
  auto* softDots = page->findChild<dravik::ui::Chip*>(QStringLiteral("bgStyle_blur-dot"));
  QVERIFY(softDots);
  softDots->click();
  QSlider* control = nullptr;
  // The click rebuilds the controls on a later turn of the event loop, so the slider is awaited
  // and its pointer taken only then.
  QTRY_VERIFY((control = page->findChild<QSlider*>(slider)) && control->isVisible());
  QScrollArea* scroll = nullptr;
  // Climbs through the parents to the nearest scroll area, the one the wheel has to move.
  for (QWidget* p = control->parentWidget(); p && !scroll; p = p->parentWidget())
    scroll = qobject_cast<QScrollArea*>(p);
  QVERIFY(scroll);
  QScrollBar* bar = scroll->verticalScrollBar();
  QVERIFY2(bar->maximum() > 0, "the section must be taller than its column for this test");
  // The slider in the middle of the column, with room left to scroll down.
  const int sliderTop = control->mapTo(scroll->widget(), QPoint(0, 0)).y();
  // Puts the slider's top half a viewport below the upper edge: a top at 600 in a viewport of 400
  // scrolls to 400. Sliders near the start are clamped to 0.
  bar->setValue(std::max(0, sliderTop - scroll->viewport()->height() / 2));
  QTRY_VERIFY(control->visibleRegion().contains(control->rect().center()));
  // At the end of its range the bar could not move, and the check for scrolling would fail for the
  // wrong reason.
  QVERIFY(bar->value() < bar->maximum());
  const auto& doc = w.canvas()->document();
  // The document is held by reference and shows later changes, so the values to compare with are
  // copied before the wheel turns.
  const double corner = doc.background.cornerRadius;
  const double shadow = doc.background.shadowSize;
  const int value = control->value();
  const int before = bar->value();
  const int undo = w.canvas()->canvasUndoDepth();
  // The event goes to the slider itself and is marked as coming from the system, as with a real
  // wheel; -1 turns it downwards.
  dravik::testkit::spontaneousWheel(control, control->rect().center(), -1);
  QVERIFY2(bar->value() > before, "the section did not scroll");
  QCOMPARE(control->value(), value);
  QCOMPARE(doc.background.cornerRadius, corner);
  QCOMPARE(doc.background.shadowSize, shadow);
  // An unchanged undo depth also rules out a change that was made and then put back.
  QCOMPARE(w.canvas()->canvasUndoDepth(), undo);
}

// These tests show real widgets and therefore need the full application object, not the one
// without a GUI.
QTEST_MAIN(TestBackgroundPanel)
#include "tst_backgroundpanel.moc"
