/*
 * Composes the edited frame inside the widget and turns drags on it into signals in project terms.
 * The setters store what is shown and ask for a repaint; paintEvent fits the canvas through
 * frameRect, draws the cached still layer and then the moving content. zoomRect and overlayRect
 * map project positions to widget pixels with the same fit, and the mouse handlers run that
 * mapping backwards. The project is only read here, so a dragged outline moves once the receiver
 * has changed the project and the canvas repaints.
 */
#include "video/videocanvas.h"

#include "imaging/backgroundjson.h"
#include "ui/kit/painthelpers.h"
#include "imaging/compose/canvasbackdrop.h"
#include "videomodel/framelayout.h"
#include "videomodel/lanes.h"
#include "videomodel/renderframe.h"

#include <QDataStream>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace dravik::ui {

VideoCanvas::VideoCanvas(QWidget* parent) : QWidget(parent), m_theme(lightTheme())
{
  setMinimumSize(320, 200);
  // Tracking delivers moves with no button held, which the open hand over a draggable overlay
  // depends on.
  setMouseTracking(true);
}

void VideoCanvas::setTheme(const Theme& theme)
{
  m_theme = theme;
  // The counter stands for the theme in stillLayer's key, so the cached layer is drawn again after
  // a theme change.
  ++m_themeGeneration;
  update();
}

void VideoCanvas::setSource(const edit::VideoProject* project, const edit::RenderAssets* assets)
{
  m_project = project;
  m_assets = assets;
  update();
}

void VideoCanvas::setFrame(const QImage& frame, double timeMs)
{
  m_frame = frame;
  m_frameTime = timeMs;
  update();
}

void VideoCanvas::setCameraFrame(const QImage& frame)
{
  m_cameraFrame = frame;
  update();
}

void VideoCanvas::setSelectedZoom(int index)
{
  m_selectedZoom = index;
  update();
}

void VideoCanvas::setDragTarget(DragTarget target)
{
  m_target = target;
  setCursor(Qt::ArrowCursor);
  update();
}

bool VideoCanvas::hasSelectedZoom() const
{
  // The index is checked at each use, not when it is set, because the segment list belongs to the
  // project and may shrink in the meantime. -1 means no selection.
  return m_project && m_selectedZoom >= 0 && m_selectedZoom < m_project->zoom.segments.size();
}

QRectF VideoCanvas::frameRect() const
{
  if (!m_project || !m_assets || !m_assets->sourceSize.isValid() || m_assets->sourceSize.isEmpty())
    return {};
  const QSizeF canvas = edit::frameLayout(m_assets->sourceSize, *m_project).canvas;
  if (canvas.isEmpty()) return {};
  // The canvas is fitted into the widget less 28 pixels on each side and centred. A 1920 by 1080
  // canvas in a 1056 by 656 widget has 1000 by 600 to fill: the width decides, s is about 0.52,
  // and the result is 1000 by 562.5 at 28,46.75.
  const QRectF inset = QRectF(rect()).adjusted(28, 28, -28, -28);
  const double s = std::min(inset.width() / canvas.width(), inset.height() / canvas.height());
  if (s <= 0) return {};
  const QSizeF size = canvas * s;
  return {inset.center().x() - size.width() / 2, inset.center().y() - size.height() / 2,
          size.width(), size.height()};
}

double VideoCanvas::canvasScale() const
{
  const QRectF frame = frameRect();
  if (frame.isEmpty()) return 0;
  return frame.width() / edit::frameLayout(m_assets->sourceSize, *m_project).canvas.width();
}

QRectF VideoCanvas::zoomRect() const
{
  const QRectF frame = frameRect();
  if (frame.isEmpty() || !hasSelectedZoom()) return {};
  const edit::FrameLayout layout = edit::frameLayout(m_assets->sourceSize, *m_project);
  const QRectF c = layout.content;
  const double W = m_assets->sourceSize.width();
  const double H = m_assets->sourceSize.height();
  const double s = frame.width() / layout.canvas.width();
  const edit::ZoomSegment& z = m_project->zoom.segments.at(m_selectedZoom);
  // A segment is stored in source pixels, so it passes through the content rectangle before the
  // widget scale. With a source 1920 wide, content at left 100 and 960 wide, and s 0.5, x 480
  // becomes 340 on the canvas and 170 pixels from the frame's left.
  return {frame.left() + (c.left() + z.x * c.width() / W) * s,
          frame.top() + (c.top() + z.y * c.height() / H) * s, z.w * c.width() / W * s,
          z.h * c.height() / H * s};
}

// Gives the outline of the camera bubble or key captions in widget pixels. It is empty when the
// chosen target has nothing to show, and the mouse handlers rely on that to refuse a drag. The
// camera's settings are read at the frame's time, so its outline can change as the video plays.
QRectF VideoCanvas::overlayRect() const
{
  const QRectF frame = frameRect();
  if (!m_project || !m_assets || m_target == DragNone || frame.isEmpty()) return {};
  const edit::FrameLayout layout = edit::frameLayout(m_assets->sourceSize, *m_project);
  QRectF r;
  if (m_target == DragCamera) {
    const video::CameraEffects camera = edit::cameraEffectsAt(*m_project, m_frameTime);
    if (m_cameraFrame.isNull() || !camera.show) return {};
    const double aspect =
        m_cameraFrame.height() < 1 ? 1.0 : double(m_cameraFrame.width()) / m_cameraFrame.height();
    r = edit::cameraBubbleRect(layout.canvas, camera, aspect);
  } else {
    if (!m_project->keys.show || !m_assets->tracks || m_assets->tracks->keys.isEmpty()) return {};
    const QSizeF box = edit::keyCaptionNominalSize(layout.canvas, m_project->keys);
    const QPointF topLeft =
        edit::placeInCanvas(layout.canvas.width(), layout.canvas.height(), box.width(),
                            box.height(), m_project->keys.fx, m_project->keys.fy);
    r = QRectF(topLeft, box);
  }
  const double s = frame.width() / layout.canvas.width();
  return {frame.left() + r.left() * s, frame.top() + r.top() * s, r.width() * s, r.height() * s};
}

QImage VideoCanvas::renderScaled(double scale) const
{
  if (!m_project || !m_assets || m_frame.isNull()) return {};
  const QSize out = edit::outputSize(m_assets->sourceSize, *m_project);
  const QSize size(int(out.width() * scale), int(out.height() * scale));
  if (size.isEmpty()) return {};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  QPainter p(&image);
  // The size was cut to whole pixels, so the scale is taken from the real image size on each axis;
  // otherwise a thin strip could stay uncovered or be cut off.
  p.scale(double(size.width()) / out.width(), double(size.height()) / out.height());
  edit::renderFrame(p, m_frame, m_frameTime, *m_project, *m_assets, m_cameraFrame);
  return image;
}

QImage VideoCanvas::thumbnail(int maxSide) const
{
  if (!m_project || !m_assets || m_frame.isNull() || maxSide <= 0) return {};
  const QSize out = edit::outputSize(m_assets->sourceSize, *m_project);
  const int larger = std::max(out.width(), out.height());
  if (larger <= 0) return {};
  // The limit of 1.0 keeps a small video from being enlarged: 1920 by 1080 with maxSide 320 is
  // scaled by one sixth, 200 by 100 is left as it is.
  return renderScaled(std::min(1.0, double(maxSide) / larger));
}

// Returns the cached layer while its key is unchanged. Whatever the drawing below reads must be
// part of the key, or an old picture stays on screen. With a background, project and assets must
// be set; paintEvent ensures this by stopping at an empty frame.
const QImage& VideoCanvas::stillLayer(const QRectF& frame, bool withBackground)
{
  const qreal dpr = devicePixelRatioF();
  QByteArray key;
  {
    QDataStream out(&key, QIODevice::WriteOnly);
    out << size() << dpr << frame << m_themeGeneration << withBackground;
    if (withBackground) {
      out << QJsonDocument(edit::backgroundToJson(m_project->bg)).toJson(QJsonDocument::Compact)
          << m_assets->sourceSize << m_assets->backgroundImage.cacheKey()
          << m_assets->blurSource.cacheKey() << m_assets->generatedBackground.cacheKey();
    }
  }
  if (key == m_stillKey && !m_still.isNull()) return m_still;
  m_stillKey = key;
  // The image holds device pixels while its painter works in widget units: at a ratio of 1.5, a
  // 1000 by 600 widget gets 1500 by 900.
  m_still = QImage((QSizeF(size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
  m_still.setDevicePixelRatio(dpr);
  m_still.fill(Qt::transparent);
  QPainter p(&m_still);
  const QPainterPath outline = paintCanvasBackdrop(p, rect(), m_theme, 0);
  p.setClipPath(outline);
  paintSoftShadow(&p, frame, 0, 28, 6, QColor(0, 0, 0, m_theme.dark ? 120 : 52));
  if (withBackground) {
    p.translate(frame.topLeft());
    const QSizeF canvas = edit::frameLayout(m_assets->sourceSize, *m_project).canvas;
    p.scale(frame.width() / canvas.width(), frame.width() / canvas.width());
    edit::renderFrameBackground(p, m_frame, *m_project, *m_assets);
  }
  return m_still;
}

void VideoCanvas::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  const QRectF frame = frameRect();
  if (frame.isEmpty() || m_frame.isNull()) {
    paintCanvasBackdrop(p, rect(), m_theme, 0);
    if (!frame.isEmpty()) {
      p.setPen(m_theme.studioTextSecondary);
      p.drawText(rect(), Qt::AlignCenter, tr("加载中…"));
    }
    return;
  }
  // A background that depends on the video frame cannot be cached, so it is drawn below at each
  // repaint instead.
  const bool stillBackground = !edit::backgroundFollowsFrame(*m_project, *m_assets);
  p.drawImage(QPointF(0, 0), stillLayer(frame, stillBackground));
  const edit::FrameLayout layout = edit::frameLayout(m_assets->sourceSize, *m_project);
  p.save();
  p.translate(frame.topLeft());
  const double s = frame.width() / layout.canvas.width();
  p.scale(s, s);
  // While a zoom segment's focus is edited the whole unzoomed frame shows, with its crop.
  edit::RenderAssets unzoomed;
  if (hasSelectedZoom()) {
    unzoomed = *m_assets;
    // The assets belong to the owner and are const here, so the zoom path is emptied in a copy.
    unzoomed.zoomPath = edit::ZoomPath();
  }
  const edit::RenderAssets& assets = hasSelectedZoom() ? unzoomed : *m_assets;
  if (!stillBackground) edit::renderFrameBackground(p, m_frame, *m_project, assets);
  edit::renderFrameContent(p, m_frame, m_frameTime, *m_project, assets, m_cameraFrame);
  p.restore();

  QColor border = m_theme.studioText;
  border.setAlphaF(0.1f);
  p.setPen(QPen(border, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(frame.adjusted(-0.5, -0.5, 0.5, 0.5));
  p.setRenderHint(QPainter::Antialiasing);
  if (m_target != DragNone) {
    const QRectF overlay = overlayRect();
    if (!overlay.isEmpty()) {
      p.setPen(QPen(QColor(0, 125, 255), 1.5, Qt::DashLine));
      p.drawRect(overlay.adjusted(-2, -2, 2, 2));
    }
  }
  if (hasSelectedZoom()) {
    p.setPen(QPen(QColor(0, 125, 255), 2, Qt::DashLine));
    p.setBrush(QColor(0, 125, 255, 28));
    p.drawRect(zoomRect());
  }
}

void VideoCanvas::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton) return;
  const QPointF pos = event->position();
  // A selected zoom segment takes the press for itself; the overlay can be dragged only when none
  // is selected.
  if (m_target != DragNone && m_selectedZoom < 0) {
    const QRectF overlay = overlayRect();
    if (!overlay.isEmpty() && overlay.adjusted(-6, -6, 6, 6).contains(pos)) {
      m_overlayDragging = true;
      m_overlayGrab = pos - overlay.topLeft();
      setCursor(Qt::ClosedHandCursor);
      return;
    }
  }
  if (hasSelectedZoom()) {
    const QRectF zoom = zoomRect();
    // Grabbed inside the outline, the focus keeps its distance to the pointer and does not jump. A
    // press outside gives no offset, so the focus centre goes straight to the pointer.
    m_focusGrab = zoom.contains(pos) ? zoom.center() - pos : QPointF();
    m_focusDragging = true;
    dragFocusTo(pos);
  }
}

// Undoes zoomRect's mapping for the centre point and reports it in source pixels, without limiting
// it to the picture. With frame left 28, s 0.5, content left 100 and 960 wide, and a source 1920
// wide, a centre at 198 is 340 on the canvas and 480 in the source.
void VideoCanvas::dragFocusTo(const QPointF& pointer)
{
  const QRectF frame = frameRect();
  if (frame.isEmpty() || !hasSelectedZoom()) return;
  const edit::FrameLayout layout = edit::frameLayout(m_assets->sourceSize, *m_project);
  const double s = frame.width() / layout.canvas.width();
  const QPointF centre = pointer + m_focusGrab;
  const double cx = (centre.x() - frame.left()) / s;
  const double cy = (centre.y() - frame.top()) / s;
  const QRectF c = layout.content;
  const double x = (cx - c.left()) * m_assets->sourceSize.width() / c.width();
  const double y = (cy - c.top()) * m_assets->sourceSize.height() / c.height();
  emit focusDragged(m_selectedZoom, x, y, false);
}

void VideoCanvas::mouseMoveEvent(QMouseEvent* event)
{
  const QPointF pos = event->position();
  if (m_overlayDragging) {
    const QRectF frame = frameRect();
    const QRectF overlay = overlayRect();
    if (frame.isEmpty() || overlay.isEmpty()) return;
    const edit::FrameLayout layout = edit::frameLayout(m_assets->sourceSize, *m_project);
    const double s = frame.width() / layout.canvas.width();
    // The grab offset is removed before dividing by the scale, since both it and the pointer are
    // in widget pixels while relativePlacement gets canvas units.
    const QPointF topLeft = (pos - m_overlayGrab - frame.topLeft()) / s;
    const QPointF rel =
        edit::relativePlacement(layout.canvas.width(), layout.canvas.height(), overlay.width() / s,
                                overlay.height() / s, topLeft.x(), topLeft.y());
    emit overlayMoved(m_target, rel.x(), rel.y(), false);
    return;
  }
  if (m_target != DragNone && !m_focusDragging) {
    const QRectF overlay = overlayRect();
    setCursor(!overlay.isEmpty() && overlay.adjusted(-6, -6, 6, 6).contains(pos)
                  ? Qt::OpenHandCursor
                  : Qt::ArrowCursor);
  }
  if (m_focusDragging && hasSelectedZoom()) dragFocusTo(pos);
}

void VideoCanvas::mouseReleaseEvent(QMouseEvent* event)
{
  if (m_overlayDragging) {
    m_overlayDragging = false;
    setCursor(Qt::OpenHandCursor);
    // The moves have already reported the position. This signal marks the end of the drag, and its
    // -1 values are no position to store.
    emit overlayMoved(m_target, -1.0, -1.0, true);
    return;
  }
  if (m_focusDragging) {
    if (hasSelectedZoom()) dragFocusTo(event->position());
    m_focusDragging = false;
    // The line above the reset has sent the last position as an unfinished drag; the zeros here
    // only accompany the finished flag. The signal is sent even if the segment has gone, so the
    // receiver still learns that the drag ended.
    emit focusDragged(m_selectedZoom, 0.0, 0.0, true);
  }
}

}  // namespace dravik::ui
