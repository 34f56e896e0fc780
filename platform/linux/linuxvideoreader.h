#pragma once

#include "platform/ivideoreader.h"

#include <QByteArray>

#include <deque>
#include <memory>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace dravik::platform {

// Decodes a video file with libavformat and libavcodec and converts frames to 32-bit ARGB with
// libswscale. Seeks land on the key frame before the target and decode forward, so frameAt is
// exact to the frame.
class LinuxVideoReader : public IVideoReader {
 public:
  ~LinuxVideoReader() override;
  static std::unique_ptr<LinuxVideoReader> open(const QString& path, QString* error);

  VideoInfo info() const override { return m_info; }
  QImage frameAt(double seconds, const QSize& maxSize) override;
  bool readFrames(double start, double end, double fps, const QSize& maxSize,
                  const std::function<bool(const QImage&, double)>& onFrame,
                  QString* error) override;
  bool readFramesScaled(double start, double end, double fps, const QSize& size,
                        const std::function<bool(const QImage&, double)>& onFrame,
                        QString* error) override;

 private:
  LinuxVideoReader() = default;
  // Sets damagedFrom when the index lists data past the end of the file; false when then no
  // picture decodes at all.
  bool findWhereDataEnds();
  bool seek(double seconds);
  // The next decoded frame and its time in seconds, left unconverted in m_frame until the next
  // call; false at the end or on an error.
  bool decodeNext(double* time);
  // The picture as an image of size (the frame's own size when size is not valid).
  QImage convert(const AVFrame* frame, const QSize& size = QSize());
  // Both reading operations: a frame becomes an image only when an output step shows it, once
  // however often it repeats; scaled to exactly size when that is valid, else fitted to maxSize.
  bool deliverFrames(double start, double end, double fps, const QSize& size, const QSize& maxSize,
                     const std::function<bool(const QImage&, double)>& onFrame, QString* error);
  // Decodes on until a frame later than limit is in the run (or the stream ends); false when
  // not even one frame could be decoded.
  bool decodeRunPast(double limit);
  void appendToRun(double time);
  void clearRun();
  // The time of the key frame a seek to seconds starts decoding from; NaN without an index.
  double keyFrameBefore(double seconds) const;

  AVFormatContext* m_format = nullptr;
  AVCodecContext* m_codec = nullptr;
  SwsContext* m_sws = nullptr;
  // Pictures handed out earlier; one nobody holds any more is written again instead of
  // allocating (and faulting in) a new one for every frame.
  QImage m_recycled[4];
  AVPacket* m_packet = nullptr;
  AVFrame* m_frame = nullptr;
  // The frames frameAt decoded since its last seek, in display order and without gaps, still
  // in the decoder's own format (a 1080p frame is 3 MB, its converted picture 8 MB). A time
  // inside the run is answered from it, which makes scrubbing back through a key-frame
  // interval cheap; a time ahead of it goes on decoding when no key frame lies in between.
  struct Decoded {
    double time;
    AVFrame* frame;
  };
  std::deque<Decoded> m_run;
  qint64 m_runBytes = 0;
  // The run keeps more than its last two frames only while requests go back in time.
  double m_lastRequest = 0.0;
  bool m_keepRun = false;
  int m_stream = -1;
  int64_t m_showLead = 0;  // first shown time minus first decoding time, in stream ticks
  bool m_flushSent = false;
  VideoInfo m_info;
};

// A local path as FFmpeg must see it: an absolute "file:" address, so that a name beginning
// with "http:", "pipe:" or the like is still the file of that name. Open it with
// "protocol_whitelist" set to "file" as well.
QByteArray ffmpegFileUrl(const QString& path);

// Fits an image into maxSize keeping its aspect ratio; never enlarges.
QImage fitImage(const QImage& image, const QSize& maxSize);

}  // namespace dravik::platform
