/*
 * Decodes each packet into stereo floats at the end of m_pending, then moves them to the output,
 * directly at 48 kHz or by interpolating between neighbouring frames at other rates. m_pending and
 * m_readPos carry over between calls, so one converter serves one continuous stream. setFormat
 * discards both and has to come before packets of a new format.
 */
#include "platform/linux/sampleconverter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dravik::platform {

namespace {
constexpr uint32_t kOutputRate = 48000;
}

void SampleConverter::setFormat(uint32_t rate, uint32_t channels, uint32_t bitsPerSample,
                                bool isFloat)
{
  m_rate = rate == 0 ? kOutputRate : rate;
  m_channels = std::max<uint32_t>(1, channels);
  m_bits = bitsPerSample;
  m_float = isFloat;
  m_pending.clear();
  m_readPos = 0.0;
}

int SampleConverter::bytesPerFrame() const
{
  return int(std::max<uint32_t>(1, m_bits / 8) * m_channels);
}

float SampleConverter::sampleAt(const uint8_t* frame, uint32_t channel) const
{
  const uint32_t width = std::max<uint32_t>(1, m_bits / 8);
  const uint8_t* p = frame + channel * width;
  if (m_float && width == 4) {
    float v;
    std::memcpy(&v, p, 4);
    return v;
  }
  if (width == 2) {
    int16_t v;
    std::memcpy(&v, p, 2);
    return float(v) / 32768.0f;
  }
  if (width == 3) {
    // The three bytes, lowest first, go into the top of a 32-bit word so that the sign bit lands
    // in place: 00 00 80 gives -1.0.
    const int32_t v = int32_t(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24);
    return float(double(v) / 2147483648.0);
  }
  if (width == 4) {
    int32_t v;
    std::memcpy(&v, p, 4);
    return float(double(v) / 2147483648.0);
  }
  return 0.0f;
}

void SampleConverter::convert(const uint8_t* data, int64_t bytes, int frames, bool silent,
                              std::vector<float>* out)
{
  if (frames <= 0 || !out) return;
  const int64_t frameBytes = bytesPerFrame();
  const size_t base = m_pending.size();
  m_pending.resize(base + size_t(frames) * 2, 0.0f);
  if (!silent && data) {
    // A packet shorter than it claims keeps its missing tail silent instead of reading past it.
    const int available = int(std::min<int64_t>(frames, std::max<int64_t>(0, bytes) / frameBytes));
    // Mono is copied to both sides; of more than two channels, only the first two are used.
    const uint32_t right = m_channels > 1 ? 1 : 0;
    for (int i = 0; i < available; ++i) {
      const uint8_t* frame = data + i * frameBytes;
      m_pending[base + size_t(i) * 2] = sampleAt(frame, 0);
      m_pending[base + size_t(i) * 2 + 1] = sampleAt(frame, right);
    }
  }

  if (m_rate == kOutputRate) {
    out->insert(out->end(), m_pending.begin(), m_pending.end());
    m_pending.clear();
    m_readPos = 0.0;
    return;
  }

  const double step = double(m_rate) / kOutputRate;
  const int64_t pendingFrames = int64_t(m_pending.size() / 2);
  // Interpolation needs the frame after the read position, so the last frame waits for the next
  // packet. At 44100 Hz the step is 0.91875: 441 fresh frames yield 479, the position ends at
  // 440.08125, 440 frames are dropped and one stays with position 0.08125.
  while (double(pendingFrames) > m_readPos + 1.0) {
    const int64_t i = int64_t(m_readPos);
    const float f = float(m_readPos - double(i));
    for (int c = 0; c < 2; ++c) {
      const float a = m_pending[size_t(i) * 2 + c];
      const float b = m_pending[size_t(i + 1) * 2 + c];
      out->push_back(a + (b - a) * f);
    }
    m_readPos += step;
  }
  // At high rates the position can step past the end. The drop is then limited to what is there,
  // and the remainder skips into the next packet.
  const int64_t drop = std::min<int64_t>(int64_t(m_readPos), pendingFrames);
  m_pending.erase(m_pending.begin(), m_pending.begin() + drop * 2);
  m_readPos -= double(drop);
}

}  // namespace dravik::platform
