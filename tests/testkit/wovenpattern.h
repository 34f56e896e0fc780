#pragma once

#include <QImage>
#include <QSize>

#include <algorithm>

namespace dravik::testkit {

// A woven, noisy pattern like a textured wallpaper or a photo: stripes, a checkerboard and
// repeatable noise from `seed`, so that an erased box on it is filled from texture.
inline QImage wovenPattern(const QSize& size, quint32 seed,
                           QImage::Format format = QImage::Format_RGB32)
{
  QImage image(size, format);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      seed = seed * 1664525u + 1013904223u;
      const int n = int(seed >> 28) - 8;
      const int stripe = ((x + 2 * (y % 16)) / 8) % 2 ? 40 : 0;
      const int check = ((x / 24) + (y / 24)) % 2 ? 30 : 0;
      line[x] = qRgb(std::clamp(120 + stripe + n, 0, 255), std::clamp(140 + check + n, 0, 255),
                     std::clamp(90 + stripe / 2 + check + n, 0, 255));
    }
  }
  return image;
}

}  // namespace dravik::testkit
