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

#include <dlfcn.h>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <mutex>

namespace dravik::platform {
namespace {

constexpr const char kModuleName[] = "libdravik_media.so";

std::atomic<const MediaModuleTable*> g_table{nullptr};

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

const MediaModuleTable* loadModule(QString* reason)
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
    const quint32 c = (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps
                                                                   : caps.capabilities;
    if (c & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE)) return true;
  }
  return false;
}

const MediaModuleTable* moduleOrSay(QString* error)
{
  const MediaModuleTable* table = mediaModule();
  if (!table && error) *error = unavailableText();
  return table;
}

// Stands in for the writer when the module cannot be loaded, so that callers see a failed open
// with its reason instead of a missing writer.
class UnavailableVideoWriter : public IVideoWriter {
 public:
  bool open(const VideoWriterOptions&, QString* error) override
  {
    return moduleOrSay(error) && false;
  }
  bool writeFrame(const QImage&, double) override { return false; }
  bool finish(QString* error) override
  {
    if (error) *error = unavailableText();
    return false;
  }
  void abort() override {}
};

std::unique_ptr<IVideoWriter> writerOrStandIn(IVideoWriter* writer)
{
  if (writer) return std::unique_ptr<IVideoWriter>(writer);
  return std::make_unique<UnavailableVideoWriter>();
}

}  // namespace

const MediaModuleTable* mediaModule(QString* error)
{
  if (const MediaModuleTable* table = g_table.load()) return table;
  static std::mutex mutex;
  static QString failure;
  std::lock_guard<std::mutex> lock(mutex);
  if (const MediaModuleTable* table = g_table.load()) return table;
  if (!failure.isEmpty()) {
    if (error) *error = failure;
    return nullptr;
  }
  QString reason;
  const MediaModuleTable* table = loadModule(&reason);
  if (!table) {
    failure = reason.isEmpty() ? QStringLiteral("%1 not found").arg(QLatin1String(kModuleName))
                               : reason;
    qCWarning(lcMedia).noquote() << "media module not loaded:" << failure;
    if (error) *error = failure;
    return nullptr;
  }
  g_table.store(table);
  return table;
}

bool mediaModuleLoaded()
{
  return g_table.load() != nullptr;
}

std::unique_ptr<IVideoWriter> createLiveVideoWriter(bool fragmented)
{
  const MediaModuleTable* table = mediaModule();
  return writerOrStandIn(table ? table->createVideoWriter(true, fragmented) : nullptr);
}

std::unique_ptr<CameraFrameSource> createCameraSource()
{
  const MediaModuleTable* table = mediaModule();
  return std::unique_ptr<CameraFrameSource>(table ? table->createCameraSource() : nullptr);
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
  const MediaModuleTable* table = mediaModule();
  return writerOrStandIn(table ? table->createVideoWriter(false, false) : nullptr);
}

std::unique_ptr<IAudioPlayer> createAudioPlayer()
{
  const MediaModuleTable* table = mediaModule();
  return std::unique_ptr<IAudioPlayer>(table ? table->createAudioPlayer() : nullptr);
}

std::unique_ptr<IVideoReader> openVideoReader(const QString& path, QString* error)
{
  const MediaModuleTable* table = moduleOrSay(error);
  return std::unique_ptr<IVideoReader>(table ? table->openVideoReader(path, error) : nullptr);
}

bool transcodePieces(const QList<Piece>& pieces, const QString& outPath, QString* error)
{
  const MediaModuleTable* table = moduleOrSay(error);
  return table && table->transcodePieces(pieces, outPath, error);
}

bool joinVideos(const QStringList& paths, const QString& outPath, QString* error)
{
  const MediaModuleTable* table = moduleOrSay(error);
  return table && table->joinVideos(paths, outPath, error);
}

bool saveOriginalStream(const QString& sourcePath, const QList<QPair<double, double>>& ranges,
                        const QList<int>& audioTracks, const QString& outPath, QString* error)
{
  const MediaModuleTable* table = moduleOrSay(error);
  return table && table->saveOriginalStream(sourcePath, ranges, audioTracks, outPath, error);
}

MediaDevices detectMediaDevices()
{
  MediaDevices devices;
  devices.microphone = hasDefaultMicrophone();
  devices.camera = hasVideoCaptureDevice();
  return devices;
}

}  // namespace dravik::platform
