/*
 * Lets the user change the expiry and password of an existing share link, copy its address or
 * revoke it, with a calendar popup for picking a date. The dialog keeps the link's starting values
 * in m_state and the pending edit only in its widgets. Edits lead to refreshState(), which
 * rebuilds the update through shareUpdate() to decide whether saving is possible. accept() builds
 * it once more, checks the password length and closes the dialog. The dialog sends nothing itself:
 * the edit is read through shareUpdate(), and a confirmed revocation leaves as the revokeRequested
 * signal.
 */
#include "cloud/sharesettingsdialog.h"

#include "ui/dialogs/dialogs.h"
#include "ui/kit/actionbutton.h"
#include "ui/kit/clipboard.h"
#include "ui/kit/icons.h"
#include "ui/kit/segmentedcontrol.h"
#include "ui/kit/sidepanel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace dravik::ui {

namespace {

// One segment of the expiry control. A positive value is a number of days, 0 leaves the expiry
// alone, -1 means never and -2 takes the date from the date field. The texts are stored
// untranslated and go through tr() when the control is built.
struct ExpiryOption {
  const char* label;
  const char* tip;
  int value;
};

// A row's position is its segment index, and selectedExpiry() maps the index back to the value.
// The constructor preselects index 0, so the row with value 0 has to stay first; otherwise a
// freshly opened dialog would already hold a change. The context in the macros is the one tr()
// uses for this class.
const ExpiryOption kExpiryOptions[] = {
    {QT_TRANSLATE_NOOP("dravik::ui::ShareSettingsDialog", "不变"),
     QT_TRANSLATE_NOOP("dravik::ui::ShareSettingsDialog", "保持当前有效期不变"), 0},
    {QT_TRANSLATE_NOOP("dravik::ui::ShareSettingsDialog", "1 天"),
     QT_TRANSLATE_NOOP("dravik::ui::ShareSettingsDialog", "1 天后到期"), 1},
    {QT_TRANSLATE_NOOP("dravik::ui::ShareSettingsDialog", "7 天"),
     QT_TRANSLATE_NOOP("dravik::ui::ShareSettingsDialog", "7 天后到期"), 7},
    {QT_TRANSLATE_NOOP("dravik::ui::ShareSettingsDialog", "30 天"),
     QT_TRANSLATE_NOOP("dravik::ui::ShareSettingsDialog", "30 天后到期"), 30},
    {QT_TRANSLATE_NOOP("dravik::ui::ShareSettingsDialog", "90 天"),
     QT_TRANSLATE_NOOP("dravik::ui::ShareSettingsDialog", "90 天后到期"), 90},
    {QT_TRANSLATE_NOOP("dravik::ui::ShareSettingsDialog", "永久"),
     QT_TRANSLATE_NOOP("dravik::ui::ShareSettingsDialog", "永不过期"), -1},
    {QT_TRANSLATE_NOOP("dravik::ui::ShareSettingsDialog", "日期"),
     QT_TRANSLATE_NOOP("dravik::ui::ShareSettingsDialog", "指定到期日期"), -2},
};

// The role is a dynamic property, which style sheet rules can select on.
QLabel* roleLabel(const QString& text, const char* role, QWidget* parent)
{
  auto* label = new QLabel(text, parent);
  label->setProperty("role", QLatin1String(role));
  return label;
}

QLabel* boldBody(const QString& text, QWidget* parent)
{
  QLabel* label = roleLabel(text, "body", parent);
  label->setStyleSheet(QStringLiteral("font-weight: 600;"));
  return label;
}

// The rounded link badge at the head of the dialog.
class Badge : public QWidget {
 public:
  Badge(const Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme)
  {
    setFixedSize(40, 40);
  }

 protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(m_theme.accent, m_theme.dark ? 0.22 : 0.12));
    p.drawRoundedRect(rect(), 12, 12);
    // The 20 pixel icon sits centred in the 40 pixel badge, hence the offset of 10.
    cachedIcon(IconRef("ed_link"), m_theme.accent, 20).paint(&p, QRect(10, 10, 20, 20));
  }

 private:
  Theme m_theme;
};

}  // namespace

// Takes milliseconds since the epoch; zero and negative values mean that the link does not expire.
QString ShareSettingsDialog::expiryText(qint64 msecs)
{
  if (msecs <= 0) return QCoreApplication::translate("ShareSettingsDialog", "永不过期");
  const QString date =
      QDateTime::fromMSecsSinceEpoch(msecs).toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
  // The moment is compared, not the day: a link that ran out an hour ago reads as expired with
  // today's date, while one that ends tonight still reads as due today.
  if (msecs >= QDateTime::currentMSecsSinceEpoch())
    return QCoreApplication::translate("ShareSettingsDialog", "%1 到期").arg(date);
  return QCoreApplication::translate("ShareSettingsDialog", "已于 %1 过期").arg(date);
}

ShareSettingsDialog::ShareSettingsDialog(const State& state, const Theme& theme, QWidget* parent)
    : QDialog(parent), m_state(state), m_theme(theme)
{
  setObjectName(QStringLiteral("shareSettingsDialog"));
  setWindowTitle(tr("链接设置"));
  setModal(false);
  setFixedWidth(440);
  // The "focused" and "disabled" selectors match dynamic properties of the password frame, which
  // eventFilter() and refreshState() set. The drop-down of the date field gets no width because
  // the dialog opens its own calendar.
  const QString css = QStringLiteral(
      "QDialog#shareSettingsDialog { background: %1; }"
      "QFrame#pwField { background: %2; border: 1.5px solid transparent; border-radius: 10px; }"
      "QFrame#pwField[focused=\"true\"] { border: 1.5px solid %3; }"
      "QFrame#pwField[disabled=\"true\"] { background: %4; }"
      "QLineEdit#sharePassword { background: transparent; border: none; color: %5; "
      "font-size: 13px; padding: 0 2px; selection-background-color: %3; }"
      "QLineEdit#sharePassword:disabled { color: %6; }"
      "QDateEdit#shareDate { background: %2; border: 1.5px solid transparent; "
      "border-radius: 10px; color: %5; font-size: 13px; padding: 7px 12px; }"
      "QDateEdit#shareDate:focus { border: 1.5px solid %3; }"
      "QDateEdit#shareDate::drop-down { width: 0; border: none; }"
      "QToolButton#shareEye { background: transparent; border-radius: 8px; padding: 0; }"
      "QToolButton#shareEye:hover { background: %7; }"
      "QFrame#revokeRow { background: %2; border-radius: 10px; }"
      "QToolButton#shareRevoke { color: #E5484D; background: rgba(229,72,77,0.14); "
      "border: none; border-radius: 8px; padding: 6px 12px; font-size: 12px; "
      "font-weight: 600; }"
      "QToolButton#shareRevoke:hover { background: rgba(229,72,77,0.26); }"
      "QLabel#shareError { color: #E5484D; font-size: 12px; }")
                          .arg(rgbaCss(theme.card), rgbaCss(theme.control), rgbaCss(theme.accent),
                               rgbaCss(theme.controlHover), rgbaCss(theme.studioText),
                               rgbaCss(theme.studioTextDisabled), rgbaCss(theme.controlHover));
  // The dialog's own rules come last, so they win over label rules of equal specificity.
  setStyleSheet(labelStyleSheet(theme) + css);

  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(24, 24, 24, 20);
  root->setSpacing(0);

  auto* header = new QHBoxLayout;
  header->setSpacing(12);
  header->addWidget(new Badge(theme, this));
  auto* titleColumn = new QVBoxLayout;
  titleColumn->setSpacing(2);
  titleColumn->addWidget(roleLabel(tr("链接设置"), "title", this));
  QLabel* link = roleLabel(QString(), "hint", this);
  link->setObjectName(QStringLiteral("shareLinkLabel"));
  link->setTextFormat(Qt::PlainText);
  // Only the label is shortened to 250 pixels; the copy button works from m_state.url.
  link->setText(link->fontMetrics().elidedText(state.url, Qt::ElideMiddle, 250));
  link->setToolTip(state.url.toHtmlEscaped());
  link->setTextInteractionFlags(Qt::TextSelectableByMouse);
  titleColumn->addWidget(link);
  header->addLayout(titleColumn, 1);
  m_copy = new ActionButton(tr("复制"), IconRef("ed_copy"), ActionButton::Secondary, theme, this);
  m_copy->setObjectName(QStringLiteral("shareCopy"));
  m_copy->setMinimumWidth(78);
  header->addWidget(m_copy, 0, Qt::AlignVCenter);
  root->addLayout(header);
  root->addSpacing(22);

  auto* expiryTitle = new QHBoxLayout;
  expiryTitle->addWidget(boldBody(tr("有效期"), this));
  expiryTitle->addStretch(1);
  QLabel* current = roleLabel(tr("当前：%1").arg(expiryText(state.expiresAt)), "hint", this);
  current->setObjectName(QStringLiteral("shareCurrentExpiry"));
  expiryTitle->addWidget(current);
  root->addLayout(expiryTitle);
  root->addSpacing(8);

  m_expiry = new SegmentedControl(theme, this);
  m_expiry->setObjectName(QStringLiteral("shareExpiry"));
  QList<SegmentedControl::Option> options;
  for (const ExpiryOption& o : kExpiryOptions) options.append({tr(o.label), IconRef(), tr(o.tip)});
  m_expiry->setOptions(options, 0);
  root->addWidget(m_expiry);
  root->addSpacing(8);

  // The earliest choice is tomorrow. The calendar popup receives the same limits from the field,
  // so typing and clicking obey one range.
  const QDate today = QDate::currentDate();
  m_date = new QDateEdit(today.addDays(7), this);
  m_date->setObjectName(QStringLiteral("shareDate"));
  m_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  m_date->setMinimumDate(today.addDays(1));
  m_date->setMaximumDate(today.addYears(10));
  m_date->setCalendarPopup(true);
  m_date->setCursor(Qt::PointingHandCursor);
  // A layout on the date field itself lays the icon over its right end, where the native arrow
  // would be.
  auto* dateInner = new QHBoxLayout(m_date);
  dateInner->setContentsMargins(0, 0, 12, 0);
  dateInner->addStretch(1);
  auto* calendarIcon = new QLabel(m_date);
  calendarIcon->setFixedSize(18, 18);
  calendarIcon->setPixmap(cachedIcon(IconRef("ed_calendar"), theme.studioTextSecondary, 18).pixmap(18, 18));
  // Clicks on the icon fall through to the date field, whose event filter opens the calendar.
  calendarIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
  dateInner->addWidget(calendarIcon);
  m_date->hide();
  m_date->installEventFilter(this);
  // Clicks on the date text land on the field's inner line edit, not on the field, so the existing
  // child widgets need the filter too.
  for (QObject* c : m_date->children())
    if (auto* w = qobject_cast<QWidget*>(c)) w->installEventFilter(this);
  root->addWidget(m_date);
  root->addSpacing(22);

  auto* passwordTitle = new QHBoxLayout;
  passwordTitle->addWidget(boldBody(tr("访问密码"), this));
  passwordTitle->addStretch(1);
  QLabel* passwordState =
      roleLabel(state.hasPassword ? tr("当前：已设置") : tr("当前：未设置"), "hint", this);
  passwordState->setObjectName(QStringLiteral("sharePasswordState"));
  passwordTitle->addWidget(passwordState);
  root->addLayout(passwordTitle);
  root->addSpacing(8);

  m_passwordFrame = new QFrame(this);
  m_passwordFrame->setObjectName(QStringLiteral("pwField"));
  m_passwordFrame->setFixedHeight(42);
  auto* passwordRow = new QHBoxLayout(m_passwordFrame);
  passwordRow->setContentsMargins(12, 0, 6, 0);
  passwordRow->setSpacing(4);
  m_password = new QLineEdit(m_passwordFrame);
  m_password->setObjectName(QStringLiteral("sharePassword"));
  m_password->setEchoMode(QLineEdit::Password);
  // The same upper limit is checked in accept(); the lower one exists only there, since a shorter
  // text is normal while typing.
  m_password->setMaxLength(64);
  m_password->setFrame(false);
  m_password->setAttribute(Qt::WA_MacShowFocusRect, false);
  m_password->setPlaceholderText(state.hasPassword ? tr("输入新密码以修改") : tr("设置访问密码"));
  // The line edit has no border of its own; the filter passes its focus on to the surrounding
  // frame.
  m_password->installEventFilter(this);
  passwordRow->addWidget(m_password, 1);
  m_eye = new QToolButton(m_passwordFrame);
  m_eye->setObjectName(QStringLiteral("shareEye"));
  m_eye->setCheckable(true);
  // Without focus of its own, the button leaves the cursor in the password field when it is
  // clicked.
  m_eye->setFocusPolicy(Qt::NoFocus);
  m_eye->setCursor(Qt::PointingHandCursor);
  m_eye->setFixedSize(30, 30);
  m_eye->setIconSize(QSize(18, 18));
  m_eye->setIcon(cachedIcon(IconRef("ed_eye"), theme.studioTextSecondary, 18));
  m_eye->setToolTip(tr("显示 / 隐藏密码"));
  passwordRow->addWidget(m_eye);
  root->addWidget(m_passwordFrame);
  root->addSpacing(6);

  m_passwordHint = roleLabel(state.hasPassword ? tr("留空则保持原密码；输入新密码即可修改")
                                               : tr("可选 · 4–64 个字符，访客需输入密码才能查看"),
                             "hint", this);
  m_passwordHint->setWordWrap(true);
  root->addWidget(m_passwordHint);
  root->addSpacing(8);
  m_removePassword = new QCheckBox(tr("移除密码（任何人都能打开链接）"), this);
  m_removePassword->setObjectName(QStringLiteral("shareRemovePassword"));
  // Removal is offered only for a link that has a password; shareUpdate() tests the same flag
  // again.
  m_removePassword->setVisible(state.hasPassword);
  root->addWidget(m_removePassword);
  root->addSpacing(8);
  m_error = new QLabel(this);
  m_error->setObjectName(QStringLiteral("shareError"));
  m_error->setWordWrap(true);
  m_error->hide();
  root->addWidget(m_error);
  root->addSpacing(18);

  auto* revokeRow = new QFrame(this);
  revokeRow->setObjectName(QStringLiteral("revokeRow"));
  auto* revokeLayout = new QHBoxLayout(revokeRow);
  revokeLayout->setContentsMargins(14, 10, 10, 10);
  auto* revokeText = new QVBoxLayout;
  revokeText->setSpacing(1);
  revokeText->addWidget(roleLabel(tr("让链接立即失效"), "body", revokeRow));
  QLabel* revokeHint = roleLabel(tr("访客将无法再打开，云端文件仍保留"), "hint", revokeRow);
  revokeHint->setObjectName(QStringLiteral("shareRevokeHint"));
  revokeHint->setWordWrap(true);
  revokeText->addWidget(revokeHint);
  revokeLayout->addLayout(revokeText, 1);
  auto* revoke = new QToolButton(revokeRow);
  revoke->setObjectName(QStringLiteral("shareRevoke"));
  revoke->setText(tr("立即失效"));
  revoke->setCursor(Qt::PointingHandCursor);
  revoke->setFocusPolicy(Qt::NoFocus);
  // The wrapping hint beside it gives way, never the button's label.
  revoke->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  revokeLayout->addWidget(revoke);
  root->addWidget(revokeRow);
  root->addSpacing(18);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  buttons->addStretch(1);
  auto* cancel = new ActionButton(tr("取消"), IconRef(), ActionButton::Secondary, theme, this);
  cancel->setObjectName(QStringLiteral("shareCancel"));
  cancel->setMinimumWidth(84);
  m_save = new ActionButton(tr("保存"), IconRef(), ActionButton::Primary, theme, this);
  m_save->setObjectName(QStringLiteral("shareSave"));
  m_save->setMinimumWidth(84);
  buttons->addWidget(cancel);
  buttons->addWidget(m_save);
  root->addLayout(buttons);

  m_copyTimer = new QTimer(this);
  m_copyTimer->setSingleShot(true);
  m_copyTimer->setInterval(1600);
  // Brings the button back to its normal look after 1.6 seconds. Starting a running timer restarts
  // it, so a second click extends the message instead of cutting it short.
  connect(m_copyTimer, &QTimer::timeout, this, [this] {
    m_copy->setText(tr("复制"));
    m_copy->setIcon(IconRef("ed_copy"));
  });
  connect(m_copy, &QToolButton::clicked, this, [this] {
    // Another program can hold the clipboard; the button then says so and stays for a retry.
    const bool copied = copyTextToClipboard(m_state.url);
    m_copy->setText(copied ? tr("已复制") : tr("复制失败"));
    m_copy->setIcon(IconRef(copied ? "ed_check" : "ed_copy"));
    m_copyTimer->start();
  });
  // The change notifications of the four inputs all end in refreshState(), which keeps the save
  // button and the layout in step with them.
  m_expiry->onChanged = [this](int) { refreshState(); };
  connect(m_password, &QLineEdit::textChanged, this, [this] { refreshState(); });
  connect(m_removePassword, &QCheckBox::toggled, this, [this] { refreshState(); });
  connect(m_date, &QDateEdit::dateChanged, this, [this] { refreshState(); });
  connect(m_eye, &QToolButton::toggled, this, [this](bool shown) {
    m_password->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    m_eye->setIcon(cachedIcon(IconRef(shown ? "ed_eyeOff" : "ed_eye"),
                              m_theme.studioTextSecondary, 18));
  });
  connect(revoke, &QToolButton::clicked, this, [this] {
    dialogs::ConfirmOptions options;
    options.confirmText = tr("立即失效");
    options.destructive = true;
    // Revoking cannot be triggered by the default button of the confirmation.
    options.confirmIsDefault = false;
    dialogs::confirm(this, m_theme, dialogs::Icon::Warning, tr("立即失效"),
                     tr("让这条分享链接立即失效？已发出去的链接将无法再打开。"), options,
                     [this](bool yes) {
                       if (!yes) return;
                       // The signal goes out before the dialog closes, so directly connected
                       // receivers run while it is still open. reject() then drops any pending
                       // expiry or password edits.
                       emit revokeRequested();
                       reject();
                     },
                     this);
  });
  connect(m_save, &QToolButton::clicked, this, &ShareSettingsDialog::accept);
  connect(cancel, &QToolButton::clicked, this, &QDialog::reject);
  // Sets the starting state: the date field is hidden, nothing counts as changed and the height
  // fits the texts.
  refreshState();
}

// Raises the window to the height its content needs. When less is needed later, only the minimum
// goes down: after a need of 520 and then 480, the window stays 520 high but may be made smaller.
void ShareSettingsDialog::fitHeight()
{
  // A window does not follow the height its wrapped texts need at its width by itself: longer
  // translations take more lines.
  QLayout* l = layout();
  // Activating the layout first makes it take in widgets that were just shown or hidden; the
  // height would otherwise be computed from the old arrangement.
  if (!l) return;
  l->activate();
  const int need =
      l->hasHeightForWidth() ? l->totalHeightForWidth(width()) : l->totalSizeHint().height();
  setMinimumHeight(need);
  if (height() < need) resize(width(), need);
}

// Without a valid selection the answer is 0, so the expiry is left alone.
int ShareSettingsDialog::selectedExpiry() const
{
  const int index = m_expiry->currentIndex();
  if (index < 0 || index >= int(std::size(kExpiryOptions))) return 0;
  return kExpiryOptions[index].value;
}

// Selects the segment that carries this value. A value that is not in the table leaves the
// selection as it is.
void ShareSettingsDialog::selectExpiry(int value)
{
  for (int i = 0; i < int(std::size(kExpiryOptions)); ++i) {
    if (kExpiryOptions[i].value != value) continue;
    m_expiry->setCurrentIndex(i, false);
    // Refreshed explicitly, so the result does not depend on whether setCurrentIndex() reports a
    // change made by code.
    refreshState();
    return;
  }
}

// Translates the widgets into an update that names only what is to change. Value 7 sets setExpiry
// and expiresInDays = 7; value 0 touches no expiry field. A chosen expiry is not compared with the
// current one, so it is included even when both are equal.
cloud::ShareUpdate ShareSettingsDialog::shareUpdate() const
{
  cloud::ShareUpdate update;
  const int value = selectedExpiry();
  if (value == -1) {
    update.setExpiry = true;
    update.neverExpires = true;
  } else if (value == -2) {
    update.setExpiry = true;
    // The link lasts through the whole chosen day in local time: 10 May means 10 May, 23:59:59.
    // This is in seconds, whereas m_state.expiresAt is treated as milliseconds by expiryText().
    update.expiresAt = QDateTime(m_date->date(), QTime(23, 59, 59)).toSecsSinceEpoch();
  } else if (value > 0) {
    update.setExpiry = true;
    update.expiresInDays = value;
  }
  // Removal takes precedence, so text left behind in the disabled password field is ignored.
  if (m_state.hasPassword && m_removePassword->isChecked()) {
    update.passwordMode = cloud::ShareUpdate::RemovePassword;
  } else if (!m_password->text().isEmpty()) {
    // An empty field adds nothing to the update, which is how the old password is kept. The text
    // is taken exactly as typed, spaces included.
    update.passwordMode = cloud::ShareUpdate::SetPassword;
    update.password = m_password->text();
  }
  return update;
}

bool ShareSettingsDialog::hasChanges() const
{
  return !shareUpdate().isEmpty();
}

// Style sheet rules that select on a property are not re-evaluated when it changes; taking the
// style off and applying it again makes the new value visible.
void ShareSettingsDialog::repolish(QWidget* widget)
{
  widget->style()->unpolish(widget);
  widget->style()->polish(widget);
}

// Brings everything that depends on the inputs up to date. It must run after any change to them.
void ShareSettingsDialog::refreshState()
{
  m_date->setVisible(selectedExpiry() == -2);
  const bool removing = m_removePassword->isChecked();
  m_password->setEnabled(!removing);
  m_passwordFrame->setProperty("disabled", removing);
  repolish(m_passwordFrame);
  // An error refers to the input as it was when saving was tried, so the next edit clears it.
  m_error->hide();
  m_save->setEnabled(hasChanges());
  // Comes last because showing the date field or hiding the error changes the height needed.
  fitHeight();
}

// Both the save button and the Enter key arrive here. An empty update is ignored, and a password
// of the wrong length keeps the dialog open with a message.
void ShareSettingsDialog::accept()
{
  const cloud::ShareUpdate update = shareUpdate();
  if (update.isEmpty()) return;
  // Three characters are refused and four are accepted. The size counts UTF-16 units, so a
  // character outside the basic plane counts as two.
  if (update.passwordMode == cloud::ShareUpdate::SetPassword &&
      (update.password.size() < 4 || update.password.size() > 64)) {
    m_error->setText(tr("密码需要 4–64 个字符。"));
    m_error->show();
    fitHeight();
    m_password->setFocus();
    return;
  }
  QDialog::accept();
}

// QDialog passes Enter only to a default QPushButton, and the buttons here are tool buttons, so
// Enter is handled directly. Other keys, such as Escape for closing, go on to QDialog.
void ShareSettingsDialog::keyPressEvent(QKeyEvent* event)
{
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_save->isEnabled()) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool ShareSettingsDialog::eventFilter(QObject* watched, QEvent* event)
{
  // Covers the field and its direct children, which matches the widgets the constructor put the
  // filter on.
  const bool onDate = watched == m_date || (watched && watched->parent() == m_date);
  if (onDate && event->type() == QEvent::MouseButtonRelease) {
    popupCalendar();
    // The release is consumed, so the date field does not act on it as well.
    return true;
  }
  if (watched == m_password &&
      (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    // The focus event itself is passed on below; the line edit still needs it for its cursor.
    m_passwordFrame->setProperty("focused", event->type() == QEvent::FocusIn);
    repolish(m_passwordFrame);
  }
  return QDialog::eventFilter(watched, event);
}

// The popup deletes itself when closed, so no pointer is kept and each call builds a new one. As a
// child of the dialog it cannot outlive the captured pointer.
void ShareSettingsDialog::popupCalendar()
{
  auto* popup = new CalendarPopup(m_theme, m_date->date(), m_date->minimumDate(),
                                  m_date->maximumDate(), this);
  // A different date makes the field emit dateChanged, which leads to refreshState().
  popup->onPicked = [this](const QDate& date) { m_date->setDate(date); };
  popup->showBelow(m_date);
}

// m_month always holds the first day of the month on display, which dayOfCell() relies on. The
// window is sized for the grid: 12 + 7 * 38 + 12 = 290 wide, and six rows of 34 from y = 74 end at
// 278, with 20 left below.
CalendarPopup::CalendarPopup(const Theme& theme, QDate selected, QDate minimum, QDate maximum,
                             QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint),
      m_theme(theme),
      m_selected(selected),
      m_minimum(minimum),
      m_maximum(maximum),
      m_month(selected.year(), selected.month(), 1)
{
  setAttribute(Qt::WA_DeleteOnClose);
  // Lets the area outside the rounded corners show what lies behind the popup.
  setAttribute(Qt::WA_TranslucentBackground);
  // Without tracking, move events would arrive only while a button is held, and hovering would not
  // be seen.
  setMouseTracking(true);
  setFixedSize(290, 298);
}

void CalendarPopup::showBelow(QWidget* anchor)
{
  // The popup is a window of its own, so its position must be in screen coordinates.
  move(anchor->mapToGlobal(QPoint(0, anchor->height() + 6)));
  show();
}

// Painting, hovering and clicking share this geometry. Index 9 is column 2 in row 1, so its cell
// starts at x = 12 + 76 = 88 and y = 74 + 34 = 108.
QRect CalendarPopup::cellRect(int index)
{
  return QRect(12 + 38 * (index % 7), 74 + 34 * (index / 7), 38, 34);
}

// Weeks start on Monday, which Qt numbers 1. For May 2024, whose first day is a Wednesday (3),
// cell 0 is two days earlier, 29 April, and cell 2 is 1 May. At most 6 leading days plus 31 make
// 37, so 42 cells hold any month.
QDate CalendarPopup::dayOfCell(int index) const
{
  return m_month.addDays(index - (m_month.dayOfWeek() - 1));
}

void CalendarPopup::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(m_theme.cardBorder, 1));
  p.setBrush(m_theme.card);
  // The half-pixel inset keeps the one-pixel border sharp and inside the widget.
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);

  QFont font = this->font();
  font.setPixelSize(14);
  font.setWeight(QFont::DemiBold);
  p.setFont(font);
  p.setPen(m_theme.studioText);
  const QLocale locale;
  p.drawText(QRect(52, 12, 186, 36), Qt::AlignCenter,
             QStringLiteral("%1 %2")
                 .arg(locale.standaloneMonthName(m_month.month(), QLocale::LongFormat))
                 .arg(m_month.year()));
  // The boxes are the click areas that mouseReleaseEvent() tests; the arrows are drawn smaller
  // inside them.
  cachedIcon(IconRef("ed_chevronLeft"), m_theme.studioText, 16)
      .paint(&p, previousBox().adjusted(8, 8, -8, -8));
  cachedIcon(IconRef("ed_chevronRight"), m_theme.studioText, 16)
      .paint(&p, nextBox().adjusted(8, 8, -8, -8));

  font.setPixelSize(11);
  font.setWeight(QFont::Medium);
  p.setFont(font);
  p.setPen(m_theme.studioTextSecondary);
  // The header begins with Monday whatever the locale's first weekday is, because dayOfCell() lays
  // out the days that way.
  for (int c = 0; c < 7; ++c)
    p.drawText(QRect(12 + 38 * c, 48, 38, 26), Qt::AlignCenter,
               locale.dayName(c + 1, QLocale::ShortFormat));

  font.setPixelSize(13);
  font.setWeight(QFont::Normal);
  p.setFont(font);
  const QDate today = QDate::currentDate();
  for (int i = 0; i < 42; ++i) {
    const QDate d = dayOfCell(i);
    const bool inMonth = d.month() == m_month.month();
    const bool enabled = d >= m_minimum && d <= m_maximum;
    const QRectF r = QRectF(cellRect(i)).adjusted(3, 2, -3, -2);
    // Days in range use the normal colour inside the shown month and the disabled colour outside
    // it, where they can still be picked. Days out of range are fainter still, at half the
    // opacity.
    QColor text = m_theme.studioTextDisabled;
    if (!enabled)
      text.setAlphaF(text.alphaF() / 2);
    else if (inMonth)
      text = m_theme.studioText;
    p.setPen(Qt::NoPen);
    // The selection is tested first, so it hides the hover highlight and gets white text in any
    // case.
    if (d == m_selected) {
      p.setBrush(m_theme.accent);
      p.drawRoundedRect(r, 9, 9);
      text = Qt::white;
    } else if (enabled && i == m_hoverIndex) {
      p.setBrush(m_theme.control);
      p.drawRoundedRect(r, 9, 9);
    }
    // Today is ringed only if it can be picked; while the minimum lies after today, no ring
    // appears.
    if (d == today && d != m_selected && enabled) {
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(m_theme.accent, 1.4));
      p.drawRoundedRect(r.adjusted(0.7, 0.7, -0.7, -0.7), 9, 9);
    }
    // The background and ring steps changed the pen, so the text colour has to be set afterwards.
    p.setPen(text);
    p.drawText(cellRect(i), Qt::AlignCenter, QString::number(d.day()));
  }
}

void CalendarPopup::mouseMoveEvent(QMouseEvent* event)
{
  int hover = -1;
  const QPoint pos = event->position().toPoint();
  for (int i = 0; i < 42; ++i)
    if (cellRect(i).contains(pos)) {
      hover = i;
      break;
    }
  // Repaints only when the pointer enters another cell or leaves the grid, not on each movement.
  // An index of -1 stands for no cell.
  if (hover != m_hoverIndex) {
    m_hoverIndex = hover;
    update();
  }
}

void CalendarPopup::leaveEvent(QEvent*)
{
  m_hoverIndex = -1;
  update();
}

// Paging is not limited by the minimum and maximum; only picking a day is. Paging does not alter
// the selected date either.
void CalendarPopup::mouseReleaseEvent(QMouseEvent* event)
{
  const QPoint pos = event->position().toPoint();
  if (previousBox().contains(pos)) {
    m_month = m_month.addMonths(-1);
    update();
    return;
  }
  if (nextBox().contains(pos)) {
    m_month = m_month.addMonths(1);
    update();
    return;
  }
  for (int i = 0; i < 42; ++i) {
    if (!cellRect(i).contains(pos)) continue;
    const QDate d = dayOfCell(i);
    // A day out of range is ignored and the popup stays open, with the same bounds that
    // paintEvent() uses for fading.
    if (d < m_minimum || d > m_maximum) return;
    // The date is handed over before close(), which also sets off the popup's deletion.
    if (onPicked) onPicked(d);
    close();
    return;
  }
}

// Escape closes without calling onPicked, so the date field keeps its value.
void CalendarPopup::keyPressEvent(QKeyEvent* event)
{
  if (event->key() == Qt::Key_Escape) close();
}

}  // namespace dravik::ui
