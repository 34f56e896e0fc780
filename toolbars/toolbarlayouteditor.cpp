/*
 * Turns one list of tools into cell rectangles for a main row and a spare area; hit testing, drop
 * targets and painting all read those rectangles. A press records a tool, a move may turn it into
 * a drag and choose a zone, and the release becomes a show, a hide or a toggle. User edits end in
 * applyItems, which stores the list, lays out again and emits, while setConfig takes a layout from
 * outside silently. A change to the list needs relayout, because painting does not recompute
 * positions.
 */
#include "toolbars/toolbarlayouteditor.h"

#include "toolbars/tooltitles.h"
#include "ui/kit/icons.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace dravik::ui {

namespace {

constexpr int kCell = 42;
constexpr int kGap = 3;

// Places cells kCell high, and as wide as the widest tool name needs (kCell at least), left to
// right, wrapping into lines of kCell + kGap pitch.
class CellFlow {
 public:
  CellFlow(int top, int usableWidth, int cellWidth)
      : m_top(top), m_width(usableWidth), m_cellWidth(cellWidth)
  {
  }

  // Wraps when the cell would pass the usable width, but never before the first cell of a line, so
  // an overwide cell still gets a place. With 268 usable pixels and 42 pixel cells the sixth
  // starts at 225 and ends at 267; the seventh would start at 270 and wraps.
  QRect next()
  {
    if (m_x > 0 && m_x + m_cellWidth > m_width) {
      m_x = 0;
      ++m_row;
    }
    const QRect cell(m_x + 6, m_top + m_row * (kCell + kGap) + 6, m_cellWidth, kCell);
    m_x += m_cellWidth + kGap;
    return cell;
  }

  // One line gives 42 + 12 = 54, two give 84 + 3 + 12 = 99. A flow without cells also reports 54,
  // so an empty area remains a drop target.
  int height() const { return qMax(54, (m_row + 1) * kCell + m_row * kGap + 12); }

 private:
  int m_top;
  int m_width;
  int m_cellWidth;
  int m_x = 0;
  int m_row = 0;
};

// Measuring and painting share this helper; a text must use the same pixel size in both places or
// it can overrun its rectangle.
QFont sizedFont(const QFont& base, int pixels, bool bold = false)
{
  QFont f = base;
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

}  // namespace

ToolbarLayoutEditor::ToolbarLayoutEditor(QWidget* parent)
    : QWidget(parent), m_theme(lightTheme()), m_items(toolbar::defaultItems())
{
  setMouseTracking(true);
  setMinimumWidth(280);
}

void ToolbarLayoutEditor::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

// A layout that arrives during a drag is dropped, as new positions would shift the cells under the
// pointer. No signal is emitted here, so writing a layout back cannot start a loop.
void ToolbarLayoutEditor::setConfig(const QString& json)
{
  const QList<ToolbarItem> items = toolbar::parseItems(json);
  if (items == m_items || m_dragging) return;
  m_items = items;
  relayout();
  update();
}

static QString helpText()
{
  return QCoreApplication::translate(
      "dravik::ui::ToolbarLayoutEditor",
      "按住工具拖动：在工具栏内松手 = 调整位置；拖进下方「待选工具」= 收起；拖回工具栏 = 显示。"
      "单击也可切换。收起的工具会放在截图工具栏末尾的展开箭头里。");
}

// Stacks the parts from top to bottom with y as the running edge. Row cells are stored before
// spare ones, each group in list order, and updateDropTarget relies on that reading order.
void ToolbarLayoutEditor::relayout()
{
  const int w = qMax(width(), minimumWidth());
  m_cells.clear();
  m_titleRect = QRect(0, 0, w, 24);
  // The restore link is as wide as its text, which some languages make much longer.
  const int restoreWidth =
      qMax(64, QFontMetrics(sizedFont(font(), 11)).horizontalAdvance(tr("恢复默认")) + 16);
  m_restoreRect = QRect(w - restoreWidth, 1, restoreWidth, 22);
  int y = 28;
  m_helpHeight = QFontMetrics(sizedFont(font(), 11))
                     .boundingRect(QRect(0, 0, w, 1000), Qt::TextWordWrap, helpText())
                     .height();
  m_helpRect = QRect(0, y, w, m_helpHeight);
  y += m_helpHeight + 8;
  m_rowLabelRect = QRect(0, y, w, 18);
  y += 19;
  // A tool's name under its glyph stays whole: in longer languages the cells widen.
  m_cellWidth = kCell;
  const QFontMetrics names(sizedFont(font(), 9));
  for (const ToolbarItem& item : std::as_const(m_items))
    m_cellWidth = std::max(m_cellWidth, names.horizontalAdvance(toolTitle(item.id)) + 4);
  CellFlow rowFlow(y, w - 12, m_cellWidth);
  for (const ToolbarItem& item : m_items) {
    if (item.visible) m_cells.append({item.id, rowFlow.next(), true});
  }
  m_rowRect = QRect(0, y, w, rowFlow.height());
  y += rowFlow.height() + 8;
  m_spareLabelRect = QRect(0, y, w, 18);
  y += 19;
  CellFlow spareFlow(y, w - 12, m_cellWidth);
  for (const ToolbarItem& item : m_items) {
    if (!item.visible) m_cells.append({item.id, spareFlow.next(), false});
  }
  m_spareRect = QRect(0, y, w, spareFlow.height());
  y += spareFlow.height();
  // The new height can bring a resize event that calls relayout again. With the width unchanged, y
  // comes out the same and this test ends the recursion.
  if (height() != y) setFixedHeight(y);
}

// Removes the tool first, so the index found for before already fits the shortened list. Without a
// usable before, the tool goes after the last visible one, or to the front if none is visible.
// From A visible, B hidden, C visible, D hidden, showing D before C gives A, B, D, C.
void ToolbarLayoutEditor::showTool(ToolType tool, ToolType before)
{
  QList<ToolbarItem> list;
  for (const ToolbarItem& item : m_items) {
    if (item.id != tool) list.append(item);
  }
  int index = -1;
  if (before != ToolNone && before != tool) {
    for (int i = 0; i < list.size(); ++i) {
      if (list.at(i).id == before) index = i;
    }
  }
  if (index < 0) {
    index = 0;
    for (int i = 0; i < list.size(); ++i) {
      if (list.at(i).visible) index = i + 1;
    }
  }
  list.insert(index, {tool, true});
  applyItems(list);
}

// Only the flag changes; the tool keeps its place in the list.
void ToolbarLayoutEditor::hideTool(ToolType tool)
{
  QList<ToolbarItem> list = m_items;
  for (ToolbarItem& item : list) {
    if (item.id == tool) item.visible = false;
  }
  applyItems(list);
}

void ToolbarLayoutEditor::toggleTool(ToolType tool)
{
  for (const ToolbarItem& item : m_items) {
    if (item.id != tool) continue;
    if (item.visible)
      hideTool(tool);
    else
      showTool(tool, ToolNone);
    // The call above may have replaced m_items, which item refers to, so the loop must not go on.
    return;
  }
}

void ToolbarLayoutEditor::restoreDefaults()
{
  applyItems(toolbar::defaultItems());
}

// An equal list emits nothing, as when a tool is dropped back in its old place. Layout comes
// before the signal, so slots that ask for toolRect get the new positions.
void ToolbarLayoutEditor::applyItems(const QList<ToolbarItem>& items)
{
  if (items == m_items) return;
  m_items = items;
  relayout();
  update();
  emit configChanged(toolbar::isDefault(items) ? QString() : toolbar::itemsToJson(items));
}

QRect ToolbarLayoutEditor::toolRect(ToolType tool) const
{
  for (const ToolCell& cell : m_cells) {
    if (cell.tool == tool) return cell.rect;
  }
  return {};
}

ToolType ToolbarLayoutEditor::toolAt(const QPoint& pos) const
{
  for (const ToolCell& cell : m_cells) {
    if (cell.rect.contains(pos)) return cell.tool;
  }
  return ToolNone;
}

// Picks the first row cell whose line lies below the pointer or whose centre lies right of it,
// skipping the dragged tool. A first cell from x 6 to 47 has its centre at 26: x = 20 inserts
// before it, while x = 30 moves on to the next cell at 51 and puts the mark at 48 to 50, in the
// gap.
void ToolbarLayoutEditor::updateDropTarget(const QPoint& p)
{
  const ToolCell* last = nullptr;
  for (const ToolCell& cell : m_cells) {
    if (!cell.inRow || cell.tool == m_pressedTool) continue;
    last = &cell;
    const QRect& r = cell.rect;
    if (p.y() < r.top() || (p.y() <= r.bottom() && p.x() < r.center().x())) {
      m_insertBefore = cell.tool;
      m_dropIndicator = QRect(r.left() - 3, r.top(), 3, r.height());
      return;
    }
  }
  m_insertBefore = ToolNone;
  if (last)
    m_dropIndicator = QRect(last->rect.right() + 2, last->rect.top(), 3, last->rect.height());
  else
    m_dropIndicator = QRect(m_rowRect.left() + 6, m_rowRect.top() + 6, 3, kCell);
}

void ToolbarLayoutEditor::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  const QPoint pos = event->position().toPoint();
  if (m_restoreRect.contains(pos)) {
    restoreDefaults();
    return;
  }
  m_pressedTool = toolAt(pos);
  m_pressPos = pos;
  m_dragging = false;
  if (m_pressedTool == ToolNone)
    event->ignore();  // the configuration dialog drags its card from here
}

void ToolbarLayoutEditor::mouseMoveEvent(QMouseEvent* event)
{
  const QPoint pos = event->position().toPoint();
  const bool hover = m_restoreRect.contains(pos);
  if (hover != m_restoreHover) {
    m_restoreHover = hover;
    update();
  }
  if (m_pressedTool != ToolNone && (event->buttons() & Qt::LeftButton)) {
    // Small jitter stays a click: a shift of (3, 0) has length 3, while (2, 2) reaches 4 and
    // starts the drag.
    if (!m_dragging && (pos - m_pressPos).manhattanLength() >= 4) {
      m_dragging = true;
      setCursor(Qt::ClosedHandCursor);
    }
    if (m_dragging) {
      m_dragPos = pos;
      if (m_spareRect.contains(pos)) {
        m_dropZone = 2;
      } else if (m_rowRect.contains(pos)) {
        m_dropZone = 1;
        updateDropTarget(pos);
      } else {
        m_dropZone = 0;
      }
    }
  }
  update();
}

void ToolbarLayoutEditor::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton) return;
  // State is copied and cleared before acting, because the calls below can emit configChanged; a
  // slot calling setConfig would be ignored if m_dragging were still set.
  const ToolType tool = m_pressedTool;
  const bool dragged = m_dragging;
  const int zone = m_dropZone;
  const ToolType before = m_insertBefore;
  m_pressedTool = ToolNone;
  m_dragging = false;
  m_dropZone = 0;
  m_insertBefore = ToolNone;
  unsetCursor();
  if (tool != ToolNone) {
    if (!dragged)
      toggleTool(tool);
    else if (zone == 2)
      hideTool(tool);
    else if (zone == 1)
      showTool(tool, before);
  }
  update();
}

// Clearing m_pressedTool disarms the release, which acts only on a recorded tool, and keeps
// further moves with the button held from starting the drag again.
void ToolbarLayoutEditor::abortDrag()
{
  if (m_pressedTool == ToolNone && !m_dragging) return;
  m_pressedTool = ToolNone;
  m_dragging = false;
  m_dropZone = 0;
  m_insertBefore = ToolNone;
  m_dropIndicator = QRect();
  unsetCursor();
  update();
}

void ToolbarLayoutEditor::hideEvent(QHideEvent* event)
{
  // A release that arrives after the dialog closed must not change the layout behind it.
  abortDrag();
  QWidget::hideEvent(event);
}

void ToolbarLayoutEditor::leaveEvent(QEvent* event)
{
  m_restoreHover = false;
  update();
  QWidget::leaveEvent(event);
}

void ToolbarLayoutEditor::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  relayout();
}

void ToolbarLayoutEditor::paintCell(QPainter& painter, const QRect& rect, ToolType tool,
                                    bool inRow) const
{
  const QColor ink = inRow ? m_theme.text : m_theme.textSecondary;
  paintToolGlyph(painter, tool, QRectF(QRectF(rect).center().x() - 9, rect.top() + 6, 18, 18),
                 ink);
  painter.setFont(sizedFont(font(), 9));
  painter.setPen(ink);
  painter.drawText(QRect(rect.left(), rect.top() + 26, rect.width(), 12), Qt::AlignCenter,
                   toolTitle(tool));
}

void ToolbarLayoutEditor::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);

  painter.setFont(sizedFont(font(), 13, true));
  painter.setPen(m_theme.text);
  painter.drawText(m_titleRect, Qt::AlignLeft | Qt::AlignVCenter, tr("工具栏配置"));

  QColor linkFill = m_theme.accent;
  linkFill.setAlphaF(m_restoreHover ? 0.2f : 0.1f);
  painter.setPen(Qt::NoPen);
  painter.setBrush(linkFill);
  painter.drawRoundedRect(m_restoreRect, 6, 6);
  painter.setFont(sizedFont(font(), 11));
  painter.setPen(m_theme.accent);
  painter.drawText(m_restoreRect, Qt::AlignCenter, tr("恢复默认"));

  // The painter still has the 11 pixel font set for the link, the size with which relayout
  // measured the help text.
  painter.setPen(m_theme.textSecondary);
  painter.drawText(m_helpRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, helpText());
  painter.drawText(m_rowLabelRect, Qt::AlignLeft | Qt::AlignVCenter, tr("工具栏"));
  painter.drawText(m_spareLabelRect, Qt::AlignLeft | Qt::AlignVCenter,
                   tr("待选工具（拖到这里 = 收起）"));

  // The zone numbers are those of m_dropZone: 1 for the row, 2 for the spare area, 0 for neither.
  auto paintArea = [&](const QRect& area, int zone, bool tinted) {
    const QRectF r = QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_dragging && m_dropZone == zone) {
      QColor fill = m_theme.accent;
      fill.setAlpha(22);
      painter.setBrush(fill);
      painter.setPen(QPen(m_theme.accent, 1.5));
    } else {
      if (tinted)
        painter.setBrush(m_theme.dark ? QColor(255, 255, 255, 14) : QColor(0, 0, 0, 10));
      else
        painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(m_theme.controlBorder, 1));
    }
    painter.drawRoundedRect(r, 10, 10);
  };
  paintArea(m_rowRect, 1, true);
  paintArea(m_spareRect, 2, false);

  const QPoint cursorPos = mapFromGlobal(QCursor::pos());
  for (const ToolCell& cell : m_cells) {
    if (!m_dragging && underMouse() && cell.rect.contains(cursorPos)) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(m_theme.hover);
      painter.drawRoundedRect(cell.rect, 8, 8);
    }
    painter.setOpacity(m_dragging && cell.tool == m_pressedTool ? 0.3 : 1.0);
    paintCell(painter, cell.rect, cell.tool, cell.inRow);
    painter.setOpacity(1.0);
  }

  // Painted after the cells so that the floating copy lies on top of them.
  if (m_dragging) {
    if (m_dropZone == 1 && !m_dropIndicator.isNull()) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(m_theme.accent);
      painter.drawRoundedRect(m_dropIndicator, 1.5, 1.5);
    }
    painter.setOpacity(0.95);
    const QRect floating(m_dragPos - QPoint(m_cellWidth / 2, kCell / 2),
                         QSize(m_cellWidth, kCell));
    painter.setBrush(m_theme.dark ? QColor(60, 60, 64) : QColor(Qt::white));
    painter.setPen(QPen(m_theme.accent, 1));
    painter.drawRoundedRect(floating, 8, 8);
    paintCell(painter, floating, m_pressedTool, true);
    painter.setOpacity(1.0);
  }
}

}  // namespace dravik::ui
