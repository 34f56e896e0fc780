/*
 * Checks that the account calls an implementation may leave out still answer. A stub implements
 * only the mandatory calls; each optional one is then made through it and must report
 * not_supported exactly once.
 */
#include "net/iaccountapi.h"

#include <QTest>

using namespace dravik::net;

namespace {

// The overrides drop their callbacks, so an answer seen in the test comes from the base class.
class MinimalAccountApi : public IAccountApi {
 public:
  void requestCode(const QString&, Callback) override {}
  void verify(const QString&, const QString&, const QString&, Callback) override {}
  void refresh(const QByteArray&, Callback) override {}
  void logout(const QByteArray&, Callback) override {}
  void me(const QByteArray&, Callback) override {}
  void deleteAccount(const QByteArray&, Callback) override {}
};

}  // namespace

class TestAccountApiDefaults : public QObject {
  Q_OBJECT

 private slots:
  void optionalCallsAnswerAtOnceNotSupported_data()
  {
    QTest::addColumn<int>("call");
    QTest::newRow("device start") << 0;
    QTest::newRow("avatar") << 1;
    QTest::newRow("device token") << 2;
  }

  void optionalCallsAnswerAtOnceNotSupported()
  {
    QFETCH(int, call);
    MinimalAccountApi api;
    int answers = 0;
    AccountReply reply;
    auto done = [&](const AccountReply& r) {
      ++answers;
      reply = r;
    };
    if (call == 0)
      api.deviceStart(DeviceLoginInfo{"host", "linux", "0.1.5"}, done);
    else if (call == 1)
      api.avatar("token", done);
    else
      api.deviceToken("code", done);
    // No event loop runs in between, so the answer has to come from inside the call itself.
    QCOMPARE(answers, 1);
    QVERIFY(!reply.ok);
    QCOMPARE(reply.error, QStringLiteral("not_supported"));
  }
};

QTEST_GUILESS_MAIN(TestAccountApiDefaults)
#include "tst_accountapidefaults.moc"
