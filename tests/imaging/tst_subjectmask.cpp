/*
 * Checks how a subject is separated from its surroundings inside a box: the max-flow solver, the
 * colour model and the component clean-up on their own, then the complete mask on painted
 * pictures. The solver is judged against an exhaustive search over small random graphs, so the
 * expected value does not come from the code under test. The mask tests compare both the mask and
 * the statistics reported with it. Fixed seeds keep the runs identical.
 */
#include "imaging/flowgraph.h"
#include "imaging/subjectmask.h"

#include <QRandomGenerator>
#include <QTest>

using namespace dravik::erase;

namespace {

struct Edge {
  int u;
  int v;
  float capacity;
};

// Smallest cut over every split of the nodes with the source on one side and the sink on the
// other.
double bruteForceMinCut(int nodes, const std::vector<Edge>& edges, int source, int sink)
{
  double best = std::numeric_limits<double>::max();
  // Bit n of bits puts node n on the source side. The work doubles with each node, and the count
  // must stay below 31 for the shift to fit an int.
  for (int bits = 0; bits < (1 << nodes); ++bits) {
    if (!(bits & (1 << source)) || (bits & (1 << sink))) continue;
    double cut = 0;
    // Only edges leaving the source side count; one coming back from the sink side adds nothing to
    // a directed cut.
    for (const Edge& e : edges)
      if ((bits & (1 << e.u)) && !(bits & (1 << e.v))) cut += e.capacity;
    best = std::min(best, cut);
  }
  return best;
}

// Red disc over a background that changes from blue to cream at the middle column. Pixels at
// exactly the radius belong to the disc, so a test that counts disc pixels must use the same
// comparison.
PixelBuffer discOnTwoColours(int size, const QPoint& centre, int radius)
{
  PixelBuffer buffer(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      std::uint8_t* p = buffer.pixel(x, y);
      const int dx = x - centre.x();
      const int dy = y - centre.y();
      if (dx * dx + dy * dy <= radius * radius) {
        p[0] = 230;
        p[1] = 40;
        p[2] = 40;
      } else if (x < size / 2) {
        p[0] = 40;
        p[1] = 90;
        p[2] = 200;
      } else {
        p[0] = 240;
        p[1] = 235;
        p[2] = 200;
      }
    }
  return buffer;
}

}  // namespace

class TestSubjectMask : public QObject {
  Q_OBJECT

 private slots:
  void maxFlowMatchesBruteForceCut_data();
  void maxFlowMatchesBruteForceCut();
  void discIsSeparatedFromTwoColourBackground();
  void boxTooSmallSelectsWholeBox_data();
  void boxTooSmallSelectsWholeBox();
  void gridCellSize_data();
  void gridCellSize();
  void plainBoxFallsBackToWholeBox();
  void smallComponents_data();
  void smallComponents();
  void colourModelPrefersItsSamples();
};

void TestSubjectMask::maxFlowMatchesBruteForceCut_data()
{
  QTest::addColumn<int>("seed");
  QTest::addColumn<int>("nodes");
  QTest::addColumn<int>("edgeCount");
  for (int seed = 1; seed <= 40; ++seed) {
    const int nodes = 4 + seed % 8;  // up to 11 nodes: 2^11 splits
    QTest::addRow("random graph %d, %d nodes", seed, nodes) << seed << nodes << nodes * 3;
  }
  QTest::newRow("sparse graph, sink unreachable") << 99 << 6 << 2;
}

void TestSubjectMask::maxFlowMatchesBruteForceCut()
{
  QFETCH(int, seed);
  QFETCH(int, nodes);
  QFETCH(int, edgeCount);
  QRandomGenerator random{quint32(seed)};
  std::vector<Edge> edges;
  FlowGraph graph(nodes);
  const int source = 0;
  const int sink = nodes - 1;
  for (int i = 0; i < edgeCount; ++i) {
    const int u = random.bounded(nodes);
    int v = random.bounded(nodes);
    // A self-loop crosses no cut, so it becomes an edge to the next node; the last node wraps to
    // 0.
    if (v == u) v = (v + 1) % nodes;
    // Quarter steps from 0 to 24.75 are exact in float, so rounding cannot blur the comparison
    // with the brute force sums.
    const float capacity = float(random.bounded(100)) / 4.0f;
    // Half of the edges also carry a reverse capacity, as the smoothness links do.
    const float reverse = random.bounded(2) ? float(random.bounded(100)) / 4.0f : 0.0f;
    graph.addEdge(u, v, capacity, reverse);
    edges.push_back({u, v, capacity});
    if (reverse > 0) edges.push_back({v, u, reverse});
  }
  const double expected = bruteForceMinCut(nodes, edges, source, sink);
  const double flow = graph.maxFlow(source, sink);
  QVERIFY2(std::abs(flow - expected) < 1e-3,
           qPrintable(QStringLiteral("flow %1, cut %2").arg(flow).arg(expected)));

  // The source side of the residual graph is a minimum cut.
  const std::vector<std::uint8_t> side = graph.sourceSide(source);
  QCOMPARE(int(side[std::size_t(source)]), 1);
  QCOMPARE(int(side[std::size_t(sink)]), 0);
  // The reported side has to cost as much as the best split. Merely separating source from sink,
  // as checked above, would not show that.
  double cut = 0;
  for (const Edge& e : edges)
    if (side[std::size_t(e.u)] && !side[std::size_t(e.v)]) cut += e.capacity;
  QVERIFY(std::abs(cut - expected) < 1e-3);
}

void TestSubjectMask::discIsSeparatedFromTwoColourBackground()
{
  const QPoint centre(100, 100);
  const int radius = 28;
  const PixelBuffer buffer = discOnTwoColours(200, centre, radius);
  // Covers 55 to 144 on both axes, the disc 72 to 128. The colour change at column 100 runs
  // through the box, so both backgrounds have to be rejected.
  const QRect box(55, 55, 90, 90);
  SubjectMaskStats stats;
  const Mask mask = buildSubjectMask(buffer, box, &stats);
  QVERIFY(stats.ok);
  QVERIFY(stats.iterations >= 1 && stats.iterations <= 5);
  QCOMPARE(stats.cellSize, 1);

  int discPixels = 0, discSelected = 0, backgroundSelected = 0, outsideSelected = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) {
      const bool selected = mask.at(x, y) != 0;
      const int dx = x - centre.x();
      const int dy = y - centre.y();
      const bool inDisc = dx * dx + dy * dy <= radius * radius;
      if (!box.contains(x, y)) {
        outsideSelected += selected;
        continue;
      }
      discPixels += inDisc;
      discSelected += inDisc && selected;
      backgroundSelected += !inDisc && selected;
    }
  QCOMPARE(outsideSelected, 0);
  // The disc has about 2460 pixels, so some 50 may be missing and about 245 background pixels may
  // join. Its outline is about 176 pixels long, which allows a seam little more than one pixel
  // wide.
  QVERIFY2(discSelected >= discPixels * 98 / 100,
           qPrintable(QStringLiteral("%1 of %2 disc pixels").arg(discSelected).arg(discPixels)));
  // Only a thin seam around the disc may join it; both background colours stay.
  QVERIFY2(backgroundSelected <= discPixels / 10,
           qPrintable(QStringLiteral("%1 background pixels selected").arg(backgroundSelected)));
  QCOMPARE(stats.coverage, double(discSelected + backgroundSelected) / (90.0 * 90.0));
}

void TestSubjectMask::boxTooSmallSelectsWholeBox_data()
{
  QTest::addColumn<QRect>("box");
  QTest::addColumn<QRect>("selected");
  QTest::newRow("narrower than 8") << QRect(50, 50, 7, 30) << QRect(50, 50, 7, 30);
  // Only rows 95 to 99 lie inside the 100-pixel-high buffer, so the height that counts is 5, not
  // 20.
  QTest::newRow("lower than 8 after clipping") << QRect(50, 95, 30, 20) << QRect(50, 95, 30, 5);
  QTest::newRow("box over nearly all of the buffer has no ring")
      << QRect(-2, -2, 104, 104) << QRect(0, 0, 100, 100);
}

void TestSubjectMask::boxTooSmallSelectsWholeBox()
{
  QFETCH(QRect, box);
  QFETCH(QRect, selected);
  const PixelBuffer buffer = discOnTwoColours(100, QPoint(50, 50), 10);
  SubjectMaskStats stats;
  // Stale values on purpose: the fallback has to overwrite them rather than leave what the caller
  // passed in.
  stats.ok = true;
  stats.cellSize = 9;
  const Mask mask = buildSubjectMask(buffer, box, &stats);
  QCOMPARE(mask.boundingRect(), selected);
  // The bounding rectangle alone would also match a mask with gaps; the equal count rules them
  // out.
  QCOMPARE(mask.count(), selected.width() * selected.height());
  QVERIFY(!stats.ok);
  QCOMPARE(stats.cellSize, 1);
  QCOMPARE(stats.iterations, 0);
}

void TestSubjectMask::gridCellSize_data()
{
  QTest::addColumn<QSize>("boxSize");
  QTest::addColumn<int>("cellSize");
  // The rows agree with the longer side divided by 112 and rounded up: 113 gives 2, and 300 / 112
  // = 2.68 gives 3.
  QTest::newRow("112 wide uses single pixels") << QSize(112, 40) << 1;
  QTest::newRow("113 wide uses 2-pixel cells") << QSize(113, 40) << 2;
  QTest::newRow("300 high uses 3-pixel cells") << QSize(20, 300) << 3;
}

void TestSubjectMask::gridCellSize()
{
  QFETCH(QSize, boxSize);
  QFETCH(int, cellSize);
  const PixelBuffer buffer = discOnTwoColours(400, QPoint(200, 200), 12);
  SubjectMaskStats stats;
  buildSubjectMask(buffer,
                   QRect(QPoint(200 - boxSize.width() / 2, 200 - boxSize.height() / 2), boxSize),
                   &stats);
  QCOMPARE(stats.cellSize, cellSize);
}

void TestSubjectMask::plainBoxFallsBackToWholeBox()
{
  PixelBuffer buffer(120, 120);
  std::fill(buffer.data.begin(), buffer.data.end(), std::uint8_t(128));
  const QRect box(30, 30, 60, 60);
  SubjectMaskStats stats;
  const Mask mask = buildSubjectMask(buffer, box, &stats);
  // Nothing differs from the ring: the segmentation keeps either nothing or everything, is not
  // used, and the whole box is selected.
  QVERIFY(!stats.ok);
  // The reported coverage belongs to the rejected segmentation; the mask returned covers the whole
  // box even when this is close to 0.
  QVERIFY(stats.coverage < 0.005 || stats.coverage > 0.97);
  QVERIFY(stats.iterations >= 1);
  QCOMPARE(mask.boundingRect(), box);
  QCOMPARE(mask.count(), 60 * 60);
}

void TestSubjectMask::smallComponents_data()
{
  QTest::addColumn<QRect>("subject");
  QTest::addColumn<QRect>("spot");
  QTest::addColumn<int>("spotValue");
  QTest::addColumn<int>("expectedSpotValue");
  // A 40 x 40 plane: minSubject 16, minHole 16 below.
  QTest::newRow("small fragment is dropped")
      << QRect(5, 5, 20, 20) << QRect(30, 30, 3, 5) << 255 << 0;
  // The limit is exclusive: the 3 x 5 = 15 pixels above are dropped, 4 x 4 = 16 stay.
  QTest::newRow("fragment at the limit stays")
      << QRect(5, 5, 20, 20) << QRect(30, 30, 4, 4) << 255 << 255;
  QTest::newRow("hole inside the subject is filled")
      << QRect(5, 5, 20, 20) << QRect(10, 10, 3, 3) << 0 << 255;
  // Nine empty pixels would be few enough to fill, but they touch the edge of the plane and so do
  // not count as enclosed.
  QTest::newRow("notch on the border stays") << QRect(0, 0, 20, 20) << QRect(0, 5, 3, 3) << 0 << 0;
}

void TestSubjectMask::smallComponents()
{
  QFETCH(QRect, subject);
  QFETCH(QRect, spot);
  QFETCH(int, spotValue);
  QFETCH(int, expectedSpotValue);
  std::vector<std::uint8_t> plane(40 * 40, 0);
  auto fill = [&](const QRect& r, int value) {
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        plane[std::size_t(y * 40 + x)] = std::uint8_t(value);
  };
  fill(subject, 255);
  // Painted after the subject so that a value of 0 can carve a hole out of it.
  fill(spot, spotValue);
  removeSmallComponents(plane, 40, 40, 16, 16);
  for (int y = spot.top(); y <= spot.bottom(); ++y)
    for (int x = spot.left(); x <= spot.right(); ++x)
      QCOMPARE(int(plane[std::size_t(y * 40 + x)]), expectedSpotValue);
  // The large subject itself is never touched.
  QCOMPARE(int(plane[std::size_t((subject.top() + 1) * 40 + subject.right() - 1)]), 255);
}

void TestSubjectMask::colourModelPrefersItsSamples()
{
  std::vector<Colour> samples;
  for (int i = 0; i < 60; ++i) {
    samples.push_back({float(20 + i % 5), 30.0f, 200.0f});
    samples.push_back({230.0f, float(220 + i % 7), 40.0f});
  }
  ColorModel model;
  fitColorModel(model, samples);
  QCOMPARE(model.count, 5);
  const float near1 = colorCost(model, {22.0f, 30.0f, 200.0f});
  const float near2 = colorCost(model, {230.0f, 223.0f, 40.0f});
  const float far = colorCost(model, {120.0f, 120.0f, 120.0f});
  QVERIFY(near1 < far - 20);
  QVERIFY(near2 < far - 20);

  // Without samples the model is still usable: one component centred on mid-grey with a wide
  // variance, rather than a count of 0.
  ColorModel empty;
  fitColorModel(empty, {});
  QCOMPARE(empty.count, 1);
  QCOMPARE(empty.mean[0][1], 128.0f);
  QCOMPARE(empty.variance[0][2], 4000.0f);
}

QTEST_GUILESS_MAIN(TestSubjectMask)
#include "tst_subjectmask.moc"
