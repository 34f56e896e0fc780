/*
 * Checks with lstat that a path is a directory owned by the process's real user; a failed lookup
 * gives false.
 */
#include "platform/ownfolder.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace dravik::platform {

bool isOwnFolder(const QString& path)
{
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

}  // namespace dravik::platform
