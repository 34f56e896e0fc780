// The grid of a monospaced line: the pitch and the cells its characters stand in, fitted to where
// the recogniser saw them and checked against the line's ink (glyphs inside their cells, narrow
// glyphs with a whole cell's room, cells passed over empty or holding a mark of their own); no
// grid where the ink shows a proportional line.
#include "ocr/linetext.h"

#include "ocr/linetextsteps.h"
#include "ocr/lookalikeglyph.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace dravik::ocr {

using namespace linesteps;

namespace {

// Where the recogniser sees a character in its cell varies with the glyph (early in a "W", late
// in a "r") and with the width of its time steps (a third of a cell at 12-15 px): one may stand
// nearly half a cell off its cell's centre, but the line as a whole keeps closer.
constexpr double kMostCellOffset = 0.45;
constexpr double kMostCellSpread = 0.17;
// Glyphs of a monospaced font keep inside their cells, so few boundaries between the cells of
// neighbouring glyphs cross ink ("m", "w" and "_" fill their cells); on a proportional line
// forced onto a grid, most do.
constexpr double kMostInkedBoundaries = 0.3;
constexpr double kMostNeighbourGap = 0.95;
// A narrow glyph of a monospaced font stands in a whole cell, and its neighbours' ink keeps
// out of it: it has a cell and its neighbours' side bearings to itself. A proportional font
// gives it its own narrow advance, well under the line's mean pitch.
constexpr double kLeastNarrowGlyphRoom = 0.95;
// More room than this no proportional font gives a narrow glyph between letters.
constexpr double kSureNarrowGlyphRoom = 1.1;
// Anti-aliased text is blended into its background at this gamma: a pixel a glyph covers by a
// share c of its area stands out by about c^(1/gamma) of the full contrast where light ink is
// drawn on a dark page, and by 1 - (1 - c)^(1/gamma) where dark ink is drawn on a light one
// (measured on the fringes of the same glyphs drawn both ways).
constexpr double kTextGamma = 1.5;
// The widest empty run between two letters (not narrow ones) in neighbouring cells, and how far
// the steps of CJK characters from one to the next may be off two cells and those of Latin ones
// beside them off one, on average, as shares of the pitch; how far beyond its cell a glyph's
// ink may reach (anti-aliasing at either end), in pixels.
constexpr double kMostLetterGap = 0.6;
constexpr double kMostCjkStepOff = 0.15;
constexpr double kMostLatinStepOff = 0.1;
constexpr double kMostOverhangPixels = 1.5;
// How far two glyphs drawn alike may stand off a whole number of cells apart: glyphs drawn at
// a fractional pitch stand on whole pixels, less than a pixel off their cells.
constexpr double kMostAlikeOffPixels = 1.0;
// How much more room a narrow glyph of a monospaced font may have on one side than on the
// other (glyphs stand on whole pixels, an "l" may lean), in pixels.
constexpr double kMostRoomDifferencePixels = 1.5;
// Pitches of the closest fits whose cells are checked against the ink.
constexpr int kPitchesTried = 3;
// Fits whose spreads differ by less than this share are equally close.
constexpr double kSameSpread = 1e-3;
// How far the ink may move the end cells of a line from where the recogniser's places put
// them, by a change of pitch, as a share of a cell.
constexpr double kMostPitchDrift = 0.5;
constexpr double kLeastDriftingReach = 10.0;
constexpr double kPitchErrorsOff = 3.0;
// Light glyphs on a dark page spread into their neighbours' cells at small sizes, so that at the
// line's ink threshold most boundaries between glyphs cross ink even on a grid; the fringes of
// two glyphs meeting are still far fainter than their strokes. A column's ink is then the sum of
// its pixels' contrast beyond kFaintFloor of the line's strongest contrast, and a boundary
// crosses ink where its column holds more than kFaintBoundary of the ink in a letter's middle
// on that line (the median over its letters of the column of most ink within kCellMiddle of a
// cell's centre).
// The phase the ink is judged at is its own choice, and over a few boundaries it finds faint
// columns between the letters of a proportional word too: a line is judged so only with at
// least kLeastFaintBoundaries boundaries between neighbouring glyphs, or where a narrow glyph
// has more room than any proportional font gives it (a short line, "# Fill end", whose i
// stands in a whole cell).
constexpr double kFaintFloor = 0.1;
constexpr double kFaintBoundary = 0.5;
constexpr double kCellMiddle = 0.25;
constexpr int kLeastFaintBoundaries = 12;
// A line of fewer than kLeastMonospacedChars characters, down to this many, stands on a grid
// only where an installed monospaced font draws its glyphs in the grid's cells: over so few
// boundaries the ink's spacing alone says little, but its glyphs' shapes say which font drew
// them.
constexpr int kLeastShortLineChars = 2;
// A monospaced font centres its glyphs in their cells, to within a pixel where one stands on whole
// pixels or leans ("l", "r"): on a short line the glyphs whose ink stands alone keep this close to
// one grid's centres, where a proportional word's glyphs, each its own width, stand off them by
// more at any size.
constexpr double kMostCentreOffPixels = 1.0;
constexpr double kMostCentreOff = 0.06;
constexpr int kLeastCentred = 2;

// Characters placed on a grid of cells from a guess of its pitch: each in the cell nearest to
// where it was seen, after the one before it, and the grid then fitted to all of them (least
// squares), twice over. `spread` is the root mean square of where the characters stand off their
// cells' centres; `pitch` is 0 when no grid fits.
struct Cells {
  QList<int> cells;
  double origin = 0;
  double pitch = 0;
  double spread = 0;
};

// Where a character stands on the grid, in cells from its first cell: the middle of the cells
// it fills.
double cellMiddle(int cell, int width)
{
  return cell + 0.5 * (width - 1);
}

// How far a character seen at `x` stands off the cells it fills, whose middle is at `middle`.
// Full-width punctuation draws its mark in one of its two cells, and an ASCII mark read
// together with the glyph in the next cell as one full-width mark ("(`" as "（") is seen where
// the ASCII mark stands: such a character stands off the nearer of its cells' centres.
double offItsCells(const PlacedChar& c, double middle, int width, double pitch)
{
  const double off = c.x - middle;
  if (width != 2 || !isWidePunctuation(codePoint(c.text))) return off;
  return std::abs(off) - 0.5 * pitch;
}

Cells fitCells(const QList<PlacedChar>& chars, const QList<int>& widths, double guess)
{
  const int n = int(chars.size());
  Cells fit;
  fit.cells.fill(0, n);
  fit.origin = chars.front().x - guess * cellMiddle(0, widths.front());
  fit.pitch = guess;
  QList<double> middles(n, 0.0);
  for (int round = 0; round < 3; ++round) {
    for (int k = 1; k < n; ++k) {
      const double seen = (chars.at(k).x - fit.origin) / fit.pitch - 0.5 * (widths.at(k) - 1);
      fit.cells[k] = std::max(fit.cells.at(k - 1) + widths.at(k - 1), int(std::lround(seen)));
    }
    for (int k = 0; k < n; ++k) middles[k] = cellMiddle(fit.cells.at(k), widths.at(k));
    double meanCell = 0;
    double meanX = 0;
    for (int k = 0; k < n; ++k) {
      meanCell += middles.at(k);
      meanX += chars.at(k).x;
    }
    meanCell /= n;
    meanX /= n;
    double cc = 0;
    double cx = 0;
    for (int k = 0; k < n; ++k) {
      cc += (middles.at(k) - meanCell) * (middles.at(k) - meanCell);
      cx += (middles.at(k) - meanCell) * (chars.at(k).x - meanX);
    }
    if (cc <= 0 || cx / cc < 2.0) {
      fit.pitch = 0;
      return fit;
    }
    fit.pitch = cx / cc;
    fit.origin = meanX - fit.pitch * meanCell;
  }
  double squares = 0;
  for (int k = 0; k < n; ++k) {
    const double off =
        offItsCells(chars.at(k), fit.origin + fit.pitch * middles.at(k), widths.at(k), fit.pitch);
    squares += off * off;
  }
  fit.spread = std::sqrt(squares / n) / fit.pitch;
  return fit;
}

}  // namespace

int cellWidth(const QString& ch)
{
  return isCjk(ch) ? 2 : 1;
}

namespace {

// The room a narrow glyph ("i", "l", ".", ":") stands in, as a share of the pitch: from the end
// of the ink before it to the start of the ink after it, the middle of such rooms on the line;
// -1 where the line has no narrow glyph with ink of its own between neighbours. A monospaced
// font centres a narrow glyph in a whole cell; a proportional one gives it half as much.
double narrowGlyphRoom(const QList<PlacedChar>& chars, const LineInk& ink, double pitch)
{
  struct Run {
    int start;
    int end;  // exclusive
    int chars = 0;
    int narrow = 0;
  };
  QList<Run> runs;
  const int w = int(ink.columns.size());
  for (int x = 0; x < w;) {
    if (!ink.columns[size_t(x)]) {
      ++x;
      continue;
    }
    const int start = x;
    while (x < w && ink.columns[size_t(x)]) ++x;
    runs.append({start, x});
  }
  if (runs.size() < 3) return -1;
  // Light ink on a dark page stands out further at its glyphs' fringes than dark ink on a light
  // page does (the fringes are blended at the text gamma): the line's threshold takes in more
  // of each glyph and leaves narrower rooms. Each run is measured from its first to its last
  // column that would be ink on a light page; a run without such a column keeps its width.
  const int h = w > 0 ? int(ink.contrast.size()) / w : 0;
  if (ink.lightOnDark && h > 0 && ink.contrast.size() == size_t(w) * size_t(h) &&
      ink.strongest > 0) {
    const double covered = 1.0 - std::pow(1.0 - double(ink.threshold) / ink.strongest, kTextGamma);
    const double onLightPage = ink.strongest * std::pow(covered, 1.0 / kTextGamma);
    auto inked = [&](int x) {
      for (int y = 0; y < h; ++y) {
        if (ink.contrast[size_t(y) * size_t(w) + size_t(x)] > onLightPage) return true;
      }
      return false;
    };
    for (Run& run : runs) {
      int start = run.start;
      while (start < run.end && !inked(start)) ++start;
      if (start == run.end) continue;
      int end = run.end;
      while (!inked(end - 1)) --end;
      run.start = start;
      run.end = end;
    }
  }
  for (const PlacedChar& c : chars) {
    // The run the character was seen on, or the nearest.
    qsizetype best = 0;
    double bestDistance = 1e9;
    for (qsizetype r = 0; r < runs.size(); ++r) {
      const double d =
          std::max({0.0, runs.at(r).start - double(c.x), double(c.x) - runs.at(r).end});
      if (d < bestDistance) {
        bestDistance = d;
        best = r;
      }
    }
    ++runs[best].chars;
    if (c.text.size() == 1 && QStringLiteral(".,:;'!|ilIj").contains(c.text.at(0)))
      ++runs[best].narrow;
  }
  QList<double> rooms;
  for (qsizetype r = 1; r + 1 < runs.size(); ++r) {
    const Run& run = runs.at(r);
    if (run.chars != 1 || run.narrow != 1 || run.end - run.start > 0.5 * pitch) continue;
    // Beside a word space there is more room in any font, on that side: only a glyph with as
    // much room on either side counts.
    const int before = run.start - runs.at(r - 1).end;
    const int after = runs.at(r + 1).start - run.end;
    if (std::abs(before - after) > std::max(kMostRoomDifferencePixels, 0.2 * pitch)) continue;
    rooms.append((runs.at(r + 1).start - runs.at(r - 1).end) / pitch);
  }
  if (rooms.isEmpty()) return -1;
  std::sort(rooms.begin(), rooms.end());
  return rooms.at(rooms.size() / 2);
}

// Whether a letter stands alone in a run of ink wider than a cell of `pitch`, its width taken
// from the line's top to its baseline: a low bar beside it (an underscore) is another cell's.
// Where glyphs spread into one another, only columns holding more ink than `least` (by
// `columns`, as columnInk measures it) count to its width: its fringes are not.
bool wideLetterAlone(const QList<PlacedChar>& chars, const LineInk& ink, double pitch,
                     const std::vector<double>& columns, double least)
{
  const int w = int(ink.columns.size());
  // The columns with ink above the baseline or on it.
  std::vector<uint8_t> body = ink.columns;
  if (w > 0 && !ink.pixels.empty() && ink.pixels.size() % size_t(w) == 0) {
    const int baseline = std::min(int(ink.pixels.size() / size_t(w)) - 1, commonBottom(ink));
    for (int x = 0; x < w; ++x) {
      bool above = false;
      for (int y = 0; y <= baseline && !above; ++y)
        above = ink.pixels[size_t(y) * size_t(w) + size_t(x)] != 0;
      body[size_t(x)] = above ? ink.columns[size_t(x)] : 0;
    }
  }
  if (least > 0 && columns.size() == size_t(w)) {
    for (int x = 0; x < w; ++x) body[size_t(x)] = body[size_t(x)] && columns[size_t(x)] > least;
  }
  auto runAt = [&](const std::vector<uint8_t>& columns, int x) {
    int start = x;
    while (start > 0 && columns[size_t(start - 1)]) --start;
    int end = x + 1;
    while (end < w && columns[size_t(end)]) ++end;
    return std::pair{start, end};
  };
  for (qsizetype k = 0; k < chars.size(); ++k) {
    const QString& c = chars.at(k).text;
    if (c.size() != 1 || c.at(0).unicode() >= 0x80 || !c.at(0).isLetter()) continue;
    const int x = int(std::floor(chars.at(k).x));
    if (x < 0 || x >= w || !body[size_t(x)]) continue;
    // Alone: its neighbours were seen beyond the run of all its ink.
    const auto [start, end] = runAt(ink.columns, x);
    const bool before = k > 0 && chars.at(k - 1).x >= start;
    const bool after = k + 1 < chars.size() && chars.at(k + 1).x < end;
    if (before || after) continue;
    const auto [bodyStart, bodyEnd] = runAt(body, x);
    if (bodyEnd - bodyStart > pitch + std::max(kMostOverhangPixels, 0.25 * pitch)) return true;
  }
  return false;
}

// How much ink each column of the line holds, at the line's own contrast: the sum of its pixels'
// contrast beyond kFaintFloor of the strongest.
std::vector<double> columnInk(const LineInk& ink)
{
  const int w = int(ink.columns.size());
  std::vector<double> sums(size_t(w), 0.0);
  if (w == 0 || ink.contrast.size() != ink.pixels.size()) return sums;
  const int h = int(ink.contrast.size()) / w;
  const int floor = int(std::lround(kFaintFloor * ink.strongest));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      sums[size_t(x)] += std::max(0, int(ink.contrast[size_t(y) * size_t(w) + size_t(x)]) - floor);
  }
  return sums;
}

// How the boundaries between glyphs are judged: by the columns holding ink at the line's
// threshold (`Columns`), or by their ink against that of the cells beside them (`Faint`).
enum class Boundaries { Columns, Faint };

// The grid `fit` lays over the line's characters, or an empty one where the line's ink shows
// that its glyphs do not stand in such cells.
CellGrid checkedGrid(const Cells& fit, const QList<PlacedChar>& chars, const QList<int>& widths,
                     const LineInk& ink, bool closest, Boundaries judged)
{
  const bool shortLine = chars.size() < kLeastMonospacedChars;
  const int n = int(chars.size());
  double pitch = fit.pitch;
  double origin = fit.origin;
  const QList<int>& cells = fit.cells;
  auto middle = [&](int k) { return origin + pitch * cellMiddle(cells.at(k), widths.at(k)); };
  auto neighbouring = [&](int k) { return cells.at(k + 1) == cells.at(k) + widths.at(k); };
  double squares = 0;
  for (int k = 0; k < n; ++k) {
    const double off = offItsCells(chars.at(k), middle(k), widths.at(k), pitch);
    if (std::abs(off) > kMostCellOffset * pitch) return {};
    squares += off * off;
  }
  if (std::sqrt(squares / n) > kMostCellSpread * pitch) return {};
  // Two glyphs side by side, read alike and drawn alike ("11", "ll"), stand a whole number of
  // cells apart in a monospaced font. Proportional fonts draw their figures at one width too,
  // but a grid fitted to them and to the narrower marks between them ("$1,111.11") takes
  // another width, and figures side by side stand a cell and a third apart on it.
  for (int k = 0; k + 1 < n; ++k) {
    if (chars.at(k).text != chars.at(k + 1).text) continue;
    const auto [first, end] = inkRunAlone(chars, k, ink);
    const auto [nextFirst, nextEnd] = inkRunAlone(chars, k + 1, ink);
    if (first == end || nextFirst == nextEnd || end - first != nextEnd - nextFirst) continue;
    const double cellsApart = cells.at(k + 1) - cells.at(k);
    if (std::abs(nextFirst - first - pitch * cellsApart) > kMostAlikeOffPixels) return {};
  }
  // The recogniser sees a glyph a little off its ink's middle: the cells are placed where the
  // fewest boundaries between neighbouring glyphs cross ink.
  QList<int> boundaries;  // the cells that begin at a boundary between neighbouring glyphs
  for (int k = 0; k + 1 < n; ++k) {
    if (neighbouring(k)) boundaries.append(cells.at(k + 1));
  }
  if (boundaries.size() < (shortLine ? 1 : kLeastMonospacedChars / 2)) return {};
  // A narrow glyph with less room than a cell stands on a proportional line; one with more
  // than any proportional font gives it is a sure sign of a grid.
  const double room = narrowGlyphRoom(chars, ink, pitch);
  if (room >= 0 && room < kLeastNarrowGlyphRoom) return {};
  // A pitch other than the closest fit's needs that sign.
  if (!closest && room < kSureNarrowGlyphRoom) return {};
  // The recogniser's places fix a long line's pitch only roughly (they come in steps of a third
  // of a cell or more, and stand off their glyphs alike over stretches of the line), so that
  // the cells drift off the glyphs towards the ends of a long line; a gap of a pixel between
  // wide glyphs (CJK characters, which fill their two cells) then falls inside a cell. Where
  // the boundaries cross ink at the fitted pitch, the ink may place them finer: the pitch may
  // change as far as moves the line's end cells by kMostPitchDrift of a cell, turning about the
  // middle of the line. Over a line of fewer than kLeastDriftingReach cells each side of its
  // middle the fitted pitch is as close as the ink can tell.
  const double pivot = 0.5 * (cells.front() + cells.back() + widths.back() - 1);
  const double reach = std::max(1.0, 0.5 * (cells.back() + widths.back() - 1 - cells.front()));
  // The shift and change of pitch at which the fewest boundaries cross ink, and how many do.
  // Glyphs drawn at a fractional pitch stand on whole pixels, up to half a pixel off their
  // cells: `nearby` counts a boundary as crossing ink only where neither column beside it is
  // empty.
  struct Placing {
    int crossed = INT_MAX;
    double shift = 0;
    double drift = 0;
    // The ink of a letter's middle column, where the faint columns judge light glyphs on a dark
    // page: what such glyphs spread into their neighbours' cells is no ink of the cells' own.
    double letter = 0;
  };
  const std::vector<double> columns =
      judged == Boundaries::Faint ? columnInk(ink) : std::vector<double>();
  auto columnAt = [&](double position) {
    const double col = std::floor(position);
    return col >= 0 && col < double(columns.size()) ? columns[size_t(col)] : 0.0;
  };
  auto middleInk = [&](double centre) {
    double most = 0;
    for (double x = centre - kCellMiddle * pitch; x <= centre + kCellMiddle * pitch; x += 1.0)
      most = std::max(most, columnAt(x));
    return std::max(most, columnAt(centre + kCellMiddle * pitch));
  };
  auto fewestCrossed = [&](bool nearby, double mostDrift) {
    Placing best;
    const double driftStep = 0.25 / reach;
    for (double d = 0; d <= mostDrift + 1e-9; d += driftStep) {
      for (const double drift : {d, -d}) {
        for (double s = -0.5 * pitch; s < 0.5 * pitch; s += 0.25) {
          int crossed = 0;
          for (const int cell : std::as_const(boundaries)) {
            const double b = origin + pitch * (cell - 0.5) + s + drift * (cell - 0.5 - pivot);
            const bool inked = nearby ? inkAt(ink, b - 0.5) && inkAt(ink, b + 0.5) : inkAt(ink, b);
            crossed += inked ? 1 : 0;
          }
          // The least change that does as well.
          if (crossed < best.crossed ||
              (crossed == best.crossed && std::abs(drift) == std::abs(best.drift) &&
               std::abs(s) < std::abs(best.shift)))
            best = {crossed, s, drift};
        }
        if (d == 0) break;
      }
    }
    return best;
  };
  // Where the boundaries cross ink at the line's threshold, the shift and change of pitch that
  // centre the cells on the glyphs' ink, as a monospaced font centres a glyph in its cell: each
  // column's ink votes for the phase of the grid where it stands (the ink's first harmonic at
  // the pitch). A CJK glyph fills its two cells with strokes of its own spacing, so its columns
  // do not vote. The boundaries then fall where the fringes of neighbouring glyphs meet, and
  // `crossed` counts those whose column still holds much of the ink of a letter's middle.
  auto centred = [&](double mostDrift) {
    const int w = int(columns.size());
    std::vector<uint8_t> votes(size_t(w), 1);
    for (int k = 0; k < n; ++k) {
      if (widths.at(k) != 2) continue;
      const double m = middle(k);
      for (int x = std::max(0, int(std::ceil(m - pitch))); x < std::min(w, int(m + pitch)); ++x)
        votes[size_t(x)] = 0;
    }
    Placing best;
    double strongest = -1;
    const double driftStep = 0.25 / reach;
    for (double d = 0; d <= mostDrift + 1e-9; d += driftStep) {
      for (const double drift : {d, -d}) {
        const double step = pitch + drift;
        double c = 0;
        double s = 0;
        for (int x = 0; x < w; ++x) {
          if (columns[size_t(x)] == 0 || !votes[size_t(x)]) continue;
          const double angle = 2 * M_PI * (x + 0.5 - origin + drift * pivot) / step;
          c += columns[size_t(x)] * std::cos(angle);
          s += columns[size_t(x)] * std::sin(angle);
        }
        const double strength = std::hypot(c, s);
        if (strength > strongest) {
          strongest = strength;
          double shift = std::atan2(s, c) / (2 * M_PI) * step;
          if (shift >= 0.5 * step) shift -= step;
          best = {INT_MAX, shift, drift};
        }
        if (d == 0) break;
      }
    }
    auto placed = [&](double cell) {
      return origin + pitch * cell + best.shift + best.drift * (cell - pivot);
    };
    QList<double> letters;
    for (int k = 0; k < n; ++k) {
      const QString& c = chars.at(k).text;
      if (widths.at(k) == 1 && c.size() == 1 && c.at(0).isLetterOrNumber())
        letters.append(middleInk(placed(cells.at(k))));
    }
    if (letters.isEmpty()) return best;
    std::sort(letters.begin(), letters.end());
    const double letter = letters.at(letters.size() / 2);
    if (letter <= 0) return best;
    if (ink.lightOnDark) best.letter = letter;
    best.crossed = 0;
    for (const int cell : std::as_const(boundaries))
      best.crossed += columnAt(placed(cell - 0.5)) > kFaintBoundary * letter ? 1 : 0;
    return best;
  };
  // The fitted pitch is off by no more than a few of its standard errors (the spread of the
  // places over the spread of their cells), however long the line.
  double cellSquares = 0;
  double meanMiddle = 0;
  for (int k = 0; k < n; ++k) meanMiddle += cellMiddle(cells.at(k), widths.at(k)) / n;
  for (int k = 0; k < n; ++k)
    cellSquares += std::pow(cellMiddle(cells.at(k), widths.at(k)) - meanMiddle, 2);
  const double pitchError = fit.spread * pitch / std::sqrt(std::max(1.0, cellSquares));
  const double mostDrift = reach < kLeastDriftingReach ? 0.0
                                                       : std::min(kMostPitchDrift * pitch / reach,
                                                                  kPitchErrorsOff * pitchError);
  const double most = kMostInkedBoundaries * boundaries.size();
  Placing placing;
  bool filled = false;
  if (judged == Boundaries::Faint) {
    if (!shortLine && boundaries.size() < kLeastFaintBoundaries && room < kSureNarrowGlyphRoom)
      return {};
    placing = centred(mostDrift);
    // Glyphs that fill their cells ("www", "mmm") meet at the boundaries however the cells are
    // placed: a short line's grid is then told by its glyphs alone, matched below against the
    // drawings of the installed monospaced fonts.
    filled = placing.crossed > most;
    if (filled && !shortLine) return {};
  } else {
    placing = fewestCrossed(false, 0.0);
  }
  if (!filled && placing.crossed > most) placing = fewestCrossed(false, mostDrift);
  if (!filled && placing.crossed > most) {
    if (room < kSureNarrowGlyphRoom) return {};
    placing = fewestCrossed(true, 0.0);
    if (placing.crossed > most) placing = fewestCrossed(true, mostDrift);
    if (placing.crossed > most) return {};
  }
  pitch += placing.drift;
  origin += placing.shift - placing.drift * pivot;
  // Glyphs in neighbouring cells stand less than a cell apart, even two narrow ones ("..", "||"
  // measured with their fringes); a proportional line's word space, taken for neighbouring
  // cells, is wider.
  const QList<int> gaps = inkGaps(chars, ink);
  for (int k = 0; k + 1 < n; ++k) {
    // Full-width punctuation draws its mark in one corner of its two cells.
    const bool widePunctuation = isWidePunctuation(codePoint(chars.at(k).text)) ||
                                 isWidePunctuation(codePoint(chars.at(k + 1).text));
    // An empty pair of brackets ("()", "[]") bows apart, each drawn on the outer side of its
    // cell: the gap between them is the room of both cells less their two thin strokes, up to
    // a whole cell.
    const QString closer = partnerBracket(chars.at(k).text, false, false);
    const bool emptyBrackets = !closer.isEmpty() && chars.at(k + 1).text == closer;
    const double most = emptyBrackets ? pitch : kMostNeighbourGap * pitch;
    if (neighbouring(k) && !widePunctuation && gaps.at(k) > most &&
        fringedInkGap(ink, chars.at(k).x, chars.at(k + 1).x) > most)
      return {};
  }
  // Letters and digits other than the narrow ones fill most of a cell, so two of them in
  // neighbouring cells stand closer than half a cell or so; a proportional word space between
  // two letters, taken for neighbouring cells, is wider.
  auto wide = [](const QString& c) {
    return c.size() == 1 && c.at(0).unicode() < 0x80 && c.at(0).isLetterOrNumber() &&
           !QStringLiteral("ilIj1").contains(c.at(0));
  };
  for (int k = 0; k + 1 < n; ++k) {
    if (neighbouring(k) && wide(chars.at(k).text) && wide(chars.at(k + 1).text) &&
        gaps.at(k) > kMostLetterGap * pitch &&
        ownInkGap(ink, chars.at(k).x, chars.at(k + 1).x) > kMostLetterGap * pitch)
      return {};
  }
  // Two CJK characters in a row stand two cells apart; those of a CJK font beside a Latin one
  // have widths of their own. A run of CJK characters that ends a line of other text is left
  // out: no cell after it hangs on its width, and over a short run (a comment of two
  // characters) the recogniser's places, anywhere over a character's strokes, say little of it.
  int lineEndRun = n;
  while (lineEndRun > 0 && isCjkLetter(codePoint(chars.at(lineEndRun - 1).text))) --lineEndRun;
  if (lineEndRun == 0) lineEndRun = n;
  double cjkSteps = 0;
  int cjkPairs = 0;
  for (int k = 0; k + 1 < n; ++k) {
    if (!isCjkLetter(codePoint(chars.at(k).text)) ||
        !isCjkLetter(codePoint(chars.at(k + 1).text)) || k >= lineEndRun)
      continue;
    cjkSteps += (chars.at(k + 1).x - chars.at(k).x) / pitch;
    ++cjkPairs;
  }
  if (cjkPairs > 0 && std::abs(cjkSteps / cjkPairs - 2.0) > kMostCjkStepOff) return {};
  // Beside CJK characters of their own widths, Latin ones of another pitch fit a grid with
  // cells left out here and there; in neighbouring cells they stand a cell apart.
  if (std::any_of(chars.begin(), chars.end(), [](const PlacedChar& c) { return isCjk(c.text); })) {
    double latinSteps = 0;
    int latinPairs = 0;
    for (int k = 0; k + 1 < n; ++k) {
      const double step = (chars.at(k + 1).x - chars.at(k).x) / pitch;
      // Two glyphs less than a cell and a half apart stand in neighbouring cells, whichever
      // cells the fit gave them.
      if (widths.at(k) != 1 || widths.at(k + 1) != 1 || step >= 1.5) continue;
      latinSteps += step;
      ++latinPairs;
    }
    if (latinPairs >= kLeastMonospacedChars / 2 &&
        std::abs(latinSteps / latinPairs - 1.0) > kMostLatinStepOff)
      return {};
    // And a CJK character is as wide as two Latin ones, whatever pitch the fit took.
    if (latinPairs > 0 && cjkPairs > 0 &&
        std::abs(0.5 * (cjkSteps / cjkPairs) / (latinSteps / latinPairs) - 1.0) >
            kMostLatinStepOff)
      return {};
  }
  // No glyph of a monospaced font is wider than its cell: a letter alone in its ink wider than
  // that ("M", "m" of a proportional font) stands on no grid.
  if (wideLetterAlone(chars, ink, pitch, columns, kFaintBoundary * placing.letter)) return {};
  // A cell passed over between two characters holds no ink or a mark of its own; a too fine
  // grid laid over wide glyphs, or a grid laid over a proportional line, leaves cells whose ink
  // runs on into their neighbours and is no mark: a proportional word space, narrower than a
  // cell, falls into such a cell.
  int spilled = 0;
  for (int k = 0; k + 1 < n; ++k) {
    for (int cell = cells.at(k) + widths.at(k); cell < cells.at(k + 1); ++cell) {
      const double centre = origin + pitch * cell;
      if (!inkBetween(ink, centre - kCellCore * pitch, centre + kCellCore * pitch) ||
          !(inkAt(ink, centre - 0.5 * pitch) || inkAt(ink, centre + 0.5 * pitch)))
        continue;
      // Two glyphs drawn alike side by side and both passed over ("==" read as neither, its
      // bars run together on a dark page) run into each other's cells: ink repeated pixel for
      // pixel a cell apart is the grid's own, no spill of a proportional word.
      const int firstPassed = cells.at(k) + widths.at(k);
      if ((cell > firstPassed &&
           cellsUnlike(ink, centre - pitch, centre, pitch, false) <= kMostUnlikeTwins) ||
          (cell + 1 < cells.at(k + 1) &&
           cellsUnlike(ink, centre, centre + pitch, pitch, false) <= kMostUnlikeTwins))
        continue;
      const QString before = cell == firstPassed ? chars.at(k).text : QString();
      const QString after = cell + 1 == cells.at(k + 1) ? chars.at(k + 1).text : QString();
      // A glyph drawn as its neighbour is (again, or mirrored) may run into the neighbour's
      // cell, as the neighbour runs into its own.
      if (!markBesideItsTwin(ink, centre, pitch, before, after).isEmpty() ||
          !emptyBrackets(ink, centre - pitch, pitch).isEmpty() ||
          !emptyBrackets(ink, centre, pitch).isEmpty() ||
          lowBar(ink, centre - 0.45 * pitch, centre + 0.45 * pitch))
        continue;
      ++spilled;
      // A mark of its own keeps inside its cell; ink that runs on from the cell's core far into
      // a neighbour's cell is that glyph's (a "p"'s stem, which would pass for a bar). Where the
      // line's glyphs spread into one another, a run ends where its column is as faint as the
      // boundaries between glyphs are ("~/" on a dark page).
      const int w = int(ink.columns.size());
      auto inked = [&](int x) {
        return placing.letter > 0 ? columns[size_t(x)] > kFaintBoundary * placing.letter
                                  : ink.columns[size_t(x)] != 0;
      };
      for (int x = std::max(0, int(std::ceil(centre - kCellCore * pitch)));
           x <= std::min(w - 1, int(std::floor(centre + kCellCore * pitch))); ++x) {
        if (!inked(x)) continue;
        int start = x;
        while (start > 0 && inked(start - 1)) --start;
        int end = x;
        while (end + 1 < w && inked(end + 1)) ++end;
        if (start < centre - 0.5 * pitch - kMostOverhangPixels ||
            end > centre + 0.5 * pitch - 1 + kMostOverhangPixels)
          return {};
        x = end;
      }
      // Ink that keeps inside the cell is a glyph of its own, a mark or one the recogniser
      // passed over ("%" between ":" and "M").
    }
  }
  if (spilled > n / 10) return {};
  // Every character's cells hold ink, if only in the fringes of a thin stroke split evenly over
  // two columns.
  for (int k = 0; k < n; ++k) {
    const double half = 0.5 * pitch * widths.at(k);
    if (!fringedInkBetween(ink, middle(k) - half, middle(k) + half)) return {};
  }
  if (shortLine) {
    // Where the glyphs' ink stands alone, its middle is off its cell's centre alike over the
    // line, the grid's phase taken from the ink. Where too few glyphs stand alone (they fill
    // their cells and touch), the line's ink from its first column to its last is centred on its
    // cells as each glyph is on its own, and the font's drawings alone tell the grid.
    QList<double> offs;
    for (int k = 0; k < n; ++k) {
      const auto [first, end] = inkRunAlone(chars, k, ink);
      if (first < end) offs.append(0.5 * (first + end) - middle(k));
    }
    double mean = 0;
    if (offs.size() < kLeastCentred) {
      const auto& cols = ink.columns;
      const auto inked = [](uint8_t v) { return v != 0; };
      const auto firstInk = std::find_if(cols.begin(), cols.end(), inked) - cols.begin();
      const auto endInk = cols.rend() - std::find_if(cols.rbegin(), cols.rend(), inked);
      if (firstInk >= endInk) return {};
      mean = 0.5 * double(firstInk + endInk) - 0.5 * (middle(0) + middle(n - 1));
      offs.clear();
    } else {
      mean = std::accumulate(offs.begin(), offs.end(), 0.0) / double(offs.size());
    }
    for (const double off : std::as_const(offs)) {
      if (std::abs(off - mean) > std::max(kMostCentreOffPixels, kMostCentreOff * pitch)) return {};
    }
    // Over so few cells the ink places them finer than the recogniser's places do.
    origin += mean;
    QString text;
    QList<double> left;
    for (int k = 0; k < n; ++k) {
      text += chars.at(k).text;
      left.append(middle(k) - 0.5 * pitch);
    }
    // The font's advance is the line's pitch, finer than a fit over a few cells gives it.
    const double advance = monospacedFontAdvance(text, left, pitch, ink);
    if (advance <= 0) return {};
    // Turned about the line's middle, where its ink centred it.
    const double centre = 0.5 * (cells.front() + cells.back());
    origin += (pitch - advance) * centre;
    pitch = advance;
  }
  return {origin, pitch, cells};
}

}  // namespace

CellGrid monospacedGrid(const QList<PlacedChar>& chars, const LineInk& ink)
{
  const int n = int(chars.size());
  if (n < kLeastShortLineChars || ink.height == 0) return {};
  QList<int> widths(n, 1);
  int nearest = 0;  // cells between the middles of the first and the last character, at least
  for (int k = 0; k < n; ++k) {
    if (isSpace(chars.at(k).text)) return {};
    widths[k] = cellWidth(chars.at(k).text);
    // The font's drawings tell a short line's grid by its Latin glyphs alone.
    if (n < kLeastMonospacedChars && (widths.at(k) != 1 || chars.at(k).text.size() != 1))
      return {};
    if (k > 0) nearest += widths.at(k - 1) + widths.at(k);
  }
  // Spaces and marks not read only add cells, so the span over the characters between the
  // first and the last is at most their count of cells; the pitch is sought below that, up to
  // every other cell being empty, where the characters stand closest to a grid. A grid of half
  // the pitch fits as well but leaves no neighbours in neighbouring cells.
  const double widest = double(chars.back().x - chars.front().x) / (0.5 * nearest);
  if (widest < 2.0) return {};
  QList<Cells> fits;
  for (double guess = widest; guess >= 0.5 * widest; guess -= 0.005 * widest) {
    Cells c = fitCells(chars, widths, guess);
    int neighbours = 0;
    for (int k = 0; k + 1 < n; ++k)
      neighbours += c.cells.at(k + 1) == c.cells.at(k) + widths.at(k) ? 1 : 0;
    if (c.pitch > 0 && 3 * neighbours >= n) fits.append(std::move(c));
  }
  std::stable_sort(fits.begin(), fits.end(),
                   [](const Cells& a, const Cells& b) { return a.spread < b.spread; });
  // Where the recogniser's places are coarse (a cell two time steps wide), a wrong pitch can
  // fit them a little closer than the right one, or exactly as close (places that stand on
  // whole time steps fit several pitches alike, the cells stretched); the ink then rules it
  // out, and the next pitch is tried. A pitch that fits as closely as the first counts as the
  // closest fit too.
  const double closestSpread = fits.isEmpty() ? 0.0 : fits.front().spread;
  const auto firstGrid = [&](Boundaries boundaries) -> CellGrid {
    QList<double> tried;
    for (const Cells& fit : std::as_const(fits)) {
      if (tried.size() == kPitchesTried) break;
      if (std::any_of(tried.begin(), tried.end(),
                      [&](double p) { return std::abs(fit.pitch - p) < 0.1 * p; }))
        continue;
      tried.append(fit.pitch);
      CellGrid grid = checkedGrid(fit, chars, widths, ink,
                                  fit.spread <= closestSpread * (1.0 + kSameSpread), boundaries);
      if (!grid.cells.isEmpty()) return grid;
    }
    return {};
  };
  CellGrid grid = firstGrid(Boundaries::Columns);
  if (!grid.cells.isEmpty()) return grid;
  // Only where no pitch keeps its boundaries clear of the ink at the line's threshold, the
  // boundaries are judged by how faint they are beside their cells, where the line's contrast
  // is known.
  if (ink.pixels.empty() || ink.contrast.size() != ink.pixels.size()) return {};
  return firstGrid(Boundaries::Faint);
}

}  // namespace dravik::ocr
