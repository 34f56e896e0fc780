// The service under hostile clients on loopback: slow and idle connections, oversized and
// ambiguous requests, many ranges, huge sizes, bursts against every limit, sign-in guessing,
// a full disk. Each attack is bounded in count and time, and while it runs a well-behaved
// client must still get its answer within a second.
#include "hostileclient.h"
#include "servicefixture.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <thread>
#include <vector>

using namespace hostile;

namespace {

constexpr qint64 kQuota = 1 << 20;

// Short limits so that the attacks end quickly.
const QStringList kArgs = {"--head-timeout", "1500", "--idle-timeout", "1000",
                           "--read-timeout", "1500", "--quota",        QString::number(kQuota)};

QByteArray bearer(const QByteArray& token)
{
  return "Authorization: Bearer " + token + "\r\n";
}

QByteArray jsonHeaders(const QByteArray& token = {})
{
  return "Content-Type: application/json\r\n" + (token.isEmpty() ? QByteArray() : bearer(token));
}

QByteArray accessToken(ServiceFixture& s, const QString& email)
{
  return s.signIn(email).value("access_token").toString().toLatin1();
}

QByteArray errorWord(const Answer& a)
{
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\"error\":\"([a-z_]+)\""))
                                        .match(QString::fromLatin1(a.body));
  return m.captured(1).toLatin1();
}

int countStatus(const QList<Answer>& answers, int status)
{
  return int(std::count_if(answers.begin(), answers.end(),
                           [status](const Answer& a) { return a.status == status; }));
}

// Creates an object of `size` bytes and fills it; the object's id, or empty.
QString storeObject(ServiceFixture& s, const QByteArray& at, const QByteArray& bytes,
                    const QString& type = QStringLiteral("image/png"))
{
  const auto created =
      s.json("POST", "/v1/objects",
             {{"name", "f"}, {"content_type", type}, {"size", double(bytes.size())}}, at);
  const QString id = created.json.value("id").toString();
  if (id.isEmpty() || s.request("PUT", "/v1/objects/" + id + "/content", bytes, at).status != 200)
    return {};
  return id;
}

qint64 residentKiB(qint64 pid)
{
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  return QRegularExpression(QStringLiteral("VmRSS:\\s+(\\d+)"))
      .match(QString::fromLatin1(status.readAll()))
      .captured(1)
      .toLongLong();
}

}  // namespace

class TestHostile : public QObject {
  Q_OBJECT

 private slots:
  void slowClientsLeaveRoomForOthers_data();
  void slowClientsLeaveRoomForOthers();
  void refusedBeforeTheBody_data();
  void refusedBeforeTheBody();
  void rangesAreBounded();
  void sizesAreRangeChecked_data();
  void sizesAreRangeChecked();
  void framesAndUnfinishedUploadsCount();
  void limitsHoldUnderBursts();
  void guessingLocksTheGuesserOnly();
  void fullDiskAnswersEveryWriteWithAnError();
};

void TestHostile::slowClientsLeaveRoomForOthers_data()
{
  QTest::addColumn<QByteArray>("opening");
  QTest::addColumn<bool>("trickle");
  const QByteArray head = "GET /static/site.css HTTP/1.1\r\nHost: localhost\r\n";
  QTest::newRow("headers that stop") << head << false;
  QTest::newRow("headers that trickle") << head << true;
  QTest::newRow("idle keep-alive") << head + "\r\n" << false;
}

void TestHostile::slowClientsLeaveRoomForOthers()
{
  QFETCH(QByteArray, opening);
  QFETCH(bool, trickle);
  ServiceFixture s(kArgs);
  QVERIFY(s.isRunning());
  // Three times the worker count the service once had.
  constexpr int kAttackers = 24;
  std::vector<int> sockets;
  for (int i = 0; i < kAttackers; ++i) {
    sockets.push_back(openSocket(s.port()));
    QVERIFY(sockets.back() >= 0);
    QVERIFY(sendAll(sockets.back(), opening));
  }
  QElapsedTimer timer;
  timer.start();
  int open = kAttackers;
  int probes = 0;
  while (open > 0 && timer.elapsed() < 8000) {
    for (int& fd : sockets) {
      if (fd < 0) continue;
      if ((trickle && !sendAll(fd, "X-Slow: 1\r\n")) || !drain(fd)) {
        closeSocket(fd);
        fd = -1;
        --open;
      }
    }
    if (probes < 3 && timer.elapsed() > 200) {
      ++probes;
      const qint64 ms = probe(s.port());
      QVERIFY2(ms >= 0 && ms < 1000, qPrintable(QStringLiteral("probe took %1 ms").arg(ms)));
    }
    QThread::msleep(100);
  }
  for (int fd : sockets) closeSocket(fd);
  // The service let go of every one of them within its limits.
  QCOMPARE(open, 0);
  QVERIFY(timer.elapsed() < 5000);
}

void TestHostile::refusedBeforeTheBody_data()
{
  QTest::addColumn<QByteArray>("request");
  QTest::addColumn<int>("status");
  QByteArray many = "GET /static/site.css HTTP/1.1\r\nHost: localhost\r\n";
  for (int i = 0; i < 150; ++i) many += "X-Header-" + QByteArray::number(i) + ": v\r\n";
  QTest::newRow("many headers") << many + "\r\n" << 400;
  QByteArray large = "GET /static/site.css HTTP/1.1\r\nHost: localhost\r\n";
  for (int i = 0; i < 6; ++i)
    large += "X-Large-" + QByteArray::number(i) + ": " + QByteArray(7000, 'a') + "\r\n";
  QTest::newRow("large header block") << large + "\r\n" << 400;
  const QByteArray code = "POST /v1/auth/request-code HTTP/1.1\r\nHost: localhost\r\n";
  QTest::newRow("32 MiB for a JSON route")
      << code + "Content-Length: 33554432\r\n\r\n{\"email\":" << 413;
  QTest::newRow("chunked JSON") << code + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n"
                                << 411;
  QTest::newRow("two lengths") << code + "Content-Length: 2\r\nContent-Length: 40\r\n\r\n{}"
                               << 400;
  QTest::newRow("length and chunked")
      << code + "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n{}" << 400;
  QTest::newRow("3 MiB frame") << QByteArray(
                                      "PUT /v1/objects/abc/frames/0 HTTP/1.1\r\nHost: l\r\n"
                                      "Content-Length: 3145728\r\n\r\n\xFF\xD8\xFF")
                               << 413;
}

void TestHostile::refusedBeforeTheBody()
{
  QFETCH(QByteArray, request);
  QFETCH(int, status);
  ServiceFixture s(kArgs);
  QVERIFY(s.isRunning());
  const qint64 before = residentKiB(s.pid());
  // Side by side, as an attacker would send them; each is refused at once and its connection
  // closed, so no unread body is taken for a next request.
  const QList<Answer> answers = burst(s.port(), QList<QByteArray>(8, request));
  for (const Answer& a : answers) {
    QCOMPARE(a.status, status);
    QVERIFY(a.closed);
    QVERIFY2(a.ms < 1000, qPrintable(QString::number(a.ms)));
  }
  QVERIFY(residentKiB(s.pid()) - before < 32 * 1024);
  const qint64 ms = probe(s.port());
  QVERIFY(ms >= 0 && ms < 1000);
}

void TestHostile::rangesAreBounded()
{
  ServiceFixture s(kArgs);
  const QByteArray css = exchange(s.port(), get("/static/site.css")).body;
  QVERIFY(css.size() > 100);
  QByteArray hundred = "Range: bytes=0-";
  for (int i = 1; i < 100; ++i) hundred += ",0-";
  hundred += "\r\n";
  // Several ranges get the whole body once, not once per range.
  Answer a = exchange(s.port(), get("/static/site.css", hundred));
  QCOMPARE(a.status, 200);
  QCOMPARE(a.body.size(), css.size());
  a = exchange(s.port(), get("/static/site.css", "Range: bytes=0-9\r\n"));
  QCOMPARE(a.status, 206);
  QCOMPARE(a.body, css.left(10));
  a = exchange(s.port(), get("/s/nosuchshare/raw", "Range: bytes=0-0,5-5\r\n"));
  QCOMPARE(a.status, 404);
  QVERIFY(!a.head.contains("Content-Range"));

  const QByteArray at = accessToken(s, "ranges@example.com");
  const QByteArray bytes(100 * 1024, 'x');
  const QString id = storeObject(s, at, bytes);
  QVERIFY(!id.isEmpty());
  const QString share = s.json("POST", "/v1/objects/" + id + "/share", QJsonObject{}, at)
                            .json.value("id")
                            .toString();
  a = exchange(s.port(), get("/s/" + share.toLatin1() + "/raw", hundred));
  QCOMPARE(a.status, 200);
  QCOMPARE(a.body.size(), bytes.size());
  a = exchange(s.port(), get("/s/" + share.toLatin1() + "/raw", "Range: bytes=-10\r\n"));
  QCOMPARE(a.status, 206);
  QVERIFY(a.head.contains("Content-Range: bytes 102390-102399/102400"));
}

void TestHostile::sizesAreRangeChecked_data()
{
  QTest::addColumn<QByteArray>("size");
  QTest::addColumn<int>("status");
  QTest::newRow("1e300") << QByteArray("1e300") << 413;
  QTest::newRow("-1e300") << QByteArray("-1e300") << 400;
  QTest::newRow("2^63") << QByteArray("9223372036854775808") << 413;
  QTest::newRow("just over the quota") << QByteArray::number(kQuota + 1) << 413;
  QTest::newRow("a text") << QByteArray("\"12\"") << 400;
  QTest::newRow("half") << QByteArray("0.5") << 400;
}

void TestHostile::sizesAreRangeChecked()
{
  QFETCH(QByteArray, size);
  QFETCH(int, status);
  ServiceFixture s(kArgs);
  const QByteArray at = accessToken(s, "sizes@example.com");
  const QByteArray create = "{\"name\":\"n\",\"content_type\":\"image/png\",\"size\":";
  QCOMPARE(exchange(s.port(), post("/v1/objects", create + size + "}", jsonHeaders(at))).status,
           status);
  // Nothing was counted: the whole quota is still there, and not a byte more.
  QCOMPARE(exchange(s.port(), post("/v1/objects", create + QByteArray::number(kQuota) + "}",
                                   jsonHeaders(at)))
               .status,
           201);
  QCOMPARE(exchange(s.port(), post("/v1/objects", create + "1}", jsonHeaders(at))).status, 413);
}

void TestHostile::framesAndUnfinishedUploadsCount()
{
  ServiceFixture s(kArgs + QStringList{"--unfinished-lifetime", "2"});
  const QByteArray at = accessToken(s, "frames@example.com");
  const QByteArray create = "{\"name\":\"n\",\"content_type\":\"video/mp4\",\"size\":";
  // An upload never finished holds its size until it expires.
  const Answer first = exchange(
      s.port(),
      post("/v1/objects", create + QByteArray::number(600 * 1024) + "}", jsonHeaders(at)));
  QCOMPARE(first.status, 201);
  const QString unfinished = QRegularExpression(QStringLiteral("\"id\":\"([^\"]+)\""))
                                 .match(QString::fromLatin1(first.body))
                                 .captured(1);
  const QString id = storeObject(s, at, QByteArray(100 * 1024, 'v'), QStringLiteral("video/mp4"));
  QVERIFY(!id.isEmpty());
  QCOMPARE(exchange(s.port(), post("/v1/objects", create + QByteArray::number(400 * 1024) + "}",
                                   jsonHeaders(at)))
               .status,
           413);
  // Frames count too: 350 KiB more would pass the quota.
  const QByteArray frame = QByteArray("\xFF\xD8\xFF", 3) + QByteArray(350 * 1024, 'f');
  const auto refused = s.request("PUT", "/v1/objects/" + id + "/frames/0", frame, at);
  QCOMPARE(refused.status, 413);
  QCOMPARE(refused.json.value("error").toString(), QStringLiteral("quota_exceeded"));
  QCOMPARE(s.request("PUT", "/v1/objects/" + id + "/frames/0", frame.left(200 * 1024), at).status,
           200);
  // Once the unfinished upload expires its room is free again, and it is gone.
  QElapsedTimer waited;
  waited.start();
  int status = 0;
  while (status != 201 && waited.elapsed() < 8000) {
    QThread::msleep(250);
    status = exchange(s.port(), post("/v1/objects", create + QByteArray::number(500 * 1024) + "}",
                                     jsonHeaders(at)))
                 .status;
  }
  QCOMPARE(status, 201);
  QTRY_COMPARE_WITH_TIMEOUT(
      s.request("PUT", "/v1/objects/" + unfinished + "/content", QByteArray(10, 'x'), at).status,
      404, 8000);
}

void TestHostile::limitsHoldUnderBursts()
{
  ServiceFixture s(kArgs);
  const QByteArray at = accessToken(s, "burst@example.com");

  // Feedback files: five per report, whatever arrives at once, each under a name of its own.
  const auto fb = s.json("POST", "/v1/feedback", {{"category", "bug"}, {"message", "m"}});
  const QByteArray files =
      "/v1/feedback/" + fb.json.value("id").toString().toLatin1() + "/files?kind=log&name=l.txt";
  const QByteArray fbToken =
      "X-Feedback-Token: " + fb.json.value("upload_token").toString().toLatin1() + "\r\n";
  QList<QByteArray> uploads;
  for (int i = 0; i < 10; ++i) uploads << post(files, "log " + QByteArray::number(i), fbToken);
  QList<Answer> answers = burst(s.port(), uploads);
  QCOMPARE(countStatus(answers, 201), 5);
  QCOMPARE(countStatus(answers, 429), 5);
  QSet<QByteArray> stored;
  for (QDirIterator it(s.dataDir() + "/store/feedback", QDir::Files, QDirIterator::Subdirectories);
       it.hasNext();) {
    QFile f(it.next());
    QVERIFY(f.open(QIODevice::ReadOnly));
    stored.insert(f.readAll());
  }
  QCOMPARE(stored.size(), 5);

  // The quota: three of eight 300 KiB objects fit in 1 MiB.
  QList<QByteArray> creates(
      8, post("/v1/objects", "{\"name\":\"n\",\"content_type\":\"image/png\",\"size\":307200}",
              jsonHeaders(at)));
  answers = burst(s.port(), creates);
  QCOMPARE(countStatus(answers, 201), 3);
  QCOMPARE(countStatus(answers, 413), 5);

  // Share passwords: five wrong tries per caller, however many are sent at once; a well-behaved
  // client is served meanwhile.
  const QString id = storeObject(s, at, "png bytes");
  const QByteArray share =
      s.json("POST", "/v1/objects/" + id + "/share", {{"password", "right password"}}, at)
          .json.value("id")
          .toString()
          .toLatin1();
  QVERIFY(!share.isEmpty());
  const QByteArray csrf = QByteArray(24, 'c');
  QList<QByteArray> tries(9, post("/s/" + share, "csrf=" + csrf + "&password=wrong",
                                  "Content-Type: application/x-www-form-urlencoded\r\n"
                                  "Cookie: csrf=" +
                                      csrf + "\r\n"));
  qint64 probeMs = -2;
  std::thread prober([&] {
    QThread::msleep(100);
    probeMs = probe(s.port());
  });
  answers = burst(s.port(), tries, "127.0.0.3");
  prober.join();
  QVERIFY2(probeMs >= 0 && probeMs < 1000, qPrintable(QString::number(probeMs)));
  QCOMPARE(countStatus(answers, 401), 5);
  QCOMPARE(countStatus(answers, 429), 4);
  // Another caller still gets in with the right password.
  const Answer right =
      exchange(s.port(), post("/s/" + share, "csrf=" + csrf + "&password=right+password",
                              "Content-Type: application/x-www-form-urlencoded\r\n"
                              "Cookie: csrf=" +
                                  csrf + "\r\n"));
  QCOMPARE(right.status, 303);
}

void TestHostile::guessingLocksTheGuesserOnly()
{
  ServiceFixture s(kArgs);
  const QByteArray request =
      post("/v1/auth/request-code", "{\"email\":\"victim@example.com\"}", jsonHeaders());
  QCOMPARE(exchange(s.port(), request).status, 200);
  const QString code = s.lastCode("victim@example.com");
  const QString wrong = code == "000000" ? "111111" : "000000";
  QList<QByteArray> guesses(
      12, post("/v1/auth/verify",
               "{\"email\":\"victim@example.com\",\"code\":\"" + wrong.toLatin1() + "\"}",
               jsonHeaders()));
  const QList<Answer> answers = burst(s.port(), guesses, "127.0.0.2");
  int wrongCodes = 0;
  for (const Answer& a : answers) wrongCodes += errorWord(a) == "invalid_code";
  // Exactly four "wrong", then the fifth locks the guesser, even when all come at once.
  QCOMPARE(wrongCodes, 4);
  QCOMPARE(countStatus(answers, 429), 8);
  const qint64 ms = probe(s.port());
  QVERIFY(ms >= 0 && ms < 1000);
  // The guesser stays locked even with the right code; the owner signs in with it.
  const QByteArray right = post(
      "/v1/auth/verify", "{\"email\":\"victim@example.com\",\"code\":\"" + code.toLatin1() + "\"}",
      jsonHeaders());
  QCOMPARE(exchange(s.port(), right, 5000, "127.0.0.2").status, 429);
  const Answer owner = exchange(s.port(), right);
  QCOMPARE(owner.status, 200);
  QVERIFY(owner.body.contains("access_token"));
}

void TestHostile::fullDiskAnswersEveryWriteWithAnError()
{
  // The data folder on a 1 MiB tmpfs of the service's own mount namespace.
  const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
  if (unshare.isEmpty()) QSKIP("unshare is not installed");
  ServiceFixture s({}, {unshare, "--map-root-user", "--mount", "sh", "-c",
                        "mkdir -p \"$2\" && mount -t tmpfs -o size=1m tmpfs \"$2\" && "
                        "exec \"$0\" \"$@\""});
  // Above, $0 is the service and "$1 $2" are "--data" and its folder.
  if (!s.isRunning()) QSKIP("no tmpfs can be mounted here");
  const QJsonObject session = s.signIn("full@example.com");
  const QByteArray at = session.value("access_token").toString().toLatin1();
  QVERIFY(!at.isEmpty());
  const QString kept = storeObject(s, at, "kept");
  const QString burner = storeObject(s, at, "burner");
  QVERIFY(!kept.isEmpty() && !burner.isEmpty());
  // Fill the disk with ever smaller uploads until not a page is left.
  for (int size : {256 * 1024, 32 * 1024, 4096, 512}) {
    for (int i = 0; i < 64; ++i) {
      const auto created =
          s.json("POST", "/v1/objects",
                 {{"name", "fill"}, {"content_type", "image/png"}, {"size", size}}, at);
      if (created.status != 201) break;
      const auto put =
          s.request("PUT", "/v1/objects/" + created.json.value("id").toString() + "/content",
                    QByteArray(size, 'z'), at);
      if (put.status != 200) {
        QCOMPARE(put.status, 503);
        break;
      }
    }
  }
  // The journal may still have room for a page or two from a write that failed half-way: use it
  // up with the smallest write there is, one changed record.
  bool full = false;
  for (int i = 0; i < 200 && !full; ++i)
    full =
        s.json("PATCH", "/v1/objects/" + burner, {{"name", QString::number(i)}}, at).status == 503;
  QVERIFY(full);
  const auto before = s.request("GET", "/v1/objects", {}, at);
  QCOMPARE(before.status, 200);

  struct Write {
    const char* what;
    ServiceFixture::Reply reply;
  };
  const std::vector<Write> writes = {
      {"create", s.json("POST", "/v1/objects",
                        {{"name", "n"}, {"content_type", "image/png"}, {"size", 10}}, at)},
      {"share", s.json("POST", "/v1/objects/" + kept + "/share", QJsonObject{}, at)},
      {"rename", s.json("PATCH", "/v1/objects/" + kept, {{"name", "renamed"}}, at)},
      {"code", s.json("POST", "/v1/auth/request-code", {{"email", "new@example.com"}})},
      {"feedback", s.json("POST", "/v1/feedback", {{"message", "m"}})},
      {"refresh",
       s.json("POST", "/v1/auth/refresh", {{"refresh_token", session.value("refresh_token")}})},
  };
  for (const Write& w : writes) {
    QVERIFY2(w.reply.status == 503, qPrintable(QStringLiteral("%1: %2 %3")
                                                   .arg(QLatin1String(w.what))
                                                   .arg(w.reply.status)
                                                   .arg(QString::fromUtf8(w.reply.body))));
    QCOMPARE(w.reply.json.value("error").toString(), QStringLiteral("service_unavailable"));
  }
  // Nothing that was refused was kept, no code was mailed, and every failure is in the log.
  QCOMPARE(s.request("GET", "/v1/objects", {}, at).body, before.body);
  QVERIFY(s.lastCode("new@example.com").isEmpty());
  QVERIFY(s.requestLog().count("error:") >= int(writes.size()));
}

QTEST_GUILESS_MAIN(TestHostile)
#include "tst_hostile.moc"
