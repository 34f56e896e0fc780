#pragma once

#include <QList>
#include <QString>

namespace dravik::platform {

// Plays chosen audio tracks of one media file from a time, with a volume. Seeking is a new
// play; changing tracks or volume while playing restarts at the position reached.
class IAudioPlayer {
 public:
  virtual ~IAudioPlayer() = default;
  virtual bool open(const QString& path) = 0;
  virtual bool isOpen() = 0;
  virtual void setTracks(const QList<int>& tracks) = 0;
  virtual void play(double fromSeconds) = 0;
  virtual void stop() = 0;
  virtual void setVolume(double volume) = 0;
};

}  // namespace dravik::platform
