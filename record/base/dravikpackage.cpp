/*
 * Saves a recording as one zip package and unpacks such a package into a folder. Writing and
 * reading share a fixed set of entry names, so a name changed on one side must change on the
 * other. The video is the only required part; an empty path or empty data leaves its entry out on
 * writing, and an absent entry leaves its result path empty on reading. Failures are reported
 * through the optional error text, together with false or an empty PackageFiles.
 */
#include "record/base/dravikpackage.h"

#include "zip/zipwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace dravik::record {
namespace {

void setError(QString* error, const QString& text) {
  if (error)
    *error = text;
}

// The destination could not take the unpacked files: where, and what to do.
QString cannotUnpackTo(const QString& folder)
{
  return QCoreApplication::translate(
             "dravik::record::Package",
             "无法把录制解压到临时文件夹 %1：磁盘可能已满，或者没有写入权限。"
             "请腾出磁盘空间后再试。")
      .arg(QDir::toNativeSeparators(folder));
}

QString fileNameOf(const QString& path) {
  const int slash = path.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? path : path.mid(slash + 1);
}

}  // namespace

QString stoppedWriteText() {
  return QCoreApplication::translate("dravik::record::Package", "保存已取消。");
}

bool writeDravikPackage(const QString& video, const QString& mouse, const QString& key,
                        const QString& camera, const QString& packagePath, QString* error,
                        const QByteArray& edit, const QByteArray& background,
                        const WriteProgress& progress) {
  // Declared outside the block because the writer, and its error string with it, is destroyed
  // before the partial package is removed.
  QString failure;
  {
    zip::ZipWriter zip(packagePath);
    if (progress) {
      // The files' sizes stand for the whole: headers and the small entries are noise.
      double total = double(edit.size() + background.size());
      for (const QString& path : {video, mouse, key, camera})
        total += path.isEmpty() ? 0.0 : double(QFileInfo(path).size());
      zip.setProgress(
          [progress, total](quint64 written) {
            // Written bytes can pass the total, which leaves out headers: with a total of 1000,
            // 250 written reports 0.25 and 1010 reports 1.0. A total of 0 reports 1.0 instead of
            // dividing by zero.
            return progress(total > 0 ? qMin(1.0, double(written) / total) : 1.0);
          },
          stoppedWriteText());
    }
    // From here each step runs only while ok holds, so the first failure skips the remaining
    // entries and finish(), and its text is picked up below.
    bool ok = zip.isOk() && zip.addFile(QStringLiteral("video.mp4"), video);
    if (ok && !mouse.isEmpty())
      ok = zip.addFile(QStringLiteral("mouse.json"), mouse);
    if (ok && !key.isEmpty())
      ok = zip.addFile(QStringLiteral("key.json"), key);
    if (ok && !camera.isEmpty())
      ok = zip.addFile(QStringLiteral("camera.mp4"), camera);
    if (ok && !edit.isEmpty())
      ok = zip.addData(QLatin1String(kEditEntry), edit);
    if (ok && !background.isEmpty())
      ok = zip.addData(QLatin1String(kBackgroundEntry), background);
    if (ok)
      ok = zip.finish();
    if (ok)
      return true;
    failure = zip.errorString();
  }
  setError(error, failure);
  QFile::remove(packagePath);
  return false;
}

// Compares only the last path component, case-sensitively, so a package whose files sit in a
// subfolder still opens: "take/video.mp4" matches "video.mp4". The first match in archive order
// wins.
QString findZipEntry(const ZipEntryReader& reader, const QString& name) {
  for (const ZipEntryReader::Entry& e : reader.entries()) {
    if (e.isFile() && fileNameOf(e.path) == name)
      return e.path;
  }
  return {};
}

PackageFiles readDravikPackage(const QString& packagePath, const QString& destinationFolder,
                               QString* error) {
  const QString shown = QFileInfo(packagePath).fileName();
  // A damaged package is most often a copy or download that did not finish.
  const QString unreadable =
      QCoreApplication::translate(
          "dravik::record::Package",
          "「%1」不是完整的 Dravik 录制：文件可能已损坏，或者复制、下载没有完成。"
          "如果还有原文件，请重新复制一份再打开。")
          .arg(shown);
  const QFileInfo info(packagePath);
  // Missing and unreadable files are told apart before the archive is parsed, as otherwise both
  // would be reported as damaged.
  if (!info.exists()) {
    setError(error, QCoreApplication::translate("dravik::record::Package",
                                                "找不到文件「%1」：它可能已被移动或删除。")
                        .arg(shown));
    return {};
  }
  if (!info.isReadable()) {
    setError(error,
             QCoreApplication::translate("dravik::record::Package", "没有读取文件「%1」的权限。")
                 .arg(shown));
    return {};
  }
  ZipEntryReader reader(packagePath);
  if (!reader.isReadable()) {
    setError(error, unreadable);
    return {};
  }
  if (!QDir().mkpath(destinationFolder)) {
    setError(error, cannotUnpackTo(destinationFolder));
    return {};
  }
  PackageFiles files;
  // Runs parallel to names below: index i must mean the same part in both, and the loop bound must
  // match their length.
  QString* results[] = {&files.video, &files.mouse,  &files.key,
                        &files.camera, &files.edit, &files.background};
  const char* names[] = {"video.mp4", "mouse.json", "key.json",
                         "camera.mp4", kEditEntry,  kBackgroundEntry};
  for (int i = 0; i < 6; ++i) {
    const QString name = QString::fromLatin1(names[i]);
    const QString entryPath = findZipEntry(reader, name);
    if (entryPath.isEmpty())
      continue;
    const ZipEntryReader::Entry* entry = nullptr;
    // The path came from this same list, so the search ends with entry set before it is
    // dereferenced.
    for (const ZipEntryReader::Entry& e : reader.entries()) {
      if (e.path == entryPath) {
        entry = &e;
        break;
      }
    }
    // Built from the fixed name and not the entry's own path, so folders inside the archive have
    // no say in where the file lands.
    const QString target = destinationFolder + QLatin1Char('/') + name;
    const bool isTrack = name.endsWith(QLatin1String(".json"));
    const bool isPicture = name == QLatin1String(kBackgroundEntry);
    // A declared size the destination cannot hold is refused before a byte is written.
    quint64 limit = isTrack ? kMaxTrackBytes : isPicture ? kMaxPictureBytes : quint64(-1);
    // Queried again for every entry, since the ones unpacked before have used up space. Where the
    // free space is unknown or given as 0, only the cap by kind applies; for the videos and the
    // edit entry that is the largest quint64, in effect none.
    const QStorageInfo storage(destinationFolder);
    if (storage.isValid() && storage.bytesAvailable() > 0)
      limit = qMin(limit, quint64(storage.bytesAvailable()));
    switch (reader.extract(*entry, target, limit)) {
      case ZipEntryReader::Extract::Ok:
        *results[i] = target;
        // Leaves the switch only; the loop goes on with the next name.
        break;
      case ZipEntryReader::Extract::WriteFailed:
        setError(error, cannotUnpackTo(destinationFolder));
        // Entries unpacked earlier stay in the destination folder, although the returned result
        // names none of them.
        return {};
      case ZipEntryReader::Extract::TooLarge:
        // The edit's picture is a decoration: the recording opens without it.
        if (isPicture)
          break;
        // A track this large is no track this program wrote; a video too large for the disk
        // asks for space.
        setError(error, isTrack ? unreadable : cannotUnpackTo(destinationFolder));
        return {};
      case ZipEntryReader::Extract::BadArchive:
        setError(error, unreadable);
        return {};
    }
  }
  // Checked after the loop because an absent entry is merely skipped there.
  if (files.video.isEmpty()) {
    setError(error, QCoreApplication::translate(
                        "dravik::record::Package",
                        "「%1」里没有视频，无法打开：它可能不是 Dravik 保存的录制，"
                        "或者已损坏。")
                        .arg(shown));
    return {};
  }
  return files;
}

}  // namespace dravik::record
