/*
 * Tries the region detector on a live grab of the primary display and draws the outcome into a
 * picture. It asks for candidates at 40 evenly spread points, outlines the first candidate at each
 * hit and puts a red cross on each miss. Finding nothing is not a failure: once the grab has
 * worked, the result depends only on whether the picture was saved.
 */
#include "app/probes/probeconsole.h"
#include "app/probes/probeentries.h"
#include "app/probes/probesupport.h"
#include "capture/overlay/regiondetector.h"

#include <QPainter>
#include <QTextStream>

#include <algorithm>

namespace dravik::probes {

QColor detectMarkColor(int candidates, int alpha)
{
  // More candidates shift the colour from blue to green: one gives green 130 and blue 190, while
  // five or more reach the cap with green 255 and blue 128.
  const int g = std::min(90 + 40 * candidates, 255);
  return QColor(0, g, 255 - g / 2, alpha);
}

int detectProbe(const QStringList& args)
{
  QTextStream& out = probeOut();
  const QString path = optionValue(args, QStringLiteral("--detect-probe"));
  if (path.isEmpty()) return printUsage(QStringLiteral("--detect-probe <out.png>"));
  platform::CaptureResult result;
  if (!grabScreenOrSay(&result, QStringLiteral("没有屏幕录制权限"))) return 3;
  const platform::CapturedDisplay* primary = primaryDisplay(result);
  if (!primary) {
    out << "没有主显示器\n";
    out.flush();
    return 3;
  }

  RegionDetector detector;
  detector.setImage(primary->image);
  const double d = primary->devicePixelRatio;
  QImage marked = primary->image.convertToFormat(QImage::Format_ARGB32);
  // The marks are scaled to device pixels by hand below; with the display's ratio left on the
  // image, the painter would scale them a second time.
  marked.setDevicePixelRatio(1);
  QPainter p(&marked);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = primary->geometry.width();
  const double h = primary->geometry.height();
  int points = 0;
  int hits = 0;
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 8; ++column) {
      ++points;
      // The middle of each cell, so no point lies on the screen's edge: on a width of 1920 the
      // columns run from 120 to 1800.
      const QPointF at(w * (column + 0.5) / 8, h * (row + 0.5) / 5);
      // The detector is asked in logical coordinates, but the drawing needs device pixels: at a
      // ratio of 2, x 120 is drawn at 240.
      const QPointF dot = at * d;
      const QList<QRectF> candidates = detector.candidatesAt(at);
      if (!candidates.isEmpty()) {
        ++hits;
        const int n = int(candidates.size());
        p.setPen(QPen(detectMarkColor(n, 230), 3));
        p.setBrush(Qt::NoBrush);
        const QRectF first = candidates.first();
        p.drawRect(QRectF(first.topLeft() * d, first.size() * d));
        p.setBrush(detectMarkColor(n, 220));
        p.drawEllipse(dot, 5, 5);
      } else {
        p.setPen(QPen(QColor(255, 0, 0, 220), 3));
        p.drawLine(dot + QPointF(-12, -12), dot + QPointF(12, 12));
        p.drawLine(dot + QPointF(-12, 12), dot + QPointF(12, -12));
      }
    }
  }
  // The painter must let go of the image before it is saved.
  p.end();
  const bool saved = marked.save(path);
  out << QStringLiteral("识别点 %1/%2 有结果；栅格 %3x%4 构建 %5 ms；%6\n")
             .arg(hits)
             .arg(points)
             .arg(detector.gridWidth())
             .arg(detector.gridHeight())
             .arg(detector.buildMs())
             .arg(saved ? QStringLiteral("saved=") + path : QStringLiteral("保存失败"));
  out.flush();
  return saved ? 0 : 1;
}

}  // namespace dravik::probes
