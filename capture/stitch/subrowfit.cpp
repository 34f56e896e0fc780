#include "capture/stitch/subrowfit.h"

#include "capture/stitch/composestrips.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace dravik {

namespace {
constexpr int kGroups = 16;
constexpr int kMinOverlapRows = 64;
// Rows at either end of the overlap that a resampled reading would take partly from outside it.
constexpr int kResampleMargin = 2;
constexpr int kMaxSampledCols = 160;
constexpr int kMinInformativeRows = 32;
constexpr int kFlatSpread = 6;
constexpr size_t kCoarseCandidates = 3;
constexpr int kCandidateSpacing = 3;
constexpr int kSliceRows = 48;
// A fit must beat the same reading a row either way by this factor, and a rival placement
// elsewhere must fall short of it by this factor: otherwise the rows say little about where
// the frame is (smooth pictures, repeated rows).
constexpr double kNeighbourMargin = 1.3;
constexpr double kRivalMargin = 1.15;
// The residual allowed over the frame's own noise: a grey level and a half for the rounding of
// two resamplings, and the noise once for each of them.
constexpr double kBaseTolerance = 1.5;
constexpr double kNoiseFactor = 1.0;
// Rows off by this many times the tolerance are no resampling difference; more than one row in
// kMisfitShare of them is a part of the view that does not belong to the page there.
constexpr double kMisfitFactor = 3.0;
constexpr int kMisfitShare = 16;
constexpr int kMaxWindow = 24000;
constexpr double kWholeRowGain = 0.7;
constexpr int kSlopeSteps = 4;
// An overlap with content in fewer than one row in this many is too bare to read the fraction
// on: the least residual wanders. One in two left the fraction unread on pages of short pieces
// and flat bands, and the pace carried the search's own fraction across the blank stretches.
constexpr size_t kBusyRowShare = 3;
// How far the fraction's window moves on from a reading whose least residual lies at its edge,
// and the eighths either side of each step.
constexpr double kMaxWindowDrift = 1.5;
constexpr int kDriftEighths = 3;
// Cells further apart than this are a part that does not fit (a caret, a loaded picture), not
// a misplacement by a fraction of a row: they would pull the least squares.
constexpr double kSlopeOutlier = 24.0;

void catmullRom(double t, double w[4])
{
  const double t2 = t * t, t3 = t2 * t;
  w[0] = -0.5 * t3 + t2 - 0.5 * t;
  w[1] = 1.5 * t3 - 2.5 * t2 + 1.0;
  w[2] = -1.5 * t3 + 2.0 * t2 + 0.5 * t;
  w[3] = 0.5 * t3 - 0.5 * t2;
}

void catmullRomSlope(double t, double w[4])
{
  const double t2 = t * t;
  w[0] = -1.5 * t2 + 2.0 * t - 0.5;
  w[1] = 4.5 * t2 - 5.0 * t;
  w[2] = -4.5 * t2 + 4.0 * t + 0.5;
  w[3] = 1.5 * t2 - t;
}

// Rows are smoothed over this many rows either way (binomial weights 1 6 15 20 15 6 1) for
// finding the shift. Cubic resampling of rows whose edges fall between rows errs least at whole
// rows, which pulls a reading towards them; the sharper the rows, the stronger the pull, and
// over a blank stretch a pace read a tenth of a row short on every step adds up to rows.
constexpr int kSmoothRadius = 3;
constexpr int kSmoothWeights[kSmoothRadius + 1] = {20, 15, 6, 1};
constexpr int kSmoothTotal = 64;

// The smoothed cell of column x at the middle of rows, which holds 2 * kSmoothRadius + 1 rows.
int smoothedCell(const uint8_t* const* rows, int x)
{
  int sum = kSmoothWeights[0] * rows[kSmoothRadius][x];
  for (int k = 1; k <= kSmoothRadius; ++k)
    sum += kSmoothWeights[k] * (rows[kSmoothRadius - k][x] + rows[kSmoothRadius + k][x]);
  return sum;
}

// The canvas rows around c, when all of them are known.
bool canvasRowsAround(const StitchCanvas& canvas, int c, const uint8_t** rows)
{
  for (int k = -kSmoothRadius; k <= kSmoothRadius; ++k) {
    if (!canvas.isKnown(c + k)) return false;
    rows[k + kSmoothRadius] = canvas.rowCells(c + k);
  }
  return true;
}

int span(const uint8_t* cells, int n)
{
  uint8_t lo = 255, hi = 0;
  for (int x = 0; x < n; ++x) {
    lo = std::min(lo, cells[x]);
    hi = std::max(hi, cells[x]);
  }
  return n > 0 ? hi - lo : 0;
}
}  // namespace

double SubRowFit::residualAt(const FrameSignature& frame, const StitchCanvas& canvas, int offset,
                             double shift, int rowStep)
{
  const int first = std::max(canvas.top - offset, 0) + kResampleMargin;
  const int last = std::min(canvas.end() - offset, frame.rows) - kResampleMargin;
  if (last - first < kMinOverlapRows) return -1.0;
  const int n = int(sampledCols.size());
  const int whole = int(std::floor(shift));
  double w[4];
  catmullRom(shift - whole, w);
  // Fixed-point weights: the same for every row, as every row moves by the same shift.
  int wi[4];
  for (int k = 0; k < 4; ++k) wi[k] = int(std::lround(w[k] * 1024.0));
  errors.clear();
  canvasCells.resize(size_t(n));
  resampled.resize(size_t(n));
  for (int r = first; r < last; r += rowStep) {
    const int c = offset + r;
    if (!canvas.isKnown(c)) continue;
    const uint8_t* a = canvas.rowCells(c);
    const uint16_t* sums = smooth ? smoothedCanvasRow(canvas, c) : nullptr;
    if (sums) {
      for (int j = 0; j < n; ++j)
        canvasCells[size_t(j)] = uint8_t((sums[j] + kSmoothTotal / 2) / kSmoothTotal);
    } else {
      for (int j = 0; j < n; ++j) canvasCells[size_t(j)] = a[sampledCols[size_t(j)]];
    }
    // Blank in both: says nothing. Blank on one side only is as much a misfit as any.
    if (frameSpread[size_t(r)] < kFlatSpread && span(canvasCells.data(), n) < kFlatSpread)
      continue;
    const uint8_t* line[4];
    for (int k = 0; k < 4; ++k)
      line[k] = (smooth ? smoothLuma.data() : frame.luma.data()) +
                size_t(std::clamp(r + whole - 1 + k, 0, frame.rows - 1)) * size_t(frame.cols);
    uint32_t sum = 0;
    for (int j = 0; j < n; ++j) {
      const int x = sampledCols[size_t(j)];
      const int v =
          wi[0] * line[0][x] + wi[1] * line[1][x] + wi[2] * line[2][x] + wi[3] * line[3][x] + 512;
      sum += uint32_t(std::abs(std::clamp(v >> 10, 0, 255) - int(canvasCells[size_t(j)])));
    }
    // In 1/256 grey levels: smooth pictures change by less than a level per eighth of a row.
    errors.push_back(sum * 256 / uint32_t(n));
  }
  if (int(errors.size()) * rowStep < kMinInformativeRows) return -1.0;
  // The best seven eighths: a caret or a badge that changed does not spoil the fit.
  const size_t k = std::max<size_t>(errors.size() * 7 / 8, 1);
  std::nth_element(errors.begin(), errors.begin() + ptrdiff_t(k - 1), errors.end());
  uint64_t total = 0;
  for (size_t i = 0; i < k; ++i) total += errors[i];
  return double(total) / double(k) / 256.0;
}

// How far the frame's rows are from the mean of their two neighbours: what reading the page
// between rows cannot reproduce, in grey levels.
double SubRowFit::frameNoise(const FrameSignature& frame, int first, int last) const
{
  const int n = int(sampledCols.size());
  uint64_t total = 0;
  int rows = 0;
  for (int r = std::max(first, 1); r < std::min(last, frame.rows - 1); ++r) {
    if (frameSpread[size_t(r)] < kFlatSpread) continue;
    const uint8_t* above = frame.luma.data() + size_t(r - 1) * size_t(frame.cols);
    const uint8_t* row = above + frame.cols;
    const uint8_t* below = row + frame.cols;
    uint32_t sum = 0;
    for (int j = 0; j < n; ++j) {
      const int c = sampledCols[size_t(j)];
      sum += uint32_t(std::abs(2 * int(row[c]) - int(above[c]) - int(below[c])));
    }
    total += sum;
    ++rows;
  }
  return rows > 0 ? double(total) / (2.0 * n * rows) : 0.0;
}

double SubRowFit::closeLimit(const FrameSignature& frame, const StitchCanvas& canvas,
                             int offset) const
{
  const int first = std::max(canvas.top - offset, 0) + kResampleMargin;
  const int last = std::min(canvas.end() - offset, frame.rows) - kResampleMargin;
  return kBaseTolerance + kNoiseFactor * frameNoise(frame, first, last);
}

void SubRowFit::projectRows(const FrameSignature& frame, const StitchCanvas& canvas, int lo,
                            int hi)
{
  const int cols = frame.cols;
  auto groupsOf = [cols](const uint8_t* cells, uint16_t* out) {
    for (int g = 0; g < kGroups; ++g) {
      const int a = g * cols / kGroups, b = std::max((g + 1) * cols / kGroups, a + 1);
      uint32_t sum = 0;
      for (int c = a; c < b && c < cols; ++c) sum += cells[c];
      out[g] = uint16_t(sum * 8 / uint32_t(b - a));
    }
  };
  frameGroups.assign(size_t(frame.rows) * kGroups, 0);
  for (int r = 0; r < frame.rows; ++r)
    groupsOf(frame.luma.data() + size_t(r) * size_t(cols),
             frameGroups.data() + size_t(r) * kGroups);
  groupBase = lo;
  groupRows = hi - lo;
  canvasGroups.assign(size_t(groupRows) * kGroups, 0);
  for (int c = lo; c < hi; ++c)
    if (canvas.isKnown(c))
      groupsOf(canvas.rowCells(c), canvasGroups.data() + size_t(c - lo) * kGroups);
}

// Whole-row placements whose overlap is nearest the frame on column-group means, a few rows
// apart: a frame between two rows is close to both of its whole-row neighbours.
std::vector<int> SubRowFit::coarseCandidates(const FrameSignature& frame,
                                             const StitchCanvas& canvas, int lo, int hi)
{
  const int H = frame.rows;
  std::vector<std::pair<double, int>> scored;
  for (int d = lo; d <= hi; ++d) {
    const int i0 = std::max(canvas.top - d, 0);
    const int i1 = std::min(canvas.end() - d, H);
    if (i1 - i0 < kMinOverlapRows || !canvas.allKnown(d + i0, d + i1)) continue;
    uint64_t sum = 0;
    int rows = 0;
    for (int i = i0; i < i1; i += 2, ++rows) {
      const uint16_t* f = frameGroups.data() + size_t(i) * kGroups;
      const uint16_t* c = canvasGroups.data() + size_t(d + i - groupBase) * kGroups;
      for (int g = 0; g < kGroups; ++g) sum += uint32_t(std::abs(int(f[g]) - int(c[g])));
    }
    scored.emplace_back(double(sum) / double(rows), d);
  }
  std::sort(scored.begin(), scored.end());
  std::vector<int> picks;
  for (const auto& s : scored) {
    if (picks.size() >= kCoarseCandidates) break;
    const bool near = std::any_of(picks.begin(), picks.end(), [&](int p) {
      return std::abs(p - s.second) < kCandidateSpacing;
    });
    if (!near) picks.push_back(s.second);
  }
  return picks;
}

// The best shift of the frame against the canvas at offset, within three quarters of a row
// either way: a coarse grid, then halved steps around the best.
SubRowFit::Candidate SubRowFit::refine(const FrameSignature& frame, const StitchCanvas& canvas,
                                       int offset, double center, int eighths)
{
  Candidate best;
  best.offset = offset;
  best.residual = -1.0;
  // Every fourth row tells the eighths apart; every second the finer steps.
  int rowStep = 4;
  auto consider = [&](double s) {
    const double e = residualAt(frame, canvas, offset, s, rowStep);
    if (e >= 0.0 && (best.residual < 0.0 || e < best.residual)) {
      best.residual = e;
      best.shift = s;
    }
  };
  for (int q = -eighths; q <= eighths; ++q) consider(center + q / 8.0);
  if (best.residual < 0.0) return best;
  rowStep = 2;
  best.residual = residualAt(frame, canvas, offset, best.shift, rowStep);
  for (double step : {1.0 / 16, 1.0 / 32}) {
    const double around = best.shift;
    consider(around - step);
    consider(around + step);
  }
  return best;
}

double SubRowFit::slopeShift(const FrameSignature& frame, const StitchCanvas& canvas, int offset,
                             double start, double* gain, double reference, double reach)
{
  if (gain) *gain = 1.0;
  const int first = std::max(canvas.top - offset, 0) + kResampleMargin + kSmoothRadius;
  const int last = std::min(canvas.end() - offset, frame.rows) - kResampleMargin - kSmoothRadius;
  if (last - first < kMinOverlapRows) return start;
  const int n = int(sampledCols.size());
  // The canvas's smoothed cells of the informative rows, once for all steps.
  std::vector<int> rows;
  canvasSmooth.clear();
  for (int r = first; r < last; r += 2) {
    const int c = offset + r;
    const uint16_t* sums = smoothedCanvasRow(canvas, c);
    if (!sums) continue;
    if (frameSpread[size_t(r)] < kFlatSpread &&
        span(canvas.rowCells(c), canvas.stride) < kFlatSpread)
      continue;
    rows.push_back(r);
    for (int j = 0; j < n; ++j) canvasSmooth.push_back(float(sums[j]) / float(kSmoothTotal));
  }
  if (int(rows.size()) * 2 < kMinInformativeRows) return start;
  // The slope's step at shift, and the squared difference there.
  auto pass = [&](double shift, double& num, double& den) {
    const int whole = int(std::floor(shift));
    double w[4], g[4];
    catmullRom(shift - whole, w);
    catmullRomSlope(shift - whole, g);
    num = den = 0.0;
    double error = 0.0;
    const float* target = canvasSmooth.data();
    for (int r : rows) {
      const uint8_t* line[4];
      for (int k = 0; k < 4; ++k)
        line[k] = smoothLuma.data() +
                  size_t(std::clamp(r + whole - 1 + k, 0, frame.rows - 1)) * size_t(frame.cols);
      for (int j = 0; j < n; ++j, ++target) {
        const int x = sampledCols[size_t(j)];
        const double v =
            w[0] * line[0][x] + w[1] * line[1][x] + w[2] * line[2][x] + w[3] * line[3][x];
        const double e = v - double(*target);
        if (std::fabs(e) > kSlopeOutlier) {
          error += kSlopeOutlier * kSlopeOutlier;
          continue;
        }
        const double d =
            g[0] * line[0][x] + g[1] * line[1][x] + g[2] * line[2][x] + g[3] * line[3][x];
        num += d * e;
        den += d * d;
        error += e * e;
      }
    }
    return error;
  };
  double num = 0.0, den = 0.0;
  const double referenceError = gain ? pass(reference, num, den) : 0.0;
  double shift = start;
  for (int step = 0; step <= kSlopeSteps; ++step) {
    const double error = pass(shift, num, den);
    // The last pass only measures where the steps ended.
    if (step == kSlopeSteps || den < 1e-6) {
      if (gain) *gain = referenceError > 0.0 ? error / referenceError : 1.0;
      break;
    }
    shift += std::clamp(-num / den, -0.25, 0.25);
  }
  // Further than the window that was searched is no refinement of it.
  return std::fabs(shift - start) <= reach ? shift : start;
}

const uint16_t* SubRowFit::smoothedCanvasRow(const StitchCanvas& canvas, int c)
{
  const uint8_t* around[2 * kSmoothRadius + 1];
  const size_t n = sampledCols.size();
  auto smoothInto = [&](uint16_t* sums) {
    for (size_t j = 0; j < n; ++j) sums[j] = uint16_t(smoothedCell(around, sampledCols[j]));
  };
  // Kept for the rows a reading looks at again and again: from a frame's height above the
  // first row asked for to twice that below it (the canvas does not change during a reading).
  // Rows further off are worked out each time.
  if (smoothState.empty()) {
    smoothBase = c - cachedRows / 3;
    smoothState.assign(size_t(cachedRows), 0);
    smoothSums.resize(size_t(cachedRows) * n);
  }
  const int i = c - smoothBase;
  if (i < 0 || i >= cachedRows) {
    if (!canvasRowsAround(canvas, c, around)) return nullptr;
    smoothScratch.resize(n);
    smoothInto(smoothScratch.data());
    return smoothScratch.data();
  }
  uint16_t* sums = smoothSums.data() + size_t(i) * n;
  if (smoothState[size_t(i)] == 0) {
    const bool known = canvasRowsAround(canvas, c, around);
    if (known) smoothInto(sums);
    smoothState[size_t(i)] = known ? 1 : 2;
  }
  return smoothState[size_t(i)] == 1 ? sums : nullptr;
}

void SubRowFit::prepare(const FrameSignature& frame)
{
  smoothState.clear();
  cachedRows = 3 * frame.rows;
  sampledCols.clear();
  const int colStep = std::max(1, (frame.cols + kMaxSampledCols - 1) / kMaxSampledCols);
  for (int c = colStep / 2; c < frame.cols; c += colStep) sampledCols.push_back(c);
  // Rows smoothed for finding the shift (see kSmoothRadius), ends repeated.
  smoothLuma.resize(frame.luma.size());
  const int cols = frame.cols;
  for (int r = 0; r < frame.rows; ++r) {
    const uint8_t* around[2 * kSmoothRadius + 1];
    for (int k = -kSmoothRadius; k <= kSmoothRadius; ++k)
      around[k + kSmoothRadius] =
          frame.luma.data() + size_t(std::clamp(r + k, 0, frame.rows - 1)) * size_t(cols);
    uint8_t* out = smoothLuma.data() + size_t(r) * size_t(cols);
    // Only the columns the residual reads.
    for (int x : sampledCols)
      out[x] = uint8_t((smoothedCell(around, x) + kSmoothTotal / 2) / kSmoothTotal);
  }
  frameSpread.resize(size_t(frame.rows));
  for (int r = 0; r < frame.rows; ++r)
    frameSpread[size_t(r)] =
        uint8_t(span(frame.luma.data() + size_t(r) * size_t(frame.cols), frame.cols));
}

void SubRowFit::refineFraction(const FrameSignature& frame, const StitchCanvas& canvas,
                               OffsetEstimate& estimate)
{
  if (frame.rows < kMinOverlapRows * 2 || frame.cols != canvas.stride) return;
  // Over any overlap a residual can be read on, as long as it is busy enough (below): over a
  // mostly blank one (chat bubbles, scattered text) the least residual wanders. The search's
  // own fraction is up to a quarter of a row off, and one left unread on a steady scroll's
  // short overlaps would be carried by the pace across every blank stretch after them.
  const int overlap = std::min(canvas.end() - estimate.offset, frame.rows) -
                      std::max(canvas.top - estimate.offset, 0);
  if (overlap < kMinOverlapRows + 2 * kResampleMargin) return;
  prepare(frame);
  const Smoothed smoothed(*this);
  const double before = residualAt(frame, canvas, estimate.offset, estimate.subRow, 2);
  // Nothing to gain where the overlap fits exactly (the usual whole-row scroll). Every second
  // row was read.
  if (before <= 0.0 || errors.size() * 2 * kBusyRowShare < size_t(overlap)) return;

  // A whole-row reading that does not fit exactly may be anything up to half a row off, and
  // the least residual is no smooth bowl at eighths (rows' edges fall between eighths too).
  const int window = estimate.subRow == 0.0 ? 6 : 3;
  Candidate c = refine(frame, canvas, estimate.offset, estimate.subRow, window);
  // A least residual at the window's edge is no least residual of the overlap: on a smooth
  // gradient the search's reading can be most of a row off, and where the rows go on fitting
  // better past the edge, the window moves on, up to a row and a half from the reading.
  double center = estimate.subRow;
  int eighths = window;
  while (c.residual >= 0.0 && std::fabs(c.shift - center) >= (eighths - 0.5) / 8.0 &&
         std::fabs(c.shift - estimate.subRow) < kMaxWindowDrift) {
    const Candidate further = refine(frame, canvas, estimate.offset, c.shift, kDriftEighths);
    if (further.residual < 0.0 || further.residual >= c.residual) break;
    center = c.shift;
    eighths = kDriftEighths;
    c = further;
  }
  // The least residual can lie a little off the true place (rows written at other phases are
  // smoothed differently); the slope below corrects that but starts from the better reading.
  if (c.residual < 0.0 || c.residual >= before) {
    c.offset = estimate.offset;
    c.shift = estimate.subRow;
  }
  // Either reading, followed down the rows' slope to where they meet in the least squares: the
  // residual's grid can tell a place to an eighth, the slope to a fiftieth of a row.
  // A whole-row reading was searched three quarters of a row either way, and the slope may go
  // as far: where the eighths miss a view about half a row off, the slope ends a little past
  // half a row.
  double gain = 1.0;
  c.shift = slopeShift(frame, canvas, c.offset, c.shift, &gain, estimate.subRow,
                       std::max(0.5, window / 8.0));
  // A whole-row reading moves only for a clearly better fit: where part of the view does not
  // fit at all (a menu over the rows), the slope leans a little towards wherever that part
  // differs least, while the rest fits at the whole row.
  if (estimate.subRow == 0.0 && gain >= kWholeRowGain) return;
  const double place = c.offset - c.shift;
  const int whole = int(std::lround(place));
  const int delta = whole - estimate.offset;
  estimate.offset = whole;
  for (SliceCheck& slice : estimate.slices) slice.offset += delta;
  const double shift = whole - place;
  estimate.subRow = std::fabs(shift) >= kMinSubRowShift ? shift : 0.0;
}

bool SubRowFit::shiftFitsAsWell(const FrameSignature& frame, const StitchCanvas& canvas,
                                int offset, double shift, int readOffset, double readShift)
{
  if (frame.cols < 1 || frame.cols != canvas.stride) return false;
  prepare(frame);
  // Smoothed as the fraction was read: the canvas's rows were resampled by the shifts of the
  // frames that wrote them, and unsmoothed a line's sharp edge fits a whole row better than
  // the right place between two rows.
  const Smoothed smoothed(*this);
  const double shifted = residualAt(frame, canvas, offset, shift, 1);
  const double read = residualAt(frame, canvas, readOffset, readShift, 1);
  return shifted < 0.0 || read < 0.0 || shifted <= read;
}

bool SubRowFit::outweighsReading(const FrameSignature& frame, const StitchCanvas& canvas,
                                 int offset, double shift, int readOffset, double readShift)
{
  if (frame.cols < 1 || frame.cols != canvas.stride) return false;
  prepare(frame);
  const double read = residualAt(frame, canvas, readOffset, readShift, 1);
  if (read >= 0.0 && read <= closeLimit(frame, canvas, readOffset)) return false;
  const double at = residualAt(frame, canvas, offset, shift, 1);
  if (at < 0.0) return read >= 0.0;
  return at <= closeLimit(frame, canvas, offset);
}

OffsetEstimate SubRowFit::fit(const FrameSignature& frame, const StitchCanvas& canvas,
                              int predicted, const std::vector<int>& hints)
{
  OffsetEstimate estimate;
  residual = tolerance = 0.0;
  const int H = frame.rows;
  if (H < kMinOverlapRows * 2 || frame.cols < 1 || frame.cols != canvas.stride) return estimate;
  prepare(frame);

  const int range = std::min(H - kMinOverlapRows, kMaxWindow / 2);
  const int lo = predicted - range, hi = predicted + range;
  projectRows(frame, canvas, std::max(lo, canvas.top), std::min(hi + H, canvas.end()));
  std::vector<int> offsets = hints;
  for (int d : coarseCandidates(frame, canvas, lo, hi))
    if (std::find(offsets.begin(), offsets.end(), d) == offsets.end()) offsets.push_back(d);

  std::vector<Candidate> found;
  {
    const Smoothed smoothed(*this);
    for (int d : offsets) {
      const Candidate c = refine(frame, canvas, d, 0.0, 6);
      if (c.residual >= 0.0) found.push_back(c);
    }
  }
  if (found.empty()) return estimate;
  std::sort(found.begin(), found.end(),
            [](const Candidate& a, const Candidate& b) { return a.residual < b.residual; });
  Candidate best = found.front();
  // The place of the frame's row 0 on the canvas, to a fraction of a row.
  const double place = best.offset - best.shift;
  for (size_t i = 1; i < found.size(); ++i) {
    const double other = found[i].offset - found[i].shift;
    if (std::fabs(other - place) >= kCandidateSpacing &&
        found[i].residual <= best.residual * kRivalMargin)
      return estimate;
  }
  best.shift = slopeShift(frame, canvas, best.offset, best.shift);
  const double placed = best.offset - best.shift;
  best.offset = int(std::lround(placed));
  best.shift = best.offset - placed;

  tolerance = closeLimit(frame, canvas, best.offset);
  residual = residualAt(frame, canvas, best.offset, best.shift, 1);
  if (residual < 0.0 || residual > tolerance) return estimate;
  // The whole errors list of the last reading: rows far off are a part that does not fit.
  const auto misfits = std::count_if(errors.begin(), errors.end(), [this](uint32_t e) {
    return e > uint32_t(kMisfitFactor * tolerance * 256.0);
  });
  if (misfits * kMisfitShare > int64_t(errors.size())) return estimate;
  const size_t informative = errors.size();
  for (int d : {best.offset - 1, best.offset + 1}) {
    const double e = residualAt(frame, canvas, d, best.shift, 1);
    if (e >= 0.0 && e < residual * kNeighbourMargin) return estimate;
  }
  if (informative < size_t(kMinInformativeRows)) return estimate;

  estimate.found = true;
  estimate.plausible = true;
  estimate.betweenRows = true;
  estimate.offset = best.offset;
  estimate.subRow = std::fabs(best.shift) >= kMinSubRowShift ? best.shift : 0.0;
  estimate.score = residual;
  estimate.quality = std::max(0.0, 1.0 - residual / std::max(tolerance, 1e-6));
  for (int s = 0; s < H; s += kSliceRows) {
    SliceCheck check;
    check.sliceTop = s;
    check.sliceRows = std::min(kSliceRows, H - s);
    check.offset = best.offset;
    check.sliceClass = SliceAgreeing;
    estimate.slices.push_back(check);
  }
  estimate.sliceCount = estimate.agreeingSlices = int(estimate.slices.size());
  return estimate;
}

}  // namespace dravik
