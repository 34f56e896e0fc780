#pragma once

#include "ui/kit/iconref.h"
#include "ui/kit/theme.h"

#include <QList>
#include <QWidget>

#include <functional>

class QVariantAnimation;

namespace dravik::ui {

// A row of equal segments with a highlight that slides to the chosen one.
class SegmentedControl : public QWidget {
 public:
  struct Option {
    QString text;
    IconRef icon;
    QString toolTip;
  };

  explicit SegmentedControl(const Theme& theme, QWidget* parent = nullptr);

  // Called with the new index after a click that changed the choice.
  std::function<void(int)> onChanged;

  void setOptions(const QList<Option>& options, int index);
  void setCurrentIndex(int index, bool animate = true);
  void setTheme(const Theme& theme);
  int currentIndex() const { return m_current; }
  double highlightPosition() const { return m_position; }
  int indexAt(double x) const;
  QSize sizeHint() const override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  double segmentWidth() const;

  Theme m_theme;
  QList<Option> m_options;
  int m_current = 0;
  int m_hover = -1;
  double m_position = 0.0;
  QVariantAnimation* m_animation;
};

}  // namespace dravik::ui
