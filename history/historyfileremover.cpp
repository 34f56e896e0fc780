/*
 * Deletes files and folders of one library and refuses what lies outside it. A file's path is
 * checked first as text, then with the links in its parent folder resolved; whole folders are left
 * to the ownership test in historypaths. Resolved folders are cached for the life of the object.
 */
#include "history/historyfileremover.h"

#include "history/historylog.h"
#include "history/historypaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dravik {

HistoryFileRemover::HistoryFileRemover(const QString& folder)
    : m_folder(folder), m_root(historypaths::libraryRoot(folder))
{
}

// A missing folder is cached too, as an empty string, so one created later still counts as missing
// for this object.
QString HistoryFileRemover::canonicalDir(const QString& dir)
{
  const auto it = m_canonicalDirs.constFind(dir);
  if (it != m_canonicalDirs.constEnd()) return *it;
  const QString canonical = QFileInfo(dir).canonicalFilePath();
  m_canonicalDirs.insert(dir, canonical);
  return canonical;
}

bool HistoryFileRemover::removeFile(const QString& path)
{
  if (path.isEmpty()) return false;
  const QString cleaned = QDir::cleanPath(path);
  // The added slash keeps out the root itself and siblings sharing its prefix, such as "/a/lib2"
  // beside "/a/lib".
  if (!cleaned.startsWith(m_root + QLatin1Char('/'))) return false;
  const QFileInfo info(cleaned);
  const QString canonicalRoot = canonicalDir(m_root);
  // The parent is resolved rather than the file, so a link inside the library is removed itself
  // and its target stays.
  const QString canonicalParent = canonicalDir(info.absolutePath());
  if (canonicalRoot.isEmpty() || canonicalParent.isEmpty())
    return false;  // nothing there to delete
  if (canonicalParent != canonicalRoot &&
      !canonicalParent.startsWith(canonicalRoot + QLatin1Char('/')))
    return false;
  // A file that is already gone counts as removed.
  return QFile::remove(cleaned) || !QFileInfo::exists(cleaned);
}

bool HistoryFileRemover::removeOwnedDir(const QString& dir)
{
  if (!historypaths::isDeletableOwnedDir(m_folder, dir)) {
    qCWarning(lcHistory) << "left a folder outside the library in place:" << dir;
    return false;
  }
  return QDir(QDir::cleanPath(dir)).removeRecursively();
}

}  // namespace dravik
