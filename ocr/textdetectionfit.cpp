// Detected boxes fitted to the image's ink: a box is narrowed or grown to the rows its line's
// letters hold, a core too small to read grows onto its glyph, and pieces of one line that now
// reach each other, or stand apart only by a bar or a narrow mark, become one box.
#include "ocr/textdetection.h"

#include "ocr/textdetectionsteps.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace dravik::ocr {

using namespace detectionsteps;

namespace {

// The box and the rows just beyond it, half its height above and below.
TextBox rowsAround(const TextBox& box, int imageHeight)
{
  TextBox around = box;
  const int grow = std::max(2, (box.bottom - box.top) / 2);
  around.top = std::max(0, box.top - grow);
  around.bottom = std::min(imageHeight, box.bottom + grow);
  return around;
}

}  // namespace

namespace detectionsteps {

int flatBackground(const uint32_t* pixels, int stride, const TextBox& box)
{
  auto gray = [&](int x, int y) { return grayAt(pixels, stride, x, y); };
  int bins[16] = {};
  int edge = 0;
  for (int x = box.left; x < box.right; ++x) {
    ++bins[gray(x, box.top) / 16];
    ++bins[gray(x, box.bottom - 1) / 16];
    edge += 2;
  }
  for (int y = box.top; y < box.bottom; ++y) {
    ++bins[gray(box.left, y) / 16];
    ++bins[gray(box.right - 1, y) / 16];
    edge += 2;
  }
  const int bin = int(std::max_element(std::begin(bins), std::end(bins)) - std::begin(bins));
  const int near = bins[bin] + (bin > 0 ? bins[bin - 1] : 0) + (bin < 15 ? bins[bin + 1] : 0);
  return near < 0.8 * edge ? -1 : bin * 16 + 8;
}

int backgroundAround(const uint32_t* pixels, int stride, int imageHeight, const TextBox& box)
{
  const int background = flatBackground(pixels, stride, box);
  if (background >= 0) return background;
  return flatBackground(pixels, stride, rowsAround(box, imageHeight));
}

}  // namespace detectionsteps

namespace {

// Detection marks only the core of a glyph standing alone (a count in a table's column), and
// the box grown from it holds the glyph's middle rows: the recogniser reads a "3" so cut as "1".
// Such a box takes in the ink it lies on, row by row and column by column as long as the ink
// goes on, as far as a small glyph reaches. A box on a flat area only.
void growOntoGlyph(const uint32_t* pixels, int stride, QSize image, TextBox* box)
{
  const int h = box->bottom - box->top;
  const int reach = 3 * std::max(h, 3);
  // The box lies on the glyph's strokes; the background is the area around as far as it may
  // reach.
  const TextBox around{std::max(0, box->left - reach), std::max(0, box->top - reach),
                       std::min(image.width(), box->right + reach),
                       std::min(image.height(), box->bottom + reach)};
  const int background = flatBackground(pixels, stride, around);
  if (background < 0) return;
  auto inkAt = [&](int x, int y) {
    return std::abs(grayAt(pixels, stride, x, y) - background) > kInkContrast;
  };
  auto rowInk = [&](int y, int left, int right) {
    for (int x = left; x < right; ++x)
      if (inkAt(x, y)) return true;
    return false;
  };
  auto columnInk = [&](int x, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
      if (inkAt(x, y)) return true;
    return false;
  };
  TextBox grown = *box;
  for (bool grew = true; grew;) {
    grew = false;
    if (grown.top > 0 && box->top - grown.top < reach &&
        rowInk(grown.top - 1, grown.left, grown.right)) {
      --grown.top;
      grew = true;
    }
    if (grown.bottom < image.height() && grown.bottom - box->bottom < reach &&
        rowInk(grown.bottom, grown.left, grown.right)) {
      ++grown.bottom;
      grew = true;
    }
    if (grown.left > 0 && box->left - grown.left < reach &&
        columnInk(grown.left - 1, grown.top, grown.bottom)) {
      --grown.left;
      grew = true;
    }
    if (grown.right < image.width() && grown.right - box->right < reach &&
        columnInk(grown.right, grown.top, grown.bottom)) {
      ++grown.right;
      grew = true;
    }
  }
  // Ink that goes on beyond a small glyph's reach is something else (a rule, an icon).
  if (box->top - grown.top >= reach || grown.bottom - box->bottom >= reach ||
      box->left - grown.left >= reach || grown.right - box->right >= reach)
    return;
  *box = grown;
}

}  // namespace

void fitBoxToInk(const uint32_t* pixels, int stride, QSize image, TextBox* box)
{
  if (box->bottom - box->top < 6) growOntoGlyph(pixels, stride, image, box);
  const int w = box->right - box->left;
  const int h = box->bottom - box->top;
  if (w < 3 || h < 6) return;
  const int background = backgroundAround(pixels, stride, image.height(), *box);
  if (background < 0) return;
  auto inkIn = [&](int y) {
    for (int x = box->left; x < box->right; ++x) {
      if (std::abs(grayAt(pixels, stride, x, y) - background) > kInkContrast) return true;
    }
    return false;
  };
  int first = -1;
  int last = -1;
  for (int y = box->top; y < box->bottom; ++y) {
    if (!inkIn(y)) continue;
    if (first < 0) first = y;
    last = y;
  }
  if (first < 0) return;
  const int margin = std::max(2, (last - first + 1) / 8);
  // The detector's box often ends a row or a few inside its line's ink (descenders, brackets);
  // the box then takes in the rest of the letters, up to their last row and no further: the
  // recogniser reads such a line best tight to its ink (a margin added there flipped small serif
  // letters). Ink that goes on for more than a quarter of the box's height beyond it belongs to
  // something else (a rule, the next line), and the edge stays.
  const int most = std::max(2, h / 4);
  int top = std::max(box->top, first - margin);
  if (first == box->top) {
    int y = first;
    while (y > 0 && box->top - y < most && inkIn(y - 1)) --y;
    if (y == 0 || !inkIn(y - 1)) top = y;
  }
  int bottom = std::min(box->bottom, last + 1 + margin);
  if (last == box->bottom - 1) {
    int y = last;
    while (y + 1 < image.height() && y - last < most && inkIn(y + 1)) ++y;
    if (y + 1 == image.height() || !inkIn(y + 1)) bottom = y + 1;
  }
  box->top = top;
  box->bottom = bottom;
}

namespace {

// Whether the gap between two boxes of one row holds only bars and marks of the line: runs of
// ink within the rows of the boxes, each going on above or below them no further than a glyph
// reaches beyond its line's letters (a bar below the baseline), where a table's rule goes on. A
// bar is a few columns wide at most; a mark the detector passed over on a dark page ("price * 2")
// or beside a quote ("tr ':' '\n'") is no wider than a glyph, with no more than a monospaced
// font's word gap on either side of it (an empty cell and the room beside the glyphs around
// it), nearer than a table's columns stand. A bar alone may stand further from the boxes.
bool barBetween(const uint32_t* pixels, int stride, QSize image, const TextBox& a,
                const TextBox& b)
{
  const TextBox& left = a.left < b.left ? a : b;
  const TextBox& right = a.left < b.left ? b : a;
  const int top = std::min(a.top, b.top);
  const int bottom = std::max(a.bottom, b.bottom);
  const int h = bottom - top;
  if (right.left <= left.right) return false;
  TextBox gap{left.right, top, right.left, bottom};
  const int background = backgroundAround(pixels, stride, image.height(), gap);
  if (background < 0) return false;
  auto inkAt = [&](int x, int y) {
    return std::abs(grayAt(pixels, stride, x, y) - background) > kInkContrast;
  };
  QList<std::pair<int, int>> runs;  // first and last column
  for (int x = gap.left; x < gap.right; ++x) {
    bool inked = false;
    for (int y = top; y < bottom && !inked; ++y) inked = inkAt(x, y);
    if (!inked) continue;
    if (!runs.isEmpty() && runs.back().second == x - 1)
      runs.back().second = x;
    else
      runs.append({x, x});
  }
  if (runs.isEmpty()) return false;
  auto width = [](const std::pair<int, int>& run) { return run.second - run.first + 1; };
  const bool loneBar = runs.size() == 1 && width(runs.front()) <= std::max(2, h / 4) &&
                       right.left - left.right <= 2 * h;
  // Beside a narrow mark the room it leaves in its cell widens the gap: an empty cell between
  // two marks ("':' '") stands apart by that room on either side of it.
  const int mostGap = int(1.5 * h);
  int from = left.right;
  for (const auto& run : runs) {
    if (width(run) > int(0.7 * h) || (!loneBar && run.first - from > mostGap)) return false;
    from = run.second + 1;
  }
  if (!loneBar && right.left - from > mostGap) return false;
  // How far a glyph may reach beyond the rows of the line's letters.
  const int reach = std::max(2, h / 3);
  for (const auto& [first, last] : runs) {
    for (int x = first; x <= last; ++x) {
      int above = 0;
      while (above <= reach && top - above > 0 && inkAt(x, top - above - 1)) ++above;
      int below = 0;
      while (below <= reach && bottom + below < image.height() && inkAt(x, bottom + below))
        ++below;
      if (above > reach || below > reach) return false;
    }
  }
  return true;
}

// Whether the gap between two boxes of one row holds nothing but a low bar joined onto a word:
// underscores ("def __init__", "__name__") that the detector, which marks letters' bodies, left
// out of both boxes. The bar lies below the middle of the boxes' rows and a few rows deep at
// most, one run of columns that reaches one of the boxes and is longer than a mark, with no ink
// over it in the gap; a table's rule under a row runs on under the letters of both boxes.
bool lowBarBetween(const uint32_t* pixels, int stride, QSize image, const TextBox& a,
                   const TextBox& b)
{
  const TextBox& left = a.left < b.left ? a : b;
  const TextBox& right = a.left < b.left ? b : a;
  const int top = std::min(a.top, b.top);
  const int bottom = std::max(a.bottom, b.bottom);
  const int h = bottom - top;
  if (h < 6 || right.left <= left.right || right.left - left.right > 3 * h) return false;
  // The bar may lie under the rows of letters that fitting gave the boxes.
  const int below = std::min(image.height(), bottom + std::max(2, h / 3));
  const TextBox gap{left.right, top, right.left, below};
  const int background = backgroundAround(pixels, stride, image.height(), gap);
  if (background < 0) return false;
  auto inkAt = [&](int x, int y) {
    return std::abs(grayAt(pixels, stride, x, y) - background) > kInkContrast;
  };
  int first = -1;
  int last = -1;
  int barTop = INT_MAX;
  int barBottom = -1;
  for (int x = gap.left; x < gap.right; ++x) {
    bool inked = false;
    for (int y = top; y < below; ++y) {
      if (!inkAt(x, y)) continue;
      inked = true;
      barTop = std::min(barTop, y);
      barBottom = std::max(barBottom, y);
    }
    if (!inked) continue;
    if (last >= 0 && x > last + 1) return false;  // a second run
    if (first < 0) first = x;
    last = x;
  }
  if (first < 0) return false;
  const int reachesBox = std::min(first - left.right, right.left - 1 - last);
  if (barTop < top + h / 2 || barBottom - barTop + 1 > std::max(2, h / 5) ||
      last - first + 1 < h / 2 || reachesBox > 1)
    return false;
  // A rule under a table's row runs on under the letters of both boxes.
  auto underMost = [&](const TextBox& box) {
    int inked = 0;
    for (int x = box.left; x < box.right; ++x) {
      for (int y = barTop; y <= barBottom; ++y) {
        if (!inkAt(x, y)) continue;
        ++inked;
        break;
      }
    }
    return 2 * inked > box.right - box.left;
  };
  return !(underMost(left) && underMost(right));
}

// Whether the glyph at a box's left (or right) end is a narrow mark (a quote, a semicolon): a
// run of ink columns from that end no wider than a quarter of the box's height.
bool narrowMarkAtEnd(const uint32_t* pixels, int stride, QSize image, const TextBox& box,
                     bool leftEnd)
{
  const int h = box.bottom - box.top;
  const int background = backgroundAround(pixels, stride, image.height(), box);
  if (background < 0 || h < 6) return false;
  auto inkColumn = [&](int x) {
    for (int y = box.top; y < box.bottom; ++y)
      if (std::abs(grayAt(pixels, stride, x, y) - background) > kInkContrast) return true;
    return false;
  };
  const int step = leftEnd ? 1 : -1;
  auto inside = [&](int x) { return x >= box.left && x < box.right; };
  int x = leftEnd ? box.left : box.right - 1;
  while (inside(x) && !inkColumn(x)) x += step;
  int width = 0;
  while (inside(x) && inkColumn(x)) {
    ++width;
    x += step;
  }
  return width > 0 && width <= std::max(2, h / 4) && inside(x);
}

}  // namespace

void fitBoxesToLines(const uint32_t* pixels, int stride, QSize image, QList<TextBox>* boxes)
{
  for (TextBox& box : *boxes) {
    fitBoxToInk(pixels, stride, image, &box);
    reachLineEnds(pixels, stride, image, &box);
  }
  // A core too narrow to read that did not grow onto a glyph holds none.
  boxes->removeIf([](const TextBox& b) { return b.right - b.left < 3; });
  bool joined = false;
  auto joinPieces = [&] {
    for (qsizetype i = 0; i < boxes->size(); ++i) {
      for (qsizetype k = boxes->size() - 1; k > i; --k) {
        TextBox& a = (*boxes)[i];
        const TextBox& b = boxes->at(k);
        const int rows = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
        const int lower = std::min(a.bottom - a.top, b.bottom - b.top);
        if (rows <= 0 || rows < 0.5 * lower) continue;
        // As near as detection's own pieces of one line are joined (mergeLinePieces), now that
        // the boxes hold the whole of their ink.
        const int gap = std::max(a.left, b.left) - std::min(a.right, b.right);
        const int h = std::max(a.bottom - a.top, b.bottom - b.top);
        // A narrow mark in a monospaced font stands in the middle of its letter's cell, and the
        // gap beside it is wider by the room the cell leaves on either side of it ("= '0';"
        // split after the "=").
        const TextBox& first = a.left <= b.left ? a : b;
        const TextBox& second = a.left <= b.left ? b : a;
        auto markBeside = [&] {
          return narrowMarkAtEnd(pixels, stride, image, second, true) ||
                 narrowMarkAtEnd(pixels, stride, image, first, false);
        };
        if (gap > 0.8 * h && !barBetween(pixels, stride, image, a, b) &&
            !lowBarBetween(pixels, stride, image, a, b) && !(gap <= 1.15 * h && markBeside()))
          continue;
        takeIn(&a, b);
        // The joined box holds the rows of both, where a low bar at its end may now show.
        reachLineEnds(pixels, stride, image, &a);
        boxes->removeAt(k);
        joined = true;
        k = boxes->size();  // the grown box may now reach boxes passed over
      }
    }
  };
  joinPieces();
  const bool found = addPassedOverGlyphs(pixels, stride, image, boxes);
  // A glyph passed over between two pieces of a line (a quote before underscores,
  // "== \"__main__\"") joins them as their letters would.
  if (found) joinPieces();
  if (joined || found) *boxes = readingOrder(std::move(*boxes));
}

}  // namespace dravik::ocr
