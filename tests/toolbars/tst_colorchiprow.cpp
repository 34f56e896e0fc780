/*
 * Checks that a ColorChipRow shows the colours of the shared ColorLibrary and writes the user's
 * edits back to it. Each test builds a row and calls reload to bring its chips in line with the
 * stored list. Some tests then read sizes, positions and selection, while others send synthetic
 * mouse events to a chip and look up the result in the library. The library is one object for the
 * whole process, so init has to refill it before each test.
 */
#include "toolbars/colorchip.h"
#include "toolbars/colorchiprow.h"
#include "toolbars/colorlibrary.h"

#include <QSignalSpy>
#include <QTest>

using namespace dravik::ui;

class TestColorChipRow : public QObject {
  Q_OBJECT

 private slots:
  void init() { ColorLibrary::instance()->setColors({"#AAAAAA", "#BBBBBB", "#CCCCCC"}); }

  // Chips are 24 pixels wide at a pitch of 26, so n of them in a line take n * 26 - 2: twelve give
  // 310. Zero columns puts them in a single line and a zero maxCount sets no cap. The add chip
  // takes a cell of its own, so thirty colours need 31 cells, or four lines of eight. A row
  // without chips keeps its height of 24.
  void gridSizes_data()
  {
    QTest::addColumn<int>("colors");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<bool>("showAdd");
    QTest::addColumn<QSize>("size");
    QTest::newRow("empty without add chip") << 0 << 0 << 0 << false << QSize(0, 24);
    QTest::newRow("empty with add chip") << 0 << 8 << 0 << true << QSize(24, 24);
    QTest::newRow("one line of twelve") << 12 << 0 << 18 << false << QSize(12 * 26 - 2, 24);
    QTest::newRow("thirty in a grid with add chip")
        << 30 << 8 << 0 << true << QSize(8 * 26 - 2, 4 * 26 - 2);
    QTest::newRow("capped at eighteen") << 25 << 0 << 18 << false << QSize(18 * 26 - 2, 24);
  }
  void gridSizes()
  {
    QFETCH(int, colors);
    QFETCH(int, columns);
    QFETCH(int, maxCount);
    QFETCH(bool, showAdd);
    QFETCH(QSize, size);
    QStringList list;
    // The values must differ from one another, because the library drops duplicates and the row
    // would then come out short.
    for (int i = 0; i < colors; ++i)
      list.append(QStringLiteral("#%1").arg(i * 4099, 6, 16, QLatin1Char('0')));
    ColorLibrary::instance()->setColors(list);
    ColorChipRow row(24, columns, maxCount);
    row.setAddHandler(showAdd, [] {});
    row.reload(QString());
    QCOMPARE(row.sizeHint(), size);
    if (showAdd && colors == 30) QCOMPARE(row.addChip()->pos(), QPoint(6 * 26, 3 * 26));
  }

  void reloadMarksCurrentColour()
  {
    ColorChipRow row(24, 8, 0);
    row.reload(QStringLiteral("#bbbbbb"));
    QVERIFY(row.chips().at(1)->isSelected());
    // Alpha digits make this a different colour from the stored #BBBBBB, and reload must also
    // clear the mark left by the call before.
    row.reload(QStringLiteral("#80BBBBBB"));
    for (ColorChip* chip : row.chips()) QVERIFY(!chip->isSelected());
  }

  void onlyPrimaryButtonOnBadgeRemoves_data()
  {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("removable");
    QTest::addColumn<bool>("removed");
    QTest::newRow("left on badge removes") << Qt::LeftButton << true << true;
    QTest::newRow("right on badge keeps") << Qt::RightButton << true << false;
    QTest::newRow("middle on badge keeps") << Qt::MiddleButton << true << false;
    QTest::newRow("left on badge of a fixed chip keeps") << Qt::LeftButton << false << false;
  }
  void onlyPrimaryButtonOnBadgeRemoves()
  {
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, removable);
    QFETCH(bool, removed);
    ColorChipRow row(24, 8, 0);
    row.setRemovable(removable);
    QString picked;
    row.onPicked = [&picked](const QString& c) { picked = c; };
    row.reload(QString());
    // The owner reloads inside the chip's own handler, as the colour board does.
    QObject::connect(ColorLibrary::instance(), &ColorLibrary::changed, &row,
                     [&row] { row.reload(QString()); });
    ColorChip* chip = row.chips().first();
    // This point is near the top right corner of the 24 pixel chip, on the badge of a removable
    // one. On a fixed chip the same spot counts as the chip itself, so a left click there picks
    // the colour.
    QTest::mousePress(chip, button, {}, QPoint(20, 3));
    QTest::mouseRelease(chip, button, {}, QPoint(20, 3));
    QCOMPARE(ColorLibrary::instance()->colors().contains(QStringLiteral("#AAAAAA")), !removed);
    if (removed) QVERIFY(picked.isEmpty());
    if (!removed && button == Qt::LeftButton) QCOMPARE(picked, QStringLiteral("#AAAAAA"));
    if (button != Qt::LeftButton) QVERIFY(picked.isEmpty());
  }

  void dragReorders()
  {
    QWidget window;
    auto* row = new ColorChipRow(24, 0, 0, &window);
    row->reload(QString());
    window.show();
    ColorChip* first = row->chips().first();
    QSignalSpy changed(ColorLibrary::instance(), &ColorLibrary::changed);
    QTest::mousePress(first, Qt::LeftButton, {}, QPoint(12, 12));
    // Built by hand so that the event says the left button is held: a move has no button of its
    // own, and the held ones go in the buttons argument.
    auto moveTo = [first](const QPoint& p) {
      QMouseEvent move(QEvent::MouseMove, QPointF(p), first->mapToGlobal(QPointF(p)), Qt::NoButton,
                       Qt::LeftButton, {});
      QCoreApplication::sendEvent(first, &move);
    };
    moveTo(QPoint(18, 12));  // exactly six pixels: still a click
    QCOMPARE(row->dropIndex(), -1);
    moveTo(QPoint(19, 12));
    QVERIFY(row->dropIndex() >= 0);
    // Five pixels right of the last chip's centre means the gap after it. The moves still go to
    // the chip that took the press, so the point is mapped from the row's coordinates into that
    // chip's.
    const QPoint beyondLast = row->chips().last()->geometry().center() + QPoint(5, 0);
    moveTo(first->mapFrom(row, beyondLast));
    QTest::mouseRelease(first, Qt::LeftButton, {}, first->mapFrom(row, beyondLast));
    QCOMPARE(ColorLibrary::instance()->colors(), (QStringList{"#BBBBBB", "#CCCCCC", "#AAAAAA"}));
    QCOMPARE(changed.count(), 1);
  }
};

QTEST_MAIN(TestColorChipRow)
#include "tst_colorchiprow.moc"
