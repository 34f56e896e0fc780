// What follows a found placement: the motion it is measured against, the checks of its slices
// and the sub-row shift.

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

// Scrolling back up is the one move that takes rows away: the matcher cuts the canvas below a
// frame that sits above its end. Rows that repeat (table rows) or carry nothing (a blank page)
// fit a few rows back as well as where the page really went; two such frames in a row would
// cut good rows. Of two placements that fit alike, the one that keeps the direction of the
// scroll is the likelier, and the evidence for going back is only as good as the difference.
bool OffsetSearch::settleAboveEnd(const FrameSignature& frame, const StitchCanvas& canvas,
                                  const Window& window, int predicted, OffsetEstimate& estimate,
                                  OverlapVerdict* verdict)
{
  const int H = frame.rows;
  const int end = canvas.end();
  if (estimate.offset + H >= end - kCanvasEndReach) return false;
  const OverlapVerdict here = judgeOverlap(frame, canvas, estimate.offset);
  const Window reaching{std::max(window.lo, end - H - kCanvasEndReach),
                        std::min(window.hi, end - kMinOverlapRows)};
  if (reaching.lo <= reaching.hi) {
    const int motion = predicted + (hasStep ? lastStep : 0);
    int offset = motion;
    OverlapVerdict rival;
    if (here.fitsExactly()) {
      // Only another exact fit is a rival, and most placements are ruled out within a few
      // rows; the column sums cannot rank them, repeated rows give many placements equal sums.
      std::vector<int> nearest;
      for (int d = reaching.lo; d <= reaching.hi; ++d) nearest.push_back(d);
      std::stable_sort(nearest.begin(), nearest.end(), [motion](int a, int b) {
        return std::abs(a - motion) < std::abs(b - motion);
      });
      for (int d : nearest) {
        const OverlapVerdict v = judgeOverlap(frame, canvas, d, true);
        if (v.fitsExactly()) {
          rival = v;
          offset = d;
          break;
        }
      }
    } else {
      const int farLimit = farScanLimit(H);
      rival = scanWindow(frame, canvas, reaching, motion, farLimit, &offset);
    }
    // A rival must rest on about as many rows that carry something: a blank stretch at the
    // end fits any frame whose top is blank, and says nothing against rows that match.
    if (rival.rows > 0 && rival.closeMisfits <= here.closeMisfits &&
        rival.informative * 2 >= here.informative) {
      if (hasStep && lastStep > 0) {
        placeAt(frame, estimate, offset);
        *verdict = rival;
      }
      return false;
    }
  }
  return here.informative >= kMinExactRows &&
         here.closeMisfits * kExactMisfitShare <= here.informative;
}

// Read between rows, a placement a row off the true one may fit closely enough to pass (a step
// that changed by a row, placed by the motion or picked from the column sums); where the page
// moved by whole rows, the neighbour that fits at whole rows is where it is.
bool OffsetSearch::preferWholeRowNeighbour(const FrameSignature& frame, const StitchCanvas& canvas,
                                           OffsetEstimate& estimate, OverlapVerdict* verdict)
{
  for (const int d : {estimate.offset - 1, estimate.offset + 1}) {
    const OverlapVerdict whole = judgeOverlap(frame, canvas, d, true);
    if (whole.informative > 0 && whole.fitsExactly()) {
      placeAt(frame, estimate, d);
      *verdict = judgeOverlap(frame, canvas, d);
      return true;
    }
  }
  return false;
}

void OffsetSearch::noteStep(const OffsetEstimate& estimate, int predicted, bool acrossRefused)
{
  if (!acrossRefused || !hasStep)
    lastFineStep = (estimate.offset - estimate.subRow) - (predicted - lastSubRow);
  lastSubRow = estimate.subRow;
}

void OffsetSearch::followFineMotion(OffsetEstimate& estimate, int predicted) const
{
  const double placed = predicted - lastSubRow + lastFineStep;
  const int whole = int(std::lround(placed));
  // Only the fraction: the whole rows were judged on the overlap.
  if (std::abs(whole - estimate.offset) > 1) return;
  const int delta = whole - estimate.offset;
  estimate.offset = whole;
  for (SliceCheck& s : estimate.slices) s.offset += delta;
  estimate.subRow = whole - placed;
}

void OffsetSearch::refineByOverlap(const FrameSignature& frame, const StitchCanvas& canvas,
                                   OffsetEstimate& estimate)
{
  const int center = estimate.offset;
  const int first = std::max(canvas.top - center + 1, 0);
  const int last = std::min(canvas.end() - center - 2, frame.rows);
  if (last - first < 32) return;
  // Blank rows fit every reading alike and would only dilute the error.
  rowSpread.clear();
  for (int i = first; i < last; ++i) {
    rowSpread.push_back(
        uint16_t(greySpan(frame.luma.data() + size_t(i) * size_t(frame.cols), frame.cols)));
  }
  double bestError = -1.0;
  double bestPos = center;
  std::vector<uint32_t> kept;
  for (int d = center - 1; d <= center + 1; ++d) {
    for (int q = -3; q <= 3; ++q) {
      rowErrorsShifted(frame, canvas, d, first, last, q);
      kept.clear();
      for (size_t i = 0; i < rowErrors.size(); ++i)
        if (rowErrors[i] != kUnknownRow && rowSpread[i] >= kFlatSpread)
          kept.push_back(rowErrors[i]);
      if (kept.size() < 32) continue;
      // The best three quarters: a part that moves on its own does not pull the estimate.
      const size_t k = kept.size() * 3 / 4;
      std::nth_element(kept.begin(), kept.begin() + ptrdiff_t(k), kept.end());
      uint64_t sum = 0;
      for (size_t i = 0; i < k; ++i) sum += kept[i];
      const double error = double(sum) / double(std::max<size_t>(k, 1));
      if (bestError < 0 || error < bestError) {
        bestError = error;
        bestPos = d + q / 4.0;
      }
    }
  }
  const int whole = int(std::lround(bestPos));
  const int delta = whole - estimate.offset;
  estimate.offset = whole;
  for (SliceCheck& s : estimate.slices) s.offset += delta;
  estimate.subRow = whole - bestPos;
}

// A placement decided on the whole overlap rather than on slices: every slice follows it.
void OffsetSearch::placeAt(const FrameSignature& frame, OffsetEstimate& estimate, int offset) const
{
  estimate.offset = offset;
  estimate.agreeingSlices = estimate.flatSlices = estimate.movingSlices =
      estimate.unreliableSlices = 0;
  for (SliceCheck& s : estimate.slices) {
    s.offset = offset;
    s.inferred = false;
    s.sliceClass = s.texture < kFlatTexture ? SliceFlat : SliceAgreeing;
    ++(s.sliceClass == SliceFlat ? estimate.flatSlices : estimate.agreeingSlices);
  }
  if (estimate.slices.empty()) {
    for (int s = 0; s < frame.rows; s += kSliceRows) {
      SliceCheck check;
      check.sliceTop = s;
      check.sliceRows = std::min(kSliceRows, frame.rows - s);
      check.offset = offset;
      check.sliceClass = SliceAgreeing;
      estimate.slices.push_back(check);
    }
    estimate.agreeingSlices = estimate.sliceCount = int(estimate.slices.size());
  }
}

void OffsetSearch::checkSlices(const FrameSignature& frame, const StitchCanvas& canvas,
                               OffsetEstimate& estimate, int median)
{
  const int H = frame.rows;
  const int W = frame.cols;
  const int canvasEnd = canvas.top + canvas.rows;
  for (int s = 0; s < H; s += kSliceRows) {
    const int e = std::min(s + kSliceRows, H);
    const int len = e - s;
    SliceCheck check;
    check.sliceTop = s;
    check.sliceRows = len;
    check.offset = median;
    check.texture =
        float(double(frame.activityPrefix[size_t(e)] - frame.activityPrefix[size_t(s)]) /
              double(std::max(len * W, 1)));

    projectFrame(frame, s, e);
    const int overlap = std::min(canvasEnd - median, e) - std::max(s, canvas.top - median);
    bool scored = false;
    float bestScore = 0.0f;
    int bestOffset = median;
    if (overlap >= 16) {
      const int minOverlap = std::max(3 * overlap / 4, 16);
      sliceCandidates.clear();
      for (int d = median - kSliceRows; d <= median + kSliceRows; ++d) {
        const int u0 = std::max(s, canvas.top - d);
        const int u1 = std::min(canvasEnd - d, e);
        if (u1 - u0 < minOverlap || !inProjection(u0 + d, u1 + d) ||
            !canvas.allKnown(u0 + d, u1 + d))
          continue;
        const uint64_t sad = projectionDistance(u0 - s, u1 - s, u0 + d, u1 + d);
        sliceCandidates.emplace_back(float(double(sad) / double(int64_t(u1 - u0) * groupCount)),
                                     d);
      }
      std::sort(sliceCandidates.begin(), sliceCandidates.end(), byScoreThenValue);
      if (sliceCandidates.size() > 8) sliceCandidates.resize(8);
      const bool hasMedian =
          std::any_of(sliceCandidates.begin(), sliceCandidates.end(),
                      [&](const std::pair<float, int>& c) { return c.second == median; });
      if (!hasMedian) sliceCandidates.emplace_back(1.0e9f, median);
      double bestFull = 0.0;
      for (const auto& cand : sliceCandidates) {
        const float f = fineScore(canvas, frame, s, s + cand.second, len, 16);
        if (f >= 0.0f && (!scored || betterFine(f, lastFullError, bestScore, bestFull))) {
          scored = true;
          bestScore = f;
          bestFull = lastFullError;
          bestOffset = cand.second;
        }
      }
    }
    if (scored) {
      check.offset = bestOffset;
      check.score = bestScore;
      check.confidence = std::clamp(1.0f - bestScore / 32.0f, 0.0f, 1.0f);
    } else {
      check.score = -2.0f;
      check.confidence = float(estimate.quality);
      check.sliceClass = SliceAgreeing;
      check.inferred = true;
    }
    estimate.slices.push_back(check);
  }
  estimate.sliceCount = int(estimate.slices.size());
}

void OffsetSearch::measureSubRow(const FrameSignature& frame, const StitchCanvas& canvas,
                                 OffsetEstimate& estimate) const
{
  int runTop = 0, runLen = 0;
  int curTop = 0, curLen = 0;
  bool inRun = false;
  for (const SliceCheck& s : estimate.slices) {
    if (s.sliceClass == SliceAgreeing) {
      if (!inRun) {
        inRun = true;
        curTop = s.sliceTop;
      }
      curLen = s.sliceTop + s.sliceRows - curTop;
      if (curLen > runLen) {
        runLen = curLen;
        runTop = curTop;
      }
    } else {
      inRun = false;
    }
  }
  // Only rows that lie on the canvas can be compared: when the frame brings in more new rows
  // than it overlaps, the run of agreeing slices reaches into rows the canvas does not have.
  const int runEnd = std::min(runTop + runLen, canvas.end() - estimate.offset);
  runTop = std::max(runTop, canvas.top - estimate.offset);
  runLen = runEnd - runTop;
  while (runLen >= 32 &&
         !canvas.allKnown(runTop + estimate.offset, runTop + estimate.offset + runLen))
    runLen /= 2;
  if (runLen < 32) return;
  const int n = std::min(runLen, kMaxSubRowSamples);
  const int canvasRow = runTop + estimate.offset;
  if (!canvas.allKnown(canvasRow, canvasRow + n)) return;

  std::vector<float> shifts;
  std::vector<float> a(static_cast<size_t>(n)), b(static_cast<size_t>(n));
  const int step = groupWidth * 4;
  for (int x = 0; x < frame.cols && int(shifts.size()) < kMaxSubRowColumns; x += step) {
    double mean = 0.0;
    for (int i = 0; i < n; ++i) {
      a[size_t(i)] = frame.grey(runTop + i, x);
      mean += a[size_t(i)];
    }
    mean /= n;
    double variance = 0.0;
    for (int i = 0; i < n; ++i) variance += (a[size_t(i)] - mean) * (a[size_t(i)] - mean);
    if (variance / n < 40.0) continue;
    for (int i = 0; i < n; ++i) b[size_t(i)] = canvas.rowCells(canvasRow + i)[x];
    // A column equal row for row is not shifted: its correlation peaks at 0 (to rounding), and
    // on a page scrolled by whole rows nearly every column is, at a transform per column.
    if (a == b) {
      shifts.push_back(0.0f);
      continue;
    }
    const double shift = phaseCorrelate(a, b);
    if (std::fabs(shift) < 1.0) shifts.push_back(float(shift));
  }
  if (shifts.size() < 8) return;
  std::sort(shifts.begin(), shifts.end());
  const size_t k = shifts.size();
  const float m = shifts[k / 2];
  std::vector<float> deviations(k);
  for (size_t i = 0; i < k; ++i) deviations[i] = std::fabs(shifts[i] - m);
  std::sort(deviations.begin(), deviations.end());
  // A shift the composition would not resample by is a whole-row placement; measured on rows
  // that changed since (a menu over the rows the last frame brought in), it is noise.
  if (deviations[k / 2] <= 0.6f && std::fabs(double(m)) >= kMinSubRowShift) estimate.subRow = m;
}

void OffsetSearch::notePlacement(const OffsetEstimate& estimate, int predicted, bool acrossRefused)
{
  const int step = estimate.offset - predicted;
  if (step != 0 && (!acrossRefused || !hasStep)) noteBelievedStep(step);
  noteStep(estimate, predicted, acrossRefused);
}

OffsetEstimate OffsetSearch::placeConfirmed(const FrameSignature& frame,
                                            const StitchCanvas& canvas, int offset, int predicted)
{
  OffsetEstimate estimate;
  if (frame.rows < kMinFrameRows || frame.cols != canvas.stride) return estimate;
  int near = offset;
  const OverlapVerdict verdict = judgeNear(frame, canvas, offset, &near, false);
  // The later frame vouches for the step, not for the rows: the overlap must be as long and
  // carry as much as an exact fit needs, and agree on most rows that say anything.
  if (!verdict.agrees() || verdict.agreeing < kMinVotingRows ||
      !overlapTextured(frame, canvas, near))
    return estimate;
  placeAt(frame, estimate, near);
  measureSubRow(frame, canvas, estimate);
  if (estimate.subRow == 0.0 && !verdict.fitsExactly()) {
    const OverlapVerdict whole = judgeOverlap(frame, canvas, estimate.offset);
    if (whole.strictMisfits * 2 > whole.informative) refineByOverlap(frame, canvas, estimate);
  }
  if (estimate.offset != predicted) noteBelievedStep(estimate.offset - predicted);
  noteStep(estimate, predicted, false);
  estimate.score = 0.0;
  estimate.found = true;
  return estimate;
}

OffsetEstimate OffsetSearch::placeAtPace(const FrameSignature& frame, const StitchCanvas& canvas,
                                         int offset, double subRow)
{
  OffsetEstimate estimate;
  if (frame.rows < kMinFrameRows || frame.cols != canvas.stride) return estimate;
  if (!judgeOverlap(frame, canvas, offset, false, subRow != 0.0).agrees()) return estimate;
  placeAt(frame, estimate, offset);
  estimate.subRow = subRow;
  estimate.score = 0.0;
  estimate.found = true;
  return estimate;
}

}  // namespace dravik
