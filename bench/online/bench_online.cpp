// Upload throughput of the program's cloud client against dravik-service on loopback: one
// object in one piece, one in parts, the peak memory of the client during a large upload, and
// object-list requests per second.
//   bench_online [large-upload-MiB (default 1024)]
#include "account/iaccountservice.h"
#include "cloud/cloudservice.h"
#include "net/apiclient.h"
#include "net/cloudclient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace dravik;

namespace {

// Hands out one fixed access token.
class TokenAccount : public account::IAccountService {
 public:
  // Filled in by main once the verify call has returned, before any upload or list request uses
  // it.
  QByteArray token;
  bool isSignedIn() const override { return true; }
  QString email() const override { return {}; }
  void requestCode(const QString&) override {}
  void verifyCode(const QString&, const QString&) override {}
  void signOut() override {}
  void refresh() override {}
  void deleteAccount() override {}
  // Answers within the same call and reports success, so fetching a token adds no waiting to the
  // timed uploads.
  void accessToken(TokenCallback callback) override { callback(true, token, {}); }
};

// Makes the asynchronous post blocking: a local event loop runs until the callback has stored the
// response. The callback writes to locals by reference, which holds because this function returns
// only after the loop has quit.
net::ApiResponse call(net::ApiClient& api, const QString& path, const QJsonObject& body)
{
  net::ApiResponse out;
  QEventLoop loop;
  api.post(path, body, {}, [&](const net::ApiResponse& r) {
    out = r;
    loop.quit();
  });
  loop.exec();
  return out;
}

// VmHWM is the highest resident size since the process started, in KiB, so it can rise but not
// fall between two readings. No match gives 0.
long peakRssKiB()
{
  QFile status(QStringLiteral("/proc/self/status"));
  status.open(QIODevice::ReadOnly);
  const QString text = QString::fromLatin1(status.readAll());
  return QRegularExpression(QStringLiteral("VmHWM:\\s+(\\d+)")).match(text).captured(1).toLong();
}

// Writes one 1 MiB block repeatedly, so that building even a large file adds little to the
// client's own peak memory, which is measured later.
QString makeFile(const QTemporaryDir& dir, const QString& name, qint64 mib)
{
  const QString path = dir.filePath(name);
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  QByteArray block(1 << 20, '\0');
  for (int i = 0; i < block.size(); ++i) block[i] = char(i * 13 % 251);
  for (qint64 i = 0; i < mib; ++i) f.write(block);
  return path;
}

// Times one upload from the request to uploadFinished; a failure gives -1, which the callers print
// as 0.0 MB/s. The file already exists by then, as makeFile runs while the arguments are
// evaluated.
double uploadSeconds(CloudService& cloud, const QString& path)
{
  QElapsedTimer timer;
  timer.start();
  QEventLoop loop;
  bool ok = false;
  // The loop is the connection's context object, so the connection ends with this call and a later
  // upload cannot reach these dead locals.
  QObject::connect(&cloud, &CloudService::uploadFinished, &loop,
                   [&](const cloud::UploadResult& r) {
                     ok = r.ok;
                     if (!ok) std::fprintf(stderr, "upload failed: %s\n", qPrintable(r.error));
                     loop.quit();
                   });
  cloud.uploadFile(path, QString(), {QByteArray("\xFF\xD8\xFF\xE0", 4)});
  loop.exec();
  return ok ? timer.elapsed() / 1000.0 : -1;
}

}  // namespace

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  const qint64 largeMiB = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1024;
  QTemporaryDir dir;
  QProcess service;
  // Port 0 lets the system pick a free port. The single limit is 100 MiB, so the 64 MiB file fits
  // in one piece and the 256 MiB one does not.
  service.start(QStringLiteral(DRAVIK_SERVICE_PATH),
                {"--data", dir.filePath("data"), "--port", "0", "--mailbox",
                 dir.filePath("mail.txt"), "--single-limit", "104857600", "--quota",
                 QString::number(64LL << 30)});
  service.waitForReadyRead(10000);
  const QString line = QString::fromLatin1(service.readAllStandardOutput());
  // Takes the first run of digits in the service's output as the port, so no other number may come
  // before it.
  const QString port = QRegularExpression(QStringLiteral("(\\d+)")).match(line).captured(1);
  net::ApiClient api;
  api.setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:") + port));
  call(api, "/v1/auth/request-code", {{"email", "bench@example.com"}});
  QFile mail(dir.filePath("mail.txt"));
  mail.open(QIODevice::ReadOnly);
  const QString code =
      QRegularExpression(QStringLiteral("\\d{6}")).match(QString::fromUtf8(mail.readAll())).captured(0);
  const net::ApiResponse session =
      call(api, "/v1/auth/verify", {{"email", "bench@example.com"}, {"code", code}});
  TokenAccount account;
  account.token = session.json.value("access_token").toString().toLatin1();
  net::CloudClient cloudApi(&api);
  CloudService cloud(&account, &cloudApi, [] { return 1; });

  const double single = uploadSeconds(cloud, makeFile(dir, "single.mp4", 64));
  std::printf("single upload, 64 MiB: %.1f MB/s\n", single > 0 ? 64 / single : 0.0);
  const double parts = uploadSeconds(cloud, makeFile(dir, "parts.mp4", 256));
  std::printf("multipart upload, 256 MiB in 25 MiB parts: %.1f MB/s\n",
              parts > 0 ? 256 / parts : 0.0);
  // Taken after the two smaller uploads, so their peak is already included; the second reading
  // exceeds it only if the large upload needs more.
  const long before = peakRssKiB();
  const double large = uploadSeconds(cloud, makeFile(dir, "large.mp4", largeMiB));
  std::printf("multipart upload, %lld MiB: %.1f MB/s; client peak RSS %ld MiB (before %ld MiB)\n",
              largeMiB, large > 0 ? largeMiB / large : 0.0, peakRssKiB() / 1024, before / 1024);

  // One request at a time: the next starts when the last is answered. Dividing by the real elapsed
  // time covers a last request that overruns, so 1500 requests in 3.2 s give 469 per second.
  QElapsedTimer timer;
  timer.start();
  int lists = 0;
  while (timer.elapsed() < 3000) {
    QEventLoop loop;
    api.get(QStringLiteral("/v1/objects?limit=200"), account.token,
            [&](const net::ApiResponse&) { loop.quit(); });
    loop.exec();
    ++lists;
  }
  std::printf("object list: %.0f requests/s\n", lists / (timer.elapsed() / 1000.0));
  // The service is stopped before the temporary directory, which holds its data, is removed at the
  // end of main.
  service.terminate();
  service.waitForFinished(5000);
  return 0;
}
