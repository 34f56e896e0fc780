#pragma once

#include "platform/iaudioplayer.h"

#include <QList>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace dravik::platform {

// Plays through a PulseAudio playback stream fed by the audio mixer on a thread of its own.
// Every change that must end the running playback bumps a generation number, which the
// feeding thread checks between short writes, so seeks and stops take effect promptly.
class LinuxAudioPlayer : public IAudioPlayer {
 public:
  LinuxAudioPlayer();
  ~LinuxAudioPlayer() override;

  bool open(const QString& path) override;
  bool isOpen() override { return m_trackCount > 0; }
  void setTracks(const QList<int>& tracks) override;
  void play(double fromSeconds) override;
  void stop() override;
  void setVolume(double volume) override;

  // Where in the file the sound server has got to, in seconds.
  double position() const { return m_position; }
  bool isPlaying() const;
  double volume() const;
  bool hasFeedingThread() const { return m_thread.joinable(); }

 private:
  void feed();
  void playRun(uint64_t generation, double start, const QList<int>& tracks, double volume);

  QString m_path;
  int m_trackCount = 0;
  QList<int> m_tracks;
  double m_volume = 1.0;
  double m_start = 0.0;
  bool m_playing = false;
  std::atomic<bool> m_quit{false};
  std::atomic<uint64_t> m_generation{0};
  std::atomic<double> m_position{0.0};
  mutable std::mutex m_mutex;
  std::condition_variable m_cv;
  std::thread m_thread;
};

}  // namespace dravik::platform
