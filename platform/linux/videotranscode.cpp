/*
 * Builds one video file out of existing ones, in two ways. The first decodes pieces of one or more
 * files and encodes them again as a single video whose size and frame rate come from the first
 * piece; joining whole files uses it too. The second copies the compressed packets of one range
 * into an MP4 and encodes sound only when two or more tracks have to be mixed into one. That copy
 * keeps its FFmpeg objects in one struct, whose destructor closes the output before a failed file
 * is removed.
 */
#include "platform/linux/mediamodule.h"

#include "platform/linux/audiomixer.h"
#include "platform/linux/ffmpegsupport.h"
#include "platform/linux/linuxvideoreader.h"
#include "platform/linux/linuxvideowriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <memory>
#include <vector>

namespace dravik::platform::mediaimpl {

bool transcodePieces(const QList<Piece>& pieces, const QString& outPath, QString* error)
{
  // The output takes its size and rate from readers.front(), so there must be at least one piece.
  if (pieces.isEmpty()) {
    if (error) *error = QCoreApplication::translate("Platform", "没有要写入的片段");
    return false;
  }
  // Every source is opened before the writer, so an unreadable one fails before any encoding
  // starts.
  std::vector<std::unique_ptr<LinuxVideoReader>> readers;
  QList<double> ends;
  bool allHaveAudio = true;
  for (const Piece& piece : pieces) {
    auto reader = LinuxVideoReader::open(piece.path, error);
    if (!reader) return false;
    // A negative end stands for the file's full length. It is resolved here because the sound
    // segments, the frame reader and the offset of the next piece all need the real number.
    ends.append(piece.end >= 0 ? piece.end : reader->info().duration);
    // Sound is all or nothing: a single piece without an audio track leaves the writer without
    // audio sources.
    allHaveAudio = allHaveAudio && reader->info().audioTrackCount > 0;
    readers.push_back(std::move(reader));
  }
  const VideoInfo first = readers.front()->info();
  // Clearing the lowest bit rounds down to even numbers: 1367x769 becomes 1366x768.
  const QSize size(first.size.width() & ~1, first.size.height() & ~1);
  // A rate of 1 or less, including an unknown 0, is replaced by 30.
  const double fps = first.fps > 1.0 ? first.fps : 30.0;

  LinuxVideoWriter writer;
  if (allHaveAudio) {
    QList<AudioSegment> segments;
    for (int i = 0; i < pieces.size(); ++i) {
      AudioSegment segment;
      segment.path = pieces.at(i).path;
      segment.start = pieces.at(i).start;
      segment.end = ends.at(i);
      segments.append(segment);
    }
    writer.setAudioSources(segments);
  }
  VideoWriterOptions options;
  options.path = outPath;
  options.size = size;
  options.fps = fps;
  if (!writer.open(options, error)) return false;

  // Output time at which the current piece begins. With pieces 2 to 5 s and 10 to 14 s, the second
  // begins at 3.0, and its frame at t = 11 is written at 3 + (11 - 10) = 4.0.
  double offset = 0.0;
  for (int i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces.at(i);
    bool writeFailed = false;
    QString readError;
    const bool ok = readers[size_t(i)]->readFrames(
        piece.start, ends.at(i), fps, QSize(),
        [&](const QImage& frame, double t) {
          // The frame on a piece's end is the next piece's first frame in time: writing both
          // would put two frames on one time stamp at every join.
          if (t > piece.start && t >= ends.at(i) - 0.000001) return true;
          // Pieces of another size are stretched to the first one's without keeping their
          // proportions, as the output has one size throughout.
          const QImage fitted = frame.size() == size ? frame
                                                     : frame.scaled(size, Qt::IgnoreAspectRatio,
                                                                    Qt::SmoothTransformation);
          if (!writer.writeFrame(fitted, offset + (t - piece.start))) {
            writeFailed = true;
            return false;
          }
          return true;
        },
        &readError);
    // The flag makes a failed write count whatever readFrames returns after the callback has
    // stopped it.
    if (!ok || writeFailed) {
      writer.abort();
      if (error)
        *error = !readError.isEmpty() ? readError
                                      : QCoreApplication::translate("Platform", "写入视频失败");
      return false;
    }
    // The clamp keeps a piece whose end lies before its start from moving the next one back in
    // time.
    offset += std::max(0.0, ends.at(i) - piece.start);
  }
  return writer.finish(error);
}

// Each path becomes a piece from 0 with end -1, which transcodePieces replaces with that file's
// duration.
bool joinVideos(const QStringList& paths, const QString& outPath, QString* error)
{
  QList<Piece> pieces;
  for (const QString& path : paths) pieces.append(Piece{path, 0.0, -1.0});
  return mediaimpl::transcodePieces(pieces, outPath, error);
}

namespace {

// Also the encoder's time base, so one unit of aacPts is one sample per channel.
constexpr int kMixRate = 48000;
// A range "to the end" as the packet copy sees it. The mixer is told -1 instead: it pads with
// silence for as long as it is asked, so it needs the file's own length to stop at.
constexpr double kToTheEnd = 1e12;

// The state of one lossless copy: the source opened for reading, the MP4 being written, and for
// two chosen sound tracks the mixer and AAC encoder that turn them into one.
struct Remux {
  AVFormatContext* in = nullptr;
  AVFormatContext* out = nullptr;
  AVPacket* packet = nullptr;
  int videoIn = -1;
  AVStream* videoOut = nullptr;
  // Stays -1 without sound and when mixing; no packet has that index, so the copy loop then drops
  // all source sound.
  int audioIn = -1;  // the copied sound stream
  AVStream* audioOut = nullptr;
  std::unique_ptr<AudioMixer> mixer;
  AVCodecContext* aac = nullptr;
  AVFrame* aacFrame = nullptr;
  // Samples per channel sent to the encoder so far, which is also the next frame's time stamp.
  int64_t aacPts = 0;
  // Mixed samples not encoded yet, left and right alternating, so two entries make one moment of
  // sound.
  std::vector<int16_t> pcm;
  bool mixEnded = false;

  // The FFmpeg free functions accept null pointers, so this also cleans up after a copy that
  // stopped halfway. The file must be closed before the context that holds pb is freed.
  ~Remux()
  {
    av_frame_free(&aacFrame);
    avcodec_free_context(&aac);
    av_packet_free(&packet);
    if (out) {
      if (out->pb) avio_closep(&out->pb);
      avformat_free_context(out);
    }
    avformat_close_input(&in);
  }

  // Writes out every packet the encoder has ready. EAGAIN (it wants more input) and EOF (it is
  // flushed) are the two normal ends.
  bool drainAac()
  {
    AVPacket* p = av_packet_alloc();
    bool ok = true;
    for (;;) {
      const int rc = avcodec_receive_packet(aac, p);
      if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) break;
      if (rc < 0) {
        ok = false;
        break;
      }
      // The encoder counts in 1/48000 s, but the muxer may have picked another time base when the
      // header was written.
      av_packet_rescale_ts(p, aac->time_base, audioOut->time_base);
      p->stream_index = audioOut->index;
      // This call takes over the packet's data and leaves p blank, so p can be used again in the
      // next turn.
      if (av_interleaved_write_frame(out, p) < 0) {
        ok = false;
        break;
      }
    }
    av_packet_free(&p);
    return ok;
  }

  // Encodes mixed sound up to the given output time (or all of it).
  bool mixUntil(double seconds, bool final)
  {
    if (!mixer) return true;
    const int frameSize = aac->frame_size > 0 ? aac->frame_size : 1024;
    // Whole frames are sent until this is reached: 1.5 s is 72000 samples, which takes 71 frames
    // of 1024 and leaves aacPts at 72704.
    const int64_t wanted = final ? INT64_MAX : int64_t(seconds * kMixRate);
    while (aacPts < wanted) {
      // Collects enough for a full frame; less remains only once the mixer has run dry.
      while (!mixEnded && int(pcm.size() / 2) < frameSize) {
        std::vector<int16_t> chunk;
        if (mixer->read(&chunk, 4096) <= 0) {
          mixEnded = true;
          break;
        }
        pcm.insert(pcm.end(), chunk.begin(), chunk.end());
      }
      const int n = std::min(int(pcm.size() / 2), frameSize);
      if (n <= 0) break;
      // The encoder may still hold a reference to the last frame's buffer, so each turn allocates
      // a new one.
      av_frame_unref(aacFrame);
      aacFrame->format = AV_SAMPLE_FMT_FLTP;
      aacFrame->sample_rate = kMixRate;
      av_channel_layout_copy(&aacFrame->ch_layout, &aac->ch_layout);
      // The frame is full size even for the last samples: with 300 left of 1024, the loop below
      // fills the other 724 with silence.
      aacFrame->nb_samples = frameSize;
      if (av_frame_get_buffer(aacFrame, 0) < 0) return false;
      auto* left = reinterpret_cast<float*>(aacFrame->data[0]);
      auto* right = reinterpret_cast<float*>(aacFrame->data[1]);
      for (int i = 0; i < frameSize; ++i) {
        // Scales 16-bit samples to floats from -1 to just under 1: 16384 becomes 0.5.
        left[i] = i < n ? pcm[size_t(i) * 2] / 32768.0f : 0.0f;
        right[i] = i < n ? pcm[size_t(i) * 2 + 1] / 32768.0f : 0.0f;
      }
      pcm.erase(pcm.begin(), pcm.begin() + long(n) * 2);
      aacFrame->pts = aacPts;
      aacPts += frameSize;
      if (avcodec_send_frame(aac, aacFrame) < 0 || !drainAac()) return false;
    }
    if (final) {
      // A null frame tells the encoder that no more input comes; drainAac then collects what it
      // held back until EOF.
      avcodec_send_frame(aac, nullptr);
      return drainAac();
    }
    return true;
  }
};

// Adds an AAC stream to r.out, fed by a mixer over the chosen tracks. It has to run before the
// header is written, which fixes the streams. Encoder failures return false without a message of
// their own, and remux then puts in a general one if the text is empty.
bool openMixedAudio(Remux& r, const QString& sourcePath, double start, double end,
                    const QList<int>& tracks, QString* error)
{
  AudioSegment segment;
  segment.path = sourcePath;
  segment.start = start;
  segment.end = end;
  segment.useTracks = true;
  segment.segmentTracks = tracks;
  r.mixer = std::make_unique<AudioMixer>();
  if (!r.mixer->open({segment}, tracks, 1.0, error)) return false;
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
  if (!codec) return false;
  r.aac = avcodec_alloc_context3(codec);
  r.aac->sample_fmt = AV_SAMPLE_FMT_FLTP;
  r.aac->sample_rate = kMixRate;
  AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
  av_channel_layout_copy(&r.aac->ch_layout, &stereo);
  r.aac->bit_rate = 192000;
  r.aac->time_base = AVRational{1, kMixRate};
  // Formats such as MP4 keep the codec's setup data in the file header instead of the packets. The
  // flag only works if set before avcodec_open2.
  if (r.out->oformat->flags & AVFMT_GLOBALHEADER) r.aac->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(r.aac, codec, nullptr) < 0) return false;
  r.audioOut = avformat_new_stream(r.out, nullptr);
  if (!r.audioOut) return false;
  // Copied after opening, since opening the encoder is what fills in its frame size and setup
  // data.
  avcodec_parameters_from_context(r.audioOut->codecpar, r.aac);
  r.audioOut->time_base = r.aac->time_base;
  r.aacFrame = av_frame_alloc();
  return r.aacFrame != nullptr;
}

// Does the whole copy on an empty Remux. Everything it allocates is owned by r, so each early
// return can leave the clean-up to the destructor. The start and end are seconds of source time.
bool remux(Remux& r, const QString& sourcePath, double start, double end,
           const QList<int>& audioTracks, const QString& outPath, QString* error)
{
  const auto fail = [&](const char* step, int rc) {
    if (error) *error = ffmpegError(step, rc);
    return false;
  };
  const QByteArray source = QFile::encodeName(sourcePath);
  int rc = avformat_open_input(&r.in, source.constData(), nullptr, nullptr);
  if (rc < 0) return fail(QT_TRANSLATE_NOOP("Platform", "打开文件"), rc);
  if ((rc = avformat_find_stream_info(r.in, nullptr)) < 0)
    return fail(QT_TRANSLATE_NOOP("Platform", "读取流信息"), rc);
  r.videoIn = av_find_best_stream(r.in, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (r.videoIn < 0) return fail(QT_TRANSLATE_NOOP("Platform", "查找视频流"), r.videoIn);
  QList<int> audioStreams;  // file stream numbers of the sound tracks, in order
  for (unsigned i = 0; i < r.in->nb_streams; ++i)
    if (r.in->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) audioStreams.append(int(i));
  // -1 (or nothing) asks for no sound; unknown track numbers are ignored.
  QList<int> chosen;
  // Track numbers count sound streams only: in a file of video, sound, sound, track 1 is stream 2.
  // Repeats are dropped, so {1, 1} is a plain copy and not a mix.
  for (int t : audioTracks)
    if (t >= 0 && t < audioStreams.size() && !chosen.contains(t)) chosen.append(t);

  const QByteArray target = QFile::encodeName(outPath);
  rc = avformat_alloc_output_context2(&r.out, nullptr, "mp4", target.constData());
  if (rc < 0 || !r.out) return fail(QT_TRANSLATE_NOOP("Platform", "创建输出"), rc);
  r.videoOut = avformat_new_stream(r.out, nullptr);
  if (!r.videoOut) return fail(QT_TRANSLATE_NOOP("Platform", "添加视频流"), AVERROR(ENOMEM));
  avcodec_parameters_copy(r.videoOut->codecpar, r.in->streams[r.videoIn]->codecpar);
  // The source container's tag may not be valid in MP4; 0 lets the muxer choose one.
  r.videoOut->codecpar->codec_tag = 0;
  r.videoOut->time_base = r.in->streams[r.videoIn]->time_base;
  // A single track is copied as it is; two or more have to be decoded, mixed and encoded.
  if (chosen.size() == 1) {
    r.audioIn = audioStreams.at(chosen.first());
    r.audioOut = avformat_new_stream(r.out, nullptr);
    if (!r.audioOut) return fail(QT_TRANSLATE_NOOP("Platform", "添加音频流"), AVERROR(ENOMEM));
    avcodec_parameters_copy(r.audioOut->codecpar, r.in->streams[r.audioIn]->codecpar);
    r.audioOut->codecpar->codec_tag = 0;
    r.audioOut->time_base = r.in->streams[r.audioIn]->time_base;
  } else if (chosen.size() >= 2 &&
             !openMixedAudio(r, sourcePath, start, end < kToTheEnd ? end : -1.0, chosen, error)) {
    if (error && error->isEmpty())
      *error = QCoreApplication::translate("Platform", "无法混合音轨");
    return false;
  }
  if ((rc = avio_open(&r.out->pb, target.constData(), AVIO_FLAG_WRITE)) < 0)
    return fail(QT_TRANSLATE_NOOP("Platform", "创建文件"), rc);
  if ((rc = avformat_write_header(r.out, nullptr)) < 0)
    return fail(QT_TRANSLATE_NOOP("Platform", "开始写入"), rc);

  // Video starts at the key frame at or before the range's start, so every copied frame
  // decodes; the output's time starts at that key frame.
  if (start > 0.0005) {
    // With key frames at 5 and 10 s and a start of 7, this lands on the one at 5.
    const AVStream* vs = r.in->streams[r.videoIn];
    const int64_t ts = av_rescale_q(int64_t(start * AV_TIME_BASE), AV_TIME_BASE_Q, vs->time_base);
    if ((rc = av_seek_frame(r.in, r.videoIn, ts, AVSEEK_FLAG_BACKWARD)) < 0)
      return fail(QT_TRANSLATE_NOOP("Platform", "定位"), rc);
  }
  r.packet = av_packet_alloc();
  bool started = false;
  double origin = 0.0;  // seconds of source time at output time 0
  // Last decoding stamp written, video first and sound second; the lowest value lets the first
  // stamp of each pass.
  QList<int64_t> lastDts{INT64_MIN, INT64_MIN};
  for (;;) {
    rc = av_read_frame(r.in, r.packet);
    if (rc == AVERROR_EOF) break;
    if (rc < 0) return fail(QT_TRANSLATE_NOOP("Platform", "读取"), rc);
    const int idx = r.packet->stream_index;
    const bool isVideo = idx == r.videoIn;
    if (!isVideo && idx != r.audioIn) {
      av_packet_unref(r.packet);
      continue;
    }
    const AVStream* is = r.in->streams[idx];
    const int64_t stamp = r.packet->pts != AV_NOPTS_VALUE ? r.packet->pts : r.packet->dts;
    const double t = stamp == AV_NOPTS_VALUE ? 0.0 : stamp * av_q2d(is->time_base);
    // Until the first key frame is found, other video packets are dropped here and sound packets
    // by the !started test below.
    if (isVideo && !started) {
      if (!(r.packet->flags & AV_PKT_FLAG_KEY)) {
        av_packet_unref(r.packet);
        continue;
      }
      started = true;
      origin = std::min(t, start);
    }
    // The half millisecond absorbs rounding at both edges. Only video past the end stops the loop;
    // sound past it is skipped, because video inside the range may still follow.
    if (!started || t < origin - 0.0005 || t > end + 0.0005) {
      av_packet_unref(r.packet);
      if (isVideo && t > end + 0.0005) break;
      continue;
    }
    AVStream* os = isVideo ? r.videoOut : r.audioOut;
    // The origin in the source stream's own units. At 1/90000 an origin of 5 s is 450000, so a
    // stamp of 459000 becomes 9000, or 0.1 s.
    const int64_t shift =
        av_rescale_q(int64_t(origin * AV_TIME_BASE), AV_TIME_BASE_Q, is->time_base);
    if (r.packet->pts != AV_NOPTS_VALUE) r.packet->pts -= shift;
    if (r.packet->dts != AV_NOPTS_VALUE) r.packet->dts -= shift;
    av_packet_rescale_ts(r.packet, is->time_base, os->time_base);
    int64_t& last = lastDts[isVideo ? 0 : 1];
    // The muxer refuses decoding stamps that do not rise, and rescaling can round two onto one
    // value: after 100, another 100 becomes 101. A frame may not be shown before it is decoded, so
    // pts is lifted along.
    if (r.packet->dts != AV_NOPTS_VALUE) {
      if (r.packet->dts <= last) r.packet->dts = last + 1;
      if (r.packet->pts != AV_NOPTS_VALUE && r.packet->pts < r.packet->dts)
        r.packet->pts = r.packet->dts;
      last = r.packet->dts;
    }
    r.packet->stream_index = os->index;
    // The byte position belonged to the source file and means nothing in the new one.
    r.packet->pos = -1;
    if ((rc = av_interleaved_write_frame(r.out, r.packet)) < 0)
      return fail(QT_TRANSLATE_NOOP("Platform", "写入"), rc);
    // Mixed sound is encoded just ahead of the video, so the muxer never holds much.
    if (isVideo && !r.mixUntil(t - origin + 0.5, false))
      return fail(QT_TRANSLATE_NOOP("Platform", "编码音频"), AVERROR(EIO));
  }
  if (!started) return fail(QT_TRANSLATE_NOOP("Platform", "读取视频"), AVERROR_INVALIDDATA);
  // Encodes the remaining sound and flushes the encoder, which has to happen before the trailer
  // closes the file. The time is ignored when final is set.
  if (!r.mixUntil(0, true)) return fail(QT_TRANSLATE_NOOP("Platform", "编码音频"), AVERROR(EIO));
  if ((rc = av_write_trailer(r.out)) < 0)
    return fail(QT_TRANSLATE_NOOP("Platform", "完成写入"), rc);
  return true;
}

}  // namespace

bool saveOriginalStream(const QString& sourcePath, const QList<QPair<double, double>>& ranges,
                        const QList<int>& audioTracks, const QString& outPath, QString* error)
{
  ensureFfmpeg();
  // One range is what a lossless copy can honour: video packets are never cut or re-encoded.
  if (ranges.size() != 1) {
    if (error) *error = QCoreApplication::translate("Platform", "原画直存只能保存一段连续的范围");
    return false;
  }
  const double start = std::max(0.0, ranges.first().first);
  const double end = ranges.first().second < 0 ? kToTheEnd : ranges.first().second;
  bool ok = false;
  {
    // The inner scope runs the destructor, and so closes the file, before the removal below.
    Remux r;
    ok = remux(r, sourcePath, start, end, audioTracks, outPath, error);
  }
  if (!ok) QFile::remove(outPath);
  return ok;
}

}  // namespace dravik::platform::mediaimpl
