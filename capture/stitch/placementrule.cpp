// Where a frame lies on the canvas as the frames come in: the rule the live matching follows,
// gathered here and written in the order it is applied, so that it can be read top to bottom.
// It places every frame for the preview; the finished image follows the exact record of the views
// where the wheel was watched and the rows agree exactly (rowledgerrule.cpp), and this rule where
// they do not (frames alone, content drawn between rows, parts that move against the page).
//
// 1. The candidates are the placements the ink leaves open. Placed at a candidate, every row of
//    the frame's overlap that carries ink, on the frame or on the canvas, equals the row it lies
//    over; ink over blank, or blank over ink, refutes a placement. Parts that move against the
//    page (a caret, a sticky bar, a scroll bar's thumb) are left out of the judging by the
//    search's slices and columns before it comes here.
// 2. The only candidate with evidence holds, however far from the pace: rows with ink that fit
//    there, and no rival near it that fits as well. A distance from the pace is no evidence
//    against the one placement the ink allows.
// 3. The pace (the steps believed so far), the wheel and a scroll bar's thumb choose only among
//    the candidates the ink leaves open, and never one it refutes: an overlap without ink is
//    placed where the motion puts it, a far step over rows that repeat stands only on a distinct
//    fit, and where the thumb tells the step, the candidates are those among the steps it allows.
// 4. Where the ink leaves several open and the motion does not single one out, the frame is
//    placed by the best motion evidence and the capture is said to be possibly incomplete there.
// 5. A frame that shares no rows with the image cannot be joined: the page goes on below a marked
//    gap (longcapturegaps.cpp), and the capture says rows are missing.
//
// Below, in that order: the ink's candidates (inkFits, inkPlacement); the one with evidence
// (fitsDistinctly, farStepStands, stepBelievable, and the held frame a later one confirms:
// heldConfirmable, placeHeld); the pace (the search's paceSteady, the stitcher's steadyStep, the
// pace by fractions of a row, stepPlausible, agreesWithMotion, the reading between rows, and the
// steps the thumb allows: placeWithinSteps); the rule applied to a frame (placeByMotion where no
// textured band placed it, settlePlacement where one did); and the marks of a guess
// (checkGuessedPlacement, checkFarStepOnContent, checkPlacementAfterRefused). Elsewhere still: the
// wheel's notches over a blank view (LongCaptureStitcher::addFrame), how the thumb's steps are
// read (longcapturebars.cpp) and where they are applied (StitchMatcher::matchFrame), and frames
// the motion alone placed over blank rows, placed again or stacked below a gap
// (longcapturemotion.cpp).

#include "capture/stitch/offsetsearch.h"

#include "capture/stitch/composestrips.h"
#include "capture/stitch/longcapturestate.h"
#include "capture/stitch/longcapturestitcher.h"
#include "capture/stitch/offsetsearchtuning.h"
#include "capture/stitch/stitchlog.h"
#include "capture/stitch/stitchmatcher.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace dravik {

using namespace offsetsearchtuning;

namespace {
// A refused frame is held for a later frame to confirm only where a band this distinct put it.
constexpr double kHeldDistinctness = 0.5;
// A step this close (in rows) to the pace of the steps before it keeps that pace.
constexpr double kSteadyStepSpread = 0.25;
// The least fraction of a row the pace is followed by where a frame's overlap cannot show it.
constexpr double kMinFollowedFraction = 0.2;
// How far (in rows) a reading at whole rows may lie from the pace for its rounding alone.
constexpr double kRoundingReach = 1.0;
// Steps read on content from which their median is the pace; fewer are averaged over the run.
constexpr size_t kMedianPaceSteps = 3;
// How far (in rows) from the pace a frame sharing only bare rows with the canvas is still
// taken to be at the pace.
constexpr double kBareReach = 8.0;
// How far (in rows) from a pace of fractions a reading at whole rows on content is still
// checked against it.
constexpr double kWholeRowReach = 3.0;
}  // namespace

// 1. The candidates the ink leaves open.

bool OffsetSearch::inkFits(const FrameSignature& frame, const StitchCanvas& canvas, int offset)
{
  const OverlapVerdict verdict = judgeOverlap(frame, canvas, offset, true);
  return verdict.informative > 0 && verdict.fitsExactly();
}

int OffsetSearch::inkPlacement(const FrameSignature& frame, const StitchCanvas& canvas,
                               const Window& window)
{
  // Only a row with ink that equals a canvas row can say where the frame is; where its
  // neighbours fit too, at one placement only, that placement is the frame's, however much of
  // the overlap is blank around them.
  int found = INT_MIN;
  for (const int d : exactRowVotes(frame, canvas, window, 1, kInkCandidates)) {
    const OverlapVerdict v = judgeOverlap(frame, canvas, d, true);
    if (v.rows < kMinOverlapRows || v.informative < 1 || v.strictMisfits > 0) continue;
    // The ink fits at two steps (a line that repeats): it does not tell them apart.
    if (found != INT_MIN) return INT_MIN;
    found = d;
  }
  return found;
}

bool OffsetSearch::onlyInkPlacement(const FrameSignature& frame, const StitchCanvas& canvas,
                                    int offset, int lo, int hi)
{
  return inkPlacement(frame, canvas, Window{lo, hi}) == offset;
}

// 2. The only candidate with evidence holds, however far from the pace.

bool OffsetSearch::fitsDistinctly(const FrameSignature& frame, const StitchCanvas& canvas,
                                  int offset, bool againstOwnFit)
{
  const int H = frame.rows;
  const int W = std::max(frame.cols, 1);
  // Rivals are ranked by each row's mean grey, which a pattern of horizontal stripes keeps
  // when moved by its period and column sums do not tell; the few best are judged row by row.
  auto rowMean = [W](const uint8_t* cells) {
    uint32_t sum = 0;
    for (int x = 0; x < W; ++x) sum += cells[x];
    return float(sum) / float(W);
  };
  const int lo = std::max(canvas.top, offset - kDistinctReach);
  const int hi = std::min(canvas.end(), offset + kDistinctReach + H);
  if (hi <= lo) return true;
  std::vector<float> canvasMeans(size_t(hi - lo), -1.0f);
  for (int c = lo; c < hi; ++c)
    if (canvas.isKnown(c)) canvasMeans[size_t(c - lo)] = rowMean(canvas.rowCells(c));
  std::vector<float> frameMeans(static_cast<size_t>(H));
  for (int i = 0; i < H; ++i)
    frameMeans[size_t(i)] = rowMean(frame.luma.data() + size_t(i) * size_t(frame.cols));
  std::vector<std::pair<float, int>> rivals;
  for (int d = offset - kDistinctReach; d <= offset + kDistinctReach; ++d) {
    const int i0 = std::max(canvas.top - d, 0);
    const int i1 = std::min(canvas.end() - d, H);
    if (i1 - i0 < kMinOverlapRows || d + i0 < lo || d + i1 > hi) continue;
    double sum = 0.0;
    bool known = true;
    for (int i = i0; i < i1 && known; ++i) {
      const float c = canvasMeans[size_t(d + i - lo)];
      known = c >= 0.0f;
      sum += std::fabs(double(frameMeans[size_t(i)] - c));
    }
    if (known) rivals.emplace_back(float(sum / (i1 - i0)), d);
  }
  // Local minima with both neighbours scored, away from the placement: the slope down to it,
  // or a rival's neighbours, are no rivals of their own.
  std::vector<std::pair<float, int>> minima;
  for (size_t i = 1; i + 1 < rivals.size(); ++i) {
    const auto& [score, d] = rivals[i];
    if (std::abs(d - offset) > kAgreeRows && rivals[i - 1].second == d - 1 &&
        rivals[i - 1].first >= score && rivals[i + 1].second == d + 1 &&
        rivals[i + 1].first >= score)
      minima.push_back(rivals[i]);
  }
  // Rows that carry something at d, and how many of them equal the canvas's.
  auto rowsAt = [&](int d, int* informative, int* agreeing) {
    const int i0 = std::max(canvas.top - d, 0);
    const int i1 = std::min(canvas.end() - d, H);
    *informative = *agreeing = 0;
    for (int r = i0; r < i1; ++r) {
      const uint8_t* f = frame.luma.data() + size_t(r) * size_t(frame.cols);
      const uint8_t* a = canvas.rowCells(d + r);
      uint32_t sum = 0;
      for (int x = 0; x < frame.cols; ++x) sum += uint32_t(std::abs(int(f[x]) - int(a[x])));
      const bool equal = sum <= uint32_t(frame.cols);
      if (equal && greySpan(f, frame.cols) < kFlatSpread) continue;
      ++*informative;
      *agreeing += equal ? 1 : 0;
    }
  };
  int ownInformative = 0, ownAgreeing = 0;
  if (againstOwnFit) rowsAt(offset, &ownInformative, &ownAgreeing);
  const int ownMisfits = ownInformative - ownAgreeing;
  const size_t judged = std::min(minima.size(), kDistinctRivals);
  std::partial_sort(minima.begin(), minima.begin() + ptrdiff_t(judged), minima.end(),
                    byScoreThenValue);
  // A rival's rows must equal the canvas's at whole rows, as the stripes of a banner do a
  // period further: read between rows, a smooth picture fits a few rows off loosely as well.
  for (size_t i = 0; i < judged; ++i) {
    const int d = minima[i].second;
    int informative = 0, agreeing = 0;
    rowsAt(d, &informative, &agreeing);
    const int misfits = informative - agreeing;
    // As loose as the placement's own fit, give or take the share an exact fit may miss by.
    const bool asLoose =
        ownInformative > 0 && int64_t(misfits) * ownInformative * kExactMisfitShare <=
                                  int64_t(ownMisfits) * informative * kExactMisfitShare +
                                      int64_t(informative) * ownInformative;
    const bool rival = paceSteady() ? agreeing * 2 >= informative
                                    : misfits * kExactMisfitShare <= informative || asLoose;
    if (informative >= kMinVotingRows && rival) return false;
  }
  return true;
}

bool OffsetSearch::farStepStands(const FrameSignature& frame, const StitchCanvas& canvas,
                                 int offset)
{
  const bool fits =
      paceSteady() ? overlapFitsExactly(frame, canvas, offset) : inkFits(frame, canvas, offset);
  return fits && fitsDistinctly(frame, canvas, offset);
}

bool OffsetSearch::stepBelievable(const FrameSignature& frame, const StitchCanvas& canvas,
                                  int offset, int predicted)
{
  return stepPlausible(offset, predicted) || fitsDistinctly(frame, canvas, offset);
}

// A frame refused where a band put it is held: a later frame that fits it firmly confirms the
// placement, and both join the image (the view went on from a flick the steps so far did not
// bear out). A band fooled by a pattern that repeats (a striped banner) may still look distinct:
// far beyond the steps so far, the overlap must fit there and nowhere near as well.
bool OffsetSearch::heldConfirmable(const FrameSignature& frame, const StitchCanvas& canvas,
                                   const OffsetEstimate& estimate, int predicted)
{
  return estimate.distinctness >= kHeldDistinctness &&
         stepBelievable(frame, canvas, estimate.offset, predicted);
}

// A frame that fits only the held one, firmly and somewhere else than on it, shows that the
// view went on from there: the held frame was where the search put it after all, as long as
// most of its overlap with the canvas agrees. Either way it is let go, for this frame's sake.
bool StitchMatcher::placeHeld(FrameMatch& out)
{
  if (!holding) return false;
  holding = false;
  if (!heldDistinct) return false;
  heldCanvas.assign(held.luma.data(), held.cols, held.rows);
  heldSearch.reset();
  const OffsetEstimate onHeld = heldSearch.findOffset(signature, heldCanvas, 0, 0);
  if (!onHeld.found || !onHeld.plausible || onHeld.offset == 0 ||
      !heldSearch.fitsFirmly(signature, heldCanvas, onHeld.offset))
    return false;
  std::swap(signature, held);
  const OffsetEstimate placed =
      search.placeConfirmed(signature, canvas, heldOffset, predictedOffset);
  if (placed.found) {
    notePlace(placed.offset - placed.subRow, false, placed.offset - placed.subRow);
    out.heldRuns = place(placed);
    applyScrollBackTrim(out, placed.offset, false);
    predictedOffset = placed.offset;
    failureCount = 0;
  }
  std::swap(signature, held);
  return placed.found;
}

// 3. The pace and the wheel choose only among the candidates the ink leaves open.

// A scroll bar's thumb tells how far the view moved to within a few rows, and the search put the
// frame further, on rows that look alike there (a table's, a banner's): among the steps the thumb
// allows, the ink decides. Where it fits at several, the step the wheel measured (or the last
// one) chooses, and the placement is a guess the capture says.
OffsetEstimate OffsetSearch::placeWithinSteps(const FrameSignature& frame,
                                              const StitchCanvas& canvas, int predicted, int lo,
                                              int hi, double expected)
{
  OffsetEstimate estimate;
  if (frame.rows < kMinFrameRows || frame.cols != canvas.stride) return estimate;
  // Only placements that share as many rows with the canvas as the search looks for.
  const int first = std::max(predicted + lo, canvas.top + kMinOverlapRows - frame.rows);
  const int last = std::min(predicted + hi, canvas.end() - kMinOverlapRows);
  std::vector<int> fits;
  std::vector<int> blank;
  for (int d = first; d <= last; ++d) {
    const OverlapVerdict verdict = judgeOverlap(frame, canvas, d, true);
    if (!verdict.fitsExactly()) continue;
    (verdict.informative > 0 ? fits : blank).push_back(d);
  }
  // An overlap without ink anywhere in the range leaves every step open.
  std::vector<int>& open = fits.empty() ? blank : fits;
  if (open.empty()) return estimate;
  const double target = predicted + expected;
  const int chosen = *std::min_element(open.begin(), open.end(), [target](int a, int b) {
    return std::fabs(a - target) < std::fabs(b - target);
  });
  placeAt(frame, estimate, chosen);
  estimate.ambiguous = open.size() > 1;
  measureSubRow(frame, canvas, estimate);
  notePlacement(estimate, predicted, false);
  estimate.score = 0.0;
  estimate.found = true;
  return estimate;
}

void OffsetSearch::noteBelievedStep(int step)
{
  steadySteps = hasStep && std::abs(step - lastStep) <= 1 ? steadySteps + 1 : 0;
  lastStep = step;
  hasStep = true;
}

// The search's steady pace: four believed steps in a row, each within a row of the one before
// (a slow hand's uneven steps meet one alike now and then). Steps taken over refused frames are
// not believed and do not count.
bool OffsetSearch::paceSteady() const
{
  return hasStep && steadySteps >= 3;
}

// The stitcher's steady pace, over the places of the frames it took: two steps alike. It sees
// what the search does not (held frames placed with a later one, steps over refused frames,
// steps measured between fractions of a row), and asks less; the two are not the same measure,
// and each decides where it was tuned: paceSteady how far a far step must fit distinctly,
// steadyStep whether repeated blank frames are the scroll going on and whether a far step rests
// on the shared rows alone.
int LongCaptureStitcher::steadyStep() const
{
  const State& s = *m_state;
  if (s.placements.placedCount < 3 || s.placements.recentSteps[0] == 0 ||
      std::abs(s.placements.recentSteps[0] - s.placements.recentSteps[1]) > 1)
    return 0;
  return s.placements.recentSteps[1];
}

// The pace of a smooth scroll by fractions of a row, over the places of the frames the matcher
// took: where an overlap is too bare to show where between two rows the view is, the pace says.
// The pace over the whole run, not the last step: each placement read between rows is a few
// hundredths of a row off, which the run averages out. A step read on a smooth picture or on a
// band's edge can be a third of a row off, though, and the run's first steps weigh in every
// place the pace gave after them: over the blank stretches that follow, such a step adds up to
// rows. Once three steps were read on content, their median is the pace.
double StitchMatcher::steadyPace() const
{
  const size_t n = measuredSteps.size();
  if (n < kMedianPaceSteps) return steadySteps > 0 ? (lastPlace - steadyFrom) / steadySteps : 0.0;
  std::vector<double> steps = measuredSteps;
  std::nth_element(steps.begin(), steps.begin() + ptrdiff_t(n / 2), steps.end());
  const double upper = steps[n / 2];
  if (n % 2) return upper;
  return 0.5 * (upper + *std::max_element(steps.begin(), steps.begin() + ptrdiff_t(n / 2)));
}

void StitchMatcher::notePlace(double place, bool measured, double written)
{
  const double pace = steadyPace();
  // A reading is taken against the rows the last frame wrote, which lie up to a rounding away
  // from the place the pace gave it: either step may show the pace.
  const double off =
      std::min(std::fabs((place - lastPlace) - pace), std::fabs((place - lastWritten) - pace));
  // A reading on content a little off a measured pace shows how far the places the pace gave
  // the frames before it drifted, and corrects the pace over the run; only one further off
  // than its rounding explains shows a new pace.
  const bool steady =
      steadySteps > 0 &&
      (off <= kSteadyStepSpread || (measured && measuredPlaces >= 2 && off <= kRoundingReach));
  if (steady) {
    ++steadySteps;
    measuredPlaces += measured ? 1 : 0;
  } else {
    steadyFrom = lastPlace;
    steadySteps = 1;
    measuredPlaces = (lastMeasured ? 1 : 0) + (measured ? 1 : 0);
    measuredSteps.clear();
  }
  if (measured) measuredSteps.push_back(place - lastWritten);
  lastPlace = place;
  lastWritten = written;
  lastMeasured = measured;
}

// A frame whose overlap is too bare to place it, refused by every reading, during a steady
// scroll by a fraction of a row: the pace carries it across the blank stretch, as long as the
// rows it shares with the canvas agree there. A scroll by whole rows is carried by the motion
// the search follows already.
void StitchMatcher::carrySteadyPace(OffsetEstimate& estimate)
{
  if (steadySteps < 2 || measuredPlaces < 2) return;
  const double step = steadyPace();
  if (step <= 0.0 || std::fabs(step - std::round(step)) < kMinSubRowShift) return;
  const double expected = lastPlace + step;
  const int whole = int(std::lround(expected));
  if (whole >= canvas.end() || !overlapMostlyBlank(whole)) return;
  const double fraction = whole - expected;
  OffsetEstimate carried = search.placeAtPace(
      signature, canvas, whole, std::fabs(fraction) >= kMinSubRowShift ? fraction : 0.0);
  if (!carried.found) return;
  search.notePlacement(carried, predictedOffset, false);
  estimate = std::move(carried);
}

// Smooth scrolling moves the view by the same fraction of a row frame after frame. Where the
// rows a frame shares with the canvas are blank but for a line or two, nothing in them tells
// where between two rows the view is, and the whole-row placement rounds the fraction away:
// each such frame then lies up to half a row off, the motion learns the rounded step, and the
// frames after it drift further until the image is rows off and later frames fit nowhere. The
// pace of the frames around it is the better estimate; frames whose overlaps show the view
// measure it again.
double StitchMatcher::followSteadyPace(OffsetEstimate& estimate,
                                       const OffsetSearch::Motion& motionBefore)
{
  const double placed = estimate.offset - estimate.subRow;
  // Only a pace that frames with content measured: one read off bare overlaps would lead
  // every bare frame after it as far astray as the first. A single step measured at both ends
  // will do: a reading at whole rows just after it would otherwise start a pace of its own,
  // rounded, that no later frame could measure again.
  if (steadySteps < 1 || measuredPlaces < 2) return placed;
  const double step = steadyPace();
  const double expected = lastPlace + step;
  const bool bare = overlapMostlyBlank(estimate.offset);
  const bool wholeRows = estimate.subRow == 0.0 && !estimate.betweenRows;
  const bool fractionalPace = std::fabs(step - std::round(step)) >= kMinSubRowShift;
  // A bare overlap fits many places near the true one about as well; rows with content say
  // where the frame is to a row, unless they were read at whole rows during a scroll by
  // fractions: an overlap too short to read the fraction on is not read between rows, and the
  // rows it fits were written by frames that may have been placed a row or two off already.
  const double reach = bare ? kBareReach : wholeRows && fractionalPace ? kWholeRowReach : 1.0;
  if (step <= 0.0) return placed;
  const int whole = int(std::lround(expected));
  double fraction = whole - expected;
  auto takePace = [&]() {
    const int delta = whole - estimate.offset;
    estimate.offset = whole;
    for (SliceCheck& slice : estimate.slices) slice.offset += delta;
    estimate.subRow = std::fabs(fraction) >= kMinSubRowShift ? fraction : 0.0;
    search.setMotion(motionBefore);
    search.notePlacement(estimate, predictedOffset, failureCount > 0);
    return expected;
  };
  if (std::fabs(expected - placed) > reach) {
    // Rows blank on both sides fit anywhere, and the search takes a placement where half of
    // the rows with content agree: far from the pace, a reading on a bare overlap that no
    // reading between rows would take, or whose rows say nothing, loses to the pace where the
    // rows the frame shares with the canvas there fit closely.
    if (!bare || !subRowFit.outweighsReading(signature, canvas, whole, fraction, estimate.offset,
                                             estimate.subRow))
      return placed;
    return takePace();
  }
  // A reading at whole rows rounds the view's place; where the rounding explains how far it is
  // from the pace, the pace goes on from where it puts the frame, or it would learn the
  // rounding and lead the frames after it astray.
  const double standing =
      wholeRows && std::fabs(expected - placed) <= kRoundingReach ? expected : placed;
  // Where the overlap shows enough, a reading between rows stands as it did: the pace is for
  // overlaps too bare to tell, and for readings that could not tell the fraction.
  if (!bare && !(wholeRows && fractionalPace)) return standing;
  // Near a whole row, a whole-row reading is as good as the pace, which carries the small
  // errors of the readings it was measured on; resampled by them, rows only lose sharpness.
  // The pace goes on from where it puts the frame all the same, so that the rounding does not
  // become the pace.
  // A reading on content at the whole row the pace rounds to is left there: it fits its rows,
  // and the pace's fraction would trade one rounding for another. One a row further is checked
  // against the pace's row like any other: kept, it would start a pace of its own a row off.
  if (std::fabs(fraction) < kMinFollowedFraction) {
    if (!bare && whole == estimate.offset) return standing;
    if (whole == estimate.offset && estimate.subRow == 0.0) return expected;
    fraction = 0.0;
  }
  // The rows the frame shares with the canvas confirm the pace, or show the view where the
  // reading has it (the scroll changed its pace).
  if (!subRowFit.shiftFitsAsWell(signature, canvas, whole, fraction, estimate.offset,
                                 estimate.subRow))
    return standing;
  return takePace();
}

bool OffsetSearch::stepPlausible(int offset, int predicted) const
{
  if (!hasStep) return true;
  const int limit = std::max(3 * std::max(std::abs(lastStep), 32), 96);
  return std::abs(offset - predicted - lastStep) <= limit;
}

int OffsetSearch::farScanLimit(int frameRows) const
{
  return hasStep ? std::max(3 * std::max(std::abs(lastStep), 32), 96) : frameRows;
}

bool OffsetSearch::agreesWithMotion(const FrameSignature& frame, const StitchCanvas& canvas,
                                    int offset, int predicted) const
{
  if (!hasStep || std::abs(offset - predicted - lastStep) <= farScanLimit(frame.rows)) return true;
  // Read between rows, a plain overlap (a banner, a bar with a few marks) fits wherever it
  // recurs as closely as where the frame is: a jump past the view onto a banner like the one
  // that ends the view fits there. Against the motion, the overlap must change from row to row
  // in many places; the whole-row test for texture is too strict for rows filtered down.
  const int first = std::max(canvas.top - offset + 1, 1);
  const int last = std::min(canvas.end() - offset, frame.rows);
  const uint64_t changing = uint64_t(kChangingRowLevels) * uint64_t(frame.cols);
  int rows = 0;
  for (int r = first; r < last && rows < kMinVotingRows; ++r)
    rows += frame.rowActivity[size_t(r)] >= changing ? 1 : 0;
  return rows >= kMinVotingRows;
}

// Where no whole-row reading fits, a reading between rows may; it is held to the rule as a
// placement the search found would be.
void StitchMatcher::tryBetweenRows(OffsetEstimate& estimate, FrameMatch& out)
{
  const auto started = std::chrono::steady_clock::now();
  std::vector<int> hints;
  if (estimate.found) hints.push_back(estimate.offset);
  const int motion = predictedOffset + (search.hasStep ? search.lastStep : 0);
  if (std::find(hints.begin(), hints.end(), motion) == hints.end()) hints.push_back(motion);
  OffsetEstimate fit = subRowFit.fit(signature, canvas, predictedOffset, hints);
  out.subRowMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
          .count();
  // A fit at whole rows far beyond the steps so far is what the search refused for its step, or
  // could have found: the reading adds nothing to vouch for it. Only an overlap that fits there
  // and nowhere near does; a banner the page repeats, met again after a jump past the view,
  // fits a stripe off as well, and a band on it may look distinct all the same.
  if (fit.found && std::fabs(fit.subRow) < kMinSubRowShift &&
      !search.stepBelievable(signature, canvas, fit.offset, predictedOffset))
    return;
  // Far from the motion, a fit must rest on more than a plain banner: after a jump past the
  // view onto a banner like the one that ends it, the banner fits as closely as any page, and
  // every later frame would follow the frame placed on it.
  if (!fit.found || !search.agreesWithMotion(signature, canvas, fit.offset, predictedOffset))
    return;
  search.notePlacement(fit, predictedOffset, failureCount > 0);
  estimate = std::move(fit);
}

// The rule applied to a frame: where nothing textured placed it, the motion proposes and the ink
// disposes; where bands and slices placed it, the whole overlap has the last word, the motion
// chooses only among placements it leaves open, and a placement the ink leaves open among
// look-alikes is marked a guess (4).

// Nothing textured matched: a blank overlap that fits exactly where the motion so far puts
// the frame is placed there, so that a document's empty stretches do not stop it.
OffsetEstimate OffsetSearch::placeByMotion(const FrameSignature& frame, const StitchCanvas& canvas,
                                           const Window& window, int predicted, int failures)
{
  OffsetEstimate estimate;
  const int H = frame.rows;
  int motion = predicted + (hasStep ? lastStep : 0);
  // A thin line of text differs little on average from the blank rows it lies over: read
  // loosely, the pace would be taken where the frame's line lies over blank canvas rows and
  // the canvas's line over the frame's blank rows. Ink over blank refutes a placement.
  OverlapVerdict atMotion = judgeOverlap(frame, canvas, motion, false, false, true);
  // Where the motion puts the frame, most rows may agree and still some disagree (list
  // entries alike but for a label): a placement that fits more closely wins.
  if (!atMotion.fitsExactly()) {
    const int farLimit = farScanLimit(H);
    int scanned = motion;
    const OverlapVerdict best = scanWindow(frame, canvas, window, motion, farLimit, &scanned);
    if (best.rows > 0 && (!atMotion.agrees() || best.closeMisfits < atMotion.closeMisfits)) {
      motion = scanned;
      atMotion = best;
    }
  }
  // The steps of a mouse wheel vary: over an overlap blank but for a line of text, the motion
  // so far fits loosely a few rows off, and the line fits exactly where the frame is. The
  // pace decides only overlaps without ink.
  if (!atMotion.fitsExactly()) {
    const int ink = inkPlacement(frame, canvas, window);
    if (ink != INT_MIN && stepPlausible(ink, predicted)) {
      motion = ink;
      atMotion = judgeOverlap(frame, canvas, ink);
    } else if (!atMotion.agrees()) {
      return estimate;
    }
  }
  // Nothing here vouches for a step far beyond the scroll so far but the overlap itself, and
  // an overlap that fits exactly there may be a banner the page repeats, met again after a
  // jump past the view: such a placement is refused like any implausible one.
  estimate.plausible = stepBelievable(frame, canvas, motion, predicted);
  placeAt(frame, estimate, motion);
  if (!estimate.plausible) {
    estimate.found = true;
    return estimate;
  }
  if (!atMotion.fitsExactly()) preferWholeRowNeighbour(frame, canvas, estimate, &atMotion);
  estimate.firmAboveEnd = settleAboveEnd(frame, canvas, window, predicted, estimate, &atMotion);
  measureSubRow(frame, canvas, estimate);
  if (estimate.subRow == 0.0 && !atMotion.fitsExactly()) refineByOverlap(frame, canvas, estimate);
  if (estimate.subRow == 0.0 && atMotion.informative == 0) followFineMotion(estimate, predicted);
  // A step the window scan found on the overlap is the scroll's as much as one the bands
  // found: kept at the old pace, the next frames (blank overlaps at a new steady speed) would
  // be looked for where the page no longer is.
  const int step = estimate.offset - predicted;
  if (step != 0 && atMotion.informative > 0 && (failures == 0 || !hasStep)) noteBelievedStep(step);
  noteStep(estimate, predicted, failures > 0);
  estimate.found = true;
  return estimate;
}

// The bands and slices put the frame at estimate.offset; the rule has the last word.
void OffsetSearch::settlePlacement(const FrameSignature& frame, const StitchCanvas& canvas,
                                   const Window& window, int predicted, OffsetEstimate& estimate,
                                   bool* exactFitOut, bool* blankOverlapOut)
{
  const int H = frame.rows;
  // A step far from the last one is doubted, unless the frame fits there exactly: a flick of
  // the wheel after a slow start is an ordinary move, and a frame refused for it takes its rows
  // with it, so that the next frame, overlapping only those, could never be placed again.
  // An exact fit of a pattern that repeats down the page (a striped banner met again after a
  // jump past the view) is no such move: it must fit there and nowhere near.
  if (!stepPlausible(estimate.offset, predicted) && !farStepStands(frame, canvas, estimate.offset))
    estimate.plausible = false;
  bool exactFit = false;
  bool blankOverlap = false;
  // The whole overlap has the last word. Bands and slices may be fooled by blank rows and by
  // rows that repeat (table rows, list entries); a placement where most rows that carry
  // anything disagree is no placement. Where the motion so far fits just as well, repeated
  // or blank content cannot tell the two apart, and a steady scroll is the likelier one.
  const OverlapVerdict verdict = judgeOverlap(frame, canvas, estimate.offset);
  bool accepted = estimate.plausible && verdict.agrees();
  const int motion = predicted + (hasStep ? lastStep : 0);
  const int farLimit = farScanLimit(H);
  exactFit = verdict.fitsExactly();
  if (std::abs(motion - estimate.offset) > 1) {
    int near = motion;
    // Against an exact fit only another exact fit is a rival, which is quickly ruled out.
    const bool exactRival = accepted && exactFit;
    const OverlapVerdict atMotion = judgeNear(frame, canvas, motion, &near, exactRival);
    const bool motionWins =
        exactRival ? atMotion.fitsExactly()
                   : atMotion.agrees() && (!accepted || atMotion.misfits() <= verdict.misfits());
    if (motionWins) {
      placeAt(frame, estimate, near);
      estimate.plausible = accepted = true;
      exactFit = atMotion.fitsExactly();
      blankOverlap = atMotion.informative == 0;
    }
  }
  // Something opened over the lower part of the view (a menu): where the motion puts the
  // frame, the rows above it fit firmly and the rest does not. A placement elsewhere that
  // the menu's rows do not contradict, because they fall beyond the canvas, is no rival.
  // Away from the motion, an exact fit over repeated rows (a table) is as good as any other
  // placement that fits: the motion's rows above the band, as many and as exact, win. A
  // frame refused everywhere else whose band starts among the rows seen once may show the
  // page where those rows show a menu: that is for the caller to try first.
  const bool doubtful = hasStep && (!accepted || std::abs(estimate.offset - motion) > 1);
  int upperInformative = 0;
  int upperRows =
      doubtful ? rowsAboveMisfitTail(frame, canvas, motion, !accepted, &upperInformative) : -1;
  if (upperRows > 0 && accepted && exactFit &&
      judgeOverlap(frame, canvas, estimate.offset, true).informative > upperInformative)
    upperRows = -1;
  if (upperRows > 0) {
    placeAt(frame, estimate, motion);
    // Only the slices above the band are the page's.
    for (SliceCheck& slice : estimate.slices) {
      if (slice.sliceTop + slice.sliceRows <= upperRows) continue;
      --(slice.sliceClass == SliceFlat ? estimate.flatSlices : estimate.agreeingSlices);
      slice.sliceClass = SliceMoving;
      ++estimate.movingSlices;
    }
    estimate.pageRowEnd = upperRows;
    estimate.plausible = accepted = exactFit = true;
    blankOverlap = false;
  }
  // Neither the bands nor the motion found a placement that the overlap confirms (bands
  // fooled by look-alike rows): rank the whole window by the overlap itself.
  if (!accepted || !exactFit) {
    int scanned = estimate.offset;
    const OverlapVerdict best = scanWindow(frame, canvas, window, motion, farLimit, &scanned);
    const OverlapVerdict current = judgeOverlap(frame, canvas, estimate.offset);
    // A fit at whole rows a row away beats an equally close one read between rows: the
    // between-rows reading of the neighbour mimics the true placement, and would put the
    // frame a row off wherever the page moved by whole rows.
    const bool wholeRowNeighbour = best.fitsExactly() && !exactFit &&
                                   std::abs(scanned - estimate.offset) <= 1 &&
                                   best.closeMisfits <= current.closeMisfits;
    // Far beyond the steps so far, an overlap that fits may be a banner the page repeats,
    // met again after a jump past the view: it must fit there and nowhere near.
    if (best.rows > 0 && scanned != estimate.offset &&
        (!accepted || best.misfits() < current.misfits() || wholeRowNeighbour) &&
        stepBelievable(frame, canvas, scanned, predicted)) {
      placeAt(frame, estimate, scanned);
      estimate.plausible = accepted = true;
      exactFit = best.fitsExactly();
      blankOverlap = best.informative == 0;
    }
  }
  // Bands and slices over an overlap blank but for a line of text or two find nothing, or
  // fit loosely a few rows off: the line fits exactly where the frame is.
  if (!accepted || !exactFit) {
    const int ink = inkPlacement(frame, canvas, window);
    if (ink != INT_MIN && ink != estimate.offset && stepPlausible(ink, predicted)) {
      placeAt(frame, estimate, ink);
      const OverlapVerdict atInk = judgeOverlap(frame, canvas, ink);
      estimate.plausible = accepted = true;
      exactFit = atInk.fitsExactly();
      blankOverlap = atInk.informative == 0;
    }
  }
  // A placement that fits only loosely while the scroll's steps are known stands on the rows
  // that agree; where those agree only because a line of text that scrolled in lies over
  // blank rows, and reads as little different from them, nothing vouches for it (the view
  // moved by a step the overlap does not show).
  if (accepted && !exactFit && hasStep &&
      !judgeOverlap(frame, canvas, estimate.offset, false, false, true).agrees())
    accepted = false;
  // Away from the pace, an overlap that carries nothing at all says nothing of where the frame
  // is, whatever bands or slices put it there: the rows they matched lie elsewhere.
  if (accepted && hasStep && std::abs(estimate.offset - motion) > 1 &&
      judgeOverlap(frame, canvas, estimate.offset, true).informative == 0)
    accepted = false;
  if (!accepted) estimate.plausible = false;
  if (accepted && !exactFit) {
    OverlapVerdict moved;
    if (preferWholeRowNeighbour(frame, canvas, estimate, &moved)) {
      exactFit = moved.fitsExactly();
      blankOverlap = moved.informative == 0;
    }
  }
  if (accepted) {
    OverlapVerdict settled;
    settled.rows = -1;
    estimate.firmAboveEnd = settleAboveEnd(frame, canvas, window, predicted, estimate, &settled);
    if (settled.rows >= 0) {
      exactFit = settled.fitsExactly();
      blankOverlap = settled.informative == 0;
    }
    // Over rows that repeat (a table's), the ink fits a row or so off about as well as
    // where the frame was put. Only the motion could single one placement out, and after
    // uneven steps, away from where it points, it does not: the placement is a guess, to be
    // said.
    estimate.ambiguous = hasStep && !paceSteady() && std::abs(estimate.offset - motion) > 1 &&
                         !fitsDistinctly(frame, canvas, estimate.offset, true);
  }
  *exactFitOut = exactFit;
  *blankOverlapOut = blankOverlap;
}

// 4. Where the ink leaves several placements open, the frame is placed by the best motion evidence
// and the capture says it may be incomplete there: a placement among look-alikes away from uneven
// steps, a far step after a steady pace that rests on the shared rows alone, a frame placed on
// blank rows after frames with content were left out. (Frames the motion alone placed over blank
// rows, and found wrong by the frame after them, are placed again or go below a gap:
// longcapturemotion.cpp.)

// The search placed the frame away from where uneven steps point, on rows that fit a row or so
// off about as well (see settlePlacement): the ink leaves several placements open, and the one
// taken is a guess the capture says.
void LongCaptureStitcher::checkGuessedPlacement(const FrameMatch& match)
{
  State& s = *m_state;
  if (match.status >= 0 && !match.held && match.ambiguous && !s.placements.placedByGuess) {
    s.placements.placedByGuess = true;
    qCInfo(lcStitch).noquote()
        << QStringLiteral(
               "long capture: frame %1 was placed where its ink does not settle it "
               "(rows that repeat, ink at odds with it, or a step the wheel's notches "
               "belie): its rows may be off")
               .arg(s.frameEntries.size());
  }
}

// A far step is believed on what the frame shares with the image: rows that fit there exactly,
// and no rival near them. A page that repeats some of its rows further down (a banner, a
// separator) fits the same way after a jump past the view, which leaves the rows between out of
// the image without a mark. Nothing in the pixels tells that from a flick. Wheel steps vary
// widely from one frame to the next, but after a steady pace a step more than twice as long,
// bringing more new rows than the frame shares, is where a jump lands: the capture is said to
// be possibly incomplete. The scroll bar's thumb, where it told the step, decides instead, and so
// do the wheel's notches, where they were counted and their size measured on content: a flick
// they measure is no jump.
void LongCaptureStitcher::checkFarStepOnContent(const FrameMatch& match, int offsetBefore,
                                                int endBefore, int topBefore, int paceBefore,
                                                bool thumbTold, int notches)
{
  State& s = *m_state;
  if (thumbTold || paceBefore == 0 || s.placements.farStepOnContent) return;
  if (match.status < 0 || match.held || !match.heldRuns.empty()) return;
  const int step = match.offset - offsetBefore;
  const int rows = s.regionDeviceSize.height();
  if (std::abs(step) <= 2 * std::abs(paceBefore) || 2 * std::abs(step) <= rows) return;
  // A notch's size is measured to the row, and each notch may be a row off it.
  if (notches != 0 && s.rowsPerNotch > 0.0 &&
      std::fabs(step - notches * s.rowsPerNotch) <= kWheelReach + std::abs(notches))
    return;
  if (!s.stitchMatcher.overlapTextured(match.offset, endBefore, topBefore)) return;
  s.placements.farStepOnContent = true;
  qCInfo(lcStitch).noquote()
      << QStringLiteral(
             "long capture: frame %1 was placed %2 rows on after steady steps of %3, on the "
             "%4 rows it shares with the image alone: after a jump past the view, rows "
             "that repeat further down the page fit the same way, so rows may be "
             "missing")
             .arg(s.frameEntries.size())
             .arg(step)
             .arg(paceBefore)
             .arg(rows - std::abs(step));
}

// Frames refused in between leave no gap as long as the frame placed after them joins the
// image by what it shows. One placed where its overlap is blank lies where the motion or the
// search guessed: the motion went on while the frames were refused, the view may have passed
// their rows on its way there, and the image, however tall, need not hold them.
void LongCaptureStitcher::checkPlacementAfterRefused(const FrameMatch& match, int topBefore,
                                                     int endBefore, int unplacedBefore)
{
  State& s = *m_state;
  if (match.status < 0 || match.held || s.placements.refusedBeforeGuess) return;
  if (s.stitchMatcher.overlapTextured(match.offset, endBefore, topBefore)) return;
  const bool spanOpen = std::any_of(s.droppedSpans.begin(), s.droppedSpans.end(),
                                    [&](const std::pair<int, int>& span) {
                                      return span.first < topBefore || span.second > endBefore;
                                    });
  if (unplacedBefore == 0 && !spanOpen) return;
  s.placements.refusedBeforeGuess = true;
  qCInfo(lcStitch).noquote()
      << QStringLiteral(
             "long capture: frame %1 was placed on blank rows after frames with "
             "content were left out: their rows may be missing unless the frames "
             "after it measure the step")
             .arg(s.frameEntries.size());
}

}  // namespace dravik
