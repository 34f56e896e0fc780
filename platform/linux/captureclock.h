#pragma once

#include <cstdint>

namespace dravik::platform {

// Tells when the frames of a capture stream were taken, from the host times at which its reads
// returned. A read cannot return before its last frame was taken, so the earliest of (return
// time - stream position) marks the stream's first frame on the host clock; the reads that
// return promptly, which are most of them, pin it within a few milliseconds. The sound server's
// own latency report is not used: for playback monitors and the sources built on them it ran
// 0.6 to 0.8 s too high, which put every sound that far ahead of its picture.
// The mark may drift later by a small rate, so that a device whose clock runs slower than the
// host's is still followed; a faster one moves the earliest value down by itself.
class CaptureClock {
 public:
  explicit CaptureClock(int rate = 48000);

  void reset();
  // A read of `frames` frames returned at hostMs: the host time of its first frame.
  double stamp(int frames, double hostMs);

 private:
  double m_msPerFrame;
  int64_t m_position = 0;
  double m_origin = 0.0;
  bool m_haveOrigin = false;
};

}  // namespace dravik::platform
