#include "capture/stitch/offsetsearch.h"

#include "capture/stitch/composestrips.h"
#include "capture/stitch/phasecorrelation.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace dravik {

namespace {

constexpr int64_t kUnscored = int64_t(1) << 60;
constexpr int kBandHeights[] = {128, 96, 64};
constexpr int kSliceRows = 48;
constexpr int kMinFrameRows = 192;
constexpr int kWindowLimit = 24000;
// Margin of canvas rows around the search window that placements may touch.
constexpr int kMarginAbove = 48;
constexpr int kMarginBelow = 49;
// The slice search looks 48 rows around the voted offset, and the vote can land up to 4 rows
// outside the window after refinement; the projection covers that too so that no slice
// placement reads outside the table.
constexpr int kSliceReach = 4;
constexpr int kPickSpacing = 24;
constexpr int kMaxPicks = 32;
constexpr int kRefined = 4;
constexpr int kRefineReach = 4;
constexpr float kMaxBandScore = 25.0f;
constexpr float kConfirmScore = 8.0f;
constexpr float kFlatTexture = 4.0f;
constexpr float kReliableConfidence = 0.35f;
constexpr int kAgreeRows = 3;
constexpr int kMaxSubRowColumns = 96;
constexpr int kMaxSubRowSamples = 192;
constexpr uint32_t kErrorScale = 256;
// A frame placed against the motion so far must fit over at least this many rows, all but one
// in this many of them within a grey level.
constexpr int kMinExactRows = 48;
// The fewest rows a frame must share with the canvas to be looked for: a flick of the wheel
// may leave little more than this.
constexpr int kMinOverlapRows = 64;
constexpr size_t kScanCandidates = 6;
// Whole-row scrolls show most rows unchanged: placements where many of the frame's rows equal a
// canvas row exactly are judged as well, however the column sums rank them (a picture that
// loaded after it was stitched, or a blinking part, spoils the sums but not the other rows).
constexpr size_t kVoteCandidates = 4;
constexpr int kMinVotingRows = 16;
constexpr long kMaxRowRepeats = 8;
constexpr int kExactMisfitShare = 32;
constexpr int kLooseMisfitShare = 8;
// A row of the overlap agrees when its cells differ from the canvas by at most this many grey
// levels on average (a sub-row shift read between two canvas rows leaves some difference at
// hard edges); a row whose cells span fewer levels than kFlatSpread is blank.
constexpr uint32_t kRowAgreeLevels = 3;
constexpr uint32_t kShiftedAgreeLevels = 8;
constexpr int kFlatSpread = 6;
constexpr uint32_t kUnknownRow = ~uint32_t(0);

// The fine score ignores the worst third of the rows so that a moving part cannot spoil it;
// in a band that is mostly blank rows that leaves several neighbouring placements at the same
// score. The error over all rows then tells the true placement from its neighbours.
bool betterFine(float score, double full, float bestScore, double bestFull)
{
  return score < bestScore || (score == bestScore && full < bestFull);
}

// The grey levels a row of cells spans. A plain loop, which the compiler turns into vector
// minimum and maximum instructions; std::minmax_element compares one cell at a time.
int greySpan(const uint8_t* cells, int n)
{
  uint8_t lo = 255, hi = 0;
  for (int x = 0; x < n; ++x) {
    lo = std::min(lo, cells[x]);
    hi = std::max(hi, cells[x]);
  }
  return n > 0 ? hi - lo : 0;
}

// Adds the cells of one row to the running column-group sums of the row before. Groups of
// four cells are summed whole so that the loop runs in vector registers; the last group of a
// row may hold fewer cells.
void addGroupSums(const uint8_t* cells, int width, const uint32_t* before, uint32_t* after)
{
  const int whole = width / 4;
  for (int g = 0; g < whole; ++g)
    after[g] = before[g] + cells[4 * g] + cells[4 * g + 1] + cells[4 * g + 2] + cells[4 * g + 3];
  if (whole * 4 < width) {
    uint32_t sum = 0;
    for (int c = whole * 4; c < width; ++c) sum += cells[c];
    after[whole] = before[whole] + sum;
  }
}

bool byScoreThenValue(const std::pair<float, int>& a, const std::pair<float, int>& b)
{
  return a.first < b.first || (a.first == b.first && a.second < b.second);
}

}  // namespace

void OffsetSearch::reset()
{
  projBase = projEnd = groupCount = 0;
  lastStep = 0;
  hasStep = false;
  lastFineStep = lastSubRow = 0.0;
  unconfirmedLo = unconfirmedHi = 0;
  groupWidth = 1;
  canvasProjection.clear();
  coarseScores.clear();
}

bool OffsetSearch::projectCanvas(const StitchCanvas& canvas, int lo, int hi)
{
  if (canvas.stride < 1 || canvas.rows < 1 || lo >= hi) return false;
  projBase = lo;
  projEnd = hi;
  groupCount = (canvas.stride + 3) / 4;
  groupWidth = 4;
  const size_t groups = size_t(groupCount);
  canvasProjection.assign(size_t(hi - lo + 1) * groups, 0);
  for (int r = lo; r < hi; ++r) {
    const uint32_t* before = canvasProjection.data() + size_t(r - lo) * groups;
    uint32_t* after = canvasProjection.data() + size_t(r - lo + 1) * groups;
    if (canvas.isKnown(r))
      addGroupSums(canvas.rowCells(r), canvas.stride, before, after);
    else
      std::copy(before, before + groups, after);
  }
  return true;
}

void OffsetSearch::projectFrame(const FrameSignature& frame, int lo, int hi)
{
  const size_t groups = size_t(groupCount);
  frameProjection.assign(size_t(hi - lo + 1) * groups, 0);
  for (int r = lo; r < hi; ++r)
    addGroupSums(frame.luma.data() + size_t(r) * size_t(frame.cols), frame.cols,
                 frameProjection.data() + size_t(r - lo) * groups,
                 frameProjection.data() + size_t(r - lo + 1) * groups);
}

uint64_t OffsetSearch::projectionDistance(int frameLo, int frameHi, int canvasLo,
                                          int canvasHi) const
{
  // A group's sum over a stretch of rows is at most 4 * 255 per row, so for any stretch that a
  // frame can span the sums and their difference stay well inside 32 bits; kept there, the
  // loop runs four groups per vector instruction.
  const uint32_t* fLo = frameProjection.data() + size_t(frameLo) * size_t(groupCount);
  const uint32_t* fHi = frameProjection.data() + size_t(frameHi) * size_t(groupCount);
  const uint32_t* cLo = canvasProjection.data() + size_t(canvasLo - projBase) * size_t(groupCount);
  const uint32_t* cHi = canvasProjection.data() + size_t(canvasHi - projBase) * size_t(groupCount);
  uint64_t sad = 0;
  for (int g = 0; g < groupCount; ++g) {
    const int32_t d = int32_t(fHi[g] - fLo[g]) - int32_t(cHi[g] - cLo[g]);
    sad += uint32_t(d < 0 ? -d : d);
  }
  return sad;
}

int OffsetSearch::chooseBand(const FrameSignature& frame, int lo, int hi, int height) const
{
  const int first = std::max(lo, 0);
  const int last = std::min(frame.rows, hi) - height;
  if (last < first || height < 1) return -1;
  int best = -1;
  uint64_t bestActivity = 0;
  for (int p = first; p <= last; ++p) {
    const uint64_t activity =
        frame.activityPrefix[size_t(p + height)] - frame.activityPrefix[size_t(p)];
    if (best < 0 || activity > bestActivity) {
      best = p;
      bestActivity = activity;
    }
  }
  const double perCell = double(bestActivity) / (double(std::max(frame.cols, 1)) * height);
  return perCell < 3.0 ? -1 : best;
}

float OffsetSearch::fineScore(const StitchCanvas& canvas, const FrameSignature& frame,
                              int frameRow, int canvasRow, int height, int minRows)
{
  const int width = frame.cols;
  if (width < 1 || height < 1) return -1.0f;
  const int i0 = std::max(canvas.top - canvasRow, 0);
  const int i1 = std::min(canvas.top + canvas.rows - canvasRow, height);
  if (i1 - i0 < minRows || !canvas.allKnown(canvasRow + i0, canvasRow + i1)) return -1.0f;
  rowErrors.clear();
  for (int i = i0; i < i1; ++i) {
    const uint8_t* f = frame.luma.data() + size_t(frameRow + i) * size_t(width);
    const uint8_t* c = canvas.rowCells(canvasRow + i);
    uint32_t sum = 0;
    for (int x = 0; x < width; ++x) sum += uint32_t(std::abs(int(f[x]) - int(c[x])));
    // Kept in 1/256 grey levels: whole levels would make a placement one row off score
    // the same 0 as the true one wherever rows change by less than a level per cell
    // (wide frames, smooth photos), and the tie would then go to the wrong row.
    rowErrors.push_back(uint32_t(uint64_t(sum) * kErrorScale / uint32_t(width)));
  }
  const size_t n = rowErrors.size();
  const size_t k = std::max<size_t>(2 * n / 3, 1);
  // Only which rows are the k best matters, not their order.
  std::nth_element(rowErrors.begin(), rowErrors.begin() + ptrdiff_t(k - 1), rowErrors.end());
  uint64_t total = 0;
  for (size_t i = 0; i < k; ++i) total += rowErrors[i];
  uint64_t all = total;
  for (size_t i = k; i < n; ++i) all += rowErrors[i];
  lastFullError = double(all) / double(n) / kErrorScale;
  return float(double(total) / double(k) / kErrorScale);
}

AnchorEstimate OffsetSearch::locateBand(const FrameSignature& frame, const StitchCanvas& canvas,
                                        const Window& window, int pos, int height)
{
  AnchorEstimate none;
  const int H = frame.rows;
  const int lo = window.lo;
  const int hi = window.hi;
  const int minRow = lo - kMarginAbove;
  const int maxRow = hi + H + kMarginBelow;
  projectFrame(frame, pos, pos + height);

  // Coarse: column-group projections of the band against every placement in the window.
  const int count = hi - lo + 1;
  coarseScores.assign(size_t(count), kUnscored);
  bool anyScored = false;
  for (int j = 0; j < count; ++j) {
    const int c = pos + lo + j;
    const int i0 = std::max(canvas.top - c, 0);
    const int i1 = std::min(canvas.top + canvas.rows - c, height);
    const int valid = i1 - i0;
    if (valid < 32 || c + i0 < minRow || c + i1 > maxRow || !canvas.allKnown(c + i0, c + i1))
      continue;
    const uint64_t sad = projectionDistance(i0, i1, c + i0, c + i1);
    coarseScores[size_t(j)] = int64_t(uint64_t(height) * sad / uint64_t(valid));
    anyScored = true;
  }
  if (!anyScored) return none;

  std::vector<std::pair<int64_t, int>> minima;
  int64_t best = kUnscored;
  int bestIndex = -1;
  for (int j = 0; j < count; ++j) {
    const int64_t s = coarseScores[size_t(j)];
    if (s == kUnscored) continue;
    if (s < best) {
      best = s;
      bestIndex = j;
    }
    const int64_t left = j > 0 ? coarseScores[size_t(j - 1)] : kUnscored;
    const int64_t right = j + 1 < count ? coarseScores[size_t(j + 1)] : kUnscored;
    if (s <= left && s <= right) minima.emplace_back(s, j);
  }
  if (minima.empty()) minima.emplace_back(best, bestIndex);
  std::sort(minima.begin(), minima.end());

  std::vector<int> picks;
  for (const auto& m : minima) {
    if (int(picks.size()) >= kMaxPicks) break;
    const bool near = std::any_of(picks.begin(), picks.end(),
                                  [&](int p) { return std::abs(p - m.second) <= kPickSpacing; });
    if (!near) picks.push_back(m.second);
  }

  // Fine: full grey difference at the picked placements, then +-4 rows around the best few.
  auto inBounds = [&](int c) { return c + height >= minRow && c <= maxRow; };
  bandCandidates.clear();
  for (int index : picks) {
    const int c = pos + lo + index;
    if (!inBounds(c)) continue;
    const float f = fineScore(canvas, frame, pos, c, height, 32);
    if (f >= 0.0f) bandCandidates.emplace_back(f, c);
  }
  std::sort(bandCandidates.begin(), bandCandidates.end(), byScoreThenValue);

  bool haveBest = false;
  float bestScore = 0.0f;
  double bestFull = 0.0;
  int bestRow = 0;
  const size_t refined = std::min<size_t>(kRefined, bandCandidates.size());
  for (size_t i = 0; i < refined; ++i) {
    const int row = bandCandidates[i].second;
    for (int d = -kRefineReach; d <= kRefineReach; ++d) {
      const int r = row + d;
      if (!inBounds(r)) continue;
      const float f = fineScore(canvas, frame, pos, r, height, 32);
      if (f >= 0.0f && (!haveBest || betterFine(f, lastFullError, bestScore, bestFull))) {
        haveBest = true;
        bestScore = f;
        bestFull = lastFullError;
        bestRow = r;
      }
    }
  }
  if (!haveBest || bestScore > kMaxBandScore) return none;
  // The band was chosen for its texture, but only its rows that lie on the canvas were
  // compared; when those are blank, a perfect score says nothing about where it belongs.
  {
    const int i0 = std::max(canvas.top - bestRow, 0);
    const int i1 = std::min(canvas.top + canvas.rows - bestRow, height);
    const uint64_t activity =
        frame.activityPrefix[size_t(pos + i1)] - frame.activityPrefix[size_t(pos + i0)];
    if (double(activity) / (double(std::max(frame.cols, 1)) * std::max(i1 - i0, 1)) < 3.0)
      return none;
  }

  // A repeated pattern (list rows, table stripes) matches in several places: demand that the
  // best placement is clearly better than any other one more than 24 rows away.
  double distinctness = 1.0;
  for (const auto& cand : bandCandidates) {
    if (std::abs(cand.second - bestRow) > kPickSpacing) {
      const double rival = std::max(double(cand.first), 1e-6);
      distinctness = (rival - bestScore) / rival;
      // Two placements with the same score, even a perfect 0 (blank rows match blank
      // rows anywhere), are not told apart by it; the error over all rows decides.
      if (cand.first == bestScore &&
          fineScore(canvas, frame, pos, cand.second, height, 32) >= 0.0f) {
        const double rivalFull = std::max(lastFullError, 1e-6);
        distinctness = (rivalFull - bestFull) / rivalFull;
      }
      break;
    }
  }
  if (distinctness < double(0.1f) || (bestScore > 5.0f && distinctness < 0.5)) return none;

  const int offset = bestRow - pos;
  if (!crossCheck(frame, canvas, pos, height, offset) &&
      !judgeOverlap(frame, canvas, offset).agrees())
    return none;

  AnchorEstimate a;
  a.found = true;
  a.offset = offset;
  a.bandTop = pos;
  a.bandRows = height;
  a.score = bestScore;
  a.distinctness = distinctness;
  a.quality = std::max(1.0 - bestScore / 64.0, 0.0);
  a.weight = std::max(std::max(1.0 - bestScore / 5.0, 0.0), 0.05) * std::max(distinctness, 0.05);
  return a;
}

bool OffsetSearch::crossCheck(const FrameSignature& frame, const StitchCanvas& canvas, int pos,
                              int height, int offset)
{
  const int H = frame.rows;
  const int ovTop = std::max(canvas.top - offset, 0);
  const int ovEnd = std::min(canvas.top + canvas.rows - offset, H);
  if (ovEnd - ovTop < 48) return true;
  const int n = std::min(ovEnd - ovTop, 96);
  const int ranges[3][2] = {{pos + height, ovEnd - n}, {ovTop, pos - n}, {ovTop, ovEnd - n}};
  std::vector<int> tops;
  for (const auto& range : ranges) {
    const int a = std::max(range[0], ovTop);
    const int b = std::min(range[1], ovEnd - n);
    if (a > b) continue;
    const int q = chooseBand(frame, a, b + n, n);
    if (q != -1) tops.push_back(q);
    tops.push_back(a);
    tops.push_back(b);
  }
  std::sort(tops.begin(), tops.end());
  tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
  for (int q : tops) {
    if (q < ovTop || q + n > ovEnd || !canvas.allKnown(offset + q, offset + q + n)) continue;
    const float f = fineScore(canvas, frame, q, offset + q, n, 32);
    if (f >= 0.0f && f <= kConfirmScore) return true;
  }
  return false;
}

bool OffsetSearch::overlapTextured(const FrameSignature& frame, const StitchCanvas& canvas,
                                   int offset) const
{
  const int ovTop = std::max(canvas.top - offset, 0);
  const int ovEnd = std::min(canvas.top + canvas.rows - offset, frame.rows);
  const int rows = ovEnd - ovTop;
  if (rows < kMinExactRows) return false;
  // Blank rows fit anywhere; the overlap as a whole must carry texture to say where it is.
  const uint64_t activity =
      frame.activityPrefix[size_t(ovEnd)] - frame.activityPrefix[size_t(ovTop)];
  return double(activity) / (double(std::max(frame.cols, 1)) * rows) >= 3.0;
}

bool OffsetSearch::overlapFitsExactly(const FrameSignature& frame, const StitchCanvas& canvas,
                                      int offset)
{
  const int ovTop = std::max(canvas.top - offset, 0);
  const int ovEnd = std::min(canvas.top + canvas.rows - offset, frame.rows);
  const int rows = ovEnd - ovTop;
  if (!overlapTextured(frame, canvas, offset)) return false;
  if (fineScore(canvas, frame, ovTop, offset + ovTop, rows, kMinExactRows) < 0.0f) return false;
  // Every overlapping row counts; a few may differ (a caret, a changing badge).
  const auto misfits = std::count_if(rowErrors.begin(), rowErrors.end(),
                                     [](uint32_t e) { return e > kErrorScale; });
  return misfits * kExactMisfitShare <= rows;
}

int OffsetSearch::misfitTail(const FrameSignature& frame, const StitchCanvas& canvas,
                             int offset) const
{
  const int first = std::max(canvas.top - offset, 0);
  const int last = std::min(canvas.end() - offset, frame.rows);
  if (last - first < kMinVotingRows) return frame.rows;
  const int width = frame.cols;
  // Whether the frame row fits the canvas row at whole rows or read between two rows, with
  // the allowance the overlap's verdict gives rows that change fast. A flat row fits only its
  // own grey: a pale panel over a white page is no nearer the page for being pale.
  auto fits = [&](int i, bool flat) {
    const int c = offset + i;
    const uint8_t* f = frame.luma.data() + size_t(i) * size_t(width);
    const uint8_t* a = canvas.rowCells(c);
    const size_t r = size_t(i);
    const uint64_t change =
        std::max(frame.rowActivity[r], frame.rowActivity[std::min(r + 1, size_t(frame.rows - 1))]);
    uint32_t sum = 0;
    for (int x = 0; x < width; ++x) sum += uint32_t(std::abs(int(f[x]) - int(a[x])));
    if (flat) return sum <= uint32_t(width);
    if (uint64_t(sum) <= uint64_t(width) * kRowAgreeLevels + change / 2) return true;
    const uint64_t tolerance = uint64_t(kShiftedAgreeLevels) * 4 * uint64_t(width) + change * 2;
    for (int step : {-1, 1}) {
      if (!canvas.isKnown(c + step)) continue;
      const uint8_t* b = canvas.rowCells(c + step);
      for (int q = 1; q <= 3; ++q) {
        uint64_t shifted = 0;
        for (int x = 0; x < width; ++x)
          shifted += uint64_t(std::abs(4 * int(f[x]) - (4 - q) * int(a[x]) - q * int(b[x])));
        if (shifted <= tolerance) return true;
      }
    }
    return false;
  };
  // Upwards from the overlap's end: the band ends where a run of rows fits again, taller than
  // a line of text or a menu item that happens to fit a blank stretch, and its top is the
  // highest misfit below which misfits are still the majority.
  constexpr int kFittingRun = 24;
  int top = last;
  int misfits = 0;
  int fitted = 0;
  int run = 0;
  for (int i = last - 1; i >= first && run < kFittingRun; --i) {
    if (!canvas.isKnown(offset + i)) continue;
    const bool flat = greySpan(frame.luma.data() + size_t(i) * size_t(width), width) < kFlatSpread;
    if (fits(i, flat)) {
      ++fitted;
      ++run;
      continue;
    }
    run = 0;
    ++misfits;
    if (misfits >= fitted) top = i;
  }
  if (misfits < kMinVotingRows || top <= first) return frame.rows;
  return top;
}

void OffsetSearch::rowErrorsShifted(const FrameSignature& frame, const StitchCanvas& canvas,
                                    int offset, int first, int last, int quarterShift)
{
  const int width = frame.cols;
  rowErrors.clear();
  const int step = quarterShift < 0 ? -1 : 1;
  const int w1 = std::abs(quarterShift);
  const int w0 = 4 - w1;
  for (int i = first; i < last; ++i) {
    const int c = offset + i;
    if (!canvas.isKnown(c)) {
      rowErrors.push_back(kUnknownRow);
      continue;
    }
    const uint8_t* f = frame.luma.data() + size_t(i) * size_t(width);
    const uint8_t* a = canvas.rowCells(c);
    uint32_t sum = 0;
    if (w1 == 0 || !canvas.isKnown(c + step)) {
      for (int x = 0; x < width; ++x) sum += uint32_t(std::abs(int(f[x]) - int(a[x])));
      sum *= 4;
    } else {
      const uint8_t* b = canvas.rowCells(c + step);
      for (int x = 0; x < width; ++x)
        sum += uint32_t(std::abs(4 * int(f[x]) - w0 * int(a[x]) - w1 * int(b[x])));
    }
    rowErrors.push_back(uint32_t(uint64_t(sum) * kErrorScale / 4 / uint32_t(width)));
  }
}

OverlapVerdict OffsetSearch::judgeOverlap(const FrameSignature& frame, const StitchCanvas& canvas,
                                          int offset, bool wholeRowsOnly)
{
  OverlapVerdict best;
  const int first = std::max(canvas.top - offset, 0);
  const int last = std::min(canvas.end() - offset, frame.rows);
  if (last - first < 16) return best;
  const int width = frame.cols;
  if (wholeRowsOnly) {
    const int allowed = (last - first) / kExactMisfitShare;
    for (int i = first; i < last; ++i) {
      if (!canvas.isKnown(offset + i)) continue;
      ++best.rows;
      const uint8_t* f = frame.luma.data() + size_t(i) * size_t(width);
      const uint8_t* a = canvas.rowCells(offset + i);
      uint32_t sum = 0;
      for (int x = 0; x < width; ++x) sum += uint32_t(std::abs(int(f[x]) - int(a[x])));
      if (uint64_t(sum) * kErrorScale <= uint64_t(kErrorScale) * uint64_t(width)) {
        if (greySpan(f, width) < kFlatSpread) continue;
        ++best.informative;
        ++best.agreeing;
        continue;
      }
      ++best.informative;
      if (++best.strictMisfits > allowed) {
        best.agreeing = 0;
        best.closeMisfits = best.informative;
        return best;
      }
    }
    best.closeMisfits = best.misfits();
    return best;
  }
  rowSpread.clear();
  for (int i = first; i < last; ++i) {
    rowSpread.push_back(uint16_t(greySpan(frame.luma.data() + size_t(i) * size_t(width), width)));
  }
  // Whole rows first; a smooth scroll shows the page between two rows, which only a shifted
  // reading of the canvas matches.
  int wholeRowMisfits = 0;
  // Readings are ranked by the same tight tolerance: the looser one that a shifted reading is
  // judged by would otherwise prefer it wherever a part of the frame differs (a picture that
  // loaded since), and place a whole-row scroll half a row off.
  int bestTight = -1;
  for (int q : {0, 2, -2, 1, -1, 3, -3}) {
    rowErrorsShifted(frame, canvas, offset, first, last, q);
    OverlapVerdict v;
    int strict = 0;
    int tight = 0;
    v.quarterShift = q;
    for (size_t i = 0; i < rowErrors.size(); ++i) {
      // Rows the canvas lacks (left out as moving parts) say nothing.
      if (rowErrors[i] == kUnknownRow) continue;
      ++v.rows;
      // Rows that change fast from one to the next (photos, noise) cannot match closely when
      // the canvas holds resampled rows or the page sits between two rows; they may differ by
      // up to half of that change.
      const size_t r = size_t(first) + i;
      const uint64_t change = std::max(frame.rowActivity[r],
                                       frame.rowActivity[std::min(r + 1, size_t(frame.rows - 1))]);
      const uint64_t tolerance = (q == 0 ? kRowAgreeLevels : kShiftedAgreeLevels) * kErrorScale +
                                 change * kErrorScale / 2 / uint64_t(width);
      const bool agrees = rowErrors[i] <= tolerance;
      const bool blank = rowSpread[i] < kFlatSpread && rowErrors[i] <= kErrorScale;
      if (blank) continue;
      ++v.informative;
      if (agrees) ++v.agreeing;
      if (rowErrors[i] <=
          kRowAgreeLevels * kErrorScale + change * kErrorScale / 2 / uint64_t(width))
        ++tight;
      if (rowErrors[i] > kErrorScale) ++strict;
    }
    if (q == 0) wholeRowMisfits = strict;
    const int tightMisfits = v.informative - tight;
    v.closeMisfits = tightMisfits;
    if (best.rows == 0 || tightMisfits < bestTight ||
        (tightMisfits == bestTight && v.misfits() < best.misfits())) {
      best = v;
      bestTight = tightMisfits;
    }
    if (q == 0 && strict * kExactMisfitShare <= v.rows) break;
  }
  best.strictMisfits = wholeRowMisfits;
  return best;
}

std::vector<int> OffsetSearch::exactRowVotes(const FrameSignature& frame,
                                             const StitchCanvas& canvas, const Window& window)
{
  const int width = frame.cols;
  auto rowHash = [width](const uint8_t* cells) {
    uint64_t h = 1469598103934665603ull;
    for (int x = 0; x < width; ++x) h = (h ^ cells[x]) * 1099511628211ull;
    return h;
  };
  const int first = std::max(canvas.top, window.lo);
  const int last = std::min(canvas.end(), window.hi + frame.rows);
  rowHashes.clear();
  for (int c = first; c < last; ++c)
    if (canvas.isKnown(c)) rowHashes.emplace_back(rowHash(canvas.rowCells(c)), c);
  std::sort(rowHashes.begin(), rowHashes.end());
  votes.clear();
  for (int i = 0; i < frame.rows; ++i) {
    const uint8_t* f = frame.luma.data() + size_t(i) * size_t(width);
    if (greySpan(f, width) < kFlatSpread) continue;
    const uint64_t h = rowHash(f);
    auto range = std::equal_range(rowHashes.begin(), rowHashes.end(), std::make_pair(h, INT_MIN),
                                  [](const auto& a, const auto& b) { return a.first < b.first; });
    // A row that repeats many times on the canvas (a table's ruling) says little about where
    // the frame is.
    if (range.second - range.first > kMaxRowRepeats) continue;
    for (auto it = range.first; it != range.second; ++it) {
      const int d = it->second - i;
      if (d >= window.lo && d <= window.hi) votes.push_back(d);
    }
  }
  std::sort(votes.begin(), votes.end());
  std::vector<std::pair<int, int>> counted;
  for (size_t i = 0; i < votes.size();) {
    size_t j = i;
    while (j < votes.size() && votes[j] == votes[i]) ++j;
    if (int(j - i) >= kMinVotingRows) counted.emplace_back(-int(j - i), votes[i]);
    i = j;
  }
  std::sort(counted.begin(), counted.end());
  std::vector<int> out;
  for (size_t i = 0; i < counted.size() && i < kVoteCandidates; ++i)
    out.push_back(counted[i].second);
  return out;
}

OverlapVerdict OffsetSearch::scanWindow(const FrameSignature& frame, const StitchCanvas& canvas,
                                        const Window& window, int motion, int farLimit,
                                        int* offset)
{
  const int H = frame.rows;
  projectFrame(frame, 0, H);
  std::vector<std::pair<float, int>> ranked;
  for (int d = window.lo; d <= window.hi; ++d) {
    const int i0 = std::max(canvas.top - d, 0);
    const int i1 = std::min(canvas.end() - d, H);
    if (i1 - i0 < kMinOverlapRows || !inProjection(d + i0, d + i1)) continue;
    const uint64_t sad = projectionDistance(i0, i1, d + i0, d + i1);
    ranked.emplace_back(float(double(sad) / double(i1 - i0)), d);
  }
  // Local minima only: the neighbours of a good placement are not rivals.
  std::vector<std::pair<float, int>> minima;
  for (size_t i = 0; i < ranked.size(); ++i) {
    const bool left = i == 0 || ranked[i - 1].second != ranked[i].second - 1 ||
                      ranked[i - 1].first >= ranked[i].first;
    const bool right = i + 1 == ranked.size() || ranked[i + 1].second != ranked[i].second + 1 ||
                       ranked[i + 1].first >= ranked[i].first;
    if (left && right) minima.push_back(ranked[i]);
  }
  const size_t keep = std::min<size_t>(minima.size(), kScanCandidates);
  // Placements that the sums cannot tell apart (repeated rows) are judged nearest the motion
  // first.
  std::partial_sort(minima.begin(), minima.begin() + ptrdiff_t(keep), minima.end(),
                    [motion](const std::pair<float, int>& a, const std::pair<float, int>& b) {
                      if (a.first != b.first) return a.first < b.first;
                      const int da = std::abs(a.second - motion), db = std::abs(b.second - motion);
                      return da < db || (da == db && a.second < b.second);
                    });
  std::vector<int> candidates;
  for (size_t i = 0; i < keep; ++i) candidates.push_back(minima[i].second);
  for (int d : exactRowVotes(frame, canvas, window))
    if (std::find(candidates.begin(), candidates.end(), d) == candidates.end())
      candidates.push_back(d);
  OverlapVerdict best;
  for (const int d : candidates) {
    const OverlapVerdict v = judgeOverlap(frame, canvas, d);
    if (!v.agrees() || (std::abs(d - motion) > farLimit && !v.fitsExactly())) continue;
    // An overlap that carries nothing fits anywhere: only the motion may place the frame there.
    // Away from the motion, look-alike rows (list entries but for their labels) agree on most
    // rows; the rows that say where the frame is must not be the ones that disagree.
    if (std::abs(d - motion) > 1 &&
        (v.informative < kMinVotingRows ||
         (!v.fitsExactly() && v.closeMisfits * kLooseMisfitShare > v.informative)))
      continue;
    // Equal fits: one that holds at whole rows beats one read between rows, then the one
    // nearer the motion.
    const bool exact = v.fitsExactly(), bestExact = best.fitsExactly();
    const bool better =
        best.rows == 0 || v.closeMisfits < best.closeMisfits ||
        (v.closeMisfits == best.closeMisfits &&
         (exact != bestExact ? exact : std::abs(d - motion) < std::abs(*offset - motion)));
    if (better) {
      best = v;
      *offset = d;
    }
  }
  // Over rows that are flat but for a label now and then (list entries), the sums come out
  // alike for a whole stretch of shifts, and more placements tie with the last one kept than
  // were kept. When none of those fits exactly, the rest of the tie is tried for an exact fit,
  // nearest the motion first; most are ruled out within a few rows.
  if (!best.fitsExactly() && keep > 0 && keep < minima.size()) {
    const float cut = minima[keep - 1].first;
    std::vector<int> tied;
    for (size_t i = keep; i < minima.size(); ++i)
      if (minima[i].first <= cut) tied.push_back(minima[i].second);
    std::stable_sort(tied.begin(), tied.end(), [motion](int a, int b) {
      return std::abs(a - motion) < std::abs(b - motion);
    });
    for (const int d : tied) {
      const OverlapVerdict quick = judgeOverlap(frame, canvas, d, true);
      if (!quick.fitsExactly() || quick.informative < kMinVotingRows) continue;
      const OverlapVerdict v = judgeOverlap(frame, canvas, d);
      if (v.agrees() && (best.rows == 0 || v.closeMisfits < best.closeMisfits)) {
        best = v;
        *offset = d;
      }
      break;
    }
  }
  return best;
}

// Scrolling back up is the one move that takes rows away: the matcher cuts the canvas below a
// frame that sits above its end. Rows that repeat (table rows) or carry nothing (a blank page)
// fit a few rows back as well as where the page really went; two such frames in a row would
// cut good rows. Of two placements that fit alike, the one that keeps the direction of the
// scroll is the likelier, and the evidence for going back is only as good as the difference.
bool OffsetSearch::settleAboveEnd(const FrameSignature& frame, const StitchCanvas& canvas,
                                  const Window& window, int predicted, OffsetEstimate& estimate,
                                  OverlapVerdict* verdict)
{
  const int H = frame.rows;
  const int end = canvas.end();
  if (estimate.offset + H >= end - kCanvasEndReach) return false;
  const OverlapVerdict here = judgeOverlap(frame, canvas, estimate.offset);
  const Window reaching{std::max(window.lo, end - H - kCanvasEndReach),
                        std::min(window.hi, end - kMinOverlapRows)};
  if (reaching.lo <= reaching.hi) {
    const int motion = predicted + (hasStep ? lastStep : 0);
    int offset = motion;
    OverlapVerdict rival;
    if (here.fitsExactly()) {
      // Only another exact fit is a rival, and most placements are ruled out within a few
      // rows; the column sums cannot rank them, repeated rows give many placements equal sums.
      std::vector<int> nearest;
      for (int d = reaching.lo; d <= reaching.hi; ++d) nearest.push_back(d);
      std::stable_sort(nearest.begin(), nearest.end(), [motion](int a, int b) {
        return std::abs(a - motion) < std::abs(b - motion);
      });
      for (int d : nearest) {
        const OverlapVerdict v = judgeOverlap(frame, canvas, d, true);
        if (v.fitsExactly()) {
          rival = v;
          offset = d;
          break;
        }
      }
    } else {
      const int farLimit = farScanLimit(H);
      rival = scanWindow(frame, canvas, reaching, motion, farLimit, &offset);
    }
    // A rival must rest on about as many rows that carry something: a blank stretch at the
    // end fits any frame whose top is blank, and says nothing against rows that match.
    if (rival.rows > 0 && rival.closeMisfits <= here.closeMisfits &&
        rival.informative * 2 >= here.informative) {
      if (hasStep && lastStep > 0) {
        placeAt(frame, estimate, offset);
        *verdict = rival;
      }
      return false;
    }
  }
  return here.informative >= kMinExactRows &&
         here.closeMisfits * kExactMisfitShare <= here.informative;
}

// Read between rows, a placement a row off the true one may fit closely enough to pass (a step
// that changed by a row, placed by the motion or picked from the column sums); where the page
// moved by whole rows, the neighbour that fits at whole rows is where it is.
bool OffsetSearch::preferWholeRowNeighbour(const FrameSignature& frame, const StitchCanvas& canvas,
                                           OffsetEstimate& estimate, OverlapVerdict* verdict)
{
  for (const int d : {estimate.offset - 1, estimate.offset + 1}) {
    const OverlapVerdict whole = judgeOverlap(frame, canvas, d, true);
    if (whole.informative > 0 && whole.fitsExactly()) {
      placeAt(frame, estimate, d);
      *verdict = judgeOverlap(frame, canvas, d);
      return true;
    }
  }
  return false;
}

int OffsetSearch::farScanLimit(int frameRows) const
{
  return hasStep ? std::max(3 * std::max(std::abs(lastStep), 32), 96) : frameRows;
}

void OffsetSearch::noteStep(const OffsetEstimate& estimate, int predicted, bool acrossRefused)
{
  if (!acrossRefused || !hasStep)
    lastFineStep = (estimate.offset - estimate.subRow) - (predicted - lastSubRow);
  lastSubRow = estimate.subRow;
}

void OffsetSearch::followFineMotion(OffsetEstimate& estimate, int predicted) const
{
  const double placed = predicted - lastSubRow + lastFineStep;
  const int whole = int(std::lround(placed));
  // Only the fraction: the whole rows were judged on the overlap.
  if (std::abs(whole - estimate.offset) > 1) return;
  const int delta = whole - estimate.offset;
  estimate.offset = whole;
  for (SliceCheck& s : estimate.slices) s.offset += delta;
  estimate.subRow = whole - placed;
}

OverlapVerdict OffsetSearch::judgeNear(const FrameSignature& frame, const StitchCanvas& canvas,
                                       int center, int* offset, bool wholeRowsOnly)
{
  OverlapVerdict best = judgeOverlap(frame, canvas, center, wholeRowsOnly);
  *offset = center;
  for (int d : {center - 1, center + 1}) {
    if (best.fitsExactly()) break;
    const OverlapVerdict v = judgeOverlap(frame, canvas, d, wholeRowsOnly);
    if (v.rows > 0 && (best.rows == 0 || v.closeMisfits < best.closeMisfits)) {
      best = v;
      *offset = d;
    }
  }
  return best;
}

void OffsetSearch::refineByOverlap(const FrameSignature& frame, const StitchCanvas& canvas,
                                   OffsetEstimate& estimate)
{
  const int center = estimate.offset;
  const int first = std::max(canvas.top - center + 1, 0);
  const int last = std::min(canvas.end() - center - 2, frame.rows);
  if (last - first < 32) return;
  // Blank rows fit every reading alike and would only dilute the error.
  rowSpread.clear();
  for (int i = first; i < last; ++i) {
    rowSpread.push_back(
        uint16_t(greySpan(frame.luma.data() + size_t(i) * size_t(frame.cols), frame.cols)));
  }
  double bestError = -1.0;
  double bestPos = center;
  std::vector<uint32_t> kept;
  for (int d = center - 1; d <= center + 1; ++d) {
    for (int q = -3; q <= 3; ++q) {
      rowErrorsShifted(frame, canvas, d, first, last, q);
      kept.clear();
      for (size_t i = 0; i < rowErrors.size(); ++i)
        if (rowErrors[i] != kUnknownRow && rowSpread[i] >= kFlatSpread)
          kept.push_back(rowErrors[i]);
      if (kept.size() < 32) continue;
      // The best three quarters: a part that moves on its own does not pull the estimate.
      const size_t k = kept.size() * 3 / 4;
      std::nth_element(kept.begin(), kept.begin() + ptrdiff_t(k), kept.end());
      uint64_t sum = 0;
      for (size_t i = 0; i < k; ++i) sum += kept[i];
      const double error = double(sum) / double(std::max<size_t>(k, 1));
      if (bestError < 0 || error < bestError) {
        bestError = error;
        bestPos = d + q / 4.0;
      }
    }
  }
  const int whole = int(std::lround(bestPos));
  const int delta = whole - estimate.offset;
  estimate.offset = whole;
  for (SliceCheck& s : estimate.slices) s.offset += delta;
  estimate.subRow = whole - bestPos;
}

// A placement decided on the whole overlap rather than on slices: every slice follows it.
void OffsetSearch::placeAt(const FrameSignature& frame, OffsetEstimate& estimate, int offset) const
{
  estimate.offset = offset;
  estimate.agreeingSlices = estimate.flatSlices = estimate.movingSlices =
      estimate.unreliableSlices = 0;
  for (SliceCheck& s : estimate.slices) {
    s.offset = offset;
    s.inferred = false;
    s.sliceClass = s.texture < kFlatTexture ? SliceFlat : SliceAgreeing;
    ++(s.sliceClass == SliceFlat ? estimate.flatSlices : estimate.agreeingSlices);
  }
  if (estimate.slices.empty()) {
    for (int s = 0; s < frame.rows; s += kSliceRows) {
      SliceCheck check;
      check.sliceTop = s;
      check.sliceRows = std::min(kSliceRows, frame.rows - s);
      check.offset = offset;
      check.sliceClass = SliceAgreeing;
      estimate.slices.push_back(check);
    }
    estimate.agreeingSlices = estimate.sliceCount = int(estimate.slices.size());
  }
}

void OffsetSearch::checkSlices(const FrameSignature& frame, const StitchCanvas& canvas,
                               OffsetEstimate& estimate, int median)
{
  const int H = frame.rows;
  const int W = frame.cols;
  const int canvasEnd = canvas.top + canvas.rows;
  for (int s = 0; s < H; s += kSliceRows) {
    const int e = std::min(s + kSliceRows, H);
    const int len = e - s;
    SliceCheck check;
    check.sliceTop = s;
    check.sliceRows = len;
    check.offset = median;
    check.texture =
        float(double(frame.activityPrefix[size_t(e)] - frame.activityPrefix[size_t(s)]) /
              double(std::max(len * W, 1)));

    projectFrame(frame, s, e);
    const int overlap = std::min(canvasEnd - median, e) - std::max(s, canvas.top - median);
    bool scored = false;
    float bestScore = 0.0f;
    int bestOffset = median;
    if (overlap >= 16) {
      const int minOverlap = std::max(3 * overlap / 4, 16);
      sliceCandidates.clear();
      for (int d = median - kSliceRows; d <= median + kSliceRows; ++d) {
        const int u0 = std::max(s, canvas.top - d);
        const int u1 = std::min(canvasEnd - d, e);
        if (u1 - u0 < minOverlap || !inProjection(u0 + d, u1 + d) ||
            !canvas.allKnown(u0 + d, u1 + d))
          continue;
        const uint64_t sad = projectionDistance(u0 - s, u1 - s, u0 + d, u1 + d);
        sliceCandidates.emplace_back(float(double(sad) / double(int64_t(u1 - u0) * groupCount)),
                                     d);
      }
      std::sort(sliceCandidates.begin(), sliceCandidates.end(), byScoreThenValue);
      if (sliceCandidates.size() > 8) sliceCandidates.resize(8);
      const bool hasMedian =
          std::any_of(sliceCandidates.begin(), sliceCandidates.end(),
                      [&](const std::pair<float, int>& c) { return c.second == median; });
      if (!hasMedian) sliceCandidates.emplace_back(1.0e9f, median);
      double bestFull = 0.0;
      for (const auto& cand : sliceCandidates) {
        const float f = fineScore(canvas, frame, s, s + cand.second, len, 16);
        if (f >= 0.0f && (!scored || betterFine(f, lastFullError, bestScore, bestFull))) {
          scored = true;
          bestScore = f;
          bestFull = lastFullError;
          bestOffset = cand.second;
        }
      }
    }
    if (scored) {
      check.offset = bestOffset;
      check.score = bestScore;
      check.confidence = std::clamp(1.0f - bestScore / 32.0f, 0.0f, 1.0f);
    } else {
      check.score = -2.0f;
      check.confidence = float(estimate.quality);
      check.sliceClass = SliceAgreeing;
      check.inferred = true;
    }
    estimate.slices.push_back(check);
  }
  estimate.sliceCount = int(estimate.slices.size());
}

void OffsetSearch::measureSubRow(const FrameSignature& frame, const StitchCanvas& canvas,
                                 OffsetEstimate& estimate) const
{
  int runTop = 0, runLen = 0;
  int curTop = 0, curLen = 0;
  bool inRun = false;
  for (const SliceCheck& s : estimate.slices) {
    if (s.sliceClass == SliceAgreeing) {
      if (!inRun) {
        inRun = true;
        curTop = s.sliceTop;
      }
      curLen = s.sliceTop + s.sliceRows - curTop;
      if (curLen > runLen) {
        runLen = curLen;
        runTop = curTop;
      }
    } else {
      inRun = false;
    }
  }
  // Only rows that lie on the canvas can be compared: when the frame brings in more new rows
  // than it overlaps, the run of agreeing slices reaches into rows the canvas does not have.
  const int runEnd = std::min(runTop + runLen, canvas.end() - estimate.offset);
  runTop = std::max(runTop, canvas.top - estimate.offset);
  runLen = runEnd - runTop;
  while (runLen >= 32 &&
         !canvas.allKnown(runTop + estimate.offset, runTop + estimate.offset + runLen))
    runLen /= 2;
  if (runLen < 32) return;
  const int n = std::min(runLen, kMaxSubRowSamples);
  const int canvasRow = runTop + estimate.offset;
  if (!canvas.allKnown(canvasRow, canvasRow + n)) return;

  std::vector<float> shifts;
  std::vector<float> a(static_cast<size_t>(n)), b(static_cast<size_t>(n));
  const int step = groupWidth * 4;
  for (int x = 0; x < frame.cols && int(shifts.size()) < kMaxSubRowColumns; x += step) {
    double mean = 0.0;
    for (int i = 0; i < n; ++i) {
      a[size_t(i)] = frame.grey(runTop + i, x);
      mean += a[size_t(i)];
    }
    mean /= n;
    double variance = 0.0;
    for (int i = 0; i < n; ++i) variance += (a[size_t(i)] - mean) * (a[size_t(i)] - mean);
    if (variance / n < 40.0) continue;
    for (int i = 0; i < n; ++i) b[size_t(i)] = canvas.rowCells(canvasRow + i)[x];
    const double shift = phaseCorrelate(a, b);
    if (std::fabs(shift) < 1.0) shifts.push_back(float(shift));
  }
  if (shifts.size() < 8) return;
  std::sort(shifts.begin(), shifts.end());
  const size_t k = shifts.size();
  const float m = shifts[k / 2];
  std::vector<float> deviations(k);
  for (size_t i = 0; i < k; ++i) deviations[i] = std::fabs(shifts[i] - m);
  std::sort(deviations.begin(), deviations.end());
  // A shift the composition would not resample by is a whole-row placement; measured on rows
  // that changed since (a menu over the rows the last frame brought in), it is noise.
  if (deviations[k / 2] <= 0.6f && std::fabs(double(m)) >= kMinSubRowShift) estimate.subRow = m;
}

OffsetEstimate OffsetSearch::findOffset(const FrameSignature& frame, const StitchCanvas& canvas,
                                        int predicted, int failures)
{
  OffsetEstimate estimate;
  const int H = frame.rows;
  const int W = frame.cols;
  if (canvas.stride < 1 || canvas.rows < 1 || H < kMinFrameRows || W < 1 || W != canvas.stride)
    return estimate;

  // Window: after each rejected frame the search looks twice as far, up to a fixed budget.
  const int mult = 1 << std::clamp(failures, 0, 3);
  const int64_t range = int64_t(std::max(H - kMinOverlapRows, 96)) * mult;
  Window window{int(predicted - range), int(predicted + range)};
  if (2 * range + H + 98 > kWindowLimit) {
    const int half = (kWindowLimit - H - 98) / 2;
    if (half <= 96) return estimate;
    window = {predicted - half, predicted + half};
  }
  const int lo = window.lo;
  const int hi = window.hi;
  if (!projectCanvas(canvas, lo - kMarginAbove - kSliceReach, hi + H + kMarginBelow + kSliceReach))
    return estimate;

  // Anchor bands, one per frame region, tallest band height first.
  const int regions[3][2] = {{0, H}, {0, H / 3 > 128 ? H / 3 : H}, {2 * H / 3, H}};
  AnchorEstimate anchors[3];
  for (int k = 0; k < 3; ++k) {
    for (int h : kBandHeights) {
      int rlo = regions[k][0], rhi = regions[k][1];
      if (rhi - rlo < h) {
        rlo = 0;
        rhi = H;
      }
      const int pos = chooseBand(frame, rlo, rhi, h);
      if (pos < 0 || pos + h > H) continue;
      bool repeated = false;
      for (int e = 0; e < k; ++e)
        repeated |= anchors[e].found && anchors[e].bandTop == pos && anchors[e].bandRows == h;
      if (repeated) continue;
      anchors[k] = locateBand(frame, canvas, window, pos, h);
      if (anchors[k].found) break;
    }
  }

  // The three regions pick the most textured band they hold; when the view's blank part is
  // the one still on the canvas, all three bands lie in newly scrolled-in rows and nothing
  // can match. Only then, look for a band among the rows that the expected motion keeps on
  // the canvas, under the same acceptance tests.
  if (!anchors[0].found && !anchors[1].found && !anchors[2].found) {
    const int expected = predicted + (hasStep ? lastStep : 0);
    const int ovTop = std::max(canvas.top - expected, 0);
    const int ovEnd = std::min(canvas.top + canvas.rows - expected, H);
    for (int h : kBandHeights) {
      const int pos = chooseBand(frame, ovTop, ovEnd, h);
      if (pos < 0) continue;
      anchors[0] = locateBand(frame, canvas, window, pos, h);
      if (anchors[0].found) break;
    }
  }

  // Vote: the offset with the largest summed weight of bands within 3 rows.
  int winner = -1;
  double bestSupport = 0.0;
  for (int a = 0; a < 3; ++a) {
    if (!anchors[a].found) continue;
    double support = 0.0;
    for (const AnchorEstimate& b : anchors)
      if (b.found && std::abs(b.offset - anchors[a].offset) <= kAgreeRows) support += b.weight;
    if (winner < 0 || support > bestSupport) {
      winner = a;
      bestSupport = support;
    }
  }
  // Nothing textured matched: a blank overlap that fits exactly where the motion so far
  // puts the frame is placed there, so that a document's empty stretches do not stop it.
  if (winner < 0) {
    int motion = predicted + (hasStep ? lastStep : 0);
    OverlapVerdict atMotion = judgeOverlap(frame, canvas, motion);
    // Where the motion puts the frame, most rows may agree and still some disagree (list
    // entries alike but for a label): a placement that fits more closely wins.
    if (!atMotion.fitsExactly()) {
      const int farLimit = farScanLimit(H);
      int scanned = motion;
      const OverlapVerdict best = scanWindow(frame, canvas, window, motion, farLimit, &scanned);
      if (best.rows > 0 && (!atMotion.agrees() || best.closeMisfits < atMotion.closeMisfits)) {
        motion = scanned;
        atMotion = best;
      } else if (!atMotion.agrees()) {
        return estimate;
      }
    }
    placeAt(frame, estimate, motion);
    if (!atMotion.fitsExactly()) preferWholeRowNeighbour(frame, canvas, estimate, &atMotion);
    estimate.firmAboveEnd = settleAboveEnd(frame, canvas, window, predicted, estimate, &atMotion);
    measureSubRow(frame, canvas, estimate);
    if (estimate.subRow == 0.0 && !atMotion.fitsExactly())
      refineByOverlap(frame, canvas, estimate);
    if (estimate.subRow == 0.0 && atMotion.informative == 0) followFineMotion(estimate, predicted);
    // A step the window scan found on the overlap is the scroll's as much as one the bands
    // found: kept at the old pace, the next frames (blank overlaps at a new steady speed) would
    // be looked for where the page no longer is.
    const int step = estimate.offset - predicted;
    if (step != 0 && atMotion.informative > 0 && (failures == 0 || !hasStep)) {
      lastStep = step;
      hasStep = true;
    }
    noteStep(estimate, predicted, failures > 0);
    estimate.found = true;
    return estimate;
  }
  std::vector<int> offsets;
  double scoreSum = 0.0;
  for (const AnchorEstimate& b : anchors) {
    if (!b.found || std::abs(b.offset - anchors[winner].offset) > kAgreeRows) continue;
    offsets.push_back(b.offset);
    scoreSum += b.score;
    estimate.distinctness = std::max(estimate.distinctness, b.distinctness);
    estimate.quality = std::max(estimate.quality, b.quality);
  }
  std::sort(offsets.begin(), offsets.end());
  estimate.agreeingBands = int(offsets.size());
  const int median = offsets[offsets.size() / 2];
  estimate.score = scoreSum / double(offsets.size());

  checkSlices(frame, canvas, estimate, median);

  // Consensus of the reliable slices: the offset with the most confidence within one row.
  std::vector<std::pair<int, float>> reliable;
  for (const SliceCheck& s : estimate.slices)
    if (s.texture >= kFlatTexture && s.confidence >= kReliableConfidence)
      reliable.emplace_back(s.offset, s.confidence);
  std::sort(reliable.begin(), reliable.end());
  // Neighbouring offsets share their support, so one stray slice a row off ties with the
  // majority; the tie goes to the offset with more confidence of its own.
  int consensus = median;
  double best = -1.0;
  double bestOwn = -1.0;
  for (const auto& p : reliable) {
    double support = 0.0;
    double own = 0.0;
    for (const auto& q : reliable) {
      if (std::abs(q.first - p.first) <= 1) support += q.second;
      if (q.first == p.first) own += q.second;
    }
    const bool tie = std::fabs(support - best) <= 1e-9;
    if (support > best + 1e-9 || (tie && own > bestOwn + 1e-9)) {
      best = support;
      bestOwn = own;
      consensus = p.first;
    }
  }
  estimate.offset = consensus;
  for (SliceCheck& s : estimate.slices) {
    if (s.inferred) s.offset = consensus;
    // A slice whose rows on the canvas are blank fits several offsets equally well; when
    // it fits the consensus as well as its own pick, it follows the page instead of
    // tearing a row out of it (or being dropped as a moving part).
    if (!s.inferred && s.offset != consensus && s.score >= 0.0f) {
      const float atConsensus =
          fineScore(canvas, frame, s.sliceTop, s.sliceTop + consensus, s.sliceRows, 16);
      if (atConsensus >= 0.0f && atConsensus <= s.score) s.offset = consensus;
    }
    if (s.inferred)
      s.sliceClass = SliceAgreeing;
    else if (s.texture < kFlatTexture)
      s.sliceClass = SliceFlat;
    else if (s.confidence < kReliableConfidence)
      s.sliceClass = SliceUnreliable;
    else if (std::abs(s.offset - consensus) > kAgreeRows)
      s.sliceClass = SliceMoving;
    else
      s.sliceClass = SliceAgreeing;
    switch (s.sliceClass) {
      case SliceFlat:
        ++estimate.flatSlices;
        break;
      case SliceAgreeing:
        ++estimate.agreeingSlices;
        break;
      case SliceMoving:
        ++estimate.movingSlices;
        break;
      default:
        ++estimate.unreliableSlices;
        break;
    }
  }

  // While the page scrolls forwards, a backward jitter of a few rows is not believed.
  if (lastStep > 0 && consensus < predicted && predicted - consensus <= 4) {
    for (SliceCheck& s : estimate.slices) {
      if (s.sliceClass == SliceAgreeing && s.offset < predicted && predicted - s.offset <= 4)
        s.offset = predicted;
    }
    estimate.offset = predicted;
  }
  // A step far from the last one is doubted, unless the frame fits there exactly: a flick of
  // the wheel after a slow start is an ordinary move, and a frame refused for it takes its rows
  // with it, so that the next frame, overlapping only those, could never be placed again.
  if (hasStep) {
    const int limit = std::max(3 * std::max(std::abs(lastStep), 32), 96);
    if (std::abs(estimate.offset - predicted - lastStep) > limit &&
        !overlapFitsExactly(frame, canvas, estimate.offset))
      estimate.plausible = false;
  }
  bool exactFit = false;
  bool blankOverlap = false;
  // The whole overlap has the last word. Bands and slices may be fooled by blank rows and by
  // rows that repeat (table rows, list entries); a placement where most rows that carry
  // anything disagree is no placement. Where the motion so far fits just as well, repeated
  // or blank content cannot tell the two apart, and a steady scroll is the likelier one.
  {
    const OverlapVerdict verdict = judgeOverlap(frame, canvas, estimate.offset);
    bool accepted = estimate.plausible && verdict.agrees();
    const int motion = predicted + (hasStep ? lastStep : 0);
    const int farLimit = farScanLimit(H);
    exactFit = verdict.fitsExactly();
    if (std::abs(motion - estimate.offset) > 1) {
      int near = motion;
      // Against an exact fit only another exact fit is a rival, which is quickly ruled out.
      const bool exactRival = accepted && exactFit;
      const OverlapVerdict atMotion = judgeNear(frame, canvas, motion, &near, exactRival);
      const bool motionWins =
          exactRival ? atMotion.fitsExactly()
                     : atMotion.agrees() && (!accepted || atMotion.misfits() <= verdict.misfits());
      if (motionWins) {
        placeAt(frame, estimate, near);
        estimate.plausible = accepted = true;
        exactFit = atMotion.fitsExactly();
        blankOverlap = atMotion.informative == 0;
      }
    }
    // Something opened over the lower part of the view (a menu): where the motion puts the
    // frame, the rows above it fit firmly and the rest does not. A placement elsewhere that
    // the menu's rows do not contradict, because they fall beyond the canvas, is no rival.
    // Away from the motion, an exact fit over repeated rows (a table) is as good as any other
    // placement that fits: the motion's rows above the band, as many and as exact, win. A
    // frame refused everywhere else whose band starts among the rows seen once may show the
    // page where those rows show a menu: that is for the caller to try first.
    const bool doubtful = hasStep && (!accepted || std::abs(estimate.offset - motion) > 1);
    int upperInformative = 0;
    int upperRows =
        doubtful ? rowsAboveMisfitTail(frame, canvas, motion, !accepted, &upperInformative) : -1;
    if (upperRows > 0 && accepted && exactFit &&
        judgeOverlap(frame, canvas, estimate.offset, true).informative > upperInformative)
      upperRows = -1;
    if (upperRows > 0) {
      placeAt(frame, estimate, motion);
      // Only the slices above the band are the page's.
      for (SliceCheck& slice : estimate.slices) {
        if (slice.sliceTop + slice.sliceRows <= upperRows) continue;
        --(slice.sliceClass == SliceFlat ? estimate.flatSlices : estimate.agreeingSlices);
        slice.sliceClass = SliceMoving;
        ++estimate.movingSlices;
      }
      estimate.pageRowEnd = upperRows;
      estimate.plausible = accepted = exactFit = true;
      blankOverlap = false;
    }
    // Neither the bands nor the motion found a placement that the overlap confirms (bands
    // fooled by look-alike rows): rank the whole window by the overlap itself.
    if (!accepted || !exactFit) {
      int scanned = estimate.offset;
      const OverlapVerdict best = scanWindow(frame, canvas, window, motion, farLimit, &scanned);
      const OverlapVerdict current = judgeOverlap(frame, canvas, estimate.offset);
      // A fit at whole rows a row away beats an equally close one read between rows: the
      // between-rows reading of the neighbour mimics the true placement, and would put the
      // frame a row off wherever the page moved by whole rows.
      const bool wholeRowNeighbour = best.fitsExactly() && !exactFit &&
                                     std::abs(scanned - estimate.offset) <= 1 &&
                                     best.closeMisfits <= current.closeMisfits;
      if (best.rows > 0 && scanned != estimate.offset &&
          (!accepted || best.misfits() < current.misfits() || wholeRowNeighbour)) {
        placeAt(frame, estimate, scanned);
        estimate.plausible = accepted = true;
        exactFit = best.fitsExactly();
        blankOverlap = best.informative == 0;
      }
    }
    if (!accepted) estimate.plausible = false;
    if (accepted && !exactFit) {
      OverlapVerdict moved;
      if (preferWholeRowNeighbour(frame, canvas, estimate, &moved)) {
        exactFit = moved.fitsExactly();
        blankOverlap = moved.informative == 0;
      }
    }
    if (accepted) {
      OverlapVerdict settled;
      settled.rows = -1;
      estimate.firmAboveEnd = settleAboveEnd(frame, canvas, window, predicted, estimate, &settled);
      if (settled.rows >= 0) {
        exactFit = settled.fitsExactly();
        blankOverlap = settled.informative == 0;
      }
    }
  }
  // Only a believed step feeds the motion model: a refused one would let the next wrong
  // estimate, just as far off, pass as plausible. A step taken over refused frames (a menu
  // open over the view) spans several frames' motion, or none if the user paused: it says
  // nothing of the speed, and over repeated rows the next frame would be put that far on.
  const int step = estimate.offset - predicted;
  if (step != 0 && estimate.plausible && (failures == 0 || !hasStep)) {
    lastStep = step;
    hasStep = true;
  }

  measureSubRow(frame, canvas, estimate);
  // Most rows equal to the canvas at whole rows: the page moved by whole rows and the rest
  // changed (pictures that loaded, a moving part); read between rows, those would only pull the
  // frame half a row off.
  if (estimate.subRow == 0.0 && !exactFit && estimate.plausible) {
    const OverlapVerdict whole = judgeOverlap(frame, canvas, estimate.offset);
    if (whole.strictMisfits * 2 > whole.informative) refineByOverlap(frame, canvas, estimate);
  }
  if (estimate.subRow == 0.0 && blankOverlap) followFineMotion(estimate, predicted);
  if (estimate.plausible) noteStep(estimate, predicted, failures > 0);
  estimate.found = true;
  return estimate;
}

bool OffsetSearch::fitsFirmly(const FrameSignature& frame, const StitchCanvas& canvas, int offset)
{
  return overlapFitsExactly(frame, canvas, offset);
}

int OffsetSearch::rowsAboveMisfitTail(const FrameSignature& frame, const StitchCanvas& canvas,
                                      int offset, bool confirmedBand, int* informative)
{
  const int tail = misfitTail(frame, canvas, offset);
  if (tail >= frame.rows || tail < kMinExactRows) return -1;
  if (confirmedBand && offset + tail >= unconfirmedLo && offset + tail < unconfirmedHi) return -1;
  upper.cols = frame.cols;
  upper.rows = tail;
  upper.cellWidth = frame.cellWidth;
  upper.luma.assign(frame.luma.begin(), frame.luma.begin() + ptrdiff_t(tail) * frame.cols);
  upper.rowActivity.assign(frame.rowActivity.begin(), frame.rowActivity.begin() + tail);
  upper.activityPrefix.assign(frame.activityPrefix.begin(),
                              frame.activityPrefix.begin() + tail + 1);
  return fitsAtWholeRows(upper, canvas, offset, informative) ? tail : -1;
}

bool OffsetSearch::fitsAtWholeRows(const FrameSignature& frame, const StitchCanvas& canvas,
                                   int offset, int* informative)
{
  const OverlapVerdict v = judgeOverlap(frame, canvas, offset, true);
  if (informative) *informative = v.informative;
  return v.rows >= kMinExactRows && v.informative >= kMinVotingRows && v.fitsExactly();
}

void OffsetSearch::notePlacement(const OffsetEstimate& estimate, int predicted, bool acrossRefused)
{
  const int step = estimate.offset - predicted;
  if (step != 0 && (!acrossRefused || !hasStep)) {
    lastStep = step;
    hasStep = true;
  }
  noteStep(estimate, predicted, acrossRefused);
}

OffsetEstimate OffsetSearch::placeConfirmed(const FrameSignature& frame,
                                            const StitchCanvas& canvas, int offset, int predicted)
{
  OffsetEstimate estimate;
  if (frame.rows < kMinFrameRows || frame.cols != canvas.stride) return estimate;
  int near = offset;
  const OverlapVerdict verdict = judgeNear(frame, canvas, offset, &near, false);
  // The later frame vouches for the step, not for the rows: the overlap must be as long and
  // carry as much as an exact fit needs, and agree on most rows that say anything.
  if (!verdict.agrees() || verdict.agreeing < kMinVotingRows ||
      !overlapTextured(frame, canvas, near))
    return estimate;
  placeAt(frame, estimate, near);
  measureSubRow(frame, canvas, estimate);
  if (estimate.subRow == 0.0 && !verdict.fitsExactly()) {
    const OverlapVerdict whole = judgeOverlap(frame, canvas, estimate.offset);
    if (whole.strictMisfits * 2 > whole.informative) refineByOverlap(frame, canvas, estimate);
  }
  if (estimate.offset != predicted) {
    lastStep = estimate.offset - predicted;
    hasStep = true;
  }
  noteStep(estimate, predicted, false);
  estimate.score = 0.0;
  estimate.found = true;
  return estimate;
}

}  // namespace dravik
