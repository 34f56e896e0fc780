/*
 * Mixes two sources into one buffer of interleaved stereo floats whose first frame stands for time
 * line position m_handedOut. push turns a packet's host time into a frame position and adds its
 * samples there; pull converts the front of the buffer to 16-bit, removes it and moves m_handedOut
 * on. Nothing is accepted or handed out before startVideo sets the zero point. The public methods
 * take the mutex themselves, while recordingTimeLocked and framesAt expect it to be held already.
 */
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
  m_expected[0] = m_expected[1] = false;
  m_delivered[0] = m_delivered[1] = -1;
  m_late = 0;
}

void RecordingMixer::startVideo(double hostMs)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  // Unlike reset, this keeps the muted and expected flags, so they may be set before the video
  // starts.
  m_videoStart = hostMs;
  m_started = true;
  m_paused = false;
  m_pauses.clear();
  m_handedOut = 0;
  m_buffer.clear();
  m_nextExpected[0] = m_nextExpected[1] = -1;
  m_delivered[0] = m_delivered[1] = -1;
  m_late = 0;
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
  // Affects later packets only: sound already in the buffer is still handed out.
  m_muted[source] = muted;
}

void RecordingMixer::setSourceExpected(int source, bool expected)
{
  if (source != 0 && source != 1) return;
  std::lock_guard<std::mutex> lock(m_mutex);
  m_expected[source] = expected;
}

int64_t RecordingMixer::lateFrames() const
{
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_late;
}

bool RecordingMixer::hasDelivered(double hostMs) const
{
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_started) return true;
  const int64_t needed = framesAt(hostMs);
  for (int source = 0; source < 2; ++source) {
    // A source that never delivered has nothing in flight worth waiting for.
    if (!m_expected[source] || m_muted[source] || m_delivered[source] < 0) continue;
    if (m_delivered[source] < needed) return false;
  }
  return true;
}

int64_t RecordingMixer::framesAt(double hostMs) const
{
  const double t = recordingTimeLocked(hostMs);
  return t > 0 ? int64_t(t * kRate / 1000.0) : 0;
}

double RecordingMixer::recordingTimeLocked(double hostMs) const
{
  if (hostMs < m_videoStart) return -1.0;
  double paused = 0.0;
  for (const auto& interval : m_pauses) {
    // The end is exclusive, so the instant of resuming counts as recorded. With the video started
    // at 1000 and a pause from 3000 to 5000, host time 4000 gives -1 and 6000 gives 6000 - 1000 -
    // 2000 = 3000 ms.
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
  if (hostMs < m_videoStart) {
    // The picture starts as soon as the sound flows, so the packet in hand then usually began
    // a little before the first frame: its part from the first frame on is kept.
    const int64_t before = std::llround((m_videoStart - hostMs) * kRate / 1000.0);
    if (before >= frames) return;
    samples += size_t(before) * 2;
    frames -= int(before);
    hostMs = m_videoStart;
  }
  const double t = recordingTimeLocked(hostMs);
  // Only the packet's start decides: one that begins inside a pause is dropped whole, one that
  // begins before it is kept whole. Packets stamped before an open pause are still accepted.
  if (t < 0) return;
  int64_t first = std::llround(t * kRate / 1000.0);
  const int64_t expected = m_nextExpected[source];
  if (expected >= 0 && std::llabs(expected - first) <= kJoinTolerance) first = expected;
  // Both marks move on even if the packet turns out too late below, so the next one still joins up
  // and pull does not wait for this stretch again.
  m_nextExpected[source] = first + frames;
  m_delivered[source] = std::max(m_delivered[source], first + frames);
  if (first + frames <= m_handedOut) {
    m_late += frames;
    return;
  }
  int skip = 0;
  if (first < m_handedOut) {
    // Only the part already handed out is cut: with m_handedOut at 4800, a 480-frame packet placed
    // at 4700 loses 100 frames and its other 380 go to 4800.
    skip = int(m_handedOut - first);
    first = m_handedOut;
    m_late += skip;
  }
  const size_t offset = size_t(first - m_handedOut) * 2;
  const size_t count = size_t(frames - skip) * 2;
  if (m_buffer.size() < offset + count) m_buffer.resize(offset + count, 0.0f);
  const float* from = samples + size_t(skip) * 2;
  for (size_t i = 0; i < count; ++i) m_buffer[offset + i] += from[i];
}

std::vector<int16_t> RecordingMixer::pull(double hostMs, double holdBackMs, double maxWaitMs)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<int16_t> out;
  if (!m_started) return out;
  // The pause start itself already counts as paused and would give -1, so the edge is taken a hair
  // before it; sound from before the pause can still be drained.
  double edge = m_paused ? recordingTimeLocked(std::max(m_videoStart, m_pauseStart - 0.001))
                         : recordingTimeLocked(hostMs);
  const double present = edge;
  edge -= holdBackMs;
  if (edge <= 0) return out;
  int64_t target = int64_t(edge * kRate / 1000.0);
  if (maxWaitMs > holdBackMs) {
    // Capture threads starved by a busy machine deliver late and in bursts; their sound is
    // still placed by its own time stamps, so hold the edge where the laggard has got to.
    int64_t lagging = target;
    for (int source = 0; source < 2; ++source)
      if (m_expected[source] && !m_muted[source])
        lagging = std::min(lagging, std::max<int64_t>(m_delivered[source], 0));
    const int64_t floor = int64_t(std::max(0.0, present - maxWaitMs) * kRate / 1000.0);
    // With present at 1000 ms, a hold-back of 100, a longest wait of 500 and a source delivered up
    // to 800 ms, target drops from 43200 to 38400 frames; the floor is 24000.
    target = std::min(target, std::max(lagging, floor));
  }
  if (target <= m_handedOut) return out;
  const int64_t n = target - m_handedOut;
  out.resize(size_t(n) * 2);
  const size_t have = std::min(m_buffer.size(), out.size());
  for (size_t i = 0; i < out.size(); ++i) {
    // Clamped only now because the sum of both sources may exceed full scale: 0.8 + 0.5 becomes
    // 1.0, then 32767. Where nothing was pushed, silence fills the time line.
    const float v = i < have ? std::clamp(m_buffer[i], -1.0f, 1.0f) : 0.0f;
    out[i] = int16_t(lrintf(v * 32767.0f));
  }
  // Removing exactly what was used keeps the buffer's start aligned with the new m_handedOut.
  m_buffer.erase(m_buffer.begin(), m_buffer.begin() + long(have));
  m_handedOut = target;
  return out;
}

}  // namespace dravik::platform
