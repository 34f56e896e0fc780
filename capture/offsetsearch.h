#pragma once

#include "capture/framesignature.h"
#include "capture/stitchcanvas.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace dravik {

enum SliceClass { SliceFlat = 0, SliceAgreeing = 1, SliceMoving = 2, SliceUnreliable = 3 };

// The verdict on one 48-row slice of a frame near the voted offset.
struct SliceCheck {
  int sliceTop = 0;
  int sliceRows = 0;
  int offset = 0;
  float score = 0.0f;
  float confidence = 0.0f;
  float texture = 0.0f;
  int sliceClass = SliceFlat;
  bool inferred = false;
};

// One strongly textured band of the frame, located on the canvas.
struct AnchorEstimate {
  bool found = false;
  int offset = 0;
  int bandTop = -1;
  int bandRows = 0;
  float score = -1.0f;
  double distinctness = 0.0;
  double quality = 0.0;
  double weight = 0.0;
};

// Where a frame lies on the canvas: the canvas row of its row 0, with the evidence for it.
struct OffsetEstimate {
  bool found = false;
  int offset = 0;
  double score = -1.0;
  double distinctness = 0.0;
  double quality = 0.0;
  int agreeingBands = 0;
  bool plausible = true;
  double subRow = 0.0;
  int sliceCount = 0;
  int agreeingSlices = 0;
  int flatSlices = 0;
  int movingSlices = 0;
  int unreliableSlices = 0;
  std::vector<SliceCheck> slices;
};

// Places a frame's grey signature on the grey canvas: anchor bands found coarse-to-fine on
// column-group projections, a weighted vote, per-slice checks that single out moving parts,
// motion sanity checks and a sub-row shift. The vectors are scratch kept between calls so a
// capture allocates them once.
struct OffsetSearch {
  int projBase = 0;
  int projEnd = 0;
  int groupCount = 0;
  int lastStep = 0;
  bool hasStep = false;
  int groupWidth = 1;
  std::vector<uint32_t> canvasProjection;
  std::vector<int64_t> coarseScores;
  std::vector<uint32_t> frameProjection;
  std::vector<std::pair<float, int>> sliceCandidates;
  std::vector<std::pair<float, int>> bandCandidates;
  std::vector<uint32_t> rowErrors;
  // Mean error over all rows of the last fineScore call, for breaking ties between scores.
  double lastFullError = 0.0;

  void reset();
  OffsetEstimate findOffset(const FrameSignature& frame, const StitchCanvas& canvas, int predicted,
                            int failures);
  bool projectCanvas(const StitchCanvas& canvas, int lo, int hi);
  uint32_t projectionAt(int row, int group) const
  {
    return canvasProjection[size_t(row - projBase) * size_t(groupCount) + size_t(group)];
  }
  int chooseBand(const FrameSignature& frame, int lo, int hi, int height) const;
  float fineScore(const StitchCanvas& canvas, const FrameSignature& frame, int frameRow,
                  int canvasRow, int height, int minRows);

 private:
  struct Window {
    int lo = 0;
    int hi = 0;
  };
  void projectFrame(const FrameSignature& frame, int lo, int hi);
  uint32_t frameProjectionAt(int row, int group) const
  {
    return frameProjection[size_t(row) * size_t(groupCount) + size_t(group)];
  }
  uint64_t projectionDistance(int frameLo, int frameHi, int canvasLo, int canvasHi) const;
  bool inProjection(int lo, int hi) const { return lo >= projBase && hi <= projEnd; }
  AnchorEstimate locateBand(const FrameSignature& frame, const StitchCanvas& canvas,
                            const Window& window, int pos, int height);
  // Whether the frame placed at offset matches the canvas row for row over all of its overlap.
  bool overlapFitsExactly(const FrameSignature& frame, const StitchCanvas& canvas, int offset);
  bool crossCheck(const FrameSignature& frame, const StitchCanvas& canvas, int pos, int height,
                  int offset);
  void checkSlices(const FrameSignature& frame, const StitchCanvas& canvas,
                   OffsetEstimate& estimate, int median);
  void measureSubRow(const FrameSignature& frame, const StitchCanvas& canvas,
                     OffsetEstimate& estimate) const;
};

}  // namespace dravik
