#pragma once

#include "ui/kit/theme.h"

#include <QSlider>
#include <QString>

namespace dravik::ui {

// The stroke-width slider: the knob is drawn at the real stroke width in the current colour, and
// a press anywhere on the track jumps the knob there.
class ThicknessSlider : public QSlider {
 public:
  ThicknessSlider(const Theme& theme, const QString& color, QWidget* parent = nullptr);

  QSize sizeHint() const override { return {120, 34}; }
  double knobX(int value) const;
  int valueAt(double x) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Theme m_theme;
  QString m_color;
};

}  // namespace dravik::ui
