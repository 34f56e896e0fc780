// The Account and About pages.

#include "settings/settingswindow.h"

#include "account/iaccountservice.h"
#include "cloud/errortexts.h"
#include "core/settingsstore.h"
#include "platform/iupdater.h"
#include "settings/accountbadges.h"
#include "settings/sitelinks.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/clipboard.h"
#include "ui/kit/settingscard.h"
#include "ui/kit/settingscombobox.h"
#include "ui/kit/toggleswitch.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace dravik::ui {

namespace {

using account::AccountOutcome;

// The column does not centre anything by itself: callers add a stretch before and after the texts,
// and the two stretches share the spare height. It is returned without a parent and belongs to the
// layout it is then added to.
QVBoxLayout* centredColumn(int spacing)
{
  auto* column = new QVBoxLayout;
  column->setSpacing(spacing);
  return column;
}

// A sign-in code is read and typed as one word: shown with hyphens no line ends after.
constexpr QChar kNoBreakHyphen(0x2011);

// Swaps one character for one, so "AB-12" keeps its length of five and only its hyphen becomes
// U+2011. The result is for display; anything sent or copied needs the plain form.
QString unbrokenCode(QString code)
{
  return code.replace(QLatin1Char('-'), kNoBreakHyphen);
}

// The hint with the code in place of %1, the code held to the word before it: a line that
// ends on "Code:" leaves the code alone on the next.
QString codeHint(QString hint, const QString& code)
{
  const qsizetype at = hint.indexOf(QLatin1String("%1"));
  // With "Code: %1" the placeholder is at 6, so the space at 5 becomes a no-break space. A hint
  // with no placeholder gives -1 and one that starts with it gives 0; both skip this, as does a
  // hint with other text right before the code.
  if (at > 0 && hint.at(at - 1) == QLatin1Char(' ')) hint[at - 1] = QChar(0x00A0);
  return hint.arg(unbrokenCode(code));
}

// A selectable label that may show a code kept whole: whatever it copies, to the clipboard or to
// the selection, holds the code as the service gave it, plain hyphens and all.
class CodeLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  bool event(QEvent* event) override
  {
    // The base class goes first because it does the copying; only afterwards is there something on
    // the clipboard to put right.
    const bool handled = QLabel::event(event);
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::ContextMenu:
        // A copy command fills the clipboard, while selecting with the mouse fills the separate
        // selection on platforms that have one, so both are looked at.
        restorePlain(QClipboard::Clipboard);
        restorePlain(QClipboard::Selection);
        break;
      default:
        break;
    }
    return handled;
  }

 private:
  void restorePlain(QClipboard::Mode mode) const
  {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Platforms without a mouse selection have nothing to restore in that mode.
    if (mode == QClipboard::Selection && !clipboard->supportsSelection()) return;
    QString copied = clipboard->text(mode);
    // These events also arrive when nothing was copied, and the clipboard may hold another
    // program's text. It is rewritten only if it has a no-break hyphen and is a piece of what this
    // label shows. Once rewritten it has no such hyphen, so a further pass leaves it alone.
    if (!copied.contains(kNoBreakHyphen) || !text().contains(copied)) return;
    clipboard->setText(copied.replace(kNoBreakHyphen, QLatin1Char('-')), mode);
  }
};

}  // namespace

// Builds the login card, the message line, the profile card and the cloud card in one column. The
// whole set is created once; signing in or out only changes which of them are visible, and that
// choice is made in updateAccountPage, called at the end when all the widgets it touches exist.
QWidget* SettingsWindow::buildAccount()
{
  auto* stack = new QWidget(this);
  stack->setObjectName(QStringLiteral("accountStack"));

  m_loginCard = makeCard();
  auto* loginRow = new QWidget(m_loginCard);
  auto* loginColumn = new QVBoxLayout(loginRow);
  loginColumn->setContentsMargins(14, 14, 14, 14);
  loginColumn->setSpacing(8);
  auto* loginLayout = new QHBoxLayout;
  loginLayout->setSpacing(14);
  loginColumn->addLayout(loginLayout);
  loginLayout->addWidget(new BadgeIcon(BadgeIcon::AppIcon, 48, loginRow), 0, Qt::AlignVCenter);
  QVBoxLayout* loginTexts = centredColumn(3);
  loginTexts->addStretch(1);
  loginTexts->addWidget(makeLabel(tr("登录账号"), "acctTitle", loginRow, false));
  m_loginHint = makeLabel(tr("使用云空间需要登录"), "accountLoginHint", loginRow, true);
  loginTexts->addWidget(m_loginHint);
  // Where no browser comes up the user still needs the page the code is entered on. It has the
  // card's width under the texts and the buttons, so that the address fits on one line.
  m_loginUrl = new CodeLabel(loginRow);
  m_loginUrl->setObjectName(QStringLiteral("accountLoginUrl"));
  m_loginUrl->setWordWrap(true);
  m_loginUrl->setTextFormat(Qt::PlainText);
  m_loginUrl->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  m_loginUrl->hide();
  loginTexts->addStretch(1);
  loginLayout->addLayout(loginTexts, 1);
  m_loginCancel =
      makeRoleButton(tr("取消"), QStringLiteral("accountLoginCancel"), nullptr, loginRow);
  m_loginCancel->hide();
  m_loginCopy =
      makeRoleButton(tr("复制地址"), QStringLiteral("accountLoginCopy"), "ghost", loginRow);
  m_loginCopy->hide();
  m_browserLogin = makeRoleButton(tr("在浏览器中登录"), QStringLiteral("accountBrowserLogin"),
                                  "primary", loginRow);
  loginLayout->addWidget(m_loginCopy, 0, Qt::AlignVCenter);
  loginLayout->addWidget(m_loginCancel, 0, Qt::AlignVCenter);
  loginLayout->addWidget(m_browserLogin, 0, Qt::AlignVCenter);
  auto* urlLine = new QHBoxLayout;
  // Indents the address by the icon's 48 pixels plus the row's spacing of 14, so it starts 62
  // pixels in, directly under the texts. Changing the icon size above means changing the 48 here
  // too.
  urlLine->addSpacing(48 + loginLayout->spacing());
  urlLine->addWidget(m_loginUrl, 1);
  loginColumn->addLayout(urlLine);
  m_loginCard->appendRow(loginRow);
  // updateAccountPage overwrites the hint while a sign-in is pending, so the original wording is
  // kept to put back afterwards.
  m_defaultLoginHint = m_loginHint->text();

  m_accountMessage = makeLabel(QString(), "accountMessage", stack, true);
  // Messages come from the service: shown as text, never interpreted.
  m_accountMessage->setTextFormat(Qt::PlainText);
  m_accountMessage->hide();

  m_profileCard = makeCard();
  auto* profile = new QWidget(m_profileCard);
  profile->setObjectName(QStringLiteral("accountProfile"));
  auto* profileLayout = new QHBoxLayout(profile);
  profileLayout->setContentsMargins(14, 14, 14, 14);
  profileLayout->setSpacing(14);
  m_accountAvatar = new QLabel(profile);
  m_accountAvatar->setObjectName(QStringLiteral("accountAvatar"));
  m_accountAvatar->setFixedSize(56, 56);
  profileLayout->addWidget(m_accountAvatar);
  QVBoxLayout* names = centredColumn(2);
  names->addStretch(1);
  m_accountName = makeLabel(QString(), "accountName", profile, false);
  // The name comes from the account, so markup in it must show as characters and not be rendered.
  m_accountName->setTextFormat(Qt::PlainText);
  QFont nameFont = m_accountName->font();
  nameFont.setBold(true);
  nameFont.setPixelSize(17);
  m_accountName->setFont(nameFont);
  m_accountEmail = makeLabel(QString(), "accountSignedInEmail", profile, false);
  m_accountEmail->setTextFormat(Qt::PlainText);
  m_accountEmail->setTextInteractionFlags(Qt::TextSelectableByMouse);
  names->addWidget(m_accountName);
  names->addWidget(m_accountEmail);
  names->addStretch(1);
  profileLayout->addLayout(names, 1);
  m_accountRefresh = makeRoleButton(tr("刷新"), QStringLiteral("accountRefresh"), "ghost", profile);
  auto* manage = makeRoleButton(tr("账号网页"), QStringLiteral("accountManageWeb"), nullptr, profile);
  manage->setToolTip(tr("在网页上修改昵称和头像，管理云空间里的上传。"));
  // Without a configured site host there is no page to open, so the button is left out.
  manage->setVisible(!siteHost().isEmpty());
  auto* signOut =
      makeRoleButton(tr("退出登录"), QStringLiteral("accountSignOut"), "ghostDanger", profile);
  profileLayout->addWidget(m_accountRefresh);
  profileLayout->addWidget(manage);
  profileLayout->addWidget(signOut);
  m_profileCard->appendRow(profile);
  m_profileCard->hide();

  m_cloudCard = makeCard();
  auto* cloudHeader = new QWidget(m_cloudCard);
  auto* cloudLayout = new QHBoxLayout(cloudHeader);
  cloudLayout->setContentsMargins(14, 14, 14, 14);
  cloudLayout->setSpacing(14);
  cloudLayout->addWidget(new BadgeIcon(BadgeIcon::Cloud, 44, cloudHeader), 0, Qt::AlignVCenter);
  QVBoxLayout* cloudTexts = centredColumn(4);
  cloudTexts->addStretch(1);
  auto* titleLine = new QHBoxLayout;
  titleLine->setSpacing(8);
  titleLine->addWidget(makeLabel(tr("云空间"), "acctTitle", cloudHeader, false));
  titleLine->addStretch(1);
  cloudTexts->addLayout(titleLine);
  cloudTexts->addStretch(1);
  cloudLayout->addLayout(cloudTexts, 1);
  m_cloudCard->appendRow(cloudHeader);
  m_shareExpiry = makeCombo(QStringLiteral("shareExpiry"));
  // Each item carries its number of days as data, and that number is what gets saved, so the order
  // and wording of the items can change freely.
  m_shareExpiry->addItem(tr("1 天"), 1);
  m_shareExpiry->addItem(tr("7 天"), 7);
  m_shareExpiry->addItem(tr("30 天"), 30);
  // Zero days stands for a link that does not expire.
  m_shareExpiry->addItem(tr("永久"), 0);
  m_cloudCard->addRow(tr("分享链接有效期"), tr("新分享链接多久后失效。"), m_shareExpiry);
  m_cloudCard->hide();

  auto* stackLayout = new QVBoxLayout(stack);
  stackLayout->setContentsMargins(0, 0, 0, 0);
  stackLayout->setSpacing(12);
  stackLayout->addWidget(m_loginCard);
  stackLayout->addWidget(m_accountMessage);
  stackLayout->addWidget(m_profileCard);
  stackLayout->addWidget(m_cloudCard);

  connect(m_browserLogin, &QPushButton::clicked, this, [this] {
    if (!m_accountService) return;
    m_accountMessage->hide();
    // Stops a second press from starting another sign-in. The button is enabled again by
    // updateAccountPage or when the BrowserLogin outcome arrives.
    m_browserLogin->setEnabled(false);
    m_accountService->startBrowserLogin();
  });
  connect(m_loginCopy, &QPushButton::clicked, this, [this] {
    if (!m_accountService) return;
    // Takes the address from the service and not from the label, whose text has an introduction
    // and no-break hyphens in it.
    if (!copyTextToClipboard(m_accountService->browserLoginUrl())) {
      m_accountMessage->setText(tr("无法写入剪贴板，请选中地址后手动复制。"));
      m_accountMessage->show();
      return;
    }
    m_loginCopy->setText(tr("已复制"));
    // The button is watched through a QPointer because the timer fires 1.8 seconds later and the
    // button may be gone by then.
    QPointer<QPushButton> button(m_loginCopy);
    QTimer::singleShot(1800, this, [button] {
      if (button) button->setText(tr("复制地址"));
    });
  });
  connect(m_loginCancel, &QPushButton::clicked, this, [this] {
    // Only tells the service; the pending controls stay until updateAccountPage next runs.
    if (m_accountService) m_accountService->cancelBrowserLogin();
  });
  connect(m_accountRefresh, &QPushButton::clicked, this, [this] { refreshAccount(false); });
  connect(manage, &QPushButton::clicked, this, [this] {
    m_accountWebOpened = true;
    openSitePage(QStringLiteral("/account/"));
  });
  connect(signOut, &QPushButton::clicked, this, [this] {
    // Nothing is redrawn here: the page switches back to the login card when the SignOut outcome
    // arrives.
    if (m_accountService) m_accountService->signOut();
  });
  // activated fires for a user's choice only, so selecting the stored value from code does not
  // save it again.
  connect(m_shareExpiry, &QComboBox::activated, this, [this](int i) {
    const int days = m_shareExpiry->itemData(i).toInt();
    applyConfig([days](SettingsConfig& c) { c.cloudShareExpiryDays = days; });
  });

  updateAccountPage();
  return makePage(tr("账号与授权"), {stack});
}

// Redraws the page from the service's present state, so it can be called at any time and as often
// as needed. Without a service all three cards are hidden; signed out shows the login card; a
// pending sign-in adds the code, the address and the cancel button to it; signed in shows the
// profile and cloud cards.
void SettingsWindow::updateAccountPage()
{
  refreshProfileHeader();
  // The sidebar header above exists apart from this page, so it is refreshed even when the page
  // has not been built.
  if (!m_loginCard) return;
  account::IAccountService* service = m_accountService;
  const bool hasService = service;
  const bool signedIn = hasService && service->isSignedIn();
  // Being signed in wins over a pending sign-in, so the two states never show together.
  const bool pending = hasService && !signedIn && service->isBrowserLoginPending();
  m_loginCard->setVisible(hasService && !signedIn);
  m_browserLogin->setVisible(!pending);
  // Undoes the disabling done by a press of the button, whichever way that sign-in ended.
  m_browserLogin->setEnabled(true);
  m_loginCancel->setVisible(pending);
  const QString code = pending ? service->browserLoginCode() : QString();
  m_loginHint->setText(pending ? codeHint(tr("在浏览器里完成登录。确认码：%1"), code)
                               : m_defaultLoginHint);
  const QString address = pending ? service->browserLoginUrl() : QString();
  QString shownAddress = address;
  // Only the displayed copy changes. The address usually contains the code, and a line break or
  // selection should treat it as one word there too; the original stays in address for the tests
  // below.
  if (!code.isEmpty()) shownAddress.replace(code, unbrokenCode(code));
  // On a line of its own: a break inside the address would make it hard to read and select.
  m_loginUrl->setText(tr("浏览器没有打开？请在浏览器中打开这个地址：") + QLatin1Char('\n') +
                      shownAddress);
  // The address is one word: the label is never narrower than it.
  m_loginUrl->ensurePolished();
  // An address 500 pixels wide gives a minimum of 502, the 2 being slack against a wrap caused by
  // rounding. With no address the minimum returns to 0, so an ended sign-in does not keep the page
  // wide.
  m_loginUrl->setMinimumWidth(
      address.isEmpty() ? 0 : m_loginUrl->fontMetrics().horizontalAdvance(shownAddress) + 2);
  m_loginUrl->setVisible(!address.isEmpty());
  // Has to follow the label's new minimum width, whether that has just grown or gone back to 0.
  fitMinimumWidth();
  m_loginCopy->setVisible(!address.isEmpty());
  m_profileCard->setVisible(signedIn);
  m_cloudCard->setVisible(signedIn);
  if (signedIn) {
    m_accountMessage->hide();
    const QString email = service->email();
    QString name = service->displayName();
    // An account without a display name is shown by the part of its email before the @.
    if (name.isEmpty()) name = email.section(QLatin1Char('@'), 0, 0);
    m_accountName->setText(name);
    m_accountEmail->setText(email);
    // Drawn for the screen's pixel ratio at 56 logical pixels, the label's fixed size. If even the
    // shortened name is empty, the full email is passed in its place.
    m_accountAvatar->setPixmap(avatarPixmap(service->avatar(), name.isEmpty() ? email : name, 56,
                                            devicePixelRatioF(), m_theme.accent));
  } else {
    // Keeps a message that was already up, such as a failed sign-in's, and drops it when there is
    // no service. isHidden is used because isVisible is also false while another page is in front,
    // which would lose the message.
    m_accountMessage->setVisible(!m_accountMessage->isHidden() && hasService);
  }
}

// Asks the service for fresh account data; the answer comes back through
// onAccountOperationFinished. Does nothing when signed out or while a button refresh is still
// waiting.
void SettingsWindow::refreshAccount(bool silent)
{
  if (!m_accountService || !m_accountService->isSignedIn() || m_accountRefreshing) return;
  m_accountRefreshClock.restart();
  if (!silent) {
    // The flag and the button are set before the request goes out, so that an answer delivered
    // during the call already finds them in place.
    m_accountRefreshing = true;
    m_accountRefresh->setEnabled(false);
    m_accountRefresh->setText(tr("刷新中…"));
    // A refresh whose answer never comes must not leave the button spinning for ever.
    m_accountRefreshTimeout->start();
  }
  m_accountService->refresh();
}

// Ends the wait of a button refresh, with an answer or without one, and makes the button usable
// again. The error is a code for accountErrorText and is not read on success.
void SettingsWindow::finishButtonRefresh(bool ok, const QString& error)
{
  // Stopped first, so that a late timeout cannot report a failure after the answer has come.
  m_accountRefreshTimeout->stop();
  m_accountRefreshing = false;
  m_accountRefresh->setEnabled(true);
  if (!ok) {
    m_accountRefresh->setText(tr("刷新"));
    m_accountMessage->setText(cloud::accountErrorText(error, 0));
    m_accountMessage->show();
    return;
  }
  m_accountMessage->hide();
  m_accountRefresh->setText(tr("已刷新"));
  QPointer<SettingsWindow> self(this);
  QTimer::singleShot(1800, this, [self] {
    // If the user pressed again within the 1.8 seconds, the button shows the new refresh's
    // progress and its text is left alone.
    if (self && !self->m_accountRefreshing) self->m_accountRefresh->setText(tr("刷新"));
  });
}

// Receives the result of every kind of account operation and sorts by kind. Kinds without a case
// of their own are ignored.
void SettingsWindow::onAccountOperationFinished(const account::AccountOutcome& outcome)
{
  switch (outcome.operation) {
    case AccountOutcome::Refresh:
      // An outcome does not say who asked for it; the flag decides whether it settles the button
      // or counts as a silent refresh.
      if (m_accountRefreshing) {
        if (outcome.ok) {
          finishButtonRefresh(true, QString());
        } else {
          finishButtonRefresh(false, outcome.error);
          // Replaces the text finishButtonRefresh has just set, which was made with a wait of 0,
          // by one that knows the service's retry time.
          m_accountMessage->setText(cloud::accountErrorText(outcome.error, outcome.retryAfter));
        }
      } else if (!outcome.ok && outcome.error == QLatin1String("session_expired")) {
        m_accountMessage->setText(cloud::accountErrorText(outcome.error, 0));
        m_accountMessage->show();
      }
      break;
    case AccountOutcome::SignOut:
      updateAccountPage();
      break;
    case AccountOutcome::DeleteAccount:
      // Only a failure is reported here; a successful deletion shows nothing from this method.
      if (!outcome.ok) {
        dialogs::message(this, m_theme, dialogs::Icon::Warning, tr("删除账号"),
                         cloud::accountErrorText(outcome.error, outcome.retryAfter), {}, this);
      }
      break;
    case AccountOutcome::BrowserLogin:
      m_browserLogin->setEnabled(true);
      if (outcome.ok) {
        // The message is settled before updateAccountPage runs, because that call keeps or hides
        // it according to its state at that moment.
        m_accountMessage->hide();
      } else {
        m_accountMessage->setText(cloud::accountErrorText(outcome.error, outcome.retryAfter));
        m_accountMessage->show();
      }
      updateAccountPage();
      break;
    default:
      break;
  }
}

void SettingsWindow::openSitePage(const QString& path)
{
  openSiteUrl(siteUrl(path));
}

// Builds the About page from an information card and an update card. Rows that need a site host or
// a support address are left out when it is empty, so a build without them has no dead links.
QWidget* SettingsWindow::buildAbout()
{
  SettingsCard* info = makeCard();
  auto* header = new QWidget(this);
  auto* headerLayout = new QHBoxLayout(header);
  headerLayout->setContentsMargins(16, 16, 16, 16);
  headerLayout->setSpacing(14);
  auto* icon = new QLabel(header);
  icon->setPixmap(appIcon().pixmap(56, 56, QIcon::Normal, QIcon::Off));
  icon->setFixedSize(56, 56);
  headerLayout->addWidget(icon);
  auto* names = new QVBoxLayout;
  names->setSpacing(2);
  auto* name = new QLabel(QStringLiteral("Dravik"), header);
  name->setObjectName(QStringLiteral("aboutName"));
  QFont nameFont = name->font();
  nameFont.setPixelSize(18);
  nameFont.setBold(true);
  name->setFont(nameFont);
  auto* version =
      new QLabel(QStringLiteral("v%1").arg(QCoreApplication::applicationVersion()), header);
  version->setObjectName(QStringLiteral("aboutVersion"));
  names->addWidget(name);
  names->addWidget(version);
  headerLayout->addLayout(names);
  headerLayout->addStretch(1);
  info->appendRow(header);

  // The button shows its target as text. It takes no keyboard focus and has its own fixed style
  // sheet.
  const auto linkButton = [this](const QString& text, const QString& objectName) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(objectName);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { color: #007DFF; background: transparent; border: none; font-size: 13px; "
        "padding: 4px 0; }"));
    return button;
  };
  const QString host = siteHost();
  if (!host.isEmpty()) {
    // The titles are only marked for translation here and translated by tr in the loop. The suffix
    // is what the user reads after the host, while the path is what gets opened: "/support" is
    // shown, "/support/" is requested.
    const struct {
      const char* title;
      const char* suffix;
      const char* name;
      const char* path;
    } links[] = {
        {QT_TR_NOOP("官网"), "", "aboutSite", "/"},
        {QT_TR_NOOP("帮助与常见问题"), "/support", "aboutDoc", "/support/"},
        {QT_TR_NOOP("隐私政策"), "/privacy", "aboutPrivacy", "/privacy/"},
        {QT_TR_NOOP("服务条款"), "/terms", "aboutTerms", "/terms/"},
    };
    for (const auto& link : links) {
      QPushButton* button =
          linkButton(host + QLatin1String(link.suffix), QString::fromLatin1(link.name));
      info->addRow(tr(link.title), QString(), button);
      // Copied into a QString that the click handler captures by value, since the loop variable is
      // gone when the click comes.
      const QString path = QString::fromLatin1(link.path);
      connect(button, &QPushButton::clicked, this, [this, path] { openSitePage(path); });
    }
  }
  const QString mail = supportEmail();
  if (!mail.isEmpty()) {
    QPushButton* mailButton = linkButton(mail, QStringLiteral("aboutMail"));
    info->addRow(tr("反馈邮箱"), QString(), mailButton);
    connect(mailButton, &QPushButton::clicked, this, [this, mail, mailButton] {
      // The address is copied instead of opening a mail program, and the tooltip at the pointer
      // tells whether the copy worked.
      QToolTip::showText(QCursor::pos(),
                         copyTextToClipboard(mail) ? tr("已复制 %1").arg(mail)
                                                   : tr("无法写入剪贴板，请再试一次"),
                         mailButton);
    });
  }
  auto* feedback = new QPushButton(tr("发送反馈…"), this);
  feedback->setObjectName(QStringLiteral("aboutFeedback"));
  feedback->setCursor(Qt::PointingHandCursor);
  feedback->setFocusPolicy(Qt::NoFocus);
  info->addRow(tr("意见与问题"), tr("写下问题或建议，可附截图；留邮箱我们会回复"), feedback);
  connect(feedback, &QPushButton::clicked, this, [this] {
    // Looked up at the time of the click, so the handler may be set after the page is built;
    // without one the button does nothing.
    if (m_feedbackHandler) m_feedbackHandler();
  });

  SettingsCard* update = makeCard();
  m_updateBlock = update;
  auto* check = new QPushButton(tr("检查更新"), this);
  check->setObjectName(QStringLiteral("aboutCheckUpdate"));
  check->setCursor(Qt::PointingHandCursor);
  check->setFocusPolicy(Qt::NoFocus);
  update->addRow(tr("软件更新"),
                 tr("当前版本 v%1").arg(QCoreApplication::applicationVersion()), check);
  connect(check, &QPushButton::clicked, this, [this] {
    if (m_updater) m_updater->checkNow();
  });
  m_autoCheckUpdates = makeToggle(QStringLiteral("autoCheckUpdates"));
  update->addRow(tr("自动检查更新"), QString(), m_autoCheckUpdates);
  connect(m_autoCheckUpdates, &ToggleSwitch::toggled, this, [this](bool on) {
    // The switch also emits toggled when a value is loaded into it, and m_syncing keeps that from
    // being sent back to the updater.
    if (!m_syncing && m_updater) m_updater->setAutomaticChecks(on);
  });
  // Starts hidden because both of its controls do nothing without an updater; m_updateBlock keeps
  // the card reachable so it can be shown later.
  update->hide();

  return makePage(tr("关于"), {info, update});
}

}  // namespace dravik::ui
