#include "capture/stitch/stitchmatcher.h"

#include "capture/stitch/composestrips.h"
#include "capture/stitch/offsetsearchtuning.h"

#include <QSysInfo>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace dravik {

namespace {
// A frame cut into many tiny runs is mostly noise (a busy moving area); the longest runs carry
// the content.
constexpr size_t kMaxRuns = 64;
constexpr int kTrimRearmRows = 8;
// A cell this many grey levels off is no resampling difference nor noise.
constexpr int kSharpChange = 48;
// Grey levels a row read between rows differs by on average before it is taken for changed.
constexpr int kResampledChange = 8;
// Grey levels a resampled row may lie outside the rows it was read between.
constexpr int kResampleOvershoot = 4;
// Hundredths of a row nearer the row grid a frame must be read to take rows again.
constexpr int kNearerGrid = 10;
// An overlap with content in fewer than one row in this many cannot say where between two rows
// the view is.
constexpr int kBareOverlapShare = 4;

// Cells of a row this far apart are content, not a flat page's noise.
constexpr int kTextureSpread = 6;

bool rowTextured(const uint8_t* cells, int cols)
{
  const auto [lo, hi] = std::minmax_element(cells, cells + cols);
  return *hi - *lo >= kTextureSpread;
}

// Catmull-Rom resampling of the signature's rows at row + shift, ends repeated.
void resampleRows(const FrameSignature& sig, double shift, std::vector<uint8_t>& out)
{
  out.resize(sig.luma.size());
  const int cols = sig.cols;
  for (int r = 0; r < sig.rows; ++r) {
    const double pos = r + shift;
    const int i0 = int(std::floor(pos));
    const double t = pos - i0;
    const double t2 = t * t, t3 = t2 * t;
    const double w[4] = {-0.5 * t3 + t2 - 0.5 * t, 1.5 * t3 - 2.5 * t2 + 1.0,
                         -1.5 * t3 + 2.0 * t2 + 0.5 * t, 0.5 * t3 - 0.5 * t2};
    const uint8_t* line[4];
    for (int k = 0; k < 4; ++k)
      line[k] = sig.luma.data() + size_t(std::clamp(i0 - 1 + k, 0, sig.rows - 1)) * size_t(cols);
    uint8_t* dst = out.data() + size_t(r) * size_t(cols);
    for (int c = 0; c < cols; ++c) {
      const double v =
          w[0] * line[0][c] + w[1] * line[1][c] + w[2] * line[2][c] + w[3] * line[3][c] + 0.5;
      dst[c] = uint8_t(std::clamp(int(std::floor(v)), 0, 255));
    }
  }
}
}  // namespace

int StitchMatcher::begin(const uchar* rgba, int width, int height, int x, int y, int w, int h)
{
  canvas.reset();
  search.reset();
  signature.clear();
  frameWidth = width;
  frameHeight = height;
  regionX = x;
  regionY = y;
  regionWidth = w;
  regionHeight = h;
  predictedOffset = failureCount = pendingBottom = addedRows = freshLo = freshHi = 0;
  trimPending = trimMode = refreshedStill = holding = heldBlank = heldDistinct = readBetweenRows =
      false;
  held.clear();
  gaps.clear();
  lastPlace = steadyFrom = lastWritten = 0.0;
  steadySteps = measuredPlaces = 0;
  lastMeasured = true;
  measuredSteps.clear();
  if (!rgba || width < 1 || height < 1 || w < 1 || h < 1) return 0;
  if (w - ignoredLeft - ignoredRight < 1) ignoredLeft = ignoredRight = 0;
  buildFrameSignature(rgba, frameWidth, x + ignoredLeft, y, w - ignoredLeft - ignoredRight, h,
                      signature);
  if (signature.cols < 1 || signature.rows < 1) return 0;
  canvas.assign(signature.luma.data(), signature.cols, signature.rows);
  addedRows = regionHeight;
  return canvas.rows;
}

int StitchMatcher::slicePlacement(const OffsetEstimate& estimate, const SliceCheck& slice) const
{
  if (slice.sliceClass == SliceFlat) return estimate.offset;
  if (slice.sliceClass != SliceAgreeing) return INT_MIN;
  // Once the canvas holds rows read between rows, a slice compared with them at whole rows
  // may fit a row off for the phase alone: a row of the page would be doubled and its
  // neighbour lost. Only a part that moved further than that moved on its own.
  if (readBetweenRows && std::abs(slice.offset - estimate.offset) <= 1) return estimate.offset;
  return slice.offset;
}

std::vector<RowRun> StitchMatcher::collectRuns(const OffsetEstimate& estimate, int rowEnd) const
{
  std::vector<RowRun> runs;
  RowRun open;
  bool isOpen = false;
  auto close = [&]() {
    if (isOpen && open.rows > 0) {
      open.subRow = estimate.subRow;
      runs.push_back(open);
    }
    isOpen = false;
  };
  for (const SliceCheck& slice : estimate.slices) {
    const int offset = slicePlacement(estimate, slice);
    if (offset == INT_MIN) {
      close();
      continue;
    }
    const int sliceEnd = std::min(slice.sliceTop + slice.sliceRows, rowEnd);
    for (int y = slice.sliceTop; y < sliceEnd; ++y) {
      const int c = y + offset;
      if (canvas.isKnown(c) || inGap(c)) {
        close();
      } else if (isOpen && open.srcRow + open.rows == y && open.destRow + open.rows == c) {
        ++open.rows;
      } else {
        close();
        open = RowRun{y, 1, c, 0.0};
        isOpen = true;
      }
    }
  }
  close();

  if (runs.size() > kMaxRuns) {
    std::stable_sort(runs.begin(), runs.end(),
                     [](const RowRun& a, const RowRun& b) { return a.rows > b.rows; });
    runs.resize(kMaxRuns);
    std::stable_sort(runs.begin(), runs.end(),
                     [](const RowRun& a, const RowRun& b) { return a.destRow < b.destRow; });
  }
  return runs;
}

void StitchMatcher::applyScrollBackTrim(FrameMatch& out, int offset, bool firm)
{
  const int bottom = offset + signature.rows;
  const int end = canvas.top + canvas.rows;
  if (bottom >= end - kCanvasEndReach) {
    trimMode = false;
    trimPending = false;
    return;
  }
  // A frame that may as well lie further down (repeated or blank rows) says nothing about
  // the user going back up: it neither arms the trim nor cuts.
  if (!firm) return;
  if (!trimMode && (!trimPending || bottom > pendingBottom + kTrimRearmRows)) {
    trimPending = true;
    pendingBottom = bottom;
    return;
  }
  trimMode = true;
  trimPending = false;
  int trim = end - bottom;
  const int keep = canvas.rows - signature.rows;
  if (keep >= 0) trim = std::min(trim, keep);
  // Only what was scrolled down to after the first frame is taken back. A capture that starts
  // by scrolling up (a chat history, a page captured from its end) would otherwise lose
  // everything but its last view, the selected first frame included.
  trim = std::min(trim, end - regionHeight);
  if (trim > 0) {
    out.trimmedRows = trim;
    canvas.truncate(end - trim);
    // A gap the canvas no longer reaches past marks nothing.
    while (!gaps.empty() && gaps.back().second > canvas.end()) gaps.pop_back();
  }
}

FrameMatch& StitchMatcher::matchFrame(FrameMatch& out, const uchar* rgba)
{
  out = FrameMatch();
  addedRows = 0;
  auto canvasState = [&]() -> FrameMatch& {
    out.canvasTop = canvas.top;
    out.canvasRows = canvas.rows;
    return out;
  };
  if (!rgba || canvas.stride < 1 || canvas.rows < 1) return canvasState();
  signatureOf(rgba, signature);
  if (signature.cols != canvas.stride || signature.rows < 1) return canvasState();

  search.unconfirmedLo = freshLo;
  search.unconfirmedHi = freshHi;
  const bool wasHolding = holding;
  // Held without a distinct band, where the search put the frame says nothing of where it was.
  const DroppedFrame heldFrame{Refusal::Unconfirmed, heldDistinct, heldOffset, held.rows,
                               heldBlank};
  const OffsetSearch::Motion motionBefore = search.motion();
  const WheelHint& wheel = evidence.wheel;
  const bool notchesMeasure = wheel.known && wheel.notches != 0 && wheel.rowsPerNotch > 0.0;
  OffsetEstimate estimate = search.findOffset(signature, canvas, predictedOffset, failureCount);
  out.estimateFound = estimate.found;
  out.estimatePlausible = estimate.found && estimate.plausible;
  out.estimateOffset = estimate.offset;
  out.estimateBands = estimate.agreeingBands;
  const bool refused = !estimate.found || !estimate.plausible;
  const bool heldPlaced = refused && placeHeld(out);
  if (heldPlaced) estimate = search.findOffset(signature, canvas, predictedOffset, failureCount);
  if (!estimate.found || !estimate.plausible) retryWithoutFreshRows(estimate);
  if (!estimate.found || !estimate.plausible) tryBetweenRows(estimate, out);
  if (!estimate.found || !estimate.plausible) carrySteadyPace(estimate);
  // Rows that fit by content a step the view did not move by are a look-alike met elsewhere
  // on the page (a banner it repeats, a table's rows): placed there, this frame and every one
  // after it would show the page where other rows belong. The frame lies among the steps the
  // view may have moved by, where its ink fits.
  bool placedWithinTold = false;
  if (estimate.found && estimate.plausible &&
      (estimate.offset - predictedOffset < toldStepLo ||
       estimate.offset - predictedOffset > toldStepHi)) {
    search.setMotion(motionBefore);
    out.stepBelied = true;
    out.beliedOffset = estimate.offset;
    const double expected = notchesMeasure         ? wheel.notches * wheel.rowsPerNotch
                            : motionBefore.hasStep ? double(motionBefore.lastStep)
                                                   : 0.5 * (double(toldStepLo) + toldStepHi);
    estimate = search.placeWithinSteps(signature, canvas, predictedOffset, toldStepLo, toldStepHi,
                                       expected);
    placedWithinTold = estimate.found;
  }
  // Among the steps the thumb allows, an overlap without ink leaves all open; notches of a wheel
  // that moves by whole notches choose the one the view went to, as over any blank overlap.
  const bool withinToldByNotches =
      placedWithinTold && estimate.ambiguous && notchesMeasure && wheel.jumps &&
      estimate.offset - predictedOffset == int(std::lround(wheel.notches * wheel.rowsPerNotch)) &&
      overlapMostlyBlank(estimate.offset);
  if (withinToldByNotches) estimate.ambiguous = false;
  const bool wheelCarried = (!estimate.found || !estimate.plausible) && carryWheelStep(estimate);
  if (wasHolding && !heldPlaced) out.dropped.push_back(heldFrame);
  const int heldRows = addedRows;
  out.score = estimate.score;
  out.distinctness = estimate.distinctness;
  out.quality = estimate.quality;
  out.agreeingBands = estimate.agreeingBands;
  out.sliceCount = estimate.sliceCount;
  out.agreeingSlices = estimate.agreeingSlices;
  out.flatSlices = estimate.flatSlices;
  out.movingSlices = estimate.movingSlices;
  out.unreliableSlices = estimate.unreliableSlices;

  if (!estimate.found || !estimate.plausible) {
    failureCount = std::min(failureCount + 1, 3);
    out.offset = predictedOffset;
    // Only a frame the search put somewhere can be placed later; one that matched nothing
    // overlaps nothing stitched.
    holding = estimate.found;
    if (holding) {
      held = signature;
      heldOffset = estimate.offset;
      heldBlank = signatureBlank();
      heldDistinct = search.heldConfirmable(signature, canvas, estimate, predictedOffset);
    } else {
      out.dropped.push_back({Refusal::NoOverlap, false, 0, signature.rows, signatureBlank()});
    }
    out.held = holding;
    out.addedRows = heldRows;
    return canvasState();
  }
  // A placement the search read between rows gets its fraction from the whole overlap, and so
  // does one at whole rows that does not fit exactly there: a view half a row off passes the
  // whole-row search. An exact fit costs one residual.
  if (!estimate.betweenRows && estimate.pageRowEnd == INT_MAX) {
    const double fraction = estimate.subRow;
    const int whole = estimate.offset;
    subRowFit.refineFraction(signature, canvas, estimate);
    if (estimate.offset != whole || estimate.subRow != fraction) {
      // The motion learnt from the search's reading follows the measured one.
      search.setMotion(motionBefore);
      search.notePlacement(estimate, predictedOffset, failureCount > 0);
    }
  }
  // The ink of the overlap has the last word: it may refute the placement and allow one other,
  // or leave it open. A placement among the steps the thumb allows was weighed on its ink there
  // already.
  const PlacementEvidence::Verdict byInk =
      placedWithinTold
          ? PlacementEvidence::Verdict{PlacementEvidence::Outcome::Stands, estimate.offset}
          : evidence.weigh(signature, canvas, estimate, predictedOffset, motionBefore.hasStep,
                           motionBefore.lastStep);
  if (byInk.offset != estimate.offset) {
    const int delta = byInk.offset - estimate.offset;
    estimate.offset = byInk.offset;
    for (SliceCheck& slice : estimate.slices) slice.offset += delta;
    estimate.firmAboveEnd = false;
    search.setMotion(motionBefore);
    search.notePlacement(estimate, predictedOffset, failureCount > 0);
  }
  if (byInk.outcome == PlacementEvidence::Outcome::Open) estimate.ambiguous = true;
  out.byNotches = byInk.byNotches || wheelCarried || withinToldByNotches;
  out.byFreshNotches = out.byNotches && evidence.wheel.heard != 0;
  // Only a reading between rows on content measures a pace of fractions: one at whole rows may
  // be most of a row off, and a pace from such readings would lead the bare frames astray.
  const bool measured = estimate.subRow != 0.0 && !overlapMostlyBlank(estimate.offset);
  const double placed = estimate.pageRowEnd == INT_MAX ? followSteadyPace(estimate, motionBefore)
                                                       : estimate.offset - estimate.subRow;
  notePlace(placed, measured, estimate.offset - estimate.subRow);
  holding = false;
  predictedOffset = estimate.offset;
  failureCount = 0;
  out.offset = estimate.offset;
  out.subRow = estimate.subRow;
  out.ambiguous = estimate.ambiguous;

  addedRows = 0;
  std::vector<RowRun> runs = place(estimate);

  applyScrollBackTrim(out, estimate.offset, estimate.firmAboveEnd);
  if (out.trimmedRows > 0) freshHi = std::min(freshHi, canvas.end());

  out.runs = std::move(runs);
  addedRows += heldRows;
  out.addedRows = addedRows;
  out.status = addedRows > 0 ? 1 : 0;
  return canvasState();
}

std::vector<RowRun> StitchMatcher::place(const OffsetEstimate& estimate)
{
  // Rows below a band where the overlap stops fitting are not the page's. The rows the last
  // frame brought in are an exception: a picture there may have loaded since, and is taken
  // again below.
  // A reading between rows was judged on all of its overlap, resampled; the whole-row test for
  // a band that does not fit would find one in any such frame.
  int rowEnd = estimate.betweenRows ? signature.rows
                                    : search.misfitTail(signature, canvas, estimate.offset);
  if (rowEnd < signature.rows && freshLo < freshHi && estimate.offset + rowEnd >= freshLo)
    rowEnd = signature.rows;
  rowEnd = std::min(rowEnd, estimate.pageRowEnd);
  std::vector<RowRun> runs = collectRuns(estimate, rowEnd);
  // The colour strips are resampled by the sub-row shift when composed; the grey rows get
  // the same treatment so that the canvas shows what the image will show. Written as
  // measured, every later frame would inherit this frame's fractional error and the
  // offsets would drift by up to a row per frame.
  const bool shifted = std::fabs(estimate.subRow) >= kMinSubRowShift;
  if (shifted) resampleRows(signature, estimate.subRow, resampled);
  const uint8_t* luma = shifted ? resampled.data() : signature.luma.data();
  if (!runs.empty()) {
    int lo = runs.front().destRow, hi = runs.front().destRow + runs.front().rows;
    for (const RowRun& r : runs) {
      lo = std::min(lo, r.destRow);
      hi = std::max(hi, r.destRow + r.rows);
    }
    canvas.ensureRange(lo, hi);
    const uint8_t flag = StitchCanvas::gridFlag(estimate.subRow);
    for (const RowRun& r : runs) {
      canvas.writeRows(luma, r.srcRow, r.srcRow + r.rows, r.destRow, flag);
      addedRows += r.rows;
    }
  }
  refreshFreshRows(estimate, rowEnd, luma, runs);
  noteFreshRows(runs);
  // Only rows read between rows can be read nearer the grid.
  if (readBetweenRows) retakeNearerGrid(estimate, rowEnd, runs);
  if (shifted) readBetweenRows = true;
  return runs;
}

// The rows the last frame brought in are seen once only. A menu that dropped open over the
// lower part of that view showed there and was taken for the page: every later frame, showing
// the page again, disagrees with them and would be refused for good. When a frame is refused,
// it is looked for again on the canvas without those rows; a firm fit on the rows seen before
// places it, and the unconfirmed rows are taken again from it (see refreshFreshRows).
void StitchMatcher::retryWithoutFreshRows(OffsetEstimate& estimate)
{
  // Only rows added at the end, by a frame that scrolled down, and only with enough before them.
  if (freshLo >= freshHi || freshHi != canvas.end() || freshLo - canvas.top < signature.rows / 4)
    return;
  const OffsetSearch::Motion before = search.motion();
  const std::vector<uint8_t> flags = canvas.setAside(freshLo);
  OffsetEstimate retry = search.findOffset(signature, canvas, predictedOffset, failureCount);
  // Where the motion so far puts the frame, a fit at whole rows will do.
  const int motion = predictedOffset + (before.hasStep ? before.lastStep : 0);
  const bool firm = retry.found && retry.plausible &&
                    (search.fitsFirmly(signature, canvas, retry.offset) ||
                     (before.hasStep && std::abs(retry.offset - motion) <= 1 &&
                      search.fitsAtWholeRows(signature, canvas, retry.offset)));
  canvas.putBack(flags);
  if (firm)
    estimate = std::move(retry);
  else
    search.setMotion(before);
}

void StitchMatcher::signatureOf(const uchar* rgba, FrameSignature& out) const
{
  buildFrameSignature(rgba, frameWidth, regionX + ignoredLeft, regionY,
                      regionWidth - ignoredLeft - ignoredRight, regionHeight, out);
}

bool StitchMatcher::signatureBlank() const
{
  for (int r = 0; r < signature.rows; ++r)
    if (rowTextured(signature.luma.data() + size_t(r) * size_t(signature.cols), signature.cols))
      return false;
  return true;
}

bool StitchMatcher::overlapTextured(int offset, int end, int top) const
{
  const int first = std::max({canvas.top, offset, top});
  const int last = std::min({canvas.end(), offset + regionHeight, end});
  for (int c = first; c < last; ++c)
    if (canvas.isKnown(c) && rowTextured(canvas.rowCells(c), canvas.stride)) return true;
  return false;
}

bool StitchMatcher::carryWheelStep(OffsetEstimate& estimate)
{
  const WheelHint& wheel = evidence.wheel;
  if (!wheel.known || wheel.notches == 0 || wheel.rowsPerNotch <= 0.0) return false;
  const int step = int(std::lround(wheel.notches * wheel.rowsPerNotch));
  const int offset = predictedOffset + step;
  // A step the scroll bar's thumb rules out, or one past the view (nothing shared to agree).
  if (step < toldStepLo || step > toldStepHi ||
      std::abs(step) > signature.rows - offsetsearchtuning::kMinOverlapRows ||
      offset >= canvas.end() || offset + signature.rows <= canvas.top ||
      !overlapMostlyBlank(offset))
    return false;
  OffsetEstimate carried = search.placeAtPace(signature, canvas, offset, 0.0);
  if (!carried.found) return false;
  carried.plausible = true;
  // Notches of a view that glides say less of where it is: placed by them, the capture says so.
  // Those heard since the frame before are judged by the frame after (see byFreshNotches).
  carried.ambiguous = !wheel.jumps;
  search.notePlacement(carried, predictedOffset, false);
  estimate = std::move(carried);
  return true;
}

bool StitchMatcher::overlapMostlyBlank(int offset) const
{
  const int first = std::max(canvas.top, offset);
  const int last = std::min(canvas.end(), offset + signature.rows);
  int rows = 0;
  int informative = 0;
  for (int c = first; c < last; ++c) {
    // Enough content already, however many of the rows left are known.
    if (informative * kBareOverlapShare >= last - first) return false;
    if (!canvas.isKnown(c)) continue;
    ++rows;
    const uint8_t* frameRow = signature.luma.data() + size_t(c - offset) * size_t(signature.cols);
    if (rowTextured(canvas.rowCells(c), canvas.stride) || rowTextured(frameRow, signature.cols))
      ++informative;
  }
  return informative * kBareOverlapShare < rows;
}

bool StitchMatcher::followsFrame(const FrameSignature& before, int* step)
{
  if (before.rows != signature.rows || before.cols != signature.cols) return false;
  heldCanvas.assign(before.luma.data(), before.cols, before.rows);
  heldSearch.reset();
  const OffsetEstimate e = heldSearch.findOffset(signature, heldCanvas, 0, 0);
  if (!e.found || !e.plausible || e.offset <= 0) return false;
  // A line or two of text between blank rows is too little texture to fit firmly, and says
  // where the frame is all the same when it fits at that step only.
  if (!heldSearch.fitsFirmly(signature, heldCanvas, e.offset) &&
      !heldSearch.onlyInkPlacement(signature, heldCanvas, e.offset, 1, before.rows))
    return false;
  *step = e.offset;
  return true;
}

// The view went where nothing stitched reaches (a jump past it, or a place the search could not
// believe). Joined to the canvas by a guess, the stretch would show rows of the page where other
// rows belong; below a gap, it shows them as they are, and the gap says that rows are missing.
RowRun StitchMatcher::startAfterGap(const FrameSignature& first, int gapRows)
{
  const int gapLo = canvas.end();
  const int lo = gapLo + gapRows;
  RowRun run{0, first.rows, lo, 0.0};
  if (first.cols != canvas.stride || !canvas.ensureRange(gapLo, lo + first.rows)) {
    run.rows = 0;
    return run;
  }
  canvas.writeRows(first.luma.data(), 0, first.rows, lo);
  gaps.emplace_back(gapLo, lo);
  predictedOffset = lo;
  failureCount = 0;
  holding = heldBlank = heldDistinct = false;
  held.clear();
  trimPending = trimMode = refreshedStill = false;
  pendingBottom = 0;
  addedRows = first.rows;
  freshLo = lo;
  freshHi = lo + first.rows;
  // The steps before the gap say nothing of the view's steps after it.
  search.setMotion(OffsetSearch::Motion());
  lastPlace = steadyFrom = lastWritten = lo;
  steadySteps = measuredPlaces = 0;
  lastMeasured = true;
  measuredSteps.clear();
  return run;
}

bool StitchMatcher::inGap(int row) const
{
  return std::any_of(gaps.begin(), gaps.end(), [row](const std::pair<int, int>& gap) {
    return row >= gap.first && row < gap.second;
  });
}

bool StitchMatcher::motionOverlapBlank(int* offset) const
{
  if (!search.hasStep || holding || canvas.rows < 1) return false;
  *offset = predictedOffset + search.lastStep;
  return !overlapTextured(*offset);
}

// Pictures on a page often load after they scrolled into view: the frame that brought a row
// in may show a placeholder that the next frame shows filled. Rows the previous frame added
// and this placed frame shows differently are taken again from it, so that the image shows
// what loaded and later frames are matched against it instead of against the placeholder.
// Rows left out inside the canvas (parts of this or an earlier frame that did not follow its
// placement) are taken from this frame: left open, the image would repeat the row above them.
void StitchMatcher::refreshFreshRows(const OffsetEstimate& estimate, int rowEnd,
                                     const uint8_t* luma, std::vector<RowRun>& runs)
{
  const int first = std::max(canvas.top, estimate.offset);
  const int last = std::min(canvas.end(), estimate.offset + rowEnd);
  if (last <= first) return;
  const bool shifted = std::fabs(estimate.subRow) >= kMinSubRowShift;
  const int cols = signature.cols;
  // Rows read between rows differ from any other reading of them at every sharp edge; only a
  // change in what the page shows there counts (a picture that loaded).
  const bool resampledRows = shifted || readBetweenRows;
  // While the view holds still, the rows are taken again once: a picture that loaded is
  // kept, a blinking caret does not pile up strips.
  const bool mayRefresh = addedRows > 0 || !refreshedStill;
  // A glyph's edge read at another phase moves between the row and its neighbours; what lies
  // outside the range they span, by more than resampling overshoots, is not the same page.
  auto beyondNeighbours = [&](const uint8_t* f, int c) {
    const uint8_t* a = canvas.rowCells(c);
    const uint8_t* above = canvas.isKnown(c - 1) ? canvas.rowCells(c - 1) : a;
    const uint8_t* below = canvas.isKnown(c + 1) ? canvas.rowCells(c + 1) : a;
    int excess = 0;
    for (int x = 0; x < cols; ++x) {
      const int lo = std::min({a[x], above[x], below[x]}) - kResampleOvershoot;
      const int hi = std::max({a[x], above[x], below[x]}) + kResampleOvershoot;
      excess += std::max(int(f[x]) - hi, 0) + std::max(lo - int(f[x]), 0);
    }
    return excess > cols * kResampledChange / 2;
  };
  bool refreshedKnown = false;
  std::vector<RowRun> refreshed;
  for (int c = first; c < last; ++c) {
    const int y = c - estimate.offset;
    const uint8_t* f = luma + size_t(y) * size_t(cols);
    if (inGap(c)) continue;
    if (canvas.isKnown(c)) {
      if (!mayRefresh || c < freshLo || c >= freshHi) continue;
      const uint8_t* a = canvas.rowCells(c);
      // A row differs by a grey level on average, or sharply in a few cells: the edge of a
      // pale panel over a page of the same shade differs in nothing else.
      int sum = 0;
      int sharp = 0;
      for (int x = 0; x < cols; ++x) {
        const int d = std::abs(int(f[x]) - int(a[x]));
        sum += d;
        sharp = std::max(sharp, d);
      }
      if (resampledRows ? sum <= cols * kResampledChange || !beyondNeighbours(f, c)
                        : sum <= cols && sharp < kSharpChange)
        continue;
      refreshedKnown = true;
    }
    canvas.writeRows(luma, y, y + 1, c, StitchCanvas::gridFlag(estimate.subRow));
    if (!refreshed.empty() && refreshed.back().srcRow + refreshed.back().rows == y)
      ++refreshed.back().rows;
    else
      refreshed.push_back(RowRun{y, 1, c, estimate.subRow});
  }
  if (refreshedKnown && addedRows == 0) refreshedStill = true;
  // Composed after the runs that hold the rows first, so they are what the image shows.
  runs.insert(runs.end(), refreshed.begin(), refreshed.end());
}

// A frame read between rows is resampled to the canvas's row grid, and a glyph's edge that lay
// between rows cannot be restored exactly: the further from the grid a frame was read, the
// further such a row ends from the page. Every row is seen by several frames while the page
// scrolls, at other phases; the one read nearest the grid shows it best, so a row is taken
// again from a frame read clearly nearer the grid than the one that gave it. The frame's own
// first and last rows are left: resampled, they lack the neighbours on one side.
void StitchMatcher::retakeNearerGrid(const OffsetEstimate& estimate, int rowEnd,
                                     std::vector<RowRun>& runs)
{
  const uint8_t flag = StitchCanvas::gridFlag(estimate.subRow);
  const bool shifted = std::fabs(estimate.subRow) >= kMinSubRowShift;
  const int edge = shifted ? kResampledEdgeRows : 0;
  const int lastRow = std::min(rowEnd, signature.rows - edge);
  std::vector<RowRun> retaken;
  for (const SliceCheck& slice : estimate.slices) {
    if (slicePlacement(estimate, slice) != estimate.offset) continue;
    const int sliceEnd = std::min(slice.sliceTop + slice.sliceRows, lastRow);
    for (int y = std::max(slice.sliceTop, edge); y < sliceEnd; ++y) {
      const int c = y + estimate.offset;
      if (canvas.rowFlag(c) < flag + kNearerGrid) continue;
      if (!retaken.empty() && retaken.back().srcRow + retaken.back().rows == y)
        ++retaken.back().rows;
      else
        retaken.push_back(RowRun{y, 1, c, estimate.subRow, true});
    }
  }
  // The grey rows stay as they were first read: nearer the grid they would fit a later frame
  // more closely at a wrong place on a page of repeated rows (a table) than the rows the last
  // frame brought in fit it where it is.
  for (const RowRun& r : retaken) canvas.markRows(r.destRow, r.destRow + r.rows, flag);
  runs.insert(runs.end(), retaken.begin(), retaken.end());
}

void StitchMatcher::noteFreshRows(const std::vector<RowRun>& runs)
{
  if (addedRows < 1 || runs.empty()) return;
  refreshedStill = false;
  freshLo = runs.front().destRow;
  freshHi = freshLo;
  for (const RowRun& r : runs) {
    freshLo = std::min(freshLo, r.destRow);
    freshHi = std::max(freshHi, r.destRow + r.rows);
  }
}

void StitchMatcher::copyRegionRows(const uchar* rgba, int srcRow, int rows, uchar* dst) const
{
  if (!rgba || !dst || rows < 1 || regionWidth < 1) return;
  const size_t frameStride = size_t(frameWidth) * 4;
  for (int i = 0; i < rows; ++i) {
    const uchar* src = rgba + size_t(regionY + srcRow + i) * frameStride + size_t(regionX) * 4;
    uchar* out = dst + size_t(i) * size_t(regionWidth) * 4;
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
      // Red and blue swapped within each pixel's 32-bit word, a loop the compiler vectorises
      // (the width is read once: written through a byte pointer, it could change as far as the
      // compiler knows).
      const int width = regionWidth;
      for (int x = 0; x < width; ++x) {
        quint32 p;
        std::memcpy(&p, src + size_t(x) * 4, 4);
        p = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
        std::memcpy(out + size_t(x) * 4, &p, 4);
      }
      continue;
    }
    for (int x = 0; x < regionWidth; ++x) {
      out[0] = src[2];
      out[1] = src[1];
      out[2] = src[0];
      out[3] = src[3];
      src += 4;
      out += 4;
    }
  }
}

}  // namespace dravik
