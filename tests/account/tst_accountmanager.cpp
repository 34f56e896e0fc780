/*
 * Drives AccountManager through sign-in, token refresh, browser login, profile loading and
 * sign-out without a network or a system key store. The manager works on a temporary settings
 * file, an in-memory secure store and an API double that holds each callback until the test
 * answers it, so a test decides which reply arrives when. Time comes from a number the tests move
 * by hand, while start-up and polling run on real but shortened timers, which the QTRY macros wait
 * for. Checks then look at the manager's state, its signals, the stored values and the sequence of
 * requests.
 */
#include "account/accountmanager.h"
#include "platform/isecurestore.h"
#include "testkit/testkit.h"

#include <QBuffer>

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace dravik;
using account::AccountOutcome;
using net::AccountReply;

namespace {

// Secure store held in a map. It belongs to the test object and outlives the managers, so a second
// manager built on it finds what the first one saved.
class FakeStore : public platform::ISecureStore {
 public:
  bool put(const QString& key, const QByteArray& value) override
  {
    // A broken store refuses both writing and reading; remove() still works and reports success
    // even for a key that is absent.
    if (broken) return false;
    values[key] = value;
    return true;
  }
  bool get(const QString& key, QByteArray* value) override
  {
    if (broken || !values.contains(key)) return false;
    *value = values[key];
    return true;
  }
  bool remove(const QString& key) override
  {
    values.remove(key);
    return true;
  }
  QMap<QString, QByteArray> values;
  bool broken = false;
};

// Records each request; the test answers them in any order.
class FakeApi : public net::IAccountApi {
 public:
  // One request as the manager sent it. A non-empty done means it is still open; the entry stays
  // in the list after its answer, so ops() and the counts cover answered requests too.
  struct Call {
    QString op;
    QByteArray token;
    // Emptied by answer() when the reply is delivered.
    Callback done;
  };
  void requestCode(const QString&, Callback done) override { add("requestCode", {}, done); }
  void verify(const QString&, const QString&, const QString&, Callback done) override
  {
    add("verify", {}, done);
  }
  void refresh(const QByteArray& t, Callback done) override { add("refresh", t, done); }
  void logout(const QByteArray& t, Callback done) override { add("logout", t, done); }
  void me(const QByteArray& t, Callback done) override { add("me", t, done); }
  void deleteAccount(const QByteArray& t, Callback done) override { add("delete", t, done); }
  void deviceStart(const net::DeviceLoginInfo&, Callback done) override
  {
    add("deviceStart", {}, done);
  }
  void avatar(const QByteArray& t, Callback done) override { add("avatar", t, done); }
  void deviceToken(const QString&, Callback done) override { add("deviceToken", {}, done); }

  void add(const QString& op, const QByteArray& t, Callback done) { calls.append({op, t, done}); }
  QStringList ops() const
  {
    QStringList out;
    for (const Call& c : calls) out << c.op;
    return out;
  }
  // Answers the oldest open request of that kind.
  void answer(const QString& op, const AccountReply& reply)
  {
    for (int i = 0; i < calls.size(); ++i) {
      if (calls[i].op == op && calls[i].done) {
        // The callback is taken out before it runs, because it can send the next request and so
        // append to calls: a verify reply makes the manager ask for "me" at once. After the
        // exchange nothing here touches the list entry again.
        auto done = std::exchange(calls[i].done, {});
        done(reply);
        return;
      }
    }
    // Reached when the manager did not send the expected request, or when it has already been
    // answered.
    QFAIL(qPrintable("no open request " + op));
  }
  QList<Call> calls;
};

// A successful reply with tokens and user data together, so it serves verify, refresh and, with
// both tokens empty, the profile request. The default lifetime of 3600 seconds keeps the access
// token usable for the whole test, as the clock stands still unless a test moves it.
AccountReply tokens(const QByteArray& access, const QByteArray& refresh, int expiresIn = 3600)
{
  AccountReply r;
  r.ok = true;
  r.accessToken = access;
  r.refreshToken = refresh;
  r.expiresIn = expiresIn;
  r.hasUser = true;
  r.email = QStringLiteral("a@b.c");
  r.name = QStringLiteral("A");
  return r;
}

// A failed reply; the word is what the manager judges it by, such as "network" or "token_reused".
AccountReply failure(const QString& word)
{
  AccountReply r;
  r.error = word;
  return r;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot ending in _data
// first to supply the rows for its namesake.
class TestAccountManager : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testkit::isolateUserFolders(); }
  // Runs before each test and each data row, giving it an empty settings file and an empty,
  // working store. m_opened and m_now are not reset: browserLoginPollsAndSignsIn expects one
  // opened page and relies on no earlier slot having opened one, and the expiry rows count from
  // whatever time they find.
  void init()
  {
    m_dir = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<QSettings>(m_dir->filePath("s.ini"), QSettings::IniFormat);
    m_store = FakeStore();
  }

  void restoreNeedsACachedAccount();
  void signInStoresTokenOnlyInTheSecureStore();
  void brokenStoreKeepsSessionForThisRunOnly();
  void oldFallbackMovesIntoTheStore();
  void waitersShareOneRefresh();
  void tokenWithSixtySecondsLeftIsRenewed();
  void sessionEndingRefreshSignsOut();
  void networkRefreshKeepsSession();
  void signOutBeatsARefreshInFlight();
  void unauthorizedIsRetriedOnce();
  void requestCodeWaits_data();
  void requestCodeWaits();
  void browserLoginPollsAndSignsIn();
  void browserLoginEndingsAndCancel();
  void browserCodeIsNeverShownPastItsExpiry_data();
  void browserCodeIsNeverShownPastItsExpiry();
  void unsafeVerificationUrlIsRefused();
  void profileAndAvatar();
  void signOutOfflineAndDelete();

 private:
  // Short delays let the timers fire well within the waiting time of the QTRY macros. The two
  // lambdas hold this, so the manager sees a later change of m_now at its next look at the clock.
  AccountConfig config() const
  {
    AccountConfig c;
    c.deviceName = QStringLiteral("pc");
    c.startupDelayMs = 50;
    c.minPollIntervalMs = 10;
    c.openUrl = [this](const QUrl& url) { m_opened << url; };
    c.clock = [this] { return m_now; };
    return c;
  }
  // Calling this twice on the same settings and store stands for a restart of the program.
  std::unique_ptr<AccountManager> make(FakeApi* api)
  {
    return std::make_unique<AccountManager>(m_settings.get(), &m_store, api, config());
  }
  // Signs in with a token good for an hour and leaves the profile request "me" open, which later
  // answers and counts have to allow for.
  void signIn(AccountManager& m, FakeApi& api)
  {
    m.verifyCode(QStringLiteral("a@b.c"), QStringLiteral("123456"));
    api.answer("verify", tokens("acc", "ref1"));
  }

  std::unique_ptr<QTemporaryDir> m_dir;
  // Declared after m_dir and so destroyed before it, while the folder of its file still exists.
  std::unique_ptr<QSettings> m_settings;
  FakeStore m_store;
  // Mutable because the lambda made in the const config() appends to it.
  mutable QList<QUrl> m_opened;
  // The manager's clock in seconds; the ten-minute rows below add 600 to it.
  qint64 m_now = 1'800'000'000;
};

void TestAccountManager::restoreNeedsACachedAccount()
{
  m_store.values["account.refresh"] = "r";
  FakeApi api;
  // A stored token without a cached email is not a session. This manager is a temporary that dies
  // with the statement, so its delayed start-up work cannot add requests to api.
  QVERIFY(!make(&api)->isSignedIn());
  m_settings->setValue("account/email", "a@b.c");
  m_settings->setValue("account/name", "A");
  auto m = make(&api);
  // The session is back as soon as the manager is built, from the cached account and before any
  // request.
  QVERIFY(m->isSignedIn());
  QCOMPARE(m->displayName(), QStringLiteral("A"));
  QVERIFY(api.calls.isEmpty());
  // After the start-up delay: one refresh, then the profile.
  QTRY_COMPARE(api.ops(), QStringList{"refresh"});
  api.answer("refresh", tokens("acc", "r2"));
  QCOMPARE(api.ops(), (QStringList{"refresh", "me"}));
}

void TestAccountManager::signInStoresTokenOnlyInTheSecureStore()
{
  FakeApi api;
  auto m = make(&api);
  QSignalSpy outcomes(m.get(), &AccountManager::operationFinished);
  signIn(*m, api);
  QVERIFY(m->isSignedIn());
  // Only the refresh token is looked for here; the settings get the account's email but no
  // fallback copy of the token.
  QCOMPARE(m_store.values.value("account.refresh"), QByteArray("ref1"));
  QVERIFY(!m_settings->contains("account/refresh_fallback"));
  QCOMPARE(m_settings->value("account/email").toString(), QStringLiteral("a@b.c"));
  QCOMPARE(outcomes.first().first().value<AccountOutcome>().operation, AccountOutcome::VerifyCode);
  QVERIFY(outcomes.first().first().value<AccountOutcome>().ok);
  QCOMPARE(api.ops().last(), QStringLiteral("me"));  // the profile follows the sign-in
}

void TestAccountManager::brokenStoreKeepsSessionForThisRunOnly()
{
  m_store.broken = true;
  FakeApi api;
  {
    auto m = make(&api);
    signIn(*m, api);
    QVERIFY(m->isSignedIn());
    QVERIFY(!m_settings->contains("account/refresh_fallback"));
    // Joining the values of all keys finds the token under whatever name it might have been saved.
    QString text;
    for (const QString& key : m_settings->allKeys()) text += m_settings->value(key).toString();
    QVERIFY(!text.contains("ref1"));
  }
  // The inner scope has destroyed the first manager, so this one starts like the next launch and
  // finds no token to restore.
  QVERIFY(!make(&api)->isSignedIn());
}

void TestAccountManager::oldFallbackMovesIntoTheStore()
{
  m_settings->setValue("account/refresh_fallback", QByteArray("old"));
  FakeApi api;
  auto m = make(&api);
  // The fallback token is enough to be signed in, although account/email is not set here; building
  // the manager also moves the token to the store.
  QVERIFY(m->isSignedIn());
  QCOMPARE(m_store.values.value("account.refresh"), QByteArray("old"));
  QVERIFY(!m_settings->contains("account/refresh_fallback"));
}

void TestAccountManager::waitersShareOneRefresh()
{
  FakeApi api;
  auto m = make(&api);
  // A short-lived token is never reused: the profile load after sign-in already refreshes.
  m->verifyCode(QString(), QString());
  api.answer("verify", tokens("old", "ref2", 30));
  // The token has 30 seconds left, so the "me" request has to wait for a refresh, and that refresh
  // is already out before the callers below join it.
  QCOMPARE(api.ops().count("refresh"), 1);
  QList<QString> got;
  for (int i = 0; i < 3; ++i)
    m->accessToken([&, i](bool ok, const QByteArray& t, const QString&) {
      QVERIFY(ok);
      // By the time a waiter is called, the new refresh token must already be stored.
      QCOMPARE(m_store.values.value("account.refresh"), QByteArray("ref3"));
      got << QString::number(i) + t;
    });
  QCOMPARE(api.ops().count("refresh"), 1);
  api.answer("refresh", tokens("new", "ref3"));
  // The waiters are answered in the order they asked, each with the new access token.
  QCOMPARE(got, (QList<QString>{"0new", "1new", "2new"}));
}

void TestAccountManager::tokenWithSixtySecondsLeftIsRenewed()
{
  FakeApi api;
  auto m = make(&api);
  m->verifyCode(QString(), QString());
  // The clock does not move, so exactly 60 seconds remain. That already counts as too short, and
  // the profile request is held back until the refresh is answered.
  api.answer("verify", tokens("a", "r", 60));
  QCOMPARE(api.ops().count("refresh"), 1);
  QCOMPARE(api.ops().count("me"), 0);
  api.answer("refresh", tokens("b", "r2", 0));  // no lifetime: an hour
  api.calls.clear();
  bool ok = false;
  // The callback runs inside the call, without a request: a lifetime of 0 was taken as an hour, so
  // "b" is still usable.
  m->accessToken([&](bool good, const QByteArray& t, const QString&) { ok = good && t == "b"; });
  QVERIFY(ok);
  QVERIFY(api.calls.isEmpty());
}

void TestAccountManager::sessionEndingRefreshSignsOut()
{
  FakeApi api;
  auto m = make(&api);
  m->verifyCode(QString(), QString());
  api.answer("verify", tokens("a", "r", 30));
  QSignalSpy outcomes(m.get(), &AccountManager::operationFinished);
  // The profile load after sign-in has already started a refresh, and one reply is enough to
  // settle this call as well.
  m->refresh();
  // The service's own word does not reach the user interface: "token_reused" ends the session and
  // is reported as "session_expired".
  api.answer("refresh", failure("token_reused"));
  QVERIFY(!m->isSignedIn());
  QVERIFY(m_store.values.isEmpty());
  QVERIFY(!m_settings->contains("account/email"));
  QCOMPARE(outcomes.last().first().value<AccountOutcome>().error,
           QStringLiteral("session_expired"));
}

void TestAccountManager::networkRefreshKeepsSession()
{
  FakeApi api;
  auto m = make(&api);
  m->verifyCode(QString(), QString());
  api.answer("verify", tokens("a", "r", 30));
  QString word;
  m->accessToken([&](bool, const QByteArray&, const QString& e) { word = e; });
  api.answer("refresh", failure("network"));
  QCOMPARE(word, QStringLiteral("network"));
  QVERIFY(m->isSignedIn());
  api.calls.clear();
  // An empty callback is allowed. The failed attempt left no usable token, so asking again sends a
  // new refresh, the one request since the list was cleared.
  m->accessToken({});
  QCOMPARE(api.ops(), QStringList{"refresh"});
}

void TestAccountManager::signOutBeatsARefreshInFlight()
{
  FakeApi api;
  auto m = make(&api);
  m->verifyCode(QString(), QString());
  api.answer("verify", tokens("a", "r", 30));
  QString word;
  m->accessToken([&](bool, const QByteArray&, const QString& e) { word = e; });
  m->signOut();
  // Signing out answers the waiter at once instead of leaving it to the open refresh.
  QCOMPARE(word, QStringLiteral("unauthorized"));
  // The late reply must not sign the user back in.
  api.answer("refresh", tokens("late", "late-r"));
  QVERIFY(!m->isSignedIn());
  QVERIFY(!m_store.values.contains("account.refresh"));
  // A new sign-in while an old refresh is in flight keeps the new session's token.
  m->verifyCode(QString(), QString());
  api.answer("verify", tokens("a2", "r2", 30));
  m->accessToken({});
  m->verifyCode(QString(), QString());
  api.answer("verify", tokens("a3", "r3"));
  // The oldest open refresh belongs to an earlier session, so its "stale-r" must not replace "r3",
  // the token of the sign-in that came last.
  api.answer("refresh", tokens("stale", "stale-r"));
  QCOMPARE(m_store.values.value("account.refresh"), QByteArray("r3"));
}

void TestAccountManager::unauthorizedIsRetriedOnce()
{
  FakeApi api;
  auto m = make(&api);
  signIn(*m, api);
  // Finishes the profile load from the sign-in, so that the sequence checked below holds nothing
  // but the deletion.
  api.answer("me", tokens({}, {}));
  api.calls.clear();
  QSignalSpy outcomes(m.get(), &AccountManager::operationFinished);
  m->deleteAccount();
  api.answer("delete", failure("unauthorized"));
  api.answer("refresh", tokens("n", "r2"));
  api.answer("delete", failure("unauthorized"));
  // The first "unauthorized" brings one refresh and one repeat; the second is reported to the
  // caller and starts no further round.
  QCOMPARE(api.ops(), (QStringList{"delete", "refresh", "delete"}));
  QCOMPARE(outcomes.last().first().value<AccountOutcome>().error, QStringLiteral("unauthorized"));
  QVERIFY(m->isSignedIn());  // a failed delete keeps the session
}

// Each row gives the reply's success and retryAfter, and the wait the outcome must carry: 60
// seconds is filled in for a success without a value, while a failure passes its own value on, 0
// included.
void TestAccountManager::requestCodeWaits_data()
{
  QTest::addColumn<bool>("ok");
  QTest::addColumn<int>("retryAfter");
  QTest::addColumn<int>("wait");
  QTest::newRow("sent without a word: 60") << true << 0 << 60;
  QTest::newRow("failed without a word: 0") << false << 0 << 0;
  QTest::newRow("rate limited: the service's") << false << 30 << 30;
}

void TestAccountManager::requestCodeWaits()
{
  QFETCH(bool, ok);
  QFETCH(int, retryAfter);
  QFETCH(int, wait);
  FakeApi api;
  auto m = make(&api);
  QSignalSpy outcomes(m.get(), &AccountManager::operationFinished);
  m->requestCode(QStringLiteral("a@b.c"));
  AccountReply r = ok ? AccountReply() : failure("rate_limited");
  r.ok = ok;
  r.retryAfter = retryAfter;
  api.answer("requestCode", r);
  // The wait is read from the outcome signal, which is where a caller learns how long to hold back
  // the next code.
  QCOMPARE(outcomes.first().first().value<AccountOutcome>().retryAfter, wait);
}

void TestAccountManager::browserLoginPollsAndSignsIn()
{
  FakeApi api;
  auto m = make(&api);
  QSignalSpy changed(m.get(), &AccountManager::changed);
  m->startBrowserLogin();
  // The login counts as pending from the moment the service has supplied a code, not from the
  // start request.
  QVERIFY(!m->isBrowserLoginPending());
  AccountReply start;
  start.ok = true;
  start.deviceCode = "dc";
  start.userCode = "ABCD";
  start.verificationUrl = "https://h.test/device";
  api.answer("deviceStart", start);
  QVERIFY(m->isBrowserLoginPending());
  QCOMPARE(m->browserLoginCode(), QStringLiteral("ABCD"));
  // Shown with the code: the page must be reachable where no browser opens.
  QCOMPARE(m->browserLoginUrl(), QStringLiteral("https://h.test/device"));
  QCOMPARE(m_opened.size(), 1);
  QTRY_VERIFY(api.ops().contains("deviceToken"));
  AccountReply pending;
  pending.ok = true;
  pending.pending = true;
  api.answer("deviceToken", pending);
  // The next poll is sent after the previous one has been answered, so each answer here raises the
  // count by one.
  QTRY_COMPARE(api.ops().count("deviceToken"), 2);
  api.answer("deviceToken", failure("network"));  // polling goes on
  QTRY_COMPARE(api.ops().count("deviceToken"), 3);
  api.answer("deviceToken", tokens("a", "r"));
  QVERIFY(m->isSignedIn());
  QVERIFY(!m->isBrowserLoginPending());
  // Signing in ends the attempt and clears its address together with the pending state.
  QVERIFY(m->browserLoginUrl().isEmpty());
}

void TestAccountManager::browserLoginEndingsAndCancel()
{
  FakeApi api;
  auto m = make(&api);
  QSignalSpy outcomes(m.get(), &AccountManager::operationFinished);
  AccountReply start;
  start.ok = true;
  start.deviceCode = "dc";
  start.userCode = "C";
  start.verificationUrl = "https://h.test/device";
  m->startBrowserLogin();
  api.answer("deviceStart", start);
  QTRY_VERIFY(api.ops().contains("deviceToken"));
  // Unlike "network" in the polling test, a refusal by the user is final: it ends the attempt and
  // is passed on unchanged.
  api.answer("deviceToken", failure("access_denied"));
  QVERIFY(!m->isBrowserLoginPending());
  QVERIFY(m->browserLoginUrl().isEmpty());
  QCOMPARE(outcomes.last().first().value<AccountOutcome>().error, QStringLiteral("access_denied"));
  // Cancelled while the start request runs: no page, no outcome.
  const int before = outcomes.size();
  m_opened.clear();
  m->startBrowserLogin();
  m->cancelBrowserLogin();
  // The start request cannot be recalled, so its successful reply still arrives after the cancel
  // and has to be ignored.
  api.answer("deviceStart", start);
  QVERIFY(m_opened.isEmpty());
  QVERIFY(!m->isBrowserLoginPending());
  QCOMPARE(outcomes.size(), before);
}

// shownFor is the service's lifetime capped at 600 seconds, with 0 read as 600: a lifetime of 120
// gives 120, and 3600 gives 600. pollAnswered tells whether the first poll gets a reply or stays
// open, since the expiry must not depend on one.
void TestAccountManager::browserCodeIsNeverShownPastItsExpiry_data()
{
  QTest::addColumn<int>("serviceLifetime");
  QTest::addColumn<bool>("pollAnswered");
  QTest::addColumn<int>("shownFor");
  QTest::newRow("the ten minutes pass while a poll hangs") << 600 << false << 600;
  QTest::newRow("a poll hangs and the service said nothing") << 0 << false << 600;
  QTest::newRow("the service's code runs out before ten minutes") << 120 << true << 120;
  QTest::newRow("the service's shorter lifetime while a poll hangs") << 120 << false << 120;
  QTest::newRow("a longer lifetime of the service still ends at ten minutes") << 3600 << true << 600;
}

void TestAccountManager::browserCodeIsNeverShownPastItsExpiry()
{
  QFETCH(int, serviceLifetime);
  QFETCH(bool, pollAnswered);
  QFETCH(int, shownFor);
  FakeApi api;
  auto m = make(&api);
  QSignalSpy outcomes(m.get(), &AccountManager::operationFinished);
  QSignalSpy changed(m.get(), &AccountManager::changed);
  const qint64 started = m_now;
  AccountReply start;
  start.ok = true;
  start.deviceCode = "dc";
  start.userCode = "CRGF-MDHT";
  start.verificationUrl = "https://h.test/device";
  start.expiresIn = serviceLifetime;
  m->startBrowserLogin();
  api.answer("deviceStart", start);
  // Waiting for the first poll makes sure that one is open when the clock jumps ahead.
  QTRY_VERIFY(api.ops().contains("deviceToken"));
  AccountReply pending;
  pending.ok = true;
  pending.pending = true;
  if (pollAnswered) api.answer("deviceToken", pending);
  // The last second still counts: with a lifetime of 120 the code is shown at 120 and gone at 121.
  m_now = started + shownFor;
  QVERIFY(m->isBrowserLoginPending());
  QCOMPARE(m->browserLoginCode(), QStringLiteral("CRGF-MDHT"));
  const qsizetype changesBefore = changed.size();
  m_now = started + shownFor + 1;
  // Past its expiry the code is gone at once, before any timer has run.
  QVERIFY(!m->isBrowserLoginPending());
  QVERIFY(m->browserLoginCode().isEmpty());
  QVERIFY(m->browserLoginUrl().isEmpty());
  // and the attempt ends by itself, saying why, whether or not a poll is still out.
  QTRY_COMPARE(outcomes.size(), 1);
  const auto outcome = outcomes.first().first().value<AccountOutcome>();
  QCOMPARE(outcome.operation, AccountOutcome::BrowserLogin);
  QCOMPARE(outcome.error, QStringLiteral("expired_token"));
  // Listeners must hear of the ending too, so that a shown code is taken down.
  QVERIFY(changed.size() > changesBefore);
  // A poll answered after the end signs nobody in.
  const QList<FakeApi::Call> calls = api.calls;
  // Walks a copy, because a callback may append to api.calls. Calling done directly reaches each
  // poll that is still open, where answer() would take just the oldest and fail if there were
  // none.
  for (const FakeApi::Call& call : calls)
    if (call.op == QLatin1String("deviceToken") && call.done) call.done(tokens("late", "late"));
  QVERIFY(!m->isSignedIn());
}

void TestAccountManager::unsafeVerificationUrlIsRefused()
{
  FakeApi api;
  auto m = make(&api);
  QSignalSpy outcomes(m.get(), &AccountManager::operationFinished);
  AccountReply start;
  start.ok = true;
  start.deviceCode = "dc";
  start.userCode = "C";
  // A well-formed reply whose address is not a web page: nothing is opened, and the attempt ends
  // as "bad_response".
  start.verificationUrl = "file:///etc/passwd";
  m_opened.clear();
  m->startBrowserLogin();
  api.answer("deviceStart", start);
  QVERIFY(m_opened.isEmpty());
  QCOMPARE(outcomes.last().first().value<AccountOutcome>().error, QStringLiteral("bad_response"));
  // Plain http passes for the local machine and is refused for another host.
  QVERIFY(AccountManager::isSafeVerificationUrl(QUrl("http://127.0.0.1:9/device")));
  QVERIFY(!AccountManager::isSafeVerificationUrl(QUrl("http://example.com/device")));
}

void TestAccountManager::profileAndAvatar()
{
  FakeApi api;
  auto m = make(&api);
  signIn(*m, api);
  // Created after the sign-in, so it counts signals from the profile reply onwards.
  QSignalSpy changed(m.get(), &AccountManager::changed);
  AccountReply profile = tokens({}, {});
  profile.name.clear();  // keeps the cached name
  profile.hasAvatar = true;
  profile.avatarVersion = 4;
  api.answer("me", profile);
  QCOMPARE(m->displayName(), QStringLiteral("A"));
  // The email is the same and the empty name leaves the cached one in place, so there is no change
  // to announce.
  QCOMPARE(changed.size(), 0);
  // The reply needs real PNG bytes, because the manager has to decode them into an image.
  QImage image(4, 4, QImage::Format_ARGB32);
  image.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  AccountReply avatar;
  avatar.ok = true;
  avatar.avatar = png;
  // The request is there because the profile announced an avatar of version 4; that version is
  // saved along with the image.
  api.answer("avatar", avatar);
  QVERIFY(!m->avatar().isNull());
  QCOMPARE(m_settings->value("account/avatar_ver").toLongLong(), qint64(4));
  // The access token is still good, so this goes straight to a new "me" request without a token
  // refresh.
  m->refresh();
  AccountReply noAvatar = tokens({}, {});
  noAvatar.email = QStringLiteral("new@b.c");
  api.answer("me", noAvatar);
  // A profile without an avatar removes the image from memory and from the settings.
  QVERIFY(m->avatar().isNull());
  QVERIFY(!m_settings->contains("account/avatar"));
  QCOMPARE(m->email(), QStringLiteral("new@b.c"));
}

void TestAccountManager::signOutOfflineAndDelete()
{
  FakeApi api;
  auto m = make(&api);
  signIn(*m, api);
  QSignalSpy outcomes(m.get(), &AccountManager::operationFinished);
  m->signOut();
  QVERIFY(!m->isSignedIn());
  // Success is reported while "logout" is still unanswered, so signing out works without a
  // connection.
  QVERIFY(outcomes.last().first().value<AccountOutcome>().ok);
  QVERIFY(api.ops().contains("logout"));  // sent, its answer not awaited
  m->deleteAccount();
  // Without a session the deletion fails at once, with no reply needed.
  QCOMPARE(outcomes.last().first().value<AccountOutcome>().error, QStringLiteral("unauthorized"));
  signIn(*m, api);
  m->deleteAccount();
  AccountReply ok;
  ok.ok = true;
  api.answer("delete", ok);
  // A confirmed deletion also ends the local session; a refused one keeps it, as
  // unauthorizedIsRetriedOnce shows.
  QVERIFY(!m->isSignedIn());
}

// Supplies a main() with a QCoreApplication, whose event loop the timers need; QImage works
// without a GUI application.
QTEST_GUILESS_MAIN(TestAccountManager)
#include "tst_accountmanager.moc"
