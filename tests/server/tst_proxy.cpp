// The service behind nginx as scripts/run-service.sh --nginx starts them (TLS on a loopback
// port, nginx with its own prefix and temporary folders): slow clients, oversized requests,
// ranges and bursts on the routes open without signing in, sent through the proxy, while a
// well-behaved client is still served within a second.
#include "hostileclient.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Connects to the loopback address but checks the certificate against the name localhost. The
// given list replaces the system's CAs, so only the test CA counts. Returns null if the handshake
// is not done within 5 s; otherwise the caller owns the socket.
std::unique_ptr<QSslSocket> openTls(int port, const QList<QSslCertificate>& ca)
{
  auto socket = std::make_unique<QSslSocket>();
  QSslConfiguration config = QSslConfiguration::defaultConfiguration();
  config.setCaCertificates(ca);
  socket->setSslConfiguration(config);
  socket->setPeerVerifyName(QStringLiteral("localhost"));
  socket->connectToHostEncrypted(QStringLiteral("127.0.0.1"), quint16(port));
  if (!socket->waitForEncrypted(5000)) return nullptr;
  return socket;
}

// Sends raw bytes and collects the reply until the peer closes, a whole reply is in, or the time
// is up. The time in the answer includes the TLS handshake. If the handshake fails, the answer is
// returned untouched, so callers see no valid status.
hostile::Answer tlsExchange(int port, const QList<QSslCertificate>& ca, const QByteArray& request,
                            int timeoutMs = 5000)
{
  hostile::Answer answer;
  QElapsedTimer timer;
  timer.start();
  const auto socket = openTls(port, ca);
  if (!socket) return answer;
  socket->write(request);
  QByteArray bytes;
  while (timer.elapsed() < timeoutMs) {
    // Waits only for what is left of the time, but at least 1 ms: the clock may pass the limit
    // after the loop's check, and a negative value would mean waiting without end.
    socket->waitForReadyRead(int(std::max<qint64>(1, timeoutMs - timer.elapsed())));
    // Read before the state is checked, so that bytes arriving together with the close are kept.
    bytes += socket->readAll();
    if (socket->state() != QAbstractSocket::ConnectedState) {
      answer.closed = true;
      break;
    }
    // A whole reply is enough: nginx may keep the connection for a while after a refusal.
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    const QRegularExpressionMatch length =
        QRegularExpression(QStringLiteral("(?i)\r\ncontent-length: *(\\d+)"))
            .match(QString::fromLatin1(bytes.left(headEnd)));
    // The 4 is the blank line after the head. With headEnd at 150 and a length of 20, the reply is
    // whole at 174 bytes. A reply without Content-Length is read until the close or the timeout.
    if (headEnd >= 0 && length.hasMatch() &&
        bytes.size() - headEnd - 4 >= length.captured(1).toLongLong())
      break;
  }
  answer.ms = timer.elapsed();
  const qsizetype end = bytes.indexOf("\r\n\r\n");
  answer.head = end < 0 ? bytes : bytes.left(end);
  answer.body = end < 0 ? QByteArray() : bytes.mid(end + 4);
  // In "HTTP/1.1 404 Not Found" the three digits start at offset 9.
  if (bytes.startsWith("HTTP/1.")) answer.status = bytes.mid(9, 3).toInt();
  return answer;
}

}  // namespace

// All tests share one running proxy and service, and Qt Test runs them in the order declared. The
// burst comes last, so that the allowance it uses up is not missed by another test.
class TestProxy : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void slowClientsWaitInTheProxy();
  void refusedAtTheProxy_data();
  void refusedAtTheProxy();
  void rangesThroughTheProxy();
  void anonymousRoutesAreRateLimited();

 private:
  // Plays the well-behaved client: fetches the style sheet over a new TLS connection and returns
  // the time taken in ms, or -1 unless a 200 with a body came back. Callers must check for -1
  // before comparing it with an upper limit.
  qint64 probe(int timeoutMs = 3000)
  {
    const hostile::Answer a =
        tlsExchange(m_proxyPort, m_ca, hostile::get("/static/site.css"), timeoutMs);
    return a.status == 200 && !a.body.isEmpty() ? a.ms : -1;
  }

  QProcess m_run;
  QList<QSslCertificate> m_ca;
  int m_proxyPort = 0;
  int m_servicePort = 0;
};

// Starts the script and learns both ports and the CA file from what it prints, then waits until
// the proxy answers. A skip or failure here keeps the tests below from running.
void TestProxy::initTestCase()
{
  // Given a list of folders, findExecutable searches only those, so a second call is needed for
  // PATH. The sbin folders are often not in an ordinary user's PATH.
  if (QStandardPaths::findExecutable(QStringLiteral("nginx"), {"/usr/sbin", "/usr/local/sbin"})
          .isEmpty() &&
      QStandardPaths::findExecutable(QStringLiteral("nginx")).isEmpty())
    QSKIP("nginx is not installed (scripts/setup.sh installs it)");
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The folder above the one that holds the service binary: a binary in /b/server gives
  // /b/server/.. here.
  env.insert(QStringLiteral("DRAVIK_BUILD_DIR"),
             QFileInfo(QStringLiteral(DRAVIK_SERVICE_PATH)).dir().absoluteFilePath(".."));
  // A low rate, so that the burst below passes it whatever the machine's speed.
  env.insert(QStringLiteral("DRAVIK_NGINX_ANON_RATE"), QStringLiteral("2"));
  m_run.setProcessEnvironment(env);
  m_run.setProcessChannelMode(QProcess::SeparateChannels);
  // The request log is not read here; a full pipe would stall the service.
  m_run.setStandardErrorFile(QProcess::nullDevice());
  m_run.start(QStringLiteral("bash"),
              {QStringLiteral(DRAVIK_SOURCE_DIR "/scripts/run-service.sh"), "--nginx",
               "--head-timeout", "1500", "--idle-timeout", "1000"});
  QVERIFY(m_run.waitForStarted(5000));
  QByteArray out;
  QElapsedTimer timer;
  timer.start();
  // Output can arrive in pieces, so it is gathered until the marker shows up or 30 s have passed.
  // Reading stops there, so the script must have printed the proxy address and the CA path by
  // then.
  while (!out.contains("listening on") && timer.elapsed() < 30000) {
    m_run.waitForReadyRead(1000);
    out += m_run.readAllStandardOutput();
  }
  QVERIFY2(out.contains("listening on"), out.constData());
  const QString text = QString::fromLatin1(out);
  m_proxyPort = QRegularExpression(QStringLiteral("DRAVIK_API_BASE=https://localhost:(\\d+)"))
                    .match(text)
                    .captured(1)
                    .toInt();
  m_servicePort =
      QRegularExpression(QStringLiteral("listening on (\\d+)")).match(text).captured(1).toInt();
  m_ca = QSslCertificate::fromPath(
      QRegularExpression(QStringLiteral("DRAVIK_TEST_CA=(\\S+)")).match(text).captured(1));
  // An expression that did not match gives an empty string and so port 0, and an unreadable CA
  // path gives an empty list; both end here and not in a puzzling failure later.
  QVERIFY(m_proxyPort > 0 && m_servicePort > 0 && !m_ca.isEmpty());
  // nginx may take a moment after the service is up.
  for (int i = 0; i < 50 && probe() < 0; ++i) QTest::qWait(100);
  // The loop above ends on success or after 50 tries, so one more probe decides which it was.
  QVERIFY(probe() >= 0);
}

// Also runs after a skip, when the process was never started. The script can react to terminate
// and stop in order; kill, which it cannot handle, follows only after 5 s.
void TestProxy::cleanupTestCase()
{
  if (m_run.state() == QProcess::NotRunning) return;
  m_run.terminate();
  if (!m_run.waitForFinished(5000)) m_run.kill();
}

// Holds 48 idle connections open on the proxy and measures ordinary requests meanwhile, each of
// which must take under a second.
void TestProxy::slowClientsWaitInTheProxy()
{
  // Connections that never start TLS, and TLS connections whose headers stop half-way.
  std::vector<int> silent;
  for (int i = 0; i < 24; ++i) {
    silent.push_back(hostile::openSocket(m_proxyPort));
    QVERIFY(silent.back() >= 0);
  }
  std::vector<std::unique_ptr<QSslSocket>> stalled;
  for (int i = 0; i < 24; ++i) {
    stalled.push_back(openTls(m_proxyPort, m_ca));
    QVERIFY(stalled.back());
    // The blank line that ends the headers is left out, so the request stays incomplete for as
    // long as the socket is open.
    stalled.back()->write("GET /static/site.css HTTP/1.1\r\nHost: localhost\r\n");
    // No event loop runs here, so the bytes must be pushed out explicitly or they might never
    // leave the socket's buffer.
    stalled.back()->waitForBytesWritten(1000);
  }
  for (int i = 0; i < 3; ++i) {
    const qint64 ms = probe();
    QVERIFY2(ms >= 0 && ms < 1000, qPrintable(QString::number(ms)));
    // Goes to the service's own port, past the proxy, to show that the stalled clients do not hold
    // up the service either.
    const qint64 direct = hostile::probe(m_servicePort);
    QVERIFY2(direct >= 0 && direct < 1000, qPrintable(QString::number(direct)));
    QTest::qWait(200);
  }
  // These are bare descriptors and need closing by hand; the TLS sockets close with their
  // unique_ptr.
  for (int fd : silent) hostile::closeSocket(fd);
}

// Each row is a raw request, the status expected and the error word looked for in the JSON body.
// An empty word means that the body is not checked.
void TestProxy::refusedAtTheProxy_data()
{
  QTest::addColumn<QByteArray>("request");
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("word");
  // Declares 33554432 bytes but sends only "{", so a quick 413 must come from the declared length
  // and not from counting the body.
  QTest::newRow("32 MiB for a JSON route")
      << QByteArray(
             "POST /v1/auth/request-code HTTP/1.1\r\nHost: localhost\r\n"
             "Content-Length: 33554432\r\n\r\n{")
      << 413 << QByteArray("file_too_large");
  // Each header line is 7013 bytes and the six come to 42078, so the block as a whole is large
  // although no line is extreme.
  QByteArray large = "GET /static/site.css HTTP/1.1\r\nHost: localhost\r\n";
  for (int i = 0; i < 6; ++i)
    large += "X-Large-" + QByteArray::number(i) + ": " + QByteArray(7000, 'a') + "\r\n";
  QTest::newRow("large header block") << large + "\r\n" << 400 << QByteArray();
  // The opposite case: lines of at most 17 bytes, under 2550 in total, so it is the number of
  // headers that counts and not their size.
  QByteArray many = "GET /static/site.css HTTP/1.1\r\nHost: localhost\r\n";
  for (int i = 0; i < 150; ++i) many += "X-Header-" + QByteArray::number(i) + ": v\r\n";
  QTest::newRow("many headers") << many + "\r\n" << 400 << QByteArray();
  // The two headers disagree on where the body ends: by length after "2\r", by chunks after the
  // final empty chunk. A proxy and a service that chose differently would split the stream
  // differently, so the request must be refused outright.
  QTest::newRow("length and chunked")
      << QByteArray(
             "POST /v1/feedback HTTP/1.1\r\nHost: localhost\r\nContent-Length: 2\r\n"
             "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n")
      << 400 << QByteArray();
}

// After each refusal, which must itself come within a second, a probe checks that the proxy still
// serves others.
void TestProxy::refusedAtTheProxy()
{
  QFETCH(QByteArray, request);
  QFETCH(int, status);
  QFETCH(QByteArray, word);
  const hostile::Answer a = tlsExchange(m_proxyPort, m_ca, request);
  QCOMPARE(a.status, status);
  if (!word.isEmpty()) QVERIFY2(a.body.contains("\"error\":\"" + word + "\""), a.body.constData());
  QVERIFY(a.ms < 1000);
  const qint64 ms = probe();
  QVERIFY(ms >= 0 && ms < 1000);
}

void TestProxy::rangesThroughTheProxy()
{
  const QByteArray css = tlsExchange(m_proxyPort, m_ca, hostile::get("/static/site.css")).body;
  QVERIFY(css.size() > 100);
  // Builds "bytes=0-,0-,..." with 100 ranges, each covering the whole file. The reply must be a
  // plain 200 with one copy of the file, not a hundred.
  QByteArray hundred = "Range: bytes=0-";
  for (int i = 1; i < 100; ++i) hundred += ",0-";
  hundred += "\r\n";
  hostile::Answer a = tlsExchange(m_proxyPort, m_ca, hostile::get("/static/site.css", hundred));
  QCOMPARE(a.status, 200);
  QCOMPARE(a.body.size(), css.size());
  a = tlsExchange(m_proxyPort, m_ca, hostile::get("/static/site.css", "Range: bytes=0-9\r\n"));
  QCOMPARE(a.status, 206);
  // Both ends of a range are included, so 0-9 is ten bytes.
  QCOMPARE(a.body, css.left(10));
  // Ranges on an unknown share must not turn the 404 into a partial reply or add a Content-Range
  // to it.
  a = tlsExchange(m_proxyPort, m_ca,
                  hostile::get("/s/nosuchshare/raw", "Range: bytes=0-0,5-5\r\n"));
  QCOMPARE(a.status, 404);
  QVERIFY(!a.head.contains("Content-Range"));
}

// Sends requests one after another and stops at the first 429, so limited ends as 0 or 1. The 40
// tries suffice because initTestCase sets a low rate through the environment.
void TestProxy::anonymousRoutesAreRateLimited()
{
  int limited = 0;
  for (int i = 0; i < 40 && limited == 0; ++i) {
    const hostile::Answer a =
        tlsExchange(m_proxyPort, m_ca, hostile::get("/device?user_code=ABCD-EFGH"));
    if (a.status == 429) {
      ++limited;
      QVERIFY(a.body.contains("\"error\":\"rate_limited\""));
    }
  }
  QVERIFY(limited > 0);
  // The style sheet, which every page needs, is not limited.
  const qint64 ms = probe();
  QVERIFY(ms >= 0 && ms < 1000);
}

// Sockets and a child process need only a QCoreApplication, so this test runs without a display.
QTEST_GUILESS_MAIN(TestProxy)
#include "tst_proxy.moc"
