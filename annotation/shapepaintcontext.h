#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

class QImage;

namespace dravik {
namespace erase {
class SmartEraser;
}

class MosaicCache;
class SpotlightShape;

// What a shape may need of the image beneath it while it paints. Owns nothing: every pointee
// belongs to the caller and outlives the paint call; any pointer may be null.
struct ShapePaintContext {
  MosaicCache* mosaicCache = nullptr;
  erase::SmartEraser* smartEraser = nullptr;
  const QImage* sourceImage = nullptr;
  // Logical position of the source image's top-left pixel in the painter's coordinates.
  QPointF offset;
  // Every spotlight of the document, so that they dim the image once between them.
  const QList<SpotlightShape*>* spotlights = nullptr;
};

// The logical rect of the output being produced right now (the overlay's selection, a rendered
// crop). Kept per thread: a history render on a worker must not see, or move, the rect that the
// GUI thread is painting with.
QRectF currentRenderRect();
void setCurrentRenderRect(const QRectF& rect);

// Installs a render rect for a scope and puts the previous one back at its end.
class RenderRectGuard {
 public:
  explicit RenderRectGuard(const QRectF& rect);
  ~RenderRectGuard();
  RenderRectGuard(const RenderRectGuard&) = delete;
  RenderRectGuard& operator=(const RenderRectGuard&) = delete;

 private:
  QRectF m_previous;
};

}  // namespace dravik
