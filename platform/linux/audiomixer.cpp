/*
 * Plays a list of audio segments one after another as a single PCM stream. Opening enters the
 * first segment, and each read takes frames from the current one, moving on when its frame count
 * is used up. The frame count, not the decoders, decides how long a segment lasts, so missing
 * sound becomes silence and later segments keep their place. Decoders are kept from one segment to
 * the next while the file and track choice stay the same.
 */
#include "platform/linux/audiomixer.h"

#include "platform/linux/audiotrackdecoder.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace dravik::platform {

namespace {
constexpr double kRate = 48000.0;
}

AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

bool AudioMixer::open(const QList<AudioSegment>& segments, const QList<int>& defaultTracks,
                      double gain, QString* error)
{
  m_segments = segments;
  m_defaultTracks = defaultTracks;
  m_gain = std::clamp(gain, 0.0, 1.0);
  m_current = -1;
  m_decoderKey.clear();
  m_decoders.clear();
  m_produced = 0;
  if (segments.isEmpty()) {
    if (error) *error = QCoreApplication::translate("Platform", "没有音频片段");
    return false;
  }
  enterSegment(0);
  const AudioSegment& first = m_segments.first();
  // Without decoders the list is still accepted when its first segment chooses its own tracks and
  // the file has audio: choosing none of them means silence.
  if (!m_decoders.empty() || (first.useTracks && countAudioTracks(first.path) > 0)) return true;
  if (error) *error = QCoreApplication::translate("Platform", "没有可用的音轨");
  return false;
}

bool AudioMixer::enterSegment(int index)
{
  m_current = index;
  if (index >= m_segments.size()) {
    m_framesLeft = 0;
    return false;
  }
  const AudioSegment& segment = m_segments.at(index);
  prepareDecoders(segment);
  double end = segment.end;
  // A negative end means up to the end of the file: start 2 and duration 10 give 8 s, or 384000
  // frames. Without a decoder the length is unknown and the segment is empty.
  if (end < 0) end = m_decoders.empty() ? segment.start : m_decoders.front()->duration();
  m_framesLeft = std::llround(std::max(0.0, end - segment.start) * kRate);
  // Reused decoders still stand where the previous segment left them, so they are positioned again
  // here.
  for (auto& decoder : m_decoders) decoder->seek(segment.start);
  return true;
}

void AudioMixer::prepareDecoders(const AudioSegment& segment)
{
  // The key is the path, plus for instance "|c,0,2" when the segment picks tracks 0 and 2. The
  // default tracks need no place in it because open clears the key whenever they change.
  QString key = segment.path;
  if (segment.useTracks) {
    key += QStringLiteral("|c");
    for (int track : segment.segmentTracks) key += QLatin1Char(',') + QString::number(track);
  }
  if (key == m_decoderKey) return;
  m_decoders.clear();
  m_decoderKey = key;
  const int tracks = countAudioTracks(segment.path);
  for (int track = 0; track < tracks; ++track) {
    // An empty default list selects all tracks, but an empty list of the segment's own selects
    // none.
    const bool used = segment.useTracks
                          ? segment.segmentTracks.contains(track)
                          : (m_defaultTracks.isEmpty() || m_defaultTracks.contains(track));
    if (!used) continue;
    auto decoder = std::make_unique<AudioTrackDecoder>();
    ++m_decoderOpens;
    if (decoder->open(segment.path, track, nullptr)) m_decoders.push_back(std::move(decoder));
  }
}

int AudioMixer::read(std::vector<int16_t>* out, int maxFrames)
{
  if (!out) return 0;
  out->clear();
  if (m_current < 0 || maxFrames <= 0) return 0;
  // A loop, because segments of zero length are passed over. Past the last one m_current stays at
  // the list's size, and further reads return 0.
  while (m_current < m_segments.size() && m_framesLeft <= 0) {
    if (!enterSegment(m_current + 1)) return 0;
  }
  if (m_current >= m_segments.size()) return 0;
  // A read never crosses into the next segment, so fewer frames than asked for do not mean the
  // end.
  const int n = int(std::min<int64_t>(maxFrames, m_framesLeft));
  m_mix.assign(size_t(n) * 2, 0.0f);
  m_scratch.resize(size_t(n) * 2);
  for (auto& decoder : m_decoders) {
    const int got = decoder->read(m_scratch.data(), n);
    // A decoder that delivers less leaves the zeros of m_mix in place for the rest.
    for (size_t i = 0; i < size_t(got) * 2; ++i) m_mix[i] += m_scratch[i];
  }
  out->resize(size_t(n) * 2);
  const float scale = float(m_gain) * 32767.0f;
  // The sum is limited before the gain is applied: 0.8 + 0.6 becomes 1.0, which at full gain gives
  // 32767 and so fits 16 bits.
  for (size_t i = 0; i < out->size(); ++i)
    (*out)[i] = int16_t(lrintf(std::clamp(m_mix[i], -1.0f, 1.0f) * scale));
  m_framesLeft -= n;
  m_produced += n;
  return n;
}

}  // namespace dravik::platform
