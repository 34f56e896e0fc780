/*
 * Runs LinuxUpdater through whole update checks against a loopback HTTP server, and checks
 * UpdateConfig::resolve with a table of inputs. initTestCase creates a signing key pair and signs
 * one payload; init then passes the public key and the feed address through environment variables
 * before each test, and cleanup takes them away and deletes the download folder. A test that needs
 * a feed first puts its own "/appcast.xml" into the server, then builds the updater, attaches its
 * spies and only then calls checkNow. Results arrive later through signals, so the tests wait in
 * the event loop, which also drives the server.
 */
#include "core/appversion.h"
#include "platform/linux/appcast.h"
#include "platform/linux/linuxupdater.h"
#include "platform/linux/updateconfig.h"
#include "testkit/testkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <sodium.h>

using namespace dravik;
using namespace dravik::platform;

namespace {

// A tiny HTTP/1.1 server on the loopback interface serving fixed bodies by path.
class LocalHttpServer : public QObject {
 public:
  // Keyed by the path as it stands in the request line, leading slash included. It is looked up on
  // each request, so a test can replace a body while the server is already listening.
  QHash<QByteArray, QByteArray> bodies;

  bool listen()
  {
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
      // One newConnection signal may stand for several waiting sockets, so the queue is drained
      // until it returns null.
      while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          const QByteArray request = socket->readAll();
          // For "GET /appcast.xml HTTP/1.1" item 1 is "/appcast.xml". value(1) yields an empty
          // array instead of going out of range when there is no space, which ends in the 404
          // branch.
          const QByteArray path = request.split(' ').value(1);
          QByteArray response;
          if (bodies.contains(path)) {
            // Looked up only after contains, because operator[] on a non-const QHash would insert
            // an empty body for an unknown path.
            const QByteArray& body = bodies[path];
            response = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                       "\r\nConnection: close\r\n\r\n" + body;
          } else {
            response = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
          }
          socket->write(response);
          // Closing waits until the queued bytes are written, so the response is not cut off.
          socket->disconnectFromHost();
        });
        // Sockets are children of the server; without this they would pile up until it is
        // destroyed.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
    // No port is given, so the system picks a free one. url() is therefore meaningful only after
    // this has succeeded.
    return m_server.listen(QHostAddress::LocalHost);
  }
  QString url(const QString& path) const
  {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
  }

 private:
  QTcpServer m_server;
};

// Builds a feed with two items. The Windows one comes first with the higher-looking version 9999
// and must be passed over: its address is the given url plus ".exe", for which the server has no
// body. The Linux one has no sparkle:os attribute and carries the caller's values. The first arg
// call fills %1 in both enclosures. Keep url free of percent escapes: in "%2F" the next call would
// replace the %2 with the build number.
QByteArray appcast(const QString& url, int build, const QByteArray& signature, qint64 length)
{
  return QStringLiteral(
             "<?xml version=\"1.0\"?>\n"
             "<rss version=\"2.0\" "
             "xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">"
             "<channel><title>Dravik</title>"
             "<item><title>Windows build</title><enclosure url=\"%1.exe\" sparkle:os=\"windows\" "
             "sparkle:version=\"9999\" length=\"1\" sparkle:edSignature=\"AA==\"/></item>"
             "<item><title>Linux build</title><sparkle:shortVersionString>1.2.3"
             "</sparkle:shortVersionString><enclosure url=\"%1\" sparkle:version=\"%2\" "
             "length=\"%3\" sparkle:edSignature=\"%4\"/></item>"
             "</channel></rss>")
      .arg(url)
      .arg(build)
      .arg(length)
      .arg(QString::fromLatin1(signature.toBase64()))
      .toUtf8();
}

}  // namespace

class TestUpdater : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void configuration_data();
  void configuration();
  void invalidConfigurationDisables();
  void signedUpdateIsKeptAndShown();
  void tamperedUpdateIsDiscarded();
  void olderFeedIsUpToDate();
  void downloadOverPlainHttpElsewhereIsRefused();
  void automaticChecksSetting();

 private:
  QByteArray m_publicKey;
  QByteArray m_secretKey;
  QByteArray m_payload;
  // Signature over m_payload. Each feed carries it, even the one pointing at the altered body, so
  // there only the downloaded bytes are wrong.
  QByteArray m_signature;
  LocalHttpServer m_server;
  // Deleted recursively after each test, so it must be resolved only once the user folders are
  // isolated.
  QString m_downloads;
};

void TestUpdater::initTestCase()
{
  // Must stay first: m_downloads is resolved below from the user's standard folders, and cleanup
  // deletes that folder with everything in it.
  testkit::isolateUserFolders();
  QCoreApplication::setOrganizationName(QStringLiteral("DravikTest"));
  QCoreApplication::setApplicationName(QStringLiteral("updater"));
  // sodium_init returns 0 the first time, 1 when already initialised and -1 on failure.
  QVERIFY(sodium_init() >= 0);
  // The buffers need their full size before libsodium writes through the raw pointers.
  m_publicKey.resize(crypto_sign_PUBLICKEYBYTES);
  m_secretKey.resize(crypto_sign_SECRETKEYBYTES);
  crypto_sign_keypair(reinterpret_cast<unsigned char*>(m_publicKey.data()),
                      reinterpret_cast<unsigned char*>(m_secretKey.data()));
  m_payload = QByteArray("dravik package ") + QByteArray(5000, 'p');
  m_signature.resize(crypto_sign_BYTES);
  crypto_sign_detached(reinterpret_cast<unsigned char*>(m_signature.data()), nullptr,
                       reinterpret_cast<const unsigned char*>(m_payload.constData()),
                       quint64(m_payload.size()),
                       reinterpret_cast<const unsigned char*>(m_secretKey.constData()));
  QVERIFY(m_server.listen());
  QByteArray tampered = m_payload;
  // The text before the filler is 15 bytes long, so index 20 falls among the 'p' bytes and really
  // changes. The size stays 5015, so only the signature can give the change away.
  tampered[20] = 'X';
  m_server.bodies.insert("/dravik-1.2.3.deb", m_payload);
  m_server.bodies.insert("/tampered.deb", tampered);
  m_downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

void TestUpdater::init()
{
  qputenv("DRAVIK_UPDATE_PUBKEY", m_publicKey.toBase64());
  qputenv("DRAVIK_UPDATE_FEED", m_server.url("/appcast.xml").toUtf8());
}

void TestUpdater::cleanup()
{
  qunsetenv("DRAVIK_UPDATE_PUBKEY");
  qunsetenv("DRAVIK_UPDATE_FEED");
  QDir(m_downloads).removeRecursively();
}

void TestUpdater::configuration_data()
{
  const QString key = QString::fromLatin1(QByteArray(32, 'k').toBase64());
  QTest::addColumn<QString>("envFeed");
  QTest::addColumn<QString>("envKey");
  QTest::addColumn<QString>("builtInFeed");
  QTest::addColumn<QString>("builtInKey");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<QString>("source");
  QTest::newRow("nothing configured: no source, no warning") << ""
                                                             << ""
                                                             << ""
                                                             << "" << false << "";
  QTest::newRow("release values") << ""
                                  << ""
                                  << "https://updates.example/appcast.xml" << key << true
                                  << "release";
  QTest::newRow("http to localhost from the environment")
      << "http://localhost:8080/a.xml" << key << ""
      << "" << true << "env";
  QTest::newRow("http to another host is refused") << "http://updates.example/a.xml" << key << ""
                                                   << "" << false << "env";
  // Well-formed base64, so only the decoded length of 31 instead of 32 bytes can rule it out.
  QTest::newRow("key of 31 bytes")
      << "https://u.example/a.xml" << QString::fromLatin1(QByteArray(31, 'k').toBase64()) << ""
      << "" << false << "env";
  // Replacing the first four characters keeps the text at 44 characters, so counting them would
  // not reveal the bad key.
  QTest::newRow("key outside the base64 alphabet") << "https://u.example/a.xml"
                                                   << "!!!!" + key.mid(4) << ""
                                                   << "" << false << "env";
  // A feed of blanks counts as unset and the built-in one is used. The source is "env" as soon as
  // one of the two values comes from the environment.
  QTest::newRow("only the key from the environment")
      << "  " << key << "https://updates.example/appcast.xml"
      << "" << true << "env";
  // The scheme is acceptable here; the empty host alone makes it invalid.
  QTest::newRow("feed without host") << "https:///a.xml" << key << ""
                                     << "" << false << "env";
}

void TestUpdater::configuration()
{
  QFETCH(QString, envFeed);
  QFETCH(QString, envKey);
  QFETCH(QString, builtInFeed);
  QFETCH(QString, builtInKey);
  QFETCH(bool, valid);
  QFETCH(QString, source);
  const UpdateConfig c = UpdateConfig::resolve(envFeed, envKey, builtInFeed, builtInKey);
  QCOMPARE(c.isValid(), valid);
  QCOMPARE(c.source, source);
  // A rejected configuration hands out neither value, so half of it cannot be used by mistake.
  if (!valid) {
    QVERIFY(c.feed.isEmpty());
    QVERIFY(c.publicKey.isEmpty());
  }
}

void TestUpdater::invalidConfigurationDisables()
{
  // Replaces only the feed set by init. The key stays valid, so plain HTTP to another host is the
  // sole reason for refusal.
  qputenv("DRAVIK_UPDATE_FEED", "http://updates.example/appcast.xml");
  // Registered before the updater is built, since the configuration is reported during
  // construction. An expected message that never comes fails the test.
  QTest::ignoreMessage(QtWarningMsg,
                       "自动更新：配置无效（来源 env）——更新源须为 HTTPS、公钥须为 32 字节 "
                       "base64；本次不启用");
  LinuxUpdater updater;
  QVERIFY(!updater.isEnabled());
  QVERIFY(!updater.automaticChecks());
  QSignalSpy failed(&updater, &LinuxUpdater::checkFailed);
  updater.checkNow();
  // A failure would be reported from the event loop, so it gets 50 ms to show up before the count
  // is trusted to be zero.
  QTest::qWait(50);
  QCOMPARE(failed.count(), 0);
}

void TestUpdater::signedUpdateIsKeptAndShown()
{
  // One build above the running application is enough to count as an update.
  m_server.bodies.insert(
      "/appcast.xml", appcast(m_server.url("/dravik-1.2.3.deb"), appBuildNumber() + 1, m_signature,
                              m_payload.size()));
  LinuxUpdater updater;
  QVERIFY(updater.isEnabled());
  QList<LinuxUpdater::Notice> notices;
  QString shownPath;
  updater.setNotifier([&](LinuxUpdater::Notice n, const QString&, const QString& path) {
    notices.append(n);
    shownPath = path;
  });
  QSignalSpy ready(&updater, &LinuxUpdater::updateReady);
  QSignalSpy failed(&updater, &LinuxUpdater::checkFailed);
  updater.checkNow();
  QVERIFY2(ready.wait(10000), failed.isEmpty() ? "" : qPrintable(failed.at(0).at(0).toString()));
  const QString path = ready.at(0).at(0).toString();
  // The version shown to the user comes from sparkle:shortVersionString, not from the build number
  // that decides whether the feed is newer.
  QCOMPARE(ready.at(0).at(1).toString(), QStringLiteral("1.2.3"));
  QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(m_downloads).absoluteFilePath());
  QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("dravik-1.2.3.deb"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), m_payload);
  // Kept as data, not as a program.
  QVERIFY(!(file.permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeUser)));
  // Comparing the whole list also proves that there was exactly one notice.
  QCOMPARE(notices, QList<LinuxUpdater::Notice>{LinuxUpdater::Notice::UpdateReady});
  QCOMPARE(shownPath, path);
}

void TestUpdater::tamperedUpdateIsDiscarded()
{
  m_server.bodies.insert(
      "/appcast.xml",
      appcast(m_server.url("/tampered.deb"), appBuildNumber() + 1, m_signature, m_payload.size()));
  LinuxUpdater updater;
  QList<LinuxUpdater::Notice> notices;
  updater.setNotifier(
      [&](LinuxUpdater::Notice n, const QString&, const QString&) { notices.append(n); });
  QSignalSpy ready(&updater, &LinuxUpdater::updateReady);
  QSignalSpy failed(&updater, &LinuxUpdater::checkFailed);
  // Two separate warnings are expected, and the test fails if either is missing. The second has
  // the same text that checkFailed delivers.
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression("signature check failed"));
  QTest::ignoreMessage(QtWarningMsg, "下载的更新未通过签名校验，已丢弃。");
  updater.checkNow();
  QVERIFY(failed.wait(10000));
  QCOMPARE(ready.count(), 0);
  QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("下载的更新未通过签名校验，已丢弃。"));
  QCOMPARE(notices, QList<LinuxUpdater::Notice>{LinuxUpdater::Notice::Failed});
  // A folder that does not exist also lists as empty, so this holds whether or not the download
  // folder was created.
  QVERIFY(QDir(m_downloads).entryList(QDir::Files).isEmpty());
}

void TestUpdater::olderFeedIsUpToDate()
{
  // The feed offers exactly the running build: equal counts as up to date, and only a higher
  // number is an update.
  m_server.bodies.insert("/appcast.xml", appcast(m_server.url("/dravik-1.2.3.deb"),
                                                 appBuildNumber(), m_signature, m_payload.size()));
  LinuxUpdater updater;
  QList<LinuxUpdater::Notice> notices;
  updater.setNotifier(
      [&](LinuxUpdater::Notice n, const QString&, const QString&) { notices.append(n); });
  QSignalSpy upToDate(&updater, &LinuxUpdater::upToDate);
  updater.checkNow();
  QVERIFY(upToDate.wait(10000));
  QCOMPARE(notices, QList<LinuxUpdater::Notice>{LinuxUpdater::Notice::UpToDate});
}

void TestUpdater::downloadOverPlainHttpElsewhereIsRefused()
{
  // The feed itself still comes over loopback HTTP, which is allowed, so the refusal concerns only
  // the download address inside it.
  m_server.bodies.insert("/appcast.xml",
                         appcast(QStringLiteral("http://updates.example/dravik.deb"),
                                 appBuildNumber() + 1, m_signature, m_payload.size()));
  LinuxUpdater updater;
  updater.setNotifier([](LinuxUpdater::Notice, const QString&, const QString&) {});
  QSignalSpy failed(&updater, &LinuxUpdater::checkFailed);
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression("HTTPS"));
  updater.checkNow();
  QVERIFY(failed.wait(10000));
  QVERIFY(QDir(m_downloads).entryList(QDir::Files).isEmpty());
}

void TestUpdater::automaticChecksSetting()
{
  LinuxUpdater updater;
  // Checks are on while nothing has been stored, provided the configuration is valid;
  // invalidConfigurationDisables shows the other case.
  QVERIFY(updater.automaticChecks());
  updater.setAutomaticChecks(false);
  QVERIFY(!updater.automaticChecks());
  QCOMPARE(QSettings().value("update/automaticChecks").toBool(), false);
  // Also leaves the shared setting switched on for whatever runs next.
  updater.setAutomaticChecks(true);
  QVERIFY(updater.automaticChecks());
}

QTEST_GUILESS_MAIN(TestUpdater)
#include "tst_updater.moc"
