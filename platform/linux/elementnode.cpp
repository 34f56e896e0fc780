/*
 * Finds the nested rectangles under a point by descending an accessibility tree, then converts
 * them for use in logical coordinates. The walk keeps one branch and never backtracks: once a
 * child wins on a level, only its children are looked at.
 */
#include "platform/linux/elementnode.h"

#include "platform/screenutils.h"

namespace dravik::platform {

QList<QRect> walkElementChain(ElementNode& window, const QPoint& point,
                              const ElementWalkLimits& limits,
                              std::unique_ptr<ElementNode>* deepest)
{
  QElapsedTimer clock;
  clock.start();
  auto expired = [&] { return clock.elapsed() >= limits.budgetMs; };
  QList<QRect> chain;
  QRect rect;
  if (window.bounds(&rect)) chain.append(rect);
  ElementNode* current = &window;
  // Keeps the current node alive while its children are read; moving the next winner in frees the
  // node above it.
  std::unique_ptr<ElementNode> owned;
  for (int depth = 0; depth < limits.maxDepth && !expired(); ++depth) {
    const int count = qMin(current->childCount(), limits.maxChildren);
    std::unique_ptr<ElementNode> winner;
    QRect winnerRect;
    for (int i = 0; i < count; ++i) {
      std::unique_ptr<ElementNode> child = current->child(i);
      if (!child) break;
      QRect r;
      // Left and top inclusive, right and bottom exclusive, as QRect::contains reads them.
      if (child->bounds(&r) && r.contains(point) && r.width() >= 2 && r.height() >= 2) {
        winner = std::move(child);
        winnerRect = r;
      }
      // Running out of time in mid-level still keeps the best child found so far.
      if (expired()) break;
    }
    if (!winner) break;
    chain.append(winnerRect);
    owned = std::move(winner);
    current = owned.get();
  }
  // Null when no child won, since the caller already owns the window node.
  if (deepest) *deepest = std::move(owned);
  return chain;
}

QList<QRectF> logicalElementChain(const QList<QRect>& physical)
{
  QList<QRectF> result;
  for (const QRect& r : physical) {
    const QRectF logical = physicalToLogical(r);
    // Tested again because scaling can shrink a rectangle: 3 physical pixels at a scale of 2
    // become 1.5.
    if (logical.width() < 2 || logical.height() < 2) continue;
    if (!result.isEmpty() && result.last() == logical) continue;
    result.append(logical);
  }
  return result;
}

}  // namespace dravik::platform
