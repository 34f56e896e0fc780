#include "platform/quitsignals.h"

#include "platform/linux/platformlog.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

namespace dravik::platform {

namespace {

// The signals a desktop session or a terminal sends to end a program.
constexpr int kQuitSignals[] = {SIGTERM, SIGHUP};

// The write end is only read by the handler; -1 while no watcher exists.
volatile sig_atomic_t g_writeEnd = -1;
int g_readEnd = -1;

void onQuitSignal(int signo)
{
  // write() is async-signal-safe; errno is the interrupted code's and is put back.
  const int saved = errno;
  const int fd = g_writeEnd;
  if (fd >= 0) {
    const unsigned char byte = static_cast<unsigned char>(signo);
    [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
  }
  errno = saved;
}

}  // namespace

QuitSignalWatcher::QuitSignalWatcher(QObject* parent) : QObject(parent)
{
  if (g_readEnd >= 0) {
    qCWarning(lcPlatform) << "quit signals are already watched";
    return;
  }
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
    qCWarning(lcPlatform) << "no pipe for quit signals:" << strerror(errno);
    return;
  }
  g_readEnd = ends[0];
  g_writeEnd = ends[1];
  auto* notifier = new QSocketNotifier(g_readEnd, QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, [this] {
    unsigned char byte = 0;
    int request = 0;
    while (::read(g_readEnd, &byte, 1) == 1) request = byte;
    if (request == 0) return;
    // A second request while this one is carried out ends the process at once.
    restoreDefaults();
    qCInfo(lcPlatform) << "quit requested by signal" << request;
    Q_EMIT quitRequested(request);
  });
  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signo : kQuitSignals) ::sigaction(signo, &action, nullptr);
  m_watching = true;
}

QuitSignalWatcher::~QuitSignalWatcher()
{
  if (!m_watching) return;
  restoreDefaults();
  const int writeEnd = g_writeEnd;
  g_writeEnd = -1;
  ::close(writeEnd);
  ::close(g_readEnd);
  g_readEnd = -1;
}

void QuitSignalWatcher::restoreDefaults()
{
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (const int signo : kQuitSignals) ::sigaction(signo, &action, nullptr);
}

}  // namespace dravik::platform
