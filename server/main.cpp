// dravik-service: the online service of Dravik (accounts, cloud sharing, feedback).
//   dravik-service --data DIR [--listen ADDR] [--port N] [--public-url URL]
//                  [--mailbox FILE | --smtp URL --smtp-from ADDR [--smtp-user U
//                   --smtp-password-file F]] [--tls-cert F --tls-key F]
//                  [--device-interval S] [--part-size BYTES] [--single-limit BYTES]
//                  [--quota BYTES] [--unfinished-lifetime S] [--behind-proxy]
//                  [--codes-per-ip-hour N]
//                  [--workers N] [--read-timeout MS] [--head-timeout MS] [--idle-timeout MS]
//   dravik-service --data DIR block OBJECT-ID [--review] CATEGORY...
#include "server/crypto.h"
#include "server/guardedserver.h"
#include "server/mailsender.h"
#include "server/objectstore.h"
#include "server/service.h"
#include "server/sqlitestore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <httplib.h>
#include <sodium.h>

#include <malloc.h>
#include <pthread.h>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

using namespace dravik::server;

namespace {

QByteArray loadOrMakeKey(const QString& path)
{
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    const QByteArray key = file.readAll();
    if (key.size() == 32) return key;
  }
  QByteArray key(32, '\0');
  randombytes_buf(key.data(), size_t(key.size()));
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly)) return QByteArray();
  out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  out.write(key);
  return key;
}

int usage()
{
  std::fprintf(stderr,
               "usage: dravik-service --data DIR [--port N] [--public-url URL] "
               "[--mailbox FILE | --smtp URL --smtp-from ADDR] [--tls-cert F --tls-key F]\n"
               "       dravik-service --data DIR block OBJECT-ID [--review] CATEGORY...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv)
{
  // TERM and INT are taken by a thread of their own (sigwait), so stopping is not done from
  // inside a signal handler; the mask is inherited by every server thread.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  QCoreApplication app(argc, argv);
  if (!initCrypto()) return 1;
  QStringList args = app.arguments().mid(1);
  auto take = [&args](const QString& name) {
    const int i = args.indexOf(name);
    if (i < 0 || i + 1 >= args.size()) return QString();
    const QString value = args.at(i + 1);
    args.remove(i, 2);
    return value;
  };
  const QString data = take(QStringLiteral("--data"));
  if (data.isEmpty()) return usage();
  QDir().mkpath(data);
  QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
  SqliteStore store(data + QStringLiteral("/service.db"));
  if (!store.isOpen()) {
    std::fprintf(stderr, "cannot open the database in %s\n", qPrintable(data));
    return 1;
  }
  FileObjectStore objects(data + QStringLiteral("/store"));

  ServiceConfig config;
  config.codeKey = loadOrMakeKey(data + QStringLiteral("/code.key"));
  if (config.codeKey.isEmpty()) return 1;

  if (!args.isEmpty() && args.first() == QLatin1String("block")) {
    args.removeFirst();
    if (args.isEmpty()) return usage();
    const QString id = args.takeFirst();
    const bool review = args.removeAll(QStringLiteral("--review")) > 0;
    Service service(&store, &objects, nullptr, config);
    try {
      if (!service.blockObject(id, review ? QStringLiteral("review") : QStringLiteral("removed"),
                               args)) {
        std::fprintf(stderr, "no such object\n");
        return 1;
      }
    } catch (const StorageError& e) {
      std::fprintf(stderr, "cannot block the object: %s\n", e.what());
      return 1;
    }
    return 0;
  }

  const QString listen = take(QStringLiteral("--listen"));
  const int port = take(QStringLiteral("--port")).toInt();
  const QString cert = take(QStringLiteral("--tls-cert"));
  const QString key = take(QStringLiteral("--tls-key"));
  const QString mailbox = take(QStringLiteral("--mailbox"));
  const QString smtp = take(QStringLiteral("--smtp"));
  const QString smtpFrom = take(QStringLiteral("--smtp-from"));
  const QString smtpUser = take(QStringLiteral("--smtp-user"));
  const QString smtpPasswordFile = take(QStringLiteral("--smtp-password-file"));
  config.publicUrl = take(QStringLiteral("--public-url"));
  if (const QString v = take(QStringLiteral("--device-interval")); !v.isEmpty())
    config.deviceInterval = std::max(1, v.toInt());
  if (const QString v = take(QStringLiteral("--part-size")); !v.isEmpty())
    config.partSize = std::clamp<qint64>(v.toLongLong(), 1 << 20, 100LL << 20);
  if (const QString v = take(QStringLiteral("--single-limit")); !v.isEmpty())
    config.singleLimit = std::clamp<qint64>(v.toLongLong(), 1 << 20, 100LL << 20);
  if (const QString v = take(QStringLiteral("--quota")); !v.isEmpty())
    config.quota = v.toLongLong();
  if (const QString v = take(QStringLiteral("--codes-per-ip-hour")); !v.isEmpty())
    config.codesPerIpHour = std::max(1, v.toInt());
  if (const QString v = take(QStringLiteral("--unfinished-lifetime")); !v.isEmpty())
    config.unfinishedLifetime = std::max<qint64>(1, v.toLongLong());
  config.trustProxyHeader = args.removeAll(QStringLiteral("--behind-proxy")) > 0;
  ConnectionLimits limits;
  if (const QString v = take(QStringLiteral("--workers")); !v.isEmpty())
    limits.workers = std::clamp(v.toInt(), 1, 1024);
  auto millis = [&take](const char* name, std::chrono::milliseconds* out) {
    if (const QString v = take(QLatin1String(name)); !v.isEmpty())
      *out = std::chrono::milliseconds(std::clamp(v.toInt(), 100, 600000));
  };
  millis("--read-timeout", &limits.readTimeout);
  millis("--head-timeout", &limits.headTimeout);
  millis("--idle-timeout", &limits.idleTimeout);
  if (!args.isEmpty()) return usage();

  std::unique_ptr<MailSender> mail;
  if (!smtp.isEmpty()) {
    QString password;
    QFile pf(smtpPasswordFile);
    if (!smtpPasswordFile.isEmpty() && pf.open(QIODevice::ReadOnly))
      password = QString::fromUtf8(pf.readAll()).trimmed();
    mail = std::make_unique<SmtpSender>(smtp, smtpFrom, smtpUser, password);
  } else {
    mail = std::make_unique<MailboxSender>(
        mailbox.isEmpty() ? data + QStringLiteral("/mailbox.txt") : mailbox);
  }

  std::unique_ptr<httplib::Server> server;
  const bool tls = !cert.isEmpty() && !key.isEmpty();
  if (tls) {
    server = std::make_unique<TlsServer>(cert.toLocal8Bit().constData(),
                                         key.toLocal8Bit().constData(), limits.backlog);
    const size_t workers = size_t(limits.workers);
    server->new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
  } else {
    server = std::make_unique<GuardedServer>(limits);
  }
  if (!server->is_valid()) {
    std::fprintf(stderr, "cannot set up the server (TLS files?)\n");
    return 1;
  }
  config.secureCookies = tls;
  // Under TLS the library's own connection loop runs: short waits keep slow clients from
  // holding workers for long (the plain server holds every connection to `limits`).
  server->set_read_timeout(std::chrono::duration_cast<std::chrono::seconds>(limits.readTimeout));
  server->set_write_timeout(std::chrono::duration_cast<std::chrono::seconds>(limits.readTimeout));
  server->set_keep_alive_timeout(2);
  server->set_keep_alive_max_count(size_t(limits.maxRequestsPerConnection));
  // Headers and body go out in separate writes; without this every small reply waits for the
  // client's delayed acknowledgement (about 40 ms).
  server->set_tcp_nodelay(true);
  // One line per request; no query strings, bodies, headers or share ids, so no secret
  // reaches the log.
  server->set_logger([](const httplib::Request& req, const httplib::Response& res) {
    std::fprintf(stderr, "%s %s %d\n", req.method.c_str(), qPrintable(Service::logPath(req.path)),
                 res.status);
  });

  const std::string host = listen.isEmpty() ? "127.0.0.1" : listen.toStdString();
  int bound = -1;
  if (auto* guarded = dynamic_cast<GuardedServer*>(server.get()))
    bound = guarded->bind(host, port);
  else
    bound = static_cast<TlsServer*>(server.get())->bind(host, port);
  if (bound <= 0) {
    std::fprintf(stderr, "cannot listen on %s:%d\n", host.c_str(), port);
    return 1;
  }
  if (config.publicUrl.isEmpty())
    config.publicUrl = QStringLiteral("%1://%2:%3")
                           .arg(tls ? QStringLiteral("https") : QStringLiteral("http"),
                                host == "127.0.0.1" ? QStringLiteral("localhost")
                                                    : QString::fromStdString(host))
                           .arg(bound);
  Service service(&store, &objects, mail.get(), config);
  service.install(*server);
  std::printf("listening on %d\n", bound);
  std::fflush(stdout);
  httplib::Server* running = server.get();
  std::thread stopper([running, stopSignals] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    running->stop();
  });
  stopper.detach();
  // Upkeep every few seconds: view counts reach the records, unfinished uploads past their
  // lifetime go.
  std::mutex upkeepMutex;
  std::condition_variable upkeepWake;
  bool stopping = false;
  std::thread upkeep([&] {
    std::unique_lock<std::mutex> lock(upkeepMutex);
    for (int round = 0; !stopping; ++round) {
      upkeepWake.wait_for(lock, std::chrono::seconds(3));
      service.flushViews();
      service.removeStaleUploads();
      // Bursts of large requests leave freed memory in the allocator's per-thread arenas.
      if (round % 10 == 0) malloc_trim(0);
    }
  });
  server->listen_after_bind();
  {
    std::lock_guard<std::mutex> lock(upkeepMutex);
    stopping = true;
  }
  upkeepWake.notify_all();
  upkeep.join();
  service.flushViews();
  return 0;
}
