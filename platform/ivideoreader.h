#pragma once

#include "platform/videoinfo.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

namespace dravik::platform {

// Decodes the frames of one opened video file. One thread at a time uses a reader; every
// decoding operation seeks first, so operations may follow each other in any order. Images
// come out as premultiplied 32-bit ARGB, fitted into maxSize (never enlarged) when it is valid.
class IVideoReader {
 public:
  virtual ~IVideoReader() = default;
  virtual VideoInfo info() const = 0;
  // The frame shown at a time: the last frame that starts at most 0.1 ms after it, or the first
  // frame after the seek point when that one is already later. Null when nothing decodes.
  virtual QImage frameAt(double seconds, const QSize& maxSize) = 0;
  // Exactly one frame per output step of [start, end] at fps, repeating or skipping source
  // frames; onFrame gets the frame and its output time and returns false to stop.
  virtual bool readFrames(double start, double end, double fps, const QSize& maxSize,
                          const std::function<bool(const QImage&, double)>& onFrame,
                          QString* error) = 0;
  // The frames of readFrames, each scaled to exactly size (aspect ratio not kept) before it is
  // handed over. A reader that converts decoded pictures itself scales in that one step, from
  // the source's own samples, and never converts a frame the output steps over; this fallback
  // scales the full-size images smoothly.
  virtual bool readFramesScaled(double start, double end, double fps, const QSize& size,
                                const std::function<bool(const QImage&, double)>& onFrame,
                                QString* error)
  {
    return readFrames(
        start, end, fps, QSize(),
        [&](const QImage& frame, double t) {
          if (!onFrame) return true;
          if (!size.isValid() || size.isEmpty() || frame.size() == size) return onFrame(frame, t);
          return onFrame(frame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), t);
        },
        error);
  }
};

}  // namespace dravik::platform
