/*
 * Supplies cursors of two kinds: platform shapes for handles and a brush cursor painted pixel by
 * pixel. brushCursor renders the image in device pixels, then asks brushCursorHotspot for its
 * centre in logical pixels. Image and hotspot must be given the same ratio, and both treat a ratio
 * of zero or less as 1.
 */
#include "ui/kit/cursors.h"

#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace dravik::ui {

namespace {

// The platform's cursor per handle kind (0 move, 1 grab, 2 and 3 diagonals, 4 horizontal,
// 5 vertical). On this platform a grab shows the move arrows as well.
QCursor handleCursor(int kind)
{
  switch (kind) {
    case 0:
    case 1:
      return QCursor(Qt::SizeAllCursor);
    case 2:
      return QCursor(Qt::SizeFDiagCursor);
    case 3:
      return QCursor(Qt::SizeBDiagCursor);
    case 4:
      return QCursor(Qt::SizeHorCursor);
    case 5:
      return QCursor(Qt::SizeVerCursor);
    default:
      return QCursor(Qt::ArrowCursor);
  }
}

}  // namespace

// ClosedHandCursor is the one shape that changes, to SizeAllCursor; the others come back as the
// shape passed in.
QCursor makeCursor(Qt::CursorShape shape)
{
  switch (shape) {
    case Qt::SizeVerCursor:
      return handleCursor(5);
    case Qt::SizeHorCursor:
      return handleCursor(4);
    case Qt::SizeBDiagCursor:
      return handleCursor(3);
    case Qt::SizeFDiagCursor:
      return handleCursor(2);
    case Qt::SizeAllCursor:
      return handleCursor(0);
    case Qt::ClosedHandCursor:
      return handleCursor(1);
    default:
      return QCursor(shape);
  }
}

QImage brushCursorImage(double diameter, const QColor& color, double fillOpacity,
                        double devicePixelRatio)
{
  const double r = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  // Sizes are in device pixels. Diameter 10 at ratio 2 gives D 20, R 10, arm end L 18, arm start G
  // 11.5, H 21 and an image of S 43. S is odd, so one pixel lies exactly on the centre.
  const int D = std::clamp(int(std::lround(diameter * r)), 1, 200);
  const double R = D / 2.0;
  const double L = std::max(6.0, double(std::lround(9 * r)));
  const double G = R >= 3 ? R + 1.5 : 0.0;
  const double T = R >= 3 ? std::min(std::clamp(R * 0.5, 3.0, 8.0), R - 2) : 0.0;
  const int H = int(std::min(127.0, std::ceil(std::max(L + 1, R + 3)) + 2));
  const int S = 2 * H + 1;
  QImage image(S, S, QImage::Format_ARGB32_Premultiplied);
  const double c = H + 0.5;
  const double A = std::clamp(fillOpacity, 0.0, 1.0) * color.alpha() / 255.0;
  const double W = std::clamp(R * 0.5, 1.0, 2.0);
  const int Y = (299 * color.red() + 587 * color.green() + 114 * color.blue()) / 1000;
  // The rim contrasts with the brush: pure red has Y 76 and gets a white rim, white has Y 255 and
  // gets a black one.
  const double K = Y <= 140 ? 1.0 : 0.0;
  const double cr = color.red() / 255.0, cg = color.green() / 255.0, cb = color.blue() / 255.0;
  auto clamp01 = [](double v) { return std::clamp(v, 0.0, 1.0); };
  for (int y = 0; y < S; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < S; ++x) {
      const double dx = x + 0.5 - c;
      const double dy = y + 0.5 - c;
      const double d = std::sqrt(dx * dx + dy * dy);
      double pr = 0, pg = 0, pb = 0, pa = 0;
      // Source-over blending of a grey value; pr, pg and pb are premultiplied by pa throughout, as
      // the image format requires.
      auto over = [&](double value, double t) {
        pr = value * t + pr * (1 - t);
        pg = value * t + pg * (1 - t);
        pb = value * t + pb * (1 - t);
        pa = t + pa * (1 - t);
      };
      const double cov = clamp01(R - d + 0.5);
      if (cov > 0) {
        pa = A * cov;
        pr = cr * pa;
        pg = cg * pa;
        pb = cb * pa;
        // A band W wide inside the edge is nearly opaque, so the outline shows even at zero fill
        // opacity.
        double t = std::min(cov, clamp01(d - (R - W) + 0.5)) * 0.95;
        if (t > 0) {
          pr = cr * t + pr * (1 - t);
          pg = cg * t + pg * (1 - t);
          pb = cb * t + pb * (1 - t);
          pa = t + pa * (1 - t);
        }
        if (R >= 3) {
          t = std::min(cov, clamp01(d - (R - 1) + 0.5)) * 0.55;
          if (t > 0) over(K, t);
        }
      }
      const double ax = std::abs(dx), ay = std::abs(dy);
      if (T > 0 && ((ay < 0.75 && ax <= T) || (ax < 0.75 && ay <= T))) {
        // This equals blending black at 40 percent over the pixel, for the small centre cross.
        pr *= 0.6;
        pg *= 0.6;
        pb *= 0.6;
        pa = pa * 0.6 + 0.4;
      }
      // dx and dy are whole numbers, so the 0.75 limit selects a black line one pixel wide and the
      // 1.75 limit below adds a white pixel on either side.
      if ((ay < 0.75 && G <= ax && ax <= L) || (ax < 0.75 && G <= ay && ay <= L)) {
        pr = pg = pb = 0;
        pa = 1;
      } else if ((ay < 1.75 && G - 1 <= ax && ax <= L + 1) ||
                 (ax < 1.75 && G - 1 <= ay && ay <= L + 1)) {
        pr = pg = pb = pa = 1;
      }
      auto channel = [](double v) { return int(std::lround(std::min(v, 1.0) * 255)); };
      line[x] = qRgba(channel(pr), channel(pg), channel(pb), channel(pa));
    }
  }
  image.setDevicePixelRatio(r);
  return image;
}

int brushCursorHotspot(int imageWidth, double devicePixelRatio)
{
  const double r = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  // A width of 43 at ratio 2 gives 21 / 2 = 10.5, rounded to 11.
  return int(std::lround(((imageWidth - 1) / 2) / r));
}

QCursor brushCursor(double diameter, const QColor& color, double fillOpacity,
                    double devicePixelRatio)
{
  const QImage image = brushCursorImage(diameter, color, fillOpacity, devicePixelRatio);
  const int hot = brushCursorHotspot(image.width(), devicePixelRatio);
  return QCursor(QPixmap::fromImage(image), hot, hot);
}

}  // namespace dravik::ui
