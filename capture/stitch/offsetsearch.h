#pragma once

#include "capture/stitch/framesignature.h"
#include "capture/stitch/stitchcanvas.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace dravik {

// A frame whose bottom lies at least this far above the canvas end has moved back up the page.
constexpr int kCanvasEndReach = 4;

enum SliceClass { SliceFlat = 0, SliceAgreeing = 1, SliceMoving = 2, SliceUnreliable = 3 };

// The verdict on one 48-row slice of a frame near the voted offset.
struct SliceCheck {
  int sliceTop = 0;
  int sliceRows = 0;
  int offset = 0;
  float score = 0.0f;
  float confidence = 0.0f;
  float texture = 0.0f;
  int sliceClass = SliceFlat;
  bool inferred = false;
};

// One strongly textured band of the frame, located on the canvas.
struct AnchorEstimate {
  bool found = false;
  int offset = 0;
  int bandTop = -1;
  int bandRows = 0;
  float score = -1.0f;
  double distinctness = 0.0;
  double quality = 0.0;
  double weight = 0.0;
};

// How a frame placed at one offset agrees with the canvas over all of its overlap. Rows that are
// flat in the frame and equal on the canvas (blank page) count neither way.
struct OverlapVerdict {
  int rows = 0;
  int informative = 0;
  int agreeing = 0;
  // The canvas read this many quarter rows further down fitted best.
  int quarterShift = 0;
  // Rows that carry something and differ by more than a grey level, read at whole rows.
  int strictMisfits = 0;
  // Informative rows off by more than a whole-row reading allows, whichever reading was
  // chosen: placements are compared by this, so that a looser reading between rows does not
  // make a wrong placement look better.
  int closeMisfits = 0;
  int misfits() const { return informative - agreeing; }
  // At least half the rows that say anything agree: a part that does not scroll with the page
  // (a caret, an ad, a sticky header inside the selection) may spoil the rest.
  bool agrees() const { return rows >= 16 && agreeing * 2 >= informative; }
  // Nothing in the overlap contradicts the placement, though nothing may confirm it either.
  bool fitsExactly() const { return rows >= 16 && strictMisfits * 32 <= informative; }
};

// Where a frame lies on the canvas: the canvas row of its row 0, with the evidence for it.
struct OffsetEstimate {
  bool found = false;
  int offset = 0;
  double score = -1.0;
  double distinctness = 0.0;
  double quality = 0.0;
  int agreeingBands = 0;
  bool plausible = true;
  double subRow = 0.0;
  int sliceCount = 0;
  int agreeingSlices = 0;
  int flatSlices = 0;
  int movingSlices = 0;
  int unreliableSlices = 0;
  // The frame sits above the canvas end on evidence firm enough to cut what lies below it: its
  // overlap fits closely on rows that carry something, and no placement reaching the end fits
  // as well.
  bool firmAboveEnd = false;
  // The frame's rows from this one on were found not to show the page (a menu opened over
  // them); none of them may join the canvas.
  int pageRowEnd = INT_MAX;
  // Placed by reading the frame between rows where no whole-row reading fit: the whole-row
  // tests for bands that do not fit say nothing about it.
  bool betweenRows = false;
  // Put away from where the motion, uneven so far, points, on an overlap that fits a row or
  // so off about as well (rows that repeat): a guess.
  bool ambiguous = false;
  std::vector<SliceCheck> slices;
};

// Places a frame's grey signature on the grey canvas: anchor bands found coarse-to-fine on
// column-group projections, a weighted vote, per-slice checks that single out moving parts,
// motion sanity checks and a sub-row shift. The vectors are scratch kept between calls so a
// capture allocates them once. The rule that decides between placements (the ink, the pace, a
// distinct fit) is in placementrule.cpp.
struct OffsetSearch {
  int projBase = 0;
  int projEnd = 0;
  int groupCount = 0;
  int lastStep = 0;
  bool hasStep = false;
  // How many believed steps in a row came within a row of the one before: the pace is steady
  // once three did (a slow hand's uneven steps meet one alike now and then), and a step far
  // from a steady pace goes against what the motion showed.
  int steadySteps = 0;
  // The last believed step and the last frame's shift with their fractions: a steady smooth
  // scroll over blank rows is followed between whole rows.
  double lastFineStep = 0.0;
  double lastSubRow = 0.0;
  int groupWidth = 1;
  std::vector<uint32_t> canvasProjection;
  std::vector<int64_t> coarseScores;
  std::vector<uint32_t> frameProjection;
  std::vector<std::pair<float, int>> sliceCandidates;
  std::vector<std::pair<float, int>> bandCandidates;
  std::vector<uint32_t> rowErrors;
  std::vector<uint16_t> rowSpread;
  // The grey levels each canvas row of an overlap spans, from the row above it to the row
  // below it; kUnknownSpan where not yet looked at.
  std::vector<uint16_t> canvasSpread;
  std::vector<std::pair<uint64_t, int>> rowHashes;
  std::vector<int> votes;
  // Canvas rows seen in one frame only, set by the caller: a misfit band that starts among
  // them may be the canvas's fault (a menu taken in with them) as well as the frame's.
  int unconfirmedLo = 0;
  int unconfirmedHi = 0;
  // Scratch for the upper rows of a frame.
  FrameSignature upper;
  // Mean error over all rows of the last fineScore call, for breaking ties between scores.
  double lastFullError = 0.0;

  // What the search learnt of the scroll so far, to be put back when a trial placement is
  // not taken.
  struct Motion {
    int lastStep = 0;
    bool hasStep = false;
    double lastFineStep = 0.0;
    double lastSubRow = 0.0;
    int steadySteps = 0;
  };
  Motion motion() const { return {lastStep, hasStep, lastFineStep, lastSubRow, steadySteps}; }
  void setMotion(const Motion& m)
  {
    lastStep = m.lastStep;
    hasStep = m.hasStep;
    lastFineStep = m.lastFineStep;
    lastSubRow = m.lastSubRow;
    steadySteps = m.steadySteps;
  }
  // Takes step as the scroll's latest.
  void noteBelievedStep(int step);
  bool paceSteady() const;

  struct Window {
    int lo = 0;
    int hi = 0;
  };
  void reset();
  // Whether a step to offset is one a scroll makes after the steps so far.
  bool stepPlausible(int offset, int predicted) const;
  // Whether the frame's overlap at offset fits there and nowhere near it: a pattern that
  // repeats down the page (a striped banner, ruled rows) fits a stripe further as well, and
  // says only that the frame lies somewhere on it. A rival is a placement whose rows that carry
  // ink equal the canvas's as the placement's do; after a steady pace, which the far step goes
  // against, one where half of them do is rival enough (see paceSteady).
  // With againstOwnFit, a rival is also one whose rows misfit hardly more than the placement's
  // own do: where the placement fits only loosely, one as loose a row or so off is as good.
  bool fitsDistinctly(const FrameSignature& frame, const StitchCanvas& canvas, int offset,
                      bool againstOwnFit = false);
  // The placement among steps lo ... hi from predicted (the steps a scroll bar's thumb allows)
  // where the overlap's ink fits: the only one, or the one nearest the expected step among
  // several, marked ambiguous then. Not found where the ink fits none of them.
  OffsetEstimate placeWithinSteps(const FrameSignature& frame, const StitchCanvas& canvas,
                                  int predicted, int lo, int hi, double expected);
  // A placement far beyond the steps so far stands only where it fits distinctly.
  bool stepBelievable(const FrameSignature& frame, const StitchCanvas& canvas, int offset,
                      int predicted);
  // Whether a frame refused at the estimate's placement may be held for a later frame to
  // confirm: only where a distinct band put it, on a step believable after the steps so far.
  bool heldConfirmable(const FrameSignature& frame, const StitchCanvas& canvas,
                       const OffsetEstimate& estimate, int predicted);
  // Whether every row of the overlap at offset that carries ink, on the frame or on the canvas,
  // equals the row it lies over at whole rows (but for the few a moving part spoils), and some
  // do: evidence for the placement that needs no motion to back it.
  bool inkFits(const FrameSignature& frame, const StitchCanvas& canvas, int offset);
  // Whether a placement far from the motion so far stands on the overlap alone. After steps
  // that varied, nothing in the motion goes against a flick: the one placement the ink allows
  // holds. After a steady pace the step goes against the motion, and a jump past the view onto
  // rows the page repeats (a banner) shows the same pixels as a flick: the overlap must carry
  // texture enough to say where it is, fit exactly, and fit nowhere near as well.
  bool farStepStands(const FrameSignature& frame, const StitchCanvas& canvas, int offset);
  OffsetEstimate findOffset(const FrameSignature& frame, const StitchCanvas& canvas, int predicted,
                            int failures);
  bool projectCanvas(const StitchCanvas& canvas, int lo, int hi);
  uint32_t projectionAt(int row, int group) const
  {
    return canvasProjection[size_t(row - projBase) * size_t(groupCount) + size_t(group)];
  }
  int chooseBand(const FrameSignature& frame, int lo, int hi, int height) const;
  float fineScore(const StitchCanvas& canvas, const FrameSignature& frame, int frameRow,
                  int canvasRow, int height, int minRows);
  // Whether the frame placed at offset fits the canvas at whole rows on enough rows that carry
  // something to say where it is: evidence that needs no motion to back it.
  bool fitsFirmly(const FrameSignature& frame, const StitchCanvas& canvas, int offset);
  // The first frame row of a band at the end of the frame's overlap at offset whose rows carry
  // something and fit the canvas neither at whole rows nor between them, or frame.rows when
  // the overlap's end fits. Something opened over the lower part of the view (a menu) shows
  // there; what the frame shows below it is no more the page than the band is.
  int misfitTail(const FrameSignature& frame, const StitchCanvas& canvas, int offset) const;
  // Whether the frame fits at offset at whole rows over enough of its overlap, with enough rows
  // that carry something: evidence where the motion so far puts the frame, though too little
  // texture for fitsFirmly (list entries are mostly flat). *informative receives how many rows
  // carried something.
  bool fitsAtWholeRows(const FrameSignature& frame, const StitchCanvas& canvas, int offset,
                       int* informative = nullptr);
  // The frame's rows above a misfit band at the end of its overlap (see misfitTail) when they
  // fit at offset at whole rows, else -1. Meant for the offset the motion so far predicts.
  // With confirmedBand, a band that starts among the unconfirmed rows does not count.
  // *informative receives how many of the upper rows carried something.
  int rowsAboveMisfitTail(const FrameSignature& frame, const StitchCanvas& canvas, int offset,
                          bool confirmedBand, int* informative);
  // Places a frame refused earlier whose place a later frame confirmed: near offset, where most
  // of its overlap agrees, on rows that carry something. Its step then becomes the motion's.
  // The estimate is not found when the overlap does not bear the placement out.
  // A placement found outside findOffset (read between rows) becomes the motion's step, as one
  // findOffset placed would.
  void notePlacement(const OffsetEstimate& estimate, int predicted, bool acrossRefused);
  OffsetEstimate placeConfirmed(const FrameSignature& frame, const StitchCanvas& canvas,
                                int offset, int predicted);
  // Whether a placement found outside findOffset (read between rows) may stand against the
  // motion so far: near where the motion puts the frame, or on an overlap whose rows change in
  // enough places to say where the frame is.
  bool agreesWithMotion(const FrameSignature& frame, const StitchCanvas& canvas, int offset,
                        int predicted) const;
  // Whether offset, between lo and hi, is the one placement where every row of the overlap
  // that carries ink equals its canvas row (see inkPlacement).
  bool onlyInkPlacement(const FrameSignature& frame, const StitchCanvas& canvas, int offset,
                        int lo, int hi);
  // The frame placed at offset by a pace measured elsewhere, shifted by subRow, when its overlap
  // agrees there; an estimate that is not found otherwise.
  OffsetEstimate placeAtPace(const FrameSignature& frame, const StitchCanvas& canvas, int offset,
                             double subRow);

 private:
  void projectFrame(const FrameSignature& frame, int lo, int hi);
  uint32_t frameProjectionAt(int row, int group) const
  {
    return frameProjection[size_t(row) * size_t(groupCount) + size_t(group)];
  }
  uint64_t projectionDistance(int frameLo, int frameHi, int canvasLo, int canvasHi) const;
  bool inProjection(int lo, int hi) const { return lo >= projBase && hi <= projEnd; }
  AnchorEstimate locateBand(const FrameSignature& frame, const StitchCanvas& canvas,
                            const Window& window, int pos, int height);
  // Whether the overlap at offset is long enough and carries enough texture to say where the
  // frame is.
  bool overlapTextured(const FrameSignature& frame, const StitchCanvas& canvas, int offset) const;
  // Whether the frame placed at offset matches the canvas row for row over all of its overlap.
  bool overlapFitsExactly(const FrameSignature& frame, const StitchCanvas& canvas, int offset);
  // With wholeRowsOnly, only the whole-row reading is tried and the judging stops as soon as
  // the placement cannot fit exactly any more: the cheap test for a rival to an exact fit.
  // With betweenRows, the frame is known to lie between two rows (placed at a pace of
  // fractions): the whole-row reading, however close, does not end the judging unless it
  // agrees, and the frame's first rows are left out (see placeAtPace()).
  // With inkStrict, a row that agrees only loosely does not agree where one side has ink and the
  // other none within two rows (see judgeOverlap).
  OverlapVerdict judgeOverlap(const FrameSignature& frame, const StitchCanvas& canvas, int offset,
                              bool wholeRowsOnly = false, bool betweenRows = false,
                              bool inkStrict = false);
  void rowErrorsShifted(const FrameSignature& frame, const StitchCanvas& canvas, int offset,
                        int first, int last, int quarterShift);
  void placeAt(const FrameSignature& frame, OffsetEstimate& estimate, int offset) const;
  // A step taken over refused frames keeps the fine step so far: it is no frame's motion.
  void noteStep(const OffsetEstimate& estimate, int predicted, bool acrossRefused);
  // The best placement in the window by the whole overlap: column-group projections of the
  // overlap rank every offset, the best few are judged row by row. Placements further than
  // farLimit from the motion must fit exactly. Returns a verdict with no rows when none agrees.
  OverlapVerdict scanWindow(const FrameSignature& frame, const StitchCanvas& canvas,
                            const Window& window, int motion, int farLimit, int* offset);
  // Placements in the window, most votes first, where at least minVotes informative frame rows
  // equal a canvas row exactly; at most limit of them.
  std::vector<int> exactRowVotes(const FrameSignature& frame, const StitchCanvas& canvas,
                                 const Window& window, int minVotes, size_t limit);
  // The one placement in the window where every row of the overlap that carries ink equals its
  // canvas row, however few those rows are (a line of text between blank stretches); INT_MIN
  // when there is none, or more than one.
  int inkPlacement(const FrameSignature& frame, const StitchCanvas& canvas, const Window& window);
  void followFineMotion(OffsetEstimate& estimate, int predicted) const;
  // A frame no textured band placed: at the motion where its overlap is blank or fits there
  // exactly, else at the one placement its ink allows, else nowhere (see placementrule.cpp).
  OffsetEstimate placeByMotion(const FrameSignature& frame, const StitchCanvas& canvas,
                               const Window& window, int predicted, int failures);
  // The placement the bands and slices found, judged on the whole overlap against the motion,
  // the window's other placements and the ink; *exactFit and *blankOverlap receive how the
  // placement kept fits (see placementrule.cpp).
  void settlePlacement(const FrameSignature& frame, const StitchCanvas& canvas,
                       const Window& window, int predicted, OffsetEstimate& estimate,
                       bool* exactFit, bool* blankOverlap);
  // How far from the motion a window scan may accept a placement: a few steps of the scroll so
  // far, or the frame's height before the first step.
  int farScanLimit(int frameRows) const;
  // For a placement that fits only when read between rows: a neighbour a row away that fits
  // at whole rows instead. Returns whether the placement moved; *verdict receives its verdict.
  bool preferWholeRowNeighbour(const FrameSignature& frame, const StitchCanvas& canvas,
                               OffsetEstimate& estimate, OverlapVerdict* verdict);
  // For a placement above the canvas end: whether it is firm (see OffsetEstimate). A placement
  // reaching the end that fits as well is taken instead while the page scrolls down, and
  // *verdict then receives its verdict.
  bool settleAboveEnd(const FrameSignature& frame, const StitchCanvas& canvas,
                      const Window& window, int predicted, OffsetEstimate& estimate,
                      OverlapVerdict* verdict);
  // The verdict at the best of center - 1 ... center + 1; *offset receives where it is.
  OverlapVerdict judgeNear(const FrameSignature& frame, const StitchCanvas& canvas, int center,
                           int* offset, bool wholeRowsOnly);
  // Where between whole rows the frame sits, from the error over the whole overlap read at
  // quarter rows around the estimate; for frames whose columns say too little for phase
  // correlation.
  void refineByOverlap(const FrameSignature& frame, const StitchCanvas& canvas,
                       OffsetEstimate& estimate);
  bool crossCheck(const FrameSignature& frame, const StitchCanvas& canvas, int pos, int height,
                  int offset);
  void checkSlices(const FrameSignature& frame, const StitchCanvas& canvas,
                   OffsetEstimate& estimate, int median);
  void measureSubRow(const FrameSignature& frame, const StitchCanvas& canvas,
                     OffsetEstimate& estimate) const;
};

}  // namespace dravik
