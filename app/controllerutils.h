#pragma once

#include <QImage>
#include <QString>

namespace dravik {

// The last path segment of a share address, percent-decoding included.
QString fileNameFromUrl(const QString& url);

// Content keys (lower-case SHA-256 hex) that tell whether something was uploaded before.
QString imageContentHash(const QImage& image);
// Keyed by the size, the first 8 MiB and, for files over 16 MiB, the last 8 MiB.
QString fileContentHash(const QString& path);
QString guideContentHash(const QString& dir);

}  // namespace dravik
