#pragma once

#include <QLabel>

namespace dravik::ui {

// The title label of side bars and windows: elides instead of growing, and can shrink to
// nothing horizontally. Colour and size come from the style sheet.
class SidebarTitleLabel : public QLabel {
 public:
  explicit SidebarTitleLabel(const QString& text, QWidget* parent = nullptr);
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace dravik::ui
