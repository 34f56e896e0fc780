#pragma once

#include <QByteArray>
#include <QString>

namespace dravik::net {

// The parsed answer of one account REST call.
struct AccountReply {
  bool ok = false;
  QString error;  // empty when ok
  qint32 retryAfter = 0;
  QByteArray accessToken;
  QByteArray refreshToken;
  qint32 expiresIn = 0;
  QString userId;
  QString email;
  QString name;
  bool hasAvatar = false;
  qint64 avatarVersion = 0;
  // Image bytes of an avatar download.
  QByteArray avatar;
  // The reply carried a non-empty "user" object.
  bool hasUser = false;
  QString deviceCode;
  QString userCode;
  QString verificationUrl;
  qint32 interval = 0;
  // A poll of a browser sign-in that the user has not confirmed yet.
  bool pending = false;
};

}  // namespace dravik::net
