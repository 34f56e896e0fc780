/*
 * Routes the optional calls into one helper, which runs the callback before the call returns.
 */
#include "net/iaccountapi.h"

namespace dravik::net {

namespace {

void answerNotSupported(const IAccountApi::Callback& done)
{
  // An empty std::function throws when called, so a call without a callback ends here.
  if (!done) return;
  AccountReply reply;
  reply.error = QStringLiteral("not_supported");
  done(reply);
}

}  // namespace

IAccountApi::~IAccountApi() = default;

void IAccountApi::deviceStart(const DeviceLoginInfo&, Callback done)
{
  answerNotSupported(done);
}

void IAccountApi::avatar(const QByteArray&, Callback done)
{
  answerNotSupported(done);
}

void IAccountApi::deviceToken(const QString&, Callback done)
{
  answerNotSupported(done);
}

}  // namespace dravik::net
