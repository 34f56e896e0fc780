#include "platform/linux/linuxvideowriter.h"

#include "platform/linux/audiomixer.h"
#include "platform/linux/decodedpictures.h"
#include "platform/linux/ffmpegsupport.h"
#include "platform/linux/linuxvideoreader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <algorithm>
#include <cmath>

namespace dravik::platform {

namespace {

constexpr int kAudioRate = 48000;
// Video times in 1/90000 s: fine enough that every frame keeps its own capture time.
constexpr AVRational kVideoTimeBase{1, 90000};
constexpr int kConversionThreads = 4;
constexpr int kLiveEncoderThreads = 4;

// The image's pixels stay the image's; the converter only borrows them during one call.
void keepImageBuffer(void*, uint8_t*) {}

}  // namespace

LinuxVideoWriter::LinuxVideoWriter() = default;

LinuxVideoWriter::~LinuxVideoWriter()
{
  abort();
}

int LinuxVideoWriter::automaticBitrate(const QSize& size, double fps)
{
  const double raw = double(size.width()) * size.height() * fps * 0.12;
  return int(std::clamp(raw, 1000000.0, 60000000.0));
}

bool LinuxVideoWriter::open(const VideoWriterOptions& options, QString* error)
{
  ensureFfmpeg();
  abort();
  m_audioMode = 0;
  m_mixer.reset();
  m_lastVideoPts = -1;
  m_videoDtsLead = 0;
  m_path = options.path;
  m_size = options.size;
  m_fps = options.fps > 0 ? options.fps : 30.0;

  auto fail = [&](const QString& text) {
    release();
    removeFile();
    if (error) *error = text;
    return false;
  };

  // H.264 in 4:2:0 needs even dimensions; the callers round down before they get here.
  if (m_size.width() <= 0 || m_size.height() <= 0 || m_size.width() % 2 || m_size.height() % 2)
    return fail(QCoreApplication::translate("Platform", "视频尺寸无效"));

  const QByteArray url = ffmpegFileUrl(writtenPath());
  int rc = avformat_alloc_output_context2(&m_format, nullptr, "mp4", url.constData());
  if (rc < 0) return fail(ffmpegError(QT_TRANSLATE_NOOP("Platform", "创建写入器"), rc));
  AVDictionary* ioOptions = nullptr;
  av_dict_set(&ioOptions, "protocol_whitelist", "file", 0);
  rc = avio_open2(&m_format->pb, url.constData(), AVIO_FLAG_WRITE, nullptr, &ioOptions);
  av_dict_free(&ioOptions);
  if (rc < 0) return fail(ffmpegError(QT_TRANSLATE_NOOP("Platform", "创建写入器"), rc));
  m_fileCreated = true;

  const AVCodec* h264 = avcodec_find_encoder_by_name("libx264");
  if (!h264)
    return fail(
        ffmpegError(QT_TRANSLATE_NOOP("Platform", "添加视频流"), AVERROR_ENCODER_NOT_FOUND));
  m_video = avcodec_alloc_context3(h264);
  const int fpsMilli = int(std::lround(m_fps * 1000.0));
  AVRational rate{fpsMilli, 1000};
  av_reduce(&rate.num, &rate.den, rate.num, rate.den, INT_MAX);
  m_video->width = m_size.width();
  m_video->height = m_size.height();
  m_video->pix_fmt = AV_PIX_FMT_YUV420P;
  // Frames keep the times they were given, so a live recording whose timer runs a little
  // fast or slow stays in step with its sound; the nominal rate is kept as the stream's rate.
  m_video->time_base = kVideoTimeBase;
  m_frameTicks = std::max<int64_t>(1, av_rescale_q(1, av_inv_q(rate), kVideoTimeBase));
  m_video->framerate = rate;
  m_video->sample_aspect_ratio = AVRational{1, 1};
  m_video->bit_rate = options.bitrate >= 1 ? options.bitrate : automaticBitrate(m_size, m_fps);
  // A key frame every two seconds keeps exact seeking in the editor cheap.
  m_video->gop_size = std::max(1, int(std::lround(m_fps * 2)));
  if (m_format->oformat->flags & AVFMT_GLOBALHEADER) m_video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  av_opt_set(m_video->priv_data, "profile", "main", 0);
  av_opt_set(m_video->priv_data, "preset", "veryfast", 0);
  // A recording that must survive a kill cannot have the encoder hold back a second of frames
  // for its look-ahead: what was recorded reaches the file soon. Its threads share each frame
  // in slices rather than each taking a frame of its own: a frame in flight per thread held
  // over 300 MB at 1920x1080 for the whole recording. Without B-frames no frame waits for a later
  // reference (each one waiting held 19 MB at 1920x1080). A few slice threads keep up with a
  // screen at 30 fps, and each one more holds buffers of its own.
  if (m_fragmented) {
    av_opt_set(m_video->priv_data, "x264-params",
               "rc-lookahead=0:sync-lookahead=0:sliced-threads=1:bframes=0", 0);
    m_video->thread_count =
        std::min(kLiveEncoderThreads, std::max(1, QThread::idealThreadCount()));
    // A fragmented file has no edit list, so the muxer shifts every stream by the earliest
    // decoding time and moves only the first sample of the stream that starts later back to
    // zero: were the sound's encoder delay earliest, the first frame would keep its place and
    // every later one move by that delay. Decoding times a frame ahead of the showing times
    // keep the video earliest, as a B-frame's reordering delay would.
    m_videoDtsLead = m_frameTicks;
  }
  rc = avcodec_open2(m_video, h264, nullptr);
  if (rc < 0) return fail(ffmpegError(QT_TRANSLATE_NOOP("Platform", "添加视频流"), rc));
  m_videoStream = avformat_new_stream(m_format, nullptr);
  if (!m_videoStream)
    return fail(ffmpegError(QT_TRANSLATE_NOOP("Platform", "添加视频流"), AVERROR(ENOMEM)));
  avcodec_parameters_from_context(m_videoStream->codecpar, m_video);
  m_videoStream->time_base = m_video->time_base;
  m_videoStream->avg_frame_rate = rate;
  m_videoStream->r_frame_rate = rate;
  m_videoStream->sample_aspect_ratio = AVRational{1, 1};

  // The colour conversion is the writer's own work on the caller's thread, next to x264's many;
  // in slices on a few threads it no longer holds up the next frame (same output, a third of
  // the time at 1080p).
  m_sws = sws_alloc_context();
  if (m_sws) {
    av_opt_set_int(m_sws, "srcw", m_size.width(), 0);
    av_opt_set_int(m_sws, "srch", m_size.height(), 0);
    av_opt_set_int(m_sws, "src_format", AV_PIX_FMT_BGRA, 0);
    av_opt_set_int(m_sws, "dstw", m_size.width(), 0);
    av_opt_set_int(m_sws, "dsth", m_size.height(), 0);
    av_opt_set_int(m_sws, "dst_format", AV_PIX_FMT_YUV420P, 0);
    av_opt_set_int(m_sws, "sws_flags", SWS_BILINEAR, 0);
    av_opt_set_int(m_sws, "threads", kConversionThreads, 0);
    if (sws_init_context(m_sws, nullptr, nullptr) < 0) {
      sws_freeContext(m_sws);
      m_sws = nullptr;
    }
  }
  m_sourceFrame = av_frame_alloc();
  m_videoFrame = av_frame_alloc();
  m_packet = av_packet_alloc();
  if (!m_sws || !m_sourceFrame || !m_videoFrame || !m_packet)
    return fail(ffmpegError(QT_TRANSLATE_NOOP("Platform", "设置输入格式"), AVERROR(ENOMEM)));
  m_videoFrame->format = AV_PIX_FMT_YUV420P;
  m_videoFrame->width = m_size.width();
  m_videoFrame->height = m_size.height();
  rc = av_frame_get_buffer(m_videoFrame, 0);
  if (rc < 0) return fail(ffmpegError(QT_TRANSLATE_NOOP("Platform", "设置输入格式"), rc));

  if (options.liveAudio) {
    m_audioMode = 1;
  } else if (!m_segments.isEmpty() ||
             (!options.audioSource.isEmpty() && !options.audioRanges.isEmpty())) {
    if (m_segments.isEmpty()) {
      const bool perRange = !options.rangeTracks.isEmpty() &&
                            options.rangeTracks.size() == options.audioRanges.size();
      for (int i = 0; i < options.audioRanges.size(); ++i) {
        AudioSegment segment;
        segment.path = options.audioSource;
        segment.start = options.audioRanges.at(i).first;
        segment.end = options.audioRanges.at(i).second;
        if (perRange) {
          segment.useTracks = true;
          segment.segmentTracks = options.rangeTracks.at(i);
        }
        m_segments.append(segment);
      }
    }
    m_mixer = std::make_unique<AudioMixer>();
    if (m_mixer->open(m_segments, options.audioTracks, options.audioGain, nullptr))
      m_audioMode = 2;
    else
      m_mixer.reset();
  }
  if (m_audioMode != 0) {
    // Pushed sound may come as two tracks (system sound, then the microphone); mixed sound is
    // one.
    const int tracks = m_audioMode == 1 ? std::clamp(int(options.liveAudioTracks), 1, 2) : 1;
    m_audioOut.resize(size_t(tracks));
    bool opened = true;
    for (AudioOut& out : m_audioOut) opened = opened && openAudioStream(out);
    if (!opened) {
      // The video is still worth having: it is written without sound.
      qCWarning(lcMedia) << "audio stream could not be added; writing video only";
      m_audioMode = 0;
      m_mixer.reset();
      releaseAudio();
    }
  }

  AVDictionary* muxOptions = nullptr;
  if (m_fragmented) {
    av_dict_set(&muxOptions, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
    // A fragment at least every second, not only at key frames two seconds apart: a killed
    // recording then loses no more than its last second.
    av_dict_set(&muxOptions, "frag_duration", "1000000", 0);
    // Each fragment reaches the disk as soon as it is complete, not when a buffer fills.
    av_dict_set(&muxOptions, "flush_packets", "1", 0);
  }
  rc = avformat_write_header(m_format, &muxOptions);
  av_dict_free(&muxOptions);
  if (rc < 0) return fail(ffmpegError(QT_TRANSLATE_NOOP("Platform", "开始写入"), rc));
  m_open = true;
  return true;
}

bool LinuxVideoWriter::openAudioStream(AudioOut& out)
{
  const AVCodec* aac = avcodec_find_encoder(AV_CODEC_ID_AAC);
  if (!aac) return false;
  out.codec = avcodec_alloc_context3(aac);
  if (!out.codec) return false;
  out.codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
  out.codec->sample_rate = kAudioRate;
  AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
  av_channel_layout_copy(&out.codec->ch_layout, &stereo);
  out.codec->bit_rate = 192000;
  out.codec->time_base = AVRational{1, kAudioRate};
  if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
    out.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(out.codec, aac, nullptr) < 0) return false;
  // The stream must exist before the header is written, so it is added only when the encoder
  // is known to work.
  out.stream = avformat_new_stream(m_format, nullptr);
  if (!out.stream) return false;
  avcodec_parameters_from_context(out.stream->codecpar, out.codec);
  out.stream->time_base = out.codec->time_base;
  out.frame = av_frame_alloc();
  return out.frame != nullptr;
}

void LinuxVideoWriter::releaseAudio()
{
  for (AudioOut& out : m_audioOut) {
    avcodec_free_context(&out.codec);
    av_frame_free(&out.frame);
  }
  m_audioOut.clear();
}

bool LinuxVideoWriter::drain(AVCodecContext* codec, AVStream* stream)
{
  for (;;) {
    const int rc = avcodec_receive_packet(codec, m_packet);
    if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
    if (rc < 0) return false;
    // The last frame lasts one nominal frame; the others last until the next one.
    if (codec == m_video && m_packet->duration <= 0) m_packet->duration = m_frameTicks;
    if (codec == m_video && m_packet->dts != AV_NOPTS_VALUE) m_packet->dts -= m_videoDtsLead;
    av_packet_rescale_ts(m_packet, codec->time_base, stream->time_base);
    m_packet->stream_index = stream->index;
    const int wr = av_interleaved_write_frame(m_format, m_packet);
    av_packet_unref(m_packet);
    if (wr < 0) return false;
  }
}

bool LinuxVideoWriter::sendVideo(AVFrame* frame)
{
  if (avcodec_send_frame(m_video, frame) < 0) return false;
  return drain(m_video, m_videoStream);
}

bool LinuxVideoWriter::sendAudio(AudioOut& out, AVFrame* frame)
{
  if (avcodec_send_frame(out.codec, frame) < 0) return false;
  return drain(out.codec, out.stream);
}

bool LinuxVideoWriter::writeFrame(const QImage& image, double seconds)
{
  if (!m_open || image.size() != m_size) return false;
  int64_t pts = std::llround(std::max(0.0, seconds) / av_q2d(m_video->time_base));
  // The muxer needs strictly rising times; a frame given a time not after the last one's
  // follows it by one tick, so frames keep their order and none is lost.
  if (pts <= m_lastVideoPts) pts = m_lastVideoPts + 1;
  AVFrame* decoded = decodedpictures::sourceOf(image);
  const bool direct = decoded && decoded->format == AV_PIX_FMT_YUV420P &&
                      decoded->color_range != AVCOL_RANGE_JPEG &&
                      decoded->width == m_size.width() && decoded->height == m_size.height();
  const bool sent = direct ? sendDecoded(decoded, pts) : sendConverted(image, pts);
  av_frame_free(&decoded);
  if (!sent) return false;
  m_lastVideoPts = pts;
  if (m_audioMode == 2) writeMixedAhead(seconds + 0.5);
  return true;
}

bool LinuxVideoWriter::sendDecoded(const AVFrame* decoded, int64_t pts)
{
  // Only the planes go to the encoder: the decoder's picture type, key-frame mark and side data
  // must not steer the new stream.
  AVFrame* frame = av_frame_alloc();
  if (!frame) return false;
  frame->format = decoded->format;
  frame->width = decoded->width;
  frame->height = decoded->height;
  bool ok = true;
  for (int i = 0; i < AV_NUM_DATA_POINTERS; ++i) {
    if (decoded->buf[i]) {
      frame->buf[i] = av_buffer_ref(decoded->buf[i]);
      ok = ok && frame->buf[i];
    }
    frame->data[i] = decoded->data[i];
    frame->linesize[i] = decoded->linesize[i];
  }
  frame->pts = pts;
  frame->pkt_duration = m_frameTicks;
  ok = ok && frame->buf[0] && sendVideo(frame);
  av_frame_free(&frame);
  return ok;
}

bool LinuxVideoWriter::sendConverted(const QImage& image, int64_t pts)
{
  QImage source = image;
  if (source.format() != QImage::Format_RGB32 && source.format() != QImage::Format_ARGB32 &&
      source.format() != QImage::Format_ARGB32_Premultiplied)
    source = source.convertToFormat(QImage::Format_RGB32);
  // sws_scale reads height rows of width pixels through the stride; refuse a buffer that
  // cannot hold them instead of letting it read past the end.
  if (source.bytesPerLine() < m_size.width() * 4 ||
      source.sizeInBytes() < qsizetype(source.bytesPerLine()) * m_size.height())
    return false;
  // The converter's vector code reads past the end of each row, the last one included: a
  // picture without room there (most are packed tightly) is copied into one that has it.
  if (!isFfmpegReady(source)) {
    if (m_padded.size() != m_size) m_padded = ffmpegImage(m_size, QImage::Format_RGB32);
    if (m_padded.isNull()) return false;
    uchar* to = m_padded.bits();
    for (int y = 0; y < m_size.height(); ++y)
      std::memcpy(to + y * m_padded.bytesPerLine(), source.constScanLine(y),
                  size_t(m_size.width()) * 4);
    source = m_padded;
  }
  if (av_frame_make_writable(m_videoFrame) < 0) return false;
  // The image is lent to the converter by reference: a frame without a buffer of its own would
  // be copied whole first.
  av_frame_unref(m_sourceFrame);
  m_sourceFrame->format = AV_PIX_FMT_BGRA;
  m_sourceFrame->width = m_size.width();
  m_sourceFrame->height = m_size.height();
  m_sourceFrame->buf[0] =
      av_buffer_create(const_cast<uint8_t*>(source.constBits()), size_t(source.sizeInBytes()),
                       keepImageBuffer, nullptr, AV_BUFFER_FLAG_READONLY);
  if (!m_sourceFrame->buf[0]) return false;
  m_sourceFrame->data[0] = m_sourceFrame->buf[0]->data;
  m_sourceFrame->linesize[0] = int(source.bytesPerLine());
  const int converted = sws_scale_frame(m_sws, m_videoFrame, m_sourceFrame);
  // Nothing may point into the image once this call returns.
  av_frame_unref(m_sourceFrame);
  if (converted < 0) return false;
  m_videoFrame->pts = pts;
  m_videoFrame->pkt_duration = m_frameTicks;
  return sendVideo(m_videoFrame);
}

bool LinuxVideoWriter::queuePcm(AudioOut& out, const int16_t* samples, int frames)
{
  out.pcm.insert(out.pcm.end(), samples, samples + size_t(frames) * 2);
  out.frames += frames;
  return encodePendingAudio(out, false);
}

bool LinuxVideoWriter::encodePendingAudio(AudioOut& out, bool final)
{
  if (!out.codec) return true;
  const int frameSize = out.codec->frame_size > 0 ? out.codec->frame_size : 1024;
  const bool smallLast = out.codec->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME;
  size_t offset = 0;
  bool ok = true;
  while (ok) {
    const int waiting = int((out.pcm.size() - offset) / 2);
    if (waiting <= 0 || (waiting < frameSize && !final)) break;
    const int n = std::min(waiting, frameSize);
    AVFrame* frame = out.frame;
    av_frame_unref(frame);
    frame->format = AV_SAMPLE_FMT_FLTP;
    frame->sample_rate = kAudioRate;
    av_channel_layout_copy(&frame->ch_layout, &out.codec->ch_layout);
    frame->nb_samples = (n < frameSize && !smallLast) ? frameSize : n;
    if (av_frame_get_buffer(frame, 0) < 0) return false;
    auto* left = reinterpret_cast<float*>(frame->data[0]);
    auto* right = reinterpret_cast<float*>(frame->data[1]);
    for (int i = 0; i < frame->nb_samples; ++i) {
      const bool have = i < n;
      left[i] = have ? out.pcm[offset + size_t(i) * 2] / 32768.0f : 0.0f;
      right[i] = have ? out.pcm[offset + size_t(i) * 2 + 1] / 32768.0f : 0.0f;
    }
    frame->pts = out.pts;
    out.pts += frame->nb_samples;
    offset += size_t(n) * 2;
    ok = sendAudio(out, frame);
  }
  out.pcm.erase(out.pcm.begin(), out.pcm.begin() + long(offset));
  return ok;
}

bool LinuxVideoWriter::writeAudio(const int16_t* samples, int frames)
{
  return writeTrackAudio(0, samples, frames);
}

bool LinuxVideoWriter::writeTrackAudio(int track, const int16_t* samples, int frames)
{
  if (!m_open || m_audioMode != 1 || frames <= 0 || !samples || track < 0 ||
      track >= int(m_audioOut.size()))
    return false;
  return queuePcm(m_audioOut[size_t(track)], samples, frames);
}

void LinuxVideoWriter::writeMixedAhead(double seconds)
{
  std::vector<int16_t> chunk;
  while (m_mixer && !m_audioOut.empty() &&
         seconds > double(m_audioOut.front().frames) / kAudioRate) {
    const int got = m_mixer->read(&chunk, 4800);
    if (got <= 0) {
      m_mixer.reset();
      m_audioMode = 0;
      return;
    }
    if (!queuePcm(m_audioOut.front(), chunk.data(), got)) return;
  }
}

bool LinuxVideoWriter::finish(QString* error)
{
  if (!m_open) {
    if (error) *error = QCoreApplication::translate("Platform", "写入器没有打开");
    return false;
  }
  if (m_audioMode == 2) writeMixedAhead(1e9);
  bool ok = true;
  for (AudioOut& out : m_audioOut) ok = encodePendingAudio(out, true) && ok;
  ok = sendVideo(nullptr) && ok;
  for (AudioOut& out : m_audioOut)
    if (out.codec) ok = sendAudio(out, nullptr) && ok;
  m_open = false;
  int rc = av_write_trailer(m_format);
  const int closed = avio_closep(&m_format->pb);
  if (rc >= 0) rc = closed;
  if (rc >= 0 && !ok) rc = AVERROR(EIO);
  release();
  // Only a complete file replaces the target, in one step, so an existing file of that name
  // survives every failure before this point.
  if (rc >= 0 && !m_live &&
      std::rename(QFile::encodeName(writtenPath()).constData(),
                  QFile::encodeName(m_path).constData()) != 0)
    rc = AVERROR(errno);
  if (rc < 0) {
    // A file whose end could not be written does not play; keep nothing that looks finished.
    removeFile();
    if (error) *error = ffmpegError(QT_TRANSLATE_NOOP("Platform", "收尾"), rc);
    return false;
  }
  m_fileCreated = false;
  return true;
}

void LinuxVideoWriter::abort()
{
  const bool hadFile = m_fileCreated;
  release();
  if (hadFile) removeFile();
  m_open = false;
}

void LinuxVideoWriter::release()
{
  if (m_format) {
    if (m_format->pb) avio_closep(&m_format->pb);
    avformat_free_context(m_format);
    m_format = nullptr;
  }
  m_videoStream = nullptr;
  avcodec_free_context(&m_video);
  releaseAudio();
  sws_freeContext(m_sws);
  m_sws = nullptr;
  av_frame_free(&m_sourceFrame);
  av_frame_free(&m_videoFrame);
  m_padded = QImage();
  av_packet_free(&m_packet);
  m_mixer.reset();
  m_open = false;
}

void LinuxVideoWriter::removeFile()
{
  if (m_fileCreated && !m_path.isEmpty()) QFile::remove(writtenPath());
  m_fileCreated = false;
}

QString LinuxVideoWriter::writtenPath() const
{
  return m_live ? m_path : m_path + QStringLiteral(".part");
}

}  // namespace dravik::platform
