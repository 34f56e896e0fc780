/*
 * Stores the grey rows of a stitched page in one flat buffer that grows upwards and downwards,
 * with a known flag, a cached print and a write flag per row. A canvas row lies at row - origin in
 * cells but at row - top in the per-row vectors. Callers widen the range with ensureRange, then
 * fill it with writeRows. Changing which rows are known marks the prefix counts dirty, and
 * allKnown rebuilds them when next asked.
 */
#include "capture/stitch/stitchcanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <stdexcept>

namespace dravik {

namespace {
constexpr int kSpareRows = 2048;

// A product's low bits depend only on its factors' low bits, so the shift feeds high bits back
// down.
uint64_t mixed(uint64_t h, uint64_t v)
{
  h = (h ^ v) * 0x9fb21c651e98df25ull;
  return h ^ (h >> 29);
}
}  // namespace

uint64_t cellsPrint(const uint8_t* cells, int n)
{
  // Four chains side by side: one chain would wait on each multiply in turn.
  uint64_t a = 0x9e3779b97f4a7c15ull ^ uint64_t(n);
  uint64_t b = 0xc2b2ae3d27d4eb4full;
  uint64_t c = 0x165667b19e3779f9ull;
  uint64_t d = 0x27d4eb2f165667c5ull;
  int x = 0;
  for (; x + 32 <= n; x += 32) {
    uint64_t v[4];
    std::memcpy(v, cells + x, sizeof v);
    a = mixed(a, v[0]);
    b = mixed(b, v[1]);
    c = mixed(c, v[2]);
    d = mixed(d, v[3]);
  }
  uint64_t tail[4] = {0, 0, 0, 0};
  // At most 31 cells remain, so they fit the zeroed tail: of 70 cells, 64 go through the loop and
  // 6 land here.
  std::memcpy(tail, cells + x, size_t(n - x));
  uint64_t h = mixed(mixed(mixed(mixed(a, b ^ tail[0]), c ^ tail[1]), d ^ tail[2]), tail[3]);
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  // 0 marks a print not taken yet in prints.
  return h != 0 ? h : 1;
}

void StitchCanvas::reset()
{
  stride = origin = capacity = top = rows = 0;
  cells.clear();
  known.clear();
  knownPrefix.clear();
  prefixDirty = true;
  prints.clear();
  cellFlags.clear();
}

void StitchCanvas::assign(const uchar* luma, int newStride, int newRows)
{
  reset();
  if (!luma || newStride < 1 || newRows < 1) return;
  stride = newStride;
  capacity = newRows + 2 * kSpareRows;
  top = 0;
  origin = -kSpareRows;
  cells.assign(size_t(capacity) * size_t(stride), 0);
  std::memcpy(cells.data() + size_t(kSpareRows) * size_t(stride), luma,
              size_t(newRows) * size_t(stride));
  rows = newRows;
  known.assign(size_t(newRows), 1);
  prints.assign(size_t(newRows), 0);
  cellFlags.assign(size_t(newRows), 1);
  prefixDirty = true;
}

// Rows added for lo ... hi - 1 start unknown. False only when nothing was assigned, as stride is
// then 0.
bool StitchCanvas::ensureRange(int lo, int hi)
{
  if (stride < 1) return false;
  if (hi <= lo) return true;
  const int needAbove = std::max(top - lo, 0);
  const int needBelow = std::max(hi - top - rows, 0);

  const int roomAbove = top - origin;
  if (needAbove > roomAbove) {
    // With top 0, origin -2048 and lo -3000, extra is 952 + 2048 = 3000: origin becomes -5048,
    // leaving 2048 spare rows above the new top.
    const int extra = needAbove - roomAbove + kSpareRows;
    std::vector<uint8_t> grown(size_t(capacity + extra) * size_t(stride), 0);
    std::memcpy(grown.data() + size_t(extra) * size_t(stride), cells.data(), cells.size());
    cells.swap(grown);
    origin -= extra;
    capacity += extra;
  }
  const int roomBelow = capacity - (top - origin) - rows;
  if (needBelow > roomBelow) {
    capacity = needBelow + kSpareRows + (capacity - roomBelow);
    cells.resize(size_t(capacity) * size_t(stride), 0);
  }

  if (lo < top) {
    known.insert(known.begin(), size_t(top - lo), 0);
    prints.insert(prints.begin(), size_t(top - lo), 0);
    cellFlags.insert(cellFlags.begin(), size_t(top - lo), 0);
    rows += top - lo;
    top = lo;
  }
  if (hi > top + rows) {
    known.resize(size_t(hi - top), 0);
    prints.resize(size_t(hi - top), 0);
    // truncate leaves this vector long, so it may already exceed the new size; the entries past
    // the old end are stale and must be cleared.
    cellFlags.resize(std::max(cellFlags.size(), size_t(hi - top)));
    std::fill(cellFlags.begin() + rows, cellFlags.begin() + (hi - top), 0);
    rows = hi - top;
  }
  prefixDirty = true;
  return true;
}

void StitchCanvas::reserveBelow(int rowsBelow)
{
  if (stride < 1 || rowsBelow < 1) return;
  // Failing to reserve changes no row; ensureRange then reallocates as it needs to.
  try {
    cells.reserve(size_t(capacity + rowsBelow) * size_t(stride));
    known.reserve(size_t(rows + rowsBelow));
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
}

bool StitchCanvas::isConsistent() const
{
  if (stride == 0) return rows == 0 && cells.empty() && known.empty() && prints.empty();
  return origin <= top && top + rows <= origin + capacity && rows >= 0 &&
         known.size() == size_t(rows) && prints.size() == size_t(rows) &&
         cellFlags.size() >= size_t(rows) && cells.size() == size_t(capacity) * size_t(stride);
}

bool StitchCanvas::isKnown(int row) const
{
  return row >= top && row < top + rows && known[size_t(row - top)] != 0;
}

void StitchCanvas::rebuildPrefix() const
{
  knownPrefix.assign(size_t(rows) + 1, 0);
  for (int i = 0; i < rows; ++i)
    knownPrefix[size_t(i) + 1] = knownPrefix[size_t(i)] + (known[size_t(i)] ? 1u : 0u);
  prefixDirty = false;
}

bool StitchCanvas::allKnown(int lo, int hi) const
{
  if (hi <= lo) return true;
  if (lo < top || hi > top + rows) return false;
  if (prefixDirty) rebuildPrefix();
  // Flags 1 0 1 give prefix counts 0 1 1 2: the three rows hold 2 known ones, not 3, so the range
  // fails.
  return knownPrefix[size_t(hi - top)] - knownPrefix[size_t(lo - top)] == uint32_t(hi - lo);
}

// Leaves cells and cellFlags untouched, which setAside and putBack rely on.
void StitchCanvas::truncate(int end)
{
  if (end >= top + rows) return;
  if (end > top) {
    rows = end - top;
    known.resize(size_t(rows));
    prints.resize(size_t(rows));
  } else {
    rows = 0;
    known.clear();
    prints.clear();
  }
  prefixDirty = true;
}

std::vector<uint8_t> StitchCanvas::setAside(int row)
{
  if (row < top || row >= top + rows) return {};
  std::vector<uint8_t> flags(known.begin() + (row - top), known.end());
  truncate(row);
  return flags;
}

// Appends at the current end, so that must still be the row given to setAside. The prints were
// dropped and start again at 0.
void StitchCanvas::putBack(const std::vector<uint8_t>& flags)
{
  known.insert(known.end(), flags.begin(), flags.end());
  rows += int(flags.size());
  prints.resize(size_t(rows), 0);
  prefixDirty = true;
}

// The sign is lost: 3.25 and -0.25 both give 26.
uint8_t StitchCanvas::gridFlag(double shift)
{
  const double away = std::fabs(shift - std::round(shift));
  return uint8_t(1 + std::lround(std::min(away, 0.5) * 100.0));
}

// Unknown rows stay unknown and known ones never drop to 0, so the prefix counts remain valid.
void StitchCanvas::markRows(int lo, int hi, uint8_t flag)
{
  for (int row = std::max(lo, top); row < std::min(hi, top + rows); ++row)
    if (known[size_t(row - top)] != 0) known[size_t(row - top)] = std::max(flag, uint8_t(1));
}

// Writes nothing at all if even one destination row lies outside the canvas.
void StitchCanvas::writeRows(const uchar* src, int srcLo, int srcHi, int destRow, uint8_t flag)
{
  if (!src || srcHi <= srcLo || stride <= 0 || destRow < top ||
      destRow + (srcHi - srcLo) > top + rows)
    return;
  const int n = srcHi - srcLo;
  std::memcpy(cells.data() + size_t(destRow - origin) * size_t(stride),
              src + size_t(srcLo) * size_t(stride), size_t(n) * size_t(stride));
  std::fill(known.begin() + (destRow - top), known.begin() + (destRow - top + n),
            std::max(flag, uint8_t(1)));
  std::fill(prints.begin() + (destRow - top), prints.begin() + (destRow - top + n), 0);
  std::fill(cellFlags.begin() + (destRow - top), cellFlags.begin() + (destRow - top + n),
            std::max(flag, uint8_t(1)));
  prefixDirty = true;
}

}  // namespace dravik
