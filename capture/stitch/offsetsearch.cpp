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

void OffsetSearch::reset()
{
  projBase = projEnd = groupCount = 0;
  lastStep = 0;
  hasStep = false;
  steadySteps = 0;
  lastFineStep = lastSubRow = 0.0;
  unconfirmedLo = unconfirmedHi = 0;
  groupWidth = 1;
  canvasProjection.clear();
  coarseScores.clear();
}

bool OffsetSearch::projectCanvas(const StitchCanvas& canvas, int lo, int hi)
{
  if (canvas.stride < 1 || canvas.rows < 1 || lo >= hi) return false;
  projBase = lo;
  projEnd = hi;
  groupCount = (canvas.stride + 3) / 4;
  groupWidth = 4;
  const size_t groups = size_t(groupCount);
  canvasProjection.assign(size_t(hi - lo + 1) * groups, 0);
  for (int r = lo; r < hi; ++r) {
    const uint32_t* before = canvasProjection.data() + size_t(r - lo) * groups;
    uint32_t* after = canvasProjection.data() + size_t(r - lo + 1) * groups;
    if (canvas.isKnown(r))
      addGroupSums(canvas.rowCells(r), canvas.stride, before, after);
    else
      std::copy(before, before + groups, after);
  }
  return true;
}

void OffsetSearch::projectFrame(const FrameSignature& frame, int lo, int hi)
{
  const size_t groups = size_t(groupCount);
  frameProjection.assign(size_t(hi - lo + 1) * groups, 0);
  for (int r = lo; r < hi; ++r)
    addGroupSums(frame.luma.data() + size_t(r) * size_t(frame.cols), frame.cols,
                 frameProjection.data() + size_t(r - lo) * groups,
                 frameProjection.data() + size_t(r - lo + 1) * groups);
}

uint64_t OffsetSearch::projectionDistance(int frameLo, int frameHi, int canvasLo,
                                          int canvasHi) const
{
  // A group's sum over a stretch of rows is at most 4 * 255 per row, so for any stretch that a
  // frame can span the sums and their difference stay well inside 32 bits; kept there, the
  // loop runs four groups per vector instruction.
  const uint32_t* fLo = frameProjection.data() + size_t(frameLo) * size_t(groupCount);
  const uint32_t* fHi = frameProjection.data() + size_t(frameHi) * size_t(groupCount);
  const uint32_t* cLo = canvasProjection.data() + size_t(canvasLo - projBase) * size_t(groupCount);
  const uint32_t* cHi = canvasProjection.data() + size_t(canvasHi - projBase) * size_t(groupCount);
  uint64_t sad = 0;
  for (int g = 0; g < groupCount; ++g) {
    const int32_t d = int32_t(fHi[g] - fLo[g]) - int32_t(cHi[g] - cLo[g]);
    sad += uint32_t(d < 0 ? -d : d);
  }
  return sad;
}

int OffsetSearch::chooseBand(const FrameSignature& frame, int lo, int hi, int height) const
{
  const int first = std::max(lo, 0);
  const int last = std::min(frame.rows, hi) - height;
  if (last < first || height < 1) return -1;
  int best = -1;
  uint64_t bestActivity = 0;
  for (int p = first; p <= last; ++p) {
    const uint64_t activity =
        frame.activityPrefix[size_t(p + height)] - frame.activityPrefix[size_t(p)];
    if (best < 0 || activity > bestActivity) {
      best = p;
      bestActivity = activity;
    }
  }
  const double perCell = double(bestActivity) / (double(std::max(frame.cols, 1)) * height);
  return perCell < 3.0 ? -1 : best;
}

float OffsetSearch::fineScore(const StitchCanvas& canvas, const FrameSignature& frame,
                              int frameRow, int canvasRow, int height, int minRows)
{
  const int width = frame.cols;
  if (width < 1 || height < 1) return -1.0f;
  const int i0 = std::max(canvas.top - canvasRow, 0);
  const int i1 = std::min(canvas.top + canvas.rows - canvasRow, height);
  if (i1 - i0 < minRows || !canvas.allKnown(canvasRow + i0, canvasRow + i1)) return -1.0f;
  rowErrors.clear();
  for (int i = i0; i < i1; ++i) {
    const uint8_t* f = frame.luma.data() + size_t(frameRow + i) * size_t(width);
    const uint8_t* c = canvas.rowCells(canvasRow + i);
    uint32_t sum = 0;
    for (int x = 0; x < width; ++x) sum += uint32_t(std::abs(int(f[x]) - int(c[x])));
    // Kept in 1/256 grey levels: whole levels would make a placement one row off score
    // the same 0 as the true one wherever rows change by less than a level per cell
    // (wide frames, smooth photos), and the tie would then go to the wrong row.
    rowErrors.push_back(uint32_t(uint64_t(sum) * kErrorScale / uint32_t(width)));
  }
  const size_t n = rowErrors.size();
  const size_t k = std::max<size_t>(2 * n / 3, 1);
  // Only which rows are the k best matters, not their order.
  std::nth_element(rowErrors.begin(), rowErrors.begin() + ptrdiff_t(k - 1), rowErrors.end());
  uint64_t total = 0;
  for (size_t i = 0; i < k; ++i) total += rowErrors[i];
  uint64_t all = total;
  for (size_t i = k; i < n; ++i) all += rowErrors[i];
  lastFullError = double(all) / double(n) / kErrorScale;
  return float(double(total) / double(k) / kErrorScale);
}

AnchorEstimate OffsetSearch::locateBand(const FrameSignature& frame, const StitchCanvas& canvas,
                                        const Window& window, int pos, int height)
{
  AnchorEstimate none;
  const int H = frame.rows;
  const int lo = window.lo;
  const int hi = window.hi;
  const int minRow = lo - kMarginAbove;
  const int maxRow = hi + H + kMarginBelow;
  projectFrame(frame, pos, pos + height);

  // Coarse: column-group projections of the band against every placement in the window.
  const int count = hi - lo + 1;
  coarseScores.assign(size_t(count), kUnscored);
  bool anyScored = false;
  for (int j = 0; j < count; ++j) {
    const int c = pos + lo + j;
    const int i0 = std::max(canvas.top - c, 0);
    const int i1 = std::min(canvas.top + canvas.rows - c, height);
    const int valid = i1 - i0;
    if (valid < 32 || c + i0 < minRow || c + i1 > maxRow || !canvas.allKnown(c + i0, c + i1))
      continue;
    const uint64_t sad = projectionDistance(i0, i1, c + i0, c + i1);
    coarseScores[size_t(j)] = int64_t(uint64_t(height) * sad / uint64_t(valid));
    anyScored = true;
  }
  if (!anyScored) return none;

  std::vector<std::pair<int64_t, int>> minima;
  int64_t best = kUnscored;
  int bestIndex = -1;
  for (int j = 0; j < count; ++j) {
    const int64_t s = coarseScores[size_t(j)];
    if (s == kUnscored) continue;
    if (s < best) {
      best = s;
      bestIndex = j;
    }
    const int64_t left = j > 0 ? coarseScores[size_t(j - 1)] : kUnscored;
    const int64_t right = j + 1 < count ? coarseScores[size_t(j + 1)] : kUnscored;
    if (s <= left && s <= right) minima.emplace_back(s, j);
  }
  if (minima.empty()) minima.emplace_back(best, bestIndex);
  std::sort(minima.begin(), minima.end());

  std::vector<int> picks;
  for (const auto& m : minima) {
    if (int(picks.size()) >= kMaxPicks) break;
    const bool near = std::any_of(picks.begin(), picks.end(),
                                  [&](int p) { return std::abs(p - m.second) <= kPickSpacing; });
    if (!near) picks.push_back(m.second);
  }

  // Fine: full grey difference at the picked placements, then +-4 rows around the best few.
  auto inBounds = [&](int c) { return c + height >= minRow && c <= maxRow; };
  bandCandidates.clear();
  for (int index : picks) {
    const int c = pos + lo + index;
    if (!inBounds(c)) continue;
    const float f = fineScore(canvas, frame, pos, c, height, 32);
    if (f >= 0.0f) bandCandidates.emplace_back(f, c);
  }
  std::sort(bandCandidates.begin(), bandCandidates.end(), byScoreThenValue);

  bool haveBest = false;
  float bestScore = 0.0f;
  double bestFull = 0.0;
  int bestRow = 0;
  const size_t refined = std::min<size_t>(kRefined, bandCandidates.size());
  for (size_t i = 0; i < refined; ++i) {
    const int row = bandCandidates[i].second;
    for (int d = -kRefineReach; d <= kRefineReach; ++d) {
      const int r = row + d;
      if (!inBounds(r)) continue;
      const float f = fineScore(canvas, frame, pos, r, height, 32);
      if (f >= 0.0f && (!haveBest || betterFine(f, lastFullError, bestScore, bestFull))) {
        haveBest = true;
        bestScore = f;
        bestFull = lastFullError;
        bestRow = r;
      }
    }
  }
  if (!haveBest || bestScore > kMaxBandScore) return none;
  // The band was chosen for its texture, but only its rows that lie on the canvas were
  // compared; when those are blank, a perfect score says nothing about where it belongs.
  {
    const int i0 = std::max(canvas.top - bestRow, 0);
    const int i1 = std::min(canvas.top + canvas.rows - bestRow, height);
    const uint64_t activity =
        frame.activityPrefix[size_t(pos + i1)] - frame.activityPrefix[size_t(pos + i0)];
    if (double(activity) / (double(std::max(frame.cols, 1)) * std::max(i1 - i0, 1)) < 3.0)
      return none;
  }

  // A repeated pattern (list rows, table stripes) matches in several places: demand that the
  // best placement is clearly better than any other one more than 24 rows away.
  double distinctness = 1.0;
  for (const auto& cand : bandCandidates) {
    if (std::abs(cand.second - bestRow) > kPickSpacing) {
      const double rival = std::max(double(cand.first), 1e-6);
      distinctness = (rival - bestScore) / rival;
      // Two placements with the same score, even a perfect 0 (blank rows match blank
      // rows anywhere), are not told apart by it; the error over all rows decides.
      if (cand.first == bestScore &&
          fineScore(canvas, frame, pos, cand.second, height, 32) >= 0.0f) {
        const double rivalFull = std::max(lastFullError, 1e-6);
        distinctness = (rivalFull - bestFull) / rivalFull;
      }
      break;
    }
  }
  if (distinctness < double(0.1f) || (bestScore > 5.0f && distinctness < 0.5)) return none;

  const int offset = bestRow - pos;
  if (!crossCheck(frame, canvas, pos, height, offset) &&
      !judgeOverlap(frame, canvas, offset).agrees())
    return none;

  AnchorEstimate a;
  a.found = true;
  a.offset = offset;
  a.bandTop = pos;
  a.bandRows = height;
  a.score = bestScore;
  a.distinctness = distinctness;
  a.quality = std::max(1.0 - bestScore / 64.0, 0.0);
  a.weight = std::max(std::max(1.0 - bestScore / 5.0, 0.0), 0.05) * std::max(distinctness, 0.05);
  return a;
}

OffsetEstimate OffsetSearch::findOffset(const FrameSignature& frame, const StitchCanvas& canvas,
                                        int predicted, int failures)
{
  OffsetEstimate estimate;
  const int H = frame.rows;
  const int W = frame.cols;
  if (canvas.stride < 1 || canvas.rows < 1 || H < kMinFrameRows || W < 1 || W != canvas.stride)
    return estimate;

  // Window: after each rejected frame the search looks twice as far, up to a fixed budget.
  const int mult = 1 << std::clamp(failures, 0, 3);
  const int64_t range = int64_t(std::max(H - kMinOverlapRows, 96)) * mult;
  Window window{int(predicted - range), int(predicted + range)};
  if (2 * range + H + 98 > kWindowLimit) {
    const int half = (kWindowLimit - H - 98) / 2;
    if (half <= 96) return estimate;
    window = {predicted - half, predicted + half};
  }
  const int lo = window.lo;
  const int hi = window.hi;
  if (!projectCanvas(canvas, lo - kMarginAbove - kSliceReach, hi + H + kMarginBelow + kSliceReach))
    return estimate;

  // Anchor bands, one per frame region, tallest band height first.
  const int regions[3][2] = {{0, H}, {0, H / 3 > 128 ? H / 3 : H}, {2 * H / 3, H}};
  AnchorEstimate anchors[3];
  for (int k = 0; k < 3; ++k) {
    for (int h : kBandHeights) {
      int rlo = regions[k][0], rhi = regions[k][1];
      if (rhi - rlo < h) {
        rlo = 0;
        rhi = H;
      }
      const int pos = chooseBand(frame, rlo, rhi, h);
      if (pos < 0 || pos + h > H) continue;
      bool repeated = false;
      for (int e = 0; e < k; ++e)
        repeated |= anchors[e].found && anchors[e].bandTop == pos && anchors[e].bandRows == h;
      if (repeated) continue;
      anchors[k] = locateBand(frame, canvas, window, pos, h);
      if (anchors[k].found) break;
    }
  }

  // The three regions pick the most textured band they hold; when the view's blank part is
  // the one still on the canvas, all three bands lie in newly scrolled-in rows and nothing
  // can match. Only then, look for a band among the rows that the expected motion keeps on
  // the canvas, under the same acceptance tests.
  if (!anchors[0].found && !anchors[1].found && !anchors[2].found) {
    const int expected = predicted + (hasStep ? lastStep : 0);
    const int ovTop = std::max(canvas.top - expected, 0);
    const int ovEnd = std::min(canvas.top + canvas.rows - expected, H);
    for (int h : kBandHeights) {
      const int pos = chooseBand(frame, ovTop, ovEnd, h);
      if (pos < 0) continue;
      anchors[0] = locateBand(frame, canvas, window, pos, h);
      if (anchors[0].found) break;
    }
  }

  // Vote: the offset with the largest summed weight of bands within 3 rows.
  int winner = -1;
  double bestSupport = 0.0;
  for (int a = 0; a < 3; ++a) {
    if (!anchors[a].found) continue;
    double support = 0.0;
    for (const AnchorEstimate& b : anchors)
      if (b.found && std::abs(b.offset - anchors[a].offset) <= kAgreeRows) support += b.weight;
    if (winner < 0 || support > bestSupport) {
      winner = a;
      bestSupport = support;
    }
  }
  if (winner < 0) return placeByMotion(frame, canvas, window, predicted, failures);
  std::vector<int> offsets;
  double scoreSum = 0.0;
  for (const AnchorEstimate& b : anchors) {
    if (!b.found || std::abs(b.offset - anchors[winner].offset) > kAgreeRows) continue;
    offsets.push_back(b.offset);
    scoreSum += b.score;
    estimate.distinctness = std::max(estimate.distinctness, b.distinctness);
    estimate.quality = std::max(estimate.quality, b.quality);
  }
  std::sort(offsets.begin(), offsets.end());
  estimate.agreeingBands = int(offsets.size());
  const int median = offsets[offsets.size() / 2];
  estimate.score = scoreSum / double(offsets.size());

  checkSlices(frame, canvas, estimate, median);

  // Consensus of the reliable slices: the offset with the most confidence within one row.
  std::vector<std::pair<int, float>> reliable;
  for (const SliceCheck& s : estimate.slices)
    if (s.texture >= kFlatTexture && s.confidence >= kReliableConfidence)
      reliable.emplace_back(s.offset, s.confidence);
  std::sort(reliable.begin(), reliable.end());
  // Neighbouring offsets share their support, so one stray slice a row off ties with the
  // majority; the tie goes to the offset with more confidence of its own.
  int consensus = median;
  double best = -1.0;
  double bestOwn = -1.0;
  for (const auto& p : reliable) {
    double support = 0.0;
    double own = 0.0;
    for (const auto& q : reliable) {
      if (std::abs(q.first - p.first) <= 1) support += q.second;
      if (q.first == p.first) own += q.second;
    }
    const bool tie = std::fabs(support - best) <= 1e-9;
    if (support > best + 1e-9 || (tie && own > bestOwn + 1e-9)) {
      best = support;
      bestOwn = own;
      consensus = p.first;
    }
  }
  estimate.offset = consensus;
  for (SliceCheck& s : estimate.slices) {
    if (s.inferred) s.offset = consensus;
    // A slice whose rows on the canvas are blank fits several offsets equally well; when
    // it fits the consensus as well as its own pick, it follows the page instead of
    // tearing a row out of it (or being dropped as a moving part).
    if (!s.inferred && s.offset != consensus && s.score >= 0.0f) {
      const float atConsensus =
          fineScore(canvas, frame, s.sliceTop, s.sliceTop + consensus, s.sliceRows, 16);
      if (atConsensus >= 0.0f && atConsensus <= s.score) s.offset = consensus;
    }
    if (s.inferred)
      s.sliceClass = SliceAgreeing;
    else if (s.texture < kFlatTexture)
      s.sliceClass = SliceFlat;
    else if (s.confidence < kReliableConfidence)
      s.sliceClass = SliceUnreliable;
    else if (std::abs(s.offset - consensus) > kAgreeRows)
      s.sliceClass = SliceMoving;
    else
      s.sliceClass = SliceAgreeing;
    switch (s.sliceClass) {
      case SliceFlat:
        ++estimate.flatSlices;
        break;
      case SliceAgreeing:
        ++estimate.agreeingSlices;
        break;
      case SliceMoving:
        ++estimate.movingSlices;
        break;
      default:
        ++estimate.unreliableSlices;
        break;
    }
  }

  // While the page scrolls forwards, a backward jitter of a few rows is not believed.
  if (lastStep > 0 && consensus < predicted && predicted - consensus <= 4) {
    for (SliceCheck& s : estimate.slices) {
      if (s.sliceClass == SliceAgreeing && s.offset < predicted && predicted - s.offset <= 4)
        s.offset = predicted;
    }
    estimate.offset = predicted;
  }
  bool exactFit = false;
  bool blankOverlap = false;
  settlePlacement(frame, canvas, window, predicted, estimate, &exactFit, &blankOverlap);
  // Only a believed step feeds the motion model: a refused one would let the next wrong
  // estimate, just as far off, pass as plausible. A step taken over refused frames (a menu
  // open over the view) spans several frames' motion, or none if the user paused: it says
  // nothing of the speed, and over repeated rows the next frame would be put that far on.
  const int step = estimate.offset - predicted;
  if (step != 0 && estimate.plausible && (failures == 0 || !hasStep)) noteBelievedStep(step);

  measureSubRow(frame, canvas, estimate);
  // Most rows equal to the canvas at whole rows: the page moved by whole rows and the rest
  // changed (pictures that loaded, a moving part); read between rows, those would only pull the
  // frame half a row off.
  if (estimate.subRow == 0.0 && !exactFit && estimate.plausible) {
    const OverlapVerdict whole = judgeOverlap(frame, canvas, estimate.offset);
    if (whole.strictMisfits * 2 > whole.informative) refineByOverlap(frame, canvas, estimate);
  }
  if (estimate.subRow == 0.0 && blankOverlap) followFineMotion(estimate, predicted);
  if (estimate.plausible) noteStep(estimate, predicted, failures > 0);
  estimate.found = true;
  return estimate;
}

}  // namespace dravik
