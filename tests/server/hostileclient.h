#pragma once

#include <QByteArray>
#include <QList>

// A bare HTTP/1.1 client on loopback sockets, for requests no well-behaved client library
// would send: slow, oversized or ambiguous ones, and many side by side.
namespace hostile {

struct Answer {
  int status = 0;  // 0: no answer
  QByteArray head;
  QByteArray body;
  bool closed = false;  // the service closed the connection
  qint64 ms = 0;
};

// A connected socket from `source` (any 127.x.y.z address) to 127.0.0.1:port, or -1.
int openSocket(int port, const char* source = "127.0.0.1");
bool sendAll(int fd, const QByteArray& data);
// Reads what is there without waiting; false once the peer has closed or reset.
bool drain(int fd, QByteArray* into = nullptr);
void closeSocket(int fd);

// Sends `request` on a new connection and reads until the service closes it or `timeoutMs`.
Answer exchange(int port, const QByteArray& request, int timeoutMs = 5000,
                const char* source = "127.0.0.1");
// The same requests side by side, one thread each; answers in the order given.
QList<Answer> burst(int port, const QList<QByteArray>& requests, const char* source = "127.0.0.1");

QByteArray get(const QByteArray& path, const QByteArray& headers = {});
QByteArray post(const QByteArray& path, const QByteArray& body, const QByteArray& headers = {},
                const QByteArray& method = "POST");
// Milliseconds a well-behaved client waits for the style sheet, or -1 when it got none.
qint64 probe(int port);

}  // namespace hostile
