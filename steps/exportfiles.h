#pragma once

#include "steps/exportitem.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace dravik::zip {
class ZipWriter;
}

namespace dravik::steps::exportfiles {

// Lets the caller of a writer call the export off while it runs: as long as a scope is alive on
// this thread and its check answers true, no writer replaces its target or adds an image beside
// it, so a cancelled export leaves the target as it was. Scopes do not nest.
class CancelScope {
 public:
  explicit CancelScope(std::function<bool()> cancelled);
  ~CancelScope();
  CancelScope(const CancelScope&) = delete;
  CancelScope& operator=(const CancelScope&) = delete;
};

// True while a cancel scope of this thread says so.
bool isCancelled();

// Writes the whole file through a save file: the target is replaced only when every byte made
// it to disk.
bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error);

// A temporary file beside the target for writers that need a path (the ZIP writer); commit()
// moves it over the target, and destruction without commit removes it.
class StagedFile {
 public:
  explicit StagedFile(const QString& target);
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // Empty when no temporary file could be made beside the target; see error().
  QString path() const { return m_path; }
  QString error() const { return m_error; }
  bool commit(QString* error);

 private:
  QString m_target;
  QString m_path;
  QString m_error;
  bool m_committed = false;
};

// Writes a ZIP archive beside the target and moves it over the target only when `fill` (false
// after a failed addition) and the archive's central directory succeed; the ZIP writer's error
// text otherwise.
bool writeZip(const QString& path, QString* error,
              const std::function<bool(zip::ZipWriter&)>& fill);

// The "<base>_images" folder beside a Markdown or JSON export, made on the first image.
class ImagesFolder {
 public:
  explicit ImagesFolder(const QString& targetPath);
  QString name() const { return m_name; }
  // Saves the image as PNG under `fileName`; false with the translated message in `error`.
  bool save(const QImage& image, const QString& fileName, QString* error);

 private:
  QString m_dir;
  QString m_name;
  bool m_made = false;
};

}  // namespace dravik::steps::exportfiles
