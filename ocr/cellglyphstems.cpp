// What tells apart the glyphs that are a stem with little else (l, 1, I, L, t, !): a flag or
// a serif at the top, a foot to the left or to the right, a corner open or closed under the stem,
// a bar crossing it, a break low in it.
#include "ocr/cellglyphsteps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace dravik::ocr::cellsteps {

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

bool serifToTheLeftOnly(const CellInk& c)
{
  if (c.top < 0 || c.bottom - c.top < 5) return false;
  int topLeft, topRight, stemLeft, stemRight;
  rowExtent(c, c.top, &topLeft, &topRight);
  rowExtent(c, (c.top + c.bottom) / 2, &stemLeft, &stemRight);
  return stemRight >= 0 && topLeft < stemLeft && topRight <= stemRight;
}

namespace {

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

}  // namespace

double footOffStem(const CellInk& c)
{
  if (c.top < 0 || c.bottom - c.top < 5 || c.contrast.empty()) return NAN;
  const int strongest = *std::max_element(c.contrast.begin(), c.contrast.end());
  const uint8_t* bottom = c.contrast.data() + size_t(c.bottom) * size_t(c.width);
  const int bottomStrongest = *std::max_element(bottom, bottom + c.width);
  return leftEdge(c, c.bottom, bottomStrongest) - stemEdge(c, strongest);
}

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

bool dotOverStem(const CellInk& c)
{
  if (c.top < 0 || c.bottom - c.top < 5 || c.lastEmptyRow < 0) return false;
  // The rows of ink above the gap, and whether any row below it is empty too.
  int dotRows = 0;
  for (int y = c.top; y < c.lastEmptyRow; ++y) {
    int left, right;
    rowExtent(c, y, &left, &right);
    dotRows += right >= 0 ? 1 : 0;
  }
  const int stemRows = c.bottom - c.lastEmptyRow;
  return dotRows >= 1 && 4 * dotRows <= c.bottom - c.top + 1 && stemRows >= 2 * dotRows;
}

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

}  // namespace dravik::ocr::cellsteps
