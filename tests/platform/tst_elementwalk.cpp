/*
 * Checks the element walk, rectangle mapping and role words against trees built in memory, so the
 * results don't depend on a running program. A test fills a FakeTree, wraps its root index in a
 * FakeNode and passes that to walkElementChain, which calls back through bounds, childCount and
 * child. The tree is shared by the nodes made from it, so its counter and delay show how far a
 * walk went. The remaining tests pass rectangles, points, roles or process ids straight to the
 * functions they check.
 */
#include "platform/linux/atspinode.h"
#include "platform/linux/elementnode.h"
#include "platform/linux/linuxelementdetector.h"
#include "platform/linux/screenmap.h"

#include <QTest>

#include <atspi/atspi-constants.h>

using namespace dravik::platform;

namespace {

// A tree built in the test: each node has a rectangle and children; `reads` counts the child
// look-ups so that limits can be checked.
struct FakeTree {
  struct Node {
    QRect rect;
    bool readable = true;
    // Indices into `nodes` rather than pointers, as appending to the list may move its elements.
    QList<int> children;
  };
  QList<Node> nodes;
  int reads = 0;
  // Sleep added to each child look-up, standing in for a slow program.
  int delayMs = 0;

  // Returns the new node's index for use as a later `parent`, which must already be in the tree;
  // -1 adds a root. Call order sets sibling order.
  int add(const QRect& r, int parent = -1)
  {
    nodes.append({r, true, {}});
    if (parent >= 0) nodes[parent].children.append(nodes.size() - 1);
    return nodes.size() - 1;
  }
};

// Borrows the tree, which must outlive the node and the children it hands out.
class FakeNode : public ElementNode {
 public:
  FakeNode(FakeTree* tree, int index) : m_tree(tree), m_index(index) {}
  bool bounds(QRect* physical) override
  {
    // On failure the caller's rectangle stays unwritten, so the return value has to be checked
    // first.
    if (!m_tree->nodes[m_index].readable) return false;
    *physical = m_tree->nodes[m_index].rect;
    return true;
  }
  int childCount() override { return m_tree->nodes[m_index].children.size(); }
  std::unique_ptr<ElementNode> child(int i) override
  {
    ++m_tree->reads;
    if (m_tree->delayMs) QTest::qSleep(m_tree->delayMs);
    return std::make_unique<FakeNode>(m_tree, m_tree->nodes[m_index].children.at(i));
  }

 private:
  FakeTree* m_tree;
  int m_index;
};

}  // namespace

class TestElementWalk : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void chainUnderPoint();
  void laterSiblingWins();
  void tinyAndUnreadableChildrenAreSkipped();
  void pointOnRightEdgeIsOutside();
  void equalRectanglesListedOnce();
  void depthAndChildLimits();
  void timeBudgetStopsTheWalk();
  void logicalMappingOnScaledDisplay();
  void roleWords_data();
  void roleWords();
  void noPidMeansNoElements();
};

void TestElementWalk::initTestCase()
{
  // One display at scale 1.0 with equal physical and logical rectangles, so mapped chains keep
  // their numbers.
  ScreenMap::setEntries(
      {{QStringLiteral("one"), QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080), 1.0}});
}

void TestElementWalk::chainUnderPoint()
{
  FakeTree t;
  const int window = t.add(QRect(0, 0, 800, 600));
  const int panel = t.add(QRect(10, 10, 300, 300), window);
  t.add(QRect(400, 10, 300, 300), window);
  const int button = t.add(QRect(20, 20, 100, 30), panel);
  Q_UNUSED(button);
  FakeNode root(&t, window);
  std::unique_ptr<ElementNode> deepest;
  // The point lies in the window, the first panel (x 10 to 309) and the button (x 20 to 119, y 20
  // to 49); the second panel starts at x 400.
  const QList<QRect> chain = walkElementChain(root, QPoint(50, 30), {}, &deepest);
  QCOMPARE(chain,
           (QList<QRect>{QRect(0, 0, 800, 600), QRect(10, 10, 300, 300), QRect(20, 20, 100, 30)}));
  QRect r;
  QVERIFY(deepest && deepest->bounds(&r));
  QCOMPARE(r, QRect(20, 20, 100, 30));
}

void TestElementWalk::laterSiblingWins()
{
  FakeTree t;
  const int window = t.add(QRect(0, 0, 800, 600));
  t.add(QRect(0, 0, 200, 200), window);
  t.add(QRect(50, 50, 200, 200), window);
  FakeNode root(&t, window);
  // Both siblings hold the point: the first spans 0 to 199, the second 50 to 249 on each axis.
  const QList<QRect> chain = walkElementChain(root, QPoint(100, 100));
  QCOMPARE(chain.last(), QRect(50, 50, 200, 200));
}

void TestElementWalk::tinyAndUnreadableChildrenAreSkipped()
{
  FakeTree t;
  const int window = t.add(QRect(0, 0, 800, 600));
  // One pixel wide at x 10, this child does hold the point (10, 20), so only its size can rule it
  // out.
  t.add(QRect(10, 10, 1, 100), window);
  const int hidden = t.add(QRect(0, 0, 400, 400), window);
  t.nodes[hidden].readable = false;
  FakeNode root(&t, window);
  QCOMPARE(walkElementChain(root, QPoint(10, 20)), QList<QRect>{QRect(0, 0, 800, 600)});
}

void TestElementWalk::pointOnRightEdgeIsOutside()
{
  FakeTree t;
  const int window = t.add(QRect(0, 0, 800, 600));
  t.add(QRect(0, 0, 100, 100), window);
  FakeNode root(&t, window);
  // A rectangle at 0 with width 100 covers x 0 to 99, so x 100 leaves just the window.
  QCOMPARE(walkElementChain(root, QPoint(100, 50)).size(), 1);
  QCOMPARE(walkElementChain(root, QPoint(99, 0)).size(), 2);
}

void TestElementWalk::equalRectanglesListedOnce()
{
  // The repeated panel is listed once and the 1 × 1 rectangle is dropped.
  const QList<QRectF> logical =
      logicalElementChain({QRect(0, 0, 800, 600), QRect(10, 10, 300, 300), QRect(10, 10, 300, 300),
                           QRect(20, 20, 1, 1)});
  QCOMPARE(logical, (QList<QRectF>{QRectF(0, 0, 800, 600), QRectF(10, 10, 300, 300)}));
}

void TestElementWalk::depthAndChildLimits()
{
  FakeTree t;
  int parent = t.add(QRect(0, 0, 1000, 1000));
  const int root = parent;
  // Each level is a pixel smaller but still holds (5, 5), so only the depth limit can end the
  // chain: the root plus 24 of the 30 levels.
  for (int i = 0; i < 30; ++i) parent = t.add(QRect(0, 0, 1000 - i, 1000 - i), parent);
  FakeNode rootNode(&t, root);
  QCOMPARE(walkElementChain(rootNode, QPoint(5, 5)).size(), 1 + 24);

  FakeTree wide;
  const int w = wide.add(QRect(0, 0, 1000, 1000));
  for (int i = 0; i < 500; ++i)
    wide.add(i == 450 ? QRect(0, 0, 50, 50) : QRect(900, 900, 10, 10), w);
  FakeNode wideRoot(&wide, w);
  // The only match is child 450, beyond the 400 children looked at.
  QCOMPARE(walkElementChain(wideRoot, QPoint(5, 5)).size(), 1);
  // The count shows that the walk stops looking up children at the limit, not merely that it
  // ignores later matches.
  QCOMPARE(wide.reads, 400);
}

void TestElementWalk::timeBudgetStopsTheWalk()
{
  FakeTree t;
  const int w = t.add(QRect(0, 0, 1000, 1000));
  // Looking up all 100 children at 10 ms each would take about a second; a 50 ms budget allows
  // about five, and the bound of 20 leaves slack.
  for (int i = 0; i < 100; ++i) t.add(QRect(0, 0, 500, 500), w);
  t.delayMs = 10;
  FakeNode root(&t, w);
  ElementWalkLimits limits;
  limits.budgetMs = 50;
  walkElementChain(root, QPoint(5, 5), limits);
  QVERIFY2(t.reads < 20, qPrintable(QString::number(t.reads)));
}

void TestElementWalk::logicalMappingOnScaledDisplay()
{
  // The first rectangle of an entry is physical, the second logical. On "b", physical x 2220 is
  // 300 past the display's left edge, and 300 / 1.5 + 1920 gives 2120.
  const QList<ScreenMap::Entry> scaled{
      {QStringLiteral("a"), QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080), 1.0},
      {QStringLiteral("b"), QRect(1920, 0, 3000, 1500), QRect(1920, 0, 2000, 1000), 1.5}};
  // A 300 × 150 physical rectangle on the 1.5 display is 200 × 100 logical.
  QCOMPARE(ScreenMap::toLogical(QRect(2220, 150, 300, 150), scaled), QRectF(2120, 100, 200, 100));
  // A rectangle on no known display maps to itself.
  QCOMPARE(ScreenMap::toLogical(QRect(-5000, -5000, 10, 10), scaled),
           QRectF(-5000, -5000, 10, 10));
  QCOMPARE(ScreenMap::toPhysical(QPointF(2120, 100), scaled), QPoint(2220, 150));
  // Off every display the point keeps its scale and is rounded to the nearest pixel, 5.6 to 6,
  // where truncation would give 5.
  QCOMPARE(ScreenMap::toPhysical(QPointF(-10.4, 5.6), scaled), QPoint(-10, 6));
}

void TestElementWalk::roleWords_data()
{
  QTest::addColumn<int>("role");
  QTest::addColumn<QString>("word");
  QTest::newRow("push button") << int(ATSPI_ROLE_PUSH_BUTTON) << "Button";
  QTest::newRow("check box") << int(ATSPI_ROLE_CHECK_BOX) << "CheckBox";
  QTest::newRow("entry") << int(ATSPI_ROLE_ENTRY) << "Edit";
  // The toolkit's text role is an editable field here, while a label gives the word "Text".
  QTest::newRow("multi-line text") << int(ATSPI_ROLE_TEXT) << "Edit";
  QTest::newRow("link") << int(ATSPI_ROLE_LINK) << "Hyperlink";
  QTest::newRow("menu item") << int(ATSPI_ROLE_MENU_ITEM) << "MenuItem";
  QTest::newRow("page tab") << int(ATSPI_ROLE_PAGE_TAB) << "TabItem";
  QTest::newRow("label") << int(ATSPI_ROLE_LABEL) << "Text";
  QTest::newRow("frame") << int(ATSPI_ROLE_FRAME) << "Window";
  // A filler has no word of its own and gets the general one.
  QTest::newRow("custom control") << int(ATSPI_ROLE_FILLER) << "Element";
}

void TestElementWalk::roleWords()
{
  QFETCH(int, role);
  QFETCH(QString, word);
  QCOMPARE(roleWord(role), word);
}

void TestElementWalk::noPidMeansNoElements()
{
  LinuxElementDetector detector;
  QVERIFY(detector.elementsAt(QPointF(10, 10), 0).isEmpty());
  QVERIFY(detector.elementsAt(QPointF(10, 10), -1).isEmpty());
}

// No GUI application is created, so these tests run without a display.
QTEST_GUILESS_MAIN(TestElementWalk)
#include "tst_elementwalk.moc"
