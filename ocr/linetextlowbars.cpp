// Low bars of a line whose glyphs stand on no grid: a level stroke under the baseline, in columns
// that hold nothing above it, is an underscore or a run of them ("__init__"), which the
// recogniser reads once, in part or not at all. How many it holds comes from its length against
// the line's own ascender height, as an underscore is about as wide as three quarters of it in
// the fonts screens use. A stroke that runs on under the letters beside it is their underline,
// no underscore, and no ink between the words it runs under.
#include "ocr/linetext.h"

#include "ocr/linetextsteps.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace dravik::ocr {

namespace {

// An underscore's width as a share of the line's ascender height: 0.62-0.82 in the proportional
// and monospaced fonts screens use, so that a run of up to three comes out whole.
constexpr double kUnderscoreWidth = 0.72;
// A bar is at least this share of the ascender height long: shorter low strokes are a comma's
// or a descender's tail.
constexpr double kLeastBarLength = 0.45;
// A bar's pixels stand out by at least this share of the line's threshold: a thin bar at a small
// size falls across two rows of pixels, fainter in each.
constexpr double kBarShare = 0.5;

}  // namespace

namespace linesteps {

QList<std::pair<int, int>> underscoresFromLowBars(QList<PlacedChar>* marks,
                                                  QList<bool>* spaceAfter, const LineInk& ink)
{
  QList<std::pair<int, int>> bars;
  const int w = int(ink.columns.size());
  if (w == 0 || ink.height < 4 || ink.pixels.size() % size_t(w) != 0 ||
      ink.contrast.size() != ink.pixels.size() || ink.bottom.size() != size_t(w) ||
      marks->isEmpty())
    return bars;
  const int h = int(ink.contrast.size()) / w;
  const bool hasUnder = ink.underContrast.size() == size_t(ink.underRows) * size_t(w);
  const int rows = h + (hasUnder ? ink.underRows : 0);
  auto at = [&](int x, int y) {
    return int(y < h ? ink.contrast[size_t(y) * size_t(w) + size_t(x)]
                     : ink.underContrast[size_t(y - h) * size_t(w) + size_t(x)]);
  };
  const int baseline = commonBottom(ink);
  const int ascender = baseline - ink.firstRow + 1;
  if (ascender < 5 || baseline + 1 >= rows) return bars;
  const int floor = std::max(1, int(std::lround(kBarShare * ink.threshold)));
  // Per column: whether it holds a letter's ink (at or above the baseline), and the rows of its
  // ink under the baseline.
  auto letterInk = [&](int x) {
    for (int y = 0; y <= std::min(baseline, h - 1); ++y)
      if (ink.pixels[size_t(y) * size_t(w) + size_t(x)]) return true;
    return false;
  };
  auto lowRows = [&](int x) {
    int first = -1;
    int last = -1;
    for (int y = baseline + 1; y < rows; ++y) {
      if (at(x, y) <= floor) continue;
      if (first < 0) first = y;
      last = y;
    }
    return std::pair{first, last};
  };
  const int mostRows = std::max(2, ascender / 4);
  for (int x = 0; x < w;) {
    if (letterInk(x) || lowRows(x).first < 0) {
      ++x;
      continue;
    }
    const int first = x;
    int top = INT_MAX;
    int bottom = -1;
    while (x < w && !letterInk(x) && lowRows(x).first >= 0) {
      top = std::min(top, lowRows(x).first);
      bottom = std::max(bottom, lowRows(x).second);
      ++x;
    }
    const int end = x;
    const int length = end - first;
    // A level stroke a few rows thick, with a clear row under it (the top of a letter of the
    // next line goes on into its stem), long enough to be no tail.
    if (length < kLeastBarLength * ascender || bottom - top + 1 > mostRows || bottom + 1 >= rows)
      continue;
    bool clearUnder = true;
    for (int c = first; c < end && clearUnder; ++c) clearUnder = at(c, bottom + 1) <= floor;
    if (!clearUnder) continue;
    // An underline runs on under the letters beside it.
    bool runsOn = false;
    for (const int c : {first - 1, end}) {
      if (c < 0 || c >= w || !letterInk(c)) continue;
      for (int y = top; y <= bottom && !runsOn; ++y) runsOn = at(c, y) > floor;
    }
    if (runsOn) continue;
    // A letter read over the bar's columns says the recogniser placed its reading off the ink
    // there: where the underscores would go among its letters is not known, and its reading
    // stands.
    const bool letterOver = std::any_of(marks->begin(), marks->end(), [&](const PlacedChar& c) {
      return c.text != QLatin1String("_") && c.x >= first && c.x < end;
    });
    if (letterOver) continue;
    bars.append({first, end});
    const int count = std::max(1, int(std::lround(length / (kUnderscoreWidth * ascender))));
    // The underscores the recogniser read on the bar give way to as many as it holds; a space
    // it read beside them is left to the gaps, which now see the bar.
    const double reach = 0.25 * ascender;
    for (qsizetype k = marks->size() - 1; k >= 0; --k) {
      const PlacedChar& c = marks->at(k);
      if (c.text != QLatin1String("_") || c.x < first - reach || c.x > end - 1 + reach) continue;
      if (k > 0 && spaceAfter->at(k)) (*spaceAfter)[k - 1] = true;
      marks->removeAt(k);
      spaceAfter->removeAt(k);
    }
    const auto pos = std::lower_bound(marks->begin(), marks->end(), double(first),
                                      [](const PlacedChar& c, double x) { return c.x < x; }) -
                     marks->begin();
    if (pos > 0) (*spaceAfter)[pos - 1] = false;
    for (int i = 0; i < count; ++i) {
      marks->insert(pos + i, {QStringLiteral("_"), float(first + (i + 0.5) * length / count)});
      spaceAfter->insert(pos + i, false);
    }
  }
  return bars;
}

LineInk withoutUnderline(const LineInk& ink)
{
  const int w = int(ink.columns.size());
  if (w == 0 || ink.height < 6 || ink.pixels.size() % size_t(w) != 0 ||
      ink.contrast.size() != ink.pixels.size() || ink.top.size() != size_t(w) ||
      ink.bottom.size() != size_t(w))
    return ink;
  const int h = int(ink.pixels.size()) / w;
  const int floor = std::max(1, int(std::lround(kBarShare * ink.threshold)));
  auto inked = [&](int x, int y) { return ink.pixels[size_t(y) * size_t(w) + size_t(x)] != 0; };
  auto stands = [&](int x, int y) {
    return y >= 0 && y < h && ink.contrast[size_t(y) * size_t(w) + size_t(x)] > floor;
  };
  // The underline lies under the letters with a clear row between (the line's baseline stands
  // over that row), so that the underline's columns end on it where the letters' do not.
  LineInk clean = ink;
  bool found = false;
  for (int y = ink.firstRow + ink.height / 2; y < h; ++y) {
    for (int x = 0; x < w;) {
      if (!stands(x, y)) {
        ++x;
        continue;
      }
      const int first = x;
      int clearAbove = 0;
      int lettersAbove = 0;
      while (x < w && stands(x, y)) {
        clearAbove += y > 0 && !inked(x, y - 1) ? 1 : 0;
        bool letter = false;
        for (int r = 0; r + 1 < y && !letter; ++r) letter = inked(x, r);
        lettersAbove += letter ? 1 : 0;
        ++x;
      }
      const int length = x - first;
      // As long as a word, running under letters for most of it, with a clear row above it
      // but for a descender's stem here and there.
      if (length < 1.5 * ink.height || 2 * lettersAbove < length || 10 * clearAbove < 7 * length)
        continue;
      found = true;
      for (int c = first; c < x; ++c) {
        for (int r = y; r < h && (r == y || stands(c, r)); ++r) {
          clean.pixels[size_t(r) * size_t(w) + size_t(c)] = 0;
          clean.contrast[size_t(r) * size_t(w) + size_t(c)] = 0;
        }
        // Its faint fringe in the clear row over it.
        if (!inked(c, y - 1)) clean.contrast[size_t(y - 1) * size_t(w) + size_t(c)] = 0;
      }
    }
  }
  if (!found) return ink;
  int first = -1;
  int last = -1;
  for (int x = 0; x < w; ++x) {
    clean.columns[size_t(x)] = 0;
    clean.top[size_t(x)] = -1;
    clean.bottom[size_t(x)] = -1;
    for (int y = 0; y < h; ++y) {
      if (!clean.pixels[size_t(y) * size_t(w) + size_t(x)]) continue;
      clean.columns[size_t(x)] = 1;
      if (clean.top[size_t(x)] < 0) clean.top[size_t(x)] = int16_t(y);
      clean.bottom[size_t(x)] = int16_t(y);
      first = first < 0 ? y : std::min(first, y);
      last = std::max(last, y);
    }
  }
  if (first < 0) return ink;
  clean.height = last - first + 1;
  clean.firstRow = first;
  return clean;
}

}  // namespace linesteps

}  // namespace dravik::ocr
