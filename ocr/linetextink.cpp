// Where a line crop holds ink: the crop's background and contrast, and which of its pixels and
// columns are ink; and what the ink shows between two places of the line, the faint fringes of
// thin strokes or a dimmer glyph's own contrast taken into account where asked.
#include "ocr/linetext.h"

#include "ocr/linetextsteps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace dravik::ocr {

namespace {

// A pixel is ink when it differs from the background by this share of the crop's strongest
// contrast: the faint edges of anti-aliased letters then count as background, which keeps the
// gaps between letters open at small sizes.
constexpr double kInkShare = 0.45;
// Below this contrast a crop holds no readable ink (a flat area, a gradient).
constexpr int kLeastContrast = 40;
// A stem is no wider than this share of the line's ink height (as the look-alike steps take it);
// its top and bottom rows, anti-aliased or widened by a serif or a joint, are left out of its
// weight; a pixel covered by no more than this (of 255) is background.
constexpr double kStemShare = 0.15;
constexpr int kStemEndRows = 2;
constexpr int kFaintCover = 5;
// Rows of one stem whose weights differ by no more than this, in pixels, weigh alike: a level of
// grey in each of the few columns a stem covers.
constexpr double kSameWeight = 0.02;

// A pixel's grey, green weighing most.
uint8_t grayOf(uint32_t p)
{
  return uint8_t((((p >> 16) & 0xff) * 11 + ((p >> 8) & 0xff) * 16 + (p & 0xff) * 5) / 32);
}

}  // namespace

LineInk lineInk(const uint32_t* pixels, int stride, const QRect& box, int underRows)
{
  LineInk ink;
  const int w = box.width();
  const int h = box.height();
  if (w < 1 || h < 1) return ink;
  std::vector<uint8_t> gray(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = pixels + size_t(box.top() + y) * size_t(stride) + size_t(box.left());
    for (int x = 0; x < w; ++x) {
      gray[size_t(y) * size_t(w) + size_t(x)] = grayOf(row[x]);
    }
  }
  auto at = [&](int x, int y) { return int(gray[size_t(y) * size_t(w) + size_t(x)]); };
  int bins[256] = {};
  for (int x = 0; x < w; ++x) {
    ++bins[at(x, 0)];
    ++bins[at(x, h - 1)];
  }
  for (int y = 0; y < h; ++y) {
    ++bins[at(0, y)];
    ++bins[at(w - 1, y)];
  }
  // The commonest grey in a window of 16 levels, so that a background with a little noise or
  // a gentle gradient still has one value.
  int background = 0;
  int best = -1;
  for (int g = 0; g < 256; ++g) {
    int count = 0;
    for (int k = std::max(0, g - 8); k < std::min(256, g + 8); ++k) count += bins[k];
    if (count > best) {
      best = count;
      background = g;
    }
  }
  int strongest = 0;
  for (const uint8_t g : gray) strongest = std::max(strongest, std::abs(int(g) - background));
  if (strongest < kLeastContrast) return ink;
  const int threshold = std::max(kLeastContrast / 2, int(std::lround(kInkShare * strongest)));
  ink.columns.assign(size_t(w), 0);
  ink.top.assign(size_t(w), -1);
  ink.bottom.assign(size_t(w), -1);
  ink.pixels.assign(size_t(w) * size_t(h), 0);
  ink.contrast.resize(size_t(w) * size_t(h));
  ink.strongest = strongest;
  ink.threshold = threshold;
  int first = -1;
  int last = -1;
  int lighter = 0;
  int darker = 0;
  for (int y = 0; y < h; ++y) {
    bool rowInk = false;
    for (int x = 0; x < w; ++x) {
      const int contrast = std::abs(at(x, y) - background);
      ink.contrast[size_t(y) * size_t(w) + size_t(x)] = uint8_t(std::min(255, contrast));
      if (contrast > threshold) {
        ++(at(x, y) > background ? lighter : darker);
        ink.pixels[size_t(y) * size_t(w) + size_t(x)] = 1;
        ink.columns[size_t(x)] = 1;
        if (ink.top[size_t(x)] < 0) ink.top[size_t(x)] = int16_t(y);
        ink.bottom[size_t(x)] = int16_t(y);
        rowInk = true;
      }
    }
    if (rowInk) {
      if (first < 0) first = y;
      last = y;
    }
  }
  ink.height = first < 0 ? 0 : last - first + 1;
  ink.lightOnDark = lighter > darker;
  {
    int exact = background;
    for (int g = std::max(0, background - 8); g < std::min(256, background + 8); ++g)
      if (bins[g] > bins[exact]) exact = g;
    const int sign = ink.lightOnDark ? 1 : -1;
    int full = 0;
    for (const uint8_t g : gray) full = std::max(full, sign * (int(g) - exact));
    ink.coverage.assign(gray.size(), 0);
    for (size_t i = 0; full > 0 && i < gray.size(); ++i) {
      const int c = sign * (int(gray[i]) - exact);
      if (c > 0) ink.coverage[i] = uint8_t(std::min(255, int(std::lround(255.0 * c / full))));
    }
  }
  ink.firstRow = std::max(0, first);
  if (underRows > 0) {
    ink.underRows = underRows;
    ink.under.assign(size_t(underRows) * size_t(w), 0);
    ink.underContrast.assign(size_t(underRows) * size_t(w), 0);
    for (int y = 0; y < underRows; ++y) {
      const uint32_t* row =
          pixels + size_t(box.top() + h + y) * size_t(stride) + size_t(box.left());
      for (int x = 0; x < w; ++x) {
        const int contrast = std::abs(int(grayOf(row[x])) - background);
        ink.under[size_t(y) * size_t(w) + size_t(x)] = contrast > threshold;
        ink.underContrast[size_t(y) * size_t(w) + size_t(x)] = uint8_t(std::min(255, contrast));
      }
    }
  }
  return ink;
}

namespace linesteps {

bool inkAt(const LineInk& ink, double position)
{
  const double col = std::floor(position);
  return col >= 0 && col < double(ink.columns.size()) && ink.columns[size_t(col)] != 0;
}

int rowsOnUnderTheBox(const LineInk& ink, int first, int last)
{
  const int w = int(ink.columns.size());
  if (w == 0 || ink.underRows < 1 || ink.under.size() != size_t(ink.underRows) * size_t(w))
    return 0;
  const int h = int(ink.pixels.size()) / w;
  first = std::max(0, first);
  last = std::min(w - 1, last);
  auto inked = [&](int x, int y) {
    return y < h ? ink.pixels[size_t(y) * size_t(w) + size_t(x)] != 0
                 : ink.under[size_t(y - h) * size_t(w) + size_t(x)] != 0;
  };
  int rows = 0;
  for (int y = h; y < h + ink.underRows; ++y) {
    // Each row's ink touches the row above's, as one stroke's does.
    bool goesOn = false;
    for (int x = first; x <= last && !goesOn; ++x)
      goesOn = inked(x, y) && (inked(x, y - 1) || (x > first && inked(x - 1, y - 1)) ||
                               (x < last && inked(x + 1, y - 1)));
    if (!goesOn) break;
    ++rows;
  }
  return rows;
}

bool inkBetween(const LineInk& ink, double from, double to)
{
  const int first = std::max(0, int(std::ceil(from)));
  const int last = std::min(int(ink.columns.size()) - 1, int(std::floor(to)));
  for (int x = first; x <= last; ++x) {
    if (ink.columns[size_t(x)]) return true;
  }
  return false;
}

std::pair<int, int> inkRunAlone(const QList<PlacedChar>& chars, int k, const LineInk& ink)
{
  const int w = int(ink.columns.size());
  const int seen = int(std::floor(chars.at(k).x));
  const int reach = std::max(2, ink.height / 4);
  int x = -1;
  for (int d = 0; d <= reach && x < 0; ++d) {
    for (const int c : {seen - d, seen + d}) {
      if (c >= 0 && c < w && ink.columns[size_t(c)]) {
        x = c;
        break;
      }
    }
  }
  if (x < 0) return {0, 0};
  int start = x;
  while (start > 0 && ink.columns[size_t(start - 1)]) --start;
  int end = x + 1;
  while (end < w && ink.columns[size_t(end)]) ++end;
  if (k > 0 && chars.at(k - 1).x >= start) return {0, 0};
  if (k + 1 < chars.size() && chars.at(k + 1).x < end) return {0, 0};
  return {start, end};
}

double stemWeight(const LineInk& ink, int first, int end, int top, int bottom, int stems)
{
  const int w = int(ink.columns.size());
  if (w == 0 || ink.coverage.size() != ink.pixels.size() || ink.pixels.size() % size_t(w) != 0)
    return NAN;
  const int h = int(ink.pixels.size()) / w;
  first = std::clamp(first, 0, w);
  end = std::clamp(end, first, w);
  // A stem's ink stretches a column further each way than the line's threshold shows it, and a
  // stretch wider than a stem with them is a bar or a bowl's top crossing the row.
  const int widest = std::max(2, int(std::lround(kStemShare * ink.height))) + 2;
  QList<double> weights;
  for (int y = std::max(0, top + kStemEndRows); y <= std::min(h - 1, bottom - kStemEndRows); ++y) {
    const uint8_t* cover = ink.coverage.data() + size_t(y) * size_t(w);
    const uint8_t* inked = ink.pixels.data() + size_t(y) * size_t(w);
    int from = first;
    while (from > 0 && cover[from - 1] > kFaintCover) --from;
    int to = end;
    while (to < w && cover[to] > kFaintCover) ++to;
    QList<double> row;
    bool fit = true;
    for (int x = from; x < to && fit;) {
      if (cover[x] <= kFaintCover) {
        ++x;
        continue;
      }
      const int start = x;
      int sum = 0;
      bool strong = false;
      // One stroke's coverage rises to its middle and falls from it; two strokes run together
      // by their fringes (an l's and an e's side) dip between them.
      bool falling = false;
      bool dipped = false;
      for (; x < to && cover[x] > kFaintCover; ++x) {
        sum += cover[x];
        strong = strong || inked[x] != 0;
        if (x > start && cover[x] + kFaintCover < cover[x - 1]) falling = true;
        if (x > start && cover[x] > cover[x - 1] + kFaintCover && falling) dipped = true;
      }
      fit = x - start <= widest && !dipped;
      // A fringe alone, which no pixel of ink stands in, is a neighbour's or a curve's edge.
      if (strong) row.append(sum / 255.0);
    }
    // A row with more stems than the glyph has holds a neighbour's too, which a kerned pair
    // (an L's bar under a u) puts inside the glyph's columns.
    if (fit && row.size() <= stems) weights += row;
  }
  // A straight stem's rows weigh alike to the last level of grey; rows where a bar, an arch or
  // a bowl joins it weigh more, each differently: the weight most rows share is the stem's.
  std::sort(weights.begin(), weights.end());
  qsizetype best = 0;
  qsizetype bestCount = 0;
  for (qsizetype i = 0, j = 0; i < weights.size(); ++i) {
    while (j < weights.size() && weights.at(j) - weights.at(i) <= kSameWeight) ++j;
    if (j - i > bestCount) {
      best = i;
      bestCount = j - i;
    }
  }
  if (bestCount < 2) return NAN;
  return weights.at(best + bestCount / 2);
}

int inkWidthAlone(const QList<PlacedChar>& chars, int k, const LineInk& ink)
{
  const auto [start, end] = inkRunAlone(chars, k, ink);
  return end - start;
}

int ownInkGap(const LineInk& ink, double from, double to)
{
  const int w = int(ink.columns.size());
  const int first = std::max(0, int(std::ceil(from)));
  const int last = std::min(w - 1, int(std::floor(to)));
  if (w == 0 || last < first) return 0;
  const int h = int(ink.pixels.size()) / w;
  const bool graded = ink.contrast.size() == ink.pixels.size() && ink.strongest > 0;
  auto column = [&](int x) {
    int most = 0;
    for (int y = 0; y < h; ++y)
      most = std::max(most, int(ink.contrast[size_t(y) * size_t(w) + size_t(x)]));
    return most;
  };
  int own = 0;
  if (graded) {
    for (int x = first; x <= last; ++x) own = std::max(own, column(x));
  }
  const int threshold =
      graded ? std::min(ink.threshold,
                        std::max(kLeastContrast / 2, ink.threshold * own / ink.strongest))
             : 0;
  int widest = 0;
  int run = 0;
  for (int x = first; x <= last; ++x) {
    const bool inked = graded ? column(x) > threshold : ink.columns[size_t(x)] != 0;
    run = inked ? 0 : run + 1;
    widest = std::max(widest, run);
  }
  return widest;
}

}  // namespace linesteps

namespace {

// Whether a column holds ink, the fringes of strokes taken as ink: a stroke about a pixel wide
// drawn across two columns of pixels ("|", "'") stands out beyond the line's threshold in one of
// them alone, or, split evenly, in neither. Where the line's contrast is not known, the ink at
// its threshold alone.
bool fringedInkAt(const LineInk& ink, int x)
{
  const int w = int(ink.columns.size());
  if (x < 0 || x >= w) return false;
  if (ink.columns[size_t(x)]) return true;
  if (ink.contrast.size() != ink.pixels.size()) return false;
  const int h = int(ink.contrast.size()) / w;
  for (int y = 0; y < h; ++y) {
    if (2 * ink.contrast[size_t(y) * size_t(w) + size_t(x)] > ink.threshold) return true;
  }
  return false;
}

}  // namespace

namespace linesteps {

bool fringedInkBetween(const LineInk& ink, double from, double to)
{
  const int first = std::max(0, int(std::ceil(from)));
  const int last = std::min(int(ink.columns.size()) - 1, int(std::floor(to)));
  for (int x = first; x <= last; ++x) {
    if (fringedInkAt(ink, x)) return true;
  }
  return false;
}

int fringedInkGap(const LineInk& ink, double from, double to)
{
  const int first = std::max(0, int(std::ceil(from)));
  const int last = std::min(int(ink.columns.size()) - 1, int(std::floor(to)));
  int widest = 0;
  int run = 0;
  for (int x = first; x <= last; ++x) {
    run = fringedInkAt(ink, x) ? 0 : run + 1;
    widest = std::max(widest, run);
  }
  return widest;
}

}  // namespace linesteps

}  // namespace dravik::ocr
