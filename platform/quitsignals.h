#pragma once

#include <QObject>

namespace dravik::platform {

// Turns the system's requests to end the program (the session ending, the terminal closing)
// into a signal on the event loop, so that the program leaves the way its quit entry does:
// windows closed, temporary files removed. Nothing but a byte into a pipe happens in the
// signal handler itself. One watcher per process; while none exists, the requests end the
// process at once as usual, as does a second request while the first is being carried out.
class QuitSignalWatcher : public QObject {
  Q_OBJECT
 public:
  explicit QuitSignalWatcher(QObject* parent = nullptr);
  ~QuitSignalWatcher() override;

  // False when the requests could not be caught (they then end the process at once).
  bool isWatching() const { return m_watching; }

 Q_SIGNALS:
  // `request` is the system's number of the request (SIGTERM, SIGHUP).
  void quitRequested(int request);

 private:
  void restoreDefaults();

  bool m_watching = false;
};

}  // namespace dravik::platform
