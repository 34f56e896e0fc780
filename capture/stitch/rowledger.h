#pragma once

// The exact record of a scrolling capture: every view the region showed, row by row, as prints
// of the row's pixels, with the wheel's notches counted beside the views, and the pixels of each
// distinct row kept once. A screen scrolls a page by whole rows and draws a page row the same
// wherever it stands, so where two views' rows are the same, the page is; the placement rule in
// rowledgerrule.cpp reads from this record alone where every view lay.
//
// A row's print has three parts: its middle and two side bands as wide as a scroll bar may be.
// A thumb moves against the page, so a band that holds one is left out of a row's identity once
// the record shows it moving.

#include "capture/stitch/longcapturestitcher.h"

#include <QImage>
#include <QRect>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace dravik {

class RowLedger {
 public:
  struct RowPrint {
    uint64_t left = 0;
    uint64_t mid = 0;
    uint64_t right = 0;
    bool operator==(const RowPrint& o) const
    {
      return left == o.left && mid == o.mid && right == o.right;
    }
  };

  // A run of frames that showed the region alike, row for row.
  struct View {
    // The frame it begins with: 0 is the frame the capture started on, n the n-th added.
    int firstFrame = 0;
    int frames = 1;
    // Notches (down less up) counted with its first frame (turned since the frame before),
    // with its second, and with the frames after that.
    int notchesIn = 0;
    int notchesSecond = 0;
    int notchesLater = 0;
    // Notches turned down and up, counted with any of its frames.
    int downs = 0;
    int ups = 0;
    // Whether the wheel was watched for every frame of it.
    bool wheelKnown = false;
    // Its rows, as indices of the distinct rows kept.
    std::vector<uint32_t> rows;
  };

  // Starts the record on the first frame; region is the captured rectangle in its pixels.
  // False (and nothing recorded) when the region is empty or memory ran out.
  bool begin(const QImage& first, const QRect& region);
  // repeatsLast: the caller found the region's pixels the same as the frame before, whose rows
  // are then taken without printing them again.
  void add(const QImage& frame, const LongCaptureStitcher::WheelSince& wheel,
           bool repeatsLast = false);
  void clear();
  // Gives up the kept rows' pixels; the views stay on record.
  void releasePixels();

  // Where the record stopped growing for want of memory or past its limit: it no longer holds
  // every view, and nothing may be read from it.
  bool failed() const { return m_failed; }
  void setByteLimit(qint64 bytes) { m_byteLimit = bytes; }
  qint64 bytes() const;

  int frames() const { return m_frames; }
  int width() const { return m_region.width(); }
  int height() const { return m_region.height(); }
  // Width of each side band.
  int band() const { return m_band; }
  const std::vector<View>& views() const { return m_views; }
  // Notches turned down and up counted with each frame (none with the first), and whether the
  // wheel was watched for every frame.
  const std::vector<int>& frameDowns() const { return m_frameDowns; }
  const std::vector<int>& frameUps() const { return m_frameUps; }
  bool wheelWatched() const { return m_wheelWatched; }
  // Frames counted with a button held or a key pressed since the frame before, in order.
  const std::vector<int>& handsOn() const { return m_handsOn; }
  const RowPrint& print(uint32_t row) const { return m_prints[row]; }
  // A kept row's pixels, ARGB32 as the stitched image holds them, the region's width; only
  // while hasPixels().
  const uchar* pixels(uint32_t row) const;
  bool hasPixels() const { return !m_blocks.empty(); }
  size_t distinctRows() const { return m_prints.size(); }

 private:
  struct PrintHash {
    size_t operator()(const RowPrint& p) const
    {
      return size_t(p.mid ^ (p.left * 0x9e3779b97f4a7c15ull) ^ (p.right * 0xc2b2ae3d27d4eb4full));
    }
  };
  // The frame's region rows as indices of kept rows, keeping the rows not met before; false when
  // memory ran out.
  bool readRows(const QImage& frame, std::vector<uint32_t>& out);

  QRect m_region;
  int m_band = 0;
  int m_frames = 0;
  bool m_failed = false;
  qint64 m_byteLimit = LongCaptureStitcher::kDefaultMemoryLimit;
  std::vector<View> m_views;
  std::vector<int> m_frameDowns;
  std::vector<int> m_frameUps;
  bool m_wheelWatched = true;
  std::vector<int> m_handsOn;
  std::vector<RowPrint> m_prints;
  std::unordered_map<RowPrint, uint32_t, PrintHash> m_index;
  // The kept rows' pixels in blocks, so that growing never moves what is kept.
  std::vector<std::unique_ptr<uchar[]>> m_blocks;
  size_t m_rowsPerBlock = 0;
  std::vector<uint32_t> m_scratch;
  QImage m_converted;
};

}  // namespace dravik
