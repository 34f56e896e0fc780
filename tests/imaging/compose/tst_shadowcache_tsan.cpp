// The shadow table shared by the GUI thread and export threads, built with ThreadSanitizer:
// two threads drawing shadows of many sizes (so the table fills, empties and refills) and
// painting them must show no data race.

#include "imaging/compose/compositor.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <thread>

using namespace dravik::edit;

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  const auto work = [](int base) {
    QImage canvas(400, 300, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    for (int k = 0; k < 200; ++k) {
      QPainterPath path;
      path.addRoundedRect(QRectF(20, 20, 40 + (base + k) % 60, 30), 6, 6);
      drawShadow(painter, QRectF(0, 0, 400, 300), 10, {path});
    }
  };
  std::thread first(work, 0);
  std::thread second(work, 13);
  first.join();
  second.join();
  std::printf("shadow table: %d entries\n", shadowCacheSize());
  return shadowCacheSize() <= 25 ? 0 : 1;
}
