#pragma once

#include "annotation/tooltype.h"
#include "ui/kit/theme.h"

#include <QFrame>
#include <QHash>

class QToolButton;

namespace dravik::ui {

// The capture overlay's row of tools and output actions: drawing tools on the left, undo and
// redo, then recognition, scrolling capture, recording, cancel, pin, save and copy.
class OverlayActionBar : public QFrame {
  Q_OBJECT

 public:
  explicit OverlayActionBar(QWidget* parent = nullptr);

  void setTheme(const Theme& theme);
  void setShowText(bool show);
  void setCurrentTool(ToolType tool);
  void setUndoRedoEnabled(bool undo, bool redo);
  // The button of a tool or action; tests click it.
  QToolButton* button(ToolType type) const { return m_buttons.value(int(type)); }

 signals:
  void toolSelected(ToolType tool);
  void actionTriggered(ToolType action);

 private:
  void rebuildIcons();

  Theme m_theme;
  bool m_showText = false;
  ToolType m_current = ToolNone;
  QHash<int, QToolButton*> m_buttons;
};

}  // namespace dravik::ui
