#include "record/backgroundrun.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <atomic>

namespace dravik {

// What the pool thread shares with the GUI thread. The pool thread reads only the atomics; the
// guarded pointer to the run is read on the GUI thread alone, inside the queued calls.
struct BackgroundRun::Shared {
  std::atomic<bool> alive{true};
  std::atomic<bool> cancelled{false};
  QPointer<BackgroundRun> owner;
};

BackgroundRun::BackgroundRun(QObject* parent) : QObject(parent) {}

BackgroundRun::~BackgroundRun()
{
  if (m_shared) {
    m_shared->alive = false;
    m_shared->cancelled = true;
  }
}

bool BackgroundRun::isCancelled() const
{
  return m_shared && m_shared->cancelled;
}

void BackgroundRun::cancel()
{
  if (m_shared) m_shared->cancelled = true;
}

bool BackgroundRun::startJob(Job job, const QString& target)
{
  if (m_running) return false;
  if (m_shared) m_shared->alive = false;  // an earlier job's late posts find nobody
  m_shared = std::make_shared<Shared>();
  m_shared->owner = this;
  m_running = true;
  const std::shared_ptr<Shared> shared = m_shared;
  QObject* app = QCoreApplication::instance();
  QThreadPool::globalInstance()->start([shared, job = std::move(job), target, app] {
    // A report for every frame or chunk would queue hundreds of calls for a long recording; the
    // card cannot show steps finer than these.
    double reported = -1.0;
    const Progress progress = [shared, app, &reported](double fraction) {
      if (!shared->alive || shared->cancelled) return false;
      if (fraction - reported < 0.005 && fraction < 1.0) return true;
      reported = fraction;
      QMetaObject::invokeMethod(
          app,
          [shared, fraction] {
            if (shared->alive && shared->owner) emit shared->owner->progressChanged(fraction);
          },
          Qt::QueuedConnection);
      return true;
    };
    QString error;
    const bool ok = job(progress, &error);
    QMetaObject::invokeMethod(
        app,
        [shared, ok, error, target] {
          if (!shared->alive || !shared->owner) return;
          BackgroundRun* run = shared->owner;
          run->m_running = false;
          emit run->finished(ok, error, target, !ok && shared->cancelled.load());
        },
        Qt::QueuedConnection);
  });
  return true;
}

}  // namespace dravik
