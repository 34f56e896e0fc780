#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QImageReader;

namespace dravik {

// The largest decoded picture the program takes in, in MiB: a 16384 × 16384 ARGB image. Camera
// photos fit with room to spare; a file whose header claims more is refused before decoding.
constexpr int kImageAllocationLimitMiB = 1024;

// Raises Qt's own decode limit (128 MiB by default) to the program's; called once at start.
void applyImageAllocationLimit();

// A decoded picture, or why there is none, in words for the user.
struct ImageLoad {
  QImage image;
  QString error;
  bool ok() const { return !image.isNull(); }
};

// The message for a picture of that size and bytes per pixel, or empty when it fits.
QString imageSizeError(const QSize& size, int bytesPerPixel = 4);

// Reads the header first and decodes only what fits the limit; EXIF orientation is applied.
ImageLoad readImage(QImageReader& reader);
ImageLoad readImageFile(const QString& path);
ImageLoad readImageData(const QByteArray& bytes, const QByteArray& format = {});

}  // namespace dravik
