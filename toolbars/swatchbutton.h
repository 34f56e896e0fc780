#pragma once

#include <QAbstractButton>
#include <QString>

namespace dravik::ui {

// A round colour swatch of the attribute bar's colour row.
class SwatchButton : public QAbstractButton {
 public:
  SwatchButton(const QString& color, bool selected, QWidget* parent = nullptr);

  QString color() const { return m_color; }
  bool isSelected() const { return m_selected; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_color;
  bool m_selected = false;
};

}  // namespace dravik::ui
