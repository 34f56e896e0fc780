#include "ocr/lookalikesteps.h"

#include <algorithm>
#include <cmath>

namespace dravik::ocr::fontmatch {

Cell cellOf(const LineInk& ink, double left, double pitch)
{
  Cell c;
  const int w = int(ink.columns.size());
  c.height = w > 0 ? int(ink.contrast.size()) / w : 0;
  c.left = left;
  c.x0 = std::max(0, int(std::lround(left)));
  c.x1 = std::min(w, int(std::lround(left + pitch)));
  if (c.x1 <= c.x0 || c.height <= 0) return c;
  const int cw = c.x1 - c.x0;
  c.value.assign(size_t(cw) * size_t(c.height), 0.0f);
  int strongest = 0;
  for (int y = 0; y < c.height; ++y) {
    for (int x = c.x0; x < c.x1; ++x)
      strongest = std::max(strongest, int(ink.contrast[size_t(y) * size_t(w) + size_t(x)]));
  }
  if (strongest <= ink.threshold) return c;
  c.inked = true;
  for (int y = 0; y < c.height; ++y) {
    for (int x = c.x0; x < c.x1; ++x)
      c.value[size_t(y) * size_t(cw) + size_t(x - c.x0)] =
          float(ink.contrast[size_t(y) * size_t(w) + size_t(x)]) / float(strongest);
  }
  c.leftColumn = int(std::floor(left));
  c.inkFrom.assign(size_t(c.height) + 1, 0.0);
  for (int y = c.height - 1; y >= 0; --y) {
    double row = 0.0;
    for (int x = 0; x < cw; ++x) row += c.value[size_t(y) * size_t(cw) + size_t(x)];
    c.inkFrom[size_t(y)] = c.inkFrom[size_t(y) + 1] + row;
  }
  std::vector<double> columnInk(size_t(cw), 0.0);
  c.rowInkLeftOf.assign(size_t(cw + 1) * size_t(c.height), 0.0);
  for (int y = 0; y < c.height; ++y) {
    const float* a = c.value.data() + size_t(y) * size_t(cw);
    double* leftOf = c.rowInkLeftOf.data() + size_t(y) * size_t(cw + 1);
    for (int x = 0; x < cw; ++x) {
      columnInk[size_t(x)] += a[x];
      leftOf[x + 1] = leftOf[x] + a[x];
    }
  }
  c.columnInkLeftOf.assign(size_t(cw) + 1, 0.0);
  for (int x = 0; x < cw; ++x)
    c.columnInkLeftOf[size_t(x) + 1] = c.columnInkLeftOf[size_t(x)] + columnInk[size_t(x)];
  return c;
}

// Where a drawing lies `shift` columns off the cell's own place: crop column x is its column
// x - origin; it covers the crop's columns [from, to) and may have ink in [inkFrom, inkTo) of
// them, which hold `drawn` of its ink. `apart` is how far the columns' inks are apart, the
// cell's and the drawing's, over the cell's columns: the ink either has alone is at least that
// where the cell's rows hold all of the drawing's, whatever its row.
struct Lie {
  int origin = 0;
  int from = 0;
  int to = 0;
  int inkFrom = 0;
  int inkTo = 0;
  double drawn = 0.0;
  double apart = 0.0;
  // How unlike the two are at least, where the cell's rows hold all of the drawing's ink: the
  // pixels' sums and differences, rounded to floats, are covered by the slack.
  double least = 0.0;
  // Whether, laid with its baseline at row `baseline`, the drawing lies further off the cell
  // than `beyond` by that alone, well clear of the rounding of the sums.
  bool fartherThan(const Cell& c, const Drawing& d, int baseline, double beyond) const
  {
    const int down = baseline - d.baseline;
    return std::isfinite(beyond) && down + d.inkTop >= 0 && down + d.inkBottom <= c.height &&
           least > beyond + 1e-9 * (1.0 + beyond);
  }
};

Lie lieOf(const Cell& c, const Drawing& d, int shift)
{
  Lie l;
  l.origin = c.leftColumn - d.leftColumn + shift;
  l.from = std::clamp(l.origin, c.x0, c.x1);
  l.to = std::clamp(l.origin + d.width, l.from, c.x1);
  l.inkFrom = std::clamp(l.origin + d.inkLeft, l.from, l.to);
  l.inkTo = std::clamp(l.origin + d.inkRight, l.inkFrom, l.to);
  // A cell without ink is as unlike every drawing as can be, whatever its columns.
  if (c.columnInkLeftOf.empty()) return l;
  // The cell's columns beside the drawing's ink hold ink the drawing lacks.
  const auto cellLeftOf = [&](int x) { return c.columnInkLeftOf[size_t(x - c.x0)]; };
  l.apart = cellLeftOf(l.inkFrom) + (cellLeftOf(c.x1) - cellLeftOf(l.inkTo));
  for (int x = l.inkFrom; x < l.inkTo; ++x) {
    const double drawing = d.columnInk[size_t(x - l.origin - d.inkLeft)];
    l.drawn += drawing;
    l.apart += std::abs((cellLeftOf(x + 1) - cellLeftOf(x)) - drawing);
  }
  const double cellInk = c.inkFrom.empty() ? 0.0 : c.inkFrom.front();
  if (cellInk > 0.0) l.least = l.apart / (cellInk + l.drawn) * (1.0 - 1e-6);
  return l;
}

// How unlike a cell is a drawing laid as `lie` with its baseline at row `baseline` of the crop:
// the ink either has where the other has none, as a share of the ink of both. Where the cell
// cannot come closer than `beyond` however the rest lies, more than `beyond` is returned without
// the rest. With `whole`, the drawing's ink above and below the cell's rows counts as ink the
// cell lacks: a glyph drawn taller than the line's is no glyph of it.
//
// Every value is a multiple of 2^-31 (a share of 255 levels or fewer) and a cell and a drawing
// hold few of them, so that every sum of them, and of their differences and sums as floats, is
// exact in a double whatever its order: the rows the drawing has no ink in add the cell's ink
// there, which its sums hold, as the columns of a row it has no ink in add the cell's ink of
// that row, and how far the two inks are apart bounds the comparison before a pixel is compared.
double unlike(const Cell& c, const Drawing& d, const Lie& lie, int baseline, double beyond,
              bool whole)
{
  // A cell without ink is as unlike every drawing as can be.
  if (c.inkFrom.size() != size_t(c.height) + 1) return 1.0;
  const int cw = c.x1 - c.x0;
  // Crop row y is the drawing's row y - down.
  const int down = baseline - d.baseline;
  // The cell's rows the drawing's ink reaches, [top, bottom); outside them it adds nothing.
  const int top = lie.to > lie.from ? std::clamp(down + d.inkTop, 0, c.height) : 0;
  const int bottom = lie.to > lie.from ? std::clamp(down + d.inkBottom, top, c.height) : 0;
  const double cellInk = c.inkFrom.front();
  // What is left to add to `both` is at most the ink of the rest of the cell's rows and of the
  // drawing's. A comparison is given up only well clear of the rounding of its sums.
  const bool bounded = std::isfinite(beyond);
  const double margin = 1e-9 * (1.0 + beyond);
  if (lie.fartherThan(c, d, baseline, beyond)) return beyond + 1.0;
  double differ = cellInk - (c.inkFrom[size_t(top)] - c.inkFrom[size_t(bottom)]);
  double both = differ;
  const int inkFrom = lie.inkFrom - lie.origin - d.inkLeft;
  const int inkTo = lie.inkTo - lie.origin - d.inkLeft;
  auto outside = [&](int row) {
    const float* b = d.inkRow(row);
    for (int x = inkFrom; x < inkTo; ++x) {
      differ += b[x];
      both += b[x];
    }
  };
  if (whole && lie.to > lie.from) {
    for (int row = d.inkTop; row < std::min(d.inkBottom, -down); ++row) outside(row);
  }
  for (int y = top; y < bottom; ++y) {
    const float* a = c.value.data() + size_t(y) * size_t(cw) + size_t(lie.inkFrom - c.x0);
    const double* leftOf = c.rowInkLeftOf.data() + size_t(y) * size_t(cw + 1);
    const double beside = leftOf[lie.inkFrom - c.x0] + (leftOf[cw] - leftOf[lie.inkTo - c.x0]);
    differ += beside;
    both += beside;
    const int row = y - down;
    if (inkTo > inkFrom) {
      const float* b = d.inkRow(row) + inkFrom;
      for (int x = 0; x < inkTo - inkFrom; ++x) {
        differ += std::abs(a[x] - b[x]);
        both += a[x] + b[x];
      }
    }
    if (bounded &&
        differ > (beyond + margin) * (both + c.inkFrom[size_t(y) + 1] - c.inkFrom[size_t(bottom)] +
                                      d.inkFrom[size_t(row) + 1]))
      return beyond + 1.0;
  }
  if (whole && lie.to > lie.from) {
    for (int row = std::max(d.inkTop, c.height - down); row < d.inkBottom; ++row) outside(row);
  }
  return both > 0.0 ? differ / both : 1.0;
}

// The drawing's phase nearest to the fraction of a pixel the cell starts at.
int phaseOf(const Cell& c)
{
  const double fraction = c.left - std::floor(c.left);
  return int(std::lround(fraction * kPhases)) % kPhases;
}

double towardFirst(const Cell& c, const Match& first, const Match& second)
{
  if (!first.drawing || !second.drawing) return 0.0;
  const int cw = c.x1 - c.x0;
  double toward = 0.0;
  double apart = 0.0;
  for (int y = 0; y < c.height; ++y) {
    for (int x = c.x0; x < c.x1; ++x) {
      const float v = c.value[size_t(y) * size_t(cw) + size_t(x - c.x0)];
      const float a = first.drawing->at(x - first.origin, y - first.down);
      const float b = second.drawing->at(x - second.origin, y - second.down);
      toward += std::abs(v - b) - std::abs(v - a);
      apart += std::abs(a - b);
    }
  }
  return apart > 0.0 ? toward / apart : 0.0;
}

Match closest(const Cell& c, const Face& face, QChar glyph, bool lightOnDark, int from, int to,
              bool whole, double within)
{
  Match best;
  const int own = phaseOf(c);
  // The lie at the cell's own phase and column, in the middle of the baselines, is near the
  // closest as a rule: no lie further off than it can be the closest, and the comparisons of
  // those are given up early. The lies are still weighed in their order, the first of equally
  // close ones found.
  const Drawings::Set& set = drawings().all(face, glyph, lightOnDark);
  const Drawing& ownDrawing = *set[size_t(own)];
  const int middle = (from + to) / 2;
  const double ownLie = unlike(c, ownDrawing, lieOf(c, ownDrawing, 0), middle, within, whole);
  const double near = std::min(within, ownLie);
  for (size_t w = 0; w < std::size(kWeights); ++w) {
    const bool bold = kWeights[w];
    for (int phase = 0; phase < kPhases; ++phase) {
      const Drawing& d = *set[w * kPhases + size_t(phase)];
      // Phases past the cell's own stand for a column to the right of it, and before it to the
      // left, so the shifts together run a column and a quarter either way.
      for (int shift = -1; shift <= 1; ++shift) {
        const int wrap = phase > own + kPhases / 2 ? -1 : phase < own - kPhases / 2 ? 1 : 0;
        const Lie lie = lieOf(c, d, shift + wrap);
        for (int b = from; b <= to; ++b) {
          const double beyond = best.drawing ? std::min(near, best.unlikeness) : near;
          // A lie that its columns' inks alone put further off than the closest so far is not
          // the closest: its comparison is given up before it starts.
          if (best.drawing && lie.fartherThan(c, d, b, beyond)) continue;
          // The lie `near` was told by is not compared again: it is as far off as it was found,
          // or, found further off than `within`, further off than the closest so far.
          const bool again = &d == &ownDrawing && shift + wrap == 0 && b == middle;
          if (again && (ownLie > within || ownLie > beyond)) continue;
          const double u = again ? ownLie : unlike(c, d, lie, b, beyond, whole);
          // A font without the glyph draws nothing; that drawing still tells how far the
          // cell is from it.
          if (u < best.unlikeness || !best.drawing)
            best = {u, b, &d, lie.origin, b - d.baseline, bold};
        }
      }
    }
  }
  return best;
}

// A glyph's ink as the cell steps measure it, from `value(x, y)` (a share of the glyph's
// strongest pixel) over the columns [x0, x1) and rows [0, height): ink is what reaches half the
// strongest pixel, as for the line's own cells and the font's drawings alike.
template <typename Value>
cellsteps::CellInk inkOf(const Value& value, int x0, int x1, int height)
{
  cellsteps::CellInk c;
  c.width = std::max(1, x1 - x0);
  c.pixels.assign(size_t(c.width) * size_t(std::max(0, height)), 0);
  c.contrast.assign(c.pixels.size(), 0);
  c.threshold = 127;
  for (int y = 0; y < height; ++y) {
    int count = 0;
    for (int x = x0; x < x1; ++x) {
      const float v = std::clamp(value(x, y), 0.0f, 1.0f);
      const size_t at = size_t(y) * size_t(c.width) + size_t(x - x0);
      c.contrast[at] = uint8_t(std::lround(v * 255.0f));
      if (c.contrast[at] <= c.threshold) continue;
      c.pixels[at] = 1;
      ++count;
    }
    c.addRow(y, count);
  }
  return c;
}

cellsteps::CellInk inkOf(const Cell& c)
{
  const int cw = c.x1 - c.x0;
  return inkOf([&](int x, int y) { return c.value[size_t(y) * size_t(cw) + size_t(x - c.x0)]; },
               c.x0, c.x1, c.height);
}

// A drawing's ink where it lies as `m` over the cell, seen through the cell's columns alone.
cellsteps::CellInk inkOf(const Cell& c, const Match& m)
{
  if (!m.drawing) return {};
  return inkOf([&](int x, int y) { return m.drawing->at(x - m.origin, y - m.down); }, c.x0, c.x1,
               c.height);
}

}  // namespace dravik::ocr::fontmatch
