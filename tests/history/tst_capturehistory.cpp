// The history store: index cache, loading and saving, adding, updating and removing records with
// their files, images, thumbnails and icons, hostile index entries and concurrent writers.

#include "history/capturehistory.h"
#include "history/historymutex.h"
#include "history/historytesthooks.h"
#include "historytestutil.h"
#include "testkit/testkit.h"

#include <QDirIterator>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

using dravik::CaptureHistory;
using dravik::HistoryRecord;
using dravik::HistoryUpload;
using namespace historytest;

namespace {

// Gives the files below the folder as sorted relative paths, so that a test can compare a whole
// library with one list. Hidden files count, which makes leftovers visible. Folders are not
// listed, and linked folders are not entered, so both need a check of their own where they matter.
QStringList filesUnder(const QString& folder)
{
  QStringList out;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) out.append(QDir(folder).relativeFilePath(it.next()));
  out.sort();
  return out;
}

qint64 mtimeMs(const QString& path)
{
  QFileInfo info(path);
  // With caching on, QFileInfo may answer from values it fetched earlier; the tests compare times
  // before and after a call and need the state on disk.
  info.setCaching(false);
  return info.lastModified().toMSecsSinceEpoch();
}

// A record as a caller hands it to addCapture: id, uuid and times are left unset for the store to
// fill. The default rect covers an 8x6 image at ratio 1.
HistoryRecord captureRecord(const QRectF& rect = QRectF(0, 0, 8, 6))
{
  HistoryRecord r;
  r.rect = rect;
  r.action = QStringLiteral("save");
  return r;
}

}  // namespace

// QtTest runs the private slots in order; a slot ending in _data supplies the rows for the slot it
// is named after. The tests work in numbered folders below one temporary folder, so a failed test
// leaves nothing that a later one would read.
class TestCaptureHistory : public QObject {
  Q_OBJECT

  QTemporaryDir* m_tmp = nullptr;
  // Must keep rising: a number used twice would give two tests the same library, and with it the
  // same cache entry.
  int m_counter = 0;

  // A new library folder per test, so that the process-wide cache never carries state over.
  QString newLibrary()
  {
    // The library sits one level down so that its parent folder, where tests put recordings and
    // guides, also belongs to a single test. The folder is not created here, because some tests
    // check that the store leaves it missing.
    return m_tmp->filePath(QStringLiteral("lib%1/history").arg(++m_counter));
  }

 private slots:
  void initTestCase()
  {
    // Must run before a standard path is asked for, so that the test cannot reach the user's real
    // folders.
    QStandardPaths::setTestModeEnabled(true);
    dravik::testkit::isolateUserFolders();
    m_tmp = new QTemporaryDir;
    QVERIFY(m_tmp->isValid());
  }
  // Deleting the QTemporaryDir also removes its folder with all the libraries in it.
  void cleanupTestCase() { delete m_tmp; }
  // QtTest calls this after each test and each data row, also when a check failed halfway. The
  // hooks hold lambdas that capture locals of the test by reference, so one left set would run
  // later with references to variables that are gone.
  void cleanup()
  {
    dravik::historytest::setBeforeRepairSave({});
    dravik::historytest::setFailIndexReads({});
    dravik::historytest::setBeforeThumbnailWrite({});
  }

  // ---- index, cache, load and save ----

  void missingFolderReadsEmptyAndCreatesNothing()
  {
    const QString lib = newLibrary();
    CaptureHistory h(lib);
    QCOMPARE(h.count(), 0);
    QVERIFY(h.records().isEmpty());
    // Reading has no side effect on disk: asking for the count of a library that does not exist
    // must not bring its folder into being.
    QVERIFY(!QFileInfo::exists(lib));
    QCOMPARE(h.indexPath(), QDir(lib).filePath("index.json"));
  }

  void relativeAndAbsoluteStoresShareTheLibrary()
  {
    const QString lib = newLibrary();
    const QString oldCwd = QDir::currentPath();
    QDir().mkpath(lib);
    QDir::setCurrent(QFileInfo(lib).path());
    CaptureHistory relative(QStringLiteral("./history/"));
    CaptureHistory absolute(lib);
    const HistoryRecord added = relative.addCapture(captureRecord(), solidImage(8, 6), QImage());
    // The working directory is restored before the first check, because a failing QVERIFY returns
    // at once and would leave the following tests in the wrong folder. From here the absolute
    // store has to find what the relative one wrote.
    QDir::setCurrent(oldCwd);
    QVERIFY(added.id != 0);
    QCOMPARE(absolute.count(), 1);
    QCOMPARE(absolute.records().at(0).uuid, added.uuid);
  }

  void secondStoreUsesTheCacheWhileTheFileIsUnchanged()
  {
    const QString lib = newLibrary();
    CaptureHistory writer(lib);
    QVERIFY(writer.addCapture(captureRecord(), solidImage(4, 4), QImage()).id != 0);
    // Same size and time, other bytes: only a re-parse could notice them.
    const QString index = writer.indexPath();
    const qint64 size = QFileInfo(index).size();
    const QDateTime mtime = QFileInfo(index).lastModified();
    {
      QFile f(index);
      QVERIFY(f.open(QIODevice::ReadWrite));
      // Blanks of exactly the old length keep the file size; together with the time restored
      // below, nothing but the contents differs.
      QVERIFY(f.write(QByteArray(int(size), ' ')) == size);
      // Buffered bytes must reach the file before its time is set. Written later, on close, they
      // would move the modification time again and the cache would rightly be dropped.
      QVERIFY(f.flush());
      QVERIFY(f.setFileTime(mtime, QFileDevice::FileModificationTime));
    }
    // A newly built store still sees the one record, so the cache belongs to the process and not
    // to the object.
    QCOMPARE(CaptureHistory(lib).count(), 1);
    // Once the stamp moves, the file is read again (and blanks read as an empty library).
    {
      QFile f(index);
      QVERIFY(f.open(QIODevice::ReadWrite));
      // The time moves back, not forward: a difference in the stamp is enough to reread, it need
      // not be newer.
      QVERIFY(f.setFileTime(mtime.addSecs(-5), QFileDevice::FileModificationTime));
    }
    QCOMPARE(CaptureHistory(lib).count(), 0);
  }

  void writtenIndexIsCompactAndPrivate()
  {
    const QString lib = newLibrary();
    QVERIFY(writeRawIndex(lib, "[]"));
    // The index starts out readable by everyone, so the 0600 checked below shows that a write sets
    // the mode itself and does not carry over that of the file it replaces.
    QFile::setPermissions(QDir(lib).filePath("index.json"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ReadGroup | QFileDevice::ReadOther);
    CaptureHistory h(lib);
    QVERIFY(h.addCapture(captureRecord(), solidImage(4, 4), QImage()).id != 0);
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(h.indexPath()).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0600);
    const QByteArray bytes = readFile(h.indexPath());
    QVERIFY(!bytes.contains('\n'));
    QVERIFY(QJsonDocument::fromJson(bytes).isArray());
  }

  // A library an older version made readable by everyone becomes private when opened; a link
  // inside it is never followed to change what it points at.
  void olderLibraryFoldersBecomePrivate()
  {
    const QString lib = newLibrary();
    QVERIFY(QDir().mkpath(lib + "/thumbs"));
    QTemporaryDir outside;
    QVERIFY(QFile::link(outside.path(), lib + "/appicons"));
    const auto mode = [](const QString& path) {
      struct stat st {};
      // stat follows links, and a failure gives -1, which equals none of the expected modes.
      return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    };
    // The mode is set with chmod because folders created by mkpath depend on the umask, and
    // QTemporaryDir makes its own folder private from the start.
    for (const QString& path : {lib, lib + "/thumbs", outside.path()})
      QVERIFY(::chmod(QFile::encodeName(path).constData(), 0755) == 0);
    CaptureHistory h(lib);
    // The count is of folders changed: the library and its thumbs folder. The linked appicons
    // folder has the same open mode but is neither counted nor changed, as the check on its target
    // shows.
    QCOMPARE(h.makePrivate(), 2);
    QCOMPARE(mode(lib), 0700);
    QCOMPARE(mode(lib + "/thumbs"), 0700);
    QCOMPARE(mode(outside.path()), 0755);
    QCOMPARE(h.makePrivate(), 0);  // nothing left to change
  }

  void writtenIndexMatchesAFullSerialisation()
  {
    // Writes reuse the text of unchanged records; the file must still be exactly the list.
    const QString lib = newLibrary();
    QVERIFY(writeIndex(lib, {imageRecord(1, 1000), imageRecord(2, 2000), imageRecord(3, 3000)}));
    CaptureHistory h(lib);
    QVERIFY(h.update(2, [](HistoryRecord& r) { r.note = QStringLiteral("first"); }));
    // A second change to the same record must replace its reused text, not add to it. The tiny
    // width checks that a number needing an exponent comes out just as the full serialiser writes
    // it.
    QVERIFY(h.update(2, [](HistoryRecord& r) { r.rect = QRectF(0, 0, 1e-12, 1); }));
    QVERIFY(h.update(3, [](HistoryRecord& r) { r.tags = {QStringLiteral("t")}; }));
    QVERIFY(h.addCapture(captureRecord(), solidImage(2, 2), QImage()).id != 0);
    QVERIFY(h.remove(1));
    // The expected bytes come from parsing each record on disk and serialising it anew. A piece of
    // outdated or badly joined text in the file would make the two differ.
    QJsonArray expected;
    const QJsonArray onDisk = QJsonDocument::fromJson(readFile(h.indexPath())).array();
    for (const QJsonValue& v : onDisk)
      expected.append(HistoryRecord::fromJson(v.toObject()).toJson());
    QCOMPARE(readFile(h.indexPath()), QJsonDocument(expected).toJson(QJsonDocument::Compact));
    // Three records at the start, one added and one removed leave three. With record 1 gone,
    // record 2 is first in the file and must show both of its updates.
    QCOMPARE(onDisk.size(), 3);
    QCOMPARE(onDisk.at(0).toObject().value("note").toString(), QStringLiteral("first"));
    QCOMPARE(onDisk.at(0).toObject().value("rectW").toDouble(), 1e-12);
  }

  void oldIndexIsRepairedOnceByTheFirstRead()
  {
    const QString lib = newLibrary();
    HistoryRecord a = imageRecord(100, 1700000000000);
    // An empty uuid and a modifiedAt of 0 are what the repair looks for. Record b has both, so the
    // index holds one record to repair and one to leave.
    a.uuid.clear();
    a.modifiedAt = 0;
    HistoryRecord b = imageRecord(101, 1700000001000);
    QVERIFY(writeIndex(lib, {a, b}));
    CaptureHistory h(lib);
    const QList<HistoryRecord> first = h.records();
    QCOMPARE(first.size(), 2);
    // The list is newest first, so the record created at 1700000000000 comes after the one created
    // a second later. Its missing modification time is taken from its creation time.
    const HistoryRecord repaired = first.at(1);
    QCOMPARE(repaired.id, 100);
    QCOMPARE(repaired.uuid.size(), 36);
    QCOMPARE(repaired.modifiedAt, 1700000000000);

    const QByteArray written = readFile(h.indexPath());
    QVERIFY(written.contains(repaired.uuid.toLatin1()));
    // A second store (another part of the program) reads the same identity, nothing rewritten.
    const qint64 stamp = mtimeMs(h.indexPath());
    // Lets the clock move on, so that a rewrite would show as a later modification time even if
    // the bytes came out the same.
    QTest::qWait(20);
    QCOMPARE(CaptureHistory(lib).records().at(1).uuid, repaired.uuid);
    QCOMPARE(mtimeMs(h.indexPath()), stamp);
    QCOMPARE(readFile(h.indexPath()), written);
  }

  void recordWithoutCreationTimeIsRepairedOnlyOnce()
  {
    const QString lib = newLibrary();
    // Without a creation time there is nothing to copy into modifiedAt. The repair must still
    // store at least 1, since a 0 written back would look unrepaired to the next process.
    QVERIFY(writeRawIndex(lib, R"([{"id":7,"imageFile":"7.png"}])"));
    CaptureHistory h(lib);
    QVERIFY(h.records().at(0).modifiedAt >= 1);
    const QByteArray written = readFile(h.indexPath());
    // The next process starts with a cold cache; the written index needs no further repair.
    QVERIFY(HistoryRecord::fromJson(QJsonDocument::fromJson(written).array().at(0).toObject())
                .modifiedAt >= 1);
  }

  void repairingReadNeverOverwritesANewerIndex()
  {
    const QString lib = newLibrary();
    HistoryRecord old = imageRecord(1, 1700000000000);
    old.uuid.clear();
    QVERIFY(writeIndex(lib, {old}));
    HistoryRecord newer = imageRecord(2, 1700000002000);
    HistoryRecord newer2 = imageRecord(3, 1700000003000);
    // Another writer replaces the index while the repairing read is between read and write.
    dravik::historytest::setBeforeRepairSave([&] {
      // The pause gives the replacing index a later modification time than the one already read,
      // so that the next read can tell them apart.
      QTest::qWait(5);
      QVERIFY(writeIndex(lib, {newer, newer2}));
    });
    CaptureHistory h(lib);
    // This call returns the one record it had read before the hook replaced the file. Its repaired
    // list must not be saved over the two newer records, which the following read then finds.
    QCOMPARE(h.count(), 1);
    dravik::historytest::setBeforeRepairSave({});
    const QList<HistoryRecord> now = h.records();
    QCOMPARE(now.size(), 2);
    QCOMPARE(now.at(0).uuid, newer2.uuid);
  }

  void damagedIndexIsKeptAsideAndReported_data()
  {
    QTest::addColumn<QByteArray>("bytes");
    // Escaped, not raw: moc misreads the open brackets inside a raw literal and would drop every
    // test function that follows.
    QTest::newRow("truncated JSON") << QByteArray("[{\"id\":1,\"imageFile\":\"1.pn");
    // This parses as JSON, but an index has to be an array, so it counts as damage too.
    QTest::newRow("object at the top") << QByteArray(R"({"id":1})");
    // The length is given because the data starts with a zero byte; taken as a plain C string it
    // would be empty, and an empty index is not damage.
    QTest::newRow("binary garbage") << QByteArray("\x00\x01\xff\xfe garbage", 13);
  }
  void damagedIndexIsKeptAsideAndReported()
  {
    QFETCH(QByteArray, bytes);
    const QString lib = newLibrary();
    QVERIFY(writeRawIndex(lib, bytes));
    CaptureHistory h(lib);
    // ignoreMessage has to come before the call that warns. It also makes the warning compulsory:
    // the test fails if no message matching the pattern appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be read and was kept as"));
    QCOMPARE(h.count(), 0);
    const QStringList kept =
        QDir(lib).entryList({QStringLiteral("index.json.damaged-*")}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    // The copy set aside must hold the original bytes unchanged, so that whatever can still be
    // recovered from them is not lost.
    QCOMPARE(readFile(QDir(lib).filePath(kept.at(0))), bytes);

    // The next write starts a new index and leaves the damaged copy alone.
    QVERIFY(h.addCapture(captureRecord(), solidImage(4, 4), QImage()).id != 0);
    QCOMPARE(CaptureHistory(lib).count(), 1);
    QCOMPARE(readFile(QDir(lib).filePath(kept.at(0))), bytes);
  }

  void indexThatCannotBeReadIsNeverReplaced_data()
  {
    QTest::addColumn<bool>("readBefore");
    QTest::newRow("first read fails") << false;
    QTest::newRow("read fails after another writer changed it") << true;
  }
  // An index that exists but cannot be read must not be taken for an empty library, or the next
  // write would replace all its records. The rows differ in whether the store already holds an
  // older list in its cache, which must not be written back either.
  void indexThatCannotBeReadIsNeverReplaced()
  {
    QFETCH(bool, readBefore);
    const QString lib = newLibrary();
    const HistoryRecord a = imageRecord(1, 1700000000000);
    const HistoryRecord b = imageRecord(2, 1700000001000);
    // A real image of record 1 shows whether removeMany or clearAll deletes files while the index
    // is unreadable.
    QVERIFY(makeFile(QDir(lib).filePath(a.imageFile), 10));
    QVERIFY(writeIndex(lib, {a}));
    CaptureHistory h(lib);
    if (readBefore) QCOMPARE(h.count(), 1);
    // Adding record b changes the file, so a list cached by the count above is out of date and the
    // next call has to read again.
    QVERIFY(writeIndex(lib, {a, b}));
    const QByteArray before = readFile(h.indexPath());

    dravik::historytest::setFailIndexReads(QStringLiteral("Too many open files"));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("exists but could not be read: Too many open files"));
    // The answer is 0 in both rows, not the one record that the second row had cached.
    QCOMPARE(h.count(), 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not writing the history index"));
    // A refused add returns id 0 and takes back its files: the listing below finds no new image or
    // thumbnail.
    QCOMPARE(h.addCapture(captureRecord(), solidImage(4, 4), solidImage(4, 4)).id, 0);
    QVERIFY(!h.update(a.id, [](HistoryRecord& r) { r.note = QStringLiteral("lost"); }));
    QCOMPARE(h.removeMany({a.id}), 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not writing the history index"));
    h.clearAll();
    QCOMPARE(readFile(h.indexPath()), before);
    QStringList expected{a.imageFile, QStringLiteral("index.json")};
    // filesUnder sorts its result, so the expected list is sorted the same way and does not depend
    // on the order written here.
    expected.sort();
    QCOMPARE(filesUnder(lib), expected);

    // Once it can be read again the library is whole and takes changes.
    dravik::historytest::setFailIndexReads({});
    // Both records written before the failure are there again; with the capture added next the
    // file holds three.
    QCOMPARE(h.count(), 2);
    QVERIFY(h.addCapture(captureRecord(), solidImage(4, 4), QImage()).id != 0);
    QCOMPARE(CaptureHistory(lib).count(), 3);
  }

  void indexWithoutReadPermissionIsNeverReplaced()
  {
    // Root can read a file whatever its mode, so the read would succeed and the test would check
    // nothing.
    if (::geteuid() == 0) QSKIP("permissions do not bind the superuser");
    const QString lib = newLibrary();
    QVERIFY(writeIndex(lib, {imageRecord(1, 1700000000000), imageRecord(2, 1700000001000)}));
    CaptureHistory h(lib);
    const QString index = h.indexPath();
    const QByteArray before = readFile(index);
    QVERIFY(QFile::setPermissions(index, QFileDevice::Permissions()));
    // A failing check returns early, and the guard then gives the file its permissions back. On
    // the normal path it is dismissed further down, so that the same step can be done openly and
    // its result checked.
    auto restore = qScopeGuard(
        [&] { QFile::setPermissions(index, QFileDevice::ReadOwner | QFileDevice::WriteOwner); });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("exists but could not be read"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not writing the history index"));
    QCOMPARE(h.addCapture(captureRecord(), solidImage(4, 4), QImage()).id, 0);
    restore.dismiss();
    QVERIFY(QFile::setPermissions(index, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(readFile(index), before);
    QCOMPARE(h.count(), 2);
  }

  void emptyIndexIsAnEmptyLibraryNotDamage()
  {
    const QString lib = newLibrary();
    QVERIFY(writeRawIndex(lib, " \n"));
    // From here a warning of any text fails the test, so a blank index may not even be reported,
    // let alone set aside.
    QTest::failOnWarning(QRegularExpression(".*"));
    CaptureHistory h(lib);
    QCOMPARE(h.count(), 0);
    QCOMPARE(QDir(lib).entryList({"index.json.damaged-*"}, QDir::Files).size(), 0);
  }

  void libraryOrder()
  {
    const QString lib = newLibrary();
    HistoryRecord olderEditedLater = imageRecord(10, 1000);
    olderEditedLater.editedAt = 5000;
    HistoryRecord newer = imageRecord(20, 3000);
    HistoryRecord sameTimeSmallId = imageRecord(30, 2000);
    HistoryRecord sameTimeLargeId = imageRecord(40, 2000);
    QVERIFY(writeIndex(lib, {olderEditedLater, newer, sameTimeSmallId, sameTimeLargeId}));
    QList<qint64> ids;
    for (const HistoryRecord& r : CaptureHistory(lib).records()) ids.append(r.id);
    // The key is the later of creation and edit time, highest first: record 10 counts as 5000
    // because of its edit, then 20 with 3000. Records 30 and 40 tie at 2000, and the larger id
    // goes first.
    QCOMPARE(ids, (QList<qint64>{10, 20, 40, 30}));
  }

  void failedIndexWriteUndoesTheAdd()
  {
    const QString lib = newLibrary();
    // A folder where the index should be: the atomic write cannot replace it.
    QVERIFY(QDir().mkpath(QDir(lib).filePath("index.json")));
    CaptureHistory h(lib);
    const HistoryRecord r = h.addCapture(captureRecord(), solidImage(8, 6), solidImage(8, 6));
    QCOMPARE(r.id, 0);
    // The image and thumbnail written before the index failed must be gone again. The folder named
    // index.json does not appear here because filesUnder lists files only.
    QCOMPARE(filesUnder(lib), QStringList());
  }

  // ---- adding ----

  void addCaptureWritesSourceAndThumbnail()
  {
    const QString lib = newLibrary();
    CaptureHistory h(lib);
    QImage source = solidImage(40, 20, Qt::blue);
    source.setDevicePixelRatio(2.0);
    HistoryRecord in = captureRecord(QRectF(1, 1, 10, 5));
    in.createdAt = QDateTime::fromMSecsSinceEpoch(1);  // replaced by the store
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const HistoryRecord r = h.addCapture(in, source, solidImage(20, 10, Qt::green));
    // Ids come from the clock in milliseconds, so a new one is not below the time taken before the
    // call unless it has to pass a larger id already in the library.
    QVERIFY(r.id >= before);
    QVERIFY(r.createdAt.toMSecsSinceEpoch() >= before);
    QCOMPARE(r.modifiedAt, r.createdAt.toMSecsSinceEpoch());
    QCOMPARE(r.imageFile, QStringLiteral("%1.png").arg(r.id));
    // Sizes are in pixels, so the ratio of 2 does not halve them. outSize is 20x10 by either
    // route: the size of the output image, or the 10x5 rect times the ratio.
    QCOMPARE(r.sourceSize, QSize(40, 20));
    QCOMPARE(r.dpr, 2.0);
    QCOMPARE(r.outSize, QSize(20, 10));
    QCOMPARE(r.uuid.size(), 36);
    QCOMPARE(filesUnder(lib), (QStringList{QStringLiteral("%1.png").arg(r.id), "index.json",
                                           QStringLiteral("thumbs/%1.jpg").arg(r.id)}));
    const QImage stored(h.imagePath(r));
    QCOMPARE(stored.size(), QSize(40, 20));
    // The plain QImage above gives just the pixels; loadImage also sets the ratio kept in the
    // record.
    QCOMPARE(h.loadImage(r).devicePixelRatio(), 2.0);
    QCOMPARE(QImage(h.thumbPath(r)).size(), QSize(20, 10));
    // The returned record must equal the stored one in every serialised field, since callers go on
    // working with the returned copy.
    QCOMPARE(h.records().at(0).toJson(), r.toJson());
  }

  // Links placed in the library by someone else never redirect a write: the index link is
  // replaced, not written through, a linked thumbnail folder is refused, and a new library is
  // private to the user.
  void writesNeverFollowLinksPlacedInTheLibrary()
  {
    const QString lib = newLibrary();
    // newLibrary has just raised the counter, so its value also gives this outside folder a name
    // of its own.
    const QString outside = m_tmp->filePath(QStringLiteral("outside%1").arg(m_counter));
    QVERIFY(QDir().mkpath(outside + "/dir"));
    const QString victim = outside + "/victim.json";
    QFile f(victim);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[]");
    f.close();
    CaptureHistory h(lib);
    QVERIFY(h.addCapture(captureRecord(), solidImage(4, 4), QImage()).id != 0);
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(lib).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0700);
    // The first add created a proper library; now its index and thumbs folder are swapped for
    // links that lead outside, as if placed there between two captures.
    QVERIFY(QFile::remove(h.indexPath()));
    QVERIFY(QFile::link(victim, h.indexPath()));
    QVERIFY(QFile::link(outside + "/dir", lib + "/thumbs"));

    const HistoryRecord r = h.addCapture(captureRecord(), solidImage(4, 4), solidImage(4, 4));
    // The capture itself succeeds. The refused thumbnail folder costs only the thumbnail, which
    // can be made again from the image.
    QVERIFY(r.id != 0);
    QCOMPARE(readFile(victim), QByteArray("[]"));
    QVERIFY(!QFileInfo(h.indexPath()).isSymLink());
    // Hidden files are listed too, so that a temporary file written through the link would not go
    // unnoticed.
    QCOMPARE(QDir(outside + "/dir").entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(::stat(QFile::encodeName(h.imagePath(r)).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0600);

    // The library folder itself is the user's choice and may be a link.
    const QString linked = newLibrary();
    // Only the parent is created, because the library path itself has to be free for the link.
    QVERIFY(QDir().mkpath(QFileInfo(linked).path()));
    QVERIFY(QFile::link(outside + "/dir", linked));
    const HistoryRecord viaLink =
        CaptureHistory(linked).addCapture(captureRecord(), solidImage(4, 4), solidImage(4, 4));
    QVERIFY(viaLink.id != 0);
    QVERIFY(QFileInfo::exists(outside + "/dir/index.json"));
  }

  // Images that no record names (left by a kill between the image and its record) are removed
  // once they are old; young ones may belong to a capture being added, and nothing is removed
  // while an index set aside as damaged may still name them.
  void orphanImagesAreCollected()
  {
    const QString lib = newLibrary();
    CaptureHistory h(lib);
    const HistoryRecord r = h.addCapture(captureRecord(), solidImage(4, 4), solidImage(4, 4));
    QVERIFY(r.id != 0);
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    // QVERIFY returns from the lambda, not from the test. A failure in it is still recorded, but
    // the lines after the call go on running.
    auto makeImage = [&](const QString& name, bool aged) {
      QVERIFY(makeFile(lib + "/" + name, 10));
      if (aged) {
        QFile file(lib + "/" + name);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
      }
    };
    // These three are old and follow the store's naming for an image, a render and a thumbnail, so
    // they are to go. 6.png is named alike but young, and notes.png is old but has no numeric id;
    // both stay.
    makeImage("5.png", true);
    makeImage("5_out.png", true);
    makeImage("thumbs/5.jpg", true);
    makeImage("6.png", false);
    makeImage("notes.png", true);
    // The image of the living record is made just as old, so what protects it is being named by a
    // record and not its age.
    QFile recordImage(h.imagePath(r));
    QVERIFY(recordImage.open(QIODevice::ReadWrite));
    QVERIFY(recordImage.setFileTime(old, QFileDevice::FileModificationTime));
    recordImage.close();

    QVERIFY(makeFile(lib + "/index.json.damaged-1", 2));
    // A set-aside index blocks the whole collection. Once it is removed the same call deletes the
    // three orphans.
    QCOMPARE(h.collectOrphans(), 0);
    QVERIFY(QFile::remove(lib + "/index.json.damaged-1"));
    QCOMPARE(h.collectOrphans(), 3);
    QCOMPARE(filesUnder(lib),
             (QStringList{QStringLiteral("%1.png").arg(r.id), "6.png", "index.json", "notes.png",
                          QStringLiteral("thumbs/%1.jpg").arg(r.id)}));
  }

  void addCaptureWithoutOutputComputesOutSize()
  {
    const QString lib = newLibrary();
    CaptureHistory h(lib);
    QImage source = solidImage(400, 200);
    source.setDevicePixelRatio(2.0);
    const HistoryRecord r = h.addCapture(captureRecord(QRectF(0, 0, 100.5, 50)), source, QImage());
    // Without an output image the size is the rect times the source's ratio: 100.5 x 2 = 201 and
    // 50 x 2 = 100. No thumbnail is written at this point; loadThumbnail makes it when first
    // asked.
    QCOMPARE(r.outSize, QSize(201, 100));
    QVERIFY(!QFileInfo::exists(h.thumbPath(r)));
  }

  void addCaptureKeepsCallerUuid()
  {
    CaptureHistory h(newLibrary());
    HistoryRecord in = captureRecord();
    in.uuid = QStringLiteral("abc");
    // A uuid is generated only when the caller gives none, and a given one is kept as it is,
    // whatever its form.
    QCOMPARE(h.addCapture(in, solidImage(2, 2), QImage()).uuid, QStringLiteral("abc"));
  }

  void addCaptureWithNullSourceTouchesNothing()
  {
    const QString lib = newLibrary();
    CaptureHistory h(lib);
    QCOMPARE(h.addCapture(captureRecord(), QImage(), solidImage(2, 2)).id, 0);
    // The null check comes before anything is created, so a refused capture does not leave an
    // empty library behind.
    QVERIFY(!QFileInfo::exists(lib));
  }

  void idsIncreaseWithinOneMillisecondAndPastFutureIds()
  {
    const QString lib = newLibrary();
    // An id one hour ahead of the clock, as after the clock was set back. Ids taken from the time
    // alone would then fall below one already in use, so the store counts on from the largest:
    // future + 1, then future + 2.
    const qint64 future = QDateTime::currentMSecsSinceEpoch() + 3600 * 1000;
    QVERIFY(writeIndex(lib, {imageRecord(future, 1000)}));
    CaptureHistory h(lib);
    const HistoryRecord a = h.addCapture(captureRecord(), solidImage(2, 2), QImage());
    const HistoryRecord b = h.addCapture(captureRecord(), solidImage(2, 2), QImage());
    QCOMPARE(a.id, future + 1);
    QCOMPARE(b.id, future + 2);
  }

  void addMediaRefusesImagesAndRecordsWithoutMedia_data()
  {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("mediaPath");
    QTest::newRow("video without a media path") << "video"
                                                << "";
    QTest::newRow("kind image") << "image"
                                << "/v/a.mp4";
    QTest::newRow("empty kind") << ""
                                << "/v/a.mp4";
  }
  void addMediaRefusesImagesAndRecordsWithoutMedia()
  {
    QFETCH(QString, kind);
    QFETCH(QString, mediaPath);
    const QString lib = newLibrary();
    HistoryRecord r;
    r.kind = kind;
    r.mediaPath = mediaPath;
    QCOMPARE(CaptureHistory(lib).addMedia(r, solidImage(4, 4)).id, 0);
    // Refusal comes before the library folder is made, as with a null capture.
    QVERIFY(!QFileInfo::exists(lib));
  }

  void addMediaStoresPosterAsThumbnail()
  {
    const QString lib = newLibrary();
    CaptureHistory h(lib);
    HistoryRecord in;
    in.kind = QStringLiteral("video");
    in.mediaPath = m_tmp->filePath("clip.mp4");
    // A media record has no source image and no capture rect, so addMedia clears both fields. Its
    // creation time is kept, unlike in addCapture, which sets its own.
    in.imageFile = QStringLiteral("should-go.png");
    in.rect = QRectF(1, 2, 3, 4);
    in.sourceSize = QSize(1280, 720);
    in.createdAt = QDateTime::fromMSecsSinceEpoch(1600000000000);
    const HistoryRecord r = h.addMedia(in, solidImage(1280, 720));
    QVERIFY(r.id != 0);
    QCOMPARE(r.createdAt.toMSecsSinceEpoch(), 1600000000000);
    QVERIFY(r.imageFile.isEmpty());
    QVERIFY(r.rect.isNull());
    QCOMPARE(r.outSize, QSize(1280, 720));
    // The poster is scaled to the limit of 360 on its longer side: 720 x 360 / 1280 = 202.5,
    // rounded to 203.
    QCOMPARE(QImage(h.thumbPath(r)).size(), QSize(360, 203));
    QVERIFY(h.hasMediaPath(in.mediaPath));
    // Paths are compared with case. The empty path matches nothing, even though image records have
    // an empty media path.
    QVERIFY(!h.hasMediaPath(in.mediaPath.toUpper()));
    QVERIFY(!h.hasMediaPath(QString()));
  }

  // ---- updating ----

  void updateRaisesModifiedAtEvenWithinOneMillisecond()
  {
    CaptureHistory h(newLibrary());
    const HistoryRecord r = h.addCapture(captureRecord(), solidImage(2, 2), QImage());
    // A callback that changes nothing still counts as an update and raises modifiedAt.
    QVERIFY(h.update(r.id, [](HistoryRecord&) {}));
    const qint64 first = h.records().at(0).modifiedAt;
    QVERIFY(h.update(r.id, [](HistoryRecord& x) { x.modifiedAt = 0; }));
    // The callback set the time to 0, and the clock may not have moved since the last update. The
    // store still has to go at least one above the earlier value, or a comparison of times would
    // miss the change.
    QVERIFY(h.records().at(0).modifiedAt >= first + 1);
    QVERIFY(!h.update(r.id + 1, [](HistoryRecord&) {}));
  }

  void updateReMirrorsChangedUploads_data()
  {
    QTest::addColumn<bool>("appendNew");
    QTest::newRow("appended upload becomes primary") << true;
    QTest::newRow("link edited in place") << false;
  }
  void updateReMirrorsChangedUploads()
  {
    QFETCH(bool, appendNew);
    CaptureHistory h(newLibrary());
    HistoryRecord in = captureRecord();
    HistoryUpload first;
    first.objectId = QStringLiteral("a");
    first.shareUrl = QStringLiteral("https://x/s/a");
    in.upsertUpload(first);
    const HistoryRecord r = h.addCapture(in, solidImage(2, 2), QImage());
    QVERIFY(h.update(r.id, [&](HistoryRecord& x) {
      if (appendNew) {
        HistoryUpload u;
        u.objectId = QStringLiteral("b");
        u.shareUrl = QStringLiteral("https://x/s/b");
        // Appending to the list directly goes around upsertUpload, so the record's own shareUrl is
        // stale when the callback returns. update has to notice the change and copy the primary
        // upload's link again.
        x.uploads.append(u);
      } else {
        // The pointer is valid here because the upload with this id was put in before the record
        // was added.
        x.findUploadMutable(QStringLiteral("a"))->shareUrl = QStringLiteral("https://x/s/b");
      }
    }));
    QCOMPARE(h.records().at(0).shareUrl, QStringLiteral("https://x/s/b"));
  }

  void updateByUuid()
  {
    const QString lib = newLibrary();
    HistoryRecord noUuid = imageRecord(5, 1000);
    QVERIFY(writeIndex(lib, {noUuid}));
    CaptureHistory h(lib);
    // An empty uuid matches no record. Otherwise a caller without an identity could change
    // whichever record happens to lack one.
    QVERIFY(!h.updateByUuid(QString(), [](HistoryRecord&) {}));
    QVERIFY(!h.updateByUuid(QStringLiteral("nope"), [](HistoryRecord&) {}));
    QVERIFY(h.updateByUuid(noUuid.uuid, [](HistoryRecord& r) { r.note = QStringLiteral("n"); }));
    QCOMPARE(h.records().at(0).note, QStringLiteral("n"));
  }

  void updateAnnotationsStoresStateAndThumbnail()
  {
    CaptureHistory h(newLibrary());
    const HistoryRecord r = h.addCapture(captureRecord(), solidImage(8, 6), QImage());
    QVERIFY(h.updateAnnotations(r.id, "[{\"type\":\"rect\"}]", "{\"sequence\":2}", {"[]", "[{}]"},
                                1, "pin", solidImage(30, 10, Qt::green)));
    const HistoryRecord back = h.records().at(0);
    QCOMPARE(back.annotations, QStringLiteral("[{\"type\":\"rect\"}]"));
    QCOMPARE(back.seqCounter, QStringLiteral("{\"sequence\":2}"));
    QCOMPARE(back.undoHistory, (QStringList{"[]", "[{}]"}));
    QCOMPARE(back.undoIndex, 1);
    QCOMPARE(back.action, QStringLiteral("pin"));
    // The output size follows the image handed in, 30x10, and replaces the 8x6 computed when the
    // capture was added.
    QCOMPARE(back.outSize, QSize(30, 10));
    QCOMPARE(QImage(h.thumbPath(r)).size(), QSize(30, 10));
    // For an unknown id the thumbnail must not be written either. The path of a thumbnail depends
    // on the id, so a record with nothing else filled in is enough to look for it.
    QVERIFY(!h.updateAnnotations(r.id + 7, "[]", "{}", {}, 0, "copy", solidImage(3, 3)));
    HistoryRecord unknown;
    unknown.id = r.id + 7;
    QVERIFY(!QFileInfo::exists(h.thumbPath(unknown)));
  }

  void saveEditedWritesRenderThumbnailAndRecord()
  {
    const QString lib = newLibrary();
    CaptureHistory h(lib);
    const HistoryRecord r = h.addCapture(captureRecord(), solidImage(8, 6), QImage());
    QImage edited = solidImage(50, 40, Qt::yellow);
    // The ratio is not kept with the render: loadRendered gives the same 50x40 pixels back at
    // ratio 1.
    edited.setDevicePixelRatio(2.0);
    QVERIFY(h.saveEditedByUuid(r.uuid, edited));
    const HistoryRecord back = h.records().at(0);
    QCOMPARE(back.renderedFile, QStringLiteral("%1_out.png").arg(r.id));
    QVERIFY(back.editedAt > 0);
    QCOMPARE(back.outSize, QSize(50, 40));
    const QImage rendered = h.loadRendered(back);
    QCOMPARE(rendered.size(), QSize(50, 40));
    QCOMPARE(rendered.devicePixelRatio(), 1.0);
    QCOMPARE(QImage(h.thumbPath(r)).size(), QSize(50, 40));
    // A null image is refused, so that a failed render cannot replace the one already stored.
    QVERIFY(!h.saveEdited(r.id, QImage()));
    QVERIFY(!h.saveEditedByUuid(QStringLiteral("unknown"), edited));
  }

  void touchEditedMarksAndRefreshesThumbnail()
  {
    CaptureHistory h(newLibrary());
    const HistoryRecord r = h.addCapture(captureRecord(), solidImage(8, 6), QImage());
    QVERIFY(!h.touchEdited(QString(), solidImage(2, 2)));
    QVERIFY(h.touchEdited(r.uuid, solidImage(12, 9, Qt::cyan)));
    QVERIFY(h.records().at(0).editedAt > 0);
    // The thumbnail is replaced by the new image's, while no rendered file is involved:
    // touchEdited marks an edit whose result is kept elsewhere.
    QCOMPARE(QImage(h.thumbPath(r)).size(), QSize(12, 9));
  }

  // ---- removing ----

  void removeDeletesExactlyTheRecordsFiles()
  {
    const QString lib = newLibrary();
    CaptureHistory h(lib);
    const HistoryRecord keep = h.addCapture(captureRecord(), solidImage(8, 6), solidImage(8, 6));
    const HistoryRecord image = h.addCapture(captureRecord(), solidImage(8, 6), solidImage(8, 6));
    QVERIFY(h.saveEdited(image.id, solidImage(9, 9)));

    const QString parent = QFileInfo(lib).path();
    // The recording's folder lies in records, next to the library, and is named as the record's
    // ownedDir, so it goes with the record. The media file lies outside that folder and has to
    // stay although the record points to it.
    const QString recording = parent + "/records/20260101_120000";
    QVERIFY(makeFile(recording + "/video.mp4", 10));
    const QString mediaElsewhere = m_tmp->filePath("exported.mp4");
    QVERIFY(makeFile(mediaElsewhere, 10));
    HistoryRecord v;
    v.kind = QStringLiteral("video");
    v.mediaPath = mediaElsewhere;
    v.ownedDir = recording;
    const HistoryRecord video = h.addMedia(v, solidImage(16, 9));
    // The edit project is found by the record's uuid, not by its id, and is deleted together with
    // the record.
    QVERIFY(makeFile(QDir(lib).filePath(QStringLiteral("edits/%1.json").arg(video.uuid)), 5));

    // Application icons are shared by every record of the application and stay.
    h.saveAppIcon(QStringLiteral("editor"), solidImage(16, 16));
    const QString icon = QDir(lib).relativeFilePath(h.appIconPath(QStringLiteral("editor")));

    QList<qint64> removed;
    QCOMPARE(h.removeMany({video.id, 424242, image.id}, &removed), 2);
    // The unknown id is skipped and not counted. The list names what was really removed, image
    // before video, so it does not follow the order of the request.
    QCOMPARE(removed, (QList<qint64>{image.id, video.id}));
    QStringList expected{QStringLiteral("%1.png").arg(keep.id), icon, "index.json",
                         QStringLiteral("thumbs/%1.jpg").arg(keep.id)};
    // The icon's name is a hash, so its place among the expected files is not known beforehand and
    // the list is sorted here.
    expected.sort();
    QCOMPARE(filesUnder(lib), expected);
    QVERIFY(!QFileInfo::exists(recording));
    QVERIFY(QFileInfo::exists(mediaElsewhere));
    QCOMPARE(h.count(), 1);
  }

  void removeInALibraryNamedRelativelyDeletesItsThumbnail()
  {
    const QString lib = newLibrary();
    QVERIFY(QDir().mkpath(lib));
    const QString oldCwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QFileInfo(lib).path()));
    // Restores the working directory on every way out of the test, including a failed check.
    auto back = qScopeGuard([&] { QDir::setCurrent(oldCwd); });
    CaptureHistory h(QStringLiteral("history"));
    const HistoryRecord r = h.addCapture(captureRecord(), solidImage(8, 6), solidImage(8, 6));
    QVERIFY(r.id != 0);
    QVERIFY(QFileInfo::exists(h.thumbPath(r)));
    QVERIFY(h.remove(r.id));
    // The library was named by a bare relative name. The check that a file lies inside the library
    // must hold for such a path too, or the thumbnail would be left behind.
    QCOMPARE(filesUnder(lib), QStringList{QStringLiteral("index.json")});
  }

  void thumbnailOfARecordRemovedMeanwhileIsNotStored()
  {
    const QString lib = newLibrary();
    CaptureHistory h(lib);
    const HistoryRecord r = h.addCapture(captureRecord(), solidImage(8, 6), QImage());
    QVERIFY(r.id != 0);
    // Removed from another thread while its thumbnail was being made from the image.
    dravik::historytest::setBeforeThumbnailWrite(
        [&] { QVERIFY(CaptureHistory(lib).remove(r.id)); });
    h.loadThumbnail(r);
    dravik::historytest::setBeforeThumbnailWrite({});
    QCOMPARE(filesUnder(lib), QStringList{QStringLiteral("index.json")});
  }

  void removeUnknownIdWritesNothing()
  {
    CaptureHistory h(newLibrary());
    h.addCapture(captureRecord(), solidImage(2, 2), QImage());
    const QByteArray before = readFile(h.indexPath());
    const qint64 stamp = mtimeMs(h.indexPath());
    QTest::qWait(20);
    // The entry set beforehand shows that the list is left alone when nothing is removed.
    QList<qint64> removed{99};
    QVERIFY(!h.remove(1));
    QCOMPARE(h.removeMany({1, 2}, &removed), 0);
    QCOMPARE(removed, QList<qint64>{99});
    // Not even an identical rewrite is allowed: a new time on the file would make every other
    // reader parse it again.
    QCOMPARE(mtimeMs(h.indexPath()), stamp);
    QCOMPARE(readFile(h.indexPath()), before);
  }

  void clearAllKeepsEditProjects()
  {
    const QString lib = newLibrary();
    CaptureHistory h(lib);
    h.addCapture(captureRecord(), solidImage(4, 4), solidImage(4, 4));
    HistoryRecord g;
    g.kind = QStringLiteral("steps");
    // The guide's folder lies in steps beside the library and is the record's ownedDir, so
    // clearAll deletes it like a single removal would.
    g.mediaPath = QFileInfo(lib).path() + "/steps/guide1";
    g.ownedDir = g.mediaPath;
    QVERIFY(makeFile(g.ownedDir + "/doc.json", 3));
    const HistoryRecord guide = h.addMedia(g, solidImage(4, 4));
    const QString edits = QDir(lib).filePath(QStringLiteral("edits/%1.json").arg(guide.uuid));
    QVERIFY(makeFile(edits, 3));
    h.clearAll();
    QCOMPARE(h.count(), 0);
    // The edit project stays here, whereas removeMany deletes the project of each record it
    // removes. The index itself remains as an empty list.
    QCOMPARE(filesUnder(lib),
             (QStringList{QStringLiteral("edits/%1.json").arg(guide.uuid), "index.json"}));
    QVERIFY(!QFileInfo::exists(g.ownedDir));
  }

  // ---- hostile index entries ----

  void hostileIndexEntriesTouchNothingOutside()
  {
    // The library sits two levels below base, so that the folder above it and the outside folder
    // are both within base and one listing covers all that could be harmed.
    const QString base = m_tmp->filePath(QStringLiteral("hostile%1").arg(++m_counter));
    const QString lib = base + "/app/history";
    const QString outside = base + "/outside";
    QVERIFY(makeFile(outside + "/victim.png", 10));
    QVERIFY(makeFile(outside + "/dir/keep.txt", 10));
    QVERIFY(makeFile(base + "/app/precious.txt", 10));
    QVERIFY(makeFile(base + "/app/steps/../x.txt", 10));
    QVERIFY(makeFile(lib + "/thumbs/keep-me.jpg", 10));
    QVERIFY(QFile::link(outside + "/dir", base + "/app/steps/linked"));

    const QStringList ownedDirs{
        outside + "/dir",            // absolute, elsewhere
        lib + "/../../outside/dir",  // climbs out of the library
        base + "/app",               // the folder above the library
        lib,                         // the library itself
        lib + "/thumbs",             // the library's own folder
        base + "/app/steps",         // the guides folder itself
        base + "/app/steps/linked",  // a link that leads out
        "../outside/dir",            // relative
    };
    QList<HistoryRecord> records;
    qint64 id = 1;
    for (const QString& dir : ownedDirs) {
      HistoryRecord r;
      r.id = id++;
      r.kind = QStringLiteral("steps");
      r.mediaPath = outside + "/dir";
      r.ownedDir = dir;
      // The uuid becomes part of the name of the edit project, so one that climbs out of the
      // library could lead a removal to a file elsewhere.
      r.uuid = QStringLiteral("../../outside/victim");
      r.createdAt = QDateTime::fromMSecsSinceEpoch(1000);
      r.modifiedAt = 1000;
      records.append(r);
    }
    // Three ways to leave the library: climbing straight up, an absolute path, and climbing by way
    // of a real subfolder. Both the image and the render field carry the name, so each route to a
    // file is tried.
    for (const QString& name :
         {QStringLiteral("../../outside/victim.png"), outside + "/victim.png",
          QStringLiteral("thumbs/../../../outside/victim.png")}) {
      HistoryRecord r = imageRecord(id++, 1000);
      r.imageFile = name;
      r.renderedFile = name;
      records.append(r);
    }
    QVERIFY(writeIndex(lib, records));

    const QStringList before = filesUnder(base);
    // Every refused folder is reported, once by removeMany and once by clearAll.
    for (int i = 0; i < 2 * ownedDirs.size(); ++i)
      QTest::ignoreMessage(QtWarningMsg,
                           QRegularExpression("left a folder outside the library in place"));
    CaptureHistory h(lib);
    for (const HistoryRecord& r : h.records()) {
      QVERIFY(h.loadImage(r).isNull());
      QVERIFY(h.loadRendered(r).isNull());
      // A path is either refused as empty or lies below the library; there is no third outcome.
      QVERIFY(h.imagePath(r).isEmpty() || h.imagePath(r).startsWith(lib + "/"));
    }
    // Files outside must not be counted either, or their size would decide which records are
    // pruned.
    QCOMPARE(h.totalBytes(), 0);
    // Of the eleven records the three image records go. The eight guides remain, which the count
    // from removeMany confirms.
    QCOMPARE(h.prune({1, 1}), 3);
    QList<qint64> all;
    for (const HistoryRecord& r : h.records()) all.append(r.id);
    QCOMPARE(h.removeMany(all), int(ownedDirs.size()));
    // The same entries are written again, because clearAll has its own way through the records and
    // must refuse the same folders.
    QVERIFY(writeIndex(lib, records));
    h.clearAll();

    QStringList after = filesUnder(base);
    QStringList expected = before;
    // The index is meant to change, so it is taken out of both lists; every other file must still
    // be there.
    expected.removeAll(QStringLiteral("app/history/index.json"));
    after.removeAll(QStringLiteral("app/history/index.json"));
    QCOMPARE(after, expected);
    // filesUnder does not list a link to a folder, so the link itself is checked separately.
    QVERIFY(QFileInfo(base + "/app/steps/linked").isSymLink());
  }

  // ---- images, thumbnails, icons ----

  void thumbnailSizes_data()
  {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("thumb");
    QTest::newRow("small is never enlarged") << QSize(200, 100) << QSize(200, 100);
    // The longer side is brought down to 360 and the other follows: 1440x720 is divided by 4 and
    // gives 360x180.
    QTest::newRow("wide") << QSize(1440, 720) << QSize(360, 180);
    QTest::newRow("tall") << QSize(720, 1440) << QSize(180, 360);
    QTest::newRow("exactly the limit") << QSize(360, 360) << QSize(360, 360);
    // The short side would be 40 x 360 / 20000 = 0.72. It must be held at 1, since an image with a
    // side of 0 is a null image.
    QTest::newRow("very wide strip keeps a row") << QSize(20000, 40) << QSize(360, 1);
    QTest::newRow("very tall strip keeps a column") << QSize(40, 20000) << QSize(1, 360);
  }
  void thumbnailSizes()
  {
    QFETCH(QSize, source);
    QFETCH(QSize, thumb);
    QImage img = solidImage(source.width(), source.height());
    img.setDevicePixelRatio(2.0);  // sizes are pixels whatever the ratio
    const QImage t = CaptureHistory::makeThumbnail(img);
    QCOMPARE(t.size(), thumb);
    // Thumbnails are stored as JPEG, which has no transparency, so the alpha channel has to be
    // gone before that.
    QVERIFY(!t.hasAlphaChannel());
  }

  void transparentSourceGivesWhiteThumbnail()
  {
    QImage clear(40, 30, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    QImage white(40, 30, QImage::Format_RGB32);
    white.fill(Qt::white);
    const QImage t = CaptureHistory::makeThumbnail(clear);
    QCOMPARE(dravik::testkit::maxChannelDifference(t, white), 0);
    CaptureHistory h(newLibrary());
    // The record has an id but no image, so the thumbnail loaded below can come only from the file
    // just written.
    HistoryRecord r;
    r.id = 3;
    h.writeThumbnail(r, t);
    // The made thumbnail matches white exactly; after the way through a JPEG file a difference of
    // 2 per channel is allowed.
    QVERIFY(dravik::testkit::maxChannelDifference(h.loadThumbnail(r), white) <= 2);
  }

  void thumbnailIsMadeFromTheCapturedPart_data()
  {
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QSize>("thumb");
    QTest::addColumn<QColor>("colour");
    // The rect is in logical units: 10,10 50x20 times the ratio of 2 is the pixel area 20,20
    // 100x40, just the part painted blue below. A rect that misses the source gives the whole
    // image, red at its centre.
    QTest::newRow("rect at ratio 2 is pixels 20,20 100x40")
        << QRectF(10, 10, 50, 20) << QSize(100, 40) << QColor(Qt::blue);
    QTest::newRow("rect outside: whole source")
        << QRectF(500, 500, 10, 10) << QSize(200, 160) << QColor(Qt::red);
  }
  void thumbnailIsMadeFromTheCapturedPart()
  {
    QFETCH(QRectF, rect);
    QFETCH(QSize, thumb);
    QFETCH(QColor, colour);
    CaptureHistory h(newLibrary());
    QImage source = solidImage(200, 160, Qt::red);
    {
      // Painted before the ratio is set, so these coordinates are pixels. The inner block ends the
      // painter before the image is used again.
      QPainter p(&source);
      p.fillRect(QRect(20, 20, 100, 40), Qt::blue);
    }
    source.setDevicePixelRatio(2.0);
    const HistoryRecord r = h.addCapture(captureRecord(rect), source, QImage());
    // No output image was given, so no thumbnail exists until loadThumbnail makes one from the
    // source and stores it.
    QVERIFY(!QFileInfo::exists(h.thumbPath(r)));
    const QImage t = h.loadThumbnail(r);
    QCOMPARE(t.size(), thumb);
    QVERIFY(QFileInfo::exists(h.thumbPath(r)));
    const QColor centre = t.pixelColor(t.width() / 2, t.height() / 2);
    // JPEG shifts colours a little, hence the margin. Red and blue are the channels in which the
    // two expected colours differ.
    QVERIFY2(qAbs(centre.red() - colour.red()) < 8 && qAbs(centre.blue() - colour.blue()) < 8,
             qPrintable(centre.name()));
  }

  void thinCaptureGetsItsThumbnailStoredOnce()
  {
    CaptureHistory h(newLibrary());
    const HistoryRecord r =
        h.addCapture(captureRecord(QRectF(0, 0, 20000, 40)), solidImage(20000, 40), QImage());
    QVERIFY(r.id != 0);
    QCOMPARE(h.loadThumbnail(r).size(), QSize(360, 1));
    // The one-pixel row must survive storing as well. If the thin thumbnail were refused on disk,
    // each later load would decode the large source again.
    QCOMPARE(QImage(h.thumbPath(r)).size(), QSize(360, 1));
  }

  void mediaWithoutThumbnailLoadsNull()
  {
    const QString lib = newLibrary();
    CaptureHistory h(lib);
    HistoryRecord v;
    v.kind = QStringLiteral("gif");
    v.mediaPath = m_tmp->filePath("a.gif");
    const HistoryRecord r = h.addMedia(v, QImage());
    // There is no poster and no source image to make a thumbnail from, so the result is null, and
    // the attempt must not create the thumbs folder.
    QVERIFY(h.loadThumbnail(r).isNull());
    QVERIFY(!QFileInfo::exists(QDir(lib).filePath("thumbs")));
  }

  void loadImageRatio()
  {
    CaptureHistory h(newLibrary());
    HistoryRecord r = h.addCapture(captureRecord(), solidImage(4, 4), QImage());
    // A record without a usable ratio loads at 1; a positive one is applied as it stands.
    r.dpr = 0;
    QCOMPARE(h.loadImage(r).devicePixelRatio(), 1.0);
    r.dpr = 1.5;
    QCOMPARE(h.loadImage(r).devicePixelRatio(), 1.5);
    r.imageFile.clear();
    QVERIFY(h.loadImage(r).isNull());
  }

  void appIcons()
  {
    const QString lib = newLibrary();
    CaptureHistory h(lib);
    QVERIFY(!h.hasAppIcon(QString()));
    h.saveAppIcon(QString(), solidImage(16, 16));
    h.saveAppIcon(QStringLiteral("Firefox"), QImage());
    // An empty name or a null icon is ignored before anything is created.
    QVERIFY(!QFileInfo::exists(lib));
    h.saveAppIcon(QStringLiteral("Firefox"), solidImage(16, 16, Qt::red));
    h.saveAppIcon(QStringLiteral("firefox"), solidImage(32, 32, Qt::blue));
    // Names that differ only in case get different files. The file name is 20 hexadecimal digits
    // and not the application's name, so this also holds where the file system ignores case, and
    // no name can form a path.
    QVERIFY(h.appIconPath("Firefox") != h.appIconPath("firefox"));
    QVERIFY(QFileInfo(h.appIconPath("Firefox"))
                .fileName()
                .contains(QRegularExpression("^[0-9a-f]{20}\\.png$")));
    QVERIFY(h.hasAppIcon("Firefox"));
    QCOMPARE(h.appIcon("Firefox").size(), QSize(16, 16));
    QCOMPARE(h.appIcon("firefox").size(), QSize(32, 32));
    QVERIFY(h.appIcon("chromium").isNull());
    // Icons must not lie next to the record images in the library's top folder.
    QCOMPARE(QDir(lib).entryList({"*.png"}, QDir::Files).size(), 0);
  }

  void renderRecord()
  {
    CaptureHistory h(newLibrary());
    QImage source = solidImage(100, 80, Qt::red);
    source.setDevicePixelRatio(2.0);
    // A null rect stands for the whole source, so all 100x80 pixels come back with their ratio.
    const HistoryRecord whole = h.addCapture(captureRecord(QRectF()), source, QImage());
    const QImage all = dravik::renderHistoryRecord(h, whole);
    QCOMPARE(all.size(), QSize(100, 80));
    QCOMPARE(all.devicePixelRatio(), 2.0);

    HistoryRecord part = h.addCapture(captureRecord(QRectF(5, 5, 10, 10)), source, QImage());
    // 10x10 logical units at ratio 2 are 20x20 pixels.
    QCOMPARE(dravik::renderHistoryRecord(h, part).size(), QSize(20, 20));

    // The record's shapes are painted on the captured part; without shapes it is the plain crop.
    const QImage plain = dravik::renderHistoryRecord(h, part);
    // The shape spans 6 to 12 on both axes, inside the captured part from 5 to 15, so it shows in
    // the crop.
    QVERIFY(h.updateAnnotations(part.id, R"([{"type":"rect","x":6,"y":6,"w":6,"h":6}])", "{}", {},
                                0, "copy", QImage()));
    // part is a copy made before the update and has no annotations, so it has to be fetched again.
    // The same holds after the edit below.
    part = h.records().at(0);
    const QImage annotated = dravik::renderHistoryRecord(h, part);
    QCOMPARE(annotated.size(), plain.size());
    QVERIFY(dravik::testkit::maxChannelDifference(annotated, plain) > 64);

    // An edited render wins over the annotations.
    QVERIFY(h.saveEdited(part.id, solidImage(7, 7, Qt::yellow)));
    part = h.records().at(0);
    // The size alone tells which source was used: 7x7 is the edited render, 20x20 would be the
    // annotated crop.
    QCOMPARE(dravik::renderHistoryRecord(h, part).size(), QSize(7, 7));
  }

  // ---- concurrency ----

  void concurrentAddersThroughTheMutexLoseNothing()
  {
    const QString lib = newLibrary();
    constexpr int kPerThread = 500;
    QList<qint64> idsA;
    QList<qint64> idsB;
    auto adder = [&lib](QList<qint64>* ids, int tag) {
      const QImage img = solidImage(4, 4, tag == 0 ? Qt::red : Qt::blue);
      for (int i = 0; i < kPerThread; ++i) {
        HistoryRecord r;
        r.note = QStringLiteral("%1-%2").arg(tag).arg(i);
        // The lock covers both building the store and adding to it, so reading the list, choosing
        // an id and writing the index form one step. Without it two threads could start from the
        // same list and one record would be lost.
        QMutexLocker lock(&dravik::historyMutex());
        ids->append(CaptureHistory(lib).addCapture(r, img, QImage()).id);
      }
    };
    QThread* a = QThread::create(adder, &idsA, 0);
    QThread* b = QThread::create(adder, &idsB, 1);
    a->start();
    b->start();
    // A limit of four minutes turns a deadlock into a failed check instead of a test run that
    // hangs.
    QVERIFY(a->wait(240000));
    QVERIFY(b->wait(240000));
    delete a;
    delete b;
    QVERIFY(!idsA.contains(0));
    QVERIFY(!idsB.contains(0));
    const QSet<qint64> expected =
        QSet<qint64>(idsA.cbegin(), idsA.cend()) + QSet<qint64>(idsB.cbegin(), idsB.cend());
    // Each thread adds 500, so 1000 different ids are expected. An id given out twice would make
    // the set smaller.
    QCOMPARE(expected.size(), 2 * kPerThread);
    // A fresh read of the file, not the cache, holds every record.
    QJsonArray onDisk = QJsonDocument::fromJson(readFile(CaptureHistory(lib).indexPath())).array();
    QSet<qint64> stored;
    QSet<QString> notes;
    for (const QJsonValue& v : onDisk) {
      const HistoryRecord r = HistoryRecord::fromJson(v.toObject());
      stored.insert(r.id);
      notes.insert(r.note);
    }
    QCOMPARE(stored, expected);
    // The notes are unique by thread and number. A thousand of them show that no record was
    // overwritten by another's data, which ids alone would not prove.
    QCOMPARE(notes.size(), 2 * kPerThread);
    QCOMPARE(CaptureHistory(lib).count(), 2 * kPerThread);
  }
};

// No GUI application object is needed, since the tests paint on QImage and open no window; they
// also run where there is no display.
QTEST_GUILESS_MAIN(TestCaptureHistory)
#include "tst_capturehistory.moc"
