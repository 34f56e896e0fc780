/*
 * Computes where things go in an edited frame from the source size and the project settings alone,
 * without stored state. frameLayout picks the canvas, fits the video inside the padding and
 * anchors it; outputSize rounds that same canvas for encoding. Overlays are positioned by
 * fractions of the free space, which placeInCanvas turns into pixels and relativePlacement turns
 * back.
 */
#include "videomodel/framelayout.h"

#include <algorithm>
#include <cmath>

namespace dravik::edit {

namespace {

constexpr double kReferenceWidth = 1280.0;

// The margin comes from the height on both axes, so the gaps match: 12.96 pixels on a canvas 1080
// high.
double marginFor(double canvasH)
{
  return canvasH > 0 ? canvasH * 0.012 : 0.0;
}

// NaN would pass through clamp, so it is replaced by the centre first.
double sanitise(double f)
{
  return std::isnan(f) ? 0.5 : std::clamp(f, 0.0, 1.0);
}

// The anchor is a fraction of the free space: 0 is left or top, 1 is right or bottom. Unlisted
// positions are centred.
QPointF anchorOf(const BackgroundSettings& bg)
{
  switch (bg.position) {
    case BackgroundPosition::TopLeft:
      return {0, 0};
    case BackgroundPosition::Top:
      return {0.5, 0};
    case BackgroundPosition::TopRight:
      return {1, 0};
    case BackgroundPosition::Left:
      return {0, 0.5};
    case BackgroundPosition::Right:
      return {1, 0.5};
    case BackgroundPosition::BottomLeft:
      return {0, 1};
    case BackgroundPosition::Bottom:
      return {0.5, 1};
    case BackgroundPosition::BottomRight:
      return {1, 1};
    case BackgroundPosition::Custom:
      return {std::clamp(bg.customFX, 0.0, 1.0), std::clamp(bg.customFY, 0.0, 1.0)};
    default:
      return {0.5, 0.5};
  }
}

int evenSide(double v)
{
  // Clearing the lowest bit rounds odd values down: 853.3 becomes 853, then 852.
  const long r = std::lround(v) & ~1L;
  return int(std::max(16L, r));
}

}  // namespace

double canvasAspect(const QSize& source, const BackgroundSettings& bg)
{
  const double r = bg.aspectRatioValue();
  if (r > 0) return r;
  if (source.height() >= 1) return double(source.width()) / source.height();
  return 16.0 / 9.0;
}

FrameLayout frameLayout(const QSize& source, const VideoProject& project)
{
  const double W = source.width() >= 1 ? source.width() : 1280.0;
  const double H = source.height() >= 1 ? source.height() : 720.0;
  const QSize usable{int(W), int(H)};
  const double r = canvasAspect(usable, project.bg);
  FrameLayout l;
  // The canvas keeps the source width and only its height follows the ratio: a 1920-wide source at
  // 1:1 gives 1920 x 1920.
  l.canvas = QSizeF(W, r > 0 ? W / r : H);
  l.hasBackground = project.bg.type != BackgroundType::Transparent;
  const double scale = W / kReferenceWidth;
  const double pad = l.hasBackground ? std::max(0.0, project.bg.padding) * scale : 0.0;
  // The minimum of 1 keeps the content size positive when the padding eats the whole canvas.
  const double availW = std::max(1.0, l.canvas.width() - 2 * pad);
  const double availH = std::max(1.0, l.canvas.height() - 2 * pad);
  const double ratio = H > 0 ? W / H : 16.0 / 9.0;
  // Fits to the width first, then to the height if that is too tall. A 1920 x 1080 source and
  // canvas with padding 40, scaled to 60, leave 1800 x 960; 1012.5 is too high, so the content
  // becomes about 1706.7 x 960.
  double cw = availW;
  double ch = cw / ratio;
  if (ch > availH) {
    ch = availH;
    cw = ch * ratio;
  }
  const QPointF a = anchorOf(project.bg);
  // The free space is measured on the whole canvas, not the padded area, so a corner anchor puts
  // the video right at the edge; padding then only shrinks it.
  l.content = QRectF(a.x() * (l.canvas.width() - cw), a.y() * (l.canvas.height() - ch), cw, ch);
  if (l.hasBackground) {
    l.radius = std::max(0.0, project.bg.cornerRadius) * scale;
    l.shadow = std::max(0.0, project.bg.shadowSize) * 4 * scale;
  }
  return l;
}

QSize outputSize(const QSize& source, const VideoProject& project)
{
  const QSizeF c = frameLayout(source, project).canvas;
  return QSize(evenSide(c.width()), evenSide(c.height()));
}

QPointF placeInCanvas(double canvasW, double canvasH, double boxW, double boxH, double fx,
                      double fy)
{
  const double m = marginFor(canvasH);
  const double freeW = canvasW - boxW - 2 * m;
  const double freeH = canvasH - boxH - 2 * m;
  // For a 300-pixel box on a 1920 x 1080 canvas, fx = 1 gives x = 1607.04, which leaves the same
  // 12.96 margin on the right.
  double x = m + sanitise(fx) * std::max(freeW, 0.0);
  double y = m + sanitise(fy) * std::max(freeH, 0.0);
  // A box too large for the margins is centred, but never placed at a negative coordinate.
  if (freeW <= 0) x = std::max((canvasW - boxW) / 2, 0.0);
  if (freeH <= 0) y = std::max((canvasH - boxH) / 2, 0.0);
  return {x, y};
}

// Inverse of placeInCanvas for a box that fits; it must use the same margin, or a dragged box
// would jump when placed again. An axis without free space yields 0.5, and positions outside the
// margins are clamped.
QPointF relativePlacement(double canvasW, double canvasH, double boxW, double boxH, double x,
                          double y)
{
  const double m = marginFor(canvasH);
  const double freeW = canvasW - boxW - 2 * m;
  const double freeH = canvasH - boxH - 2 * m;
  const double fx = freeW > 0 ? (x - m) / freeW : 0.5;
  const double fy = freeH > 0 ? (y - m) / freeH : 0.5;
  return {std::clamp(fx, 0.0, 1.0), std::clamp(fy, 0.0, 1.0)};
}

QRectF cameraBubbleRect(const QSizeF& canvas, const video::CameraEffects& camera,
                        double cameraAspect)
{
  // The shorter canvas side sets the size, so the bubble is equally large in portrait and
  // landscape: 0.25 of 1080 is 270. A "rect" keeps that width and takes its height from the
  // aspect, 180 at 1.5, while other shapes stay square.
  const double base =
      std::min(canvas.width(), canvas.height()) * std::clamp(camera.size, 0.1, 0.9);
  QSizeF box(base, base);
  if (camera.shape == QLatin1String("rect") && cameraAspect > 0)
    box.setHeight(base / cameraAspect);
  const QPointF p = placeInCanvas(canvas.width(), canvas.height(), box.width(), box.height(),
                                  camera.fx, camera.fy);
  return QRectF(p, box);
}

QSizeF keyCaptionNominalSize(const QSizeF& canvas, const video::KeyEffects& keys)
{
  // At size 22 the factor is 1, so a canvas 1080 high gives a unit of about 31.8 and a caption of
  // about 182 x 70. The floor of 12 applies below a height of 408.
  const double u = std::max(12.0, canvas.height() / 34) * (keys.size / 22);
  return QSizeF(5.73 * u, 2.2 * u);
}

}  // namespace dravik::edit
