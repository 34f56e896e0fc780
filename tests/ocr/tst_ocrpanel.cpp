/*
 * Drives an OcrPanel with mouse, key and direct calls, then checks its rows, labels, selection and
 * signals. The helpers build numbered lines, find where a line is drawn and send mouse events to
 * that point. Tests that depend on geometry size and show the panel, wait until it is exposed and
 * set the lines before measuring a block. Spies on selection and hover are attached after the
 * lines are set, so their counts start at the action under test.
 */
#include "ocr/ocrpanel.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

using dravik::ui::OcrPanel;

namespace {

QStringList sampleLines(int n)
{
  QStringList lines;
  for (int i = 0; i < n; ++i) lines << QStringLiteral("第%1行 line %1 text").arg(i);
  return lines;
}

// The layout reports document coordinates; subtracting the scroll value turns them into the
// viewport coordinates that mouse events use. The result goes stale once the panel scrolls, is
// resized or gets new lines.
QRect blockRect(OcrPanel& panel, int line)
{
  QTextEdit* view = panel.textView();
  const QTextBlock block = view->document()->findBlockByNumber(line);
  return view->document()
      ->documentLayout()
      ->blockBoundingRect(block)
      .translated(0, -view->verticalScrollBar()->value())
      .toRect();
}

void mouse(QWidget* viewport, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
{
  // A move is caused by no button, while `buttons` is the state after the event: a press passes
  // LeftButton, its release NoButton.
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(pos), QPointF(viewport->mapToGlobal(pos)), button, buttons,
                    Qt::NoModifier);
  QApplication::sendEvent(viewport, &event);
}

// Catches the keys the text view lets pass.
class KeySink : public QWidget {
 public:
  QList<int> keys;

 protected:
  // The base handler is not called, so an arriving key is recorded and goes no further up.
  void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

}  // namespace

// Each test builds its own panel, so the order of the tests does not matter. A slot named with
// _data supplies the rows for the test of the same name.
class TestOcrPanel : public QObject {
  Q_OBJECT

 private slots:
  void newAndEmptyPanels()
  {
    OcrPanel panel;
    // The count stays blank until setLines() is called; an empty list then counts as "0 行".
    QCOMPARE(panel.countLabel()->text(), QString());
    QCOMPARE(panel.copyButton()->text(), QStringLiteral("复制全部"));
    QVERIFY(!panel.copyButton()->isEnabled());
    panel.setLines({});
    QCOMPARE(panel.countLabel()->text(), QStringLiteral("0 行"));
    QVERIFY(!panel.copyButton()->isEnabled());
    QCOMPARE(panel.selectedText(), QString());
  }

  void showsLinesOnePerBlock()
  {
    OcrPanel panel;
    panel.setLines(
        {QStringLiteral("first"), QStringLiteral("two\nparts"), QStringLiteral("third")});
    QCOMPARE(panel.lineCount(), 3);
    QCOMPARE(panel.countLabel()->text(), QStringLiteral("3 行"));
    QCOMPARE(panel.textView()->document()->blockCount(), 3);
    // The line break inside an entry is shown as a space, which keeps one block per row, so block
    // numbers can serve as row numbers.
    QCOMPARE(panel.textView()->document()->findBlockByNumber(1).text(),
             QStringLiteral("two parts"));
    QVERIFY(panel.copyButton()->isEnabled());
    // With nothing selected the whole text is returned, and the entry's own line break is back in
    // it: three rows give four lines of text.
    QCOMPARE(panel.selectedText(), QStringLiteral("first\ntwo\nparts\nthird"));
  }

  void clickSelectsLineAndCopyFollows()
  {
    OcrPanel panel;
    panel.resize(300, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.setLines(sampleLines(4));
    QSignalSpy changed(&panel, &OcrPanel::selectionChanged);
    QWidget* viewport = panel.textView()->viewport();
    const QPoint p = blockRect(panel, 1).center();
    mouse(viewport, QEvent::MouseButtonPress, p, Qt::LeftButton);
    mouse(viewport, QEvent::MouseButtonRelease, p, Qt::NoButton);
    QVERIFY(changed.count() >= 1);
    QCOMPARE(panel.selectedRows(), QList<int>{1});
    QCOMPARE(panel.selectedText(), sampleLines(4).at(1));
    QCOMPARE(panel.copyButton()->text(), QStringLiteral("复制所选（1 行）"));

    QSignalSpy copy(&panel, &OcrPanel::copyRequested);
    QTest::mouseClick(panel.copyButton(), Qt::LeftButton);
    QKeyEvent ctrlC(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(panel.textView(), &ctrlC);
    // One request comes from the button and one from Ctrl+C in the text view.
    QCOMPARE(copy.count(), 2);
  }

  void clickOnBlankSpaceSelectsNothing_data()
  {
    QTest::addColumn<int>("offsetBelowText");
    QTest::newRow("just below the last line") << 12;
    QTest::newRow("far below the last line") << 150;
  }
  void clickOnBlankSpaceSelectsNothing()
  {
    QFETCH(int, offsetBelowText);
    OcrPanel panel;
    panel.resize(300, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.setLines(sampleLines(3));
    QSignalSpy changed(&panel, &OcrPanel::selectionChanged);
    QWidget* viewport = panel.textView()->viewport();
    const QPoint p(blockRect(panel, 2).left() + 20, blockRect(panel, 2).bottom() + offsetBelowText);
    // A point outside the viewport would select nothing whatever the panel did, so the larger
    // offset must still fit.
    QVERIFY(viewport->rect().contains(p));
    mouse(viewport, QEvent::MouseButtonPress, p, Qt::LeftButton);
    mouse(viewport, QEvent::MouseButtonRelease, p, Qt::NoButton);
    QCOMPARE(panel.selectedRows(), QList<int>());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(panel.copyButton()->text(), QStringLiteral("复制全部"));
  }

  void dragAcrossTwoLines()
  {
    OcrPanel panel;
    panel.resize(300, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.setLines(sampleLines(3));
    QWidget* viewport = panel.textView()->viewport();
    const QRect r0 = blockRect(panel, 0);
    const QRect r1 = blockRect(panel, 1);
    // Starting 40 pixels in puts the press past the first character, so row 0 is selected from
    // within its text to its end and row 1 from 0 to the release point.
    const QPoint from(r0.left() + 40, r0.top() + 8);
    const QPoint to(r1.left() + 40, r1.top() + 8);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    const OcrPanel::Ranges ranges = panel.selectedRanges();
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    QCOMPARE(ranges.keys(), (QList<int>{0, 1}));
    QCOMPARE(ranges.value(0).second, int(sampleLines(3).at(0).size()));
    QVERIFY(ranges.value(0).first > 0);
    QCOMPARE(ranges.value(1).first, 0);
    QVERIFY(ranges.value(1).second > 0 && ranges.value(1).second < sampleLines(3).at(1).size());
    QCOMPARE(panel.copyButton()->text(), QStringLiteral("复制所选（2 行）"));
  }

  void selectionFromThePicture()
  {
    OcrPanel panel;
    panel.resize(300, 200);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.setLines(sampleLines(30));
    const int cursorBefore = panel.textView()->textCursor().position();
    QSignalSpy changed(&panel, &OcrPanel::selectionChanged);
    OcrPanel::Ranges ranges;
    // The end is exclusive: {1, 4} covers characters 1 to 3, which is "25行" in row 25. Thirty
    // lines do not fit in 200 pixels, so showing that row takes scrolling.
    ranges.insert(25, {1, 4});
    panel.setSelection(ranges, true);
    // A selection set by a call is not announced; the signal is left for the user's own changes.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(panel.textView()->textCursor().position(), cursorBefore);
    QVERIFY(panel.textView()->verticalScrollBar()->value() > 0);
    QCOMPARE(panel.selectedRanges(), ranges);
    QCOMPARE(panel.selectedText(), sampleLines(30).at(25).mid(1, 3));
    QCOMPARE(panel.copyButton()->text(), QStringLiteral("复制所选（1 行）"));
    const QList<QTextEdit::ExtraSelection> extras = panel.textView()->extraSelections();
    // The highlight is an extra selection, which is why the text cursor can stay where it was.
    QCOMPARE(extras.size(), 1);
    QCOMPARE(extras.first().cursor.selectedText(), sampleLines(30).at(25).mid(1, 3));

    // Rows outside 0 to 29 are dropped, and the remaining row replaces the earlier selection of
    // row 25.
    panel.selectRows({-1, 2, 99}, false);
    QCOMPARE(panel.selectedRows(), QList<int>{2});
  }

  void hoveringRows()
  {
    OcrPanel panel;
    panel.resize(300, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.setLines(sampleLines(3));
    QSignalSpy hovered(&panel, &OcrPanel::hoveredRow);
    QWidget* viewport = panel.textView()->viewport();
    const QRect r1 = blockRect(panel, 1);
    mouse(viewport, QEvent::MouseMove, QPoint(r1.left() + 20, r1.top() + 3), Qt::NoButton);
    QCOMPARE(panel.hoveredRowIndex(), 1);
    QCOMPARE(hovered.count(), 1);
    // The block's bottom margin (its lowest 6 pixels) hovers nothing.
    mouse(viewport, QEvent::MouseMove, QPoint(r1.left() + 20, r1.bottom() - 2), Qt::NoButton);
    QCOMPARE(panel.hoveredRowIndex(), -1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(viewport, &leave);
    // One signal for entering row 1 and one for losing it; the leave event finds the index already
    // at -1 and adds none.
    QCOMPARE(hovered.count(), 2);
  }

  void escapePassesToTheParent()
  {
    KeySink parent;
    // The parent owns the panel and deletes it when the test ends.
    auto* panel = new OcrPanel(&parent);
    QSignalSpy close(panel, &OcrPanel::closeRequested);
    QTest::keyClick(panel->textView(), Qt::Key_Escape);
    QCOMPARE(close.count(), 0);
    QCOMPARE(parent.keys, QList<int>{Qt::Key_Escape});
  }

  void preferredHeightBounds_data()
  {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("maximum");
    QTest::newRow("few lines floor at 200") << 1 << 800;
    QTest::newRow("small maximum gives 200") << 40 << 120;
    QTest::newRow("many lines stop at the maximum") << 80 << 500;
  }
  void preferredHeightBounds()
  {
    QFETCH(int, lines);
    QFETCH(int, maximum);
    OcrPanel panel;
    panel.setLines(sampleLines(lines));
    const int h = panel.preferredHeight(maximum);
    QVERIFY(h >= 200);
    // The floor of 200 wins over a smaller maximum: with 120 the upper bound is max(200, 120) =
    // 200, so only 200 passes.
    QVERIFY(h <= std::max(200, maximum));
    if (maximum <= 200) QCOMPARE(h, 200);
    // Eighty lines need more than 500 pixels, so the height must be the maximum itself.
    if (lines == 80) QCOMPARE(h, maximum);
  }
};

QTEST_MAIN(TestOcrPanel)
#include "tst_ocrpanel.moc"
