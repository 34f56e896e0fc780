/*
 * Places the non-empty items row by row in equal columns and rows of one height. The widest
 * minimum width decides the column count and the tallest size hint the row height. heightForWidth
 * and setGeometry both use these measures, so the height reported for a width matches the rows
 * placed in it.
 */
#include "ui/kit/tilegridlayout.h"

#include <QWidget>

#include <algorithm>

namespace dravik::ui {

TileGridLayout::TileGridLayout(QWidget* parent, int maxColumns, int spacing)
    : QLayout(parent), m_maxColumns(std::max(1, maxColumns)), m_spacing(std::max(0, spacing))
{
  setContentsMargins(0, 0, 0, 0);
}

// The layout owns its items and must delete them here; deleting a widget's item leaves the widget
// alone.
TileGridLayout::~TileGridLayout()
{
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void TileGridLayout::addItem(QLayoutItem* item)
{
  m_items.append(item);
}

int TileGridLayout::count() const
{
  return int(m_items.size());
}

QLayoutItem* TileGridLayout::itemAt(int index) const
{
  return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* TileGridLayout::takeAt(int index)
{
  return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations TileGridLayout::expandingDirections() const
{
  return Qt::Horizontal;
}

bool TileGridLayout::hasHeightForWidth() const
{
  return true;
}

int TileGridLayout::widestMinimum() const
{
  int widest = 0;
  for (const QLayoutItem* item : m_items)
    if (!item->isEmpty()) widest = std::max(widest, item->minimumSize().width());
  return widest;
}

int TileGridLayout::rowHeight() const
{
  int tallest = 0;
  for (const QLayoutItem* item : m_items)
    if (!item->isEmpty()) tallest = std::max(tallest, item->sizeHint().height());
  return tallest;
}

// Tries the largest count first. With a maximum of 3, spacing 8 and a widest minimum of 100, a
// width of 300 gives (300 - 16) / 3 = 94, too narrow, then 146 for 2 columns. One column is the
// fallback even when it is too narrow.
int TileGridLayout::columnsFor(int width) const
{
  const int widest = widestMinimum();
  for (int columns = m_maxColumns; columns > 1; --columns)
    if ((width - (columns - 1) * m_spacing) / columns >= widest) return columns;
  return 1;
}

int TileGridLayout::heightForWidth(int width) const
{
  const int shown = int(std::count_if(m_items.cbegin(), m_items.cend(),
                                      [](const QLayoutItem* i) { return !i->isEmpty(); }));
  // Without this, no rows would give a negative height of one spacing.
  if (shown == 0) return 0;
  const int columns = columnsFor(width);
  // Rounds up: 7 tiles in 3 columns take 3 rows.
  const int rows = (shown + columns - 1) / columns;
  return rows * rowHeight() + (rows - 1) * m_spacing;
}

void TileGridLayout::setGeometry(const QRect& rect)
{
  QLayout::setGeometry(rect);
  const int columns = columnsFor(rect.width());
  const int height = rowHeight();
  // The columns share the width; the pixels left by the division go to the first ones, so
  // the last column ends on the right edge.
  const int room = rect.width() - (columns - 1) * m_spacing;
  int index = 0;
  for (QLayoutItem* item : m_items) {
    // Hidden tiles do not advance index, so they leave no gap.
    if (item->isEmpty()) continue;
    const int row = index / columns, column = index % columns;
    // For a width of 302, 3 columns and spacing 8, room is 286: the widths are 96, 95 and 95 at
    // offsets 0, 104 and 207.
    const int x = rect.x() + column * (room / columns) + std::min(column, room % columns) +
                  column * m_spacing;
    const int w = room / columns + (column < room % columns ? 1 : 0);
    item->setGeometry(QRect(x, rect.y() + row * (height + m_spacing), w, height));
    ++index;
  }
}

QSize TileGridLayout::minimumSize() const
{
  const int width = widestMinimum();
  return QSize(width, heightForWidth(width));
}

QSize TileGridLayout::sizeHint() const
{
  // The preferred width fits the maximum number of columns.
  const int width = m_maxColumns * widestMinimum() + (m_maxColumns - 1) * m_spacing;
  return QSize(width, heightForWidth(width));
}

}  // namespace dravik::ui
