#include "capture/stitch/scrollbarcolumns.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace dravik {

namespace {

constexpr int kMinThumbColumns = 3;

quint32 pixelAt(const QImage& rgba, int x, int y)
{
  return reinterpret_cast<const quint32*>(rgba.constScanLine(y))[x];
}

// Calls runOf(colour, first row, one past the last row) for each run of one colour down
// column x, rows from to stop inclusive.
template <typename RunOf>
void forEachRun(const QImage& rgba, int x, int from, int stop, RunOf runOf)
{
  int start = from;
  quint32 colour = pixelAt(rgba, x, start);
  for (int y = from + 1; y <= stop; ++y) {
    const quint32 p = pixelAt(rgba, x, y);
    if (p == colour) continue;
    runOf(colour, start, y);
    start = y;
    colour = p;
  }
  runOf(colour, start, stop + 1);
}

// The colour most of the region shows, from a sparse grid of samples.
quint32 backgroundOf(const QImage& rgba, const QRect& region)
{
  std::unordered_map<quint32, int> counts;
  const int step = 7;
  for (int y = region.top(); y <= region.bottom(); y += step)
    for (int x = region.left(); x <= region.right(); x += step) ++counts[pixelAt(rgba, x, y)];
  quint32 best = 0;
  int bestCount = -1;
  for (const auto& [colour, count] : counts) {
    if (count > bestCount) {
      best = colour;
      bestCount = count;
    }
  }
  return best;
}

struct Run {
  int top = 0;
  int bottom = 0;  // one past the last row
  bool found = false;
};

// The longest run of one colour other than the background down column x, if it is at least
// minRows tall and leaves some of the column's height out.
Run thumbRun(const QImage& rgba, const QRect& region, int x, quint32 background, int minRows)
{
  Run best;
  forEachRun(rgba, x, region.top(), region.bottom(), [&](quint32 colour, int start, int end) {
    if (colour == background || end - start < minRows) return;
    if (start == region.top() && end == region.bottom() + 1) return;
    if (!best.found || end - start > best.bottom - best.top) best = {start, end, true};
  });
  return best;
}

// Down a bar's column, between its buttons at the ends, lie the track, the thumb and the track
// again: at most three blocks of one colour, joined by a few rows of the thumb's rounded and
// smoothed ends. A column of the page holds more (icons down a list, lines of text).
bool onlyThumbAndTrack(const QImage& rgba, const QRect& region, int x, int buttonRows, int endRows)
{
  constexpr int kBlockRows = 6;
  const int start = region.top() + buttonRows;
  const int stop = region.bottom() - buttonRows;
  if (start >= stop) return false;
  int blocks = 0;
  int shortRows = 0;
  quint32 lastBlock = 0;
  forEachRun(rgba, x, start, stop, [&](quint32 colour, int first, int end) {
    if (end - first < kBlockRows) {
      shortRows += end - first;
      return;
    }
    if (blocks > 0 && colour == lastBlock) return;
    ++blocks;
    lastBlock = colour;
  });
  return blocks <= 3 && shortRows <= endRows;
}

// How far the thumb's column moved from earlier to rgba: the shift under which the column's
// rows (between the ends' buttons) best agree. +1 down, -1 up, 0 still; 2 when the earlier
// column was one colour all down (a bar that shows only while the page scrolls).
int thumbMotion(const QImage& earlier, const QImage& rgba, const QRect& region, int columns,
                int maxWidth, bool fromRight)
{
  if (columns <= 0) return 0;
  const int k = columns / 2;
  const int x = fromRight ? region.right() - k : region.left() + k;
  const int top = region.top() + maxWidth;
  const int rows = region.height() - 2 * maxWidth;
  if (rows < 2) return 0;
  std::vector<quint32> before(static_cast<size_t>(rows));
  std::vector<quint32> after(static_cast<size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    before[size_t(i)] = pixelAt(earlier, x, top + i);
    after[size_t(i)] = pixelAt(rgba, x, top + i);
  }
  const bool plainBefore =
      std::all_of(before.begin(), before.end(), [&](quint32 p) { return p == before.front(); });
  const bool plainAfter =
      std::all_of(after.begin(), after.end(), [&](quint32 p) { return p == after.front(); });
  if (plainAfter) return 0;
  if (plainBefore) return 2;
  const int reach = rows / 2;
  int bestShift = 0;
  double bestShare = 2.0;
  for (int d = -reach; d <= reach; ++d) {
    int differ = 0, compared = 0;
    for (int i = std::max(0, -d); i < rows && i + d < rows; ++i) {
      ++compared;
      differ += before[size_t(i)] != after[size_t(i + d)] ? 1 : 0;
    }
    const double share = double(differ) / double(std::max(compared, 1));
    if (share < bestShare || (share == bestShare && std::abs(d) < std::abs(bestShift))) {
      bestShare = share;
      bestShift = d;
    }
  }
  return bestShift > 0 ? 1 : bestShift < 0 ? -1 : 0;
}

bool trackColumn(const QImage& rgba, const QRect& region, int x, quint32 background)
{
  const quint32 colour = pixelAt(rgba, x, region.top());
  if (colour == background) return false;
  for (int y = region.top() + 1; y <= region.bottom(); ++y)
    if (pixelAt(rgba, x, y) != colour) return false;
  return true;
}

// Columns counted from one side: the first column of the thumb may lie a few columns in (the
// track's margin), its last must lie inside the band, and its columns share the thumb's rows.
int thumbColumns(const QImage& rgba, const QRect& region, int maxWidth, int minRows,
                 quint32 background, bool fromRight)
{
  std::vector<Run> runs(size_t(maxWidth + 1));
  for (int k = 0; k <= maxWidth; ++k) {
    const int x = fromRight ? region.right() - k : region.left() + k;
    runs[size_t(k)] = thumbRun(rgba, region, x, background, minRows);
  }
  int first = 0;
  while (first < maxWidth && !runs[size_t(first)].found) ++first;
  if (first >= maxWidth) return 0;
  const Run& ref = runs[size_t(first)];
  const int middle = (ref.top + ref.bottom) / 2;
  int last = first;
  while (last + 1 <= maxWidth && runs[size_t(last + 1)].found &&
         runs[size_t(last + 1)].top <= middle && runs[size_t(last + 1)].bottom > middle)
    ++last;
  // Running on past the band it is a block of the page, not a bar beside it.
  if (last >= maxWidth) return 0;
  if (last - first + 1 < kMinThumbColumns) return 0;
  // A band across the page (a header, a row of a list) goes on past the bar's width in the
  // same colour; a thumb does not.
  {
    const int x = fromRight ? region.right() - first : region.left() + first;
    const quint32 colour = pixelAt(rgba, x, ref.top);
    const int beyond = std::min(2 * maxWidth, region.width() - maxWidth - 1);
    int same = 0, looked = 0;
    for (int y = ref.top; y < ref.bottom; y += 2) {
      for (int k = maxWidth + 1; k <= maxWidth + beyond; ++k) {
        const int bx = fromRight ? region.right() - k : region.left() + k;
        same += pixelAt(rgba, bx, y) == colour ? 1 : 0;
        ++looked;
      }
    }
    if (4 * same > looked) return 0;
  }
  // A bar's columns hold its thumb and its track, and its buttons at the ends, nothing else; a
  // column of the page holds more than one block (icons down a list, text).
  for (int k = first; k <= last; ++k) {
    const int x = fromRight ? region.right() - k : region.left() + k;
    if (!onlyThumbAndTrack(rgba, region, x, maxWidth, 2 * maxWidth)) return 0;
  }
  // The track's own columns beside the thumb (and its edge line) are one colour all the way
  // down; not the page's, they would make every row of the page look inked.
  int end = last + 1;
  while (end < maxWidth) {
    const int x = fromRight ? region.right() - end : region.left() + end;
    if (!trackColumn(rgba, region, x, background)) break;
    ++end;
  }
  return end;
}

}  // namespace

ScrollBarColumns findScrollBarColumns(const QImage& rgba, const QRect& region, int maxWidth,
                                      int minRows)
{
  ScrollBarColumns out;
  if (rgba.format() != QImage::Format_RGBA8888 || region.isEmpty() ||
      !rgba.rect().contains(region))
    return out;
  maxWidth = std::min(maxWidth, region.width() / 8);
  if (maxWidth < kMinThumbColumns || minRows >= region.height()) return out;
  const quint32 background = backgroundOf(rgba, region);
  out.right = thumbColumns(rgba, region, maxWidth, minRows, background, true);
  out.left = thumbColumns(rgba, region, maxWidth, minRows, background, false);
  return out;
}

namespace {

// The longest run of colour down column x of the region (found false when none).
ThumbPlace longestRun(const QImage& rgba, const QRect& region, int x, quint32 colour)
{
  ThumbPlace best;
  forEachRun(rgba, x, region.top(), region.bottom(), [&](quint32 c, int start, int end) {
    if (c != colour || (best.found && end - start <= best.end - best.top)) return;
    best = {true, start - region.top(), end - region.top(), start == region.top(),
            end == region.bottom() + 1};
  });
  return best;
}

}  // namespace

bool findThumbColour(const QImage& earlier, const QImage& rgba, const QRect& region, int x,
                     int minRows, quint32* colour)
{
  if (earlier.size() != rgba.size() || earlier.format() != QImage::Format_RGBA8888 ||
      rgba.format() != QImage::Format_RGBA8888 || !rgba.rect().contains(region) ||
      x < region.left() || x > region.right())
    return false;
  const quint32 background = backgroundOf(rgba, region);
  std::vector<quint32> tried;
  bool found = false;
  int longest = 0;
  forEachRun(rgba, x, region.top(), region.bottom(), [&](quint32 c, int start, int end) {
    if (c == background || end - start < minRows || end - start <= longest ||
        end - start > region.height() - 1 ||
        std::find(tried.begin(), tried.end(), c) != tried.end())
      return;
    tried.push_back(c);
    const ThumbPlace after = longestRun(rgba, region, x, c);
    const ThumbPlace before = longestRun(earlier, region, x, c);
    // The track's colour runs change length as the thumb moves along it; the thumb keeps its own.
    const bool moved = before.found && before.end - before.top == after.end - after.top &&
                       before.top != after.top;
    if (!moved && before.found) return;
    *colour = c;
    longest = after.end - after.top;
    found = true;
  });
  return found;
}

ThumbPlace findThumbPlace(const QImage& rgba, const QRect& region, int x, quint32 colour,
                          int minRows)
{
  if (rgba.format() != QImage::Format_RGBA8888 || !rgba.rect().contains(region) ||
      x < region.left() || x > region.right())
    return {};
  ThumbPlace place = longestRun(rgba, region, x, colour);
  if (place.end - place.top < minRows) return {};
  return place;
}

bool thumbShift(const ThumbPlace& earlier, const ThumbPlace& later, int* shift, bool* sameLength)
{
  if (!earlier.found || !later.found) return false;
  *sameLength = !earlier.atTop && !earlier.atEnd && !later.atTop && !later.atEnd &&
                earlier.end - earlier.top == later.end - later.top;
  if (!earlier.atTop && !later.atTop)
    *shift = later.top - earlier.top;
  else if (!earlier.atEnd && !later.atEnd)
    *shift = later.end - earlier.end;
  else
    return false;
  return true;
}

void measureThumbMotion(ScrollBarColumns& bars, const QImage& earlier, const QImage& rgba,
                        const QRect& region, int maxWidth)
{
  if (earlier.size() != rgba.size() || earlier.format() != rgba.format() ||
      !earlier.rect().contains(region))
    return;
  bars.rightMotion = thumbMotion(earlier, rgba, region, bars.right, maxWidth, true);
  bars.leftMotion = thumbMotion(earlier, rgba, region, bars.left, maxWidth, false);
}

}  // namespace dravik
