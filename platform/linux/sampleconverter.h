#pragma once

#include <cstdint>
#include <vector>

namespace dravik::platform {

// Turns packets of a sound device's format (any rate, one or more channels, 16/24/32-bit
// integer or 32-bit float) into interleaved stereo float at 48 kHz. Resampling is linear and
// carries its fraction and last frame from one packet to the next.
class SampleConverter {
 public:
  void setFormat(uint32_t rate, uint32_t channels, uint32_t bitsPerSample, bool isFloat);
  // Appends the converted frames of one packet to out. A silent packet or null data gives
  // zeros. bytes is the packet's length; frames beyond it are treated as missing, never read.
  void convert(const uint8_t* data, int64_t bytes, int frames, bool silent,
               std::vector<float>* out);
  uint32_t rate() const { return m_rate; }
  int bytesPerFrame() const;

 private:
  float sampleAt(const uint8_t* frame, uint32_t channel) const;

  uint32_t m_rate = 48000;
  uint32_t m_channels = 2;
  uint32_t m_bits = 32;
  bool m_float = true;
  std::vector<float> m_pending;
  double m_readPos = 0.0;
};

}  // namespace dravik::platform
