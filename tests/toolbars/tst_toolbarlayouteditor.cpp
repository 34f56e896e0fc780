/*
 * Exercises the toolbar layout editor and the dialog around it through clicks, drags and keys. A
 * tool is either in the tool row or in the spare area, and a user's change is reported by
 * configChanged as JSON, with empty text standing for the default layout. The dialog passes these
 * reports on while it is open, so cancelling must report the restored layout too. Mouse positions
 * are taken from the editor's own rectangles, which are valid once it has been laid out.
 */
#include "toolbars/toolbarconfigdialog.h"
#include "toolbars/toolbarlayouteditor.h"

#include <QSignalSpy>
#include <QTest>

using namespace dravik;
using namespace dravik::ui;

namespace {

// Sends the move directly to the widget with the left button marked as held, which a drag depends
// on. The global position is derived from the local one so that the two agree.
void sendMove(QWidget* w, const QPoint& p)
{
  QMouseEvent move(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton,
                   Qt::LeftButton, {});
  QCoreApplication::sendEvent(w, &move);
}

}  // namespace

class TestToolbarLayoutEditor : public QObject {
  Q_OBJECT

 private slots:
  void clickTogglesAndReports()
  {
    ToolbarLayoutEditor editor;
    editor.resize(520, 10);
    // A hidden widget gets its resize event when it is first shown, so the layout is requested
    // here by hand. The height of 10 is a placeholder, as the needed height follows from the
    // width.
    editor.relayout();
    QVERIFY(editor.toolRowRect().contains(editor.toolRect(ToolPen)));
    QVERIFY(editor.spareAreaRect().contains(editor.toolRect(ToolWatermark)));
    QSignalSpy changed(&editor, &ToolbarLayoutEditor::configChanged);
    QTest::mouseClick(&editor, Qt::LeftButton, {}, editor.toolRect(ToolPen).center());
    QCOMPARE(changed.count(), 1);
    QVERIFY(changed.last().first().toString().contains(
        QStringLiteral("{\"id\":\"pen\",\"visible\":false}")));
    QVERIFY(editor.spareAreaRect().contains(editor.toolRect(ToolPen)));
    // Shown again it goes after the last visible tool.
    QTest::mouseClick(&editor, Qt::LeftButton, {}, editor.toolRect(ToolPen).center());
    const QList<ToolbarItem> items = editor.items();
    QCOMPARE(items.last().id, ToolPen);
    // The pen is visible again but no longer in its old place, so the layout still differs from
    // the default and is reported in full.
    QVERIFY(!changed.last().first().toString().isEmpty());

    QTest::mouseClick(&editor, Qt::LeftButton, {}, editor.restoreLinkRect().center());
    QCOMPARE(changed.last().first().toString(), QString());
    const int count = changed.count();
    // The layout is already the default, so a second restore changes nothing and stays silent.
    QTest::mouseClick(&editor, Qt::LeftButton, {}, editor.restoreLinkRect().center());
    QCOMPARE(changed.count(), count);
  }

  void dragBetweenAreas()
  {
    ToolbarLayoutEditor editor;
    editor.resize(520, 10);
    editor.relayout();
    const QPoint from = editor.toolRect(ToolWatermark).center();
    // Ten pixels left of the first cell's centre falls in its left half, which means the gap
    // before it. The drop therefore makes the watermark both first and visible.
    const QPoint to = editor.toolRect(ToolRect).center() - QPoint(10, 0);
    QTest::mousePress(&editor, Qt::LeftButton, {}, from);
    sendMove(&editor, from + QPoint(2, 2));
    sendMove(&editor, to);
    QTest::mouseRelease(&editor, Qt::LeftButton, {}, to);
    QCOMPARE(editor.items().first(), (ToolbarItem{ToolWatermark, true}));

    // Read after the first drop, because that drop has shifted the cells in the row.
    const QPoint textCell = editor.toolRect(ToolText).center();
    const QPoint spare = editor.spareAreaRect().center();
    const int textIndex = 10;  // watermark left its place behind text for the front
    QCOMPARE(editor.items().at(textIndex).id, ToolText);
    QTest::mousePress(&editor, Qt::LeftButton, {}, textCell);
    sendMove(&editor, spare);
    QTest::mouseRelease(&editor, Qt::LeftButton, {}, spare);
    // Dropping a tool in the spare area clears its flag and keeps its index in the list.
    QCOMPARE(editor.items().at(textIndex), (ToolbarItem{ToolText, false}));
  }

  void setConfigOfOwnTextIsQuiet()
  {
    ToolbarLayoutEditor editor;
    editor.resize(400, 10);
    QSignalSpy changed(&editor, &ToolbarLayoutEditor::configChanged);
    editor.hideTool(ToolPen);
    const QString json = changed.last().first().toString();
    // Writing back the text the editor has just reported must not emit again; otherwise a host
    // that stores and returns each report would start a loop.
    editor.setConfig(json);
    QCOMPARE(changed.count(), 1);
  }

  void narrowEditorWrapsTaller()
  {
    ToolbarLayoutEditor wide;
    wide.resize(600, 10);
    wide.relayout();
    ToolbarLayoutEditor narrow;
    narrow.resize(280, 10);
    narrow.relayout();
    QVERIFY(narrow.height() > wide.height());
  }

  void dialogCancelRestores()
  {
    QWidget host;
    host.resize(400, 700);
    auto* dialog = new ToolbarConfigDialog(&host);
    dialog->setGeometry(host.rect());
    dialog->setConfig(QString());
    dialog->setRestoreConfig(QString());
    // The card leaves 12 pixels on each side of the 400 wide host, giving 376, and the editor
    // another 16 on each side of the card, giving 344.
    QCOMPARE(dialog->cardRect().width(), 376);
    QCOMPARE(dialog->editor()->width(), 344);
    QSignalSpy changed(dialog, &ToolbarConfigDialog::configChanged);
    QSignalSpy close(dialog, &ToolbarConfigDialog::closeRequested);
    dialog->editor()->hideTool(ToolPen);
    QTest::keyClick(dialog, Qt::Key_Escape);
    // One report for hiding the pen and one for undoing it. Closing is a separate request that the
    // host has to carry out.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().first().toString(), QString());
    QCOMPARE(close.count(), 1);
    QVERIFY(toolbar::isDefault(dialog->editor()->items()));
  }

  void escapeDuringADragCancelsTheDragToo()
  {
    QWidget host;
    host.resize(400, 700);
    host.show();
    auto* dialog = new ToolbarConfigDialog(&host);
    dialog->setGeometry(host.rect());
    dialog->setConfig(QString());
    dialog->setRestoreConfig(QString());
    dialog->show();
    ToolbarLayoutEditor* editor = dialog->editor();
    QSignalSpy changed(dialog, &ToolbarConfigDialog::configChanged);
    const QPoint pen = editor->toolRect(ToolPen).center();
    const QPoint spare = editor->spareAreaRect().center();
    QTest::mousePress(editor, Qt::LeftButton, {}, pen);
    sendMove(editor, spare);
    // The key goes to the dialog while the editor is in the middle of a drag, so the dialog has to
    // end that drag as well as restore the layout.
    QTest::keyClick(dialog, Qt::Key_Escape);
    dialog->hide();  // the host closes the dialog on its close request
    // This late release must find no drag to finish. If it did, the pen would land in the spare
    // area after the cancel and a second report would follow.
    QTest::mouseRelease(editor, Qt::LeftButton, {}, spare);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().first().toString(), QString());
    QVERIFY(toolbar::isDefault(editor->items()));
  }
};

QTEST_MAIN(TestToolbarLayoutEditor)
#include "tst_toolbarlayouteditor.moc"
