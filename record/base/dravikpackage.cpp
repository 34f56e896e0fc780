#include "record/base/dravikpackage.h"

#include "zip/zipwriter.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>

namespace dravik::record {
namespace {

void setError(QString* error, const QString& text) {
  if (error)
    *error = text;
}

QString fileNameOf(const QString& path) {
  const int slash = path.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? path : path.mid(slash + 1);
}

}  // namespace

bool writeDravikPackage(const QString& video, const QString& mouse, const QString& key,
                        const QString& camera, const QString& packagePath, QString* error) {
  QString failure;
  {
    zip::ZipWriter zip(packagePath);
    bool ok = zip.isOk() && zip.addFile(QStringLiteral("video.mp4"), video);
    if (ok && !mouse.isEmpty())
      ok = zip.addFile(QStringLiteral("mouse.json"), mouse);
    if (ok && !key.isEmpty())
      ok = zip.addFile(QStringLiteral("key.json"), key);
    if (ok && !camera.isEmpty())
      ok = zip.addFile(QStringLiteral("camera.mp4"), camera);
    if (ok)
      ok = zip.finish();
    if (ok)
      return true;
    failure = zip.errorString();
  }
  setError(error, failure);
  QFile::remove(packagePath);
  return false;
}

QString findZipEntry(const ZipEntryReader& reader, const QString& name) {
  for (const ZipEntryReader::Entry& e : reader.entries()) {
    if (e.isFile() && fileNameOf(e.path) == name)
      return e.path;
  }
  return {};
}

PackageFiles readDravikPackage(const QString& packagePath, const QString& destinationFolder,
                               QString* error) {
  const QString unreadable = QStringLiteral("not a readable .dravik (zip) file");
  ZipEntryReader reader(packagePath);
  if (!reader.isReadable()) {
    setError(error, unreadable);
    return {};
  }
  if (!QDir().mkpath(destinationFolder)) {
    setError(error, QStringLiteral("cannot create ") + destinationFolder);
    return {};
  }
  PackageFiles files;
  QString* results[] = {&files.video, &files.mouse, &files.key, &files.camera};
  const char* names[] = {"video.mp4", "mouse.json", "key.json", "camera.mp4"};
  for (int i = 0; i < 4; ++i) {
    const QString name = QString::fromLatin1(names[i]);
    const QString entryPath = findZipEntry(reader, name);
    if (entryPath.isEmpty())
      continue;
    const ZipEntryReader::Entry* entry = nullptr;
    for (const ZipEntryReader::Entry& e : reader.entries()) {
      if (e.path == entryPath) {
        entry = &e;
        break;
      }
    }
    const QString target = destinationFolder + QLatin1Char('/') + name;
    const bool isTrack = name.endsWith(QLatin1String(".json"));
    // A declared size the destination cannot hold is refused before a byte is written.
    quint64 limit = isTrack ? kMaxTrackBytes : quint64(-1);
    const QStorageInfo storage(destinationFolder);
    if (storage.isValid() && storage.bytesAvailable() > 0)
      limit = qMin(limit, quint64(storage.bytesAvailable()));
    switch (reader.extract(*entry, target, limit)) {
      case ZipEntryReader::Extract::Ok:
        *results[i] = target;
        break;
      case ZipEntryReader::Extract::WriteFailed:
        setError(error, QStringLiteral("cannot write ") + target);
        return {};
      case ZipEntryReader::Extract::TooLarge:
        setError(error, isTrack ? unreadable : QStringLiteral("cannot write ") + target);
        return {};
      case ZipEntryReader::Extract::BadArchive:
        setError(error, unreadable);
        return {};
    }
  }
  if (files.video.isEmpty()) {
    setError(error, QStringLiteral("video.mp4 missing in .dravik"));
    return {};
  }
  return files;
}

}  // namespace dravik::record
