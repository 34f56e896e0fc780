// Time and memory of smart erase on the texture path for boxes from small to nearly the whole
// screen, on a textured 3840 x 2160 picture. Memory is the peak of live operator-new blocks
// during the erase above what was live before it (the working buffers, masks and per-pixel
// tables of the fill); the result picture that the first write parts from the source is a Qt
// image outside that count and is printed beside it.
//
// Usage: bench_smarterase [runs]   (default 1; the median run is reported)

#include "imaging/smarteraser.h"
#include "testkit/wovenpattern.h"

#include <QElapsedTimer>
#include <QPainter>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

std::atomic<std::size_t> g_live{0};
std::atomic<std::size_t> g_peak{0};

void* allocate(std::size_t size)
{
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  const std::size_t live = g_live.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
  std::size_t peak = g_peak.load();
  while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
  }
  return p;
}

void release(void* p)
{
  if (!p) return;
  g_live.fetch_sub(malloc_usable_size(p));
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size)
{
  return allocate(size);
}
void* operator new[](std::size_t size)
{
  return allocate(size);
}
void operator delete(void* p) noexcept
{
  release(p);
}
void operator delete[](void* p) noexcept
{
  release(p);
}
void operator delete(void* p, std::size_t) noexcept
{
  release(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
  release(p);
}

using namespace dravik::erase;

namespace {

// Woven, noisy wallpaper over the whole screen, so every box takes the texture path on its own
// merits, with a dark object in the middle of the screen for the boxes to cover.
QImage makeScreenshot()
{
  QImage image = dravik::testkit::wovenPattern(QSize(3840, 2160), 12345);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(220, 50, 40));
  painter.drawRoundedRect(QRect(1920 - 150, 1080 - 90, 300, 180), 24, 24);
  painter.setBrush(QColor(30, 90, 200));
  painter.drawEllipse(QPoint(1920, 1080), 70, 70);
  return image;
}

double mib(std::size_t bytes)
{
  return double(bytes) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv)
{
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
  const QImage screenshot = makeScreenshot();
  std::printf("texture path, 3840x2160 textured picture, median of %d run(s)\n", runs);
  std::printf("%-10s %-11s %9s %8s %10s %9s %10s %8s\n", "box", "fill rect", "fill Mpx", "ms",
              "peak MiB", "B/px", "result MiB", "textured");
  for (const QSize& size : {QSize(400, 300), QSize(1280, 720), QSize(3000, 1800)}) {
    const QRect box(QPoint(1920 - size.width() / 2, 1080 - size.height() / 2), size);
    std::vector<double> times;
    std::size_t peak = 0;
    QRect fill;
    bool textured = false;
    for (int i = 0; i < runs; ++i) {
      SmartEraser eraser(screenshot);
      const std::size_t before = g_live.load();
      g_peak = before;
      QElapsedTimer timer;
      timer.start();
      eraser.setRegions(QList<EraseRegion>{{box, EraseSolver::Texture}});
      times.push_back(double(timer.nsecsElapsed()) / 1e6);
      peak = std::max(peak, g_peak.load() - before);
      fill = eraser.repaintedRect(0);
      textured = !eraser.stats().isEmpty() && eraser.stats().first().textured;
    }
    std::sort(times.begin(), times.end());
    const double pixels = double(fill.width()) * double(fill.height());
    std::printf(
        "%-10s %-11s %9.2f %8.0f %10.1f %9.1f %10.1f %8s\n",
        qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())),
        qPrintable(QStringLiteral("%1x%2").arg(fill.width()).arg(fill.height())), pixels / 1e6,
        times[times.size() / 2], mib(peak), pixels > 0 ? double(peak) / pixels : 0.0,
        mib(std::size_t(screenshot.width()) * screenshot.height() * 4), textured ? "yes" : "no");
    std::fflush(stdout);
  }
  return 0;
}
