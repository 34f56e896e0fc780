/*
 * Puts finished exports on disk so that a failed or cancelled one leaves the old target in place.
 * Bytes held in memory go through a save file, while a ZIP archive is built in a staged file
 * beside the target and renamed over it. Pictures are saved one by one into a folder next to the
 * export. These paths ask the thread's cancel check before they replace or add a file, and pass on
 * an empty error text for a cancel.
 */
#include "steps/exportfiles.h"

#include "steps/stepdocexporter.h"
#include "zip/zipwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace dravik::steps::exportfiles {

namespace {

thread_local std::function<bool()> t_cancelled;

}  // namespace

CancelScope::CancelScope(std::function<bool()> cancelled)
{
  t_cancelled = std::move(cancelled);
}

CancelScope::~CancelScope()
{
  // Clears the check instead of restoring an earlier one, so the end of an inner scope would leave
  // the outer one without its check.
  t_cancelled = nullptr;
}

bool isCancelled()
{
  // The function is tested first because calling an empty std::function throws.
  return t_cancelled && t_cancelled();
}

bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return StepDocExporter::failWith(error, file.errorString());
  if (file.write(bytes) != bytes.size()) {
    // Copied first, since cancelWriting() sets an error text of its own.
    const QString why = file.errorString();
    file.cancelWriting();
    return StepDocExporter::failWith(error, why);
  }
  if (isCancelled()) {
    file.cancelWriting();
    return StepDocExporter::failWith(error, QString());
  }
  if (!file.commit()) return StepDocExporter::failWith(error, file.errorString());
  return true;
}

StagedFile::StagedFile(const QString& target) : m_target(target)
{
  QTemporaryFile temp(target + QStringLiteral(".XXXXXX.part"));
  // The file must outlive this local object; from here on the StagedFile destructor does the
  // removing.
  temp.setAutoRemove(false);
  if (!temp.open()) {
    m_error = temp.errorString();
    return;
  }
  m_path = temp.fileName();
}

StagedFile::~StagedFile()
{
  if (!m_committed && !m_path.isEmpty()) QFile::remove(m_path);
}

bool StagedFile::commit(QString* error)
{
  if (isCancelled()) return StepDocExporter::failWith(error, QString());
  // rename(2) replaces the target in one step, so readers see the old file or the new one.
  if (std::rename(QFile::encodeName(m_path).constData(),
                  QFile::encodeName(m_target).constData()) != 0)
    return StepDocExporter::failWith(error, QString::fromLocal8Bit(std::strerror(errno)));
  m_committed = true;
  // The temporary file was made private; the export gets the permissions of any new file.
  QFile::setPermissions(
      m_target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  return true;
}

bool writeZip(const QString& path, QString* error,
              const std::function<bool(zip::ZipWriter&)>& fill)
{
  StagedFile staged(path);
  if (staged.path().isEmpty()) return StepDocExporter::failWith(error, staged.error());
  zip::ZipWriter zip(staged.path());
  if (!zip.isOk() || !fill(zip) || !zip.finish())
    return StepDocExporter::failWith(error, zip.errorString());
  return staged.commit(error);
}

ImagesFolder::ImagesFolder(const QString& targetPath)
{
  const QFileInfo info(targetPath);
  // Only the last suffix is dropped: "guide.v2.md" gives "guide.v2_images".
  m_name = info.completeBaseName() + QStringLiteral("_images");
  m_dir = info.absoluteDir().filePath(m_name);
}

bool ImagesFolder::save(const QImage& image, const QString& fileName, QString* error)
{
  if (isCancelled()) return StepDocExporter::failWith(error, QString());
  // A guide without pictures leaves no empty folder behind.
  if (!m_made) {
    if (!QDir().mkpath(m_dir))
      return StepDocExporter::failWith(
          error, StepDocExporter::tr("无法创建图片目录：%1").arg(QDir(m_dir).absolutePath()));
    m_made = true;
  }
  QSaveFile file(QDir(m_dir).filePath(fileName));
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
    return StepDocExporter::failWith(error, StepDocExporter::tr("无法写入图片：%1").arg(fileName));
  return true;
}

}  // namespace dravik::steps::exportfiles
