#include "app/singleinstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSingle, "dravik.app")

namespace dravik {

namespace {

const char kBaseName[] = "cn.gremun.dravik.single";
const QStringList kHandOverOptions{"settings", "history", "capture", "lang"};

// A folder of this user's alone: a real folder (not a link), owned by the user, closed to others.
bool isPrivateFolder(const QString& path)
{
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0;
}

// The user's runtime folder; without one, a folder of the user's own in the temporary folder.
// A predictable name there can be taken first by another local user, who would then block the
// start and receive the paths handed over: such a folder (not the user's, or open to others) is
// never used, and the program runs without a single instance instead.
QString folder()
{
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && isPrivateFolder(runtime)) return runtime;
  const QString own = QStringLiteral("%1/cn.gremun.dravik-%2").arg(QDir::tempPath()).arg(getuid());
  const QByteArray native = QFile::encodeName(own);
  if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return {};
  if (isPrivateFolder(own)) return own;
  struct stat st {};
  // The user's own folder with a wider mode (made under another umask) is narrowed.
  if (::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
      ::chmod(native.constData(), 0700) == 0 && isPrivateFolder(own))
    return own;
  qCWarning(lcSingle).noquote() << "单实例目录不属于本用户或对他人开放，已不使用：" << own;
  return {};
}

bool peerIsThisUser(QLocalSocket* socket)
{
  ucred cred{};
  socklen_t len = sizeof(cred);
  const int fd = int(socket->socketDescriptor());
  if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
  return cred.uid == getuid();
}

}  // namespace

QByteArray HandOverRequest::toLine() const
{
  QJsonObject obj;
  obj.insert(QStringLiteral("capture"), capture);
  obj.insert(QStringLiteral("files"), QJsonArray::fromStringList(files));
  obj.insert(QStringLiteral("history"), history);
  obj.insert(QStringLiteral("settings"), settings);
  return QJsonDocument(obj).toJson(QJsonDocument::Compact) + '\n';
}

HandOverRequest HandOverRequest::fromLine(const QByteArray& line)
{
  HandOverRequest r;
  const QJsonDocument doc = QJsonDocument::fromJson(line.trimmed());
  if (!doc.isObject()) return r;
  const QJsonObject obj = doc.object();
  r.capture = obj.value(QStringLiteral("capture")).toBool();
  r.history = obj.value(QStringLiteral("history")).toBool();
  r.settings = obj.value(QStringLiteral("settings")).toBool();
  for (const QJsonValue& v : obj.value(QStringLiteral("files")).toArray())
    r.files.append(v.toString());
  return r;
}

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance()
{
  delete m_server;
}

bool SingleInstance::handOverAllowed(const QStringList& optionNames)
{
  if (qEnvironmentVariableIsSet("DRAVIK_ALLOW_MULTI")) return false;
  for (const QString& name : optionNames) {
    if (!kHandOverOptions.contains(name)) return false;
  }
  return true;
}

QString SingleInstance::serverName()
{
  const QString dir = folder();
  return dir.isEmpty() ? QString() : QDir(dir).filePath(QString::fromLatin1(kBaseName));
}

QString SingleInstance::lockFilePath()
{
  const QString dir = folder();
  if (dir.isEmpty()) return QString();
  return QDir(dir).filePath(QString::fromLatin1(kBaseName) + QStringLiteral(".lock"));
}

SingleInstance::Outcome SingleInstance::start(bool allowed, const HandOverRequest& request)
{
  if (!allowed) return Outcome::NoLock;
  const QString lockPath = lockFilePath();
  if (lockPath.isEmpty()) return Outcome::NoLock;
  m_lock = std::make_unique<QLockFile>(lockPath);
  m_lock->setStaleLockTime(0);
  // One attempt: a lock held by a live instance is the common case of a hand-over, and waiting
  // for it to go away only delays the request.
  if (m_lock->tryLock(0)) return Outcome::HoldsLock;

  const QByteArray line = request.toLine();
  // The first instance may still be starting: keep trying for about six seconds. A deadline,
  // not a count, because here a socket that is not listening yet refuses at once.
  const QDeadlineTimer deadline(6000);
  while (!deadline.hasExpired()) {
    QLocalSocket socket;
    socket.connectToServer(serverName(), QIODevice::ReadWrite);
    if (!socket.waitForConnected(200)) {
      QThread::msleep(20);
      continue;
    }
    // The request names the user's files: it goes to a program of the same user only.
    if (!peerIsThisUser(&socket)) {
      qCWarning(lcSingle) << "单实例服务属于其他用户：不转交请求，继续启动";
      socket.abort();
      break;
    }
    socket.write(line);
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    qCInfo(lcSingle) << "已有一个 Dravik 在运行：已转交启动请求，本进程退出";
    m_lock.reset();
    return Outcome::HandedOver;
  }
  qCWarning(lcSingle) << "检测到另一个 Dravik 持有单实例锁但连不上它：继续启动";
  m_lock.reset();
  return Outcome::NoLock;
}

bool SingleInstance::handOverEarly(int argc, char* argv[])
{
  if (qEnvironmentVariableIsSet("DRAVIK_ALLOW_MULTI")) return false;
  HandOverRequest request;
  for (int i = 1; i < argc; ++i) {
    const QByteArray arg(argv[i]);
    if (arg == "--capture") {
      request.capture = true;
    } else if (arg == "--history") {
      request.history = true;
    } else if (arg == "--settings") {
      request.settings = true;
    } else if (arg == "--lang") {
      ++i;  // its value
    } else if (arg.startsWith("--lang=")) {
    } else if (arg.startsWith('-') || arg.isEmpty()) {
      return false;  // anything else is for the parser to judge
    } else {
      // The running instance has another working folder: hand over absolute paths.
      request.files << QFileInfo(QFile::decodeName(arg)).absoluteFilePath();
    }
  }
  const QString lockPath = lockFilePath();
  if (lockPath.isEmpty()) return false;
  {
    QLockFile lock(lockPath);
    lock.setStaleLockTime(0);
    // Free (or stale): this start becomes the instance, the ordinary way.
    if (lock.tryLock(0)) return false;
  }
  const QByteArray path = QFile::encodeName(serverName());
  sockaddr_un address{};
  if (path.size() >= int(sizeof(address.sun_path))) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool sent = false;
  ucred cred{};
  socklen_t len = sizeof(cred);
  // The request names the user's files: it goes to a program of the same user only.
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
      getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == getuid()) {
    const QByteArray line = request.toLine();
    qint64 written = 0;
    while (written < line.size()) {
      const ssize_t n = ::send(fd, line.constData() + written, size_t(line.size() - written),
                               MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      written += n;
    }
    sent = written == line.size();
  }
  ::close(fd);
  return sent;
}

bool SingleInstance::listen()
{
  if (!m_lock || !m_lock->isLocked()) return false;
  QLocalServer::removeServer(serverName());
  m_server = new QLocalServer;
  m_server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!m_server->listen(serverName())) {
    qCWarning(lcSingle).noquote() << "单实例服务启动失败：" << m_server->errorString();
    delete m_server;
    m_server = nullptr;
    return false;
  }
  connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
  return true;
}

bool SingleInstance::isListening() const
{
  return m_server && m_server->isListening();
}

void SingleInstance::onNewConnection()
{
  while (QLocalSocket* socket = m_server->nextPendingConnection()) {
    if (!peerIsThisUser(socket)) {
      qCWarning(lcSingle) << "single instance: refused a connection from another user";
      socket->abort();
      socket->deleteLater();
      continue;
    }
    connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { readRequest(socket); });
    connect(socket, &QLocalSocket::disconnected, socket, [this, socket] {
      // A request whose line feed never came is read as far as it got.
      if (socket->property("handled").toBool()) return;
      socket->setProperty("final", true);
      readRequest(socket);
    });
  }
}

void SingleInstance::readRequest(QLocalSocket* socket)
{
  if (socket->property("handled").toBool()) return;
  if (!socket->canReadLine() && !socket->property("final").toBool() &&
      socket->bytesAvailable() < kMaxRequestBytes)
    return;  // wait for the rest of the line
  socket->setProperty("handled", true);
  const QByteArray line = socket->readLine(kMaxRequestBytes);
  const HandOverRequest request = HandOverRequest::fromLine(line);
  // Paths stay data: each goes to the same opening a first start gives its arguments, which
  // opens what it can and says of the rest why not. Only the working folder differs, and a
  // second start sends absolute paths.
  QStringList files;
  for (const QString& file : request.files)
    if (!file.isEmpty()) files.append(QFileInfo(file).absoluteFilePath());
  Q_EMIT requestReceived(files, request.history, request.capture);
  socket->disconnectFromServer();
  socket->deleteLater();
}

}  // namespace dravik
