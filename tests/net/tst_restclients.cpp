/*
 * Drives the HTTP client, and the account and cloud clients on top of it, against a scripted
 * loopback server, and feeds hand-written JSON straight to the reply parsers. The network tests
 * mostly follow one pattern: point DRAVIK_API_BASE at the server, queue the reply, send the
 * request, wait for the callback, then inspect the decoded reply and the request the server
 * recorded. Waiting before the next request keeps replies and recorded requests in the order of
 * the calls. The parser tests need no network and cover odd numbers, missing fields and expired
 * shares.
 */
#include "net/accountclient.h"
#include "net/apiclient.h"
#include "net/cloudclient.h"
#include "rawhttpserver.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <optional>

using namespace dravik;
using namespace dravik::net;

namespace {

// Catches an asynchronous answer and counts how often one came. The callback holds a pointer to
// the Waiter, so the Waiter must stay in place until no answer can arrive any more.
template <typename T>
struct Waiter {
  std::optional<T> value;
  int calls = 0;
  std::function<void(const T&)> callback()
  {
    return [this](const T& v) {
      value = v;
      ++calls;
    };
  }
  T wait()
  {
    // Runs the event loop for up to 10 seconds. On a timeout a default value comes back, so the
    // test goes on to its comparisons instead of hanging; an answer already there is returned at
    // once.
    if (!QTest::qWaitFor([this] { return value.has_value(); }, 10000)) return T();
    return *value;
  }
};

QJsonObject bodyOf(const RawHttpServer::Request& r)
{
  return QJsonDocument::fromJson(r.body).object();
}

ApiResponse jsonResponse(int status, const QByteArray& json)
{
  ApiResponse r;
  r.status = status;
  r.json = QJsonDocument::fromJson(json).object();
  return r;
}

}  // namespace

class TestRestClients : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test and each data row, so an address set by an earlier one or by the
  // developer's shell cannot leak in.
  void init() { qunsetenv("DRAVIK_API_BASE"); }
  void baseAddressAndRefusals_data();
  void baseAddressAndRefusals();
  void noAddressConfigured();
  void urlJoining();
  void headersAndDecoding();
  void redirectAndHtmlErrors();
  void putRawStreamsAndCancels();
  void destroyedClientDropsCallbacks();
  void accountReplyChecks_data();
  void accountReplyChecks();
  void accountRequestsTrimAndAvatarLimit();
  void cloudPathsAndBodies();
  void cloudReplyParsing();
  void hostileTimesAndCounts_data();
  void hostileTimesAndCounts();
};

// Plain http is accepted for loopback hosts only, by name, IPv4 or IPv6; even a private address is
// refused.
void TestRestClients::baseAddressAndRefusals_data()
{
  QTest::addColumn<QString>("base");
  QTest::addColumn<bool>("allowed");
  QTest::addColumn<QString>("word");
  QTest::newRow("https anywhere") << "https://api.example.com" << true << "";
  QTest::newRow("http to localhost") << "http://localhost:8080" << true << "";
  QTest::newRow("http to loopback ip") << "http://127.0.0.1:1" << true << "";
  QTest::newRow("http to ipv6 loopback") << "http://[::1]:1" << true << "";
  QTest::newRow("http to a private address") << "http://192.168.1.10" << false << "network";
  QTest::newRow("no scheme") << "api.example.com" << false << "network";
  QTest::newRow("ftp") << "ftp://localhost" << false << "network";
}

void TestRestClients::baseAddressAndRefusals()
{
  QFETCH(QString, base);
  QFETCH(bool, allowed);
  QFETCH(QString, word);
  qputenv("DRAVIK_API_BASE", base.toUtf8());
  QCOMPARE(ApiClient::isAllowedUrl(ApiClient::defaultBaseUrl()), allowed);
  // The allowed rows stop here, since a request would go out to the network.
  if (allowed) return;
  ApiClient client;
  Waiter<ApiResponse> w;
  client.get(QStringLiteral("/v1/me"), {}, w.callback());
  // No event loop has run yet, so this shows that get returns before its callback is called.
  QCOMPARE(w.calls, 0);  // never synchronously
  const ApiResponse r = w.wait();
  QCOMPARE(r.status, 0);
  QCOMPARE(r.error, word);
  // The account probe's base change takes the same check.
  client.setBaseUrl(QUrl(QStringLiteral("http://10.0.0.1")));
  Waiter<ApiResponse> w2;
  client.get(QStringLiteral("/v1/me"), {}, w2.callback());
  QCOMPARE(w2.wait().error, QStringLiteral("network"));
}

void TestRestClients::noAddressConfigured()
{
  // A build without a built-in address and no DRAVIK_API_BASE: every request says so.
  ApiClient client;
  // Clears the address explicitly, whatever default the client started with.
  client.setBaseUrl(QUrl());
  Waiter<ApiResponse> json;
  client.post(QStringLiteral("/v1/auth/device"), {}, {}, json.callback());
  QCOMPARE(json.wait().error, QStringLiteral("not_configured"));
  Waiter<ApiResponse> raw;
  client.postRaw(QStringLiteral("/v1/feedback"), {}, "x", QStringLiteral("text/plain"), {},
                 raw.callback());
  QCOMPARE(raw.wait().error, QStringLiteral("not_configured"));
  QBuffer device;
  device.setData("abc");
  device.open(QIODevice::ReadOnly);
  Waiter<ApiResponse> put;
  // Nothing was started, so the canceller is empty and a caller has to test it before use. The
  // failure still arrives through the callback.
  const ApiClient::Canceller cancel = client.putRaw(
      QStringLiteral("/u"), {}, &device, 3, QStringLiteral("image/png"), {}, put.callback());
  QVERIFY(!cancel);
  QCOMPARE(put.wait().error, QStringLiteral("not_configured"));
}

void TestRestClients::urlJoining()
{
  qputenv("DRAVIK_API_BASE", "");
  QCOMPARE(ApiClient::defaultBaseUrl().toString(), QString());
  ApiClient client;
  // The base may end in a slash or not and may carry a path; joining must give exactly one slash
  // and keep the prefix.
  client.setBaseUrl(QUrl(QStringLiteral("https://h.test/")));
  QCOMPARE(client.urlFor(QStringLiteral("/v1/me"), true).path(), QStringLiteral("/v1/me"));
  client.setBaseUrl(QUrl(QStringLiteral("https://h.test/api/")));
  // The query has to be split from the path; kept as path text, its question mark would be escaped
  // and reach the server as part of the name.
  const QUrl url = client.urlFor(QStringLiteral("/v1/objects?limit=200"), true);
  QCOMPARE(url.path(), QStringLiteral("/api/v1/objects"));
  QCOMPARE(url.query(), QStringLiteral("limit=200"));
  client.setBaseUrl(QUrl(QStringLiteral("https://h.test/api")));
  QCOMPARE(client.urlFor(QStringLiteral("/v1/me"), true).path(), QStringLiteral("/api/v1/me"));
  // Escapes the caller wrote stay as written.
  QCOMPARE(client.urlFor(QStringLiteral("/v1/objects/a%2Fb"), false).toString(QUrl::FullyEncoded),
           QStringLiteral("https://h.test/api/v1/objects/a%2Fb"));
}

void TestRestClients::headersAndDecoding()
{
  RawHttpServer server;
  qputenv("DRAVIK_API_BASE", server.base());
  ApiClient client;
  server.enqueue(401, R"({"error":"unauthorized"})");
  server.enqueue(204, "", "");
  server.enqueue(200, "[1,2]");
  Waiter<ApiResponse> a, b, c;
  client.get(QStringLiteral("/v1/me"), "tok", a.callback());
  QCOMPARE(a.wait().status, 401);
  QCOMPARE(a.value->error, QStringLiteral("unauthorized"));
  QCOMPARE(server.requests[0].headers.value("authorization"), QByteArray("Bearer tok"));
  QVERIFY(server.requests[0].headers.value("user-agent").startsWith("Dravik/"));
  QCOMPARE(server.requests[0].headers.value("accept"), QByteArray("application/json"));
  QVERIFY(!server.requests[0].headers.contains("content-type"));
  client.remove(QStringLiteral("/v1/me"), {}, b.callback());
  QVERIFY(b.wait().ok());
  QVERIFY(b.value->error.isEmpty());
  QVERIFY(b.value->json.isEmpty());
  QVERIFY(!server.requests[1].headers.contains("authorization"));
  client.post(QStringLiteral("/v1/x"), QJsonObject{{QStringLiteral("a"), 1}}, {}, c.callback());
  QVERIFY(c.wait().ok());
  // The reply is an array, which is valid JSON but not an object: the call succeeds with an empty
  // object.
  QVERIFY(c.value->json.isEmpty());
  QCOMPARE(server.requests[2].body, QByteArray(R"({"a":1})"));
  QCOMPARE(server.requests[2].headers.value("content-type"), QByteArray("application/json"));
  // An empty callback still sends.
  server.enqueue(200, "{}");
  client.get(QStringLiteral("/v1/ping"), {}, {});
  QVERIFY(QTest::qWaitFor([&] { return server.requests.size() == 4; }, 5000));
}

void TestRestClients::redirectAndHtmlErrors()
{
  RawHttpServer server;
  qputenv("DRAVIK_API_BASE", server.base());
  ApiClient client;
  // Following this would leave the scripted server for port 1; the status 302 below shows that the
  // client stays with the first reply.
  server.enqueue(302, "", "", "Location: http://127.0.0.1:1/elsewhere\r\n");
  server.enqueue(502, "<html>bad gateway</html>", "text/html");
  Waiter<ApiResponse> a, b;
  client.get(QStringLiteral("/v1/me"), {}, a.callback());
  QCOMPARE(a.wait().status, 302);
  QVERIFY(!a.value->ok());
  QVERIFY(a.value->error.isEmpty());
  client.get(QStringLiteral("/v1/me"), {}, b.callback());
  // The page holds no error word, so one is made from the status, and the raw body is kept for the
  // caller.
  QCOMPARE(b.wait().error, QStringLiteral("http_502"));
  QVERIFY(b.value->json.isEmpty());
  QCOMPARE(b.value->body, QByteArray("<html>bad gateway</html>"));
}

void TestRestClients::putRawStreamsAndCancels()
{
  RawHttpServer server;
  qputenv("DRAVIK_API_BASE", server.base());
  ApiClient client;
  QByteArray data(4 << 20, 'x');
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  server.enqueue(200, R"({"etag":"e1"})");
  Waiter<ApiResponse> w;
  qint64 lastSent = 0;
  auto cancel = client.putRaw(
      QStringLiteral("/v1/objects/o/parts/1"), "t", &buffer, data.size(),
      QStringLiteral("application/octet-stream"), [&](qint64 sent, qint64) { lastSent = std::max(lastSent, sent); },
      w.callback());
  QVERIFY(w.wait().ok());
  QVERIFY(w.value->body.isEmpty());
  QCOMPARE(server.requests[0].method, QByteArray("PUT"));
  QCOMPARE(server.requests[0].body.size(), data.size());
  QCOMPARE(lastSent, qint64(data.size()));
  cancel();
  cancel();  // after the finish: nothing happens

  // A server that never answers: the canceller aborts and the word is "cancelled".
  QTcpServer silent;
  // Connections are accepted but nothing is read or written, so the request stays open until it is
  // cancelled.
  silent.listen(QHostAddress::LocalHost);
  client.setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort())));
  buffer.seek(0);
  Waiter<ApiResponse> c;
  auto cancel2 = client.putRaw(QStringLiteral("/v1/x"), {}, &buffer, data.size(),
                               QStringLiteral("application/octet-stream"), {}, c.callback());
  // Cancelling has to hit a request in flight, so the connection must be there first.
  QTRY_VERIFY(silent.hasPendingConnections());
  cancel2();
  QCOMPARE(c.wait().error, QStringLiteral("cancelled"));
  QCOMPARE(c.calls, 1);
}

void TestRestClients::destroyedClientDropsCallbacks()
{
  // Declared outside the block so that it outlives the client; otherwise its closing could end the
  // request first.
  QTcpServer silent;
  silent.listen(QHostAddress::LocalHost);
  qputenv("DRAVIK_API_BASE", QByteArray("http://127.0.0.1:") + QByteArray::number(silent.serverPort()));
  int calls = 0;
  {
    ApiClient client;
    client.get(QStringLiteral("/v1/me"), {}, [&](const ApiResponse&) { ++calls; });
    QTRY_VERIFY(silent.hasPendingConnections());
  }
  // Gives a late callback the chance to run; without this the count would be 0 in any case.
  QTest::qWait(50);
  QCOMPARE(calls, 0);
}

void TestRestClients::accountReplyChecks_data()
{
  QTest::addColumn<QString>("operation");
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("json");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<QString>("error");
  const QByteArray user = R"("user":{"id":"u","email":"a@b.c","name":"A"})";
  // Status 200 is not enough: a reply without the fields the operation needs turns into
  // bad_response, a word the server did not send.
  QTest::newRow("verify without user") << "verify" << 200
                                       << QByteArray(R"({"access_token":"a","refresh_token":"r"})")
                                       << false << "bad_response";
  QTest::newRow("verify complete") << "verify" << 200
                                   << QByteArray(R"({"access_token":"a","refresh_token":"r",)" + user + "}")
                                   << true << "";
  QTest::newRow("refresh without new refresh token")
      << "refresh" << 200 << QByteArray(R"({"access_token":"a"})") << false << "bad_response";
  // Pending is a normal state of polling and carries no tokens, so it must not fall under the
  // check for missing fields.
  QTest::newRow("device poll pending needs nothing")
      << "deviceToken" << 200 << QByteArray(R"({"status":"pending"})") << true << "";
  QTest::newRow("device poll refused keeps the word")
      << "deviceToken" << 400 << QByteArray(R"({"error":"access_denied"})") << false
      << "access_denied";
  QTest::newRow("rate limited") << "requestCode" << 429
                                << QByteArray(R"({"error":"rate_limited","retry_after":30})")
                                << false << "rate_limited";
  QTest::newRow("logout accepts empty 204") << "logout" << 204 << QByteArray() << true << "";
  QTest::newRow("me without user") << "me" << 200 << QByteArray("{}") << false << "bad_response";
}

void TestRestClients::accountReplyChecks()
{
  QFETCH(QString, operation);
  QFETCH(int, status);
  QFETCH(QByteArray, json);
  QFETCH(bool, ok);
  QFETCH(QString, error);
  RawHttpServer server;
  qputenv("DRAVIK_API_BASE", server.base());
  ApiClient api;
  AccountClient client(&api);
  server.enqueue(status, json, json.isEmpty() ? QByteArray() : QByteArray("application/json"));
  Waiter<AccountReply> w;
  if (operation == QLatin1String("verify"))
    client.verify(QStringLiteral("a@b.c"), QStringLiteral("1"), QStringLiteral("pc"), w.callback());
  else if (operation == QLatin1String("refresh"))
    client.refresh("r", w.callback());
  else if (operation == QLatin1String("deviceToken"))
    client.deviceToken(QStringLiteral("d"), w.callback());
  else if (operation == QLatin1String("requestCode"))
    client.requestCode(QStringLiteral("a@b.c"), w.callback());
  else if (operation == QLatin1String("logout"))
    client.logout("r", w.callback());
  else
    client.me("t", w.callback());
  const AccountReply reply = w.wait();
  QCOMPARE(reply.ok, ok);
  QCOMPARE(reply.error, error);
  if (operation == QLatin1String("requestCode")) QCOMPARE(reply.retryAfter, 30);
  if (operation == QLatin1String("deviceToken") && ok) QVERIFY(reply.pending);
}

void TestRestClients::accountRequestsTrimAndAvatarLimit()
{
  RawHttpServer server;
  qputenv("DRAVIK_API_BASE", server.base());
  ApiClient api;
  AccountClient client(&api);
  server.enqueue(200, "{}");
  Waiter<AccountReply> a;
  client.verify(QStringLiteral("  a@b.c "), QStringLiteral(" 123456 "), QStringLiteral(" pc "),
                a.callback());
  a.wait();
  const QJsonObject body = bodyOf(server.requests[0]);
  QCOMPARE(body.value(QStringLiteral("email")).toString(), QStringLiteral("a@b.c"));
  QCOMPARE(body.value(QStringLiteral("code")).toString(), QStringLiteral("123456"));
  QCOMPARE(body.value(QStringLiteral("device_name")).toString(), QStringLiteral(" pc "));
  QCOMPARE(server.requests[0].target, QByteArray("/v1/auth/verify"));

  // 2097152 is 2 x 1024 x 1024 bytes, the largest picture accepted; one byte more is refused, and
  // so is an empty one.
  const QList<QPair<int, bool>> sizes = {{2097152, true}, {2097153, false}, {0, false}};
  for (const auto& [size, ok] : sizes) {
    server.enqueue(200, QByteArray(size, 'p'), "image/png");
    Waiter<AccountReply> w;
    client.avatar("t", w.callback());
    QCOMPARE(w.wait().ok, ok);
    if (ok) QCOMPARE(w.value->avatar.size(), size);
  }
  // Fractions are handled in two ways: the avatar version is cut to 7, while an expires_in of 1.5
  // is not taken and reads as 0.
  const AccountReply fraction =
      parseAccountReply(jsonResponse(200, R"({"user":{"id":"u","avatar_version":7.9},"expires_in":1.5})"));
  QCOMPARE(fraction.avatarVersion, qint64(7));
  QCOMPARE(fraction.expiresIn, 0);
  QVERIFY(fraction.hasUser);
}

void TestRestClients::cloudPathsAndBodies()
{
  // Only unreserved characters pass unchanged. The slash has to be escaped or it would split the
  // path, and the last character becomes its three UTF-8 bytes.
  QCOMPARE(encodePathId(QStringLiteral("a/b c-._~中")),
           QStringLiteral("a%2Fb%20c-._~%E4%B8%AD"));
  // An explicit null differs from a missing key: null asks for no expiry, whereas a field the
  // update does not touch is left out, as the empty update below shows.
  cloud::ShareUpdate never;
  never.setExpiry = true;
  never.neverExpires = true;
  QVERIFY(shareUpdateBody(never).value(QStringLiteral("expires_at")).isNull());
  QVERIFY(shareUpdateBody(never).contains(QStringLiteral("expires_at")));
  cloud::ShareUpdate days;
  days.setExpiry = true;
  days.expiresInDays = 30;
  days.passwordMode = cloud::ShareUpdate::RemovePassword;
  const QJsonObject d = shareUpdateBody(days);
  QCOMPARE(d.value(QStringLiteral("expires_in_days")).toInt(), 30);
  QVERIFY(d.value(QStringLiteral("password")).isNull() && d.contains(QStringLiteral("password")));
  QVERIFY(shareUpdateBody(cloud::ShareUpdate()).isEmpty());

  RawHttpServer server;
  qputenv("DRAVIK_API_BASE", server.base());
  ApiClient api;
  CloudClient client(&api);
  server.enqueue(200, R"({"id":"s1","url":"https://x/s/s1"})");
  server.enqueue(200, R"({"id":"s2","url":"https://x/s/s2"})");
  server.enqueue(200, "{}");
  server.enqueue(200, "{}");
  Waiter<CloudReply> a, b, c, f;
  // 0 days is sent as null, and a password that is not given is left out of the body.
  client.createShare("t", QStringLiteral("o/1"), 0, QString(), a.callback());
  QVERIFY(a.wait().ok);
  client.createShare("t", QStringLiteral("o"), 7, QString(), b.callback());
  QCOMPARE(b.wait().shareId, QStringLiteral("s2"));
  client.complete("t", QStringLiteral("o"), {}, c.callback());
  c.wait();
  client.putFrame("t", QStringLiteral("o"), 2, QByteArray("\xFF\xD8\xFFjpeg"), f.callback());
  QVERIFY(f.wait().ok);
  QCOMPARE(server.requests[0].target, QByteArray("/v1/objects/o%2F1/share"));
  QVERIFY(bodyOf(server.requests[0]).value(QStringLiteral("expires_in_days")).isNull());
  QVERIFY(!bodyOf(server.requests[0]).contains(QStringLiteral("password")));
  QCOMPARE(bodyOf(server.requests[1]).value(QStringLiteral("expires_in_days")).toInt(), 7);
  QVERIFY(bodyOf(server.requests[2]).value(QStringLiteral("parts")).isArray());
  QCOMPARE(server.requests[3].target, QByteArray("/v1/objects/o/frames/2"));
  QCOMPARE(server.requests[3].headers.value("content-type"), QByteArray("image/jpeg"));
}

void TestRestClients::cloudReplyParsing()
{
  // Seconds, like the times in the JSON; the parsed times that are plain integers come out in
  // milliseconds.
  const qint64 now = 1000000;
  const CloudReply mode = parseCloudReply(jsonResponse(200, R"({"id":"o","mode":"multipart"})"), now);
  QCOMPARE(mode.partSize, qint64(0));
  // Fields are still read from a failed reply. 5.9 seconds is cut to 5 before the conversion,
  // which gives 5000 ms, not 5900.
  const CloudReply share = parseCloudReply(
      jsonResponse(400, R"({"error":"x","id":"s","url":"u","expires_at":5.9,"has_password":true})"),
      now);
  QVERIFY(!share.ok);
  QCOMPARE(share.shareId, QStringLiteral("s"));
  QCOMPARE(share.expiresAt, qint64(5000));
  QVERIFY(share.hasPassword);
  // For o1 the disabled share is passed over, e expires exactly at now and counts as expired, and
  // A is the first of the two that are left. The only share of o2 ran out long ago. An object
  // without id stays in the list, a notice without object_id does not.
  const QByteArray list = R"({"objects":[
      {"id":"o1","name":"n","size":12.7,"shares":[
        {"id":"d","disabled":true},{"id":"e","expires_at":1000000},
        {"id":"A","url":"ua","views":3},{"id":"B"}]},
      {"id":"o2","shares":[{"id":"x","expires_at":10}],"blocked":{"state":"removed","categories":["c"],"at":7}},
      {"name":"no id"}],
    "notices":[{"name":"without id"},{"object_id":"o2","name":"n","at":1.9,"categories":["c"]}]})";
  const CloudReply r = parseCloudReply(jsonResponse(200, list), now);
  QCOMPARE(r.items.size(), 3);
  QCOMPARE(r.items[0].shareId, QStringLiteral("A"));
  QCOMPARE(r.items[0].views, 3);
  QVERIFY(!r.items[0].shareExpiresAt.isValid());
  QCOMPARE(r.items[0].size, qint64(12));
  QVERIFY(r.items[1].shareId.isEmpty());
  QCOMPARE(r.items[1].blockState, QStringLiteral("removed"));
  QCOMPARE(r.items[1].blockedAt.toSecsSinceEpoch(), qint64(7));
  QCOMPARE(r.items[2].createdAt.toSecsSinceEpoch(), qint64(0));
  QCOMPARE(r.notices.size(), 1);
  QCOMPARE(r.notices[0].at, qint64(1000));
}

void TestRestClients::hostileTimesAndCounts_data()
{
  QTest::addColumn<QByteArray>("value");
  QTest::addColumn<qint64>("ms");  // what expires_at and notices[].at read as
  QTest::addColumn<int>("count");  // what views and part_number read as
  QTest::newRow("ordinary") << QByteArray("1700000000") << qint64(1700000000000) << 1700000000;
  QTest::newRow("fraction") << QByteArray("12.9") << qint64(12000) << 12;
  // The last second of the year 9999 is still accepted as a time; the next row is one second later
  // and reads as 0. As a count it is beyond int.
  QTest::newRow("year 9999") << QByteArray("253402300799") << qint64(253402300799000) << 0;
  QTest::newRow("past year 9999") << QByteArray("253402300800") << qint64(0) << 0;
  QTest::newRow("times 1000 overflows") << QByteArray("9.2e15") << qint64(0) << 0;
  // The number itself fits a signed 64-bit integer, whose limit is about 9.22e18, but a thousand
  // times as much does not, so the range has to be checked before multiplying.
  QTest::newRow("near the 64-bit limit") << QByteArray("9.2e18") << qint64(0) << 0;
  // Far outside the 64-bit range; C++ leaves such a conversion from double undefined, so the check
  // has to be made on the double.
  QTest::newRow("1e300") << QByteArray("1e300") << qint64(0) << 0;
  QTest::newRow("-1e300") << QByteArray("-1e300") << qint64(0) << 0;
  QTest::newRow("before year 1") << QByteArray("-62135596801") << qint64(0) << 0;
  // A valid time in 2038 that is one too large for int, so only the count falls back to 0.
  QTest::newRow("int limit + 1") << QByteArray("2147483648") << qint64(2147483648000) << 0;
  // Times before 1970 are kept, counts below 0 are not.
  QTest::newRow("negative") << QByteArray("-3") << qint64(-3000) << 0;
}

void TestRestClients::hostileTimesAndCounts()
{
  QFETCH(QByteArray, value);
  QFETCH(qint64, ms);
  QFETCH(int, count);
  // The same number goes into seven places, so one row covers all these time and count fields at
  // once.
  const QByteArray reply = R"({"id":"s","url":"u","expires_at":)" + value + R"(,"part_number":)" +
                           value + R"(,"notices":[{"object_id":"o","at":)" + value +
                           R"(}],"objects":[{"id":"o","created_at":)" + value +
                           R"(,"blocked":{"state":"removed","at":)" + value +
                           R"(},"shares":[{"id":"x","views":)" + value + R"(,"expires_at":)" +
                           value + "}]}]}";
  // With now at 0, a time read as 0 or below counts as expired: 12000 ms shows the share, 0 and
  // -3000 hide it.
  const qint64 now = 0;
  const CloudReply r = parseCloudReply(jsonResponse(200, reply), now);
  QCOMPARE(r.expiresAt, ms);
  QCOMPARE(r.partNumber, count);
  QCOMPARE(r.notices.size(), 1);
  QCOMPARE(r.notices[0].at, ms);
  QCOMPARE(r.items.size(), 1);
  QCOMPARE(r.items[0].createdAt.toMSecsSinceEpoch(), ms);
  QCOMPARE(r.items[0].blockedAt.toMSecsSinceEpoch(), ms);
  // A share is shown only while it has not expired.
  if (ms / 1000 > now) {
    QCOMPARE(r.items[0].views, count);
    QCOMPARE(r.items[0].shareExpiresAt.toMSecsSinceEpoch(), ms);
  } else {
    QVERIFY(r.items[0].shareId.isEmpty());
  }
}

QTEST_GUILESS_MAIN(TestRestClients)
#include "tst_restclients.moc"
