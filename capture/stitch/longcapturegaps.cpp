// The stitcher's steps after a frame that could not be joined: stretches of the page stacked
// below a marked gap, left again when the view comes back. Whether a placement leaves rows
// unaccounted for is the placement rule's (placementrule.cpp).

#include "capture/stitch/longcapturestitcher.h"

#include "capture/stitch/longcapturestate.h"
#include "capture/stitch/stitchlog.h"
#include "capture/stitch/stitchmatcher.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

namespace dravik {

// A frame refused for good is lost, and so would be every frame after it, each matched against
// a canvas that the view left behind: after a jump past the view, nothing stitched reaches where
// the view went, and a refused placement leaves the canvas ending rows away from it. The frames
// after it show the page going on from there, and fit each other: from the second of them on,
// the page is stitched on as a stretch of its own below a marked gap.
void LongCaptureStitcher::carryOnAfterRefused(const FrameMatch& match, const QImage& frame,
                                              const QImage& rgba)
{
  State& s = *m_state;
  if (s.lastMatched || s.problem != Problem::None) return;
  // A held frame placed with this one is on the canvas.
  if (!match.heldRuns.empty()) s.stray = State::Stray();
  if (s.beforeGap.matcher && returnBeforeGap(frame, rgba)) return;
  // A blank view follows nothing and nothing follows it: the frame before stays the one to
  // follow.
  if (s.stitchMatcher.signatureBlank()) return;
  if (!s.stray.rgba.isNull() && stackAfterGap(frame, rgba)) return;
  if (s.problem != Problem::None) return;
  s.stray.rgba = match.held ? s.heldRgba : rgba.copy();
  s.stray.signature = s.stitchMatcher.signature;
  s.stray.entry = int(s.frameEntries.size()) - 1;
}

bool LongCaptureStitcher::stackAfterGap(const QImage& frame, const QImage& rgba)
{
  State& s = *m_state;
  const int entry = s.stray.entry;
  if (entry < 0 || entry >= s.frameEntries.size() - 1 || s.frameEntries[entry].frameMatched)
    return false;
  int step = 0;
  if (!s.stitchMatcher.followsFrame(s.stray.signature, &step)) return false;
  const int gapRows = std::max(1, qRound(kGapMarkRows * s.framePixelRatio));
  // Judged as for any frame: the mark, the two frames' rows, and one view more.
  const qint64 rowBytes = qint64(s.regionDeviceSize.width()) * 4;
  const qint64 rows = qint64(gapRows) + s.regionDeviceSize.height() + step;
  const qint64 heightAfter =
      qint64(s.stitchMatcher.canvas.rows) + rows + s.regionDeviceSize.height();
  const qint64 bytesAfter = s.collectedBytes + (rows + s.regionDeviceSize.height()) * rowBytes;
  if (heightAfter * rowBytes > m_memoryLimit || bytesAfter > m_memoryLimit) {
    s.limitedByHeight = heightAfter * rowBytes > m_memoryLimit;
    setProblem(Problem::SizeLimit);
    return false;
  }
  // Tried on a copy: the frame must be placed on the stretch where it follows the one before.
  StitchMatcher trial = s.stitchMatcher;
  const RowRun first = trial.startAfterGap(s.stray.signature, gapRows);
  if (first.rows < 1) return false;
  FrameMatch match;
  trial.matchFrame(match, rgba.constBits());
  if (match.status < 0 || match.held || !match.heldRuns.empty() ||
      std::abs(match.offset - first.destRow - step) > 1)
    return false;
  qCInfo(lcStitch).noquote()
      << QStringLiteral(
             "long capture: frames %1 and %2 fit each other and nothing stitched: "
             "the page goes on from frame %1 below a marked gap at rows %3-%4; the "
             "rows of the page between are missing")
             .arg(entry + 1)
             .arg(s.frameEntries.size())
             .arg(first.destRow - gapRows)
             .arg(first.destRow);
  const State::Stray stray = std::move(s.stray);
  s.stray = State::Stray();
  s.chain = State::MotionChain();
  State::BeforeGap before;
  before.strips = s.collectedStrips.size();
  before.collectedBytes = s.collectedBytes;
  before.firstEntry = entry;
  before.placed = s.placements;
  before.droppedSpans = s.droppedSpans.size();
  before.matcher = std::make_unique<StitchMatcher>(std::move(s.stitchMatcher));
  s.stitchMatcher = std::move(trial);
  before.gaps = s.stitchMatcher.gaps.size();
  s.beforeGap = std::move(before);
  ++s.gapsMarked;
  if (!collectGapMark(first.destRow - gapRows, gapRows)) {
    setProblem(Problem::OutOfMemory);
    return true;
  }
  // The steps before the gap and after it are no one scroll's.
  s.placements.recentSteps[0] = s.placements.recentSteps[1] = 0;
  s.placements.placedCount = 0;
  // What the search made of the frame when it was refused stays in the log.
  const FrameLogEntry refused = s.frameEntries[entry];
  if (!takeMatch(matchBelowGap(refused, first), frame, stray.rgba, entry)) return true;
  FrameLogEntry& firstEntry = s.frameEntries[entry];
  firstEntry.afterGap = true;
  firstEntry.heightAfter = first.destRow + first.rows - s.stitchMatcher.canvas.top;
  takeMatch(match, frame, rgba, int(s.frameEntries.size()) - 1);
  return true;
}

bool LongCaptureStitcher::returnBeforeGap(const QImage& frame, const QImage& rgba)
{
  State& s = *m_state;
  State::BeforeGap& b = s.beforeGap;
  StitchMatcher trial = *b.matcher;
  const int endBefore = trial.canvas.end();
  const int topBefore = trial.canvas.top;
  FrameMatch match;
  trial.matchFrame(match, rgba.constBits());
  // A frame held back then would need pixels given up since.
  if (match.status < 0 || match.held || !match.heldRuns.empty() ||
      !trial.overlapTextured(match.offset, endBefore, topBefore))
    return false;
  const int last = int(s.frameEntries.size()) - 1;
  qCInfo(lcStitch).noquote()
      << QStringLiteral(
             "long capture: frame %1 joins the rows stitched before the gap: the "
             "view came back, and frames %2-%3 after the gap are left out; the rows they "
             "showed are missing")
             .arg(last + 1)
             .arg(b.firstEntry + 1)
             .arg(last);
  for (int i = b.firstEntry; i < last; ++i) {
    FrameLogEntry left;
    left.offset = b.placed.lastPlacedOffset;
    left.heightAfter = b.matcher->canvas.rows;
    s.frameEntries[i] = left;
  }
  s.collectedStrips.resize(b.strips);
  s.collectedBytes = b.collectedBytes;
  s.placements = b.placed;
  s.droppedSpans.resize(b.droppedSpans);
  --s.gapsMarked;
  s.stretchLeftOut = true;
  s.stitchMatcher = std::move(trial);
  s.chain = State::MotionChain();
  s.stray = State::Stray();
  s.beforeGap = State::BeforeGap();
  takeMatch(match, frame, rgba, last);
  return true;
}

}  // namespace dravik
