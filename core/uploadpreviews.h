#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace dravik {

// JPEG previews that go with an uploaded GIF or shared guide for the service's content check.
// Each preview is at most 1280 pixels on its longer side and at most 1,400,000 bytes; nothing
// here reports errors, unreadable input simply yields fewer previews.

// One preview, or an empty array for a null image or one that cannot be made small enough.
QByteArray jpegPreview(const QImage& image);
// Up to count (clamped to 1..12) evenly spaced frames of an animated image file.
QList<QByteArray> gifPreviewJpegs(const QString& path, int count);
// Up to count (clamped to 1..12) evenly spaced images of the list.
QList<QByteArray> sampleJpegs(const QList<QImage>& images, int count);

}  // namespace dravik
