/*
 * Tests the selectable text over a picture as plain geometry, without a window or mouse events.
 * Lines with their boxes go in through setLines(); a selection then runs through beginSelection(),
 * extendSelection() and endSelection() in that order, and selectedText() shows the outcome. Hit
 * tests and the timing of the reveal effect are checked on layers built for the purpose.
 */
#include "pin/pintextlayer.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTest>

using dravik::ui::PinTextLayer;

namespace {

// Three lines of ten characters stacked 30 pixels apart.
PinTextLayer threeLines()
{
  // The boxes are 20 high, so gaps of 10 lie between them. The distinct characters let a test read
  // the selected range straight from the text.
  PinTextLayer layer;
  layer.setLines({{QRectF(10, 10, 200, 20), QStringLiteral("0123456789")},
                  {QRectF(10, 40, 200, 20), QStringLiteral("abcdefghij")},
                  {QRectF(10, 70, 200, 20), QStringLiteral("ABCDEFGHIJ")}},
                 QFont());
  return layer;
}

// Gives a point at the boundary in front of character number boundary, halfway up the line. For
// ten characters the valid range is 0 to 10, the last being the end of the line.
QPointF midOf(PinTextLayer& layer, int line, int boundary)
{
  const QList<qreal> edges = layer.charEdges(line);
  return QPointF(edges.at(boundary), layer.lines().at(line).box.center().y());
}

}  // namespace

class TestPinTextLayer : public QObject {
  Q_OBJECT

 private slots:
  // Ten characters have eleven edges. The box spans 10 to 210 and the text 12 to 208, 2 inside on
  // either side. Edges must rise strictly, or a character could not be hit; a line number past the
  // end gives an empty list.
  void edgesSpreadOverTheInnerBox()
  {
    PinTextLayer layer = threeLines();
    const QList<qreal> edges = layer.charEdges(0);
    QCOMPARE(edges.size(), 11);
    QCOMPARE(edges.first(), 12.0);
    QCOMPARE(edges.last(), 208.0);
    for (int i = 1; i < edges.size(); ++i) QVERIFY(edges.at(i) > edges.at(i - 1));
    QVERIFY(layer.charEdges(3).isEmpty());
  }

  void clickSelectsWholeLine_data()
  {
    QTest::addColumn<bool>("additive");
    QTest::addColumn<bool>("preselected");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain click selects the line") << false << false << "abcdefghij";
    QTest::newRow("plain click replaces an earlier selection") << false << true << "abcdefghij";
    QTest::newRow("modifier click adds the line") << true << false << "0123456789\nabcdefghij";
    QTest::newRow("modifier click on a selected line removes it") << true << true << "0123456789";
  }
  void clickSelectsWholeLine()
  {
    QFETCH(bool, additive);
    QFETCH(bool, preselected);
    QFETCH(QString, expected);
    PinTextLayer layer = threeLines();
    // Line 0 is always selected first; with preselected, line 1 is too.
    layer.beginSelection(QPointF(50, 20), false);
    layer.endSelection();
    if (preselected) {
      layer.beginSelection(QPointF(50, 50), true);
      layer.endSelection();
    }
    layer.beginSelection(QPointF(50, 50), additive);
    QVERIFY(!layer.extendSelection(QPointF(53, 52)));  // within 4 pixels: still a click
    layer.endSelection();
    QCOMPARE(layer.selectedText(false), expected);
  }

  // Character 5 of the first line to character 5 of the last takes the tail of one, the whole
  // middle line and the head of the other. Dragging upwards must give the same text in the same
  // order.
  void dragAcrossLinesSelectsTailsAndHeads_data()
  {
    QTest::addColumn<bool>("backwards");
    QTest::newRow("forwards") << false;
    QTest::newRow("backwards") << true;
  }
  void dragAcrossLinesSelectsTailsAndHeads()
  {
    QFETCH(bool, backwards);
    PinTextLayer layer = threeLines();
    QPointF from = midOf(layer, 0, 5);
    QPointF to = midOf(layer, 2, 5);
    if (backwards) std::swap(from, to);
    layer.beginSelection(from, false);
    QVERIFY(layer.extendSelection(to));
    layer.endSelection();
    QCOMPARE(layer.selectedText(false), QStringLiteral("56789\nabcdefghij\nABCDE"));
  }

  void additiveDragReplacesTouchedLines()
  {
    PinTextLayer layer = threeLines();
    layer.selectAll();
    layer.beginSelection(midOf(layer, 1, 2), true);
    layer.extendSelection(midOf(layer, 1, 6));
    layer.endSelection();
    QCOMPARE(layer.selectedText(false), QStringLiteral("0123456789\ncdef\nABCDEFGHIJ"));
  }

  void nearestLineWeighsVerticalDistanceThreeTimes()
  {
    PinTextLayer layer;
    layer.setLines({{QRectF(0, 0, 50, 10), QStringLiteral("left")},
                    {QRectF(100, 30, 50, 10), QStringLiteral("right")}},
                   QFont());
    // 20 below the first box (score 60), 10 left of and 5 above the second (score 25).
    QCOMPARE(layer.hitTest(QPointF(90, 25)).first, 1);
    // 5 below the first (15) against 50 left and 5 above the second (65).
    QCOMPARE(layer.hitTest(QPointF(40, 15)).first, 0);
    // Without lines there is nothing nearest: line -1, character 0.
    QCOMPARE(PinTextLayer().hitTest(QPointF(1, 1)), qMakePair(-1, 0));
  }

  // The first point lies in both boxes and goes to the one of area 400, not 10000, although that
  // one comes second in the list. Outside every box the answer is -1; unlike hitTest(), lineAt()
  // does not fall back to the nearest line.
  void smallestContainingBoxWins()
  {
    PinTextLayer layer;
    layer.setLines({{QRectF(0, 0, 100, 100), QStringLiteral("big")},
                    {QRectF(10, 10, 20, 20), QStringLiteral("small")}},
                   QFont());
    QCOMPARE(layer.lineAt(QPointF(15, 15)), 1);
    QCOMPARE(layer.lineAt(QPointF(80, 80)), 0);
    QCOMPARE(layer.lineAt(QPointF(200, 200)), -1);
  }

  // The argument decides what an empty selection means: no text with false, all lines with true.
  void selectedTextWithoutSelection()
  {
    PinTextLayer layer = threeLines();
    QCOMPARE(layer.selectedText(false), QString());
    QCOMPARE(layer.selectedText(true), QStringLiteral("0123456789\nabcdefghij\nABCDEFGHIJ"));
  }

  void revealEndsAfterItsDuration()
  {
    PinTextLayer layer;
    QList<PinTextLayer::Line> lines;
    for (int i = 0; i < 10; ++i) lines.append({QRectF(0, i * 20, 100, 16), QStringLiteral("x")});
    layer.setLines(lines, QFont());
    // Lines start 70 ms apart, as 630 / 9 shows. The total equals 10 × 70 + 620, which is 70 ms
    // past the end of the last flash at 1250.
    QCOMPARE(layer.revealDurationMs(), 1320);
    QImage canvas(100, 200, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    // The last line starts 630 ms in and flashes for 620 ms.
    QVERIFY(layer.paintReveal(&painter, Qt::blue, 1240));
    QVERIFY(!layer.paintReveal(&painter, Qt::blue, 1250));
  }
};

QTEST_MAIN(TestPinTextLayer)
#include "tst_pintextlayer.moc"
