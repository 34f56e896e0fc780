// Frames matched per second by the scrolling-capture stitcher at 1920x1080 and 3840x2160, the
// cost of composing the result and the live preview, and the memory a 50-frame capture holds.
// Runs on one core (the stitcher runs on the GUI thread).

#include "capture/stitch/longcapturestitcher.h"
#include "syntheticpage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>

#include <sched.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace dravik;
using namespace dravik::testing;

namespace {

qint64 statusKb(const char* key)
{
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith(key))
      return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
  return -1;
}

// CPU time of this thread: on a machine shared with other work, wall-clock times per frame
// include the time the thread waited for a core.
double threadCpuMs()
{
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void resetPeak()
{
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

enum class PageKind { Ordinary, Fine, Sparse };

struct Run {
  int frames = 0;
  // Frames that went through the reading between rows, and the time they spent there.
  int subRowFrames = 0;
  double subRowMs = 0;
  int matched = 0;
  double meanMs = 0;
  double medianMs = 0;
  double worstMs = 0;
  double cpuMeanMs = 0;
  double cpuMedianMs = 0;
  double composeMs = 0;
  double previewMs = 0;
  QSize stitched;
  // The height the scroll went over: the last view's end.
  double scrolledRows = 0;
  qint64 collectedMb = 0;
  qint64 peakGrowthMb = -1;
};

// The page a run scrolls over: ordinary, drawn at four times the height for views between rows
// (filtered down), or short paragraphs with 300 to 600 blank rows between them.
QImage pageFor(PageKind kind, int width, int rows)
{
  if (kind == PageKind::Fine) return makeFinePage(width, 4 * rows, 5);
  PageOptions options;
  options.width = width;
  options.height = rows;
  options.seed = 5;
  QImage page = makePage(options);
  if (kind == PageKind::Sparse) {
    QPainter p(&page);
    for (int y = 1400, k = 0; y < rows; ++k) {
      const int gap = 300 + (k * 137) % 301;
      p.fillRect(QRect(0, y, width, std::min(gap, rows - y)), Qt::white);
      y += gap + 40 + (k * 53) % 81;
    }
  }
  return page;
}

Run run(int width, int height, const std::vector<double>& scrolls,
        PageKind kind = PageKind::Ordinary)
{
  const int frames = int(scrolls.size());
  const QImage page = pageFor(kind, width, height + int(scrolls.back()) + 8);
  FrameLayout layout;
  layout.viewportHeight = height;
  auto frameAt = [&](double scroll) {
    return kind == PageKind::Fine ? boxFilteredView(page, scroll, height)
                                  : makeFrame(page, layout, scroll, 0);
  };

  Run r;
  r.frames = frames;
  LongCaptureStitcher stitcher;
  const qint64 rssBefore = statusKb("VmRSS:");
  resetPeak();
  QImage frame = frameAt(scrolls.front());
  stitcher.start(frame, QRectF(0, 0, width, height));
  std::vector<double> times, cpuTimes;
  QElapsedTimer timer;
  for (int i = 1; i < frames; ++i) {
    frame = frameAt(scrolls[size_t(i)]);
    const double cpuBefore = threadCpuMs();
    timer.start();
    stitcher.addFrame(frame);
    times.push_back(timer.nsecsElapsed() / 1e6);
    cpuTimes.push_back(threadCpuMs() - cpuBefore);
  }
  frame = QImage();
  for (const auto& e : stitcher.frameLog()) {
    r.matched += e.frameMatched ? 1 : 0;
    if (e.subRowMs > 0) {
      ++r.subRowFrames;
      r.subRowMs += e.subRowMs;
    }
  }

  timer.start();
  const QImage preview = stitcher.composePreview(QSize(264, 1000));
  r.previewMs = timer.nsecsElapsed() / 1e6;
  timer.start();
  const QImage image = stitcher.compose();
  r.composeMs = timer.nsecsElapsed() / 1e6;
  r.stitched = image.size();
  r.scrolledRows = scrolls.back() + height;
  r.collectedMb = stitcher.collectedBytes() >> 20;
  const qint64 peak = statusKb("VmHWM:");
  if (peak > 0 && rssBefore > 0) r.peakGrowthMb = (peak - rssBefore) >> 10;

  double sum = 0;
  for (double t : times) sum += t;
  r.meanMs = sum / double(times.size());
  std::sort(times.begin(), times.end());
  r.medianMs = times[times.size() / 2];
  r.worstMs = times.back();
  sum = 0;
  for (double t : cpuTimes) sum += t;
  r.cpuMeanMs = sum / double(cpuTimes.size());
  std::sort(cpuTimes.begin(), cpuTimes.end());
  r.cpuMedianMs = cpuTimes[cpuTimes.size() / 2];
  Q_UNUSED(preview);
  return r;
}

void print(const char* name, const Run& r)
{
  std::printf(
      "%s: %d frames, %d of %d later frames matched; per frame mean %.1f ms, median %.1f ms, "
      "worst %.1f "
      "ms -> %.1f frames/s; thread CPU per frame mean %.1f ms, median %.1f ms -> %.1f frames/s; "
      "result %dx%d (scrolled over %.2f rows); compose %.0f ms, preview (264 px wide) "
      "%.1f ms; collected pixels %lld MiB, peak memory growth %lld MiB\n",
      name, r.frames, r.matched, r.frames - 1, r.meanMs, r.medianMs, r.worstMs, 1000.0 / r.meanMs,
      r.cpuMeanMs, r.cpuMedianMs, 1000.0 / r.cpuMeanMs, r.stitched.width(), r.stitched.height(),
      r.scrolledRows, r.composeMs, r.previewMs, static_cast<long long>(r.collectedMb),
      static_cast<long long>(r.peakGrowthMb));
  if (r.subRowFrames > 0)
    std::printf("  read between rows: %d frames, %.1f ms each on average\n", r.subRowFrames,
                r.subRowMs / r.subRowFrames);
}

// Collects frames until the size limit stops the capture, then composes: the peak memory of
// composing, beyond what the collected strips already hold.
void composeAtTheLimit()
{
  const int width = 1920, height = 1080;
  const qint64 limit = qint64(256) << 20;
  PageOptions options;
  options.width = width;
  options.height = height + 200 * 200 + 8;
  options.seed = 9;
  const QImage page = makePage(options);
  FrameLayout layout;
  layout.viewportHeight = height;
  LongCaptureStitcher stitcher;
  stitcher.setMemoryLimit(limit);
  stitcher.start(makeFrame(page, layout, 0, 0), QRectF(0, 0, width, height));
  for (int i = 1; i < 200 && stitcher.problem() == LongCaptureStitcher::Problem::None; ++i)
    stitcher.addFrame(makeFrame(page, layout, i * 200, 0));
  const qint64 before = statusKb("VmRSS:");
  resetPeak();
  QElapsedTimer timer;
  timer.start();
  const qint64 collected = stitcher.collectedBytes() >> 20;
  const QImage image = stitcher.composeAndRelease();
  const double ms = timer.nsecsElapsed() / 1e6;
  const qint64 peak = statusKb("VmHWM:");
  std::printf(
      "compose at the limit (%lld MiB): %dx%d in %.0f ms; collected %lld MiB, peak during "
      "compose %lld MiB above the collected pixels (%.2fx the limit in all)\n",
      static_cast<long long>(limit >> 20), image.width(), image.height(), ms,
      static_cast<long long>(collected), static_cast<long long>((peak - before) >> 10),
      double(collected + ((peak - before) >> 10)) / double(limit >> 20));
}

}  // namespace

int main(int argc, char** argv)
{
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // One core, as on the GUI thread.
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(sched_getcpu(), &set);
  sched_setaffinity(0, sizeof(set), &set);

  auto evenSteps = [](int frames, double step) {
    std::vector<double> out;
    for (int i = 0; i < frames; ++i) out.push_back(i * step);
    return out;
  };
  const Run hd = run(1920, 1080, evenSteps(50, 200));
  print("1920x1080, 50-frame capture, 200-row steps (new content)", hd);
  std::printf(
      "  real time at a 30 ms capture pump on one core: %.1fx (mean %.1f ms, worst %.1f ms; "
      "by thread CPU time %.1fx)\n",
      30.0 / hd.meanMs, hd.meanMs, hd.worstMs, 30.0 / hd.cpuMeanMs);

  // The view held still: every frame repeats the one before.
  std::vector<double> still = evenSteps(10, 200);
  for (int i = 0; i < 40; ++i) still.push_back(still.back());
  const Run unchanged = run(1920, 1080, still);
  print("1920x1080, 10 steps then 40 unchanged frames", unchanged);

  // Uneven wheel turns of 20 to 400 rows.
  std::vector<double> uneven = {0};
  unsigned x = 12345;
  while (uneven.size() < 50) {
    x = x * 1103515245u + 12345u;
    uneven.push_back(uneven.back() + 20 + double((x >> 8) % 381));
  }
  const Run random = run(1920, 1080, uneven);
  print("1920x1080, 50 frames, random steps of 20-400 rows", random);

  // Smooth scrolling between rows: a page drawn finer and filtered down at each view's phase,
  // steps of 10.5 to 160.25 rows.
  const double fractions[] = {10.5, 18.25,  37.5,   52.75,  76.25,
                              95.5, 118.75, 133.25, 147.75, 160.25};
  std::vector<double> fractional = {0};
  while (fractional.size() < 50) {
    x = x * 1103515245u + 12345u;
    fractional.push_back(fractional.back() + fractions[(x >> 8) % 10]);
  }
  const Run between = run(1920, 1080, fractional, PageKind::Fine);
  print("1920x1080, 50 frames, fractional steps of 10.5-160.25 rows (page filtered down)",
        between);

  // Short paragraphs far apart, 300 rows a frame: many frames overlap only blank rows.
  const Run sparse = run(1920, 1080, evenSteps(50, 300), PageKind::Sparse);
  print("1920x1080, 50 frames, 300-row steps over 300-600 blank rows between paragraphs", sparse);

  const Run uhd = run(3840, 2160, evenSteps(20, 400));
  print("3840x2160, 20-frame capture, 400-row steps", uhd);
  composeAtTheLimit();
  return 0;
}
