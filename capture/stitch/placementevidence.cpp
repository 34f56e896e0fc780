#include "capture/stitch/placementevidence.h"

#include "capture/stitch/offsetsearchtuning.h"
#include "capture/stitch/stitchlog.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace dravik {

namespace {

// The fewest rows a placement must share with the canvas to be weighed: fewer say nothing of
// where a frame is, even when they fit.
constexpr int kMinSharedRows = 16;
// Rows nearer the expected step by this much (and twice as near) single a placement out.
constexpr int kSingledOutMargin = 8;
// How far (in rows) a step may lie from what the notches measured and still be theirs.
constexpr int kNotchReach = 2;

// Rows equal give or take a grey level on average: the tolerance every exact fit is judged by.
bool rowsEqual(const uint8_t* a, const uint8_t* b, int n)
{
  uint32_t sum = 0;
  const uint32_t most = uint32_t(n);
  for (int x = 0; x < n; ++x) {
    sum += uint32_t(std::abs(int(a[x]) - int(b[x])));
    if (sum > most) return false;
  }
  return true;
}

}  // namespace

void PlacementEvidence::hashFrame(const FrameSignature& frame, const OffsetEstimate& estimate)
{
  const size_t rows = size_t(frame.rows);
  framePrint.resize(rows);
  frameInk.assign(rows, 0);
  frameSkipped.assign(rows, 0);
  for (int i = 0; i < frame.rows; ++i)
    framePrint[size_t(i)] =
        cellsPrint(frame.luma.data() + size_t(i) * size_t(frame.cols), frame.cols);
  // A row like the rows beside it (blank, or inside a band of one look, or one of a stripe's
  // columns) fits a row further as well: it tells nothing of where it lies.
  for (size_t i = 0; i < rows; ++i)
    frameInk[i] = (i > 0 && framePrint[i - 1] != framePrint[i]) ||
                  (i + 1 < rows && framePrint[i + 1] != framePrint[i]);
  // What the search found not to scroll with the page: slices that moved on their own, and the
  // rows below a menu opened over the view.
  for (const SliceCheck& slice : estimate.slices) {
    if (slice.sliceClass != SliceMoving) continue;
    const int end = std::min(slice.sliceTop + slice.sliceRows, frame.rows);
    for (int i = std::max(slice.sliceTop, 0); i < end; ++i) frameSkipped[size_t(i)] = 1;
  }
  for (int i = std::max(std::min(estimate.pageRowEnd, frame.rows), 0); i < frame.rows; ++i)
    frameSkipped[size_t(i)] = 1;
}

void PlacementEvidence::hashCanvas(const StitchCanvas& canvas, int lo, int hi)
{
  lo = std::max(lo, canvas.top);
  hi = std::max(std::min(hi, canvas.end()), lo);
  canvasBase = lo;
  const size_t rows = size_t(hi - lo);
  canvasPrint.resize(rows);
  canvasState.resize(rows);
  for (int c = lo; c < hi; ++c) {
    const size_t k = size_t(c - lo);
    // Rows read between rows are resampled: no whole-row comparison can judge them.
    const uint8_t cellsRead = canvas.cellsFlag(c);
    if (cellsRead != 1) {
      canvasState[k] = cellsRead == 0 ? 2 : 3;
      continue;
    }
    canvasPrint[k] = canvas.rowPrint(c);
    canvasState[k] = 0;
  }
  for (size_t k = 0; k < rows; ++k) {
    if (canvasState[k] >= 2) continue;
    const bool above = k > 0 && canvasState[k - 1] < 2 && canvasPrint[k - 1] != canvasPrint[k];
    const bool below =
        k + 1 < rows && canvasState[k + 1] < 2 && canvasPrint[k + 1] != canvasPrint[k];
    canvasState[k] = above || below ? 1 : 0;
  }
}

PlacementEvidence::Reading PlacementEvidence::read(const FrameSignature& frame,
                                                   const StitchCanvas& canvas, int offset,
                                                   int stopAfter) const
{
  Reading r;
  const int canvasEnd = canvasBase + int(canvasState.size());
  const int first = std::max(canvasBase - offset, 0);
  const int last = std::min(canvasEnd - offset, frame.rows);
  for (int i = first; i < last; ++i) {
    if (frameSkipped[size_t(i)]) continue;
    const size_t k = size_t(offset + i - canvasBase);
    const uint8_t state = canvasState[k];
    if (state == 3) ++r.resampled;
    if (state >= 2) continue;
    ++r.rows;
    // A row tells where it lies by the row beside it that differs: where that row lies outside
    // the overlap (past the canvas's end, or the frame's), nothing checks it, and a blank row
    // beside unseen ink is no evidence.
    const bool inked =
        (i > first && (framePrint[size_t(i - 1)] != framePrint[size_t(i)] ||
                       (canvasState[k - 1] != 2 && canvasPrint[k - 1] != canvasPrint[k]))) ||
        (i + 1 < last && (framePrint[size_t(i + 1)] != framePrint[size_t(i)] ||
                          (canvasState[k + 1] != 2 && canvasPrint[k + 1] != canvasPrint[k])));
    if (framePrint[size_t(i)] == canvasPrint[k]) {
      r.evidence += inked ? 1 : 0;
      continue;
    }
    if (rowsEqual(frame.luma.data() + size_t(i) * size_t(frame.cols), canvas.rowCells(offset + i),
                  frame.cols)) {
      r.near += inked ? 1 : 0;
      if (r.near > stopAfter) return r;
      continue;
    }
    // Ink over blank, blank over ink, ink unlike the ink it lies over, or a band of another
    // shade (a panel's edge): the page is not so.
    if (++r.misfits > stopAfter) return r;
  }
  if (r.rows < kMinSharedRows) r.rows = 0;
  return r;
}

int PlacementEvidence::singledOut(const std::vector<int>& candidates, int expected)
{
  if (candidates.empty()) return INT_MIN;
  int best = INT_MIN;
  int nearest = INT_MAX;
  for (int c : candidates) {
    if (std::abs(c - expected) < nearest) {
      nearest = std::abs(c - expected);
      best = c;
    }
  }
  for (int c : candidates) {
    if (c == best) continue;
    const int d = std::abs(c - expected);
    if (d < 2 * nearest + kSingledOutMargin) return INT_MIN;
  }
  return best;
}

PlacementEvidence::Verdict PlacementEvidence::weigh(const FrameSignature& frame,
                                                    const StitchCanvas& canvas,
                                                    const OffsetEstimate& estimate, int predicted,
                                                    bool hasStep, int lastStep)
{
  Verdict verdict;
  const int placed = estimate.offset;
  verdict.offset = placed;
  // A frame read between rows shows its rows blended: judged at whole rows, every inked row
  // would refute the placement.
  if (estimate.betweenRows || estimate.subRow != 0.0 || frame.rows < 1 ||
      frame.cols != canvas.stride || canvas.rows < 1)
    return verdict;
  const int H = frame.rows;
  const int lo = std::max(std::min(predicted, placed) - H, canvas.top - H + kMinSharedRows);
  const int hi = std::min(std::max(predicted, placed) + H, canvas.end() - kMinSharedRows);
  hashFrame(frame, estimate);
  hashCanvas(canvas, std::min(lo, placed), std::max(hi, placed) + H);

  const Reading atPlaced = read(frame, canvas, placed, INT_MAX);
  // Where the frame lies over rows read between rows, the reading between rows that wrote them
  // judged the placement; at whole rows they say nothing either way, and other placements that
  // fit rows read at whole rows are no evidence against it.
  if (atPlaced.rows == 0 && atPlaced.resampled >= kMinSharedRows) return verdict;

  // Placements where an inked frame row equals an inked canvas row: the only ones that can have
  // evidence. The canvas's inked rows are chained by print in a table twice their number.
  size_t buckets = 16;
  while (buckets < 2 * canvasState.size()) buckets *= 2;
  const uint64_t mask = buckets - 1;
  bucketHead.assign(buckets, -1);
  chainNext.resize(canvasState.size());
  for (size_t k = 0; k < canvasState.size(); ++k) {
    if (canvasState[k] != 1) continue;
    int& head = bucketHead[size_t(canvasPrint[k] & mask)];
    chainNext[k] = head;
    head = int(k);
  }
  voted.assign(size_t(std::max(hi - lo + 1, 0)), 0);
  for (int i = 0; i < H; ++i) {
    if (!frameInk[size_t(i)] || frameSkipped[size_t(i)]) continue;
    const uint64_t print = framePrint[size_t(i)];
    for (int k = bucketHead[size_t(print & mask)]; k >= 0; k = chainNext[size_t(k)]) {
      if (canvasPrint[size_t(k)] != print) continue;
      const int d = canvasBase + k - i;
      if (d >= lo && d <= hi && d != placed) voted[size_t(d - lo)] = 1;
    }
  }
  // Rows equal only within a grey level where the rest fits exactly are a view read at whole
  // rows between two of them, not a refutation.
  const bool placedFits = atPlaced.rows > 0 && atPlaced.misfits == 0;
  // A rival fits exactly on inked rows; beside a placement that fits, one on clearly fewer (its
  // overlap reaching less far into the canvas: the rows it leaves past the canvas's end are
  // unchecked) is too little to leave it open.
  std::vector<int> rivals;
  for (int d = lo; d <= hi; ++d) {
    if (!voted[size_t(d - lo)]) continue;
    const Reading r = read(frame, canvas, d, 0);
    if (r.exact() && r.evidence > 0 && (!placedFits || 3 * r.evidence >= 2 * atPlaced.evidence))
      rivals.push_back(d);
  }

  // What the motion expects: the wheel's notches where they were counted and their size is
  // known, the last step otherwise (a smooth scroll glides on after its notches), and with
  // nothing known, the least step. Notches turned one way rule out a step the other way.
  const bool notchesMeasure = wheel.known && wheel.notches != 0 && wheel.rowsPerNotch > 0.0;
  int expected = predicted;
  if (notchesMeasure)
    expected = predicted + int(std::lround(wheel.notches * wheel.rowsPerNotch));
  else if (hasStep)
    expected = predicted + lastStep;
  // The way the page went: the notches' where they turned, the last step's otherwise; the
  // placement taken is kept whatever its way (the view may have turned back).
  const int direction = wheel.known && wheel.notches != 0
                            ? (wheel.notches > 0) - (wheel.notches < 0)
                            : (!wheel.known && hasStep ? (lastStep > 0) - (lastStep < 0) : 0);
  auto pick = [&](std::vector<int> candidates) {
    if (direction != 0)
      candidates.erase(
          std::remove_if(candidates.begin(), candidates.end(),
                         [&](int c) { return c != placed && (c - predicted) * direction < 0; }),
          candidates.end());
    return singledOut(candidates, expected);
  };

  // Notches that measure a step past the whole view say the frames share no rows: ink that fits
  // far nearer is the page's rows met again (a banner, a table's rows, a card's frame), and
  // nothing singles out where the frame lies.
  if (notchesMeasure && std::abs(expected - predicted) >= frame.rows &&
      std::abs(placed - expected) > frame.rows / 2) {
    verdict.outcome = Outcome::Open;
    qCDebug(lcStitch) << "long capture: the ink puts the frame a step of" << placed - predicted
                      << "rows on, and the notches measure one of" << expected - predicted
                      << "rows, past the view";
    return verdict;
  }

  if (placedFits) {
    if (rivals.empty()) {
      if (atPlaced.evidence > 0) return verdict;
      // Nothing in the overlap carries ink anywhere: only the motion places the frame, and the
      // notches, where counted and measured, say how far it went.
      if (notchesMeasure && std::abs(placed - expected) > kNotchReach) {
        verdict.outcome = Outcome::Open;
        // The frame goes where the notches put it, where the ink there agrees; a wheel seen to
        // jump by whole notches settles it, once the view shows every notch heard.
        const Reading there = read(frame, canvas, expected, 0);
        if (there.rows > 0 && there.misfits == 0 && there.near == 0) {
          verdict.offset = expected;
          if (wheel.jumps) {
            verdict.outcome = Outcome::Stands;
            verdict.byNotches = true;
          }
        }
        qCDebug(lcStitch) << "long capture: no ink in the overlap, and the notches measure a step"
                          << "of" << expected - predicted << "rows, not" << placed - predicted;
      } else if (notchesMeasure) {
        verdict.byNotches = true;
      }
      return verdict;
    }
    std::vector<int> all = rivals;
    all.push_back(placed);
    if (pick(all) != placed) {
      verdict.outcome = Outcome::Open;
      qCDebug(lcStitch) << "long capture: the ink fits a step of" << placed - predicted
                        << "rows and" << rivals.size() << "others (the first"
                        << rivals.front() - predicted << "), and the motion, expecting"
                        << expected - predicted << ", singles none out";
    }
    return verdict;
  }
  // The ink refutes the placement taken.
  if (rivals.size() == 1) {
    verdict.outcome = Outcome::Moved;
    verdict.offset = rivals.front();
    qCDebug(lcStitch) << "long capture: the ink refutes a step of" << placed - predicted
                      << "rows and fits one of" << rivals.front() - predicted;
    return verdict;
  }
  if (!rivals.empty()) {
    const int chosen = pick(rivals);
    verdict.outcome = Outcome::Open;
    if (chosen != INT_MIN) verdict.offset = chosen;
    qCDebug(lcStitch) << "long capture: the ink refutes a step of" << placed - predicted
                      << "rows and fits" << rivals.size() << "others";
    return verdict;
  }
  // Refuted with nothing in its place: a part that moved on its own spoils some rows (a caret, a
  // picture that loaded, a thumb not told from the page); a placement where no ink agrees and
  // some disagrees is no reading.
  if (atPlaced.rows > 0 && atPlaced.evidence == 0 && atPlaced.misfits > 0) {
    verdict.outcome = Outcome::Open;
    qCDebug(lcStitch) << "long capture: the ink refutes a step of" << placed - predicted
                      << "rows and fits no other";
  }
  return verdict;
}

}  // namespace dravik
