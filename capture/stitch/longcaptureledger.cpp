// The stitcher's exact record of the views, kept beside the frame-by-frame matching, and the
// image read from it where it explains the capture: the matching goes by likeness of grey
// signatures and needs rules of its own for steps the pixels leave open, while the record
// places every view where its rows are the page's rows and leaves open only what the evidence
// does (rowledgerrule.cpp). Where the rows never agree exactly (content drawn between rows, a
// caret blinking, a bar that stays put at the top), the matching's result stands.

#include "capture/stitch/longcapturestate.h"

#include "capture/stitch/stitchlog.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace dravik {

const LedgerReading* LongCaptureStitcher::ledgerReading() const
{
  const State& s = *m_state;
  State::Reading& cache = s.ledgerReading;
  // Given up with the image it made: what was read then stands.
  if (s.ledgerReleased) return cache.valid ? &cache.reading : nullptr;
  // Unwatched, the wheel leaves every step over blank rows and every far step onto rows met
  // again open; the matching's rules for those stand until the record has a better witness.
  if (!s.started || s.rowLedger.failed() || s.rowLedger.frames() < 2 ||
      !s.rowLedger.wheelWatched())
    return nullptr;
  if (cache.frames != s.rowLedger.frames() || cache.region != s.regionDevice) {
    LedgerOptions options;
    options.rows = s.regionDevice.height();
    options.leftBandMoves = s.regionDevice.left() > s.ledgerRegion.left();
    options.rightBandMoves = s.regionDevice.right() < s.ledgerRegion.right();
    options.gapRows = std::max(1, qRound(kGapMarkRows * s.framePixelRatio));
    // The thumb the matching follows, or one it found at a side and left out of matching whose
    // columns stayed in the image (the record weighs whether it keeps to the page's proportion).
    int thumbX = -1;
    quint32 thumbColour = 0;
    if (s.thumb.x >= 0) {
      thumbX = s.thumb.x;
      thumbColour = s.thumb.colour;
    } else if (s.scrollBarColumns == 0 && s.regionDevice == s.ledgerRegion) {
      for (const int side : {1, 0}) {
        const int columns = side == 1 ? s.pendingBars.right : s.pendingBars.left;
        if (thumbX >= 0 || columns <= 0 || !s.pendingThumbKnown[side]) continue;
        thumbX =
            side == 1 ? s.regionDevice.right() - columns / 2 : s.regionDevice.left() + columns / 2;
        thumbColour = s.pendingThumbColour[side];
      }
    }
    if (thumbX >= 0 && s.ledgerRegion.contains(thumbX, s.ledgerRegion.top())) {
      options.thumbColumn = thumbX - s.ledgerRegion.left();
      // Read from frames in RGBA byte order; the record keeps pixels in ARGB's.
      options.thumbColour = (thumbColour & 0xff00ff00u) | ((thumbColour & 0xffu) << 16) |
                            ((thumbColour >> 16) & 0xffu);
    }
    options.thumbMinRows = qRound(kMinThumbRows * s.framePixelRatio);
    // The matching leaves out rows at the foot that stayed put while the page moved; rows that
    // repeat down the page (a table's) look so too. The record read whole first: where every
    // view fits exactly, there was no bar.
    if (s.staticFooterRows > 0) {
      LedgerOptions whole = options;
      whole.rows = s.rowLedger.height();
      cache.reading = readLedger(s.rowLedger, whole);
    }
    if (s.staticFooterRows == 0 || cache.reading.incomplete || cache.reading.rows.empty())
      cache.reading = readLedger(s.rowLedger, options);
    cache.frames = s.rowLedger.frames();
    cache.region = s.regionDevice;
    const LedgerReading& r = cache.reading;
    // Frames the record finds sharing no row with anything before them, which the matching
    // joined on content: once, a likeness the matching was fooled by (rows met again); again and
    // again, rows that never agree exactly (read between rows, a caret, a bar that stays put),
    // where the matching's likeness is the better witness of the whole.
    int joinedOnLikeness = 0;
    for (const int frame : r.gapFrames) {
      if (frame < 1 || frame > s.frameEntries.size()) continue;
      const FrameLogEntry& e = s.frameEntries[frame - 1];
      joinedOnLikeness += e.frameMatched && !e.afterGap && e.estimateBands > 0 ? 1 : 0;
    }
    const bool inexact = joinedOnLikeness >= 2;
    const bool matchingLost = lostSoFar() || s.gapsMarked > 0;
    const bool framesAgree = s.rowLedger.frames() == s.frameEntries.size() + 1;
    // Where the matching says it lost rows, the record, told where it is open, is the better
    // account, and so it is where it has no doubt; where it doubts what the matching took as
    // sure, the matching's image stands and the capture is said to be incomplete.
    // Where both are in doubt, the one with fewer doubts: the matching's frames left out and
    // gaps, the record's placements left open and stretches apart.
    int matchingDoubts = s.gapsMarked + (matchingLost ? 1 : 0);
    for (const FrameLogEntry& e : s.frameEntries) matchingDoubts += e.frameMatched ? 0 : 1;
    const bool fewerDoubts = r.open + r.gaps < matchingDoubts;
    cache.valid = !r.rows.empty() && framesAgree && !inexact &&
                  (!r.incomplete || (matchingLost && fewerDoubts));
    cache.doubt = !cache.valid && framesAgree && !inexact && !r.rows.empty() && r.incomplete;
    qCDebug(lcStitch).noquote()
        << QStringLiteral("ledger: %1 (%2 open, %3 gaps, %4 likenesses joined%5)")
               .arg(cache.valid   ? QStringLiteral("its reading makes the image")
                    : cache.doubt ? QStringLiteral("in doubt where the matching was sure")
                                  : QStringLiteral("the matching's image stands"))
               .arg(r.open)
               .arg(r.gaps)
               .arg(joinedOnLikeness)
               .arg(r.exact ? QString() : QStringLiteral(", rows at odds"));
    if (cache.valid || cache.doubt)
      for (const QString& note : r.notes)
        qCInfo(lcStitch).noquote() << QStringLiteral("long capture: %1").arg(note);
  }
  return cache.valid ? &cache.reading : nullptr;
}

QImage LongCaptureStitcher::composeFromLedger(const LedgerReading& reading, bool release)
{
  State& s = *m_state;
  // The columns the matching cut for a scroll bar stay cut where the record saw their band move
  // too; where it did not, they are the page's and come back.
  const int leftCut = reading.leftBandMoves ? s.regionDevice.left() - s.ledgerRegion.left() : 0;
  const int rightCut =
      reading.rightBandMoves ? s.ledgerRegion.right() - s.regionDevice.right() : 0;
  const int column = leftCut;
  const int width = s.rowLedger.width() - leftCut - rightCut;
  const int height = int(reading.rows.size());
  if (width < 1 || height < 1 || column < 0 || column + width > s.rowLedger.width())
    return QImage();
  try {
    if (release) {
      // The strips are not needed for this image: their memory goes before the image's comes.
      std::vector<Strip>().swap(s.collectedStrips);
      s.collectedBytes = 0;
    }
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull()) {
      setProblem(Problem::OutOfMemory);
      return QImage();
    }
    const int period = std::max(4, int(std::lround(kGapStripePeriod * s.framePixelRatio)));
    const size_t rowBytes = size_t(width) * 4;
    int mark = 0;
    for (int y = 0; y < height; ++y) {
      const int64_t row = reading.rows[size_t(y)];
      uchar* out = image.scanLine(y);
      if (row == LedgerReading::kGapMark) {
        paintGapMarkRow(out, width, mark++, period);
        continue;
      }
      mark = 0;
      std::memcpy(out, s.rowLedger.pixels(uint32_t(row)) + size_t(column) * 4, rowBytes);
    }
    s.lastFilledRows = 0;
    if (release) s.rowLedger.releasePixels();
    image.setDevicePixelRatio(s.framePixelRatio);
    return image;
  } catch (const std::bad_alloc&) {
    setProblem(Problem::OutOfMemory);
    return QImage();
  }
}

}  // namespace dravik
