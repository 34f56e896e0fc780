#pragma once

// One long job of a window (an export, a package save) running on a thread of the global pool,
// its progress and result handed back to the GUI thread by queued calls. The window shows the
// progress on its busy card and cancels with Esc or by closing. Destroying the run cancels the
// job; a late result is dropped.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace dravik {

class BackgroundRun : public QObject {
  Q_OBJECT

 public:
  ~BackgroundRun() override;

  void cancel();
  bool isRunning() const { return m_running; }
  bool isCancelled() const;

 signals:
  // Fraction 0..1, on the GUI thread.
  void progressChanged(double fraction);
  // On the GUI thread. cancelled says the user stopped it: the target is as it was and no error
  // should be shown.
  void finished(bool ok, const QString& error, const QString& target, bool cancelled);

 protected:
  explicit BackgroundRun(QObject* parent);

  // Told the fraction done; false once the job should stop.
  using Progress = std::function<bool(double)>;
  using Job = std::function<bool(const Progress& progress, QString* error)>;
  // Runs job on the pool and reports it as writing target. False (and nothing starts) while a
  // job is going.
  bool startJob(Job job, const QString& target);

 private:
  struct Shared;
  std::shared_ptr<Shared> m_shared;
  bool m_running = false;
};

}  // namespace dravik
