/*
 * Checks a grid layout that uses as many equal columns as the widest tile allows, up to a given
 * maximum. Stub tiles with a known minimum width go into a host that is never shown. The layout is
 * asked for its height at a width and then given that rectangle, so the tile geometries can be
 * compared at once.
 */
#include "ui/kit/tilegridlayout.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>

using namespace dravik::ui;

namespace {

// A tile that must be at least minWidth wide and is always 20 px high.
class Tile : public QWidget {
 public:
  Tile(int minWidth, QWidget* parent) : QWidget(parent), m_minWidth(minWidth) {}
  QSize sizeHint() const override { return QSize(m_minWidth, 20); }
  QSize minimumSizeHint() const override { return QSize(m_minWidth, 20); }

 private:
  int m_minWidth;
};

}  // namespace

using Widths = QList<int>;
using Rects = QList<QRect>;
Q_DECLARE_METATYPE(Widths)
Q_DECLARE_METATYPE(Rects)

class TstTileGridLayout : public QObject {
  Q_OBJECT

 private slots:
  void placesTiles_data()
  {
    QTest::addColumn<int>("maxColumns");
    QTest::addColumn<int>("width");
    QTest::addColumn<Widths>("minimums");
    QTest::addColumn<Rects>("rects");
    QTest::addColumn<int>("height");
    QTest::newRow("three columns share an even width")
        << 3 << 100 << Widths{20, 20, 20, 20}
        << Rects{{0, 0, 30, 20}, {35, 0, 30, 20}, {70, 0, 30, 20}, {0, 25, 30, 20}} << 45;
    // 102 - 2 * 5 = 92 leaves 30 per column and 2 over, so the first two columns get 31.
    QTest::newRow("left-over pixels go to the first columns, the last ends at the edge")
        << 3 << 102 << Widths{20, 20, 20}
        << Rects{{0, 0, 31, 20}, {36, 0, 31, 20}, {72, 0, 30, 20}} << 20;
    // Three columns would need 3 * 40 + 2 * 5 = 130, two need 85. Of the 95 left beside one gap,
    // the odd pixel goes to the first column.
    QTest::newRow("one long caption takes every tile down to two columns")
        << 3 << 100 << Widths{20, 40, 20}
        << Rects{{0, 0, 48, 20}, {53, 0, 47, 20}, {0, 25, 48, 20}} << 45;
    QTest::newRow("a tile wider than half the row leaves one column")
        << 3 << 100 << Widths{20, 49} << Rects{{0, 0, 100, 20}, {0, 25, 100, 20}} << 45;
    // 2 * 48 + 5 = 101, so a row that fits to the pixel is accepted.
    QTest::newRow("exactly half the row still makes two")
        << 2 << 101 << Widths{48, 20} << Rects{{0, 0, 48, 20}, {53, 0, 48, 20}} << 20;
    QTest::newRow("odd width 17 with a single tile")
        << 3 << 17 << Widths{9} << Rects{{0, 0, 17, 20}} << 20;
  }
  void placesTiles()
  {
    QFETCH(int, maxColumns);
    QFETCH(int, width);
    QFETCH(Widths, minimums);
    QFETCH(Rects, rects);
    QFETCH(int, height);
    QWidget host;
    auto* grid = new TileGridLayout(&host, maxColumns, 5);
    QList<Tile*> tiles;
    for (const int w : minimums) {
      // The host is the parent of tiles and layout and deletes them.
      tiles.append(new Tile(w, &host));
      grid->addWidget(tiles.last());
    }
    QCOMPARE(grid->heightForWidth(width), height);
    grid->setGeometry(QRect(0, 0, width, height));
    for (int i = 0; i < tiles.size(); ++i) QCOMPARE(tiles[i]->geometry(), rects[i]);
  }

  // The grid asks no more room than its widest tile: a column narrower than two tiles side by
  // side still holds it.
  void minimumIsTheWidestTile()
  {
    QWidget host;
    auto* grid = new TileGridLayout(&host, 3, 6);
    for (const int w : {30, 70, 40}) grid->addWidget(new Tile(w, &host));
    // The height is that of a single column: three tiles and two gaps, 72. The widths below follow
    // as 2 * 70 + 6 = 146 and 3 * 70 + 2 * 6 = 222; more room adds no fourth column.
    QCOMPARE(grid->minimumSize(), QSize(70, 3 * 20 + 2 * 6));
    QCOMPARE(grid->columnsFor(70), 1);
    QCOMPARE(grid->columnsFor(146), 2);
    QCOMPARE(grid->columnsFor(222), 3);
    QCOMPARE(grid->columnsFor(500), 3);
  }
};

QTEST_MAIN(TstTileGridLayout)
#include "tst_tilegridlayout.moc"
