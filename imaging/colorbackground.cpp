/*
 * Turns a background's generator fields into an opaque picture of bounded size. The size is
 * settled first, then the shader path is tried, and a null picture from it leads to the CPU
 * painters. Both paths take their colours from the same completed list, so a painter may index up
 * to its style's colour count without checking. The CPU painters draw their randomness from the
 * stored seed alone, so equal settings repeat the same picture. The functions here keep no state
 * between calls.
 */
#include "imaging/colorbackground.h"

#include "imaging/boxblur.h"
#include "imaging/colorbgcatalog.h"
#include "imaging/shaderpresets.h"
#include "imaging/shaderrenderer.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace dravik::colorbg {
namespace {
// Channels run from 0 to 1. The default is white, which blurDots uses to lighten its ground.
struct Rgbf {
  double r = 1, g = 1, b = 1;
};

Rgbf toRgbf(const QColor& c) { return {c.redF(), c.greenF(), c.blueF()}; }

Rgbf mixColor(const Rgbf& a, const Rgbf& b, double t)
{
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Clamps before rounding, so 1.2 becomes 255. Alpha is 255, which makes the result valid in a
// premultiplied image as it stands.
QRgb opaque(const Rgbf& c)
{
  const auto byte = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  return qRgb(byte(c.r), byte(c.g), byte(c.b));
}

// The colours form a ring: t wraps at 1 and the last colour blends back into the first. With four
// colours, t = 1.125 gives f = 0.125 and x = 0.5, halfway between colours 0 and 1.
Rgbf paletteRamp(const std::vector<Rgbf>& colors, double t)
{
  if (colors.empty()) return Rgbf();
  const int n = int(colors.size());
  const double f = t - std::floor(t);
  const double x = f * n;
  const int i = int(x) % n;
  const int j = (i + 1) % n;
  return mixColor(colors[i], colors[j], x - std::floor(x));
}

double latticeHash(std::int32_t ix, std::int32_t iy, std::uint32_t seed)
{
  // Unsigned arithmetic wraps, so negative coordinates and overflowing products are well defined
  // here.
  std::uint32_t h = std::uint32_t(ix) * 374761393u + std::uint32_t(iy) * 668265263u +
                    seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h = h ^ (h >> 16);
  return double(h & 0xFFFFFFu) / 16777215.0;
}

double valueNoise(double x, double y, std::uint32_t seed)
{
  const auto ix = std::int32_t(std::floor(x));
  const auto iy = std::int32_t(std::floor(y));
  const double fx = x - ix;
  const double fy = y - iy;
  // These weights have zero slope at 0 and 1, so neighbouring cells join without a crease; fx =
  // 0.25 gives 0.15625.
  const double sx = fx * fx * (3 - 2 * fx);
  const double sy = fy * fy * (3 - 2 * fy);
  const double a = latticeHash(ix, iy, seed);
  const double b = latticeHash(ix + 1, iy, seed);
  const double c = latticeHash(ix, iy + 1, seed);
  const double d = latticeHash(ix + 1, iy + 1, seed);
  const double top = a + (b - a) * sx;
  const double bottom = c + (d - c) * sx;
  return top + (bottom - top) * sy;
}

std::vector<QColor> toColors(const QStringList& texts)
{
  std::vector<QColor> out;
  for (const QString& t : texts) {
    const QColor c(t);
    // An unreadable colour becomes white instead of being dropped, because the painters index by
    // position and need the full count.
    out.push_back(c.isValid() ? c : QColor(Qt::white));
  }
  return out;
}

QImage blurDots(QImage canvas, const std::vector<QColor>& colors, std::uint32_t seed, double count,
                double blur)
{
  const int w = canvas.width(), h = canvas.height();
  // The first colour moved 55% of the way to white: a channel of 0.2 becomes 0.64.
  canvas.fill(opaque(mixColor(toRgbf(colors[0]), Rgbf(), 0.55)));
  std::mt19937 engine(seed);
  std::uniform_real_distribution<double> U(0.0, 1.0);
  const int dots = int(std::clamp(count, 0.0, double(kMaxDots)));
  QPainter painter(&canvas);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  for (int k = 0; k < dots; ++k) {
    // Each dot takes five draws in a fixed order. Adding, removing or swapping one changes the
    // picture that a stored seed gives.
    const double x = U(engine) * w;
    const double y = U(engine) * h;
    const double radius = (0.08 + U(engine) * 0.22) * std::max(w, h);
    const int index = int(U(engine) * colors.size()) % int(colors.size());
    const double alpha = 0.55 + 0.35 * U(engine);
    QColor inner = colors[index];
    inner.setAlphaF(float(alpha));
    QColor outer = colors[index];
    outer.setAlphaF(0);
    QRadialGradient gradient(QPointF(x, y), radius);
    gradient.setColorAt(0, inner);
    gradient.setColorAt(1, outer);
    painter.setBrush(gradient);
    painter.drawEllipse(QPointF(x, y), radius, radius);
  }
  painter.end();
  // The strength follows the canvas: a longer side of 640 with blur 0.6 gives a sigma of 15.36. At
  // blur 0 boxBlur returns the dots unblurred.
  return edit::boxBlur(canvas, std::max(w, h) * 0.02 * blur * 2.0);
}

// Needs four colours, placed at the corners clockwise from the top left, which is why the bottom
// edge mixes c[3] to c[2].
QImage blurGradient(QImage canvas, const std::vector<Rgbf>& c, std::uint32_t seed, double warp,
                    double scale)
{
  const int w = canvas.width(), h = canvas.height();
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
    for (int x = 0; x < w; ++x) {
      double u = double(x) / w;
      double v = double(y) / h;
      // The noise is centred on zero, so a warp of 0.5 moves the lookup by at most 0.15 of the
      // side. The second lookup uses another offset and seed to keep the two shifts independent.
      u += (valueNoise(u * scale * 3, v * scale * 3, seed) - 0.5) * warp * 0.6;
      v += (valueNoise(u * scale * 3 + 17, v * scale * 3 + 9, seed + 7) - 0.5) * warp * 0.6;
      u = std::clamp(u, 0.0, 1.0);
      v = std::clamp(v, 0.0, 1.0);
      const Rgbf top = mixColor(c[0], c[1], u);
      const Rgbf bottom = mixColor(c[3], c[2], u);
      line[x] = opaque(mixColor(top, bottom, v));
    }
  }
  return canvas;
}

// Noise displaced by noise: g1 and g2 bend the coordinates at which g3 and g4 are read, and at
// warp 0 the bending disappears.
QImage aestheticFluid(QImage canvas, const std::vector<Rgbf>& c, std::uint32_t seed, double warp,
                      double scale)
{
  const int w = canvas.width(), h = canvas.height();
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double px = double(x) / w * scale * 2;
      const double py = double(y) / h * scale * 2;
      const double g1 = valueNoise(px, py, seed);
      const double g2 = valueNoise(px + 5.2, py + 1.3, seed);
      const double g3 = valueNoise(px + g1 * warp * 4, py + g2 * warp * 4, seed + 31);
      const double g4 = valueNoise(px * 0.5 + g2 * warp * 2, py * 0.5 + g1 * warp * 2, seed + 63);
      // The sum can reach 1.2, which paletteRamp wraps round the ring rather than clamping.
      line[x] = opaque(paletteRamp(c, g3 * 0.7 + g4 * 0.5));
    }
  }
  return edit::boxBlur(canvas, 1.2);
}

QImage mosaic(QImage canvas, const std::vector<QColor>& colors, std::uint32_t seed, double cellsParam,
              double soft)
{
  const int w = canvas.width(), h = canvas.height();
  canvas.fill(colors[0]);
  // No cells leaves the first colour alone: nothing to draw and nothing to blur.
  const int cells = int(std::clamp(cellsParam, 0.0, double(kMaxMosaicCells)));
  if (cells <= 0) return canvas;
  std::mt19937 engine(seed);
  std::uniform_int_distribution<int> pick(0, int(colors.size()) - 1);
  const double cw = double(w) / cells;
  const double ch = double(h) / cells;
  QPainter painter(&canvas);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Each tile is one pixel larger than its cell, so fractional cell edges leave no gaps; the next
  // tile covers the excess.
  for (int i = 0; i < cells; ++i)
    for (int j = 0; j < cells; ++j)
      painter.fillRect(QRectF(j * cw, i * ch, cw + 1, ch + 1), colors[pick(engine)]);
  painter.end();
  // The blur is a share of the cell size: 640 pixels over 7 cells with soft at 0.35 gives a sigma
  // of about 42.5.
  return edit::boxBlur(canvas, double(std::max(w, h)) / cells * (0.15 + soft * 0.9));
}

QImage fromShader(const edit::BackgroundSettings& settings, int rw, int rh)
{
  const QByteArray style = settings.genStyle.toUtf8();
  if (!findShaderPreset(style.toStdString())) return QImage();
  ShaderRequest request;
  request.style = style.toStdString();
  request.seed = settings.genSeed;
  for (const QString& c : effectiveColors(settings)) request.colors.push_back(c.toStdString());
  request.width = rw;
  request.height = rh;
  // Values beyond the float range are left out, since the request holds floats and the cast must
  // stay finite.
  for (auto it = settings.genParams.cbegin(); it != settings.genParams.cend(); ++it)
    if (std::isfinite(it.value()) && std::abs(it.value()) <= 3.0e38)
      request.params[it.key().toStdString()] = float(it.value());
  std::vector<std::uint8_t> pixels;
  if (renderShader(request, &pixels) != kRenderDone) return QImage();
  const std::int64_t bytes = std::int64_t(pixels.size());
  const std::int64_t n = bytes / 4;
  std::int64_t pw = 0;
  // The renderer may return fewer or more pixels than asked, so the width is derived from the
  // requested aspect: 57600 pixels for 640 x 360 gives 320 x 180. A result that does not fill a
  // whole rectangle is refused.
  if (std::int64_t(rw) * rh == n)
    pw = rw;
  else
    pw = std::int64_t(std::sqrt(double(n) * rw / rh));
  const std::int64_t ph = pw > 0 ? n / pw : 0;
  if (pw <= 0 || ph <= 0 || pw * ph * 4 != bytes) return QImage();
  const QImage view(pixels.data(), int(pw), int(ph), int(pw * 4), QImage::Format_RGBA8888);
  // The view only borrows the pixel vector. Converting to a different format makes an image that
  // owns its data, which must happen before the vector goes away.
  return view.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
}  // namespace

// 1920 x 1080 with maxSide 640 gives 640 x 360. 4000 x 10 gives 640 x 8, because the floor of 8
// outranks the aspect; sizes below 1 count as 1.
QSize backgroundRenderSize(int width, int height, int maxSide)
{
  const double w1 = std::max(1, width);
  const double h1 = std::max(1, height);
  const int bound = std::min(maxSide, kMaxBackgroundSide);
  const double scale = std::min(1.0, bound / std::max(w1, h1));
  return QSize(std::max(8, int(std::lround(w1 * scale))), std::max(8, int(std::lround(h1 * scale))));
}

// An unknown style borrows the first style's count and defaults. Defaults fill by position: two
// user colours in a four-colour style are followed by defaults 2 and 3, not 0 and 1.
QStringList effectiveColors(const edit::BackgroundSettings& settings)
{
  const ColorBgPreset* style = findStyle(settings.genStyle);
  if (!style) style = &styles().first();
  QStringList out = settings.genColors;
  while (out.size() < style->colorCount)
    out.append(style->defaultColors.at(out.size() % style->defaultColors.size()));
  return out.mid(0, style->colorCount);
}

// Only finiteness is checked, not the slider's range, so the painters clamp the counts that decide
// how long they loop.
double paramValue(const edit::BackgroundSettings& settings, const QString& key, double fallback)
{
  const auto it = settings.genParams.constFind(key);
  if (it == settings.genParams.cend() || !std::isfinite(it.value())) return fallback;
  return it.value();
}

QImage renderOnCpu(const edit::BackgroundSettings& settings, int rw, int rh)
{
  QImage canvas(rw, rh, QImage::Format_ARGB32_Premultiplied);
  if (canvas.isNull()) return QImage();
  const std::vector<QColor> colors = toColors(effectiveColors(settings));
  std::vector<Rgbf> rgb;
  for (const QColor& c : colors) rgb.push_back(toRgbf(c));
  const auto seed = std::uint32_t(settings.genSeed);
  const QString& style = settings.genStyle;
  if (style == QLatin1String("blur-dot"))
    return blurDots(canvas, colors, seed, paramValue(settings, QStringLiteral("count"), 12.0),
                    paramValue(settings, QStringLiteral("blur"), 0.6));
  if (style == QLatin1String("blur-gradient"))
    return blurGradient(canvas, rgb, seed, paramValue(settings, QStringLiteral("warp"), 0.5),
                        paramValue(settings, QStringLiteral("scale"), 1.2));
  if (style == QLatin1String("aesthetic-fluid"))
    return aestheticFluid(canvas, rgb, seed, paramValue(settings, QStringLiteral("warp"), 0.6),
                          paramValue(settings, QStringLiteral("scale"), 1.5));
  // Any style not matched above ends here, grid-array included.
  return mosaic(canvas, colors, seed, paramValue(settings, QStringLiteral("cells"), 7.0),
                paramValue(settings, QStringLiteral("soft"), 0.35));
}

QImage generateBackground(const edit::BackgroundSettings& settings, int width, int height,
                          int maxSide)
{
  const QSize size = backgroundRenderSize(width, height, maxSide);
  // The variable counts as soon as it is set, even to an empty value.
  if (!qEnvironmentVariableIsSet("DRAVIK_NO_GPU_BG")) {
    const QImage gpu = fromShader(settings, size.width(), size.height());
    if (!gpu.isNull()) return gpu;
  }
  return renderOnCpu(settings, size.width(), size.height());
}

}  // namespace dravik::colorbg
