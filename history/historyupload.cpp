/*
 * Turns an upload into JSON and answers questions about its state from its fields alone; reading
 * goes through UploadReader, so the key rules stay in one place.
 */
#include "history/historyupload.h"

#include "history/historyjson.h"
#include "history/historyrecordreader.h"

#include <QUrl>

namespace dravik {

using namespace historyjson;

QJsonObject HistoryUpload::toJson() const
{
  QJsonObject o;
  o.insert(QStringLiteral("objectId"), objectId);
  o.insert(QStringLiteral("shareUrl"), shareUrl);
  // JSON numbers are doubles, which hold integers exactly up to 2^53, so millisecond times and
  // sizes survive the round trip.
  o.insert(QStringLiteral("shareExpiresAt"), double(shareExpiresAt));
  o.insert(QStringLiteral("createdAt"), double(createdAt));
  o.insert(QStringLiteral("size"), double(size));
  o.insert(QStringLiteral("name"), name);
  if (hasPassword) o.insert(QStringLiteral("hasPassword"), true);
  if (!contentHash.isEmpty()) o.insert(QStringLiteral("contentHash"), contentHash);
  if (!state.isEmpty()) o.insert(QStringLiteral("state"), state);
  // The reasons and the time are written only together with a non-empty block.
  if (!block.isEmpty()) {
    o.insert(QStringLiteral("block"), block);
    o.insert(QStringLiteral("blockReasons"), toArray(blockReasons));
    o.insert(QStringLiteral("blockedAt"), double(blockedAt));
  }
  return o;
}

HistoryUpload HistoryUpload::fromJson(const QJsonObject& o)
{
  return UploadReader::read(o);
}

bool HistoryUpload::isExpired(qint64 nowMs) const
{
  // The end moment itself counts as expired: with shareExpiresAt 1000, nowMs 999 is still valid
  // and 1000 is not.
  return shareExpiresAt > 0 && shareExpiresAt <= nowMs;
}

bool HistoryUpload::isLive(qint64 nowMs) const
{
  return state.isEmpty() && block.isEmpty() && !shareUrl.isEmpty() && !isExpired(nowMs);
}

bool HistoryUpload::exists() const
{
  // A revoked upload still exists here, although isLive() rejects it.
  return state != QLatin1String("deleted") && !objectId.isEmpty();
}

QString HistoryUpload::shareId() const
{
  // Query and fragment are not part of the path: "/s/Ab3" gives "Ab3", and a path ending in a
  // slash gives an empty id.
  const QString path = QUrl(shareUrl).path(QUrl::FullyDecoded);
  return path.section(QLatin1Char('/'), -1);
}

bool HistoryUpload::operator==(const HistoryUpload& other) const
{
  return objectId == other.objectId && shareUrl == other.shareUrl &&
         shareExpiresAt == other.shareExpiresAt && hasPassword == other.hasPassword &&
         createdAt == other.createdAt && size == other.size && name == other.name &&
         contentHash == other.contentHash && state == other.state && block == other.block &&
         blockReasons == other.blockReasons && blockedAt == other.blockedAt;
}

}  // namespace dravik
