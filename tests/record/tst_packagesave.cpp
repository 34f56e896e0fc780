// Saving a recording as a package: onto itself, over another file, from loose files, and never
// losing the source on a failure.

#include "record/dravikpackage.h"
#include "record/packagesave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace dravik;
using namespace dravik::record;

namespace {

// Gives an empty array when the file can't be opened, so a missing file and an empty one compare
// the same.
QByteArray readAll(const QString& path)
{
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening for writing empties an existing file first. The result is true when write() took the
// full length, and the file closes as f leaves scope.
bool writeAll(const QString& path, const QByteArray& bytes)
{
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Looks directly in dir, not in subfolders. The tests expect an empty list after a save that
// worked and after one that failed.
QStringList leftovers(const QString& dir)
{
  return QDir(dir).entryList({"*.part", "*.tmp"}, QDir::Files);
}

}  // namespace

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
    // The target already exists, so this first save has to replace a file.
    QVERIFY(writeAll(package, "old content"));
    QString error;
    QVERIFY2(saveRecordingPackage(source, package, &error), qPrintable(error));
    // Reading the package back shows its contents: one mouse event gives a mouse file, and with no
    // camera in the source the camera path stays empty.
    const PackageFiles files = readDravikPackage(package, dir.filePath("out"), &error);
    QCOMPARE(readAll(files.video), readAll(video));
    QVERIFY(!files.mouse.isEmpty());
    QVERIFY(files.camera.isEmpty());
    QVERIFY(leftovers(dir.path()).isEmpty());

    // Opened from a package: saved elsewhere byte for byte, saved onto itself left intact.
    source.packagePath = package;
    // Taken after the first save, as the reference for the three saves that follow.
    const QByteArray before = readAll(package);
    const QString copy = dir.filePath("copy.dravik");
    QVERIFY(saveRecordingPackage(source, copy, &error));
    QCOMPARE(readAll(copy), before);
    QVERIFY(saveRecordingPackage(source, package, &error));
    QCOMPARE(readAll(package), before);
    // The same file spelled another way: comparing the path strings alone would take it for a
    // different target.
    QVERIFY(saveRecordingPackage(source, dir.path() + "/./rec.dravik", &error));
    QCOMPARE(readAll(package), before);
    QVERIFY(leftovers(dir.path()).isEmpty());
  }

  void failureKeepsTarget()
  {
    QTemporaryDir dir;
    PackageSource source;
    // This file is not created, so the save has nothing to pack and must fail before it touches
    // the target.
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
    // Source and target are the same loose video here, so going ahead would replace the recording
    // with its package.
    QVERIFY(!saveRecordingPackage(source, source.video, &error));
    QCOMPARE(readAll(source.video), QByteArray("video"));
  }
};

QTEST_GUILESS_MAIN(TestPackageSave)
#include "tst_packagesave.moc"
