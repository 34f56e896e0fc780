#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QImageReader;
class QMimeData;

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

// The picture a clipboard or a drop carries as data rather than as files. Its encoded bytes go
// through the header check; a picture handed over already decoded (within this process) is
// taken as it is. Neither image nor error when it carries no picture at all.
ImageLoad readMimeImage(const QMimeData* data);
// Whether it carries a picture readMimeImage would look at (encoded or decoded).
bool carriesImage(const QMimeData* data);

// Titles for the message that says why a picture was not taken, where no file name fits.
QString imageRefusedTitle();
QString noClipboardImageText();

}  // namespace dravik
