#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace dravik {

// Appends every Qt message of the process, from any thread, as one line to
// "<AppLocalData>/logs/dravik.log" and hands it on to the handler that was installed before.
// The file moves to "dravik.log.1" once it has grown past 1 MiB (one old generation only).
// Line: "yyyy-MM-dd HH:mm:ss.zzz [TAG  ] message".

// Installs the handler once, right after the application object exists; returns the log path.
QString installFileLogger();
// Empty before installation.
QString logFilePath();
// Five-character level tag of a message type ("WARN ", "ERROR", ...).
QString logLevelTag(QtMsgType type);
void fileLogMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message);
// The last maxBytes of the log, starting at a whole line when the file was longer.
QByteArray readLogTail(qint64 maxBytes);

}  // namespace dravik
