// The stitcher's steps for what does not scroll with the page: a sticky footer at the bottom
// of the selection, and scroll bars at its sides, whose thumb tells how far the page moved.

#include "capture/stitch/longcapturestitcher.h"

#include "capture/stitch/longcapturestate.h"
#include "capture/stitch/scrollbarcolumns.h"
#include "capture/stitch/stitchlog.h"
#include "capture/stitch/stitchmatcher.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace dravik {

namespace {
// A bar that stays put must be at least this tall to be told from chance, and the rows left
// above it must still be enough for matching.
constexpr int kMinStaticRows = 8;
constexpr int kMinMatchRows = 192;
// A scroll bar beside the page is at most this wide, in pixels of a screen at scale 1.
constexpr int kMaxScrollBarWidth = 24;
// Rows a thumb's place may be off from the page's for its rounding to whole rows (less than
// one) and its smoothed ends, per reading.
constexpr int kThumbRounding = 2;
// The thumb rows learnt from, in multiples of their rounding, before the thumb's motion rules
// out a step: then its motion per row of the page is known within a quarter.
constexpr int kThumbRowsLearnt = 4;
}  // namespace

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
// the image too, the frames' placements decide (confirmScrollBars).
void LongCaptureStitcher::leaveOutScrollBars(const QImage& rgba, const QImage& first)
{
  State& s = *m_state;
  const QRect r = s.regionDevice;
  ScrollBarColumns bars =
      findScrollBarColumns(rgba, r, qRound(kMaxScrollBarWidth * s.framePixelRatio),
                           qRound(kMinThumbRows * s.framePixelRatio));
  if (bars.left == 0 && bars.right == 0) return;
  s.pendingBars = bars;
  s.barsPending = true;
  s.barsFrom = first;
  s.barsFromOffset = s.placements.lastPlacedOffset;
  s.barsRegion = r;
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
// A thumb that has not moved yet says neither: the page may have moved too little for it to
// move a pixel. It is asked again at each frame placed, until the page has moved a view's
// height, which moves the thumb of every page shorter than a few hundred views.
void LongCaptureStitcher::confirmScrollBars(const QImage& rgba, bool placed)
{
  State& s = *m_state;
  const int pageStep = s.placements.lastPlacedOffset - s.barsFromOffset;
  if (!placed || pageStep == 0) return;
  const QRect r = s.barsRegion;
  const int maxWidth = qRound(kMaxScrollBarWidth * s.framePixelRatio);
  ScrollBarColumns bars = s.pendingBars;
  measureThumbMotion(bars, s.barsFrom, rgba, r, maxWidth);
  const bool untold =
      (bars.left > 0 && bars.leftMotion == 0) || (bars.right > 0 && bars.rightMotion == 0);
  if (untold && std::abs(pageStep) < r.height()) return;
  const int minRows = qRound(kMinThumbRows * s.framePixelRatio);
  for (int side : {0, 1}) {
    const int columns = side == 1 ? bars.right : bars.left;
    s.pendingThumbKnown[side] =
        columns > 0 &&
        findThumbColour(s.barsFrom, rgba, r,
                        side == 1 ? r.right() - columns / 2 : r.left() + columns / 2, minRows,
                        &s.pendingThumbColour[side]);
  }
  s.pendingBars = bars;
  s.barsPending = false;
  s.barsFrom = QImage();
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
  // Decided a few frames on, the matchers kept from before a gap or a run placed by the motion
  // alone copy rows from frames as wide as the rest.
  narrow(s.stitchMatcher);
  if (s.chain.base) narrow(*s.chain.base);
  if (s.beforeGap.matcher) narrow(*s.beforeGap.matcher);
  qint64 bytes = 0;
  qint64 chainBytes = 0;
  qint64 beforeGapBytes = 0;
  for (size_t i = 0; i < s.collectedStrips.size(); ++i) {
    Pixels& pixels = s.collectedStrips[i].stripPixels;
    const size_t rows = pixels.size() / oldRowBytes;
    for (size_t row = 0; row < rows; ++row)
      std::memmove(pixels.data() + row * newRowBytes,
                   pixels.data() + row * oldRowBytes + size_t(left) * 4, newRowBytes);
    pixels.resize(rows * newRowBytes);
    bytes += qint64(pixels.size());
    if (i < s.chain.strips) chainBytes += qint64(pixels.size());
    if (i < s.beforeGap.strips) beforeGapBytes += qint64(pixels.size());
  }
  s.collectedBytes = bytes;
  if (s.chain.base) s.chain.collectedBytes = chainBytes;
  if (s.beforeGap.matcher) s.beforeGap.collectedBytes = beforeGapBytes;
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

}  // namespace dravik
