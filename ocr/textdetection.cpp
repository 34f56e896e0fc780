// Text detection's first steps: the image scaled and normalised into the model's input, and the
// model's probability map read back into boxes, one for each region it marks sure enough,
// joined along their lines and put in reading order.
#include "ocr/textdetection.h"

#include "ocr/textdetectionsteps.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dravik::ocr {

using namespace detectionsteps;

namespace {

// How sure the model must be of a text core one to three rows high, and how far such a core
// grows on every side (in pixels of the model's input).
constexpr float kThinCoreScore = 0.7f;
constexpr float kThinCoreReach = 2.5f;
constexpr int kMaxThinCores = 64;

struct Run {
  int row;
  int start;
  int end;  // exclusive
  double sum;
  float peak;
};

int findRoot(std::vector<int>& parent, int i)
{
  int root = i;
  while (parent[root] != root) root = parent[root];
  while (parent[i] != root) {
    const int next = parent[i];
    parent[i] = root;
    i = next;
  }
  return root;
}

void unite(std::vector<int>& parent, int a, int b)
{
  a = findRoot(parent, a);
  b = findRoot(parent, b);
  if (a == b) return;
  if (a < b)
    parent[b] = a;
  else
    parent[a] = b;
}

struct MapSample {
  int x0, x1;
  float w;
};

std::vector<MapSample> axisSamples(int srcLen, int dstLen, int offset)
{
  std::vector<MapSample> s(static_cast<size_t>(dstLen));
  const float ratio = float(srcLen) / float(dstLen);
  for (int i = 0; i < dstLen; ++i) {
    float f = (float(i) + 0.5f) * ratio - 0.5f;
    f = std::clamp(f, 0.0f, float(srcLen - 1));
    const int a = int(std::floor(f));
    s[size_t(i)] = {a + offset, std::min(a + 1, srcLen - 1) + offset, f - float(a)};
  }
  return s;
}

}  // namespace

void resizeNormalize(const uint32_t* src, int srcStride, int x, int y, int width, int height,
                     int dstWidth, int dstHeight, float* dst, int planeStride, int rowStride,
                     const float mean[3], const float std[3])
{
  resizeNormalizeRows(src, srcStride, x, y, width, height, dstWidth, dstHeight, dst, planeStride,
                      rowStride, mean, std, 0, dstHeight);
}

void resizeNormalizeRows(const uint32_t* src, int srcStride, int x, int y, int width, int height,
                         int dstWidth, int dstHeight, float* dst, int planeStride, int rowStride,
                         const float mean[3], const float std[3], int firstRow, int endRow)
{
  if (width <= 0 || height <= 0 || dstWidth <= 0 || dstHeight <= 0) return;
  firstRow = std::max(firstRow, 0);
  endRow = std::min(endRow, dstHeight);
  if (firstRow >= endRow) return;
  const std::vector<MapSample> cols = axisSamples(width, dstWidth, x);
  const std::vector<MapSample> rows = axisSamples(height, dstHeight, y);
  float scale[3];
  float offset[3];
  for (int c = 0; c < 3; ++c) {
    scale[c] = 1.0f / (255.0f * std[c]);
    offset[c] = mean[c] / std[c];
  }
  // std::round of a value that is never negative and far below 2^23: its fraction v - trunc(v)
  // is exact in float, so halves go up as std::round takes them, without a library call for
  // each of the millions of values of a screen.
  auto roundUp = [](float v) {
    const int whole = int(v);
    return float(whole + (v - float(whole) >= 0.5f ? 1 : 0));
  };
  // A line's crop is about half as tall as the recogniser's 48 rows, so each of its rows is
  // sampled along its columns for two to five rows of the tensor: each source row is sampled
  // once, into one of two rows kept while the tensor's rows go down, and each tensor row blends
  // the two it lies between. The values are those the blend of four pixels gives.
  std::vector<float> weightLeft(static_cast<size_t>(dstWidth));
  for (int dx = 0; dx < dstWidth; ++dx) weightLeft[size_t(dx)] = 1.0f - cols[size_t(dx)].w;
  const size_t sampledRow = size_t(3) * size_t(dstWidth);
  std::vector<float> sampled(2 * sampledRow);
  int sampledFrom[2] = {-1, -1};
  // The row sampled for `keep` stays; of the others, the one the tensor's rows have gone past
  // is given up.
  auto sampledAlong = [&](int sourceRow, int keep) -> const float* {
    for (int k = 0; k < 2; ++k)
      if (sampledFrom[k] == sourceRow) return sampled.data() + size_t(k) * sampledRow;
    const int k = sampledFrom[0] == keep            ? 1
                  : sampledFrom[1] == keep          ? 0
                  : sampledFrom[0] < sampledFrom[1] ? 0
                                                    : 1;
    sampledFrom[k] = sourceRow;
    float* row = sampled.data() + size_t(k) * sampledRow;
    const auto* pixels =
        reinterpret_cast<const uint8_t*>(src + size_t(sourceRow) * size_t(srcStride));
    for (int c = 0; c < 3; ++c) {
      float* out = row + size_t(c) * size_t(dstWidth);
      for (int dx = 0; dx < dstWidth; ++dx) {
        const MapSample& s = cols[size_t(dx)];
        out[dx] = float(pixels[s.x0 * 4 + c]) * weightLeft[size_t(dx)] +
                  float(pixels[s.x1 * 4 + c]) * s.w;
      }
    }
    return row;
  };
  for (int dy = firstRow; dy < endRow; ++dy) {
    const MapSample& r = rows[size_t(dy)];
    const float* top = sampledAlong(r.x0, -1);
    const float* bottom = sampledAlong(r.x1, r.x0);
    const float weightTop = 1.0f - r.w;
    for (int c = 0; c < 3; ++c) {
      float* out = dst + size_t(c) * size_t(planeStride) + size_t(dy) * size_t(rowStride);
      const float* t = top + size_t(c) * size_t(dstWidth);
      const float* b = bottom + size_t(c) * size_t(dstWidth);
      int dx = 0;
#if defined(__SSE2__)
      // Four columns at a time, each value worked out by the same steps as one alone: a whole
      // number below 2^24 and one more are exact in float, as in int.
      const __m128 toTop = _mm_set1_ps(weightTop);
      const __m128 toBottom = _mm_set1_ps(r.w);
      const __m128 half = _mm_set1_ps(0.5f);
      const __m128 one = _mm_set1_ps(1.0f);
      const __m128 times = _mm_set1_ps(scale[c]);
      const __m128 less = _mm_set1_ps(offset[c]);
      for (; dx + 4 <= dstWidth; dx += 4) {
        const __m128 v = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(t + dx), toTop),
                                    _mm_mul_ps(_mm_loadu_ps(b + dx), toBottom));
        const __m128 whole = _mm_cvtepi32_ps(_mm_cvttps_epi32(v));
        const __m128 up = _mm_and_ps(_mm_cmpge_ps(_mm_sub_ps(v, whole), half), one);
        _mm_storeu_ps(out + dx, _mm_sub_ps(_mm_mul_ps(_mm_add_ps(whole, up), times), less));
      }
#endif
      for (; dx < dstWidth; ++dx)
        out[dx] = roundUp(t[dx] * weightTop + b[dx] * r.w) * scale[c] - offset[c];
    }
  }
}

DetectionSettings parseDetectionSettings(const QString& configText)
{
  static const QRegularExpression entry(QStringLiteral(
      "^\\s*(thresh|box_thresh|unclip_ratio|limit_side_len)\\s*:\\s*([0-9.]+)\\s*(#.*)?$"));
  DetectionSettings s;
  for (const QString& line : configText.split(QLatin1Char('\n'))) {
    const QRegularExpressionMatch m = entry.match(line.trimmed());
    if (!m.hasMatch()) continue;
    bool ok = false;
    const double v = m.captured(2).toDouble(&ok);
    if (!ok) continue;
    const QString key = m.captured(1);
    if (key == QLatin1String("thresh") && v > 0 && v < 1)
      s.threshold = float(v);
    else if (key == QLatin1String("box_thresh") && v >= 0 && v < 1)
      s.boxThreshold = float(v);
    else if (key == QLatin1String("unclip_ratio") && v > 0 && v <= 10)
      s.unclipRatio = float(v);
    else if (key == QLatin1String("limit_side_len") && v >= 32 && v <= 4096)
      s.sideLength = int(v);
  }
  return s;
}

QSize detectionInputSize(int width, int height, int side)
{
  const double scale = std::min(double(side) / std::max(width, height), 32.0);
  int h = std::max(32, int(std::lround(height * scale / 32.0)) * 32);
  int w = std::max(32, int(std::lround(width * scale / 32.0)) * 32);
  if (std::max(h, w) > side) {
    const double r = double(side) / std::max(h, w);
    h = std::max(32, int(h * r / 32.0) * 32);
    w = std::max(32, int(w * r / 32.0) * 32);
  }
  return QSize(w, h);
}

namespace detectionsteps {

std::vector<Region> mapRegions(const float* map, int mapStride, QSize size, float threshold)
{
  const int W = size.width();
  const int H = size.height();
  std::vector<Run> runs;
  runs.reserve(4096);
  std::vector<int> rowFirst(size_t(H) + 1, 0);  // index of the first run of each row
  for (int row = 0; row < H; ++row) {
    rowFirst[size_t(row)] = int(runs.size());
    const float* p = map + size_t(row) * size_t(mapStride);
    int col = 0;
    while (col < W) {
      if (p[col] <= threshold) {
        ++col;
        continue;
      }
      Run run{row, col, col, 0.0, 0.0f};
      while (col < W && p[col] > threshold) {
        run.peak = std::max(run.peak, p[col]);
        run.sum += double(p[col++]);
      }
      run.end = col;
      runs.push_back(run);
    }
  }
  rowFirst[size_t(H)] = int(runs.size());

  std::vector<int> parent(runs.size());
  std::iota(parent.begin(), parent.end(), 0);
  for (int row = 1; row < H; ++row) {
    int u = rowFirst[size_t(row - 1)];
    const int uEnd = rowFirst[size_t(row)];
    int c = rowFirst[size_t(row)];
    const int cEnd = rowFirst[size_t(row + 1)];
    while (u < uEnd && c < cEnd) {
      const Run& ur = runs[size_t(u)];
      const Run& cr = runs[size_t(c)];
      if (cr.end + 1 <= ur.start) {
        ++c;
      } else if (ur.end + 1 <= cr.start) {
        ++u;
      } else {
        unite(parent, u, c);
        if (ur.end >= cr.end)
          ++c;
        else
          ++u;
      }
    }
  }

  std::vector<Region> regions;
  std::vector<int> regionOfRoot(runs.size(), -1);
  for (size_t i = 0; i < runs.size(); ++i) {
    const Run& r = runs[i];
    const int root = findRoot(parent, int(i));
    int& idx = regionOfRoot[size_t(root)];
    if (idx < 0) {
      idx = int(regions.size());
      regions.push_back({r.start, r.row, r.end, r.row + 1});
    }
    Region& g = regions[size_t(idx)];
    g.left = std::min(g.left, r.start);
    g.top = std::min(g.top, r.row);
    g.right = std::max(g.right, r.end);
    g.bottom = std::max(g.bottom, r.row + 1);
    g.count += r.end - r.start;
    g.sum += r.sum;
    g.peak = std::max(g.peak, r.peak);
  }
  return regions;
}

}  // namespace detectionsteps

QList<TextBox> boxesFromProbabilityMap(const float* map, int mapStride, QSize inputSize,
                                       QSize imageSize, int* acceptedRegions,
                                       const DetectionSettings& settings)
{
  const int W = inputSize.width();
  const int H = inputSize.height();
  const std::vector<Region> regions = mapRegions(map, mapStride, inputSize, settings.threshold);
  QList<TextBox> boxes;
  QList<TextBox> thinBoxes;
  int accepted = 0;
  const float rx = float(imageSize.width()) / float(W);
  const float ry = float(imageSize.height()) / float(H);
  auto toImage = [](float v, float ratio, int limit) {
    return std::clamp(int(std::lround(v * ratio)), 0, limit);
  };
  for (const Region& g : regions) {
    const int regionWidth = g.right - g.left;
    const int regionHeight = g.bottom - g.top;
    // Text about 7 pixels high at the model's resolution (a 14-pixel label on a full screen,
    // which detection sees at half size) leaves a core of one to three rows. Such a core is kept
    // when it runs along a line and the model is sure of it; icons and rules give no such core.
    const bool thinCore = regionHeight <= 3 && regionWidth >= 3;
    if (g.count < 4 || (std::min(regionWidth, regionHeight) < 3 && !thinCore)) continue;
    // A region is scored by the map's mean over its own pixels, not over its bounding
    // rectangle: on a busy screen a line's region picks up a few stray pixels a row or two
    // above or below it, and the rectangle then holds as much background as text, so a
    // clearly marked title scored under the threshold and was lost.
    const float mean = float(g.sum / g.count);
    if (mean < settings.boxThreshold || (thinCore && mean < kThinCoreScore)) continue;
    // The model was trained to mark a text's core, shrunk from its outline; the outline comes
    // back by growing the rectangle through the region's pixel centres by area * ratio /
    // perimeter on every side. Bounds taken from the pixels' edges and rounded outwards would
    // grow the box about twice as much, and the text would reach the recogniser too small.
    const float width = float(g.right - 1 - g.left);
    const float height = float(g.bottom - 1 - g.top);
    const float perimeter = 2.0f * (width + height);
    float d = perimeter > 0 ? width * height * settings.unclipRatio / perimeter : 0.0f;
    // Growing by area over perimeter assumes a core of many rows; a thin one grows to what
    // the model shrank a small line's outline by.
    if (thinCore) d = std::max(d, kThinCoreReach);
    if (std::min(width, height) + 2.0f * d < 5.0f) continue;
    ++accepted;
    TextBox box;
    box.left = toImage(float(g.left) - d, rx, imageSize.width());
    box.top = toImage(float(g.top) - d, ry, imageSize.height());
    box.right = toImage(float(g.right - 1) + d, rx, imageSize.width());
    box.bottom = toImage(float(g.bottom - 1) + d, ry, imageSize.height());
    box.score = mean;
    box.pixels = g.count;
    box.faint = thinCore;
    // A glyph alone in its column (a count of one) leaves a core two pixels wide; its box
    // grows onto the glyph's ink once it is fitted to the line (fitBoxesToLines).
    if (box.right - box.left >= 2 && box.bottom - box.top >= 3)
      (thinCore ? thinBoxes : boxes).append(box);
  }
  // Hundreds of thin cores are a texture (a grid of small blocks), not small words, and would
  // crowd the lines out of the boxes read.
  if (thinBoxes.size() <= kMaxThinCores)
    boxes.append(thinBoxes);
  else
    accepted -= int(thinBoxes.size());
  if (acceptedRegions) *acceptedRegions = accepted;
  return readingOrder(mergeLinePieces(std::move(boxes)));
}

namespace detectionsteps {

void takeIn(TextBox* into, const TextBox& piece)
{
  into->score = (piece.score * float(piece.pixels) + into->score * float(into->pixels)) /
                float(std::max(1, piece.pixels + into->pixels));
  into->pixels += piece.pixels;
  into->faint = into->faint && piece.faint;
  into->left = std::min(piece.left, into->left);
  into->top = std::min(piece.top, into->top);
  into->right = std::max(piece.right, into->right);
  into->bottom = std::max(piece.bottom, into->bottom);
}

}  // namespace detectionsteps

QList<TextBox> mergeLinePieces(QList<TextBox> boxes)
{
  std::stable_sort(boxes.begin(), boxes.end(),
                   [](const TextBox& a, const TextBox& b) { return a.score > b.score; });

  QList<TextBox> kept;
  for (const TextBox& a : std::as_const(boxes)) {
    bool merged = false;
    for (TextBox& b : kept) {
      const int ha = a.bottom - a.top;
      const int hb = b.bottom - b.top;
      const int overlap = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
      if (overlap <= 0 || overlap < 0.5 * std::min(ha, hb)) continue;
      const int gap = std::max(a.left, b.left) - std::min(a.right, b.right);
      if (gap > 0.8 * std::max(ha, hb)) continue;
      takeIn(&b, a);
      merged = true;
      break;
    }
    if (!merged) kept.append(a);
  }
  return kept;
}

QList<TextBox> readingOrder(QList<TextBox> kept)
{
  std::stable_sort(kept.begin(), kept.end(),
                   [](const TextBox& a, const TextBox& b) { return a.top < b.top; });

  std::vector<QList<TextBox>> groups;
  for (const TextBox& c : std::as_const(kept)) {
    const double cy = (c.top + c.bottom) / 2.0;
    const double hc = c.bottom - c.top;
    bool placed = false;
    for (QList<TextBox>& group : groups) {
      double centre = 0;
      double height = 0;
      for (const TextBox& g : std::as_const(group)) {
        centre += (g.top + g.bottom) / 2.0;
        height += g.bottom - g.top;
      }
      centre /= group.size();
      height /= group.size();
      if (std::abs(cy - centre) <= 0.6 * std::max(hc, height)) {
        group.append(c);
        placed = true;
        break;
      }
    }
    if (!placed) groups.push_back({c});
  }
  auto groupTop = [](const QList<TextBox>& g) {
    int top = g.front().top;
    for (const TextBox& b : g) top = std::min(top, b.top);
    return top;
  };
  std::stable_sort(
      groups.begin(), groups.end(),
      [&](const QList<TextBox>& a, const QList<TextBox>& b) { return groupTop(a) < groupTop(b); });
  QList<TextBox> ordered;
  for (QList<TextBox>& group : groups) {
    std::stable_sort(group.begin(), group.end(),
                     [](const TextBox& a, const TextBox& b) { return a.left < b.left; });
    ordered.append(group);
  }
  return ordered;
}

}  // namespace dravik::ocr
