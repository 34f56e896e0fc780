#include "platform/linux/captureclock.h"

#include <algorithm>

namespace dravik::platform {

namespace {
// Sound devices keep their rate within a few parts in ten thousand of the host clock; the mark
// follows a slower one at up to this rate, and forgets a once-early value as fast.
constexpr double kDriftAllowance = 5e-4;
}  // namespace

CaptureClock::CaptureClock(int rate) : m_msPerFrame(1000.0 / std::max(1, rate)) {}

void CaptureClock::reset()
{
  m_position = 0;
  m_origin = 0.0;
  m_haveOrigin = false;
}

double CaptureClock::stamp(int frames, double hostMs)
{
  frames = std::max(0, frames);
  const double first = double(m_position) * m_msPerFrame;
  m_position += frames;
  const double origin = hostMs - double(m_position) * m_msPerFrame;
  if (!m_haveOrigin) {
    m_origin = origin;
    m_haveOrigin = true;
  } else {
    m_origin = std::min(origin, m_origin + double(frames) * m_msPerFrame * kDriftAllowance);
  }
  return m_origin + first;
}

}  // namespace dravik::platform
