// Times the capture overlay on synthetic screens: from construction to the end of the first
// paint, then a full repaint and the partial repaint of a hover move. Runs on whatever Qt
// platform is set (offscreen by default).
#include "capture/overlay/captureoverlay.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace dravik;

namespace {

QImage desktop(int w, int h)
{
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(236, 238, 242));
  QPainter p(&image);
  for (int i = 0; i < 40; ++i) {
    const QRect r((i * 97) % (w - 300), (i * 53) % (h - 200), 120 + (i * 37) % 300,
                  60 + (i * 29) % 200);
    p.fillRect(r, QColor::fromHsv((i * 31) % 360, 120, 90 + (i * 13) % 150));
  }
  return image;
}

// Paints happen on the next event loop pass; a watcher records when the first one ends.
class PaintWatch : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject* o, QEvent* e) override
  {
    if (e->type() == QEvent::Paint) painted = true;
    return QObject::eventFilter(o, e);
  }
};

double median(std::vector<double> v)
{
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void run(int w, int h)
{
  platform::CapturedDisplay d;
  d.id = 1;
  d.geometry = QRect(0, 0, w, h);
  d.image = desktop(w, h);
  const SettingsConfig settings = SettingsConfig::defaults();

  std::vector<double> construct, firstPaint, fullRepaint, hover;
  for (int round = 0; round < 5; ++round) {
    QElapsedTimer clock;
    clock.start();
    ui::CaptureOverlay overlay(d, settings, nullptr);
    construct.push_back(clock.nsecsElapsed() / 1e6);
    PaintWatch watch;
    overlay.installEventFilter(&watch);
    overlay.show();
    while (!watch.painted) QCoreApplication::processEvents();
    firstPaint.push_back(clock.nsecsElapsed() / 1e6);

    clock.restart();
    overlay.repaint();
    fullRepaint.push_back(clock.nsecsElapsed() / 1e6);

    // A hover move over the screen: snap candidates, magnifier and the partial repaint.
    clock.restart();
    for (int i = 0; i < 20; ++i) {
      const QPointF p(100 + i * 7, 100 + i * 5);
      QMouseEvent move(QEvent::MouseMove, p, overlay.mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      QCoreApplication::sendEvent(&overlay, &move);
      QCoreApplication::processEvents();
    }
    hover.push_back(clock.nsecsElapsed() / 1e6 / 20);
  }
  std::printf(
      "%4dx%-4d  constructed %7.1f ms   first paint %7.1f ms   full repaint %6.1f ms   "
      "hover move %6.2f ms\n",
      w, h, median(construct), median(firstPaint), median(fullRepaint), median(hover));
}

}  // namespace

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::printf("Capture overlay, median of 5 (platform %s)\n",
              qPrintable(QGuiApplication::platformName()));
  run(1920, 1080);
  run(3840, 2160);
  return 0;
}
