#pragma once

#include <QPointer>
#include <QWidget>

namespace dravik::ui::dialogs {

class DialogCard;

// Dims a whole window and shows a dialog card centred over it, inside that window. While a
// sheet is up the window below takes no mouse input; a second sheet on the same window waits
// until the first one's card has answered.
class DialogSheet : public QWidget {
  Q_OBJECT

 public:
  // The new sheet, or null when parent has no visible, non-minimised top-level window.
  static DialogSheet* open(QWidget* parent, DialogCard* card);
  static DialogSheet* presentOver(QWidget* parent, DialogCard* card) { return open(parent, card); }
  // Active (not queued) sheets alive now.
  static int liveCount();
  // The card of the first active sheet on w's window (any window when w is null), or null.
  static DialogCard* cardOnWindow(QWidget* w);
  static DialogCard* cardOver(QWidget* w) { return cardOnWindow(w); }

  ~DialogSheet() override;

  DialogCard* card() const { return m_card; }
  void relayout();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  DialogSheet(QWidget* window, DialogCard* card);
  void activate();
  void dismiss();
  void placeCard();
  static void activateNext(QWidget* window);

  QPointer<QWidget> m_window;
  QPointer<DialogCard> m_card;
  QPointer<QWidget> m_previousFocus;
  bool m_active = false;
};

}  // namespace dravik::ui::dialogs
