/*
 * Encodes pixel frames as an animated GIF, written to disk one frame at a time. open writes the
 * file header and returns a Stream, which is passed along until close writes the trailer and frees
 * it. addFrame chooses between the whole frame and the changed rectangle; either way
 * writeImageData lets buildPalette turn the pixels into palette indices and lzwEncode pack them,
 * then writes the finished block. The Stream carries delay, reference frame and failure mark
 * between calls. TimedFrames sits on top and holds a frame back until its duration is known, while
 * encodeFrames runs the whole sequence over a ready list.
 */
#include "record/base/gifencoder.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace dravik::GifEncoder {

// State of one open file, created by open and freed by close. The size is fixed at open, and
// addFrame refuses pixels of another size. The delay is in hundredths of a second and is read
// while a frame is written, so it must be set before that frame.
struct Stream {
  std::FILE* file = nullptr;
  int width = 0;
  int height = 0;
  int delay = 1;
  // Stays set once a write or flush has failed: later frames are refused and close reports the
  // failure, even if the disk has room again by then.
  bool writeFailed = false;
  // The last frame written, for RGBA input: later frames write only the rectangle that changed.
  std::vector<std::uint8_t> reference;
};

namespace {

// The error texts reach the user's messages: the program translates them in the context
// "GifEncoder" (gifEncoderErrorText), so they stay fixed strings without pieces appended.
const char* const kBadSize = QT_TRANSLATE_NOOP("GifEncoder", "GifEncoder: 帧尺寸非法");
const char* const kOpenFailed = QT_TRANSLATE_NOOP("GifEncoder", "GifEncoder: 打开输出文件失败");
const char* const kNoStream =
    QT_TRANSLATE_NOOP("GifEncoder", "GifEncoder: 流未初始化或帧数据为空");
const char* const kSizeMismatch = QT_TRANSLATE_NOOP("GifEncoder", "GifEncoder: 帧尺寸与流不一致");
const char* const kQuantizeFailed = QT_TRANSLATE_NOOP("GifEncoder", "GifEncoder: 帧量化失败");
const char* const kEmptyList = QT_TRANSLATE_NOOP("GifEncoder", "GifEncoder: 帧列表为空");
const char* const kListSizeMismatch = QT_TRANSLATE_NOOP("GifEncoder", "GifEncoder: 帧尺寸不一致");
const char* const kShortBuffer =
    QT_TRANSLATE_NOOP("GifEncoder", "GifEncoder: 帧像素缓冲不足（byteLength < width*height*bpp）");
const char* const kWriteFailed = QT_TRANSLATE_NOOP("GifEncoder", "GifEncoder: 写入输出文件失败");

int fail(std::string* error, const std::string& text) {
  if (error)
    *error = text;
  return -1;
}

// Low byte first, as GIF stores its 16-bit fields: 300 (0x012C) becomes 0x2C, 0x01. Higher bits
// are dropped, so values must fit 65535 before they get here.
void put16(std::vector<std::uint8_t>& out, int v) {
  out.push_back(std::uint8_t(v & 0xFF));
  out.push_back(std::uint8_t((v >> 8) & 0xFF));
}

// After a first failure nothing more is written, so no later block can follow a gap in the file.
bool writeBytes(Stream* s, const std::vector<std::uint8_t>& bytes) {
  if (s->writeFailed)
    return false;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), s->file) != bytes.size())
    s->writeFailed = true;
  return !s->writeFailed;
}

// Widens a pixel to 8 bits per channel. Rgb565 is read low byte first, and a full channel stays
// full: 31 * 255 / 31 = 255. The 10-bit channels are rounded, so 512 gives 128, and the 2-bit
// alpha becomes 0, 85, 170 or 255. Formats without alpha report 255; an unknown format value is
// read as RGBA.
inline void readPixel(const std::uint8_t* p, int format, int& r, int& g, int& b, int& a) {
  switch (format) {
    case Rgb565: {
      const int v = p[0] | (p[1] << 8);
      r = ((v >> 11) & 31) * 255 / 31;
      g = ((v >> 5) & 63) * 255 / 63;
      b = (v & 31) * 255 / 31;
      a = 255;
      return;
    }
    case Bgra8888:
      b = p[0], g = p[1], r = p[2], a = p[3];
      return;
    case Rgb888:
      r = p[0], g = p[1], b = p[2], a = 255;
      return;
    case Rgba1010102: {
      const std::uint32_t v = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) |
                              (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
      r = int(((v & 1023) * 255 + 511) / 1023);
      g = int((((v >> 10) & 1023) * 255 + 511) / 1023);
      b = int((((v >> 20) & 1023) * 255 + 511) / 1023);
      a = int((v >> 30) * 85);
      return;
    }
    default:
      r = p[0], g = p[1], b = p[2], a = p[3];
      return;
  }
}

// Histogram cells that will share one palette entry. A cell is a 15-bit number: five bits of red
// on top, then green, then blue.
struct Box {
  std::vector<int> cells;
  bool splittable = true;
};

inline int component(int cell, int axis) {
  return axis == 0 ? cell >> 10 : axis == 1 ? (cell >> 5) & 31 : cell & 31;
}

// Median cut places the boxes' means well for the colours that fill the frame, but a box that
// straddles two clusters sits between them. A few rounds of Lloyd's algorithm over the
// histogram's cells (each at the mean of its own pixels, weighted by their number) move every
// entry to the centre of the colours nearest to it.
void refinePalette(const std::vector<std::uint64_t>& count, const std::vector<std::uint64_t>& sumR,
                   const std::vector<std::uint64_t>& sumG, const std::vector<std::uint64_t>& sumB,
                   Quantized* q) {
  constexpr int kRounds = 8;
  struct Cell {
    float r, g, b;
    std::uint64_t n;
  };
  std::vector<Cell> cells;
  for (std::size_t c = 0; c < count.size(); ++c) {
    if (count[c] > 0) {
      const float n = float(count[c]);
      cells.push_back({float(sumR[c]) / n, float(sumG[c]) / n, float(sumB[c]) / n, count[c]});
    }
  }
  const int entries = q->paletteCount;
  if (entries < 2 || std::size_t(entries) >= cells.size())
    return;  // every colour has an entry of its own already
  std::vector<float> pal(std::size_t(entries) * 3);
  for (int i = 0; i < entries; ++i)
    for (int k = 0; k < 3; ++k)
      pal[std::size_t(i) * 3 + std::size_t(k)] = q->palette[i][k];
  std::vector<double> acc(std::size_t(entries) * 4);
  for (int round = 0; round < kRounds; ++round) {
    std::fill(acc.begin(), acc.end(), 0.0);
    for (const Cell& cell : cells) {
      int best = 0;
      float bestDistance = 1e30f;
      for (int i = 0; i < entries; ++i) {
        const float* p = &pal[std::size_t(i) * 3];
        const float dr = cell.r - p[0], dg = cell.g - p[1], db = cell.b - p[2];
        const float d = dr * dr + dg * dg + db * db;
        if (d < bestDistance)
          bestDistance = d, best = i;
      }
      // Four sums per entry: pixel weight, then weighted red, green and blue. A cell of 30 pixels
      // at red 100 and one of 10 pixels at red 200 move their entry to 5000 / 40 = 125.
      double* a = &acc[std::size_t(best) * 4];
      const double n = double(cell.n);
      a[0] += n, a[1] += n * cell.r, a[2] += n * cell.g, a[3] += n * cell.b;
    }
    for (int i = 0; i < entries; ++i) {
      const double* a = &acc[std::size_t(i) * 4];
      // An entry that no cell chose has no mean and keeps its place.
      if (a[0] > 0)
        for (int k = 0; k < 3; ++k)
          pal[std::size_t(i) * 3 + std::size_t(k)] = float(a[k + 1] / a[0]);
    }
  }
  for (int i = 0; i < entries; ++i)
    for (int k = 0; k < 3; ++k)
      q->palette[i][k] = std::uint8_t(std::clamp(int(std::lround(pal[std::size_t(i) * 3 + std::size_t(k)])), 0, 255));
}

// The palette entry nearest to a colour, looked up once per 2-2-2 bit neighbourhood of colours
// (6 bits per channel) and remembered: a per-frame table of 262144 entries filled on demand.
class NearestColour {
 public:
  // -1 marks a neighbourhood not looked up yet. Answers are remembered, so the palette must be
  // final before the first lookup, and the Quantized must outlive this object.
  explicit NearestColour(const Quantized& q) : m_q(q), m_table(std::size_t(1) << 18, -1) {}
  std::uint8_t operator()(int r, int g, int b) {
    const std::size_t key = std::size_t(((r >> 2) << 12) | ((g >> 2) << 6) | (b >> 2));
    std::int16_t& slot = m_table[key];
    // Searches from the middle of the neighbourhood, not from the colour that happened to ask
    // first, so the answer does not depend on pixel order: red 200 to 203 all search with 202.
    if (slot < 0)
      slot = std::int16_t(search((r & ~3) + 2, (g & ~3) + 2, (b & ~3) + 2));
    return std::uint8_t(slot);
  }

 private:
  int search(int r, int g, int b) const {
    int best = 0;
    int bestDistance = -1;
    for (int i = 0; i < m_q.paletteCount; ++i) {
      const int dr = r - m_q.palette[i][0], dg = g - m_q.palette[i][1], db = b - m_q.palette[i][2];
      const int d = dr * dr + dg * dg + db * db;
      if (bestDistance < 0 || d < bestDistance)
        bestDistance = d, best = i;
    }
    return best;
  }
  const Quantized& m_q;
  std::vector<std::int16_t> m_table;
};

// Quantises a block of pixels and writes it as one image at left, top of the canvas, with its own
// palette. The block is gathered in memory first, so a quantiser failure leaves the file
// untouched.
int writeImageData(Stream* s, const std::uint8_t* pixels, int format, int left, int top,
                   int width, int height, std::string* error) {
  auto q = std::make_unique<Quantized>();
  if (!buildPalette(pixels, format, width, height, q.get()))
    return fail(error, kQuantizeFailed);
  std::vector<std::uint8_t> out;
  out.reserve(16 + 768 + std::size_t(width) * height);
  out.insert(out.end(), {0x21, 0xF9, 0x04});
  // Both values ask for the picture to stay in place when the next one is drawn; the lowest bit
  // adds that a transparent index exists. Changed-rectangle frames depend on this, as their
  // transparent pixels show what was there before.
  out.push_back(q->hasTransparent ? 0x05 : 0x04);
  put16(out, s->delay);
  out.push_back(q->hasTransparent ? 0xFF : 0x00);
  out.push_back(0x00);
  out.push_back(0x2C);
  put16(out, left);
  put16(out, top);
  put16(out, width);
  put16(out, height);
  out.push_back(0x87);
  for (int i = 0; i < 256; ++i)
    out.insert(out.end(), {q->palette[i][0], q->palette[i][1], q->palette[i][2]});
  out.push_back(0x08);
  const std::vector<std::uint8_t> codes = lzwEncode(q->indices);
  // A block's length is one byte, so the codes go out in pieces of at most 255: 600 bytes become
  // 255, 255 and 90. The zero length after them ends the image.
  for (std::size_t at = 0; at < codes.size(); at += 255) {
    const std::size_t n = std::min<std::size_t>(255, codes.size() - at);
    out.push_back(std::uint8_t(n));
    out.insert(out.end(), codes.begin() + long(at), codes.begin() + long(at + n));
  }
  out.push_back(0x00);
  // Flushing per frame makes a full disk show up at the frame that hit it.
  if (!writeBytes(s, out) || std::fflush(s->file) != 0) {
    s->writeFailed = true;
    return fail(error, kWriteFailed);
  }
  return 0;
}

// Writes what changed against the stream's reference frame: the bounding rectangle of the
// changed pixels, with the unchanged ones inside it transparent so the previous frame shows
// through; a frame that changed nowhere becomes one transparent pixel. Returns 1 when the
// change is so large that the whole frame is cheaper, else addFrame's result.
int writeChangedPart(Stream* s, const std::uint8_t* pixels, std::string* error) {
  const int w = s->width, h = s->height;
  const std::size_t rowBytes = std::size_t(w) * 4;
  const std::uint8_t* ref = s->reference.data();
  auto rowDiffers = [&](int y) {
    return std::memcmp(pixels + std::size_t(y) * rowBytes, ref + std::size_t(y) * rowBytes,
                       rowBytes) != 0;
  };
  auto pixelDiffers = [&](std::size_t i) {
    return std::memcmp(pixels + i * 4, ref + i * 4, 3) != 0;
  };
  int top = 0;
  while (top < h && !rowDiffers(top))
    ++top;
  // The unchanged frame still needs an image of its own, because its delay has to pass; without it
  // the animation would run short.
  if (top == h) {
    const std::uint8_t clear[4] = {0, 0, 0, 0};
    return writeImageData(s, clear, Rgba8888, 0, 0, 1, 1, error);
  }
  int bottom = h - 1;
  while (bottom > top && !rowDiffers(bottom))
    --bottom;
  int left = w, right = -1;
  for (int y = top; y <= bottom; ++y) {
    const std::size_t row = std::size_t(y) * std::size_t(w);
    // Both scans stop at the edges found so far, since pixels inside them cannot widen the
    // rectangle.
    for (int x = 0; x < left; ++x)
      if (pixelDiffers(row + std::size_t(x))) {
        left = x;
        break;
      }
    for (int x = w - 1; x > right; --x)
      if (pixelDiffers(row + std::size_t(x))) {
        right = x;
        break;
      }
  }
  if (right < left)  // only the fourth bytes differ: nothing visible changed
    left = right = 0;
  const int cw = right - left + 1, ch = bottom - top + 1;
  // The rectangle is used up to 60 percent of the frame: of 100 by 100 pixels, 80 by 75 is still
  // written as a part, 80 by 76 is handed back. Nothing has been written yet, so the caller can go
  // on with the full frame.
  if ((long long)cw * ch * 10 > (long long)w * h * 6)
    return 1;
  // Zeroed pixels have alpha 0 and count as transparent in buildPalette; changed ones get 255,
  // whatever their own fourth byte says.
  std::vector<std::uint8_t> part(std::size_t(cw) * std::size_t(ch) * 4, 0);
  for (int y = 0; y < ch; ++y) {
    for (int x = 0; x < cw; ++x) {
      const std::size_t i = std::size_t(top + y) * std::size_t(w) + std::size_t(left + x);
      if (!pixelDiffers(i))
        continue;
      std::uint8_t* out = &part[(std::size_t(y) * std::size_t(cw) + std::size_t(x)) * 4];
      std::memcpy(out, pixels + i * 4, 3);
      out[3] = 255;
    }
  }
  return writeImageData(s, part.data(), Rgba8888, left, top, cw, ch, error);
}

}  // namespace

int bytesPerPixel(int format) {
  switch (format) {
    case Rgb565: return 2;
    case Rgb888: return 3;
    default: return 4;
  }
}

// Fills q with a palette and one index per pixel in four steps: a histogram of the opaque pixels,
// median cut over its cells, refinement, then dithering of the pixels onto the result. False means
// a missing buffer or an empty size; a frame without opaque pixels succeeds.
bool buildPalette(const std::uint8_t* pixels, int format, int width, int height,
                  Quantized* q) {
  const long long n = (long long)width * height;
  if (n < 1 || !pixels)
    return false;
  const int bpp = bytesPerPixel(format);
  std::vector<std::uint64_t> count(32768), sumR(32768), sumG(32768), sumB(32768);
  q->hasTransparent = false;
  for (long long i = 0; i < n; ++i) {
    int r, g, b, a;
    readPixel(pixels + i * bpp, format, r, g, b, a);
    // A GIF pixel is either transparent or opaque, so alpha from 16 up is ignored. The dithering
    // pass uses the same limit; if the two differed, index 255 could turn up without being
    // declared transparent.
    if (a < 16) {
      q->hasTransparent = true;
      continue;
    }
    // Red 200, green 100, blue 50 fall into cell 25 << 10 | 12 << 5 | 6 = 25990. The exact values
    // are summed beside the count, so palette entries become means of real colours.
    const int cell = ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
    ++count[cell];
    sumR[cell] += std::uint64_t(r);
    sumG[cell] += std::uint64_t(g);
    sumB[cell] += std::uint64_t(b);
  }
  const std::uint8_t transparentIndex = q->hasTransparent ? 255 : 0;
  q->indices.assign(std::size_t(n), transparentIndex);
  std::memset(q->palette, 0, sizeof q->palette);
  q->paletteCount = 0;

  Box all;
  for (int c = 0; c < 32768; ++c) {
    if (count[c] > 0)
      all.cells.push_back(c);
  }
  if (all.cells.empty()) {
    q->paletteCount = 1;
    return true;
  }

  const std::size_t limit = q->hasTransparent ? 255 : 256;
  std::vector<Box> boxes;
  boxes.push_back(std::move(all));
  while (boxes.size() < limit) {
    int best = -1;
    int bestRange = -1;
    int bestAxis = 0;
    // Picks the box with the widest spread along one channel, not the one with the most pixels, so
    // a small area of a different colour can still get an entry. Ties go to the earlier box, and
    // to red before green before blue.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const Box& box = boxes[i];
      if (!box.splittable || box.cells.size() < 2)
        continue;
      int lo[3] = {31, 31, 31};
      int hi[3] = {0, 0, 0};
      for (int cell : box.cells) {
        for (int axis = 0; axis < 3; ++axis) {
          const int v = component(cell, axis);
          lo[axis] = std::min(lo[axis], v);
          hi[axis] = std::max(hi[axis], v);
        }
      }
      int axis = 0;
      int range = hi[0] - lo[0];
      if (hi[1] - lo[1] > range)
        axis = 1, range = hi[1] - lo[1];
      if (hi[2] - lo[2] > range)
        axis = 2, range = hi[2] - lo[2];
      if (range > bestRange)
        best = int(i), bestRange = range, bestAxis = axis;
    }
    if (best < 0 || bestRange < 1)
      break;
    Box& box = boxes[std::size_t(best)];
    std::uint64_t perValue[32] = {};
    std::uint64_t total = 0;
    for (int cell : box.cells) {
      perValue[component(cell, bestAxis)] += count[cell];
      total += count[cell];
    }
    int median = 31;
    std::uint64_t cumulative = 0;
    // The median counts pixels, not cells. With 30 pixels at value 10 and 70 at value 20, the
    // running sum reaches half of 100 at 20; that is also the top value, so it is lowered to 19
    // and the box splits into 10 and 20.
    for (int v = 0; v < 32; ++v) {
      cumulative += perValue[v];
      if (cumulative * 2 >= total) {
        median = v;
        break;
      }
    }
    // When the cells at the top of the axis hold more than half of the box, the median is that
    // top value and the upper part would be empty; such a box would stay one colour, the mean
    // of a dominant colour and everything else in it (a bar of pure blue comes out purple).
    // It is split below the top value instead, which keeps the dominant colour exact.
    int top = 0;
    for (int cell : box.cells)
      top = std::max(top, component(cell, bestAxis));
    if (median >= top)
      median = top - 1;
    Box upper;
    std::vector<int> lower;
    for (int cell : box.cells)
      (component(cell, bestAxis) <= median ? lower : upper.cells).push_back(cell);
    if (lower.empty() || upper.cells.empty()) {
      box.splittable = false;
      continue;
    }
    // box refers into boxes, and push_back may move that storage, so box is updated before the
    // append and not used after it.
    box.cells = std::move(lower);
    boxes.push_back(std::move(upper));
  }

  q->paletteCount = int(boxes.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    std::uint64_t c = 0, r = 0, g = 0, b = 0;
    for (int cell : boxes[i].cells)
      c += count[cell], r += sumR[cell], g += sumG[cell], b += sumB[cell];
    q->palette[i][0] = std::uint8_t(r / c);
    q->palette[i][1] = std::uint8_t(g / c);
    q->palette[i][2] = std::uint8_t(b / c);
  }
  refinePalette(count, sumR, sumG, sumB, q);
  if (q->hasTransparent)
    q->palette[255][0] = q->palette[255][1] = q->palette[255][2] = 0;

  NearestColour nearest(*q);
  std::vector<float> errR(std::size_t(n), 0.f), errG(std::size_t(n), 0.f), errB(std::size_t(n), 0.f);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
      int r, g, b, a;
      readPixel(pixels + i * std::size_t(bpp), format, r, g, b, a);
      if (a < 16) {
        q->indices[i] = 255;
        continue;
      }
      // Only the lookup gets clamped values. The error is measured from the unclamped ones, so
      // what the clamp cut off is handed on too.
      const float v[3] = {r + errR[i], g + errG[i], b + errB[i]};
      const std::uint8_t index = nearest(std::clamp(int(v[0]), 0, 255),
                                         std::clamp(int(v[1]), 0, 255),
                                         std::clamp(int(v[2]), 0, 255));
      q->indices[i] = index;
      const float e[3] = {v[0] - q->palette[index][0], v[1] - q->palette[index][1],
                          v[2] - q->palette[index][2]};
      // The shares add up to one: an error of 16 gives 7 to the right, 3 below left, 5 below and 1
      // below right, all pixels the scan reaches later. Shares past an edge are dropped, as is
      // error that lands on a transparent pixel.
      auto spread = [&](std::size_t j, float share) {
        errR[j] += e[0] * share;
        errG[j] += e[1] * share;
        errB[j] += e[2] * share;
      };
      if (x + 1 < width)
        spread(i + 1, 7.f / 16.f);
      if (y + 1 < height) {
        const std::size_t below = i + std::size_t(width);
        if (x > 0)
          spread(below - 1, 3.f / 16.f);
        spread(below, 5.f / 16.f);
        if (x + 1 < width)
          spread(below + 1, 1.f / 16.f);
      }
    }
  }
  return true;
}

// Extends a prefix for as long as the table knows the run, then writes its code and stores the run
// with the next index added. 5, 5, 5 becomes 256, 5, 258, 257: the first pair is stored as 258 and
// used at once. Empty input gives just the clear and end codes.
std::vector<std::uint8_t> lzwEncode(const std::vector<std::uint8_t>& indices) {
  constexpr int kClear = 256, kEnd = 257, kFirst = 258;
  std::vector<std::uint8_t> out;
  out.reserve(indices.size() / 2 + 16);
  std::uint64_t bits = 0;
  int pending = 0;
  int width = 9;
  auto putCode = [&](int code) {
    bits |= std::uint64_t(code) << pending;
    pending += width;
    while (pending >= 8) {
      out.push_back(std::uint8_t(bits & 0xFF));
      bits >>= 8;
      pending -= 8;
    }
  };
  putCode(kClear);
  if (!indices.empty()) {
    // Prefixes stay below 4096, so the largest key is 4095 * 256 + 255 = 1048575, the last slot.
    std::vector<int> dict(1 << 20, -1);
    int next = kFirst;
    int prefix = indices[0];
    for (std::size_t i = 1; i < indices.size(); ++i) {
      const int c = indices[i];
      const int key = prefix * 256 + c;
      if (dict[std::size_t(key)] >= 0) {
        prefix = dict[std::size_t(key)];
        continue;
      }
      putCode(prefix);
      if (next < 4096) {
        dict[std::size_t(key)] = next++;
        // A decoder fills its table one entry behind the encoder, so the width grows one step
        // late: storing code 511 keeps 9 bits, storing 512 makes next 513 and switches to 10. At
        // any other moment the decoder would read the following codes at the wrong width.
        if (next == (1 << width) + 1 && width < 12)
          ++width;
      } else {
        // Codes end at 12 bits, so a full table is started afresh. The clear code goes out before
        // the width drops back, because the decoder still reads it at 12 bits.
        putCode(kClear);
        std::fill(dict.begin(), dict.end(), -1);
        next = kFirst;
        width = 9;
      }
      prefix = c;
    }
    putCode(prefix);
  }
  putCode(kEnd);
  if (pending > 0)
    out.push_back(std::uint8_t(bits & 0xFF));
  return out;
}

// Returns a stream the caller must end with close, or nullptr. The caller's error gets the fixed
// text alone; stderr also gets the path when the file cannot be opened.
Stream* open(int width, int height, int delay, const std::string& path, std::string* error) {
  auto failOpen = [&](const std::string& text, const std::string& detail) -> Stream* {
    if (error)
      *error = text;
    std::fprintf(stderr, "%s%s\n", text.c_str(), detail.c_str());
    return nullptr;
  };
  if (width < 1 || width > 65535 || height < 1 || height > 65535)
    return failOpen(kBadSize, std::string());
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file)
    return failOpen(kOpenFailed, " " + path);
  auto* s = new Stream;
  s->file = file;
  s->width = width;
  s->height = height;
  s->delay = std::clamp(delay, 1, 65535);
  std::vector<std::uint8_t> head = {'G', 'I', 'F', '8', '9', 'a'};
  put16(head, width);
  put16(head, height);
  head.insert(head.end(), {0x70, 0x00, 0x00, 0x21, 0xFF, 0x0B});
  for (char c : std::string("NETSCAPE2.0"))
    head.push_back(std::uint8_t(c));
  head.insert(head.end(), {0x03, 0x01, 0x00, 0x00, 0x00});
  writeBytes(s, head);  // a failure here surfaces at the first frame or at close
  return s;
}

int addFrame(Stream* s, const std::uint8_t* pixels, int format, int width, int height,
             std::string* error) {
  if (!s || !s->file || !pixels)
    return fail(error, kNoStream);
  if (width != s->width || height != s->height)
    return fail(error, kSizeMismatch);
  if (s->writeFailed)
    return fail(error, kWriteFailed);
  if (format != Rgba8888)
    return writeImageData(s, pixels, format, 0, 0, width, height, error);
  int written = s->reference.empty() ? 1 : writeChangedPart(s, pixels, error);
  if (written == 1)
    written = writeImageData(s, pixels, format, 0, 0, width, height, error);
  if (written != 0)
    return written;
  // Kept from the full picture even when only a part was written, since the next comparison needs
  // the whole canvas, and only after success.
  s->reference.assign(pixels, pixels + std::size_t(width) * std::size_t(height) * 4);
  return 0;
}

int close(Stream* s, std::string* error) {
  if (!s)
    return 0;
  bool ok = true;
  if (s->file) {
    ok = writeBytes(s, {0x3B});
    // fclose stands first so that it runs even when the trailer failed. It can also report
    // buffered data that did not reach the disk.
    ok = (std::fclose(s->file) == 0) && ok;
    s->file = nullptr;
  }
  delete s;
  return ok ? 0 : fail(error, kWriteFailed);
}

void setDelay(Stream* s, int delay) {
  if (s)
    s->delay = std::clamp(delay, 1, 65535);
}

// Frames at 0, 33.3, 66.7 and 100 ms round to 0, 3, 7 and 10, giving delays of 3, 4 and 3 that add
// up to 10; rounding each duration by itself would give 9.
int delayBetween(double fromMs, double toMs) {
  const long long from = std::llround(fromMs / 10.0);
  const long long to = std::llround(toMs / 10.0);
  return int(std::clamp(to - from, 1LL, 65535LL));
}

TimedFrames::TimedFrames(Stream* stream, int width, int height)
    : m_stream(stream), m_width(width), m_height(height) {}

int TimedFrames::writePending(double untilMs, std::string* error) {
  if (!m_hasPending)
    return 0;
  // Cleared before the write, so a frame that failed is not tried again by a later call.
  m_hasPending = false;
  setDelay(m_stream, delayBetween(m_pendingMs, untilMs));
  return addFrame(m_stream, m_pending.data(), Rgba8888, m_width, m_height, error);
}

// The new start time completes the held frame, which is written first. The new pixels are then
// copied, so the caller may reuse its buffer.
int TimedFrames::add(const std::uint8_t* rgba, double startMs, std::string* error) {
  if (!rgba)
    return fail(error, kNoStream);
  if (writePending(startMs, error) != 0)
    return -1;
  m_pending.assign(rgba, rgba + std::size_t(m_width) * std::size_t(m_height) * 4);
  m_pendingMs = startMs;
  m_hasPending = true;
  return 0;
}

// With the last frame at 100 ms, frameMs 40 and endMs 110, the frame is shown until 140 ms: a
// delay of 4. The stream stays open; closing it is left to its owner.
int TimedFrames::finish(double endMs, double frameMs, std::string* error) {
  return writePending(std::max(endMs, m_pendingMs + frameMs), error);
}

// The whole list is checked before the file is opened, so a bad frame anywhere in it creates no
// file.
int encodeFrames(const std::vector<Frame>& frames, int delay, const std::string& path,
                 std::string* error) {
  if (frames.empty())
    return fail(error, kEmptyList);
  const int w = frames.front().width, h = frames.front().height;
  if (w < 1 || w > 65535 || h < 1 || h > 65535)
    return fail(error, kBadSize);
  for (const Frame& f : frames) {
    if (f.width != w || f.height != h)
      return fail(error, kListSizeMismatch);
    if (!f.data || (long long)f.byteLength < (long long)w * h * bytesPerPixel(f.format))
      return fail(error, kShortBuffer);
  }
  Stream* s = open(w, h, delay, path, error);
  if (!s)
    return -1;
  for (const Frame& f : frames) {
    if (addFrame(s, f.data, f.format, w, h, error) != 0) {
      // close gets no error pointer here, so the message of the failed frame is kept.
      close(s, nullptr);
      return -1;
    }
  }
  return close(s, error);
}

}  // namespace dravik::GifEncoder
