/*
 * Keeps a small JSON note on disk for as long as a write with temporary files is under way, so
 * that work cut short by a kill can be cleared later. The constructor writes the note and the
 * destructor removes it; a note that outlives its object therefore marks interrupted work, which
 * removeUnfinishedFiles deletes and reports. That sweep treats each note it finds as abandoned, so
 * it has to run while no UnfinishedFiles object is alive on the same folder.
 */
#include "record/base/unfinishedfiles.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

namespace dravik::record {
namespace {

QMutex& folderMutex()
{
  static QMutex mutex;
  return mutex;
}

QString& folderOverride()
{
  static QString folder;
  return folder;
}

const QString kNoteSuffix = QStringLiteral(".unfinished.json");

}  // namespace

QString UnfinishedFiles::notesFolder()
{
  // Returns a copy made under the lock, so a later setNotesFolder cannot change a string the
  // caller holds.
  QMutexLocker lock(&folderMutex());
  if (!folderOverride().isEmpty()) return folderOverride();
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return data.isEmpty() ? QString() : data + QStringLiteral("/unfinished");
}

void UnfinishedFiles::setNotesFolder(const QString& folder)
{
  QMutexLocker lock(&folderMutex());
  folderOverride() = folder;
}

UnfinishedFiles::UnfinishedFiles(const QString& target, const QStringList& temporaries)
{
  const QString folder = notesFolder();
  if (folder.isEmpty() || !QDir().mkpath(folder)) return;
  QJsonObject o;
  o.insert(QStringLiteral("target"), QFileInfo(target).absoluteFilePath());
  QJsonArray files;
  for (const QString& path : temporaries) files.append(QFileInfo(path).absoluteFilePath());
  o.insert(QStringLiteral("temporaries"), files);
  const QString note =
      folder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces) + kNoteSuffix;
  // QSaveFile renames the note into place on commit, so a kill never leaves a partial note under
  // its final name. m_note is set only after that; on failure the object just warns, and the
  // destructor has nothing to remove.
  QSaveFile f(note);
  if (f.open(QIODevice::WriteOnly) &&
      f.write(QJsonDocument(o).toJson(QJsonDocument::Compact)) >= 0 && f.commit())
    m_note = note;
  else
    qWarning().noquote() << "cannot note the temporaries of" << target;
}

UnfinishedFiles::~UnfinishedFiles()
{
  if (!m_note.isEmpty()) QFile::remove(m_note);
}

InterruptedWork removeUnfinishedFiles()
{
  InterruptedWork work;
  const QString folder = UnfinishedFiles::notesFolder();
  if (folder.isEmpty()) return work;
  const QDir dir(folder);
  for (const QFileInfo& info : dir.entryInfoList({QLatin1Char('*') + kNoteSuffix}, QDir::Files)) {
    QFile f(info.filePath());
    // A note that cannot be read or parsed becomes an empty object: its empty target blocks every
    // removal below, and the note itself is still deleted.
    const QJsonObject o = f.open(QIODevice::ReadOnly)
                              ? QJsonDocument::fromJson(f.read(1 << 20)).object()
                              : QJsonObject();
    f.close();
    const QString target = o.value(QStringLiteral("target")).toString();
    const QString base = QFileInfo(target).fileName();
    for (const QJsonValue& v : o.value(QStringLiteral("temporaries")).toArray()) {
      // For target "a.dravik", "a.dravik.1f.part" in the same folder qualifies, but "a.dravik"
      // itself does not. Links need their own test because isFile follows them.
      const QFileInfo temporary(v.toString());
      // Only what this program names as temporaries of that target: "<target>.<something>"
      // beside it, a plain file.
      if (target.isEmpty() || temporary.absolutePath() != QFileInfo(target).absolutePath() ||
          !temporary.fileName().startsWith(base + QLatin1Char('.')) || !temporary.isFile() ||
          temporary.isSymLink())
        continue;
      if (QFile::remove(temporary.absoluteFilePath()))
        work.removed.append(temporary.absoluteFilePath());
    }
    // Reported even when no temporary was left to remove, since the note alone shows that the work
    // was interrupted.
    if (!target.isEmpty()) work.targets.append(target);
    // Comes after the temporaries, so a kill during this sweep leaves the note for another run.
    QFile::remove(info.filePath());
  }
  // Half-written notes of a kill inside QSaveFile.
  for (const QFileInfo& info :
       dir.entryInfoList({QStringLiteral("*.unfinished.json.*")}, QDir::Files | QDir::Hidden))
    QFile::remove(info.filePath());
  return work;
}

}  // namespace dravik::record
