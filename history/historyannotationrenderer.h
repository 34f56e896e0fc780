#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>

namespace dravik {

// Paints a record's annotation document over the part of its source image that the capture
// shows: (source with its pixel ratio, the logical rectangle, annotations JSON, sequence counters
// JSON) -> the annotated crop carrying the source's pixel ratio. The application installs the
// annotation model's renderer here at start-up; without one, records render as the plain crop.
using HistoryAnnotationRenderer = std::function<QImage(
    const QImage& source, const QRectF& logicalRect, const QString& annotations,
    const QString& seqCounter)>;

void setHistoryAnnotationRenderer(HistoryAnnotationRenderer renderer);

// The crop of the source inside the logical rectangle (turned into pixels with the source's
// pixel ratio and clipped to it), as premultiplied ARGB with the source's pixel ratio; null when
// nothing of the rectangle lies on the source.
QImage historyPlainCrop(const QImage& source, const QRectF& logicalRect);

}  // namespace dravik
