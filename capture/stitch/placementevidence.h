#pragma once

// What the ink of the rows a frame shares with the image allows, weighed once the search has put
// the frame somewhere: the last word on where the frame lies.
//
// Every placement within a view's height of the last frame's is judged over every row of its
// overlap that carries ink, on the frame or on the image: ink over blank rows, blank over ink,
// or ink unlike the ink it lies over refutes a placement, and inked rows that equal theirs are
// evidence for it. Parts that do not scroll with the page are left out as the search left them
// out (columns of a scroll bar, rows of a slice that moved on its own, rows below a menu), and so
// are rows whose cells were read between rows, which no whole-row comparison can judge: the rows
// of the same capture read at whole rows judge every placement as before, and a placement whose
// overlap shows only rows read between rows stands on the reading between rows that wrote them.
// A frame read between rows itself is not weighed here: its rows are blended.
//
// A row tells where it lies only where it differs from a row beside it: blank rows, the inside
// of a band of one look and a stripe's columns fit a row further as well. Evidence is such a row
// equal to the grey level; rows equal only within a grey level on average (a gradient a row off)
// count neither way. Another placement leaves the one taken open only where its ink fits exactly,
// and on at least two thirds as many rows (fewer, its overlap reaches less far into the canvas,
// and the frame's rows past the canvas's end are unchecked).
//
// Then:
// - the placement taken stands where its ink fits and no other placement's ink does, or where
//   the motion singles it out among those that do: the wheel's notches times the rows a notch
//   moved the page, else the last step, else the least step, nearer by a clear margin, and
//   notches turned one way (or, unwatched, the last step's way) ruling out steps the other way;
// - where the ink refutes it and fits exactly one other placement, the frame goes there, however
//   far from the pace;
// - where the ink leaves more than one placement open and the motion singles none out, or
//   refutes the placement with no inked row agreeing and nothing in its place, or where nothing
//   in the overlap carries ink and the wheel's notches measure another step, or where the
//   notches measure a step past the whole view and the ink puts the frame far nearer (rows of
//   the page met again: frames that share no rows cannot be joined), the placement is a guess:
//   the frame is placed by the best motion evidence and the capture says it may be incomplete
//   there;
// - where nothing in the overlap carries ink, the notches measure the step and the wheel has
//   been seen to move the page by whole notches, the frame lies where the notches put it (the
//   ink agreeing there); where some of them were heard only since the frame before, the frame
//   after it says whether the view had shown them. The wheel is never evidence against ink.

#include "capture/stitch/framesignature.h"
#include "capture/stitch/offsetsearch.h"
#include "capture/stitch/stitchcanvas.h"

#include <cstdint>
#include <vector>

namespace dravik {

// What the wheel did between the frame before and the one being placed, as the stitcher tells
// it: notches down less notches up, and the rows a notch moved the page by as last measured on
// content (0 while unknown). known is false where nothing watched the wheel. jumps: the last
// run of motion measured on content moved the page by whole notches at every step (a view
// that glides moves by parts of one, and its notches say less of where a frame is). heard:
// notches heard since the frame before this one, which the window may not have repainted for
// when the frame was taken (the monitor hears a notch before the window shows it); the others
// were heard a frame or more before, and the view has shown them.
struct WheelHint {
  bool known = false;
  int notches = 0;
  double rowsPerNotch = 0.0;
  bool jumps = false;
  int heard = 0;
};

struct PlacementEvidence {
  enum class Outcome {
    // The placement taken stands.
    Stands,
    // The ink refutes the placement taken and fits one other: the frame lies there.
    Moved,
    // The evidence leaves the placement open: the frame is placed where the motion points, and
    // the capture may be incomplete there.
    Open,
  };
  struct Verdict {
    Outcome outcome = Outcome::Stands;
    int offset = 0;
    // Placed over blank rows where the notches put it: where some were heard just now, the frame
    // after it tells whether the view had shown them all (it rests there) or was on its way.
    bool byNotches = false;
  };

  // Set by the stitcher before a frame is matched, cleared after it: frames matched again on
  // trial copies of the matcher are judged by their pixels and the steps alone.
  WheelHint wheel;

  // The verdict on the frame placed at estimate.offset, the last frame having been at predicted;
  // lastStep is the scroll's last step (hasStep false when none is known).
  Verdict weigh(const FrameSignature& frame, const StitchCanvas& canvas,
                const OffsetEstimate& estimate, int predicted, bool hasStep, int lastStep);

 private:
  // How a placement's overlap agrees with the canvas over its inked rows.
  // Rows that tell where they lie (they differ from a row beside them) and equal theirs to the
  // grey level are evidence; rows equal only within a grey level on average (a gradient a row
  // off) say nothing either way; the rest are misfits.
  struct Reading {
    int rows = 0;
    int evidence = 0;
    int near = 0;
    int misfits = 0;
    // Rows of the overlap read between rows, left out.
    int resampled = 0;
    bool exact() const { return rows > 0 && misfits == 0 && near == 0; }
  };
  Reading read(const FrameSignature& frame, const StitchCanvas& canvas, int offset,
               int stopAfter) const;
  // Of the candidates, the one the expected step singles out (nearer it by a clear margin than
  // every other), or INT_MIN.
  static int singledOut(const std::vector<int>& candidates, int expected);
  void hashFrame(const FrameSignature& frame, const OffsetEstimate& estimate);
  void hashCanvas(const StitchCanvas& canvas, int lo, int hi);

  // Scratch kept between frames: row prints and whether each row tells where it lies, for the
  // frame and for the canvas rows from canvasBase on; frame rows left out of judging.
  std::vector<uint64_t> framePrint;
  std::vector<uint8_t> frameInk;
  std::vector<uint8_t> frameSkipped;
  int canvasBase = 0;
  std::vector<uint64_t> canvasPrint;
  // 0 like the rows beside it (blank, or a band of one look), 1 inked, 2 not judged (unknown or in
  // a gap), 3 not judged (read between rows).
  std::vector<uint8_t> canvasState;
  // The canvas's inked rows chained by print, and the placements their ink votes for.
  std::vector<int> bucketHead;
  std::vector<int> chainNext;
  std::vector<uint8_t> voted;
};

}  // namespace dravik
