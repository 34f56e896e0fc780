// How a frame placed at an offset fits the canvas over its overlap: the verdicts the search
// and its checks decide by.

#include "capture/stitch/offsetsearch.h"

#include "capture/stitch/composestrips.h"
#include "capture/stitch/offsetsearchtuning.h"
#include "capture/stitch/phasecorrelation.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace dravik {

using namespace offsetsearchtuning;

bool OffsetSearch::crossCheck(const FrameSignature& frame, const StitchCanvas& canvas, int pos,
                              int height, int offset)
{
  const int H = frame.rows;
  const int ovTop = std::max(canvas.top - offset, 0);
  const int ovEnd = std::min(canvas.top + canvas.rows - offset, H);
  if (ovEnd - ovTop < 48) return true;
  const int n = std::min(ovEnd - ovTop, 96);
  const int ranges[3][2] = {{pos + height, ovEnd - n}, {ovTop, pos - n}, {ovTop, ovEnd - n}};
  std::vector<int> tops;
  for (const auto& range : ranges) {
    const int a = std::max(range[0], ovTop);
    const int b = std::min(range[1], ovEnd - n);
    if (a > b) continue;
    const int q = chooseBand(frame, a, b + n, n);
    if (q != -1) tops.push_back(q);
    tops.push_back(a);
    tops.push_back(b);
  }
  std::sort(tops.begin(), tops.end());
  tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
  for (int q : tops) {
    if (q < ovTop || q + n > ovEnd || !canvas.allKnown(offset + q, offset + q + n)) continue;
    const float f = fineScore(canvas, frame, q, offset + q, n, 32);
    if (f >= 0.0f && f <= kConfirmScore) return true;
  }
  return false;
}

bool OffsetSearch::overlapTextured(const FrameSignature& frame, const StitchCanvas& canvas,
                                   int offset) const
{
  const int ovTop = std::max(canvas.top - offset, 0);
  const int ovEnd = std::min(canvas.top + canvas.rows - offset, frame.rows);
  const int rows = ovEnd - ovTop;
  if (rows < kMinExactRows) return false;
  // Blank rows fit anywhere; the overlap as a whole must carry texture to say where it is.
  const uint64_t activity =
      frame.activityPrefix[size_t(ovEnd)] - frame.activityPrefix[size_t(ovTop)];
  return double(activity) / (double(std::max(frame.cols, 1)) * rows) >= 3.0;
}

bool OffsetSearch::overlapFitsExactly(const FrameSignature& frame, const StitchCanvas& canvas,
                                      int offset)
{
  const int ovTop = std::max(canvas.top - offset, 0);
  const int ovEnd = std::min(canvas.top + canvas.rows - offset, frame.rows);
  const int rows = ovEnd - ovTop;
  if (!overlapTextured(frame, canvas, offset)) return false;
  if (fineScore(canvas, frame, ovTop, offset + ovTop, rows, kMinExactRows) < 0.0f) return false;
  // Every overlapping row counts; a few may differ (a caret, a changing badge).
  const auto misfits = std::count_if(rowErrors.begin(), rowErrors.end(),
                                     [](uint32_t e) { return e > kErrorScale; });
  return misfits * kExactMisfitShare <= rows;
}

int OffsetSearch::misfitTail(const FrameSignature& frame, const StitchCanvas& canvas,
                             int offset) const
{
  const int first = std::max(canvas.top - offset, 0);
  const int last = std::min(canvas.end() - offset, frame.rows);
  if (last - first < kMinVotingRows) return frame.rows;
  const int width = frame.cols;
  // Whether the frame row fits the canvas row at whole rows or read between two rows, with
  // the allowance the overlap's verdict gives rows that change fast. A flat row fits only its
  // own grey: a pale panel over a white page is no nearer the page for being pale.
  auto fits = [&](int i, bool flat) {
    const int c = offset + i;
    const uint8_t* f = frame.luma.data() + size_t(i) * size_t(width);
    const uint8_t* a = canvas.rowCells(c);
    const size_t r = size_t(i);
    const uint64_t change =
        std::max(frame.rowActivity[r], frame.rowActivity[std::min(r + 1, size_t(frame.rows - 1))]);
    uint32_t sum = 0;
    for (int x = 0; x < width; ++x) sum += uint32_t(std::abs(int(f[x]) - int(a[x])));
    if (flat) return sum <= uint32_t(width);
    if (uint64_t(sum) <= uint64_t(width) * kRowAgreeLevels + change / 2) return true;
    const uint64_t tolerance = uint64_t(kShiftedAgreeLevels) * 4 * uint64_t(width) + change * 2;
    for (int step : {-1, 1}) {
      if (!canvas.isKnown(c + step)) continue;
      const uint8_t* b = canvas.rowCells(c + step);
      for (int q = 1; q <= 3; ++q) {
        uint64_t shifted = 0;
        for (int x = 0; x < width; ++x)
          shifted += uint64_t(std::abs(4 * int(f[x]) - (4 - q) * int(a[x]) - q * int(b[x])));
        if (shifted <= tolerance) return true;
      }
    }
    return false;
  };
  // Upwards from the overlap's end: the band ends where a run of rows fits again, taller than
  // a line of text or a menu item that happens to fit a blank stretch, and its top is the
  // highest misfit below which misfits are still the majority.
  constexpr int kFittingRun = 24;
  int top = last;
  int misfits = 0;
  int fitted = 0;
  int run = 0;
  for (int i = last - 1; i >= first && run < kFittingRun; --i) {
    if (!canvas.isKnown(offset + i)) continue;
    const bool flat = greySpan(frame.luma.data() + size_t(i) * size_t(width), width) < kFlatSpread;
    if (fits(i, flat)) {
      ++fitted;
      ++run;
      continue;
    }
    run = 0;
    ++misfits;
    if (misfits >= fitted) top = i;
  }
  if (misfits < kMinVotingRows || top <= first) return frame.rows;
  return top;
}

void OffsetSearch::rowErrorsShifted(const FrameSignature& frame, const StitchCanvas& canvas,
                                    int offset, int first, int last, int quarterShift)
{
  const int width = frame.cols;
  rowErrors.clear();
  const int step = quarterShift < 0 ? -1 : 1;
  const int w1 = std::abs(quarterShift);
  const int w0 = 4 - w1;
  for (int i = first; i < last; ++i) {
    const int c = offset + i;
    if (!canvas.isKnown(c)) {
      rowErrors.push_back(kUnknownRow);
      continue;
    }
    const uint8_t* f = frame.luma.data() + size_t(i) * size_t(width);
    const uint8_t* a = canvas.rowCells(c);
    uint32_t sum = 0;
    if (w1 == 0 || !canvas.isKnown(c + step)) {
      for (int x = 0; x < width; ++x) sum += uint32_t(std::abs(int(f[x]) - int(a[x])));
      sum *= 4;
    } else {
      const uint8_t* b = canvas.rowCells(c + step);
      // In 16-bit lanes (every term is at most 4 * 255): twice as many cells per instruction
      // as in 32-bit ones, and this loop is most of the time a frame takes.
      const int16_t v0 = int16_t(w0), v1 = int16_t(w1);
      for (int x = 0; x < width; ++x) {
        const int16_t d = int16_t(int16_t(4 * f[x]) - int16_t(v0 * a[x] + v1 * b[x]));
        sum += uint16_t(d < 0 ? -d : d);
      }
    }
    rowErrors.push_back(uint32_t(uint64_t(sum) * kErrorScale / 4 / uint32_t(width)));
  }
}

OverlapVerdict OffsetSearch::judgeOverlap(const FrameSignature& frame, const StitchCanvas& canvas,
                                          int offset, bool wholeRowsOnly, bool betweenRows,
                                          bool inkStrict)
{
  OverlapVerdict best;
  // Read between rows, the frame's first rows show the edge of whatever lay above the view
  // blended in, which no shifted reading of the canvas restores.
  const int first = std::max(canvas.top - offset, betweenRows ? kResampledEdgeRows : 0);
  const int last = std::min(canvas.end() - offset, frame.rows);
  if (last - first < 16) return best;
  const int width = frame.cols;
  if (wholeRowsOnly) {
    const int allowed = (last - first) / kExactMisfitShare;
    for (int i = first; i < last; ++i) {
      if (!canvas.isKnown(offset + i)) continue;
      ++best.rows;
      const uint8_t* f = frame.luma.data() + size_t(i) * size_t(width);
      const uint8_t* a = canvas.rowCells(offset + i);
      uint32_t sum = 0;
      for (int x = 0; x < width; ++x) sum += uint32_t(std::abs(int(f[x]) - int(a[x])));
      if (uint64_t(sum) * kErrorScale <= uint64_t(kErrorScale) * uint64_t(width)) {
        if (greySpan(f, width) < kFlatSpread) continue;
        ++best.informative;
        ++best.agreeing;
        continue;
      }
      ++best.informative;
      if (++best.strictMisfits > allowed) {
        best.agreeing = 0;
        best.closeMisfits = best.informative;
        return best;
      }
    }
    best.closeMisfits = best.misfits();
    return best;
  }
  rowSpread.clear();
  for (int i = first; i < last; ++i) {
    rowSpread.push_back(uint16_t(greySpan(frame.luma.data() + size_t(i) * size_t(width), width)));
  }
  // A frame row read between two canvas rows spans no more grey levels than the more varied of
  // them, nor a canvas row more than the frame rows it lies between (give or take a resampling's
  // overshoot, which reaches two rows, and a canvas row itself read between rows): a row with ink
  // where the other side has none or little within a row is no reading of the same page, however
  // faint the ink is on average. A line of text that scrolled in over blank rows would otherwise
  // pass for agreeing with them. Looked at only for rows that agree loosely; each canvas row is
  // measured once.
  constexpr uint16_t kUnknownSpan = 0xffff;
  constexpr int kSpanReach = 2;
  if (inkStrict) canvasSpread.assign(size_t(last - first + 2 * kSpanReach), kUnknownSpan);
  auto canvasSpan = [&](int i) -> int {
    uint16_t& span = canvasSpread[size_t(i - first + kSpanReach)];
    if (span == kUnknownSpan) {
      const int c = offset + i;
      span = canvas.isKnown(c) ? uint16_t(greySpan(canvas.rowCells(c), width)) : 0;
    }
    return span;
  };
  auto frameSpan = [&](int i) {
    if (i >= first && i < last) return int(rowSpread[size_t(i - first)]);
    return i >= 0 && i < frame.rows
               ? greySpan(frame.luma.data() + size_t(i) * size_t(width), width)
               : 0;
  };
  auto inkAgainstBlank = [&](size_t k) {
    const int i = first + int(k);
    const int own = int(rowSpread[k]);
    int canvasNear = 0;
    int frameNear = 0;
    for (int d = -kSpanReach; d <= kSpanReach; ++d) {
      canvasNear = std::max(canvasNear, canvasSpan(i + d));
      frameNear = std::max(frameNear, frameSpan(i + d));
    }
    return own > 2 * canvasNear + kFlatSpread || canvasSpan(i) > 2 * frameNear + kFlatSpread;
  };
  // Whole rows first; a smooth scroll shows the page between two rows, which only a shifted
  // reading of the canvas matches.
  int wholeRowMisfits = 0;
  // Readings are ranked by the same tight tolerance: the looser one that a shifted reading is
  // judged by would otherwise prefer it wherever a part of the frame differs (a picture that
  // loaded since), and place a whole-row scroll half a row off.
  int bestTight = -1;
  for (int q : {0, 2, -2, 1, -1, 3, -3}) {
    rowErrorsShifted(frame, canvas, offset, first, last, q);
    OverlapVerdict v;
    int strict = 0;
    int tight = 0;
    v.quarterShift = q;
    for (size_t i = 0; i < rowErrors.size(); ++i) {
      // Rows the canvas lacks (left out as moving parts) say nothing.
      if (rowErrors[i] == kUnknownRow) continue;
      ++v.rows;
      // Rows that change fast from one to the next (photos, noise) cannot match closely when
      // the canvas holds resampled rows or the page sits between two rows; they may differ by
      // up to half of that change.
      const size_t r = size_t(first) + i;
      const uint64_t change = std::max(frame.rowActivity[r],
                                       frame.rowActivity[std::min(r + 1, size_t(frame.rows - 1))]);
      const uint64_t tolerance = (q == 0 ? kRowAgreeLevels : kShiftedAgreeLevels) * kErrorScale +
                                 change * kErrorScale / 2 / uint64_t(width);
      bool agrees = rowErrors[i] <= tolerance;
      const bool blank = rowSpread[i] < kFlatSpread && rowErrors[i] <= kErrorScale;
      if (blank) continue;
      ++v.informative;
      if (inkStrict && agrees && rowErrors[i] > kErrorScale && inkAgainstBlank(i)) agrees = false;
      if (agrees) ++v.agreeing;
      if (agrees && rowErrors[i] <=
                        kRowAgreeLevels * kErrorScale + change * kErrorScale / 2 / uint64_t(width))
        ++tight;
      if (rowErrors[i] > kErrorScale) ++strict;
    }
    if (q == 0) wholeRowMisfits = strict;
    const int tightMisfits = v.informative - tight;
    v.closeMisfits = tightMisfits;
    if (best.rows == 0 || tightMisfits < bestTight ||
        (tightMisfits == bestTight && v.misfits() < best.misfits())) {
      best = v;
      bestTight = tightMisfits;
    }
    // Over a mostly blank overlap the one row with something in it (the edge of a band) may
    // be all there is to judge by, and a frame between rows fits it only read shifted.
    if (q == 0 && strict * kExactMisfitShare <= v.rows && (!betweenRows || v.agrees())) break;
  }
  best.strictMisfits = wholeRowMisfits;
  return best;
}

std::vector<int> OffsetSearch::exactRowVotes(const FrameSignature& frame,
                                             const StitchCanvas& canvas, const Window& window,
                                             int minVotes, size_t limit)
{
  const int width = frame.cols;
  auto rowHash = [width](const uint8_t* cells) {
    uint64_t h = 1469598103934665603ull;
    for (int x = 0; x < width; ++x) h = (h ^ cells[x]) * 1099511628211ull;
    return h;
  };
  const int first = std::max(canvas.top, window.lo);
  const int last = std::min(canvas.end(), window.hi + frame.rows);
  rowHashes.clear();
  for (int c = first; c < last; ++c)
    if (canvas.isKnown(c)) rowHashes.emplace_back(rowHash(canvas.rowCells(c)), c);
  std::sort(rowHashes.begin(), rowHashes.end());
  votes.clear();
  for (int i = 0; i < frame.rows; ++i) {
    const uint8_t* f = frame.luma.data() + size_t(i) * size_t(width);
    if (greySpan(f, width) < kFlatSpread) continue;
    const uint64_t h = rowHash(f);
    auto range = std::equal_range(rowHashes.begin(), rowHashes.end(), std::make_pair(h, INT_MIN),
                                  [](const auto& a, const auto& b) { return a.first < b.first; });
    // A row that repeats many times on the canvas (a table's ruling) says little about where
    // the frame is.
    if (range.second - range.first > kMaxRowRepeats) continue;
    for (auto it = range.first; it != range.second; ++it) {
      const int d = it->second - i;
      if (d >= window.lo && d <= window.hi) votes.push_back(d);
    }
  }
  std::sort(votes.begin(), votes.end());
  std::vector<std::pair<int, int>> counted;
  for (size_t i = 0; i < votes.size();) {
    size_t j = i;
    while (j < votes.size() && votes[j] == votes[i]) ++j;
    if (int(j - i) >= minVotes) counted.emplace_back(-int(j - i), votes[i]);
    i = j;
  }
  std::sort(counted.begin(), counted.end());
  std::vector<int> out;
  for (size_t i = 0; i < counted.size() && i < limit; ++i) out.push_back(counted[i].second);
  return out;
}

OverlapVerdict OffsetSearch::scanWindow(const FrameSignature& frame, const StitchCanvas& canvas,
                                        const Window& window, int motion, int farLimit,
                                        int* offset)
{
  const int H = frame.rows;
  projectFrame(frame, 0, H);
  std::vector<std::pair<float, int>> ranked;
  for (int d = window.lo; d <= window.hi; ++d) {
    const int i0 = std::max(canvas.top - d, 0);
    const int i1 = std::min(canvas.end() - d, H);
    if (i1 - i0 < kMinOverlapRows || !inProjection(d + i0, d + i1)) continue;
    const uint64_t sad = projectionDistance(i0, i1, d + i0, d + i1);
    ranked.emplace_back(float(double(sad) / double(i1 - i0)), d);
  }
  // Local minima only: the neighbours of a good placement are not rivals.
  std::vector<std::pair<float, int>> minima;
  for (size_t i = 0; i < ranked.size(); ++i) {
    const bool left = i == 0 || ranked[i - 1].second != ranked[i].second - 1 ||
                      ranked[i - 1].first >= ranked[i].first;
    const bool right = i + 1 == ranked.size() || ranked[i + 1].second != ranked[i].second + 1 ||
                       ranked[i + 1].first >= ranked[i].first;
    if (left && right) minima.push_back(ranked[i]);
  }
  const size_t keep = std::min<size_t>(minima.size(), kScanCandidates);
  // Placements that the sums cannot tell apart (repeated rows) are judged nearest the motion
  // first.
  std::partial_sort(minima.begin(), minima.begin() + ptrdiff_t(keep), minima.end(),
                    [motion](const std::pair<float, int>& a, const std::pair<float, int>& b) {
                      if (a.first != b.first) return a.first < b.first;
                      const int da = std::abs(a.second - motion), db = std::abs(b.second - motion);
                      return da < db || (da == db && a.second < b.second);
                    });
  std::vector<int> candidates;
  for (size_t i = 0; i < keep; ++i) candidates.push_back(minima[i].second);
  for (int d : exactRowVotes(frame, canvas, window, kMinVotingRows, kVoteCandidates))
    if (std::find(candidates.begin(), candidates.end(), d) == candidates.end())
      candidates.push_back(d);
  OverlapVerdict best;
  for (const int d : candidates) {
    const OverlapVerdict v = judgeOverlap(frame, canvas, d);
    if (!v.agrees() || (std::abs(d - motion) > farLimit && !v.fitsExactly())) continue;
    // An overlap that carries nothing fits anywhere: only the motion may place the frame there.
    // Away from the motion, look-alike rows (list entries but for their labels) agree on most
    // rows; the rows that say where the frame is must not be the ones that disagree.
    if (std::abs(d - motion) > 1 &&
        (v.informative < kMinVotingRows ||
         (!v.fitsExactly() && v.closeMisfits * kLooseMisfitShare > v.informative)))
      continue;
    // Equal fits: one that holds at whole rows beats one read between rows, then the one
    // nearer the motion.
    const bool exact = v.fitsExactly(), bestExact = best.fitsExactly();
    const bool better =
        best.rows == 0 || v.closeMisfits < best.closeMisfits ||
        (v.closeMisfits == best.closeMisfits &&
         (exact != bestExact ? exact : std::abs(d - motion) < std::abs(*offset - motion)));
    if (better) {
      best = v;
      *offset = d;
    }
  }
  // Over rows that are flat but for a label now and then (list entries), the sums come out
  // alike for a whole stretch of shifts, and more placements tie with the last one kept than
  // were kept. When none of those fits exactly, the rest of the tie is tried for an exact fit,
  // nearest the motion first; most are ruled out within a few rows.
  if (!best.fitsExactly() && keep > 0 && keep < minima.size()) {
    const float cut = minima[keep - 1].first;
    std::vector<int> tied;
    for (size_t i = keep; i < minima.size(); ++i)
      if (minima[i].first <= cut) tied.push_back(minima[i].second);
    std::stable_sort(tied.begin(), tied.end(), [motion](int a, int b) {
      return std::abs(a - motion) < std::abs(b - motion);
    });
    for (const int d : tied) {
      const OverlapVerdict quick = judgeOverlap(frame, canvas, d, true);
      if (!quick.fitsExactly() || quick.informative < kMinVotingRows) continue;
      const OverlapVerdict v = judgeOverlap(frame, canvas, d);
      if (v.agrees() && (best.rows == 0 || v.closeMisfits < best.closeMisfits)) {
        best = v;
        *offset = d;
      }
      break;
    }
  }
  return best;
}

OverlapVerdict OffsetSearch::judgeNear(const FrameSignature& frame, const StitchCanvas& canvas,
                                       int center, int* offset, bool wholeRowsOnly)
{
  OverlapVerdict best = judgeOverlap(frame, canvas, center, wholeRowsOnly);
  *offset = center;
  for (int d : {center - 1, center + 1}) {
    if (best.fitsExactly()) break;
    const OverlapVerdict v = judgeOverlap(frame, canvas, d, wholeRowsOnly);
    if (v.rows > 0 && (best.rows == 0 || v.closeMisfits < best.closeMisfits)) {
      best = v;
      *offset = d;
    }
  }
  return best;
}

bool OffsetSearch::fitsFirmly(const FrameSignature& frame, const StitchCanvas& canvas, int offset)
{
  return overlapFitsExactly(frame, canvas, offset);
}

int OffsetSearch::rowsAboveMisfitTail(const FrameSignature& frame, const StitchCanvas& canvas,
                                      int offset, bool confirmedBand, int* informative)
{
  const int tail = misfitTail(frame, canvas, offset);
  if (tail >= frame.rows || tail < kMinExactRows) return -1;
  if (confirmedBand && offset + tail >= unconfirmedLo && offset + tail < unconfirmedHi) return -1;
  upper.cols = frame.cols;
  upper.rows = tail;
  upper.cellWidth = frame.cellWidth;
  upper.luma.assign(frame.luma.begin(), frame.luma.begin() + ptrdiff_t(tail) * frame.cols);
  upper.rowActivity.assign(frame.rowActivity.begin(), frame.rowActivity.begin() + tail);
  upper.activityPrefix.assign(frame.activityPrefix.begin(),
                              frame.activityPrefix.begin() + tail + 1);
  return fitsAtWholeRows(upper, canvas, offset, informative) ? tail : -1;
}

bool OffsetSearch::fitsAtWholeRows(const FrameSignature& frame, const StitchCanvas& canvas,
                                   int offset, int* informative)
{
  const OverlapVerdict v = judgeOverlap(frame, canvas, offset, true);
  if (informative) *informative = v.informative;
  return v.rows >= kMinExactRows && v.informative >= kMinVotingRows && v.fitsExactly();
}

}  // namespace dravik
