#pragma once

#include "ui/kit/theme.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QToolButton>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace dravik::ui::dialogs {

// The badge at the head of a card.
enum class Icon : int { None = 0, Info = 1, Warning = 2, Error = 3, Danger = 3, Question = 4 };

// A themed in-window dialog: optional head (badge, title, message), optional content widget
// and a right-aligned row of painted buttons. It answers exactly once through finished(): a
// button, Escape or Return, a caller's finish(), and also a card that goes away unanswered
// (its window closed, its host deleted) answers with its cancel result, so no caller waits
// forever.
class DialogCard : public QWidget {
  Q_OBJECT

 public:
  enum ButtonRole : int { Accept = 1, Cancel = 2, Destructive = 3 };
  // The radius of the card's rounded corners.
  static constexpr int CornerRadius = 14;

  struct Button {
    QString text;
    int result = 0;
    int role = Accept;
    bool isDefault = false;
  };

  class CardButton;

  explicit DialogCard(const Theme& theme, QWidget* parent = nullptr);
  ~DialogCard() override;

  void setTitle(const QString& title);
  void setText(const QString& text);
  void setIcon(Icon icon);
  void setContent(QWidget* content);
  void setButtons(const QList<Button>& buttons);
  void setCardWidth(int width);
  void fitToContents();
  void finish(int result);

  QString title() const;
  QString text() const;
  Icon icon() const { return Icon(m_iconKind); }
  QWidget* content() const { return m_content; }
  const Theme& theme() const { return m_theme; }
  QList<Button> buttons() const { return m_buttons; }
  bool hasButton(int result) const;
  bool clickButton(int result);
  bool isFinished() const { return m_finished; }
  // True while the card is being destroyed without having been answered.
  bool isDying() const { return m_dying; }
  // What a card that ends without an answer reports: its first cancel button's result, else 2.
  int cancelResult() const;

 public slots:
  // Ends the card with its cancel result (for signal connections such as a close request).
  void cancel() { finish(cancelResult()); }

 signals:
  void finished(int result);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void updateHead();
  void applyStyle();

  Theme m_theme;
  QWidget* m_badge = nullptr;
  QLabel* m_title = nullptr;
  QLabel* m_text = nullptr;
  QPointer<QWidget> m_content;
  QVBoxLayout* m_root = nullptr;
  QHBoxLayout* m_buttonRow = nullptr;
  QWidget* m_head = nullptr;
  QList<Button> m_buttons;
  QList<CardButton*> m_buttonWidgets;
  int m_iconKind = 0;
  bool m_finished = false;
  bool m_dying = false;
};

// One painted button of a card; it never takes the focus, so keys stay with the card.
class DialogCard::CardButton : public QToolButton {
 public:
  CardButton(const Button& button, const Theme& theme, QWidget* parent);
  const Button& spec() const { return m_button; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Button m_button;
  Theme m_theme;
};

using ButtonSpec = DialogCard::Button;

}  // namespace dravik::ui::dialogs
