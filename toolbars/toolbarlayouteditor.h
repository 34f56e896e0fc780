#pragma once

#include "annotation/tooltype.h"
#include "toolbars/toolbaritem.h"
#include "ui/kit/theme.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

namespace dravik::ui {

// Arranges the tool bar: the visible tools in a row, the collapsed ones in a spare area. Tools
// are dragged or clicked between the two; every change is reported as layout JSON, the empty
// text standing for the default layout.
class ToolbarLayoutEditor : public QWidget {
  Q_OBJECT
 public:
  explicit ToolbarLayoutEditor(QWidget* parent = nullptr);

  void setTheme(const Theme& theme);
  void setConfig(const QString& json);
  void relayout();
  void showTool(ToolType tool, ToolType before);
  void hideTool(ToolType tool);
  // Drops a drag in progress without applying it, so that its release does nothing.
  void abortDrag();
  QRect toolRect(ToolType tool) const;
  QList<ToolbarItem> items() const { return m_items; }
  QRect toolRowRect() const { return m_rowRect; }
  QRect spareAreaRect() const { return m_spareRect; }
  QRect restoreLinkRect() const { return m_restoreRect; }

 signals:
  void configChanged(QString json);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct ToolCell {
    ToolType tool = ToolNone;
    QRect rect;
    bool inRow = false;
  };

  void toggleTool(ToolType tool);
  void restoreDefaults();
  void applyItems(const QList<ToolbarItem>& items);
  ToolType toolAt(const QPoint& pos) const;
  void updateDropTarget(const QPoint& pos);
  void paintCell(QPainter& painter, const QRect& rect, ToolType tool, bool inRow) const;

  Theme m_theme;
  QList<ToolbarItem> m_items;
  QList<ToolCell> m_cells;
  QRect m_titleRect;
  QRect m_restoreRect;
  QRect m_helpRect;
  QRect m_rowLabelRect;
  QRect m_rowRect;
  QRect m_spareLabelRect;
  QRect m_spareRect;
  int m_helpHeight = 0;
  int m_cellWidth = 42;
  ToolType m_pressedTool = ToolNone;
  QPoint m_pressPos;
  bool m_dragging = false;
  QPoint m_dragPos;
  int m_dropZone = 0;
  ToolType m_insertBefore = ToolNone;
  QRect m_dropIndicator;
  bool m_restoreHover = false;
};

}  // namespace dravik::ui
