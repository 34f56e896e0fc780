// dravik-service under 32 concurrent clients, reached directly (plain HTTP) and through nginx
// (TLS), both started by scripts/run-service.sh: requests per second and p50/p99 latency for
// share pages, raw files, small uploads and sign-ins, and the resident memory of the service
// (and of nginx) before and after.
//   bench_online_load [seconds per workload (default 8)] [clients (default 32)]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Where one run sends its requests and which processes it measures. Clients keep a reference to
// it, so it must outlive them.
struct Target {
  QString name;
  std::string base;
  // Path of the CA certificate file for TLS; when empty, libcurl's own default stays in place.
  std::string ca;
  QString mailbox;
  qint64 servicePid = 0;
  // Stays 0 when the script prints no nginx process id, and the memory readings then give 0.
  qint64 nginxPid = 0;
};

// Appends, because libcurl may deliver one body in several pieces. Returning anything but the full
// byte count would make it abort the transfer.
size_t collect(char* data, size_t size, size_t count, void* out)
{
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

// One keep-alive connection's worth of client.
class Client {
 public:
  explicit Client(const Target& target) : m_target(target), m_curl(curl_easy_init())
  {
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, collect);
    // Keeps libcurl from using signals for its timeouts, which is needed when many threads run
    // transfers at once.
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_curl, CURLOPT_TIMEOUT, 30L);
    if (!target.ca.empty()) curl_easy_setopt(m_curl, CURLOPT_CAINFO, target.ca.c_str());
  }
  ~Client() { curl_easy_cleanup(m_curl); }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // Returns the HTTP status, or 0 when the transfer itself failed, so comparing with the expected
  // status covers both cases. The reply is appended to `out`, which the caller must clear before
  // using it again.
  long call(const char* method, const std::string& path, const std::string& body = {},
            const std::string& token = {}, std::string* out = nullptr)
  {
    std::string sink;
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Content-Type: application/json");
    const std::string auth = "Authorization: Bearer " + token;
    if (!token.empty()) headers = curl_slist_append(headers, auth.c_str());
    const std::string url = m_target.base + path;
    curl_easy_setopt(m_curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(m_curl, CURLOPT_HTTPHEADER, headers);
    // Without `out` the body still needs a string to land in, since collect writes through this
    // pointer.
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, out ? out : &sink);
    if (std::string(method) == "GET") {
      // The handle keeps its options between calls. Without this reset, a GET after a PUT would
      // still be sent with the method name PUT.
      curl_easy_setopt(m_curl, CURLOPT_CUSTOMREQUEST, nullptr);
      curl_easy_setopt(m_curl, CURLOPT_HTTPGET, 1L);
    } else {
      curl_easy_setopt(m_curl, CURLOPT_CUSTOMREQUEST, method);
      // libcurl keeps just the pointer, so `body` must live until the transfer ends; the explicit
      // size spares it from looking for a terminating zero.
      curl_easy_setopt(m_curl, CURLOPT_POSTFIELDS, body.data());
      curl_easy_setopt(m_curl, CURLOPT_POSTFIELDSIZE, long(body.size()));
    }
    long status = 0;
    const CURLcode rc = curl_easy_perform(m_curl);
    if (rc == CURLE_OK) curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &status);
    // The list is not copied by libcurl, so it may be freed only after the transfer; the next call
    // sets a new one before performing.
    curl_slist_free_all(headers);
    return status;
  }

 private:
  const Target& m_target;
  CURL* m_curl;
};

// Finds the first "name":"value" pair by pattern, not by parsing: {"id":"ab"} gives ab for id. A
// space after the colon, an empty value or a number does not match and gives an empty string.
QString field(const std::string& json, const char* name)
{
  return QRegularExpression(QStringLiteral("\"%1\":\"([^\"]+)\"").arg(QLatin1String(name)))
      .match(QString::fromStdString(json))
      .captured(1);
}

// Searches from the end for the address, so a repeated request yields its newest code, then takes
// the first six digits from there. The newline in the search text keeps a longer address with the
// same beginning from matching.
QString codeFor(const QString& mailbox, const QString& email)
{
  QFile file(mailbox);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromUtf8(file.readAll());
  const qsizetype at = text.lastIndexOf(QStringLiteral("to=") + email + QLatin1Char('\n'));
  if (at < 0) return {};
  return QRegularExpression(QStringLiteral("\\d{6}")).match(text, at).captured(0);
}

// A whole sign-in: a code asked for and given back; the access token, or empty.
std::string signIn(Client& client, const Target& target, const QString& email)
{
  const std::string address = "{\"email\":\"" + email.toStdString() + "\"";
  if (client.call("POST", "/v1/auth/request-code", address + "}") != 200) return {};
  const QString code = codeFor(target.mailbox, email);
  std::string reply;
  if (client.call("POST", "/v1/auth/verify", address + ",\"code\":\"" + code.toStdString() + "\"}",
                  {}, &reply) != 200)
    return {};
  return field(reply, "access_token").toStdString();
}

// Current resident size, unlike a peak, so it can also fall between readings. A process id of 0 or
// one that has gone gives 0.
long residentKiB(qint64 pid)
{
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (pid <= 0 || !status.open(QIODevice::ReadOnly)) return 0;
  return QRegularExpression(QStringLiteral("VmRSS:\\s+(\\d+)"))
      .match(QString::fromLatin1(status.readAll()))
      .captured(1)
      .toLong();
}

// A process and its children (nginx's master and workers).
long treeResidentKiB(qint64 pid)
{
  // The kernel lists the child ids separated by spaces, which can leave an empty last piece; the
  // loop skips it. Grandchildren are not counted.
  long total = residentKiB(pid);
  QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
  if (pid > 0 && children.open(QIODevice::ReadOnly))
    for (const QByteArray& child : children.readAll().split(' '))
      if (!child.trimmed().isEmpty()) total += residentKiB(child.trimmed().toLongLong());
  return total;
}

// Runs `operation` in a loop on each client thread until the time is up, then prints rate,
// latencies and failures. The operation gets its client, the thread's index and the round, and
// returns whether it succeeded; it runs on several threads at once, so whatever it shares must be
// read-only.
void runWorkload(const Target& target, const char* name, int clients, double seconds,
                 const std::function<bool(Client&, int, int)>& operation)
{
  // Sized before the threads start and not resized while they run, so each thread can append to
  // its own inner vector without a lock.
  std::vector<std::vector<double>> times(static_cast<size_t>(clients));
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  QElapsedTimer wall;
  wall.start();
  for (int c = 0; c < clients; ++c)
    threads.emplace_back([&, c] {
      // One client per thread, because a libcurl easy handle must not be used by two threads at
      // once. It lasts for the whole workload, so connections can be reused.
      Client client(target);
      QElapsedTimer timer;
      timer.start();
      // The time is checked between operations, so one already started is finished and counted
      // even if it overruns.
      for (int i = 0; timer.elapsed() < qint64(seconds * 1000); ++i) {
        QElapsedTimer one;
        one.start();
        // Failures are counted apart and leave no time, so quick refusals cannot improve the rate
        // or the percentiles.
        if (operation(client, c, i))
          times[size_t(c)].push_back(double(one.nsecsElapsed()) / 1e6);
        else
          ++failures;
      }
    });
  for (std::thread& t : threads) t.join();
  std::vector<double> all;
  for (const auto& t : times) all.insert(all.end(), t.begin(), t.end());
  std::sort(all.begin(), all.end());
  // Picks a measured time, rounding the index down: with 10 samples p50 is at 0.5 * 9 = 4.5, so
  // index 4, the fifth smallest.
  auto at = [&all](double q) {
    return all.empty() ? 0.0 : all[size_t(q * double(all.size() - 1))];
  };
  std::printf("  %-13s %8.0f /s   p50 %7.2f ms   p99 %7.2f ms   failed %d\n", name,
              double(all.size()) / (double(wall.elapsed()) / 1000.0), at(0.5), at(0.99),
              failures.load());
  std::fflush(stdout);
}

// Starts the service through the script, prepares one shared object, runs the four workloads in
// turn and stops everything. Later workloads meet the data that earlier ones left behind.
void bench(bool proxy, int clients, double seconds)
{
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DRAVIK_BUILD_DIR"),
             QFileInfo(QStringLiteral(DRAVIK_SERVICE_PATH)).dir().absoluteFilePath(".."));
  // The per-address limits would measure refusals: every client here is on one address.
  env.insert(QStringLiteral("DRAVIK_NGINX_ANON_RATE"), QStringLiteral("1000000"));
  env.insert(QStringLiteral("DRAVIK_NGINX_SIGNIN_RATE"), QStringLiteral("100000000"));
  run.setProcessEnvironment(env);
  // The request log is not read here; a full pipe would stall the service.
  run.setStandardErrorFile(QProcess::nullDevice());
  QStringList args{QStringLiteral(DRAVIK_SOURCE_DIR "/scripts/run-service.sh")};
  if (proxy) args << QStringLiteral("--nginx");
  // A quota of 1 TiB leaves room for the repeated uploads, and the raised code limit for the
  // repeated sign-ins.
  args << "--quota" << QString::number(1LL << 40) << "--codes-per-ip-hour"
       << "100000000";
  run.start(QStringLiteral("bash"), args);
  QByteArray out;
  QElapsedTimer timer;
  timer.start();
  // Output arrives in pieces, so it is gathered until the ready text appears or 30 s have passed.
  while (!out.contains("listening on") && timer.elapsed() < 30000) {
    run.waitForReadyRead(1000);
    out += run.readAllStandardOutput();
  }
  const QString text = QString::fromLatin1(out);
  // Reads NAME=value from the script's output, up to the next white space; a name that was not
  // printed gives an empty string.
  auto value = [&text](const char* name) {
    return QRegularExpression(QStringLiteral("%1=(\\S+)").arg(QLatin1String(name)))
        .match(text)
        .captured(1);
  };
  Target target;
  target.name = proxy ? QStringLiteral("through nginx (TLS)") : QStringLiteral("service alone");
  QString base = value("DRAVIK_API_BASE");
  // Run alone the service listens on IPv4 loopback only.
  if (!proxy) base.replace(QStringLiteral("localhost"), QStringLiteral("127.0.0.1"));
  target.base = base.toStdString();
  target.ca = value("DRAVIK_TEST_CA").toStdString();
  target.mailbox = value("DRAVIK_MAILBOX");
  // Run alone, the script is replaced by the service and so shares its process id; behind nginx
  // the script prints the id instead.
  target.servicePid = proxy ? value("DRAVIK_SERVICE_PID").toLongLong() : run.processId();
  target.nginxPid = value("DRAVIK_NGINX_PID").toLongLong();
  std::printf("%s, %d clients, %.0f s per workload\n", qPrintable(target.name), clients, seconds);
  if (target.base.empty()) {
    std::printf("  could not start: %s\n", out.constData());
    return;
  }
  Client setup(target);
  // Tries up to 50 times, 100 ms apart, until a static file is served, so that setup does not
  // start too early.
  for (int i = 0; i < 50 && setup.call("GET", "/static/site.css") != 200; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const std::string token = signIn(setup, target, QStringLiteral("bench@example.com"));
  std::string reply;
  setup.call("POST", "/v1/objects",
             "{\"name\":\"shot.png\",\"content_type\":\"image/png\",\"size\":102400}", token,
             &reply);
  const QString object = field(reply, "id");
  // The body has the 102400 bytes declared when the object was created.
  setup.call("PUT", "/v1/objects/" + object.toStdString() + "/content", std::string(102400, 'p'),
             token);
  // Replies are appended, and field takes the first match: without clearing, the object's id would
  // be read as the share's.
  reply.clear();
  setup.call("POST", "/v1/objects/" + object.toStdString() + "/share", "{}", token, &reply);
  const std::string share = field(reply, "id").toStdString();
  // A failure in any earlier step is expected to show here, as an empty token or share id.
  if (token.empty() || share.empty()) {
    std::printf("  setup failed\n");
    return;
  }
  // Read after setup, so the growth printed at the end belongs to the workloads.
  const long serviceBefore = residentKiB(target.servicePid);
  const long nginxBefore = treeResidentKiB(target.nginxPid);

  runWorkload(target, "share page", clients, seconds,
              [&](Client& c, int, int) { return c.call("GET", "/s/" + share) == 200; });
  runWorkload(target, "raw 100 KiB", clients, seconds,
              [&](Client& c, int, int) { return c.call("GET", "/s/" + share + "/raw") == 200; });
  const std::string small(4096, 's');
  // One operation is two requests, creating the object and sending its content, and the latency
  // covers both.
  runWorkload(target, "upload 4 KiB", clients, seconds, [&](Client& c, int, int) {
    std::string created;
    if (c.call("POST", "/v1/objects",
               "{\"name\":\"s.png\",\"content_type\":\"image/png\",\"size\":4096}", token,
               &created) != 201)
      return false;
    return c.call("PUT", "/v1/objects/" + field(created, "id").toStdString() + "/content", small,
                  token) == 200;
  });
  // Proxy flag, thread and round make each address different: thread 3 in round 17 ends its name
  // in -3-17. Threads signing in at the same moment thus cannot pick up each other's codes.
  runWorkload(target, "sign-in", clients, seconds, [&](Client& c, int thread, int i) {
    return !signIn(c, target,
                   QStringLiteral("u%1-%2-%3@example.com").arg(proxy).arg(thread).arg(i))
                .empty();
  });
  std::printf("  service RSS %ld -> %ld MiB", serviceBefore / 1024,
              residentKiB(target.servicePid) / 1024);
  if (proxy)
    std::printf(", nginx RSS %ld -> %ld MiB", nginxBefore / 1024,
                treeResidentKiB(target.nginxPid) / 1024);
  std::printf("\n");
  run.terminate();
  run.waitForFinished(10000);
  // Run alone the service keeps its folder (the script hands over to it); it goes here.
  const QDir folder = QFileInfo(target.mailbox).dir();
  // The path comes from the script's output, so the name is checked before deleting recursively;
  // with no mailbox printed, it would point to the current directory.
  if (folder.dirName().startsWith(QLatin1String("dravik-service.")))
    QDir(folder).removeRecursively();
}

}  // namespace

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  // Text that is not a number converts to 0 and is raised to 1, as is the client count.
  const double seconds = argc > 1 ? std::max(1.0, QByteArray(argv[1]).toDouble()) : 8.0;
  const int clients = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 32;
  // Done while there is still a single thread, before the first handle is made; the cleanup
  // follows once both runs have joined theirs.
  curl_global_init(CURL_GLOBAL_ALL);
  bench(false, clients, seconds);
  bench(true, clients, seconds);
  curl_global_cleanup();
  return 0;
}
