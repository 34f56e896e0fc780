#pragma once

#include "ui/kit/iconref.h"
#include "ui/kit/theme.h"

#include <QList>
#include <QWidget>

#include <functional>

class QVariantAnimation;

namespace dravik::ui {

// A row of segments with a highlight that slides to the chosen one. Segments are equal while
// every label fits its share; when one does not, each takes the room its label needs, and only
// past that does the text get smaller, then cut.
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
  // The segment's box in widget coordinates and whether its label is shown whole there.
  QRectF segmentRect(int index) const;
  bool labelFits(int index) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Layout {
    QList<double> left;  // left edge of each segment; one more entry for the right end
    int pixelSize = 11;
  };
  Layout layout() const;
  QFont labelFont(int pixelSize, bool selected) const;
  int labelNeed(const Option& option, const QFontMetrics& fm) const;

  Theme m_theme;
  QList<Option> m_options;
  int m_current = 0;
  int m_hover = -1;
  double m_position = 0.0;
  QVariantAnimation* m_animation;
};

}  // namespace dravik::ui
