#include "ocr/linetext.h"

#include "ocr/cellglyphs.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdlib>

namespace dravik::ocr {

namespace {

// A pixel is ink when it differs from the background by this share of the crop's strongest
// contrast: the faint edges of anti-aliased letters then count as background, which keeps the
// gaps between letters open at small sizes.
constexpr double kInkShare = 0.45;
// Below this contrast a crop holds no readable ink (a flat area, a gradient).
constexpr int kLeastContrast = 40;

// Word gaps, as shares of the line's ink height. A line splits its gaps into letter gaps and word
// gaps where they fall into two groups: the narrowest word gap clears nine in ten letter gaps by
// kGroupsApart of the height (at least a pixel), and the split is no lower than kLeastWordGap
// nor kLeastWordGapPixels.
// A line without two such groups (one word, a path, a URL) takes kPlainWordGap, which no letter
// gap reaches in proportional or monospaced fonts, where a narrow letter stands in a wide cell.
constexpr double kGroupsApart = 0.12;
constexpr double kLeastWordGap = 0.18;
constexpr double kPlainWordGap = 0.5;
// Gaps are whole pixels where the ink threshold cuts anti-aliased edges, so at 11-13 px letters
// stand 0-2 px apart, and a pixel more says nothing. A word space is 3 px or more even there
// (a quarter of an em and the letters' side bearings); the split is never below this.
constexpr double kLeastWordGapPixels = 2.5;

// A gap where Latin text meets CJK text is a space where it is wider than the line's middle gap
// by this share of the ink height, and at least by kLeastChangeGapPixels.
constexpr double kChangeGapShare = 0.15;
constexpr double kLeastChangeGapPixels = 2.0;

// Monospaced lines. A short run of glyphs can stand on a grid by chance (a proportional word of
// even letters), so a grid needs this many characters.
constexpr int kLeastMonospacedChars = 8;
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
// An empty cell has no ink across its middle; a narrow glyph ("." or "i") stands there.
constexpr double kCellCore = 0.3;
// Below this contrast a pixel is a letter's faint fringe or noise, not a stroke.
constexpr int kFaintInk = 20;
// Light glyphs on a dark page spread into their neighbours' cells at small sizes, so that at the
// line's ink threshold most boundaries between glyphs cross ink even on a grid; the fringes of
// two glyphs meeting are still far fainter than their strokes. A column's ink is then the sum of
// its pixels' contrast beyond kFaintFloor of the line's strongest contrast, and a boundary
// crosses ink where its column holds more than kFaintBoundary of the ink in a letter's middle
// on that line (the median over its letters of the column of most ink within kCellMiddle of a
// cell's centre).
// The phase the ink is judged at is its own choice, and over a few boundaries it finds faint
// columns between the letters of a proportional word too: a line is judged so only with at
// least kLeastFaintBoundaries boundaries between neighbouring glyphs.
constexpr double kFaintFloor = 0.1;
constexpr double kFaintBoundary = 0.5;
constexpr double kCellMiddle = 0.25;
constexpr int kLeastFaintBoundaries = 12;
// Two cells whose ink differs by no more than this share of it are drawn alike (the same glyph
// twice, or a bracket and its partner taken mirrored): glyphs that differ differ by half their
// ink or so.
constexpr double kMostUnlikeTwins = 0.1;
// Angle brackets stand in the middle of the line, under this share of its height; round and
// square ones and braces reach from the capitals' height to below the baseline. A square
// bracket's stem covers more than kLeastSquareStemShare of its height in its outer column.
constexpr double kMostShortBracketShare = 0.6;
constexpr double kInnerBracketShare = 1.0 / 6.0;
constexpr double kLeastSquareStemShare = 0.75;

// The bracket that closes the one `c` opens ("(" gives ")"), or the one that opens the one it
// closes with `closing`; empty where `c` is no such bracket. Angle brackets count as brackets
// only with `angle`.
QString partnerBracket(const QString& c, bool closing, bool angle = true)
{
  const QString opening = angle ? QStringLiteral("([{<") : QStringLiteral("([{");
  const QString closers = angle ? QStringLiteral(")]}>") : QStringLiteral(")]}");
  const QString& from = closing ? closers : opening;
  const QString& to = closing ? opening : closers;
  const qsizetype k = c.size() == 1 ? from.indexOf(c.at(0)) : -1;
  return k < 0 ? QString() : QString(to.at(k));
}

char32_t codePoint(const QString& s)
{
  if (s.isEmpty()) return 0;
  if (s.size() >= 2 && s.at(0).isHighSurrogate() && s.at(1).isLowSurrogate())
    return QChar::surrogateToUcs4(s.at(0), s.at(1));
  return s.at(0).unicode();
}

// The ASCII form of a full-width character, or 0 when it has none.
char asciiForm(char32_t c)
{
  if (c >= 0xFF01 && c <= 0xFF5E) return char(c - 0xFEE0);
  switch (c) {
    case 0x3002:  // 。
      return '.';
    case 0x300C:  // 「
    case 0x300D:  // 」
      return '"';
    default:
      return 0;
  }
}

bool isSpace(const QString& s)
{
  const char32_t c = codePoint(s);
  return c == ' ' || c == 0x3000;
}

// Ideographs, kana and hangul: letters of CJK text, as opposed to its punctuation.
bool isCjkLetter(char32_t c)
{
  return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3100 && c <= 0x31FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

// Full-width punctuation carries its own space inside its glyph.
bool isWidePunctuation(char32_t c)
{
  return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x2E80 && c <= 0x2FDF);
}

}  // namespace

bool isCjk(const QString& ch)
{
  const char32_t c = codePoint(ch);
  return isCjkLetter(c) || isWidePunctuation(c) || (c >= 0x3200 && c <= 0x33FF);
}

namespace {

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
  ink.firstRow = std::max(0, first);
  if (underRows > 0) {
    ink.underRows = underRows;
    ink.under.assign(size_t(underRows) * size_t(w), 0);
    for (int y = 0; y < underRows; ++y) {
      const uint32_t* row =
          pixels + size_t(box.top() + h + y) * size_t(stride) + size_t(box.left());
      for (int x = 0; x < w; ++x)
        ink.under[size_t(y) * size_t(w) + size_t(x)] =
            std::abs(int(grayOf(row[x])) - background) > threshold;
    }
  }
  return ink;
}

namespace {

// The straight quote a quote mark stands for, or 0: straight, full-width and curly quotes.
char quoteKind(char32_t c)
{
  switch (c) {
    case '"':
    case 0xFF02:
    case 0x201C:
    case 0x201D:
      return '"';
    case '\'':
    case 0xFF07:
    case 0x2018:
    case 0x2019:
      return '\'';
    default:
      return 0;
  }
}

// A line of code whose only CJK text is inside string literals: outside them, and the quotes
// themselves, take their ASCII forms. False, changing nothing, for other lines.
bool codeWithQuotedCjk(QList<PlacedChar>* chars)
{
  const int n = int(chars->size());
  QList<bool> quoted(n, false);
  char open = 0;
  bool latinOutside = false;
  for (int i = 0; i < n; ++i) {
    const char32_t c = codePoint(chars->at(i).text);
    const char kind = quoteKind(c);
    if (kind != 0 && (open == 0 || open == kind)) {
      open = open == 0 ? kind : 0;
      continue;
    }
    quoted[i] = open != 0;
    if (quoted.at(i)) continue;
    if (isCjkLetter(c)) return false;
    latinOutside = latinOutside || (c < 0x80 && QChar(c).isLetter());
  }
  if (open != 0 || !latinOutside) return false;
  bool cjkQuoted = false;
  for (int i = 0; i < n; ++i) cjkQuoted = cjkQuoted || (quoted.at(i) && isCjk(chars->at(i).text));
  if (!cjkQuoted) return false;
  for (int i = 0; i < n; ++i) {
    if (quoted.at(i)) continue;
    const char32_t c = codePoint(chars->at(i).text);
    const char form = quoteKind(c) != 0 ? quoteKind(c) : asciiForm(c);
    if (form != 0) (*chars)[i].text = QString(QLatin1Char(form));
  }
  return true;
}

}  // namespace

void punctuationAsWritten(QList<PlacedChar>* chars)
{
  if (codeWithQuotedCjk(chars)) return;
  const int n = int(chars->size());
  auto convertible = [&](int i) { return asciiForm(codePoint(chars->at(i).text)) != 0; };
  int i = 0;
  while (i < n) {
    if (!convertible(i)) {
      ++i;
      continue;
    }
    // A run of convertible characters takes its form from the characters around the run.
    int end = i;
    while (end < n && convertible(end)) ++end;
    int left = i - 1;
    while (left >= 0 && isSpace(chars->at(left).text)) --left;
    int right = end;
    while (right < n && isSpace(chars->at(right).text)) ++right;
    const bool hasLeft = left >= 0;
    const bool hasRight = right < n;
    // A full-width letter beyond the run is not Chinese text: it takes its own run's form.
    auto chineseAt = [&](int k) {
      return isCjk(chars->at(k).text) && asciiForm(codePoint(chars->at(k).text)) == 0;
    };
    const bool chinese = (hasLeft && chineseAt(left)) || (hasRight && chineseAt(right));
    if (!chinese && (hasLeft || hasRight)) {
      for (int k = i; k < end; ++k)
        (*chars)[k].text = QString(QLatin1Char(asciiForm(codePoint(chars->at(k).text))));
    }
    i = end;
  }
}

QList<int> inkGaps(const QList<PlacedChar>& chars, const LineInk& ink)
{
  QList<int> gaps(std::max<qsizetype>(0, chars.size() - 1), 0);
  if (chars.size() < 2 || ink.height == 0) return gaps;
  const int w = int(ink.columns.size());
  int first = 0;
  while (first < w && !ink.columns[size_t(first)]) ++first;
  int x = first;
  while (x < w) {
    if (ink.columns[size_t(x)]) {
      ++x;
      continue;
    }
    const int start = x;
    while (x < w && !ink.columns[size_t(x)]) ++x;
    if (x >= w) break;  // the empty columns after the last ink are no gap
    const double middle = (start + x) / 2.0;
    // The pair whose characters stand on either side of the run's middle.
    const auto after =
        std::upper_bound(chars.begin(), chars.end(), middle,
                         [](double m, const PlacedChar& c) { return m < double(c.x); });
    const qsizetype k = (after - chars.begin()) - 1;
    if (k >= 0 && k + 1 < chars.size()) gaps[k] = std::max(gaps.at(k), x - start);
  }
  return gaps;
}

double wordGapThreshold(const QList<int>& gaps, int inkHeight, ScriptChange beside,
                        const QList<bool>& besideNarrow)
{
  const double plain = kPlainWordGap * inkHeight;
  QList<int> sorted;
  for (int g : gaps) {
    if (g > 0) sorted.append(g);
  }
  std::sort(sorted.begin(), sorted.end());
  const int n = int(sorted.size());
  double total = 0;
  for (int g : sorted) total += g;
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
    const int typicalLetterGap = sorted.at(std::min(letters - 1, letters * 9 / 10));
    const int narrowestWordGap = sorted.at(last + 1);
    const double split = (sorted.at(last) + narrowestWordGap) / 2.0;
    // A Latin line of a few letters (a label, one word), too few to show whether they stand on
    // a grid, offers too few gaps to tell a group apart by a pixel or two: its word gaps must
    // be more than twice its letter gaps (a narrow letter in a monospaced cell, "r", stands
    // twice as far from its neighbours as others do). Where Latin text meets CJK text, a space
    // is usual.
    const bool apart =
        narrowestWordGap >= typicalLetterGap + std::max(1.0, kGroupsApart * inkHeight) &&
        (!fewLetters || beside == ScriptChange::Present ||
         narrowestWordGap > 2 * typicalLetterGap);
    if (!apart || split < std::max(kLeastWordGap * inkHeight, kLeastWordGapPixels)) continue;
    if (last == bestLast) return split;
    // A narrow glyph of a monospaced font stands in a whole cell ("." or "i"), with room on
    // either side as wide as a proportional font's word gap: a wider split whose word gaps hold
    // such room says nothing of words.
    bool roomOfANarrowGlyph = false;
    for (qsizetype k = 0; k < gaps.size() && k < besideNarrow.size(); ++k)
      roomOfANarrowGlyph = roomOfANarrowGlyph || (besideNarrow.at(k) && gaps.at(k) > split);
    if (!roomOfANarrowGlyph) return split;
  }
  return plain;
}

namespace {

bool inkAt(const LineInk& ink, double position)
{
  const double col = std::floor(position);
  return col >= 0 && col < double(ink.columns.size()) && ink.columns[size_t(col)] != 0;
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
double cellMiddle(int cell, int width) { return cell + 0.5 * (width - 1); }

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

int cellWidth(const QString& ch) { return isCjk(ch) ? 2 : 1; }

namespace {

QString passedOverMark(const LineInk& ink, double from, double to, const QString& before,
                       const QString& after);
QString markBesideItsTwin(const LineInk& ink, double centre, double pitch, const QString& before,
                          const QString& after);
QString emptyBrackets(const LineInk& ink, double centre, double pitch);

// The row most of a line's columns with ink end on: its baseline, under all but the few glyphs
// that reach below it. Only for a line with ink.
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

// The inked columns of a cell: how many runs they form, the first and last of them, and the
// rows their ink spans.
struct InkedColumns {
  int strokes = 0;
  int first = -1;
  int last = -1;
  int top = INT_MAX;
  int bottom = -1;
};

// Whether a cell's inked columns [from, to] make a bar: a thin stroke from high in the line to
// below the baseline, where most columns' ink ends; a letter's stem ("l", "1") ends on the
// baseline.
bool barShaped(const LineInk& ink, const InkedColumns& c, double from, double to)
{
  return c.strokes == 1 && c.last - c.first + 1 <= std::max(2.0, 0.25 * (to - from)) &&
         c.top <= ink.firstRow + 0.25 * ink.height && c.bottom >= commonBottom(ink) + 2;
}

// Whether each row of ink of the columns [first, last] holds two strokes: two pixels of ink
// with a pixel standing out less between them. A single stroke's anti-aliasing falls off to
// either side of its middle; two strokes run together at the line's threshold (a double quote,
// light on a dark page, spreads its fringes into the column between) still dip between them.
bool twoStrokesInEveryRow(const LineInk& ink, double first, double last);

// Whether the columns [from, to] hold a bar drawn evenly across two columns of pixels, which
// stands out beyond the line's threshold in neither: its fringes, taken as ink, are one stroke
// no wider than a bar's from high in the line to below its baseline, as a bar's ink is.
bool faintBar(const LineInk& ink, double from, double to);

// The columns [first, end) of the run of ink chars[k] was seen on (or next to: the recogniser
// may see a thin stroke a pixel or two off), when no other character was seen on it; an empty
// run otherwise.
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

// The width of inkRunAlone's run; 0 where it has none.
int inkWidthAlone(const QList<PlacedChar>& chars, int k, const LineInk& ink)
{
  const auto [start, end] = inkRunAlone(chars, k, ink);
  return end - start;
}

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

// Whether a letter stands alone in a run of ink wider than a cell of `pitch`.
bool wideLetterAlone(const QList<PlacedChar>& chars, const LineInk& ink, double pitch)
{
  const int w = int(ink.columns.size());
  for (qsizetype k = 0; k < chars.size(); ++k) {
    const QString& c = chars.at(k).text;
    if (c.size() != 1 || c.at(0).unicode() >= 0x80 || !c.at(0).isLetter()) continue;
    const int x = int(std::floor(chars.at(k).x));
    if (x < 0 || x >= w || !ink.columns[size_t(x)]) continue;
    int start = x;
    while (start > 0 && ink.columns[size_t(start - 1)]) --start;
    int end = x + 1;
    while (end < w && ink.columns[size_t(end)]) ++end;
    // Alone: its neighbours were seen beyond the run.
    const bool before = k > 0 && chars.at(k - 1).x >= start;
    const bool after = k + 1 < chars.size() && chars.at(k + 1).x < end;
    if (!before && !after && end - start > pitch + std::max(kMostOverhangPixels, 0.25 * pitch))
      return true;
  }
  return false;
}

// The grid `fit` lays over the line's characters, or an empty one where the line's ink shows
// that its glyphs do not stand in such cells.
// The widest run of columns without ink between two places of a line, each column's ink taken
// at the line's share of the strongest contrast between them: glyphs drawn in a dimmer colour
// than the line's brightest (a prompt's user and host) lose their faint edges at the line's
// threshold and seem further apart than they stand. The line's own gap where its contrast is
// not known.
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

// Whether a column between two places of a line holds ink, fringes taken as ink.
bool fringedInkBetween(const LineInk& ink, double from, double to)
{
  const int first = std::max(0, int(std::ceil(from)));
  const int last = std::min(int(ink.columns.size()) - 1, int(std::floor(to)));
  for (int x = first; x <= last; ++x) {
    if (fringedInkAt(ink, x)) return true;
  }
  return false;
}

// The widest run of columns without ink between two places of a line, fringes taken as ink:
// two thin strokes side by side seem up to a pixel further apart each at the line's threshold
// than they are drawn.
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

CellGrid checkedGrid(const Cells& fit, const QList<PlacedChar>& chars, const QList<int>& widths,
                     const LineInk& ink, bool closest, Boundaries judged)
{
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
  if (boundaries.size() < kLeastMonospacedChars / 2) return {};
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
  const double mostDrift =
      reach < kLeastDriftingReach
          ? 0.0
          : std::min(kMostPitchDrift * pitch / reach, kPitchErrorsOff * pitchError);
  const double most = kMostInkedBoundaries * boundaries.size();
  Placing placing;
  if (judged == Boundaries::Faint) {
    if (boundaries.size() < kLeastFaintBoundaries) return {};
    placing = centred(mostDrift);
    if (placing.crossed > most) return {};
  } else {
    placing = fewestCrossed(false, 0.0);
  }
  if (placing.crossed > most) placing = fewestCrossed(false, mostDrift);
  if (placing.crossed > most) {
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
  if (wideLetterAlone(chars, ink, pitch)) return {};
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
      ++spilled;
      const QString before = cell == cells.at(k) + widths.at(k) ? chars.at(k).text : QString();
      const QString after = cell + 1 == cells.at(k + 1) ? chars.at(k + 1).text : QString();
      // A glyph drawn as its neighbour is (again, or mirrored) may run into the neighbour's
      // cell, as the neighbour runs into its own.
      if (!markBesideItsTwin(ink, centre, pitch, before, after).isEmpty() ||
          !emptyBrackets(ink, centre - pitch, pitch).isEmpty() ||
          !emptyBrackets(ink, centre, pitch).isEmpty())
        continue;
      // A mark of its own keeps inside its cell; ink that runs on from the cell's core far into
      // a neighbour's cell is that glyph's (a "p"'s stem, which would pass for a bar).
      const int w = int(ink.columns.size());
      for (int x = std::max(0, int(std::ceil(centre - kCellCore * pitch)));
           x <= std::min(w - 1, int(std::floor(centre + kCellCore * pitch))); ++x) {
        if (!ink.columns[size_t(x)]) continue;
        int start = x;
        while (start > 0 && ink.columns[size_t(start - 1)]) --start;
        int end = x;
        while (end + 1 < w && ink.columns[size_t(end + 1)]) ++end;
        if (start < centre - 0.5 * pitch - kMostOverhangPixels ||
            end > centre + 0.5 * pitch - 1 + kMostOverhangPixels)
          return {};
        x = end;
      }
      if (passedOverMark(ink, centre - 0.5 * pitch, centre + 0.5 * pitch - 1, before, after)
              .isEmpty())
        return {};
    }
  }
  if (spilled > n / 10) return {};
  // Every character's cells hold ink, if only in the fringes of a thin stroke split evenly over
  // two columns.
  for (int k = 0; k < n; ++k) {
    const double half = 0.5 * pitch * widths.at(k);
    if (!fringedInkBetween(ink, middle(k) - half, middle(k) + half)) return {};
  }
  return {origin, pitch, cells};
}

}  // namespace

CellGrid monospacedGrid(const QList<PlacedChar>& chars, const LineInk& ink)
{
  const int n = int(chars.size());
  if (n < kLeastMonospacedChars || ink.height == 0) return {};
  QList<int> widths(n, 1);
  int nearest = 0;  // cells between the middles of the first and the last character, at least
  for (int k = 0; k < n; ++k) {
    if (isSpace(chars.at(k).text)) return {};
    widths[k] = cellWidth(chars.at(k).text);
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

namespace {

bool isAsciiLetter(QChar c)
{
  return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
         (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The letter a digit is mistaken for, in small or capital form; 0 when none.
QChar letterOf(QChar digit, bool capital)
{
  if (digit == QLatin1Char('0')) return capital ? QLatin1Char('O') : QLatin1Char('o');
  if (digit == QLatin1Char('1')) return capital ? QLatin1Char('I') : QLatin1Char('l');
  return QChar();
}

QChar digitOf(QChar letter)
{
  switch (letter.unicode()) {
    case 'O':
    case 'o':
      return QLatin1Char('0');
    case 'l':
    case 'I':
      return QLatin1Char('1');
    default:
      return QChar();
  }
}

// Whether what follows a zero that opens a word, up to the next character no name holds, makes a
// number of it: a base's letter and its digits ("0x1F", "0b1010_0001", "0o755"), an exponent
// ("0e5"), hexadecimal digits alone ("0ff"), a type's suffix ("0L", "0u8", "0f64") or a unit
// ("0px", "0ms"), or an ordinal's ("0th"). A name cannot begin with a digit, so a zero before
// anything else is an O.
bool numberAfterZero(QStringView rest)
{
  if (rest.isEmpty()) return true;
  // Digits, grouped by underscores or not, from `from` to the end of `digits`.
  auto digitsFrom = [](QStringView digits, qsizetype from, auto digit) {
    return from < digits.size() &&
           std::all_of(digits.begin() + from, digits.end(),
                       [&](QChar c) { return c == QLatin1Char('_') || digit(c); });
  };
  const auto decimal = [](QChar c) { return isAsciiDigit(c) || !digitOf(c).isNull(); };
  const auto hexadecimal = [&](QChar c) {
    return decimal(c) || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
  };
  const QChar first = rest.at(0).toLower();
  // A base's letter alone ("0x") is a number half written, not a name.
  if (rest.size() == 1 && QStringView(u"xbo").contains(first)) return true;
  // The digits may end in an integer's type suffix ("0xFF00u", "0x1FULL").
  for (const QStringView suffix : {u"", u"u", u"U", u"l", u"L", u"ul", u"UL", u"ll", u"LL",
                                   u"ull", u"ULL", u"n"}) {
    if (!rest.endsWith(suffix)) continue;
    const QStringView digits = rest.first(rest.size() - suffix.size());
    if (first == QLatin1Char('x') && digitsFrom(digits, 1, hexadecimal)) return true;
    if ((first == QLatin1Char('b') || first == QLatin1Char('o')) &&
        digitsFrom(digits, 1, decimal))
      return true;
    if (first == QLatin1Char('e') && digitsFrom(digits, 1, decimal)) return true;
  }
  if (digitsFrom(rest, 0, hexadecimal)) return true;
  // A type's suffix with its width ("u8", "i64", "usize").
  if (QStringView(u"uif").contains(first) &&
      (digitsFrom(rest, 1, isAsciiDigit) || rest.mid(1) == QLatin1String("size")))
    return true;
  static const QStringList suffixes{
      QStringLiteral("L"),    QStringLiteral("LL"),  QStringLiteral("U"),   QStringLiteral("UL"),
      QStringLiteral("ULL"),  QStringLiteral("l"),   QStringLiteral("ll"),  QStringLiteral("u"),
      QStringLiteral("ul"),   QStringLiteral("ull"), QStringLiteral("f"),   QStringLiteral("F"),
      QStringLiteral("d"),    QStringLiteral("D"),   QStringLiteral("m"),   QStringLiteral("M"),
      QStringLiteral("n"),    QStringLiteral("i"),   QStringLiteral("j"),   QStringLiteral("s"),
      QStringLiteral("ms"),   QStringLiteral("us"),  QStringLiteral("ns"),  QStringLiteral("h"),
      QStringLiteral("min"),  QStringLiteral("sec"), QStringLiteral("px"),  QStringLiteral("pt"),
      QStringLiteral("pc"),   QStringLiteral("em"),  QStringLiteral("rem"), QStringLiteral("ex"),
      QStringLiteral("ch"),   QStringLiteral("vw"),  QStringLiteral("vh"),  QStringLiteral("vmin"),
      QStringLiteral("vmax"), QStringLiteral("fr"),  QStringLiteral("deg"), QStringLiteral("rad"),
      QStringLiteral("grad"), QStringLiteral("turn"), QStringLiteral("dp"), QStringLiteral("sp"),
      QStringLiteral("dpi"),  QStringLiteral("mm"),  QStringLiteral("cm"),  QStringLiteral("in"),
      QStringLiteral("k"),    QStringLiteral("K"),   QStringLiteral("kb"),  QStringLiteral("KB"),
      QStringLiteral("MB"),   QStringLiteral("GB"),  QStringLiteral("TB"),  QStringLiteral("Hz"),
      QStringLiteral("kHz"),  QStringLiteral("th")};
  return std::any_of(suffixes.begin(), suffixes.end(),
                     [&](const QString& s) { return rest == s; });
}

// Letters whose small form is the capital drawn smaller.
bool sameShapeInBothCases(QChar c)
{
  return QByteArrayView("cosvwxzCOSVWXZ").contains(char(c.unicode()));
}

void wordAsWritten(QString* text, qsizetype from, qsizetype to, bool monospaced)
{
  int letters = 0;
  int capitals = 0;
  int plainDigits = 0;     // digits no letter looks like
  int plainLetters = 0;    // letters no digit looks like
  for (qsizetype i = from; i < to; ++i) {
    const QChar c = text->at(i);
    if (isAsciiLetter(c)) {
      ++letters;
      capitals += c.isUpper() ? 1 : 0;
      plainLetters += digitOf(c).isNull() ? 1 : 0;
    } else if (letterOf(c, false).isNull()) {
      ++plainDigits;
    }
  }
  const QStringView word = QStringView(*text).mid(from, to - from);
  if (word.startsWith(QLatin1String("0x")) || word.startsWith(QLatin1String("0X"))) {
    // A hexadecimal number holds digits and the letters a to f: a letter that looks like a
    // digit is that digit ("0xlF").
    for (qsizetype i = from + 2; i < to; ++i) {
      const QChar d = digitOf(text->at(i));
      if (!d.isNull()) (*text)[i] = d;
    }
    return;
  }
  // A word of hexadecimal digits with a digit in it ("0A", "c0de") may be a number.
  const bool hexadecimal = std::all_of(word.begin(), word.end(), [](QChar c) {
    return isAsciiDigit(c) || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
  });
  if (plainLetters == 0 && plainDigits > 0) {
    // A number: letters that look like digits are the digits.
    for (qsizetype i = from; i < to; ++i) {
      const QChar d = digitOf(text->at(i));
      if (!d.isNull()) (*text)[i] = d;
    }
    return;
  }
  if (plainDigits > 0 || letters == 0 || (hexadecimal && letters < int(to - from))) return;
  // Runs of one digit kind among the letters.
  for (qsizetype i = from; i < to;) {
    if (isAsciiLetter(text->at(i))) {
      ++i;
      continue;
    }
    qsizetype end = i;
    while (end < to && text->at(end) == text->at(i)) ++end;
    if (end < to && !isAsciiLetter(text->at(end))) return;  // different digits in a row
    const bool inside = i > from && end < to;
    const int others = letters;
    const bool capitalWord = capitals == others;
    const bool capitalEdge = capitalWord && text->at(i) == QLatin1Char('0');
    if (inside || capitalEdge) {
      // The case of the letters around it: a capitalised word has small letters after its first.
      const int smallAfterFirst = others - capitals - (text->at(from).isLower() ? 1 : 0);
      const bool capital = capitalWord || (smallAfterFirst == 0 && capitals > 1);
      for (qsizetype k = i; k < end; ++k) (*text)[k] = letterOf(text->at(k), capital);
    }
    i = end;
  }
  if (!monospaced) return;
  // Count again: the digits above may have become capitals.
  int small = 0;
  int sameShapeSmall = 0;
  for (qsizetype i = from; i < to; ++i) {
    if (!text->at(i).isLower()) continue;
    ++small;
    sameShapeSmall += sameShapeInBothCases(text->at(i)) ? 1 : 0;
  }
  const int wordCapitals = int(to - from) - small;
  if (small > 0 && small == sameShapeSmall && wordCapitals >= 2 && wordCapitals >= small) {
    for (qsizetype i = from; i < to; ++i) (*text)[i] = text->at(i).toUpper();
  }
}

bool isGreek(QChar c) { return c.unicode() >= 0x370 && c.unicode() <= 0x3FF; }

}  // namespace

void quotesAsWritten(QString* text)
{
  // A curly quote in a line with an unpaired straight one of its kind is the straight one's
  // partner, misread: code and shell lines quote with straight quotes.
  struct Kind {
    char16_t straight;
    char16_t open;
    char16_t close;
  };
  for (const Kind k : {Kind{u'"', u'\u201C', u'\u201D'}, Kind{u'\'', u'\u2018', u'\u2019'}}) {
    if (text->count(QChar(k.straight)) % 2 == 0) continue;
    for (QChar& c : *text) {
      if (c == QChar(k.open) || c == QChar(k.close)) c = QChar(k.straight);
    }
  }
}

void monospacedFormsAsWritten(QString* text)
{
  const qsizetype n = text->size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = text->at(i).unicode();
    const bool greekBeside =
        (i > 0 && isGreek(text->at(i - 1))) || (i + 1 < n && isGreek(text->at(i + 1)));
    // Editors' and terminals' fonts draw the zero slashed or dotted.
    if ((c == u'\u03B8' || c == u'\u0398' || c == u'\u00D8' || c == u'\u00F8') && !greekBeside)
      (*text)[i] = QLatin1Char('0');
    // A full stop between letters (a member, a file's type) seen as a middle dot.
    if (c == u'\u00B7' && i > 0 && i + 1 < n && text->at(i - 1).isLetterOrNumber() &&
        text->at(i + 1).isLetterOrNumber() && text->at(i - 1).unicode() < 0x80 &&
        text->at(i + 1).unicode() < 0x80)
      (*text)[i] = QLatin1Char('.');
  }
}

void wordsAsWritten(QString* text, bool monospaced)
{
  qsizetype i = 0;
  const qsizetype n = text->size();
  while (i < n) {
    if (!isAsciiLetter(text->at(i)) && !isAsciiDigit(text->at(i))) {
      ++i;
      continue;
    }
    qsizetype end = i;
    while (end < n && (isAsciiLetter(text->at(end)) || isAsciiDigit(text->at(end)))) ++end;
    // A word joined to CJK text is not a Latin word.
    const bool cjkBeside = (i > 0 && isCjk(QString(text->at(i - 1)))) ||
                           (end < n && isCjk(QString(text->at(end))));
    // A percent sign after it or a currency before it makes a word a number: letters that look
    // like digits there are the digits ("1o%").
    const bool amount = (end < n && text->at(end) == QLatin1Char('%')) ||
                        (i > 0 && QStringLiteral("$€£¥").contains(text->at(i - 1)));
    // A zero that opens a name ("<0rder>", "new 0rderLoader()", "os.0_RDONLY") is an O: a name
    // runs on through underscores, and only a number's own forms may follow a zero that opens
    // one. The case is the ink's to settle.
    bool nameOpened = false;
    if (text->at(i) == QLatin1Char('0') && (i == 0 || text->at(i - 1) != QLatin1Char('_'))) {
      qsizetype nameEnd = i + 1;
      while (nameEnd < n && (isAsciiLetter(text->at(nameEnd)) || isAsciiDigit(text->at(nameEnd)) ||
                             text->at(nameEnd) == QLatin1Char('_')))
        ++nameEnd;
      const QStringView rest = QStringView(*text).mid(i + 1, nameEnd - i - 1);
      const bool letterFirst =
          !rest.isEmpty() && (isAsciiLetter(rest.at(0)) ||
                              (rest.at(0) == QLatin1Char('_') && rest.size() >= 2 &&
                               isAsciiLetter(rest.at(1))));
      if (letterFirst && !numberAfterZero(rest)) {
        (*text)[i] = QLatin1Char('O');
        nameOpened = true;
      }
    }
    // A camelCase name closes on an acronym far more often than on a part numbered after a
    // capital I: a zero ending a name after an I that follows a small letter is the O of "IO"
    // ("ImageI0"). Where the font marks its zeros, the ink's last pass gives a marked one back.
    if (end - i >= 3 && text->at(end - 1) == QLatin1Char('0') &&
        text->at(end - 2) == QLatin1Char('I') && text->at(end - 3).isLower() &&
        std::all_of(text->cbegin() + i, text->cbegin() + end - 1, isAsciiLetter) &&
        (end == n || text->at(end) != QLatin1Char('_')))
      (*text)[end - 1] = QLatin1Char('O');
    // Some monospaced fonts draw their zero as round as their O, without a dot or a slash: a
    // lone round glyph that an operator takes as its operand is the number ("n > 0", "?? 0",
    // "f(a, 0)"), and so is one that only a literal's type suffix follows ("= 0LL") or that
    // begins a hexadecimal number ("= 0x0F"). One called, or followed by a member, is a name
    // ("O(n)", "O.next").
    bool zeroOperand = false;
    bool hexadecimalZero = false;
    if (monospaced && !nameOpened &&
        (text->at(i) == QLatin1Char('O') || text->at(i) == QLatin1Char('0'))) {
      qsizetype before = i - 1;
      while (before >= 0 && text->at(before) == QLatin1Char(' ')) --before;
      qsizetype after = end;
      while (after < n && text->at(after) == QLatin1Char(' ')) ++after;
      const bool operand = before >= 0 && QStringView(u"=<>?+-*/%,(&|!").contains(text->at(before));
      // A name runs on through an underscore to letters ("O_RDONLY"); a number's digits are
      // grouped by one ("0_000").
      const bool named = (after < n && QStringView(u"(.'\"").contains(text->at(after))) ||
                         (end + 1 < n && text->at(end) == QLatin1Char('_') &&
                          isAsciiLetter(text->at(end + 1)));
      const QStringView rest = QStringView(*text).mid(i + 1, end - i - 1);
      static const QStringList suffixes{
          QStringLiteral("L"),   QStringLiteral("LL"),  QStringLiteral("U"),  QStringLiteral("UL"),
          QStringLiteral("ULL"), QStringLiteral("l"),   QStringLiteral("ll"), QStringLiteral("u"),
          QStringLiteral("ul"),  QStringLiteral("ull"), QStringLiteral("f"),  QStringLiteral("F"),
          QStringLiteral("m"),   QStringLiteral("M")};
      hexadecimalZero =
          operand && !named && rest.size() >= 2 && rest.at(0) == QLatin1Char('x') &&
          std::all_of(rest.begin() + 1, rest.end(), [](QChar c) {
            return isAsciiDigit(c) || !digitOf(c).isNull() ||
                   (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
          });
      zeroOperand = operand && !named && (rest.isEmpty() || suffixes.contains(rest));
    }
    // A number's "0x" first, so that the word reads as a hexadecimal number.
    if (hexadecimalZero) (*text)[i] = QLatin1Char('0');
    // A member's name after a name and a dot begins with a letter: a zero there with small
    // letters after it is an O ("File.0penRead"). A number after a dot follows a digit ("1.0f"),
    // and a tuple's field is a number alone ("pair.0").
    if (text->at(i) == QLatin1Char('0') && i >= 2 && text->at(i - 1) == QLatin1Char('.') &&
        (isAsciiLetter(text->at(i - 2)) || QStringView(u"_)]").contains(text->at(i - 2)))) {
      const QStringView rest = QStringView(*text).mid(i + 1, end - i - 1);
      if (rest.size() >= 2 && std::all_of(rest.begin(), rest.end(), isAsciiLetter) &&
          std::any_of(rest.begin(), rest.end(), [](QChar c) { return c.isLower(); }))
        (*text)[i] = QLatin1Char('O');
    }
    bool digitsAlike = true;
    for (qsizetype k = i; k < end && digitsAlike; ++k)
      digitsAlike = isAsciiDigit(text->at(k)) || !digitOf(text->at(k)).isNull();
    if (amount && digitsAlike) {
      for (qsizetype k = i; k < end; ++k)
        if (!isAsciiDigit(text->at(k))) (*text)[k] = digitOf(text->at(k));
    } else if (!cjkBeside) {
      wordAsWritten(text, i, end, monospaced);
    }
    // The word's own rules take a zero before a suffix of capitals for a capital ("0LL" as
    // "OLL"): the operator has the last word.
    if (zeroOperand) (*text)[i] = QLatin1Char('0');
    i = end;
  }
}

namespace {

// The mark the recogniser passed over in a cell with ink, from the shape of its ink; empty when
// the shape says nothing sure. `before` and `after` are the characters read beside the cell.
QString passedOverMark(const LineInk& ink, double from, double to, const QString& before,
                       const QString& after)
{
  if (ink.top.size() != ink.columns.size() || ink.height < 4) return {};
  const int first = std::max(0, int(std::ceil(from)));
  const int last = std::min(int(ink.columns.size()) - 1, int(std::floor(to)));
  int strokes = 0;
  int markTop = INT_MAX;
  int markBottom = -1;
  int firstInked = -1;
  int lastInked = -1;
  for (int x = first; x <= last; ++x) {
    if (!ink.columns[size_t(x)]) continue;
    if (lastInked < x - 1) ++strokes;
    if (firstInked < 0) firstInked = x;
    lastInked = x;
    markTop = std::min(markTop, int(ink.top[size_t(x)]));
    markBottom = std::max(markBottom, int(ink.bottom[size_t(x)]));
  }
  if (firstInked < 0) return {};
  const double high = ink.firstRow + 0.45 * ink.height;
  const double low = ink.firstRow + 0.55 * ink.height;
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
  // A tilde is a short wave across the cell at the small letters' middle: its columns' ink
  // rises and falls, where a dash's lies level.
  if (strokes == 1 && markTop >= ink.firstRow + 0.3 * ink.height &&
      markBottom <= ink.firstRow + 0.8 * ink.height && markBottom - markTop + 1 >= 2 &&
      lastInked - firstInked + 1 >= 0.5 * (to - from)) {
    int highest = INT_MAX;
    int lowest = -1;
    for (int x = firstInked; x <= lastInked; ++x) {
      highest = std::min(highest, int(ink.top[size_t(x)]));
      lowest = std::max(lowest, int(ink.top[size_t(x)]));
    }
    if (lowest > highest) return QStringLiteral("~");
  }
  if (barShaped(ink, {strokes, firstInked, lastInked, markTop, markBottom}, from, to))
    return QStringLiteral("|");
  return {};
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

// How unlike the ink of the cells centred at `a` and `b` is, as a share of all their ink: 0
// where they are drawn pixel for pixel alike, 1 where no ink of one meets ink of the other. With
// `mirrored` the cell at `b` is taken reflected about the boundary between the two. Glyphs stand
// on whole pixels at a fractional pitch: the closest of three placings a pixel apart counts.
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

// The empty pair of brackets the two neighbouring cells from the one centred at `centre` hold:
// the recogniser reads such a pair as one bracket, as another glyph ("O)", "→"), or not at all.
// The two mirror each other about the boundary between them and do not repeat (a glyph drawn
// twice, "==", mirrors itself too); across their middle row the ink keeps out of the inner
// third of each cell (a brace's stem stands in the middle of it, its point beyond), the outer
// edge of the opening one is at that row (a tip, a bow, a point or a stem), its top and bottom
// rows reach further in than that row (a bar's do not), and it is one stroke, with ink in every
// row from its top to its bottom (an exclamation mark is not). Glyphs short of most of the
// line's height are angle brackets; tall ones are told by the outer column of the opening one:
// a square bracket's stem runs their whole height, a round one's bow two rows or more of it, a
// brace's point one. Empty where the ink says none of them.
QString emptyBrackets(const LineInk& ink, double centre, double pitch)
{
  const int w = int(ink.columns.size());
  if (w == 0 || ink.pixels.size() != ink.contrast.size() || ink.pixels.size() % size_t(w) != 0 ||
      ink.height < 4)
    return {};
  if (cellsUnlike(ink, centre, centre + pitch, pitch, true) > kMostUnlikeTwins ||
      cellsUnlike(ink, centre, centre + pitch, pitch, false) <= kMostUnlikeTwins)
    return {};
  const int h = int(ink.pixels.size()) / w;
  const int first = std::max(0, int(std::lround(centre - 0.5 * pitch)));
  const int end = std::min(w, int(std::lround(centre + 0.5 * pitch)));
  auto inked = [&](int x, int y) { return ink.pixels[size_t(y) * size_t(w) + size_t(x)] != 0; };
  int top = -1;
  int bottom = -1;
  int outer = -1;
  for (int x = first; x < end; ++x) {
    for (int y = 0; y < h; ++y) {
      if (!inked(x, y)) continue;
      if (outer < 0) outer = x;
      top = top < 0 ? y : std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (outer < 0) return {};
  const int middle = (top + bottom) / 2;
  for (int x = int(std::ceil(centre + kInnerBracketShare * pitch)); x < end; ++x) {
    if (inked(x, middle)) return {};
  }
  // A bracket's ends turn inwards (a bar's do not): its top and bottom rows reach further in
  // than its middle row.
  auto innermost = [&](int y) {
    int in = -1;
    for (int x = first; x < end; ++x) in = inked(x, y) ? x : in;
    return in;
  };
  if (innermost(top) <= innermost(middle) || innermost(bottom) <= innermost(middle)) return {};
  // A bracket is one stroke from its top to its bottom: every row between holds ink, at least
  // its faint fringe (at half the ink's contrast) where a thin stroke falls between two columns;
  // an exclamation mark's rows between its stem and its dot hold none.
  auto fringe = [&](int x, int y) {
    return int(ink.contrast[size_t(y) * size_t(w) + size_t(x)]) > ink.threshold / 2;
  };
  for (int y = top; y <= bottom; ++y) {
    bool stroke = false;
    for (int x = first; x < end && !stroke; ++x) stroke = fringe(x, y);
    if (!stroke) return {};
  }
  // And its outer edge is at its middle (a tip, a bow, a point or a stem); a letter's or a
  // colon's middle row stands in from its outer column or holds no ink.
  int outermost = -1;
  for (int x = end - 1; x >= first; --x) outermost = inked(x, middle) ? x : outermost;
  if (outermost < 0 || outermost > outer + 1) return {};
  if (bottom - top + 1 < kMostShortBracketShare * ink.height) return QStringLiteral("<>");
  int stem = 0;
  for (int y = top; y <= bottom; ++y) stem += inked(outer, y) ? 1 : 0;
  if (stem >= kLeastSquareStemShare * (bottom - top + 1)) return QStringLiteral("[]");
  // The outer column of a round bracket's bow holds two rows or more, even of its faint fringe;
  // a brace's point a single row.
  int fringeOuter = -1;
  for (int x = first; x < end && fringeOuter < 0; ++x) {
    for (int y = top; y <= bottom && fringeOuter < 0; ++y) fringeOuter = fringe(x, y) ? x : -1;
  }
  if (fringeOuter < 0) return {};
  int bow = 0;
  for (int y = top; y <= bottom; ++y) bow += fringe(fringeOuter, y) ? 1 : 0;
  if (bow >= 2) return QStringLiteral("()");
  return QStringLiteral("{}");
}

// The glyph a cell passed over on a monospaced line holds where its ink repeats or mirrors the
// cell of the character read beside it (`before` in the cell to its left, `after` in the cell
// to its right; empty where that cell holds none): the recogniser reads an ASCII symbol drawn
// twice side by side once ("==" as "="), and one bracket of an empty pair alone ("()" as "(").
// Empty where the ink says neither.
QString markBesideItsTwin(const LineInk& ink, double centre, double pitch, const QString& before,
                          const QString& after)
{
  auto symbol = [](const QString& c) {
    return c.size() == 1 && c.at(0).unicode() > 0x20 && c.at(0).unicode() < 0x7F &&
           !c.at(0).isLetterOrNumber();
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

// Whether the rows under the box hold an underscore across the columns [from, to]: a stroke
// one or two rows thick over most of them, with nothing under it (the top bar of a letter of the
// next line has its stem there).
bool underscoreUnder(const LineInk& ink, double from, double to)
{
  const int w = int(ink.columns.size());
  const int left = std::max(0, int(std::ceil(from)));
  const int right = std::min(w - 1, int(std::floor(to)));
  if (ink.underRows < 1 || right - left < 2) return false;
  auto rowShare = [&](int y) {
    int inked = 0;
    for (int x = left; x <= right; ++x) inked += ink.under[size_t(y) * size_t(w) + size_t(x)];
    return double(inked) / double(right - left + 1);
  };
  int y = 0;
  while (y < ink.underRows && rowShare(y) == 0.0) ++y;
  const int stroke = y;
  while (y < ink.underRows && rowShare(y) >= 0.7) ++y;
  // An empty row must follow within the rows looked at: a bar on the last of them may go on.
  if (y == stroke || y - stroke > 2 || y == ink.underRows) return false;
  for (; y < ink.underRows; ++y)
    if (rowShare(y) > 0.0) return false;
  return true;
}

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

}  // namespace

QString composeLineText(QList<PlacedChar> chars, const LineInk& ink, LineCells* cells)
{
  punctuationAsWritten(&chars);
  // The recogniser's own spaces are set apart: gaps are measured between the characters.
  QList<PlacedChar> marks;
  QList<bool> spaceAfter;
  for (const PlacedChar& c : std::as_const(chars)) {
    if (isSpace(c.text)) {
      if (!marks.isEmpty()) spaceAfter.back() = true;
      continue;
    }
    marks.append(c);
    spaceAfter.append(false);
  }
  if (marks.isEmpty()) return {};
  const CellGrid grid = monospacedGrid(marks, ink);
  if (!grid.cells.isEmpty()) {
    // One space for each empty cell between two glyphs; the recogniser's own spaces and the
    // width of the gaps between the glyphs' ink say nothing here.
    const double p = grid.pitch;
    QString text;
    // Each character's cell (-1 for a space, and for CJK characters, whose ink is no Latin
    // glyph's), for reading its ink again.
    QList<int> cellOf;
    auto lastCellOf = [&](int k) { return grid.cells.at(k) + cellWidth(marks.at(k).text) - 1; };
    // Where the text holds quotes written from the shape of their ink.
    QList<qsizetype> quotesWritten;
    int firstWritten = grid.cells.front();
    int lastWritten = lastCellOf(int(marks.size()) - 1);
    // Set where the cells before a character and its own held an empty pair of brackets,
    // written in its stead.
    bool pairTookNext = false;
    // The first and last columns of the cell centred at `centre` that stand in it more than in
    // its neighbours, as the cells' glyphs are measured: a stroke in a column the cell's edge
    // cuts near its far side is the cell's own (the second stroke of a double quote).
    auto ownFirst = [&](double centre) { return double(std::lround(centre - 0.5 * p)); };
    auto ownLast = [&](double centre) { return double(std::lround(centre + 0.5 * p) - 1); };
    // The bracket whose partner, read elsewhere on the line, the cell centred at `centre` holds
    // mirrored: one of a pair passed over far from the other ("if  -z" for "if [ -z ... ]").
    // Empty where no bracket read on the line mirrors its ink.
    auto partnerMirrored = [&](double centre) -> QString {
      for (int k = 0; k < marks.size(); ++k) {
        QString partner = partnerBracket(marks.at(k).text, false, false);
        if (partner.isEmpty()) partner = partnerBracket(marks.at(k).text, true, false);
        if (partner.isEmpty()) continue;
        const double other = grid.origin + p * grid.cells.at(k);
        if (cellsUnlike(ink, centre, other, p, true) <= kMostUnlikeTwins) return partner;
      }
      return {};
    };
    // Writes the marks in the cells between two characters, and returns the spaces after the
    // last of them, which are written only before a character.
    auto cellsBetween = [&](int from, int to, const QString& before, const QString& after) {
      QString pending;
      for (int cell = from; cell < to; ++cell) {
        const double centre = grid.origin + p * cell;
        if (!inkBetween(ink, centre - kCellCore * p, centre + kCellCore * p)) {
          const bool underscore = underscoreUnder(ink, centre - 0.45 * p, centre + 0.45 * p);
          if (underscore || faintBar(ink, centre - 0.5 * p, centre + 0.5 * p - 1)) {
            text += pending;
            cellOf.resize(text.size(), -1);
            text += underscore ? QLatin1Char('_') : QLatin1Char('|');
            cellOf.resize(text.size(), cell);
            pending.clear();
            firstWritten = std::min(firstWritten, cell);
            lastWritten = std::max(lastWritten, cell);
          } else {
            pending += QLatin1Char(' ');
          }
          continue;
        }
        // The pair's second glyph may have been read as a glyph of no ASCII form ("→" for
        // "<>"); an ASCII one read there is as drawn, or mirrors this cell's bracket and is
        // written so below.
        const bool pairMayTakeNext =
            cell + 1 == to && cellWidth(after) == 1 && codePoint(after) >= 0x80;
        if (cell + 1 < to || pairMayTakeNext) {
          const QString pair = emptyBrackets(ink, centre, p);
          if (!pair.isEmpty()) {
            pairTookNext = cell + 1 == to;
            text += pending;
            cellOf.resize(text.size(), -1);
            text += pair;
            cellOf.resize(text.size() - 1, cell);
            cellOf.resize(text.size(), cell + 1);
            pending.clear();
            firstWritten = std::min(firstWritten, cell);
            lastWritten = std::max(lastWritten, cell + 1);
            ++cell;
            continue;
          }
        }
        QString mark = markBesideItsTwin(ink, centre, p, cell == from ? before : QString(),
                                         cell + 1 == to ? after : QString());
        if (mark.isEmpty())
          mark = passedOverMark(ink, centre - 0.5 * p, centre + 0.5 * p - 1,
                                cell == from ? before : QString(),
                                cell + 1 == to ? after : QString());
        // A zero drawn with a mark, passed over between two quotes ("''" for "'0'"), shows it.
        if (mark.isEmpty() && zeroInCell(ink, grid.origin, p, cell)) mark = QStringLiteral("0");
        if (mark.isEmpty()) mark = partnerMirrored(centre);
        if (mark.isEmpty()) continue;
        if (mark == QLatin1String("'") &&
            twoStrokesInEveryRow(ink, ownFirst(centre), ownLast(centre)))
          mark = QStringLiteral("\"");
        text += pending;
        cellOf.resize(text.size(), -1);
        if (mark == QLatin1String("'")) quotesWritten.append(text.size());
        text += mark;
        cellOf.resize(text.size(), cell);
        pending.clear();
        firstWritten = std::min(firstWritten, cell);
        lastWritten = std::max(lastWritten, cell);
      }
      return pending;
    };
    int firstCell = grid.cells.front();
    while (inkBetween(ink, grid.origin + p * (firstCell - 1) - kCellCore * p,
                      grid.origin + p * (firstCell - 1) + kCellCore * p))
      --firstCell;
    int lastCell = lastWritten;
    while (inkBetween(ink, grid.origin + p * (lastCell + 1) - kCellCore * p,
                      grid.origin + p * (lastCell + 1) + kCellCore * p))
      ++lastCell;
    // Whether the ink in the cell centred at `centre` spans more columns than a quote's single
    // stroke: a double quote whose two strokes run together (small sizes, light on dark).
    auto wideStroke = [&](double centre) {
      int inked = 0;
      const int first = std::max(0, int(std::ceil(centre - 0.5 * p)));
      const int last =
          std::min(int(ink.columns.size()) - 1, int(std::floor(centre + 0.5 * p - 1)));
      for (int x = first; x <= last; ++x) inked += ink.columns[size_t(x)] ? 1 : 0;
      return inked > std::max(2.0, 0.25 * p);
    };
    // Whether marks[k], a glyph two cells wide of no ASCII form, stands where each of its cells
    // holds a bar of its own: two bars side by side read as one ideograph ("丨" for "||"), whose
    // single stroke would stand between the two cells.
    auto barsReadAsOne = [&](int k) {
      if (cellWidth(marks.at(k).text) != 2 || asciiForm(codePoint(marks.at(k).text)) != 0)
        return false;
      for (const int cell : {grid.cells.at(k), grid.cells.at(k) + 1}) {
        const double centre = grid.origin + p * cell;
        const double from = centre - 0.5 * p;
        const double to = centre + 0.5 * p - 1;
        if (passedOverMark(ink, from, to, {}, {}) != QLatin1String("|") &&
            !faintBar(ink, from, to))
          return false;
      }
      return true;
    };
    // The mark a full-width mark read over two cells of ASCII marks passed over in the cell its
    // ink does not stand in, and whether its ink stands in the first cell; no mark where that
    // cell is empty (full-width punctuation leaves half its glyph empty) or the mark has no
    // ASCII form. A quote's single stroke spread wider than a stroke is a double quote's two
    // strokes run together.
    auto splitWideMark = [&](int k, char ascii) -> std::pair<QString, bool> {
      if (ascii == 0 || cellWidth(marks.at(k).text) != 2) return {};
      const double firstCentre = grid.origin + p * grid.cells.at(k);
      const bool first = marks.at(k).x < firstCentre + 0.5 * p;
      const double otherCentre = first ? firstCentre + p : firstCentre;
      if (!inkBetween(ink, otherCentre - kCellCore * p, otherCentre + kCellCore * p)) return {};
      const QString mark =
          passedOverMark(ink, otherCentre - 0.5 * p, otherCentre + 0.5 * p - 1, {}, {});
      if (mark == QLatin1String("'") && wideStroke(otherCentre))
        return {QStringLiteral("\""), first};
      return {mark, first};
    };
    // The first row with ink in the middle of a cell, -1 without ink there.
    auto topOfCell = [&](double centre) {
      int top = -1;
      const int first = std::max(0, int(std::ceil(centre - kCellCore * p)));
      const int last = std::min(int(ink.top.size()) - 1, int(std::floor(centre + kCellCore * p)));
      for (int x = first; x <= last; ++x) {
        const int t = ink.top[size_t(x)];
        if (t >= 0 && (top < 0 || t < top)) top = t;
      }
      return top;
    };
    // The top of the line's small letters without ascenders.
    QList<int> smallTops;
    for (int k = 0; k < marks.size(); ++k) {
      const QString& c = marks.at(k).text;
      if (c.size() == 1 && QStringLiteral("acemnrsuvwxz").contains(c.at(0))) {
        const int top = topOfCell(grid.origin + p * grid.cells.at(k));
        if (top >= 0) smallTops.append(top);
      }
    }
    std::sort(smallTops.begin(), smallTops.end());
    const int smallTop = smallTops.size() < 3 ? -1 : smallTops.at(smallTops.size() / 2);
    // A full-width colon stands in the first of its two cells as an ASCII colon with a space
    // after it does, but centred on the CJK glyphs' height: its upper dot starts above the
    // small letters, where an ASCII colon's starts level with them.
    auto asciiColon = [&](int k) {
      if (smallTop < 0 || codePoint(marks.at(k).text) != 0xFF1A) return false;
      const double firstCentre = grid.origin + p * grid.cells.at(k);
      if (inkBetween(ink, firstCentre + p - kCellCore * p, firstCentre + p + kCellCore * p))
        return false;
      const int top = topOfCell(firstCentre);
      return top >= smallTop;
    };
    // The empty pair of brackets the cell of marks[k] and the next hold where the recogniser
    // read them as one glyph ("→" for "<>"), or as another glyph and one of the pair ("O)");
    // empty where it read them as drawn or the cells hold no such pair.
    auto bracketsReadAmiss = [&](int k) -> QString {
      if (cellWidth(marks.at(k).text) != 1) return {};
      const int cell = grid.cells.at(k);
      const bool nextRead = k + 1 < marks.size() && grid.cells.at(k + 1) == cell + 1;
      if (nextRead && cellWidth(marks.at(k + 1).text) != 1) return {};
      QString pair = emptyBrackets(ink, grid.origin + p * cell, p);
      if (pair.isEmpty()) return {};
      // A bracket read of the pair says its kind better than the shape of the other.
      const QString& first = marks.at(k).text;
      const QString second = nextRead ? marks.at(k + 1).text : QString();
      auto ascii = [](const QString& c) { return !c.isEmpty() && codePoint(c) < 0x80; };
      const QString closer = partnerBracket(first, false);
      const QString opener = partnerBracket(second, true);
      if (!closer.isEmpty())
        pair = first + closer;
      else if (!opener.isEmpty())
        pair = opener + second;
      // Without a bracket read, ASCII glyphs read there are as drawn ("XX", "!!"), where one of
      // no ASCII form is not.
      else if (ascii(first) || ascii(second))
        return {};
      return pair == first + second ? QString() : pair;
    };
    const QString leadSpaces =
        cellsBetween(firstCell, grid.cells.front(), QString(), marks.front().text);
    if (!text.isEmpty()) text += leadSpaces;
    cellOf.resize(text.size(), -1);
    for (int k = 0; k < marks.size(); ++k) {
      // A double quote has two strokes; one read where the cell holds a single stroke high in
      // the line is a quote.
      const double centre = grid.origin + p * grid.cells.at(k);
      const char ascii = asciiForm(codePoint(marks.at(k).text));
      if (pairTookNext) {
        pairTookNext = false;
      } else if (marks.at(k).text == QLatin1String("\"") && !wideStroke(centre) &&
                 passedOverMark(ink, ownFirst(centre), ownLast(centre), {}, {}) ==
                     QLatin1String("'")) {
        text += QLatin1Char('\'');
        cellOf.resize(text.size(), grid.cells.at(k));
      } else if (barsReadAsOne(k)) {
        for (const int cell : {grid.cells.at(k), grid.cells.at(k) + 1}) {
          text += QLatin1Char('|');
          cellOf.resize(text.size(), cell);
        }
      } else if (const auto [mark, first] = splitWideMark(k, ascii); !mark.isEmpty()) {
        // An ASCII mark and the mark in the cell beside it read as one full-width mark ("(`"
        // as "（"): both as drawn, each in its cell.
        const int own = first ? grid.cells.at(k) : grid.cells.at(k) + 1;
        for (const int cell : {grid.cells.at(k), grid.cells.at(k) + 1}) {
          if (cell != own && mark == QLatin1String("'")) quotesWritten.append(text.size());
          text += cell == own ? QString(QLatin1Char(ascii)) : mark;
          cellOf.resize(text.size(), cell);
        }
      } else if (const QString pair = bracketsReadAmiss(k); !pair.isEmpty()) {
        // An empty pair of brackets read as one glyph, or as another glyph and a bracket.
        const int cell = grid.cells.at(k);
        text += pair.at(0);
        cellOf.resize(text.size(), cell);
        text += pair.at(1);
        cellOf.resize(text.size(), cell + 1);
        lastWritten = std::max(lastWritten, cell + 1);
        if (k + 1 < marks.size() && grid.cells.at(k + 1) == cell + 1) ++k;
        if (k + 1 == marks.size()) break;
        text += cellsBetween(cell + 2, grid.cells.at(k + 1), QString(pair.at(1)),
                             marks.at(k + 1).text);
        cellOf.resize(text.size(), -1);
        continue;
      } else if (asciiColon(k)) {
        text += QLatin1Char(':');
        cellOf.resize(text.size(), grid.cells.at(k));
        text += QLatin1Char(' ');
        cellOf.resize(text.size(), -1);
      } else {
        text += marks.at(k).text;
        cellOf.resize(text.size(), isCjk(marks.at(k).text) ? -1 : grid.cells.at(k));
      }
      if (k + 1 == marks.size()) break;
      text += cellsBetween(lastCellOf(k) + 1, grid.cells.at(k + 1), marks.at(k).text,
                           marks.at(k + 1).text);
      cellOf.resize(text.size(), -1);
    }
    cellsBetween(lastWritten + 1, lastCell + 1, marks.back().text, QString());
    // A string literal opens and closes with the same mark: where the line holds a backtick
    // without its partner and a quote without its own, and the quote's shape was all that told
    // it from a backtick (one leaning too little at small sizes), it is the backtick's partner.
    if (quotesWritten.size() == 1 && text.count(QLatin1Char('`')) % 2 == 1 &&
        text.count(QLatin1Char('\'')) % 2 == 1)
      text[quotesWritten.front()] = QLatin1Char('`');
    // The marks written from the cells (a string literal's backticks, quotes) tell again which
    // punctuation is the code's own.
    {
      QList<PlacedChar> written;
      for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length =
            text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        written.append({text.mid(i, length), 0.0f});
        i += length - 1;
      }
      punctuationAsWritten(&written);
      // Only single characters change (to their ASCII forms), so the text keeps its length.
      QString again;
      for (const PlacedChar& c : std::as_const(written)) again += c.text;
      if (again.size() == text.size()) text = again;
    }
    if (cells) *cells = {p, grid.origin + p * firstWritten, grid.origin + p * lastWritten};
    monospacedFormsAsWritten(&text);
    // The ink decides first where it can, so that a word takes its kind from its letters as
    // drawn; the word then settles what the ink left open, and the ink has the last word on
    // what the word turned.
    glyphsAsWritten(&text, cellOf, grid.origin, grid.pitch, ink);
    wordsAsWritten(&text, true);
    glyphsAsWritten(&text, cellOf, grid.origin, grid.pitch, ink);
    quotesAsWritten(&text);
    return text;
  }
  for (int k = 0; k < marks.size(); ++k) {
    if ((marks.at(k).text == QLatin1String("S") || marks.at(k).text == QLatin1String("s")) &&
        dollarBeforeNumber(marks, k, ink))
      marks[k].text = QStringLiteral("$");
  }
  QList<int> gaps = inkGaps(marks, ink);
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
    gaps[k] = std::max(0, int(std::lround(gaps.at(k) - spareRoom(k) - spareRoom(k + 1))));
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
  QList<int> candidates;
  QList<bool> besideNarrow;
  ScriptChange change = ScriptChange::Absent;
  for (int k = 0; k + 1 < marks.size(); ++k) {
    if (!spaced(k)) continue;
    candidates.append(gaps.at(k));
    besideNarrow.append(narrow(k) || narrow(k + 1));
    if (isCjk(marks.at(k).text) != isCjk(marks.at(k + 1).text)) change = ScriptChange::Present;
  }
  const double threshold = wordGapThreshold(candidates, ink.height, change, besideNarrow);
  // Where Latin text meets CJK text a space is usual, and a line of few Latin letters may show
  // no groups of gaps of its own (a version number, "2.4.1", whose full stops stand apart): a
  // gap at the change of script is a space where it is wider than most gaps of the line by a
  // part of its height. Without a space, CJK glyphs stand as close to Latin ones as to each
  // other.
  double changeThreshold = threshold;
  if (change == ScriptChange::Present && ink.height > 0 &&
      threshold >= kPlainWordGap * ink.height) {
    QList<int> all;
    for (int k = 0; k + 1 < marks.size(); ++k) {
      if (!isWidePunctuation(codePoint(marks.at(k).text)) &&
          !isWidePunctuation(codePoint(marks.at(k + 1).text)))
        all.append(gaps.at(k));
    }
    std::sort(all.begin(), all.end());
    if (!all.isEmpty())
      changeThreshold = std::min(threshold, all.at(all.size() / 2) +
                                                std::max(kLeastChangeGapPixels,
                                                         kChangeGapShare * ink.height));
  }
  auto scriptChange = [&](int k) { return isCjk(marks.at(k).text) != isCjk(marks.at(k + 1).text); };
  QString text;
  for (int k = 0; k < marks.size(); ++k) {
    text += marks.at(k).text;
    if (k + 1 == marks.size()) break;
    const double least = scriptChange(k) ? changeThreshold : threshold;
    if (spaceAfter.at(k) || (ink.height > 0 && spaced(k) && gaps.at(k) > least))
      text += QLatin1Char(' ');
  }
  wordsAsWritten(&text, false);
  quotesAsWritten(&text);
  return text;
}

}  // namespace dravik::ocr
