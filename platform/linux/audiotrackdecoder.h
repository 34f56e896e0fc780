#pragma once

#include <QString>

#include <memory>

namespace dravik::platform {

// Decodes one audio track of a media file into interleaved stereo float at 48 kHz, with
// sample-exact seeking: after a seek the output starts exactly at the target, or is preceded
// by silence when the first decoded block starts late.
class AudioTrackDecoder {
 public:
  AudioTrackDecoder();
  ~AudioTrackDecoder();
  AudioTrackDecoder(const AudioTrackDecoder&) = delete;
  AudioTrackDecoder& operator=(const AudioTrackDecoder&) = delete;

  bool open(const QString& path, int trackIndex, QString* error);
  double duration() const;
  bool seek(double seconds);
  // Writes up to frames stereo frames; fewer only when decoding stops.
  int read(float* out, int frames);

 private:
  struct State;
  bool decodeMore();
  std::unique_ptr<State> d;
};

// Number of audio streams of a file; 0 when it cannot be opened.
int countAudioTracks(const QString& path);

}  // namespace dravik::platform
