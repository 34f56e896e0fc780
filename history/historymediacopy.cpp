/*
 * Copies a media record's file in chunks of at most 1 MiB through a QSaveFile, so the destination
 * changes only at commit(). The checks go from the record to its source file to the destination,
 * and the first that fails sets the error.
 */
#include "history/historymediacopy.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace dravik {

namespace {

// Canonical paths resolve symbolic links, so a link to the record's file counts as that file. They
// are empty for a missing file, hence the fallback to absolute paths.
bool sameFile(const QString& a, const QString& b)
{
  const QFileInfo fa(a);
  const QFileInfo fb(b);
  if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
  return fa.absoluteFilePath() == fb.absoluteFilePath();
}

}  // namespace

HistoryMediaCopyResult copyHistoryMedia(const HistoryRecord& record, const QString& destination)
{
  HistoryMediaCopyResult result;
  if (!record.isMedia() || record.kind == QLatin1String("steps")) {
    result.error = QStringLiteral("not_supported");
    return result;
  }
  const QFileInfo source(record.mediaPath);
  if (record.mediaPath.isEmpty() || !source.isFile()) {
    result.error = QStringLiteral("not_found");
    return result;
  }
  if (destination.isEmpty() || sameFile(record.mediaPath, destination)) {
    result.error = QStringLiteral("same_file");
    return result;
  }
  QFile in(record.mediaPath);
  if (!in.open(QIODevice::ReadOnly)) {
    result.error = QStringLiteral("not_found");
    return result;
  }
  QSaveFile out(destination);
  if (!out.open(QIODevice::WriteOnly)) {
    result.error = QStringLiteral("write_failed");
    return result;
  }
  QByteArray chunk;
  while (!in.atEnd()) {
    chunk = in.read(1 << 20);
    if (chunk.isEmpty() && in.error() != QFileDevice::NoError) break;
    if (out.write(chunk) != chunk.size()) break;
  }
  // A failed write of the last chunk also leaves the input at its end; commit() then returns
  // false, because QSaveFile remembers the write error.
  if (!in.atEnd() || !out.commit()) {
    out.cancelWriting();
    result.error = QStringLiteral("write_failed");
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace dravik
