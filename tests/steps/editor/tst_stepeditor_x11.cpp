// The guide editor on a real X server: pasting a picture from the system clipboard, and (with
// DRAVIK_STEPEDITOR_SHOTS set to a folder) screenshots of its states in both themes for review.

#include "cloud/busycard.h"
#include "steps/editor/stepeditorwindow.h"
#include "steps/editor/stepimportdialog.h"
#include "steps/editor/steplistview.h"
#include "steps/editor/steppreviewwindow.h"
#include "steps/guidejson.h"
#include "steps/guidestore.h"
#include "steps/stepframes.h"
#include "tests/testkit/testkit.h"
#include "ui/kit/menupanel.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace dravik;
using dravik::ui::StepEditorWindow;

namespace {

// A settings-window-like picture with a button to click, so the guide looks recorded.
QImage screenPicture(int index)
{
  // Everything is laid out in a fixed 1280 by 800 pixel space, and makeRecordedGuide() depends on
  // it: its click point and marker scale use the same coordinates. Changing the size or moving the
  // button means changing them together.
  QImage image(1280, 800, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(236, 239, 244));
  QPainter p(&image);
  p.fillRect(0, 0, 1280, 48, QColor(52, 73, 94));
  p.fillRect(0, 48, 240, 752, QColor(248, 249, 251));
  QFont f;
  f.setPixelSize(22);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(20, 0, 600, 48), Qt::AlignVCenter, QStringLiteral("设置 · 第 %1 页").arg(index + 1));
  p.setPen(QColor(40, 40, 40));
  // Rows are 44 pixels apart from y = 80, so the second item (i = 1) starts at y = 124 and the
  // sixth ends at 336, well inside the sidebar.
  for (int i = 0; i < 6; ++i)
    p.drawText(QRect(24, 80 + i * 44, 200, 36), Qt::AlignVCenter, QStringLiteral("菜单项 %1").arg(i + 1));
  p.setBrush(QColor(0, 125, 255));
  p.setPen(Qt::NoPen);
  // The rectangle spans x 900 to 1080 and y 680 to 736, so its centre is (990, 708), exactly the
  // click point stored in the recorded steps.
  p.drawRoundedRect(QRect(900, 680, 180, 56), 10, 10);
  p.setPen(Qt::white);
  p.drawText(QRect(900, 680, 180, 56), Qt::AlignCenter, QStringLiteral("保存"));
  return image;
}

// Builds a guide folder under root and returns its path. The final order is fixed and
// screenshots() selects by it: 0 to 2 are recorded steps, 3 is the callout, 4 is the last recorded
// step and 5 is the text step without a picture.
QString makeRecordedGuide(const QString& root, const QString& name)
{
  const QString dir = QDir(root).filePath(name);
  QDir().mkpath(dir);
  steps::StepDoc doc;
  doc.title = QStringLiteral("如何修改通知设置");
  doc.createdAt = QDateTime(QDate(2026, 12, 14), QTime(10, 0));
  const QStringList titles = {QStringLiteral("打开「设置」"), QStringLiteral("点击「通知」菜单项"),
                              QStringLiteral("关闭「声音提醒」开关"), QStringLiteral("点击「保存」按钮")};
  for (int i = 0; i < titles.size(); ++i) {
    steps::StepItem step;
    step.id = steps::newId();
    // The number is padded to three digits, so i = 0 gives step-001.png. The name is relative; the
    // picture itself is written into the guide folder below.
    step.image = QStringLiteral("step-%1.png").arg(i + 1, 3, 10, QLatin1Char('0'));
    step.title = titles.at(i);
    step.desc = i == 1 ? QStringLiteral("菜单在窗口左侧，第二项就是。") : QString();
    step.click = QPointF(990, 708);
    // The marker is scaled for the picture's size, and the call also receives the step's own seq
    // counter through the pointer.
    step.ann = steps::clickMarkerAnnotation(step.click, steps::clickMarkerScale(QSizeF(1280, 800)), &step.seq);
    step.sub = i == 2;
    steps::writeImage(dir, step.image, screenPicture(i));
    doc.steps.append(step);
  }
  steps::StepItem tip;
  tip.id = steps::newId();
  tip.callout = 1;
  tip.desc = QStringLiteral("改动会立刻生效，不需要重启。");
  // Inserting at 3 puts the callout between the third and fourth recorded steps, which moves the
  // latter to index 4.
  doc.steps.insert(3, tip);
  steps::StepItem note;
  note.id = steps::newId();
  note.title = QStringLiteral("检查结果");
  note.desc = QStringLiteral("再次打开通知页，确认开关已关闭。");
  doc.steps.append(note);
  doc.cover.enabled = true;
  doc.cover.subtitle = QStringLiteral("新员工入职操作手册");
  doc.cover.author = QStringLiteral("IT 支持部");
  steps::saveGuide(doc, dir);
  return dir;
}

}  // namespace

// The tests share one temporary root, which is deleted with the object, so each guide needs a
// folder name of its own there.
class TestStepEditorX11 : public QObject {
  Q_OBJECT

  QTemporaryDir m_root;

 private slots:
  // Qt Test runs this once before the other slots; if the temporary folder could not be created,
  // none of them run.
  void initTestCase()
  {
    testkit::isolateUserFolders();
    QVERIFY(m_root.isValid());
  }

  void clipboardPictureBecomesAStep()
  {
    DRAVIK_REQUIRE_X11();
    DRAVIK_REQUIRE_PROGRAM("xclip");
    const QString dir = makeRecordedGuide(m_root.path(), "paste");
    StepEditorWindow editor(SettingsConfig::defaults());
    QVERIFY(editor.openDocument(dir));
    editor.show();
    const int before = int(editor.document().steps.size());

    // Text alone must be refused: the toast appears and the step count stays the same, which also
    // keeps "before" valid for the picture check further down.
    QGuiApplication::clipboard()->setText(QStringLiteral("只有文字"));
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("只有文字"));
    editor.pasteClipboardImage();
    QCOMPARE(editor.toastText(), QStringLiteral("剪贴板里没有图片"));
    QCOMPARE(int(editor.document().steps.size()), before);

    const QString png = m_root.filePath("clip.png");
    QImage clip(300, 180, QImage::Format_RGB32);
    clip.fill(QColor(200, 30, 60));
    QVERIFY(clip.save(png));
    int code = -1;
    // A separate process owns the selection here, so the picture reaches the editor through the X
    // server as image/png and not from this application's own clipboard data.
    testkit::runProgram("xclip", {"-selection", "clipboard", "-t", "image/png", "-i", png}, &code);
    QCOMPARE(code, 0);
    // The change of clipboard owner arrives through the event loop, so this polls for up to five
    // seconds before pasting.
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::clipboard()->mimeData()->hasImage(), 5000);
    editor.pasteClipboardImage();
    QCOMPARE(int(editor.document().steps.size()), before + 1);
    // Looking the step up by currentIndex() also checks that pasting selects the new step.
    const steps::StepItem& added = editor.document().steps.at(editor.currentIndex());
    QCOMPARE(added.title, QStringLiteral("新步骤"));
    // The picture is read back from the guide folder to prove it was stored there unscaled. The
    // fill is one solid colour and PNG is lossless, so a single pixel is enough to compare
    // exactly.
    const QImage stored = steps::loadImage(dir, added.image);
    QCOMPARE(stored.size(), QSize(300, 180));
    QCOMPARE(stored.pixelColor(10, 10), QColor(200, 30, 60));
    QVERIFY(editor.saveNow());
  }

  void screenshots_data()
  {
    QTest::addColumn<QString>("theme");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
  }

  void screenshots()
  {
    QFETCH(QString, theme);
    const QString out = qEnvironmentVariable("DRAVIK_STEPEDITOR_SHOTS");
    if (out.isEmpty()) QSKIP("set DRAVIK_STEPEDITOR_SHOTS to a folder to take screenshots");
    DRAVIK_REQUIRE_X11();
    QDir().mkpath(out);
    // The theme is part of the folder name, so the light and dark rows do not write into the same
    // guide.
    const QString dir = makeRecordedGuide(m_root.path(), "shots-" + theme);
    makeRecordedGuide(m_root.path(), "other-" + theme);
    SettingsConfig settings = SettingsConfig::defaults();
    settings.theme = theme;
    StepEditorWindow editor(settings);
    editor.setOpenAfterExport(false);
    QVERIFY(editor.openDocument(dir));
    editor.move(40, 40);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Waits 300 ms with the event loop running so pending repaints can finish, then renders the
    // widget with its children. Files are named like light-1-list-canvas.png.
    auto shot = [&](QWidget* w, const QString& name) {
      QTest::qWait(300);
      w->grab().save(QDir(out).filePath(theme + "-" + name + ".png"));
    };
    shot(&editor, "1-list-canvas");
    editor.selectStep(1);
    editor.descriptionEdit()->setFocus();
    shot(&editor, "2-text-panel");
    editor.selectStep(3);
    shot(&editor, "3-callout");
    editor.selectStep(5);
    shot(&editor, "4-text-step");
    editor.showCover();
    shot(&editor, "5-cover");
    editor.selectStep(0);
    auto* exportButton = editor.findChild<QWidget*>("exportSteps");
    QTest::mouseClick(exportButton, Qt::LeftButton);
    shot(&editor, "6-export-menu");
    // Escape is sent after the menu has been captured and before the preview opens, so the menu
    // does not stay open for the later pictures.
    QTest::keyClick(&editor, Qt::Key_Escape);
    ui::StepPreviewWindow* preview = editor.openPreview();
    QVERIFY(preview);
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    shot(preview, "7-preview");
    preview->close();
    // The import dialog as the editor presents it: a card over the editor.
    editor.promptImport();
    auto* dialog = editor.findChild<ui::StepImportDialog*>();
    QVERIFY(dialog);
    shot(&editor, "8-import");
    dialog->reject();
    // The busy card over the editor while the export runs, and the editor with its result after:
    // both from the screen itself.
    const auto screen = [&](const QString& name) {
      testkit::runProgram("import", {"-window", "root", QDir(out).filePath(theme + "-" + name)});
    };
    // The spy has to exist before startExport(), or an early signal would go unrecorded.
    QSignalSpy finished(&editor, &StepEditorWindow::exportFinished);
    QVERIFY(editor.startExport(StepEditorWindow::Pdf, m_root.filePath("shot-" + theme + ".pdf")));
    // Waiting for exposure runs the event loop, during which the export may end and the card be
    // destroyed. QPointer then turns null, hence the second check; in that case picture 9 is
    // simply left out.
    QPointer<ui::BusyCard> card = editor.exportCard();
    if (card && QTest::qWaitForWindowExposed(card) && card && card->isVisible())
      screen("9-busy.png");
    QVERIFY(finished.wait(60000));
    // Argument 1 is the signal's second parameter and must be true for the export to count as
    // successful.
    QVERIFY(finished.first().at(1).toBool());
    QTest::qWait(300);
    screen("10-exported.png");
  }
};

// The application object is created before the test object, so widgets and the clipboard are
// usable in every slot. The moc include below is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(TestStepEditorX11)
#include "tst_stepeditor_x11.moc"
