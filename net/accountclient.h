#pragma once

#include "net/apiresponse.h"
#include "net/iaccountapi.h"

namespace dravik::net {

class ApiClient;

// Decodes any account reply: status, error word and every known member, whatever the status.
AccountReply parseAccountReply(const ApiResponse& response);

// The account endpoints of the service, one request per operation, each reply checked for
// what its operation needs ("bad_response" when a 2xx reply lacks it). Keeps no state.
class AccountClient : public IAccountApi {
 public:
  explicit AccountClient(ApiClient* api);

  void requestCode(const QString& email, Callback done) override;
  void verify(const QString& email, const QString& code, const QString& deviceName,
              Callback done) override;
  void refresh(const QByteArray& refreshToken, Callback done) override;
  void logout(const QByteArray& refreshToken, Callback done) override;
  void me(const QByteArray& accessToken, Callback done) override;
  void deleteAccount(const QByteArray& accessToken, Callback done) override;
  void deviceStart(const DeviceLoginInfo& info, Callback done) override;
  void avatar(const QByteArray& accessToken, Callback done) override;
  void deviceToken(const QString& deviceCode, Callback done) override;

  static constexpr qint64 kMaxAvatarBytes = 2097152;

 private:
  ApiClient* m_api;
};

}  // namespace dravik::net
