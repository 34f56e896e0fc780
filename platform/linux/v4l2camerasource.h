#pragma once

#include "platform/linux/cameraframesource.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace dravik::platform {

// The first V4L2 video capture device, opened through libavdevice and decoded to BGRx.
class V4l2CameraSource : public CameraFrameSource {
 public:
  ~V4l2CameraSource() override;
  bool deviceExists() override;
  bool open(QSize* size) override;
  ReadResult read(Frame* frame) override;

  // The capture devices' paths (/dev/videoN), first one first.
  static QStringList devices();

 private:
  void close();

  AVFormatContext* m_format = nullptr;
  AVCodecContext* m_codec = nullptr;
  SwsContext* m_sws = nullptr;
  AVPacket* m_packet = nullptr;
  AVFrame* m_frame = nullptr;
  int m_stream = -1;
};

}  // namespace dravik::platform
