#pragma once

// Decoded frames of one video file for a window, never decoded on the GUI thread. A worker on
// a thread of its own opens the file and decodes; every request makes all earlier work stale
// through an atomic request generation, which also stops a running playback at its next frame.
// Seeks that pile up while the worker is busy cost one decode, of the latest target.

#include "platform/videoinfo.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace dravik::platform {
class IVideoReader;
}

namespace dravik::ui {

class FrameSource : public QObject {
  Q_OBJECT

 public:
  using ReaderFactory = std::function<std::unique_ptr<platform::IVideoReader>(const QString&)>;

  // Largest frame handed to the GUI thread; playback steps at this rate whatever the file's.
  static constexpr int kMaxWidth = 1920;
  static constexpr int kMaxHeight = 1200;
  static constexpr double kPlaybackFps = 30.0;

  explicit FrameSource(const QString& path, QObject* parent = nullptr);
  // Test seam: readers come from the factory instead of the platform.
  FrameSource(const QString& path, ReaderFactory factory, QObject* parent = nullptr);
  ~FrameSource() override;

  QString path() const { return m_path; }
  platform::VideoInfo videoInfo() const { return m_info; }
  bool isOpen() const { return m_info.ok; }
  // Why the file could not be opened, for the user; empty while it is open.
  QString openError() const { return m_openError; }

 public slots:
  // Shows the frame at ms; stops any playback.
  void seek(double ms);
  // Plays [fromMs, toMs] in real time; playbackFinished when the range is done.
  void play(double fromMs, double toMs);
  // Stops playback; nothing more comes from the stopped playback.
  void pause();

 signals:
  // Emitted on the decode thread; receivers on the GUI thread get them queued, in order.
  void frame(const QImage& image, double ms);
  void playbackFinished();

 private:
  class Worker;
  friend class Worker;

  QString m_path;
  platform::VideoInfo m_info;
  QString m_openError;
  ReaderFactory m_factory;
  QThread m_thread;
  Worker* m_worker = nullptr;
  std::atomic<quint64> m_generation{0};
  std::atomic<double> m_seekTarget{0.0};
  std::atomic<bool> m_seekPending{false};
};

}  // namespace dravik::ui
