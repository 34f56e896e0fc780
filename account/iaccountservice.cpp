/*
 * Default answers for an account service without browser sign-in or access tokens: the getters
 * return empty values, startBrowserLogin signals not_supported and accessToken reports
 * unauthorized through its callback, so callers still get an answer.
 */
#include "account/iaccountservice.h"

namespace dravik::account {

IAccountService::IAccountService(QObject* parent) : QObject(parent)
{
  // Lets the outcome travel through queued connections, which look the type up by name.
  qRegisterMetaType<AccountOutcome>("dravik::account::AccountOutcome");
}

QString IAccountService::displayName() const
{
  return QString();
}

QImage IAccountService::avatar() const
{
  return QImage();
}

void IAccountService::startBrowserLogin()
{
  AccountOutcome outcome;
  outcome.operation = AccountOutcome::BrowserLogin;
  outcome.ok = false;
  outcome.error = QStringLiteral("not_supported");
  emit operationFinished(outcome);
}

void IAccountService::cancelBrowserLogin() {}

bool IAccountService::isBrowserLoginPending() const
{
  return false;
}

QString IAccountService::browserLoginCode() const
{
  return QString();
}

QString IAccountService::browserLoginUrl() const
{
  return QString();
}

void IAccountService::accessToken(TokenCallback callback)
{
  if (callback) callback(false, QByteArray(), QStringLiteral("unauthorized"));
}

}  // namespace dravik::account
