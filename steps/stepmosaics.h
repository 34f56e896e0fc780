#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QSize>
#include <QString>

namespace dravik::steps {

// Carrying the mosaic boxes of one step over to the others ("hide this on every step"): pick the
// boxes out of an annotation document, and merge boxes into another one, scaled from the source
// image to the target image and without duplicating boxes it already has.

bool isMosaicShape(const QJsonObject& shape);
// Same mode, and x, y, w, h each within 1 px.
bool sameMosaic(const QJsonObject& a, const QJsonObject& b);
QJsonArray mosaicShapes(const QString& annText);
// The new annotation text; unchanged (character for character) when nothing was added.
QString mergeMosaics(const QString& annText, const QJsonArray& boxes, QSize sourceSize,
                     QSize targetSize, int* added = nullptr);

}  // namespace dravik::steps
