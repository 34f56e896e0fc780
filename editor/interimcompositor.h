#pragma once

// Stand-in for the edit document, its layout, the beautify compositor and the image operations
// until the image-processing library provides them. Same names and shapes as those, in a
// namespace of its own so that both can coexist while the editor switches over; the editor
// reaches it only through the `ed` alias in editor/editdocumentapi.h.

#include "core/editrecords.h"

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

class QPainter;

namespace dravik {
class AnnotationEditor;
class MosaicCache;
namespace erase {
class SmartEraser;
}
}  // namespace dravik

namespace dravik::edit::interim {

struct StitchItem {
  int id = 0;
  QImage image;
  QPointF pos;
  double scale = 1.0;
  QRectF rect() const { return QRectF(pos, QSizeF(image.size()) * scale); }
};

struct EditDocument {
  QImage image;
  QList<QRectF> sections;
  QList<StitchItem> items;
  BackgroundSettings background;
  QImage backgroundImage;
  QImage blurSource;
};

struct EditLayout {
  QRectF imageRect;
  QList<QRectF> frames;
  QRectF contentRect;
  QRectF canvasRect;
  bool hasBackground = false;
  double cornerRadius = 0;
  double shadowSize = 0;
};

struct PaddedCanvas {
  QSizeF size;
  QPointF imageOffset;
};

struct FlattenResult {
  QImage image;
  QList<QRectF> rects;
  QPointF offset;
};

struct ComposeOptions {
  bool drawBackground = true;
  MosaicCache* mosaicCache = nullptr;
  erase::SmartEraser* smartEraser = nullptr;
  const QImage* stitchedBase = nullptr;
  QPoint stitchOffset;
};

double aspectRatioValue(const BackgroundSettings& settings);
EditLayout computeLayout(const EditDocument& doc);
PaddedCanvas paddedCanvasSize(QSize imageSize, const BackgroundSettings& settings);
QSize canvasPixelSize(const EditLayout& layout);
QImage stitchedImage(const EditDocument& doc, QPoint* offset);
int nextItemId(const EditDocument& doc);
FlattenResult flattenStitch(const EditDocument& doc);
QImage rotateLeft(const QImage& image);
QImage flipHorizontal(const QImage& image);
QImage cropImage(const QImage& image, const QRect& rect);
void drawComposition(QPainter& painter, const EditDocument& doc, const EditLayout& layout,
                     const QImage& generated, const AnnotationEditor* model,
                     const ComposeOptions& options);
QImage renderDocument(const EditDocument& doc, const QImage& generated,
                      const AnnotationEditor* model);

}  // namespace dravik::edit::interim
