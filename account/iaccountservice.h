#pragma once

#include "account/accountoutcome.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

namespace dravik::account {

// Sign-in state, profile and access tokens of the user's online account. Operations that an
// implementation does not support answer in an orderly way through the same signal or
// callback a real answer would use.
class IAccountService : public QObject {
  Q_OBJECT

 public:
  using TokenCallback =
      std::function<void(bool ok, const QByteArray& token, const QString& error)>;

  explicit IAccountService(QObject* parent = nullptr);

  virtual bool isSignedIn() const = 0;
  virtual QString email() const = 0;
  virtual QString displayName() const;
  virtual QImage avatar() const;
  virtual void startBrowserLogin();
  virtual void cancelBrowserLogin();
  virtual bool isBrowserLoginPending() const;
  virtual QString browserLoginCode() const;
  // The page of a pending browser sign-in, for the user to open by hand where no browser came up.
  virtual QString browserLoginUrl() const;
  virtual void requestCode(const QString& email) = 0;
  virtual void verifyCode(const QString& email, const QString& code) = 0;
  virtual void signOut() = 0;
  virtual void refresh() = 0;
  virtual void deleteAccount() = 0;
  // Answers with a valid access token, or (false, empty, error word).
  virtual void accessToken(TokenCallback callback);

 signals:
  void changed();
  void operationFinished(dravik::account::AccountOutcome outcome);
};

}  // namespace dravik::account
