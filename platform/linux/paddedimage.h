#pragma once

#include <QImage>
#include <QSize>

namespace dravik::platform {

// Bytes FFmpeg may touch past the end of a picture row: its vector code reads and writes whole
// vectors, the last one running over the row's end (AV_INPUT_BUFFER_PADDING_SIZE).
constexpr int kFfmpegPadding = 64;

// A 32-bit picture that swscale may write into and read from directly: every row starts on a
// 64-byte boundary and keeps at least kFfmpegPadding bytes to spare after its pixels, the last
// row too, so nothing FFmpeg does past a row's end leaves the image. Null when out of memory.
// Plain memory work only: callers outside the media module make their pictures this way too.
QImage ffmpegImage(const QSize& size, QImage::Format format);
// True when a 32-bit image has that layout (whoever made it), so it can be lent to FFmpeg as it
// is; any other picture must be copied into a buffer of FFmpeg's own first.
bool isFfmpegReady(const QImage& image);
// The row length in bytes of a picture of that width with that layout.
int ffmpegStride(int width);

}  // namespace dravik::platform
