#pragma once

#include <QAbstractButton>

namespace dravik::ui {

// The rainbow disc that opens the colour board.
class MoreColorsButton : public QAbstractButton {
 public:
  explicit MoreColorsButton(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace dravik::ui
