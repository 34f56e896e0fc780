#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

namespace dravik::platform {

// The computer's camera: a live preview and a recording into its own MP4 file, reported with
// the host time of its first frame so that it can be lined up with the screen recording.
class ICameraRecorder : public QObject {
  Q_OBJECT
 public:
  explicit ICameraRecorder(QObject* parent = nullptr) : QObject(parent) {}
  ~ICameraRecorder() override = default;

  virtual bool isAvailable() = 0;
  virtual bool hasPermission() = 0;
  virtual void requestAccess(std::function<void(bool)> callback) = 0;
  virtual bool startPreview(QString* error) = 0;
  virtual void stopPreview() = 0;
  virtual bool isPreviewing() const = 0;
  virtual bool startRecording(const QString& path, QString* error) = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual void stopRecording() = 0;
  virtual bool isRecording() const = 0;

 signals:
  void previewFrame(QImage frame);
  void recordingFinished(bool ok, QString path, double firstFrameHostMs, QString error);
};

}  // namespace dravik::platform
