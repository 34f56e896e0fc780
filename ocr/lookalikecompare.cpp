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
  c.inkFrom.assign(size_t(c.height) + 1, 0.0);
  for (int y = c.height - 1; y >= 0; --y) {
    double row = 0.0;
    for (int x = 0; x < cw; ++x) row += c.value[size_t(y) * size_t(cw) + size_t(x)];
    c.inkFrom[size_t(y)] = c.inkFrom[size_t(y) + 1] + row;
  }
  return c;
}

// How unlike a cell is a drawing laid with its baseline at row `baseline` of the crop and its
// cell's left edge `shift` columns off the cell's: the ink either has where the other has none,
// as a share of the ink of both. Where the cell cannot come closer than `beyond` however the
// rest lies, more than `beyond` is returned without the rest. With `whole`, the drawing's ink
// above and below the cell's rows counts as ink the cell lacks: a glyph drawn taller than the
// line's is no glyph of it.
//
// Every value is a multiple of 2^-31 (a share of 255 levels or fewer) and a cell and a drawing
// hold few of them, so that every sum of them, and of their differences and sums as floats, is
// exact in a double whatever its order: the rows the drawing has no ink in add the cell's ink
// there, which its sums hold, and how far the two inks are apart bounds the comparison before
// a pixel is compared.
double unlike(const Cell& c, const Drawing& d, int baseline, int shift, double beyond, bool whole)
{
  // A cell without ink is as unlike every drawing as can be.
  if (c.inkFrom.size() != size_t(c.height) + 1) return 1.0;
  const int cw = c.x1 - c.x0;
  // Crop column x is the drawing's column x - origin, crop row y its row y - down.
  const int origin = int(std::floor(c.left)) - int(std::floor(d.left)) + shift;
  const int down = baseline - d.baseline;
  // The crop's columns the drawing covers, [from, to), and the cell's rows its ink reaches,
  // [top, bottom); outside them it adds nothing.
  const int from = std::clamp(origin, c.x0, c.x1);
  const int to = std::clamp(origin + d.width, from, c.x1);
  const int top = to > from ? std::clamp(down + d.inkTop, 0, c.height) : 0;
  const int bottom = to > from ? std::clamp(down + d.inkBottom, top, c.height) : 0;
  const double cellInk = c.inkFrom.front();
  // What is left to add to `both` is at most the ink of the rest of the cell's rows and of the
  // drawing's. A comparison is given up only well clear of the rounding of its sums.
  const bool bounded = std::isfinite(beyond);
  const double margin = 1e-9 * (1.0 + beyond);
  // The ink either has alone is at least what one has more than the other, told where the
  // cell's rows hold all of the drawing's; the pixels' sums and differences, rounded to floats,
  // are covered by the slack.
  if (bounded && cellInk > 0.0 && down + d.inkTop >= 0 && down + d.inkBottom <= c.height) {
    const double drawn =
        to > from ? d.inkLeftOf[size_t(to - origin)] - d.inkLeftOf[size_t(from - origin)] : 0.0;
    if (std::abs(cellInk - drawn) / (cellInk + drawn) * (1.0 - 1e-6) > beyond + margin)
      return beyond + 1.0;
  }
  double differ = cellInk - (c.inkFrom[size_t(top)] - c.inkFrom[size_t(bottom)]);
  double both = differ;
  auto outside = [&](int row) {
    const float* b = d.value.data() + size_t(row) * size_t(d.width);
    for (int x = from; x < to; ++x) {
      differ += b[x - origin];
      both += b[x - origin];
    }
  };
  if (whole && to > from) {
    for (int row = d.inkTop; row < std::min(d.inkBottom, -down); ++row) outside(row);
  }
  for (int y = top; y < bottom; ++y) {
    const float* a = c.value.data() + size_t(y) * size_t(cw);
    const int row = y - down;
    const float* b = d.value.data() + size_t(row) * size_t(d.width);
    for (int x = c.x0; x < from; ++x) {
      differ += a[x - c.x0];
      both += a[x - c.x0];
    }
    for (int x = from; x < to; ++x) {
      differ += std::abs(a[x - c.x0] - b[x - origin]);
      both += a[x - c.x0] + b[x - origin];
    }
    for (int x = to; x < c.x1; ++x) {
      differ += a[x - c.x0];
      both += a[x - c.x0];
    }
    if (bounded &&
        differ > (beyond + margin) * (both + c.inkFrom[size_t(y) + 1] - c.inkFrom[size_t(bottom)] +
                                      d.inkFrom[size_t(row) + 1]))
      return beyond + 1.0;
  }
  if (whole && to > from) {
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
  const double near =
      std::min(within, unlike(c, *set[size_t(own)], (from + to) / 2, 0, within, whole));
  for (size_t w = 0; w < std::size(kWeights); ++w) {
    const bool bold = kWeights[w];
    for (int phase = 0; phase < kPhases; ++phase) {
      const Drawing& d = *set[w * kPhases + size_t(phase)];
      // Phases past the cell's own stand for a column to the right of it, and before it to the
      // left, so the shifts together run a column and a quarter either way.
      for (int shift = -1; shift <= 1; ++shift) {
        const int wrap = phase > own + kPhases / 2 ? -1 : phase < own - kPhases / 2 ? 1 : 0;
        for (int b = from; b <= to; ++b) {
          const double u = unlike(c, d, b, shift + wrap,
                                  best.drawing ? std::min(near, best.unlikeness) : near, whole);
          // A font without the glyph draws nothing; that drawing still tells how far the
          // cell is from it.
          if (u < best.unlikeness || !best.drawing)
            best = {u,
                    b,
                    &d,
                    int(std::floor(c.left)) - int(std::floor(d.left)) + shift + wrap,
                    b - d.baseline,
                    bold};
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
