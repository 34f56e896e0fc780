/*
 * Turns a history record into JSON and back, and keeps its list of uploads in step with the single
 * set of share fields beside it. Reading is handed to RecordReader while writing is spelled out
 * here, so a new saved field needs a change in both, and in the equality test. The list leads:
 * upsertUpload() and removeUpload() change it and then rewrite the share fields through
 * syncPrimaryUpload(). The opposite direction is taken by migrateLegacyUpload(), when share fields
 * exist without a list.
 */
#include "history/historyrecord.h"

#include "history/historyjson.h"
#include "history/historyrecordreader.h"

#include <QJsonArray>
#include <QUuid>

namespace dravik {

using namespace historyjson;

namespace {

// An invalid time becomes 0, which stands for the epoch once it is passed to fromMSecsSinceEpoch()
// again.
qint64 createdMs(const QDateTime& t)
{
  return t.isValid() ? t.toMSecsSinceEpoch() : 0;
}

}  // namespace

QJsonObject HistoryRecord::toJson() const
{
  QJsonObject o;
  // The 64-bit numbers are stored as doubles, which hold whole numbers exactly up to 2^53, far
  // above present-day millisecond times.
  o.insert(QStringLiteral("id"), double(id));
  o.insert(QStringLiteral("createdAt"), double(createdMs(createdAt)));
  o.insert(QStringLiteral("imageFile"), imageFile);
  o.insert(QStringLiteral("displayId"), displayId);
  o.insert(QStringLiteral("sourceW"), sourceSize.width());
  o.insert(QStringLiteral("sourceH"), sourceSize.height());
  o.insert(QStringLiteral("dpr"), dpr);
  o.insert(QStringLiteral("rectX"), rect.x());
  o.insert(QStringLiteral("rectY"), rect.y());
  o.insert(QStringLiteral("rectW"), rect.width());
  o.insert(QStringLiteral("rectH"), rect.height());
  o.insert(QStringLiteral("annotations"), annotations);
  o.insert(QStringLiteral("seqCounter"), seqCounter);
  o.insert(QStringLiteral("undoHistory"), toArray(undoHistory));
  o.insert(QStringLiteral("undoIndex"), undoIndex);
  o.insert(QStringLiteral("action"), action);
  o.insert(QStringLiteral("uuid"), uuid);
  o.insert(QStringLiteral("modifiedAt"), double(modifiedAt));
  o.insert(QStringLiteral("deviceId"), deviceId);
  o.insert(QStringLiteral("tags"), toArray(tags));
  o.insert(QStringLiteral("favorite"), favorite);
  o.insert(QStringLiteral("note"), note);
  o.insert(QStringLiteral("sourceApp"), sourceApp);
  o.insert(QStringLiteral("sourceTitle"), sourceTitle);
  o.insert(QStringLiteral("sourceUrl"), sourceUrl);
  o.insert(QStringLiteral("outW"), outSize.width());
  o.insert(QStringLiteral("outH"), outSize.height());
  o.insert(QStringLiteral("savedPath"), savedPath);
  o.insert(QStringLiteral("cloudObjectId"), cloudObjectId);
  o.insert(QStringLiteral("shareUrl"), shareUrl);
  o.insert(QStringLiteral("shareExpiresAt"), double(shareExpiresAt));
  o.insert(QStringLiteral("ocrText"), ocrText);
  o.insert(QStringLiteral("ocrState"), ocrState);

  // From here on a key is left out when its field is unset, so a reader must cope with its
  // absence.
  if (!renderedFile.isEmpty()) o.insert(QStringLiteral("renderedFile"), renderedFile);
  if (editedAt > 0) o.insert(QStringLiteral("editedAt"), double(editedAt));
  if (!uploads.isEmpty()) {
    QJsonArray array;
    for (const HistoryUpload& u : uploads) array.append(u.toJson());
    o.insert(QStringLiteral("uploads"), array);
  }
  if (sharePassword) o.insert(QStringLiteral("sharePassword"), true);
  // The message decides for the whole group: with an empty uploadError, a leftover time or hash is
  // not saved.
  if (!uploadError.isEmpty()) {
    o.insert(QStringLiteral("uploadError"), uploadError);
    o.insert(QStringLiteral("uploadErrorAt"), double(uploadErrorAt));
    if (!uploadErrorHash.isEmpty()) o.insert(QStringLiteral("uploadErrorHash"), uploadErrorHash);
  }
  if (!cloudBlock.isEmpty()) {
    o.insert(QStringLiteral("cloudBlock"), cloudBlock);
    o.insert(QStringLiteral("cloudBlockReasons"), toArray(cloudBlockReasons));
    o.insert(QStringLiteral("cloudBlockedAt"), double(cloudBlockedAt));
  }
  // An image record never writes its kind, so "image" and an empty kind give the same file
  // content.
  if (isMedia()) {
    o.insert(QStringLiteral("kind"), kind);
    o.insert(QStringLiteral("mediaPath"), mediaPath);
    o.insert(QStringLiteral("projectPath"), projectPath);
    o.insert(QStringLiteral("ownedDir"), ownedDir);
    o.insert(QStringLiteral("durationMs"), double(durationMs));
    o.insert(QStringLiteral("stepCount"), stepCount);
  }
  return o;
}

HistoryRecord HistoryRecord::fromJson(const QJsonObject& o)
{
  return RecordReader::read(o);
}

bool HistoryRecord::isImage() const
{
  return kind.isEmpty() || kind == QLatin1String("image");
}

bool HistoryRecord::isPrunable() const
{
  return !favorite && tags.isEmpty() && isImage();
}

QDateTime HistoryRecord::activityTime() const
{
  // An invalid creation time counts as 0 here, so any positive editedAt wins over it. With
  // creation at 1000, an editedAt of 1500 gives 1500, while 0 or 1000 gives createdAt itself.
  if (editedAt > createdMs(createdAt)) return QDateTime::fromMSecsSinceEpoch(editedAt);
  return createdAt;
}

void HistoryRecord::migrateLegacyUpload()
{
  // An existing list always wins, so calling this again after a migration changes nothing.
  if (!uploads.isEmpty() || cloudObjectId.isEmpty()) return;
  HistoryUpload u;
  u.objectId = cloudObjectId;
  u.shareUrl = shareUrl;
  u.shareExpiresAt = shareExpiresAt;
  u.hasPassword = sharePassword;
  u.block = cloudBlock;
  u.blockReasons = cloudBlockReasons;
  u.blockedAt = cloudBlockedAt;
  // The old fields hold no upload time; the record's last change stands in for it, or the present
  // time when modifiedAt is 0 or negative.
  u.createdAt = modifiedAt >= 1 ? modifiedAt : QDateTime::currentMSecsSinceEpoch();
  uploads.append(u);
}

// Newest means last in the list, not the latest createdAt. With uploads A (no state) and B (some
// state), the walk from the end skips B and copies A. If no upload qualifies, the fields are
// cleared, so that no share link outlives its upload.
void HistoryRecord::syncPrimaryUpload()
{
  for (auto it = uploads.crbegin(); it != uploads.crend(); ++it) {
    if (it->state.isEmpty()) {
      cloudObjectId = it->objectId;
      shareUrl = it->shareUrl;
      shareExpiresAt = it->shareExpiresAt;
      sharePassword = it->hasPassword;
      cloudBlock = it->block;
      cloudBlockReasons = it->blockReasons;
      cloudBlockedAt = it->blockedAt;
      return;
    }
  }
  cloudObjectId.clear();
  shareUrl.clear();
  shareExpiresAt = 0;
  sharePassword = false;
  cloudBlock.clear();
  cloudBlockReasons.clear();
  cloudBlockedAt = 0;
}

const HistoryUpload* HistoryRecord::findUpload(const QString& objectId) const
{
  for (const HistoryUpload& u : uploads) {
    if (u.objectId == objectId) return &u;
  }
  return nullptr;
}

// Edits made through the returned pointer do not reach the top-level share fields until
// syncPrimaryUpload() is called.
HistoryUpload* HistoryRecord::findUploadMutable(const QString& objectId)
{
  for (HistoryUpload& u : uploads) {
    if (u.objectId == objectId) return &u;
  }
  return nullptr;
}

// A known objectId is replaced in place and keeps its position, so updating an old upload does not
// make it the newest one.
void HistoryRecord::upsertUpload(const HistoryUpload& upload)
{
  if (HistoryUpload* existing = findUploadMutable(upload.objectId))
    *existing = upload;
  else
    uploads.append(upload);
  syncPrimaryUpload();
}

// Without a match nothing is synced, so share fields that have not been migrated into the list
// survive a failed removal.
bool HistoryRecord::removeUpload(const QString& objectId)
{
  for (qsizetype i = 0; i < uploads.size(); ++i) {
    if (uploads.at(i).objectId == objectId) {
      uploads.removeAt(i);
      syncPrimaryUpload();
      return true;
    }
  }
  return false;
}

const HistoryUpload* HistoryRecord::findLiveUploadByHash(const QString& contentHash,
                                                         qint64 nowMs) const
{
  // Uploads without a recorded hash would otherwise match an empty one and be taken for the same
  // content.
  if (contentHash.isEmpty()) return nullptr;
  for (auto it = uploads.crbegin(); it != uploads.crend(); ++it) {
    if (it->contentHash == contentHash && it->isLive(nowMs)) return &*it;
  }
  return nullptr;
}

bool HistoryRecord::operator==(const HistoryRecord& o) const
{
  // QRectF's own comparison is fuzzy; two rectangles written differently must not compare equal.
  const auto sameRect = [](const QRectF& a, const QRectF& b) {
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
  };
  // Two invalid times count as equal. Valid ones are compared as instants, so the same moment in
  // two time zones is equal.
  const auto sameTime = [](const QDateTime& a, const QDateTime& b) {
    return a.isValid() == b.isValid() && (!a.isValid() || a == b);
  };
  return id == o.id && sameTime(createdAt, o.createdAt) && imageFile == o.imageFile &&
         renderedFile == o.renderedFile && editedAt == o.editedAt && displayId == o.displayId &&
         sourceSize == o.sourceSize && dpr == o.dpr && sameRect(rect, o.rect) &&
         annotations == o.annotations && seqCounter == o.seqCounter &&
         undoHistory == o.undoHistory && undoIndex == o.undoIndex && action == o.action &&
         uuid == o.uuid && modifiedAt == o.modifiedAt && deviceId == o.deviceId &&
         tags == o.tags && favorite == o.favorite && note == o.note && sourceApp == o.sourceApp &&
         sourceTitle == o.sourceTitle && sourceUrl == o.sourceUrl && outSize == o.outSize &&
         savedPath == o.savedPath && uploads == o.uploads && cloudObjectId == o.cloudObjectId &&
         shareUrl == o.shareUrl && shareExpiresAt == o.shareExpiresAt &&
         sharePassword == o.sharePassword && uploadError == o.uploadError &&
         uploadErrorAt == o.uploadErrorAt && uploadErrorHash == o.uploadErrorHash &&
         cloudBlock == o.cloudBlock && cloudBlockReasons == o.cloudBlockReasons &&
         cloudBlockedAt == o.cloudBlockedAt && ocrText == o.ocrText && ocrState == o.ocrState &&
         kind == o.kind && mediaPath == o.mediaPath && projectPath == o.projectPath &&
         ownedDir == o.ownedDir && durationMs == o.durationMs && stepCount == o.stepCount;
}

QString HistoryRecord::newUuid()
{
  return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

}  // namespace dravik
