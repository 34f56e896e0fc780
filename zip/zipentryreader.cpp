/*
 * Reads a zip file's central directory into m_entries when constructed, then unpacks single
 * entries to disk on request. extract() relies on that directory for sizes, checksum and offset,
 * and on m_directoryStart as the limit for entry data. Both steps move the position of the one
 * open file, so calls on the same reader must not overlap.
 */
#include "zip/zipentryreader.h"

#include <QtEndian>

#include <zlib.h>

namespace dravik::record {
namespace {

constexpr quint32 kEndSignature = 0x06054b50;
constexpr quint32 kZip64LocatorSignature = 0x07064b50;
constexpr quint32 kZip64EndSignature = 0x06064b50;
constexpr quint32 kCentralSignature = 0x02014b50;
constexpr quint32 kLocalSignature = 0x04034b50;
constexpr qint64 kChunk = 1 << 20;
// A package holds a handful of entries; a directory past these limits is not one of ours.
constexpr quint64 kMaxEntries = 4096;
constexpr quint64 kMaxDirectoryBytes = 16u << 20;

// These read 2, 4 and 8 bytes at any alignment; the caller must have checked that the bytes are
// there.
quint16 u16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 u32(const char* p) { return qFromLittleEndian<quint32>(p); }
quint64 u64(const char* p) { return qFromLittleEndian<quint64>(p); }

}  // namespace

ZipEntryReader::ZipEntryReader(const QString& path) : m_file(path) {
  m_readable = m_file.open(QIODevice::ReadOnly) && readDirectory();
}

bool ZipEntryReader::readDirectory() {
  const qint64 fileSize = m_file.size();
  if (fileSize < 22)
    return false;
  // The end record has 22 fixed bytes and a comment of at most 65535, so it must start within the
  // last 65557 bytes.
  const qint64 tailSize = qMin<qint64>(fileSize, 22 + 65535);
  if (!m_file.seek(fileSize - tailSize))
    return false;
  const QByteArray tail = m_file.read(tailSize);
  if (tail.size() != tailSize)
    return false;
  int endAt = -1;
  // The search runs backwards, so the signature nearest the end of the file wins.
  for (int i = tail.size() - 22; i >= 0; --i) {
    if (u32(tail.constData() + i) == kEndSignature) {
      endAt = i;
      break;
    }
  }
  if (endAt < 0)
    return false;
  const char* end = tail.constData() + endAt;
  quint64 count = u16(end + 10);
  quint64 dirSize = u32(end + 12);
  quint64 dirStart = u32(end + 16);
  const qint64 endPos = fileSize - tailSize + endAt;
  // A field filled with ones means that the real value is in the ZIP64 end record. Its locator, 20
  // bytes long, sits directly before the ordinary end record and gives the record's offset.
  if (count == 0xFFFF || dirSize == 0xFFFFFFFFu || dirStart == 0xFFFFFFFFu) {
    if (endPos < 20 || !m_file.seek(endPos - 20))
      return false;
    const QByteArray locator = m_file.read(20);
    if (locator.size() != 20 || u32(locator.constData()) != kZip64LocatorSignature)
      return false;
    const quint64 recordAt = u64(locator.constData() + 8);
    if (recordAt > quint64(endPos) || !m_file.seek(qint64(recordAt)))
      return false;
    const QByteArray record = m_file.read(56);
    if (record.size() != 56 || u32(record.constData()) != kZip64EndSignature)
      return false;
    count = u64(record.constData() + 32);
    dirSize = u64(record.constData() + 40);
    dirStart = u64(record.constData() + 48);
  }
  // dirStart is compared first so that the subtraction cannot wrap; adding start and size could
  // overflow. With endPos 1000 and dirStart 900, dirSize may be at most 100.
  if (count > kMaxEntries || dirSize > kMaxDirectoryBytes || dirStart > quint64(endPos) ||
      dirSize > quint64(endPos) - dirStart || !m_file.seek(qint64(dirStart)))
    return false;
  const QByteArray dir = m_file.read(qint64(dirSize));
  if (quint64(dir.size()) != dirSize)
    return false;
  m_directoryStart = dirStart;

  qint64 at = 0;
  for (quint64 i = 0; i < count; ++i) {
    if (at + 46 > dir.size() || u32(dir.constData() + at) != kCentralSignature)
      return false;
    const char* h = dir.constData() + at;
    Entry e;
    e.flags = u16(h + 8);
    e.method = u16(h + 10);
    e.crc = u32(h + 16);
    e.compressedSize = u32(h + 20);
    e.size = u32(h + 24);
    const int nameLength = u16(h + 28);
    const int extraLength = u16(h + 30);
    const int commentLength = u16(h + 32);
    e.localOffset = u32(h + 42);
    // The three variable lengths are checked together before the name or extra bytes are touched.
    if (at + 46 + nameLength + extraLength + commentLength > dir.size())
      return false;
    const QByteArray name(h + 46, nameLength);
    e.path = QString::fromUtf8(name);
    // ZIP64 extra: the 8-byte values follow in this order, each only when its field is full.
    const char* extra = h + 46 + nameLength;
    for (int x = 0; x + 4 <= extraLength;) {
      const int tag = u16(extra + x);
      const int len = u16(extra + x + 2);
      // A block that claims more than the extra field holds ends the scan; the values read so far
      // stay.
      if (x + 4 + len > extraLength)
        break;
      if (tag == 0x0001) {
        int p = x + 4;
        auto take = [&](quint64& field) {
          // p moves only when a value is taken: if just the compressed size is full, the first 8
          // bytes are the compressed size.
          if (field == 0xFFFFFFFFu && p + 8 <= x + 4 + len) {
            field = u64(extra + p);
            p += 8;
          }
        };
        take(e.size);
        take(e.compressedSize);
        take(e.localOffset);
      }
      x += 4 + len;
    }
    // Entry data lies before the directory, and again the offset is tested first so that the
    // difference cannot wrap.
    if (e.localOffset >= dirStart || e.compressedSize > dirStart - e.localOffset)
      return false;
    m_entries.append(e);
    at += 46 + nameLength + extraLength + commentLength;
  }
  return true;
}

ZipEntryReader::Extract ZipEntryReader::extract(const Entry& e, const QString& targetPath,
                                                quint64 maxSize) {
  // This judges the declared size before the target is touched; writeOut() later holds the real
  // output to it.
  if (e.size > maxSize)
    return Extract::TooLarge;
  // Encrypted entries and methods other than stored and deflate are not ours.
  if ((e.flags & 1) || (e.method != 0 && e.method != 8))
    return Extract::BadArchive;
  if (e.method == 0 && e.compressedSize != e.size)
    return Extract::BadArchive;
  if (!m_file.seek(qint64(e.localOffset)))
    return Extract::BadArchive;
  const QByteArray local = m_file.read(30);
  if (local.size() != 30 || u32(local.constData()) != kLocalSignature)
    return Extract::BadArchive;
  // The local header has its own name and extra lengths, which can differ from the directory's, so
  // the data start is computed from these.
  const quint64 dataStart = e.localOffset + 30 + u16(local.constData() + 26) +
                            u16(local.constData() + 28);
  if (dataStart > m_directoryStart || e.compressedSize > m_directoryStart - dataStart ||
      !m_file.seek(qint64(dataStart)))
    return Extract::BadArchive;

  QFile target(targetPath);
  if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return Extract::WriteFailed;
  // From here on a failure deletes the target, so no partial file remains. Earlier returns leave
  // an existing file as it was.
  auto failWith = [&](Extract why) {
    target.close();
    target.remove();
    return why;
  };

  QByteArray in(int(kChunk), Qt::Uninitialized);
  QByteArray out(int(kChunk), Qt::Uninitialized);
  quint64 remainingIn = e.compressedSize;
  quint64 written = 0;
  quint32 crc = 0;
  z_stream z{};
  // Stored data has no end marker, so it counts as ended from the start and the final check serves
  // both methods.
  bool streamEnded = e.method == 0;
  // Negative window bits select raw deflate, as zip entries carry no zlib header.
  if (e.method == 8 && inflateInit2(&z, -MAX_WBITS) != Z_OK)
    return failWith(Extract::BadArchive);
  auto writeOut = [&](const char* data, qint64 n) {
    // The test comes before the write: with 1000 declared and 900 written, a block of 200 is
    // refused whole.
    if (written + quint64(n) > e.size)
      return Extract::BadArchive;  // more data than declared: a lying size or a bomb
    if (target.write(data, n) != n)
      return Extract::WriteFailed;
    crc = quint32(::crc32(crc, reinterpret_cast<const Bytef*>(data), uInt(n)));
    written += quint64(n);
    return Extract::Ok;
  };

  Extract result = Extract::Ok;
  while (remainingIn > 0 && result == Extract::Ok && !(e.method == 8 && streamEnded)) {
    const qint64 want = qint64(qMin<quint64>(remainingIn, kChunk));
    const qint64 got = m_file.read(in.data(), want);
    if (got != want) {
      result = Extract::BadArchive;
      break;
    }
    remainingIn -= quint64(got);
    if (e.method == 0) {
      result = writeOut(in.constData(), got);
      continue;
    }
    z.next_in = reinterpret_cast<Bytef*>(in.data());
    z.avail_in = uInt(got);
    bool outputFull = false;
    // A full output buffer may mean that inflate still holds data after using up its input, so it
    // is called again even with avail_in at 0.
    while ((z.avail_in > 0 || outputFull) && result == Extract::Ok && !streamEnded) {
      z.next_out = reinterpret_cast<Bytef*>(out.data());
      z.avail_out = uInt(out.size());
      const int rc = inflate(&z, Z_NO_FLUSH);
      if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
        result = Extract::BadArchive;
        break;
      }
      const qint64 produced = out.size() - qint64(z.avail_out);
      if (produced > 0)
        result = writeOut(out.constData(), produced);
      streamEnded = rc == Z_STREAM_END;
      outputFull = z.avail_out == 0;
      // No progress is not an error here: inflate merely needs the next chunk of input.
      if (rc == Z_BUF_ERROR && produced == 0)
        break;
    }
  }
  // The loop above leaves by break and not by return, so the inflate state is always released
  // here.
  if (e.method == 8)
    inflateEnd(&z);
  // A stream cut short, a wrong length and a wrong checksum all count as a bad archive.
  if (result == Extract::Ok && (!streamEnded || written != e.size || crc != e.crc))
    result = Extract::BadArchive;
  if (result != Extract::Ok)
    return failWith(result);
  // Buffered bytes can still fail to reach the disk, so Ok is returned only after a successful
  // flush.
  if (!target.flush())
    return failWith(Extract::WriteFailed);
  target.close();
  return Extract::Ok;
}

}  // namespace dravik::record
