#include "record/packagesaverun.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <atomic>

namespace dravik {

// What the pool thread shares with the GUI thread. The pool thread reads only the atomics; the
// guarded pointer to the run is read on the GUI thread alone, inside the queued calls.
struct PackageSaveRun::Shared {
  std::atomic<bool> alive{true};
  std::atomic<bool> cancelled{false};
  QPointer<PackageSaveRun> owner;
};

PackageSaveRun::PackageSaveRun(QObject* parent) : QObject(parent) {}

PackageSaveRun::~PackageSaveRun()
{
  if (m_shared) {
    m_shared->alive = false;
    m_shared->cancelled = true;
  }
}

void PackageSaveRun::cancel()
{
  if (m_shared) m_shared->cancelled = true;
}

bool PackageSaveRun::start(const record::PackageSource& source, const QString& target,
                           std::shared_ptr<const void> keepAlive, const QImage& background)
{
  if (m_running) return false;
  if (m_shared) m_shared->alive = false;  // an earlier save's late posts find nobody
  m_shared = std::make_shared<Shared>();
  m_shared->owner = this;
  m_running = true;
  const std::shared_ptr<Shared> shared = m_shared;
  QObject* app = QCoreApplication::instance();
  QThreadPool::globalInstance()->start([shared, source, target, keepAlive, background, app] {
    record::PackageSource package = source;
    if (!background.isNull()) {
      // A picture that cannot be encoded is left out: the edit opens with a colour instead.
      QBuffer png(&package.background);
      png.open(QIODevice::WriteOnly);
      if (!background.save(&png, "PNG")) package.background.clear();
    }
    // A report for every chunk copied would queue hundreds of calls for a long recording; the
    // card cannot show steps finer than these.
    double reported = -1.0;
    const auto progress = [shared, app, &reported](double fraction) {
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
    const bool ok = record::saveRecordingPackage(package, target, &error, progress);
    QMetaObject::invokeMethod(
        app,
        [shared, ok, error, target] {
          if (!shared->alive || !shared->owner) return;
          PackageSaveRun* run = shared->owner;
          run->m_running = false;
          emit run->finished(ok, error, target, !ok && shared->cancelled.load());
        },
        Qt::QueuedConnection);
  });
  return true;
}

}  // namespace dravik
