// How far a line's box reaches along its row: to the strong ink its letters continue with, and
// beyond a word's gap to what the detector passes over at a line's ends (narrow marks, a lone
// bracket, a run of dots, slashes and small marks, an operator's operand).
#include "ocr/textdetection.h"

#include "ocr/textdetectionsteps.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

namespace dravik::ocr {

using namespace detectionsteps;

void reachLineEnds(const uint32_t* pixels, int stride, QSize image, TextBox* box)
{
  const int h = box->bottom - box->top;
  if (box->right - box->left < 3 || h < 6) return;
  const int background = backgroundAround(pixels, stride, image.height(), *box);
  if (background < 0) return;
  // The box's ends go to the letters' cores, where the line's ink is at least half its
  // strongest: a column of anti-aliased fringe alone is no letter, and a crop grown onto one
  // reads differently at small sizes ("Ctrl" as "Ctr" at 14 px). Fringe columns still bridge
  // the gaps between letters.
  int strongest = 0;
  for (int y = box->top; y < box->bottom; ++y)
    for (int x = box->left; x < box->right; ++x)
      strongest = std::max(strongest, std::abs(grayAt(pixels, stride, x, y) - background));
  const int core = std::max(kInkContrast, strongest / 2);
  auto contrastAt = [&](int x) {
    int c = 0;
    for (int y = box->top; y < box->bottom; ++y)
      c = std::max(c, std::abs(grayAt(pixels, stride, x, y) - background));
    return c;
  };
  // Gaps between the letters of a word, not between words; and never further than a few
  // letters, so that a rule running through the line does not pull the box along.
  const int maxGap = std::max(2, int(0.35 * h));
  const int maxReach = 3 * h;
  int last = box->right - 1;
  int right = box->right;
  for (int x = box->right; x < image.width() && x - box->right < maxReach && x - last <= maxGap;
       ++x) {
    const int c = contrastAt(x);
    if (c > kInkContrast) last = x;
    if (c > core) right = x + 1;
  }
  // A bracket or a brace a word's gap beyond the line's end letter, with nothing beyond it
  // ("usize {", "} catch"), belongs to the line: the detector passes such a glyph over on some
  // dark pages. It reaches below the line's baseline, where the letters' columns mostly end; a
  // letter standing on the baseline across such a gap is left to the detector, and a rule or a
  // frame going on beyond the line's rows is no glyph of it. Returns the column past the glyph
  // from `edge` (the first column beyond the line's ink), or `edge`.
  const int below = std::min(image.height(), box->bottom + h / 2);
  auto inkAt = [&](int x, int y) {
    return std::abs(grayAt(pixels, stride, x, y) - background) > kInkContrast;
  };
  auto bottomOf = [&](int x) {
    for (int y = below - 1; y >= box->top; --y)
      if (inkAt(x, y)) return y;
    return -1;
  };
  auto loneBracket = [&](int edge, int step, int lineFrom, int lineTo) {
    const int outside = step > 0 ? image.width() : -1;
    int x = edge;
    while (x != outside && std::abs(x - edge) <= int(0.9 * h) && contrastAt(x) <= kInkContrast)
      x += step;
    if (x == edge || x == outside || std::abs(x - edge) > int(0.9 * h)) return edge;
    int end = x;
    int glyphBottom = -1;
    while (end != outside && contrastAt(end) > kInkContrast) {
      glyphBottom = std::max(glyphBottom, bottomOf(end));
      for (const int y : {box->top - h / 2, below - 1})
        if (y >= 0 && y < image.height() && inkAt(end, y)) return edge;
      end += step;
    }
    if (std::abs(end - x) > int(0.7 * h)) return edge;
    int clear = end;
    while (clear != outside && std::abs(clear - end) < 2 * h && contrastAt(clear) <= kInkContrast)
      clear += step;
    if (clear != outside && std::abs(clear - end) < 2 * h) return edge;
    std::vector<int> bottoms;
    for (int k = lineFrom; k < lineTo; ++k)
      if (const int b = bottomOf(k); b >= 0) bottoms.push_back(b);
    if (bottoms.empty()) return edge;
    auto middle = bottoms.begin() + std::ptrdiff_t(bottoms.size() / 2);
    std::nth_element(bottoms.begin(), middle, bottoms.end());
    return glyphBottom >= *middle + 2 ? end : edge;
  };
  // Narrow marks (full stops, quotes, a semicolon) stand further from their neighbours than
  // letters do, most in a monospaced font, where each sits in the middle of a letter's cell: a
  // run of them ending the line ("...", "`;") is reached across such gaps, one narrow mark
  // after another.
  const int markGap = int(0.6 * h);
  const int markWidth = std::max(2, h / 4);
  auto narrowMarks = [&](int from, int step, int end) {
    for (;;) {
      int x = from + step;
      while (x != end && std::abs(x - from) <= markGap && contrastAt(x) <= kInkContrast) x += step;
      if (x == end || std::abs(x - from) > markGap) return from;
      int strongest = 0;
      int far = x;
      for (int k = x; k != end && contrastAt(k) > kInkContrast; k += step) {
        strongest = std::max(strongest, contrastAt(k));
        far = k;
      }
      if (std::abs(far - x) + 1 > markWidth || strongest <= core) return from;
      from = far;
    }
  };
  if (const int mark = narrowMarks(last, 1, image.width()); mark != last) right = mark + 1;
  // How far a pixel stands out from the page; none beyond the image's sides.
  auto contrast = [&](int x, int y) {
    return x < 0 || x >= image.width() ? 0 : std::abs(grayAt(pixels, stride, x, y) - background);
  };
  // How much ink a stroke of the letters before column `edge` holds across its thickness: the
  // middle of their rows' runs of ink, each with the faint columns at its sides, in columns of
  // the letters' strongest ink. Measured on the last letters alone, which a full stop after them
  // is drawn in the weight and colour of, not the line's bold or brighter parts.
  auto strokeBefore = [&](int edge) {
    const int from = std::max(box->left, edge - h);
    int strongest = 0;
    for (int y = box->top; y < box->bottom; ++y)
      for (int x = from; x <= edge; ++x) strongest = std::max(strongest, contrast(x, y));
    std::vector<double> runs;
    for (int y = box->top; y < box->bottom; ++y) {
      for (int x = from; x <= edge; ++x) {
        if (!inkAt(x, y)) continue;
        int end = x;
        while (end < edge && inkAt(end + 1, y)) ++end;
        int ink = 0;
        for (int k = x - 1; k <= end + 1; ++k) ink += contrast(k, y);
        runs.push_back(double(ink) / strongest);
        x = end;
      }
    }
    if (runs.empty()) return std::pair<double, int>(0.0, strongest);
    auto middle = runs.begin() + std::ptrdiff_t(runs.size() / 2);
    std::nth_element(runs.begin(), middle, runs.end());
    return std::pair<double, int>(*middle, strongest);
  };
  // A run of dots a word's gap beyond the line's end ("cmake ..", "cd ..", "git add .") belongs
  // to it: the detector passes such small ink over. Dots each on the line's baseline and no
  // taller than a narrow mark is wide, and nothing beyond them. A lone dot so far off is a full
  // stop only where it holds as much ink as a stroke of the letters before it is thick both
  // ways, as every monospaced font's full stop does at the sizes of screens: a speck thinner
  // than the letters' strokes, or dots before more text, are left to the detector.
  auto dotsPastAGap = [&](int edge, int lineFrom, int lineTo) {
    // From past the line's faint fringe too.
    const int clear = std::max(edge, last + 1);
    int x = clear;
    while (x < image.width() && x - clear <= h && contrastAt(x) <= kInkContrast) ++x;
    if (x == clear || x >= image.width() || x - clear > h) return edge;
    std::vector<int> bottoms;
    for (int k = lineFrom; k < lineTo; ++k)
      if (const int b = bottomOf(k); b >= 0) bottoms.push_back(b);
    if (bottoms.empty()) return edge;
    auto middle = bottoms.begin() + std::ptrdiff_t(bottoms.size() / 2);
    std::nth_element(bottoms.begin(), middle, bottoms.end());
    const int baseline = *middle;
    auto topOf = [&](int k) {
      for (int y = std::max(0, box->top - h / 2); y < below; ++y)
        if (inkAt(k, y)) return y;
      return -1;
    };
    int dots = 0;
    int end = edge;
    int dotFrom = x;
    int dotTop = 0;
    int dotBottom = 0;
    for (;;) {
      int from = x;
      dotFrom = x;
      int strongest = 0;
      int top = INT_MAX;
      int bottom = -1;
      while (x < image.width() && contrastAt(x) > kInkContrast) {
        strongest = std::max(strongest, contrastAt(x));
        top = std::min(top, topOf(x));
        bottom = std::max(bottom, bottomOf(x));
        ++x;
      }
      const bool dot = x - from <= markWidth && strongest > core &&
                       std::abs(bottom - baseline) <= 1 && bottom - top + 1 <= markWidth + 1;
      if (!dot) return edge;
      ++dots;
      end = x;
      dotTop = top;
      dotBottom = bottom;
      from = x;
      while (x < image.width() && x - from <= markGap && contrastAt(x) <= kInkContrast) ++x;
      if (x < image.width() && x - from <= markGap) continue;
      // Clear of ink for two line heights beyond the run.
      while (x < image.width() && x - end < 2 * h && contrastAt(x) <= kInkContrast) ++x;
      if (x < image.width() && x - end < 2 * h) return edge;
      if (dots >= 2) return end;
      const auto [stroke, letterInk] = strokeBefore(last);
      if (stroke <= 0.0) return edge;
      int ink = 0;
      for (int y = std::max(0, dotTop - 1); y <= std::min(image.height() - 1, dotBottom + 1); ++y)
        for (int k = std::max(0, dotFrom - 1); k <= end && k < image.width(); ++k)
          ink += contrast(k, y);
      return double(ink) / letterInk >= stroke * stroke ? end : edge;
    }
  };
  // The row the line's letters stand on: the middle of its columns' last inked rows.
  auto baseline = [&] {
    std::vector<int> bottoms;
    for (int k = box->left; k < box->right; ++k)
      if (const int b = bottomOf(k); b >= 0) bottoms.push_back(b);
    if (bottoms.empty()) return -1;
    auto middle = bottoms.begin() + std::ptrdiff_t(bottoms.size() / 2);
    std::nth_element(bottoms.begin(), middle, bottoms.end());
    return *middle;
  };
  // How many rows the line's ink spans inside the box, from its tallest letters' tops to the
  // ends of its descenders.
  auto inkRows = [&] {
    int top = -1;
    int bottom = -1;
    for (int y = box->top; y < box->bottom; ++y) {
      for (int x = box->left; x < box->right; ++x) {
        if (!inkAt(x, y)) continue;
        if (top < 0) top = y;
        bottom = y;
        break;
      }
    }
    return top < 0 ? h : bottom - top + 1;
  };
  // Slashes and small marks a word's gap beyond the line's end letters ("// TODO", "/* a */",
  // "x ==") belong to it: the detector passes thin slanted strokes and small marks over on some
  // dark pages, or keeps only their middle rows. A slash is one stroke: every row of it one run
  // of ink no wider than a narrow mark, the runs moving steadily sideways from row to row, as
  // tall as half the line's ink at least, and within the line's rows. A small mark stands within
  // the line's rows, clear of its baseline, and is shorter than its small letters. Further marks
  // may follow one another a narrow mark's gap apart, and an operator ending the line its
  // operand; nothing else may stand beyond them. Returns the column of the outermost mark's far
  // edge from `edge` (the line's outermost ink column), or `edge`.
  auto marksBeyond = [&](int edge, int step) {
    const int outside = step > 0 ? image.width() : -1;
    const int letters = inkRows();
    const int line = baseline();
    const int above = std::max(0, box->top - h / 2);
    auto slash = [&](int from, int to) {
      // One run per row, narrow, its start moving one way only.
      int rows = 0;
      int firstStart = -1;
      int lastStart = -1;
      int direction = 0;
      int strongest = 0;
      for (int y = above; y < below; ++y) {
        int runs = 0;
        int start = -1;
        int width = 0;
        bool inRun = false;
        for (int x = from; x != to + step; x += step) {
          const bool ink = inkAt(x, y);
          if (ink && !inRun) {
            ++runs;
            start = x;
          }
          if (ink) {
            ++width;
            strongest = std::max(strongest, std::abs(grayAt(pixels, stride, x, y) - background));
          }
          inRun = ink;
        }
        if (runs == 0) continue;
        if (runs > 1 || width > markWidth) return false;
        if (y == above || y == below - 1) return false;
        if (lastStart >= 0 && start != lastStart) {
          const int d = (start - lastStart) > 0 ? 1 : -1;
          if (direction != 0 && d != direction) return false;
          if (std::abs(start - lastStart) > markWidth) return false;
          direction = d;
        }
        if (firstStart < 0) firstStart = start;
        lastStart = start;
        ++rows;
      }
      return strongest > core && rows >= letters / 2 && std::abs(lastStart - firstStart) >= 3;
    };
    // The first and last rows of a glyph's ink, and whether it stands within the line's rows
    // and is as dark as its letters.
    struct Extent {
      int top = -1;
      int bottom = -1;
      bool inLine = false;
    };
    auto extent = [&](int from, int to) {
      Extent e;
      int strongest = 0;
      for (int y = above; y < below; ++y) {
        for (int x = std::min(from, to); x <= std::max(from, to); ++x) {
          if (!inkAt(x, y)) continue;
          if (e.top < 0) e.top = y;
          e.bottom = y;
          strongest = std::max(strongest, std::abs(grayAt(pixels, stride, x, y) - background));
        }
      }
      e.inLine = e.top > above && e.bottom < below - 1 && strongest > core;
      return e;
    };
    // A mark shorter than the line's small letters standing clear of its baseline ("*", "=",
    // "-"), within its rows; a full stop or a comma so far off is left to the detector.
    auto smallMark = [&](int from, int to) {
      const Extent e = extent(from, to);
      return e.inLine && e.bottom - e.top + 1 <= int(0.6 * letters) && e.bottom + 2 <= line;
    };
    // A word's gap in a monospaced font: an empty cell and the room beside the letter, wider by
    // the room a narrow mark leaves in its own cell ("- name: web" at a line's start).
    int reached = edge;
    int lastMark = edge;
    int gapLimit = int(1.5 * h);
    for (;;) {
      int x = reached + step;
      while (x != outside && std::abs(x - reached) <= gapLimit && contrastAt(x) <= kInkContrast)
        x += step;
      if (x == outside || std::abs(x - reached) > gapLimit) break;
      int end = x;
      while (end + step != outside && contrastAt(end + step) > kInkContrast) end += step;
      // The two glyphs of an operator ("==", "+=") run together at the sizes of editors: a
      // small mark may be as wide as two glyphs.
      const int width = std::abs(end - x) + 1;
      if (!(width <= int(0.7 * h) && slash(x, end)) &&
          !(width <= int(1.4 * h) && smallMark(x, end)))
        break;
      lastMark = x;
      reached = end;
      gapLimit = markGap;
    }
    // An operator ending the line ("== 0", "!= 1"), a small mark clear of the baseline, is
    // followed by its operand: one glyph a word's gap beyond it, within the line's rows, and
    // the narrow marks closing the statement after it ("- 1;", "== 0)").
    if (step > 0) {
      // The line's end glyph, over the faint fringe and the empty columns the box may hold
      // beyond it.
      int glyphEnd = edge;
      while (glyphEnd > box->left && contrastAt(glyphEnd) <= kInkContrast) --glyphEnd;
      int start = glyphEnd;
      while (start > box->left + 1 &&
             (contrastAt(start - 1) > kInkContrast || contrastAt(start - 2) > kInkContrast))
        --start;
      const Extent mark = reached == edge ? extent(start, glyphEnd) : extent(lastMark, reached);
      const bool operatorMark = (reached != edge || smallMark(start, glyphEnd)) &&
                                mark.bottom >= 0 && mark.bottom + 2 <= line;
      int x = reached + 1;
      while (x < image.width() && x - reached <= h && contrastAt(x) <= kInkContrast) ++x;
      if (operatorMark && x < image.width() && x - reached <= h) {
        int end = x;
        while (end + 1 < image.width() && contrastAt(end + 1) > kInkContrast) ++end;
        if (end - x + 1 <= int(0.7 * h) && extent(x, end).inLine)
          reached = narrowMarks(end, 1, image.width());
      }
    }
    if (reached == edge) return edge;
    int clear = reached + step;
    while (clear != outside && std::abs(clear - reached) < 2 * h &&
           contrastAt(clear) <= kInkContrast)
      clear += step;
    return clear != outside && std::abs(clear - reached) < 2 * h ? edge : reached;
  };
  right = dotsPastAGap(right, box->left, right);
  right = loneBracket(right, 1, box->left, right);
  if (const int mark = marksBeyond(last, 1); mark != last) right = std::max(right, mark + 1);
  box->right = right;
  int first = box->left;
  int left = box->left;
  for (int x = box->left - 1; x >= 0 && box->left - x < maxReach && first - x <= maxGap; --x) {
    const int c = contrastAt(x);
    if (c > kInkContrast) first = x;
    if (c > core) left = x;
  }
  if (const int mark = narrowMarks(first, -1, -1); mark != first) left = mark;
  left = loneBracket(left - 1, -1, left, box->right) + 1;
  if (const int mark = marksBeyond(first, -1); mark != first) left = std::min(left, mark);
  box->left = left;
}

}  // namespace dravik::ocr
