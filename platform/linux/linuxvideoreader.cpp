#include "platform/linux/linuxvideoreader.h"

#include "platform/linux/ffmpegsupport.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace dravik::platform {

namespace {
constexpr int kMaxAttempts = 64;
constexpr int kMaxFramesAfterSeek = 600;
constexpr double kForwardWindow = 2.0;
}  // namespace

QByteArray ffmpegFileUrl(const QString& path)
{
  return "file:" + QFile::encodeName(QFileInfo(path).absoluteFilePath());
}

QImage fitImage(const QImage& image, const QSize& maxSize)
{
  if (image.isNull() || !maxSize.isValid() || maxSize.isEmpty() ||
      (image.width() <= maxSize.width() && image.height() <= maxSize.height()))
    return image;
  return image.scaled(maxSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

LinuxVideoReader::~LinuxVideoReader()
{
  sws_freeContext(m_sws);
  av_frame_free(&m_frame);
  av_frame_free(&m_kept);
  av_frame_free(&m_pending);
  av_packet_free(&m_packet);
  avcodec_free_context(&m_codec);
  avformat_close_input(&m_format);
}

std::unique_ptr<LinuxVideoReader> LinuxVideoReader::open(const QString& path, QString* error)
{
  ensureFfmpeg();
  std::unique_ptr<LinuxVideoReader> reader(new LinuxVideoReader);
  auto fail = [&](const QString& text) {
    if (error) *error = text;
    return nullptr;
  };
  AVDictionary* inputOptions = nullptr;
  av_dict_set(&inputOptions, "protocol_whitelist", "file", 0);
  int rc = avformat_open_input(&reader->m_format, ffmpegFileUrl(path).constData(), nullptr,
                               &inputOptions);
  av_dict_free(&inputOptions);
  if (rc < 0) return fail(ffmpegError(QT_TRANSLATE_NOOP("Platform", "打开视频"), rc));
  rc = avformat_find_stream_info(reader->m_format, nullptr);
  if (rc < 0) return fail(ffmpegError(QT_TRANSLATE_NOOP("Platform", "打开视频"), rc));

  for (unsigned i = 0; i < reader->m_format->nb_streams; ++i) {
    const AVMediaType type = reader->m_format->streams[i]->codecpar->codec_type;
    if (type == AVMEDIA_TYPE_AUDIO)
      ++reader->m_info.audioTrackCount;
    else if (type == AVMEDIA_TYPE_VIDEO && reader->m_stream < 0 &&
             !(reader->m_format->streams[i]->disposition & AV_DISPOSITION_ATTACHED_PIC))
      reader->m_stream = int(i);
  }
  if (reader->m_stream < 0)
    return fail(
        ffmpegError(QT_TRANSLATE_NOOP("Platform", "读取视频流信息"), AVERROR_STREAM_NOT_FOUND));
  for (unsigned i = 0; i < reader->m_format->nb_streams; ++i)
    reader->m_format->streams[i]->discard =
        int(i) == reader->m_stream ? AVDISCARD_DEFAULT : AVDISCARD_ALL;

  AVStream* stream = reader->m_format->streams[reader->m_stream];
  const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
  if (!decoder)
    return fail(
        ffmpegError(QT_TRANSLATE_NOOP("Platform", "设置解码输出格式"), AVERROR_DECODER_NOT_FOUND));
  reader->m_codec = avcodec_alloc_context3(decoder);
  rc = avcodec_parameters_to_context(reader->m_codec, stream->codecpar);
  if (rc >= 0) {
    reader->m_codec->thread_count = 0;
    rc = avcodec_open2(reader->m_codec, decoder, nullptr);
  }
  if (rc < 0) return fail(ffmpegError(QT_TRANSLATE_NOOP("Platform", "设置解码输出格式"), rc));
  reader->m_packet = av_packet_alloc();
  reader->m_frame = av_frame_alloc();
  reader->m_kept = av_frame_alloc();
  reader->m_pending = av_frame_alloc();

  VideoInfo& info = reader->m_info;
  info.size = QSize(stream->codecpar->width, stream->codecpar->height);
  info.ok = info.size.width() > 0 && info.size.height() > 0;
  AVRational rate = stream->avg_frame_rate;
  if (rate.num == 0) rate = stream->r_frame_rate;
  info.fps = rate.num == 0 ? 0.0 : rate.den == 0 ? 30.0 : av_q2d(rate);
  info.hasAudio = info.audioTrackCount > 0;
  if (reader->m_format->duration != AV_NOPTS_VALUE && reader->m_format->duration > 0)
    info.duration = double(reader->m_format->duration) / AV_TIME_BASE;
  if (!info.ok) return fail(QCoreApplication::translate("Platform", "读不到视频画面"));
  return reader;
}

bool LinuxVideoReader::seek(double seconds)
{
  AVStream* stream = m_format->streams[m_stream];
  int64_t ts = av_rescale_q(int64_t(std::max(0.0, seconds) * AV_TIME_BASE), AV_TIME_BASE_Q,
                            stream->time_base);
  if (stream->start_time != AV_NOPTS_VALUE && stream->start_time > 0) ts += stream->start_time;
  const int rc = av_seek_frame(m_format, m_stream, ts, AVSEEK_FLAG_BACKWARD);
  avcodec_flush_buffers(m_codec);
  m_flushSent = false;
  av_frame_unref(m_kept);
  av_frame_unref(m_pending);
  m_hasKept = false;
  m_hasPending = false;
  return rc >= 0;
}

QImage LinuxVideoReader::convert(const AVFrame* frame)
{
  if (frame->width < 1 || frame->height < 1) return {};
  m_sws = sws_getCachedContext(m_sws, frame->width, frame->height, AVPixelFormat(frame->format),
                               frame->width, frame->height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr,
                               nullptr, nullptr);
  if (!m_sws) return {};
  // The decoder writes straight into the image through its own stride, so no row can overrun.
  const QSize size(frame->width, frame->height);
  QImage* slot = nullptr;
  for (QImage& candidate : m_recycled) {
    if (candidate.isNull() || candidate.isDetached()) {
      slot = &candidate;
      break;
    }
  }
  QImage fresh;
  QImage& image = slot ? *slot : fresh;
  if (image.size() != size) image = QImage(size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return {};
  uint8_t* planes[1] = {image.bits()};
  const int strides[1] = {int(image.bytesPerLine())};
  sws_scale(m_sws, frame->data, frame->linesize, 0, frame->height, planes, strides);
  return image;
}

bool LinuxVideoReader::decodeNext(double* time)
{
  av_frame_unref(m_frame);
  for (int attempt = 0; attempt < kMaxAttempts;) {
    int rc = avcodec_receive_frame(m_codec, m_frame);
    if (rc == AVERROR(EAGAIN)) {
      if (m_flushSent) return false;
      rc = av_read_frame(m_format, m_packet);
      if (rc < 0) {
        avcodec_send_packet(m_codec, nullptr);
        m_flushSent = true;
        continue;
      }
      if (m_packet->stream_index == m_stream) {
        ++attempt;
        avcodec_send_packet(m_codec, m_packet);
      }
      av_packet_unref(m_packet);
      continue;
    }
    if (rc < 0) return false;
    if (m_frame->width < 1 || m_frame->height < 1) {
      av_frame_unref(m_frame);
      ++attempt;
      continue;
    }
    AVStream* stream = m_format->streams[m_stream];
    int64_t pts = m_frame->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE) pts = 0;
    if (stream->start_time != AV_NOPTS_VALUE && stream->start_time > 0) pts -= stream->start_time;
    *time = double(pts) * av_q2d(stream->time_base);
    return true;
  }
  return false;
}

bool LinuxVideoReader::readNext(QImage* image, double* time)
{
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    if (!decodeNext(time)) return false;
    *image = convert(m_frame);
    av_frame_unref(m_frame);
    if (!image->isNull()) return true;
  }
  return false;
}

QImage LinuxVideoReader::frameAt(double seconds, const QSize& maxSize)
{
  const double limit = seconds + 0.0001;
  // Decoding on from the last answer beats a seek back to the key frame when the target is
  // at most about one key-frame distance ahead.
  const bool forward = m_hasKept && seconds >= m_keptTime && seconds < m_keptTime + kForwardWindow;
  if (!forward && !seek(seconds)) return {};
  if (m_hasPending && m_pendingTime <= limit) {
    av_frame_unref(m_kept);
    av_frame_move_ref(m_kept, m_pending);
    m_keptTime = m_pendingTime;
    m_hasPending = false;
  }
  // Frames before the target are decoded but not converted; only the one shown becomes an
  // image.
  for (int i = 0; !m_hasPending && i < kMaxFramesAfterSeek; ++i) {
    double time = 0;
    if (!decodeNext(&time)) break;
    if (time > limit && m_hasKept) {
      av_frame_move_ref(m_pending, m_frame);
      m_pendingTime = time;
      m_hasPending = true;
      break;
    }
    av_frame_unref(m_kept);
    av_frame_move_ref(m_kept, m_frame);
    m_keptTime = time;
    m_hasKept = true;
    if (time > limit) break;  // the first frame after the seek is already later
  }
  av_frame_unref(m_frame);
  return m_hasKept ? fitImage(convert(m_kept), maxSize) : QImage();
}

bool LinuxVideoReader::readFrames(double start, double end, double fps, const QSize& maxSize,
                                  const std::function<bool(const QImage&, double)>& onFrame,
                                  QString* error)
{
  if (fps <= 0 || !seek(start)) {
    if (error) *error = QCoreApplication::translate("Platform", "无法定位到起点");
    return false;
  }
  if (m_info.duration > 0) end = std::min(end, m_info.duration);
  QImage current;
  double currentTime = 0;
  // Frames before the start come from the key frame the seek landed on; they are stepped
  // over below like any frame that the output time has passed.
  if (!readNext(&current, &currentTime)) {
    if (error) *error = QCoreApplication::translate("Platform", "读不到第一帧");
    return false;
  }
  QImage next;
  double nextTime = 0;
  bool hasNext = readNext(&next, &nextTime);
  for (int64_t i = 0;; ++i) {
    const double t = start + double(i) / fps;
    if (t > end + 0.000001) break;
    while (hasNext && t + 0.000001 >= nextTime) {
      current = next;
      currentTime = nextTime;
      hasNext = readNext(&next, &nextTime);
    }
    if (onFrame && !onFrame(fitImage(current, maxSize), t)) break;
  }
  return true;
}

}  // namespace dravik::platform
