/*
 * Finds the leading colours of a picture and derives colour sets from a single base colour.
 * Extraction samples the pixels into a coarse histogram, splits the occupied cells into boxes by
 * median cut, and averages each box. The averages are then filtered, ranked by size and
 * saturation, made more vivid and stripped of near duplicates. If the filter leaves nothing, the
 * plain averages are returned instead. The harmony part is independent of this and works in HSV.
 */
#include "imaging/colorpalette.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace dravik::colorbg {
namespace {
constexpr int kMaxSamples = 8192;

// The channels are histogram coordinates from 0 to 31, not 8-bit values.
struct CellCount {
  std::uint8_t r = 0, g = 0, b = 0;
  std::int32_t hits = 0;
};

// A half-open range in the shared cell vector. Boxes never overlap and together cover all cells,
// so sorting inside one leaves the others intact.
struct ColorBox {
  int cellBegin = 0;
  int cellEnd = 0;
};

struct Hsl {
  float h = 0, s = 0, l = 0;
};

struct Rgb {
  int r = 0, g = 0, b = 0;
};

Hsl toHsl(int r8, int g8, int b8)
{
  const float r = r8 / 255.0f, g = g8 / 255.0f, b = b8 / 255.0f;
  const float mx = std::max({r, g, b});
  const float mn = std::min({r, g, b});
  Hsl out;
  out.l = (mx + mn) / 2;
  // A grey has no hue; leaving here also avoids dividing by a zero spread.
  if (mx == mn) return out;
  const float d = mx - mn;
  out.s = out.l > 0.5f ? d / (2 - mx - mn) : d / (mx + mn);
  if (mx == r)
    out.h = (g - b) / d + (g < b ? 6.0f : 0.0f);
  else if (mx == g)
    out.h = (b - r) / d + 2;
  else
    out.h = (r - g) / d + 4;
  out.h *= 60;
  return out;
}

// One channel of the HSL curve: it climbs from p to q in the first sixth of the circle, stays at q
// until one half, falls back by two thirds and then rests at p. The caller shifts t by a third
// either way for red and blue, hence the wrap.
float hueChannel(float p, float q, float t)
{
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t < 1.0f / 6) return p + (q - p) * 6 * t;
  if (t < 1.0f / 2) return q;
  if (t < 2.0f / 3) return p + (q - p) * (2.0f / 3 - t) * 6;
  return p;
}

Rgb fromHsl(const Hsl& c)
{
  if (c.s < 0.0001f) {
    const int v = int(c.l * 255 + 0.5f);
    return {v, v, v};
  }
  const float q = c.l < 0.5f ? c.l * (1 + c.s) : c.l + c.s - c.l * c.s;
  const float p = 2 * c.l - q;
  const float t = c.h / 360;
  return {int(hueChannel(p, q, t + 1.0f / 3) * 255 + 0.5f), int(hueChannel(p, q, t) * 255 + 0.5f),
          int(hueChannel(p, q, t - 1.0f / 3) * 255 + 0.5f)};
}

std::string hexText(int r, int g, int b)
{
  // Exactly seven characters and the terminator; the masks keep each channel to two digits.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", r & 0xFF, g & 0xFF, b & 0xFF);
  return text;
}

Rgb parseText(const std::string& text)
{
  unsigned r = 0, g = 0, b = 0;
  std::sscanf(text.c_str(), "#%02X%02X%02X", &r, &g, &b);
  return {int(r), int(g), int(b)};
}

std::int64_t population(const std::vector<CellCount>& cells, const ColorBox& box)
{
  std::int64_t n = 0;
  for (int i = box.cellBegin; i < box.cellEnd; ++i) n += cells[i].hits;
  return n;
}

std::uint8_t channelOf(const CellCount& c, int channel)
{
  return channel == 0 ? c.r : channel == 1 ? c.g : c.b;
}

// Each round splits the box with the most samples among those with at least two cells. It ends
// early when every box is down to one cell, so fewer than maxColors boxes can result.
void medianCut(std::vector<CellCount>& cells, std::vector<ColorBox>& boxes, int maxColors)
{
  while (int(boxes.size()) < maxColors) {
    int pick = -1;
    std::int64_t best = -1;
    for (int k = 0; k < int(boxes.size()); ++k) {
      if (boxes[k].cellEnd - boxes[k].cellBegin < 2) continue;
      const std::int64_t n = population(cells, boxes[k]);
      if (n > best) {
        best = n;
        pick = k;
      }
    }
    if (pick < 0) return;
    ColorBox& box = boxes[pick];
    int channel = 0;
    int widest = -1;
    for (int c = 0; c < 3; ++c) {
      int lo = 255, hi = 0;
      for (int i = box.cellBegin; i < box.cellEnd; ++i) {
        lo = std::min<int>(lo, channelOf(cells[i], c));
        hi = std::max<int>(hi, channelOf(cells[i], c));
      }
      // On equal spreads the earlier channel wins, in the order red, green, blue.
      if (hi - lo > widest) {
        widest = hi - lo;
        channel = c;
      }
    }
    std::sort(cells.begin() + box.cellBegin, cells.begin() + box.cellEnd,
              [channel](const CellCount& a, const CellCount& b) {
                return channelOf(a, channel) < channelOf(b, channel);
              });
    const std::int64_t half = best / 2;
    std::int64_t sum = 0;
    int split = box.cellBegin + 1;
    // Stops one cell short of the end so that both halves keep a cell. Hits of 1, 1, 10 have a
    // half of 6, which is never reached, and the split falls before the last cell.
    for (int i = box.cellBegin; i < box.cellEnd - 1; ++i) {
      sum += cells[i].hits;
      split = i + 1;
      if (sum >= half) break;
    }
    const ColorBox upper{split, box.cellEnd};
    // Must precede the push_back, which may reallocate the vector and leave this reference
    // dangling.
    box.cellEnd = split;
    boxes.push_back(upper);
  }
}
}  // namespace

// Expects four bytes per pixel and rows without padding; the fourth byte is ignored. Invalid
// arguments return -1 and leave the output untouched, and success returns 0.
int extractPalette(const std::uint8_t* pixels, int width, int height, int maxColors,
                   int channelOrder, std::vector<std::string>* out)
{
  if (!pixels || !out || width < 1 || height < 1 || maxColors < 1 || maxColors > 8) return -1;
  out->clear();
  const std::int64_t total = std::int64_t(width) * height;
  // A 1920 x 1080 picture gives a step of 253. That would make 8197 reads, so the loop also stops
  // at the sample limit.
  const std::int64_t step = std::max<std::int64_t>(1, total > kMaxSamples ? total / kMaxSamples : 1);
  const bool bgra = channelOrder == kChannelOrderBgra;
  std::vector<std::int32_t> histogram(32 * 32 * 32, 0);
  int sampled = 0;
  for (std::int64_t i = 0; i < total && sampled < kMaxSamples; i += step, ++sampled) {
    const std::uint8_t* p = pixels + i * 4;
    // Keeps the top five bits, so 200 falls into cell 25 and similar shades are counted together.
    const int r = (bgra ? p[2] : p[0]) >> 3;
    const int g = p[1] >> 3;
    const int b = (bgra ? p[0] : p[2]) >> 3;
    ++histogram[(r * 32 + g) * 32 + b];
  }
  std::vector<CellCount> cells;
  for (int r = 0; r < 32; ++r)
    for (int g = 0; g < 32; ++g)
      for (int b = 0; b < 32; ++b)
        if (const std::int32_t n = histogram[(r * 32 + g) * 32 + b])
          cells.push_back({std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), n});
  if (cells.empty()) return -2;

  std::vector<ColorBox> boxes{{0, int(cells.size())}};
  medianCut(cells, boxes, maxColors);

  struct BoxColor {
    int r, g, b;
    std::int64_t weight;
  };
  std::vector<BoxColor> boxColors;
  for (const ColorBox& box : boxes) {
    std::int64_t n = 0, sr = 0, sg = 0, sb = 0;
    for (int i = box.cellBegin; i < box.cellEnd; ++i) {
      n += cells[i].hits;
      sr += std::int64_t(cells[i].r) * cells[i].hits;
      sg += std::int64_t(cells[i].g) * cells[i].hits;
      sb += std::int64_t(cells[i].b) * cells[i].hits;
    }
    if (n <= 0) continue;
    boxColors.push_back({int((8 * sr + 4) / n), int((8 * sg + 4) / n), int((8 * sb + 4) / n), n});
  }

  struct Candidate {
    Rgb rgb;
    float score;
  };
  std::vector<Candidate> candidates;
  for (const BoxColor& c : boxColors) {
    const Hsl hsl = toHsl(c.r, c.g, c.b);
    // Near-greys, near-blacks and near-whites are left to the fallback below.
    if (hsl.s < 0.12f || hsl.l < 0.08f || hsl.l > 0.94f) continue;
    const float w = (hsl.l >= 0.15f && hsl.l <= 0.85f) ? 1.0f : 0.55f;
    // Saturation can outweigh size: 700 samples at saturation 0.9 score 917, while 1000 at 0.2
    // score 680.
    candidates.push_back({{c.r, c.g, c.b}, float(c.weight) * (0.5f + 0.9f * hsl.s) * w});
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
  for (const Candidate& c : candidates) {
    if (int(out->size()) >= maxColors) break;
    Hsl hsl = toHsl(c.rgb.r, c.rgb.g, c.rgb.b);
    hsl.s = std::min(hsl.s * 1.3f, 1.0f);
    hsl.l = std::clamp(hsl.l, 0.12f, 0.88f);
    const Rgb rgb = fromHsl(hsl);
    bool close = false;
    for (const std::string& kept : *out) {
      const Rgb k = parseText(kept);
      const int dr = k.r - rgb.r, dg = k.g - rgb.g, db = k.b - rgb.b;
      // Closer than 30 in RGB distance: a difference of 17 in each channel gives 867 and is
      // dropped, 18 gives 972 and is kept. The higher-scored colour survives.
      if (dr * dr + dg * dg + db * db < 900) close = true;
    }
    if (!close) out->push_back(hexText(rgb.r, rgb.g, rgb.b));
  }
  // Reached for grey pictures, for example. These colours follow box order and are not checked for
  // similarity.
  if (out->empty()) {
    for (const BoxColor& c : boxColors) {
      if (int(out->size()) >= maxColors) break;
      out->push_back(hexText(c.r, c.g, c.b));
    }
  }
  return out->empty() ? -3 : 0;
}

QStringList harmonyColors(const QString& base, const QString& scheme, int colorCount)
{
  QStringList out;
  if (colorCount <= 0) return out;
  QColor color(base);
  if (!color.isValid()) color = QColor(QStringLiteral("#4D96FF"));
  float hue0 = 0, sat0 = 0, val0 = 0;
  color.getHsvF(&hue0, &sat0, &val0);
  // Qt reports a hue of -1 for greys.
  if (hue0 < 0) hue0 = 0;
  for (int i = 0; i < colorCount; ++i) {
    const double t = colorCount >= 2 ? double(i) / (colorCount - 1) : 0.0;
    double h = hue0, s = sat0, v = val0;
    if (scheme == QLatin1String("complementary")) {
      // Pairs of opposite hues, each pair turned a little further: offsets 0, 0.5, 0.03, 0.53.
      h = hue0 + (i % 2 ? 0.5 : 0.0) + (i / 2) * 0.03;
    } else if (scheme == QLatin1String("triadic")) {
      h = hue0 + (i % 3) / 3.0 + (i / 3) * 0.02;
    } else if (scheme == QLatin1String("mono")) {
      // Brightness runs from 0.35 to 0.95 whatever the base's own brightness was.
      v = 0.35 + 0.6 * t;
      s = sat0 * (1 - 0.35 * t);
    } else {
      // Spreads the hues 45 degrees to either side; with five colours the third keeps the base
      // hue.
      h = hue0 + (t - 0.5) * 0.25;
    }
    // Wraps the hue into the range that fromHsvF accepts, so -0.1 becomes 0.9.
    h -= std::floor(h);
    const QColor c = QColor::fromHsvF(float(h), float(std::clamp(s, 0.0, 1.0)),
                                      float(std::clamp(v, 0.0, 1.0)), 1.0f);
    out.append(c.name().toUpper());
  }
  return out;
}

}  // namespace dravik::colorbg
