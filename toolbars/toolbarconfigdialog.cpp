#include "toolbars/toolbarconfigdialog.h"

#include "toolbars/toolbarlayouteditor.h"

#include <QPushButton>

namespace dravik::ui {

ToolbarConfigDialog::ToolbarConfigDialog(QWidget* parent) : QWidget(parent), m_theme(lightTheme())
{
  m_editor = new ToolbarLayoutEditor(this);
  m_cancelButton = new QPushButton(this);
  m_doneButton = new QPushButton(this);
  connect(m_editor, &ToolbarLayoutEditor::configChanged, this, &ToolbarConfigDialog::configChanged);
}

void ToolbarConfigDialog::setTheme(const Theme& theme) { m_theme = theme; m_editor->setTheme(theme); }
void ToolbarConfigDialog::setConfig(const QString& json) { m_editor->setConfig(json); }
void ToolbarConfigDialog::setRestoreConfig(const QString& json) { m_restoreConfig = json; }
QRect ToolbarConfigDialog::cardRect() const { return {}; }
void ToolbarConfigDialog::cancel() {}
void ToolbarConfigDialog::relayout() {}
QRect ToolbarConfigDialog::baseCardRect() const { return {}; }
QRect ToolbarConfigDialog::keepInside(QRect rect) const { return rect; }
void ToolbarConfigDialog::mousePressEvent(QMouseEvent* e) { QWidget::mousePressEvent(e); }
void ToolbarConfigDialog::mouseReleaseEvent(QMouseEvent* e) { QWidget::mouseReleaseEvent(e); }
void ToolbarConfigDialog::mouseMoveEvent(QMouseEvent* e) { QWidget::mouseMoveEvent(e); }
void ToolbarConfigDialog::keyPressEvent(QKeyEvent* e) { QWidget::keyPressEvent(e); }
void ToolbarConfigDialog::paintEvent(QPaintEvent*) {}
void ToolbarConfigDialog::resizeEvent(QResizeEvent*) {}

}  // namespace dravik::ui
