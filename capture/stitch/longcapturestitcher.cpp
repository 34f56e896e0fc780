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
#include <cstring>
#include <new>
#include <utility>

namespace dravik {

namespace {
constexpr int kMinRegionWidth = 8;
constexpr int kMinRegionHeight = 16;
// A bar that stays put must be at least this tall to be told from chance, and the rows left
// above it must still be enough for matching.
constexpr int kMinStaticRows = 8;
constexpr int kMinMatchRows = 192;
// A scroll bar beside the page is at most this wide, and its thumb at least this tall, in
// pixels of a screen at scale 1.
constexpr int kMaxScrollBarWidth = 24;
constexpr int kMinThumbRows = 20;
// Frames placed by the motion alone that are kept for placing again once a frame with content
// measures the speed: a longer blank stretch is taken as scrolled at the speed it began with.
constexpr int kMaxMotionChain = 6;
// Address space set aside for the grey canvas to grow into without moving.
constexpr qint64 kMaxReservedCanvasBytes = qint64(64) << 20;
// Height of the mark between stretches of the page that could not be joined, in logical pixels.
constexpr int kGapMarkRows = 24;
// Rows a thumb's place may be off from the page's for its rounding to whole rows (less than
// one) and its smoothed ends, per reading.
constexpr int kThumbRounding = 2;
// The thumb rows learnt from, in multiples of their rounding, before the thumb's motion rules
// out a step: then its motion per row of the page is known within a quarter.
constexpr int kThumbRowsLearnt = 4;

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

// Converts to packed RGBA8888; a null result for a non-null input means memory ran out.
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

// The match of a frame that starts a stretch below a gap, keeping what the search made of it
// when it could not be joined.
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

}  // namespace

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
  // The pump grabs on while the user reads: a frame that repeats the last one adds nothing
  // and is not worth matching. A blank view that repeats while the page scrolled is the
  // exception: it may as well have moved on over more blank rows, which the next frame with
  // content tells, or the notches turned since say. With no notch turned since the frame
  // before, the view rested: the grabs come faster than the wheel's notches.
  const int notches = wheel.known ? wheel.down - wheel.up : 0;
  const bool sameView = sameRegion(frame, s.lastFrame, s.regionDevice);
  if (sameView && notches != 0 && s.rowsPerNotch > 0.0 && s.lastMatched &&
      !s.stitchMatcher.holding && s.stitchMatcher.signatureBlank()) {
    // Notches turned over a blank view: the page moved over blank rows by what they measure,
    // and the frame is placed there as one whose overlap carries nothing is placed at the pace.
    const double rows = notches * s.rowsPerNotch;
    s.stitchMatcher.search.lastStep = int(std::lround(rows));
    s.stitchMatcher.search.lastFineStep = rows;
    s.stitchMatcher.search.hasStep = true;
  } else if (sameView) {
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
      placeAfterBlankRepeats(frame, rgba, repeated, repeats);
      if (s.thumb.x >= 0)
        followThumb(s.thumb.readOn(rgba), false, 0);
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
    const int paceBefore =
        s.stitchMatcher.search.paceSteady() ? s.stitchMatcher.search.lastStep : 0;
    const bool thumbTold = s.stitchMatcher.toldStepLo != INT_MIN;
    FrameMatch match;
    s.stitchMatcher.matchFrame(match, rgba.constBits());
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
      return;
    }
    checkPlacementAfterRefused(match, topBefore, endBefore, unplacedBefore);
    if (unplacedBefore == 0 && !chainBefore && s.gapsMarked == gapsBefore)
      checkFarStepOnContent(match, offsetBefore, endBefore, topBefore, paceBefore, thumbTold);
    if (s.barsPending)
      confirmScrollBars(
          match.status >= 0 && !match.held ? s.placements.lastPlacedOffset - offsetBefore : 0);
    if (s.chain.base) followMotionChain(match, frame, endBefore, offsetBefore);
    carryOnAfterRefused(match, frame, rgba);
    // Learnt only from a step between two frames placed on content, one after the other, that
    // nothing placed again since.
    const bool learn =
        match.status >= 0 && !match.held && match.heldRuns.empty() && match.trimmedRows == 0 &&
        !chainBefore && !s.chain.base && s.gapsMarked == gapsBefore && !s.frameEntries.isEmpty() &&
        s.frameEntries.last().frameMatched && s.frameEntries.last().offset == match.offset &&
        s.stitchMatcher.overlapTextured(match.offset, endBefore, topBefore);
    // A bar confirmed with this frame is read on it now.
    if (s.thumb.x >= 0)
      followThumb(thumbBefore ? thumbNow : s.thumb.readOn(rgba), learn,
                  match.offset - offsetBefore);
    if (learn) learnNotch(wheel, match.offset - offsetBefore);
  } catch (const std::bad_alloc&) {
    setProblem(Problem::OutOfMemory);
  }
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
  const bool spanOpen = std::any_of(
      s.droppedSpans.begin(), s.droppedSpans.end(), [&](const std::pair<int, int>& span) {
        return span.first < topBefore || span.second > endBefore;
      });
  if (unplacedBefore == 0 && !spanOpen) return;
  s.placements.refusedBeforeGuess = true;
  qCInfo(lcStitch).noquote()
      << QStringLiteral("long capture: frame %1 was placed on blank rows after frames with "
                        "content were left out: their rows may be missing unless the frames "
                        "after it measure the step")
             .arg(s.frameEntries.size());
}

// A far step is believed on what the frame shares with the image: rows that fit there exactly,
// and no rival near them. A page that repeats some of its rows further down (a banner, a
// separator) fits the same way after a jump past the view, which leaves the rows between out of
// the image without a mark. Nothing in the pixels tells that from a flick. Wheel steps vary
// widely from one frame to the next, but after a steady pace a step more than twice as long,
// bringing more new rows than the frame shares, is where a jump lands: the capture is said to
// be possibly incomplete. The scroll bar's thumb, where it told the step, decides instead.
void LongCaptureStitcher::checkFarStepOnContent(const FrameMatch& match, int offsetBefore,
                                                int endBefore, int topBefore, int paceBefore,
                                                bool thumbTold)
{
  State& s = *m_state;
  if (thumbTold || paceBefore == 0 || s.placements.farStepOnContent) return;
  if (match.status < 0 || match.held || !match.heldRuns.empty()) return;
  const int step = match.offset - offsetBefore;
  const int rows = s.regionDeviceSize.height();
  if (std::abs(step) <= 2 * std::abs(paceBefore) || 2 * std::abs(step) <= rows) return;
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

void LongCaptureStitcher::learnNotch(const WheelSince& wheel, int step)
{
  State& s = *m_state;
  const int notches = wheel.down - wheel.up;
  if (!wheel.known || notches == 0 || step == 0 || (step > 0) != (notches > 0)) return;
  s.rowsPerNotch = double(step) / double(notches);
}

int LongCaptureStitcher::steadyStep() const
{
  const State& s = *m_state;
  if (s.placements.placedCount < 3 || s.placements.recentSteps[0] == 0 ||
      std::abs(s.placements.recentSteps[0] - s.placements.recentSteps[1]) > 1)
    return 0;
  return s.placements.recentSteps[1];
}

// Frames that repeat a blank view during a steady scroll leave two readings open: the view
// held still, or it moved on at the same speed over more blank rows. The first frame after
// them decides. Placed by its content on the canvas as it stands, it shows the view held still
// (a frame beyond the blank rows the motion would have passed overlaps nothing stitched that
// carries content). Otherwise it is taken as the motion has it, the repeated frames each one
// step further on, so that the image is as tall as the scroll went; the two readings agree on
// every row but the blank ones between, which are all the frames could tell apart.
void LongCaptureStitcher::placeAfterBlankRepeats(const QImage& frame, const QImage& rgba,
                                                 const QImage& repeated, int repeats)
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
  if (!movedOn) {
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
  if (first < 0 || std::any_of(c.blank.begin(), c.blank.begin() + first, [](bool b) { return !b; }))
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
  for (int i = first + 1; i <= last; ++i)
    if (!takeMatch(matches[size_t(i)], frames[size_t(i)], rgba[size_t(i)], -1)) return true;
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
  // Taken: the stitcher goes back to where it stood before the first of the frames and takes
  // them as placed now.
  qCInfo(lcStitch).noquote()
      << QStringLiteral(
             "long capture: %1 frames placed by the motion over blank rows placed "
             "again at %2 rows a frame (was %3), as the frame after them measured")
             .arg(c.frames.size() - 1)
             .arg(speed)
             .arg(c.step);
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
  }
  return true;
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

// A sticky footer (a toolbar, a cookie bar, a chat box) keeps its place at the bottom of the
// selection while the page scrolls under it. Matched as content it would be stitched into the
// middle of the page on every step and hide the rows behind it, and after a frame or two no
// frame would fit any more. The first frame that differs from the first one tells: rows at the
// bottom that are unchanged, textured, and sit under rows that did change are such a bar, and
// the capture goes on with the selection ending above it.
void LongCaptureStitcher::excludeStaticFooter(const QImage& rgba)
{
  State& s = *m_state;
  const QRect r = s.regionDevice;
  const QImage first = s.firstRgba;
  const size_t rowBytes = size_t(r.width()) * 4;
  auto regionRow = [&](const QImage& image, int row) {
    return image.constBits() + size_t(r.y() + row) * size_t(image.bytesPerLine()) +
           size_t(r.x()) * 4;
  };
  auto sameRow = [&](int row) {
    return std::memcmp(regionRow(rgba, row), regionRow(first, row), rowBytes) == 0;
  };
  int unchanged = 0;
  while (unchanged < r.height() && sameRow(r.height() - 1 - unchanged)) ++unchanged;
  if (unchanged == r.height()) return;  // nothing moved yet: wait for a frame that did
  s.firstRgba = QImage();
  leaveOutScrollBars(rgba, first);

  const int maxFooter = r.height() / 4;
  const int kept = r.height() - unchanged;
  if (unchanged < kMinStaticRows || unchanged > maxFooter || kept < kMinMatchRows) return;
  // Blank rows that happen to be equal are page background, not a bar.
  const FrameSignature& sig = s.stitchMatcher.signature;
  const uint64_t activity =
      sig.activityPrefix[size_t(r.height())] - sig.activityPrefix[size_t(kept + 1)];
  if (activity == 0) return;
  // The rows just above the block must have changed somewhere: then the page moved under a
  // bar that did not.
  bool movedAbove = false;
  for (int row = std::max(kept - 16, 0); row < kept && !movedAbove; ++row)
    movedAbove = !sameRow(row);
  if (!movedAbove) return;

  s.staticFooterRows = unchanged;
  s.regionDevice.setHeight(kept);
  s.regionDeviceSize = s.regionDevice.size();
  s.stitchMatcher.begin(first.constBits(), first.width(), first.height(), r.x(), r.y(), r.width(),
                        kept);
  reserveCanvas();
  Strip& firstStrip = s.collectedStrips.front();
  firstStrip.stripPixels.resize(size_t(kept) * rowBytes);
  s.collectedBytes -= qint64(firstStrip.rowCount - kept) * qint64(rowBytes);
  firstStrip.rowCount = kept;
  qCInfo(lcStitch) << "long capture: the bottom" << unchanged
                   << "rows of the selection stay put while the page scrolls; left out";
}

// A scroll bar inside the selection moves its thumb a little while the page under it moves a
// lot: its rows never equal the rows the page brought along, and every overlap the page would
// be placed by looks like a misfit, most of all where a line or two of text is all the overlap
// holds. The thumb is told by its look in the first frame that moved (a block of one colour,
// a few columns wide, at a side) and its columns are left out of matching; whether they leave
// the image too, the frame's placement decides (confirmScrollBars).
void LongCaptureStitcher::leaveOutScrollBars(const QImage& rgba, const QImage& first)
{
  State& s = *m_state;
  const QRect r = s.regionDevice;
  ScrollBarColumns bars =
      findScrollBarColumns(rgba, r, qRound(kMaxScrollBarWidth * s.framePixelRatio),
                           qRound(kMinThumbRows * s.framePixelRatio));
  if (bars.left == 0 && bars.right == 0) return;
  measureThumbMotion(bars, first, rgba, r, qRound(kMaxScrollBarWidth * s.framePixelRatio));
  const int minRows = qRound(kMinThumbRows * s.framePixelRatio);
  for (int side : {0, 1}) {
    const int columns = side == 1 ? bars.right : bars.left;
    s.pendingThumbKnown[side] =
        columns > 0 &&
        findThumbColour(first, rgba, r,
                        side == 1 ? r.right() - columns / 2 : r.left() + columns / 2, minRows,
                        &s.pendingThumbColour[side]);
  }
  s.pendingBars = bars;
  s.barsPending = true;
  s.stitchMatcher.ignoredLeft = bars.left;
  s.stitchMatcher.ignoredRight = bars.right;
  s.stitchMatcher.begin(first.constBits(), first.width(), first.height(), r.x(), r.y(), r.width(),
                        r.height());
  reserveCanvas();
  qCInfo(lcStitch) << "long capture: a scroll bar's thumb at the side of the selection ("
                   << bars.left << "columns at the left," << bars.right
                   << "at the right); left out of matching";
}

// Only the page moving one way while the thumb moves the other (or shows up) tells a scroll
// bar from a block of the page that looks like one; then its columns leave the image too, as
// they show no part of the page. Otherwise they stay: nothing of the page is dropped on a guess.
void LongCaptureStitcher::confirmScrollBars(int pageStep)
{
  State& s = *m_state;
  s.barsPending = false;
  if (pageStep == 0) return;
  const int against = pageStep > 0 ? 1 : -1;
  auto confirmed = [&](int motion) { return motion == 2 || motion == against; };
  const int left =
      s.pendingBars.left > 0 && confirmed(s.pendingBars.leftMotion) ? s.pendingBars.left : 0;
  const int right =
      s.pendingBars.right > 0 && confirmed(s.pendingBars.rightMotion) ? s.pendingBars.right : 0;
  if (left == 0 && right == 0) return;
  const int oldWidth = s.regionDevice.width();
  const int newWidth = oldWidth - left - right;
  const size_t oldRowBytes = size_t(oldWidth) * 4;
  const size_t newRowBytes = size_t(newWidth) * 4;
  auto narrow = [&](StitchMatcher& m) {
    m.regionX += left;
    m.regionWidth -= left + right;
    m.ignoredLeft -= left;
    m.ignoredRight -= right;
  };
  narrow(s.stitchMatcher);
  if (s.chain.base) narrow(*s.chain.base);
  qint64 bytes = 0;
  qint64 chainBytes = 0;
  for (size_t i = 0; i < s.collectedStrips.size(); ++i) {
    Pixels& pixels = s.collectedStrips[i].stripPixels;
    const size_t rows = pixels.size() / oldRowBytes;
    for (size_t row = 0; row < rows; ++row)
      std::memmove(pixels.data() + row * newRowBytes,
                   pixels.data() + row * oldRowBytes + size_t(left) * 4, newRowBytes);
    pixels.resize(rows * newRowBytes);
    bytes += qint64(pixels.size());
    if (i < s.chain.strips) chainBytes += qint64(pixels.size());
  }
  s.collectedBytes = bytes;
  if (s.chain.base) s.chain.collectedBytes = chainBytes;
  // The thumb is read down its middle column, by its colour.
  const int side = right > 0 && s.pendingThumbKnown[1]  ? 1
                   : left > 0 && s.pendingThumbKnown[0] ? 0
                                                        : -1;
  if (side >= 0) {
    s.thumb.x = side == 1 ? s.regionDevice.right() - right / 2 : s.regionDevice.left() + left / 2;
    s.thumb.colour = s.pendingThumbColour[side];
    s.thumb.region = s.regionDevice;
    s.thumb.minRows = qRound(kMinThumbRows * s.framePixelRatio);
  }
  s.regionDevice.adjust(left, 0, -right, 0);
  s.regionDeviceSize = s.regionDevice.size();
  s.scrollBarColumns = left + right;
  qCInfo(lcStitch) << "long capture: the scroll bar moved against the page; its" << left + right
                   << "columns are left out of the image";
}

void LongCaptureStitcher::State::Thumb::ratio(double* least, double* most) const
{
  const int slack = kThumbRounding * runs;
  const double page = std::max(1, std::abs(pageRows));
  *least = std::max(0, std::abs(thumbRows) - slack) / page;
  *most = (std::abs(thumbRows) + slack) / page;
}

void LongCaptureStitcher::State::Thumb::learnAnew(int thumbMoved, int pageStep)
{
  thumbRows = pageStep != 0 ? thumbMoved : 0;
  pageRows = pageStep;
  runs = steps = pageStep != 0 ? 1 : 0;
  learntToLast = pageStep != 0;
}

int LongCaptureStitcher::boundStepsByThumb(const ThumbPlace& now)
{
  State& s = *m_state;
  const State::Thumb& t = s.thumb;
  // A held frame placed with this one would move the place the step counts from.
  if (t.steps < 2 || s.stitchMatcher.holding) return 0;
  if (std::abs(t.thumbRows) < kThumbRowsLearnt * kThumbRounding * t.runs) return 0;
  int moved = 0;
  bool exact = false;
  // A thumb that did not move says nothing: it may be drawn a frame late.
  if (!thumbShift(t.atLastPlaced, now, &moved, &exact) || moved == 0) return 0;
  double least = 0.0, most = 0.0;
  t.ratio(&least, &most);
  if (least <= 0.0) return 0;
  const double lo = moved > 0 ? (moved - kThumbRounding) / most : (moved - kThumbRounding) / least;
  const double hi = moved > 0 ? (moved + kThumbRounding) / least : (moved + kThumbRounding) / most;
  // A placement's offset is itself read to the nearest row.
  s.stitchMatcher.toldStepLo = int(std::floor(lo)) - 1;
  s.stitchMatcher.toldStepHi = int(std::ceil(hi)) + 1;
  return moved;
}

void LongCaptureStitcher::followThumb(const ThumbPlace& now, bool learn, int step)
{
  State& s = *m_state;
  State::Thumb& t = s.thumb;
  if (t.x < 0 || !s.lastMatched) return;
  int moved = 0;
  bool sameLength = false;
  const bool told = thumbShift(t.atLastPlaced, now, &moved, &sameLength);
  t.atLastPlaced = now;
  // Lost sight of, changed in length (a page that grew), or moving with the page: what was
  // learnt may no longer hold.
  if (!told || !sameLength || (moved != 0 && (moved > 0) != (step > 0))) {
    t.learnAnew(0, 0);
    return;
  }
  if (!learn || step == 0) {
    if (moved != 0 || step != 0) t.learntToLast = false;
    return;
  }
  double least = 0.0, most = 0.0;
  t.ratio(&least, &most);
  // A step out of line with those before (a thumb drawn late, or held still while the page
  // moved) starts the learning anew.
  const double page = std::abs(step);
  if (t.steps == 0 || std::abs(moved) < least * page - kThumbRounding ||
      std::abs(moved) > most * page + kThumbRounding) {
    t.learnAnew(moved, step);
    return;
  }
  t.thumbRows += moved;
  t.pageRows += step;
  if (!t.learntToLast) ++t.runs;
  ++t.steps;
  t.learntToLast = true;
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
  return m_state->frameEntries;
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
