// Retention pruning by age and size, tag renaming and counting, and the library size.

#include "history/capturehistory.h"
#include "historytestutil.h"
#include "testkit/testkit.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using dravik::CaptureHistory;
using dravik::HistoryPruneOptions;
using dravik::HistoryRecord;
using namespace historytest;

namespace {

// Builds small libraries on disk, runs CaptureHistory on them and checks its return values, the
// index and the files left behind. sized() puts down an image file and returns its record, but the
// library knows the record only once writeIndex has stored it. prune takes an age limit in days
// and then a byte budget, and fills a list with the removed ids. Each test takes its own folder
// from newLibrary(), so one test's pruning cannot affect another's.
qint64 daysAgo(int days)
{
  return QDateTime::currentDateTime().addDays(-days).toMSecsSinceEpoch();
}

// Sorted, so that checks on which records remain do not depend on the order the library lists them
// in.
QList<qint64> idsOf(const QList<HistoryRecord>& records)
{
  QList<qint64> ids;
  for (const HistoryRecord& r : records) ids.append(r.id);
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace

class TestHistoryRetention : public QObject {
  Q_OBJECT

  QTemporaryDir* m_tmp = nullptr;
  int m_counter = 0;

  // This only names a folder and does not create it. Some tests pass such a path on as it is, to
  // check that a missing library counts as empty.
  QString newLibrary() { return m_tmp->filePath(QStringLiteral("lib%1").arg(++m_counter)); }

  // A record whose source file has the given size on disk.
  HistoryRecord sized(const QString& lib, qint64 id, qint64 bytes, qint64 createdMs)
  {
    HistoryRecord r = imageRecord(id, createdMs);
    makeFile(QDir(lib).filePath(r.imageFile), bytes);
    return r;
  }

 private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    // Comes before anything else touches the disk, so that the tests stay out of the user's own
    // folders.
    dravik::testkit::isolateUserFolders();
    m_tmp = new QTemporaryDir;
    QVERIFY(m_tmp->isValid());
  }
  void cleanupTestCase() { delete m_tmp; }

  void noLimitsReadNothing()
  {
    const QString lib = newLibrary();
    QVERIFY(writeRawIndex(lib, "{damaged"));
    // From here on any warning fails the test, so a complaint about the damaged index would be
    // caught as well.
    QTest::failOnWarning(QRegularExpression(".*"));
    QCOMPARE(CaptureHistory(lib).prune({0, 0}), 0);
    // Negative limits count as no limit, just as 0 does.
    QCOMPARE(CaptureHistory(lib).prune({-1, -5}), 0);
    // Had it been read, the damaged index would have been set aside.
    QVERIFY(QFileInfo::exists(QDir(lib).filePath("index.json")));
  }

  void ageKeepsFavouritesTagsAndMedia()
  {
    const QString lib = newLibrary();
    // At 40 days this and the next three records are all past the limit of 30, so it is their
    // protection, not their age, that keeps three of them.
    HistoryRecord plainOld = sized(lib, 1, 10, daysAgo(40));
    HistoryRecord favourite = sized(lib, 2, 10, daysAgo(40));
    favourite.favorite = true;
    HistoryRecord tagged = sized(lib, 3, 10, daysAgo(40));
    tagged.tags = {QStringLiteral("keep")};
    HistoryRecord video = imageRecord(4, daysAgo(40));
    video.imageFile.clear();
    video.kind = QStringLiteral("video");
    video.mediaPath = QStringLiteral("/v.mp4");
    HistoryRecord recent = sized(lib, 5, 10, daysAgo(10));
    QVERIFY(writeIndex(lib, {plainOld, favourite, tagged, video, recent}));
    CaptureHistory h(lib);
    QList<qint64> removed;
    QCOMPARE(h.prune({30, 0}, &removed), 1);
    QCOMPARE(removed, QList<qint64>{1});
    QCOMPARE(idsOf(h.records()), (QList<qint64>{2, 3, 4, 5}));
    // Pruning deletes the image file along with the index entry.
    QVERIFY(!QFileInfo::exists(QDir(lib).filePath("1.png")));
    QVERIFY(QFileInfo::exists(QDir(lib).filePath("2.png")));
  }

  void recordWithoutCreationTimeIsJudgedByItsFile_data()
  {
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<int>("fileAgeDays");
    QTest::addColumn<int>("removed");
    QTest::newRow("recent file: kept") << true << 1 << 0;
    QTest::newRow("old file: removed") << true << 40 << 1;
    QTest::newRow("no file: kept") << false << 0 << 0;
  }
  void recordWithoutCreationTimeIsJudgedByItsFile()
  {
    QFETCH(bool, hasFile);
    QFETCH(int, fileAgeDays);
    QFETCH(int, removed);
    const QString lib = newLibrary();
    // The entry has no createdAt, which reads as time 0. Taken literally that is decades past the
    // limit, so the file's own date has to stand in for it.
    QVERIFY(writeRawIndex(lib, R"([{"id":9,"imageFile":"9.png","uuid":"u","modifiedAt":5}])"));
    if (hasFile) {
      const QString path = QDir(lib).filePath("9.png");
      QVERIFY(makeFile(path, 10));
      QFile f(path);
      QVERIFY(f.open(QIODevice::ReadWrite));
      // Set after the content is written, since writing would move the modification time back to
      // now.
      QVERIFY(f.setFileTime(QDateTime::currentDateTime().addDays(-fileAgeDays),
                            QFileDevice::FileModificationTime));
    }
    QCOMPARE(CaptureHistory(lib).prune({30, 0}), removed);
  }

  void sizeBudget_data()
  {
    QTest::addColumn<QList<qint64>>("sizes");
    QTest::addColumn<QList<bool>>("favourites");
    QTest::addColumn<qint64>("budget");
    QTest::addColumn<QList<qint64>>("expectRemoved");
    // 1200 bytes are 200 over. Dropping id 1 leaves 800, so the pass stops there.
    QTest::newRow("three of 400 in 1000: only the oldest")
        << QList<qint64>{400, 400, 400} << QList<bool>{false, false, false} << qint64(1000)
        << QList<qint64>{1};
    QTest::newRow("favourites over budget: nothing")
        << QList<qint64>{800, 800} << QList<bool>{true, true} << qint64(1000) << QList<qint64>{};
    // 1500 bytes are over, and id 1 is protected. Removing id 2 leaves exactly 1000, which fits:
    // the budget itself is allowed.
    QTest::newRow("favourite oldest is passed over")
        << QList<qint64>{500, 500, 500} << QList<bool>{true, false, false} << qint64(1000)
        << QList<qint64>{2};
    QTest::newRow("within budget: nothing")
        << QList<qint64>{100, 100} << QList<bool>{false, false} << qint64(1000) << QList<qint64>{};
  }
  void sizeBudget()
  {
    QFETCH(QList<qint64>, sizes);
    QFETCH(QList<bool>, favourites);
    QFETCH(qint64, budget);
    QFETCH(QList<qint64>, expectRemoved);
    const QString lib = newLibrary();
    QList<HistoryRecord> records;
    // Index order differs from age order: the size pass goes by id, oldest first.
    for (int i = sizes.size() - 1; i >= 0; --i) {
      // Ids start at 1, so id 1 has the first size in the row. All records are a day old, which
      // leaves id as the measure of age.
      HistoryRecord r = sized(lib, i + 1, sizes.at(i), daysAgo(1));
      r.favorite = favourites.at(i);
      records.append(r);
    }
    QVERIFY(writeIndex(lib, records));
    CaptureHistory h(lib);
    const QByteArray indexBefore = readFile(h.indexPath());
    // The marker value shows whether prune touched the list. When nothing is removed it must leave
    // both the list and the index file alone.
    QList<qint64> removed{-1};
    QCOMPARE(h.prune({0, budget}, &removed), int(expectRemoved.size()));
    if (expectRemoved.isEmpty()) {
      QCOMPARE(removed, QList<qint64>{-1});
      QCOMPARE(readFile(h.indexPath()), indexBefore);
    } else {
      QCOMPARE(removed, expectRemoved);
    }
  }

  void ageChoiceIsNotCountedTwice()
  {
    const QString lib = newLibrary();
    // 600 old bytes go by age; the 500 left fit the budget, so the size pass chooses nothing.
    QVERIFY(writeIndex(lib, {sized(lib, 1, 500, daysAgo(1)), sized(lib, 2, 600, daysAgo(60))}));
    QList<qint64> removed;
    // If the 600 bytes were still counted, the total of 1100 would exceed 1000 and id 1 would go
    // too.
    QCOMPARE(CaptureHistory(lib).prune({30, 1000}, &removed), 1);
    QCOMPARE(removed, QList<qint64>{2});
  }

  void ageThenSizeOrder()
  {
    const QString lib = newLibrary();
    QVERIFY(writeIndex(lib, {sized(lib, 5, 100, daysAgo(60)), sized(lib, 1, 400, daysAgo(1)),
                             sized(lib, 2, 400, daysAgo(1)), sized(lib, 3, 400, daysAgo(1))}));
    QList<qint64> removed;
    QCOMPARE(CaptureHistory(lib).prune({30, 500}, &removed), 3);
    // Id 5 goes first, by age. The remaining 1200 bytes shrink to 800 without id 1 and to 400
    // without id 2, which fits 500, so id 3 stays.
    QCOMPARE(removed, (QList<qint64>{5, 1, 2}));
  }

  void sizesCountRenderAndThumbnail()
  {
    const QString lib = newLibrary();
    HistoryRecord r = sized(lib, 1, 100, daysAgo(1));
    r.renderedFile = QStringLiteral("1_out.png");
    QVERIFY(makeFile(QDir(lib).filePath("1_out.png"), 20));
    QVERIFY(makeFile(QDir(lib).filePath("thumbs/1.jpg"), 3));
    HistoryRecord noThumb = sized(lib, 2, 7, daysAgo(1));
    QVERIFY(writeIndex(lib, {r, noThumb}));
    // 100 for the image, 20 for the render, 3 for the thumbnail and 7 for the second image. A
    // thumbnail that does not exist adds nothing.
    QCOMPARE(CaptureHistory(lib).totalBytes(), qint64(130));
    QCOMPARE(CaptureHistory(newLibrary()).totalBytes(), qint64(0));
  }

  void renameTag_data()
  {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("b to c") << "b"
                            << "c" << QStringList{"a", "c"};
    QTest::newRow("b to empty deletes") << "b"
                                        << "" << QStringList{"a"};
    QTest::newRow("b to blanks deletes") << "b"
                                         << "   " << QStringList{"a"};
    // "A" matches "a" without regard to case, giving "b", "B", "b", and these merge into one tag
    // in the new spelling.
    QTest::newRow("A to b merges") << "A"
                                   << "b" << QStringList{"b"};
    QTest::newRow("new name is trimmed") << "a"
                                         << "  z " << QStringList{"z", "B"};
    QTest::newRow("case change") << "B"
                                 << "bee" << QStringList{"a", "bee"};
  }
  void renameTag()
  {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, expected);
    const QString lib = newLibrary();
    HistoryRecord tagged = imageRecord(1, 1000);
    // "B" and "b" differ only in case, so a rename must treat them as one tag. That is why "z",
    // "B" is left when "a" is renamed.
    tagged.tags = {"a", "B", "b"};
    HistoryRecord other = imageRecord(2, 1000);
    other.tags = {"x"};
    QVERIFY(writeIndex(lib, {tagged, other}));
    CaptureHistory h(lib);
    // Returns how many records changed, not how many tags: two tags of one record match "b" and
    // the result is still 1.
    QCOMPARE(h.renameTag(from, to), 1);
    const QList<HistoryRecord> after = h.records();
    for (const HistoryRecord& r : after) {
      if (r.id == 1) {
        QCOMPARE(r.tags, expected);
        // The change time moves on for the renamed record, while the untouched one keeps its own.
        QVERIFY(r.modifiedAt > 1000);
      } else {
        QCOMPARE(r.tags, QStringList{"x"});
        QCOMPARE(r.modifiedAt, 1000);
      }
    }
  }

  void renameUnknownTagWritesNothing()
  {
    const QString lib = newLibrary();
    HistoryRecord r = imageRecord(1, 1000);
    r.tags = {"a"};
    QVERIFY(writeIndex(lib, {r}));
    CaptureHistory h(lib);
    // Makes the library read its index before the snapshot, so that anything the first read does
    // to the file is not blamed on the rename.
    h.count();
    const QByteArray before = readFile(h.indexPath());
    QCOMPARE(h.renameTag("zzz", "a"), 0);
    QCOMPARE(readFile(h.indexPath()), before);
    QCOMPARE(CaptureHistory(newLibrary()).renameTag("a", "b"), 0);
  }

  void tagCounts()
  {
    const QString lib = newLibrary();
    QList<HistoryRecord> records;
    const QList<QStringList> tags{{"x"}, {"y"}, {"x"}, {"beta"}, {"alpha"}};
    for (int i = 0; i < tags.size(); ++i) {
      HistoryRecord r = imageRecord(i + 1, 1000);
      r.tags = tags.at(i);
      records.append(r);
    }
    QVERIFY(writeIndex(lib, records));
    const auto counts = CaptureHistory(lib).tagCounts();
    QCOMPARE(counts.size(), 4);
    // The most used tag comes first, whatever its place in the alphabet.
    QCOMPARE(counts.at(0), qMakePair(QStringLiteral("x"), 2));
    // Equal counts come in collation order.
    QCOMPARE(counts.at(1).first, QStringLiteral("alpha"));
    QCOMPARE(counts.at(2).first, QStringLiteral("beta"));
    QCOMPARE(counts.at(3).first, QStringLiteral("y"));
    QVERIFY(CaptureHistory(newLibrary()).tagCounts().isEmpty());
  }

  void tagCountsIgnoreCaseLikeTheFilter()
  {
    const QString lib = newLibrary();
    QList<HistoryRecord> records;
    // "Work" and "work" are each used twice and "WORK" once. The fourth record has two spellings
    // but counts once, so the total is 4 and not 5.
    const QList<QStringList> tags{{"Work"}, {"work"}, {"work"}, {"Work", "WORK"}, {"home"}};
    for (int i = 0; i < tags.size(); ++i) {
      HistoryRecord r = imageRecord(i + 1, 1000);
      r.tags = tags.at(i);
      records.append(r);
    }
    QVERIFY(writeIndex(lib, records));
    const auto counts = CaptureHistory(lib).tagCounts();
    QCOMPARE(counts.size(), 2);
    // Four records carry the tag in some spelling; the shown spelling is the most used one.
    QCOMPARE(counts.at(0).second, 4);
    QCOMPARE(counts.at(0).first, QStringLiteral("Work"));
    QCOMPARE(counts.at(1), qMakePair(QStringLiteral("home"), 1));
  }
};

QTEST_GUILESS_MAIN(TestHistoryRetention)
#include "tst_historyretention.moc"
