#pragma once

#include "platform/audiosegment.h"
#include "platform/ivideowriter.h"

#include <QImage>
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
// kept half a second ahead of the video. Frames keep their own times on a fine time base, so
// uneven live frame times stay true to the clock. A file is written to "<path>.part" and
// replaces the target only once complete; a failed or aborted one removes only the ".part".
class LinuxVideoWriter : public IVideoWriter {
 public:
  LinuxVideoWriter();
  ~LinuxVideoWriter() override;

  bool open(const VideoWriterOptions& options, QString* error) override;
  bool writeFrame(const QImage& image, double seconds) override;
  bool writeAudio(const int16_t* samples, int frames) override;
  bool writeTrackAudio(int track, const int16_t* samples, int frames) override;
  bool finish(QString* error) override;
  void abort() override;

  // Segments to mix into the output; set before open, kept by it.
  void setAudioSources(const QList<AudioSegment>& segments) { m_segments = segments; }
  // A live recording is written straight to its path, so what was recorded is there even when
  // the program dies; recordings go to fresh names, so nothing is overwritten. Set before open.
  void setLiveRecording(bool live) { m_live = live; }
  // Fragmented MP4: each key frame starts a fragment that reads on its own, so a file whose
  // end was never written still plays up to its last fragment. Set before open.
  void setFragmented(bool fragmented) { m_fragmented = fragmented; }

  static int automaticBitrate(const QSize& size, double fps);

 private:
  // One sound track of the output, in stream order.
  struct AudioOut {
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    int64_t frames = 0;  // stereo frames accepted so far
    int64_t pts = 0;     // frames handed to the encoder
    std::vector<int16_t> pcm;
  };

  bool openAudioStream(AudioOut& out);
  void releaseAudio();
  bool sendVideo(AVFrame* frame);
  // A picture the video reader decoded, sent as the decoder's own planes.
  bool sendDecoded(const AVFrame* decoded, int64_t pts);
  bool sendConverted(const QImage& image, int64_t pts);
  bool sendAudio(AudioOut& out, AVFrame* frame);
  bool drain(AVCodecContext* codec, AVStream* stream);
  bool encodePendingAudio(AudioOut& out, bool final);
  bool queuePcm(AudioOut& out, const int16_t* samples, int frames);
  void writeMixedAhead(double seconds);
  void release();
  void removeFile();
  QString writtenPath() const;

  AVFormatContext* m_format = nullptr;
  AVCodecContext* m_video = nullptr;
  AVStream* m_videoStream = nullptr;
  SwsContext* m_sws = nullptr;
  AVFrame* m_sourceFrame = nullptr;
  // Pictures without room for the converter past their rows are copied here first.
  QImage m_padded;
  AVFrame* m_videoFrame = nullptr;
  AVPacket* m_packet = nullptr;

  QString m_path;
  QSize m_size;
  double m_fps = 30.0;
  bool m_open = false;
  bool m_fileCreated = false;
  bool m_live = false;
  bool m_fragmented = false;
  int64_t m_frameTicks = 3000;  // one nominal frame in stream ticks
  int m_audioMode = 0;          // 0 none, 1 pushed PCM, 2 mixed from files
  std::unique_ptr<AudioMixer> m_mixer;
  QList<AudioSegment> m_segments;
  std::vector<AudioOut> m_audioOut;
  int64_t m_lastVideoPts = -1;
  int64_t m_videoDtsLead = 0;  // how far the video's decoding times run ahead, in codec ticks
};

}  // namespace dravik::platform
