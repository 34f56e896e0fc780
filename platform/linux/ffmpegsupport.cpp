#include "platform/linux/ffmpegsupport.h"

#include <QCoreApplication>

extern "C" {
#include <libavcodec/defs.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
}

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <mutex>

namespace dravik::platform {

void ensureFfmpeg()
{
  static std::once_flag once;
  std::call_once(once, [] { av_log_set_level(AV_LOG_ERROR); });
}

QString ffmpegError(const char* step, int code)
{
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return QCoreApplication::translate("Platform", "FFmpeg：%1失败（%2）")
      .arg(QCoreApplication::translate("Platform", step), QString::fromUtf8(text));
}

namespace {
constexpr int kRowAlign = 64;
static_assert(kFfmpegPadding >= AV_INPUT_BUFFER_PADDING_SIZE);

void freeImageBuffer(void* data)
{
  std::free(data);
}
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
  QImage image(static_cast<uchar*>(data), size.width(), size.height(), stride, format,
               freeImageBuffer, data);
  if (image.isNull()) std::free(data);
  return image;
}

bool isFfmpegReady(const QImage& image)
{
  return !image.isNull() && image.depth() == 32 && quintptr(image.constBits()) % kRowAlign == 0 &&
         image.bytesPerLine() % kRowAlign == 0 &&
         image.bytesPerLine() >= qsizetype(image.width()) * 4 + kFfmpegPadding;
}

}  // namespace dravik::platform
