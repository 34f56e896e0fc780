#pragma once

#include "capture/stitch/uninitialisedvector.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

namespace dravik {

struct DroppedFrame;
struct FrameMatch;
struct LedgerReading;
struct StitchedRows;
struct ThumbPlace;

// Turns the frames of a scrolling capture into one tall image. The matcher decides where each
// frame fits and which of its rows are new; the stitcher keeps the colour pixels of those rows
// as strips and composes them on request. Memory is bounded by a limit on the collected pixels
// and on the stitched image; once it is reached further frames are ignored and problem() says
// so, while what was stitched stays available.
class LongCaptureStitcher {
 public:
  // What the wheel did since the frame before, as the desktop's input monitor saw it: notches
  // turned down (the page moving up the view) and up. known is false where nothing watched the
  // wheel; the frames are then the only witness of the motion. buttonOrKey: a mouse button was
  // held or a key pressed at some time since the frame before, so that the page may have moved
  // with no notch (the thumb dragged, the trough clicked, a page key).
  struct WheelSince {
    bool known = false;
    int down = 0;
    int up = 0;
    bool buttonOrKey = false;
  };

  // Every byte of a strip is written by the copy that fills it.
  using Pixels = UninitialisedVector<uchar>;

  struct Strip {
    Pixels stripPixels;
    int destRow = 0;
    int rowCount = 0;
    double subRow = 0.0;
    // Rows of the frame above and below the strip's rows, kept only for resampling them: a
    // strip read between rows needs its neighbours on both sides to show its ends truly.
    int lead = 0;
    int tail = 0;
    const uchar* shownPixels(size_t rowBytes) const
    {
      return stripPixels.data() + rowBytes * size_t(lead);
    }
  };

  struct FrameLogEntry {
    bool frameMatched = false;
    // Canvas row of the frame's first row where it was placed; for a frame not placed, that of
    // the last frame that was.
    int offset = 0;
    int addedRows = 0;
    int trimmedRows = 0;
    double matchScore = -1.0;
    int heightAfter = 0;
    // Time spent reading the frame between rows (0 when it fitted at whole rows).
    double subRowMs = 0.0;
    // What the search made of the frame first: whether it found a place, whether the step
    // there was believable, where, and how many bands agreed on it.
    bool estimateFound = false;
    bool estimatePlausible = false;
    int estimateOffset = 0;
    int estimateBands = 0;
    // The placement taken: its fraction of a row, and how distinct the best band's fit was.
    double subRow = 0.0;
    double distinctness = 0.0;
    // The frame begins a stretch of the page that the frames before could not be joined to:
    // it lies below a marked gap, and the rows of the page between are missing.
    bool afterGap = false;
  };

  enum class Problem {
    None,
    // The size limit stopped the capture; the image so far is complete and usable.
    SizeLimit,
    // Memory could not be allocated; later frames were dropped or the image not composed.
    OutOfMemory,
    // The screen's resolution changed: later frames cannot be matched against the earlier
    // ones and are ignored; the image so far is complete and usable.
    ResolutionChanged,
  };

  static constexpr qint64 kDefaultMemoryLimit = qint64(512) * 1024 * 1024;

  LongCaptureStitcher();
  ~LongCaptureStitcher();
  LongCaptureStitcher(const LongCaptureStitcher&) = delete;
  LongCaptureStitcher& operator=(const LongCaptureStitcher&) = delete;

  bool start(const QImage& firstFrame, const QRectF& region);
  void addFrame(const QImage& frame);
  void addFrame(const QImage& frame, const WheelSince& wheel);
  // The full stitched image at the frames' pixel ratio; null when nothing was stitched, or
  // when memory ran out, which problem() then reports (not to be shown as "nothing stitched").
  QImage compose();
  // The same image, composed while the collected pixels are given up strip by strip, so that
  // finishing a capture at the memory limit needs little more than the limit; the capture is
  // over afterwards (nothing left to compose or preview).
  QImage composeAndRelease();
  // The stitched image scaled down to fit maxSize (never up), for a live preview: its cost
  // depends on the preview size, not on the stitched height. The device pixel ratio is set
  // so that its logical size equals that of compose().
  QImage composePreview(const QSize& maxSize) const;
  void reset();

  // Rows at the bottom of the selection left out because they stayed put while the page
  // scrolled (a sticky footer); 0 when there was none.
  int staticFooterRows() const;
  int frameCount() const;
  int filledRows() const;
  int stitchedHeight() const;
  int stitchedTop() const;
  QSize regionSize() const;
  double pixelRatio() const;
  QList<FrameLogEntry> frameLog() const;
  bool isStarted() const;

  // Bytes allowed for the collected pixels, and likewise for the stitched image.
  void setMemoryLimit(qint64 bytes);
  qint64 memoryLimit() const { return m_memoryLimit; }
  qint64 collectedBytes() const;
  Problem problem() const;
  // A user-facing sentence for problem(), empty when there is none.
  QString problemText() const;
  // Whether rows the view showed were left out of the image: a frame was refused for good and
  // what it showed is not in the image. The capture may then be shorter than the page.
  bool incomplete() const;
  // The same while the capture runs, less a step over rows that carry nothing that the motion
  // after it may yet bear out: rows known lost so far, for telling the user at once.
  bool lostSoFar() const;
  // A user-facing sentence for incomplete(), empty when nothing was left out.
  QString incompleteText() const;

 private:
  struct State;
  bool collectStrip(std::vector<Strip>& into, const uchar* rgba, int srcRow, int rows, int destRow,
                    double subRow);
  void excludeStaticFooter(const QImage& rgba);
  void leaveOutScrollBars(const QImage& rgba, const QImage& first);
  void confirmScrollBars(const QImage& rgba, bool placed);
  // The steps a confirmed scroll bar's thumb, read as now, allows for the frame, set on the
  // matcher for its search; returns how far the thumb moved (0 when it tells nothing).
  int boundStepsByThumb(const ThumbPlace& now);
  // After a frame: keeps the thumb's column when the frame was placed, and, when learn says it
  // was placed by content on the frame before it, learns the thumb's motion per row of the page
  // from its step.
  void followThumb(const ThumbPlace& now, bool learn, int step);
  void releaseRowsFrom(int end);
  // Gives up the collected rows lo ... hi - 1 of the canvas: a later strip shows them.
  void releaseRows(int lo, int hi);
  // Whether one more frame fits; when not, *byHeight tells whether the stitched height is
  // what ran out rather than the collected pixels.
  bool withinLimit(bool* byHeight) const;
  void setProblem(Problem problem);
  void noteDropped(int frameIndex, const DroppedFrame& frame);
  QImage composeImage(bool release);
  // Takes a matched frame's rows; entryIndex names the log entry it replaces (-1: a new one).
  // False when memory ran out.
  bool takeMatch(const FrameMatch& match, const QImage& frame, const QImage& rgba, int entryIndex);
  // witnessed: the wheel was watched, and notches turned while the blank frames repeated.
  void placeAfterBlankRepeats(const QImage& frame, const QImage& rgba, const QImage& repeated,
                              int repeats, bool witnessed);
  // Room for the grey canvas to grow into (see StitchCanvas::reserveBelow).
  void reserveCanvas();
  void openMotionChain();
  void followMotionChain(const FrameMatch& match, const QImage& frame, int endBefore,
                         int offsetBefore);
  // After a frame was placed with no motion known: whether it joined the image on content, and
  // when not, whether frames refused before it leave rows unaccounted for.
  void checkPlacementAfterRefused(const FrameMatch& match, int topBefore, int endBefore,
                                  int unplacedBefore);
  // After a refused frame: when the frame refused before it shows where the view went and
  // this one follows it, the two go on below a marked gap; otherwise this one is kept as
  // where the view went, for the next frame to follow.
  void carryOnAfterRefused(const FrameMatch& match, const QImage& frame, const QImage& rgba);
  // Says the capture may be incomplete where the frame's placement is one of several the ink
  // leaves open, taken by a guess.
  void checkGuessedPlacement(const FrameMatch& match);
  // Says the capture may be incomplete where a far step after a steady pace rests on the rows
  // the frame shares with the image alone; notches are those turned since the last frame placed.
  void checkFarStepOnContent(const FrameMatch& match, int offsetBefore, int endBefore,
                             int topBefore, int paceBefore, bool thumbTold, int notches);
  // Stacks the kept refused frame and this one below a marked gap; false (and nothing changed)
  // when this frame does not follow it or the image has no room for them.
  bool stackAfterGap(const QImage& frame, const QImage& rgba);
  // A frame refused after a gap that fits the rows stitched before it, on content: the view
  // came back, and the stretch after the gap was a glance elsewhere. The stitcher goes back to
  // where it stood before the gap, leaves the stretch's frames out and takes this frame;
  // false (and nothing changed) when the frame does not fit there.
  bool returnBeforeGap(const QImage& frame, const QImage& rgba);
  // The mark of a gap, rows tall, at canvas row destRow; false when memory ran out.
  bool collectGapMark(int destRow, int rows);
  // Places the frames since the motion chain began again at speed rows a frame; false (and
  // nothing changed) when they do not all fit so.
  bool replayMotionChain(int speed);
  // Frames with content that the motion chain placed by a pace the frame after them belies:
  // the stitcher goes back to where it stood before the chain, and the page goes on from the
  // first of them below a marked gap (the blank frames before it left out), every later frame
  // placed on the rows it shares with the stretch. False (and nothing changed) when a frame
  // after it does not join the stretch on content.
  bool stackGuessBelowGap();
  // The step from the motion chain's last frame to the frame just matched, measured on the rows
  // they share; 0 when those say nothing.
  int stepFromPrevious() const;
  // The step of a steady scroll over the last frames placed, 0 when not scrolling steadily.
  int steadyStep() const;
  // Learns the rows a notch of the wheel moves the page by from a step placed on content.
  void learnNotch(const WheelSince& wheel, int step);
  // Whether the last frame matched has rows unlike the rows beside them: where it repeats, the
  // view did not move. A blank view, or one of columns alone, looks the same wherever it is.
  bool viewTellsMotion() const;
  // A frame that repeats the last frame placed, with the notches turned since the one before.
  void noteSameView(const WheelSince& wheel);
  // After a frame was placed: whether the rows it shares with the image hold ink that tells its
  // step, whether something besides the motion placed it (bands of content agreed on it, or it
  // lies off the motion's step), and the notches turned for it; opens a step no ink measured, or
  // bears out the open one. Only with the wheel watched: unwatched, the pace is all there is.
  void noteStepPlaced(int step, bool measured, bool firm, int notches, const WheelSince& wheel);
  // Places on record no longer hold (frames placed anew, or a gap): no rest to measure from.
  void forgetRests();
  // At a view at rest: learns a notch's size from the run of motion that led to it, and begins
  // the next run.
  void learnNotchOverRun();
  // Whether the frame just placed at offset, where the canvas ran from topBefore to endBefore,
  // lies on ink of the rows stitched before and fits every row brought in since.
  bool inkBearsOut(const StitchedRows& before, int offset, int topBefore, int endBefore);
  // Of notches turned, those a step placed on them leaves for the frames after it to show.
  int notchesLeftAfter(int notches, int step);

  // The reading of the exact record of the views (rowledgerrule.h), where it explains the capture
  // better than the frame-by-frame matching: every view it placed on its rows exactly, and no
  // stretch left apart that the matching joined. Null where the matching's result stands.
  const LedgerReading* ledgerReading() const;
  QImage composeFromLedger(const LedgerReading& reading, bool release);

  std::unique_ptr<State> m_state;
  qint64 m_memoryLimit = kDefaultMemoryLimit;
};

}  // namespace dravik
