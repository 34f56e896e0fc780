// The program's own clients against dravik-service on loopback: sign-in with the code from
// the mailbox, uploads in one piece and in parts, share changes, feedback, and TLS.
#include "account/accountmanager.h"
#include "cloud/cloudservice.h"
#include "net/accountclient.h"
#include "net/apiclient.h"
#include "net/cloudclient.h"
#include "net/feedbackclient.h"
#include "platform/isecurestore.h"
#include "servicefixture.h"
#include "testkit/testkit.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QSettings>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTest>

using namespace dravik;

namespace {

// Stands in for the platform's secret store with a plain map. It lives inside one Client and
// starts empty, so no test sees what another one stored.
class MemoryStore : public platform::ISecureStore {
 public:
  bool put(const QString& key, const QByteArray& value) override
  {
    values[key] = value;
    return true;
  }
  // Returns false and leaves *value untouched for an absent key, so a stored empty value can still
  // be told from no value.
  bool get(const QString& key, QByteArray* value) override
  {
    if (!values.contains(key)) return false;
    *value = values[key];
    return true;
  }
  // Succeeds for an absent key too, so removing twice is no error.
  bool remove(const QString& key) override
  {
    values.remove(key);
    return true;
  }
  QMap<QString, QByteArray> values;
};

// The client side of one user: REST client, account and cloud services.
struct Client {
  // Builds the client from the bottom up: the REST client gets its base URL first, then the
  // account service is made over it, then the cloud service over the account.
  explicit Client(const QString& base, const QString& settingsPath)
      : settings(settingsPath, QSettings::IniFormat), accountApi(&api), cloudApi(&api)
  {
    api.setBaseUrl(QUrl(base));
    AccountConfig config;
    config.deviceName = QStringLiteral("test-pc");
    // One hour, far beyond the longest wait here (60 s), so that work held back by this delay does
    // not start in the middle of a test.
    config.startupDelayMs = 3600000;
    account = std::make_unique<AccountManager>(&settings, &store, &accountApi, config);
    cloud = std::make_unique<CloudService>(account.get(), &cloudApi, [] { return 7; });
  }
  bool signIn(ServiceFixture& s, const QString& email)
  {
    QSignalSpy outcomes(account.get(), &AccountManager::operationFinished);
    account->requestCode(email);
    if (!outcomes.wait(10000)) return false;
    account->verifyCode(email, s.lastCode(email.trimmed().toLower()));
    return QTest::qWaitFor([&] { return account->isSignedIn(); }, 10000);
  }
  // Call this directly after starting an upload: the spy sees only signals emitted from here on.
  // After 60 s without one it returns a default-constructed result.
  cloud::UploadResult waitUpload()
  {
    QSignalSpy finished(cloud.get(), &CloudService::uploadFinished);
    if (!finished.wait(60000)) return {};
    return finished.first().first().value<cloud::UploadResult>();
  }

  // The order of these members matters. They are destroyed in reverse, so the cloud service goes
  // before the account it points to, and both go before the clients, the store and the settings.
  QSettings settings;
  MemoryStore store;
  net::ApiClient api;
  net::AccountClient accountApi;
  net::CloudClient cloudApi;
  std::unique_ptr<AccountManager> account;
  std::unique_ptr<CloudService> cloud;
};

// Takes what follows the last slash: a link ending in "/s/abc" gives "abc".
QString shareIdOf(const QString& url)
{
  return url.section(QLatin1Char('/'), -1);
}

}  // namespace

// Each test starts its own service, so accounts and shares do not carry over. Only m_dir is
// shared, which is why the tests use different file names in it, such as a.ini and b.ini.
class TestOnline : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testkit::isolateUserFolders(); }
  void imageUploadServesTheSamePixels();
  void fileInPartsWithFramesAndShareChanges();
  void feedbackArrivesWithAttachments();
  void tlsWithATrustedAndAnUntrustedCa();

 private:
  QTemporaryDir m_dir;
};

void TestOnline::imageUploadServesTheSamePixels()
{
  ServiceFixture s;
  QVERIFY(s.isRunning());
  Client c(s.base(), m_dir.filePath("a.ini"));
  QVERIFY(c.signIn(s, QStringLiteral("Ann@Example.com ")));
  QCOMPARE(c.account->email(), QStringLiteral("ann@example.com"));
  QImage image(64, 40, QImage::Format_ARGB32);
  image.fill(QColor(10, 120, 200, 255));
  // One odd pixel off the centre makes a shifted, mirrored or lossily compressed copy fail the
  // comparison below, which a plain fill might pass.
  image.setPixelColor(5, 5, Qt::red);
  c.cloud->uploadImage(image, QString());
  const cloud::UploadResult result = c.waitUpload();
  QVERIFY2(result.ok, qPrintable(result.error));
  // The fixture's base has the numeric loopback host while share links say localhost, so the host
  // is swapped before the prefixes are compared.
  QVERIFY(result.url.startsWith(s.base().replace("127.0.0.1", "localhost")));
  const auto raw = s.request("GET", "/s/" + shareIdOf(result.url) + "/raw");
  // QImage's comparison also looks at the format, so the decoded image is converted to the format
  // of the source first.
  QCOMPARE(QImage::fromData(raw.body).convertToFormat(QImage::Format_ARGB32), image);
  // Polled, because the item list may be refreshed only after uploadFinished has been emitted.
  QTRY_COMPARE(c.cloud->items().size(), 1);
  QCOMPARE(c.cloud->items().first().shareUrl, result.url);
}

void TestOnline::fileInPartsWithFramesAndShareChanges()
{
  // Both limits are 1 MiB, so the file of just over 3 MiB below is too large for one piece and has
  // to go in parts.
  ServiceFixture s({"--part-size", "1048576", "--single-limit", "1048576"});
  Client c(s.base(), m_dir.filePath("b.ini"));
  QVERIFY(c.signIn(s, QStringLiteral("b@example.com")));
  // 3145728 + 123 = 3145851 bytes: three full parts and a last one of 123 bytes, which covers the
  // short final part.
  QByteArray data((3 << 20) + 123, '\0');
  // The pattern repeats every 251 bytes, which does not divide the part size: the second part
  // starts 149 bytes into the cycle. Parts swapped or sent twice would therefore change the hash.
  for (int i = 0; i < data.size(); ++i) data[i] = char(i * 31 % 251);
  const QString path = m_dir.filePath("clip.mp4");
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(data);
  // Closing flushes the buffered bytes, which must be on disk before the upload opens the file by
  // its path.
  f.close();
  QImage frame(32, 32, QImage::Format_RGB32);
  frame.fill(Qt::green);
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  frame.save(&buffer, "JPEG");
  QSignalSpy progress(c.cloud.get(), &CloudService::progress);
  // Without frames the service refuses a video link.
  c.cloud->uploadFile(path, QString());
  QCOMPARE(c.waitUpload().error, QStringLiteral("frames_required"));
  // The service may still count as busy when the signal arrives, so the next upload waits until it
  // is idle.
  QTRY_VERIFY(!c.cloud->isBusy());
  // Drops the values of the refused upload; otherwise the new upload's restart from a low value
  // would look like progress going backwards.
  progress.clear();
  c.cloud->uploadFile(path, QString(), {jpeg});
  const cloud::UploadResult result = c.waitUpload();
  QVERIFY2(result.ok, qPrintable(result.error));
  QCOMPARE(result.size, qint64(data.size()));
  double last = 0;
  for (const auto& p : progress) {
    QVERIFY(p.first().toDouble() >= last);
    last = p.first().toDouble();
  }
  const auto raw = s.request("GET", "/s/" + shareIdOf(result.url) + "/raw");
  // Comparing hashes keeps a failure message short, where the bodies would be over 3 MB each.
  QCOMPARE(QCryptographicHash::hash(raw.body, QCryptographicHash::Sha256),
           QCryptographicHash::hash(data, QCryptographicHash::Sha256));

  // One spy serves both updates below, so last() is used to read the newest answer.
  QSignalSpy updated(c.cloud.get(), &CloudService::shareUpdated);
  cloud::ShareUpdate update;
  update.passwordMode = cloud::ShareUpdate::SetPassword;
  update.password = QStringLiteral("ab");  // too short
  c.cloud->updateShare(shareIdOf(result.url), update);
  QVERIFY(updated.wait(10000));
  QCOMPARE(updated.last().first().value<cloud::ShareUpdateResult>().error,
           QStringLiteral("invalid_password"));
  // The same update object is sent again, so passwordMode is still SetPassword; only the password
  // changes and an expiry is added.
  update.password = QStringLiteral("open-sesame");
  update.setExpiry = true;
  update.expiresInDays = 30;
  c.cloud->updateShare(shareIdOf(result.url), update);
  QVERIFY(updated.wait(10000));
  const auto changed = updated.last().first().value<cloud::ShareUpdateResult>();
  QVERIFY(changed.ok && changed.hasPassword);
  // Asking for 30 days and checking for more than 29 leaves a day of slack for clocks and
  // rounding. The LL is needed: 29 * 86400000 = 2505600000 does not fit in a 32-bit int.
  QVERIFY(changed.expiresAt > QDateTime::currentMSecsSinceEpoch() + 29LL * 86400000);
  // The fixture's plain request carries no password, so the share page must now answer 401.
  QCOMPARE(s.request("GET", "/s/" + shareIdOf(result.url)).status, 401);

  QSignalSpy revoked(c.cloud.get(), &CloudService::shareRevoked);
  c.cloud->revokeShare(shareIdOf(result.url));
  QVERIFY(revoked.wait(10000));
  QVERIFY(revoked.last().at(1).toBool());
  QSignalSpy renamed(c.cloud.get(), &CloudService::itemRenamed);
  c.cloud->renameItem(result.objectId, QStringLiteral("新名字.mp4"));
  QVERIFY(renamed.wait(10000));
  // value(0) gives a default item while the list is empty, so the polling can go on where first()
  // would not be allowed.
  QTRY_COMPARE(c.cloud->items().value(0).name, QStringLiteral("新名字.mp4"));
  QSignalSpy removed(c.cloud.get(), &CloudService::itemRemoved);
  c.cloud->removeItem(result.objectId);
  QVERIFY(removed.wait(10000));
  QVERIFY(removed.last().at(1).toBool());
  QTRY_VERIFY(c.cloud->items().isEmpty());
}

// Uses only a REST client and a feedback client, with no account, so this also shows that feedback
// works without signing in.
void TestOnline::feedbackArrivesWithAttachments()
{
  ServiceFixture s;
  net::ApiClient api;
  api.setBaseUrl(QUrl(s.base()));
  net::FeedbackClient client(&api, {});
  feedback::Draft draft;
  draft.category = QStringLiteral("bug");
  draft.message = QStringLiteral("截图不对");
  draft.email = QStringLiteral("  me@example.com ");
  QImage shot(8, 8, QImage::Format_RGB32);
  shot.fill(Qt::blue);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  shot.save(&buffer, "PNG");
  // The first name has spaces and an ampersand, to test how names are escaped on the way; the last
  // attachment has no bytes and is the one expected to fail.
  draft.attachments = {{feedback::Attachment::Image, QStringLiteral("shot 1 & 2.png"), png},
                       {feedback::Attachment::Log, QStringLiteral("dravik.log"), "log"},
                       {feedback::Attachment::Image, QStringLiteral("empty.png"), QByteArray()}};
  // Stays empty until the callback has run, which tells "no answer yet" from an answer that
  // reports failure.
  std::optional<feedback::Result> result;
  client.submit(draft, [&](const feedback::Result& r) { result = r; });
  QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 20000);
  QVERIFY(result->ok);
  QVERIFY(result->ref.startsWith("FB-"));
  QCOMPARE(result->failedUploads, 1);  // the empty file is refused, the rest arrive
  int files = 0;
  QDirIterator it(s.dataDir() + "/store/feedback", QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    ++files;
  }
  // Three attachments less the refused one. An exact count also shows that the refused one left no
  // file behind.
  QCOMPARE(files, 2);
  feedback::Draft empty;
  std::optional<feedback::Result> refused;
  client.submit(empty, [&](const feedback::Result& r) { refused = r; });
  QTRY_VERIFY(refused.has_value());
  QCOMPARE(refused->error, QStringLiteral("message_required"));
  QCOMPARE(refused->status, 400);
}

// Creates a throwaway CA and a localhost certificate signed by it, then sends the same request
// twice: first with the CA unknown to the client, then with it added to the default TLS
// configuration.
void TestOnline::tlsWithATrustedAndAnUntrustedCa()
{
  DRAVIK_REQUIRE_PROGRAM("openssl");
  const QString d = m_dir.path();
  auto run = [](const QStringList& args) {
    // Starts at a failing value, so an exit code that is never filled in does not pass for
    // success.
    int code = -1;
    testkit::runProgram(QStringLiteral("openssl"), args, &code);
    return code == 0;
  };
  QVERIFY(run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
               "/CN=Dravik test CA", "-keyout", d + "/ca.key", "-out", d + "/ca.pem"}));
  QVERIFY(run({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost", "-keyout",
               d + "/server.key", "-out", d + "/server.csr"}));
  QFile ext(d + "/san.ext");
  ext.open(QIODevice::WriteOnly);
  // openssl x509 -req does not take extensions from the request by default, so the host name that
  // clients check is supplied through this file.
  ext.write("subjectAltName=DNS:localhost\n");
  ext.close();
  QVERIFY(run({"x509", "-req", "-in", d + "/server.csr", "-CA", d + "/ca.pem", "-CAkey",
               d + "/ca.key", "-CAcreateserial", "-days", "2", "-extfile", d + "/san.ext", "-out",
               d + "/server.pem"}));
  ServiceFixture s({"--tls-cert", d + "/server.pem", "--tls-key", d + "/server.key"});
  QVERIFY(s.isRunning());
  // Keeps the fixture's port but names the host localhost, as the certificate does.
  const QString base = QStringLiteral("https://localhost:%1").arg(s.base().section(':', -1));
  // Makes a new ApiClient for each call, so no connection or TLS setting from the first probe is
  // reused in the second. A timeout gives a default response, which fails the checks below.
  auto probe = [&] {
    net::ApiClient api;
    api.setBaseUrl(QUrl(base));
    std::optional<net::ApiResponse> reply;
    api.post(QStringLiteral("/v1/auth/request-code"), {{"email", "t@example.com"}}, {},
             [&](const net::ApiResponse& r) { reply = r; });
    (void)QTest::qWaitFor([&] { return reply.has_value(); }, 20000);
    return reply.value_or(net::ApiResponse());
  };
  QCOMPARE(probe().error, QStringLiteral("network"));  // not trusted
  QSslConfiguration config = QSslConfiguration::defaultConfiguration();
  const QSslConfiguration saved = config;
  config.addCaCertificates(d + "/ca.pem");
  QSslConfiguration::setDefaultConfiguration(config);
  const net::ApiResponse trusted = probe();
  // Restored before the checks, because a failing QCOMPARE returns from the test at once and would
  // leave the test CA in the process-wide default.
  QSslConfiguration::setDefaultConfiguration(saved);
  QCOMPARE(trusted.status, 200);
  // A code in the mailbox proves that the request reached the service, beyond the status the
  // client reports.
  QVERIFY(!s.lastCode("t@example.com").isEmpty());
}

QTEST_MAIN(TestOnline)
#include "tst_online.moc"
