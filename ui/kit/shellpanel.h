#pragma once

#include <QColor>
#include <QWidget>

namespace dravik::ui {

// A flat panel with one border line on the edge it names: 0 left, 1 right, 2 top.
class ShellPanel : public QWidget {
 public:
  ShellPanel(const QColor& fill, const QColor& border, int edge, QWidget* parent = nullptr);
  void setFill(const QColor& fill);
  void setColors(const QColor& fill, const QColor& border);
  int edge() const { return m_edge; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor m_fill;
  QColor m_border;
  int m_edge;
};

using FlatPanel = ShellPanel;
using ColorPreview = ShellPanel;

}  // namespace dravik::ui
