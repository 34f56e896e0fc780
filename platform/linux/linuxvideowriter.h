#pragma once

#include "platform/audiosegment.h"
#include "platform/ivideowriter.h"

#include <QList>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

namespace dravik::platform {

class AudioMixer;

// MP4 through libavformat: H.264 Main (libx264, yuv420p) and AAC 48 kHz stereo 192 kbit/s.
// Audio is either pushed as PCM by the caller or mixed from audio segments of existing files,
// kept half a second ahead of the video. A file whose open or finish failed is removed.
class LinuxVideoWriter : public IVideoWriter {
 public:
  LinuxVideoWriter();
  ~LinuxVideoWriter() override;

  bool open(const VideoWriterOptions& options, QString* error) override;
  bool writeFrame(const QImage& image, double seconds) override;
  bool writeAudio(const int16_t* samples, int frames) override;
  bool finish(QString* error) override;
  void abort() override;

  // Segments to mix into the output; set before open, kept by it.
  void setAudioSources(const QList<AudioSegment>& segments) { m_segments = segments; }

  static int automaticBitrate(const QSize& size, double fps);

 private:
  bool openAudioStream();
  bool sendVideo(AVFrame* frame);
  bool sendAudio(AVFrame* frame);
  bool drain(AVCodecContext* codec, AVStream* stream);
  bool encodePendingAudio(bool final);
  bool queuePcm(const int16_t* samples, int frames);
  void writeMixedAhead(double seconds);
  void release();
  void removeFile();

  AVFormatContext* m_format = nullptr;
  AVCodecContext* m_video = nullptr;
  AVCodecContext* m_audio = nullptr;
  AVStream* m_videoStream = nullptr;
  AVStream* m_audioStream = nullptr;
  SwsContext* m_sws = nullptr;
  AVFrame* m_videoFrame = nullptr;
  AVFrame* m_audioFrame = nullptr;
  AVPacket* m_packet = nullptr;

  QString m_path;
  QSize m_size;
  double m_fps = 30.0;
  bool m_open = false;
  bool m_fileCreated = false;
  int m_audioMode = 0;  // 0 none, 1 pushed PCM, 2 mixed from files
  std::unique_ptr<AudioMixer> m_mixer;
  QList<AudioSegment> m_segments;
  int64_t m_audioFrames = 0;  // stereo frames accepted so far
  int64_t m_audioPts = 0;     // frames handed to the encoder
  std::vector<int16_t> m_pcm;
  int64_t m_lastVideoPts = -1;
};

}  // namespace dravik::platform
