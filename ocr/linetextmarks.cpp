// What a cell of a monospaced line that the recogniser passed over holds, from the shape of its
// ink: a quote, a backtick, a dot, a tilde or a bar; a mark drawn as its neighbour's twin, or the
// partner of a bracket beside it; an empty pair of brackets; an underscore under the line's box.
// And a bar the recogniser read as an ideograph of one stroke.
#include "ocr/linetext.h"

#include "ocr/linetextsteps.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace dravik::ocr {

using namespace linesteps;

namespace {

// Angle brackets stand in the middle of the line, under this share of its height; round and
// square ones and braces reach from the capitals' height to below the baseline. A square
// bracket's stem covers more than kLeastSquareStemShare of its height in its outer column.
constexpr double kMostShortBracketShare = 0.6;
constexpr double kInnerBracketShare = 1.0 / 6.0;
constexpr double kLeastSquareStemShare = 0.75;
// A bracket alone reaches up to this share of the line's height from its top.
constexpr double kLoneBracketTop = 0.12;
// A low bar (an underscore) stands out beyond kBarFloor of the line's strongest contrast across
// kBarAcross of its cell's columns, in at most kMostBarRows rows whose ink adds up to
// kLeastBarInk of the strongest contrast in each column: an underscore drawn thin at a small
// size stands out a third as far as the letters' strokes. The middle of the cell, all but
// kBarCoreMargin of its width either side, holds nothing above it or right under it.
constexpr double kBarFloor = 0.1;
constexpr double kBarAcross = 0.7;
constexpr int kMostBarRows = 3;
constexpr double kLeastBarInk = 0.25;
constexpr double kBarCoreMargin = 0.2;
// A tilde drawn thin in a dim colour at 11 px keeps a quarter of its strongest pixel's contrast
// in the columns where its wave turns down, which stand out less than the line's threshold in
// two columns at most.
constexpr double kFaintJoin = 0.25;
constexpr int kMostFaintGap = 2;
// A tilde's top stands this share of the line's height or more under the line's top (a quarter
// in Hack at 11 px, where its wave rises to the small letters' height).
constexpr double kLeastTildeTop = 0.25;
// A comma is a stroke no wider than a third of its cell.
constexpr double kMostCommaShare = 0.35;
// A percent sign is at least this share of the line's ink height tall, and its counters stand
// off its cell's middle column by this share of the width of its ink.
constexpr double kLeastPercentHeight = 0.6;
constexpr double kPercentCounterOff = 0.1;

// The inked columns of a cell: how many runs they form, the first and last of them, and the
// rows their ink spans.
struct InkedColumns {
  int strokes = 0;
  int first = -1;
  int last = -1;
  int top = INT_MAX;
  int bottom = -1;
};

// The inked columns of the line among [from, to] and the rows their ink spans.
InkedColumns inkedColumns(const LineInk& ink, double from, double to)
{
  InkedColumns c;
  const int first = std::max(0, int(std::ceil(from)));
  const int last = std::min(int(ink.columns.size()) - 1, int(std::floor(to)));
  for (int x = first; x <= last; ++x) {
    if (!ink.columns[size_t(x)]) continue;
    if (c.last < x - 1) ++c.strokes;
    if (c.first < 0) c.first = x;
    c.last = x;
    c.top = std::min(c.top, int(ink.top[size_t(x)]));
    c.bottom = std::max(c.bottom, int(ink.bottom[size_t(x)]));
  }
  return c;
}

// Whether a cell's inked columns [from, to] make a bar: a thin stroke from high in the line to
// below the baseline, where most columns' ink ends, under the box too where it goes on there; a
// letter's stem ("l", "1") ends on the baseline.
bool barShaped(const LineInk& ink, const InkedColumns& c, double from, double to)
{
  const int bottom = c.bottom + rowsOnUnderTheBox(ink, c.first, c.last);
  return c.strokes == 1 && c.last - c.first + 1 <= std::max(2.0, 0.25 * (to - from)) &&
         c.top <= ink.firstRow + 0.25 * ink.height && bottom >= commonBottom(ink) + 2;
}

// Whether the columns [first, last] of a mark hold one stroke at its own contrast: each of them
// stands out beyond kFaintJoin of the mark's strongest pixel, and no more than kMostFaintGap of
// them lie under the line's threshold. A thin stroke's slant between two rows, in a dimmer
// colour than the line's brightest, falls under the threshold; two marks side by side leave
// background between them.
bool faintlyJoined(const LineInk& ink, int first, int last)
{
  const int w = int(ink.columns.size());
  if (w == 0 || ink.contrast.size() != ink.pixels.size() || first < 0 || last >= w) return false;
  const int h = int(ink.contrast.size()) / w;
  std::vector<int> columnMost(size_t(last - first + 1), 0);
  for (int y = 0; y < h; ++y) {
    for (int x = first; x <= last; ++x) {
      int& most = columnMost[size_t(x - first)];
      most = std::max(most, int(ink.contrast[size_t(y) * size_t(w) + size_t(x)]));
    }
  }
  const int strongest = *std::max_element(columnMost.begin(), columnMost.end());
  int under = 0;
  for (int x = first; x <= last; ++x) {
    const int most = columnMost[size_t(x - first)];
    if (most <= kFaintJoin * strongest) return false;
    under += ink.columns[size_t(x)] ? 0 : 1;
  }
  return under <= kMostFaintGap;
}

// Whether the columns [first, last] hold a percent sign: ink as tall as the digits, with a
// counter (background closed in by ink on all four sides) high in the left part of the cell and
// another low in its right part, the two rings of a percent sign on either end of its stroke. A
// backslash falls the same way without counters; a letter's or a digit's counters stand in the
// middle of its cell or one above the other, and a slashed zero's inside one ring.
bool percentShaped(const LineInk& ink, int first, int last, int top, int bottom)
{
  const int w = int(ink.columns.size());
  if (w == 0 || ink.pixels.size() % size_t(w) != 0 || last - first < 3 ||
      bottom - top + 1 < kLeastPercentHeight * ink.height)
    return false;
  auto at = [&](int x, int y) { return ink.pixels[size_t(y) * size_t(w) + size_t(x)] != 0; };
  const double middle = (first + last) / 2.0;
  const double off = kPercentCounterOff * (last - first + 1);
  const double middleRow = (top + bottom) / 2.0;
  // A zero drawn with a slash has its counters so too, inside one ring whose sides run through
  // its middle row at both edges; a percent sign's middle row holds its stroke alone.
  const int row = int(std::lround(middleRow));
  if ((at(first, row) || at(first + 1, row)) && (at(last, row) || at(last - 1, row))) return false;
  bool upperLeft = false;
  bool lowerRight = false;
  for (int y = top + 1; y < bottom; ++y) {
    for (int x = first + 1; x < last; ++x) {
      if (at(x, y)) continue;
      auto inkTowards = [&](int dx, int dy) {
        for (int cx = x + dx, cy = y + dy; cx >= first && cx <= last && cy >= top && cy <= bottom;
             cx += dx, cy += dy)
          if (at(cx, cy)) return true;
        return false;
      };
      if (!inkTowards(-1, 0) || !inkTowards(1, 0) || !inkTowards(0, -1) || !inkTowards(0, 1))
        continue;
      upperLeft = upperLeft || (y < middleRow && x < middle - off);
      lowerRight = lowerRight || (y > middleRow && x > middle + off);
    }
  }
  return upperLeft && lowerRight;
}

// An opening bracket's kind ("(", "[", "{" or "<") the cell centred at `centre` holds, with
// the rows its ink spans; the cell taken reflected about its middle with `mirrored`, so that a
// closing bracket shows as its partner. Across its middle row the ink keeps out of the inner
// third of the cell (a brace's stem stands in the middle of it, its point beyond), its outer
// edge is at that row (a tip, a bow, a point or a stem), its top and bottom rows reach further
// in than that row (a bar's do not), and it is one stroke, with ink in every row from its top to
// its bottom (an exclamation mark is not). Glyphs short of most of the line's height are angle
// brackets; tall ones are told by the outer column: a square bracket's stem runs their whole
// height, a round one's bow two rows or more of it, a brace's point one. No kind where the ink
// says none of them.
struct BracketShape {
  QString kind;
  int top = -1;
  int bottom = -1;
};
BracketShape openingBracketShape(const LineInk& ink, double centre, double pitch, bool mirrored)
{
  const int w = int(ink.columns.size());
  const int h = int(ink.pixels.size()) / w;
  const int first = std::max(0, int(std::lround(centre - 0.5 * pitch)));
  const int end = std::min(w, int(std::lround(centre + 0.5 * pitch)));
  // Column i of the cell counted from its outer edge, the left one of an opening bracket.
  auto column = [&](int i) { return mirrored ? end - 1 - i : first + i; };
  const int n = end - first;
  auto inked = [&](int i, int y) {
    return ink.pixels[size_t(y) * size_t(w) + size_t(column(i))] != 0;
  };
  // A thin stroke falling between two columns keeps half the ink's contrast in each.
  auto fringe = [&](int i, int y) {
    return int(ink.contrast[size_t(y) * size_t(w) + size_t(column(i))]) > ink.threshold / 2;
  };
  BracketShape shape;
  int outer = -1;
  for (int i = 0; i < n; ++i) {
    for (int y = 0; y < h; ++y) {
      if (!inked(i, y)) continue;
      if (outer < 0) outer = i;
      shape.top = shape.top < 0 ? y : std::min(shape.top, y);
      shape.bottom = std::max(shape.bottom, y);
    }
  }
  if (outer < 0) return {};
  const int top = shape.top;
  const int bottom = shape.bottom;
  const int middle = (top + bottom) / 2;
  const int inner = mirrored ? end - 1 - int(std::floor(centre - kInnerBracketShare * pitch))
                             : int(std::ceil(centre + kInnerBracketShare * pitch)) - first;
  for (int i = std::max(0, inner); i < n; ++i) {
    if (inked(i, middle)) return {};
  }
  auto innermost = [&](int y) {
    int in = -1;
    for (int i = 0; i < n; ++i) in = inked(i, y) ? i : in;
    return in;
  };
  if (innermost(top) <= innermost(middle) || innermost(bottom) <= innermost(middle)) return {};
  for (int y = top; y <= bottom; ++y) {
    bool stroke = false;
    for (int i = 0; i < n && !stroke; ++i) stroke = fringe(i, y);
    if (!stroke) return {};
  }
  int outermost = -1;
  for (int i = n - 1; i >= 0; --i) outermost = inked(i, middle) ? i : outermost;
  if (outermost < 0 || outermost > outer + 1) return {};
  auto kind = [&](const char* k) {
    shape.kind = QString::fromLatin1(k);
    return shape;
  };
  if (bottom - top + 1 < kMostShortBracketShare * ink.height) return kind("<");
  int stem = 0;
  for (int y = top; y <= bottom; ++y) stem += inked(outer, y) ? 1 : 0;
  if (stem >= kLeastSquareStemShare * (bottom - top + 1)) return kind("[");
  int fringeOuter = -1;
  for (int i = 0; i < n && fringeOuter < 0; ++i) {
    for (int y = top; y <= bottom && fringeOuter < 0; ++y) fringeOuter = fringe(i, y) ? i : -1;
  }
  if (fringeOuter < 0) return {};
  int bow = 0;
  for (int y = top; y <= bottom; ++y) bow += fringe(fringeOuter, y) ? 1 : 0;
  return kind(bow >= 2 ? "(" : "{");
}

}  // namespace

namespace linesteps {

int commonBottom(const LineInk& ink)
{
  std::vector<int16_t> bottoms;
  for (size_t x = 0; x < ink.columns.size(); ++x) {
    if (ink.columns[x]) bottoms.push_back(ink.bottom[x]);
  }
  auto middle = bottoms.begin() + std::ptrdiff_t(bottoms.size() / 2);
  std::nth_element(bottoms.begin(), middle, bottoms.end());
  return *middle;
}

void barsReadAsIdeographs(QList<PlacedChar>* chars, const LineInk& ink)
{
  const int w = int(ink.columns.size());
  if (ink.top.size() != size_t(w) || ink.height < 4) return;
  const int thin = std::max(2, int(0.2 * ink.height));
  const int baseline = commonBottom(ink);
  // The rows a run of ink columns [first, end) spans.
  auto rowsOf = [&](int first, int end) {
    std::pair<int, int> rows{INT_MAX, -1};
    for (int x = first; x < end; ++x) {
      rows.first = std::min(rows.first, int(ink.top[size_t(x)]));
      rows.second = std::max(rows.second, int(ink.bottom[size_t(x)]));
    }
    return rows;
  };
  for (int k = 0; k < int(chars->size()); ++k) {
    const int n = int(chars->size());
    if (codePoint(chars->at(k).text) != 0x4E28) continue;  // 丨
    // -1 without a character on that side, 0 beside a CJK one, 1 beside another.
    auto latinBeside = [&](int step) {
      int j = k + step;
      while (j >= 0 && j < n && isSpace(chars->at(j).text)) j += step;
      return j < 0 || j >= n ? -1 : isCjk(chars->at(j).text) ? 0 : 1;
    };
    const int before = latinBeside(-1);
    const int after = latinBeside(1);
    if (before == 0 || after == 0 || std::max(before, after) < 1) continue;
    const auto [first, end] = inkRunAlone(*chars, k, ink);
    if (end <= first || end - first > thin) continue;
    const auto [top, bottom] = rowsOf(first, end);
    if (top > ink.firstRow + 0.25 * ink.height || bottom < baseline) continue;
    // Two bars side by side read as one ideograph ("||") are written from their cells: a stroke
    // beside this one as thin, from as high to as low, is the other bar.
    bool another = false;
    int otherFirst = -1;
    int otherEnd = -1;
    for (int x = std::max(0, first - ink.height); x < std::min(w, end + ink.height) && !another;) {
      if (!ink.columns[size_t(x)] || (x >= first && x < end)) {
        ++x;
        continue;
      }
      int runEnd = x;
      while (runEnd < w && ink.columns[size_t(runEnd)]) ++runEnd;
      const auto [runTop, runBottom] = rowsOf(x, runEnd);
      another = runEnd - x <= thin && runTop <= top + 1 && runBottom >= bottom - 1;
      if (another) {
        otherFirst = x;
        otherEnd = runEnd;
      }
      x = runEnd;
    }
    if (!another) {
      (*chars)[k].text = QStringLiteral("|");
      continue;
    }
    // The other bar read as a character of its own: a stem letter over a stroke as tall as the
    // bar, reaching as far under the baseline, is the bar's twin ("丨l", "丨|" for "||"), and a
    // space read between the two is none.
    int twin = -1;
    for (int j = 0; j < n; ++j) {
      if (j == k || isSpace(chars->at(j).text)) continue;
      const double x = chars->at(j).x;
      if (x >= otherFirst - 1 && x < otherEnd + 1) twin = j;
    }
    static const QStringList kStems{QStringLiteral("l"), QStringLiteral("I"), QStringLiteral("1"),
                                    QStringLiteral("|"), QStringLiteral("!")};
    if (twin < 0 || !kStems.contains(chars->at(twin).text)) continue;
    (*chars)[k].text = QStringLiteral("|");
    (*chars)[twin].text = QStringLiteral("|");
    const int from = std::min(k, twin) + 1;
    const int to = std::max(k, twin);
    for (int j = to - 1; j >= from; --j)
      if (isSpace(chars->at(j).text)) chars->removeAt(j);
    k = std::min(k, twin);
  }
}

bool equalsShaped(const LineInk& ink, int first, int last)
{
  const int w = int(ink.columns.size());
  if (w == 0 || first < 0 || last >= w || last - first < 2) return false;
  const int h = int(ink.pixels.size()) / w;
  struct Bar {
    int top = -1;
    int bottom = -1;
    int left = INT_MAX;
    int right = -1;
  };
  std::vector<Bar> bars;
  for (int y = 0; y < h; ++y) {
    int left = INT_MAX;
    int right = -1;
    for (int x = first; x <= last; ++x) {
      if (!ink.pixels[size_t(y) * size_t(w) + size_t(x)]) continue;
      left = std::min(left, x);
      right = x;
    }
    if (right < 0) continue;
    if (bars.empty() || bars.back().bottom < y - 1) bars.push_back({y, y});
    Bar& b = bars.back();
    b.bottom = y;
    b.left = std::min(b.left, left);
    b.right = std::max(b.right, right);
  }
  if (bars.size() != 2 || bars.back().bottom >= commonBottom(ink)) return false;
  auto level = [](const Bar& b) {
    return b.right - b.left + 1 >= 2 * (b.bottom - b.top + 1) && b.right - b.left + 1 >= 3;
  };
  const Bar& upper = bars.front();
  const Bar& lower = bars.back();
  return level(upper) && level(lower) && std::abs(upper.left - lower.left) <= 1 &&
         std::abs(upper.right - lower.right) <= 1;
}

bool starShaped(const LineInk& ink, int first, int last)
{
  const int w = int(ink.columns.size());
  if (w == 0 || ink.contrast.size() != ink.pixels.size() || ink.height < 4 || first < 0 ||
      last >= w || last - first < 2)
    return false;
  const int h = int(ink.contrast.size()) / w;
  // Each row's extent and runs of ink, its faint fringe taken as ink: a star's thin arms fall
  // between pixels at the sizes of editors.
  struct Row {
    int left = -1;
    int right = -1;
    int runs = 0;
  };
  std::vector<Row> rows;
  int top = -1;
  for (int y = 0; y < h; ++y) {
    Row r;
    bool inRun = false;
    for (int x = first; x <= last; ++x) {
      const bool on = int(ink.contrast[size_t(y) * size_t(w) + size_t(x)]) > ink.threshold / 2;
      if (on && !inRun) ++r.runs;
      inRun = on;
      if (!on) continue;
      if (r.left < 0) r.left = x;
      r.right = x;
    }
    if (r.runs == 0) {
      if (top >= 0) break;
      continue;
    }
    if (top < 0) top = y;
    rows.push_back(r);
  }
  // Further ink under a clear row is no part of a mark high in the line.
  for (int y = top + int(rows.size()) + 1; y < h && top >= 0; ++y) {
    for (int x = first; x <= last; ++x) {
      if (ink.pixels[size_t(y) * size_t(w) + size_t(x)]) return false;
    }
  }
  // A star hangs from the top of the line, a row or so, to above its middle; a plus sign stands
  // lower, about the small letters' middle.
  const int n = int(rows.size());
  if (n < 3 || top > ink.firstRow + std::max(1.0, kLoneBracketTop * ink.height) ||
      top + n - 1 > ink.firstRow + 0.55 * ink.height)
    return false;
  auto width = [&](int i) { return rows[size_t(i)].right - rows[size_t(i)].left + 1; };
  int widest = 0;
  for (int i = 1; i < n; ++i) widest = width(i) > width(widest) ? i : widest;
  // The arms: wider than the top and than a row under them; the legs under that part again.
  if (widest == 0 || widest >= n - 2 || width(widest) <= width(0)) return false;
  int waist = widest + 1;
  while (waist < n - 1 && width(waist) >= width(widest)) ++waist;
  if (width(waist) >= width(widest)) return false;
  // A ring's sides (a degree sign's) part its middle rows in two; a star's arms and waist are
  // one stroke across.
  for (int i = 1; i <= waist; ++i) {
    if (rows[size_t(i)].runs > 1) return false;
  }
  return true;
}

QString passedOverMark(const LineInk& ink, double from, double to, const QString& before,
                       const QString& after)
{
  if (ink.top.size() != ink.columns.size() || ink.height < 4) return {};
  const InkedColumns mark = inkedColumns(ink, from, to);
  const int strokes = mark.strokes;
  const int markTop = mark.top;
  const int markBottom = mark.bottom;
  const int firstInked = mark.first;
  const int lastInked = mark.last;
  if (firstInked < 0) return {};
  const double high = ink.firstRow + 0.45 * ink.height;
  const double low = ink.firstRow + 0.55 * ink.height;
  // A tilde is a short wave across the cell at the small letters' middle: its columns' ink
  // rises and falls, where a dash's lies level. Drawn thin in a dimmer colour than the line's
  // brightest (a prompt's path) at 11 px, the turn of its wave may stand out less than the
  // line's threshold: two pieces side by side with its faint ink between them, which no other
  // mark across the middle of a cell is; a double quote's two strokes hang from the top of the
  // line.
  const bool wavePieces =
      strokes == 1 || (strokes == 2 && faintlyJoined(ink, firstInked, lastInked));
  if (wavePieces && markTop >= ink.firstRow + kLeastTildeTop * ink.height &&
      markBottom <= ink.firstRow + 0.8 * ink.height && markBottom - markTop + 1 >= 2 &&
      lastInked - firstInked + 1 >= 0.5 * (to - from)) {
    int highest = INT_MAX;
    int lowest = -1;
    for (int x = firstInked; x <= lastInked; ++x) {
      if (!ink.columns[size_t(x)]) continue;
      highest = std::min(highest, int(ink.top[size_t(x)]));
      lowest = std::max(lowest, int(ink.top[size_t(x)]));
    }
    if (lowest > highest) return QStringLiteral("~");
  }
  if (markBottom < high) {
    if (strokes == 2) return QStringLiteral("\"");
    if (strokes != 1) return {};
    // A backtick falls from its left end to its right; a quote stands upright.
    const int leftMiddle = ink.top[size_t(firstInked)] + ink.bottom[size_t(firstInked)];
    const int rightMiddle = ink.top[size_t(lastInked)] + ink.bottom[size_t(lastInked)];
    return rightMiddle - leftMiddle >= 2 ? QStringLiteral("`") : QStringLiteral("'");
  }
  const QString dot = QStringLiteral(".");
  if (markTop > low && strokes == 1 && (before == dot || after == dot)) return dot;
  // A comma hangs from the baseline's level to below it, a stroke as narrow as a dot; a full
  // stop ends on the baseline.
  if (markTop > low && strokes == 1 && markBottom > commonBottom(ink) &&
      lastInked - firstInked + 1 <= std::max(2.0, kMostCommaShare * (to - from)))
    return QStringLiteral(",");
  if (barShaped(ink, mark, from, to)) return QStringLiteral("|");
  if (strokes == 1 && equalsShaped(ink, firstInked, lastInked)) return QStringLiteral("=");
  // A wide glyph at a fractional pitch may reach a column into its neighbours' cells.
  const int w = int(ink.columns.size());
  const int wideFirst =
      firstInked > 0 && ink.columns[size_t(firstInked - 1)] ? firstInked - 1 : firstInked;
  const int wideLast =
      lastInked + 1 < w && ink.columns[size_t(lastInked + 1)] ? lastInked + 1 : lastInked;
  if (percentShaped(ink, wideFirst, wideLast, markTop, markBottom)) return QStringLiteral("%");
  return {};
}

double markLean(const LineInk& ink, double from, double to)
{
  const int w = int(ink.columns.size());
  if (w == 0 || ink.height < 4 || ink.contrast.size() != ink.pixels.size() ||
      ink.top.size() != ink.columns.size())
    return NAN;
  const int h = int(ink.contrast.size()) / w;
  const int first = std::max(0, int(std::ceil(from)));
  const int last = std::min(w - 1, int(std::floor(to)));
  // One stroke, high in the line.
  int strokes = 0;
  int firstInked = -1;
  int lastInked = -1;
  int bottom = -1;
  for (int x = first; x <= last; ++x) {
    if (!ink.columns[size_t(x)]) continue;
    if (lastInked < x - 1) ++strokes;
    if (firstInked < 0) firstInked = x;
    lastInked = x;
    bottom = std::max(bottom, int(ink.bottom[size_t(x)]));
  }
  if (strokes != 1 || bottom >= ink.firstRow + 0.45 * ink.height) return NAN;
  // The slope of the middle of each row's ink over the rows, fitted by least squares, each row
  // weighed by its ink: the stroke's columns and the fringe beside them, each pixel weighed by
  // how far it stands out (a neighbour's fringe further off is no part of it).
  const int strokeFirst = std::max(first, firstInked - 1);
  const int strokeLast = std::min(last, lastInked + 1);
  double weight = 0;
  double sumY = 0;
  double sumX = 0;
  double sumYY = 0;
  double sumXY = 0;
  int rows = 0;
  for (int y = 0; y < std::min(h, bottom + 2); ++y) {
    double rowInk = 0;
    double rowX = 0;
    for (int x = strokeFirst; x <= strokeLast; ++x) {
      const int v = ink.contrast[size_t(y) * size_t(w) + size_t(x)];
      if (2 * v <= ink.threshold) continue;
      rowInk += v;
      rowX += double(v) * x;
    }
    if (rowInk <= 0) continue;
    ++rows;
    const double middle = rowX / rowInk;
    weight += rowInk;
    sumY += rowInk * y;
    sumX += rowInk * middle;
    sumYY += rowInk * y * y;
    sumXY += rowInk * y * middle;
  }
  if (rows < 2) return NAN;
  const double meanY = sumY / weight;
  const double spread = sumYY / weight - meanY * meanY;
  if (spread <= 0) return NAN;
  return (sumXY / weight - meanY * (sumX / weight)) / spread;
}

bool twoStrokesInEveryRow(const LineInk& ink, double first, double last)
{
  const int w = int(ink.columns.size());
  if (w == 0 || ink.contrast.size() != ink.pixels.size()) return false;
  const int h = int(ink.contrast.size()) / w;
  const int from = std::max(0, int(std::ceil(first)));
  const int to = std::min(w - 1, int(std::floor(last)));
  int rows = 0;
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = ink.contrast.data() + size_t(y) * size_t(w);
    int left = -1;
    for (int x = from; x <= to && left < 0; ++x) left = row[x] > ink.threshold ? x : -1;
    if (left < 0) continue;
    ++rows;
    // A dip after the first ink, then ink standing out more than the dip again.
    int dip = INT_MAX;
    bool second = false;
    int peak = row[left];
    for (int x = left + 1; x <= to && !second; ++x) {
      if (dip == INT_MAX && row[x] >= peak) {
        peak = row[x];
        continue;
      }
      dip = std::min(dip, int(row[x]));
      second = row[x] > ink.threshold && row[x] > dip;
    }
    if (!second) return false;
  }
  return rows > 0;
}

bool faintBar(const LineInk& ink, double from, double to)
{
  const int w = int(ink.columns.size());
  if (w == 0 || ink.top.size() != ink.columns.size() || ink.height < 4 ||
      ink.contrast.size() != ink.pixels.size())
    return false;
  const int h = int(ink.contrast.size()) / w;
  const int first = std::max(0, int(std::ceil(from)));
  const int last = std::min(w - 1, int(std::floor(to)));
  InkedColumns fringes;
  for (int x = first; x <= last; ++x) {
    bool any = false;
    for (int y = 0; y < h; ++y) {
      if (2 * ink.contrast[size_t(y) * size_t(w) + size_t(x)] <= ink.threshold) continue;
      any = true;
      fringes.top = std::min(fringes.top, y);
      fringes.bottom = std::max(fringes.bottom, y);
    }
    if (!any) continue;
    if (fringes.last < x - 1) ++fringes.strokes;
    if (fringes.first < 0) fringes.first = x;
    fringes.last = x;
  }
  return barShaped(ink, fringes, from, to);
}

bool stemShaped(const LineInk& ink, double from, double to)
{
  const int w = int(ink.columns.size());
  if (w == 0 || ink.top.size() != ink.columns.size() || ink.height < 4) return false;
  const InkedColumns c = inkedColumns(ink, from, to);
  if (c.first < 0 || c.strokes != 1 || ink.pixels.size() % size_t(w) != 0) return false;
  // Between its ends the stem stands alone, one run of ink no wider than a bar's in every row;
  // its top and bottom two rows may reach out (a 1's flag, an l's tail, a capital I's bars).
  // A hash's bars cross its stems there.
  const double widest = std::max(2.0, 0.25 * (to - from));
  for (int y = c.top + 2; y <= c.bottom - 2; ++y) {
    int across = 0;
    int runs = 0;
    for (int x = c.first; x <= c.last; ++x) {
      const bool inked = ink.pixels[size_t(y) * size_t(w) + size_t(x)] != 0;
      if (inked && (x == c.first || !ink.pixels[size_t(y) * size_t(w) + size_t(x - 1)])) ++runs;
      across += inked ? 1 : 0;
    }
    if (runs != 1 || across > widest) return false;
  }
  const int bottom = c.bottom + rowsOnUnderTheBox(ink, c.first, c.last);
  return c.bottom - c.top >= 4 && c.top <= ink.firstRow + 0.25 * ink.height &&
         std::abs(bottom - commonBottom(ink)) <= 1;
}

double cellsUnlike(const LineInk& ink, double a, double b, double pitch, bool mirrored)
{
  const int w = int(ink.columns.size());
  if (w == 0 || ink.contrast.size() % size_t(w) != 0) return 1.0;
  const int h = int(ink.contrast.size()) / w;
  const int first = int(std::lround(a - 0.5 * pitch));
  const int end = int(std::lround(a + 0.5 * pitch));
  const int base = mirrored ? int(std::lround(a + b)) - 1 : int(std::lround(b - a));
  auto at = [&](int x, int y) {
    return x < 0 || x >= w ? 0 : int(ink.contrast[size_t(y) * size_t(w) + size_t(x)]);
  };
  double closest = 1.0;
  for (int d = -1; d <= 1; ++d) {
    double apart = 0;
    double all = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = first; x < end; ++x) {
        const int u = at(x, y);
        const int v = mirrored ? at(base + d - x, y) : at(x + base + d, y);
        apart += std::abs(u - v);
        all += u + v;
      }
    }
    if (all > 0) closest = std::min(closest, apart / all);
  }
  return closest;
}

QString emptyBrackets(const LineInk& ink, double centre, double pitch)
{
  const int w = int(ink.columns.size());
  if (w == 0 || ink.pixels.size() != ink.contrast.size() || ink.pixels.size() % size_t(w) != 0 ||
      ink.height < 4)
    return {};
  if (cellsUnlike(ink, centre, centre + pitch, pitch, true) > kMostUnlikeTwins ||
      cellsUnlike(ink, centre, centre + pitch, pitch, false) <= kMostUnlikeTwins)
    return {};
  const BracketShape shape = openingBracketShape(ink, centre, pitch, false);
  if (shape.kind.isEmpty()) return {};
  return shape.kind + partnerBracket(shape.kind, false);
}

QString loneBracket(const LineInk& ink, double centre, double pitch)
{
  const int w = int(ink.columns.size());
  if (w == 0 || ink.pixels.size() != ink.contrast.size() || ink.pixels.size() % size_t(w) != 0 ||
      ink.bottom.size() != size_t(w) || ink.height < 4)
    return {};
  const int baseline = commonBottom(ink);
  for (const bool closing : {false, true}) {
    const BracketShape shape = openingBracketShape(ink, centre, pitch, closing);
    // Round and square brackets and braces reach from the top of the line, a row or so, to two
    // rows or more below the baseline, where no letter of that shape ("c", "C") goes and a
    // round glyph's overshoot reaches one.
    if (shape.kind.isEmpty() || shape.kind == QLatin1String("<") ||
        shape.top > ink.firstRow + std::max(1.0, kLoneBracketTop * ink.height) ||
        shape.bottom < baseline + 2)
      continue;
    return closing ? partnerBracket(shape.kind, false) : shape.kind;
  }
  return {};
}

QString markBesideItsTwin(const LineInk& ink, double centre, double pitch, const QString& before,
                          const QString& after)
{
  auto symbol = [](const QString& c) {
    return c.size() == 1 && c.at(0).unicode() > 0x20 && c.at(0).unicode() < 0x7F;
  };
  if (symbol(before) && cellsUnlike(ink, centre - pitch, centre, pitch, false) <= kMostUnlikeTwins)
    return before;
  if (symbol(after) && cellsUnlike(ink, centre, centre + pitch, pitch, false) <= kMostUnlikeTwins)
    return after;
  const QString closer = partnerBracket(before, false);
  if (!closer.isEmpty() &&
      cellsUnlike(ink, centre - pitch, centre, pitch, true) <= kMostUnlikeTwins)
    return closer;
  const QString opener = partnerBracket(after, true);
  if (!opener.isEmpty() &&
      cellsUnlike(ink, centre, centre + pitch, pitch, true) <= kMostUnlikeTwins)
    return opener;
  return {};
}

bool lowBar(const LineInk& ink, double from, double to)
{
  const int w = int(ink.columns.size());
  if (w == 0 || ink.height < 4 || ink.contrast.size() != ink.pixels.size() ||
      ink.top.size() != ink.columns.size())
    return false;
  const int h = int(ink.contrast.size()) / w;
  const int left = std::max(0, int(std::ceil(from)));
  const int right = std::min(w - 1, int(std::floor(to)));
  if (right - left < 2) return false;
  const bool under = ink.underContrast.size() == size_t(ink.underRows) * size_t(w);
  const int rows = h + (under ? ink.underRows : 0);
  auto at = [&](int x, int y) {
    return int(y < h ? ink.contrast[size_t(y) * size_t(w) + size_t(x)]
                     : ink.underContrast[size_t(y - h) * size_t(w) + size_t(x)]);
  };
  const int floor = int(std::lround(kBarFloor * ink.strongest));
  // The middle of the cell, where its own glyph stands; its neighbours' fringes and tails (a
  // "g"'s) may reach the cell's edges.
  const double margin = kBarCoreMargin * (right - left + 1);
  const int coreLeft = int(std::ceil(left + margin));
  const int coreRight = int(std::floor(right - margin));
  auto coreClear = [&](int y) {
    for (int x = coreLeft; x <= coreRight; ++x) {
      if (at(x, y) > floor) return false;
    }
    return true;
  };
  auto across = [&](int y) {
    int inked = 0;
    for (int x = left; x <= right; ++x) inked += at(x, y) > floor ? 1 : 0;
    return inked >= kBarAcross * (right - left + 1);
  };
  // Nothing of the cell's own above the baseline: the bar is all its glyph.
  const int baseline = commonBottom(ink);
  for (int y = 0; y <= std::min(baseline, h - 1); ++y) {
    for (int x = coreLeft; x <= coreRight; ++x) {
      if (ink.pixels[size_t(y) * size_t(w) + size_t(x)]) return false;
    }
  }
  int y = baseline + 1;
  while (y < rows && coreClear(y)) ++y;
  const int barTop = y;
  while (y < rows && across(y)) ++y;
  // A bar of a row or a few (a thin one falls across two rows of pixels, fainter in each), with
  // a clear row under it in the rows looked at: a bar on the last of them may go on, as the top
  // of a letter of the next line does into its stem.
  if (y == barTop || y - barTop > kMostBarRows || y == rows || !coreClear(y)) return false;
  // Together its rows hold a stroke's ink in most of its columns, however it falls on them.
  int stroked = 0;
  for (int x = left; x <= right; ++x) {
    int sum = 0;
    for (int r = barTop; r < y; ++r) sum += at(x, r);
    stroked += sum >= kLeastBarInk * ink.strongest ? 1 : 0;
  }
  return stroked >= kBarAcross * (right - left + 1);
}

}  // namespace linesteps

}  // namespace dravik::ocr
