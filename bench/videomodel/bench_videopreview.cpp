// Preview frames per second of the video editor window itself: frames decoded on the frame
// source's thread, composed with cursor, click rings, key captions, smart zoom and a background,
// and painted on the canvas. Playing counts the distinct frames painted in five seconds of
// playback; scrubbing seeks to scattered times and waits for each frame to be painted; dragging
// moves the pointer across the timeline's video track at 60 moves a second, both ways, and
// times each seek request until the canvas shows its frame or a later request's.
//
//   QT_QPA_PLATFORM=offscreen bench_videopreview [source.mp4]
//
// Without a source, 12 s of 1920x1080 30 fps testsrc with a sine tone is made with ffmpeg, with
// a key frame every 2 s as the recorder writes them (seeks decode from the key frame before).

#include "bench/videomodel/synthetictracks.h"
#include "core/settingsconfig.h"
#include "platform/factories.h"
#include "platform/ivideoreader.h"
#include "videomodel/projectjson.h"
#include "video/videocanvas.h"
#include "video/videoeditwindow.h"
#include "video/videotimeline.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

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
  // Wall-clock time of every new painted frame and the frame's time, when asked for.
  QElapsedTimer* clock = nullptr;
  std::vector<std::pair<double, double>> shown;

  // Runs the event loop until a new frame is painted or timeoutMs pass (timeoutMs < 0: until
  // timeout only, counting frames meanwhile). A real event loop, so the wait costs no CPU.
  void wait(int timeoutMs, bool untilFrame)
  {
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    m_waiting = untilFrame ? &loop : nullptr;
    loop.exec();
    m_waiting = nullptr;
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override
  {
    if (event->type() == QEvent::Paint) {
      const qint64 key = m_canvas->currentFrame().cacheKey();
      if (key != m_lastKey && !m_canvas->currentFrame().isNull()) {
        m_lastKey = key;
        ++frames;
        if (clock) shown.emplace_back(clock->nsecsElapsed() / 1e6, m_canvas->frameTime());
        if (m_waiting) m_waiting->quit();
      }
    }
    return false;
  }

 private:
  ui::VideoCanvas* m_canvas;
  qint64 m_lastKey = 0;
  QEventLoop* m_waiting = nullptr;
};

// CPU time of the calling thread: the machine running the bench is often loaded, and wall time
// then measures the neighbours as much as the code.
double threadCpuMs()
{
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

double processCpuMs()
{
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// Where a preview frame's time goes, in CPU ms per frame of the thread doing the work: decoding
// and converting on the frame source's thread, composing and painting on the GUI thread.
void printBreakdown(const QString& source, ui::VideoEditWindow& window)
{
  const auto reader = platform::openVideoReader(source);
  if (reader) {
    int frames = 0;
    const double start = threadCpuMs();
    reader->readFrames(2.0, 4.0, 30.0, QSize(1920, 1200), [&](const QImage&, double) {
      ++frames;
      return true;
    }, nullptr);
    std::printf("  decode + convert: %.1f CPU ms a frame (%d frames; decoder threads not counted)\n",
                (threadCpuMs() - start) / std::max(frames, 1), frames);
  }
  ui::VideoCanvas* canvas = window.canvas();
  QImage target(canvas->size(), QImage::Format_ARGB32_Premultiplied);
  const int paints = 20;
  double start = threadCpuMs();
  for (int i = 0; i < paints; ++i) canvas->render(&target);
  std::printf("  canvas paint (%dx%d): %.1f CPU ms a frame\n", canvas->width(), canvas->height(),
              (threadCpuMs() - start) / paints);
  // The timeline repaints with every frame for its playhead.
  QWidget* timeline = window.timeline();
  QImage strip(timeline->size(), QImage::Format_ARGB32_Premultiplied);
  start = threadCpuMs();
  for (int i = 0; i < paints; ++i) timeline->render(&strip);
  std::printf("  timeline paint (%dx%d): %.1f CPU ms a frame\n", timeline->width(),
              timeline->height(), (threadCpuMs() - start) / paints);
}

double percentile(std::vector<double> values, double q)
{
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, size_t(q * double(values.size() - 1) + 0.5))];
}

// One drag across the video track, pressing at fromX and releasing at toX after `moves` moves
// 16 ms apart. A request counts as answered when the canvas shows its frame or the frame of a
// later request (the preview caught up with the pointer); its latency runs from the request to
// that paint. Frames of overtaken requests are dropped by the frame source, so while decoding
// is slower than the pointer the preview stands still and the latencies grow.
void dragAcross(ui::VideoEditWindow& window, PaintCounter& counter, double fromX, double toX,
                int moves, const char* name)
{
  ui::VideoTimeline* timeline = window.timeline();
  const double y = timeline->videoTrackRect().center().y();
  QElapsedTimer clock;
  clock.start();
  std::vector<std::pair<double, double>> requests;  // (time the pointer moved, target)
  double sentAt = 0;
  // The window's own connection runs first, so the playhead is the target it asked for.
  const QMetaObject::Connection link =
      QObject::connect(timeline, &ui::VideoTimeline::seeked,
                       [&](double) { requests.emplace_back(sentAt, window.playhead()); });
  counter.shown.clear();
  counter.clock = &clock;
  const auto send = [&](QEvent::Type type, double x, Qt::MouseButtons buttons) {
    const QPointF local(x, y);
    QMouseEvent event(type, local, timeline->mapToGlobal(local), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    sentAt = clock.nsecsElapsed() / 1e6;
    QCoreApplication::sendEvent(timeline, &event);
  };
  send(QEvent::MouseButtonPress, fromX, Qt::LeftButton);
  for (int i = 1; i <= moves; ++i) {
    counter.wait(16, false);
    send(QEvent::MouseMove, fromX + (toX - fromX) * i / moves, Qt::LeftButton);
  }
  send(QEvent::MouseButtonRelease, toX, Qt::NoButton);
  const double released = clock.nsecsElapsed() / 1e6;
  // Until the last request is shown (or three seconds pass).
  while (clock.nsecsElapsed() / 1e6 < released + 3000 &&
         (counter.shown.empty() || counter.shown.back().second != requests.back().second))
    counter.wait(int(released + 3000 - clock.nsecsElapsed() / 1e6) + 1, true);
  counter.clock = nullptr;
  QObject::disconnect(link);

  std::vector<double> latencies;
  size_t answered = 0;
  int duringDrag = 0;
  for (const auto& [paintedAt, frameMs] : counter.shown) {
    if (paintedAt < released) ++duringDrag;
    size_t last = answered;
    for (size_t j = answered; j < requests.size(); ++j)
      if (requests[j].second == frameMs && requests[j].first <= paintedAt) last = j + 1;
    for (; answered < last; ++answered) latencies.push_back(paintedAt - requests[answered].first);
  }
  const double settle = answered == requests.size() && !counter.shown.empty()
                            ? counter.shown.back().first - requests.back().first
                            : -1.0;
  std::printf("dragging %s: %zu seek requests in %.0f ms, %d frames shown during the drag; "
              "request to frame shown: median %.1f ms, worst %.1f ms (%zu of %zu answered); "
              "last request to its frame %.1f ms\n",
              name, requests.size(), released, duringDrag, percentile(latencies, 0.5),
              latencies.empty() ? 0.0 : *std::max_element(latencies.begin(), latencies.end()),
              answered, requests.size(), settle);
}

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
  if (counter.frames < 1) counter.wait(10000, true);
  std::printf("open to first painted frame: %lld ms; %d zoom segments\n", clock.elapsed(),
              int(window.project().zoom.segments.size()));

  std::printf("where a frame's time goes:\n");
  printBreakdown(source, window);

  window.setLoop(true);
  window.togglePlay();
  counter.frames = 0;
  clock.restart();
  const double guiStart = threadCpuMs();
  const double processStart = processCpuMs();
  counter.wait(5000, false);
  const double playSeconds = clock.elapsed() / 1000.0;
  const double guiMs = threadCpuMs() - guiStart;
  const double processMs = processCpuMs() - processStart;
  window.togglePlay();
  std::printf("playing 1080p30: %.1f painted frames/s; CPU a painted frame: %.1f ms GUI thread, "
              "%.1f ms all threads\n",
              counter.frames / playSeconds, guiMs / std::max(counter.frames, 1),
              processMs / std::max(counter.frames, 1));

  const int seeks = 60;
  int shown = 0;
  std::vector<double> seekMs;
  clock.restart();
  for (int i = 0; i < seeks; ++i) {
    const double t = std::fmod((i + 1) * 7919.0, window.durationMs() - 100);
    const int before = counter.frames;
    QElapsedTimer one;
    one.start();
    window.seekTo(t);
    if (counter.frames == before) counter.wait(3000, true);
    if (counter.frames > before) ++shown;
    seekMs.push_back(one.nsecsElapsed() / 1e6);
  }
  const double scrubSeconds = clock.elapsed() / 1000.0;
  std::printf("scattered seeks: %d of %d painted, %.1f frames/s, median %.1f ms, worst %.1f ms\n",
              shown, seeks, shown / scrubSeconds, percentile(seekMs, 0.5),
              percentile(seekMs, 1.0));

  // Two seconds across the whole track, each way.
  const QRectF track = window.timeline()->videoTrackRect();
  const double left = track.left() + 12;
  const double right = track.right() - 12;
  dragAcross(window, counter, left, right, 120, "left to right");
  dragAcross(window, counter, right, left, 120, "right to left");
  settings.clear();
  return 0;
}
