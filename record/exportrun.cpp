#include "record/exportrun.h"

#include "record/exportvideo.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <atomic>

namespace dravik {

// What the pool thread shares with the GUI thread. The pool thread reads only the atomics; the
// guarded pointer to the run is read on the GUI thread alone, inside the queued calls.
struct VideoExportRun::Shared {
  std::atomic<bool> alive{true};
  std::atomic<bool> cancelled{false};
  QPointer<VideoExportRun> owner;
};

VideoExportRun::VideoExportRun(QObject* parent) : QObject(parent) {}

VideoExportRun::~VideoExportRun()
{
  if (m_shared) {
    m_shared->alive = false;
    m_shared->cancelled = true;
  }
}

bool VideoExportRun::isCancelled() const
{
  return m_shared && m_shared->cancelled;
}

void VideoExportRun::cancel()
{
  if (m_shared) m_shared->cancelled = true;
}

bool VideoExportRun::start(const VideoExportOptions& options)
{
  if (m_running) return false;
  if (m_shared) m_shared->alive = false;  // an earlier run's late posts find nobody
  m_shared = std::make_shared<Shared>();
  m_shared->owner = this;
  m_running = true;
  const std::shared_ptr<Shared> shared = m_shared;
  QObject* app = QCoreApplication::instance();
  QThreadPool::globalInstance()->start([shared, options, app] {
    const auto progress = [shared, app](double fraction) {
      if (!shared->alive || shared->cancelled) return false;
      QMetaObject::invokeMethod(
          app,
          [shared, fraction] {
            if (shared->alive && shared->owner) emit shared->owner->progressChanged(fraction);
          },
          Qt::QueuedConnection);
      return true;
    };
    QString error;
    const bool ok = exportVideo(options, progress, &error);
    const QString output = options.output;
    QMetaObject::invokeMethod(
        app,
        [shared, ok, error, output] {
          if (!shared->alive || !shared->owner) return;
          VideoExportRun* run = shared->owner;
          run->m_running = false;
          emit run->finished(ok, error, output, shared->cancelled.load());
        },
        Qt::QueuedConnection);
  });
  return true;
}

}  // namespace dravik
