/*
 * Looks for a newer release in a feed, downloads it, verifies its signature and saves it for the
 * user to install. A check is a chain of callbacks: startCheck requests the feed, onFeed picks an
 * item and requests its file, onDownload verifies and stores it. m_busy spans the whole chain, and
 * each way out clears it and rearms the timer, so a new exit must do both. m_interactive decides
 * whether a failure or an up-to-date result is shown; a saved update is announced either way.
 */
#include "platform/linux/linuxupdater.h"

#include "core/appversion.h"
#include "platform/linux/platformlog.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <sodium.h>

namespace dravik::platform {

namespace {

// One day in seconds. The last check is stored in milliseconds, hence the factor of 1000 where
// this is used.
constexpr int kCheckIntervalSeconds = 86400;
// Leave the start-up of the program alone before the first automatic check.
constexpr int kFirstCheckDelayMs = 60 * 1000;
const QString kAutomaticKey = QStringLiteral("update/automaticChecks");
const QString kLastCheckKey = QStringLiteral("update/lastCheck");

// A plain file name from the download address: no folders, no hidden files.
QString safeFileName(const QUrl& url)
{
  // "/files/my app.deb" becomes "my_app.deb". A path that ends in a slash or in ".." leaves
  // nothing and gets the fallback name.
  QString name = QFileInfo(url.path()).fileName();
  name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._+-]")), QStringLiteral("_"));
  while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
  return name.isEmpty() ? QStringLiteral("dravik-update") : name;
}

QString downloadFolder()
{
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  if (folder.isEmpty())
    folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
             QStringLiteral("/updates");
  return folder;
}

QString freePath(const QString& folder, const QString& name)
{
  // The number goes before the complete suffix: when "app.tar.gz" exists the next try is "app
  // (1).tar.gz", then "app (2).tar.gz".
  const QFileInfo info(name);
  QString path = folder + QLatin1Char('/') + name;
  for (int n = 1; QFileInfo::exists(path); ++n) {
    const QString suffix =
        info.completeSuffix().isEmpty() ? QString() : QLatin1Char('.') + info.completeSuffix();
    path = folder + QLatin1Char('/') + info.baseName() + QStringLiteral(" (%1)").arg(n) + suffix;
  }
  return path;
}

}  // namespace

LinuxUpdater::LinuxUpdater(QObject* parent) : IUpdater(parent)
{
  m_config = UpdateConfig::fromEnvironment();
  if (!m_config.isValid()) {
    if (!m_config.source.isEmpty())
      qCWarning(lcPlatform).noquote()
          << QStringLiteral(
                 "自动更新：配置无效（来源 %1）——更新源须为 HTTPS、公钥须为 32 字节 "
                 "base64；本次不启用")
                 .arg(m_config.source);
    return;
  }
  if (sodium_init() < 0) return;
  m_network = new QNetworkAccessManager(this);
  // Follows redirects, but not from HTTPS down to plain HTTP.
  m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
  m_timer.setSingleShot(true);
  connect(&m_timer, &QTimer::timeout, this, [this] { startCheck(false); });
  // Set once the network manager and the timer are ready, and before scheduling, which does
  // nothing while it is false.
  m_enabled = true;
  qCInfo(lcPlatform).noquote() << QStringLiteral("自动更新：%1（来源 %2，构建号 %3）")
                                      .arg(m_config.feed.toString(QUrl::FullyEncoded),
                                           m_config.source)
                                      .arg(appBuildNumber());
  scheduleAutomaticCheck();
}

LinuxUpdater::~LinuxUpdater() = default;

bool LinuxUpdater::automaticChecks()
{
  if (!m_enabled) return false;
  return QSettings().value(kAutomaticKey, true).toBool();
}

void LinuxUpdater::setAutomaticChecks(bool on)
{
  if (!m_enabled) return;
  QSettings().setValue(kAutomaticKey, on);
  // Turning checks off stops the pending timer; turning them on counts from the last check, not
  // from now.
  scheduleAutomaticCheck();
}

void LinuxUpdater::setShutdownAllowed(bool allowed)
{
  // Kept for the interface: this updater never asks the program to quit, because it never
  // installs anything itself.
  m_shutdownAllowed.store(allowed, std::memory_order_relaxed);
}

void LinuxUpdater::scheduleAutomaticCheck()
{
  m_timer.stop();
  if (!automaticChecks()) return;
  const qint64 last = QSettings().value(kLastCheckKey, 0).toLongLong();
  // A check 20 hours ago gives 4 hours, or 14,400,000 ms. With none recorded the result is far
  // below zero and is raised to the first-check delay. A last check in the future, after the clock
  // was set back, is cut to one day, which also fits the timer's int.
  const qint64 dueIn =
      last + qint64(kCheckIntervalSeconds) * 1000 - QDateTime::currentMSecsSinceEpoch();
  m_timer.start(
      int(qBound<qint64>(kFirstCheckDelayMs, dueIn, qint64(kCheckIntervalSeconds) * 1000)));
}

void LinuxUpdater::checkNow()
{
  if (m_enabled) startCheck(true);
}

void LinuxUpdater::startCheck(bool interactive)
{
  if (m_busy) {
    // A second request joins the running check. It can make that check interactive, so a user who
    // asks during an automatic one still gets an answer, but a timer tick cannot make it silent
    // again.
    m_interactive = m_interactive || interactive;
    return;
  }
  m_busy = true;
  m_interactive = interactive;
  // Stored at the start, so a failed check counts as well and the next automatic one waits about a
  // day instead of retrying after a minute.
  QSettings().setValue(kLastCheckKey, QDateTime::currentMSecsSinceEpoch());
  QNetworkRequest request(m_config.feed);
  // Limits the time without any data, not the whole transfer; when it runs out the reply finishes
  // with an error and goes to fail.
  request.setTransferTimeout(30000);
  QNetworkReply* reply = m_network->get(request);
  connect(reply, &QNetworkReply::finished, this, [this, reply] { onFeed(reply); });
}

void LinuxUpdater::onFeed(QNetworkReply* reply)
{
  // Deferred because this runs inside the reply's own finished signal; the reply can still be read
  // until control returns to the event loop.
  reply->deleteLater();
  if (reply->error() != QNetworkReply::NoError) {
    fail(tr("检查更新失败：%1").arg(reply->errorString()));
    return;
  }
  QString parseError;
  const QList<AppcastItem> items = parseAppcast(reply->readAll(), &parseError);
  if (!parseError.isEmpty()) {
    fail(tr("检查更新失败：%1").arg(parseError));
    return;
  }
  const AppcastItem item = newestUpdate(items, appBuildNumber());
  // An empty version is how newestUpdate reports that no item is newer than this build.
  if (item.version.isEmpty()) {
    m_busy = false;
    emit upToDate();
    if (m_interactive) notify(Notice::UpToDate, tr("当前已是最新版本。"), QString());
    scheduleAutomaticCheck();
    return;
  }
  // The download address comes from the feed, so it is checked before anything is requested from
  // it.
  if (!UpdateConfig::isAcceptableUrl(item.url)) {
    fail(tr("检查更新失败：%1").arg(tr("下载地址必须使用 HTTPS")));
    return;
  }
  // Verification reads exactly this many bytes through a bare pointer, so a shorter signature must
  // not get that far. Checking here also saves the download.
  if (item.signature.size() != crypto_sign_BYTES) {
    fail(tr("检查更新失败：%1").arg(tr("更新没有有效的签名")));
    return;
  }
  QNetworkRequest request(item.url);
  request.setTransferTimeout(60000);
  QNetworkReply* download = m_network->get(request);
  // The item is captured by copy, because the local one is gone when the download finishes.
  connect(download, &QNetworkReply::finished, this,
          [this, download, item] { onDownload(download, item); });
}

void LinuxUpdater::onDownload(QNetworkReply* reply, const AppcastItem& item)
{
  reply->deleteLater();
  if (reply->error() != QNetworkReply::NoError) {
    fail(tr("下载更新失败：%1").arg(reply->errorString()));
    return;
  }
  const QByteArray data = reply->readAll();
  // A negative length means there is none to compare. The signature is checked in either case.
  const bool lengthOk = item.length < 0 || item.length == data.size();
  const bool signatureOk =
      lengthOk &&
      crypto_sign_verify_detached(
          reinterpret_cast<const unsigned char*>(item.signature.constData()),
          reinterpret_cast<const unsigned char*>(data.constData()), quint64(data.size()),
          reinterpret_cast<const unsigned char*>(m_config.publicKey.constData())) == 0;
  if (!signatureOk) {
    // Never written to disk: a file that fails verification must not be left where someone
    // could open it.
    qCWarning(lcPlatform) << "update: signature check failed for" << item.url.toString();
    fail(tr("下载的更新未通过签名校验，已丢弃。"));
    return;
  }
  const QString folder = downloadFolder();
  QDir().mkpath(folder);
  const QString path = freePath(folder, safeFileName(item.url));
  QSaveFile file(path);
  // QSaveFile writes to a temporary file and renames it on commit, so a failed or short write
  // leaves no partial package under the final name.
  if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
    fail(tr("下载更新失败：%1").arg(tr("无法写入 %1").arg(QDir::toNativeSeparators(path))));
    return;
  }
  // Cleared before the signal, so a slot that calls checkNow starts a new check instead of joining
  // this finished one.
  m_busy = false;
  qCInfo(lcPlatform).noquote() << QStringLiteral("更新：已下载并校验 %1（%2）")
                                      .arg(QDir::toNativeSeparators(path), item.displayVersion);
  emit updateReady(path, item.displayVersion);
  notify(
      Notice::UpdateReady,
      tr("新版本 %1 已下载并通过签名校验，保存在：\n%2\n请退出 Dravik 后用系统的软件包工具安装。")
          .arg(item.displayVersion, QDir::toNativeSeparators(path)),
      path);
  scheduleAutomaticCheck();
}

void LinuxUpdater::fail(const QString& error)
{
  // Shared ending for feed, download, signature and write errors. The signal goes out for
  // automatic checks too; just the message depends on m_interactive.
  m_busy = false;
  qCWarning(lcPlatform).noquote() << error;
  emit checkFailed(error);
  if (m_interactive) notify(Notice::Failed, error, QString());
  scheduleAutomaticCheck();
}

void LinuxUpdater::notify(Notice notice, const QString& text, const QString& path)
{
  // A notifier that is set replaces the message box entirely, including the opening of the folder.
  if (m_notifier) {
    m_notifier(notice, text, path);
    return;
  }
  // Message boxes need a QApplication; without one the signals are all that reports the outcome.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  // Not QMessageBox's blocking helpers: they run an event loop of their own inside this call.
  auto* box =
      new QMessageBox(notice == Notice::Failed ? QMessageBox::Warning : QMessageBox::Information,
                      tr("Dravik 更新"), text, QMessageBox::Ok);
  // The box has no parent, so closing it is what frees it.
  box->setAttribute(Qt::WA_DeleteOnClose);
  if (notice == Notice::UpdateReady) {
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(path).absolutePath());
    // The folder opens once the message has closed, not inside its finish.
    connect(box, &QDialog::finished, this, [this, folder] {
      QMetaObject::invokeMethod(
          this, [folder] { QDesktopServices::openUrl(folder); }, Qt::QueuedConnection);
    });
  }
  // Returns at once, so the caller goes on to rearm the timer while the message is still showing.
  box->open();
}

}  // namespace dravik::platform
