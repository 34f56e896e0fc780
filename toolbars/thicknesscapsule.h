#pragma once

#include "ui/kit/theme.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace dravik::ui {

// A compact width indicator: the stroke as a dot and its width as a number. Turning the wheel
// over it reports whole steps; it never changes what it shows by itself.
class ThicknessCapsule : public QWidget {
 public:
  ThicknessCapsule(const Theme& theme, const QString& color, double width,
                   std::function<void(int)> onStep, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  Theme m_theme;
  QString m_color;
  double m_width = 1;
  std::function<void(int)> m_onStep;
  int m_accumulator = 0;
};

}  // namespace dravik::ui
