#pragma once

#include "annotation/tooltype.h"
#include "toolbars/bardragtracker.h"
#include "ui/kit/theme.h"

#include <QFrame>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>

class QHBoxLayout;

namespace dravik::ui {

class PanelButton;

// The floating bar of a running scrolling capture: save, pin, copy, edit and cancel. The user
// can drag it, but only within the bounds its owner gives.
class LongCaptureToolbar : public QFrame {
  Q_OBJECT
 public:
  enum Action { Save = 0, Pin = 1, Copy = 2, Edit = 3, Cancel = 4 };
  Q_ENUM(Action)

  explicit LongCaptureToolbar(QWidget* parent = nullptr);

  void setTheme(const Theme& theme);
  void setShowText(bool show);
  void setBounds(const QRect& bounds);
  QRect bounds() const { return m_bounds; }
  PanelButton* buttonFor(Action action) const;
  // The action a key press on the bar triggers (Enter edits, Escape cancels), or -1.
  static int actionForKey(int qtKey);
  void moveClamped(QPoint topLeft);

 signals:
  void actionTriggered(dravik::ui::LongCaptureToolbar::Action action);
  void moved();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void applyShape();
  struct Entry {
    Action action = Save;
    ToolType glyph = ToolNone;
    PanelButton* button = nullptr;
  };

  void refresh();
  bool handleDragEvent(QEvent* event, const QPointF& globalPos);

  QRect m_bounds;
  Theme m_theme;
  bool m_showText = true;
  QHBoxLayout* m_layout = nullptr;
  QList<Entry> m_buttons;
  BarDragTracker m_drag;
};

}  // namespace dravik::ui
