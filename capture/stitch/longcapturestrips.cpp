// The strips of a long capture: the colour pixels of the rows the matcher took, cut back when
// the page is scrolled back up or rows are taken again, and composed into the image and its
// preview.

#include "capture/stitch/longcapturestate.h"

#include "capture/stitch/composestrips.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <new>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace dravik {

namespace {
// Samples per preview pixel along each axis when shrinking: enough to keep thin text lines
// from vanishing, cheap enough for a 250 ms preview timer.
constexpr int kPreviewSamples = 3;
// Rows a resampled strip reads past its last shown row; kept when a strip is cut back so that
// its remaining rows compose exactly as before.
constexpr int kResampleReach = 2;

// Strips are many blocks of a few megabytes, which the allocator keeps for reuse; while the
// image is composed they are handed back to the system every so many bytes, or the image and
// the strips would be resident together at the end of a capture at its limit.
constexpr qint64 kReleaseChunk = qint64(32) << 20;

void returnFreedMemory()
{
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}
}  // namespace

// Scrolling back up takes back the canvas rows below the view. Their strips would only be
// clipped when composing, yet kept they count against the limit, so that a few trips up and
// down would stop the capture long before the page is that tall. The first strip stays whole:
// it never reaches below the canvas, and the footer check shortens it in place.
void LongCaptureStitcher::releaseRowsFrom(int end)
{
  State& s = *m_state;
  std::vector<Strip>& strips = s.collectedStrips;
  if (strips.size() < 2) return;
  const qint64 rowBytes = qint64(s.regionDeviceSize.width()) * 4;
  auto kept = strips.begin() + 1;
  for (auto it = kept; it != strips.end(); ++it) {
    Strip& strip = *it;
    const int keepRows = strip.destRow < end ? std::min(strip.rowCount, end - strip.destRow) : 0;
    if (keepRows < strip.rowCount) {
      const qint64 before = qint64(strip.stripPixels.size());
      if (keepRows == 0) {
        s.collectedBytes -= before;
        continue;
      }
      // The rows cut off stay as far as the resampling of the kept ones reads them.
      strip.tail = std::min(strip.rowCount - keepRows + strip.tail, kResampleReach);
      strip.rowCount = keepRows;
      strip.stripPixels.resize(size_t(strip.lead + keepRows + strip.tail) * size_t(rowBytes));
      strip.stripPixels.shrink_to_fit();
      s.collectedBytes -= before - qint64(strip.stripPixels.size());
    }
    if (kept != it) *kept = std::move(strip);
    ++kept;
  }
  strips.erase(kept, strips.end());
}

void LongCaptureStitcher::releaseRows(int lo, int hi)
{
  State& s = *m_state;
  std::vector<Strip>& strips = s.collectedStrips;
  if (strips.size() < 2 || hi <= lo) return;
  const size_t rowBytes = size_t(s.regionDeviceSize.width()) * 4;
  // A copy of a strip's stored rows from ... to - 1 (its lead counted).
  auto storedRows = [&](const Strip& strip, int from, int to) {
    return Pixels(strip.stripPixels.begin() + ptrdiff_t(size_t(from) * rowBytes),
                  strip.stripPixels.begin() + ptrdiff_t(size_t(to) * rowBytes));
  };
  std::vector<Strip> kept;
  kept.reserve(strips.size() + 1);
  // The first strip stays whole, as in releaseRowsFrom.
  kept.push_back(std::move(strips.front()));
  for (size_t i = 1; i < strips.size(); ++i) {
    Strip& strip = strips[i];
    const int a = std::max(strip.destRow, lo);
    const int b = std::min(strip.destRow + strip.rowCount, hi);
    if (a >= b) {
      kept.push_back(std::move(strip));
      continue;
    }
    const qint64 before = qint64(strip.stripPixels.size());
    // The rows given up stay as far as the resampling of the kept ones reads them.
    const int reach = std::fabs(strip.subRow) >= kMinSubRowShift ? kResampleReach : 0;
    const int above = a - strip.destRow;
    const int below = strip.destRow + strip.rowCount - b;
    const int stored = strip.lead + strip.rowCount + strip.tail;
    qint64 after = 0;
    Strip lower;
    if (below > 0) {
      const int first = strip.lead + (b - strip.destRow);
      lower.lead = std::min(first, reach);
      lower.tail = strip.tail;
      lower.rowCount = below;
      lower.destRow = b;
      lower.subRow = strip.subRow;
      lower.stripPixels = storedRows(strip, first - lower.lead, stored);
      after += qint64(lower.stripPixels.size());
    }
    if (above > 0) {
      strip.tail = std::min(strip.rowCount - above + strip.tail, reach);
      strip.rowCount = above;
      strip.stripPixels = storedRows(strip, 0, strip.lead + above + strip.tail);
      after += qint64(strip.stripPixels.size());
      kept.push_back(std::move(strip));
    }
    if (below > 0) kept.push_back(std::move(lower));
    s.collectedBytes -= before - after;
  }
  strips.swap(kept);
}

bool LongCaptureStitcher::collectStrip(std::vector<Strip>& into, const uchar* rgba, int srcRow,
                                       int rows, int destRow, double subRow)
{
  State& s = *m_state;
  const int width = s.regionDeviceSize.width();
  if (rows <= 0 || width <= 0) return true;
  try {
    Strip strip;
    if (std::fabs(subRow) >= kMinSubRowShift) {
      strip.lead = std::min(srcRow, kResampleReach);
      strip.tail = std::clamp(s.regionDeviceSize.height() - srcRow - rows, 0, kResampleReach);
    }
    const int stored = strip.lead + rows + strip.tail;
    strip.stripPixels.resize(size_t(stored) * size_t(width) * 4);
    strip.destRow = destRow;
    strip.rowCount = rows;
    strip.subRow = subRow;
    s.stitchMatcher.copyRegionRows(rgba, srcRow - strip.lead, stored, strip.stripPixels.data());
    into.push_back(std::move(strip));
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// Stripes of two greys across the image, which no page row is mistaken for: rows of the page
// are missing there.
bool LongCaptureStitcher::collectGapMark(int destRow, int rows)
{
  State& s = *m_state;
  const int width = s.regionDeviceSize.width();
  if (rows <= 0 || width <= 0) return true;
  const int period = std::max(4, int(std::lround(kGapStripePeriod * s.framePixelRatio)));
  try {
    Strip strip;
    strip.stripPixels.resize(size_t(rows) * size_t(width) * 4);
    strip.destRow = destRow;
    strip.rowCount = rows;
    for (int y = 0; y < rows; ++y)
      paintGapMarkRow(strip.stripPixels.data() + size_t(y) * size_t(width) * 4, width, y, period);
    s.collectedBytes += qint64(strip.stripPixels.size());
    s.collectedStrips.push_back(std::move(strip));
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

QImage LongCaptureStitcher::compose()
{
  return composeImage(false);
}

QImage LongCaptureStitcher::composeAndRelease()
{
  return composeImage(true);
}

QImage LongCaptureStitcher::composeImage(bool release)
{
  State& s = *m_state;
  if (const LedgerReading* reading = ledgerReading(); reading && !s.ledgerReleased) {
    QImage image = composeFromLedger(*reading, release);
    if (!image.isNull() || s.problem == Problem::OutOfMemory) {
      s.ledgerReleased = release;
      return image;
    }
  }
  if (!s.started || s.collectedStrips.empty()) return QImage();
  const int width = s.regionDeviceSize.width();
  const int height = s.stitchMatcher.canvas.rows;
  const int top = s.stitchMatcher.canvas.top;
  if (width < 1 || height <= 0) return QImage();

  try {
    const size_t count = s.collectedStrips.size();
    const size_t rowBytes = size_t(width) * 4;
    std::vector<StripSpan> spans(count);
    for (size_t i = 0; i < count; ++i) {
      const Strip& strip = s.collectedStrips[i];
      spans[i] = StripSpan{strip.shownPixels(rowBytes),
                           strip.destRow,
                           strip.rowCount,
                           strip.subRow,
                           strip.lead,
                           strip.tail};
    }
    // Composed straight into the image: a separate buffer and a deep copy would double the
    // peak memory of a long capture at the moment it is finished.
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull()) {
      setProblem(Problem::OutOfMemory);
      return QImage();
    }
    // Every row is written by a strip or repeats one; the image's pages are then touched only
    // as the strips come in, while a releasing composition hands the strips' pages back.
    if (!release) image.fill(Qt::transparent);
    qint64 released = 0;
    auto giveUp = [&](int i) {
      Strip& strip = s.collectedStrips[size_t(i)];
      released += qint64(strip.stripPixels.size());
      Pixels().swap(strip.stripPixels);
      if (released >= kReleaseChunk) {
        returnFreedMemory();
        released = 0;
      }
    };
    int filled = 0;
    composeStripSpans(spans.data(), int(count), top, height, width, image.bits(), true, &filled,
                      release ? std::function<void(int)>(giveUp) : std::function<void(int)>());
    s.lastFilledRows = filled;
    if (release) {
      s.collectedStrips.clear();
      s.collectedStrips.shrink_to_fit();
      s.collectedBytes = 0;
      returnFreedMemory();
    }
    image.setDevicePixelRatio(s.framePixelRatio);
    return image;
  } catch (const std::bad_alloc&) {
    setProblem(Problem::OutOfMemory);
    return QImage();
  }
}

QImage LongCaptureStitcher::composePreview(const QSize& maxSize) const
{
  const State& s = *m_state;
  const int width = s.regionDeviceSize.width();
  const int height = s.stitchMatcher.canvas.rows;
  const int top = s.stitchMatcher.canvas.top;
  if (!s.started || s.collectedStrips.empty() || width < 1 || height <= 0 || maxSize.width() < 1 ||
      maxSize.height() < 1)
    return QImage();

  const double scale =
      std::min({1.0, double(maxSize.width()) / width, double(maxSize.height()) / height});
  const int pw = std::max(1, qRound(width * scale));
  const int ph = std::max(1, qRound(height * scale));
  try {
    // Which strip row shows each sampled canvas row, with the same rules as the full
    // composition: the last strip wins and uncovered rows repeat the row above. Only the
    // sampled rows are looked up, so a tall narrow capture costs no table of every row.
    struct Span {
      int lo, hi;
    };
    std::vector<Span> spans;
    spans.reserve(s.collectedStrips.size());
    for (const Strip& strip : s.collectedStrips) {
      const int dy = strip.destRow - top;
      if (dy < 0 || strip.rowCount < 1) continue;
      const int n = std::min(strip.rowCount, height - dy);
      if (n >= 1) spans.push_back({dy, dy + n});
    }
    if (spans.empty()) return QImage();
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.lo < b.lo; });
    size_t merged = 0;
    for (size_t i = 1; i < spans.size(); ++i) {
      if (spans[i].lo <= spans[merged].hi)
        spans[merged].hi = std::max(spans[merged].hi, spans[i].hi);
      else
        spans[++merged] = spans[i];
    }
    spans.resize(merged + 1);
    // The canvas row whose pixels row y shows, -1 for none.
    auto shownRow = [&](int y) {
      auto it = std::upper_bound(spans.begin(), spans.end(), y,
                                 [](int row, const Span& span) { return row < span.lo; });
      if (it == spans.begin()) return y == 0 && height > 1 && spans.front().lo == 1 ? 1 : -1;
      --it;
      return y < it->hi ? y : it->hi - 1;
    };

    const int sy = std::min(kPreviewSamples, std::max(1, height / ph));
    const int sx = std::min(kPreviewSamples, std::max(1, width / pw));
    // Rising with the sample index, so each strip fills a contiguous stretch of it.
    std::vector<int> sampleRows(size_t(ph) * size_t(sy));
    for (int y = 0; y < ph; ++y)
      for (int k = 0; k < sy; ++k)
        sampleRows[size_t(y) * size_t(sy) + size_t(k)] =
            shownRow(std::min(height - 1, int((y + (k + 0.5) / sy) * height / ph)));
    std::vector<const uchar*> source(sampleRows.size(), nullptr);
    const size_t rowBytes = size_t(width) * 4;
    for (const Strip& strip : s.collectedStrips) {
      const int dy = strip.destRow - top;
      if (dy < 0 || strip.rowCount < 1) continue;
      const int n = std::min(strip.rowCount, height - dy);
      auto first = std::lower_bound(sampleRows.begin(), sampleRows.end(), dy);
      for (auto it = first; it != sampleRows.end() && *it < dy + n; ++it)
        source[size_t(it - sampleRows.begin())] =
            strip.shownPixels(rowBytes) + size_t(*it - dy) * rowBytes;
    }

    QImage image(pw, ph, QImage::Format_ARGB32);
    if (image.isNull()) return QImage();
    std::vector<int> columns(size_t(pw) * size_t(sx));
    for (int x = 0; x < pw; ++x)
      for (int k = 0; k < sx; ++k)
        columns[size_t(x) * size_t(sx) + size_t(k)] =
            std::min(width - 1, int((x + (k + 0.5) / sx) * width / pw));
    std::vector<const uchar*> lines(static_cast<size_t>(sy));
    for (int y = 0; y < ph; ++y) {
      int present = 0;
      for (int k = 0; k < sy; ++k) {
        const uchar* line = source[size_t(y) * size_t(sy) + size_t(k)];
        if (line) lines[size_t(present++)] = line;
      }
      uchar* out = image.scanLine(y);
      if (present == 0) {
        std::fill(out, out + size_t(pw) * 4, uchar(0));
        continue;
      }
      const int samples = present * sx;
      for (int x = 0; x < pw; ++x) {
        unsigned sum[4] = {0, 0, 0, 0};
        for (int l = 0; l < present; ++l) {
          for (int k = 0; k < sx; ++k) {
            const uchar* p =
                lines[size_t(l)] + size_t(columns[size_t(x) * size_t(sx) + size_t(k)]) * 4;
            sum[0] += p[0];
            sum[1] += p[1];
            sum[2] += p[2];
            sum[3] += p[3];
          }
        }
        for (int c = 0; c < 4; ++c)
          out[size_t(x) * 4 + size_t(c)] =
              uchar((sum[c] + unsigned(samples) / 2) / unsigned(samples));
      }
    }
    image.setDevicePixelRatio(s.framePixelRatio * double(pw) / double(width));
    return image;
  } catch (const std::bad_alloc&) {
    return QImage();
  }
}

}  // namespace dravik
