#pragma once

// Where everything of an edit document lies: the base image, the frame of every picture, the
// content they make up together and the canvas the background fills, with the corner radius
// and shadow size in pixels; the frames' outlines; the base image with the stitch items drawn
// in. Pure functions of the document.

#include "imaging/editdocument.h"

#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <array>

namespace dravik::edit {

struct EditLayout {
  QRectF imageRect;
  // The base image's frames first (its sections, or the whole image), then one per item.
  QList<QRectF> frames;
  QRectF contentRect;
  QRectF canvasRect;
  bool hasBackground = false;
  double cornerRadius = 0.0;
  double shadowSize = 0.0;
};

struct PaddedCanvas {
  QSizeF size;
  QPointF imageOffset;
};

// Longest side, in pixels, that padding and the canvas aspect ratio may grow a canvas to; a
// picture larger than this keeps its own size, only the space around it is bounded.
constexpr double kMaxCanvasSide = 16384.0;

EditLayout computeLayout(const EditDocument& document);
PaddedCanvas paddedCanvasSize(const QSize& picture, const BackgroundSettings& background);
// The pixel size of an image holding the canvas rect. A canvas grown past kMaxCanvasSide on a
// side (beyond the base image's own size) is scaled down in proportion; canvasPixelScale tells
// by how much, so a render can draw at that scale.
QSize canvasPixelSize(const EditLayout& layout);
double canvasPixelScale(const EditLayout& layout);

QList<QPainterPath> framePaths(const EditLayout& layout);
QPainterPath roundedFramePath(const QRectF& rect, double radius, bool squareTopLeft,
                              bool squareTopRight, bool squareBottomLeft,
                              bool squareBottomRight);
// Top-left, top-right, bottom-left, bottom-right: the corners of frame `index` that touch a
// neighbouring frame and so stay square.
std::array<bool, 4> squareCorners(const QList<QRectF>& rects, int index);
bool formsSingleBlock(const QList<QRectF>& rects);

QImage stitchedImage(const EditDocument& document, QPoint* topLeft = nullptr);
int nextItemId(const EditDocument& document);

}  // namespace dravik::edit
