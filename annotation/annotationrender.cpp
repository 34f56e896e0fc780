/*
 * Cuts a logical rectangle out of an image and paints an editor's shapes over it. The rectangle is
 * first turned into whole device pixels, and that one pixel rectangle drives both the copy and the
 * painter's origin, so shapes and image stay aligned. Painting runs on a private editor filled
 * from the given editor's JSON.
 */
#include "annotation/annotationrender.h"

#include "annotation/annotationeditor.h"
#include "annotation/eraserbridge.h"
#include "annotation/mosaiccache.h"
#include "annotation/shapepaintcontext.h"

#include <QPainter>

#include <cmath>

namespace dravik {
namespace {
double ratioOf(const QImage& image)
{
  const double d = image.devicePixelRatio();
  return d > 0 ? d : 1.0;
}

int roundEdge(double v)
{
  return static_cast<int>(std::lround(std::clamp(v, -1.0e9, 1.0e9)));
}
}  // namespace

QRect pixelRectIn(const QImage& image, const QRectF& r)
{
  const double dpr = ratioOf(image);
  // Edges are rounded, not the size, so rectangles sharing a logical edge share a pixel edge. At
  // ratio 1.5, x 1 and width 3 give edges 2 and 6, four pixels.
  const int l = roundEdge(r.x() * dpr);
  const int t = roundEdge(r.y() * dpr);
  const int rr = roundEdge((r.x() + r.width()) * dpr);
  const int b = roundEdge((r.y() + r.height()) * dpr);
  const QRect px = QRect(QPoint(l, t), QPoint(rr - 1, b - 1)).normalized();
  return px.intersected(QRect(0, 0, image.width(), image.height()));
}

QImage renderAnnotatedCrop(const QImage& source, const QRectF& logicalRect,
                           const AnnotationEditor* editor)
{
  if (source.isNull()) return QImage();
  const QRect px = pixelRectIn(source, logicalRect);
  if (px.isEmpty()) return QImage();
  const double dpr = ratioOf(source);
  // Converting the fresh copy in place saves a second image of the crop's size.
  QImage crop = source.copy(px);
  crop.convertTo(QImage::Format_ARGB32_Premultiplied);
  // Ratio 1 keeps the painter in raw pixels; with the real ratio left on, the scale below would be
  // applied twice.
  crop.setDevicePixelRatio(1.0);

  if (editor && !editor->shapes().empty()) {
    AnnotationEditor copy;
    copy.restore(editor->toJson(), QStringLiteral("{}"), {}, 0);
    MosaicCache cache{QImage(source)};
    EraserPtr eraser = copy.hasSmartErase()
                           ? makeEraser(source, copy.smartEraseRegions(dpr, QPoint(0, 0)))
                           : EraserPtr();
    ShapePaintContext context;
    context.mosaicCache = &cache;
    context.smartEraser = eraser.get();
    context.sourceImage = &source;
    // Takes the pixel-aligned rect, not logicalRect, and lives until painting is done.
    const RenderRectGuard guard(
        QRectF(px.x() / dpr, px.y() / dpr, px.width() / dpr, px.height() / dpr));
    QPainter painter(&crop);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.scale(dpr, dpr);
    painter.translate(-px.x() / dpr, -px.y() / dpr);
    copy.paintShapes(painter, context);
    painter.end();
  }
  crop.setDevicePixelRatio(dpr);
  return crop;
}

}  // namespace dravik
