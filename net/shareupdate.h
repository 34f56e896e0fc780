#pragma once

#include <QString>

namespace dravik::cloud {

// A requested change of an existing share link. Callers do not send empty updates (no expiry
// change and the password kept).
struct ShareUpdate {
  enum PasswordMode : int {
    KeepPassword = 0,
    SetPassword = 1,
    RemovePassword = 2,
  };

  bool setExpiry = false;
  // With setExpiry: the link never expires.
  bool neverExpires = false;
  // With setExpiry: the new lifetime in days from now.
  int expiresInDays = 0;
  // With setExpiry: the new expiry in seconds since the epoch; 0 when given in days.
  qint64 expiresAt = 0;
  int passwordMode = KeepPassword;
  QString password;

  bool isEmpty() const { return !setExpiry && passwordMode == KeepPassword; }
};

}  // namespace dravik::cloud
