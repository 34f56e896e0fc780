#pragma once

#include <QHash>
#include <QString>

namespace dravik {

// Deletes the files and folders of history records, confined as historypaths describes. Keeps
// the resolved real paths of the folders it has seen, so that removing thousands of records does
// not resolve the same folders again for every file.
class HistoryFileRemover {
 public:
  explicit HistoryFileRemover(const QString& folder);

  // A file of the library (symbolic links inside are removed, never followed).
  bool removeFile(const QString& path);
  // A folder that belongs to a media record; anything else is left in place and logged.
  bool removeOwnedDir(const QString& dir);

 private:
  QString canonicalDir(const QString& dir);

  QString m_folder;
  QString m_root;
  QHash<QString, QString> m_canonicalDirs;
};

}  // namespace dravik
