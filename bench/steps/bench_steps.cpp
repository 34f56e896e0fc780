// Figures of the step guides: click-to-PNG latency of the recorder, CPU time of the platform
// frame source watching the displays, and export time per format for a guide of 200 steps.
// Run under a display (scripts/test-env.sh gives two 1920x1080 monitors) for the frame source.
//   bench_steps [steps=200]

#include "platform/factories.h"
#include "platform/hostclock.h"
#include "platform/iframesource.h"
#include "platform/iinputmonitor.h"
#include "steps/guidestore.h"
#include "steps/stepdocexporter.h"
#include "steps/steprecordcontroller.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

using namespace dravik;

namespace {

// Input monitor driven by hand: permission and start succeed at once, and click() sends its events
// straight to whoever is connected, whether or not the monitor is running.
class BenchMonitor : public platform::IInputMonitor {
 public:
  bool hasPermission() override { return true; }
  void requestPermission() override {}
  bool start(QString*) override { return running = true; }
  // Events have already gone out by signal and none are kept, so there is nothing to hand back.
  QList<platform::InputEventRecord> stop() override
  {
    running = false;
    return {};
  }
  bool isRunning() const override { return running; }
  // Sends press and release from one record with the same time, so the click has no duration.
  void click(QPointF p, double t)
  {
    platform::InputEventRecord e;
    e.button = 1;
    e.x = p.x();
    e.y = p.y();
    e.time = t;
    e.kind = platform::InputEventRecord::ButtonDown;
    emit eventRecorded(e);
    e.kind = platform::InputEventRecord::ButtonUp;
    emit eventRecorded(e);
  }
  bool running = false;
};

// Frame source that ignores the requested interval and emits only when send() is called, so the
// benchmark decides which picture precedes a click.
class BenchFrames : public platform::IFrameSource {
 public:
  bool start(int, QString*) override { return running = true; }
  void stop() override { running = false; }
  bool isRunning() const override { return running; }
  void send(const QImage& image, double t)
  {
    platform::DisplayInfo d;
    d.id = 1;
    // The display starts at the origin and is as large as the picture, so a click at (200, 300)
    // falls on pixel (200, 300).
    d.geometry = QRect(0, 0, image.width(), image.height());
    emit frame(d, image, t);
  }
  bool running = false;
};

// Forty boxes with labels, their corners wrapped into the picture by the remainder; a box reaching
// past an edge is clipped. The seed moves and recolours them: for i = 20, seed = 3 at 1920x1080
// the corner is (2033 % 1920, 1111 % 1080) = (113, 31).
QImage desktop(int w, int h, int seed)
{
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(QColor(236, 238, 242));
  QPainter p(&img);
  for (int i = 0; i < 40; ++i) {
    p.fillRect(QRect((i * 97 + seed * 31) % w, (i * 53 + seed * 17) % h, 300, 180),
               QColor::fromHsv((i * 23 + seed) % 360, 80, 230));
    p.drawText(QPoint((i * 131) % w, (i * 71) % h), QStringLiteral("Window %1").arg(i));
  }
  return img;
}

// User plus system time of the whole process, all threads together, in milliseconds. Only the
// difference between two calls is of use.
double cpuMs()
{
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
         (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

void clickToPng(int clicks)
{
  QTemporaryDir root;
  // The recorder takes ownership through the unique_ptrs below. These raw pointers only drive the
  // two objects and must not be deleted or used after the recorder is gone.
  auto* monitor = new BenchMonitor;
  auto* frames = new BenchFrames;
  StepRecordController recorder(nullptr, nullptr,
                                {std::unique_ptr<platform::IInputMonitor>(monitor),
                                 std::unique_ptr<platform::IFrameSource>(frames), root.path(), {}});
  recorder.begin({});
  QList<double> latencies;
  for (int i = 0; i < clicks; ++i) {
    // Sent ahead of the click and stamped no later than it, so a current picture is there when the
    // click arrives. Drawing it stays outside the timed part.
    frames->send(desktop(1920, 1080, i), platform::hostTimeMs());
    // Has to match the name the recorder gives its files, step-001.png for the first click, since
    // the wait below ends only when this path exists.
    const QString name = QStringLiteral("step-%1.png").arg(i + 1, 3, 10, QLatin1Char('0'));
    const QString path = QDir(recorder.sessionDir()).filePath(name);
    QElapsedTimer timer;
    timer.start();
    monitor->click(QPointF(200 + i, 300), platform::hostTimeMs());
    while (!QFileInfo::exists(path)) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    latencies.append(timer.nsecsElapsed() / 1e6);
    QThread::msleep(450);  // past the double-click interval
  }
  // Needs at least one click. For an even count the median is the upper of the two middle values:
  // index 5 of 10.
  std::sort(latencies.begin(), latencies.end());
  std::printf("click-to-PNG (1920x1080, %d clicks): median %.1f ms, max %.1f ms\n", clicks,
              latencies.at(latencies.size() / 2), latencies.last());
  recorder.discard();
}

void frameSourceCpu(int seconds)
{
  std::unique_ptr<platform::IFrameSource> source = platform::createFrameSource();
  int frames = 0;
  QObject::connect(source.get(), &platform::IFrameSource::frame,
                   [&frames](const platform::DisplayInfo&, const QImage&, double) { ++frames; });
  QString error;
  if (!source->start(200, &error)) {
    std::printf("frame source: not started (%s)\n", qPrintable(error));
    return;
  }
  // Read after the source has started, so its setup is not counted. From here this thread only
  // runs the event loop until the timer quits it.
  const double cpu0 = cpuMs();
  QElapsedTimer wall;
  wall.start();
  QEventLoop loop;
  QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
  loop.exec();
  const double cpu = cpuMs() - cpu0;
  source->stop();
  // CPU time over wall time: 150 ms of CPU in 5000 ms is 3.0 %. Work on several threads adds up,
  // so the figure can pass 100.
  std::printf(
      "frame source (%lld displays, 200 ms, still screen): %.1f %% of one core, %d frames "
      "in %d s\n",
      qlonglong(QGuiApplication::screens().size()), 100.0 * cpu / wall.elapsed(), frames, seconds);
}

// Builds the whole list before any timer starts, so the times cover the writers and not the
// drawing. The pictures stay in memory throughout: 200 of 1280x720 at 4 bytes a pixel take about
// 703 MiB.
void exports(int count)
{
  QList<steps::ExportItem> items;
  for (int i = 0; i < count; ++i) {
    steps::ExportItem item;
    item.number = i + 1;
    item.title = QStringLiteral("点击「按钮 %1」按钮").arg(i + 1);
    item.description = QStringLiteral("Step %1 of the benchmark guide.").arg(i + 1);
    item.image = desktop(1280, 720, i);
    items.append(item);
  }
  QTemporaryDir dir;
  using Writer = bool (*)(const QString&, const QString&, const QList<steps::ExportItem>&,
                          QString*, const steps::ExportOptions&);
  // The writers share one signature, so a single loop can run them on the same items. The text
  // beside each is both the file extension and the printed label; a new format needs only a line
  // here.
  const QList<QPair<const char*, Writer>> writers = {
      {"md", &steps::StepDocExporter::exportMarkdown},
      {"pdf", &steps::StepDocExporter::exportPdf},
      {"html", &steps::StepDocExporter::exportHtml},
      {"zip", &steps::StepDocExporter::writeScorm},
      {"json", &steps::StepDocExporter::exportJson},
      {"docx", &steps::StepDocExporter::writeDocx},
      {"pptx", &steps::StepDocExporter::writePptx}};
  for (const auto& [ext, writer] : writers) {
    const QString path = dir.filePath(QStringLiteral("guide.") + QString::fromLatin1(ext));
    QElapsedTimer timer;
    timer.start();
    QString error;
    const bool ok = writer(path, QStringLiteral("Benchmark"), items, &error, {});
    // A failed writer is reported on its own line and the loop goes on to the next format. If no
    // file was left, the size prints as 0.
    std::printf("export %-4s (%d steps, 1280x720): %7.0f ms, %6.1f MB%s\n", ext, count,
                double(timer.elapsed()), QFileInfo(path).size() / 1048576.0,
                ok ? "" : qPrintable(QStringLiteral(" FAILED: ") + error));
  }
}

}  // namespace

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  const int count = argc > 1 ? std::atoi(argv[1]) : 200;
  clickToPng(10);
  // The frame source is measured only on Qt's X11 platform. Elsewhere it is skipped, and the click
  // and export figures still come out.
  if (QGuiApplication::platformName() == QLatin1String("xcb"))
    frameSourceCpu(5);
  else
    std::printf("frame source: skipped (needs a display)\n");
  exports(count);
  return 0;
}
