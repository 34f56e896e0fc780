#include "capture/stitch/longcapturestitcher.h"

#include "capture/stitch/longcapturestate.h"
#include "capture/stitch/scrollbarcolumns.h"
#include "capture/stitch/stitchlog.h"
#include "capture/stitch/stitchmatcher.h"

#include <QCoreApplication>
#include <QRgb>
#include <QSysInfo>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace dravik {

namespace {
constexpr int kMinRegionWidth = 8;
constexpr int kMinRegionHeight = 16;
// Address space set aside for the grey canvas to grow into without moving.
constexpr qint64 kMaxReservedCanvasBytes = qint64(64) << 20;

// Screen grabs arrive as 32-bit (A)RGB; for those the conversion is a byte shuffle, which Qt's
// generic converter does several times slower than the whole frame match takes. The scratch
// image is reused from frame to frame so that a capture does not fault in fresh pages for
// every frame.
QImage shuffleToRgba(const QImage& image, QImage& scratch)
{
  if (scratch.size() != image.size() || scratch.format() != QImage::Format_RGBA8888 ||
      !scratch.isDetached())
    scratch = QImage(image.size(), QImage::Format_RGBA8888);
  if (scratch.isNull()) return scratch;
  const quint32 alpha = image.format() == QImage::Format_RGB32 ? 0xff000000u : 0u;
  const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
  const int width = image.width();
  for (int y = 0; y < image.height(); ++y) {
    const quint32* src = reinterpret_cast<const quint32*>(image.constScanLine(y));
    quint32* dst = reinterpret_cast<quint32*>(scratch.scanLine(y));
    // 0xAARRGGBB in memory B, G, R, A becomes R, G, B, A: swap the red and blue bytes.
    for (int x = 0; x < width; ++x) {
      const quint32 p = src[x];
      dst[x] = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16) | alpha;
    }
    // Screen grabs are opaque; only the rare translucent pixel needs dividing out.
    if (premultiplied) {
      for (int x = 0; x < width; ++x) {
        if ((src[x] >> 24) == 0xffu) continue;
        const quint32 p = qUnpremultiply(src[x]);
        dst[x] = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
      }
    }
  }
  return scratch;
}

// Whether two frames show the same pixels inside the region (device pixels).
bool sameRegion(const QImage& a, const QImage& b, const QRect& region)
{
  if (a.isNull() || b.isNull() || a.format() != b.format() || a.size() != b.size() ||
      a.depth() % 8 != 0 || !a.rect().contains(region))
    return false;
  const int bytesPerPixel = a.depth() / 8;
  const size_t rowBytes = size_t(region.width()) * size_t(bytesPerPixel);
  const size_t left = size_t(region.x()) * size_t(bytesPerPixel);
  for (int y = region.top(); y <= region.bottom(); ++y)
    if (std::memcmp(a.constScanLine(y) + left, b.constScanLine(y) + left, rowBytes) != 0)
      return false;
  return true;
}

// Whether the canvas rows a frame placed at offset covers, from top on and above end, hold a row
// unlike the one above it by more than a grey level on average: only such rows tell where the
// frame lies (a gradient a row off fits as well).
bool overlapTellsStep(const StitchMatcher& m, int offset, int end, int top)
{
  const StitchCanvas& canvas = m.canvas;
  const int first = std::max({canvas.top, offset, top});
  const int last = std::min({canvas.end(), offset + m.regionHeight, end});
  const int cols = canvas.stride;
  for (int c = first + 1; c < last; ++c) {
    if (!canvas.isKnown(c) || !canvas.isKnown(c - 1)) continue;
    const uint8_t* a = canvas.rowCells(c);
    const uint8_t* b = canvas.rowCells(c - 1);
    int sum = 0;
    for (int x = 0; x < cols && sum <= cols; ++x) sum += std::abs(int(a[x]) - int(b[x]));
    if (sum > cols) return true;
  }
  return false;
}

}  // namespace

// Frames placed where no ink measured their steps (over rows that carry nothing, or where the
// notches put them) are borne out by a later frame placed on ink stitched before them: its place
// is measured from the page as it stood, and where its overlap, every row they brought in among
// it, fits it exactly, the image holds there what the page shows, whatever their steps were.
bool LongCaptureStitcher::inkBearsOut(const StitchedRows& before, int offset, int topBefore,
                                      int endBefore)
{
  State& s = *m_state;
  StitchMatcher& m = s.stitchMatcher;
  if (before.placedAgain != s.placedAgain || before.gaps != s.gapsMarked) return false;
  const int rows = m.signature.rows;
  if (endBefore > before.end && offset + rows < endBefore) return false;
  if (topBefore < before.top && offset > topBefore) return false;
  if (!overlapTellsStep(m, offset, before.end, before.top)) return false;
  return m.search.inkFits(m.signature, m.canvas, offset);
}

QImage toPackedRgba(const QImage& image, QImage& scratch, bool* outOfMemory)
{
  const bool shuffle =
      QSysInfo::ByteOrder == QSysInfo::LittleEndian &&
      (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32 ||
       image.format() == QImage::Format_ARGB32_Premultiplied);
  QImage converted =
      shuffle ? shuffleToRgba(image, scratch) : image.convertToFormat(QImage::Format_RGBA8888);
  *outOfMemory = converted.isNull();
  if (converted.isNull() || converted.bytesPerLine() != qsizetype(converted.width()) * 4)
    return QImage();
  return converted;
}

FrameMatch matchBelowGap(const LongCaptureStitcher::FrameLogEntry& searched, const RowRun& run)
{
  FrameMatch match;
  match.estimateFound = searched.estimateFound;
  match.estimatePlausible = searched.estimatePlausible;
  match.estimateOffset = searched.estimateOffset;
  match.estimateBands = searched.estimateBands;
  match.status = 1;
  match.offset = run.destRow;
  match.addedRows = run.rows;
  match.runs.push_back(run);
  return match;
}

LongCaptureStitcher::LongCaptureStitcher() : m_state(std::make_unique<State>()) {}

LongCaptureStitcher::~LongCaptureStitcher() = default;

void LongCaptureStitcher::reset()
{
  m_state = std::make_unique<State>();
}

void LongCaptureStitcher::setMemoryLimit(qint64 bytes)
{
  m_memoryLimit = std::max<qint64>(bytes, 0);
}

void LongCaptureStitcher::setProblem(Problem problem)
{
  State& s = *m_state;
  if (s.problem != Problem::None) return;
  s.problem = problem;
  if (problem == Problem::SizeLimit)
    qCInfo(lcStitch) << "long capture reached its size limit at" << stitchedHeight()
                     << "rows; later frames are ignored";
  else if (problem == Problem::OutOfMemory)
    qCWarning(lcStitch) << "long capture ran out of memory at" << stitchedHeight() << "rows";
  else if (problem == Problem::ResolutionChanged)
    qCInfo(lcStitch) << "long capture: the screen's resolution changed at" << stitchedHeight()
                     << "rows; later frames are ignored";
}

bool LongCaptureStitcher::start(const QImage& firstFrame, const QRectF& region)
{
  reset();
  if (firstFrame.isNull() || region.width() <= 0 || region.height() <= 0) return false;
  try {
    bool outOfMemory = false;
    const QImage frame = toPackedRgba(firstFrame, m_state->rgbaScratch, &outOfMemory);
    if (frame.isNull()) {
      if (outOfMemory) setProblem(Problem::OutOfMemory);
      return false;
    }
    State& s = *m_state;
    const double ratio = firstFrame.devicePixelRatio() > 0 ? firstFrame.devicePixelRatio() : 1.0;
    const QRect device = QRect(qRound(region.left() * ratio), qRound(region.top() * ratio),
                               qRound(region.width() * ratio), qRound(region.height() * ratio))
                             .intersected(frame.rect());
    if (device.width() < kMinRegionWidth || device.height() < kMinRegionHeight) return false;
    s.framePixelRatio = ratio;
    s.frameSize = frame.size();
    s.regionDeviceSize = device.size();
    s.started = true;
    s.stitchMatcher.begin(frame.constBits(), frame.width(), frame.height(), device.x(), device.y(),
                          device.width(), device.height());
    s.regionDevice = device;
    s.ledgerRegion = device;
    s.rowLedger.setByteLimit(m_memoryLimit);
    s.rowLedger.begin(firstFrame, device);
    reserveCanvas();
    s.placements.placedCount = 1;
    // Kept (a copy: the conversion buffer is reused) until a frame that differs from it
    // shows whether the selection ends in a bar that stays put while the page scrolls.
    s.firstRgba = frame.copy();
    if (collectStrip(s.collectedStrips, frame.constBits(), 0, device.height(), 0, 0.0))
      s.collectedBytes = qint64(s.collectedStrips.front().stripPixels.size());
    else
      setProblem(Problem::OutOfMemory);
    return true;
  } catch (const std::bad_alloc&) {
    reset();
    setProblem(Problem::OutOfMemory);
    return false;
  }
}

void LongCaptureStitcher::reserveCanvas()
{
  State& s = *m_state;
  StitchCanvas& canvas = s.stitchMatcher.canvas;
  const qint64 rowBytes = qint64(s.regionDevice.width()) * 4;
  if (canvas.stride < 1 || rowBytes < 1) return;
  // As tall as the size limit lets the image grow, within a bound on the address space.
  const qint64 rows = std::min(m_memoryLimit / rowBytes, kMaxReservedCanvasBytes / canvas.stride);
  canvas.reserveBelow(int(std::min<qint64>(rows, INT_MAX / 2)));
}

bool LongCaptureStitcher::withinLimit(bool* byHeight) const
{
  const State& s = *m_state;
  const qint64 rowBytes = qint64(s.regionDeviceSize.width()) * 4;
  const qint64 frameBytes = rowBytes * s.regionDeviceSize.height();
  // Judged before matching, against the most a frame can add, so that a frame is taken whole
  // or not at all and the grey canvas never runs ahead of the colour strips. A frame may bring
  // the held one's rows along.
  const int frames = s.stitchMatcher.holding ? 2 : 1;
  const qint64 heightAfter =
      qint64(s.stitchMatcher.canvas.rows) + qint64(frames) * s.regionDeviceSize.height();
  *byHeight = heightAfter * rowBytes > m_memoryLimit;
  return !*byHeight && s.collectedBytes + frames * frameBytes <= m_memoryLimit;
}

void LongCaptureStitcher::addFrame(const QImage& frame)
{
  addFrame(frame, WheelSince());
}

void LongCaptureStitcher::addFrame(const QImage& frame, const WheelSince& wheel)
{
  State& s = *m_state;
  if (!s.started || s.problem != Problem::None || frame.isNull()) return;
  // Frames of another size show the page at another scale: nothing of them would match, and
  // the capture would stop growing without a word while the user scrolls on.
  if (frame.size() != s.frameSize) {
    setProblem(Problem::ResolutionChanged);
    return;
  }
  bool byHeight = false;
  if (!withinLimit(&byHeight)) {
    s.limitedByHeight = byHeight;
    setProblem(Problem::SizeLimit);
    return;
  }
  // The last frame the matching kept is the last the record was given, or one alike. Alike over
  // the record's own columns: a scroll bar the matching leaves out still tells the record that
  // the page moved under a blank view. The matching's region lies within them.
  const bool sameColumns = sameRegion(frame, s.lastFrame, s.ledgerRegion);
  s.rowLedger.add(frame, wheel, sameColumns);
  const bool sameView = sameColumns || sameRegion(frame, s.lastFrame, s.regionDevice);
  // The pump grabs on while the user reads: a frame that repeats the last one adds nothing
  // and is not worth matching. A blank view that repeats while the page scrolled is the
  // exception: it may as well have moved on over more blank rows, which the next frame with
  // content tells, or the notches turned since say. With no notch turned since the frame
  // before, the view rested: the grabs come faster than the wheel's notches.
  const int notches = wheel.known ? wheel.down - wheel.up : 0;
  s.ledger.notches += notches;
  if (s.openStep.open) {
    s.openStep.downAfter += wheel.down;
    s.openStep.upAfter += wheel.up;
  }
  s.wheelRun.notches += notches;
  // A frame placed over blank rows where the notches put it may lie past the page's end, where
  // the view stops short of them: notches turned after it with the view standing still say so.
  if (s.notchPlacementOpen) {
    if (!sameView) {
      s.notchPlacementOpen = false;
      s.notchesUnshown = 0;
    } else if (notches != 0) {
      // A blank view looks the same wherever it went: only one with ink shows it standing.
      if (!s.stitchMatcher.signatureBlank()) s.notchesUnshown += notches;
    } else if (wheel.known && s.notchesUnshown != 0) {
      s.notchPlacementOpen = false;
      s.notchesUnshown = 0;
      s.placements.placedByGuess = true;
      qCInfo(lcStitch).noquote() << QStringLiteral(
          "long capture: a frame was placed over blank rows where the notches put it, and the "
          "notches after it left the view standing (the page's end?): its rows may be off");
    }
  }
  // One placed where notches heard just before it put it stands where the next frame shows the
  // view at rest, or where more notches came and the frame that shows them is placed by them
  // too (the frame at rest after them judges both); where the view moved on otherwise, it may not
  // have shown them all.
  const auto freshNotchesBelied = [&] {
    s.placements.placedByGuess = true;
    qCInfo(lcStitch).noquote() << QStringLiteral(
        "long capture: a frame was placed where the notches heard with it put it, and the view "
        "had not come to rest there: its rows may be off");
  };
  // A frame placed on ink stitched before it, over every row it brought in, bears it out too (see
  // inkBearsOut).
  bool freshAwaitsNext = false;
  if (std::exchange(s.freshNotchesPlaced, false) && !(sameView && wheel.known && notches == 0)) {
    if (!sameView)
      freshAwaitsNext = true;
    else if (!wheel.known || notches == 0)
      freshNotchesBelied();
  }
  s.beforeFrame = {s.stitchMatcher.canvas.top, s.stitchMatcher.canvas.end(), s.placedAgain,
                   s.gapsMarked};
  if (sameView && wheel.known && notches == 0) {
    learnNotchOverRun();
    // The view lags the wheel by a repaint, not by a frame with no notch: notches it has not
    // shown once it rests it never will (the page's end stopped it).
    if (std::exchange(s.notchesSincePlaced, 0) != 0) s.ledger.notchesLostSinceRest = true;
    s.notchRowsShown = 0.0;
  }
  if (sameView && notches != 0 && s.rowsPerNotch > 0.0 && s.lastMatched &&
      !s.stitchMatcher.holding && !viewTellsMotion()) {
    // Notches turned over a blank view: the page moved over blank rows by what they measure,
    // and the frame is placed there as one whose overlap carries nothing is placed at the pace.
    const double rows = notches * s.rowsPerNotch;
    s.stitchMatcher.search.lastStep = int(std::lround(rows));
    s.stitchMatcher.search.lastFineStep = rows;
    s.stitchMatcher.search.hasStep = true;
  } else if (sameView) {
    noteSameView(wheel);
    // Notches over a view that looks the same wherever it is, with nothing placed for them: the
    // page may have moved over rows that carry nothing, by as much as they measure.
    if (notches != 0 && !viewTellsMotion()) noteStepPlaced(0, false, false, notches, wheel);
    // The view lags the wheel at times: notches turned before it moved are the next frame's.
    s.notchesSincePlaced += notches;
    FrameLogEntry entry;
    entry.frameMatched = s.lastMatched;
    entry.offset = s.placements.lastPlacedOffset;
    entry.heightAfter = s.stitchMatcher.canvas.rows;
    s.frameEntries.append(entry);
    s.chain = State::MotionChain();
    const bool atRest = wheel.known && wheel.down == 0 && wheel.up == 0;
    if (s.lastMatched && !s.stitchMatcher.holding && !atRest && steadyStep() != 0 &&
        s.stitchMatcher.signatureBlank()) {
      if (s.blankRepeats == 0) s.firstRepeatEntry = int(s.frameEntries.size()) - 1;
      ++s.blankRepeats;
    }
    return;
  }
  const QImage repeated = s.blankRepeats > 0 ? s.lastFrame : QImage();
  const int repeats = std::exchange(s.blankRepeats, 0);
  s.lastFrame = QImage();
  try {
    bool outOfMemory = false;
    const QImage rgba = toPackedRgba(frame, s.rgbaScratch, &outOfMemory);
    if (rgba.isNull()) {
      if (outOfMemory) setProblem(Problem::OutOfMemory);
      return;
    }
    if (!s.firstRgba.isNull()) excludeStaticFooter(rgba);
    if (repeats > 0) {
      s.chain = State::MotionChain();
      placeAfterBlankRepeats(frame, rgba, repeated, repeats, wheel.known);
      if (s.thumb.x >= 0) followThumb(s.thumb.readOn(rgba), false, 0);
      return;
    }
    // Before any motion is known (a capture that starts inside a blank stretch), a frame may
    // be refused, or placed where the search guesses, for want of a step: kept, the frames are
    // placed again at the step that two of them with content in common measure.
    int motionOffset = 0;
    if (!s.chain.base &&
        (!s.stitchMatcher.search.hasStep ||
         (s.firstRgba.isNull() && s.stitchMatcher.motionOverlapBlank(&motionOffset))))
      openMotionChain();
    const int endBefore = s.stitchMatcher.canvas.end();
    const int topBefore = s.stitchMatcher.canvas.top;
    const int offsetBefore = s.placements.lastPlacedOffset;
    const int unplacedBefore = s.placements.unplacedSinceLastPlaced;
    const bool chainBefore = bool(s.chain.base);
    const int gapsBefore = s.gapsMarked;
    const bool thumbBefore = s.thumb.x >= 0;
    const ThumbPlace thumbNow = thumbBefore ? s.thumb.readOn(rgba) : ThumbPlace();
    const int thumbMoved = boundStepsByThumb(thumbNow);
    const int paceBefore = steadyStep();
    const bool thumbTold = s.stitchMatcher.toldStepLo != INT_MIN;
    const int placedAgainBefore = s.placedAgain;
    // The step the motion alone would take: where the frame lies elsewhere (or bands of content
    // agreed on its place), its ink placed it.
    const int motionStep =
        wheel.known && s.rowsPerNotch > 0.0
            ? int(std::lround((s.notchesSincePlaced + notches) * s.rowsPerNotch))
            : (s.stitchMatcher.search.hasStep ? s.stitchMatcher.search.lastStep : 0);
    FrameMatch match;
    s.notchesSincePlaced += notches;
    s.stitchMatcher.evidence.wheel =
        WheelHint{wheel.known, s.notchesSincePlaced, s.rowsPerNotch, s.wheelJumps, notches};
    s.stitchMatcher.matchFrame(match, rgba.constBits());
    s.stitchMatcher.evidence.wheel = WheelHint();
    const int notchesForStep = s.notchesSincePlaced;
    const bool placed = match.status >= 0 && !match.held;
    const bool byFreshNotches = placed && match.byFreshNotches;
    // One notch in a window that jumps by whole notches is shown whole by a view that moved at
    // all, unless the page's end stopped it short: a view that went on the same way after it had
    // not ended there.
    const bool oneNotchShown = placed && std::abs(s.freshNotches) == 1 &&
                               (match.offset - offsetBefore) * s.freshNotches > 0;
    if (freshAwaitsNext && !byFreshNotches && !oneNotchShown &&
        !(placed && inkBearsOut(s.beforeFreshNotches, match.offset, topBefore, endBefore)))
      freshNotchesBelied();
    s.freshNotchesPlaced = byFreshNotches;
    if (byFreshNotches) {
      s.beforeFreshNotches = s.beforeFrame;
      s.freshNotches = s.wheelJumps ? notchesForStep : 0;
    }
    if (match.status >= 0 && !match.held && match.byNotches) {
      s.notchPlacementOpen = true;
      s.notchesUnshown = 0;
    }
    if (match.status >= 0 && !match.held)
      s.notchesSincePlaced = notchesLeftAfter(notchesForStep, match.offset - offsetBefore);
    if (match.stepBelied)
      qCInfo(lcStitch).noquote()
          << QStringLiteral(
                 "long capture: frame %1 fits rows stitched %2 rows on, but the scroll bar's "
                 "thumb moved %3 rows, as the page does over %4-%5 rows: %6")
                 .arg(s.frameEntries.size() + 1)
                 .arg(match.beliedOffset - offsetBefore)
                 .arg(thumbMoved)
                 .arg(s.stitchMatcher.toldStepLo)
                 .arg(s.stitchMatcher.toldStepHi)
                 .arg(s.stitchMatcher.toldStepLo >= s.regionDeviceSize.height()
                          ? QStringLiteral("the view went past the rows stitched")
                          : QStringLiteral("it is not placed there"));
    s.stitchMatcher.toldStepLo = INT_MIN;
    s.stitchMatcher.toldStepHi = INT_MAX;
    if (!takeMatch(match, frame, rgba, -1)) {
      s.chain = State::MotionChain();
      s.barsPending = false;
      s.barsFrom = QImage();
      return;
    }
    checkPlacementAfterRefused(match, topBefore, endBefore, unplacedBefore);
    checkGuessedPlacement(match);
    if (unplacedBefore == 0 && !chainBefore && s.gapsMarked == gapsBefore)
      checkFarStepOnContent(match, offsetBefore, endBefore, topBefore, paceBefore, thumbTold,
                            notchesForStep);
    if (s.barsPending) confirmScrollBars(rgba, match.status >= 0 && !match.held);
    if (s.chain.base) followMotionChain(match, frame, endBefore, offsetBefore);
    carryOnAfterRefused(match, frame, rgba);
    // Frames stacked below a gap showed where the notches took the view; the steps across it are
    // no one run's.
    if (s.gapsMarked != gapsBefore) {
      s.notchesSincePlaced = 0;
      s.notchRowsShown = 0.0;
      s.wheelRun.onContent = false;
      // A fling past the view goes on below a gap, and the frames after it may all stand
      // still: this frame's place, past the gap, is the one that shows which way the page went.
      if (s.barsPending && !s.frameEntries.isEmpty() && s.frameEntries.last().frameMatched)
        confirmScrollBars(rgba, true);
    }
    // Learnt only from a step between two frames placed on content, one after the other, that
    // nothing placed again since.
    const bool learn = match.status >= 0 && !match.held && match.heldRuns.empty() &&
                       match.trimmedRows == 0 && !s.chain.base && s.gapsMarked == gapsBefore &&
                       !s.frameEntries.isEmpty() && s.frameEntries.last().frameMatched &&
                       s.frameEntries.last().offset == match.offset &&
                       s.stitchMatcher.overlapTextured(match.offset, endBefore, topBefore);
    // A bar confirmed with this frame is read on it now.
    if (s.thumb.x >= 0)
      followThumb(thumbBefore ? thumbNow : s.thumb.readOn(rgba), learn,
                  match.offset - offsetBefore);
    if (match.status >= 0 && !match.held) {
      const int step = match.offset - offsetBefore;
      s.wheelRun.rows += step;
      if (s.rowsPerNotch <= 0.0 ||
          std::abs(step - std::lround(step / s.rowsPerNotch) * s.rowsPerNotch) > 2.0)
        s.wheelRun.wholeNotches = false;
    }
    if (!learn) s.wheelRun.onContent = false;
    // The step measured runs from the last frame placed: every notch turned since moved it. In
    // a window that glides, only views at rest measure a notch (noteSameView); until a run of
    // motion has come to rest, the first step on content tells a notch's size.
    if (learn && !s.ledger.glides && s.ledger.restRowsPerNotch == 0.0 && s.rowsPerNotch <= 0.0)
      learnNotch({wheel.known, std::max(notchesForStep, 0), std::max(-notchesForStep, 0)},
                 match.offset - offsetBefore);
    if (s.gapsMarked != gapsBefore || s.placedAgain != placedAgainBefore) forgetRests();
    if (placed && s.openStep.open &&
        inkBearsOut(s.openStep.before, match.offset, topBefore, endBefore)) {
      qCDebug(lcStitch) << "long capture: a frame placed on ink stitched before the steps over"
                        << "rows that carry nothing fits every row they brought in";
      s.openStep = State::OpenStep();
    }
    if (match.status >= 0 && !match.held)
      noteStepPlaced(match.offset - offsetBefore,
                     overlapTellsStep(s.stitchMatcher, match.offset, endBefore, topBefore),
                     match.estimateBands > 0 || match.offset - offsetBefore != motionStep,
                     notchesForStep, wheel);
    else if (!match.held && notches != 0 && !viewTellsMotion())
      noteStepPlaced(0, false, false, notches, wheel);
  } catch (const std::bad_alloc&) {
    setProblem(Problem::OutOfMemory);
  }
}

bool LongCaptureStitcher::takeMatch(const FrameMatch& match, const QImage& frame,
                                    const QImage& rgba, int entryIndex)
{
  State& s = *m_state;
  // Frames count from 1 after the first; a held frame's number is not kept.
  const int frameIndex = entryIndex >= 0 ? entryIndex + 1 : int(s.frameEntries.size()) + 1;
  for (const DroppedFrame& dropped : match.dropped)
    noteDropped(dropped.reason == Refusal::Unconfirmed ? -1 : frameIndex, dropped);
  if (match.status >= 0) {
    s.placements.unplacedSinceLastPlaced = 0;
    s.stray = State::Stray();
    // Scrolled back up past the gap: the rows before it are no longer as they were.
    if (s.beforeGap.matcher && s.stitchMatcher.gaps.size() < s.beforeGap.gaps)
      s.beforeGap = State::BeforeGap();
    // Measured between the frames' places: an offset with a fraction of nearly a row either
    // way would make a steady scroll's steps look uneven.
    const double place = match.offset - match.subRow;
    if (s.placements.placedCount > 0) {
      s.placements.recentSteps[0] = s.placements.recentSteps[1];
      s.placements.recentSteps[1] = int(std::lround(place - s.placements.lastPlace));
    }
    s.placements.lastPlacedOffset = match.offset;
    s.placements.lastPlace = place;
    ++s.placements.placedCount;
  }
  FrameLogEntry entry;
  entry.frameMatched = match.status >= 0;
  entry.offset = s.placements.lastPlacedOffset;
  entry.subRowMs = match.subRowMs;
  entry.addedRows = match.addedRows;
  entry.trimmedRows = match.trimmedRows;
  entry.matchScore = match.score;
  entry.heightAfter = s.stitchMatcher.canvas.rows;
  entry.estimateFound = match.estimateFound;
  entry.estimatePlausible = match.estimatePlausible;
  entry.estimateOffset = match.estimateOffset;
  entry.estimateBands = match.estimateBands;
  entry.subRow = match.subRow;
  entry.distinctness = match.distinctness;
  qCDebug(lcStitch).noquote()
      << QStringLiteral(
             "long capture: frame %1 %2 at %3 (sub-row %4), %5 rows added; estimate "
             "found %6, plausible %7, offset %8, bands %9; distinct %10, score %11")
             .arg(frameIndex)
             .arg(entry.frameMatched ? QStringLiteral("placed") : QStringLiteral("refused"))
             .arg(entry.offset)
             .arg(entry.subRow, 0, 'f', 3)
             .arg(entry.addedRows)
             .arg(int(entry.estimateFound))
             .arg(int(entry.estimatePlausible))
             .arg(entry.estimateOffset)
             .arg(entry.estimateBands)
             .arg(entry.distinctness, 0, 'f', 3)
             .arg(entry.matchScore, 0, 'f', 2);
  if (entryIndex >= 0 && entryIndex < s.frameEntries.size())
    s.frameEntries[entryIndex] = entry;
  else
    s.frameEntries.append(entry);
  s.lastFrame = frame;
  s.lastMatched = entry.frameMatched;
  // All of the frame's strips or none: a frame kept in part would leave holes that the
  // composition papers over with repeated rows.
  std::vector<Strip> strips;
  for (const RowRun& run : match.heldRuns) {
    if (!collectStrip(strips, s.heldRgba.constBits(), run.srcRow, run.rows, run.destRow,
                      run.subRow)) {
      setProblem(Problem::OutOfMemory);
      return false;
    }
  }
  if (match.held)
    s.heldRgba = rgba.copy();
  else
    s.heldRgba = QImage();
  if (match.held && s.heldRgba.isNull()) {
    setProblem(Problem::OutOfMemory);
    return false;
  }
  for (const RowRun& run : match.runs) {
    if (!collectStrip(strips, rgba.constBits(), run.srcRow, run.rows, run.destRow, run.subRow)) {
      setProblem(Problem::OutOfMemory);
      return false;
    }
  }
  const size_t needed = s.collectedStrips.size() + strips.size();
  if (needed > s.collectedStrips.capacity())
    s.collectedStrips.reserve(std::max(needed, 2 * s.collectedStrips.capacity()));
  if (match.trimmedRows > 0) releaseRowsFrom(s.stitchMatcher.canvas.end());
  // Rows taken again replace what the earlier strips hold there. While a motion chain is open
  // the strips stay as they are: placed again, the chain's frames go back to them.
  if (!s.chain.base) {
    for (const std::vector<RowRun>* runs : {&match.heldRuns, &match.runs})
      for (const RowRun& run : *runs)
        if (run.replaces) releaseRows(run.destRow, run.destRow + run.rows);
  }
  for (Strip& strip : strips) {
    s.collectedBytes += qint64(strip.stripPixels.size());
    s.collectedStrips.push_back(std::move(strip));
  }
  return true;
}

int LongCaptureStitcher::staticFooterRows() const
{
  return m_state->staticFooterRows;
}

int LongCaptureStitcher::frameCount() const
{
  return int(m_state->frameEntries.size());
}

int LongCaptureStitcher::filledRows() const
{
  return m_state->lastFilledRows;
}

int LongCaptureStitcher::stitchedHeight() const
{
  return m_state->started ? m_state->stitchMatcher.canvas.rows : 0;
}

int LongCaptureStitcher::stitchedTop() const
{
  return m_state->started ? m_state->stitchMatcher.canvas.top : 0;
}

QSize LongCaptureStitcher::regionSize() const
{
  return m_state->regionDeviceSize;
}

double LongCaptureStitcher::pixelRatio() const
{
  return m_state->framePixelRatio;
}

QList<LongCaptureStitcher::FrameLogEntry> LongCaptureStitcher::frameLog() const
{
  QList<FrameLogEntry> log = m_state->frameEntries;
  if (const LedgerReading* r = ledgerReading()) {
    // Frame k of the record is entry k - 1: the first frame has none.
    for (qsizetype k = 0; k < log.size(); ++k) {
      const size_t frame = size_t(k) + 1;
      if (frame >= r->frameOffsets.size()) break;
      log[k].frameMatched = true;
      log[k].offset = r->frameOffsets[frame];
      log[k].afterGap = r->frameAfterGap[frame];
    }
  }
  return log;
}

bool LongCaptureStitcher::isStarted() const
{
  return m_state->started;
}

qint64 LongCaptureStitcher::collectedBytes() const
{
  return m_state->collectedBytes;
}

LongCaptureStitcher::Problem LongCaptureStitcher::problem() const
{
  return m_state->problem;
}

QString LongCaptureStitcher::problemText() const
{
  switch (m_state->problem) {
    case Problem::SizeLimit:
      if (!m_state->limitedByHeight)
        return QCoreApplication::translate("LongCaptureStitcher",
                                           "长截图占用的内存已达到上限，之后滚动的内容没有拼入");
      return QCoreApplication::translate("LongCaptureStitcher",
                                         "长截图已达到 %1 像素高的上限，之后滚动的内容没有拼入")
          .arg(stitchedHeight());
    case Problem::OutOfMemory:
      return QCoreApplication::translate("LongCaptureStitcher", "内存不足，长截图无法完成拼接");
    case Problem::ResolutionChanged:
      return QCoreApplication::translate("LongCaptureStitcher",
                                         "屏幕分辨率已改变，之后滚动的内容没有拼入");
    case Problem::None:
      break;
  }
  return QString();
}

// A frame refused for good is told in the log with why; whether its rows are lost is known
// only at the end, when the image may cover them after all (a menu dropped open over one view
// hides nothing that the views before and after did not show).
void LongCaptureStitcher::noteDropped(int frameIndex, const DroppedFrame& frame)
{
  State& s = *m_state;
  // A blank view fits blank rows anywhere: refused, it is one the motion did not place (the
  // view turned back, or moved by an unknown step) and it carried nothing.
  const char* why =
      frame.reason != Refusal::NoOverlap
          ? "no placement agreed with its overlap, and no later frame confirmed one"
          : (frame.blank ? "it is blank, and the motion does not say where the view went"
                         : "nothing stitched matches it");
  QString where;
  if (frame.located)
    where = QStringLiteral(" (it would cover rows %1-%2)")
                .arg(frame.offset)
                .arg(frame.offset + frame.rows);
  qCInfo(lcStitch).noquote().nospace()
      << "long capture: "
      << (frameIndex < 0 ? QStringLiteral("a frame held from before")
                         : QStringLiteral("frame %1").arg(frameIndex))
      << " left out: " << why << where << (frame.blank ? "; nothing is lost" : "");
  if (frame.blank) return;
  if (frame.located)
    s.droppedSpans.emplace_back(frame.offset, frame.offset + frame.rows);
  else
    ++s.placements.unplacedSinceLastPlaced;
}

bool LongCaptureStitcher::incomplete() const
{
  if (const LedgerReading* r = ledgerReading()) return r->incomplete;
  if (m_state->ledgerReading.doubt) return true;
  return lostSoFar() || (m_state->started && m_state->openStep.open);
}

bool LongCaptureStitcher::lostSoFar() const
{
  const State& s = *m_state;
  if (!s.started) return false;
  const StitchMatcher& m = s.stitchMatcher;
  if (s.placements.unplacedSinceLastPlaced > 0 || s.placements.refusedBeforeGuess ||
      s.placements.placedByGuess || s.placements.farStepOnContent || s.gapsMarked > 0 ||
      s.stretchLeftOut)
    return true;
  auto covered = [&](int lo, int hi) { return lo >= m.canvas.top && hi <= m.canvas.end(); };
  if (m.holding && !m.heldBlank && !covered(m.heldOffset, m.heldOffset + m.held.rows)) return true;
  return std::any_of(
      s.droppedSpans.begin(), s.droppedSpans.end(),
      [&](const std::pair<int, int>& span) { return !covered(span.first, span.second); });
}

QString LongCaptureStitcher::incompleteText() const
{
  if (!incomplete()) return QString();
  return QCoreApplication::translate("LongCaptureStitcher",
                                     "部分内容未能拼入，长截图可能不完整；请放慢滚动后重新截图");
}

}  // namespace dravik
