#pragma once

#include <QMetaType>
#include <QString>

namespace dravik::account {

// The result of one account operation.
struct AccountOutcome {
  enum Kind : qint32 {
    RequestCode = 0,
    VerifyCode = 1,
    Refresh = 2,
    SignOut = 3,
    DeleteAccount = 6,
    BrowserLogin = 7,
  };

  Kind operation = Refresh;
  bool ok = false;
  QString error;  // "network", "unauthorized", "not_supported", "expired_token", ...
  // Seconds before the operation may be repeated.
  qint32 retryAfter = 0;
  QString message;
};

}  // namespace dravik::account

Q_DECLARE_METATYPE(dravik::account::AccountOutcome)
