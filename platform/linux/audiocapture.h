#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace dravik::platform {

// Captures one sound source on a thread of its own through PulseAudio: the default playback
// device's monitor (system sound) or the default input (microphone). Packets leave as
// interleaved stereo float at 48 kHz with the host time of their first frame (CaptureClock).
class AudioCapture {
 public:
  enum Mode { SystemSound = 0, Microphone = 1 };
  using Callback = std::function<void(const float* samples, int frames, double hostMs)>;

  AudioCapture();
  ~AudioCapture();
  AudioCapture(const AudioCapture&) = delete;
  AudioCapture& operator=(const AudioCapture&) = delete;

  // Returns once the capture thread has opened its stream or reported why it cannot.
  bool start(int mode, Callback callback, QString* error);
  void stop();
  bool isRunning() const;

 private:
  struct State;
  std::unique_ptr<State> d;
};

}  // namespace dravik::platform
