// Preview frames per second of the video editor window itself: frames decoded on the frame
// source's thread, composed with cursor, click rings, key captions, smart zoom and a background,
// and painted on the canvas. Playing counts the distinct frames painted in five seconds of
// playback; scrubbing seeks to scattered times and waits for each frame to be painted.
//
//   QT_QPA_PLATFORM=offscreen bench_videopreview [source.mp4]
//
// Without a source, 12 s of 1920x1080 30 fps testsrc with a sine tone is made with ffmpeg, with
// a key frame every 2 s as the recorder writes them (seeks decode from the key frame before).

#include "bench/videomodel/synthetictracks.h"
#include "core/settingsconfig.h"
#include "video/model/projectjson.h"
#include "video/videocanvas.h"
#include "video/videoeditwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

using namespace dravik;

namespace {

// Counts the paints of the canvas that show a frame not painted before.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(ui::VideoCanvas* canvas) : m_canvas(canvas)
  {
    canvas->installEventFilter(this);
  }
  int frames = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override
  {
    if (event->type() == QEvent::Paint) {
      const qint64 key = m_canvas->currentFrame().cacheKey();
      if (key != m_lastKey && !m_canvas->currentFrame().isNull()) {
        m_lastKey = key;
        ++frames;
      }
    }
    return false;
  }

 private:
  ui::VideoCanvas* m_canvas;
  qint64 m_lastKey = 0;
};

}  // namespace

int main(int argc, char** argv)
{
  qputenv("DRAVIK_NO_GPU_BG", "1");
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("dravik-bench"));
  QApplication::setApplicationName(QStringLiteral("bench_videopreview"));
  QTemporaryDir dir;
  QString source = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  if (source.isEmpty()) {
    source = dir.filePath(QStringLiteral("src.mp4"));
    QProcess::execute(QStringLiteral("ffmpeg"),
                      {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=1920x1080:rate=30", "-f",
                       "lavfi", "-i", "sine=frequency=440", "-t", "12", "-pix_fmt", "yuv420p",
                       "-g", "60", source});
  }

  // Every overlay on: a coloured background with padding, cursor with trail, key captions.
  edit::VideoProject style;
  style.bg.type = edit::BackgroundType::Color;
  style.bg.color = QStringLiteral("#5B6CF9");
  style.cursor.trail = true;
  style.keys.show = true;
  QSettings settings;
  settings.setValue("videoEffects", QJsonDocument(edit::projectToJson(style)).toJson());
  settings.setValue("videoEffectsDefaultsV2", true);

  const record::InputTracks tracks = bench::syntheticTracks(12000, 12);
  ui::VideoEditWindow window(SettingsConfig::defaults());
  window.resize(1600, 1000);
  window.show();
  QElapsedTimer clock;
  clock.start();
  if (!window.loadVideo(source, tracks, QString(), QString())) {
    std::fprintf(stderr, "cannot open %s\n", qPrintable(source));
    return 1;
  }
  PaintCounter counter(window.canvas());
  while (counter.frames < 1 && clock.elapsed() < 10000)
    app.processEvents(QEventLoop::WaitForMoreEvents, 20);
  std::printf("open to first painted frame: %lld ms; %d zoom segments\n", clock.elapsed(),
              int(window.project().zoom.segments.size()));

  window.setLoop(true);
  window.togglePlay();
  counter.frames = 0;
  clock.restart();
  while (clock.elapsed() < 5000) app.processEvents(QEventLoop::WaitForMoreEvents, 20);
  const double playSeconds = clock.elapsed() / 1000.0;
  window.togglePlay();
  std::printf("playing 1080p30: %.1f painted frames/s\n", counter.frames / playSeconds);

  const int seeks = 60;
  int shown = 0;
  double worstMs = 0;
  clock.restart();
  for (int i = 0; i < seeks; ++i) {
    const double t = std::fmod((i + 1) * 7919.0, window.durationMs() - 100);
    const int before = counter.frames;
    QElapsedTimer one;
    one.start();
    window.seekTo(t);
    while (counter.frames == before && one.elapsed() < 3000)
      app.processEvents(QEventLoop::WaitForMoreEvents, 5);
    if (counter.frames > before) ++shown;
    worstMs = std::max(worstMs, one.nsecsElapsed() / 1e6);
  }
  const double scrubSeconds = clock.elapsed() / 1000.0;
  std::printf("scrubbing: %d of %d seeks painted, %.1f frames/s, worst %.1f ms\n", shown, seeks,
              shown / scrubSeconds, worstMs);
  settings.clear();
  return 0;
}
