#pragma once

#include <QFile>
#include <QString>
#include <QVector>

namespace dravik::record {

// Reads the directory of a ZIP archive and streams single entries (stored or deflated) to
// files. Nothing of an entry is held in memory beyond one chunk; an entry never yields more
// bytes than its directory entry declares, and its checksum is verified, so a lying or
// truncated archive fails instead of filling the disk.
class ZipEntryReader {
 public:
  struct Entry {
    QString path;
    quint16 method = 0;
    quint16 flags = 0;
    quint32 crc = 0;
    quint64 compressedSize = 0;
    quint64 size = 0;
    quint64 localOffset = 0;
    bool isFile() const { return !path.endsWith(QLatin1Char('/')); }
  };

  enum class Extract { Ok, BadArchive, WriteFailed, TooLarge };

  explicit ZipEntryReader(const QString& path);

  bool isReadable() const { return m_readable; }
  const QVector<Entry>& entries() const { return m_entries; }
  // Streams the entry to target (created or truncated). A partial target is removed on failure.
  // Entries that declare more than maxSize bytes are refused before anything is written.
  Extract extract(const Entry& entry, const QString& target, quint64 maxSize);

 private:
  bool readDirectory();

  QFile m_file;
  bool m_readable = false;
  quint64 m_directoryStart = 0;
  QVector<Entry> m_entries;
};

}  // namespace dravik::record
