#include "history/capturehistory.h"

#include "history/historyfileremover.h"
#include "history/historyfilewriter.h"
#include "history/historyindexparser.h"
#include "history/historylog.h"
#include "history/historypaths.h"
#include "history/historytesthooks.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <vector>

namespace dravik {

namespace {

struct IndexStamp {
  qint64 modified = -1;  // ms since the epoch
  qint64 size = -1;
  bool operator==(const IndexStamp& o) const { return modified == o.modified && size == o.size; }
  bool operator!=(const IndexStamp& o) const { return !(*this == o); }
};

struct IndexCacheEntry {
  QList<HistoryRecord> records;
  IndexStamp stamp;
  // The compact JSON of each record as last written, parallel to records; empty after a read
  // (filled by the next write). Lets a write reuse the text of every record it did not change.
  QList<QByteArray> written;
  // An index that could not be parsed and could not be set aside either: writing over it would
  // destroy the only copy, so writes are refused while that very file is in place.
  bool damagedInPlace = false;
  IndexStamp damagedStamp;
  // The index is there but the last read of it failed (no access, out of file handles, a network
  // folder gone for a moment). Whatever was loaded then is not the library, so writes are
  // refused until a read succeeds again; the read is retried on every load.
  bool unreadable = false;
  QString unreadableError;
};

QMutex& indexCacheMutex()
{
  static QMutex mutex;
  return mutex;
}

QHash<QString, IndexCacheEntry>& indexCache()
{
  static QHash<QString, IndexCacheEntry> cache;
  return cache;
}

// Serialises the index writers of this process, so that a write and the cache update that
// follows it are one step, and a repairing read can check that nobody wrote in between.
// Lock order: indexWriteMutex before indexCacheMutex.
QMutex& indexWriteMutex()
{
  static QMutex mutex;
  return mutex;
}

std::function<void()>& beforeRepairSaveHook()
{
  static std::function<void()> hook;
  return hook;
}

QString& failIndexReadsWith()
{
  static QString error;
  return error;
}

IndexStamp indexFileStamp(const QString& path)
{
  QFileInfo info(path);
  info.setCaching(false);
  if (!info.exists()) return {};
  return {info.lastModified().toMSecsSinceEpoch(), info.size()};
}

enum class IndexRead { Missing, Parsed, Damaged, Unreadable };

// Called with the cache lock held (for the test seam).
IndexRead readIndexFile(const QString& path, QList<HistoryRecord>* out, QString* failure)
{
  QFile file(path);
  const QString injected = failIndexReadsWith();
  if (!injected.isEmpty() || !file.open(QIODevice::ReadOnly)) {
    QFileInfo info(path);
    info.setCaching(false);
    // Only an index that is not there at all is an empty library.
    if (!info.exists() && !info.isSymLink()) return IndexRead::Missing;
    *failure = injected.isEmpty() ? file.errorString() : injected;
    return IndexRead::Unreadable;
  }
  // An index as written here is read in one pass; anything else is left to QJsonDocument.
  const historyjson::IndexParse parse = historyjson::readIndexRecords(&file, out);
  if (parse == historyjson::IndexParse::Read) return IndexRead::Parsed;
  if (parse == historyjson::IndexParse::ReadFailed || !file.seek(0)) {
    *failure = file.errorString();
    return IndexRead::Unreadable;
  }
  const QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    *failure = file.errorString();
    return IndexRead::Unreadable;
  }
  if (data.trimmed().isEmpty()) return IndexRead::Parsed;
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
  if (error.error != QJsonParseError::NoError || !doc.isArray()) return IndexRead::Damaged;
  const QJsonArray array = doc.array();
  out->reserve(array.size());
  for (const QJsonValue& v : array) out->append(HistoryRecord::fromJson(v.toObject()));
  return IndexRead::Parsed;
}

// Moves an unreadable index out of the way under a new name, so that the next write starts a
// new index without destroying what may still be recovered by hand. Returns the new path.
QString setDamagedIndexAside(const QString& path)
{
  const QString base =
      QStringLiteral("%1.damaged-%2")
          .arg(path, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
  QString target = base;
  for (int n = 2; QFileInfo::exists(target) && n < 1000; ++n)
    target = QStringLiteral("%1-%2").arg(base).arg(n);
  if (QFile::rename(path, target)) return target;
  return QString();
}

bool writeIndexLocked(const QString& root, const QString& path,
                      const QList<HistoryRecord>& records, const IndexStamp* expected)
{
  if (!historyfiles::ensureFolder(root)) return false;
  {
    QMutexLocker cacheLock(&indexCacheMutex());
    IndexCacheEntry& entry = indexCache()[root];
    if (entry.damagedInPlace) {
      if (indexFileStamp(path) == entry.damagedStamp) {
        qCWarning(lcHistory) << "not writing the history index over an unreadable one:" << path;
        return false;
      }
      entry.damagedInPlace = false;
    }
    if (entry.unreadable) {
      qCWarning(lcHistory) << "not writing the history index while it cannot be read:" << path;
      return false;
    }
  }
  if (expected && indexFileStamp(path) != *expected) return false;

  QHash<qint64, qsizetype> known;
  QList<HistoryRecord> knownRecords;
  QList<QByteArray> knownText;
  {
    QMutexLocker cacheLock(&indexCacheMutex());
    const IndexCacheEntry& entry = indexCache()[root];
    if (entry.written.size() == entry.records.size()) {
      knownRecords = entry.records;
      knownText = entry.written;
    }
  }
  known.reserve(knownRecords.size());
  for (qsizetype i = 0; i < knownRecords.size(); ++i) known.insert(knownRecords.at(i).id, i);

  QList<QByteArray> parts;
  parts.reserve(records.size());
  qsizetype total = 2;
  for (const HistoryRecord& r : records) {
    const auto it = known.constFind(r.id);
    if (it != known.constEnd() && knownRecords.at(*it) == r)
      parts.append(knownText.at(*it));
    else
      parts.append(QJsonDocument(r.toJson()).toJson(QJsonDocument::Compact));
    total += parts.last().size() + 1;
  }
  QByteArray data;
  data.reserve(total);
  data.append('[');
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i > 0) data.append(',');
    data.append(parts.at(i));
  }
  data.append(']');

  // The index holds share links: it is written readable by the user alone.
  if (!historyfiles::writeFile(path, data)) return false;

  QMutexLocker cacheLock(&indexCacheMutex());
  IndexCacheEntry& entry = indexCache()[root];
  entry.records = records;
  entry.written = parts;
  entry.stamp = indexFileStamp(path);
  return true;
}

qint64 nextId(const QList<HistoryRecord>& list)
{
  qint64 id = QDateTime::currentMSecsSinceEpoch();
  for (const HistoryRecord& r : list) id = std::max(id, r.id + 1);
  return id;
}

bool writeImageFile(const QImage& image, const QString& path, const char* format, int quality)
{
  return historyfiles::writeImage(path, image, format, quality);
}

}  // namespace

namespace historytest {
void setBeforeRepairSave(std::function<void()> hook)
{
  QMutexLocker lock(&indexCacheMutex());
  beforeRepairSaveHook() = std::move(hook);
}
void setFailIndexReads(const QString& error)
{
  QMutexLocker lock(&indexCacheMutex());
  failIndexReadsWith() = error;
}
}  // namespace historytest

CaptureHistory::CaptureHistory(const QString& folder) : m_folder(folder) {}

QString CaptureHistory::indexPath() const
{
  return QDir(m_folder).filePath(QStringLiteral("index.json"));
}

QList<HistoryRecord> CaptureHistory::load() const
{
  const QString root = historypaths::libraryRoot(m_folder);
  const QString path = root + QStringLiteral("/index.json");
  {
    QMutexLocker cacheLock(&indexCacheMutex());
    const IndexStamp stamp = indexFileStamp(path);
    IndexCacheEntry& entry = indexCache()[root];
    if (entry.stamp == stamp && stamp.modified >= 0) {
      // The very file last read in full is back in place.
      entry.unreadable = false;
      return entry.records;
    }
  }

  QMutexLocker writeLock(&indexWriteMutex());
  QMutexLocker cacheLock(&indexCacheMutex());
  IndexStamp stamp = indexFileStamp(path);
  IndexCacheEntry& entry = indexCache()[root];
  if (entry.stamp == stamp && stamp.modified >= 0) {
    entry.unreadable = false;
    return entry.records;
  }

  QList<HistoryRecord> list;
  QString error;
  const IndexRead read = readIndexFile(path, &list, &error);
  if (read == IndexRead::Unreadable) {
    // Not cached: the next load reads again. Nothing is served meanwhile, not even records
    // cached earlier: a removal working from them would delete files the index still lists.
    if (!entry.unreadable || entry.unreadableError != error) {
      qCWarning(lcHistory).noquote()
          << "the history index" << path << "exists but could not be read:" << error
          << "- changes to the library are refused until it can be read";
    }
    entry.unreadable = true;
    entry.unreadableError = error;
    return {};
  }
  if (entry.unreadable) {
    qCInfo(lcHistory) << "the history index can be read again:" << path;
    entry.unreadable = false;
    entry.unreadableError.clear();
  }
  if (read == IndexRead::Damaged) {
    const QString kept = setDamagedIndexAside(path);
    if (!kept.isEmpty()) {
      qCWarning(lcHistory) << "the history index could not be read and was kept as" << kept
                           << "; the library starts empty";
      entry.damagedInPlace = false;
    } else {
      qCWarning(lcHistory) << "the history index could not be read nor set aside:" << path;
      entry.damagedInPlace = true;
      entry.damagedStamp = stamp;
    }
    stamp = indexFileStamp(path);
  }

  bool repaired = false;
  for (HistoryRecord& r : list) {
    if (r.uuid.isEmpty()) {
      r.uuid = HistoryRecord::newUuid();
      repaired = true;
    }
    if (r.modifiedAt < 1) {
      const qint64 created = r.createdAt.isValid() ? r.createdAt.toMSecsSinceEpoch() : 0;
      // A record without a creation time would otherwise be "repaired" again on every read.
      r.modifiedAt = created >= 1 ? created : QDateTime::currentMSecsSinceEpoch();
      repaired = true;
    }
  }
  entry.records = list;
  entry.written.clear();
  entry.stamp = stamp;
  const std::function<void()> hook = beforeRepairSaveHook();
  cacheLock.unlock();

  if (repaired && stamp.modified >= 0) {
    if (hook) hook();
    // Only over the very file that was read: a newer index from another writer wins.
    writeIndexLocked(root, path, list, &stamp);
  }
  return list;
}

bool CaptureHistory::save(const QList<HistoryRecord>& records) const
{
  const QString root = historypaths::libraryRoot(m_folder);
  QMutexLocker writeLock(&indexWriteMutex());
  return writeIndexLocked(root, root + QStringLiteral("/index.json"), records, nullptr);
}

namespace {

// Notes of records being added: "pending-<uuid>.json" in the library's root.
const QString kPendingPrefix = QStringLiteral("pending-");

QString pendingNotePath(const QString& root, const HistoryRecord& record)
{
  return root + QLatin1Char('/') + kPendingPrefix + record.uuid + QStringLiteral(".json");
}

}  // namespace

bool CaptureHistory::saveAdded(const QList<HistoryRecord>& list, const HistoryRecord& added) const
{
  // A kill while the index is written loses the whole new index, and with it this record whose
  // files are already in place: the note lets the next start add it.
  const QString root = historypaths::libraryRoot(m_folder);
  const QString note = pendingNotePath(root, added);
  const bool noted =
      historyfiles::writeFile(note, QJsonDocument(added.toJson()).toJson(QJsonDocument::Compact));
  const bool ok = save(list);
  if (noted) QFile::remove(note);
  return ok;
}

int CaptureHistory::recoverInterruptedWrites()
{
  const QString root = historypaths::libraryRoot(m_folder);
  // historyfiles::writeFile's temporaries: "." + the file's name + "." + six characters.
  static const QRegularExpression temporary(QStringLiteral("^\\..+\\.[A-Za-z0-9]{6}$"));
  int stale = 0;
  for (const QString& sub : {QString(), QStringLiteral("/thumbs"), QStringLiteral("/appicons")}) {
    const QDir dir(root + sub);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
      if (temporary.match(info.fileName()).hasMatch() && QFile::remove(info.filePath())) ++stale;
    }
  }
  if (stale > 0) qCInfo(lcHistory) << "removed" << stale << "temporaries of interrupted writes";

  const QFileInfoList notes =
      QDir(root).entryInfoList({kPendingPrefix + QStringLiteral("*.json")}, QDir::Files);
  if (notes.isEmpty()) return 0;
  QList<HistoryRecord> list = load();
  {
    QMutexLocker cacheLock(&indexCacheMutex());
    // Notes stay until an index that can be read and written takes their records.
    const IndexCacheEntry& entry = indexCache()[root];
    if (entry.unreadable || entry.damagedInPlace) return 0;
  }
  QSet<QString> known;
  QSet<qint64> ids;
  for (const HistoryRecord& r : list) {
    known.insert(r.uuid);
    ids.insert(r.id);
  }
  int added = 0;
  for (const QFileInfo& info : notes) {
    QFile f(info.filePath());
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    if (!doc.isObject()) continue;
    HistoryRecord record = HistoryRecord::fromJson(doc.object());
    if (record.uuid.isEmpty() || known.contains(record.uuid)) continue;
    // Only a record whose file made it: a media record's own file, a capture's image.
    const bool present =
        record.isImage()
            ? !record.imageFile.isEmpty() &&
                  QFileInfo::exists(historypaths::libraryFile(m_folder, record.imageFile))
            : !record.mediaPath.isEmpty() && QFileInfo::exists(record.mediaPath);
    if (!present) continue;
    if (record.id <= 0 || ids.contains(record.id)) record.id = nextId(list);
    ids.insert(record.id);
    known.insert(record.uuid);
    list.append(record);
    ++added;
  }
  if (added > 0 && !save(list)) return 0;
  for (const QFileInfo& info : notes) QFile::remove(info.filePath());
  if (added > 0) qCInfo(lcHistory) << "added" << added << "records an interrupted write had lost";
  return added;
}

QList<HistoryRecord> CaptureHistory::records() const
{
  const QList<HistoryRecord> list = load();
  // Each activity time is worked out once: converting local times is costly in bulk.
  struct Key {
    qint64 time;
    qint64 id;
    qsizetype index;
  };
  std::vector<Key> keys;
  keys.reserve(size_t(list.size()));
  for (qsizetype i = 0; i < list.size(); ++i) {
    const HistoryRecord& r = list.at(i);
    const qint64 created = r.createdAt.isValid() ? r.createdAt.toMSecsSinceEpoch() : 0;
    keys.push_back({std::max(created, r.editedAt), r.id, i});
  }
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    if (a.time != b.time) return a.time > b.time;
    return a.id > b.id;
  });
  QList<HistoryRecord> sorted;
  sorted.reserve(list.size());
  for (const Key& k : keys) sorted.append(list.at(k.index));
  return sorted;
}

int CaptureHistory::count() const
{
  return int(load().size());
}

HistoryRecord CaptureHistory::addCapture(HistoryRecord record, const QImage& source,
                                         const QImage& output)
{
  if (source.isNull()) {
    record.id = 0;
    return record;
  }
  historyfiles::ensureFolder(m_folder);
  QList<HistoryRecord> list = load();
  record.id = nextId(list);
  record.migrateLegacyUpload();
  record.createdAt = QDateTime::currentDateTime();
  if (record.uuid.isEmpty()) record.uuid = HistoryRecord::newUuid();
  record.modifiedAt = record.createdAt.toMSecsSinceEpoch();

  const double dpr = source.devicePixelRatio() > 0 ? source.devicePixelRatio() : 1.0;
  if (!output.isNull()) {
    record.outSize = output.size();
  } else if (!record.outSize.isValid() || record.outSize.isEmpty()) {
    record.outSize = QSize(qRound(record.rect.width() * dpr), qRound(record.rect.height() * dpr));
  }
  record.imageFile = QStringLiteral("%1.png").arg(record.id);
  record.sourceSize = source.size();
  record.dpr = dpr;

  QImage plain = source;
  plain.setDevicePixelRatio(1.0);
  const QString imageFilePath = historypaths::libraryFile(m_folder, record.imageFile);
  if (!writeImageFile(plain, imageFilePath, "PNG", -1)) {
    record.id = 0;
    return record;
  }
  if (!output.isNull()) writeThumbnail(record, makeThumbnail(output));

  list.append(record);
  if (!saveAdded(list, record)) {
    HistoryFileRemover remover(m_folder);
    remover.removeFile(imageFilePath);
    remover.removeFile(thumbPath(record));
    record.id = 0;
  }
  return record;
}

HistoryRecord CaptureHistory::addMedia(HistoryRecord record, const QImage& poster)
{
  if (record.isImage() || record.mediaPath.isEmpty()) {
    record.id = 0;
    return record;
  }
  historyfiles::ensureFolder(m_folder);
  QList<HistoryRecord> list = load();
  record.id = nextId(list);
  record.migrateLegacyUpload();
  if (!record.createdAt.isValid() || record.createdAt.toMSecsSinceEpoch() <= 0)
    record.createdAt = QDateTime::currentDateTime();
  if (record.uuid.isEmpty()) record.uuid = HistoryRecord::newUuid();
  record.modifiedAt = QDateTime::currentMSecsSinceEpoch();
  record.imageFile.clear();
  record.rect = QRectF();
  if (!record.outSize.isValid() || record.outSize.isEmpty()) record.outSize = record.sourceSize;
  if (!poster.isNull()) writeThumbnail(record, makeThumbnail(poster));

  list.append(record);
  if (!saveAdded(list, record)) {
    HistoryFileRemover(m_folder).removeFile(thumbPath(record));
    record.id = 0;
  }
  return record;
}

bool CaptureHistory::hasMediaPath(const QString& path) const
{
  if (path.isEmpty()) return false;
  const QList<HistoryRecord> list = load();
  return std::any_of(list.cbegin(), list.cend(),
                     [&](const HistoryRecord& r) { return r.isMedia() && r.mediaPath == path; });
}

int CaptureHistory::updateMany(const QList<qint64>& ids, const Mutation& mutation)
{
  if (ids.isEmpty()) return 0;
  QList<HistoryRecord> list = load();
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  const QSet<qint64> wanted(ids.cbegin(), ids.cend());
  int changed = 0;
  for (HistoryRecord& r : list) {
    if (!wanted.contains(r.id)) continue;
    const QList<HistoryUpload> uploadsBefore = r.uploads;
    const qint64 modifiedBefore = r.modifiedAt;
    if (mutation) mutation(r);
    if (r.uploads != uploadsBefore) r.syncPrimaryUpload();
    r.modifiedAt = std::max(now, modifiedBefore + 1);
    ++changed;
  }
  if (changed > 0 && !save(list)) return 0;
  return changed;
}

bool CaptureHistory::update(qint64 id, const Mutation& mutation)
{
  return updateMany({id}, mutation) == 1;
}

bool CaptureHistory::updateByUuid(const QString& uuid, const Mutation& mutation)
{
  if (uuid.isEmpty()) return false;
  const QList<HistoryRecord> list = load();
  for (const HistoryRecord& r : list) {
    if (r.uuid == uuid) return update(r.id, mutation);
  }
  return false;
}

bool CaptureHistory::updateAnnotations(qint64 id, const QString& annotations,
                                       const QString& seqCounter, const QStringList& undoHistory,
                                       int undoIndex, const QString& action, const QImage& image)
{
  const bool ok = update(id, [&](HistoryRecord& r) {
    r.annotations = annotations;
    r.seqCounter = seqCounter;
    r.undoHistory = undoHistory;
    r.undoIndex = undoIndex;
    r.action = action;
    if (!image.isNull()) r.outSize = image.size();
  });
  if (ok && !image.isNull()) {
    HistoryRecord target;
    target.id = id;
    writeThumbnail(target, makeThumbnail(image));
  }
  return ok;
}

bool CaptureHistory::saveEdited(qint64 id, const QImage& image)
{
  if (image.isNull()) return false;
  historyfiles::ensureFolder(m_folder);
  const QString name = QStringLiteral("%1_out.png").arg(id);
  QImage plain = image;
  plain.setDevicePixelRatio(1.0);
  if (!writeImageFile(plain, historypaths::libraryFile(m_folder, name), "PNG", -1)) return false;
  HistoryRecord target;
  target.id = id;
  writeThumbnail(target, makeThumbnail(image));
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  return update(id, [&](HistoryRecord& r) {
    r.renderedFile = name;
    r.outSize = image.size();
    r.editedAt = now;
  });
}

bool CaptureHistory::saveEditedByUuid(const QString& uuid, const QImage& image)
{
  if (uuid.isEmpty()) return false;
  const QList<HistoryRecord> list = load();
  for (const HistoryRecord& r : list) {
    if (r.uuid == uuid) return saveEdited(r.id, image);
  }
  return false;
}

bool CaptureHistory::touchEdited(const QString& uuid, const QImage& image)
{
  if (uuid.isEmpty()) return false;
  const QList<HistoryRecord> list = load();
  const auto it = std::find_if(list.cbegin(), list.cend(),
                               [&](const HistoryRecord& r) { return r.uuid == uuid; });
  if (it == list.cend()) return false;
  if (!image.isNull()) writeThumbnail(*it, makeThumbnail(image));
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  return update(it->id, [now](HistoryRecord& r) { r.editedAt = now; });
}

void CaptureHistory::removeRecordFiles(const HistoryRecord& record, bool withEditProject,
                                       HistoryFileRemover& remover) const
{
  using namespace historypaths;
  if (!record.imageFile.isEmpty()) remover.removeFile(libraryFile(m_folder, record.imageFile));
  remover.removeFile(thumbPath(record));
  if (!record.renderedFile.isEmpty())
    remover.removeFile(libraryFile(m_folder, record.renderedFile));
  if (record.isMedia() && !record.ownedDir.isEmpty()) remover.removeOwnedDir(record.ownedDir);
  if (withEditProject && record.isMedia() && !record.uuid.isEmpty())
    remover.removeFile(editProjectFile(m_folder, record.uuid));
}

int CaptureHistory::removeMany(const QList<qint64>& ids, QList<qint64>* removedIds)
{
  if (ids.isEmpty()) return 0;
  const QList<HistoryRecord> list = load();
  const QSet<qint64> wanted(ids.cbegin(), ids.cend());
  HistoryFileRemover remover(m_folder);
  QList<HistoryRecord> kept;
  kept.reserve(list.size());
  QList<qint64> removed;
  // Files go from the last record to the first; the index keeps the order of the others.
  for (qsizetype i = list.size() - 1; i >= 0; --i) {
    const HistoryRecord& r = list.at(i);
    if (wanted.contains(r.id)) {
      removeRecordFiles(r, true, remover);
      removed.append(r.id);
    }
  }
  if (removed.isEmpty()) return 0;
  for (const HistoryRecord& r : list) {
    if (!wanted.contains(r.id)) kept.append(r);
  }
  if (!save(kept)) return 0;
  std::reverse(removed.begin(), removed.end());
  if (removedIds) *removedIds = removed;
  return int(removed.size());
}

bool CaptureHistory::remove(qint64 id)
{
  return removeMany({id}) == 1;
}

void CaptureHistory::clearAll()
{
  const QList<HistoryRecord> list = load();
  HistoryFileRemover remover(m_folder);
  for (const HistoryRecord& r : list) removeRecordFiles(r, false, remover);
  save({});
}

int CaptureHistory::makePrivate()
{
  return historyfiles::makePrivate(historypaths::libraryRoot(m_folder));
}

int CaptureHistory::collectOrphans(qint64 minAgeMs)
{
  const QString root = historypaths::libraryRoot(m_folder);
  const QString index = root + QStringLiteral("/index.json");
  QDir dir(root);
  // Only an index read in full says which images are nobody's: with none, or with one set
  // aside as damaged (its records may still be recovered by hand), every image is kept.
  if (!QFileInfo::exists(index) ||
      !dir.entryList({QStringLiteral("index.json.damaged-*")}, QDir::Files).isEmpty())
    return 0;
  const QList<HistoryRecord> list = load();
  {
    QMutexLocker cacheLock(&indexCacheMutex());
    if (indexCache()[root].unreadable) return 0;
  }
  QSet<QString> named;
  for (const HistoryRecord& r : list) {
    named.insert(r.imageFile);
    named.insert(r.renderedFile);
    named.insert(QStringLiteral("thumbs/%1.jpg").arg(r.id));
  }
  // A capture being added writes its image before its record: young files are left alone.
  const QDateTime cutoff = QDateTime::currentDateTime().addMSecs(-minAgeMs);
  static const QRegularExpression imageName(QStringLiteral("^\\d+(_out)?\\.png$"));
  static const QRegularExpression thumbName(QStringLiteral("^\\d+\\.jpg$"));
  HistoryFileRemover remover(m_folder);
  int removed = 0;
  auto sweep = [&](const QString& sub, const QRegularExpression& pattern) {
    const QDir folder(sub.isEmpty() ? root : root + QLatin1Char('/') + sub);
    for (const QFileInfo& info : folder.entryInfoList(QDir::Files | QDir::System)) {
      const QString name = sub.isEmpty() ? info.fileName() : sub + '/' + info.fileName();
      if (!pattern.match(info.fileName()).hasMatch() || named.contains(name)) continue;
      if (info.lastModified() > cutoff) continue;
      if (remover.removeFile(info.absoluteFilePath())) ++removed;
    }
  };
  sweep(QString(), imageName);
  sweep(QStringLiteral("thumbs"), thumbName);
  if (removed > 0) qCInfo(lcHistory) << "removed" << removed << "images no record names";
  return removed;
}

}  // namespace dravik
