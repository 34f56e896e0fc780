// Captures saved to the user's folder and cut off from the history by an exit: the note a save
// leaves before its file appears brings the file into the history at the next start, once, and
// only when it is the file that save wrote.

#include "history/capturehistory.h"
#include "historytestutil.h"
#include "testkit/testkit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using dravik::CaptureHistory;
using dravik::HistoryRecord;
using dravik::PublishTarget;

namespace {

// What the library holds for the saved file before the start that recovers.
enum class Before { Nothing, RecordWithoutPath, RecordWithPath };
// What is under the saved name then.
enum class OnDisk { SavedPicture, NoFile, OtherFile, NotAPicture };

PublishTarget targetOf(const QString& path)
{
  struct stat st {};
  PublishTarget target;
  target.path = path;
  if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
    target.device = quint64(st.st_dev);
    target.inode = quint64(st.st_ino);
  }
  return target;
}

QImage pattern(const QSize& size)
{
  QImage image(size, QImage::Format_ARGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      image.setPixel(x, y, qRgba((x * 37) & 255, (y * 11) & 255, (x ^ y) & 255, 255));
  return image;
}

}  // namespace

Q_DECLARE_METATYPE(Before)
Q_DECLARE_METATYPE(OnDisk)

class TestHistorySaves : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { dravik::testkit::isolateUserFolders(); }

  void nextStartBringsInWhatWasSaved_data()
  {
    QTest::addColumn<Before>("before");
    QTest::addColumn<OnDisk>("onDisk");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("recorded");  // a record of the saved file after the start
    QTest::newRow("saved, record never came, 1x1")
        << Before::Nothing << OnDisk::SavedPicture << QSize(1, 1) << true;
    QTest::newRow("saved, record never came, 17x9")
        << Before::Nothing << OnDisk::SavedPicture << QSize(17, 9) << true;
    QTest::newRow("saved, record never came, 731x501")
        << Before::Nothing << OnDisk::SavedPicture << QSize(731, 501) << true;
    QTest::newRow("record came without its saved path")
        << Before::RecordWithoutPath << OnDisk::SavedPicture << QSize(17, 9) << true;
    QTest::newRow("record came whole: not doubled")
        << Before::RecordWithPath << OnDisk::SavedPicture << QSize(17, 9) << true;
    QTest::newRow("killed before the file appeared")
        << Before::Nothing << OnDisk::NoFile << QSize(17, 9) << false;
    QTest::newRow("another file holds the name now")
        << Before::Nothing << OnDisk::OtherFile << QSize(17, 9) << false;
    QTest::newRow("what holds the name is no picture")
        << Before::Nothing << OnDisk::NotAPicture << QSize(17, 9) << false;
  }

  void nextStartBringsInWhatWasSaved()
  {
    QFETCH(Before, before);
    QFETCH(OnDisk, onDisk);
    QFETCH(QSize, size);
    QFETCH(bool, recorded);
    QTemporaryDir dir;
    const QString folder = dir.filePath("history");
    const QString saved = dir.filePath("shots/Dravik_20260101_120000.png");
    QVERIFY(QDir().mkpath(dir.filePath("shots")));
    const QImage picture = pattern(size);
    QVERIFY(picture.save(saved));

    HistoryRecord planned;
    planned.uuid = HistoryRecord::newUuid();
    planned.action = QStringLiteral("save");
    planned.sourceApp = QStringLiteral("firefox");
    planned.sourceTitle = QStringLiteral("Nachrichten – Übersicht");
    CaptureHistory history(folder);
    const qint64 notedAt = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(history.noteSave(planned, targetOf(saved)));

    if (before != Before::Nothing) {
      HistoryRecord record = planned;
      record.rect = QRectF(0, 0, size.width(), size.height());
      if (before == Before::RecordWithPath) record.savedPath = saved;
      QVERIFY(history.addCapture(record, picture, picture).id > 0);
    }
    if (onDisk == OnDisk::NoFile) {
      QVERIFY(QFile::remove(saved));
    } else if (onDisk == OnDisk::OtherFile) {
      // Removed and made again: the same name, another file (the old inode is still held so
      // that the new file cannot reuse it).
      QFile held(saved);
      QVERIFY(held.open(QIODevice::ReadOnly));
      QVERIFY(QFile::remove(saved));
      QVERIFY(pattern(QSize(5, 5)).save(saved));
    } else if (onDisk == OnDisk::NotAPicture) {
      QFile cut(saved);
      QVERIFY(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }

    // The next start.
    CaptureHistory next(folder);
    const QStringList notes = next.saveNotes();
    QCOMPARE(notes.size(), 1);
    next.recoverSaves(notes);

    const QList<HistoryRecord> records = next.records();
    QVERIFY(next.saveNotes().isEmpty());
    if (!recorded) {
      QCOMPARE(records.size(), 0);
      return;
    }
    QCOMPARE(records.size(), 1);
    const HistoryRecord& r = records.first();
    QCOMPARE(r.uuid, planned.uuid);
    QCOMPARE(r.savedPath, saved);
    QCOMPARE(r.action, QStringLiteral("save"));
    QCOMPARE(r.sourceApp, planned.sourceApp);
    QCOMPARE(r.sourceTitle, planned.sourceTitle);
    const QImage shown = dravik::renderHistoryRecord(next, r);
    QCOMPARE(shown.size(), size);
    QCOMPARE(dravik::testkit::maxChannelDifference(shown, picture), 0);
    if (before == Before::Nothing) {
      // Dated when it was saved, not when it was brought in.
      QVERIFY(qAbs(r.createdAt.toMSecsSinceEpoch() - notedAt) < 60000);
      QVERIFY(QFileInfo::exists(next.thumbPath(r)));
    }
  }

  // A note that no save wrote (damaged, or naming another record than its file name says) is
  // set aside without adding anything.
  void foreignNotesAddNothing_data()
  {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("damaged") << QByteArray("{\"uuid\":\"");
    QTest::newRow("another record's uuid")
        << QByteArray("{\"uuid\":\"00000000-0000-0000-0000-000000000001\",\"path\":\"SAVED\"}");
    QTest::newRow("relative path") << QByteArray("{\"uuid\":\"UUID\",\"path\":\"shots/a.png\"}");
    QTest::newRow("not an object") << QByteArray("[1,2,3]");
  }

  void foreignNotesAddNothing()
  {
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString folder = dir.filePath("history");
    const QString saved = dir.filePath("a.png");
    QVERIFY(pattern(QSize(3, 3)).save(saved));
    const QString uuid = HistoryRecord::newUuid();
    content.replace("SAVED", saved.toUtf8()).replace("UUID", uuid.toUtf8());
    QVERIFY(QDir().mkpath(folder));
    const QString note = QDir(folder).filePath(QStringLiteral("saving-%1.json").arg(uuid));
    QFile file(note);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    CaptureHistory history(folder);
    QCOMPARE(history.recoverSaves(history.saveNotes()), 0);
    QCOMPARE(history.records().size(), 0);
    QVERIFY(!QFile::exists(note));
  }
};

QTEST_GUILESS_MAIN(TestHistorySaves)
#include "tst_historysaves.moc"
