#pragma once

#include "toolbars/bardragtracker.h"
#include "annotation/tooltype.h"
#include "toolbars/toolbaritem.h"
#include "ui/kit/theme.h"

#include <QFrame>
#include <QList>
#include <QPoint>
#include <QPointF>

class QHBoxLayout;

namespace dravik::ui {

class ExpandButton;
class PanelButton;

// The floating annotation tool bar: the configurable tools in the user's layout, the expand
// arrow, undo and redo and the output actions. It only shows what its owner tells it and reports
// clicks and drags; it never changes the current tool or moves itself.
class ToolbarWidget : public QFrame {
  Q_OBJECT
 public:
  explicit ToolbarWidget(QWidget* parent = nullptr);

  void setTheme(const Theme& theme);
  void setShowText(bool show);
  void setCurrentTool(ToolType tool);
  void setUndoRedoEnabled(bool undo, bool redo);
  void setExpanded(bool expanded);
  void setItems(const QList<ToolbarItem>& items);

  PanelButton* buttonFor(ToolType tool) const;
  bool isExpanded() const { return m_expanded; }
  QList<ToolbarItem> items() const { return m_items; }
  ToolType currentTool() const { return m_currentTool; }
  // True when some tool of the layout is collapsed behind the expand arrow.
  bool hasHiddenItems() const { return hasCollapsedTools(); }
  QWidget* expandArrowButton() const;
  QWidget* expandButton() const { return expandArrowButton(); }

 signals:
  void toolSelected(dravik::ToolType tool);
  void actionTriggered(dravik::ToolType action);
  void layoutChanged();
  void configRequested();
  void dragRequested(QPoint topLeft);

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void setButtonTitle(PanelButton* button, const QString& title);
  struct ButtonEntry {
    ToolType tool = ToolNone;
    PanelButton* button = nullptr;
    bool isAction = false;
    int group = 0;
  };

  bool isCollapsed(ToolType tool) const;
  bool hasCollapsedTools() const;
  void createButtons();
  void addButton(ToolType tool, const QString& title, bool isAction, int group);
  void refresh();
  void syncChecks();
  void relayout();
  bool handleDragEvent(QEvent* event, const QPointF& globalPos);

  BarDragTracker m_drag;
  Theme m_theme;
  bool m_showText = true;
  bool m_expanded = false;
  ToolType m_currentTool = ToolNone;
  QHBoxLayout* m_layout = nullptr;
  QList<ButtonEntry> m_buttons;
  QList<ToolbarItem> m_items;
  QFrame* m_separatorA = nullptr;
  QFrame* m_separatorB = nullptr;
  ExpandButton* m_expandButton = nullptr;
};

}  // namespace dravik::ui
