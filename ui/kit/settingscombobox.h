#pragma once

#include "ui/kit/theme.h"

#include <QComboBox>
#include <QStringList>

namespace dravik::ui {

// A drop-down with a painted rounded field and a double chevron.
class SettingsComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit SettingsComboBox(QWidget* parent = nullptr);
  void setTheme(const Theme& theme);
  QSize sizeHint() const override;

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Theme m_theme;
  bool m_hovered = false;
};

// The installed font families, each once by its plain name, in the font database's order.
QStringList uniqueFontFamilies();

}  // namespace dravik::ui
