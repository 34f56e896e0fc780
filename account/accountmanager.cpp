/*
 * Holds one user session over an account API that answers through callbacks. Sign-in by code or by
 * browser ends in applySignIn, which stores the tokens and then asks for the profile. Profile
 * refresh and account deletion go through callWithAccess and withAccess, where one token refresh
 * serves those who wait. Callbacks hold a QPointer to the object, and two generation counters tell
 * a token refresh or browser login answer that is still current from a late one. State changes are
 * signalled by changed(), results by operationFinished().
 */
#include "account/accountmanager.h"

#include "platform/isecurestore.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QLoggingCategory>
#include <QPointer>
#include <QSettings>

#include <algorithm>

namespace dravik {

Q_LOGGING_CATEGORY(lcAccount, "dravik.account")

using account::AccountOutcome;

namespace {

const QString kSecureKey = QStringLiteral("account.refresh");
const QString kFallbackKey = QStringLiteral("account/refresh_fallback");
const QString kEmailKey = QStringLiteral("account/email");
const QString kNameKey = QStringLiteral("account/name");
const QString kAvatarKey = QStringLiteral("account/avatar");
const QString kAvatarVersionKey = QStringLiteral("account/avatar_ver");
// Ceiling in seconds for a browser code: a reply with expiresIn 900 is cut to 600, one with 300
// keeps its 300, and one with 0 gets 600.
constexpr qint64 kLoginLifetimeSecs = 600;


QString unauthorized()
{
  return QStringLiteral("unauthorized");
}

}  // namespace

// Restores a saved session and starts the profile timer. The settings and api pointers are used
// without a null check and must stay valid as long as this object; secureStore may be null, and a
// sign-in is then kept in memory only.
AccountManager::AccountManager(QSettings* settings, platform::ISecureStore* secureStore,
                               net::IAccountApi* api, AccountConfig config, QObject* parent)
    : account::IAccountService(parent),
      m_settings(settings),
      m_secureStore(secureStore),
      m_api(api),
      m_config(std::move(config))
{
  const bool hasFallback = m_settings->contains(kFallbackKey);
  // The secure store is read only when the settings hold a trace of a session. saveCachedAccount
  // writes the e-mail entry at sign-in and clearSession removes it, so a signed-out start asks for
  // no token.
  if (m_settings->contains(kEmailKey) || hasFallback) {
    QByteArray token;
    if (!m_secureStore || !m_secureStore->get(kSecureKey, &token)) token.clear();
    if (hasFallback) {
      // An older version kept the token in the settings in the clear: move it into the secure
      // store when there is one, and take it off the disk either way.
      const QByteArray old = m_settings->value(kFallbackKey).toByteArray();
      // A token already in the secure store wins over the settings copy. The comparison below then
      // keeps a differing copy from overwriting it.
      if (token.isEmpty()) token = old;
      if (!old.isEmpty() && token == old && m_secureStore && !m_secureStore->put(kSecureKey, old))
        qCInfo(lcAccount) << "secure store unavailable; the sign-in lasts until the program ends";
      m_settings->remove(kFallbackKey);
      m_settings->sync();
    }
    m_refreshToken = token;
  }
  if (!m_refreshToken.isEmpty()) {
    m_email = m_settings->value(kEmailKey).toString();
    m_name = m_settings->value(kNameKey).toString();
    m_avatar = QImage::fromData(m_settings->value(kAvatarKey).toByteArray());
    m_avatarVersion =
        m_avatar.isNull() ? -1 : m_settings->value(kAvatarVersionKey, -1).toLongLong();
  }
  connect(&m_pollTimer, &QTimer::timeout, this, &AccountManager::pollBrowserLogin);
  // QTimer counts milliseconds, so 900 seconds become 900000. The timer runs while signed out too,
  // and its handler checks the state, so a later sign-in needs no start of its own.
  m_profileTimer.setInterval(m_config.refreshIntervalSec * 1000);
  connect(&m_profileTimer, &QTimer::timeout, this, [this] {
    if (isSignedIn()) refresh();
  });
  m_profileTimer.start();
  if (isSignedIn()) {
    QTimer::singleShot(m_config.startupDelayMs, this, [this] {
      if (isSignedIn()) refresh();
    });
  }
}

bool AccountManager::isSignedIn() const
{
  return !m_refreshToken.isEmpty();
}

QString AccountManager::email() const
{
  return m_email;
}

QString AccountManager::displayName() const
{
  return m_name;
}

QImage AccountManager::avatar() const
{
  return m_avatar;
}

qint64 AccountManager::now() const
{
  return m_config.clock ? m_config.clock() : QDateTime::currentSecsSinceEpoch();
}

bool AccountManager::isBrowserLoginPending() const
{
  // A code past its lifetime can only fail: it is gone the moment it runs out, whether or not
  // a poll has run since.
  return m_browserPending && now() <= m_loginDeadline;
}

QString AccountManager::browserLoginCode() const
{
  return isBrowserLoginPending() ? m_userCode : QString();
}

QString AccountManager::browserLoginUrl() const
{
  return isBrowserLoginPending() ? m_loginUrl : QString();
}

void AccountManager::accessToken(TokenCallback callback)
{
  withAccess(std::move(callback));
}

// Errors that mean the refresh token is of no more use: withAccess ends the session on these and
// keeps it on others, such as a network failure.
bool AccountManager::isSessionError(const QString& error)
{
  return error == QLatin1String("invalid_token") || error == QLatin1String("token_reused") ||
         error == QLatin1String("expired");
}

// For http the host must match a loopback name exactly, so a longer name that merely starts with
// localhost is refused. QUrl gives an IPv6 host without its brackets, hence the bare form in the
// comparison.
bool AccountManager::isSafeVerificationUrl(const QUrl& url)
{
  if (!url.isValid() || url.host().isEmpty()) return false;
  if (url.scheme() == QLatin1String("https")) return true;
  if (url.scheme() != QLatin1String("http")) return false;
  const QString host = url.host(QUrl::FullyDecoded);
  return host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1") ||
         host == QLatin1String("::1");
}

void AccountManager::emitOutcome(AccountOutcome::Kind kind, bool ok, const QString& error,
                                 qint32 retryAfter, const QString& message)
{
  AccountOutcome outcome;
  outcome.operation = kind;
  outcome.ok = ok;
  outcome.error = error;
  outcome.retryAfter = retryAfter;
  outcome.message = message;
  emit operationFinished(outcome);
}

void AccountManager::withAccess(TokenCallback callback)
{
  // The 60 seconds keep a token from running out on its way: with an expiry of 1000 it is handed
  // out up to 939, and from 940 on a refresh is made.
  if (!m_accessToken.isEmpty() && m_accessExpiry - 60 > now()) {
    if (callback) callback(true, m_accessToken, QString());
    return;
  }
  if (m_refreshToken.isEmpty()) {
    if (callback) callback(false, QByteArray(), unauthorized());
    return;
  }
  // The callback joins the list before the in-flight check, so a caller who comes during a refresh
  // shares its answer instead of sending the same refresh token twice.
  m_accessWaiters.append(std::move(callback));
  if (m_refreshInFlight) return;
  m_refreshInFlight = true;
  QPointer<AccountManager> self(this);
  const qint64 generation = m_sessionGeneration;
  m_api->refresh(m_refreshToken, [self, generation](const net::AccountReply& reply) {
    // A sign-out or a new sign-in since the request already answered the waiters.
    if (!self || self->m_sessionGeneration != generation) return;
    self->m_refreshInFlight = false;
    // The list is emptied before anyone is called, since a waiter may call withAccess again and
    // append to it; with the flag already down, that call can start a refresh of its own.
    const QList<TokenCallback> waiters = std::exchange(self->m_accessWaiters, {});
    if (reply.ok) {
      self->storeTokens(reply);
      const QByteArray token = self->m_accessToken;
      for (const TokenCallback& waiter : waiters)
        if (waiter) waiter(true, token, QString());
      return;
    }
    QString word = reply.error;
    if (isSessionError(word)) {
      // The waiters were taken out above, so newSession inside clearSession does not answer them
      // first, and they hear session_expired, not unauthorized.
      self->clearSession();
      word = QStringLiteral("session_expired");
    }
    for (const TokenCallback& waiter : waiters)
      if (waiter) waiter(false, QByteArray(), word);
  });
}

void AccountManager::newSession()
{
  // The answer of a refresh still in flight belongs to the session that is ending; those who
  // wait for it are told now, and the next caller starts a refresh of its own.
  ++m_sessionGeneration;
  // Has to be cleared here: the late reply returns at its generation check before it reaches its
  // own reset, and later callers would wait for an answer that never comes.
  m_refreshInFlight = false;
  const QList<TokenCallback> waiters = std::exchange(m_accessWaiters, {});
  for (const TokenCallback& waiter : waiters)
    if (waiter) waiter(false, QByteArray(), unauthorized());
}

// Runs call with an access token and reports the result as kind. A first unauthorized reply leads
// to one more try with a fresh token; retried is then true, so a second one is reported and cannot
// loop.
void AccountManager::callWithAccess(AccountOutcome::Kind kind, Call call, Done done, bool retried)
{
  QPointer<AccountManager> self(this);
  withAccess([self, kind, call, done, retried](bool ok, const QByteArray& token,
                                               const QString& error) {
    if (!self) return;
    if (!ok) {
      self->emitOutcome(kind, false, error, 0);
      return;
    }
    call(token, [self, kind, call, done, retried](const net::AccountReply& reply) {
      if (!self) return;
      if (!reply.ok && reply.error == unauthorized() && !retried) {
        self->m_accessToken.clear();
        self->callWithAccess(kind, call, done, true);
        return;
      }
      // done runs first, so that listeners of the outcome already find the new state, for example
      // signed out after a deletion.
      if (reply.ok && done) done(reply);
      self->emitOutcome(kind, reply.ok, reply.error, reply.retryAfter);
    });
  });
}

void AccountManager::storeTokens(const net::AccountReply& reply)
{
  m_accessToken = reply.accessToken;
  // A missing or zero lifetime counts as one hour. With now() at 1000 and expiresIn 900 the expiry
  // is 1900.
  m_accessExpiry = now() + (reply.expiresIn < 1 ? 3600 : reply.expiresIn);
  storeRefreshToken(reply.refreshToken);
}

void AccountManager::storeRefreshToken(const QByteArray& token)
{
  m_refreshToken = token;
  if (!m_secureStore || !m_secureStore->put(kSecureKey, token))
    qCInfo(lcAccount) << "secure store unavailable; the sign-in lasts until the program ends";
  m_settings->remove(kFallbackKey);
  m_settings->sync();
}

void AccountManager::requestCode(const QString& email)
{
  QPointer<AccountManager> self(this);
  m_api->requestCode(email, [self](const net::AccountReply& reply) {
    if (!self) return;
    // A wait named by the service wins, on failure too. Without one, a sent code gives 60 seconds
    // and a failed request 0.
    const qint32 wait = reply.retryAfter >= 1 ? reply.retryAfter : (reply.ok ? 60 : 0);
    self->emitOutcome(AccountOutcome::RequestCode, reply.ok, reply.error, wait);
  });
}

void AccountManager::verifyCode(const QString& email, const QString& code)
{
  QPointer<AccountManager> self(this);
  m_api->verify(email, code, m_config.deviceName, [self](const net::AccountReply& reply) {
    if (!self) return;
    if (reply.ok)
      self->applySignIn(reply, AccountOutcome::VerifyCode);
    else
      self->emitOutcome(AccountOutcome::VerifyCode, false, reply.error, reply.retryAfter);
  });
}

// Common end of both ways to sign in. newSession comes first, so that waiters of the previous
// session are turned away and its refresh reply cannot overwrite the tokens stored next.
void AccountManager::applySignIn(const net::AccountReply& reply, AccountOutcome::Kind kind)
{
  newSession();
  storeTokens(reply);
  m_email = reply.email;
  m_name = reply.name;
  m_avatar = QImage();
  m_avatarVersion = -1;
  saveCachedAccount();
  emit changed();
  syncAvatar(reply);
  emitOutcome(kind, true, QString(), 0);
  refresh();
}

void AccountManager::saveCachedAccount()
{
  m_settings->setValue(kEmailKey, m_email);
  m_settings->setValue(kNameKey, m_name);
  m_settings->sync();
}

void AccountManager::syncAvatar(const net::AccountReply& reply)
{
  if (!reply.hasUser || !isSignedIn()) return;
  if (!reply.hasAvatar) {
    if (m_avatar.isNull()) return;
    m_avatar = QImage();
    m_avatarVersion = -1;
    m_settings->remove(kAvatarKey);
    m_settings->remove(kAvatarVersionKey);
    m_settings->sync();
    emit changed();
    return;
  }
  // One download at a time, and none for a version already held. A null picture is fetched
  // whatever its version.
  if (m_avatarFetching || (!m_avatar.isNull() && m_avatarVersion == reply.avatarVersion)) return;
  m_avatarFetching = true;
  const qint64 version = reply.avatarVersion;
  QPointer<AccountManager> self(this);
  withAccess([self, version](bool ok, const QByteArray& token, const QString&) {
    if (!self) return;
    if (!ok) {
      self->m_avatarFetching = false;
      return;
    }
    self->m_api->avatar(token, [self, version](const net::AccountReply& avatarReply) {
      if (!self) return;
      self->m_avatarFetching = false;
      if (!avatarReply.ok || !self->isSignedIn()) return;
      const QImage image = QImage::fromData(avatarReply.avatar);
      if (image.isNull()) return;
      self->m_avatar = image;
      self->m_avatarVersion = version;
      self->m_settings->setValue(kAvatarKey, avatarReply.avatar);
      self->m_settings->setValue(kAvatarVersionKey, version);
      self->m_settings->sync();
      emit self->changed();
    });
  });
}

void AccountManager::applyProfile(const net::AccountReply& reply)
{
  const QString oldEmail = m_email;
  const QString oldName = m_name;
  m_email = reply.email;
  if (!reply.name.isEmpty()) m_name = reply.name;
  saveCachedAccount();
  syncAvatar(reply);
  if (m_email != oldEmail || m_name != oldName) emit changed();
}

void AccountManager::refresh()
{
  if (!isSignedIn()) return;
  net::IAccountApi* api = m_api;
  QPointer<AccountManager> self(this);
  callWithAccess(
      AccountOutcome::Refresh,
      [api](const QByteArray& token, ReplyCallback reply) { api->me(token, std::move(reply)); },
      [self](const net::AccountReply& reply) {
        if (self) self->applyProfile(reply);
      },
      false);
}

void AccountManager::deleteAccount()
{
  if (!isSignedIn()) {
    emitOutcome(AccountOutcome::DeleteAccount, false, unauthorized(), 0);
    return;
  }
  net::IAccountApi* api = m_api;
  QPointer<AccountManager> self(this);
  callWithAccess(
      AccountOutcome::DeleteAccount,
      [api](const QByteArray& token, ReplyCallback reply) {
        api->deleteAccount(token, std::move(reply));
      },
      [self](const net::AccountReply&) {
        if (self) self->clearSession();
      },
      false);
}

void AccountManager::signOut()
{
  cancelBrowserLogin();
  // clearSession empties the token that logout still needs. The local sign-out does not wait for
  // the service: the outcome is ok whatever logout comes to.
  const QByteArray copy = m_refreshToken;
  clearSession();
  if (!copy.isEmpty()) m_api->logout(copy, {});
  emitOutcome(AccountOutcome::SignOut, true, QString(), 0);
}

// Ends the session in memory, in the secure store and in the settings. It reports no outcome and
// leaves a browser login alone; both are up to the caller.
void AccountManager::clearSession()
{
  newSession();
  m_accessToken.clear();
  m_accessExpiry = 0;
  m_refreshToken.clear();
  m_email.clear();
  m_name.clear();
  m_avatar = QImage();
  m_avatarVersion = -1;
  if (m_secureStore) m_secureStore->remove(kSecureKey);
  for (const QString& key : {kFallbackKey, kEmailKey, kNameKey, kAvatarKey, kAvatarVersionKey})
    m_settings->remove(key);
  m_settings->sync();
  emit changed();
}

void AccountManager::startBrowserLogin()
{
  if (m_browserPending) cancelBrowserLogin();
  // Bumped even when nothing is pending: an earlier deviceStart may still be unanswered, and its
  // reply then fails the generation check.
  const qint64 generation = ++m_loginGeneration;
  QPointer<AccountManager> self(this);
  net::DeviceLoginInfo info{m_config.deviceName, m_config.platform, m_config.appVersion};
  m_api->deviceStart(info, [self, generation](const net::AccountReply& reply) {
    if (!self || self->m_loginGeneration != generation) return;
    const QUrl url(reply.verificationUrl, QUrl::TolerantMode);
    if (reply.ok && !isSafeVerificationUrl(url)) {
      self->emitOutcome(AccountOutcome::BrowserLogin, false, QStringLiteral("bad_response"), 0);
      return;
    }
    if (!reply.ok) {
      self->emitOutcome(AccountOutcome::BrowserLogin, false, reply.error, reply.retryAfter);
      return;
    }
    self->m_browserPending = true;
    self->m_deviceCode = reply.deviceCode;
    self->m_userCode = reply.userCode;
    self->m_loginUrl = url.toString();
    // Ten minutes at most, and never longer than the service keeps the code.
    const qint64 lifetime =
        reply.expiresIn >= 1 ? std::min<qint64>(reply.expiresIn, kLoginLifetimeSecs)
                             : kLoginLifetimeSecs;
    self->m_loginDeadline = self->now() + lifetime;
    // Seconds to milliseconds: an interval of 5 gives 5000, a missing one 1000, and the configured
    // minimum raises either if it is larger.
    const qint32 interval = reply.interval >= 1 ? reply.interval * 1000 : 1000;
    self->m_pollIntervalMs = std::max(self->m_config.minPollIntervalMs, interval);
    emit self->changed();
    if (self->m_config.openUrl)
      self->m_config.openUrl(url);
    else
      QDesktopServices::openUrl(url);
    if (!self) return;
    self->m_pollTimer.start(self->m_pollIntervalMs);
  });
}

void AccountManager::pollBrowserLogin()
{
  if (!m_browserPending) return;
  // Before the in-flight check: a poll that never comes back must not keep the code alive.
  if (now() > m_loginDeadline) {
    finishBrowserLogin(QStringLiteral("expired_token"));
    return;
  }
  if (m_pollInFlight) return;
  m_pollInFlight = true;
  const qint64 generation = m_loginGeneration;
  QPointer<AccountManager> self(this);
  m_api->deviceToken(m_deviceCode, [self, generation](const net::AccountReply& reply) {
    if (!self || self->m_loginGeneration != generation) return;
    self->m_pollInFlight = false;
    if (reply.ok && reply.pending) return;
    if (reply.ok) {
      // Success tidies up here instead of in finishBrowserLogin, which would report a failure. It
      // is done before applySignIn, so listeners called from there no longer see a pending code.
      self->m_pollTimer.stop();
      self->m_browserPending = false;
      self->m_deviceCode.clear();
      self->m_userCode.clear();
      self->m_loginUrl.clear();
      ++self->m_loginGeneration;
      self->applySignIn(reply, AccountOutcome::BrowserLogin);
      return;
    }
    static const QStringList ending = {
        QStringLiteral("access_denied"), QStringLiteral("expired_token"),
        QStringLiteral("invalid_request"), QStringLiteral("not_supported"),
        QStringLiteral("bad_response")};
    // Other errors, such as a network failure, leave the timer running, and the login lives on
    // until its deadline.
    if (ending.contains(reply.error)) self->finishBrowserLogin(reply.error);
  });
}

void AccountManager::finishBrowserLogin(const QString& word)
{
  m_pollTimer.stop();
  m_pollInFlight = false;
  m_browserPending = false;
  m_deviceCode.clear();
  m_userCode.clear();
  m_loginUrl.clear();
  ++m_loginGeneration;
  emit changed();
  emitOutcome(AccountOutcome::BrowserLogin, false, word, 0);
}

// Quiet counterpart of finishBrowserLogin: it reports no outcome. The counter moves before the
// pending check, because a deviceStart still unanswered has not set m_browserPending yet.
void AccountManager::cancelBrowserLogin()
{
  ++m_loginGeneration;
  m_pollTimer.stop();
  m_pollInFlight = false;
  if (!m_browserPending) return;
  m_browserPending = false;
  m_deviceCode.clear();
  m_userCode.clear();
  m_loginUrl.clear();
  emit changed();
}

}  // namespace dravik
