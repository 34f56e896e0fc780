/*
 * Sets FFmpeg's process-wide log level and turns its error codes into translated messages.
 */
#include "platform/linux/ffmpegsupport.h"

#include <QCoreApplication>

extern "C" {
#include <libavcodec/defs.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
}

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
  // Fills in a generic text even for a code FFmpeg doesn't know, so the message still has a
  // reason.
  av_strerror(code, text, sizeof text);
  return QCoreApplication::translate("Platform", "FFmpeg：%1失败（%2）")
      .arg(QCoreApplication::translate("Platform", step), QString::fromUtf8(text));
}

// Stops the build if FFmpeg ever needs more padding than our buffers reserve.
static_assert(kFfmpegPadding >= AV_INPUT_BUFFER_PADDING_SIZE);

}  // namespace dravik::platform
