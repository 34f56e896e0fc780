#include "record/base/packagesave.h"

#include "record/base/dravikpackage.h"
#include "record/base/unfinishedfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <functional>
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

// Writes target through "<target>.<random>.part" beside it, renamed over the target only once
// write succeeded, so that the target is the old file or the new one and never half of one. The
// part's name is noted before the file exists: a kill at any moment leaves nothing beside the
// target that the next start does not clear away (and name to the user).
bool writeThroughPart(const QString& target, QString* error,
                      const std::function<bool(const QString& part, QString* error)>& write)
{
  QString partPath;
  std::optional<UnfinishedFiles> unfinished;
  QFile part;
  for (int attempt = 0; attempt < 8 && !part.isOpen(); ++attempt) {
    unfinished.reset();
    partPath = target + QLatin1Char('.') + QUuid::createUuid().toString(QUuid::Id128).left(8) +
               QStringLiteral(".part");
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
  // Declared after the note, so the part goes before the note that names it.
  const auto removePart = qScopeGuard([&] {
    if (!placed) QFile::remove(partPath);
  });
  if (!write(partPath, error)) return false;
  if (::rename(QFile::encodeName(partPath).constData(), QFile::encodeName(target).constData()) !=
      0) {
    setError(error, qt_error_string(errno));
    return false;
  }
  placed = true;
  return true;
}

bool copyInto(const QString& from, const QString& to, QString* error,
              const WriteProgress& progress)
{
  QFile in(from);
  if (!in.open(QIODevice::ReadOnly)) {
    setError(error, in.errorString());
    return false;
  }
  // Unbuffered, so that a full disk shows up at the write that hit it.
  QFile out(to);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
    setError(error, out.errorString());
    return false;
  }
  const double total = double(in.size());
  qint64 copied = 0;
  QByteArray chunk;
  while (!(chunk = in.read(1 << 20)).isEmpty()) {
    if (out.write(chunk) != chunk.size()) {
      setError(error, out.errorString());
      return false;
    }
    copied += chunk.size();
    if (progress && !progress(total > 0 ? qMin(1.0, double(copied) / total) : 1.0)) {
      setError(error, stoppedWriteText());
      return false;
    }
  }
  if (in.error() != QFileDevice::NoError) {
    setError(error, in.errorString());
    return false;
  }
  out.close();
  if (out.error() != QFileDevice::NoError) {
    setError(error, out.errorString());
    return false;
  }
  return true;
}

}  // namespace

bool copyFileSafely(const QString& from, const QString& target, QString* error,
                    const WriteProgress& progress)
{
  if (samePath(from, target)) return true;
  return writeThroughPart(target, error, [&](const QString& part, QString* partError) {
    return copyInto(from, part, partError, progress);
  });
}

bool saveRecordingPackage(const PackageSource& s, const QString& target, QString* error,
                          const WriteProgress& progress)
{
  // Whether the user stopped the save, so that a stopped copy does not go on to build the
  // package instead.
  bool stopped = false;
  const WriteProgress watched = [&stopped, &progress](double fraction) {
    stopped = progress && !progress(fraction);
    return !stopped;
  };
  if (s.edit.isEmpty() && !s.packagePath.isEmpty() && QFile::exists(s.packagePath)) {
    QString copyError;
    if (copyFileSafely(s.packagePath, target, &copyError, watched)) return true;
    if (stopped) {
      setError(error, copyError);
      return false;
    }
  }
  if (samePath(s.video, target) || (!s.camera.isEmpty() && samePath(s.camera, target))) {
    setError(error, QCoreApplication::translate(
                        "dravik::record::Package",
                        "不能把工程保存在录制本身的视频文件上：请换一个文件名。"));
    return false;
  }
  QTemporaryFile mouse(QDir::tempPath() + QStringLiteral("/dravik_mouse_XXXXXX.json"));
  QTemporaryFile key(QDir::tempPath() + QStringLiteral("/dravik_key_XXXXXX.json"));
  // A track that cannot be written is left out rather than failing the whole package.
  const bool haveMouse = writeSideFile(mouse, writeMouseTrack(s.tracks));
  const bool haveKey = writeSideFile(key, writeKeyTrack(s.tracks));
  return writeThroughPart(target, error, [&](const QString& part, QString* partError) {
    return writeDravikPackage(s.video, haveMouse ? mouse.fileName() : QString(),
                              haveKey ? key.fileName() : QString(), s.camera, part, partError,
                              s.edit, s.background, watched);
  });
}

}  // namespace dravik::record
