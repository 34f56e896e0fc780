#pragma once

#include "net/shareupdate.h"
#include "ui/kit/theme.h"

#include <QDate>
#include <QDialog>
#include <QTimer>

#include <functional>

class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

namespace dravik::ui {

class ActionButton;
class SegmentedControl;

// Manages one share link: copy it, change its expiry, set, change or remove its password, or
// make it invalid at once. It never calls the cloud service: on accept the opener reads
// shareUpdate(); a confirmed revoke emits revokeRequested and rejects.
class ShareSettingsDialog : public QDialog {
  Q_OBJECT

 public:
  struct State {
    QString url;
    qint64 expiresAt = 0;  // ms since the epoch; 0 or less = never
    bool hasPassword = false;
  };

  ShareSettingsDialog(const State& state, const Theme& theme, QWidget* parent = nullptr);

  cloud::ShareUpdate shareUpdate() const;
  bool hasChanges() const;
  int selectedExpiry() const;
  void selectExpiry(int value);
  static QString expiryText(qint64 msecs);
  void accept() override;
  void popupCalendar();

 signals:
  void revokeRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void fitHeight();
  void refreshState();
  void repolish(QWidget* widget);

  State m_state;
  Theme m_theme;
  SegmentedControl* m_expiry = nullptr;
  QDateEdit* m_date = nullptr;
  QFrame* m_passwordFrame = nullptr;
  QLineEdit* m_password = nullptr;
  QToolButton* m_eye = nullptr;
  QCheckBox* m_removePassword = nullptr;
  QLabel* m_passwordHint = nullptr;
  QLabel* m_error = nullptr;
  ActionButton* m_save = nullptr;
  ActionButton* m_copy = nullptr;
  QTimer* m_copyTimer = nullptr;
};

// The month grid under the share dialog's date field.
class CalendarPopup : public QWidget {
  Q_OBJECT

 public:
  CalendarPopup(const Theme& theme, QDate selected, QDate minimum, QDate maximum,
                QWidget* parent);
  void showBelow(QWidget* anchor);

  std::function<void(const QDate&)> onPicked;

  QDate displayedMonth() const { return m_month; }
  QDate dayOfCell(int index) const;
  static QRect cellRect(int index);
  static QRect previousBox() { return QRect(12, 12, 36, 36); }
  static QRect nextBox() { return QRect(242, 12, 36, 36); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Theme m_theme;
  QDate m_selected;
  QDate m_minimum;
  QDate m_maximum;
  QDate m_month;
  int m_hoverIndex = -1;
};

}  // namespace dravik::ui
