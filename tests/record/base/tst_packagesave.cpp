// Saving a recording as a package: onto itself, over another file, from loose files, and never
// losing the source on a failure.

#include "record/base/dravikpackage.h"
#include "record/base/packagesave.h"
#include "zip/zipentryreader.h"
#include "zip/zipwriter.h"
#include "testkit/testkit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

using namespace dravik;
using namespace dravik::record;
using dravik::zip::ZipWriter;

namespace {

// A file that cannot be opened reads as empty, so comparing with known, non-empty content also
// proves that the file exists.
QByteArray readAll(const QString& path)
{
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces whatever the file held. False covers both a failed open and a short write.
bool writeAll(const QString& path, const QByteArray& bytes)
{
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Names of temporary files still lying in `dir`. The tests pass the folder of the target and
// expect none, after a successful save as well as after a failed one.
QStringList leftovers(const QString& dir)
{
  return QDir(dir).entryList({"*.part", "*.tmp"}, QDir::Files);
}

// One more than a 32-bit field can hold, so sizes and offsets from here on need the 8-byte ZIP64
// fields.
constexpr quint64 kFourGiB = quint64(1) << 32;

// Appends the low `bytes` bytes of v, lowest first, as ZIP stores its numbers: put(out, 0x0800, 2)
// adds 00 08. Higher bytes are dropped without notice, so the caller picks a width that fits.
void put(QByteArray& out, quint64 v, int bytes)
{
  for (int i = 0; i < bytes; ++i) out.append(char((v >> (8 * i)) & 0xFF));
}

// CRC-32 of n zero bytes, without reading them.
quint32 zeroCrc(quint64 n)
{
  // The checksum of one block of zeros is computed once and joined to itself. For 4 GiB + 1024
  // that is 4096 joins of the same value and one of a 1024-byte rest, instead of a pass over 4
  // GiB.
  const QByteArray mib(1 << 20, '\0');
  const uLong perMib = crc32(0, reinterpret_cast<const Bytef*>(mib.constData()), uInt(mib.size()));
  uLong crc = 0;
  for (quint64 left = n; left > 0;) {
    const quint64 step = std::min<quint64>(left, quint64(mib.size()));
    const uLong part = step == quint64(mib.size())
                           ? perMib
                           : crc32(0, reinterpret_cast<const Bytef*>(mib.constData()), uInt(step));
    // crc32_combine() needs the length of the second part, here `step`, to shift the first
    // checksum past it.
    crc = crc32_combine(crc, part, z_off_t(step));
    left -= step;
  }
  return quint32(crc);
}

// One archive member. The caller sets size and crc, because a hole has no data to take them from;
// writeSparseZip64() fills in offset while writing.
struct Member {
  QByteArray name;
  QByteArray data;  // written; for a hole only its length counts
  quint64 size = 0;
  quint32 crc = 0;
  quint64 offset = 0;
  bool hole = false;
};

// A stored ZIP whose middle member is a 4 GiB + 1 KiB hole of zeros in a sparse file, so the
// member after it starts past 4 GiB: both need the ZIP64 fields, and the archive takes a few
// kilobytes of disk.
bool writeSparseZip64(const QString& path, QList<Member>& members)
{
  // Lays the archive out by hand, so the reader is tested against bytes that ZipWriter did not
  // produce. Local headers and data come first, then the directory, the ZIP64 end record, its
  // locator and the classic end record. False means the file could not be written or stretched.
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  for (Member& m : members) {
    m.offset = quint64(f.pos());
    // 0xFFFFFFFF in a 32-bit field means "look in the ZIP64 extra field", so a size of exactly
    // that value already counts as big.
    const bool big = m.size >= 0xFFFFFFFFu;
    QByteArray h;
    put(h, 0x04034b50, 4);
    // Version 4.5 is the one that introduced ZIP64. The flag 0x0800 after it marks the name as
    // UTF-8.
    put(h, 45, 2);
    put(h, 0x0800, 2);
    put(h, 0, 2);   // stored
    put(h, 0, 4);   // time, date
    put(h, m.crc, 4);
    put(h, big ? 0xFFFFFFFFu : m.size, 4);
    put(h, big ? 0xFFFFFFFFu : m.size, 4);
    put(h, quint64(m.name.size()), 2);
    put(h, big ? 20 : 0, 2);
    h += m.name;
    // Extra field 1 with 16 bytes of content, 20 in all. A local header carries both sizes, and
    // they are equal because the data is stored.
    if (big) {
      put(h, 1, 2);
      put(h, 16, 2);
      put(h, m.size, 8);
      put(h, m.size, 8);
    }
    if (f.write(h) != h.size()) return false;
    if (m.hole) {
      // Seeking past the end writes nothing. The gap reads as zeros once later bytes are written
      // behind it, which the directory at the latest does.
      if (!f.seek(f.pos() + qint64(m.size))) return false;
    } else if (f.write(m.data) != m.data.size()) {
      return false;
    }
  }
  const quint64 dirStart = quint64(f.pos());
  QByteArray dir;
  for (const Member& m : members) {
    const bool bigSize = m.size >= 0xFFFFFFFFu;
    const bool farOffset = m.offset >= 0xFFFFFFFFu;
    QByteArray extra;
    // The directory's extra field holds only the values whose 32-bit field is all ones, sizes
    // before the offset. The hole gets 16 bytes, and the member behind it, small but far out, gets
    // 8.
    if (bigSize || farOffset) {
      put(extra, 1, 2);
      put(extra, quint64((bigSize ? 16 : 0) + (farOffset ? 8 : 0)), 2);
      if (bigSize) {
        put(extra, m.size, 8);
        put(extra, m.size, 8);
      }
      if (farOffset) put(extra, m.offset, 8);
    }
    put(dir, 0x02014b50, 4);
    put(dir, 0x031E, 2);  // made on Unix, 3.0
    put(dir, 45, 2);
    put(dir, 0x0800, 2);
    put(dir, 0, 2);
    put(dir, 0, 4);
    put(dir, m.crc, 4);
    put(dir, bigSize ? 0xFFFFFFFFu : m.size, 4);
    put(dir, bigSize ? 0xFFFFFFFFu : m.size, 4);
    put(dir, quint64(m.name.size()), 2);
    put(dir, quint64(extra.size()), 2);
    put(dir, 0, 2);  // comment
    put(dir, 0, 2);  // disk
    put(dir, 0, 2);  // internal attributes
    // The upper half is the Unix mode of a regular file, rw-r--r--; readers take it so because the
    // "made by" field above names Unix.
    put(dir, quint64(0100644) << 16, 4);
    put(dir, farOffset ? 0xFFFFFFFFu : m.offset, 4);
    dir += m.name + extra;
  }
  // The ZIP64 end record directly follows the directory, and the locator needs its position.
  const quint64 recordAt = dirStart + quint64(dir.size());
  QByteArray tail = dir;
  put(tail, 0x06064b50, 4);
  // Length of the rest of this record, not counting the signature and this field: 2 + 2 + 4 + 4 +
  // 4 * 8 = 44.
  put(tail, 44, 8);
  put(tail, 45, 2);
  put(tail, 45, 2);
  put(tail, 0, 4);
  put(tail, 0, 4);
  put(tail, quint64(members.size()), 8);
  put(tail, quint64(members.size()), 8);
  put(tail, quint64(dir.size()), 8);
  put(tail, dirStart, 8);
  // The locator has a fixed size and sits just before the classic end record, so a reader
  // searching from the end of the file finds it and, through it, the ZIP64 record.
  put(tail, 0x07064b50, 4);
  put(tail, 0, 4);
  put(tail, recordAt, 8);
  put(tail, 1, 4);
  put(tail, 0x06054b50, 4);
  put(tail, 0, 4);
  put(tail, quint64(members.size()), 2);
  put(tail, quint64(members.size()), 2);
  put(tail, quint64(dir.size()), 4);
  // The directory starts past 4 GiB, so its offset is given as all ones, which sends the reader to
  // the ZIP64 record. Counts and directory size fit and are given as they are.
  put(tail, 0xFFFFFFFFu, 4);
  put(tail, 0, 2);
  return f.write(tail) == tail.size();
}

// A member with real content, its size and checksum taken from the data. The offset stays 0 until
// the archive is written.
Member plain(const QByteArray& name, const QByteArray& data)
{
  Member m;
  m.name = name;
  m.data = data;
  m.size = quint64(data.size());
  m.crc = ZipWriter::crc32(data.constData(), data.size());
  return m;
}

}  // namespace

// Every test works in a temporary folder of its own, which is removed at the end, so a package,
// its target and any leftovers can be checked without touching other files.
class TestPackageSave : public QObject {
  Q_OBJECT

 private slots:
  void fromLooseFilesAndCopied()
  {
    QTemporaryDir dir;
    const QString video = dir.filePath("video.mp4");
    QVERIFY(writeAll(video, QByteArray(200000, 'v')));
    PackageSource source;
    source.video = video;
    source.tracks.hasInput = true;
    source.tracks.rw = 640;
    source.tracks.rh = 360;
    InputTrackEvent e;
    e.time = 10;
    e.code = QStringLiteral("m");
    source.tracks.mouse = {e};
    const QString package = dir.filePath("rec.dravik");
    // The target already exists, so this save also has to replace a file.
    QVERIFY(writeAll(package, "old content"));
    QString error;
    QVERIFY2(saveRecordingPackage(source, package, &error), qPrintable(error));
    const PackageFiles files = readDravikPackage(package, dir.filePath("out"), &error);
    QCOMPARE(readAll(files.video), readAll(video));
    // The single mouse event must produce a mouse file, while the camera, which was never given,
    // must come back as an empty path.
    QVERIFY(!files.mouse.isEmpty());
    QVERIFY(files.camera.isEmpty());
    QVERIFY(leftovers(dir.path()).isEmpty());

    // Opened from a package: saved elsewhere byte for byte, saved onto itself left intact.
    source.packagePath = package;
    // With packagePath set, the existing package is the source, although the video and tracks are
    // still filled in. Comparing all bytes shows a copy rather than a rebuild with the same
    // content.
    const QByteArray before = readAll(package);
    const QString copy = dir.filePath("copy.dravik");
    QVERIFY(saveRecordingPackage(source, copy, &error));
    QCOMPARE(readAll(copy), before);
    QVERIFY(saveRecordingPackage(source, package, &error));
    QCOMPARE(readAll(package), before);
    // The same file under another spelling. Comparing path strings would take it for a different
    // target, and the save must still leave it intact.
    QVERIFY(saveRecordingPackage(source, dir.path() + "/./rec.dravik", &error));
    QCOMPARE(readAll(package), before);
    QVERIFY(leftovers(dir.path()).isEmpty());
  }

  // Without an edit the package is copied, with one it is built anew, and both ways are stopped at
  // the start, in the middle and at the end. The 1.0 rows matter most: everything is written, but
  // the target must not have been replaced yet.
  void stoppedSaveKeepsTheTarget_data()
  {
    QTest::addColumn<bool>("withEdit");
    QTest::addColumn<double>("stopAt");
    QTest::newRow("copy, at once") << false << 0.0;
    QTest::newRow("copy, half way") << false << 0.5;
    QTest::newRow("copy, all written") << false << 1.0;
    QTest::newRow("build, at once") << true << 0.0;
    QTest::newRow("build, half way") << true << 0.5;
    QTest::newRow("build, all written") << true << 1.0;
  }
  // A save its progress stops fails with the reason, leaves the user's file as it was and nothing
  // beside it; a stopped copy does not go on to build the package instead. Until the stop, the
  // progress rises from above 0 to the fraction asked for.
  void stoppedSaveKeepsTheTarget()
  {
    QFETCH(bool, withEdit);
    QFETCH(double, stopAt);
    QTemporaryDir dir;
    const QString video = dir.filePath("video.mp4");
    // Several MiB, so that a save working in pieces has something to report on the way; the odd 17
    // bytes leave a last piece that is not a round size.
    QVERIFY(writeAll(video, QByteArray(5 * (1 << 20) + 17, 'v')));
    const QString package = dir.filePath("from.dravik");
    QString error;
    QVERIFY2(writeDravikPackage(video, {}, {}, {}, package, &error), qPrintable(error));
    PackageSource source;
    source.packagePath = package;
    source.video = video;
    // The edit is not in the package on disk, so a plain copy would lose it and the package has to
    // be built.
    if (withEdit) source.edit = QByteArrayLiteral("{\"durationMs\":4000}");
    const QString target = dir.filePath("keep.dravik");
    QVERIFY(writeAll(target, "precious"));
    QList<double> seen;
    // Returning false stops the save. With stopAt 0.5 that happens at the first fraction of 0.5 or
    // more, and with 0 at the very first call.
    QVERIFY(!saveRecordingPackage(source, target, &error, [&seen, stopAt](double fraction) {
      seen.append(fraction);
      return fraction < stopAt;
    }));
    QCOMPARE(error, stoppedWriteText());
    QCOMPARE(readAll(target), QByteArray("precious"));
    QVERIFY(leftovers(dir.path()).isEmpty());
    QVERIFY(!seen.isEmpty());
    QVERIFY(seen.first() > 0.0);
    // Equal neighbours are allowed, a step back is not. A stopped copy that went on to build could
    // start again from a low fraction and fail here.
    QVERIFY(std::is_sorted(seen.begin(), seen.end()));
    QVERIFY(seen.last() >= stopAt && seen.last() <= 1.0);
  }

  // The source names a video that does not exist and no package to copy, so the save fails. The
  // user's file must keep its content, and the error must say something.
  void failureKeepsTarget()
  {
    QTemporaryDir dir;
    PackageSource source;
    source.video = dir.filePath("missing.mp4");
    const QString target = dir.filePath("keep.dravik");
    QVERIFY(writeAll(target, "precious"));
    QString error;
    QVERIFY(!saveRecordingPackage(source, target, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(target), QByteArray("precious"));
    QVERIFY(leftovers(dir.path()).isEmpty());

    // The recording's own video is never the target.
    QVERIFY(writeAll(dir.filePath("own.mp4"), "video"));
    source.video = dir.filePath("own.mp4");
    // Writing the package here would destroy the video it is made from, so the call has to fail
    // before the file is touched.
    QVERIFY(!saveRecordingPackage(source, source.video, &error));
    QCOMPARE(readAll(source.video), QByteArray("video"));
  }

  // Offsets and sizes past 4 GiB, read through the ZIP64 records without writing 4 GiB: the
  // archive is sparse. unzip and Python's zipfile read the same archive as a cross-check.
  void zip64ReaderPastFourGiB()
  {
    QTemporaryDir dir;
    const QString path = dir.filePath("far.zip");
    Member hole;
    hole.name = "huge.bin";
    hole.size = kFourGiB + 1024;
    hole.crc = zeroCrc(hole.size);
    hole.hole = true;
    // The hole is in the middle: the first member has small fields throughout, the second large
    // sizes, the third a large offset, so each kind of directory entry is read once.
    QList<Member> members = {plain("small.txt", "hello"), hole, plain("far.txt", "far away")};
    if (!writeSparseZip64(path, members)) QSKIP("this file system cannot hold a sparse 4 GiB file");
    QVERIFY(members[2].offset > kFourGiB);

    ZipEntryReader reader(path);
    QVERIFY(reader.isReadable());
    QCOMPARE(reader.entries().size(), 3);
    const ZipEntryReader::Entry huge = reader.entries().at(1);
    const ZipEntryReader::Entry far = reader.entries().at(2);
    QCOMPARE(huge.size, kFourGiB + 1024);
    QCOMPARE(huge.compressedSize, kFourGiB + 1024);
    // The writer recorded this offset: 4 GiB + 1126, made of 44 bytes for the first member, 58 for
    // the hole's header, and the hole itself.
    QCOMPARE(far.localOffset, members[2].offset);
    // The last argument is the cap in bytes, here 1 MiB. Extracting the member proves that the
    // reader seeks to the 64-bit offset and does not merely parse it.
    QCOMPARE(reader.extract(far, dir.filePath("far.txt"), 1 << 20), ZipEntryReader::Extract::Ok);
    QCOMPARE(readAll(dir.filePath("far.txt")), QByteArray("far away"));
    // A member declaring more than the cap is refused before a byte is written.
    QCOMPARE(reader.extract(huge, dir.filePath("huge.bin"), 64 << 20),
             ZipEntryReader::Extract::TooLarge);
    QVERIFY(!QFileInfo::exists(dir.filePath("huge.bin")));

    int code = -1;
    // Runs only where the program is installed; without it the checks above still count. Just the
    // two small members are tested, since the third would mean reading 4 GiB of zeros.
    if (!testkit::findProgram("unzip").isEmpty()) {
      const QByteArray out =
          testkit::runProgram("unzip", {"-t", path, "small.txt", "far.txt"}, &code);
      QVERIFY2(code == 0 && out.contains("No errors detected"), out.constData());
      const QByteArray listing = testkit::runProgram("zipinfo", {path}, &code);
      // 4294968320 is 4 GiB + 1024, the full size of the hole; a listing cut to 32 bits would show
      // 1024.
      QVERIFY2(code == 0 && listing.contains("4294968320"), listing.constData());
    }
    if (!testkit::findProgram("python3").isEmpty()) {
      const QByteArray out = testkit::runProgram(
          "python3",
          {"-c",
           "import sys, zipfile\n"
           "z = zipfile.ZipFile(sys.argv[1])\n"
           "i = z.getinfo('far.txt')\n"
           "print(i.header_offset, z.getinfo('huge.bin').file_size, z.read('far.txt').decode())",
           path},
          &code);
      QCOMPARE(code, 0);
      QCOMPARE(out.trimmed(), QStringLiteral("%1 %2 far away")
                                  .arg(members[2].offset)
                                  .arg(kFourGiB + 1024)
                                  .toUtf8());
    }
  }

  // More entries than the classic end record can count: the writer must add the ZIP64 end
  // records, and unzip and Python's zipfile must see every entry. (The package reader refuses
  // directories this large: no package of ours has them.)
  void zip64WriterPastEntryCount()
  {
    QTemporaryDir dir;
    const QString path = dir.filePath("many.zip");
    // The classic count has 16 bits, so 65553 entries would wrap to 17 there.
    constexpr int kEntries = 65536 + 17;
    {
      // The inner scope ends the writer before other programs open the archive.
      ZipWriter writer(path);
      // Each entry holds its own number, so reading the last one shows that names and contents
      // still belong together at the end of the directory.
      for (int i = 0; i < kEntries; ++i)
        QVERIFY(writer.addData(QStringLiteral("e/%1.txt").arg(i), QByteArray::number(i)));
      QVERIFY2(writer.finish(), qPrintable(writer.errorString()));
    }
    int code = -1;
    if (!testkit::findProgram("unzip").isEmpty()) {
      const QByteArray out = testkit::runProgram("unzip", {"-tqq", path}, &code, 120000);
      QVERIFY2(code == 0, out.constData());
    }
    const QByteArray out = testkit::runProgram(
        "python3",
        {"-c",
         "import sys, zipfile\n"
         "z = zipfile.ZipFile(sys.argv[1])\n"
         "names = z.namelist()\n"
         "print(len(names), z.testzip(), z.read(names[-1]).decode())",
         path},
        &code, 120000);
    QCOMPARE(code, 0);
    // testzip() returns None when every checksum matches; the last entry reads 65552.
    QCOMPARE(out.trimmed(), QStringLiteral("%1 None %2").arg(kEntries).arg(kEntries - 1).toUtf8());
  }

  // The writer past 4 GiB: really writes 4 GiB, so it runs only when asked for
  // (DRAVIK_LONG_TESTS=1).
  void zip64WriterPastFourGiB()
  {
    if (qEnvironmentVariableIsEmpty("DRAVIK_LONG_TESTS"))
      QSKIP("long: writes 4 GiB; set DRAVIK_LONG_TESTS=1");
    QTemporaryDir dir;
    const QString source = dir.filePath("zeros.bin");
    {
      QFile f(source);
      QVERIFY(f.open(QIODevice::WriteOnly));
      // The gap reads as zeros, so the checksum of the whole file is known from zeroCrc() without
      // reading it a second time.
      QVERIFY(f.resize(qint64(kFourGiB + 4096)));  // sparse: reading it costs no disk
    }
    const QString path = dir.filePath("big.zip");
    {
      ZipWriter writer(path);
      QVERIFY(writer.addData("first.txt", "first"));
      QVERIFY(writer.addFile("zeros.bin", source));
      QVERIFY(writer.addData("after.txt", "after the hole"));
      QVERIFY2(writer.finish(), qPrintable(writer.errorString()));
    }
    // The source is no longer needed: everything from here on is read from the archive alone.
    QFile::remove(source);
    ZipEntryReader reader(path);
    QVERIFY(reader.isReadable());
    QCOMPARE(reader.entries().size(), 3);
    QCOMPARE(reader.entries().at(1).size, kFourGiB + 4096);
    QCOMPARE(reader.entries().at(1).crc, zeroCrc(kFourGiB + 4096));
    // This holds only if the zeros were stored as they are; compressed, they would shrink and the
    // next member would start far below 4 GiB.
    QVERIFY(reader.entries().at(2).localOffset > kFourGiB);
    QCOMPARE(reader.extract(reader.entries().at(2), dir.filePath("after.txt"), 1 << 20),
             ZipEntryReader::Extract::Ok);
    QCOMPARE(readAll(dir.filePath("after.txt")), QByteArray("after the hole"));
    // Unlike the sparse test, this checks all members, so unzip reads the 4 GiB and compares its
    // checksum too.
    if (!testkit::findProgram("unzip").isEmpty()) {
      int code = -1;
      const QByteArray out = testkit::runProgram("unzip", {"-t", path}, &code);
      QVERIFY2(code == 0 && out.contains("No errors detected"), out.constData());
    }
  }
};

QTEST_GUILESS_MAIN(TestPackageSave)
#include "tst_packagesave.moc"
