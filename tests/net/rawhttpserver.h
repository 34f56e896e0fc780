#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>

// A loopback HTTP server for client tests: records each request and answers with the next
// scripted raw reply (status line, headers and body written as given).
class RawHttpServer : public QObject {
  Q_OBJECT

 public:
  struct Request {
    QByteArray method;
    QByteArray target;
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
  };

  explicit RawHttpServer(QObject* parent = nullptr);
  quint16 port() const { return m_server.serverPort(); }
  QByteArray base() const;
  void enqueue(int status, const QByteArray& body,
               const QByteArray& contentType = "application/json",
               const QByteArray& extraHeaders = {});
  void enqueueJson(int status, const QByteArray& json) { enqueue(status, json); }

  QList<Request> requests;

 private:
  void serve(class QTcpSocket* socket);
  // What each connection sent that is not yet a whole request; appended to in place, so a
  // large upload arriving in many pieces is not copied again for each piece. Declared before
  // the server: the connections the server still owns go first and take their entries along.
  QHash<class QTcpSocket*, QByteArray> m_pending;
  QTcpServer m_server;
  QList<QByteArray> m_replies;
};
