#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>

namespace dravik {

class AnnotationEditor;

// The device-pixel rect of image under a logical rect: edges rounded half away from zero,
// normalised and clipped to the image.
QRect pixelRectIn(const QImage& image, const QRectF& logicalRect);

// The annotated image of a logical rect of source: the pixel-aligned crop with the editor's
// document painted on it through a private copy of the editor, so no selection or hover
// decoration reaches the output. Premultiplied ARGB with the source's pixel ratio; a null image
// when the rect holds no pixel. Safe to call from worker threads.
QImage renderAnnotatedCrop(const QImage& source, const QRectF& logicalRect,
                           const AnnotationEditor* editor);

}  // namespace dravik
