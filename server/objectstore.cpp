/*
 * Keeps each body as a plain file whose path is the storage folder plus the key. Every operation
 * turns its key into a path through pathOf first, and a refused key yields an empty path that ends
 * as a failure, -1 or nothing done. Writes go to a temporary file that takes the target's place
 * only on commit.
 */
#include "server/objectstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace dravik::server {

namespace {

class FileWriter : public ObjectWriter {
 public:
  explicit FileWriter(const QString& path) : m_file(path)
  {
    // QSaveFile does not create folders, and remove may have dropped an emptied one, so the parent
    // folder is made before every open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_ok = m_file.open(QIODevice::WriteOnly);
  }
  bool write(const char* data, size_t length) override
  {
    m_ok = m_ok && m_file.write(data, qint64(length)) == qint64(length);
    return m_ok;
  }
  bool commit() override { return m_ok && m_file.commit(); }

 private:
  QSaveFile m_file;  // a temporary file renamed into place on commit
  bool m_ok = false;
};

}  // namespace

FileObjectStore::FileObjectStore(const QString& folder) : m_folder(folder)
{
  QDir().mkpath(folder);
}

QString FileObjectStore::pathOf(const QString& key) const
{
  // Keys are made by the service from base64url ids; anything else is refused outright.
  static const QString allowed =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_/");
  // The dot is not in the allowed set, so a key such as ../x cannot climb out of the folder.
  for (const QChar c : key)
    if (!allowed.contains(c)) return QString();
  if (key.contains(QLatin1String("//")) || key.startsWith(QLatin1Char('/'))) return QString();
  return m_folder + QLatin1Char('/') + key;
}

std::unique_ptr<ObjectWriter> FileObjectStore::create(const QString& key)
{
  const QString path = pathOf(key);
  if (path.isEmpty()) return nullptr;
  return std::make_unique<FileWriter>(path);
}

bool FileObjectStore::read(const QString& key, qint64 offset, qint64 length,
                           const std::function<bool(const char*, size_t)>& sink)
{
  QFile file(pathOf(key));
  if (!file.open(QIODevice::ReadOnly) || !file.seek(offset)) return false;
  QByteArray buffer(1 << 16, '\0');
  while (length > 0) {
    const qint64 n = file.read(buffer.data(), std::min<qint64>(buffer.size(), length));
    // Zero means the file ended before length bytes were read, so a short file counts as a failure
    // even though the sink already got some pieces.
    if (n <= 0) return false;
    if (!sink(buffer.constData(), size_t(n))) return false;
    length -= n;
  }
  return true;
}

qint64 FileObjectStore::size(const QString& key)
{
  const QString path = pathOf(key);
  if (path.isEmpty() || !QFileInfo::exists(path)) return -1;
  return QFileInfo(path).size();
}

void FileObjectStore::remove(const QString& key)
{
  const QString path = pathOf(key);
  if (path.isEmpty()) return;
  QFile::remove(path);
  // rmdir succeeds only on an empty folder, so the folder goes together with the last file in it.
  QDir().rmdir(QFileInfo(path).absolutePath());
}

bool FileObjectStore::concatenate(const QStringList& parts, const QString& key)
{
  auto writer = create(key);
  if (!writer) return false;
  for (const QString& part : parts) {
    const qint64 n = size(part);
    if (n < 0 || !read(part, 0, n, [&](const char* d, size_t l) { return writer->write(d, l); }))
      return false;
  }
  return writer->commit();
}

}  // namespace dravik::server
