/*
 * Turns each account operation into one HTTP request and hands the caller a decoded AccountReply.
 * The public methods build a path and a body, then wrap the caller's callback with decode(), which
 * runs parseAccountReply() on the response and applies the check chosen for that operation. The
 * wrapped callbacks capture nothing of the AccountClient itself, so replies do not depend on it.
 * The client holds ApiClient by plain pointer and uses it on every call, so that object must still
 * exist then.
 */
#include "net/accountclient.h"

#include "net/apiclient.h"
#include "net/jsonread.h"

#include <functional>

namespace dravik::net {

namespace {

using Check = std::function<bool(const AccountReply&)>;

// The returned closure holds its own done and check, so it still works after the method that made
// it has returned. Without a check, a 2xx status alone decides that the reply is ok.
ApiClient::Callback decode(IAccountApi::Callback done, Check check = {}, bool keepBody = false)
{
  return [done = std::move(done), check = std::move(check), keepBody](const ApiResponse& r) {
    AccountReply reply = parseAccountReply(r);
    // Must come before the check, because the one given by avatar() measures these bytes.
    if (keepBody) reply.avatar = r.body;
    // Replies that have already failed skip the check and so keep the error they arrived with.
    if (reply.ok && check && !check(reply)) {
      reply.ok = false;
      reply.error = QStringLiteral("bad_response");
    }
    if (done) done(reply);
  };
}

bool hasTokens(const AccountReply& r)
{
  return !r.accessToken.isEmpty() && !r.refreshToken.isEmpty();
}

}  // namespace

AccountReply parseAccountReply(const ApiResponse& response)
{
  AccountReply reply;
  reply.ok = response.ok();
  if (!reply.ok) reply.error = response.error;
  const QJsonObject& o = response.json;
  reply.retryAfter = jsonWhole(o, "retry_after");
  reply.accessToken = jsonString(o, "access_token").toLatin1();
  reply.refreshToken = jsonString(o, "refresh_token").toLatin1();
  reply.expiresIn = jsonWhole(o, "expires_in");
  const QJsonValue user = o.value(QLatin1String("user"));
  // An empty object counts as no user: hasUser stays false, which fails the checks of verify() and
  // me().
  if (user.isObject() && !user.toObject().isEmpty()) {
    const QJsonObject u = user.toObject();
    reply.hasUser = true;
    reply.userId = jsonString(u, "id");
    reply.email = jsonString(u, "email");
    reply.name = jsonString(u, "name");
    reply.hasAvatar = jsonBool(u, "has_avatar");
    reply.avatarVersion = jsonTruncated(u, "avatar_version");
  }
  reply.deviceCode = jsonString(o, "device_code");
  reply.userCode = jsonString(o, "user_code");
  reply.verificationUrl = jsonString(o, "verification_url");
  reply.interval = jsonWhole(o, "interval");
  // Tied to ok, so that an error reply whose body says "pending" is not taken for a sign-in still
  // under way.
  reply.pending = reply.ok && jsonString(o, "status") == QLatin1String("pending");
  return reply;
}

AccountClient::AccountClient(ApiClient* api) : m_api(api) {}

void AccountClient::requestCode(const QString& email, Callback done)
{
  m_api->post(QStringLiteral("/v1/auth/request-code"),
              QJsonObject{{QStringLiteral("email"), email.trimmed()}}, {}, decode(done));
}

void AccountClient::verify(const QString& email, const QString& code, const QString& deviceName,
                           Callback done)
{
  QJsonObject body;
  body.insert(QStringLiteral("email"), email.trimmed());
  body.insert(QStringLiteral("code"), code.trimmed());
  body.insert(QStringLiteral("device_name"), deviceName);
  m_api->post(QStringLiteral("/v1/auth/verify"), body, {},
              decode(done, [](const AccountReply& r) { return hasTokens(r) && r.hasUser; }));
}

// Both tokens must come back, but unlike in verify() a user object is not required.
void AccountClient::refresh(const QByteArray& refreshToken, Callback done)
{
  m_api->post(QStringLiteral("/v1/auth/refresh"),
              QJsonObject{{QStringLiteral("refresh_token"), QString::fromLatin1(refreshToken)}},
              {}, decode(done, hasTokens));
}

// The refresh token travels in the JSON body; the bearer token is left empty, so no Authorization
// header is sent.
void AccountClient::logout(const QByteArray& refreshToken, Callback done)
{
  m_api->post(QStringLiteral("/v1/auth/logout"),
              QJsonObject{{QStringLiteral("refresh_token"), QString::fromLatin1(refreshToken)}},
              {}, decode(done));
}

void AccountClient::me(const QByteArray& accessToken, Callback done)
{
  m_api->get(QStringLiteral("/v1/me"), accessToken,
             decode(done, [](const AccountReply& r) { return r.hasUser; }));
}

void AccountClient::deleteAccount(const QByteArray& accessToken, Callback done)
{
  m_api->remove(QStringLiteral("/v1/me"), accessToken, decode(done));
}

void AccountClient::deviceStart(const DeviceLoginInfo& info, Callback done)
{
  QJsonObject body;
  body.insert(QStringLiteral("device_name"), info.deviceName);
  body.insert(QStringLiteral("platform"), info.platform);
  body.insert(QStringLiteral("app_version"), info.appVersion);
  m_api->post(QStringLiteral("/v1/auth/device/start"), body, {},
              decode(done, [](const AccountReply& r) {
                return !r.deviceCode.isEmpty() && !r.userCode.isEmpty() &&
                       !r.verificationUrl.isEmpty();
              }));
}

void AccountClient::avatar(const QByteArray& accessToken, Callback done)
{
  m_api->get(QStringLiteral("/v1/me/avatar"), accessToken,
             decode(
                 done,
                 [](const AccountReply& r) {
                   // The limit is inclusive: 2097152 bytes pass and 2097153 fail. An empty body
                   // fails too, even with status 200.
                   return !r.avatar.isEmpty() && r.avatar.size() <= kMaxAvatarBytes;
                 },
                 true));
}

void AccountClient::deviceToken(const QString& deviceCode, Callback done)
{
  m_api->post(QStringLiteral("/v1/auth/device/token"),
              QJsonObject{{QStringLiteral("device_code"), deviceCode}}, {},
              decode(done, [](const AccountReply& r) {
                // A poll has two good outcomes: still pending, where tokens are not expected yet,
                // or confirmed, where both tokens and the user must be there.
                return r.pending || (hasTokens(r) && r.hasUser);
              }));
}

}  // namespace dravik::net
