/*
 * Builds history records and their uploads from JSON by way of numbered keys. A table for each of
 * the two types links a key's number to its name and value shape, and the setters store a value by
 * that number. Both read() functions walk the numbers and fetch each name from a QJsonObject;
 * find() goes the other way, from a name to its number. For a record, the setters come first in
 * any order, then finish() assembles the values that need several keys, and setCreatedAt()
 * supplies the creation time.
 */
#include "history/historyrecordreader.h"

#include <QJsonArray>

#include <algorithm>
#include <array>
#include <string_view>

namespace dravik::historyjson {

namespace {

// The shape tells which setter takes the value: setScalar(), setStringList() or setUploads().
struct KeySpec {
  const char* name;
  ValueShape shape;
};

// Names kept in byte order beside their key numbers, so that a lookup can walk forward from the
// last key found: QJsonDocument writes an object's keys in that same order.
template <std::size_t N>
class KeyTable {
 public:
  // The key number is the row's position in specs, so sorting the entries does not change it. The
  // views point at the names' own characters, so they stay valid after the specs argument is gone,
  // provided that the names are string literals.
  explicit KeyTable(const std::array<KeySpec, N>& specs) : m_specs(specs)
  {
    for (std::size_t i = 0; i < N; ++i) m_sorted[i] = {std::string_view(specs[i].name), int(i)};
    std::sort(m_sorted.begin(), m_sorted.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
  }

  // The key is not range-checked in either accessor: it must lie in 0 to N - 1, so a -1 from
  // find() has to be sorted out first.
  QLatin1StringView name(int key) const { return QLatin1StringView(m_specs[key].name); }
  ValueShape shape(int key) const { return m_specs[key].shape; }

  // Returns the key number, or -1 for an unknown name. The cursor holds the sorted position of the
  // last hit and must start at -1, so that the walk begins at entry 0. It belongs to one object
  // being read; a nested object needs its own.
  int find(QByteArrayView name, int* cursor) const
  {
    const std::string_view wanted(name.data(), std::size_t(name.size()));
    // Names missing from the input are stepped over. In the upload table, with the cursor at 2
    // ("blockedAt"), a search for "hasPassword" passes "contentHash" and "createdAt", matches at
    // 5, sets the cursor to 5 and returns key 3.
    for (std::size_t i = std::size_t(*cursor + 1); i < N; ++i) {
      const int order = m_sorted[i].name.compare(wanted);
      if (order == 0) {
        *cursor = int(i);
        return m_sorted[i].key;
      }
      // Entries only grow from here, so the name is either unknown or lies at or before the
      // cursor, as with a repeated key.
      if (order > 0) break;
    }
    // The binary search covers the whole table, so input in any order is still found, only with
    // more comparisons.
    const auto it =
        std::lower_bound(m_sorted.begin(), m_sorted.end(), wanted,
                         [](const Entry& e, std::string_view n) { return e.name < n; });
    // An unknown name leaves the cursor where it was, so the next known name can still be found by
    // the forward walk.
    if (it == m_sorted.end() || it->name != wanted) return -1;
    *cursor = int(it - m_sorted.begin());
    return it->key;
  }

 private:
  struct Entry {
    std::string_view name;
    int key = 0;
  };
  // Kept in key order for name() and shape(), while m_sorted holds the same names in byte order
  // for find().
  std::array<KeySpec, N> m_specs;
  std::array<Entry, N> m_sorted{};
};

// The values index the rows of uploadKeys(), so both must keep the same order. The count has to
// stay last, because it sets the table's size.
enum UploadKey {
  UObjectId,
  UShareUrl,
  UShareExpiresAt,
  UHasPassword,
  UCreatedAt,
  USize,
  UName,
  UContentHash,
  UState,
  UBlock,
  UBlockReasons,
  UBlockedAt,
  UploadKeyCount
};

// Built on the first call, which C++ makes thread-safe, and constant afterwards. A surplus row
// does not compile, but two swapped rows do and would send values to the wrong fields; a missing
// row would leave the constructor a null name.
const KeyTable<UploadKeyCount>& uploadKeys()
{
  static const KeyTable<UploadKeyCount> table({{
      {"objectId", ValueShape::Scalar},
      {"shareUrl", ValueShape::Scalar},
      {"shareExpiresAt", ValueShape::Scalar},
      {"hasPassword", ValueShape::Scalar},
      {"createdAt", ValueShape::Scalar},
      {"size", ValueShape::Scalar},
      {"name", ValueShape::Scalar},
      {"contentHash", ValueShape::Scalar},
      {"state", ValueShape::Scalar},
      {"block", ValueShape::Scalar},
      {"blockReasons", ValueShape::StringList},
      {"blockedAt", ValueShape::Scalar},
  }});
  return table;
}

// As with UploadKey, each value is a row number in recordKeys() and the count stays last. The
// numbers are not saved in the JSON, so keys may be reordered if the table is reordered with them.
enum RecordKey {
  RId,
  RCreatedAt,
  RImageFile,
  RRenderedFile,
  REditedAt,
  RDisplayId,
  RSourceW,
  RSourceH,
  RDpr,
  RRectX,
  RRectY,
  RRectW,
  RRectH,
  RAnnotations,
  RSeqCounter,
  RUndoHistory,
  RUndoIndex,
  RAction,
  RUuid,
  RModifiedAt,
  RDeviceId,
  RTags,
  RFavorite,
  RNote,
  RSourceApp,
  RSourceTitle,
  RSourceUrl,
  ROutW,
  ROutH,
  RSavedPath,
  RUploads,
  RCloudObjectId,
  RShareUrl,
  RShareExpiresAt,
  RSharePassword,
  RUploadError,
  RUploadErrorAt,
  RUploadErrorHash,
  RCloudBlock,
  RCloudBlockReasons,
  RCloudBlockedAt,
  ROcrText,
  ROcrState,
  RKind,
  RMediaPath,
  RProjectPath,
  ROwnedDir,
  RDurationMs,
  RStepCount,
  RecordKeyCount
};

// The names must match those written by HistoryRecord::toJson(), letter for letter, or a saved
// field is not found again.
const KeyTable<RecordKeyCount>& recordKeys()
{
  static const KeyTable<RecordKeyCount> table({{
      {"id", ValueShape::Scalar},
      {"createdAt", ValueShape::Scalar},
      {"imageFile", ValueShape::Scalar},
      {"renderedFile", ValueShape::Scalar},
      {"editedAt", ValueShape::Scalar},
      {"displayId", ValueShape::Scalar},
      {"sourceW", ValueShape::Scalar},
      {"sourceH", ValueShape::Scalar},
      {"dpr", ValueShape::Scalar},
      {"rectX", ValueShape::Scalar},
      {"rectY", ValueShape::Scalar},
      {"rectW", ValueShape::Scalar},
      {"rectH", ValueShape::Scalar},
      {"annotations", ValueShape::Scalar},
      {"seqCounter", ValueShape::Scalar},
      {"undoHistory", ValueShape::StringList},
      {"undoIndex", ValueShape::Scalar},
      {"action", ValueShape::Scalar},
      {"uuid", ValueShape::Scalar},
      {"modifiedAt", ValueShape::Scalar},
      {"deviceId", ValueShape::Scalar},
      {"tags", ValueShape::StringList},
      {"favorite", ValueShape::Scalar},
      {"note", ValueShape::Scalar},
      {"sourceApp", ValueShape::Scalar},
      {"sourceTitle", ValueShape::Scalar},
      {"sourceUrl", ValueShape::Scalar},
      {"outW", ValueShape::Scalar},
      {"outH", ValueShape::Scalar},
      {"savedPath", ValueShape::Scalar},
      {"uploads", ValueShape::Objects},
      {"cloudObjectId", ValueShape::Scalar},
      {"shareUrl", ValueShape::Scalar},
      {"shareExpiresAt", ValueShape::Scalar},
      {"sharePassword", ValueShape::Scalar},
      {"uploadError", ValueShape::Scalar},
      {"uploadErrorAt", ValueShape::Scalar},
      {"uploadErrorHash", ValueShape::Scalar},
      {"cloudBlock", ValueShape::Scalar},
      {"cloudBlockReasons", ValueShape::StringList},
      {"cloudBlockedAt", ValueShape::Scalar},
      {"ocrText", ValueShape::Scalar},
      {"ocrState", ValueShape::Scalar},
      {"kind", ValueShape::Scalar},
      {"mediaPath", ValueShape::Scalar},
      {"projectPath", ValueShape::Scalar},
      {"ownedDir", ValueShape::Scalar},
      {"durationMs", ValueShape::Scalar},
      {"stepCount", ValueShape::Scalar},
  }});
  return table;
}

}  // namespace

int UploadReader::keyCount()
{
  return UploadKeyCount;
}

QLatin1StringView UploadReader::keyName(int key)
{
  return uploadKeys().name(key);
}

ValueShape UploadReader::shape(int key)
{
  return uploadKeys().shape(key);
}

int UploadReader::find(QByteArrayView name, int* cursor)
{
  return uploadKeys().find(name, cursor);
}

// Each key is visited even if the object lacks it; value() then gives an undefined QJsonValue.
// Names outside the table are never asked for, so they are ignored.
HistoryUpload UploadReader::read(const QJsonObject& object)
{
  UploadReader reader;
  for (int key = 0; key < UploadKeyCount; ++key) {
    const QJsonValue value = object.value(keyName(key));
    if (shape(key) == ValueShape::StringList)
      reader.setStringList(key, toStringList(value));
    else
      reader.setScalar(key, Scalar::from(value));
  }
  return reader.take();
}

// A new scalar key needs a case here besides its enumerator and table row; without one its value
// is silently dropped by the default branch. Keys of another shape, such as UBlockReasons, end
// there too.
void UploadReader::setScalar(int key, Scalar&& v)
{
  HistoryUpload& u = m_upload;
  switch (key) {
    case UObjectId:
      u.objectId = v.takeString();
      break;
    case UShareUrl:
      u.shareUrl = v.takeString();
      break;
    case UShareExpiresAt:
      u.shareExpiresAt = v.toInt64();
      break;
    case UHasPassword:
      u.hasPassword = v.toBool();
      break;
    case UCreatedAt:
      u.createdAt = v.toInt64();
      break;
    case USize:
      u.size = v.toInt64();
      break;
    case UName:
      u.name = v.takeString();
      break;
    case UContentHash:
      u.contentHash = v.takeString();
      break;
    case UState:
      u.state = v.takeString();
      break;
    case UBlock:
      u.block = v.takeString();
      break;
    case UBlockedAt:
      u.blockedAt = v.toInt64();
      break;
    default:
      break;
  }
}

void UploadReader::setStringList(int key, QStringList list)
{
  if (key == UBlockReasons) m_upload.blockReasons = std::move(list);
}

int RecordReader::keyCount()
{
  return RecordKeyCount;
}

QLatin1StringView RecordReader::keyName(int key)
{
  return recordKeys().name(key);
}

ValueShape RecordReader::shape(int key)
{
  return recordKeys().shape(key);
}

int RecordReader::find(QByteArrayView name, int* cursor)
{
  return recordKeys().find(name, cursor);
}

// The reader fills the local record through the pointer it is given, so the record is complete
// only after finish() and setCreatedAt() have both run.
HistoryRecord RecordReader::read(const QJsonObject& object)
{
  HistoryRecord record;
  RecordReader reader(&record);
  for (int key = 0; key < RecordKeyCount; ++key) {
    const QJsonValue value = object.value(keyName(key));
    switch (shape(key)) {
      case ValueShape::Scalar:
        reader.setScalar(key, Scalar::from(value));
        break;
      case ValueShape::StringList:
        reader.setStringList(key, toStringList(value));
        break;
      case ValueShape::Objects: {
        QList<HistoryUpload> uploads;
        // A value that is not an array gives no uploads, and an element that is not an object is
        // read as an empty object.
        for (const QJsonValue& v : value.toArray())
          uploads.append(UploadReader::read(v.toObject()));
        reader.setUploads(std::move(uploads));
        break;
      }
    }
  }
  reader.finish();
  // finish() does not touch createdAt; the time collected by the setter has to be applied
  // separately.
  setCreatedAt(&record, reader.createdMs());
  return record;
}

// Most values go straight into the record. The creation time and the parts of sizes and the
// rectangle are parked in members, since each part arrives under its own key.
void RecordReader::setScalar(int key, Scalar&& v)
{
  HistoryRecord& r = m_record;
  switch (key) {
    case RId:
      r.id = v.toInt64();
      break;
    case RCreatedAt:
      m_createdMs = v.toInt64();
      break;
    case RImageFile:
      r.imageFile = v.takeString();
      break;
    case RRenderedFile:
      r.renderedFile = v.takeString();
      break;
    case REditedAt:
      r.editedAt = v.toInt64();
      break;
    case RDisplayId:
      r.displayId = v.toInt32();
      break;
    case RSourceW:
      m_sourceW = v.toInt32();
      break;
    case RSourceH:
      m_sourceH = v.toInt32();
      break;
    case RDpr:
      // The argument repeats the initial value of the field in HistoryRecord, as it does for
      // annotations, seqCounter and action below; change both together.
      r.dpr = v.toDouble(1.0);
      break;
    case RRectX:
      m_rectX = v.toDouble(0);
      break;
    case RRectY:
      m_rectY = v.toDouble(0);
      break;
    case RRectW:
      m_rectW = v.toDouble(0);
      break;
    case RRectH:
      m_rectH = v.toDouble(0);
      break;
    case RAnnotations:
      r.annotations = v.takeString(QStringLiteral("[]"));
      break;
    case RSeqCounter:
      r.seqCounter = v.takeString(QStringLiteral("{}"));
      break;
    case RUndoIndex:
      r.undoIndex = v.toInt32();
      break;
    case RAction:
      r.action = v.takeString(QStringLiteral("copy"));
      break;
    case RUuid:
      r.uuid = v.takeString();
      break;
    case RModifiedAt:
      r.modifiedAt = v.toInt64();
      break;
    case RDeviceId:
      r.deviceId = v.takeString();
      break;
    case RFavorite:
      r.favorite = v.toBool();
      break;
    case RNote:
      r.note = v.takeString();
      break;
    case RSourceApp:
      r.sourceApp = v.takeString();
      break;
    case RSourceTitle:
      r.sourceTitle = v.takeString();
      break;
    case RSourceUrl:
      r.sourceUrl = v.takeString();
      break;
    case ROutW:
      m_outW = v.toInt32();
      break;
    case ROutH:
      m_outH = v.toInt32();
      break;
    case RSavedPath:
      r.savedPath = v.takeString();
      break;
    case RCloudObjectId:
      r.cloudObjectId = v.takeString();
      break;
    case RShareUrl:
      r.shareUrl = v.takeString();
      break;
    case RShareExpiresAt:
      r.shareExpiresAt = v.toInt64();
      break;
    case RSharePassword:
      r.sharePassword = v.toBool();
      break;
    case RUploadError:
      r.uploadError = v.takeString();
      break;
    case RUploadErrorAt:
      r.uploadErrorAt = v.toInt64();
      break;
    case RUploadErrorHash:
      r.uploadErrorHash = v.takeString();
      break;
    case RCloudBlock:
      r.cloudBlock = v.takeString();
      break;
    case RCloudBlockedAt:
      r.cloudBlockedAt = v.toInt64();
      break;
    case ROcrText:
      r.ocrText = v.takeString();
      break;
    case ROcrState:
      r.ocrState = v.takeString();
      break;
    case RKind:
      r.kind = v.takeString();
      break;
    case RMediaPath:
      r.mediaPath = v.takeString();
      break;
    case RProjectPath:
      r.projectPath = v.takeString();
      break;
    case ROwnedDir:
      r.ownedDir = v.takeString();
      break;
    case RDurationMs:
      r.durationMs = v.toInt64();
      break;
    case RStepCount:
      r.stepCount = v.toInt32();
      break;
    default:
      break;
  }
}

// Lists replace the previous value, so a repeated key keeps its last list. Tags are stored raw
// here and tidied in finish().
void RecordReader::setStringList(int key, QStringList list)
{
  switch (key) {
    case RUndoHistory:
      m_record.undoHistory = std::move(list);
      break;
    case RTags:
      m_record.tags = std::move(list);
      break;
    case RCloudBlockReasons:
      m_record.cloudBlockReasons = std::move(list);
      break;
    default:
      break;
  }
}

void RecordReader::setUploads(QList<HistoryUpload> uploads)
{
  // Uploads are looked up, replaced and removed by objectId, so one without it could not be
  // addressed. If this empties the list, finish() may still add an upload from the top-level share
  // fields.
  uploads.removeIf([](const HistoryUpload& u) { return u.objectId.isEmpty(); });
  m_record.uploads = std::move(uploads);
}

// A value of 0 gives the epoch, which is a valid time, not an invalid QDateTime.
void RecordReader::setCreatedAt(HistoryRecord* record, qint64 ms)
{
  record->createdAt = QDateTime::fromMSecsSinceEpoch(ms);
}

// Call this after the last setter. The migration must see both the share fields and the final
// list: run before setUploads(), it could add a legacy upload that the real list would then
// overwrite.
void RecordReader::finish()
{
  HistoryRecord& r = m_record;
  r.sourceSize = QSize(m_sourceW, m_sourceH);
  r.outSize = QSize(m_outW, m_outH);
  r.rect = QRectF(m_rectX, m_rectY, m_rectW, m_rectH);
  // Tags are trimmed, blank ones dropped and repeats removed, keeping the first position and
  // respecting case: " a ", "a", "" and "A" become "a" and "A". A list of blanks ends up empty and
  // so does not shield the record in isPrunable().
  if (!r.tags.isEmpty()) {
    QStringList tags;
    for (const QString& raw : std::as_const(r.tags)) {
      const QString tag = raw.trimmed();
      if (!tag.isEmpty() && !tags.contains(tag)) tags.append(tag);
    }
    r.tags = std::move(tags);
  }
  // Equality compares kind as text, so the two spellings of an image record are reduced to the
  // empty one.
  if (r.kind == QLatin1String("image")) r.kind.clear();
  // The file's top-level share fields are kept as written; only the legacy upload is added.
  r.migrateLegacyUpload();
}

}  // namespace dravik::historyjson
