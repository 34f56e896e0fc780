// A process adding recordings to a large history, killed with SIGKILL while it writes the index
// (ten times, after a different number of adds): after the next start's recovery every record
// whose add had begun is in the history once and no temporary of the write is left.

#include "history/capturehistory.h"
#include "historytestutil.h"
#include "testkit/testkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>

using dravik::CaptureHistory;
using dravik::HistoryRecord;

namespace {

QString mediaPath(const QString& folder, int i)
{
  return QDir(folder).filePath(QStringLiteral("media/clip_%1.mp4").arg(i));
}

// Child: saves a "recording" and adds it to the history, again and again, saying which one it
// is about to add.
int childAdd(const QString& folder, int first)
{
  for (int i = first;; ++i) {
    const QString media = mediaPath(folder, i);
    if (!historytest::makeFile(media, 64)) return 1;
    std::printf("adding %d\n", i);
    std::fflush(stdout);
    HistoryRecord record;
    record.kind = QStringLiteral("video");
    record.mediaPath = media;
    record.action = QStringLiteral("record");
    if (CaptureHistory(folder).addMedia(record, QImage()).id == 0) return 1;
  }
}

}  // namespace

class TestHistoryKill : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;

 private slots:
  void initTestCase() { dravik::testkit::isolateUserFolders(); }

  void killDuringTheIndexWrite()
  {
    const QString folder = m_dir.filePath("history");
    // Large enough that each write of the index takes a while, as a well-used library does.
    QList<HistoryRecord> records;
    for (int i = 1; i <= 6000; ++i) {
      HistoryRecord r = historytest::imageRecord(i, 1700000000000LL + i);
      r.ocrText = QStringLiteral("recognised text of an older capture, number %1").arg(i);
      records.append(r);
    }
    QVERIFY(historytest::writeIndex(folder, records));
    const QRegularExpression temporary(QStringLiteral("^\\.index\\.json\\.......$"));
    int next = 0;
    int caughtInWrite = 0;
    for (int round = 0; round < 10; ++round) {
      QProcess child;
      child.start(QCoreApplication::applicationFilePath(),
                  {"--child-add", folder, QString::number(next)});
      QVERIFY(child.waitForStarted(10000));
      // Kill while a temporary of the index is there: the write of a later add each round.
      const int skipWrites = round % 3;
      int seenWrites = 0;
      bool inWrite = false;
      bool wasInWrite = false;
      QElapsedTimer t;
      t.start();
      while (t.elapsed() < 20000 && child.state() == QProcess::Running) {
        inWrite = !QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(temporary).isEmpty();
        if (inWrite && !wasInWrite && seenWrites++ >= skipWrites) break;
        wasInWrite = inWrite;
      }
      ::kill(pid_t(child.processId()), SIGKILL);
      child.waitForFinished(10000);
      if (inWrite) ++caughtInWrite;
      int last = -1;
      for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("adding ")) last = line.mid(7).toInt();
      }
      QVERIFY(last >= next);

      // The next start.
      CaptureHistory history(folder);
      history.recoverInterruptedWrites();
      const QList<HistoryRecord> after = history.records();
      QSet<QString> media;
      for (const HistoryRecord& r : after) {
        if (!r.isMedia()) continue;
        QVERIFY2(!media.contains(r.mediaPath), qPrintable(r.mediaPath));
        media.insert(r.mediaPath);
      }
      // Every recording whose file was saved before the kill is in the history.
      for (int i = 0; i < last; ++i)
        QVERIFY2(media.contains(mediaPath(folder, i)), qPrintable(QString::number(i)));
      if (inWrite)
        QVERIFY2(media.contains(mediaPath(folder, last)), "the add cut short in its write");
      QCOMPARE(int(after.size()) - int(media.size()), int(records.size()));
      const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
      QVERIFY2(left.filter(temporary).isEmpty(), qPrintable(left.join(',')));
      QVERIFY2(left.filter(QStringLiteral("pending-")).isEmpty(), qPrintable(left.join(',')));
      next = last + 1;
    }
    // Most rounds must have hit the write itself, or the test tests nothing.
    QVERIFY2(caughtInWrite >= 5, qPrintable(QString::number(caughtInWrite)));
  }
};

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  if (argc >= 4 && QByteArray(argv[1]) == "--child-add")
    return childAdd(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
  TestHistoryKill test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_historykill.moc"
