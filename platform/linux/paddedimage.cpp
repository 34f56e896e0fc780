#include "platform/linux/paddedimage.h"

#include "platform/ivideowriter.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace dravik::platform {

namespace {
constexpr int kRowAlign = 64;
}  // namespace

int ffmpegStride(int width)
{
  const qint64 bytes = qint64(std::max(width, 0)) * 4 + kFfmpegPadding;
  return int(std::min<qint64>((bytes + kRowAlign - 1) / kRowAlign * kRowAlign, INT_MAX));
}

QImage ffmpegImage(const QSize& size, QImage::Format format)
{
  if (size.isEmpty() || size.width() > (INT_MAX - kFfmpegPadding) / 4 - kRowAlign) return {};
  const int stride = ffmpegStride(size.width());
  void* data = std::aligned_alloc(kRowAlign, size_t(stride) * size_t(size.height()));
  if (!data) return {};
  // The C library's own free releases the pixels: a picture made inside the media module can
  // outlive the module, and must not call back into it.
  QImage image(static_cast<uchar*>(data), size.width(), size.height(), stride, format, std::free,
               data);
  if (image.isNull()) std::free(data);
  return image;
}

bool isFfmpegReady(const QImage& image)
{
  return !image.isNull() && image.depth() == 32 && quintptr(image.constBits()) % kRowAlign == 0 &&
         image.bytesPerLine() % kRowAlign == 0 &&
         image.bytesPerLine() >= qsizetype(image.width()) * 4 + kFfmpegPadding;
}

QImage writerImage(const QSize& size, QImage::Format format)
{
  QImage image = ffmpegImage(size, format);
  return image.isNull() ? QImage(size, format) : image;
}

}  // namespace dravik::platform
