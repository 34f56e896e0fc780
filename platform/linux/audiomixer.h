#pragma once

#include "platform/audiosegment.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace dravik::platform {

class AudioTrackDecoder;

// Walks a list of audio segments back to back, sums each segment's chosen tracks and produces
// 16-bit stereo PCM at 48 kHz with a master gain. Every segment contributes exactly its length,
// with silence where its tracks end early or where it has no usable track.
class AudioMixer {
 public:
  AudioMixer();
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  bool open(const QList<AudioSegment>& segments, const QList<int>& defaultTracks, double gain,
            QString* error);
  // Replaces out with up to maxFrames frames; 0 means the end of the last segment.
  int read(std::vector<int16_t>* out, int maxFrames);

  // How often decoders were opened; consecutive segments of one file and selection reuse them.
  int decoderOpenCount() const { return m_decoderOpens; }

 private:
  bool enterSegment(int index);
  void prepareDecoders(const AudioSegment& segment);

  QList<AudioSegment> m_segments;
  QList<int> m_defaultTracks;
  double m_gain = 1.0;
  int m_current = -1;
  int64_t m_framesLeft = 0;
  QString m_decoderKey;
  std::vector<std::unique_ptr<AudioTrackDecoder>> m_decoders;
  int64_t m_produced = 0;
  std::vector<float> m_mix;
  std::vector<float> m_scratch;
  int m_decoderOpens = 0;
};

}  // namespace dravik::platform
