/*
 * Checks which entries UnpackFolder::removeStale() deletes and which it spares. The table test
 * puts one entry into a fresh folder, then compares both the returned paths and what is left on
 * disk. The other test keeps an UnpackFolder alive during the call, then ends its scope to see the
 * folder go.
 */
#include <QtTest>

#include "testkit/testkit.h"
#include "video/unpackfolder.h"

#include <QFile>
#include <QTemporaryDir>

using dravik::ui::UnpackFolder;

// Which folders of the temporary folder a start of the program clears away.
class TstUnpackFolder : public QObject {
  Q_OBJECT

  static void touch(const QString& path)
  {
    // A failing QVERIFY here leaves only this helper; the calling test runs on, already marked as
    // failed.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
  }

 private Q_SLOTS:
  void initTestCase() { dravik::testkit::isolateUserFolders(); }

  void onlyLeftoversGo_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("removed");
    // After the prefix, Ab12Cd has six characters and goes; notes has five and Ab12Cd7 seven, and
    // both stay. The file and link rows have six too, so only their kind can save them.
    QTest::newRow("leftover of a killed program") << "dravik-open-Ab12Cd"
                                                  << "folder" << true;
    QTest::newRow("another name") << "dravik-open-notes"
                                  << "folder" << false;
    QTest::newRow("one character more") << "dravik-open-Ab12Cd7"
                                        << "folder" << false;
    QTest::newRow("a file of that name") << "dravik-open-Ef34Gh"
                                         << "file" << false;
    QTest::newRow("a link of that name") << "dravik-open-Ij56Kl"
                                         << "link" << false;
  }
  void onlyLeftoversGo()
  {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    QTemporaryDir temp;
    QTemporaryDir elsewhere;
    const QString path = temp.filePath(name);
    if (kind == "folder") {
      // Nested content means that a plain rmdir would not be enough.
      QVERIFY(QDir().mkpath(path + "/inner"));
      touch(path + "/inner/video.mp4");
    } else if (kind == "file") {
      touch(path);
    } else {
      touch(elsewhere.filePath("keep.mp4"));
      QVERIFY(QFile::link(elsewhere.path(), path));
    }
    const QStringList gone = UnpackFolder::removeStale(temp.path());
    QCOMPARE(gone, removed ? QStringList{path} : QStringList{});
    // exists() follows links, so isSymLink() is needed to count a link whose target is gone.
    QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !removed);
    // Only the link case creates keep.mp4; the second half lets the other kinds pass.
    QVERIFY(QFile::exists(elsewhere.filePath("keep.mp4")) || kind != "link");
  }

  // A recording open in this program keeps its folder; closed, the folder goes with it.
  void folderInUseStays()
  {
    QTemporaryDir temp;
    // Set before the UnpackFolder is made, because Qt takes the temporary path from TMPDIR on
    // Unix.
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    QString path;
    {
      UnpackFolder open;
      QVERIFY2(open.isValid(), qPrintable(open.errorString()));
      path = open.path();
      QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(temp.path()).absoluteFilePath());
      touch(path + "/video.mp4");
      QCOMPARE(UnpackFolder::removeStale(temp.path()), QStringList{});
      QVERIFY(QFile::exists(path + "/video.mp4"));
    }
    QVERIFY(!QFileInfo::exists(path));
    qunsetenv("TMPDIR");
  }
};

QTEST_GUILESS_MAIN(TstUnpackFolder)
#include "tst_unpackfolder.moc"
