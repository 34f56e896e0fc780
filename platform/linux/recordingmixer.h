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
// A source marked as expected is waited for: time it has not delivered yet is not handed out
// until it does or the wait runs out, so a capture thread that falls behind under load still
// lands its sound where it belongs instead of leaving silence.
// Thread-safe: capture threads push, the writer thread pulls, the GUI thread steers.
class RecordingMixer {
 public:
  void reset();
  void startVideo(double hostMs);
  void pause(double hostMs);
  void resume(double hostMs);
  void setSourceMuted(int source, bool muted);
  // Whether pull waits for this source's packets; cleared by reset.
  void setSourceExpected(int source, bool expected);
  void push(int source, const float* samples, int frames, double hostMs);
  // Hands out the time line up to holdBackMs before hostMs, or less while an expected source
  // lags, though never less than up to maxWaitMs before hostMs. A maxWaitMs not above
  // holdBackMs waits for nothing.
  std::vector<int16_t> pull(double hostMs, double holdBackMs, double maxWaitMs = 0.0);
  // True when every expected, unmuted source that has delivered since the video started has
  // delivered sound up to hostMs, so that a final pull to hostMs loses nothing in flight.
  bool hasDelivered(double hostMs) const;
  // Frames of sound that came after their place had been handed out, and were left out.
  int64_t lateFrames() const;

 private:
  double recordingTimeLocked(double hostMs) const;
  int64_t framesAt(double hostMs) const;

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
  bool m_expected[2] = {false, false};
  // Where each source's latest packet ended on the time line; -1 before its first one.
  int64_t m_delivered[2] = {-1, -1};
  int64_t m_late = 0;
};

}  // namespace dravik::platform
