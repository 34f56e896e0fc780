#pragma once

#include "record/floatingbar.h"
#include "ui/kit/theme.h"

#include <QString>

namespace dravik::ui {

// The floating bar a region recording is driven with: before the start a panel with a large
// start button and the sound and output switches; while recording a dark bar with the time,
// stop, microphone, pause, restart, delete and collapse; collapsed a pill with the time. Stop,
// restart and delete are confirmed inside the same window. It decides nothing: clicks leave as
// signals and the recording controller answers through the setters.
class RecordToolbar : public FloatingBar {
  Q_OBJECT

 public:
  enum ButtonId {
    StartButton = 0,
    MicButton = 1,
    SystemAudioButton = 2,
    KindButton = 3,
    CloseButton = 4,
    CollapseButton = 5,
    StopButton = 6,
    PauseButton = 7,
    RestartButton = 8,
    DeleteButton = 9,
    ExpandButton = 10,
    ConfirmButton = 11,
    CancelButton = 12,
  };

  explicit RecordToolbar(QWidget* parent = nullptr);

  void setTheme(const Theme& theme);
  void setState(int state);
  void setElapsedMs(qint64 ms);
  void setMicOn(bool on);
  void setSystemAudioOn(bool on);
  void setKind(int kind);
  void setQuickMode(bool quick);
  void setMicLevel(double level);
  void setCollapsed(bool collapsed);
  void askConfirm(const QString& key);

  int state() const { return m_state; }
  bool isCollapsed() const { return m_collapsed; }
  bool isConfirming() const { return !m_confirmKey.isEmpty(); }
  QString pendingConfirm() const { return m_confirmKey; }
  double micLevel() const { return m_micLevel; }
  QString elapsedText() const;

 signals:
  void startRequested();
  void stopConfirmed();
  // The question before a stop opened, or went away without a stop (cancelled, or another
  // button pressed): the recording holds still while it is asked.
  void stopQuestionOpened();
  void stopQuestionDismissed();
  void pauseToggled();
  void restartConfirmed();
  void deleteConfirmed();
  void closeRequested();
  void micToggled();
  void systemAudioToggled();
  void kindToggled();
  void collapsedChanged(bool collapsed);

 protected:
  void rebuildButtons(QVector<Button>& buttons) override;
  void activate(int id) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool isActive() const { return m_state >= 1 && m_state <= 3; }
  bool isDimmed() const { return m_state == 1 || m_state == 3; }
  QSize contentSize() const;
  void relayout();
  void cancelConfirm(bool confirmed = false);
  void paintConfirmation(QPainter& p, const QRectF& r);
  void paintCollapsed(QPainter& p, const QRectF& r);
  void paintActive(QPainter& p, const QRectF& r);
  void paintIdle(QPainter& p, const QRectF& r);
  QFont timeFont(int pixelSize) const;

  Theme m_theme;
  int m_state = 0;
  qint64 m_elapsedMs = 0;
  bool m_micOn = false;
  bool m_systemAudioOn = true;
  bool m_quickMode = true;
  bool m_collapsed = false;
  int m_kind = 0;
  double m_micLevel = 0.0;
  QString m_confirmKey;
};

}  // namespace dravik::ui
