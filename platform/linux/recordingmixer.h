#pragma once

#include <QList>
#include <QPair>

#include <cstdint>
#include <mutex>
#include <vector>

namespace dravik::platform {

// Places the sound packets of a recording's two sources (0 system sound, 1 microphone) on the
// recording's time line by their host times, leaving out pauses, sums them and hands out
// continuous 16-bit stereo PCM at 48 kHz from recording time 0. Packets of one source that
// arrive within 25 ms of where the previous one ended are joined without gap or overlap.
// Thread-safe: capture threads push, the writer thread pulls, the GUI thread steers.
class RecordingMixer {
 public:
  void reset();
  void startVideo(double hostMs);
  void pause(double hostMs);
  void resume(double hostMs);
  void setSourceMuted(int source, bool muted);
  void push(int source, const float* samples, int frames, double hostMs);
  std::vector<int16_t> pull(double hostMs, double holdBackMs);

 private:
  double recordingTimeLocked(double hostMs) const;

  mutable std::mutex m_mutex;
  double m_videoStart = 0.0;
  bool m_started = false;
  bool m_paused = false;
  double m_pauseStart = 0.0;
  QList<QPair<double, double>> m_pauses;
  bool m_muted[2] = {false, false};
  int64_t m_handedOut = 0;
  std::vector<float> m_buffer;
  int64_t m_nextExpected[2] = {-1, -1};
};

}  // namespace dravik::platform
