/*
 * Checks a layout that places widgets from left to right and starts a new line when the next one
 * does not fit. Boxes of fixed size are added to a host widget, the layout is given a rectangle by
 * hand, and the resulting positions are compared with hand-worked ones. The height is also asked
 * for by width alone, and must agree with the placement. The host owns the layout and the boxes,
 * so both go away with it at the end of each test.
 */
#include "ui/kit/flowlayout.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>

using namespace dravik::ui;

namespace {

// Reports one size as both hint and minimum, so the expected positions do not depend on fonts or
// style.
class Box : public QWidget {
 public:
  Box(const QSize& size, QWidget* parent) : QWidget(parent), m_size(size) {}
  QSize sizeHint() const override { return m_size; }
  QSize minimumSizeHint() const override { return m_size; }

 private:
  QSize m_size;
};

}  // namespace

using Sizes = QList<QSize>;
using Points = QList<QPoint>;
// Test columns pass their values through Qt's meta-type system, which has to know these list
// types.
Q_DECLARE_METATYPE(Sizes)
Q_DECLARE_METATYPE(Points)

class TstFlowLayout : public QObject {
  Q_OBJECT

 private slots:
  void wraps_data()
  {
    QTest::addColumn<int>("width");
    QTest::addColumn<Sizes>("sizes");
    QTest::addColumn<Points>("positions");
    QTest::addColumn<int>("height");
    // 48 + 4 + 48 is exactly 100, so both fit. In the next row the sum is 101, and the second box
    // moves down to 20 + 4 = 24.
    QTest::newRow("item ending exactly at the edge stays")
        << 100 << Sizes{{48, 20}, {48, 20}} << Points{{0, 0}, {52, 0}} << 20;
    QTest::newRow("one pixel more wraps")
        << 100 << Sizes{{48, 20}, {49, 20}} << Points{{0, 0}, {0, 24}} << 44;
    // The wide box starts at 10 + 4 = 14 and the last at 14 + 30 + 4 = 48, for a height of 48 + 10
    // = 58. A box wider than the line keeps its size and is not squeezed.
    QTest::newRow("wider item sits alone and overflows")
        << 100 << Sizes{{30, 10}, {150, 30}, {30, 10}} << Points{{0, 0}, {0, 14}, {0, 48}} << 58;
    // The first two boxes end at 64, and 64 + 4 + 60 does not fit in 100. The next line starts
    // below the taller one, at 25 + 4 = 29.
    QTest::newRow("line height is the tallest item")
        << 100 << Sizes{{30, 10}, {30, 25}, {60, 10}} << Points{{0, 0}, {34, 0}, {0, 29}} << 39;
  }
  void wraps()
  {
    QFETCH(int, width);
    QFETCH(Sizes, sizes);
    QFETCH(Points, positions);
    QFETCH(int, height);
    QWidget host;
    auto* flow = new FlowLayout(&host, 4, 4);
    QList<Box*> boxes;
    for (const QSize& s : sizes) {
      boxes.append(new Box(s, &host));
      flow->addWidget(boxes.last());
    }
    // Asked before any geometry is set, so the answer must come from the width alone.
    QCOMPARE(flow->heightForWidth(width), height);
    flow->setGeometry(QRect(0, 0, width, height));
    for (int i = 0; i < boxes.size(); ++i) {
      QCOMPARE(boxes[i]->pos(), positions[i]);
      QCOMPARE(boxes[i]->size(), sizes[i]);
    }
  }

  void marginsAreHonoured()
  {
    QWidget host;
    auto* flow = new FlowLayout(&host, 6, 6);
    QCOMPARE(flow->heightForWidth(100), 0);
    flow->setContentsMargins(5, 7, 5, 9);
    // An empty layout still takes its margins, 7 + 9. The height is asked again after each change,
    // so an earlier answer must not be kept.
    QCOMPARE(flow->heightForWidth(100), 16);
    auto* box = new Box({20, 20}, &host);
    flow->addWidget(box);
    flow->setGeometry(QRect(0, 0, 100, 100));
    QCOMPARE(box->pos(), QPoint(5, 7));
    QCOMPARE(flow->heightForWidth(100), 7 + 20 + 9);
    // The box plus the margins on both sides: 20 + 5 + 5 by 20 + 7 + 9.
    QCOMPARE(flow->minimumSize(), QSize(30, 36));
    QCOMPARE(flow->expandingDirections(), Qt::Orientations());
  }

  void hiddenItemsCloseTheirGap()
  {
    QWidget host;
    auto* flow = new FlowLayout(&host, 4, 4);
    auto* a = new Box({40, 10}, &host);
    auto* b = new Box({40, 10}, &host);
    auto* c = new Box({40, 10}, &host);
    for (Box* box : {a, b, c}) flow->addWidget(box);
    // Showing the host also shows the children made before it, so the next call leaves b as the
    // only hidden one.
    host.show();
    b->hide();
    flow->setGeometry(QRect(0, 0, 100, 100));
    // 40 + 4 puts c where b would have been: neither the width of b nor a second gap is counted.
    QCOMPARE(c->pos(), QPoint(44, 0));
    QCOMPARE(flow->heightForWidth(100), 10);
  }

  void takeAtEmptiesTheLayout()
  {
    QWidget host;
    auto* flow = new FlowLayout(&host, 4, 4);
    flow->addWidget(new Box({10, 10}, &host));
    flow->addWidget(new Box({10, 10}, &host));
    QVERIFY(flow->itemAt(flow->count()) == nullptr);
    QVERIFY(flow->itemAt(-1) == nullptr);
    int taken = 0;
    // Later items move down to index 0, and a null result on the empty layout ends the loop. A
    // taken item belongs to the caller; deleting it leaves its widget to the host.
    while (QLayoutItem* item = flow->takeAt(0)) {
      delete item;
      ++taken;
    }
    QCOMPARE(taken, 2);
    QCOMPARE(flow->count(), 0);
  }
};

QTEST_MAIN(TstFlowLayout)
#include "tst_flowlayout.moc"
