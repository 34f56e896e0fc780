#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dravik::GifEncoder {

// Animated GIF89a writer: one palette of at most 256 colours per frame (median cut over a
// 5-5-5 histogram refined by k-means, Floyd-Steinberg dithering), every frame the same delay,
// looping forever. RGBA frames after the first write only the rectangle that changed, with
// unchanged pixels transparent.
// Plain procedural code without Qt; every write to the file is checked, so a full disk is
// reported by addFrame or close instead of leaving a silently short file.

// How a pixel buffer is laid out; rows follow each other without padding.
enum PixelFormat : int {
  Rgb565 = 1,
  Rgba8888 = 2,
  Bgra8888 = 3,
  Rgb888 = 4,
  Rgba1010102 = 9,
};

struct Stream;

struct Frame {
  const std::uint8_t* data = nullptr;
  int width = 0;
  int height = 0;
  int format = Rgba8888;
  int byteLength = 0;
};

// Per-frame quantiser result; exposed for tests of the palette rules.
struct Quantized {
  std::vector<std::uint8_t> indices;
  std::uint8_t palette[256][3] = {};
  int paletteCount = 0;
  bool hasTransparent = false;
};

int bytesPerPixel(int format);
Stream* open(int width, int height, int delay, const std::string& path, std::string* error);
int addFrame(Stream* stream, const std::uint8_t* pixels, int format, int width, int height,
             std::string* error);
// Writes the trailer and closes the file; -1 when any write of the stream failed. Frees the
// stream in every case.
int close(Stream* stream, std::string* error);
int encodeFrames(const std::vector<Frame>& frames, int delay, const std::string& path,
                 std::string* error);

bool buildPalette(const std::uint8_t* pixels, int format, int width, int height, Quantized* out);
// LZW codes of the indices at minimum code size 8, packed least significant bit first.
std::vector<std::uint8_t> lzwEncode(const std::vector<std::uint8_t>& indices);

}  // namespace dravik::GifEncoder
