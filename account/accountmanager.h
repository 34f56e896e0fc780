#pragma once

#include "account/accountconfig.h"
#include "account/iaccountservice.h"
#include "net/iaccountapi.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QTimer>

class QSettings;

namespace dravik::platform {
class ISecureStore;
}

namespace dravik {

// The signed-in session: sign-in by e-mail code or browser device code, the refresh token in
// the secure store and the access token in memory, renewed once for all callers when it runs
// out, the cached profile and avatar, sign-out and account deletion. The refresh token is
// never written to the settings: without a working secure store a sign-in lasts this run.
class AccountManager : public account::IAccountService {
  Q_OBJECT

 public:
  AccountManager(QSettings* settings, platform::ISecureStore* secureStore, net::IAccountApi* api,
                 AccountConfig config, QObject* parent = nullptr);

  bool isSignedIn() const override;
  QString email() const override;
  QString displayName() const override;
  QImage avatar() const override;
  void startBrowserLogin() override;
  void cancelBrowserLogin() override;
  bool isBrowserLoginPending() const override;
  QString browserLoginCode() const override;
  QString browserLoginUrl() const override;
  void requestCode(const QString& email) override;
  void verifyCode(const QString& email, const QString& code) override;
  void signOut() override;
  void refresh() override;
  void deleteAccount() override;
  void accessToken(TokenCallback callback) override;

  // Whether an address may be opened for a browser sign-in: https, or http to loopback.
  static bool isSafeVerificationUrl(const QUrl& url);

 private:
  using ReplyCallback = net::IAccountApi::Callback;
  using Call = std::function<void(const QByteArray& token, ReplyCallback reply)>;
  using Done = std::function<void(const net::AccountReply&)>;

  void withAccess(TokenCallback callback);
  void callWithAccess(account::AccountOutcome::Kind kind, Call call, Done done, bool retried);
  void storeTokens(const net::AccountReply& reply);
  void storeRefreshToken(const QByteArray& token);
  void applySignIn(const net::AccountReply& reply, account::AccountOutcome::Kind kind);
  void applyProfile(const net::AccountReply& reply);
  void syncAvatar(const net::AccountReply& reply);
  void saveCachedAccount();
  void clearSession();
  void newSession();
  void pollBrowserLogin();
  void finishBrowserLogin(const QString& word);
  void emitOutcome(account::AccountOutcome::Kind kind, bool ok, const QString& error,
                   qint32 retryAfter, const QString& message = QString());
  static bool isSessionError(const QString& error);
  qint64 now() const;

  QSettings* m_settings;
  platform::ISecureStore* m_secureStore;
  net::IAccountApi* m_api;
  AccountConfig m_config;
  QByteArray m_accessToken;
  qint64 m_accessExpiry = 0;
  QByteArray m_refreshToken;
  QString m_email;
  QString m_name;
  QImage m_avatar;
  qint64 m_avatarVersion = -1;
  bool m_avatarFetching = false;
  bool m_refreshInFlight = false;
  QList<TokenCallback> m_accessWaiters;
  QTimer m_profileTimer;
  bool m_browserPending = false;
  bool m_pollInFlight = false;
  QString m_deviceCode;
  QString m_userCode;
  QString m_loginUrl;
  qint64 m_loginDeadline = 0;
  qint32 m_pollIntervalMs = 1000;
  qint64 m_loginGeneration = 0;
  QTimer m_pollTimer;
  // Changes with every sign-in and sign-out, so replies of an earlier session are dropped.
  qint64 m_sessionGeneration = 0;
};

}  // namespace dravik
