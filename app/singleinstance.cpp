#include "app/singleinstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSingle, "dravik.app")

namespace dravik {

namespace {

const char kBaseName[] = "cn.gremun.dravik.single";
const QStringList kHandOverOptions{"settings", "history", "capture", "lang"};

QString runtimeFolder()
{
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime;
  return {};
}

// Without a runtime folder the shared temporary folder is used, with the user id in the name so
// that two users never meet.
QString baseName()
{
  if (!runtimeFolder().isEmpty()) return QString::fromLatin1(kBaseName);
  return QStringLiteral("%1-%2").arg(QString::fromLatin1(kBaseName)).arg(getuid());
}

QString folder()
{
  const QString runtime = runtimeFolder();
  return runtime.isEmpty() ? QDir::tempPath() : runtime;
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
  return QDir(folder()).filePath(baseName());
}

QString SingleInstance::lockFilePath()
{
  return QDir(folder()).filePath(baseName() + QStringLiteral(".lock"));
}

SingleInstance::Outcome SingleInstance::start(bool allowed, const HandOverRequest& request)
{
  if (!allowed) return Outcome::NoLock;
  m_lock = std::make_unique<QLockFile>(lockFilePath());
  m_lock->setStaleLockTime(0);
  if (m_lock->tryLock(50)) return Outcome::HoldsLock;

  const QByteArray line = request.toLine();
  // The first instance may still be starting: keep trying for about six seconds. A deadline,
  // not a count, because here a socket that is not listening yet refuses at once.
  const QDeadlineTimer deadline(6000);
  while (!deadline.hasExpired()) {
    QLocalSocket socket;
    socket.connectToServer(serverName(), QIODevice::ReadWrite);
    if (!socket.waitForConnected(200)) {
      QThread::msleep(200);
      continue;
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
  QStringList recordings;
  for (const QString& file : request.files) {
    if (!file.endsWith(QLatin1String(".dravik"), Qt::CaseInsensitive)) continue;
    const QFileInfo info(file);
    if (info.isFile())  // follows links; refuses folders, devices and missing paths
      recordings.append(info.absoluteFilePath());
  }
  Q_EMIT requestReceived(recordings, request.history, request.capture);
  socket->disconnectFromServer();
  socket->deleteLater();
}

}  // namespace dravik
