#include "ocr/textrecognition.h"

#include <algorithm>
#include <cmath>

namespace dravik::ocr {

namespace {
constexpr int kRecHeight = 48;
constexpr int kMaxTensorWidth = 3200;
constexpr int kMinTensorWidth = 320;
}  // namespace

QList<CtcToken> ctcGreedyDecode(const float* scores, int steps, int classes, int tensorWidth,
                                int dictionarySize)
{
  QList<CtcToken> tokens;
  if (steps < 1 || classes < 1)
    return tokens;
  const float step = float(tensorWidth) / float(steps);
  int previous = -1;
  for (int t = 0; t < steps; ++t) {
    const float* row = scores + size_t(t) * size_t(classes);
    const int best = int(std::max_element(row, row + classes) - row);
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
    if (last)
      break;
  }
  return windows;
}

}  // namespace dravik::ocr
