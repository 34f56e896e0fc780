#include "ocr/cellglyphs.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace dravik::ocr {

namespace {

// Below this contrast a pixel is background however dim its glyph: the faint fringe a glyph's
// anti-aliasing leaves in its neighbours' cells.
constexpr int kLeastInk = 20;

// The ink of one cell: its pixels (as LineInk's, `width` columns of the crop's rows), and its
// first and last rows with ink and how many pixels of those two rows are ink; top is -1 without
// ink.
struct CellInk {
  int width = 0;
  std::vector<uint8_t> pixels;
  int top = -1;
  int bottom = -1;
  int topWidth = 0;
  int bottomWidth = 0;
  int lastEmptyRow = -1;  // the last row without ink between top and bottom, or -1
  int widest = 0;         // the most pixels of ink in one row
  // How far each pixel stands out from the background (as `pixels`; empty where the line's
  // contrast is not known), and the contrast beyond which a pixel is the glyph's ink.
  std::vector<uint8_t> contrast;
  int threshold = 0;
};

// Clears the ink of a neighbour that reaches into a cell: where the glyphs of a font nearly fill
// their cells, a grid a pixel off puts the end of an "f"'s bar or a "b"'s stem in the next
// cell's outer column, and the glyph there would be measured as tall as they are. Such a stroke
// stands in the cell's outer column alone, apart from the glyph's own ink, which reaches into
// the cell's inner columns; a cell with no other ink keeps it.
void dropNeighbourStrokes(CellInk* c)
{
  const int w = c->width;
  if (w < 5) return;
  const int h = int(c->pixels.size()) / w;
  std::vector<int> part(c->pixels.size(), -1);
  QList<bool> inner;  // for each piece of 8-connected ink, whether it reaches an inner column
  std::vector<int> stack;
  for (size_t start = 0; start < c->pixels.size(); ++start) {
    if (!c->pixels[start] || part[start] >= 0) continue;
    const int id = int(inner.size());
    inner.append(false);
    part[start] = id;
    stack.assign(1, int(start));
    while (!stack.empty()) {
      const int at = stack.back();
      stack.pop_back();
      const int x = at % w;
      const int y = at / w;
      if (x > 0 && x < w - 1) inner[id] = true;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx;
          const int ny = y + dy;
          if (nx < 0 || nx >= w || ny < 0 || ny >= h) continue;
          const size_t next = size_t(ny) * size_t(w) + size_t(nx);
          if (!c->pixels[next] || part[next] >= 0) continue;
          part[next] = id;
          stack.push_back(int(next));
        }
      }
    }
  }
  if (!inner.contains(true)) return;
  for (size_t k = 0; k < c->pixels.size(); ++k) {
    if (c->pixels[k] && !inner.at(part[k])) c->pixels[k] = 0;
  }
}

CellInk cellInk(const LineInk& ink, double origin, double pitch, int cell)
{
  CellInk c;
  const int w = int(ink.columns.size());
  if (w == 0) return c;
  const int h = int(ink.pixels.size()) / w;
  // Every cell as wide, from where the grid puts its left edge: a cell cut by the crop's edge
  // keeps its glyph where the others have theirs.
  const int from = int(std::lround(origin + pitch * cell - 0.5 * pitch));
  c.width = std::max(1, int(std::lround(pitch)));
  c.pixels.assign(size_t(c.width) * size_t(h), 0);
  // The glyph's own ink: the line's share of the strongest contrast in its cell, so that a glyph
  // in a dimmer colour than the line's brightest keeps the strokes the line's threshold thins
  // or breaks (the stem of an "l" split from its foot reads as "!").
  const bool graded = ink.contrast.size() == ink.pixels.size() && ink.strongest > 0;
  int threshold = ink.threshold;
  if (graded) {
    int own = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = std::max(0, from); x < std::min(w, from + c.width); ++x)
        own = std::max(own, int(ink.contrast[size_t(y) * size_t(w) + size_t(x)]));
    }
    threshold = std::min(threshold, std::max(kLeastInk, ink.threshold * own / ink.strongest));
  }
  c.threshold = threshold;
  if (graded) c.contrast.assign(c.pixels.size(), 0);
  // A pixel in an outer column that stands out less than the one beyond the cell's edge in its
  // row, and no more than the one inside, lies on the falling edge of a neighbour's stroke (light
  // strokes on a dark page spread a bright fringe a column beyond them). The lower threshold is
  // for a dimmer glyph's own strokes; a neighbour's fringe is ink only at the line's threshold,
  // else it joins the glyph's ink and stretches it to the neighbour's height.
  auto neighbourEdge = [&](int y, int x) {
    if (c.width < 3 || (x != 0 && x != c.width - 1)) return false;
    const int beyond = x == 0 ? from - 1 : from + c.width;
    const int inside = x == 0 ? from + 1 : from + c.width - 2;
    if (beyond < 0 || beyond >= w || inside < 0 || inside >= w) return false;
    const size_t row = size_t(y) * size_t(w);
    const int here = ink.contrast[row + size_t(from + x)];
    return ink.contrast[row + size_t(beyond)] > here && ink.contrast[row + size_t(inside)] <= here;
  };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < c.width; ++x) {
      const int col = from + x;
      if (col < 0 || col >= w) continue;
      const size_t at = size_t(y) * size_t(w) + size_t(col);
      if (graded) c.contrast[size_t(y) * size_t(c.width) + size_t(x)] = ink.contrast[at];
      if (graded ? ink.contrast[at] <= threshold : !ink.pixels[at]) continue;
      if (graded && threshold < ink.threshold && ink.contrast[at] <= ink.threshold &&
          neighbourEdge(y, x))
        continue;
      c.pixels[size_t(y) * size_t(c.width) + size_t(x)] = 1;
    }
  }
  dropNeighbourStrokes(&c);
  for (int y = 0; y < h; ++y) {
    int count = 0;
    for (int x = 0; x < c.width; ++x) count += c.pixels[size_t(y) * size_t(c.width) + size_t(x)];
    if (count == 0) continue;
    c.widest = std::max(c.widest, count);
    if (c.bottom >= 0 && c.bottom < y - 1) c.lastEmptyRow = y - 1;
    if (c.top < 0) {
      c.top = y;
      c.topWidth = count;
    }
    c.bottom = y;
    c.bottomWidth = count;
  }
  return c;
}

// Whether a stem's glyph has a flag: the ink that reaches out to the left of its stem under
// its top, where the flag of a "1" runs down to the left of where it starts or stands thicker
// than a serif. The serif of an "l" lies in its top row or two and reaches no further left
// below them; a bold face's serif is as thick as a small flag, but its ink is fullest in its
// top row, where a flag's grows as it runs down to the left.
bool flagged(const CellInk& c)
{
  if (c.top < 0 || c.bottom - c.top < 5) return false;
  auto leftmost = [&c](int y) {
    for (int x = 0; x < c.width; ++x) {
      if (c.pixels[size_t(y) * size_t(c.width) + size_t(x)]) return x;
    }
    return c.width;
  };
  // The stem's left edge: where the ink of the glyph's middle row begins.
  const int middle = (c.top + c.bottom) / 2;
  const int stem = leftmost(middle);
  const int topLeft = leftmost(c.top);
  // A serif is a row thick, two on taller glyphs.
  const int serifRows = std::max(1, int(std::lround((c.bottom - c.top + 1) / 10.0)));
  // How far a row's ink reaches left of the stem, each pixel weighed by its contrast and its
  // distance from the stem; 0 where the contrast is not known.
  auto reach = [&c, stem](int y) {
    long sum = 0;
    if (c.contrast.empty()) return sum;
    for (int x = 0; x < stem; ++x)
      sum += long(c.contrast[size_t(y) * size_t(c.width) + size_t(x)]) * (stem - x);
    return sum;
  };
  int outRows = 0;
  bool serif = true;
  bool runsDown = c.contrast.empty();
  for (int y = c.top; y < middle; ++y) {
    const int left = leftmost(y);
    // A column of ink beside the stem is enough: some fonts' flags reach no further at the
    // sizes of editors, and the stem's own edge stands where it stands in its middle row.
    if (left >= stem) {
      serif = false;
      continue;
    }
    if (y > c.top && left < topLeft) return true;
    if (y > c.top && serif && reach(y) > reach(c.top) + c.threshold) runsDown = true;
    if (serif) ++outRows;
  }
  return outRows > serifRows && runsDown;
}

// Whether a stem's glyph stands on a foot that reaches out to the left of its stem, as a "1"'s
// foot does in every monospaced font; an "l" ends in a tail to the right in some fonts and on a
// foot like that in others, so only an "l" of the same line tells which.
bool footToTheLeft(const CellInk& c)
{
  if (c.top < 0 || c.bottom - c.top < 5) return false;
  auto leftmost = [&c](int y) {
    for (int x = 0; x < c.width; ++x) {
      if (c.pixels[size_t(y) * size_t(c.width) + size_t(x)]) return x;
    }
    return c.width;
  };
  return leftmost(c.bottom) <= leftmost((c.top + c.bottom) / 2) - 2;
}

// The first and last inked columns of row `y` (`c.width` and -1 where the row has no ink).
void rowExtent(const CellInk& c, int y, int* left, int* right)
{
  *left = c.width;
  *right = -1;
  for (int x = 0; x < c.width; ++x) {
    if (!c.pixels[size_t(y) * size_t(c.width) + size_t(x)]) continue;
    *left = std::min(*left, x);
    *right = x;
  }
}

// Whether the ink is a stem alone, without arms: no row reaches out beyond the columns of its
// middle row. A square bracket's arms reach out of its stem at both ends.
bool stemAlone(const CellInk& c)
{
  if (c.top < 0 || c.bottom - c.top < 5) return false;
  int stemLeft, stemRight;
  rowExtent(c, (c.top + c.bottom) / 2, &stemLeft, &stemRight);
  for (int y = c.top; y <= c.bottom; ++y) {
    int left, right;
    rowExtent(c, y, &left, &right);
    if (right >= 0 && (left < stemLeft || right > stemRight)) return false;
  }
  return stemRight >= 0;
}

// Whether a stem's top row reaches out to the left of the stem and not to the right of it: the
// serif of a small l, where a capital L's stem stands alone at its top (and a serif face's L
// has its serif on both sides).
bool serifToTheLeftOnly(const CellInk& c)
{
  if (c.top < 0 || c.bottom - c.top < 5) return false;
  int topLeft, topRight, stemLeft, stemRight;
  rowExtent(c, c.top, &topLeft, &topRight);
  rowExtent(c, (c.top + c.bottom) / 2, &stemLeft, &stemRight);
  return stemRight >= 0 && topLeft < stemLeft && topRight <= stemRight;
}

// Where a row's ink begins, to a fraction of a pixel: the right side of its first column as dark
// as the row's strongest, less the ink of that column and of the faint columns that run on from
// it to the left, each as a share of `full`, the contrast of a pixel the stroke covers whole.
// A neighbour's fringe beside the stroke then moves the edge by its own faint share, not by a
// column. NAN without ink in the row.
double leftEdge(const CellInk& c, int y, int full)
{
  const uint8_t* row = c.contrast.data() + size_t(y) * size_t(c.width);
  const int strongest = *std::max_element(row, row + c.width);
  if (strongest <= kLeastInk || full <= kLeastInk) return NAN;
  int x = 0;
  while (row[x] < 0.9 * strongest) ++x;
  double covered = 0;
  for (int k = x; k >= 0 && row[k] > kLeastInk; --k)
    covered += std::min(1.0, double(row[k]) / full);
  return x + 1.0 - covered;
}

// Where a stem's left edge stands: the middle of its edges over the glyph's middle rows, where a
// neighbour's fringe touches a row or two. A stem stands between two columns at times, neither
// covered whole, and is measured against the glyph's strongest pixel, `strongest`. NAN without
// ink there.
double stemEdge(const CellInk& c, int strongest)
{
  const int quarter = (c.bottom - c.top + 1) / 4;
  QList<double> stem;
  for (int y = c.top + quarter; y <= c.bottom - quarter; ++y) {
    const double edge = leftEdge(c, y, strongest);
    if (!std::isnan(edge)) stem.append(edge);
  }
  if (stem.isEmpty()) return NAN;
  std::sort(stem.begin(), stem.end());
  return stem.at(stem.size() / 2);
}

// How far right of its stem's left edge a stem's glyph's bottom row begins: a small l whose tail
// curves out to the right leaves the corner under its stem open, where a capital L's foot runs
// out of its stem from its left edge. The bottom row, which the foot may cover only in part of
// its height, is measured against its own strongest pixel. NAN where the contrast is not known.
double footOffStem(const CellInk& c)
{
  if (c.top < 0 || c.bottom - c.top < 5 || c.contrast.empty()) return NAN;
  const int strongest = *std::max_element(c.contrast.begin(), c.contrast.end());
  const uint8_t* bottom = c.contrast.data() + size_t(c.bottom) * size_t(c.width);
  const int bottomStrongest = *std::max_element(bottom, bottom + c.width);
  return leftEdge(c, c.bottom, bottomStrongest) - stemEdge(c, strongest);
}

// Whether a stem's glyph is drawn as a capital L: a plain stem from its top row down, standing on
// a foot that runs out to the right of the stem alone, two columns or more. A small l's top
// holds a serif to the left of its stem, and its foot reaches out on both sides of the stem or
// curves out of it to the right; whether the corner under the stem is closed, as an L's is,
// footOffStem tells.
bool footToTheRightOnly(const CellInk& c)
{
  if (c.top < 0 || c.bottom - c.top < 5) return false;
  int stemLeft, stemRight;
  rowExtent(c, (c.top + c.bottom) / 2, &stemLeft, &stemRight);
  if (stemRight < 0) return false;
  for (int y = c.top; y <= (c.top + c.bottom) / 2; ++y) {
    int left, right;
    rowExtent(c, y, &left, &right);
    if (left < stemLeft || right > stemRight) return false;
  }
  int footLeft, footRight;
  rowExtent(c, c.bottom, &footLeft, &footRight);
  return footLeft >= stemLeft && footRight >= stemRight + 2;
}

// Whether a stem's glyph is broken low where the threshold keeps it whole: a row under its
// middle that no pixel covers by half, between the stroke above and a dot on the baseline that
// each cover a pixel by more than half. An exclamation mark's gap, a row high at the sizes of
// editors, is blurred by the anti-aliasing of the stroke's tapered end and of the dot; a stem
// drawn whole covers every row.
bool brokenByFaintRow(const CellInk& c)
{
  if (c.top < 0 || c.bottom - c.top < 5 || c.contrast.empty()) return false;
  const int strongest = *std::max_element(c.contrast.begin(), c.contrast.end());
  auto rowStrongest = [&c](int y) {
    const uint8_t* row = c.contrast.data() + size_t(y) * size_t(c.width);
    return int(*std::max_element(row, row + c.width));
  };
  auto covered = [&](int y) { return 2 * rowStrongest(y) > strongest; };
  const int middle = (c.top + c.bottom) / 2;
  for (int y = middle + 1; y < c.bottom; ++y) {
    if (covered(y)) continue;
    bool above = true;
    for (int k = c.top; k < y && above; ++k) above = covered(k);
    return above && covered(y + 1) && covered(c.bottom);
  }
  return false;
}

// How far left of its stem's edge a stem's glyph begins in the row under its top, or with
// `underStroke` under its top stroke, as thick as the stem is wide (two rows in a bold face or at
// large sizes). A small l's serif is a bar at its top as thick as that, and the row under it
// begins where the stem does; a 1's flag runs down to the left from its top, so the row under
// the top still reaches out of the stem, at least in the faint ink its slant leaves (a fraction
// of a pixel at the sizes of editors, where the glyph's threshold keeps only its top row). NAN
// where the contrast is not known.
double reachUnderTop(const CellInk& c, bool underStroke)
{
  if (c.top < 0 || c.bottom - c.top < 5 || c.contrast.empty()) return NAN;
  const int strongest = *std::max_element(c.contrast.begin(), c.contrast.end());
  if (strongest <= kLeastInk) return NAN;
  int under = c.top + 1;
  if (underStroke) {
    const uint8_t* middle = c.contrast.data() + size_t((c.top + c.bottom) / 2) * size_t(c.width);
    double stemWidth = 0;
    for (int x = 0; x < c.width; ++x) {
      if (middle[x] > kLeastInk) stemWidth += std::min(1.0, double(middle[x]) / strongest);
    }
    under = c.top + std::max(1, int(std::lround(stemWidth)));
  }
  if (under >= c.bottom) return NAN;
  return stemEdge(c, strongest) - leftEdge(c, under, strongest);
}

// Whether a stem's glyph is crossed by a bar about the small letters' height (`smallTop`), a row
// up or down: a t's crossbar, which reaches out of its stem on either side, where a small l is a
// plain stem from its top serif to its tail. The bar's run of ink, through the stem, is two
// columns or more wider than the stem in the glyph's lower rows, so that a neighbour's fringe
// touching the stem does not make one. Without a stem running down from the glyph's top there
// is nothing to tell, and the glyph counts as crossed.
bool crossedByBar(const CellInk& c, double smallTop)
{
  if (c.top < 0 || std::isnan(smallTop)) return true;
  const int w = c.width;
  auto inked = [&c, w](int x, int y) { return c.pixels[size_t(y) * size_t(w) + size_t(x)] != 0; };
  // The run of ink through column `x` of row `y`, as its first and last columns.
  auto runAt = [&](int x, int y, int* first, int* last) {
    *first = x;
    while (*first > 0 && inked(*first - 1, y)) --*first;
    *last = x;
    while (*last + 1 < w && inked(*last + 1, y)) ++*last;
  };
  const int bar = int(std::lround(smallTop));
  const int stemRow = (bar + c.bottom) / 2;
  if (stemRow <= bar + 1 || stemRow >= c.bottom) return true;
  // The stem runs down from the glyph's top: of the runs of its lower row, the one under most of
  // the top row's ink. A neighbour's ink may stand beside it in the cell.
  int first = -1;
  int last = -1;
  int most = 0;
  for (int x = 0; x < w; ++x) {
    if (!inked(x, stemRow)) continue;
    int runFirst, runLast;
    runAt(x, stemRow, &runFirst, &runLast);
    int under = 0;
    for (int k = runFirst; k <= runLast; ++k) under += inked(k, c.top) ? 1 : 0;
    if (under > most) {
      most = under;
      first = runFirst;
      last = runLast;
    }
    x = runLast;
  }
  if (most == 0) return true;
  const int stemWidth = last - first + 1;
  for (int y = std::max(c.top, bar - 1); y <= std::min(c.bottom, bar + 1); ++y) {
    // The bar's run is the one that holds a column of the stem.
    for (int x = first; x <= last; ++x) {
      if (!inked(x, y)) continue;
      int barFirst, barLast;
      runAt(x, y, &barFirst, &barLast);
      if (barLast - barFirst + 1 >= stemWidth + 2) return true;
      break;
    }
  }
  return false;
}

// Whether a thin stroke stands out of the glyph both above its top and below its bottom, as the
// bar of a dollar sign does out of its S. Such a stroke is a pixel wide or falls between two
// columns, each then fainter than ink, but the two together as dark as a stroke; the fringe an
// S's arc leaves is wider.
bool strokeBeyond(const CellInk& c)
{
  if (c.top < 0 || c.contrast.empty()) return false;
  const int h = int(c.contrast.size()) / c.width;
  auto stroke = [&c, h](int y) {
    if (y < 0 || y >= h) return false;
    int first = -1;
    int last = -1;
    int sum = 0;
    for (int x = 0; x < c.width; ++x) {
      const int v = c.contrast[size_t(y) * size_t(c.width) + size_t(x)];
      if (v <= kLeastInk) continue;
      if (first < 0) first = x;
      last = x;
      sum += v;
    }
    return first >= 0 && last - first <= 1 && sum > c.threshold;
  };
  return stroke(c.top - 1) && stroke(c.bottom + 1);
}

// Whether a stroke runs down through a glyph from its top row to its bottom one, as a dollar
// sign's bar runs through its S: drawn a pixel wide or falling between two columns, each then
// fainter than ink, the two together as dark as a stroke in every row, and standing apart inside
// a counter, background on either side of it, in some row. A plain S's spine may cross every row
// of a small glyph, but runs into its arcs without a gap.
bool strokeThrough(const CellInk& c)
{
  if (c.top < 0 || c.contrast.empty() || c.width < 4) return false;
  auto contrast = [&c](int x, int y) {
    return x < 0 || x >= c.width ? 0 : int(c.contrast[size_t(y) * size_t(c.width) + size_t(x)]);
  };
  for (int x = 1; x + 2 < c.width; ++x) {
    bool through = true;
    bool apart = false;
    for (int y = c.top; y <= c.bottom && through; ++y) {
      through = contrast(x, y) + contrast(x + 1, y) > c.threshold;
      apart = apart || (contrast(x - 1, y) <= kLeastInk && contrast(x + 2, y) <= kLeastInk);
    }
    if (through && apart) return true;
  }
  return false;
}

// Whether a glyph holds ink in its right half on the rows down to `lastRow`: a capital K's upper
// arm reaches up to the capitals' height there, where a small k's stem stands alone above the
// small letters' height.
bool armAbove(const CellInk& c, int lastRow)
{
  int left = c.width;
  int right = -1;
  const int h = int(c.pixels.size()) / c.width;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < c.width; ++x) {
      if (!c.pixels[size_t(y) * size_t(c.width) + size_t(x)]) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  const double middle = (left + right) / 2.0;
  for (int y = std::max(0, c.top); y <= lastRow && y < h; ++y) {
    for (int x = int(std::floor(middle)) + 1; x <= right; ++x) {
      if (c.pixels[size_t(y) * size_t(c.width) + size_t(x)]) return true;
    }
  }
  return false;
}

// Whether a glyph is a tilde: a short wave inside the small letters' height, clear of the
// baseline a "v" stands on, whose columns' tops and bottoms both rise and fall, where a dash's
// lie level. Only the widest run of inked columns is the glyph: a neighbour's stroke at the
// cell's edge stands apart from it.
bool wave(const CellInk& c, double smallTop, double baseline)
{
  if (c.top < 0 || std::isnan(smallTop) || std::isnan(baseline)) return false;
  QList<int> tops(c.width, -1);
  QList<int> bottoms(c.width, -1);
  for (int x = 0; x < c.width; ++x) {
    for (int y = c.top; y <= c.bottom; ++y) {
      if (!c.pixels[size_t(y) * size_t(c.width) + size_t(x)]) continue;
      if (tops.at(x) < 0) tops[x] = y;
      bottoms[x] = y;
    }
  }
  int from = 0;
  int to = -1;
  for (int x = 0; x < c.width;) {
    if (tops.at(x) < 0) {
      ++x;
      continue;
    }
    int end = x;
    while (end < c.width && tops.at(end) >= 0) ++end;
    if (end - x > to - from + 1) {
      from = x;
      to = end - 1;
    }
    x = end;
  }
  if (to < from) return false;
  const int top = *std::min_element(tops.begin() + from, tops.begin() + to + 1);
  const int lowestTop = *std::max_element(tops.begin() + from, tops.begin() + to + 1);
  const int bottom = *std::max_element(bottoms.begin() + from, bottoms.begin() + to + 1);
  const int highestBottom = *std::min_element(bottoms.begin() + from, bottoms.begin() + to + 1);
  if (top < smallTop - 0.5 || bottom > baseline - 2) return false;
  if (bottom - top >= 2 && lowestTop > top && bottom > highestBottom) return true;
  // A bold wave drawn two rows thick keeps its humps only in the faint ink beside its stroke,
  // under the glyph's threshold: the middle of each column's ink, weighed by its contrast,
  // still rises and falls, where a dash's lies level.
  if (c.contrast.empty() || to - from < 3) return false;
  const int h = int(c.contrast.size()) / c.width;
  QList<double> middles;
  for (int x = from; x <= to; ++x) {
    double sum = 0;
    double weighed = 0;
    for (int y = std::max(0, top - 1); y <= std::min(h - 1, bottom + 1); ++y) {
      const int v = c.contrast[size_t(y) * size_t(c.width) + size_t(x)];
      if (v <= kLeastInk) continue;
      sum += v;
      weighed += double(v) * y;
    }
    middles.append(sum > 0 ? weighed / sum : NAN);
  }
  if (std::any_of(middles.begin(), middles.end(), [](double m) { return std::isnan(m); }))
    return false;
  // The highest or the lowest middle stands inside the run, half a row or more from both ends.
  const auto [low, high] = std::minmax_element(middles.begin(), middles.end());
  auto inside = [&](QList<double>::const_iterator m, int sign) {
    return m != middles.begin() && m != middles.end() - 1 &&
           sign * (middles.front() - *m) >= 0.4 && sign * (middles.back() - *m) >= 0.4;
  };
  return inside(low, 1) || inside(high, -1);
}

// How many separate runs of ink a row of a cell holds.
int runsInRow(const CellInk& c, int y)
{
  int runs = 0;
  const uint8_t* row = c.pixels.data() + size_t(y) * size_t(c.width);
  for (int x = 0; x < c.width; ++x) runs += row[x] && (x == 0 || !row[x - 1]) ? 1 : 0;
  return runs;
}

// Whether a mark is one stroke, as a quote is: no row of its ink parts in two, as a star's legs
// do under its stem.
bool oneStroke(const CellInk& c)
{
  for (int y = std::max(0, c.top); y <= c.bottom; ++y)
    if (runsInRow(c, y) > 1) return false;
  return true;
}

// Whether a glyph stands open at its top on two stems, as a U does: its top row holds two runs
// of ink with background between them. The top of an O whose arc the crop cuts, or whose flat
// top falls between two rows, also breaks into two runs at the glyph's threshold, but what lies
// between them is still the arc's faint ink.
bool openAtTop(const CellInk& c)
{
  if (c.top < 0 || runsInRow(c, c.top) < 2) return false;
  if (c.contrast.empty()) return true;
  const size_t row = size_t(c.top) * size_t(c.width);
  int first = 0;
  while (!c.pixels[row + size_t(first)]) ++first;
  while (first < c.width && c.pixels[row + size_t(first)]) ++first;
  int last = c.width - 1;
  while (!c.pixels[row + size_t(last)]) --last;
  while (last >= 0 && c.pixels[row + size_t(last)]) --last;
  for (int x = first; x <= last; ++x) {
    if (c.contrast[row + size_t(x)] <= kLeastInk) return true;
  }
  return false;
}

// Whether a round glyph holds ink in its middle rows under the middle of its top arc: the dot
// or slash of a zero, which an O has not. A glyph open at the top (a U's stems) has no arc.
bool markedInside(const CellInk& c)
{
  if (c.top < 0 || c.bottom - c.top < 5 || runsInRow(c, c.top) != 1) return false;
  auto inked = [&c](int x, int y) {
    return x >= 0 && x < c.width && c.pixels[size_t(y) * size_t(c.width) + size_t(x)] != 0;
  };
  int arcFrom = 0;
  while (arcFrom < c.width && !inked(arcFrom, c.top)) ++arcFrom;
  const double centre = arcFrom + (c.topWidth - 1) / 2.0;
  const int left = int(std::floor(centre));
  const int right = int(std::ceil(centre));
  const int quarter = (c.bottom - c.top + 1) / 4;
  for (int y = c.top + quarter; y <= c.bottom - quarter; ++y) {
    if (inked(left, y) || inked(right, y)) return true;
  }
  return false;
}

// Whether a glyph is a closed ring with a mark inside, whatever it was read as: its top and
// bottom rows are one run of ink each, every row between them shows the ring's two sides apart,
// and a row holds ink between them, a zero's dot or slash. A waist or a bar across (an 8's, a
// B's, an e's) joins the sides in a row, and an open side (a 6's, a 9's, an a's) or an at
// sign's tail leaves one alone.
bool markedRing(const CellInk& c)
{
  if (c.top < 0 || c.bottom - c.top < 5) return false;
  if (runsInRow(c, c.top) != 1 || runsInRow(c, c.bottom) != 1) return false;
  bool marked = false;
  for (int y = c.top + 1; y < c.bottom; ++y) {
    const int runs = runsInRow(c, y);
    if (runs < 2) return false;
    marked = marked || runs >= 3;
  }
  return marked;
}

// How far apart the two sides of a round glyph stand, in pixels: the distance between the
// centres of its left and right strokes (each weighed by how far its pixels stand out), over
// the rows of its middle half, where the sides run straight up. Where a font draws its zero
// without a mark, the zero is the narrower ring: in Noto Mono its sides stand about 0.6 of a
// cell apart and the O's 0.7. NAN where the glyph's contrast is not known or it shows no two
// sides.
double ringWidth(const CellInk& c)
{
  if (c.top < 0 || c.contrast.empty() || c.bottom - c.top < 5) return NAN;
  const int quarter = (c.bottom - c.top + 1) / 4;
  double sum = 0.0;
  int rows = 0;
  for (int y = c.top + quarter; y <= c.bottom - quarter; ++y) {
    int first = -1;
    int last = -1;
    rowExtent(c, y, &first, &last);
    if (last < 0 || last - first < 2) continue;
    const double middle = (first + last) / 2.0;
    const uint8_t* row = c.contrast.data() + size_t(y) * size_t(c.width);
    double weightLeft = 0.0, left = 0.0, weightRight = 0.0, right = 0.0;
    // The faint edge beyond the glyph's ink counts; a neighbour's stroke further out does not.
    for (int x = std::max(0, first - 1); x <= std::min(c.width - 1, last + 1); ++x) {
      if (x < middle) {
        weightLeft += row[x];
        left += row[x] * (x + 0.5);
      } else if (x > middle) {
        weightRight += row[x];
        right += row[x] * (x + 0.5);
      }
    }
    if (weightLeft <= 0.0 || weightRight <= 0.0) continue;
    sum += right / weightRight - left / weightLeft;
    ++rows;
  }
  return rows > 0 ? sum / rows : NAN;
}

// Whether a cell's glyph goes on under the line's box: it reaches the box's last row, and the
// row under the box holds ink in the cell's columns. A box drawn a row or two short cuts a tail
// (a semicolon's, an at sign's) there.
bool goesOnUnderTheBox(const LineInk& ink, double origin, double pitch, int cell,
                       const CellInk& c)
{
  const int w = int(ink.columns.size());
  if (w == 0 || ink.underRows < 1 || c.top < 0 || c.bottom != int(ink.pixels.size()) / w - 1)
    return false;
  const int from = int(std::lround(origin + pitch * cell - 0.5 * pitch));
  for (int x = std::max(0, from); x < std::min(w, from + c.width); ++x) {
    if (ink.under[size_t(x)]) return true;
  }
  return false;
}

// How unlike two cells' ink is: the pixels of either with no ink of the other in the same row
// within a column, as a share of the ink of both, with the cells laid over each other at the
// shift (up to a pixel either way) where they agree best. The same glyph stands a fraction of a
// pixel differently from cell to cell, which moves it by a column or turns a stem one column
// wide into two; the shift and that column of slack take it up, while a flag, a foot or a bar
// of another glyph stands further out.
double unlikeness(const CellInk& a, const CellInk& b)
{
  const int w = std::min(a.width, b.width);
  if (w == 0 || a.top < 0 || b.top < 0) return 1.0;
  const int h = int(a.pixels.size()) / a.width;
  auto inked = [h](const CellInk& c, int x, int y) {
    return x >= 0 && x < c.width && y < h &&
           c.pixels[size_t(y) * size_t(c.width) + size_t(x)] != 0;
  };
  double best = 1.0;
  for (int shift = -1; shift <= 1; ++shift) {
    int apart = 0;
    int total = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = -1; x <= w; ++x) {
        if (inked(a, x, y)) {
          ++total;
          const int xb = x + shift;
          if (!inked(b, xb - 1, y) && !inked(b, xb, y) && !inked(b, xb + 1, y)) ++apart;
        }
        if (inked(b, x + shift, y)) {
          ++total;
          if (!inked(a, x - 1, y) && !inked(a, x, y) && !inked(a, x + 1, y)) ++apart;
        }
      }
    }
    if (total > 0) best = std::min(best, double(apart) / total);
  }
  return best;
}

// Whether two cells hold the same ink pixel for pixel, laid over each other at the same place
// or a column apart: the same glyph drawn at the same fraction of a pixel.
bool sameInk(const CellInk& a, const CellInk& b)
{
  if (a.width != b.width || a.top < 0 || b.top < 0 || a.pixels.size() != b.pixels.size())
    return false;
  const int w = a.width;
  const int h = int(a.pixels.size()) / w;
  for (int shift = -1; shift <= 1; ++shift) {
    bool same = true;
    for (int y = 0; y < h && same; ++y) {
      for (int x = -1; x <= w && same; ++x) {
        const int xb = x + shift;
        const bool inA = x >= 0 && x < w && a.pixels[size_t(y) * size_t(w) + size_t(x)];
        const bool inB = xb >= 0 && xb < w && b.pixels[size_t(y) * size_t(w) + size_t(xb)];
        same = inA == inB;
      }
    }
    if (same) return true;
  }
  return false;
}

// The middle of the measured values; NAN without any.
double middleOf(QList<int> values)
{
  if (values.isEmpty()) return NAN;
  std::sort(values.begin(), values.end());
  const qsizetype n = values.size();
  return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2.0;
}

bool among(const char* set, QChar c)
{
  return c.unicode() > 0 && c.unicode() < 0x80 && std::strchr(set, char(c.unicode()));
}

// Letters and digits whose height no reading doubts: capitals and digits without a small or
// letter look-alike, small letters without ascenders whose capitals differ, and small letters
// with ascenders.
constexpr const char* kCapitalHeight = "ABDEFGHKLMNPRTY23456789";
constexpr const char* kSmallHeight = "aemnr";
constexpr const char* kAscenderHeight = "bdfhk";
// Letters that stand on the baseline, some of whose round bottoms reach a row below it.
constexpr const char* kOnBaseline = "bcdhikosuvwxz";
// Small letters whose capital is the same shape drawn larger.
constexpr const char* kSameShape = "cosuvwxzCOSUVWXZ";
// Letters that are no digit's look-alike.
constexpr const char* kPlainLetters = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRTUVWXYZ";
// A capital L's foot begins where its stem does, to the anti-aliasing's rounding; a tail that
// curves out of its stem begins this many pixels or more to the right of it.
constexpr double kOpenCorner = 0.5;
// Under its top a flag reaches out of its stem's edge by this many pixels or more; a serif's
// second row lies within the stem's anti-aliased edge.
constexpr double kFlagReach = 0.45;
// The same ring measures up to this many pixels wider or narrower as it falls at another
// fraction of a pixel (about a third of a pixel in Noto Mono and Noto Sans Mono CJK SC at 12-15
// px); the zero Noto Mono draws without a mark is narrower than its O by more.
constexpr double kRingPlacement = 0.5;
// Two marks whose ink differs by less than this share are one mark: a backtick and a quote
// differ in slant and length by more.
constexpr double kSameMark = 0.2;

}  // namespace

bool zeroInCell(const LineInk& ink, double origin, double pitch, int cell)
{
  if (ink.pixels.empty() || ink.columns.empty()) return false;
  const CellInk c = cellInk(ink, origin, pitch, cell);
  return markedRing(c) && markedInside(c) && !goesOnUnderTheBox(ink, origin, pitch, cell, c);
}

void glyphsAsWritten(QString* text, const QList<int>& cells, double origin, double pitch,
                     const LineInk& ink)
{
  if (ink.pixels.empty() || ink.columns.empty() || cells.size() != text->size()) return;
  const qsizetype n = text->size();
  QList<CellInk> inks(n);
  QList<int> capitalTops, smallTops, ascenderTops, baselines, otherBaselines, digitTops;
  for (qsizetype i = 0; i < n; ++i) {
    if (cells.at(i) < 0) continue;
    inks[i] = cellInk(ink, origin, pitch, cells.at(i));
    if (inks.at(i).top < 0) continue;
    const QChar c = text->at(i);
    if (among(kCapitalHeight, c)) capitalTops.append(inks.at(i).top);
    if (among("23456789", c)) digitTops.append(inks.at(i).top);
    if (among(kSmallHeight, c)) smallTops.append(inks.at(i).top);
    if (among(kAscenderHeight, c)) ascenderTops.append(inks.at(i).top);
    if (among(kCapitalHeight, c) || among(kSmallHeight, c)) baselines.append(inks.at(i).bottom);
    if (among(kOnBaseline, c)) otherBaselines.append(inks.at(i).bottom);
  }
  const double capitalTop = middleOf(capitalTops);
  const double smallTop = middleOf(smallTops);
  const double ascenderTop = middleOf(ascenderTops);
  // A line without those letters ("if (ch == 'l')") finds its baseline under the others that
  // stand on it.
  const double baseline = middleOf(baselines.isEmpty() ? otherBaselines : baselines);
  const double digitTop = middleOf(digitTops);
  auto at = [&](qsizetype i) { return i >= 0 && i < n ? text->at(i) : QChar(); };

  // A line without capitals or digits measures tall letters by its ascenders, which reach as
  // high or a little higher.
  const double tallTop = std::isnan(capitalTop) ? ascenderTop : capitalTop;
  // A quote hangs from the capitals' height two rows or more; a backtick ends by it, above. A
  // star is as wide as a letter: one no wider than a stroke is a quote, unless its legs part
  // under its stem, as a star drawn small shows at the threshold.
  if (!std::isnan(tallTop)) {
    for (qsizetype i = 0; i < n; ++i) {
      if (at(i) == QLatin1Char('*') && inks.at(i).top >= 0 && inks.at(i).widest <= 2 &&
          inks.at(i).top <= tallTop + 1 && oneStroke(inks.at(i)))
        (*text)[i] = QLatin1Char('\'');
      if (at(i) == QLatin1Char('\'') && inks.at(i).top >= 0 && inks.at(i).bottom <= tallTop + 1)
        (*text)[i] = QLatin1Char('`');
    }
  }
  // A mark of a pair read as a backtick shows what its partners look like: a quote or a caret
  // drawn as it is drawn is a backtick too.
  for (qsizetype i = 0; i < n; ++i) {
    if (at(i) != QLatin1Char('`') || inks.at(i).top < 0) continue;
    for (qsizetype k = 0; k < n; ++k) {
      const QChar c = at(k);
      if ((c == QLatin1Char('\'') || c == QLatin1Char('^') || c == QChar(0x2018) ||
           c == QChar(0x2019)) &&
          unlikeness(inks.at(i), inks.at(k)) < kSameMark)
        (*text)[k] = QLatin1Char('`');
    }
  }

  // A quote drawn a fraction of a pixel off its partners' place is read as a prime at times
  // ("'I′"): a prime drawn as one of the line's quotes is one.
  for (qsizetype i = 0; i < n; ++i) {
    if (at(i) != QChar(0x2032) || cells.at(i) < 0 || inks.at(i).top < 0) continue;
    for (qsizetype k = 0; k < n; ++k) {
      if (at(k) == QLatin1Char('\'') && cells.at(k) >= 0 &&
          unlikeness(inks.at(i), inks.at(k)) < kSameMark) {
        (*text)[i] = QLatin1Char('\'');
        break;
      }
    }
  }

  // A zero drawn with a dot or a slash shows it, however the recogniser read it ("x >= O",
  // "OxlF0"); on a line whose zeros are drawn so, a round glyph without one is a letter ("0ct").
  // Settled first: a stem beside such a zero stands in no word of letters ("naslo" for "nas10").
  bool zerosMarked = false;
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = at(i);
    // A ring with a mark inside is read as a circled one at times, and as a small o at a
    // name's end ("colo" for "col0"); a small o's own arc fills the middle of a glyph that short,
    // so only one standing two rows above the small letters counts.
    const bool tallO = c == QLatin1Char('o') && cells.at(i) >= 0 && !std::isnan(smallTop) &&
                       inks.at(i).top >= 0 && inks.at(i).top <= smallTop - 2;
    // That holds for a small o the words took for a zero ("0o755") too.
    const bool small = !std::isnan(smallTop) && inks.at(i).top > smallTop - 2;
    const bool round =
        ((c == QLatin1Char('0') || c == QLatin1Char('O')) && !small) || c == QChar(0x2460) ||
        tallO;
    // An at sign's tail curls down below the baseline, where a zero stands on it: a closed
    // ring with a mark inside read as one, that goes no lower, is a zero ("== @").
    const bool atSign = c == QLatin1Char('@') && cells.at(i) >= 0 && !std::isnan(baseline) &&
                    inks.at(i).bottom <= baseline && markedRing(inks.at(i)) &&
                    !goesOnUnderTheBox(ink, origin, pitch, cells.at(i), inks.at(i));
    if (!(round || atSign) || cells.at(i) < 0 || !markedInside(inks.at(i))) continue;
    (*text)[i] = QLatin1Char('0');
    zerosMarked = true;
  }
  // A stem read as t that no bar crosses at the small letters' height is a small l: where a
  // font's l ends in a tail to the right, as its t does, the recogniser takes one for the other
  // ("nutl", "alt_ids", "findAlt"). Such a stem stands above the small letters and on the
  // baseline, unbroken. Settled before the l's are weighed against the ones.
  for (qsizetype i = 0; i < n; ++i) {
    const CellInk& r = inks.at(i);
    if (at(i) != QLatin1Char('t') || cells.at(i) < 0 || r.top < 0 || std::isnan(smallTop) ||
        std::isnan(baseline) || r.top > smallTop - 2 || std::abs(r.bottom - baseline) > 1 ||
        r.lastEmptyRow >= 0 || crossedByBar(r, smallTop))
      continue;
    (*text)[i] = QLatin1Char('l');
  }
  // A stem read as l that stands on a foot running out to its right alone, its corner closed, and
  // no taller than the line's capitals is a capital L: the recogniser takes a camelCase name's
  // L for an l after a capital ("IdList" read as "Idlist"). Settled before the l's serve as the
  // line's sure ones.
  for (qsizetype i = 0; i < n; ++i) {
    const CellInk& r = inks.at(i);
    if (at(i) != QLatin1Char('l') || cells.at(i) < 0 || !footToTheRightOnly(r) ||
        !(footOffStem(r) < kOpenCorner) || (!std::isnan(capitalTop) && r.top < capitalTop - 0.5))
      continue;
    (*text)[i] = QLatin1Char('L');
  }
  // "l" and "1" the line's words leave in no doubt: an "l" between letters, one of them no
  // digit's look-alike, and a "1" beside a digit no letter looks like.
  QList<qsizetype> smallL, one;
  for (qsizetype i = 0; i < n; ++i) {
    if (cells.at(i) < 0 || inks.at(i).top < 0) continue;
    const QChar before = at(i - 1);
    const QChar after = at(i + 1);
    if (at(i) == QLatin1Char('l') && before.isLetter() && after.isLetter() &&
        (among(kPlainLetters, before) || among(kPlainLetters, after)))
      smallL.append(i);
    if (at(i) == QLatin1Char('1') && (among("23456789", before) || among("23456789", after)))
      one.append(i);
  }
  // A bracket's ends reach a row or more below the baseline, where an l's stem stands on it: a
  // glyph read as a bracket that ends on the baseline or above, drawn pixel for pixel as one of
  // the line's sure l's, is one of them ("QUr(>", "QUr[>" for "QUrl>").
  if (!std::isnan(baseline)) {
    for (qsizetype i = 0; i < n; ++i) {
      const CellInk& r = inks.at(i);
      if (!among("()[]{}", at(i)) || cells.at(i) < 0 || r.top < 0 || r.bottom > baseline) continue;
      if (std::any_of(smallL.begin(), smallL.end(),
                      [&](qsizetype k) { return sameInk(r, inks.at(k)); }))
        (*text)[i] = QLatin1Char('l');
    }
  }
  // Where the line's "l"s end without a foot to the left, a stem standing on one is a "1"
  // however short its flag. Every "1" stands on a foot, so a glyph read as "l" that ends
  // without one is an "l" whether or not its word leaves it in doubt; one read as "l" on a foot
  // may be either, and then the foot tells nothing.
  QList<qsizetype> readL;
  for (qsizetype i = 0; i < n; ++i) {
    if (at(i) == QLatin1Char('l') && cells.at(i) >= 0 && inks.at(i).top >= 0) readL.append(i);
  }
  const bool smallLFootless =
      !readL.isEmpty() && std::none_of(readL.begin(), readL.end(),
                                       [&](qsizetype k) { return footToTheLeft(inks.at(k)); });
  // And where most of the glyphs read as "l" end without such a foot, the font's "l" has none,
  // and one read as "l" that stands on a foot is a "1" ("io1" read as "iol").
  const qsizetype footed = std::count_if(readL.begin(), readL.end(),
                                         [&](qsizetype k) { return footToTheLeft(inks.at(k)); });
  const bool oneOnAFoot = footed > 0 && readL.size() - footed > footed;
  auto nearest = [&](qsizetype i, const QList<qsizetype>& sure) {
    double best = 1.0;
    for (const qsizetype k : sure) best = std::min(best, unlikeness(inks.at(i), inks.at(k)));
    return best;
  };

  // Fonts whose small letters reach above the digits tell "l" from "1" by height alone.
  const bool tallAscenders = !std::isnan(ascenderTop) && ascenderTop <= capitalTop - 1;
  const bool casesApart = !std::isnan(smallTop) && !std::isnan(tallTop) && smallTop - tallTop >= 2;
  auto plainRound = [&](qsizetype k) { return zerosMarked && !markedInside(inks.at(k)); };
  if (zerosMarked) {
    for (qsizetype i = 0; i < n; ++i) {
      if (at(i) != QLatin1Char('0') || cells.at(i) < 0 || inks.at(i).top < 0 ||
          markedInside(inks.at(i)))
        continue;
      const bool small = casesApart && inks.at(i).top >= (tallTop + smallTop) / 2;
      (*text)[i] = small ? QLatin1Char('o') : QLatin1Char('O');
    }
  }
  auto upperBeside = [&](qsizetype i) { return at(i - 1).isUpper() || at(i + 1).isUpper(); };
  // Whether the character at i stands in a number: a word written with "0x", or one whose
  // other characters are all digits ("10", "2024"). Its "1" stays a digit whatever its height.
  auto inNumber = [&](qsizetype i) {
    qsizetype from = i;
    while (from > 0 && at(from - 1).isLetterOrNumber()) --from;
    qsizetype to = i + 1;
    while (to < n && at(to).isLetterOrNumber()) ++to;
    if (to - from >= 2 && at(from) == QLatin1Char('0') &&
        at(from + 1).toLower() == QLatin1Char('x'))
      return true;
    bool digits = to - from >= 2;
    for (qsizetype k = from; k < to; ++k) digits = digits && (k == i || at(k).isDigit());
    return digits;
  };
  // A bar reaches below the baseline, where the stem of an "l", a "1" or an "I" ends on it:
  // between spaces ("syslog | grep" read as "syslog l grep", "||" as "11"), and beside a
  // bracket or at a word's edge ("|o|" read as "lol"). Between two letters a stem is a letter's.
  auto barPlace = [&](qsizetype i) { return !(at(i - 1).isLetter() && at(i + 1).isLetter()); };
  // A dollar sign's stroke stands out of its S above or below: a row of a pixel or two where
  // an S's arc fills three or more, beyond the letters' height or under the baseline. A thin
  // end within them is the arc itself, drawn faint where it turns (this font's S at 12-15 px).
  // An S that is none is a capital or a small s by its height.
  auto dollar = [&](const CellInk& r) {
    const bool above = !std::isnan(tallTop) && r.top <= tallTop - 1;
    const bool below = !std::isnan(baseline) && r.bottom >= baseline + 1;
    const bool stroke = (r.topWidth <= 2 && above) || (r.bottomWidth <= 2 && below);
    return stroke || (above && below);
  };
  // Whether a glyph's top stands two rows or more below the digits' (the capitals' on a line
  // without sure digits), and nearer the small letters' than theirs.
  auto shorterThanDigits = [&](const CellInk& r) {
    const double digits = std::isnan(digitTop) ? tallTop : digitTop;
    return !std::isnan(digits) && r.top >= digits + 2 && r.top >= (digits + smallTop) / 2;
  };
  // Whether the line shows an i's dot apart from its stem, as the fonts draw it at these sizes.
  bool dotApart = false;
  for (qsizetype k = 0; k < n; ++k) {
    dotApart = dotApart || (at(k) == QLatin1Char('i') && cells.at(k) >= 0 &&
                            inks.at(k).top >= 0 && inks.at(k).lastEmptyRow >= 0);
  }
  for (qsizetype i = 0; i < n; ++i) {
    const CellInk& r = inks.at(i);
    if (cells.at(i) < 0 || r.top < 0) continue;
    const QChar c = text->at(i);
    if (c == QLatin1Char('i') && dotApart && r.lastEmptyRow < 0 && !brokenByFaintRow(r) &&
        footToTheLeft(r) && smallLFootless) {
      // A stem running up unbroken to its top, where the line's i's stand apart from their
      // dots, is no i; standing on a foot to the left, where the line's l's end without one, it
      // is a one ("poll(i0)" for "poll(10)").
      (*text)[i] = QLatin1Char('1');
    } else if (c == QLatin1Char('L') &&
        (serifToTheLeftOnly(r) || footOffStem(r) >= kOpenCorner ||
         std::any_of(readL.begin(), readL.end(),
                     [&](qsizetype k) { return sameInk(r, inks.at(k)); }))) {
      // A capital whose ink is pixel for pixel that of a glyph of the line read as a small l
      // is one of them: a font whose l ends in a tail to the right is read as an L at times,
      // most at a word's start. Any looser likeness would take an L of a font whose l stands
      // on a foot for one. An L whose top holds a serif to the left of its stem alone is an l
      // too, and so is one whose foot leaves the corner under its stem open: a tail curving
      // out of the stem.
      (*text)[i] = QLatin1Char('l');
    } else if ((c == QLatin1Char('v') || c == QLatin1Char('-')) && wave(r, smallTop, baseline)) {
      (*text)[i] = QLatin1Char('~');
    } else if (c == QLatin1Char('-') && !std::isnan(baseline) && r.top >= baseline - 1) {
      // A dash stands at the small letters' middle; ink on the baseline is a full stop.
      (*text)[i] = QLatin1Char('.');
    } else if ((c == QLatin1Char('1') || c == QLatin1Char('I') || c == QLatin1Char('l') ||
                ((c == QLatin1Char('[') || c == QLatin1Char(']') ||
                  (c.unicode() >= 0x80 && !c.isSurrogate())) &&
                 stemAlone(r))) &&
               barPlace(i) && !std::isnan(baseline) && r.bottom >= baseline + 2) {
      // A square bracket's arms and an arrow's head stand out of its stem; a bar read as one
      // has none.
      (*text)[i] = QLatin1Char('|');
    } else if ((c == QLatin1Char('1') || c == QLatin1Char('I') || c == QLatin1Char('l')) &&
               (r.lastEmptyRow > (r.top + r.bottom) / 2 || brokenByFaintRow(r))) {
      // A stem broken low, its dot on the baseline, is an exclamation mark.
      (*text)[i] = QLatin1Char('!');
    } else if (c == QLatin1Char(':') && !std::isnan(baseline) &&
               (r.bottom >= baseline + 2 ||
                (r.bottom >= baseline + 1 &&
                 goesOnUnderTheBox(ink, origin, pitch, cells.at(i), r)))) {
      // A colon's lower dot sits on the baseline; a semicolon's tail hangs below it, at times
      // under the line's box.
      (*text)[i] = QLatin1Char(';');
    } else if (c == QLatin1Char('p') && !std::isnan(baseline) && r.bottom <= baseline &&
               !std::isnan(tallTop) && !std::isnan(smallTop) && smallTop - tallTop >= 2 &&
               r.top <= tallTop + 0.5) {
      // A small p's stem reaches below the baseline; a glyph of its shape standing on the
      // baseline as tall as the capitals is a capital ("pOST").
      (*text)[i] = QLatin1Char('P');
    } else if (c == QLatin1Char('E') && r.bottomWidth <= 2) {
      // An E stands on a bar; an F on its stem alone.
      (*text)[i] = QLatin1Char('F');
    } else if (c == QLatin1Char('O') && openAtTop(r)) {
      // An O is closed at the top; a U stands open on two stems.
      (*text)[i] = QLatin1Char('U');
    } else if ((c == QLatin1Char('S') && dollar(r)) ||
               ((c == QLatin1Char('S') || c == QLatin1Char('s')) &&
                (strokeBeyond(r) || strokeThrough(r)))) {
      (*text)[i] = QLatin1Char('$');
    } else if ((c == QLatin1Char('k') || c == QLatin1Char('K')) && !std::isnan(smallTop) &&
               r.top <= smallTop - 2) {
      (*text)[i] =
          armAbove(r, int(std::lround(smallTop)) - 2) ? QLatin1Char('K') : QLatin1Char('k');
    } else if (c == QLatin1Char('0') && casesApart &&
               (!markedInside(r) || r.top > smallTop - 2) && shorterThanDigits(r) &&
               (std::isnan(baseline) || std::abs(r.bottom - baseline) <= 1)) {
      // A zero stands as tall as the other digits; a round glyph on the baseline that reaches
      // only the small letters' height is a small o ("app.o", "0o755"), whose own arc fills
      // the middle of a glyph that short.
      (*text)[i] = QLatin1Char('o');
    } else if (c == QLatin1Char('o') && !casesApart && !std::isnan(smallTop) &&
               r.top <= smallTop - 2 && !plainRound(i) &&
               (at(i - 1).isDigit() || at(i + 1).isDigit() ||
                (at(i - 1).isLower() && !at(i + 1).isLetterOrNumber()))) {
      // A line with nothing taller to measure against still shows that a round glyph two rows
      // above its small letters is none of them: at a name's end or beside a digit it is a
      // zero ("col0 = row1").
      (*text)[i] = QLatin1Char('0');
    } else if (c == QLatin1Char('o') && !casesApart && !std::isnan(smallTop) &&
               r.top <= smallTop - 2 && at(i - 1).isUpper() && !at(i + 1).isLetterOrNumber()) {
      // Beside a capital at a name's end it is that capital's kind: the last letter of an
      // acronym ("ImageIo" for "ImageIO"), on a line whose capitals and ascenders show no height.
      (*text)[i] = QLatin1Char('O');
    } else if (casesApart && among(kSameShape, c)) {
      const bool tall = r.top < (tallTop + smallTop) / 2;
      // A small "o" as tall as the digits beside it is a zero ("l1on" for "l10n").
      const bool digitBeside = at(i - 1).isDigit() || at(i + 1).isDigit();
      if (tall && c == QLatin1Char('o') && digitBeside && !plainRound(i))
        (*text)[i] = QLatin1Char('0');
      else
        (*text)[i] = tall ? c.toUpper() : c.toLower();
    } else if ((c == QLatin1Char('1') || c == QLatin1Char('l')) && !smallL.contains(i) &&
               !one.contains(i)) {
      // The glyph nearer to the line's sure ones decides where both are on the line; where only
      // one kind is, a glyph drawn exactly as that one is that one (an "l" and a "1" of one
      // font differ at least in a pixel of a flag, a foot or a bar).
      const double toL = nearest(i, smallL);
      const double toOne = nearest(i, one);
      // Where the line shows an "l" and a "1" read apart and drawn apart, a stem drawn exactly as
      // the one read as the other, and not as any read as itself, is the other, in a number too
      // ("l1 == 10" for "l1 == l0": the zero beside it made a number of the word).
      const QChar other = c == QLatin1Char('l') ? QLatin1Char('1') : QLatin1Char('l');
      auto othersReadAs = [&](QChar read) {
        QList<qsizetype> list;
        for (qsizetype k = 0; k < n; ++k) {
          if (k != i && cells.at(k) >= 0 && inks.at(k).top >= 0 && at(k) == read) list.append(k);
        }
        return list;
      };
      const QList<qsizetype> readOwn = othersReadAs(c);
      QChar chosen;
      if (!readOwn.isEmpty() && nearest(i, othersReadAs(other)) == 0.0 &&
          nearest(i, readOwn) > 0.0)
        chosen = other;
      else if (!smallL.isEmpty() && !one.isEmpty() && toL != toOne)
        chosen = toL < toOne ? QLatin1Char('l') : QLatin1Char('1');
      else if (toL == 0.0)
        chosen = QLatin1Char('l');
      else if (toOne == 0.0)
        chosen = QLatin1Char('1');
      // A top that reaches out to the left alone is a small l's serif or a 1's flag (a capital
      // I's bar reaches out on both sides): a flag runs on down under the top, a serif ends
      // within its stroke ("1s -1" for "ls -l", where no other letter's height tells them
      // apart). A row is as thin as a stroke gets: a glyph that does not reach out under its top
      // row is no 1; one that reaches out under a stroke as thick as its stem has a flag.
      else if (c == QLatin1Char('1') && !inNumber(i) && serifToTheLeftOnly(r) &&
               reachUnderTop(r, false) < kFlagReach)
        chosen = QLatin1Char('l');
      else if (c == QLatin1Char('l') && serifToTheLeftOnly(r) &&
               reachUnderTop(r, true) >= kFlagReach)
        chosen = QLatin1Char('1');
      else if (c == QLatin1Char('1') && !inNumber(i) && !std::isnan(capitalTop) &&
               r.top <= capitalTop - 1 && (std::isnan(baseline) || r.bottom <= baseline))
        chosen = QLatin1Char('l');
      else if (c == QLatin1Char('l') && tallAscenders && r.top >= capitalTop - 0.5 &&
               !upperBeside(i))
        chosen = QLatin1Char('1');
      // An "l" reaches as high as the other small letters with ascenders, and a "1" as high
      // only where the font's digits do; there it has a flag, which an "l" has not.
      else if (c == QLatin1Char('l') && !upperBeside(i) &&
               ((!std::isnan(ascenderTop) && r.top >= ascenderTop + 1) || flagged(r) ||
                (oneOnAFoot && footToTheLeft(r))))
        chosen = QLatin1Char('1');
      else if (c == QLatin1Char('1') && !inNumber(i) && !std::isnan(ascenderTop) &&
               r.top <= ascenderTop + 0.5 && !flagged(r) && !(footToTheLeft(r) && smallLFootless))
        chosen = QLatin1Char('l');
      if (chosen.isNull() || chosen == c) continue;
      (*text)[i] = chosen;
      if (chosen == QLatin1Char('1')) {
        // A round letter beside a digit it was taken for a letter with is a zero ("l10n"),
        // unless it is no taller than the small letters, where the one stands taller ("io1").
        for (const qsizetype k : {i - 1, i + 1}) {
          const bool small = !std::isnan(smallTop) && smallTop - r.top >= 2 && k >= 0 && k < n &&
                             inks.at(k).top >= (r.top + smallTop) / 2;
          if ((at(k) == QLatin1Char('o') || at(k) == QLatin1Char('O')) && !plainRound(k) &&
              !small)
            (*text)[k] = QLatin1Char('0');
        }
      }
    }
  }
  // Where a font draws its zero without a mark, its width alone tells it from the O: a ring as
  // tall as the capitals read as a letter at a name's end ("find(idO)", "l1 == lO") whose sides
  // stand closer together than those of an O inside the line's words, by more than the same
  // glyph's own measure moves with where it falls in a pixel, is a zero. A line without such an
  // O leaves the reading as it is.
  if (!zerosMarked && !std::isnan(smallTop)) {
    auto tallRing = [&](qsizetype k) {
      return cells.at(k) >= 0 && inks.at(k).top >= 0 && inks.at(k).top <= smallTop - 2;
    };
    std::vector<double> letterO;
    for (qsizetype i = 0; i < n; ++i) {
      if (at(i) != QLatin1Char('O') || !tallRing(i) || !among(kPlainLetters, at(i + 1))) continue;
      const double width = ringWidth(inks.at(i));
      if (!std::isnan(width)) letterO.push_back(width);
    }
    if (!letterO.empty()) {
      std::sort(letterO.begin(), letterO.end());
      const double wide = letterO.at(letterO.size() / 2);
      for (qsizetype i = 0; i < n; ++i) {
        const QChar c = at(i);
        if ((c != QLatin1Char('O') && c != QLatin1Char('o')) || !tallRing(i) ||
            !(at(i - 1).isLower() || at(i - 1).isDigit()) || at(i + 1).isLetterOrNumber() ||
            markedInside(inks.at(i)))
          continue;
        if (wide - ringWidth(inks.at(i)) >= kRingPlacement) (*text)[i] = QLatin1Char('0');
      }
    }
  }
}

}  // namespace dravik::ocr
