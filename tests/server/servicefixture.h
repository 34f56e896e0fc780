#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Runs dravik-service on a free loopback port with its own data folder and mailbox, and
// speaks plain HTTP to it.
class ServiceFixture {
 public:
  struct Reply {
    int status = 0;
    QByteArray body;
    QJsonObject json;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray header(const QByteArray& name) const;
  };

  // `wrapper` runs the service through another program (its arguments first, then the
  // service's path and arguments).
  explicit ServiceFixture(const QStringList& extraArgs = {}, const QStringList& wrapper = {});
  ~ServiceFixture();
  bool isRunning() const { return m_port > 0; }
  QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
  int port() const { return m_port; }
  qint64 pid() const { return m_process.processId(); }
  QString dataDir() const { return m_dir.filePath(QStringLiteral("data")); }
  QString mailbox() const { return m_dir.filePath(QStringLiteral("mailbox.txt")); }
  // The newest code mailed to an address.
  QString lastCode(const QString& email) const;
  // The service's request log so far: one "METHOD /path status" line per request.
  QByteArray requestLog();
  // Runs the service binary with admin arguments on the same data folder.
  int admin(const QStringList& args) const;

  Reply request(const QByteArray& method, const QString& path, const QByteArray& body = {},
                const QByteArray& token = {},
                const QList<QPair<QByteArray, QByteArray>>& headers = {});
  Reply json(const QByteArray& method, const QString& path, const QJsonObject& body,
             const QByteArray& token = {});
  // Signs in by code and returns the reply of verify (with tokens and user).
  QJsonObject signIn(const QString& email);
  QNetworkAccessManager& network() { return m_network; }

 private:
  QTemporaryDir m_dir;
  QProcess m_process;
  QByteArray m_log;
  int m_port = 0;
  QNetworkAccessManager m_network;
};
