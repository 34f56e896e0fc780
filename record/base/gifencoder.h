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
// The delay of the frames added from now on, clamped into 1..65535 hundredths.
void setDelay(Stream* stream, int delay);

// Hundredths of a second between two times of a GIF's timeline, taken from the rounded times
// themselves so that a run of delays adds up to the rounded span: at least 1.
int delayBetween(double fromMs, double toMs);

// RGBA frames, each with the time it starts to show. A frame is written once the next one's
// time says how long it shows, so whole-hundredth delays never add up to more or less than the
// frames' own times: a GIF lasts as long as the recording it shows, at any frame rate.
class TimedFrames {
 public:
  TimedFrames(Stream* stream, int width, int height);
  // 0, or -1 when writing the frame before this one failed.
  int add(const std::uint8_t* rgba, double startMs, std::string* error);
  // Writes the last frame, shown until endMs but for at least frameMs; 0 when none is held.
  int finish(double endMs, double frameMs, std::string* error);

 private:
  int writePending(double untilMs, std::string* error);

  Stream* m_stream;
  int m_width;
  int m_height;
  std::vector<std::uint8_t> m_pending;
  double m_pendingMs = 0.0;
  bool m_hasPending = false;
};

bool buildPalette(const std::uint8_t* pixels, int format, int width, int height, Quantized* out);
// LZW codes of the indices at minimum code size 8, packed least significant bit first.
std::vector<std::uint8_t> lzwEncode(const std::vector<std::uint8_t>& indices);

}  // namespace dravik::GifEncoder
