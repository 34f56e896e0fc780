#pragma once

#include "platform/ivideoreader.h"

#include <QByteArray>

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

 private:
  LinuxVideoReader() = default;
  bool seek(double seconds);
  // The next decoded frame and its time in seconds; false at the end or on an error.
  bool readNext(QImage* image, double* time);
  // The same without converting the picture, which stays in m_frame until the next call.
  bool decodeNext(double* time);
  QImage convert(const AVFrame* frame);

  AVFormatContext* m_format = nullptr;
  AVCodecContext* m_codec = nullptr;
  SwsContext* m_sws = nullptr;
  // Pictures handed out earlier; one nobody holds any more is written again instead of
  // allocating (and faulting in) a new one for every frame.
  QImage m_recycled[4];
  AVPacket* m_packet = nullptr;
  AVFrame* m_frame = nullptr;
  // What frameAt decoded last: the frame it returned and the one after it, so that a later
  // call close ahead (stepping, scrubbing forward) goes on decoding instead of seeking again.
  AVFrame* m_kept = nullptr;
  AVFrame* m_pending = nullptr;
  bool m_hasKept = false;
  bool m_hasPending = false;
  double m_keptTime = 0.0;
  double m_pendingTime = 0.0;
  int m_stream = -1;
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
