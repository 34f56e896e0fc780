/*
 * Plays back queued HTTP replies on a loopback port. Bytes from each connection gather in a buffer
 * of their own until a whole request is there; it is then parsed, recorded and answered with the
 * oldest queued reply. One queue serves all connections, so replies must be queued in the order
 * the requests will arrive.
 */
#include "rawhttpserver.h"

#include <QTcpSocket>

RawHttpServer::RawHttpServer(QObject* parent) : QObject(parent)
{
  // No port is given, so the system picks a free one; base() reports it.
  m_server.listen(QHostAddress::LocalHost);
  connect(&m_server, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      // The entry has to go with its socket, since a later socket may get the same address.
      connect(socket, &QObject::destroyed, this, [this, socket] { m_pending.remove(socket); });
    }
  });
}

QByteArray RawHttpServer::base() const
{
  return "http://127.0.0.1:" + QByteArray::number(port());
}

void RawHttpServer::enqueue(int status, const QByteArray& body, const QByteArray& contentType,
                            const QByteArray& extraHeaders)
{
  QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) + " X\r\n";
  if (!contentType.isEmpty()) reply += "Content-Type: " + contentType + "\r\n";
  reply += extraHeaders;
  reply += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
  m_replies << reply;
}

void RawHttpServer::serve(QTcpSocket* socket)
{
  QByteArray& buffer = m_pending[socket];
  buffer += socket->readAll();
  for (;;) {
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0) break;
    Request request;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    for (int i = 1; i < lines.size(); ++i) {
      const int colon = lines[i].indexOf(':');
      if (colon > 0)
        request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                               lines[i].mid(colon + 1).trimmed());
    }
    const int length = request.headers.value("content-length", "0").toInt();
    // Body still incomplete: the buffer stays untouched and the headers are parsed again when more
    // bytes arrive.
    if (buffer.size() < end + 4 + length) break;
    request.body = buffer.mid(end + 4, length);
    buffer.remove(0, end + 4 + length);
    requests << request;
    socket->write(m_replies.isEmpty() ? QByteArray("HTTP/1.1 500 X\r\nContent-Length: 0\r\n\r\n")
                                      : m_replies.takeFirst());
  }
}
