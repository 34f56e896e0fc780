/*
 * Composes one frame: background and shadow, then the zoomed and clipped video, then pointer, key
 * captions and camera bubble on top. renderFrame runs the background half before the content half.
 * Each half computes the layout itself, so both must get the same project and assets to fit
 * together. rendersFrameUnchanged predicts whether all this would leave the picture as it was, and
 * has to be kept in step with what the halves draw.
 */
#include "videomodel/renderframe.h"

#include "imaging/compose/compositor.h"
#include "videomodel/framelayout.h"
#include "videomodel/lanes.h"
#include "videomodel/zoompath.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace dravik::edit {

namespace {

void drawCamera(QPainter& p, const QImage& cam, double time, const VideoProject& project,
                const FrameLayout& l)
{
  const video::CameraEffects e = cameraEffectsAt(project, time);
  if (cam.isNull() || !e.show) return;
  const double aspect = cam.height() > 0 ? double(cam.width()) / cam.height() : 0.0;
  const QRectF r = cameraBubbleRect(l.canvas, e, aspect);
  QPainterPath clip;
  const bool rounded = e.shape == QLatin1String("rounded");
  if (e.shape == QLatin1String("circle")) {
    clip.addEllipse(r);
  } else if (rounded) {
    // The radius is a share of the shorter side: 0.25 on a 200 by 100 bubble gives 25, and the cap
    // of 0.5 gives fully round ends.
    const double radius = std::clamp(e.radius, 0.0, 0.5) * std::min(r.width(), r.height());
    clip.addRoundedRect(r, radius, radius);
  } else {
    clip.addRect(r);
  }
  // Drawn before the clip is set, because the shadow lies outside the bubble and would be cut
  // away.
  if (rounded && e.shadow > 0)
    drawShadow(p, QRectF(QPointF(0, 0), l.canvas), std::min(r.width(), r.height()) * e.shadow,
               {clip});
  p.save();
  p.setClipPath(clip, Qt::IntersectClip);
  // Cover the bubble: crop the picture to the bubble's shape around its centre.
  const double s = std::max(r.width() / cam.width(), r.height() / cam.height());
  // A 1280 by 720 picture in a 200 by 200 bubble gives s = 0.278 and a source square of 720 by 720
  // starting at x = 280.
  const QRectF src((cam.width() - r.width() / s) / 2, (cam.height() - r.height() / s) / 2,
                   r.width() / s, r.height() / s);
  if (e.mirror) {
    p.translate(r.center());
    p.scale(-1, 1);
    p.translate(-r.center());
  }
  p.drawImage(r, cam, src);
  p.restore();
}

// Both halves paint in the canvas's coordinates, clipped to it, smoothly.
struct CanvasPainting {
  CanvasPainting(QPainter& painter, const QSizeF& canvas) : p(painter)
  {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Replaces the caller's clip rather than narrowing it; the destructor's restore brings it
    // back, so the object must outlive the painting.
    p.setClipRect(QRectF(QPointF(0, 0), canvas), Qt::ReplaceClip);
  }
  ~CanvasPainting() { p.restore(); }
  QPainter& p;
};

QSize sourceSizeOf(const QImage& frame, const RenderAssets& assets)
{
  return assets.sourceSize.isValid() ? assets.sourceSize : frame.size();
}

struct ZoomAt {
  double zoom = 1.0;
  QPointF focus;
};

ZoomAt zoomAt(const RenderAssets& assets, double time, const QSize& S, const QRectF& content)
{
  const double sw = S.width(), sh = S.height();
  // The focus is relative to the content's top-left corner. A 960-wide crop of a 1920-wide source
  // gives zoom 2; a crop within half a pixel of the full width counts as no zoom.
  ZoomAt z{1.0, QPointF(content.width() / 2, content.height() / 2)};
  if (!assets.zoomPath.isEmpty() && sw > 0 && sh > 0) {
    const QRectF crop = zoomRectAt(assets.zoomPath, time, sw, sh);
    if (crop.width() > 0 && crop.width() < sw - 0.5) {
      z.zoom = sw / crop.width();
      z.focus = QPointF(crop.center().x() * content.width() / sw,
                        crop.center().y() * content.height() / sh);
    }
  }
  return z;
}

}  // namespace

bool backgroundFollowsFrame(const VideoProject& project, const RenderAssets& assets)
{
  // In this case renderFrameBackground blurs the current video frame, so its result cannot be
  // reused for another frame.
  return project.bg.type == BackgroundType::Blurred && assets.blurSource.isNull();
}

void renderFrameBackground(QPainter& p, const QImage& frame, const VideoProject& project,
                           const RenderAssets& assets)
{
  const FrameLayout l = frameLayout(sourceSizeOf(frame, assets), project);
  const CanvasPainting painting(p, l.canvas);
  const QRectF canvas(QPointF(0, 0), l.canvas);
  const QRectF& content = l.content;
  if (l.hasBackground) {
    QPainterPath framePath;
    framePath.addRoundedRect(content, l.radius, l.radius);
    fillBackground(p, canvas, project.bg, assets.backgroundImage,
                   assets.blurSource.isNull() ? frame : assets.blurSource,
                   assets.generatedBackground);
    drawShadow(p, canvas, l.shadow, {framePath});
  } else if (std::abs(l.canvas.height() - content.height()) > 0.5 ||
             std::abs(l.canvas.width() - content.width()) > 0.5) {
    // Without a background, the bars left by a canvas of another size than the content are painted
    // black; differences up to half a pixel are left alone.
    p.fillRect(canvas, Qt::black);
  }
}

void renderFrameContent(QPainter& p, const QImage& frame, double time,
                        const VideoProject& project, const RenderAssets& assets,
                        const QImage& cameraFrame)
{
  const QSize S = sourceSizeOf(frame, assets);
  const FrameLayout l = frameLayout(S, project);
  const CanvasPainting painting(p, l.canvas);
  const QRectF& content = l.content;

  const ZoomAt za = zoomAt(assets, time, S, content);
  const double zoom = za.zoom;
  const QPointF focus = za.focus;
  const QRectF Z = zoomedRect(content, focus.x(), focus.y(), zoom);
  QTransform T;
  if (zoom > 1.0001) {
    const QPointF anchor = content.topLeft() + focus;
    // The calls apply to a point in reverse order: move the focus to the origin, scale, move to
    // the content's centre. With content from 0 to 1000, focus 250 and zoom 2, point 300 lands on
    // 600. This must agree with Z, or the overlays drift off the picture.
    T.translate(content.center().x(), content.center().y());
    T.scale(zoom, zoom);
    T.translate(-anchor.x(), -anchor.y());
  }

  if (!frame.isNull()) {
    p.save();
    QPainterPath videoClip;
    videoClip.addRoundedRect(Z, l.radius * zoom, l.radius * zoom);
    p.setClipPath(videoClip, Qt::IntersectClip);
    p.drawImage(Z, frame);
    p.restore();
  }

  if (assets.tracks && S.width() > 0 && S.height() > 0) {
    OverlayFrame of{l, QSizeF(S), zoom, T, Z, time};
    drawCursorLayer(p, of, *assets.tracks, project.cursor);
    if (project.keys.show && !assets.tracks->keys.isEmpty()) {
      KeyCaptionReplay local;
      KeyCaptionReplay& replay = assets.keyReplay ? *assets.keyReplay : local;
      drawKeyCaptions(p, l, replay.heldAt(*assets.tracks, time), project.keys);
    }
  }

  // Uses the plain layout, so the bubble neither moves nor grows with the zoom.
  drawCamera(p, cameraFrame, time, project, l);
}

void renderFrame(QPainter& p, const QImage& frame, double time, const VideoProject& project,
                 const RenderAssets& assets, const QImage& cameraFrame)
{
  renderFrameBackground(p, frame, project, assets);
  renderFrameContent(p, frame, time, project, assets, cameraFrame);
}

bool rendersFrameUnchanged(const QImage& frame, double time, const VideoProject& project,
                           const RenderAssets& assets, const QImage& cameraFrame)
{
  if (frame.isNull()) return false;
  const QSize S = sourceSizeOf(frame, assets);
  // The canvas is evened for the encoder: an odd frame is painted onto a larger or smaller one.
  if (S != frame.size() || outputSize(S, project) != S) return false;
  const FrameLayout l = frameLayout(S, project);
  if (l.hasBackground || l.canvas != QSizeF(S) || l.content != QRectF(QPointF(0, 0), l.canvas))
    return false;
  if (zoomAt(assets, time, S, l.content).zoom > 1.0001) return false;
  if (assets.tracks) {
    // Asks only whether events exist, not whether the pointer shows at this moment, so the answer
    // errs towards false.
    if (project.cursor.show && !assets.tracks->mouse.isEmpty()) return false;
    if (project.keys.show && !assets.tracks->keys.isEmpty()) return false;
  }
  return cameraFrame.isNull() || !cameraEffectsAt(project, time).show;
}

QImage renderFrameImage(const QImage& frame, double time, const VideoProject& project,
                        const RenderAssets& assets, const QImage& cameraFrame)
{
  const QSize S = assets.sourceSize.isValid() ? assets.sourceSize : frame.size();
  QImage out(outputSize(S, project), QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, and renderFrameBackground may paint nothing, so the
  // fill gives a defined start.
  out.fill(Qt::black);
  QPainter p(&out);
  renderFrame(p, frame, time, project, assets, cameraFrame);
  return out;
}

}  // namespace dravik::edit
