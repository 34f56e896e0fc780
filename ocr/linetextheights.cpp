// Look-alikes of a line whose glyphs stand on no grid, told by their ink against the line's own
// heights: a stroke the recogniser read nothing on beside like strokes it read as one letter is
// one more of that letter, a stroke read as an i without the i's dot (or as an H, one stem where
// an H has two, or as an l or an I) is an l or a capital I by where its top stands, or where the
// tops stand on one row by how heavy its ink is against the line's own stems, and a round glyph is
// a small o or an O or zero by whether its top stands at the small letters' height or at the
// capitals' and digits'; a one beside letters and an l beside figures are measured against the
// line's own ones and l's, and a full stop with a tail under its dot is a comma.
#include "ocr/linetext.h"

#include "ocr/linetextsteps.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace dravik::ocr {

using namespace linesteps;

namespace {

// Where a row is one of a stroke's and where it is the stroke's anti-aliased end: a share of the
// stroke's typical row of ink below which the row is only partly covered.
constexpr double kFullRow = 1.0;
// A stroke whose every row holds at least this share of its typical row is drawn in one piece.
constexpr double kSolidStroke = 0.7;
// A top a third of a pixel or more off the line's heights is another height: fonts draw an l's
// ascender above the capitals' height by a twentieth of the em or more (a pixel at 15 px), and
// hinting may round either to the same row, where only the top row's coverage tells.
constexpr double kHeightsApart = 0.35;
// The least difference between a face's one and its l, in the width of their ink and the height
// of their tops, that the line's glyphs show apart from the place of a glyph in a pixel.
constexpr double kWidthsApart = 0.8;
constexpr double kTopsApart = 0.25;
// Below this contrast a pixel is a glyph's faint fringe or noise; a comma's tail drawn thin at a
// small size stands out beyond it row after row under its dot, which a full stop's edge does in
// one row at most.
constexpr int kTailInk = 20;
constexpr int kLeastTailRows = 2;
// How far the weight of one stem's ink (stemWeight) stands off its middle wherever the stem
// stands on the pixel grid, in pixels: Liberation Sans, Nimbus Sans, DejaVu Sans and Lato keep
// within it at 11-20 px, light and dark, in Qt's raster and on an X screen alike.
constexpr double kWeightUncertain = 0.015;

// A run of columns with ink, bounded by empty columns on either side.
struct InkRun {
  int first = 0;
  int end = 0;  // exclusive
  int top = 0;
  int bottom = 0;
  bool broken = false;  // a row without ink between its top and bottom (an i's dot)
  double faintest = 0;  // the faintest row between its top and bottom, as a share of its typical
  double topExact = 0;  // its top with the top row's coverage taken as a part of a pixel
  double inkWidth = 0;  // its width with each column counted by its strongest pixel's share
  double stem = NAN;    // the weight of its ink as one stem's (stemWeight)
  int width() const { return end - first; }
  double centre() const { return (first + end - 1) / 2.0; }
};

// How many rows under a run's last row its columns go on holding more than faint ink, row after
// row, into the rows under the line's box too: a comma's tail under its dot, which a box drawn to
// the baseline cuts off and the line's threshold leaves out where it is drawn thin.
int rowsHangingUnder(const InkRun& r, const LineInk& ink)
{
  const int w = int(ink.columns.size());
  if (w == 0 || ink.contrast.size() % size_t(w) != 0) return 0;
  const int h = int(ink.contrast.size()) / w;
  const bool under = ink.underContrast.size() == size_t(ink.underRows) * size_t(w);
  auto contrast = [&](int x, int y) -> int {
    if (y < h) return ink.contrast[size_t(y) * size_t(w) + size_t(x)];
    return under ? ink.underContrast[size_t(y - h) * size_t(w) + size_t(x)] : 0;
  };
  int rows = 0;
  for (int y = r.bottom + 1; y < h + (under ? ink.underRows : 0); ++y) {
    bool inked = false;
    for (int x = r.first; x < r.end && !inked; ++x) inked = contrast(x, y) > kTailInk;
    if (!inked) break;
    ++rows;
  }
  return rows;
}

QList<InkRun> inkRuns(const LineInk& ink)
{
  QList<InkRun> runs;
  const int w = int(ink.columns.size());
  // Only where the ink is known pixel by pixel (not only column by column).
  if (w == 0 || ink.pixels.empty() || ink.pixels.size() % size_t(w) != 0 ||
      ink.contrast.size() != ink.pixels.size() || ink.top.size() != size_t(w) ||
      ink.bottom.size() != size_t(w))
    return runs;
  const int h = int(ink.pixels.size()) / w;
  for (int x = 0; x < w;) {
    if (!ink.columns[size_t(x)]) {
      ++x;
      continue;
    }
    InkRun r;
    r.first = x;
    r.top = h;
    r.bottom = -1;
    while (x < w && ink.columns[size_t(x)]) {
      r.top = std::min(r.top, int(ink.top[size_t(x)]));
      r.bottom = std::max(r.bottom, int(ink.bottom[size_t(x)]));
      ++x;
    }
    r.end = x;
    if (r.bottom < r.top) continue;
    QList<int> sums;
    for (int y = r.top; y <= r.bottom; ++y) {
      bool inked = false;
      int sum = 0;
      for (int c = r.first; c < r.end; ++c) {
        const size_t at = size_t(y) * size_t(w) + size_t(c);
        inked = inked || ink.pixels[at] != 0;
        sum += ink.contrast[at];
      }
      r.broken = r.broken || !inked;
      sums.append(sum);
    }
    QList<int> sorted = sums;
    std::sort(sorted.begin(), sorted.end());
    const double typical = std::max(1, sorted.at(sorted.size() / 2));
    // The row above the top may hold the stroke's faint end, below the ink's threshold.
    const int above = r.top > 0 ? [&] {
      int sum = 0;
      for (int c = r.first; c < r.end; ++c)
        sum += ink.contrast[size_t(r.top - 1) * size_t(w) + size_t(c)];
      return sum;
    }()
                                : 0;
    r.faintest = kFullRow;
    for (qsizetype y = 1; y + 1 < sums.size(); ++y)
      r.faintest = std::min(r.faintest, sums.at(y) / typical);
    const double coverTop = std::min(kFullRow, sums.front() / typical);
    const double coverAbove = std::min(kFullRow, above / typical);
    r.topExact = r.top + (1.0 - coverTop) - coverAbove;
    const double strongest = std::max(1, ink.strongest);
    for (int c = r.first; c < r.end; ++c) {
      int most = 0;
      for (int y = r.top; y <= r.bottom; ++y)
        most = std::max(most, int(ink.contrast[size_t(y) * size_t(w) + size_t(c)]));
      r.inkWidth += std::min(1.0, most / strongest);
    }
    r.stem = stemWeight(ink, r.first, r.end, r.top, r.bottom);
    runs.append(r);
  }
  return runs;
}

// Whether a run's top is a ring's: its highest row stands inside the run, clear of its first and
// last columns, as a bowl rises from its sides. A neighbour's overhang (an f's hook, which the
// line's threshold may part from its stem) or a mark the recogniser placed the glyph over tops
// the run at its edge, as high as the ascenders, and the glyph's reading stands.
bool ringTopped(const InkRun& r, const LineInk& ink)
{
  return r.width() >= 3 && ink.top[size_t(r.first)] > r.top && ink.top[size_t(r.end - 1)] > r.top;
}

bool isOneOf(const QString& c, const char* set)
{
  return c.size() == 1 && c.at(0).unicode() < 0x80 &&
         QByteArrayView(set).contains(char(c.at(0).unicode()));
}

// Small letters that stand at the small letters' height, neither rising above nor falling below.
bool isShortLetter(const QString& c)
{
  return isOneOf(c, "acemnorsuvwxz");
}

// Capitals whose top is flat (no overshoot of a round one) and digits.
bool isFlatTall(const QString& c)
{
  return isOneOf(c, "BDEFHIKLMNPRTUVWXYZ12345789");
}

bool isTall(const QString& c)
{
  return c.size() == 1 && c.at(0).unicode() < 0x80 &&
         (c.at(0).isUpper() || (c.at(0) >= QLatin1Char('0') && c.at(0) <= QLatin1Char('9')));
}

std::optional<double> median(QList<double> values)
{
  if (values.isEmpty()) return std::nullopt;
  std::sort(values.begin(), values.end());
  return values.at(values.size() / 2);
}

// The run of ink each character was read on: the characters in their order laid on the runs in
// theirs, each as near to where it was seen as can be, a run left without a character or a
// narrow one given a second costing as much as a character seen a quarter of the line's height
// off (unless the run is as wide as two letters). The recogniser places a letter up to a few
// pixels off its ink, but never out of turn, and every run of ink holds a glyph.
QList<int> alignToRuns(const QList<InkRun>& runs, const QList<PlacedChar>& marks, int height)
{
  const int m = int(marks.size());
  const int n = int(runs.size());
  if (m == 0 || n == 0) return QList<int>(m, -1);
  const double unread = 0.25 * height;
  // The recogniser may see a whole line a pixel or two to one side of its ink: the characters
  // are laid on the runs after taking away the median of how far each was seen from the run
  // nearest to it.
  QList<double> offsets;
  for (const PlacedChar& c : marks) {
    double nearest = 0;
    for (int r = 0; r < n; ++r) {
      const double d = c.x - runs.at(r).centre();
      if (r == 0 || std::abs(d) < std::abs(nearest)) nearest = d;
    }
    offsets.append(nearest);
  }
  const double shift = median(offsets).value_or(0.0);
  auto off = [&](int k, int r) {
    const double x = marks.at(k).x - shift;
    return std::max({0.0, runs.at(r).first - x, x - (runs.at(r).end - 1)});
  };
  // Two letters side by side are as wide as the line is high, or wider.
  auto shared = [&](int r) { return runs.at(r).width() < height ? unread : 0.0; };
  std::vector<double> cost(size_t(m) * size_t(n));
  std::vector<int> from(size_t(m) * size_t(n), -1);
  auto at = [n](int k, int r) { return size_t(k) * size_t(n) + size_t(r); };
  for (int r = 0; r < n; ++r) cost[at(0, r)] = off(0, r) + unread * r;
  for (int k = 1; k < m; ++k) {
    // The least cost of the previous character on an earlier run, less the runs skipped after it.
    double best = 0;
    int bestRun = -1;
    for (int r = 0; r < n; ++r) {
      double c = cost[at(k - 1, r)] + shared(r);
      int f = r;
      if (bestRun >= 0 && best + unread * (r - 1) < c) {
        c = best + unread * (r - 1);
        f = bestRun;
      }
      cost[at(k, r)] = c + off(k, r);
      from[at(k, r)] = f;
      const double here = cost[at(k - 1, r)] - unread * r;
      if (bestRun < 0 || here < best) {
        best = here;
        bestRun = r;
      }
    }
  }
  int last = 0;
  for (int r = 1; r < n; ++r) {
    if (cost[at(m - 1, r)] + unread * (n - 1 - r) <
        cost[at(m - 1, last)] + unread * (n - 1 - last))
      last = r;
  }
  QList<int> run(m, -1);
  for (int k = m - 1; k >= 0; --k) {
    run[k] = last;
    if (k > 0) last = from[at(k, last)];
  }
  return run;
}

// Whether a stroke's ink weighs as the line's capitals' stems (true) or as its small letters'
// (false). A face draws a capital's stem heavier than a small letter's, by a tenth or so (an I
// as an H's, an l as an n's), and the weight of a stem's ink is the same wherever it stands on
// the pixel grid. The line's own stems tell the two weights where they clearly differ (their
// middles apart by three times as much as any stem stands off its own middle, or as the measure
// is uncertain), and the stroke is the one whose weight it stands within a third of the way of.
// Where the line shows fewer than two capitals' stems or two small letters', whose spread shows
// how far the face keeps a stem's weight (one hinted to whole pixels, as Noto Sans CJK's Latin
// is, weighs a stem by where it stands, its l's at times as its capitals'), or its capitals' do
// not stand clear of its small letters' (some faces draw them alike), or the stroke stands
// between, nothing.
std::optional<bool> capitalByWeight(const InkRun& r, const QList<double>& capitals,
                                    const QList<double>& small)
{
  if (std::isnan(r.stem) || capitals.size() < 2 || small.size() < 2) return std::nullopt;
  // The middle of an even count is halfway between its two middle weights, not the heavier.
  auto middle = [](QList<double> weights) {
    std::sort(weights.begin(), weights.end());
    const qsizetype n = weights.size();
    return (weights.at((n - 1) / 2) + weights.at(n / 2)) / 2;
  };
  const double lower = middle(small);
  const double capital = middle(capitals);
  double off = kWeightUncertain;
  for (const double v : small) off = std::max(off, std::abs(v - lower));
  for (const double v : capitals) off = std::max(off, std::abs(v - capital));
  const double apart = capital - lower;
  if (apart <= 3 * off) return std::nullopt;
  const double at = (r.stem - lower) / apart;
  if (at >= 2.0 / 3.0) return true;
  if (at <= 1.0 / 3.0) return false;
  return std::nullopt;
}

// Where a figure one and a small l stand on one line, the line's own glyphs tell how its face
// draws each: the ones among figures and the l's among letters. A glyph read as the one beside a
// letter, or as the l beside a figure, is the other where its ink stands as the other's does, in
// every measure in which the line's ones and l's clearly differ: the width of its ink (a serif
// face's one stands on a foot wider than the l's, a sans-serif face's one has a flag) and the
// height of its top. Where the two are drawn alike, or the line shows no glyph of either, the
// reading stands.
void onesAndLsByTheLine(QList<PlacedChar>* marks, const QList<InkRun>& runs, const QList<int>& on,
                        const std::function<bool(int)>& alone)
{
  const int n = int(marks->size());
  auto beside = [&](int k, const std::function<bool(const QString&)>& is) {
    return (k > 0 && is(marks->at(k - 1).text)) || (k + 1 < n && is(marks->at(k + 1).text));
  };
  auto digit = [](const QString& c) { return c.size() == 1 && isAsciiDigit(c.at(0)); };
  auto letter = [](const QString& c) {
    return c.size() == 1 && c.at(0).unicode() < 0x80 && c.at(0).isLetter();
  };
  const QString one = QStringLiteral("1");
  const QString ell = QStringLiteral("l");
  QList<const InkRun*> ones;
  QList<const InkRun*> ells;
  QList<int> doubtful;
  // A one read beside a letter is in doubt itself: the l beside it is among letters all the
  // same ("Cal1 1-800", where both l's were one glyph, alike, and no other l stands on the line).
  auto doubtfulOne = [&](int j) {
    return j >= 0 && j < n && marks->at(j).text == one && beside(j, letter);
  };
  for (int k = 0; k < n; ++k) {
    const QString& c = marks->at(k).text;
    if ((c != one && c != ell) || !alone(k)) continue;
    const bool letterBeside = beside(k, letter);
    const bool digitBeside =
        (k > 0 && digit(marks->at(k - 1).text) && !(c == ell && doubtfulOne(k - 1))) ||
        (k + 1 < n && digit(marks->at(k + 1).text) && !(c == ell && doubtfulOne(k + 1)));
    if (c == one && !letterBeside) ones.append(&runs.at(on.at(k)));
    if (c == ell && !digitBeside) ells.append(&runs.at(on.at(k)));
    if ((c == one && letterBeside) || (c == ell && digitBeside)) doubtful.append(k);
  }
  if (ones.isEmpty() || ells.isEmpty() || doubtful.isEmpty()) return;
  // Each measure: how the line's ones and l's stand on it, and whether they clearly differ (their
  // middles apart by the least that tells, each glyph off its own middle by less than a third of
  // the way to the other's).
  struct Measure {
    std::function<double(const InkRun&)> of;
    double least;
  };
  const Measure measures[] = {
      {[](const InkRun& r) { return r.inkWidth; }, kWidthsApart},
      {[](const InkRun& r) { return r.topExact; }, kTopsApart},
  };
  struct Told {
    double one;
    double ell;
    std::function<double(const InkRun&)> of;
  };
  QList<Told> told;
  for (const Measure& m : measures) {
    QList<double> o;
    QList<double> l;
    for (const InkRun* r : ones) o.append(m.of(*r));
    for (const InkRun* r : ells) l.append(m.of(*r));
    const double mo = *median(o);
    const double ml = *median(l);
    const double apart = std::abs(ml - mo);
    if (apart < m.least) continue;
    bool tight = true;
    for (const double v : o) tight = tight && std::abs(v - mo) < apart / 3;
    for (const double v : l) tight = tight && std::abs(v - ml) < apart / 3;
    if (tight) told.append({mo, ml, m.of});
  }
  if (told.isEmpty()) return;
  for (const int k : doubtful) {
    const InkRun& r = runs.at(on.at(k));
    QString& c = (*marks)[k].text;
    // Where the glyph stands between the ones (0) and the l's (1) on each measure that tells:
    // within a quarter of the way of the other's middle, nearer than the other's own glyphs need.
    bool likeL = true;
    bool likeOne = true;
    for (const Told& t : told) {
      const double at = (t.of(r) - t.one) / (t.ell - t.one);
      likeL = likeL && at >= 0.75;
      likeOne = likeOne && at <= 0.25;
    }
    if (c == one && likeL) c = ell;
    if (c == ell && likeOne) c = one;
  }
}

}  // namespace

namespace linesteps {

void proportionalGlyphsByInk(QList<PlacedChar>* marks, QList<bool>* spaceAfter, const LineInk& ink)
{
  const QList<InkRun> runs = inkRuns(ink);
  if (runs.isEmpty() || marks->isEmpty() || ink.height <= 0) return;
  // A stroke: a narrow run without a break, as tall as most of the line.
  const int stemWidth = std::max(2, int(std::lround(0.15 * ink.height)));
  auto isStem = [&](const InkRun& r) {
    return r.width() <= stemWidth && !r.broken && r.bottom - r.top + 1 >= 0.6 * ink.height;
  };
  auto stroke = [&](int k) { return isOneOf(marks->at(k).text, "lI|"); };
  // Whether a run is one stem through the middle half of its rows, where serifs or a foot do not
  // widen it: each such row holds one stretch of ink no wider than a stem.
  auto stemThroughMiddle = [&](const InkRun& r) {
    const size_t w = ink.columns.size();
    const int rows = r.bottom - r.top + 1;
    if (r.broken || rows < 0.6 * ink.height) return false;
    for (int y = r.top + rows / 4; y <= r.bottom - rows / 4; ++y) {
      int stretches = 0;
      int inked = 0;
      bool before = false;
      for (int x = r.first; x < r.end; ++x) {
        const bool here = ink.pixels[size_t(y) * w + size_t(x)] != 0;
        inked += here ? 1 : 0;
        stretches += here && !before ? 1 : 0;
        before = here;
      }
      if (stretches != 1 || inked > stemWidth) return false;
    }
    return true;
  };

  // Strokes side by side, of one height and as close as letters stand, read as fewer letters
  // of strokes alone, all one letter: the recogniser gives one letter for a repeat it saw
  // without a pause between ("Al" for "All"). Each stroke is one letter. The letters counted
  // are those laid on the strokes or on the runs either side, as the recogniser places a letter
  // up to a few pixels off its ink.
  {
    const QList<int> on = alignToRuns(runs, *marks, ink.height);
    const double letterGap = std::max(2.0, 0.3 * ink.height);
    QList<std::pair<int, int>> added;  // where a letter is added, and how many
    for (int i = 0; i < runs.size();) {
      if (!isStem(runs.at(i))) {
        ++i;
        continue;
      }
      int j = i + 1;
      while (j < runs.size() && isStem(runs.at(j)) &&
             runs.at(j).first - runs.at(j - 1).end <= letterGap &&
             std::abs(runs.at(j).top - runs.at(i).top) <= 1 &&
             std::abs(runs.at(j).bottom - runs.at(i).bottom) <= 1)
        ++j;
      QList<int> read;
      bool other = false;
      for (int k = 0; k < marks->size(); ++k) {
        if (on.at(k) >= i - 1 && on.at(k) <= j && stroke(k))
          read.append(k);
        else if (on.at(k) >= i && on.at(k) < j)
          other = true;
      }
      const bool oneLetter = !read.isEmpty() && read.back() - read.front() + 1 == read.size() &&
                             std::all_of(read.begin(), read.end(), [&](int k) {
                               return marks->at(k).text == marks->at(read.front()).text;
                             });
      if (!other && oneLetter && read.size() < j - i)
        added.append({read.back(), int(j - i - read.size())});
      i = j;
    }
    for (qsizetype a = added.size() - 1; a >= 0; --a) {
      const auto [k, more] = added.at(a);
      for (int m = 0; m < more; ++m) {
        marks->insert(k + 1, marks->at(k));
        // A space read after the letters stays after the last.
        spaceAfter->insert(k + 1, spaceAfter->at(k));
        (*spaceAfter)[k] = false;
      }
    }
  }

  const QList<int> on = alignToRuns(runs, *marks, ink.height);
  QList<int> count(runs.size(), 0);
  for (int r : on) ++count[r];
  auto alone = [&](int k) { return count.at(on.at(k)) == 1; };
  // The line's heights from its own letters: the capitals' top and the top of the strokes read as
  // l (an ascender).
  QList<double> flatTops;
  QList<double> ascenderTops;
  QList<int> ascenderOf;  // the character each of ascenderTops was measured on
  for (int k = 0; k < marks->size(); ++k) {
    if (!alone(k)) continue;
    const InkRun& r = runs.at(on.at(k));
    const QString& c = marks->at(k).text;
    if (isFlatTall(c) && c != QLatin1String("1") && c != QLatin1String("I"))
      flatTops.append(r.topExact);
    if (c == QLatin1String("l") && isStem(r)) {
      ascenderTops.append(r.topExact);
      ascenderOf.append(k);
    }
  }

  // The weights of the line's stems: of capitals drawn of straight stems and bars, and of small
  // letters drawn of stems and arches (an r's arm and the bowls of b, d, p and q weigh more), the
  // I's and l's read among them; the two stems of an H, a U, an h, an n or a u each on its own,
  // with the counter between them, and the stem in the left half of a B, D, K, P or R, whose
  // bowls, bars and arms stand right of it or cross it in rows of their own (a B's, a D's, a P's
  // and an R's weigh as an H's stems to 0.02 px; a K's arms leave it few such rows, an N's and an
  // M's diagonals none). A stroke is weighed against the others: how far they stand apart, the
  // two stems of one glyph too, shows how far the face keeps one stem's weight.
  QList<std::pair<int, double>> capitalStems;  // the character each was measured on, its weight
  QList<std::pair<int, double>> smallStems;
  for (int k = 0; k < marks->size(); ++k) {
    const InkRun& r = runs.at(on.at(k));
    const QString& c = marks->at(k).text;
    if (!alone(k) || !isOneOf(c, "BDEFHIJKLPRTUhilmnu") || (isOneOf(c, "Il") && !isStem(r)))
      continue;
    const int middle = (r.first + r.end) / 2;
    QList<double> weights;
    if (isOneOf(c, "HUhnu"))
      weights = {stemWeight(ink, r.first, middle, r.top, r.bottom),
                 stemWeight(ink, middle, r.end, r.top, r.bottom)};
    else if (isOneOf(c, "BDKPR"))
      weights = {stemWeight(ink, r.first, middle, r.top, r.bottom)};
    else if (c == QLatin1String("m"))
      weights = {stemWeight(ink, r.first, r.end, r.top, r.bottom, 3)};
    else
      weights = {r.stem};
    for (const double weight : std::as_const(weights))
      if (!std::isnan(weight)) (c.at(0).isUpper() ? capitalStems : smallStems).append({k, weight});
  }
  auto byWeight = [&](int k) {
    auto others = [k](const QList<std::pair<int, double>>& stems) {
      QList<double> weights;
      for (const auto& [j, weight] : stems)
        if (j != k) weights.append(weight);
      return weights;
    };
    return capitalByWeight(runs.at(on.at(k)), others(capitalStems), others(smallStems));
  };

  for (int k = 0; k < marks->size(); ++k) {
    if (!alone(k)) continue;
    const InkRun& r = runs.at(on.at(k));
    QString& c = (*marks)[k].text;
    // A stroke without the i's dot read as an i: an l where its top stands at the ascenders'
    // height, a capital I where it stands at the capitals' (below the ascenders). A dot drawn
    // into its stem at a small size leaves a fainter row, and stays an i.
    // Where a dotted run beside it holds no i, the recogniser saw the i there, a little off.
    bool dottedBeside = false;
    for (int d = -2; d <= 2; ++d) {
      const int o = on.at(k) + d;
      if (d == 0 || o < 0 || o >= runs.size() || !runs.at(o).broken) continue;
      bool dotRead = false;
      for (int j = 0; j < marks->size(); ++j)
        dotRead = dotRead || (on.at(j) == o && isOneOf(marks->at(j).text, "ij!?;:"));
      dottedBeside = dottedBeside || !dotRead;
    }
    // An H has two stems: one read where the ink is a single stem through its middle rows (a
    // serif face's I, whose serifs widen its ends) is a stem letter too.
    const bool stemAsI =
        c == QLatin1String("i") && isStem(r) && r.faintest >= kSolidStroke && !dottedBeside;
    if (stemAsI || (c == QLatin1String("H") && stemThroughMiddle(r))) {
      const std::optional<double> ascender = median(ascenderTops);
      const std::optional<double> capital = median(flatTops);
      bool capitalI = false;
      const std::optional<bool> weighed = byWeight(k);
      if (ascender && capital && *capital - *ascender >= kHeightsApart)
        capitalI = std::abs(r.topExact - *capital) < std::abs(r.topExact - *ascender);
      else if (weighed)
        capitalI = *weighed;
      else if (ascender)
        capitalI = r.topExact - *ascender >= kHeightsApart;
      else if (capital)
        capitalI = std::abs(r.topExact - *capital) < kHeightsApart;
      c = capitalI ? QStringLiteral("I") : QStringLiteral("l");
      continue;
    }
    // A plain stem read as an l: a sans-serif face draws its capital I as the same stem, a part
    // of a pixel shorter, and the recogniser reads a name's I as an l ("lvy"). Measured against
    // the line's other l's and its capitals, the stem is a capital I where its top stands nearer
    // the capitals' height than the ascenders' (or, without capitals to measure, where it stands
    // as far below the ascenders as the two heights stand apart). Where the face draws the two
    // heights alike, or the line has no other l, the reading stands.
    if (c == QLatin1String("l") && isStem(r)) {
      QList<double> others;
      for (qsizetype a = 0; a < ascenderTops.size(); ++a)
        if (ascenderOf.at(a) != k) others.append(ascenderTops.at(a));
      // The line's highest l: an I read as an l stands among them lower.
      const std::optional<double> ascender =
          others.isEmpty()
              ? std::nullopt
              : std::optional<double>(*std::min_element(others.begin(), others.end()));
      const std::optional<double> capital = median(flatTops);
      bool capitalI = false;
      const bool topsApart = ascender && capital && *capital - *ascender >= kHeightsApart;
      if (topsApart)
        capitalI = std::abs(r.topExact - *capital) < std::abs(r.topExact - *ascender);
      else if (ascender && !capital)
        capitalI = r.topExact - *ascender >= kHeightsApart;
      // Where the tops stand on one row, the weight of the stem's ink tells.
      if (!topsApart && !capitalI) capitalI = byWeight(k).value_or(false);
      if (capitalI) c = QStringLiteral("I");
      continue;
    }
    // A plain stem read as a capital I is a small l where its ink weighs as the line's small
    // letters' stems, and the tops do not tell the two apart.
    if (c == QLatin1String("I") && isStem(r)) {
      const std::optional<double> ascender = median(ascenderTops);
      const std::optional<double> capital = median(flatTops);
      const bool topsApart = ascender && capital && *capital - *ascender >= kHeightsApart;
      if (!topsApart && byWeight(k) == false) c = QStringLiteral("l");
      continue;
    }
    // A comma read as a full stop: its tail hangs under the dot, thin and faint at small sizes.
    if (c == QLatin1String(".") && rowsHangingUnder(r, ink) >= kLeastTailRows) {
      c = QStringLiteral(",");
      continue;
    }
    // A round glyph: small where its top stands at the small letters' height, else a capital
    // or a digit (the digit beside digits).
    if (isOneOf(c, "oO0")) {
      QList<double> shortOthers;
      QList<double> tallOthers;
      for (int j = 0; j < marks->size(); ++j) {
        if (j == k || !alone(j)) continue;
        const QString& o = marks->at(j).text;
        if (isShortLetter(o)) shortOthers.append(runs.at(on.at(j)).top);
        if (isTall(o)) tallOthers.append(runs.at(on.at(j)).top);
      }
      const std::optional<double> small = median(shortOthers);
      const std::optional<double> tall = median(tallOthers);
      if (!small || !tall || *small - *tall < 2 || !ringTopped(r, ink)) continue;
      // A round letter overshoots the small letters' height: only a top in the upper or the
      // lower third between the two heights tells.
      const double third = (*small - *tall) / 3.0;
      const bool isSmall = r.top >= *small - third;
      const bool isLarge = r.top <= *tall + third;
      if (!isSmall && !isLarge) continue;
      const bool digitBeside =
          (k > 0 && isOneOf(marks->at(k - 1).text, "0123456789")) ||
          (k + 1 < marks->size() && isOneOf(marks->at(k + 1).text, "0123456789"));
      if (isSmall)
        c = QStringLiteral("o");
      else if (c == QLatin1String("o"))
        c = digitBeside ? QStringLiteral("0") : QStringLiteral("O");
    }
  }
  onesAndLsByTheLine(marks, runs, on, alone);
}

void stemsOpeningWords(QString* text)
{
  // No English word opens with three l's: three strokes opening a word before a small letter
  // are a capital I and two l's ("Illustrations" read "lllustrations"), where their ink was alike.
  const qsizetype n = text->size();
  for (qsizetype i = 0; i < n; ++i) {
    if (i > 0 && text->at(i - 1).isLetterOrNumber()) continue;
    qsizetype end = i;
    while (end < n && (text->at(end) == QLatin1Char('l') || text->at(end) == QLatin1Char('I')))
      ++end;
    if (end - i >= 3 && end < n && text->at(end).isLower() && text->at(end).unicode() < 0x80) {
      (*text)[i] = QLatin1Char('I');
      for (qsizetype k = i + 1; k < end; ++k) (*text)[k] = QLatin1Char('l');
    }
    i = std::max(i, end);
  }
}

}  // namespace linesteps

}  // namespace dravik::ocr
