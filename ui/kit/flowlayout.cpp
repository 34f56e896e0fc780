/*
 * Wraps child items into lines. One pass, doLayout, serves both the height query and the actual
 * placement, so the height reported for a width matches the lines later laid out at that width.
 * The layout owns what m_items holds until takeAt hands an item out.
 */
#include "ui/kit/flowlayout.h"

#include <QWidget>

namespace dravik::ui {

FlowLayout::FlowLayout(QWidget* parent, int hSpacing, int vSpacing)
    : QLayout(parent), m_hSpacing(hSpacing), m_vSpacing(vSpacing)
{
  setContentsMargins(0, 0, 0, 0);
}

// takeAt(0) returns null once the list is empty, which ends the loop.
FlowLayout::~FlowLayout()
{
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
  m_items.append(item);
}

int FlowLayout::count() const
{
  return int(m_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
  return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
  return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
  return {};
}

bool FlowLayout::hasHeightForWidth() const
{
  return true;
}

int FlowLayout::heightForWidth(int width) const
{
  // The height can be zero because doLayout places items without using the bottom edge.
  return doLayout(QRect(0, 0, width, 0), false);
}

void FlowLayout::setGeometry(const QRect& rect)
{
  QLayout::setGeometry(rect);
  doLayout(rect, true);
}

QSize FlowLayout::minimumSize() const
{
  QSize size;
  for (const QLayoutItem* item : m_items) size = size.expandedTo(item->minimumSize());
  const QMargins m = contentsMargins();
  return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const
{
  return minimumSize();
}

int FlowLayout::doLayout(const QRect& rect, bool move) const
{
  const QMargins m = contentsMargins();
  const QRect area = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
  int x = area.left();
  int y = area.top();
  int lineHeight = 0;
  for (QLayoutItem* item : m_items) {
    if (item->isEmpty()) continue;
    const QSize hint = item->sizeHint();
    int nextX = x + hint.width() + m_hSpacing;
    // QRect::right() is left + width - 1, so the + 1 gives the outer edge: in an area 100 wide
    // from 0, an item ending at 100 still fits. The lineHeight test keeps a too wide first item
    // from wrapping off an empty line.
    if (x + hint.width() > area.right() + 1 && lineHeight > 0) {
      x = area.left();
      y = y + lineHeight + m_vSpacing;
      nextX = x + hint.width() + m_hSpacing;
      lineHeight = 0;
    }
    if (move) item->setGeometry(QRect(QPoint(x, y), hint));
    x = nextX;
    lineHeight = std::max(lineHeight, hint.height());
  }
  return y + lineHeight - rect.top() + m.bottom();
}

}  // namespace dravik::ui
