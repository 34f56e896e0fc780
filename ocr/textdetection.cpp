#include "ocr/textdetection.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace dravik::ocr {

namespace {

// Strips of a tall image are as high as the image is wide: detection then sees 16-pixel text
// of a 1200-pixel-wide image at 13 pixels, where strips twice as high leave it at 6 and lose
// most of it.
constexpr double kStripAspect = 1.0;
// Bands of a wide image are shaped like one 16:9 screen, which detection reads well.
constexpr double kBandAspect = 16.0 / 9.0;
// A box from one strip that lies this much inside a box from another is the same text.
constexpr double kCoveredShare = 0.6;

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

struct Region {
  int left, top, right, bottom;
  int count = 0;
  double sum = 0.0;
  float peak = 0.0f;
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
  for (int dy = firstRow; dy < endRow; ++dy) {
    const MapSample& r = rows[size_t(dy)];
    const auto* row0 = reinterpret_cast<const uint8_t*>(src + size_t(r.x0) * size_t(srcStride));
    const auto* row1 = reinterpret_cast<const uint8_t*>(src + size_t(r.x1) * size_t(srcStride));
    for (int c = 0; c < 3; ++c) {
      float* out = dst + size_t(c) * size_t(planeStride) + size_t(dy) * size_t(rowStride);
      for (int dx = 0; dx < dstWidth; ++dx) {
        const MapSample& s = cols[size_t(dx)];
        const float top =
            float(row0[s.x0 * 4 + c]) * (1.0f - s.w) + float(row0[s.x1 * 4 + c]) * s.w;
        const float bottom =
            float(row1[s.x0 * 4 + c]) * (1.0f - s.w) + float(row1[s.x1 * 4 + c]) * s.w;
        out[dx] = roundUp(top * (1.0f - r.w) + bottom * r.w) * scale[c] - offset[c];
      }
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

namespace {

// Connected regions (8-neighbourhood) of the map's first size.width() columns and
// size.height() rows above `threshold`.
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

}  // namespace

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

namespace {

// Grows `into` over `piece`: their union, with the score weighted by their pixels.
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

}  // namespace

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

namespace {

constexpr int kInkContrast = 56;

int grayAt(const uint32_t* pixels, int stride, int x, int y)
{
  const uint32_t p = pixels[size_t(y) * size_t(stride) + size_t(x)];
  return int(((p >> 16) & 0xff) * 11 + ((p >> 8) & 0xff) * 16 + (p & 0xff) * 5) / 32;
}

// The background grey of a box whose edge is mostly one colour (in bins of 16), or -1.
int flatBackground(const uint32_t* pixels, int stride, const TextBox& box)
{
  auto gray = [&](int x, int y) { return grayAt(pixels, stride, x, y); };
  int bins[16] = {};
  int edge = 0;
  for (int x = box.left; x < box.right; ++x) {
    ++bins[gray(x, box.top) / 16];
    ++bins[gray(x, box.bottom - 1) / 16];
    edge += 2;
  }
  for (int y = box.top; y < box.bottom; ++y) {
    ++bins[gray(box.left, y) / 16];
    ++bins[gray(box.right - 1, y) / 16];
    edge += 2;
  }
  const int bin = int(std::max_element(std::begin(bins), std::end(bins)) - std::begin(bins));
  const int near = bins[bin] + (bin > 0 ? bins[bin - 1] : 0) + (bin < 15 ? bins[bin + 1] : 0);
  return near < 0.8 * edge ? -1 : bin * 16 + 8;
}

// The box and the rows just beyond it, half its height above and below.
TextBox rowsAround(const TextBox& box, int imageHeight)
{
  TextBox around = box;
  const int grow = std::max(2, (box.bottom - box.top) / 2);
  around.top = std::max(0, box.top - grow);
  around.bottom = std::min(imageHeight, box.bottom + grow);
  return around;
}

// The background of a box on a flat area; a box a little lower than its ink has ink on its top
// or bottom edge, and the rows just beyond show the background then. -1 on a busy area.
int backgroundAround(const uint32_t* pixels, int stride, int imageHeight, const TextBox& box)
{
  const int background = flatBackground(pixels, stride, box);
  if (background >= 0) return background;
  return flatBackground(pixels, stride, rowsAround(box, imageHeight));
}

}  // namespace

void reachLineEnds(const uint32_t* pixels, int stride, QSize image, TextBox* box)
{
  const int h = box->bottom - box->top;
  if (box->right - box->left < 3 || h < 6) return;
  const int background = backgroundAround(pixels, stride, image.height(), *box);
  if (background < 0) return;
  // The box's ends go to the letters' cores, where the line's ink is at least half its
  // strongest: a column of anti-aliased fringe alone is no letter, and a crop grown onto one
  // reads differently at small sizes ("Ctrl" as "Ctr" at 14 px). Fringe columns still bridge
  // the gaps between letters.
  int strongest = 0;
  for (int y = box->top; y < box->bottom; ++y)
    for (int x = box->left; x < box->right; ++x)
      strongest = std::max(strongest, std::abs(grayAt(pixels, stride, x, y) - background));
  const int core = std::max(kInkContrast, strongest / 2);
  auto contrastAt = [&](int x) {
    int c = 0;
    for (int y = box->top; y < box->bottom; ++y)
      c = std::max(c, std::abs(grayAt(pixels, stride, x, y) - background));
    return c;
  };
  // Gaps between the letters of a word, not between words; and never further than a few
  // letters, so that a rule running through the line does not pull the box along.
  const int maxGap = std::max(2, int(0.35 * h));
  const int maxReach = 3 * h;
  int last = box->right - 1;
  int right = box->right;
  for (int x = box->right; x < image.width() && x - box->right < maxReach && x - last <= maxGap;
       ++x) {
    const int c = contrastAt(x);
    if (c > kInkContrast) last = x;
    if (c > core) right = x + 1;
  }
  // A bracket or a brace a word's gap beyond the line's end letter, with nothing beyond it
  // ("usize {", "} catch"), belongs to the line: the detector passes such a glyph over on some
  // dark pages. It reaches below the line's baseline, where the letters' columns mostly end; a
  // letter standing on the baseline across such a gap is left to the detector, and a rule or a
  // frame going on beyond the line's rows is no glyph of it. Returns the column past the glyph
  // from `edge` (the first column beyond the line's ink), or `edge`.
  const int below = std::min(image.height(), box->bottom + h / 2);
  auto inkAt = [&](int x, int y) {
    return std::abs(grayAt(pixels, stride, x, y) - background) > kInkContrast;
  };
  auto bottomOf = [&](int x) {
    for (int y = below - 1; y >= box->top; --y)
      if (inkAt(x, y)) return y;
    return -1;
  };
  auto loneBracket = [&](int edge, int step, int lineFrom, int lineTo) {
    const int outside = step > 0 ? image.width() : -1;
    int x = edge;
    while (x != outside && std::abs(x - edge) <= int(0.9 * h) && contrastAt(x) <= kInkContrast)
      x += step;
    if (x == edge || x == outside || std::abs(x - edge) > int(0.9 * h)) return edge;
    int end = x;
    int glyphBottom = -1;
    while (end != outside && contrastAt(end) > kInkContrast) {
      glyphBottom = std::max(glyphBottom, bottomOf(end));
      for (const int y : {box->top - h / 2, below - 1})
        if (y >= 0 && y < image.height() && inkAt(end, y)) return edge;
      end += step;
    }
    if (std::abs(end - x) > int(0.7 * h)) return edge;
    int clear = end;
    while (clear != outside && std::abs(clear - end) < 2 * h && contrastAt(clear) <= kInkContrast)
      clear += step;
    if (clear != outside && std::abs(clear - end) < 2 * h) return edge;
    std::vector<int> bottoms;
    for (int k = lineFrom; k < lineTo; ++k)
      if (const int b = bottomOf(k); b >= 0) bottoms.push_back(b);
    if (bottoms.empty()) return edge;
    auto middle = bottoms.begin() + std::ptrdiff_t(bottoms.size() / 2);
    std::nth_element(bottoms.begin(), middle, bottoms.end());
    return glyphBottom >= *middle + 2 ? end : edge;
  };
  // Narrow marks (full stops, quotes, a semicolon) stand further from their neighbours than
  // letters do, most in a monospaced font, where each sits in the middle of a letter's cell: a
  // run of them ending the line ("...", "`;") is reached across such gaps, one narrow mark
  // after another.
  const int markGap = int(0.6 * h);
  const int markWidth = std::max(2, h / 4);
  auto narrowMarks = [&](int from, int step, int end) {
    for (;;) {
      int x = from + step;
      while (x != end && std::abs(x - from) <= markGap && contrastAt(x) <= kInkContrast) x += step;
      if (x == end || std::abs(x - from) > markGap) return from;
      int strongest = 0;
      int far = x;
      for (int k = x; k != end && contrastAt(k) > kInkContrast; k += step) {
        strongest = std::max(strongest, contrastAt(k));
        far = k;
      }
      if (std::abs(far - x) + 1 > markWidth || strongest <= core) return from;
      from = far;
    }
  };
  if (const int mark = narrowMarks(last, 1, image.width()); mark != last) right = mark + 1;
  // How far a pixel stands out from the page; none beyond the image's sides.
  auto contrast = [&](int x, int y) {
    return x < 0 || x >= image.width() ? 0 : std::abs(grayAt(pixels, stride, x, y) - background);
  };
  // How much ink a stroke of the letters before column `edge` holds across its thickness: the
  // middle of their rows' runs of ink, each with the faint columns at its sides, in columns of
  // the letters' strongest ink. Measured on the last letters alone, which a full stop after them
  // is drawn in the weight and colour of, not the line's bold or brighter parts.
  auto strokeBefore = [&](int edge) {
    const int from = std::max(box->left, edge - h);
    int strongest = 0;
    for (int y = box->top; y < box->bottom; ++y)
      for (int x = from; x <= edge; ++x) strongest = std::max(strongest, contrast(x, y));
    std::vector<double> runs;
    for (int y = box->top; y < box->bottom; ++y) {
      for (int x = from; x <= edge; ++x) {
        if (!inkAt(x, y)) continue;
        int end = x;
        while (end < edge && inkAt(end + 1, y)) ++end;
        int ink = 0;
        for (int k = x - 1; k <= end + 1; ++k) ink += contrast(k, y);
        runs.push_back(double(ink) / strongest);
        x = end;
      }
    }
    if (runs.empty()) return std::pair<double, int>(0.0, strongest);
    auto middle = runs.begin() + std::ptrdiff_t(runs.size() / 2);
    std::nth_element(runs.begin(), middle, runs.end());
    return std::pair<double, int>(*middle, strongest);
  };
  // A run of dots a word's gap beyond the line's end ("cmake ..", "cd ..", "git add .") belongs
  // to it: the detector passes such small ink over. Dots each on the line's baseline and no
  // taller than a narrow mark is wide, and nothing beyond them. A lone dot so far off is a full
  // stop only where it holds as much ink as a stroke of the letters before it is thick both
  // ways, as every monospaced font's full stop does at the sizes of screens: a speck thinner
  // than the letters' strokes, or dots before more text, are left to the detector.
  auto dotsPastAGap = [&](int edge, int lineFrom, int lineTo) {
    // From past the line's faint fringe too.
    const int clear = std::max(edge, last + 1);
    int x = clear;
    while (x < image.width() && x - clear <= h && contrastAt(x) <= kInkContrast) ++x;
    if (x == clear || x >= image.width() || x - clear > h) return edge;
    std::vector<int> bottoms;
    for (int k = lineFrom; k < lineTo; ++k)
      if (const int b = bottomOf(k); b >= 0) bottoms.push_back(b);
    if (bottoms.empty()) return edge;
    auto middle = bottoms.begin() + std::ptrdiff_t(bottoms.size() / 2);
    std::nth_element(bottoms.begin(), middle, bottoms.end());
    const int baseline = *middle;
    auto topOf = [&](int k) {
      for (int y = std::max(0, box->top - h / 2); y < below; ++y)
        if (inkAt(k, y)) return y;
      return -1;
    };
    int dots = 0;
    int end = edge;
    int dotFrom = x;
    int dotTop = 0;
    int dotBottom = 0;
    for (;;) {
      int from = x;
      dotFrom = x;
      int strongest = 0;
      int top = INT_MAX;
      int bottom = -1;
      while (x < image.width() && contrastAt(x) > kInkContrast) {
        strongest = std::max(strongest, contrastAt(x));
        top = std::min(top, topOf(x));
        bottom = std::max(bottom, bottomOf(x));
        ++x;
      }
      const bool dot = x - from <= markWidth && strongest > core &&
                       std::abs(bottom - baseline) <= 1 && bottom - top + 1 <= markWidth + 1;
      if (!dot) return edge;
      ++dots;
      end = x;
      dotTop = top;
      dotBottom = bottom;
      from = x;
      while (x < image.width() && x - from <= markGap && contrastAt(x) <= kInkContrast) ++x;
      if (x < image.width() && x - from <= markGap) continue;
      // Clear of ink for two line heights beyond the run.
      while (x < image.width() && x - end < 2 * h && contrastAt(x) <= kInkContrast) ++x;
      if (x < image.width() && x - end < 2 * h) return edge;
      if (dots >= 2) return end;
      const auto [stroke, letterInk] = strokeBefore(last);
      if (stroke <= 0.0) return edge;
      int ink = 0;
      for (int y = std::max(0, dotTop - 1); y <= std::min(image.height() - 1, dotBottom + 1); ++y)
        for (int k = std::max(0, dotFrom - 1); k <= end && k < image.width(); ++k)
          ink += contrast(k, y);
      return double(ink) / letterInk >= stroke * stroke ? end : edge;
    }
  };
  // The row the line's letters stand on: the middle of its columns' last inked rows.
  auto baseline = [&] {
    std::vector<int> bottoms;
    for (int k = box->left; k < box->right; ++k)
      if (const int b = bottomOf(k); b >= 0) bottoms.push_back(b);
    if (bottoms.empty()) return -1;
    auto middle = bottoms.begin() + std::ptrdiff_t(bottoms.size() / 2);
    std::nth_element(bottoms.begin(), middle, bottoms.end());
    return *middle;
  };
  // How many rows the line's ink spans inside the box, from its tallest letters' tops to the
  // ends of its descenders.
  auto inkRows = [&] {
    int top = -1;
    int bottom = -1;
    for (int y = box->top; y < box->bottom; ++y) {
      for (int x = box->left; x < box->right; ++x) {
        if (!inkAt(x, y)) continue;
        if (top < 0) top = y;
        bottom = y;
        break;
      }
    }
    return top < 0 ? h : bottom - top + 1;
  };
  // Slashes and small marks a word's gap beyond the line's end letters ("// TODO", "/* a */",
  // "x ==") belong to it: the detector passes thin slanted strokes and small marks over on some
  // dark pages, or keeps only their middle rows. A slash is one stroke: every row of it one run
  // of ink no wider than a narrow mark, the runs moving steadily sideways from row to row, as
  // tall as half the line's ink at least, and within the line's rows. A small mark stands within
  // the line's rows, clear of its baseline, and is shorter than its small letters. Further marks
  // may follow one another a narrow mark's gap apart, and an operator ending the line its
  // operand; nothing else may stand beyond them. Returns the column of the outermost mark's far
  // edge from `edge` (the line's outermost ink column), or `edge`.
  auto marksBeyond = [&](int edge, int step) {
    const int outside = step > 0 ? image.width() : -1;
    const int letters = inkRows();
    const int line = baseline();
    const int above = std::max(0, box->top - h / 2);
    auto slash = [&](int from, int to) {
      // One run per row, narrow, its start moving one way only.
      int rows = 0;
      int firstStart = -1;
      int lastStart = -1;
      int direction = 0;
      int strongest = 0;
      for (int y = above; y < below; ++y) {
        int runs = 0;
        int start = -1;
        int width = 0;
        bool inRun = false;
        for (int x = from; x != to + step; x += step) {
          const bool ink = inkAt(x, y);
          if (ink && !inRun) {
            ++runs;
            start = x;
          }
          if (ink) {
            ++width;
            strongest = std::max(strongest, std::abs(grayAt(pixels, stride, x, y) - background));
          }
          inRun = ink;
        }
        if (runs == 0) continue;
        if (runs > 1 || width > markWidth) return false;
        if (y == above || y == below - 1) return false;
        if (lastStart >= 0 && start != lastStart) {
          const int d = (start - lastStart) > 0 ? 1 : -1;
          if (direction != 0 && d != direction) return false;
          if (std::abs(start - lastStart) > markWidth) return false;
          direction = d;
        }
        if (firstStart < 0) firstStart = start;
        lastStart = start;
        ++rows;
      }
      return strongest > core && rows >= letters / 2 && std::abs(lastStart - firstStart) >= 3;
    };
    // The first and last rows of a glyph's ink, and whether it stands within the line's rows
    // and is as dark as its letters.
    struct Extent {
      int top = -1;
      int bottom = -1;
      bool inLine = false;
    };
    auto extent = [&](int from, int to) {
      Extent e;
      int strongest = 0;
      for (int y = above; y < below; ++y) {
        for (int x = std::min(from, to); x <= std::max(from, to); ++x) {
          if (!inkAt(x, y)) continue;
          if (e.top < 0) e.top = y;
          e.bottom = y;
          strongest = std::max(strongest, std::abs(grayAt(pixels, stride, x, y) - background));
        }
      }
      e.inLine = e.top > above && e.bottom < below - 1 && strongest > core;
      return e;
    };
    // A mark shorter than the line's small letters standing clear of its baseline ("*", "=",
    // "-"), within its rows; a full stop or a comma so far off is left to the detector.
    auto smallMark = [&](int from, int to) {
      const Extent e = extent(from, to);
      return e.inLine && e.bottom - e.top + 1 <= int(0.6 * letters) && e.bottom + 2 <= line;
    };
    // A word's gap in a monospaced font: an empty cell and the room beside the letter.
    int reached = edge;
    int lastMark = edge;
    int gapLimit = h;
    for (;;) {
      int x = reached + step;
      while (x != outside && std::abs(x - reached) <= gapLimit && contrastAt(x) <= kInkContrast)
        x += step;
      if (x == outside || std::abs(x - reached) > gapLimit) break;
      int end = x;
      while (end + step != outside && contrastAt(end + step) > kInkContrast) end += step;
      // The two glyphs of an operator ("==", "+=") run together at the sizes of editors: a
      // small mark may be as wide as two glyphs.
      const int width = std::abs(end - x) + 1;
      if (!(width <= int(0.7 * h) && slash(x, end)) &&
          !(width <= int(1.4 * h) && smallMark(x, end)))
        break;
      lastMark = x;
      reached = end;
      gapLimit = markGap;
    }
    // An operator ending the line ("== 0", "!= 1"), a small mark clear of the baseline, is
    // followed by its operand: one glyph a word's gap beyond it, within the line's rows, and
    // the narrow marks closing the statement after it ("- 1;", "== 0)").
    if (step > 0) {
      // The line's end glyph, over the faint fringe and the empty columns the box may hold
      // beyond it.
      int glyphEnd = edge;
      while (glyphEnd > box->left && contrastAt(glyphEnd) <= kInkContrast) --glyphEnd;
      int start = glyphEnd;
      while (start > box->left + 1 &&
             (contrastAt(start - 1) > kInkContrast || contrastAt(start - 2) > kInkContrast))
        --start;
      const Extent mark = reached == edge ? extent(start, glyphEnd) : extent(lastMark, reached);
      const bool operatorMark = (reached != edge || smallMark(start, glyphEnd)) &&
                                mark.bottom >= 0 && mark.bottom + 2 <= line;
      int x = reached + 1;
      while (x < image.width() && x - reached <= h && contrastAt(x) <= kInkContrast) ++x;
      if (operatorMark && x < image.width() && x - reached <= h) {
        int end = x;
        while (end + 1 < image.width() && contrastAt(end + 1) > kInkContrast) ++end;
        if (end - x + 1 <= int(0.7 * h) && extent(x, end).inLine)
          reached = narrowMarks(end, 1, image.width());
      }
    }
    if (reached == edge) return edge;
    int clear = reached + step;
    while (clear != outside && std::abs(clear - reached) < 2 * h &&
           contrastAt(clear) <= kInkContrast)
      clear += step;
    return clear != outside && std::abs(clear - reached) < 2 * h ? edge : reached;
  };
  right = dotsPastAGap(right, box->left, right);
  right = loneBracket(right, 1, box->left, right);
  if (const int mark = marksBeyond(last, 1); mark != last) right = std::max(right, mark + 1);
  box->right = right;
  int first = box->left;
  int left = box->left;
  for (int x = box->left - 1; x >= 0 && box->left - x < maxReach && first - x <= maxGap; --x) {
    const int c = contrastAt(x);
    if (c > kInkContrast) first = x;
    if (c > core) left = x;
  }
  if (const int mark = narrowMarks(first, -1, -1); mark != first) left = mark;
  left = loneBracket(left - 1, -1, left, box->right) + 1;
  if (const int mark = marksBeyond(first, -1); mark != first) left = std::min(left, mark);
  box->left = left;
}

namespace {

// Detection marks only the core of a glyph standing alone (a count in a table's column), and
// the box grown from it holds the glyph's middle rows: the recogniser reads a "3" so cut as "1".
// Such a box takes in the ink it lies on, row by row and column by column as long as the ink
// goes on, as far as a small glyph reaches. A box on a flat area only.
void growOntoGlyph(const uint32_t* pixels, int stride, QSize image, TextBox* box)
{
  const int h = box->bottom - box->top;
  const int reach = 3 * std::max(h, 3);
  // The box lies on the glyph's strokes; the background is the area around as far as it may
  // reach.
  const TextBox around{std::max(0, box->left - reach), std::max(0, box->top - reach),
                       std::min(image.width(), box->right + reach),
                       std::min(image.height(), box->bottom + reach)};
  const int background = flatBackground(pixels, stride, around);
  if (background < 0) return;
  auto inkAt = [&](int x, int y) {
    return std::abs(grayAt(pixels, stride, x, y) - background) > kInkContrast;
  };
  auto rowInk = [&](int y, int left, int right) {
    for (int x = left; x < right; ++x)
      if (inkAt(x, y)) return true;
    return false;
  };
  auto columnInk = [&](int x, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
      if (inkAt(x, y)) return true;
    return false;
  };
  TextBox grown = *box;
  for (bool grew = true; grew;) {
    grew = false;
    if (grown.top > 0 && box->top - grown.top < reach &&
        rowInk(grown.top - 1, grown.left, grown.right)) {
      --grown.top;
      grew = true;
    }
    if (grown.bottom < image.height() && grown.bottom - box->bottom < reach &&
        rowInk(grown.bottom, grown.left, grown.right)) {
      ++grown.bottom;
      grew = true;
    }
    if (grown.left > 0 && box->left - grown.left < reach &&
        columnInk(grown.left - 1, grown.top, grown.bottom)) {
      --grown.left;
      grew = true;
    }
    if (grown.right < image.width() && grown.right - box->right < reach &&
        columnInk(grown.right, grown.top, grown.bottom)) {
      ++grown.right;
      grew = true;
    }
  }
  // Ink that goes on beyond a small glyph's reach is something else (a rule, an icon).
  if (box->top - grown.top >= reach || grown.bottom - box->bottom >= reach ||
      box->left - grown.left >= reach || grown.right - box->right >= reach)
    return;
  *box = grown;
}

}  // namespace

void fitBoxToInk(const uint32_t* pixels, int stride, QSize image, TextBox* box)
{
  if (box->bottom - box->top < 6) growOntoGlyph(pixels, stride, image, box);
  const int w = box->right - box->left;
  const int h = box->bottom - box->top;
  if (w < 3 || h < 6) return;
  const int background = backgroundAround(pixels, stride, image.height(), *box);
  if (background < 0) return;
  auto inkIn = [&](int y) {
    for (int x = box->left; x < box->right; ++x) {
      if (std::abs(grayAt(pixels, stride, x, y) - background) > kInkContrast) return true;
    }
    return false;
  };
  int first = -1;
  int last = -1;
  for (int y = box->top; y < box->bottom; ++y) {
    if (!inkIn(y)) continue;
    if (first < 0) first = y;
    last = y;
  }
  if (first < 0) return;
  const int margin = std::max(2, (last - first + 1) / 8);
  // The detector's box often ends a row or a few inside its line's ink (descenders, brackets);
  // the box then takes in the rest of the letters, up to their last row and no further: the
  // recogniser reads such a line best tight to its ink (a margin added there flipped small serif
  // letters). Ink that goes on for more than a quarter of the box's height beyond it belongs to
  // something else (a rule, the next line), and the edge stays.
  const int most = std::max(2, h / 4);
  int top = std::max(box->top, first - margin);
  if (first == box->top) {
    int y = first;
    while (y > 0 && box->top - y < most && inkIn(y - 1)) --y;
    if (y == 0 || !inkIn(y - 1)) top = y;
  }
  int bottom = std::min(box->bottom, last + 1 + margin);
  if (last == box->bottom - 1) {
    int y = last;
    while (y + 1 < image.height() && y - last < most && inkIn(y + 1)) ++y;
    if (y + 1 == image.height() || !inkIn(y + 1)) bottom = y + 1;
  }
  box->top = top;
  box->bottom = bottom;
}

namespace {

// Whether the gap between two boxes of one row holds a bar or a mark of the line alone: one run
// of ink within the rows of the boxes and not going on above or below them (as a table's rule
// does). A bar is a few columns wide at most; a mark the detector passed over on a dark page
// ("price * 2") is no wider than a glyph, with no more than a monospaced font's word gap on
// either side of it (an empty cell and the room beside the letter), nearer than a table's
// columns stand.
bool barBetween(const uint32_t* pixels, int stride, QSize image, const TextBox& a,
                const TextBox& b)
{
  const TextBox& left = a.left < b.left ? a : b;
  const TextBox& right = a.left < b.left ? b : a;
  const int top = std::min(a.top, b.top);
  const int bottom = std::max(a.bottom, b.bottom);
  const int h = bottom - top;
  if (right.left - left.right > 3 * h || right.left <= left.right) return false;
  TextBox gap{left.right, top, right.left, bottom};
  const int background = backgroundAround(pixels, stride, image.height(), gap);
  if (background < 0) return false;
  auto inkAt = [&](int x, int y) {
    return std::abs(grayAt(pixels, stride, x, y) - background) > kInkContrast;
  };
  int first = -1;
  int last = -1;
  for (int x = gap.left; x < gap.right; ++x) {
    bool inked = false;
    for (int y = top; y < bottom && !inked; ++y) inked = inkAt(x, y);
    if (!inked) continue;
    if (last >= 0 && x > last + 1) return false;  // a second run
    if (first < 0) first = x;
    last = x;
  }
  if (first < 0) return false;
  const bool bar = last - first + 1 <= std::max(2, h / 4) && right.left - left.right <= 2 * h;
  const bool mark = last - first + 1 <= int(0.7 * h) && first - left.right <= h &&
                    right.left - 1 - last <= h;
  if (!bar && !mark) return false;
  for (int x = first; x <= last; ++x) {
    if ((top > 0 && inkAt(x, top - 1)) || (bottom < image.height() && inkAt(x, bottom)))
      return false;
  }
  return true;
}

// Where a line's letters stand: the first row holding ink, and the baseline, the row most of
// its inked columns end on (descenders are few). Empty on a busy area.
struct LineRows {
  int top = -1;
  int baseline = -1;
};

LineRows lineRows(const uint32_t* pixels, int stride, QSize image, const TextBox& box)
{
  LineRows rows;
  const int background = backgroundAround(pixels, stride, image.height(), box);
  if (background < 0) return rows;
  std::vector<int> endsOn(size_t(box.bottom - box.top), 0);
  for (int x = box.left; x < box.right; ++x) {
    int last = -1;
    for (int y = box.top; y < box.bottom; ++y) {
      if (std::abs(grayAt(pixels, stride, x, y) - background) <= kInkContrast) continue;
      if (rows.top < 0 || y < rows.top) rows.top = y;
      last = y;
    }
    if (last >= 0) ++endsOn[size_t(last - box.top)];
  }
  if (rows.top >= 0)
    rows.baseline = box.top + int(std::max_element(endsOn.begin(), endsOn.end()) - endsOn.begin());
  return rows;
}

// Glyphs alone in a row's gap [from, to) between rows [top, bottom): ink of the row's height
// that stands alone, on a flat background and within the row's rows (a table's rule runs on
// beyond them), no wider than a short number, or one figure of the line `figureOf` where that
// is given. Each is appended to `added` as a box of its own.
void findLoneGlyphs(const uint32_t* pixels, int stride, QSize image, const QList<TextBox>& boxes,
                    int from, int to, int top, int bottom, float score,
                    std::optional<LineRows> figureOf, QList<TextBox>* added)
{
  const int h = bottom - top;
  if (to - from < 2) return;
  const int above = std::max(0, top - h / 2);
  const int below = std::min(image.height(), bottom + h / 2);
  const TextBox gap{from, above, to, below};
  const int background = flatBackground(pixels, stride, gap);
  if (background < 0) return;
  auto inkAt = [&](int x, int y) {
    return std::abs(grayAt(pixels, stride, x, y) - background) > kInkContrast;
  };
  auto columnInk = [&](int x, int y0, int y1) {
    for (int y = y0; y < y1; ++y)
      if (inkAt(x, y)) return true;
    return false;
  };
  // Columns of a box already found on the row are read with it.
  QList<TextBox> onRow;
  std::copy_if(boxes.cbegin(), boxes.cend(), std::back_inserter(onRow),
               [&](const TextBox& b) { return b.top < bottom && b.bottom > top; });
  auto taken = [&](int x) {
    return std::any_of(onRow.cbegin(), onRow.cend(),
                       [&](const TextBox& b) { return x >= b.left && x < b.right; });
  };
  const int letterGap = std::max(2, int(0.35 * h));
  for (int x = from; x < to;) {
    if (taken(x)) {
      while (x < to && taken(x)) ++x;
      // Ink running on from a box's edge is that box's.
      while (x < to && columnInk(x, top, bottom)) ++x;
      continue;
    }
    if (!columnInk(x, top, bottom)) {
      ++x;
      continue;
    }
    // The glyph (or a few, "12"): inked columns with letter gaps between them.
    const int left = x;
    int right = x;
    for (int k = x; k < to && k - right <= letterGap && !taken(k); ++k)
      if (columnInk(k, top, bottom)) right = k;
    x = right + letterGap + 1;
    bool alone = true;
    int first = bottom;
    int last = top - 1;
    for (int k = left; k <= right && alone; ++k) {
      alone = !columnInk(k, above, top) && !columnInk(k, bottom, below);
      for (int y = top; y < bottom; ++y) {
        if (!inkAt(k, y)) continue;
        first = std::min(first, y);
        last = std::max(last, y);
      }
    }
    // As tall as the row's letters and no wider than a short number.
    if (!alone || last - first + 1 < h / 2 || right - left + 1 > 3 * h) continue;
    // One glyph (no wider than it is tall) standing on the row's baseline and reaching up to
    // its tallest letters, as a figure does; an icon or a button's mark is centred on the row
    // instead, or reaches below the baseline.
    if (figureOf) {
      const int tallest = figureOf->top + std::max(1, (figureOf->baseline - figureOf->top) / 6);
      if (right - left + 1 > h || first < figureOf->top - 1 || first > tallest ||
          std::abs(last - figureOf->baseline) > 1)
        continue;
    }
    added->append(TextBox{left, first, right + 1, last + 1, score, 1, false});
  }
}

// A table's row holds cells far apart; detection can pass over a cell of one narrow glyph (a
// count of "1") whose stroke gave its map too little to keep. Between two boxes of one row such
// a cell gets a box of its own, and so does one narrow glyph after a row's last box (a count in
// the last column), where nothing else stands between it and the image's edge. Returns whether
// any was added.
bool addPassedOverGlyphs(const uint32_t* pixels, int stride, QSize image, QList<TextBox>* boxes)
{
  QList<TextBox> added;
  for (const TextBox& a : std::as_const(*boxes)) {
    // The nearest box to the right of `a` on its row, of its size.
    const TextBox* next = nullptr;
    const int ha = a.bottom - a.top;
    bool anyRight = false;
    for (const TextBox& b : std::as_const(*boxes)) {
      const int hb = b.bottom - b.top;
      const int rows = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
      if (b.left <= a.right || rows <= 0 || hb < 0.8 * ha) continue;
      anyRight = true;
      if (rows < 0.5 * std::min(ha, hb) || hb > 1.25 * ha) continue;
      if (!next || b.left < next->left) next = &b;
    }
    if (ha < 6) continue;
    if (!next) {
      if (anyRight) continue;
      // Detection may have marked a few middle rows of the figure, too low a box to read it
      // from; the figure's own box takes its place.
      QList<TextBox> rowSized;
      std::copy_if(boxes->cbegin(), boxes->cend(), std::back_inserter(rowSized),
                   [&](const TextBox& b) { return b.bottom - b.top >= 0.8 * ha; });
      // Further from the box than its own line's letters reach (reachLineEnds).
      const int from = a.right + std::max(3, int(0.8 * ha));
      const LineRows line = lineRows(pixels, stride, image, a);
      if (line.top < 0) continue;
      QList<TextBox> trailing;
      findLoneGlyphs(pixels, stride, image, rowSized, from, image.width(), a.top, a.bottom,
                     a.score, line, &trailing);
      // One figure alone; more of them would be something other than a count.
      if (trailing.size() != 1) continue;
      const TextBox& glyph = trailing.first();
      auto over = [&](const TextBox& b) {
        return b.left < glyph.right && b.right > glyph.left && b.top < glyph.bottom &&
               b.bottom > glyph.top;
      };
      // A box holding the figure's rows reads it already.
      if (std::any_of(boxes->cbegin(), boxes->cend(), [&](const TextBox& b) {
            return over(b) && b.top <= glyph.top + 1 && b.bottom >= glyph.bottom - 1;
          }))
        continue;
      added.append(glyph);
      added.last().figureOnly = true;
      continue;
    }
    const int top = std::min(a.top, next->top);
    const int bottom = std::max(a.bottom, next->bottom);
    const int apart = std::max(3, int(0.8 * (bottom - top)));
    findLoneGlyphs(pixels, stride, image, *boxes, a.right + apart, next->left - apart, top,
                   bottom, std::min(a.score, next->score), std::nullopt, &added);
  }
  boxes->removeIf([&](const TextBox& b) {
    return std::any_of(added.cbegin(), added.cend(), [&](const TextBox& g) {
      return g.figureOnly && b.left < g.right && b.right > g.left && b.top < g.bottom &&
             b.bottom > g.top;
    });
  });
  boxes->append(added);
  return !added.isEmpty();
}

}  // namespace

namespace {

// Whether the glyph at a box's left (or right) end is a narrow mark (a quote, a semicolon): a
// run of ink columns from that end no wider than a quarter of the box's height.
bool narrowMarkAtEnd(const uint32_t* pixels, int stride, QSize image, const TextBox& box,
                     bool leftEnd)
{
  const int h = box.bottom - box.top;
  const int background = backgroundAround(pixels, stride, image.height(), box);
  if (background < 0 || h < 6) return false;
  auto inkColumn = [&](int x) {
    for (int y = box.top; y < box.bottom; ++y)
      if (std::abs(grayAt(pixels, stride, x, y) - background) > kInkContrast) return true;
    return false;
  };
  const int step = leftEnd ? 1 : -1;
  auto inside = [&](int x) { return x >= box.left && x < box.right; };
  int x = leftEnd ? box.left : box.right - 1;
  while (inside(x) && !inkColumn(x)) x += step;
  int width = 0;
  while (inside(x) && inkColumn(x)) {
    ++width;
    x += step;
  }
  return width > 0 && width <= std::max(2, h / 4) && inside(x);
}

}  // namespace

void fitBoxesToLines(const uint32_t* pixels, int stride, QSize image, QList<TextBox>* boxes)
{
  for (TextBox& box : *boxes) {
    fitBoxToInk(pixels, stride, image, &box);
    reachLineEnds(pixels, stride, image, &box);
  }
  // A core too narrow to read that did not grow onto a glyph holds none.
  boxes->removeIf([](const TextBox& b) { return b.right - b.left < 3; });
  bool joined = false;
  for (qsizetype i = 0; i < boxes->size(); ++i) {
    for (qsizetype k = boxes->size() - 1; k > i; --k) {
      TextBox& a = (*boxes)[i];
      const TextBox& b = boxes->at(k);
      const int rows = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
      const int lower = std::min(a.bottom - a.top, b.bottom - b.top);
      if (rows <= 0 || rows < 0.5 * lower) continue;
      // As near as detection's own pieces of one line are joined (mergeLinePieces), now that
      // the boxes hold the whole of their ink.
      const int gap = std::max(a.left, b.left) - std::min(a.right, b.right);
      const int h = std::max(a.bottom - a.top, b.bottom - b.top);
      // A narrow mark in a monospaced font stands in the middle of its letter's cell, and the
      // gap beside it is wider by the room the cell leaves on either side of it ("= '0';"
      // split after the "=").
      const TextBox& first = a.left <= b.left ? a : b;
      const TextBox& second = a.left <= b.left ? b : a;
      auto markBeside = [&] {
        return narrowMarkAtEnd(pixels, stride, image, second, true) ||
               narrowMarkAtEnd(pixels, stride, image, first, false);
      };
      if (gap > 0.8 * h && !barBetween(pixels, stride, image, a, b) &&
          !(gap <= 1.15 * h && markBeside()))
        continue;
      takeIn(&a, b);
      boxes->removeAt(k);
      joined = true;
      k = boxes->size();  // the grown box may now reach boxes passed over
    }
  }
  const bool found = addPassedOverGlyphs(pixels, stride, image, boxes);
  if (joined || found) *boxes = readingOrder(std::move(*boxes));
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

namespace {

// Overlapping intervals of `length` spread evenly over `total`, each overlap at least a tenth of
// a band, the last ending at the end.
QList<std::pair<int, int>> bands(int total, int length)
{
  const int overlap = std::max(1, length / 10);
  const int step = length - overlap;
  const int count = std::max(2, int(std::ceil(double(total - overlap) / step)));
  QList<std::pair<int, int>> out;
  const double spacing = double(total - length) / (count - 1);
  for (int i = 0; i < count; ++i) out.append({int(std::lround(i * spacing)), length});
  return out;
}

}  // namespace

QList<DetectionStrip> detectionStrips(int width, int height, int side)
{
  QList<DetectionStrip> strips;
  if (width < 1 || height < 1) return {DetectionStrip{0, height, 0, width}};
  const int stripHeight = std::max(side, int(std::lround(kStripAspect * width)));
  const int bandWidth = std::max(side, int(std::lround(kBandAspect * height)));
  if (height > 1.25 * stripHeight) {
    for (const auto& [top, length] : bands(height, stripHeight))
      strips.append({top, length, 0, width});
  } else if (width > 1.25 * bandWidth) {
    for (const auto& [left, length] : bands(width, bandWidth))
      strips.append({0, height, left, length});
  } else {
    strips.append({0, height, 0, width});
  }
  return strips;
}

QList<TextBox> mergeStripBoxes(const QList<QList<TextBox>>& strips, bool sideBySide)
{
  if (sideBySide) {
    // Copies of a line that two bands both saw overlap, and so do the pieces of a line a band's
    // edge cut: joining pieces of one line joins them too.
    QList<TextBox> all;
    for (const QList<TextBox>& strip : strips) all.append(strip);
    return readingOrder(mergeLinePieces(std::move(all)));
  }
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
      if (k->strip == c.strip) continue;
      const int w = std::min(c.box.right, k->box.right) - std::max(c.box.left, k->box.left);
      const int h = std::min(c.box.bottom, k->box.bottom) - std::max(c.box.top, k->box.top);
      if (w > 0 && h > 0 && qint64(w) * h >= kCoveredShare * double(c.area)) {
        covered = true;
        break;
      }
    }
    if (!covered) kept.push_back(&c);
  }
  QList<TextBox> boxes;
  for (const Candidate* k : kept) boxes.append(k->box);
  return readingOrder(boxes);
}

namespace {

// A closer look pays when detection saw the image at under this share of its size.
constexpr double kCloserLookBelow = 0.75;
// Map values above this are a trace of text: on flat backgrounds and icons the map stays far
// below it, and a 14-pixel word the first look could not keep still reaches it.
constexpr float kTraceThreshold = 0.03f;
// Traces higher than this (in image pixels) are not small text, which is what the first look
// misses.
constexpr int kMaxTraceHeight = 32;

struct Trace {
  QRect window;
  float peak;
};

int roundUp32(int v)
{
  return (v + 31) / 32 * 32;
}

}  // namespace

CloserLook planCloserLook(const float* map, int mapStride, QSize inputSize, QSize imageSize,
                          const QList<TextBox>& found)
{
  CloserLook look;
  if (inputSize.isEmpty() || imageSize.isEmpty()) return look;
  const double seen = std::min(double(inputSize.width()) / imageSize.width(),
                               double(inputSize.height()) / imageSize.height());
  if (seen >= kCloserLookBelow) return look;
  look.scale = std::min(1.0, 2.0 * seen);
  const double rx = double(imageSize.width()) / inputSize.width();
  const double ry = double(imageSize.height()) / inputSize.height();
  const QRect image(QPoint(0, 0), imageSize);

  std::vector<Trace> traces;
  for (const Region& g : mapRegions(map, mapStride, inputSize, kTraceThreshold)) {
    const QRect trace(QPoint(int(std::floor(g.left * rx)), int(std::floor(g.top * ry))),
                      QPoint(int(std::ceil(g.right * rx)) - 1, int(std::ceil(g.bottom * ry)) - 1));
    if (trace.height() > kMaxTraceHeight) continue;
    const bool covered = std::any_of(found.begin(), found.end(), [&](const TextBox& b) {
      return !b.faint &&
             trace.intersects(QRect(QPoint(b.left, b.top), QPoint(b.right - 1, b.bottom - 1)));
    });
    if (covered) continue;
    // A trace can cover only a word's middle letters and part of its height.
    const int dy = std::max(10, trace.height());
    const int dx = std::max(24, 2 * trace.height());
    traces.push_back({trace.adjusted(-dx, -dy, dx, dy) & image, g.peak});
  }
  std::stable_sort(traces.begin(), traces.end(),
                   [](const Trace& a, const Trace& b) { return a.peak > b.peak; });

  // Windows that overlap become one, so that no text is read twice.
  QList<QRect> windows;
  const double budget = 0.25 * inputSize.width() * inputSize.height();
  double used = 0;
  for (const Trace& t : traces) {
    QRect w = t.window;
    for (bool joined = true; joined;) {
      joined = false;
      for (int i = 0; i < windows.size(); ++i) {
        if (windows.at(i).intersects(w)) {
          w |= windows.takeAt(i);
          joined = true;
          break;
        }
      }
    }
    windows.append(w);
    double area = 0;
    for (const QRect& r : std::as_const(windows))
      area += (r.width() * look.scale + 2 * kCloserLookPadding) *
              (r.height() * look.scale + 2 * kCloserLookPadding);
    if (area > budget) {
      windows.removeLast();
      break;
    }
    used = area;
  }
  if (windows.isEmpty()) return look;

  // Shelves of tiles, the highest first, with their padding between them.
  QList<QSize> sizes;
  int widest = 0;
  for (const QRect& w : std::as_const(windows)) {
    const QSize s(std::max(1, int(std::lround(w.width() * look.scale))),
                  std::max(1, int(std::lround(w.height() * look.scale))));
    sizes.append(s);
    widest = std::max(widest, s.width() + 2 * kCloserLookPadding);
  }
  QList<int> order(windows.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return sizes.at(a).height() > sizes.at(b).height(); });
  const int width = roundUp32(std::max(widest, int(std::sqrt(used)) + 1));
  int x = 0;
  int y = 0;
  int shelf = 0;
  for (int i : std::as_const(order)) {
    const QSize s = sizes.at(i) + QSize(2 * kCloserLookPadding, 2 * kCloserLookPadding);
    if (x > 0 && x + s.width() > width) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    look.tiles.append({windows.at(i), QRect(QPoint(x + kCloserLookPadding, y + kCloserLookPadding),
                                            sizes.at(i))});
    x += s.width();
    shelf = std::max(shelf, s.height());
  }
  look.inputSize = QSize(width, roundUp32(y + shelf));
  return look;
}

void extendTileEdges(float* planes, int planeStride, QSize size, const QRect& rect)
{
  const QRect inside = rect & QRect(QPoint(0, 0), size);
  if (inside.isEmpty()) return;
  const int left = std::max(0, inside.left() - kCloserLookPadding);
  const int right = std::min(size.width() - 1, inside.right() + kCloserLookPadding);
  const int top = std::max(0, inside.top() - kCloserLookPadding);
  const int bottom = std::min(size.height() - 1, inside.bottom() + kCloserLookPadding);
  for (int c = 0; c < 3; ++c) {
    float* plane = planes + size_t(c) * size_t(planeStride);
    auto row = [&](int y) { return plane + size_t(y) * size_t(size.width()); };
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      float* r = row(y);
      std::fill(r + left, r + inside.left(), r[inside.left()]);
      std::fill(r + inside.right() + 1, r + right + 1, r[inside.right()]);
    }
    for (int y = top; y < inside.top(); ++y)
      std::copy(row(inside.top()) + left, row(inside.top()) + right + 1, row(y) + left);
    for (int y = inside.bottom() + 1; y <= bottom; ++y)
      std::copy(row(inside.bottom()) + left, row(inside.bottom()) + right + 1, row(y) + left);
  }
}

QList<TextBox> closerLookBoxes(const CloserLook& look, const float* map, int mapStride,
                               const DetectionSettings& settings)
{
  QList<TextBox> boxes;
  for (const CloserLookTile& t : look.tiles) {
    const float* origin = map + size_t(t.input.top()) * size_t(mapStride) + size_t(t.input.left());
    for (TextBox b : boxesFromProbabilityMap(origin, mapStride, t.input.size(), t.source.size(),
                                             nullptr, settings)) {
      b.left += t.source.left();
      b.right += t.source.left();
      b.top += t.source.top();
      b.bottom += t.source.top();
      boxes.append(b);
    }
  }
  return boxes;
}

QList<TextBox> joinCloserLook(QList<TextBox> found, const QList<TextBox>& closer)
{
  auto rect = [](const TextBox& b) {
    return QRect(QPoint(b.left, b.top), QPoint(b.right - 1, b.bottom - 1));
  };
  QList<TextBox> added;
  for (const TextBox& c : closer) {
    const QRect r = rect(c);
    qint64 inSure = 0;
    for (const TextBox& f : std::as_const(found)) {
      if (f.faint) continue;
      const QRect both = r & rect(f);
      inSure += qint64(both.width()) * both.height();
    }
    if (inSure < kCoveredShare * double(qint64(r.width()) * r.height())) added.append(c);
  }
  found.erase(std::remove_if(found.begin(), found.end(),
                             [&](const TextBox& f) {
                               return f.faint && std::any_of(added.begin(), added.end(),
                                                             [&](const TextBox& c) {
                                                               return rect(c).intersects(rect(f));
                                                             });
                             }),
              found.end());
  found.append(added);
  return readingOrder(mergeLinePieces(std::move(found)));
}

}  // namespace dravik::ocr
