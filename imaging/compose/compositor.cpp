/*
 * Turns a document and its layout into pixels, either through a caller's QPainter or through one
 * opened on a new image. The outlines derived from the layout cut the shadow and clip the
 * pictures, so the order of frames and outlines has to agree. Two caches outlive a call: the last
 * blurred picture of each thread, and a shadow table shared by all threads under a mutex.
 * Annotations come last and work from a flattened picture of the base and its stitched items,
 * which the caller may lend to save making it.
 */
#include "imaging/compose/compositor.h"

#include "annotation/annotationeditor.h"
#include "annotation/mosaiccache.h"
#include "annotation/shapepaintcontext.h"
#include "imaging/boxblur.h"
#include "imaging/smarteraser.h"

#include <QPainter>

#include <cmath>
#include <memory>
#include <mutex>

namespace dravik::edit {
namespace {
constexpr int kBlurSide = 320;
constexpr int kShadowSide = 600;
// The insert that finds more entries than this empties the table first, so it can reach 25
// entries.
constexpr int kShadowCacheLimit = 24;
const QColor kDarkFill(30, 30, 30);

// The last blur made on a thread; key is the cacheKey of the source picture, not of the result.
struct BlurEntry {
  qint64 key = 0;
  double sigma = -1.0;
  QImage image;
};

// One table for the process, reached from the GUI thread and from export threads; a plain
// mutex (not a reader-writer lock: lookups are as cheap as the lock itself).
struct ShadowCache {
  std::mutex mutex;
  QHash<ShadowKey, ShadowImage> table;
};

ShadowCache& shadowCache()
{
  // A function-local static is initialised once even when several threads arrive together.
  static ShadowCache cache;
  return cache;
}

ShadowKey keyOf(const QPainterPath& outline, double blur)
{
  const QRectF b = outline.boundingRect();
  ShadowKey key;
  key.width = int(std::lround(b.width()));
  key.height = int(std::lround(b.height()));
  // A corner counts as cut when the point half a pixel inside it lies outside the outline. With
  // radius 10 that point is about 13.4 from the arc's centre, so the corner is cut.
  key.cutTopLeft = !outline.contains(b.topLeft() + QPointF(0.5, 0.5));
  key.cutTopRight = !outline.contains(b.topRight() + QPointF(-0.5, 0.5));
  key.cutBottomLeft = !outline.contains(b.bottomLeft() + QPointF(0.5, -0.5));
  key.cutBottomRight = !outline.contains(b.bottomRight() + QPointF(-0.5, -0.5));
  key.blurTenths = int(std::lround(blur * 10));
  return key;
}

QPainterPath unionOf(const QList<QPainterPath>& paths, int count)
{
  QPainterPath all;
  for (int i = 0; i < count && i < paths.size(); ++i) all = all.united(paths.at(i));
  return all;
}
}  // namespace

size_t qHash(const ShadowKey& k, size_t seed)
{
  return qHashMulti(seed, k.width, k.height, k.cutTopLeft, k.cutTopRight, k.cutBottomLeft,
                    k.cutBottomRight, k.blurTenths);
}

// Fills the rect completely, keeping proportions, by taking the larger of the two scales and
// cropping the picture evenly about its centre. A 400x200 picture in a 100x100 rect gets scale
// 0.5, so its middle 200x200 is drawn, starting at x = 100.
void drawImageCover(QPainter& painter, const QImage& image, const QRectF& rect)
{
  if (image.isNull() || rect.isEmpty()) return;
  const double s = std::max(rect.height() / image.height(), rect.width() / image.width());
  const QSizeF source(rect.width() / s, rect.height() / s);
  const QRectF sourceRect(QPointF((image.width() - source.width()) / 2,
                                  (image.height() - source.height()) / 2),
                          source);
  painter.drawImage(rect, image, sourceRect);
}

// Returns the picture itself when there is nothing to blur, which the negated test also does for a
// NaN sigma. The single thread-local entry needs no lock; alternating between two pictures on one
// thread blurs again each time. A null result never counts as a hit, so a failed blur is retried.
QImage cachedBlur(const QImage& image, double sigma)
{
  if (image.isNull() || !(sigma > 0)) return image;
  thread_local BlurEntry entry;
  if (entry.key == image.cacheKey() && entry.sigma == sigma && !entry.image.isNull())
    return entry.image;
  entry.image = blurDownscaled(image, sigma, kBlurSide);
  entry.key = image.cacheKey();
  entry.sigma = sigma;
  return entry.image;
}

void fillBackground(QPainter& painter, const QRectF& rect, const BackgroundSettings& settings,
                    const QImage& backgroundImage, const QImage& blurSource,
                    const QImage& generated)
{
  painter.save();
  painter.setClipRect(rect, Qt::ReplaceClip);
  painter.setPen(Qt::NoPen);
  // The dark fill shows through transparent pixels, and it is all that remains when the picture is
  // null, since drawImageCover then returns without drawing.
  const auto darkThenCover = [&](const QImage& picture) {
    painter.fillRect(rect, kDarkFill);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    drawImageCover(painter, cachedBlur(picture, settings.bgBlur), rect);
  };
  switch (settings.type) {
    case BackgroundType::Transparent: break;
    case BackgroundType::Color: painter.fillRect(rect, QColor(settings.color)); break;
    case BackgroundType::Image: darkThenCover(backgroundImage); break;
    case BackgroundType::Blurred: darkThenCover(blurSource); break;
    case BackgroundType::Generated: darkThenCover(generated); break;
  }
  painter.restore();
}

// Looks the shadow up by key, or draws the outline in black on a canvas widened by the margin and
// blurs it. Large shadows are made small and stretched when drawn. For a 1000x500 outline with
// blur 8.4 the margin is 26, the padded size 1052x552 and the scale about 0.57, giving a canvas of
// about 600x315. A null image means failure and is not stored, so a later call tries again.
ShadowImage shadowImage(const QPainterPath& outline, double blur)
{
  const ShadowKey key = keyOf(outline, blur);
  ShadowCache& cache = shadowCache();
  {
    const std::lock_guard<std::mutex> lock(cache.mutex);
    const auto it = cache.table.constFind(key);
    if (it != cache.table.cend()) return it.value();
  }
  // Drawn outside the lock: another thread may draw the same picture meanwhile, and the first
  // to store it wins; both are equal.
  const QRectF b = outline.boundingRect();
  // Three times the blur leaves room for the shadow to fade out instead of ending at the canvas
  // edge.
  const double m = std::ceil(3 * blur);
  const double pw = b.width() + 2 * m;
  const double ph = b.height() + 2 * m;
  const double k = std::min(kShadowSide / std::max(pw, ph), 1.0);
  ShadowImage shadow;
  QImage canvas(std::max(int(std::ceil(pw * k)), 1), std::max(int(std::ceil(ph * k)), 1),
                QImage::Format_ARGB32_Premultiplied);
  if (canvas.isNull()) return shadow;
  canvas.fill(Qt::transparent);
  {
    // The inner scope ends this painter before the blur reads the canvas.
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(k, k);
    p.translate(m - b.left(), m - b.top());
    p.setPen(Qt::NoPen);
    p.fillPath(outline, Qt::black);
  }
  // The blur shrinks with the canvas, so that stretching the result back restores the intended
  // softness.
  shadow.image = boxBlur(canvas, blur * k);
  shadow.scale = k;
  shadow.margin = m;
  if (shadow.image.isNull()) return shadow;
  const std::lock_guard<std::mutex> lock(cache.mutex);
  const auto it = cache.table.constFind(key);
  if (it != cache.table.cend()) return it.value();
  // Callers hold their own QImage handles, so emptying the table leaves shadows already handed out
  // intact.
  if (cache.table.size() > kShadowCacheLimit) cache.table.clear();
  cache.table.insert(key, shadow);
  return shadow;
}

int shadowCacheSize()
{
  ShadowCache& cache = shadowCache();
  const std::lock_guard<std::mutex> lock(cache.mutex);
  return int(cache.table.size());
}

void clearShadowCache()
{
  ShadowCache& cache = shadowCache();
  const std::lock_guard<std::mutex> lock(cache.mutex);
  cache.table.clear();
}

// Softness and downward shift both follow from size: 20 gives a blur of 8.4 and a shift of 2. The
// clip reaches one rect width and height beyond each side, minus the outlines, and replaces any
// clip the caller had set.
void drawShadow(QPainter& painter, const QRectF& rect, double size,
                const QList<QPainterPath>& outlines)
{
  if (!(size > 0)) return;
  const double blur = 0.42 * size;
  const double down = 0.1 * size;
  painter.save();
  QPainterPath area;
  area.addRect(rect.adjusted(-rect.width(), -rect.height(), rect.width(), rect.height()));
  // The shadow never darkens the inside of a frame, so a see-through picture shows none.
  area = area.subtracted(unionOf(outlines, int(outlines.size())));
  painter.setClipPath(area, Qt::ReplaceClip);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.setOpacity(4.0 / 15.0);
  for (const QPainterPath& outline : outlines) {
    const ShadowImage shadow = shadowImage(outline, blur);
    if (shadow.image.isNull()) continue;
    const QRectF b = outline.boundingRect();
    // The margin comes from the stored entry, because the picture was drawn with that margin; the
    // target rect must match it or the shadow would be stretched.
    const double m = shadow.margin;
    painter.drawImage(QRectF(b.left() - m, b.top() - m + down, b.width() + 2 * m,
                             b.height() + 2 * m),
                      shadow.image);
  }
  painter.restore();
}

void drawComposition(QPainter& painter, const EditDocument& doc, const EditLayout& layout,
                     const QImage& generated, const AnnotationEditor* annotations,
                     const ComposeOptions& options)
{
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  const QList<QPainterPath> outlines = framePaths(layout);

  if (layout.hasBackground && options.drawBackground) {
    fillBackground(painter, layout.canvasRect, doc.background, doc.backgroundImage,
                   doc.blurSource.isNull() ? doc.image : doc.blurSource, generated);
    drawShadow(painter, layout.canvasRect, layout.shadowSize, outlines);
  }

  // Must match the frame order of computeLayout: the base image's sections, or one frame for the
  // whole image, then the items, so item i has outline baseCount + i. framePaths may instead
  // return one outline for several frames, and indexing by item would then run past the list.
  const int baseCount = doc.sections.isEmpty() ? 1 : int(doc.sections.size());
  const bool singleBlock = layout.hasBackground && layout.frames.size() >= 2 &&
                           layout.cornerRadius > 0 && outlines.size() == 1;

  if (!doc.image.isNull()) {
    painter.save();
    if (layout.hasBackground || !doc.sections.isEmpty())
      painter.setClipPath(singleBlock ? outlines.first() : unionOf(outlines, baseCount),
                          Qt::IntersectClip);
    painter.drawImage(QPointF(0, 0), doc.image);
    painter.restore();
  }

  for (int i = 0; i < doc.items.size(); ++i) {
    const StitchItem& item = doc.items.at(i);
    painter.save();
    if (layout.hasBackground && !singleBlock && baseCount + i < outlines.size())
      painter.setClipPath(outlines.at(baseCount + i), Qt::IntersectClip);
    painter.drawImage(item.rect(), item.image);
    painter.restore();
  }

  if (annotations && !annotations->shapes().empty()) {
    // These locals outlive the paintShapes call below, since the context only holds pointers to
    // them. A lent stitchedBase has to come with its matching stitchOffset, the document position
    // of its top-left pixel; with an item at x = -100 that is -100.
    QImage madeBase;
    QPoint offset = options.stitchOffset;
    const QImage* source = options.stitchedBase;
    if (!source) {
      madeBase = stitchedImage(doc, &offset);
      source = &madeBase;
    }
    std::unique_ptr<MosaicCache> madeCache;
    MosaicCache* mosaic = options.mosaicCache;
    if (!mosaic) {
      madeCache = std::make_unique<MosaicCache>(*source);
      mosaic = madeCache.get();
    }
    std::unique_ptr<erase::SmartEraser> madeEraser;
    erase::SmartEraser* eraser = options.smartEraser;
    if (!eraser) {
      // Only smart-erase shapes read the eraser, and making one copies the whole picture.
      const QList<SmartEraseRegion> regions = annotations->smartEraseRegions(1.0, offset);
      // Regions are set only on an eraser made here; a lent one is used with whatever its owner
      // gave it.
      if (!regions.isEmpty()) {
        madeEraser = std::make_unique<erase::SmartEraser>(*source);
        madeEraser->setRegions(regions);
        eraser = madeEraser.get();
      }
    }
    ShapePaintContext context;
    context.mosaicCache = mosaic;
    context.smartEraser = eraser;
    context.sourceImage = source;
    context.offset = QPointF(offset);
    const RenderRectGuard guard(layout.contentRect);
    painter.save();
    // The limit is the content rectangle, not the frame outlines, so an annotation may cover a
    // rounded-off corner.
    painter.setClipRect(layout.contentRect, Qt::ReplaceClip);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    annotations->paintShapes(painter, context);
    painter.restore();
  }
  painter.restore();
}

// Sizes the image from the layout, then draws in document coordinates. The caller's annotations
// are read through toJson and painted from a private copy.
QImage renderDocument(const EditDocument& doc, const QImage& generated,
                      const AnnotationEditor* annotations)
{
  if (doc.image.isNull()) return QImage();
  const EditLayout layout = computeLayout(doc);
  const QSize size = canvasPixelSize(layout);
  QImage out(size, QImage::Format_ARGB32_Premultiplied);
  if (out.isNull()) return QImage();
  out.fill(Qt::transparent);
  QPainter painter(&out);
  // A canvas bounded below its document size is drawn scaled, whole.
  const double k = canvasPixelScale(layout);
  // Scaling comes before the translation so that the canvas origin is still given in document
  // units. A 20000x10000 canvas around a smaller base image gets k = 0.8192 and fills 16384x8192
  // pixels.
  if (k > 0 && k < 1) painter.scale(k, k);
  painter.translate(-layout.canvasRect.topLeft());
  std::unique_ptr<AnnotationEditor> copy;
  if (annotations) {
    copy = std::make_unique<AnnotationEditor>();
    copy->restore(annotations->toJson(), QStringLiteral("{}"), {}, 0);
  }
  drawComposition(painter, doc, layout, generated, copy.get());
  // The painter has to finish before its image is returned.
  painter.end();
  return out;
}

}  // namespace dravik::edit
