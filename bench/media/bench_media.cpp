// Prints media figures of this machine: encode frames per second of the video writer against the
// ffmpeg command line with the same settings on the same frames (fed through a pipe, turn about,
// medians of several rounds), the latency of exact frameAt
// seeks, and how many frames the screen recorder drops at 30 and 60 fps.

#include "platform/factories.h"
#include "platform/iscreenrecorder.h"
#include "platform/ivideoreader.h"
#include "platform/ivideowriter.h"
#include "platform/linux/ffmpegsupport.h"
#include "platform/linux/linuxscreenrecorder.h"
#include "platform/linux/linuxvideowriter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace dravik::platform;

namespace {

// Screen-like content: text lines scrolling over a gradient, different in every frame.
QImage syntheticFrame(const QSize& size, int n)
{
  QImage image(size, QImage::Format_RGB32);
  QPainter p(&image);
  QLinearGradient g(0, 0, size.width(), size.height());
  g.setColorAt(0, QColor::fromHsv((n * 3) % 360, 90, 230));
  g.setColorAt(1, QColor(250, 250, 250));
  p.fillRect(image.rect(), g);
  QFont font;
  font.setPixelSize(std::max(12, size.height() / 60));
  p.setFont(font);
  p.setPen(Qt::black);
  const int line = font.pixelSize() + 6;
  for (int y = -(n * 4) % line; y < size.height(); y += line)
    p.drawText(20, y,
               QStringLiteral("Line %1 — the quick brown fox jumps over the lazy dog 0123456789")
                   .arg((y + n * 4) / line));
  return image;
}

double elapsedSeconds(const QElapsedTimer& t)
{
  return double(t.nsecsElapsed()) / 1e9;
}

double median(std::vector<double> values)
{
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

// Seconds our writer takes for the frames, from opening the file to finishing it.
double encodeOurs(const std::vector<QImage>& images, const QSize& size, const QString& path)
{
  auto writer = createVideoWriter();
  VideoWriterOptions options;
  options.path = path;
  options.size = size;
  options.fps = 30;
  QElapsedTimer timer;
  timer.start();
  QString error;
  if (!writer->open(options, &error)) {
    std::printf("  writer failed: %s\n", qPrintable(error));
    return -1;
  }
  for (size_t i = 0; i < images.size(); ++i) writer->writeFrame(images[i], double(i) / 30.0);
  writer->finish(&error);
  return elapsedSeconds(timer);
}

// Seconds the ffmpeg command line takes with the same settings, fed the same frames from this
// process's memory through a pipe, as it reads them: no file of raw frames in between.
double encodeCli(const std::vector<QImage>& images, const QSize& size, const QString& path)
{
  const int bitrate = LinuxVideoWriter::automaticBitrate(size, 30);
  const QByteArray command =
      QStringLiteral(
          "ffmpeg -v error -y -f rawvideo -pix_fmt bgra -s %1x%2 -r 30 -i pipe:0 -c:v libx264 "
          "-preset veryfast -profile:v main -pix_fmt yuv420p -b:v %3 -g 60 '%4'")
          .arg(size.width())
          .arg(size.height())
          .arg(bitrate)
          .arg(path)
          .toLocal8Bit();
  QElapsedTimer timer;
  timer.start();
  FILE* pipe = popen(command.constData(), "w");
  if (!pipe) return -1;
  bool ok = true;
  for (const QImage& image : images)
    for (int y = 0; y < image.height() && ok; ++y)
      ok = std::fwrite(image.constScanLine(y), size_t(size.width()) * 4, 1, pipe) == 1;
  const int rc = pclose(pipe);
  return ok && rc == 0 ? elapsedSeconds(timer) : -1;
}

// Our writer against the command line, taking turns for a few rounds (BENCH_MEDIA_ROUNDS,
// default 5) so that a busy moment of the machine hits both; the medians are compared. The
// writer runs twice a round: on packed pictures (the writer copies them into a buffer FFmpeg
// may read past the rows of) and on pictures laid out for it as the export canvas and the
// reader make them (lent without a copy).
void benchEncode(const QSize& size, int frames, const QString& dir)
{
  // At most 256 MB of distinct pictures, shown in turn: the frames differ, the memory stays small.
  const int distinct =
      std::clamp(int((256LL << 20) / (qint64(size.width()) * size.height() * 4)), 1, frames);
  std::vector<QImage> images;
  std::vector<QImage> ready;
  for (int i = 0; i < frames; ++i) {
    if (i < distinct) {
      images.push_back(syntheticFrame(size, i));
      QImage padded = writerImage(size, QImage::Format_RGB32);
      for (int y = 0; y < size.height(); ++y)
        std::memcpy(padded.scanLine(y), images.back().constScanLine(y), size_t(size.width()) * 4);
      ready.push_back(padded);
    } else {
      images.push_back(images[size_t(i % distinct)]);
      ready.push_back(ready[size_t(i % distinct)]);
    }
  }
  const int n = qEnvironmentVariableIsSet("BENCH_MEDIA_ROUNDS")
                    ? std::max(1, qEnvironmentVariableIntValue("BENCH_MEDIA_ROUNDS"))
                    : 5;
  std::vector<double> ours, oursReady, cli;
  for (int round = 0; round < n; ++round) {
    ours.push_back(encodeOurs(images, size, dir + "/ours.mp4"));
    cli.push_back(encodeCli(images, size, dir + "/cli.mp4"));
    oursReady.push_back(encodeOurs(ready, size, dir + "/ready.mp4"));
    std::printf("  round %d: writer %.2f s (lent pictures %.2f s), ffmpeg CLI %.2f s\n", round + 1,
                ours.back(), oursReady.back(), cli.back());
  }
  const double oursFps = frames / median(ours);
  const double readyFps = frames / median(oursReady);
  const double cliFps = frames / median(cli);
  std::printf(
      "  %dx%d, %d frames, median of %d: writer on packed pictures (copied) %.1f fps, on lent "
      "pictures %.1f fps, ffmpeg CLI "
      "from a pipe %.1f fps, ratio %.2f (sizes %lld vs %lld bytes)\n",
      size.width(), size.height(), frames, n, oursFps, readyFps, cliFps, oursFps / cliFps,
      QFile(dir + "/ours.mp4").size(), QFile(dir + "/cli.mp4").size());
}

void benchFrameAt(const QString& dir)
{
  const QSize size(1920, 1080);
  const QString path = dir + "/seek.mp4";
  auto writer = createVideoWriter();
  VideoWriterOptions options;
  options.path = path;
  options.size = size;
  options.fps = 30;
  writer->open(options, nullptr);
  for (int i = 0; i < 300; ++i) writer->writeFrame(syntheticFrame(size, i), i / 30.0);
  writer->finish(nullptr);

  auto reader = openVideoReader(path, nullptr);
  if (!reader) {
    std::printf("  reader failed\n");
    return;
  }
  QRandomGenerator random(7);
  std::vector<double> ms;
  for (int i = 0; i < 40; ++i) {
    const double t = random.bounded(9.9);
    QElapsedTimer timer;
    timer.start();
    const QImage image = reader->frameAt(t, QSize());
    ms.push_back(elapsedSeconds(timer) * 1000);
    if (image.isNull()) std::printf("  null frame at %.2f\n", t);
  }
  std::sort(ms.begin(), ms.end());
  double sum = 0;
  for (double v : ms) sum += v;
  std::printf(
      "  frameAt on 1080p, key frame every 2 s, 40 random times: median %.1f ms, "
      "mean %.1f ms, max %.1f ms\n",
      ms[ms.size() / 2], sum / double(ms.size()), ms.back());
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < 90; ++i) reader->frameAt(3.0 + i / 30.0, QSize());
  std::printf("  frameAt stepping one frame at a time (90 steps): %.1f ms per step\n",
              elapsedSeconds(timer) * 1000 / 90);
}

void benchRecorder(int fps, const QString& dir)
{
  LinuxScreenRecorder recorder;
  RecordOptions options;
  options.fps = fps;
  options.path = dir + QStringLiteral("/rec%1.mp4").arg(fps);
  QString error;
  if (!recorder.start(options, &error)) {
    std::printf("  %d fps: cannot record: %s\n", fps, qPrintable(error));
    return;
  }
  QEventLoop loop;
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  loop.exec();
  recorder.stop();
  const int taken = recorder.framesTaken();
  const int dropped = recorder.framesDropped();
  const int missed = recorder.framesMissed();
  QObject::connect(&recorder, &IScreenRecorder::finished, &loop, &QEventLoop::quit);
  QTimer::singleShot(30000, &loop, &QEventLoop::quit);
  loop.exec();
  const QSize screen = QGuiApplication::primaryScreen()->size();
  std::printf(
      "  %d fps, %dx%d for 5 s: %d frames expected, %d taken, %d dropped (%d ticks that took no "
      "frame, %d turned away by a full queue)\n",
      fps, screen.width(), screen.height(), fps * 5, taken, dropped, missed, dropped - missed);
}

}  // namespace

int main(int argc, char** argv)
{
  const bool display = !qEnvironmentVariableIsEmpty("DISPLAY");
  if (!display) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  std::printf("Video writer encode speed (libx264 veryfast, Main, automatic bit rate):\n");
  benchEncode(QSize(1920, 1080), 150, dir.path());
  benchEncode(QSize(3840, 2160), 60, dir.path());
  std::printf("Exact seeking:\n");
  benchFrameAt(dir.path());
  std::printf("Screen recorder:\n");
  if (!display) {
    std::printf("  skipped: needs an X display\n");
    return 0;
  }
  benchRecorder(30, dir.path());
  benchRecorder(60, dir.path());
  return 0;
}
