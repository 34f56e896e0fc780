#include "capture/stitch/rowledger.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace dravik {

namespace {

// As wide as the widest scroll bar a desktop draws (in device pixels at a ratio of 1).
constexpr int kBandPixels = 24;
// Kept rows are allocated this many bytes at a time.
constexpr size_t kBlockBytes = size_t(4) << 20;

// A print of 32-bit pixels: every bit of every pixel moves the result (alpha set where the
// format has none, so that what a grab leaves there does not count). Four lanes, each over every
// fourth pair of pixels, so that their multiplications overlap: the whole region is printed for
// every frame, and one chain would cost a multiplication's latency per pair.
uint64_t printPixels(const uchar* p, int count, quint32 alphaMask)
{
  constexpr uint64_t kMul = 0x9e3779b97f4a7c15ull;
  const uint64_t mask = (uint64_t(alphaMask) << 32) | alphaMask;
  uint64_t lane[4] = {0x243f6a8885a308d3ull ^ uint64_t(count), 0x13198a2e03707344ull,
                      0xa4093822299f31d0ull, 0x082efa98ec4e6c89ull};
  auto mix = [&](uint64_t& h, uint64_t w) {
    h = (h ^ (w | mask)) * kMul;
    h ^= h >> 29;
  };
  const size_t bytes = size_t(count) * 4;
  size_t at = 0;
  for (; at + 32 <= bytes; at += 32) {
    uint64_t w[4];
    std::memcpy(w, p + at, 32);
    mix(lane[0], w[0]);
    mix(lane[1], w[1]);
    mix(lane[2], w[2]);
    mix(lane[3], w[3]);
  }
  for (int i = 0; at + 8 <= bytes; at += 8, ++i) {
    uint64_t w;
    std::memcpy(&w, p + at, 8);
    mix(lane[i], w);
  }
  if (at < bytes) {
    quint32 a;
    std::memcpy(&a, p + at, 4);
    mix(lane[3], uint64_t(a) | (uint64_t(1) << 63));
  }
  uint64_t h = lane[0];
  for (int i = 1; i < 4; ++i) {
    h = (h ^ lane[i]) * 0xd6e8feb86659fd93ull;
    h ^= h >> 32;
  }
  return h;
}

bool readsAsArgb(QImage::Format f)
{
  return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
         f == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

void RowLedger::clear()
{
  *this = RowLedger();
}

void RowLedger::releasePixels()
{
  std::vector<std::unique_ptr<uchar[]>>().swap(m_blocks);
  std::unordered_map<RowPrint, uint32_t, PrintHash>().swap(m_index);
  m_failed = true;
}

qint64 RowLedger::bytes() const
{
  qint64 total = qint64(m_blocks.size()) * qint64(kBlockBytes);
  total += qint64(m_prints.size()) * qint64(sizeof(RowPrint) * 3);
  total += qint64(m_frameDowns.size()) * 2 * qint64(sizeof(int));
  for (const View& v : m_views) total += qint64(v.rows.size() * sizeof(uint32_t) + sizeof(View));
  return total;
}

const uchar* RowLedger::pixels(uint32_t row) const
{
  const size_t rowBytes = size_t(m_region.width()) * 4;
  return m_blocks[row / m_rowsPerBlock].get() + size_t(row % m_rowsPerBlock) * rowBytes;
}

bool RowLedger::begin(const QImage& first, const QRect& region)
{
  clear();
  if (first.isNull() || region.isEmpty() || !first.rect().contains(region)) {
    m_failed = true;
    return false;
  }
  m_region = region;
  const double ratio = first.devicePixelRatio() > 0 ? first.devicePixelRatio() : 1.0;
  m_band = std::clamp(int(kBandPixels * ratio + 0.5), 1, std::max(1, region.width() / 6));
  m_rowsPerBlock = std::max<size_t>(1, kBlockBytes / (size_t(region.width()) * 4));
  try {
    View view;
    if (!readRows(first, view.rows)) return false;
    view.wheelKnown = true;
    m_views.push_back(std::move(view));
    m_frames = 1;
    m_frameDowns.assign(1, 0);
    m_frameUps.assign(1, 0);
    m_handsOn.clear();
    return true;
  } catch (const std::bad_alloc&) {
    m_failed = true;
    return false;
  }
}

void RowLedger::add(const QImage& frame, const LongCaptureStitcher::WheelSince& wheel,
                    bool repeatsLast)
{
  if (m_failed || m_views.empty()) return;
  try {
    if (repeatsLast)
      m_scratch = m_views.back().rows;
    else if (!readRows(frame, m_scratch))
      return;
    const int notches = wheel.known ? wheel.down - wheel.up : 0;
    const int index = m_frames++;
    m_frameDowns.push_back(wheel.known ? wheel.down : 0);
    m_frameUps.push_back(wheel.known ? wheel.up : 0);
    m_wheelWatched = m_wheelWatched && wheel.known;
    if (wheel.buttonOrKey) m_handsOn.push_back(index);
    View& last = m_views.back();
    // A frame like the last after a button or key may show the page elsewhere: blank rows look
    // the same wherever they stand. It begins a view of its own, which the notches do not tie to
    // the one before.
    if (m_scratch == last.rows && !wheel.buttonOrKey) {
      if (last.frames == 1)
        last.notchesSecond += notches;
      else
        last.notchesLater += notches;
      ++last.frames;
      last.wheelKnown = last.wheelKnown && wheel.known;
      if (wheel.known) {
        last.downs += wheel.down;
        last.ups += wheel.up;
      }
      return;
    }
    View view;
    view.firstFrame = index;
    view.notchesIn = notches;
    view.wheelKnown = wheel.known;
    if (wheel.known) {
      view.downs = wheel.down;
      view.ups = wheel.up;
    }
    view.rows = m_scratch;
    m_views.push_back(std::move(view));
    if (bytes() > m_byteLimit) m_failed = true;
  } catch (const std::bad_alloc&) {
    m_failed = true;
  }
}

bool RowLedger::readRows(const QImage& frame, std::vector<uint32_t>& out)
{
  if (frame.isNull() || !frame.rect().contains(m_region)) {
    m_failed = true;
    return false;
  }
  const QImage* image = &frame;
  if (!readsAsArgb(frame.format())) {
    m_converted = frame.convertToFormat(QImage::Format_ARGB32);
    if (m_converted.isNull()) {
      m_failed = true;
      return false;
    }
    image = &m_converted;
  }
  const quint32 alphaMask = image->format() == QImage::Format_RGB32 ? 0xff000000u : 0u;
  const int w = m_region.width();
  const int band = m_band;
  const size_t rowBytes = size_t(w) * 4;
  out.resize(size_t(m_region.height()));
  for (int y = 0; y < m_region.height(); ++y) {
    const uchar* row = image->constScanLine(m_region.y() + y) + size_t(m_region.x()) * 4;
    RowPrint print;
    print.left = printPixels(row, band, alphaMask);
    print.mid = printPixels(row + size_t(band) * 4, std::max(0, w - 2 * band), alphaMask);
    print.right = printPixels(row + size_t(std::max(band, w - band)) * 4,
                              std::min(band, std::max(0, w - band)), alphaMask);
    const auto found = m_index.find(print);
    if (found != m_index.end()) {
      out[size_t(y)] = found->second;
      continue;
    }
    const uint32_t id = uint32_t(m_prints.size());
    if (size_t(id) / m_rowsPerBlock >= m_blocks.size())
      // Not cleared: every row is written before it is read.
      m_blocks.emplace_back(new uchar[m_rowsPerBlock * rowBytes]);
    uchar* kept = m_blocks.back().get() + size_t(id % m_rowsPerBlock) * rowBytes;
    std::memcpy(kept, row, rowBytes);
    if (alphaMask != 0)
      for (int x = 0; x < w; ++x) kept[size_t(x) * 4 + 3] = 0xff;
    m_prints.push_back(print);
    m_index.emplace(print, id);
    out[size_t(y)] = id;
  }
  return true;
}

}  // namespace dravik
