#pragma once

#include "ui/kit/theme.h"

#include <QFrame>

class QVBoxLayout;

namespace dravik::ui {

// A card without a title that stacks content; styled by labelStyleSheet (object "groupCard").
class GroupCard : public QFrame {
 public:
  explicit GroupCard(const Theme& theme, QWidget* parent = nullptr);
  QVBoxLayout* bodyLayout() const { return m_body; }
  // Appends a row; with separated, rows after the first get a one-pixel hairline above them.
  void addRow(QWidget* row, bool separated);
  int rowCount() const { return m_rows; }

 private:
  QVBoxLayout* m_body;
  int m_rows = 0;
};

}  // namespace dravik::ui
