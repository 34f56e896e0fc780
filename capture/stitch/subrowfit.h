#pragma once

#include "capture/stitch/framesignature.h"
#include "capture/stitch/offsetsearch.h"
#include "capture/stitch/stitchcanvas.h"

#include <cstdint>
#include <vector>

namespace dravik {

// Places a frame that fits nowhere at whole rows: a view that scrolls by fractions of a row
// (smooth scrolling under fractional display scaling) shows every frame at another phase of
// the page, filtered down by the renderer, so no frame row equals a stitched row and even a
// reading between two stitched rows differs at every edge. The frame is placed to a fraction
// of a row where, resampled to the canvas's phase, it differs from the canvas by no more than
// its own rows differ from what their neighbours predict: the noise any resampling of it
// leaves. The scratch vectors are kept between calls.
struct SubRowFit {
  // How the last fit went, for the log and the benchmark.
  double residual = 0.0;
  double tolerance = 0.0;

  // The frame's place near predicted (within the window an ordinary search looks at), or an
  // estimate that is not found. hint, when not INT_MIN, is a whole-row placement to try first
  // (the search's refused guess, the motion's).
  OffsetEstimate fit(const FrameSignature& frame, const StitchCanvas& canvas, int predicted,
                     const std::vector<int>& hints);
  // For a placement found between rows by other means (a reading at quarter rows, a phase
  // correlation of a few columns): its fraction measured on the whole overlap, to a thirty-second
  // of a row, within a row of where it was. Each placement is measured against rows that earlier
  // placements wrote, so a fraction read short by a tenth would add up over a long capture.
  void refineFraction(const FrameSignature& frame, const StitchCanvas& canvas,
                      OffsetEstimate& estimate);
  // Whether the frame placed at offset and read shifted by shift fits the canvas at least as
  // well as placed at readOffset and read shifted by readShift; true when too few rows say
  // anything.
  bool shiftFitsAsWell(const FrameSignature& frame, const StitchCanvas& canvas, int offset,
                       double shift, int readOffset, double readShift);
  // Whether the rows the frame shares with the canvas speak for placing it at offset, read
  // shifted by shift, rather than where it was read (readOffset, readShift): there they say
  // nothing or fit less closely than a reading between rows must, and at offset they fit that
  // closely (or, against a reading they contradict, say nothing either).
  bool outweighsReading(const FrameSignature& frame, const StitchCanvas& canvas, int offset,
                        double shift, int readOffset, double readShift);

 private:
  struct Candidate {
    int offset = 0;
    double shift = 0.0;
    double residual = 0.0;
  };
  // Trimmed mean difference of the frame read at shift against the canvas at offset over every
  // rowStep-th row of the overlap; -1 when too few rows say anything.
  double residualAt(const FrameSignature& frame, const StitchCanvas& canvas, int offset,
                    double shift, int rowStep);
  void prepare(const FrameSignature& frame);
  // The canvas row c smoothed (see kSmoothRadius) at the sampled columns, as sums of weights
  // times cells; null where the rows around it are not all known. Worked out once a reading.
  const uint16_t* smoothedCanvasRow(const StitchCanvas& canvas, int c);
  double frameNoise(const FrameSignature& frame, int first, int last) const;
  // The residual a reading between rows at offset may have at most.
  double closeLimit(const FrameSignature& frame, const StitchCanvas& canvas, int offset) const;
  void projectRows(const FrameSignature& frame, const StitchCanvas& canvas, int lo, int hi);
  std::vector<int> coarseCandidates(const FrameSignature& frame, const StitchCanvas& canvas,
                                    int lo, int hi);
  // The shift near start where the frame's smoothed rows, read between rows, meet the canvas's
  // in the least squares (cells further apart than a misfit counted as that far), found by
  // following the rows' slope (a few Gauss-Newton steps); start when the rows say too little.
  // gain, when given, is the squared difference left at the shift over that at reference; a
  // slope that ends further than reach from start is no refinement of the window searched.
  double slopeShift(const FrameSignature& frame, const StitchCanvas& canvas, int offset,
                    double start, double* gain = nullptr, double reference = 0.0,
                    double reach = 0.5);
  // The best shift within eighths / 8 of a row of center.
  Candidate refine(const FrameSignature& frame, const StitchCanvas& canvas, int offset,
                   double center, int eighths);

  // While one is alive, residuals compare the smoothed rows (see prepare).
  struct Smoothed {
    explicit Smoothed(SubRowFit& fit) : owner(fit) { owner.smooth = true; }
    ~Smoothed() { owner.smooth = false; }
    Smoothed(const Smoothed&) = delete;
    Smoothed& operator=(const Smoothed&) = delete;
    SubRowFit& owner;
  };

  std::vector<int> sampledCols;
  bool smooth = false;
  std::vector<uint8_t> smoothLuma;
  std::vector<uint8_t> resampled;
  std::vector<uint8_t> canvasCells;
  std::vector<uint8_t> frameSpread;
  std::vector<uint16_t> frameGroups;
  std::vector<uint16_t> canvasGroups;
  std::vector<uint32_t> errors;
  std::vector<float> canvasSmooth;
  std::vector<uint16_t> smoothSums;
  std::vector<uint16_t> smoothScratch;
  // Per canvas row from smoothBase on: 0 not worked out yet, 1 smoothed, 2 cannot be.
  std::vector<uint8_t> smoothState;
  int smoothBase = 0;
  int cachedRows = 0;
  int groupBase = 0;
  int groupRows = 0;
};

}  // namespace dravik
