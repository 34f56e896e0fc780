/*
 * Decodes one audio track of a local file with FFmpeg and delivers it as interleaved stereo float
 * at 48 kHz. Reading pulls from a sample buffer; when that runs short, packets are demuxed,
 * decoded and resampled until it holds enough or the stream ends. Seeking moves the demuxer and
 * drops everything decoded so far, and the first samples produced afterwards are compared with the
 * wanted time. All FFmpeg objects belong to one state object, which exists only while a track is
 * open.
 */
#include "platform/linux/audiotrackdecoder.h"

#include "platform/linux/ffmpegsupport.h"
#include "platform/linux/linuxvideoreader.h"

#include <QCoreApplication>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>
#include <vector>

namespace dravik::platform {

namespace {

constexpr int kRate = 48000;
// The number of packets of the chosen stream that one decodeMore call feeds without getting
// samples before it gives up.
constexpr int kAttempts = 64;

// The index of the track-th audio stream, or -1; *count gets the number of audio streams.
int findAudioStream(AVFormatContext* format, int track, int* count)
{
  int seen = 0;
  int found = -1;
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    if (format->streams[i]->codecpar->codec_type != AVMEDIA_TYPE_AUDIO) continue;
    // The search goes on after a match so that the count covers all streams. A track of -1 matches
    // none and serves for counting alone.
    if (seen == track) found = int(i);
    ++seen;
  }
  if (count) *count = seen;
  return found;
}

AVFormatContext* openFormat(const QString& path, int* code)
{
  ensureFfmpeg();
  AVFormatContext* format = nullptr;
  AVDictionary* options = nullptr;
  // Only the file protocol is allowed, so a media file that refers to network addresses does not
  // make FFmpeg fetch them.
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  int rc = avformat_open_input(&format, ffmpegFileUrl(path).constData(), nullptr, &options);
  // FFmpeg leaves the options it did not use in the dictionary, so it is freed whether or not the
  // open succeeded.
  av_dict_free(&options);
  if (rc >= 0) {
    rc = avformat_find_stream_info(format, nullptr);
    // avformat_open_input cleans up after its own failure, but a context it has opened must be
    // closed here.
    if (rc < 0) avformat_close_input(&format);
  }
  if (code) *code = rc;
  return rc < 0 ? nullptr : format;
}

}  // namespace

struct AudioTrackDecoder::State {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwrContext* swr = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int stream = -1;
  // The stream's first time stamp; times here count from it, as the video reader's do.
  int64_t startTime = 0;
  double duration = 0.0;
  std::vector<float> buffer;
  // Samples before this position have been handed out already; read removes them from time to
  // time.
  size_t readPos = 0;  // in floats
  bool endOfStream = false;
  bool flushSent = false;
  // Set by seek and cleared by the first samples after it, whose time is then compared with
  // seekTarget.
  bool seekPending = false;
  double seekTarget = 0.0;
  std::vector<float> scratch;

  // These functions accept null pointers, so an open that returns halfway releases just what it
  // had created.
  ~State()
  {
    swr_free(&swr);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
  }
};

AudioTrackDecoder::AudioTrackDecoder() = default;
AudioTrackDecoder::~AudioTrackDecoder() = default;

bool AudioTrackDecoder::open(const QString& path, int trackIndex, QString* error)
{
  // The old track is closed first and the new state is stored only at the very end, so a failed
  // open leaves the decoder closed.
  d.reset();
  auto state = std::make_unique<State>();
  int rc = 0;
  state->format = openFormat(path, &rc);
  if (!state->format) {
    if (error) {
      char text[AV_ERROR_MAX_STRING_SIZE] = {};
      av_strerror(rc, text, sizeof text);
      *error = QStringLiteral("无法打开音频（%1）").arg(QString::fromUtf8(text));
    }
    return false;
  }
  state->stream = findAudioStream(state->format, trackIndex, nullptr);
  if (state->stream < 0) {
    if (error) *error = QCoreApplication::translate("Platform", "没有这条音轨");
    return false;
  }
  // Lets the demuxer drop the packets of other streams early instead of delivering them.
  for (unsigned i = 0; i < state->format->nb_streams; ++i)
    state->format->streams[i]->discard =
        int(i) == state->stream ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
  AVStream* st = state->format->streams[state->stream];
  if (st->start_time != AV_NOPTS_VALUE && st->start_time > 0) state->startTime = st->start_time;
  const AVCodec* decoder = avcodec_find_decoder(st->codecpar->codec_id);
  rc = decoder ? 0 : AVERROR_DECODER_NOT_FOUND;
  if (decoder) {
    state->codec = avcodec_alloc_context3(decoder);
    rc = avcodec_parameters_to_context(state->codec, st->codecpar);
    if (rc >= 0) rc = avcodec_open2(state->codec, decoder, nullptr);
  }
  if (rc < 0) {
    if (error) {
      char text[AV_ERROR_MAX_STRING_SIZE] = {};
      av_strerror(rc, text, sizeof text);
      *error = QStringLiteral("无法解码这条音轨（%1）").arg(QString::fromUtf8(text));
    }
    return false;
  }
  // This is the duration of the whole file, not of the track; it stays 0 when the container gives
  // none.
  if (state->format->duration != AV_NOPTS_VALUE && state->format->duration > 0)
    state->duration = double(state->format->duration) / AV_TIME_BASE;
  state->packet = av_packet_alloc();
  state->frame = av_frame_alloc();
  d = std::move(state);
  return true;
}

double AudioTrackDecoder::duration() const
{
  return d ? d->duration : 0.0;
}

bool AudioTrackDecoder::seek(double seconds)
{
  if (!d) return false;
  const double target = std::max(0.0, seconds);
  AVStream* st = d->format->streams[d->stream];
  // Converts to the stream's units and adds its offset: 2.5 s with a time base of 1/48000 and a
  // start time of 1024 gives 120000 + 1024 = 121024.
  const int64_t ts =
      av_rescale_q(int64_t(target * AV_TIME_BASE), AV_TIME_BASE_Q, st->time_base) + d->startTime;
  // The flag asks for a position at or before the target.
  const int rc = av_seek_frame(d->format, d->stream, ts, AVSEEK_FLAG_BACKWARD);
  // Drops frames decoded from the old position and lets a decoder that was already drained take
  // packets again.
  avcodec_flush_buffers(d->codec);
  // The resampler may hold samples from before the jump; decodeMore creates a new one for the next
  // frame.
  swr_free(&d->swr);
  d->buffer.clear();
  d->readPos = 0;
  d->endOfStream = false;
  d->flushSent = false;
  d->seekPending = true;
  d->seekTarget = target;
  return rc >= 0;
}

// Adds the samples of one decoded frame to the buffer. False means that nothing was added;
// endOfStream is set only when no more can come.
bool AudioTrackDecoder::decodeMore()
{
  State& s = *d;
  for (int attempt = 0; attempt < kAttempts;) {
    int rc = avcodec_receive_frame(s.codec, s.frame);
    // EAGAIN means that the decoder wants another packet before it can give a frame.
    if (rc == AVERROR(EAGAIN)) {
      if (s.flushSent) {
        s.endOfStream = true;
        return false;
      }
      rc = av_read_frame(s.format, s.packet);
      if (rc < 0) {
        // An empty packet starts draining, so that frames the decoder still holds come out before
        // the end.
        avcodec_send_packet(s.codec, nullptr);
        s.flushSent = true;
        continue;
      }
      const bool ours = s.packet->stream_index == s.stream;
      if (ours) {
        // Packets of other streams do not count, so a long run of them cannot use up the attempts.
        ++attempt;
        avcodec_send_packet(s.codec, s.packet);
      }
      av_packet_unref(s.packet);
      continue;
    }
    // Reached with AVERROR_EOF once the decoder is drained, and for any other decoding error.
    if (rc < 0) {
      s.endOfStream = true;
      return false;
    }

    AVFrame* f = s.frame;
    // Created from a decoded frame, which tells the actual sample format, layout and rate.
    if (!s.swr) {
      AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
      if (swr_alloc_set_opts2(&s.swr, &stereo, AV_SAMPLE_FMT_FLT, kRate, &f->ch_layout,
                              AVSampleFormat(f->format), f->sample_rate, 0, nullptr) < 0 ||
          swr_init(s.swr) < 0) {
        swr_free(&s.swr);
        av_frame_unref(f);
        s.endOfStream = true;
        return false;
      }
    }
    // swr_get_out_samples gives an upper bound that includes samples the resampler still holds.
    // The capacity counts frames, hence twice as many floats below.
    const int capacity = swr_get_out_samples(s.swr, f->nb_samples) + 16;
    s.scratch.resize(size_t(capacity) * 2);
    uint8_t* outPlanes[1] = {reinterpret_cast<uint8_t*>(s.scratch.data())};
    const int produced = swr_convert(s.swr, outPlanes, capacity,
                                     const_cast<const uint8_t**>(f->extended_data), f->nb_samples);
    // The time must be taken before the frame is released. Without a time stamp the seek target
    // stands in for it, which makes the gap zero.
    const int64_t pts = f->best_effort_timestamp;
    const double time = pts == AV_NOPTS_VALUE
                            ? s.seekTarget
                            : double(pts - s.startTime) *
                                  av_q2d(s.format->streams[s.stream]->time_base);
    av_frame_unref(f);
    // The resampler may keep its first input to itself, so the loop goes on and seekPending stays
    // set until samples arrive.
    if (produced <= 0) continue;
    s.scratch.resize(size_t(produced) * 2);
    size_t skipFrames = 0;
    if (s.seekPending) {
      s.seekPending = false;
      const double gap = s.seekTarget - time;
      if (gap > 0) {
        skipFrames = std::min<size_t>(size_t(std::llround(gap * kRate)), size_t(produced));
      } else if (gap < -0.001) {
        // Sound that begins after the target is preceded by silence: 0.25 s late gives 12000
        // frames. At most one second is inserted.
        const size_t silence = size_t(std::min<long long>(std::llround(-gap * kRate), kRate));
        s.buffer.insert(s.buffer.end(), silence * 2, 0.0f);
      }
    }
    s.buffer.insert(s.buffer.end(), s.scratch.begin() + long(skipFrames * 2), s.scratch.end());
    return true;
  }
  return false;
}

int AudioTrackDecoder::read(float* out, int frames)
{
  if (!d || frames <= 0 || !out) return 0;
  // Counts frames, while the buffer and readPos count floats.
  auto waiting = [this] { return int64_t((d->buffer.size() - d->readPos) / 2); };
  while (waiting() < frames && !d->endOfStream) {
    if (!decodeMore()) break;
  }
  // Fewer frames than asked for are returned when the stream ends or decodeMore gives up; the rest
  // of `out` is left untouched.
  const int n = int(std::min<int64_t>(frames, waiting()));
  std::copy_n(d->buffer.begin() + long(d->readPos), size_t(n) * 2, out);
  d->readPos += size_t(n) * 2;
  // Erasing moves the remaining samples, so it waits until at least half of the buffer has been
  // read instead of happening on each call.
  if (d->readPos * 2 >= d->buffer.size()) {
    d->buffer.erase(d->buffer.begin(), d->buffer.begin() + long(d->readPos));
    d->readPos = 0;
  }
  return n;
}

// Opens and probes the file on each call. A file that cannot be opened counts as having no tracks.
int countAudioTracks(const QString& path)
{
  AVFormatContext* format = openFormat(path, nullptr);
  if (!format) return 0;
  int count = 0;
  findAudioStream(format, -1, &count);
  avformat_close_input(&format);
  return count;
}

}  // namespace dravik::platform
