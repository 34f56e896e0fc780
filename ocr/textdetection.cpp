#include "ocr/textdetection.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace dravik::ocr {

namespace {

constexpr float kRunThreshold = 0.2f;
constexpr double kMinRegionMean = 0.4;
constexpr float kUnclipRatio = 1.4f;
// Strips of a tall image are as high as the image is wide: detection then sees 16-pixel text
// of a 1200-pixel-wide image at 13 pixels, where strips twice as high leave it at 6 and lose
// most of it.
constexpr double kStripAspect = 1.0;
// A box from one strip that lies this much inside a box from another is the same text.
constexpr double kCoveredShare = 0.6;

struct Run {
  int row;
  int start;
  int end;  // exclusive
  float sum;
};

struct Region {
  int left, top, right, bottom;
  int count = 0;
  double sum = 0.0;
};

int findRoot(std::vector<int>& parent, int i)
{
  int root = i;
  while (parent[root] != root)
    root = parent[root];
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
  if (a == b)
    return;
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
  if (width <= 0 || height <= 0 || dstWidth <= 0 || dstHeight <= 0)
    return;
  const std::vector<MapSample> cols = axisSamples(width, dstWidth, x);
  const std::vector<MapSample> rows = axisSamples(height, dstHeight, y);
  float scale[3];
  float offset[3];
  for (int c = 0; c < 3; ++c) {
    scale[c] = 1.0f / (255.0f * std[c]);
    offset[c] = mean[c] / std[c];
  }
  for (int dy = 0; dy < dstHeight; ++dy) {
    const MapSample& r = rows[size_t(dy)];
    const auto* row0 = reinterpret_cast<const uint8_t*>(src + size_t(r.x0) * size_t(srcStride));
    const auto* row1 = reinterpret_cast<const uint8_t*>(src + size_t(r.x1) * size_t(srcStride));
    for (int dx = 0; dx < dstWidth; ++dx) {
      const MapSample& s = cols[size_t(dx)];
      for (int c = 0; c < 3; ++c) {
        const float top = float(row0[s.x0 * 4 + c]) * (1.0f - s.w) + float(row0[s.x1 * 4 + c]) * s.w;
        const float bottom =
            float(row1[s.x0 * 4 + c]) * (1.0f - s.w) + float(row1[s.x1 * 4 + c]) * s.w;
        const float v = std::round(top * (1.0f - r.w) + bottom * r.w);
        dst[size_t(c) * size_t(planeStride) + size_t(dy) * size_t(rowStride) + size_t(dx)] =
            v * scale[c] - offset[c];
      }
    }
  }
}

QSize detectionInputSize(int width, int height)
{
  const double scale = std::min(960.0 / std::max(width, height), 32.0);
  int h = std::max(32, int(std::lround(height * scale / 32.0)) * 32);
  int w = std::max(32, int(std::lround(width * scale / 32.0)) * 32);
  if (std::max(h, w) > 960) {
    const double r = 960.0 / std::max(h, w);
    h = std::max(32, int(h * r / 32.0) * 32);
    w = std::max(32, int(w * r / 32.0) * 32);
  }
  return QSize(w, h);
}

QList<TextBox> boxesFromProbabilityMap(const float* map, int mapStride, QSize inputSize,
                                       QSize imageSize, int* acceptedRegions)
{
  const int W = inputSize.width();
  const int H = inputSize.height();

  std::vector<Run> runs;
  runs.reserve(4096);
  std::vector<int> rowFirst(size_t(H) + 1, 0);  // index of the first run of each row
  for (int row = 0; row < H; ++row) {
    rowFirst[size_t(row)] = int(runs.size());
    const float* p = map + size_t(row) * size_t(mapStride);
    int col = 0;
    while (col < W) {
      if (p[col] <= kRunThreshold) {
        ++col;
        continue;
      }
      Run run{row, col, col, 0.0f};
      while (col < W && p[col] > kRunThreshold)
        run.sum += p[col++];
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
  }

  QList<TextBox> boxes;
  int accepted = 0;
  const float rx = float(imageSize.width()) / float(W);
  const float ry = float(imageSize.height()) / float(H);
  for (const Region& g : regions) {
    const int width = g.right - g.left;
    const int height = g.bottom - g.top;
    if (g.count < 4 || std::min(width, height) < 3)
      continue;
    const float mean = float(g.sum / g.count);
    if (double(mean) < kMinRegionMean)
      continue;
    const float perimeter = 2.0f * float(width + height);
    const float d = perimeter > 0 ? float(width) * float(height) * kUnclipRatio / perimeter : 0.0f;
    const int l = std::max(0, int(std::floor(float(g.left) - d)));
    const int t = std::max(0, int(std::floor(float(g.top) - d)));
    const int r = std::min(W, int(std::ceil(float(g.right) + d)));
    const int b = std::min(H, int(std::ceil(float(g.bottom) + d)));
    if (r - l < 3 || b - t < 3)
      continue;
    ++accepted;
    TextBox box;
    box.left = std::max(0, int(std::floor(float(l) * rx)));
    box.top = std::max(0, int(std::floor(float(t) * ry)));
    box.right = std::min(imageSize.width(), int(std::ceil(float(r) * rx)));
    box.bottom = std::min(imageSize.height(), int(std::ceil(float(b) * ry)));
    box.score = mean;
    box.pixels = g.count;
    if (box.right - box.left >= 3 && box.bottom - box.top >= 3)
      boxes.append(box);
  }
  if (acceptedRegions)
    *acceptedRegions = accepted;

  std::stable_sort(boxes.begin(), boxes.end(),
                   [](const TextBox& a, const TextBox& b) { return a.score > b.score; });

  QList<TextBox> kept;
  for (const TextBox& a : std::as_const(boxes)) {
    bool merged = false;
    for (TextBox& b : kept) {
      const int ha = a.bottom - a.top;
      const int hb = b.bottom - b.top;
      const int overlap = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
      if (overlap <= 0 || overlap < 0.5 * std::min(ha, hb))
        continue;
      const int gap = std::max(a.left, b.left) - std::min(a.right, b.right);
      if (gap > 0.8 * std::max(ha, hb))
        continue;
      b.score = (a.score * float(a.pixels) + b.score * float(b.pixels)) /
                float(std::max(1, a.pixels + b.pixels));
      b.pixels += a.pixels;
      b.left = std::min(a.left, b.left);
      b.top = std::min(a.top, b.top);
      b.right = std::max(a.right, b.right);
      b.bottom = std::max(a.bottom, b.bottom);
      merged = true;
      break;
    }
    if (!merged)
      kept.append(a);
  }

  return readingOrder(kept);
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
    if (!placed)
      groups.push_back({c});
  }
  auto groupTop = [](const QList<TextBox>& g) {
    int top = g.front().top;
    for (const TextBox& b : g)
      top = std::min(top, b.top);
    return top;
  };
  std::stable_sort(groups.begin(), groups.end(),
                   [&](const QList<TextBox>& a, const QList<TextBox>& b) {
                     return groupTop(a) < groupTop(b);
                   });
  QList<TextBox> ordered;
  for (QList<TextBox>& group : groups) {
    std::stable_sort(group.begin(), group.end(),
                     [](const TextBox& a, const TextBox& b) { return a.left < b.left; });
    ordered.append(group);
  }
  return ordered;
}

QList<DetectionStrip> detectionStrips(int width, int height)
{
  const int stripHeight = std::max(32, int(std::lround(kStripAspect * width)));
  if (width < 1 || height <= 1.25 * stripHeight)
    return {DetectionStrip{0, height}};
  const int overlap = std::max(1, stripHeight / 10);
  const int step = stripHeight - overlap;
  const int count = std::max(2, int(std::ceil(double(height - overlap) / step)));
  // Spread the strips evenly, so that every overlap is at least the minimum and the last strip
  // ends at the bottom.
  QList<DetectionStrip> strips;
  const double spacing = double(height - stripHeight) / (count - 1);
  for (int i = 0; i < count; ++i)
    strips.append({int(std::lround(i * spacing)), stripHeight});
  return strips;
}

QList<TextBox> mergeStripBoxes(const QList<QList<TextBox>>& strips)
{
  struct Candidate {
    TextBox box;
    int strip;
    qint64 area;
  };
  std::vector<Candidate> all;
  for (int s = 0; s < strips.size(); ++s) {
    for (const TextBox& b : strips.at(s))
      all.push_back({b, s, qint64(b.right - b.left) * qint64(b.bottom - b.top)});
  }
  // Larger boxes first: a line cut by a strip's edge is covered by its whole copy from the
  // neighbouring strip and goes, whichever strip saw it first.
  std::stable_sort(all.begin(), all.end(),
                   [](const Candidate& a, const Candidate& b) { return a.area > b.area; });
  std::vector<const Candidate*> kept;
  for (const Candidate& c : all) {
    bool covered = false;
    for (const Candidate* k : kept) {
      if (k->strip == c.strip)
        continue;
      const int w = std::min(c.box.right, k->box.right) - std::max(c.box.left, k->box.left);
      const int h = std::min(c.box.bottom, k->box.bottom) - std::max(c.box.top, k->box.top);
      if (w > 0 && h > 0 && qint64(w) * h >= kCoveredShare * double(c.area)) {
        covered = true;
        break;
      }
    }
    if (!covered)
      kept.push_back(&c);
  }
  QList<TextBox> boxes;
  for (const Candidate* k : kept)
    boxes.append(k->box);
  return readingOrder(boxes);
}

}  // namespace dravik::ocr
