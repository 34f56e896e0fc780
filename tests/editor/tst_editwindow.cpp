// The editor window: the stored panel width, rail and sections, shortcuts, autosave order, drops,
// output signals and the crop and stitch pages.

#include "editor/editwindow.h"
#include "testkit/eachlanguage.h"
#include "testkit/showntexts.h"
#include "testkit/testkit.h"
#include "ui/dialogs/dialogcard.h"
#include "ui/dialogs/dialogsheet.h"
#include "ui/kit/actionbutton.h"
#include "ui/kit/chip.h"
#include "ui/kit/railiconbutton.h"
#include "ui/kit/tooltile.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using dravik::SettingsConfig;
using dravik::ui::EditCanvas;
using dravik::ui::EditWindow;

namespace {
// Drives a real editor window through its buttons, shortcuts and drag events, then checks the
// canvas, the section panels and the signals it sends out. The tests build their own windows, but
// stored settings are shared, and the panel width is read from them, so it has to be written
// before a window is constructed. Buttons are reached by object name or by C++ type, the latter in
// child order. The language tests apply a translation before building a window; one also changes
// it under an open window and compares that with a freshly built one.
QImage filled(int w, int h, QColor c = Qt::darkCyan)
{
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(c);
  return img;
}

// The kit's buttons have no meta-object of their own: find them by their C++ type.
template <typename T>
QList<T*> widgetsOf(QWidget* root)
{
  // The list keeps the order of findChildren, and the tests index into it (buttons[1], chips[3]),
  // so reordering the widgets in the window shifts those indexes. The root itself is not included.
  QList<T*> out;
  for (QWidget* w : root->findChildren<QWidget*>())
    if (auto* t = dynamic_cast<T*>(w)) out << t;
  return out;
}

QList<dravik::ui::RailIconButton*> rail(EditWindow& w)
{
  return widgetsOf<dravik::ui::RailIconButton>(&w);
}

QAbstractButton* byName(EditWindow& w, const char* name)
{
  // Finds buttons on section pages that are not showing as well, and gives null when no button has
  // the name.
  return w.findChild<QAbstractButton*>(QString::fromLatin1(name));
}

using dravik::testkit::shownTexts;
using dravik::testkit::textDifferences;

// "objectName.text" or "objectName.toolTip" to the text it must show.
using ShownTexts = QMap<QString, QString>;
}  // namespace

class TestEditWindow : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void storedPanelWidth_data();
  void storedPanelWidth();
  void railFoldsAndSections();
  void shortcutsAndNullImage();
  void autosaveOrder();
  void dropSides_data();
  void dropSides();
  void pictureDroppedAsData_data();
  void pictureDroppedAsData();
  void pinRectFollowsScreenRatio();
  void cropChipStartsFree();
  void stitchPageFollowsLayers();
  void toolGridFollowsLayoutAndWidth();
  void toolCaptionsAreWhole_data();
  void toolCaptionsAreWhole();
  void openCaptureCutsAndMovesAnnotations();
  void openEditorFollowsLanguageAndTheme_data();
  void openEditorFollowsLanguageAndTheme();
  void sidePagesFitInEveryLanguage_data();
  void sidePagesFitInEveryLanguage();
};

void TestEditWindow::initTestCase() { dravik::testkit::isolateUserFolders(); }

void TestEditWindow::storedPanelWidth_data()
{
  QTest::addColumn<QVariant>("stored");
  QTest::addColumn<int>("expected");
  // The accepted range is 264 to 520 with 304 as the default. Text that is no number is expected
  // at the lower bound, as a zero would be, and not at the default.
  QTest::newRow("none gives the default") << QVariant() << 304;
  QTest::newRow("too wide is bounded") << QVariant(1000) << 520;
  QTest::newRow("too narrow is bounded") << QVariant(100) << 264;
  QTest::newRow("not a number") << QVariant("wide") << 264;
}

void TestEditWindow::storedPanelWidth()
{
  QFETCH(QVariant, stored);
  QFETCH(int, expected);
  QSettings settings;
  // An invalid variant stands for a missing key. The key has to be removed then, since an earlier
  // row may have left a value behind.
  if (stored.isValid())
    settings.setValue("edit/panelWidth", stored);
  else
    settings.remove("edit/panelWidth");
  settings.sync();
  // The braces matter: with round brackets, EditWindow w(SettingsConfig()) would declare a
  // function instead of a window.
  EditWindow w{SettingsConfig()};
  QCOMPARE(w.panelWidth(), expected);
}

void TestEditWindow::railFoldsAndSections()
{
  EditWindow w{SettingsConfig()};
  w.openImage(filled(400, 300));
  // The first three buttons stand for Edit, Crop and Background in that order, as the clicks below
  // show.
  const auto buttons = rail(w);
  QCOMPARE(buttons.size(), 4);
  QVERIFY(buttons[0]->isChecked());
  buttons[0]->click();  // the current section folds the panel
  QVERIFY(!w.sidebarExpanded());
  // While the panel is folded no button is checked, not even that of the section it will come back
  // to.
  for (auto* b : buttons) QVERIFY(!b->isChecked());
  buttons[0]->click();
  QVERIFY(w.sidebarExpanded());
  QVERIFY(buttons[0]->isChecked());
  buttons[1]->click();
  QCOMPARE(w.section(), EditWindow::Crop);
  QCOMPARE(w.canvas()->mode(), EditCanvas::Crop);
  buttons[1]->click();  // crop never folds
  QVERIFY(w.sidebarExpanded());
  // Cancelling leaves the crop page for Edit and keeps the picture at its full 400 by 300.
  byName(w, "editCropCancel")->click();
  QCOMPARE(w.section(), EditWindow::Edit);
  QCOMPARE(w.canvas()->image().size(), QSize(400, 300));
  buttons[2]->click();
  QCOMPARE(w.section(), EditWindow::Background);
  QCOMPARE(w.sectionPanel(EditWindow::Background), w.sectionPanel(EditWindow::Section(2)));
  // A value outside the enum gives a null panel, so callers can test the result.
  QVERIFY(!w.sectionPanel(EditWindow::Section(7)));
}

void TestEditWindow::shortcutsAndNullImage()
{
  EditWindow w{SettingsConfig()};
  QSignalSpy copy(&w, &EditWindow::copyRequested);
  QSignalSpy save(&w, &EditWindow::saveRequested);
  QSignalSpy closed(&w, &EditWindow::closed);
  // A null image leaves the window with nothing to output: the button is disabled, and the
  // shortcuts have to hold back on their own as they do not pass through it.
  w.openImage(QImage());
  QVERIFY(!byName(w, "editCopy")->isEnabled());
  QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(copy.count() + save.count(), 0);

  w.openImage(filled(100, 80));
  QVERIFY(byName(w, "editCopy")->isEnabled());
  QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
  // Copy is sent with Meta and save with Control, so both modifiers are covered. On macOS Qt
  // reports the Command key as Control and the Control key as Meta.
  QTest::keyClick(&w, Qt::Key_C, Qt::MetaModifier);
  QCOMPARE(save.count(), 1);
  QCOMPARE(copy.count(), 1);
  QCOMPARE(copy.first().at(0).value<QImage>().size(), QSize(100, 80));
  // Ctrl+C inside the inline text editor belongs to the editor.
  w.canvas()->setTool(dravik::ToolText);
  QTest::mouseClick(w.canvas(), Qt::LeftButton, {}, w.canvas()->rect().center());
  QVERIFY(w.canvas()->isEditingText());
  // The key goes to the window and not to the text editor, so the window itself must notice that
  // text is being edited. The copy count stays at the 1 from before.
  QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(copy.count(), 1);
  // Closing is not held back by the open text editor, unlike copying.
  QTest::keyClick(&w, Qt::Key_W, Qt::ControlModifier);
  QCOMPARE(closed.count(), 1);
}

void TestEditWindow::autosaveOrder()
{
  EditWindow w{SettingsConfig()};
  QStringList order;
  // Both signals write into one list, so the comparison checks their order as well as their
  // number.
  connect(&w, &EditWindow::autosaveRequested, this, [&] { order << "autosave"; });
  connect(&w, &EditWindow::closed, this, [&] { order << "closed"; });
  w.openImage(filled(100, 80));
  w.canvas()->rotateLeft();  // an edit: the timer runs
  w.openImage(filled(50, 50));  // loading stops it without a request
  w.close();
  // The rotation was pending when the second picture was loaded, and it must not be reported for
  // that new picture, neither by the timer nor on closing.
  QCOMPARE(order, QStringList{"closed"});
  order.clear();
  w.openImage(filled(100, 80));
  w.canvas()->flipHorizontal();
  w.close();
  // With an edit still pending, closing asks for the save first and reports closed after it, so a
  // listener can store the work before the window counts as gone.
  QCOMPARE(order, (QStringList{"autosave", "closed"}));
  order.clear();
  w.openImage(filled(100, 80));
  w.canvas()->flipHorizontal();
  // The window stays open this time, so the request can come from the timer alone.
  QTRY_COMPARE_WITH_TIMEOUT(order, QStringList{"autosave"}, 3000);
}

void TestEditWindow::dropSides_data()
{
  // The offset is measured from the picture's centre in document units. On a 400 by 300 picture
  // the centre is (200, 150), so (150, 10) drops at (350, 160), where the sideways distance is the
  // larger and the side is Right.
  QTest::addColumn<QPointF>("offset");
  QTest::addColumn<int>("side");
  QTest::newRow("right of centre") << QPointF(150, 10) << int(EditCanvas::Right);
  QTest::newRow("left") << QPointF(-150, 10) << int(EditCanvas::Left);
  QTest::newRow("above") << QPointF(5, -120) << int(EditCanvas::Top);
  QTest::newRow("exact centre goes below") << QPointF(0, 0) << int(EditCanvas::Bottom);
}

void TestEditWindow::dropSides()
{
  QFETCH(QPointF, offset);
  QFETCH(int, side);
  QTemporaryDir dir;
  const QString a = dir.filePath("a.png"), b = dir.filePath("b.png"), t = dir.filePath("t.txt");
  QVERIFY(filled(40, 20, Qt::red).save(a));
  QVERIFY(filled(30, 30, Qt::blue).save(b));
  QFile text(t);
  QVERIFY(text.open(QIODevice::WriteOnly));
  text.write("not an image");
  text.close();

  EditWindow w{SettingsConfig()};
  w.openImage(filled(400, 300));
  EditCanvas* cv = w.canvas();
  const QPointF docPoint = QPointF(200, 150) + offset;
  // The point goes from document to canvas and from canvas to window coordinates, because the
  // events are sent to the window.
  const QPoint at = cv->mapTo(&w, cv->view().toWidget(docPoint).toPoint());
  QMimeData mime;
  // The text file sits between two pictures, so the two items expected below show that it is
  // skipped without ending the list.
  mime.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(t), QUrl::fromLocalFile(b)});
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(&w, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(&w, &drop);
  QCOMPARE(w.section(), EditWindow::Stitch);
  const auto& items = cv->document().items;
  QCOMPARE(items.size(), 2);
  QCOMPARE(items[0].image.size(), QSize(40, 20));
  const QRectF base(0, 0, 400, 300);
  const QRectF first = items[0].rect();
  // The first picture must touch the base edge with no gap. With QRectF, right() is x plus width,
  // so the base ends at 400; an integer QRect would say 399.
  switch (side) {
    case EditCanvas::Right: QCOMPARE(first.left(), base.right()); break;
    case EditCanvas::Left: QCOMPARE(first.right(), base.left()); break;
    case EditCanvas::Top: QCOMPARE(first.bottom(), base.top()); break;
    default: QCOMPARE(first.top(), base.bottom()); break;
  }

  // Plain text is turned away when the drag enters, so no drop follows.
  QMimeData empty;
  empty.setText("words");
  QDragEnterEvent refused(at, Qt::CopyAction, &empty, Qt::LeftButton, {});
  QApplication::sendEvent(&w, &refused);
  QVERIFY(!refused.isAccepted());
}

// A picture dropped as data (not a file) goes through the header check: a header claiming a
// huge size is refused with the reason, an odd small one is stitched on.
void TestEditWindow::pictureDroppedAsData_data()
{
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("reason");
  QByteArray small;
  QBuffer buffer(&small);
  buffer.open(QIODevice::WriteOnly);
  filled(17, 9).save(&buffer, "PNG");
  QTest::newRow("60000x60000 header") << dravik::testkit::pngClaiming(60000, 60000)
                                      << QStringLiteral("图片太大，无法打开（60000 × 60000）");
  QTest::newRow("17x9") << small << QString();
}

void TestEditWindow::pictureDroppedAsData()
{
  QFETCH(QByteArray, bytes);
  QFETCH(QString, reason);
  EditWindow w{SettingsConfig()};
  w.openImage(filled(400, 300));
  w.show();
  QMimeData mime;
  mime.setData(QStringLiteral("image/png"), bytes);
  const QPoint at = w.canvas()->mapTo(&w, w.canvas()->rect().center());
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(&w, &enter);
  // The drag is accepted for both rows; the size claimed in the header matters first at the drop.
  QVERIFY(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(&w, &drop);
  const auto& items = w.canvas()->document().items;
  // The items are read straight after sendEvent, with no waiting, so the drop has to be handled
  // completely inside it.
  QCOMPARE(items.size(), reason.isEmpty() ? 1 : 0);
  if (reason.isEmpty()) QCOMPARE(items[0].image.size(), QSize(17, 9));
  auto* notice = dravik::ui::dialogs::DialogSheet::cardOnWindow(&w);
  // One comparison serves both rows: no card gives an empty text, which equals the empty reason of
  // the picture that is stitched on.
  QCOMPARE(notice ? notice->text() : QString(), reason);
}

void TestEditWindow::pinRectFollowsScreenRatio()
{
  EditWindow w{SettingsConfig()};
  w.openImage(filled(1000, 600));
  QSignalSpy pin(&w, &EditWindow::pinRequested);
  byName(w, "editPin")->click();
  QCOMPARE(pin.count(), 1);
  const QRect r = pin.first().at(1).toRect();
  const double ratio = w.canvas()->screen()->devicePixelRatio();
  // The pin is sized in logical pixels, each side rounded to the nearest. At a ratio of 2 this is
  // 500 by 300; at 1.5 it is 667 by 400, as 666.67 rounds up.
  QCOMPARE(r.size(), QSize(int(std::lround(1000 / ratio)), int(std::lround(600 / ratio))));
  // The pin starts at the canvas corner in screen coordinates, not at the corner of the window.
  QCOMPARE(r.topLeft(), w.canvas()->mapToGlobal(QPoint(0, 0)));
}

void TestEditWindow::cropChipStartsFree()
{
  EditWindow w{SettingsConfig()};
  w.openImage(filled(400, 300));
  w.setSection(EditWindow::Crop);
  auto chips = widgetsOf<dravik::ui::Chip>(w.sectionPanel(EditWindow::Crop));
  QCOMPARE(chips.size(), 5);
  chips[3]->click();  // 4:3
  QCOMPARE(w.canvas()->cropRatio(), QString("4:3"));
  // The picture is already 4:3, so the largest crop of that ratio is the whole picture and its
  // size stays the same.
  byName(w, "editCropConfirm")->click();
  QCOMPARE(w.section(), EditWindow::Edit);
  QCOMPARE(w.canvas()->image().size(), QSize(400, 300));
  w.setSection(EditWindow::Crop);
  // Entering crop again goes back to the free ratio, although 4:3 was confirmed the last time.
  QVERIFY(chips[0]->isChecked());
  QCOMPARE(w.canvas()->cropRatio(), QString("free"));
}

void TestEditWindow::stitchPageFollowsLayers()
{
  EditWindow w{SettingsConfig()};
  w.openImage(filled(400, 300));
  // The label and button are fetched once and must stay the same objects while the layers change.
  auto* count = w.findChild<QLabel*>("editStitchCount");
  auto* merge = byName(w, "editStitchMerge");
  QCOMPARE(count->text(), QString("已插入 0 张"));
  QVERIFY(!merge->isEnabled());
  // Starts from another section so that the jump to Stitch made by addStitchImage can be seen.
  w.setSection(EditWindow::Crop);
  for (int i = 0; i < 3; ++i) w.addStitchImage(filled(50, 40));
  QCOMPARE(w.section(), EditWindow::Stitch);
  QCOMPARE(count->text(), QString("已插入 3 张"));
  QVERIFY(merge->isEnabled());
  merge->click();
  QCOMPARE(count->text(), QString("已插入 0 张"));
  QVERIFY(!merge->isEnabled());
  // Merging is one undo step: a single undo brings all three layers back, and the count follows
  // the canvas without a click on this page.
  w.canvas()->undo();
  QCOMPARE(count->text(), QString("已插入 3 张"));
  QSignalSpy capture(&w, &EditWindow::stitchCaptureRequested);
  byName(w, "editStitchCapture")->click();
  QCOMPARE(capture.count(), 1);
}

void TestEditWindow::toolGridFollowsLayoutAndWidth()
{
  EditWindow w{SettingsConfig()};
  // Lists the tools on the edit page whose tiles would show if the window did. The window is not
  // shown here, so isVisible() would be false for all of them, while isVisibleTo looks just at the
  // widgets in between.
  auto tiles = [&] {
    QList<int> tools;
    for (auto* t : widgetsOf<dravik::ui::ToolTile>(w.sectionPanel(EditWindow::Edit)))
      if (t->isVisibleTo(&w)) tools << t->property("dravikTool").toInt();
    return tools;
  };
  QCOMPARE(tiles().size(), 12);
  auto* pen = [&]() -> QAbstractButton* {
    for (auto* t : widgetsOf<dravik::ui::ToolTile>(&w))
      if (t->property("dravikTool").toInt() == dravik::ToolPen) return t;
    return nullptr;
  }();
  QVERIFY(pen);
  auto* styleGroup = w.findChild<QWidget*>("styleGroup");
  QVERIFY(!styleGroup->isVisibleTo(&w));
  pen->click();
  QCOMPARE(w.canvas()->tool(), dravik::ToolPen);
  QVERIFY(styleGroup->isVisibleTo(&w));
  // A second click on the chosen tool puts it down, and the style group goes away with it.
  pen->click();
  QCOMPARE(w.canvas()->tool(), dravik::ToolNone);
  QVERIFY(!pen->isChecked());
  QVERIFY(!styleGroup->isVisibleTo(&w));
  // Entering crop puts the tool down, and the tile follows.
  w.openImage(filled(100, 80));
  pen->click();
  w.setSection(EditWindow::Crop);
  QVERIFY(!pen->isChecked());
}

void TestEditWindow::toolCaptionsAreWhole_data()
{
  dravik::testkit::addLanguageRows();
}

// Every tool tile's caption reads whole in every language: on one or two lines, each within
// the tile, never cut short ("Smart-Radie…" in German).
void TestEditWindow::toolCaptionsAreWhole()
{
  QFETCH(QString, language);
  dravik::TranslationManager translation;
  // Applied before the window is built, so its captions are made in this language. The manager is
  // declared first and therefore outlives the window.
  translation.apply(language);
  EditWindow w{SettingsConfig()};
  QStringList cut;
  for (auto* tile : widgetsOf<dravik::ui::ToolTile>(&w)) {
    const QStringList lines = tile->captionLines();
    QFont f = tile->font();
    // The caption is measured at the pixel size the tile reports for it, which can differ from the
    // size of the tile's own font.
    f.setPixelSize(tile->captionPixelSize());
    const QFontMetrics fm(f);
    QString joined;
    for (const QString& line : lines) {
      // Undoes the line break: a line ending in a hyphen was split inside a word and is joined
      // directly, others get a space. "Smart-" and "Radierer" give "Smart-Radierer"; a shortened
      // caption would not match the full text.
      if (!joined.isEmpty() && !joined.endsWith(QLatin1Char('-'))) joined += QLatin1Char(' ');
      joined += line;
      if (fm.horizontalAdvance(line) > tile->width() - 2)
        cut << QStringLiteral("%1 wider than the tile").arg(line);
    }
    if (joined != tile->text() || lines.size() > 2)
      cut << QStringLiteral("「%1」 drawn as 「%2」").arg(tile->text(), lines.join(QLatin1Char('|')));
  }
  // Failures are gathered first, so one run names every caption that does not fit in this
  // language.
  QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void TestEditWindow::openCaptureCutsAndMovesAnnotations()
{
  EditWindow w{SettingsConfig()};
  const QString shapes =
      R"([{"type":"rect","x":60,"y":40,"w":20,"h":10,"color":"#FF0000","thickness":3}])";
  // The cut is given in logical units and scaled by 2: (50, 30, 100, 100) becomes 200 by 200
  // pixels starting at (100, 60). The shape at (60, 40) moves to (10, 10) within the cut and
  // scales to (20, 20).
  w.openCapture(filled(400, 300), QRectF(50, 30, 100, 100), 2.0, shapes, "{}");
  QCOMPARE(w.canvas()->image().size(), QSize(200, 200));
  const auto& model = w.canvas()->annotationEditor();
  QCOMPARE(int(model.shapes().size()), 1);
  const QRectF b = *model.shapes().front()->boundingRect();
  QCOMPARE(b.topLeft(), QPointF(20, 20));
  // Shapes and canvas have separate undo histories, and both must be empty: cutting and moving on
  // opening is not something the user can undo.
  QVERIFY(!model.canUndo());
  QVERIFY(!w.canvas()->canUndo());
}

void TestEditWindow::openEditorFollowsLanguageAndTheme_data()
{
  QTest::addColumn<QString>("from");
  QTest::addColumn<QString>("to");
  QTest::addColumn<QString>("theme");
  // Literal texts expected in the target language, keyed by widget and property. They would catch
  // a text that is wrong in both windows, which comparing the two cannot.
  QTest::addColumn<ShownTexts>("wanted");
  // Bars, rail, side pages and the status line kept the language the window was opened in.
  QTest::newRow("English light to German dark")
      << QStringLiteral("en") << QStringLiteral("de") << QStringLiteral("dark")
      << ShownTexts{{"editCopy.text", "Kopieren"},
                    {"editSave.toolTip", "Speichern"},
                    {"editSideCollapse.toolTip", "Seitenleiste ausblenden"},
                    {"editRotate.text", "90° nach links drehen"},
                    {"editStitchMerge.text", "Zusammenführen"},
                    {"editStitchCount.text", "0 Bilder eingefügt"}};
  QTest::newRow("German dark to English light")
      << QStringLiteral("de") << QStringLiteral("en") << QStringLiteral("light")
      << ShownTexts{{"editCopy.text", "Copy"},
                    {"editSave.toolTip", "Save"},
                    {"editSideCollapse.toolTip", "Hide sidebar"},
                    {"editRotate.text", "Rotate 90° left"},
                    {"editStitchMerge.text", "Merge"},
                    {"editStitchCount.text", "0 images inserted"}};
}

// A language and theme change reaches an open editor in place: the picture, its annotation,
// the undo history, the selection and the view stay as they were, and every text and colour is
// what a window opened after the change shows.
void TestEditWindow::openEditorFollowsLanguageAndTheme()
{
  QFETCH(QString, from);
  QFETCH(QString, to);
  QFETCH(QString, theme);
  QFETCH(ShownTexts, wanted);
  dravik::TranslationManager translations;
  // apply returns the language it ended up with, so this stops the test if the requested one was
  // not taken.
  QCOMPARE(translations.apply(from), from);
  SettingsConfig config;
  // The window starts in the opposite theme, so that applying the wanted one is a real change.
  config.theme = theme == QLatin1String("dark") ? QStringLiteral("light") : QStringLiteral("dark");
  const QImage picture = filled(400, 300, QColor(40, 120, 200));
  EditWindow open{config};
  open.resize(1220, 780);
  open.openImage(picture);
  QVERIFY(QTest::qWaitForWindowExposed(&open));
  EditCanvas* canvas = open.canvas();
  canvas->setTool(dravik::ToolRect);
  // Goes through the canvas view at every call, so a document point lands right whatever the
  // current zoom and offset are.
  const auto at = [canvas](QPointF doc) { return canvas->view().toWidget(doc).toPoint(); };
  QTest::mousePress(canvas, Qt::LeftButton, {}, at(QPointF(100, 100)));
  QTest::mouseMove(canvas, at(QPointF(140, 120)));
  QTest::mouseMove(canvas, at(QPointF(180, 150)));
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, at(QPointF(180, 150)));
  // Moves the view away from how the picture opened; a reset to that state would then show in the
  // scale and offset compared later.
  canvas->zoomBy(1.25);
  const auto& model = canvas->annotationEditor();
  QCOMPARE(int(model.shapes().size()), 1);
  QVERIFY(canvas->canUndo());
  // The pointer is kept to check that the same shape object survives, not a copy rebuilt from
  // stored data.
  const dravik::BaseShape* selected = model.selectedShape();
  QVERIFY(selected);
  const int undoDepth = canvas->canvasUndoDepth();
  const dravik::ui::ViewTransform view = canvas->view();
  const QStringList before = shownTexts(&open);

  // As the program does it: the settings handler passes the theme on, then the language changes.
  config.theme = theme;
  open.applySettings(config);
  QCOMPARE(translations.apply(to), to);
  // The reference window is built after the change and given the same size, picture, tool and
  // zoom, so that its texts should differ from the open one's in nothing but a missed update.
  EditWindow fresh{config};
  fresh.resize(open.size());
  fresh.openImage(picture);
  QVERIFY(QTest::qWaitForWindowExposed(&fresh));
  fresh.canvas()->setTool(dravik::ToolRect);
  fresh.canvas()->zoomBy(1.25);
  // Guards the comparison that follows: had the change altered no text, two windows in the old
  // language would match as well.
  QVERIFY(shownTexts(&fresh) != before);
  // Polls, as the open window may take up the new language through events that are handled later.
  QTRY_COMPARE_WITH_TIMEOUT(textDifferences(&open, &fresh), QString(), 3000);

  // Nothing of the work in the window was lost.
  QCOMPARE(canvas->image(), picture);
  QCOMPARE(int(model.shapes().size()), 1);
  QCOMPARE(model.selectedShape(), selected);
  QCOMPARE(canvas->canvasUndoDepth(), undoDepth);
  QVERIFY(canvas->canUndo());
  QCOMPARE(canvas->view().scale, view.scale);
  QCOMPARE(canvas->view().offset, view.offset);

  // Both windows go through the sections in step. The round ends with Crop and then Edit, so the
  // open window is back on the page it started from.
  for (const EditWindow::Section section :
       {EditWindow::Stitch, EditWindow::Background, EditWindow::Crop, EditWindow::Edit}) {
    open.setSection(section);
    fresh.setSection(section);
    const QString name = QStringLiteral("section %1").arg(int(section));
    QTRY_VERIFY2_WITH_TIMEOUT(
        textDifferences(&open, &fresh).isEmpty(),
        qPrintable(name + QLatin1String(": ") + textDifferences(&open, &fresh)), 3000);
    // Colours and layout of the page, in the new theme and language. The background page is
    // made anew on every choice and is compared by its texts only.
    if (section != EditWindow::Background)
      QVERIFY2(open.sectionPanel(section)->grab().toImage() ==
                   fresh.sectionPanel(section)->grab().toImage(),
               qPrintable(name));
  }
  for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
    // Splits a key at its dot: "editSave.toolTip" gives the object name "editSave" and the
    // property "toolTip", which is then read by name from the widget.
    const QString objectName = it.key().section(QLatin1Char('.'), 0, 0);
    const QString field = it.key().section(QLatin1Char('.'), 1);
    const QWidget* widget = open.findChild<QWidget*>(objectName);
    QVERIFY2(widget, qPrintable(objectName));
    QCOMPARE(widget->property(field.toLatin1().constData()).toString(), it.value());
  }
  // Checked again after the round: visiting the pages, crop included, must add no undo step and
  // lose no shape.
  QCOMPARE(int(model.shapes().size()), 1);
  QCOMPARE(canvas->canvasUndoDepth(), undoDepth);
}

void TestEditWindow::sidePagesFitInEveryLanguage_data()
{
  dravik::testkit::addLanguageRows();
}

// Every side page lies within the side panel at its narrowest and default widths: the stitch
// page's two buttons side by side reached past the panel in German, cutting "Bild importieren"
// and the switch and merge button below them.
void TestEditWindow::sidePagesFitInEveryLanguage()
{
  QFETCH(QString, language);
  dravik::TranslationManager translation;
  translation.apply(language);
  for (const int width : {EditWindow::kMinPanelWidth, EditWindow::kDefaultPanelWidth}) {
    // Stored before the window is built, which is when the width is taken up, so each pass needs a
    // new window.
    QSettings().setValue("edit/panelWidth", width);
    EditWindow w{SettingsConfig()};
    w.resize(1220, 780);
    w.openImage(filled(400, 300));
    // The window has to be on screen before the pages are measured, or the layout may not have its
    // final sizes.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (const EditWindow::Section section :
         {EditWindow::Edit, EditWindow::Crop, EditWindow::Stitch}) {
      w.setSection(section);
      QWidget* page = w.sectionPanel(section);
      QTRY_VERIFY(page->isVisible());
      // Gives one text for each widget that reaches past the page; an empty list means that the
      // page fits.
      const QStringList past = dravik::testkit::overflowsIn(page);
      QVERIFY2(past.isEmpty(), qPrintable(QStringLiteral("width %1, section %2: %3")
                                              .arg(width)
                                              .arg(int(section))
                                              .arg(past.join(QStringLiteral("; ")))));
    }
  }
  // Takes the stored width away again, so a window opened later gets the default.
  QSettings().remove("edit/panelWidth");
}

// Supplies main() with an application object. The moc file is included below because the class
// with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestEditWindow)
#include "tst_editwindow.moc"
