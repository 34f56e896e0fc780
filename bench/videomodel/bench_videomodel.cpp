// Figures of the video editor's model: zoom-path builds over long recordings, composed frames
// per second at 1080p with every overlay on, and export speed against real time.
//
//   bench_videomodel [--save frame.png] [--export source.mp4]
//
// --save writes one composed frame to look at; --export times MP4 (per quality) and GIF exports
// of a recording (10 s of testsrc is made with ffmpeg when none is given).

#include "bench/videomodel/synthetictracks.h"
#include "record/exportvideo.h"
#include "videomodel/autozoom.h"
#include "videomodel/framelayout.h"
#include "videomodel/renderframe.h"
#include "videomodel/zoompath.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

using namespace dravik;

namespace {

QImage sourceFrame()
{
  QImage img(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  QLinearGradient g(0, 0, 1920, 1080);
  g.setColorAt(0, QColor(40, 60, 90));
  g.setColorAt(1, QColor(200, 210, 230));
  p.fillRect(img.rect(), g);
  p.setPen(Qt::white);
  for (int y = 0; y < 1080; y += 40) p.drawLine(0, y, 1920, y);
  return img;
}

// Times the two stages apart: first finding the zoom segments in an hour of synthetic input, then
// building the sampled path from those segments.
void benchZoomPath()
{
  const double hour = 3600 * 1000.0;
  const record::InputTracks tracks = bench::syntheticTracks(hour, 2000);
  edit::AutoZoomOptions o;
  o.width = 1920;
  o.height = 1080;
  QElapsedTimer clock;
  clock.start();
  const QList<edit::ZoomSegment> segments = edit::autoZoomSegments(tracks, o);
  // restart() returns the time so far and sets the clock to zero, so the elapsed() printed below
  // covers the path build alone.
  const qint64 analyse = clock.restart();
  const edit::ZoomPath path =
      edit::buildZoomPath(segments, &tracks, 1920, 1080, 0, hour, edit::kZoomRampIn,
                          edit::kZoomRampOut, 0.6, edit::kZoomStepMs);
  std::printf("zoom: 1 h, %d clicks -> %d segments in %lld ms; path of %d samples in %lld ms\n",
              2000, int(segments.size()), analyse, path.size(), clock.elapsed());
}

// Sets up one project and its assets, then composes it at two patterns of times into a single
// reused canvas.
void benchFrames(const QString& savePath)
{
  const double duration = 60000;
  const record::InputTracks tracks = bench::syntheticTracks(duration, 40);
  edit::VideoProject p;
  p.bg.type = edit::BackgroundType::Color;
  p.bg.color = QStringLiteral("#5B6CF9");
  p.keys.show = true;
  p.cursor.trail = true;
  p.zoom.enabled = true;
  edit::AutoZoomOptions o;
  o.width = 1920;
  o.height = 1080;
  p.zoom.segments = edit::autoZoomSegments(tracks, o);
  edit::RenderAssets assets;
  assets.sourceSize = QSize(1920, 1080);
  // Only a pointer is stored, so tracks must outlive every render call that uses assets.
  assets.tracks = &tracks;
  assets.zoomPath = edit::buildZoomPath(p.zoom.segments, &tracks, 1920, 1080, 0, duration,
                                        edit::kZoomRampIn, edit::kZoomRampOut, 0.6, 33);
  QImage camera(640, 480, QImage::Format_ARGB32_Premultiplied);
  camera.fill(QColor(200, 120, 80));
  p.camera.show = true;
  const QImage frame = sourceFrame();
  // The canvas size is worked out from the project, so the project's settings have to be made
  // before this line.
  QImage canvas(edit::outputSize(frame.size(), p), QImage::Format_ARGB32_Premultiplied);

  // The clearing of the canvas is timed with the composing. The painter lives for one pass of the
  // loop, so it has let go of the canvas before the next fill.
  const auto run = [&](const char* label, auto timeAt, int frames) {
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < frames; ++i) {
      canvas.fill(Qt::black);
      QPainter painter(&canvas);
      edit::renderFrame(painter, frame, timeAt(i), p, assets, camera);
    }
    const double s = clock.elapsed() / 1000.0;
    std::printf("compose 1080p (%s): %.1f frames/s\n", label, frames / s);
  };
  // Times move forward in steps of 33.3 ms, about 30 frames a second: from 2000 ms to about 6962
  // ms at i = 149.
  run(
      "playing", [](int i) { return 2000 + i * 33.3; }, 150);
  // Times jump about the minute: i = 7 gives 55433 ms, and i = 8 gives 63352, which wraps to 3352.
  run(
      "scrubbing", [duration](int i) { return std::fmod(i * 7919.0, duration); }, 150);

  if (!savePath.isEmpty()) {
    const QImage shot = edit::renderFrameImage(frame, 4260, p, assets, camera);
    shot.save(savePath);
    std::printf("saved %s\n", qPrintable(savePath));
  }
}

void benchExport(QString source)
{
  // The folder and the files in it are removed when the function returns, so it has to outlive
  // every export.
  QTemporaryDir dir;
  if (source.isEmpty()) {
    source = dir.filePath(QStringLiteral("src.mp4"));
    // execute() waits for ffmpeg to end, so making the clip is over before an export is timed.
    QProcess::execute(
        QStringLiteral("ffmpeg"),
        {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=1920x1080:rate=30", "-f", "lavfi", "-i",
         "sine=frequency=440", "-t", "10", "-pix_fmt", "yuv420p", source});
  }
  // The options come by value, so the paths set here do not reach the caller's copy. The speed is
  // a fixed 10 s over the time taken: 4 s prints 2.50.
  const auto run = [&](const char* label, VideoExportOptions o) {
    o.source = source;
    o.output = dir.filePath(o.gif ? QStringLiteral("out.gif") : QStringLiteral("out.mp4"));
    QElapsedTimer clock;
    clock.start();
    QString error;
    const bool ok = exportVideo(o, {}, &error);
    const double s = clock.elapsed() / 1000.0;
    std::printf("export %s: %s in %.2f s (%.2f x real time for 10 s)\n", label,
                ok ? "ok" : qPrintable(error), s, 10.0 / s);
  };
  VideoExportOptions o;
  o.project.bg.type = edit::BackgroundType::Color;
  for (int q = 0; q < 3; ++q) {
    o.quality = q;
    run(q == 0 ? "MP4 low" : q == 1 ? "MP4 medium" : "MP4 high", o);
  }
  // Starts from default options, so the colour background and quality set on o do not carry over.
  VideoExportOptions copy;
  copy.project.cursor.show = false;
  run("MP4 lossless copy", copy);
  // o still holds the loop's last quality, 2, and the colour background.
  o.gif = true;
  run("GIF", o);
}

}  // namespace

int main(int argc, char** argv)
{
  // Set before the application object exists and before anything is rendered, so later reads of
  // the environment see it.
  qputenv("DRAVIK_NO_GPU_BG", "1");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  // indexOf gives -1 for a missing option and place 0 is the program's name, hence the tests for >
  // 0 below.
  const int save = int(args.indexOf(QStringLiteral("--save")));
  const int exp = int(args.indexOf(QStringLiteral("--export")));
  benchZoomPath();
  benchFrames(save > 0 && save + 1 < args.size() ? args.at(save + 1) : QString());
  // With no path after --export the source stays empty, and benchExport makes its own clip.
  if (exp > 0) benchExport(exp + 1 < args.size() ? args.at(exp + 1) : QString());
  return 0;
}
