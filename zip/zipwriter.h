#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QVector>

#include <functional>

namespace dravik::zip {

// Writes a ZIP archive front to back into one file, every entry stored (no compression).
// Entry names are stored in UTF-8 and flagged as such; sizes, offsets and entry counts past the
// classic limits use the ZIP64 extensions. Order of use: construct, add entries, finish() once;
// after the first failed write or after finish() every further call returns false. Without
// finish() the file keeps what was written, without a central directory. One thread at a time.
class ZipWriter {
  Q_DECLARE_TR_FUNCTIONS(ZipWriter)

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

  // Told the bytes written to the archive so far after every chunk a file entry copies, so
  // that a long copy can show its progress; answering false stops the copy there, as a failed
  // write does, with stopText as the error.
  using Progress = std::function<bool(quint64 written)>;
  void setProgress(Progress progress, const QString& stopText);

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
  Progress m_progress;
  QString m_stopText;
};

}  // namespace dravik::zip
