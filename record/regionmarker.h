#pragma once

#include <QRect>
#include <QWidget>

namespace dravik::ui {

// A thin blue frame just outside the recorded region, so the user sees what is captured. It
// takes no input; a new region needs a new marker.
class RegionMarker : public QWidget {
  Q_OBJECT

 public:
  explicit RegionMarker(const QRect& region, QWidget* parent = nullptr);
  QRect region() const { return m_region; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QRect m_region;
};

}  // namespace dravik::ui
