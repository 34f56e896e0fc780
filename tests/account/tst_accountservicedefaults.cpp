/*
 * Pins down how an account service behaves when an implementation supplies no more than the
 * interface's abstract methods. A stub with empty or negative answers stands in for a real
 * service, so what the tests see beyond those answers comes from the base interface and from the
 * default values of the two plain records.
 */
#include "account/accountconfig.h"
#include "account/iaccountservice.h"

#include <QSignalSpy>
#include <QTest>

using namespace dravik;
using namespace dravik::account;

namespace {

// Implements only what the interface leaves abstract.
class MinimalAccountService : public IAccountService {
 public:
  bool isSignedIn() const override { return false; }
  QString email() const override { return QString(); }
  void requestCode(const QString&) override {}
  void verifyCode(const QString&, const QString&) override {}
  void signOut() override {}
  void refresh() override {}
  void deleteAccount() override {}
};

}  // namespace

class TestAccountServiceDefaults : public QObject {
  Q_OBJECT

 private slots:
  void defaultRecords()
  {
    // Comparing the operation as a number too fixes the enumerator's value, so reordering the enum
    // fails here.
    const AccountOutcome outcome;
    QCOMPARE(outcome.operation, AccountOutcome::Refresh);
    QCOMPARE(int(outcome.operation), 2);
    QVERIFY(!outcome.ok);
    QVERIFY(outcome.error.isEmpty());
    const AccountConfig config;
    QCOMPARE(config.refreshIntervalSec, 900);
    QCOMPARE(config.startupDelayMs, 3000);
    QCOMPARE(config.minPollIntervalMs, 1000);
    QVERIFY(!config.openUrl);
  }

  void accessTokenAnswersAtOnceUnauthorized()
  {
    MinimalAccountService service;
    int calls = 0;
    QString error;
    // The callback writes to locals captured by reference, and the count is read straight after
    // the call with no event loop in between, so the refusal has to arrive synchronously.
    service.accessToken([&](bool ok, const QByteArray& token, const QString& e) {
      ++calls;
      QVERIFY(!ok);
      QVERIFY(token.isEmpty());
      error = e;
    });
    QCOMPARE(calls, 1);
    QCOMPARE(error, QStringLiteral("unauthorized"));
  }

  void browserLoginWithoutSupportFinishesOnce()
  {
    MinimalAccountService service;
    // The spy must be connected before the login starts, because the signal is expected during the
    // call itself.
    QSignalSpy spy(&service, &IAccountService::operationFinished);
    service.startBrowserLogin();
    QCOMPARE(spy.count(), 1);
    const auto outcome = spy.at(0).at(0).value<AccountOutcome>();
    QCOMPARE(outcome.operation, AccountOutcome::BrowserLogin);
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.error, QStringLiteral("not_supported"));
    QVERIFY(!service.isBrowserLoginPending());
    QVERIFY(service.browserLoginCode().isEmpty());
    QVERIFY(service.avatar().isNull());
    QVERIFY(QMetaType::fromName("dravik::account::AccountOutcome").isValid());
  }
};

QTEST_GUILESS_MAIN(TestAccountServiceDefaults)
#include "tst_accountservicedefaults.moc"
