/*
 * Runs the account sign-in from end to end against a real service and prints PASS or FAIL for each
 * step. The account manager works on a temporary settings file and an in-memory secure store. The
 * steps build on each other: request a code, read it from the service's mail log, try a wrong and
 * then the right code, refresh, sign out, and check that the old token is refused. A failed check
 * does not stop the run, so later failures may only follow from an earlier one.
 */
#include "account/accountconfig.h"
#include "account/accountmanager.h"
#include "account/accountoutcome.h"
#include "app/probes/probeconsole.h"
#include "app/probes/probeentries.h"
#include "app/probes/probesupport.h"
#include "net/accountclient.h"
#include "net/accountreply.h"
#include "net/apiclient.h"
#include "platform/isecurestore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QUrl>

#include <functional>

namespace dravik::probes {

namespace {

// The probe's own secure store: the account state it makes never reaches the user's keyring.
class MemSecure : public platform::ISecureStore {
 public:
  bool put(const QString& key, const QByteArray& value) override
  {
    m_values.insert(key, value);
    return true;
  }
  bool get(const QString& key, QByteArray* value) override
  {
    // A missing key leaves the caller's value untouched and is told apart from a stored empty one
    // by the result.
    if (!m_values.contains(key)) return false;
    *value = m_values.value(key);
    return true;
  }
  bool remove(const QString& key) override
  {
    m_values.remove(key);
    return true;
  }
  bool isEmpty() const { return m_values.isEmpty(); }
  QByteArray value(const QString& key) const { return m_values.value(key); }

 private:
  QHash<QString, QByteArray> m_values;
};

// Signing out reports success at once and tells the service on the side; the probe's check of
// the revoked token must wait until that request has been answered, or on a slow machine it
// races the sign-out's own request.
class LogoutWatch : public net::AccountClient {
 public:
  using net::AccountClient::AccountClient;
  void logout(const QByteArray& refreshToken, Callback done) override
  {
    net::AccountClient::logout(refreshToken, [this, done](const net::AccountReply& reply) {
      // Set for a refusal as well as a success, and before the callback runs: it says only that
      // the request is over.
      m_answered = true;
      if (done) done(reply);
    });
  }
  bool answered() const { return m_answered; }

 private:
  bool m_answered = false;
};

void pumpUntil(const std::function<bool()>& done, int ms)
{
  // accountE2eProbe has a local waitFor that hides the shared helper of that name, so it reaches
  // the helper through this function.
  waitFor(done, ms);
}

}  // namespace

QString codeFromMailLog(const QString& text, const QString& email)
{
  // Servers write the address as they store it, usually in lower case.
  const qsizetype at = text.lastIndexOf(QStringLiteral("to=") + email, -1, Qt::CaseInsensitive);
  if (at < 0) return QString();
  // The code follows the line of the last mail to the address, so digits inside the address
  // never count; a log that puts the code on that same line (no line break follows) is read
  // from the end of the address on.
  const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), at);
  // The 3 is the length of "to=", so the search starts just behind the address.
  const qsizetype from = lineEnd >= 0 ? lineEnd : at + 3 + email.size();
  static const QRegularExpression sixDigits(QStringLiteral("(\\d{6})"));
  // Takes the first six digits from there on. In "to=a1@b", a line break and "code 482913", the
  // search starts at index 7 and yields 482913.
  const QRegularExpressionMatch m = sixDigits.match(text, from);
  return m.hasMatch() ? m.captured(1) : QString();
}

int accountE2eProbe(const QStringList& args)
{
  QTextStream& out = probeOut();
  const QString email = optionValue(args, QStringLiteral("--account-e2e"));
  const QString api = optionValue(args, QStringLiteral("--api"));
  const QString log = optionValue(args, QStringLiteral("--otp-log"));
  if (email.isEmpty() || api.isEmpty() || log.isEmpty())
    return printUsage(QStringLiteral("--account-e2e <email> --api <base> --otp-log <log>"));

  int failures = 0;
  const auto check = [&](bool ok, const QString& label, const QString& detail = QString()) {
    out << (ok ? "  PASS  " : "  FAIL  ") << label;
    if (!detail.isEmpty()) out << "  — " << detail;
    out << '\n';
    out.flush();
    if (!ok) ++failures;
  };

  // The order of these declarations matters: locals are destroyed in reverse, so the manager goes
  // before the client, settings and store it was given pointers to, and the settings go before
  // their temporary folder.
  MemSecure secure;
  QTemporaryDir temp;
  QSettings settings(temp.filePath(QStringLiteral("acct.ini")), QSettings::IniFormat);
  net::ApiClient client;
  client.setBaseUrl(QUrl(api));
  LogoutWatch accountClient(&client);
  AccountConfig config;
  config.deviceName = QStringLiteral("E2E probe");
  // 1000 seconds outlasts all the waits below, which add up to about 145, so work held back by
  // this delay stays out of the run.
  config.startupDelayMs = 1000000;
  AccountManager service(&settings, &secure, &accountClient, config);
  out << "API: " << api << '\n';
  out.flush();

  account::AccountOutcome outcome;
  // Runs one operation and pumps until its outcome arrives or 20 seconds pass. The connection is
  // made before the action, so an outcome reported from within the action is caught too. After a
  // timeout the result is false and outcome still holds the previous operation's, which is why the
  // later checks test the answer together with outcome.ok.
  const auto waitFor = [&](account::AccountOutcome::Kind operation, const std::function<void()>& action) {
    bool done = false;
    const QMetaObject::Connection connection = QObject::connect(
        &service, &account::IAccountService::operationFinished,
        [&](const account::AccountOutcome& o) {
          // Other operations may finish meanwhile; their outcomes must not end this wait.
          if (o.operation != operation) return;
          outcome = o;
          done = true;
        });
    action();
    pumpUntil([&] { return done; }, 20000);
    // The handler refers to this call's own done flag, so it must not outlive the call.
    QObject::disconnect(connection);
    return done;
  };

  check(!service.isSignedIn(), QStringLiteral("初始未登录"));
  const bool asked = waitFor(account::AccountOutcome::RequestCode, [&] { service.requestCode(email); });
  check(asked, QStringLiteral("请求验证码有响应"));
  check(outcome.ok, QStringLiteral("验证码发送成功"), outcome.error);

  QString code;
  QElapsedTimer clock;
  clock.start();
  // The mail may reach the log after the service has answered, so the file is opened and read
  // afresh on each pass, for up to 15 seconds.
  while (clock.elapsed() < 15000) {
    QFile file(log);
    if (file.open(QIODevice::ReadOnly)) {
      code = codeFromMailLog(QString::fromUtf8(file.readAll()), email);
      if (!code.isEmpty()) break;
    }
    waitMs(150);
  }
  check(code.size() == 6, QStringLiteral("从服务端日志里取到验证码"));

  // The wrong code must differ from the real one even when that happens to be 000000.
  const QString wrong = code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
  bool answered = waitFor(account::AccountOutcome::VerifyCode, [&] { service.verifyCode(email, wrong); });
  check(answered && !outcome.ok, QStringLiteral("错误验证码被拒"));
  answered = waitFor(account::AccountOutcome::VerifyCode, [&] { service.verifyCode(email, code); });
  check(answered && outcome.ok, QStringLiteral("正确验证码登录成功"), outcome.error);
  // The address is expected back in lower case, however it was typed on the command line.
  check(service.isSignedIn() && service.email() == email.toLower(), QStringLiteral("已登录且邮箱正确"));
  check(!secure.isEmpty(), QStringLiteral("刷新令牌进了安全存储"));
  answered = waitFor(account::AccountOutcome::Refresh, [&] { service.refresh(); });
  check(answered && outcome.ok, QStringLiteral("取云状态成功"), outcome.error);
  // Copied before signing out, which is expected to empty the store; the last check presents this
  // token again.
  const QByteArray oldToken = secure.value(QStringLiteral("account.refresh"));
  answered = waitFor(account::AccountOutcome::SignOut, [&] { service.signOut(); });
  check(answered && !service.isSignedIn() && secure.isEmpty(), QStringLiteral("退出登录"));
  check(service.email().isEmpty(), QStringLiteral("退出后本机状态已清空"));
  pumpUntil([&] { return accountClient.answered(); }, 20000);
  check(accountClient.answered(), QStringLiteral("服务端答复了退出登录"));
  {
    // A separate client presents the old token, so the signed-out manager plays no part in the
    // answer.
    net::ApiClient second;
    second.setBaseUrl(QUrl(api));
    net::AccountClient secondAccount(&second);
    bool done = false;
    bool refused = false;
    secondAccount.refresh(oldToken, [&](const net::AccountReply& reply) {
      refused = !reply.ok;
      done = true;
    });
    pumpUntil([&] { return done; }, 10000);
    // No reply within 10 seconds leaves done false and fails the check, rather than counting as a
    // refusal.
    check(done && refused, QStringLiteral("服务端已吊销旧刷新令牌"));
  }
  if (failures == 0)
    out << "ALL PASS\n";
  else
    out << failures << " 项失败\n";
  out.flush();
  return failures > 0 ? 1 : 0;
}

}  // namespace dravik::probes
