#pragma once

#include "core/editrecords.h"
#include "ui/kit/theme.h"

#include <QPointF>
#include <QWidget>

#include <functional>

namespace dravik::ui {

// A field with a dashed 3 x 3 grid and a thumb: a click picks one of nine anchors, a drag
// places the thumb freely (the custom anchor with fractions in [0, 1]).
class PositionPicker : public QWidget {
 public:
  explicit PositionPicker(const Theme& theme, QWidget* parent = nullptr);

  // (anchor, x fraction, y fraction, final): a stream of non-final custom positions while the
  // thumb is dragged and one final call at the end.
  std::function<void(edit::BackgroundPosition, double, double, bool)> onChanged;

  void setAnchor(int anchor, double x, double y);
  void setTheme(const Theme& theme);
  int anchor() const { return m_anchor; }
  double customX() const { return m_customX; }
  double customY() const { return m_customY; }
  // The thumb's top-left corner for the current anchor, and its width.
  QPointF anchorPoint() const;
  int thumbWidth() const;
  QSize sizeHint() const override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  double freeWidth() const;
  void emitChanged(bool final);

  Theme m_theme;
  int m_anchor = 0;
  double m_customX = 0.5;
  double m_customY = 0.5;
  bool m_dragging = false;
  bool m_moved = false;
  QPointF m_pressPos;
  QPointF m_pressThumb;
  QPointF m_dragThumb;
};

}  // namespace dravik::ui
