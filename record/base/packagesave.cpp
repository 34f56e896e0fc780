#include "record/base/packagesave.h"

#include "record/base/dravikpackage.h"
#include "record/base/unfinishedfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QUuid>

#include <cstdio>
#include <optional>

namespace dravik::record {

namespace {

void setError(QString* error, const QString& text)
{
  if (error) *error = text;
}

bool samePath(const QString& a, const QString& b)
{
  const QString ca = QFileInfo(a).canonicalFilePath();
  return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// A track written to a private temporary file (exclusive, readable by the user alone) that is
// removed when it goes out of scope.
bool writeSideFile(QTemporaryFile& file, const QByteArray& bytes)
{
  return file.open() && file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace

bool copyFileSafely(const QString& from, const QString& target, QString* error)
{
  if (samePath(from, target)) return true;
  QFile in(from);
  if (!in.open(QIODevice::ReadOnly)) {
    setError(error, in.errorString());
    return false;
  }
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly)) {
    setError(error, out.errorString());
    return false;
  }
  QByteArray chunk;
  while (!(chunk = in.read(1 << 20)).isEmpty()) {
    if (out.write(chunk) != chunk.size()) {
      setError(error, out.errorString());
      out.cancelWriting();
      return false;
    }
  }
  if (in.error() != QFileDevice::NoError) {
    setError(error, in.errorString());
    out.cancelWriting();
    return false;
  }
  if (!out.commit()) {
    setError(error, out.errorString());
    return false;
  }
  return true;
}

bool saveRecordingPackage(const PackageSource& s, const QString& target, QString* error)
{
  if (s.edit.isEmpty() && !s.packagePath.isEmpty() && QFile::exists(s.packagePath) &&
      copyFileSafely(s.packagePath, target, nullptr))
    return true;
  if (samePath(s.video, target) || (!s.camera.isEmpty() && samePath(s.camera, target))) {
    setError(error, QStringLiteral("cannot overwrite the recording's own file"));
    return false;
  }
  QTemporaryFile mouse(QDir::tempPath() + QStringLiteral("/dravik_mouse_XXXXXX.json"));
  QTemporaryFile key(QDir::tempPath() + QStringLiteral("/dravik_key_XXXXXX.json"));
  // A track that cannot be written is left out rather than failing the whole package.
  const bool haveMouse = writeSideFile(mouse, writeMouseTrack(s.tracks));
  const bool haveKey = writeSideFile(key, writeKeyTrack(s.tracks));

  // The package is written beside the target and renamed over it only when complete. Its name
  // is noted before the file exists: a kill at any moment leaves nothing beside the target that
  // the next start does not clear away.
  QString partPath;
  std::optional<UnfinishedFiles> unfinished;
  QFile part;
  for (int attempt = 0; attempt < 8 && !part.isOpen(); ++attempt) {
    unfinished.reset();
    partPath = target + QLatin1Char('.') +
               QUuid::createUuid().toString(QUuid::Id128).left(8) + QStringLiteral(".part");
    unfinished.emplace(target, QStringList{partPath});
    part.setFileName(partPath);
    part.open(QIODevice::WriteOnly | QIODevice::NewOnly);
  }
  if (!part.isOpen()) {
    setError(error, part.errorString());
    return false;
  }
  part.close();
  bool placed = false;
  const auto removePart = qScopeGuard([&] {
    if (!placed) QFile::remove(partPath);
  });
  if (!writeDravikPackage(s.video, haveMouse ? mouse.fileName() : QString(),
                          haveKey ? key.fileName() : QString(), s.camera, partPath, error,
                          s.edit, s.background))
    return false;
  if (::rename(QFile::encodeName(partPath).constData(), QFile::encodeName(target).constData()) !=
      0) {
    setError(error, QStringLiteral("cannot write ") + target);
    return false;
  }
  placed = true;
  return true;
}

}  // namespace dravik::record
