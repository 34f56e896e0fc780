/*
 * Turns the kept spans of a recording into one file by one of two routes. At quality 2, when
 * needsReencode answers false, exportVideo first tries to copy the source stream; otherwise, or if
 * that fails, it encodes. Encoding reads each span through a FrameReadAhead on a second thread,
 * while the calling thread composes the frames and feeds a GIF stream or a video writer. Both
 * routes fill a temporary file that is renamed over the output. The bitrate and estimate functions
 * share the same per-pixel rates, so the forecast follows the real encode.
 */
#include "record/exportvideo.h"

#include "imaging/colorbackground.h"
#include "platform/factories.h"
#include "platform/ivideoreader.h"
#include "platform/ivideowriter.h"
#include "platform/videotranscode.h"
#include "record/base/gifencoder.h"
#include "record/base/unfinishedfiles.h"
#include "videomodel/audioplan.h"
#include "videomodel/framelayout.h"
#include "videomodel/keptsegments.h"
#include "videomodel/lanes.h"
#include "videomodel/renderframe.h"
#include "videomodel/zoompath.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace dravik {

namespace {

// Kept stretches shorter than this are left out of the export.
constexpr double kMinSpanMs = 50.0;

void setError(QString* error, const QString& text)
{
  if (error) *error = text;
}

// Renames the finished temporary file over the output in one step, so an old file is replaced
// only by a complete new one.
bool replaceOutput(const QString& tmp, const QString& output)
{
  return ::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(output).constData()) == 0;
}

// A kept stretch in milliseconds of the source's timeline, not of the edited one.
struct Span {
  double start = 0.0;
  double end = 0.0;
};

// Reads the frames of one range on a thread of its own, a few frames ahead of the caller, so
// that decoding and colour conversion overlap composing and encoding. The images come from the
// reader's small pool of recycled pictures, so only a couple are kept in flight.
class FrameReadAhead {
 public:
  FrameReadAhead(platform::IVideoReader& reader, double start, double end, double fps)
  {
    // Started in the constructor body, when the mutex and conditions declared after m_thread
    // already exist. The thread borrows the reader, which must outlive this object and not be used
    // elsewhere until the destructor has joined.
    m_thread = std::thread([this, &reader, start, end, fps] {
      QString error;
      const bool ok = reader.readFrames(
          start, end, fps, QSize(),
          [this](const QImage& frame, double t) {
            std::unique_lock<std::mutex> lock(m_mutex);
            // m_stop is part of the condition because a reader waiting for room would otherwise
            // never notice that the caller has given up.
            m_room.wait(lock, [this] { return m_stop || m_queue.size() < kDepth; });
            if (m_stop) return false;
            m_queue.push_back({frame, t});
            m_ready.notify_one();
            return true;
          },
          &error);
      // The result and m_done are set under one lock, so once next returns false, ok reads the
      // final values.
      std::lock_guard<std::mutex> lock(m_mutex);
      m_ok = ok;
      m_error = error;
      m_done = true;
      m_ready.notify_one();
    });
  }

  ~FrameReadAhead()
  {
    // Has to come before the join: a thread still waiting for room in the queue would never end.
    stop();
    m_thread.join();
  }

  // The next frame and its time; false once the range is read (or reading failed).
  bool next(QImage* frame, double* t)
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The caller is done with the frame it had; dropping it here lets the reader write that
    // picture again.
    *frame = QImage();
    // m_done alone does not end the range; frames still queued are handed out first.
    m_ready.wait(lock, [this] { return m_done || !m_queue.empty(); });
    if (m_queue.empty()) return false;
    *frame = m_queue.front().first;
    *t = m_queue.front().second;
    m_queue.pop_front();
    m_room.notify_one();
    return true;
  }

  // Ends reading early; what the reader reported is kept.
  void stop()
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop = true;
    // Drops the waiting pictures and makes room, so the blocked callback wakes, sees m_stop and
    // returns false to the reader.
    m_queue.clear();
    m_room.notify_one();
  }

  // Valid once next returned false.
  bool ok(QString* error)
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_ok && error) *error = m_error;
    return m_ok;
  }

 private:
  // Up to four pictures can be in use at once: two queued, one with the caller and one in the
  // callback waiting for room.
  static constexpr size_t kDepth = 2;
  std::thread m_thread;
  std::mutex m_mutex;
  std::condition_variable m_ready;
  std::condition_variable m_room;
  std::deque<std::pair<QImage, double>> m_queue;
  bool m_stop = false;
  bool m_done = false;
  bool m_ok = false;
  QString m_error;
};

}  // namespace

int videoBitrate(ExportQuality quality, int width, int height, double fps, qint64 sourceBytes,
                 double durationSec)
{
  const double f = fps > 1 ? fps : 30.0;
  const double px = double(width) * height;
  double rate = 0.0;
  // At 1920 x 1080 and 30 frames per second, quality 0 gives about 3.1 Mbit/s, quality 1 about 6.2
  // and quality 2 about 12.4, or the source's own average rate if that is higher.
  if (quality == 0) {
    rate = px * f * 0.05;
  } else if (quality == 1) {
    rate = px * f * 0.1;
  } else {
    const double source =
        sourceBytes >= 1 && durationSec > 0 ? double(sourceBytes) * 8 / durationSec : 0.0;
    rate = std::clamp(std::max(px * f * 0.2, source), 8000000.0, 45000000.0);
  }
  // The outer limits apply to each quality: 640 x 360 at 15 frames per second and quality 0 comes
  // to 172800 and is raised to 1000000.
  return int(std::clamp(rate, 1000000.0, 60000000.0));
}

QList<ExportEstimate> exportEstimates(int width, int height, double fps, double durationSec,
                                      qint64 sourceBytes, bool forceReencode)
{
  const double W = width > 0 ? width : 1920;
  const double H = height > 0 ? height : 1080;
  const double f = fps > 1 ? fps : 60;
  const double mp = W * H / 1e6;
  const double sourceMbps =
      sourceBytes > 0 && durationSec > 0 ? double(sourceBytes) * 8 / durationSec / 1e6 : 0.0;
  const auto encoded = [&](ExportQuality q, double mbps) {
    ExportEstimate e;
    e.quality = q;
    e.mbps = mbps;
    e.sizeMb = (mbps + 0.2) * durationSec / 8;
    // The bracket is a cost per frame in milliseconds that grows with picture size and bitrate. A
    // minute of 1920 x 1080 at 30 frames per second and 3.11 Mbit/s is 1800 frames at about 7.4
    // ms, so roughly 13 seconds.
    e.seconds = f * durationSec * (2.0 + 1.1 * mp + mbps) / 1000;
    return e;
  };
  QList<ExportEstimate> out{encoded(0, W * H * f * 0.05 / 1e6), encoded(1, W * H * f * 0.1 / 1e6)};
  // Quality 2 is forecast as a stream copy where one is possible: the size is the source's own and
  // is marked exact. With a forced re-encode or an unknown source rate it is estimated like the
  // others.
  if (!forceReencode && sourceMbps > 0) {
    ExportEstimate e;
    e.quality = 2;
    e.mbps = sourceMbps;
    e.sizeMb = double(sourceBytes) / 1048576.0;
    e.seconds = 1.0;
    e.exact = true;
    out.append(e);
  } else {
    out.append(encoded(2, std::clamp(std::max(W * H * f * 0.2 / 1e6, sourceMbps), 8.0, 45.0)));
  }
  return out;
}

bool needsReencode(const VideoExportOptions& o, double durationMs)
{
  const edit::VideoProject& p = o.project;
  // An overlay forces new frames only if it is switched on and its track has something to draw.
  if (o.tracks.hasInput &&
      ((p.cursor.show && !o.tracks.mouse.isEmpty()) || (p.keys.show && !o.tracks.keys.isEmpty())))
    return true;
  if (p.zoom.enabled && !p.zoom.segments.isEmpty()) return true;
  if (p.bg.type != edit::BackgroundType::Transparent || p.bg.aspectRatioValue() > 0) return true;
  if (edit::isCameraShown(p) && !o.cameraPath.isEmpty()) return true;
  const QList<edit::KeptSegment> kept = edit::effectiveSegments(p, durationMs);
  // A single stretch within 1 ms of both ends counts as uncut: of 10000 ms, 0.5 to 9999.5 can
  // still be copied, while 0 to 9998 cannot.
  if (kept.size() >= 2 ||
      (!kept.isEmpty() && (kept.first().start > 1.0 || kept.last().end < durationMs - 1.0)))
    return true;
  // The copy is given whole tracks and no mute times, so muted stretches need the encoding route.
  return edit::hasMutedAudio(p.sysAudio) || edit::hasMutedAudio(p.micAudio);
}

bool exportVideo(const VideoExportOptions& o, const ExportProgress& progress, QString* error)
{
  QString readerError;
  std::unique_ptr<platform::IVideoReader> reader =
      platform::openVideoReader(o.source, &readerError);
  if (!reader) {
    setError(error, readerError);
    return false;
  }
  const platform::VideoInfo info = reader->info();
  // Sound that outlasts the picture is left out: past the last frame there is nothing to show
  // but that frame again.
  const double durationMs = info.pictureDuration() * 1000.0;

  QList<Span> spans;
  double totalMs = 0.0;
  for (const edit::KeptSegment& k : edit::effectiveSegments(o.project, durationMs)) {
    // The start is limited first and the end then against it, so a stretch outside the video
    // shrinks to length zero and is dropped by the test below.
    const double s = std::clamp(k.start, 0.0, std::max(0.0, durationMs));
    const double e = std::clamp(k.end, s, std::max(s, durationMs));
    if (e - s < kMinSpanMs) continue;
    spans.append({s, e});
    totalMs += e - s;
  }
  if (spans.isEmpty()) {
    setError(error, QStringLiteral("empty range"));
    return false;
  }
  const double firstStart = spans.first().start;
  const double lastEnd = spans.last().end;

  const qint64 sourceBytes = QFileInfo(o.source).size();
  const edit::AudioStreamIndices streams =
      edit::audioStreamIndices(info.audioTrackCount, o.tracks.audio);
  edit::AudioTrack sys = o.project.sysAudio;
  edit::AudioTrack mic = o.project.micAudio;
  // The export's switches can silence a source but cannot turn on one that the edit has off.
  sys.on = sys.on && o.systemAudio;
  mic.on = mic.on && o.microphone;
  bool noneSelected = true;
  const QList<int> selected = edit::selectAudioStreams(streams, sys.on, mic.on, &noneSelected);

  const QString tmp = o.output + QStringLiteral(".tmp");
  // The writer's own partial file is "<tmp>.part": both go at the next start after a crash.
  const record::UnfinishedFiles unfinished(o.output, {tmp, tmp + QStringLiteral(".part")});
  if (!o.gif && o.quality == 2 && !needsReencode(o, durationMs)) {
    QFile::remove(tmp);
    QList<int> list = selected;
    if (noneSelected && info.audioTrackCount > 0) list = {-1};
    QString copyError;  // dropped: a refused copy falls back to re-encoding
    if (platform::saveOriginalStream(o.source, {{firstStart / 1000, lastEnd / 1000}}, list, tmp,
                                     &copyError)) {
      if (replaceOutput(tmp, o.output)) {
        if (progress) progress(1.0);
        return true;
      }
      // After a failed rename, as after a refused copy, the work goes on with encoding under the
      // same temporary name.
      QFile::remove(tmp);
    }
  }

  const QSize canvasSize = edit::outputSize(info.size, o.project);
  edit::RenderAssets assets;
  assets.sourceSize = info.size;
  assets.tracks = o.tracks.hasInput ? &o.tracks : nullptr;
  assets.backgroundImage = o.backgroundImage;
  assets.blurSource = o.blurSource;
  if (o.project.bg.type == edit::BackgroundType::Generated)
    assets.generatedBackground =
        colorbg::generateBackground(o.project.bg, canvasSize.width(), canvasSize.height(), 640);
  // Built once, in source time, from the first span's start to the last one's end, gaps included,
  // so one path serves all spans.
  if (o.project.zoom.enabled && !o.project.zoom.segments.isEmpty())
    assets.zoomPath =
        edit::buildZoomPath(o.project.zoom.segments, assets.tracks, info.size.width(),
                            info.size.height(), firstStart, lastEnd, edit::kZoomRampIn,
                            edit::kZoomRampOut, o.project.zoom.smoothness, edit::kZoomStepMs);

  std::unique_ptr<platform::IVideoReader> camera;
  // A camera file that cannot be opened is no error: camera stays null and the export goes on
  // without its picture.
  if (!o.cameraPath.isEmpty() && edit::isCameraShown(o.project))
    camera = platform::openVideoReader(o.cameraPath, nullptr);

  double fps = std::clamp(o.fps, 5.0, 60.0);
  QSize encodeSize = canvasSize;
  if (o.gif) {
    // Only a wider canvas is scaled down: 1920 x 1080 with a limit of 800 becomes 800 x 450.
    if (canvasSize.width() > o.gifMaxWidth)
      encodeSize =
          QSize(o.gifMaxWidth, std::max(2, int(std::llround(double(canvasSize.height()) *
                                                            o.gifMaxWidth / canvasSize.width()))));
    // Replaces the requested rate. It depends on the edited length, so cutting a long recording
    // can raise it.
    fps = autoGifFps(totalMs / 1000, encodeSize.width(), encodeSize.height());
  }

  QFile::remove(tmp);
  // Laid out for the writer, which then takes each composed frame without copying it.
  QImage canvas = platform::writerImage(canvasSize, QImage::Format_ARGB32_Premultiplied);

  GifEncoder::Stream* gif = nullptr;
  // Each frame shows from its own place in the edited timeline to the next one's.
  std::optional<GifEncoder::TimedFrames> timed;
  std::unique_ptr<platform::IVideoWriter> writer;
  std::string encoderError;
  if (o.gif) {
    gif = GifEncoder::open(encodeSize.width(), encodeSize.height(),
                           std::max(1, int(std::llround(100.0 / fps))),
                           QFile::encodeName(tmp).toStdString(), &encoderError);
    if (!gif) {
      setError(error, gifEncoderErrorText(encoderError));
      return false;
    }
    timed.emplace(gif, encodeSize.width(), encodeSize.height());
  } else {
    writer = platform::createVideoWriter();
    platform::VideoWriterOptions w;
    w.path = tmp;
    w.size = canvasSize;
    w.fps = fps;
    w.bitrate = videoBitrate(o.quality, canvasSize.width(), canvasSize.height(), fps, sourceBytes,
                             info.duration);
    if (info.audioTrackCount > 0) {
      // Taken from spans, not from the project again, so the sound covers exactly the stretches
      // the picture keeps after limiting and dropping.
      QList<edit::KeptSegment> kept;
      for (const Span& s : spans) kept.append({s.start, s.end});
      const QList<edit::AudioSpan> plan = edit::audioSpans(kept, sys, mic, streams);
      const bool anySound = std::any_of(
          plan.begin(), plan.end(), [](const edit::AudioSpan& a) { return !a.streams.isEmpty(); });
      if (anySound) {
        w.audioSource = o.source;
        // audioRanges and rangeTracks run in parallel: each range, in seconds, has its track list
        // at the same index. A silent range still gets its empty list, which keeps the two
        // aligned.
        for (const edit::AudioSpan& a : plan) {
          w.audioRanges.append({a.start / 1000, a.end / 1000});
          w.rangeTracks.append(QList<qint32>(a.streams.begin(), a.streams.end()));
        }
        w.audioTracks = QList<qint32>(selected.begin(), selected.end());
      }
    }
    QString writerError;
    if (!writer->open(w, &writerError)) {
      setError(error, writerError);
      return false;
    }
  }

  bool readOk = true;
  bool failed = false;
  bool cancelled = false;
  QString frameError;
  // Output time already filled by earlier spans. With spans 1000 to 3000 and 5000 to 6000, a
  // source frame at 5500 ms has base 2000 and lands at 2500 of 3000 ms.
  double base = 0.0;
  for (int i = 0; i < spans.size(); ++i) {
    const Span& span = spans.at(i);
    // At 25 frames per second a span ending at 3000 ms is read up to 2980 ms, but up to 2999.998
    // ms if it is the last.
    const bool last = i == spans.size() - 1;
    // A frame within half a frame of a span's end goes with the next span's start. The last
    // span ends the file: a frame on its end would show beyond the range (and the sound).
    const double readEnd = last ? span.end - kRangeEndExclusive * 1000 : span.end - 500.0 / fps;
    const auto onFrame = [&](const QImage& frame, double t) {
      const double tMs = t * 1000;
      QImage cameraFrame;
      // The camera is looked up by source time, so cuts apply to it as well. With an offset of
      // 300, the frame at 1000 ms gets the camera picture from 0.7 s; times before the camera
      // began use its start.
      if (camera)
        cameraFrame =
            camera->frameAt(std::max(0.0, (tMs - o.cameraOffsetMs) / 1000), QSize(640, 640));
      // Where nothing is drawn over the frame, it goes to the encoder as it is: no copy into
      // the canvas.
      const bool asIs = edit::rendersFrameUnchanged(frame, tMs, o.project, assets, cameraFrame);
      if (!asIs) {
        // The same canvas serves each composed frame, so the previous picture has to be cleared
        // first.
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        edit::renderFrame(painter, frame, tMs, o.project, assets, cameraFrame);
      }
      const QImage& composed = asIs ? frame : canvas;
      const double outMs = base + (tMs - span.start);
      if (gif) {
        QImage img =
            composed.size() == encodeSize
                ? composed
                : composed.scaled(encodeSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The encoder gets a bare pointer to the pixels, so the picture must already have the size
        // the stream was opened with.
        img = img.convertToFormat(QImage::Format_RGBA8888);
        if (timed->add(img.constBits(), outMs, &encoderError) != 0) {
          failed = true;
          frameError = gifEncoderErrorText(encoderError);
          return false;
        }
      } else if (!writer->writeFrame(composed, outMs / 1000)) {
        failed = true;
        frameError = QStringLiteral("encoder rejected frame");
        return false;
      }
      // totalMs cannot be zero here, because each span is at least kMinSpanMs long.
      if (progress && !progress(std::clamp(outMs / totalMs, 0.0, 1.0))) {
        cancelled = true;
        return false;
      }
      return true;
    };
    {
      // The braces end this object with its span: its destructor joins the thread, so the reader
      // is free again before the next span starts reading.
      FrameReadAhead ahead(*reader, span.start / 1000, readEnd / 1000, fps);
      QImage frame;
      double t = 0.0;
      while (ahead.next(&frame, &t)) {
        if (!onFrame(frame, t)) {
          ahead.stop();
          break;
        }
      }
      // After a break this still holds one of the reader's pictures; when the loop runs out, next
      // has already dropped it.
      frame = QImage();
      // A stop asked for here is not a reading failure: the reader answers true then.
      if (!failed && !cancelled) readOk = ahead.ok(&readerError);
    }
    if (!readOk || failed || cancelled) break;
    // Advances by the span's full length, not to its last frame, so the next span starts where the
    // planned sound does.
    base += span.end - span.start;
  }

  bool finished = false;
  QString finishError;
  if (gif) {
    // The closing time is given only to a complete run, but the stream is closed below in any
    // case.
    if (readOk && !failed && !cancelled &&
        timed->finish(totalMs, 1000.0 / fps, &encoderError) != 0) {
      failed = true;
      frameError = gifEncoderErrorText(encoderError);
    }
    std::string closeError;
    finished = GifEncoder::close(gif, &closeError) == 0;
    finishError = gifEncoderErrorText(closeError);
  } else if (readOk && !failed && !cancelled) {
    // Finishing can itself fail, and the file then counts as unfinished although each frame was
    // accepted.
    finished = writer->finish(&finishError);
  } else {
    writer->abort();
  }

  if (readOk && !failed && !cancelled && finished) {
    if (replaceOutput(tmp, o.output)) return true;
    QFile::remove(tmp);
    setError(error, QStringLiteral("cannot write ") + o.output);
    return false;
  }
  // Only replaceOutput touches the output, so a failed or cancelled export leaves an older file
  // there as it was.
  QFile::remove(tmp);
  // The first matching cause is reported: a cancellation or a rejected frame comes before what the
  // reader or the finishing step said.
  if (cancelled)
    setError(error, QStringLiteral("cancelled"));
  else if (failed)
    setError(error, frameError);
  else if (!readerError.isEmpty())
    setError(error, readerError);
  else if (!finishError.isEmpty())
    setError(error, finishError);
  else
    setError(error, QStringLiteral("export failed"));
  return false;
}

}  // namespace dravik
