#pragma once

#include "ui/kit/theme.h"

#include <QWidget>

class QLabel;

namespace dravik::ui {

class ActionButton;

// A message that stays in the editor window above the picture until the user closes it or
// another picture is opened: what is wrong with the picture and what to do about it.
class EditNoticeBar : public QWidget {
  Q_OBJECT
 public:
  explicit EditNoticeBar(const Theme& theme, QWidget* parent = nullptr);

  void setTheme(const Theme& theme);
  void setMessage(const QString& title, const QString& text);
  QString title() const;
  QString text() const;
  ActionButton* closeButton() const { return m_close; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void applyColors();

  Theme m_theme;
  QLabel* m_title = nullptr;
  QLabel* m_text = nullptr;
  ActionButton* m_close = nullptr;
};

}  // namespace dravik::ui
