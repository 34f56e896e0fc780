/*
 * Converts a time range of a video to a GIF in one pass: the reader delivers scaled frames at the
 * chosen rate, and each goes to the encoder with its time counted from the start of the range. A
 * callback that returns false stops the reading, and the flags it sets decide afterwards whether
 * the temporary file is renamed or removed and which error is reported.
 */
#include "record/exportgif.h"

#include "platform/factories.h"
#include "platform/ivideoreader.h"
#include "record/base/gifencoder.h"
#include "record/base/unfinishedfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace dravik {
namespace {

void setError(QString* error, const QString& text)
{
  if (error) *error = text;
}

}  // namespace

int autoGifFps(double durationSec, int width, int height)
{
  const double d = std::max(0.5, durationSec);
  const double bytesPerFrame = double(std::max(1, width)) * std::max(1, height) * 4;
  // For 800 x 450 the memory limit allows 364 frames, so 300 applies and 30 seconds get 10 frames
  // per second. The lower bound of 6 wins over both limits: 60 seconds come to 5 and are raised to
  // 6.
  const double frames = std::min(300.0, std::floor(524288000.0 / bytesPerFrame));
  int f = int(std::floor(frames / d));
  if (f <= 0) f = 6;
  return std::clamp(f, 6, 15);
}

bool exportGif(const GifExportOptions& o, const ExportProgress& progress, QString* error)
{
  QString readerError;
  std::unique_ptr<platform::IVideoReader> reader =
      platform::openVideoReader(o.source, &readerError);
  if (!reader) {
    setError(error, readerError);
    return false;
  }
  const platform::VideoInfo info = reader->info();
  const double start = std::max(0.0, o.startSec);
  // A GIF has no sound: it ends with the picture, however long the sound goes on.
  const double end =
      o.endSec < 0 ? info.pictureDuration() : std::min(o.endSec, info.pictureDuration());
  if (start >= end) {
    setError(error, QStringLiteral("empty range"));
    return false;
  }
  // A source narrower than the limit keeps its width, and a maxWidth below 320 counts as 320.
  const int width = std::min(info.size.width(), std::max(320, o.maxWidth));
  const int height = std::max(
      2, int(std::llround(double(info.size.height()) * width / std::max(1, info.size.width()))));
  const double fps = o.fps > 0 ? o.fps : autoGifFps(end - start, width, height);
  // GIF delays count hundredths of a second: 15 frames per second give 6.67, rounded to 7.
  const int delay = std::max(1, int(std::llround(100.0 / fps)));

  const QString tmp = o.output + QStringLiteral(".tmp");
  // Created before the encoder opens the file and destroyed on return, so the note covers tmp
  // until it is renamed or removed.
  const record::UnfinishedFiles unfinished(o.output, {tmp});
  std::string encoderError;
  GifEncoder::Stream* stream =
      GifEncoder::open(width, height, delay, QFile::encodeName(tmp).toStdString(), &encoderError);
  if (!stream) {
    setError(error, gifEncoderErrorText(encoderError));
    return false;
  }
  GifEncoder::TimedFrames timed(stream, width, height);
  bool frameFailed = false;
  bool cancelled = false;
  const QSize outSize(width, height);
  // The reader scales each picture straight to the GIF's size while converting it, so frames
  // the rate steps over are never converted and none is filtered twice.
  const bool readOk = reader->readFramesScaled(
      start, end - kRangeEndExclusive, fps, outSize,
      [&](const QImage& frame, double t) {
        QImage img = frame.size() == outSize
                         ? frame
                         : frame.scaled(outSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        img = img.convertToFormat(QImage::Format_RGBA8888);
        if (timed.add(img.constBits(), (t - start) * 1000.0, &encoderError) != 0) {
          frameFailed = true;
          return false;
        }
        if (progress && !progress(std::clamp((t - start) / (end - start), 0.0, 1.0))) {
          cancelled = true;
          return false;
        }
        return true;
      },
      &readerError);
  if (readOk && !frameFailed && !cancelled &&
      timed.finish((end - start) * 1000.0, 1000.0 / fps, &encoderError) != 0)
    frameFailed = true;
  std::string closeError;
  // Every path after a successful open comes through here, so the stream is closed before the file
  // is renamed or removed.
  const bool closed = GifEncoder::close(stream, &closeError) == 0;

  if (readOk && !frameFailed && !cancelled && closed) {
    // The old file is replaced only by renaming the finished one over it.
    if (::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(o.output).constData()) == 0)
      return true;
    QFile::remove(tmp);
    setError(error, QStringLiteral("cannot write ") + o.output);
    return false;
  }
  QFile::remove(tmp);
  if (cancelled)
    setError(error, QStringLiteral("cancelled"));
  else if (frameFailed)
    setError(error, gifEncoderErrorText(encoderError));
  else if (!closed)
    setError(error, gifEncoderErrorText(closeError));
  else
    setError(error, readerError.isEmpty() ? QStringLiteral("encode failed") : readerError);
  return false;
}

QString gifEncoderErrorText(const std::string& error)
{
  // The encoder's English text is itself the translation key; without a translation it comes back
  // unchanged.
  return QCoreApplication::translate("GifEncoder", error.c_str());
}

}  // namespace dravik
