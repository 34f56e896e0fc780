#pragma once

#include <QImage>
#include <QLoggingCategory>
#include <QSize>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcMedia)

namespace dravik::platform {

// Quietens FFmpeg's own console output (the AAC encoder prints statistics at close) once per
// process; every media entry point calls it before touching the libraries.
void ensureFfmpeg();

// "FFmpeg：<step>失败（<reason>）" for a failed library call.
QString ffmpegError(const char* step, int code);

// Bytes FFmpeg may touch past the end of a picture row: its vector code reads and writes whole
// vectors, the last one running over the row's end (AV_INPUT_BUFFER_PADDING_SIZE).
constexpr int kFfmpegPadding = 64;

// A 32-bit picture that swscale may write into and read from directly: every row starts on a
// 64-byte boundary and keeps at least kFfmpegPadding bytes to spare after its pixels, the last
// row too, so nothing FFmpeg does past a row's end leaves the image. Null when out of memory.
QImage ffmpegImage(const QSize& size, QImage::Format format);
// True when a 32-bit image has that layout (whoever made it), so it can be lent to FFmpeg as it
// is; any other picture must be copied into a buffer of FFmpeg's own first.
bool isFfmpegReady(const QImage& image);
// The row length in bytes of a picture of that width with that layout.
int ffmpegStride(int width);

}  // namespace dravik::platform
