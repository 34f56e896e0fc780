#pragma once

#include "platform/videotranscode.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

namespace dravik::platform {

class CameraFrameSource;
class IAudioPlayer;
class IVideoReader;
class IVideoWriter;

// What the media module (FFmpeg and everything built on it) offers the rest of the program. The
// module is a library of its own, loaded the first time a recording, playback or export needs
// it, so that a resident instance that never touches video never maps FFmpeg's libraries.
struct MediaModuleTable {
  int version;
  IVideoWriter* (*createVideoWriter)(bool live, bool fragmented);
  IVideoReader* (*openVideoReader)(const QString& path, QString* error);
  IAudioPlayer* (*createAudioPlayer)();
  CameraFrameSource* (*createCameraSource)();
  bool (*transcodePieces)(const QList<Piece>& pieces, const QString& outPath, QString* error);
  bool (*joinVideos)(const QStringList& paths, const QString& outPath, QString* error);
  bool (*saveOriginalStream)(const QString& sourcePath, const QList<QPair<double, double>>& ranges,
                             const QList<int>& audioTracks, const QString& outPath,
                             QString* error);
};

// Raised whenever the table's layout, or the virtual slots of an object it hands out, changes,
// so that a stale module next to a newer program is refused instead of called through the wrong
// slots (2: the video reader's scaled reading).
constexpr int kMediaModuleVersion = 2;

// A hold on the loaded module: while any lease is alive the module stays mapped. Every object the
// module hands out carries one (the factories below wrap it), and so does every call into it.
// When the last lease goes, the module is unloaded after mediaModuleIdleDelay() if no new lease
// came meanwhile (FFmpeg's libraries hold tens of megabytes of the resident program), and loaded
// again on the next use. Unloading needs a running Qt event loop; without one the module stays.
class MediaModuleLease {
 public:
  // Loads the module if needed; an empty lease with the reason in `error` when it cannot.
  static MediaModuleLease acquire(QString* error = nullptr);
  MediaModuleLease() = default;
  MediaModuleLease(MediaModuleLease&& other) noexcept;
  MediaModuleLease& operator=(MediaModuleLease&& other) noexcept;
  MediaModuleLease(const MediaModuleLease&) = delete;
  MediaModuleLease& operator=(const MediaModuleLease&) = delete;
  ~MediaModuleLease();

  const MediaModuleTable* table() const { return m_table; }
  explicit operator bool() const { return m_table != nullptr; }

 private:
  explicit MediaModuleLease(const MediaModuleTable* table) : m_table(table) {}
  void release();
  const MediaModuleTable* m_table = nullptr;
};

// Whether this process has the module loaded now.
bool mediaModuleLoaded();
// How long the module stays loaded after its last lease went (tests shorten it).
int mediaModuleIdleDelayMs();
void setMediaModuleIdleDelayMs(int ms);

// A writer that writes in place (a crash keeps what was recorded), fragmented when asked.
std::unique_ptr<IVideoWriter> createLiveVideoWriter(bool fragmented);
// The first camera, decoded through the module; null when the module cannot be loaded.
std::unique_ptr<CameraFrameSource> createCameraSource();

// The module's own implementations behind the program's transcoding functions.
namespace mediaimpl {
bool transcodePieces(const QList<Piece>& pieces, const QString& outPath, QString* error);
bool joinVideos(const QStringList& paths, const QString& outPath, QString* error);
bool saveOriginalStream(const QString& sourcePath, const QList<QPair<double, double>>& ranges,
                        const QList<int>& audioTracks, const QString& outPath, QString* error);
}  // namespace mediaimpl

}  // namespace dravik::platform

extern "C" {
// The one symbol the module exports.
const dravik::platform::MediaModuleTable* dravik_media_module();
}
