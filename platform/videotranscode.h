#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace dravik::platform {

// One input of transcodePieces: a time range of a video file.
struct Piece {
  QString path;
  double start = 0.0;
  double end = -1.0;  // below 0: to the end of the file
};

// Re-encodes the pieces, in order, into one MP4 at the first piece's even size and rate. The
// output has audio only when every piece has some. A failure leaves no output file.
bool transcodePieces(const QList<Piece>& pieces, const QString& outPath, QString* error);

// Joins whole files, in order, into one (the segments of a paused recording).
bool joinVideos(const QStringList& paths, const QString& outPath, QString* error);

// Export without re-encoding: copies the video packets of the one range unchanged (from the key
// frame at or before its start) into an MP4. audioTracks picks the sound tracks by their order
// among the file's audio streams: none (or -1) drops the sound, one is copied as it is, two or
// more are mixed into one AAC track. A failure leaves no output file.
bool saveOriginalStream(const QString& sourcePath, const QList<QPair<double, double>>& ranges,
                        const QList<int>& audioTracks, const QString& outPath, QString* error);

}  // namespace dravik::platform
