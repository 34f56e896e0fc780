/*
 * Builds the archive in memory-sized pieces: each entry goes out as a local header followed by its
 * raw bytes, and a copy of its metadata is kept in m_entries. finish() replays that list as the
 * central directory and closes with the end records. The current file position is the one source
 * for offsets, so every step must leave it at the end of the archive. A failed archive write sets
 * m_failed, which isOk() checks before further work.
 */
#include "zip/zipwriter.h"

#include <QDateTime>
#include <QtEndian>

#include <zlib.h>

namespace dravik::zip {
namespace {

constexpr quint32 kLocalSignature = 0x04034b50;
constexpr quint32 kCentralSignature = 0x02014b50;
constexpr quint32 kEndSignature = 0x06054b50;
constexpr quint32 kZip64EndSignature = 0x06064b50;
constexpr quint32 kZip64LocatorSignature = 0x07064b50;
constexpr quint16 kUtf8Flag = 0x0800;
constexpr quint64 kMax32 = 0xFFFFFFFFu;
constexpr qint64 kChunk = 1 << 20;
// Signature (4 bytes) plus version, flags, method, time and date (2 each) precede the checksum: 4
// + 5 * 2 = 14. It must follow any change to the field order in localHeader().
constexpr int kCrcOffsetInLocalHeader = 14;

void put16(QByteArray& out, quint16 v) {
  char b[2];
  qToLittleEndian(v, b);
  out.append(b, 2);
}
void put32(QByteArray& out, quint32 v) {
  char b[4];
  qToLittleEndian(v, b);
  out.append(b, 4);
}
void put64(QByteArray& out, quint64 v) {
  char b[8];
  qToLittleEndian(v, b);
  out.append(b, 8);
}

// Uses >= because 0xFFFFFFFF itself is the marker for "see the ZIP64 field", so a size of exactly
// 4294967295 can't be written as a plain value.
bool localNeedsZip64(const ZipWriter::Entry& e) { return e.size >= kMax32 || e.offset >= kMax32; }

QByteArray localHeader(const ZipWriter::Entry& e) {
  const bool z64 = localNeedsZip64(e);
  QByteArray h;
  h.reserve(30 + e.name.size() + 20);
  put32(h, kLocalSignature);
  put16(h, z64 ? 45 : 20);
  put16(h, kUtf8Flag);
  put16(h, 0);
  put16(h, e.dosTime);
  put16(h, e.dosDate);
  put32(h, e.crc);
  // Compressed and uncompressed size are equal because the data is stored as is.
  put32(h, z64 ? quint32(kMax32) : quint32(e.size));
  put32(h, z64 ? quint32(kMax32) : quint32(e.size));
  put16(h, quint16(e.name.size()));
  // The extra field takes 20 bytes: a 4-byte tag and length, then two 8-byte sizes.
  put16(h, z64 ? 20 : 0);
  h.append(e.name);
  if (z64) {
    put16(h, 0x0001);
    put16(h, 16);
    put64(h, e.size);
    put64(h, e.size);
  }
  return h;
}

QByteArray centralHeader(const ZipWriter::Entry& e) {
  const bool bigSize = e.size >= kMax32;
  const bool bigOffset = e.offset >= kMax32;
  const quint16 version = (bigSize || bigOffset) ? 45 : 20;
  // Counts only the values that overflow: 16 for the two sizes, 8 for the offset. With both too
  // large the payload is 24 bytes and the whole extra field 28.
  const quint16 extraData = (bigSize ? 16 : 0) + (bigOffset ? 8 : 0);
  QByteArray h;
  h.reserve(46 + e.name.size() + 28);
  put32(h, kCentralSignature);
  put16(h, version);
  put16(h, version);
  put16(h, kUtf8Flag);
  put16(h, 0);
  put16(h, e.dosTime);
  put16(h, e.dosDate);
  put32(h, e.crc);
  put32(h, bigSize ? quint32(kMax32) : quint32(e.size));
  put32(h, bigSize ? quint32(kMax32) : quint32(e.size));
  put16(h, quint16(e.name.size()));
  put16(h, extraData ? quint16(4 + extraData) : 0);
  put16(h, 0);
  put16(h, 0);
  put16(h, 0);
  put32(h, 0);
  put32(h, bigOffset ? quint32(kMax32) : quint32(e.offset));
  h.append(e.name);
  if (extraData) {
    put16(h, 0x0001);
    put16(h, extraData);
    // Readers find these values by order, not by label: sizes come before the offset, and a value
    // is present only if its 32-bit field above holds the marker.
    if (bigSize) {
      put64(h, e.size);
      put64(h, e.size);
    }
    if (bigOffset)
      put64(h, e.offset);
  }
  return h;
}

}  // namespace

ZipWriter::ZipWriter(const QString& path) : m_file(path) {
  // Unbuffered, so that a full disk shows up as a short write at the write that hit it.
  if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
    m_failed = true;
    m_error = m_file.errorString();
  }
}

ZipWriter::~ZipWriter() = default;

bool ZipWriter::isOk() const { return m_file.isOpen() && !m_failed; }

QString ZipWriter::errorString() const { return m_error; }

void ZipWriter::setProgress(Progress progress, const QString& stopText) {
  m_progress = std::move(progress);
  m_stopText = stopText;
}

quint32 ZipWriter::crc32(const char* data, qint64 size, quint32 crc) {
  while (size > 0) {
    // zlib takes a 32-bit length, so larger input is fed in pieces of at most 1 GiB. Empty input
    // returns crc unchanged.
    const uInt n = uInt(qMin<qint64>(size, 1 << 30));
    crc = quint32(::crc32(crc, reinterpret_cast<const Bytef*>(data), n));
    data += n;
    size -= n;
  }
  return crc;
}

// Must be called just before the local header is written, since the current position becomes the
// entry's offset.
ZipWriter::Entry ZipWriter::newEntry(const QString& name, quint64 size) const {
  Entry e;
  e.name = name.toUtf8();
  e.size = size;
  e.offset = quint64(m_file.pos());
  const QDateTime now = QDateTime::currentDateTime();
  const QTime t = now.time();
  const QDate d = now.date();
  // DOS time packs hours, minutes and two-second units: 13:45:30 gives 13 * 2048 + 45 * 32 + 15 =
  // 28079.
  e.dosTime = quint16(t.hour() * 2048 + t.minute() * 32 + t.second() / 2);
  // Years count from 1980, and earlier clocks are held at 0. 2024-03-05 gives 44 * 512 + 3 * 32 +
  // 5 = 22629.
  e.dosDate = quint16(qMax(0, d.year() - 1980) * 512 + d.month() * 32 + d.day());
  return e;
}

void ZipWriter::fail(const QString& text) {
  m_failed = true;
  m_error = text;
}

bool ZipWriter::writeAll(const QByteArray& bytes) {
  if (m_file.write(bytes) == bytes.size())
    return true;
  fail(m_file.errorString());
  return false;
}

bool ZipWriter::addData(const QString& name, const QByteArray& data) {
  if (!isOk())
    return false;
  Entry e = newEntry(name, quint64(data.size()));
  e.crc = crc32(data.constData(), data.size());
  if (!writeAll(localHeader(e)) || !writeAll(data))
    return false;
  m_entries.append(e);
  return true;
}

bool ZipWriter::addFile(const QString& name, const QString& sourcePath) {
  if (!isOk())
    return false;
  QFile source(sourcePath);
  if (!source.open(QIODevice::ReadOnly)) {
    // Nothing has been written yet, so m_failed stays unset and further entries can still be
    // added.
    m_error = source.errorString();
    return false;
  }
  Entry e = newEntry(name, quint64(source.size()));
  // The header goes out with a zero checksum; the real one is patched in once the bytes that
  // actually went into the archive are known.
  if (!writeAll(localHeader(e)))
    return false;

  QByteArray buffer(int(kChunk), Qt::Uninitialized);
  quint64 copied = 0;
  quint32 crc = 0;
  for (;;) {
    const qint64 n = source.read(buffer.data(), kChunk);
    if (n <= 0)
      break;
    if (m_file.write(buffer.constData(), n) != n) {
      fail(m_file.errorString());
      return false;
    }
    crc = crc32(buffer.constData(), n, crc);
    copied += quint64(n);
    // A source that keeps growing (a log, a live recording) is given up on at once.
    if (copied > e.size)
      break;
    if (m_progress && !m_progress(quint64(m_file.pos()))) {
      fail(m_stopText);
      return false;
    }
  }
  // Catches a source that shrank, grew or stopped reading early; the size in the header is already
  // on disk and only the checksum gets patched.
  if (copied != e.size) {
    fail(tr("有文件在打包时发生了变化，请稍后重试"));
    return false;
  }
  e.crc = crc;
  char crcBytes[4];
  qToLittleEndian(crc, crcBytes);
  const qint64 end = m_file.pos();
  // The seek back to end matters: the next entry or the central directory would otherwise
  // overwrite this entry's data.
  if (!m_file.seek(qint64(e.offset) + kCrcOffsetInLocalHeader) ||
      m_file.write(crcBytes, 4) != 4 || !m_file.seek(end)) {
    fail(m_file.errorString());
    return false;
  }
  m_entries.append(e);
  return true;
}

bool ZipWriter::finish() {
  if (!isOk())
    return false;
  const quint64 start = quint64(m_file.pos());
  for (const Entry& e : qAsConst(m_entries)) {
    if (!writeAll(centralHeader(e)))
      return false;
  }
  const quint64 end = quint64(m_file.pos());
  const quint64 count = quint64(m_entries.size());
  // A count of 65535 already needs ZIP64, as 0xFFFF is the marker in the classic end record.
  const bool z64 = count >= 0xFFFF || start >= kMax32;

  QByteArray tail;
  if (z64) {
    put32(tail, kZip64EndSignature);
    // The record's length leaves out its signature and this field itself: 56 - 12 = 44.
    put64(tail, 44);
    put16(tail, 45);
    put16(tail, 45);
    put32(tail, 0);
    put32(tail, 0);
    put64(tail, count);
    put64(tail, count);
    put64(tail, end - start);
    put64(tail, start);
    put32(tail, kZip64LocatorSignature);
    put32(tail, 0);
    // The tail is written at end and begins with the ZIP64 end record, so end is that record's
    // offset.
    put64(tail, end);
    put32(tail, 1);
  }
  put32(tail, kEndSignature);
  put16(tail, 0);
  put16(tail, 0);
  put16(tail, z64 ? 0xFFFF : quint16(count));
  put16(tail, z64 ? 0xFFFF : quint16(count));
  put32(tail, z64 ? quint32(kMax32) : quint32(end - start));
  put32(tail, z64 ? quint32(kMax32) : quint32(start));
  put16(tail, 0);
  if (!writeAll(tail))
    return false;
  // Closing also makes isOk() false, which blocks later additions.
  m_file.close();
  return !m_failed;
}

}  // namespace dravik::zip
