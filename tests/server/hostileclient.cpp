/*
 * Speaks HTTP as raw bytes over loopback sockets, so that a request goes out exactly as written.
 * exchange opens a socket, sends, drains until the peer closes or time runs out, then splits the
 * bytes into status, head and body; burst runs one exchange per thread, and probe times one
 * ordinary request. A descriptor from openSocket belongs to the caller until it goes to
 * closeSocket.
 */
#include "hostileclient.h"

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <vector>

namespace hostile {

int openSocket(int port, const char* source)
{
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  sockaddr_in from{};
  from.sin_family = AF_INET;
  inet_pton(AF_INET, source, &from.sin_addr);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(quint16(port));
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  // Binding first sets the address the service sees, so callers can pose as different clients; the
  // source port stays 0 and the system picks one.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
      ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool sendAll(int fd, const QByteArray& data)
{
  qsizetype sent = 0;
  while (sent < data.size()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a SIGPIPE that
    // would end the test process.
    const ssize_t n =
        ::send(fd, data.constData() + sent, size_t(data.size() - sent), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += n;
  }
  return true;
}

bool drain(int fd, QByteArray* into)
{
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n > 0) {
      if (into) into->append(buffer, n);
      continue;
    }
    // An empty buffer on an open connection ends the loop with true; 0 from recv, the peer's
    // orderly close, falls through to false.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
    if (n < 0 && errno == EINTR) continue;
    return false;
  }
}

void closeSocket(int fd)
{
  if (fd >= 0) ::close(fd);
}

Answer exchange(int port, const QByteArray& request, int timeoutMs, const char* source)
{
  Answer answer;
  QElapsedTimer timer;
  timer.start();
  const int fd = openSocket(port, source);
  if (fd < 0) return answer;
  // A refusal may come, and the connection close, before the whole request is out.
  sendAll(fd, request);
  QByteArray bytes;
  while (timer.elapsed() < timeoutMs) {
    // The wait is at least 1 ms, since a negative timeout would make poll wait for ever if time
    // ran out after the loop test.
    pollfd p{fd, POLLIN, 0};
    ::poll(&p, 1, int(std::max<qint64>(1, timeoutMs - timer.elapsed())));
    if (!drain(fd, &bytes)) {
      answer.closed = true;
      break;
    }
  }
  closeSocket(fd);
  answer.ms = timer.elapsed();
  const qsizetype end = bytes.indexOf("\r\n\r\n");
  answer.head = end < 0 ? bytes : bytes.left(end);
  answer.body = end < 0 ? QByteArray() : bytes.mid(end + 4);
  // In "HTTP/1.1 200 OK" the code is the three characters from offset 9.
  if (bytes.startsWith("HTTP/1.")) answer.status = bytes.mid(9, 3).toInt();
  return answer;
}

QList<Answer> burst(int port, const QList<QByteArray>& requests, const char* source)
{
  // Sized before the threads start, so each writes only its own element and needs no lock.
  std::vector<Answer> answers(size_t(requests.size()));
  std::vector<std::thread> threads;
  for (qsizetype i = 0; i < requests.size(); ++i)
    threads.emplace_back(
        [&, i] { answers[size_t(i)] = exchange(port, requests[i], 10000, source); });
  for (std::thread& t : threads) t.join();
  return QList<Answer>(answers.begin(), answers.end());
}

QByteArray get(const QByteArray& path, const QByteArray& headers)
{
  return "GET " + path + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n" + headers +
         "\r\n";
}

QByteArray post(const QByteArray& path, const QByteArray& body, const QByteArray& headers,
                const QByteArray& method)
{
  return method + " " + path + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n" +
         "Content-Length: " + QByteArray::number(body.size()) + "\r\n" + headers + "\r\n" + body;
}

qint64 probe(int port)
{
  const Answer a = exchange(port, get("/static/site.css"), 3000);
  return a.status == 200 && !a.body.isEmpty() ? a.ms : -1;
}

}  // namespace hostile
