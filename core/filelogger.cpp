/*
 * Writes Qt messages to a private log file and then forwards them to the earlier handler.
 * Installation prepares the folder and stores the path before it hooks the handler, so the first
 * message already has a destination. Handler and path getter share one state, whose mutex also
 * keeps the size check, rotation and append together across threads. The file is opened and closed
 * for each message, so no handle outlives a rotation.
 */
#include "core/filelogger.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

namespace dravik {

namespace {

constexpr QFileDevice::Permissions kPrivateFile{QFileDevice::ReadOwner | QFileDevice::WriteOwner};

constexpr qint64 kRotateAboveBytes = 1048576;

// Process-wide and never destroyed: hook threads may still log while statics are torn down.
struct LoggerState {
  QMutex mutex;
  QString path;
  QtMessageHandler previous = nullptr;
};

LoggerState& state()
{
  static LoggerState* s = new LoggerState;
  return *s;
}

}  // namespace

QString installFileLogger()
{
  const QString folder =
      QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/logs";
  // The log names files, windows and addresses the user worked with: the user's alone.
  QDir().mkpath(folder);
  // The owner's execute bit is what allows files inside the folder to be reached.
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner);
  const QString path = folder + "/dravik.log";
  // The permissions given to open apply only when it creates the file, so an existing log is
  // narrowed here.
  if (QFileInfo::exists(path)) QFile::setPermissions(path, kPrivateFile);
  LoggerState& s = state();
  {
    QMutexLocker lock(&s.mutex);
    s.path = path;
  }
  QtMessageHandler previous = qInstallMessageHandler(fileLogMessageHandler);
  // A second installation must not chain the handler to itself.
  if (previous != fileLogMessageHandler) s.previous = previous;
  return logFilePath();
}

QString logFilePath()
{
  LoggerState& s = state();
  QMutexLocker lock(&s.mutex);
  return s.path;
}

QString logLevelTag(QtMsgType type)
{
  switch (type) {
    case QtDebugMsg:
      return QStringLiteral("DEBUG");
    case QtWarningMsg:
      return QStringLiteral("WARN ");
    case QtCriticalMsg:
      return QStringLiteral("ERROR");
    case QtFatalMsg:
      return QStringLiteral("FATAL");
    case QtInfoMsg:
      return QStringLiteral("INFO ");
  }
  return QStringLiteral("?????");
}

void fileLogMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message)
{
  LoggerState& s = state();
  QtMessageHandler previous = nullptr;
  {
    QMutexLocker lock(&s.mutex);
    previous = s.previous;
    if (!s.path.isEmpty()) {
      QFile file(s.path);
      // Tested before the append: a file of exactly 1048576 bytes still takes one more message,
      // and the next one rotates it.
      if (file.size() > kRotateAboveBytes) {
        const QString rotated = s.path + ".1";
        // QFile::rename does not overwrite, so the older generation has to go first.
        QFile::remove(rotated);
        QFile::rename(s.path, rotated);
      }
      if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text, kPrivateFile)) {
        const QString line =
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) +
            QStringLiteral(" [") + logLevelTag(type) + QStringLiteral("] ") + message +
            QLatin1Char('\n');
        file.write(line.toUtf8());
        file.close();
      }
    }
  }
  // Called after the lock is released, so a slow earlier handler does not hold up other threads'
  // writes.
  if (previous) previous(type, context, message);
}

QByteArray readLogTail(qint64 maxBytes)
{
  const QString path = logFilePath();
  if (path.isEmpty()) return QByteArray();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  const qint64 size = file.size();
  const bool longer = size > maxBytes;
  // With 1000 bytes and a limit of 300, reading starts at 700 and everything through the first
  // line feed is dropped, even if 700 begins a line. A limit of zero or less yields nothing.
  if (longer) file.seek(size - qMax<qint64>(maxBytes, 0));
  QByteArray bytes = file.readAll();
  if (longer) {
    const int lineFeed = bytes.indexOf('\n');
    if (lineFeed < 0) return QByteArray();
    bytes.remove(0, lineFeed + 1);
  }
  return bytes;
}

}  // namespace dravik
