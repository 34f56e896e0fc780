#pragma once

#include "capture/stitch/framesignature.h"
#include "capture/stitch/offsetsearch.h"
#include "capture/stitch/placementevidence.h"
#include "capture/stitch/stitchcanvas.h"
#include "capture/stitch/subrowfit.h"

#include <QtGlobal>

#include <climits>
#include <utility>
#include <vector>

namespace dravik {

// A block of new rows of one frame: region rows srcRow ... go to canvas rows destRow ...
struct RowRun {
  int srcRow = 0;
  int rows = 0;
  int destRow = 0;
  double subRow = 0.0;
  // The rows were on the canvas already, read further from its row grid: they replace the
  // earlier strips' rows there.
  bool replaces = false;
};

// Why a frame was left out for good.
enum class Refusal {
  None,
  // Nothing stitched looks like it: the view jumped away, or shows no page.
  NoOverlap,
  // The search put it somewhere its overlap did not bear out; held, no later frame confirmed
  // that it was there.
  Unconfirmed,
};

// A frame refused for good, with the canvas rows it would have covered where the search put it.
struct DroppedFrame {
  Refusal reason = Refusal::None;
  bool located = false;
  int offset = 0;
  int rows = 0;
  // It carried nothing (blank rows only): leaving it out loses no content.
  bool blank = false;
};

// The outcome of matching one frame. status: -1 rejected, 0 placed without new rows,
// 1 placed with new rows.
struct FrameMatch {
  int status = -1;
  int canvasTop = 0;
  int canvasRows = 0;
  int offset = 0;
  double subRow = 0.0;
  double score = -1.0;
  double distinctness = 0.0;
  double quality = 0.0;
  int agreeingBands = 0;
  int sliceCount = 0;
  int agreeingSlices = 0;
  int flatSlices = 0;
  int movingSlices = 0;
  int unreliableSlices = 0;
  int addedRows = 0;
  int trimmedRows = 0;
  std::vector<RowRun> runs;
  // Rows of the frame held from before, placed now that this frame confirmed where it was.
  // They come from that frame's pixels and go before this frame's runs.
  std::vector<RowRun> heldRuns;
  // This frame was refused and is held in its turn.
  bool held = false;
  // Frames left out for good with this one: this frame, or the one held before it.
  std::vector<DroppedFrame> dropped;
  // The search placed the frame by content at beliedOffset, a step that the told steps rule out;
  // it was refused.
  bool stepBelied = false;
  int beliedOffset = 0;
  // Placed away from where the uneven steps so far point, on rows that fit there no better
  // than a row or so off, or not exactly: the place is a guess.
  bool ambiguous = false;
  // Placed over blank rows where the notches put it, and where some of them were heard just now
  // (see PlacementEvidence::Verdict).
  bool byNotches = false;
  bool byFreshNotches = false;
  // Time spent reading the frame between rows, in milliseconds (0 when not tried).
  double subRowMs = 0.0;
  // What the search made of the frame first, before any other reading: whether it found a
  // place, whether the step there was believable, where, and how many bands agreed on it.
  bool estimateFound = false;
  bool estimatePlausible = false;
  int estimateOffset = 0;
  int estimateBands = 0;
};

// Keeps the grey canvas of a scrolling capture, places each new frame on it, decides which of
// the frame's rows are new and follows the user back up when the page is scrolled upwards.
// Where a frame lies is decided by the rule in placementrule.cpp: the held frame, the reading
// between rows and the steady pace by fractions of a row are defined there.
// Frames are RGBA8888 of the first frame's size with packed rows.
struct StitchMatcher {
  StitchCanvas canvas;
  OffsetSearch search;
  FrameSignature signature;
  int frameWidth = 0;
  int frameHeight = 0;
  int regionX = 0;
  int regionY = 0;
  int regionWidth = 0;
  int regionHeight = 0;
  // Columns at the region's sides that matching leaves out (a scroll bar whose thumb does not
  // move with the page). They are still copied into the image. Kept across begin().
  int ignoredLeft = 0;
  int ignoredRight = 0;
  int predictedOffset = 0;
  int failureCount = 0;
  // The steps (rows from predictedOffset) the view may have moved by for the next frame, as
  // something besides its pixels tells (a scroll bar's thumb); unbounded when nothing does.
  int toldStepLo = INT_MIN;
  int toldStepHi = INT_MAX;
  bool trimPending = false;
  int pendingBottom = 0;
  bool trimMode = false;
  int addedRows = 0;
  // Canvas rows that the last frame with new rows brought in.
  int freshLo = 0;
  int freshHi = 0;
  // Whether those rows were taken again from a frame that added nothing.
  bool refreshedStill = false;
  // Whether a frame was placed between rows: the canvas then holds resampled rows.
  bool readBetweenRows = false;
  // The last refused frame and where the search put it. A flick of the wheel, refused for a
  // step far from the motion so far, may be followed by frames that overlap only it: kept,
  // its rows join the canvas once such a frame fits it firmly, and the capture goes on.
  bool holding = false;
  int heldOffset = 0;
  FrameSignature held;
  bool heldBlank = false;
  // Whether a distinct band put the held frame where it was refused. Without one, nothing but
  // its overlap says it was there (a banner met again after a jump past the view fits the same
  // way), and no later frame can confirm it.
  bool heldDistinct = false;
  // Canvas rows between stretches of the page that no frame joined, first and end: marked in
  // the image and never filled, since nothing tells how many rows of the page they stand for.
  std::vector<std::pair<int, int>> gaps;
  SubRowFit subRowFit;
  // Weighs every placement the search settles on against what the ink of its overlap allows.
  PlacementEvidence evidence;
  // Where the last frame placed lies on the canvas, to a fraction of a row, and the run of
  // steps at one pace that led to it: from where, and how many.
  double lastPlace = 0.0;
  double steadyFrom = 0.0;
  int steadySteps = 0;
  // How many of the run's placements were read between rows on overlaps with content (the only
  // readings that measure a fractional pace), and whether the last one was.
  int measuredPlaces = 0;
  bool lastMeasured = true;
  // Where the last frame's rows were written (a place the pace gave may have been rounded to a
  // whole row), and the run's steps read on content, each from where the frame before wrote.
  double lastWritten = 0.0;
  std::vector<double> measuredSteps;

  int begin(const uchar* rgba, int frameWidth, int frameHeight, int regionX, int regionY,
            int regionWidth, int regionHeight);
  FrameMatch& matchFrame(FrameMatch& out, const uchar* rgba);
  // The grey signature matching reads from a frame.
  void signatureOf(const uchar* rgba, FrameSignature& out) const;
  void copyRegionRows(const uchar* rgba, int srcRow, int rows, uchar* dst) const;
  // Whether the last frame matched carries nothing (blank rows only).
  bool signatureBlank() const;
  // Whether the canvas rows a frame placed at offset covers carry content: then it was placed
  // by what it shows, not by the motion alone. Only canvas rows from top on and above end count
  // (the canvas's ends before the frame added its rows).
  bool overlapTextured(int offset, int end = INT_MAX, int top = INT_MIN) const;
  // Where the motion so far puts the next frame, and whether the canvas rows it would cover
  // there are blank: such a frame can only be placed by the motion.
  bool motionOverlapBlank(int* offset) const;
  // Whether the rows a frame placed at offset shares with the canvas carry content in too few
  // places to tell the frame's place to a fraction of a row.
  bool overlapMostlyBlank(int offset) const;
  // Whether the last frame matched follows before (a frame refused in its turn) a step further
  // down the page, on an overlap that fits it exactly; *step receives the step.
  bool followsFrame(const FrameSignature& before, int* step);
  // Begins a stretch of the page that the canvas cannot be joined to: first's rows go gapRows
  // below the canvas end, the rows between stay a gap, and the search goes on from first as
  // from a frame placed there, with no step known. Returns the run of first's rows.
  RowRun startAfterGap(const FrameSignature& first, int gapRows);
  bool inGap(int row) const;

 private:
  // The offset a slice's rows join the canvas at; INT_MIN when they do not.
  int slicePlacement(const OffsetEstimate& estimate, const SliceCheck& slice) const;
  // Only the frame's rows above rowEnd are taken.
  std::vector<RowRun> collectRuns(const OffsetEstimate& estimate, int rowEnd) const;
  // Writes the placed signature's new rows to the canvas; returns its runs.
  std::vector<RowRun> place(const OffsetEstimate& estimate);
  // Places the held frame when the signature fits it firmly and it agrees with the canvas.
  bool placeHeld(FrameMatch& out);
  StitchCanvas heldCanvas;
  OffsetSearch heldSearch;
  // Scratch for the grey rows of a frame resampled by its sub-row shift.
  std::vector<uint8_t> resampled;
  void applyScrollBackTrim(FrameMatch& out, int offset, bool firm);
  void retryWithoutFreshRows(OffsetEstimate& estimate);
  // Where no whole-row reading fits, a reading between rows may (see SubRowFit).
  void tryBetweenRows(OffsetEstimate& estimate, FrameMatch& out);
  // luma: the frame's grey rows as they join the canvas (resampled by its shift).
  void refreshFreshRows(const OffsetEstimate& estimate, int rowEnd, const uint8_t* luma,
                        std::vector<RowRun>& runs);
  // Rows on the canvas that this frame shows nearer the canvas's row grid are taken again.
  void retakeNearerGrid(const OffsetEstimate& estimate, int rowEnd, std::vector<RowRun>& runs);
  void noteFreshRows(const std::vector<RowRun>& runs);
  void notePlace(double place, bool measured, double written);
  double steadyPace() const;
  // A frame refused on a bare overlap placed where that pace puts it, when its overlap agrees.
  void carrySteadyPace(OffsetEstimate& estimate);
  // A frame the search could not place, whose overlap at the step the wheel's notches measure
  // carries next to nothing and agrees: placed there (the ink has its word on it after).
  bool carryWheelStep(OffsetEstimate& estimate);
  // A placement on an overlap too bare to show the fraction takes the place of a steady scroll
  // by fractions of a row, where its overlap fits there as well; returns where the frame lies
  // for the pace.
  double followSteadyPace(OffsetEstimate& estimate, const OffsetSearch::Motion& motionBefore);
};

}  // namespace dravik
