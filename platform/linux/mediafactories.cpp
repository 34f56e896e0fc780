#include "platform/factories.h"
#include "platform/iaudioplayer.h"
#include "platform/ivideoreader.h"
#include "platform/ivideowriter.h"
#include "platform/mediadevices.h"
#include "platform/videotranscode.h"

#include "platform/linux/cameraframesource.h"
#include "platform/linux/ffmpegsupport.h"
#include "platform/linux/linuxcamerarecorder.h"
#include "platform/linux/linuxscreenrecorder.h"
#include "platform/linux/mediamodule.h"
#include "platform/linux/pulsedevices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <dlfcn.h>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <utility>

namespace dravik::platform {
namespace {

constexpr const char kModuleName[] = "libdravik_media.so";

// The module, loaded or not, and how many leases hold it. A lease taken while the module is
// loaded just counts; the last one going starts the idle delay, and the module is unloaded when
// the delay ends with no lease taken in between (the generation tells).
struct ModuleState {
  std::mutex mutex;
  void* handle = nullptr;
  const MediaModuleTable* table = nullptr;
  int leases = 0;
  quint64 generation = 0;
  QString failure;
};

// Never destroyed: an object released while the program's statics go away still finds it.
ModuleState& moduleState()
{
  static ModuleState* state = new ModuleState;
  return *state;
}

std::atomic<int> g_idleDelayMs{20000};

QString unavailableText()
{
  return QCoreApplication::translate("Platform", "无法载入媒体组件（FFmpeg），请重新安装 Dravik");
}

// Next to the program first (the build tree and a relocatable install), then the install's
// library folder, then the build tree for test programs that live in folders of their own.
QStringList moduleCandidates()
{
  QStringList out;
  const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  if (!exe.isEmpty()) {
    const QDir dir = QFileInfo(exe).dir();
    out << dir.filePath(QLatin1String(kModuleName));
    out << QDir::cleanPath(dir.filePath(QStringLiteral("../lib/dravik/")) + QLatin1Char('/') +
                           QLatin1String(kModuleName));
  }
#ifdef DRAVIK_MEDIA_MODULE_BUILD_DIR
  out << QStringLiteral(DRAVIK_MEDIA_MODULE_BUILD_DIR "/") + QLatin1String(kModuleName);
#endif
  out.removeDuplicates();
  return out;
}

const MediaModuleTable* loadModule(void** loaded, QString* reason)
{
  QStringList problems;
  for (const QString& path : moduleCandidates()) {
    if (!QFileInfo::exists(path)) continue;
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      problems << QString::fromLocal8Bit(dlerror());
      continue;
    }
    using Entry = const MediaModuleTable* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(handle, "dravik_media_module"));
    const MediaModuleTable* table = entry ? entry() : nullptr;
    if (!table || table->version != kMediaModuleVersion) {
      problems << path + QStringLiteral(": wrong version");
      dlclose(handle);
      continue;
    }
    qCInfo(lcMedia).noquote() << "media module loaded:" << path;
    *loaded = handle;
    return table;
  }
  if (reason) *reason = problems.join(QStringLiteral("; "));
  return nullptr;
}

// Whether a V4L2 device that captures video exists, asked of the kernel directly so that the
// start-up check does not load the media module.
bool hasVideoCaptureDevice()
{
  const QStringList names =
      QDir(QStringLiteral("/dev")).entryList({QStringLiteral("video*")}, QDir::System);
  for (const QString& name : names) {
    const int fd = ::open(QFile::encodeName(QStringLiteral("/dev/") + name).constData(),
                          O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    v4l2_capability caps{};
    const bool ok = ::ioctl(fd, VIDIOC_QUERYCAP, &caps) == 0;
    ::close(fd);
    if (!ok) continue;
    const quint32 c =
        (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
    if (c & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE)) return true;
  }
  return false;
}

MediaModuleLease leaseOrSay(QString* error)
{
  MediaModuleLease lease = MediaModuleLease::acquire();
  if (!lease && error) *error = unavailableText();
  return lease;
}

void unloadIfIdle(quint64 generation)
{
  ModuleState& state = moduleState();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (state.leases != 0 || state.generation != generation || !state.handle) return;
  state.table = nullptr;
  // Every object from the module is gone and its threads were joined when they went, so
  // nothing runs its code any more.
  if (dlclose(state.handle) != 0)
    qCWarning(lcMedia).noquote() << "media module not unloaded:" << dlerror();
  else
    qCInfo(lcMedia) << "media module unloaded";
  state.handle = nullptr;
}

// The last lease went: the unload waits on the application's thread for the idle delay.
void scheduleUnload(quint64 generation)
{
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  QMetaObject::invokeMethod(
      app,
      [app, generation] {
        QTimer::singleShot(g_idleDelayMs.load(), app, [generation] { unloadIfIdle(generation); });
      },
      Qt::QueuedConnection);
}

// A text the module wrote may be one of its literals, stored in the module itself: what leaves it
// is copied so that it outlives an unload.
bool owned(bool result, QString* text)
{
  if (text && !text->isEmpty()) *text = QString(text->constData(), text->size());
  return result;
}

// What the program holds of the module's objects: the module's object and, outliving it, the
// lease that keeps the module's code mapped while the object can still be called or destroyed.
template <typename Interface>
class Leased {
 protected:
  Leased(MediaModuleLease lease, Interface* inner) : m_lease(std::move(lease)), m_inner(inner) {}
  // Declared first, so destroyed last.
  MediaModuleLease m_lease;
  std::unique_ptr<Interface> m_inner;
};

class LeasedVideoWriter final : public IVideoWriter, Leased<IVideoWriter> {
 public:
  LeasedVideoWriter(MediaModuleLease lease, IVideoWriter* inner) : Leased(std::move(lease), inner)
  {
  }
  bool open(const VideoWriterOptions& options, QString* error) override
  {
    return owned(m_inner->open(options, error), error);
  }
  bool writeFrame(const QImage& image, double seconds) override
  {
    return m_inner->writeFrame(image, seconds);
  }
  bool writeAudio(const int16_t* samples, int frames) override
  {
    return m_inner->writeAudio(samples, frames);
  }
  bool writeTrackAudio(int track, const int16_t* samples, int frames) override
  {
    return m_inner->writeTrackAudio(track, samples, frames);
  }
  bool finish(QString* error) override { return owned(m_inner->finish(error), error); }
  void abort() override { m_inner->abort(); }
};

class LeasedVideoReader final : public IVideoReader, Leased<IVideoReader> {
 public:
  LeasedVideoReader(MediaModuleLease lease, IVideoReader* inner) : Leased(std::move(lease), inner)
  {
  }
  VideoInfo info() const override
  {
    VideoInfo info = m_inner->info();
    owned(true, &info.text);
    return info;
  }
  QImage frameAt(double seconds, const QSize& maxSize) override
  {
    return m_inner->frameAt(seconds, maxSize);
  }
  bool readFrames(double start, double end, double fps, const QSize& maxSize,
                  const std::function<bool(const QImage&, double)>& onFrame,
                  QString* error) override
  {
    return owned(m_inner->readFrames(start, end, fps, maxSize, onFrame, error), error);
  }
  bool readFramesScaled(double start, double end, double fps, const QSize& size,
                        const std::function<bool(const QImage&, double)>& onFrame,
                        QString* error) override
  {
    return owned(m_inner->readFramesScaled(start, end, fps, size, onFrame, error), error);
  }
};

class LeasedAudioPlayer final : public IAudioPlayer, Leased<IAudioPlayer> {
 public:
  LeasedAudioPlayer(MediaModuleLease lease, IAudioPlayer* inner) : Leased(std::move(lease), inner)
  {
  }
  bool open(const QString& path) override { return m_inner->open(path); }
  bool isOpen() override { return m_inner->isOpen(); }
  void setTracks(const QList<int>& tracks) override { m_inner->setTracks(tracks); }
  void play(double fromSeconds) override { m_inner->play(fromSeconds); }
  void stop() override { m_inner->stop(); }
  void setVolume(double volume) override { m_inner->setVolume(volume); }
};

class LeasedCameraSource final : public CameraFrameSource, Leased<CameraFrameSource> {
 public:
  LeasedCameraSource(MediaModuleLease lease, CameraFrameSource* inner)
      : Leased(std::move(lease), inner)
  {
  }
  bool deviceExists() override { return m_inner->deviceExists(); }
  bool open(QSize* size) override { return m_inner->open(size); }
  ReadResult read(Frame* frame) override { return m_inner->read(frame); }
};

// The module's object behind a lease, or null when the module gave none.
template <typename Held, typename Interface>
std::unique_ptr<Interface> leased(MediaModuleLease lease, Interface* inner)
{
  if (!inner) return nullptr;
  return std::make_unique<Held>(std::move(lease), inner);
}

// Stands in for the writer when the module cannot be loaded, so that callers see a failed open
// with its reason instead of a missing writer.
class UnavailableVideoWriter : public IVideoWriter {
 public:
  bool open(const VideoWriterOptions&, QString* error) override
  {
    return leaseOrSay(error) && false;
  }
  bool writeFrame(const QImage&, double) override { return false; }
  bool finish(QString* error) override
  {
    if (error) *error = unavailableText();
    return false;
  }
  void abort() override {}
};

std::unique_ptr<IVideoWriter> writerOrStandIn(bool live, bool fragmented)
{
  MediaModuleLease lease = MediaModuleLease::acquire();
  IVideoWriter* writer = lease ? lease.table()->createVideoWriter(live, fragmented) : nullptr;
  if (writer) return leased<LeasedVideoWriter, IVideoWriter>(std::move(lease), writer);
  return std::make_unique<UnavailableVideoWriter>();
}

}  // namespace

MediaModuleLease MediaModuleLease::acquire(QString* error)
{
  ModuleState& state = moduleState();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (!state.table) {
    if (!state.failure.isEmpty()) {
      if (error) *error = state.failure;
      return {};
    }
    QString reason;
    state.table = loadModule(&state.handle, &reason);
    if (!state.table) {
      state.failure = reason.isEmpty()
                          ? QStringLiteral("%1 not found").arg(QLatin1String(kModuleName))
                          : reason;
      qCWarning(lcMedia).noquote() << "media module not loaded:" << state.failure;
      if (error) *error = state.failure;
      return {};
    }
  }
  ++state.leases;
  ++state.generation;
  return MediaModuleLease(state.table);
}

MediaModuleLease::MediaModuleLease(MediaModuleLease&& other) noexcept
    : m_table(std::exchange(other.m_table, nullptr))
{
}

MediaModuleLease& MediaModuleLease::operator=(MediaModuleLease&& other) noexcept
{
  if (this != &other) {
    release();
    m_table = std::exchange(other.m_table, nullptr);
  }
  return *this;
}

MediaModuleLease::~MediaModuleLease()
{
  release();
}

void MediaModuleLease::release()
{
  if (!m_table) return;
  m_table = nullptr;
  ModuleState& state = moduleState();
  quint64 generation = 0;
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    if (--state.leases != 0) return;
    generation = state.generation;
  }
  scheduleUnload(generation);
}

bool mediaModuleLoaded()
{
  ModuleState& state = moduleState();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.table != nullptr;
}

int mediaModuleIdleDelayMs()
{
  return g_idleDelayMs.load();
}

void setMediaModuleIdleDelayMs(int ms)
{
  g_idleDelayMs.store(std::max(0, ms));
}

std::unique_ptr<IVideoWriter> createLiveVideoWriter(bool fragmented)
{
  return writerOrStandIn(true, fragmented);
}

std::unique_ptr<CameraFrameSource> createCameraSource()
{
  MediaModuleLease lease = MediaModuleLease::acquire();
  if (!lease) return nullptr;
  CameraFrameSource* source = lease.table()->createCameraSource();
  return leased<LeasedCameraSource, CameraFrameSource>(std::move(lease), source);
}

std::unique_ptr<IScreenRecorder> createScreenRecorder(QObject* parent)
{
  return std::make_unique<LinuxScreenRecorder>(parent);
}

std::unique_ptr<ICameraRecorder> createCameraRecorder(QObject* parent)
{
  return std::make_unique<LinuxCameraRecorder>(parent);
}

std::unique_ptr<IVideoWriter> createVideoWriter()
{
  return writerOrStandIn(false, false);
}

std::unique_ptr<IAudioPlayer> createAudioPlayer()
{
  MediaModuleLease lease = MediaModuleLease::acquire();
  if (!lease) return nullptr;
  IAudioPlayer* player = lease.table()->createAudioPlayer();
  return leased<LeasedAudioPlayer, IAudioPlayer>(std::move(lease), player);
}

std::unique_ptr<IVideoReader> openVideoReader(const QString& path, QString* error)
{
  MediaModuleLease lease = leaseOrSay(error);
  if (!lease) return nullptr;
  IVideoReader* reader = lease.table()->openVideoReader(path, error);
  owned(reader, error);
  return leased<LeasedVideoReader, IVideoReader>(std::move(lease), reader);
}

bool transcodePieces(const QList<Piece>& pieces, const QString& outPath, QString* error)
{
  const MediaModuleLease lease = leaseOrSay(error);
  return lease && owned(lease.table()->transcodePieces(pieces, outPath, error), error);
}

bool joinVideos(const QStringList& paths, const QString& outPath, QString* error)
{
  const MediaModuleLease lease = leaseOrSay(error);
  return lease && owned(lease.table()->joinVideos(paths, outPath, error), error);
}

bool saveOriginalStream(const QString& sourcePath, const QList<QPair<double, double>>& ranges,
                        const QList<int>& audioTracks, const QString& outPath, QString* error)
{
  const MediaModuleLease lease = leaseOrSay(error);
  return lease &&
         owned(lease.table()->saveOriginalStream(sourcePath, ranges, audioTracks, outPath, error),
               error);
}

MediaDevices detectMediaDevices()
{
  MediaDevices devices;
  const PulseDefaults sound = queryPulseDefaults();
  devices.microphone = sound.reachable && !sound.source.isEmpty() && !sound.sourceIsMonitor;
  devices.soundServer = sound.reachable;
  devices.systemSound = sound.reachable && !sound.sink.isEmpty() && !sound.sinkMonitor.isEmpty();
  devices.camera = hasVideoCaptureDevice();
  return devices;
}

}  // namespace dravik::platform
