#include "platform/linux/recordingmixer.h"

#include <algorithm>
#include <cmath>

namespace dravik::platform {

namespace {
constexpr double kRate = 48000.0;
// Up to 25 ms of jitter between packets of one source is clock noise, not a real gap.
constexpr int64_t kJoinTolerance = 1200;
}  // namespace

void RecordingMixer::reset()
{
  std::lock_guard<std::mutex> lock(m_mutex);
  m_started = false;
  m_paused = false;
  m_pauses.clear();
  m_handedOut = 0;
  m_buffer.clear();
  m_nextExpected[0] = m_nextExpected[1] = -1;
  m_muted[0] = m_muted[1] = false;
}

void RecordingMixer::startVideo(double hostMs)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  m_videoStart = hostMs;
  m_started = true;
  m_paused = false;
  m_pauses.clear();
  m_handedOut = 0;
  m_buffer.clear();
  m_nextExpected[0] = m_nextExpected[1] = -1;
}

void RecordingMixer::pause(double hostMs)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_paused) return;
  m_paused = true;
  m_pauseStart = hostMs;
}

void RecordingMixer::resume(double hostMs)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_paused) return;
  m_pauses.append({m_pauseStart, hostMs});
  m_paused = false;
}

void RecordingMixer::setSourceMuted(int source, bool muted)
{
  if (source != 0 && source != 1) return;
  std::lock_guard<std::mutex> lock(m_mutex);
  m_muted[source] = muted;
}

double RecordingMixer::recordingTimeLocked(double hostMs) const
{
  if (hostMs < m_videoStart) return -1.0;
  double paused = 0.0;
  for (const auto& interval : m_pauses) {
    if (hostMs >= interval.first && hostMs < interval.second) return -1.0;
    if (interval.second <= hostMs) paused += interval.second - interval.first;
  }
  if (m_paused && hostMs >= m_pauseStart) return -1.0;
  return hostMs - m_videoStart - paused;
}

void RecordingMixer::push(int source, const float* samples, int frames, double hostMs)
{
  if ((source != 0 && source != 1) || frames < 1 || !samples) return;
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_started || m_muted[source]) return;
  const double t = recordingTimeLocked(hostMs);
  if (t < 0) return;
  int64_t first = std::llround(t * kRate / 1000.0);
  const int64_t expected = m_nextExpected[source];
  if (expected >= 0 && std::llabs(expected - first) <= kJoinTolerance) first = expected;
  m_nextExpected[source] = first + frames;
  if (first + frames <= m_handedOut) return;
  int skip = 0;
  if (first < m_handedOut) {
    skip = int(m_handedOut - first);
    first = m_handedOut;
  }
  const size_t offset = size_t(first - m_handedOut) * 2;
  const size_t count = size_t(frames - skip) * 2;
  if (m_buffer.size() < offset + count) m_buffer.resize(offset + count, 0.0f);
  const float* from = samples + size_t(skip) * 2;
  for (size_t i = 0; i < count; ++i) m_buffer[offset + i] += from[i];
}

std::vector<int16_t> RecordingMixer::pull(double hostMs, double holdBackMs)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<int16_t> out;
  if (!m_started) return out;
  double edge = m_paused ? recordingTimeLocked(std::max(m_videoStart, m_pauseStart - 0.001))
                         : recordingTimeLocked(hostMs);
  edge -= holdBackMs;
  if (edge <= 0) return out;
  const int64_t target = int64_t(edge * kRate / 1000.0);
  if (target <= m_handedOut) return out;
  const int64_t n = target - m_handedOut;
  out.resize(size_t(n) * 2);
  const size_t have = std::min(m_buffer.size(), out.size());
  for (size_t i = 0; i < out.size(); ++i) {
    const float v = i < have ? std::clamp(m_buffer[i], -1.0f, 1.0f) : 0.0f;
    out[i] = int16_t(lrintf(v * 32767.0f));
  }
  m_buffer.erase(m_buffer.begin(), m_buffer.begin() + long(have));
  m_handedOut = target;
  return out;
}

}  // namespace dravik::platform
