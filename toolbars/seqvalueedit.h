#pragma once

#include <QLineEdit>

namespace dravik::ui {

// The sequence tool's number field: the click that gives it the focus selects the whole number.
class SeqValueEdit : public QLineEdit {
 public:
  explicit SeqValueEdit(QWidget* parent = nullptr);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool m_selectOnRelease = false;
};

}  // namespace dravik::ui
