#pragma once

// The offset search's limits and small helpers, shared by the files that hold its stages.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace dravik::offsetsearchtuning {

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
// How far (in rows) from the step the wheel's notches measure a step is still theirs, besides a
// row for each notch (a notch's size is measured to the row, and each may be a row off it).
constexpr int kWheelReach = 2;
constexpr size_t kScanCandidates = 6;
// Whole-row scrolls show most rows unchanged: placements where many of the frame's rows equal a
// canvas row exactly are judged as well, however the column sums rank them (a picture that
// loaded after it was stitched, or a blinking part, spoils the sums but not the other rows).
constexpr size_t kVoteCandidates = 4;
constexpr int kMinVotingRows = 16;
// Placements a few rows with ink vote for that are judged whole: a line of text votes for its
// own place with each of its rows, and for a few chance places with one or two.
constexpr size_t kInkCandidates = 16;
// A placement far beyond the steps so far must not be rivalled by one this near (but further
// than kAgreeRows): a slice's reach. The best few by column sums are judged.
constexpr int kDistinctReach = 48;
constexpr size_t kDistinctRivals = 4;
constexpr long kMaxRowRepeats = 8;
// A row changes from the one above when its cells differ by this many grey levels on average.
constexpr int kChangingRowLevels = 2;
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
inline bool betterFine(float score, double full, float bestScore, double bestFull)
{
  return score < bestScore || (score == bestScore && full < bestFull);
}

// The grey levels a row of cells spans. A plain loop, which the compiler turns into vector
// minimum and maximum instructions; std::minmax_element compares one cell at a time.
inline int greySpan(const uint8_t* cells, int n)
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
inline void addGroupSums(const uint8_t* cells, int width, const uint32_t* before, uint32_t* after)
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

inline bool byScoreThenValue(const std::pair<float, int>& a, const std::pair<float, int>& b)
{
  return a.first < b.first || (a.first == b.first && a.second < b.second);
}

}  // namespace dravik::offsetsearchtuning
