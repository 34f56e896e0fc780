#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVector>

namespace dravik::zip {

// Writes a ZIP archive front to back into one file, every entry stored (no compression).
// Entry names are stored in UTF-8 and flagged as such; sizes, offsets and entry counts past the
// classic limits use the ZIP64 extensions. Order of use: construct, add entries, finish() once;
// after the first failed write or after finish() every further call returns false. Without
// finish() the file keeps what was written, without a central directory. One thread at a time.
class ZipWriter {
 public:
  struct Entry {
    QByteArray name;
    quint32 crc = 0;
    quint64 size = 0;
    quint64 offset = 0;
    quint16 dosTime = 0;
    quint16 dosDate = 0;
  };

  explicit ZipWriter(const QString& path);
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  bool isOk() const;
  bool addData(const QString& name, const QByteArray& data);
  // Copies the file in one pass, the checksum taken from the bytes actually copied and patched
  // into the local header afterwards, so a file changing on disk cannot leave a wrong checksum.
  bool addFile(const QString& name, const QString& sourcePath);
  bool finish();
  QString errorString() const;

  // Running CRC-32 (the one ZIP and zlib use); pass the previous result to continue.
  static quint32 crc32(const char* data, qint64 size, quint32 crc = 0);

 private:
  Entry newEntry(const QString& name, quint64 size) const;
  bool writeAll(const QByteArray& bytes);
  void fail(const QString& text);

  QFile m_file;
  QVector<Entry> m_entries;
  bool m_failed = false;
  QString m_error;
};

}  // namespace dravik::zip
