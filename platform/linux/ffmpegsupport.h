#pragma once

#include "platform/linux/paddedimage.h"

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcMedia)

namespace dravik::platform {

// Quietens FFmpeg's own console output (the AAC encoder prints statistics at close) once per
// process; every media entry point calls it before touching the libraries.
void ensureFfmpeg();

// "FFmpeg：<step>失败（<reason>）" for a failed library call.
QString ffmpegError(const char* step, int code);

}  // namespace dravik::platform
