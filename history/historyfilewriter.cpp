#include "history/historyfilewriter.h"

#include "history/historylog.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravik::historyfiles {

namespace {

// A real folder, not a link to one.
bool isPlainFolder(const QString& path)
{
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A folder, or a link to one: the library folder itself is the user's choice and may be a link.
bool isFolder(const QString& path)
{
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool makeFolder(const QString& path, bool linkAllowed)
{
  const QByteArray native = QFile::encodeName(path);
  if (::mkdir(native.constData(), 0700) == 0) return true;
  if (errno != EEXIST) return false;
  if (linkAllowed ? isFolder(path) : isPlainFolder(path)) return true;
  qCWarning(lcHistory).noquote() << "refused a library folder that is not a plain folder:" << path;
  return false;
}

bool writeAll(int fd, const QByteArray& data)
{
  const char* p = data.constData();
  qsizetype left = data.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, size_t(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= n;
  }
  return true;
}

}  // namespace

bool ensureFolder(const QString& root, const QString& subfolder)
{
  if (root.isEmpty()) return false;
  const QString clean = QDir::cleanPath(QDir(root).absolutePath());
  // The folders above the library, and the library folder itself, are the user's own choice;
  // what is made here is made private, and links are refused only inside the library.
  if (!isFolder(clean)) {
    if (!QDir().mkpath(QFileInfo(clean).absolutePath()) || !makeFolder(clean, true)) return false;
  }
  if (subfolder.isEmpty()) return true;
  return makeFolder(clean + QLatin1Char('/') + subfolder, false);
}

int makePrivate(const QString& root)
{
  if (root.isEmpty()) return 0;
  const QString clean = QDir::cleanPath(QDir(root).absolutePath());
  int changed = 0;
  // Opened first and changed through the handle: what is checked is what is changed.
  const auto tighten = [&changed](const QString& path, bool linkAllowed) {
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (linkAllowed ? 0 : O_NOFOLLOW);
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 077) != 0 &&
        ::fchmod(fd, st.st_mode & 0700) == 0)
      ++changed;
    ::close(fd);
  };
  tighten(clean, true);
  for (const char* sub : {"thumbs", "appicons"})
    tighten(clean + QLatin1Char('/') + QLatin1String(sub), false);
  return changed;
}

bool writeFile(const QString& path, const QByteArray& data)
{
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  // The folder was checked when it was made (ensureFolder): subfolders are never links.
  const QString folder = info.absolutePath();
  if (!isFolder(folder)) return false;
  QByteArray pattern = QFile::encodeName(folder + QStringLiteral("/.") + info.fileName()) +
                       QByteArrayLiteral(".XXXXXX");
  // mkstemp creates exclusively (O_EXCL never follows a link) with mode 0600.
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(pattern.constData(), QFile::encodeName(path).constData()) == 0;
  if (!ok) ::unlink(pattern.constData());
  return ok;
}

bool writeImage(const QString& path, const QImage& image, const char* format, int quality)
{
  if (image.isNull()) return false;
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, format, quality)) return false;
  buffer.close();
  return writeFile(path, data);
}

}  // namespace dravik::historyfiles
