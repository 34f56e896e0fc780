/*
 * Hands decoded frames to a window while a worker object does the decoding on its own thread.
 * seek, play and pause raise m_generation; seek and play also queue a call to the worker, which
 * drops or stops work whose number is no longer current. The two threads share the atomics, while
 * the path and factory are set before the thread starts. The worker's reader is opened and used on
 * the decode thread.
 */
#include "videomodel/framesource.h"

#include "platform/factories.h"
#include "platform/ivideoreader.h"

#include <QElapsedTimer>

namespace dravik::ui {

class FrameSource::Worker : public QObject {
 public:
  Worker(QString path, FrameSource* owner) : m_path(std::move(path)), m_owner(owner) {}

  void doSeek()
  {
    if (!ensureReader()) return;
    // Taking the flag lets the first queued call serve the whole pile: after seeks to 100, 200 and
    // 300 during a long decode, 300 is decoded once and the other calls return. It is cleared
    // before the target is read, so a seek arriving later sets it again.
    if (!m_owner->m_seekPending.exchange(false)) return;
    const double target = m_owner->m_seekTarget.load();
    const quint64 generation = m_owner->m_generation.load();
    const QImage image = m_reader->frameAt(target / 1000.0, QSize(kMaxWidth, kMaxHeight));
    // A request made during the decode has raised the number, and the outdated picture is
    // discarded.
    if (!image.isNull() && m_owner->m_generation.load() == generation)
      emit m_owner->frame(image, target);
  }

  void doPlay(double fromMs, double toMs, quint64 generation)
  {
    // The number comes from play() instead of being read here, so a playback overtaken while still
    // queued never starts.
    if (!ensureReader() || m_owner->m_generation.load() != generation) return;
    QElapsedTimer clock;
    clock.start();
    bool carryOn = true;
    const auto current = [&] { return m_owner->m_generation.load() == generation; };
    m_reader->readFrames(
        fromMs / 1000.0, toMs / 1000.0, kPlaybackFps, QSize(kMaxWidth, kMaxHeight),
        [&](const QImage& image, double t) {
          if (!current()) {
            carryOn = false;
            return false;
          }
          // Late frames come late: no step is skipped, so slow decoding slows playback down.
          const qint64 delay = qint64(t * 1000.0 - fromMs) - clock.elapsed();
          if (delay > 1) QThread::msleep(ulong(delay));
          // Checked again because a pause may arrive during the sleep.
          if (!current()) {
            carryOn = false;
            return false;
          }
          emit m_owner->frame(image, t * 1000.0);
          return true;
        },
        nullptr);
    if (carryOn && current()) emit m_owner->playbackFinished();
  }

 private:
  bool ensureReader()
  {
    // Opened on first use; while the factory returns null, each request tries again.
    if (!m_reader) m_reader = m_owner->m_factory(m_path);
    return bool(m_reader);
  }

  QString m_path;
  FrameSource* m_owner;
  std::unique_ptr<platform::IVideoReader> m_reader;
};

FrameSource::FrameSource(const QString& path, QObject* parent)
    : FrameSource(
          path, [](const QString& p) { return platform::openVideoReader(p, nullptr); }, parent)
{
  // Asked again only when it failed: the readers of the decode thread need no reason.
  if (!isOpen()) {
    QString why;
    platform::openVideoReader(path, &why);
    // The general message stays unless the platform gives a reason.
    if (!why.isEmpty()) m_openError = why;
  }
}

FrameSource::FrameSource(const QString& path, ReaderFactory factory, QObject* parent)
    : QObject(parent), m_path(path), m_factory(std::move(factory))
{
  // This reader serves only to fetch the info and is destroyed right after.
  if (const auto probe = m_factory(path)) m_info = probe->info();
  if (!m_info.ok) m_openError = tr("读不到视频画面");
  // Created without a parent, since Qt does not move an object that has one to another thread; the
  // destructor deletes it.
  m_worker = new Worker(path, this);
  m_worker->moveToThread(&m_thread);
  m_thread.setObjectName(QStringLiteral("FrameSource"));
  m_thread.start(QThread::InheritPriority);
}

FrameSource::~FrameSource()
{
  ++m_generation;  // a running playback stops at its next frame
  m_thread.quit();
  // The worker may be deleted only after the thread has ended, as it could still be inside a
  // decode.
  m_thread.wait();
  delete m_worker;
}

void FrameSource::seek(double ms)
{
  ++m_generation;
  // Stored before the flag is raised, so a worker that sees the flag finds this target or a newer
  // one.
  m_seekTarget.store(ms);
  m_seekPending.store(true);
  QMetaObject::invokeMethod(
      m_worker, [w = m_worker] { w->doSeek(); }, Qt::QueuedConnection);
}

void FrameSource::play(double fromMs, double toMs)
{
  const quint64 generation = ++m_generation;
  QMetaObject::invokeMethod(
      m_worker, [w = m_worker, fromMs, toMs, generation] { w->doPlay(fromMs, toMs, generation); },
      Qt::QueuedConnection);
}

void FrameSource::pause()
{
  // Raising the number is enough; a queued call would wait behind the very playback it is meant to
  // stop.
  ++m_generation;
}

}  // namespace dravik::ui
