// Prints: frames captured against frames expected, the drops and the resident memory of a 30 fps
// recording of a whole 1080p display with live effects and synthetic input (with and without a
// compositor); our GIF against ffmpeg's two-pass palette at equal width and rate (PSNR against
// the source frames, size, time).

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include "core/settingsstore.h"
#include "platform/linux/linuxscreenrecorder.h"
#include "platform/processmemory.h"
#include "record/base/gifencoder.h"
#include "record/exportgif.h"
#include "record/exportvideo.h"
#include "record/recordcontroller.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

using namespace dravik;

namespace {

// User and system time of this process or of its waited-for children, in seconds.
double cpuSeconds(int who)
{
  rusage usage{};
  getrusage(who, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A field of /proc/self/status in MB (VmRSS, VmHWM).
double statusMb(const char* field)
{
  QFile file(QStringLiteral("/proc/self/status"));
  if (!file.open(QIODevice::ReadOnly)) return 0.0;
  const QByteArray key = QByteArray(field) + ':';
  for (const QByteArray& line : file.readAll().split('\n'))
    if (line.startsWith(key))
      return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return 0.0;
}

double median(std::vector<double> values)
{
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QByteArray run(const QString& program, const QStringList& args, int* code = nullptr)
{
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  p.waitForFinished(600000);
  if (code) *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return p.readAll();
}

// Resident memory by kind (bench/resident/smapskinds.py), header and figures.
QString memoryKinds()
{
  const QString script = QStringLiteral(DRAVIK_SOURCE_DIR "/bench/resident/smapskinds.py");
  return QString::fromUtf8(
      run(script, {"--header"}).trimmed() + "\n" +
      run(script, {QString::number(QCoreApplication::applicationPid())}).trimmed() +
      "\nlarge anonymous maps (count x MB): " +
      run(script, {"--large", QString::number(QCoreApplication::applicationPid())}).trimmed());
}

QByteArray rawFrames(const QStringList& input, const QString& filter,
                     const QString& pixelFormat = QStringLiteral("rgb24"))
{
  QStringList args = {"-v", "error"};
  args << input;
  if (!filter.isEmpty()) args << "-vf" << filter;
  args << "-fps_mode"
       << "passthrough"
       << "-f"
       << "rawvideo"
       << "-pix_fmt" << pixelFormat << "-";
  QProcess p;
  p.start("ffmpeg", args);
  p.waitForFinished(600000);
  return p.readAllStandardOutput();
}

// PSNR over all frames (from the mean squared error): frame i of the GIF against the source frame
// it was made from, at the same size; both decoded by ffmpeg.
double psnrAgainstSource(const QString& gif, const QString& source, int width, int height,
                         double fps)
{
  // Every n-th frame of the 30 fps source: the frames both GIFs are made from.
  const QByteArray ref = rawFrames(
      {"-i", source}, QStringLiteral("select='not(mod(n\\,%1))',scale=%2:%3:flags=bicubic")
                          .arg(qRound(30 / fps))
                          .arg(width)
                          .arg(height));
  const QByteArray got = rawFrames({"-i", gif}, QString());
  const qint64 frameBytes = qint64(width) * height * 3;
  const qint64 frames = std::min(ref.size(), got.size()) / frameBytes;
  if (frames < 1) return -1;
  double sum = 0;
  for (qint64 i = 0; i < frames * frameBytes; ++i) {
    const double d = double(quint8(ref[i])) - double(quint8(got[i]));
    sum += d * d;
  }
  const double mse = sum / double(frames * frameBytes);
  return mse <= 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

void benchGif(const QString& dir)
{
  const QString source = dir + "/source.mp4";
  int code = -1;
  run("ffmpeg",
      {"-v", "error", "-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=30:duration=6", "-pix_fmt",
       "yuv420p", "-y", source},
      &code);
  if (code != 0) {
    std::printf("gif: ffmpeg not available\n");
    return;
  }
  const int width = 800, height = 450;
  const double fps = 10;
  GifExportOptions o;
  o.source = source;
  o.output = dir + "/ours.gif";
  o.maxWidth = width;
  o.fps = fps;
  QElapsedTimer t;
  t.start();
  QString error;
  const bool ok = exportGif(o, {}, &error);
  const double oursMs = t.elapsed();
  t.restart();
  run("ffmpeg",
      {"-v", "error", "-i", source, "-vf",
       QStringLiteral("select='not(mod(n\\,%1))',setpts=N/(%4*TB),scale=%2:%3:flags=bicubic,"
                      "split[a][b];[a]palettegen[p];[b][p]paletteuse")
           .arg(qRound(30 / fps))
           .arg(width)
           .arg(height)
           .arg(fps),
       "-r", QString::number(fps), "-y", dir + "/ffmpeg.gif"},
      &code);
  const double ffmpegMs = t.elapsed();
  if (!ok || code != 0) {
    std::printf("gif: export failed (%s)\n", qPrintable(error));
    return;
  }
  const double oursPsnr = psnrAgainstSource(o.output, source, width, height, fps);
  const double ffPsnr = psnrAgainstSource(dir + "/ffmpeg.gif", source, width, height, fps);
  std::printf("gif 1280x720 6 s -> %dx%d at %.0f fps\n", width, height, fps);
  std::printf("  ours:   PSNR %.2f dB  size %lld KiB  time %.0f ms\n", oursPsnr,
              QFileInfo(o.output).size() / 1024, oursMs);
  std::printf("  ffmpeg: PSNR %.2f dB  size %lld KiB  time %.0f ms\n", ffPsnr,
              QFileInfo(dir + "/ffmpeg.gif").size() / 1024, ffmpegMs);

  // The encoder alone, fed the very frames (ffmpeg's bicubic scaling) that ffmpeg's palette is
  // made from, so the two scalers play no part in the comparison.
  const QByteArray rgba =
      rawFrames({"-i", source},
                QStringLiteral("select='not(mod(n\\,%1))',scale=%2:%3:flags=bicubic")
                    .arg(qRound(30 / fps))
                    .arg(width)
                    .arg(height),
                QStringLiteral("rgba"));
  const int frameBytes = width * height * 4;
  std::vector<GifEncoder::Frame> frames;
  for (int at = 0; at + frameBytes <= rgba.size(); at += frameBytes)
    frames.push_back({reinterpret_cast<const std::uint8_t*>(rgba.constData()) + at, width, height,
                      GifEncoder::Rgba8888, frameBytes});
  const QString encoderOnly = dir + "/encoder.gif";
  std::string encoderError;
  t.restart();
  const int encoded = GifEncoder::encodeFrames(
      frames, qRound(100 / fps), QFile::encodeName(encoderOnly).toStdString(), &encoderError);
  const double encoderMs = t.elapsed();
  if (encoded != 0) {
    std::printf("  encoder alone failed (%s)\n", encoderError.c_str());
    return;
  }
  std::printf(
      "  encoder alone on ffmpeg's frames: PSNR %.2f dB  size %lld KiB  time %.0f ms "
      "(%zu frames)\n",
      psnrAgainstSource(encoderOnly, source, width, height, fps),
      QFileInfo(encoderOnly).size() / 1024, encoderMs, frames.size());
}

// A full-display quick recording with click and key effects while xdotool clicks and types.
void benchRecording(const QString& dir, bool composited)
{
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || QGuiApplication::platformName() != QLatin1String("xcb")) {
    std::printf("recording: needs an X server\n");
    return;
  }
  QProcess compositor;
  if (composited) {
    compositor.start("xcompmgr", {});
    if (!compositor.waitForStarted()) {
      std::printf("recording with compositor: xcompmgr missing\n");
      return;
    }
    QThread::msleep(500);
  }
  SettingsStore store(dir + "/settings.ini");
  RecordController::Services services;
  services.recordsRoot = dir + "/records";
  // Kept to read its counts: every frame slot of the recording is a frame taken or a drop.
  auto recorder = std::make_unique<platform::LinuxScreenRecorder>();
  platform::LinuxScreenRecorder* counts = recorder.get();
  QElapsedTimer recording;
  QObject::connect(counts, &platform::IScreenRecorder::started,
                   [&recording] { recording.start(); });
  services.screenRecorder = std::move(recorder);
  const QString target = dir + QStringLiteral("/rec%1.mp4").arg(composited);
  services.savePath = [target](const QString&, const QString&) { return target; };
  RecordController controller(&store, nullptr, std::move(services));
  record::RecordRequest request;
  request.prefs.systemAudio = false;
  platform::DisplayInfo display;
  display.id = 1;
  display.geometry = screen->geometry();
  display.devicePixelRatio = screen->devicePixelRatio();
  QEventLoop loop;
  QObject::connect(&controller, &RecordController::finished, &loop, &QEventLoop::quit);
  controller.start(request, display, true);
  const int seconds = qEnvironmentVariableIntValue("BENCH_RECORD_SECONDS") > 0
                          ? qEnvironmentVariableIntValue("BENCH_RECORD_SECONDS")
                          : 6;
  // Resident memory while recording, from the second second on (the encoder is set up by then).
  const double before = statusMb("VmRSS");
  double lowest = 1e9, highest = 0.0;
  QTimer sampler;
  QObject::connect(&sampler, &QTimer::timeout, [&] {
    if (!recording.isValid() || recording.elapsed() < 1000) return;
    const double rss = statusMb("VmRSS");
    lowest = std::min(lowest, rss);
    highest = std::max(highest, rss);
  });
  sampler.start(250);
  QString kinds;
  QProcess input;
  QTimer::singleShot(1000, [&] {
    QStringList args;
    for (int i = 0; i < 20; ++i)
      args << "mousemove" << QString::number(200 + i * 70) << QString::number(300 + (i % 5) * 90)
           << "click"
           << "1"
           << "key"
           << "ctrl+s"
           << "sleep"
           << "0.2";
    input.start("xdotool", args);
  });
  double recordedSeconds = 0.0;
  int taken = 0;
  int dropped = 0;
  int missed = 0;
  QTimer::singleShot(1000 + seconds * 1000, [&] {
    recordedSeconds = recording.isValid() ? recording.nsecsElapsed() / 1e9 : 0.0;
    taken = counts->framesTaken();
    dropped = counts->framesDropped();
    missed = counts->framesMissed();
    kinds = memoryKinds();
    sampler.stop();
    controller.stop();
  });
  loop.exec();
  input.waitForFinished(5000);
  if (composited) {
    compositor.terminate();
    compositor.waitForFinished();
  }
  const QByteArray frames =
      run("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                      "stream=nb_read_frames:format=duration", "-of", "default=nw=1", target});
  const QRegularExpression nb(QStringLiteral("nb_read_frames=(\\d+)"));
  const QRegularExpression du(QStringLiteral("duration=([0-9.]+)"));
  const int n = nb.match(QString::fromUtf8(frames)).captured(1).toInt();
  const double d = du.match(QString::fromUtf8(frames)).captured(1).toDouble();
  const int expected = int(d * 30 + 0.5);
  std::printf(
      "recording %dx%d, 30 fps, effects + xdotool input, %s compositor: %d frames in "
      "%.2f s, %d dropped (%.1f %%)\n",
      display.geometry.width(), display.geometry.height(), composited ? "with" : "without", n, d,
      std::max(0, expected - n),
      expected > 0 ? 100.0 * std::max(0, expected - n) / expected : 0.0);
  // Frames against the wall clock between the first frame and the stop: the frames the file
  // holds and those the recorder counted as dropped (queue full, no tick, no grab) should add
  // up to what the clock asked for.
  const int wallExpected = int(recordedSeconds * 30 + 0.5);
  std::printf(
      "  %d frames expected in %.2f s: %d captured into the file, %d counted as dropped "
      "by the recorder (%.1f %%; %d ticks grabbed; %d with no tick or grab, %d for a full "
      "queue)\n",
      wallExpected, recordedSeconds, n, dropped,
      wallExpected > 0 ? 100.0 * dropped / wallExpected : 0.0, taken, missed, dropped - missed);
  std::printf(
      "  resident memory: %.1f MB before, %.1f-%.1f MB while recording, %.1f MB after "
      "(peak %.1f MB); by kind at the stop:\n%s\n",
      before, lowest, highest, statusMb("VmRSS"), statusMb("VmHWM"), qPrintable(kinds));
}

// An edited recording written as MP4 (every frame decoded, composed and encoded again) against
// the ffmpeg command line re-encoding the same input with the same preset, profile, key-frame
// interval and bitrate.
void benchExport(const QString& dir)
{
  const QString source = dir + QStringLiteral("/export-source.mp4");
  int code = -1;
  run("ffmpeg",
      {"-v",
       "error",
       "-y",
       "-f",
       "lavfi",
       "-i",
       "testsrc2=size=1920x1080:rate=30",
       "-f",
       "lavfi",
       "-i",
       "sine=frequency=440:sample_rate=48000",
       "-t",
       "10",
       "-c:v",
       "libx264",
       "-preset",
       "veryfast",
       "-g",
       "60",
       "-pix_fmt",
       "yuv420p",
       "-c:a",
       "aac",
       source},
      &code);
  if (code != 0) {
    std::printf("exportVideo vs ffmpeg: no source (ffmpeg failed)\n");
    return;
  }
  VideoExportOptions o;
  o.source = source;
  o.output = dir + QStringLiteral("/export-ours.mp4");
  o.tracks.audio = QStringLiteral("both");
  o.quality = 1;
  o.project.segments = {{0, 10000}};
  const int bitrate = videoBitrate(o.quality, 1920, 1080, 30.0, QFileInfo(source).size(), 10.0);
  // The two sides take turns, several rounds (BENCH_EXPORT_ROUNDS, default 3), and the medians
  // are compared: a load change from other work then touches both sides alike.
  const int rounds = std::max(1, qEnvironmentVariableIntValue("BENCH_EXPORT_ROUNDS") > 0
                                     ? qEnvironmentVariableIntValue("BENCH_EXPORT_ROUNDS")
                                     : 3);
  std::vector<double> ours, oursCpu, theirs, theirsCpu;
  QElapsedTimer t;
  for (int round = 0; round < rounds; ++round) {
    t.start();
    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    QString error;
    if (!exportVideo(o, {}, &error)) {
      std::printf("exportVideo vs ffmpeg: export failed: %s\n", qPrintable(error));
      return;
    }
    ours.push_back(t.elapsed() / 1000.0);
    oursCpu.push_back(cpuSeconds(RUSAGE_SELF) - cpuBefore);
    const double childrenBefore = cpuSeconds(RUSAGE_CHILDREN);
    t.restart();
    run("ffmpeg",
        {"-v", "error", "-y", "-i", source, "-c:v", "libx264", "-preset", "veryfast", "-profile:v",
         "main", "-g", "60", "-b:v", QString::number(bitrate), "-c:a", "aac",
         dir + QStringLiteral("/export-ffmpeg.mp4")},
        &code);
    theirs.push_back(t.elapsed() / 1000.0);
    theirsCpu.push_back(cpuSeconds(RUSAGE_CHILDREN) - childrenBefore);
    std::printf("  round %d: ours %.2f s (processor %.2f s), ffmpeg %.2f s (processor %.2f s)\n",
                round + 1, ours.back(), oursCpu.back(), theirs.back(), theirsCpu.back());
  }
  const double oursMedian = median(ours), theirsMedian = median(theirs);
  std::printf(
      "exportVideo vs ffmpeg, 10 s 1080p30, %d kbit/s, veryfast, median of %d: ours %.2f s "
      "(%.1f x real time), ffmpeg %.2f s; speed ratio %.2f (aim >= 0.9)\n",
      bitrate / 1000, rounds, oursMedian, 10.0 / oursMedian, theirsMedian,
      theirsMedian / oursMedian);
  // Processor time is steadier than wall time on a shared machine.
  std::printf("  processor time: ours %.2f s, ffmpeg %.2f s (ratio %.2f)\n", median(oursCpu),
              median(theirsCpu), median(theirsCpu) / median(oursCpu));
}

}  // namespace

int main(int argc, char** argv)
{
  // The program's own malloc settings, so that the figures are the program's.
  platform::prepareWindowMemory();
  QApplication app(argc, argv);
  QTemporaryDir dir;
  // BENCH_KEEP=1 keeps the files for a look.
  dir.setAutoRemove(qEnvironmentVariableIsEmpty("BENCH_KEEP"));
  if (!dir.autoRemove()) std::printf("files in %s\n", qPrintable(dir.path()));
  // BENCH_GIF_ONLY=1, BENCH_RECORD_ONLY=1 or BENCH_EXPORT_ONLY=1 runs only that part.
  const bool gifOnly = !qEnvironmentVariableIsEmpty("BENCH_GIF_ONLY");
  const bool recordOnly = !qEnvironmentVariableIsEmpty("BENCH_RECORD_ONLY");
  const bool exportOnly = !qEnvironmentVariableIsEmpty("BENCH_EXPORT_ONLY");
  if (!exportOnly && !recordOnly) benchGif(dir.path());
  if (!gifOnly && !exportOnly) {
    benchRecording(dir.path(), false);
    benchRecording(dir.path(), true);
  }
  if (!gifOnly && !recordOnly) benchExport(dir.path());
  return 0;
}
