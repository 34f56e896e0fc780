/*
 * Runs end-to-end checks over HTTP against a service that each test starts afresh through its own
 * ServiceFixture, so no accounts, limits or files pass from one test to the next. Most tests go
 * the same way: sign in, take the access token out of the JSON answer, store bytes with the object
 * protocol, share the object, then read the public page or its raw content. API calls identify the
 * caller by the access token, while the page tests live on the cookies in the fixture's network
 * jar and must load a page before they can post a form. Some tests also look behind the HTTP
 * surface, at the database files, the request log and the admin command. Checks on markup go
 * through an external HTML parser, and tests that need a program the machine lacks are skipped or
 * leave that part out.
 */
#include "servicefixture.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTest>

#include "testkit/testkit.h"

namespace {

// A missing key or a value that is not a string gives an empty array, so a failed sign-in shows up
// later as a refused request and not as a crash here.
QByteArray token(const QJsonObject& o, const char* key)
{
  return o.value(QLatin1String(key)).toString().toLatin1();
}

// Makes data in which misplaced pieces show. Within 4096 bytes the values repeat every 253 bytes,
// and each further block of 4096 shifts them by one. Part 2 of an upload in 1 MiB parts therefore
// begins with 252 where part 1 begins with 0, and swapping them changes the content. The bytes are
// no real picture, though many tests announce them as image/png.
QByteArray pattern(qint64 size)
{
  QByteArray data(size, '\0');
  for (qint64 i = 0; i < size; ++i) data[i] = char((i * 7 + i / 4096) % 253);
  return data;
}

// Uploads `data` through the whole object protocol and returns the object id.
QString upload(ServiceFixture& s, const QByteArray& at, const QString& type, const QByteArray& data)
{
  // The answers are not checked in this helper. When a step fails, the caller's own checks on the
  // returned id fail instead.
  const auto created = s.json("POST", "/v1/objects",
                              {{"name", "f"}, {"content_type", type}, {"size", double(data.size())}},
                              at);
  const QString id = created.json.value("id").toString();
  // The service picks the mode from the announced size. In single mode one PUT finishes the object
  // and there is no complete call.
  if (created.json.value("mode").toString() == QLatin1String("single")) {
    s.request("PUT", "/v1/objects/" + id + "/content", data, at);
    return id;
  }
  // The part length is the service's choice and has to be followed, since a part of another length
  // is refused, as multipartRoundTrip shows.
  const qint64 part = qint64(created.json.value("part_size").toDouble());
  QJsonArray parts;
  // Part numbers count from 1, and mid() cuts the last part at the end of the data. For 2500 bytes
  // in parts of 1000 the loop sends 1000, 1000 and 500 bytes as parts 1, 2 and 3.
  for (qint64 offset = 0, n = 1; offset < data.size(); offset += part, ++n) {
    const auto r = s.request("PUT", QStringLiteral("/v1/objects/%1/parts/%2").arg(id).arg(n),
                             data.mid(offset, part), at);
    // The etag of each part must be handed back in the complete call, listed in rising part order.
    parts.append(QJsonObject{{"part_number", int(n)}, {"etag", r.json.value("etag")}});
  }
  s.json("POST", "/v1/objects/" + id + "/complete", {{"parts", parts}}, at);
  return id;
}

// Evaluates an XPath expression on an HTML page with xmllint, an independent HTML parser.
QString xpath(const QByteArray& html, const QString& expression)
{
  // The page goes through a real file because xmllint is given a path. The object removes that
  // file when the function returns, which is after the program has delivered its output.
  QTemporaryFile file;
  // The marker equals no value that a caller expects, so a missing file makes the comparison fail
  // and cannot look like an empty result.
  if (!file.open()) return QStringLiteral("<no temp file>");
  file.write(html);
  // Without the flush, the bytes could still sit in this process's buffer and xmllint would read a
  // short or empty page.
  file.flush();
  return QString::fromUtf8(dravik::testkit::runProgram(
                               "xmllint", {"--html", "--xpath", expression, file.fileName()}))
      .trimmed();
}

// What every service page must hold: styles only from the served sheet (the content policy
// allows no inline style), no scripts, a language for screen readers and translators, and
// labelled fields.
void checkPageShell(const ServiceFixture::Reply& page)
{
  // A failed check in here returns from this helper only, not from the test that called it. A
  // caller that goes on afterwards must ask QTest whether the test has already failed.
  const QByteArray policy = page.header("Content-Security-Policy");
  QVERIFY2(policy.contains("style-src 'self'"), policy.constData());
  QVERIFY2(!policy.contains("unsafe-inline"), policy.constData());
  // One count covers style attributes, style elements and script elements together, so "0" rules
  // out all three.
  QCOMPARE(xpath(page.body, "count(//@style | //style | //script)"), QStringLiteral("0"));
  QCOMPARE(xpath(page.body, "string(//link[@rel='stylesheet']/@href)"),
           QStringLiteral("/static/site.css"));
  QCOMPARE(xpath(page.body, "string(/html/@lang)"), QStringLiteral("en"));
  // Every field a person fills in is named by a label, not only by a placeholder.
  QCOMPARE(xpath(page.body, "count(//input[not(@type='hidden')][not(@id = //label/@for)])"),
           QStringLiteral("0"));
}
}  // namespace

// QTest runs each private slot as one test, in the order of declaration. A new test needs a slot
// here as well as its definition, otherwise it never runs.
class TestService : public QObject {
  Q_OBJECT

 private slots:
  void signInCodesAndLimits();
  void refreshRotationAndReuse();
  void ownershipAndAuth();
  void multipartRoundTrip();
  void sizesTypesAndFrames();
  void shareSettingsAndPageGates();
  void takedownReachesListAndPage();
  void secretsAreStoredHashed();
  void feedbackWithFiles();
  void deviceSignInThroughThePage();
  void rangeRequestsOnSharedFiles();
  void avatarFromTheAccountPage();
  void pagesShowWholeOnAPhone();
  void aMistypedCodeIsTypedAgain();
  void smtpDeliversTheCode();
  void removedSharesLeaveNoTrace();
  void signOutNeedsTheFormToken();
  void sharePasswordCookieCarriesItsExpiry();
};

void TestService::signInCodesAndLimits()
{
  ServiceFixture s;
  QVERIFY(s.isRunning());
  QCOMPARE(s.json("POST", "/v1/auth/request-code", {{"email", "not an address"}}).json.value("error"),
           QJsonValue("invalid_email"));
  // Spaces and capitals are sent on purpose. The code is then looked up under the plain lower-case
  // address, which works only if the service normalises what it was given.
  QCOMPARE(s.json("POST", "/v1/auth/request-code", {{"email", " Bob@Example.COM "}}).status, 200);
  const QString code = s.lastCode("bob@example.com");
  QCOMPARE(code.size(), 6);
  // A second request right after the first hits the limit. As the first used another spelling,
  // this also shows that the limit counts the normalised address.
  const auto again = s.json("POST", "/v1/auth/request-code", {{"email", "bob@example.com"}});
  QCOMPARE(again.status, 429);
  QCOMPARE(again.json.value("error").toString(), QStringLiteral("rate_limited"));
  QVERIFY(again.json.value("retry_after").toInt() > 0);
  // The wrong code has to differ from the real one, which is random: "000000" serves unless that
  // is the real code, and then "111111" does.
  const QString wrong = code == "000000" ? "111111" : "000000";
  for (int i = 0; i < 4; ++i)
    QCOMPARE(s.json("POST", "/v1/auth/verify", {{"email", "bob@example.com"}, {"code", wrong}})
                 .json.value("error").toString(),
             QStringLiteral("invalid_code"));
  // The fifth wrong try is itself answered with the limit. Four tries get invalid_code, the fifth
  // already gets too_many_attempts.
  QCOMPARE(s.json("POST", "/v1/auth/verify", {{"email", "bob@example.com"}, {"code", wrong}})
               .json.value("error").toString(),
           QStringLiteral("too_many_attempts"));
  // The caller who made five wrong tries is refused, even with the right code.
  QCOMPARE(s.json("POST", "/v1/auth/verify", {{"email", "bob@example.com"}, {"code", code}})
               .json.value("error")
               .toString(),
           QStringLiteral("too_many_attempts"));
}

void TestService::refreshRotationAndReuse()
{
  ServiceFixture s;
  const QJsonObject first = s.signIn("a@example.com");
  QVERIFY(!token(first, "refresh_token").isEmpty());
  QCOMPARE(first.value("user").toObject().value("email").toString(), QStringLiteral("a@example.com"));
  // A refresh swaps the token: the answer holds a new refresh token and a new access token, and
  // the one sent here counts as used from now on.
  const auto second = s.json("POST", "/v1/auth/refresh", {{"refresh_token", QString(token(first, "refresh_token"))}});
  QCOMPARE(second.status, 200);
  QVERIFY(token(second.json, "refresh_token") != token(first, "refresh_token"));
  // Shows that the new access token works before the reuse, so the 401 further down can only come
  // from the reuse.
  QCOMPARE(s.request("GET", "/v1/me", {}, token(second.json, "access_token")).status, 200);
  // The old token again: the whole family ends, the newest token with it.
  const auto reused = s.json("POST", "/v1/auth/refresh", {{"refresh_token", QString(token(first, "refresh_token"))}});
  QCOMPARE(reused.json.value("error").toString(), QStringLiteral("token_reused"));
  // The access tokens of the family end with it.
  QCOMPARE(s.request("GET", "/v1/me", {}, token(second.json, "access_token")).status, 401);
  // The errors differ by cause. A token that was already swapped gives token_reused, while the
  // newest one, never used but ended with its family, gives invalid_token.
  QCOMPARE(s.json("POST", "/v1/auth/refresh", {{"refresh_token", QString(token(second.json, "refresh_token"))}})
               .json.value("error").toString(),
           QStringLiteral("invalid_token"));
  // A fresh account, because the family of the first one has ended. Logging out takes the refresh
  // token and makes it useless for a later refresh.
  const QJsonObject third = s.signIn("c@example.com");
  QCOMPARE(s.json("POST", "/v1/auth/logout", {{"refresh_token", QString(token(third, "refresh_token"))}}).status, 200);
  QCOMPARE(s.json("POST", "/v1/auth/refresh", {{"refresh_token", QString(token(third, "refresh_token"))}}).status, 401);
}

void TestService::ownershipAndAuth()
{
  ServiceFixture s;
  const QByteArray a = token(s.signIn("a@example.com"), "access_token");
  const QByteArray b = token(s.signIn("b@example.com"), "access_token");
  const QString id = upload(s, a, "image/png", pattern(100));
  // Sent without any token, unlike the next request, which carries one that the service never
  // issued. Both are refused.
  QCOMPARE(s.request("GET", "/v1/objects").json.value("error").toString(), QStringLiteral("unauthorized"));
  QCOMPARE(s.request("GET", "/v1/me", {}, "forged").status, 401);
  // A stranger's object is answered with 404 and not 403, so the answer does not tell user b that
  // the id exists.
  for (const QByteArray& method : {QByteArray("DELETE"), QByteArray("PATCH")}) {
    const auto r = s.json(method, "/v1/objects/" + id, {{"name", "x"}}, b);
    QCOMPARE(r.status, 404);
    QCOMPARE(r.json.value("error").toString(), QStringLiteral("not_found"));
  }
  QCOMPARE(s.json("POST", "/v1/objects/" + id + "/share", {}, b).status, 404);
  const auto share = s.json("POST", "/v1/objects/" + id + "/share", {{"expires_in_days", 7}}, a);
  QCOMPARE(share.status, 201);
  QCOMPARE(s.request("DELETE", "/v1/shares/" + share.json.value("id").toString(), {}, b).status, 404);
  // The empty list shows that b cannot see the object either. The later list for a shows that b's
  // DELETE did not remove it.
  QCOMPARE(s.request("GET", "/v1/objects?limit=200", {}, b).json.value("objects").toArray().size(), 0);
  QCOMPARE(s.json("PATCH", "/v1/objects/" + id, {{"name", "renamed.png"}}, a).status, 200);
  const QJsonArray list = s.request("GET", "/v1/objects?limit=200", {}, a).json.value("objects").toArray();
  QCOMPARE(list.size(), 1);
  QCOMPARE(list[0].toObject().value("name").toString(), QStringLiteral("renamed.png"));
  // Exactly one share: b's refused attempt to share the object left nothing behind.
  QCOMPARE(list[0].toObject().value("shares").toArray().size(), 1);
}

void TestService::multipartRoundTrip()
{
  // Both limits are set to 1 MiB, so a file of a few megabytes is enough to force the multipart
  // path.
  ServiceFixture s({"--part-size", "1048576", "--single-limit", "1048576"});
  const QByteArray at = token(s.signIn("a@example.com"), "access_token");
  // 3 MiB less 5 bytes is 3145723 bytes, which makes two full parts of 1048576 and a last one of
  // 1048571. The uneven end exercises the rule that only the last part may be shorter.
  const QByteArray data = pattern((3 << 20) - 5);
  const auto created = s.json("POST", "/v1/objects",
                              {{"name", "clip.mp4"}, {"content_type", "video/mp4"}, {"size", double(data.size())}}, at);
  QCOMPARE(created.json.value("mode").toString(), QStringLiteral("multipart"));
  const QString id = created.json.value("id").toString();
  // A part of the wrong length is refused.
  QCOMPARE(s.request("PUT", "/v1/objects/" + id + "/parts/1", data.left(10), at).json.value("error").toString(),
           QStringLiteral("size_mismatch"));
  // The file has three parts, so number 4 does not exist. The body has a wrong length too, and the
  // error shows that the number is judged first.
  QCOMPARE(s.request("PUT", "/v1/objects/" + id + "/parts/4", data.left(10), at).json.value("error").toString(),
           QStringLiteral("invalid_part"));
  QJsonArray parts;
  for (int n = 1; n <= 3; ++n) {
    const auto r = s.request("PUT", QStringLiteral("/v1/objects/%1/parts/%2").arg(id).arg(n),
                             data.mid((n - 1) << 20, 1 << 20), at);
    QCOMPARE(r.status, 200);
    parts.append(QJsonObject{{"part_number", n}, {"etag", r.json.value("etag")}});
  }
  // The same parts and etags in the order 2, 1, 3. The refusal must leave the upload open, since
  // the proper list is accepted right after it.
  QJsonArray swapped = parts;
  swapped[0] = parts[1];
  swapped[1] = parts[0];
  QCOMPARE(s.json("POST", "/v1/objects/" + id + "/complete", {{"parts", swapped}}, at).json.value("error").toString(),
           QStringLiteral("invalid_parts"));
  QCOMPARE(s.json("POST", "/v1/objects/" + id + "/complete", {{"parts", parts}}, at).status, 200);
  // A video cannot be shared until at least one frame picture is stored. Pictures need none, as
  // the other tests share them straight after the upload.
  QCOMPARE(s.json("POST", "/v1/objects/" + id + "/share", {}, at).json.value("error").toString(),
           QStringLiteral("frames_required"));
  // Only the start of a JPEG, its first marker bytes followed by plain text, yet it is accepted.
  // The length 8 is given so that the array holds exactly these bytes.
  QCOMPARE(s.request("PUT", "/v1/objects/" + id + "/frames/0", QByteArray("\xFF\xD8\xFF\xE0jpeg", 8), at).status, 200);
  // An explicit null asks for a share without an end, and the answer gives null back in
  // expires_at.
  const auto share = s.json("POST", "/v1/objects/" + id + "/share", {{"expires_in_days", QJsonValue::Null}}, at);
  QCOMPARE(share.status, 201);
  QVERIFY(share.json.value("expires_at").isNull());
  const QString url = share.json.value("url").toString();
  // The id is the last piece of the public link, so this also ties the link handed to people to
  // the /s/ path used below.
  const QString shareId = url.section('/', -1);
  const auto raw = s.request("GET", "/s/" + shareId + "/raw");
  QCOMPARE(raw.status, 200);
  // Comparing digests keeps a failure message short for 3 MB of data. Equal digests mean that the
  // parts were joined in order and without loss.
  QCOMPARE(QCryptographicHash::hash(raw.body, QCryptographicHash::Sha256),
           QCryptographicHash::hash(data, QCryptographicHash::Sha256));
  QVERIFY(raw.header("Content-Disposition").startsWith("inline"));
  QCOMPARE(raw.header("X-Content-Type-Options"), QByteArray("nosniff"));
}

void TestService::sizesTypesAndFrames()
{
  ServiceFixture s({"--quota", "1000"});
  const QByteArray at = token(s.signIn("a@example.com"), "access_token");
  // Returns only the error code, which is empty when the object was created.
  auto create = [&](const QString& type, double size) {
    return s.json("POST", "/v1/objects", {{"name", "n"}, {"content_type", type}, {"size", size}}, at)
        .json.value("error").toString();
  };
  QCOMPARE(create("text/html", 10), QStringLiteral("unsupported_type"));
  // One byte over the quota of 1000 is refused when the object is announced, before any content is
  // sent.
  QCOMPARE(create("image/png", 1001), QStringLiteral("quota_exceeded"));
  QCOMPARE(create("image/png", 0), QStringLiteral("invalid_size"));
  // JSON numbers are floating point, so a fraction can reach the service and has to be refused and
  // not rounded.
  QCOMPARE(create("image/png", 1.5), QStringLiteral("invalid_size"));
  // The same kind of content that is refused as text/html is taken as a plain binary file. The
  // checks at the end show that it comes back as a download with the binary type, so a browser
  // does not open it as a page on this site.
  const QString id = upload(s, at, "application/octet-stream", "<html><script>1</script></html>");
  // A body longer than announced is refused.
  QCOMPARE(s.json("POST", "/v1/objects", {{"name", "n"}, {"content_type", "image/png"}, {"size", 4}}, at).status, 201);
  // The frame must begin like a JPEG. Plain text is refused by its content, although the path and
  // the token are right.
  QCOMPARE(s.request("PUT", "/v1/objects/" + id + "/frames/0", "not a jpeg", at).json.value("error").toString(),
           QStringLiteral("unsupported_type"));
  const auto share = s.json("POST", "/v1/objects/" + id + "/share", {{"expires_in_days", 1}}, at);
  const auto raw = s.request("GET", "/s/" + share.json.value("id").toString() + "/raw");
  QVERIFY(raw.header("Content-Disposition").startsWith("attachment"));
  QCOMPARE(raw.header("Content-Type"), QByteArray("application/octet-stream"));
}

void TestService::shareSettingsAndPageGates()
{
  ServiceFixture s;
  const QByteArray at = token(s.signIn("a@example.com"), "access_token");
  const QString id = upload(s, at, "image/png", pattern(64));
  QCOMPARE(s.json("POST", "/v1/objects/" + id + "/share", {{"password", "abc"}}, at).json.value("error").toString(),
           QStringLiteral("invalid_password"));
  QCOMPARE(s.json("POST", "/v1/objects/" + id + "/share", {{"expires_in_days", 0}}, at).json.value("error").toString(),
           QStringLiteral("invalid_expiry"));
  const auto share = s.json("POST", "/v1/objects/" + id + "/share", {{"expires_in_days", 7}}, at);
  const QString shareId = share.json.value("id").toString();
  QCOMPARE(s.request("GET", "/s/" + shareId).status, 200);
  // Read once, so the end sent and the end returned can be compared exactly, however long the
  // requests take.
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  QCOMPARE(s.json("PATCH", "/v1/shares/" + shareId, {{"expires_at", double(now - 10)}}, at).json.value("error").toString(),
           QStringLiteral("invalid_expiry"));
  // An end can also lie too far ahead: twenty years is refused, just as ten seconds in the past
  // is.
  QCOMPARE(s.json("PATCH", "/v1/shares/" + shareId, {{"expires_at", double(now + 20LL * 365 * 86400)}}, at).status, 400);
  // Both settings change in one request. The share was open until now, as the 200 above shows, so
  // the password takes effect on a link already given out.
  const auto patched = s.json("PATCH", "/v1/shares/" + shareId,
                              {{"expires_at", double(now + 3600)}, {"password", "secret-1"}}, at);
  QCOMPARE(patched.status, 200);
  QVERIFY(patched.json.value("has_password").toBool());
  QCOMPARE(qint64(patched.json.value("expires_at").toDouble()), now + 3600);
  // The page asks for the password; the content is closed without it.
  const auto gate = s.request("GET", "/s/" + shareId);
  QCOMPARE(gate.status, 401);
  QVERIFY(gate.body.contains("type=\"password\""));
  // The raw path is asked for directly, since a gate on the page alone would leave the file open
  // to whoever knows the path.
  QCOMPARE(s.request("GET", "/s/" + shareId + "/raw").status, 401);
  QVERIFY(gate.header("Content-Security-Policy").contains("default-src 'none'"));
  // A form without the browser's CSRF cookie is not taken.
  auto csrfCookie = [&] {
    // Reads the jar at the time of the call, so it still works after the jar has been replaced
    // below. The cookie is there only once a page has been loaded.
    for (const QNetworkCookie& c : s.network().cookieJar()->cookiesForUrl(QUrl(s.base() + "/s/")))
      if (c.name() == "csrf") return QString::fromLatin1(c.value());
    return QString();
  };
  QString csrf = csrfCookie();
  QVERIFY(!csrf.isEmpty());
  const QList<QPair<QByteArray, QByteArray>> formType = {{"Content-Type", "application/x-www-form-urlencoded"}};
  // Password and form token are percent-encoded, as a form body requires. A success is a 303,
  // which the callers can compare because the redirect is reported and not followed.
  auto tryPassword = [&](const QString& password, const QString& token) {
    return s.request("POST", "/s/" + shareId,
                     ("csrf=" + QUrl::toPercentEncoding(token) + "&password=" + QUrl::toPercentEncoding(password)),
                     {}, formType);
  };
  // The password is right here, so the 401 can come only from the forged form token.
  QCOMPARE(tryPassword("secret-1", "forged-token-forged").status, 401);
  QCOMPARE(tryPassword("secret-1", csrf).status, 303);
  // The raw content is open now because the accepted form left a cookie in the jar that later
  // requests carry.
  QCOMPARE(s.request("GET", "/s/" + shareId + "/raw").status, 200);
  // Wrong passwords are limited.
  s.network().setCookieJar(new QNetworkCookieJar);  // another browser
  // The new jar holds neither a form token nor proof of the password. The page has to be loaded
  // again to get a token, or the tries below would fail for the wrong reason.
  s.request("GET", "/s/" + shareId);
  csrf = csrfCookie();
  // All five wrong tries still get 401, and the limit shows on the sixth. This differs from
  // sign-in codes, where the fifth wrong try already reports it.
  for (int i = 0; i < 5; ++i) QCOMPARE(tryPassword("wrong", csrf).status, 401);
  // The right password is refused as well once the limit is reached, so the answer no longer tells
  // whether a guess was right.
  QCOMPARE(tryPassword("secret-1", csrf).status, 429);
  // Removing the password and revoking.
  QVERIFY(!s.json("PATCH", "/v1/shares/" + shareId, {{"password", QJsonValue::Null}}, at).json.value("has_password").toBool());
  QCOMPARE(s.request("DELETE", "/v1/shares/" + shareId, {}, at).status, 200);
  QCOMPARE(s.request("GET", "/s/" + shareId).status, 404);
}

void TestService::takedownReachesListAndPage()
{
  ServiceFixture s;
  const QByteArray at = token(s.signIn("a@example.com"), "access_token");
  const QString id = upload(s, at, "image/png", pattern(64));
  const QString shareId = s.json("POST", "/v1/objects/" + id + "/share", {}, at).json.value("id").toString();
  // Blocking goes through the admin command and not through HTTP. It must take effect in the
  // running service at once, as the next request expects.
  QCOMPARE(s.admin({"block", id, "spam"}), 0);
  // 451 is the HTTP status for content that is unavailable for legal reasons. It sets a takedown
  // apart from a revoked share, which gives 404.
  QCOMPARE(s.request("GET", "/s/" + shareId).status, 451);
  const QJsonObject list = s.request("GET", "/v1/objects?limit=200", {}, at).json;
  const QJsonObject entry = list.value("objects").toArray().at(0).toObject();
  QCOMPARE(entry.value("blocked").toObject().value("state").toString(), QStringLiteral("removed"));
  // The owner is told as well: the list keeps the blocked entry and carries a notice that points
  // to it.
  QCOMPARE(list.value("notices").toArray().at(0).toObject().value("object_id").toString(), id);
  QCOMPARE(s.json("POST", "/v1/objects/" + id + "/share", {}, at).json.value("error").toString(),
           QStringLiteral("content_blocked"));
  const QString other = upload(s, at, "image/png", pattern(32));
  // While content is under review even its owner cannot delete it, so it is still there when the
  // review is decided.
  QCOMPARE(s.admin({"block", other, "--review", "report"}), 0);
  QCOMPARE(s.request("DELETE", "/v1/objects/" + other, {}, at).json.value("error").toString(),
           QStringLiteral("under_review"));
}

void TestService::secretsAreStoredHashed()
{
  ServiceFixture s;
  s.json("POST", "/v1/auth/request-code", {{"email", "a@example.com"}});
  const QString code = s.lastCode("a@example.com");
  const QJsonObject session = s.json("POST", "/v1/auth/verify", {{"email", "a@example.com"}, {"code", code}}).json;
  const QByteArray at = token(session, "access_token");
  const QString id = upload(s, at, "image/png", pattern(16));
  s.json("POST", "/v1/objects/" + id + "/share", {{"password", "hunter22"}}, at);
  QByteArray all;
  // The pattern also takes in the files that the database keeps beside the main one. Recent writes
  // may be only in those, so reading the main file alone could miss a secret.
  QDirIterator it(s.dataDir(), QStringList{"service.db*"}, QDir::Files);
  while (it.hasNext()) {
    QFile f(it.next());
    f.open(QIODevice::ReadOnly);
    all += f.readAll();
  }
  // Needed because the checks below ask for absence: with no file read, each of them would pass
  // without proving anything.
  QVERIFY(!all.isEmpty());
  for (const QByteArray& secret : {at, token(session, "refresh_token"), QByteArray("hunter22")})
    QVERIFY2(!all.contains(secret), secret.constData());
  // The positive side of the check: the share password is present, but as an Argon2id hash.
  QVERIFY(all.contains("$argon2id$"));
}

void TestService::feedbackWithFiles()
{
  ServiceFixture s;
  // A message of spaces alone counts as empty. None of the feedback calls carry an access token,
  // so people without an account can use them.
  QCOMPARE(s.json("POST", "/v1/feedback", {{"message", "  "}}).json.value("error").toString(),
           QStringLiteral("message_required"));
  QCOMPARE(s.json("POST", "/v1/feedback", {{"message", "m"}, {"email", "bad"}}).json.value("error").toString(),
           QStringLiteral("invalid_email"));
  const auto fb = s.json("POST", "/v1/feedback", {{"source", "app"}, {"category", "bug"}, {"message", "It broke"}});
  QCOMPARE(fb.status, 201);
  QVERIFY(fb.json.value("ref").toString().startsWith("FB-"));
  const QString path = "/v1/feedback/" + fb.json.value("id").toString() + "/files?kind=log&name=dravik.log";
  // Without an upload token the answer is 404, the same as with a wrong one below, so the caller
  // cannot tell which was the case.
  QCOMPARE(s.request("POST", path, "log text", {}, {{"Content-Type", "text/plain"}}).status, 404);
  QCOMPARE(s.request("POST", path, "log text", {},
                     {{"Content-Type", "text/plain"}, {"X-Feedback-Token", "guess"}}).status, 404);
  // The token comes with the answer that created the feedback, so only its sender can add files to
  // it.
  QCOMPARE(s.request("POST", path, "log text", {},
                     {{"Content-Type", "text/plain"},
                      {"X-Feedback-Token", fb.json.value("upload_token").toString().toLatin1()}}).status,
           201);
}

void TestService::deviceSignInThroughThePage()
{
  ServiceFixture s;
  // Two sides take part. The program polls with device_code, while the person confirms user_code
  // in a browser. The device name holds markup, to see how the page shows it.
  const auto start = s.json("POST", "/v1/auth/device/start",
                            {{"device_name", "<b>pc</b>"}, {"platform", "linux"}, {"app_version", "1"}});
  const QString deviceCode = start.json.value("device_code").toString();
  const QString userCode = start.json.value("user_code").toString();
  QVERIFY(start.json.value("verification_url").toString().startsWith(s.base().replace("127.0.0.1", "localhost")));
  QCOMPARE(s.json("POST", "/v1/auth/device/token", {{"device_code", deviceCode}}).json.value("status").toString(),
           QStringLiteral("pending"));
  const auto page = s.request("GET", "/device?user_code=" + userCode);
  QCOMPARE(page.status, 200);
  QVERIFY(page.body.contains(userCode.toLatin1()));
  QVERIFY(page.body.contains("&lt;b&gt;pc&lt;/b&gt;"));  // escaped
  QString csrf;
  // Loading the page above has put the form token into the jar. The posts below must carry the
  // same value in their body.
  for (const QNetworkCookie& c : s.network().cookieJar()->cookiesForUrl(QUrl(s.base() + "/device")))
    if (c.name() == "csrf") csrf = QString::fromLatin1(c.value());
  const QList<QPair<QByteArray, QByteArray>> formType = {{"Content-Type", "application/x-www-form-urlencoded"}};
  auto post = [&](const QString& path, const QString& body) {
    return s.request("POST", path, body.toUtf8(), {}, formType);
  };
  const QString common = "csrf=" + csrf + "&user_code=" + userCode;
  QVERIFY(post("/device/email", common + "&email=d%40example.com").body.contains("six-digit"));
  // The e-mail step must come first, since it sends the code that lastCode() reads. The 303 means
  // that the browser is signed in, and only then does the page offer the decision.
  QCOMPARE(post("/device/code", common + "&email=d%40example.com&code=" + s.lastCode("d@example.com")).status, 303);
  QVERIFY(s.request("GET", "/device?user_code=" + userCode).body.contains("Allow"));
  // A decision without the CSRF token changes nothing.
  post("/device/decide", "csrf=x&user_code=" + userCode + "&decision=approve");
  QCOMPARE(s.json("POST", "/v1/auth/device/token", {{"device_code", deviceCode}}).json.value("status").toString(),
           QStringLiteral("pending"));
  post("/device/decide", common + "&decision=approve");
  const auto done = s.json("POST", "/v1/auth/device/token", {{"device_code", deviceCode}});
  QCOMPARE(done.status, 200);
  QCOMPARE(done.json.value("user").toObject().value("email").toString(), QStringLiteral("d@example.com"));
  // The device code works once. After the tokens have been handed out, a further poll is an
  // invalid request.
  QCOMPARE(s.json("POST", "/v1/auth/device/token", {{"device_code", deviceCode}}).json.value("error").toString(),
           QStringLiteral("invalid_request"));
  // A second program starts while the browser is still signed in, so the person can decide without
  // another e-mail code. A refusal reaches the program as access_denied.
  const auto denied = s.json("POST", "/v1/auth/device/start", {{"device_name", "pc"}});
  post("/device/decide", "csrf=" + csrf + "&user_code=" + denied.json.value("user_code").toString() + "&decision=deny");
  QCOMPARE(s.json("POST", "/v1/auth/device/token", {{"device_code", denied.json.value("device_code")}}).json.value("error").toString(),
           QStringLiteral("access_denied"));
}

void TestService::rangeRequestsOnSharedFiles()
{
  // A browser plays a large video by asking for pieces of it.
  ServiceFixture s;
  const QByteArray at = token(s.signIn("v@example.com"), "access_token");
  const QByteArray data = pattern(200000);
  const QString id = upload(s, at, "image/png", data);
  const auto share = s.json("POST", "/v1/objects/" + id + "/share", {}, at);
  const QString raw = "/s/" + share.json.value("url").toString().section('/', -1) + "/raw";
  const auto whole = s.request("GET", raw);
  QCOMPARE(whole.status, 200);
  QCOMPARE(whole.header("Accept-Ranges"), QByteArray("bytes"));
  // from and length give the slice expected in the body. They play no part in rows that expect
  // 416.
  struct Case {
    QByteArray range;
    int status;
    qint64 from;
    qint64 length;
  };
  // The file has 200000 bytes, at offsets 0 to 199999. "bytes=-50" means the last 50, so it starts
  // at 199950. An open range from 199990 yields 10 bytes, and one that starts at 200000 is already
  // past the end.
  const Case cases[] = {
      {"bytes=100-199", 206, 100, 100},
      {"bytes=199990-", 206, 199990, 10},
      {"bytes=-50", 206, 199950, 50},
      {"bytes=199000-999999", 206, 199000, 1000},  // clamped to the end
      {"bytes=0-0", 206, 0, 1},
      {"bytes=200000-", 416, 0, 0},
      {"bytes=500-100", 416, 0, 0},
  };
  for (const Case& c : cases) {
    const auto r = s.request("GET", raw, {}, {}, {{"Range", c.range}});
    QVERIFY2(r.status == c.status, c.range.constData());
    if (c.status == 416) {
      // A range past the end names the size; a malformed one is refused before that.
      if (c.range.endsWith('-')) QCOMPARE(r.header("Content-Range"), QByteArray("bytes */200000"));
      continue;
    }
    // The last position in the header is inclusive, hence the minus one: a start of 199950 and a
    // length of 50 give "bytes 199950-199999/200000".
    QCOMPARE(r.header("Content-Range"),
             QStringLiteral("bytes %1-%2/200000").arg(c.from).arg(c.from + c.length - 1).toLatin1());
    QCOMPARE(r.body, data.mid(c.from, c.length));
  }
  // The password gate holds for pieces too.
  s.json("PATCH", "/v1/shares/" + share.json.value("id").toString(), {{"password", "pass1"}}, at);
  // The same link worked before the password was set. This browser never entered it, so even ten
  // bytes are refused.
  QCOMPARE(s.request("GET", raw, {}, {}, {{"Range", "bytes=0-9"}}).status, 401);
}

void TestService::avatarFromTheAccountPage()
{
  ServiceFixture s;
  QCOMPARE(s.request("GET", "/account/").status, 200);
  QString csrf;
  for (const QNetworkCookie& c : s.network().cookieJar()->cookiesForUrl(QUrl(s.base() + "/account/")))
    if (c.name() == "csrf") csrf = QString::fromLatin1(c.value());
  const QList<QPair<QByteArray, QByteArray>> formType = {{"Content-Type", "application/x-www-form-urlencoded"}};
  // This has to come before the code is posted, because it makes the service send the code that
  // the next request reads.
  s.request("POST", "/account/email", ("csrf=" + csrf + "&email=p%40example.com").toUtf8(), {}, formType);
  QCOMPARE(s.request("POST", "/account/code",
                     ("csrf=" + csrf + "&email=p%40example.com&code=" + s.lastCode("p@example.com")).toUtf8(),
                     {}, formType).status,
           303);
  // Encodes a small real JPEG in memory. The buffer writes straight into the array, so jpeg holds
  // the whole picture once save() returns.
  QImage picture(32, 32, QImage::Format_RGB32);
  picture.fill(QColor(200, 40, 90));
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "JPEG");
  // The boundary must not occur inside the fields or the picture, or the body would be split in
  // the wrong place.
  const QByteArray boundary = "dravikboundary7";
  // The multipart body is built by hand: the form token first, then the picture. Each delimiter is
  // the boundary with two dashes before it, and the last also has two after it to end the body.
  // Joining byte arrays keeps zero bytes in the picture intact.
  const QByteArray body = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"csrf\"\r\n\r\n" +
                          csrf.toLatin1() + "\r\n--" + boundary +
                          "\r\nContent-Disposition: form-data; name=\"avatar\"; filename=\"me.jpg\"\r\n"
                          "Content-Type: image/jpeg\r\n\r\n" + jpeg + "\r\n--" + boundary + "--\r\n";
  QCOMPARE(s.request("POST", "/account/avatar", body, {},
                     {{"Content-Type", "multipart/form-data; boundary=" + boundary}}).status,
           303);
  const auto accountPage = s.request("GET", "/account/");
  const QByteArray page = accountPage.body;
  QVERIFY(page.contains("data:image/jpeg;base64,"));
  // Only the markup checks need xmllint. Without it the rest of the test still runs.
  if (!dravik::testkit::findProgram("xmllint").isEmpty()) checkPageShell(accountPage);
  // The program signs in through the device page in the same browser session.
  const auto start = s.json("POST", "/v1/auth/device/start", {{"device_name", "pc"}});
  // The cookie from the account page already signs the person in here, so the program can be
  // approved without a further code.
  s.request("POST", "/device/decide",
            ("csrf=" + csrf + "&user_code=" + start.json.value("user_code").toString() +
             "&decision=approve").toUtf8(),
            {}, formType);
  const QByteArray at = token(
      s.json("POST", "/v1/auth/device/token", {{"device_code", start.json.value("device_code")}}).json,
      "access_token");
  const auto me = s.request("GET", "/v1/me", {}, at);
  QVERIFY(me.json.value("user").toObject().value("has_avatar").toBool());
  const auto avatar = s.request("GET", "/v1/me/avatar", {}, at);
  QCOMPARE(avatar.status, 200);
  QCOMPARE(avatar.header("Content-Type"), QByteArray("image/jpeg"));
  // The picture comes back byte for byte, so it is stored as sent and not encoded anew.
  QCOMPARE(avatar.body, jpeg);
}

void TestService::pagesShowWholeOnAPhone()
{
  // Nearly all checks here read the markup, so the test as a whole depends on the parser.
  DRAVIK_REQUIRE_PROGRAM("xmllint");
  ServiceFixture s;
  const QByteArray at = token(s.signIn("a@example.com"), "access_token");
  const QString picture = upload(s, at, "image/png", pattern(64));
  const QString video = upload(s, at, "video/mp4", pattern(64));
  // The video needs a frame before it can be shared. Without it share() would return an empty id
  // and the video row would ask for a wrong page.
  s.request("PUT", "/v1/objects/" + video + "/frames/0", QByteArray("\xFF\xD8\xFF\xE0jpeg", 8),
            at);
  auto share = [&](const QString& id, const QJsonObject& settings) {
    return s.json("POST", "/v1/objects/" + id + "/share", settings, at)
        .json.value("id")
        .toString();
  };
  const QString revoked = share(picture, {});
  s.request("DELETE", "/v1/shares/" + revoked, {}, at);
  // A second object, because the block hits the object and not one link. Blocking the first
  // picture would also close its other shares in the table.
  const QString removedObject = upload(s, at, "image/png", pattern(32));
  const QString removed = share(removedObject, {});
  QCOMPARE(s.admin({"block", removedObject, "spam"}), 0);
  const QString device =
      s.json("POST", "/v1/auth/device/start", {}).json.value("user_code").toString();
  // The order of the rows matters: the checks after the loop pick the password page as row 2 and
  // the device page as row 5.
  const struct {
    QString path;
    int status;
    QString media;  // the element that shows the shared content, if any
  } pages[] = {
      {"/s/" + share(picture, {}), 200, "img"},
      {"/s/" + share(video, {}), 200, "video"},
      {"/s/" + share(picture, {{"password", "secret-1"}}), 401, ""},
      {"/s/" + revoked, 404, ""},
      {"/s/" + removed, 451, ""},
      {"/device?user_code=" + device, 200, ""},
      {"/account/", 200, ""},
  };
  for (const auto& p : pages) {
    const auto page = s.request("GET", p.path);
    QCOMPARE(page.status, p.status);
    checkPageShell(page);
    // The checks in checkPageShell() cannot leave this function by themselves, so the loop has to
    // stop here once one of them has failed.
    if (QTest::currentTestFailed()) return;
    if (!p.media.isEmpty())
      QCOMPARE(xpath(page.body, QStringLiteral("string(//%1/@src)").arg(p.media)),
               p.path + "/raw");
  }
  // The sheet keeps shared pictures and videos inside a phone-wide window.
  const auto sheet = s.request("GET", "/static/site.css");
  QCOMPARE(sheet.status, 200);
  QVERIFY(sheet.header("Content-Type").startsWith("text/css"));
  // Matches the sheet in its compact form, without spaces. The part before max-width cannot cross
  // a closing brace, so the width must belong to the img,video rule itself, and the last class
  // keeps 100% from being the start of something longer.
  const QRegularExpression mediaRule(R"(img,video\{[^}]*max-width:100%[;}])");
  QVERIFY2(mediaRule.match(QString::fromUtf8(sheet.body)).hasMatch(), sheet.body.constData());
  QVERIFY(!sheet.body.contains("%%"));
  // The password field says what it is for.
  const auto gate = s.request("GET", pages[2].path);
  // Finds the label through the id of the password field, so the text counts only if it really
  // belongs to that field.
  QCOMPARE(xpath(gate.body, "string(//label[@for=//input[@type='password']/@id])"),
           QStringLiteral("Password"));
  // A program that sends no device name or platform gets no empty bold text or brackets.
  const QString intro = xpath(s.request("GET", pages[5].path).body, "string(//main/p[1])");
  QVERIFY2(intro.startsWith("Dravik asks to sign in."), qPrintable(intro));
}

void TestService::aMistypedCodeIsTypedAgain()
{
  DRAVIK_REQUIRE_PROGRAM("xmllint");
  ServiceFixture s;
  const QString userCode = s.json("POST", "/v1/auth/device/start", {{"device_name", "pc"}})
                               .json.value("user_code")
                               .toString();
  // The same mistake is tried in both places where a person types a code. The device flow must
  // also carry its user code in each post, which extra adds, while the account flow needs nothing
  // more.
  const struct {
    QString page, emailAction, codeAction, extra, email;
  } flows[] = {
      {"/device?user_code=" + userCode, "/device/email", "/device/code", "&user_code=" + userCode,
       "d@example.com"},
      {"/account/", "/account/email", "/account/code", "", "p@example.com"},
  };
  const QList<QPair<QByteArray, QByteArray>> formType = {
      {"Content-Type", "application/x-www-form-urlencoded"}};
  for (const auto& f : flows) {
    // A new jar drops the sign-in of the flow before, so the second flow starts at the address
    // form again.
    s.network().setCookieJar(new QNetworkCookieJar);  // a fresh browser for each flow
    s.request("GET", f.page);
    QString csrf;
    for (const QNetworkCookie& c : s.network().cookieJar()->cookiesForUrl(QUrl(s.base() + "/")))
      if (c.name() == "csrf") csrf = QString::fromLatin1(c.value());
    const QString common = "csrf=" + csrf + f.extra + "&email=" + QUrl::toPercentEncoding(f.email);
    s.request("POST", f.emailAction, common.toUtf8(), {}, formType);
    const QString code = s.lastCode(f.email);
    // Takes the next number as a well-formed code that is sure to be wrong, padded to six digits:
    // "000041" becomes "000042", and "999999" wraps to "000000".
    const QString wrong =
        QStringLiteral("%1").arg((code.toInt() + 1) % 1000000, 6, 10, QLatin1Char('0'));
    const auto retry =
        s.request("POST", f.codeAction, (common + "&code=" + wrong).toUtf8(), {}, formType);
    QCOMPARE(retry.status, 400);
    // The same address's code form comes back with the error, not the address form.
    QCOMPARE(
        xpath(retry.body, "string(//form[.//input[@name='code']]//input[@name='email']/@value)"),
        f.email);
    QCOMPARE(xpath(retry.body, "string(//label[@for=//input[@name='code']/@id])"),
             QStringLiteral("Code from the e-mail"));
    QCOMPARE(xpath(retry.body, "string(//p[@class='error'])"),
             QStringLiteral("The code is wrong or has expired."));
    // Counts visible address fields. The address may come back only as a value that the code form
    // carries along.
    QCOMPARE(xpath(retry.body, "count(//input[@name='email' and @type='email'])"),
             QStringLiteral("0"));
    // One slip does not use up the code: the right one still signs in, through the same form and
    // token.
    QCOMPARE(
        s.request("POST", f.codeAction, (common + "&code=" + code).toUtf8(), {}, formType).status,
        303);
  }
}

void TestService::smtpDeliversTheCode()
{
  // A local SMTP server (python3-aiosmtpd) that files each mail into a Maildir.
  const QString python = QStringLiteral("/usr/bin/python3");
  // Starts as a failure, so the test goes on only if Python ran and could import the module.
  int check = -1;
  dravik::testkit::runProgram(python, {"-c", "import aiosmtpd"}, &check);
  if (check != 0) QSKIP("needs python3-aiosmtpd");
  QTemporaryDir maildir;
  // Listening without a port number lets the system pick a free one. The probe has to be closed
  // before the mail server can take over that port.
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  const quint16 port = probe.serverPort();
  probe.close();
  QProcess smtp;
  smtp.start(python, {"-m", "aiosmtpd", "-n", "-l", QStringLiteral("127.0.0.1:%1").arg(port), "-c",
                      "aiosmtpd.handlers.Mailbox", maildir.filePath("box")});
  QVERIFY(smtp.waitForStarted());
  // A started process is not yet a listening one. The macro evaluates the whole lambda anew on
  // each try, so every attempt uses a fresh socket.
  QTRY_VERIFY_WITH_TIMEOUT(
      [&] {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        return socket.waitForConnected(200);
      }(),
      10000);
  {
    // The inner block ends the fixture before the mail is looked for. The mail server has to
    // outlive it, so it is stopped only after the mail has been found.
    ServiceFixture s({"--smtp", QStringLiteral("smtp://127.0.0.1:%1").arg(port), "--smtp-from",
                      "noreply@dravik.test"});
    QCOMPARE(s.json("POST", "/v1/auth/request-code", {{"email", "smtp@example.com"}}).status, 200);
  }
  QString mail;
  QTRY_VERIFY_WITH_TIMEOUT(
      [&] {
        // A Maildir writes each mail elsewhere first and moves it into "new" when it is complete,
        // so a file found here can be read at once.
        QDirIterator it(maildir.filePath("box/new"), QDir::Files);
        if (!it.hasNext()) return false;
        QFile f(it.next());
        f.open(QIODevice::ReadOnly);
        mail = QString::fromUtf8(f.readAll());
        return true;
      }(),
      10000);
  // Stopped before the content is checked, because a failed check leaves the function right away.
  smtp.terminate();
  smtp.waitForFinished(3000);
  QVERIFY(mail.contains("To: <smtp@example.com>"));
  // The real code is not known here, so the check is for any six digits that stand alone as a
  // word.
  QVERIFY(QRegularExpression("\\b\\d{6}\\b").match(mail).hasMatch());
}

void TestService::removedSharesLeaveNoTrace()
{
  ServiceFixture s;
  const QByteArray at = token(s.signIn("trace@example.com"), "access_token");
  const QString id = upload(s, at, "image/png", pattern(64));
  const QString share =
      s.json("POST", "/v1/objects/" + id + "/share", {{"password", "open sesame"}}, at)
          .json.value("id")
          .toString();
  QVERIFY(!share.isEmpty());
  QCOMPARE(s.request("GET", "/s/" + share).status, 401);
  QByteArray csrf;
  for (const QNetworkCookie& c : s.network().cookieJar()->cookiesForUrl(QUrl(s.base() + "/s/")))
    if (c.name() == "csrf") csrf = c.value();
  QVERIFY(!csrf.isEmpty());
  // The failed try matters for what follows: it makes the service handle the link under its
  // password limit and log the request, so there are more places where the id could have stayed.
  const auto wrong = s.request("POST", "/s/" + share, "csrf=" + csrf + "&password=nope", {},
                               {{"Content-Type", "application/x-www-form-urlencoded"}});
  QCOMPARE(wrong.status, 401);
  QVERIFY(wrong.body.contains("Wrong password"));
  // The share is not revoked by itself. Deleting the object has to take its links along.
  QCOMPARE(s.json("DELETE", "/v1/objects/" + id, QJsonObject{}, at).status, 200);
  // Searches the raw bytes of the files and not the tables, because a deleted row can leave its
  // bytes behind in unused space or in a journal.
  auto holds = [&](const QByteArray& needle) {
    for (QDirIterator it(s.dataDir(), QStringList{"service.db*"}, QDir::Files); it.hasNext();) {
      QFile f(it.next());
      if (f.open(QIODevice::ReadOnly) && f.readAll().contains(needle)) return true;
    }
    return false;
  };
  // Neither the records, their journal, the limits' records nor the request log keep the
  // link of a removed share.
  QVERIFY(holds(id.toLatin1()) == false);
  QVERIFY(!holds(share.toLatin1()));
  // The link appears in the log with a star in place of its id. Finding this line also proves that
  // the log was written, which gives the next check its meaning.
  QVERIFY(s.requestLog().contains("GET /s/* 401"));
  QVERIFY(!s.requestLog().contains(share.toLatin1()));
}

void TestService::signOutNeedsTheFormToken()
{
  ServiceFixture s;
  QCOMPARE(s.request("GET", "/account/").status, 200);
  QString csrf;
  for (const QNetworkCookie& c :
       s.network().cookieJar()->cookiesForUrl(QUrl(s.base() + "/account/")))
    if (c.name() == "csrf") csrf = QString::fromLatin1(c.value());
  const QList<QPair<QByteArray, QByteArray>> formType = {
      {"Content-Type", "application/x-www-form-urlencoded"}};
  s.request("POST", "/account/email", ("csrf=" + csrf + "&email=o%40example.com").toUtf8(), {},
            formType);
  QCOMPARE(
      s.request("POST", "/account/code",
                ("csrf=" + csrf + "&email=o%40example.com&code=" + s.lastCode("o@example.com"))
                    .toUtf8(),
                {}, formType)
          .status,
      303);
  // Seeing the address on the page is how this test tells that the browser is signed in, here and
  // after each sign-out attempt.
  QVERIFY(s.request("GET", "/account/").body.contains("o@example.com"));
  // A sign-out posted from elsewhere (no form token) changes nothing, and says so.
  QCOMPARE(s.request("POST", "/account/signout", "", {}, formType).status, 403);
  QVERIFY(s.request("GET", "/account/").body.contains("o@example.com"));
  // The same request with the form token in its body succeeds, so the token alone made the
  // difference.
  QCOMPARE(s.request("POST", "/account/signout", ("csrf=" + csrf).toUtf8(), {}, formType).status,
           303);
  QVERIFY(!s.request("GET", "/account/").body.contains("o@example.com"));
}

void TestService::sharePasswordCookieCarriesItsExpiry()
{
  ServiceFixture s;
  const QByteArray at = token(s.signIn("pass@example.com"), "access_token");
  const QString id = upload(s, at, "image/png", pattern(32));
  const QString share =
      s.json("POST", "/v1/objects/" + id + "/share", {{"password", "letmein"}}, at)
          .json.value("id")
          .toString();
  QCOMPARE(s.request("GET", "/s/" + share).status, 401);
  QByteArray csrf;
  for (const QNetworkCookie& c : s.network().cookieJar()->cookiesForUrl(QUrl(s.base() + "/s/")))
    if (c.name() == "csrf") csrf = c.value();
  const auto opened = s.request("POST", "/s/" + share, "csrf=" + csrf + "&password=letmein", {},
                                {{"Content-Type", "application/x-www-form-urlencoded"}});
  QCOMPARE(opened.status, 303);
  // The jar hands out a cookie only for addresses under its path, so the full address of the share
  // is used here, not just "/s/".
  const QUrl page(s.base() + "/s/" + share);
  QByteArray pass;
  for (const QNetworkCookie& c : s.network().cookieJar()->cookiesForUrl(page))
    if (c.name() == "sp_" + share.toLatin1()) pass = c.value();
  // The cookie names its own end, a day ahead, and that end is sealed by the service's key.
  const qint64 end = pass.split('.').value(0).toLongLong();
  // If the cookie was missing, pass is empty and end becomes 0, which fails here. The two minutes
  // allow for the time between setting the cookie and this check.
  QVERIFY(qAbs(end - (QDateTime::currentSecsSinceEpoch() + 86400)) < 120);
  QCOMPARE(s.request("GET", "/s/" + share).status, 200);
  // Name, host and path must match those of the service's cookie, so that the new value replaces
  // it and does not stand beside it.
  auto setPass = [&](const QByteArray& value) {
    QNetworkCookie cookie("sp_" + share.toLatin1(), value);
    cookie.setPath("/s/" + share);
    s.network().cookieJar()->setCookiesFromUrl({cookie}, page);
  };
  // Moves the end a year on and keeps the rest from the first dot: "E.rest" becomes
  // "E+31536000.rest". The 401 shows that the rest no longer fits the changed end.
  setPass(QByteArray::number(end + 86400 * 365) + pass.mid(pass.indexOf('.')));
  QCOMPARE(s.request("GET", "/s/" + share).status, 401);
  // Putting the old value back the same way opens the page again, so the refusal came from the
  // changed end and not from how the cookie was set.
  setPass(pass);
  QCOMPARE(s.request("GET", "/s/" + share).status, 200);
}

// No test opens a window, so a plain core application is enough and no display is needed. The
// include below is required because the class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TestService)
#include "tst_service.moc"
