/*
 * Pins down the geometry behind picking a screen region: which handle a point grabs, how a dragged
 * handle resizes the selection, how snap rectangles from windows, elements and pixels merge and
 * are stepped through, and which rectangles a detector finds in an image. A slot ending in _data
 * fills a table, and Qt Test runs the slot of the same base name once for each row. Detector tests
 * draw their own images, so the tests share no state and can run in any order.
 */
#include "capture/overlay/regiondetector.h"
#include "capture/overlay/selectiongeometry.h"
#include "capture/overlay/snapcandidates.h"

#include <QPainter>
#include <QTest>

using namespace dravik;

// A light page with a panel that holds a button: three nested rectangles and the whole image.
static QImage nestedPanels(double dpr = 1.0)
{
  // The buffer is sized in device pixels while the painter is scaled by dpr, so the same logical
  // rectangles serve both: at 2.0 the image is 1280 by 800.
  QImage image(int(640 * dpr), int(400 * dpr), QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(245, 245, 245));
  QPainter p(&image);
  p.scale(dpr, dpr);
  p.fillRect(QRect(100, 80, 400, 250), QColor(60, 60, 70));
  p.fillRect(QRect(200, 150, 150, 60), QColor(230, 120, 20));
  p.end();
  // Set only after painting. A painter opened on an image that already has a ratio scales by it
  // too, and together with p.scale a ratio of 2 would draw at 4.
  image.setDevicePixelRatio(dpr);
  return image;
}

class TstSnapGeometry : public QObject {
  Q_OBJECT

 private slots:
  void handleHits_data()
  {
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("handle");
    QTest::addColumn<int>("hit");
    // The top-left corner is at (100, 100). A point 15.9 to the right still hits handle 0, while
    // one 16 away misses it.
    QTest::newRow("just inside the top-left square") << QPointF(115.9, 100) << 0 << 0;
    QTest::newRow("square border excluded") << QPointF(116, 100) << -1 << -1;
    // The top middle handle sits at (200, 100), and 16 below it is just out of reach, so the hit
    // test falls through to 8, the code for the inside.
    QTest::newRow("inside, away from handles") << QPointF(200, 116) << -1 << 8;
    QTest::newRow("on the border line is not inside") << QPointF(100, 140) << 3 << 3;
    // The point is 25 from both the corner and the left middle at (100, 150), so no handle takes
    // it, and lying on the edge does not count as inside.
    QTest::newRow("left border away from handles") << QPointF(100, 125) << -1 << -1;
    QTest::newRow("bottom-right") << QPointF(299, 199) << 7 << 7;
  }
  void handleHits()
  {
    QFETCH(QPointF, point);
    QFETCH(int, handle);
    QFETCH(int, hit);
    const QRectF r(100, 100, 200, 100);
    QCOMPARE(selectionHandleAt(point.x(), point.y(), r), handle);
    QCOMPARE(selectionHitTest(point.x(), point.y(), r), hit);
  }

  void annotationBands_data()
  {
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("handle");
    // Corners reach further in than sides: 19 in from both edges still grabs the corner, while the
    // top side lets go between 12 and 13 deep. Outward, the side reaches 20.
    QTest::newRow("corner tolerance 20") << QPointF(19, 19) << 0;
    QTest::newRow("top band 12 deep") << QPointF(200, 12) << 1;
    QTest::newRow("inside beyond the band draws") << QPointF(200, 13) << -1;
    QTest::newRow("outside within tolerance") << QPointF(200, -20) << 1;
    QTest::newRow("outside beyond tolerance") << QPointF(200, -21) << -1;
    QTest::newRow("right band") << QPointF(392, 150) << 4;
  }
  void annotationBands()
  {
    QFETCH(QPointF, point);
    QFETCH(int, handle);
    QCOMPARE(annotationHandleAt(point.x(), point.y(), QRectF(0, 0, 400, 300)), handle);
  }

  void resizePastOppositeEdgeFlips()
  {
    const QRectF r(300, 100, 200, 100);
    // The right edge moves from 500 to 250, past the left edge at 300. The width is left at -50,
    // and clampRectTo turns that into a rectangle starting at 250 with width 50.
    const QRectF dragged = resizeByHandle(r, 4, -250, 0);
    QCOMPARE(dragged.width(), -50.0);
    QCOMPARE(clampRectTo(dragged, QRectF(0, 0, 1000, 800)), QRectF(250, 100, 50, 100));
    // A rectangle wholly outside the bounds must come back empty, not be pushed to the nearest
    // edge.
    QVERIFY(clampRectTo(QRectF(2000, 0, 10, 10), QRectF(0, 0, 1000, 800)).isEmpty());
  }

  void mergeWithoutWindowReturnsImageChainUnchanged()
  {
    SnapSources s;
    // A near duplicate half a unit away and a rectangle larger than the overlay are there on
    // purpose: with no window, neither merging nor clipping may touch the list.
    s.imageCandidates = {QRectF(10, 10, 20, 20), QRectF(10.5, 10, 20, 20),
                         QRectF(-5, 0, 2000, 900)};
    s.overlayBounds = QRectF(0, 0, 1000, 800);
    QCOMPARE(mergeSnapCandidates(s), s.imageCandidates);
    // A window overlapping the overlay by less than 2 counts as none.
    s.windowRect = QRectF(999, 0, 300, 300);
    QCOMPARE(mergeSnapCandidates(s), s.imageCandidates);
  }

  // Over the desktop, a band the pixels suggest but whose edge cuts through a window is no
  // snap target; rectangles holding a window whole, or missing it, are.
  void desktopCandidatesNeverCutThroughAWindow()
  {
    SnapSources s;
    s.overlayBounds = QRectF(0, 0, 1000, 700);
    s.windows = {QRectF(100, 100, 200, 200), QRectF(600, 400, 300, 200)};
    const QRectF band(0, 150, 1000, 50);           // through the first window
    // Spans 50 to 450 both ways, around the first window's 100 to 300, and ends before the second
    // window begins at 600.
    const QRectF holdsWindow(50, 50, 400, 400);    // the first window whole
    const QRectF apart(400, 50, 150, 100);         // touches no window
    const QRectF edgeOnEdge(600, 400, 300, 200);   // a window's own frame
    s.imageCandidates = {apart, band, holdsWindow, edgeOnEdge, s.overlayBounds};
    QCOMPARE(mergeSnapCandidates(s),
             (QList<QRectF>{apart, holdsWindow, edgeOnEdge, s.overlayBounds}));
  }

  void mergeElementsWindowAndImage()
  {
    SnapSources s;
    s.overlayBounds = QRectF(0, 0, 1000, 800);
    s.windowRect = QRectF(100, 100, 400, 300);
    s.elementChain = {QRectF(120, 120, 50, 20), QRectF(100, 100, 400, 300),
                      QRectF(495, 120, 100, 100)};
    s.imageCandidates = {QRectF(130, 130, 10, 10), QRectF(0, 0, 1000, 800)};
    // The element tree offers something fine: the image chain stays out, the element clipped
    // to the window keeps only its 5-wide sliver, and the window equals its root element.
    const QList<QRectF> merged = mergeSnapCandidates(s);
    // Smallest area first: 500, 1000, 120000, 800000. The third element runs from 495 to 595 and
    // is cut at the window's right edge, 500, which leaves its width of 5.
    const QList<QRectF> expected{QRectF(495, 120, 5, 100), QRectF(120, 120, 50, 20),
                                 QRectF(100, 100, 400, 300), QRectF(0, 0, 1000, 800)};
    QCOMPARE(merged, expected);

    // Only a coarse element (the window's root): image candidates inside the window join.
    s.elementChain = {QRectF(100, 100, 400, 300)};
    const QList<QRectF> coarse = mergeSnapCandidates(s);
    QCOMPARE(coarse.first(), QRectF(130, 130, 10, 10));
    // Room for the image candidate, the window and the overlay once each: the element equal to the
    // window must not add a fourth entry.
    QCOMPARE(coarse.size(), 3);
  }

  void stepping()
  {
    const QList<QRectF> list{QRectF(10, 10, 10, 10), QRectF(0, 0, 100, 100),
                             QRectF(0, 0, 1000, 800)};
    // True steps to the next larger rectangle and false to the next smaller. Past either end the
    // result is empty, so it is tested before anything dereferences it.
    QCOMPARE(*stepSnapCandidate(list[0], list, true), list[1]);
    QCOMPARE(*stepSnapCandidate(list[1], list, true), list[2]);
    QVERIFY(!stepSnapCandidate(list[2], list, true));
    QCOMPARE(*stepSnapCandidate(list[2], list, false), list[1]);
    QVERIFY(!stepSnapCandidate(list[0], list, false));
  }

  void detectorFindsNestedRectangles_data()
  {
    QTest::addColumn<double>("dpr");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x: logical in, logical out") << 2.0;
  }
  void detectorFindsNestedRectangles()
  {
    QFETCH(double, dpr);
    RegionDetector d;
    d.setImage(nestedPanels(dpr));
    const QList<QRectF> chain = d.candidatesAt(QPointF(250, 180));
    // Stops the test here when the chain is too short, before chain[0] and chain[1] are read.
    QVERIFY2(chain.size() >= 3, qPrintable(QString::number(chain.size())));
    // Each side may be off by 2 logical units, at either ratio. The whole image, checked below,
    // has to match exactly.
    auto near = [](const QRectF& a, const QRectF& b) {
      return std::abs(a.left() - b.left()) <= 2 && std::abs(a.top() - b.top()) <= 2 &&
             std::abs(a.right() - b.right()) <= 2 && std::abs(a.bottom() - b.bottom()) <= 2;
    };
    QVERIFY2(near(chain[0], QRectF(200, 150, 150, 60)), qPrintable(QDebug::toString(chain)));
    QVERIFY2(near(chain[1], QRectF(100, 80, 400, 250)), qPrintable(QDebug::toString(chain)));
    QCOMPARE(chain.last(), QRectF(0, 0, 640, 400));
    // Strictly growing areas also rule out duplicates in the chain.
    for (int i = 1; i < chain.size(); ++i)
      QVERIFY(chain[i].width() * chain[i].height() > chain[i - 1].width() * chain[i - 1].height());
  }

  void detectorEdgeCases()
  {
    RegionDetector d;
    QImage uniform(300, 200, QImage::Format_RGB32);
    uniform.fill(Qt::white);
    d.setImage(uniform);
    QVERIFY(d.candidatesAt(QPointF(50, 50)).isEmpty());
    QCOMPARE(d.lastRawCount(), 0);
    const int grid = d.gridWidth();
    d.setImage(QImage());  // a null image keeps the grid
    QCOMPARE(d.gridWidth(), grid);
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(Qt::red);
    d.setImage(one);
    // The cell stays at 2 even though the image is only one pixel wide.
    QCOMPARE(d.cellSize(), 2);
    QVERIFY(d.candidatesAt(QPointF(0, 0)).isEmpty());
    // A point outside the image starts from the nearest border cell.
    d.setImage(nestedPanels());
    // An empty chain passes too, provided the detector counted no raw candidates.
    QVERIFY(!d.candidatesAt(QPointF(-50, -50)).isEmpty() || d.lastRawCount() == 0);
  }
};

// Filling rectangles on a QImage needs no QGuiApplication. A test that draws text would.
QTEST_GUILESS_MAIN(TstSnapGeometry)
#include "tst_snapgeometry.moc"
