#pragma once

// The image editor's operations on its base image. Each reads its input and returns a new
// picture in Format_ARGB32_Premultiplied; the editor applies the result and moves its
// annotations itself.

#include "imaging/editdocument.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QRectF>

namespace dravik::edit {

struct FlattenResult {
  QImage image;
  // The old base frames, then one per stitch item, in the flattened image's pixels.
  QList<QRectF> rects;
  // Add to a document point to find it in the flattened image.
  QPointF offset;
};

QImage rotateLeft(const QImage& image);
QImage flipHorizontal(const QImage& image);
QImage cropImage(const QImage& image, const QRect& rect);
FlattenResult flattenStitch(const EditDocument& document);

}  // namespace dravik::edit
