#pragma once

#include "net/accountreply.h"
#include "net/deviceloginfo.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace dravik::net {

// The REST calls behind the account service. Every call answers exactly once through its
// callback. The browser sign-in and avatar calls have a default that answers at once with
// "not_supported", so substitute back ends need not implement them.
class IAccountApi {
 public:
  using Callback = std::function<void(const AccountReply&)>;

  IAccountApi() = default;
  virtual ~IAccountApi();
  IAccountApi(const IAccountApi&) = delete;
  IAccountApi& operator=(const IAccountApi&) = delete;

  virtual void requestCode(const QString& email, Callback done) = 0;
  virtual void verify(const QString& email, const QString& code, const QString& deviceName,
                      Callback done) = 0;
  virtual void refresh(const QByteArray& refreshToken, Callback done) = 0;
  virtual void logout(const QByteArray& refreshToken, Callback done) = 0;
  virtual void me(const QByteArray& accessToken, Callback done) = 0;
  virtual void deleteAccount(const QByteArray& accessToken, Callback done) = 0;
  virtual void deviceStart(const DeviceLoginInfo& info, Callback done);
  virtual void avatar(const QByteArray& accessToken, Callback done);
  virtual void deviceToken(const QString& deviceCode, Callback done);
};

}  // namespace dravik::net
