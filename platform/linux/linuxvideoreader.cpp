#include "platform/linux/linuxvideoreader.h"

#include "platform/linux/decodedpictures.h"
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
#include <iterator>

namespace dravik::platform {

namespace {
constexpr int kMaxAttempts = 64;
constexpr int kMaxFramesAfterSeek = 600;
// How far ahead decoding on still beats a seek when the file has no index to tell where the
// next key frame is: the recorder's key-frame distance.
constexpr double kForwardWindow = 2.0;
// About a second of 1080p at 30 frames a second (3 MB a frame); larger frames keep fewer, the
// newest. The decoder's buffer pool grows to hold them the first time a request goes back.
constexpr qint64 kRunBytes = 96LL * 1024 * 1024;

qint64 frameBytes(const AVFrame* frame)
{
  qint64 bytes = 0;
  for (const AVBufferRef* buffer : frame->buf)
    if (buffer) bytes += qint64(buffer->size);
  return bytes;
}

struct FrameFree {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;

// Why a video file could not be opened, in words that tell the user what to do: FFmpeg's own
// texts ("Invalid data found when processing input") say neither.
QString openFailure(const QString& path, int code)
{
  const QString name = QFileInfo(path).fileName();
  if (code == AVERROR(ENOENT))
    return QCoreApplication::translate("Platform", "找不到文件「%1」：它可能已被移动或删除。")
        .arg(name);
  if (code == AVERROR(EACCES) || code == AVERROR(EPERM))
    return QCoreApplication::translate("Platform", "没有读取文件「%1」的权限。").arg(name);
  if (code == AVERROR(EISDIR))
    return QCoreApplication::translate("Platform", "「%1」是文件夹，不是视频文件。").arg(name);
  return QCoreApplication::translate(
             "Platform",
             "视频文件「%1」不完整或已损坏，读不出它的格式：录制被中断、复制或下载没有完成的文件"
             "常会这样。如果还有原文件，请重新复制一份再打开。")
      .arg(name);
}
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
  decodedpictures::forget(this);
  clearRun();
  sws_freeContext(m_sws);
  av_frame_free(&m_frame);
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
  if (rc < 0) return fail(openFailure(path, rc));
  rc = avformat_find_stream_info(reader->m_format, nullptr);
  if (rc < 0) return fail(openFailure(path, rc));

  for (unsigned i = 0; i < reader->m_format->nb_streams; ++i) {
    const AVMediaType type = reader->m_format->streams[i]->codecpar->codec_type;
    if (type == AVMEDIA_TYPE_AUDIO)
      ++reader->m_info.audioTrackCount;
    else if (type == AVMEDIA_TYPE_VIDEO && reader->m_stream < 0 &&
             !(reader->m_format->streams[i]->disposition & AV_DISPOSITION_ATTACHED_PIC))
      reader->m_stream = int(i);
  }
  if (reader->m_stream < 0)
    return fail(QCoreApplication::translate(
                    "Platform", "「%1」里没有视频画面（可能只有声音）：请选择一个视频文件。")
                    .arg(QFileInfo(path).fileName()));
  for (unsigned i = 0; i < reader->m_format->nb_streams; ++i)
    reader->m_format->streams[i]->discard =
        int(i) == reader->m_stream ? AVDISCARD_DEFAULT : AVDISCARD_ALL;

  AVStream* stream = reader->m_format->streams[reader->m_stream];
  const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
  if (!decoder)
    return fail(QCoreApplication::translate("Platform",
                                            "不支持这个视频的编码格式（%1）：请先用其他程序把它"
                                            "转成 H.264 编码的 MP4，再打开。")
                    .arg(QString::fromLatin1(avcodec_get_name(stream->codecpar->codec_id))));
  reader->m_codec = avcodec_alloc_context3(decoder);
  rc = avcodec_parameters_to_context(reader->m_codec, stream->codecpar);
  if (rc >= 0) {
    reader->m_codec->thread_count = 0;
    rc = avcodec_open2(reader->m_codec, decoder, nullptr);
  }
  if (rc < 0) return fail(ffmpegError(QT_TRANSLATE_NOOP("Platform", "设置解码输出格式"), rc));
  reader->m_packet = av_packet_alloc();
  reader->m_frame = av_frame_alloc();

  // How far the first frame is shown after it is decoded: the index holds decoding times, and a
  // stream whose decoding times run ahead (B-frames, or our recordings' own lead) shows each key
  // frame that much after its index time.
  if (avformat_index_get_entries_count(stream) > 0 && stream->start_time != AV_NOPTS_VALUE) {
    const AVIndexEntry* first = avformat_index_get_entry(stream, 0);
    if (first && stream->start_time > first->timestamp)
      reader->m_showLead = stream->start_time - first->timestamp;
  }

  VideoInfo& info = reader->m_info;
  info.size = QSize(stream->codecpar->width, stream->codecpar->height);
  info.ok = info.size.width() > 0 && info.size.height() > 0;
  AVRational rate = stream->avg_frame_rate;
  if (rate.num == 0) rate = stream->r_frame_rate;
  info.fps = rate.num == 0 ? 0.0 : rate.den == 0 ? 30.0 : av_q2d(rate);
  info.hasAudio = info.audioTrackCount > 0;
  if (reader->m_format->duration != AV_NOPTS_VALUE && reader->m_format->duration > 0)
    info.duration = double(reader->m_format->duration) / AV_TIME_BASE;
  if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
    const double video = double(stream->duration) * av_q2d(stream->time_base);
    info.videoDuration = info.duration > 0 ? std::min(video, info.duration) : video;
  }
  if (!info.ok) return fail(QCoreApplication::translate("Platform", "读不到视频画面"));
  if (!reader->findWhereDataEnds()) return fail(openFailure(path, AVERROR_INVALIDDATA));
  return reader;
}

bool LinuxVideoReader::findWhereDataEnds()
{
  AVStream* stream = m_format->streams[m_stream];
  const int64_t fileSize = m_format->pb ? avio_size(m_format->pb) : -1;
  const int entries = avformat_index_get_entries_count(stream);
  if (fileSize <= 0 || entries <= 0) return true;
  int64_t missingTs = AV_NOPTS_VALUE;
  for (int i = 0; i < entries; ++i) {
    const AVIndexEntry* entry = avformat_index_get_entry(stream, i);
    if (entry && entry->pos + entry->size > fileSize) {
      missingTs = entry->timestamp;
      break;
    }
  }
  if (missingTs == AV_NOPTS_VALUE) return true;
  // Which frames still decode is the decoder's to say (reordered frames, references into the
  // missing data): decode from the key frame before the first missing frame to where it stops.
  if (stream->start_time != AV_NOPTS_VALUE && stream->start_time > 0)
    missingTs -= stream->start_time;
  const double missing = std::max(0.0, double(missingTs) * av_q2d(stream->time_base));
  const double key = keyFrameBefore(missing);
  double last = -1.0;
  if (seek(std::isnan(key) ? 0.0 : key)) {
    double time = 0;
    for (int i = 0; i < kMaxFramesAfterSeek * 10 && decodeNext(&time); ++i)
      last = std::max(last, time);
    av_frame_unref(m_frame);
  }
  const double interval = m_info.fps > 0 ? 1.0 / m_info.fps : 0.0;
  const double end = last >= 0 ? last + interval : std::isnan(key) ? 0.0 : key;
  // A frame interval's worth of difference is the last frame's own time on the screen.
  if (end > 0 && end + 0.0001 < m_info.pictureDuration()) m_info.damagedFrom = end;
  seek(0.0);
  return end > 0;
}

namespace {
int64_t streamTimestamp(const AVStream* stream, double seconds)
{
  int64_t ts = av_rescale_q(int64_t(std::max(0.0, seconds) * AV_TIME_BASE), AV_TIME_BASE_Q,
                            stream->time_base);
  if (stream->start_time != AV_NOPTS_VALUE && stream->start_time > 0) ts += stream->start_time;
  return ts;
}
}  // namespace

bool LinuxVideoReader::seek(double seconds)
{
  // The seek goes by decoding times: a frame shown just before a key frame is decoded after
  // the key frame's decoding time, so the lead is taken off to land on the key frame before.
  const int rc = av_seek_frame(m_format, m_stream,
                               streamTimestamp(m_format->streams[m_stream], seconds) - m_showLead,
                               AVSEEK_FLAG_BACKWARD);
  avcodec_flush_buffers(m_codec);
  m_flushSent = false;
  clearRun();
  return rc >= 0;
}

double LinuxVideoReader::keyFrameBefore(double seconds) const
{
  AVStream* stream = m_format->streams[m_stream];
  // Index times are decoding times: a key frame is shown the decoder's reorder delay later, and
  // a seek to a time just before that lands on the key frame before it.
  const double delay = m_showLead > 0   ? double(m_showLead) * av_q2d(stream->time_base)
                       : m_info.fps > 0 ? stream->codecpar->video_delay / m_info.fps
                                        : 0.0;
  int64_t ts = streamTimestamp(stream, seconds);
  for (int candidate = 0; candidate < 2; ++candidate) {
    const int index = av_index_search_timestamp(stream, ts, AVSEEK_FLAG_BACKWARD);
    const AVIndexEntry* entry = index < 0 ? nullptr : avformat_index_get_entry(stream, index);
    if (!entry) break;
    int64_t shownTs = entry->timestamp;
    if (stream->start_time != AV_NOPTS_VALUE && stream->start_time > 0)
      shownTs -= stream->start_time;
    const double shown = double(shownTs) * av_q2d(stream->time_base) + delay;
    if (shown <= seconds + 0.0001) return shown;
    ts = entry->timestamp - 1;
  }
  return std::nan("");
}

void LinuxVideoReader::clearRun()
{
  for (Decoded& decoded : m_run) av_frame_free(&decoded.frame);
  m_run.clear();
  m_runBytes = 0;
}

void LinuxVideoReader::appendToRun(double time)
{
  // Display order goes forward; a frame that does not (broken time stamps) starts a new run so
  // that the run never claims frames it skipped.
  if (!m_run.empty() && time <= m_run.back().time) clearRun();
  AVFrame* frame = av_frame_alloc();
  if (!frame) return;
  av_frame_move_ref(frame, m_frame);
  m_run.push_back({time, frame});
  m_runBytes += frameBytes(frame);
  // Only a request that went back can be answered from frames before the newest ones, so the
  // run grows only while requests go back (scrubbing to the left).
  const qint64 budget = m_keepRun ? kRunBytes : 0;
  while (m_runBytes > budget && m_run.size() > 2) {
    m_runBytes -= frameBytes(m_run.front().frame);
    av_frame_free(&m_run.front().frame);
    m_run.pop_front();
  }
}

bool LinuxVideoReader::decodeRunPast(double limit)
{
  // Frames before the target are decoded but not converted; only the one shown becomes an
  // image.
  for (int i = 0; i < kMaxFramesAfterSeek && (m_run.empty() || m_run.back().time <= limit); ++i) {
    double time = 0;
    if (!decodeNext(&time)) break;
    appendToRun(time);
  }
  av_frame_unref(m_frame);
  return !m_run.empty();
}

QImage LinuxVideoReader::convert(const AVFrame* frame, const QSize& size)
{
  if (frame->width < 1 || frame->height < 1) return {};
  const QSize source(frame->width, frame->height);
  const QSize target = size.isValid() && !size.isEmpty() ? size : source;
  // A resized picture is scaled in the same pass as the colour conversion, bicubic, from the
  // decoder's own planes: a full-size conversion scaled down afterwards filters twice and
  // blurs. Accurate rounding costs a little time but keeps rounding noise out of what is
  // usually quantised next (GIF frames came out both smaller and closer to the source).
  const int flags = target == source ? SWS_BILINEAR : SWS_BICUBIC | SWS_ACCURATE_RND;
  m_sws = sws_getCachedContext(m_sws, frame->width, frame->height, AVPixelFormat(frame->format),
                               target.width(), target.height(), AV_PIX_FMT_BGRA, flags, nullptr,
                               nullptr, nullptr);
  if (!m_sws) return {};
  // The converter writes straight into the image. Its vector code stores whole vectors and so
  // runs past the end of a row (and of the last one), which only a padded image absorbs.
  QImage* slot = nullptr;
  for (QImage& candidate : m_recycled) {
    if (candidate.isNull() || candidate.isDetached()) {
      slot = &candidate;
      break;
    }
  }
  QImage fresh;
  QImage& image = slot ? *slot : fresh;
  if (image.size() != target || !isFfmpegReady(image))
    image = ffmpegImage(target, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return {};
  uint8_t* planes[1] = {image.bits()};
  const int strides[1] = {int(image.bytesPerLine())};
  sws_scale(m_sws, frame->data, frame->linesize, 0, frame->height, planes, strides);
  if (target == source) decodedpictures::remember(this, image, frame);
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
    if (rc == AVERROR_EOF) return false;
    // A frame that does not decode (its data damaged or cut off) is passed over: the frames
    // after it, and those the decoder still holds, may decode.
    if (rc < 0) {
      ++attempt;
      continue;
    }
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

QImage LinuxVideoReader::frameAt(double seconds, const QSize& maxSize)
{
  const double limit = seconds + 0.0001;
  m_keepRun = seconds < m_lastRequest;
  m_lastRequest = seconds;
  const bool reached = !m_run.empty() && m_run.front().time <= limit;
  if (!reached || m_run.back().time <= limit) {
    // Decoding on from the end of the run beats a seek back to a key frame as long as the seek
    // would land no later than where the run ends.
    bool forward = false;
    if (reached) {
      const double key = keyFrameBefore(seconds);
      forward = std::isnan(key) ? seconds < m_run.back().time + kForwardWindow
                                : key <= m_run.back().time;
    }
    if (!forward && !seek(seconds)) return {};
    if (!decodeRunPast(limit)) return {};
  }
  // The last frame at or before the limit, or the first one after the seek when that is
  // already later.
  auto after = std::upper_bound(m_run.begin(), m_run.end(), limit,
                                [](double t, const Decoded& decoded) { return t < decoded.time; });
  const Decoded& shown = after == m_run.begin() ? *after : *std::prev(after);
  return fitImage(convert(shown.frame), maxSize);
}

bool LinuxVideoReader::readFrames(double start, double end, double fps, const QSize& maxSize,
                                  const std::function<bool(const QImage&, double)>& onFrame,
                                  QString* error)
{
  return deliverFrames(start, end, fps, QSize(), maxSize, onFrame, error);
}

bool LinuxVideoReader::readFramesScaled(double start, double end, double fps, const QSize& size,
                                        const std::function<bool(const QImage&, double)>& onFrame,
                                        QString* error)
{
  return deliverFrames(start, end, fps, size, QSize(), onFrame, error);
}

bool LinuxVideoReader::deliverFrames(double start, double end, double fps, const QSize& size,
                                     const QSize& maxSize,
                                     const std::function<bool(const QImage&, double)>& onFrame,
                                     QString* error)
{
  if (fps <= 0 || !seek(start)) {
    if (error) *error = QCoreApplication::translate("Platform", "无法定位到起点");
    return false;
  }
  if (m_info.duration > 0) end = std::min(end, m_info.duration);
  FramePtr current(av_frame_alloc());
  FramePtr next(av_frame_alloc());
  double firstTime = 0;
  // Frames before the start come from the key frame the seek landed on; they are stepped
  // over below like any frame that the output time has passed.
  if (!current || !next || !decodeNext(&firstTime)) {
    if (error) *error = QCoreApplication::translate("Platform", "读不到第一帧");
    return false;
  }
  av_frame_move_ref(current.get(), m_frame);
  double nextTime = 0;
  bool hasNext = decodeNext(&nextTime);
  if (hasNext) av_frame_move_ref(next.get(), m_frame);
  const bool scaled = size.isValid() && !size.isEmpty();
  // The current frame as handed out; a frame that fails to convert leaves the one before it.
  QImage shown;
  bool shownIsCurrent = false;
  for (int64_t i = 0;; ++i) {
    const double t = start + double(i) / fps;
    if (t > end + 0.000001) break;
    while (hasNext && t + 0.000001 >= nextTime) {
      std::swap(current, next);
      shownIsCurrent = false;
      av_frame_unref(next.get());
      hasNext = decodeNext(&nextTime);
      if (hasNext) av_frame_move_ref(next.get(), m_frame);
    }
    if (!shownIsCurrent) {
      const QImage image = convert(current.get(), size);
      if (!image.isNull()) shown = scaled ? image : fitImage(image, maxSize);
      shownIsCurrent = true;
    }
    if (shown.isNull()) {
      if (error) *error = QCoreApplication::translate("Platform", "读不到第一帧");
      return false;
    }
    if (onFrame && !onFrame(shown, t)) break;
  }
  return true;
}

}  // namespace dravik::platform
