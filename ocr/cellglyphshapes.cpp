// What tells apart glyphs of other shapes that look alike: a dollar sign's stroke out of its S,
// a capital K's arm, a tilde's wave, a quote's single stroke, a U's open top, a zero's ring with
// a mark inside and how wide a ring stands.
#include "ocr/cellglyphsteps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace dravik::ocr::cellsteps {

bool strokeBeyond(const CellInk& c)
{
  if (c.top < 0 || c.contrast.empty()) return false;
  const int h = int(c.contrast.size()) / c.width;
  auto stroke = [&c, h](int y) {
    if (y < 0 || y >= h) return false;
    int first = -1;
    int last = -1;
    int sum = 0;
    for (int x = 0; x < c.width; ++x) {
      const int v = c.contrast[size_t(y) * size_t(c.width) + size_t(x)];
      if (v <= kLeastInk) continue;
      if (first < 0) first = x;
      last = x;
      sum += v;
    }
    return first >= 0 && last - first <= 1 && sum > c.threshold;
  };
  return stroke(c.top - 1) && stroke(c.bottom + 1);
}

bool strokeThrough(const CellInk& c)
{
  if (c.top < 0 || c.contrast.empty() || c.width < 4) return false;
  auto contrast = [&c](int x, int y) {
    return x < 0 || x >= c.width ? 0 : int(c.contrast[size_t(y) * size_t(c.width) + size_t(x)]);
  };
  for (int x = 1; x + 2 < c.width; ++x) {
    bool through = true;
    bool apart = false;
    for (int y = c.top; y <= c.bottom && through; ++y) {
      through = contrast(x, y) + contrast(x + 1, y) > c.threshold;
      apart = apart || (contrast(x - 1, y) <= kLeastInk && contrast(x + 2, y) <= kLeastInk);
    }
    if (through && apart) return true;
  }
  return false;
}

bool armAbove(const CellInk& c, int lastRow)
{
  int left = c.width;
  int right = -1;
  const int h = int(c.pixels.size()) / c.width;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < c.width; ++x) {
      if (!c.pixels[size_t(y) * size_t(c.width) + size_t(x)]) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  const double middle = (left + right) / 2.0;
  for (int y = std::max(0, c.top); y <= lastRow && y < h; ++y) {
    for (int x = int(std::floor(middle)) + 1; x <= right; ++x) {
      if (c.pixels[size_t(y) * size_t(c.width) + size_t(x)]) return true;
    }
  }
  return false;
}

bool wave(const CellInk& c, double smallTop, double baseline)
{
  if (c.top < 0 || std::isnan(smallTop) || std::isnan(baseline)) return false;
  QList<int> tops(c.width, -1);
  QList<int> bottoms(c.width, -1);
  for (int x = 0; x < c.width; ++x) {
    for (int y = c.top; y <= c.bottom; ++y) {
      if (!c.pixels[size_t(y) * size_t(c.width) + size_t(x)]) continue;
      if (tops.at(x) < 0) tops[x] = y;
      bottoms[x] = y;
    }
  }
  int from = 0;
  int to = -1;
  for (int x = 0; x < c.width;) {
    if (tops.at(x) < 0) {
      ++x;
      continue;
    }
    int end = x;
    while (end < c.width && tops.at(end) >= 0) ++end;
    if (end - x > to - from + 1) {
      from = x;
      to = end - 1;
    }
    x = end;
  }
  if (to < from) return false;
  const int top = *std::min_element(tops.begin() + from, tops.begin() + to + 1);
  const int lowestTop = *std::max_element(tops.begin() + from, tops.begin() + to + 1);
  const int bottom = *std::max_element(bottoms.begin() + from, bottoms.begin() + to + 1);
  const int highestBottom = *std::min_element(bottoms.begin() + from, bottoms.begin() + to + 1);
  if (top < smallTop - 0.5 || bottom > baseline - 2) return false;
  if (bottom - top >= 2 && lowestTop > top && bottom > highestBottom) return true;
  // A bold wave drawn two rows thick keeps its humps only in the faint ink beside its stroke,
  // under the glyph's threshold: the middle of each column's ink, weighed by its contrast,
  // still rises and falls, where a dash's lies level.
  if (c.contrast.empty() || to - from < 3) return false;
  const int h = int(c.contrast.size()) / c.width;
  QList<double> middles;
  for (int x = from; x <= to; ++x) {
    double sum = 0;
    double weighed = 0;
    for (int y = std::max(0, top - 1); y <= std::min(h - 1, bottom + 1); ++y) {
      const int v = c.contrast[size_t(y) * size_t(c.width) + size_t(x)];
      if (v <= kLeastInk) continue;
      sum += v;
      weighed += double(v) * y;
    }
    middles.append(sum > 0 ? weighed / sum : NAN);
  }
  if (std::any_of(middles.begin(), middles.end(), [](double m) { return std::isnan(m); }))
    return false;
  // The highest or the lowest middle stands inside the run, half a row or more from both ends.
  const auto [low, high] = std::minmax_element(middles.begin(), middles.end());
  auto inside = [&](QList<double>::const_iterator m, int sign) {
    return m != middles.begin() && m != middles.end() - 1 &&
           sign * (middles.front() - *m) >= 0.4 && sign * (middles.back() - *m) >= 0.4;
  };
  return inside(low, 1) || inside(high, -1);
}

namespace {

// How many separate runs of ink a row of a cell holds.
int runsInRow(const CellInk& c, int y)
{
  int runs = 0;
  const uint8_t* row = c.pixels.data() + size_t(y) * size_t(c.width);
  for (int x = 0; x < c.width; ++x) runs += row[x] && (x == 0 || !row[x - 1]) ? 1 : 0;
  return runs;
}

}  // namespace

bool oneStroke(const CellInk& c)
{
  for (int y = std::max(0, c.top); y <= c.bottom; ++y)
    if (runsInRow(c, y) > 1) return false;
  return true;
}

bool openAtTop(const CellInk& c)
{
  if (c.top < 0 || c.bottom <= c.top) return false;
  // The runs of the top row that go on straight down into the next one are the glyph's stems; a
  // neighbour's bar or serif the cell's edge takes in ends there ("FO", the F's top bar in the
  // O's first column at 11 px).
  const uint8_t* row = c.pixels.data() + size_t(c.top) * size_t(c.width);
  const uint8_t* below = row + c.width;
  int first = -1;  // one past the first stem's run
  int last = -1;   // the last stem's run's first column
  int stems = 0;
  for (int x = 0; x < c.width; ++x) {
    if (!row[x] || (x > 0 && row[x - 1])) continue;
    int end = x;
    bool down = false;
    for (; end < c.width && row[end]; ++end) down = down || below[end];
    // A run in the cell's outer column alone is its neighbour's stem, spread a column beyond
    // it on a dark page ("CUUNT" for "COUNT", the N's stem beside the O's arc).
    if (!down || (end - x == 1 && (x == 0 || x == c.width - 1))) continue;
    ++stems;
    if (first < 0) first = end;
    last = x;
  }
  if (stems < 2) return false;
  if (c.contrast.empty()) return true;
  const size_t at = size_t(c.top) * size_t(c.width);
  for (int x = first; x < last; ++x) {
    if (c.contrast[at + size_t(x)] <= kLeastInk) return true;
  }
  return false;
}

bool markedInside(const CellInk& c)
{
  if (c.top < 0 || c.bottom - c.top < 5 || runsInRow(c, c.top) != 1) return false;
  auto inked = [&c](int x, int y) {
    return x >= 0 && x < c.width && c.pixels[size_t(y) * size_t(c.width) + size_t(x)] != 0;
  };
  int arcFrom = 0;
  while (arcFrom < c.width && !inked(arcFrom, c.top)) ++arcFrom;
  const double centre = arcFrom + (c.topWidth - 1) / 2.0;
  const int left = int(std::floor(centre));
  const int right = int(std::ceil(centre));
  const int quarter = (c.bottom - c.top + 1) / 4;
  for (int y = c.top + quarter; y <= c.bottom - quarter; ++y) {
    if (inked(left, y) || inked(right, y)) return true;
  }
  return false;
}

bool strokesDownBetweenStems(const CellInk& c)
{
  if (c.top < 0 || c.bottom - c.top < 4) return false;
  // The two stems the glyph stands on, from its bottom row's runs of ink.
  const uint8_t* bottom = c.pixels.data() + size_t(c.bottom) * size_t(c.width);
  std::vector<std::pair<int, int>> runs;
  for (int x = 0; x < c.width; ++x) {
    if (!bottom[x]) continue;
    if (runs.empty() || runs.back().second < x - 1)
      runs.emplace_back(x, x);
    else
      runs.back().second = x;
  }
  if (runs.size() != 2 || runs.back().first - runs.front().second < 2) return false;
  const int stem = std::max(runs.front().second - runs.front().first + 1,
                            runs.back().second - runs.back().first + 1);
  int rows = 0;
  int first = -1;  // the first row with ink between the stems
  for (int y = c.top; y <= c.bottom; ++y) {
    const uint8_t* row = c.pixels.data() + size_t(y) * size_t(c.width);
    for (int x = runs.front().second + 1; x < runs.back().first; ++x) {
      if (!row[x]) continue;
      if (first < 0) first = y;
      ++rows;
      break;
    }
  }
  // An M's strokes leave its stems at their tops; an H's bar stands in the middle of them.
  return rows >= 3 && rows > stem + 1 && first >= 0 && first - c.top <= (c.bottom - c.top) / 3;
}

int counters(const CellInk& c)
{
  const int w = c.width;
  if (c.top < 0 || w < 3) return 0;
  const int h = int(c.pixels.size()) / w;
  // Background reached from the cell's edges (4-connected) is outside the glyph; every other
  // piece of background is a counter its ink closes in.
  std::vector<int> seen(c.pixels.size(), 0);
  std::vector<int> stack;
  auto fill = [&](int start, int mark) {
    stack.assign(1, start);
    seen[size_t(start)] = mark;
    while (!stack.empty()) {
      const int at = stack.back();
      stack.pop_back();
      const int x = at % w;
      const int y = at / w;
      const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& [nx, ny] : next) {
        if (nx < 0 || nx >= w || ny < 0 || ny >= h) continue;
        const int k = ny * w + nx;
        if (c.pixels[size_t(k)] || seen[size_t(k)]) continue;
        seen[size_t(k)] = mark;
        stack.push_back(k);
      }
    }
  };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int k = y * w + x;
      const bool edge = x == 0 || x == w - 1 || y == 0 || y == h - 1;
      if (edge && !c.pixels[size_t(k)] && !seen[size_t(k)]) fill(k, 1);
    }
  }
  int found = 0;
  for (size_t k = 0; k < c.pixels.size(); ++k) {
    if (c.pixels[k] || seen[k]) continue;
    ++found;
    fill(int(k), 2);
  }
  return found;
}

bool markedRing(const CellInk& c)
{
  if (c.top < 0 || c.bottom - c.top < 5) return false;
  if (runsInRow(c, c.top) != 1 || runsInRow(c, c.bottom) != 1) return false;
  bool marked = false;
  for (int y = c.top + 1; y < c.bottom; ++y) {
    const int runs = runsInRow(c, y);
    if (runs < 2) return false;
    marked = marked || runs >= 3;
  }
  return marked;
}

double ringWidth(const CellInk& c)
{
  if (c.top < 0 || c.contrast.empty() || c.bottom - c.top < 5) return NAN;
  const int quarter = (c.bottom - c.top + 1) / 4;
  double sum = 0.0;
  int rows = 0;
  for (int y = c.top + quarter; y <= c.bottom - quarter; ++y) {
    int first = -1;
    int last = -1;
    rowExtent(c, y, &first, &last);
    if (last < 0 || last - first < 2) continue;
    const double middle = (first + last) / 2.0;
    const uint8_t* row = c.contrast.data() + size_t(y) * size_t(c.width);
    double weightLeft = 0.0, left = 0.0, weightRight = 0.0, right = 0.0;
    // The faint edge beyond the glyph's ink counts; a neighbour's stroke further out does not.
    for (int x = std::max(0, first - 1); x <= std::min(c.width - 1, last + 1); ++x) {
      if (x < middle) {
        weightLeft += row[x];
        left += row[x] * (x + 0.5);
      } else if (x > middle) {
        weightRight += row[x];
        right += row[x] * (x + 0.5);
      }
    }
    if (weightLeft <= 0.0 || weightRight <= 0.0) continue;
    sum += right / weightRight - left / weightLeft;
    ++rows;
  }
  return rows > 0 ? sum / rows : NAN;
}

}  // namespace dravik::ocr::cellsteps
