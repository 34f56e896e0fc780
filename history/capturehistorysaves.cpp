// Captures saved to the user's folder whose record is still on its way to the library.
//
// The saved file appears at once, but its record is written later on the history thread; a
// crash or a kill in between would leave a file the history never hears of. So a note naming the
// file is written before the file appears and dropped once the record has it, and the next start
// brings in what the notes still name.

#include "history/capturehistory.h"

#include "core/imageload.h"
#include "history/historyfilewriter.h"
#include "history/historylog.h"
#include "history/historypaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <sys/stat.h>

namespace dravik {

namespace {

const QString kSaveNotePrefix = QStringLiteral("saving-");

// The uuid becomes part of a file name: only the plain form is taken.
bool isPlainUuid(const QString& uuid)
{
  static const QRegularExpression plain(QStringLiteral("^[0-9A-Fa-f-]{36}$"));
  return plain.match(uuid).hasMatch();
}

QString saveNotePath(const QString& folder, const QString& uuid)
{
  return historypaths::libraryRoot(folder) + QLatin1Char('/') + kSaveNotePrefix + uuid +
         QStringLiteral(".json");
}

struct SaveNote {
  HistoryRecord record;  // uuid, action, source and savedPath of the record to come
  quint64 device = 0;
  quint64 inode = 0;
};

bool readSaveNote(const QString& path, SaveNote* note)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QJsonDocument doc = QJsonDocument::fromJson(file.read(64 * 1024));
  if (!doc.isObject()) return false;
  const QJsonObject o = doc.object();
  note->record.uuid = o.value(QStringLiteral("uuid")).toString();
  note->record.savedPath = o.value(QStringLiteral("path")).toString();
  note->record.action = o.value(QStringLiteral("action")).toString(note->record.action);
  note->record.sourceApp = o.value(QStringLiteral("sourceApp")).toString();
  note->record.sourceTitle = o.value(QStringLiteral("sourceTitle")).toString();
  note->record.displayId = o.value(QStringLiteral("displayId")).toInt();
  const qint64 created = qint64(o.value(QStringLiteral("createdAt")).toDouble());
  if (created > 0) note->record.createdAt = QDateTime::fromMSecsSinceEpoch(created);
  note->device = o.value(QStringLiteral("device")).toString().toULongLong();
  note->inode = o.value(QStringLiteral("inode")).toString().toULongLong();
  // A note names its own record: one that says otherwise was not written by a save.
  return isPlainUuid(note->record.uuid) &&
         QFileInfo(path).fileName() ==
             kSaveNotePrefix + note->record.uuid + QStringLiteral(".json") &&
         QDir::isAbsolutePath(note->record.savedPath);
}

// The very file the save published: a file put under that name by anyone else is not taken.
bool isTheSavedFile(const SaveNote& note)
{
  struct stat st {};
  if (::stat(QFile::encodeName(note.record.savedPath).constData(), &st) != 0 ||
      !S_ISREG(st.st_mode))
    return false;
  if (note.inode == 0) return true;
  return quint64(st.st_dev) == note.device && quint64(st.st_ino) == note.inode;
}

}  // namespace

bool CaptureHistory::noteSave(const HistoryRecord& record, const PublishTarget& target) const
{
  if (m_folder.isEmpty() || !isPlainUuid(record.uuid) || target.path.isEmpty()) return false;
  if (!historyfiles::ensureFolder(m_folder)) return false;
  QJsonObject o;
  o.insert(QStringLiteral("uuid"), record.uuid);
  o.insert(QStringLiteral("path"), QFileInfo(target.path).absoluteFilePath());
  o.insert(QStringLiteral("action"), record.action);
  o.insert(QStringLiteral("sourceApp"), record.sourceApp);
  o.insert(QStringLiteral("sourceTitle"), record.sourceTitle);
  o.insert(QStringLiteral("displayId"), record.displayId);
  o.insert(QStringLiteral("createdAt"), double(QDateTime::currentMSecsSinceEpoch()));
  // As text: JSON numbers lose digits past 2^53.
  o.insert(QStringLiteral("device"), QString::number(target.device));
  o.insert(QStringLiteral("inode"), QString::number(target.inode));
  return historyfiles::writeFile(saveNotePath(m_folder, record.uuid),
                                 QJsonDocument(o).toJson(QJsonDocument::Compact));
}

void CaptureHistory::dropSaveNote(const QString& uuid) const
{
  if (!m_folder.isEmpty() && isPlainUuid(uuid)) QFile::remove(saveNotePath(m_folder, uuid));
}

QStringList CaptureHistory::saveNotes() const
{
  if (m_folder.isEmpty()) return {};  // no library: nothing to look through, least of all "."
  const QDir root(historypaths::libraryRoot(m_folder));
  QStringList notes;
  for (const QFileInfo& info :
       root.entryInfoList({kSaveNotePrefix + QStringLiteral("*.json")}, QDir::Files))
    notes << info.absoluteFilePath();
  return notes;
}

int CaptureHistory::recoverSaves(const QStringList& notes)
{
  int added = 0;
  for (const QString& path : notes) {
    SaveNote note;
    if (!readSaveNote(path, &note)) {
      QFile::remove(path);
      continue;
    }
    // A save whose file never appeared, or whose name another file holds now, brings nothing.
    const bool saved = isTheSavedFile(note);
    bool written = true;
    HistoryRecord known;
    for (const HistoryRecord& r : load()) {
      if (r.uuid == note.record.uuid) known = r;
    }
    if (known.id > 0) {
      // The record made it; only the word that it was saved may not have.
      const QString savedPath = note.record.savedPath;
      if (saved && known.savedPath != savedPath)
        written = update(known.id, [savedPath](HistoryRecord& r) { r.savedPath = savedPath; });
    } else if (saved) {
      const ImageLoad picture = readImageFile(note.record.savedPath);
      if (picture.ok()) {
        HistoryRecord record = note.record;
        QImage image = picture.image;
        image.setDevicePixelRatio(1.0);
        record.rect = QRectF(QPointF(0, 0), QSizeF(image.size()));
        const QDateTime created = note.record.createdAt;
        const HistoryRecord stored = addCapture(record, image, image);
        written = stored.id > 0;
        if (written && created.isValid())
          update(stored.id, [created](HistoryRecord& r) { r.createdAt = created; });
        if (written) ++added;
      } else {
        qCWarning(lcHistory).noquote()
            << "a saved capture could not be read back for the history:" << picture.error;
      }
    }
    // Kept when the library could not take it: the next start tries again.
    if (written) QFile::remove(path);
  }
  if (added > 0) qCInfo(lcHistory) << "added" << added << "saved captures an exit had cut off";
  return added;
}

}  // namespace dravik
