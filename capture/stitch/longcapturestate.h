#pragma once

// What a long capture holds between frames, shared by the files of the stitcher: each frame's
// matching in longcapturestitcher.cpp, the rule that decides where a frame lies and when its
// placement is a guess in placementrule.cpp, the motion over blank rows in
// longcapturemotion.cpp, frames that could not be joined and gaps in longcapturegaps.cpp, sticky
// footers and scroll bars in longcapturebars.cpp, the strips of colour pixels and their
// composition in longcapturestrips.cpp.

#include "capture/stitch/longcapturestitcher.h"
#include "capture/stitch/rowledger.h"
#include "capture/stitch/rowledgerrule.h"
#include "capture/stitch/scrollbarcolumns.h"
#include "capture/stitch/stitchmatcher.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>

#include <memory>
#include <utility>
#include <vector>

namespace dravik {

struct FrameMatch;
struct RowRun;

// Height of the mark between stretches of the page that could not be joined, in logical pixels.
constexpr int kGapMarkRows = 24;
// A scroll bar's thumb is at least this tall, in pixels of a screen at scale 1.
constexpr int kMinThumbRows = 20;
// The mark: diagonal stripes this many logical pixels apart, in two greys that show on light
// pages and dark ones.
constexpr int kGapStripePeriod = 16;
constexpr uchar kGapDark = 0x9c;
constexpr uchar kGapLight = 0xd4;
// Row y of the mark, width pixels of ARGB32, stripes period device pixels apart.
inline void paintGapMarkRow(uchar* p, int width, int y, int period)
{
  for (int x = 0; x < width; ++x, p += 4) {
    const uchar grey = (x + y) % period < period / 2 ? kGapDark : kGapLight;
    p[0] = p[1] = p[2] = grey;
    p[3] = 0xff;
  }
}

// Converts to packed RGBA8888; a null result for a non-null input means memory ran out. The
// scratch image is reused from frame to frame.
QImage toPackedRgba(const QImage& image, QImage& scratch, bool* outOfMemory);
// The match of a frame that starts a stretch below a gap, keeping what the search made of it
// when it could not be joined.
FrameMatch matchBelowGap(const LongCaptureStitcher::FrameLogEntry& searched, const RowRun& run);

// The rows of the canvas at one moment, and how often frames had been placed anew by then: a
// placement measured from those rows measures from the same page only while none was.
struct StitchedRows {
  int top = 0;
  int end = 0;
  int placedAgain = 0;
  int gaps = 0;
};

struct LongCaptureStitcher::State {
  StitchMatcher stitchMatcher;
  // Every view exactly, beside the matching, and what was last read from it (for how many
  // frames, on which rows and columns of the region).
  RowLedger rowLedger;
  struct Reading {
    bool valid = false;
    int frames = -1;
    QRect region;
    LedgerReading reading;
    // Not used, but exact where it could be read, and in doubt where the matching was not: the
    // capture is then said to be incomplete.
    bool doubt = false;
  };
  mutable Reading ledgerReading;
  // The region the record was begun on, and whether its pixels were given up with the image.
  QRect ledgerRegion;
  bool ledgerReleased = false;
  std::vector<Strip> collectedStrips;
  QList<FrameLogEntry> frameEntries;
  QSize frameSize;
  QSize regionDeviceSize;
  double framePixelRatio = 1.0;
  bool started = false;
  int lastFilledRows = 0;
  qint64 collectedBytes = 0;
  Problem problem = Problem::None;
  QImage rgbaScratch;
  QRect regionDevice;
  QImage firstRgba;
  int staticFooterRows = 0;
  // Scroll bars found in the first frame that moved, left out of matching; the image drops
  // their columns once the frames placed show the page moving against their thumbs.
  ScrollBarColumns pendingBars;
  bool barsPending = false;
  // The colour of each side's thumb, where its motion showed one.
  quint32 pendingThumbColour[2] = {0, 0};
  bool pendingThumbKnown[2] = {false, false};
  // The frame the thumbs' motion is measured from, and where it lay, while no thumb has told
  // yet: a window that glides eases into its first notch a row or two a frame, too little for
  // a thumb to move a pixel.
  QImage barsFrom;
  int barsFromOffset = 0;
  QRect barsRegion;
  int scrollBarColumns = 0;
  // The thumb of a scroll bar that moved against the page, read down one column of each frame.
  // It moves in proportion to the page: learnt from frames placed on content, its motion tells
  // how far the page moved where the pixels cannot (a look-alike met elsewhere on the page).
  struct Thumb {
    // The column read, in frame pixels, and the thumb's colour there; x < 0 while no bar was
    // confirmed.
    int x = -1;
    quint32 colour = 0;
    QRect region;
    int minRows = 0;
    // Where the last frame placed showed it (not found when it did not).
    ThumbPlace atLastPlaced;
    // Thumb rows and page rows summed over the steps learnt from, and how many unbroken runs
    // of steps they came from (each run's sum is off by less than a row for the thumb's
    // rounding to whole rows).
    int thumbRows = 0;
    int pageRows = 0;
    int runs = 0;
    // How many steps, each in line with the others: one alone may be a thumb drawn late.
    int steps = 0;
    // Whether the last step learnt from ended at the last frame placed.
    bool learntToLast = false;
    // The least and most thumb rows per row of the page that what was learnt leaves open.
    void ratio(double* least, double* most) const;
    // Where the thumb stands on a frame (not found when it is not there).
    ThumbPlace readOn(const QImage& rgba) const
    {
      return findThumbPlace(rgba, region, x, colour, minRows);
    }
    // Starts learning anew from one step (none when pageRows is 0).
    void learnAnew(int thumbMoved, int pageStep);
  } thumb;
  bool limitedByHeight = false;
  // The last frame matched, kept (shared, not copied) to tell a view that held still, and
  // whether it was placed.
  QImage lastFrame;
  bool lastMatched = false;
  // The pixels of the frame the matcher holds after refusing it (a copy: the conversion
  // buffer is reused), for the rows it adds once a later frame confirms it.
  QImage heldRgba;
  // Frames refused for good that carried something: the canvas rows the search put each at
  // (empty where it found no place). Their content is in the image only if the image covers
  // those rows by the end.
  std::vector<std::pair<int, int>> droppedSpans;
  struct Placements {
    // Frames with content refused since the last placed one that the search could put
    // nowhere. Frames refused in between (a menu over the view) leave no gap: every placed
    // frame joins the image where it ends or inside it. Those at the end do: the image
    // stopped growing.
    int unplacedSinceLastPlaced = 0;
    // The steps between the last three placed frames, for telling a steady scroll.
    int recentSteps[2] = {0, 0};
    int lastPlacedOffset = 0;
    double lastPlace = 0.0;
    int placedCount = 0;
    // Frames with content were refused, and the frame placed after them shared no content with
    // the image nor followed a known motion: its place is a guess, and where the refused
    // frames' rows belong is unknown whatever the image covers by the end. Placed again at a
    // measured speed, the frames are no guess any more.
    bool refusedBeforeGuess = false;
    // A frame with content was placed where the rows it shares with the image carry nothing,
    // while the view moved by uneven steps: where its rows, and every row after them, belong
    // is a guess the pace made. Placed again at a measured speed, the frames are no guess.
    bool placedByGuess = false;
    // A frame was placed far beyond a steady pace, on the rows it shares with the image alone:
    // a jump past the view onto rows that repeat further down the page fits the same way.
    bool farStepOnContent = false;
  } placements;
  // The last frame refused with content, while no frame was placed after it: where the view
  // went, should the next frame follow it there (its pixels, grey signature and log entry).
  struct Stray {
    QImage rgba;
    FrameSignature signature;
    int entry = -1;
  } stray;
  // Gaps marked in the image between stretches of the page that could not be joined.
  int gapsMarked = 0;
  // A stretch stacked below a gap was left out when the view came back to the rows before it:
  // the page it showed is not in the image, and where it lies nothing tells.
  bool stretchLeftOut = false;
  // The stitcher as it stood before the last gap, while the view may still come back to rows
  // stitched before it (the stretch after the gap was a glance elsewhere): the matcher then, and
  // what it held then.
  struct BeforeGap {
    std::unique_ptr<StitchMatcher> matcher;
    size_t strips = 0;
    qint64 collectedBytes = 0;
    // The log entry of the stretch's first frame.
    int firstEntry = 0;
    Placements placed;
    size_t droppedSpans = 0;
    size_t gaps = 0;
  } beforeGap;
  // Frames since the last one matched that repeat its blank view during a steady scroll, and
  // the log entry of the first.
  int blankRepeats = 0;
  int firstRepeatEntry = 0;
  // Rows of the page one notch of the wheel moved it by, as the last step placed on content
  // measured; 0 while none did.
  double rowsPerNotch = 0.0;
  // Notches turned since the last frame placed: frames refused or held between keep theirs for
  // the next one placed, which shows the view where all of them took it.
  int notchesSincePlaced = 0;
  // Rows the steps placed since have shown of the next of those notches (a window that glides
  // shows a notch a part at a time).
  double notchRowsShown = 0.0;
  // What the wheel measured, kept to weigh the steps no ink measured (see
  // longcapturemotion.cpp).
  struct WheelLedger {
    // Notches turned over the capture, down less up.
    int notches = 0;
    // The view moved on ink with no notch turned: the window glides a notch's rows over several
    // frames, and one frame's step is no notch's size.
    bool glides = false;
    // The last frame placed is where the view came to rest: a frame after it showed its ink
    // where it stood, with no notch between.
    bool lastAtRest = false;
    // Where the view last came to rest, and the notches turned by then; known while every step
    // since is on record (placed on ink, or the open step below).
    bool restKnown = false;
    double restPlace = 0.0;
    int restNotches = 0;
    // Since that rest: a step no ink measured, and notches turned over a view whose ink did not
    // move (the page's end, or a view that lags the wheel).
    bool unmeasuredSinceRest = false;
    bool notchesLostSinceRest = false;
    // The rows a notch moved the page by between two rests (0 while none measured it).
    double restRowsPerNotch = 0.0;
  } ledger;
  // The last step no ink measured (the rows the frame shares with the image carry nothing):
  // placed where the wheel's notches, or unwatched the pace, put the view, and open until the
  // motion after it bears it out.
  struct OpenStep {
    bool open = false;
    // The way it went, and the notches turned each way since.
    int direction = 0;
    int downAfter = 0;
    int upAfter = 0;
    // The rest before it, from which the wheel measures how far the view went.
    bool anchorKnown = false;
    double anchorPlace = 0.0;
    int anchorNotches = 0;
    // The rows stitched before it, which a later frame placed on their ink measures from.
    StitchedRows before;
  } openStep;
  // Counts every time frames already taken were placed anew (a motion chain placed again, or a
  // stretch moved below a gap): places on record before it no longer hold.
  int placedAgain = 0;
  // The wheel runs ahead of the view: a window repaints a little after the notch, so that a burst
  // of notches is counted with one frame and shown over that frame and the next ones. A notch's
  // size is read over a whole run of motion, from one view at rest to the next: the rows every
  // step of it moved (all placed on content), over the notches turned.
  struct WheelRun {
    int notches = 0;
    int rows = 0;
    bool onContent = true;
    // Every step of the run was a whole number of notches of the size known then.
    bool wholeNotches = true;
  };
  WheelRun wheelRun;
  // The last run measured on content moved the page by whole notches at every step.
  bool wheelJumps = false;
  // The last frame was placed where notches heard just before it put it: this one tells.
  bool freshNotchesPlaced = false;
  // The rows stitched before it.
  StitchedRows beforeFreshNotches;
  // The notches it was placed by, in a window that jumps by whole notches (0 otherwise).
  int freshNotches = 0;
  // The canvas as it stood before the frame being added.
  StitchedRows beforeFrame;
  // A frame was placed over blank rows where notches put it, and no notch since has been seen to
  // move the view: at the end of the page the view stops short of where the notches point, and
  // notches turned on there with the view standing still say so.
  bool notchPlacementOpen = false;
  int notchesUnshown = 0;
  // Frames placed by the motion alone since the matcher was kept as it stood before the first
  // of them, with what the stitcher held then. See followMotionChain().
  struct MotionChain {
    std::unique_ptr<StitchMatcher> base;
    std::vector<QImage> frames;
    // Which of them carry nothing (blank rows only).
    std::vector<bool> blank;
    // Which of them were placed, and where.
    std::vector<std::pair<int, int>> placedAt;
    // The grey signature of the last of them.
    FrameSignature previous;
    // The step the motion placed them by.
    int step = 0;
    size_t strips = 0;
    qint64 collectedBytes = 0;
    int entries = 0;
    Placements placed;
    size_t droppedSpans = 0;
  } chain;
};

}  // namespace dravik
