#pragma once

#include <httplib.h>

#include <chrono>

namespace dravik::server {

// How long and how much one connection may take of the service's workers.
struct ConnectionLimits {
  int workers = 64;
  int backlog = 1024;
  // Wait for the next bytes of a request (and for the client to take the reply).
  std::chrono::milliseconds readTimeout{5000};
  // The whole request line and headers, however slowly they trickle in.
  std::chrono::milliseconds headTimeout{10000};
  // An idle kept-alive connection between requests.
  std::chrono::milliseconds idleTimeout{2000};
  int maxHeaderLines = 100;
  int maxHeadBytes = 32 * 1024;
  int maxRequestsPerConnection = 100;
};

// The plain-HTTP server of the service with each connection held to ConnectionLimits: a
// client that sends its headers slowly, sends too many of them, or idles between requests
// gives its worker back within those limits instead of holding it for minutes. A reply that
// carries "Connection: close" really ends the connection, so a request whose body was left
// unread can never be taken for the next request.
class GuardedServer : public httplib::Server {
 public:
  explicit GuardedServer(const ConnectionLimits& limits);
  // Binds like bind_to_port / bind_to_any_port and then widens the listen backlog.
  int bind(const std::string& host, int port);

 private:
  bool process_and_close_socket(socket_t sock) override;

  ConnectionLimits m_limits;
};

// The TLS server of the service (without a proxy in front), bound with a wide backlog; its
// connections run in the library's own loop with short timeouts.
class TlsServer : public httplib::SSLServer {
 public:
  TlsServer(const char* cert, const char* key, int backlog)
      : httplib::SSLServer(cert, key), m_backlog(backlog)
  {
  }
  int bind(const std::string& host, int port);

 private:
  int m_backlog;
};

// Widens the backlog of a listening socket (the library listens with a backlog of 5).
void widenBacklog(socket_t listening, int backlog);

}  // namespace dravik::server
