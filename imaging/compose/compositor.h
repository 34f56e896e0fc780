#pragma once

// Paints an edit document: the background (a colour, a blurred picture or a blurred generated
// image), a soft drop shadow outside the pictures' frames, the base image and the stitched
// images clipped to their rounded frames, and the annotations on top, cut at the content.
// Used whole by the image editor and the guide exporter; the video compositor borrows the
// background fill and the shadow. Safe to call from several threads at once.

#include "imaging/editlayout.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QRectF>

class QPainter;

namespace dravik {
class AnnotationEditor;
class MosaicCache;
namespace erase {
class SmartEraser;
}
}  // namespace dravik

namespace dravik::edit {

// What a caller lends to one drawComposition call; every pointer may be null and is then made
// for the call.
struct ComposeOptions {
  bool drawBackground = true;
  MosaicCache* mosaicCache = nullptr;
  erase::SmartEraser* smartEraser = nullptr;
  const QImage* stitchedBase = nullptr;
  QPoint stitchOffset;
};

struct ShadowKey {
  int width = 0;
  int height = 0;
  int cutTopLeft = 0;
  int cutTopRight = 0;
  int cutBottomLeft = 0;
  int cutBottomRight = 0;
  int blurTenths = 0;

  bool operator==(const ShadowKey& o) const
  {
    return width == o.width && height == o.height && cutTopLeft == o.cutTopLeft &&
           cutTopRight == o.cutTopRight && cutBottomLeft == o.cutBottomLeft &&
           cutBottomRight == o.cutBottomRight && blurTenths == o.blurTenths;
  }
};
size_t qHash(const ShadowKey& key, size_t seed = 0);

struct ShadowImage {
  QImage image;
  double scale = 1.0;
  double margin = 0.0;
};

// The whole canvas, transparent where nothing is drawn; null for an empty document or when the
// canvas cannot be allocated. The annotation model is only read.
QImage renderDocument(const EditDocument& document, const QImage& generated,
                      const AnnotationEditor* annotations);
void drawComposition(QPainter& painter, const EditDocument& document, const EditLayout& layout,
                     const QImage& generated, const AnnotationEditor* annotations,
                     const ComposeOptions& options = ComposeOptions());
void fillBackground(QPainter& painter, const QRectF& rect, const BackgroundSettings& settings,
                    const QImage& backgroundImage, const QImage& blurSource,
                    const QImage& generated);
void drawShadow(QPainter& painter, const QRectF& rect, double size,
                const QList<QPainterPath>& outlines);

void drawImageCover(QPainter& painter, const QImage& image, const QRectF& rect);
QImage cachedBlur(const QImage& image, double sigma);
ShadowImage shadowImage(const QPainterPath& outline, double blur);
// Entries in the process-wide shadow table, for tests and benchmarks.
int shadowCacheSize();
void clearShadowCache();

}  // namespace dravik::edit
