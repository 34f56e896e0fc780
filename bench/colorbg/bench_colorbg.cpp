// Time of generated backgrounds and of the beautify compositor.
//  - every shader preset at 640 x 360 and 96 x 54: its first render (the very first includes
//    creating the context), then the median of later renders split into compiling and linking
//    the programs and drawing with the read-back;
//  - each CPU branch at 640 x 360;
//  - renderDocument of a 1920 x 1080 and a 3840 x 2160 picture on a colour and on a blurred
//    generated background: time and peak resident memory above the start;
//  - a shadow picture taken from the table (hit) and drawn anew (miss);
//  - extractPalette of a 4000 x 3000 picture.
// The GPU figures need a display (run under scripts/test-env.sh); without one they are
// skipped. Usage: bench_colorbg [runs]   (default 5; medians are printed)

#include "imaging/colorbackground.h"
#include "imaging/colorpalette.h"
#include "imaging/compose/compositor.h"
#include "imaging/shaderpresets.h"
#include "imaging/shaderrenderer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace dravik;

namespace {
int g_runs = 5;

double median(std::vector<double> v)
{
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

double timeMs(const std::function<void()>& f)
{
  QElapsedTimer t;
  t.start();
  f();
  return t.nsecsElapsed() / 1e6;
}

double medianMs(const std::function<void()>& f)
{
  std::vector<double> v;
  for (int k = 0; k < g_runs; ++k) v.push_back(timeMs(f));
  return median(v);
}

long statusKb(const char* field)
{
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith(field)) return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
  return -1;
}

// Resets the kernel's peak resident size of this process to its current size.
void resetPeak()
{
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

QImage picture(int w, int h)
{
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  QLinearGradient g(0, 0, w, h);
  g.setColorAt(0, QColor(30, 80, 160));
  g.setColorAt(1, QColor(220, 120, 40));
  p.fillRect(image.rect(), g);
  for (int k = 0; k < 40; ++k)
    p.fillRect(QRect((k * 97) % w, (k * 53) % h, w / 10, h / 12), QColor::fromHsv(k * 9 % 360, 200, 220));
  return image;
}

void gpuPresets()
{
  if (!colorbg::gpuAvailable()) {
    std::printf("GPU: not available here (no display?), skipped\n\n");
    return;
  }
  std::printf("GPU presets (ms)          size     first  compile+link  draw+readback  total\n");
  bool firstEver = true;
  for (const QSize size : {QSize(640, 360), QSize(96, 54)}) {
    for (const colorbg::ShaderPreset& preset : colorbg::shaderPresets()) {
      colorbg::ShaderRequest r;
      r.style = preset.name;
      r.width = size.width();
      r.height = size.height();
      std::vector<std::uint8_t> pixels;
      const double first = timeMs([&] { colorbg::renderShader(r, &pixels); });
      std::vector<double> compile, draw, total;
      for (int k = 0; k < g_runs; ++k) {
        total.push_back(timeMs([&] { colorbg::renderShader(r, &pixels); }));
        compile.push_back(colorbg::lastRenderTimings().compileMs);
        draw.push_back(colorbg::lastRenderTimings().drawMs);
      }
      std::printf("  %-18s %4dx%-4d %7.1f%s %11.1f %14.1f %8.1f\n", preset.name.c_str(),
                  size.width(), size.height(), first, firstEver ? "*" : " ", median(compile),
                  median(draw), median(total));
      firstEver = false;
    }
  }
  std::printf("  (* includes creating the OpenGL context)\n\n");
}

void cpuBranches()
{
  std::printf("CPU branches at 640x360 (ms)\n");
  for (const char* style : {"blur-dot", "blur-gradient", "aesthetic-fluid", "grid-array"}) {
    edit::BackgroundSettings s;
    s.genStyle = QString::fromLatin1(style);
    std::printf("  %-18s %8.1f\n", style, medianMs([&] { colorbg::renderOnCpu(s, 640, 360); }));
  }
  std::printf("\n");
}

void documents()
{
  std::printf("renderDocument                       ms    peak MB above start\n");
  for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160)}) {
    for (const bool gen : {false, true}) {
      edit::EditDocument doc;
      doc.image = picture(size.width(), size.height());
      doc.background.type = gen ? edit::BackgroundType::Generated : edit::BackgroundType::Color;
      doc.background.bgBlur = gen ? 12 : 0;
      const QImage generated =
          gen ? colorbg::generateBackground(doc.background, size.width(), size.height(), 640)
              : QImage();
      renderDocument(doc, generated, nullptr);  // warm the caches, as an editor would
      resetPeak();
      const long before = statusKb("VmRSS:");
      const double ms = medianMs([&] { renderDocument(doc, generated, nullptr); });
      const long peak = statusKb("VmHWM:");
      std::printf("  %4dx%-4d %-10s %12.1f %10.1f\n", size.width(), size.height(),
                  gen ? "generated" : "colour", ms, (peak - before) / 1024.0);
    }
    // For reference: only allocating and clearing an image of the canvas size. Blocks past
    // the allocator's mapping threshold come fresh from the kernel on every call.
    const QSize canvas = edit::canvasPixelSize(edit::computeLayout([&] {
      edit::EditDocument d;
      d.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
      d.background.type = edit::BackgroundType::Color;
      return d;
    }()));
    std::printf("  %4dx%-4d canvas %dx%d allocated and cleared only: %.1f\n", size.width(),
                size.height(), canvas.width(), canvas.height(), medianMs([&] {
                  QImage blank(canvas, QImage::Format_ARGB32_Premultiplied);
                  blank.fill(Qt::transparent);
                }));
  }
  std::printf("\n");
}

void shadows()
{
  QPainterPath outline;
  outline.addRoundedRect(QRectF(0, 0, 1000, 500), 81, 81);
  edit::clearShadowCache();
  const double miss = medianMs([&] {
    edit::clearShadowCache();
    edit::shadowImage(outline, 25.2);
  });
  edit::shadowImage(outline, 25.2);
  std::vector<double> hits;
  for (int k = 0; k < 1000; ++k) hits.push_back(timeMs([&] { edit::shadowImage(outline, 25.2); }));
  std::printf("shadow picture of a 1000x500 frame: miss %.2f ms, hit %.4f ms\n\n", miss,
              median(hits));
}

void palette()
{
  const QImage image = picture(4000, 3000).convertToFormat(QImage::Format_RGBA8888);
  std::vector<std::string> out;
  const double ms = medianMs([&] {
    colorbg::extractPalette(image.constBits(), image.width(), image.height(), 6, 3, &out);
  });
  std::printf("extractPalette 4000x3000, 6 colours: %.2f ms (%zu colours)\n", ms, out.size());
}
}  // namespace

int main(int argc, char** argv)
{
  QGuiApplication app(argc, argv);
  if (argc > 1) g_runs = std::max(1, std::atoi(argv[1]));
  gpuPresets();
  cpuBranches();
  documents();
  shadows();
  palette();
  return 0;
}
