// The stitcher's steps over blank rows: the pace the wheel's notches measure, frames that repeat
// a blank view, and frames placed by the motion alone, placed again or stacked below a gap once a
// frame with content measures the step. The pace of a steady scroll is the placement rule's
// (placementrule.cpp).

#include "capture/stitch/longcapturestitcher.h"

#include "capture/stitch/longcapturestate.h"
#include "capture/stitch/stitchlog.h"
#include "capture/stitch/stitchmatcher.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace dravik {

namespace {
// Frames placed by the motion alone that are kept for placing again once a frame with content
// measures the speed: a longer blank stretch is taken as scrolled at the speed it began with.
constexpr int kMaxMotionChain = 6;
// How far (in rows) a view at rest may lie from where the notches put it and still be there.
constexpr double kLedgerReach = 1.0;
}  // namespace

void LongCaptureStitcher::learnNotch(const WheelSince& wheel, int step)
{
  State& s = *m_state;
  const int notches = wheel.down - wheel.up;
  if (!wheel.known || notches == 0 || step == 0 || (step > 0) != (notches > 0)) return;
  s.rowsPerNotch = double(step) / double(notches);
}

bool LongCaptureStitcher::viewTellsMotion() const
{
  const FrameSignature& view = m_state->stitchMatcher.signature;
  const size_t cols = size_t(view.cols);
  for (int r = 1; r < view.rows; ++r)
    if (std::memcmp(view.luma.data() + size_t(r) * cols, view.luma.data() + size_t(r - 1) * cols,
                    cols) != 0)
      return true;
  return false;
}

// The wheel is the witness only where the frames say nothing, and even there it may be wrong:
// at the page's end the notches go on and the page no longer moves, and a window that glides
// spreads a notch's rows over several frames, so that a frame taken after a notch shows the view
// short of where the notch takes it. A step no ink measured (the rows a frame shares with the
// image carry nothing) stays open until the motion after it bears it out: a view come to rest
// (its ink where it stood a frame before, no notch between) after a notch turned on the same way,
// as far from the rest before the step as the notches between measure; or, in a window that does
// not glide, the view moved on over ink, off the motion's step or by bands of content, for a
// notch turned after it (the page had not ended there). A step still open when the capture ends
// leaves the image possibly incomplete. With the wheel unwatched the pace is all there is, and
// the frames after a stretch over blank rows judge it (the motion chain below).
//
// The same rests measure a notch: the rows between two of them over the notches turned between,
// every step placed on ink. In a window that glides no one step measures it.
void LongCaptureStitcher::noteSameView(const WheelSince& wheel)
{
  State& s = *m_state;
  State::WheelLedger& l = s.ledger;
  if (!wheel.known || !s.lastMatched || wheel.down != 0 || wheel.up != 0 ||
      s.notchesSincePlaced != 0 || l.lastAtRest || !viewTellsMotion())
    return;
  l.lastAtRest = true;
  const double place = s.placements.lastPlace;
  if (l.restKnown && !l.unmeasuredSinceRest && !l.notchesLostSinceRest &&
      l.notches != l.restNotches) {
    const double rows = place - l.restPlace;
    const int notches = l.notches - l.restNotches;
    if (rows != 0.0 && (rows > 0.0) == (notches > 0)) {
      l.restRowsPerNotch = rows / notches;
      s.rowsPerNotch = l.restRowsPerNotch;
    }
  }
  State::OpenStep& o = s.openStep;
  // Notches the view did not show (it stood while they turned) measure nothing.
  if (o.open && o.anchorKnown && !l.notchesLostSinceRest && s.rowsPerNotch > 0.0) {
    const bool movedOn =
        o.direction > 0 ? o.downAfter > 0 && o.upAfter == 0 : o.upAfter > 0 && o.downAfter == 0;
    const double wheelPlace = o.anchorPlace + (l.notches - o.anchorNotches) * s.rowsPerNotch;
    if (movedOn && std::abs(place - wheelPlace) <= kLedgerReach) {
      qCDebug(lcStitch) << "long capture: the view came to rest where the notches put it;"
                        << "the step over rows that carry nothing is borne out";
      o = State::OpenStep();
    }
  }
  l.restKnown = true;
  l.restPlace = place;
  l.restNotches = l.notches;
  l.unmeasuredSinceRest = false;
  l.notchesLostSinceRest = false;
}

void LongCaptureStitcher::noteStepPlaced(int step, bool measured, bool firm, int notches,
                                         const WheelSince& wheel)
{
  State& s = *m_state;
  if (!wheel.known) return;
  State::WheelLedger& l = s.ledger;
  State::OpenStep& o = s.openStep;
  const bool fromRest = std::exchange(l.lastAtRest, false);
  if (!measured) {
    if (step == 0 && notches == 0) return;
    l.unmeasuredSinceRest = true;
    if (!o.open) {
      o.before = s.beforeFrame;
      o.anchorKnown = l.restKnown;
      o.anchorPlace = l.restPlace;
      o.anchorNotches = l.restNotches;
      qCInfo(lcStitch).noquote()
          << QStringLiteral(
                 "long capture: frame %1 was placed %2 rows on by %3 over rows that carry "
                 "nothing; unless the view moves on as far as the notches measure, its rows may "
                 "be off")
                 .arg(s.frameEntries.size())
                 .arg(step)
                 .arg(s.rowsPerNotch > 0.0 ? QStringLiteral("the wheel's notches")
                                           : QStringLiteral("the pace"));
    }
    o.open = true;
    o.direction = step != 0 ? (step > 0) - (step < 0) : (notches > 0) - (notches < 0);
    o.downAfter = o.upAfter = 0;
    return;
  }
  // The view moved on over ink the way the open step went, for notches turned after it: the
  // page had not ended there. In a window that does not glide, the view stood where the notches
  // took it as well.
  const bool movedOn =
      o.open && step * o.direction > 0 &&
      (o.direction > 0 ? o.downAfter > 0 && o.upAfter == 0 : o.upAfter > 0 && o.downAfter == 0);
  if (movedOn && firm && !l.glides) {
    qCDebug(lcStitch) << "long capture: the view moved on over ink by the notches after it;"
                      << "the step over rows that carry nothing is borne out";
    o = State::OpenStep();
  }
  // The view moved over ink with no notch turned: from rest, something else moved it (the
  // scroll bar's thumb dragged, a key), and the wheel measures nothing across it; else the
  // window glides, and a step between two frames measures no notch.
  if (notches == 0 && std::abs(step) > 1) {
    if (fromRest) {
      forgetRests();
    } else if (!l.glides) {
      l.glides = true;
      s.rowsPerNotch = l.restRowsPerNotch;
    }
  }
}

void LongCaptureStitcher::forgetRests()
{
  State& s = *m_state;
  s.ledger.restKnown = false;
  s.ledger.lastAtRest = false;
  s.openStep.anchorKnown = false;
}

void LongCaptureStitcher::learnNotchOverRun()
{
  State& s = *m_state;
  const State::WheelRun run = std::exchange(s.wheelRun, State::WheelRun());
  if (!run.onContent || run.notches == 0 || run.rows == 0) return;
  s.wheelJumps = run.wholeNotches;
  learnNotch({true, std::max(run.notches, 0), std::max(-run.notches, 0)}, run.rows);
}

// A window that glides shows a notch's rows over several frames, each step a part of a notch:
// the rows shown are summed until they make whole notches, so that notches shown a part at a time
// are spent, and not carried on as if the view had never shown them.
int LongCaptureStitcher::notchesLeftAfter(int notches, int step)
{
  State& s = *m_state;
  if (notches == 0 || s.rowsPerNotch <= 0.0) {
    s.notchRowsShown = 0.0;
    return 0;
  }
  const double rows = step + s.notchRowsShown;
  const int shown = int(std::lround(rows / s.rowsPerNotch));
  const int left = notches - shown;
  if (left == 0 || (left > 0) != (notches > 0)) {
    s.notchRowsShown = 0.0;
    return 0;
  }
  s.notchRowsShown = rows - shown * s.rowsPerNotch;
  return left;
}

// Frames that repeat a blank view during a steady scroll leave two readings open: the view
// held still, or it moved on at the same speed over more blank rows. The first frame after
// them decides. Placed by its content on the canvas as it stands, it shows the view held still
// (a frame beyond the blank rows the motion would have passed overlaps nothing stitched that
// carries content). Otherwise it is taken as the motion has it, the repeated frames each one
// step further on, so that the image is as tall as the scroll went; the two readings agree on
// every row but the blank ones between, which are all the frames could tell apart. Those rows
// are the page's too: unless the wheel's notches witnessed the motion, or the frame's ink shows
// the view held still, which reading holds is a guess, and the capture says so.
void LongCaptureStitcher::placeAfterBlankRepeats(const QImage& frame, const QImage& rgba,
                                                 const QImage& repeated, int repeats,
                                                 bool witnessed)
{
  State& s = *m_state;
  StitchMatcher moved = s.stitchMatcher;
  const int rowsBefore = moved.canvas.rows;
  FrameMatch still;
  s.stitchMatcher.matchFrame(still, rgba.constBits());
  const bool heldStill = still.status >= 0 && moved.overlapTextured(still.offset);
  QImage scratch;
  bool outOfMemory = false;
  const QImage blank = heldStill ? QImage() : toPackedRgba(repeated, scratch, &outOfMemory);
  std::vector<FrameMatch> passed(size_t(heldStill ? 0 : repeats));
  bool movedOn = !blank.isNull();
  for (FrameMatch& match : passed) {
    if (!movedOn) break;
    moved.matchFrame(match, blank.constBits());
    movedOn = match.status >= 0 && !match.held && match.dropped.empty();
  }
  FrameMatch next;
  if (movedOn) movedOn = moved.matchFrame(next, rgba.constBits()).status >= 0 && !next.held;
  if (outOfMemory) {
    setProblem(Problem::OutOfMemory);
    return;
  }
  const auto guessed = [&](const char* reading) {
    if (s.placements.placedByGuess) return;
    s.placements.placedByGuess = true;
    qCInfo(lcStitch).noquote()
        << QStringLiteral(
               "long capture: %1 repeated blank frames, and nothing tells whether the view held "
               "still or moved on over blank rows: taken as %2, the rows between may be off")
               .arg(repeats)
               .arg(QLatin1String(reading));
  };
  if (!movedOn) {
    if (!heldStill) guessed("held still");
    takeMatch(still, frame, rgba, -1);
    return;
  }
  // Judged as for any frame: the rows the passed frames and this one add, and one view more.
  const qint64 rowBytes = qint64(s.regionDeviceSize.width()) * 4;
  const qint64 heightAfter = qint64(moved.canvas.rows) + s.regionDeviceSize.height();
  const qint64 bytesAfter =
      s.collectedBytes +
      qint64(moved.canvas.rows - rowsBefore + s.regionDeviceSize.height()) * rowBytes;
  if (heightAfter * rowBytes > m_memoryLimit || bytesAfter > m_memoryLimit) {
    // The frame fits as if the view held still (judged before matching); the capture ends
    // there, as it would have a frame later.
    takeMatch(still, frame, rgba, -1);
    s.limitedByHeight = heightAfter * rowBytes > m_memoryLimit;
    setProblem(Problem::SizeLimit);
    return;
  }
  qCInfo(lcStitch) << "long capture:" << repeats
                   << "repeated blank frames taken as the scroll going on at" << steadyStep()
                   << "rows a frame";
  if (!witnessed) guessed("moved on");
  s.stitchMatcher = std::move(moved);
  for (size_t i = 0; i < passed.size(); ++i)
    if (!takeMatch(passed[i], repeated, blank, s.firstRepeatEntry + int(i))) return;
  takeMatch(next, frame, rgba, -1);
}

void LongCaptureStitcher::openMotionChain()
{
  State& s = *m_state;
  State::MotionChain& c = s.chain;
  c.base = std::make_unique<StitchMatcher>(s.stitchMatcher);
  c.frames.clear();
  c.blank.clear();
  c.step = s.stitchMatcher.search.lastStep;
  c.strips = s.collectedStrips.size();
  c.collectedBytes = s.collectedBytes;
  c.entries = int(s.frameEntries.size());
  c.placed = s.placements;
  c.droppedSpans = s.droppedSpans.size();
}

// A frame whose overlap with the canvas is blank can only be placed where the motion puts it,
// and the rows it brings in go where that placement says. Had the speed changed over the blank
// rows, every row from there on would be that far off, and the image no longer as tall as the
// scroll went. The first later frame whose overlap carries content measures the speed anew:
// where it agrees with the motion, the placements stand; where not, the frames since the last
// placement by content are placed again from the matcher as it stood before them, at the
// measured speed, and the new placements replace the old ones (never both). Frames refused
// in between are tried again at the new speed too.
void LongCaptureStitcher::followMotionChain(const FrameMatch& match, const QImage& frame,
                                            int endBefore, int offsetBefore)
{
  State& s = *m_state;
  State::MotionChain& c = s.chain;
  c.frames.push_back(frame);
  c.blank.push_back(s.stitchMatcher.signatureBlank());
  const bool placed = match.status >= 0 && !match.held;
  // Going back up, or a held frame placed with this one: no single speed to measure.
  if (match.trimmedRows > 0 || !match.heldRuns.empty() ||
      (placed && match.offset <= offsetBefore)) {
    s.chain = State::MotionChain();
    return;
  }
  if (!placed || !s.stitchMatcher.overlapTextured(match.offset, endBefore)) {
    if (placed) c.placedAt.emplace_back(int(c.frames.size()) - 1, match.offset);
    // A frame refused here may be refused for a wrong placement before it: the rows it shares
    // with the frame before tell the speed then.
    if (!placed && c.frames.size() >= 2) {
      const int speed = stepFromPrevious();
      if (speed > 0 && std::abs(speed - c.step) > 1 && replayMotionChain(speed)) {
        s.chain = State::MotionChain();
        return;
      }
    }
    c.previous = s.stitchMatcher.signature;
    if (c.frames.size() > size_t(kMaxMotionChain)) s.chain = State::MotionChain();
    return;
  }
  if (c.frames.size() == 1) {
    s.chain = State::MotionChain();
    return;
  }
  // The placed frames before this one, from the last: the content it was placed by came in
  // with one of them, or lay on the canvas before the first. Each gives the speed that puts
  // this frame where it fits: as many steps from that frame's place as frames lie between.
  std::vector<int> steps;
  int frames = 1;
  auto consider = [&](int from) {
    const int speed = int(std::lround(double(match.offset - from) / frames));
    if (speed > 0 && std::find(steps.begin(), steps.end(), speed) == steps.end())
      steps.push_back(speed);
  };
  const int last = int(c.frames.size()) - 1;
  for (auto it = c.placedAt.rbegin(); it != c.placedAt.rend(); ++it) {
    frames = last - it->first;
    consider(it->second);
  }
  frames = last + 1;
  consider(c.base->predictedOffset);
  const int measured = steps.empty() ? c.step : steps.front();
  if (std::abs(measured - c.step) <= 1) {
    s.chain = State::MotionChain();
    return;
  }
  bool replayed = false;
  for (int speed : steps) {
    if (std::abs(speed - c.step) <= 1) continue;
    if ((replayed = replayMotionChain(speed))) break;
  }
  // The frame after them steps otherwise than the motion placed them by, and no one speed
  // places them all (the steps vary, as a mouse wheel's do): where their rows, and every row
  // after them, belong is a guess the motion made, which the frames after it cannot check.
  // Joined to the image at that guess, the first of them and every frame after it would lie
  // as far off as the pace was; below a gap they lie where the page was, from there on.
  if (!replayed && std::any_of(c.placedAt.begin(), c.placedAt.end(), [&](const auto& placed) {
        return placed.first < int(c.frames.size()) - 1 && !c.blank[size_t(placed.first)];
      })) {
    if (stackGuessBelowGap()) return;
    s.placements.placedByGuess = true;
    qCInfo(lcStitch).noquote() << QStringLiteral(
        "long capture: frames placed by the motion alone over rows that carry "
        "nothing are not where the steps after them put them: their rows may "
        "be off");
  }
  s.chain = State::MotionChain();
}

bool LongCaptureStitcher::stackGuessBelowGap()
{
  State& s = *m_state;
  State::MotionChain& c = s.chain;
  const int last = int(c.frames.size()) - 1;
  int first = -1;
  for (const auto& placed : c.placedAt) {
    if (placed.first < last && !c.blank[size_t(placed.first)]) {
      first = placed.first;
      break;
    }
  }
  // Frames before it with content would be lost without a word.
  if (first < 0 ||
      std::any_of(c.blank.begin(), c.blank.begin() + first, [](bool b) { return !b; }))
    return false;
  std::vector<QImage> rgba(c.frames.size());
  for (size_t i = size_t(first); i < c.frames.size(); ++i) {
    bool outOfMemory = false;
    QImage scratch;
    rgba[i] = toPackedRgba(c.frames[i], scratch, &outOfMemory);
    if (rgba[i].isNull()) return false;
  }
  // Tried on a copy of the matcher as it stood before the chain.
  StitchMatcher trial = *c.base;
  FrameSignature firstSignature;
  trial.signatureOf(rgba[size_t(first)].constBits(), firstSignature);
  const int gapRows = std::max(1, qRound(kGapMarkRows * s.framePixelRatio));
  const RowRun firstRun = trial.startAfterGap(firstSignature, gapRows);
  if (firstRun.rows < 1) return false;
  std::vector<FrameMatch> matches(c.frames.size());
  for (int i = first + 1; i <= last; ++i) {
    const int endBefore = trial.canvas.end();
    FrameMatch& match = matches[size_t(i)];
    trial.matchFrame(match, rgba[size_t(i)].constBits());
    if (match.status < 0 || match.held || !match.dropped.empty() || match.trimmedRows > 0 ||
        !match.heldRuns.empty() || match.offset <= firstRun.destRow ||
        !trial.overlapTextured(match.offset, endBefore, firstRun.destRow))
      return false;
  }
  // Judged as for any frame: the rows the stretch adds to the canvas as it stood, the mark,
  // and one view more.
  const qint64 rowBytes = qint64(s.regionDeviceSize.width()) * 4;
  const qint64 heightAfter = qint64(trial.canvas.rows) + s.regionDeviceSize.height();
  const qint64 bytesAfter =
      c.collectedBytes +
      (qint64(trial.canvas.rows - c.base->canvas.rows) + s.regionDeviceSize.height()) * rowBytes;
  if (heightAfter * rowBytes > m_memoryLimit || bytesAfter > m_memoryLimit) return false;

  const int firstEntry = c.entries + first;
  qCInfo(lcStitch).noquote()
      << QStringLiteral(
             "long capture: frame %1 was placed by a pace of %2 rows over rows that carry "
             "nothing, and the frames after it step otherwise: the page goes on from it below "
             "a marked gap at rows %3-%4; the rows of the page between are not known")
             .arg(firstEntry + 1)
             .arg(c.step)
             .arg(firstRun.destRow - gapRows)
             .arg(firstRun.destRow);
  ++s.placedAgain;
  const QList<FrameLogEntry> guessed = s.frameEntries.mid(c.entries);
  const std::vector<QImage> frames = std::move(c.frames);
  State::BeforeGap before;
  before.strips = c.strips;
  before.collectedBytes = c.collectedBytes;
  before.firstEntry = firstEntry;
  before.placed = c.placed;
  before.droppedSpans = c.droppedSpans;
  before.matcher = std::move(c.base);
  before.gaps = trial.gaps.size();
  s.collectedStrips.resize(c.strips);
  s.collectedBytes = c.collectedBytes;
  s.frameEntries.resize(c.entries);
  s.placements = c.placed;
  s.droppedSpans.resize(c.droppedSpans);
  s.chain = State::MotionChain();
  s.stray = State::Stray();
  s.stitchMatcher = std::move(trial);
  s.beforeGap = std::move(before);
  // The blank frames before it carried nothing: left out, nothing is lost.
  for (int i = 0; i < first; ++i) {
    FrameLogEntry left;
    left.offset = s.placements.lastPlacedOffset;
    left.heightAfter = s.beforeGap.matcher->canvas.rows;
    s.frameEntries.append(left);
  }
  ++s.gapsMarked;
  if (!collectGapMark(firstRun.destRow - gapRows, gapRows)) {
    setProblem(Problem::OutOfMemory);
    return true;
  }
  // The steps before the gap and after it are no one scroll's.
  s.placements.recentSteps[0] = s.placements.recentSteps[1] = 0;
  s.placements.placedCount = 0;
  if (!takeMatch(matchBelowGap(guessed[first], firstRun), frames[size_t(first)],
                 rgba[size_t(first)], -1))
    return true;
  FrameLogEntry& firstLogged = s.frameEntries.last();
  firstLogged.afterGap = true;
  firstLogged.heightAfter = firstRun.destRow + firstRun.rows - s.stitchMatcher.canvas.top;
  for (int i = first + 1; i <= last; ++i) {
    if (!takeMatch(matches[size_t(i)], frames[size_t(i)], rgba[size_t(i)], -1)) return true;
    checkGuessedPlacement(matches[size_t(i)]);
  }
  return true;
}

int LongCaptureStitcher::stepFromPrevious() const
{
  const State& s = *m_state;
  const State::MotionChain& c = s.chain;
  const FrameSignature& frame = s.stitchMatcher.signature;
  if (c.previous.rows < 1 || c.previous.cols != frame.cols) return 0;
  StitchCanvas previous;
  previous.assign(c.previous.luma.data(), c.previous.cols, c.previous.rows);
  OffsetSearch search;
  const OffsetEstimate e = search.findOffset(frame, previous, c.step, 0);
  if (!e.found || !e.plausible || e.offset <= 0 || !search.fitsFirmly(frame, previous, e.offset))
    return 0;
  return e.offset;
}

bool LongCaptureStitcher::replayMotionChain(int speed)
{
  State& s = *m_state;
  State::MotionChain& c = s.chain;
  StitchMatcher m = *c.base;
  m.search.lastStep = speed;
  m.search.hasStep = true;
  m.search.lastFineStep = speed;
  std::vector<FrameMatch> matches(c.frames.size());
  QImage scratch;
  int previous = m.predictedOffset;
  for (size_t i = 0; i < c.frames.size(); ++i) {
    bool outOfMemory = false;
    const QImage rgba = toPackedRgba(c.frames[i], scratch, &outOfMemory);
    if (rgba.isNull()) return false;
    const int endBefore = m.canvas.end();
    FrameMatch& match = matches[i];
    m.matchFrame(match, rgba.constBits());
    if (match.status < 0 || match.held || !match.dropped.empty() || match.trimmedRows > 0 ||
        !match.heldRuns.empty() || std::abs(match.offset - previous - speed) > 1)
      return false;
    if (i + 1 == c.frames.size() && !m.overlapTextured(match.offset, endBefore)) return false;
    previous = match.offset;
  }
  // The frame after the stretch measured one step: from the frame before it. Only where its ink
  // reaches back to rows stitched before the stretch does it measure the whole way across; where
  // it meets only rows the stretch brought in, the speed between is the motion's guess (a hand's
  // steps vary), and the frames' rows, and every row after them, may be off.
  const bool measuredAcross =
      m.overlapTextured(previous, c.base->canvas.end(), c.base->canvas.top);
  // Taken: the stitcher goes back to where it stood before the first of the frames and takes
  // them as placed now.
  qCInfo(lcStitch).noquote()
      << QStringLiteral(
             "long capture: %1 frames placed by the motion over blank rows placed "
             "again at %2 rows a frame (was %3), as the frame after them measured")
             .arg(c.frames.size() - 1)
             .arg(speed)
             .arg(c.step);
  ++s.placedAgain;
  const std::vector<QImage> frames = std::move(c.frames);
  s.collectedStrips.resize(c.strips);
  s.collectedBytes = c.collectedBytes;
  s.frameEntries.resize(c.entries);
  s.placements = c.placed;
  s.droppedSpans.resize(c.droppedSpans);
  s.stitchMatcher = std::move(m);
  for (size_t i = 0; i < frames.size(); ++i) {
    bool outOfMemory = false;
    const QImage rgba = toPackedRgba(frames[i], s.rgbaScratch, &outOfMemory);
    if (rgba.isNull()) {
      setProblem(Problem::OutOfMemory);
      return true;
    }
    if (!takeMatch(matches[i], frames[i], rgba, -1)) return true;
    // Going back undid what the first placing found in doubt: the frames placed again are
    // weighed anew.
    checkGuessedPlacement(matches[i]);
  }
  if (!measuredAcross && !s.placements.placedByGuess) {
    s.placements.placedByGuess = true;
    qCInfo(lcStitch).noquote() << QStringLiteral(
        "long capture: the frame after the stretch measured its own step only, not the way "
        "across: the frames placed again over rows that carry nothing may be off");
  }
  return true;
}

}  // namespace dravik
