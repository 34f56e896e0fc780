#pragma once

#include <QImage>

struct AVFrame;

namespace dravik::platform {

// The decoded frames behind the last few pictures the video reader handed out, by the picture's
// cache key. A writer given one of those pictures untouched encodes the decoder's own YUV
// planes instead of converting the picture back from RGB: the same picture, without two colour
// conversions and without their rounding. Any change to a picture (painting, a detach) gives it
// a new cache key, so a changed picture is never mistaken for its source. Thread-safe.
namespace decodedpictures {

// Keeps a reference to frame as the source of image; owner tells whose entries forget drops.
void remember(const void* owner, const QImage& image, const AVFrame* frame);
// A new reference to the frame image was converted from, or null; the caller frees it.
AVFrame* sourceOf(const QImage& image);
// Drops the owner's entries (a reader going away releases its decoder's buffers).
void forget(const void* owner);

}  // namespace decodedpictures

}  // namespace dravik::platform
