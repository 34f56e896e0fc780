#include "ocr/textrecognition.h"

#include <algorithm>
#include <cmath>

namespace dravik::ocr {

namespace {
constexpr int kRecHeight = 48;
constexpr int kMaxTensorWidth = 3200;
constexpr int kMinTensorWidth = 320;
// The first index of the largest of n values, as std::max_element gives it. Its one running
// maximum is a chain of dependent compares over the ~6,600 classes of every time step; eight
// running maxima let the processor overlap them.
int firstLargest(const float* row, int n)
{
  constexpr int kLanes = 8;
  if (n < 2 * kLanes) return int(std::max_element(row, row + n) - row);
  float lanes[kLanes];
  for (int k = 0; k < kLanes; ++k) {
    // A lane started on not-a-number would never take another value.
    if (std::isnan(row[k])) return int(std::max_element(row, row + n) - row);
    lanes[k] = row[k];
  }
  int i = kLanes;
  for (; i + kLanes <= n; i += kLanes) {
    for (int k = 0; k < kLanes; ++k) lanes[k] = row[i + k] > lanes[k] ? row[i + k] : lanes[k];
  }
  float best = *std::max_element(lanes, lanes + kLanes);
  for (; i < n; ++i) best = row[i] > best ? row[i] : best;
  const float* first = std::find(row, row + n, best);
  // Not a number anywhere leaves the comparisons undecided: the plain scan decides.
  return first == row + n ? int(std::max_element(row, row + n) - row) : int(first - row);
}

}  // namespace

QList<CtcToken> ctcGreedyDecode(const float* scores, int steps, int classes, int tensorWidth,
                                int dictionarySize)
{
  QList<CtcToken> tokens;
  if (steps < 1 || classes < 1) return tokens;
  const float step = float(tensorWidth) / float(steps);
  int previous = -1;
  for (int t = 0; t < steps; ++t) {
    const float* row = scores + size_t(t) * size_t(classes);
    const int best = firstLargest(row, classes);
    const float p = row[best];
    if (best != previous && best != 0 && best < dictionarySize)
      tokens.append({best, p, (float(t) + 0.5f) * step});
    previous = best;
  }
  return tokens;
}

CropGeometry cropGeometry(int width, int height)
{
  const int target = int(std::ceil(double(kRecHeight) * width / height));
  CropGeometry g;
  g.resizedWidth = std::min(kMaxTensorWidth, std::max(1, target));
  g.tensorWidth = std::max(kMinTensorWidth, g.resizedWidth);
  return g;
}

QList<LineWindow> lineWindows(int width, int height)
{
  QList<LineWindow> windows;
  const double target = std::ceil(double(kRecHeight) * width / height);
  if (target <= kMaxTensorWidth) {
    windows.append({0, width, 0.0, 1e30});
    return windows;
  }
  const int window = std::max(2 * height, int(double(kMaxTensorWidth) * height / kRecHeight));
  const int overlap = std::max(1, height);
  const int step = std::max(1, window - overlap);
  for (int offset = 0;; offset += step) {
    const int end = std::min(width, offset + window);
    const bool last = end >= width;
    LineWindow w;
    w.offset = offset;
    w.width = end - offset;
    w.keepFrom = offset == 0 ? 0.0 : overlap / 2.0;
    w.keepBefore = last ? 1e30 : (end - offset) - overlap / 2.0;
    windows.append(w);
    if (last) break;
  }
  return windows;
}

}  // namespace dravik::ocr
