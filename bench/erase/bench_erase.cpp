// Times smart erase of one box on a 4K screenshot, per solver and per stage, first with every
// core available and then pinned to a single core. The eraser runs on the GUI thread while the
// user waits, so each figure is set against a 100 ms budget.
//
// Usage: bench_erase [runs]   (default 5; the median run is reported)

#include "imaging/harmonicfill.h"
#include "imaging/regionmask.h"
#include "imaging/smarteraser.h"
#include "imaging/subjectmask.h"
#include "imaging/texturefill.h"
#include "testkit/wovenpattern.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QThread>

#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace dravik::erase;

namespace {

constexpr double kBudgetMs = 100.0;

// A 3840 x 2160 desktop: a flat window with text lines on the left, a patterned photo area on
// the right, and an object to erase centred at each scene's point.
QImage makeScreenshot()
{
  QImage image(3840, 2160, QImage::Format_RGB32);
  image.fill(QColor(236, 239, 243));
  QPainter painter(&image);
  painter.fillRect(QRect(120, 120, 1700, 1900), QColor(250, 250, 250));
  painter.setPen(QColor(60, 60, 60));
  QFont font;
  font.setPixelSize(28);
  painter.setFont(font);
  for (int line = 0; line < 40; ++line)
    painter.drawText(QPoint(180, 200 + line * 45),
                     QStringLiteral("Line %1 of a document with ordinary words in it").arg(line));
  // Woven pattern with noise, like a photo or a textured wallpaper.
  const QImage photo = dravik::testkit::wovenPattern(QSize(1800, 1900), 12345);
  painter.drawImage(QPoint(1960, 120), photo);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  for (const QPoint centre : {QPoint(970, 1070), QPoint(2860, 1070)}) {
    painter.setBrush(QColor(220, 50, 40));
    painter.drawRoundedRect(QRect(centre.x() - 80, centre.y() - 40, 160, 80), 16, 16);
    painter.setBrush(QColor(30, 90, 200));
    painter.drawEllipse(centre, 36, 36);
  }
  return image;
}

double medianMs(int runs, const std::function<void()>& work)
{
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer timer;
    timer.start();
    work();
    times.push_back(double(timer.nsecsElapsed()) / 1e6);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

const char* solverName(EraseSolver solver)
{
  switch (solver) {
    case EraseSolver::Auto:
      return "auto";
    case EraseSolver::Smooth:
      return "smooth";
    case EraseSolver::Texture:
      return "texture";
    case EraseSolver::WholeBox:
      return "wholeBox";
  }
  return "?";
}

const char* verdict(double ms)
{
  return ms <= kBudgetMs ? "within" : "OVER";
}

struct Scene {
  const char* name;
  QPoint centre;
};

void runSolvers(const QImage& screenshot, int runs)
{
  const QList<QSize> boxes{QSize(200, 200), QSize(600, 400)};
  const Scene scenes[] = {{"flat window", QPoint(970, 1070)},
                          {"patterned area", QPoint(2860, 1070)}};
  std::printf("%-15s %-8s %-9s %-8s %9s %-7s %9s %-7s\n", "scene", "box", "solver", "path",
              "warm ms", "budget", "cold ms", "budget");
  for (const Scene& scene : scenes)
    for (const QSize& size : boxes)
      for (EraseSolver solver :
           {EraseSolver::Auto, EraseSolver::Smooth, EraseSolver::Texture, EraseSolver::WholeBox}) {
        const QRect box(scene.centre - QPoint(size.width() / 2, size.height() / 2), size);
        const QList<EraseRegion> regions{EraseRegion{box, solver}};
        // Warm: the user moves or adds a box on a picture whose eraser already exists; every
        // call recomputes because the list alternates with a box one pixel over.
        SmartEraser warm(screenshot);
        warm.setRegions({EraseRegion{box.translated(1, 0), solver}});
        bool flip = false;
        const double warmMs = medianMs(runs, [&] {
          flip = !flip;
          warm.setRegions(flip ? regions
                               : QList<EraseRegion>{EraseRegion{box.translated(1, 0), solver}});
        });
        const bool textured = warm.stats().first().textured;
        // Cold: the first box on a fresh picture, with the eraser's format conversion and the
        // first copy of the 4K result into newly mapped memory.
        const double coldMs = medianMs(runs, [&] {
          SmartEraser eraser(screenshot);
          eraser.setRegions(regions);
        });
        std::printf("%-15s %-8s %-9s %-8s %9.1f %-7s %9.1f %-7s\n", scene.name,
                    qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())),
                    solverName(solver), textured ? "texture" : "smooth", warmMs, verdict(warmMs),
                    coldMs, verdict(coldMs));
      }
}

// Where a cold erase spends its time: converting the picture when the eraser is made, and
// separating the 4K result from the source at the first write-back.
void runColdSplit(const QImage& screenshot, int runs)
{
  const QRect box(870, 970, 200, 200);
  std::vector<double> make, first, again;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer timer;
    timer.start();
    SmartEraser eraser(screenshot);
    make.push_back(double(timer.nsecsElapsed()) / 1e6);
    timer.restart();
    eraser.setRegions({EraseRegion{box, EraseSolver::Smooth}});
    first.push_back(double(timer.nsecsElapsed()) / 1e6);
    timer.restart();
    eraser.setRegions({EraseRegion{box.translated(1, 0), EraseSolver::Smooth}});
    again.push_back(double(timer.nsecsElapsed()) / 1e6);
  }
  for (auto* v : {&make, &first, &again}) std::sort(v->begin(), v->end());
  std::printf(
      "\ncold split, flat 200x200 smooth (median ms): make eraser %.1f, first erase %.1f, "
      "next erase %.1f\n",
      make[make.size() / 2], first[first.size() / 2], again[again.size() / 2]);
}

// The stages of one box, timed separately, to show where the time goes.
void runStages(const QImage& screenshot, int runs)
{
  const SmartEraser holder(screenshot);
  const QImage& source = holder.source();
  std::printf("\nstages (median ms):\n");
  std::printf("%-15s %-8s %8s %8s %8s %8s %8s %8s %8s\n", "scene", "box", "copy", "regmask",
              "harmonic", "copyTex", "subject", "texture", "copy4K");
  const Scene scenes[] = {{"flat window", QPoint(970, 1070)},
                          {"patterned area", QPoint(2860, 1070)}};
  for (const Scene& scene : scenes)
    for (const QSize& size : {QSize(200, 200), QSize(600, 400)}) {
      const QRect box(scene.centre - QPoint(size.width() / 2, size.height() / 2), size);
      const QRect search = searchRect(box) & source.rect();
      const QRect local = box.translated(-search.topLeft());
      PixelBuffer buffer;
      const double copyMs = medianMs(runs, [&] { buffer = toPixelBuffer(source, search); });
      PixelBuffer background;
      RegionMaskStats stats;
      Mask mask;
      const double regionMs = medianMs(
          runs, [&] { mask = buildRegionMask(buffer, local, &stats, &background, nullptr); });
      const double harmonicMs = medianMs(runs, [&] {
        PixelBuffer reference = background;
        harmonicFill(reference, wholeBoxMask(buffer.size(), local), 8);
        PixelBuffer filled = background;
        harmonicFill(filled, mask, 8);
      });

      const int pad = std::clamp(std::max(box.width(), box.height()) / 2, 24, 160);
      const QRect texture = box.adjusted(-pad, -pad, pad, pad) & source.rect();
      const QRect textureLocal = box.translated(-texture.topLeft());
      PixelBuffer textureBuffer;
      const double copyTextureMs =
          medianMs(runs, [&] { textureBuffer = toPixelBuffer(source, texture); });
      SubjectMaskStats subject;
      Mask subjectMask;
      const double subjectMs = medianMs(runs, [&] {
        subjectMask = buildSubjectMask(textureBuffer, textureLocal, &subject);
        if (subject.ok) subjectMask.dilate(std::max(4, 2 * subject.cellSize));
      });
      const double textureMs = medianMs(runs, [&] {
        PixelBuffer work = textureBuffer;
        textureFill(work, subjectMask);
      });
      // The first write-back separates the 4K result from the source (a full copy).
      const double writeMs = medianMs(runs, [&] {
        QImage result = source;
        result.bits();
      });
      std::printf("%-15s %-8s %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f\n", scene.name,
                  qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())), copyMs,
                  regionMs, harmonicMs, copyTextureMs, subjectMs, textureMs, writeMs);
    }
}

bool pinToOneCore()
{
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) != 0) return false;
  int first = -1;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &set)) {
      first = cpu;
      break;
    }
  if (first < 0) return false;
  CPU_ZERO(&set);
  CPU_SET(first, &set);
  return sched_setaffinity(0, sizeof(set), &set) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
  QGuiApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
  const QImage screenshot = makeScreenshot();
  std::printf("smart erase on a %dx%d picture, median of %d runs, budget %.0f ms\n",
              screenshot.width(), screenshot.height(), runs, kBudgetMs);
  double load[3] = {0, 0, 0};
  if (getloadavg(load, 3) > 0) std::printf("machine load average %.1f\n", load[0]);
  std::printf("\n");

  std::printf("== all cores (%d available)\n", QThread::idealThreadCount());
  runSolvers(screenshot, runs);
  runColdSplit(screenshot, runs);
  runStages(screenshot, runs);

  if (!pinToOneCore()) {
    std::printf("\ncould not pin to one core\n");
    return 1;
  }
  std::printf("\n== pinned to one core\n");
  runSolvers(screenshot, runs);
  runColdSplit(screenshot, runs);
  runStages(screenshot, runs);
  return 0;
}
