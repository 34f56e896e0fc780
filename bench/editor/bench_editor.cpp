// Prints what the image editor's canvas costs on this machine: open to first paint at 1080p
// and 4K, a full repaint with a background and 50 shapes, one stitch nudge (erase caches
// rebuilt), the flattened result at 4K, one background-slider step and the resident memory
// after 30 image-changing steps at 4K. Run with QT_QPA_PLATFORM=offscreen.

#include "annotation/annotationeditor.h"
#include "editor/editcanvas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <vector>

using dravik::ui::EditCanvas;

namespace {

// Reads the kernel's figure, which is in kB, and cuts it to whole MB: "VmRSS: 204800 kB" gives
// 200. Returns -1 when the file cannot be opened or has no such line.
qint64 residentMb()
{
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
  return -1;
}

QImage photo(int w, int h)
{
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  QLinearGradient g(0, 0, w, h);
  g.setColorAt(0, QColor(30, 90, 160));
  g.setColorAt(1, QColor(230, 180, 90));
  p.fillRect(img.rect(), g);
  // The steps wrap around the picture's size, so the patches scatter the same way on each call: at
  // 1920 wide, i = 20 lands at x = 1940 % 1920 = 20. Patches over the right or bottom edge are
  // clipped.
  for (int i = 0; i < 200; ++i)
    p.fillRect(QRect((i * 97) % w, (i * 53) % h, 60, 40), QColor::fromHsv(i * 7 % 360, 120, 220));
  return img;
}

// Needs at least one run. For an even number it takes the upper of the two middle values, so ten
// runs report the sixth smallest.
template <typename F>
double medianMs(int runs, F&& f)
{
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer t;
    t.start();
    f();
    times.push_back(t.nsecsElapsed() / 1e6);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// Rendering into a pixmap paints the whole widget before returning, whereas update() would only
// queue a paint for an event loop that never runs here. Allocating the pixmap is part of the
// measured time.
void paintOnce(QWidget& w)
{
  QPixmap target(w.size());
  w.render(&target);
}

void addShapes(EditCanvas& canvas, int n)
{
  QStringList shapes;
  // Ten shapes to a row, 150 apart: i = 37 goes to x = 40 + 7 * 150 = 1090, y = 40 + 3 * 150 =
  // 490. Fifty shapes end at 1510x720, inside a 1080p picture.
  for (int i = 0; i < n; ++i)
    shapes << QStringLiteral(R"({"type":"rect","x":%1,"y":%2,"w":120,"h":80,"color":"#FF3B30","thickness":4})")
                  .arg(40 + (i % 10) * 150)
                  .arg(40 + (i / 10) * 150);
  // The shapes go straight into the annotation editor, so the canvas is told to reload afterwards.
  canvas.annotationEditor().restore("[" + shapes.join(',') + "]", "{}", {}, 0);
  canvas.reloadDocument();
}

}  // namespace

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  EditCanvas canvas;
  canvas.resize(1280, 800);
  canvas.show();

  for (QSize size : {QSize(1920, 1080), QSize(3840, 2160)}) {
    const QImage image = photo(size.width(), size.height());
    const double ms = medianMs(5, [&] {
      canvas.setImage(image);
      paintOnce(canvas);
    });
    std::printf("open to first paint %dx%d: %.1f ms\n", size.width(), size.height(), ms);
  }

  canvas.setImage(photo(1920, 1080));
  canvas.document().background.type = dravik::edit::BackgroundType::Color;
  canvas.refreshLayout(true);
  addShapes(canvas, 50);
  std::printf("full repaint, colour background and 50 shapes, 1920x1080: %.1f ms\n",
              medianMs(10, [&] { paintOnce(canvas); }));

  canvas.setImage(photo(1920, 1080));
  canvas.addStitchImage(photo(800, 600), EditCanvas::Right);
  std::printf("one stitch nudge (erase caches rebuilt): %.1f ms\n", medianMs(10, [&] {
                // sendEvent delivers the key directly and returns once it is handled, so the time
                // covers the handling; no paint is requested here.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
                QApplication::sendEvent(&canvas, &press);
              }));

  canvas.setImage(photo(3840, 2160));
  canvas.document().background.type = dravik::edit::BackgroundType::Color;
  canvas.refreshLayout(true);
  addShapes(canvas, 50);
  std::printf("renderedImage 3840x2160 with background and 50 shapes: %.1f ms\n",
              medianMs(5, [&] { (void)canvas.renderedImage(); }));

  std::printf("one background-slider step at 4K (snapshot, change, layout, repaint): %.1f ms\n",
              medianMs(10, [&] {
                // The snapshot comes before the change so that it holds the old padding. Padding
                // grows by one in each run, so each step has a new layout to work out.
                canvas.pushUndo(QStringLiteral("bg-padding"));
                canvas.document().background.padding += 1;
                canvas.refreshLayout(true);
                paintOnce(canvas);
              }));

  canvas.setImage(photo(3840, 2160));
  // Measured once the picture is loaded, so the growth printed below covers the steps alone. As a
  // yardstick, one 3840x2160 picture at 4 bytes a pixel takes about 32 MB, so 30 full copies would
  // need some 950 MB.
  const qint64 before = residentMb();
  for (int i = 0; i < 30; ++i) (i % 2 ? canvas.rotateLeft() : canvas.flipHorizontal());
  std::printf("resident memory after 30 image-changing steps at 4K: %lld MB (%+lld MB, %d "
              "snapshots)\n",
              residentMb(), residentMb() - before, canvas.canvasUndoDepth());
  return 0;
}
