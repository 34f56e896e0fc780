// Saving a record's video or GIF under a name the user picks.

#include "history/historymediacopy.h"
#include "historytestutil.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using dravik::HistoryRecord;
using namespace historytest;

// Runs copyHistoryMedia on real files and checks both its result and what is left on disk. media()
// wraps a source path in a record holding nothing but kind and mediaPath. The tests share one
// temporary folder for the whole run, so each uses source names of its own.
class TestHistoryMediaCopy : public QObject {
  Q_OBJECT

  QTemporaryDir m_tmp;

  HistoryRecord media(const QString& kind, const QString& path)
  {
    HistoryRecord r;
    r.kind = kind;
    r.mediaPath = path;
    return r;
  }

 private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_tmp.isValid());
  }

  void refusals_data()
  {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("error");
    QTest::newRow("image record") << "" << true << "not_supported";
    QTest::newRow("guide record") << "steps" << true << "not_supported";
    QTest::newRow("deleted GIF") << "gif" << false << "not_found";
  }
  void refusals()
  {
    QFETCH(QString, kind);
    QFETCH(bool, fileExists);
    QFETCH(QString, error);
    // The row's tag is part of the name, so the deleted GIF row cannot find a source left by an
    // earlier row.
    const QString src = m_tmp.filePath(QStringLiteral("src-%1.gif").arg(QTest::currentDataTag()));
    if (fileExists) QVERIFY(makeFile(src, 10));
    const QString dest = m_tmp.filePath("refused-dest.gif");
    const auto result = dravik::copyHistoryMedia(media(kind, src), dest);
    QVERIFY(!result.ok);
    QCOMPARE(result.error, error);
    QVERIFY(!QFileInfo::exists(dest));
  }

  void copiesOverAnExistingFile()
  {
    const QString src = m_tmp.filePath("clip.mp4");
    // 3 MiB plus 17 bytes ends off any round block size, so a copy that loses the last partial
    // block shows up.
    QVERIFY(makeFile(src, 3 * 1024 * 1024 + 17));
    const QString dest = m_tmp.filePath("out/clip-copy.mp4");
    QVERIFY(makeFile(dest, 5));
    const auto result = dravik::copyHistoryMedia(media("video", src), dest);
    QVERIFY(result.ok);
    QCOMPARE(readFile(dest), readFile(src));
  }

  void ownFileIsRefusedAndKept_data()
  {
    QTest::addColumn<QString>("spelling");
    QTest::newRow("same path") << "%1/own.gif";
    QTest::newRow("path through ..") << "%1/out/../own.gif";
  }
  void ownFileIsRefusedAndKept()
  {
    QFETCH(QString, spelling);
    const QString src = m_tmp.filePath("own.gif");
    QVERIFY(makeFile(src, 100));
    // On Unix a path through a missing folder does not resolve, so "out" must exist for the ".."
    // spelling to reach own.gif.
    QDir().mkpath(m_tmp.filePath("out"));
    const auto result = dravik::copyHistoryMedia(media("gif", src), spelling.arg(m_tmp.path()));
    QVERIFY(!result.ok);
    QCOMPARE(result.error, QStringLiteral("same_file"));
    // Opening the destination for writing would have truncated the source to 0 bytes.
    QCOMPARE(QFileInfo(src).size(), 100);
  }

  void failedCopyLeavesTheDestinationAlone()
  {
    const QString src = m_tmp.filePath("fine.mp4");
    QVERIFY(makeFile(src, 50));
    // The destination's folder cannot be made: the copy fails before anything is replaced.
    const QString blocker = m_tmp.filePath("blocker");
    QVERIFY(makeFile(blocker, 1));
    // The blocker is a plain file, so no folder of that name can be made.
    const auto result = dravik::copyHistoryMedia(media("video", src), blocker + "/x.mp4");
    QVERIFY(!result.ok);
    QCOMPARE(result.error, QStringLiteral("write_failed"));
    QCOMPARE(QFileInfo(blocker).size(), 1);
  }
};

QTEST_GUILESS_MAIN(TestHistoryMediaCopy)
#include "tst_historymediacopy.moc"
