/*
 * Checks the archives that ZipWriter produces by reading the bytes back and by handing them to
 * independent tools. The tests build an archive in a temporary folder, call finish() and only then
 * read the file, comparing header fields at fixed offsets through u16() and u32(). Where python3
 * or unzip is available, those programs also parse the archive and verify the checksums. The
 * remaining tests drive the writer into failures and pin down which of them leave it usable.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "zip/zipwriter.h"
#include "testkit/testkit.h"

using dravik::zip::ZipWriter;

namespace {

// A file that cannot be opened gives an empty array, so a caller should check the size before
// reading fields out of it.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Neither reader checks bounds: the caller must know that the array holds the two or four bytes
// starting at the offset.
quint16 u16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 u32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }

// Runs Python's zipfile over the archive and prints "name|size|crc|utf8flag" per entry, after a
// testzip() that checks every stored checksum against the data.
QByteArray pythonListing(const QString& path, int* exitCode) {
  // With -c the archive path arrives as sys.argv[1]. At most five entries are printed, followed by
  // the total count, so the last line gives the count even for huge archives. A fifth field shows
  // the first 8 data bytes as 16 hex digits.
  const QString script = QStringLiteral(
      "import sys, zipfile\n"
      "z = zipfile.ZipFile(sys.argv[1])\n"
      "bad = z.testzip()\n"
      "if bad: sys.exit('bad entry ' + bad)\n"
      "for i in z.infolist()[:5]:\n"
      "    print('%s|%d|%08x|%d|%s' % (i.filename, i.file_size, i.CRC, i.flag_bits & 0x800,"
      " z.read(i).hex()[:16]))\n"
      "print(len(z.infolist()))\n");
  return dravik::testkit::runProgram(QStringLiteral("python3"),
                                     {QStringLiteral("-c"), script, path}, exitCode);
}

}  // namespace

class TestZipWriter : public QObject {
  Q_OBJECT

 private slots:
  void emptyArchiveIsOnlyTheEndRecord() {
    QTemporaryDir dir;
    const QString path = dir.filePath("empty.zip");
    ZipWriter zip(path);
    QVERIFY(zip.isOk());
    QVERIFY(zip.finish());
    const QByteArray b = readAll(path);
    // The size is checked first, which also covers a failed read and makes the fixed offsets below
    // valid.
    QCOMPARE(b.size(), 22);
    QCOMPARE(u32(b, 0), 0x06054b50u);
    QCOMPARE(u16(b, 8), quint16(0));
    QCOMPARE(u32(b, 12), 0u);
    QCOMPARE(u32(b, 16), 0u);
    // Nothing more can be written once the archive is closed.
    QVERIFY(!zip.finish());
    QVERIFY(!zip.addData("late", "x"));
  }

  void crcMatchesTheZipChecksumInAnyChunking() {
    const QByteArray data("123456789");
    QCOMPARE(ZipWriter::crc32(data.constData(), data.size()), 0xCBF43926u);
    // The result for "1234" is passed on as the start value for "56789"; the chained result must
    // equal the one-pass checksum.
    const quint32 first = ZipWriter::crc32(data.constData(), 4);
    QCOMPARE(ZipWriter::crc32(data.constData() + 4, 5, first), 0xCBF43926u);
    QCOMPARE(ZipWriter::crc32(nullptr, 0), 0u);
  }

  void entriesReadBackWithIndependentTools() {
    DRAVIK_REQUIRE_PROGRAM("python3");
    DRAVIK_REQUIRE_PROGRAM("unzip");
    QTemporaryDir dir;
    const QString source = dir.filePath("video.bin");
    QByteArray big(3 * 1024 * 1024 + 17, Qt::Uninitialized);  // spans several copy chunks
    // The product is shifted before it is cut to a byte, giving 0x00, 0xDD, 0xBB for the first
    // three positions, so misplaced chunks would change the checksum.
    for (int i = 0; i < big.size(); ++i)
      big[i] = char((quint32(i) * 7919u) >> 3);
    {
      // The inner scope closes the file, so its data is flushed before addFile() reads it.
      QFile f(source);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(big);
    }
    const QString path = dir.filePath("a.zip");
    ZipWriter zip(path);
    QVERIFY(zip.addData("empty.txt", QByteArray()));
    QVERIFY(zip.addData(QStringLiteral("word/media/步骤 ü.png"), "\x89PNG"));
    QVERIFY(zip.addFile("video.mp4", source));
    QVERIFY(zip.finish());

    int code = -1;
    const QByteArray listing = pythonListing(path, &code);
    QCOMPARE(code, 0);
    const QList<QByteArray> lines = listing.trimmed().split('\n');
    // Three entries plus the count line.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QByteArray("empty.txt|0|00000000|2048|"));
    QCOMPARE(QString::fromUtf8(lines[1]), QStringLiteral("word/media/步骤 ü.png|4|%1|2048|89504e47")
                                              .arg(ZipWriter::crc32("\x89PNG", 4), 8, 16,
                                                   QLatin1Char('0')));
    QCOMPARE(lines[2], QByteArray("video.mp4|") + QByteArray::number(big.size()) + '|' +
                           QByteArray::number(ZipWriter::crc32(big.constData(), big.size()), 16)
                               .rightJustified(8, '0') +
                           "|2048|" + big.left(8).toHex());

    dravik::testkit::runProgram(QStringLiteral("unzip"), {QStringLiteral("-tq"), path}, &code);
    QCOMPARE(code, 0);
    // The empty entry's data is nothing: the next local header follows its name directly.
    const QByteArray b = readAll(path);
    QCOMPARE(u32(b, 30 + 9), 0x04034b50u);
    // Bit 11 in the local and the central header of the non-ASCII name, its length in bytes.
    const int second = 30 + 9;
    QCOMPARE(u16(b, second + 6), quint16(0x0800));
    QCOMPARE(int(u16(b, second + 26)), QStringLiteral("word/media/步骤 ü.png").toUtf8().size());
    // This finds the first central header in the file. The listing above shows flag 2048 (0x0800)
    // for the ASCII names too, so the check does not depend on which entry it is.
    const int central = b.indexOf(QByteArray("\x50\x4b\x01\x02", 4));
    QVERIFY(central > 0);
    QCOMPARE(u16(b, central + 8), quint16(0x0800));
  }

  void zip64EndRecordsStartAt65535Entries_data() {
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("zip64");
    // 65,535 is 0xFFFF, the value that the 16-bit count field reserves to point readers to the
    // ZIP64 record, so 65,534 is the last count it can state itself.
    QTest::newRow("65,534 entries fit the classic end record") << 65534 << false;
    QTest::newRow("65,535 entries need the ZIP64 end records") << 65535 << true;
  }
  void zip64EndRecordsStartAt65535Entries() {
    QFETCH(int, entries);
    QFETCH(bool, zip64);
    QTemporaryDir dir;
    const QString path = dir.filePath("many.zip");
    ZipWriter zip(path);
    for (int i = 0; i < entries; ++i)
      QVERIFY(zip.addData(QString::number(i), QByteArray()));
    QVERIFY(zip.finish());
    const QByteArray b = readAll(path);
    const QByteArray end = b.right(22);
    QCOMPARE(u32(end, 0), 0x06054b50u);
    if (zip64) {
      // The 32-bit size and offset carry their markers as well, although both real values are only
      // a few megabytes here.
      QCOMPARE(u16(end, 8), quint16(0xFFFF));
      QCOMPARE(u32(end, 12), 0xFFFFFFFFu);
      QCOMPARE(u32(end, 16), 0xFFFFFFFFu);
      // Counted back from the end: 22 bytes of classic end record, 20 of ZIP64 locator, then 56 of
      // ZIP64 end record.
      QCOMPARE(u32(b, b.size() - 22 - 20), 0x07064b50u);
      QCOMPARE(u32(b, b.size() - 22 - 20 - 56), 0x06064b50u);
    } else {
      QCOMPARE(int(u16(end, 8)), entries);
      QVERIFY(u32(b, b.size() - 22 - 20) != 0x07064b50u);
    }
    if (!dravik::testkit::findProgram("python3").isEmpty()) {
      int code = -1;
      const QByteArray listing = pythonListing(path, &code);
      QCOMPARE(code, 0);
      QCOMPARE(listing.trimmed().split('\n').last().toInt(), entries);
    }
  }

  void missingSourceLeavesTheWriterUsable() {
    QTemporaryDir dir;
    ZipWriter zip(dir.filePath("m.zip"));
    QVERIFY(!zip.addFile("x", dir.filePath("nope")));
    QVERIFY(zip.isOk());
    // A message alone does not mean the writer has failed: isOk() stays true because the missing
    // source is refused without harming the archive.
    QVERIFY(!zip.errorString().isEmpty());
    QVERIFY(zip.addData("y", "1"));
    QVERIFY(zip.finish());
  }

  void sourceThatChangesWhileCopiedFails_data() {
    QTest::addColumn<QString>("source");
    // sysfs reports a page for files that read back a few bytes: a source that shrank.
    QTest::newRow("shrank") << QStringLiteral("/sys/devices/system/cpu/online");
    // procfs reports 0 bytes for files that read back more: a source that grew.
    QTest::newRow("grew") << QStringLiteral("/proc/self/status");
  }
  void sourceThatChangesWhileCopiedFails() {
    QFETCH(QString, source);
    if (!QFile::exists(source))
      QSKIP("no such file on this system");
    QTemporaryDir dir;
    ZipWriter zip(dir.filePath("c.zip"));
    QVERIFY(!zip.addFile("x", source));
    QCOMPARE(zip.errorString(), QStringLiteral("有文件在打包时发生了变化，请稍后重试"));
    // Unlike a missing source, this failure is final, and later calls are refused too.
    QVERIFY(!zip.isOk());
    QVERIFY(!zip.addData("y", "1"));
    QVERIFY(!zip.finish());
  }

  void failedWritesAreReported() {
    if (!QFile::exists("/dev/full"))
      QSKIP("no /dev/full");
    ZipWriter zip(QStringLiteral("/dev/full"));
    QVERIFY(zip.isOk());
    // The device opens normally and fails on writing. A hundred bytes could sit in a buffer, so
    // this demands that addData() itself notices the error instead of leaving it to finish().
    QVERIFY(!zip.addData("x", QByteArray(100, 'x')));
    QVERIFY(!zip.isOk());
    QVERIFY(!zip.errorString().isEmpty());
    QVERIFY(!zip.finish());

    ZipWriter unopened(QStringLiteral("/nonexistent-folder/x.zip"));
    QVERIFY(!unopened.isOk());
    QVERIFY(!unopened.errorString().isEmpty());
    QVERIFY(!unopened.addData("x", "1"));
  }
};

// No test needs a GUI, so a core application is enough. The include below is required because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestZipWriter)
#include "tst_zipwriter.moc"
