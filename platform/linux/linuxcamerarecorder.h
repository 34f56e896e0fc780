#pragma once

#include "platform/icamerarecorder.h"
#include "platform/linux/cameraframesource.h"

#include <QSize>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace dravik::platform {

class IVideoWriter;

// The camera as a live preview (about 15 pictures a second, at most 480 wide) and a recording
// of every captured frame into its own MP4. Frames come from a CameraFrameSource on a capture
// thread; each stopped recording is finished on a thread of its own, which the destructor
// waits for, so its result is never posted to a recorder that is gone.
class LinuxCameraRecorder : public ICameraRecorder {
  Q_OBJECT
 public:
  using SourceFactory = std::function<std::unique_ptr<CameraFrameSource>()>;

  // Without a factory the first V4L2 device of this machine is used.
  explicit LinuxCameraRecorder(QObject* parent = nullptr, SourceFactory factory = {});
  ~LinuxCameraRecorder() override;

  bool isAvailable() override;
  bool hasPermission() override { return true; }
  void requestAccess(std::function<void(bool)> callback) override;
  bool startPreview(QString* error) override;
  void stopPreview() override;
  bool isPreviewing() const override { return m_previewing; }
  bool startRecording(const QString& path, QString* error) override;
  void pause() override;
  void resume() override;
  void stopRecording() override;
  bool isRecording() const override { return m_recording; }

  // A frame of the source copied into an opaque image; black when the buffer is too short to
  // hold every row, so a broken frame never reads past its end.
  static QImage imageFromFrame(const CameraFrameSource::Frame& frame, const QSize& size);

 private:
  void captureLoop();
  void writeFrame(const QImage& image, double sampleSeconds, double hostMs);

  SourceFactory m_factory;
  std::unique_ptr<CameraFrameSource> m_source;
  QSize m_frameSize;
  std::thread m_captureThread;
  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_previewing{false};
  std::atomic<bool> m_recording{false};
  std::mutex m_mutex;
  std::unique_ptr<IVideoWriter> m_writer;
  QString m_path;
  bool m_paused = false;
  bool m_resumePending = false;
  bool m_firstFrameWritten = false;
  double m_firstSampleTime = 0.0;
  double m_firstHostMs = 0.0;
  double m_pauseOffset = 0.0;
  double m_lastOutputTime = 0.0;
  bool m_writeFailed = false;
  struct Finisher {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  // Joins the finishing threads that have ended, so they do not pile up over a long session.
  void joinEndedFinishers();
  std::vector<Finisher> m_finishers;
};

}  // namespace dravik::platform
