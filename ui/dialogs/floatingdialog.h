#pragma once

#include <QMargins>
#include <QPointer>
#include <QWidget>

namespace dravik::platform {
class IWindowController;
}

namespace dravik::ui::dialogs {

class DialogCard;

// A frameless, always-on-top window of its own carrying a dialog card and its soft shadow;
// used when there is no usable parent window. The shadow lies in a transparent margin around the
// card, which only a compositing manager shows as such: without one the window is the card
// alone, cut to its rounded shape, and it follows a manager that starts or stops while it is
// open, the card staying where it is on the screen.
class FloatingDialog : public QWidget {
  Q_OBJECT

 public:
  static FloatingDialog* open(DialogCard* card, platform::IWindowController* controller);
  static FloatingDialog* present(DialogCard* card, platform::IWindowController* controller)
  {
    return open(card, controller);
  }
  static int liveCount();
  // Deletes every floating card; each answers its caller with its cancel result.
  static void closeAll();
  // The most recently opened floating card that is still alive, or null.
  static FloatingDialog* top();
  static FloatingDialog* newest() { return top(); }

  ~FloatingDialog() override;

  DialogCard* card() const { return m_card; }
  // The room around the card for its shadow: none without a compositor.
  QMargins shadowMargins() const { return m_margins; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  explicit FloatingDialog(DialogCard* card);
  void applyMargins(bool composited);
  void fitToCard();

  QPointer<DialogCard> m_card;
  QMargins m_margins;
};

}  // namespace dravik::ui::dialogs
