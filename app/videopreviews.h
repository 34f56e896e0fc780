#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace dravik {

// Up to `count` (clamped to 1..12) evenly spaced frames of a video file as JPEG previews for
// the upload's content check; empty when the file cannot be read. Runs on any thread.
QList<QByteArray> videoPreviewJpegs(const QString& path, int count);

}  // namespace dravik
