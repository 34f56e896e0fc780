// Sharing: the online services, uploads of captures and files, the upload status card and the
// tray's upload progress.
#include "account/accountmanager.h"
#include "app/appcontroller.h"
#include "app/controllerutils.h"
#include "app/videopreviews.h"
#include "cloud/busycard.h"
#include "cloud/cloudservice.h"
#include "cloud/errortexts.h"
#include "cloud/feedbackdialog.h"
#include "cloud/sharesettingsdialog.h"
#include "core/appversion.h"
#include "core/feedbackinfo.h"
#include "core/filelogger.h"
#include "core/saveservice.h"
#include "core/uploadpreviews.h"
#include "history/capturehistory.h"
#include "net/accountclient.h"
#include "net/apiclient.h"
#include "net/cloudclient.h"
#include "net/feedbackclient.h"
#include "platform/factories.h"
#include "platform/isecurestore.h"
#include "settings/settingswindow.h"
#include "ui/kit/clipboard.h"
#include "ui/kit/theme.h"

#include <QCursor>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHostInfo>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QSysInfo>
#include <QSystemTrayIcon>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <optional>

// Carries captures and files to the cloud service and shows how each upload ends. A share first
// looks in the history for a live link to the same content; failing that, it notes the history
// uuid, content hash and any temporary file in members and starts the upload. Service signals then
// drive the card and the tray icon, and onCloudFinished takes those members to update the history,
// resend a lost object or go on with the queue. Uploads, link changes and notices share one card,
// so its cancel and link actions are set anew for each use. createOnlineServices must run first,
// as it makes and connects the services.
Q_DECLARE_LOGGING_CATEGORY(lcApp)

namespace dravik {

namespace {

// Keeps a card on a window while the card shows: the window manager may still place or move a
// window just shown, and activating the window lifts it over the card.
class CardOnWindow : public QObject {
 public:
  // The window is the parent, so the follower ends with it at the latest; showFloatingCard and
  // showCardOver delete it sooner. It doesn't own the card.
  CardOnWindow(QWidget* card, QWidget* window) : QObject(window), m_card(card), m_window(window)
  {
    window->installEventFilter(this);
    place();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (watched != m_window) return false;
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::WindowActivate:
        if (m_card && m_card->isVisible()) {
          place();
          m_card->raise();
          // The window manager lifts an activated window after telling it so: the card goes
          // back on top once it has.
          QTimer::singleShot(100, m_card, [card = m_card] {
            // The card may have been hidden during the 100 ms, so its visibility is tested again.
            // As the timer's context object, a destroyed card also cancels the call.
            if (card && card->isVisible()) card->raise();
          });
        }
        break;
      default:
        break;
    }
    // The filter only watches: returning false lets the window handle its events as usual.
    return false;
  }

 private:
  // In the window's lower right, clear of its title buttons and of the controls at the top of
  // its page, and on its screen whatever screen the pointer is on.
  void place()
  {
    if (!m_card || !m_window) return;
    constexpr int kInset = 24;
    const QRect frame = m_window->frameGeometry();
    // QRect::right() is left + width - 1, hence the + 1. A frame at x 100, 800 wide, has right()
    // 899 and its edge at 900; a card 300 wide then goes to 900 - 24 - 300 = 576.
    QPoint at(frame.right() + 1 - kInset - m_card->width(),
              frame.bottom() + 1 - kInset - m_card->height());
    if (const QScreen* screen = m_window->screen()) {
      const QRect area = screen->availableGeometry();
      // std::clamp needs an upper bound no lower than the lower one, which the inner max ensures:
      // a card wider than the screen sits at the left edge. On an area from 0 to 1919, a card 300
      // wide may start at 1620 at most.
      at.setX(std::clamp(at.x(), area.left(),
                         std::max(area.left(), area.right() + 1 - m_card->width())));
      at.setY(std::clamp(at.y(), area.top(),
                         std::max(area.top(), area.bottom() + 1 - m_card->height())));
    }
    m_card->move(at);
  }

  // Both pointers turn null when their widget is destroyed, which the checks in place() and
  // eventFilter() depend on.
  QPointer<QWidget> m_card;
  QPointer<QWidget> m_window;
};

}  // namespace

namespace {

// The preferences window's page with the account.
constexpr int kAccountPage = 7;

// These errors are put down to the content itself, not to the moment. onCloudFinished keeps the
// content hash for them, and reuseLiveUpload then refuses the same content without sending it
// again.
bool isPermanentUploadError(const QString& error)
{
  return error == QLatin1String("content_blocked") || error == QLatin1String("file_too_large") ||
         error == QLatin1String("unsupported_type");
}

}  // namespace

// A service passed in takes the place of the one built here. The order matters: the account needs
// the API client, the cloud service needs the account, and the signals are connected once the
// final cloud service is known.
void AppController::createOnlineServices(AppServices& services)
{
  m_uploadFramesProvider = std::move(services.uploadFramesProvider);
  m_apiClient = new net::ApiClient(this);
  if (services.accountService) {
    m_ownedAccount = std::move(services.accountService);
  } else {
    // AccountManager gets plain pointers to the API, the store and the settings, so these are
    // members that live on after this block.
    m_accountApi = std::make_unique<net::AccountClient>(m_apiClient);
    m_secureStore = platform::createSecureStore();
    m_accountSettings = std::make_unique<QSettings>();
    AccountConfig config;
    config.deviceName = QHostInfo::localHostName();
    config.platform = QSysInfo::productType();
    config.appVersion = appVersion();
    m_ownedAccount = std::make_unique<AccountManager>(m_accountSettings.get(), m_secureStore.get(),
                                                      m_accountApi.get(), config);
  }
  m_accountService = m_ownedAccount.get();
  if (services.cloudService) {
    m_ownedCloud = std::move(services.cloudService);
  } else {
    m_cloudApi = std::make_unique<net::CloudClient>(m_apiClient);
    // The expiry is passed as a function that reads the settings when called, so a changed
    // preference counts without rebuilding the service.
    m_ownedCloud = std::make_unique<CloudService>(
        m_accountService, m_cloudApi.get(), [this] { return settings().cloudShareExpiryDays; });
  }
  m_cloudService = m_ownedCloud.get();
  // The token callback may be called later, so it reaches the controller through a guarded pointer
  // instead of a bare this.
  QPointer<AppController> self(this);
  m_feedbackClient = std::make_unique<net::FeedbackClient>(
      m_apiClient, [self](std::function<void(const QByteArray&)> give) {
        if (!self || !self->m_accountService || !self->m_accountService->isSignedIn()) {
          // Each path answers through give: signed out or a failed token request yields an empty
          // token, so the caller isn't left waiting for an answer.
          give(QByteArray());
          return;
        }
        self->m_accountService->accessToken(
            [give](bool ok, const QByteArray& token, const QString&) {
              give(ok ? token : QByteArray());
            });
      });

  connect(m_cloudService, &cloud::ICloudService::uploadStarted, this,
          &AppController::onUploadStarted);
  connect(m_cloudService, &cloud::ICloudService::uploadFinished, this,
          &AppController::onCloudFinished);
  connect(m_cloudService, &cloud::ICloudService::shareUpdated, this,
          &AppController::onShareUpdated);
  connect(m_cloudService, &cloud::ICloudService::shareRevoked, this,
          &AppController::onShareRevoked);
  connect(m_cloudService, &cloud::ICloudService::itemRemoved, this,
          &AppController::onCloudItemRemoved);
  connect(m_cloudService, &cloud::ICloudService::itemRenamed, this,
          &AppController::onCloudItemRenamed);
  connect(m_cloudService, &cloud::ICloudService::itemsChanged, this,
          &AppController::syncCloudBlocksToHistory);
  connect(m_cloudService, &cloud::ICloudService::progress, this, [this](double fraction) {
    if (m_uploadCard && m_uploadCard->isVisible()) m_uploadCard->setProgress(fraction);
    // A negative value means the tray shows no upload, and a done mark stays until its own timer
    // clears it; progress changes neither state.
    if (m_trayUploadProgress >= 0 && !m_trayUploadDone) setTrayUploadProgress(fraction, false);
  });
}

void AppController::startCloudRefresh()
{
  // The stored items are reloaded soon after start and then now and then, so links taken down
  // or changed elsewhere reach the history.
  const auto refresh = [this] {
    if (m_cloudService) m_cloudService->refreshItems();
  };
  // Call this once, as each call makes another timer. onCloudFinished also takes the timer's
  // presence as the sign that it may schedule extra refreshes.
  m_cloudRefreshTimer = new QTimer(this);
  m_cloudRefreshTimer->setInterval(5 * 60 * 1000);
  connect(m_cloudRefreshTimer, &QTimer::timeout, this, refresh);
  m_cloudRefreshTimer->start();
  QTimer::singleShot(8000, this, refresh);
}

// Makes the card on first use and connects its buttons just that once. The theme is set on each
// call, so a changed setting shows the next time the card is used.
ui::BusyCard* AppController::ensureUploadCard()
{
  if (!m_uploadCard) {
    m_uploadCard = new ui::BusyCard(nullptr);
    m_uploadCard->setObjectName(QStringLiteral("shellStatusCard"));
    connect(m_uploadCard, &ui::BusyCard::cancelRequested, this, [this] {
      // A guide share gets the cancel first; the cloud service is asked only when there was none
      // to cancel.
      if (!cancelGuideShare() && m_cloudService) m_cloudService->cancel();
    });
    connect(m_uploadCard, &ui::BusyCard::copyRequested, this, [this] {
      // The links are read at the moment of the click, so the button copies those of the latest
      // share, and a failed clipboard write can be tried again.
      if (m_uploadCard) m_uploadCard->showCopyResult(ui::copyTextToClipboard(m_lastShareLinks));
    });
    connect(m_uploadCard, &ui::BusyCard::settingsRequested, this, [this] {
      if (m_shareTarget.isValid()) showShareSettings(m_shareTarget);
    });
  }
  m_uploadCard->setTheme(ui::themeFromSetting(settings().theme));
  return m_uploadCard;
}

void AppController::showFeedback()
{
  // An open dialog is brought forward instead of a second one being made, so text already typed
  // stays.
  if (m_feedbackDialog) {
    m_feedbackDialog->show();
    m_feedbackDialog->raise();
    m_feedbackDialog->activateWindow();
    activateAppWindow(m_feedbackDialog);
    return;
  }
  const QJsonObject info = feedbackClientInfo();
  const QString email =
      m_accountService && m_accountService->isSignedIn() ? m_accountService->email() : QString();
  auto* dialog = new ui::FeedbackDialog(
      m_feedbackClient.get(), info, feedbackTitle(info), [](qint64 n) { return readLogTail(n); },
      email, nullptr);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  m_feedbackDialog = dialog;
  dialog->show();
  dialog->raise();
  // The user is about to type: the window takes the keyboard focus.
  dialog->activateWindow();
  activateAppWindow(dialog);
}

void AppController::showShareSettings(const ShareLink& link)
{
  // The service knows a share by the last part of its URL, so a link without one can't be changed
  // or revoked.
  if (!link.isValid() || !m_cloudService || fileNameFromUrl(link.url).isEmpty()) return;
  if (m_shareDialog) {
    m_shareDialog->show();
    m_shareDialog->raise();
    m_shareDialog->activateWindow();
    activateAppWindow(m_shareDialog);
    return;
  }
  auto* dialog = new ui::ShareSettingsDialog({link.url, link.expiresAt, link.hasPassword},
                                             ui::themeFromSetting(settings().theme), nullptr);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  m_shareDialog = dialog;
  const QString shareId = fileNameFromUrl(link.url);
  // The dialog is only read while it finishes; the request goes out once it has closed.
  connect(dialog, &QDialog::accepted, this, [this, dialog, link, shareId] {
    const cloud::ShareUpdate update = dialog->shareUpdate();
    // An empty update means nothing was changed, so no request goes out and no card appears.
    if (update.isEmpty()) return;
    QMetaObject::invokeMethod(
        this,
        [this, link, shareId, update] {
          if (!m_cloudService) return;
          // The answer carries the share id but not the history uuid, so the link is kept for
          // onShareUpdated to find the record.
          m_pendingShareUpdate = link;
          m_cloudService->updateShare(shareId, update);
        },
        Qt::QueuedConnection);
  });
  connect(dialog, &ui::ShareSettingsDialog::revokeRequested, this, [this, link, shareId] {
    if (!m_cloudService) return;
    m_pendingRevoke = link;
    m_cloudService->revokeShare(shareId);
  });
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  activateAppWindow(dialog);
}

void AppController::onShareUpdated(const cloud::ShareUpdateResult& result)
{
  ui::BusyCard* card = ensureUploadCard();
  card->setCancelable(false);
  if (!result.ok) {
    card->setLinkActions(false);
    card->showError(tr("设置失败"), cloud::shareErrorText(result.error, 0));
    showFloatingCard(card);
    return;
  }
  // Taking the link out clears the member, so a later answer can't apply it a second time. The id
  // check then drops an answer about another share.
  ShareLink link = std::exchange(m_pendingShareUpdate, ShareLink());
  if (!link.isValid() || fileNameFromUrl(link.url) != result.shareId) return;
  // The values the service reports are stored, not those chosen in the dialog.
  link.expiresAt = result.expiresAt;
  link.hasPassword = result.hasPassword;
  m_shareTarget = link;
  if (!link.historyUuid.isEmpty()) {
    const QString shareId = result.shareId;
    updateHistoryByUuid(link.historyUuid, [shareId, link](HistoryRecord& record) {
      // A record can hold several uploads, so only those with this share id change; the record's
      // primary upload is brought in line afterwards.
      for (HistoryUpload& upload : record.uploads) {
        if (upload.shareId() != shareId) continue;
        upload.shareExpiresAt = link.expiresAt;
        upload.hasPassword = link.hasPassword;
      }
      record.syncPrimaryUpload();
    });
  }
  m_lastShareLinks = link.url;
  card->setLinkActions(true);
  card->showSuccess(tr("链接已更新"),
                    ui::ShareSettingsDialog::expiryText(result.expiresAt) +
                        (result.hasPassword ? tr(" · 已设置密码") : tr(" · 无密码")));
  showFloatingCard(card);
}

void AppController::onShareRevoked(const QString& shareId, bool ok, const QString& error)
{
  if (!m_pendingRevoke.isValid() || fileNameFromUrl(m_pendingRevoke.url) != shareId) return;
  const ShareLink link = std::exchange(m_pendingRevoke, ShareLink());
  ui::BusyCard* card = ensureUploadCard();
  card->setCancelable(false);
  card->setLinkActions(false);
  // A link the service no longer finds is as good as revoked, so not_found goes on to the success
  // path and the history is marked too.
  if (!ok && error != QLatin1String("not_found")) {
    card->showError(tr("操作失败"), cloud::shareErrorText(error, 0));
    showFloatingCard(card);
    return;
  }
  // The card's settings button opens m_shareTarget, so a revoked link is dropped from it.
  if (m_shareTarget.isValid() && fileNameFromUrl(m_shareTarget.url) == shareId)
    m_shareTarget = ShareLink();
  if (!link.historyUuid.isEmpty()) {
    updateHistoryByUuid(link.historyUuid, [shareId](HistoryRecord& record) {
      for (HistoryUpload& upload : record.uploads)
        if (upload.shareId() == shareId) upload.state = QStringLiteral("revoked");
      record.syncPrimaryUpload();
    });
  }
  card->showNotice(tr("链接已失效"), tr("访客将无法再打开，云端文件仍保留"));
  showFloatingCard(card);
}

void AppController::showFloatingCard(QWidget* card)
{
  // Without this the old follower would pull the card back to its window at that window's next
  // move or activation. Deleting null does nothing.
  delete m_cardFollower;
  // The handle is null until the card has a native window, and a card without one can't have a
  // transient parent yet.
  if (card->windowHandle() && card->windowHandle()->transientParent()) {
    // No longer about one window: a card of its own again.
    card->hide();
    card->windowHandle()->setTransientParent(nullptr);
  }
  QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
  // screenAt returns null when the pointer is on no screen, so the primary screen stands in.
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (auto* busy = qobject_cast<ui::BusyCard*>(card); busy && screen)
    busy->placeTopRight(screen->availableGeometry(), 16);
  card->show();
  card->raise();
}

void AppController::showCardOver(QWidget* card, QWidget* window)
{
  delete m_cardFollower;
  // A window the card belongs to: the window manager keeps it above that window, also when the
  // window is activated after it.
  card->hide();
  // winId() forces the native window to exist; without it windowHandle() could be null two lines
  // further on.
  card->winId();
  window->winId();
  card->windowHandle()->setTransientParent(window->windowHandle());
  // The follower places the card in its constructor, so the card is in position before it is
  // shown.
  m_cardFollower = new CardOnWindow(card, window);
  card->show();
  card->raise();
}

// A guide share counts as well, because its cancel goes through the same card.
bool AppController::uploadOwnsCard() const
{
  // A running upload owns the card: its progress and cancel stay.
  return (m_cloudService && m_cloudService->isBusy()) || m_guideShareThread;
}

// Returns false when an upload holds the card, so the caller knows the notice wasn't shown.
bool AppController::showCardNotice(const QString& title, const QString& detail)
{
  if (uploadOwnsCard()) return false;
  ui::BusyCard* card = ensureUploadCard();
  card->setCancelable(false);
  card->setLinkActions(false);
  card->showNotice(title, detail);
  showFloatingCard(card);
  return true;
}

void AppController::setTrayUploadProgress(double progress, bool done)
{
  // The state is stored before the tray check, since the progress handler and the done timer read
  // it even without a tray icon.
  m_trayUploadProgress = progress;
  m_trayUploadDone = done;
  if (!m_trayIcon) return;
  if (progress < 0 && !done) {
    m_trayIcon->setIcon(ui::appIcon());
    m_trayIcon->setToolTip(QStringLiteral("Dravik"));
    return;
  }
  m_trayIcon->setIcon(ui::trayProgressIcon(progress, done));
  // A fraction of 0.426 shows as 43%; the clamp keeps values outside 0 to 1 from giving less than
  // 0 or more than 100.
  const int percent = int(std::lround(std::clamp(progress, 0.0, 1.0) * 100.0));
  m_trayIcon->setToolTip(done ? tr("Dravik · 上传完成")
                              : tr("Dravik · 正在上传 %1%").arg(percent));
}

// Runs on the service's signal and also directly from startFileUpload. It only sets display state,
// so a second run for the same file just starts again at zero.
void AppController::onUploadStarted(const QString& name)
{
  setTrayUploadProgress(0.0, false);
  ui::BusyCard* card = ensureUploadCard();
  card->showBusy();
  card->setCancelable(true);
  card->setText(tr("正在上传…"));
  card->setToolTip(name);
  card->setProgress(0.0);
  showFloatingCard(card);
}

void AppController::showUploadDone(const QStringList& links, bool copied)
{
  if (links.isEmpty()) return;
  // The links are kept one per line for the card's copy button, which is how the user tries again
  // when copied is false.
  m_lastShareLinks = links.join(QLatin1Char('\n'));
  const bool one = links.size() == 1;
  ui::BusyCard* card = ensureUploadCard();
  card->setCancelable(false);
  // The settings action works on one share, so it is offered only for a single link that is also
  // the current target. Callers must set m_shareTarget first.
  card->setLinkActions(one && m_shareTarget.isValid() && m_shareTarget.url == links.first());
  QString detail = one ? links.first() : tr("%n 条链接已复制", nullptr, int(links.size()));
  if (!copied) detail = tr("未能写入剪贴板，请点“复制链接”重试");
  card->showSuccess(one ? tr("上传完成") : tr("%n 个文件上传完成", nullptr, int(links.size())),
                    detail);
  showFloatingCard(card);
  setTrayUploadProgress(1.0, true);
  QTimer::singleShot(1800, this, [this] {
    // If another upload starts within the 1.8 seconds, onUploadStarted has cleared the done flag
    // and this late timer leaves its progress alone.
    if (m_trayUploadDone) setTrayUploadProgress(-1.0, false);
  });
}

void AppController::shareImage(const QImage& image, const FilenameContext&)
{
  if (image.isNull() || !m_cloudService) return;
  const SettingsConfig config = settings();
  const QImage prepared =
      applyOutputOptions(image, {config.scaleRetinaTo1x, config.addImageBorder});
  // The hash is taken after scaling and border, so it stands for the pixels that are sent: the
  // same capture with the border switched on counts as new content.
  const QString hash = imageContentHash(prepared);
  if (refuseWhileGuidePrepares()) return;
  if (m_cloudService->isBusy()) {
    // A refusal: the running upload keeps its record, hash and files.
    m_cloudService->uploadImage(prepared, QString());
    return;
  }
  if (reuseLiveUpload(m_lastCaptureUuid, hash)) return;
  // Set only once the upload is certain to be asked for, since onCloudFinished writes its result
  // to whatever record these members name.
  m_uploadHistoryUuid = m_lastCaptureUuid;
  m_uploadContentHash = hash;
  m_cloudService->uploadImage(prepared, QString());
}

// With deleteAfter this method takes over the file: each early exit removes it, and otherwise
// m_uploadTempFile keeps it until onCloudFinished deletes it.
void AppController::shareFile(const QString& path, bool deleteAfter, const QString& historyUuid)
{
  if (!m_cloudService) {
    if (deleteAfter) QFile::remove(path);
    return;
  }
  if (m_cloudService->isBusy() || m_guideShareThread) {
    if (deleteAfter) QFile::remove(path);
    cloud::UploadResult refused;
    // The "busy" error makes onCloudFinished leave the running upload's members alone and report
    // through the tray instead of the card.
    refused.error = QStringLiteral("busy");
    onCloudFinished(refused);
    return;
  }
  const QString hash = fileContentHash(path);
  if (reuseLiveUpload(historyUuid, hash)) {
    if (deleteAfter) QFile::remove(path);
    return;
  }
  if (deleteAfter) m_uploadTempFile = path;
  m_uploadHistoryUuid = historyUuid;
  m_uploadContentHash = hash;
  // A temporary recording gets a readable dated name that keeps its suffix. Other files pass an
  // empty name, and the card then shows the file's own.
  const QString name =
      deleteAfter
          ? tr("Dravik 录屏 %1.%2")
                .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")),
                     QFileInfo(path).suffix())
          : QString();
  startFileUpload(path, name);
}

std::optional<HistoryRecord> AppController::findHistoryRecord(const QString& uuid) const
{
  if (uuid.isEmpty()) return std::nullopt;
  // The lock keeps writers out while the history is read. The record is returned as a copy, so the
  // caller can use it once the lock is released.
  QMutexLocker lock(historyWriteMutex());
  for (const HistoryRecord& record : CaptureHistory(m_historyDir).records())
    if (record.uuid == uuid) return record;
  return std::nullopt;
}

// True means the request is settled here, by a live link or a repeated refusal, and the caller
// must not upload. With linkOut the link is only handed back, without touching card or clipboard.
bool AppController::reuseLiveUpload(const QString& historyUuid, const QString& contentHash,
                                    QString* linkOut)
{
  if (historyUuid.isEmpty() || contentHash.isEmpty()) return false;
  const std::optional<HistoryRecord> found = findHistoryRecord(historyUuid);
  if (!found) return false;
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  if (const HistoryUpload* live = found->findLiveUploadByHash(contentHash, now)) {
    m_shareTarget =
        ShareLink{live->shareUrl, live->shareExpiresAt, live->hasPassword, historyUuid};
    if (linkOut) {
      *linkOut = live->shareUrl;
      return true;
    }
    showUploadDone({live->shareUrl}, ui::copyTextToClipboard(live->shareUrl));
    return true;
  }
  bool blocked = false;
  for (const HistoryUpload& upload : found->uploads)
    blocked = blocked || (upload.contentHash == contentHash && !upload.block.isEmpty());
  // Both the error and the hash must match. A capture refused as file_too_large under hash A is
  // refused again for A, but an edited version with hash B may be sent.
  const bool refused =
      found->uploadErrorHash == contentHash && isPermanentUploadError(found->uploadError);
  if (!blocked && !refused) return false;
  m_uploadQueue.clear();
  m_uploadQueueLinks.clear();
  // Only asked between uploads, so the refusal takes no running upload's record or files.
  cloud::UploadResult failure;
  failure.error = blocked ? QStringLiteral("content_blocked") : found->uploadError;
  onCloudFinished(failure);
  return true;
}

void AppController::startFileUpload(const QString& path, const QString& name)
{
  // Lower case makes a file ending in .MP4 count as video too.
  const QString suffix = QFileInfo(path).suffix().toLower();
  const bool video = suffix == QLatin1String("mp4") || suffix == QLatin1String("m4v");
  if (!video && suffix != QLatin1String("gif")) {
    m_cloudService->uploadFile(path, name);
    return;
  }
  // Extracting frames takes a moment: the card turns busy at once.
  onUploadStarted(name.isEmpty() ? QFileInfo(path).fileName() : name);
  auto proceed = [this, path, name, video](const QList<QByteArray>& frames) {
    // A video can't go up without preview frames and fails here as frames_required; a GIF without
    // frames is still sent.
    if (video && frames.isEmpty()) {
      cloud::UploadResult failed;
      failed.error = QStringLiteral("frames_required");
      failed.name = name;
      onCloudFinished(failed);
      return;
    }
    m_cloudService->uploadFile(path, name, frames);
  };
  // A provider passed in answers at once on this thread, and the thread pool is not used.
  if (m_uploadFramesProvider) {
    proceed(m_uploadFramesProvider(path, video));
    return;
  }
  QPointer<AppController> self(this);
  // The worker handles only copies. The frames go back to the application's thread, where self is
  // checked before proceed, which holds a bare this, may run.
  QThreadPool::globalInstance()->start([self, path, video, proceed] {
    const QList<QByteArray> frames = video ? videoPreviewJpegs(path, 8) : gifPreviewJpegs(path, 8);
    QMetaObject::invokeMethod(qApp, [self, frames, proceed] {
      if (self) proceed(frames);
    });
  });
}

// Ends every kind of upload, including refusals made up locally. The order matters: members and
// history are settled first, then the resend of a lost object, then the queue, and only what is
// left reaches the card.
void AppController::onCloudFinished(const cloud::UploadResult& result)
{
  const bool busy = !result.ok && result.error == QLatin1String("busy");
  if (result.ok && m_cloudRefreshTimer) {
    QPointer<cloud::ICloudService> service(m_cloudService);
    // Extra refreshes after 15, 45 and 120 seconds bring changes to a new item in sooner than the
    // five-minute timer would.
    for (int ms : {15000, 45000, 120000})
      QTimer::singleShot(ms, this, [service] {
        if (service) service->refreshItems();
      });
  }
  // A busy refusal is about another request, so the running upload keeps its card, temporary file
  // and history members.
  if (!busy) {
    if (m_uploadCard) m_uploadCard->hide();
    if (m_trayUploadProgress >= 0 && !m_trayUploadDone) setTrayUploadProgress(-1.0, false);
    if (!m_uploadTempFile.isEmpty()) {
      QFile::remove(m_uploadTempFile);
      m_uploadTempFile.clear();
    }
    // Taking the values out leaves the members empty, so a later result can't be written to this
    // record. m_lastUploadUuid keeps the uuid for the share targets below.
    const QString uuid = std::exchange(m_uploadHistoryUuid, QString());
    const QString hash = std::exchange(m_uploadContentHash, QString());
    m_lastUploadUuid = uuid;
    if (!uuid.isEmpty()) {
      const qint64 now = QDateTime::currentMSecsSinceEpoch();
      updateHistoryByUuid(uuid, [result, hash, now](HistoryRecord& record) {
        if (result.ok) {
          HistoryUpload upload;
          // An object the record already knows keeps its creation time, size, name and hash; only
          // its link and state are renewed.
          if (const HistoryUpload* existing = record.findUpload(result.objectId))
            upload = *existing;
          else {
            upload.objectId = result.objectId;
            upload.createdAt = now;
            upload.size = result.size;
            upload.name = result.name;
            upload.contentHash = hash;
          }
          upload.shareUrl = result.url;
          upload.shareExpiresAt = result.expiresAt;
          upload.hasPassword = false;
          upload.state.clear();
          upload.block.clear();
          upload.blockReasons.clear();
          upload.blockedAt = 0;
          record.upsertUpload(upload);
          record.syncPrimaryUpload();
          record.uploadError.clear();
          record.uploadErrorAt = 0;
          record.uploadErrorHash.clear();
        } else if (result.error != QLatin1String("cancelled")) {
          record.uploadError = result.error;
          record.uploadErrorAt = now;
          // Only a lasting refusal keeps the hash. After any other error, such as session_expired,
          // the same content can be sent again.
          record.uploadErrorHash = isPermanentUploadError(result.error) ? hash : QString();
        }
      });
    }
  }
  if (m_reshareFallbackPending && !busy) {
    // Cleared before the resend, because that upload ends in this method too and must not start
    // another fallback.
    m_reshareFallbackPending = false;
    const HistoryRecord record = std::exchange(m_reshareRecord, HistoryRecord());
    const QString objectId = std::exchange(m_reshareObjectId, QString());
    if (!result.ok && result.error == QLatin1String("not_found")) {
      // The stored object is gone: that upload is marked so, and an image is sent afresh.
      updateHistoryByUuid(record.uuid, [objectId](HistoryRecord& r) {
        if (HistoryUpload* upload = r.findUploadMutable(objectId))
          upload->state = QStringLiteral("deleted");
        r.syncPrimaryUpload();
      });
      // Only an image can be rendered again from the history; other records go on to the usual
      // error card.
      const QImage image = record.isImage() ? renderHistoryImage(record) : QImage();
      if (!image.isNull() && m_cloudService) {
        m_uploadHistoryUuid = record.uuid;
        m_uploadContentHash = imageContentHash(image);
        m_cloudService->uploadImage(image, QString());
        return;
      }
    }
  }
  // Either list marks a batch: files still waiting, or links already collected when no file is
  // left to wait.
  if (!m_uploadQueue.isEmpty() || !m_uploadQueueLinks.isEmpty()) {
    if (result.ok) {
      m_uploadQueueLinks << result.url;
      m_shareTarget = ShareLink{result.url, result.expiresAt, false, m_lastUploadUuid};
      shareNextQueued();
      return;
    }
    // A refusal of another request leaves the running batch alone; any other failure ends it.
    if (!busy) {
      m_uploadQueue.clear();
      m_uploadQueueLinks.clear();
    }
  }
  if (result.ok) {
    // Set before showUploadDone, which compares the target's URL with the link to decide on the
    // settings action.
    m_shareTarget = ShareLink{result.url, result.expiresAt, false, m_lastUploadUuid};
    showUploadDone({result.url}, ui::copyTextToClipboard(result.url));
    return;
  }
  // The user cancelled, and the card was hidden above, so there is nothing to report.
  if (result.error == QLatin1String("cancelled")) return;
  const QString message = cloud::shareErrorText(result.error, 0);
  if (busy) {
    // The card belongs to the running upload, with its progress and cancel.
    showTrayNotice(tr("分享失败"), message, true, 5000);
  } else {
    ui::BusyCard* card = ensureUploadCard();
    card->setCancelable(false);
    card->setLinkActions(false);
    card->showError(tr("上传失败"), message);
    showFloatingCard(card);
  }
  qCWarning(lcApp).noquote() << QStringLiteral("云分享失败：") + result.error;
  // Both errors can be cured only by signing in, so the preferences open at the account page.
  if (result.error == QLatin1String("not_signed_in") ||
      result.error == QLatin1String("session_expired")) {
    showSettings();
    if (ui::SettingsWindow* window = settingsWindow()) {
      window->setCurrentPage(kAccountPage);
      // The card says why that page opened: it goes onto the window the user is sent to.
      if (!busy && m_uploadCard) showCardOver(m_uploadCard, window);
    }
  }
}

}  // namespace dravik
