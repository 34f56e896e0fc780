/*
 * Plays the chosen audio tracks of a file from any position on a background thread. Control
 * methods change the wanted state under the mutex, bump the generation and wake the thread. `feed`
 * copies that state and runs `playRun` without the lock, which mixes and writes until the
 * generation changes or the audio ends. `open` has to succeed before `play` does anything, and it
 * sets the path without locking, so it belongs before playback.
 */
#include "platform/linux/linuxaudioplayer.h"

#include "platform/linux/audiomixer.h"
#include "platform/linux/audiotrackdecoder.h"
#include "platform/linux/pulsedevices.h"

#include <pulse/simple.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace dravik::platform {

namespace {
constexpr int kRate = 48000;
// 20 ms writes: a generation change is seen within one write.
constexpr int kChunkFrames = kRate / 50;
// About as much sound queued at the server as six 0.1 s buffers would hold.
constexpr uint32_t kQueuedBytes = uint32_t(kRate * 4 * 6 / 10);
}  // namespace

LinuxAudioPlayer::LinuxAudioPlayer() = default;

LinuxAudioPlayer::~LinuxAudioPlayer()
{
  {
    // Set under the lock, so the thread can't miss the wake-up between testing `m_quit` and
    // starting to wait.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_quit = true;
    ++m_generation;
  }
  m_cv.notify_all();
  if (m_thread.joinable()) m_thread.join();
}

bool LinuxAudioPlayer::open(const QString& path)
{
  m_path = path;
  m_trackCount = countAudioTracks(path);
  return m_trackCount > 0;
}

void LinuxAudioPlayer::setTracks(const QList<int>& tracks)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  m_tracks = tracks;
  // The running mixer has its tracks fixed, so playback restarts with the new ones from the
  // current position.
  if (m_playing) {
    m_start = m_position;
    ++m_generation;
  }
  m_cv.notify_all();
}

void LinuxAudioPlayer::play(double fromSeconds)
{
  if (!isOpen()) return;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_start = std::max(0.0, fromSeconds);
    m_position = m_start;
    m_playing = true;
    ++m_generation;
    // The first play starts the thread; later plays reuse it, as it waits between runs.
    if (!m_thread.joinable()) m_thread = std::thread([this] { feed(); });
  }
  m_cv.notify_all();
}

void LinuxAudioPlayer::stop()
{
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_playing = false;
    ++m_generation;
  }
  m_cv.notify_all();
}

void LinuxAudioPlayer::setVolume(double volume)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  volume = std::clamp(volume, 0.0, 1.0);
  // Tiny changes are ignored, since each accepted one restarts the stream.
  if (std::abs(volume - m_volume) >= 0.001) {
    m_volume = volume;
    if (m_playing) {
      m_start = m_position;
      ++m_generation;
    }
  }
  m_cv.notify_all();
}

bool LinuxAudioPlayer::isPlaying() const
{
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_playing;
}

double LinuxAudioPlayer::volume() const
{
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_volume;
}

void LinuxAudioPlayer::feed()
{
  std::unique_lock<std::mutex> lock(m_mutex);
  while (!m_quit) {
    if (!m_playing) {
      m_cv.wait(lock);
      continue;
    }
    const uint64_t generation = m_generation;
    const double start = m_start;
    const QList<int> tracks = m_tracks;
    const double volume = m_volume;
    lock.unlock();
    playRun(generation, start, tracks, volume);
    lock.lock();
    // An unchanged generation means the run ended by itself, at the end of the audio or on an
    // error. If it changed, a newer request owns `m_playing` and the loop acts on that.
    if (m_generation == generation && !m_quit) m_playing = false;
  }
}

void LinuxAudioPlayer::playRun(uint64_t generation, double start, const QList<int>& tracks,
                               double volume)
{
  AudioMixer mixer;
  AudioSegment segment;
  segment.path = m_path;
  segment.start = start;
  segment.end = -1.0;
  if (!mixer.open({segment}, tracks, volume, nullptr)) return;
  if (!pulseServerReachable()) return;
  pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, 2};
  pa_buffer_attr attr;
  attr.maxlength = uint32_t(-1);
  attr.tlength = kQueuedBytes;
  // A value of -1 leaves the choice to the server; only the target queue length is set here.
  attr.prebuf = uint32_t(-1);
  attr.minreq = uint32_t(-1);
  attr.fragsize = uint32_t(-1);
  int code = 0;
  pa_simple* stream = pa_simple_new(nullptr, "Dravik", PA_STREAM_PLAYBACK, nullptr, "playback",
                                    &spec, nullptr, &attr, &code);
  if (!stream) return;
  std::vector<int16_t> chunk;
  int64_t written = 0;
  bool interrupted = false;
  for (;;) {
    if (m_generation != generation || m_quit) {
      interrupted = true;
      break;
    }
    const int frames = mixer.read(&chunk, kChunkFrames);
    if (frames <= 0) break;
    // A frame is two 16-bit samples, hence 4 bytes.
    if (pa_simple_write(stream, chunk.data(), size_t(frames) * 4, &code) < 0) break;
    written += frames;
    // Written audio that is still queued hasn't been heard yet. Starting at 10 s, with 48000
    // frames written and a latency of 600000 µs, the position is 10 + 1 - 0.6 = 10.4 s.
    const pa_usec_t latency = pa_simple_get_latency(stream, &code);
    if (latency != pa_usec_t(-1))
      m_position = start + std::max(0.0, double(written) / kRate - double(latency) / 1e6);
  }
  // An interrupted run drops the queued sound so a stop or seek is heard at once; a finished one
  // waits until the rest has played.
  if (interrupted) {
    pa_simple_flush(stream, &code);
  } else {
    pa_simple_drain(stream, &code);
    m_position = start + double(written) / kRate;
  }
  pa_simple_free(stream);
}

}  // namespace dravik::platform
