#include "toolbars/toolbarlayouteditor.h"

#include <QPainter>

namespace dravik::ui {

ToolbarLayoutEditor::ToolbarLayoutEditor(QWidget* parent)
    : QWidget(parent), m_theme(lightTheme()), m_items(toolbar::defaultItems())
{
  setMouseTracking(true);
  setMinimumWidth(280);
}

void ToolbarLayoutEditor::setTheme(const Theme& theme) { m_theme = theme; update(); }
void ToolbarLayoutEditor::setConfig(const QString& json)
{
  const QList<ToolbarItem> items = toolbar::parseItems(json);
  if (items != m_items && !m_dragging) {
    m_items = items;
    relayout();
    update();
  }
}
void ToolbarLayoutEditor::relayout() {}
void ToolbarLayoutEditor::showTool(ToolType, ToolType) {}
void ToolbarLayoutEditor::hideTool(ToolType) {}
QRect ToolbarLayoutEditor::toolRect(ToolType) const { return {}; }
void ToolbarLayoutEditor::toggleTool(ToolType) {}
void ToolbarLayoutEditor::restoreDefaults() {}
void ToolbarLayoutEditor::applyItems(const QList<ToolbarItem>&) {}
ToolType ToolbarLayoutEditor::toolAt(const QPoint&) const { return ToolNone; }
void ToolbarLayoutEditor::updateDropTarget(const QPoint&) {}
void ToolbarLayoutEditor::paintCell(QPainter&, const QRect&, ToolType, bool) const {}
void ToolbarLayoutEditor::mousePressEvent(QMouseEvent* e) { QWidget::mousePressEvent(e); }
void ToolbarLayoutEditor::mouseReleaseEvent(QMouseEvent* e) { QWidget::mouseReleaseEvent(e); }
void ToolbarLayoutEditor::mouseMoveEvent(QMouseEvent* e) { QWidget::mouseMoveEvent(e); }
void ToolbarLayoutEditor::leaveEvent(QEvent* e) { QWidget::leaveEvent(e); }
void ToolbarLayoutEditor::paintEvent(QPaintEvent*) {}
void ToolbarLayoutEditor::resizeEvent(QResizeEvent*) { relayout(); }

}  // namespace dravik::ui
