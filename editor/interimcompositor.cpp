/*
 * Lays out an edit document and paints it, for the screen or into a finished image. Geometry is in
 * document coordinates, with the base picture's top-left corner at (0, 0), so stitched items and
 * padding can reach negative positions. computeLayout derives the frames, content and canvas from
 * the document, drawComposition paints background, pictures and annotations in that order, and
 * renderDocument joins the two on a transparent image. The remaining functions flatten, turn,
 * mirror or crop pictures and return new images, leaving the document unchanged.
 */
#include "editor/interimcompositor.h"

#include "annotation/annotationeditor.h"
#include "annotation/mosaiccache.h"
#include "annotation/shapepaintcontext.h"
#include "imaging/smarteraser.h"

#include <QPainter>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <memory>

namespace dravik::edit::interim {

namespace {
QImage premultiplied(const QImage& image)
{
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void drawCover(QPainter& p, const QRectF& rect, const QImage& image)
{
  if (image.isNull() || rect.isEmpty()) return;
  // The larger scale fills the rectangle and the overhang is cut evenly from both sides. A 400x400
  // image in an 800x400 rectangle is scaled by 2, so its middle 400x200 strip is used.
  const double s = std::max(rect.height() / image.height(), rect.width() / image.width());
  QRectF src(0, 0, rect.width() / s, rect.height() / s);
  src.moveCenter(QRectF(image.rect()).center());
  p.drawImage(rect, image, src);
}
}  // namespace

double aspectRatioValue(const BackgroundSettings& settings)
{
  // "16:9" gives about 1.78. Text without exactly two numeric parts, or with a zero or negative
  // one, gives 0, which paddedCanvasSize takes as no fixed ratio.
  const QStringList parts = settings.aspectRatio.split(QLatin1Char(':'));
  if (parts.size() != 2) return 0.0;
  bool a = false, b = false;
  const double w = parts[0].toDouble(&a), h = parts[1].toDouble(&b);
  return a && b && w > 0 && h > 0 ? w / h : 0.0;
}

PaddedCanvas paddedCanvasSize(QSize imageSize, const BackgroundSettings& s)
{
  PaddedCanvas out;
  const double w = imageSize.width(), h = imageSize.height();
  if (!(w > 0 && h > 0)) return out;
  const double p = s.padding * 5.0;
  // The shorter side gets the plain padding and the longer side proportionally more, so the padded
  // canvas keeps the picture's proportions. For 800x400 and a padding of 4, p is 20, the margins
  // are 40 and 20, and the canvas is 880x440.
  const double ph = w > h ? p * w / h : p;
  const double pv = w > h ? p : p * h / w;
  double W = w + 2 * ph, H = h + 2 * pv;
  const double r = aspectRatioValue(s);
  // A fixed ratio only ever enlarges one side, so the padding is never cut: 880x440 at 1:1 becomes
  // 880x880.
  if (r > 0) {
    if (W / H > r)
      H = W / r;
    else
      W = H * r;
  }
  double x = (W - w) / 2, y = (H - h) / 2;
  using P = BackgroundPosition;
  // The offset starts centred, and each case overrides only the axes it pins to an edge. Custom
  // values are fractions of the free room: 0.25 of 80 free pixels puts the picture at 20.
  switch (s.position) {
    case P::TopLeft: x = 0; y = 0; break;
    case P::Top: y = 0; break;
    case P::TopRight: x = W - w; y = 0; break;
    case P::Left: x = 0; break;
    case P::Right: x = W - w; break;
    case P::BottomLeft: x = 0; y = H - h; break;
    case P::Bottom: y = H - h; break;
    case P::BottomRight: x = W - w; y = H - h; break;
    case P::Custom:
      x = std::clamp(s.customFX, 0.0, 1.0) * std::max(W - w, 0.0);
      y = std::clamp(s.customFY, 0.0, 1.0) * std::max(H - h, 0.0);
      break;
    default: break;
  }
  out.size = QSizeF(W, H);
  out.imageOffset = QPointF(x, y);
  return out;
}

EditLayout computeLayout(const EditDocument& doc)
{
  EditLayout l;
  const double w = doc.image.width(), h = doc.image.height();
  l.imageRect = QRectF(0, 0, w, h);
  l.frames = doc.sections.isEmpty() ? QList<QRectF>{l.imageRect} : doc.sections;
  QRectF u = l.imageRect;
  for (const QRectF& f : l.frames) u = u.united(f);
  for (const StitchItem& it : doc.items) {
    l.frames.append(it.rect());
    u = u.united(it.rect());
  }
  l.contentRect = u;
  l.hasBackground = doc.background.type != BackgroundType::Transparent && w > 0 && h > 0;
  if (l.hasBackground) {
    l.cornerRadius = doc.background.cornerRadius * 3.0;
    l.shadowSize = doc.background.shadowSize * 4.0;
    const PaddedCanvas P = paddedCanvasSize(doc.image.size(), doc.background);
    // The margins are worked out for the base picture alone, then laid around the union of all
    // pictures. With margins of 40, an item reaching x = 1000 beside an 800 wide picture gives a
    // canvas from -40 to 1040.
    l.canvasRect = QRectF(QPointF(u.left() - P.imageOffset.x(), u.top() - P.imageOffset.y()),
                          QPointF(u.right() + std::max(P.size.width() - P.imageOffset.x() - w, 0.0),
                                  u.bottom() +
                                      std::max(P.size.height() - P.imageOffset.y() - h, 0.0)));
  } else {
    l.canvasRect = u;
  }
  return l;
}

QSize canvasPixelSize(const EditLayout& l)
{
  return QSize(std::max(1, int(std::lround(l.canvasRect.width()))),
               std::max(1, int(std::lround(l.canvasRect.height()))));
}

// The offset is the document position of the result's top-left pixel: an item starting at x = -100
// makes its x -100. Without items the base picture is returned as it is, with a zero offset.
QImage stitchedImage(const EditDocument& doc, QPoint* offset)
{
  if (offset) *offset = QPoint();
  if (doc.image.isNull() || doc.items.isEmpty()) return doc.image;
  QRectF bounds(0, 0, doc.image.width(), doc.image.height());
  for (const StitchItem& it : doc.items) bounds = bounds.united(it.rect());
  const QRect a = bounds.toAlignedRect();
  QImage out(a.size(), QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QPointF o(-a.left(), -a.top());
  p.drawImage(o, doc.image);
  for (const StitchItem& it : doc.items) p.drawImage(it.rect().translated(o), it.image);
  p.end();
  if (offset) *offset = a.topLeft();
  return out;
}

int nextItemId(const EditDocument& doc)
{
  // One above the highest id in use, and 1 for an empty list. Ids 1 and 4 give 5; gaps are not
  // filled.
  int m = 0;
  for (const StitchItem& it : doc.items) m = std::max(m, it.id);
  return m + 1;
}

FlattenResult flattenStitch(const EditDocument& doc)
{
  FlattenResult r;
  if (doc.image.isNull()) return r;
  const QRectF I(0, 0, doc.image.width(), doc.image.height());
  const QList<QRectF> base = doc.sections.isEmpty() ? QList<QRectF>{I} : doc.sections;
  QRectF bounds = I;
  for (const QRectF& f : base) bounds = bounds.united(f);
  for (const StitchItem& it : doc.items) bounds = bounds.united(it.rect());
  // Rounds outwards, so that items at fractional positions are not cut at the edges.
  const QRect a = bounds.toAlignedRect();
  // The opposite sign to stitchedImage's offset: this one is added to a document position to find
  // it in the merged picture.
  r.offset = QPointF(-a.left(), -a.top());
  r.image = QImage(a.size(), QImage::Format_ARGB32_Premultiplied);
  r.image.fill(Qt::transparent);
  QPainter p(&r.image);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(r.offset, doc.image);
  for (const StitchItem& it : doc.items) p.drawImage(it.rect().translated(r.offset), it.image);
  p.end();
  // The old frames come first and the items after them, the same order as the frames in
  // computeLayout.
  for (const QRectF& f : base) r.rects.append(f.translated(r.offset));
  for (const StitchItem& it : doc.items) r.rects.append(it.rect().translated(r.offset));
  return r;
}

QImage rotateLeft(const QImage& image)
{
  if (image.isNull()) return image;
  // With y pointing down, a negative angle turns counterclockwise. A quarter turn maps whole
  // pixels to whole pixels, so no smoothing is needed.
  return premultiplied(image.transformed(QTransform().rotate(-90), Qt::FastTransformation));
}

QImage flipHorizontal(const QImage& image)
{
  if (image.isNull()) return image;
  return premultiplied(image.mirrored(true, false));
}

QImage cropImage(const QImage& image, const QRect& rect)
{
  const QRect r = rect.intersected(image.rect());
  if (image.isNull() || r.width() <= 0 || r.height() <= 0) return QImage();
  return premultiplied(image.copy(r));
}

void drawComposition(QPainter& p, const EditDocument& doc, const EditLayout& layout,
                     const QImage& generated, const AnnotationEditor* model,
                     const ComposeOptions& options)
{
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const double radius = layout.hasBackground ? layout.cornerRadius : 0.0;
  QPainterPath frames;
  for (const QRectF& f : layout.frames) {
    // The radius is held to half the frame's shorter side: a 100x30 frame asked for 24 gets 15.
    const double r = std::min(radius, std::min(f.width(), f.height()) / 2);
    frames.addRoundedRect(f, r, r);
  }
  if (layout.hasBackground && options.drawBackground) {
    p.save();
    p.setClipRect(layout.canvasRect);
    // Stays visible where the chosen background has no picture, since drawCover then draws
    // nothing.
    p.fillRect(layout.canvasRect, QColor(30, 30, 30));
    const BackgroundSettings& bg = doc.background;
    if (bg.type == BackgroundType::Color)
      p.fillRect(layout.canvasRect, QColor(bg.color));
    else if (bg.type == BackgroundType::Image)
      drawCover(p, layout.canvasRect, doc.backgroundImage);
    else if (bg.type == BackgroundType::Blurred)
      drawCover(p, layout.canvasRect, doc.blurSource.isNull() ? doc.image : doc.blurSource);
    else if (bg.type == BackgroundType::Generated)
      drawCover(p, layout.canvasRect, generated);
    if (layout.shadowSize > 0) {
      QPainterPath outside;
      outside.addRect(layout.canvasRect);
      // Keeps the shadow outside the frames, so it does not show through transparent parts of the
      // pictures. This clip replaces the one set above, which is why it is built from the canvas
      // rectangle.
      p.setClipPath(outside.subtracted(frames));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 0, 0, 70));
      p.drawPath(frames.translated(0, 0.1 * layout.shadowSize));
    }
    p.restore();
  }
  if (!doc.image.isNull()) {
    p.save();
    if (layout.hasBackground) p.setClipPath(frames, Qt::IntersectClip);
    p.drawImage(QPointF(0, 0), doc.image);
    for (const StitchItem& it : doc.items) p.drawImage(it.rect(), it.image);
    p.restore();
  }
  if (model && !model->shapes().empty()) {
    QPoint off = options.stitchOffset;
    QImage made;
    const QImage* source = options.stitchedBase;
    // A caller that passes its own stitched base has to pass the matching offset with it;
    // otherwise both are made here.
    if (!source) {
      made = stitchedImage(doc, &off);
      source = &made;
    }
    // Owns the temporary cache until the shapes are painted, as the context only holds a pointer
    // to it.
    std::unique_ptr<MosaicCache> mosaic;
    MosaicCache* mc = options.mosaicCache;
    if (!mc) {
      mosaic = std::make_unique<MosaicCache>(*source);
      mc = mosaic.get();
    }
    ShapePaintContext ctx;
    ctx.mosaicCache = mc;
    ctx.smartEraser = options.smartEraser;
    ctx.sourceImage = source;
    ctx.offset = QPointF(off);
    RenderRectGuard guard(layout.contentRect);
    p.save();
    p.setClipRect(layout.contentRect);
    p.setRenderHint(QPainter::TextAntialiasing);
    model->paintShapes(p, ctx);
    p.restore();
  }
  p.restore();
}

QImage renderDocument(const EditDocument& doc, const QImage& generated,
                      const AnnotationEditor* model)
{
  if (doc.image.isNull()) return QImage();
  const EditLayout layout = computeLayout(doc);
  QImage out(canvasPixelSize(layout), QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  QPainter p(&out);
  // Moves the canvas's top-left corner to pixel (0, 0); with a left margin of 40 the picture
  // starts at x = 40.
  p.translate(-layout.canvasRect.topLeft());
  std::unique_ptr<AnnotationEditor> copy;
  if (model) {
    copy = std::make_unique<AnnotationEditor>();
    // The shapes are painted from a separate editor restored from JSON, so the result depends on
    // what the model serializes, not on its live state.
    copy->restore(model->toJson(), QStringLiteral("{}"), {}, 0);
  }
  drawComposition(p, doc, layout, generated, copy.get(), ComposeOptions());
  p.end();
  return out;
}

}  // namespace dravik::edit::interim
