#pragma once

#include "record/floatingbar.h"

#include <QString>
#include <QTimer>

namespace dravik::ui {

// The floating bar of a click-by-click step recording: a red dot, the number of steps taken,
// an optional line naming what is recorded, and pause, finish and discard (confirmed inside the
// bar). The count flashes blue for a moment when a step is taken. The step recorder owns it and
// decides everything; the bar only shows what it is told and reports clicks.
class StepRecordBar : public FloatingBar {
  Q_OBJECT

 public:
  enum ButtonId { PauseButton = 0, FinishButton = 1, DiscardButton = 2, ConfirmButton = 3,
                  CancelButton = 4 };

  explicit StepRecordBar(QWidget* parent = nullptr);

  void setStepCount(int count);
  void setPaused(bool paused);
  void setIgnoredClicks(int count);
  void setScopeText(const QString& text);
  void askDiscard();

  // The visible bar in global coordinates, without the shadow margin.
  QRect contentRect() const;
  bool isHighlighted() const { return m_highlighted; }
  bool isConfirming() const { return m_confirming; }
  QString countText() const;

 signals:
  void pauseToggled();
  void finishRequested();
  void discardConfirmed();

 protected:
  void rebuildButtons(QVector<Button>& buttons) override;
  void activate(int id) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QSize contentSize() const;
  void relayout();
  void relayoutIfResized();
  QString countTextFor(int count) const;
  // The width of the count and scope column: wide enough for the longest of them up to a cap,
  // measured with a three-digit count too, so that the bar does not change width on every step.
  int textColumnWidth() const;

  int m_stepCount = 0;
  int m_ignoredClicks = 0;
  bool m_paused = false;
  bool m_confirming = false;
  QString m_scopeText;
  QTimer m_highlightTimer;
  bool m_highlighted = false;
};

}  // namespace dravik::ui
