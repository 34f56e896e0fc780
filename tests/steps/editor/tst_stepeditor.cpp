// The step guide editor on guide folders the tests write: document edits with undo, reorder,
// cover, mosaic boxes across steps, import, format commands, exports checked by outside tools,
// the export guard and write failures, and the layout arithmetic of the previews.

#include "annotation/baseshape.h"
#include "cloud/busycard.h"
#include "editor/editcanvas.h"
#include "steps/editor/stepeditorwindow.h"
#include "steps/editor/stepimportdialog.h"
#include "steps/editor/steplistview.h"
#include "steps/editor/steppagemetrics.h"
#include "steps/editor/steppreviews.h"
#include "steps/editor/steppreviewwindow.h"
#include "steps/guidejson.h"
#include "steps/guidestore.h"
#include "steps/stepmosaics.h"
#include "testkit/eachlanguage.h"
#include "testkit/showntexts.h"
#include "tests/testkit/testkit.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/menupanel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTextList>
#include <QTimer>
#include <QToolButton>

using namespace dravik;
using dravik::ui::StepEditorWindow;

namespace {

// A picture of one solid colour, so that a test can tell from a single sampled pixel which step
// was drawn, even after scaling.
QImage picture(int w, int h, QColor colour)
{
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(colour);
  return image;
}

// A guide of `count` image steps titled "步骤 1" …, each picture w x h.
QString makeGuide(const QString& root, const QString& name, int count, QSize size = {320, 200},
                  const QString& title = QStringLiteral("测试指南"))
{
  const QString dir = QDir(root).filePath(name);
  QDir().mkpath(dir);
  steps::StepDoc doc;
  doc.title = title;
  // A fixed creation time: coverLogoAndExportOptions expects the date 2026-10-21 from it when the
  // cover's own date is blank.
  doc.createdAt = QDateTime(QDate(2026, 10, 21), QTime(9, 30));
  for (int i = 0; i < count; ++i) {
    steps::StepItem step;
    step.id = steps::newId();
    // The number is padded to three digits, so the first step gets step-001.png. Tests that remove
    // or occupy a picture file rely on this pattern.
    step.image = QStringLiteral("step-%1.png").arg(i + 1, 3, 10, QLatin1Char('0'));
    step.title = QStringLiteral("步骤 %1").arg(i + 1);
    // The point lies inside the default 320 x 200 picture.
    step.click = QPointF(120, 80);
    // The red part tells the steps apart: step 1 gets 0, step 3 gets 80, and step 8 wraps to 280 %
    // 255 = 25. The import test looks for step 1's colour (0, 120, 200) in a thumbnail.
    steps::writeImage(dir, step.image, picture(size.width(), size.height(), QColor(40 * i % 255, 120, 200)));
    doc.steps.append(step);
  }
  steps::saveGuide(doc, dir);
  return dir;
}

// Runs one export to its end: its outcome, and the reason of a failure in `error`.
bool exportAndWait(StepEditorWindow* e, int format, const QString& path, QString* error)
{
  // The spy has to listen before the export starts, or a signal sent early would be missed and the
  // wait below would run to its limit.
  QSignalSpy finished(e, &StepEditorWindow::exportFinished);
  // A refused start sends no signal to wait for; startExport has already put its reason into
  // `error`.
  if (!e->startExport(format, path, error)) return false;
  // The wait runs the event loop, which timers of the caller need as well:
  // cancelWhileWritingKeepsTheTarget cancels from inside it.
  if (!finished.wait(120000)) {
    *error = QStringLiteral("the export never ended");
    return false;
  }
  *error = finished.first().at(2).toString();
  // The signal carries the target path, the success flag and the reason, in this order. A
  // cancelled export gives false with an empty reason, which sets it apart from a real failure.
  return finished.first().at(1).toBool();
}

// Reads the guide from disk, not from an open editor, so it shows what has been saved so far. The
// result of the load is ignored; callers index the steps only where the guide is known to be
// readable.
steps::StepDoc readGuide(const QString& dir)
{
  steps::StepDoc doc;
  steps::loadGuide(dir, &doc);
  return doc;
}

// The titles in step order: comparing two such lists checks the order and the number of steps at
// once.
QStringList titles(const steps::StepDoc& doc)
{
  QStringList out;
  for (const steps::StepItem& s : doc.steps) out.append(s.title);
  return out;
}

// A drop-down menu's entries count whether it is open or not.
bool menuEntries(const QWidget* w, QStringList& out)
{
  // For a widget that is not a MenuPanel this returns false and leaves `out` as it was. The two
  // functions below hand it to the test kit, which knows nothing of this menu class by itself.
  const auto* menu = qobject_cast<const ui::MenuPanel*>(w);
  if (!menu) return false;
  for (const ui::MenuPanel::Item& item : menu->items()) out << item.text;
  return true;
}

// Every text, tool tip, hint text and menu entry the window shows, sorted.
QStringList shownTexts(const QWidget* window)
{
  return testkit::shownTexts(window, menuEntries);
}

// Takes the same menu callback as shownTexts, so both ways of comparing windows count menu entries
// alike. An empty result means that the two windows show the same texts.
QString textDifferences(const QWidget* shownBy, const QWidget* wantedFrom)
{
  return testkit::textDifferences(shownBy, wantedFrom, menuEntries);
}

// "objectName.property" to the text it must show.
using ShownTexts = QMap<QString, QString>;

// Builds a step's annotation text with one mosaic box in it. The id is new on each call, so two
// boxes from here can match by their geometry but not by their id.
QString mosaicAnn(double x, double y, double w, double h)
{
  QJsonObject box{{"type", "mosaic"}, {"mosaicMode", "mosaic"}, {"id", steps::newId()},
                  {"x", x}, {"y", y}, {"w", w}, {"h", h}};
  return QString::fromUtf8(QJsonDocument(QJsonArray{box}).toJson(QJsonDocument::Compact));
}

}  // namespace

// Each test writes guides of its own and opens them in a new editor, so the tests do not depend on
// each other's documents. A new test needs a folder name not yet used under m_root: makeGuide
// would otherwise write into the guide that is already there.
class TestStepEditor : public QObject {
  Q_OBJECT

 private:
  // Holds the guide folders of the tests and goes away with the test object. It must not get a
  // doc.json of its own, because the import test expects this folder to be refused as a guide.
  QTemporaryDir m_root;
  // A failed open is only logged here: the QVERIFY and QCOMPARE macros contain a bare return and
  // do not compile in a function that returns a value.
  std::unique_ptr<StepEditorWindow> newEditor(const QString& dir)
  {
    auto editor = std::make_unique<StepEditorWindow>(SettingsConfig::defaults());
    editor->setOpenAfterExport(false);
    QString error;
    if (!editor->openDocument(dir, &error)) qWarning() << "open failed" << error;
    return editor;
  }

 private slots:
  // Qt Test runs this slot once before the tests and runs none of them if it fails. The user
  // folders are redirected before the first editor is made.
  void initTestCase()
  {
    testkit::isolateUserFolders();
    QVERIFY(m_root.isValid());
  }

  // Runs the step operations one after another on the same document, so each expected row and undo
  // depth depends on the lines before it.
  void stepOperationsUndoAndRedo()
  {
    const QString dir = makeGuide(m_root.path(), "ops", 3);
    auto e = newEditor(dir);
    QCOMPARE(e->currentIndex(), 0);
    QCOMPARE(e->stepList()->count(), 3);

    // The first argument is the row after which the new step goes, the second its callout kind, 0
    // for a plain text step. So insertStep(0, 0) fills row 1 and moves 步骤 2 to row 2.
    e->insertStep(0, 0);
    QCOMPARE(titles(e->document()), QStringList({"步骤 1", "新步骤", "步骤 2", "步骤 3"}));
    QCOMPARE(e->currentIndex(), 1);
    e->insertStep(1, 2);  // a warning block with an empty title
    QCOMPARE(e->document().steps.at(2).callout, 2);
    QVERIFY(e->document().steps.at(2).title.isEmpty());

    // The copy shares the picture file of its original and differs in its id. This is one reason
    // why deleting a step must leave the file alone: another step may still show it.
    e->duplicateStep(0);
    QCOMPARE(e->document().steps.at(1).image, e->document().steps.at(0).image);
    QVERIFY(e->document().steps.at(1).id != e->document().steps.at(0).id);

    // Six steps exist by now (three, two inserted, one copy), so row 5 is the last. The original
    // 步骤 1 goes there while its copy stays in row 0.
    e->moveStep(0, 5);
    QCOMPARE(e->document().steps.last().title, QStringLiteral("步骤 1"));
    e->moveStep(0, 99);  // out of range: nothing
    // Two insertions, one copy and one move make four entries; the refused move leaves none.
    QCOMPARE(e->undoDepth(), 4);

    // Deleting the current last step selects the new last one; the picture file stays.
    e->selectStep(5);
    // Kept as a copy, because the step it comes from is deleted in the next line.
    const QString lastImage = e->document().steps.at(5).image;
    e->deleteStep(e->document().steps.at(5).id);
    QCOMPARE(e->currentIndex(), 4);
    QCOMPARE(e->toastText(), QStringLiteral("已删除一个步骤（Ctrl+Z / 撤销可恢复）"));
    QVERIFY(QFileInfo::exists(QDir(dir).filePath(lastImage)));

    QVERIFY(e->undo());
    QCOMPARE(e->document().steps.size(), 6);
    QCOMPARE(e->document().steps.last().image, lastImage);
    QVERIFY(e->redo());
    QCOMPARE(e->document().steps.size(), 5);
    // undo returns false once the history is empty, which ends the loop. Getting back to the three
    // original titles shows that the four operations are undone without a trace.
    while (e->undo()) {}
    QCOMPARE(titles(e->document()), QStringList({"步骤 1", "步骤 2", "步骤 3"}));
    QVERIFY(!e->undo());

    // Deleting every step leaves the placeholder and a disabled export.
    for (int i = 0; i < 3; ++i) e->deleteStep(e->document().steps.first().id);
    // An index of -1 stands for no current step.
    QCOMPARE(e->currentIndex(), -1);
    QCOMPARE(e->placeholderText(), QStringLiteral("还没有步骤。点左侧的「＋」添加。"));
    QVERIFY(!e->findChild<QWidget*>("exportSteps")->isEnabled());
  }

  // Covers how hiding, nesting and callouts limit each other, and the numbers the step list shows
  // as a result.
  void subStepsHidingAndCallouts()
  {
    const QString dir = makeGuide(m_root.path(), "nest", 3);
    auto e = newEditor(dir);
    // The setters below take ids, which stay with a step when rows shift, while insertStep takes a
    // row.
    const QString first = e->document().steps.at(0).id;
    const QString second = e->document().steps.at(1).id;

    e->setStepHidden(first, true);
    e->setSubStep(first, true);  // row 0 is refused even when hidden
    QCOMPARE(e->toastText(), QStringLiteral("第一步不能是子步骤"));
    QVERIFY(!e->document().steps.at(0).sub);

    e->setSubStep(second, true);
    QVERIFY(e->document().steps.at(1).sub);
    // Step 1 is hidden: step 2 becomes the first main step, step 3 stays 2.
    QCOMPARE(e->stepList()->item(1)->data(ui::StepListView::NumberRole).toInt(), 1);
    // A hidden step carries the number 0 and uses up no number of the steps after it.
    QCOMPARE(e->stepList()->item(0)->data(ui::StepListView::NumberRole).toInt(), 0);

    // A callout block of kind 1 behind the last step, so it lands in row 3.
    e->insertStep(2, 1);
    const QString tip = e->document().steps.at(3).id;
    e->setSubStep(tip, true);  // callout blocks never nest
    QVERIFY(!e->document().steps.at(3).sub);
    e->setCallout(tip, 3);
    QCOMPARE(e->document().steps.at(3).callout, 3);
    e->setCallout(second, 1);  // image steps have no callout kind
    QCOMPARE(e->document().steps.at(1).callout, 0);
    // Inserting has made the new block the current step, and a callout block has the note preview
    // as its page in the centre.
    QCOMPARE(e->centrePage(), static_cast<QWidget*>(e->notePreview()));
    // The page was already open when the kind went from 1 to 3, so setCallout has to refresh it.
    QCOMPARE(e->notePreview()->content().calloutKind, 3);

    // The list's own menu for a callout block leaves out the nesting entry.
    e->stepList()->openContextMenu(3, QPoint(10, 10));
    QVERIFY(e->stepList()->contextMenu());
    QStringList texts;
    for (const auto& item : e->stepList()->contextMenu()->items()) texts << item.text;
    QVERIFY(!texts.contains(QStringLiteral("设为子步骤")));
    // A callout block can still be turned back into a plain text step from this menu.
    QVERIFY(texts.contains(QStringLiteral("普通文字步骤")));
  }

  // Follows the undo snapshots of typed text on a clock the test sets by hand. Quick edits of the
  // same text share one snapshot; a pause, another step or another field starts a new one.
  void textEditsCoalesceAndTheHistoryIsCapped()
  {
    const QString dir = makeGuide(m_root.path(), "coalesce", 2);
    auto e = newEditor(dir);
    qint64 clock = 1000;
    // The editor asks this function for the time, so pauses are made by adding to `clock` instead
    // of waiting.
    e->setClock([&clock] { return clock; });

    e->setStepText(0, "a", "");
    clock += 500;
    e->setStepText(0, "ab", "");
    clock += 800;
    e->setStepText(0, "abc", "");
    // The edits come at 1000, 1500 and 2300 ms. The last is 1300 ms after the first but 800 ms
    // after the one before it, so the pause counts from the latest edit and a steady typist stays
    // in one snapshot.
    QCOMPARE(e->undoDepth(), 1);
    clock += 901;
    e->setStepText(0, "abcd", "");
    // The gap was 901 ms this time, just long enough to end the run.
    QCOMPARE(e->undoDepth(), 2);
    e->setStepText(1, "other", "");  // another step: a new snapshot
    QCOMPARE(e->undoDepth(), 3);

    e->setDocumentTitle("T1");
    clock += 100;
    e->setDocumentTitle("T2");
    // The two title edits lie 100 ms apart and add one entry between them, so the undo below goes
    // past T1 straight to the first title.
    QCOMPARE(e->undoDepth(), 4);
    QVERIFY(e->undo());
    QCOMPARE(e->document().title, QStringLiteral("测试指南"));

    // Three entries are left after the undo, and quick moves are not merged as typing is. Together
    // with these 31 that would make 34, so the cap is reached as long as kMaxUndo is no larger
    // than that.
    for (int i = 0; i < 31; ++i) e->moveStep(0, 1);
    QCOMPARE(e->undoDepth(), StepEditorWindow::kMaxUndo);
  }

  // Two different edits made right after each other must lead to a single write, and that write
  // must come by itself after a delay.
  void autosaveWritesOnceAfterABurst()
  {
    const QString dir = makeGuide(m_root.path(), "autosave", 2);
    auto e = newEditor(dir);
    QSignalSpy saved(e.get(), &StepEditorWindow::documentSaved);
    e->setStepText(0, "改过的标题", "说明");
    e->setStepHidden(e->document().steps.at(1).id, true);
    // The file still holds the old title here: edits first live in memory, and isSavePending tells
    // that a write is due.
    QCOMPARE(readGuide(dir).steps.at(0).title, QStringLiteral("步骤 1"));
    QVERIFY(e->isSavePending());
    // Polls the file itself, since the write comes from the event loop some time later.
    QTRY_COMPARE_WITH_TIMEOUT(readGuide(dir).steps.at(0).title, QStringLiteral("改过的标题"), 3000);
    QVERIFY(readGuide(dir).steps.at(1).hidden);
    QVERIFY(!e->isSavePending());
    // Once per write, so that the history learns the guide's new title and count while it is
    // still open.
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.at(0).at(0).toString(), dir);

    // Reopening the same guide keeps the edits and starts a fresh history.
    QSignalSpy closed(e.get(), &StepEditorWindow::documentClosed);
    QVERIFY(e->openDocument(dir));
    // Opening the same folder again does not count as closing the document, so listeners get no
    // documentClosed.
    QCOMPARE(closed.count(), 0);
    QCOMPARE(e->undoDepth(), 0);
    QCOMPARE(e->document().steps.at(0).title, QStringLiteral("改过的标题"));
  }

  // An order is accepted when it names each present id exactly once and differs from the current
  // order.
  void reorder_data()
  {
    QTest::addColumn<QList<int>>("order");  // indexes into the ids; -1 an unknown id
    QTest::addColumn<bool>("accepted");
    QTest::newRow("reversed") << QList<int>{2, 1, 0} << true;
    QTest::newRow("shorter list") << QList<int>{1, 0} << false;
    QTest::newRow("an id twice") << QList<int>{0, 0, 1} << false;
    QTest::newRow("unknown id") << QList<int>{0, 1, -1} << false;
    // A valid list, but it changes nothing: it is answered with false and leaves no undo entry
    // behind.
    QTest::newRow("same order") << QList<int>{0, 1, 2} << false;
  }

  void reorder()
  {
    QFETCH(QList<int>, order);
    QFETCH(bool, accepted);
    // The row's tag is part of the folder name, so the data rows do not write into each other's
    // guide.
    const QString dir = makeGuide(m_root.path(), QString("reorder-%1").arg(QTest::currentDataTag()), 3);
    auto e = newEditor(dir);
    QStringList ids;
    // An index of -1 becomes an id that no step has; the other indexes become the ids of this
    // freshly written guide.
    for (int i : order) ids << (i < 0 ? QStringLiteral("nope") : e->document().steps.at(i).id);
    const QStringList before = titles(e->document());
    QCOMPARE(e->reorderSteps(ids), accepted);
    QCOMPARE(e->undoDepth(), accepted ? 1 : 0);
    if (accepted) {
      QCOMPARE(titles(e->document()), QStringList({"步骤 3", "步骤 2", "步骤 1"}));
      // The first step was current in row 0; after the reversal it stands in row 2 and is still
      // the current one.
      QCOMPARE(e->currentIndex(), 2);  // the current step follows its id
      QVERIFY(e->undo());
    }
    // Holds for both outcomes: an accepted order has just been undone, a refused one must have
    // left the document alone.
    QCOMPARE(titles(e->document()), before);
    // The list widget must keep its three rows too, also after a refusal.
    QCOMPARE(e->stepList()->ids().size(), 3);
  }

  // Covers how a logo file is replaced and removed, which values the export falls back to, and
  // that a logo name pointing out of the guide folder does no harm to the file it names.
  void coverLogoAndExportOptions()
  {
    const QString dir = makeGuide(m_root.path(), "cover", 1);
    // A stray name in doc.json must never lead to deleting that file.
    QFile bystander(QDir(m_root.path()).filePath("keep.png"));
    QVERIFY(bystander.open(QIODevice::WriteOnly));
    bystander.write("x");
    bystander.close();
    steps::StepDoc doc = readGuide(dir);
    // Seen from the guide folder this is the keep.png written above, one level up.
    doc.cover.logo = QStringLiteral("../keep.png");
    doc.cover.accent = QStringLiteral("#2ea04f");
    steps::saveGuide(doc, dir);

    auto e = newEditor(dir);
    e->showCover();
    QVERIFY(e->isCoverShown());
    QCOMPARE(e->centrePage(), static_cast<QWidget*>(e->coverPreview()));
    // The document holds the colour in small letters and the button's name has it in capitals; the
    // marked button must be found all the same.
    auto* green = e->findChild<QWidget*>("coverAccent_2EA04F");
    QVERIFY(green->styleSheet().contains("3px solid"));

    // A copy to edit: the document's own cover changes when setCover accepts it.
    steps::GuideCover cover = e->document().cover;
    cover.enabled = true;
    cover.subtitle = QStringLiteral("入职手册");
    // Nothing but spaces counts as no date, so the export options below fall back to the day the
    // guide was created.
    cover.dateText = QStringLiteral("   ");
    // The last argument says that the logo is to change as well. The picture is stored under the
    // fixed name cover-logo.png, which takes the place of the stray name.
    QVERIFY(e->setCover(cover, picture(120, 40, Qt::red), true));
    QCOMPARE(e->document().cover.logo, QStringLiteral("cover-logo.png"));
    QVERIFY(QFileInfo::exists(QDir(dir).filePath("cover-logo.png")));
    steps::ExportOptions options = e->buildExportOptions();
    QVERIFY(options.cover);
    QCOMPARE(options.date, QStringLiteral("2026-10-21"));
    QCOMPARE(options.logo.size(), QSize(120, 40));
    QCOMPARE(options.accent, QColor("#2ea04f"));

    // Undo of step operations never touches the cover.
    e->insertStep(0, 0);
    QVERIFY(e->undo());
    QCOMPARE(e->document().cover.subtitle, QStringLiteral("入职手册"));

    // A null picture together with true takes the logo away: its name in the document and its file
    // in the guide folder.
    QVERIFY(e->setCover(e->document().cover, QImage(), true));
    QVERIFY(e->document().cover.logo.isEmpty());
    QVERIFY(!QFileInfo::exists(QDir(dir).filePath("cover-logo.png")));
    // The bystander was named as the logo when the guide was opened, and has outlived both the
    // replacement and the removal.
    QVERIFY(bystander.exists());

    cover = e->document().cover;
    cover.accent = QStringLiteral("not-a-colour");
    e->setCover(cover, QImage(), false);
    // A colour that cannot be parsed does not stop the export; the options carry the default
    // accent instead.
    QCOMPARE(e->buildExportOptions().accent, QColor(0, 125, 255));
    // Selecting a step is also the way back from the cover page.
    e->selectStep(0);
    QVERIFY(!e->isCoverShown());
  }

  // One box on a 320 x 200 picture is applied to a step of the same size that has none and to a
  // step of twice the size that already has it.
  void mosaicToAllSteps()
  {
    const QString dir = makeGuide(m_root.path(), "mosaic", 3);
    steps::StepDoc doc = readGuide(dir);
    doc.steps[0].ann = mosaicAnn(10, 20, 100, 50);
    // The third step has twice the size and already holds the scaled box, 0.8 px off.
    steps::writeImage(dir, doc.steps[2].image, picture(640, 400, Qt::gray));
    // The box (10, 20, 100, 50) doubled is (20, 40, 200, 100). An x of 20.8 is close enough to
    // count as the same box, so this step must not get a second one.
    doc.steps[2].ann = mosaicAnn(20.8, 40, 200, 100);
    steps::saveGuide(doc, dir);
    auto e = newEditor(dir);

    e->selectStep(1);
    // Starts at a value no run can produce, which shows that the call writes it even when nothing
    // changes.
    int changed = -1;
    // The return value counts the boxes applied, `changed` the steps that got any. The current
    // step has no box here, so both are 0 and the toast tells the user what to do first.
    QCOMPARE(e->applyMosaicToAllSteps(&changed), 0);
    QCOMPARE(changed, 0);
    QCOMPARE(e->toastText(), QStringLiteral("先在当前步骤上用「马赛克」框住要遮住的内容"));

    e->selectStep(0);
    QCOMPARE(e->applyMosaicToAllSteps(&changed), 1);
    QCOMPARE(changed, 1);
    QCOMPARE(e->toastText(), QStringLiteral("已把 1 处打码应用到 1 个步骤"));
    const QJsonArray boxes = steps::mosaicShapes(e->document().steps.at(1).ann);
    QCOMPARE(boxes.size(), 1);
    // Both pictures have the same size, so the width arrives unscaled.
    QCOMPARE(boxes.at(0).toObject().value("w").toDouble(), 100.0);
    QCOMPARE(steps::mosaicShapes(e->document().steps.at(2).ann).size(), 1);

    QCOMPARE(e->applyMosaicToAllSteps(&changed), 0);
    QCOMPARE(changed, 0);
    QCOMPARE(e->toastText(), QStringLiteral("所有步骤都已经有这些打码了"));
    // One undo is enough: the run that changed a step made one entry, and the runs before and
    // after it made none.
    QVERIFY(e->undo());
    QVERIFY(steps::mosaicShapes(e->document().steps.at(1).ann).isEmpty());
  }

  // First the dialog, which finds and lists guides, then the editor, which copies the chosen
  // steps. The dialog has its own root folder, so that the number of guides in it is known.
  void importDialogAndImport()
  {
    QTemporaryDir root;
    // Writes the 31 folders 2026-00 to 2026-30, one more than the dialog looks at even without the
    // two added below.
    for (int i = 0; i < 31; ++i) makeGuide(root.path(), QString("2026-%1").arg(i, 2, 10, QLatin1Char('0')), 1);
    const QString open = makeGuide(root.path(), "2026-99", 1, {320, 200}, "打开的指南");
    QDir(root.path()).mkpath("2026-98");
    QFile damaged(QDir(root.path()).filePath("2026-98/doc.json"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // Cut-off JSON: the folder has a doc.json, so it is found, but it cannot be loaded and is not
    // offered.
    damaged.write("{broken");
    damaged.close();

    // The dialog is told which guide is open, so that it can leave it out of the choice.
    ui::StepImportDialog dialog(ui::lightTheme(), root.path(), open);
    // The 30 newest folders hold the open guide and the damaged one: 28 are offered.
    QCOMPARE(dialog.guideBox()->count(), 28);
    for (int i = 0; i < dialog.guideBox()->count(); ++i)
      QVERIFY(dialog.guideBox()->itemData(i).toString() != open);
    // This folder holds guide folders but no doc.json directly inside, and subfolders are not
    // searched.
    QVERIFY(!dialog.chooseFolder(m_root.path()));
    QCOMPARE(dialog.hint(), QStringLiteral("这个文件夹里没有操作指南（缺少 doc.json）"));

    const QString source = makeGuide(m_root.path(), "import-source", 3);
    steps::StepDoc sourceDoc = readGuide(source);
    sourceDoc.steps[1].hidden = true;
    sourceDoc.steps[2].image.clear();
    sourceDoc.steps[2].callout = 1;
    sourceDoc.steps[2].title.clear();
    steps::saveGuide(sourceDoc, source);
    QVERIFY(dialog.chooseFolder(source));
    QCOMPARE(dialog.stepList()->count(), 3);
    QCOMPARE(dialog.stepList()->item(2)->text(), QStringLiteral("3. [提示块] （无标题）"));
    // Rows show the step's own picture at the list's icon size.
    QCOMPARE(dialog.stepList()->iconSize(), ui::StepImportDialog::kThumbnailSize);
    const QImage thumb = dialog.stepList()->item(0)->icon().pixmap(ui::StepImportDialog::kThumbnailSize).toImage();
    QCOMPARE(thumb.width(), ui::StepImportDialog::kThumbnailSize.width());
    // The colour of the first step's picture. Scaling a solid picture keeps it exact, so an
    // equality test works here.
    QCOMPARE(thumb.pixelColor(thumb.width() / 2, thumb.height() / 2), QColor(0, 120, 200));
    QVERIFY(dialog.stepList()->item(2)->icon().isNull());
    // The rows start out ticked, the hidden step's included.
    QCOMPARE(dialog.selectedIds().size(), 3);
    dialog.stepList()->item(1)->setCheckState(Qt::Unchecked);

    auto e = newEditor(open);
    QCOMPARE(e->importSteps(open, {}, -1), 0);  // never from itself
    // With -1 the new steps land behind the one step the guide has, and the first of them becomes
    // the current step.
    const int n = e->importSteps(dialog.sourceDir(), dialog.selectedIds(), -1);
    QCOMPARE(n, 2);
    QCOMPARE(e->document().steps.size(), 3);
    QCOMPARE(e->document().steps.at(1).title, QStringLiteral("步骤 1"));
    QCOMPARE(e->currentIndex(), 1);
    // The picture must lie in the folder of the open guide, since the source may be moved or
    // deleted later.
    QVERIFY(QFileInfo::exists(QDir(open).filePath(e->document().steps.at(1).image)));
    QCOMPARE(e->toastText(), QStringLiteral("已导入 2 个步骤"));
  }

  // Checks the toolbar's format commands by what they leave in the document: `desc` has the bare
  // text, and `descRich` is filled only while there is formatting to keep.
  void formatCommands()
  {
    const QString dir = makeGuide(m_root.path(), "format", 1);
    auto e = newEditor(dir);
    QTextEdit* desc = e->descriptionEdit();
    desc->setPlainText("hello world");
    QVERIFY(e->document().steps.at(0).descRich.isEmpty());
    QCOMPARE(e->document().steps.at(0).desc, QStringLiteral("hello world"));

    QTextCursor c = desc->textCursor();
    c.setPosition(0);
    // Selects positions 0 to 5, the word "hello".
    c.setPosition(5, QTextCursor::KeepAnchor);
    desc->setTextCursor(c);
    e->toggleBold();
    QVERIFY(e->document().steps.at(0).descRich.contains("<strong>"));
    QVERIFY(e->findChild<QWidget*>("fmt_ed_bold")->property("checked").toBool());
    e->toggleBold();
    // Taking the last formatting away empties the rich text again instead of storing markup
    // without effect.
    QVERIFY(e->document().steps.at(0).descRich.isEmpty());

    // Semi-bold counts as bold: the toggle turns it to normal weight, not to 700.
    QTextCharFormat semi;
    semi.setFontWeight(600);
    // The weight is merged into the selected text here and into the edit's current format in the
    // next line, as the toggle's result is read from the latter.
    desc->textCursor().mergeCharFormat(semi);
    desc->mergeCurrentCharFormat(semi);
    e->toggleBold();
    QCOMPARE(desc->currentCharFormat().fontWeight(), 400);

    c = desc->textCursor();
    // Moving without an anchor drops the selection, so the link answers below act at the end of
    // the text instead of on "hello".
    c.movePosition(QTextCursor::End);
    desc->setTextCursor(c);
    e->applyLinkAnswer("ftp://example.org");
    QCOMPARE(e->toastText(), QStringLiteral("链接只支持 http 或 https 地址"));
    QVERIFY(!desc->toHtml().contains("ftp://"));
    e->applyLinkAnswer("https://");
    QCOMPARE(desc->toPlainText(), QStringLiteral("hello world"));
    // Spaces around the address are cut and the scheme is accepted in any case, but the address
    // itself is kept as typed.
    e->applyLinkAnswer("  HTTPS://Example.org/a  ");
    QVERIFY(desc->toPlainText().endsWith("HTTPS://Example.org/a"));
    QVERIFY(e->document().steps.at(0).descRich.contains("href=\"HTTPS://Example.org/a\""));

    // The same list command twice in a row takes the list away again.
    e->toggleList(false);
    e->toggleList(false);
    QVERIFY(!desc->textCursor().currentList());
    // A bullet list followed by the numbered command changes the kind of the list; it does not
    // remove it.
    e->toggleList(false);
    e->toggleList(true);
    QCOMPARE(desc->textCursor().currentList()->format().style(), QTextListFormat::ListDecimal);
  }

  // Exports one guide with a hidden step and a tip to three formats and looks into the files,
  // partly with outside programs.
  void exportsThroughTheWindow()
  {
    const QString dir = makeGuide(m_root.path(), "export", 3);
    auto e = newEditor(dir);
    e->setStepText(0, "打开设置", "点击右上角的齿轮");
    // The tip goes behind the last of the three steps, into row 3, which is the row given its text
    // in the next line.
    e->insertStep(2, 1);
    e->setStepText(3, "", "保存前先检查");
    e->setStepHidden(e->document().steps.at(1).id, true);
    QSignalSpy exported(e.get(), &StepEditorWindow::exported);
    QTemporaryDir out;

    QString error;
    const QString html = out.filePath("guide.html");
    QVERIFY2(exportAndWait(e.get(), StepEditorWindow::Html, html, &error), qPrintable(error));
    QFile htmlFile(html);
    QVERIFY(htmlFile.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(htmlFile.readAll());
    QVERIFY(page.contains("打开设置"));
    QVERIFY(!page.contains("步骤 2"));  // hidden
    QVERIFY(page.contains("保存前先检查"));
    QCOMPARE(e->toastText(), QStringLiteral("已导出：guide.html"));

    const QString pdf = out.filePath("guide.pdf");
    QVERIFY2(exportAndWait(e.get(), StepEditorWindow::Pdf, pdf, &error), qPrintable(error));
    DRAVIK_REQUIRE_PROGRAM("pdfinfo");
    int code = -1;
    const QByteArray info = testkit::runProgram("pdfinfo", {pdf}, &code);
    QCOMPARE(code, 0);
    QVERIFY(info.contains("Pages:"));
    // This tool is optional: without it the text comparison is left out and the test goes on.
    if (!testkit::findProgram("pdftotext").isEmpty()) {
      const QString text = QString::fromUtf8(testkit::runProgram("pdftotext", {pdf, "-"}, &code));
      QVERIFY(text.contains("打开设置"));
    }

    const QString docx = out.filePath("guide.docx");
    QVERIFY2(exportAndWait(e.get(), StepEditorWindow::Docx, docx, &error), qPrintable(error));
    DRAVIK_REQUIRE_PROGRAM("unzip");
    // The -t option makes unzip test the whole archive, so a damaged entry gives a nonzero exit
    // code.
    testkit::runProgram("unzip", {"-t", docx}, &code);
    QCOMPARE(code, 0);
    // The -p option writes the entry to standard output, so nothing has to be unpacked to disk.
    const QString xml = QString::fromUtf8(testkit::runProgram("unzip", {"-p", docx, "word/document.xml"}));
    QVERIFY(xml.contains("打开设置"));
    // One signal for each of the three exports.
    QCOMPARE(exported.count(), 3);

    // Every step hidden: nothing to export, and the preview says so too.
    for (const auto& s : e->document().steps) e->setStepHidden(s.id, true);
    // With nothing visible the export is refused before it starts, and the reason comes back
    // through `error`.
    QVERIFY(!e->startExport(StepEditorWindow::Html, out.filePath("none.html"), &error));
    QCOMPARE(error, QStringLiteral("没有可导出的步骤（全部被隐藏了）"));
    QVERIFY(!e->openPreview());
    QCOMPARE(e->toastText(), QStringLiteral("没有可预览的步骤（全部被隐藏了）"));
  }

  void titleFieldFitsItsTitle()
  {
    const QString title = QStringLiteral("操作指南 2026-12-14 18:40");
    const QString dir = makeGuide(m_root.path(), "titlewidth", 1, {320, 200}, title);
    auto e = newEditor(dir);
    e->show();
    auto* field = e->findChild<QLineEdit*>("docTitle");
    QVERIFY(field);
    // The field gets its final width when the shown window is laid out, hence the polling. It must
    // be wider than the bare text, because frame and margins take some of it.
    QTRY_VERIFY(field->width() > field->fontMetrics().horizontalAdvance(title));
  }

  // Follows how many pictures the canvas keeps in memory while a guide of 30 steps is laid out,
  // painted whole and painted in part.
  void previewComposesOnlyWhatItShows()
  {
    const QString dir = makeGuide(m_root.path(), "previewcache", 30, {640, 400});
    auto e = newEditor(dir);
    QPointer<ui::StepPreviewWindow> preview = e->openPreview();
    QVERIFY(preview);
    ui::PreviewCanvas* canvas = preview->canvas();
    // The layout places every picture from its size alone.
    canvas->resize(900, canvas->height());
    const ui::PreviewLayout l = canvas->layoutFor(ui::steppage::previewMetrics(900, canvas->font()));
    QCOMPARE(l.pages.size(), 30);
    // Each page is a pair of top and height. A height above 200 shows that the picture's size is
    // already part of the layout.
    QVERIFY(l.pages.at(1).second > 200);
    // No picture has been read so far, although each block already has its place.
    QCOMPARE(canvas->cachedPictureCount(), 0);
    // Painting the whole sheet reads each picture once but keeps only a few.
    const QImage sheet = canvas->grab().toImage();
    QCOMPARE(canvas->cachedPictureCount(), int(ui::PreviewCanvas::kPictureCacheSize));
    // The last step's picture is drawn where its block says (its colour, not the white sheet).
    const auto [top, h] = l.pages.last();
    // Page tops count from 24 px below the canvas edge. The point is in the middle of the sheet,
    // 20 px above the lower edge of the last block, where its picture should be.
    const QColor ink = sheet.pixelColor(sheet.width() / 2, int(24 + top + h - 20));
    QVERIFY2(ink != QColor(Qt::white), qPrintable(ink.name()));
    // A painted strip reads only its own pictures.
    canvas->grab(QRect(0, int(24 + l.pages.at(0).first), canvas->width(), 50));
    // The cache was full before and must not grow beyond its size with further painting.
    QCOMPARE(canvas->cachedPictureCount(), int(ui::PreviewCanvas::kPictureCacheSize));
    preview->close();
  }

  // A title with characters that do not belong in a file name is cleaned for the suggestion, and
  // an answer that cannot be written ends in a message.
  void promptExportSuggestsTheTitleAndReportsFailures()
  {
    const QString dir = makeGuide(m_root.path(), "prompt", 1, {320, 200}, "a:?b");
    auto e = newEditor(dir);
    QString suggested;
    QTemporaryDir out;
    const QString target = out.filePath("missing-folder/x.html");
    // The hook answers in place of a real file dialog. It records what was suggested and returns a
    // target in a folder that does not exist.
    ui::dialogs::setFileDialogHook([&](const platform::FileDialogRequest& r) {
      // The suggestion may come as the selected file or, if that is empty, in the directory field.
      suggested = r.selectedFile.isEmpty() ? r.directory : r.selectedFile;
      return std::optional<QList<QString>>(QList<QString>{target});
    });
    QSignalSpy exported(e.get(), &StepEditorWindow::exported);
    e->promptExport(StepEditorWindow::Html);
    QTRY_VERIFY(!suggested.isEmpty());
    // The colon and the question mark each become a dash, so "a:?b" gives "a--b".
    QVERIFY2(suggested.endsWith("a--b.html"), qPrintable(suggested));
    // The folder does not exist: the write fails and says so in a message card.
    QTRY_VERIFY(ui::dialogs::openCardCount() > 0);
    QCOMPARE(exported.count(), 0);
    // The hook is kept outside this test and refers to its local variables, so it has to be taken
    // out before they go.
    ui::dialogs::setFileDialogHook({});
    ui::dialogs::closeFloating();
  }

  // The save dialog answers after it has closed; the export then runs behind the busy card.
  // Each format, through Enter in the file-name field and through the Save button, again and
  // again: the dialog is gone by the time the writer starts.
  void exportThroughTheSaveDialog_data()
  {
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("enter");
    // Seven formats with two ways to confirm make 14 rows. A SCORM package is a zip file, hence
    // its extension.
    const QList<std::pair<int, const char*>> formats = {
        {StepEditorWindow::Html, "html"},   {StepEditorWindow::Pdf, "pdf"},
        {StepEditorWindow::Markdown, "md"}, {StepEditorWindow::Docx, "docx"},
        {StepEditorWindow::Pptx, "pptx"},   {StepEditorWindow::Scorm, "zip"},
        {StepEditorWindow::Json, "json"}};
    for (const auto& [format, extension] : formats) {
      QTest::addRow("%s enter", extension) << format << QString(extension) << true;
      QTest::addRow("%s save", extension) << format << QString(extension) << false;
    }
  }
  void exportThroughTheSaveDialog()
  {
    QFETCH(int, format);
    QFETCH(QString, extension);
    QFETCH(bool, enter);
    // Format and way of confirming are both in the folder name, which keeps the 14 rows apart.
    const QString dir = makeGuide(m_root.path(), "dialog-" + extension + (enter ? "-e" : "-s"), 3);
    auto e = newEditor(dir);
    e->show();
    QTemporaryDir out;
    QSignalSpy finished(e.get(), &StepEditorWindow::exportFinished);
    // The rounds use the same editor, so anything left over from one dialog or export would
    // disturb the next.
    for (int round = 0; round < 4; ++round) {
      e->promptExport(format);
      QFileDialog* dialog = nullptr;
      // The dialog appears after promptExport has returned. The pointer is looked up anew on each
      // try until the dialog is there and visible.
      QTRY_VERIFY((dialog = e->findChild<QFileDialog*>()) && dialog->isVisible());
      // These object names belong to the widgets of Qt's own file dialog; a native dialog has no
      // such children to drive.
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
      QVERIFY(name && buttons);
      const QString target = out.filePath(QStringLiteral("round%1.%2").arg(round).arg(extension));
      name->setText(target);
      if (enter) {
        QTest::keyClick(name, Qt::Key_Return);
      } else {
        QPushButton* save = buttons->button(QDialogButtonBox::Save);
        QVERIFY(save && save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
      }
      // The count includes the earlier rounds, so a second signal from one export would be noticed
      // as well.
      QTRY_COMPARE_WITH_TIMEOUT(finished.count(), round + 1, 120000);
      QVERIFY2(finished.last().at(1).toBool(), qPrintable(finished.last().at(2).toString()));
      QCOMPARE(finished.last().at(0).toString(), target);
      QVERIFY(QFileInfo(target).size() > 0);
      // Dialog and card must be gone before the next round, or the search above could find the old
      // dialog.
      QTRY_VERIFY(!e->findChild<QFileDialog*>());
      QTRY_VERIFY(!e->exportCard());
    }
  }

  // One export at a time: a second start is refused, closing the window waits for the running
  // export, and a cancel leaves no file.
  void exportGuardCancelAndClose()
  {
    const QString dir = makeGuide(m_root.path(), "guard", 4);
    auto e = newEditor(dir);
    e->show();
    QTemporaryDir out;
    QSignalSpy finished(e.get(), &StepEditorWindow::exportFinished);
    QString error;
    QVERIFY(e->startExport(StepEditorWindow::Html, out.filePath("a.html"), &error));
    QVERIFY(e->isExporting());
    // Starts with a text to show that it gets cleared: the second start is refused without a
    // message, because the first export is simply still running.
    QString secondError = "unset";
    QVERIFY(!e->startExport(StepEditorWindow::Html, out.filePath("b.html"), &secondError));
    QVERIFY(secondError.isEmpty());
    e->close();  // waits for the export
    // The close request is remembered, not carried out: the window stays until the export has
    // ended and then closes on its own.
    QVERIFY(e->isVisible());
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(finished.at(0).at(1).toBool());
    QTRY_VERIFY(!e->isVisible());
    QVERIFY(QFileInfo::exists(out.filePath("a.html")));

    // Closing has hidden the window but not destroyed the editor, so it can be shown again and
    // export once more.
    e->show();
    QVERIFY(e->startExport(StepEditorWindow::Pdf, out.filePath("c.pdf"), &error));
    // Sends what the card sends when the user cancels.
    emit e->exportCard()->cancelRequested();
    QTRY_COMPARE(finished.count(), 2);
    QVERIFY(!finished.at(1).at(1).toBool());
    // A cancel is no failure to report, so the reason stays empty.
    QVERIFY(finished.at(1).at(2).toString().isEmpty());
    QVERIFY(!QFileInfo::exists(out.filePath("c.pdf")));
    QVERIFY(!e->isExporting());
    QTRY_VERIFY(!e->exportCard());
  }

  // The editor may go while its export still writes: the writer stops and nothing is left.
  void closingDuringAnExportStopsIt()
  {
    // Eight large pictures give the writer enough to do that it has not finished when the editor
    // goes.
    const QString dir = makeGuide(m_root.path(), "gone", 8, {1600, 1000});
    auto e = newEditor(dir);
    QTemporaryDir out;
    QVERIFY(e->startExport(StepEditorWindow::Pdf, out.filePath("gone.pdf")));
    // The card goes down with the editor; the pointer turns null by itself when that happens.
    QPointer<ui::BusyCard> card = e->exportCard();
    QVERIFY(card);
    // The destructor must have stopped the writer by the time it returns, since the next lines
    // look for the card and the file at once.
    e.reset();
    QVERIFY(!card);
    QVERIFY(!QFileInfo::exists(out.filePath("gone.pdf")));
  }

  // Cancels an export that replaces an existing file. The old content must survive, so the new one
  // may take its place only after it is complete.
  void cancelWhileWritingKeepsTheTarget()
  {
    const QString dir = makeGuide(m_root.path(), "cancelwrite", 12, {1600, 1000});
    auto e = newEditor(dir);
    e->show();
    for (const auto& [format, name] :
         {std::pair{int(StepEditorWindow::Pdf), "guide.pdf"},
          std::pair{int(StepEditorWindow::Docx), "guide.docx"},
          std::pair{int(StepEditorWindow::Markdown), "guide.md"}}) {
      // A new folder for each format, so that the listing below shows leftovers of this export
      // alone.
      QTemporaryDir out;
      const QString target = out.filePath(QLatin1String(name));
      QFile old(target);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("old");
      old.close();
      // Cancel as soon as the writer has composed its first picture.
      bool cancelledWhileWriting = false;
      // With an interval of 0 the timer fires on each pass of the event loop, while exportAndWait
      // is waiting.
      QTimer watch;
      connect(&watch, &QTimer::timeout, e.get(), [&] {
        ui::BusyCard* card = e->exportCard();
        // A progress above 0 means that the writer is at work. The flag makes sure the cancel is
        // sent once.
        if (!cancelledWhileWriting && card && e->exportProgress() > 0) {
          cancelledWhileWriting = true;
          emit card->cancelRequested();
        }
      });
      watch.start(0);
      QString error = "unset";
      QVERIFY2(!exportAndWait(e.get(), format, target, &error), name);
      watch.stop();
      // Without this a failed or refused export would look like a cancelled one.
      QVERIFY2(cancelledWhileWriting, name);
      QVERIFY(error.isEmpty());
      QVERIFY(old.open(QIODevice::ReadOnly));
      QCOMPARE(old.readAll(), QByteArray("old"));
      old.close();
      // Nothing beside the target: no temporary file and no picture folder may stay behind.
      QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
               QStringList{QLatin1String(name)});
      QVERIFY(!e->isExporting());
    }
  }

  // Makes the guide folder refuse writes while the editor is open, tries the three kinds of write
  // (a new picture, the document, the logo), and then lets the save succeed.
  void writeFailuresAreReported()
  {
    const QString dir = makeGuide(m_root.path(), "readonly", 2);
    auto e = newEditor(dir);
    // The folder becomes unwritable under the open editor. Permission bits do not stop root, so
    // when the tests run as root a plain file takes the folder's place instead.
    const bool root = QFileInfo(QDir::rootPath()).isWritable();
    // The real guide waits under this name while a plain file holds its place.
    const QString moved = dir + ".moved";
    if (root) {
      QVERIFY(QDir().rename(dir, moved));
      QFile blocker(dir);
      // Opening creates the file. It stays on disk after the object is gone and makes each path
      // below it invalid.
      QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else {
      // Read and enter stay allowed, but no file can be created or replaced in the folder.
      QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
    }

    QVERIFY(!e->insertImageStep(picture(50, 50, Qt::blue), "新步骤"));
    // The picture is written before the step is added, so a failure leaves no step that points to
    // a missing file.
    QCOMPARE(e->document().steps.size(), 2);
    QVERIFY2(e->toastText().startsWith("无法保存图片"), qPrintable(e->toastText()));

    e->setStepText(0, "还在内存里", "");
    QVERIFY(!e->saveNow());
    QVERIFY(e->toastText().startsWith("无法保存操作指南"));
    // The edit is still in memory and marked as unsaved, so a later save can write it.
    QVERIFY(e->isSavePending());
    QVERIFY(!e->setCover(e->document().cover, picture(10, 10, Qt::red), true));
    // The document must not name a logo that was not stored.
    QVERIFY(e->document().cover.logo.isEmpty());

    // Undoes the block in reverse: the plain file has to go before the guide can take its name
    // back.
    if (root) {
      QVERIFY(QFile::remove(dir));
      QVERIFY(QDir().rename(moved, dir));
    } else {
      QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QVERIFY(e->saveNow());
    QVERIFY(!e->isSavePending());
    QCOMPARE(readGuide(dir).steps.at(0).title, QStringLiteral("还在内存里"));
  }

  void missingPictureAndImageFiles()
  {
    const QString dir = makeGuide(m_root.path(), "missing", 2);
    // Removed before the editor opens the guide, so the step names a picture that is not there.
    QFile::remove(QDir(dir).filePath("step-002.png"));
    auto e = newEditor(dir);
    e->selectStep(1);
    QCOMPARE(e->placeholderText(), QStringLiteral("找不到这一步的截图文件。"));
    // New pictures continue after the highest number and skip taken names.
    QFile taken(QDir(dir).filePath("step-003.png"));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.close();
    QVERIFY(e->insertImageStep(picture(40, 30, Qt::green), "新"));
    // The document's highest number is 2. The next name, step-003.png, is taken by the file above
    // although no step uses it, so the picture becomes step-004.png.
    QCOMPARE(e->document().steps.at(2).image, QStringLiteral("step-004.png"));
    // A point of (-1, -1) means that the step has no click position.
    QCOMPARE(e->document().steps.at(2).click, QPointF(-1, -1));

    // An empty file: the reason, not just that it failed.
    e->insertImageFile(QDir(dir).filePath("step-003.png"));
    QCOMPARE(e->toastText(), QStringLiteral("无法读取此文件：不是图片"));
    const QString named = QDir(m_root.path()).filePath("shot.final.png");
    picture(20, 20, Qt::red).save(named);
    e->insertImageFile(named);
    // Only the last extension is cut off: "shot.final.png" gives "shot.final".
    QCOMPARE(e->document().steps.at(e->currentIndex()).title, QStringLiteral("shot.final"));
  }

  void clickMarkerComesBackTwiceAndOnlyOnPictures()
  {
    const QString dir = makeGuide(m_root.path(), "marker", 1);
    auto e = newEditor(dir);
    QVERIFY(e->findChild<QWidget*>("blurAllSteps")->isEnabled());
    e->resetClickMarker();
    // Counts the shapes in the step's annotation text. The marker may consist of several, so the
    // second press is compared with twice this number.
    const int once = int(QJsonDocument::fromJson(e->document().steps.at(0).ann.toUtf8()).array().size());
    QVERIFY(once > 0);
    e->resetClickMarker();  // pressed twice, the marker is there twice
    QCOMPARE(int(QJsonDocument::fromJson(e->document().steps.at(0).ann.toUtf8()).array().size()),
             2 * once);
    // The annotations have a history of their own, and two presses may leave at most one entry in
    // it.
    QVERIFY(e->document().steps.at(0).annHistory.size() <= 1);
    QCOMPARE(e->undoDepth(), 0);  // not a step operation

    // A text step has no picture commands.
    e->insertStep(0, 0);
    QVERIFY(!e->findChild<QWidget*>("blurAllSteps")->isEnabled());
  }

  // Covers the limits of the text panel's height and which history the undo button and Ctrl+Z act
  // on, depending on where the focus is.
  void textPanelAndTopBarUndoRouting()
  {
    const QString dir = makeGuide(m_root.path(), "panel", 1);
    auto e = newEditor(dir);
    e->show();
    e->activateWindow();
    // The routing goes by keyboard focus, which a widget has only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(e.get()));
    auto* panel = e->findChild<QWidget*>("stepTextPanel");
    auto* toggle = e->findChild<QToolButton*>("textPanelToggle");
    e->setTextPanelHeight(100);
    // A height of 100 is below the smallest allowed one and is raised to 172.
    QCOMPARE(e->textPanelHeight(), 172);
    QCOMPARE(panel->maximumHeight(), 172);
    e->setTextPanelExpanded(false);
    // Folded away, the panel keeps 46 px for its header with the button to open it again.
    QCOMPARE(panel->maximumHeight(), 46);
    QCOMPARE(toggle->toolTip(), QStringLiteral("展开标题与说明"));
    // The description field must be visible again to take the focus below.
    e->setTextPanelExpanded(true);

    // The undo button is found by its tip, as the tip changes with the focus and tells what an
    // undo would take back.
    auto buttonWithTip = [&e](const QString& tip) -> QToolButton* {
      for (QToolButton* b : e->findChildren<QToolButton*>())
        if (b->toolTip() == tip) return b;
      return nullptr;
    };
    e->descriptionEdit()->setFocus();
    QTest::keyClicks(e->descriptionEdit(), "abc");
    QToolButton* undoInput = buttonWithTip(QStringLiteral("撤销输入"));
    QVERIFY(undoInput);
    QVERIFY(undoInput->isEnabled());
    undoInput->click();
    // The three typed letters go in one undo.
    QCOMPARE(e->descriptionEdit()->toPlainText(), QString());
    e->stepList()->setFocus();
    // With the focus off the text fields the button speaks of annotations instead.
    QVERIFY(buttonWithTip(QStringLiteral("撤销标注")));

    // Ctrl+Z with the focus in the step list undoes step operations.
    e->insertStep(0, 0);
    QCOMPARE(e->document().steps.size(), 2);
    e->stepList()->setFocus();
    QTest::keyClick(e->stepList(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(e->document().steps.size(), 1);
  }

  void listBreaksTitlesAndRenumbersAfterADrag()
  {
    QFont font;
    font.setPixelSize(13);
    const QStringList one = ui::StepListView::breakTitle("Open", font, 200, 3);
    QCOMPARE(one, QStringList{"Open"});
    const QStringList two = ui::StepListView::breakTitle("Open the settings window now please", font,
                                                         QFontMetrics(font).horizontalAdvance("Open the settings window") + 2, 3);
    QCOMPARE(two.size(), 2);
    // The width fits "Open the settings window" and 2 px more, so "now" starts the second line.
    // The space at the break stays with the first.
    QVERIFY(two.at(0).endsWith(' '));
    // 200 characters without a space can be broken anywhere. They need far more than two lines of
    // 60 px, so the second ends in an ellipsis.
    const QStringList cut = ui::StepListView::breakTitle(QString(200, QChar(0x4E00)), font, 60, 2);
    QCOMPARE(cut.size(), 2);
    QVERIFY(cut.last().endsWith(QChar(0x2026)));

    ui::StepListView list;
    QList<ui::StepListView::Row> rows;
    for (int i = 0; i < 4; ++i) {
      ui::StepListView::Row r;
      r.id = QString::number(i);
      r.sub = i == 2 || i == 3;
      rows << r;
    }
    QSignalSpy current(&list, &ui::StepListView::currentStepChanged);
    // No row has the id "x", so the first becomes current. Filling the list this way is no choice
    // of the user and sends no signal.
    list.setRows(rows, "x");
    QCOMPARE(list.currentId(), QStringLiteral("0"));
    QCOMPARE(current.count(), 0);
    // A sub-step dragged to the top becomes number 1.
    QListWidgetItem* moved = list.takeItem(2);
    // takeItem hands the item to the caller; putting it back at once returns the ownership to the
    // list.
    list.insertItem(0, moved);
    list.renumber();
    // The order is now 2, 0, 1, 3. A sub-step with no main step above it is counted as a main
    // step.
    QCOMPARE(list.item(0)->data(ui::StepListView::NumberRole).toInt(), 1);
    // Row 3 holds the id 3, now the one sub-step left under the id 1, so its sub-number is 1.
    QCOMPARE(list.item(3)->data(ui::StepListView::SubNumberRole).toInt(), 1);
    // A row beyond the end gives an empty rectangle.
    QCOMPARE(list.eyeRectForRow(9), QRect());
  }

  // Pins the pure layout functions at and beyond their limits, without opening a window.
  void previewArithmetic()
  {
    using namespace ui::steppage;
    // The three results fit a page 80 px narrower than the window, held between 380 and 860: 700
    // gives 620, while 300 and 2000 run into the limits.
    QCOMPARE(previewPageWidth(300), 380.0);
    QCOMPARE(previewPageWidth(700), 620.0);
    QCOMPARE(previewPageWidth(2000), 860.0);
    // A window of 940 px gives the full page width of 860, which is the reference size with scale
    // 1.
    QCOMPARE(previewMetrics(940, QFont()).scale, 1.0);

    double scale = 1.0;
    QList<double> chain;
    // Each step multiplies by 0.9: 0.9, 0.81, 0.729, 0.6561, 0.59049. The sixth would be 0.531,
    // below the floor, so it and the seventh stay at 0.55.
    for (int i = 0; i < 7; ++i) chain << (scale = shrinkNoteScale(scale));
    QCOMPARE(chain.at(0), 0.9);
    QVERIFY(qFuzzyCompare(chain.at(4), 0.59049));
    QCOMPARE(chain.at(5), 0.55);
    QCOMPARE(chain.at(6), 0.55);
    // The text would fit at a scale of 0.5, but the search stops at the floor of 0.55 even if the
    // text is still too high.
    QCOMPARE(fitNoteScale(1000, [](double s) { return 2000 * s; }), 0.55);
    QCOMPARE(fitNoteScale(1000, [](double s) { return 500 * s; }), 1.0);
    // The card is at least 320 and at most 620 wide, but the space available comes first: with 200
    // to spare it is 200.
    QCOMPARE(noteCardWidth(100, 500), 320.0);
    QCOMPARE(noteCardWidth(900, 700), 620.0);
    QCOMPARE(noteCardWidth(400, 200), 200.0);
    // Below a certain width no cover page is drawn at all, which is told by a width of 0.
    QCOMPARE(coverPageWidth(227, 800), 0.0);

    QCOMPARE(clampTextPanelHeight(100, 800), 172);
    QCOMPARE(clampTextPanelHeight(900, 800), 500);
    // In a window 400 high the upper limit falls below the smallest height, and the smallest
    // height wins.
    QCOMPARE(clampTextPanelHeight(300, 400), 172);
    // A stored height is held between 172 and 420; without one the panel starts at 200.
    QCOMPARE(storedTextPanelHeight(true, 100), 172);
    QCOMPARE(storedTextPanelHeight(true, 900), 420);
    QCOMPARE(storedTextPanelHeight(false, 0), 200);

    QCOMPARE(suggestedExportName("   ", "pdf"), QStringLiteral("steps.pdf"));
    QCOMPARE(suggestedExportName("a:?b", "md"), QStringLiteral("a--b.md"));
    // The title is cut to 80 characters first and the extension added after, so the extension is
    // never lost.
    QCOMPARE(suggestedExportName(QString(100, 'x'), "zip"), QString(80, 'x') + ".zip");

    // The sheet ends one margin below the last block; three steps and a tip count 3.
    QList<steps::ExportItem> items(4);
    items[3].callout = 1;
    ui::PreviewCanvas canvas(ui::lightTheme(), "T", {}, items, {});
    const auto m = previewMetrics(940, canvas.font());
    const ui::PreviewLayout l = canvas.layoutFor(m);
    QVERIFY(!l.hasCover);
    // Without a cover the title starts right at the margin.
    QCOMPARE(l.titleTop, m.margin);
    QCOMPARE(l.pages.size(), 4);
    QCOMPARE(l.totalHeight, l.pages.last().first + l.pages.last().second + m.margin);
  }

  // The cover page's fields show their hints whole at the side panel's width.
  void coverHintsFitInEveryLanguage_data() { dravik::testkit::addLanguageRows(); }
  void coverHintsFitInEveryLanguage()
  {
    QFETCH(QString, language);
    dravik::TranslationManager translation;
    // The language is set before the editor is built, so its texts and the panel's width come from
    // that language from the start.
    translation.apply(language);
    const QString dir = makeGuide(m_root.path(), "cover-" + language, 1);
    auto e = newEditor(dir);
    e->resize(1280, 800);
    e->show();
    QVERIFY(QTest::qWaitForWindowExposed(e.get()));
    e->showCover();
    // Fields have their real width once the panel is visible and laid out; measuring earlier would
    // say nothing.
    QTRY_VERIFY(e->coverPanel()->isVisible());
    const QStringList cut =
        dravik::testkit::cutTexts(e->coverPanel(), {"coverSubtitle", "coverAuthor", "coverDate"});
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
  }
  void openEditorFollowsLanguageAndTheme_data()
  {
    // The theme column names the theme changed to; the test opens the window in the opposite one.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<ShownTexts>("wanted");
    // Bars, step list head, text panel, side panels and menus kept the language the window was
    // opened in.
    QTest::newRow("English light to German dark")
        << QStringLiteral("en") << QStringLiteral("de") << QStringLiteral("dark")
        << ShownTexts{{"exportSteps.text", "Exportieren"},
                      {"addStep.toolTip", "Schritt hinzufügen"},
                      {"stepCount.text", "3 Schritte"},
                      {"stepTitle.placeholderText",
                       "Schritttitel, zum Beispiel: Auf „Speichern“ klicken"},
                      {"textPanelToggle.toolTip", "Titel und Beschreibung zeigen"},
                      {"fmt_ed_bold.toolTip", "Fett"},
                      {"blurAllSteps.text", "Abdeckungen auf alle Schritte anwenden"},
                      {"coverRow.text", "Deckblatt"},
                      {"coverAuthor.placeholderText", "Optional"}};
    // The way back, so that neither language nor theme passes merely by being the one a program
    // starts with.
    QTest::newRow("German dark to English light")
        << QStringLiteral("de") << QStringLiteral("en") << QStringLiteral("light")
        << ShownTexts{
               {"exportSteps.text", "Export"},
               {"addStep.toolTip", "Add step"},
               {"stepCount.text", "3 steps"},
               {"stepTitle.placeholderText", "Step title, for example: Click the “Save” button"},
               {"textPanelToggle.toolTip", "Show title and description"},
               {"fmt_ed_bold.toolTip", "Bold"},
               {"blurAllSteps.text", "Apply masks to all steps"},
               {"coverRow.text", "Cover"},
               {"coverAuthor.placeholderText", "Optional"}};
  }

  // A language and theme change reaches an open guide editor in place: the guide, its undo
  // histories, the step shown, its annotation and selection and the view stay as they were,
  // and every text and colour is what an editor opened after the change shows.
  void openEditorFollowsLanguageAndTheme()
  {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, theme);
    QFETCH(ShownTexts, wanted);
    dravik::TranslationManager translations;
    // apply returns the language now in use, so a translation that failed to load ends the test
    // here.
    QCOMPARE(translations.apply(from), from);
    SettingsConfig config = SettingsConfig::defaults();
    config.theme =
        theme == QLatin1String("dark") ? QStringLiteral("light") : QStringLiteral("dark");
    const QString dir = makeGuide(m_root.path(), "retranslate-" + from, 3);
    StepEditorWindow open{config};
    QVERIFY(open.openDocument(dir));
    open.resize(1320, 800);
    open.show();
    QVERIFY(QTest::qWaitForWindowExposed(&open));
    // Adds a callout block in row 1, which gives the undo history an entry to keep. The step count
    // stays at 3, as the wanted texts show, because such a block is not counted.
    open.insertStep(0, 1);
    // Row 2 is the guide's second picture step after the insertion.
    open.selectStep(2);
    ui::EditCanvas* canvas = open.canvas();
    QVERIFY(canvas->hasImage());
    QVERIFY(open.isTextPanelExpanded());
    const int canvasHeight = canvas->height();
    // Choosing a tool folds the text panel away; the canvas grows with the next layout.
    canvas->setTool(ToolRect);
    // The wait has to come before the drawing: points are mapped through the current view, which
    // the growing canvas still changes.
    QTRY_VERIFY(canvas->height() > canvasHeight);
    const auto at = [canvas](QPointF doc) { return canvas->view().toWidget(doc).toPoint(); };
    // Drags a rectangle from (40, 40) to (120, 90) in picture coordinates, with a move in between
    // as a real mouse would make.
    QTest::mousePress(canvas, Qt::LeftButton, {}, at(QPointF(40, 40)));
    QTest::mouseMove(canvas, at(QPointF(80, 60)));
    QTest::mouseMove(canvas, at(QPointF(120, 90)));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, at(QPointF(120, 90)));
    // Moves the view away from the automatic fit, so that a fit repeated during the language
    // change would show.
    canvas->zoomBy(1.25);
    // The second editor loads the guide from disk, so the rectangle has to be there before it
    // opens.
    QVERIFY(open.saveNow());
    const auto& model = canvas->annotationEditor();
    QCOMPARE(int(model.shapes().size()), 1);
    // The address is compared later: an equal shape built anew would mean that the annotation was
    // reloaded and the selection lost.
    const BaseShape* selected = model.selectedShape();
    QVERIFY(selected);
    QVERIFY(canvas->canUndo());
    const QStringList stepTitles = titles(open.document());
    const int undoDepth = open.undoDepth();
    const ui::ViewTransform view = canvas->view();
    const QStringList before = shownTexts(&open);

    // As the program does it: the settings handler passes the theme on, then the language changes.
    config.theme = theme;
    open.applySettings(config);
    QCOMPARE(translations.apply(to), to);
    // The model to compare with: an editor built wholly in the new language and theme, brought to
    // the same step, tool and size.
    StepEditorWindow fresh{config};
    QVERIFY(fresh.openDocument(dir));
    fresh.resize(open.size());
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    fresh.selectStep(2);
    fresh.canvas()->setTool(ToolRect);
    // At the open window's zoom: its fit was taken beside the side panel as wide as the first
    // language's texts made it, which the second's may widen.
    fresh.canvas()->zoomBy(canvas->view().scale / fresh.canvas()->view().scale);
    // Makes sure that the language change shows in the texts at all; otherwise the comparison
    // below would prove nothing.
    QVERIFY(shownTexts(&fresh) != before);
    // The open window may rework its texts over several passes of the event loop, so the
    // comparison is repeated for up to 3 s.
    QTRY_COMPARE_WITH_TIMEOUT(textDifferences(&open, &fresh), QString(), 3000);

    // Nothing of the work in the window was lost.
    QCOMPARE(titles(open.document()), stepTitles);
    QCOMPARE(open.currentIndex(), 2);
    QCOMPARE(open.undoDepth(), undoDepth);
    QCOMPARE(int(model.shapes().size()), 1);
    QCOMPARE(model.selectedShape(), selected);
    QVERIFY(canvas->canUndo());
    QCOMPARE(canvas->view().scale, view.scale);
    QCOMPARE(canvas->view().offset, view.offset);
    // Colours and layout of the annotation panel, in the new theme and language.
    const auto sidePanel = [](StepEditorWindow& e) {
      return e.findChild<QWidget*>(QStringLiteral("sidePanel"))->grab().toImage();
    };
    QTRY_VERIFY_WITH_TIMEOUT(sidePanel(open) == sidePanel(fresh), 3000);

    // The cover page was hidden during the change and must have followed it as well.
    open.showCover();
    fresh.showCover();
    QTRY_COMPARE_WITH_TIMEOUT(textDifferences(&open, &fresh), QString(), 3000);
    QVERIFY(open.coverPanel()->grab().toImage() == fresh.coverPanel()->grab().toImage());
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
      // Splits a key such as "exportSteps.text" into the object name and the property to read from
      // that widget.
      const QString objectName = it.key().section(QLatin1Char('.'), 0, 0);
      const QString field = it.key().section(QLatin1Char('.'), 1);
      const QWidget* widget = open.findChild<QWidget*>(objectName);
      QVERIFY2(widget, qPrintable(objectName));
      // Fixed texts complete the comparison of the two windows, which would not notice a
      // translation missing in both.
      QCOMPARE(widget->property(field.toLatin1().constData()).toString(), it.value());
    }
    QCOMPARE(open.undoDepth(), undoDepth);
  }
  // An open preview takes a new language and theme in place, where it stands: its bar, buttons,
  // title and menu read as in a preview opened after the change, its bar has the new colours.
  void openPreviewFollowsLanguageAndTheme()
  {
    dravik::TranslationManager translations;
    QCOMPARE(translations.apply(QStringLiteral("en")), QStringLiteral("en"));
    SettingsConfig config = SettingsConfig::defaults();
    config.theme = QStringLiteral("light");
    const QString dir = makeGuide(m_root.path(), "preview-retranslate", 2);
    StepEditorWindow open{config};
    QVERIFY(open.openDocument(dir));
    QPointer<ui::StepPreviewWindow> preview = open.openPreview();
    QVERIFY(preview);
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    // The place of the window before the change; it must be the same afterwards.
    const QRect where = preview->geometry();
    const QStringList before = shownTexts(preview);

    config.theme = QStringLiteral("dark");
    open.applySettings(config);
    QCOMPARE(translations.apply(QStringLiteral("de")), QStringLiteral("de"));
    StepEditorWindow other{config};
    QVERIFY(other.openDocument(dir));
    QPointer<ui::StepPreviewWindow> fresh = other.openPreview();
    QVERIFY(fresh);
    // The same size gives both previews the same layout, which the picture comparison at the end
    // needs.
    fresh->setGeometry(where);
    QVERIFY(QTest::qWaitForWindowExposed(fresh));
    QVERIFY(shownTexts(fresh) != before);
    QTRY_COMPARE_WITH_TIMEOUT(textDifferences(preview, fresh), QString(), 3000);
    // The pointer would be null if the preview had been closed and opened anew instead of updated.
    QVERIFY(preview);
    QCOMPARE(preview->geometry(), where);
    QCOMPARE(preview->findChild<QAbstractButton*>(QStringLiteral("previewExport"))->text(),
             QStringLiteral("Exportieren"));
    // The bar is reached through the export button, whose parent it is.
    const auto bar = [](ui::StepPreviewWindow* w) {
      return w->findChild<QAbstractButton*>(QStringLiteral("previewExport"))
          ->parentWidget()
          ->grab()
          .toImage();
    };
    QTRY_VERIFY_WITH_TIMEOUT(bar(preview) == bar(fresh), 3000);
  }
};

// Provides main with the application object the widgets need. The moc file included after it holds
// the meta-object code, which a Q_OBJECT class defined in a .cpp file needs in the same file.
QTEST_MAIN(TestStepEditor)
#include "tst_stepeditor.moc"
