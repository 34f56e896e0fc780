#pragma once

#include "core/videowriteroptions.h"

#include <QImage>
#include <QString>

#include <cstdint>

namespace dravik::platform {

// Turns images, and optionally audio, into an MP4 file (H.264 Main, AAC 48 kHz stereo).
// A writer is closed until open succeeds and open until finish or abort; only abort (and the
// destruction of an open writer) removes the file. One thread at a time uses it.
class IVideoWriter {
 public:
  virtual ~IVideoWriter() = default;
  virtual bool open(const VideoWriterOptions& options, QString* error) = 0;
  // Every frame must have exactly the size given to open.
  virtual bool writeFrame(const QImage& image, double seconds) = 0;
  // Interleaved stereo 16-bit PCM at 48 kHz, only for writers opened with liveAudio.
  virtual bool writeAudio(const int16_t* samples, int frames) { return false; }
  // The same for one of the tracks a writer opened with liveAudioTracks; 0 is the first.
  virtual bool writeTrackAudio(int track, const int16_t* samples, int frames)
  {
    return track == 0 && writeAudio(samples, frames);
  }
  virtual bool finish(QString* error) = 0;
  virtual void abort() = 0;
};

// A picture that a writer takes as it is, without copying it into a buffer of its own first:
// pictures made only to be written (an export's canvas) come from here. Falls back to a plain
// picture when that layout cannot be had.
QImage writerImage(const QSize& size, QImage::Format format);

}  // namespace dravik::platform
