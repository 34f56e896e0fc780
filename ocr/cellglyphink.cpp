// The ink of one cell of a monospaced line's grid, its glyph's strokes taken at the glyph's own
// contrast and without a neighbour's stroke reaching into it.
#include "ocr/cellglyphsteps.h"

#include <algorithm>
#include <cmath>

namespace dravik::ocr::cellsteps {

namespace {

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

}  // namespace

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
    c.addRow(y, count);
  }
  return c;
}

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

bool goesOnUnderTheBox(const LineInk& ink, double origin, double pitch, int cell, const CellInk& c)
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

}  // namespace dravik::ocr::cellsteps
