#include "history/historypaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace dravik::historypaths {

namespace {

// Strictly below root in the lexical sense; both must be cleaned absolute paths.
bool isStrictlyInside(const QString& root, const QString& path)
{
  if (root.isEmpty() || path.isEmpty()) return false;
  const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
  return path.size() > prefix.size() && path.startsWith(prefix);
}

// For paths that exist, symbolic links must not lead out of the root either.
bool realPathInside(const QString& root, const QString& path)
{
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) return true;
  const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
  // A symbolic link is judged by where it sits (removing it never touches its target).
  const QString canonicalPath =
      info.isSymLink()
          ? QFileInfo(info.absolutePath()).canonicalFilePath() + QLatin1Char('/') + info.fileName()
          : info.canonicalFilePath();
  return !canonicalRoot.isEmpty() && isStrictlyInside(canonicalRoot, canonicalPath);
}

}  // namespace

QString libraryRoot(const QString& folder)
{
  return QDir::cleanPath(QDir(folder).absolutePath());
}

QString libraryFile(const QString& folder, const QString& name)
{
  if (name.isEmpty() || QDir::isAbsolutePath(name) || name.startsWith(QLatin1Char('/')))
    return QString();
  const QString root = libraryRoot(folder);
  const QString path = QDir::cleanPath(root + QLatin1Char('/') + name);
  return isStrictlyInside(root, path) ? path : QString();
}

QString editProjectFile(const QString& folder, const QString& uuid)
{
  if (uuid.isEmpty() || uuid.contains(QLatin1Char('/')) || uuid.contains(QLatin1Char('\\')) ||
      uuid == QLatin1String(".") || uuid == QLatin1String(".."))
    return QString();
  return libraryFile(folder, QStringLiteral("edits/%1.json").arg(uuid));
}

bool isDeletableOwnedDir(const QString& folder, const QString& ownedDir)
{
  if (ownedDir.isEmpty() || !QDir::isAbsolutePath(ownedDir)) return false;
  const QString root = libraryRoot(folder);
  const QString dir = QDir::cleanPath(ownedDir);
  QString allowedRoot;
  if (isStrictlyInside(root, dir)) {
    // The library's own folders hold every record's files, never one record's.
    static const QStringList reserved{QStringLiteral("thumbs"), QStringLiteral("appicons"),
                                      QStringLiteral("edits")};
    const QString first = dir.mid(root.size() + 1).section(QLatin1Char('/'), 0, 0);
    if (reserved.contains(first)) return false;
    allowedRoot = root;
  } else {
    const QString parent = QFileInfo(root).path();
    for (const QString& name : {QStringLiteral("steps"), QStringLiteral("records")}) {
      const QString candidate = QDir::cleanPath(parent + QLatin1Char('/') + name);
      if (candidate != root && isStrictlyInside(candidate, dir)) {
        allowedRoot = candidate;
        break;
      }
    }
  }
  if (allowedRoot.isEmpty()) return false;
  // Removing a folder through a symbolic link would empty the link's target.
  if (QFileInfo(dir).isSymLink()) return false;
  return realPathInside(allowedRoot, dir);
}

}  // namespace dravik::historypaths
