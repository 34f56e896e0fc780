#pragma once

#include "ui/kit/theme.h"

#include <QPair>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace dravik::ui {

// The small floating status card of long operations: a spinner with a title and an optional
// progress bar while work runs, then a link result, a notice or an error that hides by itself.
// The card only shows state; its owner decides what a click on cancel, copy or the password
// button means. It never takes focus and never deletes itself.
class BusyCard : public QWidget {
  Q_OBJECT

 public:
  enum class Look { Busy, Link, Notice, Error };

  explicit BusyCard(QWidget* parent = nullptr);

  void setTheme(const Theme& theme);
  void setText(const QString& text);
  void setProgress(double progress);
  void setCancelable(bool cancelable);
  void setLinkActions(bool linkActions);
  void showBusy();
  void showSuccess(const QString& title, const QString& detail);
  void showNotice(const QString& title, const QString& detail);
  void showError(const QString& title, const QString& detail);
  // The owner's answer to copyRequested: the button turns green and the card goes, or it says
  // the copy failed and stays for another try.
  void showCopyResult(bool copied);
  void centerOn(const QRect& area);
  void placeTopRight(const QRect& area, int margin);

  Look look() const;
  QString title() const { return m_title; }
  QString detail() const { return m_detail; }
  double progress() const { return m_progress; }
  bool isCancelable() const { return m_cancelable; }
  bool hasLinkActions() const { return m_linkActions; }
  bool isCopied() const { return m_copied; }
  bool copyFailed() const { return m_copyFailed; }
  bool isSpinning() const { return m_spinTimer.isActive(); }
  // Milliseconds left before the card hides itself; -1 when no hide is pending.
  int hideRemainingMs() const;

  // Hit boxes in widget coordinates, for the owner's tests and for painting.
  QRect cardRect() const;
  QRect closeBox() const;
  QRect copyBox() const;
  QRect settingsBox() const;
  QRect cancelBox() const;
  // Whether the link look's buttons show their labels whole.
  bool linkButtonsFit() const;
  // Whether the title fits on the card: on one line in the busy look, which widens for it, on
  // at most three in the error look.
  bool titleFits() const;
  // Whether the error and notice looks show their detail whole, not cut at the card's foot.
  bool detailFits() const;

 signals:
  void cancelRequested();
  void copyRequested();
  void settingsRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void enterResult(bool notice, bool error, const QString& title, const QString& detail);
  // Whether the pointer at globalPos was moved since the card appeared: a card that comes up
  // under a resting pointer is not being looked at, and must not stay for that.
  bool pointerMovedSinceShown(const QPoint& globalPos);
  void holdCountdown();
  void relayout();
  void applyMask();
  QPair<int, int> linkButtonNeeds() const;
  int busyTitleNeed() const;
  int noticeTextHeight() const;
  int errorTextHeight() const;
  int errorDetailWidth() const;
  int errorTitleWidth() const;
  int errorTitleHeight() const;
  void paintError(QPainter& p, const QRect& card);
  void paintSuccess(QPainter& p, const QRect& card);
  void paintBusy(QPainter& p, const QRect& card);
  void paintClose(QPainter& p);

  Theme m_theme;
  QString m_title;
  double m_progress = -1.0;
  bool m_cancelable = false;
  bool m_done = false;
  bool m_error = false;
  QString m_detail;
  bool m_hoverCopy = false;
  bool m_hoverSettings = false;
  bool m_linkActions = false;
  bool m_notice = false;
  bool m_copied = false;
  bool m_copyFailed = false;
  QTimer m_hideTimer;
  QTimer m_spinTimer;
  int m_spinAngle = 0;
  QPoint m_pointerWhenShown;
  bool m_pointerRests = false;
};

}  // namespace dravik::ui
