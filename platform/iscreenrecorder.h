#pragma once

#include "core/recordoptions.h"
#include "core/recordresult.h"

#include <QObject>
#include <QString>

#include <functional>

namespace dravik::platform {

// Records a rectangle of one display into an MP4 file with optional pointer, system sound and
// microphone. stop returns at once; the outcome arrives once through finished.
class IScreenRecorder : public QObject {
  Q_OBJECT
 public:
  explicit IScreenRecorder(QObject* parent = nullptr) : QObject(parent) {}
  ~IScreenRecorder() override = default;

  // On failure error says why. On success it is empty, or says which sound source could not be
  // opened and is left out of this recording, and why.
  virtual bool start(const RecordOptions& options, QString* error) = 0;
  virtual void stop() = 0;
  virtual bool isRecording() const = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual bool isPaused() const = 0;
  virtual void setMicMuted(bool muted) {}
  // Opens, ahead of start, the sound sources a recording with these switches takes and loads
  // what recording needs, so that start neither waits for them nor loses the sound they are
  // slow to deliver at first. A later call follows changed switches; start takes over what is
  // open, and releasePrepared closes it without recording. Only the sound switches are read.
  virtual void prepare(const RecordOptions& options) { Q_UNUSED(options); }
  virtual void releasePrepared() {}
  virtual bool hasMicrophone() = 0;
  virtual void requestMicrophoneAccess(std::function<void(bool)> callback) = 0;

 signals:
  void started();
  void finished(dravik::platform::RecordResult result);
  void micLevel(double level);
};

}  // namespace dravik::platform
