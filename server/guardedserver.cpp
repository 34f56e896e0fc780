/*
 * Keeps each client connection on one worker thread until it closes, with limits on time, head
 * size and number of requests. The connection loop wraps the socket in a GuardedStream, calls
 * startRequest before each process_request, and stops after a failure or a closing reply. The
 * post-routing handler tells the loop about closing replies through a thread-local flag. Servers
 * must bind before they listen, because bind also widens the backlog of the socket it opens.
 */
#include "server/guardedserver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace dravik::server {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLinger = std::chrono::milliseconds(500);
constexpr size_t kMaxLingerBytes = 8 << 20;

// Set while a reply that ends its connection is written; read by the connection's loop on the
// same worker thread.
thread_local bool t_closeAfterReply = false;

bool waitFor(socket_t sock, short events, std::chrono::milliseconds timeout)
{
  // A spent head deadline arrives here as zero or less; a negative timeout given to poll would
  // wait forever.
  if (timeout.count() <= 0) return false;
  pollfd p{sock, events, 0};
  int n;
  do {
    n = ::poll(&p, 1, int(timeout.count()));
  } while (n < 0 && errno == EINTR);
  return n > 0;
}

void addressOf(const sockaddr_storage& addr, std::string& ip, int& port)
{
  char text[INET6_ADDRSTRLEN] = {};
  if (addr.ss_family == AF_INET) {
    const auto* a = reinterpret_cast<const sockaddr_in*>(&addr);
    inet_ntop(AF_INET, &a->sin_addr, text, sizeof text);
    port = ntohs(a->sin_port);
  } else if (addr.ss_family == AF_INET6) {
    const auto* a = reinterpret_cast<const sockaddr_in6*>(&addr);
    inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text);
    port = ntohs(a->sin6_port);
  }
  ip = text;
}

// A socket read through a buffer, with the request head (request line and headers) held to
// a deadline, a size and a line count.
class GuardedStream : public httplib::Stream {
 public:
  GuardedStream(socket_t sock, const ConnectionLimits& limits) : m_sock(sock), m_limits(limits) {}

  // Runs before each request but after any idle wait, so idle time does not eat into the head
  // deadline. Buffered bytes are kept, as they may already belong to this request.
  void startRequest()
  {
    m_inHead = true;
    m_headBytes = 0;
    m_headLines = 0;
    m_lineEnded = false;
    m_headDeadline = Clock::now() + m_limits.headTimeout;
  }

  // Whether a next request begins within the idle time.
  bool waitForRequest() const
  {
    // A client may send its next request early; bytes already in the buffer would not show up in
    // poll.
    return m_begin < m_end || waitFor(m_sock, POLLIN, m_limits.idleTimeout);
  }

  bool broken() const { return m_broken; }

  bool is_readable() const override
  {
    return m_begin < m_end || waitFor(m_sock, POLLIN, readWait());
  }

  bool is_writable() const override { return waitFor(m_sock, POLLOUT, m_limits.readTimeout); }

  ssize_t read(char* ptr, size_t size) override
  {
    if (m_broken) return -1;
    if (m_begin == m_end) {
      if (!waitFor(m_sock, POLLIN, readWait())) return fail();
      ssize_t n;
      do {
        n = ::recv(m_sock, m_buffer, sizeof m_buffer, 0);
      } while (n < 0 && errno == EINTR);
      if (n < 0) return fail();
      if (n == 0) return 0;
      m_begin = 0;
      m_end = size_t(n);
    }
    const size_t n = std::min(size, m_end - m_begin);
    // Checked before the copy, so the chunk that breaks a head limit never reaches the parser.
    if (m_inHead && !countHead(m_buffer + m_begin, n)) return fail();
    std::memcpy(ptr, m_buffer + m_begin, n);
    m_begin += n;
    return ssize_t(n);
  }

  ssize_t write(const char* ptr, size_t size) override
  {
    if (!waitFor(m_sock, POLLOUT, m_limits.readTimeout)) return fail();
    ssize_t n;
    do {
      // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE,
      // which by default ends the process. Fewer bytes than asked may go out; the caller gets the
      // count.
      n = ::send(m_sock, ptr, size, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return n < 0 ? fail() : n;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override
  {
    sockaddr_storage addr{};
    socklen_t length = sizeof addr;
    if (::getpeername(m_sock, reinterpret_cast<sockaddr*>(&addr), &length) == 0)
      addressOf(addr, ip, port);
  }

  void get_local_ip_and_port(std::string& ip, int& port) const override
  {
    sockaddr_storage addr{};
    socklen_t length = sizeof addr;
    if (::getsockname(m_sock, reinterpret_cast<sockaddr*>(&addr), &length) == 0)
      addressOf(addr, ip, port);
  }

  socket_t socket() const override { return m_sock; }

 private:
  std::chrono::milliseconds readWait() const
  {
    if (!m_inHead) return m_limits.readTimeout;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(m_headDeadline - Clock::now());
    // With the default limits, 8 s into the head 2000 ms are left, so the wait is 2000 ms and not
    // 5000.
    return std::min(m_limits.readTimeout, left);
  }

  // Counts the bytes handed out while the head lasts; false once it is over a limit.
  bool countHead(const char* data, size_t length)
  {
    // Stops at the empty line, so body bytes in the same chunk are not counted. A carriage return
    // leaves m_lineEnded alone, so the head ends with or without carriage returns before the
    // newlines.
    for (size_t i = 0; i < length && m_inHead; ++i) {
      ++m_headBytes;
      if (data[i] == '\n') {
        ++m_headLines;
        if (m_lineEnded) m_inHead = false;  // an empty line ends the head
        m_lineEnded = true;
      } else if (data[i] != '\r') {
        m_lineEnded = false;
      }
    }
    // The 2 allows for the request line and the closing empty line: with a limit of 100, 102
    // newlines pass and 103 fail.
    return m_headBytes <= m_limits.maxHeadBytes && m_headLines <= m_limits.maxHeaderLines + 2;
  }

  ssize_t fail()
  {
    m_broken = true;
    return -1;
  }

  socket_t m_sock;
  const ConnectionLimits& m_limits;
  char m_buffer[16384];
  size_t m_begin = 0;
  size_t m_end = 0;
  bool m_inHead = false;
  bool m_lineEnded = false;
  // Not reset by startRequest: after one failure every later read fails too, and the connection
  // loop ends.
  bool m_broken = false;
  int m_headBytes = 0;
  int m_headLines = 0;
  Clock::time_point m_headDeadline;
};

}  // namespace

void widenBacklog(socket_t listening, int backlog)
{
  // Listening again on a listening socket only changes its backlog.
  if (listening != INVALID_SOCKET) ::listen(listening, backlog);
}

GuardedServer::GuardedServer(const ConnectionLimits& limits) : m_limits(limits)
{
  const size_t workers = size_t(std::max(1, limits.workers));
  new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
  // Setting another post-routing handler on this server replaces this one, and the connection loop
  // would then miss closing replies.
  set_post_routing_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.get_header_value("Connection") == "close") t_closeAfterReply = true;
  });
}

namespace {

int bindWide(httplib::Server& server, const std::string& host, int port)
{
  // Port 0 lets the system pick one; the result is the real port, or negative on failure.
  if (port == 0) return server.bind_to_any_port(host);
  return server.bind_to_port(host, port) ? port : -1;
}

}  // namespace

int GuardedServer::bind(const std::string& host, int port)
{
  const int bound = bindWide(*this, host, port);
  if (bound > 0) widenBacklog(svr_sock_, m_limits.backlog);
  return bound;
}

int TlsServer::bind(const std::string& host, int port)
{
  const int bound = bindWide(*this, host, port);
  if (bound > 0) widenBacklog(svr_sock_, m_backlog);
  return bound;
}

bool GuardedServer::process_and_close_socket(socket_t sock)
{
  const int one = 1;
  ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  GuardedStream stream(sock, m_limits);
  bool ok = true;
  for (int n = 0; n < m_limits.maxRequestsPerConnection && svr_sock_ != INVALID_SOCKET; ++n) {
    if (n > 0 && !stream.waitForRequest()) break;
    stream.startRequest();
    // A worker thread serves one connection after another, so a flag left by an earlier reply must
    // be cleared first.
    t_closeAfterReply = false;
    bool closed = false;
    // With a limit of 100, the request at n = 99 is processed as the connection's last, so the
    // library can announce the close in its reply.
    ok = process_request(stream, n + 1 == m_limits.maxRequestsPerConnection, closed, nullptr);
    if (!ok || closed || t_closeAfterReply || stream.broken()) break;
  }
  // Closing with unread bytes (a refused body) makes the kernel reset the connection, which
  // can destroy the reply on its way to the client: what still arrives is read for a moment
  // and dropped before the socket closes.
  ::shutdown(sock, SHUT_WR);
  const auto lingerEnd = Clock::now() + kLinger;
  char sink[16384];
  for (size_t dropped = 0; dropped < kMaxLingerBytes;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(lingerEnd - Clock::now());
    if (!waitFor(sock, POLLIN, left)) break;
    const ssize_t n = ::recv(sock, sink, sizeof sink, 0);
    if (n <= 0) break;
    dropped += size_t(n);
  }
  ::close(sock);
  return ok;
}

}  // namespace dravik::server
