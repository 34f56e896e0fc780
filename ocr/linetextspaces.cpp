// Words and spaces on a line whose glyphs stand on no grid: the gaps between its characters'
// ink, measured to a part of a pixel, and the width from which a gap is a word space, from the
// line's own ink height and the spread of its gaps (a gap an arm or a crossbar reaches into is
// measured row by row too, against the line's word gaps); a figure's room in a number is no part
// of a gap, an underscore's bar joins the words beside it where a link's underline does not, and
// an S before a number whose bar stands out of it is a dollar sign.
#include "ocr/linetext.h"

#include "ocr/linetextsteps.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace dravik::ocr {

using namespace linesteps;

namespace {

// Word gaps, as shares of the line's ink height. A line splits its gaps into letter gaps and word
// gaps where they fall into two groups: the middle word gap clears nine in ten letter gaps by
// kGroupsApart of the height (at least a pixel) or stands twice as wide as them, the narrowest
// clears them by half as much (a space a "y" or an "f" reaches into), and no word gap is
// narrower than kLeastWordGap nor kLeastWordGapPixels (on a line of a few letters, the split
// between the groups, nor kLeastSplitPixels).
// A line without two such groups (one word, a path, a URL) takes kPlainWordGap, which no letter
// gap reaches in proportional or monospaced fonts, where a narrow letter stands in a wide cell.
constexpr double kGroupsApart = 0.12;
constexpr double kLeastWordGap = 0.18;
constexpr double kPlainWordGap = 0.5;
// Gaps are measured to a part of a pixel (fineInkGaps): at 11-13 px letters stand 0-2 px apart,
// and a word space is 2.5 px or more even there (a fifth of an em in the narrowest spaces and
// the letters' side bearings, less a kerned "y").
constexpr double kLeastWordGapPixels = 2.5;
// The split between a short line's groups, halfway between a letter gap of a pixel or so and a
// word gap, stands no lower than this.
constexpr double kLeastSplitPixels = 2.0;

// A gap where Latin text meets CJK text is a space where it is wider than the line's middle gap
// by this share of the ink height, and at least by kLeastChangeGapPixels.
constexpr double kChangeGapShare = 0.15;
constexpr double kLeastChangeGapPixels = 2.0;
// Below this contrast a pixel is a letter's faint fringe or noise, not a stroke.
constexpr int kFaintInk = 20;
// How far, in pixels, a narrow glyph's ink may stand off the middle of its cell in a monospaced
// font (glyphs stand on whole pixels), and by what share of the pitch the figures measured on a
// line may miss their cells.
constexpr int kMostCellMiss = 1;
constexpr double kMostPitchMiss = 0.25;
// A gap beside an underscore's bar wider than this share of an underscore's width holds a space.
constexpr double kSpaceBesideBar = 0.3;
// How far, in pixels, a word gap an arm narrows clears the line's letter gaps at its narrowest:
// half a pixel, about what a glyph's place in a pixel moves its edges by.
constexpr double kArmedGapClears = 0.5;
// How much wider, in pixels, a gap an arm reaches into stands row by row than at its narrowest:
// two straight stems side by side stand as far apart in every row ("ll" in a loosely spaced
// face), however wide, and a narrow glyph's room in a monospaced cell too.
constexpr double kLeastArmReach = 1.0;
// How many pixels a glyph's edge moves by from one row to the next where it goes on as one
// stroke: a slanting stroke's edge steps a pixel a row at most, where the flat top of a round
// letter or a letter joined further back jumps by more.
constexpr int kMostEdgeStep = 1;

}  // namespace

namespace {

// The widest run of empty columns between each two neighbouring characters, each run's width
// given by `width`(from, first, end, to): the run [first, end) between the ink of columns
// [from, first) and [end, to); as inkGaps.
template <typename Gap, typename Width>
QList<Gap> gapsBetween(const QList<PlacedChar>& chars, const LineInk& ink, Width width)
{
  QList<Gap> gaps(std::max<qsizetype>(0, chars.size() - 1), Gap(0));
  if (chars.size() < 2 || ink.height == 0) return gaps;
  const int w = int(ink.columns.size());
  int first = 0;
  while (first < w && !ink.columns[size_t(first)]) ++first;
  int x = first;
  int inkFrom = first;  // where the ink before the run begins
  while (x < w) {
    if (ink.columns[size_t(x)]) {
      ++x;
      continue;
    }
    const int start = x;
    while (x < w && !ink.columns[size_t(x)]) ++x;
    if (x >= w) break;  // the empty columns after the last ink are no gap
    int inkTo = x;
    while (inkTo < w && ink.columns[size_t(inkTo)]) ++inkTo;
    const double middle = (start + x) / 2.0;
    // The pair whose characters stand on either side of the run's middle.
    const auto after =
        std::upper_bound(chars.begin(), chars.end(), middle,
                         [](double m, const PlacedChar& c) { return m < double(c.x); });
    const qsizetype k = (after - chars.begin()) - 1;
    if (k >= 0 && k + 1 < chars.size())
      gaps[k] = std::max(gaps.at(k), Gap(width(inkFrom, start, x, inkTo)));
    inkFrom = x;
  }
  return gaps;
}

// inkGaps with each gap measured to a part of a pixel: every column of it counts by how little
// its strongest pixel stands out, so that a letter's faint fringe takes its share. At 11-18 px a
// word gap may be a single column wider than letter gaps, or as wide as some, yet clearly wider
// so measured. Whole columns where the line's contrast is not known.
QList<double> fineInkGaps(const QList<PlacedChar>& chars, const LineInk& ink)
{
  const int w = int(ink.columns.size());
  const bool graded =
      w > 0 && !ink.contrast.empty() && ink.contrast.size() % size_t(w) == 0 && ink.strongest > 0;
  const int h = graded ? int(ink.contrast.size()) / w : 0;
  auto emptiness = [&](int x) {
    if (!graded) return 1.0;
    int most = 0;
    for (int y = 0; y < h; ++y)
      most = std::max(most, int(ink.contrast[size_t(y) * size_t(w) + size_t(x)]));
    return std::max(0.0, 1.0 - double(most) / ink.strongest);
  };
  return gapsBetween<double>(chars, ink, [&](int, int first, int end, int) {
    double width = 0;
    for (int x = first; x < end; ++x) width += emptiness(x);
    return width;
  });
}

// How far apart the glyphs on either side of each gap stand row by row; as inkGaps, 0 where
// they touch. Each glyph is the ink joined pixel to pixel to the ink at the gap's edge: where
// letters stand in each other's columns ("fu"), the rows a "u" leaves empty hold the "f" beyond
// it, no part of the gap. Over the rows both glyphs hold ink, each row stands as far apart as
// the empty pixels between them, and an arm or a crossbar that reaches over the gap in a few
// rows ("r", "f", "7") narrows their mean by a few rows' share of its length. Beyond those rows
// a glyph's edge may go on where the other glyph leaves the rows empty: a "y" stands back from
// a word gap with its tail below the line. Nothing stands opposite there to narrow the gap, so
// such a row counts where the edge stands back further than its mean over the shared rows (an
// "f"'s hook reaching in counts for nothing), as far as the other glyph stands back on average,
// and only while the edge goes on as one stroke (kMostEdgeStep): the line's word gaps are
// measured so too, and a round letter's flat top adds to none.
QList<double> rowByRowGaps(const QList<PlacedChar>& chars, const LineInk& ink)
{
  const int w = int(ink.columns.size());
  if (w == 0 || ink.pixels.size() % size_t(w) != 0)
    return QList<double>(std::max<qsizetype>(0, chars.size() - 1), 0.0);
  const int h = int(ink.pixels.size()) / w;
  auto inked = [&](int x, int y) { return ink.pixels[size_t(y) * size_t(w) + size_t(x)] != 0; };
  std::vector<uint8_t> joined;
  std::vector<std::pair<int, int>> open;
  // Row by row, how far the ink of columns [from, to) joined to the ink of column `edge` stands
  // back from that column, looking `step` (+1 or -1) away; -1 in the rows it leaves empty.
  auto edgeOf = [&](int from, int to, int edge, int step) {
    const int span = to - from;
    joined.assign(size_t(span) * size_t(h), 0);
    auto at = [&](int x, int y) -> uint8_t& {
      return joined[size_t(y) * size_t(span) + size_t(x - from)];
    };
    open.clear();
    for (int y = 0; y < h; ++y) {
      if (!inked(edge, y)) continue;
      at(edge, y) = 1;
      open.emplace_back(edge, y);
    }
    while (!open.empty()) {
      const auto [x, y] = open.back();
      open.pop_back();
      for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny) {
        for (int nx = std::max(from, x - 1); nx <= std::min(to - 1, x + 1); ++nx) {
          if (at(nx, ny) || !inked(nx, ny)) continue;
          at(nx, ny) = 1;
          open.emplace_back(nx, ny);
        }
      }
    }
    std::vector<int> back(size_t(h), -1);
    for (int y = 0; y < h; ++y) {
      for (int x = edge; x >= from && x < to; x += step) {
        if (!at(x, y)) continue;
        back[size_t(y)] = std::abs(x - edge);
        break;
      }
    }
    return back;
  };
  return gapsBetween<double>(chars, ink, [&](int from, int first, int end, int to) {
    const std::vector<int> left = edgeOf(from, first, first - 1, -1);
    const std::vector<int> right = edgeOf(end, to, end, 1);
    const double run = end - first;
    int top = -1;
    int bottom = -1;
    double leftSum = 0;
    double rightSum = 0;
    int shared = 0;
    for (int y = 0; y < h; ++y) {
      if (left[size_t(y)] < 0 || right[size_t(y)] < 0) continue;
      if (top < 0) top = y;
      bottom = y;
      leftSum += left[size_t(y)];
      rightSum += right[size_t(y)];
      ++shared;
    }
    if (shared == 0) return 0.0;
    const double leftMean = leftSum / shared;
    const double rightMean = rightSum / shared;
    double sum = run * shared + leftSum + rightSum;
    int rows = shared;
    // The rows one glyph's edge goes on into from row `start`, row after row `step` away.
    auto goOn = [&](const std::vector<int>& back, double ownMean, double otherMean, int start,
                    int step) {
      int last = back[size_t(start)];
      for (int y = start + step; y >= 0 && y < h; y += step) {
        const int b = back[size_t(y)];
        if (b < 0 || std::abs(b - last) > kMostEdgeStep) break;
        last = b;
        if (b <= ownMean) continue;
        sum += run + b + otherMean;
        ++rows;
      }
    };
    goOn(left, leftMean, rightMean, top, -1);
    goOn(left, leftMean, rightMean, bottom, 1);
    goOn(right, rightMean, leftMean, top, -1);
    goOn(right, rightMean, leftMean, bottom, 1);
    return sum / rows;
  });
}

// Which of the gaps narrower than `threshold`, of those `candidate` marks, are word gaps that an
// arm or a crossbar reaching into them narrows at a few rows ("for your", "of 9", "at 7"; the
// Latin of a CJK face sets its words as close as such an arm is long): row by row such a gap
// stands as far apart as the line's word gaps do (their lower quartile) and kLeastArmReach wider
// than at its narrowest, where it still clears nine in ten of the line's other narrow gaps by
// kArmedGapClears. A letter gap beside an open letter ("ck", "ra") stands as far apart row by
// row, but fonts set such letters closer at their narrowest than others, not further. A narrow glyph of a monospaced font stands in a
// whole cell, its room as wide on both sides ("a.b", "i"): a gap whose narrow glyph
// (`narrowOtherSide`, as wordGapThreshold takes it) has as much room on its other side is that
// room, not a word gap.
QList<bool> wordGapsUnderAnArm(const QList<double>& gaps, const QList<double>& rowGaps,
                               const QList<bool>& candidate, double threshold,
                               const QList<double>& narrowOtherSide)
{
  QList<bool> armed(gaps.size(), false);
  QList<double> wordRows;
  QList<double> narrow;
  for (qsizetype k = 0; k < gaps.size(); ++k) {
    if (!candidate.at(k) || gaps.at(k) <= 0) continue;
    if (gaps.at(k) > threshold)
      wordRows.append(rowGaps.at(k));
    else
      narrow.append(gaps.at(k));
  }
  if (wordRows.isEmpty() || narrow.size() < 2) return armed;
  std::sort(wordRows.begin(), wordRows.end());
  std::sort(narrow.begin(), narrow.end());
  const double wordRowGap = wordRows.at(wordRows.size() / 4);
  for (qsizetype k = 0; k < gaps.size(); ++k) {
    if (!candidate.at(k) || gaps.at(k) <= 0 || gaps.at(k) > threshold ||
        rowGaps.at(k) < wordRowGap)
      continue;
    // The line's other narrow gaps: this one left out once.
    QList<double> others = narrow;
    others.removeOne(gaps.at(k));
    const qsizetype n = others.size();
    const double typical = others.at(std::min(n - 1, n * 9 / 10));
    const double least = std::max(typical + kArmedGapClears, kLeastWordGapPixels);
    armed[k] = gaps.at(k) >= least && narrowOtherSide.at(k) < least &&
               rowGaps.at(k) >= gaps.at(k) + kLeastArmReach;
  }
  return armed;
}

}  // namespace

QList<int> inkGaps(const QList<PlacedChar>& chars, const LineInk& ink)
{
  return gapsBetween<int>(chars, ink, [](int, int first, int end, int) { return end - first; });
}

double wordGapThreshold(const QList<double>& gaps, int inkHeight, ScriptChange beside,
                        const QList<double>& narrowOtherSide)
{
  const double plain = kPlainWordGap * inkHeight;
  QList<double> sorted;
  for (const double g : gaps) {
    if (g > 0) sorted.append(g);
  }
  std::sort(sorted.begin(), sorted.end());
  const int n = int(sorted.size());
  double total = 0;
  for (const double g : sorted) total += g;
  // Splits by the spread between the means of the two groups (Otsu's measure), the largest
  // first.
  QList<std::pair<double, int>> splits;  // the spread, the last gap of the narrow group
  double below = 0;
  for (int i = 0; i + 1 < n; ++i) {
    below += sorted.at(i);
    if (sorted.at(i) == sorted.at(i + 1)) continue;
    const double m0 = below / (i + 1);
    const double m1 = (total - below) / (n - i - 1);
    splits.append({double(i + 1) * (n - i - 1) * (m1 - m0) * (m1 - m0), i});
  }
  if (splits.isEmpty()) return plain;
  std::stable_sort(splits.begin(), splits.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  const int bestLast = splits.front().second;
  // Letters that touch are letter gaps too: a label of two short words has few gaps that show
  // a width, but as many as its letters.
  const int letterPairs = int(gaps.size());
  // A line of as many glyphs as show whether they stand on a grid comes here only when they
  // showed none: it is proportional, and no narrow letter of it stands in a monospaced cell.
  const bool fewLetters = letterPairs + 1 < kLeastMonospacedChars;
  for (const auto& [spread, last] : splits) {
    // Only a wider split than the best is tried after it (fewer word gaps, never more): where
    // a letter gap or two of straight stems, a pixel wider than the rest, fall in with the word
    // gaps, the groups seem too close.
    if (last < bestLast) continue;
    const int letters = last + 1;
    const double typicalLetterGap = sorted.at(std::min(letters - 1, letters * 9 / 10));
    const double narrowestWordGap = sorted.at(last + 1);
    const double split = (sorted.at(last) + narrowestWordGap) / 2.0;
    // A Latin line of a few letters (a label, one word), too few to show whether they stand on
    // a grid, offers too few gaps to tell a group apart by a pixel or two: its word gaps must
    // be more than twice its letter gaps (a narrow letter in a monospaced cell, "r", stands
    // twice as far from its neighbours as others do). Where Latin text meets CJK text, a space
    // is usual.
    // Beside a narrow glyph, whose monospaced cell leaves room as wide as a space, a word gap
    // clears the letter gaps by the whole margin.
    const double groupsApart = std::max(1.0, kGroupsApart * inkHeight);
    const double typicalWordGap = sorted.at(last + 1 + (n - last - 2) / 2);
    // A narrow glyph stands in the middle of a monospaced cell, with room on both its sides: a
    // gap beside one whose other side is a letter gap is a proportional glyph's word gap ("by
    // Iris", "12, 2027").
    auto cellRoom = [&](qsizetype k) {
      return k < narrowOtherSide.size() && narrowOtherSide.at(k) > split && gaps.at(k) > split;
    };
    bool narrowRoom = false;
    for (qsizetype k = 0; k < gaps.size(); ++k)
      narrowRoom = narrowRoom || (cellRoom(k) && gaps.at(k) < typicalLetterGap + groupsApart);
    // A face that spaces its letters loosely and its words tightly (the Latin of a CJK face)
    // leaves its word gaps short of the margin, yet twice as wide as its letter gaps: as its
    // widest ones, or, where two straight stems side by side stand as far apart as half a word
    // gap ("in", "ll"), as its middle one, clearing the widest by half the margin.
    const double middleLetterGap = sorted.at(letters / 2);
    const bool wider = typicalWordGap >= typicalLetterGap + groupsApart ||
                       typicalWordGap >= 2 * typicalLetterGap ||
                       (typicalWordGap >= 2 * middleLetterGap &&
                        typicalWordGap >= typicalLetterGap + 0.5 * groupsApart);
    const bool apart = wider && !narrowRoom &&
                       narrowestWordGap >= typicalLetterGap + std::max(1.0, 0.5 * groupsApart) &&
                       (!fewLetters || beside == ScriptChange::Present ||
                        narrowestWordGap > 2 * typicalLetterGap);
    // No word gap is narrower than a space; on a line of a few letters, too few to show their
    // groups well, the split itself stands no lower.
    const double least = fewLetters ? split : narrowestWordGap;
    const double leastPixels = fewLetters ? kLeastSplitPixels : kLeastWordGapPixels;
    if (!apart || least < std::max(kLeastWordGap * inkHeight, leastPixels)) continue;
    if (last == bestLast) return split;
    // A narrow glyph of a monospaced font stands in a whole cell ("." or "i"), with room on
    // either side as wide as a proportional font's word gap: a wider split whose word gaps hold
    // such room says nothing of words.
    bool roomOfANarrowGlyph = false;
    for (qsizetype k = 0; k < gaps.size(); ++k)
      roomOfANarrowGlyph = roomOfANarrowGlyph || cellRoom(k);
    if (!roomOfANarrowGlyph) return split;
  }
  return plain;
}

namespace {

// Whether row `y` holds, between columns `first` and `end` (exclusive), a stroke at most two
// columns wide that stands out as ink: a thin stroke a pixel wide, or falling between two
// columns each fainter than ink but the two together as strong.
bool thinStrokeInRow(const LineInk& ink, int y, int first, int end)
{
  const int w = int(ink.columns.size());
  if (w == 0) return false;
  const int h = int(ink.contrast.size()) / w;
  if (y < 0 || y >= h) return false;
  int from = -1;
  int to = -1;
  int sum = 0;
  for (int x = std::max(0, first); x < std::min(w, end); ++x) {
    const int v = ink.contrast[size_t(y) * size_t(w) + size_t(x)];
    if (v <= kFaintInk) continue;
    if (from < 0) from = x;
    to = x;
    sum += v;
  }
  return from >= 0 && to - from <= 1 && sum > ink.threshold;
}

// Whether marks[k], read as an S before a number, is a dollar sign: its bar goes on as a thin
// stroke beyond the figures' height, above and below, where an S keeps to the height of the
// figures beside it (or overshoots by a faint arc as wide as the letter). A dollar sign may
// touch the figure after it, so each character is measured in the columns closer to where it
// was seen than to where its neighbours were.
bool dollarBeforeNumber(const QList<PlacedChar>& marks, int k, const LineInk& ink)
{
  const int n = int(marks.size());
  const int w = int(ink.columns.size());
  if (k + 1 >= n || ink.contrast.empty() || ink.top.size() != size_t(w)) return false;
  auto digit = [&](int j) {
    const QString& c = marks.at(j).text;
    return c.size() == 1 && c.at(0) >= QLatin1Char('0') && c.at(0) <= QLatin1Char('9');
  };
  if (!digit(k + 1)) return false;
  auto columns = [&](int j) {
    const double x = marks.at(j).x;
    const double from = j > 0 ? (marks.at(j - 1).x + x) / 2 : x - ink.height;
    const double to = j + 1 < n ? (x + marks.at(j + 1).x) / 2 : x + ink.height;
    return std::pair{std::max(0, int(std::ceil(from))), std::min(w, int(std::ceil(to)))};
  };
  QList<int> tops;
  QList<int> bottoms;
  for (int j = k + 1; j < n && (digit(j) || marks.at(j).text == QLatin1String(",") ||
                                marks.at(j).text == QLatin1String("."));
       ++j) {
    if (!digit(j)) continue;
    const auto [from, to] = columns(j);
    int top = INT_MAX;
    int bottom = -1;
    for (int x = from; x < to; ++x) {
      if (ink.top[size_t(x)] < 0) continue;
      top = std::min(top, int(ink.top[size_t(x)]));
      bottom = std::max(bottom, int(ink.bottom[size_t(x)]));
    }
    if (bottom < 0) continue;
    tops.append(top);
    bottoms.append(bottom);
  }
  if (tops.isEmpty()) return false;
  std::sort(tops.begin(), tops.end());
  std::sort(bottoms.begin(), bottoms.end());
  const int top = tops.at(tops.size() / 2);
  const int bottom = bottoms.at(bottoms.size() / 2);
  const auto [from, to] = columns(k);
  return thinStrokeInRow(ink, top - 1, from, to) && thinStrokeInRow(ink, bottom + 1, from, to);
}

// The middle of the run of ink marks[k] was seen on alone, or -1 where it has none.
double inkMiddle(const QList<PlacedChar>& marks, int k, const LineInk& ink)
{
  const auto [first, end] = inkRunAlone(marks, k, ink);
  return end > first ? (first + end) / 2.0 : -1.0;
}

bool digitAt(const QList<PlacedChar>& marks, int k)
{
  return k >= 0 && k < marks.size() && marks.at(k).text.size() == 1 &&
         isAsciiDigit(marks.at(k).text.at(0));
}

// The figures' pitch on a line: the middle distance between the ink of two digits side by side
// (fonts draw their digits at one width), or 0 where no two digits stand side by side.
double figurePitch(const QList<PlacedChar>& marks, const LineInk& ink)
{
  QList<double> pitches;
  for (int k = 0; k + 1 < marks.size(); ++k) {
    if (!digitAt(marks, k) || !digitAt(marks, k + 1)) continue;
    const double a = inkMiddle(marks, k, ink);
    const double b = inkMiddle(marks, k + 1, ink);
    if (a >= 0 && b > a) pitches.append(b - a);
  }
  if (pitches.isEmpty()) return 0;
  std::sort(pitches.begin(), pitches.end());
  const qsizetype n = pitches.size();
  return (pitches.at((n - 1) / 2) + pitches.at(n / 2)) / 2;
}

// Whether marks[k], a narrow separator between two digits ("09:41", "1,024"), stands alone in a
// figure's cell of a monospaced font: the digits around it two pitches apart, and as much room
// on either side of the mark's ink. That room is as wide as a word gap at small sizes, and no
// space. A proportional font's separator and space may add up to a figure's width ("15, 2024"),
// but the separator's ink then stands by the digit before it; and spaces on both sides of a
// separator ("09 : 41") put the digits further apart than two figures.
bool separatorInAFigureCell(const QList<PlacedChar>& marks, int k, const LineInk& ink,
                            double pitch)
{
  const QString& c = marks.at(k).text;
  if (pitch <= 0 || c.size() != 1 || !QStringLiteral(".,:;").contains(c.at(0)) ||
      !digitAt(marks, k - 1) || !digitAt(marks, k + 1))
    return false;
  const auto before = inkRunAlone(marks, k - 1, ink);
  const auto mark = inkRunAlone(marks, k, ink);
  const auto after = inkRunAlone(marks, k + 1, ink);
  if (before.second <= before.first || mark.second <= mark.first || after.second <= after.first)
    return false;
  const int roomBefore = mark.first - before.second;
  const int roomAfter = after.first - mark.second;
  auto middle = [](const std::pair<int, int>& run) { return (run.first + run.second) / 2.0; };
  const double span = middle(after) - middle(before);
  // The mark's ink stands in the middle between the digits' too: a proportional font's one has
  // room to spare on its right ("1, 2"), which evens the gaps of a separator and a space.
  const double offMiddle = (middle(mark) - middle(before)) - (middle(after) - middle(mark));
  return std::abs(roomBefore - roomAfter) <= kMostCellMiss &&
         std::abs(offMiddle) <= 2 * kMostCellMiss &&
         std::abs(span - 2 * pitch) <= kMostPitchMiss * pitch;
}

}  // namespace

namespace linesteps {

QString proportionalLineText(QList<PlacedChar> marks, QList<bool> spaceAfter,
                             const LineInk& inkAsDrawn)
{
  // A link's underline is no part of its letters, nor of the gaps between its words.
  const LineInk ink = withoutUnderline(inkAsDrawn);
  proportionalGlyphsByInk(&marks, &spaceAfter, ink);
  for (int k = 0; k < marks.size(); ++k) {
    if ((marks.at(k).text == QLatin1String("S") || marks.at(k).text == QLatin1String("s")) &&
        dollarBeforeNumber(marks, k, ink))
      marks[k].text = QStringLiteral("$");
  }
  // Underscores join the words beside them: their bar is ink between the two, also where it
  // lies under the box.
  LineInk barred;
  const QList<std::pair<int, int>> bars = underscoresFromLowBars(&marks, &spaceAfter, ink);
  if (!bars.isEmpty()) {
    barred = ink;
    for (const auto& [first, end] : bars)
      std::fill(barred.columns.begin() + first, barred.columns.begin() + end, uint8_t(1));
  }
  QList<double> gaps = fineInkGaps(marks, bars.isEmpty() ? ink : barred);
  // Fonts draw their digits at one width (tabular figures), the one too: its narrow stroke
  // leaves room on either side, as wide as a word gap between letters at small sizes. That
  // room, beside a one in a number, is no part of a gap.
  auto inNumber = [](const QString& c) {
    return c.size() == 1 &&
           (isAsciiDigit(c.at(0)) || c.at(0) == QLatin1Char(',') || c.at(0) == QLatin1Char('.'));
  };
  QList<int> digitWidths;
  for (int k = 0; k < marks.size(); ++k) {
    const QString& c = marks.at(k).text;
    if (c.size() == 1 && isAsciiDigit(c.at(0)) && c != QLatin1String("1")) {
      const int width = inkWidthAlone(marks, k, ink);
      if (width > 0) digitWidths.append(width);
    }
  }
  std::sort(digitWidths.begin(), digitWidths.end());
  // Without another digit to measure, a digit is about half as wide as the line is high.
  const int digitWidth = digitWidths.isEmpty() ? int(std::lround(0.5 * ink.height))
                                               : digitWidths.at(digitWidths.size() / 2);
  auto spareRoom = [&](int k) {
    if (marks.at(k).text != QLatin1String("1") || digitWidth == 0) return 0.0;
    const bool inAfter = k + 1 < marks.size() && inNumber(marks.at(k + 1).text);
    const bool inBefore = k > 0 && (inNumber(marks.at(k - 1).text) ||
                                    QStringLiteral("$€£¥").contains(marks.at(k - 1).text));
    if (!inAfter && !inBefore) return 0.0;
    const int width = inkWidthAlone(marks, k, ink);
    return width > 0 ? std::max(0.0, 0.5 * (digitWidth - width)) : 0.0;
  };
  for (int k = 0; k + 1 < marks.size(); ++k)
    gaps[k] = std::max(0.0, gaps.at(k) - spareRoom(k) - spareRoom(k + 1));
  // A separator alone in a figure's cell has its room on either side and no space beside it,
  // whether measured or read; the room still counts among the line's gaps, as the room beside a
  // narrow letter does.
  const double pitch = figurePitch(marks, ink);
  QList<bool> cellRoom(gaps.size(), false);
  for (int k = 1; k + 1 < marks.size(); ++k) {
    if (!separatorInAFigureCell(marks, k, ink, pitch)) continue;
    cellRoom[k - 1] = true;
    cellRoom[k] = true;
    spaceAfter[k - 1] = false;
    spaceAfter[k] = false;
  }
  // An underscore's bar runs the whole width of its glyph, so that a letter beside it stands off
  // it by the letter's own side bearing alone, less than the line's letter gaps; a space adds
  // its width, about half an underscore's. A space beside a bar is told by the bar's own width,
  // where the line's gaps cannot tell it ("def __init__" in a proportional font, whose word
  // gap is as wide as some letter gaps).
  QList<bool> spaceBesideBar(gaps.size(), false);
  for (const auto& [first, end] : bars) {
    qsizetype firstBar = -1;
    qsizetype lastBar = -1;
    for (qsizetype k = 0; k < marks.size(); ++k) {
      if (marks.at(k).text != QLatin1String("_") || marks.at(k).x < first || marks.at(k).x >= end)
        continue;
      if (firstBar < 0) firstBar = k;
      lastBar = k;
    }
    if (firstBar < 0) continue;
    const double width = double(end - first) / double(lastBar - firstBar + 1);
    const double least = std::max(double(kLeastSplitPixels), kSpaceBesideBar * width);
    if (firstBar > 0 && gaps.at(firstBar - 1) > least) spaceBesideBar[firstBar - 1] = true;
    if (lastBar + 1 < marks.size() && gaps.at(lastBar) > least) spaceBesideBar[lastBar] = true;
  }
  auto spaced = [&](int k) {
    const char32_t a = codePoint(marks.at(k).text);
    const char32_t b = codePoint(marks.at(k + 1).text);
    if (isWidePunctuation(a) || isWidePunctuation(b)) return false;
    return !(isCjkLetter(a) && isCjkLetter(b));
  };
  auto narrow = [&](int k) {
    const QString& c = marks.at(k).text;
    return c.size() == 1 && QStringLiteral(".,:;'!|ilIj").contains(c.at(0));
  };
  // The gap on the other side of the narrow glyph beside gap k, as wordGapThreshold takes it.
  auto otherSideOfNarrow = [&](int k) {
    const bool left = narrow(k);
    const bool right = narrow(k + 1);
    if (left == right) return left ? qInf() : -1.0;
    if (left) return k == 0 ? qInf() : gaps.at(k - 1);
    return k + 2 >= marks.size() ? qInf() : gaps.at(k + 1);
  };
  QList<double> candidates;
  QList<double> narrowOtherSide;
  ScriptChange change = ScriptChange::Absent;
  for (int k = 0; k + 1 < marks.size(); ++k) {
    if (!spaced(k)) continue;
    candidates.append(gaps.at(k));
    narrowOtherSide.append(otherSideOfNarrow(k));
    if (isCjk(marks.at(k).text) != isCjk(marks.at(k + 1).text)) change = ScriptChange::Present;
  }
  const double threshold = wordGapThreshold(candidates, ink.height, change, narrowOtherSide);
  // Only a line whose gaps fall into letter gaps and word gaps shows how wide its word gaps stand
  // row by row.
  QList<bool> underAnArm(gaps.size(), false);
  if (ink.height > 0 && threshold < kPlainWordGap * ink.height) {
    QList<bool> candidate(gaps.size(), false);
    QList<double> otherSide(gaps.size(), -1.0);
    for (int k = 0; k + 1 < marks.size(); ++k) {
      candidate[k] = spaced(k) && !cellRoom.at(k);
      otherSide[k] = otherSideOfNarrow(k);
    }
    underAnArm = wordGapsUnderAnArm(gaps, rowByRowGaps(marks, bars.isEmpty() ? ink : barred),
                                    candidate, threshold, otherSide);
  }

  // Where Latin text meets CJK text a space is usual, and a line of few Latin letters may show
  // no groups of gaps of its own (a version number, "2.4.1", whose full stops stand apart): a
  // gap at the change of script is a space where it is wider than most gaps of the line by a
  // part of its height. Without a space, CJK glyphs stand as close to Latin ones as to each
  // other.
  double changeThreshold = threshold;
  if (change == ScriptChange::Present && ink.height > 0 &&
      threshold >= kPlainWordGap * ink.height) {
    QList<double> all;
    for (int k = 0; k + 1 < marks.size(); ++k) {
      if (!isWidePunctuation(codePoint(marks.at(k).text)) &&
          !isWidePunctuation(codePoint(marks.at(k + 1).text)))
        all.append(gaps.at(k));
    }
    std::sort(all.begin(), all.end());
    if (!all.isEmpty())
      changeThreshold =
          std::min(threshold, all.at(all.size() / 2) +
                                  std::max(kLeastChangeGapPixels, kChangeGapShare * ink.height));
  }
  auto scriptChange = [&](int k) {
    return isCjk(marks.at(k).text) != isCjk(marks.at(k + 1).text);
  };
  QString text;
  for (int k = 0; k < marks.size(); ++k) {
    text += marks.at(k).text;
    if (k + 1 == marks.size()) break;
    // Two digits of a number stand apart by the room of the narrower figures, which a word gap
    // of the letters' split may not clear: a space between them needs the wide gap of a line
    // without words. So does a digit and the separator after it inside a number ("11:55",
    // "1-800"), where a one's room is the wider of its two sides in some faces.
    const bool digits =
        digitAt(marks, k) &&
        (digitAt(marks, k + 1) ||
         (marks.at(k + 1).text.size() == 1 &&
          QStringLiteral(".,:-").contains(marks.at(k + 1).text.at(0)) && digitAt(marks, k + 2)));
    const double least = scriptChange(k) ? changeThreshold
                         : digits        ? std::max(threshold, kPlainWordGap * ink.height)
                                         : threshold;
    const bool armed = underAnArm.at(k) && !digits && !scriptChange(k);
    if (spaceAfter.at(k) || (spaced(k) && spaceBesideBar.at(k)) ||
        (ink.height > 0 && spaced(k) && !cellRoom.at(k) && (gaps.at(k) > least || armed)))
      text += QLatin1Char(' ');
  }
  stemsOpeningWords(&text);
  wordsAsWritten(&text, false);
  quotesAsWritten(&text);
  return text;
}

}  // namespace linesteps

}  // namespace dravik::ocr
