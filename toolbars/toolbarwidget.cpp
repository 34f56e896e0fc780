/*
 * Builds its buttons once and afterwards only restyles, resizes and rearranges them. The setters
 * store state and end in refresh, which updates the look, checks and sizes and then calls relayout
 * to fill the bar from the item list. Changes to the item list or the expanded state emit
 * layoutChanged after the bar has its new size. Button clicks leave as signals, and presses, moves
 * and releases, on the bare bar or through the event filter on a button, reach one drag tracker.
 */
#include "toolbars/toolbarwidget.h"

#include "annotation/toolnames.h"
#include "toolbars/expandbutton.h"
#include "toolbars/panelbutton.h"
#include "toolbars/panelstyle.h"
#include "toolbars/tooltitles.h"
#include "ui/kit/cursors.h"
#include "ui/kit/icons.h"
#include "ui/kit/painthelpers.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace dravik::ui {

namespace {

int iconPixelsFor(ToolType tool)
{
  return (tool == ToolRect || tool == ToolEraser || tool == ToolMosaic) ? 16 : 18;
}

}  // namespace

ToolbarWidget::ToolbarWidget(QWidget* parent) : QFrame(parent), m_theme(lightTheme())
{
  setObjectName(QStringLiteral("panel"));
  setFocusPolicy(Qt::NoFocus);
  m_layout = new QHBoxLayout(this);
  m_layout->setContentsMargins(8, 4, 8, 4);
  m_layout->setSpacing(0);
  setCursor(makeCursor(Qt::SizeAllCursor));
  // The buttons, separators and arrow must exist before refresh, which uses them without null
  // checks.
  createButtons();
  refresh();
}

void ToolbarWidget::setTheme(const Theme& theme)
{
  m_theme = theme;
  refresh();
}

void ToolbarWidget::setShowText(bool show)
{
  m_showText = show;
  refresh();
}

// A tool behind the arrow opens the bar, since its check mark would otherwise be out of sight.
// Choosing another tool later does not close it again. toolSelected is not emitted, so an owner
// can call this from its own slot for that signal.
void ToolbarWidget::setCurrentTool(ToolType tool)
{
  m_currentTool = tool;
  if (!m_expanded && isCollapsed(toolGroupOf(tool))) {
    m_expanded = true;
    refresh();
    emit layoutChanged();
    return;
  }
  refresh();
}

void ToolbarWidget::setUndoRedoEnabled(bool undo, bool redo)
{
  if (PanelButton* button = buttonFor(ToolUndo)) button->setEnabled(undo);
  if (PanelButton* button = buttonFor(ToolRedo)) button->setEnabled(redo);
  refresh();
}

void ToolbarWidget::setExpanded(bool expanded)
{
  if (expanded == m_expanded) return;
  m_expanded = expanded;
  refresh();
  emit layoutChanged();
}

// Opens the bar if the new layout collapses the current tool, but never closes it.
void ToolbarWidget::setItems(const QList<ToolbarItem>& items)
{
  if (items == m_items) return;
  m_items = items;
  if (!m_expanded && m_currentTool != ToolNone && isCollapsed(toolGroupOf(m_currentTool)))
    m_expanded = true;
  refresh();
  emit layoutChanged();
}

PanelButton* ToolbarWidget::buttonFor(ToolType tool) const
{
  for (const ButtonEntry& entry : m_buttons) {
    if (entry.tool == tool) return entry.button;
  }
  return nullptr;
}

QWidget* ToolbarWidget::expandArrowButton() const
{
  return m_expandButton;
}

// Tools that are not in the layout, such as undo, count as not collapsed.
bool ToolbarWidget::isCollapsed(ToolType tool) const
{
  for (const ToolbarItem& item : m_items) {
    if (item.id == tool) return !item.visible;
  }
  return false;
}

bool ToolbarWidget::hasCollapsedTools() const
{
  for (const ToolbarItem& item : m_items) {
    if (!item.visible) return true;
  }
  return false;
}

// Group 0 holds the configurable tools, whose order comes from m_items; groups 1 and 2 keep the
// order in which they are added here. Collapsed tools get buttons too, and relayout decides which
// are shown.
void ToolbarWidget::createButtons()
{
  m_items = toolbar::defaultItems();
  for (ToolType tool : toolbar::defaultOrder()) {
    const bool isAction = tool == ToolOcr || tool == ToolRecord || tool == ToolLongScreenshot;
    addButton(tool, toolTitle(tool), isAction, 0);
  }
  addButton(ToolUndo, toolTitle(ToolUndo), true, 1);
  addButton(ToolRedo, toolTitle(ToolRedo), true, 1);
  for (ToolType tool : {ToolCancel, ToolPin, ToolCloud, ToolSave, ToolCopy})
    addButton(tool, toolTitle(tool), true, 2);

  m_separatorA = new QFrame(this);
  m_separatorA->setFixedSize(1, 18);
  m_separatorB = new QFrame(this);
  m_separatorB->setFixedSize(1, 18);

  m_expandButton = new ExpandButton(this);
  m_expandButton->installEventFilter(this);
  // The first click opens the bar and a click on the open bar asks for configuration. The arrow
  // never closes it; that takes setExpanded(false).
  connect(m_expandButton, &QToolButton::clicked, this, [this] {
    if (m_expanded)
      emit configRequested();
    else
      setExpanded(true);
  });
}

void ToolbarWidget::addButton(ToolType tool, const QString& title, bool isAction, int group)
{
  auto* button = new PanelButton(m_theme, this);
  setButtonTitle(button, title);
  button->setCheckable(!isAction);
  button->setProperty("dravikTool", static_cast<int>(tool));
  button->setObjectName(QStringLiteral("tool_") + toolTypeName(tool));
  m_buttons.append({tool, button, isAction, group});
  button->installEventFilter(this);
  connect(button, &QToolButton::clicked, this, [this, tool, isAction] {
    if (isAction) {
      emit actionTriggered(tool);
      return;
    }
    // Clicking the active tool's button puts the tool down again.
    emit toolSelected(toolGroupOf(m_currentTool) == tool ? ToolNone : tool);
    // The check marks show the owner's tool, not the click: put them back in step.
    syncChecks();
  });
}

// Stores the width for refresh, which uses it when labels are shown. The text width plus 8 is held
// between 40 and 88: 20 gives 40, 60 gives 68 and 100 gives 88.
void ToolbarWidget::setButtonTitle(PanelButton* button, const QString& title)
{
  button->setText(title);
  button->setToolTip(title);
  const int textWidth =
      qBound(40, QFontMetrics(button->labelFont(true)).horizontalAdvance(title) + 8, 88);
  button->setProperty("dravikTextWidth", textWidth);
}

void ToolbarWidget::changeEvent(QEvent* event)
{
  // Titles are measured: a new language re-measures the buttons and lays the bar out again.
  if (event->type() == QEvent::LanguageChange && !m_buttons.isEmpty()) {
    for (const ButtonEntry& entry : m_buttons) setButtonTitle(entry.button, toolTitle(entry.tool));
    refresh();
  }
  QWidget::changeEvent(event);
}

void ToolbarWidget::refresh()
{
  // A new style sheet polishes every button again: set only when the theme changed it.
  const QString sheet = panelStyleSheet(m_theme);
  if (sheet != styleSheet()) setStyleSheet(sheet);
  syncChecks();
  for (const ButtonEntry& entry : m_buttons) {
    entry.button->setTheme(m_theme);
    entry.button->setShowLabel(m_showText);
    const int pixels = iconPixelsFor(entry.tool);
    entry.button->setIcons(toolIcon(entry.tool, m_theme.toolIcon, pixels),
                           toolIcon(entry.tool, m_theme.toolIconChecked, pixels), pixels);
    if (m_showText)
      entry.button->setFixedSize(entry.button->property("dravikTextWidth").toInt(), 44);
    else
      entry.button->setFixedSize(30, 30);
  }
  m_expandButton->setFixedHeight(m_showText ? 44 : 30);
  m_expandButton->setTheme(m_theme, m_expanded);
  m_expandButton->setToolTip(m_expanded ? tr("配置工具栏") : tr("展开收起的工具"));
  const QString separatorSheet =
      QStringLiteral("background: %1;").arg(rgbaText(m_theme.toolDivider));
  if (m_separatorA->styleSheet() != separatorSheet) {
    m_separatorA->setStyleSheet(separatorSheet);
    m_separatorB->setStyleSheet(separatorSheet);
  }
  // Sizes are set above, so the layout can now be refilled. Activating it before adjustSize makes
  // the bar's size current on return, ahead of any layoutChanged.
  relayout();
  m_layout->activate();
  adjustSize();
  update();
}

// Compares by group, so a tool that shares a button checks that button. Actions are never checked,
// and with ToolNone no button is. The blocker keeps setChecked from emitting toggled.
void ToolbarWidget::syncChecks()
{
  const ToolType group = toolGroupOf(m_currentTool);
  for (const ButtonEntry& entry : m_buttons) {
    const QSignalBlocker blocker(entry.button);
    entry.button->setChecked(!entry.isAction && entry.tool == group && m_currentTool != ToolNone);
  }
}

// Deleting a layout item leaves its widget alive as a child of the bar, ready to be placed again.
// Visible tools come first and collapsed ones follow when expanded: A visible, B collapsed, C
// visible gives A, C, B and then the arrow.
void ToolbarWidget::relayout()
{
  while (QLayoutItem* item = m_layout->takeAt(0)) delete item;

  // Neighbours stand 2 pixels apart; a separator brings spacing on both sides, so the widget after
  // it adds none.
  bool firstInRun = true;
  auto addWidget = [this, &firstInRun](QWidget* widget) {
    if (!firstInRun) m_layout->addSpacing(2);
    firstInRun = false;
    m_layout->addWidget(widget);
    widget->show();
  };
  auto addSeparator = [this, &firstInRun](QFrame* separator, int spacing) {
    m_layout->addSpacing(spacing);
    m_layout->addWidget(separator);
    separator->show();
    m_layout->addSpacing(spacing);
    firstInRun = true;
  };

  QList<PanelButton*> placed;
  auto addPass = [&](bool visible) {
    for (const ToolbarItem& item : m_items) {
      if (item.visible != visible) continue;
      for (const ButtonEntry& entry : m_buttons) {
        if (entry.group == 0 && entry.tool == item.id) {
          addWidget(entry.button);
          placed.append(entry.button);
          break;
        }
      }
    }
  };
  addPass(true);
  if (m_expanded) addPass(false);
  // A button taken out of the layout would stay on screen at its old place unless hidden.
  for (const ButtonEntry& entry : m_buttons) {
    if (entry.group == 0 && !placed.contains(entry.button)) entry.button->hide();
  }
  if (hasCollapsedTools())
    addWidget(m_expandButton);
  else
    m_expandButton->hide();

  addSeparator(m_separatorA, 9);
  for (const ButtonEntry& entry : m_buttons) {
    if (entry.group == 1) addWidget(entry.button);
  }
  addSeparator(m_separatorB, 7);
  for (const ButtonEntry& entry : m_buttons) {
    if (entry.group == 2) addWidget(entry.button);
  }
}

void ToolbarWidget::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  paintPanelFrame(&painter, QRectF(rect()), m_theme);
}

// Global positions are used because local ones would shift as the bar moves under the pointer.
// Only a consumed move reports a new top left corner.
bool ToolbarWidget::handleDragEvent(QEvent* event, const QPointF& globalPos)
{
  QPoint target;
  const bool consumed = m_drag.handle(event->type(), globalPos, pos(), &target);
  if (consumed && event->type() == QEvent::MouseMove) emit dragRequested(target);
  return consumed;
}

// Watches the tool buttons and the arrow so that a drag can begin on them. Returning false lets
// the button handle the event as usual; a consumed event never reaches it. Moves and releases pass
// through unless the tracker holds a press.
bool ToolbarWidget::eventFilter(QObject* watched, QEvent* event)
{
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
      type != QEvent::MouseMove)
    return QFrame::eventFilter(watched, event);
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (type == QEvent::MouseButtonPress && mouse->button() != Qt::LeftButton) return false;
  if (type != QEvent::MouseButtonPress && !m_drag.isPressed()) return false;
  if (handleDragEvent(event, mouse->globalPosition())) {
    // The button does not see this release, so it emits no clicked, and its pressed look has to be
    // cleared by hand.
    if (type == QEvent::MouseButtonRelease) {
      if (auto* button = qobject_cast<QAbstractButton*>(watched)) button->setDown(false);
    }
    return true;
  }
  return false;
}

// Accepting each press, left or not, keeps it from going on to the parent widget.
void ToolbarWidget::mousePressEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton) handleDragEvent(event, event->globalPosition());
  event->accept();
}

void ToolbarWidget::mouseMoveEvent(QMouseEvent* event)
{
  handleDragEvent(event, event->globalPosition());
  event->accept();
}

void ToolbarWidget::mouseReleaseEvent(QMouseEvent* event)
{
  handleDragEvent(event, event->globalPosition());
  event->accept();
}

}  // namespace dravik::ui
