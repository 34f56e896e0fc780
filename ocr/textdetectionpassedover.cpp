// Glyphs detection passed over on a table's row: a cell of one narrow glyph between two boxes,
// or a figure after a row's last box, gets a box of its own.
#include "ocr/textdetection.h"

#include "ocr/textdetectionsteps.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <vector>

namespace dravik::ocr {

using namespace detectionsteps;

namespace {

// Where a line's letters stand: the first row holding ink, and the baseline, the row most of
// its inked columns end on (descenders are few). Empty on a busy area.
struct LineRows {
  int top = -1;
  int baseline = -1;
};

LineRows lineRows(const uint32_t* pixels, int stride, QSize image, const TextBox& box)
{
  LineRows rows;
  const int background = backgroundAround(pixels, stride, image.height(), box);
  if (background < 0) return rows;
  std::vector<int> endsOn(size_t(box.bottom - box.top), 0);
  for (int x = box.left; x < box.right; ++x) {
    int last = -1;
    for (int y = box.top; y < box.bottom; ++y) {
      if (std::abs(grayAt(pixels, stride, x, y) - background) <= kInkContrast) continue;
      if (rows.top < 0 || y < rows.top) rows.top = y;
      last = y;
    }
    if (last >= 0) ++endsOn[size_t(last - box.top)];
  }
  if (rows.top >= 0)
    rows.baseline = box.top + int(std::max_element(endsOn.begin(), endsOn.end()) - endsOn.begin());
  return rows;
}

// Glyphs alone in a row's gap [from, to) between rows [top, bottom): ink of the row's height
// that stands alone, on a flat background and within the row's rows (a table's rule runs on
// beyond them), no wider than a short number, or one figure of the line `figureOf` where that
// is given. Each is appended to `added` as a box of its own.
void findLoneGlyphs(const uint32_t* pixels, int stride, QSize image, const QList<TextBox>& boxes,
                    int from, int to, int top, int bottom, float score,
                    std::optional<LineRows> figureOf, QList<TextBox>* added)
{
  const int h = bottom - top;
  if (to - from < 2) return;
  const int above = std::max(0, top - h / 2);
  const int below = std::min(image.height(), bottom + h / 2);
  const TextBox gap{from, above, to, below};
  const int background = flatBackground(pixels, stride, gap);
  if (background < 0) return;
  auto inkAt = [&](int x, int y) {
    return std::abs(grayAt(pixels, stride, x, y) - background) > kInkContrast;
  };
  auto columnInk = [&](int x, int y0, int y1) {
    for (int y = y0; y < y1; ++y)
      if (inkAt(x, y)) return true;
    return false;
  };
  // Columns of a box already found on the row are read with it.
  QList<TextBox> onRow;
  std::copy_if(boxes.cbegin(), boxes.cend(), std::back_inserter(onRow),
               [&](const TextBox& b) { return b.top < bottom && b.bottom > top; });
  auto taken = [&](int x) {
    return std::any_of(onRow.cbegin(), onRow.cend(),
                       [&](const TextBox& b) { return x >= b.left && x < b.right; });
  };
  const int letterGap = std::max(2, int(0.35 * h));
  for (int x = from; x < to;) {
    if (taken(x)) {
      while (x < to && taken(x)) ++x;
      // Ink running on from a box's edge is that box's.
      while (x < to && columnInk(x, top, bottom)) ++x;
      continue;
    }
    if (!columnInk(x, top, bottom)) {
      ++x;
      continue;
    }
    // The glyph (or a few, "12"): inked columns with letter gaps between them.
    const int left = x;
    int right = x;
    for (int k = x; k < to && k - right <= letterGap && !taken(k); ++k)
      if (columnInk(k, top, bottom)) right = k;
    x = right + letterGap + 1;
    bool alone = true;
    int first = bottom;
    int last = top - 1;
    for (int k = left; k <= right && alone; ++k) {
      alone = !columnInk(k, above, top) && !columnInk(k, bottom, below);
      for (int y = top; y < bottom; ++y) {
        if (!inkAt(k, y)) continue;
        first = std::min(first, y);
        last = std::max(last, y);
      }
    }
    // As tall as the row's letters and no wider than a short number.
    if (!alone || last - first + 1 < h / 2 || right - left + 1 > 3 * h) continue;
    // One glyph (no wider than it is tall) standing on the row's baseline and reaching up to
    // its tallest letters, as a figure does; an icon or a button's mark is centred on the row
    // instead, or reaches below the baseline.
    if (figureOf) {
      const int tallest = figureOf->top + std::max(1, (figureOf->baseline - figureOf->top) / 6);
      if (right - left + 1 > h || first < figureOf->top - 1 || first > tallest ||
          std::abs(last - figureOf->baseline) > 1)
        continue;
    }
    added->append(TextBox{left, first, right + 1, last + 1, score, 1, false});
  }
}

}  // namespace

namespace detectionsteps {

bool addPassedOverGlyphs(const uint32_t* pixels, int stride, QSize image, QList<TextBox>* boxes)
{
  QList<TextBox> added;
  for (const TextBox& a : std::as_const(*boxes)) {
    // The nearest box to the right of `a` on its row, of its size.
    const TextBox* next = nullptr;
    const int ha = a.bottom - a.top;
    bool anyRight = false;
    for (const TextBox& b : std::as_const(*boxes)) {
      const int hb = b.bottom - b.top;
      const int rows = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
      if (b.left <= a.right || rows <= 0 || hb < 0.8 * ha) continue;
      anyRight = true;
      if (rows < 0.5 * std::min(ha, hb) || hb > 1.25 * ha) continue;
      if (!next || b.left < next->left) next = &b;
    }
    if (ha < 6) continue;
    if (!next) {
      if (anyRight) continue;
      // Detection may have marked a few middle rows of the figure, too low a box to read it
      // from; the figure's own box takes its place.
      QList<TextBox> rowSized;
      std::copy_if(boxes->cbegin(), boxes->cend(), std::back_inserter(rowSized),
                   [&](const TextBox& b) { return b.bottom - b.top >= 0.8 * ha; });
      // From the box's own last column on, whose ink running on beyond it is the box's: a
      // figure a word's gap after the line's last letter ("Error 1" in a monospaced font, whose
      // gap is a cell wide) stands further off than reachLineEnds reaches across the gaps of a
      // word's letters, and is as much the line's as a count further off is the row's.
      const int from = a.right - 1;
      const LineRows line = lineRows(pixels, stride, image, a);
      if (line.top < 0) continue;
      QList<TextBox> trailing;
      findLoneGlyphs(pixels, stride, image, rowSized, from, image.width(), a.top, a.bottom,
                     a.score, line, &trailing);
      // One figure alone; more of them would be something other than a count.
      if (trailing.size() != 1) continue;
      const TextBox& glyph = trailing.first();
      auto over = [&](const TextBox& b) {
        return b.left < glyph.right && b.right > glyph.left && b.top < glyph.bottom &&
               b.bottom > glyph.top;
      };
      // A box holding the figure's rows reads it already.
      if (std::any_of(boxes->cbegin(), boxes->cend(), [&](const TextBox& b) {
            return over(b) && b.top <= glyph.top + 1 && b.bottom >= glyph.bottom - 1;
          }))
        continue;
      added.append(glyph);
      added.last().figureOnly = true;
      continue;
    }
    const int top = std::min(a.top, next->top);
    const int bottom = std::max(a.bottom, next->bottom);
    const int apart = std::max(3, int(0.8 * (bottom - top)));
    findLoneGlyphs(pixels, stride, image, *boxes, a.right + apart, next->left - apart, top, bottom,
                   std::min(a.score, next->score), std::nullopt, &added);
  }
  boxes->removeIf([&](const TextBox& b) {
    return std::any_of(added.cbegin(), added.cend(), [&](const TextBox& g) {
      return g.figureOnly && b.left < g.right && b.right > g.left && b.top < g.bottom &&
             b.bottom > g.top;
    });
  });
  boxes->append(added);
  return !added.isEmpty();
}

}  // namespace detectionsteps

}  // namespace dravik::ocr
