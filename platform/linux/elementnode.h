#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPoint>
#include <QRect>

#include <memory>

namespace dravik::platform {

// One node of an accessibility tree, as the element walk needs it. The walk is written against
// this interface so that it runs the same over AT-SPI and over a tree built in a test.
class ElementNode {
 public:
  virtual ~ElementNode() = default;
  // Screen extents in physical pixels; false when they cannot be read.
  virtual bool bounds(QRect* physical) = 0;
  virtual int childCount() = 0;
  // Null when the child cannot be reached.
  virtual std::unique_ptr<ElementNode> child(int index) = 0;
};

struct ElementWalkLimits {
  int maxDepth = 24;
  int maxChildren = 400;
  int budgetMs = 250;
};

// The physical rectangles from `window` down to the innermost element that contains `point`:
// on each level the last child (in tree order) that contains the point and is at least 2 × 2
// pixels wins. Stops at the depth, child and time limits; `deepest` (when given) receives the
// innermost node reached.
QList<QRect> walkElementChain(ElementNode& window, const QPoint& point,
                              const ElementWalkLimits& limits = {},
                              std::unique_ptr<ElementNode>* deepest = nullptr);

// Maps a walked chain to logical coordinates, keeps rectangles of at least 2 × 2 and drops one
// equal to the rectangle kept just before it.
QList<QRectF> logicalElementChain(const QList<QRect>& physical);

}  // namespace dravik::platform
